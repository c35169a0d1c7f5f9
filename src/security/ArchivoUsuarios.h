#pragma once

#include "PerfilUsuario.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>

// The users file of a company, "Tmo7Pas.dat" in its folder: fixed records of 2324 bytes, the
// first the header with the security rules and the two administrators' passwords, then one
// record per user. Passwords are never kept there: each stored password is a salted verifier
// in the companion file "Tmo7Pas.clv" beside it, and its 8-byte field holds a marker.

namespace ArchivoUsuarios {
// The logged-in user (the profile's first 8 characters, blank-padded) and the user whose rights
// the profile takes (characters 21-28), as the profile holds them.
QString UsuarioConectado();
QString PerfilDelConectado();
} // namespace ArchivoUsuarios

namespace ArchivoUsuarios {

inline constexpr int kLargoRegistro = 2324;
// User names (and profile names) are 8 characters, blank-padded.
inline constexpr int kLargoNombre = 8;
// Records 2 to 400: the readers' lists have 401 entries and use the record number as index.
inline constexpr int kMaximoUsuarios = 399;
inline constexpr int kHistorial = 10;
inline constexpr int kLargoDerechos = 2000;
// The profile when there is no password control.
inline constexpr QLatin1String kPerfilSinControl("SUPER   900000000           SSSS");

// Dates are days since 30 December 1899, the time of day as the fraction; 0 is no date.
struct Cabecera
{
    QString ClaveAdmin; // verifier; empty: no password, password control off
    double FechaClaveAdmin = 0;
    qint16 LargoMinimo = 0;
    qint16 DiasVencimiento = 0;
    qint16 ClavesNoRepetibles = 0;
    qint16 IntentosPermitidos = 0;
    bool SistemaBloqueado = false;
    QString ClaveAdminP;
    double FechaClaveAdminP = 0;
    bool AdminPInhabilitado = false;
    // The record as read, so that its reserved bytes are written back unchanged.
    QByteArray Crudo = QByteArray(kLargoRegistro, ' ');
};

struct Usuario
{
    int Registro = 0; // its record number in the file, 2 and up; 0 when not read from it
    QString Nombre;   // upper case, trimmed
    QString NombreCompleto;
    QString Email;
    QString Perfil;
    double FechaCreacion = 0;
    QString Nivel = QStringLiteral("1");
    QString Clave; // verifier; empty: none
    double FechaClave = 0;
    std::array<QString, kHistorial> Historial; // entry 0 the most recent
    std::array<double, kHistorial> FechasHistorial{};
    bool DebeCambiar = false;
    bool NoPuedeCambiar = false;
    bool NuncaVence = false;
    bool Inhabilitado = false;
    qint16 Motivo = 0; // 0 not disabled, 1 by an administrator, 2 by failed login attempts
    QByteArray Derechos = QByteArray(kLargoDerechos, ' ');
    QString Vendedor;
    double VencimientoCuenta = 0;
    QString ExportaGrillas = QStringLiteral("S");
    QString ListadosPantalla = QStringLiteral("S");
    QString ListadosImpresora = QStringLiteral("S");
    QString ExportaListados = QStringLiteral("S");
    bool operator==(const Usuario &) const = default;
};

// The users file and its companion in a company folder ending in a separator.
QString Ruta(const QString &carpeta);
QString RutaClaves(const QString &carpeta);

// A stored password whose verifier the companion lacks: it matches nothing, and a rewrite
// keeps it so.
QString ClaveFaltante();
bool FaltaClave(const QString &guardada);

// Reads the header and every used record (free records are skipped), under the lock of the
// pair. A file that does not exist is created empty. A file of plain passwords written by
// earlier versions is converted whole on this first opening, after a backup copy of the pair.
// A truncated or damaged pair (a plain password in a file of verifiers, a verifier that no
// password of the file names or that this program never writes, a flag that is neither -1
// nor 0, a date off the calendar) is reported under the title, answers False and is left as
// it was, byte for byte; a password whose verifier is missing makes that password match
// nothing, and leaves the rest of the file usable.
bool Leo(const QString &carpeta, Cabecera &cabecera, QList<Usuario> &usuarios,
         const QString &titulo);

// The user and profile names of every user record exactly as the file holds them (scrambled,
// untrimmed, in their case), by record number: a profile names a user only as written.
struct NombresGuardados
{
    QByteArray nombre;
    QByteArray perfil;
};
QHash<int, NombresGuardados> LeoNombresGuardados(const QString &carpeta);

// Every write below holds the lock of the pair and writes each file beside itself before
// putting it in place; a failure is reported under the title and answers False.

// Rewrites one user's record at its own number; every other record is left as it was.
bool GraboUsuario(const QString &carpeta, const Usuario &usuario, const QString &titulo);
// Reads the record of that number again and, when it still holds that user, makes the change
// on the record as the file holds it now and writes it back: what another workstation wrote
// meanwhile stays.
bool ActualizoUsuario(const QString &carpeta, int registro, const QString &nombre,
                      const std::function<void(Usuario &)> &cambio, const QString &titulo);
// The same for the header's fields (the rules and the two administrators' passwords and
// dates); its reserved area and every user record are left as they are.
bool ActualizoCabecera(const QString &carpeta, const std::function<void(Cabecera &)> &cambio,
                       const QString &titulo);
// Takes the backup copy, then writes the header and the users in the list's order from
// record 2; records beyond the last user, up to the former end, are blanked.
bool GraboArchivo(const QString &carpeta, const Cabecera &cabecera, const QList<Usuario> &usuarios,
                  const QString &titulo);
// The pair's bytes as they lie on disk: to tell later whether another workstation wrote it
// meanwhile, or to put back when what had to follow its rewrite failed.
struct Contenido
{
    QByteArray datos;
    QByteArray claves;
    bool conClaves = false;
    bool operator==(const Contenido &) const = default;
};
Contenido LeoContenido(const QString &carpeta);
// Writes the pair back as it was, under its lock; a failure is reported under the title.
bool RestauroContenido(const QString &carpeta, const Contenido &contenido, const QString &titulo);

// Copies the file and its companion to "Tmo7Pas" + yyyymmddhhnn + ".dat" (and ".clv") in the
// folder, replacing a copy of the same minute. Failures are ignored.
void HagoCopia(const QString &carpeta);

// The verifier of a password being set, or an empty text, with the reason shown under the
// title, when it is refused: only digits give a password, and 0 would switch control off.
QString NuevaClave(const QString &tecleada, const QString &titulo);
// The verifier of a typed password's value, as it is stored; empty when it cannot be made.
QString VerificadorDe(const QString &tecleada);
// Whether the typed password is the stored one (a missing password is matched by 0 only).
bool CoincideClave(const QString &tecleada, const QString &guardada);
// Whether the typed password is the installation's master password, compared by its value as
// typed passwords are ("000283716" is 283716).
bool EsClaveMaestra(const QString &tecleada);
// Whether the typed password is the current password of that user of the company in the
// folder ("ADMIN" and "ADMINP" from the header). An unknown user, or a file that cannot be
// read, matches nothing.
bool VerificoClave(const QString &carpeta, const QString &usuario, const QString &tecleada);

bool CuentaVencida(const Usuario &usuario, const QDate &hoy);
// A user that may act today: a name, not disabled, the account not expired.
bool Activo(const Usuario &usuario, const QDate &hoy);
bool ClaveVencida(const Cabecera &cabecera, const Usuario &usuario, const QDate &hoy);

// The profile text of a logged-in user.
QString ArmoPerfil(const Usuario &usuario);

} // namespace ArchivoUsuarios

namespace RutinasGenerales {

// A typed password read as the number it starts with (0 when it starts with none).
double ValorDeClave(const QString &texto);

// Direction -1 scrambles, 0 unscrambles, over the length given or the text's own when longer;
// works on character codes 0 to 255. A text of blanks gives the empty text.
QString CodificoNombreUsuario(int direccion, const QString &texto, int largo);

} // namespace RutinasGenerales
