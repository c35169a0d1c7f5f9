// The open vouchers as the projections pick them, on each engine: the rules the customer
// projection keeps beside those the cash flow asks of the same ledger rows (advances, both
// sides' documented kinds, the kinds whose later rows add nothing, a one-instalment receipt on
// its plan's day, a later row of an unknown code), each told by the same rows.

#include "AbiertosProyeccion.h"
#include "CuentasDePrueba.h"

#include <functional>
#include <vector>

namespace {

namespace AP = AbiertosProyeccion;

// Feeds the rows of a single voucher to AP::Leo and compares the open amount, the documented mark
// and the due date it gives. Every case starts from the customers' rules in Clientes() and applies
// its own change, so the same rows can be read under two sets of rules and the difference put down
// to the rule. The fixture adds the code and the payment plans that the cases name to the
// company's tables before each test.
const QDate kEmision(2026, 1, 1);

// A row of the invoice 0001-00000001 in the local currency, due `dias` after its issue.
AP::Fila Renglon(const char *codAplicado, const char *condicion, double total, double saldo,
                 int dias = 30)
{
    AP::Fila f;
    f.cabeza = QStringLiteral("000100000001");
    f.codCabeza = QStringLiteral("FA");
    f.codAplicado = QLatin1String(codAplicado);
    f.condicion = QLatin1String(condicion);
    f.moneda = QStringLiteral("L");
    f.emision = kEmision;
    f.vencimiento = kEmision.addDays(dias);
    f.total = total;
    // Both balances are equal because the row is in local currency.
    f.saldo = f.saldoML = saldo;
    return f;
}

// The customer projection's rules.
AP::Reglas Clientes()
{
    // Flags not named here keep their defaults, and the cases lean on that: an advance qualifies
    // with no change made, so anticipos has to start as true.
    return {.cuentas = QStringLiteral("A"),
            .documentada = QStringLiteral("DC"),
            .sinCuotas = {QStringLiteral("RC")},
            .conSigno = true,
            .decimales = 2};
}

// When califica is false only the absence of a voucher is checked, and the values after it are
// placeholders.
struct Caso
{
    const char *nombre;
    std::vector<AP::Fila> filas;
    std::function<void(AP::Reglas &)> cambio; // from the customer projection's rules
    bool califica;
    double total;
    bool documentado;
    QDate vencimiento;
};

class AbiertosProyeccionPrueba : public CuentasDePrueba
{
protected:
    void SetUp() override
    {
        CuentasDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it is
        // asked here before any row is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // OP is registered with a minus sign, which is what makes a later payment order take off.
        // ZZ, used below as the unknown code, is not added here.
        filaTablas(QStringLiteral("SI121OP"), FilaCodificada({{1, QStringLiteral("Orden Pago")},
                                                              {16, QStringLiteral("OP")},
                                                              {60, QStringLiteral("-")}}));
        // "30": half at 30 days, half at 60; "15": all at 15 days.
        filaTablas(QStringLiteral("SI08130"), FilaCodificada({{1, QStringLiteral("30 y 60")}}));
        filaTablas(QStringLiteral("SI16130"), QStringLiteral("030050.00060050.00"));
        filaTablas(QStringLiteral("SI08115"), FilaCodificada({{1, QStringLiteral("15 dias")}}));
        filaTablas(QStringLiteral("SI16115"), QStringLiteral("015100.00"));
    }
};

TEST_P(AbiertosProyeccionPrueba, EachRuleTheCashFlowAsksChangesWhatTheSameRowsGive)
{
    // The cash flow's rules, all changed together. RC stays in sinCuotas and OP joins it, so later
    // rows of both add nothing.
    const auto flujo = [](AP::Reglas &r) {
        r.sinCuotas = {QStringLiteral("RC"), QStringLiteral("OP")};
        r.anticipos = false;
        r.ambosDocumentados = r.unaCuotaEnSuPlan = r.sinCodigoSuma = true;
    };
    const auto nada = [](AP::Reglas &) {};
    const QDate vence = kEmision.addDays(30);
    // Later rows have a zero balance, so what they add comes from their total: 1000 with an OP of
    // 200 gives 800 for the customers, and 1000 with a ZZ of 50 gives 1050 in the cash flow. The
    // receipts on plan 15 are due 40 days after issue, 10 February, which tells that date apart
    // from the plan's day, 16 January.
    const std::vector<Caso> casos{
        {"an advance qualifies for the customers",
         {Renglon("FA", "30", -100, -100)},
         nada,
         true,
         -100,
         false,
         vence},
        {"an advance is left out when not asked",
         {Renglon("FA", "30", -100, -100)},
         [](AP::Reglas &r) { r.anticipos = false; },
         false,
         0,
         false,
         {}},
        {"a supplier's documented kind is the customers' own kind only",
         {Renglon("DP", "30", 500, 500)},
         nada,
         true,
         500,
         false,
         vence},
        {"both documented kinds fall on the due date when asked alone",
         {Renglon("DP", "30", 500, 500)},
         [](AP::Reglas &r) { r.ambosDocumentados = true; },
         true,
         500,
         true,
         vence},
        {"a later payment order takes off for the customers",
         {Renglon("FA", "30", 1000, 1000), Renglon("OP", "30", 200, 0, 45)},
         nada,
         true,
         800,
         false,
         vence},
        {"a later payment order adds nothing in the cash flow",
         {Renglon("FA", "30", 1000, 1000), Renglon("OP", "30", 200, 0, 45)},
         flujo,
         true,
         1000,
         false,
         vence},
        {"a later receipt adds nothing on either",
         {Renglon("FA", "30", 1000, 1000), Renglon("RC", "30", 200, 0, 45)},
         nada,
         true,
         1000,
         false,
         vence},
        {"a later row of an unknown code adds nothing for the customers",
         {Renglon("FA", "30", 1000, 1000), Renglon("ZZ", "30", 50, 0, 45)},
         nada,
         true,
         1000,
         false,
         vence},
        {"a later row of an unknown code adds in the cash flow",
         {Renglon("FA", "30", 1000, 1000), Renglon("ZZ", "30", 50, 0, 45)},
         flujo,
         true,
         1050,
         false,
         vence},
        {"a one-instalment receipt keeps its due date for the customers",
         {Renglon("RC", "15", 300, 300, 40)},
         nada,
         true,
         300,
         false,
         kEmision.addDays(40)},
        {"a one-instalment receipt falls on its plan's day in the cash flow",
         {Renglon("RC", "15", 300, 300, 40)},
         flujo,
         true,
         300,
         false,
         kEmision.addDays(15)},
        {"a one-instalment invoice keeps its due date in the cash flow",
         {Renglon("FA", "15", 300, 300, 40)},
         flujo,
         true,
         300,
         false,
         kEmision.addDays(40)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Rules are built afresh for each case, so one case's change does not reach the next.
        AP::Reglas r = Clientes();
        c.cambio(r);
        // Leo takes the index of the voucher's first row and leaves it on the last row it used: 0
        // for a single row, 1 when a later row follows, even one that adds nothing.
        std::size_t i = 0;
        const std::optional<AP::Comprobante> abierto = AP::Leo(c.filas, i, r);
        // Fatal on purpose in effect: a mismatch ends the test, so the values below are read only
        // from a voucher that exists.
        ASSERT_EQ(abierto.has_value(), c.califica);
        if (!abierto)
            continue;
        EXPECT_DOUBLE_EQ(abierto->abierto.total, c.total);
        EXPECT_EQ(abierto->abierto.documentado, c.documentado);
        EXPECT_EQ(abierto->abierto.vencimiento, c.vencimiento);
        EXPECT_EQ(i, c.filas.size() - 1) << "the voucher's later rows are its own";
    }
}

// A TEST_P body runs only when its fixture is instantiated, so without this line the cases above
// would not run on any engine.
TMOX_MOTORES_DE_PRUEBA(AbiertosProyeccionPrueba);

} // namespace
