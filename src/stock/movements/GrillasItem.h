#pragma once

#include "CargaMovimiento.h"
#include "RutinasGeneralesFormularios.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ArregloLineas;
class ConsultaArticuloItem;
class EditFecha;
class GrillaArreglo;
class QLineEdit;
class QPushButton;
class QWidget;

// What the item dialogs of the goods vouchers (the stock movement's, the invoice's and the
// reception's) share of their grids: the sizes grid, whose first row takes the units of each
// size, and the serials grid.
namespace GrillasItem {

// The sizes grid over its rows: a locked caption column "Tipo", then a column a size.
void ArmoTalles(GrillaArreglo &grilla, ArregloLineas &filas, int talles);
// The serials grid over its rows: two pairs of "Número de Serie" and "Fecha Vencimiento" columns
// ("S0" to "S3"), each dialog giving the widths its window has room for.
void ArmoSeries(GrillaArreglo &grilla, ArregloLineas &filas, int anchoSerie, int anchoVencimiento);
// The sizes grid's typing: numbers only, and in the first `filas` rows alone (the units the
// item takes; the stock rows under them are read only); its menu under the layout name given.
// A value typed in a size's cell goes to `tomo` with its row and size (both from 0), which
// refuses it by answering false.
void ConectoTalles(QWidget &ventana, GrillaArreglo &grilla, const QString &configuracion, int filas,
                   std::function<bool(int fila, int talle, double valor)> tomo);
// The same for a grid of one typed row.
void ConectoTalles(QWidget &ventana, GrillaArreglo &grilla, const QString &configuracion,
                   std::function<bool(int talle, double valor)> tomo);
// The sizes of the article as captions: a size with no name is hidden and locked; the cursor
// goes to the first size.
void MuestroTalles(GrillaArreglo &grilla, int talles, const QStringList &rotulos);
// Enter on the sizes grid: nothing while a cell is being edited (the cell takes it); else the
// next size shown, in the typed row the user was last in, becomes current, or past the last one
// the focus leaves the grid for the next control; the answer says whether it left.
std::optional<bool> EnterEnTalles(GrillaArreglo &grilla);
// Enter on the grids of an item dialog: the lookup (`consulta`) and the serials keep it for
// themselves, the sizes a cell being edited takes, else it moves on as EnterEnTalles does;
// nullopt on any other control.
std::optional<EfectoEnter> EnterEnGrillas(const QWidget *control, const QWidget &consulta,
                                          const QWidget &series, GrillaArreglo &talles);
// Enter in an item dialog before its own fields take it: on the grids as EnterEnGrillas, and on
// the article box (`articulo`) the lookup's search while the lookup is open, the focus staying;
// nullopt for what the dialog does itself.
std::optional<EfectoEnter> EnterComunItem(const QWidget *control, ConsultaArticuloItem &consulta,
                                          const QWidget &series, GrillaArreglo &talles,
                                          const QWidget *articulo);

// The serial lookup on the current cell of a serial grid (a serial column only), asked for
// `pedido`: the serials chosen placed and checked from that cell on, and the grid left on the
// cell after the last one placed.
void ConsultoSeries(QWidget &ventana, GrillaArreglo &grilla, ArregloLineas &series,
                    const QString &pedido, const CargaMovimiento::ItemSerie &item);
// The notice of the serials the grid had no cells for.
QString AvisoOmitidos(int omitidos);
// The frame "Car&ga Automática" beside a serial grid: its button reads "E&jecutar" while the
// start number has text and "Pega&r" while it is blank.
void ConectoCargaAutomatica(QLineEdit &inicio, QPushButton &boton);
// Its button pressed: "Pega&r" puts the clipboard's lines into the grid's empty pairs, telling
// how many found none;
// "E&jecutar" fills the grid afresh through `genero` from the start number and the due date
// ("DD/MM/YYYY", empty when `vence` holds none), and a blank start only takes the focus (false
// is answered). Then the grid is redrawn and the focus goes to `despues`.
bool CargaAutomatica(
    QLineEdit &inicio, const QPushButton &boton, const EditFecha &vence, GrillaArreglo &grilla,
    ArregloLineas &series, QWidget &despues,
    const std::function<void(const QString &inicio, const QString &vencimiento)> &genero);
// The same with plain numbers from the start one, `cantidad` of them (at most 40).
bool CargaAutomatica(QLineEdit &inicio, const QPushButton &boton, const EditFecha &vence,
                     GrillaArreglo &grilla, ArregloLineas &series, QWidget &despues,
                     double cantidad);
} // namespace GrillasItem
