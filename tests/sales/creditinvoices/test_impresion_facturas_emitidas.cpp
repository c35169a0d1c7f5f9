// The print of written credit invoices, on each engine, on a direct printer whose port the test
// reads: as the issue run prints them (the fields a format places, the withholding agent's
// blanks, the copies with their notices, a print group whose rows print nothing) and as the
// processing window reprints them from what is stored.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "ImpresionFacturasEmitidas.h"
#include "ImpresorasEstacion.h"
#include "ProcesoFacturasCredito.h"
#include "TextoDePdf.h"
#include "clsConexion.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <tuple>

#include <gtest/gtest.h>

namespace {

namespace GenFC = GeneracionFacturasCredito;

// A field of a format's header: its line, column, field, width and decimals.
QString campoFormato(char linea, int columna, const char *id, int largo, char dec = ' ')
{
    return QString(QLatin1Char(linea)) + QString::number(columna).rightJustified(3, u'0') +
           QString::fromLatin1(id).leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + QLatin1Char(dec) + QLatin1Char(' ');
}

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
                        {campoFormato('1', 1, "A16", 8), campoFormato('1', 12, "A28", 2),
                         campoFormato('1', 15, "A27", 2), campoFormato('2', 1, "A22", 10),
                         campoFormato('2', 12, "N05", 10, 'I'), campoFormato('3', 1, "A29", 40),
                         campoFormato('4', 1, "A02", 20), campoFormato('4', 22, "A35", 15)});
    }
    void TearDown() override
    {
        DatosGenerales.PAIS.clear();
        DatosGenerales.NombreEmpresa.clear();
        EstacionDePrueba::TearDown();
    }

    // A copy row of group "A": its flag, copies and whether it asks for the form first.
    void copia(const char *orden, const char *flag, const char *copias, const char *aviso,
               const char *impresora = "1")
    {
        filaTablas(QStringLiteral("SI141FRA") + QLatin1String(orden),
                   funcionTablas({{1, "ORIGINAL"},
                                  {16, flag},
                                  {17, "04"},
                                  {21, "01"},
                                  {23, copias},
                                  {24, "2"},
                                  {25, "0"},
                                  {26, aviso},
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
