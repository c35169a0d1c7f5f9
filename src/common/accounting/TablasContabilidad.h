#pragma once

#include "Esquema.h"

#include <vector>

class clsConexion;

// The tables of the outside accounting program's database that the program reads and writes over
// the accounting connection: accounts, cost centres, business areas, its coded table and the
// entry tables with their temporary twins. They are described apart from the company's tables,
// since they live in another database.
namespace TablasContabilidad {

const std::vector<Esquema::Tabla> &Tablas();

// Registers with the company's schema the company tables of the accounting routines (the
// stored imputation lines of supplier vouchers).
void RegistroEmpresa();

// Creates on the accounting database the tables it lacks and completes the others.
bool CreoTablasFaltantes(clsConexion &cn);

} // namespace TablasContabilidad
