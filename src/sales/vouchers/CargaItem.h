#pragma once

#include "ControlesItem.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The work of the wholesale item dialog apart from its window: the dispatch and lot a line may
// be accepted with, the serial numbers it needs, what a serial lookup hands back, the scale bar
// codes and the measures some installations type.
namespace CargaItem {

// A line taken over from a delivery note's invoicing ("FR" with its item), or an order line
// ("FP", "DPF") where the company invoices against orders: its serials and its dispatch stock
// were settled by the source.
bool TomadaDelOrigen(const QString &origenItems, const QString &itemPedido);

// What the dispatch and lot check knows of the line.
struct DespachoLinea
{
    QString articulo;
    QString deposito;
    QString despacho;
    QString partida;
    bool usaDespacho = false; // the article's flags
    bool usaPartida = false;
    double unidades = 0;
    QString entradaSalida; // "E" goods coming in
    QString tipoComprobante;
    QString origenItems;
    QString itemPedido;
    int renglon = -1;    // the caller's row; -1 a new line
    QString opcionStock; // the user's option 7: "S" may not go below the dispatch's stock
};
// The pair must exist in the dispatch table and, for goods going out on an invoice, ticket or
// delivery note, hold the units with the voucher's other rows of it. A line without units, or an
// article tracked by neither, blanks both and passes. A refusal has shown its message.
bool ControloDespachoPartida(DespachoLinea &linea, const QString &titulo);

// The serials of a line on acceptance: as many as required (unless the source settled them),
// each of the typed dispatch and lot when the article is tracked by them. A refusal has shown
// its message.
bool ControloSeriesLinea(const std::array<QString, ControlesItem::kSeries> &series, int requeridas,
                         bool cuentaRequerida, const QString &articulo, const QString &despacho,
                         const QString &partida, bool usaDespachoOPartida, const QString &titulo);

// The numbers a serial lookup answered (15 characters each), those that fit from the cell given
// to the last cell, and how many were left out.
struct RepartoSeries
{
    std::vector<QString> numeros;
    int omitidos = 0;
};
RepartoSeries RepartoRespuesta(const QString &respuesta, int desde);

// A scale's bar code: 13 characters beginning "20" (packages in thousandths) or "24" (packages
// whole); the article is in characters 3 to 7, the packages in 8 to 12.
struct CodigoBalanza
{
    QString articulo;
    double bultos = 0;
};
std::optional<CodigoBalanza> LeoCodigoBalanza(const QString &texto);

// The factor that an installation's measures text gives the units of a package: 1 for a blank
// text; "a X b" (or "x") a x b / 10000; "a + b" (a + b) x 2 / 100; none for a text without a
// separator.
std::optional<double> FactorMedidas(const QString &texto);

} // namespace CargaItem
