/*
 * Lays out and drives a window with a grid tab and a properties tab. Whether tab 0 is enabled is
 * the state the functions share: Entrada disables it while a record is being entered,
 * VuelvoAGrilla enables it again, and Cancelo and the row signal in ConectoGrilla decide by it.
 * Armo has to run first, as the others address the tabs by their positions.
 */
#include "VentanaLista.h"

#include "BrowseGrid.h"
#include "Dialogos.h"
#include "RutinasGrilla.h"
#include "RutinasGrillaMaestros.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace VentanaLista {

void Armo(QWidget &ventana, QTabWidget &tabs, QWidget &grilla, const QString &tituloGrilla,
          QWidget &cabeza, QWidget &datos, QPushButton &aceptar, QPushButton &cancelar)
{
    auto *propiedades = new QWidget(&tabs);
    auto *vp = new QVBoxLayout(propiedades);
    cabeza.setParent(propiedades);
    datos.setParent(propiedades);
    vp->addWidget(&cabeza);
    vp->addWidget(&datos, 1);
    // The order fixes the indexes used elsewhere: 0 is the grid, 1 the properties.
    tabs.addTab(&grilla, tituloGrilla);
    tabs.addTab(propiedades, QStringLiteral("&Propiedades"));
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(&aceptar);
    pie->addWidget(&cancelar);
    auto *todo = new QVBoxLayout(&ventana);
    todo->addWidget(&tabs, 1);
    todo->addLayout(pie);
}

// Tab 0 is enabled before the refresh, so a row change the refresh signals passes the test in
// ConectoGrilla and is processed as "V".
void VuelvoAGrilla(QTabWidget &tabs, QWidget &cabeza, QWidget &datos, QPushButton &aceptar,
                   EstadoGrilla &estado)
{
    aceptar.setEnabled(false);
    cabeza.setEnabled(false);
    datos.setEnabled(false);
    tabs.setTabEnabled(0, true);
    tabs.setCurrentIndex(0);
    RutinasGrilla::RefrescoGrilla(estado);
}

// One step back per call: an open lookup list closes first, then an entry in progress is left
// through vuelvo, and with the grid available the window closes. vuelvo must hold a function.
void Cancelo(QWidget &ventana, QTabWidget &tabs, RutinasGrilla::ConsultaRapida &consulta,
             const std::function<void()> &vuelvo)
{
    if (consulta.CierroSiAbierta())
        return;
    if (tabs.isTabEnabled(0)) {
        ventana.close();
        return;
    }
    vuelvo();
}

// Entry has two stages: with enClave just the head is open, and without it the data and the accept
// button are.
void Paneles(QWidget &cabeza, QWidget &datos, QPushButton &aceptar, bool enClave)
{
    cabeza.setEnabled(enClave);
    datos.setEnabled(!enClave);
    aceptar.setEnabled(!enClave);
}

void Entrada(QTabWidget &tabs, QWidget &cabeza, QWidget &datos, QPushButton &aceptar, bool enClave)
{
    // Page 1 is shown before tab 0 is disabled, so the current tab is not the one being disabled.
    tabs.setCurrentIndex(1);
    tabs.setTabEnabled(0, false);
    Paneles(cabeza, datos, aceptar, enClave);
}

void AvisoFilaEliminada(const QString &registro, const QWidget &ventana)
{
    Dialogos::MsgBox(QStringLiteral("%1 fue eliminado o no puede ser leido, refresque la grilla "
                                    "para ver los nuevos cambios.")
                         .arg(registro.left(1).toUpper() + registro.mid(1)),
                     Dialogos::Icono::Informacion, ventana.windowTitle());
}

// Key_Return is the main Enter key and Key_Enter the keypad's. Any other key gives an empty
// string, meaning no operation.
QString OperacionDeTecla(int tecla)
{
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter ? QStringLiteral("M")
           : tecla == Qt::Key_Insert                         ? QStringLiteral("N")
           : tecla == Qt::Key_Delete                         ? QStringLiteral("E")
                                                             : QString();
}

// estado.grilla must be set before this call. The connections keep references to tabs and estado,
// which must live as long as the window; menu may be empty, procesar may not.
void ConectoGrilla(QWidget &ventana, QTabWidget &tabs, EstadoGrilla &estado,
                   std::function<void(const QString &)> procesar, std::function<void()> menu)
{
    BrowseGrid &grilla = *estado.grilla;
    QObject::connect(grilla.Vista(), &QAbstractItemView::doubleClicked, &ventana,
                     [procesar] { procesar(QStringLiteral("M")); });
    QObject::connect(&grilla, &BrowseGrid::MenuPedido, &ventana,
                     [&ventana, &estado, menu](bool conShift) {
                         if (conShift)
                             RutinasGrilla::ProcesoMenuGrilla(ventana, estado);
                         else if (menu)
                             menu();
                     });
    // The grid's own signal, not its selection model's: every open of the rows gives the view a
    // new selection model, which would leave a connection made here with the first one.
    QObject::connect(&grilla, &BrowseGrid::FilaActualCambiada, &ventana,
                     [&tabs, procesar](int fila) {
                         // A negative row means there is no current one, and a disabled tab 0
                         // means an entry is under way, which showing another row would disturb.
                         if (fila >= 0 && tabs.isTabEnabled(0))
                             procesar(QStringLiteral("V"));
                     });
}

} // namespace VentanaLista
