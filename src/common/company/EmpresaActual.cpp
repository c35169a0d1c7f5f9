#include "EmpresaActual.h"

QString EmpresaActual;
QString DirectorioEmpresaActual;
