#pragma once

#include <QDate>
#include <QString>

// The entries that the program hands to the outside accounting program over the accounting
// connection: the next entry number to propose and the import of an interchange file of
// version 5 or 6 into the entry tables.
namespace RutinasPemrin {

// Whether the base ini named an accounting database and it is open.
bool ConexionContableConfigurada();

// The 6-character entry number that follows the one given: the last character advances,
// digits from 0 to 9 and letters from A to Z, carrying to the left (a blank counts as 0).
// Empty when none follows ("999999", "ZZZZZZ").
QString Sequence(const QString &numero);

// The number to propose for a new entry on that date: the highest entry on or before it with
// the entry prefix of the number given, advanced one step; the prefix followed by zeros, advanced
// one step, when there is none. Empty without an accounting connection.
QString ProximoNumeroAsiento(const QDate &fecha, const QString &asiento);

// The entry header tables of the accounting program: the posted entries and those it holds
// as transitory until they are confirmed.
enum class TablaAsientos { Definitivos, Transitorios };

// Whether the entry of that number and date is in that header table (ASIENTOC or ASIENTTC);
// false at once when no accounting database is configured.
bool VerificoAsiento(const QDate &fecha, const QString &asiento, TablaAsientos tabla);

// The name of the cost centre or business area, blank-padded or cut to 30 characters; empty
// when there is none.
QString LeoNombreCentroCostos(const QString &codigo);
QString LeoNombreAreaNegocio(const QString &codigo);

// Loads an interchange file of version 5 or 6 into the accounting program's entry tables in
// one transaction; the rejected records replace ACRECH.DAT of the company folder only once the
// entries are committed. The origin is the one that version-5 records lack. True when the file
// was loaded (an empty file too); False when nothing was posted.
bool ImportoAsientosContables(const QString &origen, const QString &version, const QString &archivo,
                              bool renumera);

} // namespace RutinasPemrin
