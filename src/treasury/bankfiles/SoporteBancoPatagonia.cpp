/*
 * Turns a run's payments into the bank's two fixed-width files and starts the run. The four tables
 * fix the place and width of the fields. EscrituraPatagonia fills them from the current row and
 * keeps the finished records in memory, because a trailer needs a count and a total that are known
 * only at the end. Genero hands that writer to SoporteBancos::Corro, which has it check its
 * parameters, take the rows one by one and then write both files. Rows must come sorted by
 * supplier, since the writer keeps just the current supplier's values. Stamping the database and
 * confirming the files belong to the run.
 */
#include "SoporteBancoPatagonia.h"

#include "ArchivosDeSalida.h"
#include "ClsEmailsprov.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "ParametrosBancos.h"
#include "Recordset.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"

#include <QIODevice>

#include <cmath>

namespace SoporteBancoPatagonia {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

namespace {

const QString kArs = QStringLiteral("ARS");
const QString kCuit = QStringLiteral("011");

QString sino(bool si)
{
    return si ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

// Values are matched to fields by position, so a caller passes {} where a constant stands, and a
// field added here needs its slot in Completo too. The first number is the width of the record:
// the last field starts at 93 and takes 80, which ends at 172.
const RF::Tabla &Cabecera()
{
    static const RF::Tabla t{
        172,
        {RF::Constante(1, QStringLiteral("FH")), RF::Texto(3, 2), RF::Texto(5, 7),
         RF::Fecha(12, 8, QStringLiteral("yyyyMMdd")), RF::Constante(20, QStringLiteral("001")),
         RF::Texto(23, 6), // the time of day, hhmmss
         RF::Constante(29, QStringLiteral("0000001")), RF::Texto(36, 11), RF::Texto(47, 7),
         RF::Texto(54, 9), // the payment orders': today and "S"
         RF::Texto(63, 20), RF::Constante(83, QStringLiteral("ADH")), RF::Texto(86, 7),
         RF::Texto(93, 80)}};
    return t;
}

// proveedor() gives values for the first 25 fields, up to position 764, and leaves the last three
// without one. The two S/N flags stand in the opposite order to Orden: here 459 takes noALaOrden
// and 715 takes pedirRecibo, while there 170 takes pedirRecibo and 171 noALaOrden.
const RF::Tabla &Beneficiario()
{
    static const RF::Tabla t{870,
                             {RF::Constante(1, QStringLiteral("PB")),
                              RF::Texto(3, 25),
                              RF::Texto(28, 3),
                              RF::Texto(31, 60),
                              RF::Constante(91, kCuit),
                              RF::Texto(94, 11),   // tax id, zero-filled
                              RF::Texto(105, 120), // address and locality
                              RF::Texto(225, 15),
                              RF::Texto(240, 50),
                              RF::Texto(290, 70),
                              RF::Texto(360, 3),
                              RF::Constante(363, QString(30, u'9')),
                              RF::Texto(393, 3),
                              RF::Texto(396, 3), // "EML" with an e-mail
                              RF::Texto(399, 60),
                              RF::Texto(459, 1),
                              RF::Texto(460, 255),
                              RF::Texto(715, 1),
                              RF::Constante(716, QStringLiteral("BCO")),
                              RF::Texto(719, 3),
                              RF::Texto(722, 15),
                              RF::Texto(737, 22), // a same-bank account's digits, else zeros
                              RF::Constante(759, QStringLiteral("CC")),
                              RF::Constante(761, kArs),
                              RF::Texto(764, 22), // another bank's account, else zeros
                              RF::Constante(786, QStringLiteral("CC")),
                              RF::Constante(788, kArs),
                              RF::Texto(791, 80)}};
    return t;
}

// Linea gives values up to the branch at 1013. Of the two dates, 133 takes the day of the run and
// 162 the day of payment, which differ for a deferred cheque.
const RF::Tabla &Orden()
{
    static const RF::Tabla t{1132,
                             {RF::Constante(1, QStringLiteral("PO")),
                              RF::Texto(3, 25),
                              RF::Texto(28, 105), // the vouchers it settles
                              RF::Fecha(133, 8, QStringLiteral("yyyyMMdd")),
                              RF::Texto(141, 3),
                              RF::Centavos(144, 15),
                              RF::Constante(159, kArs),
                              RF::Fecha(162, 8, QStringLiteral("yyyyMMdd")),
                              RF::Texto(170, 1),
                              RF::Texto(171, 1),
                              RF::Constante(172, QStringLiteral("S")),
                              RF::Texto(173, 3), // "RCA": certificates attached
                              RF::Texto(176, 400),
                              RF::Texto(576, 25),
                              RF::Texto(601, 60),
                              RF::Constante(661, kCuit),
                              RF::Texto(664, 11),
                              RF::Texto(675, 230),
                              RF::Texto(905, 3),
                              RF::Constante(908, QStringLiteral("00000")),
                              RF::Texto(913, 35),
                              RF::Constante(948, QString(22, u'0')),
                              RF::Texto(970, 2),
                              RF::Constante(972, kArs),
                              RF::Texto(975, 35),
                              RF::Constante(1010, QStringLiteral("BCO")),
                              RF::Texto(1013, 3),
                              RF::Texto(1016, 5),
                              RF::Constante(1021, QString(27, u'0')),
                              RF::Texto(1048, 2),
                              RF::Constante(1050, kArs),
                              RF::Texto(1053, 80)}};
    return t;
}

// The field at 3 receives the total as text already filled to 25 digits, or nothing for the
// register of beneficiaries; the one at 28 receives the number of records.
const RF::Tabla &Pie()
{
    static const RF::Tabla t{77,
                             {RF::Constante(1, QStringLiteral("FT")), RF::Texto(3, 25),
                              RF::Ceros(28, 10), RF::Texto(38, 40)}};
    return t;
}

// The adherent is trimmed but not zero-filled here, so the caller passes it at its full 7 digits,
// as Completo does: "1234567" gives "PB1234567001.TXT".
QString Padron(const QString &adherente)
{
    return QStringLiteral("PB") + adherente.trimmed() + QStringLiteral("001.TXT");
}

QString Ordenes(const QString &adherente)
{
    return QStringLiteral("PO") + adherente.trimmed() + QStringLiteral("001.TXT");
}

namespace {

// What the run keeps of the supplier of the lines it is writing.
struct Proveedor
{
    // cuit is kept in its 11-digit form, while cuenta holds just the digits found, without zero
    // fill, because the listing prints it that way.
    QString numero, cuit, email, sucursal, cuenta;
};

// An object serves a single run: the records, the counts and the cents build up from line to line
// and are not reset.
class EscrituraPatagonia final : public SoporteBancos::EscrituraBanco<Parametros>
{
public:
    using EscrituraBanco::EscrituraBanco;

    // Has to succeed before any line is written, since the records take the filled values and not
    // the parameters as typed. The first one that is too long ends the check, and CerosParametro
    // has already told the user which.
    bool Preparo()
    {
        return m_c.CerosParametro(m_p.adherente, 7, "El número de adherente", m_adherente) &&
               m_c.CerosParametro(m_p.convenio, 7, "El número de convenio", m_convenio) &&
               m_c.CerosParametro(m_p.sucursal, 3, "La sucursal", m_sucursal);
    }

    // Adds one payment order to m_ordenes and returns its line for the listing. nullopt means a
    // record could not be built; the user has been told by then, and Corro ends the run as failed.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const QString numero = texto("CTAASOC").trimmed();
        // A change of number marks a new supplier, so its e-mail is looked up and its record
        // considered once per group of lines. Rows not sorted by supplier would repeat both.
        if (numero != m_proveedor.numero && !proveedor(rst))
            return std::nullopt;
        const QString forma = texto("FORMAPAGO").trimmed();
        const QDate hoy = m_c.pedido().fecha;
        const QDate vence = rst.Fields(QStringLiteral("FVTO")).toDate();
        // The form of payment decides first: AC gives 003 and AB gives 009, both paid on the day
        // of the run whatever the voucher code. For the other forms, a line with the request's
        // first code keeps 025 and today, and a line with another code becomes a deferred 002.
        QString clase = QStringLiteral("025");
        QDate pago = hoy;
        if (forma == QLatin1String("AC")) {
            clase = QStringLiteral("003");
        } else if (forma == QLatin1String("AB")) {
            clase = QStringLiteral("009");
        } else if (texto("CODCOMP").trimmed() != m_c.pedido().codigos.value(0).trimmed()) {
            // A deferred cheque due already cannot be paid on its day: two days on.
            clase = QStringLiteral("002");
            // With a run on 10 May, a due date of 20 May is kept, while one of 10 May, an earlier
            // one or a missing one becomes 12 May.
            pago = vence.isValid() && vence > hoy ? vence : hoy.addDays(2);
        }
        // Each number is followed by a blank, the last one included.
        QString comprobantes;
        for (const SoporteBancos::Aplicacion &a : m_c.Aplicaciones(rst))
            comprobantes +=
                RutinasDorsel::FormateoNumeroComprobante(a.nroReal, DatosGenerales.PAIS) +
                QLatin1Char(' ');
        // The test of adjuntos must come first: Genero adds the RETENCIONES column to the query
        // under the same condition, so without it there is no such field to read.
        const bool retenciones =
            m_p.adjuntos && rst.Fields(QStringLiteral("RETENCIONES")).toInt() > 0;
        const double importe = rst.Fields(QStringLiteral("IMPLOCAL")).toDouble();
        // The record and the running total both use this rounded amount, so the trailer equals the
        // sum of the orders it closes.
        const double redondeado = RutinasGenerales::RedondeoImportes(importe);
        const std::optional<QByteArray> r =
            m_c.Registro(Orden(),
                         {{},
                          QString(texto("CASA") + texto("NUMERO")),
                          comprobantes,
                          hoy,
                          clase,
                          redondeado,
                          {},
                          pago,
                          sino(m_p.pedirRecibo),
                          sino(m_p.noALaOrden),
                          {},
                          retenciones ? QStringLiteral("RCA") : QStringLiteral("NEC"),
                          {},
                          numero,
                          texto("ORDENCHEQF"),
                          {},
                          m_proveedor.cuit,
                          {},
                          m_proveedor.email.isEmpty() ? QString() : QStringLiteral("EML"),
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          m_proveedor.sucursal},
                         rst);
        if (!r)
            return std::nullopt;
        // Records, count and cents move together, and after the record is known to be good, so the
        // trailer cannot count an order that is not in the file.
        m_ordenes += *r;
        ++m_pagos;
        // llround is needed because the product may fall just short of the integer: 19.99 * 100
        // gives 1998.9999999999998, which a plain cast would turn into 1998 cents.
        m_centavos += std::llround(redondeado * 100);
        // Each text is cut and then filled to the same width, which keeps the columns under the
        // headings given in Genero.
        return QString(
            texto("CUIT").left(13).leftJustified(13) + QLatin1Char(' ') +
            texto("RAZONSOC").left(32).leftJustified(32) + QLatin1Char(' ') +
            texto("ORDENCHEQF").left(30).leftJustified(30) + QLatin1Char(' ') + clase +
            QLatin1Char(' ') + pago.toString(QStringLiteral("dd/MM/yyyy")) +
            RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 13) +
            QLatin1Char(' ') + m_proveedor.cuenta);
    }

    // Each file between its header and its trailer, both written.
    bool Completo()
    {
        const QDate hoy = m_c.pedido().fecha;
        // A request without a valid time still has to fill the six digits, so it sends zeros.
        const QString hora = m_c.pedido().hora.isValid()
                                 ? m_c.pedido().hora.toString(QStringLiteral("hhmmss"))
                                 : QStringLiteral("000000");
        // Builds one whole file: header, the records gathered so far and trailer. A false result
        // may leave a file already opened; Corro then discards the run's files.
        const auto archivo = [&](const QString &tipo, const QString &nombre, const QString &fecha,
                                 const QByteArray &registros, qint32 cuantos, const QString &total,
                                 const QString &ruta) {
            const std::optional<QByteArray> cabecera = m_c.Registro(Cabecera(), {{},
                                                                                 tipo,
                                                                                 m_adherente,
                                                                                 hoy,
                                                                                 {},
                                                                                 hora,
                                                                                 {},
                                                                                 nombre,
                                                                                 m_convenio,
                                                                                 fecha,
                                                                                 {},
                                                                                 {},
                                                                                 m_adherente});
            // The trailer counts the header and itself: 5 payments give 7, and a register without
            // beneficiaries gives 2.
            const std::optional<QByteArray> pie =
                cabecera ? m_c.Registro(Pie(), {{}, total, qint64(cuantos) + 2}) : std::nullopt;
            if (!pie)
                return false;
            QIODevice *f = m_c.archivos().Abro(ruta);
            const QByteArray todo = *cabecera + registros + *pie;
            // A short write counts as a failure, so a truncated file is not confirmed.
            return f != nullptr && f->write(todo) == todo.size();
        };
        // The register is written even when no beneficiary needs sending. Only the orders carry a
        // total, in cents over 25 digits: 1500.50 goes as 150050 behind 19 zeros.
        return archivo(QStringLiteral("PB"), QStringLiteral("PADRONBENEF"), QString(), m_padron,
                       m_beneficiarios, QString(), m_c.Ruta(Padron(m_adherente))) &&
               archivo(QStringLiteral("PO"), QStringLiteral("ORDENDEPAGO"),
                       hoy.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('S'), m_ordenes,
                       m_pagos, QString::number(m_centavos).rightJustified(25, u'0'),
                       m_c.Ruta(Ordenes(m_adherente)));
    }

    // Summing in whole cents avoids the drift that adding many doubles would bring; the division
    // happens just here, for the listing.
    double Total() const { return static_cast<double>(m_centavos) / 100; }

    // Genero asks for these lines before Preparo has run, when m_adherente and m_convenio are
    // still empty, so they come from the parameters as typed.
    QStringList LineasCuenta() const
    {
        return {QStringLiteral("Adherente : ") + m_p.adherente.trimmed(),
                QStringLiteral("Convenio  : ") + m_p.convenio.trimmed()};
    }

private:
    // The supplier's values on its first line, and its beneficiary record when the bank does
    // not have it yet or it changed since it was last sent.
    bool proveedor(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const QString pais = DatosGenerales.PAIS;
        Proveedor p;
        p.numero = texto("CTAASOC").trimmed();
        // The separators are dropped before the length is checked: "20-12345678-9" becomes 11
        // digits. More than 11 digits ends the run with a message rather than being cut.
        const std::optional<QString> cuit = RutinasSoporte::Ceros(
            RutinasGenerales::DejoSoloDigitos(texto("CUIT").left(13), pais), 11);
        p.cuenta = RutinasGenerales::DejoSoloDigitos(texto("CUENTAP"), pais);
        const std::optional<QString> cuenta22 = RutinasSoporte::Ceros(p.cuenta, 22);
        if (!cuit || !cuenta22) {
            m_c.NoCabe(&rst, false,
                       !cuit ? QStringLiteral("la C.U.I.T. tiene más de 11 dígitos.")
                             : QStringLiteral("la cuenta del proveedor tiene más de 22 dígitos."));
            return false;
        }
        p.cuit = *cuit;
        ClsEmailsprov correos;
        correos.setConexionActiva(*ConexionGestion);
        p.email = correos.LeerEmail(p.numero, QStringLiteral("AP")).trimmed();
        const QString forma = texto("FORMAPAGO").trimmed();
        // For CB and SB the branch is taken from the last three digits of the supplier's account,
        // so "1234" gives "234". The other forms use the company's own branch.
        p.sucursal = forma == QLatin1String("CB") || forma == QLatin1String("SB")
                         ? ParametrosBancos::Ceros(p.cuenta.right(3), 3)
                         : m_sucursal;
        // Kept before deciding whether a beneficiary record is due, because the payment orders
        // need these values even for a supplier the bank already has.
        m_proveedor = p;
        const QDate informado = rst.Fields(QStringLiteral("FECINFBCO")).toDate();
        const QDate modificado = rst.Fields(QStringLiteral("FECMOD")).toDate();
        // A change made on the very day of the last sending counts as later: sent on 5 May and
        // modified on 5 May goes again, modified on 4 May does not. A supplier never sent goes
        // whatever its date of change.
        if (informado.isValid() && !(modificado.isValid() && modificado >= informado))
            return true;
        // At most one of the two account fields carries the account, AC in the first and AB in the
        // second. With SB or CB both are zeros.
        const QString ceros22(22, u'0');
        const std::optional<QByteArray> r =
            m_c.Registro(Beneficiario(),
                         {{},
                          p.numero,
                          {},
                          texto("RAZONSOC"),
                          {},
                          p.cuit,
                          QString(texto("DIRECCION").trimmed() + texto("LOCALIDAD").trimmed()),
                          texto("CODPOSTAL"),
                          {},
                          p.email,
                          {},
                          {},
                          {},
                          p.email.isEmpty() ? QString() : QStringLiteral("EML"),
                          {},
                          sino(m_p.noALaOrden),
                          {},
                          sino(m_p.pedirRecibo),
                          {},
                          p.sucursal,
                          {},
                          forma == QLatin1String("AC") ? *cuenta22 : ceros22,
                          {},
                          {},
                          forma == QLatin1String("AB") ? *cuenta22 : ceros22},
                         rst);
        if (!r)
            return false;
        m_padron += *r;
        ++m_beneficiarios;
        // Just a note for later: the supplier's date is written by Corrida when the run ends, so a
        // failed run leaves the supplier to be sent again.
        m_c.AnotoProveedor(p.numero, m_c.pedido().hasta);
        return true;
    }

    // The parameters at their fixed widths, empty until Preparo fills them.
    QString m_adherente, m_convenio, m_sucursal;
    Proveedor m_proveedor;
    QByteArray m_padron, m_ordenes;
    qint32 m_beneficiarios = 0, m_pagos = 0;
    qint64 m_centavos = 0;
};

} // namespace

// The objects are built in the order they depend on each other: the run first, then the writer
// over it, then the listing, which takes its account lines from the writer.
Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida)
{
    // These forms restrict the query to suppliers paid in one of the four ways that Linea and
    // proveedor() tell apart.
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("SB"), QStringLiteral("CB"),
                                                   QStringLiteral("AC"), QStringLiteral("AB")});
    EscrituraPatagonia patagonia(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco Patagonia"),
        patagonia.LineasCuenta(),
        QStringLiteral("C.U.I.T.      Razon Social                     Orden Del Cheque         "
                       "      FP  Vencimiento     Importe Suc. o CBU o Cta."));
    // Linea and proveedor() read these columns by name, so the list and those reads change
    // together. The account needs the alias CUENTAP because the run's own columns already include
    // a CUENTA, that of the payment line.
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        patagonia,
        QStringLiteral("MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,MOVFDOSI.CODCOMP,"
                       "MOVFDOSI.ORDENCHEQ AS ORDENCHEQF,PROVEEDO.RAZONSOC,PROVEEDO.CUIT,"
                       "PROVEEDO.DIRECCION,PROVEEDO.LOCALIDAD,PROVEEDO.CODPOSTAL,"
                       "PROVEEDO.FECINFBCO,PROVEEDO.FECMOD,PROVEEDO.CUENTA AS CUENTAP,"
                       "PROVEEDO.FORMAPAGO") +
            (parametros.adjuntos ? QLatin1Char(',') + SoporteBancos::ColumnaRetenciones()
                                 : QString()),
        82);
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

} // namespace SoporteBancoPatagonia
