// The payment-order window's Accept offscreen on each engine: a transitory order typed end to
// end (header, "Co&ntinuar", every unpaid voucher) and numbered in the number dialog is saved
// with its rows and the window clears it; a cancelled number dialog saves nothing and keeps it;
// a definitive order paid in cash is posted.

#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "EstadoOrdenPago.h"
#include "FRMNumeraOP.h"
#include "FRMOrdenPago.h"
#include "FilasDePrueba.h"
#include "PerfilUsuario.h"
#include "TablaDeCampos.h"
#include "VentanasDePrueba.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString filaAceptarOP(std::initializer_list<std::pair<int, const char *>> piezas)
{
    QString f(100, u' ');
    for (const auto &[pos, t] : piezas)
        f.replace(pos - 1, int(qstrlen(t)), QString::fromUtf8(t));
    return f;
}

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
        filaTablas(QStringLiteral("SI021PRI"), filaAceptarOP({{1, "Resp.Inscripto"}, {18, "A"}}));
        filaTablas(
            QStringLiteral("SI121OP"),
            filaAceptarOP({{1, "Orden de Pago"}, {16, "OP"}, {19, "1"}, {50, "P"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121FC"), filaAceptarOP({{1, "Factura"}, {16, "FP"}}));
        filaTablas(QStringLiteral("SI2610001"), filaAceptarOP({{1, "Casa Central"}}));
        filaTablas(QStringLiteral("SI911E01"), filaAceptarOP({{1, "Pagos"}}));
        // Income tax: 2 % of what exceeds 1000 in the month.
        filaTablas(QStringLiteral("SI4915"),
                   filaAceptarOP({{1, "Servicios"}, {16, "1000"}, {26, "2"}}));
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
    // A new transitory order of the supplier, confirmed, paying every unpaid voucher.
    void tecleoOrden()
    {
        ventana->Procesar(QStringLiteral("N"));
        Campos::Tabla &c = ventana->Cabecera();
        c.setValor(QStringLiteral("TXTProveedor"), QStringLiteral("0000009"));
        ventana->AlEnter(c.Control(QStringLiteral("TXTProveedor")));
        c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
        c.setValor(QStringLiteral("COMEFE"), QStringLiteral("E01"));
        c.setValor(QStringLiteral("TXTCotizacion"), 1.0);
        c.setValor(QStringLiteral("TXTFecEmision"), QDate(2026, 3, 15));
        c.setValor(QStringLiteral("TXTConcepto"), QStringLiteral("Marzo"));
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                          Qt::LeftButton);
        QStringList dichos;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            dichos << m.texto;
        ASSERT_TRUE(ventana->TABDatos()->isEnabled()) << dichos.join(u'|').toStdString();
        ventana->ProcesarComprobantes(QStringLiteral("7"));
        ASSERT_FALSE(ventana->Estado().Comprobantes.Vacia(1));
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
    EXPECT_TRUE(ventana->Estado().Comprobantes.Vacia(0)) << "the window clears the order saved";
    EXPECT_TRUE(finales.isEmpty());
}

// A definitive order typed end to end: its imputation proposed on its tab, the balance paid in
// cash, numbered in the dialog; its supplier voucher pays both invoices and the window clears.
TEST_P(AceptarOrdenPago, ADefinitiveOrderTypedEndToEndIsPosted)
{
    ventana->Procesar(QStringLiteral("15"));
    Campos::Tabla &c = ventana->Cabecera();
    c.setValor(QStringLiteral("TXTProveedor"), QStringLiteral("0000009"));
    ventana->AlEnter(c.Control(QStringLiteral("TXTProveedor")));
    c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
    c.setValor(QStringLiteral("COMEFE"), QStringLiteral("E01"));
    c.setValor(QStringLiteral("TXTCotizacion"), 1.0);
    c.setValor(QStringLiteral("TXTFecEmision"), QDate(2026, 3, 15));
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                      Qt::LeftButton);
    ASSERT_TRUE(ventana->TABDatos()->isEnabled());
    ventana->ProcesarComprobantes(QStringLiteral("7"));
    const double aPagar = ventana->Estado().ImporteAPagar;
    ASSERT_GT(aPagar, 0);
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

TMOX_MOTORES_DE_PRUEBA(AceptarOrdenPago);

} // namespace
