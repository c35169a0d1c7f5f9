#include "RegistroListado.h"

#include "SalidaListado.h"

RegistroListado ListadoGlobal;
std::vector<CeldaListado> CeldasListado;
