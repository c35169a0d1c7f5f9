/*
 * Checks the catalog file itself: its creation, the upgrade of an older one, and what happens when
 * it is missing, foreign or named in another case. Each test works in its own temporary folder and
 * changes the file through the program's connection, closing it afterwards. Results are then
 * mostly read back through a separate SQLite connection, so that they show what is really stored
 * and not what the program believes it wrote. The dialogs raised are collected too, since silence
 * is part of the expected result when all goes well.
 */
#include "ArchivosCatalogo.h"
#include "CompactacionCatalogo.h"
#include "DialogosDePrueba.h"
#include "EsquemaCatalogo.h"
#include "ParametrosCatalogo.h"
#include "clsConexion.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A query on a catalog file straight through the engine, as the companion reads it: every
// row's columns joined by "|", rows by ";".
QString LeoArchivo(const QString &ruta, const QString &consulta)
{
    // Named, so that it does not replace Qt's default connection. The name is free again on
    // return, which lets each call reuse it.
    const QString nombre = QStringLiteral("LecturaCatalogo");
    QStringList filas;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(ruta);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString();
        while (q.next()) {
            QStringList columnas;
            // A NULL becomes an empty text, the same as an empty string, which is why a column
            // without a default ends in "|".
            for (int i = 0; i < q.record().count(); ++i)
                columnas.append(q.value(i).toString());
            filas.append(columnas.join(QLatin1Char('|')));
        }
        db.close();
    }
    // Only after the block: Qt needs the database and query objects gone before their connection
    // is removed, or it warns that it is still in use.
    QSqlDatabase::removeDatabase(nombre);
    return filas.join(QLatin1Char(';'));
}

// Each table's columns as the engine describes them: name, declared type, not null, default.
QString ColumnasDe(const QString &ruta, const QString &tabla)
{
    // "notnull" is quoted because it is also a keyword in SQLite. Ordering by cid keeps the order
    // of the declaration, and a table that does not exist gives an empty text.
    return LeoArchivo(ruta, QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM "
                                           "pragma_table_info('%1') ORDER BY cid")
                                .arg(tabla));
}

class ArchivoCatalogo : public testing::Test
{
protected:
    QString carpeta() const { return dir.path() + QLatin1Char('/'); }
    QString catalogo() const { return carpeta() + ArchivosCatalogo::kCatalogo; }
    // An ASSERT leaves only the function it is in, so a failure here marks the test as failed but
    // does not by itself stop the caller.
    void abro(clsConexion &cn)
    {
        ArchivosCatalogo::PreparoConexion(cn, carpeta(), {}, {}, {});
        ASSERT_TRUE(ArchivosCatalogo::Abro(cn));
    }
    void creo() { ASSERT_EQ(EsquemaCatalogo::CreoCatalogoVacio(carpeta()), QString()); }
    // Opens and closes its own connection for each statement, so nothing stays open when the file
    // is next read or altered.
    void ejecuto(const QString &sentencia)
    {
        clsConexion cn;
        abro(cn);
        ASSERT_TRUE(cn.Execute(sentencia)) << sentencia.toStdString();
        cn.CloseDB();
    }

    QTemporaryDir dir;
    DialogosDePrueba dialogos;
};

TEST_F(ArchivoCatalogo, TheEmptyCatalogHoldsEveryTableAndColumnTheCompanionReads)
{
    creo();
    struct Caso
    {
        const char *tabla;
        const char *columnas;
    };
    // Each entry reads name, type, not null, default. "PRECIODEFECTO|DOUBLE|1|0" is a DOUBLE that
    // refuses NULL and defaults to 0; "IMAGEN|VARCHAR(2)|0|'No'" accepts NULL, and its default
    // keeps the SQL quotes.
    const Caso casos[] = {
        {"CATALOGO",
         "ARTICULO|VARCHAR(30)|0|;DESCRIPCION|VARCHAR(100)|0|;EQUIVALENCIA|VARCHAR(30)|0|;"
         "CODIGOBARRAS|VARCHAR(30)|0|;MARCA|VARCHAR(20)|0|;ORIGEN|VARCHAR(20)|0|;"
         "PRESENTACION|VARCHAR(20)|0|;UNIDAD|DOUBLE|0|;MONEDA|VARCHAR(1)|0|;"
         "IMPUESTOS|VARCHAR(1)|0|;PRECIO|DOUBLE|0|;DESCUENTO|DOUBLE|0|;BONIFICACION|DOUBLE|0|;"
         "IVA|DOUBLE|0|;BULTOS|DOUBLE|0|;UNIDADES|DOUBLE|0|;IMPORTE|DOUBLE|0|;"
         "AGRUPAMIENTO|VARCHAR(30)|0|;DESCUENTOORIGINAL|DOUBLE|0|;"
         "BONIFICACIONORIGINAL|DOUBLE|0|;FOTO|BLOB|0|;IMAGEN|VARCHAR(2)|0|'No';"
         "LISTA|VARCHAR(2)|0|;LISTADEFECTO|VARCHAR(2)|0|;PRECIODEFECTO|DOUBLE|1|0"},
        {"LISTAS", "ARTICULO|VARCHAR(30)|0|;CLIENTE|VARCHAR(10)|0|;LISTA|VARCHAR(2)|0|;"
                   "MONEDA|VARCHAR(1)|0|;IMPUESTOS|VARCHAR(1)|0|;PRECIO|DOUBLE|0|;"
                   "DESCUENTO|DOUBLE|0|"},
        {"CLIENTES", "NUMERO|VARCHAR(10)|0|;RAZONSOCIAL|VARCHAR(60)|0|;LISTA|VARCHAR(2)|0|;"
                     "BONIFICACION|DOUBLE|0|;VENDEDOR|VARCHAR(10)|0|;"
                     "CLAVEPERSONAL|VARCHAR(100)|0|;CATEGORIA|VARCHAR(1)|0|;"
                     "EMAIL|VARCHAR(200)|0|"},
        {"CLTEVEND", "CLIENTE|VARCHAR(10)|0|;VENDEDOR|VARCHAR(10)|0|"},
        {"MENSAJES", "ID|INTEGER|0|;CLIENTE|VARCHAR(10)|0|;MENSAJE|TEXT|0|;FECHA|DATETIME|0|;"
                     "DESTINO|VARCHAR(1)|0|"},
        {"PARAMETROS", "PARAMETRO|VARCHAR(10)|0|;FUNCION|VARCHAR(160)|0|"},
        {"IMAGENES", "NUMERO|INTEGER|1|;IMAGEN|BLOB|0|;FORMA|INTEGER|1|0"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ColumnasDe(catalogo(), QString::fromUtf8(c.tabla)), QString::fromUtf8(c.columnas))
            << c.tabla;
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(ArchivoCatalogo, AnExistingCatalogIsNeverReplacedByAnEmptyOne)
{
    creo();
    // A mark to recognise the catalog by: an empty replacement would have no such row.
    ejecuto(QStringLiteral("INSERT INTO PARAMETROS (PARAMETRO, FUNCION) VALUES ('X', 'Y')"));
    // A text that is not empty reports the refusal.
    EXPECT_FALSE(EsquemaCatalogo::CreoCatalogoVacio(carpeta()).isEmpty());
    EXPECT_EQ(LeoArchivo(catalogo(), QStringLiteral("SELECT PARAMETRO FROM PARAMETROS")),
              QStringLiteral("X"));
}

TEST_F(ArchivoCatalogo, AnOlderCatalogGainsTheLaterColumnsAndItsMessagesTheirDestination)
{
    creo();
    // The catalog as the first companion shipped it, with two messages in it.
    ejecuto(QStringLiteral("DROP TABLE IMAGENES"));
    // SQLite does not keep the declared types in a table made from a SELECT, so further down only
    // the added EMAIL is compared for CLIENTES, and not the whole table.
    ejecuto(QStringLiteral("CREATE TABLE C2 AS SELECT NUMERO, RAZONSOCIAL, LISTA, BONIFICACION, "
                           "VENDEDOR, CLAVEPERSONAL, CATEGORIA FROM CLIENTES"));
    ejecuto(QStringLiteral("DROP TABLE CLIENTES"));
    ejecuto(QStringLiteral("ALTER TABLE C2 RENAME TO CLIENTES"));
    for (const char *columna : {"FOTO", "IMAGEN", "LISTA", "LISTADEFECTO", "PRECIODEFECTO"})
        ejecuto(QStringLiteral("ALTER TABLE CATALOGO DROP COLUMN ") + QLatin1String(columna));
    ejecuto(QStringLiteral("ALTER TABLE MENSAJES DROP COLUMN DESTINO"));
    // One message without a client and one for client 12: the upgrade has to tell them apart by
    // that column alone, giving "T" to the first and "P" to the second.
    ejecuto(QStringLiteral("INSERT INTO MENSAJES (CLIENTE, MENSAJE) VALUES (NULL, 'a todos')"));
    ejecuto(QStringLiteral("INSERT INTO MENSAJES (CLIENTE, MENSAJE) VALUES ('12', 'a uno')"));
    // A row older than the columns, to see what they hold in it once added.
    ejecuto(QStringLiteral("INSERT INTO CATALOGO (ARTICULO) VALUES ('A1')"));

    clsConexion cn;
    abro(cn);
    EXPECT_TRUE(EsquemaCatalogo::AgregoCamposClientesCatalogo(cn));
    EXPECT_TRUE(EsquemaCatalogo::AgregoDestinoMensajes(cn));
    EXPECT_TRUE(EsquemaCatalogo::AgregoTablaImagenes(cn));
    // Run again on a catalog that has them all, nothing changes.
    EXPECT_TRUE(EsquemaCatalogo::AgregoCamposClientesCatalogo(cn));
    EXPECT_TRUE(EsquemaCatalogo::AgregoDestinoMensajes(cn));
    cn.CloseDB();

    EXPECT_TRUE(ColumnasDe(catalogo(), QStringLiteral("CLIENTES")).endsWith(
        QStringLiteral(";EMAIL|VARCHAR(200)|0|")));
    EXPECT_TRUE(ColumnasDe(catalogo(), QStringLiteral("CATALOGO")).endsWith(
        QStringLiteral(";FOTO|BLOB|0|;IMAGEN|VARCHAR(2)|0|'No';LISTA|VARCHAR(2)|0|;"
                       "LISTADEFECTO|VARCHAR(2)|0|;PRECIODEFECTO|DOUBLE|1|0")));
    EXPECT_EQ(ColumnasDe(catalogo(), QStringLiteral("IMAGENES")),
              QStringLiteral("NUMERO|INTEGER|1|;IMAGEN|BLOB|0|;FORMA|INTEGER|1|0"));
    EXPECT_EQ(LeoArchivo(catalogo(),
                         QStringLiteral("SELECT MENSAJE, DESTINO FROM MENSAJES ORDER BY ID")),
              QStringLiteral("a todos|T;a uno|P"));
    // The old row takes the defaults, "No" and 0. SQLite accepts a new NOT NULL column only with a
    // default that is not NULL, so PRECIODEFECTO could not be added without one.
    EXPECT_EQ(LeoArchivo(catalogo(),
                         QStringLiteral("SELECT ARTICULO, IMAGEN, PRECIODEFECTO FROM CATALOGO")),
              QStringLiteral("A1|No|0"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(ArchivoCatalogo, AMissingOrForeignFileDoesNotOpenAndGetsNothingWritten)
{
    clsConexion cn;
    ArchivosCatalogo::PreparoConexion(cn, carpeta(), {}, {}, {});
    // SQLite by itself would create an empty file when opening a missing one, so the refusal has
    // to come from the program.
    EXPECT_FALSE(ArchivosCatalogo::Abro(cn));
    EXPECT_FALSE(QFile::exists(catalogo())) << "a missing catalog is never made by opening it";
    EXPECT_TRUE(dialogos.titulos().join(QLatin1Char(',')).contains(ArchivosCatalogo::kNombreConexion))
        << dialogos.titulos().join(QLatin1Char(',')).toStdString();

    // A Jet file, as older companions shipped it: its header is not the engine's.
    QFile jet(catalogo());
    ASSERT_TRUE(jet.open(QIODevice::WriteOnly));
    // The length is given because the text contains zero bytes, which would otherwise end it at
    // once: 4 bytes and the 15 of the name make 19, and 4077 more fill 4096.
    const QByteArray contenido = QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) +
                                 QByteArray(4077, '\x5a');
    jet.write(contenido);
    jet.close();
    // Forgets the message about the missing file, so that the one expected below can only come
    // from the foreign one.
    dialogos.olvido();
    // Either outcome is accepted: SQLite may open a file without reading its header and fail only
    // at the first statement. In both cases a message must appear.
    if (ArchivosCatalogo::Abro(cn)) {
        EXPECT_FALSE(EsquemaCatalogo::AgregoTablaImagenes(cn));
        cn.CloseDB();
    }
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
    QFile leido(catalogo());
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    // Compared byte by byte, so even a partial write to the foreign file would show.
    EXPECT_EQ(leido.readAll(), contenido);
}

TEST_F(ArchivoCatalogo, TheFileIsFoundWhateverTheCaseOfItsName)
{
    // An empty file is enough, as only its name is looked up and it is not opened as a database.
    QFile archivo(carpeta() + QStringLiteral("KPAR7CAT.MDB"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    EXPECT_TRUE(ArchivosCatalogo::Existe(carpeta(), ArchivosCatalogo::kCatalogo));
    // The path returned carries the name as it is on disk, which is what a file system that
    // distinguishes case needs to open it.
    EXPECT_EQ(ArchivosCatalogo::Ruta(carpeta(), ArchivosCatalogo::kCatalogo), archivo.fileName());
    // The backup is not there, so the search must not accept just any file of the folder.
    EXPECT_FALSE(ArchivosCatalogo::Existe(carpeta(), ArchivosCatalogo::kRespaldo));
}

} // namespace
