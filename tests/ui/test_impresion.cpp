// The printer destination on a company's logical printers: the bytes a direct printer receives
// through its port (a FIFO stands for it), the program's PDF printer read back as text and
// mailed, and the printer choices that end the listing when no printer can be used.

#include "CorreoDePrueba.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMSalida.h"
#include "ImpresionWindows.h"
#include "ImpresorasEstacion.h"
#include "ListadoDePrueba.h"
#include "ParametrosConsulta.h"
#include "ProgramaFalso.h"
#include "Registro.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinListado.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class ImpresorasDeLaEmpresa : public EstacionDePrueba
{
protected:
    // The PDF printer "02" writing its files without asking into a folder of the test's own,
    // which comes back, and mailing each to the document's party and to `para`.
    QString definoPdfQueEnvia(const QString &nombre, const QString &para)
    {
        const QString carpeta = definoPdfAutomatico(nombre);
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("EnviarMail"),
                                                 QStringLiteral("S"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("Para"),
                                                 para);
        return carpeta;
    }
};

TEST_P(ImpresorasDeLaEmpresa, LaMatricialRecibeSusCodigosYLlenaLaUltimaHoja)
{
    definoMatricial();
    const QString puerto = m_dir.filePath(QStringLiteral("puerto"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"), {});
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"), puerto);
    // 66 lines for every company, 60 for this one.
    EmpresaActual = QStringLiteral("Otra");
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Lineas"),
                                             QStringLiteral("66"));
    Registry::GraboRegistro(QStringLiteral("Impresoras\\Ferreteria\\01"), QStringLiteral("Lineas"),
                            QStringLiteral("60"));

    const QByteArray normal = QByteArray("\x12\x1B\x32");
    const QByteArray comprimida = QByteArray("\x1B\x0F\x1B\x32");
    QByteArray lineas;
    for (int n = 1; n <= 30; ++n)
        lineas += "  Rengl\xF3n " + QByteArray::number(n) + "\r\n";
    const std::pair<const char *, int> casos[] = {{"Ferreteria", 60}, {"Otra", 66}};
    for (const auto &[empresa, porHoja] : casos) {
        SCOPED_TRACE(empresa);
        EmpresaActual = QString::fromLatin1(empresa);
        ExtremoDelPuerto extremo(puerto);
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("01");
        r.Desplazamiento = 2;
        RutinasImpresion::AbroListado(r);
        ASSERT_FALSE(r.Cancelado);
        EXPECT_EQ(r.TipoImpresora, QStringLiteral("D"));
        EXPECT_EQ(r.Lineas, porHoja);
        EXPECT_EQ(r.ResaltadaOn, QStringLiteral("\x1B") + QLatin1Char('E'));
        ImprimoRenglones(r, 30, 66);
        QByteArray esperado = normal + comprimida + lineas + normal;
        for (int n = 31; n <= porHoja; ++n)
            esperado += "\r\n";
        EXPECT_EQ(extremo.recibido(), esperado);
        EXPECT_EQ(r.Desplazamiento, 0);
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(ImpresorasDeLaEmpresa, SinImpresoraElegidaSePideUnaEntreLasUsables)
{
    definoMatricial();
    const QString puerto = m_dir.filePath(QStringLiteral("puerto"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"), {});
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"), puerto);
    ExtremoDelPuerto extremo(puerto);
    QStringList ofrecidas;
    bool sinCancelar = false;
    alMostrarse<FRMSalida>([&](FRMSalida *ventana) {
        auto *combo = ventana->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        for (int i = 0; i < combo->count(); ++i)
            ofrecidas << combo->itemText(i) + QLatin1Char(';') + combo->itemData(i).toString();
        sinCancelar =
            !ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->isEnabled();
        ventana->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.HojaActual = 4;
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    EXPECT_EQ(ofrecidas, QStringList{QStringLiteral("01 DOS Matricial;I01")});
    EXPECT_TRUE(sinCancelar);
    EXPECT_EQ(r.Impresora, QStringLiteral("01"));
    EXPECT_EQ(r.HojaActual, 0);
    EXPECT_EQ(r.DesdeHoja, 0);
    ImprimoRenglones(r, 1, 66);
    EXPECT_TRUE(extremo.recibido().contains("Rengl\xF3n 1\r\n"));
}

TEST_P(ImpresorasDeLaEmpresa, SinImpresoraUsableElListadoSeCancelaConSuMotivo)
{
    struct Caso
    {
        const char *nombre;
        const char *impresora;
        QStringList mensajes; // the start of each message shown
    };
    const Caso casos[] = {
        {"ninguna definida", "", {QStringLiteral("No hay ninguna impresora habilitada")}},
        {"no habilitada y sin ventana de impresoras",
         "01",
         {QStringLiteral("La impresora [01] que desea utilizar no esta habilitada")}},
        {"no instalada",
         "02",
         {QStringLiteral("La impresora [ 02 - Laser Ventas ] que desea utilizar no está instalada"),
          QStringLiteral("No hay ninguna impresora habilitada")}},
        {"sin definicion", "07", {QStringLiteral("La impresora [07] no está definida.")}},
    };
    definoMatricial();
    defino(QStringLiteral("02"), 0,
           {{1, QStringLiteral("Laser Ventas")},
            {36, QStringLiteral("9")},
            {37, QStringLiteral("Laser inexistente")}});
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("Laser"), {});
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("07"), QStringLiteral("Otra"), {});
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos.olvido();
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QString::fromLatin1(caso.impresora);
        RutinasImpresion::AbroListado(r);
        EXPECT_TRUE(r.Cancelado);
        EXPECT_FALSE(r.salida);
        QStringList mostrados;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            mostrados << m.texto;
        ASSERT_EQ(mostrados.size(), caso.mensajes.size())
            << mostrados.join(QLatin1Char('|')).toStdString();
        for (qsizetype i = 0; i < mostrados.size(); ++i) {
            EXPECT_TRUE(mostrados[i].startsWith(caso.mensajes[i])) << mostrados[i].toStdString();
            EXPECT_EQ(dialogos.mostrados()[i].titulo, QStringLiteral("Impresoras"));
        }
    }
}

// A listing of 132 columns on a printer whose compressed font keeps the normal size: the line
// is wider than the sheet, and is drawn narrower to fit instead of losing its last columns.
TEST_P(ImpresorasDeLaEmpresa, UnRenglonMasAnchoQueLaHojaSeAngostaSinPerderColumnas)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Listados PDF"));
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("02");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    r.PDFArchivo = QStringLiteral("ancho");
    r.LineaActual = 1;
    QString linea;
    for (int columna = 10; columna <= 130; columna += 10)
        linea += QStringLiteral("C%1").arg(columna, 3, 10, QLatin1Char('0')).rightJustified(10);
    linea += QStringLiteral("ZZ");
    ASSERT_EQ(linea.size(), 132);
    r.Linea = linea;
    RutinasImpresion::ImprimoLinea(r);
    r.Linea = QStringLiteral("corto");
    RutinasImpresion::ImprimoLinea(r);
    RutinasImpresion::CierroListado(r);

    const QString leido = TextoDePdf(carpeta + QStringLiteral("ancho.pdf"));
    for (int columna = 10; columna <= 130; columna += 10)
        EXPECT_TRUE(leido.contains(QStringLiteral("C%1").arg(columna, 3, 10, QLatin1Char('0'))))
            << columna << "\n"
            << leido.toStdString();
    EXPECT_TRUE(leido.contains(QStringLiteral("C130ZZ")));
    EXPECT_TRUE(leido.contains(QStringLiteral("corto")));
}

// A line is drawn narrower exactly when its text, at its size, would pass the sheet's edge: in
// a font of fixed pitch, and in one of varying pitch whose pairs "AV" and "VA" sit closer than
// their letters side by side. Lines of a repeated piece end, at their size, on a straight line
// of the pieces (two short lines give it); each line that ends past the narrowed lines' edge
// is narrowed, each that ends before it keeps its size.
TEST_P(ImpresorasDeLaEmpresa, UnRenglonSeAngostaSoloSiPasaElBordeDeLaHoja)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Listados PDF"));
    const struct
    {
        const char *fuente, *pieza;
        int hasta;
    } casos[] = {{"DejaVu Sans Mono", "x", 260}, {"DejaVu Sans", "AV", 140}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fuente);
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("02");
        RutinasImpresion::AbroListado(r);
        ASSERT_FALSE(r.Cancelado);
        r.PDFArchivo = QStringLiteral("bordes");
        r.LineaActual = 1;
        RutinasImpresion::CambioFuenteImpresora(r, QLatin1String(c.fuente));
        std::vector<int> piezas{10, 20};
        for (int n = 21; n <= c.hasta; ++n)
            piezas.push_back(n);
        for (const int n : piezas) {
            r.Linea = QString::fromLatin1(c.pieza).repeated(n);
            RutinasImpresion::ImprimoLinea(r);
        }
        RutinasImpresion::CierroListado(r);

        QProcess cajas;
        cajas.start(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), carpeta + QStringLiteral("bordes.pdf"), QStringLiteral("-")});
        ASSERT_TRUE(cajas.waitForFinished(30000) && cajas.exitCode() == 0);
        const QString html = QString::fromUtf8(cajas.readAllStandardOutput());
        std::vector<double> finales;
        static const QRegularExpression palabra(QStringLiteral(R"re(xMax="([0-9.]+)")re"));
        for (auto m = palabra.globalMatch(html); m.hasNext();)
            finales.push_back(m.next().captured(1).toDouble());
        ASSERT_EQ(finales.size(), piezas.size());
        const double porPieza = (finales[1] - finales[0]) / 10;
        const auto aSuTamano = [&](int n) { return finales[0] + (n - 10) * porPieza; };
        const double borde = finales.back();
        ASSERT_GT(aSuTamano(c.hasta), borde + 50) << "la línea más larga no pasa el borde";
        ASSERT_LT(borde, 595.0);
        int angostas = 0;
        for (std::size_t i = 2; i < piezas.size(); ++i) {
            const double natural = aSuTamano(piezas[i]);
            // A line ending within a point of the edge is too close to tell.
            if (std::abs(natural - borde) < 1)
                continue;
            const bool angosta = natural > borde;
            angostas += angosta ? 1 : 0;
            // A narrowed line ends within a dot of the 600-dpi page from the edge: it is scaled
            // by its width in whole dots.
            EXPECT_NEAR(finales[i], angosta ? borde : natural, 0.1)
                << piezas[i] << " piezas" << (angosta ? ", angostada" : ", a su tamaño");
        }
        EXPECT_GT(angostas, 0);
        QFile::remove(carpeta + QStringLiteral("bordes.pdf"));
    }
}

// The paper size number of the printer's definition gives the page its size: every number the
// drivers name as one of these sizes, not Letter for those that had no page of their own.
TEST_P(ImpresorasDeLaEmpresa, CadaNumeroDeHojaDaSuTamanoDePagina)
{
    const struct
    {
        const char *hoja;
        // The page in PostScript points (1/72 inch), as pdfinfo gives it.
        int ancho, alto;
    } casos[] = {
        {"  1", 612, 792},  // Letter
        {"  3", 792, 1224}, // Tabloid
        {"  5", 612, 1008}, // Legal
        {"  7", 522, 756},  // Executive, 7 1/4 by 10 1/2 inches
        {"  9", 595, 842},  // A4
        {" 13", 516, 729},  // B5, 182 by 257 mm
        {" 14", 612, 936},  // Folio, 8 1/2 by 13 inches
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.hoja);
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'LPTS102%'")));
        const QString carpeta = definoPdfAutomatico(QStringLiteral("Listados PDF"),
                                                    {{81, QString::fromLatin1(c.hoja)}});
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("02");
        RutinasImpresion::AbroListado(r);
        ASSERT_FALSE(r.Cancelado);
        EXPECT_EQ(r.Hoja, QString::fromLatin1(c.hoja).trimmed().toShort());
        r.PDFArchivo = QStringLiteral("hoja");
        r.LineaActual = 1;
        r.Linea = QStringLiteral("una hoja");
        RutinasImpresion::ImprimoLinea(r);
        RutinasImpresion::CierroListado(r);

        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {carpeta + QStringLiteral("hoja.pdf")});
        ASSERT_TRUE(info.waitForFinished(30000));
        const QString salida = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page size: *([0-9.]+) x ([0-9.]+) pts"))
                .match(salida);
        ASSERT_TRUE(m.hasMatch()) << salida.toStdString();
        EXPECT_NEAR(m.captured(1).toDouble(), c.ancho, 1.0);
        EXPECT_NEAR(m.captured(2).toDouble(), c.alto, 1.0);
        QFile::remove(carpeta + QStringLiteral("hoja.pdf"));
    }
}

// The background picture on a 600-dpi PDF keeps its own size: as placed in the page, its dots
// per inch are its own.
TEST_P(ImpresorasDeLaEmpresa, LaImagenDeFondoSeImprimeASuTamano)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Listados PDF"));
    for (const int dpi : {96, 300}) {
        SCOPED_TRACE(dpi);
        QImage imagen(dpi * 2, dpi, QImage::Format_RGB32);
        imagen.fill(Qt::darkBlue);
        imagen.setDotsPerMeterX(qRound(dpi / 0.0254));
        imagen.setDotsPerMeterY(qRound(dpi / 0.0254));
        const QString png = m_dir.filePath(QStringLiteral("fondo%1.png").arg(dpi));
        ASSERT_TRUE(imagen.save(png));
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("02");
        RutinasImpresion::AbroListado(r);
        ASSERT_FALSE(r.Cancelado);
        r.PDFArchivo = QStringLiteral("fondo%1").arg(dpi);
        RutinasImpresion::ImprimoImagenFondo(r, png, 720, 720);
        EXPECT_TRUE(r.ImagenFondo);
        r.LineaActual = 1;
        r.Linea = QStringLiteral("sobre el fondo");
        RutinasImpresion::ImprimoLinea(r);
        RutinasImpresion::CierroListado(r);

        QProcess lista;
        lista.start(QStringLiteral("pdfimages"),
                    {QStringLiteral("-list"), carpeta + r.PDFArchivo + QStringLiteral(".pdf")});
        ASSERT_TRUE(lista.waitForFinished(30000));
        const QStringList lineas = QString::fromUtf8(lista.readAllStandardOutput())
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A heading, a rule and the one picture: its x-ppi and y-ppi are the 13th and 14th.
        ASSERT_EQ(lineas.size(), 3) << lineas.join(QLatin1Char('\n')).toStdString();
        const QStringList campos = lineas[2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(campos.size(), 14) << lineas[2].toStdString();
        EXPECT_EQ(campos[3].toInt(), dpi * 2);
        EXPECT_EQ(campos[12].toInt(), dpi) << lineas[2].toStdString();
        EXPECT_EQ(campos[13].toInt(), dpi) << lineas[2].toStdString();
    }
}

TEST_P(ImpresorasDeLaEmpresa, ElPdfAutomaticoSeLeeComoTextoYSeEnvia)
{
    const QString carpeta =
        definoPdfQueEnvia(QStringLiteral("Comprobantes PDF"), QStringLiteral("archivo@"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("Con Copia"),
                                             QStringLiteral("jefe@otra.com"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("Asunto"),
                                             QStringLiteral("#DC# #NC#"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("Texto"),
                                             QStringLiteral("Para #RS# (#CN#)"));
    CorreoDePrueba correo;

    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("02");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    EXPECT_TRUE(r.EsPDF);
    EXPECT_GT(r.Lineas, 40);
    // The document printer names the file and the mail once the document has begun.
    r.PDFArchivo = QStringLiteral("FC 0001-00000042");
    r.MailDestinatarios = QStringLiteral("cliente@sur.com.ar");
    r.DatosMail[0] = QStringLiteral("Factura");
    r.DatosMail[1] = QStringLiteral("0001-00000042");
    r.DatosMail[3] = QStringLiteral("C0001");
    r.DatosMail[4] = QStringLiteral("Ferretería del Sur");
    ImprimoRenglones(r, 12, 10);
    ASSERT_FALSE(r.Cancelado);

    const QString pdf = carpeta + QStringLiteral("FC 0001-00000042.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const QString leido = TextoDePdf(pdf);
    const QStringList hojas = leido.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(hojas.size(), 2) << leido.toStdString();
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("Renglón 1\n")));
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("Renglón 10")));
    EXPECT_FALSE(hojas[0].contains(QStringLiteral("Renglón 11")));
    EXPECT_TRUE(hojas[1].contains(QStringLiteral("Renglón 12")));

    ASSERT_EQ(correo.enviados.size(), 1);
    const Correo::Envio &e = correo.enviados[0];
    EXPECT_EQ(e.destinatarios, QStringLiteral("cliente@sur.com.ar;archivo@;CC:jefe@otra.com"));
    EXPECT_EQ(e.asunto, QStringLiteral("Factura 0001-00000042"));
    EXPECT_EQ(e.cuerpo, QStringLiteral("Para Ferretería del Sur (C0001)"));
    EXPECT_EQ(e.adjuntos, QStringList{pdf});
    EXPECT_FALSE(e.mostrar);
    // Nothing is left aside in the temporary folder.
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());

    // A folder that does not exist gets no file: the document printer is told, no mail goes.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDFCarpeta"),
                                             m_dir.filePath(QStringLiteral("no/existe/")));
    r = RegistroListado{};
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("02");
    RutinasImpresion::AbroListado(r);
    r.PDFArchivo = QStringLiteral("FC 0001-00000043");
    r.MailDestinatarios = QStringLiteral("cliente@sur.com.ar");
    ImprimoRenglones(r, 3, 10);
    EXPECT_TRUE(r.Cancelado);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("No se pudo generar el archivo FC 0001-00000043.pdf\nen: ")));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Generación del archivo PDF"));
    EXPECT_EQ(correo.enviados.size(), 1);
}

// The PDF printer that asks nothing of its own still writes to its folder: a voucher's file under
// the name its printer gives, a listing's under a name of the program's, each opened for the
// user from there, and nothing is left aside in the temporary folder.
TEST_P(ImpresorasDeLaEmpresa, ElPdfNoAutomaticoVaALaCarpetaDeLaImpresoraYSeDiceDonde)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Listados PDF"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDFAutomatico"),
                                             QStringLiteral("N"));
    // The permissions the workstation gives a file its user writes in that folder.
    QFile referencia(carpeta + QStringLiteral("referencia.txt"));
    ASSERT_TRUE(referencia.open(QIODevice::WriteOnly));
    referencia.close();
    const QFileDevice::Permissions permisos = referencia.permissions();
    ASSERT_TRUE(permisos.testFlag(QFileDevice::ReadOther) ||
                permisos.testFlag(QFileDevice::ReadGroup))
        << "a workstation whose files nobody else can read tells nothing apart";
    QMainWindow principal;
    principal.statusBar();
    for (const QString &nombre : {QStringLiteral("CC0000001-000100000001-FM"), QString()}) {
        SCOPED_TRACE(nombre.toStdString());
        for (const QString &viejo : QDir(carpeta).entryList({QStringLiteral("*.pdf")}))
            QFile::remove(carpeta + viejo);
        principal.statusBar()->clearMessage();
        // The desktop's opener, a stand-in that notes what it was given.
        ProgramaFalso abridor(QStringLiteral("xdg-open"));
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("02");
        RutinasImpresion::AbroListado(r);
        ASSERT_FALSE(r.Cancelado);
        ASSERT_TRUE(r.EsPDF);
        EXPECT_FALSE(r.PDFAutomatico);
        r.PDFArchivo = nombre;
        ImprimoRenglones(r, 3, 10);
        EXPECT_FALSE(r.Cancelado);

        const QStringList escritos = QDir(carpeta).entryList({QStringLiteral("*.pdf")});
        ASSERT_EQ(escritos.size(), 1) << escritos.join(u' ').toStdString();
        if (!nombre.isEmpty())
            EXPECT_EQ(escritos[0], nombre + QStringLiteral(".pdf"));
        const QString pdf = carpeta + escritos[0];
        EXPECT_TRUE(TextoDePdf(pdf).contains(QStringLiteral("Renglón 3")));
        EXPECT_EQ(QFileInfo(pdf).permissions(), permisos);
        EXPECT_EQ(principal.statusBar()->currentMessage(),
                  QStringLiteral("Se generó el archivo PDF ") + QDir::toNativeSeparators(pdf));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !abridor.argumentos().isEmpty(); }, 30000));
        EXPECT_EQ(abridor.argumentos().first(), pdf);
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
    }
}

// A listing its caller discards (no novelty to list, a run interrupted), and one on which nothing
// was printed (no line, blank lines only), leave nothing on the PDF printer, automatic or not: no
// file of an empty page in its folder or aside, no file named to the user, no mail.
TEST_P(ImpresorasDeLaEmpresa, UnListadoDescartadoOSinNadaImpresoNoDejaPdfNiLoEnvia)
{
    const QString carpeta =
        definoPdfQueEnvia(QStringLiteral("Listados PDF"), QStringLiteral("archivo@otra.com"));
    CorreoDePrueba correo;
    const struct
    {
        bool descartado;
        QString linea;
    } casos[] = {{true, QStringLiteral("Renglón ")}, {false, QString(20, QLatin1Char(' '))}};
    for (const QString &automatico : {QStringLiteral("S"), QStringLiteral("N")})
        for (const auto &caso : casos)
            for (const int lineas : {0, 3}) {
                SCOPED_TRACE(
                    QString(automatico + QString::number(lineas) + (caso.descartado ? u'D' : u'B'))
                        .toStdString());
                RutinasImpresion::GraboRegistroImpresora(
                    QStringLiteral("02"), QStringLiteral("PDFAutomatico"), automatico);
                RegistroListado r;
                r.Destino = QStringLiteral("I");
                r.Impresora = QStringLiteral("02");
                RutinasImpresion::AbroListado(r);
                ASSERT_FALSE(r.Cancelado);
                ASSERT_TRUE(r.EsPDF);
                r.PDFArchivo = QStringLiteral("FC 0001-00000044");
                r.MailDestinatarios = QStringLiteral("cliente@sur.com.ar");
                r.LineaActual = 80;
                for (int n = 1; n <= lineas; ++n) {
                    if (n == 1 && caso.descartado)
                        RutinasImpresion::ImprimoEncabezado(r);
                    r.Linea = caso.descartado ? caso.linea + QString::number(n) : caso.linea;
                    RutinasImpresion::ImprimoLinea(r);
                }
                if (caso.descartado)
                    CodigoConsulta = QStringLiteral("FIN");
                RutinasImpresion::CierroListado(r);
                CodigoConsulta.clear();
                EXPECT_FALSE(!caso.descartado && r.Cancelado);
                EXPECT_TRUE(QDir(carpeta).entryList({QStringLiteral("*.pdf")}).isEmpty())
                    << QDir(carpeta).entryList().join(u' ').toStdString();
                EXPECT_TRUE(
                    QDir(m_dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
                EXPECT_TRUE(dialogos.mostrados().isEmpty());
            }
    EXPECT_TRUE(correo.enviados.isEmpty());
}

// A desktop that cannot show the file does not leave the user waiting for nothing: he is told
// why, and where the file stays.
TEST_P(ImpresorasDeLaEmpresa, SiElEscritorioNoMuestraElPdfSeDiceDondeQuedo)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Listados PDF"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDFAutomatico"),
                                             QStringLiteral("N"));
    struct Caso
    {
        const char *caso;
        const char *salida; // nullptr: no opener on the workstation
        const char *motivo;
    };
    const Caso casos[] = {
        {"nothing to open it with", "3", "El escritorio no tiene un programa que lo muestre."},
        {"the program it started failed", "4",
         "El programa del escritorio que lo abre terminó con un error (código 4)."},
        {"no opener", nullptr,
         "No se encontró el programa del escritorio que abre los archivos (xdg-open)."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QString &viejo : QDir(carpeta).entryList({QStringLiteral("*.pdf")}))
            QFile::remove(carpeta + viejo);
        dialogos.olvido();
        ProgramaFalso abridor(QStringLiteral("xdg-open"));
        const QByteArray camino = qgetenv("PATH");
        if (c.salida)
            qputenv("XDG_SALIDA", c.salida);
        else
            qputenv("PATH", m_dir.filePath(QStringLiteral("sin-programas")).toLocal8Bit());
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("02");
        RutinasImpresion::AbroListado(r);
        ASSERT_FALSE(r.Cancelado);
        ImprimoRenglones(r, 3, 10);
        EXPECT_FALSE(r.Cancelado);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogos.mostrados().isEmpty(); }, 30000));
        qunsetenv("XDG_SALIDA");
        qputenv("PATH", camino);
        const QStringList escritos = QDir(carpeta).entryList({QStringLiteral("*.pdf")});
        ASSERT_EQ(escritos.size(), 1);
        const QString pdf = QDir::toNativeSeparators(carpeta + escritos[0]);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const auto &aviso = dialogos.mostrados()[0];
        EXPECT_EQ(aviso.titulo, QStringLiteral("Abrir Archivo"));
        EXPECT_TRUE(aviso.texto.startsWith(QStringLiteral("No se pudo mostrar el archivo\n") + pdf +
                                           QStringLiteral("\n\n") + QString::fromUtf8(c.motivo)))
            << aviso.texto.toStdString();
        EXPECT_TRUE(aviso.texto.contains(QStringLiteral("programa para archivos PDF")))
            << aviso.texto.toStdString();
        EXPECT_TRUE(QFile::exists(carpeta + escritos[0])) << "the file stays where it was said";
    }
}

// A page feed on the direct printer is that many empty lines in the job; none for no lines,
// and none once the listing is cancelled.
TEST_P(ImpresorasDeLaEmpresa, ElSaltoDePaginaDeLaMatricialSonRenglonesEnBlanco)
{
    const QString puerto = definoMatricialEnPuerto();
    struct Caso
    {
        const char *nombre;
        int lineas;
        bool cancelado;
        QByteArray entre;
    };
    const Caso casos[] = {
        {"tres", 3, false, "\r\n\r\n\r\n"},
        {"ninguno", 0, false, ""},
        {"cancelado", 3, true, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ExtremoDelPuerto extremo(puerto);
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("01");
        RutinasImpresion::AbroListado(r);
        ASSERT_FALSE(r.Cancelado);
        ASSERT_EQ(r.TipoImpresora, QStringLiteral("D"));
        r.LineaActual = 1;
        r.Linea = QStringLiteral("ANTES");
        RutinasImpresion::ImprimoLinea(r);
        r.Cancelado = c.cancelado;
        RutinasPemrin::SaltoPagina(r, c.lineas);
        EXPECT_EQ(r.Cancelado, c.cancelado);
        r.Linea = QStringLiteral("DESPUES");
        RutinasImpresion::ImprimoLinea(r);
        RutinasImpresion::CierroListado(r);
        const QByteArray recibido = extremo.recibido();
        const qsizetype antes = recibido.indexOf("ANTES\r\n");
        const qsizetype despues = recibido.indexOf("DESPUES");
        ASSERT_GE(antes, 0) << recibido.toStdString();
        ASSERT_GT(despues, antes) << recibido.toStdString();
        EXPECT_EQ(recibido.mid(antes + 7, despues - antes - 7), c.entre);
    }

    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(ImpresorasDeLaEmpresa);

} // namespace
