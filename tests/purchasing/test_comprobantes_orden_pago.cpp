// The vouchers tab and the totals tab of the payment-order window offscreen on each engine:
// every unpaid voucher loaded with the withholding slots following each change, one voucher
// through the voucher-to-pay dialog with its refusals, the limit of the rows, and the deductions
// dialog that "Co&ntinuar" opens for a supplier with jurisdictions.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ComprobantesOrdenPago.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EmpresaDePrueba.h"
#include "EstadoOrdenPago.h"
#include "FRMDeducciones.h"
#include "FRMMovProvCli.h"
#include "FRMOPCarga1.h"
#include "FRMOrdenPago.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "TablaDeCampos.h"
#include "VentanasDePrueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each piece is a 1-based column and its text, laid over a row of 100 blanks.
QString filaEn(std::initializer_list<std::pair<int, const char *>> piezas)
{
    // The column is 1-based and the string 0-based, hence pos - 1: {16, "1000"} fills indexes 15
    // to 18. The length is counted in bytes, which equals the character count for the ASCII texts
    // given here, so every piece overwrites as many blanks as it brings and the later columns stay
    // in place.
    QString f(100, u' ');
    for (const auto &[pos, t] : piezas)
        f.replace(pos - 1, int(qstrlen(t)), QString::fromUtf8(t));
    return f;
}

// Gives each test one supplier, 0000009, with three vouchers (unpaid, half paid and fully paid)
// and a payment-order window already shown. The expected amounts in the tests are worked out from
// these vouchers and the income-tax row, so a change to either moves them all.
class VouchersTabOrdenPago : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before the tables are touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The settings are a global shared with the other tests of the program; this copy is what
        // TearDown puts back.
        m_datos = DatosGenerales;
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        // The order's date and the vouchers' dates, all in March 2026, fall inside this period.
        DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.FechaTrabajo = QDate(2026, 3, 15);
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.PAIS.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########0.00");
        DatosGenerales.FormatoImportes2 = QStringLiteral("##########0.00");
        PerfilUsuario = QStringLiteral("COMPRAS ");
        // The table keys end in codes used elsewhere in the fixture: RI and 5 are in the
        // supplier's row, FC in the vouchers, OP and E01 in the header typed by abroOrden, and
        // 0001 is the branch set above. Change both sides together.
        filaTablas(QStringLiteral("SI021PRI"), filaEn({{1, "Resp.Inscripto"}, {18, "A"}}));
        filaTablas(QStringLiteral("SI121OP"),
                   filaEn({{1, "Orden de Pago"}, {16, "OP"}, {19, "1"}, {50, "P"}}));
        filaTablas(QStringLiteral("SI121FC"), filaEn({{1, "Factura"}, {16, "FP"}}));
        filaTablas(QStringLiteral("SI2610001"), filaEn({{1, "Casa Central"}}));
        // Income tax: 2 % of what exceeds 1000 in the month.
        filaTablas(QStringLiteral("SI4915"), filaEn({{1, "Servicios"}, {16, "1000"}, {26, "2"}}));
        filaTablas(QStringLiteral("SI911E01"), filaEn({{1, "Pagos"}}));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,RETGAN) VALUES "
                               "('0000009','Vecino S.A.','RI','5')"));
        // Arguments are total, balance, net and letter. The first voucher owes everything, the
        // second half of its 1210, and the third nothing, so a load of unpaid vouchers must bring
        // exactly two.
        comprobante("000100000001", 12100, 12100, 10000, "A");
        comprobante("000100000002", 1210, 605, 1000, "A");
        comprobante("000100000003", 1210, 0, 1000, "A");
        // Built after the settings and rows, so anything the window reads while it is constructed
        // is already in place.
        ventana = std::make_unique<FRMOrdenPago>();
        ventana->resize(900, 640);
        ventana->show();
    }
    void TearDown() override
    {
        // The window goes first, while the settings and the company it works on still exist.
        ventana.reset();
        DatosGenerales = m_datos;
        PerfilUsuario.clear();
        EmpresaDePrueba::TearDown();
    }
    // Writes a voucher as two rows tied by supplier and internal number: the account entry with
    // its total and balance, and the detail with its taxed amounts. The net serves both as taxed
    // amount and as income-tax base, and the VAT is the difference: 12100 less 10000 gives 2100.
    void comprobante(const char *numero, double total, double saldo, double neto, const char *letra)
    {
        // The marker %1 appears several times and a single arg fills them all, so the number is
        // also the internal and the real number of the voucher.
        ejecuto(
            QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                           "CODAPLICAD,NROINTERNO,MONEDAORIG,TOTALML,SALDOML,NROREAL,FECEMISION,"
                           "FECCONTAB) VALUES ('0000009','%1','FC','000000000000','FC','%1',"
                           "'L',%2,%3,'%1','2026-03-01','2026-03-01')")
                .arg(QLatin1String(numero))
                .arg(total)
                .arg(saldo));
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,TOTALML,"
                               "GRAVT1ML,GRAVGANML,IVAT1ML,SIGNO,LETRA,CODRETGAN) VALUES "
                               "('0000009','%1','FC',%2,%3,%3,%4,1,'%5','5')")
                    .arg(QLatin1String(numero))
                    .arg(total)
                    .arg(neto)
                    .arg(total - neto)
                    .arg(QLatin1String(letra)));
    }
    // A new definitive order of the supplier, confirmed.
    void abroOrden()
    {
        ventana->Procesar(QStringLiteral("15"));
        Campos::Tabla &c = ventana->Cabecera();
        c.setValor(QStringLiteral("TXTProveedor"), QStringLiteral("0000009"));
        // Enter in the supplier brings its regime and jurisdictions, as typing it does.
        ventana->AlEnter(c.Control(QStringLiteral("TXTProveedor")));
        c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
        c.setValor(QStringLiteral("COMEFE"), QStringLiteral("E01"));
        c.setValor(QStringLiteral("TXTCotizacion"), 1.0);
        c.setValor(QStringLiteral("TXTFecEmision"), QDate(2026, 3, 15));
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                          Qt::LeftButton);
        // A fatal assertion leaves only this helper, so the tests call it within
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(ventana->TABDatos()->isEnabled());
    }
    // Reads the amount as the window shows it, not from the state. Slot 0 carries the sum of the
    // vouchers and slot 1 the income tax withheld.
    double casillero(int i) const
    {
        return RutinasGenerales::ConviertoNumero(ventana->TXTRetencion(i)->text());
    }
    // Returns the texts shown so far and forgets them, so each call covers only what was said
    // since the previous one.
    QStringList avisos()
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        dialogos.olvido();
        return t;
    }

    std::unique_ptr<FRMOrdenPago> ventana;
    // The struct keyword is needed because the global variable of the same name hides the type.
    struct DatosGenerales m_datos;
};

TEST_P(VouchersTabOrdenPago, EveryUnpaidVoucherEntersAndTheSlotsFollowEachChange)
{
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    EXPECT_EQ(ventana->LabelT(1)->text(), QStringLiteral("Ganancias (2784)"));
    // This supplier has no jurisdiction, so the slot is unused; the deductions test below sees it
    // take the regime's name.
    EXPECT_EQ(ventana->LabelT(6)->text(), QStringLiteral("Sin Uso"));
    EXPECT_TRUE(ventana->TXTRetencion(1)->isReadOnly());
    ventana->ProcesarComprobantes(QStringLiteral("7"));
    EXPECT_EQ(avisos(), QStringList{});
    // Kept as a reference because the checks after the removals must see the window's current
    // rows.
    const EstadoOrdenPago &e = ventana->Estado();
    EXPECT_EQ(e.Comprobantes(0, 2), QStringLiteral("000100000001"));
    EXPECT_EQ(e.Comprobantes(1, 2), QStringLiteral("000100000002"));
    // The third voucher has no balance and must not take a row.
    EXPECT_TRUE(e.Comprobantes.Vacia(2));
    // The half-paid voucher by its balance, subject in proportion.
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(e.Comprobantes(1, 5)), 500);
    // 12100 + 605 = 12705. The subject amounts add up to 10500, of which 9500 exceeds the 1000
    // exempt, and 2 % of that is 190. What is left to pay is 12705 - 190 = 12515.
    EXPECT_DOUBLE_EQ(casillero(0), 12705);
    EXPECT_DOUBLE_EQ(casillero(1), 190);
    // The first nine characters of the label are skipped to leave only the amount.
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(
                         ventana->findChild<QLabel *>(QStringLiteral("LBLApagar"))->text().mid(9)),
                     12515);

    // Loading again reports each voucher already there.
    ventana->ProcesarComprobantes(QStringLiteral("7"));
    EXPECT_EQ(avisos().first(),
              QStringLiteral("El comprobante 0001-00000001 ya se encuentra cargado."));

    // The first voucher removed: the slots follow.
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The row is made both current and selected before the removal is asked for.
    ventana->Tabla1()->setFilaActual(0);
    ventana->Tabla1()->Vista()->selectRow(0);
    ventana->ProcesarComprobantes(QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(casillero(0), 605);
    // Only 500 is subject now, below the 1000 exempt, so the withholding drops to zero rather than
    // going negative.
    EXPECT_DOUBLE_EQ(casillero(1), 0);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ventana->ProcesarComprobantes(QStringLiteral("C"));
    EXPECT_TRUE(e.Comprobantes.Vacia(0));
    EXPECT_DOUBLE_EQ(casillero(0), 0);
}

TEST_P(VouchersTabOrdenPago, SeveralChosenInTheSupplierMovementsEnterInTheOrderChosen)
{
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    bool visto = false;
    // The handler is set before the call that opens the dialog, since it acts while that call is
    // still running. The flag proves it ran.
    alMostrarse<FRMMovProvCli>([&](FRMMovProvCli *d) {
        visto = true;
        d->Continuar();
        d->Tabla1()->VoyAFila(0);
        d->SeleccionarTodos();
    });
    ventana->ProcesarComprobantes(QStringLiteral("6"));
    ASSERT_TRUE(visto);
    EXPECT_EQ(avisos(), QStringList{});
    const EstadoOrdenPago &e = ventana->Estado();
    EXPECT_EQ(e.Comprobantes(0, 2), QStringLiteral("000100000001"));
    EXPECT_EQ(e.Comprobantes(1, 2), QStringLiteral("000100000002"));
    EXPECT_TRUE(e.Comprobantes.Vacia(2));
    // The same two vouchers as in the bulk load, so the same 190 withheld.
    EXPECT_DOUBLE_EQ(casillero(1), 190);
}

TEST_P(VouchersTabOrdenPago, OneVoucherThroughTheDialogAndItsRefusals)
{
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    struct Caso
    {
        const char *nombre;
        const char *sucursal, *numero;
        double sujeto;
        const char *aviso;
    };
    // The first two cases fail on the voucher itself, one unknown and one with a zero balance. The
    // all-zero number is taken as an advance, which needs no voucher but does need a subject
    // amount.
    const Caso casos[] = {
        {"a number that is no voucher with a balance", "0001", "00000099", 0,
         "No existe el comprobante seleccionado o no tiene saldo."},
        {"a paid one", "0001", "00000003", 0,
         "No existe el comprobante seleccionado o no tiene saldo."},
        {"an advance with no subject amount", "0000", "00000000", 0,
         "Ingrese el Importe Sujeto a Retención para el Cálculo de las Retenciones."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        bool visto = false;
        alMostrarse<FRMOPCarga1>([&](FRMOPCarga1 *d) {
            d->TXTNumS()->setText(QString::fromLatin1(c.sucursal));
            d->TXTNum()->setText(QString::fromLatin1(c.numero));
            d->LeoComprobante();
            d->Aceptar();
            // Taken after Aceptar: a refusal must leave the dialog open for correction. Cancelar
            // then closes it so that ProcesarComprobantes can return.
            visto = d->isVisible();
            d->Cancelar();
        });
        ventana->ProcesarComprobantes(QStringLiteral("N"));
        EXPECT_TRUE(visto);
        // Exactly one message is expected from reading and accepting together. The texts have
        // accents, hence UTF-8 here and Latin-1 for the digits.
        EXPECT_EQ(avisos(), QStringList{QString::fromUtf8(c.aviso)});
        EXPECT_TRUE(ventana->Estado().Comprobantes.Vacia(0));
    }

    // Only digits are taken in the branch and the number.
    alMostrarse<FRMOPCarga1>([](FRMOPCarga1 *d) {
        // Cleared first so that the fields hold nothing but what the keystrokes let through.
        d->TXTNumS()->clear();
        d->TXTNum()->clear();
        QTest::keyClicks(d->TXTNumS(), QStringLiteral("0' OR 1"));
        QTest::keyClicks(d->TXTNum(), QStringLiteral("2;--x"));
        EXPECT_EQ(d->TXTNumS()->text(), QStringLiteral("01"));
        EXPECT_EQ(d->TXTNum()->text(), QStringLiteral("2"));
        d->Cancelar();
    });
    ventana->ProcesarComprobantes(QStringLiteral("N"));

    // The browse offers the vouchers with a balance, by date or by number, and the row chosen
    // fills the voucher.
    alMostrarse<FRMOPCarga1>([](FRMOPCarga1 *d) {
        // Ordered by number, row 1, counted from 0, is the second voucher. The paid one is left
        // out, which makes two rows.
        d->OrdenoPorFecha(false);
        d->Buscar();
        ASSERT_TRUE(d->Tabla1()->isVisible());
        ASSERT_EQ(d->Tabla1()->CantidadFilas(), 2);
        d->Tabla1()->VoyAFila(1);
        EXPECT_EQ(d->TXTNumS()->text() + d->TXTNum()->text(), QStringLiteral("000100000002"));
        EXPECT_DOUBLE_EQ(d->TXTImporte()->Valor(), 605);
        EXPECT_DOUBLE_EQ(d->TXTSujeto()->Valor(), 500);
        d->Buscar();
        EXPECT_FALSE(d->Tabla1()->isVisible());
        d->Cancelar();
    });
    ventana->ProcesarComprobantes(QStringLiteral("N"));
    EXPECT_TRUE(ventana->Estado().Comprobantes.Vacia(0));

    // A part of the second voucher: the subject amount follows the amount typed.
    alMostrarse<FRMOPCarga1>([](FRMOPCarga1 *d) {
        d->TXTNumS()->setText(QStringLiteral("1"));
        d->TXTNum()->setText(QStringLiteral("2"));
        ASSERT_TRUE(d->LeoComprobante());
        EXPECT_EQ(d->TXTNumS()->text(), QStringLiteral("0001"));
        EXPECT_DOUBLE_EQ(d->TXTImporte()->Valor(), 605);
        EXPECT_FALSE(d->TXTSujeto()->isEnabled());
        // Setting the value from code is not the same as leaving the field, so editingFinished is
        // emitted by hand to have the subject amount recalculated: 1000 * 121 / 1210 = 100.
        d->TXTImporte()->setValor(121);
        Q_EMIT d->TXTImporte()->editingFinished();
        EXPECT_DOUBLE_EQ(d->TXTSujeto()->Valor(), 100);
        d->Aceptar();
    });
    ventana->ProcesarComprobantes(QStringLiteral("N"));
    const EstadoOrdenPago &e = ventana->Estado();
    EXPECT_EQ(e.Comprobantes(0, 2), QStringLiteral("000100000002"));
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(e.Comprobantes(0, 4)), 121);
    // The tax part follows the same proportion: 210 * 121 / 1210 = 21.
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(e.DatosComprobantes(0, 7)), 21);
    EXPECT_DOUBLE_EQ(casillero(0), 121);
    // The voucher went into row 0 and the grid has moved on to the next free row.
    EXPECT_EQ(ventana->Tabla1()->FilaActual(), 1);

    // The same voucher again is refused, without the bulk loads' final period.
    alMostrarse<FRMOPCarga1>([](FRMOPCarga1 *d) {
        d->TXTNumS()->setText(QStringLiteral("0001"));
        d->TXTNum()->setText(QStringLiteral("00000002"));
        d->LeoComprobante();
        d->Aceptar();
    });
    ventana->ProcesarComprobantes(QStringLiteral("N"));
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("El comprobante 0001-00000002 ya se encuentra "
                                                   "cargado")});
}

TEST_P(VouchersTabOrdenPago, ALetterMVoucherBarsTheOtherLetters)
{
    // Added before the order is opened. Its number is the lowest of the supplier's, so it enters
    // first and sets the letter; the two letter A vouchers are then refused, with one message
    // each.
    comprobante("000000000009", 2420, 2420, 2000, "M");
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    ventana->ProcesarComprobantes(QStringLiteral("7"));
    const QString mezcla = QStringLiteral(
        "No se pueden mezclar Facturas con diferentes Letras en una misma Orden de Pago.");
    EXPECT_EQ(avisos(), (QStringList{mezcla, mezcla}));
    EXPECT_EQ(ventana->Estado().Comprobantes(0, 2), QStringLiteral("000000000009"));
    EXPECT_TRUE(ventana->Estado().Comprobantes.Vacia(1));
    EXPECT_TRUE(ventana->Estado().HayLetraM);
}

TEST_P(VouchersTabOrdenPago, RowsZeroToFourHundredAndTheNextRefusedNamingTheLimit)
{
    // Works on a state of its own, without the window, so the rows can be filled directly.
    EstadoOrdenPago e;
    e.Proveedor = QStringLiteral("0000009");
    e.ModoProceso = QStringLiteral("7");
    // Fills rows 0 to 399 and leaves only row 400 free.
    for (int i = 0; i < EstadoOrdenPago::kFilas - 1; ++i) {
        e.Comprobantes(i, 0) = QStringLiteral("FC");
        // The fillers use branch 0002, as in 000200000007 for row 7, so the vouchers loaded
        // afterwards are refused for lack of room and not as duplicates.
        e.Comprobantes(i, 2) = QStringLiteral("0002%1").arg(i, 8, 10, QLatin1Char('0'));
    }
    QStringList mensajes;
    // The first callback collects the messages and the second answers yes to any question.
    const ComprobantesOrdenPago::Avisos avisos{[&](const QString &t) { mensajes << t; },
                                               [](const QString &) { return true; }};
    ComprobantesOrdenPago::CargoVarios(e, QStringLiteral("5"),
                                       {{QStringLiteral("000100000001"), QStringLiteral("FC")},
                                        {QStringLiteral("000100000002"), QStringLiteral("FC")}},
                                       avisos);
    // Row 400 takes the first; the second is refused and the load stops.
    EXPECT_EQ(e.Comprobantes(400, 2), QStringLiteral("000100000001"));
    EXPECT_EQ(mensajes, QStringList{QStringLiteral("El comprobante 0001-00000002 no se cargara "
                                                   "porque excede el limite de 400 "
                                                   "comprobantes.")});
}

TEST_P(VouchersTabOrdenPago, TheDeductionsDialogGivesBackThePairsOrCancelsTheEntry)
{
    // The key ends in jurisdiction BA and regime A, the same pair given to the supplier below.
    filaTablas(QStringLiteral("SI531BAA"), filaEn({{1, "General BA"}}));
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET JURISDICCION1='BA',CODIGOIB1='A',RETCONSTRU='S' "
                           "WHERE NUMERO='0000009'"));
    bool abierto = false;
    // Set before abroOrden because the dialog opens inside its click on the continue button.
    alMostrarse<FRMDeducciones>([&](FRMDeducciones *d) {
        abierto = true;
        EXPECT_EQ(d->COMJurisdiccion(0)->Valor(), QStringLiteral("BA"));
        EXPECT_EQ(d->COMIngresosBrutos(0)->Valor(), QStringLiteral("A"));
        // Enabled here, where the supplier has RETCONSTRU at S; the next test passes N and finds
        // it disabled.
        EXPECT_TRUE(d->TXTDeducirConst()->parentWidget()->isEnabled());
        d->TXTDeducirConst()->setValor(10);
        d->Aceptar();
    });
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    EXPECT_TRUE(abierto);
    EXPECT_DOUBLE_EQ(ventana->Estado().Retencion.totalDeducciones, 10);
    EXPECT_EQ(ventana->LabelT(6)->text(), QStringLiteral("General BA"));

    // Cancelled, the entry goes back as its Cancel button does.
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2")),
                      Qt::LeftButton);
    alMostrarse<FRMDeducciones>([](FRMDeducciones *d) { d->Cancelar(); });
    // The steps of abroOrden are repeated by hand because that helper requires the tabs to end up
    // enabled, and here they must stay disabled.
    ventana->Procesar(QStringLiteral("15"));
    Campos::Tabla &c = ventana->Cabecera();
    c.setValor(QStringLiteral("TXTProveedor"), QStringLiteral("0000009"));
    ventana->AlEnter(c.Control(QStringLiteral("TXTProveedor")));
    c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
    c.setValor(QStringLiteral("COMEFE"), QStringLiteral("E01"));
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                      Qt::LeftButton);
    EXPECT_FALSE(ventana->TABDatos()->isEnabled());
}

TEST_P(VouchersTabOrdenPago, TheDeductionsDialogKeepsAJurisdictionWithoutRegimeOpen)
{
    filaTablas(QStringLiteral("SI531BAA"), filaEn({{1, "General BA"}}));
    // The dialog takes its input from these global parameters and leaves its result in them, so
    // they are emptied before being set: text 0 is the first jurisdiction and text 6 comes back
    // with its regime.
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("BA");
    RutinasGenerales::ParametrosTexto[12] = QStringLiteral("N");
    FRMDeducciones d;
    // Shown without running a modal loop, so the test can call Aceptar twice and look at the
    // dialog in between.
    d.show();
    EXPECT_FALSE(d.TXTDeducirConst()->parentWidget()->isEnabled());
    d.Aceptar();
    EXPECT_TRUE(d.isVisible());
    // Encontrado tells the caller whether the dialog was accepted; it must stay false while the
    // jurisdiction has no regime.
    EXPECT_FALSE(Encontrado);
    d.COMIngresosBrutos(0)->setValor(QStringLiteral("A"));
    d.Aceptar();
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[6], QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[0], 0);
}

// The TEST_P bodies above run only through this instantiation, once for each engine.
TMOX_MOTORES_DE_PRUEBA(VouchersTabOrdenPago);

} // namespace
