#pragma once

#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "TablaDeCampos.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

class BrowseGrid;
class QPushButton;
class QVBoxLayout;

// The layout the requisitions, the quotation entry and the purchase-sheet windows share: a
// browse panel ("Panel_0") of filters over the grid of headers ("Tabla") and that of the current
// header's lines ("Tabla2"), and an entry panel ("Panel_1"), hidden until a header is taken,
// whose contents stand over "&Aceptar" ("CMDAceptar2") and "&Cancelar" ("CMDCancelar2"); the
// window passes from one panel to the other and back.
namespace DosPaneles {

struct Consulta
{
    QWidget *panel = nullptr;
    std::unique_ptr<Campos::Tabla> filtros;
    QPushButton *continuar = nullptr; // "&Aceptar" ("CMDContinuar")
    QPushButton *cancelar = nullptr;  // "&Cancelar" ("CMDCancelar")
    BrowseGrid *tabla = nullptr;
    BrowseGrid *tabla2 = nullptr;

    // The panel, its buttons and its grids, for the window's own names.
    auto Controles() const { return std::tuple{panel, continuar, cancelar, tabla, tabla2}; }
};
// The browse panel: the filter fields given, with its two buttons beside them, over the two
// grids, which share the height in the proportion given.
Consulta ArmoConsulta(const std::vector<Campos::Campo> &filtros, int altoTabla = 1,
                      int altoTabla2 = 1);

struct Entrada
{
    QWidget *panel = nullptr;
    QVBoxLayout *contenido = nullptr; // what the window puts over the buttons
    QPushButton *aceptar = nullptr;
    QPushButton *cancelar = nullptr;

    auto Controles() const { return std::tuple{panel, aceptar, cancelar}; }
};
// The entry panel, and both panels laid out in the window, each taking all its height while
// shown; the entry panel hidden.
Entrada ArmoEntrada(QWidget &ventana, QWidget *consulta);

// A grid's state over the company's connection: its statement, its order and the name its
// layout is kept under.
EstadoGrilla Estado(BrowseGrid *grilla, const QString &select, const QString &orden,
                    const QString &nombre);

// The two grids' states connected to the window's toolkit: a new current header opens its
// lines (`alCambiarCabeza`); the menu key over either grid (not with Shift, which keeps the
// toolkit's own) opens the window's menu for it, when it has one; the window filters both
// grids' keys.
void Conecto(QWidget &ventana, EstadoGrilla &cabezas, EstadoGrilla &lineas,
             const std::function<void()> &alCambiarCabeza, const std::function<void()> &menuCabezas,
             const std::function<void()> &menuLineas = {});
// The window's standard load, then the user's layouts of both grids.
void Inicializo(QWidget &ventana, const EstadoGrilla &cabezas, const EstadoGrilla &lineas);

// From the browse to the entry: the browse closed and hidden, the entry shown, its "&Cancelar"
// the default button.
void MuestroEntrada(QWidget *consulta, QWidget *entrada, QPushButton *cancelarEntrada);
// Back to the browse: the entry hidden, the browse open again with its "&Cancelar" the default
// button and its headers read again where the user left them.
void VuelvoAConsulta(QWidget *consulta, QWidget *entrada, QPushButton *cancelarConsulta,
                     EstadoGrilla &cabezas);

} // namespace DosPaneles

// A window on both panels: their controls, the browse panel's filters and the states of its two
// grids, and the passes from one panel to the other.
class VentanaDosPaneles : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    ~VentanaDosPaneles() override;

protected:
    explicit VentanaDosPaneles(QWidget *padre);

    // Both panels laid out in the window, `consulta` the browse panel: the layout that takes
    // what the window puts over the entry panel's buttons.
    QVBoxLayout *ArmoPaneles(DosPaneles::Consulta consulta);
    void MuestroEntrada();
    void VuelvoAConsulta();

    std::unique_ptr<Campos::Tabla> m_filtros;
    EstadoGrilla m_estadoC;
    EstadoGrilla m_estadoI;
    QWidget *Panel_0 = nullptr;
    QWidget *Panel_1 = nullptr;
    BrowseGrid *Tabla = nullptr;
    BrowseGrid *Tabla2 = nullptr;
    QPushButton *CMDContinuar = nullptr;
    QPushButton *CMDCancelar = nullptr;
    QPushButton *CMDAceptar2 = nullptr;
    QPushButton *CMDCancelar2 = nullptr;
};
