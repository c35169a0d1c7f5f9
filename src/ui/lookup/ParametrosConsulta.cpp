/*
 * Defines the shared lookup texts and date, empty at start-up.
 */
#include "ParametrosConsulta.h"

QString CodigoConsulta;
QString SubtipoConsulta;
QString AccionConsulta;
QString SalidaPreseleccionada;
QDate ParametroFecha;
