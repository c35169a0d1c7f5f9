/*
 * Answers whether a buyer and article are paired by querying RCAITEMS for both trimmed codes and
 * testing whether a first row came back.
 */
#include "CompradoresArticulos.h"

#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

namespace RelacionCompradorArticulo {

bool Existe(const QString &comprador, const QString &articulo)
{
    Recordset rst;
    Gestion().OpenRecordset(
        QStringLiteral("SELECT COMPRADOR FROM RCAITEMS WHERE COMPRADOR=? AND ARTICULO=?"),
        {RutinasBaseDatos::ValorTexto(comprador.trimmed()),
         RutinasBaseDatos::ValorTexto(articulo.trimmed())},
        rst, 3, 2);
    // A recordset that did not open answers like a missing pair.
    return rst.Abierto() && !rst.Eof();
}

} // namespace RelacionCompradorArticulo
