#include "ParametrosFondos.h"

QDate FechaDesdeParametro;
QDate FechaHastaParametro;
QString ContextoConsultaMov;
