// The payment of an invoice paid at once: the collected total and the change, the amounts
// proposed, the nine lines, the checks of one line on SQLite and on PostgreSQL, and the two
// dialogs as the invoicing windows open them.

#include "CobroFacturacion.h"
#include "ComboMultiColumna.h"
#include "EditNumero.h"
#include "FRMCobranza.h"
#include "FRMCobranzaMostrador.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "PanelCobro.h"
#include "ParametrosConsulta.h"
#include "PruebaFondos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "VentanasTesoreria.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace CobroFacturacion;

// Checks the payment in three layers: the plain arithmetic of CobroFacturacion, the check of a
// typed line against the database, and the dialogs and counter panel built on both. The arithmetic
// tests need no database, while the two fixtures load their own rows and run once per engine. The
// dialogs exchange data through globals: RenglonCobro carries one line, MatrizCobros the accepted
// lines, and the RutinasGenerales parameters the sale on the way in and the result on the way out.
// Tests therefore set these before building a window, and the dialog fixture clears the matrix and
// parameters around each test.
Cobro cobroLocal(double total)
{
    Cobro c;
    c.cotizacion = 1;
    c.total = total;
    return c;
}

TEST(CobroDeFacturacion, TheCollectedTotalAndTheBalanceFollowEachAmountInTheInvoicesCurrency)
{
    DatosGenerales.DecimalImporte = 2;
    // The line amount is passed as both the local and the foreign amount. That is harmless here,
    // because the one case with a line has a rate of 1.
    const struct
    {
        const char *caso;
        Cobro cobro;
        double linea;
        double cobrado, saldo;
    } casos[] = {
        {"cash and a cheque over the total give change",
         {.cotizacion = 1, .total = 1000, .efectivoML = 400},
         700,
         1100,
         -100},
        {"foreign cash at the rate",
         {.cotizacion = 4, .total = 1000, .efectivoME = 100},
         0,
         400,
         600},
        {"a bond at its currency's rate",
         {.cotizacion = 1, .total = 1000, .cotizacion1 = 5, .bonoNac = 10},
         0,
         50,
         950},
        {"a foreign invoice takes local cash by the rate",
         {.cotizacion = 4, .total = 100, .moneda = QStringLiteral("E"), .efectivoML = 200},
         0,
         50,
         50},
        {"the counter's credit note counts as local cash",
         {.cotizacion = 1, .total = 1000, .importeNC = 300},
         0,
         300,
         700},
        {"100 of local cash at a rate of 4 count 25 of a foreign invoice",
         {.cotizacion = 4, .total = 100, .moneda = QStringLiteral("E"), .efectivoML = 100},
         0,
         25,
         75},
        {"so does a credit note of 40",
         {.cotizacion = 4, .total = 100, .moneda = QStringLiteral("E"), .importeNC = 40},
         0,
         10,
         90},
        {"a foreign invoice without a rate divides by nothing",
         {.cotizacion = 0, .total = 100, .moneda = QStringLiteral("E"), .efectivoML = 200},
         0,
         0,
         100},
    };
    for (const auto &k : casos) {
        // Calculo adds the line to the payment it is given, so each case works on a copy. The
        // later call with -1 relies on that: it takes the 700 out again and the balance goes from
        // -100 to 600.
        Cobro c = k.cobro;
        const Totales t = Calculo(c, k.linea, k.linea, 1);
        EXPECT_DOUBLE_EQ(t.cobrado, k.cobrado) << k.caso;
        EXPECT_DOUBLE_EQ(t.saldo, k.saldo) << k.caso;
        EXPECT_EQ(t.Vuelto(), k.saldo < 0) << k.caso;
        // Taking the line out again leaves the other amounts alone.
        EXPECT_DOUBLE_EQ(Calculo(c, k.linea, k.linea, -1).saldo, k.saldo + k.linea) << k.caso;
        // A new line proposed for a balance, accepted as shown, settles it.
        if (k.saldo > 0) {
            // Starts again from the untouched case, since the copy above has already had a line
            // added and removed.
            Cobro sinLinea = k.cobro;
            const RenglonDeCobro r =
                RenglonNuevo(sinLinea, Calculo(sinLinea, 0, 0, 1), QStringLiteral("0001"));
            EXPECT_EQ(r.moneda, sinLinea.Local() ? QStringLiteral("L") : QStringLiteral("E"))
                << k.caso;
            // Both amounts of the proposed line are passed, and Calculo counts the one in the
            // invoice's currency. This also holds at a rate of 0, where a foreign balance of 100
            // is settled by the foreign amount alone.
            EXPECT_DOUBLE_EQ(Calculo(sinLinea, r.local, r.extranjero, 1).saldo, 0) << k.caso;
        }
    }
    // On a foreign invoice the balance of 50 is the line's foreign amount, 200 at 4 in local.
    Cobro extranjero{
        .cotizacion = 4, .total = 100, .moneda = QStringLiteral("E"), .efectivoML = 200};
    // Local cash of 200 at 4 pays 50 of the 100, which leaves 50 to propose.
    const RenglonDeCobro r = RenglonNuevo(extranjero, Calculo(extranjero, 0, 0, 1), {});
    EXPECT_DOUBLE_EQ(r.extranjero, 50);
    EXPECT_DOUBLE_EQ(r.local, 200);
}

TEST(CobroDeFacturacion, ADoubleClickProposesTheBalanceAndASettledSaleTakesItInCash)
{
    DatosGenerales.DecimalImporte = 2;
    Cobro c = cobroLocal(1000);
    c.cotizacion = 4;
    c.efectivoML = 200;
    // The field being filled is left out of the sum. If its own 200 counted, the proposal would be
    // 800, and writing that over the 200 would leave the sale short.
    EXPECT_DOUBLE_EQ(Propuesto(c, Campo::EfectivoML), 1000) << "the field counts as 0";
    EXPECT_DOUBLE_EQ(Propuesto(c, Campo::ImporteNC), 800) << "the local cash stays";
    EXPECT_DOUBLE_EQ(Propuesto(c, Campo::EfectivoME), 200) << "800 at 4";
    // A bond whose currency has no rate proposes nothing.
    EXPECT_DOUBLE_EQ(Propuesto(c, Campo::BonoNac), 0);
    // Each bond field has its own rate: this one serves BonoProv, while BonoNac goes by
    // cotizacion1, still without a value above.
    c.cotizacion2 = 2;
    EXPECT_DOUBLE_EQ(Propuesto(c, Campo::BonoProv), 100) << "800 over 2 x 4";

    // A balance of 150 goes into local cash, and so does a change.
    for (const double efectivo : {850.0, 1100.0}) {
        Cobro s = cobroLocal(1000);
        s.efectivoML = efectivo;
        // The balance is added with its sign: 850 + 150 and 1100 - 100 both end at 1000, so cash
        // given in excess is brought down to what the sale keeps.
        SaldoEnEfectivo(s);
        EXPECT_DOUBLE_EQ(s.efectivoML, 1000);
        EXPECT_DOUBLE_EQ(Calculo(s, 0, 0, 1).saldo, 0);
    }
}

// Bonds are whole units of their currency: the balance proposed in bonds is rounded half away
// from zero to a whole number of them.
TEST(CobroDeFacturacion, ADoubleClickProposesBondsInWholeUnits)
{
    DatosGenerales.DecimalImporte = 2;
    struct Caso
    {
        const char *moneda;
        double total, cotizacion, cotizacionBono, bonos;
    };
    const Caso casos[] = {
        {"L", 1000, 1, 3, 333}, // 333.33 bonds
        {"L", 10, 1, 4, 3},     // 2.5 bonds go up
        {"L", 1000, 4, 3, 83},  // 1000 over 3 x 4: 83.33
        {"E", 100, 4, 40, 3},   // a foreign invoice over the bond's rate alone: 2.5
        {"L", -10, 1, 4, -3},   // a credit's -2.5 goes away from zero too
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(testing::Message() << k.moneda << ' ' << k.total << ' ' << k.cotizacionBono);
        Cobro c = cobroLocal(k.total);
        c.moneda = QLatin1String(k.moneda);
        c.cotizacion = k.cotizacion;
        c.cotizacion1 = k.cotizacionBono;
        // For a local invoice the divisor is the bond's rate times the invoice's rate, for a
        // foreign one the bond's rate alone: 100 / 40 = 2.5, which becomes 3.
        EXPECT_DOUBLE_EQ(Propuesto(c, Campo::BonoNac), k.bonos);
    }
}

// FilaNueva returns the first empty row, so a gap is filled before the end is extended, and
// nullopt once all nine are taken. Callers must handle that missing value before indexing the
// matrix.
TEST(CobroDeFacturacion, ADeletedLinesRowIsTakenAgainAndATenthLineHasNone)
{
    RenglonesDeCobro m{};
    for (int f = 0; f < 3; ++f)
        m[std::size_t(f)] = {.codigo = QStringLiteral("CH"),
                             .numero = QStringLiteral("0000000%1").arg(f + 1)};
    EXPECT_EQ(FilaNueva(m), 3);
    m[1] = {};
    EXPECT_EQ(FilaNueva(m), 1);
    EXPECT_FALSE(Duplicado(m, 0));
    // A copied line makes both rows duplicates, because Duplicado compares the given row with the
    // others whatever their order.
    m[1] = m[0];
    EXPECT_TRUE(Duplicado(m, 1));
    EXPECT_TRUE(Duplicado(m, 0));
    // The filler lines all repeat each other on purpose: FilaNueva looks only at whether a row is
    // empty, not at whether its contents are valid.
    for (RenglonDeCobro &r : m)
        if (r.Vacio())
            r = {.codigo = QStringLiteral("TA"), .numero = QStringLiteral("1")};
    EXPECT_EQ(FilaNueva(m), std::nullopt);
}

class RenglonDeCobranza : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be tested here before the rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A customer's cheque and a card, each with its numbering, and a bank.
        filaTablas(QStringLiteral("SI341CH"), codigoValor("Cheque", 'C'));
        filaTablas(QStringLiteral("SI341TA"), codigoValor("Tarjeta", 'T'));
        // Cash is loaded as a value code too, so that the count of two in the first test proves
        // CodigosValor leaves it out.
        filaTablas(QStringLiteral("SI341EF"), QStringLiteral("Efectivo       EE"));
        filaTablas(QStringLiteral("SI351001"), QStringLiteral("Banco Uno"));
        // This cheque is already on file with its number padded to eight digits; typing 555 must
        // be refused because it becomes this same number.
        inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR) VALUES "
                               "('CH','0001','00000555')"),
                {});
    }
    // Builds the fixed-column text of a value code: the name in the first 15 characters, the type
    // at offset 17 and the numbering part from offset 45. leftJustified pads but does not cut, so
    // a name longer than 15 characters would shift everything after it.
    static QString codigoValor(const char *nombre, char tipo)
    {
        QString f = QString::fromLatin1(nombre).leftJustified(15);
        f += QStringLiteral("C ") + QLatin1Char(tipo);
        return f.leftJustified(45) + QStringLiteral("CH 1");
    }
    // Takes the code as CodigosValor loads it, so typed lines carry the attributes read from the
    // table. An unknown code is recorded as a failure and an empty value returned, since a fatal
    // assertion cannot be used in a function that returns a value.
    static CodigoValor valor(const char *codigo)
    {
        for (const CodigoValor &v : CodigosValor())
            if (v.codigo == QLatin1String(codigo))
                return v;
        ADD_FAILURE() << codigo;
        return {};
    }
    // The number, stub and clearing are given short, as a user would type them, so that the
    // padding done on acceptance can be checked.
    static Tipeado cheque(const char *numero, double local, double extranjero)
    {
        Tipeado t;
        t.valor = valor("CH");
        t.numero = QString::fromLatin1(numero);
        t.talon = QStringLiteral("1");
        t.clearing = QStringLiteral("2");
        t.banco = QStringLiteral("001");
        t.vencimiento = QStringLiteral("19/12/2026");
        t.local = local;
        t.extranjero = extranjero;
        return t;
    }
};

TEST_P(RenglonDeCobranza, ALineIsCheckedThenWrittenPaddedWithTheMissingAmountAtItsRate)
{
    EXPECT_EQ(CodigosValor().size(), 2) << "cash is no line";
    EXPECT_EQ(valor("TA").tipo, QStringLiteral("T"));

    RenglonDeCobro r{.cotizacion = 3.5, .sucursal = QStringLiteral("0001")};
    // Only the foreign amount is typed, so the local one is worked out: 100 x 3.5 = 350.
    ASSERT_EQ(AceptoRenglon(cheque("123", 0, 100), r), std::nullopt);
    EXPECT_EQ(r.numero, QStringLiteral("00000123"));
    EXPECT_EQ(r.clearing, QStringLiteral("02"));
    EXPECT_DOUBLE_EQ(r.local, 350);
    EXPECT_EQ(r.tipo, QStringLiteral("C"));
    EXPECT_EQ(r.nombre, QStringLiteral("Cheque"));

    // The amount in the line's currency stands and the other follows it, also when the
    // proposal had filled both and one was retyped; without a rate both stay as typed.
    const struct
    {
        const char *caso;
        const char *moneda;
        double local, extranjero, cotizacion;
        double localEsperado, extranjeroEsperado;
    } importes[] = {
        {"local retyped over a proposal", "L", 700, 0.60, 1000, 700, 0.70},
        {"foreign retyped over a proposal", "E", 600, 0.70, 1000, 700, 0.70},
        {"a local line given only its foreign amount", "L", 0, 100, 3.5, 350, 100},
        {"a foreign line given only its local amount", "E", 350, 0, 3.5, 350, 100},
        {"no rate, both typed", "L", 10, 3, 0, 10, 3},
    };
    for (const auto &k : importes) {
        RenglonDeCobro linea{.cotizacion = k.cotizacion, .sucursal = QStringLiteral("0001")};
        Tipeado t = cheque("124", k.local, k.extranjero);
        t.moneda = QString::fromLatin1(k.moneda);
        ASSERT_EQ(AceptoRenglon(t, linea), std::nullopt) << k.caso;
        EXPECT_DOUBLE_EQ(linea.local, k.localEsperado) << k.caso;
        EXPECT_DOUBLE_EQ(linea.extranjero, k.extranjeroEsperado) << k.caso;
    }

    // Keeps the accepted line for comparison, because the refusals below are tried on that same
    // line.
    const RenglonDeCobro antes = r;
    Tipeado sinTarjeta = cheque("9", 10, 0);
    sinTarjeta.valor = valor("TA");
    // Each refusal names the field at fault as well as the message, so a dialog can tell where the
    // user has to correct.
    const struct
    {
        const char *caso;
        Tipeado tipeado;
        double cotizacion;
        QString mensaje;
        CampoRenglon campo;
    } rechazos[] = {
        {"no amount", cheque("1", 0, 0), 3.5, QStringLiteral("El importe debe ser mayor que 0."),
         CampoRenglon::ImporteML},
        {"no rate to work the other amount out", cheque("1", 0, 100), 0,
         QStringLiteral("La cotización es cero: ingrese ambos importes."), CampoRenglon::ImporteML},
        {"a card without its card number", sinTarjeta, 3.5,
         QStringLiteral("Falta ingresar el número de tarjeta."), CampoRenglon::Tarjeta},
        {"a cheque received before", cheque("555", 10, 0), 3.5,
         QStringLiteral("Valor o Tarjeta Duplicado en el archivo."), CampoRenglon::Numero},
    };
    for (const auto &k : rechazos) {
        // The rate belongs to the line and not to what is typed, so it has to be set on the line
        // before each attempt.
        r.cotizacion = k.cotizacion;
        const auto rechazo = AceptoRenglon(k.tipeado, r);
        ASSERT_TRUE(rechazo.has_value()) << k.caso;
        EXPECT_EQ(rechazo->mensaje, k.mensaje) << k.caso;
        EXPECT_EQ(rechazo->campo, k.campo) << k.caso;
        EXPECT_EQ(r.numero, antes.numero) << k.caso << ": the line is left as it was";
    }
}

TEST_P(RenglonDeCobranza, AForeignLineEditedStaysForeign)
{
    // The dialog loads this shared line when it is built, so it must be complete beforehand. Its
    // number, 42, differs from the cheque already on file, which would be refused.
    RenglonCobro = {.codigo = QStringLiteral("CH"),
                    .numero = QStringLiteral("00000042"),
                    .talon = QStringLiteral("00000042"),
                    .clearing = QStringLiteral("02"),
                    .banco = QStringLiteral("001"),
                    .vencimiento = QStringLiteral("19/12/2026"),
                    .moneda = QStringLiteral("E"),
                    .local = 350,
                    .extranjero = 100,
                    .tipo = QStringLiteral("C"),
                    .cotizacion = 3.5,
                    .sucursal = QStringLiteral("0001")};
    FRMCobranzaMostrador d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Ingrese el medio de Cobro"));
    // Index 1 is the foreign currency. If the dialog opened on local instead, accepting it
    // untouched would turn the line into a local one.
    EXPECT_EQ(d.OPTMonedaO()->ListIndex(), 1);
    EXPECT_EQ(d.TXTNumero(0)->text(), QStringLiteral("00000042"));
    d.Aceptar();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(RenglonCobro.moneda, QStringLiteral("E"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// An empty number is proposed from the value code's numbering row for the line's branch, and
// the number is taken at once, whatever the user does next; a number typed is kept.
TEST_P(RenglonDeCobranza, AnEmptyNumberTakesTheNextOfItsCodesNumberingAtOnce)
{
    // The row's key ends in the value code and the branch, and its text begins with the last
    // number used in eight digits, so the next one is 00000123.
    filaTablas(QStringLiteral("SI091CH0001"), QStringLiteral("00000122").leftJustified(72, u'0'));
    RenglonCobro = {
        .moneda = QStringLiteral("L"), .cotizacion = 1, .sucursal = QStringLiteral("0001")};
    {
        FRMCobranzaMostrador d;
        d.ActualizaNumeracion(d.TXTNumero(0));
        EXPECT_EQ(d.TXTNumero(0)->text(), QStringLiteral("00000123"));
        d.ActualizaNumeracion(d.TXTNumero(0));
        EXPECT_EQ(d.TXTNumero(0)->text(), QStringLiteral("00000123")) << "a number stays";
        d.reject();
    }
    // The dialog was rejected, yet the table already holds 123: a number once proposed is not
    // given back, so cancelling leaves a gap in the numbering.
    EXPECT_EQ(campo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = 'SI091CH0001'"))
                  .toString()
                  .left(8),
              QStringLiteral("00000123"));
}

class DialogoDeCobranza : public PruebaFondos
{
protected:
    // Leaves a local sale of 1000 at a rate of 1, branch 0001, not settled at once. Tests that
    // need another sale change the parameters before building their window.
    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        filaTablas(QStringLiteral("SI121RC"), QStringLiteral("Recibo         RC"));
        RutinasGenerales::LimpioParametros();
        RutinasGenerales::ParametrosNumero[0] = 1;
        RutinasGenerales::ParametrosNumero[1] = 1000;
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("L");
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("0001");
        RutinasGenerales::ParametrosTexto[2] = QStringLiteral("N");
        RutinasGenerales::ParametrosTexto[6] = QStringLiteral("RC");
        ParametroFecha = QDate(2026, 12, 19);
        // The collection window leaves its lines in the shared matrix when it goes.
        MatrizCobros = {};
    }
    void TearDown() override
    {
        // The globals outlive the test, so lines or results left behind would reach the next one.
        MatrizCobros = {};
        RutinasGenerales::LimpioParametros();
        PruebaFondos::TearDown();
    }
    // The line dialog stands in: each call gives the next cheque, or cancels.
    template <class Ventana> void lineas(Ventana &v, QList<std::optional<double>> importes)
    {
        v.setDialogoRenglon([this, importes](QWidget *) mutable {
            // Counts cancelled calls too, which lets a test tell a dialog that was cancelled from
            // one that was not opened.
            ++m_llamadas;
            if (importes.isEmpty())
                return false;
            const std::optional<double> i = importes.takeFirst();
            if (!i)
                return false;
            RenglonCobro.codigo = QStringLiteral("CH");
            RenglonCobro.numero = QString::number(qRound(*i)).rightJustified(8, u'0');
            RenglonCobro.tipo = QStringLiteral("C");
            RenglonCobro.local = *i;
            return true;
        });
    }
    static QStringList numeros()
    {
        QStringList n;
        for (const RenglonDeCobro &r : MatrizCobros)
            n << r.numero;
        return n;
    }
    int m_llamadas = 0;
};

TEST_P(DialogoDeCobranza, CashAndACheckOverTheTotalShowTheChangeInRed)
{
    FRMCobranza v;
    v.TXTEfectivoML()->setValor(400);
    lineas(v, {700.0});
    v.Nuevo();
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.TXTCobrado()->text()), 1100);
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.TXTSaldo()->text()), -100);
    EXPECT_EQ(v.LBLSaldo()->text(), QStringLiteral("VUELTO"));
    EXPECT_EQ(v.LBLSaldo()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(v.TXTSaldo()->palette().color(QPalette::Base), QColor(255, 0, 0));
    QTest::mouseClick(v.CMDAceptar(), Qt::LeftButton);
    EXPECT_EQ(v.result(), QDialog::Accepted);
    // Accepting writes the result over the input slots: the first number, until now the rate,
    // becomes the collected total, and the second, until now the invoice total, becomes the local
    // cash. The first integer is the index of the last line used, 0 for a single line.
    EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[0], 1100);
    EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[1], 400);
    EXPECT_EQ(RutinasGenerales::ParametrosEntero[0], 0);
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[6], QStringLiteral("RC"));
    EXPECT_DOUBLE_EQ(MatrizCobros[0].local, 700);
}

TEST_P(DialogoDeCobranza, ADeletedLineLeavesItsRowToTheNextAndATenthIsRefused)
{
    FRMCobranza v;
    lineas(v, {10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0, 99.0});
    for (int i = 0; i < 3; ++i)
        v.Nuevo();
    // Removes the line of 20, leaving 10 + 30 = 40. The next amount in the list is also 40, and
    // its cheque must land in the freed row 1.
    v.TBLCobro()->setFilaActual(1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Elimino();
    EXPECT_TRUE(MatrizCobros[1].Vacio());
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.TXTCobrado()->text()), 40);
    v.Nuevo();
    EXPECT_EQ(MatrizCobros[1].numero, QStringLiteral("00000040"));
    // Six more lines fill rows 3 to 8, which uses up the ten amounts of the list.
    for (int i = 0; i < 6; ++i)
        v.Nuevo();
    ASSERT_FALSE(MatrizCobros[8].Vacio());
    // Forgets the question asked on deleting, so that the refusal is the only message counted.
    dialogos.olvido();
    const int antes = m_llamadas;
    v.Nuevo();
    EXPECT_EQ(m_llamadas, antes) << "no line dialog for a tenth line";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("No se pueden ingresar más de 9 cheques o tarjetas."));
    QTest::mouseClick(v.CMDAceptar(), Qt::LeftButton);
    EXPECT_EQ(RutinasGenerales::ParametrosEntero[0], 8);
}

TEST_P(DialogoDeCobranza, ARepeatedChequeIsAskedAgainAndGivenUpLeavesItsRowAsBefore)
{
    FRMCobranza v;
    // Entered with Insert, the second is the first one again; asked again, it is given up.
    lineas(v, {700.0, 700.0, std::nullopt, 300.0, 700.0, std::nullopt});
    v.Nuevo();
    v.Nuevo();
    EXPECT_EQ(m_llamadas, 3);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Cheque o Trajeta Duplicado."));
    EXPECT_TRUE(MatrizCobros[1].Vacio());
    // The repeated 700 must not remain in the total, which would otherwise read 1400.
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.TXTCobrado()->text()), 700);

    // A line edited into the first one and given up when asked again is the line it was.
    v.Nuevo();
    v.TBLCobro()->setFilaActual(1);
    v.Edito();
    EXPECT_EQ(m_llamadas, 6);
    EXPECT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(MatrizCobros[1].numero, QStringLiteral("00000300"));
    EXPECT_DOUBLE_EQ(MatrizCobros[1].local, 300);
    // The edit given up must leave 700 + 300; losing the old amount would show 700, and keeping
    // the repeated one 1400.
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.TXTCobrado()->text()), 1000);
}

TEST_P(DialogoDeCobranza, ASettledSaleTakesTheBalanceInCashAndAZeroRateIsRefused)
{
    // With S the receipt code is disabled and accepting puts the open balance into local cash: 850
    // + 150 = 1000.
    RutinasGenerales::ParametrosTexto[2] = QStringLiteral("S");
    {
        FRMCobranza v;
        EXPECT_FALSE(v.COMCodigoRC()->isEnabled());
        v.TXTEfectivoML()->setValor(850);
        QTest::mouseClick(v.CMDAceptar(), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[1], 1000);
        EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[0], 1000);
    }
    // The first dialog left its results in these slots, so both are set again, this time with a
    // rate of 0.
    RutinasGenerales::ParametrosNumero[0] = 0;
    RutinasGenerales::ParametrosNumero[1] = 1000;
    FRMCobranza v;
    dialogos.olvido();
    // Nobody is there to close the dialog, so exec has to return by itself after its one message
    // about the rate.
    EXPECT_EQ(v.exec(), QDialog::Rejected);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral("La cotización")));
}

// A double click on a bond field fills it with the whole bonds that come nearest the balance,
// and the totals count what those bonds are worth.
TEST_P(DialogoDeCobranza, ABondDoubleClickedTakesWholeUnitsOfItsCurrency)
{
    filaTablas(QStringLiteral("SI771B"), QStringLiteral("Bonos"));
    filaTablas(QStringLiteral("SI841B20000101"), QStringLiteral("3.00"));
    FRMCobranza v;
    // The currency is chosen first because it brings the rate of 3; without a rate the double
    // click would propose 0. Then 1000 / 3 gives 333 bonds, worth 999, and a balance of 1 stays
    // open.
    v.COMMoneda1()->setValor(QStringLiteral("B"));
    QTest::mouseDClick(v.TXTBonoNac(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(v.TXTBonoNac()->Valor(), 333);
    EXPECT_EQ(v.TXTBonoNac()->text(), QStringLiteral("333"));
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.TXTCobrado()->text()), 999);
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.TXTSaldo()->text()), 1);
}

// The invoicing windows open both dialogs by their form names.
TEST_P(DialogoDeCobranza, BothPaymentDialogsOpenByTheirFormNames)
{
    // The form names must be registered before AbroDialogo can find them.
    VentanasTesoreria::Registro();
    bool pago = false;
    // AbroDialogo does not return until the dialog closes, so what to do with it has to be
    // arranged beforehand.
    alMostrarse<FRMCobranza>([&pago](FRMCobranza *c) {
        pago = true;
        c->TXTEfectivoML()->setValor(1000);
        QTest::mouseClick(c->CMDAceptar(), Qt::LeftButton);
    });
    EXPECT_TRUE(Ventanas::AbroDialogo(nullptr, QStringLiteral("FRMCobranza")));
    EXPECT_TRUE(pago);
    EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[0], 1000);

    RenglonCobro = {
        .moneda = QStringLiteral("L"), .cotizacion = 1, .sucursal = QStringLiteral("0001")};
    QString titulo;
    alMostrarse<FRMCobranzaMostrador>([&titulo](FRMCobranzaMostrador *d) {
        titulo = d->windowTitle();
        d->reject();
    });
    // This dialog is rejected and the call still returns true, so the result says that the form
    // opened and not that it was accepted.
    EXPECT_TRUE(Ventanas::AbroDialogo(nullptr, QStringLiteral("FRMCobranzaMostrador")));
    EXPECT_EQ(titulo, QStringLiteral("Ingrese el medio de Cobro"));
}

// The counter's payment tab: the same panel over the window's own lines, with the credit-note
// box.
TEST_P(DialogoDeCobranza, TheCountersPanelRefusesARepeatedValueBeforeWritingIt)
{
    // Declared before the panel, which works directly on this array and so must not outlive it.
    RenglonesDeCobro propias{};
    PanelCobro p(propias, PanelCobro::Uso::Mostrador);
    p.Preparo(1, QStringLiteral("L"), QStringLiteral("0001"), QDate(2026, 12, 19));
    p.setTotal(1000);
    // The second is the first one again; asked again, it is given up: nothing is left of it.
    lineas(p, {700.0, 700.0, std::nullopt, 300.0, 700.0, std::nullopt});
    p.Nuevo();
    p.Nuevo();
    EXPECT_EQ(m_llamadas, 3);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // The panel's text has no full stop at the end, unlike the window's message for the same case,
    // so the two cannot share one expected string.
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Cheque o Trajeta Duplicado"));
    EXPECT_TRUE(propias[1].Vacio());
    EXPECT_TRUE(MatrizCobros[0].Vacio()) << "the window's lines are its own";
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(p.TXTCobrado()->text()), 700);
    EXPECT_EQ(p.UltimaFila(), 0);

    // A change into the first one given up when asked again is the line it was.
    p.Nuevo();
    p.TBLCobro()->setFilaActual(1);
    p.Edito();
    EXPECT_EQ(propias[1].numero, QStringLiteral("00000300"));
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(p.TXTCobrado()->text()), 1000);
    // A change left at once keeps the totals as they were.
    lineas(p, {std::nullopt});
    p.Edito();
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(p.TXTCobrado()->text()), 1000);
    EXPECT_EQ(p.LBLSaldo()->text(), QStringLiteral("SALDO"));
}

TEST_P(DialogoDeCobranza, ADoubleClickFillsEachBoxOfTheCountersPanelWithTheBalance)
{
    struct Caso
    {
        const char *moneda;
        double total;
        double efectivoML, efectivoME, notaCredito, bono;
    };
    // A rate of 4; the bond's currency has no rate, so it stays at 0.
    const Caso casos[] = {{"L", 1000, 1000, 250, 1000, 0}, {"E", 100, 400, 100, 400, 0}};
    // At a rate of 4, a local 1000 is 250 in foreign cash, and a foreign 100 is 400 in local cash
    // or credit note.
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.moneda);
        RenglonesDeCobro propias{};
        PanelCobro p(propias, PanelCobro::Uso::Mostrador);
        p.Preparo(4, QString::fromLatin1(k.moneda), QStringLiteral("0001"), QDate(2026, 12, 19));
        p.setTotal(k.total);
        for (const auto &[caja, esperado] :
             {std::pair{p.TXTEfectivoML(), k.efectivoML},
              std::pair{p.TXTEfectivoME(), k.efectivoME},
              std::pair{p.TXTImporteNC(), k.notaCredito}, std::pair{p.TXTBonoNac(), k.bono}}) {
            QTest::mouseDClick(caja, Qt::LeftButton);
            EXPECT_DOUBLE_EQ(caja->Valor(), esperado) << caja->objectName().toStdString();
            // A filled box settles the sale, while a proposal of 0 leaves the whole total open.
            EXPECT_EQ(RutinasGenerales::ConviertoNumero(p.TXTSaldo()->text()),
                      esperado == 0 ? k.total : 0);
            // Empties the box and recomputes with a zero line, so that the next box is again
            // offered the whole total and not what this one left.
            caja->setValor(0);
            p.Calculo(0, 0, 1);
        }
    }
}

// TEST_P bodies run only once their suite is instantiated with parameters, so a new fixture of
// this kind needs its own line here.
TMOX_MOTORES_DE_PRUEBA(RenglonDeCobranza);
TMOX_MOTORES_DE_PRUEBA(DialogoDeCobranza);

} // namespace
