/*
 * Writes the purchase book of a month as fixed-width records followed by one closing record.
 * Genero has leoCompras read and sort the month's supplier vouchers, then checks each against the
 * code tables, reads its rates with leoTasas and writes one record per rate through ArmoRegistro.
 * The signed sums and the record count build up in the result along the way and feed ArmoCierre at
 * the end. A month with no vouchers still gets one record and a closing. A stop by the user
 * returns true with `cancelado` set, while a data or writing error returns false.
 */
#include "LibroComprasRG1361.h"

#include "ApoyoLibros.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <utility>
#include <vector>

namespace LibroComprasRG1361 {

namespace {

using namespace RegistroFijo;
using namespace ApoyoLibros;

// Amounts in this code pass through this one rounding, whether they are single values, sums of
// perceptions or running totals, so records and closing are rounded alike.
double redondeo(double valor)
{
    return RutinasGenerales::RedondeoImportes(valor);
}

// The shared opening covers positions 1 to 16 and these fields run on without a gap up to 369 (295
// + 75 - 1). A change of width therefore moves the start of all that follow. The order also has to
// match the value list in ArmoRegistro, which gives one entry per field and an empty one for each
// constant.
Tabla tablaRegistro()
{
    std::vector<Campo> c = AperturaComprobante();
    for (Campo f : {Texto(17, 20),
                    Fecha(37, 8, QStringLiteral("yyyyMMdd")),
                    Texto(45, 3),
                    Texto(48, 4),
                    Texto(52, 6),
                    Texto(58, 1),
                    Texto(59, 2),
                    Ceros(61, 11),
                    Texto(72, 30),
                    Centavos(102, 15),
                    Centavos(117, 15),
                    Centavos(132, 15),
                    Centavos(147, 4),
                    Centavos(151, 15),
                    Centavos(166, 15),
                    Centavos(181, 15),
                    Centavos(196, 15),
                    Centavos(211, 15),
                    Constante(226, Ceros(15)),
                    Centavos(241, 15),
                    Texto(256, 2),
                    Texto(258, 3),
                    Centavos(261, 10, 6),
                    Ceros(271, 1),
                    Texto(272, 1),
                    Texto(273, 14),
                    Texto(287, 8),
                    Texto(295, 75)})
        c.push_back(f);
    return {kLargo, std::move(c)};
}

// The closing has the same 369 positions as a voucher's record and keeps the amounts in the same
// columns, with blanks where a voucher has text or a rate.
Tabla tablaCierre()
{
    std::vector<Campo> c = {
        Constante(1, QStringLiteral("2")), Fecha(2, 6, QStringLiteral("yyyyMM")),
        Constante(8, QString(10, u' ')),   Ceros(18, 12),
        Constante(30, QString(31, u' ')),  Ceros(61, 11),
        Constante(72, QString(30, u' '))};
    // Three amounts, at 102, 117 and 132: total, untaxed and taxed, in the order ArmoCierre lists
    // them.
    for (int p = 102; p < 147; p += 15)
        c.push_back(Centavos(p, 15));
    c.push_back(Constante(147, QString(4, u' ')));
    // Seven amounts, from 151 to 241 in steps of 15. The one at 226 lines up with the constant
    // zeros of the voucher's record, and ArmoCierre passes 0.0 for it.
    for (int p = 151; p < 256; p += 15)
        c.push_back(Centavos(p, 15));
    c.push_back(Constante(256, QString(114, u' ')));
    return {kLargo, std::move(c)};
}

// A supplier voucher of the month with the key that orders the book.
struct Compra
{
    // Compared as plain text by LeoEnOrden, and also cut up again later: the first 8 characters
    // are the emission date and the next 2 the authority's type. Its layout cannot change without
    // changing those readers.
    QString clave;
    QString proveedor, interno, codigo, letra, numero, fiscal, clasificacion;
    QDate emision, registro;
    QString cai, vencimientoCai, impuesto, documento, cuit, nombre, moneda;
    QString aduana, destinacion, despacho;
    // Either 1 or -1. It weighs the voucher in the closing's totals only; the voucher's own
    // records carry the amounts as they were read.
    int signo = 1;
    double total = 0, gravado = 0, noGravado = 0, iva = 0, percepcionProvincial = 0,
           percepcionIva = 0, percepcionNacional = 0, impuestosInternos = 0, aduanera = 0,
           cotizacion = 0;
};

// Reads the whole period into memory before anything is written, so Genero knows how many vouchers
// there are and a stop while reading leaves no record in the file. The vouchers come back ordered
// by `clave`.
std::vector<Compra> leoCompras(const QDate &desde, const QDate &hasta,
                               const std::function<bool()> &cancelo, bool &cancelado)
{
    Recordset rst;
    // The period is that of the accounting date, while the order and the later date tests use the
    // emission date, so a March book may hold a voucher issued in February. The joins drop a
    // voucher whose supplier or "SI121" code row does not exist, and annulled vouchers are left
    // out. The query orders by the stored type, which is not yet the authority's, hence the second
    // sort by `clave`.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral(
            "SELECT CTAPROCOMP.PROVEEDOR, CTAPROCOMP.NROINTERNO, CTAPROCOMP.CODIGO, "
            "CTAPROCOMP.NROREAL, CTAPROCOMP.LETRA, CTAPROCOMP.FISCAL, CTAPROCOMP.CAI, "
            "CTAPROCOMP.FECEMISION, CTAPROCOMP.CUIT, CTAPROCOMP.CLASIFICACION, "
            "CTAPROCOMP.RAZSOCIAL, CTAPROCOMP.TOTALML, CTAPROCOMP.GRAVT1ML, "
            "CTAPROCOMP.NOGRAVT1ML, CTAPROCOMP.IVAT1ML, CTAPROCOMP.SIGNO, CTAPROCOMP.PERCIVAML, "
            "CTAPROCOMP.PERCIBML, CTAPROCOMP.VTOCAI, CTAPROCOMP.IMPINTML, CTAPROCOMP.MONEDAIMP, "
            "CTAPROCOMP.COTIZACION, CTAPROCOMP.PERCOTRML, CTAPROCOMP.PERCADUML, "
            "CTAPROCOMP.FECCONTAB, CTAPROCOMP.PERCVAML, CTAPROCOMP.DESPACHO, CTAPROCOMP.ADUANA, "
            "CTAPROCOMP.DESTINACION, CTAPROCOMP.IMPADUANERA, TABLAS.ALFA02, TABLAS.ALFA14, "
            "PROVEEDO.RAZONSOC, PROVEEDO.CUIT AS CUITCLI, PROVEEDO.IMPUESTO AS IMPCLI, "
            "PROVEEDO.CODIGOCUIT FROM CTAPROCOMP, TABLAS, PROVEEDO WHERE "
            "CTAPROCOMP.FECCONTAB>=? AND CTAPROCOMP.FECCONTAB<=? AND TABLAS.CLAVE=") +
            RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                           QStringLiteral("CTAPROCOMP.CODIGO")) +
            QStringLiteral(" AND TABLAS.ALFA05='S' AND (TABLAS.ALFA11='-' OR TABLAS.ALFA11='+') "
                           "AND PROVEEDO.NUMERO=CTAPROCOMP.PROVEEDOR AND "
                           "CTAPROCOMP.FECANULACION IS NULL ORDER BY CTAPROCOMP.FECEMISION, "
                           "TABLAS.ALFA02, CTAPROCOMP.NROREAL, CTAPROCOMP.LETRA"),
        QVariantList{desde, hasta}, 3, 3, *ConexionGestionData);
    return LeoEnOrden<Compra>(
        rst, cancelo, cancelado, [](const Recordset &rst) -> std::optional<Compra> {
            Compra c;
            c.letra = rst.Texto(QStringLiteral("LETRA")).left(1);
            const QString fiscal = rst.Texto(QStringLiteral("FISCAL")).trimmed();
            c.numero = NumeroDoce(rst);
            c.clasificacion = rst.Texto(QStringLiteral("CLASIFICACION")).trimmed();
            // The type depends on the code's two table fields, the letter, the fiscal mark and the
            // classification together. An empty mark counts as "N" here.
            const QString tipo = RutinasDorsel::TraduzcoComprobanteAfip(
                rst.Texto(QStringLiteral("ALFA14")).trimmed(),
                rst.Texto(QStringLiteral("ALFA02")).trimmed(), c.letra,
                fiscal.isEmpty() ? QStringLiteral("N") : fiscal.left(1), c.clasificacion);
            // Passed over without a message: vouchers that translate to no type of the authority,
            // and those whose 12-digit number starts with 8888. They appear neither in the file
            // nor in the totals nor in the progress count.
            if (tipo.isEmpty() || c.numero.startsWith(QLatin1String("8888")))
                return std::nullopt;
            c.emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
            // A voucher of 5 March 2024, type "01", number 000100001234 and letter A gets
            // "2024030501000100001234A". The type is padded to 2 characters so that the number
            // always starts at the same place.
            c.clave = c.emision.toString(QStringLiteral("yyyyMMdd")) + tipo.leftJustified(2, u' ') +
                      c.numero + c.letra;
            c.proveedor = rst.Texto(QStringLiteral("PROVEEDOR")).trimmed();
            c.interno = rst.Texto(QStringLiteral("NROINTERNO"));
            c.codigo = rst.Texto(QStringLiteral("CODIGO"));
            // The file's mark has two values only: blank for an empty, "N", "L" or "E" mark, and
            // "C" for whatever else the voucher holds. The authorisation code test further down
            // relies on this reduced mark.
            c.fiscal = fiscal.isEmpty() || fiscal == QLatin1String("N") ||
                               fiscal == QLatin1String("L") || fiscal == QLatin1String("E")
                           ? QString()
                           : QStringLiteral("C");
            c.registro = rst.Fields(QStringLiteral("FECCONTAB")).toDate();
            c.signo = rst.Fields(QStringLiteral("SIGNO")).toInt() < 0 ? -1 : 1;
            c.moneda = rst.Texto(QStringLiteral("MONEDAIMP")).trimmed() == QLatin1String("E")
                           ? QStringLiteral("DOL")
                           : QStringLiteral("PES");
            c.impuesto = rst.Texto(QStringLiteral("IMPCLI")).trimmed();
            c.documento = rst.Texto(QStringLiteral("CODIGOCUIT")).trimmed();
            if (c.documento.isEmpty())
                c.documento = QStringLiteral("80");
            // Supplier numbers starting with 99 are the occasional ones, whose data is typed on
            // the voucher itself. When no name was typed, the one of the supplier's record is
            // used.
            const bool ocasional = c.proveedor.startsWith(QLatin1String("99"));
            c.cuit = rst.Texto(ocasional ? QStringLiteral("CUIT") : QStringLiteral("CUITCLI"));
            const QString razon = rst.Texto(QStringLiteral("RAZSOCIAL"));
            c.nombre = ocasional && !razon.trimmed().isEmpty()
                           ? razon
                           : rst.Texto(QStringLiteral("RAZONSOC"));
            // Keeps the digits, takes the last 14 and fills with zeros on the left, so a voucher
            // without a code ends up with 14 zeros rather than an empty text.
            c.cai = RutinasGenerales::DejoSoloDigitos(rst.Texto(QStringLiteral("CAI")), QString())
                        .right(14)
                        .rightJustified(14, u'0');
            const QDate vencimiento = rst.Fields(QStringLiteral("VTOCAI")).toDate();
            // The due date goes with the code: 8 zeros when the code is all zeros or the date is
            // missing, otherwise yyyyMMdd.
            c.vencimientoCai = c.cai == Ceros(14) || !vencimiento.isValid()
                                   ? Ceros(8)
                                   : vencimiento.toString(QStringLiteral("yyyyMMdd"));
            // No authorisation code is asked of a controller's voucher but invoices and notes of
            // types 01 to 03 since 2005, nor of any voucher before 2004.
            const QString fecha = c.clave.left(8);
            // Dates compare correctly as text because yyyyMMdd has a fixed width. A "C" voucher of
            // type 01 issued on 20040615 loses its code, the same one issued on 20050201 keeps it,
            // and a "C" voucher of another type loses it whatever its date.
            if ((c.fiscal == QLatin1String("C") &&
                 (!QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}
                       .contains(tipo) ||
                  fecha < QLatin1String("20050101"))) ||
                fecha < QLatin1String("20040101")) {
                c.cai = Ceros(14);
                c.vencimientoCai = Ceros(8);
            }
            c.total = Importe(rst, "TOTALML");
            c.gravado = Importe(rst, "GRAVT1ML");
            c.noGravado = Importe(rst, "NOGRAVT1ML");
            c.iva = Importe(rst, "IVAT1ML");
            c.percepcionProvincial = Importe(rst, "PERCIBML");
            c.percepcionIva = Importe(rst, "PERCIVAML");
            // Three perceptions share one field of the layout. Each is rounded on its own and the
            // sum is rounded again.
            c.percepcionNacional = redondeo(Importe(rst, "PERCOTRML") + Importe(rst, "PERCVAML") +
                                            Importe(rst, "PERCADUML"));
            c.impuestosInternos = Importe(rst, "IMPINTML");
            c.aduanera = Importe(rst, "IMPADUANERA");
            c.cotizacion = RutinasGenerales::RedondeoDecimales(
                rst.Fields(QStringLiteral("COTIZACION")).toDouble(), 4);
            c.aduana = rst.Texto(QStringLiteral("ADUANA"));
            c.destinacion = rst.Texto(QStringLiteral("DESTINACION")).trimmed();
            c.despacho = rst.Texto(QStringLiteral("DESPACHO"));
            return c;
        });
}

// The amounts of one voucher at one tax rate. Each of these becomes a record of its own in the
// file.
struct Tasa
{
    double alicuota = 0, gravado = 0, noGravado = 0, iva = 0;
};

// The rate rows are found by supplier, internal number and code, and come in the order of TASA.
// That order matters because Genero puts the voucher's whole amounts on the last one. The result
// is empty when the voucher has no rate rows.
std::vector<Tasa> leoTasas(const Compra &c)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ALICUOTA, GRAVADOML, NOGRAVADOML, IVAML FROM CTAPROTASAS WHERE "
                       "PROVEEDOR=? AND NROINTERNO=? AND CODIGO=? ORDER BY TASA"),
        QVariantList{c.proveedor, c.interno, c.codigo}, 3, 3, *ConexionGestion);
    std::vector<Tasa> tasas;
    for (; !rst.Eof(); rst.MoveNext())
        tasas.push_back({rst.Fields(QStringLiteral("ALICUOTA")).toDouble(),
                         redondeo(rst.Fields(QStringLiteral("GRAVADOML")).toDouble()),
                         redondeo(rst.Fields(QStringLiteral("NOGRAVADOML")).toDouble()),
                         redondeo(rst.Fields(QStringLiteral("IVAML")).toDouble())});
    return tasas;
}

} // namespace

// Built on the first call and kept for the rest of the program, so the reference stays valid for
// its callers.
const Tabla &TablaRegistro()
{
    static const Tabla tabla = tablaRegistro();
    return tabla;
}

const Tabla &TablaCierre()
{
    static const Tabla tabla = tablaCierre();
    return tabla;
}

// Hyphens and blanks drop out, and what is left is cut to its last 7 characters or filled with
// zeros on the left. "24-001 IC04 000123 L" gives "000123L", and an empty text gives "0000000".
// The result always has 7 characters, which lets Genero split it into 6 and a check character.
QString CorrigeNroDespacho(const QString &despacho)
{
    QString limpio;
    for (const QChar c : despacho)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'c'))
            limpio += c;
    return limpio.right(7).rightJustified(7, u'0');
}

// The values go in the order of TablaRegistro's fields, the empty entries standing for the
// constants. The 12-digit number is split: 000100001234 gives the point of sale "0001" and, for
// the 20-position field, twelve zeros followed by "00001234".
std::optional<QByteArray> ArmoRegistro(const Registro &r, QString *motivo)
{
    const std::vector<Valor> valores = {{},
                                        r.emision,
                                        r.tipo,
                                        r.fiscal,
                                        r.numero.left(4),
                                        Ceros(12) + r.numero.right(8),
                                        r.registro,
                                        r.aduana,
                                        r.destinacion,
                                        r.despacho,
                                        r.verificador,
                                        r.documento,
                                        DigitosCuit(r.cuit),
                                        r.nombre,
                                        r.total,
                                        r.noGravado,
                                        r.gravado,
                                        r.alicuota,
                                        r.iva,
                                        r.exento,
                                        r.percepcionIva,
                                        r.percepcionNacional,
                                        r.percepcionProvincial,
                                        {},
                                        r.impuestosInternos,
                                        r.responsable,
                                        r.moneda,
                                        r.cotizacion,
                                        qint64(r.alicuotas),
                                        r.operacion,
                                        r.cai,
                                        r.vencimientoCai,
                                        r.texto};
    return RegistroFijo::ArmoRegistro(TablaRegistro(), valores, Forma::Fijo, FinLinea::CRLF,
                                      motivo);
}

// The first day of the month is only a carrier for the year and month, since the field writes
// yyyyMM. `registros` counts the voucher records and not this closing.
std::optional<QByteArray> ArmoCierre(int anio, int mes, qint64 registros, const QString &cuit,
                                     const Totales &t, QString *motivo)
{
    const std::vector<Valor> valores = {{},
                                        QDate(anio, mes, 1),
                                        {},
                                        registros,
                                        {},
                                        DigitosCuit(cuit),
                                        {},
                                        t.total,
                                        t.noGravado,
                                        t.gravado,
                                        {},
                                        t.iva,
                                        t.exento,
                                        t.percepcionIva,
                                        t.percepcionNacional,
                                        t.percepcionProvincial,
                                        0.0,
                                        t.impuestosInternos,
                                        {}};
    return RegistroFijo::ArmoRegistro(TablaCierre(), valores, Forma::Fijo, FinLinea::CRLF, motivo);
}

bool Genero(QIODevice &archivo, int anio, int mes, const QString &titulo,
            const std::function<bool()> &cancelo, Resultado &resultado, const LineaListado &linea,
            const Avance &avance)
{
    resultado = Resultado();
    const QDate desde(anio, mes, 1);
    // The last day of the month, taken as the day before the next month's first: for February
    // 2024, 1 March less one day gives the 29th.
    const QDate hasta = desde.addMonths(1).addDays(-1);
    const std::vector<Compra> compras = leoCompras(desde, hasta, cancelo, resultado.cancelado);
    if (resultado.cancelado)
        return true;
    QString motivo;
    // A month without vouchers is declared with one record of type "92", dated on the last day,
    // and a closing that counts 1 with empty totals. No listing line and no progress are given on
    // this path.
    if (compras.empty()) {
        Registro r;
        r.emision = hasta;
        r.tipo = QStringLiteral("92");
        r.numero = Ceros(12);
        r.registro = hasta;
        r.verificador = QStringLiteral("0");
        r.documento = QStringLiteral("98");
        r.alicuota = 21;
        r.responsable = QStringLiteral("01");
        r.cai = Ceros(14);
        r.vencimientoCai = hasta.toString(QStringLiteral("yyyyMMdd"));
        r.texto = QStringLiteral("No hubo movimientos en el período");
        resultado.registros = 1;
        return Escribo(archivo, ArmoRegistro(r, &motivo), motivo, titulo) &&
               Escribo(archivo, ArmoCierre(anio, mes, 1, DatosGenerales.CuitNumero, {}, &motivo),
                       motivo, titulo);
    }
    Totales &t = resultado.totales;
    // Rounds after every addition, so that the small errors of binary fractions do not pile up
    // over a long month. With a sign of -1, a voucher of 100 lowers the total by 100.
    const auto sumo = [](double &total, double valor, int signo) {
        total = redondeo(total + valor * signo);
    };
    QHash<QString, QString> impuestos;
    int hechos = 0;
    for (const Compra &c : compras) {
        if (cancelo && cancelo()) {
            resultado.cancelado = true;
            return true;
        }
        const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + c.codigo);
        QString pendiente =
            LineaControl(c.emision, c.clave.mid(8, 2).trimmed(), Mid(funcion, 1, 15), c.numero,
                         c.letra, false, c.proveedor, c.nombre);
        // The voucher's line into the control listing, once; a listing stopped cancels the run.
        const auto listo = [&] {
            // The exchange empties `pendiente` while handing the line over, so a second call finds
            // nothing to print and just returns true.
            if (!linea || pendiente.isEmpty() || linea(std::exchange(pendiente, QString())))
                return true;
            resultado.cancelado = true;
            return false;
        };
        // The voucher's line goes before the message that stops the run on it.
        const auto paro = [&](const QString &texto) {
            // When the listing is stopped while printing this line, the run counts as cancelled:
            // it returns true and the message is not shown.
            if (!listo())
                return true;
            Paro(texto, titulo);
            return false;
        };
        const QString clase = Mid(funcion, 16, 2);
        // The tax category's row is read from the tables once for each code in the run, as many
        // suppliers share the same one.
        auto leido = impuestos.find(c.impuesto);
        if (leido == impuestos.end())
            leido = impuestos.insert(
                c.impuesto, RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021P") + c.impuesto));
        if (leido->isEmpty()) {
            return paro(QStringLiteral("Código de impuestos ") + c.impuesto +
                        QStringLiteral(" del proveedor ") + c.proveedor +
                        QStringLiteral(" Inexistente."));
        }
        Registro r;
        r.responsable = Mid(*leido, 16, 2).trimmed();
        if (r.responsable.isEmpty()) {
            return paro(QStringLiteral("Tipo de Responsable ante la AFIP erróneo para el código de "
                                       "impuestos ") +
                        c.impuesto + QLatin1Char('.'));
        }
        // Imports (letters E and Z) carry the customs value in their taxed amount; the other
        // letters report their non-taxed amount as exempt.
        const bool importacion = c.letra == QLatin1String("E") || c.letra == QLatin1String("Z");
        // The untaxed amount comes out as zero for both kinds. On a local voucher, 1000 taxed and
        // 50 non-taxed give 1000 taxed, 0 untaxed and 50 exempt.
        const auto separo = [&](double gravado, double noGravado, double &g, double &n, double &e) {
            g = importacion ? redondeo(gravado + c.aduanera) : gravado;
            n = 0;
            e = importacion ? 0 : noGravado;
        };
        // The operation code is set here only for a voucher without VAT. The tests run from
        // weakest to strongest and the last one that holds wins: a "C" category gives "E", but
        // with letter E the result is still "X".
        if (c.iva == 0) {
            r.operacion = QStringLiteral("N");
            if (Mid(*leido, 19, 1) == QLatin1String("C"))
                r.operacion = QStringLiteral("E");
            if (c.letra == QLatin1String("Z"))
                r.operacion = QStringLiteral("Z");
            if (c.letra == QLatin1String("E"))
                r.operacion = QStringLiteral("X");
        }
        r.moneda = c.moneda;
        r.cotizacion = 1;
        // Local currency is written with a rate of 1. For the others the voucher's own rate is
        // used, then the one found for the emission date, and a rate still at zero stops the run.
        if (c.moneda != QLatin1String("PES")) {
            r.cotizacion = c.cotizacion;
            if (r.cotizacion == 0) {
                double segunda = 0;
                QString funcion;
                RutinasSarvel::BuscoCotizacionFecha(c.clave.left(8), r.cotizacion, segunda,
                                                    funcion);
            }
            if (r.cotizacion == 0) {
                return paro(QStringLiteral("La cotización no puede ser Cero."));
            }
        }
        // Customs data is required and written only for operations "X" and "Z" of classes FP, CP
        // and DP; other vouchers leave those fields as a new Registro has them.
        if ((r.operacion == QLatin1String("X") || r.operacion == QLatin1String("Z")) &&
            (clase == QLatin1String("FP") || clase == QLatin1String("CP") ||
             clase == QLatin1String("DP"))) {
            if (c.aduana.size() != 2) {
                return paro(
                    QStringLiteral("Aduana del despacho erroneo para el proveedor ") + c.proveedor +
                    QStringLiteral(" comprobante ") +
                    RutinasDorsel::FormateoNumeroComprobante(c.numero, DatosGenerales.PAIS) +
                    QLatin1Char('.'));
            }
            if (c.destinacion.isEmpty()) {
                return paro(QStringLiteral("Código de destinación erroneo."));
            }
            // The two characters checked above fill a three-position field, so "33" is written as
            // "033".
            r.aduana = c.aduana.rightJustified(3, u'0');
            const QString despacho = CorrigeNroDespacho(c.despacho);
            r.despacho = despacho.left(6);
            r.verificador = despacho.right(1);
            r.destinacion = c.destinacion;
        }
        r.emision = c.emision;
        r.tipo = c.clave.mid(8, 2).trimmed();
        r.fiscal = c.fiscal;
        r.numero = c.numero;
        r.registro = c.registro;
        r.documento = c.documento;
        r.cuit = c.cuit;
        r.nombre = c.nombre;
        r.cai = c.cai;
        r.vencimientoCai = c.vencimientoCai;
        std::vector<Tasa> tasas = leoTasas(c);
        // A voucher without rate rows still gets one record, with rate 0 and its own amounts, so
        // the loop below always runs at least once.
        if (tasas.empty())
            tasas.push_back({0, c.gravado, c.noGravado, c.iva});
        // Repeated in each record of the voucher, in a field one position wide.
        r.alicuotas = int(tasas.size());
        for (std::size_t i = 0; i < tasas.size(); ++i) {
            const bool ultima = i + 1 == tasas.size();
            r.alicuota = tasas[i].alicuota;
            separo(tasas[i].gravado, tasas[i].noGravado, r.gravado, r.noGravado, r.exento);
            r.iva = tasas[i].iva;
            // The total, the perceptions and the internal taxes belong to the voucher and not to a
            // rate, so they go on the last record alone. A voucher with rates 21 and 10.5 writes
            // two records, the first with total 0 and the second with the full total; adding up
            // the column counts it once.
            r.total = ultima ? c.total : 0;
            r.percepcionIva = ultima ? c.percepcionIva : 0;
            r.percepcionNacional = ultima ? c.percepcionNacional : 0;
            r.percepcionProvincial = ultima ? c.percepcionProvincial : 0;
            r.impuestosInternos = ultima ? c.impuestosInternos : 0;
            if (!Escribo(
                    archivo, ArmoRegistro(r, &motivo),
                    QStringLiteral("El comprobante ") + c.letra + QLatin1Char(' ') +
                        RutinasDorsel::FormateoNumeroComprobante(c.numero, DatosGenerales.PAIS) +
                        QStringLiteral(": ") + motivo,
                    titulo))
                return false;
            ++resultado.registros;
            sumo(t.gravado, r.gravado, c.signo);
            sumo(t.noGravado, r.noGravado, c.signo);
            sumo(t.iva, r.iva, c.signo);
            sumo(t.exento, r.exento, c.signo);
        }
        // Added once per voucher, outside the loop over the rates, to match the single record that
        // carries these amounts.
        sumo(t.total, c.total, c.signo);
        sumo(t.percepcionProvincial, c.percepcionProvincial, c.signo);
        sumo(t.percepcionIva, c.percepcionIva, c.signo);
        sumo(t.percepcionNacional, c.percepcionNacional, c.signo);
        sumo(t.impuestosInternos, c.impuestosInternos, c.signo);
        // The listing line is printed after the voucher's records are written. A stop here ends
        // the run as cancelled, with no closing record.
        if (!listo())
            return true;
        if (avance)
            avance(++hechos, int(compras.size()));
    }
    // The count is of records, not vouchers: three vouchers, one of them with two rates, give 4.
    return Escribo(
        archivo, ArmoCierre(anio, mes, resultado.registros, DatosGenerales.CuitNumero, t, &motivo),
        motivo, titulo);
}

} // namespace LibroComprasRG1361
