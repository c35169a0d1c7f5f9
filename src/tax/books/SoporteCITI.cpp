/*
 * Writes the CITI sales and purchases files as fixed-width CRLF records taken from the customer
 * and supplier ledgers. GeneroVentas first loads the period's vouchers into memory, then reads the
 * rate rows of each and writes one record per row; GeneroCompras runs escriboLado for the
 * customers, then for the suppliers, and writes one record per accepted voucher. ArmoVenta and
 * ArmoCompra pair a list of values with a field table by position, so list and table must change
 * together. Both runs return early on an error or a cancellation and reach Confirmo only after the
 * last record.
 */
#include "SoporteCITI.h"

#include "ApoyoLibros.h"
#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FueraDelLibroIva.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include <QFileInfo>
#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <vector>

namespace SoporteCITI {

namespace {

using namespace RegistroFijo;
using namespace ApoyoLibros;

const QString kTituloVentas = QStringLiteral("C.I.T.I. Ventas - R.G.1672/2004 Versión 1.0");
const QString kTituloCompras = QStringLiteral("C.I.T.I. - R.G. 781/2000");

// Appends twelve fields to the opening ones, each given by its first column and its width or fixed
// text. They must follow one another without gaps up to kLargoVentas: 149 plus 15 gives 164, and
// the last one starts at 376 with 23 characters, so it ends at 398. Ceros with one argument is a
// string of zeros, while Ceros(269, 1) is a field that takes a value, the count of rate records.
Tabla tablaVentas()
{
    std::vector<Campo> c = AperturaVenta();
    for (Campo f : {Centavos(149, 15), Constante(164, Ceros(15)), Centavos(179, 15),
                    Constante(194, Ceros(60)), Constante(254, QStringLiteral("00")),
                    Constante(256, QString(3, u' ')), Constante(259, Ceros(10)), Ceros(269, 1),
                    Constante(270, QStringLiteral(" ")), Constante(271, Ceros(30)),
                    Constante(301, QString(75, u' ')), Constante(376, Ceros(23))})
        c.push_back(f);
    return {kLargoVentas, std::move(c)};
}

// Builds the layout of one version. `p` is the next free column, counted from 1; it has to be
// tracked because the number and the dates take different room in each version.
Tabla tablaCompras(Version v)
{
    const int largo = LargoCompras(v);
    std::vector<Campo> campos = {Texto(1, 2)};
    int p = 3;
    if (v == Version::V30) {
        campos.push_back(Texto(3, 4));
        campos.push_back(Texto(7, 20));
        p = 27;
    } else {
        campos.push_back(Texto(3, 12));
        p = 15;
    }
    campos.push_back(Fecha(p, 8, QStringLiteral("ddMMyyyy")));
    p += 8;
    if (v == Version::V20) {
        campos.push_back(Fecha(p, 8, QStringLiteral("ddMMyyyy")));
        p += 8;
    }
    // From here on the three layouts agree, so columns are relative to `p`, now 31 in V20, 23 in
    // V21 and 35 in V30. The tail takes 96 characters, which must close the record at the length
    // LargoCompras gives: 30 + 96 = 126, 22 + 96 = 118 and 34 + 96 = 130.
    campos.push_back(Ceros(p, 11));
    campos.push_back(Texto(p + 11, 25));
    campos.push_back(Centavos(p + 36, 12));
    campos.push_back(Constante(p + 48, Ceros(11)));
    campos.push_back(Constante(p + 59, QString(25, u' ')));
    campos.push_back(Constante(p + 84, Ceros(12)));
    return {largo, std::move(campos)};
}

// A sales voucher of the period, with the key that orders the file: issue date, the authority's
// type, the 12-digit number and the letter.
struct Venta
{
    // Fixed widths make plain text order the right order: characters 0 to 7 hold the date, 8 and 9
    // the type padded with a space, 10 to 21 the number and 22 the letter. GeneroVentas takes the
    // type back out of positions 8 and 9, so the layout cannot change alone.
    QString clave;
    QString cliente, interno, codigo, letra, numero, hasta, funcion;
    QString impuesto, documento, cuit, nombre;
    QDate emision;
    double total = 0, gravado = 0, exento = 0, iva = 0;
};

// Loads the whole period before any record is written, so this recordset is gone by the time
// leoTasas opens its own. The SQL sorts by ALFA02, but the key holds the translated type, which
// also depends on the letter and the FISCAL flag; the two orders can differ, hence the key.
// `cancelado` reports a stop by the user, and the list is then not to be used.
std::vector<Venta> leoVentas(const QDate &desde, const QDate &hasta,
                             const std::function<bool()> &cancelo, bool &cancelado)
{
    // Where NMOD is "ZELM", vouchers with the codes LF and LP stay out of the file.
    const QString sinLibros =
        DatosGenerales.NMOD.trimmed() == QLatin1String("ZELM")
            ? QStringLiteral(" AND CTACLICOMP.CODIGO<>'LF' AND CTACLICOMP.CODIGO<>'LP'")
            : QString();
    Recordset rst;
    AbroVentasDelPeriodo(
        rst, QStringLiteral("TABLAS.FUNCION"), desde, hasta,
        QStringLiteral(" AND CTACLICOMP.FECANULACION IS NULL") + sinLibros, {},
        QStringLiteral(
            "CTACLICOMP.FECEMISION, TABLAS.ALFA02, CTACLICOMP.NROREAL, CTACLICOMP.LETRA"));
    return LeoEnOrden<Venta>(
        rst, cancelo, cancelado, [](const Recordset &rst) -> std::optional<Venta> {
            Venta v;
            v.letra = rst.Texto(QStringLiteral("LETRA")).left(1);
            QString fiscal = rst.Texto(QStringLiteral("FISCAL")).left(1);
            // A blank flag counts as "N", so the translation below never receives an empty one.
            if (fiscal.trimmed().isEmpty())
                fiscal = QStringLiteral("N");
            v.numero = NumeroDoce(rst);
            v.total = Importe(rst, "TOTALML");
            const QString tipo = RutinasDorsel::TraduzcoComprobanteAfip(
                rst.Texto(QStringLiteral("ALFA14")).trimmed(),
                rst.Texto(QStringLiteral("ALFA02")).trimmed(), v.letra, fiscal);
            // Three kinds of row are turned away before the rest of their fields is read: those
            // with no type for the authority, numbers beginning with 8888, and totals of zero or
            // less. They are not listed to the user, unlike the vouchers without rates.
            if (tipo.isEmpty() || v.numero.startsWith(QLatin1String("8888")) || v.total <= 0)
                return std::nullopt;
            v.emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
            v.clave = v.emision.toString(QStringLiteral("yyyyMMdd")) + tipo.leftJustified(2, u' ') +
                      v.numero + v.letra;
            v.cliente = rst.Texto(QStringLiteral("CLIENTE"));
            v.interno = rst.Texto(QStringLiteral("NROINTERNO"));
            v.codigo = rst.Texto(QStringLiteral("CODIGO"));
            v.funcion = rst.Texto(QStringLiteral("FUNCION"));
            // Brings the end of the range to eight digits: "123" becomes "00000123". An empty or
            // zero value becomes eight zeros, which means no range, and the voucher's own number
            // then serves as its end.
            v.hasta =
                rst.Texto(QStringLiteral("HASTAFAC")).trimmed().rightJustified(8, u'0').right(8);
            if (v.hasta == Ceros(8))
                v.hasta = v.numero.right(8);
            v.gravado = Importe(rst, "GRAVT1ML");
            v.exento = Importe(rst, "NOGRAVT1ML");
            v.iva = Importe(rst, "IVAT1ML");
            Comprador c = CompradorDe(
                rst,
                rst.Texto(QStringLiteral("NROREALCLI")).trimmed().startsWith(QLatin1String("99")));
            v.impuesto = std::move(c.impuesto);
            v.documento = std::move(c.documento);
            v.cuit = std::move(c.cuit);
            v.nombre = std::move(c.nombre);
            return v;
        });
}

struct Tasa
{
    double alicuota = 0, gravado = 0, iva = 0;
};

// Returns the voucher's rate rows in TASA order; that order matters because the voucher's totals
// go on the last one. Rows with neither a taxed nor an untaxed amount are filtered out by the
// query, so the result can be empty, and GeneroVentas then leaves the voucher out.
std::vector<Tasa> leoTasas(const Venta &v)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ALICUOTA, GRAVADOML, IVAML FROM CTACLITASAS WHERE CLIENTE=? AND "
                       "NROINTERNO=? AND CODIGO=? AND (GRAVADOML<>0 OR NOGRAVADOML<>0) ORDER BY "
                       "TASA"),
        QVariantList{v.cliente, v.interno, v.codigo}, 3, 3, *ConexionGestion);
    std::vector<Tasa> tasas;
    for (; !rst.Eof(); rst.MoveNext()) {
        Tasa t;
        t.gravado = rst.Fields(QStringLiteral("GRAVADOML")).toDouble();
        t.iva = rst.Fields(QStringLiteral("IVAML")).toDouble();
        // A row kept only for its untaxed amount has no net to apply a rate to, so its rate is
        // written as zero whatever ALICUOTA holds.
        t.alicuota = t.gravado == 0 ? 0 : rst.Fields(QStringLiteral("ALICUOTA")).toDouble();
        tasas.push_back(t);
    }
    return tasas;
}

} // namespace

// Built on the first call and kept until the program ends, so the reference can be held.
const Tabla &TablaVentas()
{
    static const Tabla tabla = tablaVentas();
    return tabla;
}

// The values follow the table's 26 fields one by one; an empty pair of braces stands where the
// field supplies its own text. The twelve-digit number is split: "000300000125" gives "0003" and
// "00000000000000000125", and the end of the range is padded to 20 digits in the same way. The
// result is empty when the record cannot be built.
std::optional<QByteArray> ArmoVenta(const RegistroVenta &r, QString *motivo)
{
    const std::vector<Valor> valores = {{},
                                        r.emision,
                                        r.tipo,
                                        {},
                                        r.numero.left(4),
                                        r.numero.right(8).rightJustified(20, u'0'),
                                        r.hasta.rightJustified(20, u'0'),
                                        r.documento,
                                        DigitosCuit(r.cuit),
                                        r.nombre,
                                        r.total,
                                        r.otros,
                                        r.gravado,
                                        r.alicuota,
                                        r.iva,
                                        {},
                                        r.exento,
                                        {},
                                        {},
                                        {},
                                        {},
                                        qint64(r.alicuotas),
                                        {},
                                        {},
                                        {},
                                        {}};
    return ArmoRegistro(TablaVentas(), valores, Forma::Fijo, FinLinea::CRLF, motivo);
}

bool GeneroVentas(const QString &ruta, const QDate &desde, const QDate &hasta,
                  const std::function<bool()> &cancelo, Resultado &resultado,
                  const Proceso &proceso)
{
    // Clears what an earlier run left, so that counts, the list of omitted vouchers and the
    // cancelled flag belong to this run alone.
    resultado = Resultado();
    ArchivosDeSalida archivos(kTituloVentas);
    QIODevice *archivo = archivos.Abro(ruta);
    if (!archivo)
        return false;
    // Calling an empty std::function throws, and `proceso` is empty by default, so every notice
    // goes through this test.
    const auto informo = [&proceso](const QString &texto) {
        if (proceso)
            proceso(texto);
    };
    informo(QStringLiteral("Generando Vector Interno"));
    const std::vector<Venta> ventas = leoVentas(desde, hasta, cancelo, resultado.cancelado);
    // A cancelled run returns true, as a finished one does: the caller must look at `cancelado` to
    // tell them apart. False is kept for errors.
    if (resultado.cancelado)
        return true;
    // A period's vouchers name a handful of tax codes: each row is read once per run.
    informo(QStringLiteral("Generando Soporte"));
    QHash<QString, QString> impuestos;
    for (const Venta &v : ventas) {
        if (cancelo && cancelo()) {
            resultado.cancelado = true;
            return true;
        }
        const QString mostrado = v.letra + QLatin1Char(' ') +
                                 RutinasDorsel::FormateoNumeroCorto(v.numero, DatosGenerales.PAIS);
        informo(QStringLiteral("Procesando ") + mostrado);
        const std::vector<Tasa> tasas = leoTasas(v);
        // Not an error: the run goes on, and the voucher is named in the message at the end. This
        // test comes before the tax code is checked, so a voucher without rates cannot stop the
        // run over its customer's data.
        if (tasas.empty()) {
            resultado.sinAlicuotas.append(mostrado);
            continue;
        }
        // The count of rate records is one character of the record.
        if (tasas.size() > 9) {
            Paro(QStringLiteral("El comprobante ") + mostrado +
                     QStringLiteral(" tiene más de 9 alícuotas."),
                 kTituloVentas);
            return false;
        }
        auto leido = impuestos.find(v.impuesto);
        if (leido == impuestos.end())
            leido = impuestos.insert(
                v.impuesto, RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + v.impuesto));
        if (leido->isEmpty()) {
            Paro(QStringLiteral("Código de impuestos ") + v.impuesto +
                     QStringLiteral(" del cliente ") + v.cliente.trimmed() +
                     QStringLiteral(" Inexistente."),
                 kTituloVentas);
            return false;
        }
        // These two characters are only checked for being filled in; the record does not carry
        // them. The check also applies to invoice groups, since it runs before their buyer is
        // replaced below.
        if (Mid(*leido, 16, 2).trimmed().isEmpty()) {
            Paro(QStringLiteral("Tipo de Responsable ante la AFIP erróneo para el código de "
                                "impuestos ") +
                     v.impuesto + QLatin1Char('.'),
                 kTituloVentas);
            return false;
        }
        RegistroVenta r;
        r.emision = v.emision;
        // The translated type is not kept in a field of its own, so it is cut from the key: "1 "
        // gives "1".
        r.tipo = v.clave.mid(8, 2).trimmed();
        r.numero = v.numero;
        r.hasta = v.hasta;
        r.documento = v.documento;
        r.cuit = v.cuit;
        r.nombre = v.nombre;
        // An invoice group is a day's sales to final consumers.
        if (Mid(v.funcion, 40, 1) == QLatin1String("S")) {
            r.documento = QStringLiteral("99");
            r.cuit.clear();
            r.nombre = QStringLiteral("VENTA GLOBAL DIARIA");
        }
        // Every record of the voucher repeats the same count, while the loop below overwrites the
        // amounts.
        r.alicuotas = int(tasas.size());
        for (std::size_t i = 0; i < tasas.size(); ++i) {
            // Amounts of the whole voucher go on the last record so that adding up the file counts
            // them once. A voucher of 236.00 with nets of 100 and 100, VAT of 21 and 10.50 and
            // nothing exempt gives a first record with total 0 and others 0, and a second with
            // total 236.00 and others 236 - 200 - 0 - 31.50 = 4.50. With a single rate the first
            // record is also the last.
            const bool ultima = i + 1 == tasas.size();
            r.total = ultima ? v.total : 0;
            r.otros =
                ultima ? RutinasGenerales::RedondeoImportes(v.total - v.gravado - v.exento - v.iva)
                       : 0;
            r.exento = ultima ? v.exento : 0;
            r.gravado = tasas[i].gravado;
            r.alicuota = tasas[i].alicuota;
            r.iva = tasas[i].iva;
            QString motivo;
            if (!Escribo(*archivo, ArmoVenta(r, &motivo),
                         QStringLiteral("El comprobante ") + mostrado + QStringLiteral(": ") +
                             motivo,
                         kTituloVentas))
                return false;
            // Counts records, not vouchers: one with three rates adds three.
            ++resultado.registros;
        }
    }
    // The summary and the closing message come after this step, so neither appears for a file that
    // did not get its name.
    if (!archivos.Confirmo())
        return false;
    FueraDelLibroIva::Seleccion fuera;
    fuera.desde = desde;
    fuera.hasta = hasta;
    resultado.resumen.Agrego(ruta, QStringLiteral("C.I.T.I. Ventas (C.I.T.I. Ventas V1.0 R2)"),
                             resultado.registros, FueraDelLibroIva::Cuento(fuera));
    if (!resultado.sinAlicuotas.isEmpty())
        Dialogos::MsgBox(QStringLiteral("Comprobantes sin alícuotas no informados: ") +
                             resultado.sinAlicuotas.join(QStringLiteral(", ")),
                         Dialogos::Icono::Informacion, kTituloVentas);
    return true;
}

// ---- purchases ----

const Tabla &TablaCompras(Version v)
{
    // The order must match the enumerators of Version, since the version's number is used as the
    // index.
    static const Tabla tablas[] = {tablaCompras(Version::V20), tablaCompras(Version::V21),
                                   tablaCompras(Version::V30)};
    return tablas[int(v)];
}

// The branches on the version mirror those of tablaCompras: a field added in one needs its value
// in the other, at the same place.
std::optional<QByteArray> ArmoCompra(const RegistroCompra &r, Version v, bool fechaEmision,
                                     QString *motivo)
{
    std::vector<Valor> valores = {r.tipo};
    if (v == Version::V30) {
        valores.emplace_back(r.numero.left(4));
        // Twelve zeros before the eight digits fill the 20-character field, so "000100001234" is
        // written as "0001" and "00000000000000001234".
        valores.emplace_back(Ceros(12) + r.numero.right(8));
    } else {
        valores.emplace_back(r.numero);
    }
    if (v == Version::V20) {
        valores.emplace_back(r.emision);
        valores.emplace_back(r.libro);
    } else {
        valores.emplace_back(fechaEmision ? r.emision : r.libro);
    }
    valores.emplace_back(DigitosCuit(r.cuit));
    valores.emplace_back(r.nombre);
    valores.emplace_back(r.iva);
    // Adds an empty value for each of the three constant fields that close the layout, so that
    // values and fields are equal in number.
    valores.resize(TablaCompras(v).campos.size());
    return ArmoRegistro(TablaCompras(v), valores, Forma::Fijo, FinLinea::CRLF, motivo);
}

// The letter matters only for some kinds: "DP" gives "39" with M and "02" otherwise, "NC" gives
// "08" with B and "03" otherwise, and the three invoice kinds at the end give "39" with M and "01"
// otherwise. "RF" and "CP" ignore it. escriboLado skips a voucher whose answer is empty.
QString TipoCompra(const QString &clase, const QString &letra)
{
    const bool m = letra == QLatin1String("M");
    if (clase == QLatin1String("DP"))
        return m ? QStringLiteral("39") : QStringLiteral("02");
    if (clase == QLatin1String("NC"))
        return letra == QLatin1String("B") ? QStringLiteral("08") : QStringLiteral("03");
    if (clase == QLatin1String("RF"))
        return QStringLiteral("04");
    if (clase == QLatin1String("CP"))
        return QStringLiteral("42");
    if (clase == QLatin1String("FP") || clase == QLatin1String("FF") ||
        clase == QLatin1String("FN"))
        return m ? QStringLiteral("39") : QStringLiteral("01");
    return {};
}

namespace {

// Writes the records of one side: "V" the customers' vouchers, "C" the suppliers'. False when the
// run stops; `cancelado` tells whether the user stopped it.
bool escriboLado(QIODevice &archivo, bool compras, const QDate &desde, const QDate &hasta,
                 const OpcionesCompras &o, const std::function<bool()> &cancelo,
                 Resultado &resultado)
{
    // Both statements take the two dates in the same order and give the account's columns the same
    // names (NUMERO, RAZONSOC, CUITCLI), so one loop serves both sides. The join drops a voucher
    // whose account does not exist.
    const QString sentencia =
        compras ? QStringLiteral(
                      "SELECT CTAPROCOMP.FECEMISION, CTAPROCOMP.FECCONTAB, CTAPROCOMP.LETRA, "
                      "CTAPROCOMP.RAZSOCIAL, CTAPROCOMP.CUIT, CTAPROCOMP.TOTALML, "
                      "CTAPROCOMP.IVAT1ML, CTAPROCOMP.NROREAL, CTAPROCOMP.CODIGO, PROVEEDO.NUMERO, "
                      "PROVEEDO.RAZONSOC, PROVEEDO.CUIT AS CUITCLI FROM CTAPROCOMP, PROVEEDO "
                      "WHERE CTAPROCOMP.FECCONTAB>=? AND CTAPROCOMP.FECCONTAB<=? AND "
                      "(CTAPROCOMP.LETRA='A' OR CTAPROCOMP.LETRA='M') AND "
                      "CTAPROCOMP.FECANULACION IS NULL AND "
                      "PROVEEDO.NUMERO=CTAPROCOMP.PROVEEDOR ORDER BY CTAPROCOMP.FECCONTAB, "
                      "CTAPROCOMP.LETRA, CTAPROCOMP.NROREAL")
                : QStringLiteral(
                      "SELECT CTACLICOMP.FECEMISION, CTACLICOMP.LETRA, CTACLICOMP.RAZSOCIAL, "
                      "CTACLICOMP.CUIT, CTACLICOMP.TOTALML, CTACLICOMP.IVAT1ML, "
                      "CTACLICOMP.NROREAL, CTACLICOMP.CODIGO, CLIENTES.NUMERO, CLIENTES.RAZONSOC, "
                      "CLIENTES.CUIT AS CUITCLI FROM CTACLICOMP, CLIENTES WHERE "
                      "CTACLICOMP.FECEMISION>=? AND CTACLICOMP.FECEMISION<=? AND "
                      "(CTACLICOMP.LETRA='A' OR CTACLICOMP.LETRA='B') AND "
                      "CTACLICOMP.FECANULACION IS NULL AND "
                      "CLIENTES.NUMERO=CTACLICOMP.NROREALCLI ORDER BY CTACLICOMP.FECEMISION, "
                      "CTACLICOMP.LETRA, CTACLICOMP.NROREAL");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, QVariantList{desde, hasta}, 3, 3,
                                    *ConexionGestion);
    QHash<QString, QString> codigos;
    for (; !rst.Eof(); rst.MoveNext()) {
        if (cancelo && cancelo()) {
            resultado.cancelado = true;
            return false;
        }
        RegistroCompra r;
        r.emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        // The customers' statement does not select FECCONTAB, so that column may be read only on
        // the suppliers' side.
        r.libro = compras ? rst.Fields(QStringLiteral("FECCONTAB")).toDate() : r.emision;
        const QString codigo = rst.Texto(QStringLiteral("CODIGO")).left(2);
        r.numero = NumeroDoce(rst);
        const QString letra = rst.Texto(QStringLiteral("LETRA")).left(1);
        const double total = Importe(rst, "TOTALML");
        r.iva = Importe(rst, "IVAT1ML");
        // Accounts whose number begins with 99 take the name and CUIT stored on the voucher
        // itself; the others take those of the account's own row.
        const bool ocasional =
            rst.Texto(QStringLiteral("NUMERO")).trimmed().startsWith(QLatin1String("99"));
        r.nombre = rst.Texto(ocasional ? QStringLiteral("RAZSOCIAL") : QStringLiteral("RAZONSOC"));
        r.cuit = rst.Texto(ocasional ? QStringLiteral("CUIT") : QStringLiteral("CUITCLI")).left(15);
        // Unlike the sales file, a negative total passes here; only zero is dropped. The selection
        // of omitted vouchers in GeneroCompras repeats the conditions on total and VAT, so a
        // change here is needed there too.
        if (r.numero.startsWith(QLatin1String("8888")) || total == 0 || (r.iva == 0 && !o.ivaCero))
            continue;
        // Each code's row is read once per side. An empty row is remembered as well, and its
        // vouchers are skipped below because the "S" is not found.
        auto leido = codigos.find(codigo);
        if (leido == codigos.end())
            leido = codigos.insert(
                codigo, RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo));
        const QString clase = Mid(*leido, 16, 2);
        if (Mid(*leido, 26, 1) != QLatin1String("S"))
            continue;
        // These two kinds have a type in TipoCompra, so without this test they would be written
        // even when the option is off.
        if ((clase == QLatin1String("CP") || clase == QLatin1String("FN")) && !o.notasProveedores)
            continue;
        r.tipo = TipoCompra(clase, letra);
        if (r.tipo.isEmpty())
            continue;
        // A credit note the company issued: the company is its own counterpart.
        if (r.tipo == QLatin1String("03") || r.tipo == QLatin1String("08")) {
            r.nombre = DatosGenerales.NombreEmpresa.left(25);
            r.cuit = DatosGenerales.CuitNumero;
        }
        QString motivo;
        if (!Escribo(archivo, ArmoCompra(r, o.version, o.fechaEmision, &motivo),
                     QStringLiteral("El comprobante ") + letra + QLatin1Char(' ') +
                         RutinasDorsel::FormateoNumeroCorto(r.numero, DatosGenerales.PAIS) +
                         QStringLiteral(": ") + motivo,
                     kTituloCompras))
            return false;
        ++resultado.registros;
    }
    return true;
}

} // namespace

bool GeneroCompras(const QString &ruta, const QDate &desde, const QDate &hasta,
                   const OpcionesCompras &opciones, const std::function<bool()> &cancelo,
                   Resultado &resultado, const Proceso &proceso)
{
    // `cancelado` has to start as false: escriboLado only ever sets it to true, and the return
    // after it relies on the flag.
    resultado = Resultado();
    // A file of a few bytes is no earlier run worth keeping.
    ArchivosDeSalida::Modo modo = ArchivosDeSalida::Modo::Nuevo;
    const QFileInfo existente(ruta);
    // The size is tested first, so the question appears only for a file of 10 bytes or more. A
    // missing or smaller file is replaced without asking, and so is a larger one when the answer
    // is Yes.
    if (existente.exists() && existente.size() > 9 &&
        Dialogos::MsgBox(QStringLiteral("El Archivo ") + ruta +
                             QStringLiteral(" ya Existe.\n\nDesea Borrarlo ?."),
                         Dialogos::Icono::Pregunta, QStringLiteral("Abrir Archivo"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::No)
        modo = ArchivosDeSalida::Modo::Agregado;
    ArchivosDeSalida archivos(kTituloCompras);
    QIODevice *archivo = archivos.Abro(ruta, modo);
    if (!archivo)
        return false;
    // The customers' credit notes first, then the suppliers' vouchers.
    for (const bool compras : {false, true}) {
        if (!(compras ? opciones.proveedores : opciones.clientes))
            continue;
        if (proceso)
            proceso(compras ? QStringLiteral("Proveedores") : QStringLiteral("Clientes"));
        // escriboLado returns false both for an error and for a cancellation; the flag separates
        // them, giving true when the user stopped the run and false after an error. Either way
        // Confirmo is not reached.
        if (!escriboLado(*archivo, compras, desde, hasta, opciones, cancelo, resultado))
            return resultado.cancelado;
    }
    if (!archivos.Confirmo())
        return false;
    // What each side would have written had its codes been in the VAT book.
    qint32 omitidos = 0;
    for (const bool compras : {false, true}) {
        if (!(compras ? opciones.proveedores : opciones.clientes))
            continue;
        FueraDelLibroIva::Seleccion fuera;
        fuera.desde = desde;
        fuera.hasta = hasta;
        // The same amounts that escriboLado accepts: a total other than zero and, unless vouchers
        // without VAT were asked for, VAT other than zero.
        fuera.importes = opciones.ivaCero ? QStringLiteral("TOTALML<>0")
                                          : QStringLiteral("TOTALML<>0 AND IVAT1ML<>0");
        if (compras) {
            fuera.lado = FueraDelLibroIva::Lado::Proveedores;
            // The suppliers' side is selected by accounting date, as in the statement of
            // escriboLado; the letters below repeat that statement's too.
            fuera.columnaFecha = QStringLiteral("FECCONTAB");
            fuera.letras = {QStringLiteral("A"), QStringLiteral("M")};
            // With the two optional kinds below, this list holds every kind TipoCompra gives a
            // type to. A kind added there must be added here, or the count of omitted vouchers
            // would miss it.
            fuera.clases = {QStringLiteral("NC"), QStringLiteral("FP"), QStringLiteral("DP"),
                            QStringLiteral("RF"), QStringLiteral("FF")};
            if (opciones.notasProveedores)
                fuera.clases << QStringLiteral("CP") << QStringLiteral("FN");
        } else {
            fuera.letras = {QStringLiteral("A"), QStringLiteral("B")};
            fuera.clases = {QStringLiteral("NC")};
        }
        omitidos += FueraDelLibroIva::Cuento(fuera);
    }
    resultado.resumen.Agrego(ruta, QStringLiteral("C.I.T.I. Compras (C.I.T.I. Compras V3.0)"),
                             resultado.registros, omitidos);
    return true;
}

} // namespace SoporteCITI
