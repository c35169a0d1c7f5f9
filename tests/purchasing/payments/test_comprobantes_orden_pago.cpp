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
#include "FilasDeGrilla.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "MDIMenuPrincipal.h"
#include "MenuDePrueba.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "ProgramaFalso.h"
#include "PuestoDePrueba.h"
#include "RetencionesOrdenPago.h"
#include "TablaDeCampos.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Fixture for the window's cases: it seeds one supplier, 0000009, with an untouched voucher, a
// half-paid one and a paid one, then opens the window on them. The expected figures in the cases
// come from these amounts, so a change to a seeded voucher or to the income tax row changes the
// expectations below.
class VouchersTabOrdenPago : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base only leaves the base's own SetUp, so it has to be
        // looked at here before any statement runs against the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // What the dialogs keep for the user (the browse's order, the grid's layout) is the
        // test's own: a case never opens on what the one before it left.
        qputenv("TMOX_REGISTRO", m_estacion.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        // The settings are one global structure, so a copy is taken before the first change and
        // TearDown puts it back. A case may therefore set NMOD or a percentage freely.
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
        // The keys end in the codes used further on: RI is the supplier's condition, OP the
        // movement chosen in the order, FC the vouchers' code and E01 the value given to COMEFE.
        // The rows have to be there before the window is built.
        filaTablas(QStringLiteral("SI021PRI"), funcionTablas({{1, "Resp.Inscripto"}, {18, "A"}}));
        filaTablas(QStringLiteral("SI121OP"),
                   funcionTablas({{1, "Orden de Pago"}, {16, "OP"}, {19, "1"}, {50, "P"}}));
        filaTablas(QStringLiteral("SI121FC"), funcionTablas({{1, "Factura"}, {16, "FP"}}));
        filaTablas(QStringLiteral("SI2610001"), funcionTablas({{1, "Casa Central"}}));
        // Income tax: 2 % of what exceeds 1000 in the month.
        filaTablas(QStringLiteral("SI4915"),
                   funcionTablas({{1, "Servicios"}, {16, "1000"}, {26, "2"}}));
        filaTablas(QStringLiteral("SI911E01"), funcionTablas({{1, "Pagos"}}));
        // The cash tab lists the company's banks as the window opens.
        filaTablas(QStringLiteral("SI351001"), funcionTablas({{1, "Banco Uno"}}));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,RETGAN) VALUES "
                               "('0000009','Vecino S.A.','RI','5')"));
        // Arguments are total, balance, net and letter. The first voucher owes all of 12100, the
        // second 605 of 1210, the third nothing, so a load of the unpaid ones must bring exactly
        // the first two.
        comprobante("000100000001", 12100, 12100, 10000, "A");
        comprobante("000100000002", 1210, 605, 1000, "A");
        comprobante("000100000003", 1210, 0, 1000, "A");
        ventana = std::make_unique<FRMOrdenPago>();
        ventana->resize(900, 640);
        ventana->show();
    }
    void TearDown() override
    {
        // The window goes first, while the registry path, the settings and the database it was
        // opened on are still in place.
        ventana.reset();
        qunsetenv("TMOX_REGISTRO");
        DatosGenerales = m_datos;
        PerfilUsuario.clear();
        EmpresaDePrueba::TearDown();
    }
    // Inserts one voucher as a pair of rows tied by supplier and NROINTERNO: the balance goes in
    // CTAPRO, the taxable breakdown in CTAPROCOMP. The same twelve digits, four of branch and
    // eight of number, serve as CABEZA, NROINTERNO and NROREAL.
    void comprobante(const char *numero, double total, double saldo, double neto, const char *letra)
    {
        ejecuto(
            QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                           "CODAPLICAD,NROINTERNO,MONEDAORIG,TOTALML,SALDOML,NROREAL,FECEMISION,"
                           "FECCONTAB) VALUES ('0000009','%1','FC','000000000000','FC','%1',"
                           "'L',%2,%3,'%1','2026-03-01','2026-03-01')")
                .arg(QLatin1String(numero))
                .arg(total)
                .arg(saldo));
        // The tax is the difference between total and net: 12100 with a net of 10000 stores 2100
        // in IVAT1ML. The net goes in twice, once as the amount subject to that tax and once as
        // the amount subject to income tax.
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
        // The assertion that follows returns from this helper alone, which is why the cases wrap
        // the call in ASSERT_NO_FATAL_FAILURE; otherwise they would go on with the tabs disabled.
        confirmoOrden();
        ASSERT_TRUE(ventana->TABDatos()->isEnabled());
    }
    // Fills the heading and presses the button without judging the outcome, for the cases where
    // the entry is expected to stop or be cancelled. abroOrden adds the check that the tabs
    // opened.
    void confirmoOrden()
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
        // The click is handled before this call returns, including a deductions dialog that it
        // opens. Whatever has to answer that dialog must be registered beforehand with
        // alMostrarse.
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                          Qt::LeftButton);
    }
    // Reads the amount from the text on screen, so a slot computed but not shown would fail too.
    // Slot 0 is the amount of the order, 1 the income tax, 6 onwards the gross-income regimes and
    // 13 the general contributions.
    double casillero(int i) const
    {
        return RutinasGenerales::ConviertoNumero(ventana->TXTRetencion(i)->text());
    }
    // Hands over the notices shown so far and forgets them, so a second call sees just what came
    // in between. Comparing with an empty list also proves that no unexpected notice appeared.
    QStringList avisos()
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        dialogos.olvido();
        return t;
    }

    // Holds registro.ini. GoogleTest builds a new fixture object for each case, so the folder is
    // new each time and is deleted with the object.
    QTemporaryDir m_estacion;
    std::unique_ptr<FRMOrdenPago> ventana;
    // The word struct is needed because the global variable of the same name hides the type.
    struct DatosGenerales m_datos;
};

// Follows the slots through a load, a repeated load, the removal of one voucher and the removal of
// the rest, to show that they are recomputed on each change and not just added to.
TEST_P(VouchersTabOrdenPago, EveryUnpaidVoucherEntersAndTheSlotsFollowEachChange)
{
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    EXPECT_EQ(ventana->LabelT(1)->text(), QStringLiteral("Ganancias (2784)"));
    EXPECT_EQ(ventana->LabelT(6)->text(), QStringLiteral("Sin Uso"));
    EXPECT_TRUE(ventana->TXTRetencion(1)->isReadOnly());
    // The codes this file passes: "7" loads every unpaid voucher, "6" opens the supplier's
    // movements, "N" opens the voucher dialog, "E" removes the current row and "C" empties the
    // grid.
    ventana->ProcesarComprobantes(QStringLiteral("7"));
    EXPECT_EQ(avisos(), QStringList{});
    // A reference to the window's own state, not a copy: the checks after the removals read the
    // new contents through it.
    const EstadoOrdenPago &e = ventana->Estado();
    // Column 2 holds the voucher's number, column 4 the amount assigned and column 5 the amount
    // subject to withholding. Row 2 stays empty because the third voucher has no balance.
    EXPECT_EQ(e.Comprobantes(0, 2), QStringLiteral("000100000001"));
    EXPECT_EQ(e.Comprobantes(1, 2), QStringLiteral("000100000002"));
    EXPECT_TRUE(e.Comprobantes.Vacia(2));
    // The half-paid voucher by its balance, subject in proportion.
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(e.Comprobantes(1, 5)), 500);
    // The order's amount is the sum of the balances, 12100 + 605 = 12705.
    EXPECT_DOUBLE_EQ(casillero(0), 12705);
    // The tax is worked out on the sum of the subject amounts, not voucher by voucher: 10000 + 500
    // = 10500, less the 1000 exempt leaves 9500, and 2 % of that is 190.
    EXPECT_DOUBLE_EQ(casillero(1), 190);
    // The first nine characters of the label are its caption and are skipped before the amount is
    // read. What is left to pay is 12705 - 190 = 12515.
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(
                         ventana->findChild<QLabel *>(QStringLiteral("LBLApagar"))->text().mid(9)),
                     12515);

    // Loading again reports each voucher already there.
    ventana->ProcesarComprobantes(QStringLiteral("7"));
    EXPECT_EQ(avisos().first(),
              QStringLiteral("El comprobante 0001-00000001 ya se encuentra cargado."));

    // The first voucher removed: the slots follow.
    dialogos.respondo(Dialogos::Respuesta::Si);
    // Both the grid's current row and the view's selection are placed on the voucher, as a click
    // by the user would leave them. The answer to the confirmation was queued before, since the
    // question is asked inside the call.
    ventana->Tabla1()->setFilaActual(0);
    ventana->Tabla1()->Vista()->selectRow(0);
    ventana->ProcesarComprobantes(QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(casillero(0), 605);
    // The voucher that remains has 500 subject to tax, below the 1000 exempt, so the slot falls
    // from 190 to zero and must not go negative.
    EXPECT_DOUBLE_EQ(casillero(1), 0);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ventana->ProcesarComprobantes(QStringLiteral("C"));
    EXPECT_TRUE(e.Comprobantes.Vacia(0));
    EXPECT_DOUBLE_EQ(casillero(0), 0);
}

// The movements dialog gives back several vouchers at once. They must take rows 0 and 1 in order
// and give the same withholding, 190, as the load of all the unpaid ones.
TEST_P(VouchersTabOrdenPago, SeveralChosenInTheSupplierMovementsEnterInTheOrderChosen)
{
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    // The expectations inside a dialog's callback prove nothing if the dialog never opens. This
    // flag turns that silent pass into a failure.
    bool visto = false;
    alMostrarse<FRMMovProvCli>([&](FRMMovProvCli *d) {
        visto = true;
        // Continuar comes first because it is what lists the movements; there is no row to stand
        // on or select before it. SeleccionarTodos then takes the list and ends the dialog.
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
    // A paid voucher exists but gets the same notice as a number that does not, since the dialog
    // looks for vouchers with a balance. Zeros in both branch and number mean an advance, which
    // has no voucher to take the subject amount from, so the user must enter it.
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
        // The callback runs inside ProcesarComprobantes, while the dialog is open, so capturing
        // the loop's variables by reference is valid.
        alMostrarse<FRMOPCarga1>([&](FRMOPCarga1 *d) {
            d->TXTNumS()->setText(QString::fromLatin1(c.sucursal));
            d->TXTNum()->setText(QString::fromLatin1(c.numero));
            d->LeoComprobante();
            d->Aceptar();
            // Still visible after Aceptar means the refusal kept the dialog open for a correction.
            // The Cancelar that follows lets ProcesarComprobantes return.
            visto = d->isVisible();
            d->Cancelar();
        });
        ventana->ProcesarComprobantes(QStringLiteral("N"));
        EXPECT_TRUE(visto);
        // A list of exactly one notice: reading the voucher and accepting the dialog must not both
        // complain about the same problem.
        EXPECT_EQ(avisos(), QStringList{QString::fromUtf8(c.aviso)});
        EXPECT_TRUE(ventana->Estado().Comprobantes.Vacia(0));
    }

    // Only digits are taken in the branch and the number.
    alMostrarse<FRMOPCarga1>([](FRMOPCarga1 *d) {
        d->TXTNumS()->clear();
        d->TXTNum()->clear();
        // The characters are sent as keystrokes because setText does not pass through the checks a
        // field makes on typing. Of "0' OR 1" only "01" may remain, and of "2;--x" only "2".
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
        // Both vouchers carry the same date here, so ordering by number is what makes row 1
        // certain to be the second one.
        d->OrdenoPorFecha(false);
        const int alto = d->height();
        d->Buscar();
        ASSERT_TRUE(d->Tabla1()->isVisible());
        // The dialog grows to hold the browse, and shrinks back when it closes.
        EXPECT_GE(d->height(), alto + d->Tabla1()->minimumHeight());
        // Two rows and not three: the paid voucher is not offered.
        ASSERT_EQ(d->Tabla1()->CantidadFilas(), 2);
        d->Tabla1()->VoyAFila(1);
        EXPECT_EQ(d->TXTNumS()->text() + d->TXTNum()->text(), QStringLiteral("000100000002"));
        EXPECT_DOUBLE_EQ(d->TXTImporte()->Valor(), 605);
        EXPECT_DOUBLE_EQ(d->TXTSujeto()->Valor(), 500);
        // The same call that opened the browse closes it, and the dialog must return to exactly
        // the height measured at the start.
        d->Buscar();
        EXPECT_FALSE(d->Tabla1()->isVisible());
        EXPECT_EQ(d->height(), alto);
        d->Cancelar();
    });
    ventana->ProcesarComprobantes(QStringLiteral("N"));
    // Going through the rows filled the dialog's fields, but cancelling leaves the order without a
    // voucher.
    EXPECT_TRUE(ventana->Estado().Comprobantes.Vacia(0));

    // A part of the second voucher: the subject amount follows the amount typed.
    alMostrarse<FRMOPCarga1>([](FRMOPCarga1 *d) {
        d->TXTNumS()->setText(QStringLiteral("1"));
        d->TXTNum()->setText(QStringLiteral("2"));
        // Reading the voucher completes the short entries with zeros, "1" to "0001" and "2" to
        // "00000002", and so finds 000100000002.
        ASSERT_TRUE(d->LeoComprobante());
        EXPECT_EQ(d->TXTNumS()->text(), QStringLiteral("0001"));
        EXPECT_DOUBLE_EQ(d->TXTImporte()->Valor(), 605);
        // For a voucher that exists the subject amount is derived from it and cannot be typed; the
        // user changes it through the amount.
        EXPECT_FALSE(d->TXTSujeto()->isEnabled());
        d->TXTImporte()->setValor(121);
        // Setting a value from code does not emit editingFinished, which Qt sends on Enter or when
        // the field is left. It is emitted by hand so that the dialog recomputes.
        Q_EMIT d->TXTImporte()->editingFinished();
        // In the proportion of the balance: 500 * 121 / 605 = 100.
        EXPECT_DOUBLE_EQ(d->TXTSujeto()->Valor(), 100);
        d->Aceptar();
    });
    ventana->ProcesarComprobantes(QStringLiteral("N"));
    const EstadoOrdenPago &e = ventana->Estado();
    EXPECT_EQ(e.Comprobantes(0, 2), QStringLiteral("000100000002"));
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(e.Comprobantes(0, 4)), 121);
    // The tax contained in the part being paid: 121 less the 100 subject gives 21.
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(e.DatosComprobantes(0, 7)), 21);
    EXPECT_DOUBLE_EQ(casillero(0), 121);
    // The voucher entered row 0 and the grid moves on to the empty row after it, ready for the
    // next one.
    EXPECT_EQ(ventana->Tabla1()->FilaActual(), 1);

    // The same voucher again is refused, without the bulk loads' final period.
    alMostrarse<FRMOPCarga1>([](FRMOPCarga1 *d) {
        d->TXTNumS()->setText(QStringLiteral("0001"));
        d->TXTNum()->setText(QStringLiteral("00000002"));
        d->LeoComprobante();
        // No Cancelar is needed here, unlike in the refusals above: the dialog accepts the voucher
        // and closes, and the repetition is found afterwards, when the order is about to take the
        // row.
        d->Aceptar();
    });
    ventana->ProcesarComprobantes(QStringLiteral("N"));
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("El comprobante 0001-00000002 ya se encuentra "
                                                   "cargado")});
}

// Letter M vouchers cannot share an order with others, so the first voucher to enter decides which
// letters may follow.
TEST_P(VouchersTabOrdenPago, ALetterMVoucherBarsTheOtherLetters)
{
    // Its number is lower than those of the two letter A vouchers, so the load reaches it first.
    // With a higher number it would be the one refused.
    comprobante("000000000009", 2420, 2420, 2000, "M");
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    ventana->ProcesarComprobantes(QStringLiteral("7"));
    const QString mezcla = QStringLiteral(
        "No se pueden mezclar Facturas con diferentes Letras en una misma Orden de Pago.");
    // One notice for each of the two letter A vouchers: this refusal skips the voucher and the
    // load goes on, whereas reaching the row limit stops it.
    EXPECT_EQ(avisos(), (QStringList{mezcla, mezcla}));
    EXPECT_EQ(ventana->Estado().Comprobantes(0, 2), QStringLiteral("000000000009"));
    EXPECT_TRUE(ventana->Estado().Comprobantes.Vacia(1));
    EXPECT_TRUE(ventana->Estado().HayLetraM);
}

// Works on a state built by hand and calls the loader directly, with no order open in the window.
// The fixture still matters, as it supplies the two real vouchers that are loaded.
TEST_P(VouchersTabOrdenPago, RowsZeroToFourHundredAndTheNextRefusedNamingTheLimit)
{
    EstadoOrdenPago e;
    e.Proveedor = QStringLiteral("0000009");
    e.ModoProceso = QStringLiteral("7");
    // Fills rows 0 to 399 and leaves a single free row, number 400, which is the last one that
    // kFilas allows.
    for (int i = 0; i < EstadoOrdenPago::kFilas - 1; ++i) {
        e.Comprobantes(i, 0) = QStringLiteral("FC");
        // Branch 0002 with the row as an eight-digit number, for example 000200000007 for row 7.
        // The fixture's vouchers are of branch 0001, so the ones loaded next cannot be refused as
        // repeated.
        e.Comprobantes(i, 2) = QStringLiteral("0002%1").arg(i, 8, 10, QLatin1Char('0'));
    }
    QStringList mensajes;
    // The loader speaks through two callbacks: one receives the notices, which are collected here,
    // and the other answers questions, here with yes.
    const ComprobantesOrdenPago::Avisos avisos{[&](const QString &t) { mensajes << t; },
                                               [](const QString &) { return true; }};
    ComprobantesOrdenPago::CargoVarios(e, QStringLiteral("5"),
                                       {{QStringLiteral("000100000001"), QStringLiteral("FC")},
                                        {QStringLiteral("000100000002"), QStringLiteral("FC")}},
                                       avisos);
    // Row 400 takes the first; the second is refused and the load stops.
    EXPECT_EQ(e.Comprobantes(400, 2), QStringLiteral("000100000001"));
    // The limit named in the notice is the index of the last row. Counting from row 0, the state
    // holds 401 vouchers when it is full.
    EXPECT_EQ(mensajes, QStringList{QStringLiteral("El comprobante 0001-00000002 no se cargara "
                                                   "porque excede el limite de 400 "
                                                   "comprobantes.")});
}

// Covers both ways out of the dialog when it opens in the middle of confirming the heading:
// accepted, its figures reach the order; cancelled, the heading is not confirmed.
TEST_P(VouchersTabOrdenPago, TheDeductionsDialogGivesBackThePairsOrCancelsTheEntry)
{
    // The key ends in the jurisdiction followed by the regime code, BA and A, the same pair given
    // to the supplier below. This row supplies the caption checked on slot 6.
    filaTablas(QStringLiteral("SI531BAA"), funcionTablas({{1, "General BA"}}));
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET JURISDICCION1='BA',CODIGOIB1='A',RETCONSTRU='S' "
                           "WHERE NUMERO='0000009'"));
    bool abierto = false;
    alMostrarse<FRMDeducciones>([&](FRMDeducciones *d) {
        abierto = true;
        EXPECT_EQ(d->COMJurisdiccion(0)->Valor(), QStringLiteral("BA"));
        EXPECT_EQ(d->COMIngresosBrutos(0)->Valor(), QStringLiteral("A"));
        // The deduction for construction is inside a frame that is enabled because the supplier
        // has RETCONSTRU='S'. With "N" it stays disabled, as the next case checks.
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
    // Cleared so that the second check cannot pass on the first opening.
    abierto = false;
    alMostrarse<FRMDeducciones>([&](FRMDeducciones *d) {
        abierto = true;
        d->Cancelar();
    });
    // confirmoOrden and not abroOrden, because this time the tabs must stay disabled.
    confirmoOrden();
    EXPECT_TRUE(abierto);
    EXPECT_FALSE(ventana->TABDatos()->isEnabled());
}

// Opens the dialog on its own, without the order window. Its input and output are the global
// parameters, and Encontrado tells the caller whether it was accepted.
TEST_P(VouchersTabOrdenPago, TheDeductionsDialogKeepsAJurisdictionWithoutRegimeOpen)
{
    filaTablas(QStringLiteral("SI531BAA"), funcionTablas({{1, "General BA"}}));
    // The parameters are shared by the dialogs and keep what the last one left, so they are
    // cleared before being filled. They must be complete before the dialog is constructed.
    RutinasGenerales::LimpioParametros();
    // Text 0 is the first jurisdiction, text 6 its regime and text 12 the construction mark. Text
    // 6 is left empty on purpose, to give a jurisdiction without a regime.
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("BA");
    RutinasGenerales::ParametrosTexto[12] = QStringLiteral("N");
    FRMDeducciones d;
    d.show();
    EXPECT_FALSE(d.TXTDeducirConst()->parentWidget()->isEnabled());
    d.Aceptar();
    EXPECT_TRUE(d.isVisible());
    // Refused: the dialog stays open and nothing is reported as accepted. Once the regime is
    // chosen, the same Aceptar goes through.
    EXPECT_FALSE(Encontrado);
    d.COMIngresosBrutos(0)->setValor(QStringLiteral("A"));
    d.Aceptar();
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[6], QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[0], 0);
}

// The vouchers grid shows the main window's shared menu prepared for it, and puts it back as
// designed; the context-menu key shows it too, and with Shift the grid's own menu keeps its
// layout under the grid's name.
TEST_P(VouchersTabOrdenPago, TheVouchersGridShowsTheSharedMenuAndWithShiftTheGridsOwn)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    QTableView *vista = ventana->Tabla1()->Vista();
    // Opens the menu over the grid and returns its visible items, with "(no)" after the disabled
    // ones. If an item is named it is also triggered.
    const auto elijo = [&](const QString &item, bool conTecla = false) {
        QStringList vistos;
        // Scheduled before the click because the open menu holds the call until it closes; the
        // timer fires inside the menu's own event loop. The references stay valid because the
        // click returns after that.
        QTimer::singleShot(0, menu, [&] {
            for (QAction *a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    vistos << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(no)"));
            // A separate pass, so that the list is complete before the chosen action runs and has
            // a chance to change the menu.
            for (QAction *a : menu->actions())
                if (!item.isEmpty() && a->text() == item)
                    a->trigger();
            // Triggering an action from code does not close the popup as a click on it would.
            // Without this the call that opened the menu would not return.
            menu->close();
        });
        if (conTecla)
            QTest::keyClick(vista, Qt::Key_Menu);
        else
            QTest::mouseClick(vista->viewport(), Qt::RightButton);
        return vistos;
    };
    // With no voucher loaded there is nothing to remove or modify, so those three items are
    // disabled while the ways of adding remain.
    EXPECT_EQ(elijo(QStringLiteral("Todos los Impagos")),
              (QStringList{"Nuevo", "Eliminar(no)", "Modificar(no)", "Eliminar Todo(no)",
                           "Seleccionar Varios", "Todos los Impagos"}));
    const EstadoOrdenPago &e = ventana->Estado();
    EXPECT_EQ(e.Comprobantes(1, 2), QStringLiteral("000100000002"));
    EXPECT_DOUBLE_EQ(casillero(0), 12705);

    // Dismissed without a choice, only the amount to pay is recomputed.
    ventana->Tabla1()->setFilaActual(0);
    EXPECT_EQ(elijo({}, true), (QStringList{"Nuevo", "Eliminar", "Modificar", "Eliminar Todo",
                                            "Seleccionar Varios", "Todos los Impagos"}));
    EXPECT_EQ(e.Comprobantes(1, 2), QStringLiteral("000100000002"));
    EXPECT_DOUBLE_EQ(casillero(0), 12705);

    dialogos.respondo(Dialogos::Respuesta::Si);
    elijo(QStringLiteral("Eliminar Todo"));
    EXPECT_TRUE(e.Comprobantes.Vacia(0));
    EXPECT_DOUBLE_EQ(casillero(0), 0);
    // Hidden items and the separator are included here, unlike in elijo: a text changed or an item
    // added for the grid and not undone would show up in this list.
    QStringList puestos;
    for (QAction *a : menu->actions())
        puestos << a->text();
    EXPECT_EQ(puestos,
              (QStringList{"Nuevo", "Eliminar", "Modificar", "Copiar", "Imagenes o Adjuntos", "-"}))
        << "the shared menu is put back";

    ASSERT_NO_FATAL_FAILURE(GuardoAnchoDesdeSuMenu(*ventana->Tabla1(), 1, 3000,
                                                   QStringLiteral("Ordenes de Pago T1"), dialogos,
                                                   Qt::ShiftModifier));
    // A second window reads the layout from the registry file this case uses, which proves that
    // the width was saved and not just applied to the first grid.
    FRMOrdenPago otra;
    EXPECT_NEAR(otra.Tabla1()->Columna(1).Width, 3000, 20);
}

// The means grid shows the main window's shared menu with its five items, Delete and Delete
// All only over a row, and puts it back as designed; with Shift the grid's own menu keeps its
// layout under the grid's name.
TEST_P(VouchersTabOrdenPago, TheMeansGridShowsTheSharedMenuAndWithShiftTheGridsOwn)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    // The means grid is on the second tab, which has to be in front for the click to land on a
    // visible grid.
    ventana->TABDatos()->setCurrentIndex(1);
    QTableView *vista = ventana->Tabla2()->Vista();
    QStringList vistos;
    // Set before the click, as the menu blocks until it is closed. It just records the items and
    // dismisses the menu without choosing one.
    QTimer::singleShot(0, menu, [&] {
        for (QAction *a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                vistos << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(no)"));
        menu->close();
    });
    QTest::mouseClick(vista->viewport(), Qt::RightButton);
    EXPECT_EQ(vistos, (QStringList{"Nuevo", "Eliminar(no)", "Modificar(no)", "Seleccionar Valores",
                                   "Eliminar Todo(no)"}));
    QStringList puestos;
    for (QAction *a : menu->actions())
        puestos << a->text();
    EXPECT_EQ(puestos,
              (QStringList{"Nuevo", "Eliminar", "Modificar", "Copiar", "Imagenes o Adjuntos", "-"}))
        << "the shared menu is put back";

    ASSERT_NO_FATAL_FAILURE(GuardoAnchoDesdeSuMenu(*ventana->Tabla2(), 1, 2500,
                                                   QStringLiteral("Ordenes de Pago T2"), dialogos,
                                                   Qt::ShiftModifier));
    // The two grids of the window save under different names, T1 and T2, so neither layout
    // replaces the other.
    FRMOrdenPago otra;
    EXPECT_NEAR(otra.Tabla2()->Columna(1).Width, 2500, 20);
}

// The withholding slots and the vouchers grid bring their tabs forward; a slot left shows the
// computed amount again, whatever was put in it.
TEST_P(VouchersTabOrdenPago, TheSlotsAndTheGridSelectTheirTabsAndASlotLeftShowsTheComputedAmount)
{
    // Qt gives the keyboard focus to a widget only in the active window; otherwise setFocus waits
    // and no focus event would reach the slots.
    ASSERT_TRUE(FocoDePrueba::Activa(*ventana));
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    ventana->ProcesarComprobantes(QStringLiteral("7"));
    // Keeps the text as formatted on screen, so the later comparison covers the format as well as
    // the amount.
    const QString ganancias = ventana->TXTRetencion(1)->text();
    ASSERT_DOUBLE_EQ(casillero(1), 190);
    // Starts from another tab, so that finding tab 3 in front can only come from the slot
    // receiving the focus.
    ventana->TABDatos()->setCurrentIndex(0);
    ventana->TXTRetencion(1)->setFocus(Qt::OtherFocusReason);
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(ventana->TABDatos()->currentIndex(), 3);
    // The slot is read-only for the user, but setText still changes it. That leaves a wrong text
    // for the loss of focus to correct.
    ventana->TXTRetencion(1)->setText(QStringLiteral("999"));
    ventana->TXTRetencion(2)->setFocus(Qt::OtherFocusReason);
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(ventana->TXTRetencion(1)->text(), ganancias);

    // The grid lies on the first tab: its focus, however it comes, shows that tab.
    QFocusEvent foco(QEvent::FocusIn, Qt::OtherFocusReason);
    // The event is delivered straight to the view, so the check does not depend on which widget
    // held the focus before.
    QApplication::sendEvent(ventana->Tabla1()->Vista(), &foco);
    EXPECT_EQ(ventana->TABDatos()->currentIndex(), 0);
}

// The browse of the voucher dialog: its own menu has only "Ordenado Por Fecha", ticked while it
// orders by date, and switches the order, which the user keeps for the next time; Enter on a
// voucher goes on to its amount, and the right button on the amounts starts the calculator.
TEST_P(VouchersTabOrdenPago, TheDialogsBrowseSwitchesItsOrderFromItsOneItemMenu)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    // Stands in for the desktop calculator. It leaves a file called argumentos in its folder when
    // started, and the end of the case waits for that file.
    ProgramaFalso calculadora(QStringLiteral("gnome-calculator"));
    // The second voucher issued first.
    ejecuto(QStringLiteral("UPDATE CTAPRO SET FECEMISION='2026-02-01' WHERE "
                           "CABEZA='000100000002'"));
    ASSERT_NO_FATAL_FAILURE(abroOrden());
    // With the second voucher dated first, the two orders are opposite lists, so the rows alone
    // tell which order is in force.
    const QStringList porFecha{QStringLiteral("000100000002"), QStringLiteral("000100000001")};
    const QStringList porNumero{QStringLiteral("000100000001"), QStringLiteral("000100000002")};
    bool visto = false;
    alMostrarse<FRMOPCarga1>([&](FRMOPCarga1 *d) {
        visto = true;
        ASSERT_TRUE(FocoDePrueba::Activa(*d));
        d->Buscar();
        EXPECT_EQ(ValoresDeGrilla(*d->Tabla1(), QStringLiteral("CABEZA")), porFecha);
        // In date order row 1 is the first voucher, which is why the number expected after Enter
        // ends in 1.
        d->Tabla1()->VoyAFila(1);
        QTest::keyClick(d->Tabla1()->Vista(), Qt::Key_Return);
        EXPECT_TRUE(d->TXTImporte()->hasFocus());
        EXPECT_EQ(d->TXTNum()->text(), QStringLiteral("00000001"));
        // Enter in a field goes on to the next one; it never accepts the dialog.
        QTest::keyClick(d->TXTImporte(), Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->TXTImporte()->hasFocus());

        // What the menu shows, its one item taken or the menu closed without a choice; nothing
        // when no menu opened.
        const auto veoMenu = [&](bool elijo, const std::function<void()> &pido) {
            QStringList vistos;
            // A timer object and not QTimer::singleShot, so that it can be stopped below if no
            // menu opened. Otherwise it would fire later, when the locals it refers to are gone.
            QTimer abierto;
            abierto.setSingleShot(true);
            QObject::connect(&abierto, &QTimer::timeout, menu, [&] {
                for (QAction *a : menu->actions())
                    if (a->isVisible())
                        vistos << a->text() + (a->isChecked() ? QStringLiteral("[x]") : QString());
                // The texts were collected before this, so the list returned shows the tick as it
                // was when the menu opened, not after the switch.
                if (elijo)
                    menu->actions().first()->trigger();
                menu->close();
            });
            abierto.start(0);
            pido();
            abierto.stop();
            return vistos;
        };
        EXPECT_EQ(
            veoMenu(true,
                    [&] { QTest::mouseClick(d->Tabla1()->Vista()->viewport(), Qt::RightButton); }),
            QStringList{QStringLiteral("Ordenado Por Fecha[x]")});
        EXPECT_EQ(ValoresDeGrilla(*d->Tabla1(), QStringLiteral("CABEZA")), porNumero);
        // The context-menu key opens the same menu; closed without a choice, the order stays.
        EXPECT_EQ(veoMenu(false, [&] { QTest::keyClick(d->Tabla1()->Vista(), Qt::Key_Menu); }),
                  QStringList{QStringLiteral("Ordenado Por Fecha")});
        EXPECT_EQ(ValoresDeGrilla(*d->Tabla1(), QStringLiteral("CABEZA")), porNumero);

        // A heading dropped with Ctrl sorts it descending, as every list does.
        QTest::keyClick(d->Tabla1()->Vista(), Qt::Key_Control);
        d->Tabla1()->AgregoAgrupada(0, false);
        bool cancelo = false;
        // Emits what the grid would send after the drop. The second argument is an output through
        // which the handler could reject the grouping, hence the check that it stays false.
        Q_EMIT d->Tabla1()->ColumnaAgrupada(0, cancelo);
        EXPECT_FALSE(cancelo);
        // Descending by number gives 2 and then 1, which happens to be the same list as by date.
        // The arrow of -1 is what confirms a descending sort on the column.
        EXPECT_EQ(ValoresDeGrilla(*d->Tabla1(), QStringLiteral("CABEZA")), porFecha);
        EXPECT_EQ(d->Tabla1()->Flecha(0), -1);

        // Its filter bar filters it as every list's does.
        d->Tabla1()->setFilterBar(true);
        d->Tabla1()->setFilterText(0, QStringLiteral("000100000002"));
        Q_EMIT d->Tabla1()->FiltroConfirmado();
        EXPECT_EQ(ValoresDeGrilla(*d->Tabla1(), QStringLiteral("CABEZA")),
                  QStringList{QStringLiteral("000100000002")});

        // With Shift, on the right button or the context-menu key, the grid's own menu keeps its
        // layout under the dialog's name.
        const std::pair<const char *, std::function<void()>> conShift[] = {
            {"right button",
             [&] {
                 QTest::mouseClick(d->Tabla1()->Vista()->viewport(), Qt::RightButton,
                                   Qt::ShiftModifier);
             }},
            {"context-menu key",
             [&] { QTest::keyClick(d->Tabla1()->Vista(), Qt::Key_Menu, Qt::ShiftModifier); }},
        };
        for (const auto &[como, pido] : conShift) {
            SCOPED_TRACE(como);
            // Forgets earlier notices so that the count of one below refers to this way of opening
            // the menu alone.
            dialogos.olvido();
            QString grilla;
            // The choice is arranged before the menu is asked for, because asking blocks until
            // something is chosen.
            EligoDelProximoMenu(QStringLiteral("G"), grilla);
            pido();
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
                QStringLiteral("La configuración de la grilla Alta Ordenes de Pago"),
                Qt::CaseInsensitive))
                << dialogos.mostrados()[0].texto.toStdString();
            dialogos.olvido();
        }

        QTest::mouseClick(d->TXTSujeto(), Qt::RightButton);
        // The program starts as a separate process and may take a while, so the file is waited
        // for, up to thirty seconds.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QFile::exists(calculadora.carpeta() + QStringLiteral("/argumentos")); },
            30000));
        d->Cancelar();
    });
    ventana->ProcesarComprobantes(QStringLiteral("N"));
    ASSERT_TRUE(visto);

    // Kept for the user: the next browse opens by number, and its item unticked.
    alMostrarse<FRMOPCarga1>([&](FRMOPCarga1 *d) {
        d->Buscar();
        // Both vouchers are listed again in ascending order: the choice made in the menu was kept,
        // while the filter and the descending sort ended with the earlier dialog.
        EXPECT_EQ(ValoresDeGrilla(*d->Tabla1(), QStringLiteral("CABEZA")), porNumero);
        QStringList vistos;
        QTimer::singleShot(0, menu, [&] {
            for (QAction *a : menu->actions())
                if (a->isVisible())
                    vistos << a->text() + (a->isChecked() ? QStringLiteral("[x]") : QString());
            menu->close();
        });
        Q_EMIT d->Tabla1()->MenuPedido(false);
        EXPECT_EQ(vistos, QStringList{QStringLiteral("Ordenado Por Fecha")});
        d->Cancelar();
    });
    ventana->ProcesarComprobantes(QStringLiteral("N"));
}

// A double click on the amount proposes it from the order's balance: what is over-assigned,
// or, for a row being modified, what the balance leaves of it; a new row with a balance left
// gets none.
TEST_P(VouchersTabOrdenPago, ADoubleClickOnTheAmountProposesWhatTheBalanceLeaves)
{
    struct Caso
    {
        const char *nombre, *modo, *moneda;
        double importe, saldo, cotizacion, propuesto;
    };
    // A negative balance means more assigned than to pay. New rows get the excess: 300 in local
    // currency, or 300 / 150 = 2 in foreign. Modified rows give up the balance: 1000 - 250 = 750,
    // or 10 - 300 / 100 = 7. With a rate of 0 the amount stays at 5, avoiding a division by zero.
    const Caso casos[] = {
        {"more assigned than to pay, local", "N", "L", 0, -300, 1, 300},
        {"more assigned, foreign at the order's rate", "N", "E", 0, -300, 150, 2},
        {"more assigned, foreign without a rate", "N", "E", 5, -300, 0, 5},
        {"a row modified, local", "M", "L", 1000, 250, 1, 750},
        {"a row modified, foreign", "M", "E", 10, 300, 100, 7},
        {"a new row with a balance left", "N", "L", 500, 200, 1, 500},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        RutinasGenerales::LimpioParametros();
        auto &t = RutinasGenerales::ParametrosTexto;
        auto &n = RutinasGenerales::ParametrosNumero;
        t[0] = QStringLiteral("OP");
        // Zeros in branch and number make it an advance, so no voucher is read that could replace
        // the amount given.
        t[2] = QStringLiteral("0000");
        t[3] = QStringLiteral("00000000");
        t[4] = QString::fromLatin1(c.moneda);
        t[19] = QStringLiteral("0000009");
        n[0] = c.importe;
        n[20] = c.cotizacion;
        n[21] = c.saldo;
        // The mode travels in a global too. "N" is a new row and "M" one being modified, and it
        // decides which of the two rules applies.
        CodigoConsulta = QString::fromLatin1(c.modo);
        FRMOPCarga1 d;
        d.show();
        QTest::mouseDClick(d.TXTImporte(), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(d.TXTImporte()->Valor(), c.propuesto);
    }
}

// Where orders keep a film, a voucher of another film is refused; elsewhere the film is not
// looked at.
TEST_P(VouchersTabOrdenPago, AVoucherOfAnotherFilmIsRefusedWhereOrdersKeepOne)
{
    // The text is in lower case and goes on after the film's code, while the order's has spaces
    // around it. The first case therefore proves that case, outer spaces and what follows the code
    // are ignored.
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET XFILLER='peli0001 y mas' WHERE "
                           "NROINTERNO='000100000001'"));
    struct Caso
    {
        const char *nmod, *pelicula;
        bool acepta;
    };
    // An order without a film also refuses a voucher that has one, as the third case shows. In the
    // last, without either code in NMOD, a different film is accepted.
    const Caso casos[] = {
        {"GUXO", " PELI0001 ", true},
        {"WELO", "PELI0002", false},
        {"GUXO", "", false},
        {"", "PELI0002", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.nmod) + "/" + c.pelicula);
        DatosGenerales.NMOD = QString::fromLatin1(c.nmod);
        RutinasGenerales::LimpioParametros();
        auto &t = RutinasGenerales::ParametrosTexto;
        t[0] = QStringLiteral("OP");
        t[2] = QStringLiteral("0001");
        t[3] = QStringLiteral("00000001");
        t[4] = QStringLiteral("L");
        t[19] = QStringLiteral("0000009");
        t[22] = QString::fromLatin1(c.pelicula);
        CodigoConsulta = QStringLiteral("N");
        FRMOPCarga1 d;
        d.show();
        // The voucher can be read in all four cases; the film is compared on accepting.
        ASSERT_TRUE(d.LeoComprobante());
        d.Aceptar();
        EXPECT_EQ(Encontrado, c.acepta);
        EXPECT_EQ(avisos(), c.acepta
                                ? QStringList{}
                                : QStringList{QStringLiteral("El comprobante corresponde a otra "
                                                             "pelicula.")});
        // A refusal leaves the dialog open and Encontrado false, so the caller enters nothing.
        EXPECT_EQ(d.isVisible(), !c.acepta);
    }
}

// The general contributions are computed where the installation asks whether to, and only
// when the answer is yes; elsewhere they are computed without a question.
TEST_P(VouchersTabOrdenPago, TheGeneralContributionsAreAskedOnlyWhereTheInstallationAsks)
{
    // With a minimum of 0 the slot cannot stay empty for lack of amount, so a zero in slot 13
    // means that the contribution was not computed.
    DatosGenerales.PorcentajeRG1784 = 2;
    DatosGenerales.MinimoRG1784 = 0;
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET RETSUSS='S' WHERE NUMERO='0000009'"));
    const QString pregunta = QStringLiteral("Calcula la Retención del SUSS RG 1784/04 de la "
                                            "A.F.I.P.");
    struct Caso
    {
        const char *nmod, *retsuss;
        bool pregunta;
        Dialogos::Respuesta respuesta;
        bool calcula;
    };
    // The question depends on the supplier as well: with RETSUSS at N there is nothing to compute,
    // so it is not asked even where the installation asks.
    const Caso casos[] = {
        {"ULMA", "S", true, Dialogos::Respuesta::Si, true},
        {"ULMA", "S", true, Dialogos::Respuesta::No, false},
        {"ULMA", "N", false, Dialogos::Respuesta::Si, false},
        {"", "S", false, Dialogos::Respuesta::Si, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.nmod) + "/" + c.retsuss);
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET RETSUSS='%1' WHERE NUMERO='0000009'")
                    .arg(QLatin1String(c.retsuss)));
        DatosGenerales.NMOD = QString::fromLatin1(c.nmod);
        // A new window for each case, built after NMOD and the supplier have been changed, so
        // nothing from the previous order remains in it.
        ventana = std::make_unique<FRMOrdenPago>();
        ventana->show();
        dialogos.olvido();
        // An answer is queued only when the question is expected. One left over could be taken by
        // a different question.
        if (c.pregunta)
            dialogos.respondo(c.respuesta);
        ASSERT_NO_FATAL_FAILURE(abroOrden());
        QStringList preguntas;
        // Looks for this question alone, so other messages shown on confirming the heading do not
        // disturb the check.
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            if (m.texto == pregunta)
                preguntas << m.titulo;
        EXPECT_EQ(preguntas,
                  c.pregunta ? QStringList{QStringLiteral("Orden de Pago")} : QStringList{});
        ventana->ProcesarComprobantes(QStringLiteral("7"));
        EXPECT_EQ(casillero(13) > 0, c.calcula) << casillero(13);
    }
}

// A jurisdiction kept in the deductions whose validity date is past the issue date stops on
// the supplier with its number; one dropped in the dialog no longer counts.
TEST_P(VouchersTabOrdenPago, AJurisdictionPastItsValidityStopsOnTheSupplier)
{
    filaTablas(QStringLiteral("SI531BAA"), funcionTablas({{1, "General BA"}}));
    filaTablas(QStringLiteral("SI531CFA"), funcionTablas({{1, "General CF"}}));
    // The second jurisdiction expires on 2026-03-01, before the order's issue date of 2026-03-15.
    // The first has no validity date set here and must not be reported.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET JURISDICCION1='CF',CODIGOIB1='A',"
                           "JURISDICCION2='BA',CODIGOIB2='A',FECVTOIB2='2026-03-01' WHERE "
                           "NUMERO='0000009'"));
    for (const bool quito : {false, true}) {
        SCOPED_TRACE(quito ? "dropped" : "kept");
        alMostrarse<FRMDeducciones>([quito](FRMDeducciones *d) {
            // Index 1 is the second jurisdiction, counted from 0, while the notice counts from 1
            // and calls it number 2.
            if (quito)
                d->COMJurisdiccion(1)->setValor(QString());
            d->Aceptar();
        });
        ASSERT_NO_FATAL_FAILURE(confirmoOrden());
        // The validity is checked on what the dialog gives back and not on the supplier's record:
        // dropping the expired jurisdiction is enough for the order to open.
        EXPECT_EQ(ventana->TABDatos()->isEnabled(), quito);
        EXPECT_EQ(avisos(), quito ? QStringList{}
                                  : QStringList{QStringLiteral(
                                        "Hasta Fecha de la retención de Ingresos Brutos Nro. 2 "
                                        "supera la fecha de emisión del comprobante.")});
        if (!quito) {
            // The heading stays enabled so that the user can correct the supplier.
            EXPECT_TRUE(ventana->findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
        }
        ventana = std::make_unique<FRMOrdenPago>();
        ventana->show();
    }
}

// The captions of the withholding slots by country and by the supplier's condition.
TEST(TitulosOrdenPago, EachCountryNamesItsSlotsAndTheRestAreUnused)
{
    struct Caso
    {
        const char *pais;
        bool rg2682;
        const char *condicion;
        std::array<const char *, 4> primeros; // slots 1 to 3 and 13
    };
    // The first two rows share the blank country: the change of flag and condition alters the
    // captions of slots 1 to 3 and leaves slot 13 as it was. The row for P has the same condition,
    // "06", and keeps its plain captions.
    const Caso casos[] = {
        {"",
         false,
         "01",
         {"Ganancias (2784)", "I.V.A. (3625)", "Constructoras (4052)",
          "Gral.Contribuciones (1784)"}},
        {"",
         true,
         "06",
         {"Ganancias (2616/09)", "I.V.A. (2616/09)", "Constructoras (2682)",
          "Gral.Contribuciones (1784)"}},
        {"P", false, "06", {"Ganancias", "I.V.A.", "Sin Uso", "Sin Uso"}},
        {"R", false, "", {"4ta.Categoria", "Sin Uso", "Sin Uso", "Sin Uso"}},
        {"B", false, "", {"IBE", "Sin Uso", "Sin Uso", "Sin Uso"}},
        {"C", false, "", {"Rentas", "Sin Uso", "Sin Uso", "Sin Uso"}},
        {"U", true, "", {"Ganancias (2784)", "Sin Uso", "Sin Uso", "Sin Uso"}},
    };
    // Six regimes for slots 6 to 11, in order. Only the second is named, so its caption must
    // appear in slot 7 and slot 6 must read as unused.
    std::array<CalculoRetenciones::RegimenIIBB, 6> iibb{};
    iibb[1].nombre = QStringLiteral("General BA");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pais);
        const std::array<QString, 14> t = RetencionesOrdenPago::Titulos(
            QString::fromLatin1(c.pais), c.rg2682, QString::fromLatin1(c.condicion), iibb);
        EXPECT_EQ(t[0], QStringLiteral("Importe de la O. P."));
        // The four captions are compared as one list, so a failure prints them together.
        EXPECT_EQ(
            (QStringList{t[1], t[2], t[3], t[13]}),
            (QStringList{QString::fromUtf8(c.primeros[0]), QString::fromUtf8(c.primeros[1]),
                         QString::fromUtf8(c.primeros[2]), QString::fromUtf8(c.primeros[3])}));
        // The gross-income slots take their regimes' names whatever the country.
        EXPECT_EQ(t[7], QStringLiteral("General BA"));
        EXPECT_EQ(t[6], QStringLiteral("Sin Uso"));
    }
}

// The TEST_P cases run for the engines this line supplies; without an instantiation GoogleTest
// would have no parameter to run them with.
TMOX_MOTORES_DE_PRUEBA(VouchersTabOrdenPago);

} // namespace
