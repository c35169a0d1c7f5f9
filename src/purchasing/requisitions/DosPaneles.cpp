/*
 * Builds a window of two stacked panels, a browse and an entry form, and switches between them.
 * ArmoConsulta makes the browse controls; ArmoPaneles stores them in the window's members and
 * passes the panel to ArmoEntrada, which lays both panels out in the window. Estado fills the two
 * grid states that Conecto and Inicializo then work on, so it has to come before them. The later
 * passes hide one panel, show the other and, on the way back, reread the headers.
 */
#include "DosPaneles.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "RutinasGeneralesFormularios.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace DosPaneles {

Consulta ArmoConsulta(const std::vector<Campos::Campo> &filtros, int altoTabla, int altoTabla2)
{
    Consulta p;
    // The panel has no parent yet: it belongs to the caller until ArmoEntrada adds it to the
    // window's layout.
    p.panel = new QWidget;
    p.panel->setObjectName(QStringLiteral("Panel_0"));
    p.filtros = std::make_unique<Campos::Tabla>(p.panel, filtros);
    p.continuar = new QPushButton(QStringLiteral("&Aceptar"));
    p.continuar->setObjectName(QStringLiteral("CMDContinuar"));
    p.cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    p.cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    p.tabla = new BrowseGrid;
    p.tabla->setObjectName(QStringLiteral("Tabla"));
    p.tabla2 = new BrowseGrid;
    p.tabla2->setObjectName(QStringLiteral("Tabla2"));
    auto *fila = new QHBoxLayout;
    fila->addLayout(p.filtros->Disposicion());
    fila->addStretch();
    fila->addWidget(p.continuar);
    fila->addWidget(p.cancelar);
    auto *browse = new QVBoxLayout(p.panel);
    browse->addLayout(fila);
    // The two heights are stretch factors: 2 and 1 give the upper grid about two thirds of the
    // height the grids share.
    browse->addWidget(p.tabla, altoTabla);
    browse->addWidget(p.tabla2, altoTabla2);
    return p;
}

Entrada ArmoEntrada(QWidget &ventana, QWidget *consulta)
{
    Entrada e;
    e.panel = new QWidget;
    e.panel->setObjectName(QStringLiteral("Panel_1"));
    e.aceptar = new QPushButton(QStringLiteral("&Aceptar"));
    e.cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    auto *columna = new QVBoxLayout(e.panel);
    e.contenido = new QVBoxLayout;
    columna->addLayout(e.contenido, 1);
    columna->addLayout(Botonera(e.aceptar, e.cancelar));
    // Named after the button row, which names a dialog's pair.
    e.aceptar->setObjectName(QStringLiteral("CMDAceptar2"));
    e.cancelar->setObjectName(QStringLiteral("CMDCancelar2"));
    // The window must not have a layout yet, since Qt keeps the first one and refuses a second.
    auto *todo = new QVBoxLayout(&ventana);
    todo->addWidget(consulta, 1);
    todo->addWidget(e.panel, 1);
    e.panel->hide();
    return e;
}

EstadoGrilla Estado(BrowseGrid *grilla, const QString &select, const QString &orden,
                    const QString &nombre)
{
    return EstadoGrilla{.grilla = grilla,
                        .conexion = ConexionGestionData.get(),
                        .select = select,
                        .orden = orden,
                        .nombre = nombre};
}

void Conecto(QWidget &ventana, EstadoGrilla &cabezas, EstadoGrilla &lineas,
             const std::function<void()> &alCambiarCabeza, const std::function<void()> &menuCabezas,
             const std::function<void()> &menuLineas)
{
    RutinasGrilla::ConectoGrilla(ventana, cabezas, true);
    RutinasGrilla::ConectoGrilla(ventana, lineas, true);
    // The window is the context of these connections, so Qt drops them when it is destroyed.
    QObject::connect(cabezas.grilla, &BrowseGrid::FilaActualCambiada, &ventana, alCambiarCabeza);
    const std::pair<BrowseGrid *, std::function<void()>> menus[] = {{cabezas.grilla, menuCabezas},
                                                                    {lineas.grilla, menuLineas}};
    for (const auto &[grilla, menu] : menus) {
        if (menu)
            QObject::connect(grilla, &BrowseGrid::MenuPedido, &ventana,
                             [abro = menu](bool conShift) {
                                 if (!conShift)
                                     abro();
                             });
        // Done for a grid without a menu too, since the window filters its keys all the same.
        grilla->Vista()->installEventFilter(&ventana);
    }
}

void Inicializo(QWidget &ventana, const EstadoGrilla &cabezas, const EstadoGrilla &lineas)
{
    RutinasGenerales::InicializoFormulario(&ventana);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*cabezas.grilla, cabezas.nombre);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*lineas.grilla, lineas.nombre);
}

void MuestroEntrada(QWidget *consulta, QWidget *entrada, QPushButton *cancelarEntrada)
{
    consulta->setEnabled(false);
    consulta->hide();
    entrada->show();
    cancelarEntrada->setDefault(true);
}

void VuelvoAConsulta(QWidget *consulta, QWidget *entrada, QPushButton *cancelarConsulta,
                     EstadoGrilla &cabezas)
{
    entrada->hide();
    consulta->setEnabled(true);
    consulta->show();
    cancelarConsulta->setDefault(true);
    RutinasGrilla::RefrescoGrilla(cabezas);
}

} // namespace DosPaneles

VentanaDosPaneles::VentanaDosPaneles(QWidget *padre) : QWidget(padre)
{
}

VentanaDosPaneles::~VentanaDosPaneles() = default;

QVBoxLayout *VentanaDosPaneles::ArmoPaneles(DosPaneles::Consulta consulta)
{
    // The order must match that of the tuple in Controles: the two buttons share a type, as do the
    // grids, so a swap would compile unnoticed.
    std::tie(Panel_0, CMDContinuar, CMDCancelar, Tabla, Tabla2) = consulta.Controles();
    // Moved into the window because the local structure dies at the end of this method.
    m_filtros = std::move(consulta.filtros);
    const DosPaneles::Entrada entrada = DosPaneles::ArmoEntrada(*this, Panel_0);
    std::tie(Panel_1, CMDAceptar2, CMDCancelar2) = entrada.Controles();
    return entrada.contenido;
}

void VentanaDosPaneles::MuestroEntrada()
{
    DosPaneles::MuestroEntrada(Panel_0, Panel_1, CMDCancelar2);
}

void VentanaDosPaneles::VuelvoAConsulta()
{
    // The header state must have been filled by now, as its grid is reread here.
    DosPaneles::VuelvoAConsulta(Panel_0, Panel_1, CMDCancelar, m_estadoC);
}
