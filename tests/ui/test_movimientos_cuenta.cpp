// The account movement picker over a small ledger on each engine: which heads it lists for a
// customer and for a supplier, and what one, several or all of them chosen hand back.

#include "BrowseGrid.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMMovProvCli.h"
#include "FocoDePrueba.h"
#include "ModeloGrilla.h"
#include "MovimientosCuenta.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Ventanas.h"
#include "VentanasInterfaz.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The range pido() asks for, both ends in 2026. kHasta is also the date a double click must bring
// back.
const QDate kDesde(2026, 1, 1);
const QDate kHasta(2026, 12, 31);

// The picker is driven through globals: pido() writes the request, the window lists its rows on
// construction, and the answer comes back in Encontrado and CodigoConsulta. Ledger rows and pido()
// must therefore come before the window is built. Each test runs once per engine.
class SelectorMovimientos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // The answer and the request are cleared before the base SetUp, so nothing from an earlier
        // test is left even when this one is skipped.
        CodigoConsulta.clear();
        RutinasGenerales::LimpioParametros();
        Encontrado = false;
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_decimales = DatosGenerales.DecimalImporte;
        m_cobrador = DatosGenerales.ValidarCobrador;
        // Two decimals decide which balances count as zero: 0.004 becomes 0.00 and 0.006 becomes
        // 0.01.
        DatosGenerales.DecimalImporte = 2;
    }
    void TearDown() override
    {
        DatosGenerales.DecimalImporte = m_decimales;
        DatosGenerales.ValidarCobrador = m_cobrador;
        ConexionGestion->NMOD.clear();
        EmpresaDePrueba::TearDown();
    }
    // A head row of the customer ledger.
    void cabeza(const QString &numero, const char *moneda, double saldoML, double saldoME,
                const QDate &emision = QDate(2026, 5, 4), const char *cliente = "C1",
                const char *vendedor = "V1", const char *real = "C1", const char *codigo = "FC")
    {
        // Twelve zeros in APLICADO, with CODAPLICAD equal to the row's own code, make this a head.
        // Each arg() call fills the lowest markers left, so the order matters: five texts take %1
        // to %5, the balances %6 and %7, seller and real customer %8 and %9. TOTALML repeats the
        // local balance.
        ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROINTERNO,MONEDAORIG,FECEMISION,SALDOML,SALDOME,TOTALML,"
                               "VENDEDOR,NROREALCLI) VALUES ('%1','%2','%3','000000000000','%3',"
                               "'%2','%4','%5',%6,%7,%6,'%8','%9')")
                    .arg(QLatin1String(cliente), numero, QLatin1String(codigo),
                         QLatin1String(moneda), emision.toString(Qt::ISODate))
                    .arg(saldoML)
                    .arg(saldoME)
                    .arg(QLatin1String(vendedor), QLatin1String(real)));
    }
    static void pido(const QString &lado, const QString &parte, int maximo,
                     const QString &modo = {}, const QString &vendedor = {},
                     const QString &real = {})
    {
        using RutinasGenerales::ParametrosTexto;
        // All six texts are written on each call, so the empty defaults also wipe the mode, seller
        // and real customer of a previous request.
        ParametrosTexto[0] = lado;
        ParametrosTexto[1] = parte;
        ParametrosTexto[2] = QStringLiteral("ACME S.A.");
        ParametrosTexto[3] = modo;
        ParametrosTexto[4] = vendedor;
        ParametrosTexto[5] = real;
        RutinasGenerales::ParametrosEntero[0] = maximo;
        FechaDesdeParametro = kDesde;
        FechaHastaParametro = kHasta;
    }
    // The heads listed, as stored.
    static QStringList cabezas(const FRMMovProvCli &v)
    {
        QStringList c;
        const ModeloGrilla *m = v.Grilla()->Modelo();
        // A window without a model gives an empty list. Values are trimmed so that blank padding
        // in the column does not break the comparison with numero().
        for (int f = 0; m != nullptr && f < m->Cantidad(); ++f)
            c << m->Valor(f, QStringLiteral("CABEZA")).toString().trimmed();
        return c;
    }
    // Twelve characters: numero(7) is 000100000007. With a two-character code it makes one
    // fourteen-character entry of the answer. A number above eight digits would not be cut and
    // would break that width.
    static QString numero(int n)
    {
        return QStringLiteral("0001") + QString::number(n).rightJustified(8, QLatin1Char('0'));
    }

private:
    qint16 m_decimales = 0;
    QString m_cobrador;
};

TEST_P(SelectorMovimientos, ListaLasCabezasConSaldoEnSuMonedaDeOrigen)
{
    cabeza(numero(1), "L", 10, 0);
    cabeza(numero(2), "L", 0.004, 5); // rounds to 0 in its own currency
    cabeza(numero(3), "E", 0, 0.006); // 0.01 once rounded to 2 decimals
    // The 7 in local currency does not count: the row's own currency is E, where 0.004 rounds to
    // 0, so it is not listed.
    cabeza(numero(4), "E", 7, 0.004);
    cabeza(numero(5), "L", 3, 0, QDate(2025, 12, 31)); // before the range
    cabeza(numero(6), "L", 3, 0, QDate(2026, 5, 4), "C2");
    cabeza(numero(7), "L", 3, 0, QDate(2026, 5, 4), "C1", "V2");
    // Its ledger customer is still C1, so it is listed unless another real customer is asked for.
    cabeza(numero(8), "L", 3, 0, QDate(2026, 5, 4), "C1", "V1", "C9");
    // Applied to another document, so not a head, although its CABEZA is numero(1) and its balance
    // is 9. If it were listed, numero(1) would appear twice.
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "MONEDAORIG,FECEMISION,SALDOML,SALDOME) VALUES ('C1','%1','FC',"
                           "'000100000050','RC','L','2026-05-04',9,0)")
                .arg(numero(1)));

    struct Caso
    {
        const char *nombre;
        QString vendedor;
        QString real;
        const char *cobrador;
        QStringList listadas;
    };
    // Heads 1, 3, 7 and 8 pass the balance, date and party tests. Seller V1 drops 7, but just when
    // ValidarCobrador is "S". Real customer C9 leaves 8 alone, while asking for C1, the party
    // itself, filters nothing: 8 stays in.
    const Caso casos[] = {
        {"the party's heads", {}, {}, "N", {numero(1), numero(3), numero(7), numero(8)}},
        {"the seller filter is off",
         QStringLiteral("V1"),
         {},
         "N",
         {numero(1), numero(3), numero(7), numero(8)}},
        {"by seller", QStringLiteral("V1"), {}, "S", {numero(1), numero(3), numero(8)}},
        {"by real customer", {}, QStringLiteral("C9"), "N", {numero(8)}},
        {"the real customer is the party",
         {},
         QStringLiteral("C1"),
         "N",
         {numero(1), numero(3), numero(7), numero(8)}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Set before the window is built, because the list is already filled when the constructor
        // returns.
        DatosGenerales.ValidarCobrador = QLatin1String(c.cobrador);
        pido(QStringLiteral("C"), QStringLiteral("C1"), 1, {}, c.vendedor, c.real);
        FRMMovProvCli v;
        EXPECT_EQ(cabezas(v), c.listadas);
        // The window is not shown here, so isVisible() would be false for both tables; isHidden()
        // tells which one was hidden on purpose.
        EXPECT_TRUE(v.Tabla1()->isHidden());
        EXPECT_FALSE(v.Tabla2()->isHidden());
        EXPECT_EQ(v.LABEL(0)->text(),
                  QStringLiteral("Movimientos Cabezas del Cliente: C1 ACME S.A."));
        EXPECT_EQ(v.Estado().nombre, QStringLiteral("Consultas Varias 2"));
    }
}

TEST_P(SelectorMovimientos, LosProveedoresPorContabilizacionYAprobacion)
{
    // The issue date is out of range in all three rows, so a row can be listed just by its
    // accounting date, and the third one falls in 2027. Only the first is approved. The approval
    // value brings its own quotes because NULL must go without them.
    for (int n = 1; n <= 3; ++n)
        ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                               "CODAPLICAD,MONEDAORIG,FECEMISION,FECCONTAB,SALDOML,SALDOME,"
                               "FECAPROB) VALUES ('P1','%1','FP','000000000000','FP','L',"
                               "'2025-06-01','%2',5,0,%3)")
                    .arg(numero(n),
                         n == 3 ? QStringLiteral("2027-01-02") : QStringLiteral("2026-02-02"),
                         n == 1 ? QStringLiteral("'2026-02-03'") : QStringLiteral("NULL")));
    pido(QStringLiteral("P"), QStringLiteral("P1"), 1);
    {
        // The block destroys this window before pido() writes the next request.
        FRMMovProvCli v;
        EXPECT_EQ(cabezas(v), (QStringList{numero(1), numero(2)}))
            << "by the accounting date, not the issue date";
        EXPECT_FALSE(v.Tabla1()->isHidden());
        EXPECT_TRUE(v.Tabla2()->isHidden());
        EXPECT_EQ(v.Estado().nombre, QStringLiteral("Consultas Varias 1"));
        // New dates are listed again without closing.
        v.TXTHasta()->setValor(QDate(2027, 12, 31));
        v.CMDContinuar()->click();
        EXPECT_TRUE(v.isVisible() || !Encontrado);
        // The third head, accounted on 2027-01-02, comes in with the new end date.
        EXPECT_EQ(cabezas(v), (QStringList{numero(1), numero(2), numero(3)}));
    }
    // Mode "S" keeps the heads that have an approval date, which leaves the first.
    pido(QStringLiteral("P"), QStringLiteral("P1"), 1, QStringLiteral("S"));
    FRMMovProvCli aprobadas;
    EXPECT_EQ(cabezas(aprobadas), QStringList{numero(1)});
}

TEST_P(SelectorMovimientos, UnaSolaEleccionDaCatorceCaracteres)
{
    cabeza(numero(1), "L", 10, 0);
    // The defaults are spelled out just to reach the last argument, a one-character code. The
    // three-character head gets nine blanks and the code one, which makes 12 + 2 characters.
    cabeza(QStringLiteral("123"), "L", 10, 0, QDate(2026, 5, 4), "C1", "V1", "C1", "F");
    // A maximum of 0 asks for the single-choice window, without the button that takes all.
    pido(QStringLiteral("C"), QStringLiteral("C1"), 0);
    FRMMovProvCli v;
    EXPECT_TRUE(v.CMDTodos()->isHidden());
    EXPECT_FALSE(v.CMDTodos()->isEnabled());
    EXPECT_TRUE(v.LABEL(1)->isHidden());
    EXPECT_EQ(v.Grilla()->Vista()->selectionMode(), QAbstractItemView::SingleSelection);
    // Whatever else is selected, one entry: a short head and code padded with blanks.
    v.Grilla()->SeleccionoFilas({0, 1});
    // Row 1 holds the short head; the answer must come from this current row.
    v.Grilla()->setFilaActual(1);
    v.CMDAceptar()->click();
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("123         F "));
}

TEST_P(SelectorMovimientos, DeSesentaElegidasPasanLasPrimerasCincuenta)
{
    for (int n = 1; n <= 60; ++n)
        cabeza(numero(n), "L", n, 0);
    pido(QStringLiteral("C"), QStringLiteral("C1"), 50);
    FRMMovProvCli v;
    EXPECT_FALSE(v.LABEL(1)->isHidden());
    ASSERT_EQ(cabezas(v).size(), 60);
    // Chosen from the last up: the answer keeps that order.
    QList<int> filas;
    // Row f holds numero(f + 1), so the selection starts at numero(60). The fiftieth entry is row
    // 10, numero(11), and the last ten chosen, numero(10) down to numero(1), are dropped.
    for (int f = 59; f >= 0; --f)
        filas << f;
    v.Grilla()->SeleccionoFilas(filas);
    // Forgets dialogs recorded so far, so the one checked below comes from accepting.
    dialogos.olvido();
    v.CMDAceptar()->click();
    ASSERT_EQ(CodigoConsulta.size(), 50 * 14);
    EXPECT_EQ(CodigoConsulta.left(14), numero(60) + QStringLiteral("FC"));
    EXPECT_EQ(CodigoConsulta.right(14), numero(11) + QStringLiteral("FC"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Sólo se pasarán los primeros 50 movimientos seleccionados"));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Selección múltiple"));
}

TEST_P(SelectorMovimientos, SeleccionarTodosTomaDesdeLaFilaActual)
{
    for (int n = 1; n <= 60; ++n)
        cabeza(numero(n), "L", n, 0);
    struct Caso
    {
        int actual;
        int maximo;
        int entradas;
        bool aviso;
    };
    // Rows are taken from the current one to the end, up to the maximum: from 54 that is rows 54
    // to 59, six entries; from 0 it is cut at 50; from 10 it is 50. The warning compares the whole
    // list with the maximum, so the first case warns although six entries fit, and 60 against 60
    // does not.
    for (const Caso &c : {Caso{54, 50, 6, true}, Caso{0, 50, 50, true}, Caso{10, 60, 50, false}}) {
        SCOPED_TRACE(c.actual);
        pido(QStringLiteral("C"), QStringLiteral("C1"), c.maximo);
        FRMMovProvCli v;
        v.Grilla()->setFilaActual(c.actual);
        dialogos.olvido();
        v.CMDTodos()->click();
        EXPECT_TRUE(Encontrado);
        ASSERT_EQ(CodigoConsulta.size(), c.entradas * 14);
        // The first twelve characters are the head of the first entry: current row 54 gives
        // numero(55).
        EXPECT_EQ(CodigoConsulta.left(12), numero(c.actual + 1));
        EXPECT_EQ(!dialogos.mostrados().isEmpty(), c.aviso);
        if (c.aviso) {
            EXPECT_EQ(dialogos.mostrados().last().texto,
                      QStringLiteral("Se han seleccionado 60 comprobantes, sólo se pasarán los "
                                     "primeros %1 movimientos seleccionados")
                          .arg(c.maximo));
        }
    }
}

TEST_P(SelectorMovimientos, UnaListaVaciaYLaCancelacion)
{
    // No ledger row has been inserted yet, so the list is empty.
    pido(QStringLiteral("C"), QStringLiteral("C1"), 5);
    FRMMovProvCli v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.CMDTodos()->click();
    EXPECT_TRUE(v.isVisible()) << "nothing to take: the window stays";
    EXPECT_FALSE(Encontrado);
    const QRect celda = v.Grilla()->Vista()->viewport()->rect();
    // With no rows, the centre of the grid lies on no record, and the double click brings the
    // message instead of an answer.
    QTest::mouseDClick(v.Grilla()->Vista()->viewport(), Qt::LeftButton, {}, celda.center());
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No hay registros para seleccionar"));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Consulta"));
    v.CMDAceptar()->click();
    // Accepting an empty list still counts as found, with empty text, so a caller that reads just
    // Encontrado cannot tell that nothing was chosen.
    EXPECT_TRUE(Encontrado);
    EXPECT_TRUE(CodigoConsulta.isEmpty());

    cabeza(numero(1), "L", 10, 0);
    pido(QStringLiteral("C"), QStringLiteral("C1"), 5);
    // A new window is needed to list the row just inserted. Encontrado is still true from the
    // accept above, so finding it false afterwards shows that cancelling resets it.
    FRMMovProvCli otra;
    otra.Grilla()->setFilaActual(0);
    otra.CMDCancelar()->click();
    EXPECT_FALSE(Encontrado);
    EXPECT_TRUE(CodigoConsulta.isEmpty());
}

TEST_P(SelectorMovimientos, LasFechasVuelvenALaInicialYSeControlanAlDejarlas)
{
    pido(QStringLiteral("C"), QStringLiteral("C1"), 1);
    FRMMovProvCli v;
    v.show();
    QApplication::setActiveWindow(&v);
    // Focus is checked through focusWidget(), which is null while no window of the application is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.TXTHasta()->setValor(QDate(2026, 6, 30));
    v.TXTHasta()->setFocus();
    QTest::mouseDClick(v.TXTHasta(), Qt::LeftButton);
    EXPECT_EQ(v.TXTHasta()->Valor(), kHasta) << "the date the window was opened with";
    EXPECT_NE(QApplication::focusWidget(), v.TXTHasta()) << "and on to the next control";

    dialogos.olvido();
    v.TXTDesde()->setFocus();
    // The text is set while the field has focus, because the check comes on leaving it. February
    // has no 31st day, so the move to the other date must end with one message and the focus back
    // here.
    v.TXTDesde()->setText(QStringLiteral("31/02/2026"));
    v.TXTHasta()->setFocus();
    FocoDePrueba::CorroPendientes();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Consulta"));
    EXPECT_EQ(QApplication::focusWidget(), v.TXTDesde());
    // Towards the cancel button the date is not checked.
    v.CMDCancelar()->setFocus();
    FocoDePrueba::CorroPendientes();
    // The count runs on from the last olvido(), so 1 means no second message, although the invalid
    // text is still in the field.
    EXPECT_EQ(dialogos.mostrados().size(), 1);
}

TEST_P(SelectorMovimientos, SeAbrePorSuNombreDeFormulario)
{
    // Opening by name needs the forms registered first.
    VentanasInterfaz::Registro();
    cabeza(numero(1), "L", 10, 0);
    pido(QStringLiteral("C"), QStringLiteral("C1"), 1);
    QString titulo;
    // The dialog call blocks, so the answer is queued beforehand and runs inside the dialog's own
    // event loop. The test holds no pointer to the window and finds it as the active modal widget.
    QTimer::singleShot(0, qApp, [&] {
        auto *v = qobject_cast<FRMMovProvCli *>(QApplication::activeModalWidget());
        if (v == nullptr)
            return;
        titulo = v->windowTitle();
        v->Grilla()->setFilaActual(0);
        v->CMDAceptar()->click();
    });
    ASSERT_TRUE(Ventanas::AbroDialogo(nullptr, QStringLiteral("FRMMovProvCli")));
    EXPECT_EQ(titulo, QStringLiteral("Consulta"));
    EXPECT_EQ(CodigoConsulta, numero(1) + QStringLiteral("FC"));

    // The typed hand-over for new callers: the heads chosen, or none when cancelled.
    MovimientosCuenta::Pedido pedido;
    pedido.lado = QStringLiteral("C");
    pedido.parte = QStringLiteral("C1");
    pedido.desde = kDesde;
    pedido.hasta = kHasta;
    // Captured by reference in the queued lambda, which is fine because Elijo() returns after the
    // lambda has run, within the same round.
    for (const bool acepto : {true, false}) {
        QTimer::singleShot(0, qApp, [&] {
            if (auto *v = qobject_cast<FRMMovProvCli *>(QApplication::activeModalWidget())) {
                v->Grilla()->setFilaActual(0);
                (acepto ? v->CMDAceptar() : v->CMDCancelar())->click();
            }
        });
        const auto elegidas = FRMMovProvCli::Elijo(nullptr, pedido);
        if (acepto) {
            ASSERT_TRUE(elegidas.has_value());
            EXPECT_EQ(*elegidas, (QList<FRMMovProvCli::Cabeza>{{numero(1), QStringLiteral("FC")}}));
        } else {
            // Cancelling gives no value at all, rather than an empty list.
            EXPECT_FALSE(elegidas.has_value());
        }
    }
}

// TEST_P just defines the cases; without an instantiation that supplies the engines, none of them
// would run.
TMOX_MOTORES_DE_PRUEBA(SelectorMovimientos);

} // namespace
