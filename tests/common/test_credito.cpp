// Current accounts: live applications, the subledger date, a customer's balances and the values
// that still carry his risk, the credit check with its answers and event mails, instalments and
// the currencies of a collection; on SQLite and on PostgreSQL.

#include "ComboMultiColumna.h"
#include "EmpresaConImpuestos.h"
#include "OtroPuesto.h"
#include "Recordset.h"
#include "RutinasDorselCredito.h"
#include "TablasFilas.h"

#include <QSqlError>

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// Approves as the user given (or cancels with none) and keeps the mails asked for.
class ServiciosDePrueba final : public ServiciosCredito::Interfaz
{
public:
    // Construction installs the object as the credit services and destruction removes it, so the
    // installed pointer does not outlive it. Only one instance should exist at a time, because
    // destroying one uninstalls whatever is there.
    ServiciosDePrueba() { ServiciosCredito::instalar(this); }
    ~ServiciosDePrueba() override { ServiciosCredito::instalar(nullptr); }
    std::optional<QString> AprueboExceso(const QString &contexto) override
    {
        // The context is kept even when the approval is then refused.
        contextos << contexto;
        return aprobador;
    }
    void EnvioCorreoEvento(const QString &codigo, const QString &texto) override
    {
        correos << codigo + QStringLiteral(": ") + texto;
    }
    // Empty until a test sets it, which means that an approval is refused by default.
    std::optional<QString> aprobador;
    QStringList contextos;
    QStringList correos;
};

// Adds the ledgers, the supplier vouchers and the values to the test company. It also sets the
// currency and credit settings that the expected messages and sums depend on.
class Credito : public EmpresaConImpuestos
{
protected:
    void SetUp() override
    {
        EmpresaConImpuestos::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function. Without
        // this check the tables would be created on a company that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        // The currency names are padded with blanks to ten characters, as a fixed-width field
        // would hold them; the messages expected below show them trimmed.
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos     ");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares   ");
        // With V the credit check adds the values to the balance; one test switches to C to leave
        // them out.
        DatosGenerales.Credito = QStringLiteral("V");
        // Both ledgers get the same columns except for the one naming the party, so the same tests
        // can run on customers and suppliers.
        for (const char *lado : {"CLI", "PRO"}) {
            const QString parte = QLatin1String(lado) == QLatin1String("CLI")
                                      ? QStringLiteral("CLIENTE")
                                      : QStringLiteral("PROVEEDOR");
            // The suffix after a column name gives its type: F for a date, N for a number, and
            // none for text.
            tabla(QStringLiteral("CTA") + QLatin1String(lado),
                  {parte, QStringLiteral("CABEZA"), QStringLiteral("CODCABEZA"),
                   QStringLiteral("APLICADO"), QStringLiteral("CODAPLICAD"),
                   QStringLiteral("FECANULACION:F"), QStringLiteral("FECCONTAB:F"),
                   QStringLiteral("NROREAL"), QStringLiteral("MONEDAORIG"),
                   QStringLiteral("SALDOML:N"), QStringLiteral("SALDOME:N")});
        }
        tabla(QStringLiteral("CTAPROCOMP"),
              {QStringLiteral("PROVEEDOR"), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
               QStringLiteral("FECANULACION:F"), QStringLiteral("FECSUB:F")});
        tabla(QStringLiteral("VALOR"),
              {QStringLiteral("COPORIGEN"), QStringLiteral("CTAORIGEN"), QStringLiteral("MONEDA"),
               QStringLiteral("IMPLOCAL:N"), QStringLiteral("IMPEXTR:N"), QStringLiteral("CDE"),
               QStringLiteral("FECDEN:F"), QStringLiteral("FVTO:F")});
    }

    // Inserts one ledger row with both codes fixed at FC. An aplicado of twelve zeros makes it the
    // voucher's head row; another number makes it an application of that voucher.
    void cuenta(const QString &lado, const QString &parte, const QString &cabeza,
                const QString &aplicado, const QVariant &anulacion = {},
                const QVariant &contable = {}, double saldo = 0, const QString &moneda = "L",
                double saldoME = 0)
    {
        // A date left out is passed as a null of date type, so the column receives NULL and the
        // parameter still has a definite type on both engines.
        inserto(
            QStringLiteral("CTA") + lado,
            {lado == QLatin1String("CLI") ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR"),
             QStringLiteral("CABEZA"), QStringLiteral("CODCABEZA"), QStringLiteral("APLICADO"),
             QStringLiteral("CODAPLICAD"), QStringLiteral("FECANULACION"),
             QStringLiteral("FECCONTAB"), QStringLiteral("MONEDAORIG"), QStringLiteral("SALDOML"),
             QStringLiteral("SALDOME")},
            {parte, cabeza, QStringLiteral("FC"), aplicado, QStringLiteral("FC"),
             anulacion.isValid() ? anulacion : QVariant(QMetaType(QMetaType::QDate)),
             contable.isValid() ? contable : QVariant(QMetaType(QMetaType::QDate)), moneda, saldo,
             saldoME});
    }

    // Inserts a value of customer C1. The amount goes into both the local and the foreign column,
    // so the currency alone decides which total it must appear in.
    void valor(const QString &cde, double importe, const QDate &deposito, const QDate &vence,
               const QString &moneda = QStringLiteral("L"))
    {
        inserto(QStringLiteral("VALOR"),
                {QStringLiteral("COPORIGEN"), QStringLiteral("CTAORIGEN"), QStringLiteral("MONEDA"),
                 QStringLiteral("IMPLOCAL"), QStringLiteral("IMPEXTR"), QStringLiteral("CDE"),
                 QStringLiteral("FECDEN"), QStringLiteral("FVTO")},
                {QStringLiteral("C"), QStringLiteral("C1"), moneda, importe, importe, cde, deposito,
                 vence});
    }

    // The head row of a voucher of the side as its window reads it.
    Recordset leoFila(const QString &tabla, const QString &condicion)
    {
        Recordset rst;
        // A fatal assertion cannot be used in a function that returns a value. A failed read is
        // therefore reported here and the test goes on with the recordset as it stands.
        EXPECT_TRUE(ConexionGestion->OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla +
                                                       QStringLiteral(" WHERE ") + condicion,
                                                   rst, 3, 2));
        return rst;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the services stay
    // installed for the whole test.
    ServiciosDePrueba servicios;
};

TEST_P(Credito, AplicacionesVivasAnuladasYComprobantesLibresDeAmbosLados)
{
    const QString sin = QStringLiteral("000000000000");
    // The fixture creates the voucher table of the suppliers only; this one gives the customers
    // their counterpart.
    tabla(QStringLiteral("CTACLICOMP"),
          {QStringLiteral("CLIENTE"), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
           QStringLiteral("FECANULACION:F")});
    const struct
    {
        const char *lado;
        const char *cuentas;
        const char *parte;
    } lados[] = {{"C", "CLI", "CLIENTE"}, {"P", "PRO", "PROVEEDOR"}};
    for (const auto &l : lados) {
        SCOPED_TRACE(l.lado);
        const QString lado = QLatin1String(l.lado);
        const QString cuentas = QLatin1String(l.cuentas);
        const QString libro = QStringLiteral("CTA") + cuentas;
        const QString comprobantes = libro + QStringLiteral("COMP");
        // Voucher 1 has a live head and a cancelled application, voucher 2 a live head and a live
        // application, and voucher 3 only a cancelled head.
        cuenta(cuentas, QStringLiteral("C1"), QStringLiteral("000000000001"), sin);
        cuenta(cuentas, QStringLiteral("C1"), QStringLiteral("000000000001"),
               QStringLiteral("000000000005"), QDate(2024, 3, 2));
        cuenta(cuentas, QStringLiteral("C1"), QStringLiteral("000000000002"), sin);
        cuenta(cuentas, QStringLiteral("C1"), QStringLiteral("000000000002"),
               QStringLiteral("000000000006"));
        cuenta(cuentas, QStringLiteral("C1"), QStringLiteral("000000000003"), sin,
               QDate(2024, 3, 2));

        // A cancelled application still counts here: voucher 1 has applications, while voucher 3,
        // with nothing but its head row, has none.
        EXPECT_TRUE(RutinasSarvel::TieneAplicaciones(
            lado, QStringLiteral("C1"), QStringLiteral("000000000001"), QStringLiteral("FC")));
        EXPECT_FALSE(RutinasSarvel::TieneAplicaciones(
            lado, QStringLiteral("C1"), QStringLiteral("000000000003"), QStringLiteral("FC")));
        const struct
        {
            const char *condicion;
            bool libre;
        } casos[] = {{"CABEZA='000000000001' AND APLICADO='000000000000'", true},
                     {"CABEZA='000000000002' AND APLICADO='000000000000'", false},
                     {"CABEZA='000000000002' AND APLICADO='000000000006'", true},
                     {"CABEZA='000000000003'", false}};
        // Here cancelled applications do not count, so the head of voucher 1 is free and the head
        // of voucher 2 is held by application 6. That application row is itself free, and the
        // cancelled head of voucher 3 is not.
        for (const auto &c : casos) {
            Recordset r = leoFila(libro, QLatin1String(c.condicion));
            EXPECT_EQ(RutinasSarvel::VerificoSinAplicaciones(lado, r), c.libre) << c.condicion;
        }

        // Voucher 4 has a voucher row and no ledger row at all, and must come out as free.
        for (const char *n : {"000000000001", "000000000002", "000000000004"})
            inserto(
                comprobantes,
                {QLatin1String(l.parte), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO")},
                {QStringLiteral("C1"), QLatin1String(n), QStringLiteral("FC")});
        const struct
        {
            const char *numero;
            bool libre;
        } vouchers[] = {{"000000000001", true}, {"000000000002", false}, {"000000000004", true}};
        for (const auto &c : vouchers) {
            Recordset r = leoFila(comprobantes, QStringLiteral("NROINTERNO='") +
                                                    QLatin1String(c.numero) + QLatin1Char('\''));
            EXPECT_EQ(RutinasSarvel::VerificoComprobanteLibre(lado, r), c.libre) << c.numero;
        }
    }
}

TEST_P(Credito, FechaDeSubdiarioDelComprobanteSaldadoEnSuMes)
{
    const QString sin = QStringLiteral("000000000000");
    // Both vouchers are posted on 5 March. The balance of 0.001 becomes 0.00 at the two decimals
    // set in SetUp, so voucher 1 counts as settled just like voucher 2.
    cuenta(QStringLiteral("PRO"), QStringLiteral("P1"), QStringLiteral("000000000001"), sin, {},
           QDate(2024, 3, 5), 0.001);
    cuenta(QStringLiteral("PRO"), QStringLiteral("P1"), QStringLiteral("000000000002"), sin, {},
           QDate(2024, 3, 5), 0);
    for (const char *n : {"000000000001", "000000000002"})
        inserto(
            QStringLiteral("CTAPROCOMP"),
            {QStringLiteral("PROVEEDOR"), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO")},
            {QStringLiteral("P1"), QLatin1String(n), QStringLiteral("FC")});
    const auto fecsub = [this](const char *n) {
        Recordset r =
            leoFila(QStringLiteral("CTAPROCOMP"),
                    QStringLiteral("NROINTERNO='") + QLatin1String(n) + QLatin1Char('\''));
        return r.Fields(QStringLiteral("FECSUB")).toDate();
    };
    AplicacionProveedor a{QStringLiteral("P1"), QStringLiteral("000000000001"),
                          QStringLiteral("FC"), QStringLiteral("000000000009"), QDate(2024, 3, 28)};
    // The application of 28 March falls in the month of the voucher's posting, so its date becomes
    // the subledger date.
    EXPECT_TRUE(AsignoFechaSubdiario(a));
    EXPECT_EQ(fecsub("000000000001"), QDate(2024, 3, 28)) << "0.001 rounds to a zero balance";
    a.CABEZA = QStringLiteral("000000000002");
    a.FECCONTAB = QDate(2024, 4, 2);
    // Nothing to date is not a failure: 2 April is outside the voucher's month, so the call
    // answers true and leaves FECSUB empty.
    EXPECT_TRUE(AsignoFechaSubdiario(a));
    EXPECT_FALSE(fecsub("000000000002").isValid()) << "settled in a later month";
    a.APLICADO = QStringLiteral("000000000000");
    // 9 March lies in the voucher's own month, so only the twelve zeros in APLICADO can keep the
    // date from being written.
    a.FECCONTAB = QDate(2024, 3, 9);
    EXPECT_TRUE(AsignoFechaSubdiario(a));
    EXPECT_FALSE(fecsub("000000000002").isValid()) << "a head row does nothing";

    // A voucher another workstation deleted meanwhile is told as gone, never dated as saved.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Only the voucher row is deleted. The ledger row still shows a settled voucher in the same
    // month, so the call gets as far as writing the date and finds no row to write.
    ASSERT_TRUE(otro.conexion().Execute(
        QStringLiteral("DELETE FROM CTAPROCOMP WHERE NROINTERNO = '000000000001'")));
    a = {QStringLiteral("P1"), QStringLiteral("000000000001"), QStringLiteral("FC"),
         QStringLiteral("000000000009"), QDate(2024, 3, 30)};
    dialogos.olvido();
    EXPECT_FALSE(AsignoFechaSubdiario(a));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("El registro ya no existe"));
}

TEST_P(Credito, SinFechasContablesLaFechaDeSubdiarioQuedaVacia)
{
    const QString sin = QStringLiteral("000000000000");
    cuenta(QStringLiteral("PRO"), QStringLiteral("P1"), QStringLiteral("000000000001"), sin);
    cuenta(QStringLiteral("PRO"), QStringLiteral("P1"), QStringLiteral("000000000002"), sin, {},
           QDate(2024, 3, 5));
    // FECSUB starts with a date, so that clearing it can be told apart from leaving it untouched.
    for (const char *n : {"000000000001", "000000000002"})
        inserto(QStringLiteral("CTAPROCOMP"),
                {QStringLiteral("PROVEEDOR"), QStringLiteral("NROINTERNO"),
                 QStringLiteral("CODIGO"), QStringLiteral("FECSUB")},
                {QStringLiteral("P1"), QLatin1String(n), QStringLiteral("FC"), QDate(2024, 2, 1)});
    // Returns the field itself rather than a date, because the first check needs to know that it
    // is NULL.
    const auto fecsub = [this](const char *n) {
        return leoFila(QStringLiteral("CTAPROCOMP"),
                       QStringLiteral("NROINTERNO='") + QLatin1String(n) + QLatin1Char('\''))
            .Fields(QStringLiteral("FECSUB"));
    };
    // Two empty dates are one month: the settled voucher's date is cleared. An empty date
    // against a dated voucher is another month.
    AplicacionProveedor a{QStringLiteral("P1"), QStringLiteral("000000000001"),
                          QStringLiteral("FC"), QStringLiteral("000000000009"), QDate()};
    EXPECT_TRUE(AsignoFechaSubdiario(a));
    EXPECT_TRUE(fecsub("000000000001").isNull());
    a.CABEZA = QStringLiteral("000000000002");
    // An empty application date against a voucher posted on 5 March is another month, so the call
    // succeeds and the 1 February date stays.
    EXPECT_TRUE(AsignoFechaSubdiario(a));
    EXPECT_EQ(fecsub("000000000002").toDate(), QDate(2024, 2, 1));
}

TEST_P(Credito, UnaLecturaFallidaDeLaCuentaLoDiceYRehusaElCambio)
{
    const QString sin = QStringLiteral("000000000000");
    cuenta(QStringLiteral("CLI"), QStringLiteral("C1"), QStringLiteral("000000000001"), sin);
    // The head row must be read before the interceptor is installed, since that read also goes to
    // CTACLI and would fail.
    Recordset cabeza = leoFila(QStringLiteral("CTACLI"), QStringLiteral("CABEZA='000000000001'"));
    // Returning an error makes the statement fail without running; returning nullopt lets it
    // through. Only statements that read CTACLI are hit, so anything else the routines ask for
    // still works.
    ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
        if (s.contains(QStringLiteral("FROM CTACLI")))
            return QSqlError({}, QStringLiteral("bloqueo de prueba"), QSqlError::StatementError,
                             QStringLiteral("1205"));
        return std::nullopt;
    });
    // Treated as applied, so the caller refuses to change or delete the voucher.
    EXPECT_TRUE(RutinasSarvel::TieneAplicaciones(QStringLiteral("C"), QStringLiteral("C1"),
                                                 QStringLiteral("000000000001"),
                                                 QStringLiteral("FC")));
    // The two routines answer with opposite values, true above and false here, yet both tell the
    // caller to leave the voucher alone.
    EXPECT_FALSE(RutinasSarvel::VerificoSinAplicaciones(QStringLiteral("C"), cabeza));
    ConexionGestion->setInterceptor({});
    // Two failed reads, one message for each call. The text joins the native error code and the
    // database text of the simulated error.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    for (const auto &m : dialogos.mostrados()) {
        EXPECT_EQ(m.texto, QStringLiteral("Error Nº: 1205\n\nbloqueo de prueba"));
        EXPECT_EQ(m.titulo, QStringLiteral("Cuenta Corriente"));
        EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);
    }
}

// The row the caller read is checked as it stands now: deleted by another workstation it says
// so and refuses the change; cancelled there it is not free any more, and nothing is said.
TEST_P(Credito, UnMovimientoQueOtroPuestoCambioSeVerificaComoEstaAhora)
{
    const QString sin = QStringLiteral("000000000000");
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    const struct
    {
        const char *cabeza;
        const char *cambio;
        QStringList mensajes;
    } casos[] = {
        {"000000000001",
         "DELETE FROM CTACLI WHERE CABEZA='000000000001'",
         {QStringLiteral("El movimiento fue eliminado o no puede ser leido, refresque la grilla "
                         "para ver los nuevos cambios.")}},
        {"000000000002",
         "UPDATE CTACLI SET FECANULACION=CURRENT_DATE WHERE CABEZA='000000000002'",
         {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cabeza);
        cuenta(QStringLiteral("CLI"), QStringLiteral("C1"), QLatin1String(c.cabeza), sin);
        // Read before the other workstation's change, so the recordset still shows a live head row
        // when it is checked.
        const Recordset cabeza =
            leoFila(QStringLiteral("CTACLI"),
                    QStringLiteral("CABEZA='") + QLatin1String(c.cabeza) + QLatin1Char('\''));
        ASSERT_TRUE(otro.conexion().Execute(QLatin1String(c.cambio)));
        dialogos.olvido();
        // Both changes give the same refusal; only the messages tell a deleted row from a
        // cancelled one.
        EXPECT_FALSE(RutinasSarvel::VerificoSinAplicaciones(QStringLiteral("C"), cabeza));
        QStringList mensajes;
        for (const auto &m : dialogos.mostrados()) {
            mensajes << m.texto;
            EXPECT_EQ(m.titulo, QStringLiteral("Cuenta Corriente"));
            EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);
        }
        EXPECT_EQ(mensajes, c.mensajes);
    }
}

TEST_P(Credito, SaldosYValoresQueCorrenRiesgo)
{
    const QString sin = QStringLiteral("000000000000");
    // The local balance adds 100.004 and 50 and is rounded to 150.00. The third row is in foreign
    // currency, so its 999 is left out and its 10.555 rounds to 10.56.
    cuenta(QStringLiteral("CLI"), QStringLiteral("C1"), QStringLiteral("000000000001"), sin, {}, {},
           100.004);
    cuenta(QStringLiteral("CLI"), QStringLiteral("C1"), QStringLiteral("000000000002"), sin, {}, {},
           50);
    cuenta(QStringLiteral("CLI"), QStringLiteral("C1"), QStringLiteral("000000000003"), sin, {}, {},
           999, QStringLiteral("E"), 10.555);
    // Starting at -1 shows that the routine sets both results itself rather than adding to what
    // the caller passed.
    double ml = -1;
    double me = -1;
    CalculoSaldoCliente(QStringLiteral("C1"), ml, me);
    EXPECT_DOUBLE_EQ(ml, 150);
    EXPECT_DOUBLE_EQ(me, 10.56);
    // A customer without ledger rows gets zeros, not the balances left over from the previous
    // call.
    CalculoSaldoCliente(QStringLiteral("C2"), ml, me);
    EXPECT_DOUBLE_EQ(ml + me, 0);

    const QDate d(2024, 3, 10);
    // Distinct amounts make each sum readable: 100 alone is the C value, 150 adds the D value and
    // 120 adds the E value. The fourth value is foreign and must not enter the local sum.
    valor(QStringLiteral("C"), 100, {}, d.addDays(30));
    valor(QStringLiteral("D"), 50, d, d.addDays(5));
    valor(QStringLiteral("E"), 20, d, d.addDays(1));
    valor(QStringLiteral("C"), 7, {}, d, QStringLiteral("E"));
    const struct
    {
        const char *opciones;
        int dia;
        double esperado;
    } casos[] = {{"NNNN", 0, 100}, {"SNNN", 0, 150}, {"SNNN", 1, 150}, {"SNNN", 2, 100},
                 {"SNNS", 6, 150}, {"SNNS", 7, 100}, {"NSNN", 0, 120}, {"NSNN", 1, 100},
                 {"NNSN", 2, 120}, {"NNSN", 3, 100}};
    // Each letter of the option is tried on both sides of its last day. With SNNN the D value,
    // deposited on day 0, counts through day 1. With SNNS it counts through day 6, one day after
    // falling due on day 5. The E value counts on day 0 with NSNN, and through day 2 with NNSN.
    for (const auto &c : casos) {
        DatosGenerales.SaldoValores = QLatin1String(c.opciones);
        QDate fecha = d.addDays(c.dia);
        double vml = 0;
        double vme = 0;
        CalculoValoresCliente(QStringLiteral("C1"), fecha, vml, vme);
        EXPECT_DOUBLE_EQ(vml, c.esperado) << c.opciones << " +" << c.dia;
        // The foreign value of 7 has code C and counts in the ten cases, whatever the options and
        // the day.
        EXPECT_DOUBLE_EQ(vme, 7);
    }
    QDate hoy;
    double vml = 0;
    double vme = 0;
    // An empty date is replaced by today in the caller's own variable, so the caller can see which
    // date was used.
    CalculoValoresCliente(QStringLiteral("C1"), hoy, vml, vme);
    EXPECT_EQ(hoy, QDate::currentDate());

    // An occasional customer, no limit or no control: nothing is computed.
    const struct
    {
        const char *cliente;
        double limite;
        const char *opcion;
    } sinCalculo[] = {{"9901", 100, "V"}, {"C1", -1, "V"}, {"C1", 100, "N"}};
    for (const auto &c : sinCalculo) {
        double s = -5;
        double v = -5;
        QDate f = d;
        // The same variable serves for both balances and another for both values. Starting at -5
        // each, a sum of -10 shows that neither was touched.
        CalculoSaldosCredito(QLatin1String(c.cliente), c.limite, QLatin1String(c.opcion), s, s, f,
                             v, v);
        EXPECT_DOUBLE_EQ(s + v, -10) << c.cliente;
    }
    double s1 = 0;
    double s2 = 0;
    double v1 = 0;
    double v2 = 0;
    QDate f = d;
    DatosGenerales.SaldoValores = QStringLiteral("NNNN");
    // Option C still computes the values: the balance of 150 plus the C value of 100 gives 250. It
    // is the credit check that leaves them out.
    CalculoSaldosCredito(QStringLiteral("C1"), 100, QStringLiteral("C"), s1, s2, f, v1, v2);
    EXPECT_DOUBLE_EQ(s1 + v1, 250);
}

TEST_P(Credito, ControlDelCreditoPreguntaApruebaYAvisa)
{
    // A local balance of 900 and values of 100 make 1000, exactly the limit used below, so the
    // amount of the new voucher is the whole excess.
    ExposicionCredito e{900, 0, 100, 0};
    const QString F = QStringLiteral("F");
    EXPECT_EQ(ControloCredito(QStringLiteral("L"), 1000, e, 1, 0, QStringLiteral("N"),
                              QStringLiteral("C1"), F),
              6);
    // A negative limit means no limit, so even a huge amount passes without a question. The
    // answers are 6 to go on and 7 to stop.
    EXPECT_EQ(ControloCredito(QStringLiteral("L"), -1, e, 1, 1e9, QStringLiteral("N"),
                              QStringLiteral("C1"), F),
              6);
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "at the limit nothing is asked";

    // One unit over: asked, and No stops.
    EXPECT_EQ(ControloCredito(QStringLiteral("L"), 1000, e, 1, 1, QStringLiteral("N"),
                              QStringLiteral("C1"), F),
              7);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Excede el Crédito en Pesos: 1,00\n\nDesea Continuar ?"));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Control del Credito"));
    // A voucher that was stopped mails nothing; the event is for an excess that was let through.
    EXPECT_TRUE(servicios.correos.isEmpty());

    // Credit option "C" leaves the values out.
    DatosGenerales.Credito = QStringLiteral("C");
    // Without the values the exposure is 900 + 100 = 1000, which is at the limit and not over it.
    EXPECT_EQ(ControloCredito(QStringLiteral("L"), 1000, e, 1, 100, QStringLiteral("N"),
                              QStringLiteral("C1"), F),
              6);
    DatosGenerales.Credito = QStringLiteral("V");

    // A foreign voucher at 2: the excess is also shown in the foreign currency.
    dialogos.olvido();
    // Prepares the answer before the call, because the question is asked inside it.
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The voucher of 10 at a rate of 2 adds 20 in local currency. The exposure is 1020, the excess
    // 20, and dividing by the rate gives the 10 shown in dollars.
    EXPECT_EQ(ControloCredito(QStringLiteral("E"), 1000, e, 2, 10, QStringLiteral("N"),
                              QStringLiteral("C1"), F),
              6);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Excede el Crédito en Pesos: 20,00\n\nEquivale a Dolares: "
                             "10,00\n\nDesea Continuar ?"));
    EXPECT_EQ(servicios.correos,
              QStringList{QStringLiteral("4010105: Cliente: C1\nImporte Excedido: 20,00")});

    // A supervisor approves, refuses to, or the context mails nothing.
    const struct
    {
        const char *contexto;
        std::optional<QString> aprobador;
        int respuesta;
        const char *correo;
    } casos[] = {{"P", QStringLiteral("JEFE"), 6,
                  "4050117: Cliente: C1\nAprobo: JEFE\nImporte Excedido: 1,00"},
                 {"C", QStringLiteral("JEFE"), 6,
                  "3040111: Cliente: C1\nAprobo: JEFE\nImporte Excedido: 1,00"},
                 {"M", std::nullopt, 7, nullptr},
                 {"X", QStringLiteral("JEFE"), 6, nullptr}};
    // With S the question offers a superior's approval, and Yes leads on to the approver. Case M
    // says Yes but gets no approver, so the answer is still 7. Case X is approved, yet its context
    // has no event to mail.
    for (const auto &c : casos) {
        // The mails are cleared for each case so the comparison sees one case alone. The contexts
        // are left to pile up, and the last one is checked after the loop.
        servicios.correos.clear();
        servicios.aprobador = c.aprobador;
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_EQ(ControloCredito(QStringLiteral("L"), 1000, e, 1, 1, QStringLiteral("S"),
                                  QStringLiteral("C1"), QLatin1String(c.contexto)),
                  c.respuesta)
            << c.contexto;
        EXPECT_TRUE(dialogos.mostrados().first().texto.endsWith(
            QStringLiteral("\n\nDesea que un superior apruebe el Credito ?")));
        EXPECT_EQ(servicios.correos,
                  c.correo ? QStringList{QString::fromUtf8(c.correo)} : QStringList{})
            << c.contexto;
    }
    EXPECT_EQ(servicios.contextos.last(), QStringLiteral("X"));
}

TEST_P(Credito, CuotasMonedasDeLosValoresYCombos)
{
    // Eight instalments: seven in the condition's row, the eighth in its row "1".
    QString primera;
    // An instalment takes nine characters: three for the days and six for the share with two
    // implied decimals. For k = 1 the text is 030001250, meaning 30 days and 12.50.
    for (int k = 1; k <= 7; ++k)
        primera +=
            QString::number(30 * k).rightJustified(3, QLatin1Char('0')) + QStringLiteral("001250");
    fila(QStringLiteral("SI16130"), primera);
    fila(QStringLiteral("SI161301"), QStringLiteral("240001250"));
    // Entry 0 is not used: instalments are counted from 1, so 51 entries leave room for fifty.
    std::array<float, 51> dias{};
    std::array<double, 51> cuotas{};
    RutinasSarvel::LeoCuotasCondicion(QStringLiteral("30"), dias, cuotas);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_FLOAT_EQ(dias[std::size_t(k)], 30.0f * float(k)) << k;
        EXPECT_DOUBLE_EQ(cuotas[std::size_t(k)], 12.5) << k;
    }
    // The entry after the last instalment is zero, which marks where the plan ends.
    EXPECT_DOUBLE_EQ(cuotas[9], 0);
    // A condition with no row gives a single instalment of 1 at 0 days. Entry 2, which held 12.5
    // from the previous call, must be zero again, so the arrays can be reused.
    RutinasSarvel::LeoCuotasCondicion(QStringLiteral("99"), dias, cuotas);
    EXPECT_DOUBLE_EQ(cuotas[1], 1);
    EXPECT_FLOAT_EQ(dias[1], 0);
    EXPECT_DOUBLE_EQ(cuotas[2], 0);

    // In the grid, column 0 is the value's code, column 3 its currency and column 4 its amount.
    ArregloLineas valores(4, 5);
    valores(0, 0) = QStringLiteral("CH");
    valores(0, 3) = QStringLiteral("E");
    valores(0, 4) = QStringLiteral("10");
    valores(1, 0) = QStringLiteral("EF");
    valores(1, 3) = QStringLiteral("L");
    valores(1, 4) = QStringLiteral("0");
    // The local row has an amount of zero and does not count, so the foreign value decides.
    EXPECT_EQ(DeterminoMonedaValores(valores), QStringLiteral("E"));
    valores(1, 4) = QStringLiteral("5");
    // Once the local row has an amount, the local currency wins over the foreign one.
    EXPECT_EQ(DeterminoMonedaValores(valores), QStringLiteral("L"));
    valores(2, 3) = QStringLiteral("E"); // beyond the first empty row: never read
    valores(1, 0).clear();
    // Clearing the code of row 1 ends the reading after row 0, so its local currency no longer
    // counts.
    EXPECT_EQ(DeterminoMonedaValores(valores), QStringLiteral("E"));

    EXPECT_TRUE(GraboMonedasCodigo(QStringLiteral("CRC"), QStringLiteral("LE")));
    // The second call replaces what the first one stored under the same code.
    EXPECT_TRUE(GraboMonedasCodigo(QStringLiteral("CRC"), QStringLiteral("EL")));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI581CRCMM")).left(2),
              QStringLiteral("EL"));

    fila(QStringLiteral("SI771D"), QStringLiteral("DOLAR"));
    // The rate row is keyed by the currency code and the date, and holds two rates.
    fila(QStringLiteral("SI841D20240301"), QStringLiteral("850.50     852.00"));
    ComboMultiColumna combo;
    // There is no rate for 15 March, so the latest one before it, that of 1 March, is used. The
    // text shows its second rate, 852, and then twice that, 1704.
    CargoComboMonedas(combo, QStringLiteral("20240315"), 2, 2);
    ASSERT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(combo.List(0), QStringLiteral("DOLAR  (852,0000 - 1704,0000);D"));
    EXPECT_EQ(combo.ColWidths(), QStringLiteral("15;1"));
    // The stored entry separates text and code with a semicolon, while the display text uses
    // blanks. Valor gives the code alone, here of the first currency without any explicit
    // selection.
    EXPECT_EQ(combo.itemText(0), QStringLiteral("DOLAR  (852,0000 - 1704,0000)  D"));
    EXPECT_EQ(combo.Valor(), QStringLiteral("D"));
    // A currency with no rate by the date says so rather than show a rate of zero.
    fila(QStringLiteral("SI771R"), QStringLiteral("REAL"));
    CargoComboMonedas(combo, QStringLiteral("20240315"), 2, 2);
    // Two entries rather than three show that the list is emptied before it is loaded again.
    ASSERT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(1), QStringLiteral("REAL  (sin cotización al 15/03/2024);R"));
    // The only rate starts on 1 March, so on 29 February the dollar has none; a later rate must
    // not be used for an earlier date.
    CargoComboMonedas(combo, QStringLiteral("20240229"), 2, 2);
    EXPECT_EQ(combo.List(0), QStringLiteral("DOLAR  (sin cotización al 29/02/2024);D"));
}

TMOX_MOTORES_DE_PRUEBA(Credito);

} // namespace
