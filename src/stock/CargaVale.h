#pragma once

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
