/*
 * Writes and deletes the rows of product compositions on the connection that Gestion() returns,
 * which the constructor selects. Checks and deletions work on a whole product, while an insert
 * goes through the base record one row at a time. Replacing a composition therefore takes one
 * deletion followed by an insert for each row.
 */
#include "ClsComposic.h"

#include "Conexiones.h"
#include "DescripcionTabla.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

namespace {

using DescripcionTabla::Campo;
using TipoComposic = RegistroBase::Tipo;

std::vector<Campo> camposComposic()
{
    return {
        {.nombre = QStringLiteral("PRODUCTO"), .largo = 20, .clave = true},
        {.nombre = QStringLiteral("SECUENCIA"), .largo = 3, .clave = true},
        {.nombre = QStringLiteral("UNIDADES"), .tipo = TipoComposic::Doble},
        {.nombre = QStringLiteral("MATPRIMA"), .largo = 20},
        {.nombre = QStringLiteral("CANTIDAD"), .tipo = TipoComposic::Doble},
        {.nombre = QStringLiteral("SUSTITUTO"), .largo = 20},
    };
}

} // namespace

ClsComposic::ClsComposic()
    : RegistroBase(QStringLiteral("COMPOSIC"), QStringLiteral("Composición"),
                   DescripcionTabla::Compartidas<camposComposic>())
{
    setConexionActiva(Gestion());
}

Esquema::Tabla ClsComposic::Descripcion()
{
    // The article's deletion looks for it as a raw material or a substitute.
    return DescripcionTabla::Tabla(QStringLiteral("COMPOSIC"), camposComposic(), false,
                                   {{QStringLiteral("MATPRIMA")}, {QStringLiteral("SUSTITUTO")}});
}

// A blank argument falls back to the record's product. Either way the result is trimmed, so " A1 "
// and "A1" reach the same rows.
QString ClsComposic::productoDe(const QString &producto) const
{
    return producto.trimmed().isEmpty() ? Producto().trimmed() : producto.trimmed();
}

bool ClsComposic::Existe(const QString &producto, bool mensajeExistente)
{
    const QString p = productoDe(producto);
    const QVariantList valores{RutinasBaseDatos::ValorTexto(p)};
    Recordset rst;
    const bool hay = abro(QStringLiteral("SELECT PRODUCTO FROM COMPOSIC WHERE PRODUCTO = ?"),
                          &valores, Titulo(Operacion::Leer), rst);
    if (hay && mensajeExistente)
        aviso(Aviso(true, {p}), Titulo(Operacion::Leer));
    return hay;
}

// The key also holds SECUENCIA, so a deletion by key would take a single row; this statement names
// the product alone. The number of rows is not asked for, so a product without any is no failure.
bool ClsComposic::Eliminar(const QString &producto)
{
    return ejecuto(QStringLiteral("DELETE FROM COMPOSIC WHERE PRODUCTO = ?"),
                   {RutinasBaseDatos::ValorTexto(productoDe(producto))},
                   Titulo(Operacion::Eliminar));
}

bool ClsComposic::Grabar(const QString &opcion)
{
    if (opcion != QLatin1String("I"))
        return true;
    return RegistroBase::Grabar(opcion);
}
