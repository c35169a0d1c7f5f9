/*
 * Builds the window that queries the audit log and the tables of changes, with a criteria panel
 * and a result grid for each. Index 0 is the log and index 1 the change tables in the paired
 * arrays of dates, users, tables, grids and grid states. The constructor lays out and connects the
 * controls, then fills the lists. Ejecutar turns one panel's criteria into a condition through
 * ConsultaAuditoria, stores it in that panel's EstadoGrilla and has AbroGrilla open it. The menu
 * list drives the operations list, which is filled again when the menu changes.
 */
#include "FRMAuditoria.h"

#include "ArchivoUsuarios.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConsultaAuditoria.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "MDIMenuPrincipal.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "clsConexion.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Each item carries its description and code in one text, split at the semicolon that listaFiltro
// configures. The first entry is selected, so a list with entries starts with a choice; an empty
// one stays at index -1.
void llenoFiltro(ComboMultiColumna &combo, const QList<ConsultaAuditoria::Entrada> &entradas)
{
    combo.Clear();
    for (const ConsultaAuditoria::Entrada &e : entradas)
        combo.AddItem(e.descripcion + u';' + e.codigo);
    if (combo.count() > 0)
        combo.setCurrentIndex(0);
}

// The code of the entry chosen; empty for the "any" entry that every list but the change
// tables begins with.
QString codigoFiltro(const ComboMultiColumna &combo, bool conCualquiera = true)
{
    // With nothing chosen currentIndex is -1, which both limits catch. Index 0 gives an empty code
    // in the lists that begin with the "any" entry, but the first table's code when conCualquiera
    // is false.
    if (combo.currentIndex() < (conCualquiera ? 1 : 0))
        return {};
    return combo.Valor().trimmed();
}

ComboMultiColumna *listaFiltro(const QString &nombre, QWidget *padre)
{
    auto *c = new ComboMultiColumna(padre);
    c->setObjectName(nombre);
    c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    // Only the description is shown; the code stays in the hidden column, from where codigoFiltro
    // gets it through Valor.
    c->setColumnasVisibles(1);
    return c;
}

} // namespace

// m_menu and m_operacion start under the window because panel 0 does not exist yet, and move into
// it in the loop. m_cancelar must exist by then too, since the date checks receive it.
FRMAuditoria::FRMAuditoria(QWidget *parent)
    : QWidget(parent), m_tabs(new QTabWidget(this)),
      m_menu(listaFiltro(QStringLiteral("COMMenu"), this)),
      m_operacion(listaFiltro(QStringLiteral("COMOperacion"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMAuditoria"));
    setWindowTitle(QStringLiteral("Auditoría"));
    m_tabs->setObjectName(QStringLiteral("TABDatos"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *criterios = new QWidget(m_tabs);
    auto *paneles = new QHBoxLayout(criterios);
    for (int p = 0; p < 2; ++p) {
        auto *panel = new QGroupBox(
            p == 0 ? QStringLiteral(" Auditoría") : QStringLiteral(" Tabla"), criterios);
        panel->setObjectName(QStringLiteral("PNLDatos%1").arg(p));
        // A widget's font passes to its children, so the labels and fields of the panel turn bold
        // as well unless they set a font of their own.
        QFont negrita = panel->font();
        negrita.setBold(true);
        panel->setFont(negrita);
        auto *g = new QGridLayout(panel);
        m_desde[p] = new EditFecha(panel);
        m_hasta[p] = new EditFecha(panel);
        m_desde[p]->setObjectName(QStringLiteral("TXTDesdeFecha%1").arg(p));
        m_hasta[p]->setObjectName(QStringLiteral("TXTHastaFecha%1").arg(p));
        m_desde[p]->setValor(QDate::currentDate().addDays(-30));
        m_hasta[p]->setValor(QDate::currentDate());
        m_usuarios[p] = listaFiltro(QStringLiteral("COMUsuario%1").arg(p), panel);
        m_tablas[p] = listaFiltro(QStringLiteral("COMTablas%1").arg(p), panel);
        // The row advances with the last control of each line. Panel 0 has two lines more, menu
        // and operation, so its button lands in row 5 and that of panel 1 in row 3.
        int f = 0;
        const auto rotulo = [panel](const QString &texto, QWidget *control) {
            return RutinasGenerales::Rotulo(texto, control, panel);
        };
        g->addWidget(rotulo(QStringLiteral("Fecha  &Desde"), m_desde[p]), f, 0);
        g->addWidget(m_desde[p], f, 1);
        g->addWidget(rotulo(QStringLiteral("&Hasta"), m_hasta[p]), f, 2);
        g->addWidget(m_hasta[p], f++, 3);
        g->addWidget(rotulo(QStringLiteral("&Usuario"), m_usuarios[p]), f, 0);
        g->addWidget(m_usuarios[p], f++, 1, 1, 3);
        if (p == 0) {
            m_menu->setParent(panel);
            m_operacion->setParent(panel);
            g->addWidget(rotulo(QStringLiteral("&Menú"), m_menu), f, 0);
            g->addWidget(m_menu, f++, 1, 1, 3);
            g->addWidget(rotulo(QStringLiteral("&Operación"), m_operacion), f, 0);
            g->addWidget(m_operacion, f++, 1, 1, 3);
        }
        g->addWidget(rotulo(QStringLiteral("&Tablas"), m_tablas[p]), f, 0);
        g->addWidget(m_tablas[p], f++, 1, 1, 3);
        auto *ejecutar = new QPushButton(QStringLiteral("&Ejecutar"), panel);
        ejecutar->setObjectName(QStringLiteral("CMDEjecutar%1").arg(p));
        g->addWidget(ejecutar, f, 3);
        // p is captured by value, as the loop variable is gone by the time the button is pressed.
        connect(ejecutar, &QPushButton::clicked, this, [this, p] { Ejecutar(p); });
        for (EditFecha *d : {m_desde[p], m_hasta[p]})
            RutinasGenerales::ControloFechaAlDejar(*this, *d, m_cancelar,
                                                   Dialogos::Icono::Informacion);
        paneles->addWidget(panel);
    }
    m_tabs->addTab(criterios, QStringLiteral("Criterios de &Selección"));
    for (int p = 0; p < 2; ++p) {
        m_grillas[p] = new BrowseGrid(m_tabs);
        m_grillas[p]->setObjectName(p == 0 ? QStringLiteral("Tabla") : QStringLiteral("Tabla1"));
        m_tabs->addTab(m_grillas[p], p == 0 ? QStringLiteral("Resultado &Auditoría")
                                            : QStringLiteral("Resultado &Tabla"));
        m_estados[p].grilla = m_grillas[p];
        // This is the plain pointer held at this moment; a connection put into ConexionGestionData
        // later would not reach the states of an open window.
        m_estados[p].conexion = ConexionGestionData.get();
    }
    // The captions have accents and are read as UTF-8, while the field names are plain ASCII. Only
    // grid 0 gets fixed columns, as its query is on AUDITA each time; those of grid 1 depend on
    // the table chosen.
    const char *const columnas[][2] = {{"Fecha", "FECHA"}, {"Usuario", "USUARIO"},
                                       {"Menú", "MENU"},   {"Operación", "OPERACION"},
                                       {"Clave", "CLAVE"}, {"Detalles", "DETALLES"},
                                       {"Tabla", "TABLA"}, {"Computadora", "COMPUTADORA"}};
    for (const auto &c : columnas)
        m_grillas[0]->AgregoColumna(
            {.DataField = QString::fromLatin1(c[1]), .Caption = QString::fromUtf8(c[0])});
    m_estados[0].nombre = QStringLiteral("Auditoria");
    m_estados[0].select = QStringLiteral("SELECT * FROM AUDITA ");
    m_estados[0].orden = QStringLiteral("ORDER BY FECHA");
    // The context menu can be asked for before any query has run, so both states start with a full
    // SELECT. Ejecutar replaces this one with the table chosen.
    m_estados[1].select = QStringLiteral("SELECT * FROM ARTICULO ");
    for (int p = 0; p < 2; ++p)
        connect(m_grillas[p], &BrowseGrid::MenuPedido, this, [this, p] {
            // Emptied first so that a choice left from an earlier menu is not taken for a new one.
            OpcionMenuContextual.clear();
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estados[p]);
        });

    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabs, 1);
    todo->addLayout(pie);
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    // Connected before the lists are filled, so selecting the first menu in CargoMenu already
    // loads its operations.
    connect(m_menu, &QComboBox::currentIndexChanged, this, [this] { CargoOperaciones(); });

    // The lists are loaded last, once the controls exist and the window has the title that
    // CargoUsuarios passes to Leo.
    RutinasGenerales::InicializoFormulario(this);
    CargoUsuarios();
    CargoMenu();
    CargoTablas();
}

FRMAuditoria::~FRMAuditoria() = default;

void FRMAuditoria::CargoUsuarios()
{
    // If the user file cannot be read, this entry remains the only one and the query can still be
    // run for everybody.
    QList<ConsultaAuditoria::Entrada> entradas{{QStringLiteral("Cualquier Usuario"), QString()}};
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    if (ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios, windowTitle()))
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios)) {
            const QString nombre = u.NombreCompleto.trimmed();
            // The full name is shown when there is one, but the code is the short name in both
            // cases, so the filter does not depend on what is displayed.
            entradas.append({nombre.isEmpty() ? u.Nombre.trimmed() : nombre, u.Nombre.trimmed()});
        }
    for (ComboMultiColumna *c : m_usuarios)
        llenoFiltro(*c, entradas);
}

void FRMAuditoria::CargoMenu()
{
    llenoFiltro(*m_menu, ConsultaAuditoria::Menus());
    // Called outright because QComboBox signals only a change of index; the operations are filled
    // even when no menu was selected.
    CargoOperaciones();
}

void FRMAuditoria::CargoOperaciones()
{
    llenoFiltro(*m_operacion, ConsultaAuditoria::Operaciones(codigoFiltro(*m_menu)));
}

void FRMAuditoria::CargoTablas()
{
    const Sistema::RelojDeArena reloj;
    const ConsultaAuditoria::Tablas tablas =
        ConsultaAuditoria::TablasConocidas(ConexionGestionData->Tablas(true));
    llenoFiltro(*m_tablas[0], tablas.auditoria);
    // This list has no "any" entry, so its first table starts out chosen and a change query is on
    // one table at a time.
    llenoFiltro(*m_tablas[1], tablas.cambios);
}

void FRMAuditoria::Ejecutar(int panel)
{
    const QDate desde = m_desde[panel]->Valor();
    const QDate hasta = m_hasta[panel]->Valor();
    if (!desde.isValid() || !hasta.isValid()) {
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Informacion,
                         windowTitle());
        return;
    }
    // Both grids lose their order and filter, not just the one about to be opened, as a filter
    // from the last query may name columns the new one lacks. This has to come before the new
    // orden is stored below.
    for (int p = 0; p < 2; ++p) {
        RutinasGrilla::LimpioSeleccionGrilla(*m_grillas[p], m_estados[p].orden);
        RutinasGrilla::LimpioFiltroGrilla(*m_grillas[p], m_estados[p].filtro,
                                          m_estados[p].valoresFiltro);
    }
    // Optional because Cambios may give no condition; then nothing is opened and the criteria tab
    // stays in front.
    std::optional<ConsultaAuditoria::Condicion> condicion;
    EstadoGrilla &estado = m_estados[panel];
    if (panel == 0) {
        condicion = ConsultaAuditoria::Auditoria(
            desde, hasta, codigoFiltro(*m_menu), codigoFiltro(*m_operacion),
            codigoFiltro(*m_tablas[0]), codigoFiltro(*m_usuarios[0]));
        estado.select = QStringLiteral("SELECT * FROM AUDITA ");
    } else {
        const QString tabla = codigoFiltro(*m_tablas[1], false);
        condicion = ConsultaAuditoria::Cambios(tabla, desde, hasta, codigoFiltro(*m_usuarios[1]));
        if (!condicion)
            return;
        // The columns left belong to the table queried before. Removing column 0 shifts the others
        // down, so the loop ends when none remain.
        while (m_grillas[1]->CantidadColumnas() > 0)
            m_grillas[1]->QuitoColumna(0);
        // A table name cannot be bound as a parameter, so it goes into the text, taken from the
        // list that CargoTablas filled; the values of the condition travel apart in valoresWhere.
        estado.select = QStringLiteral("SELECT * FROM %1 ").arg(tabla);
    }
    estado.where = condicion->where;
    estado.valoresWhere = condicion->valores;
    estado.orden = condicion->orden;
    RutinasGrilla::AbroGrilla(*this, estado);
    // Tab 0 holds the criteria, so the result of panel 0 is in tab 1 and that of panel 1 in tab 2.
    m_tabs->setCurrentIndex(panel + 1);
}

void FRMAuditoria::Cancelar()
{
    // From a result the button goes back to the criteria, which keep what was entered; only from
    // there does it close the window.
    if (m_tabs->currentIndex() > 0) {
        m_tabs->setCurrentIndex(0);
        return;
    }
    close();
}
