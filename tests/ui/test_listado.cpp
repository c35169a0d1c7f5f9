// The listing engine on its file destinations: delimited-file quoting, the first page output,
// the workbook read back, the text file's page filling, and the destinations it refuses.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "LibroDeCalculo.h"
#include "LineasListado.h"
#include "NumerosYParametros.h"
#include "PaqueteDePrueba.h"
#include "ParametrosConsulta.h"
#include "PreguntaConAccion.h"
#include "ProgramaFalso.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "SalidaListado.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace {

// Opens the listing and its first page, as a listing window does before its first line.
void empiezo(RegistroListado &r)
{
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    r.LineaActual = 80;
    RutinasImpresion::CierroPagina(r);
    RutinasImpresion::ImprimoEncabezado(r);
}

// Writes the rows as cells of a listing to the destination; one page.
void listo(RegistroListado &r, const std::vector<std::vector<CeldaListado>> &filas)
{
    empiezo(r);
    for (const auto &fila : filas) {
        CeldasListado.assign(fila.size() + 1, CeldaListado());
        for (std::size_t i = 0; i < fila.size(); ++i)
            CeldasListado[i + 1] = fila[i];
        RutinasImpresion::ImprimoLinea(r);
    }
    CodigoConsulta.clear();
    RutinasImpresion::CierroListado(r);
}

QByteArray contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The paragraphs of an ODF text document, runs of blanks and tabs as they were typed, and the
// font families it names.
struct TextoOdf
{
    QStringList parrafos;
    QStringList fuentes;
};

std::optional<TextoOdf> leoOdf(const QString &ruta)
{
    const QByteArray xml = ParteDelPaquete(ruta, "content.xml");
    if (xml.isEmpty())
        return std::nullopt;
    TextoOdf texto;
    QXmlStreamReader x(xml);
    int profundidad = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.qualifiedName() == QLatin1String("text:p")) {
            texto.parrafos << QString();
            ++profundidad;
        } else if (x.isEndElement() && x.qualifiedName() == QLatin1String("text:p")) {
            --profundidad;
        } else if (x.isStartElement() && x.qualifiedName() == QLatin1String("text:s")) {
            const QStringView c = x.attributes().value(QLatin1String("text:c"));
            texto.parrafos.last() += QString(c.isEmpty() ? 1 : c.toInt(), QLatin1Char(' '));
        } else if (x.isStartElement() && x.qualifiedName() == QLatin1String("text:tab")) {
            texto.parrafos.last() += QLatin1Char('\t');
        } else if (x.isCharacters() && profundidad > 0) {
            // Runs of white space are one blank, and none at the start of a paragraph.
            static const QRegularExpression blancos(QStringLiteral("[ \\t\\r\\n]+"));
            QString t = x.text().toString().replace(blancos, QStringLiteral(" "));
            if (texto.parrafos.last().isEmpty() && t.startsWith(QLatin1Char(' ')))
                t.remove(0, 1);
            texto.parrafos.last() += t;
        } else if (x.isStartElement()) {
            const QStringView familia = x.attributes().value(QLatin1String("fo:font-family"));
            if (!familia.isEmpty())
                texto.fuentes << familia.toString().remove(QLatin1Char('\''));
        }
    }
    if (x.hasError())
        return std::nullopt;
    return texto;
}

TEST(ListadoArchivo, CsvConComillasSegunRfc4180)
{
    QTemporaryDir dir;
    RutinasGenerales::Marcas &marcas = RutinasGenerales::MarcasRegionales();
    const RutinasGenerales::Marcas antes = marcas;
    marcas.decimal = QLatin1Char(',');
    RegistroListado r;
    r.Destino = QStringLiteral("C");
    r.Ruta = dir.filePath(QStringLiteral("salida.csv"));
    listo(r, {{QStringLiteral("$A;B"), QStringLiteral("#1234.5"), QStringLiteral("|03032024")},
              {QStringLiteral("Dijo \"hola\""), QStringLiteral("Ñandú"), QStringLiteral("$")},
              {QStringLiteral("$  "), QStringLiteral("")},
              {QStringLiteral("línea\ncortada"), QStringLiteral("#-0.5")}});
    marcas = antes;
    const QByteArray esperado = QByteArray("\"A;B\";1234,5;03/03/2024\r\n") +
                                "\"Dijo \"\"hola\"\"\";\xD1"
                                "and\xFA\r\n"
                                "\"l\xEDnea\ncortada\";-0,5\r\n";
    EXPECT_EQ(contenido(r.Ruta), esperado);
}

TEST(ListadoArchivo, SeparadorYComillasSegunLaMarcaDecimal)
{
    struct Caso
    {
        const char *destino;
        char decimal;
        QByteArray linea;
    };
    const Caso casos[] = {
        {"C", ',', "\"A;B\";A,B;1234,5;\"Dijo \"\"hola\"\"\"\r\n"},
        {"R", ',', "\"A;B\";A,B;1234,5;\"Dijo \"\"hola\"\"\"\r\n"},
        {"C", '.', "A;B,\"A,B\",1234.5,\"Dijo \"\"hola\"\"\"\r\n"},
        {"T", ',', "A;B\tA,B\t1234,5\t\"Dijo \"\"hola\"\"\"\r\n"},
    };
    RutinasGenerales::Marcas &marcas = RutinasGenerales::MarcasRegionales();
    const RutinasGenerales::Marcas antes = marcas;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.destino) + caso.decimal);
        QTemporaryDir dir;
        marcas.decimal = QLatin1Char(caso.decimal);
        RegistroListado r;
        r.Destino = QString::fromLatin1(caso.destino);
        r.Ruta = dir.filePath(QStringLiteral("salida"));
        listo(r, {{QStringLiteral("$A;B"), QStringLiteral("A,B"), QStringLiteral("#1234.5"),
                   QStringLiteral("Dijo \"hola\"")}});
        EXPECT_EQ(contenido(r.Ruta), caso.linea);
    }
    marcas = antes;
}

TEST(ListadoDocumento, ElDocumentoGuardadoSeLeeLineaPorLinea)
{
    QTemporaryDir dir;
    DialogosDePrueba dialogos;
    const qint32 version = VersionWord;
    VersionWord = 1;
    dialogos.respondoArchivo(dir.filePath(QStringLiteral("informe.v2.doc")));
    RegistroListado r;
    r.Destino = QStringLiteral("W");
    ASSERT_NO_FATAL_FAILURE(empiezo(r));
    for (const QString &linea :
         {QStringLiteral("Listado de Stock   "), QString(), QStringLiteral("  Tornillo\t  120"),
          QStringLiteral("Total      1.234,56")}) {
        r.Linea = linea;
        RutinasImpresion::ImprimoLinea(r);
    }
    CodigoConsulta.clear();
    RutinasImpresion::CierroListado(r);
    ASSERT_EQ(dialogos.archivosPedidos().size(), 1);
    EXPECT_EQ(dialogos.archivosPedidos()[0].titulo, QStringLiteral("Archivo Word"));
    const std::optional<TextoOdf> leido = leoOdf(dir.filePath(QStringLiteral("informe.v2.odt")));
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->parrafos, QStringList({QStringLiteral("Listado de Stock"), QString(),
                                            QStringLiteral("  Tornillo\t  120"),
                                            QStringLiteral("Total      1.234,56")}));
    EXPECT_TRUE(leido->fuentes.contains(QStringLiteral("Courier New")))
        << leido->fuentes.join(',').toStdString();

    // A listing that ends with "FIN" keeps no document and asks for no file.
    r = RegistroListado{};
    r.Destino = QStringLiteral("W");
    empiezo(r);
    r.Linea = QStringLiteral("nada");
    RutinasImpresion::ImprimoLinea(r);
    CodigoConsulta = QStringLiteral("FIN");
    RutinasImpresion::CierroListado(r);
    VersionWord = version;
    EXPECT_EQ(dialogos.archivosPedidos().size(), 1);
}

TEST(ListadoArchivo, DesdeHojaTresCuentaLasHojasAnteriores)
{
    QTemporaryDir dir;
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = dir.filePath(QStringLiteral("salida.txt"));
    r.DesdeHoja = 3;
    RutinasImpresion::AbroListado(r);
    EXPECT_EQ(r.Lineas, 66);
    r.LineaActual = 80;
    for (int n = 1; n <= 40; ++n) {
        if (r.LineaActual >= 20) {
            RutinasImpresion::CierroPagina(r);
            RutinasImpresion::ImprimoEncabezado(r);
        }
        r.Linea = QStringLiteral("linea ") + QString::number(n) + QStringLiteral("   ");
        RutinasImpresion::ImprimoLinea(r);
    }
    CodigoConsulta.clear();
    RutinasImpresion::CierroListado(r);
    // Pages of 19 lines: 1-19, 20-38 are counted, page 3 holds 39 and 40.
    EXPECT_EQ(r.HojaActual, 3);
    EXPECT_EQ(contenido(r.Ruta), QByteArray("linea 39\r\nlinea 40\r\n"));
}

TEST(ListadoArchivo, LaFechaYHoraDelEncabezadoEsLaDelListado)
{
    QTemporaryDir dir;
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = dir.filePath(QStringLiteral("salida.txt"));
    r.FechaHoraUsuario = 1;
    r.FechaHora = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    RutinasImpresion::AbroListado(r);
    RutinasImpresion::ImprimoEncabezado(r);
    CodigoConsulta.clear();
    RutinasImpresion::CierroListado(r);
    const QByteArray escrito = contenido(r.Ruta);
    EXPECT_TRUE(escrito.startsWith("Fecha y Hora Actual : ")) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains("2026 05:06:07 Usuario :")) << escrito.toStdString();
}

TEST(ListadoArchivo, LineaEnBlancoNoCuentaYFinBorraElArchivo)
{
    QTemporaryDir dir;
    RegistroListado r;
    r.Destino = QStringLiteral("T");
    r.Ruta = dir.filePath(QStringLiteral("salida.txt"));
    empiezo(r);
    CeldasListado.assign(4, QString());
    CeldasListado[2] = QStringLiteral("$   ");
    RutinasImpresion::ImprimoLinea(r);
    EXPECT_EQ(r.LineaActual, 1);
    CeldasListado[1] = QStringLiteral("a\tb");
    CeldasListado[3] = QStringLiteral("c");
    RutinasImpresion::ImprimoLinea(r);
    EXPECT_EQ(r.LineaActual, 2);
    EXPECT_TRUE(CeldasListado[1].vacia());
    CodigoConsulta = QStringLiteral("FIN");
    RutinasImpresion::CierroListado(r);
    EXPECT_FALSE(QFile::exists(r.Ruta));
}

TEST(ListadoArchivo, UnListadoLargoAtiendeLosEventosMientrasEscribe)
{
    // The window repaints and takes a cancel while the lines go out, though not on every line.
    QTemporaryDir dir;
    RegistroListado r;
    r.Destino = QStringLiteral("C");
    r.Ruta = dir.filePath(QStringLiteral("largo.csv"));
    empiezo(r);
    bool atendido = false;
    QTimer::singleShot(0, [&atendido] { atendido = true; });
    QElapsedTimer desde;
    desde.start();
    int lineas = 0;
    while (!atendido && desde.elapsed() < 10000) {
        CeldasListado.assign(2, CeldaListado());
        CeldasListado[1] = CeldaListado::Numero(++lineas);
        RutinasImpresion::ImprimoLinea(r);
    }
    EXPECT_TRUE(atendido) << lineas << " lines";
    CodigoConsulta.clear();
    RutinasImpresion::CierroListado(r);
    EXPECT_EQ(contenido(r.Ruta).count('\n'), lineas);
}

TEST(ListadoArchivo, DestinoErroneoYCarpetaInexistente)
{
    DialogosDePrueba dialogos;
    RegistroListado r;
    r.Destino = QStringLiteral("Z");
    RutinasImpresion::AbroListado(r);
    EXPECT_TRUE(r.Cancelado);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Tipo de salida [Z] erroneo."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Leer Tabla Impresora"));

    dialogos.olvido();
    r = RegistroListado{};
    r.Destino = QStringLiteral("A");
    r.Ruta = QStringLiteral("/nonexistent/carpeta/salida.txt");
    empiezo(r);
    r.Linea = QStringLiteral("x");
    dialogos.respondo(Dialogos::Respuesta::Reintentar);
    RutinasImpresion::ImprimoLinea(r);
    EXPECT_TRUE(r.Cancelado);
    EXPECT_EQ(r.LineaActual, 1);
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Error en Salida"));
    EXPECT_EQ(dialogos.mostrados()[0].botones, Dialogos::Botones::ReintentarCancelar);
    CodigoConsulta = QStringLiteral("FIN");
    RutinasImpresion::CierroListado(r);
}

// A text cell of blanks is asked for: its row is written, blank, and its blanks are kept.
TEST(ListadoPlanilla, UnaCeldaDeTextoEnBlancoDaSuFilaYConservaSusBlancos)
{
    QTemporaryDir dir;
    DialogosDePrueba dialogos;
    const qint32 version = VersionExcel;
    VersionExcel = 1;
    const QString destino = dir.filePath(QStringLiteral("blancos.xlsx"));
    dialogos.respondoArchivo(destino);
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    listo(r, {{QStringLiteral("$uno")},
              {QStringLiteral("$")},
              {QStringLiteral("$   "), QStringLiteral("#7")},
              {QString(), QStringLiteral("|")},
              {QStringLiteral("$  dos  ")}});
    VersionExcel = version;
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(destino)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().first(), celdas));
    // An empty date is no cell: that row is not written.
    ASSERT_EQ(celdas.size(), 4u);
    EXPECT_EQ(celdas[0], QList<QVariant>{QStringLiteral("uno")});
    EXPECT_TRUE(celdas[1].isEmpty());
    EXPECT_EQ(celdas[2][0], QVariant(QStringLiteral("   ")));
    EXPECT_EQ(celdas[2][1].toDouble(), 7);
    EXPECT_EQ(celdas[3], QList<QVariant>{QStringLiteral("dos")}) << "a text is written trimmed";
    EXPECT_EQ(r.FilaExcel, 4);
}

TEST(ListadoPlanilla, LosTextosSiguenSiendoTexto)
{
    QTemporaryDir dir;
    DialogosDePrueba dialogos;
    const qint32 version = VersionExcel;
    VersionExcel = 1;
    const QString destino = dir.filePath(QStringLiteral("libro.v1.xls"));
    dialogos.respondoArchivo(destino);
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    listo(r, {{QStringLiteral("$=1+1"), QStringLiteral("#1234.5"), QStringLiteral("|03032024")},
              {QStringLiteral("texto"), QStringLiteral("#-2")}});
    VersionExcel = version;
    ASSERT_EQ(dialogos.archivosPedidos().size(), 1);
    EXPECT_EQ(dialogos.archivosPedidos()[0].titulo, QStringLiteral("Archivo Excel"));
    // Only the file's own suffix is replaced.
    const QString guardado = dir.filePath(QStringLiteral("libro.v1.xlsx"));
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(guardado)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().first(), celdas));
    ASSERT_EQ(celdas.size(), 2u);
    EXPECT_EQ(celdas[0][0], QVariant(QStringLiteral("=1+1")));
    EXPECT_EQ(celdas[0][1].toDouble(), 1234.5);
    EXPECT_EQ(celdas[0][2].toDate(), QDate(2024, 3, 3));
    EXPECT_EQ(celdas[1][0], QVariant(QStringLiteral("texto")));
    EXPECT_EQ(r.FilaExcel, 2);
}

TEST(ListadoPlanilla, UnNumeroDadoComoNumeroLlegaSinPasarPorTexto)
{
    // Sixteen digits, one more than a number's text keeps, and a row whose only cell is a number.
    const double preciso = 1234567.891234567;
    QTemporaryDir dir;
    DialogosDePrueba dialogos;
    const qint32 version = VersionExcel;
    VersionExcel = 1;
    const QString destino = dir.filePath(QStringLiteral("numeros.xlsx"));
    dialogos.respondoArchivo(destino);
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    listo(r, {{QStringLiteral("$Total"), CeldaListado::Numero(preciso)},
              {QString(), CeldaListado::Numero(0)},
              {CeldaListado::Numero(-2.5), QStringLiteral("#3")}});
    VersionExcel = version;
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(destino)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().first(), celdas));
    ASSERT_EQ(celdas.size(), 3u);
    EXPECT_EQ(celdas[0][1].toDouble(), preciso);
    EXPECT_EQ(celdas[1].value(1).toDouble(), 0.0);
    EXPECT_FALSE(celdas[1].value(1).isNull()) << "a zero is a cell";
    EXPECT_EQ(celdas[2][0].toDouble(), -2.5);
    EXPECT_EQ(celdas[2][1].toDouble(), 3.0);

    // A delimited file writes it as the marked number's text.
    RutinasGenerales::Marcas &marcas = RutinasGenerales::MarcasRegionales();
    const RutinasGenerales::Marcas antes = marcas;
    marcas.decimal = QLatin1Char(',');
    RegistroListado csv;
    csv.Destino = QStringLiteral("C");
    csv.Ruta = dir.filePath(QStringLiteral("numeros.csv"));
    listo(csv, {{CeldaListado::Numero(-2.5), QStringLiteral("#-2.5"), CeldaListado::Numero(0)}});
    marcas = antes;
    EXPECT_EQ(contenido(csv.Ruta), QByteArray("-2,5;-2,5;0\r\n"));
}

// A marked number reaches the workbook as the general reading of its text gives it, whatever
// its form and whatever the regional marks: the plain forms listings write (read straight) and
// the others (thousands marks, a sign after, an exponent, what is no number at all).
TEST(ListadoPlanilla, UnNumeroMarcadoValeLoQueDiceSuTexto)
{
    const QString textos[] = {QStringLiteral(" 1234.50"),
                              QStringLiteral("-0.10"),
                              QStringLiteral("  7"),
                              QStringLiteral("0.1"),
                              QStringLiteral("-123456789.123456789"),
                              QStringLiteral("99999999999999999999.99"),
                              QStringLiteral("1,234.5"),
                              QStringLiteral("12-"),
                              QStringLiteral("1.5e3"),
                              QStringLiteral("- 3"),
                              QStringLiteral("5."),
                              QStringLiteral(".5"),
                              QStringLiteral("--1"),
                              QStringLiteral("1.2.3"),
                              QStringLiteral("abc")};
    RutinasGenerales::Marcas &marcas = RutinasGenerales::MarcasRegionales();
    const RutinasGenerales::Marcas antes = marcas;
    const qint32 version = VersionExcel;
    const auto repongo = qScopeGuard([&] {
        marcas = antes;
        VersionExcel = version;
    });
    VersionExcel = 1;
    for (const QChar decimal : {QLatin1Char('.'), QLatin1Char(',')}) {
        marcas.decimal = decimal;
        marcas.miles = decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
        QTemporaryDir dir;
        DialogosDePrueba dialogos;
        const QString destino = dir.filePath(QStringLiteral("marcados.xlsx"));
        dialogos.respondoArchivo(destino);
        RegistroListado r;
        r.Destino = QStringLiteral("E");
        std::vector<std::vector<CeldaListado>> filas;
        for (const QString &t : textos)
            filas.push_back({QStringLiteral("$") + t, QLatin1Char('#') + t});
        listo(r, filas);
        LibroDeCalculo libro;
        ASSERT_TRUE(libro.abro(destino)) << libro.error().toStdString();
        LibroDeCalculo::Celdas celdas;
        ASSERT_TRUE(libro.leoHoja(libro.hojas().first(), celdas));
        ASSERT_EQ(celdas.size(), std::size(textos));
        // The workbook keeps sixteen significant digits of a number.
        for (std::size_t i = 0; i < std::size(textos); ++i)
            EXPECT_EQ(celdas[i].value(1).toDouble(),
                      QString::number(RutinasGenerales::ConviertoNumeroPunto(textos[i]), 'g', 16)
                          .toDouble())
                << textos[i].toStdString() << " con decimal " << decimal.toLatin1();
    }
}

// A table sent to a workbook whose sender ends it at a failed cell: that one question ends it.
// The row still held for the frame's bottom edge is not written after it, so a cell that fails
// there asks nothing more, and nothing is saved.
TEST(ListadoPlanilla, UnaTablaTerminadaEnUnaCeldaQueFallaNoPreguntaMasNiSeGuarda)
{
    DialogosDePrueba dialogos;
    const qint32 version = VersionExcel;
    VersionExcel = 1;
    int preguntas = 0;
    const std::shared_ptr<SalidaListado> libro =
        CreoSalidaPlanilla(1, [&preguntas](const FalloPlanilla &) {
            ++preguntas;
            return TrasFallo::Termino;
        });
    ASSERT_NE(libro, nullptr);
    RegistroListado r;
    // Longer than a cell holds: the workbook refuses each of the two rows under the heading.
    const QString largo = QStringLiteral("$") + QString(40000, QLatin1Char('x'));
    bool terminado = false;
    for (const QString &celda : {QStringLiteral("$Concepto"), largo, largo}) {
        CeldasListado = {QString(), celda};
        terminado = terminado || libro->EscriboLinea(r).has_value();
    }
    libro->Cierro(r, terminado);
    CeldasListado.clear();
    VersionExcel = version;
    EXPECT_TRUE(terminado);
    EXPECT_EQ(preguntas, 1);
    EXPECT_TRUE(dialogos.archivosPedidos().isEmpty()) << "an ended table is not saved";
}

// The user saves a workbook over an earlier one as the disk fills up: the earlier file is still
// there, whole, after the save failed, whether the listing says so or the table's sender tried
// again and gave up.
TEST(ListadoPlanilla, UnLibroQueNoSePuedeGuardarDejaElArchivoQueTeniaSuNombre)
{
    QTemporaryDir dir;
    DialogosDePrueba dialogos;
    const qint32 version = VersionExcel;
    VersionExcel = 1;
    rlimit sinLimite{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &sinLimite), 0);
    // Past the limit a write fails as on a full disk, instead of ending the program.
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    const auto restauro = qScopeGuard([&] {
        ::setrlimit(RLIMIT_FSIZE, &sinLimite);
        std::signal(SIGXFSZ, senal);
        VersionExcel = version;
    });
    const QString destino = dir.filePath(QStringLiteral("riesgo.xlsx"));
    for (const bool conRespuesta : {false, true}) {
        SCOPED_TRACE(conRespuesta ? "the sender retries, then ends" : "a listing");
        dialogos.olvido();
        {
            QFile anterior(destino);
            ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
            anterior.write("el libro de ayer");
        }
        dialogos.respondoArchivo(destino);
        QStringList origenes;
        {
            PreguntaConAccion usuario(dialogos, [&sinLimite] {
                rlimit lleno = sinLimite;
                lleno.rlim_cur = 512;
                ::setrlimit(RLIMIT_FSIZE, &lleno);
            });
            if (conRespuesta) {
                TrasFallo respuesta = TrasFallo::Reintento;
                const std::shared_ptr<SalidaListado> libro =
                    CreoSalidaPlanilla(0, [&](const FalloPlanilla &f) {
                        origenes << f.origen;
                        return std::exchange(respuesta, TrasFallo::Termino);
                    });
                ASSERT_NE(libro, nullptr);
                RegistroListado r;
                CeldasListado = {QString(), QStringLiteral("$Concepto")};
                EXPECT_FALSE(libro->EscriboLinea(r).has_value());
                libro->Cierro(r, false);
                CeldasListado.clear();
            } else {
                RegistroListado r;
                r.Destino = QStringLiteral("E");
                listo(r, {{QStringLiteral("$Concepto")}});
            }
            ::setrlimit(RLIMIT_FSIZE, &sinLimite);
        }
        EXPECT_EQ(contenido(destino), QByteArray("el libro de ayer"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"riesgo.xlsx"})
            << "nothing of the failed copy stays beside it";
        if (conRespuesta) {
            EXPECT_EQ(origenes, QStringList(2, destino));
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto,
                      QStringLiteral("No se pudo grabar el archivo ") + destino);
        }
    }
}

// Two listings handed to the desktop's spreadsheet or word processor in the same second, by
// this workstation or by another user of the machine: each gets a file of its own, the second
// never writes over the one the first is showing.
TEST(ListadoAlEscritorio, DosSalidasDelMismoSegundoTienenCadaUnaSuArchivo)
{
    QTemporaryDir temporal;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporal.path().toLocal8Bit());
    const qint32 excel = VersionExcel;
    const qint32 word = VersionWord;
    VersionExcel = 97;
    VersionWord = 97;
    const auto restauro = qScopeGuard([&] {
        qputenv("TMPDIR", tmpdir);
        VersionExcel = excel;
        VersionWord = word;
    });
    DialogosDePrueba dialogos;
    ProgramaFalso abridor(QStringLiteral("xdg-open"));
    for (const char *destino : {"E", "W"}) {
        SCOPED_TRACE(destino);
        for (const char *concepto : {"$Primero", "$Segundo"}) {
            RegistroListado r;
            r.Destino = QString::fromLatin1(destino);
            listo(r, {{QString::fromLatin1(concepto)}});
        }
    }
    const QStringList archivos = QDir(temporal.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(archivos.filter(QStringLiteral(".xlsx")).size(), 2)
        << archivos.join(' ').toStdString();
    EXPECT_EQ(archivos.filter(QStringLiteral(".odt")).size(), 2)
        << archivos.join(' ').toStdString();
    EXPECT_TRUE(dialogos.archivosPedidos().isEmpty()) << "no name is asked for";
    // The openers end within the case, with the fake opener still there: what an opener says
    // as it ends belongs to this case, not to the next one.
    const QString hijos =
        QStringLiteral("/proc/self/task/%1/children").arg(QCoreApplication::applicationPid());
    EXPECT_TRUE(QTest::qWaitFor(
        [&hijos] {
            QFile f(hijos);
            return f.open(QIODevice::ReadOnly) && f.readAll().trimmed().isEmpty();
        },
        30000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

} // namespace

// The dates of a line and of a cell, written digit by digit, read as the date's own formats
// give them, every year a date can hold among them.
TEST(LineasDeListado, LasFechasSonLasDeSuFormato)
{
    const QDate fechas[] = {QDate(2026, 3, 9),  QDate(1999, 12, 31), QDate(2000, 1, 1),
                            QDate(1000, 10, 5), QDate(9999, 12, 31), QDate(999, 7, 14),
                            QDate(10000, 1, 2), QDate(-44, 3, 15)};
    for (const QDate &f : fechas) {
        SCOPED_TRACE(f.toString(Qt::ISODate).toStdString());
        ASSERT_TRUE(f.isValid());
        EXPECT_EQ(LineasListado::FechaLinea(f), f.toString(QStringLiteral("ddMMyyyy")));
        EXPECT_EQ(LineasListado::Fechada(f).texto(),
                  QStringLiteral("|") + f.toString(QStringLiteral("dd/MM/yyyy")));
    }
    EXPECT_EQ(LineasListado::FechaLinea(QDate()), QString(8, QLatin1Char(' ')));
    EXPECT_TRUE(LineasListado::Fechada(QDate()).vacia());
}
