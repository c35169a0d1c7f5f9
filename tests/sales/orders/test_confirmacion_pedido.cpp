// The confirmation and the cancel of an order or quotation, on each engine: the number chosen
// taken with header and items in one transaction (the numbering's counter raised with them, a
// number the customer already has refused and asked again, a failed write leaving the document
// transitory and the counter as it was), the checks, a quotation converted into an order, the
// notices of orders sent once the work is committed, and a new document discarded whole.

#include "AvisosDePrueba.h"
#include "ConexionQueFalla.h"
#include "ConfirmacionPedido.h"
#include "PedidoDePrueba.h"
#include "SentenciaQueFalla.h"
#include "TextosDePrueba.h"
#include "clsConexion.h"

#include <QScopeGuard>
#include <QTest>

namespace {

using namespace PruebasPedidos;

// The tests call Confirmo directly, with no window: pedido() gives a document under its transitory
// number 888800000001, and servicios() supplies the answers a user would give and records what was
// asked and printed. The records grow through a test, so a loop over cases has to clear those it
// compares.
class ConfirmacionPedidos : public PedidoDePrueba
{
protected:
    void SetUp() override
    {
        PedidoDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The working branch supplies the first four digits of the numbers expected below: branch
        // 0001 and number 12 make 000100000012.
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.PeriodoStock = DatosGenerales.PeriodoClientes;
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC) VALUES "
                               "('001','Perez Juan',20)"));
        // The two states need names because the notice of a state change is checked by name and
        // not by code.
        filaTablas(QStringLiteral("SI04101"), QStringLiteral("Pendiente"));
        filaTablas(QStringLiteral("SI04102"), QStringLiteral("Aprobado"));
    }

    // A new order of two items, its header complete.
    std::unique_ptr<DocumentoPedido> pedido(const QString &letra = QStringLiteral("P"))
    {
        auto d = nuevo(letra);
        completo(*d);
        EXPECT_TRUE(d->Agrego(item("A1", 2, 100)));
        EXPECT_TRUE(d->Agrego(item("A2", 1, 50)));
        return d;
    }
    static void completo(DocumentoPedido &d)
    {
        SesionPedidos::Cabecera &c = d.cabecera;
        c.condicion = QStringLiteral("01");
        c.vendedor = QStringLiteral("001");
        c.estado = QStringLiteral("01");
        c.transporte = QStringLiteral("001");
        c.operacion = QStringLiteral("01");
    }
    // The numbering dialog answering the numbers given, one per question, then cancelling;
    // each with the counter of the orders' numbering row, as the dialog reads it.
    ServiciosConfirmacion servicios(QList<int> numeros)
    {
        ServiciosConfirmacion s;
        // Adds to the comment the document already had, so the loss of the original would show,
        // and counts the calls for the test that expects none.
        s.comentario = [this](const QString &c) -> QString {
            ++comentarios;
            return c + QStringLiteral("Entregar por la tarde");
        };
        s.numero =
            [this, numeros](
                const PedidoNumero &p) mutable -> std::optional<NumeracionSugerida::Eleccion> {
            // Recorded before the answer is looked at, so a question that ends in a cancel is in
            // the list as well.
            pedidos << p.tipo + QLatin1Char('|') + p.sucursal;
            bloqueados << p.bloqueado;
            // The lambda owns its copy of the numbers and uses one per call, which is why it is
            // mutable: with {12, 13} the first question gets 12, the second 13, and a third would
            // be cancelled.
            if (numeros.isEmpty())
                return std::nullopt;
            NumeracionSugerida::Eleccion e;
            EXPECT_TRUE(NumeracionSugerida::Sugiero(p.tipo, p.sucursal, QStringLiteral("X"), {},
                                                    p.casilla, e.sugerencia));
            e.sucursal = p.sucursal;
            e.valor = numeros.takeFirst();
            // The number travels as a value and as eight digits: 12 becomes 00000012, to be placed
            // after the four digits of the branch.
            e.numero = NumeracionSugerida::OchoCifras(e.valor);
            return e;
        };
        // Prints nothing: it notes the number the document has at that moment, so an entry with
        // the final number shows that the numbering came before the printing.
        s.imprimo = [this](DocumentoPedido &d) { impresos << d.cabecera.NroPed(); };
        return s;
    }
    QString contador(const char *tipo = "PD")
    {
        // The counter is the first eight characters of the numbering row of branch 0001. Without a
        // row the result is empty, which the test of the failed renumbering relies on.
        return funcionTablas(QStringLiteral("SI091") + QLatin1String(tipo) +
                             QStringLiteral("0001X"))
            .left(8);
    }
    QStringList documentos()
    {
        return filas(QStringLiteral("SELECT TIPO, NROPED, COMENTARIO FROM PDCABEZA ORDER BY "
                                    "TIPO, NROPED"));
    }
    QStringList itemsDe()
    {
        return filas(QStringLiteral("SELECT TIPO, NROPED, ITEM FROM PDITEMS ORDER BY TIPO, NROPED, "
                                    "ITEM"));
    }

    int comentarios = 0;
    QStringList pedidos;
    QList<bool> bloqueados;
    QStringList impresos;
};

// Follows one order from its transitory number to number 12. The stored header, its two items, the
// document in memory, the counter and the printing have to agree on it, while the audit entry
// keeps the number the document was created with.
TEST_P(ConfirmacionPedidos, UnPedidoNuevoTomaElNumeroElegidoConSusItemsYLoAvisa)
{
    AvisosDePrueba avisos(QStringLiteral("VENTAS"), {QStringLiteral("4050101")},
                          QStringLiteral("gerencia@firma.com.ar"),
                          [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(avisos.listo());
    auto d = pedido();
    const Confirmacion c = Confirmo(*d, servicios({12}));
    EXPECT_EQ(c.fin, FinConfirmacion::Confirmada);
    EXPECT_EQ(documentos(), QStringList{QStringLiteral("P|000100000012|Entregar por la tarde")});
    EXPECT_EQ(itemsDe(), (QStringList{QStringLiteral("P|000100000012|001"),
                                      QStringLiteral("P|000100000012|002")}));
    EXPECT_EQ(d->cabecera.NroPed(), QStringLiteral("000100000012"));
    EXPECT_EQ(contador(), QStringLiteral("00000012"));
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("PD|0001")});
    EXPECT_EQ(impresos, QStringList{QStringLiteral("000100000012")});
    // The key is customer 0000001 followed by 888800000001: the entry belongs to the creation of
    // the document, and taking the final number neither changes it nor adds another.
    EXPECT_EQ(filas(QStringLiteral("SELECT OPERACION, CLAVE FROM AUDITA WHERE TABLA = "
                                   "'PDCABEZA'")),
              QStringList{QStringLiteral("N|0000001888800000001")});
    // The notice arrives on its own time, so it is waited for, up to ten seconds. Its text has the
    // final number, which means that it was composed after the numbering.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !avisos.recibidos().isEmpty(); }, 10000));
    EXPECT_EQ(avisos.recibidos().size(), 1);
    const QString texto = avisos.recibidos().first().value(QLatin1String("texto")).toString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente: 0000001\r\nPedido: 000100000012")))
        << texto.toStdString();
}

// A new order is numbered in the branch its header chose, under that branch's counter, and the
// numbering dialog is locked for a user barred from typing a number of his own; one whose header
// chose no branch (as one opened again under its transitory number) in the working branch.
TEST_P(ConfirmacionPedidos, ElNumeroSeTomaEnLaSucursalElegidaEnLaCabecera)
{
    const struct
    {
        const char *sucursal; // chosen in the header; empty: none
        bool barrado;
        const char *pedido, *numero;
    } casos[] = {
        {"0002", false, "PD|0002", "000200000012"},
        {"0002", true, "PD|0002", "000200000012"},
        {"", false, "PD|0001", "000100000012"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(std::string(k.sucursal) + (k.barrado ? " barrado" : ""));
        // The third entry is a table with its condition: put after DELETE FROM, it removes the
        // numbering rows and leaves the rest of TABLAS, while the other two tables are emptied.
        // The later cases need this, or the customer would already have number 12.
        for (const char *tabla : {"PDITEMS", "PDCABEZA", "TABLAS WHERE CLAVE LIKE 'SI091%'"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        // Built here and not with pedido(), so that the branch is in the header when it is first
        // written.
        DocumentoPedido d(*ModoDe(QStringLiteral("P")));
        d.cabecera.cliente = kCliente;
        d.cabecera.codigo = QStringLiteral("PE");
        d.cabecera.emision = d.cabecera.entrega = QDate(2026, 3, 10);
        d.cabecera.sucursal = QLatin1String(k.sucursal);
        completo(d);
        ASSERT_TRUE(
            GraboCabeza(Gestion(), d.registro, QStringLiteral("A"), d.cabecera, d.modo, false));
        // The transitory number is the same whatever branch was chosen; the branch takes effect
        // with the final number.
        EXPECT_EQ(d.cabecera.NroPed(), QStringLiteral("888800000001"));
        d.numeroBarrado = k.barrado;
        pedidos.clear();
        bloqueados.clear();
        dialogos.respondo(Dialogos::Respuesta::Si); // no items
        ASSERT_EQ(Confirmo(d, servicios({12})).fin, FinConfirmacion::Confirmada);
        EXPECT_EQ(pedidos, QStringList{QLatin1String(k.pedido)});
        EXPECT_EQ(bloqueados, QList<bool>{k.barrado});
        EXPECT_EQ(filas(QStringLiteral("SELECT NROPED FROM PDCABEZA")),
                  QStringList{QLatin1String(k.numero)});
        // Only that branch's counter is raised.
        const QString clave = QStringLiteral("SI091PD") + QLatin1String(k.pedido).mid(3) + u'X';
        // The query brings the numbering rows of all the branches, so a single key proves that no
        // other counter was created. For PD|0002 that key ends in 0002X.
        EXPECT_EQ(filas(QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE LIKE 'SI091%'")),
                  QStringList{clave});
        EXPECT_EQ(funcionTablas(clave).left(8), QStringLiteral("00000012"));
    }
}

// Of the two answers, 12 is taken and 13 is free. A quotation being converted is about to be an
// order, so its number is looked for among the orders: the refusal speaks of a Pedido, and the row
// ends with type P.
TEST_P(ConfirmacionPedidos, UnNumeroQueElClienteYaTieneSeRechazaYSePideOtro)
{
    const struct
    {
        const char *nombre, *modo;
        bool convierte;
        const char *mensaje, *queda;
    } casos[] = {
        {"pedido", "P", false, "Ya existe un Pedido con ese número", "P|000100000013"},
        {"presupuesto", "E", false, "Ya existe un Presupuesto con ese número", "E|000100000013"},
        {"presupuesto convertido", "E", true, "Ya existe un Pedido con ese número",
         "P|000100000013"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla : {"PDITEMS", "PDCABEZA", "TABLAS WHERE CLAVE LIKE 'SI091%'"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        // The customer's order and quotation 12, which the new one may not take.
        ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED) VALUES "
                               "('P','0000001','000100000012'),('E','0000001','000100000012')"));
        auto d = pedido(QLatin1String(k.modo));
        d->convirtiendo = k.convierte;
        dialogos.olvido();
        impresos.clear();
        EXPECT_EQ(Confirmo(*d, servicios({12, 13})).fin, FinConfirmacion::Confirmada);
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(k.mensaje));
        EXPECT_EQ(filas(QStringLiteral("SELECT TIPO, NROPED FROM PDCABEZA WHERE NROPED LIKE "
                                       "'%13'")),
                  QStringList{QLatin1String(k.queda)});
        // No item may stay under the transitory number, which begins with 8888: the items have to
        // move together with their header.
        EXPECT_TRUE(filas(QStringLiteral("SELECT NROPED FROM PDITEMS WHERE NROPED LIKE '8888%'"))
                        .isEmpty());
        // A quotation converted is not printed at that moment.
        EXPECT_EQ(impresos.size(), k.convierte ? 0 : 1);
    }
}

// Makes each of the two renumbering updates fail in turn. Header, items and counter are written in
// one transaction, so they have to go back together; the document stays under its transitory
// number and can be confirmed again.
TEST_P(ConfirmacionPedidos, UnaRenumeracionFallidaDejaElDocumentoTransitorioYElContador)
{
    const auto limpio = [this] {
        for (const char *tabla : {"PDITEMS", "PDCABEZA", "TABLAS WHERE CLAVE LIKE 'SI091%'"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
    };
    for (const char *sentencia : {"UPDATE PDCABEZA SET NROPED", "UPDATE PDITEMS SET NROPED"}) {
        SCOPED_TRACE(sentencia);
        // Where the statement falls in a confirmation that goes through.
        int lugar = 0;
        limpio();
        {
            auto d = pedido();
            // A confirmation does not get near 100000 statements, so this connection refuses
            // nothing here and serves to record what is sent. It is set up after pedido(), so the
            // positions count from the start of the confirmation.
            ConexionQueFalla cuenta(Gestion(), 100000);
            ASSERT_EQ(Confirmo(*d, servicios({12})).fin, FinConfirmacion::Confirmada);
            // Keeps the first match as a position counted from 1: a statement at index 4 has place
            // 5. Zero is left to mean that it was not found.
            for (int i = 0; i < cuenta.sentencias().size() && lugar == 0; ++i)
                if (cuenta.sentencias()[i].trimmed().startsWith(QLatin1String(sentencia)))
                    lugar = i + 1;
        }
        ASSERT_GT(lugar, 0);
        // The place found holds only if the second run sends the same statements, so it starts
        // from the same emptied tables and an equal order.
        limpio();
        auto d = pedido();
        Confirmacion c;
        {
            // In a block of its own, so that the forced failure is over before the tables are read
            // and the document is confirmed again.
            ConexionQueFalla falla(Gestion(), lugar);
            c = Confirmo(*d, servicios({12}));
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_EQ(c.fin, FinConfirmacion::Transitoria);
        EXPECT_EQ(d->cabecera.NroPed(), QStringLiteral("888800000001"));
        EXPECT_EQ(filas(QStringLiteral("SELECT NROPED FROM PDCABEZA")),
                  QStringList{QStringLiteral("888800000001")});
        EXPECT_EQ(filas(QStringLiteral("SELECT DISTINCT NROPED FROM PDITEMS")),
                  QStringList{QStringLiteral("888800000001")});
        // Empty and not zero: there was no numbering row before the confirmation, and undoing the
        // transaction leaves none.
        EXPECT_EQ(contador(), QString());
        // Confirmed again, it takes the number.
        EXPECT_EQ(Confirmo(*d, servicios({12})).fin, FinConfirmacion::Confirmada);
        EXPECT_EQ(d->cabecera.NroPed(), QStringLiteral("000100000012"));
        EXPECT_EQ(contador(), QStringLiteral("00000012"));
    }
}

// A refused document gives Reparo with the tab to show and, when an item is at fault, its row; no
// number is asked for and the transitory one stays. A document without items is a question
// instead: No goes back to the items' tab, Yes goes on to take the number.
TEST_P(ConfirmacionPedidos, LosControlesDevuelvenAlCampoYNadaSeNumera)
{
    const struct
    {
        const char *nombre;
        std::function<void(DocumentoPedido &)> cambio;
        Dialogos::Respuesta respuesta;
        const char *mensaje;
        int pestania, fila;
        FinConfirmacion fin;
    } casos[] = {
        {"sin vendedor", [](DocumentoPedido &d) { d.cabecera.vendedor.clear(); },
         Dialogos::Respuesta::No, "Vendedor erroneo", 0, -1, FinConfirmacion::Reparo},
        // The sale condition is asked for before the customer's disabling.
        {"sin condición y cliente inhabilitado",
         [](DocumentoPedido &d) {
             // Both refusals apply, the customer being disabled since the day before the issue
             // date. The message expected is the one about the condition, which settles the order
             // of the two checks.
             d.cabecera.condicion.clear();
             d.contexto.inhabilitacion = d.cabecera.emision.addDays(-1);
         },
         Dialogos::Respuesta::No, "Condicion de Venta erronea", 0, -1, FinConfirmacion::Reparo},
        // 10 on the item under 10 and 5 on the header: 23.05, over the seller's 20.
        {"item sobre el máximo",
         [](DocumentoPedido &d) {
             d.cabecera.bonificacion1 = 10, d.cabecera.bonificacion2 = 5;
             FilaPedido f = d.items.filas[1];
             f.descuento = 10;
             d.Cambio(1, f);
         },
         Dialogos::Respuesta::No,
         "El Precio Neto del Item 002 Excede el Maximo Descuento del "
         "Vendedor.",
         1, 1, FinConfirmacion::Reparo},
        {"sin items, no", [](DocumentoPedido &d) { d.EliminoTodos(); }, Dialogos::Respuesta::No,
         "No se ha ingresado ningún Item Desea continuar ?", 1, -1, FinConfirmacion::Reparo},
        {"sin items, sí", [](DocumentoPedido &d) { d.EliminoTodos(); }, Dialogos::Respuesta::Si,
         "No se ha ingresado ningún Item Desea continuar ?", 0, -1, FinConfirmacion::Confirmada},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla : {"PDITEMS", "PDCABEZA", "TABLAS WHERE CLAVE LIKE 'SI091%'"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        auto d = pedido();
        dialogos.sinRespuestas();
        // This Yes is for a question that the case's own change may raise, such as deleting all
        // the items. Whatever is left of it is dropped after the change; otherwise it would answer
        // the confirmation in place of the case's own answer.
        dialogos.respondo(Dialogos::Respuesta::Si);
        k.cambio(*d);
        dialogos.sinRespuestas();
        dialogos.olvido();
        dialogos.respondo(k.respuesta);
        pedidos.clear();
        const Confirmacion c = Confirmo(*d, servicios({12}));
        EXPECT_EQ(c.fin, k.fin);
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(k.mensaje));
        if (k.fin == FinConfirmacion::Reparo) {
            EXPECT_EQ(c.pestania, k.pestania);
            EXPECT_EQ(c.fila, k.fila);
            EXPECT_TRUE(pedidos.isEmpty());
            EXPECT_EQ(d->cabecera.NroPed(), QStringLiteral("888800000001"));
        } else {
            EXPECT_EQ(filas(QStringLiteral("SELECT NROPED FROM PDCABEZA")),
                      QStringList{QStringLiteral("000100000012")});
        }
    }
}

// A code that prints with a copies code without copy rows would leave a document numbered with
// nothing printed: an order or a quotation about to take its number is refused on the code's box
// before the number is asked. A delivery note and a quotation being converted, not printed then,
// and a code whose copies are defined take it.
TEST_P(ConfirmacionPedidos, UnCodigoSinCopiasSeRechazaAntesDelNumero)
{
    const struct
    {
        const char *nombre, *modo;
        bool convierte, copias;
        FinConfirmacion fin;
    } casos[] = {
        {"pedido", "P", false, false, FinConfirmacion::Reparo},
        {"presupuesto", "E", false, false, FinConfirmacion::Reparo},
        {"remito", "R", false, false, FinConfirmacion::Confirmada},
        {"presupuesto convertido", "E", true, false, FinConfirmacion::Confirmada},
        {"pedido con sus copias", "P", false, true, FinConfirmacion::Confirmada},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        // The copy rows, under SI141, are cleared as well, so that a case has copies only when it
        // adds them itself.
        for (const char *tabla : {"PDITEMS", "PDCABEZA", "TABLAS WHERE CLAVE LIKE 'SI091%'",
                                  "TABLAS WHERE CLAVE LIKE 'SI141%'"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        if (k.copias)
            filaTablas(QStringLiteral("SI141PD101"),
                       funcionTablas({{1, "Original"}, {23, "1"}, {71, "S"}}));
        // A delivery note without items: its own items take stock this company has not.
        const bool remito = k.modo[0] == 'R';
        auto d = remito ? nuevo(QStringLiteral("R")) : pedido(QLatin1String(k.modo));
        if (remito) {
            completo(*d);
            dialogos.respondo(Dialogos::Respuesta::Si);
        }
        d->codigoMovimiento.formato = QStringLiteral("1");
        d->convirtiendo = k.convierte;
        dialogos.olvido();
        pedidos.clear();
        impresos.clear();
        const Confirmacion c = Confirmo(*d, servicios({12}));
        EXPECT_EQ(c.fin, k.fin);
        if (k.fin == FinConfirmacion::Reparo) {
            EXPECT_EQ(c.pestania, 0);
            EXPECT_EQ(c.foco, QStringLiteral("COMCodMov"));
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
                QStringLiteral("El código PE se imprime con el formato 1, que no tiene copias")))
                << dialogos.mostrados()[0].texto.toStdString();
            EXPECT_TRUE(pedidos.isEmpty()) << "no number asked";
            EXPECT_EQ(comentarios, 0) << "nothing asked before the refusal";
            EXPECT_TRUE(impresos.isEmpty());
            EXPECT_EQ(d->cabecera.NroPed(), QStringLiteral("888800000001"));
            // The numbering row appears when a number is taken, so its absence confirms that the
            // counter was not touched.
            EXPECT_TRUE(filas(QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"))
                            .isEmpty());
        } else {
            EXPECT_EQ(d->cabecera.NroPed(), QStringLiteral("000100000012"));
        }
        // The confirmed cases raise this count, and a prepared answer may be left unused; both are
        // cleared so that the refusals of a later case are measured from zero.
        comentarios = 0;
        dialogos.sinRespuestas();
    }
}

// Installation PELN confirms a document only under a reference that is one of its contracts.
TEST_P(ConfirmacionPedidos, EnPelnLaReferenciaDebeSerUnContrato)
{
    // The installation is held in two places, the connection and DatosGenerales, and the test sets
    // PELN in both. The guard gives the connection its value back on leaving the test, also when a
    // fatal assertion returns early.
    const QString nmod = ConexionGestion->NMOD;
    const auto vuelta = qScopeGuard([nmod] { ConexionGestion->NMOD = nmod; });
    DatosGenerales.NMOD = ConexionGestion->NMOD = QStringLiteral("PELN");
    ejecuto(QStringLiteral("INSERT INTO CONTRATOS (NUMERO) VALUES ('K1')"));
    const struct
    {
        const char *referencia;
        const char *mensaje; // empty: confirmed
    } casos[] = {
        {"", "Ingrese el Número de Contrato."},
        {"K9", "No se encontró el Contrato K9."},
        {"K1", ""},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.referencia);
        for (const char *tabla : {"PDITEMS", "PDCABEZA", "TABLAS WHERE CLAVE LIKE 'SI091%'"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        auto d = pedido();
        d->cabecera.referencia = QLatin1String(k.referencia);
        dialogos.olvido();
        pedidos.clear();
        const Confirmacion c = Confirmo(*d, servicios({12}));
        // An empty message marks the case to be confirmed, K1, the contract registered above; the
        // continue keeps it out of the refusal checks that follow.
        if (*k.mensaje == 0) {
            EXPECT_EQ(c.fin, FinConfirmacion::Confirmada);
            EXPECT_EQ(d->cabecera.NroPed(), QStringLiteral("000100000012"));
            continue;
        }
        EXPECT_EQ(c.fin, FinConfirmacion::Reparo);
        EXPECT_EQ(c.pestania, 0);
        EXPECT_EQ(c.foco, QStringLiteral("TXTReferencia"));
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(k.mensaje));
        EXPECT_TRUE(pedidos.isEmpty());
        EXPECT_EQ(filas(QStringLiteral("SELECT NROPED FROM PDCABEZA")),
                  QStringList{QStringLiteral("888800000001")});
    }
}

// Both documents are confirmed and then reopened with their state moved from 01 to 02. The order
// has to send two notices, one of them for the change of state, and the quotation none, so two
// messages are expected in all, both about number 000100000008.
TEST_P(ConfirmacionPedidos, UnPedidoModificadoAvisaElCambioDeEstadoYUnPresupuestoNada)
{
    AvisosDePrueba avisos(
        QStringLiteral("VENTAS"), {QStringLiteral("4050102"), QStringLiteral("4050104")},
        QStringLiteral("gerencia@firma.com.ar"), [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(avisos.listo());
    for (const auto &[modo, numero] : {std::pair{"E", 7}, std::pair{"P", 8}}) {
        auto d = pedido(QLatin1String(modo));
        ASSERT_EQ(Confirmo(*d, servicios({numero})).fin, FinConfirmacion::Confirmada);
        // Opened again to modify, its state changed: no number asked.
        d->accion = QStringLiteral("M");
        // The change is recognised from the state at opening, so the old state is kept here before
        // the new one is set.
        d->estadoAlAbrir = d->cabecera.estado;
        d->cabecera.estado = QStringLiteral("02");
        pedidos.clear();
        // With no numbers to give, the service would cancel if it were asked. A document that
        // already has its final number is confirmed without that question.
        ASSERT_EQ(Confirmo(*d, servicios({})).fin, FinConfirmacion::Confirmada);
        EXPECT_TRUE(pedidos.isEmpty());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return avisos.recibidos().size() == 2; }, 10000));
    QStringList textos;
    for (const QJsonObject &m : avisos.recibidos())
        textos << m.value(QLatin1String("texto")).toString();
    const QString pedido = QStringLiteral("Cliente: 0000001\r\nPedido: 000100000008");
    EXPECT_TRUE(textos.filter(pedido).size() == 2) << textos.join(QLatin1Char('|')).toStdString();
    // The state change, with both states by name (the mail quotes its "=").
    const QStringList cambio = textos.filter(QStringLiteral("Codigo de Accion: 4050104"));
    ASSERT_EQ(cambio.size(), 1) << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cambio[0].contains(QStringLiteral("Estado Anterior")));
    EXPECT_TRUE(cambio[0].contains(QStringLiteral(" Pendiente\r\nEstado Actual")));
    EXPECT_TRUE(cambio[0].contains(QStringLiteral(" Aprobado")));
}

// A discard deletes items and header in one transaction and sends its notice afterwards. The
// header's delete is first made to fail, after which one header and two items must remain; then
// the same document is discarded for good and one notice arrives.
TEST_P(ConfirmacionPedidos, UnDocumentoNuevoCanceladoSeBorraEnteroYSeAvisaTrasGrabar)
{
    auto d = pedido();
    // Where the header's delete falls, found before any notice can be sent.
    const int lugar = LugarDeSentencia(
        Gestion(), [&] { DescartoDocumento(*d); }, QStringLiteral("DELETE FROM PDCABEZA"));
    // Zero would mean that the statement was not found. The search also has to leave the document
    // in place, since it is discarded again below.
    ASSERT_GT(lugar, 0);
    AvisosDePrueba avisos(QStringLiteral("VENTAS"), {QStringLiteral("4050103")},
                          QStringLiteral("gerencia@firma.com.ar"),
                          [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(avisos.listo());
    // The header's delete refused: both tables as they were, nothing told.
    {
        ConexionQueFalla falla(Gestion(), lugar);
        EXPECT_FALSE(DescartoDocumento(*d));
    }
    EXPECT_EQ(documentos().size(), 1);
    EXPECT_EQ(itemsDe().size(), 2);
    ASSERT_TRUE(DescartoDocumento(*d));
    EXPECT_TRUE(documentos().isEmpty());
    EXPECT_TRUE(itemsDe().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !avisos.recibidos().isEmpty(); }, 10000));
    EXPECT_EQ(avisos.recibidos().size(), 1);
    // The document never took a final number, so the notice names the transitory one.
    EXPECT_TRUE(avisos.recibidos()
                    .first()
                    .value(QLatin1String("texto"))
                    .toString()
                    .contains(QStringLiteral("Cliente: 0000001\r\nPedido: 888800000001")));
}

// The service is called with C when DomEntrega is N and with CE when it is S. What it writes into
// the header has to be stored by the same confirmation that takes number 3.
TEST_P(ConfirmacionPedidos, UnClienteOcasionalDaSusDatosQueQuedanConElDocumento)
{
    for (const auto &[domicilio, contexto] : {std::pair{"N", "C"}, std::pair{"S", "CE"}}) {
        SCOPED_TRACE(domicilio);
        // The header of the first round holds number 3 for this customer, so it has to go before
        // the second round asks for the same number. The counter is removed at the end of a round,
        // and both start alike.
        ejecuto(QStringLiteral("DELETE FROM PDCABEZA"));
        DatosGenerales.DomEntrega = QLatin1String(domicilio);
        DocumentoPedido d(*ModoDe(QStringLiteral("P")));
        d.cabecera.cliente = QStringLiteral("9900001");
        d.cabecera.codigo = QStringLiteral("PE");
        d.cabecera.emision = d.cabecera.entrega = QDate(2026, 3, 10);
        completo(d);
        ASSERT_TRUE(
            GraboCabeza(Gestion(), d.registro, QStringLiteral("A"), d.cabecera, d.modo, false));
        ServiciosConfirmacion s = servicios({3});
        QString pedido;
        // The service fills the header it receives by reference; the name, the address and the
        // CUIT are then expected in the stored row.
        s.ocasional = [&pedido](const QString &c, SesionPedidos::Cabecera &cabecera) {
            pedido = c;
            cabecera.razonSocial = QStringLiteral("Juan Ocasional");
            cabecera.ocasional.direccion = QStringLiteral("Calle 1");
            cabecera.ocasional.cuit = QStringLiteral("20123456786");
        };
        dialogos.respondo(Dialogos::Respuesta::Si); // no items
        ASSERT_EQ(Confirmo(d, s).fin, FinConfirmacion::Confirmada);
        EXPECT_EQ(pedido, QLatin1String(contexto));
        EXPECT_EQ(filas(QStringLiteral("SELECT NROPED, RAZONSOC, DIRECCION, CUIT FROM PDCABEZA")),
                  QStringList{QStringLiteral("000100000003|Juan Ocasional|Calle 1|20123456786")});
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
    }
}

// Each installation asks for one text during the confirmation. Cancelling that text does not
// cancel the confirmation: the number is taken all the same, and the comment the document came
// with, previo, stays.
TEST_P(ConfirmacionPedidos, LasInstalacionesGuardanSusDescuentosYSusComentariosConElDocumento)
{
    const QString nmod = ConexionGestion->NMOD;
    const auto vuelta = qScopeGuard([nmod] { ConexionGestion->NMOD = nmod; });
    // KURV: the six discounts kept, the comment asked and cut to 40; SKEW: an 80-character
    // note at the start of FILLER. A question cancelled keeps what the document had.
    const struct
    {
        const char *instalacion;
        std::optional<QString> respuesta;
        const char *consulta;
        QString esperado;
    } casos[] = {
        {"KURV", QString(45, QLatin1Char('x')),
         "SELECT KURVELBON01, KURVELBON02, KURVELCOMEN FROM PDCABEZA",
         QStringLiteral("10|20|") + QString(40, QLatin1Char('x'))},
        {"KURV", std::nullopt, "SELECT KURVELCOMEN FROM PDCABEZA", QStringLiteral("previo")},
        {"SKEW", QStringLiteral("Entregar en el portón"), "SELECT FILLER FROM PDCABEZA",
         QStringLiteral("Entregar en el portón")},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.instalacion);
        ejecuto(QStringLiteral("DELETE FROM PDCABEZA"));
        ejecuto(QStringLiteral("DELETE FROM PDITEMS"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'"));
        DatosGenerales.NMOD = ConexionGestion->NMOD = QLatin1String(k.instalacion);
        auto d = pedido();
        // The first two discounts differ, so columns stored the wrong way round would show. The
        // first KURV case reads them back as 10 and 20 in front of its comment, whose 45
        // characters are cut to 40.
        d->cabecera.bonificacionesKurvel = {10, 20, 0, 0, 0, 0};
        d->cabecera.comentarioKurvel = QStringLiteral("previo");
        // Answers the text question from respuestas, where nullopt is a cancel, and keeps the
        // prompts in pedidos. It is made anew in each round, so the single prompt counted below
        // belongs to that round.
        TextosDePrueba textos;
        textos.respuestas << k.respuesta;
        ASSERT_EQ(Confirmo(*d, servicios({7})).fin, FinConfirmacion::Confirmada);
        ASSERT_EQ(textos.pedidos.size(), 1);
        EXPECT_EQ(textos.pedidos.first().texto,
                  QLatin1String(k.instalacion) == QLatin1String("KURV")
                      ? QStringLiteral("Ingrese el Comentario (Maximo 40 Caracteres)")
                      : QStringLiteral("Ingrese el comentario"));
        EXPECT_EQ(filas(QLatin1String(k.consulta)), QStringList{k.esperado});
    }
}

// Instantiates the suite for the engines under test, as TEST_P requires.
TMOX_MOTORES_DE_PRUEBA(ConfirmacionPedidos);

} // namespace
