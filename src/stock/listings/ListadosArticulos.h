#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <initializer_list>
#include <optional>

class PaginasListado;
struct RegistroListado;

// The stock listings of the article listings window, without the window: the article master,
// the valued stock, the stock below minimum, the articles not sold, the auxiliary fields and the
// stock up to a date (in one column or a column per deposit),
// each with its page heading, its column titles and cells, and, where it has them, its groups by
// code level or brand with their subtotals and the general total.
namespace ListadosArticulos {

// The window's tabs, in its order.
enum class Pestania {
    Maestro = 0,
    ListasPrecios = 1,
    StockValorizado = 2,
    BajoMinimo = 3,
    NoVendidos = 4,
    Etiquetas = 5,
    CamposAuxiliares = 6,
    StockHastaFecha = 7,
};

// The tabs' captions, with their mnemonics, in the window's order.
const QStringList &Pestanias();

// The valuation bases ("label;code") in the window's order, before the price lists.
const QStringList &BasesValorizacion();
// Whether a base values in foreign currency converted at the rate.
bool BaseConvertida(const QString &base);

// What a run lists, as the window holds it.
struct Pedido
{
    Pestania pestania = Pestania::Maestro;
    QString desdeArticulo, hastaArticulo;
    QString desdeDescripcion, hastaDescripcion;
    QString desdeEquivalencia, hastaEquivalencia;
    QString desdeMarca, hastaMarca;
    QString desdeBarras, hastaBarras;
    QString desdeAgrupamiento, hastaAgrupamiento;
    QString desdeOrigen, hastaOrigen;
    // "N" number, "D" description, "E" equivalence, "M" brand, "B" barcode.
    QString orden = QStringLiteral("N");
    // The information level: 0 details and the general total, 1 details and subtotals, from 2
    // on subtotals of ever fewer levels.
    int nivel = 1;
    // Valued stock: "T", "C" valued, "S" not valued, "N" negative; below minimum: "T", "C"
    // below it, "S" not below it; stock up to a date: "T", "C" above 0, "S" at 0, "N" below 0,
    // "D" not 0.
    QString condicion = QStringLiteral("T");
    // The stock date of the valued stock and of the stock up to a date, the limit of the last
    // sale of the articles not sold.
    QDate hastaFecha;
    // The valuation base's code (one letter, or a price list's two characters) and its label.
    QString base = QStringLiteral("A");
    QString etiquetaBase = QStringLiteral("Sin Valorizar");
    double cotizacion = 1;
    // The rate as its field shows it, for the selection lines.
    QString textoCotizacion;
    // The closing month's coefficient of the base "G".
    double coeficienteCierre = 0;
    // The deposits the stock is summed in (below minimum, not sold) or broken down into (the
    // valued stock and the stock up to a date with `listaDepositos`).
    QStringList depositos;
    bool listaDepositos = false;
    // The stock up to a date split by size (where no deposit columns are listed).
    bool listaTalles = false;
    // The price lists and the labels: the output currency ("1" local, "2" foreign, "3" each
    // list's own), the prices with the taxes or without them, the text an article's LISTA
    // must hold (blank: any), the copies, the blank lines after each article, the lists'
    // codes (at most four; the labels take the first) and the label format ("1" 88 mm x 22
    // mm, "2" 88 mm x 35 mm).
    QString moneda = QStringLiteral("1");
    bool conImpuestos = false;
    QString codigosListas;
    int copias = 1;
    int espaciado = 0;
    QStringList listas;
    QString formatoEtiqueta = QStringLiteral("1");
};

// The upper bound of a range as typed, padded with "z" to the column's width.
QString HastaCompleto(const QString &hasta, int ancho);
// Whether the text lies within the range, the case aside; an empty bound does not limit it.
bool Dentro(const QString &texto, const QString &desde, const QString &hasta);
// The article master's condition (" WHERE " and the ranges) on its number, description and brand,
// the bounds as given and bound, appended to `valores`.
QString RangosMaestro(const QString &desde, const QString &hasta, const QString &desdeDescripcion,
                      const QString &hastaDescripcion, const QString &desdeMarca,
                      const QString &hastaMarca, QVariantList &valores);
// The window's article filters, each upper bound padded with "z" to its column, appended to
// the condition `w` (" WHERE " starts it when empty) on the columns of `tabla` (a prefix such
// as "ARTICULO."), the values bound appended to `valores`.
QString FiltroArticulos(const Pedido &p, QVariantList &valores, const QString &tabla = {},
                        QString w = {});
// The statement's order of the window's order code, every one ending on the article number.
QString OrdenArticulos(const QString &orden);

// A range of a stock listing's heading: its label and its bounds, printed "desde - hasta".
struct RangoEncabezado
{
    const char *rotulo;
    QString desde, hasta;
};
void LineasRangos(PaginasListado &pag, std::initializer_list<RangoEncabezado> rangos);
// The first ranges of a heading of the articles' movements: the period, the articles and their
// descriptions, each with its dash even when both bounds are blank.
void RangosMovimientos(PaginasListado &pag, const QDate &desde, const QDate &hasta,
                       const QString &desdeArticulo, const QString &hastaArticulo,
                       const QString &desdeDescripcion, const QString &hastaDescripcion);

// The tab's listing on the opened output, `cancelo` asked before each article. True when it
// stands (it reached its end and printed something, totals alone included); otherwise the
// output is discarded.
bool ImprimoListadoStock(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

// The closing coefficient of the month of `fecha` (row "SI551" and "YYYYMM"); none when the
// row is missing.
std::optional<double> CoeficienteMes(const QDate &fecha);

} // namespace ListadosArticulos
