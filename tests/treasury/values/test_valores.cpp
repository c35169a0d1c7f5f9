// The values window and its work on each engine: the list's filters, a value entered by hand
// with its number from the counter, copied, corrected under the users' bars, deleted only when
// entered by hand and still in portfolio, the purge of a period, and the writes that fail.

#include "Auditoria.h"
#include "BrowseGrid.h"
#include "ClsValor.h"
#include "ConexionQueFalla.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMValor.h"
#include "FocoDePrueba.h"
#include "ListaOpciones.h"
#include "MantenimientoValores.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "PreguntaConAccion.h"
#include "PruebaFondos.h"
#include "Recordset.h"
#include "TablasBusquedas.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// FUNCION of a coded-table row with the texts at their 1-based positions.
QString funcion(std::initializer_list<std::pair<int, const char *>> campos)
{
    // The row starts as 100 blanks and each text overwrites its own length, so placing one field
    // does not move another. With {{21, "2"}, {69, "S"}, {71, "S"}} the characters land at indexes
    // 20, 68 and 70. A text that runs past position 100 would be cut or misplaced, so a new field
    // must fit in that width.
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
    // Trailing blanks are dropped, so a row is as long as its last written field: 71 characters in
    // the example of positions 21, 69 and 71. Blanks at the end of the last text go with them.
    while (f.endsWith(QLatin1Char(' ')))
        f.chop(1);
    return f;
}

// Fixture shared by the tests below. Its helpers put rows straight into VALOR and drive the window
// as a user would, while the results are mostly read back with separate queries, so that a mistake
// in what the window shows cannot hide a mistake in what it wrote.
class Valores : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only, not from
        // this one. Without this check the inserts below would run against a database that may not
        // be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // These two are globals that the windows consult. The first eight characters of the
        // profile, "ANA" padded with blanks, form part of the key of the bars' row, SI051ANA
        // VA, which the tests on barred operations add; changing the user here means changing that
        // key too.
        ControlDeClaves = true;
        PerfilUsuario = QStringLiteral("ANA     1");
        // What the window reads again when it opens: two decimals, auditing with details, the
        // funds period.
        filaTablas(QStringLiteral("SI00106"), funcion({{21, "2"}, {69, "S"}, {71, "S"}}));
        // The funds period is 1 January to 31 December 2026, and a new window takes its date range
        // from it. Rows meant to be listed therefore carry 2026 dates, and a date outside that
        // year is a deliberate exception.
        filaTablas(QStringLiteral("SI00152"), QStringLiteral("FO2026010120261231"));
        // Customers' cheques numbered by counter 2 of "VA", documents without a counter, card
        // coupons.
        filaTablas(QStringLiteral("SI341CH"),
                   funcion({{1, "Cheques"}, {16, "C"}, {18, "C"}, {46, "VA"}, {49, "2"}}));
        // The 0 at position 49, where the cheques have 2, is what makes this code propose no
        // number. The letter at position 18 is the kind the window selects once the code is left:
        // C, D or T for the three codes.
        filaTablas(QStringLiteral("SI341DO"),
                   funcion({{1, "Documentos"}, {16, "C"}, {18, "D"}, {49, "0"}}));
        filaTablas(QStringLiteral("SI341TJ"), funcion({{1, "Tarjetas"}, {16, "C"}, {18, "T"}}));
        // This is the one bank in the table, so 011 passes the bank check, and a test that needs a
        // refused bank can use another number, such as 99.
        filaTablas(QStringLiteral("SI351011"), QStringLiteral("Banco Once"));
        filaTablas(QStringLiteral("SI121RC"), funcion({{1, "Recibo"}, {16, "RC"}}));
        inserto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Ferretería del Centro Sociedad Anónima')"),
                {});
    }
    void TearDown() override
    {
        // The globals outlive the fixture, and auditing is switched on by what the window reads.
        // They are put back here so that a later test in the same process does not start with
        // auditing, key control or a user it did not ask for.
        DatosGenerales.Audit = false;
        ControlDeClaves = false;
        PerfilUsuario.clear();
        PruebaFondos::TearDown();
    }

    // One row for valor(), filled by position in braces. The last two members may be left out: an
    // invalid fecden is stored as null, and so is an empty movimiento. A movimiento of two blanks
    // is not empty and reaches the column as it is.
    struct Fila
    {
        const char *codigo, *numero, *cde, *cdt;
        // The due date comes before the entry date. Both are QDate, so swapping them compiles and
        // quietly changes which filter finds the row: {..., abril, viejo} is due in April 2026 and
        // was entered in June 2025.
        QDate fvto, fecha, fecden = {};
        const char *movimiento = ""; // CODIGO of the entering movement
    };
    void valor(const Fila &f)
    {
        // Branch 0001, a local amount of 100 and currency L are fixed, and f.fecha is bound twice,
        // for the entry and the issue date. The nulls are variants that hold no value but keep
        // their type, so the date and text columns are each bound with the right one.
        inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CDE,CDT,FVTO,FECHA,"
                               "FECEMISION,FECDEN,IMPLOCAL,IMPEXTR,MONEDA,CODIGO) VALUES "
                               "(?,'0001',?,?,?,?,?,?,?,100,0,'L',?)"),
                {QString::fromLatin1(f.codigo), QString::fromLatin1(f.numero),
                 QString::fromLatin1(f.cde), QString::fromLatin1(f.cdt), f.fvto, f.fecha, f.fecha,
                 f.fecden.isValid() ? QVariant(f.fecden) : QVariant(QMetaType(QMetaType::QDate)),
                 *f.movimiento ? QVariant(QString::fromLatin1(f.movimiento))
                               : QVariant(QMetaType(QMetaType::QString))});
    }
    static QStringList numeros(const FRMValor &v)
    {
        // Reads the number column from the grid in the order shown, so comparing with a list
        // checks the sorting as well as the filter.
        QStringList n;
        for (int f = 0; f < v.Table1()->CantidadFilas(); ++f)
            n << v.Table1()->Texto(f, 2).trimmed();
        return n;
    }
    static void voyA(FRMValor &v, const QString &numero)
    {
        // Makes the first row with that number current, so numbers should be unique within a test
        // whatever their code. When none matches, the failure is recorded but the test goes on
        // with the row that was current before.
        for (int f = 0; f < v.Table1()->CantidadFilas(); ++f)
            if (v.Table1()->Texto(f, 2).trimmed() == numero) {
                v.Table1()->setFilaActual(f);
                return;
            }
        ADD_FAILURE() << numero.toStdString() << " no está en la lista";
    }
    static void todosLosEstados(FRMValor &v)
    {
        // Boxes 0 to 2 are the states C, D and E. The window opens with portfolio alone ticked, so
        // tests on deposited or delivered values call this first; ticking is followed by
        // HabilitaGrilla, which fills the grid again.
        for (int i = 0; i < 3; ++i)
            v.Casilla(i)->setChecked(true);
        v.HabilitaGrilla();
    }
    QString ultimoMensaje() const
    {
        // With no dialog shown this gives an empty text, so an expected message that is missing
        // fails the comparison instead of calling back() on an empty list.
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().back().texto;
    }
    // A new cheque of the key given, with the dates and amount every value needs.
    void completoNuevo(FRMValor &v, const QString &codigo, const QString &numero)
    {
        // Follows the order the window demands: start a new value, give the key, pass it with
        // Continuar, then fill the details. Accepting is left to the caller. If Continuar refuses
        // the key, the remaining lines still fill the disabled fields, but nothing is written.
        v.Procesar(QStringLiteral("N"));
        v.Campo(QStringLiteral("TXTWCodValor"))->setText(codigo);
        v.DejoCampo(v.Campo(QStringLiteral("TXTWCodValor")));
        v.Campo(QStringLiteral("TXTWSucValor"))->setText(QStringLiteral("1"));
        v.DejoCampo(v.Campo(QStringLiteral("TXTWSucValor")));
        // The number is not left through DejoCampo, because Continuar pads it: "42" becomes
        // 00000042 before the key is looked up.
        v.Campo(QStringLiteral("TXTWNroValor"))->setText(numero);
        v.Continuar();
        v.Fecha(QStringLiteral("TXTFecEmision"))->setValor(QDate(2026, 3, 1));
        v.Fecha(QStringLiteral("TXTWFVto"))->setValor(QDate(2026, 4, 1));
        v.TXTWLocal()->setValor(1500);
    }
};

TEST_P(Valores, LosFiltrosDeLaListaEligenPorEstadoTipoYFecha)
{
    // March and April 2026 lie inside the period the window opens with and June 2025 lies outside
    // it, which is what separates filtering by due date from filtering by entry date.
    const QDate marzo(2026, 3, 10), abril(2026, 4, 10), viejo(2025, 6, 1);
    valor({"CH", "00000001", "C", "C", marzo, marzo});
    valor({"CH", "00000002", "D", "C", marzo, marzo, marzo});
    valor({"CH", "00000003", "E", "C", marzo, marzo, marzo});
    valor({"DO", "00000004", "C", "D", marzo, marzo});
    valor({"TJ", "00000005", "C", "T", marzo, marzo});
    // Entered last year, due this year: only the due-date filter shows it.
    valor({"CH", "00000006", "C", "C", abril, viejo});
    FRMValor v;
    EXPECT_EQ(v.TXTDesde()->Valor(), QDate(2026, 1, 1)) << "the period of the company";
    EXPECT_EQ(v.Table1()->Columna(8).NumberFormat, QStringLiteral("###############,##0.00"));

    struct Caso
    {
        const char *nombre;
        // The positions follow the window's boxes: 0 to 2 are the states, 3 to 5 the kinds, and 6
        // chooses the due date when ticked or the entry date when not.
        std::array<bool, 7> casillas; // C D E, Ch Doc Tarj, Por Vto.
        QStringList esperados;
    };
    // The expected order goes by code before number: 00000006, a cheque, comes ahead of document
    // 00000004 and coupon 00000005, although it falls due a month later than both. When the entry
    // date filters, 00000006 drops out because it was entered on 1 June 2025.
    const Caso casos[] = {
        {"al abrirse: cartera, todos los tipos, por vencimiento",
         {true, false, false, true, true, true, true},
         {"00000001", "00000006", "00000004", "00000005"}},
        {"depositados y entregados",
         {false, true, true, true, true, true, true},
         {"00000002", "00000003"}},
        {"solo documentos", {true, true, true, false, true, false, true}, {"00000004"}},
        {"por fecha de ingreso",
         {true, false, false, true, true, true, false},
         {"00000001", "00000004", "00000005"}},
        {"ningún estado", {false, false, false, true, true, true, true}, {}},
        {"ningún tipo", {true, true, true, false, false, false, true}, {}},
    };
    for (const Caso &c : casos) {
        // All seven boxes are set in every case, so nothing ticked by the previous case remains.
        for (int i = 0; i < 7; ++i)
            v.Casilla(i)->setChecked(c.casillas[i]);
        v.HabilitaGrilla();
        EXPECT_EQ(numeros(v), c.esperados) << c.nombre;
    }
    // The boxes and dates reach the statement as bound values only.
    MantenimientoValores::Filtros f;
    // Only the dates are given, so the rest shows the defaults of Filtros: filtered by due date,
    // state C and the three kinds.
    f.desde = QDate(2026, 1, 1);
    f.hasta = QDate(2026, 12, 31);
    QString where;
    QVariantList valores;
    MantenimientoValores::Condicion(f, where, valores);
    EXPECT_EQ(where, QStringLiteral(" WHERE FVTO BETWEEN ? AND ? AND CDE IN (?,?,?) AND CDT IN "
                                    "(?,?,?)"));
    // The places of states not asked for are filled with "z", so C alone is bound as C, z, z. The
    // statement keeps three marks in each list, and the values must follow the order of the marks:
    // dates, states, kinds.
    EXPECT_EQ(valores, (QVariantList{f.desde, f.hasta, "C", "z", "z", "C", "D", "T"}));
    // A range that ends before it begins shows nothing; a date left empty too.
    v.TXTDesde()->setValor(QDate(2026, 5, 1));
    v.HabilitaGrilla();
    EXPECT_TRUE(numeros(v).isEmpty());
    v.TXTDesde()->setValor({});
    v.TXTHasta()->setValor({});
    v.HabilitaGrilla();
    EXPECT_TRUE(numeros(v).isEmpty());
}

TEST_P(Valores, UnValorNuevoTomaSuNumeroDelContadorYSeAudita)
{
    // The row belongs to group VA and branch 0001 and holds counters of eight digits one after
    // another: the first is 99, the second 41. The cheques' code names counter 2, so 99 must still
    // be there after the number is taken.
    filaTablas(QStringLiteral("SI091VA0001"), QStringLiteral("0000009900000041"));
    FRMValor v;
    // A new value goes through two stages. The key is open and the details are closed until
    // Continuar accepts the key, and then they change places, so the key cannot be altered under
    // details already typed.
    v.Procesar(QStringLiteral("N"));
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    EXPECT_EQ(v.SSTab1()->currentIndex(), 1);
    EXPECT_TRUE(v.Clave()->isEnabled());
    EXPECT_FALSE(v.Detalles()->isEnabled());
    // Nothing goes on without the whole key.
    v.Continuar();
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Falta el Código, la Sucursal o el Número"));
    QLineEdit *codigo = v.Campo(QStringLiteral("TXTWCodValor"));
    codigo->setText(QStringLiteral("ZZ"));
    // An unknown code is refused with false and the field is emptied, so the wrong code cannot go
    // on to Continuar.
    EXPECT_FALSE(v.DejoCampo(codigo));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Código No Existe"));
    EXPECT_TRUE(codigo->text().isEmpty());
    codigo->setText(QStringLiteral("CH"));
    EXPECT_TRUE(v.DejoCampo(codigo));
    v.Campo(QStringLiteral("TXTWSucValor"))->setText(QStringLiteral("1"));
    v.DejoCampo(v.Campo(QStringLiteral("TXTWSucValor")));
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWSucValor"))->text(), QStringLiteral("0001"));
    // Counter 2 of the branch's row holds 41: 42 is proposed and taken at "Continuar".
    v.ProponoNumero();
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWNroValor"))->text(), QStringLiteral("00000042"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091VA0001")), QStringLiteral("0000009900000041"))
        << "proposing takes nothing";
    v.Continuar();
    // The counter moves from 41 to 42 here, before the value itself is saved by Aceptar. The 99 in
    // front of it is untouched.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091VA0001")), QStringLiteral("0000009900000042"));
    EXPECT_FALSE(v.Clave()->isEnabled());
    EXPECT_TRUE(v.Detalles()->isEnabled());
    // Empty dates are said before anything is written.
    v.TXTWLocal()->setValor(1500);
    // The issue date is checked before the due date, so with both missing the first message names
    // the issue date, and the next attempt, with that one filled, names the due date. The count of
    // zero afterwards shows that neither attempt wrote a row.
    v.Aceptar();
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Fecha Emisión Inválida"));
    v.Fecha(QStringLiteral("TXTFecEmision"))->setValor(QDate(2026, 3, 1));
    v.Aceptar();
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Fecha Vencimiento Inválida"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 0);
    v.Fecha(QStringLiteral("TXTWFVto"))->setValor(QDate(2026, 4, 1));
    v.Campo(QStringLiteral("TXTWCOR"))->setText(QStringLiteral("C"));
    v.Campo(QStringLiteral("TXTWNOR"))->setText(QStringLiteral("0000001"));
    EXPECT_TRUE(v.DejoCampo(v.Campo(QStringLiteral("TXTWNOR"))));
    // The customer's name is longer than the field, which keeps its first 20 characters:
    // "Ferretería del Centr".
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWDOR"))->text(), QStringLiteral("Ferretería del Centr"));
    v.Aceptar();
    EXPECT_EQ(v.SSTab1()->currentIndex(), 0);
    ClsValor guardado;
    // The row is read through a separate ClsValor, not through the window's fields, so this checks
    // what reached the table.
    guardado.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(
        guardado.Leer(QStringLiteral("CH"), QStringLiteral("0001"), QStringLiteral("00000042")));
    EXPECT_DOUBLE_EQ(guardado.IMPLOCAL(), 1500);
    // None of the three was typed: C is the portfolio state, the second C is the kind from the
    // code's row, and L is the local currency.
    EXPECT_EQ(guardado.CDE() + guardado.CDT() + guardado.MONEDA(), QStringLiteral("CCL"));
    EXPECT_FALSE(guardado.USUARIO().isEmpty());
    EXPECT_FALSE(guardado.FECMODI().isValid()) << "an insert leaves no modification stamp";
    // The audit key joins code, branch and number without separators: CH, 0001 and 00000042.
    // Inserts, changes and deletions of a value use the same form.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='VA' AND "
                                   "OPERACION='N' AND CLAVE=? AND TABLA='VALOR'"),
                    {QStringLiteral("CH000100000042")}),
              1);

    // The same key again is refused at "Continuar", before anything is asked.
    completoNuevo(v, QStringLiteral("CH"), QStringLiteral("42"));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("El Valor Ya Existe"));
    EXPECT_TRUE(v.Clave()->isEnabled());
    EXPECT_FALSE(v.Detalles()->isEnabled());
}

TEST_P(Valores, LaNumeracionProponeSoloLoQueElContadorPuedeDar)
{
    FRMValor v;
    v.Procesar(QStringLiteral("N"));
    QLineEdit *codigo = v.Campo(QStringLiteral("TXTWCodValor"));
    QLineEdit *sucursal = v.Campo(QStringLiteral("TXTWSucValor"));
    QLineEdit *numero = v.Campo(QStringLiteral("TXTWNroValor"));
    codigo->setText(QStringLiteral("CH"));
    v.DejoCampo(codigo);
    // The branch is written already at its four digits, so it need not be left to be padded. It
    // selects the numbering row, and each part of this test uses its own branch to start from a
    // separate counter.
    sucursal->setText(QStringLiteral("0002"));
    // No numbering row: the first number, and no row is made.
    v.ProponoNumero();
    EXPECT_EQ(numero->text(), QStringLiteral("00000001"));
    v.Continuar();
    // The helper answers "<no existe>" for a row that is absent, which sets it apart from a row
    // with an empty text.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091VA0002")), QStringLiteral("<no existe>"));

    // A counter at its last number has no next one: said, nothing proposed, never wrapped.
    v.Procesar(QStringLiteral("N"));
    codigo->setText(QStringLiteral("CH"));
    v.DejoCampo(codigo);
    sucursal->setText(QStringLiteral("0003"));
    // The row is added after the new value was started, so ProponoNumero must read the counter
    // when it is called. The second counter stands at 99999999, the largest number of eight
    // digits.
    filaTablas(QStringLiteral("SI091VA0003"), QStringLiteral("0000000099999999"));
    // Earlier messages are forgotten so that the one checked below can only come from this
    // proposal.
    dialogos.olvido();
    v.ProponoNumero();
    EXPECT_TRUE(numero->text().isEmpty());
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("El número 99999999 no tiene siguiente en sus 8 "
                                              "cifras."));
    // The successor of a number by hand, the same rule.
    numero->setText(QStringLiteral("00000009"));
    // The successor keeps the width of the field: 00000009 gives 00000010. At the limit the field
    // stays as it is, which is 99999999 for the number and 9999 for the four-digit branch.
    v.SiguienteEn(numero);
    EXPECT_EQ(numero->text(), QStringLiteral("00000010"));
    numero->setText(QStringLiteral("99999999"));
    v.SiguienteEn(numero);
    EXPECT_EQ(numero->text(), QStringLiteral("99999999"));
    sucursal->setText(QStringLiteral("9999"));
    v.SiguienteEn(sucursal);
    EXPECT_EQ(sucursal->text(), QStringLiteral("9999"));

    // A number typed over the proposal leaves the counter alone.
    sucursal->setText(QStringLiteral("0004"));
    filaTablas(QStringLiteral("SI091VA0004"), QStringLiteral("0000000000000007"));
    // The counter holds 7, so 8 is proposed. Typing 500 over it makes Continuar pad the number to
    // 00000500 and leave the counter at 7, so the next proposal would again be 8. The counter
    // advances when the proposed number is the one used.
    v.ProponoNumero();
    EXPECT_EQ(numero->text(), QStringLiteral("00000008"));
    numero->setText(QStringLiteral("500"));
    v.Continuar();
    EXPECT_EQ(numero->text(), QStringLiteral("00000500"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091VA0004")), QStringLiteral("0000000000000007"));

    // A code without a counter proposes nothing.
    v.Procesar(QStringLiteral("N"));
    codigo->setText(QStringLiteral("DO"));
    v.DejoCampo(codigo);
    v.ProponoNumero();
    EXPECT_TRUE(numero->text().isEmpty());
    // A document has no talon, bank or clearing of its own.
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWTalon"))->text(), QStringLiteral("000000000000"));
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWBco"))->text(), QStringLiteral("000"));
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWCLCU"))->text(), QStringLiteral("00"));
    EXPECT_EQ(v.OPTWCDT()->ListIndex(), 1);
}

TEST_P(Valores, UnContadorQueNoSePuedeTomarDetieneElAlta)
{
    filaTablas(QStringLiteral("SI091VA0001"), QStringLiteral("0000000000000005"));
    FRMValor v;
    v.Procesar(QStringLiteral("N"));
    v.Campo(QStringLiteral("TXTWCodValor"))->setText(QStringLiteral("CH"));
    v.DejoCampo(v.Campo(QStringLiteral("TXTWCodValor")));
    v.Campo(QStringLiteral("TXTWSucValor"))->setText(QStringLiteral("0001"));
    v.ProponoNumero();
    // This is an ASSERT because the rest of the test is about taking this proposal; with any other
    // number the counter would not be written at all.
    ASSERT_EQ(v.Campo(QStringLiteral("TXTWNroValor"))->text(), QStringLiteral("00000006"));
    {
        // The code is read, then the row, then its counter is written.
        ConexionQueFalla falla(*ConexionGestion, 3);
        // The third statement fails while falla exists, and the inner block ends that before the
        // second attempt. Checking fallo() matters: if Continuar ran fewer statements, nothing
        // would have failed and the checks below would prove nothing. On a mismatch the statements
        // run are printed.
        v.Continuar();
        EXPECT_TRUE(falla.fallo()) << falla.sentencias().join(QLatin1Char('|')).toStdString();
    }
    // The counter is still 5, so the failed attempt used up no number and the second one takes the
    // same 6.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091VA0001")), QStringLiteral("0000000000000005"));
    EXPECT_TRUE(v.Clave()->isEnabled()) << "the key stays to be corrected";
    EXPECT_FALSE(v.Detalles()->isEnabled());
    // Trying again takes the number.
    v.Continuar();
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091VA0001")), QStringLiteral("0000000000000006"));
    EXPECT_TRUE(v.Detalles()->isEnabled());
}

TEST_P(Valores, UnaCopiaConservaLosCamposYSeGrabaComoNueva)
{
    valor({"CH", "00000001", "C", "C", QDate(2026, 3, 10), QDate(2026, 3, 1)});
    // Bank and talon are not among the columns valor() fills, so they are set here; having no
    // condition is harmless because the table holds one row.
    ConexionGestion->Execute(QStringLiteral("UPDATE VALOR SET BANCO='011', TALON='000000123456'"),
                             {});
    FRMValor v;
    voyA(v, QStringLiteral("00000001"));
    v.Procesar(QStringLiteral("C"));
    // A copy keeps the code and the other fields but blanks branch and number, since the key must
    // differ from that of the value it came from.
    EXPECT_TRUE(v.Campo(QStringLiteral("TXTWSucValor"))->text().isEmpty());
    EXPECT_TRUE(v.Campo(QStringLiteral("TXTWNroValor"))->text().isEmpty());
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWCodValor"))->text(), QStringLiteral("CH"));
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWBco"))->text(), QStringLiteral("011"));
    v.Campo(QStringLiteral("TXTWSucValor"))->setText(QStringLiteral("0001"));
    v.Campo(QStringLiteral("TXTWNroValor"))->setText(QStringLiteral("00000002"));
    v.Continuar();
    v.Aceptar();
    // The two columns are joined so that a single comparison covers both. The audit query after it
    // expects operation N: a copy is recorded as an insert under its new key.
    EXPECT_EQ(campo(QStringLiteral("SELECT BANCO || TALON FROM VALOR WHERE NROVALOR='00000002'"))
                  .toString(),
              QStringLiteral("011000000123456"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='VA' AND "
                                   "OPERACION='N' AND CLAVE='CH000100000002'")),
              1);
}

TEST_P(Valores, LasPosicionesCincoYSeisDejanModificarSoloLoDemas)
{
    // The value is deposited and has its deposit date, so it is consistent and Aceptar can save
    // it; without the date the save would stop on a message that has nothing to do with the bars.
    valor({"CH", "00000001", "D", "C", QDate(2026, 3, 10), QDate(2026, 3, 1), QDate(2026, 3, 15)});
    {
        // Without bars every field may change.
        FRMValor v;
        todosLosEstados(v);
        voyA(v, QStringLiteral("00000001"));
        v.Procesar(QStringLiteral("M"));
        EXPECT_TRUE(v.TXTWLocal()->isEnabled());
        EXPECT_TRUE(v.OPTWCDE()->isEnabled());
        EXPECT_TRUE(v.Fecha(QStringLiteral("TXTWFDEN"))->isEnabled());
    }
    // Four N leave the operations open, and S at positions five and six closes the amounts, the
    // state, the kind and the deposit date. The row is added before the second window is created,
    // so the test does not depend on when that window reads it.
    filaTablas(QStringLiteral("SI051ANA     VA"), QStringLiteral("NNNNSS"));
    FRMValor v;
    todosLosEstados(v);
    voyA(v, QStringLiteral("00000001"));
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(v.Modo(), QStringLiteral("M"));
    EXPECT_FALSE(v.Clave()->isEnabled());
    for (QWidget *w :
         std::initializer_list<QWidget *>{v.TXTWLocal(), v.TXTWExtr(), v.OPTWCDE(), v.OPTWCDT(),
                                          v.Fecha(QStringLiteral("TXTWFDEN"))})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(v.Campo(QStringLiteral("TXTWDOR"))->isEnabled());
    v.Campo(QStringLiteral("TXTWDOR"))->setText(QStringLiteral("Mostrador"));
    v.Aceptar();
    // One text shows both halves of the rule: the origin changed and the state is still D. The
    // amount of 100 given by valor() is checked next.
    EXPECT_EQ(campo(QStringLiteral("SELECT ORIGEN || CDE FROM VALOR")).toString(),
              QStringLiteral("MostradorD"));
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT IMPLOCAL FROM VALOR")).toDouble(), 100);
    // The detail gives the column, its old value and its new one. The origin was empty before,
    // hence the two blanks between the equals sign and the dash.
    const QString detalles =
        campo(QStringLiteral("SELECT DETALLES FROM AUDITA WHERE MENU='VA' AND OPERACION='M' "
                             "AND CLAVE='CH000100000001'"))
            .toString();
    EXPECT_TRUE(detalles.contains(QStringLiteral("ORIGEN =  - Mostrador")))
        << detalles.toStdString();
}

TEST_P(Valores, LasOperacionesBarradasSeAvisanYNoHacenNada)
{
    valor({"CH", "00000001", "C", "C", QDate(2026, 3, 10), QDate(2026, 3, 1)});
    // Four bars are enough to refuse the five actions tried below, the purge "7" among them.
    filaTablas(QStringLiteral("SI051ANA     VA"), QStringLiteral("SSSS"));
    FRMValor v;
    voyA(v, QStringLiteral("00000001"));
    for (const char *accion : {"N", "C", "M", "E", "7"}) {
        // Forgetting the messages in every round keeps the refusal of one action from passing as
        // the refusal of the next.
        dialogos.olvido();
        v.Procesar(QString::fromLatin1(accion));
        EXPECT_TRUE(ultimoMensaje().startsWith(QStringLiteral("Ud. no está habilitado"))) << accion;
        EXPECT_EQ(v.SSTab1()->currentIndex(), 0) << accion;
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 1);
}

TEST_P(Valores, LosEstadosIncoherentesSeRechazanConElPrimerMensajeQueCorresponde)
{
    using Cambio = std::function<void(ClsValor &)>;
    const QDate dia(2026, 3, 20);
    // Each case changes a value that starts in portfolio with everything else empty, and names the
    // first message expected. In portfolio nothing about the exit may be filled; once deposited or
    // delivered, the deposit date must be there.
    const std::pair<Cambio, const char *> casos[] = {
        {[&](ClsValor &v) { v.setFECDEN(dia); },
         "Valor en Cartera y tiene Fecha Depositado/Entregado"},
        {[](ClsValor &v) { v.setCOPDESTINO(QStringLiteral("P")); },
         "Valor en Cartera y tiene Código de Cuenta Asociada de Destino."},
        {[](ClsValor &v) { v.setCTADESTINO(QStringLiteral("7")); },
         "Valor en Cartera y tiene Cuenta Asociada de Destino."},
        {[](ClsValor &v) { v.setDestino(QStringLiteral("DEPOSITADO")); },
         "Valor en Cartera y tiene Destino"},
        {[&](ClsValor &v) { v.setFECHASAL(dia); },
         "Valor en Cartera y tiene Fecha de Comprobante de Salida"},
        {[](ClsValor &v) { v.setCODIGOSAL(QStringLiteral("BD")); },
         "Valor en Cartera y tiene Código de Comprobante de Salida"},
        {[](ClsValor &v) { v.setCASASAL(QStringLiteral("0001")); },
         "Valor en Cartera y tiene Sucursal de Comprobante de Salida"},
        {[](ClsValor &v) { v.setLETRASAL(QStringLiteral("X")); },
         "Valor en Cartera y tiene Letra de Comprobante de Salida"},
        {[](ClsValor &v) { v.setNUMEROSAL(QStringLiteral("00000001")); },
         "Valor en Cartera y tiene Número de Comprobante de Salida"},
        {[](ClsValor &v) { v.setRNGSAL(QStringLiteral("0001")); },
         "Valor en Cartera y tiene Renglón de Comprobante de Salida"},
        {[](ClsValor &v) { v.setCDE(QStringLiteral("D")); },
         "Valor Despositado/Entregado y Fecha Depositado/Entregado en blanco"},
        {[](ClsValor &v) { v.setCDE(QStringLiteral("E")); },
         "Valor Despositado/Entregado y Fecha Depositado/Entregado en blanco"},
        {[&](ClsValor &v) {
             // The consistent case: delivered, with its date and its destination, gives an empty
             // message, which means there is nothing to object to.
             v.setCDE(QStringLiteral("E"));
             v.setFECDEN(dia);
             v.setDestino(QStringLiteral("Proveedor"));
         },
         ""},
        // The deposit date is the first thing a portfolio value must not have.
        {[&](ClsValor &v) {
             // The exit line is set before the date, yet the message is about the date. The order
             // belongs to the checks and not to the order in which the fields were filled.
             v.setRNGSAL(QStringLiteral("0001"));
             v.setFECDEN(dia);
         },
         "Valor en Cartera y tiene Fecha Depositado/Entregado"},
    };
    for (const auto &[cambio, mensaje] : casos) {
        ClsValor v;
        v.setCDE(QStringLiteral("C"));
        cambio(v);
        // Inconsistencia needs neither a window nor a stored row, so the rules are tried on values
        // that exist only in memory.
        EXPECT_EQ(MantenimientoValores::Inconsistencia(v), QString::fromUtf8(mensaje));
    }

    // The window stops on the message and writes nothing.
    FRMValor v;
    completoNuevo(v, QStringLiteral("CH"), QStringLiteral("7"));
    v.Campo(QStringLiteral("TXTLetraSal"))->setText(QStringLiteral("X"));
    v.Aceptar();
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Valor en Cartera y tiene Letra de Comprobante de "
                                              "Salida"));
    EXPECT_EQ(v.SSTab1()->currentIndex(), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 0);
    // An impossible date is no empty date.
    v.Campo(QStringLiteral("TXTLetraSal"))->clear();
    // The text stands for 31 February 2026. A portfolio value must have this date empty, so if an
    // impossible date were read as an empty one, the value would be saved and the typing error
    // lost.
    v.Fecha(QStringLiteral("TXTWFDEN"))->setText(QStringLiteral("31022026"));
    v.Aceptar();
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Fecha Inválida"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 0);
}

TEST_P(Valores, SoloSeEliminaUnValorIngresadoAManoQueSigueEnCartera)
{
    const QDate marzo(2026, 3, 10);
    valor({"CH", "00000001", "C", "C", marzo, marzo});
    valor({"CH", "00000002", "D", "C", marzo, marzo, marzo});
    valor({"CH", "00000003", "C", "C", marzo, marzo, {}, "RC"});
    // Its blank state matches none of the state boxes, so the window cannot select this row; that
    // is why Eliminar is called directly for it further down.
    valor({"CH", "00000004", "", "C", marzo, marzo});
    // Zeros left by the entry fields name a movement as much as a real one.
    valor({"CH", "00000005", "C", "C", marzo, marzo, {}, "  "});
    ConexionGestion->Execute(QStringLiteral("UPDATE VALOR SET CASA='0000' WHERE NROVALOR="
                                            "'00000005'"),
                             {});
    FRMValor v;
    // Number 00000002 is deposited and would not be on the list that a new window shows.
    todosLosEstados(v);
    const std::pair<const char *, const char *> rechazos[] = {
        {"00000002", "Valor Depositado o Entregado."},
        {"00000003", "El Valor fue ingresado por un Movimiento; para eliminarlo debe eliminar el "
                     "Movimiento."},
        {"00000005", "El Valor fue ingresado por un Movimiento; para eliminarlo debe eliminar el "
                     "Movimiento."},
    };
    for (const auto &[numero, mensaje] : rechazos) {
        voyA(v, QString::fromLatin1(numero));
        v.Procesar(QStringLiteral("E"));
        EXPECT_EQ(ultimoMensaje(), QString::fromUtf8(mensaje)) << numero;
    }
    // A value whose state is blank is not in portfolio.
    EXPECT_EQ(MantenimientoValores::Eliminar(QStringLiteral("CH"), QStringLiteral("0001"),
                                             QStringLiteral("00000004")),
              MantenimientoValores::Eliminacion::NoEnCartera);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 5);

    voyA(v, QStringLiteral("00000001"));
    // The answer No must leave the five rows. The second attempt then needs no new selection,
    // because refusing leaves the same row current.
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Desea eliminar el Valor CH-0001-00000001 ?"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 5);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE NROVALOR='00000001'")), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='VA' AND "
                                   "OPERACION='E' AND CLAVE='CH000100000001'")),
              1);
    // The blank state matches no box.
    EXPECT_EQ(numeros(v), (QStringList{"00000002", "00000003", "00000005"}));
}

TEST_P(Valores, UnValorDepositadoMientrasSePreguntaNoSeElimina)
{
    valor({"CH", "00000001", "C", "C", QDate(2026, 3, 10), QDate(2026, 3, 10)});
    dialogos.respondo(Dialogos::Respuesta::Si);
    {
        PreguntaConAccion otraTerminal(dialogos, Dialogos::Botones::SiNo, [this] {
            // The action runs while the Yes or No question is open, as if another terminal had
            // deposited the value between the question and the answer. A check made before asking
            // is therefore not enough: Eliminar has to notice the new state after the Yes.
            inserto(QStringLiteral("UPDATE VALOR SET CDE='D', FECDEN=?"), {QDate(2026, 3, 11)});
        });
        EXPECT_EQ(MantenimientoValores::Eliminar(QStringLiteral("CH"), QStringLiteral("0001"),
                                                 QStringLiteral("00000001")),
                  MantenimientoValores::Eliminacion::NoEnCartera);
    }
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Valor Depositado o Entregado."));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 1);
    // No audit row may remain either, since nothing was deleted.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 0);
}

TEST_P(Valores, LaDepuracionBorraSoloLosValoresQueSalieronEnElPeriodo)
{
    const QDate marzo(2026, 3, 10);
    // What counts is the exit date. Within 2026 fall 00000002 (10 March) and 00000003 (30 June).
    // 00000004 left on 2 January 2027, 00000001 is still in portfolio, and 00000005 is delivered
    // but has no exit date, so these three stay.
    valor({"CH", "00000001", "C", "C", marzo, marzo});
    valor({"CH", "00000002", "D", "C", marzo, marzo, marzo});
    valor({"CH", "00000003", "E", "C", marzo, marzo, QDate(2026, 6, 30)});
    valor({"CH", "00000004", "D", "C", marzo, marzo, QDate(2027, 1, 2)});
    valor({"CH", "00000005", "E", "C", marzo, marzo});
    FRMValor v;
    v.TXTDesde()->setValor(QDate(2026, 1, 1));
    v.TXTHasta()->setValor(QDate(2026, 12, 31));
    // The purge needs a current row, because on an empty list it does nothing. The list shows
    // portfolio values only, yet the purge deletes 00000002 and 00000003, which are not on it: it
    // goes by the two dates and not by the rows shown.
    voyA(v, QStringLiteral("00000001"));
    // No is the default answer.
    v.Procesar(QStringLiteral("7"));
    EXPECT_EQ(dialogos.mostrados().back().titulo, QStringLiteral("Depurar Valores"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 5);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("7"));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROVALOR FROM VALOR ORDER BY NROVALOR")),
              (QStringList{"00000001", "00000004", "00000005"}));
    // The key of a purge is its range, each date as day, month and year: 01012026 followed by
    // 31122026. Its operation is D, while the deletion of one value is recorded as E.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='VA' AND "
                                   "OPERACION='D' AND CLAVE='0101202631122026'")),
              1);
}

TEST_P(Valores, UnaDepuracionQueFallaDejaTodosLosValores)
{
    const QDate marzo(2026, 3, 10);
    for (const char *n : {"00000001", "00000002", "00000003"})
        valor({"CH", n, "D", "C", marzo, marzo, marzo});
    // The database refuses to delete the second one: the first is not deleted either.
    if (base->motor() == MotorDePrueba::Sqlite) {
        // ABORT undoes the failing statement only and leaves an open transaction as it was, so
        // undoing anything done earlier is still the task of Depurar.
        ejecuto(QStringLiteral("CREATE TRIGGER GUARDA BEFORE DELETE ON VALOR WHEN OLD.NROVALOR = "
                               "'00000002' BEGIN SELECT RAISE(ABORT, 'valor retenido'); END"));
    } else {
        // PostgreSQL takes a trigger's body from a function. It must return OLD for the other
        // rows: a null from a BEFORE DELETE trigger would skip them silently, and the purge would
        // seem to work without deleting.
        ejecuto(QStringLiteral("CREATE OR REPLACE FUNCTION GUARDA() RETURNS trigger AS $$ BEGIN IF "
                               "OLD.NROVALOR = '00000002' THEN RAISE EXCEPTION 'valor retenido'; "
                               "END IF; RETURN OLD; END $$ LANGUAGE plpgsql"));
        ejecuto(QStringLiteral("CREATE TRIGGER GUARDA BEFORE DELETE ON VALOR FOR EACH ROW EXECUTE "
                               "FUNCTION GUARDA()"));
    }
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The outcome is told in three ways: the value returned, a dialog titled "Depurando Valores",
    // and a table that still has its three rows and no audit entry.
    EXPECT_EQ(MantenimientoValores::Depurar(QDate(2026, 1, 1), QDate(2026, 12, 31)),
              MantenimientoValores::Depuracion::Fallo);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 3);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 0);
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Depurando Valores")))
        << dialogos.titulos().join(QLatin1Char('|')).toStdString();
}

TEST_P(Valores, UnAltaQueFallaVuelveAtrasSinAuditoria)
{
    FRMValor v;
    completoNuevo(v, QStringLiteral("CH"), QStringLiteral("3"));
    ASSERT_TRUE(v.Detalles()->isEnabled());
    {
        // The failure is armed after the key and the details are filled, so it strikes the first
        // statement that Aceptar runs.
        ConexionQueFalla falla(*ConexionGestion, 1);
        v.Aceptar();
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 0);
    // After a failed write the window goes back to the list. This differs from an inconsistent
    // value, which keeps the user on the fields to correct them.
    EXPECT_EQ(v.SSTab1()->currentIndex(), 0);
}

TEST_P(Valores, LosCamposCompletanYControlanLoQueSeLesDeja)
{
    FRMValor v;
    completoNuevo(v, QStringLiteral("TJ"), QStringLiteral("1"));
    // Index 2 comes from the letter T in the row of code TJ, which was applied when the code was
    // left.
    EXPECT_EQ(v.OPTWCDT()->ListIndex(), 2);
    EXPECT_TRUE(v.Campo(QStringLiteral("TXTWAutor"))->isEnabled());
    // The kind must be the code's.
    v.OPTWCDT()->setListIndex(0);
    EXPECT_FALSE(v.DejoCampo(v.OPTWCDT()));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("El Código es Incorrecto"));
    v.OPTWCDT()->setListIndex(2);
    EXPECT_TRUE(v.DejoCampo(v.OPTWCDT()));
    // Leaving the kind by the keyboard checks it as well.
    v.show();
    QApplication::setActiveWindow(&v);
    // Keyboard focus goes to the active window, so without waiting here the focus changes below
    // might not take place.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    // The order matters: the kind gets the focus, is then set to a wrong index and the messages
    // are cleared, so that the message can only come from the focus moving on to the talon.
    // Pending events are run before it is read.
    v.OPTWCDT()->setFocus(Qt::TabFocusReason);
    v.OPTWCDT()->setListIndex(1);
    dialogos.olvido();
    v.Campo(QStringLiteral("TXTWTalon"))->setFocus(Qt::TabFocusReason);
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("El Código es Incorrecto"));
    v.OPTWCDT()->setListIndex(2);
    // Zero-filled numbers; the entry voucher is whole once left, the exit one only when given.
    const std::tuple<const char *, const char *, const char *> rellenos[] = {
        {"TXTWTalon", "123", "000000000123"},
        {"TXTWCLCU", "3", "03"},
        {"TXTCasa", "", "0000"},
        {"TXTWRng", "2", "0002"},
        {"TXTLetra", "", "F"},
        {"TXTCasaSal", "", ""},
        {"TXTNumeroSal", "5", "00000005"},
        {"TXTWBco", "11", "011"}};
    // Every field is left through DejoCampo and then compared. An empty TXTCasa becomes 0000,
    // while an empty TXTCasaSal stays empty, because a filled exit voucher would contradict a
    // value still in portfolio.
    for (const auto &[nombre, escrito, queda] : rellenos) {
        QLineEdit *c = v.Campo(QString::fromLatin1(nombre));
        c->setText(QString::fromLatin1(escrito));
        v.DejoCampo(c);
        EXPECT_EQ(c->text(), QString::fromLatin1(queda)) << nombre;
    }
    // Party kinds are C, P or blank.
    QLineEdit *tipo = v.Campo(QStringLiteral("TXTWCCA"));
    tipo->setText(QStringLiteral("X"));
    EXPECT_FALSE(v.DejoCampo(tipo));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("El Código No es C o P o En Blanco"));
    // A missing customer is said, and the name stays as it was.
    v.Campo(QStringLiteral("TXTWCOR"))->setText(QStringLiteral("C"));
    // The quotes have to reach the lookup as part of the number. Joined into the text of a
    // statement they would change its condition; as a value they simply match no customer.
    v.Campo(QStringLiteral("TXTWNOR"))->setText(QStringLiteral("1'OR'1'"));
    v.DejoCampo(v.Campo(QStringLiteral("TXTWNOR")));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("El Código no existe"));
    EXPECT_TRUE(v.Campo(QStringLiteral("TXTWDOR"))->text().isEmpty());
    // The foreign amount from the rate, at two decimals whatever the local ones are.
    v.TXTWLocal()->setValor(1000);
    // 1000 divided by 3 is 333.333..., which is kept as 333.33. The amount is worked out when the
    // rate is left, not while it is typed.
    v.TXTWCotiz()->setValor(3);
    v.DejoCampo(v.TXTWCotiz());
    EXPECT_DOUBLE_EQ(v.TXTWExtr()->Valor(), 333.33);
    // The entry voucher code is checked even when blank; the exit one only when given.
    dialogos.olvido();
    v.DejoCampo(v.Campo(QStringLiteral("TXTCodigoSal")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    v.DejoCampo(v.Campo(QStringLiteral("TXTCodigo")));
    EXPECT_EQ(dialogos.mostrados().back().titulo,
              QStringLiteral("Código de Comprobante de Entrada"));
    // RC is the voucher code the fixture puts in the table, so leaving the same field again gives
    // no message.
    v.Campo(QStringLiteral("TXTCodigo"))->setText(QStringLiteral("RC"));
    dialogos.olvido();
    v.DejoCampo(v.Campo(QStringLiteral("TXTCodigo")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // Saved with the instalments of a card coupon in their own column.
    v.Campo(QStringLiteral("TXTWCOR"))->clear();
    // The values left by the checks above must go before saving. The exit number 00000005 alone
    // would stop Aceptar, because a portfolio value may not have one, and the party kind still
    // holds the refused X.
    v.Campo(QStringLiteral("TXTWNOR"))->clear();
    v.Campo(QStringLiteral("TXTCasaSal"))->clear();
    v.Campo(QStringLiteral("TXTNumeroSal"))->clear();
    tipo->clear();
    v.Aceptar();
    ClsValor cupon;
    cupon.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(
        cupon.Leer(QStringLiteral("TJ"), QStringLiteral("0001"), QStringLiteral("00000001")));
    // The separators show which column is empty: nothing for the clearing, then 03 instalments,
    // which were typed in TXTWCLCU as 3, then the letter F and branch 0000 completed on leaving.
    EXPECT_EQ(cupon.CLEARING() + QLatin1Char('|') + cupon.CANTCUOTAS() + QLatin1Char('|') +
                  cupon.Letra() + QLatin1Char('|') + cupon.CASA(),
              QStringLiteral("|03|F|0000"));
    EXPECT_DOUBLE_EQ(cupon.IMPEXTR(), 333.33);
}

TEST_P(Valores, SobreUnaListaVaciaSoloSeEmpiezaUnValorNuevo)
{
    FRMValor v;
    ASSERT_EQ(v.Table1()->CantidadFilas(), 0);
    // Copy, modify, delete and purge need a current row. With none they leave the window on the
    // list and open no dialog.
    for (const char *accion : {"C", "M", "E", "7"}) {
        v.Procesar(QString::fromLatin1(accion));
        EXPECT_EQ(v.SSTab1()->currentIndex(), 0) << accion;
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "the purge asks nothing either";
    // Enter on an empty grid starts a new value, on a value modifies it.
    QTest::keyClick(v.Table1()->Vista(), Qt::Key_Return);
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    EXPECT_EQ(v.SSTab1()->currentIndex(), 1);
    // The new value begun by Enter is given up first, so that the next Enter acts on the list
    // again.
    v.CancelarClave();
    valor({"CH", "00000001", "C", "C", QDate(2026, 3, 10), QDate(2026, 3, 1)});
    // The row was inserted behind the window's back; the grid shows it once it is filled again.
    v.HabilitaGrilla();
    QTest::keyClick(v.Table1()->Vista(), Qt::Key_Return);
    EXPECT_EQ(v.Modo(), QStringLiteral("M"));
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWNroValor"))->text(), QStringLiteral("00000001"));
}

TEST_P(Valores, UnaFechaImposibleDelRangoSeAvisaYNoCambiaLaLista)
{
    valor({"CH", "00000001", "C", "C", QDate(2026, 3, 10), QDate(2026, 3, 1)});
    FRMValor v;
    ASSERT_EQ(v.Table1()->CantidadFilas(), 1);
    // Starting a modification leaves the list's tab, so finding tab 0 afterwards shows that the
    // refused date brought it back.
    v.Procesar(QStringLiteral("M"));
    v.TXTDesde()->setText(QStringLiteral("31022026"));
    EXPECT_FALSE(v.DejoCampo(v.TXTDesde()));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Fecha Inválida"));
    EXPECT_EQ(v.SSTab1()->currentIndex(), 0) << "the list's field is shown again";
    EXPECT_EQ(v.Table1()->CantidadFilas(), 1);
}

TEST_P(Valores, UnaFechaVaciaTomaAlEntrarLaQueElValorMasProbablementeTiene)
{
    FRMValor v;
    completoNuevo(v, QStringLiteral("CH"), QStringLiteral("1"));
    // Sends the focus event straight to the date field and returns the date it then has. This
    // needs no active window and triggers nothing that leaving another field would do.
    const auto entro = [&](const char *nombre) {
        EditFecha *f = v.Fecha(QString::fromLatin1(nombre));
        QFocusEvent entra(QEvent::FocusIn);
        QApplication::sendEvent(f, &entra);
        return f->Valor();
    };
    // completoNuevo has already filled the issue and due dates, and a filled date is not replaced
    // on entering, so the three are emptied first.
    for (const char *n : {"TXTFecha", "TXTFecEmision", "TXTWFVto"})
        v.Fecha(QString::fromLatin1(n))->setValor({});
    // Without an entry date the issue date is today's, and the due date stays empty.
    EXPECT_EQ(entro("TXTFecEmision"), QDate::currentDate());
    EXPECT_FALSE(entro("TXTWFVto").isValid());
    // The entry date is today's; issue and due dates then take it.
    v.Fecha(QStringLiteral("TXTFecEmision"))->setValor({});
    // The entry date is completed when its own field is entered. It is then set to 5 March, so
    // that the next checks can tell it from today's date: both issue and due dates must take 5
    // March.
    EXPECT_EQ(entro("TXTFecha"), QDate::currentDate());
    v.Fecha(QStringLiteral("TXTFecha"))->setValor(QDate(2026, 3, 5));
    EXPECT_EQ(entro("TXTFecEmision"), QDate(2026, 3, 5));
    EXPECT_EQ(entro("TXTWFVto"), QDate(2026, 3, 5));
    // A date already there is not replaced.
    v.Fecha(QStringLiteral("TXTFecha"))->setValor(QDate(2026, 2, 1));
    EXPECT_EQ(entro("TXTFecha"), QDate(2026, 2, 1));
}

TEST_P(Valores, UnDobleClicRecuperaLoDelUltimoValorAceptado)
{
    FRMValor v;
    completoNuevo(v, QStringLiteral("CH"), QStringLiteral("1"));
    v.Campo(QStringLiteral("TXTWBco"))->setText(QStringLiteral("011"));
    v.Campo(QStringLiteral("TXTWDOR"))->setText(QStringLiteral("Mostrador"));
    v.Aceptar();
    ASSERT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 1);
    v.Procesar(QStringLiteral("N"));
    // An empty date field may still give the slashes of its mask as text, so they are removed
    // before asking whether it is empty.
    for (const char *n : {"TXTWBco", "TXTWDOR", "TXTWFDEN"})
        EXPECT_TRUE(v.Campo(QString::fromLatin1(n))->text().remove(QLatin1Char('/')).isEmpty())
            << n;
    v.RecuperoUltimo(v.Campo(QStringLiteral("TXTWBco")));
    v.RecuperoUltimo(v.Campo(QStringLiteral("TXTWDOR")));
    v.RecuperoUltimo(v.Campo(QStringLiteral("TXTFecEmision")));
    // Text, date and amount fields go through the same call, and each gets back what Aceptar last
    // kept for it.
    v.RecuperoUltimo(v.TXTWLocal());
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWBco"))->text(), QStringLiteral("011"));
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWDOR"))->text(), QStringLiteral("Mostrador"));
    EXPECT_EQ(v.Fecha(QStringLiteral("TXTFecEmision"))->Valor(), QDate(2026, 3, 1));
    EXPECT_DOUBLE_EQ(v.TXTWLocal()->Valor(), 1500);
    // An empty date is not kept, and the key is not taken back.
    v.RecuperoUltimo(v.Campo(QStringLiteral("TXTWFDEN")));
    EXPECT_FALSE(v.Fecha(QStringLiteral("TXTWFDEN"))->Valor().isValid());
    // The branch was 0001 in the accepted value but is not given back, since the new value needs a
    // key of its own.
    v.RecuperoUltimo(v.Campo(QStringLiteral("TXTWSucValor")));
    EXPECT_TRUE(v.Campo(QStringLiteral("TXTWSucValor"))->text().isEmpty());
}

TEST_P(Valores, LasConsultasLlenanLaCuentaYElMovimientoDeEntrada)
{
    // The general lookup answers the customer its kind asks for; the movement browser a receipt.
    static QString tipoPedido;
    // The variable is static so that the registered function can use it without capturing it. It
    // therefore keeps its content between runs of this test on different engines and has to be
    // cleared each time.
    tipoPedido.clear();
    Ventanas::Registro(QStringLiteral("FRMConsulta"), [](QWidget *padre) -> QWidget * {
        // The same global carries the question in and the answer out: the kind asked for is taken
        // from it, and the number of the chosen customer is left in its place.
        tipoPedido = std::exchange(CodigoConsulta, QStringLiteral("0000001"));
        auto *d = new QDialog(padre);
        // The accept is queued and not called here, because the dialog is not running yet. It
        // closes the dialog as soon as its event loop starts, so the test does not wait for a
        // user.
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    static QDate desdePedido;
    desdePedido = {};
    Ventanas::Registro(QStringLiteral("FRMConsMov"), [](QWidget *padre) -> QWidget * {
        // This browser is handed its starting date in one global and answers through others:
        // Encontrado says that something was chosen, and the first four texts hold code, branch,
        // number and letter, in that order.
        desdePedido = FechaDesdeParametro;
        Encontrado = true;
        const char *const clave[] = {"RC", "0001", "00000123", "X"};
        for (int i = 0; i < 4; ++i)
            RutinasGenerales::ParametrosTexto[i] = QString::fromLatin1(clave[i]);
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    FRMValor v;
    completoNuevo(v, QStringLiteral("CH"), QStringLiteral("1"));
    v.show();
    QLineEdit *cuenta = v.Campo(QStringLiteral("TXTWNOR"));
    // Without a kind there is nothing to look up.
    QTest::mouseClick(cuenta, Qt::RightButton);
    // With no party kind the lookup was not opened, so the recorded kind is still empty.
    EXPECT_TRUE(tipoPedido.isEmpty());
    v.Campo(QStringLiteral("TXTWCOR"))->setText(QStringLiteral("C"));
    QTest::mouseClick(cuenta, Qt::RightButton);
    EXPECT_EQ(tipoPedido, QStringLiteral("C"));
    EXPECT_EQ(cuenta->text(), QStringLiteral("0000001"));
    EXPECT_TRUE(cuenta->isEnabled());

    v.Fecha(QStringLiteral("TXTFecha"))->setValor(QDate(2026, 3, 2));
    v.findChild<QPushButton *>(QStringLiteral("CMDLupaC"))->click();
    EXPECT_EQ(desdePedido, QDate(2026, 3, 2)) << "from the entry date";
    // The four fields are joined in the order code, branch, number, letter, so an answer put into
    // the wrong field changes the text.
    EXPECT_EQ(v.Campo(QStringLiteral("TXTCodigo"))->text() +
                  v.Campo(QStringLiteral("TXTCasa"))->text() +
                  v.Campo(QStringLiteral("TXTNumero"))->text() +
                  v.Campo(QStringLiteral("TXTLetra"))->text(),
              QStringLiteral("RC000100000123X"));
    Ventanas::Retiro(QStringLiteral("FRMConsulta"));
    Ventanas::Retiro(QStringLiteral("FRMConsMov"));
}

TEST_P(Valores, UnCampoQueSeDejaSinEscribirSeCompletaYControlaIgual)
{
    FRMValor v;
    completoNuevo(v, QStringLiteral("CH"), QStringLiteral("1"));
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    // The entry voucher is passed over by the keyboard, nothing typed: it is completed all the
    // same, and the bank given by the program is checked when the focus leaves it.
    v.Campo(QStringLiteral("TXTWBco"))->setText(QStringLiteral("99"));
    // The bank goes last because the message checked at the end must be the latest one shown.
    for (const char *n : {"TXTCasa", "TXTLetra", "TXTWRng", "TXTWBco"}) {
        QLineEdit *c = v.Campo(QString::fromLatin1(n));
        c->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c, Qt::Key_Tab);
        FocoDePrueba::CorroPendientes();
        // This holds for the unknown bank too: the message is shown, but the focus is not held in
        // the field.
        EXPECT_FALSE(c->hasFocus()) << n;
    }
    EXPECT_EQ(v.Campo(QStringLiteral("TXTCasa"))->text(), QStringLiteral("0000"));
    EXPECT_EQ(v.Campo(QStringLiteral("TXTLetra"))->text(), QStringLiteral("F"));
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWRng"))->text(), QStringLiteral("0000"));
    // "99" is first padded to 099 and then looked up, and the message follows because the table
    // has only 011.
    EXPECT_EQ(v.Campo(QStringLiteral("TXTWBco"))->text(), QStringLiteral("099"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().back().titulo, QStringLiteral("Código de Banco"));
}

TEST_P(Valores, UnValorBorradoEnOtroPuestoNoSeCorrigeNiCopiaEnLugarDelAnterior)
{
    valor({"CH", "00000001", "C", "C", QDate(2026, 3, 10), QDate(2026, 3, 1)});
    valor({"CH", "00000002", "C", "C", QDate(2026, 3, 10), QDate(2026, 3, 1)});
    FRMValor v;
    voyA(v, QStringLiteral("00000001"));
    // Another workstation deletes the second value while the list still shows it.
    ConexionGestion->Execute(QStringLiteral("DELETE FROM VALOR WHERE NROVALOR='00000002'"), {});
    // The first value was current just before, so its data may still be in the window. Moving to
    // the deleted row must not let those data stand for it, which would correct or copy the wrong
    // value.
    voyA(v, QStringLiteral("00000002"));
    for (const char *accion : {"M", "C"}) {
        dialogos.olvido();
        v.Procesar(QString::fromLatin1(accion));
        EXPECT_EQ(v.SSTab1()->currentIndex(), 0) << accion;
        EXPECT_TRUE(v.Modo().isEmpty()) << accion << ": the value read before is not taken for it";
        EXPECT_TRUE(ultimoMensaje().contains(QStringLiteral("Inexistente"))) << accion;
    }
}

TEST_P(Valores, UnValorSeMuestraEnCadaCampoYSeGrabaDesdeEllos)
{
    // A delivered card coupon, every column of its own.
    inserto(QStringLiteral(
                "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECEMISION,FECHA,CODIGO,CASA,NUMERO,"
                "LETRA,RNG,FECHASAL,CODIGOSAL,CASASAL,NUMEROSAL,LETRASAL,RNGSAL,TALON,BANCO,"
                "CLEARING,FVTO,CANTCUOTAS,AUTORIZ,IMPLOCAL,IMPEXTR,COPORIGEN,CTAORIGEN,ORIGEN,"
                "COPDESTINO,CTADESTINO,DESTINO,FECDEN,CDE,CODRECH,CDT,MONEDA,NUMTARJ,CUITFIRM) "
                "VALUES ('TJ','0001','00000007',?,?,'RC','0002','00000123','X','0003',?,'OP',"
                "'0005','00000456','B','0002','000000456789','011','',?,'03','123456',1500.5,"
                "10.25,'C','0000001','Mostrador','P','0000002','Proveedor',?,'E','R','T','E',"
                "'4500123412341234','20123456786')"),
            {QDate(2026, 3, 1), QDate(2026, 3, 2), QDate(2026, 3, 20), QDate(2026, 4, 15),
             QDate(2026, 3, 21)});
    // The text columns are joined into one, and the dates and amounts are read apart. A null in a
    // joined expression makes the whole result null, so CLEARING, which may be stored as null when
    // empty, goes through COALESCE.
    const QString columnas = QStringLiteral(
        "SELECT CODVALOR||SUCVALOR||NROVALOR||CODIGO||CASA||NUMERO||LETRA||RNG||CODIGOSAL||"
        "CASASAL||NUMEROSAL||LETRASAL||RNGSAL||TALON||BANCO||COALESCE(CLEARING,'')||'|'||"
        "CANTCUOTAS||AUTORIZ||COPORIGEN||CTAORIGEN||ORIGEN||COPDESTINO||CTADESTINO||DESTINO||CDE||"
        "CODRECH||CDT||MONEDA||NUMTARJ||CUITFIRM, FECEMISION, FECHA, FECHASAL, FVTO, FECDEN, "
        "IMPLOCAL, IMPEXTR FROM VALOR");
    // Columns 1 to 5 are the dates and are turned into ISO text, so the comparison does not depend
    // on how an engine returns them. The rest are compared as the text they give.
    const auto fila = [&] {
        Recordset rst = LecturaDe(*ConexionGestion, columnas);
        QStringList f;
        for (int i = 0; i < 8; ++i)
            f << (i >= 1 && i <= 5 ? rst.Fields(i).toDate().toString(Qt::ISODate)
                                   : rst.Fields(i).toString());
        return f;
    };
    // Taken before the window exists, so it is the row as inserted.
    const QStringList antes = fila();
    FRMValor v;
    todosLosEstados(v);
    voyA(v, QStringLiteral("00000007"));
    v.Procesar(QStringLiteral("M"));
    ASSERT_EQ(v.Modo(), QStringLiteral("M"));
    const std::pair<const char *, const char *> textos[] = {{"TXTWCodValor", "TJ"},
                                                            {"TXTWSucValor", "0001"},
                                                            {"TXTWNroValor", "00000007"},
                                                            {"TXTCodigo", "RC"},
                                                            {"TXTCasa", "0002"},
                                                            {"TXTLetra", "X"},
                                                            {"TXTNumero", "00000123"},
                                                            {"TXTWRng", "0003"},
                                                            {"TXTCodigoSal", "OP"},
                                                            {"TXTCasaSal", "0005"},
                                                            {"TXTLetraSal", "B"},
                                                            {"TXTNumeroSal", "00000456"},
                                                            {"TXTWRngSal", "0002"},
                                                            {"TXTWTalon", "000000456789"},
                                                            {"TXTWBco", "011"},
                                                            {"TXTWCLCU", "03"},
                                                            {"TXTWAutor", "123456"},
                                                            {"TXTWTarjeta", "4500123412341234"},
                                                            {"TXTCuit", "20123456786"},
                                                            {"TXTWCOR", "C"},
                                                            {"TXTWNOR", "0000001"},
                                                            {"TXTWDOR", "Mostrador"},
                                                            {"TXTWCCA", "P"},
                                                            {"TXTWNCA", "0000002"},
                                                            {"TXTWDCA", "Proveedor"},
                                                            {"TXTWDH", "R"}};
    for (const auto &[nombre, texto] : textos)
        EXPECT_EQ(v.Campo(QString::fromLatin1(nombre))->text(), QString::fromLatin1(texto))
            << nombre;
    // The five dates differ from one another, so two exchanged fields cannot go unnoticed.
    const std::pair<const char *, QDate> fechas[] = {{"TXTFecEmision", QDate(2026, 3, 1)},
                                                     {"TXTFecha", QDate(2026, 3, 2)},
                                                     {"TXTFechaSal", QDate(2026, 3, 20)},
                                                     {"TXTWFVto", QDate(2026, 4, 15)},
                                                     {"TXTWFDEN", QDate(2026, 3, 21)}};
    for (const auto &[nombre, fecha] : fechas)
        EXPECT_EQ(v.Fecha(QString::fromLatin1(nombre))->Valor(), fecha) << nombre;
    EXPECT_DOUBLE_EQ(v.TXTWLocal()->Valor(), 1500.5);
    EXPECT_DOUBLE_EQ(v.TXTWExtr()->Valor(), 10.25);
    // Options are stored as letters and shown by index: currency E is 1, state E is 2 and kind T
    // is 2.
    EXPECT_EQ(v.OPTMoneda()->ListIndex(), 1);
    EXPECT_EQ(v.OPTWCDE()->ListIndex(), 2);
    EXPECT_EQ(v.OPTWCDT()->ListIndex(), 2);
    // Accepted as shown, every column stays as it was.
    v.Aceptar();
    // Opening and accepting must lose nothing. A column the window failed to show or to save again
    // would come back empty or changed here.
    EXPECT_EQ(fila(), antes);
    // The instalments go to their own column, the clearing stays empty; an option by its letter.
    voyA(v, QStringLiteral("00000007"));
    v.Procesar(QStringLiteral("M"));
    v.Campo(QStringLiteral("TXTWCLCU"))->setText(QStringLiteral("06"));
    // The blanks around the name are there to be trimmed: "Otro proveedor" is what must reach the
    // column.
    v.Campo(QStringLiteral("TXTWDCA"))->setText(QStringLiteral("  Otro proveedor "));
    v.OPTMoneda()->setListIndex(0);
    v.Aceptar();
    // The expected text begins with the separator because the clearing is still empty although 06
    // was typed in the field it shares with the instalments. Index 0 of the currency is saved as
    // L.
    EXPECT_EQ(campo(QStringLiteral("SELECT COALESCE(CLEARING,'')||'|'||CANTCUOTAS||'|'||DESTINO||"
                                   "'|'||MONEDA FROM VALOR"))
                  .toString(),
              QStringLiteral("|06|Otro proveedor|L"));
}

TEST_P(Valores, InicioVaciaUnCampoDeTextoComoEnCadaVentana)
{
    FRMValor v;
    completoNuevo(v, QStringLiteral("CH"), QStringLiteral("1"));
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    QLineEdit *banco = v.Campo(QStringLiteral("TXTWBco"));
    banco->setText(QStringLiteral("011"));
    banco->setFocus(Qt::TabFocusReason);
    // A plain QLineEdit would only move the cursor to the beginning on Home; here the key must
    // empty the field. The window is active and the bank has the focus, as when a user presses it.
    QTest::keyClick(banco, Qt::Key_Home);
    EXPECT_TRUE(banco->text().isEmpty());
}

// Tests written with TEST_P do not run until their suite is given its parameters. This line
// supplies the engines, so each test above runs on each of them.
TMOX_MOTORES_DE_PRUEBA(Valores);

} // namespace
