#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the base ini editor reads from and writes to a company's base ini, apart from its window:
// the engine list, the values each engine proposes, both database sections and the password
// that lets an administrator change them. Stored database passwords never leave the file: the
// editor only learns whether one is set, and writes a new one only when one was typed.
namespace ConfiguracionBaseIni {

// The engines offered, in the order shown, and the date formats of both dialects.
const QStringList &Motores();
const QStringList &FormatosFecha();

struct Dialecto
{
    bool clienteServidor = true; // "S": server cursors
    QString wildcard;
    QString fecha;
    QString concatenacion;
    QString formatoFecha;
    bool operator==(const Dialecto &) const = default;
};

// What choosing an engine does to the form. An empty optional leaves the field as it is.
struct Defectos
{
    bool conocido = false; // an engine of the table: otherwise nothing changes
    std::optional<QString> usuario;
    std::optional<QString> conexion;
    std::optional<QString> proveedor;
    Dialecto principal;
    QString deleteFrom;
    Dialecto grilla;
    bool conexionHabilitada = true;
    bool servidorHabilitado = true; // a file engine empties and disables the server
    bool nombreHabilitado = true;
    bool examinarHabilitado = false;
    bool seguridadHabilitada = false;
    bool daoHabilitado = false; // enabled means ticked as well
    bool sinTransacciones = false;
    bool etiquetasOracle = false; // "&Servicio" and "Es&quema"
    bool conVersion = false;
};
// The engine's row, the name compared without regard to case.
Defectos DefectosDe(const QString &motor);
// Whether the engine keeps its database in a file, so that the file can be browsed for and the
// workgroup file applies (the names that begin with "Access").
bool EsAccess(const QString &motor);

// One database section as the editor shows it. The password is never among the values: only
// whether the file holds one.
struct Conexion
{
    QString base;
    QString archivo;
    QString conexion;
    QString server;
    QString proveedor;
    QString usuario;
    QString systemMdw;
    bool conClave = false;
};

struct Datos
{
    Conexion gestion;
    Conexion contabilidad;
    bool conectarContabilidad = false;
    Dialecto principal;
    QString deleteFrom;
    Dialecto grilla;
    bool transacciones = false;
    bool usarDao = false;
    QString version;
    std::array<bool, 4> trazas{}; // SELECT, INSERT, UPDATE, DELETE
    // Filled by the reading: both sections' keys as the file held them then ("SECTION/KEY" in
    // upper case; a key missing is not there), so that a save tells what another workstation
    // wrote since.
    QHash<QString, QString> comoSeLeyo;
};

// The two sections of the base ini in that company folder. A missing file or key reads empty;
// an empty engine reads as "Access".
Datos Leo(const QString &carpeta);

// What to do with a section's stored password: keep it (nothing typed), clear it (asked for
// explicitly), replace it with what was typed, or (the accounting section's) take the
// company's, as this same write leaves it.
struct Clave
{
    enum class Accion { Conservo, Borro, Reemplazo, ComoGestion };
    Accion accion = Accion::Conservo;
    QString tecleada;
};

// How a save of the editor ended.
enum class Grabacion {
    Grabado,
    NoGrabado, // the file could not be written or its lock did not come: nothing written
    Ajeno,     // another workstation changed a key this save changes: nothing written
    Releer,    // the same, and the user asked to read the file again
};

// Writes into the file, in its key order and keeping every other key, what the editor changed
// over what it read (`leidos`, as `Leo` gave them): a key it left as read is not written, so
// that what another workstation wrote there meanwhile stays. Held under the file's lock from
// its reading to its write, in one write. A key that another workstation changed too (to
// another value) refuses the save with the message that offers to read it again, under the
// title. The accounting section without a connection is "Sin Conexion" with its connection
// keys and password emptied.
Grabacion Grabo(const QString &carpeta, const Datos &leidos, const Datos &datos,
                const Clave &claveGestion, const Clave &claveContabilidad, const QString &titulo);

// Whether the typed password lets the base ini of that company be written: the ADMIN password
// of its users file (or none stored and nothing typed) or the master password; a company
// without users file takes the master password only.
bool ClaveAceptada(const QString &carpeta, const QString &tecleada);

} // namespace ConfiguracionBaseIni
