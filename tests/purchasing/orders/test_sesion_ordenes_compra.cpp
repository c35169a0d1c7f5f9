// The purchase order's writes on each engine: temporary numbers per supplier, the definitive
// number taken with the order moved onto it (refused when the supplier used it, kept temporary
// on a cancel or a failed statement, the counter never raised without the order), an item
// saved over what a reception wrote meanwhile, and the browse's item actions checked again
// inside their transaction.

#include "AccionesOrdenCompra.h"
#include "AvisosDeEventos.h"
#include "ClsOccabeza.h"
#include "ClsOcitems.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DocumentoOrdenCompra.h"
#include "EmpresaAuditada.h"
#include "NumeracionSugerida.h"
#include "NumeroDelContador.h"
#include "OtroPuesto.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "SesionOrdenesCompra.h"
#include "SesionesDelServidor.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <utility>

namespace {

using namespace OrdenesCompra;

// Drives the order functions (GraboCabecera, GraboItem, NumeroDefinitivo, CambioEstado and their
// companions) and DocumentoOrdenCompra against a real database, then reads the tables back with
// plain SQL. Helpers create orders and items, answer the numbering dialog and collect the notices
// sent. OtroPuesto plays a second workstation in the same process, PuestoOrdenes one in a process
// of its own, and ConexionQueFalla refuses one chosen statement to show that a change is written
// whole or not at all. Event notices, the user's name and the installation code are shared state,
// so the tests set them up and clear them with care.
class SesionOrdenesCompraPrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Notices land in avisos as the code, a space and the text, which lets a test look for a
        // prefix such as "2050113 " or compare the whole string.
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            avisos << codigo + u' ' + texto;
        });
    }
    void TearDown() override
    {
        // The installed receiver captures this fixture. Left in place, it would write into a
        // destroyed object when a later test sent a notice.
        AvisosDeEventos::Instalo({});
        EmpresaAuditada::TearDown();
    }

    // A new order of the supplier confirmed under its temporary number.
    Cabecera nueva(const char *proveedor)
    {
        Cabecera c;
        c.proveedor = QString::fromLatin1(proveedor);
        c.codigo = QStringLiteral("OC");
        c.emision = c.recepcion = QDate(2026, 3, 2);
        ClsOccabeza r;
        r.setConexionActiva(Gestion());
        // GraboCabecera picks the temporary number and leaves it in c, so the header returned
        // already answers Numero() with, for example, 888800000001.
        EXPECT_TRUE(GraboCabecera(Gestion(), r, QStringLiteral("A"), c, false));
        return c;
    }
    void item(const Cabecera &c, const char *item, double pedido, double precio = 10)
    {
        ClsOcitems i;
        i.setConexionActiva(Gestion());
        i.setPROVEEDOR(c.proveedor);
        i.setNUMERO(c.Numero());
        i.setITEM(QString::fromLatin1(item));
        i.setARTICULO(QStringLiteral("A1"));
        i.setCANTPED(pedido);
        i.setBULTPED(pedido);
        i.setPRECIO(precio);
        i.setCUMPLIDO(QStringLiteral("N"));
        // An empty "shown" record means that the user saw no item before, so the save is that of a
        // new one. Tests that change an existing item pass the record read earlier instead.
        ClsOcitems mostrado;
        EXPECT_EQ(GraboItem(Gestion(), mostrado, i), Grabacion::Grabado);
    }
    QStringList filas(const QString &sentencia)
    {
        Recordset rst;
        // No rows answers false too; only a refused read leaves an error.
        ConexionGestion->OpenRecordset(sentencia, {}, rst, ConexionGestion->TipoDeCursor,
                                       ConexionGestion->UbicacionCursor);
        EXPECT_TRUE(ConexionGestion->ErrDescription().isEmpty());
        QStringList l;
        // Each query must name its single column K. The values are trimmed because fixed-width
        // columns may come back padded with blanks.
        for (; !rst.Eof(); rst.MoveNext())
            l << rst.Texto(QStringLiteral("K")).trimmed();
        return l;
    }
    QStringList numeros()
    {
        return filas(QStringLiteral("SELECT PROVEEDOR || ' ' || NUMERO AS K FROM OCCABEZA ORDER BY "
                                    "PROVEEDOR, NUMERO"));
    }
    QStringList items()
    {
        return filas(QStringLiteral("SELECT NUMERO || ' ' || ITEM AS K FROM OCITEMS ORDER BY "
                                    "PROVEEDOR, NUMERO, ITEM"));
    }
    int auditorias(const char *operacion)
    {
        return CuentaDe(*ConexionGestion,
                        QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='OC' AND "
                                       "OPERACION='%1'")
                            .arg(QLatin1String(operacion)));
    }
    // The numbering dialog's choice of that number, its row read now.
    static NumeracionSugerida::Eleccion eleccion(const QString &numero)
    {
        NumeracionSugerida::Eleccion e;
        // Besides the number, the choice carries the counter's row as it was at this moment.
        // NumeroDefinitivo asks again when the counter has moved since, so when this helper is
        // called matters as much as the number it is given. It also leaves the counter's row in
        // place for the tests that need one.
        EXPECT_TRUE(NumeracionSugerida::Sugiero(QStringLiteral("OC"), QStringLiteral("0001"),
                                                QStringLiteral("X"), {}, 1, e.sugerencia));
        e.sucursal = QStringLiteral("0001");
        e.numero = numero;
        e.valor = numero.toLongLong();
        return e;
    }
    // The numbering dialog answering, in turn, each number given (empty: cancelled).
    PidoNumero dialogo(QStringList respuestas)
    {
        // The lambda owns its copy of the answers and takes them from the front, hence mutable.
        // The choice is built only when the question is asked, so the counter it read is current.
        return [this, respuestas]() mutable -> std::optional<NumeracionSugerida::Eleccion> {
            ++preguntas;
            // Running out of answers counts as a cancel. An unexpected extra question therefore
            // ends as Cancelada instead of asking for ever.
            if (respuestas.isEmpty() || respuestas.first().isEmpty())
                return std::nullopt;
            return eleccion(respuestas.takeFirst());
        };
    }
    bool vio(const QString &texto) const
    {
        // Looks for the exact text among all the windows shown since the last olvido(), not just
        // the latest one.
        for (const auto &m : dialogos.mostrados())
            if (m.texto == texto)
                return true;
        return false;
    }
    QString contador()
    {
        // The key is made of the same order code, branch and letter that eleccion passes to
        // Sugiero; the first 8 characters of the value are the last number given.
        return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091OC0001X")).left(8);
    }

    // The only order, of supplier 0000042 and number 000100000007, with two items of 10 units
    // ordered, the first 4 received, and the stamps given; no audit rows.
    void ordenConEstado(const char *anulo, const char *apruebo)
    {
        // Starting from empty tables lets the checks count rows without a WHERE, and it makes each
        // call independent of the previous one inside a loop.
        for (const char *tabla : {"OCITEMS", "OCCABEZA", "AUDITA"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        // An empty name becomes NULL, not an empty string, because the checks tell a stamp apart
        // with IS NULL.
        const auto sello = [](const char *usuario) {
            return *usuario ? QStringLiteral("'%1'").arg(QLatin1String(usuario))
                            : QStringLiteral("NULL");
        };
        ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,CODIGO,FECEMISION,"
                               "USRANULACION,USRAPROB) VALUES ('0000042','000100000007','OC',"
                               "'2026-03-02',%1,%2)")
                    .arg(sello(anulo), sello(apruebo)));
        // The third character of the item number picks the received quantity: 001 gets 4 in both
        // CANTREC and BULTREC, 002 gets 0. Both start as not fulfilled.
        for (const char *item : {"001", "002"})
            ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,CANTPED,"
                                   "BULTPED,CANTREC,BULTREC,CUMPLIDO) VALUES ('0000042',"
                                   "'000100000007','%1','A1',10,10,%2,%2,'N')")
                        .arg(QLatin1String(item), QLatin1String(item[2] == '1' ? "4" : "0")));
    }

    QStringList avisos;
    // Counts how often the lambda made by dialogo was asked. It adds up across calls, so a test
    // that checks it sets it back to 0 first.
    int preguntas = 0;
};

TEST_P(SesionOrdenesCompraPrueba, LosNumerosTemporalesSeCuentanPorProveedor)
{
    EXPECT_EQ(nueva("0000042").Numero(), QStringLiteral("888800000001"));
    // A gap is left on purpose: the supplier now holds 1 and 41, so the next number must come from
    // the highest one. Counting the rows would give 3 instead of 42.
    ejecuto(QStringLiteral(
        "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO) VALUES ('0000042','888800000041')"));
    // Written by another program: letters in the number do not count.
    ejecuto(QStringLiteral(
        "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO) VALUES ('0000042','8888X0000099')"));
    // A definitive number ending in 8888 is no temporary one.
    ejecuto(QStringLiteral(
        "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO) VALUES ('0000042','000188880077')"));
    // The two rows added above would lead elsewhere if they counted: 8888X0000099 towards 100, and
    // 000188880077 towards 78. The result stays at 41 + 1.
    EXPECT_EQ(nueva("0000042").Numero(), QStringLiteral("888800000042"));
    // Supplier 0000050 starts from 1 although 0000042 has reached 42.
    EXPECT_EQ(nueva("0000050").Numero(), QStringLiteral("888800000001"));
}

TEST_P(SesionOrdenesCompraPrueba, ElNumeroDefinitivoMueveLaOrdenYSoloSeTomaConElla)
{
    const Cabecera otra = nueva("0000050");
    QString numeroOtra = otra.Numero();
    // Gives branch 0001 number 7 to another supplier first, so the counter stands at 7 before the
    // order under test asks for anything.
    ASSERT_EQ(NumeroDefinitivo(Gestion(), otra.proveedor, numeroOtra, dialogo({"00000007"})),
              Numeracion::Numerada);

    const Cabecera c = nueva("0000042");
    item(c, "001", 5);
    item(c, "002", 3);
    QString numero = c.Numero();
    // A cancel keeps the temporary order and the counter as they were.
    EXPECT_EQ(NumeroDefinitivo(Gestion(), c.proveedor, numero, dialogo({""})),
              Numeracion::Cancelada);
    EXPECT_EQ(numero, QStringLiteral("888800000001"));
    // The 7 was left by the other supplier's order; the cancelled attempt neither raised it nor
    // lowered it.
    EXPECT_EQ(contador(), QStringLiteral("00000007"));

    // The supplier's own number is refused and asked again; another supplier's 7 is no clash.
    ejecuto(QStringLiteral(
        "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO) VALUES ('0000042','000100000008')"));
    preguntas = 0;
    // The first answer, 8, finds the row just inserted for this supplier and is refused with a
    // message. The second, 7, is accepted although supplier 0000050 has the same number, because
    // an order is identified by supplier and number together.
    EXPECT_EQ(NumeroDefinitivo(Gestion(), c.proveedor, numero, dialogo({"00000008", "00000007"})),
              Numeracion::Numerada);
    EXPECT_EQ(preguntas, 2);
    EXPECT_TRUE(vio(QStringLiteral("Orden de Compra Existente.")));
    EXPECT_EQ(numero, QStringLiteral("000100000007"));
    EXPECT_EQ(numeros(), (QStringList{"0000042 000100000007", "0000042 000100000008",
                                      "0000050 000100000007"}));
    // The items must carry the new number too; left under 888800000001 they would belong to no
    // order.
    EXPECT_EQ(items(), (QStringList{"000100000007 001", "000100000007 002"}));
}

TEST_P(SesionOrdenesCompraPrueba,
       OtroPuestoQueNumeraMientrasElDialogoEstaAbiertoNoDaElNumeroDosVeces)
{
    const Cabecera c = nueva("0000042");
    const Cabecera d = nueva("0000050");
    // A second workstation with its own connection. Code run inside actuo uses that connection
    // whenever it calls Gestion().
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // The dialog shows 1 here; meanwhile the other workstation takes 1 for its order.
    int vueltas = 0;
    // First round: the counter is empty or 0, so 1 is proposed, and the other workstation takes it
    // before the answer goes back. Second round: the counter holds 1, so 2 is proposed and
    // accepted.
    const PidoNumero pido = [&]() -> std::optional<NumeracionSugerida::Eleccion> {
        // What the dialog proposes: the counter + 1.
        NumeracionSugerida::Eleccion e =
            eleccion(QString::number(contador().trimmed().toLongLong() + 1)
                         .rightJustified(8, QLatin1Char('0')));
        // The choice above has to be built before the other workstation acts. Built afterwards, it
        // would carry the raised counter and the test would no longer show a stale answer being
        // turned down.
        if (vueltas++ == 0)
            otro.actuo([&] {
                QString suyo = d.Numero();
                ASSERT_EQ(NumeroDefinitivo(Gestion(), d.proveedor, suyo, dialogo({"00000001"})),
                          Numeracion::Numerada);
            });
        return e;
    };
    QString numero = c.Numero();
    ASSERT_EQ(NumeroDefinitivo(Gestion(), c.proveedor, numero, pido), Numeracion::Numerada);
    EXPECT_EQ(vueltas, 2) << "asked again once the counter moved";
    EXPECT_EQ(numero, QStringLiteral("000100000002"));
    EXPECT_EQ(numeros(), (QStringList{"0000042 000100000002", "0000050 000100000001"}));
    EXPECT_EQ(contador(), QStringLiteral("00000002"));
}

TEST_P(SesionOrdenesCompraPrueba, UnaRenumeracionQueFallaDejaLaOrdenTemporalYElContador)
{
    // The statements a numbering runs, taken from another supplier's order of the same shape: a
    // read refused ends the program, so only the writes are refused in turn.
    QStringList sentencias;
    {
        const Cabecera muestra = nueva("0000050");
        item(muestra, "001", 1);
        QString numero = muestra.Numero();
        // Prepared outside the recorder so that the reads made by Sugiero are not among the
        // recorded statements. The positions then match those of the runs below, which prepare
        // their choice the same way.
        std::optional<NumeracionSugerida::Eleccion> elegido = eleccion(QStringLiteral("00000001"));
        // A position far beyond what a numbering runs: nothing is refused, and the connection only
        // records the statements.
        ConexionQueFalla registro(*ConexionGestion, 100000);
        // The exchange hands the choice over once and leaves nothing behind, so a second question
        // would be a cancel and the check for Numerada would fail.
        ASSERT_EQ(NumeroDefinitivo(Gestion(), muestra.proveedor, numero,
                                   [&] { return std::exchange(elegido, std::nullopt); }),
                  Numeracion::Numerada);
        sentencias = registro.sentencias();
    }
    const Cabecera c = nueva("0000042");
    item(c, "001", 5);
    int escrituras = 0;
    // Positions count from 1 and the list from 0, hence n - 1. Each pass refuses one statement of
    // an otherwise identical numbering.
    for (int n = 1; n <= sentencias.size(); ++n) {
        if (!sentencias[n - 1].trimmed().startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive))
            continue;
        ++escrituras;
        SCOPED_TRACE(sentencias[n - 1].toStdString());
        // A fresh copy on each pass, because NumeroDefinitivo receives the number by reference and
        // replaces it on success.
        QString numero = c.Numero();
        std::optional<NumeracionSugerida::Eleccion> elegido = eleccion(QStringLiteral("00000003"));
        const QString antes = contador();
        Numeracion hecho;
        {
            // The refusing connection lives only in this block. The checks below then read the
            // tables through the normal one and see what was really left.
            ConexionQueFalla falla(*ConexionGestion, n);
            hecho = NumeroDefinitivo(Gestion(), c.proveedor, numero,
                                     [&] { return std::exchange(elegido, std::nullopt); });
            EXPECT_TRUE(falla.fallo());
        }
        // The result may be any but Numerada; what matters is that the number, the header, the
        // items and the counter are all as before. A counter raised alone would leave a hole, and
        // a header moved alone would lose its items.
        EXPECT_NE(hecho, Numeracion::Numerada);
        EXPECT_EQ(numero, QStringLiteral("888800000001"));
        EXPECT_EQ(numeros(), (QStringList{"0000042 888800000001", "0000050 000100000001"}));
        EXPECT_EQ(items(), (QStringList{"888800000001 001", "000100000001 001"}));
        EXPECT_EQ(contador(), antes);
    }
    EXPECT_EQ(escrituras, 3) << "the counter, the items, the header";
    // After three failed attempts the same order still takes its number normally, so none of them
    // left anything that blocks it.
    QString numero = c.Numero();
    EXPECT_EQ(NumeroDefinitivo(Gestion(), c.proveedor, numero, dialogo({"00000003"})),
              Numeracion::Numerada);
    EXPECT_EQ(items(), (QStringList{"000100000003 001", "000100000001 001"}));
    EXPECT_EQ(contador(), QStringLiteral("00000003"));
}

TEST_P(SesionOrdenesCompraPrueba, UnItemGuardadoConservaLoQueRecibioOtroPuesto)
{
    const Cabecera c = nueva("0000042");
    item(c, "001", 10, 5);
    ClsOcitems mostrado;
    mostrado.setConexionActiva(Gestion());
    // This is the item as the user's screen showed it, with nothing received. GraboItem compares
    // against it to learn which columns the user changed.
    ASSERT_TRUE(mostrado.Leer(c.proveedor, c.Numero(), QStringLiteral("001")));

    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    otro.actuo([&] {
        ClsOcitems recibido;
        recibido.setConexionActiva(Gestion());
        ASSERT_TRUE(recibido.Leer(c.proveedor, c.Numero(), QStringLiteral("001")));
        recibido.setCANTREC(4);
        recibido.setBULTREC(4);
        ASSERT_TRUE(recibido.Grabar(QStringLiteral("U")));
    });

    // The user changed the price only: the reception's quantities stay.
    ClsOcitems tipeado;
    tipeado.setConexionActiva(Gestion());
    ASSERT_TRUE(tipeado.Leer(c.proveedor, c.Numero(), QStringLiteral("001")));
    // The record was just read and already holds the 4 received. Putting back the shown quantities
    // makes it what the user's form would send: old quantities and a new price.
    tipeado.setCANTREC(mostrado.CANTREC());
    tipeado.setBULTREC(mostrado.BULTREC());
    tipeado.setPRECIO(7);
    // Only PRECIO differs from what was shown, so only that column is the user's change. Writing
    // the whole record would put the received quantity back to 0.
    EXPECT_EQ(GraboItem(Gestion(), mostrado, tipeado), Grabacion::Grabado);
    ClsOcitems leido;
    leido.setConexionActiva(Gestion());
    ASSERT_TRUE(leido.Leer(c.proveedor, c.Numero(), QStringLiteral("001")));
    EXPECT_DOUBLE_EQ(leido.PRECIO(), 7);
    EXPECT_DOUBLE_EQ(leido.CANTREC(), 4);

    // A column both changed is refused, and the other workstation's value stays.
    tipeado.setCANTREC(9);
    // The column was shown as 0, is stored as 4 and is typed as 9. Both sides changed it and
    // neither value can be chosen for them, so the save is refused.
    EXPECT_EQ(GraboItem(Gestion(), mostrado, tipeado), Grabacion::Rechazado);
    ASSERT_TRUE(leido.Leer(c.proveedor, c.Numero(), QStringLiteral("001")));
    EXPECT_DOUBLE_EQ(leido.CANTREC(), 4);

    // The order purged meanwhile: the item finds no header and writes nothing.
    otro.actuo([&] {
        ClsOccabeza cabeza;
        cabeza.setConexionActiva(Gestion());
        ASSERT_TRUE(cabeza.Eliminar(c.proveedor, c.Numero()));
    });
    ClsOcitems suelto;
    suelto.setPROVEEDOR(c.proveedor);
    suelto.setNUMERO(c.Numero());
    suelto.setITEM(QStringLiteral("002"));
    // The header is looked for before writing. Without that, item 002 would be left as a row of an
    // order that no longer exists.
    EXPECT_EQ(GraboItem(Gestion(), ClsOcitems{}, suelto), Grabacion::OrdenInexistente);
    EXPECT_TRUE(vio(QStringLiteral("Orden de Compra Inexistente.")));
    // Empty also for item 001, which went together with its header.
    EXPECT_TRUE(items().isEmpty());
}

// With sizes, an item saved carries only the sizes the user changed: a size another workstation
// received meanwhile stays, and a size both changed is refused.
TEST_P(SesionOrdenesCompraPrueba, UnItemConTallesConservaLosTallesQueRecibioOtroPuesto)
{
    // Sizes are a setting of the connection, which later code may share; the guard below puts it
    // back even when an ASSERT leaves the test early.
    const bool talle = std::exchange(Gestion().Talle, true);
    const auto repongo = qScopeGuard([talle] { Gestion().Talle = talle; });
    const Cabecera c = nueva("0000042");
    item(c, "001", 10);
    ClsOcitems mostrado;
    mostrado.setConexionActiva(Gestion());
    ASSERT_TRUE(mostrado.Leer(c.proveedor, c.Numero(), QStringLiteral("001")));

    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    otro.actuo([&] {
        // The other workstation has its own settings, so sizes have to be turned on there as well;
        // otherwise its save would not carry them.
        Gestion().Talle = true;
        ClsOcitems recibido;
        recibido.setConexionActiva(Gestion());
        ASSERT_TRUE(recibido.Leer(c.proveedor, c.Numero(), QStringLiteral("001")));
        // Size 3 receives 2 units and the item's total goes to 2 with it, so the two stay in step.
        recibido.setCANTRECT(3, 2);
        recibido.setCANTREC(2);
        ASSERT_TRUE(recibido.Grabar(QStringLiteral("U")));
    });

    // The item as the user leaves it: the size 1 ordered and the size 3 received as given, the
    // rest as it was shown.
    const auto grabo = [&](double pedidoTalle1, double recibidoTalle3) {
        ClsOcitems t;
        t.setConexionActiva(Gestion());
        EXPECT_TRUE(t.Leer(c.proveedor, c.Numero(), QStringLiteral("001")));
        // The record read here already has the reception's total of 2. It is set back to the one
        // shown, as a form opened before the reception would hold it.
        t.setCANTREC(mostrado.CANTREC());
        t.setCANTPEDT(1, pedidoTalle1);
        t.setCANTRECT(3, recibidoTalle3);
        return GraboItem(Gestion(), mostrado, t);
    };
    const auto guardado = [&] {
        ClsOcitems leido;
        leido.setConexionActiva(Gestion());
        EXPECT_TRUE(leido.Leer(c.proveedor, c.Numero(), QStringLiteral("001")));
        return std::tuple{leido.CANTPEDT(1), leido.CANTRECT(3), leido.CANTREC()};
    };
    // Size 1 goes from 0 to 6 and size 3 is sent as shown, so only size 1 is the user's change.
    // The 2 received in size 3 stays, as the 6, 2, 2 below shows.
    EXPECT_EQ(grabo(6, mostrado.CANTRECT(3)), Grabacion::Grabado);
    EXPECT_EQ(guardado(), (std::tuple{6.0, 2.0, 2.0}));
    // Size 3 was shown as 0, the other workstation stored 2 and the user now sends 5: a clash in
    // one size is enough to refuse the item, and the stored values do not move.
    EXPECT_EQ(grabo(6, 5), Grabacion::Rechazado);
    EXPECT_EQ(guardado(), (std::tuple{6.0, 2.0, 2.0}));
}

TEST_P(SesionOrdenesCompraPrueba, LasAccionesDelBrowseMiranElEstadoDentroDeSuTransaccion)
{
    const Cabecera c = nueva("0000042");
    for (const char *i : {"001", "002", "003", "004", "005"})
        item(c, i, 2);
    const QString n = c.Numero();

    // Items named one by one are audited one by one: three numbers give three rows with operation
    // E.
    EXPECT_TRUE(EliminoItems(Gestion(), c.proveedor, n, {"001", "002", "003"}));
    EXPECT_EQ(auditorias("E"), 3);
    EXPECT_EQ(items(), (QStringList{n + " 004", n + " 005"}));

    // Fulfilled by another workstation meanwhile: refused whole, and no notice goes.
    ejecuto(QStringLiteral("UPDATE OCITEMS SET CUMPLIDO='S' WHERE ITEM='005'"));
    // Item 004 could be closed by itself, but the request is one unit: since 005 is already
    // fulfilled, 004 stays at N as well.
    EXPECT_FALSE(DoyPorCumplido(Gestion(), c.proveedor, n, {"004", "005"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT CUMPLIDO AS K FROM OCITEMS WHERE ITEM='004'")),
              QStringList{"N"});
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_TRUE(DoyPorCumplido(Gestion(), c.proveedor, n, {"004"}));
    EXPECT_EQ(auditorias("C"), 1);
    ASSERT_EQ(avisos.size(), 1);
    // The notice begins with its event code; one call sends one notice.
    EXPECT_TRUE(avisos.first().startsWith(QStringLiteral("2050113 ")));

    // Approved by another workstation after the browse showed it: no item goes.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta());
    otro.actuo([&] {
        ClsOccabeza cabeza;
        cabeza.setConexionActiva(Gestion());
        ASSERT_TRUE(cabeza.Aprobar(c.proveedor, n));
    });
    // An empty list means all the items of the order. The approval is read again inside the
    // transaction, so what the browse showed earlier does not count.
    EXPECT_FALSE(EliminoItems(Gestion(), c.proveedor, n, {}));
    EXPECT_TRUE(vio(QStringLiteral("La Orden de Compra ") + n +
                    QStringLiteral(" está Aprobada, No se pueden eliminar items.")));
    EXPECT_EQ(items().size(), 2);
    otro.actuo([&] {
        ClsOccabeza cabeza;
        cabeza.setConexionActiva(Gestion());
        ASSERT_TRUE(cabeza.Desaprobar(c.proveedor, n));
    });
    EXPECT_TRUE(EliminoItems(Gestion(), c.proveedor, n, {}));
    // Three rows from the items named above plus one for the whole order make 4, although two
    // items went this time.
    EXPECT_EQ(auditorias("E"), 4) << "all at once is one audit row";
    EXPECT_TRUE(items().isEmpty());

    // Given up: the order goes.
    item(c, "001", 1);
    EXPECT_TRUE(AbandonoOrden(Gestion(), c.proveedor, n));
    EXPECT_TRUE(numeros().isEmpty());
    EXPECT_TRUE(items().isEmpty());
}

TEST_P(SesionOrdenesCompraPrueba, OrdenarRenumeraPorArticuloSalvoConAlgoRecibido)
{
    const Cabecera c = nueva("0000042");
    const QString n = c.Numero();
    // Written with SQL because the item helper always uses article A1. The numbers leave a gap at
    // 003, and two rows share article A.
    for (const char *fila : {"'001','B'", "'002','A'", "'004','C'", "'005','A'"})
        ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO) VALUES "
                               "('0000042','%1',%2)")
                    .arg(n, QLatin1String(fila)));
    const auto porArticulo = [&] {
        return filas(
            QStringLiteral("SELECT ITEM || ' ' || ARTICULO AS K FROM OCITEMS ORDER BY ITEM"));
    };
    // Items are sorted by article and numbered again from 001: the two A rows take 001 and 002, B
    // moves from 001 to 003, and C stays at 004. The gap disappears.
    ASSERT_TRUE(Ordeno(Gestion(), c.proveedor, n));
    EXPECT_EQ(porArticulo(), (QStringList{"001 A", "002 A", "003 B", "004 C"}));
    // A reception names its items by number: with one received nothing moves.
    ejecuto(QStringLiteral("UPDATE OCITEMS SET CANTREC = 1 WHERE ITEM = '004'"));
    // Without this change the rows would already be in order, and a refusal would look the same as
    // a sort that had nothing to move. With Z in 001, a sort would send it to 004.
    ejecuto(QStringLiteral("UPDATE OCITEMS SET ARTICULO = 'Z' WHERE ITEM = '001'"));
    EXPECT_FALSE(Ordeno(Gestion(), c.proveedor, n));
    EXPECT_TRUE(vio(QStringLiteral("No se pueden ordenar items con cantidades recibidas.")));
    EXPECT_EQ(porArticulo(), (QStringList{"001 Z", "002 A", "003 B", "004 C"}));
}

TEST_P(SesionOrdenesCompraPrueba, CadaCambioDeEstadoSoloDesdeElEstadoQuePideYConSuAuditoriaYAviso)
{
    // The tests stamp and compare users by name: the cases marked ANA are this user's own stamps,
    // those marked LUIS someone else's.
    ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    const QString kCambiado = QStringLiteral("Los datos han sido cambiados por otra terminal. "
                                             "Oprima ACEPTAR para volver a intentar.");
    struct Caso
    {
        Cambio cambio;
        const char *anulo, *apruebo; // the stamps the order holds before
        bool hecho;
        const char *auditoria; // the audit operation written, if any
        const char *evento;
        const char *queda; // what the header then holds (none: it is gone)
    };
    // The refused cases show the rules. Deleting, cancelling and approving need an order with
    // neither stamp; closing needs it approved and not cancelled. Undoing a cancellation or an
    // approval needs the stamp to be the user's own and the other stamp to be absent. Approving
    // and its undoing send a notice but write no audit row.
    const Caso casos[] = {
        {Cambio::Eliminar, "", "", true, "E", "2050103", nullptr},
        {Cambio::Eliminar, "", "ANA", false, nullptr, nullptr, "USRAPROB = 'ANA'"},
        {Cambio::Eliminar, "ANA", "", false, nullptr, nullptr, "USRANULACION = 'ANA'"},
        {Cambio::Anular, "", "", true, "A", "2050105", "USRANULACION = 'ANA'"},
        {Cambio::Anular, "LUIS", "", false, nullptr, nullptr, "USRANULACION = 'LUIS'"},
        {Cambio::Anular, "", "LUIS", false, nullptr, nullptr, "USRANULACION IS NULL"},
        {Cambio::Desanular, "ANA", "", true, "S", "2050109", "USRANULACION IS NULL"},
        {Cambio::Desanular, "LUIS", "", false, nullptr, nullptr, "USRANULACION = 'LUIS'"},
        {Cambio::Desanular, "ANA", "ANA", false, nullptr, nullptr, "USRANULACION = 'ANA'"},
        {Cambio::Desanular, "", "", false, nullptr, nullptr, "USRANULACION IS NULL"},
        {Cambio::Cumplida, "", "ANA", true, "C", "2050113", "USRAPROB = 'ANA'"},
        {Cambio::Cumplida, "", "", false, nullptr, nullptr, "USRAPROB IS NULL"},
        {Cambio::Cumplida, "ANA", "ANA", false, nullptr, nullptr, "USRANULACION = 'ANA'"},
        {Cambio::Aprobar, "", "", true, nullptr, "2050110", "USRAPROB = 'ANA'"},
        {Cambio::Aprobar, "", "LUIS", false, nullptr, nullptr, "USRAPROB = 'LUIS'"},
        {Cambio::Aprobar, "ANA", "", false, nullptr, nullptr, "USRAPROB IS NULL"},
        {Cambio::Desaprobar, "", "ANA", true, nullptr, "2050111", "USRAPROB IS NULL"},
        {Cambio::Desaprobar, "", "LUIS", false, nullptr, nullptr, "USRAPROB = 'LUIS'"},
        {Cambio::Desaprobar, "ANA", "ANA", false, nullptr, nullptr, "USRAPROB = 'ANA'"},
    };
    const QString n = QStringLiteral("000100000007");
    int k = 0;
    for (const Caso &c : casos) {
        ++k;
        ordenConEstado(c.anulo, c.apruebo);
        avisos.clear();
        // Needed in each pass: vio searches all the windows kept, so the message of an earlier
        // refused case would satisfy the check of a later one.
        dialogos.olvido();
        EXPECT_EQ(CambioEstado(c.cambio, QStringLiteral("0000042"), n, QStringLiteral("ANA")),
                  c.hecho)
            << k;
        const QString donde =
            QStringLiteral(" WHERE PROVEEDOR='0000042' AND NUMERO='") + n + QStringLiteral("'");
        // Deleting takes the items too; both tables are counted whole because ordenConEstado left
        // a single order in them.
        if (c.queda == nullptr) {
            EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM OCCABEZA")),
                      0)
                << k;
            EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM OCITEMS")), 0)
                << k;
        } else {
            EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM OCCABEZA") +
                                                     donde + QStringLiteral(" AND ") +
                                                     QLatin1String(c.queda)),
                      1)
                << k;
        }
        // Closing marks every item; nothing else touches them.
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(*) FROM OCITEMS WHERE CUMPLIDO = 'S'")),
                  c.cambio == Cambio::Cumplida && c.hecho ? 2 : 0)
            << k;
        // Counts the rows of any operation, so a refused change that wrote an audit row of another
        // kind would be caught here as well.
        EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA")),
                  c.auditoria != nullptr ? 1 : 0)
            << k;
        if (c.auditoria != nullptr)
            EXPECT_EQ(auditorias(c.auditoria), 1) << k;
        // Comparing the whole list, and not just its first element, also proves that a change
        // sends exactly one notice.
        if (c.hecho) {
            EXPECT_EQ(avisos, QStringList{QLatin1String(c.evento) + u' ' +
                                          TextoAviso(QStringLiteral("0000042"), n)})
                << k;
        } else {
            EXPECT_TRUE(avisos.isEmpty()) << k;
            EXPECT_TRUE(vio(kCambiado)) << k;
        }
    }
    // An order gone meanwhile is told as such.
    ejecuto(QStringLiteral("DELETE FROM OCITEMS"));
    ejecuto(QStringLiteral("DELETE FROM OCCABEZA"));
    // With the header gone there is no state to compare, so the answer is the message for a
    // missing order and not the one about data changed by another terminal.
    EXPECT_FALSE(CambioEstado(Cambio::Aprobar, QStringLiteral("0000042"), n, {}));
    EXPECT_TRUE(vio(QStringLiteral("Orden de Compra Inexistente.")));
}

TEST_P(SesionOrdenesCompraPrueba, UnaAprobacionDeOtroPuestoEntreElMenuYLaAccionLaRechaza)
{
    ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    ordenConEstado("", "");
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta());
    // The popup offered "Anular" on an order neither cancelled nor approved.
    otro.actuo([&] {
        // The user passed is the one stamped: OTRO ends up in USRAPROB although AppUserLoggin is
        // ANA on the first connection.
        EXPECT_TRUE(CambioEstado(Cambio::Aprobar, QStringLiteral("0000042"),
                                 QStringLiteral("000100000007"), QStringLiteral("OTRO")));
    });
    // The approval by the other workstation may have reached the same receiver; clearing it leaves
    // only what the refused change would send.
    avisos.clear();
    // The order is read again when the action runs. Relying on the state the popup was built from
    // would cancel an order that has just been approved.
    EXPECT_FALSE(CambioEstado(Cambio::Anular, QStringLiteral("0000042"),
                              QStringLiteral("000100000007"), QStringLiteral("ANA")));
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM OCCABEZA WHERE "
                                                        "USRANULACION IS NOT NULL")),
              0);
    // Nor does another user undo OTRO's approval.
    EXPECT_FALSE(CambioEstado(Cambio::Desaprobar, QStringLiteral("0000042"),
                              QStringLiteral("000100000007"), QStringLiteral("ANA")));
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM OCCABEZA WHERE USRAPROB = 'OTRO'")),
              1);
}

TEST_P(SesionOrdenesCompraPrueba, UnaSentenciaQueFallaEnCualquierPasoNoDejaNadaDelCambio)
{
    ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    // Each change starts from a state that allows it, so the refused statement is the only thing
    // that can stop it.
    const struct
    {
        Cambio cambio;
        const char *anulo, *apruebo;
    } cambios[] = {{Cambio::Eliminar, "", ""},     {Cambio::Anular, "", ""},
                   {Cambio::Desanular, "ANA", ""}, {Cambio::Cumplida, "", "ANA"},
                   {Cambio::Aprobar, "", ""},      {Cambio::Desaprobar, "", "ANA"}};
    // Joins both stamps of the header with the mark and stamp of each item, one line per item.
    // COALESCE is needed because joining a NULL makes the whole text NULL, which would hide the
    // other values.
    const auto estado = [this] {
        return filas(QStringLiteral(
            "SELECT COALESCE(OCCABEZA.USRANULACION, '-') || COALESCE(OCCABEZA.USRAPROB, '-') || "
            "COALESCE(OCITEMS.CUMPLIDO, '-') || COALESCE(OCITEMS.USRANULACION, '-') AS K FROM "
            "OCCABEZA LEFT JOIN OCITEMS ON OCITEMS.PROVEEDOR = OCCABEZA.PROVEEDOR AND "
            "OCITEMS.NUMERO = OCCABEZA.NUMERO ORDER BY OCITEMS.ITEM"));
    };
    for (const auto &c : cambios) {
        bool hecho = false;
        // Refuses the first statement, then the second, and so on, until the position lies beyond
        // the last one and the change completes. The number of statements need not be known, and
        // the limit of 30 ends the loop if the change never succeeds.
        for (int n = 1; !hecho && n < 30; ++n) {
            // Rebuilt before the refusing connection exists, so these statements are not counted
            // and n refers only to those of the change.
            ordenConEstado(c.anulo, c.apruebo);
            const QStringList antes = estado();
            avisos.clear();
            ConexionQueFalla falla(*ConexionGestion, n);
            hecho = CambioEstado(c.cambio, QStringLiteral("0000042"),
                                 QStringLiteral("000100000007"), QStringLiteral("ANA"));
            if (hecho)
                break;
            // Confirms that the change failed because of the refused statement and not for some
            // reason of its own.
            EXPECT_TRUE(falla.fallo()) << int(c.cambio) << " statement " << n;
            EXPECT_EQ(estado(), antes) << int(c.cambio) << " statement " << n;
            EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 0)
                << int(c.cambio) << " statement " << n;
            // A notice sent before the transaction ended would tell others about a change that was
            // then undone.
            EXPECT_TRUE(avisos.isEmpty()) << int(c.cambio) << " statement " << n;
        }
        // Fails if the loop ran out of positions without the change ever completing.
        EXPECT_TRUE(hecho) << int(c.cambio);
    }
}

TEST_P(SesionOrdenesCompraPrueba, LaCopiaDeUnaOrdenRecibidaEnParteEsNuevaYTemporal)
{
    ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
    // The original is approved and has 4 units received in item 001; the line below also closes
    // item 002. Each of these is something the copy must not inherit.
    ordenConEstado("", "ANA");
    ejecuto(QStringLiteral("UPDATE OCITEMS SET CUMPLIDO = 'S' WHERE ITEM = '002'"));
    const std::optional<QString> copia =
        CopioOrden(QStringLiteral("0000042"), QStringLiteral("000100000007"));
    ASSERT_TRUE(copia);
    EXPECT_EQ(*copia, QStringLiteral("888800000001"));
    // The code OC is kept and both stamps are empty, shown by the two dashes: approval belongs to
    // the original order.
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT CODIGO || '|' || COALESCE(USRAPROB, '-') || COALESCE(USRANULACION, "
                  "'-') AS K FROM OCCABEZA WHERE NUMERO = '888800000001'")),
              QStringList{QStringLiteral("OC|--")});
    // Article and ordered quantity are copied; received quantities return to 0, the mark to N and
    // the stamp to nothing. Item 001 had 4 received and 002 was closed, so both columns would show
    // a value carried over.
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM || ' ' || ARTICULO || ' ' || CAST(CANTPED AS "
                                   "INTEGER) || ' ' || CAST(COALESCE(CANTREC, 0) AS INTEGER) || ' "
                                   "' || CAST(COALESCE(BULTREC, 0) AS INTEGER) || ' ' || CUMPLIDO "
                                   "|| ' ' || COALESCE(USRANULACION, '-') AS K FROM OCITEMS WHERE "
                                   "NUMERO = '888800000001' ORDER BY ITEM")),
              (QStringList{"001 A1 10 0 0 N -", "002 A1 10 0 0 N -"}));
    // A second copy takes the next number; a write that fails leaves no copy at all (a read
    // that fails ends the program, as every read does).
    QStringList sentencias;
    {
        // No copy reaches this position, so nothing is refused and the list of statements is the
        // result.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_EQ(CopioOrden(QStringLiteral("0000042"), QStringLiteral("000100000007")),
                  QStringLiteral("888800000002"));
        sentencias = cuenta.sentencias();
    }
    int escrituras = 0;
    for (int n = 1; n <= sentencias.size(); ++n) {
        // Everything that is not a SELECT is taken as a write and refused in turn. The third copy
        // attempted has as many statements as the second, so the positions still match.
        if (sentencias[n - 1].startsWith(QLatin1String("SELECT")))
            continue;
        ++escrituras;
        ConexionQueFalla falla(*ConexionGestion, n);
        EXPECT_FALSE(CopioOrden(QStringLiteral("0000042"), QStringLiteral("000100000007"))) << n;
    }
    EXPECT_GE(escrituras, 3) << "the header and both items";
    // No 888800000003 appears: each failed copy was undone whole, and its number was not used up.
    EXPECT_EQ(numeros(), (QStringList{"0000042 000100000007", "0000042 888800000001",
                                      "0000042 888800000002"}));
    // Three orders with two items each.
    EXPECT_EQ(items().size(), 6);
}

TEST_P(SesionOrdenesCompraPrueba, LosItemsVanTrasElUltimoConNumerosQueVuelvenAlPrimeroLibre)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')"));
    DocumentoOrdenCompra d;
    d.accion = QStringLiteral("N");
    // The document works on an order already stored: nueva writes the header, and GraboFila then
    // finds it when saving each item.
    d.cabecera = nueva("0000042");
    FilaOrden f;
    f.articulo = QStringLiteral("A1");
    f.pedido = f.bultosPedidos = 1;
    bool inexistente = false;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(d.GraboFila(-1, f, inexistente));
    // A row freed in the middle stays free: the next item goes after the last.
    ASSERT_TRUE(d.EliminoFilas({1}));
    // Row -1 asks for a new row. The first three took rows 0 to 2, so this one goes to row 3 as
    // 004, although row 1 and number 002 are free.
    ASSERT_TRUE(d.GraboFila(-1, f, inexistente));
    EXPECT_EQ(d.items.filas[3].item, QStringLiteral("004"));
    EXPECT_FALSE(d.items.EnUso(1));
    EXPECT_EQ(auditorias("E"), 0) << "an order being entered audits no item";

    // Once 399 was given, the lowest number no row holds.
    d.items.mayorNumero = 399;
    // The highest number given is set by hand instead of entering 399 items. Items 001, 003 and
    // 004 are held, so the search from the start finds 002; the row is still the next one after
    // the last, row 4.
    ASSERT_TRUE(d.GraboFila(-1, f, inexistente));
    EXPECT_EQ(d.items.filas[4].item, QStringLiteral("002"));
    // With every number in use, none is left: told, and nothing written.
    for (int r = 0; r < 399; ++r)
        d.items.Tomo(r, QString::number(r + 1).rightJustified(3, u'0'));
    // Only the table in memory was filled by the loop above. The database count is taken here to
    // show that the refused item adds nothing to it.
    const int antes = CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM OCITEMS"));
    EXPECT_FALSE(d.GraboFila(-1, f, inexistente));
    EXPECT_TRUE(vio(QStringLiteral("No hay números de item libres en la orden.")));
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM OCITEMS")), antes);
}

TEST_P(SesionOrdenesCompraPrueba, UnaOrdenModificadaAuditaCadaItemYUnArticuloBorradoNoSeGraba)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')"));
    const Cabecera c = nueva("0000042");
    for (const char *i : {"001", "002", "003", "004"})
        item(c, i, 2);
    DocumentoOrdenCompra d;
    d.accion = QStringLiteral("M");
    d.cabecera = c;
    // Brings the four stored items into rows 0 to 3, so row 3 is item 004 in what follows.
    d.CargoItems();
    // Rows are given by position, counting from 0: these are items 001, 002 and 003. Unlike an
    // order being entered, a modified one writes an audit row for each.
    ASSERT_TRUE(d.EliminoFilas({0, 1, 2}));
    EXPECT_EQ(auditorias("E"), 3);

    // A change is audited.
    FilaOrden f = d.items.filas[3];
    f.pedido = 7;
    bool inexistente = false;
    // A row number of 0 or more rewrites that row; f is a copy, so the table changes only if the
    // save succeeds.
    ASSERT_TRUE(d.GraboFila(3, f, inexistente));
    EXPECT_EQ(auditorias("M"), 1);

    // The article deleted while the dialog was open: told, the row and the database as before.
    ejecuto(QStringLiteral("DELETE FROM ARTICULO"));
    f.pedido = 9;
    EXPECT_FALSE(d.GraboFila(3, f, inexistente));
    // The flag reports a missing order, and here it is the article that is missing. The caller can
    // tell the two refusals apart.
    EXPECT_FALSE(inexistente);
    // The row keeps the 7 of the last good save and not the 9 that was refused, so screen and
    // database agree.
    EXPECT_DOUBLE_EQ(d.items.filas[3].pedido, 7);
    EXPECT_EQ(filas(QStringLiteral("SELECT CAST(CANTPED AS INTEGER) AS K FROM OCITEMS")),
              QStringList{"7"});

    // All at once, refused (approved meanwhile): the table keeps what the database keeps.
    ejecuto(QStringLiteral("UPDATE OCCABEZA SET USRAPROB = 'LUIS'"));
    EXPECT_FALSE(d.EliminoTodos());
    // The rows are freed only after the database has deleted the items. Freed before, a refusal
    // would leave an empty table over an order that still has its item.
    EXPECT_TRUE(d.items.EnUso(3));
    EXPECT_EQ(items().size(), 1);
    // Then done: one audit row for the order.
    ejecuto(QStringLiteral("UPDATE OCCABEZA SET USRAPROB = NULL"));
    ASSERT_TRUE(d.EliminoTodos());
    EXPECT_EQ(auditorias("E"), 4);
    // The audit key of a deletion of all the items is supplier, number and two asterisks where the
    // item would be. With the three rows of single items, that makes 4.
    EXPECT_TRUE(filas(QStringLiteral("SELECT CLAVE AS K FROM AUDITA WHERE OPERACION='E'"))
                    .contains(c.proveedor + c.Numero() + QStringLiteral("**")));
    EXPECT_TRUE(items().isEmpty());
    // -1 means that no row is in use, so the next item would go to row 0.
    EXPECT_EQ(d.items.ultimaFila, -1);
}

// A workstation entering orders in a process of its own (the program beside the tests).
class PuestoOrdenes
{
public:
    PuestoOrdenes(const BaseDePrueba &base, bool postgres, const QStringList &orden)
    {
        // The arguments are the engine, the SQLite file and then the job with its parameters. The
        // file's path is passed with either engine, so the positions do not change.
        m_p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_ordenes_compra")),
                  QStringList{postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"),
                              base.archivoSqlite()} +
                      orden);
    }
    ~PuestoOrdenes()
    {
        // Killing a process that has already ended does no harm. The wait afterwards lets QProcess
        // be destroyed with nothing running and the database released.
        m_p.kill();
        m_p.waitForFinished(60000);
    }
    // The line it says next; empty when it ended first.
    QByteArray dice()
    {
        // The wait keeps events running, which QProcess needs to receive output. It also ends when
        // the process stops, so a workstation that fails at the start is noticed at once and not
        // after the two minutes.
        if (!QTest::qWaitFor(
                [this] { return m_p.canReadLine() || m_p.state() == QProcess::NotRunning; },
                120000))
            return {};
        return m_p.readLine().trimmed();
    }
    QProcess &proceso() { return m_p; }

private:
    QProcess m_p;
};

TEST_P(SesionOrdenesCompraPrueba, DosPuestosQueAceptanCabecerasALaVezNoRepitenNumeroTransitorio)
{
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    // Both are started before either is waited for, so their 200 headers overlap in time. Waiting
    // for the first one before starting the second would remove the contest this test is about.
    PuestoOrdenes uno(*base, postgres, {QStringLiteral("cabeceras"), QStringLiteral("200")});
    PuestoOrdenes dos(*base, postgres, {QStringLiteral("cabeceras"), QStringLiteral("200")});
    EXPECT_EQ(uno.dice(), QByteArray("LISTO"))
        << uno.proceso().readAllStandardError().toStdString();
    EXPECT_EQ(dos.dice(), QByteArray("LISTO"))
        << dos.proceso().readAllStandardError().toStdString();
    const QStringList n = numeros();
    EXPECT_EQ(n.size(), 400);
    EXPECT_EQ(QSet<QString>(n.begin(), n.end()).size(), 400);
    // The numbers have a fixed width, so text order is numeric order. 400 different numbers ending
    // at 400 mean that none was repeated and none skipped.
    EXPECT_EQ(n.last(), QStringLiteral("0000042 888800000400")) << "no number left out";
}

TEST_P(SesionOrdenesCompraPrueba, UnPuestoMatadoTrasElevarElContadorNoLoDejaElevadoNiLaOrdenMovida)
{
    const Cabecera c = nueva("0000042");
    item(c, "001", 5);
    eleccion(QStringLiteral("00000001")); // the counter's row, as the dialog would read it
    const QString antes = contador();
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    // Created before the workstation starts, so that it can tell the sessions that were there from
    // the one to be ended.
    const SesionesDelServidor::Anotadas sesiones(GetParam());
    {
        PuestoOrdenes puesto(*base, postgres, {QStringLiteral("numero")});
        // The workstation says this line when it stops in the middle of its numbering; the kill
        // must wait for it, or it could arrive before the counter was raised.
        ASSERT_EQ(puesto.dice(), QByteArray("RETENIDA"))
            << puesto.proceso().readAllStandardError().toStdString();
        // The process ends without a commit or a rollback of its own; the database engine has to
        // undo what it had written.
        ASSERT_TRUE(sesiones.Mato(puesto.proceso()));
    }
    // Counter, header and items are written in one transaction, so an interruption at this point
    // leaves all three as they were.
    EXPECT_EQ(contador(), antes);
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("0000042 888800000001")});
    EXPECT_EQ(items(), QStringList{QStringLiteral("888800000001 001")});
}

// The installation code of the company and its connection for one test.
class Instalacion
{
public:
    explicit Instalacion(const char *codigo) : m_antes(DatosGenerales.NMOD)
    {
        // The code is kept in two places, the company's data and the connection, and both must
        // agree; the order functions may read either one.
        DatosGenerales.NMOD = Gestion().NMOD = QString::fromLatin1(codigo);
    }
    ~Instalacion() { DatosGenerales.NMOD = Gestion().NMOD = m_antes; }
    // A copy would put the old code back a second time, when it was destroyed, possibly in the
    // middle of a test.
    Instalacion(const Instalacion &) = delete;
    Instalacion &operator=(const Instalacion &) = delete;

private:
    QString m_antes;
};

// Installation SULD: each item's thirty texts are written with it, in its transaction, come
// back with the order, follow it when the items are renumbered and go when it goes.
TEST_P(SesionOrdenesCompraPrueba, EnSuldLosTextosDelItemViajanConElItem)
{
    const Instalacion suld("SULD");
    for (const char *a : {"'A1','Tornillo'", "'B1','Bulon'"})
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES (%1)")
                    .arg(QLatin1String(a)));
    DocumentoOrdenCompra d;
    d.accion = QStringLiteral("N");
    d.cabecera = nueva("0000042");
    const QString numero = d.cabecera.Numero();
    // Reads the first, third and last of the thirty columns, with a dash for NULL. The item's key
    // has two digits in this table, 01 where OCITEMS has 001.
    const auto textos = [&] {
        return filas(QStringLiteral("SELECT ITEM || ' ' || COALESCE(TEXTO01, '-') || ' ' || "
                                    "COALESCE(TEXTO03, '-') || ' ' || COALESCE(TEXTO30, '-') AS K "
                                    "FROM SULD WHERE TIPO = 'O' AND PROVEEDOR = '0000042' AND "
                                    "ORDENCOMPRA = '%1' ORDER BY ITEM")
                         .arg(numero));
    };
    FilaOrden f;
    f.articulo = QStringLiteral("B1");
    f.pedido = f.bultosPedidos = 1;
    // The array counts from 0 and the columns from 1: position 0 is TEXTO01, 2 is TEXTO03 and 29
    // is TEXTO30.
    f.textos[0] = QStringLiteral("Rosca fina");
    f.textos[2] = QStringLiteral("Caja");
    f.textos[29] = QStringLiteral("Ultima");
    bool inexistente = false;
    ASSERT_TRUE(d.GraboFila(-1, f, inexistente));
    f.articulo = QStringLiteral("A1");
    // Clears all thirty positions, since the same f is used again; otherwise the second item would
    // take Caja and Ultima from the first.
    f.textos = {};
    f.textos[0] = QStringLiteral("Otra");
    ASSERT_TRUE(d.GraboFila(-1, f, inexistente));
    EXPECT_EQ(textos(), (QStringList{"01 Rosca fina Caja Ultima", "02 Otra - -"}));

    // A change, and then a write failing at any step of another change, which leaves neither
    // the item's change nor its texts' (a read that fails ends the program, as every read does).
    FilaOrden cambio = d.items.filas[0];
    cambio.pedido = 5;
    cambio.textos[0] = QStringLiteral("Rosca gruesa");
    QStringList sentencias;
    {
        // A first, successful change records the statements. The failing changes below have the
        // same shape, so the position of each write is known.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        ASSERT_TRUE(d.GraboFila(0, cambio, inexistente));
        sentencias = cuenta.sentencias();
    }
    const QStringList grabados{"01 Rosca gruesa Caja Ultima", "02 Otra - -"};
    EXPECT_EQ(textos(), grabados);
    FilaOrden otro = cambio;
    otro.pedido = 7;
    otro.textos[0] = QStringLiteral("Rosca media");
    int escrituras = 0;
    for (int n = 1; n <= sentencias.size(); ++n) {
        if (sentencias[n - 1].startsWith(QLatin1String("SELECT")))
            continue;
        ++escrituras;
        {
            // Only the save runs on the refusing connection; the block ends before the tables are
            // read.
            ConexionQueFalla falla(*ConexionGestion, n);
            EXPECT_FALSE(d.GraboFila(0, otro, inexistente)) << sentencias[n - 1].toStdString();
        }
        EXPECT_EQ(textos(), grabados) << sentencias[n - 1].toStdString();
        EXPECT_EQ(filas(QStringLiteral("SELECT CAST(CANTPED AS INTEGER) AS K FROM OCITEMS "
                                       "WHERE ITEM = '001'")),
                  QStringList{"5"})
            << sentencias[n - 1].toStdString();
        // The row in memory is also left with the last texts saved, so another attempt starts from
        // what is stored.
        EXPECT_EQ(d.items.filas[0].textos[0], QStringLiteral("Rosca gruesa"));
    }
    EXPECT_GE(escrituras, 2) << "the item and its texts";

    // The order read again brings each item's texts into its row.
    DocumentoOrdenCompra leida;
    leida.cabecera = d.cabecera;
    leida.CargoItems();
    EXPECT_EQ(leida.items.filas[0].textos, d.items.filas[0].textos);
    EXPECT_EQ(leida.items.filas[1].textos[0], QStringLiteral("Otra"));

    // Renumbered by article, the texts stay with their items.
    ASSERT_TRUE(Ordeno(Gestion(), d.cabecera.proveedor, numero));
    // A1 sorts before B1, so the items swap numbers. The texts are keyed by item number and have
    // to be moved in the same operation, or each item would show the other's.
    EXPECT_EQ(textos(), (QStringList{"01 Otra - -", "02 Rosca gruesa Caja Ultima"}));
    // Ordeno works on the database and knows nothing of this document, whose rows are out of date
    // until they are loaded again.
    d.CargoItems();
    ASSERT_EQ(d.items.filas[0].articulo, QStringLiteral("A1"));
    EXPECT_EQ(d.items.filas[0].textos[0], QStringLiteral("Otra"));

    // Past item 99 the installation's table has no key for the texts: told, nothing written.
    d.items.mayorNumero = 99;
    f.textos[0] = QStringLiteral("Sin lugar");
    // After 99 comes item 100, which does not fit in a two-digit key. Cut to two digits, it could
    // fall on the texts of another item.
    EXPECT_FALSE(d.GraboFila(-1, f, inexistente));
    EXPECT_TRUE(vio(QStringLiteral("Los textos sólo se guardan hasta el item 99: el item no se "
                                   "grabó.")));
    EXPECT_EQ(items().size(), 2);
    f.textos = {};
    // The limit concerns the texts and not the item: with all thirty empty there is nothing to
    // store in that table, and item 100 is accepted.
    ASSERT_TRUE(d.GraboFila(-1, f, inexistente));
    EXPECT_EQ(d.items.filas[2].item, QStringLiteral("100"));

    // One item deleted takes its texts; all deleted take all of them.
    ASSERT_TRUE(d.EliminoFilas({0}));
    // Row 0 is now A1 with Otra, because the order was loaded again after the renumbering.
    EXPECT_EQ(textos(), QStringList{"02 Rosca gruesa Caja Ultima"});
    ASSERT_TRUE(d.EliminoTodos());
    EXPECT_TRUE(textos().isEmpty());
}

// Installation YELB: the item's spare column comes into its row and is kept when the item is
// written again.
TEST_P(SesionOrdenesCompraPrueba, EnYelbElItemTraeYConservaSuColumnaLibre)
{
    const Instalacion yelb("YELB");
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')"));
    const Cabecera c = nueva("0000042");
    item(c, "001", 2);
    // The trailing blanks imitate a padded column; the row below must hold the value without them.
    ejecuto(QStringLiteral("UPDATE OCITEMS SET FILLER = 'OT-55  '"));
    DocumentoOrdenCompra d;
    d.accion = QStringLiteral("M");
    d.cabecera = c;
    d.CargoItems();
    EXPECT_EQ(d.items.filas[0].filler, QStringLiteral("OT-55"));
    FilaOrden f = d.items.filas[0];
    // Only the quantity changes. The rest of the row, the spare column among it, travels in the
    // copy, so a save that left the column out would empty it and fail the last check.
    f.pedido = 3;
    bool inexistente = false;
    ASSERT_TRUE(d.GraboFila(0, f, inexistente));
    EXPECT_EQ(filas(QStringLiteral("SELECT FILLER AS K FROM OCITEMS")), QStringList{"OT-55"});
}

// Runs the whole suite once per test engine; the tests that start another process use GetParam()
// to tell it which one.
TMOX_MOTORES_DE_PRUEBA(SesionOrdenesCompraPrueba);

} // namespace
