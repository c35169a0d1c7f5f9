/*
 * Describes the price lists to export and imports them row by row. Copia only builds a
 * description, whose SQL text and bound values must grow in the same order. On import, Importo
 * looks up the article, remembers the company's description in m_descripcion and hands the row to
 * the shared writer. The progress label and LineaNovedad read that member afterwards, so they fit
 * the row handled last.
 */
#include "Precios.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "GeneracionArticulos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

namespace Consolidador {

TablaExportada GeneracionPrecios::Copia() const
{
    TablaExportada t;
    t.tabla = QStringLiteral("LISTAS");
    t.clave = {QStringLiteral("ARTICULO"), QStringLiteral("CLIENTE"), QStringLiteral("LISTA")};
    t.titulo = QStringLiteral("Listas");
    // The article's description shows in the progress; the intermediate table has no column
    // for it and does not take it.
    t.consulta = QStringLiteral("SELECT LISTAS.*, ARTICULO.DESCRIP FROM LISTAS, ARTICULO");
    t.condicion = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("LISTAS.ARTICULO"), desde,
                                                   GeneracionArticulos::Tope(hasta), {}, t.valores);
    // The range may add no condition, in which case this text must open the WHERE itself;
    // otherwise it continues with AND. The closing AND is completed by the list condition added
    // below, so the two belong together.
    t.condicion += (t.condicion.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                   QStringLiteral("LISTAS.FECULTACT>=? AND LISTAS.FECULTACT<=? AND "
                                  "LISTAS.ARTICULO=ARTICULO.NUMERO AND ");
    // Appended after the range values and before the list codes, the order in which their
    // placeholders stand in the text.
    t.valores << desdeFecha << hastaFecha;
    t.condicion +=
        RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("LISTAS.LISTA"), listas, t.valores);
    // Customer '0' marks an article list; other customers are article/customer lists. With neither
    // kind chosen, 1=0 keeps the query valid and returns no rows, and with both no filter is
    // added.
    if (!listasArticulos && !listasArticulosClientes)
        t.condicion += QStringLiteral(" AND 1=0");
    else if (!listasArticulos)
        t.condicion += QStringLiteral(" AND LISTAS.CLIENTE<>'0'");
    else if (!listasArticulosClientes)
        t.condicion += QStringLiteral(" AND LISTAS.CLIENTE='0'");
    t.orden = QStringLiteral("LISTAS.ARTICULO, LISTAS.CLIENTE, LISTAS.LISTA");
    t.etiqueta0 = [](const Recordset &r) { return r.Texto(QStringLiteral("ARTICULO")).trimmed(); };
    t.etiqueta1 = [](const Recordset &r) { return r.Texto(QStringLiteral("DESCRIP")).trimmed(); };
    return t;
}

QString ActualizacionPrecios::Cabecera()
{
    return QStringLiteral("Articulo  Descripcion").leftJustified(60) +
           QStringLiteral(" Lista Observaciones");
}

QString ActualizacionPrecios::LineaNovedad(const Recordset &fila, const QString &novedad,
                                           QStringList &celdas) const
{
    // Comes before LongitudNiveles is used below, so that the padding follows the company's
    // article structure.
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    const QString articulo = fila.Texto(QStringLiteral("ARTICULO"));
    const QString lista = fila.Texto(QStringLiteral("LISTA"));
    celdas = {articulo.trimmed(), m_descripcion, lista, novedad};
    // Only the outer justification cuts. With a code length of 10, the code and its blank take 11
    // places, leaving 49 of the 60 for the description.
    return QString(articulo.leftJustified(LongitudNiveles) + QLatin1Char(' ') + m_descripcion)
               .leftJustified(60, u' ', true) +
           QStringLiteral("  ") + lista + QStringLiteral("  ") + novedad;
}

PasoImportacion::Paso ActualizacionPrecios::Paso()
{
    PasoImportacion::Paso paso;
    paso.tablas = {QStringLiteral("LISTAS")};
    paso.principal = QStringLiteral("LISTAS");
    paso.orden = QStringLiteral("ARTICULO, CLIENTE, LISTA");
    paso.etiqueta0 = [](const Recordset &r) { return r.Texto(QStringLiteral("ARTICULO")); };
    // Label 1 stays clear for an article the company lacks.
    paso.etiqueta1Hallada = [this](const Recordset &) { return m_descripcion; };
    // Both handlers capture this object, which must outlive the step. The label above returns what
    // Importo last stored, so it is right for a row only after Importo has run on it.
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

QString ActualizacionPrecios::Importo(const Recordset &fila, bool &detengo)
{
    const QString articulo = fila.Texto(QStringLiteral("ARTICULO")).trimmed();
    Recordset rst;
    const bool existe =
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT DESCRIP FROM ARTICULO WHERE NUMERO=?"), {articulo},
            ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor, *ConexionGestion) != 0;
    // The listing shows the company's own description of the article.
    m_descripcion = existe ? rst.Texto(QStringLiteral("DESCRIP")).trimmed() : QString();
    // Closed after the description is taken from it and before the early return, so that both
    // outcomes release it.
    ConexionGestion->CloseRecordset(rst);
    // A missing article ends the row with a note; detengo is left alone, so this alone does not
    // stop the import.
    if (!existe)
        return QStringLiteral("Articulo Inexistente");
    EscrituraImportada escritura;
    escritura.tabla = QStringLiteral("LISTAS");
    escritura.titulo = QStringLiteral("Listas");
    escritura.condicion = QStringLiteral("ARTICULO=? AND CLIENTE=? AND LISTA=?");
    // Same order as the three placeholders. The article and customer are trimmed, but the list is
    // compared just as it arrives.
    escritura.valores = {articulo, fila.Texto(QStringLiteral("CLIENTE")).trimmed(),
                         fila.Texto(QStringLiteral("LISTA"))};
    return escritura.Importo(fila, Actualizar, Agregar, m_modificados, m_altas, detengo);
}

} // namespace Consolidador
