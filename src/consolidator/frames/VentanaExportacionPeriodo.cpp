/*
 * Builds the window of an export limited by dates, transfer condition and branch. The constructor
 * creates the controls with their starting values but places none of them; ArmoPeriodo then puts
 * them into the panel, which gives them their parent. The condition is a list here, read by
 * position through a table of codes.
 */
#include "VentanaExportacionPeriodo.h"

#include "EditFecha.h"
#include "ListaOpciones.h"
#include "RangoDeCodigos.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Consolidador {

namespace {

// The transfer choices in the order of the list.
const QString kCondiciones[] = {QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("A")};

} // namespace

VentanaExportacionPeriodo::VentanaExportacionPeriodo(const QString &nombre, const QString &titulo,
                                                     QWidget *padre)
    : VentanaExportacion(nombre, titulo, padre), TXTDesdeFecha(new EditFecha),
      TXTHastaFecha(new EditFecha), OPTCondicion(new ListaOpciones), TXTSucursal(new QLineEdit)
{
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    OPTCondicion->setObjectName(QStringLiteral("OPTCondicion"));
    TXTSucursal->setObjectName(QStringLiteral("TXTSucursal"));
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    // These texts must keep the order of kCondiciones, because only the position links a text to
    // its code.
    for (const char *texto : {"No Transmitidos", "Transmitidos", "Ambos"})
        OPTCondicion->AddItem(QString::fromLatin1(texto));
    OPTCondicion->setListIndex(0);
}

// The base's function of this name is not virtual and reads radio buttons, so this one hides it
// rather than overriding it.
QString VentanaExportacionPeriodo::CondicionElegida() const
{
    // A negative index, with nothing selected, counts as 0 and gives "S"; index 2 gives "A".
    return kCondiciones[qMax(0, OPTCondicion->ListIndex())];
}

void VentanaExportacionPeriodo::ArmoPeriodo(QWidget *junto, QWidget *arriba)
{
    auto *condicion = new QGroupBox(QStringLiteral("Condición"));
    (new QVBoxLayout(condicion))->addWidget(OPTCondicion);
    auto *sucursal = new QGroupBox(QStringLiteral("Sucursal"));
    auto *columna = new QVBoxLayout(sucursal);
    if (junto)
        columna->addWidget(junto);
    columna->addWidget(TXTSucursal);
    auto *abajo = new QHBoxLayout;
    abajo->addWidget(condicion);
    abajo->addWidget(sucursal);
    // This becomes the panel's own layout, and a widget holds just one, so ArmoPeriodo is to be
    // called once per window.
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    if (arriba)
        disposicion->addWidget(arriba);
    disposicion->addWidget(MarcoDesdeHasta(QStringLiteral("Fecha"), TXTDesdeFecha, TXTHastaFecha));
    disposicion->addLayout(abajo);
    Armo();
    for (EditFecha *fecha : {TXTDesdeFecha, TXTHastaFecha})
        PreparoFecha(*fecha);
}

} // namespace Consolidador
