#pragma once

#include "ArchivoUsuarios.h"

#include <QList>

#include <functional>

class ArbolOpciones;
struct RegistroListado;

// The security scheme of users, apart from the user maintenance's window: per user a page
// with its properties and the dates of its last password changes, then the options it may use
// and, under each, the operations allowed on its form.
namespace EsquemaSeguridad {

// The option tree as it shows the rights (or its profile's) of the user at that index of the
// list.
using ArbolDeUsuario = std::function<const ArbolOpciones &(qsizetype indice)>;

// Lists the users, in the order given, on the output `r`, already open, and closes it. Every
// destination gets its lines; the spreadsheet its cells, the options grouped by their depth
// and the operations three levels deep. `cancelar` is asked before every node of the tree and
// answers true to stop. A listing that printed nothing, was stopped or was refused by its
// output is discarded; answers whether it was kept.
bool Listado(RegistroListado &r, const QList<ArchivoUsuarios::Usuario> &usuarios,
             const ArbolDeUsuario &arbolDe, const std::function<bool()> &cancelar = {});

} // namespace EsquemaSeguridad
