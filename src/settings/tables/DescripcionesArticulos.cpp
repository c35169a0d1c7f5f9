/*
 * Builds the grid statement, checks the text and does the saves and deletions for the table
 * DESCRIPCIONES, whose key is the article, the type and the party. The functions hold no state:
 * the caller passes the record, and the work runs on that record's active connection. Changes to a
 * single row go through GrabacionRegistro, which follows the record and gives the result its
 * caller acts on; deletions of many rows use a plain Transaccion and answer with a count. The
 * audit rows go through one helper, so they share the menu and table names.
 */
#include "DescripcionesArticulos.h"

#include "Auditoria.h"
#include "ClsDescripciones.h"
#include "Dialecto.h"
#include "Transaccion.h"

namespace DescripcionesArticulos {

namespace {

const QString kMenu = QStringLiteral("DA");
const QString kTabla = QStringLiteral("DESCRIPCIONES");

const QString kTitulo = QStringLiteral("Descripciones Artículos/Clientes-Proveedores");

void audito(const QString &operacion, const QString &clave, const QString &detalles = {})
{
    RutinasSarvel::GraboAuditoria(kMenu, operacion, clave, detalles, kTabla);
}

// The row as the messages of another workstation's change name it.
QString registroDe(const QString &articulo, const QString &tipo, const QString &parte)
{
    return QStringLiteral("la descripción del artículo ") + articulo.trimmed() +
           (tipo == QLatin1String(ClsDescripciones::kProveedor) ? QStringLiteral(" del proveedor ")
                                                                : QStringLiteral(" del cliente ")) +
           parte.trimmed();
}

} // namespace

SentenciaGrilla Grilla(const QString &tipoDeBase)
{
    // The engine decides two things apart from each other: how the party's name is chosen and how
    // the outer join is written.
    const QString motor = Dialecto::Motor(tipoDeBase);
    const bool jet = motor == QLatin1String("ACCESS") || motor == QLatin1String("ACCESS ATACHADO");
    SentenciaGrilla s;
    s.select = QStringLiteral("SELECT ARTICULO.DESCRIP,ARTICULO.IMAGEN,DESCRIPCIONES.*");
    // The party's number is looked up in CLIENTES when TIPO is 'C' and in PROVEEDO for anything
    // else. Jet SQL has no CASE expression, hence the IIF form for both Access names.
    s.select +=
        jet ? QStringLiteral(",IIF(DESCRIPCIONES.TIPO='C',(SELECT RAZONSOC FROM CLIENTES WHERE "
                             "NUMERO=DESCRIPCIONES.CLIPROV),(SELECT RAZONSOC FROM PROVEEDO WHERE "
                             "NUMERO=DESCRIPCIONES.CLIPROV)) AS RAZONSOCIAL")
            : QStringLiteral(",CASE WHEN DESCRIPCIONES.TIPO='C' THEN (SELECT RAZONSOC FROM "
                             "CLIENTES WHERE NUMERO=DESCRIPCIONES.CLIPROV) ELSE (SELECT RAZONSOC "
                             "FROM PROVEEDO WHERE NUMERO=DESCRIPCIONES.CLIPROV) END AS "
                             "RAZONSOCIAL");
    // Only this branch fills where, because the (+) join is itself a condition; for the other
    // engines it stays empty. Code that adds a filter has to start with WHERE or AND accordingly.
    // Both joins keep a description whose article is not in ARTICULO.
    if (motor == QLatin1String("ORACLE")) {
        s.select += QStringLiteral(" FROM DESCRIPCIONES,ARTICULO ");
        s.where = QStringLiteral(" WHERE DESCRIPCIONES.ARTICULO=ARTICULO.NUMERO(+) ");
    } else {
        s.select += QStringLiteral(
            " FROM DESCRIPCIONES LEFT JOIN ARTICULO ON DESCRIPCIONES.ARTICULO=ARTICULO.NUMERO ");
    }
    s.orden =
        QStringLiteral("ORDER BY DESCRIPCIONES.ARTICULO,DESCRIPCIONES.TIPO,DESCRIPCIONES.CLIPROV");
    return s;
}

QString ControloLineas(const QString &descripcion)
{
    // Only the CR LF pair splits: "A\r\nB\r\n" gives three pieces, the last one empty. An empty
    // text gives one empty piece and passes.
    const QStringList lineas = descripcion.split(QStringLiteral("\r\n"));
    if (lineas.size() > 5)
        return QStringLiteral("No puede haber mas de cinco renglones de descripción.");
    for (qsizetype i = 0; i < lineas.size(); ++i)
        if (lineas[i].size() > 50)
            return QStringLiteral("El renglon ") + QString::number(i + 1) +
                   QStringLiteral(" de descripción tiene mas de 50 caracteres.");
    return {};
}

GrabacionRegistro::Resultado Grabo(ClsDescripciones &descripcion, bool nueva)
{
    // The differences against the row as read; the write makes the written row the new one.
    const QString detalles = descripcion.Diferencias();
    // The key is joined before the write, from the record's values at that moment.
    const QString clave = descripcion.Articulo() + descripcion.TIPO() + descripcion.CLIPROV();
    GrabacionRegistro grabacion(
        *descripcion.ConexionActiva(),
        registroDe(descripcion.Articulo(), descripcion.TIPO(), descripcion.CLIPROV()), kTitulo);
    grabacion.Sigo(descripcion);
    // Grabar runs only if the transaction began; either way Termino receives the outcome and
    // closes the work.
    const GrabacionRegistro::Resultado resultado =
        grabacion.Termino(grabacion.Iniciada() &&
                          descripcion.Grabar(nueva ? QStringLiteral("I") : QStringLiteral("U")));
    // Written after Termino, so a refused or failed save leaves no audit row.
    if (resultado)
        audito(nueva ? QStringLiteral("N") : QStringLiteral("M"), clave, detalles);
    return resultado;
}

GrabacionRegistro::Resultado Elimino(ClsDescripciones &descripcion, const QString &articulo,
                                     const QString &tipo, const QString &parte)
{
    // Eliminar takes an empty part as "whichever", as the two mass deletions below rely on, so a
    // blank here would reach more than one row.
    if (articulo.trimmed().isEmpty() || tipo.trimmed().isEmpty() || parte.trimmed().isEmpty())
        return {};
    GrabacionRegistro grabacion(*descripcion.ConexionActiva(), registroDe(articulo, tipo, parte),
                                kTitulo);
    grabacion.Sigo(descripcion);
    const bool eliminada = grabacion.Iniciada() && descripcion.Eliminar(articulo, tipo, parte);
    // Unlike in Grabo, the audit goes before Termino, so it falls inside the transaction of the
    // deletion.
    if (eliminada)
        audito(QStringLiteral("E"), articulo + tipo + parte);
    return grabacion.Termino(eliminada);
}

std::optional<qint32> EliminoDeParte(ClsDescripciones &descripcion, const QString &tipo,
                                     const QString &parte)
{
    if (tipo.trimmed().isEmpty() || parte.trimmed().isEmpty())
        return std::nullopt;
    qint32 eliminadas = 0;
    Transaccion transaccion(*descripcion.ConexionActiva());
    // Leaving without the commit gives the deletion up, and the caller gets nothing instead of a
    // count.
    if (!transaccion.Iniciada() || !descripcion.Eliminar({}, tipo, parte, &eliminadas))
        return std::nullopt;
    audito(QStringLiteral("6"), tipo + parte);
    if (!transaccion.commit())
        return std::nullopt;
    // Zero is a success that found no rows; only nullopt means failure.
    return eliminadas;
}

std::optional<qint32> EliminoDeArticulo(ClsDescripciones &descripcion, const QString &articulo)
{
    if (articulo.trimmed().isEmpty())
        return std::nullopt;
    qint32 eliminadas = 0;
    Transaccion transaccion(*descripcion.ConexionActiva());
    if (!transaccion.Iniciada())
        return std::nullopt;
    // The audit precedes the deletion here, but both wait for the same commit, so a failed
    // deletion does not keep it.
    audito(QStringLiteral("7"), articulo);
    if (!descripcion.Eliminar(articulo, {}, {}, &eliminadas) || !transaccion.commit())
        return std::nullopt;
    return eliminadas;
}

} // namespace DescripcionesArticulos
