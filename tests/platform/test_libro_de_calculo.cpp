// Workbooks read from disk: the worksheets and their order, each kind of cell value in the
// .xlsx package (shared and inline strings, numbers, booleans, dates told by their format,
// formula results) and in the older .xls, and the files that are not workbooks.

#include "LibroBomba.h"
#include "LibroDeCalculo.h"
#include "RutasDePrueba.h"

#include "ImpresionQt.h"
#include "NombresDePrueba.h"
#include "PicoDeMemoria.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xlsxwriter.h>

void PrintTo(const QVariant &valor, std::ostream *os)
{
    *os << valor.typeName() << ' ' << valor.toString().toStdString();
}

namespace {

using Celdas = LibroDeCalculo::Celdas;

const QString kFixtures = RutasDePrueba::Fixture(QStringLiteral("planillas/"));
// Inputs that once took a reader down.
const QString kDanados = RutasDePrueba::Fixture(QStringLiteral("danados/"));

QVariant celda(const Celdas &celdas, std::size_t fila, qsizetype columna)
{
    return fila < celdas.size() ? celdas[fila].value(columna) : QVariant();
}

// The same kind and value: a number read as text, or a date as a number, is a fault.
void esperoCelda(const Celdas &celdas, std::size_t fila, qsizetype columna,
                 const QVariant &esperada)
{
    SCOPED_TRACE(testing::Message() << "fila " << fila << ", columna " << columna);
    const QVariant leida = celda(celdas, fila, columna);
    EXPECT_EQ(leida.typeId(), esperada.typeId()) << testing::PrintToString(leida);
    EXPECT_EQ(leida, esperada);
}

// A workbook written for one test in a temporary folder.
class LibroEscrito final
{
public:
    explicit LibroEscrito(bool textosEnLinea = false)
    {
        lxw_workbook_options opciones = {};
        // Writing row by row, the writer puts each text in its cell instead of sharing it.
        opciones.constant_memory = textosEnLinea ? LXW_TRUE : LXW_FALSE;
        m_libro = workbook_new_opt(ruta().toLocal8Bit().constData(), &opciones);
    }
    QString ruta() const { return m_carpeta.filePath(QStringLiteral("libro.xlsx")); }
    lxw_workbook *libro() { return m_libro; }
    lxw_format *formato(const char *numero)
    {
        lxw_format *f = workbook_add_format(m_libro);
        format_set_num_format(f, numero);
        return f;
    }
    bool cierro() { return workbook_close(m_libro) == LXW_NO_ERROR; }

private:
    QTemporaryDir m_carpeta;
    lxw_workbook *m_libro = nullptr;
};

TEST(LibroXlsx, HojasEnElOrdenDelLibroSinLasDeGraficos)
{
    LibroEscrito escrito;
    lxw_worksheet *zeta = workbook_add_worksheet(escrito.libro(), "Zeta");
    worksheet_write_number(zeta, 0, 0, 1, nullptr);
    worksheet_write_number(zeta, 1, 0, 2, nullptr);
    lxw_chart *grafico = workbook_add_chart(escrito.libro(), LXW_CHART_COLUMN);
    chart_add_series(grafico, nullptr, "=Zeta!$A$1:$A$2");
    chartsheet_set_chart(workbook_add_chartsheet(escrito.libro(), "Grafico"), grafico);
    workbook_add_worksheet(escrito.libro(), "Alfa Beta");
    ASSERT_TRUE(escrito.cierro());

    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(escrito.ruta())) << libro.error().toStdString();
    EXPECT_EQ(libro.hojas(), QStringList({QStringLiteral("Zeta"), QStringLiteral("Alfa Beta")}));
}

// Every kind of value, written once with shared strings and once with inline strings.
class ValoresXlsx : public testing::TestWithParam<bool>
{
};

TEST_P(ValoresXlsx, CadaClaseDeValorConSuTipo)
{
    LibroEscrito escrito(GetParam());
    lxw_workbook *wb = escrito.libro();
    lxw_worksheet *h = workbook_add_worksheet(wb, "Datos");
    lxw_format *fecha = escrito.formato("dd/mm/yyyy");
    lxw_format *fechaHora = escrito.formato("dd/mm/yyyy hh:mm");
    lxw_format *hora = escrito.formato("hh:mm");
    lxw_format *transcurrido = escrito.formato("[h]:mm");
    lxw_format *local = escrito.formato("[$-2C0A]d \"de\" mmmm");
    lxw_format *conTexto = escrito.formato("0.00 \"dhs\"");
    lxw_format *color = escrito.formato("[Red]#,##0.00");
    lxw_datetime dia = {2024, 3, 15, 0, 0, 0};
    lxw_datetime diaYHora = {2024, 3, 15, 10, 30, 0};
    lxw_format *negrita = workbook_add_format(wb);
    format_set_bold(negrita);
    lxw_rich_string_tuple uno = {nullptr, const_cast<char *>("Tornillo ")};
    lxw_rich_string_tuple dos = {negrita, const_cast<char *>("3/8\"")};
    lxw_rich_string_tuple *enriquecido[] = {&uno, &dos, nullptr};

    // Rows are written in order: the inline-string writer cannot go back.
    worksheet_write_string(h, 0, 0, "  Compañía  ", nullptr);
    worksheet_write_number(h, 0, 1, 12.5, nullptr);
    worksheet_write_boolean(h, 0, 2, 1, nullptr);
    worksheet_write_boolean(h, 0, 3, 0, nullptr);
    worksheet_write_datetime(h, 1, 0, &dia, fecha);
    worksheet_write_datetime(h, 1, 1, &diaYHora, fechaHora);
    worksheet_write_number(h, 1, 2, 0.5, hora);
    worksheet_write_number(h, 1, 3, 1.25, transcurrido);
    worksheet_write_number(h, 1, 4, 45366, local);
    worksheet_write_number(h, 2, 0, 7, conTexto);
    worksheet_write_number(h, 2, 1, -3.25, color);
    worksheet_write_formula_num(h, 2, 2, "=1+2", nullptr, 3);
    worksheet_write_formula_str(h, 2, 3, "=\"a\"&\"b\"", nullptr, "ab");
    worksheet_write_rich_string(h, 3, 0, enriquecido, nullptr);
    worksheet_write_blank(h, 3, 1, negrita);
    worksheet_write_string(h, 5, 3, "lejos", nullptr);
    ASSERT_TRUE(escrito.cierro());

    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(escrito.ruta())) << libro.error().toStdString();
    Celdas c;
    ASSERT_TRUE(libro.leoHoja(QStringLiteral("Datos"), c)) << libro.error().toStdString();

    const QDate marzo15(2024, 3, 15);
    const struct
    {
        std::size_t fila;
        qsizetype columna;
        QVariant valor;
    } casos[] = {
        {0, 0, QStringLiteral("  Compañía  ")},
        {0, 1, 12.5},
        {0, 2, true},
        {0, 3, false},
        {1, 0, marzo15},
        {1, 1, QDateTime(marzo15, QTime(10, 30))},
        {1, 2, QDateTime(QDate(1899, 12, 30), QTime(12, 0))},
        {1, 3, QDateTime(QDate(1899, 12, 31), QTime(6, 0))},
        {1, 4, QDate(2024, 3, 15)},
        // Letters inside quotes or colour brackets do not make a date format.
        {2, 0, 7.0},
        {2, 1, -3.25},
        {2, 2, 3.0},
        {2, 3, QStringLiteral("ab")},
        {3, 0, QStringLiteral("Tornillo 3/8\"")},
        {3, 1, QVariant()},
        {4, 0, QVariant()},
        {5, 3, QStringLiteral("lejos")},
    };
    for (const auto &caso : casos)
        esperoCelda(c, caso.fila, caso.columna, caso.valor);
    ASSERT_EQ(c.size(), 6U) << "the sheet ends at its last row with a value";
    EXPECT_EQ(c[3].size(), 1) << "a formatted empty cell does not lengthen its row";
}

INSTANTIATE_TEST_SUITE_P(, ValoresXlsx, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "TextosEnLinea" : "TextosCompartidos";
                         });

// The same price list saved in both formats reads the same.
class ListaDePrecios : public testing::TestWithParam<const char *>
{
};

TEST_P(ListaDePrecios, HojasYCeldas)
{
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(kFixtures + QLatin1String(GetParam()))) << libro.error().toStdString();
    EXPECT_EQ(libro.hojas(),
              QStringList({QStringLiteral("Lista de Precios"), QStringLiteral("Altas")}));
    Celdas c;
    // Sheets are named without regard to case.
    ASSERT_TRUE(libro.leoHoja(QStringLiteral("lista de precios"), c))
        << libro.error().toStdString();
    ASSERT_EQ(c.size(), 5U);
    esperoCelda(c, 0, 0, QStringLiteral("Lista de precios de prueba"));
    EXPECT_EQ(c[0].size(), 1);
    esperoCelda(c, 1, 3, QStringLiteral("ALTA"));
    esperoCelda(c, 2, 0, QStringLiteral("A001"));
    esperoCelda(c, 2, 1, QStringLiteral("Tornillo 3/8\""));
    esperoCelda(c, 2, 2, 12.5);
    esperoCelda(c, 2, 3, QDate(2024, 3, 15));
    esperoCelda(c, 3, 0, 1002.0);
    esperoCelda(c, 3, 2, 3.0);
    esperoCelda(c, 3, 3, QDate(2024, 1, 2));
    esperoCelda(c, 4, 1, QStringLiteral("Arandela Ñandú"));
    EXPECT_EQ(c[4].size(), 3) << "the missing date is no cell";

    ASSERT_TRUE(libro.leoHoja(QStringLiteral("Altas"), c));
    ASSERT_EQ(c.size(), 2U);
    esperoCelda(c, 1, 1, 10.0);

    EXPECT_FALSE(libro.leoHoja(QStringLiteral("Stock"), c));
    EXPECT_EQ(libro.fallo(), LibroDeCalculo::Fallo::HojaInexistente);
    EXPECT_TRUE(libro.error().contains(QLatin1String("'Stock'")));
}

INSTANTIATE_TEST_SUITE_P(, ListaDePrecios, testing::Values("precios.xls", "precios.xlsx"),
                         NombreDeCaso());

TEST(LibroDeCalculo, UnLibroSinHojasAbreSinNinguna)
{
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(kFixtures + QStringLiteral("sin_hojas.xlsx")))
        << libro.error().toStdString();
    EXPECT_TRUE(libro.hojas().isEmpty());
}

TEST(LibroDeCalculo, LoQueNoEsUnLibroSeRechazaDiciendoPorQue)
{
    QTemporaryDir carpeta;
    QFile precios(kFixtures + QStringLiteral("precios.xlsx"));
    ASSERT_TRUE(precios.open(QIODevice::ReadOnly));
    const QByteArray paquete = precios.readAll();
    QFile desborde(kDanados + QStringLiteral("xls_desborde.xls"));
    ASSERT_TRUE(desborde.open(QIODevice::ReadOnly));
    const struct
    {
        const char *nombre;
        QByteArray contenido;
        LibroDeCalculo::Fallo fallo;
    } casos[] = {
        {"texto.xlsx", "CODIGO,PRECIO\r\nA001,12.5\r\n", LibroDeCalculo::Fallo::FormatoInvalido},
        {"texto.xls", "CODIGO;PRECIO\n", LibroDeCalculo::Fallo::FormatoInvalido},
        {"vacio.xlsx", "", LibroDeCalculo::Fallo::FormatoInvalido},
        {"cortado.xlsx", paquete.left(paquete.size() / 2), LibroDeCalculo::Fallo::FormatoInvalido},
        {"compuesto.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 'x'),
         LibroDeCalculo::Fallo::FormatoInvalido},
        // Its header makes the .xls library read far past a buffer of its own.
        {"desborde.xls", desborde.readAll(), LibroDeCalculo::Fallo::FormatoInvalido},
        {"no_existe.xlsx", {}, LibroDeCalculo::Fallo::ArchivoInexistente},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QString ruta = carpeta.filePath(QLatin1String(caso.nombre));
        if (caso.fallo != LibroDeCalculo::Fallo::ArchivoInexistente) {
            QFile archivo(ruta);
            ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
            archivo.write(caso.contenido);
        }
        LibroDeCalculo libro;
        EXPECT_FALSE(libro.abro(ruta));
        EXPECT_EQ(libro.fallo(), caso.fallo);
        EXPECT_TRUE(libro.error().contains(ruta)) << libro.error().toStdString();
        EXPECT_TRUE(libro.hojas().isEmpty());
    }
}

// ---- damaged and hostile workbooks ----------------------------------------------------------

// 2,000 rows with one number each in the last column: a few kilobytes that, read into rows
// from column A, would take 32 million cells.
TEST(LibroHostil, UnaHojaDeCeldasMuyDispersasSeRechazaConElLimite)
{
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(kDanados + QStringLiteral("columna_lejana.xlsx")));
    Celdas c;
    EXPECT_FALSE(libro.leoHoja(QStringLiteral("Hoja1"), c));
    EXPECT_EQ(libro.fallo(), LibroDeCalculo::Fallo::DemasiadoGrande);
    EXPECT_TRUE(libro.error().contains(QStringLiteral("pasa de 4.000.000 celdas")))
        << libro.error().toStdString();
    EXPECT_TRUE(c.empty());
}

// A legacy workbook of 5 KB whose first sheet the .xls library answers with billions of rows
// and no column: refused at once, no legacy sheet holding more than 65,536 rows, instead of
// walked row by row for seconds and read as an empty sheet. On this file the library reads
// memory it never wrote, and now and then lists no sheet at all: then the file is refused as
// no workbook, never taken for one without sheets.
TEST(LibroHostil, UnaHojaAntiguaDeMasFilasQueLasQueCabenSeRechaza)
{
    LibroDeCalculo libro;
    const QString archivo = kDanados + QStringLiteral("xls_filas_sin_fin.xls");
    if (!libro.abro(archivo)) {
        EXPECT_EQ(libro.fallo(), LibroDeCalculo::Fallo::FormatoInvalido);
        EXPECT_EQ(libro.error(), QStringLiteral("El archivo '") + archivo +
                                     QStringLiteral("' no es un libro de cálculo."));
        EXPECT_TRUE(libro.hojas().isEmpty());
        return;
    }
    ASSERT_FALSE(libro.hojas().isEmpty());
    Celdas c;
    EXPECT_FALSE(libro.leoHoja(libro.hojas().first(), c));
    EXPECT_EQ(libro.fallo(), LibroDeCalculo::Fallo::FormatoInvalido);
    EXPECT_TRUE(libro.error().startsWith(QStringLiteral("No se puede leer la hoja '")))
        << libro.error().toStdString();
    EXPECT_TRUE(c.empty());
}

TEST(LibroHostil, UnasPocasCeldasLejanasSeLeen)
{
    LibroEscrito escrito;
    lxw_worksheet *h = workbook_add_worksheet(escrito.libro(), "Lejos");
    for (int fila = 0; fila < 3; ++fila)
        worksheet_write_number(h, fila, 16383, fila + 1, nullptr);
    ASSERT_TRUE(escrito.cierro());
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(escrito.ruta()));
    Celdas c;
    ASSERT_TRUE(libro.leoHoja(QStringLiteral("Lejos"), c)) << libro.error().toStdString();
    ASSERT_EQ(c.size(), 3U);
    EXPECT_EQ(c[2].size(), 16384);
    esperoCelda(c, 2, 16383, 3.0);
}

// Parts built to be slow or to break the reader: runs nested 200,000 deep in a shared text
// (the file is damaged), and one number format a megabyte long that 100,000 cell formats
// share (it is read).
TEST(LibroHostil, PartesProfundasOLargasNoLoDetienen)
{
    const struct
    {
        const char *archivo;
        bool leida;
        const char *error;
    } casos[] = {
        {"corridas_anidadas.xlsx", false, "está dañado"},
        {"formatos_repetidos.xlsx", true, ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.archivo);
        QElapsedTimer reloj;
        reloj.start();
        LibroDeCalculo libro;
        ASSERT_TRUE(libro.abro(kDanados + QLatin1String(caso.archivo)))
            << libro.error().toStdString();
        Celdas c;
        EXPECT_EQ(libro.leoHoja(QStringLiteral("Hoja1"), c), caso.leida);
        EXPECT_TRUE(libro.error().contains(QString::fromUtf8(caso.error)))
            << libro.error().toStdString();
        if (caso.leida)
            esperoCelda(c, 0, 0, 1.0);
        EXPECT_LT(reloj.elapsed(), 5000);
    }
}

// A few hundred kilobytes that unpack to 300 MB: blanks between elements, inside a text, empty
// elements, empty shared texts, and ">" between elements (which once ran on for tens of
// seconds); and a few kilobytes of empty elements, within what a small part may unpack to,
// that hold more elements than a real part would. Each is refused as too large, quickly and
// without taking memory.
TEST(LibroHostil, UnaBombaDeDescompresionSeRechazaSinAgotarLaMemoria)
{
    QTemporaryDir dir;
    const PicoDeMemoria pico;
    ASSERT_GE(pico.kB(), 0) << "the process's peak memory cannot be told";
    using R = LibroBomba::Relleno;
    constexpr qint64 kMb = 1024 * 1024;
    const struct
    {
        R relleno;
        qint64 bytes;
    } casos[] = {
        {R::Blancos, 300 * kMb},      {R::TextoDeCelda, 300 * kMb}, {R::ElementosVacios, 300 * kMb},
        {R::TextosVacios, 300 * kMb}, {R::Mayores, 300 * kMb},      {R::ElementosVacios, 8 * kMb},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(caso.relleno) << ", " << caso.bytes / kMb << " MB");
        const QString ruta = dir.filePath(
            QStringLiteral("bomba%1_%2.xlsx").arg(static_cast<int>(caso.relleno)).arg(caso.bytes));
        ASSERT_TRUE(LibroBomba::escribo(ruta, caso.relleno, caso.bytes));
        EXPECT_LT(QFileInfo(ruta).size(), 1024 * 1024);
        QElapsedTimer reloj;
        reloj.start();
        LibroDeCalculo libro;
        ASSERT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
        Celdas c;
        EXPECT_FALSE(libro.leoHoja(QStringLiteral("Hoja1"), c));
        EXPECT_LT(reloj.elapsed(), 2000);
        EXPECT_EQ(libro.fallo(), LibroDeCalculo::Fallo::DemasiadoGrande)
            << libro.error().toStdString();
        EXPECT_TRUE(libro.error().startsWith(
            QStringLiteral("La planilla es demasiado grande o está dañada.")))
            << libro.error().toStdString();
        EXPECT_TRUE(c.empty());
    }
    EXPECT_LT(pico.MB(), 50);
}

// The zip library unpacks a part no further than the package says it goes: the whole sheet
// before 300 MB of filler the package leaves out is read, and the filler is never reached (the
// XML reader would refuse anything after the sheet's end).
TEST(LibroHostil, UnaParteSeLeeHastaDondeDiceElPaquete)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("miente.xlsx"));
    ASSERT_TRUE(LibroBomba::escribo(ruta, LibroBomba::Relleno::TrasElFin, 300LL * 1024 * 1024));
    QElapsedTimer reloj;
    reloj.start();
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
    Celdas c;
    ASSERT_TRUE(libro.leoHoja(QStringLiteral("Hoja1"), c)) << libro.error().toStdString();
    EXPECT_LT(reloj.elapsed(), 2000);
    ASSERT_EQ(c.size(), 2U);
    EXPECT_EQ(c[1].value(0).toString(), QStringLiteral("x"));
}

// Shared texts stored as they are, so that no ratio stops them: one more than the cells a
// sheet may hold is refused before the reader keeps them all.
TEST(LibroHostil, MasTextosCompartidosQueCeldasSeRechazan)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("textos.xlsx"));
    ASSERT_TRUE(LibroBomba::escribo(ruta, LibroBomba::Relleno::TextosVacios,
                                    5 * (LibroDeCalculo::kCeldasMaximas + 1),
                                    LibroBomba::Empaque::Guardado));
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
    Celdas c;
    EXPECT_FALSE(libro.leoHoja(QStringLiteral("Hoja1"), c));
    EXPECT_EQ(libro.fallo(), LibroDeCalculo::Fallo::DemasiadoGrande) << libro.error().toStdString();
    EXPECT_TRUE(libro.error().contains(QStringLiteral("xl/sharedStrings.xml")))
        << libro.error().toStdString();
    EXPECT_TRUE(c.empty());
}

// Legacy workbooks are read by the reader program: whatever becomes of it, this program goes
// on and answers that the file is not a workbook. Each case puts a script in its place.
class LectorXlsAjeno : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_carpeta.isValid()); }
    void TearDown() override { LibroDeCalculo::fijoLectorXls({}); }

    void usoGuion(const QByteArray &guion, int segundos = 60, qint64 memoria = 1LL << 30)
    {
        const QString ruta = m_carpeta.filePath(QStringLiteral("lector"));
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write("#!/bin/sh\n" + guion + "\n");
        archivo.close();
        archivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        LibroDeCalculo::fijoLectorXls({ruta, segundos, memoria});
    }

    QTemporaryDir m_carpeta;
};

// The list of sheets as the reader program writes it: one sheet "Hoja1".
const char kUnaHoja[] = "printf 'H\\005\\000\\000\\000Hoja1F'";

TEST_F(LectorXlsAjeno, SuFinSeaCualSeaEsUnArchivoQueNoEsLibro)
{
    const struct
    {
        const char *que;
        QByteArray guion;
        int segundos;
    } casos[] = {
        {"muere", "kill -SEGV $$", 60},
        {"no termina", "exec sleep 30", 1},
        {"escribe otra cosa", "printf 'basura'", 60},
        {"se corta", "printf 'H\\005\\000\\000\\000Hoj'", 60},
        {"no llega al fin", "printf 'H\\005\\000\\000\\000Hoja1'", 60},
        {"sigue después del fin", "printf 'FF'", 60},
        {"termina bien sin decir nada", "exit 0", 60},
        {"dice que no es un libro", "exit 2", 60},
    };
    const QString ruta = kFixtures + QStringLiteral("precios.xls");
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.que);
        usoGuion(caso.guion, caso.segundos);
        QElapsedTimer reloj;
        reloj.start();
        LibroDeCalculo libro;
        EXPECT_FALSE(libro.abro(ruta));
        EXPECT_LT(reloj.elapsed(), 10000);
        EXPECT_EQ(libro.fallo(), LibroDeCalculo::Fallo::FormatoInvalido);
        EXPECT_EQ(libro.error(), QStringLiteral("El archivo '") + ruta +
                                     QStringLiteral("' no es un libro de cálculo."));
        EXPECT_TRUE(libro.hojas().isEmpty());
    }
}

TEST_F(LectorXlsAjeno, CorreConLosLimitesDados)
{
    // The script lists the sheet only when it runs under the limits set.
    usoGuion(QByteArray("[ \"$(ulimit -v)\" = 51200 ] && [ \"$(ulimit -t)\" = 7 ] && ") + kUnaHoja,
             7, 50 * 1024 * 1024);
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(kFixtures + QStringLiteral("precios.xls")))
        << libro.error().toStdString();
    EXPECT_EQ(libro.hojas(), QStringList{QStringLiteral("Hoja1")});
}

// The reader program says first how many cells the sheet takes; and cells that go past the
// limit are refused even when it said less.
TEST_F(LectorXlsAjeno, UnaHojaDeMasCeldasQueElLimiteSeRechaza)
{
    const QByteArray cuatroMillones = "printf 'L\\000\\200\\076\\000\\000\\000\\000\\000'";
    const struct
    {
        const char *que;
        QByteArray hoja;
    } casos[] = {
        {"lo dice antes", cuatroMillones + "; sleep 30"},
        // 250 rows with a number in the last column each: 4,096,000 cells from column A.
        {"no lo dice",
         "printf 'L\\000\\000\\000\\000\\000\\000\\000\\000'\n"
         "i=0\n"
         "while [ $i -lt 250 ]; do\n"
         "  o=$(( i / 64 * 100 + i / 8 % 8 * 10 + i % 8 ))\n"
         "  printf \"N\\\\$o\\\\000\\\\000\\\\000\\\\377\\\\077\\\\000\\\\000\\\\000\\\\000\\\\000"
         "\\\\000\\\\360\\\\077\"\n"
         "  i=$((i + 1))\n"
         "done\n"
         "printf F"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.que);
        usoGuion(QByteArray("if [ $# -eq 1 ]; then ") + kUnaHoja + "; exit 0; fi\n" + caso.hoja);
        QElapsedTimer reloj;
        reloj.start();
        LibroDeCalculo libro;
        ASSERT_TRUE(libro.abro(kFixtures + QStringLiteral("precios.xls")))
            << libro.error().toStdString();
        Celdas c;
        EXPECT_FALSE(libro.leoHoja(QStringLiteral("Hoja1"), c));
        EXPECT_LT(reloj.elapsed(), 10000);
        EXPECT_EQ(libro.fallo(), LibroDeCalculo::Fallo::DemasiadoGrande);
        EXPECT_TRUE(c.empty());
    }
}

TEST_F(LectorXlsAjeno, SinElProgramaSeDiceQueFalta)
{
    const QString programa = m_carpeta.filePath(QStringLiteral("no_esta"));
    LibroDeCalculo::fijoLectorXls({programa, 60, 1LL << 30});
    LibroDeCalculo libro;
    EXPECT_FALSE(libro.abro(kFixtures + QStringLiteral("precios.xls")));
    EXPECT_TRUE(libro.error().contains(QStringLiteral("falta el lector de libros .xls '") +
                                       programa + QLatin1Char('\'')))
        << libro.error().toStdString();
}

TEST(LibroDeCalculo, NumeroDeColumnaPorSusLetras)
{
    const struct
    {
        const char *letras;
        int numero;
    } casos[] = {{"A", 1}, {"z", 26}, {"AA", 27},  {"AZ", 52}, {"XFD", 16384},
                 {"", 0},  {"A1", 0}, {"ABCD", 0}, {"Ñ", 0}};
    for (const auto &caso : casos)
        EXPECT_EQ(LibroDeCalculo::numeroDeColumna(QString::fromUtf8(caso.letras)), caso.numero)
            << caso.letras;
}

} // namespace
