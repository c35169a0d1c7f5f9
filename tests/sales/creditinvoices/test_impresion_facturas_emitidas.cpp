// The print of written credit invoices, on each engine, on a direct printer whose port the test
// reads: as the issue run prints them (the fields a format places, the withholding agent's
// blanks, the copies with their notices, a print group whose rows print nothing) and as the
// processing window reprints them from what is stored.

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMProcesoFacturasCredito.h"
#include "FilasDeFormato.h"
#include "ImpresionFacturasEmitidas.h"
#include "ImpresorasEstacion.h"
#include "ProcesoFacturasCredito.h"
#include "TextoDePdf.h"
#include "clsConexion.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <tuple>

#include <gtest/gtest.h>

namespace {

namespace GenFC = GeneracionFacturasCredito;

class ImpresionFacturasEmitidasPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS = QStringLiteral("A");
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        m_puerto = definoMatricialEnPuerto();
        filaTablas(QStringLiteral("SI121FR"),
                   funcionTablas({{1, "Fact. Credito"}, {16, "FR"}, {19, "1"}, {21, "A"}}));
        filaTablas(QStringLiteral("SI121FA"), funcionTablas({{1, "Factura"}, {16, "FC"}}));
        filaTablas(QStringLiteral("SI021C01"), funcionTablas({{1, "Inscripto"}}));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,CUIT) VALUES "
                               "('0000001','Cliente Uno','01','30-11111111-1')"));
        // Number and instalments on the first line, the due date and the instalment's gross
        // amount on the second, the net amount in words on the third, the customer and the
        // invoice on the fourth; the company's name is left to the closing line.
        formatoDePrueba(QStringLiteral("2"), "C",
                        {CampoDeFormato(u'1', 1, "A16", 8), CampoDeFormato(u'1', 12, "A28", 2),
                         CampoDeFormato(u'1', 15, "A27", 2), CampoDeFormato(u'2', 1, "A22", 10),
                         CampoDeFormato(u'2', 12, "N05", 10, u'I'),
                         CampoDeFormato(u'3', 1, "A29", 40), CampoDeFormato(u'4', 1, "A02", 20),
                         CampoDeFormato(u'4', 22, "A35", 15)});
    }
    void TearDown() override
    {
        DatosGenerales.PAIS.clear();
        DatosGenerales.NombreEmpresa.clear();
        DatosGenerales.Autoimpresor.clear();
        EstacionDePrueba::TearDown();
    }

    // A copy row of group "A": its flag, copies, whether it asks for the form first, its
    // printer and the lines fed after the form.
    void copia(const char *orden, const char *flag, const char *copias, const char *aviso,
               const char *impresora = "1", const char *avance = "01")
    {
        filaTablas(QStringLiteral("SI141FRA") + QLatin1String(orden),
                   funcionTablas({{1, "ORIGINAL"},
                                  {16, flag},
                                  {17, "04"},
                                  {21, avance},
                                  {23, copias},
                                  {24, "2"},
                                  {25, "0"},
                                  {26, aviso},
                                  {27, "Triplicado"},
                                  {72, impresora}}));
    }

    // A printer that writes its documents as PDF files into a folder of its own, which comes back.
    QString impresoraPdf(const char *codigo)
    {
        const QString impresora = QLatin1String(codigo);
        const QString carpeta = m_dir.filePath(impresora) + QLatin1Char('/');
        EXPECT_TRUE(QDir().mkpath(carpeta));
        defino(impresora, 0,
               {{1, QStringLiteral("PDF ") + impresora},
                {36, QStringLiteral("9")},
                {37, QStringLiteral("PDF")}});
        defino(impresora, 1,
               {{1, QStringLiteral("Courier New")}, {36, QStringLiteral("Courier New")}});
        for (const auto &[valor, dato] : {std::pair{"PDF", ""}, std::pair{"PDFAutomatico", "S"}})
            RutinasImpresion::GraboRegistroImpresora(impresora, QLatin1String(valor),
                                                     QLatin1String(dato));
        RutinasImpresion::GraboRegistroImpresora(impresora, QStringLiteral("PDFCarpeta"), carpeta);
        return carpeta;
    }
    static QStringList textos(const QString &carpeta)
    {
        QStringList r;
        for (const QFileInfo &f :
             QDir(carpeta).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            r << TextoDePdf(f.filePath());
        return r;
    }

    // A voucher of 900 in three instalments, two of them numbered: the first with an advance.
    static GenFC::Comprobante comprobante()
    {
        GenFC::Comprobante c;
        c.cliente = c.nroRealCliente = QStringLiteral("0000001");
        c.cabeza = c.nroReal = QStringLiteral("000100000010");
        c.codigo = QStringLiteral("FA");
        c.letra = QStringLiteral("A");
        c.moneda = c.monedaOrigen = QStringLiteral("L");
        c.emision = QDate(2026, 3, 1);
        c.totalML = 900;
        c.condicionVenta = QStringLiteral("30/60/90");
        c.cantidadCuotas = 3;
        c.cuotas = {{1, QStringLiteral("00000007"), QDate(2026, 3, 31), 300, 100, 200},
                    {2, QStringLiteral("00000008"), QDate(2026, 4, 30), 300, 0, 300}};
        return c;
    }
    static GenFC::Pedido pedido()
    {
        GenFC::Pedido p;
        p.codigo = QStringLiteral("FR");
        p.sucursal = QStringLiteral("0001");
        p.emision = QDate(2026, 6, 1);
        return p;
    }

    // What the port received while the credit invoices printed, and how the print ended.
    QString imprimo(GenFC::Impresion esperada)
    {
        ExtremoDelPuerto extremo(m_puerto);
        EXPECT_EQ(ImpresionFacturasEmitidas::Imprimo(pedido(), comprobante()), esperada);
        return QString::fromLatin1(extremo.recibido());
    }
    int avisos() const
    {
        return int(dialogos.textos().filter(QStringLiteral("Coloque el formulario")).size());
    }

    QString m_puerto;
};

TEST_P(ImpresionFacturasEmitidasPrueba, CadaCuotaImprimeSusCamposYLaEmpresaAlCierre)
{
    copia("01", "S", "1", "S");
    const QString texto = imprimo(GenFC::Impresion::Impresa);
    const std::string t = texto.toStdString();
    for (const char *esperado :
         {"00000007   01 03", "00000008   02 03", "31/03/2026", "30/04/2026", "300,00",
          "DOSCIENTOS", "TRESCIENTOS", "Cliente Uno", "0001-00000010"})
        EXPECT_TRUE(texto.contains(QLatin1String(esperado))) << esperado << "\n" << t;
    // The company's name is printed on the line after each form that did not show it.
    EXPECT_EQ(texto.count(QStringLiteral("Ferreteria Sur")), 2) << t;
    EXPECT_EQ(avisos(), 0);
}

// A run prints its vouchers through one print: each voucher shows its own customer, the one
// before it another's and the one after it the first's again, and a customer that does not
// exist shows none.
TEST_P(ImpresionFacturasEmitidasPrueba, EnUnaCorridaCadaComprobanteMuestraSuCliente)
{
    copia("01", "S", "1", "S");
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,CUIT) VALUES "
                           "('0000002','Cliente Dos','01','30-22222222-2')"));
    ImpresionFacturasEmitidas::Emision emision(pedido());
    const auto impreso = [&](const char *cliente) {
        GenFC::Comprobante c = comprobante();
        c.cliente = c.nroRealCliente = QLatin1String(cliente);
        c.cuotas.resize(1);
        ExtremoDelPuerto extremo(m_puerto);
        EXPECT_EQ(emision.Imprimo(c), GenFC::Impresion::Impresa) << cliente;
        return QString::fromLatin1(extremo.recibido());
    };
    for (const auto &[cliente, muestra, noMuestra] :
         {std::tuple{"0000001", "Cliente Uno", "Cliente Dos"},
          std::tuple{"0000002", "Cliente Dos", "Cliente Uno"},
          std::tuple{"0000001", "Cliente Uno", "Cliente Dos"},
          std::tuple{"0000009", "", "Cliente"}}) {
        const QString texto = impreso(cliente);
        EXPECT_TRUE(texto.contains(QLatin1String(muestra))) << cliente << "\n"
                                                            << texto.toStdString();
        EXPECT_FALSE(texto.contains(QLatin1String(noMuestra))) << cliente << "\n"
                                                               << texto.toStdString();
    }
}

// One whole credit invoice against the page written by hand: every field of the form on a line
// of its own, the amount in words cut to the widths its three lines have in the format, the
// invoice's printing authorisation, then the closing line and the lines fed after the form. The
// company's name goes on the closing line only when the form did not show it.
TEST_P(ImpresionFacturasEmitidasPrueba, UnaFacturaEnteraImprimeSuPaginaDeReferencia)
{
    struct Campo
    {
        const char *id;
        int largo;
        const char *texto;
    };
    const std::vector<Campo> campos{
        {"A00", 20, "Ferreteria Sur"},
        {"A01", 10, "0000001"},
        {"A02", 20, "Cliente Uno"},
        {"A03", 20, "Av. Mitre 1234"},
        {"A04", 10, "1870"},
        {"A05", 20, "Avellaneda"},
        {"A06", 20, "Buenos Aires"},
        {"A07", 20, "4201-0000"},
        {"A08", 20, "30-11111111-1"},
        {"A09", 20, "901-123456-7"},
        {"A10", 20, "Inscripto"},
        {"A11", 20, "Ferretero"},
        {"A12", 20, ""},
        {"A13", 20, ""},
        {"A14", 20, ""},
        {"A15", 20, "ORIGINAL"},
        {"A16", 10, "00000007"},
        {"A17", 10, "01/06/2026"},
        {"A18", 2, "01"},
        {"A19", 2, "06"},
        {"A20", 4, "2026"},
        {"A21", 12, "JUNIO"},
        {"A22", 10, "01/07/2026"},
        {"A23", 2, "01"},
        {"A24", 2, "07"},
        {"A25", 4, "2026"},
        {"A26", 12, "JULIO"},
        {"A27", 2, "03"},
        {"A28", 2, "01"},
        // Each line of words starts with a blank: " CON" no longer fits the second line.
        {"A29", 20, " UN MIL DOSCIENTOS"},
        {"A30", 20, " TREINTA Y CUATRO"},
        {"A31", 20, " CON 56/100"},
        {"A32", 20, "Pesos"},
        {"A33", 20, "Dolares"},
        {"A34", 2, "A"},
        {"A35", 15, "0001-00000010"},
        {"A36", 20, "Factura"},
        {"A37", 20, "30/60/90"},
        {"A38", 20, "Pesos"},
        {"A39", 10, "01/03/2026"},
        {"A40", 20, "Triplicado"},
        {"A42", 20, "51234567890123"},
        {"A43", 10, "31/12/2099"},
        {"N01", 12, "    1.234,56"},
        {"N02", 12, "      308,64"},
        {"N03", 12, "        4,00"},
        {"N04", 12, "    3.703,68"},
        {"N05", 12, "    1.334,56"},
        {"N06", 12, "      100,00"},
        {"N07", 12, "    1.234,56"},
    };
    const QString lineas =
        QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    DatosGenerales.Autoimpresor = QStringLiteral("S");
    filaTablas(
        QStringLiteral("SI271FC0001A01"),
        funcionTablas(
            {{1, "00000001"}, {11, "99999999"}, {21, "51234567890123"}, {41, "31/12/2099"}}));
    filaTablas(QStringLiteral("SI031B"), QStringLiteral("Buenos Aires"));
    filaTablas(QStringLiteral("SI511C1"), QStringLiteral("Rubro"));
    ejecuto(QStringLiteral("UPDATE CLIENTES SET DIRECCION='Av. Mitre 1234',CODPOSTAL='1870',"
                           "LOCALIDAD='Avellaneda',PROVINCIA='B',TELEFONOS='4201-0000',"
                           "IGRBRT='901-123456-7',AUXILIAR1='Ferretero'"));
    copia("01", "S", "1", "S", "1", "03");
    GenFC::Comprobante c = comprobante();
    c.cotizacion = 4;
    c.totalML = 3703.68;
    c.cuotas = {{1, QStringLiteral("00000007"), QDate(2026, 7, 1), 1334.56, 100, 1234.56}};

    for (const bool conEmpresa : {true, false}) {
        SCOPED_TRACE(conEmpresa ? "the form shows the company" : "the form leaves it out");
        QStringList entradas, esperadas;
        for (std::size_t i = conEmpresa ? 0 : 1; i < campos.size(); ++i) {
            const Campo &campo = campos[i];
            const bool numero = campo.id[0] == 'N';
            entradas << CampoDeFormato(lineas.at(entradas.size()), 1, campo.id, campo.largo,
                                       numero ? u'I' : u' ');
            esperadas << QString::fromLatin1(campo.texto);
        }
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI6412C%'"));
        formatoDePrueba(QStringLiteral("2"), "C", entradas);
        // The closing line and two more of the three lines fed after the form; the last one
        // ends the page.
        esperadas << (conEmpresa ? QString() : QStringLiteral("Ferreteria Sur")) << QString()
                  << QString() << QString();

        QByteArray recibido;
        {
            ExtremoDelPuerto extremo(m_puerto);
            ASSERT_EQ(ImpresionFacturasEmitidas::Imprimo(pedido(), c), GenFC::Impresion::Impresa);
            recibido = extremo.recibido();
        }
        QStringList pagina;
        for (QString l : LineasDelPuerto(recibido)) {
            while (l.endsWith(u' '))
                l.chop(1);
            pagina << l;
        }
        EXPECT_EQ(pagina, esperadas) << pagina.join(u'\n').toStdString();
        EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    }
}

TEST_P(ImpresionFacturasEmitidasPrueba, UnAgenteDeRetencionNoVeElImporteEnLetras)
{
    copia("01", "S", "1", "S");
    ejecuto(QStringLiteral("UPDATE CLIENTES SET AGENTERET='S'"));
    const QString texto = imprimo(GenFC::Impresion::Impresa);
    EXPECT_FALSE(texto.contains(QStringLiteral("DOSCIENTOS"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("TRESCIENTOS"))) << texto.toStdString();
    // The gross amount is not a net one: it still prints.
    EXPECT_TRUE(texto.contains(QStringLiteral("300,00"))) << texto.toStdString();
}

TEST_P(ImpresionFacturasEmitidasPrueba, CadaCopiaDeLaFilaImprimeConSuAviso)
{
    copia("01", "S", "3", "N");
    const QString texto = imprimo(GenFC::Impresion::Impresa);
    EXPECT_EQ(texto.count(QStringLiteral("00000007")), 3) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("00000008")), 3) << texto.toStdString();
    EXPECT_EQ(avisos(), 6);
}

TEST_P(ImpresionFacturasEmitidasPrueba, LasFilasSeguidasEnUnaImpresoraCompartenSuDocumento)
{
    const QString p1 = impresoraPdf("02"), p2 = impresoraPdf("03");
    copia("01", "S", "1", "S", "2");
    copia("02", "S", "1", "S", "2");
    copia("03", "S", "1", "S", "3");
    EXPECT_EQ(ImpresionFacturasEmitidas::Imprimo(pedido(), comprobante()),
              GenFC::Impresion::Impresa);
    // Each credit invoice: one document of both rows on the first printer, one on the second.
    const QStringList primera = textos(p1), segunda = textos(p2);
    ASSERT_EQ(primera.size(), 2) << primera.join(u'|').toStdString();
    ASSERT_EQ(segunda.size(), 2) << segunda.join(u'|').toStdString();
    const QString numeros[] = {QStringLiteral("00000007"), QStringLiteral("00000008")};
    for (int i = 0; i < 2; ++i) {
        const QString &numero = numeros[i];
        SCOPED_TRACE(numero.toStdString());
        EXPECT_EQ(primera.filter(numero).size(), 1);
        EXPECT_EQ(primera.filter(numero).value(0).count(numero), 2);
        EXPECT_EQ(segunda.filter(numero).size(), 1);
        EXPECT_EQ(segunda.filter(numero).value(0).count(numero), 1);
    }
}

// On a page printer each credit invoice is a document of its own: the format's background
// picture under its sheet and its text the page written by hand (blanks between words taken as
// one, as the PDF's text gives them); the direct printer, which has no pages to draw on, prints
// the text alone.
TEST_P(ImpresionFacturasEmitidasPrueba, EnUnaImpresoraDePaginasCadaFacturaLlevaElFondoYSuTexto)
{
    QImage imagen(200, 100, QImage::Format_RGB32);
    imagen.fill(Qt::darkBlue);
    const QString png = m_dir.filePath(QStringLiteral("fondo.png"));
    ASSERT_TRUE(imagen.save(png));
    filaTablas(QStringLiteral("SI6412B000"),
               QLatin1Char(' ') + png.leftJustified(89) + QStringLiteral("  720  720"));
    const QString carpeta = impresoraPdf("02");
    copia("01", "S", "1", "N", "2");
    ASSERT_EQ(ImpresionFacturasEmitidas::Imprimo(pedido(), comprobante()),
              GenFC::Impresion::Impresa);
    QStringList paginas;
    for (const QString &pdf : QDir(carpeta).entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
        SCOPED_TRACE(pdf.toStdString());
        QProcess lista;
        lista.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), carpeta + pdf});
        ASSERT_TRUE(lista.waitForFinished(30000));
        // A heading of two lines, then one line per picture.
        EXPECT_EQ(QString::fromUtf8(lista.readAllStandardOutput())
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                      .size(),
                  3);
        QStringList lineas;
        for (const QString &l :
             TextoDePdf(carpeta + pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!l.simplified().isEmpty())
                lineas << l.simplified();
        paginas << lineas.join(QLatin1Char('|'));
    }
    paginas.sort();
    EXPECT_EQ(paginas, (QStringList{"00000007 01 03|31/03/2026 300,00|DOSCIENTOS|Cliente Uno "
                                    "0001-00000010|Ferreteria Sur",
                                    "00000008 02 03|30/04/2026 300,00|TRESCIENTOS|Cliente Uno "
                                    "0001-00000010|Ferreteria Sur"}));
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141FRA%'"));
    copia("01", "S", "1", "N");
    EXPECT_TRUE(imprimo(GenFC::Impresion::Impresa).contains(QStringLiteral("00000007")));
}

TEST_P(ImpresionFacturasEmitidasPrueba, LasFilasSinMarcaDeImpresionNoImprimenNiAvisan)
{
    copia("01", "N", "1", "N");
    copia("02", " ", "2", "N");
    EXPECT_EQ(ImpresionFacturasEmitidas::Imprimo(pedido(), comprobante()),
              GenFC::Impresion::SinCopias);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

// Credit invoices stored for invoice 000100000010 of customer 0000001, and the invoice itself.
class ReimpresionFacturasCredito : public ImpresionFacturasEmitidasPrueba
{
protected:
    void SetUp() override
    {
        ImpresionFacturasEmitidasPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        copia("01", "S", "1", "S");
        filaTablas(QStringLiteral("SI08130"), funcionTablas({{1, "30/60/90"}}));
        ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREALCLI,"
                               "LETRA,NROREAL,CONDCOMPRA,FECEMISION,MONEDAORIG,TOTALML,SIGNO,"
                               "SIGNOSALDO) VALUES ('0000001','000100000010','FA','0000001','A',"
                               "'000100000010','30','2026-03-01','L',900,1,1)"));
        for (const auto &[numero, cuota, total] :
             {std::tuple{"000100000007", "01", 200.0}, std::tuple{"000100000008", "02", 300.0},
              std::tuple{"000100000009", "03", 300.0}})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO FACCRED (CLIENTE,NUMERO,CODIGO,CUOTA,FACTURA,"
                               "CODFACTURA,FECEMISION,FECVENC,MONEDAORIG,MONEDAIMP,IMPORTEML,"
                               "ANTICIPOML,TOTALML,ESTADO,NROREALCLI,RAZSOCIAL) VALUES "
                               "('0000001',?,'FR',?,'000100000010','FA',?,?,'L','L',300,?,?,"
                               "'EMITIDA','0000001','Cliente Uno')"),
                {QString::fromLatin1(numero), QString::fromLatin1(cuota), QDate(2026, 6, 1),
                 QDate(2026, 7, 1), 300 - total, total}));
    }

    static ProcesoFacturasCredito::Fila fila(const char *numero)
    {
        return {QStringLiteral("0000001"), QString::fromLatin1(numero),
                QStringLiteral("000100000010"), QStringLiteral("FA"),
                QStringLiteral("Cliente Uno")};
    }
    // What the port received while `reimpresion` ran, which must end as `bien` says.
    QString reimprimo(const std::function<bool()> &reimpresion, bool bien = true)
    {
        ExtremoDelPuerto extremo(m_puerto);
        EXPECT_EQ(reimpresion(), bien);
        return QString::fromLatin1(extremo.recibido());
    }
};

TEST_P(ReimpresionFacturasCredito, PorFacturaImprimeTodasSusCuotasConLaMayorComoCantidad)
{
    // A withholding agent sees its amounts when a credit invoice is reprinted.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET AGENTERET='S'"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QString texto = reimprimo(
        [] { return ProcesoFacturasCredito::ReimprimoPorFactura({fila("000100000008")}); });
    for (const char *esperado :
         {"00000007   01 03", "00000008   02 03", "00000009   03 03", "01/07/2026", "DOSCIENTOS"})
        EXPECT_TRUE(texto.contains(QLatin1String(esperado))) << esperado << "\n"
                                                             << texto.toStdString();
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Reimpresion"));
}

TEST_P(ReimpresionFacturasCredito, LasSeleccionadasSeReimprimenHastaQueSalenBien)
{
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QString texto = reimprimo(
        [] { return ProcesoFacturasCredito::ReimprimoSeleccionadas({fila("000100000008")}); });
    EXPECT_EQ(texto.count(QStringLiteral("00000008")), 2) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("00000007"))) << texto.toStdString();
    EXPECT_EQ(dialogos.textos().filter(QStringLiteral("Impresión Correcta ?")).size(), 2);
}

// In the processing window Enter and a double click on the grid reprint the chosen row alone,
// after the question, and ask whether it came out right; the row then leaves the choice.
TEST_P(ReimpresionFacturasCredito, EnLaVentanaEnterYElDobleClicReimprimenLaFilaElegida)
{
    struct Caso
    {
        const char *nombre;
        int fila;
        std::function<void(BrowseGrid &, int)> gesto;
    };
    const std::vector<Caso> casos{
        // From the keyboard the row is chosen first.
        {"Enter", 1,
         [](BrowseGrid &grilla, int fila) {
             grilla.SeleccionoFilas({fila});
             QTest::keyClick(grilla.Vista(), Qt::Key_Return);
         }},
        // The press of a double click chooses the row, as the user's does.
        {"a double click", 2,
         [](BrowseGrid &grilla, int fila) {
             QTableView &vista = *grilla.Vista();
             const QPoint punto = vista.visualRect(vista.model()->index(fila, 1)).center();
             QTest::mouseClick(vista.viewport(), Qt::LeftButton, {}, punto);
             QTest::mouseDClick(vista.viewport(), Qt::LeftButton, {}, punto);
         }},
    };
    const QString numeros[] = {QStringLiteral("00000007"), QStringLiteral("00000008"),
                               QStringLiteral("00000009")};
    FRMProcesoFacturasCredito ventana;
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    ventana.findChild<QLineEdit *>(QStringLiteral("TXTDHCliente0"))
        ->setText(QStringLiteral("0000001"));
    ventana.findChild<QLineEdit *>(QStringLiteral("TXTDHCliente1"))
        ->setText(QStringLiteral("0000001"));
    ventana.findChild<QPushButton *>(QStringLiteral("CMDContinuar"))->click();
    BrowseGrid &grilla = *ventana.Tabla();
    ASSERT_EQ(grilla.CantidadFilas(), 3);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_TRUE(grilla.FilasSeleccionadas().isEmpty());
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Si);
        QString texto;
        {
            ExtremoDelPuerto extremo(m_puerto);
            c.gesto(grilla, c.fila);
            texto = QString::fromLatin1(extremo.recibido());
        }
        EXPECT_EQ(dialogos.textos().value(0),
                  QStringLiteral("Está seguro que desea Reimprimir las Facturas de Crédito "
                                 "Seleccionadas."));
        EXPECT_EQ(dialogos.textos().filter(QStringLiteral("Impresión Correcta ?")).size(), 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(texto.count(numeros[i]), i == c.fila ? 1 : 0)
                << numeros[i].toStdString() << "\n"
                << texto.toStdString();
    }
    EXPECT_TRUE(grilla.FilasSeleccionadas().isEmpty());
}

TEST_P(ReimpresionFacturasCredito, LoQueNoPuedeImprimirseSePasaPorAltoSinAviso)
{
    struct Caso
    {
        const char *nombre;
        const char *sentencia;
    };
    for (const Caso &c :
         {Caso{"the invoice voucher deleted", "DELETE FROM CTACLICOMP"},
          Caso{"the customer gone", "DELETE FROM CLIENTES"},
          Caso{"a code without a print group",
               "UPDATE TABLAS SET FUNCION='Fact. Credito   FR' WHERE CLAVE='SI121FR'"}}) {
        SCOPED_TRACE(c.nombre);
        ejecuto(QString::fromLatin1(c.sentencia));
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_TRUE(ProcesoFacturasCredito::ReimprimoPorFactura({fila("000100000008")}));
        // Only the confirmation: no print, no question whether it came out right.
        EXPECT_EQ(dialogos.textos().size(), 1) << dialogos.textos().join(u'|').toStdString();
    }
}

TEST_P(ReimpresionFacturasCredito, LosPedidosSinUnaSolaFacturaSeRechazan)
{
    struct Caso
    {
        std::function<bool()> reimpresion;
        const char *mensaje;
    };
    const std::vector<Caso> casos{
        {[] { return ProcesoFacturasCredito::ReimprimoSeleccionadas({}); },
         "No se ha seleccionado ningúna Factura de Crédito."},
        {[] { return ProcesoFacturasCredito::ReimprimoPorFactura({}); },
         "No se ha seleccionado ningúna Factura."},
        {[] {
             return ProcesoFacturasCredito::ReimprimoPorFactura(
                 {fila("000100000007"), fila("000100000008")});
         },
         "Se ha seleccionado mas de una Factura para Reimprimir, seleccione sólo una."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        dialogos.olvido();
        EXPECT_FALSE(c.reimpresion());
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensaje)});
    }
    // No to the confirmation prints nothing.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_TRUE(
        reimprimo(
            [] { return ProcesoFacturasCredito::ReimprimoSeleccionadas({fila("000100000008")}); },
            false)
            .isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(ImpresionFacturasEmitidasPrueba);
TMOX_MOTORES_DE_PRUEBA(ReimpresionFacturasCredito);

} // namespace
