/*
 * Wires a master window's grid to one action function and moves the window between browsing and
 * entry. Whether tab 0 is enabled is the only record of that state: Edito locks it, Vuelvo unlocks
 * it, and the row signal and Cancelo read it. A save goes through TrasGrabar, which picks the step
 * that follows.
 */
#include "FichasMaestro.h"

#include "BrowseGrid.h"
#include "MenuABM.h"
#include "RutinasGrilla.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace FichasMaestro {

namespace {

// The list windows' keys on the grid's view, before the view takes them.
class TeclasDeGrilla final : public QObject
{
public:
    TeclasDeGrilla(QObject *padre, BrowseGrid &grilla, std::function<void(const QString &)> proceso)
        : QObject(padre), m_grilla(grilla), m_proceso(std::move(proceso))
    {
    }

protected:
    bool eventFilter(QObject * /*objeto*/, QEvent *evento) override
    {
        // The type is tested before the cast, since every event of the view passes here. Returning
        // true keeps the key from the view.
        return evento->type() == QEvent::KeyPress &&
               MenuABM::Tecla(*static_cast<QKeyEvent *>(evento), m_grilla, m_proceso);
    }

private:
    BrowseGrid &m_grilla;
    std::function<void(const QString &)> m_proceso;
};

} // namespace

void Conecto(QWidget &ventana, BrowseGrid &grilla, QTabWidget &fichas,
             const std::function<QString()> &menu,
             const std::function<void(const QString &)> &proceso)
{
    // The functions are captured by copy because they are called long after Conecto returns.
    QObject::connect(&grilla, &BrowseGrid::MenuPedido, &ventana, [menu, proceso](bool conShift) {
        if (conShift)
            return;
        const QString opcion = menu();
        if (!opcion.isEmpty())
            proceso(opcion);
    });
    QObject::connect(&grilla, &BrowseGrid::FilaActualCambiada, &ventana, [&fichas, proceso] {
        // While a record is being entered, a row change must not put another record over what was
        // typed.
        if (fichas.isTabEnabled(0))
            proceso(QStringLiteral("V"));
    });
    QObject::connect(grilla.Vista(), &QTableView::doubleClicked, &ventana,
                     [proceso] { proceso(QStringLiteral("M")); });
    grilla.Vista()->installEventFilter(new TeclasDeGrilla(&ventana, grilla, proceso));
}

void Edito(QTabWidget &fichas, QPushButton &aceptar)
{
    // The second tab is made current first, so the tab being locked is not the one shown.
    fichas.setCurrentIndex(1);
    fichas.setTabEnabled(0, false);
    aceptar.setEnabled(true);
}

void Vuelvo(QTabWidget &fichas, QPushButton &aceptar, EstadoGrilla &estado)
{
    aceptar.setEnabled(false);
    fichas.setTabEnabled(0, true);
    fichas.setCurrentIndex(0);
    // The grid is read again once tab 0 is enabled, so a row change signalled by the refresh shows
    // its record.
    RutinasGrilla::RefrescoGrilla(estado);
}

void Cancelo(QWidget &ventana, const QTabWidget &fichas, const std::function<void()> &vuelvo)
{
    if (fichas.isTabEnabled(0))
        ventana.close();
    else
        vuelvo();
}

void TrasGrabar(const GrabacionRegistro::Resultado &grabado, bool nuevo,
                const std::function<void()> &releo, const std::function<void()> &otro,
                const std::function<void()> &vuelvo)
{
    if (!grabado) {
        if (grabado.releer())
            releo();
        return;
    }
    if (nuevo)
        otro();
    else
        vuelvo();
}

} // namespace FichasMaestro

VentanaFichas::VentanaFichas(QWidget *padre)
    : QWidget(padre), m_tabs(new QTabWidget(this)), m_grilla(new BrowseGrid(m_tabs)),
      m_cabeza(new QGroupBox(this)), m_datos(new QGroupBox(this))
{
    m_tabs->setObjectName(QStringLiteral("TABDatos"));
    m_grilla->setObjectName(QStringLiteral("Tabla"));
}
