/*
 * Calls the Registro function of each window group in turn. The program's main also runs it under
 * a bare QCoreApplication to list pending windows, so registering must not create any widget.
 */
#include "RegistroVentanas.h"

#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasFiscal.h"
#include "VentanasImpresion.h"
#include "VentanasImpuestos.h"
#include "VentanasInterfaz.h"
#include "VentanasReportes.h"
#include "VentanasStock.h"
#include "VentanasTesoreria.h"
#include "VentanasVentas.h"

void RegistroVentanas()
{
    VentanasInterfaz::Registro();
    VentanasImpresion::Registro();
    VentanasConfiguracion::Registro();
    VentanasFiscal::Registro();
    VentanasStock::Registro();
    VentanasTesoreria::Registro();
    VentanasVentas::Registro();
    VentanasCompras::Registro();
    VentanasImpuestos::Registro();
    VentanasReportes::Registro();
}
