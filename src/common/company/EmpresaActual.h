#pragma once

#include <QString>

// The company chosen or open: its name, and its folder ending in "/", where its base ini, users
// file and error log lie. Set by the company selection just before the company is opened.
extern QString EmpresaActual;
extern QString DirectorioEmpresaActual;
