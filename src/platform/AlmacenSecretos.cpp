#include "AlmacenSecretos.h"

#include "Secretos.h"

#include <QHash>

#include <libsecret/secret.h>

namespace AlmacenSecretos {

namespace {

const SecretSchema *esquema()
{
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

// Without a session bus libsecret would try to start one: the store is not there.
bool hayBus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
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
    almacen() = false;
    if (!hayBus())
        return false;
    GError *error = nullptr;
    const QByteArray n = nombre.toUtf8();
    const QByteArray etiqueta = QByteArrayLiteral("Tmox7: ") + n;
    QByteArray s = secreto.toUtf8();
    const gboolean bien = secret_password_store_sync(esquema(), SECRET_COLLECTION_DEFAULT,
                                                     etiqueta.constData(), s.constData(), nullptr,
                                                     &error, "nombre", n.constData(), nullptr);
    s.fill('\0');
    if (error)
        g_error_free(error);
    almacen() = bien;
    return bien;
}

std::optional<QString> Leo(const QString &nombre)
{
    if (hayBus()) {
        GError *error = nullptr;
        const QByteArray n = nombre.toUtf8();
        gchar *s = secret_password_lookup_sync(esquema(), nullptr, &error, "nombre", n.constData(),
                                               nullptr);
        almacen() = error == nullptr;
        if (error)
            g_error_free(error);
        if (s) {
            const QString secreto = QString::fromUtf8(s);
            secret_password_free(s);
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
    enMemoria().remove(nombre);
    if (!hayBus())
        return;
    GError *error = nullptr;
    const QByteArray n = nombre.toUtf8();
    secret_password_clear_sync(esquema(), nullptr, &error, "nombre", n.constData(), nullptr);
    if (error)
        g_error_free(error);
}

} // namespace AlmacenSecretos
