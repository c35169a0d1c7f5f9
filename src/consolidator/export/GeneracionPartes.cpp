/*
 * Describes, without reading a row itself, the three copies that export a range of parties: the
 * master table, the perceptions and the e-mails. Copias trims the lower bound, widens the upper
 * one through Tope and gives the same pair to all three, so the companions cover the same codes as
 * the master rows. The SQL conditions and their bound values are built together and must stay in
 * step.
 */
#include "GeneracionPartes.h"

#include "Recordset.h"
#include "RutinasBaseDatos.h"

namespace Consolidador {

namespace {

// A companion of the party, copied by the range on its party column.
TablaExportada companiera(const LadoParte &lado, const QString &tabla, const QString &columna,
                          const QString &leyenda, const QString &titulo, const QString &fase,
                          const QString &desde, const QString &tope)
{
    TablaExportada t;
    t.tabla = tabla;
    t.clave = {lado.columna, columna};
    t.titulo = titulo;
    t.fase = fase;
    // ArmoRangoWhere gets t.valores along with the bounds, so the values belong to the
    // placeholders of this condition; changing one without the other breaks the binding.
    t.condicion = RutinasBaseDatos::ArmoRangoWhere(lado.columna, desde, tope, {}, t.valores);
    // The columns after the party make the order unique, so a run reads each row once.
    t.orden = lado.columna + QStringLiteral(", ") + columna;
    // The labels are called later, while the rows are copied, so they hold their own copies of the
    // column names and not the reference to lado.
    t.etiqueta0 = [parte = lado.columna](const Recordset &r) { return r.Texto(parte).trimmed(); };
    t.etiqueta1 = [columna, leyenda](const Recordset &r) -> QString {
        return leyenda + r.Texto(columna).trimmed();
    };
    return t;
}

} // namespace

QStringList GeneracionPartes::Tablas(const LadoParte &lado)
{
    return {lado.tabla, lado.percepciones, lado.correos};
}

QString GeneracionPartes::Tope(const LadoParte &lado, const QString &hasta)
{
    const QString tope = hasta.trimmed();
    // An empty bound must not be padded, or "no upper limit" would turn into a bound made of "z"
    // alone.
    if (tope.isEmpty())
        return {};
    // With a code length of 6, "12" becomes "12zzzz", so "120001" and "12AB" fall inside the range
    // while "130000" stays out. A bound already of full length is left as it is.
    return tope.leftJustified(lado.LongitudCodigo(), u'z');
}

QList<TablaExportada> GeneracionPartes::Copias(const LadoParte &lado, const QString &desde,
                                               const QString &hasta)
{
    const QString inicio = desde.trimmed();
    const QString tope = Tope(lado, hasta);
    TablaExportada partes;
    partes.tabla = lado.tabla;
    partes.clave = {QStringLiteral("NUMERO")};
    partes.titulo = lado.titulo;
    partes.fase = lado.fase;
    partes.condicion = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("NUMERO"), inicio, tope, {},
                                                        partes.valores);
    partes.orden = QStringLiteral("NUMERO");
    partes.etiqueta0 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("NUMERO")).trimmed();
    };
    partes.etiqueta1 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("RAZONSOC")).trimmed();
    };
    return {partes,
            companiera(lado, lado.percepciones, QStringLiteral("JURISDICCION"),
                       QStringLiteral("Jurisdicción "), QStringLiteral("Percepciones"),
                       QStringLiteral("Generando Percepciones"), inicio, tope),
            companiera(lado, lado.correos, QStringLiteral("TIPO"),
                       QStringLiteral("Tipo de E-Mail "), QStringLiteral("E-Mails"),
                       QStringLiteral("Generando E-Mails"), inicio, tope)};
}

} // namespace Consolidador
