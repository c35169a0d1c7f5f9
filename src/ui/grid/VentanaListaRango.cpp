/*
 * Builds the widgets and connections that windows listing a range of codes have in common, and
 * leaves the records themselves to the derived class through its virtual operations. The
 * constructor makes and names the controls; the derived class then lays out the list, fills the
 * grid state and builds its two field tables, and ConectoLista ties the events to them. From then
 * on the buttons, keys and mouse end in those virtual operations. AbroRango turns the typed bounds
 * into the condition and reopens the grid on the shared `m_estado`.
 */
#include "VentanaListaRango.h"

#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "Conexiones.h"
#include "MenuABM.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasPemrinConsultas.h"
#include "TablaDeCampos.h"
#include "VentanaLista.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// Members are initialised in the order the class declares them, so `m_lista` has to stay declared
// before the boxes, button and grids that take it as parent. `m_detalle` is null unless a name for
// it is given.
VentanaListaRango::VentanaListaRango(QWidget *parent, const Nombres &nombres)
    : QWidget(parent), m_tabs(new QTabWidget(this)), m_lista(new QWidget(this)),
      m_desde(new QLineEdit(m_lista)), m_hasta(new QLineEdit(m_lista)),
      m_listo(new QPushButton(nombres.textoListo, m_lista)), m_grilla(new BrowseGrid(m_lista)),
      m_detalle(nombres.detalle ? new BrowseGrid(m_lista) : nullptr), m_cabeza(new QGroupBox(this)),
      m_datos(new QGroupBox(this)), m_descripcion(new QLabel(this)),
      m_continuar(new QPushButton(QStringLiteral("C&ontinuar"), this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QLatin1String(nombres.ventana));
    m_tabs->setObjectName(QStringLiteral("TABDatos"));
    m_grilla->setObjectName(QStringLiteral("Tabla"));
    if (m_detalle)
        m_detalle->setObjectName(QLatin1String(nombres.detalle));
    m_desde->setObjectName(QLatin1String(nombres.desde));
    m_hasta->setObjectName(QLatin1String(nombres.hasta));
    m_listo->setObjectName(QLatin1String(nombres.listo));
    m_cabeza->setObjectName(QStringLiteral("PNLCabeza"));
    m_datos->setObjectName(QStringLiteral("PNLDatos"));
    m_descripcion->setObjectName(QStringLiteral("LBLTexto"));
    m_continuar->setObjectName(QLatin1String(nombres.continuar));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
}

// Defaulted here and not in the header, where Campos::Tabla is only declared: the unique_ptr
// members need its full type to delete it.
VentanaListaRango::~VentanaListaRango() = default;

QVBoxLayout *VentanaListaRango::ArmoLista()
{
    auto *rango = new QHBoxLayout;
    rango->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Desde"), m_desde, m_lista));
    rango->addWidget(m_desde);
    rango->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Hasta"), m_hasta, m_lista));
    rango->addWidget(m_hasta);
    rango->addWidget(m_listo);
    rango->addStretch();
    // Built on `m_lista`, so it becomes that widget's layout at once; a second call would find the
    // layout already set. The caller adds `m_grilla`, and `m_detalle` if there is one.
    auto *lista = new QVBoxLayout(m_lista);
    lista->setContentsMargins(0, 0, 0, 0);
    lista->addLayout(rango);
    return lista;
}

// `crear` hands over the label made by the constructor instead of a new one, so the field serves
// for one place only and must not be used after the window is gone.
Campos::Campo VentanaListaRango::CampoDescripcion()
{
    return {.nombre = QStringLiteral("LBLTexto"),
            .tipo = Campos::Tipo::Propio,
            .alLado = true,
            .crear = [this] { return m_descripcion; },
            .enCelda = true};
}

Campos::Campo VentanaListaRango::CampoContinuar()
{
    // The name is taken from the button itself, so it matches the one the window gave in
    // `Nombres`.
    return {.nombre = m_continuar->objectName(),
            .tipo = Campos::Tipo::Propio,
            .alLado = true,
            .crear = [this] { return m_continuar; },
            .enCelda = true};
}

// The header is searched first: a name present in both tables gives the header's control. Both
// tables must be built before the first call.
QWidget *VentanaListaRango::Control(const QString &nombre) const
{
    if (QWidget *w = m_camposCabeza->Control(nombre))
        return w;
    return m_camposDatos->Control(nombre);
}

void VentanaListaRango::EstadoLista(const QString &nombre, const QString &select,
                                    const QString &orden)
{
    // The state holds the connection without owning it. The order given here is the initial one;
    // AbroRango replaces it.
    m_estado.grilla = m_grilla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = nombre;
    m_estado.select = select;
    m_estado.orden = orden;
}

void VentanaListaRango::ConectoLista()
{
    m_aceptar->setEnabled(false);
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(false);
    // The keys arrive at the view inside the grid, so the filter goes there; TeclaDeLista compares
    // against that same object.
    m_grilla->Vista()->installEventFilter(this);
    // The lambdas call the virtual methods at the click, when the derived object is complete, so
    // its own versions run.
    connect(m_listo, &QPushButton::clicked, this, [this] { Listo(); });
    connect(m_continuar, &QPushButton::clicked, this, [this] { Continuo(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelo(); });
    VentanaLista::ConectoGrilla(
        *this, *m_tabs, m_estado, [this](const QString &modo) { Procesar(modo); },
        [this] { menuGrilla(); });
    RutinasGrilla::ConectoOrdenYFiltro(*this, m_estado);
}

void VentanaListaRango::ConsultaDeRango()
{
    for (QLineEdit *rango : {m_desde, m_hasta})
        AlClicDerecho(rango, [this, rango](Qt::KeyboardModifiers) {
            SubtipoConsulta.clear();
            m_grilla->setEnabled(false);
            const bool elegido =
                RutinasPemrin::ConsultoGeneral(*rango, {}, QStringLiteral("FRMConsultaArticulos"));
            // Enabled again whether or not a code was chosen, and before moving on, since a
            // disabled grid could not take the focus.
            m_grilla->setEnabled(true);
            if (elegido)
                RutinasGenerales::PasoSiguienteControl(this);
        });
}

// With a width of 4, "12" becomes "0012", while "12345" stays whole because rightJustified does
// not cut. Each name must belong to a QLineEdit of either table, so the tables have to exist
// already.
void VentanaListaRango::RellenoConCeros(std::span<const std::pair<const char *, int>> campos)
{
    for (const auto &[nombre, largo] : campos) {
        auto *campo = qobject_cast<QLineEdit *>(Control(QString::fromLatin1(nombre)));
        // A plain copy for the lambda, which runs long after the caller's span may have gone.
        const int n = largo;
        RutinasGenerales::AlDejarCampo(*campo, [campo, n] {
            if (!campo->text().trimmed().isEmpty())
                campo->setText(campo->text().trimmed().rightJustified(n, QLatin1Char('0')));
        });
    }
}

void VentanaListaRango::AbroRango(
    const std::function<QString(const QString &, const QString &, QVariantList &)> &where,
    const QString &orden)
{
    // Runs before the new order is assigned below, as it works with the order left by the previous
    // opening.
    RutinasGrilla::LimpioSeleccionGrilla(*m_grilla, m_estado.orden);
    RutinasGrilla::LimpioFiltroGrilla(*m_grilla, m_estado.filtro, m_estado.valoresFiltro);
    // `where` receives this list to put its values in; left uncleared, those of the previous range
    // would stay ahead of them and no longer match the placeholders.
    m_estado.valoresWhere.clear();
    m_estado.where = where(m_desde->text(), m_hasta->text(), m_estado.valoresWhere);
    m_estado.orden = orden;
    RutinasGrilla::AbroGrilla(*this, m_estado);
}

bool VentanaListaRango::TeclaDeLista(QObject *objeto, QEvent *evento)
{
    // False lets the event go on to the view, so the other keys and events keep their usual
    // effect.
    if (objeto != m_grilla->Vista() || evento->type() != QEvent::KeyPress)
        return false;
    auto *tecla = static_cast<QKeyEvent *>(evento);
    if (tecla->key() == Qt::Key_Menu) {
        menuGrilla();
        return true;
    }
    return MenuABM::Tecla(*tecla, *m_grilla, [this](const QString &modo) { Procesar(modo); });
}
