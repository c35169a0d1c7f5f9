#pragma once

#include "ArregloLineas.h"

#include <QDate>
#include <QString>
#include <QStringList>

class ClsArticulo;

// The work of the slip item dialog apart from its window: a material or composition read from
// the code typed, and the checks of "&Aceptar" in their order, each refusal with its message and
// the control it sends the focus to.
namespace CargaVale {

// The item the slip or transfer window hands the dialog and takes back.
struct Item
{
    QString marca; // "TR" from the transfer window, blank from the slip's
    int fila = -1; // the caller's row; -1 for a new one
    QString articulo;
    QString descripcion;
    QString deposito;
    QString sentido = QStringLiteral("S"); // "E" or "S"
    double bultos = 0;
    double unidades = 0;
    QString despacho;
    QString partida;
    QString depositoOrden; // transfers: the production order's deposit
    QStringList series;    // up to 40, blanks where none
};

enum class Materia { Articulo, Composicion, Nada };
// The code as an article (alternate codes and completion: the code becomes the article's), else
// as the product of a composition (description "Composición"), else nothing, told with
// "Composición o Materia Prima Inexistente" when `aviso`.
Materia LeoMateriaPrima(QString &codigo, QString &descripcion, bool aviso, ClsArticulo &articulo,
                        const QString &titulo);

// The dispatch and lot of an article item, as Enter in either field and "&Aceptar" check them:
// an item of no units, or of an article that tracks neither, has both emptied and passes; else
// the pair must be on file and, for an exit, have the units in the item's deposit (the user's
// option 2 of "VM" may let it go below zero). False after its message; `foco` is the field.
bool ControloDespachoPartida(Item &item, const ClsArticulo &articulo, const QString &opciones,
                             const QString &titulo, QString &foco);

// The serial grid: four serials a row, ten rows; slot k is row k / 4, column k % 4.
constexpr int kFilasSeries = 10;
constexpr int kColumnasSeries = 4;
// A serial typed into a cell, before the cell takes it: its last 15 characters, trimmed (a blank
// is taken); not twice in the grid; for an exit a unit on file, not gone out and in the item's
// deposit; for an entry (a return) not a unit still in stock. A refusal shows its messages
// (an exit's two availability messages may both show) and empties the cell; the text taken is
// left in `texto`.
bool ControloCeldaSerie(ArregloLineas &series, int fila, int columna, QString &texto,
                        const Item &item, const QString &titulo);
// What the serial lookup is asked for the item: for an exit the units of the article with no
// exit in its deposit, for an entry those already issued.
QString PedidoSeries(const Item &item);
// The lookup's serials (15 characters each) placed from the cell given on, each checked as if
// typed: an accepted one moves to the next cell (across, then down), a refused one leaves its
// cell to the next serial. The cell reached is left in `fila` and `columna`.
void RepartoSeries(ArregloLineas &series, const QString &respuesta, int &fila, int &columna,
                   const Item &item, const QString &titulo);

// How "&Aceptar" ended: accepted (the item written back, serials trimmed and packed), or refused
// with the control to focus ("TXTArticulo", "COMDeposito", "TXTBultos", "TXTUtilizar",
// "TXTDespacho", "TXTPartida", "TBLNumeroSerie"; empty for a check that keeps the focus where it
// is), after its message.
struct Aceptacion
{
    bool aceptado = false;
    QString foco;
};
// `emision` is the slip's issue date (the average-cost date check), `opciones` the user's barred
// operations of "VM" (position 2 lets the stock go negative).
Aceptacion Acepto(Item &item, const QDate &emision, const QString &opciones, const QString &titulo);

} // namespace CargaVale
