// The listings of the fund movement lines by cost centre and by business area, on each engine:
// the five listings against pages written by hand, the groups of centres each on its own page,
// the grouping length's bounds, the ledger's centres that net to nothing, the summaries' keys in
// order with and without their detail, the accounts past the summary's room, and the window's
// enabling, mode and run.

#include "ContabilidadDePrueba.h"
#include "EditFecha.h"
#include "FRMListCostos.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "ListadosCostos.h"
#include "NumerosYParametros.h"
#include "PruebaFondos.h"
#include "RutasDePrueba.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using ListadosCostos::Pedido;

// Every test starts from the same two small vouchers written by SetUp, shapes a Pedido, and runs
// ListadosCostos::Imprimo through enTexto(), or through lineas() and grupos() when it needs text
// rows rather than raw bytes. Expected figures in the tests are sums over those seeded lines, so
// changing one amount, centre or account there changes the results of many tests and the fixture
// pages too.
class ListadosCostosPrueba : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or a fatal assertion leaves just the function it happens in, so the base's
        // outcome has to be tested here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        DatosGenerales.PAIS.clear();
        // The centres are kept in the coded table; two characters make a group.
        DatosGenerales.ImpProv = QStringLiteral("T");
        DatosGenerales.CCosto = 2;
        DatosGenerales.ANegoc = 1;
        // Centre names are keyed by SI441 followed by the centre's code. 03001 has a name but no
        // movement, which gives the tests a known centre with nothing to list.
        for (const auto &[codigo, nombre] :
             {std::pair{"01001", "Ventas Norte"}, std::pair{"01002", "Ventas Sur"},
              std::pair{"02001", "Administracion"}, std::pair{"03001", "Sin Movimientos"}})
            fila(QStringLiteral("SI441") + QLatin1String(codigo), QLatin1String(nombre));
        fila(QStringLiteral("SI121OP"), QStringLiteral("Orden de Pago"));
        fila(QStringLiteral("SI121RC"), QStringLiteral("Recibo"));
        cuenta(QStringLiteral("1001"), QStringLiteral("E"), QStringLiteral("Caja"));
        cuenta(QStringLiteral("4001"), QStringLiteral("I"), QStringLiteral("Ventas"));
        cuenta(QStringLiteral("5001"), QStringLiteral("Y"), QStringLiteral("Fletes Pagados"));
        // By centre the listed lines come to: 01001, debits 100 and credits 250, net -150; 01002,
        // credits 100, net -100; 02001, debits 250, net 250. Group 01 therefore has debits of 100
        // and credits of 350.
        const QDate pago(2026, 3, 10), cobro(2026, 3, 15);
        linea({pago, "OP", "00000001", "0001", "5001", 100, "01001", "Fletes", "00000012"});
        linea({pago, "OP", "00000001", "0002", "1001", -100, "01002", "Caja"});
        linea({cobro, "RC", "00000002", "0001", "1001", 250, "02001", "Cobro"});
        linea({cobro, "RC", "00000002", "0002", "4001", -250, "01001", "Ventas"});
        // Lines of no amount and lines charged to no centre are not listed.
        linea({cobro, "RC", "00000002", "0003", "4001", 0, "01001", "Nada"});
        linea({cobro, "RC", "00000002", "0004", "1001", 75, "", "Sin centro"});
    }
    void TearDown() override
    {
        // DatosGenerales outlives the test, so the grouping lengths go back to zero for whatever
        // runs next. TearDown also runs after a skipped or failed SetUp, hence nothing here
        // depends on the seeded rows.
        DatosGenerales.CCosto = DatosGenerales.ANegoc = 0;
        PruebaFondos::TearDown();
    }

    // An aggregate filled by position, so the order of the fields is the order in the braces of
    // each call. The texts are borrowed pointers and must stay alive until linea() returns, which
    // is why a test that builds them at run time keeps its QByteArray in a named variable. The
    // last two fields may be left out and are then empty.
    struct Linea
    {
        QDate fecha;
        const char *codigo, *numero, *rng, *cuenta;
        double importe;
        const char *centro, *concepto;
        const char *nroComp = "";
        const char *area = "";
    };
    // A movement line charged to a centre (and an area): positive a debit.
    void linea(const Linea &l)
    {
        // The sign of the amount gives both the side and the two forms of each figure: -100 is
        // stored as H, 100 and -100 in local currency, 25 and -25 in foreign currency. Zero counts
        // as D. House 0001 and letter X are fixed, which is where the 0001- before the voucher
        // number in the expected lines comes from.
        inserto(
            QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,"
                           "IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR,CONCEPTO,NROCOMP,CCOSTO,ANEGOC) "
                           "VALUES (?,?,'0001',?,'X',?,?,?,?,?,?,?,?,?,?,?)"),
            {l.fecha, QString::fromLatin1(l.codigo), QString::fromLatin1(l.numero),
             QString::fromLatin1(l.rng), QString::fromLatin1(l.cuenta),
             l.importe < 0 ? QStringLiteral("H") : QStringLiteral("D"), qAbs(l.importe), l.importe,
             qAbs(l.importe) / 4, l.importe / 4, QString::fromLatin1(l.concepto),
             QString::fromLatin1(l.nroComp), QString::fromLatin1(l.centro),
             QString::fromLatin1(l.area)});
    }
    void fila(const QString &clave, const QString &funcion)
    {
        inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                {clave, funcion});
    }
    static Pedido pedido(int listado, const char *item)
    {
        // The mode is left at its default, which lists cost centres; tests of the business areas
        // set it to AN themselves. The period is the whole of 2026, so any line a test adds must
        // be dated in that year to be listed.
        Pedido p;
        p.listado = listado;
        // The titles may hold accented letters, as in Cód.Comprobante, so they are decoded as
        // UTF-8, unlike the plain texts of linea().
        p.item = QString::fromUtf8(item);
        p.desde = QDate(2026, 1, 1);
        p.hasta = QDate(2026, 12, 31);
        return p;
    }
    // The listing into a text file of 66 lines a page, read back; nothing when no file was kept.
    std::optional<QByteArray> enTexto(
        const Pedido &p, const std::function<bool()> &cancelo = [] { return false; })
    {
        bool impreso = false;
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("costos.txt")),
            [&](RegistroListado &r) { return ListadosCostos::Imprimo(r, p, cancelo); }, impreso,
            66);
    }
    // The listing's lines, CR LF ends taken off.
    QStringList lineas(const Pedido &p)
    {
        // An ASSERT cannot be used in a function that returns a value, so a listing that was not
        // kept is recorded as a failure and the work goes on with an empty text, which ends as an
        // empty list.
        const std::optional<QByteArray> t = enTexto(p);
        EXPECT_TRUE(t.has_value());
        QStringList l = QString::fromLatin1(t.value_or(QByteArray()))
                            .remove(QLatin1Char('\r'))
                            .split(QLatin1Char('\n'));
        // Splitting a text that ends in a line feed leaves one empty piece after it, which is not
        // a line of the listing. Blank lines inside the pages stay, so that tests can address
        // lines by position.
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
    static QByteArray esperado(const char *archivo)
    {
        QFile f(RutasDePrueba::Fixture(QStringLiteral("listados_costos/") +
                                       QString::fromLatin1(archivo)));
        // If the page cannot be opened the test is marked as failed here and the comparison goes
        // on against empty bytes.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return f.readAll();
    }
    // The group each page's heading names, in order.
    QStringList grupos(const Pedido &p)
    {
        QStringList g;
        // The leading blank is required so that a line with CODIGO in its first column is not
        // taken for a group's heading. Repeats are kept: a group running over several headed pages
        // would appear once for each, so the expected lists rely on the seeded data being short.
        for (const QString &l : lineas(p))
            if (l.trimmed().startsWith(QStringLiteral("CODIGO ")) && l.startsWith(u' '))
                g << l.trimmed();
        return g;
    }
};

TEST_P(ListadosCostosPrueba, EachListingPrintsItsLayoutByteForByte)
{
    const struct
    {
        const char *archivo;
        Pedido pedido;
    } casos[] = {
        {"fecha.txt", pedido(1, "Listado por Fecha")},
        {"mayor.txt", pedido(2, "Mayor de Centros de Costo")},
        {"balance.txt", pedido(3, "Balance de Sumas y Saldos")},
        {"codigo_detalle.txt",
         [] {
             // This summary is compared with its detail, while the one by account below is
             // compared without it.
             Pedido p = pedido(4, "Resumen por Cód.Comprobante");
             p.detalle = true;
             return p;
         }()},
        {"cuenta.txt", pedido(5, "Listado por Cuenta")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.archivo);
        const std::optional<QByteArray> hecho = enTexto(c.pedido);
        // The assertion guards the dereference that follows; a listing that was not kept ends the
        // test at that case.
        ASSERT_TRUE(hecho.has_value()) << "nothing kept";
        EXPECT_EQ(hecho->toStdString(), esperado(c.archivo).toStdString());
    }
}

TEST_P(ListadosCostosPrueba, EachGroupOfCentresHasItsOwnPagesByTheGroupingLength)
{
    // Two characters: 01001 and 01002 share their pages, 02001 starts one of its own; a length
    // out of 1 to 4 groups by the first character.
    for (const auto &[largo, esperados] :
         {std::pair{2, QStringList{"CODIGO 01", "CODIGO 02"}},
          std::pair{0, QStringList{"CODIGO 0"}}, std::pair{7, QStringList{"CODIGO 0"}}}) {
        SCOPED_TRACE(largo);
        // With length 2 the codes 01001 and 02001 give 01 and 02. With 0 or 7 the first character
        // is used, and as all the seeded centres begin with 0 there is a single group.
        DatosGenerales.CCosto = qint16(largo);
        for (int listado : {1, 2, 3, 5})
            EXPECT_EQ(grupos(pedido(listado, "Listado")), esperados) << listado;
    }
}

TEST_P(ListadosCostosPrueba, TheLedgerListsACentreThatNetsToNothingAndNotOneWithoutLines)
{
    const QDate dia(2026, 4, 1);
    // The two lines cancel out, 40 - 40 = 0, so a ledger that chose its centres by their balance
    // instead of by their lines would leave 03001 out.
    linea({dia, "OP", "00000005", "0001", "1001", 40, "03001", "Ida"});
    linea({dia, "OP", "00000005", "0002", "1001", -40, "03001", "Vuelta"});
    const QStringList l = lineas(pedido(2, "Mayor de Centros de Costo"));
    EXPECT_TRUE(l.contains(QStringLiteral("03001        Sin Movimientos")))
        << l.join(u'\n').toStdString();
    // The centre 03001 is charged now; without its lines it would print nothing.
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSI WHERE CCOSTO = '03001'"));
    for (const QString &linea : lineas(pedido(2, "Mayor de Centros de Costo")))
        EXPECT_FALSE(linea.startsWith(QStringLiteral("03001"))) << linea.toStdString();
}

TEST_P(ListadosCostosPrueba, TheAccountSummaryWithoutDetailIsItsKeysInOrder)
{
    const QStringList l = lineas(pedido(5, "Listado por Cuenta"));
    QStringList claves;
    // A summary line starts with its key in the first column, within a field of 13 characters;
    // headings and totals do not start with a digit and drop out.
    for (const QString &linea : l)
        if (!linea.isEmpty() && linea.at(0).isDigit())
            claves << linea.left(13).trimmed();
    // The order starts again with each group of centres. Group 01 has 1001, 4001 and 5001; group
    // 02 has 1001 once more, from the 250 charged to 02001. The line of 75 without a centre adds
    // no key.
    EXPECT_EQ(claves, (QStringList{"1001", "4001", "5001", "1001"}));
}

TEST_P(ListadosCostosPrueba, AccountsPastTheSummarysRoomAreSummedUnderOtras)
{
    // The seeded lines are removed so that they neither take room in the summary nor add to its
    // totals.
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSI"));
    const QDate dia(2026, 5, 2);
    for (int n = 1; n <= 301; ++n) {
        // The accounts run from 90001 to 90301, all five digits long, so the pattern below can
        // pick them out.
        const QByteArray cuenta = "9" + QByteArray::number(n).rightJustified(4, '0');
        const QByteArray rng = QByteArray::number(n).rightJustified(4, '0');
        linea({dia, "OP", "00000009", rng.constData(), cuenta.constData(), 1, "01001", "Uno"});
    }
    const QStringList l = lineas(pedido(5, "Listado por Cuenta"));
    // Of the 301 accounts, 299 keep a line of their own and the other two are added up in OTRAS, 1
    // + 1 = 2,00. The grand total still has to reach 301,00.
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^9\\d{4} "))).size(), 299);
    const QStringList otras = l.filter(QRegularExpression(QStringLiteral("^OTRAS ")));
    ASSERT_EQ(otras.size(), 1);
    EXPECT_EQ(otras[0].mid(13, 16).trimmed(), QStringLiteral("2,00"));
    EXPECT_TRUE(l.contains(
        QStringLiteral("TOTALES      ") + QStringLiteral("301,00").rightJustified(16) +
        QStringLiteral("0,00").rightJustified(16) + QStringLiteral("301,00").rightJustified(16)));
}

TEST_P(ListadosCostosPrueba, BusinessAreasReadTheirOwnColumnAndInForeignCurrency)
{
    // The comparison with '!' leaves out lines whose centre is empty or blank, since a space sorts
    // before it; otherwise those would get the area A alone and be listed. 01001 becomes A01001,
    // whose name is added next.
    ejecuto(QStringLiteral("UPDATE MOVFDOSI SET ANEGOC = 'A' || CCOSTO WHERE CCOSTO > '!'"));
    fila(QStringLiteral("SI441A01001"), QStringLiteral("Area Norte"));
    DatosGenerales.MonedaExt = QStringLiteral("Dolares");
    Pedido p = pedido(1, "Listado por Fecha");
    p.modo = QStringLiteral("AN");
    p.extranjera = true;
    const QStringList l = lineas(p);
    // Lines are read by index below, so a short listing has to stop the test here.
    ASSERT_GT(l.size(), 9);
    EXPECT_EQ(l[2], QStringLiteral("En Dolares"));
    EXPECT_TRUE(l[6].startsWith(QStringLiteral("  TC SUC. N.COMPR. AREA NEGOC.  NOMBRE AREA DE "
                                               "NEGOCIO")))
        << l[6].toStdString();
    // A quarter of each local amount, in two decimals; a centre the table lacks is told.
    EXPECT_TRUE(l.contains(QStringLiteral("  OP 0001-00000001 A01001       Area Norte            "
                                          "         25,00                5001         00000012 "
                                          "Fletes")))
        << l.join(u'\n').toStdString();
    // Just A01001 was given a name; A01002 and A02001 have one listed line each, which makes two.
    EXPECT_EQ(l.filter(QStringLiteral("CUENTA INEXISTENTE")).size(), 2);
}

TEST_P(ListadosCostosPrueba, TheWorkbookTakesTheCentresAndTheGroupsTotalsOnlyWhenAsked)
{
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        // Each pass writes to a workbook of its own, balance0.xlsx and then balance1.xlsx, so the
        // second cannot read back rows of the first.
        const auto celdas = ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("balance%1.xlsx").arg(int(totales))), dialogos,
            [&](RegistroListado &r) {
                r.ExportarTotales = totales ? 1 : 0;
                return ListadosCostos::Imprimo(r, pedido(3, "Balance de Sumas y Saldos"),
                                               [] { return false; });
            },
            0);
        // The titles, three centres, and each group's total when the totals are exported.
        ASSERT_EQ(celdas.size(), totales ? 6u : 4u);
        QStringList titulos;
        for (int i = 0; i < 5; ++i)
            titulos << celdas[0].value(i).toString();
        EXPECT_EQ(titulos, (QStringList{"CENTRO COSTO", "NOMBRE", "TOT.DEBITOS", "TOT.CREDITOS",
                                        "IMP.NETO"}));
        EXPECT_EQ(celdas[1].value(0).toString(), QStringLiteral("01001"));
        EXPECT_EQ(celdas[1].value(1).toString(), QStringLiteral("Ventas Norte"));
        EXPECT_EQ(celdas[1].value(4).typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(celdas[1].value(4).toDouble(), -150);
        if (totales) {
            EXPECT_EQ(celdas[3].value(0).toString(), QStringLiteral("TOTAL CODIGO:"));
            // A total row has no name cell, so its amounts begin one column earlier than a
            // centre's. Column 2 holds the credits here: 250 of 01001 plus 100 of 01002 make 350.
            EXPECT_DOUBLE_EQ(celdas[3].value(2).toDouble(), 350);
            EXPECT_EQ(celdas[4].value(0).toString(), QStringLiteral("02001"));
        }
    }
}

TEST_P(ListadosCostosPrueba, AnInterruptedOrEmptyRunKeepsNothing)
{
    EXPECT_FALSE(enTexto(pedido(1, "Listado por Fecha"), [] { return true; }).has_value());
    Pedido p = pedido(3, "Balance de Sumas y Saldos");
    // 03001 is a known centre without movements, so the range is valid and the run simply finds
    // nothing to print.
    p.centroDesde = p.centroHasta = QStringLiteral("03001");
    EXPECT_FALSE(enTexto(p).has_value());
}

TEST_P(ListadosCostosPrueba, TheWindowTakesItsModeAndEnablesTheRangesOfTheListing)
{
    for (const char *modo : {"CC", "AN"}) {
        SCOPED_TRACE(modo);
        // The mode travels in a global that has to be set before the window is built. The
        // constructor takes it and empties it, so it must be set again for every new window.
        ParametroFormulario = QLatin1String(modo);
        FRMListCostos v;
        EXPECT_TRUE(ParametroFormulario.isEmpty());
        const bool centros = QLatin1String(modo) == QLatin1String("CC");
        EXPECT_EQ(v.windowTitle(), centros ? QStringLiteral("Listados de Centros de Costos")
                                           : QStringLiteral("Listados de Areas de Negocios"));
        auto *listado = v.findChild<ListaOpciones *>(QStringLiteral("OPTListado"));
        const auto habilitado = [&v](const QString &marco) {
            for (auto *g : v.findChildren<QGroupBox *>())
                if (g->title() == marco)
                    return g->isEnabled();
            // A frame title that is not found fails the test by name, rather than passing as a
            // disabled frame.
            ADD_FAILURE() << marco.toStdString();
            return false;
        };
        auto *detalle = v.findChild<QCheckBox *>(QStringLiteral("CHKDetalle"));
        // The options count from 0 and the listings from 1: index 3 is the summary by voucher code
        // and index 4 the one by account. Each enables its own range, and both enable the detail
        // box.
        for (int i = 0; i < 5; ++i) {
            listado->setListIndex(i);
            EXPECT_EQ(habilitado(QString::fromUtf8("Código")), i == 3) << i;
            EXPECT_EQ(habilitado(QString::fromUtf8("Número de Cuenta")), i == 4) << i;
            EXPECT_EQ(detalle->isEnabled(), i >= 3) << i;
        }
        listado->setListIndex(1);
        const Pedido p = v.Pedido();
        EXPECT_EQ(p.modo, QLatin1String(modo));
        EXPECT_EQ(p.item, centros ? QStringLiteral("Mayor de Centros de Costo")
                                  : QStringLiteral("Mayor de Areas de Negocios"));
    }
}

TEST_P(ListadosCostosPrueba, TheWindowChecksThePeriodAndRunsToItsEndMessage)
{
    ParametroFormulario = QStringLiteral("CC");
    FRMListCostos v;
    v.show();
    auto *desde = v.findChild<EditFecha *>(QStringLiteral("TXTFechaD"));
    auto *hasta = v.findChild<EditFecha *>(QStringLiteral("TXTFechaH"));
    desde->setValor(QDate(2026, 5, 1));
    hasta->setValor(QDate(2026, 4, 1));
    // The texts are compared as a whole list, so earlier messages are cleared before each run.
    dialogos.olvido();
    v.Aceptar();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Fecha Desde Mayor a Hasta")});
    EXPECT_EQ(dialogos.mostrados().value(0).titulo, QStringLiteral("Listado por Fecha"));
    // Empty dates run over every date and stay empty; the output chosen is a text file.
    desde->setValor(QDate());
    hasta->setValor(QDate());
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    dialogos.olvido();
    // The answer for the output has to be in place before the click, because the listing runs to
    // its end message inside it. The name is given without an extension and the file is then read
    // with .txt added.
    ListadoDePrueba::RespondoSalida(archivo);
    v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Terminado")});
    EXPECT_FALSE(desde->Valor().isValid());
    QFile f(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_TRUE(texto.contains("Periodo:            -\r\n")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("  OP 0001-00000001 01001        Ventas Norte"))
        << texto.toStdString();
}

TEST_P(ListadosCostosPrueba, WithoutAccountingTheNamesAreBlankAndNoCentreIsListed)
{
    DatosGenerales.ImpProv = QStringLiteral("N");
    const QStringList l = lineas(pedido(1, "Listado por Fecha"));
    // The name's 21 columns stand blank.
    EXPECT_TRUE(l.contains(QStringLiteral("  OP 0001-00000001 01001") + QString(38, u' ') +
                           QStringLiteral("100,00                5001         00000012 Fletes")))
        << l.join(u'\n').toStdString();
    // The ledger and the balance read their centres from where the company keeps them: none.
    for (int listado : {2, 3})
        EXPECT_FALSE(enTexto(pedido(listado, "Balance de Sumas y Saldos")).has_value()) << listado;
}

TMOX_MOTORES_DE_PRUEBA(ListadosCostosPrueba);

// The company's centres and areas kept in the accounting program's database.
class ListadosCostosConContabilidad : public EnContabilidad<ListadosCostosPrueba>
{
};

TEST_P(ListadosCostosConContabilidad, TheCentresAndTheirNamesComeFromTheAccountingDatabase)
{
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("01001"), QStringLiteral("Norte Contable"),
                           QStringLiteral("S"));
    // Not imputable: no line of the balance, though its name is known.
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("01002"), QStringLiteral("Sur Contable"),
                           QStringLiteral("N"));
    m_contabilidad->Centro("CCOSTO2", QStringLiteral("A1"), QStringLiteral("Mayorista"),
                           QStringLiteral("S"));
    // Moves one line, the 250 of 02001, into area A1; it is the whole of the areas' balance
    // checked at the end.
    ejecuto(QStringLiteral("UPDATE MOVFDOSI SET ANEGOC = 'A1' WHERE CCOSTO = '02001'"));
    QStringList centros;
    for (const QString &linea : lineas(pedido(3, "Balance de Sumas y Saldos")))
        if (!linea.isEmpty() && linea.at(0).isDigit())
            centros << linea.left(38).trimmed();
    // 02001 is absent as well, because the accounting database has no such centre; its name in the
    // coded table does not count here.
    EXPECT_EQ(centros, QStringList{QStringLiteral("01001        Norte Contable")});
    const QStringList diario = lineas(pedido(1, "Listado por Fecha"));
    // 01001 has two listed lines, the 100 and the -250; its line of no amount is left out. 01002
    // is named even though it is not imputable, and 02001 is still listed, marked as unknown.
    EXPECT_EQ(diario.filter(QStringLiteral("01001        Norte Contable")).size(), 2);
    EXPECT_EQ(diario.filter(QStringLiteral("01002        Sur Contable")).size(), 1);
    EXPECT_EQ(diario.filter(QStringLiteral("02001        CUENTA INEXISTENTE")).size(), 1);
    Pedido areas = pedido(3, "Balance de Sumas y Saldos");
    areas.modo = QStringLiteral("AN");
    const QString linea = QStringLiteral("A1").leftJustified(13) +
                          QStringLiteral("Mayorista").leftJustified(28) +
                          QStringLiteral("250,00").rightJustified(14) + u' ' +
                          QStringLiteral("0,00").rightJustified(14) + u' ' +
                          QStringLiteral("250,00").rightJustified(14);
    EXPECT_TRUE(lineas(areas).contains(linea)) << lineas(areas).join(u'\n').toStdString();
}

// Deriving from the first fixture shares its data and helpers but not its tests: a TEST_P belongs
// to the suite it is declared under, so this suite is instantiated separately and runs just the
// test above.
TMOX_MOTORES_DE_PRUEBA(ListadosCostosConContabilidad);

} // namespace
