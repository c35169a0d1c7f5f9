/*
 * Shared base of the funds windows: it builds the list tab, loads the list grid and turns keys,
 * clicks and menu requests into calls on the derived class. Mouse and keyboard end in a mode
 * letter, which the derived class carries out through its own Procesar. The build steps must come
 * before the ones that use their controls: ArmoPestanaLista sets the date fields and cancel button
 * that MuestroPeriodo and ConectoLista dereference. Closing goes through the flag m_puedoCerrar,
 * shared by cerrar and closeEvent.
 */
#include "VentanaFondos.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "ListaYDetalle.h"
#include "MenuABM.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesVentanas.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

QPushButton *ControlesNombrados::Boton(QWidget *padre, const char *nombre, const char *caption)
{
    auto *b = Nombrado<QPushButton>(padre, nombre);
    b->setText(QString::fromUtf8(caption));
    b->setAutoDefault(false);
    return b;
}

VentanaFondos::VentanaFondos(const QString &nombre, const QString &titulo, QWidget *padre)
    : QWidget(padre), m_tabs(new QTabWidget(this)), m_informa(new QLabel(this)),
      m_tabla(new BrowseGrid(this))
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    ListaYDetalle::Nombro(*m_tabs, *m_informa);
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_tabla->setProperty("Tag", QStringLiteral("TABLA"));
}

void VentanaFondos::ArmoPestanaLista(const QString &titulo)
{
    const RutinasGenerales::PestanaLista lista =
        RutinasGenerales::ArmoPestanaLista(*m_tabs, titulo, *m_tabla);
    m_desde = lista.desde;
    m_hasta = lista.hasta;
    m_cancelar = lista.cancelar;
}

void VentanaFondos::ArmoBotonesCabeza(QWidget *panel)
{
    m_rAcepta = ControlesNombrados::Boton(panel, "CMDRAcepta", "&Aceptar");
    m_rCancel = ControlesNombrados::Boton(panel, "CMDRCancel", "&Cancelar");
}

// Call once per window: a widget takes a single top-level layout, and Qt refuses a second one. The
// stretch of 1 gives the tabs the height left over by the caption.
void VentanaFondos::Dispongo(int ancho, int alto)
{
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_informa);
    todo->addWidget(m_tabs, 1);
    resize(ancho, alto);
}

void VentanaFondos::Inicializo(const QString &origen, const QString &select, const QString &orden,
                               const QString &nombre)
{
    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, origen, PerfilUsuario);
    // The whole state is assigned at once, so fields not named here return to their defaults;
    // anything set on it earlier is lost.
    m_estadoTabla = {.grilla = m_tabla,
                     .conexion = ConexionGestionData.get(),
                     .select = select,
                     .orden = orden,
                     .nombre = nombre};
    ListaYDetalle::PreparoGrillas({&m_estadoTabla});
    RutinasGrilla::ConectoGrilla(*this, m_estadoTabla, true);
}

void VentanaFondos::MuestroPeriodo()
{
    const PeriodoFondosArea &periodo = DatosGenerales.PeriodoFondos;
    m_desde->setValor(periodo.IngresoDesde);
    m_hasta->setValor(periodo.IngresoHasta);
    // m_fecha starts null and is not created in this class, so the derived window must assign it
    // before this runs.
    m_fecha->setValor(periodo.IngresoDesde);
}

void VentanaFondos::ConectoLista()
{
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, [this] { cambioFila(); });
    // With Shift the grid toolkit's own menu opens instead (ConectoGrilla).
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        RutinasGenerales::DoyFoco(m_tabla->Vista());
        if (!conShift)
            menuLista();
    });
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this,
            [this] { Procesar(hayFila() ? QStringLiteral("M") : QStringLiteral("N")); });
    connect(m_cancelar, &QPushButton::clicked, this, &VentanaFondos::cerrar);
}

bool VentanaFondos::ProcesoTecla(const QEvent &evento, bool conFila,
                                 const std::function<void(const QString &)> &proceso)
{
    // The cast is unchecked: the caller must pass a key event, having tested its type first.
    const QString modo = MenuABM::ModoDeTecla(static_cast<const QKeyEvent &>(evento), conFila);
    if (modo.isEmpty())
        return false;
    proceso(modo);
    return true;
}

bool VentanaFondos::event(QEvent *evento)
{
    // The flag is tested last, so other events leave it alone. If Show comes first, exchange
    // returns false and the list gets the focus; the WindowActivate after it finds true and leaves
    // the focus where the user put it.
    if ((evento->type() == QEvent::WindowActivate || evento->type() == QEvent::Show) &&
        !std::exchange(m_activada, true))
        RutinasGenerales::DoyFoco(m_tabla->Vista());
    if (evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
        if (m_tabs->currentIndex() == 0)
            cerrar();
        else
            EscapeEnDetalle();
        // Returning true ends the key here, so Esc does not go on to a parent widget.
        return true;
    }
    return QWidget::event(evento);
}

void VentanaFondos::cerrar()
{
    RutinasGenerales::CierroDesdeLaLista(*this, *m_tabs, m_puedoCerrar);
}

void VentanaFondos::closeEvent(QCloseEvent *evento)
{
    // An empty m_modo stands for no operation under way, so derived windows must clear it when one
    // ends.
    RutinasGenerales::AlCerrarDesdeLaLista(*evento, *m_tabs, m_puedoCerrar, m_modo.isEmpty());
}
