// The means dialog on each engine, opened as its callers open it: a collection's value is
// refused when it was already received, a customer document when it is open in the account, a
// tax-id cheque without its signer's tax id; a receipt of credit invoices takes the invoice from
// the ones issued; both sides tell a blank number or stub, pad the stub and answer the double
// clicks of the stub and the foreign amount; a payment's received value comes back with no
// payee.

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaDePrueba.h"
#include "FRMOPCarga2.h"
#include "IntercambioMedio.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QDate kBaseMedios(2026, 3, 15);

class DialogoMedios : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.PAIS.clear();
        DatosGenerales.DecimalImporte = 2;
        // A received cheque, a received cheque of the category that asks for the signer's tax
        // id, an own cheque outside the chequebooks, a customer document, a credit invoice.
        filaTablas(
            QStringLiteral("SI341CH"),
            funcionTablas({{1, "Cheque tercero"}, {16, "C"}, {18, "C"}, {46, "CH"}, {51, "1"}}));
        filaTablas(
            QStringLiteral("SI341CE"),
            funcionTablas({{1, "Cheque CUIT"}, {16, "C"}, {18, "C"}, {46, "CH"}, {51, "6"}}));
        filaTablas(
            QStringLiteral("SI341CP"),
            funcionTablas({{1, "Cheque propio"}, {16, "P"}, {18, "C"}, {46, "CH"}, {51, "1"}}));
        filaTablas(QStringLiteral("SI121DC"), funcionTablas({{1, "Documento"}, {16, "DC"}}));
        filaTablas(QStringLiteral("SI121FR"), funcionTablas({{1, "Fact.Credito"}, {16, "FR"}}));
        filaTablas(QStringLiteral("SI351011"),
                   funcionTablas({{1, "Banco Nacion"}, {32, "111010"}, {50, "111020"}}));
        ejecuto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CDE,CUITFIRM,TALON,"
                               "BANCO,CLEARING,MONEDA,IMPLOCAL,IMPEXTR,CDT,FECHA,FVTO) VALUES "
                               "('CH','0003','00000501','C','20-11111111-2','00000777','011','02',"
                               "'L',300,300,'C','2026-03-01','2026-03-20')"));
    }
    void TearDown() override
    {
        dialogo.reset();
        CodigoConsulta.clear();
        DatosGenerales = m_datos;
        EmpresaDePrueba::TearDown();
    }
    // The dialog as a receipt ("C", of customer 0000001) or a payment order ("P", of supplier
    // 0000009) opens it for a new means, on branch 0001, a balance of 1000 at a rate of 3.
    FRMOPCarga2 &abro(const char *lado, const char *claseComprobante = "RC")
    {
        MedioIntercambio m;
        m.lado = QLatin1String(lado);
        const bool pago = m.lado == u"P";
        m.parte = pago ? QStringLiteral("0000009") : QStringLiteral("0000001");
        m.claseComprobante = pago ? QStringLiteral("OP") : QLatin1String(claseComprobante);
        m.vencimiento = m.emision = kBaseMedios.toString(u"dd/MM/yyyy");
        m.moneda = QStringLiteral("L");
        m.sucursal = QStringLiteral("0001");
        if (pago)
            m.orden = m.ordenCheque = QStringLiteral("Vecino Cheques");
        m.clearing = 1;
        m.saldo = 1000;
        m.cotizacion = 3;
        m.base = kBaseMedios;
        IntercambioMedio::Escribo(m);
        CodigoConsulta = QStringLiteral("N");
        dialogo = std::make_unique<FRMOPCarga2>();
        dialogo->show();
        return *dialogo;
    }
    static void salgoDe(QWidget *campo)
    {
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(campo, &salida);
    }
    QStringList dichos() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }

    std::unique_ptr<FRMOPCarga2> dialogo;
    struct DatosGenerales m_datos;
};

// A collection takes a value once, whichever branch received it, and a customer document only
// when its number is not open in the account; a cheque of the tax-id category needs its
// signer's tax id (in Argentina only); a blank number or stub is told on both sides.
TEST_P(DialogoMedios, ACollectedValueIsCheckedAgainstWhatWasReceivedItsSignerAndItsNumbers)
{
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO) VALUES ('0000001','000100000300','DC','000000000000',"
                           "'DC','000100000300')"));
    struct Caso
    {
        const char *nombre, *lado, *codigo, *numero, *talon, *cuit, *pais, *mensaje;
    };
    const Caso casos[] = {
        {"a cheque received before at another branch", "C", "CH", "501", "777", "", "",
         "El Valor Ya Existe"},
        {"a cheque never received", "C", "CH", "600", "600", "", "", nullptr},
        {"a document open in the customer's account", "C", "DC", "300", "", "", "",
         "Ya existe un Documento/Factura de Crédito con esa numeración."},
        {"another document", "C", "DC", "301", "", "", "", nullptr},
        {"a tax-id cheque with no signer's tax id", "C", "CE", "601", "601", "", "",
         "No se ha ingresado la C.U.I.T. del Firmante"},
        {"a tax-id cheque signed", "C", "CE", "602", "602", "20-33333333-4", "", nullptr},
        {"a tax-id cheque of another country", "C", "CE", "603", "603", "", "UY", nullptr},
        {"a collection with no number", "C", "CH", "", "600", "", "",
         "Falta ingresar el número de valor"},
        {"a collection's cheque with no stub", "C", "CH", "604", "", "", "",
         "Falta ingresar el número de talón"},
        {"a payment with no number", "P", "CP", "", "100", "", "",
         "Falta ingresar el número de valor"},
        {"a payment's own cheque with no stub", "P", "CP", "100", "", "", "",
         "Falta ingresar el número de talón"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.olvido();
        DatosGenerales.PAIS = QLatin1String(c.pais);
        FRMOPCarga2 &d = abro(c.lado);
        d.COMCodigo()->setValor(QLatin1String(c.codigo));
        if (d.COMBanco()->isEnabled())
            d.COMBanco()->setValor(QStringLiteral("011"));
        d.TXTNumero()->setText(QLatin1String(c.numero));
        d.TXTTalon()->setText(QLatin1String(c.talon));
        d.TXTCuit()->setText(QLatin1String(c.cuit));
        d.TXTImporteML()->setValor(100);
        d.Aceptar();
        const MedioIntercambio r = IntercambioMedio::Leo();
        if (c.mensaje != nullptr) {
            EXPECT_FALSE(Encontrado);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(dichos(), QStringList{QString::fromUtf8(c.mensaje)});
        } else {
            EXPECT_TRUE(Encontrado) << dichos().join(u'|').toStdString();
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(r.codigo, QLatin1String(c.codigo));
            EXPECT_EQ(r.numero, QString::fromLatin1(c.numero).rightJustified(8, u'0'));
            // Accept leaves no field, yet the stub comes back padded; a value without a
            // bank is its own stub.
            EXPECT_EQ(
                r.talon,
                QString::fromLatin1(*c.talon != '\0' ? c.talon : c.numero).rightJustified(8, u'0'));
            EXPECT_EQ(r.cuitFirmante, QLatin1String(c.cuit));
            EXPECT_TRUE(r.factura.isEmpty());
        }
    }
    // Leaving the number tells a value received before as it is left, and keeps the focus on it.
    dialogos.olvido();
    DatosGenerales.PAIS.clear();
    FRMOPCarga2 &d = abro("C");
    d.COMCodigo()->setValor(QStringLiteral("CH"));
    d.TXTNumero()->setText(QStringLiteral("501"));
    salgoDe(d.TXTNumero());
    EXPECT_EQ(d.TXTNumero()->text(), QStringLiteral("00000501"));
    EXPECT_EQ(dichos(), QStringList{QStringLiteral("El Valor Ya Existe")});
}

// A signer typed for a cheque does not come back with the document the code was changed to.
TEST_P(DialogoMedios, ASignerTypedForAChequeStaysBehindWhenTheCodeBecomesADocument)
{
    FRMOPCarga2 &d = abro("C");
    d.COMCodigo()->setValor(QStringLiteral("CH"));
    d.TXTFirmante()->setText(QStringLiteral("Juan Firmante"));
    d.TXTCuit()->setText(QStringLiteral("20-33333333-4"));
    d.COMCodigo()->setValor(QStringLiteral("DC"));
    d.TXTNumero()->setText(QStringLiteral("302"));
    d.TXTImporteML()->setValor(100);
    d.Aceptar();
    ASSERT_TRUE(Encontrado) << dichos().join(u'|').toStdString();
    const MedioIntercambio r = IntercambioMedio::Leo();
    EXPECT_EQ(r.codigo, QStringLiteral("DC"));
    EXPECT_TRUE(r.firmante.isEmpty());
    EXPECT_TRUE(r.cuitFirmante.isEmpty());
}

// A receipt of credit invoices takes a credit invoice issued to the customer on its number: the
// amounts, the currency (which it locks) and the dates as the number is left, the receipt's
// branch and the invoice it belongs to; Accept keeps the amounts as typed. One annulled or
// missing is refused; another receipt checks nothing of the kind.
TEST_P(DialogoMedios, AReceiptOfCreditInvoicesTakesAnIssuedOneFromTheCreditInvoices)
{
    for (const char *fila : {"'000100000077','EMITIDA'", "'000100000078','ANULADA'"})
        ejecuto(QStringLiteral("INSERT INTO FACCRED (CLIENTE,NUMERO,ESTADO,CODIGO,MONEDAORIG,"
                               "TOTALML,TOTALME,FECEMISION,FECVENC,FACTURA,CODFACTURA) VALUES "
                               "('0000001',%1,'FR','E',1500,500,'2026-03-02','2026-04-30',"
                               "'000100000070','FA')")
                    .arg(QLatin1String(fila)));
    FRMOPCarga2 &d = abro("C", "RR");
    d.COMCodigo()->setValor(QStringLiteral("FR"));
    d.TXTNumero()->setText(QStringLiteral("77"));
    salgoDe(d.TXTNumero());
    EXPECT_TRUE(dichos().isEmpty()) << dichos().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(d.TXTImporteML()->Valor(), 1500);
    EXPECT_DOUBLE_EQ(d.TXTImporteME()->Valor(), 500);
    EXPECT_EQ(d.OPTMoneda()->ListIndex(), 1);
    EXPECT_FALSE(d.OPTMoneda()->isEnabled());
    EXPECT_EQ(d.TXTEmision()->Valor(), QDate(2026, 3, 2));
    EXPECT_EQ(d.TXTVencimiento()->Valor(), QDate(2026, 4, 30));
    d.TXTImporteME()->setValor(400);
    d.Aceptar();
    ASSERT_TRUE(Encontrado) << dichos().join(u'|').toStdString();
    const MedioIntercambio r = IntercambioMedio::Leo();
    EXPECT_EQ(r.numero, QStringLiteral("00000077"));
    EXPECT_EQ(r.factura, QStringLiteral("000100000070"));
    EXPECT_EQ(r.sucursal, QStringLiteral("0001"));
    EXPECT_EQ(r.moneda, QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(r.importeME, 400);
    EXPECT_DOUBLE_EQ(r.importeML, 1200);
    EXPECT_EQ(r.nombreBanco, QStringLiteral("FACTURA CREDITO"));

    for (const char *numero : {"78", "79"}) {
        SCOPED_TRACE(numero);
        dialogos.olvido();
        FRMOPCarga2 &otra = abro("C", "RR");
        otra.COMCodigo()->setValor(QStringLiteral("FR"));
        otra.TXTNumero()->setText(QLatin1String(numero));
        otra.TXTImporteML()->setValor(100);
        otra.Aceptar();
        EXPECT_FALSE(Encontrado);
        EXPECT_EQ(dichos(), QStringList{QStringLiteral("Factura de Credito Inexistente o Anulada.")});
    }
    dialogos.olvido();
    FRMOPCarga2 &recibo = abro("C", "RC");
    recibo.COMCodigo()->setValor(QStringLiteral("FR"));
    recibo.TXTNumero()->setText(QStringLiteral("79"));
    recibo.TXTImporteML()->setValor(100);
    recibo.Aceptar();
    EXPECT_TRUE(Encontrado) << dichos().join(u'|').toStdString();
    EXPECT_TRUE(IntercambioMedio::Leo().factura.isEmpty());
}

// The stub is padded as it is left and takes the number on a double click; the foreign amount
// takes the balance at the rate on a double click, and stays as it was without a rate.
TEST_P(DialogoMedios, TheStubAndTheForeignAmountAnswerTheirDoubleClicks)
{
    for (const char *lado : {"C", "P"}) {
        SCOPED_TRACE(lado);
        FRMOPCarga2 &d = abro(lado);
        d.COMCodigo()->setValor(QLatin1String(lado) == u"P" ? QStringLiteral("CP")
                                                            : QStringLiteral("CH"));
        d.TXTTalon()->setText(QStringLiteral("123"));
        salgoDe(d.TXTTalon());
        EXPECT_EQ(d.TXTTalon()->text(), QStringLiteral("00000123"));
        d.TXTTalon()->clear();
        salgoDe(d.TXTTalon());
        EXPECT_TRUE(d.TXTTalon()->text().isEmpty());
        d.TXTNumero()->setText(QStringLiteral("00000456"));
        QTest::mouseDClick(d.TXTTalon(), Qt::LeftButton);
        EXPECT_EQ(d.TXTTalon()->text(), QStringLiteral("00000456"));
        QTest::mouseDClick(d.TXTImporteME(), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(d.TXTImporteME()->Valor(), 333.33);
    }
    MedioIntercambio m = IntercambioMedio::Leo();
    m.lado = QStringLiteral("P");
    m.cotizacion = 0;
    m.importeME = 7;
    IntercambioMedio::Escribo(m);
    dialogo = std::make_unique<FRMOPCarga2>();
    dialogo->show();
    QTest::mouseDClick(dialogo->TXTImporteME(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(dialogo->TXTImporteME()->Valor(), 7);
}

// Only an own cheque is written to someone's order: a value of the portfolio a payment gives
// comes back with no payee, as the values taken from the portfolio have none.
TEST_P(DialogoMedios, APaymentsReceivedValueComesBackWithNoPayee)
{
    struct Caso
    {
        const char *codigo, *numero, *orden;
    };
    for (const Caso &c : {Caso{"CH", "00000501", ""}, Caso{"CP", "00000100", "Vecino Cheques"}}) {
        SCOPED_TRACE(c.codigo);
        dialogos.olvido();
        FRMOPCarga2 &d = abro("P");
        d.COMCodigo()->setValor(QLatin1String(c.codigo));
        d.COMBanco()->setValor(QStringLiteral("011"));
        d.TXTNumero()->setText(QLatin1String(c.numero));
        d.TXTTalon()->setText(QLatin1String(c.numero));
        d.TXTImporteML()->setValor(300);
        d.Aceptar();
        ASSERT_TRUE(Encontrado) << dichos().join(u'|').toStdString();
        EXPECT_EQ(IntercambioMedio::Leo().orden, QLatin1String(c.orden));
    }
}

} // namespace

TMOX_MOTORES_DE_PRUEBA(DialogoMedios);
