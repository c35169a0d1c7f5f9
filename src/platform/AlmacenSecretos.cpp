/*
 * Keeps named secrets in the desktop's store through libsecret, with a copy in a process-wide hash
 * of those kept during this run. Storing writes the hash first and then tries the store; reading
 * asks the store first and falls back to the hash; deleting clears both. Each operation obtains
 * the library's functions through one gate, which gives null when there is no session bus or the
 * library cannot be used. A shared flag remembers how the last store or read attempt that reached
 * the service went.
 */
#include "AlmacenSecretos.h"

#include "CargaDiferida.h"
#include "Secretos.h"

#include <QHash>
#include <QLibrary>

#include <libsecret/secret.h>

#include <memory>

namespace AlmacenSecretos {

namespace {

const SecretSchema *esquema()
{
    // The schema name and the one attribute identify an entry, so storing, reading and deleting
    // must all pass this same schema; changing either would leave entries already stored unfound.
    // The null name ends the attribute list.
    static const SecretSchema s = {
        "ar.tmox7.Secreto",
        SECRET_SCHEMA_NONE,
        {{"nombre", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &s;
}

QHash<QString, QString> &enMemoria()
{
    static QHash<QString, QString> m;
    return m;
}

bool &almacen()
{
    static bool a = false;
    return a;
}

// The secret service's library, with GLib's object and input-output libraries under it, is
// loaded the first time a secret is stored or read, not by the program's start. Nothing when
// it or one of its functions is missing: the store is not there.
struct FuncionesSecret
{
    decltype(&secret_password_store_sync) guardo;
    decltype(&secret_password_lookup_sync) leo;
    decltype(&secret_password_clear_sync) borro;
    decltype(&secret_password_free) libero;
    decltype(&g_error_free) liberoError;
};

const FuncionesSecret *funcionesSecret()
{
    return CargaDiferida::CargoUnaVez<FuncionesSecret>(
        QStringLiteral("secret-1"), QStringLiteral("0"), [](QLibrary &b, FuncionesSecret &f) {
            using CargaDiferida::Resuelvo;
            // The chain stops at the first function that does not resolve, so callers get either
            // the full set or null and need not check single pointers.
            return Resuelvo(b, "secret_password_store_sync", f.guardo) &&
                   Resuelvo(b, "secret_password_lookup_sync", f.leo) &&
                   Resuelvo(b, "secret_password_clear_sync", f.borro) &&
                   Resuelvo(b, "secret_password_free", f.libero) &&
                   Resuelvo(b, "g_error_free", f.liberoError);
        });
}

// Without a session bus libsecret would try to start one: the store is not there.
const FuncionesSecret *servicio()
{
    return qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ? nullptr : funcionesSecret();
}

} // namespace

bool HayAlmacen()
{
    return almacen();
}

bool Guardo(const QString &nombre, const QString &secreto)
{
    Secretos::Conozco(secreto);
    enMemoria().insert(nombre, secreto);
    // Cleared beforehand so that the early return below also leaves the flag false.
    almacen() = false;
    const FuncionesSecret *secret = servicio();
    if (secret == nullptr)
        return false;
    GError *error = nullptr;
    const QByteArray n = nombre.toUtf8();
    const QByteArray etiqueta = QByteArrayLiteral("Tmox7: ") + n;
    QByteArray s = secreto.toUtf8();
    // The attributes are name and value pairs read as variable arguments; the last nullptr ends
    // them.
    const gboolean bien =
        secret->guardo(esquema(), SECRET_COLLECTION_DEFAULT, etiqueta.constData(), s.constData(),
                       nullptr, &error, "nombre", n.constData(), nullptr);
    s.fill('\0');
    if (error)
        secret->liberoError(error);
    almacen() = bien;
    return bien;
}

std::optional<QString> Leo(const QString &nombre)
{
    if (const FuncionesSecret *secret = servicio()) {
        GError *error = nullptr;
        const QByteArray n = nombre.toUtf8();
        gchar *s = secret->leo(esquema(), nullptr, &error, "nombre", n.constData(), nullptr);
        // A null result without an error means the store answered but holds no such name: the flag
        // becomes true and the search goes on in memory.
        almacen() = error == nullptr;
        if (error)
            secret->liberoError(error);
        if (s) {
            const QString secreto = QString::fromUtf8(s);
            // The string belongs to libsecret's allocator, so it is released with its own
            // function, after the copy into a QString.
            secret->libero(s);
            Secretos::Conozco(secreto);
            return secreto;
        }
    }
    const auto it = enMemoria().constFind(nombre);
    if (it == enMemoria().cend())
        return std::nullopt;
    return *it;
}

void Borro(const QString &nombre)
{
    // Done before the service is looked for, so the memory copy goes even when there is no store.
    enMemoria().remove(nombre);
    const FuncionesSecret *secret = servicio();
    if (secret == nullptr)
        return;
    GError *error = nullptr;
    const QByteArray n = nombre.toUtf8();
    secret->borro(esquema(), nullptr, &error, "nombre", n.constData(), nullptr);
    if (error)
        secret->liberoError(error);
}

} // namespace AlmacenSecretos
