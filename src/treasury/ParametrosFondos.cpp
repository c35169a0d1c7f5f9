/*
 * Defines the one context text that the funds windows share.
 */
#include "ParametrosFondos.h"

QString ContextoConsultaMov;
