// The print of the credit invoices the issue run wrote, on each engine, on a direct printer whose
// port the test reads: the fields a format places, the withholding agent's blanks, the copies
// with their notices, and a print group whose rows print nothing.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "ImpresionFacturasEmitidas.h"
#include "clsConexion.h"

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
    void copia(const char *orden, const char *flag, const char *copias, const char *aviso)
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
                                  {72, "1"}}));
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

TEST_P(ImpresionFacturasEmitidasPrueba, LasFilasSinMarcaDeImpresionNoImprimenNiAvisan)
{
    copia("01", "N", "1", "N");
    copia("02", " ", "2", "N");
    EXPECT_EQ(ImpresionFacturasEmitidas::Imprimo(pedido(), comprobante()),
              GenFC::Impresion::SinCopias);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

TMOX_MOTORES_DE_PRUEBA(ImpresionFacturasEmitidasPrueba);

} // namespace
