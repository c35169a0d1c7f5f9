#pragma once

#include <QDate>
#include <QString>

// Text files that the provincial tax authorities publish and the system reads where they lie:
// the monthly list of suppliers whose payments are garnished, and the taxpayer registries that
// the registry updates read as a table of twelve named columns.
namespace RutinasDorsel {

// Looks the supplier's tax identifier up in the garnishment list of the month before the
// issue date ("Padron_" + yyyymm + anything + ".txt", any case), in the company folder and
// then in the folder of the company list, and asks whether to go on when it is listed. The
// list is searched in place: by halving when it is made of 154-byte records, else by one pass
// that stops at the first greater identifier. True to go on; False only when the user says no.
// A missing, unreadable or damaged list lets the operation go on.
bool ControloPadronEmbargos(const QString &cuit, const QDate &fechaEmision,
                            const QString &carpetaEmpresa, const QString &carpetaEmpresas);

} // namespace RutinasDorsel

namespace RutinasSarvel {

// Writes beside the registry file a copy named "PR" + its name, with every double quote turned
// into a blank and every NUL removed, lines ending in CR LF; the argument then holds the copy's
// path. False after a message when the file cannot be read or the copy written.
bool CopioPadronLimpio(QString &ruta);

// Describes the copy's twelve ";"-separated columns in the folder's "Schema.ini", in the
// copy's section, so that the text-file connection reads it by column name. False when the
// file cannot be written.
bool EscriboSchemaPadron(const QString &carpeta, const QString &seccion);

} // namespace RutinasSarvel
