/*
 * Describes the export of the VALOR table as a single copy bounded by code and date, with progress
 * labels taken from the shared Etiquetas template.
 */
#include "GeneracionValores.h"

namespace Consolidador {

QStringList GeneracionValores::Tablas()
{
    return {QStringLiteral("VALOR")};
}

QList<TablaExportada> GeneracionValores::Copias() const
{
    TablaExportada valores;
    valores.tabla = QStringLiteral("VALOR");
    valores.clave = {QStringLiteral("CODVALOR"), QStringLiteral("SUCVALOR"),
                     QStringLiteral("NROVALOR")};
    valores.titulo = QStringLiteral("Valores");
    // The four placeholders are bound by position: both codes first, then both dates.
    valores.condicion = QStringLiteral(" WHERE CODVALOR>=? AND CODVALOR<=? AND FECHA>=? AND "
                                       "FECHA<=?");
    // A "Hasta" left blank bounds nothing; "Desde" is a date the window always holds.
    valores.valores = {desde, hasta, desdeFecha,
                       hastaFecha.isValid() ? hastaFecha : QDate(2099, 12, 31)};
    // Sorting by the whole key gives the rows a fixed order.
    valores.orden = valores.clave.join(QStringLiteral(", "));
    Etiquetas(valores);
    return {valores};
}

} // namespace Consolidador
