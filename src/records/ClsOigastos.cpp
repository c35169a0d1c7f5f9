/*
 * Defines the expense lines of an import order version: a single field list supplies the record's
 * columns and the schema, while the line's behaviour is inherited from LineaOrdenImportacion.
 */
#include "ClsOigastos.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

// In the table's order, which the insert, the update and the audit text follow.
std::vector<Campo> camposOigastos()
{
    // Three version keys and ITEM fill positions 0 to 3, which puts DESCRIPCION at 4.
    std::vector<Campo> campos = RegistroOrdenImportacion::CamposDeVersion();
    campos.push_back({.nombre = QStringLiteral("ITEM"), .largo = 2, .clave = true});
    campos.push_back({.nombre = QStringLiteral("DESCRIPCION"), .largo = 20});
    campos.push_back({.nombre = QStringLiteral("ATRIBUTO"), .largo = 1});
    campos.push_back({.nombre = QStringLiteral("PORCENTAJE"), .tipo = T::Simple});
    // The order of the names sets positions 7 to 12, the three ML amounts before the three ME
    // ones; swapping two would make their accessors exchange values.
    for (const char *importe :
         {"CALCULADOML", "ADICIONALML", "TOTALML", "CALCULADOME", "ADICIONALME", "TOTALME"})
        campos.push_back({.nombre = QString::fromLatin1(importe), .tipo = T::Doble});
    campos.push_back({.nombre = QStringLiteral("OBSERVACIONES"), .largo = 30});
    campos.push_back({.nombre = QStringLiteral("DISTRIBUIBLE"), .largo = 1});
    return campos;
}

} // namespace

ClsOigastos::ClsOigastos()
    : LineaOrdenImportacion(QStringLiteral("OIGASTOS"), QStringLiteral("Gastos"),
                            QStringLiteral("Gasto"),
                            DescripcionTabla::Compartidas<camposOigastos>())
{
}

Esquema::Tabla ClsOigastos::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("OIGASTOS"), camposOigastos(), false);
}
