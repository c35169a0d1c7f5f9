/*
 * Fills a test company with articles, prices, stock and pictures, runs the generation steps over
 * it and compares what the catalog database then holds with expected text. Rows enter the company
 * through ejecuto and filaTablas, are carried over by GeneracionCatalogo, and come back through
 * FilasDeCatalogo as one string, with '|' between fields and ';' between rows. CatalogoProductos
 * has to run before CatalogoFotos, which fills in pictures for rows already in the catalog. The
 * search for a picture's name is tested apart, on a hash of file names with no database.
 */
#include "AjustesCatalogo.h"
#include "ArchivosCatalogo.h"
#include "ConexionQueFalla.h"
#include "EmpresaDePrueba.h"
#include "EsquemaCatalogo.h"
#include "FilasDeCatalogo.h"
#include "GeneracionCatalogo.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDate kDiaDeGeneracion(2026, 12, 29);

// The articles and prices of a company as the catalog offers them, on each engine of the
// company: A1 priced in lists 01 and 03, A2 only in 03, A3 not offered, A4 disabled today, A5
// without a description.
class CatalogoProductos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        ASSERT_EQ(EsquemaCatalogo::CreoCatalogoVacio(base->carpeta()), QString());
        ArchivosCatalogo::PreparoConexion(catalogo, base->carpeta(), {}, {}, {});
        // Each key ends in the code the articles below carry: SI401 plus brand '01', SI101 plus
        // origin '02', SI011 plus presentation '03'. The numbers are positions within the row's
        // function, so the presentation has its name at 1 and its units, 12.5 in the catalog, at
        // 21. The brand's name comes out shortened to 'Marca con un nombre'.
        filaTablas(QStringLiteral("SI40101"), funcionTablas({{1, "Marca con un nombre largo"}}));
        filaTablas(QStringLiteral("SI10102"), funcionTablas({{1, "Nacional"}}));
        filaTablas(QStringLiteral("SI01103"), funcionTablas({{1, "Caja"}, {21, "   12.50"}}));
        filaTablas(QStringLiteral("SI021A1"), funcionTablas({{1, "General"}, {26, "  21.00"}}));
        filaTablas(QStringLiteral("SI20101"), funcionTablas({{1, "Mayorista"}, {17, "L N"}}));
        filaTablas(QStringLiteral("SI20103"), funcionTablas({{1, "Exportación"}, {17, "E S"}}));
        struct Articulo
        {
            const char *numero, *descrip, *catalogo, *baja, *imagen;
        };
        // The articles that must stay out fail one condition each: A3 has CATALOGO 'N', A5 has no
        // description, and A4 is disabled on the very day of the generation, 2026-12-29. A1,
        // disabled one day later, is still offered.
        const Articulo articulos[] = {
            {"A1", "Tornillo", "S", "2026-12-30", nullptr},
            {"A2", "Tuerca", "S", nullptr, "tuerca"},
            {"A3", "No ofrecido", "N", nullptr, nullptr},
            {"A4", "De baja", "S", "2026-12-29", nullptr},
            {"A5", nullptr, "S", nullptr, nullptr},
        };
        const auto texto = [](const char *t) {
            return t ? QStringLiteral("'%1'").arg(QString::fromUtf8(t)) : QStringLiteral("NULL");
        };
        for (const Articulo &a : articulos)
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO, DESCRIP, CATALOGO, FECINHAB, "
                                   "IMAGEN, MARCA, ORIGEN, PRESVENTA, IMPUESTOS, DESCUENTO, "
                                   "AGRUPMIEN, CODBARRAS, EQUIVALENC) VALUES (%1, %2, %3, %4, "
                                   "%5, '01', '02', '03', '1', 5, 'G1', '779', 'EQ')")
                        .arg(texto(a.numero), texto(a.descrip), texto(a.catalogo),
                             texto(a.baja), texto(a.imagen)));
        // A1 has a second price in list 01, 90 for customer '7', that no expected row holds. A3
        // and A4 are priced so that their absence comes from not being offered and not from
        // lacking a price.
        ejecuto(QStringLiteral(
            "INSERT INTO LISTAS (ARTICULO, CLIENTE, LISTA, MONEDA, INCLUYEIMP, PRECIO, DESCTO) "
            "VALUES ('A1', '0', '01', 'L', 'N', 100.25, 0), ('A1', '0', '03', 'E', 'S', 8, 2), "
            "('A1', '7', '01', 'L', 'N', 90, 0), ('A2', '0', '03', 'E', 'S', 4.5, 0), "
            "('A3', '0', '01', 'L', 'N', 1, 0), ('A4', '0', '01', 'L', 'N', 1, 0)"));
    }
    QString filas(const QString &consulta) { return FilasDeCatalogo(catalogo, consulta); }
    QString catalogoEscrito()
    {
        // The expected strings are read by position against this list: '5|0|21|G1|5|No' is
        // DESCUENTO, BONIFICACION, IVA, AGRUPAMIENTO, DESCUENTOORIGINAL and IMAGEN. ROWID order
        // makes them check the order of insertion too.
        return filas(QStringLiteral(
            "SELECT ARTICULO, DESCRIPCION, EQUIVALENCIA, CODIGOBARRAS, MARCA, ORIGEN, "
            "PRESENTACION, UNIDAD, LISTA, LISTADEFECTO, MONEDA, IMPUESTOS, PRECIO, PRECIODEFECTO, "
            "DESCUENTO, BONIFICACION, IVA, AGRUPAMIENTO, DESCUENTOORIGINAL, IMAGEN FROM CATALOGO "
            "ORDER BY ROWID"));
    }
    QString listasEscritas()
    {
        return filas(QStringLiteral("SELECT ARTICULO, CLIENTE, LISTA, MONEDA, IMPUESTOS, PRECIO, "
                                    "DESCUENTO FROM LISTAS ORDER BY ROWID"));
    }
    GeneracionCatalogo generacion() { return {Gestion(), catalogo, {}}; }

    clsConexion catalogo;
};

TEST_P(CatalogoProductos, TheOfferedArticlesGoWithTheirDefaultPriceAndTheChosenListsPrices)
{
    struct Caso
    {
        const char *nombre;
        QStringList listas;
        bool descuento;
        QString catalogo;
        QString listasEsperadas;
    };
    // With default list 01, A2 gets no catalog row because its one price is in list 03, yet that
    // price still goes to LISTAS. With no list there is no price to require, so A2 appears, at 0.
    // In the third case the catalog's discount is 0 because incluirDescuento is false, while
    // LISTAS keeps the 2 of A1's price row.
    const Caso casos[] = {
        {"default list 01, lists 01 and 03, the article discount",
         {QStringLiteral("01"), QStringLiteral("03")},
         true,
         QStringLiteral("A1|Tornillo|EQ|779|Marca con un nombre|Nacional|Caja|12.5|01|01|L|N|"
                        "100.25|100.25|5|0|21|G1|5|No"),
         QStringLiteral("A1|0|01|L|N|100.25|0;A1|0|03|E|S|8|2;A2|0|03|E|S|4.5|0")},
        {"no list: every offered article, unpriced",
         {},
         false,
         QStringLiteral("A1|Tornillo|EQ|779|Marca con un nombre|Nacional|Caja|12.5|||L|N|0|0|0|"
                        "0|21|G1|0|No;"
                        "A2|Tuerca|EQ|779|Marca con un nombre|Nacional|Caja|12.5|||L|N|0|0|0|0|"
                        "21|G1|0|No"),
         QString()},
        {"default list 03 only",
         {QStringLiteral("03")},
         false,
         QStringLiteral("A1|Tornillo|EQ|779|Marca con un nombre|Nacional|Caja|12.5|03|03|E|S|8|"
                        "8|0|0|21|G1|0|No;"
                        "A2|Tuerca|EQ|779|Marca con un nombre|Nacional|Caja|12.5|03|03|E|S|4.5|"
                        "4.5|0|0|21|G1|0|No"),
         QStringLiteral("A1|0|03|E|S|8|2;A2|0|03|E|S|4.5|0")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        AjustesCatalogo ajustes;
        ajustes.listas = c.listas;
        ajustes.listaDefecto = c.listas.value(0);
        ajustes.incluirDescuento = c.descuento;
        ASSERT_TRUE(generacion().CatalogoProductos(ajustes, QStringLiteral("XXXX"), kDiaDeGeneracion));
        EXPECT_EQ(catalogoEscrito(), c.catalogo);
        EXPECT_EQ(listasEscritas(), c.listasEsperadas);
        EXPECT_EQ(ajustes.filasCatalogo, static_cast<int>(c.catalogo.count(QLatin1Char(';')) + 1));
    }
}

TEST_P(CatalogoProductos, TheBrandStockBandsGroupTheArticlesOfOneInstallationOnly)
{
    ejecuto(QStringLiteral("INSERT INTO ZZZTOPESMARCAS (MARCA, DESDE, HASTA, LEYENDA) VALUES "
                           "('01', 0, 9, 'Pocos'), ('01', 10, 1000, 'Muchos')"));
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO, DEPOSITO, DESPACHO, PARTIDA, UNIDADES, "
                           "BULTOS) VALUES ('A1', '01', 'D1', 'P1', 6, 0), ('A1', '01', 'D2', "
                           "'P1', 6, 0), ('A2', '02', 'D1', 'P1', 50, 0)"));
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO, DESCRIP, CATALOGO, MARCA, AGRUPMIEN) "
                           "VALUES ('A6', 'Otra marca', 'S', '09', 'Suyo')"));
    AjustesCatalogo ajustes;
    ASSERT_TRUE(generacion().CatalogoProductos(ajustes, QStringLiteral("XXXX"), kDiaDeGeneracion));
    // With 'XXXX' the groups stay as inserted. With 'BOTP', below, the step rewrites them in the
    // company's own ARTICULO, even for articles that do not reach the catalog: A3 to A5 have no
    // stock, count as 0 and get 'Pocos'. A6, whose brand has no bands, loses its group.
    EXPECT_EQ(columna(QStringLiteral("SELECT AGRUPMIEN FROM ARTICULO ORDER BY NUMERO")),
              QStringList({"G1", "G1", "G1", "G1", "G1", "Suyo"}));

    ASSERT_TRUE(generacion().CatalogoProductos(ajustes, QStringLiteral("BOTP"), kDiaDeGeneracion));
    // A1 holds 12 units in deposit "01"; A2's 50 lie in another deposit, so it holds 0.
    EXPECT_EQ(columna(QStringLiteral("SELECT AGRUPMIEN FROM ARTICULO ORDER BY NUMERO")),
              QStringList({"Muchos", "Pocos", "Pocos", "Pocos", "Pocos", ""}));
    EXPECT_EQ(filas(QStringLiteral("SELECT ARTICULO, AGRUPAMIENTO FROM CATALOGO ORDER BY ROWID")),
              QStringLiteral("A1|Muchos;A2|Pocos;A6|"));
}

TEST_P(CatalogoProductos, ARefusedStatementLeavesTheArticlesAndPricesAsBefore)
{
    AjustesCatalogo ajustes;
    ajustes.listas = {QStringLiteral("01"), QStringLiteral("03")};
    ajustes.listaDefecto = QStringLiteral("01");
    ASSERT_TRUE(generacion().CatalogoProductos(ajustes, QStringLiteral("XXXX"), kDiaDeGeneracion));
    const QString antes = catalogoEscrito() + QLatin1Char('#') + listasEscritas();
    // The source has to differ from what the catalog already holds; otherwise a rewrite done in
    // part or in full could look the same as none.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DESCRIP = 'Cambiado'"));
    ejecuto(QStringLiteral("UPDATE LISTAS SET PRECIO = 77"));
    // Refuses the first statement, then the second, and so on until n passes the last one the step
    // runs, so the loop adapts when statements are added or removed.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        AjustesCatalogo otros = ajustes;
        otros.filasCatalogo = -1;
        bool fallo = false;
        bool resultado = false;
        {
            // The block ends before the tables are read back, so falla is gone by then and the
            // checks below do not run under it.
            const ConexionQueFalla falla(catalogo, n);
            resultado = generacion().CatalogoProductos(otros, QStringLiteral("XXXX"), kDiaDeGeneracion);
            fallo = falla.fallo();
        }
        if (!fallo) {
            EXPECT_TRUE(resultado);
            break;
        }
        EXPECT_FALSE(resultado);
        EXPECT_EQ(otros.filasCatalogo, -1);
        EXPECT_EQ(catalogoEscrito() + QLatin1Char('#') + listasEscritas(), antes);
    }
    EXPECT_NE(catalogoEscrito() + QLatin1Char('#') + listasEscritas(), antes);
}

TEST_P(CatalogoProductos, EachArticleOfTheCatalogTakesThePictureFileItNames)
{
    QTemporaryDir imagenes;
    const auto archivo = [&imagenes](const QString &nombre, const QByteArray &bytes) {
        QFile f(imagenes.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // File names are 'A' plus the picture's name or, lacking one, the article's number: A1 gives
    // 'AA1' and A2 gives 'Atuerca'. Letter case does not count, so A2 matches two files, and the
    // .jpeg is taken.
    archivo(QStringLiteral("AA1.JPG"), "jpg de A1");
    archivo(QStringLiteral("Atuerca.jpg"), "jpg de tuerca");
    archivo(QStringLiteral("ATuerca.jpeg"), "jpeg de tuerca");
    archivo(QStringLiteral("AA3.gif"), "no ofrecido");
    AjustesCatalogo ajustes;
    ASSERT_TRUE(generacion().CatalogoProductos(ajustes, QStringLiteral("XXXX"), kDiaDeGeneracion));
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO, DESCRIP, CATALOGO) VALUES ('A7', "
                           "'Fuera del catálogo', 'S')"));
    archivo(QStringLiteral("AA7.bmp"), "sin fila");

    ASSERT_TRUE(generacion().CatalogoFotos(imagenes.path(), kDiaDeGeneracion));
    EXPECT_EQ(filas(QStringLiteral("SELECT ARTICULO, IMAGEN, CAST(FOTO AS TEXT) FROM CATALOGO "
                                   "ORDER BY ROWID")),
              QStringLiteral("A1|Si|jpg de A1;A2|Si|jpeg de tuerca"));

    // A picture gone between the folder's listing and its reading fails the step, which then
    // writes nothing.
    ASSERT_TRUE(generacion().CatalogoProductos(ajustes, QStringLiteral("XXXX"), kDiaDeGeneracion));
    // The progress callback runs inside the step, which lets the test delete a file after the
    // folder was listed and before the second picture is read. Atuerca.jpg is still there, but the
    // step fails instead of falling back to it.
    GeneracionCatalogo borra(Gestion(), catalogo, [&imagenes](const QString &texto, int, int) {
        if (texto.startsWith(QStringLiteral("Incluyendo Imagen de los Productos, Registro 2")))
            QFile::remove(imagenes.filePath(QStringLiteral("ATuerca.jpeg")));
    });
    EXPECT_FALSE(borra.CatalogoFotos(imagenes.path(), kDiaDeGeneracion));
    EXPECT_EQ(dialogos.titulos().value(0), QStringLiteral("Incluyendo Imagen"));
    // A1's picture was there to be read, yet its row says 'No' as well: the pictures are kept all
    // together or not at all.
    EXPECT_EQ(filas(QStringLiteral("SELECT DISTINCT IMAGEN FROM CATALOGO")), QStringLiteral("No"));

    // A catalog that does not open fails the step: the run does not go on as if it had.
    ASSERT_TRUE(QFile::remove(ArchivosCatalogo::Ruta(base->carpeta(), ArchivosCatalogo::kCatalogo)));
    EXPECT_FALSE(generacion().CatalogoFotos(imagenes.path(), kDiaDeGeneracion));
}

TMOX_MOTORES_DE_PRUEBA(CatalogoProductos);

TEST(BuscarImagen, TheFirstExtensionFoundOfTheNameOrNumberWithinTheFolderOnly)
{
    QHash<QString, QString> archivos;
    for (const char *nombre : {"Afoto.JPG", "Afoto.jpeg", "A12.gif", "A12.bmp", "Ax.jpg"})
        archivos.insert(QString::fromLatin1(nombre).toCaseFolded(), QString::fromLatin1(nombre));
    struct Caso
    {
        const char *numero, *imagen, *esperado;
    };
    // The names with two files fix the preference: .jpeg before .jpg, .bmp before .gif. An empty
    // or blank picture name gives way to the number, so '12' finds A12.bmp. A name with a
    // separator or a colon finds nothing, although Ax.jpg is there for 'x'.
    const Caso casos[] = {
        {"99", "FOTO", "Afoto.jpeg"}, {"12", "  ", "A12.bmp"}, {"12", "", "A12.bmp"},
        {"13", "", ""},               {"1", "../x", ""},       {"1", "sub/x", ""},
        {"1", "sub\\x", ""},          {"1", "C:x", ""},        {"..", "", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(GeneracionCatalogo::BuscarImagen(archivos, QLatin1String(c.numero),
                                                   QLatin1String(c.imagen)),
                  QLatin1String(c.esperado))
            << c.numero << " " << c.imagen;
}

} // namespace
