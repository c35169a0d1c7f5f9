/*
 * Defines the container lines of an import order version: one field list gives both the record's
 * columns and the table's schema, and the remaining behaviour comes from LineaOrdenImportacion.
 */
#include "ClsOicont.h"

namespace {

using DescripcionTabla::Campo;

// In the table's order, which the insert, the update and the audit text follow.
std::vector<Campo> camposOicont()
{
    // The version's key takes positions 0 to 2 and ITEM completes it at 3, so the accessors start
    // at 4 with DESCRIPCION.
    std::vector<Campo> campos = RegistroOrdenImportacion::CamposDeVersion();
    campos.push_back({.nombre = QStringLiteral("ITEM"), .largo = 2, .clave = true});
    campos.push_back({.nombre = QStringLiteral("DESCRIPCION"), .largo = 15});
    campos.push_back({.nombre = QStringLiteral("TIPO"), .largo = 1});
    campos.push_back({.nombre = QStringLiteral("OBSERVACIONES"), .largo = 30});
    return campos;
}

} // namespace

ClsOicont::ClsOicont()
    : LineaOrdenImportacion(QStringLiteral("OICONT"), QStringLiteral("Contenedor"),
                            QStringLiteral("Contenedor"),
                            DescripcionTabla::Compartidas<camposOicont>())
{
}

Esquema::Tabla ClsOicont::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("OICONT"), camposOicont(), false);
}

// Only reading has a title of its own; other operations keep the base's.
QString ClsOicont::Titulo(Operacion operacion) const
{
    return operacion == Operacion::Leer ? QStringLiteral("Leyendo Contenedores")
                                        : LineaOrdenImportacion::Titulo(operacion);
}
