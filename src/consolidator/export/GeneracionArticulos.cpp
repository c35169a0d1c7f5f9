/*
 * Builds the two table descriptions of the article export: which rows to take, in what order,
 * under which key and with what progress labels. Copias first turns the typed upper bound into a
 * padded limit through Tope, then gives both tables that same limit, so the deposit rows cover the
 * same span of codes as the articles.
 */
#include "GeneracionArticulos.h"

#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

namespace Consolidador {

QStringList GeneracionArticulos::Tablas()
{
    return {QStringLiteral("ARTICULO"), QStringLiteral("DEPOSITOS")};
}

QString GeneracionArticulos::Tope(const QString &hasta)
{
    const QString tope = hasta.trimmed();
    // A blank bound must leave here before the padding, which would otherwise turn it into a bound
    // made only of z's.
    if (tope.isEmpty())
        return {};
    // The structure has to be read before LongitudNiveles is used below. With a length of 6, "12"
    // becomes "12zzzz", which sorts after "129999"; a bound already that long is left uncut.
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    return tope.leftJustified(LongitudNiveles, u'z');
}

QList<TablaExportada> GeneracionArticulos::Copias(const QString &desde, const QString &hasta)
{
    const QString tope = Tope(hasta);
    TablaExportada articulos;
    articulos.tabla = QStringLiteral("ARTICULO");
    articulos.clave = {QStringLiteral("NUMERO")};
    articulos.titulo = QStringLiteral("Artículos");
    articulos.fase = QStringLiteral("Generando Artículos");
    articulos.condicion = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("NUMERO"), desde, tope,
                                                           {}, articulos.valores);
    articulos.orden = QStringLiteral("NUMERO");
    articulos.etiqueta0 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("NUMERO")).trimmed();
    };
    articulos.etiqueta1 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("DESCRIP")).trimmed();
    };

    TablaExportada depositos;
    depositos.tabla = QStringLiteral("DEPOSITOS");
    depositos.clave = {QStringLiteral("ARTICULO"), QStringLiteral("DEPOSITO")};
    depositos.titulo = QStringLiteral("Depósitos");
    depositos.fase = QStringLiteral("Generando Depósitos");
    depositos.condicion = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("ARTICULO"), desde, tope,
                                                           {}, depositos.valores);
    depositos.orden = QStringLiteral("ARTICULO, DEPOSITO");
    depositos.etiqueta0 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("ARTICULO")).trimmed();
    };
    depositos.etiqueta1 = [](const Recordset &r) -> QString {
        return QStringLiteral("Depósito ") + r.Texto(QStringLiteral("DEPOSITO")).trimmed();
    };
    return {articulos, depositos};
}

} // namespace Consolidador
