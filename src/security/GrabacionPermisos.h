#pragma once

#include "ArchivoUsuarios.h"
#include "Bloqueos.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What the user maintenance keeps in memory until it is accepted, and the step that writes it:
// the users file, and the lock rows ("SI051") and restriction rows ("SI631") of the users
// deleted or changed, as one unit.
namespace MantenimientoUsuarios {

// The kinds of restricted codes, in the order of the user's texts and of the form's lists:
// voucher codes, branches, deposits, with the width of their codes.
struct ClaseRestriccion
{
    QChar letra;
    int ancho;
};
inline constexpr std::array<ClaseRestriccion, 3> kClasesRestriccion{
    {{u'C', 2}, {u'S', 4}, {u'D', 2}}};
using CodigosRestringidos = std::array<QString, 3>;

// A user's restricted codes as stored: per kind, the codes one after the other, each filled
// with blanks to the kind's width.
CodigosRestringidos CargoCodigosUsuarios(const QString &usuario);

// The user's lock and restriction rows, each as its key and text, in key order.
QStringList FilasDe(const QString &usuario);

struct EstadoUsuarios
{
    ArchivoUsuarios::Cabecera cabecera;
    // The users in list order, with their lock strings and restricted codes at the same index.
    QList<ArchivoUsuarios::Usuario> usuarios;
    QList<std::array<QString, kEntradasBloqueo>> bloqueos;
    QList<CodigosRestringidos> codigos;
    // Per index, the user's name when it was applied or given a value for all users; empty
    // otherwise. It moves with the users when one is deleted.
    QStringList cambiados;
    QStringList eliminados;
    bool cambiado = false;
    // The header and the users as the file held them when the window read them: what the
    // window changed is what differs from them, and a save writes only that, over the file
    // as it is then.
    ArchivoUsuarios::Cabecera cabeceraLeida;
    QList<ArchivoUsuarios::Usuario> leidos;
    // Each user's lock and restriction rows as the window read them (`FilasDe`), by trimmed
    // name: the save rewrites a changed user's rows only while they are still so.
    QHash<QString, QStringList> filasLeidas;

    // Appends a user with its locks and codes, not marked as changed.
    void Agrego(const ArchivoUsuarios::Usuario &usuario,
                const std::array<QString, kEntradasBloqueo> &bloqueosUsuario,
                const CodigosRestringidos &codigosUsuario);
    void Quito(qsizetype indice);
    // The index of the user of that trimmed name; -1 when there is none.
    qsizetype Indice(const QString &nombre) const;
    void MarcoCambiado(qsizetype indice);
};

// Writes the rows of the deleted users and, when something changed, of the changed users,
// then the users file (after its backup copy), then commits; all inside one transaction on the
// company connection. A failed statement or a failed write of the file rolls the rows back; a
// failed commit puts the file back as it was before. Every failure is told under the title and
// answers False with the state untouched, so that the window keeps its changes; on success the
// lists of changes are emptied and what was written becomes what was read.
// The file is held from before it is read again to its write, and written as it is then with
// only what the window changed over what it read (each user by name, each field of the
// header): what another workstation wrote meanwhile stays. A user or header field that
// another workstation changed too refuses the save with the message that offers to read it
// again, nothing written; `releer` tells whether the user asked for that. So does a changed
// user whose rows, read with the window, another workstation has rewritten since.
bool GrabaPermisos(const QString &carpeta, EstadoUsuarios &estado, const TablaBloqueos &tabla,
                   const QString &titulo, bool *releer = nullptr);

} // namespace MantenimientoUsuarios
