#pragma once

#include "TablasOrdenImportacion.h"

#include <QStringList>

// The working tables of an import order as their grids show them: each table's captions in
// its columns' order and each row's texts under them, numbers with the masks of their kinds.
namespace RutinasImportacion {

QStringList TitulosGastos();
QStringList TitulosArticulos();
QStringList TitulosContenedores();

QStringList FilaGasto(const GastoImportacion &gasto);
QStringList FilaArticulo(const ArticuloImportacion &articulo);
QStringList FilaContenedor(const ContenedorImportacion &contenedor);

} // namespace RutinasImportacion
