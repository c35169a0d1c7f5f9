#include "ClsDescripciones.h"

#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> camposDescripciones()
{
    // Five lines of 50 characters and the four CR LF between them.
    return {{QStringLiteral("ARTICULO"), T::Texto, 20, true},
            {QStringLiteral("TIPO"), T::Texto, 1, true},
            {QStringLiteral("CLIPROV"), T::Texto, 10, true},
            {QStringLiteral("NUMERO"), T::Texto, 20},
            {QStringLiteral("DESCRIPCION"), T::Texto, 258}};
}

} // namespace

ClsDescripciones::ClsDescripciones()
    : RegistroBase(QStringLiteral("DESCRIPCIONES"), QStringLiteral("Descripción"),
                   DescripcionTabla::Columnas(camposDescripciones()))
{
}

Esquema::Tabla ClsDescripciones::Tabla()
{
    return DescripcionTabla::Tabla(QStringLiteral("DESCRIPCIONES"), camposDescripciones(), false,
                                   {{QStringLiteral("TIPO"), QStringLiteral("CLIPROV")}});
}

bool ClsDescripciones::Leer(const QString &IDArticulo, const QString &IDTipo,
                            const QString &IDCliprov, bool MensajeInexistente,
                            const QString &poClausula)
{
    return LeerPorClave({IDArticulo, IDTipo, IDCliprov}, MensajeInexistente, poClausula);
}

bool ClsDescripciones::Existe(const QString &IDArticulo, const QString &IDTipo,
                              const QString &IDCliprov, bool MensajeExistente)
{
    return ExistePorClave({IDArticulo, IDTipo, IDCliprov}, MensajeExistente);
}

bool ClsDescripciones::Eliminar(const QString &IDArticulo, const QString &IDTipo,
                                const QString &IDCliprov, qint32 *eliminadas)
{
    const QStringList partes = {IDArticulo.trimmed(), IDTipo.trimmed(), IDCliprov.trimmed()};
    if (!partes.contains(QString()))
        return EliminarPorClave(partes, true);
    const QStringList columnas = {QStringLiteral("ARTICULO"), QStringLiteral("TIPO"),
                                  QStringLiteral("CLIPROV")};
    QStringList condiciones;
    QVariantList valores;
    for (qsizetype i = 0; i < partes.size(); ++i)
        if (!partes[i].isEmpty()) {
            condiciones << columnas[i] + QStringLiteral(" = ?");
            valores << RutinasBaseDatos::ValorTexto(partes[i]);
        }
    if (condiciones.isEmpty())
        return false;
    qint32 afectados = 0;
    const bool bien =
        ejecuto(ConexionActiva()->DeleteFrom + QStringLiteral(" DESCRIPCIONES WHERE ") +
                    condiciones.join(QStringLiteral(" AND ")),
                valores, Titulo(Operacion::Eliminar), &afectados);
    if (bien && eliminadas != nullptr)
        *eliminadas = afectados;
    return bien;
}
