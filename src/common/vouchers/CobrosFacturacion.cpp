/*
 * Defines the single shared storage behind the header's two extern variables.
 */
#include "CobrosFacturacion.h"

RenglonesDeCobro MatrizCobros;
RenglonDeCobro RenglonCobro;
