#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The article movement listings without their window: the goods-voucher items of a period
// valued by the valuation chosen, listed by date, by deposit or by movement code with their
// debits and credits, the totals of each group and the general total; by deposit, each article's
// stock before the period and after it. By article and the cost of exits follow the article
// master: each article's movements with its stock before and after them (or line by line), or
// what its exits were sold for against their value.
namespace ListadosMovimientos {

// The listing types ("label;code" as the window offers them), in its order.
const QStringList &Tipos();
// The valuations before the price lists, in the window's order.
const QStringList &Valorizaciones();

// What a run lists, as the window holds it.
struct Pedido
{
    // "1" by date, "2" by article, "3" by deposit, "4" by movement code, "5" the cost of exits.
    QString tipo = QStringLiteral("1");
    // By deposit: "A" article then deposit, "D" deposit then article. By article: "N" number,
    // "D" description, "E" equivalence, any other the brand.
    QString orden = QStringLiteral("A");
    // 1 every movement and every total; 2 the totals; 3 the outer totals and the general total;
    // 4 and above the general total alone.
    int nivel = 1;
    // "0" not valued, "1" to "6" the article's or item's costs, two characters a price list.
    QString valorizacion = QStringLiteral("1");
    // The price list's name, for the valuation title.
    QString nombreLista;
    // "1" local, "2" foreign, and the label of the one chosen.
    QString moneda = QStringLiteral("1");
    QString etiquetaMoneda = QStringLiteral("Moneda Local");
    QDate desde, hasta;
    // The ranges as typed; the upper bounds are completed with "z".
    QString desdeArticulo, hastaArticulo;
    QString desdeDescripcion, hastaDescripcion;
    QString desdeMarca, hastaMarca;
    // The codes and deposits chosen (none lists nothing) and their legends for the heading.
    QStringList codigos, depositos;
    QString leyendaCodigos, leyendaDepositos;
    // The branch (the first four characters of the voucher number); empty: every branch.
    QString sucursal;
    QString usuario = QStringLiteral("Todos");
    // Every line valued at the valuation price instead of its own.
    bool revalorizo = false;
    // By article: the running stock on every line, and the articles that did not move.
    bool stockPorRenglon = false;
    bool sinMovimientos = false;
    // The quantities by size instead of the valued columns (not with the running stock).
    bool talles = false;
};

// The lower article bound as typed, or when blank the first article moved in the period.
QString DesdeArticulo(const QString &desde, const QDate &inicio, const QDate &fin);
// The upper bound as typed, or when blank or only "z" the last article moved in the period.
QString HastaArticulo(const QString &hasta, const QDate &inicio, const QDate &fin);

// The valuation's 11-character column title.
QString TituloValorizacion(const Pedido &p);

// The listing on the opened output, `cancelo` asked before each movement. True when it stands
// (it reached its end and printed something, totals alone included); otherwise the output is
// discarded.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadosMovimientos
