/*
 * Fills the tables of the order catalog (m_catalogo) from the company database (m_empresa) and
 * from the settings it is handed. Genero is the entry point for a full run: under a lock it calls
 * the steps in a fixed order, stops at the first that fails and compacts the database last. Each
 * writing step empties or updates its own tables inside enTransaccion, which opens the catalog,
 * commits or rolls back on the step's bool, and closes it again. So a failed step leaves its own
 * tables as they were, while the steps before it stay committed. Rows of the company are read
 * through porFila, which also reports the progress. The steps share the AjustesCatalogo, where the
 * product and customer steps leave their row counts for Parametros.
 */
#include "GeneracionCatalogo.h"

#include "ArchivosCatalogo.h"
#include "CerrojoDeArchivo.h"
#include "CompactacionCatalogo.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QVariant>


namespace {

QString registro(const QString &actividad, int fila, int filas)
{
    return actividad + QStringLiteral(", Registro ") + QString::number(fila) +
           QStringLiteral(" de ") + QString::number(filas);
}

// The articles the companion offers as of the day (bound after the statement's other values).
const QString kArticulosOfrecidos = QStringLiteral(
    "A.CATALOGO = 'S' AND A.DESCRIP IS NOT NULL AND (A.FECINHAB IS NULL OR A.FECINHAB > ?)");

// FUNCION of the coded-table row of the prefix and the code of the column.
QString funcionDe(const char *prefijo, const char *columna, const char *alias)
{
    // The text starts with a comma so that it can be added straight to a select list. For "SI401",
    // "A.MARCA" and "FMARCA" it looks up the row of TABLAS whose CLAVE is SI401 followed by the
    // article's MARCA. Being a subquery and not a join, a key without a row gives NULL and the
    // article stays in the result. The arguments become SQL text, so they must be constants of the
    // code.
    return QStringLiteral(", (SELECT T.FUNCION FROM TABLAS T WHERE T.CLAVE = ") +
           RutinasBaseDatos::ConcatenoSQL(QLatin1Char('\'') + QLatin1String(prefijo) +
                                              QLatin1Char('\''),
                                          QLatin1String(columna)) +
           QStringLiteral(") AS ") + QLatin1String(alias);
}

// A number that a coded-table row writes with "." from the position (counted from 1); 0 when
// the row has none there.
double numeroDe(const QString &funcion, int desde, int largo)
{
    return funcion.mid(desde - 1, largo).trimmed().toDouble();
}

QString recortado(const Recordset &rst, const char *columna)
{
    // Article numbers go through here both when they are written to CATALOGO and when
    // CatalogoFotos looks them up, so padding spaces cannot make the two differ.
    return rst.Texto(QLatin1String(columna)).trimmed();
}

QVariant textoONulo(const QString &texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

// The order is the priority in BuscarImagen: with both A100.jpeg and A100.jpg in the folder, the
// .jpeg is used. The entries are in lower case, but the search folds case on both sides.
const QStringList kExtensionesImagen = {QStringLiteral(".jpeg"), QStringLiteral(".jpg"),
                                        QStringLiteral(".bmp"), QStringLiteral(".gif")};

// Describes the table of stock bands per brand that agrupoPorStock reads. MARCA together with
// DESDE names a band, so one brand can have several; LEYENDA is the text that ends up in the
// article's AGRUPMIEN.
void describoTablas()
{
    using Esquema::De;
    using Esquema::Texto;
    using Esquema::Tipo;
    Esquema::Registro({{QStringLiteral("ZZZTOPESMARCAS"),
                        {Texto("MARCA", 4), De("DESDE", Tipo::Doble), De("HASTA", Tipo::Doble),
                         Texto("LEYENDA", 20)},
                        Esquema::Nombres({"MARCA", "DESDE"}),
                        {}}});
}

} // namespace

void GeneracionCatalogo::RegistroTablas()
{
    // Hands over the function without running it: the description is built when Esquema calls it.
    Esquema::RegistroDiferido(&describoTablas);
}

// An empty progreso is allowed, since avance tests it before each call.
GeneracionCatalogo::GeneracionCatalogo(clsConexion &empresa, clsConexion &catalogo,
                                       Progreso progreso)
    : m_empresa(empresa), m_catalogo(catalogo), m_progreso(std::move(progreso))
{
}

// Runs the query on the company connection and calls fila once per row, with the row's number and
// the total reported first. fila returns true to go on, also for a row it skips; false ends the
// loop and becomes the result, which makes enTransaccion roll back.
bool GeneracionCatalogo::porFila(const QString &consulta, const QVariantList &valores,
                                 const QString &actividad,
                                 const std::function<bool(const Recordset &)> &fila)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, consulta, valores, 0, 0, m_empresa);
    const int total = rst.RecordCount();
    for (int n = 1; rst.Abierto() && !rst.Eof(); ++n, rst.MoveNext()) {
        avance(registro(actividad, n, total), n, total);
        if (!fila(rst))
            return false;
    }
    // A query without rows is a success, while a recordset that could not be opened is a failure.
    // Without this distinction a failed read would commit the emptied tables.
    return rst.Abierto();
}

// Rebuilds CATALOGO and then LISTAS in a single catalog transaction, so products and prices change
// together or not at all. nmod decides whether the articles are regrouped by stock first, and hoy
// is the day against which FECINHAB is compared.
bool GeneracionCatalogo::CatalogoProductos(AjustesCatalogo &ajustes, const QString &nmod,
                                          const QDate &hoy)
{
    const QString lista = ajustes.listaDefecto.trimmed();
    int filas = 0;
    avance({});
    const bool bien = enTransaccion([&] {
        avance(QStringLiteral("Eliminando Catálogo de Productos y Precios"));
        if (!RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM CATALOGO"),
                                                m_catalogo, QStringLiteral("Catalogo")))
            return false;
        // Must come before the article query, which copies AGRUPMIEN into the catalog. It writes
        // to the company database, so the rollback of the catalog does not undo it.
        if (nmod.trimmed() == QLatin1String("BOTP") && !agrupoPorStock())
            return false;
        QString consulta =
            QStringLiteral("SELECT A.NUMERO, A.DESCRIP, A.AGRUPMIEN, A.DESCUENTO, A.CODBARRAS, "
                           "A.EQUIVALENC") +
            funcionDe("SI401", "A.MARCA", "FMARCA") + funcionDe("SI101", "A.ORIGEN", "FORIGEN") +
            funcionDe("SI011", "A.PRESVENTA", "FPRESENTACION") +
            funcionDe("SI021A", "A.IMPUESTOS", "FIMPUESTO");
        QVariantList valores;
        // Without a default list there is no join: every offered article enters the catalog, with
        // price 0, currency "L" and taxes "N", and with LISTA and LISTADEFECTO as NULL.
        if (lista.isEmpty()) {
            consulta += QStringLiteral(" FROM ARTICULO A");
        } else {
            // An article without a general price in the default list is not offered.
            consulta += QStringLiteral(", L.PRECIO, L.MONEDA, L.INCLUYEIMP FROM ARTICULO A INNER "
                                       "JOIN LISTAS L ON L.ARTICULO = A.NUMERO AND L.CLIENTE = "
                                       "'0' AND L.LISTA = ?");
            // Values are bound by position: the list belongs to the join, which comes before the
            // WHERE, so it has to be added before hoy.
            valores << lista;
        }
        consulta += QStringLiteral(" WHERE ") + kArticulosOfrecidos +
                    QStringLiteral(" ORDER BY A.NUMERO");
        // Fills the ? of kArticulosOfrecidos. The comparison there is strict: an article whose
        // FECINHAB is hoy is already left out, and one with tomorrow's date is still offered.
        valores << hoy;
        const bool articulos = porFila(
            consulta, valores, QStringLiteral("Generando Catálogo de Productos y Precios"),
            [&](const Recordset &a) {
                // Kept untrimmed because it is read by position: the name in characters 1 to 20,
                // the units in 21 to 28. Trimming leading spaces here would shift the number.
                const QString presentacion = a.Texto(QStringLiteral("FPRESENTACION"));
                const double descuento =
                    ajustes.incluirDescuento ? a.Fields(QStringLiteral("DESCUENTO")).toDouble()
                                             : 0.0;
                const double precio =
                    lista.isEmpty() ? 0.0 : a.Fields(QStringLiteral("PRECIO")).toDouble();
                ++filas;
                // The list, the price and the discount are each bound twice, once for the working
                // column and once for its DEFECTO or ORIGINAL twin. IMAGEN starts as 'No' and
                // becomes 'Si' only when CatalogoFotos stores a picture. A new column needs its
                // place in the column list, the VALUES and the bound values alike, since some of
                // the VALUES are fixed 0s.
                return RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral(
                        "INSERT INTO CATALOGO (ARTICULO, DESCRIPCION, EQUIVALENCIA, CODIGOBARRAS, "
                        "MARCA, ORIGEN, PRESENTACION, UNIDAD, LISTA, LISTADEFECTO, MONEDA, "
                        "IMPUESTOS, PRECIO, PRECIODEFECTO, DESCUENTO, BONIFICACION, IVA, BULTOS, "
                        "UNIDADES, IMPORTE, AGRUPAMIENTO, DESCUENTOORIGINAL, "
                        "BONIFICACIONORIGINAL, IMAGEN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, 0, ?, 0, 0, 0, ?, ?, 0, 'No')"),
                    {recortado(a, "NUMERO"), recortado(a, "DESCRIP"), recortado(a, "EQUIVALENC"),
                     recortado(a, "CODBARRAS"),
                     a.Texto(QStringLiteral("FMARCA")).left(20).trimmed(),
                     a.Texto(QStringLiteral("FORIGEN")).left(20).trimmed(),
                     presentacion.left(20).trimmed(), numeroDe(presentacion, 21, 8),
                     textoONulo(lista), textoONulo(lista),
                     lista.isEmpty() ? QStringLiteral("L") : recortado(a, "MONEDA"),
                     lista.isEmpty() ? QStringLiteral("N") : recortado(a, "INCLUYEIMP"), precio,
                     precio, descuento, numeroDe(a.Texto(QStringLiteral("FIMPUESTO")), 26, 7),
                     recortado(a, "AGRUPMIEN"), descuento},
                    m_catalogo, QStringLiteral("Catalogo"));
            });
        if (!articulos)
            return false;
        avance(QStringLiteral("Eliminando Precios"));
        if (!RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM LISTAS"), m_catalogo,
                                                QStringLiteral("Precios")))
            return false;
        // With no lists chosen the old prices have already been deleted, so the transaction
        // commits with LISTAS empty. It also keeps an empty set of codes from reaching
        // CondicionEnCodigos.
        if (ajustes.listas.isEmpty())
            return true;
        QVariantList deListas;
        const QString enListas =
            RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("L.LISTA"), ajustes.listas,
                                                 deListas);
        // CondicionEnCodigos has put its values into deListas. hoy goes after them because the
        // condition on the lists stands before kArticulosOfrecidos in the statement.
        deListas << hoy;
        return porFila(
            QStringLiteral("SELECT L.ARTICULO, L.CLIENTE, L.LISTA, L.PRECIO, L.DESCTO") +
                funcionDe("SI201", "L.LISTA", "FLISTA") +
                QStringLiteral(" FROM LISTAS L INNER JOIN ARTICULO A ON A.NUMERO = L.ARTICULO "
                               "WHERE L.CLIENTE = '0' AND ") +
                enListas + QStringLiteral(" AND ") + kArticulosOfrecidos +
                QStringLiteral(" ORDER BY L.ARTICULO, L.CLIENTE, L.LISTA"),
            deListas, QStringLiteral("Generando Listas de Precios"), [&](const Recordset &p) {
                // Read by position as well: character 17 is the currency and character 19 tells
                // whether taxes are included. Anything other than "E" and "S" there, including a
                // list without a row in TABLAS, falls back to "L" and "N".
                const QString definicion = p.Texto(QStringLiteral("FLISTA"));
                return RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("INSERT INTO LISTAS (ARTICULO, CLIENTE, LISTA, MONEDA, "
                                   "IMPUESTOS, PRECIO, DESCUENTO) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {recortado(p, "ARTICULO"), recortado(p, "CLIENTE"), recortado(p, "LISTA"),
                     definicion.mid(16, 1) == QLatin1String("E") ? QStringLiteral("E")
                                                                 : QStringLiteral("L"),
                     definicion.mid(18, 1) == QLatin1String("S") ? QStringLiteral("S")
                                                                 : QStringLiteral("N"),
                     p.Fields(QStringLiteral("PRECIO")).toDouble(),
                     p.Fields(QStringLiteral("DESCTO")).toDouble()},
                    m_catalogo, QStringLiteral("Precios"));
            });
    });
    // The count is handed over only when the whole step went well, so after a rollback ajustes
    // keeps the count it had before.
    if (bien)
        ajustes.filasCatalogo = filas;
    return bien;
}

// Writes into AGRUPMIEN of every article the legend of the band that its stock falls in. With
// bands 1 to 10 "Poco" and 11 to 50 "Medio", 7 units give "Poco", 10 also give "Poco" since both
// ends count, and 60 leave it NULL.
bool GeneracionCatalogo::agrupoPorStock()
{
    // The brand's band that the article's units in deposit "01" fall in (none: 0 units).
    const QString stock = QStringLiteral(
        "COALESCE((SELECT SUM(S.UNIDADES) FROM STOCK S WHERE S.ARTICULO = ARTICULO.NUMERO AND "
        "S.DEPOSITO = '01'), 0)");
    return Transaccion::Reintentando(m_empresa, 3, [&] {
        // The second UPDATE touches only articles that have a band, so without this blanking the
        // others would keep the legend of an earlier run. Starting from the blank state also makes
        // the block repeatable when Reintentando runs it again.
        avance(QStringLiteral("Blanqueando Agrupamiento"));
        if (!RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE ARTICULO SET AGRUPMIEN = "
                                                               "NULL"),
                                                m_empresa,
                                                QStringLiteral("Blanqueando Agrupamiento")))
            return false;
        avance(QStringLiteral("Actualizado Agrupamiento"));
        const QString banda = QStringLiteral(" FROM ZZZTOPESMARCAS Z WHERE Z.MARCA = "
                                             "ARTICULO.MARCA AND Z.DESDE <= ") +
                              stock + QStringLiteral(" AND Z.HASTA >= ") + stock;
        // The same FROM and WHERE serve twice, once to fetch the legend and once in EXISTS to
        // choose the articles. MIN keeps the subquery to one value when bands overlap: the legend
        // first in order wins.
        return RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE ARTICULO SET AGRUPMIEN = (SELECT MIN(Z.LEYENDA)") + banda +
                QStringLiteral(") WHERE EXISTS (SELECT 1") + banda + QLatin1Char(')'),
            m_empresa, QStringLiteral("Actualizado Agrupamiento"));
    });
}

// Adds pictures to articles that are already in CATALOGO, so it has to run after
// CatalogoProductos. An article without a picture file is passed over and its row left as it is,
// but a file that is found and cannot be opened stops the step and rolls back all its pictures.
bool GeneracionCatalogo::CatalogoFotos(const QString &carpetaImagenes, const QDate &hoy)
{
    const QString titulo = QStringLiteral("Incluyendo Imagen");
    // The folder is listed once: every article looks its picture up in it.
    QHash<QString, QString> archivos;
    const QDir carpeta(carpetaImagenes);
    // The key is the case-folded name and the value the name as it stands on disk, which is needed
    // to open the file where the file system tells case apart. Of two names that differ only in
    // case, the one listed last remains.
    for (const QString &archivo : carpeta.entryList(QDir::Files | QDir::Hidden))
        archivos.insert(archivo.toCaseFolded(), archivo);
    avance({});
    return enTransaccion([&] {
        // The numbers are loaded once into a set because the two databases cannot be joined here.
        // The set is smaller than the offered articles when some have no price in the default
        // list; skipping those saves reading their files for an UPDATE that would match no row.
        QSet<QString> enCatalogo;
        Recordset cat;
        RutinasBaseDatos::AbroRecordset(cat, QStringLiteral("SELECT ARTICULO FROM CATALOGO"), {},
                                        0, 0, m_catalogo);
        if (!cat.Abierto())
            return false;
        for (; !cat.Eof(); cat.MoveNext())
            enCatalogo.insert(cat.Texto(QStringLiteral("ARTICULO")).trimmed());
        return porFila(
            QStringLiteral("SELECT A.NUMERO, A.DESCRIP, A.IMAGEN FROM ARTICULO A WHERE ") +
                kArticulosOfrecidos + QStringLiteral(" ORDER BY A.NUMERO"),
            {hoy}, QStringLiteral("Incluyendo Imagen de los Productos"), [&](const Recordset &a) {
                const QString numero = recortado(a, "NUMERO");
                if (!enCatalogo.contains(numero))
                    return true;
                const QString nombre = BuscarImagen(archivos, numero, recortado(a, "IMAGEN"));
                if (nombre.isEmpty())
                    return true;
                QFile archivo(carpeta.filePath(nombre));
                if (!archivo.open(QIODevice::ReadOnly)) {
                    Dialogos::MsgBox(QStringLiteral("Error Nº: ") +
                                         QString::number(archivo.error()) +
                                         QStringLiteral("\n\n   ") + archivo.fileName() +
                                         QStringLiteral(": ") + archivo.errorString() +
                                         QLatin1Char('\n'),
                                     Dialogos::Icono::Critico, titulo);
                    return false;
                }
                return RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("UPDATE CATALOGO SET FOTO = ?, IMAGEN = 'Si' WHERE ARTICULO = "
                                   "?"),
                    {archivo.readAll(), numero}, m_catalogo, titulo);
            });
    });
}

// Gives the real file name for an article, or an empty text when there is none. The name in the
// article's record comes first and its number is the fallback; both get an "A" in front. For
// number 100 without a name it tries a100.jpeg, then a100.jpg, and a file stored as A100.JPG is
// found and returned in that spelling.
QString GeneracionCatalogo::BuscarImagen(const QHash<QString, QString> &archivos,
                                         const QString &numero, const QString &imagen)
{
    const QString nombre = imagen.trimmed().isEmpty() ? numero.trimmed() : imagen.trimmed();
    // The name comes from the article's record: it names a file of the folder, never a path.
    if (nombre.isEmpty() || nombre.contains(QLatin1Char('/')) ||
        nombre.contains(QLatin1Char('\\')) || nombre.contains(QLatin1Char(':')) ||
        nombre.contains(QLatin1String("..")))
        return {};
    for (const QString &extension : kExtensionesImagen) {
        const auto hallado =
            archivos.constFind(QString(QLatin1Char('A') + nombre + extension).toCaseFolded());
        if (hallado != archivos.constEnd())
            return hallado.value();
    }
    return {};
}

// Rebuilds CLIENTES and CLTEVEND in one transaction and three passes: customers with a password of
// their own, then the customers without one that belong to a seller with a valid login, then the
// links between logins and sellers. The first two passes do not overlap, as one requires a
// password and the other its absence, and DISTINCT visits each seller once.
bool GeneracionCatalogo::FichaClientes(bool incluirBonificacion, AjustesCatalogo &ajustes)
{
    // A seller's or distributor's login whose customers it orders for.
    const QString ingresoValido = QStringLiteral(
        "L.CATEGORIA <> 'C' AND L.CLAVEPERSONAL IS NOT NULL AND TRIM(L.CLAVEPERSONAL) <> '' AND "
        "L.FECINHAB IS NULL AND L.RAZONSOC IS NOT NULL");
    // Ends in AND, so each use must append its own condition. The LEFT JOIN keeps customers that
    // have no e-mail of type 'PD'; their EMAIL is NULL.
    const QString columnas = QStringLiteral(
        "SELECT C.NUMERO, C.RAZONSOC, C.LISTAPREC, C.DESCUENTO, C.VENDEDOR, C.CLAVEPERSONAL, "
        "C.CATEGORIA, E.EMAIL FROM CLIENTES C LEFT JOIN EMAILSCLTE E ON E.CLIENTE = C.NUMERO AND "
        "E.TIPO = 'PD' WHERE C.FECINHAB IS NULL AND C.RAZONSOC IS NOT NULL AND ");
    int filas = 0;
    // conClave false writes NULL as the password, so a record with only spaces does not carry them
    // into the catalog.
    const auto inserto = [&](const Recordset &c, bool conClave) {
        const QString clave = c.Texto(QStringLiteral("CLAVEPERSONAL"));
        const QVariant email = c.Fields(QStringLiteral("EMAIL"));
        ++filas;
        return RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOCIAL, LISTA, BONIFICACION, "
                           "VENDEDOR, CLAVEPERSONAL, CATEGORIA, EMAIL) VALUES (?, ?, ?, ?, ?, ?, "
                           "?, ?)"),
            {c.Texto(QStringLiteral("NUMERO")), c.Texto(QStringLiteral("RAZONSOC")),
             c.Texto(QStringLiteral("LISTAPREC")),
             incluirBonificacion ? c.Fields(QStringLiteral("DESCUENTO")).toDouble() : 0.0,
             c.Texto(QStringLiteral("VENDEDOR")), conClave ? QVariant(clave) : QVariant(),
             c.Texto(QStringLiteral("CATEGORIA")),
             email.isNull() ? QVariant() : QVariant(email.toString().trimmed())},
            m_catalogo, QStringLiteral("Clientes"));
    };
    avance({});
    const bool bien = enTransaccion([&] {
        avance(QStringLiteral("Eliminando Ficha de Clientes"));
        if (!RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM CLIENTES"), m_catalogo,
                                                QStringLiteral("Clientes")))
            return false;
        avance(QStringLiteral("Eliminando Relación Cliente/Vendedor"));
        if (!RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM CLTEVEND"), m_catalogo,
                                                QStringLiteral("Relacion")))
            return false;
        const bool usuarios = porFila(
            columnas + QStringLiteral("C.CLAVEPERSONAL IS NOT NULL ORDER BY C.NUMERO"), {},
            QStringLiteral("Generando Ficha de Clientes"), [&](const Recordset &c) {
                // Spaces are no password: such a customer cannot sign in.
                return c.Texto(QStringLiteral("CLAVEPERSONAL")).trimmed().isEmpty() ||
                       inserto(c, true);
            });
        if (!usuarios)
            return false;
        const bool deVendedores = porFila(
            QStringLiteral("SELECT DISTINCT V.VENDEDOR FROM CLTEVEND V INNER JOIN CLIENTES L ON "
                           "L.NUMERO = V.CLIENTE WHERE ") +
                ingresoValido + QStringLiteral(" ORDER BY V.VENDEDOR"),
            {}, QStringLiteral("Generando Ficha de Clientes de Vendedores"),
            [&](const Recordset &v) {
                // Runs inside the loop of the outer porFila, so the progress count starts again
                // for each seller. A failed insert passes its false through both loops and ends
                // the step.
                return porFila(columnas + QStringLiteral(
                                              "C.VENDEDOR = ? AND C.CATEGORIA = 'C' AND "
                                              "(C.CLAVEPERSONAL IS NULL OR TRIM(C.CLAVEPERSONAL) "
                                              "= '') ORDER BY C.NUMERO"),
                               {v.Texto(QStringLiteral("VENDEDOR"))},
                               QStringLiteral("Generando Ficha de Clientes de Vendedores"),
                               [&](const Recordset &c) { return inserto(c, false); });
            });
        if (!deVendedores)
            return false;
        avance({});
        // Uses the same login filter as the second pass, so the links match the sellers whose
        // customers were just written.
        return porFila(
            QStringLiteral("SELECT V.CLIENTE, V.VENDEDOR FROM CLTEVEND V INNER JOIN CLIENTES L ON "
                           "L.NUMERO = V.CLIENTE WHERE ") +
                ingresoValido + QStringLiteral(" ORDER BY V.CLIENTE, V.VENDEDOR"),
            {}, QStringLiteral("Generando Relación Cliente/Vendedor"), [&](const Recordset &r) {
                return RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("INSERT INTO CLTEVEND (CLIENTE, VENDEDOR) VALUES (?, ?)"),
                    {r.Texto(QStringLiteral("CLIENTE")), r.Texto(QStringLiteral("VENDEDOR"))},
                    m_catalogo, QStringLiteral("Relacion"));
            });
    });
    if (bien)
        ajustes.filasClientes = filas;
    return bien;
}

void GeneracionCatalogo::avance(const QString &texto, int valor, int maximo)
{
    if (m_progreso)
        m_progreso(texto, valor, maximo);
}

// Runs escrituras between opening and closing the catalog; if it cannot be opened, they are not
// run. The block must report a failure by returning false, the only thing that leads to the
// rollback. It must not call another step that uses enTransaccion, because that one would close
// the same connection under it.
bool GeneracionCatalogo::enTransaccion(const std::function<bool()> &escrituras)
{
    if (!ArchivosCatalogo::Abro(m_catalogo))
        return false;
    RutinasBaseDatos::ManejoTransaccion(m_catalogo, QStringLiteral("B"), true);
    const bool bien = escrituras();
    RutinasBaseDatos::ManejoTransaccion(m_catalogo, bien ? QStringLiteral("C") : QStringLiteral("R"));
    // Reached after a commit and after a rollback alike, so the next step can open the catalog
    // anew and CompactarBase does not find it held open by this object.
    RutinasBaseDatos::CierroConexion(m_catalogo);
    return bien;
}

bool GeneracionCatalogo::Parametros(const AjustesCatalogo &ajustes, const EmpresaCatalogo &empresa,
                                    const QDate &hoy, bool conCatalogo,
                                    const QStringList &entradasListas)
{
    // The rows are built before the catalog is opened: if a value cannot be written, nothing has
    // been deleted yet.
    const auto filas = AjustesCatalogoFilas::Filas(ajustes, empresa, hoy);
    if (!filas) {
        Dialogos::MsgBox(QStringLiteral("Algún parámetro tiene caracteres que el catálogo no "
                                        "puede guardar, o la clave de cifrado de la instalación "
                                        "no es válida."),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Parametros"));
        return false;
    }
    avance({});
    return enTransaccion([&] {
        const QString titulo = QStringLiteral("Parametros");
        avance(QStringLiteral("Eliminando Parametros"));
        // The codes are compared as text, so those beginning with GP201 lie above the limit and
        // survive. They are replaced further down, and only when the products are generated too.
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("DELETE FROM PARAMETROS WHERE PARAMETRO <= 'GP00128'"), m_catalogo,
                QStringLiteral("Parametos")))
            return false;
        const int total = static_cast<int>(filas->size());
        int n = 0;
        for (const ParametrosCatalogo::Fila &f : *filas) {
            avance(registro(QStringLiteral("Generando Parametros"), n + 1, total), n + 1, total);
            ++n;
            if (!RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("INSERT INTO PARAMETROS (PARAMETRO, FUNCION) VALUES (?, ?)"),
                    {f.codigo, f.funcion}, m_catalogo, titulo))
                return false;
        }
        if (!conCatalogo)
            return true;
        // The half-open range selects by prefix: GP20107 is inside, GP20201 is not.
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("DELETE FROM PARAMETROS WHERE PARAMETRO >= 'GP201' AND "
                               "PARAMETRO < 'GP202'"),
                m_catalogo, QStringLiteral("Parametos")))
            return false;
        // The first two characters of an entry are the list's code and the text begins at the
        // fourth; the third is a separator and is dropped. "07 Mayorista" becomes GP20107 with
        // "Mayorista".
        for (const QString &entrada : entradasListas)
            if (!RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("INSERT INTO PARAMETROS (PARAMETRO, FUNCION) VALUES (?, ?)"),
                    {QString(QStringLiteral("GP201") + entrada.left(2)), entrada.mid(3)}, m_catalogo,
                    titulo))
                return false;
        return true;
    });
}

// Replaces all the messages, so an empty list leaves the table empty.
bool GeneracionCatalogo::Mensajes(const QList<MensajeCatalogo> &mensajes)
{
    avance({});
    return enTransaccion([&] {
        const QString titulo = QStringLiteral("Mensajes");
        avance(QStringLiteral("Eliminando Mensajes"));
        if (!RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM MENSAJES"),
                                                m_catalogo, titulo))
            return false;
        const int total = static_cast<int>(mensajes.size());
        int n = 0;
        for (const MensajeCatalogo &m : mensajes) {
            avance(registro(QStringLiteral("Generando Mensajes"), n + 1, total), n + 1, total);
            ++n;
            // Comes after the progress report, so blank rows are counted and the display still
            // reaches the total.
            if (m.texto.trimmed().isEmpty())
                continue;
            // A message without a customer is stored with CLIENTE as NULL, not as an empty text.
            const QString cliente = m.cliente.trimmed();
            if (!RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("INSERT INTO MENSAJES (CLIENTE, MENSAJE, FECHA, DESTINO) "
                                   "VALUES (?, ?, ?, ?)"),
                    {cliente.isEmpty() ? QVariant() : QVariant(cliente), m.texto.trimmed(),
                     m.fecha, m.destino},
                    m_catalogo, titulo))
                return false;
        }
        return true;
    });
}

// Saves the display mode and, if there is one, the picture in row 1 of IMAGENES. The conversion to
// JPEG is done before the catalog is opened, so when it fails the stored row is untouched.
bool GeneracionCatalogo::Imagen(int forma, const QImage &imagen)
{
    const QString titulo = QStringLiteral("Guardando Imagen");
    QByteArray bytes;
    if (forma != 0 && !imagen.isNull()) {
        // Kept in memory: a scratch file in the shared company folder is another
        // workstation's too.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!imagen.save(&buffer, "JPG")) {
            Dialogos::MsgBox(QStringLiteral("Error Nº: 0\n\n   No se pudo convertir la imagen a "
                                            "JPEG.\n"),
                             Dialogos::Icono::Critico, titulo);
            return false;
        }
    }
    return enTransaccion([&] {
        Recordset rst;
        const qint16 hay = RutinasBaseDatos::LeoEnGrabacion(
            rst, QStringLiteral("SELECT NUMERO FROM IMAGENES WHERE NUMERO = 1"), {}, m_catalogo,
            titulo);
        // Asked before hay is used, so that a failed read is not taken for a missing row.
        if (m_catalogo.Fallo())
            return false;
        // Both UPDATEs below need row 1 to exist; without it they would change nothing and still
        // succeed.
        if (hay == 0 && !RutinasBaseDatos::EjecutoSentencia(
                             QStringLiteral("INSERT INTO IMAGENES (NUMERO, FORMA) VALUES (1, 0)"),
                             m_catalogo, titulo))
            return false;
        // With forma 0 or a null image bytes is empty: the picture stored earlier stays and only
        // FORMA changes.
        if (!bytes.isEmpty() &&
            !RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE IMAGENES SET IMAGEN = ? WHERE NUMERO = 1"), {bytes},
                m_catalogo, titulo))
            return false;
        return RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE IMAGENES SET FORMA = ? WHERE NUMERO = 1"), {forma}, m_catalogo,
            titulo);
    });
}

bool GeneracionCatalogo::CompactarBase()
{
    avance(QStringLiteral("Compactando la Base de Datos del Catálogo"));
    // Works from the company folder and not through the connection, so it belongs after the last
    // enTransaccion has closed the catalog.
    const auto fallo = CompactacionCatalogo::Compacto(m_catalogo.DirectorioEmpresa);
    if (!fallo)
        return true;
    Dialogos::MsgBox(CompactacionCatalogo::TextoDelFallo(*fallo), Dialogos::Icono::Critico,
                     QStringLiteral("Compactando la Base de Datos"));
    return false;
}

bool GeneracionCatalogo::Genero(AjustesCatalogo &ajustes, const PedidoGeneracion &pedido)
{
    // Beside the catalog, in the folder that every workstation of the company shares; a
    // workstation that ends without a word lets it go.
    bool deOtro = false;
    // marca is a local that has to live until the return, so that the lock covers every step and
    // the compaction. deOtro only chooses the message: another workstation is generating, or the
    // mark could not be made.
    const auto marca = CerrojoDeArchivo::Tomo(
        ArchivosCatalogo::Ruta(m_catalogo.DirectorioEmpresa, ArchivosCatalogo::kCatalogo) +
            QStringLiteral("-generacion.lck"),
        &deOtro);
    if (!marca) {
        Dialogos::MsgBox(deOtro ? QStringLiteral("Otro puesto está generando el Catálogo de "
                                                 "Productos y Precios. Intente nuevamente cuando "
                                                 "termine.")
                                : QStringLiteral("No se pudo marcar la generación del Catálogo de "
                                                 "Productos y Precios en la carpeta de la "
                                                 "empresa."),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Generación del Catálogo"));
        return false;
    }
    // A step that was not asked for counts as done, and after a failure the && keeps the remaining
    // ones from running. The order matters: pictures need the rows of CATALOGO, and Parametros
    // must follow the products and customers because those set filasCatalogo and filasClientes in
    // ajustes.
    bool bien = !pedido.conCatalogo ||
                CatalogoProductos(ajustes, pedido.empresa.nmod, pedido.hoy);
    bien = bien && (!ajustes.incluirImagen || CatalogoFotos(pedido.carpetaImagenes, pedido.hoy));
    bien = bien && (!pedido.clientes || FichaClientes(pedido.incluirBonificacion, ajustes));
    bien = bien && Parametros(ajustes, pedido.empresa, pedido.hoy, pedido.conCatalogo,
                              pedido.entradasListas);
    bien = bien && Mensajes(pedido.mensajes);
    // The companion shows a picture that was not saved as missing: the run has not succeeded.
    bien = bien && Imagen(pedido.forma, pedido.imagen);
    return bien && CompactarBase();
}
