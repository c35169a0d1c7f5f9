/*
 * Builds the sizes and serials grids over row arrays that the caller supplies, wires typing in
 * them, decides what Enter does on them and fills serials from a start number, the clipboard or a
 * lookup. A dialog arms a grid with its columns first and connects it afterwards. ConectoTalles
 * leaves the last typed row as a dynamic property on the grid and EnterEnTalles reads it back, so
 * the two work as a pair. Enter passes from EnterComunItem to EnterEnGrillas to EnterEnTalles, and
 * an empty answer from the first two leaves the key to the dialog.
 */
#include "GrillasItem.h"

#include "ArregloLineas.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConsultaArticuloItem.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMConsVarias.h"
#include "GrillaArreglo.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "RutinasGrillaArreglo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace GrillasItem {

namespace {

// The typed row of a sizes grid the user was last in: the cell's editor, closed by Enter, leaves
// the grid a row further down.
constexpr char kFilaTecleada[] = "filaTecleada";

} // namespace

// Column 0 is the row's caption, so size i stands in column i + 1: size 3 is field "T3" in column
// 4. ConectoTalles and MuestroTalles rely on that shift. The size columns get no caption here;
// MuestroTalles names them for each article.
void ArmoTalles(GrillaArreglo &grilla, ArregloLineas &filas, int talles)
{
    // As wide as its longest name, "Comprometido".
    grilla.AgregoColumna({.DataField = QStringLiteral("Tipo"),
                          .Caption = QStringLiteral("Tipo"),
                          .Width = 1800,
                          .Locked = true});
    // A size as wide as a quantity in the thousands with its decimals.
    for (int i = 0; i < talles; ++i)
        grilla.AgregoColumna({.DataField = QStringLiteral("T%1").arg(i),
                              .Width = 900,
                              .NumberFormat = DatosGenerales.FormatoCantidades,
                              .Alignment = Qt::AlignRight});
    grilla.Enlazo(&filas);
}

// Even columns hold serials and odd ones their due dates, so S0 goes with S1 and S2 with S3.
// ConsultoSeries relies on this order when it accepts columns 0 and 2.
void ArmoSeries(GrillaArreglo &grilla, ArregloLineas &filas, int anchoSerie, int anchoVencimiento)
{
    for (int c = 0; c < 4; ++c)
        grilla.AgregoColumna({.DataField = QStringLiteral("S%1").arg(c),
                              .Caption = c % 2 == 0 ? QStringLiteral("Número de Serie")
                                                    : QStringLiteral("Fecha Vencimiento"),
                              .Width = c % 2 == 0 ? anchoSerie : anchoVencimiento});
    grilla.Enlazo(&filas);
}

void ConectoTalles(QWidget &ventana, GrillaArreglo &grilla, const QString &configuracion, int filas,
                   std::function<bool(int fila, int talle, double valor)> tomo)
{
    RutinasGrilla::FiltroNumericoEnCeldas(grilla);
    RutinasGrilla::ConectoMenuGrilla(ventana, grilla, configuracion);
    // Qt gives a view a new selection model when its model is set, so this connection serves the
    // one present now: the grid must be armed before. `grilla` is held by reference, and the
    // connection ends with `ventana`, its context object. With one typed row, row 0 opens for
    // editing and row 1 does not.
    QObject::connect(grilla.Vista()->selectionModel(), &QItemSelectionModel::currentChanged,
                     &ventana, [&grilla, filas](const QModelIndex &actual) {
                         const bool tecleada = actual.row() < filas;
                         grilla.Vista()->setEditTriggers(tecleada
                                                             ? QAbstractItemView::AllEditTriggers
                                                             : QAbstractItemView::NoEditTriggers);
                         // A visit to a stock row leaves the property alone, so Enter still goes
                         // back to the row last typed in.
                         if (tecleada)
                             grilla.setProperty(kFilaTecleada, actual.row());
                     });
    grilla.setControlCelda(
        [filas, tomo = std::move(tomo)](int fila, int columna, const QString &texto) {
            // The caption column and the read-only rows are refused before `tomo` is asked. Text
            // typed in column 3 reaches it as size 2.
            if (fila >= filas || columna < 1)
                return false;
            return tomo(fila, columna - 1, RutinasGenerales::ConviertoNumero(texto));
        });
}

// The row is dropped because the limit of one typed row lets no other than 0 through.
void ConectoTalles(QWidget &ventana, GrillaArreglo &grilla, const QString &configuracion,
                   std::function<bool(int talle, double valor)> tomo)
{
    ConectoTalles(
        ventana, grilla, configuracion, 1,
        [tomo = std::move(tomo)](int, int talle, double valor) { return tomo(talle, valor); });
}

void MuestroTalles(GrillaArreglo &grilla, int talles, const QStringList &rotulos)
{
    for (int i = 0; i < talles; ++i) {
        // The column is changed on a copy and written back whole, so its width, format and
        // alignment stay as ArmoTalles set them. `rotulos` may be shorter than `talles`: value()
        // answers an empty string past its end, which hides the column.
        ColumnaGrilla c = grilla.Columna(i + 1);
        c.Caption = rotulos.value(i);
        c.Visible = !c.Caption.isEmpty();
        c.Locked = c.Caption.isEmpty();
        grilla.setColumna(i + 1, c);
    }
    grilla.Refresco();
    // The first size becomes current without its cell opening when the keyboard is elsewhere:
    // the sizes shown anew for an article or a deposit leave the focus in the field being left.
    // The rows' own triggers come back as the cell becomes current (ConectoTalles), or here when
    // it already was.
    QAbstractItemView &vista = *grilla.Vista();
    const QAbstractItemView::EditTriggers antes = vista.editTriggers();
    const QAbstractItemView::EditTriggers sinAbrir =
        QAbstractItemView::EditTriggers(antes).setFlag(QAbstractItemView::CurrentChanged, false);
    // The view counts as having the keyboard when one of its children does, such as an open cell
    // editor. With no focused widget at all, isAncestorOf answers false and the grid is taken as
    // left.
    const bool afuera = !vista.hasFocus() && !vista.isAncestorOf(QApplication::focusWidget());
    if (afuera)
        vista.setEditTriggers(sinAbrir);
    grilla.setCeldaActual(0, 1);
    if (afuera && vista.editTriggers() == sinAbrir)
        vista.setEditTriggers(antes);
}

std::optional<bool> EnterEnTalles(GrillaArreglo &grilla)
{
    // Qt makes cell editors children of the viewport, so focus inside it means that a cell is open
    // and must receive the Enter itself.
    if (grilla.Vista()->viewport()->isAncestorOf(QApplication::focusWidget()))
        return std::nullopt;
    bool cancelo = false;
    int tecla = 13;
    RutinasGrilla::AvanzoGrillaTalles(grilla, cancelo, tecla);
    if (!cancelo) {
        // The property reads as 0 until a typed row has been current, so Enter then works on the
        // first row.
        grilla.setCeldaActual(grilla.property(kFilaTecleada).toInt(), grilla.ColumnaActual() + 1);
        return false;
    }
    // A Tab sent to the grid would only move its cell: the focus goes to the control after the
    // grid in the window's order.
    for (QWidget *w = grilla.nextInFocusChain(); w != &grilla; w = w->nextInFocusChain())
        if (!grilla.isAncestorOf(w) && w->window() == grilla.window() && w->isEnabled() &&
            w->isVisible() && (w->focusPolicy() & Qt::TabFocus) != 0) {
            // The focus chain is a ring: when no control qualifies the walk comes back to the grid
            // and ends without moving the focus.
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    return true;
}

std::optional<EfectoEnter> EnterEnGrillas(const QWidget *control, const QWidget &consulta,
                                          const QWidget &series, GrillaArreglo &talles)
{
    // Focus may sit on a child of the grid, so descendants count as the grid itself. A null
    // control matches none.
    const auto en = [control](const QWidget &grilla) {
        return control == &grilla || grilla.isAncestorOf(control);
    };
    if (en(consulta) || en(series))
        return EfectoEnter::DelControl;
    // Both answers of EnterEnTalles, next size or focus gone, mean that Enter has been used up, so
    // just the presence of an answer is tested.
    if (en(talles))
        return EnterEnTalles(talles).has_value() ? EfectoEnter::Queda : EfectoEnter::DelControl;
    return std::nullopt;
}

std::optional<EfectoEnter> EnterComunItem(const QWidget *control, ConsultaArticuloItem &consulta,
                                          const QWidget &series, GrillaArreglo &talles,
                                          const QWidget *articulo)
{
    if (const std::optional<EfectoEnter> efecto =
            EnterEnGrillas(control, consulta.Lista(), series, talles))
        return efecto;
    // The search runs solely for the article box, and when it answers false the Enter goes on to
    // the dialog's own handling.
    if (control == articulo && consulta.Busco())
        return EfectoEnter::Queda;
    return std::nullopt;
}

// The caption doubles as the mode: CargaAutomatica compares it with "Pega&r", so both texts must
// change together, ampersand included. textChanged fires on a change alone, so the button needs
// its first caption from the dialog.
void ConectoCargaAutomatica(QLineEdit &inicio, QPushButton &boton)
{
    QObject::connect(&inicio, &QLineEdit::textChanged, &boton, [&boton](const QString &texto) {
        boton.setText(texto.trimmed().isEmpty() ? QStringLiteral("Pega&r")
                                                : QStringLiteral("E&jecutar"));
    });
}

QString AvisoOmitidos(int omitidos)
{
    return omitidos == 1
               ? QStringLiteral("Un número de serie elegido no entró en la grilla: se tomaron "
                                "hasta la última celda.")
               : QString::number(omitidos) +
                     QStringLiteral(" números de serie elegidos no entraron en la grilla: se "
                                    "tomaron hasta la última celda.");
}

bool CargaAutomatica(
    QLineEdit &inicio, const QPushButton &boton, const EditFecha &vence, GrillaArreglo &grilla,
    ArregloLineas &series, QWidget &despues,
    const std::function<void(const QString &inicio, const QString &vencimiento)> &genero)
{
    if (boton.text() == QLatin1String("Pega&r")) {
        if (const int omitidas = RutinasDorsel::PegoDesdePortapapeles(series); omitidas > 0) {
            // Redrawn before the message opens, so the serials that did enter show behind it.
            grilla.Refresco();
            Dialogos::MsgBox(AvisoOmitidos(omitidas), Dialogos::Icono::Exclamacion,
                             despues.window()->windowTitle());
        }
    } else {
        // Checked before `genero` is called, so a blank start leaves the serials in the grid as
        // they were.
        if (inicio.text().trimmed().isEmpty()) {
            inicio.setFocus(Qt::OtherFocusReason);
            return false;
        }
        const QDate fecha = vence.Valor();
        genero(inicio.text(),
               fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }
    grilla.Refresco();
    RutinasGenerales::DoyFoco(&despues);
    return true;
}

bool CargaAutomatica(QLineEdit &inicio, const QPushButton &boton, const EditFecha &vence,
                     GrillaArreglo &grilla, ArregloLineas &series, QWidget &despues,
                     double cantidad)
{
    // The lambda may capture by reference because it is called before this call returns.
    return CargaAutomatica(inicio, boton, vence, grilla, series, despues,
                           [&](const QString &desde, const QString &vencimiento) {
                               CargaMovimiento::GeneroSeries(series, desde, cantidad, vencimiento);
                           });
}

void ConsultoSeries(QWidget &ventana, GrillaArreglo &grilla, ArregloLineas &series,
                    const QString &pedido, const CargaMovimiento::ItemSerie &item)
{
    const int columna = grilla.ColumnaActual();
    if (!grilla.isEnabled() || (columna != 0 && columna != 2))
        return;
    const QString respuesta =
        FRMConsVarias::Consulto(&ventana, QStringLiteral("SERIE"), pedido, true);
    // The row and column go in as the starting cell and come back moved on by RepartoConsulta,
    // which is why they are variables of their own and not read again from the grid.
    int fila = grilla.FilaActual();
    int col = columna;
    CargaMovimiento::RepartoConsulta(series, respuesta, fila, col, item);
    grilla.Refresco();
    grilla.setCeldaActual(fila, col);
    grilla.setFocus(Qt::OtherFocusReason);
}

} // namespace GrillasItem
