/*
 * Defines the shared texts, empty at start, through which callers and modal windows talk.
 */
#include "ParametrosConsulta.h"

QString CodigoConsulta;
QString SubtipoConsulta;
QString SalidaPreseleccionada;
