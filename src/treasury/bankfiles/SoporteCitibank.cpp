/*
 * Turns the rows of a supplier payment run into one fixed-width file for the bank, kept in memory
 * until its last record is known. Genero ties the run, the printed listing and the writer class
 * together and leaves the running to SoporteBancos::Corro. A row may add a beneficiary record,
 * then adds a payment record, and then adds voucher records if it opens a new payment. The writer
 * compares each row with the one before it, so the order of the rows matters. The trailer is built
 * last because it carries the final counts and total.
 */
#include "SoporteCitibank.h"

#include "ArchivosDeSalida.h"
#include "DatosGenerales.h"
#include "ParametrosBancos.h"
#include "Recordset.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"
#include "TablasFilas.h"

#include <QIODevice>

#include <cmath>

namespace SoporteCitibank {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

namespace {

// Goes at position 4 of the BEN, PAY and VOI records; the trailer has a count there instead.
const QString kBanco = QStringLiteral("032");

} // namespace

// Positions count from 1 and each field starts where the one before it ends: the text at 7 takes
// 10 characters, so the next field is at 17, and the closing "." at 400 completes the declared
// length. Widening a field means moving those after it. The values given to Registro follow the
// order of this list, so a field added or removed here changes the list in beneficiario() too.
const RF::Tabla &Beneficiario()
{
    static const RF::Tabla t{400,
                             {RF::Constante(1, QStringLiteral("BEN")),
                              RF::Constante(4, kBanco),
                              RF::Texto(7, 10), // client number, zero-filled
                              RF::Constante(17, QStringLiteral("01")),
                              RF::Texto(19, 10),
                              RF::Texto(29, 80),
                              RF::Texto(109, 30),
                              RF::Texto(139, 15),
                              RF::Texto(154, 2),  // province, the tax authority's code
                              RF::Texto(156, 8),  // postal code, zero-filled
                              RF::Texto(164, 11), // telephone digits, zero-filled
                              RF::Constante(175, QStringLiteral("000")),
                              RF::Constante(178, QString(8, u'0')),
                              RF::Constante(186, QString(16, u'0')),
                              RF::Constante(202, QStringLiteral("01")),
                              RF::Texto(204, 55),
                              RF::Constante(259, QString(15, u'9')),
                              RF::Constante(274, QString(10, u'0')),
                              RF::Texto(284, 35),
                              RF::Texto(319, 14), // tax id
                              RF::Texto(333, 1),  // action: "2" new, "3" changed
                              RF::Texto(334, 12), // account digits, or the branch and blanks
                              RF::Texto(346, 54),
                              RF::Constante(400, QStringLiteral("."))}};
    return t;
}

// Two fields depend on the kind of payment: the date at 17 and the six characters at 91. The
// latter is declared as text rather than as a date because an ordinary payment puts "000000"
// there, which is no date.
const RF::Tabla &Pago()
{
    static const RF::Tabla t{250,
                             {RF::Constante(1, QStringLiteral("PAY")), RF::Constante(4, kBanco),
                              RF::Texto(7, 10), RF::Fecha(17, 6, QStringLiteral("yyMMdd")),
                              RF::Texto(23, 3),  // "077" ordinary, "079" deferred
                              RF::Texto(26, 15), // branch and number of the payment
                              RF::Ceros(41, 8),  // payment number
                              RF::Texto(49, 14), RF::Constante(63, QStringLiteral("ARS")),
                              RF::Texto(66, 10), RF::Centavos(76, 15),
                              RF::Texto(91, 6), // a deferred payment's due date, else zeros
                              RF::Texto(97, 60), RF::Constante(157, QStringLiteral("000000")),
                              RF::Constante(163, QStringLiteral("01")), RF::Texto(165, 85),
                              RF::Constante(250, QStringLiteral("."))}};
    return t;
}

// The payment number at 32 repeats the one at 41 of the PAY record, and is what joins a voucher to
// its payment.
const RF::Tabla &Comprobante()
{
    static const RF::Tabla t{250,
                             {RF::Constante(1, QStringLiteral("VOI")), RF::Constante(4, kBanco),
                              RF::Texto(7, 10), RF::Texto(17, 15), // document number
                              RF::Ceros(32, 8),                    // payment number
                              RF::Ceros(40, 4),  // the voucher's place within the payment
                              RF::Texto(44, 75), // its description
                              RF::Centavos(119, 15), RF::Constante(134, QStringLiteral("D")),
                              RF::Texto(135, 115), RF::Constante(250, QStringLiteral("."))}};
    return t;
}

// The four numbers are, in order, the payment records, the total in cents, the beneficiary records
// and the sum of all records before the trailer.
const RF::Tabla &Pie()
{
    static const RF::Tabla t{250,
                             {RF::Constante(1, QStringLiteral("TRL")), RF::Ceros(4, 15),
                              RF::Ceros(19, 15), RF::Ceros(34, 15), RF::Ceros(49, 15),
                              RF::Texto(64, 186), RF::Constante(250, QStringLiteral("."))}};
    return t;
}

namespace {

// Gathers the records and the running counts as rows arrive; Completo then writes them all at
// once. Preparo has to succeed before the first call of Linea, and Completo belongs after the last
// one.
class EscrituraCitibank final : public SoporteBancos::EscrituraBanco<Parametros>
{
public:
    using EscrituraBanco::EscrituraBanco;

    // Leaves the client number, filled to 10 characters, in m_cliente, which the BEN, PAY and VOI
    // records all carry.
    bool Preparo()
    {
        return m_c.CerosParametro(m_p.nroCliente, 10, "El número de cliente", m_cliente);
    }

    // Adds the records of one row and returns its line for the listing, or nullopt if a record
    // could not be made. What was already changed in the members is not undone on nullopt.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const auto fecha = [&rst](const char *campo) {
            return rst.Fields(QLatin1String(campo)).toDate();
        };
        const QString proveedor = texto("CTAASOC").trimmed();
        const QString cuit = RutinasGenerales::DejoSoloDigitos(texto("CUIT"), DatosGenerales.PAIS);
        // Only the previous row's supplier is remembered, so the rows of one supplier have to come
        // together for him to be considered once. His beneficiary record goes in ahead of his
        // payments.
        if (proveedor != m_proveedor) {
            m_proveedor = proveedor;
            if (!beneficiario(rst, cuit))
                return std::nullopt;
        }
        // These five values identify a payment. Consecutive rows that share them are several
        // values handed over for the same payment order.
        const QStringList movimiento{proveedor, fecha("FECHA").toString(Qt::ISODate),
                                     texto("CODIGO"), texto("CASA"), texto("NUMERO")};
        const bool nuevo = movimiento != m_movimiento;
        // The number moves on before the payment and voucher records are built, since both carry
        // it. An order paid with two values gives two PAY records numbered 1, and the next order
        // gets 2.
        if (nuevo) {
            m_movimiento = movimiento;
            ++m_numero;
        }
        // Whatever is not the request's first value code counts as deferred. With no codes in the
        // request, value(0) yields an empty string instead of failing.
        const bool diferido = texto("CODCOMP").trimmed() != m_c.pedido().codigos.value(0).trimmed();
        const double importe = rst.Fields(QStringLiteral("IMPLOCAL")).toDouble();
        const QDate vence = fecha("FVTO");
        // An ordinary payment carries its due date at 17 and zeros at 91; a deferred one carries
        // the issue date at 17 and the due date at 91. The empty braces hold the places of
        // constants, and the fields after the last value are left out of the list.
        const std::optional<QByteArray> pago = m_c.Registro(
            Pago(),
            {{},
             {},
             m_cliente,
             diferido ? fecha("FECHA") : vence,
             diferido ? QStringLiteral("079") : QStringLiteral("077"),
             QString(texto("CASA") + texto("NUMERO")),
             qint64(m_numero),
             cuit,
             {},
             proveedor,
             importe,
             diferido ? vence.toString(QStringLiteral("yyMMdd")) : QStringLiteral("000000")},
            rst);
        if (!pago)
            return std::nullopt;
        m_registros += *pago;
        ++m_pagos;
        // Rounded to whole cents per row, so the total does not gather binary fractions. Rounding
        // is needed because 0.29 * 100 falls just under 29 in a double, and a plain conversion
        // would give 28.
        m_centavos += std::llround(importe * 100);
        // Only the first row of a payment brings its vouchers; otherwise an order paid with two
        // values would list each voucher twice.
        if (nuevo && !comprobantes(rst))
            return std::nullopt;
        // The widths follow the column heading in Genero: 10 for the supplier, 29 and a blank for
        // the name, so the cheque's payee starts after 40 characters. Change the two together.
        return QString(
            proveedor.left(10).leftJustified(10) + texto("RAZONSOC").left(29).leftJustified(29) +
            QLatin1Char(' ') + texto("ORDENCHEQF").left(35).leftJustified(35) + QLatin1Char(' ') +
            RutinasDorsel::FormateoNumeroComprobante(texto("CASA") + texto("NUMERO"),
                                                     DatosGenerales.PAIS)
                .leftJustified(13) +
            QLatin1Char(' ') + (diferido ? QStringLiteral("079") : QStringLiteral("077")) +
            QStringLiteral("  ") +
            fecha("FECHA").toString(QStringLiteral("dd/MM/yyyy")).leftJustified(10) +
            QLatin1Char(' ') + vence.toString(QStringLiteral("dd/MM/yyyy")).leftJustified(10) +
            RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 14));
    }

    // The trailer after the records, the whole file written.
    bool Completo()
    {
        // The record count leaves out the trailer itself: 2 beneficiaries, 3 payments and 4
        // vouchers give 9.
        const std::optional<QByteArray> pie =
            m_c.Registro(Pie(), {{},
                                 qint64(m_pagos),
                                 m_centavos,
                                 qint64(m_beneficiarios),
                                 qint64(m_pagos + m_beneficiarios + m_comprobantes)});
        if (!pie)
            return false;
        // Opened only once the trailer exists, so a trailer that cannot be built leaves the file
        // unopened.
        QIODevice *archivo = m_c.archivos().Abro(m_c.Ruta(kArchivo));
        if (archivo == nullptr)
            return false;
        // One write for everything; a short count from the device is reported as a failure.
        const QByteArray todo = m_registros + *pie;
        return archivo->write(todo) == todo.size();
    }

    double Total() const { return static_cast<double>(m_centavos) / 100; }

private:
    // A supplier new to the bank, or sent within the period being sent again, is sent whole
    // ("2"); one changed since it was last sent goes as a change ("3"); any other not at all.
    bool beneficiario(const Recordset &rst, const QString &cuit)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const SoporteBancos::Novedad novedad = SoporteBancos::AccionBeneficiario(rst, m_c.pedido());
        if (novedad == SoporteBancos::Novedad::Ninguna)
            return true;
        // Ninguna has already returned above, so what is not an Alta here is a change.
        const QString accion =
            novedad == SoporteBancos::Novedad::Alta ? QStringLiteral("2") : QStringLiteral("3");
        const QString forma = texto("FORMAPAGO").trimmed();
        const QString cuenta = texto("CUENTAP").trimmed();
        std::optional<QString> destino;
        // For form "AC" the account's digits are filled with zeros to 12, so 123456789 becomes
        // 000123456789, and a longer account stops the run instead of being cut. For the other
        // forms only the last three characters of the account are used.
        if (forma == QLatin1String("AC"))
            destino = RutinasSoporte::Ceros(
                RutinasGenerales::DejoSoloDigitos(cuenta, DatosGenerales.PAIS), 12);
        else
            destino = ParametrosBancos::Ceros(cuenta.right(3), 3);
        if (!destino) {
            m_c.NoCabe(&rst, false,
                       QStringLiteral("la cuenta del proveedor tiene más de 12 dígitos."));
            return false;
        }
        QString anexo, provincia;
        const QString codigoProvincia = RutinasDorsel::TraduzcoCodigoProvincia(
            texto("PROVINCIA"), anexo, provincia, QStringLiteral("A"));
        // The eight empty values after the telephone cover positions 175 to 318, constants and
        // blank texts alike; dropping one would shift the tax id, the action and the account into
        // the wrong fields.
        const std::optional<QByteArray> r = m_c.Registro(
            Beneficiario(),
            {{},
             {},
             m_cliente,
             {},
             texto("CTAASOC").trimmed(),
             texto("RAZONSOC"),
             texto("DIRECCION"),
             texto("LOCALIDAD"),
             codigoProvincia,
             ParametrosBancos::Ceros(texto("CODPOSTAL"), 8),
             ParametrosBancos::Ceros(
                 RutinasGenerales::DejoSoloDigitos(texto("TELEFONOS"), DatosGenerales.PAIS), 11),
             {},
             {},
             {},
             {},
             {},
             {},
             {},
             {},
             cuit,
             accion,
             *destino},
            rst);
        if (!r)
            return false;
        m_registros += *r;
        ++m_beneficiarios;
        // Noted only after the record is in the buffer, so a supplier whose record failed is not
        // marked as sent.
        m_c.AnotoProveedor(texto("CTAASOC"), m_c.pedido().hasta);
        return true;
    }

    // The vouchers the payment settles, as the supplier's account applied it.
    bool comprobantes(const Recordset &linea)
    {
        // Restarts for each payment and is raised before use, so the first voucher is number 1.
        qint64 orden = 0;
        for (const SoporteBancos::Aplicacion &a : m_c.Aplicaciones(linea)) {
            // An application without a voucher type gets 15 blanks, which keeps the number that
            // follows in the same column and avoids a table lookup with no code.
            const QString descripcion = a.tipo.isEmpty() ? QString(15, u' ') : tipo(a.tipo);
            const std::optional<QByteArray> r = m_c.Registro(
                Comprobante(),
                {{},
                 {},
                 m_cliente,
                 a.nroReal,
                 qint64(m_numero),
                 ++orden,
                 QString(descripcion + QLatin1Char(' ') + a.nroReal + QLatin1Char(' ') +
                         RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, a.total)
                             .trimmed()),
                 // The amount field takes no sign: a credit note's goes unsigned, as the other
                 // banks' vouchers do.
                 std::abs(a.total)},
                linea);
            if (!r)
                return false;
            m_registros += *r;
            ++m_comprobantes;
        }
        return true;
    }

    // The first 15 characters of the voucher type's name.
    QString tipo(const QString &codigo) const
    {
        // The table key is the prefix and the code, so "FC" is looked up as "SI121FC". Cutting and
        // then padding makes the result 15 characters whatever the length of the name.
        return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed())
            .left(15)
            .leftJustified(15);
    }

    QString m_cliente;
    // Supplier of the previous row, trimmed, as Linea compares it.
    QString m_proveedor;
    // Identity of the previous row's payment; empty before the first row, so that row always opens
    // a new payment.
    QStringList m_movimiento;
    // Number of the current payment order. It can be lower than m_pagos, which counts PAY records.
    qint32 m_numero = 0;
    qint32 m_pagos = 0, m_beneficiarios = 0, m_comprobantes = 0;
    // Sum of the payment records in cents, kept as an integer so that adding is exact.
    qint64 m_centavos = 0;
    // Finished records in file order, without the trailer.
    QByteArray m_registros;
};

} // namespace

Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida)
{
    // The request is moved into the run here; from this point it is read through m_c.pedido().
    SoporteBancos::Envio envio(std::move(pedido),
                               {QStringLiteral("CB"), QStringLiteral("SB"), QStringLiteral("AC")});
    // Declared after envio because it works on the run that envio holds, and so is destroyed
    // before it.
    EscrituraCitibank citi(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco Citibank"),
        {QStringLiteral("Cuenta Cliente: ") + parametros.nroCliente.trimmed()},
        QStringLiteral("Proveedor Razon Social                  Orden Del Cheque                 "
                       "   Orden de Pago  FP Fec.Emision Fecha Vto.       Importe"));
    // Linea reads ORDENCHEQF and CUENTAP by these aliases, so renaming one here means renaming it
    // there. FECINFBCO and FECMOD are not read by the class itself, but the whole row is handed to
    // AccionBeneficiario.
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        citi,
        QStringLiteral("MOVFDOSI.CODCOMP,MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,"
                       "MOVFDOSI.ORDENCHEQ AS ORDENCHEQF,PROVEEDO.RAZONSOC,PROVEEDO.DIRECCION,"
                       "PROVEEDO.LOCALIDAD,PROVEEDO.CODPOSTAL,PROVEEDO.TELEFONOS,PROVEEDO.CUIT,"
                       "PROVEEDO.PROVINCIA,PROVEEDO.FECINFBCO,PROVEEDO.FECMOD,"
                       "PROVEEDO.FORMAPAGO,PROVEEDO.CUENTA AS CUENTAP"),
        107);
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

} // namespace SoporteCitibank
