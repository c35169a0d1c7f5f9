/*
 * Gathers the text of one fixed-width bank file in memory, row by row, and writes it out when
 * every record has been made. Linea compares each row's payment with the one kept in m_pago; when
 * it changes, cierro reads the vouchers the finished payment applied and adds their records before
 * those of the new row. The rows must therefore come with a payment's lines together. Completo has
 * to follow the last row, because it closes the payment still open and adds the trailer from the
 * running counts. Genero ties the writer, the listing and the query together.
 */
#include "SoporteRioPIRyP.h"

#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QIODevice>

#include <cmath>

namespace SoporteRioPIRyP {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

const RF::Tabla &Proveedor()
{
    // Built on the first call and kept for the program's life, so the reference stays valid. Each
    // field starts where the one before it ends, and the last closes the record: 208 + 292 - 1 =
    // 499. A width can't change without moving the fields after it.
    static const RF::Tabla t{499,
                             {RF::Constante(1, QStringLiteral("P")),
                              RF::Texto(2, 15), // supplier number
                              RF::Texto(17, 30), RF::Texto(47, 30), RF::Texto(77, 20),
                              RF::Texto(97, 1),  // postal code: its letter or first digit,
                              RF::Texto(98, 4),  // the digits among its next four, zero-filled,
                              RF::Texto(102, 3), // and its last three
                              RF::Texto(105, 10), RF::Texto(115, 11), // CUIT digits, zero-filled
                              RF::Texto(126, 60), // the name cheques are drawn to
                              RF::Texto(186, 22), // CBU or account
                              RF::Texto(208, 292)}};
    return t;
}

const RF::Tabla &Pago()
{
    // Values are matched to fields by position: Linea passes an empty one for each constant and
    // leaves out the closing filler. A field added here needs its value at the same place there.
    static const RF::Tabla t{
        499,
        {RF::Constante(1, QStringLiteral("A")), RF::Texto(2, 15),
         RF::Texto(17, 19),                                          // voucher number, zero-filled
         RF::Constante(36, QStringLiteral("OP")), RF::Texto(38, 15), // branch "-" number
         RF::Constante(53, QStringLiteral("0000")), RF::Fecha(57, 8, QStringLiteral("yyyyMMdd")),
         RF::Fecha(65, 8, QStringLiteral("yyyyMMdd")), RF::Centavos(73, 15),
         RF::Texto(88, 1), // "T" transfer, "C" cheque
         RF::Texto(89, 411)}};
    return t;
}

const RF::Tabla &Documento()
{
    // The amount carries no sign of its own: documento fills column 58 with the absolute value and
    // column 73 with the sign.
    static const RF::Tabla t{501,
                             {RF::Constante(1, QStringLiteral("D")),
                              RF::Texto(2, 19), // the payment's voucher number, zero-filled
                              RF::Fecha(21, 8, QStringLiteral("yyyyMMdd")),
                              RF::Texto(29, 10), // the voucher type's name, or "RETENCION"
                              RF::Texto(39, 15), // letter, blank and number for display
                              RF::Texto(54, 4), RF::Centavos(58, 15),
                              RF::Texto(73, 1), // sign of the amount
                              RF::Texto(74, 428)}};
    return t;
}

const RF::Tabla &Pie()
{
    // The three zero-filled numbers are the records of the file, its "A" records and their total
    // in cents. The total arrives as an integer already in cents, unlike the amounts of the other
    // layouts.
    static const RF::Tabla t{499,
                             {RF::Constante(1, QStringLiteral("T")), RF::Ceros(2, 9),
                              RF::Ceros(11, 9), RF::Ceros(20, 15), RF::Texto(35, 465)}};
    return t;
}

namespace {

// Rounds to the nearest cent instead of truncating: 1.15 * 100 gives 114.99999999999999 in binary,
// which a plain cast would turn into 114 instead of 115.
qint64 centavos(double importe)
{
    return std::llround(importe * 100);
}

// Zero counts as positive.
QString signo(double importe)
{
    return importe < 0 ? QStringLiteral("-") : QStringLiteral("+");
}

// The payment a line belongs to: consecutive lines of one supplier, date, movement and voucher.
struct PagoEnCurso
{
    QString proveedor, codigo, casa, numero, letra;
    QDate fecha;
    // The sum of the payment's lines so far. It is left out of the comparison below, as it grows
    // while the payment stays the same.
    double total = 0;

    bool operator==(const PagoEnCurso &o) const
    {
        return proveedor == o.proveedor && fecha == o.fecha && codigo == o.codigo &&
               casa == o.casa && numero == o.numero && letra == o.letra;
    }
    // Branch and number joined untrimmed and without a separator. The same text is zero-filled for
    // the "A" and "D" records and looked up as NROINTERNO in cierro, so the three must keep using
    // this one form.
    QString comprobante() const { return casa + numero; }
};

// Carries the state from row to row: the last supplier seen, the open payment, the counts and the
// text so far. Linea takes the rows in order and Completo ends the file.
class EscrituraPIRyP final
{
public:
    explicit EscrituraPIRyP(SoporteBancos::Corrida &c) : m_c(c) {}

    // Returns the row's line for the listing, or nullopt when a record can't be made. The steps
    // keep the order of the file: the previous payment's documents, the supplier if he is new,
    // then the payment.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        PagoEnCurso pago{texto("CTAASOC").trimmed(),
                         texto("CODIGO"),
                         texto("CASA"),
                         texto("NUMERO"),
                         texto("LETRA"),
                         rst.Fields(QStringLiteral("FECHA")).toDate()};
        // This must come before the supplier's record, or the previous payment's documents would
        // land under the next supplier.
        if (m_pago && !(pago == *m_pago) && !cierro())
            return std::nullopt;
        // The supplier is remembered whether or not he is reported, so his other lines, if they
        // follow on, don't test or report him again.
        if (pago.proveedor != m_proveedor) {
            m_proveedor = pago.proveedor;
            if (reporto(rst) && !proveedor(rst))
                return std::nullopt;
        }
        // A further line of the same payment keeps the stored one, with its total. After cierro
        // m_pago is empty, so a new payment starts from zero.
        if (!m_pago || !(pago == *m_pago))
            m_pago = pago;

        const QString forma = texto("FORMAPAGO").trimmed();
        const bool transferencia = forma == QLatin1String("AB") || forma == QLatin1String("AC");
        const QDate hoy = m_c.pedido().fecha;
        const QDate vence = rst.Fields(QStringLiteral("FVTO")).toDate();
        // A due date later than the request's date is kept; any other becomes that date plus two
        // days. With the request on the 10th, a cheque due on the 11th stays on the 11th, and one
        // due on the 10th or earlier moves to the 12th.
        const QDate pagadero = vence > hoy ? vence : hoy.addDays(2);
        QDate primera = hoy, segunda = hoy;
        if (!transferencia) {
            // Transfers carry the request's date twice. A cheque with the normal value code
            // carries the payable date twice, and any other cheque the request's date first and
            // the payable date second.
            const bool normal =
                texto("CODCOMP").trimmed() == m_c.pedido().codigos.value(0).trimmed();
            segunda = pagadero;
            if (normal)
                primera = pagadero;
        }
        const double importe =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble());
        // Stops here if branch and number exceed 19 characters, so cierro can rely on the same
        // text fitting.
        const std::optional<QString> numero = RutinasSoporte::Ceros(m_pago->comprobante(), 19);
        if (!numero) {
            m_c.NoCabe(&rst, false, QStringLiteral("el número del comprobante es muy largo."));
            return std::nullopt;
        }
        const QString medio = transferencia ? QStringLiteral("T") : QStringLiteral("C");
        const std::optional<QByteArray> r =
            m_c.Registro(Pago(),
                         {{},
                          pago.proveedor,
                          *numero,
                          {},
                          QString(pago.casa.trimmed() + QLatin1Char('-') + pago.numero.trimmed()),
                          {},
                          primera,
                          segunda,
                          importe,
                          medio},
                         rst);
        if (!r)
            return std::nullopt;
        escribo(*r);
        ++m_pagos;
        // Added once the record is written, and from the rounded amount, so the payment's total,
        // the trailer's and the records agree.
        m_pago->total += importe;
        m_centavos += centavos(importe);
        // Texts are cut and padded to fixed widths to stay under the listing's heading. The
        // account goes last, so its length moves nothing.
        return QString(
            texto("CUIT").left(13).leftJustified(13) + QLatin1Char(' ') +
            texto("RAZONSOC").left(32).leftJustified(32) + QLatin1Char(' ') +
            texto("ORDENCHEQ").left(30).leftJustified(30) + QStringLiteral("  ") + medio +
            QStringLiteral("  ") + segunda.toString(QStringLiteral("dd/MM/yyyy")) +
            RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 13) +
            QLatin1Char(' ') + texto("CUENTAP"));
    }

    // The last payment's documents and the trailer, then the whole file.
    bool Completo()
    {
        if (m_pago && !cierro())
            return false;
        // The trailer doesn't go through escribo, so one is added to count it. One supplier, one
        // payment line and two documents make m_registros 4, and the trailer says 5 records and 1
        // payment.
        const std::optional<QByteArray> pie =
            m_c.Registro(Pie(), {{}, qint64(m_registros + 1), qint64(m_pagos), m_centavos});
        if (!pie)
            return false;
        // Opened only now, so a row that fails earlier leaves no half-made file from this method.
        QIODevice *archivo = m_c.archivos().Abro(m_c.Ruta(kArchivo));
        if (archivo == nullptr)
            return false;
        const QByteArray todo = m_texto + *pie;
        return archivo->write(todo) == todo.size();
    }

    double Total() const { return static_cast<double>(m_centavos) / 100; }

private:
    // Supplier, payment and document records all go through here, which keeps the count in step
    // with the text.
    void escribo(const QByteArray &registro)
    {
        m_texto += registro;
        ++m_registros;
    }

    // A supplier never reported to the bank, or changed on or after the day he was reported.
    static bool reporto(const Recordset &rst)
    {
        const QDate informado = rst.Fields(QStringLiteral("FECINFBCO")).toDate();
        const QDate modificado = rst.Fields(QStringLiteral("FECMOD")).toDate();
        // The dates have no time of day, so a change on the day of the report can't be placed
        // before or after it and the supplier is sent again. A supplier with a report date but no
        // change date is not.
        return !informado.isValid() || (modificado.isValid() && modificado >= informado);
    }

    bool proveedor(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        // Split into three fields below: "B1638ABC" gives "B", "1638" and "ABC". A code of digits
        // alone, "1425", gives "1", "0425" and "425", the middle part filled with a zero.
        const QString postal = texto("CODPOSTAL").trimmed();
        const std::optional<QString> cuit = RutinasSoporte::Ceros(
            RutinasGenerales::DejoSoloDigitos(texto("CUIT"), DatosGenerales.PAIS), 11);
        if (!cuit) {
            m_c.NoCabe(&rst, false,
                       QStringLiteral("la C.U.I.T. del proveedor tiene más de 11 "
                                      "dígitos."));
            return false;
        }
        const std::optional<QByteArray> r = m_c.Registro(
            Proveedor(),
            {{},
             texto("CTAASOC").trimmed(),
             texto("RAZONSOC"),
             texto("DIRECCION"),
             texto("LOCALIDAD"),
             postal.left(1),
             QString(RutinasGenerales::DejoSoloDigitos(postal.mid(1, 4), DatosGenerales.PAIS)
                         .rightJustified(4, u'0')),
             postal.right(3),
             texto("PROVINCIA"),
             *cuit,
             texto("ORDENCHEQ"),
             texto("CUENTAP").trimmed()},
            rst);
        if (!r)
            return false;
        escribo(*r);
        // Noted only once his record is in the text, so a supplier whose record failed is not
        // noted as reported.
        m_c.AnotoProveedor(texto("CTAASOC"), m_c.pedido().hasta);
        return true;
    }

    // The vouchers the payment applied, as the supplier's account keeps them, and what it
    // withheld: the part of its total the vouchers do not account for.
    bool cierro()
    {
        // Copied before the reset, since the rest of the method needs it. Emptying m_pago keeps
        // the same payment from being closed twice.
        const PagoEnCurso pago = *m_pago;
        m_pago.reset();
        const QString numero = RutinasSoporte::Ceros(pago.comprobante(), 19).value_or(QString());
        clsConexion &cn = *ConexionGestion;
        Recordset aplicaciones;
        RutinasBaseDatos::AbroRecordset(
            aplicaciones,
            QStringLiteral("SELECT PROVEEDOR,CABEZA,CODCABEZA,TOTALML FROM CTAPRO WHERE "
                           "PROVEEDOR = ? AND NROINTERNO = ? AND CODAPLICAD = ? AND FECCONTAB = ? "
                           "ORDER BY CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
            {pago.proveedor, pago.comprobante(), pago.codigo, pago.fecha}, cn.TipoDeCursor,
            cn.UbicacionCursor, cn);
        double aplicado = 0;
        for (; !aplicaciones.Eof(); aplicaciones.MoveNext()) {
            Recordset cabeza;
            // A skipped row adds nothing to aplicado, so its amount stays in the remainder worked
            // out after the loop.
            if (!SoporteBancos::LeoCabeza(aplicaciones, cabeza))
                continue;
            const double total = RutinasGenerales::RedondeoImportes(
                aplicaciones.Fields(QStringLiteral("TOTALML")).toDouble());
            const QString tipo = RutinasPemrin::LeoFuncionTablas(
                QStringLiteral("SI121") + cabeza.Texto(QStringLiteral("CODAPLICAD")).trimmed());
            if (!documento(numero, cabeza.Fields(QStringLiteral("FECEMISION")).toDate(),
                           tipo.left(10), cabeza.Texto(QStringLiteral("LETRA")),
                           cabeza.Texto(QStringLiteral("NROREAL")), total))
                return false;
            aplicado += total;
        }
        // Lines of 600.00 and 350.00 against vouchers of 900.00 leave 50.00, written as one more
        // document with the payment's own date and number. Rounding removes the binary residue of
        // the sums, without which the comparison with zero could add a record for nothing.
        const double retenido = RutinasGenerales::RedondeoImportes(pago.total - aplicado);
        return retenido == 0 || documento(numero, pago.fecha, QStringLiteral("RETENCION"),
                                          pago.letra, pago.comprobante(), retenido);
    }

    // No row is passed to Registro: when Linea calls cierro, the row at hand already belongs to
    // the next payment.
    bool documento(const QString &pago, const QDate &fecha, const QString &tipo,
                   const QString &letra, const QString &numero, double importe)
    {
        const std::vector<RF::Valor> valores{{},
                                             pago,
                                             fecha,
                                             tipo,
                                             QString(letra.trimmed() + QLatin1Char(' ') +
                                                     RutinasDorsel::FormateoNumeroComprobante(
                                                         numero.trimmed(), DatosGenerales.PAIS)),
                                             {},
                                             std::abs(importe),
                                             signo(importe)};
        const std::optional<QByteArray> r = m_c.Registro(Documento(), valores);
        if (!r)
            return false;
        escribo(*r);
        return true;
    }

    SoporteBancos::Corrida &m_c;
    QString m_proveedor;
    std::optional<PagoEnCurso> m_pago;
    qint32 m_registros = 0, m_pagos = 0;
    // Whole cents, so adding many lines builds up no binary error. Only payment lines enter, not
    // documents.
    qint64 m_centavos = 0;
    QByteArray m_texto;
};

} // namespace

Resultado Genero(SoporteBancos::Pedido pedido, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida)
{
    // The writer keeps a reference to this object's run, so envio has to be declared first and
    // outlive it.
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("CB"), QStringLiteral("SB"),
                                                   QStringLiteral("AC"), QStringLiteral("AB")});
    EscrituraPIRyP rio(envio.corrida());
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del Archivo del Banco Rio (PIRyP)"), {},
        QStringLiteral("C.U.I.T.      Razon Social                     Orden Del Cheque          "
                       "     FP  Vencimiento     Importe CBU"));
    // A further column of these tables used by Linea, reporto or proveedor must be added here.
    // CUENTA is renamed because they ask for it as CUENTAP.
    const SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        rio,
        QStringLiteral("MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,MOVFDOSI.CODCOMP,PROVEEDO.ORDENCHEQ,"
                       "PROVEEDO.PROVINCIA,PROVEEDO.CODPOSTAL,PROVEEDO.DIRECCION,"
                       "PROVEEDO.LOCALIDAD,PROVEEDO.RAZONSOC,PROVEEDO.CUIT,PROVEEDO.FECINFBCO,"
                       "PROVEEDO.FECMOD,PROVEEDO.CUENTA AS CUENTAP,PROVEEDO.FORMAPAGO"),
        82);
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

} // namespace SoporteRioPIRyP
