/*
 * Maps the ARTICULO table to a record and gives it keyed, partial and locking reads, searches by
 * alternative codes, stock limits by depot, and the check and the steps of a deletion. The columns
 * have two orders, the accessors' indexes and the table's own, and the partial reads are lists of
 * those indexes turned into a SELECT. Such lists and most of their statements are built once, in
 * function statics that all records share. The searches find a number and then hand it to Leer.
 * Eliminar does not consult VerificarEliminacion, so a caller that wants the check must make it
 * first.
 */
#include "ClsArticulo.h"

#include "DescripcionTabla.h"
#include "Dialecto.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <memory>
#include <vector>

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

// The accessors' columns come first, in the order their indexes give; the table's own order,
// in which the row is inserted, compared and described, is ordenDeTabla().
std::vector<Campo> camposArticulo()
{
    // Each entry gives name, type, length, key flag and default, by position: INVENTARIO is a
    // one-character text, no key, that starts as "S". The place in the list matters as much, since
    // columnasDelPosteo refers to these entries by bare number.
    return {
        {QStringLiteral("NUMERO"), T::Texto, 20, true},
        {QStringLiteral("DESCRIP"), T::Texto, 50},
        {QStringLiteral("INVENTARIO"), T::Texto, 1, false, QStringLiteral("S")},
        {QStringLiteral("KIT"), T::Texto, 1, false, QStringLiteral("N")},
        {QStringLiteral("STKMINIMO"), T::Doble},
        {QStringLiteral("PPPML"), T::Doble},
        {QStringLiteral("PPPME"), T::Doble},
        {QStringLiteral("INTERNOFIJO"), T::Texto, 1, false, QStringLiteral("N")},
        {QStringLiteral("INTERNOVALOR"), T::Doble},
        {QStringLiteral("DESPACHO"), T::Texto, 1, false, QStringLiteral("N")},
        {QStringLiteral("PARTIDA"), T::Texto, 1, false, QStringLiteral("N")},
        {QStringLiteral("NROSERIE"), T::Texto, 1, false, QStringLiteral("N")},
        {QStringLiteral("ORIGEN"), T::Texto, 3},
        {QStringLiteral("FECPPBATCH"), T::Fecha},
        {QStringLiteral("MARCA"), T::Texto, 4},
        {QStringLiteral("MODIFDESCR"), T::Texto, 1, false, QStringLiteral("N")},
        {QStringLiteral("DOBLEMED"), T::Texto, 1, false, QStringLiteral("N")},
        {QStringLiteral("NOMMERCOSUR"), T::Texto, 20},
        {QStringLiteral("FECULTCPA"), T::Fecha},
        {QStringLiteral("CANTULTCPA"), T::Doble},
        {QStringLiteral("PRULTCPAML"), T::Doble},
        {QStringLiteral("PRULTCPAME"), T::Doble},
        {QStringLiteral("FACTURABLE"), T::Texto, 1, false, QStringLiteral("S")},
        {QStringLiteral("EQUIVALENC"), T::Texto, 20},
        {QStringLiteral("AGRUPMIEN"), T::Texto, 20},
        {QStringLiteral("CODBARRAS"), T::Texto, 18},
        {QStringLiteral("PROVEEDOR"), T::Texto, 7},
        {QStringLiteral("FABRICANTE"), T::Texto, 30},
        {QStringLiteral("PRESVENTA"), T::Texto, 2},
        {QStringLiteral("PRESCOMPRA"), T::Texto, 2},
        {QStringLiteral("LISTA"), T::Texto, 1},
        {QStringLiteral("DESCUENTO"), T::Simple},
        {QStringLiteral("IMPUESTOS"), T::Texto, 2},
        {QStringLiteral("GRCOMISION"), T::Texto, 2, false, QStringLiteral("1")},
        {QStringLiteral("TIPO"), T::Texto, 1, false, QStringLiteral("1")},
        {QStringLiteral("IRRELEVANT"), T::Texto, 1, false, QStringLiteral("N")},
        {QStringLiteral("EXISTENCIA"), T::Texto, 1},
        {QStringLiteral("EXPLOSION"), T::Texto, 2, false, QStringLiteral("1")},
        {QStringLiteral("IMPCOMPRA"), T::Texto, 12},
        {QStringLiteral("IMPVENTA"), T::Texto, 12},
        {QStringLiteral("CCCOMPRA"), T::Texto, 12},
        {QStringLiteral("CCVENTAS"), T::Texto, 12},
        {QStringLiteral("STKMAXIMO"), T::Doble},
        {QStringLiteral("STKREPOSIC"), T::Doble},
        {QStringLiteral("CODTALLE"), T::Texto, 5},
        {QStringLiteral("LOTECOMPRA"), T::Doble},
        {QStringLiteral("TIEMPOREP"), T::Entero},
        {QStringLiteral("FECULTVTA"), T::Fecha},
        {QStringLiteral("MARGENCPA"), T::Simple},
        {QStringLiteral("PRECIOSTD"), T::Doble},
        {QStringLiteral("PRECIOREP"), T::Doble},
        {QStringLiteral("PPPLBATCH"), T::Doble},
        {QStringLiteral("PPPEBATCH"), T::Doble},
        {QStringLiteral("IMAGEN"), T::Texto, 7},
        {QStringLiteral("IMPCOSTVTA"), T::Texto, 12},
        {QStringLiteral("COSCOSTVTA"), T::Texto, 12},
        {QStringLiteral("GENERAEST"), T::Texto, 1, false, QStringLiteral("S")},
        {QStringLiteral("FECINHAB"), T::Fecha},
        {QStringLiteral("POSICIONARAN"), T::Texto, 20},
        {QStringLiteral("FOB"), T::Doble},
        {QStringLiteral("AUXILIAR1"), T::Texto, 30},
        {QStringLiteral("AUXILIAR2"), T::Texto, 30},
        {QStringLiteral("AUXILIAR3"), T::Texto, 30},
        {QStringLiteral("AUXILIAR4"), T::Texto, 30},
        {QStringLiteral("FECALTA"), T::FechaHora},
        {QStringLiteral("USUARIO"), T::Texto, 8},
        {QStringLiteral("FECMOD"), T::FechaHora},
        {QStringLiteral("USRMOD"), T::Texto, 8},
        {QStringLiteral("RELACION"), T::Texto, 1, false, QStringLiteral("N")},
        {QStringLiteral("ANCOMPRA"), T::Texto, 12},
        {QStringLiteral("ANVENTAS"), T::Texto, 12},
        {QStringLiteral("ANCOSTVTA"), T::Texto, 12},
        {QStringLiteral("PESO"), T::Doble},
        {QStringLiteral("VOLUMEN"), T::Doble},
        {QStringLiteral("DECBULTOS"), T::Entero},
        {QStringLiteral("DECUNIDADES"), T::Entero},
        {QStringLiteral("CODOTRSIS"), T::Texto, 26},
        {QStringLiteral("CATALOGO"), T::Texto, 1, false, QStringLiteral("S")},
    };
}

// Must name the same columns as camposArticulo, 78 in both, each of them once. Only the order
// differs: EQUIVALENC is third here, while its accessor index is 23. A new column has to be added
// to both lists.
QStringList ordenDeTabla()
{
    return QStringList{
        "NUMERO",     "DESCRIP",     "EQUIVALENC",   "AGRUPMIEN",    "CODBARRAS",  "MARCA",
        "PROVEEDOR",  "FABRICANTE",  "PRESVENTA",    "PRESCOMPRA",   "LISTA",      "DESCUENTO",
        "IMPUESTOS",  "GRCOMISION",  "TIPO",         "ORIGEN",       "IRRELEVANT", "EXISTENCIA",
        "EXPLOSION",  "IMPCOMPRA",   "IMPVENTA",     "CCCOMPRA",     "CCVENTAS",   "STKMINIMO",
        "STKMAXIMO",  "STKREPOSIC",  "CODTALLE",     "PPPML",        "PPPME",      "LOTECOMPRA",
        "TIEMPOREP",  "FECULTVTA",   "FECULTCPA",    "CANTULTCPA",   "PRULTCPAML", "PRULTCPAME",
        "MARGENCPA",  "INVENTARIO",  "PRECIOSTD",    "PRECIOREP",    "PPPLBATCH",  "PPPEBATCH",
        "FECPPBATCH", "NROSERIE",    "DESPACHO",     "MODIFDESCR",   "IMAGEN",     "IMPCOSTVTA",
        "COSCOSTVTA", "FACTURABLE",  "GENERAEST",    "KIT",          "FECINHAB",   "DOBLEMED",
        "PARTIDA",    "INTERNOFIJO", "INTERNOVALOR", "POSICIONARAN", "FOB",        "AUXILIAR1",
        "AUXILIAR2",  "AUXILIAR3",   "AUXILIAR4",    "FECALTA",      "USUARIO",    "FECMOD",
        "USRMOD",     "RELACION",    "ANCOMPRA",     "ANVENTAS",     "ANCOSTVTA",  "PESO",
        "VOLUMEN",    "DECBULTOS",   "DECUNIDADES",  "NOMMERCOSUR",  "CODOTRSIS",  "CATALOGO"};
}

const std::vector<RegistroBase::Columna> &columnasArticulo()
{
    return DescripcionTabla::Compartidas<camposArticulo>()->columnas;
}

// The table's order as the accessors' indexes, found once.
const std::vector<int> &ordenArticulo()
{
    // The list begins 0, 1, 23, 24, 25, 14, for NUMERO, DESCRIP, EQUIVALENC, AGRUPMIEN, CODBARRAS
    // and MARCA. Being a function static, it is filled at the first call and the reference
    // returned stays good for the rest of the run.
    static const std::vector<int> orden =
        DescripcionTabla::Indices(columnasArticulo(), ordenDeTabla());
    return orden;
}

// The columns a stock posting reads and writes, by their accessors' indexes: the number, the
// inventory switch, the average and last-purchase costs, the internal tax, the dispatch and lot
// switches and the origin.
const std::vector<int> &columnasDelPosteo()
{
    // In camposArticulo these are NUMERO, INVENTARIO, PPPML, PPPME, INTERNOFIJO, INTERNOVALOR,
    // DESPACHO, PARTIDA, ORIGEN, FECULTCPA, CANTULTCPA, PRULTCPAML and PRULTCPAME. Nothing ties
    // the numbers to the names, so an entry inserted before one of them there calls for new
    // numbers here, or a posting would read other columns.
    static const std::vector<int> columnas{0, 2, 5, 6, 7, 8, 9, 10, 12, 18, 19, 20, 21};
    return columnas;
}

// The columns at these indexes as a read selects them.
QString listaDeColumnas(const std::vector<int> &columnas)
{
    return DescripcionTabla::Nombres(columnasArticulo(), columnas).join(QLatin1Char(','));
}

// The keyed read of an article's columns at these indexes.
QString lecturaDeColumnas(const std::vector<int> &columnas)
{
    return QStringLiteral("SELECT ") + listaDeColumnas(columnas) +
           QStringLiteral(" FROM ARTICULO WHERE NUMERO = ?");
}

const QString &lecturaDelPosteo()
{
    static const QString sentencia = lecturaDeColumnas(columnasDelPosteo());
    return sentencia;
}

// The columns of a stock posting and those named besides.
std::vector<int> columnasDelPosteoCon(const QStringList &nombres)
{
    // Works on a copy, because the additions must not reach the shared list of the plain posting.
    // The new indexes are appended without a look for repeats, so a name already among the
    // thirteen, such as ORIGEN, would be selected twice.
    std::vector<int> indices = columnasDelPosteo();
    for (const int i : DescripcionTabla::Indices(columnasArticulo(), nombres))
        indices.push_back(i);
    return indices;
}

// What a sales item reads besides: the tax code, commission group, description and
// double-measure switches, kit and serial switches.
const std::vector<int> &columnasDeVenta()
{
    // Nineteen columns: the thirteen of the posting, then indexes 32, 33, 15, 16, 3 and 11 in the
    // order of the names below.
    static const std::vector<int> columnas = columnasDelPosteoCon(
        {QStringLiteral("IMPUESTOS"), QStringLiteral("GRCOMISION"), QStringLiteral("MODIFDESCR"),
         QStringLiteral("DOBLEMED"), QStringLiteral("KIT"), QStringLiteral("NROSERIE")});
    return columnas;
}

// What a goods voucher's item reads besides: the description and size curve, both
// presentations and the description, double-measure and serial switches.
const std::vector<int> &columnasDeStock()
{
    // Twenty columns: the thirteen of the posting and the seven named below. columnasDeImportacion
    // starts from this list, so a column added here is read for an import reception too.
    static const std::vector<int> columnas = columnasDelPosteoCon(
        {QStringLiteral("DESCRIP"), QStringLiteral("CODTALLE"), QStringLiteral("PRESCOMPRA"),
         QStringLiteral("PRESVENTA"), QStringLiteral("MODIFDESCR"), QStringLiteral("DOBLEMED"),
         QStringLiteral("NROSERIE")});
    return columnas;
}

// What an import order reception's item reads besides those of a goods voucher's: the tariff
// position and FOB price it writes from the order, read so that their write is guarded as
// every column's is.
const std::vector<int> &columnasDeImportacion()
{
    // The lambda is called on the spot, which lets the static be const although it is put together
    // in steps. It ends with 22 columns, the twenty of columnasDeStock plus indexes 58 and 59.
    static const std::vector<int> columnas = [] {
        std::vector<int> indices = columnasDeStock();
        for (const int i : DescripcionTabla::Indices(
                 columnasArticulo(), {QStringLiteral("POSICIONARAN"), QStringLiteral("FOB")}))
            indices.push_back(i);
        return indices;
    }();
    return columnas;
}

} // namespace

ClsArticulo::ClsArticulo()
    : RegistroAuditado(QStringLiteral("ARTICULO"), QStringLiteral("Artículo"),
                   DescripcionTabla::Compartidas<camposArticulo>(), Sellos{})
{
    // The base was just given the columns in the accessors' order, so the table's order has to be
    // handed over separately, before the record is used.
    setOrdenDeTabla(ordenArticulo());
}

Esquema::Tabla ClsArticulo::Descripcion()
{
    // Looks up each name of the table's order among the fields and copies the match. A name
    // without a field adds nothing, and a field missing from ordenDeTabla is dropped; neither
    // raises an error, so a slip between the two lists shows up only as a column absent from the
    // description.
    std::vector<Campo> enOrden;
    const std::vector<Campo> todos = camposArticulo();
    for (const QString &nombre : ordenDeTabla())
        for (const Campo &c : todos)
            if (c.nombre == nombre)
                enOrden.push_back(c);
    return DescripcionTabla::Tabla(QStringLiteral("ARTICULO"), enOrden, false,
                                   {{QStringLiteral("CODOTRSIS")}});
}

QStringList ClsArticulo::Columnas()
{
    return ordenDeTabla();
}

std::vector<Esquema::Tabla> ClsArticulo::TablasPropias()
{
    using Esquema::De;
    using Esquema::Nombres;
    using Esquema::Texto;
    // Each table gives its name, columns, key and further column lists. Their ARTICULO column is
    // 20 wide because it holds the NUMERO of ARTICULO, also 20 wide; SUSTITUTO has the same width.
    // A longer article number has to be widened in all of these places together.
    return {{QStringLiteral("DEPOSITOS"),
             {Texto("ARTICULO", 20), Texto("DEPOSITO", 2), De("STKMINIMO", Esquema::Tipo::Doble),
              De("STKMAXIMO", Esquema::Tipo::Doble)},
             Nombres({"ARTICULO", "DEPOSITO"}),
             {}},
            {QStringLiteral("RARTPROV"),
             {Texto("ARTICULO", 20), Texto("PROVART", 30)},
             Nombres({"ARTICULO", "PROVART"}),
             {Nombres({"PROVART"})}},
            {QStringLiteral("SUSTITUTOS"),
             {Texto("ARTICULO", 20), Texto("SUSTITUTO", 20)},
             Nombres({"ARTICULO", "SUSTITUTO"}),
             {}}};
}

bool ClsArticulo::Leer(const QString &IDArticulo, bool MensajeInexistente,
                       const QString &poClausula)
{
    return LeerPorClave({IDArticulo}, MensajeInexistente, poClausula);
}

bool ClsArticulo::Existe(const QString &IDArticulo, bool MensajeExistente)
{
    return ExistePorClave({IDArticulo}, MensajeExistente);
}

// Rereads only the posting's columns, with the locking words of the connected database's dialect
// at the end of the statement. The number is trimmed and bound as given, without clavesEfectivas,
// so here the caller passes the number itself even when the record already holds it. The statement
// and the index list passed with it both come from columnasDelPosteo and must go on doing so, or
// the values selected would not correspond to the columns listed.
bool ClsArticulo::LeerBloqueando(const QString &IDArticulo)
{
    // The statement stays the same from one article to the next, so the connection keeps it
    // prepared; the value is bound.
    return ReleoColumnas(lecturaDelPosteo() + Dialecto::Bloqueando(ConexionActiva()->TipoDeBase),
                         {RutinasBaseDatos::ValorTexto(IDArticulo.trimmed())}, columnasDelPosteo());
}

// Built from the same indexes as LecturaDeVenta, so a statement made with this text gets the same
// columns in the same order as that read.
QString ClsArticulo::ColumnasDeVenta()
{
    return listaDeColumnas(columnasDeVenta());
}

// The text is put together at the first call and returned by reference, so later calls cost no
// string building and each sale item uses an identical statement.
const QString &ClsArticulo::LecturaDeVenta()
{
    static const QString sentencia = lecturaDeColumnas(columnasDeVenta());
    return sentencia;
}

bool ClsArticulo::LeerParaVenta(const QString &IDArticulo, bool MensajeInexistente)
{
    // The key is settled once and serves both the bound value and the warning, so the message
    // names the very article that was looked for.
    const QStringList claves = clavesEfectivas({IDArticulo});
    return LeerConsulta(LecturaDeVenta(), {RutinasBaseDatos::ValorTexto(claves.value(0))},
                        MensajeInexistente, Aviso(false, claves));
}

QString ClsArticulo::ColumnasParaStock()
{
    return listaDeColumnas(columnasDeStock());
}

const QString &ClsArticulo::LecturaParaStock()
{
    static const QString sentencia = lecturaDeColumnas(columnasDeStock());
    return sentencia;
}

QString ClsArticulo::ColumnasParaImportacion()
{
    return listaDeColumnas(columnasDeImportacion());
}

// Takes the same path as LeerParaVenta, with the import reception's columns. The not-found message
// is switched off by the literal false, so the result is what tells the caller that the article
// was not read.
bool ClsArticulo::LeerParaImportacion(const QString &IDArticulo)
{
    static const QString sentencia = lecturaDeColumnas(columnasDeImportacion());
    const QStringList claves = clavesEfectivas({IDArticulo});
    return LeerConsulta(sentencia, {RutinasBaseDatos::ValorTexto(claves.value(0))}, false,
                        Aviso(false, claves));
}

// The goods voucher's counterpart of LeerParaImportacion, equally silent when the article is not
// found.
bool ClsArticulo::LeerParaStock(const QString &IDArticulo)
{
    const QStringList claves = clavesEfectivas({IDArticulo});
    return LeerConsulta(LecturaParaStock(), {RutinasBaseDatos::ValorTexto(claves.value(0))}, false,
                        Aviso(false, claves));
}

// Adds up one limit column of DEPOSITOS over the depots asked for, for the article whose number
// the record holds, so the record must be loaded first. The depots come as one text of
// two-character codes set side by side. The column name goes into the statement as it stands,
// since a column cannot be bound; the two callers pass literals.
double ClsArticulo::limiteDeposito(const QString &columna, const QString &depositos, double propio,
                                   const QString &titulo)
{
    // A blank list means no depot in particular, and the article's own limit is the answer without
    // a query.
    if (depositos.trimmed().isEmpty())
        return propio;
    QVariantList valores{RutinasBaseDatos::ValorTexto(NUMERO())};
    QString condicion;
    // One or two characters are a single code, so "1" and "01" are each looked up whole, after
    // trimming.
    if (depositos.size() < 3) {
        condicion = QStringLiteral("DEPOSITO = ?");
        valores << RutinasBaseDatos::ValorTexto(depositos.trimmed());
    } else {
        QStringList marcas;
        // Steps two characters at a time: "0102" gives "01" and "02", and "01  03" gives "01" and
        // "03", because the blank pair between them is skipped. An odd length leaves a last code
        // of one character, so "011" gives "01" and "1".
        for (qsizetype i = 0; i < depositos.size(); i += 2) {
            const QString codigo = depositos.mid(i, 2).trimmed();
            if (codigo.isEmpty())
                continue;
            // The mark and its value are added together, and only for a code that is kept, so the
            // IN list has as many marks as there are values after the article's number.
            marcas << QStringLiteral("?");
            valores << codigo;
        }
        if (marcas.isEmpty())
            return propio;
        condicion =
            QStringLiteral("DEPOSITO IN (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    Recordset rst;
    const QString sentencia = QStringLiteral("SELECT SUM(") + columna +
                              QStringLiteral(") AS TOT FROM DEPOSITOS WHERE ARTICULO = ? AND ") +
                              condicion;
    // When the query cannot be opened the limit is 0, not the article's own, so a caller cannot
    // tell this case from a true total of 0.
    if (!abro(sentencia, &valores, titulo, rst))
        return 0;
    const QVariant total = rst.Fields(QStringLiteral("TOT"));
    // SUM over no rows is NULL in SQL. An article without rows for the depots asked for therefore
    // has a limit of 0, and its own limit does not step in.
    return total.isNull() ? 0 : total.toDouble();
}

// Reads the article's own minimum from the record before the call, as the answer for a blank list;
// that column must have been loaded for it to mean anything.
double ClsArticulo::STKMINIMODEPOSITO(const QString &depositos)
{
    return limiteDeposito(QStringLiteral("STKMINIMO"), depositos, STKMINIMO(),
                          QStringLiteral("Leyendo Stock Minimo"));
}

double ClsArticulo::STKMAXIMODEPOSITO(const QString &depositos)
{
    return limiteDeposito(QStringLiteral("STKMAXIMO"), depositos, STKMAXIMO(),
                          QStringLiteral("Leyendo Stock Maximo"));
}

// Has three outcomes: nullopt when abro gives no result to read, true when the article found was
// read, and false when a number was found but Leer did not read it. The searches go on only after
// nullopt.
std::optional<bool> ClsArticulo::leoHallado(const QString &sentencia, const QVariantList &valores,
                                            const QString &titulo)
{
    Recordset rst;
    if (!abro(sentencia, &valores, titulo, rst))
        return std::nullopt;
    // Takes the first column whatever its name, because DESCRIPCIONES and RARTPROV call it
    // ARTICULO and the article table NUMERO. Each statement given to this method must select the
    // article's number first.
    return Leer(rst.Fields(0).toString().trimmed());
}

// Looks for an article by a code other than its own number, going from the narrowest source to the
// widest. The number itself is not tried, unlike in Buscar2. On success the record holds the
// article found.
bool ClsArticulo::Buscar(const QString &codigo, const QString &tipo, const QString &cliprov)
{
    const QString titulo = QStringLiteral("Leyendo Artículo");
    const QVariant valor = RutinasBaseDatos::ValorTexto(codigo);
    // Keeps a statement beside its values, since they differ in count: three for DESCRIPCIONES and
    // one for the others. The marks and the values of an entry must match in number and order.
    struct Busqueda
    {
        QString sentencia;
        QVariantList valores;
    };
    // The order of insertion is the order of preference. A code that one article has in CODBARRAS
    // and another in EQUIVALENC finds the first of them, except under "GISP", where the bar code
    // is left out.
    std::vector<Busqueda> busquedas;
    if (!tipo.isEmpty() && !cliprov.isEmpty())
        busquedas.push_back(
            {QStringLiteral("SELECT ARTICULO FROM DESCRIPCIONES WHERE TIPO = ? "
                            "AND CLIPROV = ? AND NUMERO = ?"),
             {RutinasBaseDatos::ValorTexto(tipo), RutinasBaseDatos::ValorTexto(cliprov), valor}});
    // The installation decides two of the searches. Only under "MEGO" are the supplier's numbers
    // in RARTPROV tried, and there the code is put in upper case, while the other searches use it
    // as it was given.
    const QString &instalacion = ConexionActiva()->NMOD;
    if (instalacion == QLatin1String("MEGO"))
        busquedas.push_back({QStringLiteral("SELECT ARTICULO FROM RARTPROV WHERE PROVART = ?"),
                             {RutinasBaseDatos::ValorTexto(codigo.toUpper())}});
    // Under "GISP" the bar code is no code of the article to find it by.
    if (instalacion != QLatin1String("GISP"))
        busquedas.push_back(
            {QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE CODBARRAS = ?"), {valor}});
    busquedas.push_back(
        {QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE EQUIVALENC = ?"), {valor}});
    busquedas.push_back(
        {QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE CODOTRSIS = ?"), {valor}});
    // Stops at the first search that yields a number, even if that article could not then be read.
    // A DESCRIPCIONES row naming an article that Leer does not find thus ends the search with
    // false, and the bar code is not tried.
    for (const Busqueda &b : busquedas)
        if (const std::optional<bool> leido = leoHallado(b.sentencia, b.valores, titulo))
            return *leido;
    return false;
}

// Tries the three code columns in the order written, the same under each installation, and the
// article's own number last. A code that is the bar code of one article and the number of another
// therefore finds the one with the bar code.
bool ClsArticulo::Buscar2(const QString &codigo)
{
    const QString titulo = QStringLiteral("Buscando Artículo");
    const QVariantList valor{RutinasBaseDatos::ValorTexto(codigo)};
    // The column names are literals of this list, so joining them into the statement is harmless
    // to its form; the code itself is bound.
    for (const char *columna : {"CODBARRAS", "EQUIVALENC", "CODOTRSIS"})
        if (const std::optional<bool> leido =
                leoHallado(QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE ") +
                               QLatin1String(columna) + QStringLiteral(" = ?"),
                           valor, titulo))
            return *leido;
    // Reached only when none of the three columns gave a row, so the result is then that of an
    // ordinary read by number.
    return Leer(codigo.trimmed());
}

// Stamps the user and the present time straight into the row and touches no other column, so
// unsaved changes in the record are not written. The record's own USRMOD and FECMOD are not
// refreshed either; read the article again to see the new stamp. The time is that of the computer
// running the program, not of the database server.
bool ClsArticulo::ActualizarFechaUltModificacion(const QString &IDArticulo)
{
    const QString numero = clavesEfectivas({IDArticulo}).value(0);
    return RutinasBaseDatos::EjecutoUnRegistro(
        QStringLiteral("UPDATE ARTICULO SET USRMOD = ?, FECMOD = ? WHERE NUMERO = ?"),
        {RutinasBaseDatos::ValorTexto(ConexionActiva()->AppUserLoggin),
         QDateTime::currentDateTime(), RutinasBaseDatos::ValorTexto(numero)},
        *ConexionActiva(), QStringLiteral("Actualizando Articulo"));
}

// Asks a list of tables whether they hold the article, each query paired with the values it binds
// and the text to show. The check deletes nothing.
bool ClsArticulo::VerificarEliminacion(const QString &IDArticulo, bool MensajeEliminacion)
{
    const QString numero = clavesEfectivas({IDArticulo}).value(0);
    const QVariant articulo = RutinasBaseDatos::ValorTexto(numero);
    const QString con = QStringLiteral("Artículo ") + numero + QStringLiteral(" Con ");
    const QString fin = QStringLiteral(". No puede ser Eliminado.");
    // Serves two entries, orders with TIPO "P" and delivery notes with TIPO "R". Both live in
    // PDITEMS, and the second value is what gives each its own message.
    const QString pedidos =
        QStringLiteral("SELECT ARTICULO FROM PDITEMS WHERE ARTICULO = ? AND TIPO = ?");
    const auto en = [](const char *tabla) -> QString {
        return QStringLiteral("SELECT ARTICULO FROM ") + QLatin1String(tabla) +
               QStringLiteral(" WHERE ARTICULO = ?");
    };
    // Composition is asked about twice: once with the article as the product, and once as a
    // material or a substitute in another product, where the same number is bound to both marks. A
    // new table that refers to articles needs an entry here and, if its rows should go with the
    // article, a step in Eliminar.
    return NadaImpide(
        {{en("ITITEMS"),
          {articulo},
          QStringLiteral("Articulo ") + numero + QStringLiteral(" Con Movimientos de Stock") + fin},
         {en("OCITEMS"), {articulo}, con + QStringLiteral("Ordenes de Compra") + fin},
         {pedidos, {articulo, QStringLiteral("P")}, con + QStringLiteral("Pedidos") + fin},
         {pedidos, {articulo, QStringLiteral("R")}, con + QStringLiteral("Remitos") + fin},
         {en("DESPACHO"), {articulo}, con + QStringLiteral("Despachos") + fin},
         {en("NROSERIE"), {articulo}, con + QStringLiteral("Numero de Serie") + fin},
         {en("OIITEMS"), {articulo}, con + QStringLiteral("Ordenes de Importación") + fin},
         {QStringLiteral("SELECT PRODUCTO FROM COMPOSIC WHERE PRODUCTO = ?"),
          {articulo},
          con + QStringLiteral("Composición o Formula") + fin},
         {QStringLiteral("SELECT MATPRIMA FROM COMPOSIC WHERE MATPRIMA = ? OR SUSTITUTO = ?"),
          {articulo, articulo},
          QStringLiteral("Artículo ") + numero +
              QStringLiteral(" incluido en Composición o Formula") + fin},
         {en("REQITEMS"), {articulo}, con + QStringLiteral("Requerimientos") + fin}},
        MensajeEliminacion, {});
}

// Deletes the rows that refer to the article, table by table, and the article's own. The number is
// settled once at the start, so every step binds the same one.
bool ClsArticulo::Eliminar(const QString &IDArticulo)
{
    const QString numero = clavesEfectivas({IDArticulo}).value(0);
    const QVariantList articulo{RutinasBaseDatos::ValorTexto(numero)};
    struct Paso
    {
        const char *tabla;
        const char *columna;
        const char *titulo;
    };
    // The steps run in this order. COMPOSIC has three, for the article as product, material and
    // substitute, and each removes whole rows, including those of other products' compositions.
    // ARTICULO closes the common steps, so a failure in an earlier one leaves the article's own
    // row in place.
    std::vector<Paso> pasos{{"LISTAS", "ARTICULO", "Eliminando Listas"},
                            {"DESCRIPCIONES", "ARTICULO", "Eliminando Descripciones"},
                            {"DEPOSITOS", "ARTICULO", "Eliminando Depositos"},
                            {"STOCK", "ARTICULO", "Eliminando Stock"},
                            {"COMPOSIC", "PRODUCTO", "Eliminando Composición"},
                            {"COMPOSIC", "MATPRIMA", "Eliminando Materia Prima de Composición"},
                            {"COMPOSIC", "SUSTITUTO", "Eliminando Sustituto de Composición"},
                            {"ITITEMS", "ARTICULO", "Eliminando Items"},
                            {"ITSERIE", "ARTICULO", "Eliminando Historial Serie"},
                            {"DESPACHO", "ARTICULO", "Eliminando Despachos"},
                            {"INVENTAR", "ARTICULO", "Eliminando Toma de Inventario"},
                            {"OCITEMS", "ARTICULO", "Eliminando Ordenes de Compra"},
                            {"OIITEMS", "ARTICULO", "Eliminando Ordenes de Importación"},
                            {"NROSERIE", "ARTICULO", "Eliminando Numeros de Serie"},
                            {"ORDPROD", "ARTICULO", "Eliminando Ordenes de Producción"},
                            {"PDITEMS", "ARTICULO", "Eliminando Pedidos"},
                            {"RCAITEMS", "ARTICULO", "Eliminando Relación Comprador/Artículo"},
                            {"REQITEMS", "ARTICULO", "Eliminando Requerimientos"},
                            {"RPAITEMS", "ARTICULO", "Eliminando Relación Proveedor/Artículo"},
                            {"ARTICULO", "NUMERO", "Eliminando Artículo"}};
    // These tables are touched only under the installation named, and their steps run after the
    // article's row has gone. CONDFACTI has two, because the article can stand there in either of
    // two columns.
    const QString &instalacion = ConexionActiva()->NMOD;
    if (instalacion == QLatin1String("RUMB"))
        pasos.insert(pasos.end(), {{"CONDFACTI", "ARTICULO", "Eliminando Cond.Facturacion"},
                                   {"CONDFACTI", "ARTABONO", "Eliminando Cond.Facturacion"},
                                   {"LOGPREFACT", "ARTICULO", "Eliminando Prefactura"},
                                   {"MANIFI", "ARTICULO", "Eliminando Manifiesto"},
                                   {"MANIFNACI", "ARTICULO", "Eliminando Manifiesto Nac."},
                                   {"RESIDUO", "ARTICULO", "Eliminando Residuo"},
                                   {"SERVRECI", "PRODUCTO", "Eliminando Servicios Recurrentes"}});
    if (instalacion == QLatin1String("MEGO"))
        pasos.push_back({"RARTPROV", "ARTICULO", "Eliminando Nros Proveedor"});
    clsConexion &cn = *ConexionActiva();
    const QString borro = cn.DeleteFrom + QLatin1Char(' ');
    // Stops at the first statement that fails and shows the error under the deletion's title. No
    // transaction is opened here, so undoing the steps already run is up to the caller. The titles
    // carry accents and are read as UTF-8, while the table and column names are plain ASCII.
    for (const Paso &p : pasos)
        if (!cn.Execute(borro + QLatin1String(p.tabla) + QStringLiteral(" WHERE ") +
                            QLatin1String(p.columna) + QStringLiteral(" = ?"),
                        articulo, QString::fromUtf8(p.titulo))) {
            MuestroError(Titulo(Operacion::Eliminar));
            return false;
        }
    return true;
}
