// The collection management window on SQLite and on PostgreSQL: the customers a condition
// selects, the current one's account with its totals and assignment, the assignment checked
// and written from the window's fields, the collector's customers, and the notes tabs.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "FRMCobranzas.h"
#include "FocoDePrueba.h"
#include "Grilla.h"
#include "NumerosYParametros.h"
#include "PruebaFondos.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the collection window through its own widgets, with clicks, keys and focus events, and
// compares what it shows with the rows in the database. SetUp loads two collectors, three
// customers and three vouchers dated around today. A test first calls selecciono to fill the
// customer grid and then, where needed, voyA to change the current customer, on whom the account,
// the assignment and the notes depend. Messages gather in dialogos, so tests clear them with
// olvido when they need to tell one step from the next.
class VentanaDeCobranzas : public PruebaFondos
{
protected:
    // A skip or failure in the base SetUp does not stop this one by itself, hence the test before
    // the connection is touched.
    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
        // The values are spliced in as SQL text, so the list of bound values stays empty.
        for (const char *v : {"('001','Uno')", "('002','Dos')"})
            inserto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ") +
                        QLatin1String(v),
                    {});
        // The first customer is assigned to 001 today and is usually served by 002.
        cliente("0000001", "'002'", hoy, "'001'");
        // "NULL" is pasted as an SQL keyword, and the empty braces make an invalid date that
        // cliente() stores as null.
        cliente("0000002", "NULL", {}, "NULL");
        cliente("0000003", "'001'", {}, "NULL");
        // This customer owes 210 of 1210 in local currency, three days overdue, and 100 in foreign
        // currency not due for five days. The two vouchers differ in currency and in due date, so
        // the tests can tell which rule picked each.
        comprobante("0000001", "000100000001", "L", 1210, 210, hoy.addDays(-3));
        comprobante("0000001", "000100000002", "E", 100, 100, hoy.addDays(5));
        // Past its due date but with a zero balance: it must count neither as open nor as overdue
        // debt.
        comprobante("0000002", "000100000003", "L", 50, 0, hoy.addDays(-3));
    }
    // cobrador and asignado are SQL fragments, so the caller brings the quotes: "'002'" for a
    // value, "NULL" for none. The date is bound instead, and an invalid one becomes a null that
    // keeps its date type.
    void cliente(const char *numero, const char *cobrador, const QDate &cobranza,
                 const char *asignado)
    {
        inserto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,TELEFONOS,"
                               "COBRADOR,COBASIGNADO,FECCOBRANZA) VALUES (?,?,'Calle 1','4444',") +
                    QLatin1String(cobrador) + QLatin1Char(',') + QLatin1String(asignado) +
                    QStringLiteral(",?)"),
                {QString::fromLatin1(numero),
                 QString(QStringLiteral("Cliente ") + QLatin1String(numero)),
                 cobranza.isValid() ? QVariant(cobranza) : QVariant(QMetaType(QMetaType::QDate))});
    }
    // Only the amounts of the voucher's own currency are filled; the other pair is zero. With "E",
    // 100, 100 the row gets TOTALML 0, SALDOML 0, TOTALME 100 and SALDOME 100. The issue date is
    // set 30 days before the due date.
    void comprobante(const char *cliente, const char *numero, const char *moneda, double total,
                     double saldo, const QDate &vencimiento)
    {
        const bool local = QLatin1String(moneda) == QLatin1String("L");
        inserto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROREAL,LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML,"
                               "TOTALME,SALDOME,SIGNO) VALUES (?,?,'FC','000000000000','FC',?,'A',"
                               "?,?,?,?,?,?,?,1)"),
                {QString::fromLatin1(cliente), QString::fromLatin1(numero),
                 QString::fromLatin1(numero), vencimiento.addDays(-30), vencimiento,
                 QString::fromLatin1(moneda), local ? total : 0.0, local ? saldo : 0.0,
                 local ? 0.0 : total, local ? 0.0 : saldo});
    }
    // Cells are trimmed so that the padding of fixed-width columns does not break the comparisons.
    static QStringList columna(const BrowseGrid &g, int col = 0)
    {
        QStringList t;
        for (int f = 0; f < g.CantidadFilas(); ++f)
            t << g.Texto(f, col).trimmed();
        return t;
    }
    // Footers hold text, so the amount is converted back to a number and the tests do not depend
    // on how it is formatted.
    static double pie(const BrowseGrid &g, int col)
    {
        return RutinasGenerales::ConviertoNumero(g.Columna(col).FooterText);
    }
    // The condition's enum value is used as the row of the combo, so the order of the list and
    // that of the enum must stay the same.
    static void selecciono(FRMCobranzas &v, GestionCobranzas::Condicion c)
    {
        v.COMCondicion()->setListIndex(static_cast<int>(c));
        QTest::mouseClick(v.CMDSeleccion(), Qt::LeftButton);
    }
    // An unlisted customer gives index -1 and stops here before any row is moved. The ASSERTs
    // leave only this helper, not the test that called it, which runs on with the failure
    // recorded.
    static void voyA(FRMCobranzas &v, const QString &numero)
    {
        const int f = columna(*v.Clientes()).indexOf(numero);
        ASSERT_GE(f, 0) << numero.toStdString();
        v.Clientes()->setFilaActual(f);
        ASSERT_EQ(v.Cliente(), numero);
    }
    QStringList mensajes() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }
    // Read once per test, so the rows written and the dates expected count from the same day.
    const QDate hoy = QDate::currentDate();
};

TEST_P(VentanaDeCobranzas, TheCurrentCustomerShowsItsOpenAccountTotalsDataAndAssignment)
{
    FRMCobranzas v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Gestión de Cobranzas"));
    EXPECT_EQ(v.COMCondicion()->ListIndex(), 2) << "the third condition is chosen at first";
    EXPECT_EQ(v.Clientes()->CantidadFilas(), 0) << "nothing is listed before a selection";
    EXPECT_FALSE(v.FRAAsignacion()->isEnabled());
    // "Sin Asignar" is looked up as the last row, whatever the number of collectors before it.
    EXPECT_EQ(v.COMCobrador()->Columna(v.COMCobrador()->ListCount() - 1, 1),
              QStringLiteral("Sin Asignar"));

    selecciono(v, GestionCobranzas::Condicion::Todos);
    EXPECT_EQ(columna(*v.Clientes()),
              (QStringList{QStringLiteral("0000001"), QStringLiteral("0000002"),
                           QStringLiteral("0000003")}));
    // No row was chosen by hand: the selection itself makes the first customer current, and the
    // checks below rest on that.
    ASSERT_EQ(v.Cliente(), QStringLiteral("0000001"));
    // Its two open vouchers, each counted in its own currency; the settled one of another
    // customer is not there.
    EXPECT_EQ(columna(*v.Cuenta()),
              (QStringList{QStringLiteral("000100000001"), QStringLiteral("000100000002")}));
    EXPECT_EQ(v.Cuenta()->Columna(6).FooterText, QStringLiteral("Totales"));
    // Columns 7 and 8 add up total and balance in local currency, 9 and 10 the same in foreign
    // currency. The 1210 and the 100 are never added together.
    EXPECT_DOUBLE_EQ(pie(*v.Cuenta(), 7), 1210);
    EXPECT_DOUBLE_EQ(pie(*v.Cuenta(), 8), 210);
    EXPECT_DOUBLE_EQ(pie(*v.Cuenta(), 9), 100);
    EXPECT_DOUBLE_EQ(pie(*v.Cuenta(), 10), 100);
    EXPECT_EQ(v.LBLDato(0)->text(), QStringLiteral("Cliente 0000001"));
    EXPECT_EQ(v.LBLDato(3)->text(), QStringLiteral("Tel.: 4444"));
    EXPECT_TRUE(v.FRAAsignacion()->isEnabled());
    EXPECT_EQ(v.TXTFecCobranza()->Valor(), hoy);
    // The assigned collector is shown, not the usual one, which is 002 for this customer.
    EXPECT_EQ(v.COMCobrador()->Valor(), QStringLiteral("001"));
    // SetUp writes no next call date, and the field shows that null as an invalid date.
    EXPECT_FALSE(v.TXTProxLlamada()->Valor().isValid());
    EXPECT_TRUE(v.CMDConsulta()->isEnabled());

    // A customer with nothing open and no assignment: empty account, zero totals, "Sin
    // Asignar", and no query of a collector's customers.
    voyA(v, QStringLiteral("0000002"));
    EXPECT_EQ(v.Cuenta()->CantidadFilas(), 0);
    EXPECT_DOUBLE_EQ(pie(*v.Cuenta(), 8), 0);
    EXPECT_FALSE(v.TXTFecCobranza()->Valor().isValid());
    EXPECT_EQ(v.COMCobrador()->Columna(v.COMCobrador()->ListIndex(), 1),
              QStringLiteral("Sin Asignar"));
    EXPECT_FALSE(v.CMDConsulta()->isEnabled());

    // A selection that lists nobody leaves no current customer: no account, no totals, no
    // data and no assignment.
    v.TXTHasta()->setText(QStringLiteral("0000000"));
    // The upper limit lies below the lowest customer number, 0000001, so even the widest condition
    // finds nobody.
    selecciono(v, GestionCobranzas::Condicion::Todos);
    EXPECT_TRUE(v.Cliente().isEmpty());
    EXPECT_EQ(v.Cuenta()->CantidadFilas(), 0);
    EXPECT_EQ(v.Cuenta()->Columna(6).FooterText, QStringLiteral("Totales"));
    // The text is read here instead of pie(), because the blank footer of no customer must be told
    // apart from the zero of a customer who owes nothing.
    EXPECT_TRUE(v.Cuenta()->Columna(8).FooterText.isEmpty());
    EXPECT_TRUE(v.LBLDato(0)->text().isEmpty());
    EXPECT_FALSE(v.FRAAsignacion()->isEnabled());

    // The condition also narrows the account shown: only the overdue voucher.
    v.TXTHasta()->clear();
    // Only 0000001 qualifies: 0000002 has an overdue voucher with no balance left, and 0000003 has
    // no vouchers.
    selecciono(v, GestionCobranzas::Condicion::DeudaVencida);
    EXPECT_EQ(columna(*v.Clientes()), QStringList{QStringLiteral("0000001")});
    EXPECT_EQ(columna(*v.Cuenta()), QStringList{QStringLiteral("000100000001")});
    // The foreign balance drops from 100 to 0 because that voucher falls due only in five days.
    EXPECT_DOUBLE_EQ(pie(*v.Cuenta(), 10), 0);
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().join(u'\n').toStdString();
}

TEST_P(VentanaDeCobranzas, AnAssignmentIsCheckedAndWrittenFromTheWindowsFields)
{
    FRMCobranzas v;
    selecciono(v, GestionCobranzas::Condicion::Todos);
    voyA(v, QStringLiteral("0000003"));
    // This customer's usual collector is 001, but the field stays empty until the list is entered.
    EXPECT_TRUE(v.COMCobrador()->Valor().isEmpty());

    // Yesterday is refused first, and the date takes the focus back.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.TXTFecCobranza()->setValor(hoy.addDays(-1));
    // Both dates are wrong on purpose. The single message expected below shows that checking stops
    // at the first one.
    v.TXTProxLlamada()->setValor(hoy.addDays(-1));
    QTest::mouseClick(v.CMDAplicar(), Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(mensajes().front().startsWith(QStringLiteral("La Fecha de Cobranza NO puede")));
    EXPECT_EQ(dialogos.mostrados().front().titulo, QStringLiteral("Gestión de Cobranzas"));
    EXPECT_EQ(QApplication::focusWidget(), v.TXTFecCobranza());
    // Today without a collector is refused; entering the collector list then proposes the
    // customer's usual one.
    v.TXTFecCobranza()->setValor(hoy);
    v.TXTProxLlamada()->setValor(hoy.addDays(7));
    // Without this the refusal of yesterday's date would still be in the list compared below.
    dialogos.olvido();
    QTest::mouseClick(v.CMDAplicar(), Qt::LeftButton);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("No se ha asignado el Cobrador.")});
    EXPECT_EQ(QApplication::focusWidget(), v.COMCobrador());
    // The refusal has already put the focus on the collector list, so setFocus would raise no new
    // event; the entry is sent by hand. sendEvent does not take ownership, so the event can live
    // on the stack.
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(v.COMCobrador(), &entrada);
    EXPECT_EQ(v.COMCobrador()->Valor(), QStringLiteral("001"));
    EXPECT_TRUE(v.CMDConsulta()->isEnabled());

    dialogos.olvido();
    QTest::mouseClick(v.CMDAplicar(), Qt::LeftButton);
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().join(u'\n').toStdString();
    // Read from the table, since the window's field would show 001 even if nothing had been saved.
    EXPECT_EQ(campo(QStringLiteral("SELECT COBASIGNADO FROM CLIENTES WHERE NUMERO='0000003'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("001"));
    EXPECT_EQ(
        campo(QStringLiteral("SELECT FECPROXLLAM FROM CLIENTES WHERE NUMERO='0000003'")).toDate(),
        hoy.addDays(7));
    // The grid shows the written assignment on the same row.
    EXPECT_EQ(v.Cliente(), QStringLiteral("0000003"));
    EXPECT_EQ(v.Clientes()->Texto(v.Clientes()->FilaActual(), 15).trimmed(), QStringLiteral("001"));

    // The collector's customers from the date on, both assigned to 001 for today; "&Cancelar"
    // puts them away without closing the window.
    v.ConsultaAsignados();
    EXPECT_TRUE(v.Asignados()->isVisible());
    // Customer numbers are in column 1 of this grid, not 0 as in the main one. 0000001 comes from
    // SetUp and 0000003 from the assignment just applied.
    EXPECT_EQ(columna(*v.Asignados(), 1),
              (QStringList{QStringLiteral("0000001"), QStringLiteral("0000003")}));
    // The focus may arrive only once events are processed, so the test waits for it instead of
    // checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&v] { return v.Asignados()->Vista()->hasFocus(); }));
    // The focus moves to the button before the press, with the mouse as its reason, in the order a
    // user's click would bring.
    v.CMDCancelar()->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(v.CMDCancelar(), Qt::LeftButton);
    EXPECT_FALSE(v.Asignados()->isVisible());
    EXPECT_TRUE(v.isVisible());

    // All three cleared remove the assignment.
    v.TXTFecCobranza()->setValor({});
    v.TXTProxLlamada()->setValor({});
    v.COMCobrador()->setValor({});
    QTest::mouseClick(v.CMDAplicar(), Qt::LeftButton);
    // The empty fields have to reach the table as nulls; a blank collector would not be counted
    // here.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE NUMERO='0000003' AND "
                                   "COBASIGNADO IS NULL AND FECCOBRANZA IS NULL AND "
                                   "FECPROXLLAM IS NULL")),
              1);
}

TEST_P(VentanaDeCobranzas, ANoteIsWrittenFromItsTabAndAnAbandonedEditWritesNothing)
{
    FRMCobranzas v;
    selecciono(v, GestionCobranzas::Condicion::Todos);
    voyA(v, QStringLiteral("0000001"));
    EXPECT_EQ(v.Historico()->CantidadFilas(), 0);

    // Insert in the empty notes grid starts a note: only its tab is reachable.
    v.SSTab1()->setCurrentIndex(1);
    // The key goes to the grid's inner view, the widget that takes the focus, not to the grid
    // around it.
    QTest::keyClick(v.Historico()->Vista(), Qt::Key_Insert);
    EXPECT_EQ(v.SSTab1()->currentIndex(), 2);
    EXPECT_FALSE(v.SSTab1()->isTabEnabled(0));
    EXPECT_FALSE(v.SSTab1()->isTabEnabled(1));
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    v.TXTComentario()->setPlainText(QStringLiteral("Promete pagar el lunes"));
    // Accepting writes the note, returns to the notes tab, reopens the first tab and disables the
    // button again, as the next checks follow one by one.
    QTest::mouseClick(v.CMDAceptar(), Qt::LeftButton);
    EXPECT_EQ(v.SSTab1()->currentIndex(), 1);
    EXPECT_TRUE(v.SSTab1()->isTabEnabled(0));
    EXPECT_FALSE(v.CMDAceptar()->isEnabled());
    EXPECT_EQ(columna(*v.Historico(), 1), QStringList{QStringLiteral("Promete pagar el lunes")});
    // The table holds a single row, so no condition is needed to find the new note.
    EXPECT_EQ(campo(QStringLiteral("SELECT CLIENTE FROM COBRANZAS")).toString().trimmed(),
              QStringLiteral("0000001"));

    // A change abandoned with "&Cancelar" writes nothing, and the window stays open.
    v.Procesar(QStringLiteral("M"));
    // Stops unless the edit is really open; otherwise the unchanged text checked further on would
    // prove nothing about cancelling.
    ASSERT_FALSE(v.SSTab1()->isTabEnabled(0));
    v.TXTComentario()->setPlainText(QStringLiteral("Otro texto"));
    QTest::mouseClick(v.CMDCancelar(), Qt::LeftButton);
    EXPECT_TRUE(v.SSTab1()->isTabEnabled(0));
    EXPECT_EQ(campo(QStringLiteral("SELECT COMENTARIO FROM COBRANZAS")).toString(),
              QStringLiteral("Promete pagar el lunes"));

    // Another customer has notes of its own: none.
    voyA(v, QStringLiteral("0000002"));
    EXPECT_EQ(v.Historico()->CantidadFilas(), 0);
    // A delete answered No keeps the note; Yes removes it.
    voyA(v, QStringLiteral("0000001"));
    // The question is asked and answered inside Procesar, so the answer has to be set before the
    // call.
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM COBRANZAS")), 1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM COBRANZAS")), 0);
    EXPECT_EQ(v.Historico()->CantidadFilas(), 0);
    // Two equal questions, one per delete: writing the note and abandoning the change showed no
    // message at all.
    EXPECT_EQ(mensajes(), (QStringList(2, QStringLiteral("Está seguro que desea eliminar el "
                                                         "Histórico."))));
}

TMOX_MOTORES_DE_PRUEBA(VentanaDeCobranzas);

} // namespace
