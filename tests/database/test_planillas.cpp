// Workbook and text-file connections and the readers that importing forms use: the sheet or
// file read into a recordset in memory, the column letters, the errors shown under each
// title, and the copy of rows between recordsets, which tells which rows did not arrive.

#include "BaseDePrueba.h"
#include "DialogosDePrueba.h"
#include "MarcasDePrueba.h"
#include "RutasDePrueba.h"
#include "RutinasBaseDatos.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Dialogos::Icono;

// Both folder paths end in a slash, so the cases append a file name directly.
const QString kFixtures = RutasDePrueba::Fixture(QStringLiteral("planillas/"));
const QString kDanados = RutasDePrueba::Fixture(QStringLiteral("danados/"));

// Names come back in ordinal order, so comparing the list checks the position of each column as
// well as its name.
QStringList campos(const Recordset &rst)
{
    QStringList nombres;
    for (int i = 0; i < rst.FieldCount(); ++i)
        nombres << rst.FieldName(i);
    return nombres;
}

// The column's values from the first row to the last, as text; the recordset is left at its
// first row.
QStringList columna(Recordset &rst, const QString &campo)
{
    // The loop moves the recordset's own cursor, which is why the parameter is not const. A
    // recordset without rows gives an empty list.
    QStringList valores;
    for (rst.MoveFirst(); !rst.Eof(); rst.MoveNext())
        valores << rst.Texto(campo);
    rst.MoveFirst();
    return valores;
}

// googletest builds a new fixture object for each test, so the messages recorded and the temporary
// folder are never shared between cases. QTemporaryDir removes the folder, with the files written
// in it, when the fixture is destroyed.
class Planillas : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no case goes on to write files
    // into a folder that was not created.
    void SetUp() override { ASSERT_TRUE(carpeta.isValid()); }

    // Writes the bytes as given, without text mode, so the \r\n pairs and single-byte accented
    // letters of a case reach the reader unchanged. The file is closed when the local QFile goes
    // out of scope, which flushes it before the caller opens the path returned. The check is
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    QString escribo(const QString &nombre, const QByteArray &contenido)
    {
        const QString ruta = carpeta.filePath(nombre);
        QFile archivo(ruta);
        EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(contenido);
        return ruta;
    }

    // The one message shown, with the critical icon and the title given.
    QString unError(const QString &titulo)
    {
        // Comparing with a list of one title checks the count and the title together: a second
        // message fails here even when the first is the one expected.
        EXPECT_EQ(dialogos.titulos(), QStringList{titulo});
        // front() on an empty list is undefined, so with no message, or several, the helper
        // returns an empty text and the caller's comparison fails as well instead of crashing.
        if (dialogos.mostrados().size() != 1)
            return {};
        EXPECT_EQ(dialogos.mostrados().front().icono, Icono::Critico);
        return dialogos.mostrados().front().texto;
    }

    DialogosDePrueba dialogos;
    QTemporaryDir carpeta;
};

// ---- connections --------------------------------------------------------------------------

TEST_F(Planillas, ConexionDeLibroYPrimeraHojaSinApostrofes)
{
    const QString ruta = kFixtures + QStringLiteral("precios.xlsx");
    ConexionPlanilla cn;
    ASSERT_TRUE(RutinasBaseDatos::AbroConexionExcel(cn, ruta));
    // State is 1 on an open connection and 0 on one that failed to open, as the failing cases
    // further down check.
    EXPECT_EQ(cn.State(), 1);
    // The connection string says Excel 8.0 although the file is an .xlsx: the text does not vary
    // with the format of the workbook.
    EXPECT_EQ(cn.ConnectionString(), QStringLiteral("Data Source=") + ruta +
                                         QStringLiteral(";Extended Properties=\"Excel 8.0;"
                                                        "HDR=Yes;IMEX=1;\""));
    // The schema gives each sheet with a trailing $, and wraps a name with blanks in apostrophes.
    // PrimeraHojaExcel takes the first entry and drops only the apostrophes: 'Lista de Precios$'
    // becomes Lista de Precios$, the form in which the sheet is then asked for.
    EXPECT_EQ(cn.TablasDelEsquema(),
              QStringList({QStringLiteral("'Lista de Precios$'"), QStringLiteral("Altas$")}));
    EXPECT_EQ(RutinasBaseDatos::PrimeraHojaExcel(cn), QStringLiteral("Lista de Precios$"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Planillas, ConexionDeTextoSinPropiedadesEsTexto)
{
    ConexionPlanilla cn;
    // Properties made only of blanks count as none given, so the string ends up with TEXT and not
    // with two spaces.
    ASSERT_TRUE(RutinasBaseDatos::AbroConexionTexto(cn, carpeta.path(), QStringLiteral("  ")));
    EXPECT_EQ(cn.ConnectionString(), QStringLiteral("Data Source=") + carpeta.path() +
                                         QStringLiteral(";Extended Properties=TEXT;"));
    EXPECT_TRUE(cn.TablasDelEsquema().isEmpty());
}

TEST_F(Planillas, ConexionesQueNoAbren)
{
    // The name says workbook and the content is plain text, so this case can fail only on what the
    // file holds, not on its extension.
    const QString texto = escribo(QStringLiteral("lista.xlsx"), "CODIGO,PRECIO\r\nA1,2\r\n");
    const QString falta = carpeta.filePath(QStringLiteral("no_existe.xlsx"));
    // One row per way of failing. The field libro picks the function called, and propiedades is
    // passed only to the text one. The same missing path serves twice: asked for as a workbook it
    // gives 3024, as a folder 3044. The unknown origin is quoted without its semicolon, 'dBASE
    // IV'.
    const struct
    {
        const char *que;
        bool libro;
        QString origen;
        QString propiedades;
        QString titulo;
        QString descripcion;
        const char *codigo;
    } casos[] = {
        {"libro que falta",
         true,
         falta,
         {},
         QStringLiteral("Abrir Conexión de Excel"),
         QStringLiteral("No se pudo encontrar el archivo '") + falta + QStringLiteral("'."),
         "3024"},
        {"texto con nombre de libro",
         true,
         texto,
         {},
         QStringLiteral("Abrir Conexión de Excel"),
         QStringLiteral("El archivo '") + texto + QStringLiteral("' no es un libro de cálculo."),
         "3274"},
        {"carpeta que falta",
         false,
         falta,
         {},
         QStringLiteral("Abrir Conexión Archivo TXT"),
         QStringLiteral("'") + falta + QStringLiteral("' no es una carpeta válida."),
         "3044"},
        {"origen desconocido", false, carpeta.path(), QStringLiteral("dBASE IV;"),
         QStringLiteral("Abrir Conexión Archivo TXT"),
         QStringLiteral("No se conoce el tipo de origen de datos 'dBASE IV'."), "3170"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.que);
        // Clears the messages of the previous case; without it unError would find two titles from
        // the second case on.
        dialogos.olvido();
        ConexionPlanilla cn;
        EXPECT_FALSE(caso.libro
                         ? RutinasBaseDatos::AbroConexionExcel(cn, caso.origen)
                         : RutinasBaseDatos::AbroConexionTexto(cn, caso.origen, caso.propiedades));
        EXPECT_EQ(cn.State(), 0);
        // The first number is the same for every failure of the connection. What tells them apart
        // is the description and the code, which appears twice, as SQL state and as native error.
        EXPECT_EQ(unError(caso.titulo),
                  QStringLiteral("Error Nº: -2147467259\n\n   ") + caso.descripcion +
                      QStringLiteral("\n\n   (Origen: ConexionPlanilla)\n   (Estado de SQL: ") +
                      QLatin1String(caso.codigo) + QStringLiteral(")\n   (Error nativo: ") +
                      QLatin1String(caso.codigo) + QStringLiteral(")\n"));
    }
}

// ---- worksheets ----------------------------------------------------------------------------

// The same price list saved as .xls and as .xlsx.
class ListaDePrecios : public Planillas, public testing::WithParamInterface<const char *>
{
protected:
    // The parameter is the file name, so each TEST_P of this class runs once per format and must
    // get identical answers from both.
    QString ruta() const { return kFixtures + QLatin1String(GetParam()); }
};

// The sheet name is read and written: a blank one is replaced by the first sheet's name, which the
// caller gets back. The range starts at A2 because row 1 holds the list's title, so row 2 gives
// the field names. Asking for up to Z500 still yields 4 fields and 3 rows, since the area is cut
// to the cells in use.
TEST_P(ListaDePrecios, HojaEnBlancoConRangoLeeLaPrimeraDesdeSuFilaDeNombres)
{
    Recordset rst;
    QString hoja = QStringLiteral(" ");
    ASSERT_TRUE(RutinasBaseDatos::AbroPlanillaExcel(rst, ruta(), hoja, QStringLiteral("A2:Z500")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(hoja, QStringLiteral("Lista de Precios$"));
    EXPECT_EQ(campos(rst), QStringList({"CODIGO", "DESCRIPCION", "PRECIO", "ALTA"}));
    ASSERT_EQ(rst.RecordCount(), 3);
    // The code column mixes numbers and text: all of it is text.
    EXPECT_EQ(columna(rst, QStringLiteral("CODIGO")), QStringList({"A001", "1002", "A003"}));
    // One text cell makes the whole column text, so the numeric-looking code arrives as the string
    // 1002. PRECIO keeps its number and ALTA its date.
    EXPECT_EQ(rst.Fields(QStringLiteral("CODIGO")).typeId(), QMetaType::QString);
    EXPECT_EQ(rst.Fields(QStringLiteral("PRECIO")), QVariant(12.5));
    EXPECT_EQ(rst.Fields(QStringLiteral("ALTA")), QVariant(QDate(2024, 3, 15)));
    rst.MoveLast();
    // The last row has no date: an empty cell is a null value, not an invalid date or an empty
    // text.
    EXPECT_TRUE(rst.Fields(QStringLiteral("ALTA")).isNull());
    EXPECT_EQ(rst.Texto(QStringLiteral("DESCRIPCION")), QStringLiteral("Arandela Ñandú"));
}

// With no range, row 1 gives the names. Only its first cell is filled, so the other columns are
// called F plus their position counted from 1: F2, F3, F4. The real headings in row 2 become the
// first data row, hence 4 records instead of 3 and the text ALTA under F4.
TEST_P(ListaDePrecios, SinRangoLaHojaEnteraYLasColumnasSinNombre)
{
    Recordset rst;
    QString hoja;
    ASSERT_TRUE(RutinasBaseDatos::AbroPlanillaExcel(rst, ruta(), hoja, {}));
    EXPECT_EQ(campos(rst), QStringList({"Lista de precios de prueba", "F2", "F3", "F4"}));
    EXPECT_EQ(rst.RecordCount(), 4);
    EXPECT_EQ(rst.Texto(QStringLiteral("F4")), QStringLiteral("ALTA"));
}

TEST_P(ListaDePrecios, HojaNombradaYRangoDeColumnas)
{
    Recordset rst;
    QString hoja = QStringLiteral("Altas$");
    // A range of columns without row numbers takes the sheet from its first row, so a single field
    // comes back, named by the heading of column B.
    ASSERT_TRUE(RutinasBaseDatos::AbroPlanillaExcel(rst, ruta(), hoja, QStringLiteral("B:B")));
    EXPECT_EQ(hoja, QStringLiteral("Altas$"));
    EXPECT_EQ(campos(rst), QStringList{"CANTIDAD"});
    EXPECT_EQ(rst.Fields(0), QVariant(10.0));
}

// The letter is turned into a position in the recordset, A being field 0. Only its first character
// counts, so AB reads column A and gives A001. A letter past the last field (E with four fields),
// the character just before A (@), an empty text and a lowercase letter all answer empty text.
TEST_P(ListaDePrecios, LetrasDeColumna)
{
    Recordset rst;
    QString hoja;
    ASSERT_TRUE(RutinasBaseDatos::AbroPlanillaExcel(rst, ruta(), hoja, QStringLiteral("A2:D5")));
    const struct
    {
        const char *letra;
        const char *texto;
    } casos[] = {
        {"A", "A001"}, {"C", "12.5"}, {"AB", "A001"}, {"D", "2024-03-15"},
        {"E", ""},     {"@", ""},     {"", ""},       {"c", ""},
    };
    {
        // The text of a number depends on the decimal mark, so each block fixes its own: the same
        // cell, 12.5, is read as "12.5" here and as "12,5" in the next one.
        const MarcasDePrueba marcas(QLatin1Char('.'));
        for (const auto &caso : casos)
            EXPECT_EQ(RutinasBaseDatos::LeoColumnaPlanilla(rst, QLatin1String(caso.letra)),
                      QLatin1String(caso.texto))
                << caso.letra;
    }
    // A number is written as the workstation writes it, so that its number reader reads it.
    {
        const MarcasDePrueba marcas(QLatin1Char(','));
        EXPECT_EQ(RutinasBaseDatos::LeoColumnaPlanilla(rst, QStringLiteral("C")),
                  QStringLiteral("12,5"));
    }
    // The last row has no date in D, and a null must come out as empty text.
    rst.MoveLast();
    EXPECT_EQ(RutinasBaseDatos::LeoColumnaPlanilla(rst, QStringLiteral("D")), QString());
}

TEST_P(ListaDePrecios, HojaORangoQueNoExisten)
{
    // Sheet names need their $: "Altas" is not found although "Altas$" exists, and its message
    // differs from that of a $ name the workbook lacks. Z2:A5 is refused because its columns run
    // backwards.
    const struct
    {
        QString hoja;
        QString rango;
        QString descripcion;
    } casos[] = {
        {QStringLiteral("Stock$"), {}, QStringLiteral("El libro no tiene la hoja 'Stock'.")},
        {QStringLiteral("Altas"), {}, QStringLiteral("No se encontró la hoja 'Altas'.")},
        {QStringLiteral("Altas$"), QStringLiteral("Z2:A5"),
         QStringLiteral("El rango 'Z2:A5' de la hoja 'Altas' no es válido.")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.descripcion.toStdString());
        dialogos.olvido();
        Recordset rst;
        // The function takes the name by reference and may write to it, so it gets a copy and the
        // table of cases stays constant.
        QString hoja = caso.hoja;
        EXPECT_FALSE(RutinasBaseDatos::AbroPlanillaExcel(rst, ruta(), hoja, caso.rango));
        EXPECT_FALSE(rst.Abierto());
        EXPECT_EQ(unError(QStringLiteral("Abrir Planilla de Excel")),
                  QStringLiteral("Error Nº: -2147467259\n\n   ") + caso.descripcion +
                      QStringLiteral("\n\n   (Origen: ConexionPlanilla)\n"
                                     "   (Estado de SQL: 3011)\n   (Error nativo: 3011)\n"));
    }
}

// googletest allows only letters, digits and underscores in a case name, so the file names, which
// have a dot, cannot serve as they are; the last argument generates the names.
INSTANTIATE_TEST_SUITE_P(, ListaDePrecios, testing::Values("precios.xls", "precios.xlsx"),
                         NombreDeCaso());

// A workbook that opens but has no sheet is reported with the information icon and without an
// error number, so unError, which expects the critical icon, does not fit here.
TEST_F(Planillas, LibroSinHojas)
{
    const QString ruta = kFixtures + QStringLiteral("sin_hojas.xlsx");
    Recordset rst;
    QString hoja;
    EXPECT_FALSE(RutinasBaseDatos::AbroPlanillaExcel(rst, ruta, hoja, QStringLiteral("A2:Z500")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    const Dialogos::Mensaje &m = dialogos.mostrados().front();
    EXPECT_EQ(m.texto, QStringLiteral("No se encontró ninguna hoja en el archivo ") + ruta);
    EXPECT_EQ(m.titulo, QStringLiteral("Abrir Planilla de Excel"));
    EXPECT_EQ(m.icono, Icono::Informacion);
}

// The failure happens while connecting, so the title is the connection's and not "Abrir Planilla
// de Excel". Exactly one message appears: the sheet reader adds none of its own, and the caller's
// sheet name stays empty.
TEST_F(Planillas, ArchivoQueNoEsLibroNoSeLee)
{
    const QString ruta = escribo(QStringLiteral("precios.xls"), "CODIGO;PRECIO\r\nA1;2\r\n");
    Recordset rst;
    QString hoja;
    EXPECT_FALSE(RutinasBaseDatos::AbroPlanillaExcel(rst, ruta, hoja, {}));
    EXPECT_TRUE(unError(QStringLiteral("Abrir Conexión de Excel"))
                    .contains(QStringLiteral("no es un libro de cálculo")));
    EXPECT_TRUE(hoja.isEmpty());
    EXPECT_FALSE(rst.Abierto());
}

TEST_F(Planillas, HojaDeCeldasDispersasSeRechazaConElLimite)
{
    Recordset rst;
    QString hoja;
    // The sheet is refused as a whole: the recordset stays closed instead of holding the part that
    // would fit under the limit.
    EXPECT_FALSE(RutinasBaseDatos::AbroPlanillaExcel(
        rst, kDanados + QStringLiteral("columna_lejana.xlsx"), hoja, {}));
    EXPECT_FALSE(rst.Abierto());
    EXPECT_TRUE(unError(QStringLiteral("Abrir Planilla de Excel"))
                    .contains(QStringLiteral("pasa de 4.000.000 celdas")));
}

// One wide row over many short ones: each row keeps the cells it has, and telling the kinds
// of the columns walks those cells, not every row by every column.
TEST_F(Planillas, HojaDeUnaFilaAnchaYMuchasCortas)
{
    QElapsedTimer reloj;
    reloj.start();
    Recordset rst;
    QString hoja;
    ASSERT_TRUE(RutinasBaseDatos::AbroPlanillaExcel(
        rst, kDanados + QStringLiteral("muchas_filas_cortas.xlsx"), hoja, {}));
    // As a full grid the sheet would be 16,384 columns by 100,000 rows, over 1,600 million cells.
    // Ten seconds is a loose bound for walking the cells present, not a measure of speed.
    EXPECT_LT(reloj.elapsed(), 10000);
    EXPECT_EQ(rst.FieldCount(), 16384);
    EXPECT_EQ(rst.FieldName(16383), QStringLiteral("lejos"));
    EXPECT_EQ(rst.RecordCount(), 100000);
    rst.MoveLast();
    EXPECT_EQ(rst.Fields(0), QVariant(1.0));
    // A field past the end of a short row reads as null. Index 16383 is the last of the 16,384
    // columns, the one that only the wide row of names reaches.
    EXPECT_TRUE(rst.Fields(16383).isNull());
}

// ---- text files ----------------------------------------------------------------------------

// Files that once took the reader past all memory or time: each row keeps its own fields, and
// the schema of thousands of columns is read once.
TEST_F(Planillas, TextosAnchosSeLeenConLoQueTienen)
{
    // In the first case 20,000 commas separate 20,001 fields, which is why campos is one more than
    // the commas. The second takes its columns from a schema in its own folder, so it needs a
    // folder of its own.
    const struct
    {
        const char *que;
        QString carpeta;
        const char *archivo;
        int campos;
        int filas;
        const char *cuarto; // the fourth field of the first and the last row
        const char *cuartoUltima;
    } casos[] = {
        {"una fila de 20.000 comas y 20.000 cortas", kDanados, "filas_anchas.csv", 20001, 20000, "",
         ""},
        {"un esquema de 20.000 columnas", kDanados + QStringLiteral("esquema_ancho"), "datos.txt",
         20000, 2, "4", ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.que);
        Recordset rst;
        ASSERT_TRUE(
            RutinasBaseDatos::AbroArchivoTexto(rst, caso.carpeta, {}, QLatin1String(caso.archivo)));
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(rst.FieldCount(), caso.campos);
        EXPECT_EQ(rst.RecordCount(), caso.filas);
        EXPECT_EQ(RutinasBaseDatos::LeoColumnaPlanilla(rst, QStringLiteral("D")),
                  QLatin1String(caso.cuarto));
        EXPECT_TRUE(rst.Fields(caso.campos - 1).isNull());
        rst.MoveLast();
        EXPECT_EQ(RutinasBaseDatos::LeoColumnaPlanilla(rst, QStringLiteral("D")),
                  QLatin1String(caso.cuartoUltima));
        // The last row is short, but its own first value must still be there: a row emptied by
        // mistake would pass the null checks above.
        EXPECT_FALSE(rst.Fields(0).isNull());
    }
}

TEST_F(Planillas, TextoConComillasSeparadoresYSaltosDentro)
{
    // \xe9 is the single-byte é, and the literal ends its escape there only because the next
    // letter, r, is not a hexadecimal digit. Inside quotes a comma and a line break belong to the
    // field and a doubled quote stands for one, so the four physical lines give one row of names
    // and two records.
    escribo(QStringLiteral("padron.csv"),
            "FECHA,DESDE,HASTA,CUIT,NOMBRE\r\n"
            "01012024,01022024,29022024,20111111112,\"P\xe9rez, Juan\"\r\n"
            "01012024,01022024,29022024,20222222223,\"Dice \"\"hola\"\"\r\ny sigue\"\r\n");
    Recordset rst;
    ASSERT_TRUE(
        RutinasBaseDatos::AbroArchivoTexto(rst, carpeta.path(), {}, QStringLiteral("padron.csv")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(campos(rst), QStringList({"FECHA", "DESDE", "HASTA", "CUIT", "NOMBRE"}));
    EXPECT_EQ(columna(rst, QStringLiteral("CUIT")), QStringList({"20111111112", "20222222223"}));
    EXPECT_EQ(columna(rst, QStringLiteral("NOMBRE")),
              QStringList({"Pérez, Juan", "Dice \"hola\"\r\ny sigue"}));
    EXPECT_EQ(RutinasBaseDatos::LeoColumnaPlanilla(rst, QStringLiteral("D")),
              QStringLiteral("20111111112"));
}

TEST_F(Planillas, TextoConLasPropiedadesOElEsquemaDelLlamador)
{
    const QByteArray contenido = "01012024;01022024;29022024;20111111112;0,5\r\n";
    escribo(QStringLiteral("padron.txt"), contenido);
    Recordset rst;
    // HDR=No makes the first line data and names the fields F1 to F5. With the semicolon as
    // separator, the comma in 0,5 stays inside its field.
    ASSERT_TRUE(RutinasBaseDatos::AbroArchivoTexto(rst, carpeta.path(),
                                                   QStringLiteral("text;HDR=No;FMT=Delimited(;)"),
                                                   QStringLiteral("padron.txt")));
    EXPECT_EQ(campos(rst), QStringList({"F1", "F2", "F3", "F4", "F5"}));
    EXPECT_EQ(rst.Texto(QStringLiteral("F5")), QStringLiteral("0,5"));

    // The schema is written only after the first read, so that one depends on the properties
    // alone. Now no properties are passed and the section named after the file supplies separator,
    // names and lack of a heading. The same recordset is opened again and its former fields are
    // replaced.
    escribo(QStringLiteral("schema.ini"), "[padron.txt]\r\nFormat=Delimited(;)\r\n"
                                          "ColNameHeader=False\r\nCol1=FECHA Text\r\n"
                                          "Col2=DESDE Text\r\nCol3=HASTA Text\r\n"
                                          "Col4=CUIT Text\r\nCol5=ALICUOTA Text\r\n");
    ASSERT_TRUE(
        RutinasBaseDatos::AbroArchivoTexto(rst, carpeta.path(), {}, QStringLiteral("padron.txt")));
    EXPECT_EQ(campos(rst), QStringList({"FECHA", "DESDE", "HASTA", "CUIT", "ALICUOTA"}));
    EXPECT_EQ(rst.RecordCount(), 1);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Planillas, TextoDeMenosDeCuatroCamposNoSirve)
{
    // The file itself is well formed; what it lacks is a fourth field, which the reader demands.
    // The error therefore comes from the Recordset, with 3265 and no SQL state or native error
    // lines, and the recordset does not stay open.
    escribo(QStringLiteral("corto.csv"), "A,B,C\r\n1,2,3\r\n");
    Recordset rst;
    EXPECT_FALSE(
        RutinasBaseDatos::AbroArchivoTexto(rst, carpeta.path(), {}, QStringLiteral("corto.csv")));
    EXPECT_FALSE(rst.Abierto());
    EXPECT_EQ(unError(QStringLiteral("Abrir Archivo de Texto")),
              QStringLiteral("Error Nº: 3265\n\n   No se encontró el elemento en la colección que "
                             "corresponde al nombre o al ordinal pedido.\n\n"
                             "   (Origen: Recordset)\n"));
}

TEST_F(Planillas, TextosQueNoSeLeen)
{
    escribo(QStringLiteral("abierto.csv"), "A,B,C,D\r\n1,\"sin cerrar,3,4\r\n5,6,7,8\r\n");
    // A file beside the folder, which no name may reach.
    QTemporaryDir otra;
    QFile ajeno(otra.filePath(QStringLiteral("ajeno.csv")));
    ASSERT_TRUE(ajeno.open(QIODevice::WriteOnly));
    // This file exists and has four fields, so the case can fail only because of the name asked
    // for, not because the file is missing or too narrow.
    ajeno.write("A,B,C,D\r\n1,2,3,4\r\n");
    ajeno.close();
    // Both temporary folders are created in the system's temporary directory, so going up one
    // level and down into the other folder's name does lead to the file.
    const QString haciaAfuera =
        QStringLiteral("../") + QFileInfo(otra.path()).fileName() + QStringLiteral("/ajeno.csv");
    const struct
    {
        QString archivo;
        QString descripcion;
        const char *codigo;
    } casos[] = {
        {QStringLiteral("abierto.csv"),
         QStringLiteral("No se puede leer el archivo '") + carpeta.filePath("abierto.csv") +
             QStringLiteral("'. Las comillas abiertas en la línea 2 no se cierran."),
         "3274"},
        {QStringLiteral("falta.csv"),
         QStringLiteral("No se pudo encontrar el archivo '") + carpeta.filePath("falta.csv") +
             QStringLiteral("'."),
         "3024"},
        {haciaAfuera,
         QStringLiteral("'") + haciaAfuera + QStringLiteral("' no es un nombre de archivo válido."),
         "3011"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.archivo.toStdString());
        dialogos.olvido();
        Recordset rst;
        EXPECT_FALSE(RutinasBaseDatos::AbroArchivoTexto(rst, carpeta.path(), {}, caso.archivo));
        EXPECT_FALSE(rst.Abierto());
        EXPECT_EQ(unError(QStringLiteral("Abrir Archivo de Texto")),
                  QStringLiteral("Error Nº: -2147467259\n\n   ") + caso.descripcion +
                      QStringLiteral("\n\n   (Origen: ConexionPlanilla)\n   (Estado de SQL: ") +
                      QLatin1String(caso.codigo) + QStringLiteral(")\n   (Error nativo: ") +
                      QLatin1String(caso.codigo) + QStringLiteral(")\n"));
    }
}

// ---- copying rows --------------------------------------------------------------------------

Recordset origenDePrueba()
{
    // SOBRANTE exists in none of the targets below, so every copy also checks that a field the
    // target lacks is passed over.
    return Recordset::EnMemoria(
        {QStringLiteral("NUMERO"), QStringLiteral("RAZONSOC"), QStringLiteral("SOBRANTE")},
        {{QStringLiteral("C1"), QStringLiteral("Ana"), 1},
         {QStringLiteral("C2"), QStringLiteral("Beto"), 2},
         {QStringLiteral("C3"), QStringLiteral("Carla"), 3}},
        Recordset::Acceso::SoloLectura);
}

TEST(CopioRegistros, TodasLasFilasPorNombreDeCampo)
{
    Recordset origen = origenDePrueba();
    // Starting on the last row proves that the copy goes back to the first by itself; otherwise
    // only C3 would arrive.
    origen.MoveLast();
    // The target's fields are in another order and one is in lowercase: values are matched by name
    // regardless of case, not by position. An empty list as the answer means that no row was
    // refused.
    Recordset destino = Recordset::EnMemoria(
        {QStringLiteral("razonsoc"), QStringLiteral("NUMERO"), QStringLiteral("SALDO")}, {},
        Recordset::Acceso::Actualizable);
    EXPECT_TRUE(RutinasBaseDatos::CopioRegistros(destino, origen, false).isEmpty());
    EXPECT_EQ(columna(destino, QStringLiteral("NUMERO")), QStringList({"C1", "C2", "C3"}));
    EXPECT_EQ(columna(destino, QStringLiteral("RAZONSOC")), QStringList({"Ana", "Beto", "Carla"}));
    // The field the source lacks keeps its default.
    EXPECT_TRUE(destino.Fields(QStringLiteral("SALDO")).isNull());
    EXPECT_EQ(origen.AbsolutePosition(), 1) << "the source is back at its first row";
}

TEST(CopioRegistros, SoloLaFilaActual)
{
    Recordset origen = origenDePrueba();
    origen.MoveNext();
    Recordset destino = Recordset::EnMemoria({QStringLiteral("NUMERO"), QStringLiteral("SALDO")},
                                             {}, Recordset::Acceso::Actualizable);
    // With the last argument true the values go into the row the caller is already editing. The
    // caller opens it with AddNew and decides when to save, so the record count is still 0
    // afterwards.
    ASSERT_TRUE(destino.AddNew());
    EXPECT_TRUE(RutinasBaseDatos::CopioRegistros(destino, origen, true).isEmpty());
    EXPECT_EQ(destino.Texto(QStringLiteral("NUMERO")), QStringLiteral("C2"));
    EXPECT_EQ(destino.RecordCount(), 0) << "nothing is added or saved";
    EXPECT_EQ(origen.AbsolutePosition(), 2);

    // A target with no row to take the values cannot receive the source's row.
    Recordset sinFila =
        Recordset::EnMemoria({QStringLiteral("NUMERO")}, {}, Recordset::Acceso::Actualizable);
    // The answer lists positions in the source counted from 1: its cursor is on C2, hence 2.
    EXPECT_EQ(RutinasBaseDatos::CopioRegistros(sinFila, origen, true), QList<qint32>{2});
}

TEST(CopioRegistros, OrigenVacioNoAgregaNada)
{
    Recordset origen =
        Recordset::EnMemoria({QStringLiteral("NUMERO")}, {}, Recordset::Acceso::SoloLectura);
    Recordset destino =
        Recordset::EnMemoria({QStringLiteral("NUMERO")}, {}, Recordset::Acceso::Actualizable);
    EXPECT_TRUE(RutinasBaseDatos::CopioRegistros(destino, origen, false).isEmpty());
    EXPECT_EQ(destino.RecordCount(), 0);
    EXPECT_TRUE(origen.Bof());
    EXPECT_TRUE(origen.Eof());
}

// A row read from a file keeps only the fields it has; edited, it takes every field.
TEST(RecordsetEnMemoria, UnaFilaCortaSeLeeYSeEditaEntera)
{
    Recordset rst = Recordset::EnMemoria(
        {QStringLiteral("NUMERO"), QStringLiteral("RAZONSOC"), QStringLiteral("SALDO")},
        {{QStringLiteral("C1")}}, Recordset::Acceso::Actualizable);
    EXPECT_TRUE(rst.Fields(QStringLiteral("SALDO")).isNull());
    // The row holds one value and SALDO is the third field, so editing must widen the row, leaving
    // RAZONSOC null between the two.
    ASSERT_TRUE(rst.setField(QStringLiteral("SALDO"), 5));
    ASSERT_TRUE(rst.Update());
    EXPECT_EQ(rst.Fields(QStringLiteral("NUMERO")), QVariant(QStringLiteral("C1")));
    EXPECT_TRUE(rst.Fields(QStringLiteral("RAZONSOC")).isNull());
    EXPECT_EQ(rst.Fields(QStringLiteral("SALDO")), QVariant(5));
}

// Rows that the database refuses are named to the caller, and the others still arrive.
class CopioRegistrosABase : public PruebaDeMotor
{
};

TEST_P(CopioRegistrosABase, LasFilasRechazadasSeInforman)
{
    DialogosDePrueba dialogos;
    clsConexion cn;
    abro(cn);
    ASSERT_TRUE(cn.Execute(QStringLiteral(
        "CREATE TABLE CLIENTES (NUMERO VARCHAR(10) PRIMARY KEY, RAZONSOC VARCHAR(60))")));
    // C3 is already in the table, so the primary key refuses the third source row while C1 and C2
    // go in. The answer is its position, 3.
    ASSERT_TRUE(cn.Execute(
        QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC) VALUES ('C3', 'Previo')")));
    Recordset destino;
    cn.OpenRecordset(QStringLiteral("SELECT * FROM CLIENTES"), destino, 2, 2);
    ASSERT_FALSE(cn.Fallo());
    Recordset origen = origenDePrueba();

    EXPECT_EQ(RutinasBaseDatos::CopioRegistros(destino, origen, false), QList<qint32>{3});

    // A second recordset reads the table again, so the checks see what the database stored and not
    // what destino holds in memory. "Previo" shows that the refused row did not overwrite the
    // existing one.
    Recordset control;
    cn.OpenRecordset(QStringLiteral("SELECT NUMERO, RAZONSOC FROM CLIENTES ORDER BY NUMERO"),
                     control, 3, 2);
    EXPECT_EQ(columna(control, QStringLiteral("NUMERO")), QStringList({"C1", "C2", "C3"}));
    EXPECT_EQ(columna(control, QStringLiteral("RAZONSOC")), QStringList({"Ana", "Beto", "Previo"}));
    EXPECT_FALSE(destino.EditandoFila()) << "the refused row is not left pending";
    EXPECT_EQ(origen.AbsolutePosition(), 1);
}

TMOX_MOTORES_DE_PRUEBA(CopioRegistrosABase);

} // namespace
