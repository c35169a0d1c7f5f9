#pragma once

#include "ConstantesPrograma.h"
#include "TablaEventos.h"

#include <QString>
#include <QStringList>

// The start of the program: what is fixed before the main window shows, and the workstation
// values that the main window keeps between runs.
namespace ConstantesInicio {

// Everything before the event loop: the event table, the company-list folder, the four
// connection objects, then the main window, shown without waiting.
void Main();

// Creates the four connection objects, named and stamped with this program, workstation and
// user; none is opened.
void PreparoConexiones();

// How many last companies the File menu lists: the leading digits of the stored value, 0 when
// it has none, 5 for 10 or more.
int CantidadUltimasEmpresas(const QString &valor);
// The stored names 1 to the configured count, trimmed, the empty ones left out.
QStringList LeoUltimasEmpresas();
// The list as it is stored at exit: the current company first, then the stored names (1 to
// the count) that are neither empty nor the current one, cut to the count; empty names dropped.
QStringList OrdenoUltimasEmpresas(const QString &actual, const QStringList &guardadas,
                                  int cantidad);
// Stores that list as names 1, 2, ...; names beyond those written keep their values. A count
// of 0 writes nothing.
void GraboUltimasEmpresas(const QString &actual, int cantidad);

// The lock file that a running copy of the program holds, in the user's runtime folder.
QString ArchivoInstancia();

} // namespace ConstantesInicio
