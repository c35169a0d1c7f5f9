/*
 * Runs the stock movement import in a window whose panel holds just the listing option. The
 * constructor fills Panel before calling Armo. Corro pairs the step of a new import object with
 * the listing's description and lets CorroListando run both.
 */
#include "FRMActualizacionMovStock.h"

#include "ActualizacionMovStock.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace Consolidador {

FRMActualizacionMovStock::FRMActualizacionMovStock(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionMovStock"),
                                QStringLiteral("Actualización de Movimientos de Stock"), padre)
{
    // Created without a parent: adding the group to Panel's layout makes Panel its owner.
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    (new QVBoxLayout(opciones))->addWidget(CHKLista);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(opciones);
    Armo();
}

PasoImportacion::Fin FRMActualizacionMovStock::Corro(PasoImportacion &paso)
{
    ActualizacionMovStock movimientos;
    Novedades novedades;
    novedades.que = QStringLiteral("Movimientos de Stock");
    novedades.cabecera = ActualizacionMovStock::Cabecera();
    novedades.columnas = {QStringLiteral("Fecha"), QStringLiteral("CM"), QStringLiteral("Letra"),
                          QStringLiteral("Comprobante"), QStringLiteral("Observaciones")};
    novedades.linea = &ActualizacionMovStock::LineaNovedad;
    // Totales is asked for through the callback, so it reflects the object's state at that moment
    // and not the state before the run.
    novedades.totales = [&movimientos] { return movimientos.Totales(); };
    novedades.celdaTotales = 5;
    return CorroListando(paso, movimientos.Paso(), novedades);
}

} // namespace Consolidador
