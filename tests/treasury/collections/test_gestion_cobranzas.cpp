// The work behind the collection management on SQLite and on PostgreSQL: the customers each
// condition selects, the customer range, the totals of the open account and the assignment
// checked and written.

#include "ClsClientes.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DosPuestos.h"
#include "EmpresaDePrueba.h"
#include "GestionCobranzas.h"
#include "Recordset.h"
#include "clsConexion.h"

// Inside the namespace, so that its names come before those another test of the batch brings in.
namespace GestionCobranzas {
namespace {

// Fills CLIENTES and CTACLI through the shared ConexionGestion and checks what the selection,
// totals, assignment and voucher detail functions make of those rows. A test inserts its own
// customers and vouchers, calls the function with the fixture's day, and compares the result or
// reads the written columns back one by one. Call, collection and due dates are counted from that
// day, so the cases hold whenever they run. Messages meant for the user are read from dialogos,
// and the two-workstation test adds a second connection to the same database.
class GestionDeCobranzas : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal assertion in the base SetUp returns from that function alone, so its
        // outcome is asked for here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Local amounts are rounded to this many decimals, which is why the totals test expects
        // 210 from a balance of 210.004.
        DatosGenerales.DecimalImporte = 2;
    }
    // COBRADOR, the usual collector, is fixed at '003' and is a different column from COBASIGNADO,
    // the one assigned. Arguments left out are stored as NULL, so cliente("0000001") has no call,
    // no assigned collector and no collection date.
    void cliente(const char *numero, const QDate &proximaLlamada = {},
                 const char *cobrador = nullptr, const QDate &cobranza = {})
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,COBRADOR,FECPROXLLAM,"
                           "COBASIGNADO,FECCOBRANZA) VALUES (?,?,'003',?,?,?)"),
            {QString::fromLatin1(numero),
             QString(QStringLiteral("Cliente ") + QLatin1String(numero)), fecha(proximaLlamada),
             cobrador ? QVariant(QString::fromLatin1(cobrador)) : QVariant(), fecha(cobranza)}));
    }
    // An open voucher of the customer: its currency, balance, due date, whether annulled.
    void comprobante(const char *cliente, const char *cabeza, const char *moneda, double total,
                     double saldo, const QDate &vencimiento, bool anulado = false)
    {
        // "L" fills the ML columns and leaves the ME ones at zero; another currency does the
        // reverse. An "E" voucher of 20 is stored with SALDOML 0 and SALDOME 20.
        const bool local = QLatin1String(moneda) == QLatin1String("L");
        // The same number goes into CABEZA and NROREAL, and the issue date is taken as 30 days
        // before the due date, so a test has to choose only the due date.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROREAL,LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML,TOTALME,"
                           "SALDOME,SIGNO,FECANULACION) VALUES (?,?,'FC','000000000000','FC',?,"
                           "'A',?,?,?,?,?,?,?,1,?)"),
            {QString::fromLatin1(cliente), QString::fromLatin1(cabeza), QString::fromLatin1(cabeza),
             vencimiento.addDays(-30), vencimiento, QString::fromLatin1(moneda),
             local ? total : 0.0, local ? saldo : 0.0, local ? 0.0 : total, local ? 0.0 : saldo,
             fecha(anulado ? hoy : QDate())}));
    }
    static QVariant fecha(const QDate &f)
    {
        // The null keeps the date type, so the parameter is still bound as a date when there is
        // none to store.
        return f.isValid() ? QVariant(f) : QVariant(QMetaType(QMetaType::QDate));
    }
    QStringList listados(const Seleccion &s)
    {
        QStringList numeros;
        // The condition is joined to the SELECT without a separator, while the order gets a blank
        // before it. The values are bound in the order of their placeholders in the condition.
        Recordset rst = LecturaDe(*ConexionGestion,
                                  SelectClientes() + s.where.texto + QLatin1Char(' ') + s.orden,
                                  s.where.valores);
        for (; !rst.Eof(); rst.MoveNext())
            numeros << rst.Texto(QStringLiteral("NUMERO")).trimmed();
        return numeros;
    }
    QVariant deCliente(const char *columna, const char *numero)
    {
        // A column name cannot be a bound parameter, so it is joined into the text and must be a
        // literal of the test; the number is bound. The raw QVariant is returned so that callers
        // can tell NULL from an empty text.
        return ValorDe(*ConexionGestion,
                       QStringLiteral("SELECT ") + QLatin1String(columna) +
                           QStringLiteral(" FROM CLIENTES WHERE NUMERO = ?"),
                       {QString::fromLatin1(numero)});
    }

    // The assignment as the window shows it: the customer read as the window reads it.
    static Asignacion mostrada(const QString &numero)
    {
        // Going through ClsClientes gives blank or NULL columns the form the window would hold,
        // and that is what Aplico receives as the state the user saw.
        ClsClientes c;
        c.setConexionActiva(*ConexionGestion);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(c.Leer(numero));
        return {c.FECCOBRANZA(), c.COBASIGNADO().trimmed(), c.FECPROXLLAM()};
    }

    // Read once for each fixture object, so a test that runs past midnight still stores and asks
    // for the same day.
    const QDate hoy = QDate::currentDate();
};

// The numbers are compared as ordered lists, so a wrong order fails just as a missing or extra
// customer does.
TEST_P(GestionDeCobranzas, EachConditionSelectsItsCustomersInItsOrder)
{
    cliente("0000001");
    comprobante("0000001", "000100000001", "L", 100, 100, hoy.addDays(10));
    cliente("0000002");
    // Due today already counts as overdue: this customer is expected under DeudaVencida and not
    // under DeudaNoVencida.
    comprobante("0000002", "000100000002", "L", 50, 50, hoy);
    // A foreign balance that rounds to nothing is no debt; an annulled voucher neither.
    cliente("0000003");
    // At two decimals 0.004 becomes 0.00, so the customer appears in neither debt list although
    // the due date has passed.
    comprobante("0000003", "000100000003", "E", 5, 0.004, hoy.addDays(-1));
    cliente("0000004");
    comprobante("0000004", "000100000004", "E", 20, 20, hoy.addDays(-5));
    cliente("0000005", hoy);
    comprobante("0000005", "000100000005", "L", 100, 100, hoy.addDays(-1), true);
    // A call in three days is listed under ProximaLlamada but not under ProximaLlamadaHoy, and a
    // collection today puts the customer in both collector lists.
    cliente("0000006", hoy.addDays(3), "002", hoy);
    // A call dated yesterday is no longer a next call. Collector "001" sorts before "002", so
    // PorCobrador gives 0000007 ahead of 0000006, against the order of their numbers.
    cliente("0000007", hoy.addDays(-1), "001", hoy.addDays(2));

    const struct
    {
        Condicion condicion;
        QStringList clientes;
    } casos[] = {
        {Condicion::Todos,
         {"0000001", "0000002", "0000003", "0000004", "0000005", "0000006", "0000007"}},
        {Condicion::DeudaNoVencida, {"0000001"}},
        {Condicion::DeudaVencida, {"0000002", "0000004"}},
        {Condicion::ProximaLlamada, {"0000005", "0000006"}},
        {Condicion::ProximaLlamadaHoy, {"0000005"}},
        {Condicion::PorCobrador, {"0000007", "0000006"}},
        {Condicion::PorCobradorHoy, {"0000006"}},
    };
    // The table above has one row for each of the seven conditions. A condition added to the
    // program fails here until it gets its own row.
    ASSERT_EQ(Condiciones().size(), 7);
    for (const auto &c : casos)
        EXPECT_EQ(listados(SeleccionClientes({}, {}, c.condicion, hoy)), c.clientes)
            << Condiciones().at(static_cast<int>(c.condicion)).toStdString();
}

TEST_P(GestionDeCobranzas, TheRangeIsBoundAndAShortToCodeIsPaddedWithZToTheCodeLength)
{
    for (const char *n : {"0000001", "0012345", "0100000"})
        cliente(n);
    // The upper limit "00" is filled up to the seven characters of a code. Then "0012345" is below
    // "00zzzzz" and enters, while "0100000" is above it by its second character; "0000001" falls
    // below the lower limit.
    const Seleccion s =
        SeleccionClientes(QStringLiteral("0000002"), QStringLiteral("00"), Condicion::Todos, hoy);
    EXPECT_EQ(s.where.valores,
              (QVariantList{QStringLiteral("0000002"), QStringLiteral("00zzzzz")}));
    // No quote in the condition shows that the limits travel as bound values and are not written
    // into the statement.
    EXPECT_FALSE(s.where.texto.contains(QLatin1Char('\'')));
    EXPECT_EQ(listados(s), QStringList{QStringLiteral("0012345")});
    // A quote typed is a value like any other: "0'zzzzz" is below every code here.
    EXPECT_TRUE(
        listados(SeleccionClientes({}, QStringLiteral("0'"), Condicion::Todos, hoy)).isEmpty());
}

TEST_P(GestionDeCobranzas, TheTotalsCountOpenVouchersLocalByTheCompanysDecimalsForeignByTwo)
{
    cliente("0000008");
    comprobante("0000008", "000100000011", "L", 1210, 210.004, hoy);
    // Both amounts end in an exact half that binary can hold, so the expected 100.13 and 40.13
    // show that halves round away from zero and not to the even digit.
    comprobante("0000008", "000100000012", "E", 100.125, 40.125, hoy);
    // The balance rounds to nothing, so the voucher is not open and its total of 5 stays out;
    // counted, totalME would be 105.13.
    comprobante("0000008", "000100000013", "E", 5, 0.004, hoy);
    const Totales t = CalculoTotales(QStringLiteral("0000008"), Condicion::Todos, hoy);
    EXPECT_DOUBLE_EQ(t.totalML, 1210);
    EXPECT_DOUBLE_EQ(t.saldoML, 210);
    EXPECT_DOUBLE_EQ(t.totalME, 100.13);
    EXPECT_DOUBLE_EQ(t.saldoME, 40.13);
    // This customer has no vouchers, and the sums must then come back as zero.
    const Totales ninguno = CalculoTotales(QStringLiteral("0000009"), Condicion::Todos, hoy);
    EXPECT_DOUBLE_EQ(ninguno.saldoML + ninguno.totalME, 0);
}

TEST_P(GestionDeCobranzas, AnAssignmentIsCheckedThenWrittenWithNullForWhatIsLeftEmpty)
{
    // The customer starts with the three columns filled, so a value that should be cleared cannot
    // pass by having been NULL from the start.
    cliente("0000010", hoy.addDays(5), "002", hoy.addDays(5));
    const QDate ayer = hoy.addDays(-1), manana = hoy.addDays(1);
    // With both dates in the past the collection date is the one reported, so it is checked first.
    // A collection date needs a collector, but a call date alone does not, and an assignment left
    // wholly empty is accepted.
    const struct
    {
        Asignacion asignacion;
        std::optional<Campo> rechazo;
    } casos[] = {
        {{hoy, QStringLiteral("001"), {}}, std::nullopt},
        {{ayer, QStringLiteral("001"), ayer}, Campo::FechaCobranza},
        {{hoy, QStringLiteral("001"), ayer}, Campo::ProximaLlamada},
        {{hoy, {}, {}}, Campo::Cobrador},
        {{{}, {}, manana}, std::nullopt},
        {{{}, {}, {}}, std::nullopt},
    };
    for (const auto &c : casos) {
        const Asignacion &a = c.asignacion;
        const auto r = ControloAsignacion(a, hoy);
        // Fatal, because the lines below dereference both optionals when one of them has a value.
        ASSERT_EQ(r.has_value(), c.rechazo.has_value()) << a.cobranza.toString().toStdString();
        if (r) {
            EXPECT_EQ(r->campo, *c.rechazo);
            continue;
        }
        // The accepted cases are written one after another on the same customer, so the shown
        // state is read again each time; a stale one would look like a change made by somebody
        // else.
        ASSERT_TRUE(Aplico(QStringLiteral("0000010"), mostrada(QStringLiteral("0000010")), a));
        // NULL converts to an invalid QDate, which equals the empty date of the case, so one
        // comparison serves written and cleared dates.
        EXPECT_EQ(deCliente("FECCOBRANZA", "0000010").toDate(), a.cobranza);
        EXPECT_EQ(deCliente("FECPROXLLAM", "0000010").toDate(), a.proximaLlamada);
        EXPECT_EQ(deCliente("COBASIGNADO", "0000010").isNull(), a.cobrador.isEmpty());
    }
    EXPECT_EQ(ControloAsignacion({hoy, {}, {}}, hoy)->mensaje,
              QStringLiteral("No se ha asignado el Cobrador."));
    // The last accepted case was the empty one, so the row must now hold real NULLs, which the
    // date comparisons in the loop cannot tell from an unreadable value.
    for (const char *nula : {"FECCOBRANZA", "COBASIGNADO", "FECPROXLLAM"})
        EXPECT_TRUE(deCliente(nula, "0000010").isNull()) << nula;

    // A customer another workstation deleted meanwhile: nothing written, and the user told.
    EXPECT_FALSE(Aplico(QStringLiteral("0000099"), {}, {hoy, QStringLiteral("001"), {}}));
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
}

TEST_P(GestionDeCobranzas, AnAssignmentAnotherWorkstationChangedMeanwhileIsNeverOverwritten)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Each case on a customer of its own, assigned to "002" for collection and call in 5 days.
    const auto asignacion = [](const char *numero, std::function<void(Asignacion &, int)> cambios) {
        // The inner function captures by value because it runs after asignacion has returned. The
        // customer is read when it is called, not when the table of cases is built.
        return [numero, cambios] {
            const QString cliente = QString::fromLatin1(numero);
            const Asignacion leida = mostrada(cliente);
            // The draft is shared by the two functions of the Edicion: one changes it and the
            // other saves it. With separate copies the saving one would write the values as they
            // were read.
            auto tipeada = std::make_shared<Asignacion>(leida);
            return DosPuestos::Edicion{
                [tipeada, cambios](int cual) { cambios(*tipeada, cual); },
                [cliente, leida, tipeada] { return bool(Aplico(cliente, leida, *tipeada)); }};
        };
    };
    const auto tiene = [this](const char *numero, const char *columna, const QVariant &valor) {
        const QVariant v = deCliente(columna, numero);
        // Dates are compared as dates because SQLite has no date type of its own and may hand back
        // text; other columns are compared without their padding.
        return valor.typeId() == QMetaType::QDate ? v.toDate() == valor.toDate()
                                                  : v.toString().trimmed() == valor.toString();
    };
    const QDate en5 = hoy.addDays(5);
    const DosPuestos::Caso casos[] = {
        {"otro cobrador",
         asignacion("0000011",
                    [](Asignacion &a, int cual) {
                        // Both workstations aim at the same column with different values, so this
                        // is the case of a real conflict.
                        a.cobrador = cual == 0 ? QStringLiteral("001") : QStringLiteral("004");
                    }),
         [&](int cual) {
             return tiene("0000011", "COBASIGNADO",
                          cual == 0 ? QStringLiteral("001") : QStringLiteral("004"));
         }},
        {"una la cobranza, la otra la llamada",
         asignacion("0000012",
                    [this](Asignacion &a, int cual) {
                        (cual == 0 ? a.cobranza : a.proximaLlamada) = hoy.addDays(cual + 1);
                    }),
         [&](int cual) {
             return tiene("0000012", cual == 0 ? "FECCOBRANZA" : "FECPROXLLAM",
                          hoy.addDays(cual + 1));
         }},
        // The other workstation wrote what this one writes: nothing of it is undone.
        {"la misma asignación",
         asignacion("0000013", [](Asignacion &a, int) { a.cobrador = QStringLiteral("001"); }),
         [&](int) { return tiene("0000013", "COBASIGNADO", QStringLiteral("001")); }},
        // A customer assigned to nobody: its blank columns are read as NULL, and compared so.
        {"sin asignar: una la cobranza, la otra la llamada",
         asignacion("0000014",
                    [this](Asignacion &a, int cual) {
                        // One side sets a collection date together with its collector, the pair
                        // that the assignment check requires; the other touches the call date
                        // alone.
                        if (cual == 0) {
                            a.cobranza = hoy;
                            a.cobrador = QStringLiteral("001");
                        } else {
                            a.proximaLlamada = hoy.addDays(9);
                        }
                    }),
         [&](int cual) {
             return cual == 0 ? tiene("0000014", "FECCOBRANZA", hoy)
                              : tiene("0000014", "FECPROXLLAM", hoy.addDays(9));
         }},
    };
    // The rows may be inserted after the table of cases because its functions read the customers
    // only when they are run.
    for (const char *n : {"0000011", "0000012", "0000013"})
        cliente(n, en5, "002", en5);
    cliente("0000014");
    for (const DosPuestos::Caso &caso : casos)
        DosPuestos::Pruebo(caso, otro, dialogos);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(GestionDeCobranzas, TheUsualCollectorIsProposedOnlyForADateWithoutCollector)
{
    const QString usual = QStringLiteral("003");
    // The usual collector is trimmed before it is proposed, so " 003 " gives "003".
    EXPECT_EQ(CobradorPropuesto({hoy, {}, {}}, QStringLiteral(" 003 ")), usual);
    // The date here is that of the next call, which asks for no collector; one already chosen, as
    // in the next check, is kept.
    EXPECT_TRUE(CobradorPropuesto({{}, {}, hoy}, usual).isEmpty());
    EXPECT_EQ(CobradorPropuesto({hoy, QStringLiteral("001"), {}}, usual), QStringLiteral("001"));
}

TEST_P(GestionDeCobranzas, DetailsExistOnlyForAGoodsVoucherOfTheAccountVoucher)
{
    const QString kTitulo = QStringLiteral("Gestión de Cobranzas");
    const QDate emision(2026, 3, 2);
    ejecuto(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA) VALUES "
                           "('2026-03-02','FC','000100000021','A')"));
    const QString interno = QStringLiteral("000100000021");
    // Number, type, letter and issue date agree with the inserted row; the two checks that follow
    // spoil one value each, first the number and then the letter.
    EXPECT_TRUE(HayDetalles(QStringLiteral("000100000021"), interno, QStringLiteral("FC"),
                            QStringLiteral("A"), emision, kTitulo));
    EXPECT_FALSE(HayDetalles(QStringLiteral("  "), interno, QStringLiteral("FC"),
                             QStringLiteral("A"), emision, kTitulo));
    EXPECT_FALSE(HayDetalles(QStringLiteral("000100000021"), interno, QStringLiteral("FC"),
                             QStringLiteral("B"), emision, kTitulo));
    // Finding no details is a normal answer and shows no message. It also ensures that the single
    // message counted further down comes from the failed read.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // A read the database refuses is told and answers no; the program goes on.
    ejecuto(QStringLiteral("DROP TABLE ITCABEZA"));
    EXPECT_FALSE(HayDetalles(QStringLiteral("000100000021"), interno, QStringLiteral("FC"),
                             QStringLiteral("A"), emision, kTitulo));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    const Dialogos::Mensaje &m = dialogos.mostrados().first();
    // The text of the error differs between database engines, so only the fixed opening and the
    // blank line after it are checked.
    EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Error Nº: "))) << m.texto.toStdString();
    EXPECT_TRUE(m.texto.contains(QStringLiteral("\n\n")));
    EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);
    EXPECT_EQ(m.titulo, kTitulo);
}

// Tests written with TEST_P do not run until their suite is instantiated, so this line must stay
// for the cases above to run.
TMOX_MOTORES_DE_PRUEBA(GestionDeCobranzas);

} // namespace
} // namespace GestionCobranzas
