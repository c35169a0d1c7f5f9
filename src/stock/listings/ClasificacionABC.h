#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct RegistroListado;

// The ABC classification without its window: the articles by their value (a price source times
// a quantity source) from the highest down, cut into the sectors A, B and C by the percentages
// chosen of the total value or of the number of articles; each sector's articles, the articles
// of no positive value and the summary sheet printed when asked.
namespace ClasificacionABC {

// The price sources ("label;code"), before the price lists.
const QStringList &Precios();
// The quantity sources ("label;code"), before the deposits.
const QStringList &Cantidades();

struct Pedido
{
    QString desdeArticulo, hastaArticulo;
    QString desdeMarca, hastaMarca;
    // "A" 1, "B" to "H" the article's prices; two characters a price list. Its label titles the
    // price column.
    QString precio = QStringLiteral("D");
    QString etiquetaPrecio = QStringLiteral("Ult.Cpra. M.L.");
    // "A" 1, "C" to "H" the article's quantities, "B" its stock; two characters the stock of
    // that deposit. Its label titles the quantity column.
    QString cantidad = QStringLiteral("B");
    QString etiquetaCantidad = QStringLiteral("Stock");
    // The stock in packages instead of units.
    bool bultos = false;
    // The sectors' percentages of the total value; when A's is 0, those of the number of
    // articles.
    std::array<double, 3> importes{};
    std::array<double, 3> articulos{};
    // What is printed: each sector's articles, the rejected ones and the summary sheet.
    std::array<bool, 3> listoSector{};
    bool rechazados = false;
    bool planilla = false;

    // Whether anything is printed, so that a listing is opened.
    bool Imprime() const;
};

// Whether the three percentages add up to 100, written with 2 decimals.
bool SumaCien(const std::array<double, 3> &porcentajes);

// What the classification came to, a column per sector.
struct Resumen
{
    struct Sector
    {
        double elegido = 0, real = 0, valor = 0, realArticulos = 0;
        int cantidad = 0;
    };
    std::array<Sector, 3> sectores{};
    // The positive values' total and count, the rejected ones'.
    double total = 0;
    int cantidad = 0;
    double rechazado = 0;
    int rechazados = 0;
    int decimalesValor = 2;
    // False when the run was interrupted or found no article: nothing to show.
    bool calculado = false;

    // The summary's texts: a percentage in 6 with 2 decimals, a value in 16, a count in 8;
    // blanks for zero.
    static QString Porcentaje(double p);
    QString Valor(double v) const;
    static QString Cantidad(int n);
};

// The classification, its sections printed on `r` when given (an output opened because the
// request prints something), `cancelo` asked before each article. An interrupted run, or one that
// found no article, discards its output.
Resumen Clasifico(RegistroListado *r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ClasificacionABC
