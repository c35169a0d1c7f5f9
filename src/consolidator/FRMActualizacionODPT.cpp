/*
 * Runs the import of transitory payment orders, with the listing tick as its one option. The
 * constructor lays out Panel and ends with Armo; Corro then builds the import object and its
 * listing anew each time it is called.
 */
#include "FRMActualizacionODPT.h"

#include "ActualizacionODPT.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace Consolidador {

FRMActualizacionODPT::FRMActualizacionODPT(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionODPT"),
                                QStringLiteral("Actualización de Ordenes de Pago Transitorias"),
                                padre)
{
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    (new QVBoxLayout(opciones))->addWidget(CHKLista);
    auto *disposicion = new QVBoxLayout(Panel);
    // Panel's layout adds no margin, so the group box reaches the panel's edges.
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(opciones);
    Armo();
}

PasoImportacion::Fin FRMActualizacionODPT::Corro(PasoImportacion &paso)
{
    ActualizacionODPT ordenes;
    Novedades novedades;
    novedades.que = QStringLiteral("Ordenes Pago Transitorias");
    novedades.cabecera = ActualizacionODPT::Cabecera();
    novedades.columnas = {QStringLiteral("Proveedor"), QStringLiteral("Numero"),
                          QStringLiteral("Observaciones")};
    novedades.linea = &ActualizacionODPT::LineaNovedad;
    // The reference to ordenes holds because the object lives until CorroListando has returned.
    novedades.totales = [&ordenes] { return ordenes.Totales(); };
    novedades.celdaTotales = 3;
    return CorroListando(paso, ordenes.Paso(), novedades);
}

} // namespace Consolidador
