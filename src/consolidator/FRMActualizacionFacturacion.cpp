#include "FRMActualizacionFacturacion.h"

#include "ActualizacionFacturacion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace Consolidador {

FRMActualizacionFacturacion::FRMActualizacionFacturacion(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionFacturacion"),
                                QStringLiteral("Actualización de Facturacion Diaria"), padre)
{
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    (new QVBoxLayout(opciones))->addWidget(CHKLista);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(opciones);
    Armo();
}

PasoImportacion::Fin FRMActualizacionFacturacion::Corro(PasoImportacion &paso)
{
    ActualizacionFacturacion facturacion;
    Novedades novedades;
    novedades.que = QStringLiteral("Facturacion");
    novedades.cabecera = ActualizacionFacturacion::Cabecera();
    novedades.columnas = {QStringLiteral("Fecha"), QStringLiteral("CM"), QStringLiteral("Letra"),
                          QStringLiteral("Comprobante"), QStringLiteral("Observaciones")};
    novedades.linea = &ActualizacionFacturacion::LineaNovedad;
    novedades.totales = [&facturacion] { return facturacion.Totales(); };
    novedades.celdaTotales = 5;
    return CorroListando(paso, facturacion.Paso(), novedades);
}

} // namespace Consolidador
