#include "PerfilUsuario.h"

QString PerfilUsuario;
