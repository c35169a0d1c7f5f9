// The order document written as it is entered: transitory numbers per customer, the header's
// row and its fields, the checks on leaving the header tab, what a state allows, and each item
// added, changed and deleted in a transaction of its own, with what is left on screen when the
// credit check, the database or another workstation refuses it.

#include "ConexionQueFalla.h"
#include "OtroPuesto.h"
#include "PedidoDePrueba.h"
#include "PreciosDePrueba.h"
#include "RutasDePrueba.h"
#include "RutinasDorselDescuentos.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace PruebasPedidos;

// Runs the order document against a real database, with each test instantiated per engine at the
// end. A test gets a stored header from nuevo() or builds a DocumentoPedido itself, acts on it
// through calls such as Agrego, Cambio and Elimino, and then compares the rows and totals in
// memory, the rows in the tables and the messages kept by dialogos. Answers to questions have to
// be queued with respondo before the call that asks, and olvido drops earlier messages so that
// later counts start from nothing. abro loads a stored document a second time, which shows what
// really reached the database.
class DocumentosPedido : public PedidoDePrueba
{
};

TEST_P(DocumentosPedido, ElNumeroTransitorioSigueAlMayorDelClienteYDelTipo)
{
    // One row counts for an order of customer 0000001, the one ending in 3. The others each differ
    // in one respect: another customer (9), another type (7), and a number that starts with 0001
    // instead of 8888 (50).
    for (const char *fila : {"'P','0000001','888800000003'", "'P','0000002','888800000009'",
                             "'E','0000001','888800000007'", "'P','0000001','000100000050'"})
        ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED) VALUES (%1)")
                    .arg(QLatin1String(fila)));
    // Highest matching number 3, so the next is 4. A result of 10, 8 or 51 would mean that the
    // customer, the type or the 8888 prefix had been left out of the search.
    EXPECT_EQ(NumeroTransitorio(Gestion(), QStringLiteral("P"), kCliente),
              QStringLiteral("00000004"));
    // A customer without orders starts at 1.
    EXPECT_EQ(NumeroTransitorio(Gestion(), QStringLiteral("P"), QStringLiteral("0000003")),
              QStringLiteral("00000001"));

    DocumentoPedido d(*ModoDe(QStringLiteral("P")));
    d.cabecera.cliente = kCliente;
    // Both parts of the delivery note number are given short, and the row must hold them padded to
    // 4 and 8 digits: 12 and 345 become 0012 and 00000345, stored together as 001200000345.
    d.cabecera.remitoS = QStringLiteral("12");
    d.cabecera.remito = QStringLiteral("345");
    // The header goes in without a number of its own; the "A" call also writes the number it took
    // back into d.cabecera, which is what NroPed() returns next.
    ASSERT_TRUE(GraboCabeza(Gestion(), d.registro, QStringLiteral("A"), d.cabecera, d.modo, false));
    EXPECT_EQ(d.cabecera.NroPed(), QStringLiteral("888800000004"));
    EXPECT_EQ(filas(QStringLiteral("SELECT NROPED, PEDREM FROM PDCABEZA WHERE CLIENTE = "
                                   "'0000001' AND TIPO = 'P' ORDER BY NROPED DESC"))
                  .first(),
              QStringLiteral("888800000004|001200000345"));
}

// Two workstations accepting 300 new headers each for one customer at once: every header is
// stored, under a transitory number of its own, and the numbers run on without a gap.
TEST_P(DocumentosPedido, DosPuestosQueAceptanCabecerasALaVezNoRepitenNumeroTransitorio)
{
    // Large enough for the two processes to overlap for many inserts; a handful could be over in
    // one before the other began.
    constexpr int kPorPuesto = 300;
    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos) {
        // The neighbour program is told the engine, the SQLite file and how many headers to store,
        // so it works on the same database as this test.
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("cabecero_de_prueba")),
                {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                     : QStringLiteral("postgres"),
                 base->archivoSqlite(), QString::number(kPorPuesto)});
        ASSERT_TRUE(p.waitForStarted());
    }
    for (QProcess &p : puestos) {
        // A process that dies also ends the wait, so a failed start shows its error output below
        // at once instead of using up the 60 seconds.
        ASSERT_TRUE(QTest::qWaitFor(
            [&p] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 60000));
        ASSERT_EQ(p.readLine().trimmed(), QByteArray("listo"))
            << p.readAllStandardError().toStdString();
    }
    // Both have reported "listo" by now, so the end of input reaches them almost together. Closing
    // each channel inside the previous loop would give the first a head start.
    for (QProcess &p : puestos)
        p.closeWriteChannel();
    QStringList tomados;
    for (QProcess &p : puestos) {
        // waitForFinished returns false for a process that has already ended, so the state is
        // looked at first; otherwise a quick process would fail the test.
        ASSERT_TRUE(p.state() == QProcess::NotRunning || p.waitForFinished(600000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        tomados << QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    EXPECT_EQ(tomados.size(), 2 * kPorPuesto);
    QStringList esperados;
    // The full run for 2 x 300 headers: 888800000001 to 888800000600.
    for (int n = 1; n <= 2 * kPorPuesto; ++n)
        esperados << QStringLiteral("8888") + QString::number(n).rightJustified(8, u'0');
    // The output lists one process after the other, with their numbers interleaved. The numbers
    // have a fixed width, so sorting them as text is sorting them by value, and a repeated or
    // missing one shows up as a difference from the expected list.
    tomados.sort();
    EXPECT_EQ(tomados, esperados) << "a number taken twice or skipped";
    EXPECT_EQ(filas(QStringLiteral("SELECT NROPED FROM PDCABEZA WHERE CLIENTE = '0000001' AND "
                                   "TIPO = 'P' ORDER BY NROPED")),
              esperados);
}

TEST_P(DocumentosPedido, LaCabeceraModificadaSeAuditaConSusCambios)
{
    auto d = nuevo();
    d->cabecera.referencia = QStringLiteral("REF-9");
    ASSERT_TRUE(
        GraboCabeza(Gestion(), d->registro, QStringLiteral("M"), d->cabecera, d->modo, false));
    const QStringList audita =
        filas(QStringLiteral("SELECT MENU, OPERACION, CLAVE, TABLA FROM AUDITA"));
    ASSERT_EQ(audita.size(), 1);
    // The key is the customer, 0000001, followed by the order number, 888800000001, with no
    // separator.
    EXPECT_EQ(audita[0], QStringLiteral("PD|M|0000001888800000001|PDCABEZA"));
    EXPECT_EQ(filas(QStringLiteral("SELECT REFERENCIA FROM PDCABEZA")),
              QStringList{QStringLiteral("REF-9")});
}

TEST_P(DocumentosPedido, LosControlesAlDejarLaCabeceraSeSiguenEnOrden)
{
    // cambio spoils a header that is otherwise valid, or the context it is checked in; foco is the
    // name of the control that must get the focus.
    struct Caso
    {
        const char *nombre;
        std::function<void(SesionPedidos::Cabecera &, ContextoCabecera &)> cambio;
        const char *mensaje; // empty: accepted
        const char *foco;
    };
    const Caso casos[] = {
        {"sin movimiento", [](SesionPedidos::Cabecera &c, ContextoCabecera &) { c.codigo.clear(); },
         "Movimiento erroneo\n\nElija el código de Movimiento: los pedidos y los presupuestos se "
         "hacen con los códigos de facturas y notas que mueven stock y no son de diferencia de "
         "precio, los remitos con los de remitos (Opciones > Comprobantes, pestaña Códigos de "
         "Comprobantes).",
         "COMCodMov"},
        {"inhabilitado",
         [](SesionPedidos::Cabecera &c, ContextoCabecera &x) {
             // One day before the issue date of 10 March is enough to refuse the header.
             x.inhabilitacion = c.emision.addDays(-1);
         },
         "Cliente Inhabilitado, la fecha de inhabilitación es inferior a la fecha de emisión del "
         "comprobante.",
         "TXTEmision"},
        {"sin condición",
         [](SesionPedidos::Cabecera &c, ContextoCabecera &) { c.condicion.clear(); },
         "Condicion de Venta erronea", "COMCondicionVta"},
        // Leaving the tab, the disabling is told before a missing condition.
        {"inhabilitado y sin condición",
         [](SesionPedidos::Cabecera &c, ContextoCabecera &x) {
             x.inhabilitacion = c.emision.addDays(-1);
             c.condicion.clear();
         },
         "Cliente Inhabilitado, la fecha de inhabilitación es inferior a la fecha de emisión del "
         "comprobante.",
         "TXTEmision"},
        {"sin estado", [](SesionPedidos::Cabecera &c, ContextoCabecera &) { c.estado.clear(); },
         "Estado erroneo\n\nElija el Estado del documento; los estados, y si permiten facturar y "
         "remitir, se definen en Opciones > Otros, pestaña Estados Pedido.",
         "COMEstado"},
        {"sin operación",
         [](SesionPedidos::Cabecera &c, ContextoCabecera &) { c.operacion.clear(); },
         "Tipo de Operación erronea", "COMOperacion"},
        {"100.01", [](SesionPedidos::Cabecera &c, ContextoCabecera &) { c.bonificacion2 = 100.01; },
         "Bonificación erronea", "TXTBonificacion2"},
        {"cotización congelada 0",
         [](SesionPedidos::Cabecera &c, ContextoCabecera &) { c.congelaCotizacion = true; },
         "Cotización erronea", "TXTCotizacion"},
        {"10 y 5 sobre 14",
         [](SesionPedidos::Cabecera &c, ContextoCabecera &x) {
             // The two discounts apply one after the other: 100 less 10 % is 90, less 5 % is 85.5,
             // a combined 14.5 that exceeds 14. A plain sum would be 15.
             c.bonificacion1 = 10, c.bonificacion2 = 5, x.maximoDescuento = 14;
         },
         "La Bonificación Excede el Maximo Descuento del Vendedor.", "TXTBonificacion1"},
        {"máximo 0", [](SesionPedidos::Cabecera &c, ContextoCabecera &) { c.bonificacion1 = 0.5; },
         "La Bonificación Excede el Maximo Descuento del Vendedor.", "TXTBonificacion1"},
        {"igual al máximo",
         [](SesionPedidos::Cabecera &c, ContextoCabecera &x) {
             // The same 14.5 against a maximum of 14.5 passes: the limit itself is allowed.
             c.bonificacion1 = 10, c.bonificacion2 = 5, x.maximoDescuento = 14.5;
         },
         "", ""},
    };
    for (const Caso &k : casos) {
        // A fresh header and context per case, so no change carries over to the next. What is not
        // set here keeps its default, and the cases of the frozen rate 0 and the maximum discount
        // 0 rely on that.
        SesionPedidos::Cabecera c;
        c.codigo = QStringLiteral("PE");
        c.emision = QDate(2026, 3, 10);
        c.condicion = QStringLiteral("01"), c.vendedor = QStringLiteral("001");
        c.estado = QStringLiteral("01"), c.transporte = QStringLiteral("001");
        c.operacion = QStringLiteral("01");
        ContextoCabecera x;
        x.hayVendedor = true;
        k.cambio(c, x);
        dialogos.olvido();
        // The result names the control to return to; no value means that the tab may be left.
        const std::optional<QString> foco = ControloCabecera(c, x, QStringLiteral("Pedidos"));
        if (*k.mensaje == 0) {
            EXPECT_FALSE(foco) << k.nombre;
            EXPECT_TRUE(dialogos.mostrados().isEmpty()) << k.nombre;
            continue;
        }
        EXPECT_EQ(foco.value_or(QString()), QLatin1String(k.foco)) << k.nombre;
        // Exactly one message, even with two faults in the header: the checks stop at the first
        // that fails. The assertion also guards the index used on the next line.
        ASSERT_EQ(dialogos.mostrados().size(), 1) << k.nombre;
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(k.mensaje)) << k.nombre;
    }
    EXPECT_DOUBLE_EQ(RutinasDorsel::BonificacionCombinada(10, 5), 14.5);
    // A first discount of 100 leaves nothing for the second to act on, so the result stays at 100
    // and does not go beyond it.
    EXPECT_DOUBLE_EQ(RutinasDorsel::BonificacionCombinada(100, 37), 100);
    // With the rate not frozen the result is 1, not the 0 passed in.
    EXPECT_DOUBLE_EQ(CotizacionDocumento(false, 0, QDate(2026, 3, 10)), 1);
}

TEST_P(DocumentosPedido, ElEstadoDelDocumentoImpideModificarloOEliminarlo)
{
    QString bloqueo(100, QLatin1Char(' '));
    // In a state's row the 36th character set to S forbids changing the document and the 37th,
    // used for state 02 below, forbids deleting it. Each state sets just one, so a mix-up of the
    // two positions would turn the results around.
    bloqueo[35] = QLatin1Char('S');
    filaTablas(QStringLiteral("SI04101"), bloqueo);
    QString libre(100, QLatin1Char(' '));
    libre[36] = QLatin1Char('S');
    filaTablas(QStringLiteral("SI04102"), libre);
    ejecuto(
        QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO) VALUES "
                       "('P','0000001','000100000001','01'),('P','0000001','000100000002','02')"));
    const Modo pedidos = *ModoDe(QStringLiteral("P"));
    EXPECT_FALSE(
        ControlaEstado(QStringLiteral("M"), pedidos, kCliente, QStringLiteral("000100000001")));
    EXPECT_TRUE(
        ControlaEstado(QStringLiteral("E"), pedidos, kCliente, QStringLiteral("000100000001")));
    EXPECT_TRUE(
        ControlaEstado(QStringLiteral("M"), pedidos, kCliente, QStringLiteral("000100000002")));
    EXPECT_FALSE(
        ControlaEstado(QStringLiteral("E"), pedidos, kCliente, QStringLiteral("000100000002")));
    // No order with this number is stored, so there is no state to forbid anything and the call
    // allows it.
    EXPECT_TRUE(
        ControlaEstado(QStringLiteral("M"), pedidos, kCliente, QStringLiteral("000100000009")));
    // Five calls and two messages: a permitted operation says nothing.
    EXPECT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Estado no habilitado para Modificar."));
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("Estado no habilitado para Eliminar."));
}

TEST_P(DocumentosPedido, CadaItemSeGrabaAlEntrarSeNumeraTrasElMayorYSeTotaliza)
{
    auto d = nuevo();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(d->Agrego(item("A1", 10, 100)));
    dialogos.respondo(Dialogos::Respuesta::Si);
    // Elimino takes row positions counted from 0, so 1 is the second row, item 002.
    ASSERT_TRUE(d->Elimino({1}));
    // The new item follows the highest number left, 003, and becomes 004; the gap at 002 is not
    // filled again.
    ASSERT_TRUE(d->Agrego(item("A2", 2, 50)));
    EXPECT_EQ(itemsGuardados(),
              (QStringList{QStringLiteral("001|A1|10"), QStringLiteral("003|A1|10"),
                           QStringLiteral("004|A2|2")}));
    // 10 x 100 twice plus 2 x 50 is 2100 net; with VAT at 21 % the total below is 2541.
    EXPECT_DOUBLE_EQ(d->totales.Etiquetas()[0], 2100);
    EXPECT_DOUBLE_EQ(d->totales.Total(), 2541);

    // Opened again, the same rows and totals; a change is audited with its differences.
    auto otra = abro(*d);
    EXPECT_DOUBLE_EQ(otra->totales.Total(), 2541);
    FilaPedido cambio = otra->items.filas[0];
    // The net becomes 5 x 100 + 10 x 100 + 2 x 50 = 1600, and 1936 with VAT.
    cambio.unidades[kPedida] = 5;
    ASSERT_TRUE(otra->Cambio(0, cambio));
    EXPECT_DOUBLE_EQ(otra->totales.Total(), 1936);
    // The four additions and the deletion made before leave no row for PDITEMS here, only the
    // change does. Its key is the header's key followed by the item number, 001.
    const QStringList audita =
        filas(QStringLiteral("SELECT OPERACION, CLAVE, TABLA FROM AUDITA WHERE TABLA = 'PDITEMS'"));
    EXPECT_EQ(audita, QStringList{QStringLiteral("M|0000001888800000001001|PDITEMS")});

    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(otra->EliminoTodos());
    EXPECT_TRUE(itemsGuardados().isEmpty());
    EXPECT_DOUBLE_EQ(otra->totales.Total(), 0);
}

TEST_P(DocumentosPedido, ElLimiteDelFormatoRechazaElItemQueLoPasa)
{
    auto d = nuevo();
    d->maximoItems = 12;
    for (int i = 0; i < 12; ++i) {
        // Asked before each addition, so the twelfth is still accepted with eleven rows in use;
        // the refusal comes when a thirteenth would be entered.
        ASSERT_TRUE(d->ControloItems()) << i;
        ASSERT_TRUE(d->Agrego(item("A1", 1, 10)));
    }
    EXPECT_FALSE(d->ControloItems());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No se pueden ingresar mas de 12 Items."));
    // A row of an inventory article without units does not count.
    d->items.filas[11].unidades[kPedida] = 0;
    EXPECT_TRUE(d->ControloItems());
}

TEST_P(DocumentosPedido, UnCreditoRechazadoNoEscribeNadaYDejaLaFilaComoEstaba)
{
    auto d = nuevo();
    ASSERT_TRUE(d->Agrego(item("A1", 1, 100)));
    double pedido = 0;
    // Set after the first item, which therefore goes in without being refused. The hook keeps the
    // amount it was asked about and turns down whatever follows.
    d->controloCredito = [&](double total) {
        pedido = total;
        return false;
    };
    EXPECT_FALSE(d->Agrego(item("A1", 10, 100)));
    // The check is given what the whole document would come to, not the new item alone: 121
    // already there plus 10 x 100 with VAT, 1210.
    EXPECT_DOUBLE_EQ(pedido, 121 + 1210);
    // A change is made on a copy and handed to Cambio; the document's own row must still show 1
    // unit after the refusal.
    FilaPedido cambio = d->items.filas[0];
    cambio.unidades[kPedida] = 50;
    EXPECT_FALSE(d->Cambio(0, cambio));
    EXPECT_EQ(itemsGuardados(), QStringList{QStringLiteral("001|A1|1")});
    EXPECT_DOUBLE_EQ(d->items.filas[0].unidades[kPedida], 1);
    // The row the refused item would have taken is free again.
    EXPECT_FALSE(d->items.EnUso(1));
    EXPECT_DOUBLE_EQ(d->totales.Total(), 121);
}

TEST_P(DocumentosPedido, UnaEscrituraFallidaDejaVentanaYFilasComoEnLaBase)
{
    struct Caso
    {
        const char *nombre;
        std::function<bool(DocumentoPedido &)> operacion;
    };
    const Caso casos[] = {
        {"alta", [](DocumentoPedido &d) { return d.Agrego(item("A2", 3, 10)).has_value(); }},
        {"cambio",
         [](DocumentoPedido &d) {
             FilaPedido f = d.items.filas[0];
             f.unidades[kPedida] = 9;
             return d.Cambio(0, f);
         }},
        {"baja",
         [](DocumentoPedido &d) {
             return d.Elimino({0, 1});
         }},
        {"baja de todos", [](DocumentoPedido &d) { return d.EliminoTodos(); }},
    };
    // A document of two items, alone in the database.
    const auto preparo = [&] {
        // The previous case leaves its document behind. Without clearing both tables
        // itemsGuardados() would list its rows too.
        ejecuto(QStringLiteral("DELETE FROM PDITEMS"));
        ejecuto(QStringLiteral("DELETE FROM PDCABEZA"));
        auto d = nuevo();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a lambda that returns the document.
        EXPECT_TRUE(d->Agrego(item("A1", 1, 100)));
        EXPECT_TRUE(d->Agrego(item("A1", 2, 100)));
        return d;
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // The operation's first write, found by a run that goes through.
        int escritura = 0;
        {
            auto d = preparo();
            dialogos.respondo(Dialogos::Respuesta::Si);
            // A limit far beyond what an operation executes, so nothing fails and this run merely
            // records the statements.
            ConexionQueFalla cuenta(Gestion(), 1000);
            ASSERT_TRUE(k.operacion(*d));
            const QStringList &hechas = cuenta.sentencias();
            for (int i = 0; i < hechas.size() && escritura == 0; ++i)
                for (const char *inicio : {"INSERT", "UPDATE", "DELETE"})
                    if (hechas[i].trimmed().startsWith(QLatin1String(inicio), Qt::CaseInsensitive))
                        escritura = i + 1;
        }
        ASSERT_GT(escritura, 0);
        // The trial run has altered its document, so the failing run needs a new one in the same
        // initial state.
        auto d = preparo();
        const QStringList antes = itemsGuardados();
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        {
            // The block ends the failing connection before the stored rows are read again for the
            // comparison.
            ConexionQueFalla falla(Gestion(), escritura);
            EXPECT_FALSE(k.operacion(*d));
            // Makes sure the operation was refused because of the failed write and not by some
            // earlier check.
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_EQ(itemsGuardados(), antes);
        EXPECT_TRUE(d->items.EnUso(0));
        EXPECT_TRUE(d->items.EnUso(1));
        EXPECT_FALSE(d->items.EnUso(2));
        EXPECT_DOUBLE_EQ(d->items.filas[0].unidades[kPedida], 1);
        // Both items are intact: 1 + 2 units at 100 are 300, 363 with VAT.
        EXPECT_DOUBLE_EQ(d->totales.Total(), 363);
        EXPECT_EQ(dialogos.mostrados().last().texto,
                  QStringLiteral(
                      "Los items no se grabaron; se muestran como están en la base de datos."));
    }
}

TEST_P(DocumentosPedido, ElSegundoPuestoQueCambiaUnItemEsRechazado)
{
    auto mio = nuevo();
    ASSERT_TRUE(mio->Agrego(item("A1", 1, 100)));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    std::unique_ptr<DocumentoPedido> suyo;
    otro.actuo([&] {
        // Opened before either side changes anything, so both documents hold the item with 1 unit.
        suyo = abro(*mio);
        FilaPedido f = suyo->items.filas[0];
        f.unidades[kPedida] = 7;
        EXPECT_TRUE(suyo->Cambio(0, f));
    });
    // This window still has the 1 unit it read earlier, while the database already holds 7.
    // Writing 3 now would silently undo the other workstation's change.
    FilaPedido f = mio->items.filas[0];
    f.unidades[kPedida] = 3;
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(mio->Cambio(0, f));
    EXPECT_EQ(itemsGuardados(), QStringList{QStringLiteral("001|A1|7")});
    // The window shows what the other workstation stored.
    EXPECT_DOUBLE_EQ(mio->items.filas[0].unidades[kPedida], 7);
    // Destroyed while the other workstation is the acting one; left to the end of the test, it
    // would be released outside actuo.
    otro.actuo([&] { suyo.reset(); });
}

TEST_P(DocumentosPedido, UnItemSinArticuloNoSeCargaYSeNombra)
{
    auto d = nuevo();
    ASSERT_TRUE(d->Agrego(item("A1", 1, 100)));
    ASSERT_TRUE(d->Agrego(item("A2", 1, 100)));
    // Removed directly in the table, behind the document's back, while item 002 still refers to
    // it.
    ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = 'A2'"));
    dialogos.olvido();
    auto otra = abro(*d);
    EXPECT_TRUE(otra->items.EnUso(0));
    EXPECT_FALSE(otra->items.EnUso(1));
    EXPECT_DOUBLE_EQ(otra->totales.Total(), 121);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("No se cargaron los items 002: su artículo ya no existe."));
    // The item is left out of the window and the total, but its row stays in the database.
    EXPECT_EQ(itemsGuardados().size(), 2);
}

TEST_P(DocumentosPedido, AlReabrirloSusItemsSePrecianComoEnElDialogo)
{
    // The sale condition adds 10 % to list prices; the list's and the document's currencies
    // are converted at the document's frozen rate.
    filaTablas(QStringLiteral("SI08101"), funcionTablas({{1, "Credito"}, {40, "10.00"}}));
    DatosGenerales.DecimalPreciosME = 2;
    // Both lists hold the same 100, so any difference between the cases comes from the currencies.
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,DESCTO) VALUES "
                           "('A1','0','01',100,0),('A1','0','02',100,0)"));
    filaTablas(QStringLiteral("SI20101"), funcionTablas({{1, "Pesos"}, {17, "L"}, {19, "N"}}));
    filaTablas(QStringLiteral("SI20102"), funcionTablas({{1, "Dolares"}, {17, "E"}, {19, "N"}}));
    // 100 plus 10 % is 110. A foreign list at rate 2 gives 110 x 2 = 220 in a local document; a
    // foreign document at rate 4 takes a local list at 110 / 4 = 27.5.
    const struct
    {
        const char *nombre, *lista, *moneda;
        double cotizacion, precio;
    } casos[] = {
        {"lista y documento locales", "01", "L", 2, 110},
        {"lista extranjera", "02", "L", 2, 220},
        {"documento extranjero", "01", "E", 4, 27.5},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecuto(QStringLiteral("DELETE FROM PDITEMS"));
        ejecuto(QStringLiteral("DELETE FROM PDCABEZA"));
        auto d = nuevo();
        // With prices not frozen, reopening takes them from the list again. The item is stored at
        // a price of 1, so an expected price can only appear if that happened.
        d->cabecera.congelaPrecio = false;
        d->cabecera.condicion = QStringLiteral("01");
        d->cabecera.monedaOrigen = QLatin1String(k.moneda);
        d->cabecera.congelaCotizacion = true;
        d->cabecera.cotizacion = k.cotizacion;
        FilaPedido f = item("A1", 1, 1);
        f.lista = QLatin1String(k.lista);
        ASSERT_TRUE(d->Agrego(f));
        const PrecioDeLista dialogo =
            BuscoPrecio(QStringLiteral("A1"), 0, f.lista, d->CabeceraDelItem(), k.cotizacion, 2);
        EXPECT_DOUBLE_EQ(dialogo.precio, k.precio);
        auto otra = abro(*d);
        ASSERT_TRUE(otra->items.EnUso(0));
        EXPECT_DOUBLE_EQ(otra->items.filas[0].precio, k.precio);
    }
}

TEST_P(DocumentosPedido, AlReabrirloLosPreciosDeSusItemsSeLeenJuntosYGanaLaFilaDeCadaUno)
{
    const QStringList articulos = PreciosDePrueba::Articulos();
    for (const QString &a : articulos)
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                               "VALUES ('%1','Articulo %1','01','S')")
                    .arg(a));
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('%1','Cliente')")
                .arg(kCliente));
    std::vector<PreciosDePrueba::Esperado> esperados;
    ASSERT_TRUE(PreciosDePrueba::Escribo(Gestion(), QStringLiteral("01"), kCliente,
                                         QStringLiteral("0000077"), esperados));
    auto d = nuevo();
    d->cabecera.congelaPrecio = false;
    // Items are added in the order of the articles, which is what lets row n be compared with
    // expected entry n after reopening.
    for (const QString &a : articulos) {
        FilaPedido f = item(qPrintable(a), 1, 1);
        f.lista = QStringLiteral("01");
        ASSERT_TRUE(d->Agrego(f));
    }
    // Created after the items are written, so that it counts just the list reads made by reopening
    // the document.
    const PreciosDePrueba::LecturasDeListas lecturas(Gestion());
    auto otra = abro(*d);
    for (std::size_t n = 0; n < esperados.size(); ++n) {
        ASSERT_TRUE(otra->items.EnUso(int(n)));
        EXPECT_EQ(otra->items.filas[n].articulo, esperados[n].articulo);
        EXPECT_DOUBLE_EQ(otra->items.filas[n].precio, esperados[n].precio) << esperados[n].fila;
    }
    // The items' rows at once, then the account holder's for them all once an item has none of
    // the customer's own.
    EXPECT_EQ(lecturas.Cuantas(), 2);
}

TEST_P(DocumentosPedido, LasTasasDeLaCabeceraSalenDeLaEmpresaYDeLaCondicion)
{
    // A monthly financing rate of 3 % over a condition whose longest instalment is 60 days.
    DatosGenerales.RecargoFin = 3;
    filaTablas(QStringLiteral("SI08101"), funcionTablas({{1, "Credito"}}));
    // Two instalments, at 30 and 60 days.
    filaTablas(QStringLiteral("SI1610101"), QStringLiteral("030      060").leftJustified(100));
    DocumentoPedido d(*ModoDe(QStringLiteral("P")));
    d.cabecera.cliente = kCliente;
    d.cabecera.condicion = QStringLiteral("01");
    d.cabecera.bonificacion1 = 10;
    d.cabecera.bonificacion2 = 5;
    d.cabecera.congelaCotizacion = true;
    d.cabecera.cotizacion = 3;
    d.PreparoTasas();
    // The same discount is held in two scales: 14.5 as a percentage here and 0.145 as a fraction
    // in the rules of the totals. Mixing them up would be wrong by a factor of 100.
    EXPECT_DOUBLE_EQ(d.tasas.bonificacion, 14.5);
    // 3 % a month over 60 days is two months, 6 %, kept as a fraction.
    EXPECT_DOUBLE_EQ(d.tasas.recargo, 0.06);
    EXPECT_DOUBLE_EQ(d.tasas.cotizacion, 3);
    EXPECT_DOUBLE_EQ(d.totales.reglas.tasas.TasaRecargo, 0.06);
    EXPECT_DOUBLE_EQ(d.totales.reglas.tasas.TasaBonificacion, 0.145);
    EXPECT_DOUBLE_EQ(d.totales.reglas.cotizacion, 3);
}

TEST_P(DocumentosPedido, UnRemitoNoAdmiteItemsNuevos)
{
    DocumentoPedido d(*ModoDe(QStringLiteral("R")));
    d.cabecera.cliente = kCliente;
    // Refused by the document's mode: the customer, the article and the units are the same kind
    // that an order accepts.
    EXPECT_FALSE(d.Agrego(item("A1", 1, 1)));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No se pueden agregar items a un remito."));
    EXPECT_TRUE(itemsGuardados().isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(DocumentosPedido);

} // namespace
