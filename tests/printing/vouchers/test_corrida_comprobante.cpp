// The one print run of vouchers, on each engine, driven by a document that is only its
// description: copy rows of its code and a table of its fields. Its sheets, the carried totals
// between them, "Hoja n de m.", the company's closing line, the copies and the reprints come
// from the run alone.

#include "DatosGenerales.h"
#include "DocumentoDescripto.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FilasDeFormato.h"
#include "ImpresorasEstacion.h"
#include "RutinasBaseDatos.h"
#include "TextoDePdf.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace CorridaComprobante;

class CorridaDeDocumentoNuevo : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales = {};
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.DecimalImporte = 2;
        definoMatricial();
        m_puerto = m_dir.filePath(QStringLiteral("puerto"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 m_puerto);
        // Format "7": the party and the sheet; a description and an amount per item; the total.
        formato("C", {CampoDeFormato(u'1', 1, "A01", 20), CampoDeFormato(u'1', 30, "A39", 15)});
        formato("I",
                {CampoDeFormato(u'1', 1, "A02", 12), CampoDeFormato(u'1', 20, "N10", 10, u'I')});
        formato("P", {CampoDeFormato(u'1', 20, "N10", 10, u'I')});
    }
    void TearDown() override
    {
        DatosGenerales = {};
        EstacionDePrueba::TearDown();
    }
    void formato(const char *seccion, const QStringList &entradas)
    {
        for (int i = 0; i < entradas.size(); ++i)
            fila(QStringLiteral("SI6417") + QLatin1String(seccion) +
                     QString::number(i + 1).rightJustified(3, u'0'),
                 entradas.at(i));
    }
    // A copy row of the kind "PD": one header gap line, `items` item lines, a foot of two
    // lines, `copias` copies of format "7" on the printer given.
    void copia(const char *orden, const char *nombre, int items, int copias,
               const char *impresora = "01")
    {
        fila(QStringLiteral("SI141PD7") + QLatin1String(orden),
             FilaCodificada({{1, QLatin1String(nombre)},
                             {16, QStringLiteral("S")},
                             {17, QStringLiteral("01")},
                             {19, QString::number(items).rightJustified(2, u'0')},
                             {21, QStringLiteral("02")},
                             {23, QString::number(copias)},
                             {24, QStringLiteral("7")},
                             {25, QString(QLatin1Char(impresora[0]))},
                             {26, QStringLiteral("S")},
                             {72, QString(QLatin1Char(impresora[1]))}}));
    }
    void fila(const QString &clave, const QString &funcion)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                RutinasBaseDatos::ComillasSQL(clave) + QLatin1Char(',') +
                RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')'));
    }
    // The document: its party, `items` items of 10 each, their total at the foot, the sheet in
    // the header's slot 39, "Transporte" in the item's slot 2 with the amounts of slot 10.
    static DescripcionDocumento documento(int items)
    {
        DescripcionDocumento d;
        d.copias = {QStringLiteral("PD"), QStringLiteral("7"), QStringLiteral("A"),
                    QStringLiteral("PD"), QStringLiteral("PEDIDO")};
        d.titulo = QStringLiteral("Pedidos");
        d.cabecera.textos = {{1, QStringLiteral("Cliente Uno")}};
        for (int i = 1; i <= items; ++i)
            d.items.push_back({{{2, QStringLiteral("Item %1").arg(i)}}, {{10, 10.0}}});
        d.pie.numeros = {{10, 10.0 * items}};
        d.textoHoja = 39;
        d.textosTransporte = {2};
        d.numerosTransporte = {10};
        return d;
    }
    // A line of the port: the texts at their columns (from 1).
    static QString renglon(const QList<std::pair<int, QString>> &textos)
    {
        QString l;
        for (const auto &[columna, texto] : textos)
            l = l.leftJustified(columna - 1) + texto;
        return l;
    }
    static QString importe(int valor)
    {
        return QStringLiteral("%1,00").arg(valor).rightJustified(10);
    }
    QStringList imprimo(Documento &d, Resultado *resultado = nullptr)
    {
        QByteArray recibido;
        {
            ExtremoDelPuerto extremo(m_puerto);
            const Resultado r = Imprimo(d, {});
            if (resultado)
                *resultado = r;
            recibido = extremo.recibido();
        }
        return LineasDelPuerto(recibido);
    }

    QString m_puerto;
};

TEST_P(CorridaDeDocumentoNuevo, SusHojasLlevanElTransporteYSoloLaUltimaElPieYLaEmpresa)
{
    copia("01", "ORIGINAL", 4, 1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    DocumentoDescripto d(documento(7));
    Resultado r;
    const QStringList lineas = imprimo(d, &r);

    const auto cabeza = [](int hoja) {
        return QStringList{renglon({{1, QStringLiteral("Cliente Uno")},
                                    {30, QStringLiteral("Hoja %1 de 3.").arg(hoja)}}),
                           QString()};
    };
    const auto item = [](int i) {
        return renglon({{1, QStringLiteral("Item %1").arg(i)}, {20, importe(10)}});
    };
    const auto transporte = [](int hasta) {
        return renglon({{1, QStringLiteral("Transporte")}, {20, importe(10 * hasta)}});
    };
    // Four item lines a sheet, two of them kept for the carried totals; the first sheet takes
    // one more. A sheet that goes on ends with the foot's blank line, a blank closing line and
    // the foot's gap.
    QStringList esperadas;
    esperadas << cabeza(1) << item(1) << item(2) << item(3) << transporte(3) << QString()
              << QString() << QString();
    esperadas << cabeza(2) << transporte(3) << item(4) << item(5) << transporte(5) << QString()
              << QString() << QString();
    esperadas << cabeza(3) << transporte(5) << item(6) << item(7) << QString()
              << renglon({{20, importe(70)}}) << QStringLiteral("Ferreteria Sur") << QString();
    ASSERT_GE(lineas.size(), esperadas.size());
    EXPECT_EQ(lineas.mid(0, esperadas.size()), esperadas);
    for (const QString &l : lineas.mid(esperadas.size()))
        EXPECT_TRUE(l.trimmed().isEmpty())
            << "the printer only fills its page: " << l.toStdString();
    EXPECT_EQ(r.final, Final::Correcta);
    EXPECT_TRUE(r.enPapel);
    EXPECT_EQ(r.hojas, 3);
    EXPECT_EQ(r.reimpresiones, 0);
}

TEST_P(CorridaDeDocumentoNuevo, CadaNoReimprimeCadaFilaConSusCopias)
{
    copia("01", "ORIGINAL", 2, 2);
    copia("02", "", 2, 1);
    for (const auto r : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si})
        dialogos.respondo(r);
    DocumentoDescripto d(documento(1));
    Resultado r;
    const QStringList lineas = imprimo(d, &r);
    EXPECT_EQ(r.reimpresiones, 1);
    EXPECT_EQ(r.final, Final::Correcta);
    // Two copies of the first row and one of the second, twice; one sheet each.
    EXPECT_EQ(lineas.count(renglon(
                  {{1, QStringLiteral("Cliente Uno")}, {30, QStringLiteral("Hoja 1 de 1.")}})),
              6);
    EXPECT_EQ(lineas.count(QStringLiteral("Ferreteria Sur")), 6);
    int preguntas = 0;
    for (const auto &m : dialogos.mostrados())
        preguntas += m.texto == QStringLiteral("Impresión Correcta ?");
    EXPECT_EQ(preguntas, 2);
}

TEST_P(CorridaDeDocumentoNuevo, ElPdfLlevaElNombreQueDaElDocumento)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Pedidos"));
    copia("01", "ORIGINAL", 2, 1, "02");
    dialogos.respondo(Dialogos::Respuesta::Si);
    DescripcionDocumento descripcion = documento(2);
    descripcion.archivoPdf = QStringLiteral("PD0000001-00000042");
    DocumentoDescripto d(descripcion);
    EXPECT_EQ(Imprimo(d, {}).final, Final::Correcta);
    const QString pdf = carpeta + QStringLiteral("PD0000001-00000042.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texto = TextoDePdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Item 2"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("20,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Ferreteria Sur"))) << texto.toStdString();
}

TEST_P(CorridaDeDocumentoNuevo, UnaSalidaQueNoAbreNoPreguntaNiSigue)
{
    // The first row names a printer that is not defined: its output does not open.
    copia("01", "ORIGINAL", 2, 1, "09");
    copia("02", "DUPLICADO", 2, 1);
    DocumentoDescripto d(documento(1));
    Resultado r;
    const QStringList lineas = imprimo(d, &r);
    EXPECT_EQ(r.final, Final::SinSalida);
    EXPECT_FALSE(r.enPapel);
    EXPECT_FALSE(lineas.join(QString()).contains(QStringLiteral("Cliente Uno")));
    for (const auto &m : dialogos.mostrados())
        EXPECT_NE(m.texto, QStringLiteral("Impresión Correcta ?"));
}

// An output opened ahead serves every pass on its printer: the port opens once, its opening
// codes once, and no pass closes it; a row on another printer closes it before asking for that
// one, and a printer refused leaves nothing held.
TEST_P(CorridaDeDocumentoNuevo, UnaSalidaRetenidaSirveATodasLasPasadasDeSuImpresora)
{
    copia("01", "ORIGINAL", 2, 1);
    DocumentoDescripto d(documento(1));
    const QString cabeza =
        renglon({{1, QStringLiteral("Cliente Uno")}, {30, QStringLiteral("Hoja 1 de 1.")}});
    SalidaRetenida salida;
    QByteArray recibido;
    {
        ExtremoDelPuerto extremo(m_puerto);
        ASSERT_NE(salida.Abro(QStringLiteral("01")), nullptr);
        for (int pasada = 0; pasada < 2; ++pasada) {
            Resultado r;
            EXPECT_EQ(ImprimoPasada(d, r, &salida), Final::Correcta);
            EXPECT_TRUE(r.enPapel);
        }
        // The second row's printer is not defined: the port is let go before it is asked for,
        // so the port's reader sees it closed while the holder still stands.
        copia("02", "DUPLICADO", 2, 1, "09");
        Resultado r;
        EXPECT_EQ(ImprimoPasada(d, r, &salida), Final::SinSalida);
        recibido = extremo.recibido();
    }
    EXPECT_EQ(recibido.count("\x12\x1b\x32"), 1) << "opened once for the three passes";
    EXPECT_EQ(LineasDelPuerto(recibido).count(cabeza), 3);
    // Nothing held after the refusal: the next pass opens its printer again.
    {
        ExtremoDelPuerto extremo(m_puerto);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI141PD702'"));
        Resultado r;
        EXPECT_EQ(ImprimoPasada(d, r, &salida), Final::Correcta);
        salida.Cierro();
        EXPECT_EQ(extremo.recibido().count("\x12\x1b\x32"), 1);
    }
}

// A letter "B" voucher reads the second half of its copy rows. A half that gives no copies, or
// a format with nothing in it, is refused before the voucher takes a number, and the run that
// prints it anyway says that nothing printed instead of asking whether the printing was right;
// the PDF printer keeps no blank page of copies that printed nothing at all. The letter "A"
// half still prints.
TEST_P(CorridaDeDocumentoNuevo, UnaMitadDeLetraQueNoImprimeSeAvisaYNoDejaPaginaEnBlanco)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Pedidos"));
    struct Caso
    {
        const char *copiasB, *formatoB;
        bool imprime;
    };
    for (const Caso &caso : {Caso{" ", " ", false}, Caso{"0", "7", false}, Caso{"1", " ", false},
                             Caso{"1", "8", false}, Caso{"1", "7", true}}) {
        SCOPED_TRACE(std::string(caso.copiasB) + caso.formatoB);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141PD7%'"));
        const QString pdf = carpeta + QStringLiteral("PD0000001-00000042.pdf");
        QFile::remove(pdf);
        fila(QStringLiteral("SI141PD701"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                           {16, QStringLiteral("S")},
                                                           {23, QStringLiteral("1")},
                                                           {24, QStringLiteral("7")},
                                                           {25, QStringLiteral("0")},
                                                           {50, QLatin1String(caso.copiasB)},
                                                           {51, QLatin1String(caso.formatoB)},
                                                           {52, QStringLiteral("0")},
                                                           {72, QStringLiteral("2")},
                                                           {73, QStringLiteral("2")}}));
        DescripcionDocumento descripcion = documento(1);
        descripcion.archivoPdf = QStringLiteral("PD0000001-00000042");
        EXPECT_EQ(AvisoSinCopias(descripcion.copias, QStringLiteral("PD")), QString());
        descripcion.copias.letra = QStringLiteral("B");
        const QString aviso = AvisoSinCopias(descripcion.copias, QStringLiteral("PD"));
        EXPECT_EQ(aviso.isEmpty(), caso.imprime) << aviso.toStdString();
        if (!caso.imprime)
            EXPECT_TRUE(aviso.contains(QStringLiteral("para la letra B"))) << aviso.toStdString();

        dialogos.olvido();
        if (caso.imprime)
            dialogos.respondo(Dialogos::Respuesta::Si);
        DocumentoDescripto d(descripcion);
        const Resultado r = Imprimo(d, {});
        EXPECT_EQ(r.final, caso.imprime ? Final::Correcta : Final::SinTexto);
        const QStringList textos = dialogos.textos();
        EXPECT_EQ(textos.contains(QStringLiteral("Impresión Correcta ?")), caso.imprime);
        if (!caso.imprime) {
            ASSERT_EQ(textos.size(), 1) << textos.join(u'|').toStdString();
            EXPECT_TRUE(textos.first().startsWith(
                QStringLiteral("No se imprimió ningún texto del comprobante")))
                << textos.first().toStdString();
            EXPECT_TRUE(textos.first().contains(QStringLiteral("para la letra B")));
        }
        if (caso.imprime || caso.copiasB[0] != '1')
            EXPECT_EQ(QFile::exists(pdf), caso.imprime);
        if (caso.imprime)
            EXPECT_TRUE(TextoDePdf(pdf).contains(QStringLiteral("Cliente Uno")));
    }
}

TMOX_MOTORES_DE_PRUEBA(CorridaDeDocumentoNuevo);

} // namespace
