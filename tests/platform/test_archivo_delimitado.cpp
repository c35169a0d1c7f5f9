// Delimited and fixed-width text files: quoted fields with separators, quotes and line breaks
// inside, headers and missing names, character sets, and the layout a schema file gives.

#include "ArchivoDelimitado.h"
#include "RutasDePrueba.h"

#include "ImpresionQt.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using ArchivoDelimitado::Clase;
using ArchivoDelimitado::Formato;
using ArchivoDelimitado::Tabla;

// The rows as text; values are never empty texts (an empty field is null), so an empty text
// here stands for null.
std::vector<QStringList> textos(const Tabla &tabla)
{
    std::vector<QStringList> salida;
    for (const QList<QVariant> &fila : tabla.filas) {
        QStringList t;
        // Rows keep their own length here, so a comparison of texts also catches a short row that
        // was padded or a long one that was cut.
        for (const QVariant &v : fila)
            t << v.toString();
        salida.push_back(t);
    }
    return salida;
}

// One input and the table it must give. The name in que serves only to tell the failing case in
// the trace.
struct Caso
{
    const char *que;
    // Raw bytes and not text, because the character set is part of what some cases check.
    QByteArray contenido;
    QStringList columnas;
    std::vector<QStringList> filas;
};

TEST(ArchivoDelimitado, CamposEntreComillasYLineas)
{
    // Some literals are cut after an escape such as \xed because the letter that follows, a, is
    // also a hexadecimal digit: written together, \xeda would be read as one escape. A missing
    // name is made from its position, counted from 1: the second name in " A ,,C" becomes F2, and
    // a third field under "A,B" adds F3.
    const Caso casos[] = {
        {"CR LF", "A,B\r\n1,2\r\n", {"A", "B"}, {{"1", "2"}}},
        {"LF sin fin de línea al final", "A,B\n1,2", {"A", "B"}, {{"1", "2"}}},
        {"separador entre comillas", "A,B\r\n\"x,y\",2\r\n", {"A", "B"}, {{"x,y", "2"}}},
        {"comillas dobladas",
         "A,B\r\n\"di \"\"hola\"\"\",2\r\n",
         {"A", "B"},
         {{"di \"hola\"", "2"}}},
        {"salto de línea entre comillas",
         "A,B\r\n\"uno\r\ndos\",2\r\n3,4\r\n",
         {"A", "B"},
         {{"uno\r\ndos", "2"}, {"3", "4"}}},
        {"campos vacíos", "A,B,C\r\n,\"\",3\r\n", {"A", "B", "C"}, {{"", "", "3"}}},
        {"líneas en blanco", "A,B\r\n\r\n1,2\r\n\r\n", {"A", "B"}, {{"1", "2"}}},
        // A shorter row keeps only its own fields.
        {"fila más larga y más corta",
         "A,B\r\n1,2,3\r\n4\r\n",
         {"A", "B", "F3"},
         {{"1", "2", "3"}, {"4"}}},
        {"nombre vacío", " A ,,C\r\n1,2,3\r\n", {"A", "F2", "C"}, {{"1", "2", "3"}}},
        {"comilla dentro de un campo sin comillas", "A\r\nab\"c\r\n", {"A"}, {{"ab\"c"}}},
        {"Windows-1252",
         "NOMBRE\r\nCompa\xf1\xed"
         "a\r\n",
         {"NOMBRE"},
         {{"Compañía"}}},
        {"UTF-8 con marca",
         "\xEF\xBB\xBFNOMBRE\r\nCompa\xc3\xb1\xc3\xad"
         "a\r\n",
         {"NOMBRE"},
         {{"Compañía"}}},
        {"solo encabezado", "A,B\r\n", {"A", "B"}, {}},
        {"vacío", "", {}, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        // A new table for each case, so that no result rests on rows left by the case before.
        Tabla tabla;
        QString error;
        // The default layout takes the first line as names and the comma as separator. Bytes
        // without a mark are read as Windows-1252, while the UTF-8 mark changes the character set
        // and must not end up in the first name.
        ASSERT_TRUE(ArchivoDelimitado::leo(caso.contenido, Formato(), tabla, error))
            << error.toStdString();
        EXPECT_EQ(tabla.columnas, caso.columnas);
        EXPECT_EQ(textos(tabla), caso.filas);
    }
}

// A line of 20,000 separators ahead of 20,000 short lines: the short rows stay short, or the
// file would take 400 million fields.
TEST(ArchivoDelimitado, UnaFilaAnchaNoEnsanchaLasDemas)
{
    QFile archivo(RutasDePrueba::Fixture(QStringLiteral("danados/filas_anchas.csv")));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    Formato formato;
    // Without a header the wide line counts as a row: 20,000 separators bound 20,001 fields, and
    // that line plus the 20,000 short ones give 20,001 rows.
    formato.encabezado = false;
    Tabla tabla;
    QString error;
    ASSERT_TRUE(ArchivoDelimitado::leo(archivo.readAll(), formato, tabla, error))
        << error.toStdString();
    // The number of columns follows the widest row, even though the other rows hold a single
    // field.
    EXPECT_EQ(tabla.columnas.size(), 20001);
    EXPECT_EQ(tabla.columnas.back(), QStringLiteral("F20001"));
    ASSERT_EQ(tabla.filas.size(), 20001U);
    EXPECT_EQ(tabla.filas.front().size(), 20001);
    // Starts after the wide row. The assertion inside leaves the test at the first wrong row,
    // which keeps a failure from printing thousands of them.
    for (std::size_t i = 1; i < tabla.filas.size(); ++i)
        ASSERT_EQ(tabla.filas[i], QList<QVariant>{QStringLiteral("x")}) << "fila " << i;
}

TEST(ArchivoDelimitado, UnCampoVacioEsNulo)
{
    Tabla tabla;
    QString error;
    ASSERT_TRUE(ArchivoDelimitado::leo("A,B\r\n,x\r\n", Formato(), tabla, error));
    // Must hold before the lines below index the first row, which would otherwise read past the
    // end of an empty vector.
    ASSERT_EQ(tabla.filas.size(), 1U);
    // Asks the value itself, since textos would show a null and an empty text alike.
    EXPECT_TRUE(tabla.filas[0][0].isNull());
    EXPECT_EQ(tabla.filas[0][1], QVariant(QStringLiteral("x")));
}

TEST(ArchivoDelimitado, SinEncabezadoLaPrimeraLineaEsUnaFila)
{
    Formato formato;
    formato.encabezado = false;
    // With the semicolon as separator the comma is an ordinary character, so "1,5" stays one
    // field.
    formato.separador = QLatin1Char(';');
    Tabla tabla;
    QString error;
    ASSERT_TRUE(
        ArchivoDelimitado::leo("20111111112;A;1,5\r\n20222222223;B\r\n", formato, tabla, error));
    // The names run up to the longest row: the first line has three fields and the second only
    // two, so F3 is still needed.
    EXPECT_EQ(tabla.columnas, QStringList({"F1", "F2", "F3"}));
    EXPECT_EQ(textos(tabla),
              (std::vector<QStringList>{{"20111111112", "A", "1,5"}, {"20222222223", "B"}}));
}

TEST(ArchivoDelimitado, ComillasSinCerrarSonUnErrorConSuLinea)
{
    Tabla tabla;
    QString error;
    EXPECT_FALSE(
        ArchivoDelimitado::leo("A,B\r\n1,2\r\n\"abierta,3\r\n4,5\r\n", Formato(), tabla, error));
    EXPECT_EQ(error, QStringLiteral("Las comillas abiertas en la línea 3 no se cierran."));
    // The row 1,2 comes before the fault and is well formed, yet a failed reading must hand over
    // no part of the file.
    EXPECT_TRUE(tabla.filas.empty());
}

// The rows of a file read a few bytes at a time are those of the file read whole, whatever
// falls at a block's edge: a doubled quote, CR LF, a line break between quotes, the UTF-8
// mark or a character of two bytes.
TEST(ArchivoDelimitado, ElLectorPorBloquesDaLasMismasFilas)
{
    Formato utf8;
    utf8.utf8 = true;
    Formato fijo;
    fijo.clase = Clase::AnchoFijo;
    // Each column is a name and a width in characters, so "99abc" is cut into "99" and "abc".
    fijo.columnas = {{QStringLiteral("A"), 2}, {QStringLiteral("B"), 3}};
    const std::pair<Formato, QByteArray> archivos[] = {
        {Formato(), "A,B\r\n\"di \"\"hola\"\"\",2\r\n\"uno\r\ndos\",\"\"\r\n\r\n,x\r3,4"},
        {Formato(), "\xEF\xBB\xBF"
                    "N\r\nCompa\xc3\xb1\xc3\xad"
                    "a\n"},
        {utf8, "N\nCompa\xc3\xb1\xc3\xad"
               "a,\xc3\r\n"},
        // Bytes that are no UTF-8, cut anywhere, give the replacement characters the whole
        // file gives.
        {utf8, "N\n\xe2\x82"
               "A\xf0\x9f\x98"
               "B\xc3\xa9\xa9\xff,\xe2\x82\xac\xc3"},
        {Formato(), "N\nCompa\xf1\xed"
                    "a\n"},
        {fijo, "0012345\r\n\r\n01\r99abc\n7"},
    };
    for (const auto &[formato, contenido] : archivos) {
        SCOPED_TRACE(contenido.toStdString());
        Tabla entera;
        QString error;
        ASSERT_TRUE(ArchivoDelimitado::leo(contenido, formato, entera, error))
            << error.toStdString();
        // Blocks of one byte put an edge between any two bytes. The larger sizes move the edges:
        // the three bytes of the UTF-8 mark are split by blocks of 1 and 2, fill a block of 3
        // exactly, and share one of 5 with the bytes after them.
        for (const qint64 bloque : {1, 2, 3, 5}) {
            SCOPED_TRACE(bloque);
            // A new buffer for each block size, so that the reader starts at the first byte and
            // not where the previous one stopped.
            QBuffer archivo;
            archivo.setData(contenido);
            ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
            ArchivoDelimitado::Lector lector(archivo, formato, bloque);
            std::vector<QList<QVariant>> filas;
            for (QList<QVariant> fila; lector.siguiente(fila);)
                filas.push_back(fila);
            // The loop ends when siguiente returns false, which alone does not tell the end of the
            // file from a failure; the empty error text does.
            EXPECT_TRUE(lector.error().isEmpty()) << lector.error().toStdString();
            // Erasing the first element of an empty vector is undefined, so the test stops here if
            // no row came.
            ASSERT_FALSE(filas.empty());
            // The whole reading takes its first line as the names.
            filas.erase(filas.begin());
            EXPECT_EQ(filas, entera.filas);
            // Bytes that give no row, such as blank lines and the last line end, must be counted
            // too, or the count would stop short of the total.
            EXPECT_EQ(lector.leidos(), lector.total());
        }
    }
}

// A row past the bound is refused with its line, not gathered whole: a quote never closed in
// a large file, or a file with no line end.
TEST(ArchivoDelimitado, UnRegistroSinFinSeRechazaConSuLinea)
{
    // In the first case the quote does close, but only after more characters than the bound, so
    // the refusal comes from the length and not from a missing quote. The second is a single line
    // one separator longer than the bound. The messages spell the number out, so a change to
    // kLargoMaximoRegistro has to be made here as well.
    const std::pair<QByteArray, const char *> casos[] = {
        {"A,B\r\n1,2\r\n\"abierta" + QByteArray(ArchivoDelimitado::kLargoMaximoRegistro, 'x') +
             "\"\r\n",
         "El registro de la línea 3 pasa de 1048576 caracteres."},
        {QByteArray(ArchivoDelimitado::kLargoMaximoRegistro + 1, ';'),
         "El registro de la línea 1 pasa de 1048576 caracteres."},
    };
    for (const auto &[contenido, mensaje] : casos) {
        Tabla tabla;
        QString error;
        EXPECT_FALSE(ArchivoDelimitado::leo(contenido, Formato(), tabla, error));
        EXPECT_EQ(error, QString::fromUtf8(mensaje));
    }
}

TEST(ArchivoDelimitado, NombresDeFormato)
{
    // The expected '@' means that the separator was not touched: a fixed-width layout has no use
    // for one, and a refused name must leave the format as it was. A quote cannot be the
    // separator, nor can two characters.
    const struct
    {
        const char *nombre;
        bool valido;
        Clase clase;
        QChar separador;
    } casos[] = {
        {"CSVDelimited", true, Clase::Delimitado, QLatin1Char(',')},
        {"tabdelimited", true, Clase::Delimitado, QLatin1Char('\t')},
        {"Delimited(;)", true, Clase::Delimitado, QLatin1Char(';')},
        {"Delimited(|)", true, Clase::Delimitado, QLatin1Char('|')},
        {"Delimited", true, Clase::Delimitado, QLatin1Char(',')},
        {"FixedLength", true, Clase::AnchoFijo, QLatin1Char('@')},
        {"Delimited(\")", false, Clase::Delimitado, QLatin1Char('@')},
        {"Delimited(;;)", false, Clase::Delimitado, QLatin1Char('@')},
        {"Excel", false, Clase::Delimitado, QLatin1Char('@')},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Formato formato;
        // No name in the table asks for '@', so finding it after the call proves that nothing was
        // written over it.
        formato.separador = QLatin1Char('@');
        EXPECT_EQ(ArchivoDelimitado::aplicoClase(QLatin1String(caso.nombre), formato), caso.valido);
        EXPECT_EQ(formato.clase, caso.clase);
        EXPECT_EQ(formato.separador, caso.separador);
    }
}

// Gives each test a new folder with one schema file in it. The data files that its sections name
// are never created: their contents go to leo as bytes.
class Esquema : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs against
        // a folder or a schema that could not be made.
        ASSERT_TRUE(carpeta.isValid());
        // The file name's case does not matter, as on the platform the layout comes from.
        QFile esquema(carpeta.filePath(QStringLiteral("Schema.ini")));
        ASSERT_TRUE(esquema.open(QIODevice::WriteOnly));
        // Each section sets only what its test needs, and what it omits keeps the default. The
        // bytes reach the disk at the latest when esquema is destroyed at the end of SetUp, before
        // a test's body reads them.
        esquema.write("[padron.txt]\r\n"
                      "Format=Delimited(;)\r\n"
                      "ColNameHeader=False\r\n"
                      "CharacterSet=ANSI\r\n"
                      "Col1=FECHA Text\r\n"
                      "Col2=\"FECHA DESDE\" Text\r\n"
                      "Col3=FECHA HASTA\r\n"
                      "Col4=CUIT Long\r\n"
                      "\r\n"
                      "[fijo.txt]\r\n"
                      "Format=FixedLength\r\n"
                      "ColNameHeader=False\r\n"
                      "Col1=CODIGO Text Width 3\r\n"
                      "Col2=NOMBRE Text Width 10\r\n"
                      "Col3=IMPORTE Double Width 6\r\n"
                      "\r\n"
                      "[sin_anchos.txt]\r\n"
                      "Format=FixedLength\r\n"
                      "Col1=CODIGO Text\r\n"
                      "\r\n"
                      "[utf8.txt]\r\n"
                      "CharacterSet=65001\r\n"
                      "\r\n"
                      "[otro_formato.txt]\r\n"
                      "Format=Excel\r\n"
                      "\r\n"
                      "[otro_juego.txt]\r\n"
                      "CharacterSet=OEM\r\n");
    }

    bool leo(const char *archivo, const QByteArray &contenido, Tabla &tabla, QString &error)
    {
        Formato formato;
        // The schema fills the format first and the contents are then read with it. If the schema
        // is refused, the second call is skipped and error keeps the schema's message.
        return ArchivoDelimitado::aplicoEsquema(carpeta.path(), QLatin1String(archivo), formato,
                                                error) &&
               ArchivoDelimitado::leo(contenido, formato, tabla, error);
    }

    QTemporaryDir carpeta;
};

TEST_F(Esquema, SeparadorEncabezadoYNombresDeColumnas)
{
    Tabla tabla;
    QString error;
    // The name is given in capitals while the section is in small letters, and both must match.
    ASSERT_TRUE(leo("PADRON.TXT", "01012024;01022024;29022024;20111111112\r\n", tabla, error))
        << error.toStdString();
    // A type word after the name is not part of it, but HASTA is no type, so "FECHA HASTA" stays
    // whole even without quotes.
    EXPECT_EQ(tabla.columnas, QStringList({"FECHA", "FECHA DESDE", "FECHA HASTA", "CUIT"}));
    // 20111111112 does not fit in 32 bits and must still come through whole from a column declared
    // Long; the dates keep their leading zeros.
    EXPECT_EQ(textos(tabla),
              (std::vector<QStringList>{{"01012024", "01022024", "29022024", "20111111112"}}));
}

TEST_F(Esquema, AnchoFijo)
{
    Tabla tabla;
    QString error;
    // With widths 3, 10 and 6 the first line is cut into "001", "Tornillo" with two blanks and "
    // 12.50", and the padding is then removed. The blank line gives no row.
    ASSERT_TRUE(
        leo("fijo.txt", "001Tornillo   12.50\r\n002Tuerca     3\r\n\r\n003Clavo\r\n", tabla, error))
        << error.toStdString();
    EXPECT_EQ(tabla.columnas, QStringList({"CODIGO", "NOMBRE", "IMPORTE"}));
    // A line that ends early gives the fields it reaches.
    EXPECT_EQ(textos(tabla),
              (std::vector<QStringList>{
                  {"001", "Tornillo", "12.50"}, {"002", "Tuerca", "3"}, {"003", "Clavo"}}));
}

TEST_F(Esquema, JuegoDeCaracteresYArchivoSinSeccion)
{
    Tabla tabla;
    QString error;
    // These bytes carry no mark, so only the schema tells that they are UTF-8; read as
    // Windows-1252, each accented letter would come out as two characters.
    ASSERT_TRUE(leo("utf8.txt",
                    "NOMBRE\r\nCompa\xc3\xb1\xc3\xad"
                    "a\r\n",
                    tabla, error));
    EXPECT_EQ(textos(tabla), (std::vector<QStringList>{{"Compañía"}}));
    // A file the schema does not name keeps the default layout.
    ASSERT_TRUE(leo("otro.csv", "A,B\r\n1,2\r\n", tabla, error));
    EXPECT_EQ(tabla.columnas, QStringList({"A", "B"}));
}

// A schema of 20,000 columns is read in one go, not once per column (which took minutes).
TEST(EsquemaAncho, VeinteMilColumnasDeUnaVez)
{
    const QString carpeta = RutasDePrueba::Fixture(QStringLiteral("danados/esquema_ancho"));
    QElapsedTimer reloj;
    reloj.start();
    Formato formato;
    QString error;
    ASSERT_TRUE(
        ArchivoDelimitado::aplicoEsquema(carpeta, QStringLiteral("datos.txt"), formato, error))
        << error.toStdString();
    // Milliseconds. The bound is meant to tell one reading from thousands, not to measure speed,
    // so it leaves room for a slow machine.
    EXPECT_LT(reloj.elapsed(), 5000);
    // Must hold before front and back are called, which are undefined on an empty list.
    ASSERT_EQ(formato.columnas.size(), 20000);
    EXPECT_EQ(formato.columnas.front().nombre, QStringLiteral("C1"));
    // The last column shows that the order is by number: sorted as text, C9999 would come after
    // C20000.
    EXPECT_EQ(formato.columnas.back().nombre, QStringLiteral("C20000"));
    EXPECT_EQ(formato.separador, QLatin1Char(';'));
    EXPECT_FALSE(formato.encabezado);

    Tabla tabla;
    ASSERT_TRUE(ArchivoDelimitado::leo("1;2;3;4\r\n5;6\r\n", formato, tabla, error));
    // The schema's columns stand although the widest row has four fields, and the rows are not
    // padded to reach them.
    EXPECT_EQ(tabla.columnas.size(), 20000);
    EXPECT_EQ(textos(tabla), (std::vector<QStringList>{{"1", "2", "3", "4"}, {"5", "6"}}));
}

TEST_F(Esquema, LoQueNoSePuedeLeerSeDice)
{
    const struct
    {
        const char *archivo;
        const char *error;
    } casos[] = {
        {"otro_formato.txt",
         "El esquema de 'otro_formato.txt' pide el formato 'Excel', que no se puede leer."},
        {"otro_juego.txt",
         "El esquema de 'otro_juego.txt' pide el juego de caracteres 'OEM', que no se puede leer."},
        {"sin_anchos.txt", "El archivo es de ancho fijo y no se da el ancho de la columna 1."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.archivo);
        Tabla tabla;
        QString error;
        // The contents are a plain line that the default layout would accept, so the failure can
        // only come from what the schema asks.
        EXPECT_FALSE(leo(caso.archivo, "001\r\n", tabla, error));
        EXPECT_EQ(error, QString::fromUtf8(caso.error));
    }
}

} // namespace
