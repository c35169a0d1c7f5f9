// The payment-order window's Accept offscreen on each engine: a transitory order typed end to
// end (header, "Co&ntinuar", every unpaid voucher) and numbered in the number dialog is saved
// with its rows and the window clears it; a cancelled number dialog saves nothing and keeps it;
// a definitive order paid in cash is posted. The means a definitive order is paid with: what the
// means dialog refuses and gives back for own cheques, portfolio values and documents, and the
// cash tab's bonds and transfer as posted and as the payment advice tells them.

#include "ArchivoUsuarios.h"
#include "ClsPlanctas.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "EnvioMailMAPI.h"
#include "EstadoOrdenPago.h"
#include "FRMNumeraOP.h"
#include "FRMOPCarga2.h"
#include "FRMOrdenPago.h"
#include "FilasDePrueba.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "ServidorSmtpDePrueba.h"
#include "TablaDeCampos.h"
#include "VentanasDePrueba.h"
#include "VentanasTesoreria.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class AceptarOrdenPago : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.FechaTrabajo = QDate(2026, 3, 15);
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.PAIS.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########0.00");
        DatosGenerales.FormatoImportes2 = QStringLiteral("##########0.00");
        PerfilUsuario = QStringLiteral("COMPRAS ");
        filaTablas(QStringLiteral("SI021PRI"), funcionTablas({{1, "Resp.Inscripto"}, {18, "A"}}));
        filaTablas(
            QStringLiteral("SI121OP"),
            funcionTablas({{1, "Orden de Pago"}, {16, "OP"}, {19, "1"}, {50, "P"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121FC"), funcionTablas({{1, "Factura"}, {16, "FP"}}));
        filaTablas(QStringLiteral("SI2610001"), funcionTablas({{1, "Casa Central"}}));
        filaTablas(QStringLiteral("SI911E01"), funcionTablas({{1, "Pagos"}}));
        // Income tax: 2 % of what exceeds 1000 in the month.
        filaTablas(QStringLiteral("SI4915"),
                   funcionTablas({{1, "Servicios"}, {16, "1000"}, {26, "2"}}));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,RETGAN) VALUES "
                               "('0000009','Vecino S.A.','RI','5')"));
        for (const char *numero : {"000100000001", "000100000002"}) {
            ejecuto(QStringLiteral(
                        "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                        "NROINTERNO,MONEDAORIG,TOTALML,SALDOML,TOTALME,SALDOME,SIGNO,SIGNOSALDO,"
                        "NROREAL,FECEMISION,FECCONTAB) VALUES ('0000009','%1','FC',"
                        "'000000000000','FC','%1','L',1210,1210,1210,1210,1,1,'%1','2026-03-01',"
                        "'2026-03-01')")
                        .arg(QLatin1String(numero)));
            ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,TOTALML,"
                                   "GRAVT1ML,GRAVGANML,IVAT1ML,SIGNO,LETRA,CODRETGAN) VALUES "
                                   "('0000009','%1','FC',1210,1000,1000,210,1,'A','5')")
                        .arg(QLatin1String(numero)));
        }
        // An own cheque code of the chequebook category, a transfer code, and a bank whose
        // local account keeps one chequebook of cheques 100 to 149 from January 2026; the cash
        // tab lists them as it opens.
        filaTablas(
            QStringLiteral("SI341CP"),
            funcionTablas(
                {{1, "Cheque propio"}, {16, "P"}, {18, "C"}, {46, "CH"}, {49, "0"}, {51, "3"}}));
        filaTablas(
            QStringLiteral("SI341TR"),
            funcionTablas({{1, "Transferencia"}, {16, "P"}, {18, "C"}, {46, "BD"}, {51, "1"}}));
        filaTablas(QStringLiteral("SI351011"),
                   funcionTablas({{1, "Banco Nacion"}, {32, "111010"}, {50, "111020"}}));
        filaTablas(QStringLiteral("SI381111010      001"),
                   funcionTablas({{1, "00000100"}, {9, "0050"}, {13, "01012026"}}));
        filaTablas(QStringLiteral("SI771U"), funcionTablas({{1, "Bono U"}}));
        filaTablas(QStringLiteral("SI841U20260301"), funcionTablas({{1, "1.4"}, {12, "1.5"}}));
        // The means grid opens the treasury's means dialog by name, as the program has it.
        VentanasTesoreria::Registro();
        ventana = std::make_unique<FRMOrdenPago>();
        ventana->resize(900, 640);
        ventana->show();
    }
    void TearDown() override
    {
        ventana.reset();
        DatosGenerales = m_datos;
        PerfilUsuario.clear();
        EmpresaDePrueba::TearDown();
    }
    enum class Orden { Transitoria, Definitiva };
    // A new order of the supplier, transitory or definitive, confirmed, paying every unpaid
    // voucher; paid from the funds account `imputacion` when one is given.
    void tecleoOrden(Orden clase = Orden::Transitoria, const QString &imputacion = {})
    {
        ventana->Procesar(clase == Orden::Transitoria ? QStringLiteral("N") : QStringLiteral("15"));
        Campos::Tabla &c = ventana->Cabecera();
        c.setValor(QStringLiteral("TXTProveedor"), QStringLiteral("0000009"));
        ventana->AlEnter(c.Control(QStringLiteral("TXTProveedor")));
        c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
        c.setValor(QStringLiteral("COMEFE"), QStringLiteral("E01"));
        c.setValor(QStringLiteral("TXTCotizacion"), 1.0);
        c.setValor(QStringLiteral("TXTFecEmision"), QDate(2026, 3, 15));
        c.setValor(QStringLiteral("TXTConcepto"), QStringLiteral("Marzo"));
        if (!imputacion.isEmpty())
            c.setValor(QStringLiteral("TXTImputacion"), imputacion);
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                          Qt::LeftButton);
        QStringList dichos;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            dichos << m.texto;
        ASSERT_TRUE(ventana->TABDatos()->isEnabled()) << dichos.join(u'|').toStdString();
        ventana->ProcesarComprobantes(QStringLiteral("7"));
        ASSERT_FALSE(ventana->Estado().Comprobantes.Vacia(1));
        ASSERT_GT(ventana->Estado().ImporteAPagar, 0);
    }
    // A received cheque code and two of its values: 501 in the portfolio, 502 delivered.
    void carteraDePrueba()
    {
        filaTablas(
            QStringLiteral("SI341CH"),
            funcionTablas({{1, "Cheque tercero"}, {16, "C"}, {18, "C"}, {46, "CH"}, {51, "1"}}));
        for (const char *fila :
             {"'0003','00000501','C','20-11111111-2'", "'0003','00000502','E','20-22222222-3'"})
            ejecuto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CDE,CUITFIRM,"
                                   "TALON,BANCO,CLEARING,MONEDA,IMPLOCAL,IMPEXTR,CDT,FECHA,FVTO) "
                                   "VALUES ('CH',%1,'00000777','011','02','L',300,300,'C',"
                                   "'2026-03-01','2026-03-20')")
                        .arg(QLatin1String(fila)));
    }
    // The means dialog's number loses the focus for `razon`.
    static void salgoDelNumero(FRMOPCarga2 *d, Qt::FocusReason razon)
    {
        QFocusEvent salida(QEvent::FocusOut, razon);
        QApplication::sendEvent(d->TXTNumero(), &salida);
    }
    void acepto()
    {
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDAceptar2")),
                          Qt::LeftButton);
    }

    std::unique_ptr<FRMOrdenPago> ventana;
    struct DatosGenerales m_datos;
};

TEST_P(AceptarOrdenPago, ATransitoryOrderTypedEndToEndIsSavedUnderTheNumberAccepted)
{
    ASSERT_NO_FATAL_FAILURE(tecleoOrden());
    // Cancelled in the number dialog: nothing is saved and the order stays as typed.
    alMostrarse<FRMNumeraOP>([](FRMNumeraOP *d) { d->reject(); });
    acepto();
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM OPCABEZA")),
              QStringList{QStringLiteral("0")});
    EXPECT_FALSE(ventana->Estado().Comprobantes.Vacia(1));

    alMostrarse<FRMNumeraOP>([](FRMNumeraOP *d) {
        d->TXTNumeracion()->setText(QStringLiteral("00000012"));
        d->CMDAceptar()->click();
    });
    acepto();
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO,CODMOV,CONCEPTO,RAZSOC FROM OPCABEZA")),
              QStringList{QStringLiteral("000100000012|OP|Marzo|Vecino S.A.")});
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM,NROCOMP,IMPORTE FROM OPITEMS ORDER BY ITEM")),
              (QStringList{QStringLiteral("1000|000100000001|1210"),
                           QStringLiteral("1001|000100000002|1210")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091PT0001'")),
              QStringList{QStringLiteral("00000012")})
        << "the dialog's choice rises with the order saved";
    EXPECT_TRUE(ventana->Estado().Comprobantes.Vacia(0)) << "the window clears the order saved";
    EXPECT_TRUE(finales.isEmpty());
}

// A definitive order typed end to end: its imputation proposed on its tab, the balance paid in
// cash, numbered in the dialog; its supplier voucher pays both invoices and the window clears.
TEST_P(AceptarOrdenPago, ADefinitiveOrderTypedEndToEndIsPosted)
{
    ASSERT_NO_FATAL_FAILURE(tecleoOrden(Orden::Definitiva));
    const double aPagar = ventana->Estado().ImporteAPagar;
    // Accept before the imputation was built stops on its tab, which builds it.
    auto *efectivo = ventana->findChild<EditNumero *>(QStringLiteral("TXTDifML"));
    ASSERT_NE(efectivo, nullptr);
    efectivo->setValor(aPagar);
    acepto();
    EXPECT_EQ(ventana->TABDatos()->currentIndex(), 4);
    EXPECT_TRUE(ventana->Estado().AsientoGenerado);

    // No copy of the income-tax certificate: its number is taken all the same, from the
    // branch's counter, and no output is asked for.
    filaTablas(QStringLiteral("SI091CG0001"), QStringLiteral(" "));
    alMostrarse<FRMNumeraOP>([](FRMNumeraOP *d) {
        d->TXTNumeracion()->setText(QStringLiteral("00000031"));
        d->SPNCopias(0)->setValue(0);
        d->CMDAceptar()->click();
    });
    acepto();
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO,CODIGO,TOTALML,LETRA FROM CTAPROCOMP WHERE "
                                   "CODIGO='OP'")),
              QStringList{QStringLiteral("000100000031|OP|2420|A")});
    // The dialog only chose the number: the posting's acceptance raised the counter to it.
    EXPECT_EQ(filas(QStringLiteral("SELECT SUBSTR(FUNCION,1,8) FROM TABLAS WHERE "
                                   "CLAVE='SI091OP0001'")),
              QStringList{QStringLiteral("00000031")});
    EXPECT_EQ(filas(QStringLiteral("SELECT CABEZA,SALDOML FROM CTAPRO WHERE APLICADO="
                                   "'000000000000' ORDER BY CABEZA")),
              (QStringList{QStringLiteral("000100000001|0"), QStringLiteral("000100000002|0")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT TIPO,CARTA FROM RETENCIO")),
              QStringList{QStringLiteral("G|000100000001")});
    EXPECT_TRUE(ventana->Estado().Comprobantes.Vacia(0)) << "the window clears the order posted";
    EXPECT_TRUE(finales.isEmpty());
}

// An own cheque typed in the means dialog from the order's means grid: the dialog refuses a
// stub outside every chequebook of the bank's account (below its first cheque, past its last,
// issued before the book's date), a number that account already issued (cheque 120) and a due
// date more than sixty days before the order, each with its message, and keeps the grid
// untouched; the book's last cheque, a cheque the account only took in and one due sixty days
// before are written to the grid's first row.
TEST_P(AceptarOrdenPago, AnOwnChequeIsCheckedAgainstItsChequebooksIssuesAndDueDate)
{
    // Cheque 120 of the bank's account already issued; cheque 130 only came into it.
    for (const char *linea : {"'0001','H','CP','00000120'", "'0002','D','CP','00000130'"})
        ejecuto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,DH,"
                               "CODCOMP,NROCOMP,CUENTA,IMPLOCAL) VALUES ('2026-02-01','OP','0001',"
                               "'00000001','X',%1,'111010',50)")
                    .arg(QLatin1String(linea)));
    ASSERT_NO_FATAL_FAILURE(tecleoOrden(Orden::Definitiva));
    struct Caso
    {
        const char *nombre, *cheque;
        int emision, vencimiento; // the cheque's dates, in days from the order's
        const char *mensaje;
    };
    const Caso casos[] = {
        {"a stub below the account's chequebook", "00000090", 0, 0, "Chequera Inexistente."},
        {"a stub past the chequebook's last cheque", "00000150", 0, 0, "Chequera Inexistente."},
        {"issued before the chequebook's date", "00000110", -74, -60, "Chequera Inexistente."},
        {"a cheque the account already issued", "00000120", 0, 0, "Nro. de Cheque Duplicado."},
        {"due 61 days before the order", "00000101", -61, -61, "Fecha de Vencimiento Erronea."},
        {"the chequebook's last cheque", "00000149", 0, 0, nullptr},
        {"a cheque the account only took in", "00000130", 0, 0, nullptr},
        {"due 60 days before the order", "00000102", -60, -60, nullptr},
    };
    const QDate base(2026, 3, 15);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.respondo(Dialogos::Respuesta::Si);
        ventana->ProcesarMediosPago(QStringLiteral("I"));
        dialogos.olvido();
        bool aceptado = false;
        QString titulo;
        alMostrarse<FRMOPCarga2>([&](FRMOPCarga2 *d) {
            titulo = d->windowTitle();
            d->COMCodigo()->setValor(QStringLiteral("CP"));
            d->COMBanco()->setValor(QStringLiteral("011"));
            d->TXTNumero()->setText(QLatin1String(c.cheque));
            d->TXTTalon()->setText(QLatin1String(c.cheque));
            d->TXTEmision()->setValor(base.addDays(c.emision));
            d->TXTVencimiento()->setValor(base.addDays(c.vencimiento));
            d->TXTImporteML()->setValor(100);
            d->Aceptar();
            aceptado = !d->isVisible();
            if (!aceptado)
                d->Cancelar();
        });
        ventana->ProcesarMediosPago(QStringLiteral("N"));
        EXPECT_EQ(titulo, QStringLiteral("Ingrese el medio de Pago"));
        const ArregloLineas &m = ventana->Estado().MediosPago;
        QStringList dichos;
        for (const Dialogos::Mensaje &mensaje : dialogos.mostrados())
            dichos << mensaje.texto;
        if (c.mensaje != nullptr) {
            EXPECT_FALSE(aceptado);
            EXPECT_EQ(dichos, QStringList{QString::fromUtf8(c.mensaje)});
            EXPECT_TRUE(m(0, 0).isEmpty());
        } else {
            EXPECT_TRUE(aceptado) << dichos.join(u'|').toStdString();
            QStringList fila;
            for (int k = 0; k <= 15; ++k)
                fila << m(0, k);
            const QString cheque = QLatin1String(c.cheque);
            const QString fecha = base.addDays(c.vencimiento).toString(u"dd/MM/yyyy");
            EXPECT_EQ(fila.join(u'|'), u"CP|" + cheque + u'|' + cheque + u'|' + fecha +
                                           u"|011|Banco Nacion|01|L|100,00|100,00|C|P|SI34|0001|" +
                                           fecha + u'|');
        }
    }
}

// A means dialog closed by its title bar after it refused an own cheque gives nothing back: a
// new row stays empty and a row being modified keeps every column it had.
TEST_P(AceptarOrdenPago, AMeansDialogClosedAfterARefusalLeavesTheGridAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(tecleoOrden(Orden::Definitiva));
    const auto cheque = [](const char *numero, const char *talon, bool cerrar) {
        alMostrarse<FRMOPCarga2>([=](FRMOPCarga2 *d) {
            d->COMCodigo()->setValor(QStringLiteral("CP"));
            d->COMBanco()->setValor(QStringLiteral("011"));
            d->TXTNumero()->setText(QLatin1String(numero));
            d->TXTTalon()->setText(QLatin1String(talon));
            d->TXTEmision()->setValor(QDate(2026, 3, 15));
            d->TXTVencimiento()->setValor(QDate(2026, 3, 15));
            d->TXTImporteML()->setValor(100);
            d->Aceptar();
            if (cerrar && d->isVisible())
                d->close();
        });
    };
    const auto fila0 = [this] {
        QStringList fila;
        for (int k = 0; k <= 16; ++k)
            fila << ventana->Estado().MediosPago(0, k);
        return fila.join(u'|');
    };
    cheque("00000090", "00000090", true);
    ventana->ProcesarMediosPago(QStringLiteral("N"));
    EXPECT_EQ(fila0(), QStringLiteral("||||||||||||||||"));

    cheque("00000102", "00000102", false);
    ventana->ProcesarMediosPago(QStringLiteral("N"));
    const QString escrita = fila0();
    ASSERT_TRUE(escrita.startsWith(QStringLiteral("CP|00000102|")));
    ventana->Tabla2()->setFilaActual(0);
    cheque("00000103", "00000090", true);
    ventana->ProcesarMediosPago(QStringLiteral("M"));
    EXPECT_EQ(fila0(), escrita);
}

// An own cheque is written to the supplier's cheque payee, to its bond payee when paid in bonds
// (an option payments alone have), and a double click on the payee goes through the supplier's
// name, the bond payee and the cheque payee in turn; a cancelled dialog leaves the grid as it was.
TEST_P(AceptarOrdenPago, AnOwnChequesPayeeFollowsTheCurrencyAndCyclesOnADoubleClick)
{
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET ORDENCHEQ='Vecino Cheques',ORDENBONO="
                           "'Vecino Bonos' WHERE NUMERO='0000009'"));
    ASSERT_NO_FATAL_FAILURE(tecleoOrden(Orden::Definitiva));
    QStringList vistos;
    int monedas = 0;
    alMostrarse<FRMOPCarga2>([&](FRMOPCarga2 *d) {
        d->COMCodigo()->setValor(QStringLiteral("CP"));
        monedas = d->OPTMoneda()->ListCount();
        vistos << d->TXTOrden()->text();
        d->OPTMoneda()->setListIndex(2);
        vistos << d->TXTOrden()->text();
        for (int vez = 0; vez < 3; ++vez) {
            QTest::mouseDClick(d->TXTOrden(), Qt::LeftButton);
            vistos << d->TXTOrden()->text();
        }
        d->Cancelar();
    });
    ventana->ProcesarMediosPago(QStringLiteral("N"));
    EXPECT_EQ(monedas, 3);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Vecino Cheques"), QStringLiteral("Vecino Bonos"),
                                   QStringLiteral("Vecino S.A."), QStringLiteral("Vecino Bonos"),
                                   QStringLiteral("Vecino Cheques")}));
    EXPECT_TRUE(ventana->Estado().MediosPago(0, 0).isEmpty());
}

// A received value pays only from the portfolio: one the portfolio never held and one already
// delivered are refused; one in it fills the dialog from its row as the number is left and
// comes back with its own branch and signer. A supplier document whose number is already open
// in the supplier's account is refused; another one comes back without a bank.
TEST_P(AceptarOrdenPago, AReceivedValueOrADocumentIsCheckedAgainstThePortfolioAndTheAccount)
{
    carteraDePrueba();
    filaTablas(QStringLiteral("SI121DA"), funcionTablas({{1, "Documento"}, {16, "DA"}}));
    ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO) VALUES ('0000009','000100000300','DA','000000000000',"
                           "'DA','000100000300')"));
    ASSERT_NO_FATAL_FAILURE(tecleoOrden(Orden::Definitiva));
    struct Caso
    {
        const char *nombre, *codigo, *numero, *mensaje;
        const char *fila; // columns 0 to 16 of the row written
        bool dejoNumero = true; // the number is left before Accept
    };
    const Caso casos[] = {
        {"a cheque the portfolio never held", "CH", "00000500", "El Valor No Existe", nullptr},
        {"a cheque already delivered", "CH", "00000502", "Valor Depositado o Entregado", nullptr},
        {"a cheque in the portfolio", "CH", "00000501", nullptr,
         "CH|00000501|00000777|20/03/2026|011|Banco Nacion|02|L|300,00|300,00|C|C|SI34|0003|"
         "01/03/2026||20-11111111-2"},
        {"a cheque in the portfolio accepted with the caret in its number", "CH", "00000501",
         nullptr,
         "CH|00000501|00000777|20/03/2026|011|Banco Nacion|02|L|300,00|300,00|C|C|SI34|0003|"
         "01/03/2026||20-11111111-2",
         false},
        {"a document open in the supplier's account", "DA", "00000300",
         "Ya existe un Documento/Factura de Crédito con esa numeración.", nullptr},
        {"another document", "DA", "00000301", nullptr,
         "DA|00000301|00000301|15/03/2026||DOCUMENTO|01|L|80,00|80,00||P|SI12|0001|15/03/2026||"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.respondo(Dialogos::Respuesta::Si);
        ventana->ProcesarMediosPago(QStringLiteral("I"));
        dialogos.olvido();
        bool aceptado = false;
        alMostrarse<FRMOPCarga2>([&](FRMOPCarga2 *d) {
            d->COMCodigo()->setValor(QLatin1String(c.codigo));
            d->TXTNumero()->setText(QLatin1String(c.numero));
            // Leaving the number reads it; Accept reads it all the same.
            d->TXTNumero()->setFocus();
            if (c.dejoNumero)
                d->TXTTalon()->setFocus();
            // What a value from the portfolio brought stays locked as it came.
            if (d->TXTImporteML()->isEnabled()) {
                d->TXTEmision()->setValor(QDate(2026, 3, 15));
                d->TXTVencimiento()->setValor(QDate(2026, 3, 15));
                d->TXTImporteML()->setValor(80);
            }
            if (d->COMBanco()->isEnabled()) {
                d->COMBanco()->setValor(QStringLiteral("011"));
                d->TXTTalon()->setText(QLatin1String(c.numero));
            }
            d->Aceptar();
            aceptado = !d->isVisible();
            if (!aceptado)
                d->Cancelar();
        });
        ventana->ProcesarMediosPago(QStringLiteral("N"));
        const ArregloLineas &m = ventana->Estado().MediosPago;
        QStringList dichos;
        for (const Dialogos::Mensaje &mensaje : dialogos.mostrados())
            dichos << mensaje.texto;
        if (c.mensaje != nullptr) {
            EXPECT_FALSE(aceptado);
            ASSERT_FALSE(dichos.isEmpty());
            EXPECT_EQ(dichos.last(), QString::fromUtf8(c.mensaje));
            EXPECT_TRUE(m(0, 0).isEmpty());
        } else {
            EXPECT_TRUE(aceptado) << dichos.join(u'|').toStdString();
            QStringList fila;
            for (int k = 0; k <= 16; ++k)
                fila << m(0, k);
            EXPECT_EQ(fila.join(u'|'), QString::fromUtf8(c.fila));
        }
    }
}

// Switching from a received value the portfolio filled to an own cheque types its amounts and
// dates again, so that the own cheque's date checks apply; an own cheque lists only the banks
// with a funds account, a received one every bank.
TEST_P(AceptarOrdenPago, ChangingTheCodeUnlocksAPortfolioValueAndAnOwnChequeListsBanksWithAnAccount)
{
    carteraDePrueba();
    filaTablas(QStringLiteral("SI351022"), funcionTablas({{1, "Banco sin cuenta"}}));
    ASSERT_NO_FATAL_FAILURE(tecleoOrden(Orden::Definitiva));
    QStringList bancos, dichos;
    bool bloqueado = false, desbloqueado = false;
    alMostrarse<FRMOPCarga2>([&](FRMOPCarga2 *d) {
        const auto banco = [d](const char *codigo) {
            d->COMBanco()->setValor(QLatin1String(codigo));
            return d->COMBanco()->Valor();
        };
        d->COMCodigo()->setValor(QStringLiteral("CH"));
        bancos << banco("022");
        d->TXTNumero()->setText(QStringLiteral("00000501"));
        salgoDelNumero(d, Qt::TabFocusReason);
        bloqueado = !d->TXTImporteML()->isEnabled() && !d->TXTVencimiento()->isEnabled();
        d->COMCodigo()->setValor(QStringLiteral("CP"));
        desbloqueado = d->TXTImporteML()->isEnabled() && d->TXTImporteME()->isEnabled() &&
                       d->OPTMoneda()->isEnabled() && d->TXTEmision()->isEnabled() &&
                       d->TXTVencimiento()->isEnabled() && d->TXTTalon()->isEnabled();
        bancos << banco("022") << banco("011");
        d->TXTNumero()->setText(QStringLiteral("00000101"));
        d->TXTTalon()->setText(QStringLiteral("00000101"));
        d->TXTEmision()->setValor(QDate(2026, 1, 13));
        d->TXTVencimiento()->setValor(QDate(2026, 1, 13));
        d->TXTImporteML()->setValor(100);
        dialogos.olvido();
        d->Aceptar();
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            dichos << m.texto;
        d->Cancelar();
    });
    ventana->ProcesarMediosPago(QStringLiteral("N"));
    EXPECT_TRUE(bloqueado);
    EXPECT_TRUE(desbloqueado);
    EXPECT_EQ(bancos, (QStringList{QStringLiteral("022"), QString(), QStringLiteral("011")}));
    EXPECT_EQ(dichos, QStringList{QStringLiteral("Fecha de Vencimiento Erronea.")});
    EXPECT_TRUE(ventana->Estado().MediosPago(0, 0).isEmpty());
}

// The number is read as the user leaves it, not as the dialog loses the focus to another
// window or to a popup: a received value the portfolio never held is spoken of only when the
// user moves on from it.
TEST_P(AceptarOrdenPago, TheNumberIsReadOnlyWhenTheUserLeavesIt)
{
    carteraDePrueba();
    ASSERT_NO_FATAL_FAILURE(tecleoOrden(Orden::Definitiva));
    QList<QStringList> dichos;
    alMostrarse<FRMOPCarga2>([&](FRMOPCarga2 *d) {
        d->COMCodigo()->setValor(QStringLiteral("CH"));
        d->TXTNumero()->setText(QStringLiteral("00000500"));
        for (const Qt::FocusReason razon :
             {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::TabFocusReason}) {
            dialogos.olvido();
            salgoDelNumero(d, razon);
            QStringList textos;
            for (const Dialogos::Mensaje &m : dialogos.mostrados())
                textos << m.texto;
            dichos << textos;
        }
        d->Cancelar();
    });
    ventana->ProcesarMediosPago(QStringLiteral("N"));
    EXPECT_EQ(dichos, (QList<QStringList>{{}, {}, {QStringLiteral("El Valor No Existe")}}));
    EXPECT_TRUE(ventana->Estado().MediosPago(0, 0).isEmpty());
}

// The cash tab's bonds and bank transfer reach the posted fund movement: the bond at its units
// times the unit price, the transfer on the bank's local account with its value code and
// voucher; a double click on the local cash gives it what is left to pay, so that the order
// balances. The payment advice names the transfer's bank and the bond as the tab shows them.
TEST_P(AceptarOrdenPago, TheCashTabsBondAndTransferArePosted)
{
    // The movement code imputes to the supplier and to funds, its cash (and, with no account of
    // their own, the bonds) to 111001; its accounts are defined to their last sub-row.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='%1' WHERE CLAVE='SI121OP'")
                .arg(funcionTablas(
                    {{1, "Orden de Pago"}, {16, "OP"}, {19, "1"}, {50, "O"}, {60, "-"}})));
    filaTablas(QStringLiteral("SI581POP00"), funcionTablas({{25, "111001"}}));
    filaTablas(QStringLiteral("SI581POP02"), funcionTablas({}));
    ClsPlanctas caja;
    caja.setConexionActiva(*ConexionGestion);
    caja.setNroCuenta(QStringLiteral("CAJA"));
    caja.setTIPOCUENTA(QStringLiteral("E"));
    ASSERT_TRUE(caja.Grabar(QStringLiteral("I")));
    // The supplier takes payment advices.
    ServidorSmtp servidor{{}};
    ASSERT_TRUE(servidor.listo());
    filaTablas(QStringLiteral("SI1710000000"),
               QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
    ejecuto(QStringLiteral("INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
                           "('0000009','AP','pagos@vecino.com.ar')"));
    ArchivoUsuarios::Usuario usuario;
    usuario.Nombre = QStringLiteral("COMPRAS");
    usuario.Email = QStringLiteral("compras@firma.com.ar");
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(usuario);
    CorreoUsuario::InstaloCorreo();
    struct SinCorreo
    {
        ~SinCorreo()
        {
            Correo::instalar(nullptr);
            Correo::instalarTransporte(nullptr);
        }
    } sinCorreo;
    ASSERT_NO_FATAL_FAILURE(tecleoOrden(Orden::Definitiva, QStringLiteral("CAJA")));
    const auto numero = [this](const char *nombre) {
        return ventana->findChild<EditNumero *>(QLatin1String(nombre));
    };
    auto *moneda1 = ventana->findChild<ComboMultiColumna *>(QStringLiteral("COMMoneda1"));
    ASSERT_NE(moneda1, nullptr);
    moneda1->setValor(QStringLiteral("U"));
    Q_EMIT moneda1->activated(moneda1->currentIndex());
    numero("TXTBonoNac")->setValor(100);
    numero("TXTTransfML")->setValor(1000);
    ventana->findChild<ComboMultiColumna *>(QStringLiteral("COMBanco"))
        ->setValor(QStringLiteral("011"));
    ventana->findChild<ComboMultiColumna *>(QStringLiteral("COMValor"))
        ->setValor(QStringLiteral("TR"));
    ventana->findChild<QLineEdit *>(QStringLiteral("TXTTransfComp"))
        ->setText(QStringLiteral("123"));
    ventana->findChild<EditFecha *>(QStringLiteral("TXTTransfFecha"))->setValor(QDate(2026, 3, 14));
    QTest::mouseDClick(numero("TXTDifML"), Qt::LeftButton);
    const double aPagar = ventana->Estado().ImporteAPagar;
    EXPECT_DOUBLE_EQ(numero("TXTDifML")->Valor(), aPagar - 1150);
    EXPECT_DOUBLE_EQ(ventana->Estado().SaldoOrden, 0);

    acepto(); // to the imputation's tab, which builds it
    filaTablas(QStringLiteral("SI091CG0001"), QStringLiteral(" "));
    alMostrarse<FRMNumeraOP>([](FRMNumeraOP *d) {
        d->TXTNumeracion()->setText(QStringLiteral("00000032"));
        d->SPNCopias(0)->setValue(0);
        d->CMDAceptar()->click();
    });
    acepto();
    QStringList dichos;
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        dichos << m.texto;
    ASSERT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP WHERE CODIGO='OP'")),
              QStringList{QStringLiteral("1")})
        << dichos.join(u'|').toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT CUENTA,DH,IMPLOCAL,CODCOMP,NROCOMP,BANCO FROM MOVFDOSI "
                                   "WHERE DH='H' AND CUENTA IN ('111001','111010') ORDER BY RNG")),
              (QStringList{QStringLiteral("111001|H|1250|||"), QStringLiteral("111001|H|150|||"),
                           QStringLiteral("111010|H|1000|TR|00000123|011")}));
    // The next order's transfer starts blank, dated today.
    EXPECT_TRUE(ventana->findChild<QLineEdit *>(QStringLiteral("TXTTransfComp"))->text().isEmpty());
    EXPECT_EQ(ventana->findChild<EditFecha *>(QStringLiteral("TXTTransfFecha"))->Valor(),
              QDate::currentDate());
    EXPECT_DOUBLE_EQ(numero("TXTTransfML")->Valor(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !servidor.recibidos().isEmpty(); }));
    const QString aviso = servidor.recibidos()[0][QStringLiteral("cuerpo")].toString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("\nBanco: Banco Nacion\n"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("\nBono U 100,00 Cotizacion ")))
        << aviso.toStdString();
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(AceptarOrdenPago);

} // namespace
