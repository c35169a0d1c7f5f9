// The serial-number history listing and its window on each engine: a purchase of two drills'
// serials from a supplier, the sale of one to a customer, a slip of a code that no longer exists
// on a production order, a slip whose item is gone, a purchase into the second deposit with an
// article that no longer exists, and a sale after the period. The three orders compared byte
// for byte, the deposits (an item in a deposit not chosen is left out, a gone item stays), the
// codes and bounds, the cells, an interrupted run and the window.

#include "DatosGenerales.h"
#include "EditFecha.h"
#include "FRMListadoHistorialSerie.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "ListadoHistorialSerie.h"
#include "ParametrosConsulta.h"
#include "PruebaDeListado.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ListadoDePrueba::Cuento;
using PedidoHistorial = ListadoHistorialSerie::Pedido;

// Prints the serial history from a small set of vouchers and compares the bytes, the workbook
// cells, a cancelled run and the window's own run. SetUp writes the masters and then one voucher
// per vale() call; pedido() gives the request that the tests alter, and enTexto() passes it to the
// listing and returns the bytes kept, if any. m_impreso describes the last run, so it is read only
// after one. The period in DatosGenerales has to be set before a window is built, because the
// window test expects it as the starting range.
class ListadoHistorialSeriePrueba : public PruebaDeListado
{
protected:
    void SetUp() override
    {
        PruebaDeListado::SetUp();
        // A skip or a fatal failure inside the base's SetUp only leaves that function, so it is
        // asked about here; without the return the inserts below would run on an engine that was
        // not prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The same month as pedido() asks for. The purchase of 2 March is inside it and the sale
        // of 1 April is one day past the end.
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 3, 31);
        filaTablas(QStringLiteral("SI121CO"),
                   funcionTablas({{1, "Compra"}, {16, "FP"}, {22, "E"}}));
        filaTablas(QStringLiteral("SI121FC"),
                   funcionTablas({{1, "Factura"}, {16, "FC"}, {22, "S"}}));
        filaTablas(QStringLiteral("SI121VM"),
                   funcionTablas({{1, "Vale Movimiento"}, {16, "VM"}, {22, "S"}}));
        // Unlike the three codes above, this row has no E or S at 22. The window test expects CO,
        // FC and VM to be offered and PE not, so this row is what shows the difference.
        filaTablas(QStringLiteral("SI121PE"), funcionTablas({{1, "Pedido"}, {16, "PE"}}));
        filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
        filaTablas(QStringLiteral("SI15102"), funcionTablas({{1, "Norte"}}));
        // XX9999 has no row here although a voucher below names it; its serial is still expected
        // in the list.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,NROSERIE) VALUES "
                               "('SE0001','Taladro','S'),('SE0002','Amoladora','S')"));
        ejecuto(QStringLiteral(
            "INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000001','Juan Perez')"));
        ejecuto(QStringLiteral(
            "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000009','Herramientas del Sur')"));
        // Each serial has party names of its own, different from those in CLIENTES and PROVEEDO.
        // That lets a test tell where a name came from: "Juan Perez" is the customer's row, "Cli
        // X1" the serial's. Q1 has no row here at all.
        ejecuto(QStringLiteral(
            "INSERT INTO NROSERIE (ARTICULO,NUMERO,RAZSOCPROV,RAZSOCCLI,DEPOSITO) VALUES "
            "('SE0001','A100','Prov A100','Cli A100','01'),"
            "('SE0001','A101','Prov A101','Cli A101','01'),"
            "('SE0002','X1','Prov X1','Cli X1','01'),('SE0002','X2','Prov X2','Cli X2','02')"));

        // The values follow the order of Comprobante's members: date, code, number, letter, party,
        // production order, deposit and direction. Each serial is written as article first, then
        // serial number.
        vale({{2026, 3, 2}, "CO", "000100000001", "X", "0000009", "", "01", "E"},
             {{"SE0001", "A100"}, {"SE0001", "A101"}});
        vale({{2026, 3, 5}, "FC", "000200000005", "A", "0000001", "", "01", "S"},
             {{"SE0001", "A100"}});
        // Its code no longer exists: a stock slip's, its party the serial's own.
        vale({{2026, 3, 6}, "ZZ", "000100000002", "X", "0000001", "00000015", "01", "S"},
             {{"SE0002", "X1"}});
        // Its item is gone.
        vale({{2026, 3, 7}, "VM", "000100000003", "X", "", "00000016", nullptr, ""},
             {{"SE0001", "A101"}});
        // Both serials hang from one item in deposit 02, so they leave the list together when only
        // 01 is chosen, and only the article range can separate them.
        vale({{2026, 3, 8}, "CO", "000100000004", "X", "0000009", "", "02", "E"},
             {{"SE0002", "X2"}, {"XX9999", "Q1"}});
        // Were the upper date ignored, this voucher would add "FC 09 A101" to the expected
        // movements.
        vale({{2026, 4, 1}, "FC", "000200000009", "A", "0000001", "", "01", "S"},
             {{"SE0001", "A101"}});
    }
    // An aggregate filled by position. Most members are plain text pointers, so changing their
    // order would still compile and would put values into the wrong columns.
    struct Comprobante
    {
        QDate fecha;
        // The party goes into the header's CLIENTE column for purchases too: 0000009 is a
        // supplier's number and 0000001 a customer's.
        const char *cm, *numero, *letra, *cliente, *orden;
        // Without a deposit the voucher has no item.
        const char *deposito, *es;
    };
    // Writes one header, at most one item and a serial row for each pair, all under the same
    // four-column key. A failed ASSERT leaves only this helper, so SetUp goes on to the next
    // voucher with the failure recorded.
    void vale(const Comprobante &c,
              std::initializer_list<std::pair<const char *, const char *>> series)
    {
        // Kept constant and copied for each insert, because << appends to the list it is applied
        // to; appending to this one would give the following statements too many values.
        const QVariantList clave{c.fecha, QLatin1String(c.cm), QLatin1String(c.numero),
                                 QLatin1String(c.letra)};
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "NROORDPRO) VALUES (?,?,?,?,?,?)"),
            QVariantList(clave) << QLatin1String(c.cliente) << QLatin1String(c.orden)));
        // Without a deposit the serials point at item 002, for which no ITITEMS row is written.
        // That is how the slip whose item is gone is made.
        const char *item = c.deposito ? "001" : "002";
        // The item's article is SE0001 whatever the serials are. The "one article" case still
        // finds X1 and X2 under SE0002, so the article range cannot be resting on the item's
        // article.
        if (c.deposito)
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "ARTICULO,REGISTRO,ES,DESPACHO,PARTIDA) VALUES "
                               "(?,?,?,?,'001','SE0001',?,?,'DS-1','PT-1')"),
                QVariantList(clave) << QLatin1String(c.deposito) << QLatin1String(c.es)));
        // The pair comes as article and serial while the columns are NROSERIE and then ARTICULO,
        // hence the crossed order of the last two values.
        for (const auto &[articulo, serie] : series)
            ASSERT_TRUE(Gestion().Execute(
                QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "NROSERIE,ARTICULO) VALUES (?,?,?,?,?,?,?)"),
                QVariantList(clave)
                    << QLatin1String(item) << QLatin1String(serie) << QLatin1String(articulo)));
    }

    // The month, every code and deposit.
    static PedidoHistorial pedido(const QString &orden = QStringLiteral("F"))
    {
        PedidoHistorial p;
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        // ZZ has no row in TABLAS, so the window does not offer it; it is asked for here directly
        // to reach the slip of the missing code.
        p.codigos = QStringList{"CO", "FC", "VM", "ZZ"};
        p.depositos = QStringList{"01", "02"};
        p.orden = orden;
        return p;
    }
    // By default the run is not cancelled. The result has no value when the listing kept no
    // output.
    std::optional<QByteArray> enTexto(
        const PedidoHistorial &p, const std::function<bool()> &cancelo = [] { return false; })
    {
        return listo(&ListadoHistorialSerie::Imprimo, p, cancelo);
    }
    // The serials listed by date, as their code, voucher number and serial.
    QStringList movimientos(const PedidoHistorial &p)
    {
        // Skips the nine lines of the heading and cuts fixed columns: the code at 9, the last two
        // digits of the voucher number at 24 and the serial at 27. Voucher FC 000200000005 with
        // serial A100 becomes "FC 05 A100". These positions belong to the date order, so the
        // request must keep orden "F".
        const QString t = lineas(enTexto(p));
        QStringList m;
        for (const QString &l : t.split(u'\n').mid(9))
            if (!l.isEmpty())
                m << l.mid(9, 2) + u' ' + l.mid(24, 2) + u' ' + l.mid(27, 15).trimmed();
        return m;
    }
};

TEST_P(ListadoHistorialSeriePrueba, EachOrderPrintsByteForByte)
{
    for (const auto &[orden, archivo] :
         {std::pair{"F", "por_fecha.txt"}, std::pair{"A", "por_articulo.txt"},
          std::pair{"N", "por_serie.txt"}}) {
        SCOPED_TRACE(archivo);
        const std::optional<QByteArray> hecho = enTexto(pedido(QLatin1String(orden)));
        // Has to be an ASSERT, since the value is dereferenced below. It ends the whole test, so
        // the orders after the failing one are not tried.
        ASSERT_TRUE(hecho) << "nothing kept";
        QFile esperado(RutasDePrueba::Fixture(QStringLiteral("listado_historial_serie/") +
                                              QLatin1String(archivo)));
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
        EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
    }
}

TEST_P(ListadoHistorialSeriePrueba, TheDepositsTheCodesAndTheBoundsChooseTheSerials)
{
    // Each case starts from a fresh pedido() and changes only what it names, so no case depends on
    // another.
    const auto con = [](const std::function<void(PedidoHistorial &)> &cambio) {
        PedidoHistorial p = pedido();
        cambio(p);
        return p;
    };
    const struct
    {
        const char *caso;
        PedidoHistorial pedido;
        // The sequence is compared too, not just the contents: on 8 March Q1 is expected before
        // X2, although the voucher was written with X2 first.
        QStringList movimientos;
    } casos[] = {
        {"everything",
         pedido(),
         {"CO 01 A100", "CO 01 A101", "FC 05 A100", "ZZ 02 X1", "VM 03 A101", "CO 04 Q1",
          "CO 04 X2"}},
        // The second deposit's purchase is left out; the slip whose item is gone stays.
        {"the first deposit",
         con([](PedidoHistorial &p) { p.depositos = QStringList{"01"}; }),
         {"CO 01 A100", "CO 01 A101", "FC 05 A100", "ZZ 02 X1", "VM 03 A101"}},
        {"the sales",
         con([](PedidoHistorial &p) { p.codigos = QStringList{"FC"}; }),
         {"FC 05 A100"}},
        // An upper serial bound is completed with "z".
        {"up to A",
         con([](PedidoHistorial &p) { p.hastaSerie = QStringLiteral("A"); }),
         {"CO 01 A100", "CO 01 A101", "FC 05 A100", "VM 03 A101"}},
        {"one article",
         con([](PedidoHistorial &p) {
             // With both bounds on SE0002 the purchase of 8 March gives X2 but not Q1, whose
             // article is XX9999.
             p.desdeArticulo = p.hastaArticulo = QStringLiteral("SE0002");
         }),
         {"ZZ 02 X1", "CO 04 X2"}},
        {"a week",
         con([](PedidoHistorial &p) { p.hasta = QDate(2026, 3, 5); }),
         {"CO 01 A100", "CO 01 A101", "FC 05 A100"}},
        {"apostrophes",
         con([](PedidoHistorial &p) { p.desdeSerie = p.desdeArticulo = QStringLiteral("Z'"); }),
         {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(movimientos(c.pedido), c.movimientos);
        // Must follow the call above, which is the run it describes. The "apostrophes" case is the
        // one that expects an empty list, and with it no output at all.
        EXPECT_EQ(m_impreso, !c.movimientos.isEmpty());
    }
}

TEST_P(ListadoHistorialSeriePrueba, TheCellsCarryEveryColumnAsText)
{
    const LibroDeCalculo::Celdas c = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("historial.xlsx")), dialogos,
        [](RegistroListado &r) {
            return ListadoHistorialSerie::Imprimo(r, pedido(), [] { return false; });
        },
        0);
    // The titles and the seven movements of the "everything" case, in the same date order: row 3
    // is the sale, row 4 the ZZ slip and row 5 the slip without an item.
    ASSERT_EQ(c.size(), 8U);
    const QStringList titulos{"Fecha Emision",
                              "Codigo Movimiento",
                              "Descripcion",
                              "Letra",
                              "Comprobante",
                              "Item",
                              "Numero de Serie",
                              "Articulo",
                              "Descripcion",
                              "E/S",
                              "Deposito",
                              "Descripcion",
                              "C/P",
                              "Numero",
                              "Razon Social",
                              "Despacho",
                              "Partida",
                              "Orden Produccion"};
    for (int i = 0; i < titulos.size(); ++i)
        EXPECT_EQ(c[0].value(i).toString(), titulos[i]) << i;
    // The last value is empty because this sale was written without a production order.
    const QStringList venta{"05/03/2026", "FC",      "Factura", "A",       "000200000005",
                            "001",        "A100",    "SE0001",  "Taladro", "S",
                            "01",         "Central", "C",       "0000001", "Juan Perez",
                            "DS-1",       "PT-1",    ""};
    for (int i = 0; i < venta.size(); ++i)
        EXPECT_EQ(c[3].value(i).toString(), venta[i]) << i;
    // The code that no longer exists has no description; its slip's order comes from the
    // voucher.
    EXPECT_EQ(c[4].value(2).toString(), QString());
    // The voucher names customer 0000001, so "Juan Perez" here would mean that the name had been
    // looked up through the voucher.
    EXPECT_EQ(c[4].value(14).toString(), QStringLiteral("Cli X1"));
    EXPECT_EQ(c[4].value(17).toString(), QStringLiteral("00000015"));
    // The gone item leaves its deposit and party empty.
    EXPECT_EQ(c[5].value(10).toString(), QString());
    // The voucher of this row was written with order 00000016, yet the cell is expected empty; the
    // ZZ slip above, which has its item, does show its order.
    EXPECT_EQ(c[5].value(17).toString(), QString());
}

TEST_P(ListadoHistorialSeriePrueba, AnInterruptedRunLeavesNoFile)
{
    int preguntas = 0;
    CodigoConsulta.clear();
    // The callback refuses on its third call: 1 > 2 and 2 > 2 are false, 3 > 2 is true. The count
    // checked below therefore also proves that the listing stops asking once it has been told to
    // stop.
    EXPECT_FALSE(enTexto(pedido(), [&preguntas] { return ++preguntas > 2; }));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(preguntas, 3);
    // Cleared before the run, so the value can only have been left by the interruption.
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadoHistorialSeriePrueba, TheWindowChecksThePeriodAndTheDepositsBeforeItLists)
{
    FRMListadoHistorialSerie v;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Listado Historial de Números de Serie"));
    auto *desde = v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"));
    auto *hasta = v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    auto *depositos = v.findChild<ListaDeSeleccion *>(QStringLiteral("LSTDepositos"));
    // The pointers are used without further checks from here on, so a control missing under its
    // name has to end the test.
    ASSERT_TRUE(desde && hasta && depositos);
    const PedidoHistorial p = v.Pedido();
    EXPECT_EQ(p.desde, QDate(2026, 3, 1));
    EXPECT_EQ(p.hasta, QDate(2026, 3, 31));
    // The codes that move stock, every one chosen; every deposit.
    EXPECT_EQ(p.codigos, (QStringList{"CO", "FC", "VM"}));
    EXPECT_EQ(p.depositos, (QStringList{"01", "02"}));
    EXPECT_EQ(p.orden, QStringLiteral("F"));

    desde->setValor(QDate(2026, 3, 31));
    hasta->setValor(QDate(2026, 3, 1));
    // A marker that both refused runs must leave alone; it is compared after the second one.
    CodigoConsulta = QStringLiteral("x");
    v.Aceptar();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    // The focus may arrive only when pending events are handled, so the check waits for it instead
    // of reading it at once.
    EXPECT_TRUE(QTest::qWaitFor([hasta] { return hasta->hasFocus(); }));
    desde->setValor(QDate(2026, 3, 1));
    hasta->setValor(QDate(2026, 3, 31));
    // A right click on the list leaves no deposit chosen, which the next attempt needs.
    QTest::mouseClick(depositos->viewport(), Qt::RightButton);
    // Forgets the message about the dates, so that the empty list below speaks only of the second
    // attempt.
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no message: the focus goes to the list";
    EXPECT_TRUE(QTest::qWaitFor([depositos] { return depositos->hasFocus(); }));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("x"));

    // The second deposit, by serial.
    depositos->setSelected(1, true);
    // Index 2 is the order by serial, recognised below by a heading that begins with the serial's
    // column.
    v.findChild<ListaOpciones *>(QStringLiteral("OPTOrden"))->setListIndex(2);
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    // The answer must be arranged before Aceptar, which asks for the output while it runs. The
    // name is given without an extension and the file is read back with ".txt".
    ListadoDePrueba::RespondoSalida(archivo);
    v.Aceptar();
    QFile hecho(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    const QString t = QString::fromLatin1(hecho.readAll()).remove(QLatin1Char('\r'));
    EXPECT_EQ(Cuento(t, QStringLiteral("^Numero de Serie  Fecha")), 1);
    // The purchase into it and the slip whose item is gone.
    EXPECT_EQ(Cuento(t, QStringLiteral("^(A101|X2) ")), 2) << t.toStdString();
    // A100 and X1 moved only through items in deposit 01. A101 was bought there as well, but the
    // count of 2 above leaves room for just its slip without an item.
    EXPECT_EQ(Cuento(t, QStringLiteral("^(A100|X1) ")), 0);
}

// TEST_P bodies do nothing until their suite is instantiated; this line supplies the engines they
// run on.
TMOX_MOTORES_DE_PRUEBA(ListadoHistorialSeriePrueba);

} // namespace
