/*
 * Stores purchases of an article from a supplier under a number the database generates. Rows are
 * read, checked and deleted by that number, while ExisteArtProv looks for the article-supplier
 * pair with its own query. OrdenUltimaCompra supplies the sort for statements that want the latest
 * purchase first.
 */
#include "ClsRpaitems.h"

#include "DescripcionTabla.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> camposRpaitems()
{
    return {
        {.nombre = QStringLiteral("SECUENCIA"), .tipo = T::Entero, .clave = true, .generada = true},
        {.nombre = QStringLiteral("PROVEEDOR"), .largo = 7},
        {.nombre = QStringLiteral("ARTICULO"), .largo = 20},
        {.nombre = QStringLiteral("FECULTCPRA"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("PRECIO"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANULTCPRA"), .tipo = T::Doble},
        {.nombre = QStringLiteral("MONEDA"), .largo = 1},
    };
}

} // namespace

ClsRpaitems::ClsRpaitems()
    : RegistroBase(QStringLiteral("RPAITEMS"), QStringLiteral("Relación Proveedor/Articulo"),
                   DescripcionTabla::Compartidas<camposRpaitems>())
{
}

Esquema::Tabla ClsRpaitems::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("RPAITEMS"), camposRpaitems(), false,
                                   {Esquema::Nombres({"ARTICULO", "PROVEEDOR"})});
}

// The number is always turned into text, so 0 is sent as "0" and not as a blank that would stand
// for the record's own key.
bool ClsRpaitems::Leer(qint32 IDSecuencia, bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({QString::number(IDSecuencia)}, MensajeInexistente, poClausula);
}

bool ClsRpaitems::Existe(qint32 IDSecuencia, bool MensajeExistente)
{
    return ExistePorClave({QString::number(IDSecuencia)}, MensajeExistente);
}

bool ClsRpaitems::ExisteArtProv(const QString &IDArticulo, const QString &IDProveedor)
{
    // The values fill the question marks in order, article first; swapped, they would still
    // compile but look for the wrong pair.
    const QVariantList valores{RutinasBaseDatos::ValorTexto(IDArticulo),
                               RutinasBaseDatos::ValorTexto(IDProveedor)};
    Recordset rst;
    return abro(
        QStringLiteral("SELECT SECUENCIA FROM RPAITEMS WHERE ARTICULO = ? AND PROVEEDOR = ?"),
        &valores, Titulo(Operacion::Leer), rst);
}

bool ClsRpaitems::Eliminar(qint32 IDSecuencia)
{
    return EliminarPorClave({QString::number(IDSecuencia)});
}

// The leading space lets the text be appended directly to a statement. Rows 5 and 8 of the same
// day and an undated row 9 come out as 8, 5, 9. The column names carry no table prefix, so a join
// with another table having them would be ambiguous.
QString ClsRpaitems::OrdenUltimaCompra()
{
    return QStringLiteral(" ORDER BY CASE WHEN FECULTCPRA IS NULL THEN 1 ELSE 0 END,"
                          "FECULTCPRA DESC,SECUENCIA DESC");
}
