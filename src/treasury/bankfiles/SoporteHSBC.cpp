/*
 * Builds HSBC's payment file, and a file of supplier data when a supplier has to be reported, both
 * as comma-separated records laid out by the tables at the top. Genero hands an EscrituraHSBC to
 * the shared run, and Linea turns a payment row into an optional supplier record, a payment
 * record, the vouchers it settles and its withholdings, in that order. Records gather in memory,
 * because the header that opens a file states how many lines it has. Completo puts the headers in
 * front and writes the files, so it must come after the last row. A failed record or write comes
 * back as false or an empty optional and stops the work in progress.
 */
#include "SoporteHSBC.h"

#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "ResumenArchivos.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QIODevice>

#include <cmath>

namespace SoporteHSBC {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

namespace {

// Eight characters, day first and without separators, which is the width dia() declares: 5 March
// 2024 becomes 05032024.
const QString kDia = QStringLiteral("ddMMyyyy");

// These builders pass the same position, 1, for every field, so what tells fields apart is their
// order in the list given to Seguidos. Inserting or moving one shifts the places that the value
// lists further down rely on.
RF::Campo c(const char *texto)
{
    return RF::Constante(1, QLatin1String(texto));
}
RF::Campo t(int ancho)
{
    return RF::Texto(1, ancho);
}
RF::Campo dia()
{
    return RF::Fecha(1, 8, kDia);
}
// FormateoNumeroFijo's form with a point: 9.2 is twelve characters, 8.2 eleven, 2.2 five.
RF::Campo numero(int enteros)
{
    return RF::NumeroFijo(1, enteros + 3, 2, QStringLiteral("."));
}

} // namespace

// Built on the first call and shared afterwards, like the other tables. Fields 2, 4, 9 and 10
// receive the request's date, the line count, the company's CUIT and the file's own name; the
// constants get an empty value from the caller.
const RF::Tabla &Cabecera()
{
    static const RF::Tabla tabla = RF::Seguidos(
        {c("FH"), dia(), c("PCBE"), t(9), c("A"), c("C"), c("AR"), c("HBAR"), t(11), t(12), t(1)});
    return tabla;
}

// Eighteen fields, of which informo supplies the first twelve; the six single characters at the
// end are given no value.
const RF::Tabla &Proveedor()
{
    static const RF::Tabla tabla =
        RF::Seguidos({c("SP"), c("I"), c("U"), t(11), t(60), t(60), t(60), t(8), t(20), t(3), t(20),
                      t(21), t(1), t(1), t(1), t(1), t(1), t(1)});
    return tabla;
}

// Twenty-three fields, matched by position with the list in Linea. The amount has eight integer
// digits here, one fewer than in vouchers and withholdings. Fields 18 to 22 carry data for
// transfers and stay empty on cheques.
const RF::Tabla &Pago()
{
    static const RF::Tabla tabla =
        RF::Seguidos({c("ID"), c("I"), c("CC"), c("ARS"), c("N"), t(20), dia(), numero(8),
                      t(20),   t(11),  dia(),   t(1),     t(1),   t(1),  t(3),  t(60),
                      t(1),    t(22),  t(2),    t(2),     t(11),  t(3),  t(1)});
    return tabla;
}

// The due date comes before the issue date. Both have the same type, so swapping them in
// comprobantes would still compile and give a wrong record.
const RF::Tabla &Detalle()
{
    static const RF::Tabla tabla = RF::Seguidos(
        {c("DC"), c("I"), t(20), t(4), dia(), dia(), t(15), numero(9), t(1), c("$"), t(1)});
    return tabla;
}

// Twenty fields shared by the four classes of withholding. Fields 3 to 9 and 11 are filled for all
// of them by retencion; 12 to 17 and 19 depend on the class and arrive through Retenido::otros.
// Fields 14 and 15 hold rates, with two integer digits.
const RF::Tabla &Retencion()
{
    static const RF::Tabla tabla = RF::Seguidos({c("RE"),
                                                 c("I"),
                                                 t(1),
                                                 t(20),
                                                 t(14),
                                                 t(3),
                                                 t(15),
                                                 numero(9),
                                                 numero(9),
                                                 c("$"),
                                                 RF::Fecha(1, 7, QStringLiteral("MM/yyyy")),
                                                 t(15),
                                                 t(15),
                                                 numero(2),
                                                 numero(2),
                                                 numero(9),
                                                 numero(9),
                                                 t(1),
                                                 t(2000),
                                                 t(1)});
    return tabla;
}

// A deferred cheque falls due at least two days after the payment date. With payment on 10 March,
// a due date of 11 March becomes 12 March and one of 20 March is kept; a missing due date also
// gives 12 March.
QDate VencimientoDiferido(const QDate &pago, const QDate &vence)
{
    const QDate minimo = pago.addDays(2);
    return vence.isValid() && vence >= minimo ? vence : minimo;
}

namespace {

// An invalid date becomes an empty value, so the field is left without data instead of receiving a
// date that cannot be formatted.
RF::Valor fecha(const QDate &d)
{
    return d.isValid() ? RF::Valor(d) : RF::Valor();
}

// A null amount reads as 0, since that is what an empty QVariant converts to.
double redondeo(const Recordset &rst, const char *campo)
{
    return RutinasGenerales::RedondeoImportes(rst.Fields(QLatin1String(campo)).toDouble());
}

QString digitos(const QString &texto)
{
    return RutinasGenerales::DejoSoloDigitos(texto, DatosGenerales.PAIS);
}

QString numeroComprobante(const QString &numero)
{
    return RutinasDorsel::FormateoNumeroComprobante(numero.trimmed(), DatosGenerales.PAIS);
}

// The coded-table row's characters from `desde` (1-based), trimmed.
QString tramo(const QString &fila, int desde, int largo)
{
    // A row that is missing or shorter than `desde` gives an empty string, which callers use to
    // choose a default. tramo(fila, 46, 3) reads characters 46 to 48.
    return fila.mid(desde - 1, largo).trimmed();
}

// What a withholding record carries besides its kind and its month.
struct Retenido
{
    // Written as field 3 of the record. It is a bare pointer, so it must refer to a literal or to
    // something that outlives the call to retencion.
    const char *clase; // "I", "G", "S" or "B"
    QString certificado, impuesto, regimen, comprobante;
    double base = 0, retenido = 0;
    // Numbered from 1, as the fields of the table are, while the vector in retencion counts from
    // 0.
    std::vector<std::pair<int, RF::Valor>> otros; // by field number
};

// Holds the state of one run: the last supplier seen, the records of both files, their line counts
// and the total. Nothing is reset, so a new run needs a new object.
class EscrituraHSBC final : public SoporteBancos::EscrituraBanco<Parametros>
{
public:
    using EscrituraBanco::EscrituraBanco;

    // Returns the row's line for the listing, or nothing when a record could not be built. Records
    // already added to the buffers by a failed row are not taken out again.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const QString proveedor = texto("CTAASOC").trimmed();
        const QString cuit = digitos(texto("CUIT").left(13));
        const QString cuenta = digitos(texto("CUENTAP"));
        const QString forma = texto("FORMAPAGO").trimmed();
        const bool transferencia = forma == QLatin1String("AC") || forma == QLatin1String("AB");
        // The cheque's branch is the last three digits of the supplier's account, padded with
        // zeros: an account of "12" gives "012". A transfer has no branch.
        const QString sucursal =
            transferencia ? QString() : cuenta.right(3).rightJustified(3, u'0');
        // The comparison is with the previous row only, so a supplier's rows must arrive together
        // for him to be considered once. The name is kept before deciding, so a supplier with
        // nothing to report is not examined again on his next row.
        if (proveedor != m_proveedor) {
            m_proveedor = proveedor;
            if (SoporteBancos::AccionBeneficiario(rst, m_c.pedido()) !=
                    SoporteBancos::Novedad::Ninguna &&
                !informo(rst, cuit, sucursal))
                return std::nullopt;
        }

        const double importe = redondeo(rst, "IMPLOCAL");
        const QDate emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        // The payment date asked for applies only when it is later than the voucher's issue: asked
        // 10 March and issued 12 March, the payment goes out dated 12 March. Without a valid date
        // the issue date is used.
        const QDate pago =
            m_p.fechaPago.isValid() && m_p.fechaPago > emision ? m_p.fechaPago : emision;
        QString clase = QStringLiteral("T"), lugar = QStringLiteral("054"), numeroCuenta, prefijo;
        QDate vence = pago;
        if (transferencia) {
            // The two pieces are cut from the same digits. With 24 digits, the first two are the
            // prefix and the other 22 the account; with 22 digits the prefix repeats the account's
            // first two.
            numeroCuenta = cuenta.right(22);
            prefijo = cuenta.left(2);
        } else {
            lugar = sucursal;
            // The first of the request's codes marks an ordinary cheque, due on the payment date.
            // Any other code is taken as deferred and gets its own due date, raised if needed.
            if (texto("CODCOMP").trimmed() == m_c.pedido().codigos.value(0).trimmed()) {
                clase = QStringLiteral("N");
            } else {
                clase = QStringLiteral("D");
                vence = VencimientoDiferido(pago, rst.Fields(QStringLiteral("FVTO")).toDate());
            }
        }
        const auto siNo = [](bool marcado) {
            return marcado ? QStringLiteral("Y") : QStringLiteral("N");
        };
        // Keeps fields 20 to 22 empty on a cheque, where a string would otherwise put transfer
        // data.
        const auto deTransferencia = [transferencia](const QString &valor) {
            return transferencia ? RF::Valor(valor) : RF::Valor();
        };
        const QString ordenCheque = texto("ORDENCHEQF").trimmed().left(60);
        // Values go by position in Pago(): the first five places and the 17th and 23rd are left
        // empty, the first five being constants of the table. Adding a field there means adding
        // its value at the same place here.
        if (!escriboEnPagos(rst, Pago(),
                            {{},
                             {},
                             {},
                             {},
                             {},
                             m_p.cuentaBanco,
                             fecha(pago),
                             importe,
                             QString(texto("CASA") + QLatin1Char('-') + texto("NUMERO")),
                             cuit,
                             fecha(vence),
                             siNo(m_p.cruzado),
                             siNo(m_p.noALaOrden),
                             clase,
                             lugar,
                             ordenCheque,
                             {},
                             numeroCuenta,
                             prefijo,
                             deTransferencia(QStringLiteral("01")),
                             deTransferencia(cuit),
                             deTransferencia(QStringLiteral("FAC")),
                             {}}))
            return std::nullopt;
        // The total is kept in whole cents so that adding many amounts does not gather binary
        // rounding errors: 0.10 and 0.20 add 10 and 20, giving 0.30 exactly as printed.
        m_centavos += std::llround(importe * 100);
        // Vouchers and withholdings have to follow their payment record in the buffer, as nothing
        // written in them here repeats which payment they belong to. If the vouchers fail, the
        // withholdings are not tried.
        if (!comprobantes(rst) || !retenciones(rst))
            return std::nullopt;
        // The fixed widths line up with the column heading given in Genero: 13, 32 and 31
        // characters, each followed by a space, put the payment class at column 80 and the date at
        // column 83. Change both together.
        return QString(
            texto("CUIT").left(13).leftJustified(13) + QLatin1Char(' ') +
            texto("RAZONSOC").left(32).leftJustified(32) + QLatin1Char(' ') +
            texto("ORDENCHEQF").left(31).leftJustified(31) + QLatin1Char(' ') + clase +
            QStringLiteral("  ") + vence.toString(QStringLiteral("dd/MM/yyyy")) +
            RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 13) +
            QLatin1Char(' ') + (transferencia ? numeroCuenta : sucursal) + QLatin1Char(' ') +
            prefijo);
    }

    // Each file under its header, which counts the file's lines; the suppliers' file only when
    // a supplier is reported.
    bool Completo()
    {
        // The payments' file is written even if it has no lines beyond its header. Should it fail,
        // the suppliers' file is not opened.
        return escriboArchivo(kPagos, m_pagos, m_lineasPagos) &&
               (m_lineasProveedores == 0 ||
                escriboArchivo(kProveedores, m_proveedores, m_lineasProveedores));
    }

    double Total() const { return static_cast<double>(m_centavos) / 100; }

    // The counts given here leave out the header line, unlike the count written inside the file.
    void Resumo(ResumenArchivos &resumen) const
    {
        resumen.Agrego(kPagos, QStringLiteral("Archivo de Pagos y Detalles"), m_lineasPagos);
        if (m_lineasProveedores > 0)
            resumen.Agrego(kProveedores, QStringLiteral("Archivo de Datos de los Proveedores"),
                           m_lineasProveedores);
    }

private:
    bool escriboArchivo(const QString &nombre, const QByteArray &registros, qint32 lineas)
    {
        // The header counts itself: one payment with two vouchers and one withholding makes four
        // records, and the header says 5. It is built before the file is opened, so a header that
        // fails leaves no file begun.
        const std::optional<QByteArray> cabecera = m_c.Registro(Cabecera(),
                                                                {{},
                                                                 m_c.pedido().fecha,
                                                                 {},
                                                                 QString::number(lineas + 1),
                                                                 {},
                                                                 {},
                                                                 {},
                                                                 {},
                                                                 digitos(DatosGenerales.Cuit),
                                                                 nombre,
                                                                 {}},
                                                                RF::Forma::Comas);
        if (!cabecera)
            return false;
        QIODevice *archivo = m_c.archivos().Abro(m_c.Ruta(nombre));
        if (archivo == nullptr)
            return false;
        const QByteArray todo = *cabecera + registros;
        // A short write, or the -1 that Qt returns on an error, differs from the full size and
        // counts as failure.
        return archivo->write(todo) == todo.size();
    }

    bool escribo(const RF::Tabla &tabla, const std::vector<RF::Valor> &valores,
                 const Recordset &rst, QByteArray &destino)
    {
        // The buffer is touched only when the record was built, so a failure never leaves half a
        // record in it.
        const std::optional<QByteArray> r = m_c.Registro(tabla, valores, rst, RF::Forma::Comas);
        if (r)
            destino += *r;
        return r.has_value();
    }

    // A record of the payments' file: payment, voucher or withholding.
    bool escriboEnPagos(const Recordset &rst, const RF::Tabla &tabla,
                        const std::vector<RF::Valor> &valores)
    {
        if (!escribo(tabla, valores, rst, m_pagos))
            return false;
        // Counted only after the record is in the buffer, which keeps the header's count equal to
        // the records that follow it.
        ++m_lineasPagos;
        return true;
    }

    // The supplier's record, and his stamp as reported on a completed run.
    bool informo(const Recordset &rst, const QString &cuit, const QString &sucursal)
    {
        const auto texto = [&rst](const char *campo) {
            return rst.Texto(QLatin1String(campo)).trimmed();
        };
        // Only 15 characters come from the table, while the field has 21, the exact length of the
        // default "Responsable Inscripto".
        const QString condicion = tramo(
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021P") + texto("IMPUESTO")), 1, 15);
        const QString provincia = tramo(
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI031") + texto("PROVINCIA")), 1, 20);
        if (!escribo(Proveedor(),
                     {{},
                      {},
                      {},
                      cuit,
                      texto("RAZONSOC"),
                      texto("DIRECCION"),
                      texto("LOCALIDAD"),
                      digitos(texto("CODPOSTAL")),
                      provincia.isEmpty() ? QStringLiteral("Capital Federal") : provincia,
                      sucursal,
                      texto("IGRBRT"),
                      condicion.isEmpty() ? QStringLiteral("Responsable Inscripto") : condicion},
                     rst, m_proveedores))
            return false;
        ++m_lineasProveedores;
        // The stamp is noted after the record is safely in the buffer, so a supplier whose record
        // fails is not marked as reported.
        m_c.AnotoProveedor(texto("CTAASOC"), m_c.pedido().hasta);
        return true;
    }

    // The vouchers the payment order settles, under their head row's number and dates (the
    // row's own when the head row is gone).
    bool comprobantes(const Recordset &rst)
    {
        // An order that settles no vouchers adds no records and still succeeds.
        for (const SoporteBancos::Aplicacion &a : m_c.Aplicaciones(rst)) {
            const QString fila =
                RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + a.codCabeza);
            const QString descripcion = tramo(fila, 1, 15);
            const QString signo = tramo(fila, 60, 1);
            // The defaults differ in kind: "Factura" is used only when the code has no row in the
            // table, so a row with a blank description sends it blank, whereas "+" replaces a
            // missing sign in either case.
            if (!escriboEnPagos(rst, Detalle(),
                                {{},
                                 {},
                                 numeroComprobante(a.nroReal),
                                 a.emision.isValid() ? RF::Valor(QString::number(a.emision.year()))
                                                     : RF::Valor(),
                                 fecha(a.vence),
                                 fecha(a.emision),
                                 fila.isEmpty() ? QStringLiteral("Factura") : descripcion,
                                 RutinasGenerales::RedondeoImportes(a.total),
                                 signo.isEmpty() ? QStringLiteral("+") : signo}))
                return false;
        }
        return true;
    }

    // Completes a withholding record with what is common to every class. Values not set here or in
    // `otros` stay empty, including those of the constants at fields 1, 2 and 10.
    bool retencion(const Recordset &rst, const Retenido &r)
    {
        std::vector<RF::Valor> v(Retencion().campos.size());
        v[2] = QLatin1String(r.clase);
        v[3] = r.certificado;
        v[4] = r.impuesto;
        v[5] = r.regimen;
        v[6] = r.comprobante;
        v[7] = r.base;
        v[8] = r.retenido;
        // Only month and year are written, by the table's format: an order dated 5 March 2024
        // gives 03/2024.
        v[10] = rst.Fields(QStringLiteral("FECHA")).toDate();
        for (const auto &[campo, valor] : r.otros)
            v[std::size_t(campo - 1)] = valor;
        return escriboEnPagos(rst, Retencion(), v);
    }

    // A withholding of the payment order, not annulled, with the number of the voucher it was
    // made on when that voucher is in the supplier's account.
    struct Fila
    {
        QString tipo, nroReten, carta, codigo, codCabeza, jurisdiccion, comprobante;
        double abonado = 0, sujeto = 0, retenido = 0; // rounded
        // Judged on the amount before rounding, so a fraction of a cent counts as present although
        // `retenido` is then 0.
        bool conImporte = false;                      // IMPRETEN present and not zero
        // Not the opposite of conComprobante: a row that names a voucher which is not in the
        // account has both flags false, and provinciales then leaves it out of both passes.
        bool sinCabeza = false;                       // made on no voucher
        bool conComprobante = false;                  // its voucher found
    };

    // The order's withholdings, by kind and number, the provincial ones by jurisdiction and
    // code first: read once for the line, each kind's rows then taken from them.
    std::vector<Fila> leo(const Recordset &rst) const
    {
        clsConexion &cn = *ConexionGestion;
        Recordset filas;
        // The left join keeps withholdings whose voucher is not found, with null voucher columns.
        // The order by jurisdiction and code is what lets provinciales close a group when the key
        // changes, and the order by number decides which row is the first of its kind. The three
        // parameters are supplier, order date and order number, joined from CASA and NUMERO.
        RutinasBaseDatos::AbroRecordset(
            filas,
            QStringLiteral(
                "SELECT RETENCIO.TIPO,RETENCIO.NRORETEN,RETENCIO.CARTA,RETENCIO.CODRET,"
                "RETENCIO.CODCABEZA,RETENCIO.CABEZA,RETENCIO.JURISDICCION,RETENCIO.IMPABONADO,"
                "RETENCIO.IMPSUJRET,RETENCIO.IMPRETEN,CTAPROCOMP.PROVEEDOR AS PROVCOMPROBANTE,"
                "CTAPROCOMP.NROREAL AS NROCOMPROBANTE FROM RETENCIO LEFT JOIN CTAPROCOMP ON "
                "CTAPROCOMP.PROVEEDOR = RETENCIO.PROVEEDOR AND CTAPROCOMP.NROINTERNO = "
                "RETENCIO.CABEZA AND CTAPROCOMP.CODIGO = RETENCIO.CODCABEZA WHERE "
                "RETENCIO.PROVEEDOR = ? AND RETENCIO.FECRETEN = ? AND RETENCIO.NROOP = ? AND "
                "RETENCIO.FECANULACION IS NULL AND RETENCIO.TIPO IN ('I','G','S','D','N','L','T',"
                "'B') ORDER BY RETENCIO.TIPO,CASE WHEN RETENCIO.TIPO = 'B' THEN "
                "RETENCIO.JURISDICCION END,CASE WHEN RETENCIO.TIPO = 'B' THEN RETENCIO.CODRET END,"
                "RETENCIO.NRORETEN"),
            {rst.Texto(QStringLiteral("CTAASOC")).trimmed(),
             rst.Fields(QStringLiteral("FECHA")).toDate(),
             QString(rst.Texto(QStringLiteral("CASA")) + rst.Texto(QStringLiteral("NUMERO")))},
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        std::vector<Fila> leidas;
        for (; !filas.Eof(); filas.MoveNext()) {
            const QVariant retenido = filas.Fields(QStringLiteral("IMPRETEN"));
            // Filled by position, in the order Fila declares its members. Neighbours share a type,
            // so a swap such as codigo with codCabeza would compile unnoticed.
            leidas.push_back(
                {filas.Texto(QStringLiteral("TIPO")).trimmed().toUpper(),
                 filas.Texto(QStringLiteral("NRORETEN")), filas.Texto(QStringLiteral("CARTA")),
                 filas.Texto(QStringLiteral("CODRET")), filas.Texto(QStringLiteral("CODCABEZA")),
                 filas.Texto(QStringLiteral("JURISDICCION")),
                 filas.Texto(QStringLiteral("NROCOMPROBANTE")), redondeo(filas, "IMPABONADO"),
                 redondeo(filas, "IMPSUJRET"),
                 RutinasGenerales::RedondeoImportes(retenido.toDouble()),
                 !retenido.isNull() && retenido.toDouble() != 0,
                 filas.Fields(QStringLiteral("CABEZA")).isNull(),
                 !filas.Fields(QStringLiteral("PROVCOMPROBANTE")).isNull()});
        }
        return leidas;
    }

    // The rows of a kind, with or without their voucher found, and with an amount withheld.
    static std::vector<const Fila *> deTipo(const std::vector<Fila> &filas, const char *tipo,
                                            bool conComprobante, bool conImporte)
    {
        // The pointers refer to elements of `filas`, which must stay alive and unchanged while
        // they are used. The rows keep the order of the query. A false flag means no condition,
        // not the contrary one.
        std::vector<const Fila *> elegidas;
        for (const Fila &f : filas)
            if (f.tipo == QLatin1String(tipo) && (!conComprobante || f.conComprobante) &&
                (!conImporte || f.conImporte))
                elegidas.push_back(&f);
        return elegidas;
    }

    // The certificate of a VAT or income-tax withholding: its branch, the payment's year, and
    // its number from the seventh character on.
    static QString certificado(const QString &carta, const QDate &fecha)
    {
        const QString t = carta.trimmed();
        // Characters 5 and 6 are replaced by the four-digit year: "00012400000123" paid in 2024
        // becomes "0001202400000123".
        return t.left(4) + QString::number(fecha.year()) + t.mid(6);
    }

    // Rows summed with the vouchers they were made on (when they were read with them), and the
    // last row's certificate and code.
    struct Suma
    {
        double base = 0, retenido = 0;
        QStringList comprobantes;
        QString carta, codigo;

        void Agrego(const Fila &f, bool conComprobante)
        {
            base += f.sujeto;
            retenido += f.retenido;
            if (conComprobante)
                comprobantes << numeroComprobante(f.comprobante);
            // Overwritten on each row, so the last one wins. `codigo` comes from CODCABEZA, the
            // voucher's code, and not from CODRET; it serves the VAT lookup.
            carta = f.carta.trimmed();
            codigo = f.codCabeza.trimmed();
        }
    };

    // Writes the order's withholdings in a fixed sequence: VAT, income tax, social security, then
    // provincial ones. A kind with nothing to report is skipped and counts as success; false means
    // that a record could not be built.
    bool retenciones(const Recordset &rst)
    {
        const QDate dia = rst.Fields(QStringLiteral("FECHA")).toDate();
        const std::vector<Fila> filas = leo(rst);
        {
            Suma s;
            for (const Fila *f : deTipo(filas, "I", true, false))
                s.Agrego(*f, true);
            double v1 = 0, v2 = 0;
            QString regimen, funcion;
            // With nothing withheld the lookup is not made and `funcion` stays empty, so the one
            // test below covers both that case and a code for which the lookup gives no function.
            if (s.retenido != 0)
                RutinasSarvel::LeoRetencionIVA(s.codigo, v1, v2, regimen, funcion);
            if (!funcion.isEmpty() &&
                !retencion(rst, {"I",
                                 certificado(s.carta, dia),
                                 QStringLiteral("Imp.Ret. IVA"),
                                 regimen.trimmed(),
                                 QStringLiteral("Comp.Ret. IVA"),
                                 s.base,
                                 s.retenido,
                                 {{19, s.comprobantes.join(QLatin1Char('/'))}}}))
                return false;
        }
        {
            // One record at most, from the row with the lowest number; its amount is not added to
            // those of other rows. It also needs the code's row in the table, from which the
            // regime is read.
            const std::vector<const Fila *> g = deTipo(filas, "G", false, false);
            if (!g.empty() && g.front()->retenido != 0) {
                const Fila &f = *g.front();
                const QString codigo = f.codigo.trimmed();
                const QString fila =
                    RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI491") + codigo + "1");
                if (!fila.isEmpty() &&
                    !retencion(rst, {"G",
                                     certificado(f.carta, dia),
                                     QStringLiteral("Imp.Ret. Gcias"),
                                     tramo(fila, 61, 3),
                                     QStringLiteral("Comp.Ret. Gcias"),
                                     f.sujeto,
                                     f.retenido,
                                     {{16, SoporteBancos::AcumuladoRetencion(
                                               rst.Texto(QStringLiteral("CTAASOC")), dia,
                                               f.nroReten, codigo)}}}))
                    return false;
            }
        }
        // Social security of the general regime and of construction: the first withheld.
        const bool rg2682 = DatosGenerales.RG2682 == QLatin1String("S");
        for (const char *tipo : {"S", "D"}) {
            const std::vector<const Fila *> elegidas = deTipo(filas, tipo, false, true);
            if (elegidas.empty())
                continue;
            const Fila &f = *elegidas.front();
            const bool general = *tipo == 'S';
            double base = f.sujeto, tercero = f.retenido;
            // For kind "S" the setting changes which amounts are sent. With 1000 paid, 800 subject
            // and 16 withheld, RG2682 "S" gives a base of 800 and 16 in field 17; otherwise the
            // base is 1000 and field 17 carries 800, or the 16 when the subject amount is zero.
            // Kind "D" always follows the first form.
            if (general && !rg2682) {
                base = f.abonado;
                tercero = f.sujeto != 0 ? f.sujeto : f.retenido;
            }
            if (!retencion(rst, {"S",
                                 f.carta.trimmed(),
                                 QStringLiteral("Imp.Ret. SUSS"),
                                 general ? QStringLiteral("740") : QStringLiteral("754"),
                                 general ? QStringLiteral("Comp.Ret. SUSS")
                                         : QStringLiteral("Comp. Ret. SUSS"),
                                 base,
                                 f.retenido,
                                 {{17, tercero}}}))
                return false;
        }
        const std::pair<const char *, const char *> sumados[] = {
            {"N", "742"}, {"L", "748"}, {"T", "755"}};
        // Unlike the two kinds above, these are added up over every row whose voucher was found,
        // giving one record per kind with the last row's certificate and the voucher numbers
        // joined by "/".
        for (const auto &[tipo, regimen] : sumados) {
            Suma s;
            for (const Fila *f : deTipo(filas, tipo, true, true))
                s.Agrego(*f, true);
            if (s.retenido != 0 &&
                !retencion(rst, {"S",
                                 s.carta,
                                 QStringLiteral("Imp.Ret. SUSS"),
                                 QLatin1String(regimen),
                                 QStringLiteral("Comp.Ret. SUSS"),
                                 s.base,
                                 s.retenido,
                                 {{17, s.retenido}, {19, s.comprobantes.join(QLatin1Char('/'))}}}))
                return false;
        }
        const std::vector<const Fila *> provincias = deTipo(filas, "B", false, false);
        // The same rows are gone through twice, so that withholdings made on vouchers come before
        // those made on none and the two are never added together.
        return provinciales(rst, provincias, true) && provinciales(rst, provincias, false);
    }

    // Provincial withholdings summed per jurisdiction and code, each group with its own rate:
    // those made on a voucher found, or those made on none.
    bool provinciales(const Recordset &rst, const std::vector<const Fila *> &filas,
                      bool conComprobante)
    {
        Suma s;
        QString grupo;
        // Writes the group gathered so far. It returns true when there is nothing to write: no
        // group yet, a zero sum, or no table rows for the key. The zero base must be caught here
        // because the rate divides by it.
        const auto cierro = [&]() {
            if (grupo.isEmpty() || s.retenido == 0 || s.base == 0)
                return true;
            const QString nombre = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI531") + grupo);
            const QString fila =
                RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI531") + grupo + "2");
            if (nombre.isEmpty() || fila.isEmpty())
                return true;
            // The rate comes from the sums and not from a table: 35 withheld on 1000 gives 3.50,
            // sent in both rate fields.
            const double tasa = RutinasGenerales::RedondeoDecimales(s.retenido / s.base * 100, 2);
            std::vector<std::pair<int, RF::Valor>> otros{
                {12, tramo(nombre, 1, 15)}, {13, tramo(fila, 31, 15)}, {14, tasa}, {15, tasa}};
            if (conComprobante)
                otros.emplace_back(19, s.comprobantes.join(QLatin1Char('/')));
            return retencion(rst, {"B", s.carta, QStringLiteral("Imp.Ret. IIBB"),
                                   tramo(fila, 46, 3), QStringLiteral("Comp.Ret. IIBB"), s.base,
                                   s.retenido, std::move(otros)});
        };
        for (const Fila *fila : filas) {
            const Fila &f = *fila;
            if (conComprobante ? !f.conComprobante : !f.sinCabeza)
                continue;
            const QString clave = f.jurisdiccion.trimmed() + f.codigo.trimmed();
            // The first row finds `grupo` empty, so closing writes nothing. Keys A, A, B close A
            // when B arrives; the sums are cleared only after that.
            if (clave != grupo) {
                if (!cierro())
                    return false;
                grupo = clave;
                s = Suma();
            }
            s.Agrego(f, conComprobante);
        }
        // The last group has no later row to close it, so without this call it would be lost.
        return cierro();
    }

    // The supplier of the latest row, trimmed.
    QString m_proveedor;
    // Records without their header, which Completo adds.
    QByteArray m_pagos, m_proveedores;
    qint32 m_lineasPagos = 0, m_lineasProveedores = 0;
    qint64 m_centavos = 0;
};

} // namespace

Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida, ResumenArchivos &resumen)
{
    // Declared before `hsbc` and `listado`, since the writer works on its run and must not outlive
    // it. `pedido` is moved from here and cannot be used afterwards.
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("SB"), QStringLiteral("CB"),
                                                   QStringLiteral("AC"), QStringLiteral("AB")});
    EscrituraHSBC hsbc(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco HSBC"),
        {QStringLiteral("Cuenta : ") + parametros.cuentaBanco},
        QStringLiteral("C.U.I.T.      Razon Social                     Orden Del Cheque          "
                       "     FP  Vencimiento     Importe Suc. o CBU"));
    // Linea and informo read these columns by name, two of them by the aliases made here,
    // ORDENCHEQF and CUENTAP. Renaming or dropping one has to be matched there.
    const SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        hsbc,
        QStringLiteral("MOVFDOSI.FECEMISION,MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,MOVFDOSI.CODCOMP,"
                       "MOVFDOSI.ORDENCHEQ AS ORDENCHEQF,PROVEEDO.IMPUESTO,PROVEEDO.PROVINCIA,"
                       "PROVEEDO.CODPOSTAL,PROVEEDO.DIRECCION,PROVEEDO.LOCALIDAD,"
                       "PROVEEDO.RAZONSOC,PROVEEDO.CUIT,PROVEEDO.FECINFBCO,PROVEEDO.FECMOD,"
                       "PROVEEDO.CUENTA AS CUENTAP,PROVEEDO.TELEFONOS,PROVEEDO.FORMAPAGO,"
                       "PROVEEDO.IGRBRT"),
        82);
    const Resultado resultado =
        SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
    // A run that was cancelled or failed adds nothing to the summary.
    if (resultado == Resultado::Hecho)
        hsbc.Resumo(resumen);
    return resultado;
}

} // namespace SoporteHSBC
