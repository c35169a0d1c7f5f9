// The print run of a customer voucher entered by hand, on each engine: its control row, each
// copy as many times as its row and the customer ask in one listing, every "No" to
// "Impresión Correcta ?" printing all again with the reprint on the copies' control number,
// and the copies marked for mail sent to the customer's address.

#include "../common/DatosGeneralesDePrueba.h"
#include "ArchivoUsuarios.h"
#include "Conexiones.h"
#include "Correo.h"
#include "CorreoDeVentas.h"
#include "DatosGenerales.h"
#include "EnvioMailMAPI.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FilasDeFormato.h"
#include "ImpresionCtaCte.h"
#include "ImpresorasEstacion.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "ServidorSmtpDePrueba.h"
#include "TextoDePdf.h"
#include "clsConexion.h"

#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace CtaCteClientes;
using CtaCteClientes::Cabecera;

// Each test starts from the rows written here, fills a session through comprobante(), calls
// Impresion() and then checks what reached the printer port, the PDF folder or the mail server.
// The expected counts come from these rows, so a change to a copy number or a field width here
// changes the figures in the tests.
class ImpresionCtaCtePrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp() returns only from that function, so it has
        // to be checked here before any row is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatosGenerales is global, so it is cleared before the test sets its own values and again
        // in TearDown(), and nothing passes from one test to the next.
        LimpioDatosGenerales();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        // With two decimals the total 121 prints as "121,00", the text the tests count.
        DatosGenerales.DecimalImporte = 2;
        // COPIASFACT multiplies the copies of the voucher's row: 3 in the row times 2 here gives 6
        // on paper per run.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,COPIASFACT) "
                               "VALUES ('0000001','Cliente Uno','01',2)"));
        m_puerto = definoMatricialEnPuerto();
        // Format "1": the company and the control number; the concept and the net; the total.
        const auto formato = [this](const char *seccion, const QStringList &entradas) {
            // Entries are numbered from 1 with three digits, so the first one of section "C" gets
            // the key SI6411C001.
            for (int i = 0; i < entradas.size(); ++i)
                fila(QStringLiteral("SI6411") + QLatin1String(seccion) +
                         QString::number(i + 1).rightJustified(3, u'0'),
                     entradas.at(i));
        };
        // Each entry gives line, column, field and width. A50 is the authorisation number, whose
        // 14 digits fill its width exactly.
        formato("C", {CampoDeFormato(u'1', 1, "A00", 20), CampoDeFormato(u'1', 25, "A47", 12),
                      CampoDeFormato(u'1', 40, "A50", 14)});
        // The values go by position: description at 1, type at 16, format at 21. comprobante()
        // sets the same three by hand in s.codigo, so the two must agree.
        fila(QStringLiteral("SI121FP"), FilaCodificada({{1, QStringLiteral("FACTURA")},
                                                        {16, QStringLiteral("FC")},
                                                        {21, QStringLiteral("1")}}));
        // The printing authorisation of the invoices "A" of branch 0001, found once per run.
        fila(QStringLiteral("SI271FC0001A01"),
             FilaCodificada({{1, QStringLiteral("00000001")},
                             {11, QStringLiteral("99999999")},
                             {21, QStringLiteral("51234567890123")},
                             {41, QStringLiteral("31/12/2099")}}));
        // The width of 12 cuts "Servicio de marzo" after "Servicio de ", which is why the tests
        // look for "Servicio de" and not for the whole concept.
        formato("I",
                {CampoDeFormato(u'1', 1, "A02", 12), CampoDeFormato(u'1', 20, "N10", 10, u'I')});
        // The same field N10 gives the net in the item line and the total in the foot, so "121,00"
        // comes out once per copy.
        formato("P", {CampoDeFormato(u'1', 20, "N10", 10, u'I')});
        // Three copies of the original on printer 01, on continuous forms.
        fila(QStringLiteral("SI141FC101"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                           {16, QStringLiteral("S")},
                                                           {17, QStringLiteral("01")},
                                                           {19, QStringLiteral("01")},
                                                           {21, QStringLiteral("01")},
                                                           {23, QStringLiteral("3")},
                                                           {24, QStringLiteral("1")},
                                                           {25, QStringLiteral("0")},
                                                           {26, QStringLiteral("S")},
                                                           {72, QStringLiteral("1")}}));
    }
    void TearDown() override
    {
        LimpioDatosGenerales();
        EstacionDePrueba::TearDown();
    }
    // The voucher of 121 numbered 0001-00000042 for customer 0000001, its code's format "1".
    void comprobante(SesionCtaCteClientes &s, Cabecera &c)
    {
        // The customer row from SetUp() must exist before this runs, with any change a test makes
        // to it, because Leer() reads it below.
        s.ModoOperacion = QStringLiteral("N");
        s.CamposLimpio(c);
        ASSERT_TRUE(s.clientes.Leer(QStringLiteral("0000001")));
        // The type FC, not the code FP, is what appears in the keys of the copy row and of the
        // authorisation; the latter also carries branch 0001 and letter A.
        s.codigo.tipo = QStringLiteral("FC");
        s.codigo.formato = QStringLiteral("1");
        s.codigo.descripcion = QStringLiteral("FACTURA");
        s.LetraComprobante = QStringLiteral("A");
        s.ClienteCuenta = c.cliente = QStringLiteral("0000001");
        s.ocasional.razonSocial = QStringLiteral("Cliente Uno");
        s.ConceptoLeido = QStringLiteral("Servicio de marzo");
        // The amounts are set by hand and have to add up: 100 taxed plus 21 of VAT is 121.
        s.importes.ml[kGravado] = 100;
        s.importes.ml[kIva] = 21;
        s.importes.ml[kTotal] = 121;
        c.codigo = QStringLiteral("FP");
        c.emision = c.vencimiento = QDate(2026, 3, 10);
        // Branch and number are joined wherever the voucher is named: "0001" and "00000042" give
        // "000100000042".
        c.numeroS = QStringLiteral("0001");
        c.numero = QStringLiteral("00000042");
    }
    // It only inserts, so a test that needs another version of a row from SetUp() deletes that row
    // first. The value is read by position, so its blanks have to be kept.
    void fila(const QString &clave, const QString &funcion)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                RutinasBaseDatos::ComillasSQL(clave) + QLatin1Char(',') +
                RutinasBaseDatos::ComillasSQLExactas(funcion) + QLatin1Char(')'));
    }
    QString m_puerto;
};

TEST_P(ImpresionCtaCtePrueba, EveryNoPrintsAllCopiesAgainWithTheReprintOnTheirControlNumber)
{
    SesionCtaCteClientes s;
    Cabecera c;
    comprobante(s, c);
    // The answers are used in order: the first two start the run again and the third ends it,
    // which makes three printings, numbered 0 to 2.
    for (const auto r : {Dialogos::Respuesta::No, Dialogos::Respuesta::No, Dialogos::Respuesta::Si})
        dialogos.respondo(r);
    QByteArray recibido;
    {
        // The reading end is opened before Impresion() and lives until the block closes, so the
        // bytes are copied out to a variable declared outside it.
        ExtremoDelPuerto extremo(m_puerto);
        Impresion(s, c);
        recibido = extremo.recibido();
    }
    // With an empty control number the searches below would look for just "/0", "/1" and "/2",
    // which other text could match.
    ASSERT_FALSE(s.NumeroControlImpresion.isEmpty());
    Recordset rst;
    ASSERT_TRUE(ConexionGestion->OpenRecordset(QStringLiteral("SELECT COMPROBANTE FROM CONTROL"),
                                               {}, rst, ConexionGestion->TipoDeCursor,
                                               ConexionGestion->UbicacionCursor));
    EXPECT_EQ(rst.Texto(QStringLiteral("COMPROBANTE")).trimmed(), QStringLiteral("000100000042"));
    // This counts the repeats, not the runs: three printings are two reprints.
    EXPECT_EQ(s.CantidadReimpresiones, 2);
    // Other dialogs may be shown as well, so only those with this exact text are counted.
    int preguntas = 0;
    for (const auto &m : dialogos.mostrados())
        preguntas += m.texto == QStringLiteral("Impresión Correcta ?");
    EXPECT_EQ(preguntas, 3);
    const QString texto = QString::fromLatin1(recibido);
    for (int vez = 0; vez < 3; ++vez) {
        SCOPED_TRACE(vez);
        // Three copies of the row for each of the customer's two invoice copies.
        EXPECT_EQ(texto.count(s.NumeroControlImpresion + QLatin1Char('/') + QString::number(vez)),
                  6);
    }
    // Three printings of 6 copies each make 18.
    EXPECT_EQ(texto.count(QStringLiteral("Servicio de")), 18) << "the concept on each copy";
    EXPECT_EQ(texto.count(QStringLiteral("121,00")), 18) << "the total once per copy";
    EXPECT_EQ(texto.count(QStringLiteral("51234567890123")), 18) << "the authorisation";
}

TEST_P(ImpresionCtaCtePrueba, ACustomerWithNoInvoiceCopiesGetsNoPaper)
{
    // The change comes before comprobante(), which reads the customer into the session. The row
    // still asks for 3 copies, but 3 times 0 is none.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT=0 WHERE NUMERO='0000001'"));
    SesionCtaCteClientes s;
    Cabecera c;
    comprobante(s, c);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QByteArray recibido;
    {
        ExtremoDelPuerto extremo(m_puerto);
        Impresion(s, c);
        recibido = extremo.recibido();
    }
    // Only the absence of the total is checked, not an empty port.
    EXPECT_FALSE(recibido.contains("121,00")) << recibido.toStdString();
    EXPECT_EQ(s.CantidadReimpresiones, 0);
}

TEST_P(ImpresionCtaCtePrueba, ThePdfIsNamedAfterTheHolderNumberAndCodeAndReadsBack)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Ventas"));
    // The new row differs from the one in SetUp() in two positions: 23, the copies, goes from 3 to
    // 1, and 72 goes from 1 to 2.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI141FC101'"));
    fila(QStringLiteral("SI141FC101"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                       {16, QStringLiteral("S")},
                                                       {17, QStringLiteral("01")},
                                                       {19, QStringLiteral("01")},
                                                       {21, QStringLiteral("01")},
                                                       {23, QStringLiteral("1")},
                                                       {24, QStringLiteral("1")},
                                                       {25, QStringLiteral("0")},
                                                       {26, QStringLiteral("S")},
                                                       {72, QStringLiteral("2")}}));
    SesionCtaCteClientes s;
    Cabecera c;
    comprobante(s, c);
    dialogos.respondo(Dialogos::Respuesta::Si);
    Impresion(s, c);
    // The name joins customer 0000001, branch with number, and the code FP rather than the type
    // FC.
    const QString pdf = carpeta + QStringLiteral("CC0000001-000100000042-FP.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texto = TextoDePdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Ferreteria Sur"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Servicio de"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("121,00"))) << texto.toStdString();
}

// A TEST_P suite runs nothing until it is instantiated with its parameters, here the engines.
TMOX_MOTORES_DE_PRUEBA(ImpresionCtaCtePrueba);

// The same company with the logged user's mail server: a local SMTP server that keeps what it
// receives.
class CopiasPorMailCtaCte : public ConCorreoDeVentas<ImpresionCtaCtePrueba>
{
};

// The added row has "S" at position 71, which the paper row lacks.
TEST_P(CopiasPorMailCtaCte, EachMailedCopyIsOneMessageToTheCustomersVoucherAddress)
{
    // Two copies by mail, besides the original on paper.
    fila(QStringLiteral("SI141FC102"), FilaCodificada({{1, QStringLiteral("POR MAIL")},
                                                       {16, QStringLiteral("S")},
                                                       {17, QStringLiteral("01")},
                                                       {19, QStringLiteral("01")},
                                                       {21, QStringLiteral("01")},
                                                       {23, QStringLiteral("2")},
                                                       {24, QStringLiteral("1")},
                                                       {71, QStringLiteral("S")}}));
    ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                           "('0000001','CO','cliente@otra.com')"));
    SesionCtaCteClientes s;
    Cabecera c;
    comprobante(s, c);
    dialogos.respondo(Dialogos::Respuesta::Si);
    {
        ExtremoDelPuerto extremo(m_puerto);
        Impresion(s, c);
        // The mailed copies must not reach the port: with them the count would pass 6.
        EXPECT_EQ(QString::fromLatin1(extremo.recibido()).count(QStringLiteral("121,00")), 6)
            << "the paper copies: 3 times the customer's 2";
    }
    const QList<QJsonObject> recibidos = m_servidor.recibidos();
    // The 2 of the mail row is not multiplied by the customer's 2 invoice copies, which would give
    // 4 messages.
    ASSERT_EQ(recibidos.size(), 2);
    for (const QJsonObject &m : recibidos) {
        // The subject is the description at position 1 of the copy row.
        EXPECT_TRUE(
            m[QStringLiteral("texto")].toString().contains(QStringLiteral("Subject: POR MAIL")));
        EXPECT_TRUE(
            m[QStringLiteral("texto")].toString().contains(QStringLiteral("cliente@otra.com")));
        // The headers are checked in "texto" and the printed voucher in "cuerpo".
        const QString cuerpo = m[QStringLiteral("cuerpo")].toString();
        EXPECT_TRUE(cuerpo.contains(QStringLiteral("Ferreteria Sur")));
        EXPECT_TRUE(cuerpo.contains(QStringLiteral("Servicio de")));
        EXPECT_TRUE(cuerpo.contains(QStringLiteral("121,00")));
    }
}

// This suite needs its own instantiation; the tests of the base fixture belong to the other suite
// and do not run again here.
TMOX_MOTORES_DE_PRUEBA(CopiasPorMailCtaCte);

} // namespace
