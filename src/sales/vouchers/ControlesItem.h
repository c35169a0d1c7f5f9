#pragma once

#include <QString>

#include <array>
#include <optional>

// The checks of the wholesale item dialog apart from its grids: the units of each size against
// the source document and the stock, while typing and on acceptance, and the serial numbers of a
// line against the serial master.
namespace ControlesItem {

inline constexpr int kTalles = 15;
inline constexpr int kSeries = 40;

// A line's sizes as the dialog holds them.
struct TallesLinea
{
    std::array<double, kTalles> cantidad{};  // the units typed per size
    std::array<double, kTalles> stock{};     // as shown when the article or deposit was chosen
    std::array<double, kTalles> pedido{};    // of the source line
    std::array<double, kTalles> facturado{}; // already invoiced of the source line
    std::array<QString, kTalles> nombres{};  // the size names; blank: a size the article lacks
    QString itemPedido;                      // blank for a free line
    QString origenItems;                     // "FP", "RP", "FR", "DR", "DRF", "DPF"...
    QString entradaSalida;                   // "E" goods coming in, "S" going out
    // The units of each size that its cell's check let stand below the stock, which the
    // acceptance does not ask about again.
    std::array<std::optional<double>, kTalles> aceptado{};
};

// The check of a size's cell before it takes the value typed: the excess over the source line,
// then the stock the value would leave below zero (an error, or a question whose No, or the
// user's option 7, refuses). False refuses the value. `opciones` are the user's options.
bool ControloCeldaTalle(const TallesLinea &linea, int talle, double valor, const QString &opciones,
                        const QString &titulo);

// The acceptance check: every size against the source line by its kind, then against the stock
// (a size whose units were accepted below the stock at its cell is not asked again). The first
// size that fails, after its message; none when the sizes pass.
std::optional<int> ControloTalles(const TallesLinea &linea, const QString &opciones,
                                  const QString &titulo);

// The serial number typed into a cell, checked against the other cells and the serial master.
struct Serie
{
    bool aceptada = false;
    QString numero;         // the last 15 characters typed, trimmed
    bool enMaestro = false; // the master has a row: its dispatch and lot follow
    QString despacho;
    QString partida;
};
// Goods going out take a number in stock in the deposit; goods coming in ("E") one that went
// out, or one the master never had. A refusal has shown its errors (the cell is to be blanked).
Serie ControloSerie(const QString &tecleado, int celda, const std::array<QString, kSeries> &series,
                    const QString &articulo, const QString &deposito, const QString &entradaSalida,
                    const QString &titulo);

// The cells that hold a number.
int CuentoSeries(const std::array<QString, kSeries> &series);

} // namespace ControlesItem
