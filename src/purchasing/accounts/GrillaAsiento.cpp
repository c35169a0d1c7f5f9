/*
 * Turns what the user does on a voucher entry's grid into one-character commands that all go
 * through Imputaciones. Double click, keys and context menu each pick a command; Imputaciones
 * changes the entry's lines, then refreshes the grid, recomputes the balances and returns the
 * focus. The lines and balances belong to the AsientoProveedor received by reference, which the
 * grid is bound to, so there is no second copy to keep in step. Whatever depends on the window is
 * asked through the Servicios functions at the moment of the command.
 */
#include "GrillaAsiento.h"

#include "ConfiguracionGrilla.h"
#include "Dialogos.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGrillaArreglo.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include <tuple>
#include <utility>

namespace CtaCteProveedores {

// The object is a child of the window and is deleted with it, while window, grid and entry are
// held by reference and must live as long. Of the four services, hayLugar alone may be left empty;
// the others are called without a test.
GrillaAsiento::GrillaAsiento(QWidget &ventana, GrillaArreglo &grilla, AsientoProveedor &asiento,
                             const QString &configuracion, Servicios servicios)
    : QObject(&ventana), m_ventana(ventana), m_grilla(grilla), m_asiento(asiento),
      m_servicios(std::move(servicios))
{
    for (const auto &[titulo, ancho, derecha] :
         std::initializer_list<std::tuple<const char *, int, bool>>{{"Imputación", 1300, false},
                                                                    {"Descripción", 2600, false},
                                                                    {"Centro Costos", 1300, false},
                                                                    {"Area Negocio", 1300, false},
                                                                    {"D/H", 500, false},
                                                                    {"Importe ML", 1500, true},
                                                                    {"Importe ME", 1500, true},
                                                                    {"Concepto", 2400, false}}) {
        ColumnaGrilla c;
        c.Caption = QString::fromUtf8(titulo);
        c.Width = ancho;
        // Cells are not typed in: a line changes through the RenglonImputacion dialog.
        c.Locked = true;
        if (derecha)
            c.Alignment = Qt::AlignRight;
        grilla.AgregoColumna(c);
    }
    grilla.Enlazo(&asiento.lineas);
    ConfiguracionGrilla::CargoConfiguracionGrilla(grilla, configuracion);
    RutinasGrilla::ConectoMenuGrilla(ventana, grilla, configuracion, [this] { menu(); });
    // Filtering the view lets the keys arrive here before the view gives them its own meaning.
    grilla.Vista()->installEventFilter(this);
    connect(grilla.Vista(), &QAbstractItemView::doubleClicked, this,
            [this] { Imputaciones(editoONuevo()); });
}

void GrillaAsiento::Totalizo()
{
    // The balances are left in the entry, where the next line dialog takes them from, so this must
    // follow each change of the lines.
    RutinasDorsel::TotalizoImputaciones(m_grilla, m_asiento.lineas, m_asiento.saldoML,
                                        m_asiento.saldoME);
}

bool GrillaAsiento::HayLineaActual() const
{
    // The range is tested before Vacia, so a grid without a current row never reaches the lines
    // with a bad index.
    const int f = m_grilla.FilaActual();
    return f >= 0 && f < m_asiento.lineas.Filas() && !m_asiento.lineas.Vacia(f);
}

QString GrillaAsiento::editoONuevo() const
{
    return HayLineaActual() ? QStringLiteral("M") : QStringLiteral("N");
}

void GrillaAsiento::Imputaciones(const QString &comando)
{
    // Keys and double click do not pass through the menu's disabled options, so a closed entry is
    // refused here for every command.
    if (!m_servicios.modificable())
        return;
    ArregloLineas &l = m_asiento.lineas;
    if (comando == QLatin1String("N") || comando == QLatin1String("M")) {
        // Asked for new lines alone, since modifying one takes no further row.
        if (comando == QLatin1String("N") && m_servicios.hayLugar && !m_servicios.hayLugar())
            return;
        RenglonImputacion::Pedido p = m_servicios.pedido();
        // The entry's balances replace whatever the window's service put in the request.
        p.saldoML = m_asiento.saldoML;
        p.saldoME = m_asiento.saldoME;
        RenglonImputacion::Cargo(m_ventana, m_grilla, l, comando, p);
    } else if (comando == QLatin1String("E")) {
        RutinasSarvel::EliminoRenglonesGrilla(m_grilla, l, nullptr, QStringLiteral("N"));
    } else if (comando == QLatin1String("7") || comando == QLatin1String("8")) {
        m_servicios.reconstruyo(comando == QLatin1String("8"));
    } else if (comando == QLatin1String("9")) {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar TODO el asiento"),
                             Dialogos::Icono::Pregunta, m_ventana.windowTitle(),
                             Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            m_asiento.Limpio();
    }
    // Reached also when the deletion was answered No or the command is unknown.
    m_grilla.Refresco();
    Totalizo();
    RutinasGenerales::DoyFoco(m_grilla.Vista());
}

void GrillaAsiento::menu()
{
    const bool linea = HayLineaActual();
    const bool modificable = m_servicios.modificable();
    const QString opcion =
        MenuABM::Muestro(QCursor::pos(), linea && modificable, [linea, modificable](QMenu &menu) {
            // The options are addressed by position, so this depends on the order of the standard
            // menu, which must hold at least six actions.
            QList<QAction *> a = menu.actions();
            // Adding needs no current line, unlike the second argument of Muestro, which asks for
            // both conditions.
            a.at(0)->setEnabled(modificable);
            a.at(3)->setVisible(false);
            a.at(4)->setVisible(false);
            a.at(5)->setVisible(true);
            menu.addAction(QStringLiteral("Asiento &Pre-Definido (Total)"))
                ->setEnabled(modificable);
            menu.addAction(QStringLiteral("Asiento &Pre-Definido (Parcial)"))
                ->setEnabled(modificable);
            menu.addAction(QStringLiteral("Borrar &Todo"))->setEnabled(linea && modificable);
        });
    // A menu closed without a choice leaves grid, balances and focus untouched.
    if (!opcion.isEmpty())
        Imputaciones(opcion);
}

bool GrillaAsiento::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != m_grilla.Vista() || evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(objeto, evento);
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Imputaciones(editoONuevo());
        return true;
    case Qt::Key_Insert:
        Imputaciones(QStringLiteral("N"));
        return true;
    case Qt::Key_Delete:
        Imputaciones(QStringLiteral("E"));
        return true;
    default:
        // A letter or digit moves to the next line whose cell begins with it.
        if (const QString texto = tecla->text(); !(tecla->modifiers() & ~Qt::ShiftModifier) &&
                                                 texto.size() == 1 && texto[0].isLetterOrNumber()) {
            // Shift is the one modifier accepted, so Ctrl or Alt combinations keep their usual
            // handling.
            RutinasGrilla::BuscoPorInicial(texto[0], m_grilla);
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }
}

} // namespace CtaCteProveedores
