#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The intermediate database: the one file that travels between the company that exports and
// the one that imports, TMO7TMO7.MDB in a folder the user chooses. It is an SQLite file opened
// on the intermediate connection as engine "ACCESS" (so that the statements of the steps run as
// they are written), with SQLite's own dialect, and its tables have the structure of the same
// tables of the company. Nothing here shows a window but the program's message boxes.
namespace Consolidador {

// Its name, and its full name in the intermediate folder.
inline constexpr char kArchivoTemporaria[] = "TMO7TMO7.MDB";
QString ArchivoTemporaria();

// The intermediate database opened for an export ("G") or an import ("A") in the folder given
// (ending in "/"), which becomes the intermediate folder. An export creates the file when missing
// (readable by the user alone) and, when it exists, asks whether to start from an empty one; an
// import never creates it. False, after a message, when it did not open.
bool AbroBaseTemporariaEn(const QString &modo, const QString &carpeta);

// "S" when the intermediate database has the table or it was created now with the structure
// of the company's: the described columns, types, sizes, required columns, key and indexes,
// then the columns the company's table has beyond them; "N" after a message when neither the
// description nor the company has it, or when it could not be created.
QString CreoTablaTemporaria(const QString &tabla);
// "S" when the intermediate database has the table; "N" after a message.
QString VerificoTablaTemporaria(const QString &tabla);

// Before an export into a table that already holds rows, asks whether to clear it: yes clears
// it and its companion tables, no keeps its rows (ConservoDatos then answers true). False when
// a clearing failed (the statement has said why): the step ends, rather than export next to
// rows the user asked to clear.
bool ControloDatosTemporaria(const QString &tabla, const QString &titulo);
// Deletes every row of the table; false when the statement failed (it has said why).
bool BlanqueoTablaTemporaria(const QString &tabla);
// The tables cleared with a main table, in their order.
QStringList TablasCompanieras(const QString &tabla);
// The keep-data answer of the last question.
bool ConservoDatos();

// The file a compaction writes for the name the user typed: the name trimmed and cut at its
// first "." (an extension typed is dropped), with ".MDB", in the intermediate folder; empty
// for a blank name.
QString DestinoCompactacion(const QString &nombre);
// Compacts the intermediate database into `destino` (asking first whether to replace a file of
// that name: No ends at once, touching nothing), closes the intermediate connection, and offers
// to put the compacted file in its place, the previous one kept as TMO7TMO7.BAK. `progreso`
// gets the three texts of the run. False when it was declined or failed (told).
bool CompactoBaseTemporaria(const QString &destino,
                            const std::function<void(const QStringList &)> &progreso);

} // namespace Consolidador
