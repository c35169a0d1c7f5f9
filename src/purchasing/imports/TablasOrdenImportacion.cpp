/*
 * Loads a stored version of an import order into in-memory tables and works out the figures
 * derived from them. The three loaders bind the same three-part key, walk a recordset ordered by
 * item, and round most numbers on the way in to the decimals of their Clase. Items get their cost
 * figures row by row and then their totals; expenses are laid over a full list of concepts before
 * their totals and shares are computed. Redondeo and Texto take decimals and masks from one table,
 * which depends on the global general data, so that data has to be filled before anything here
 * runs.
 */
#include "TablasOrdenImportacion.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"

namespace RutinasImportacion {

namespace {

// Pairs the decimals that Redondeo uses with the mask that Texto uses. Neither is derived from the
// other, so a kind whose decimals change needs its mask changed too.
struct Formato
{
    qint16 decimales;
    QString patron;
};

Formato formatoDe(Clase clase)
{
    // The word struct is required: the global object has the same name as its type and hides it in
    // plain use.
    const struct DatosGenerales &d = DatosGenerales;
    switch (clase) {
    case Clase::Bultos:
        return {d.DecimalBultos, d.FormatoBultos};
    case Clase::Cantidades:
        return {d.DecimalCantidades, d.FormatoCantidades};
    case Clase::CantidadesImp:
        return {d.DecimalCantidadesImp, d.FormatoCantidadesImp};
    case Clase::ImportesImp:
        return {d.DecimalImporteImp, d.FormatoImportesImp};
    case Clase::PreciosImp:
        return {d.DecimalPreciosImp, d.FormatoPreciosImp};
    case Clase::Importes:
        return {d.DecimalImporte, d.FormatoImportes};
    case Clase::ImportesME:
        return {2, QStringLiteral("##########,##0.00")};
    case Clase::Porcentajes:
        return {3, QStringLiteral("##0.000")};
    case Clase::Tasas:
        return {2, QStringLiteral("##0.00")};
    }
    // Reached only by a value outside the enumerators, since each Clase has its case above. It
    // would round to whole units and format with an empty mask.
    return {0, {}};
}

// Takes a zero-based index and gives a one-based number: index 0 with 3 digits is "001". Padding
// never cuts, so index 999 with 3 digits gives "1000", one character wider.
QString numeroDeFila(std::size_t fila, int digitos)
{
    return QString::number(fila + 1).rightJustified(digitos, u'0');
}

// A stored number as its grid cell holds it: rounded to its kind's decimals, NULL as 0.
double leido(const Recordset &rst, const QString &columna, Clase clase)
{
    return Redondeo(rst.Fields(columna).toDouble(), clase);
}

} // namespace

void SumoRedondeado(double &total, double valor, Clase clase)
{
    total = Redondeo(total + valor, clase);
}

double Redondeo(double valor, Clase clase)
{
    return RutinasGenerales::RedondeoDecimales(valor, formatoDe(clase).decimales);
}

QString Texto(double valor, Clase clase)
{
    return RutinasGenerales::FormateoPatron(valor, formatoDe(clase).patron);
}

// The order of the list matters: the values bind by position to the ORDENIMP, SECUENCIA and
// HISTORICO placeholders of the three loaders' queries.
QVariantList ClaveVersion(const QString &orden, const QString &secuencia, const QString &historico)
{
    return {RutinasBaseDatos::ValorTexto(orden.trimmed()),
            RutinasBaseDatos::ValorTexto(secuencia.trimmed()),
            RutinasBaseDatos::ValorTexto(historico.trimmed())};
}

QHash<int, QString> TotalesItems::Pies() const
{
    QHash<int, QString> pies{{2, QStringLiteral("Totales")},
                             {4, Texto(bultosARecibir, Clase::Bultos)},
                             {5, Texto(cantidadARecibir, Clase::Cantidades)},
                             {7, Texto(total, Clase::ImportesImp)},
                             {8, Texto(calculado, Clase::ImportesImp)},
                             {22, Texto(bultosPedidos, Clase::Bultos)},
                             {23, Texto(cantidadPedida, Clase::Cantidades)},
                             {24, Texto(bultosRecibidos, Clase::Bultos)},
                             {25, Texto(cantidadRecibida, Clase::Cantidades)}};
    // The four attributable values sit in consecutive columns, so index 0 goes to column 12 and
    // index 3 to column 15.
    for (std::size_t v = 0; v < valorAtribuible.size(); ++v)
        pies.insert(12 + static_cast<int>(v), Texto(valorAtribuible[v], Clase::CantidadesImp));
    return pies;
}

QHash<int, QString> TotalesGastos::Pies() const
{
    return {{2, QStringLiteral("Totales")},
            {4, Texto(calculadoML, Clase::Importes)},
            {5, Texto(adicionalML, Clase::Importes)},
            {6, Texto(totalML, Clase::Importes)},
            {7, Texto(calculadoME, Clase::ImportesME)},
            {8, Texto(adicionalME, Clase::ImportesME)},
            {9, Texto(totalME, Clase::ImportesME)},
            {10, Texto(sobreTotal, Clase::Porcentajes)}};
}

TotalesItems CargoItemsOrden(const QString &orden, const QString &secuencia,
                             const QString &historico, VectorArticulos &articulos)
{
    // Emptied before the query, so a version with no items leaves an empty table and zero totals
    // instead of the previous order's rows.
    articulos.clear();
    Recordset rst;
    // The left joins keep an item whose article or supplier has no row of its own; inner joins
    // would drop it from the table and from the totals.
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral(
            "SELECT OIITEMS.*, ARTICULO.MODIFDESCR, ARTICULO.DESCRIP, ARTICULO.EQUIVALENC, "
            "ARTICULO.FABRICANTE, PROVEEDO.RAZONSOC FROM (OIITEMS LEFT JOIN ARTICULO ON "
            "OIITEMS.ARTICULO = ARTICULO.NUMERO) LEFT JOIN PROVEEDO ON OIITEMS.PROVEEDOR = "
            "PROVEEDO.NUMERO WHERE OIITEMS.ORDENIMP = ? AND OIITEMS.SECUENCIA = ? AND "
            "OIITEMS.HISTORICO = ? ORDER BY OIITEMS.ITEM"),
        ClaveVersion(orden, secuencia, historico));
    // Both helpers hold the recordset by reference, so each call reads the record the loop
    // currently stands on.
    const auto texto = [&rst](const char *columna) {
        return rst.Texto(QString::fromLatin1(columna)).trimmed();
    };
    const auto numero = [&rst](const char *columna, Clase clase) {
        return leido(rst, QString::fromLatin1(columna), clase);
    };
    for (; !rst.Eof(); rst.MoveNext()) {
        // The row is added before it is numbered, hence the size less one below. The reference is
        // good only until the next emplace_back, which may move the vector's storage.
        ArticuloImportacion &a = articulos.emplace_back();
        a.item = numeroDeFila(articulos.size() - 1, 3);
        a.articulo = texto("ARTICULO");
        const QString propia = texto("DESCART");
        a.descripcion = texto("MODIFDESCR") == QLatin1String("S") && !propia.isEmpty()
                            ? propia
                            : texto("DESCRIP");
        a.presentacion = texto("PRESENTA");
        a.bultosARecibir = numero("BULTAREC", Clase::Bultos);
        a.cantidadARecibir = numero("CANTAREC", Clase::Cantidades);
        a.precio = numero("PRECIO", Clase::PreciosImp);
        a.total = numero("TOTAL", Clase::ImportesImp);
        a.calculado = numero("CALCULADO", Clase::ImportesImp);
        a.precioIngresado = numero("INGRESADO", Clase::PreciosImp);
        // The columns are numbered from 2: index 0 reads VALORATR2 and index 3 reads VALORATR5.
        for (std::size_t v = 0; v < a.valorAtribuible.size(); ++v)
            a.valorAtribuible[v] = leido(rst, QStringLiteral("VALORATR") + QString::number(v + 2),
                                         Clase::CantidadesImp);
        a.posicion = texto("POSICION");
        a.derecho = numero("DERECHOS", Clase::Tasas);
        a.estadistica = numero("ESTADISTICAS", Clase::Tasas);
        a.observaciones = texto("OBSERVACIONES");
        a.equivalencia = texto("EQUIVALENC");
        a.articuloProveedor = texto("FABRICANTE");
        a.bultosPedidos = numero("BULTOS", Clase::Bultos);
        a.cantidadPedida = numero("CANTIDAD", Clase::Cantidades);
        a.bultosRecibidos = numero("BULTREC", Clase::Bultos);
        a.cantidadRecibida = numero("CANTREC", Clase::Cantidades);
        a.proveedor = texto("PROVEEDOR");
        a.razonSocial = texto("RAZONSOC");
        a.ordenCompra = texto("ORDENCPRA");
        // Must follow the loading of total, calculado and cantidadARecibir, which it reads already
        // rounded.
        CalculoCostoItem(a);
        // Size columns carry a two-digit suffix, 01 to 15, against array indexes 0 to 14. Unlike
        // the other quantities, these are kept as stored, without rounding.
        for (int n = 1; n <= kTalles; ++n) {
            const QString nn = QString::number(n).rightJustified(2, u'0');
            const auto t = static_cast<std::size_t>(n - 1);
            a.talles[t] = rst.Fields(QStringLiteral("TALLE") + nn).toDouble();
            a.tallesARecibir[t] = rst.Fields(QStringLiteral("CANTARECT") + nn).toDouble();
            a.tallesRecibidos[t] = rst.Fields(QStringLiteral("CANTRECT") + nn).toDouble();
        }
    }
    return TotalizoItems(articulos);
}

TotalesGastos CargoGastosOrden(const QString &orden, const QString &secuencia,
                               const QString &historico, VectorGastos &gastos)
{
    // Starts from the complete concept list, so a concept with no stored row keeps the values that
    // list gives it.
    gastos = CargoGastosImportacion();
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT * FROM OIGASTOS WHERE ORDENIMP = ? AND SECUENCIA = ? AND "
                       "HISTORICO = ? ORDER BY ITEM"),
        ClaveVersion(orden, secuencia, historico));
    for (; !rst.Eof(); rst.MoveNext()) {
        bool esNumero = false;
        const int concepto = rst.Texto(QStringLiteral("ITEM")).trimmed().toInt(&esNumero);
        // Tested before indexing, because operator[] does not check its range. "07" goes on to
        // index 6; "41", "00" or a non-numeric code is passed over.
        if (!esNumero || concepto < 1 || concepto > kConceptos)
            continue;
        // Placement is by code, not by reading order, which relies on the list holding concept n
        // at index n - 1. If a code came twice, the later record would overwrite the earlier one.
        GastoImportacion &g = gastos[static_cast<std::size_t>(concepto - 1)];
        g.atributo = rst.Texto(QStringLiteral("ATRIBUTO")).trimmed();
        g.porcentaje = leido(rst, QStringLiteral("PORCENTAJE"), Clase::Porcentajes);
        g.calculadoML = leido(rst, QStringLiteral("CALCULADOML"), Clase::Importes);
        g.adicionalML = leido(rst, QStringLiteral("ADICIONALML"), Clase::Importes);
        g.totalML = leido(rst, QStringLiteral("TOTALML"), Clase::Importes);
        g.calculadoME = leido(rst, QStringLiteral("CALCULADOME"), Clase::ImportesME);
        g.adicionalME = leido(rst, QStringLiteral("ADICIONALME"), Clase::ImportesME);
        g.totalME = leido(rst, QStringLiteral("TOTALME"), Clase::ImportesME);
        g.distribuible = rst.Texto(QStringLiteral("DISTRIBUIBLE"));
        g.observaciones = rst.Texto(QStringLiteral("OBSERVACIONES")).trimmed();
    }
    return TotalizoGastos(gastos);
}

VectorContenedores CargoContenedoresOrden(const QString &orden, const QString &secuencia,
                                          const QString &historico)
{
    VectorContenedores contenedores;
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT * FROM OICONT WHERE ORDENIMP = ? AND SECUENCIA = ? AND "
                       "HISTORICO = ? ORDER BY ITEM"),
        ClaveVersion(orden, secuencia, historico));
    // The number is taken from the size before the new row is added, so the first container, at
    // size 0, is "01".
    for (; !rst.Eof(); rst.MoveNext())
        contenedores.push_back({numeroDeFila(contenedores.size(), 2),
                                rst.Texto(QStringLiteral("DESCRIPCION")).trimmed(),
                                rst.Texto(QStringLiteral("TIPO")).trimmed(),
                                rst.Texto(QStringLiteral("OBSERVACIONES")).trimmed()});
    return contenedores;
}

TotalesItems TotalizoItems(const VectorArticulos &articulos)
{
    TotalesItems t;
    for (const ArticuloImportacion &a : articulos) {
        SumoRedondeado(t.bultosARecibir, a.bultosARecibir, Clase::Bultos);
        SumoRedondeado(t.cantidadARecibir, a.cantidadARecibir, Clase::Cantidades);
        SumoRedondeado(t.total, a.total, Clase::ImportesImp);
        SumoRedondeado(t.calculado, a.calculado, Clase::ImportesImp);
        for (std::size_t v = 0; v < t.valorAtribuible.size(); ++v)
            SumoRedondeado(t.valorAtribuible[v], a.valorAtribuible[v], Clase::CantidadesImp);
        SumoRedondeado(t.bultosPedidos, a.bultosPedidos, Clase::Bultos);
        SumoRedondeado(t.cantidadPedida, a.cantidadPedida, Clase::Cantidades);
        SumoRedondeado(t.bultosRecibidos, a.bultosRecibidos, Clase::Bultos);
        SumoRedondeado(t.cantidadRecibida, a.cantidadRecibida, Clase::Cantidades);
    }
    return t;
}

TotalesGastos TotalizoGastos(VectorGastos &gastos)
{
    TotalesGastos t;
    // The first concept's local total is the base of the sobreFob percentages; an empty list gives
    // 0, which the check below turns into zero shares.
    const double base = gastos.empty() ? 0 : Redondeo(gastos.front().totalML, Clase::Importes);
    for (const GastoImportacion &g : gastos) {
        SumoRedondeado(t.calculadoML, g.calculadoML, Clase::Importes);
        SumoRedondeado(t.adicionalML, g.adicionalML, Clase::Importes);
        SumoRedondeado(t.totalML, g.totalML, Clase::Importes);
        SumoRedondeado(t.calculadoME, g.calculadoME, Clase::ImportesME);
        SumoRedondeado(t.adicionalME, g.adicionalME, Clase::ImportesME);
        SumoRedondeado(t.totalME, g.totalME, Clase::ImportesME);
    }
    // A second pass is needed because the shares divide by the finished total. With local totals
    // of 800 and 200, sobreTotal is 80 and 20, and sobreFob is 100 and 25.
    for (GastoImportacion &g : gastos) {
        g.sobreTotal = t.totalML != 0 ? g.totalML / t.totalML * 100 : 0;
        g.sobreFob = base != 0 ? g.totalML / base * 100 : 0;
        t.sobreTotal += g.sobreTotal;
    }
    return t;
}

// With a total of 100, a calculado of 125 and 10 units to receive, diferencia is 25 and
// precioCalculado is 12.5 before rounding. The zero tests avoid dividing by zero, and a calculado
// of 0 gives a diferencia of 0 where the formula would give -100. Both results are overwritten on
// each call, so call it again after changing any of the three inputs.
void CalculoCostoItem(ArticuloImportacion &a)
{
    a.diferencia = a.total != 0 && a.calculado != 0
                       ? Redondeo((a.calculado / a.total - 1) * 100, Clase::Porcentajes)
                       : 0;
    a.precioCalculado =
        a.cantidadARecibir != 0 ? Redondeo(a.calculado / a.cantidadARecibir, Clase::PreciosImp) : 0;
}

} // namespace RutinasImportacion
