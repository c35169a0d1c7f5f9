// The stock movement window's work apart from its widgets, on SQLite and on PostgreSQL: the
// dispatcher's refusals on a list row, the header's checks, the item table loaded from a stored
// movement and changed through the item record, and the item dialog's valuation, serials, sizes
// and acceptance.

#include "CargaMovimiento.h"
#include "ClsArticulo.h"
#include "ConsultaDespachos.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "MovimientosStock.h"
#include "NumerosYParametros.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselStock.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace MovimientosStock;
using CargaMovimiento::ItemSerie;

// Passed to the calls that can show a dialog, which take the caption from their caller.
const QString kTitulo = QStringLiteral("Movimientos de Artículos");
// The emission date shared by cabeza, item and fila. The three must agree, because a movement is
// looked up by date, code, number and letter together. The date falls inside the 2026 range that
// the dispatcher test stores.
const QDate kDia(2026, 3, 10);

// Base of the TEST_P cases. Each one starts with five movement codes and two articles on file and
// adds its own rows through the helpers below, so a value changed in SetUp can alter the expected
// results of many tests at once.
class MovimientoStockPrueba : public EmpresaDePrueba
{
protected:
    // The base SetUp must run first, because codigo and articulo already write to the company's
    // database.
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // The copy is taken before the assignments that follow, so TearDown can put the global
        // back exactly as the base class left it.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalBultos = 2;
        DatosGenerales.StockFact = QStringLiteral("S");
        DatosGenerales.HistorialSerie = QStringLiteral("S");
        // NMOD selects rules particular to one installation. It starts empty, and the tests for
        // those rules set PELN or GISP themselves.
        DatosGenerales.NMOD.clear();
        // Codes: an entry with its deposit, an exit, a transfer, a delivery note and a slip.
        codigo(QStringLiteral("EN"), QStringLiteral("VM"), 'E', QStringLiteral("01"), {});
        codigo(QStringLiteral("SA"), QStringLiteral("VM"), 'S', {}, QStringLiteral("01"));
        // The only code here of sense T, which command C requires. Its entry deposit is 02 and it
        // has no exit deposit.
        codigo(QStringLiteral("TR"), QStringLiteral("TT"), 'T', QStringLiteral("02"), {});
        // Its type is also RE. Option 6 of the session bars that type while leaving the VM codes
        // alone, and both the dispatcher and the header tests rely on the difference.
        codigo(QStringLiteral("RE"), QStringLiteral("RE"), 'S', {}, {});
        // A1 carries no serial numbers and S1 does, so each test picks the article according to
        // whether serials matter to it.
        articulo(QStringLiteral("A1"), QStringLiteral("N"));
        articulo(QStringLiteral("S1"), QStringLiteral("S"));
    }
    // DatosGenerales is global and outlives the test. Without the restore, an NMOD or a decimal
    // setting changed by one test would reach the next one in the same process.
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaDePrueba::TearDown();
    }

    // Writes a movement code as a fixed-width record of 100 characters: description at 0 to 14,
    // type at 15 and 16, sense at 21, entry deposit at 53 and 54, exit deposit at 55 and 56. The
    // key is SI121 followed by the code.
    void codigo(const QString &cod, const QString &tipo, char sentido, const QString &entrada,
                const QString &salida)
    {
        QString f(100, QLatin1Char(' '));
        // The text must come out exactly 15 characters long. "CODIGO EN" has 9 and gets 6 blanks;
        // a different length would shift the fields written after it.
        f.replace(0, 15, QStringLiteral("CODIGO %1").arg(cod).leftJustified(15));
        f.replace(15, 2, tipo);
        f[21] = QLatin1Char(sentido);
        // Padding to two characters matters for a code without a deposit: replacing two characters
        // with an empty string would shorten the record.
        f.replace(53, 2, entrada.leftJustified(2));
        f.replace(55, 2, salida.leftJustified(2));
        filaTablas(QStringLiteral("SI121") + cod, f);
    }
    // Stores an article whose prices all differ: average 12.5 and 1.25, last purchase 30 and 3,
    // replacement 40, standard 50. The valuation test tells from the figure alone which price was
    // used. Changing one means changing the expected values there and in the reception test.
    void articulo(const QString &numero, const QString &series)
    {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setDESCRIP(QStringLiteral("ARTICULO ") + numero);
        a.setNROSERIE(series);
        a.setMODIFDESCR(QStringLiteral("N"));
        a.setINVENTARIO(QStringLiteral("S"));
        a.setPPPML(12.5);
        a.setPPPME(1.25);
        a.setPRULTCPAML(30);
        a.setPRULTCPAME(3);
        a.setPRECIOREP(40);
        a.setPRECIOSTD(50);
        // "I" stores the article as a new one. A failed ASSERT leaves only this helper, not the
        // test that called it, so later failures in the same test may be a consequence of this
        // one.
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    // Stores a movement header. The key columns are inserted after extra has been copied, and a
    // map insert replaces an existing entry, so extra can add columns such as CLIENTE or
    // CODMOVORIG but cannot change the key.
    void cabeza(const QString &cod, const QString &numero, const QVariantMap &extra = {})
    {
        QVariantMap v = extra;
        v.insert(QStringLiteral("FECEMISION"), kDia);
        v.insert(QStringLiteral("CODMOV"), cod);
        v.insert(QStringLiteral("NROCOMP"), numero);
        v.insert(QStringLiteral("LETRA"), QStringLiteral("X"));
        inserto(QStringLiteral("ITCABEZA"), v);
    }
    // Stores one item line under the key that cabeza uses. Packages equal units, the foreign price
    // is a tenth of the local one, and the valuation code is D; so 4 units at 10 are 4 packages at
    // 10 local and 1 foreign.
    void item(const QString &cod, const QString &numero, const QString &it, const QString &art,
              const QString &deposito, const QString &es, double unidades, double precio)
    {
        inserto(QStringLiteral("ITITEMS"), {{QStringLiteral("FECEMISION"), kDia},
                                            {QStringLiteral("CODMOV"), cod},
                                            {QStringLiteral("NROCOMP"), numero},
                                            {QStringLiteral("LETRA"), QStringLiteral("X")},
                                            {QStringLiteral("ITEM"), it},
                                            {QStringLiteral("ARTICULO"), art},
                                            {QStringLiteral("REGISTRO"), deposito},
                                            {QStringLiteral("ES"), es},
                                            {QStringLiteral("UNIDADES"), unidades},
                                            {QStringLiteral("BULTOS"), unidades},
                                            {QStringLiteral("PRECIOML"), precio},
                                            {QStringLiteral("PRECIOME"), precio / 10},
                                            {QStringLiteral("LISTAPRE"), QStringLiteral("D")}});
    }
    // Stores a serial number of article S1 in a deposit. With salida the row also names an exit
    // voucher, and the checks then report the number as not available.
    void serie(const QString &numero, const QString &deposito, bool salida)
    {
        QVariantMap v{{QStringLiteral("ARTICULO"), QStringLiteral("S1")},
                      {QStringLiteral("NUMERO"), numero},
                      {QStringLiteral("DEPOSITO"), deposito}};
        if (salida)
            v.insert(QStringLiteral("COMSALIDA"), QStringLiteral("FC0001"));
        inserto(QStringLiteral("NROSERIE"), v);
    }
    // Builds a parameterised INSERT from a map. keys() and values() of the same map come in the
    // same key order, so the nth column name, the nth question mark and the nth bound value belong
    // together.
    void inserto(const QString &tabla, const QVariantMap &v)
    {
        const QStringList marcas(v.size(), QStringLiteral("?"));
        ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("INSERT INTO ") + tabla + " (" +
                                                 v.keys().join(',') + ") VALUES (" +
                                                 marcas.join(',') + ")",
                                             v.values()))
            << tabla.toStdString();
    }
    // The list row of a stored movement with nothing but its key filled in. Fields such as
    // anulacion, cliente or ordenProduccion keep their defaults until a case sets them.
    FilaLista fila(const QString &cod, const QString &numero) const
    {
        FilaLista f;
        f.emision = kDia;
        f.codigo = cod;
        f.numero = numero;
        f.letra = QStringLiteral("X");
        return f;
    }
    // The texts of the dialogs shown so far, in order. The tests compare the whole list, so an
    // extra, missing or reordered message fails as well as a wrong one.
    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }

    // The struct keyword is required: the global variable has the same name as its type and hides
    // it.
    struct DatosGenerales m_datos;
};

// ---- the dispatcher ----

TEST_P(MovimientoStockPrueba, ElDespachadorRehusaCadaCasoConSuMensaje)
{
    // The transfer most cases start from. A case changes the list row, not the stored header.
    cabeza(QStringLiteral("TR"), QStringLiteral("000100000009"));
    // Two blanks, then the first and last permitted dates, 2026-01-01 and 2026-12-31. The
    // out-of-range case uses 2025-12-31, one day before the range opens.
    filaTablas(QStringLiteral("SI00153"), QStringLiteral("  2026010120261231"));
    struct Caso
    {
        // Printed through SCOPED_TRACE when a check fails, as the loop would otherwise not show
        // which case it was in.
        const char *nombre;
        const char *comando;
        // Receives a fresh row and session and makes the one change the case is about. It runs
        // inside the loop, after the rows inserted below the table exist.
        std::function<void(FilaLista &, Sesion &)> prepara;
        Accion accion;
        const char *mensaje; // empty: none
        // Compared only when the expected action is Abrir. The cases that open for consultation
        // set it to false.
        bool modificable = true;
    };
    // The same obstacle can lead to different results by command: an annulled movement still opens
    // read-only with M, while C and E do nothing. The two accepted cases at the end show that the
    // untouched row and session raise no refusal.
    const std::vector<Caso> casos{
        {"anulado M se consulta", "M", [](FilaLista &f, Sesion &) { f.anulacion = "10/03/2026"; },
         Accion::Abrir, "No se puede Modificar un movimiento Anulado; sólo podrá consultarlo.",
         false},
        {"anulado C", "C", [](FilaLista &f, Sesion &) { f.anulacion = "10/03/2026"; }, Accion::Nada,
         "No se puede Recepcionar una Transferencia de un movimiento Anulado."},
        {"anulado E", "E", [](FilaLista &f, Sesion &) { f.anulacion = "10/03/2026"; }, Accion::Nada,
         "No se puede Eliminar movimiento Anulado."},
        {"facturación M", "M",
         [](FilaLista &f, Sesion &) {
             // Customer, seller and sale condition filled in together are what makes the row count
             // as an invoicing movement.
             f.cliente = "C1", f.vendedor = "V1", f.condicionVenta = "1";
         },
         Accion::Abrir,
         "No se puede Modificar un movimiento hecho por Facturación; sólo podrá consultarlo.",
         false},
        {"facturación E con su comprobante", "E",
         [](FilaLista &f, Sesion &) {
             // The number ends in 07 to match the CTACLICOMP row stored below. With that customer
             // voucher on file the deletion is refused.
             f.cliente = "C1", f.vendedor = "V1", f.condicionVenta = "1", f.numero = "000100000007";
         },
         Accion::Nada, "No se puede Eliminar un movimiento hecho por Facturación."},
        {"facturación E sin su comprobante", "E",
         [](FilaLista &f, Sesion &) {
             // The same three fields, but the row keeps number 000100000009, which has no customer
             // voucher, so the deletion goes ahead without a message.
             f.cliente = "C1", f.vendedor = "V1", f.condicionVenta = "1";
         },
         Accion::Eliminar, ""},
        {"producción", "M",
         [](FilaLista &f, Sesion &s) {
             // The case needs the production order on the row and option 18 of the session
             // together.
             f.ordenProduccion = "OP1";
             s.opciones[18] = 'S';
         },
         Accion::Abrir,
         "El Movimiento fue ingresado por el módulo de Producción, NO puede ser modificado, "
         "sólo podrá consultarlo.",
         false},
        {"fuera del rango", "M", [](FilaLista &f, Sesion &) { f.emision = QDate(2025, 12, 31); },
         Accion::Abrir,
         "La fecha de emisión no se encuentra dentro del rango de fechas definido en Control de "
         "Fechas.",
         false},
        {"tipo barrado", "E",
         [](FilaLista &f, Sesion &s) {
             // The row changes to code RE because option 6 bars the type of that code. The command
             // is E, so nothing opens, not even for consultation.
             f.codigo = "RE";
             s.opciones[6] = 'S';
         },
         Accion::Nada, "Operación Inhabilitada para el comprobante/usuario."},
        {"I barrado", "I", [](FilaLista &, Sesion &s) { s.opciones[0] = 'S'; }, Accion::Nada,
         "Ud. no está habilitado para efectuar esta operación, consulte con el Administrador "
         "(Usuario ADMIN)."},
        {"C barrado", "C", [](FilaLista &, Sesion &s) { s.opciones[9] = 'S'; }, Accion::Nada,
         "Ud. no está habilitado para efectuar esta operación, consulte con el Administrador "
         "(Usuario ADMIN)."},
        {"C sobre lo que no es transferencia", "C", [](FilaLista &f, Sesion &) { f.codigo = "EN"; },
         Accion::Nada, "El movimiento seleccionado no es una transferencia."},
        {"C ya recibida", "C", [](FilaLista &f, Sesion &) { f.numero = "000100000008"; },
         Accion::Nada, "Ya se Realizo la Recepción de la Transferencia."},
        {"C aceptada", "C", [](FilaLista &, Sesion &) {}, Accion::Transferir, ""},
        {"M aceptada", "M", [](FilaLista &, Sesion &) {}, Accion::Abrir, ""},
    };
    // The customer voucher of one invoicing movement, and the reception of one transfer.
    inserto(QStringLiteral("CTACLICOMP"),
            {{QStringLiteral("CLIENTE"), QStringLiteral("C1")},
             {QStringLiteral("NROINTERNO"), QStringLiteral("000100000007")},
             {QStringLiteral("CODIGO"), QStringLiteral("TR")}});
    // A header whose ORIG columns name transfer 000100000008. That reference is how the dispatcher
    // finds that a transfer was already received; the case only has to point its row at that
    // number.
    cabeza(QStringLiteral("TR"), QStringLiteral("000100000010"),
           {{QStringLiteral("FECEMIORIG"), kDia},
            {QStringLiteral("CODMOVORIG"), QStringLiteral("TR")},
            {QStringLiteral("NROCOMORIG"), QStringLiteral("000100000008")},
            {QStringLiteral("LETRAORIG"), QStringLiteral("X")}});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears the dialogs of the previous case, so textos() holds those of this one alone.
        dialogos.olvido();
        Sesion s;
        // One character per permission, N throughout: nothing is barred. The string must be long
        // enough for the highest position a case writes, which is 18.
        s.opciones = QString(100, QLatin1Char('N'));
        FilaLista f = fila(QStringLiteral("TR"), QStringLiteral("000100000009"));
        c.prepara(f, s);
        const Decision d = ProcesoOpcion(s, QString::fromLatin1(c.comando), f, kTitulo);
        EXPECT_EQ(d.accion, c.accion);
        // The test on the first character turns an empty expectation into an empty list. A list
        // holding one empty string would never match a run without dialogs. Messages are read as
        // UTF-8 because of their accents.
        EXPECT_EQ(textos(), *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
        if (c.accion == Accion::Abrir) {
            EXPECT_EQ(d.modificable, c.modificable);
            // The code filter follows the mode: ART when the movement can be changed, LMSTOCK when
            // it is only consulted.
            EXPECT_EQ(d.filtroCodigos, c.modificable ? "ART" : "LMSTOCK");
        }
        // Accepting a reception also prepares the session: it works as a new movement, mode N,
        // while the command stays C so that later checks can still tell it from an ordinary entry
        // of data.
        if (c.accion == Accion::Transferir) {
            EXPECT_EQ(s.modoOperacion, "N");
            EXPECT_EQ(s.comandoActual, "C");
            EXPECT_EQ(d.filtroCodigos, "TRANSFSTOCK");
        }
    }
}

// A plain TEST, as TituloGrilla works from the view alone and needs no database. With no view
// chosen the party column shows without its name, and the stock-only view hides everything about
// the party.
TEST(MovimientosStockVistas, LasColumnasDeLaParteSiguenAlModo)
{
    const struct
    {
        Vista vista;
        const char *rotulo;
        bool parte, razon, vendedor;
    } casos[] = {{Vista::Ninguna, "Clte/Prov.", true, false, true},
                 {Vista::Clientes, "Cliente", true, true, true},
                 {Vista::Proveedores, "Proveedor", true, true, false},
                 {Vista::SoloStock, "", false, false, false}};
    // The party's name appears only where the view fixes which master file it comes from,
    // customers or suppliers. The seller column is dropped for suppliers.
    for (const auto &c : casos) {
        const ColumnasPartes p = TituloGrilla(c.vista);
        EXPECT_EQ(p.rotuloParte, QString::fromLatin1(c.rotulo));
        EXPECT_EQ(p.parte, c.parte);
        EXPECT_EQ(p.razonSocial, c.razon);
        EXPECT_EQ(p.vendedor, c.vendedor);
    }
}

TEST_P(MovimientoStockPrueba, LosModosDeVistaSeExcluyenYLaListaSoloTomaLosSuyos)
{
    // P1 exists as a supplier and not as a customer, so a header naming it belongs to the supplier
    // view.
    inserto(QStringLiteral("PROVEEDO"), {{QStringLiteral("NUMERO"), QStringLiteral("P1")},
                                         {QStringLiteral("RAZONSOC"), QStringLiteral("PROV UNO")}});
    // Two headers that differ in having a party: the first has none, the second names P1 and a
    // sale condition.
    cabeza(QStringLiteral("EN"), QStringLiteral("000100000001"));
    cabeza(QStringLiteral("EN"), QStringLiteral("000100000002"),
           {{QStringLiteral("CLIENTE"), QStringLiteral("P1")},
            {QStringLiteral("CONDVENTA"), QStringLiteral("1")}});
    Sesion s;
    s.opciones = QString(100, QLatin1Char('N'));
    // Commands 10 and 11 switch the view and need no list row, hence the empty one. The second
    // call works on the same session and must replace the customer view, not add to it.
    ProcesoOpcion(s, QStringLiteral("10"), {}, kTitulo);
    EXPECT_EQ(s.vista, Vista::Clientes);
    ProcesoOpcion(s, QStringLiteral("11"), {}, kTitulo);
    EXPECT_EQ(s.vista, Vista::Proveedores);
    // Each switch shows one dialog.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    const QStringList columnas{QStringLiteral("NROCOMP"), QStringLiteral("FECEMISION"),
                               QStringLiteral("RAZONSOC")};
    // Runs the list query for a view and returns the movement numbers in the order read. The query
    // comes in pieces, and the bound values must travel with the condition they belong to.
    const auto numeros = [&](Vista v) {
        const ConsultaLista c =
            ConsultaCabezas(columnas, QDate(2026, 1, 1), QDate(2026, 12, 31), v);
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(rst, c.seleccion + c.condicion + c.orden, c.valores);
        QStringList leidos;
        // The numbers are trimmed so that padding in the column does not affect the comparison.
        for (; !rst.Eof(); rst.MoveNext())
            leidos << rst.Texto(QStringLiteral("NROCOMP")).trimmed();
        return leidos;
    };
    // The supplier view takes the header with P1, the stock-only view the one without a party, and
    // no view at all takes both, in number order.
    EXPECT_EQ(numeros(Vista::Proveedores), QStringList{"000100000002"});
    EXPECT_EQ(numeros(Vista::SoloStock), QStringList{"000100000001"});
    EXPECT_EQ(numeros(Vista::Ninguna), (QStringList{"000100000001", "000100000002"}));
}

// ---- the header ----

TEST_P(MovimientoStockPrueba, LaCabezaRehusaLoQueNoPuedeGrabarse)
{
    struct Caso
    {
        const char *nombre;
        const char *comando;
        Cabeza cabeza;
        // The name of the widget to return to. Empty means the header was accepted, so a refusal
        // has a focus even when it has no message, as with a missing code, branch or transport.
        const char *foco;
        const char *mensaje;
    };
    // A header that passes every check. In order: code, branch, transport, emission date, exchange
    // rate and reference.
    const Cabeza buena{
        QStringLiteral("EN"), QStringLiteral("0001"), QStringLiteral("001"), kDia, 1, QString()};
    // Copies the good header and applies one change to the copy, so a refusal can only come from
    // that change and the cases stay independent.
    auto con = [&](auto cambio) {
        Cabeza c = buena;
        cambio(c);
        return c;
    };
    // Several cases come in pairs to show where a rule stops: a zero rate is refused in a new
    // movement and accepted when modifying, and so is a branch that issues electronic vouchers
    // under a code that prints.
    const std::vector<Caso> casos{
        {"sin código", "N", con([](Cabeza &c) { c.codigo.clear(); }), "COMCodMov", ""},
        {"código inexistente", "N", con([](Cabeza &c) { c.codigo = "ZZ"; }), "COMCodMov",
         "No existe el código de movimiento"},
        {"C con código de entrada", "C", buena, "COMCodMov",
         "El código de movimiento debe ser una transferencia."},
        {"C fechada antes de su origen", "C",
         con([](Cabeza &c) { c.codigo = "TR", c.emision = kDia.addDays(-1); }), "TXTEmision",
         "La fecha de emisión no puede menor a la fecha del movimiento."},
        {"sin sucursal", "N", con([](Cabeza &c) { c.sucursal.clear(); }), "COMSucursal", ""},
        {"sin transporte", "N", con([](Cabeza &c) { c.transporte.clear(); }), "COMTransporte", ""},
        {"cotización cero en N", "N", con([](Cabeza &c) { c.cotizacion = 0; }), "TXTCotizacion",
         "La cotización no puede ser cero."},
        {"cotización cero en M", "M", con([](Cabeza &c) { c.cotizacion = 0; }), "", ""},
        {"tipo barrado", "N", con([](Cabeza &c) { c.codigo = "RE"; }), "COMCodMov",
         "Comprobante Inhabilitado para el usuario."},
        {"sucursal electrónica en un código que imprime", "N",
         con([](Cabeza &c) { c.codigo = "PF", c.sucursal = "0009"; }), "COMSucursal",
         "No puede dar de alta por esta opción un movimiento con una sucursal asignada para "
         "emitir comprobantes electrónicos."},
        {"sucursal electrónica al modificar", "M",
         con([](Cabeza &c) { c.codigo = "PF", c.sucursal = "0009"; }), "", ""},
        {"aceptada", "N", buena, "", ""},
    };
    // A code that prints a voucher, and a branch that issues electronic ones.
    QString imprime(100, QLatin1Char(' '));
    // The first 15 characters are the description and the next two the type, VM. Position 20 marks
    // the code as one that prints a voucher, and position 21 is the sense, as in codigo.
    imprime.replace(0, 17, QStringLiteral("CON FORMATO    VM"));
    imprime[20] = QLatin1Char('1');
    imprime[21] = QLatin1Char('E');
    filaTablas(QStringLiteral("SI121PF"), imprime);
    QString electronica(40, QLatin1Char(' '));
    // Position 34 of the branch record marks it as issuing electronic vouchers. Branch 0009 is the
    // only one stored with it.
    electronica[34] = QLatin1Char('S');
    filaTablas(QStringLiteral("SI2610009"), electronica);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.olvido();
        Sesion s;
        s.opciones = QString(100, QLatin1Char('N'));
        // Option 6 is barred in every case of the table, yet only the one that changes the code to
        // RE is refused for it. This also shows that the bar does not touch other types.
        s.opciones[6] = 'S';
        s.comandoActual = QString::fromLatin1(c.comando);
        // Command C runs in mode N, the same pairing the dispatcher leaves after accepting a
        // reception.
        s.modoOperacion = s.comandoActual == "M" ? QStringLiteral("M") : QStringLiteral("N");
        // The transfer being received, dated kDia. The reception dated one day earlier is refused
        // against this date.
        s.origen = fila(QStringLiteral("TR"), QStringLiteral("000100000001"));
        EXPECT_EQ(ControloCabeza(s, c.cabeza, kTitulo), QString::fromLatin1(c.foco));
        EXPECT_EQ(textos(), *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
    }

    // A new delivery note takes the delivery-note letter, any other movement keeps "X".
    filaTablas(QStringLiteral("SI091RE0001R"), QStringLiteral("00000001"));
    for (const char *comando : {"N", "M"}) {
        Sesion s;
        // Option 6 is N again here; with the S of the loop above, code RE would be refused before
        // its letter could be checked.
        s.opciones = QString(100, QLatin1Char('N'));
        s.comandoActual = s.modoOperacion = QString::fromLatin1(comando);
        EXPECT_EQ(ControloCabeza(s, con([](Cabeza &c) { c.codigo = "RE"; }), kTitulo), "");
        EXPECT_EQ(s.letra, QString::fromLatin1(*comando == 'N' ? "R" : "X")) << comando;
    }
}

TEST_P(MovimientoStockPrueba, EnLaInstalacionConContratosLaReferenciaDebeSerUnContrato)
{
    // Turns on the rules of the installation with contracts. TearDown restores the global, so the
    // setting ends with this test.
    DatosGenerales.NMOD = QStringLiteral("PELN");
    inserto(QStringLiteral("CONTRATOS"), {{QStringLiteral("NUMERO"), QStringLiteral("K1")}});
    const struct
    {
        const char *referencia;
        const char *foco;
        const char *mensaje;
    } casos[] = {{"", "TXTReferencia", "Ingrese el Número de Contrato."},
                 {"K9", "TXTReferencia", "No se encontró el Contrato K9."},
                 {"K1", "", ""}};
    // The reference has three outcomes: blank asks for a contract number, an unknown one is quoted
    // back in the message, and K1, the contract on file, passes.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.referencia);
        dialogos.olvido();
        Sesion s;
        s.opciones = QString(100, QLatin1Char('N'));
        s.comandoActual = s.modoOperacion = QStringLiteral("N");
        const Cabeza cabeza{QStringLiteral("EN"),
                            QStringLiteral("0001"),
                            QStringLiteral("001"),
                            kDia,
                            1,
                            QString::fromLatin1(c.referencia)};
        EXPECT_EQ(ControloCabeza(s, cabeza, kTitulo), QString::fromLatin1(c.foco));
        EXPECT_EQ(textos(), *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
    }
}

// ---- the items ----

TEST_P(MovimientoStockPrueba, UnaTransferenciaSeCargaEnDosFilasYSuRecepcionSoloLaEntrada)
{
    // A transfer is stored as two items of the same quantity, an exit from deposit 01 and an entry
    // into 02.
    cabeza(QStringLiteral("TR"), QStringLiteral("000100000001"));
    item(QStringLiteral("TR"), QStringLiteral("000100000001"), "0001", "A1", "01", "S", 4, 10);
    item(QStringLiteral("TR"), QStringLiteral("000100000001"), "0002", "A1", "02", "E", 4, 10);
    ItemsMovimiento items;
    // M loads the rows as stored. UltimaFila is a zero-based index, so two rows give 1, while
    // Contador gives the number of rows, 2.
    ASSERT_TRUE(items.CargoItems(fila("TR", "000100000001"), "M", {}, kTitulo));
    EXPECT_EQ(items.UltimaFila(), 1);
    EXPECT_EQ(items.Tabla()(0, ItemsMovimiento::Salida), "01");
    EXPECT_EQ(items.Tabla()(0, ItemsMovimiento::Entrada), "");
    EXPECT_EQ(items.Tabla()(1, ItemsMovimiento::Entrada), "02");
    EXPECT_EQ(items.Tabla()(1, ItemsMovimiento::Salida), "");
    // A row loaded and not touched has an empty mark, which means there is nothing to write for
    // it.
    EXPECT_EQ(items.Marca(0), "");
    EXPECT_EQ(items.Contador(), 2);

    // The reception: the entry row alone, renumbered, to the destination, at today's average.
    ItemsMovimiento recepcion;
    // C keeps only the entry item, stored as 0002, and receives it into deposit 03.
    ASSERT_TRUE(recepcion.CargoItems(fila("TR", "000100000001"), "C", "03", kTitulo));
    EXPECT_EQ(recepcion.UltimaFila(), 0);
    EXPECT_EQ(recepcion.Tabla()(0, ItemsMovimiento::Item), "0001");
    // A mark is a letter followed by the item number. N stands for a new row: the reception is a
    // movement of its own, though its rows come from a stored one.
    EXPECT_EQ(recepcion.Marca(0), "N0001");
    EXPECT_EQ(recepcion.Tabla()(0, ItemsMovimiento::Entrada), "03");
    // The deposit the transfer went into becomes the one the reception takes the goods out of.
    EXPECT_EQ(recepcion.Tabla()(0, ItemsMovimiento::Salida), "02");
    // The price is the article's average of 12.5 and not the 10 stored with the transfer, so the
    // amount is 4 x 12.5 = 50.
    EXPECT_DOUBLE_EQ(
        RutinasGenerales::ConviertoNumero(recepcion.Tabla()(0, ItemsMovimiento::Precio)), 12.5);
    EXPECT_DOUBLE_EQ(
        RutinasGenerales::ConviertoNumero(recepcion.Tabla()(0, ItemsMovimiento::Importe)), 50);
    // B is the code that values at the average, as the valuation test below also shows.
    EXPECT_EQ(recepcion.Extras()(0, ItemsMovimiento::Valorizacion), "B");
    // The stock checks see the row.
    EXPECT_EQ(ItemsComprobante[0].articulo, "A1");
    // CargoItems also fills the global ItemsComprobante, row for row with the table.
    EXPECT_DOUBLE_EQ(ItemsComprobante[0].cantidad, 4);
}

TEST_P(MovimientoStockPrueba, LaInstalacionConServicioWebDejaFueraLosArticulosQueNoPuedenIr)
{
    DatosGenerales.NMOD = QStringLiteral("GISP");
    // A1 may go; S1 is disabled; R1's brand is reserved to the client's system; B1's brand is
    // barred for the code from the branch.
    articulo(QStringLiteral("R1"), QStringLiteral("N"));
    articulo(QStringLiteral("B1"), QStringLiteral("N"));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET FECINHAB=? WHERE NUMERO='S1'"), {QDate(2026, 1, 1)}));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET MARCA='RZ' WHERE NUMERO='R1'")));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET MARCA='BB' WHERE NUMERO='B1'")));
    QString reservada(40, QLatin1Char(' '));
    // Position 31 of a brand record reserves the brand.
    reservada[31] = QLatin1Char('S');
    filaTablas(QStringLiteral("SI401RZ"), reservada);
    // The key joins the movement code TR, the brand BB and the branch 0001, so the bar applies to
    // that combination only.
    filaTablas(QStringLiteral("SIWS1TRBB0001"), QStringLiteral("BARRADA"));
    cabeza(QStringLiteral("EN"), QStringLiteral("000100000001"));
    int n = 0;
    // Stores one item per article, numbered 0001 to 0004.
    for (const char *a : {"A1", "S1", "R1", "B1"})
        item(QStringLiteral("EN"), QStringLiteral("000100000001"), QStringLiteral("000%1").arg(++n),
             QString::fromLatin1(a), "01", "E", 1, 10);
    ItemsMovimiento items;
    // The items are read from an EN movement, but the bar is looked up under the last two
    // arguments, code TR and branch 0001. Those belong to the movement being made, not to the one
    // copied.
    ASSERT_TRUE(items.CargoItems(fila("EN", "000100000001"), "I", "02", kTitulo,
                                 QStringLiteral("TR"), QStringLiteral("0001")));
    // Three of the four items are left out and A1 takes row 0. Only the barred brand shows a
    // message; the disabled article and the reserved brand are dropped silently.
    EXPECT_EQ(items.UltimaFila(), 0);
    EXPECT_EQ(items.Tabla()(0, ItemsMovimiento::Articulo), "A1");
    EXPECT_EQ(textos(), QStringList{"Usted NO esta habilitado para operar con este artículo."});

    // The item dialog's acceptance refuses the same articles.
    const struct
    {
        const char *marca;
        bool inhabilitado;
        const char *mensaje;
    } casos[] = {{"", true, "El Artículo está Inhabilitado"},
                 {"RZ", false, "El Artículo es uso exclusivo del ZUV"},
                 {"BB", false, "Usted NO esta habilitado para operar con este artículo."},
                 {"", false, ""}};
    // Unlike the loading above, the dialog gives each refusal its own message and returns to the
    // article field. The last case, with no brand and no disabling date, is accepted.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        dialogos.olvido();
        RegItemMovimiento r;
        r.sentido = QStringLiteral("E");
        CargaMovimiento::Aceptacion a;
        a.articulo = QStringLiteral("A1");
        a.codigoMovimiento = QStringLiteral("TR");
        a.sucursal = QStringLiteral("0001");
        a.marca = QString::fromLatin1(c.marca);
        // A null QDate means that the article is enabled.
        a.inhabilitado = c.inhabilitado ? QDate(2026, 1, 1) : QDate();
        EXPECT_EQ(CargaMovimiento::ControloAceptacion(a, r, kTitulo),
                  *c.mensaje ? QStringLiteral("TXTArticulo") : QString());
        EXPECT_EQ(textos(), *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
    }
}

TEST_P(MovimientoStockPrueba, UnNumeroQuitadoNoSeReusaYElItem2001SeRehusa)
{
    cabeza(QStringLiteral("EN"), QStringLiteral("000100000001"));
    item(QStringLiteral("EN"), QStringLiteral("000100000001"), "0001", "A1", "01", "E", 1, 10);
    item(QStringLiteral("EN"), QStringLiteral("000100000001"), "0002", "A1", "01", "E", 2, 10);
    ItemsMovimiento items;
    ASSERT_TRUE(items.CargoItems(fila("EN", "000100000001"), "M", {}, kTitulo));
    // A stored row is not taken out of the table. It stays in place marked E0002, so that the
    // deletion can still be written, while its entry in ItemsComprobante is emptied and stops
    // counting in the stock checks.
    items.EliminoFila(1);
    EXPECT_EQ(items.Marca(1), "E0002");
    EXPECT_TRUE(ItemsComprobante[1].articulo.isEmpty());
    const CodigoMovimiento cod = LeoCodigoMovimiento(QStringLiteral("EN"));
    // A new record takes its deposit from the movement code: EN fixes 01 for entries, and
    // eligeEntrada N goes with it.
    RegItemMovimiento r = items.RegistroNuevo(cod, "M", "M", 1);
    EXPECT_EQ(r.depositoEntrada, "01");
    EXPECT_EQ(r.eligeEntrada, "N");
    EXPECT_EQ(r.valorizacion, "D");
    r.articulo = QStringLiteral("A1");
    r.unidades = 3;
    r.precioML = 2.5;
    // TomoRegistro returns the row it used. Here that is 2, because the removed row still occupies
    // 1.
    const int f = items.TomoRegistro(r);
    EXPECT_EQ(f, 2);
    // The number is 0003 although 0002 was removed: numbering goes on from the highest number
    // given.
    EXPECT_EQ(items.Tabla()(f, ItemsMovimiento::Item), "0003");
    EXPECT_EQ(items.Marca(f), "N0003");
    // 3 units at 2.5.
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(items.Tabla()(f, ItemsMovimiento::Importe)),
                     7.5);

    // A changed loaded row is marked, and keeps its own side's deposit only.
    RegItemMovimiento cambio = items.RegistroDe(0, cod, "M", "M", 1);
    // The record read back from row 0 is an entry, so the exit deposit set next must not reach the
    // table when the row is taken again.
    EXPECT_EQ(cambio.sentido, "E");
    cambio.depositoSalida = QStringLiteral("05");
    items.TomoRegistro(cambio);
    EXPECT_EQ(items.Marca(0), "M0001");
    EXPECT_EQ(items.Tabla()(0, ItemsMovimiento::Salida), "");

    // Removing a new row leaves nothing to write.
    items.EliminoFila(f);
    // The mark becomes empty and not E0003, since the row was never stored. The stored row removed
    // earlier needed its E.
    EXPECT_EQ(items.Marca(f), "");

    // The limit itself is accepted and the row after it refused. A reception refuses new items at
    // any row, even 0.
    EXPECT_EQ(items.ControloNuevo(kUltimaFilaPermitida, "N"), "");
    EXPECT_EQ(items.ControloNuevo(kUltimaFilaPermitida + 1, "N"), "Cantidad de Items excedido.");
    EXPECT_EQ(items.ControloNuevo(0, "C"),
              "No se pueden agregar items en una recepción de transferencia.");
    // Clears rows and numbering, so the next item would start again at 0001. The table keeps its
    // full kFilasArreglo rows, blank.
    items.EliminoTodo();
    EXPECT_EQ(items.UltimaFila(), -1);
    EXPECT_EQ(items.UltimoNumero(), 0);
    EXPECT_EQ(items.Tabla().Filas(), kFilasArreglo);
}

// ---- the item dialog ----

TEST_P(MovimientoStockPrueba, LaValorizacionDaLosPreciosDeCadaCodigo)
{
    // The last character, position 16, marks the list as priced in foreign currency.
    filaTablas(QStringLiteral("SI201LE"), QStringLiteral("LISTA EXTERIOR  E"));
    // A price of 10 in list LE, stored under customer 0.
    inserto(QStringLiteral("LISTAS"), {{QStringLiteral("LISTA"), QStringLiteral("LE")},
                                       {QStringLiteral("ARTICULO"), QStringLiteral("A1")},
                                       {QStringLiteral("CLIENTE"), QStringLiteral("0")},
                                       {QStringLiteral("PRECIO"), 10}});
    ClsArticulo a;
    a.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(a.Leer(QStringLiteral("A1")));
    // A gives zero; B and C the average; D and E the last purchase; F and G the local replacement
    // and standard prices, with the foreign one obtained by dividing: 40 / 2 = 20, 50 / 4 = 12.5.
    // LE works the other way, 10 x 2 = 20 local. With a rate of zero the derived price is 0 and
    // the stored one stays.
    const struct
    {
        const char *codigo;
        double cotizacion, ml, me;
    } casos[] = {{"A", 2, 0, 0},    {"B", 2, 12.5, 1.25}, {"C", 2, 12.5, 1.25}, {"D", 2, 30, 3},
                 {"E", 2, 30, 3},   {"F", 2, 40, 20},     {"F", 0, 40, 0},      {"G", 4, 50, 12.5},
                 {"LE", 2, 20, 10}, {"LE", 0, 0, 10}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " a " + std::to_string(c.cotizacion));
        // Starts from a value that no case expects, so a code that left a price unwritten would
        // fail, including A, which must write zeros.
        double ml = 99, me = 99;
        CargaMovimiento::Valorizo(a, QString::fromLatin1(c.codigo), c.cotizacion, ml, me);
        EXPECT_DOUBLE_EQ(ml, c.ml);
        EXPECT_DOUBLE_EQ(me, c.me);
    }
}

TEST(MovimientosStockDespachos, LaRespuestaDeLaConsultaSeCortaEn21Y33)
{
    QString despacho, partida;
    // A blank reply means nothing was chosen; the function returns false.
    EXPECT_FALSE(CargaMovimiento::LeoRespuestaDespachos(QStringLiteral("   "), despacho, partida));
    // The reply is fixed width: article in the first 20 characters, dispatch in the next 12, batch
    // from there on. Counted from one, the cuts fall at 21 and 33.
    const QString respuesta = QStringLiteral("ART1").leftJustified(20) +
                              QStringLiteral("DESP01").leftJustified(12) + QStringLiteral("LOTE7");
    ASSERT_TRUE(CargaMovimiento::LeoRespuestaDespachos(respuesta, despacho, partida));
    EXPECT_EQ(despacho, "DESP01");
    EXPECT_EQ(partida, "LOTE7");
    // The request is the article padded to 20, two characters of deposit and one of sense.
    EXPECT_EQ(CargaMovimiento::PedidoDespachos("ART1", "03", "S"),
              QString("ART1").leftJustified(20) + "03S");
    // For an entry the deposit is sent as blanks, which makes the search cover all deposits; the
    // listing test below gets five lots that way.
    EXPECT_EQ(CargaMovimiento::PedidoDespachos("ART1", "03", "E"),
              QString("ART1").leftJustified(20) + "  E");
}

TEST(MovimientosStockSeries, ElGeneradorLlenaDesdeElInicioHasta40)
{
    ArregloLineas series;
    // The grid holds two serials per row: columns 0 and 2 have the numbers, 1 and 3 their expiry
    // dates. 007 is read as a number, so 7 and 8 fill row 0 and 9 starts row 1, without the
    // leading zeros.
    CargaMovimiento::GeneroSeries(series, QStringLiteral("007"), 3, QStringLiteral("01/02/2027"));
    EXPECT_EQ(series(0, 0), "7");
    EXPECT_EQ(series(0, 1), "01/02/2027");
    EXPECT_EQ(series(0, 2), "8");
    EXPECT_EQ(series(1, 0), "9");
    EXPECT_EQ(CargaMovimiento::CuentoSeries(series), 3);
    // A text that is no number starts from 0, and 50 is cut to the 40 that 20 rows of two can
    // hold, so the last cell gets 39. The earlier serials are overwritten from the first cell, and
    // the invalid date leaves the expiry blank.
    CargaMovimiento::GeneroSeries(series, QStringLiteral("A"), 50, QStringLiteral("no"));
    EXPECT_EQ(CargaMovimiento::CuentoSeries(series), 40);
    EXPECT_EQ(series(0, 0), "0");
    EXPECT_EQ(series(19, 2), "39");
    EXPECT_EQ(series(0, 1), "");

    // Packed back into the record: blanks skipped, stray CR and tabs removed.
    ArregloLineas pegadas(CargaMovimiento::kFilasSeries, 4);
    // The first cell is left blank, so X1 must move up to place 0 of the record, and its expiry
    // date with it.
    pegadas(0, 2) = QStringLiteral("X1\r");
    pegadas(0, 3) = QStringLiteral("01/01/2027");
    pegadas(3, 0) = QStringLiteral("\tX2");
    RegItemMovimiento r;
    CargaMovimiento::TomoSeries(pegadas, r);
    EXPECT_EQ(r.series[0], "X1");
    EXPECT_EQ(r.vencimientos[0], "01/01/2027");
    EXPECT_EQ(r.series[1], "X2");
    EXPECT_EQ(r.series[2], "");
}

TEST_P(MovimientoStockPrueba, CadaSerieTecleadaSeControlaContraElMaestro)
{
    // EN01 is in the deposit the cases work with, EN02 in another one, and VEN02 is both sold and
    // in the other one.
    serie(QStringLiteral("EN01"), QStringLiteral("01"), false);
    serie(QStringLiteral("EN02"), QStringLiteral("02"), false);
    serie(QStringLiteral("VEN02"), QStringLiteral("02"), true);
    const struct
    {
        const char *sentido;
        const char *tecleado;
        // The text left in the cell afterwards. A refused serial is erased, and a long one may be
        // shortened.
        const char *queda;
        QStringList mensajes;
    } casos[] = {
        {"S", "EN01", "EN01", {}},
        {"S", "XXXEN01", "", {"Número de Serie Inexistente"}},
        {"S", "NUEVA", "", {"Número de Serie Inexistente"}},
        {"S", "EN02", "", {"Número de Serie No Disponible en el depósito"}},
        {"S",
         "VEN02",
         "",
         {"Número de Serie No Disponible", "Número de Serie No Disponible en el depósito"}},
        {"S", "DUP", "", {"Número de Serie Duplicado"}},
        {"E", "EN01", "", {"Número de Serie Existente"}},
        {"E", "NUEVA", "NUEVA", {}},
        {"E", "ABC123456789012345", "123456789012345", {}},
        {"E", "   ", "", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.sentido) + " " + c.tecleado);
        dialogos.olvido();
        ArregloLineas series(CargaMovimiento::kFilasSeries, 4);
        // Another cell already holds DUP, so typing it at (0, 0) repeats it.
        series(5, 2) = QStringLiteral("DUP");
        QString texto = QString::fromLatin1(c.tecleado);
        const ItemSerie item{QStringLiteral("S1"), QString::fromLatin1(c.sentido),
                             QStringLiteral("01"), kTitulo};
        // The result is true only when no message was shown. The text is passed by reference and
        // comes back changed together with the cell.
        EXPECT_EQ(CargaMovimiento::ControloCeldaSerie(series, 0, 0, texto, item),
                  c.mensajes.isEmpty());
        EXPECT_EQ(texto, QString::fromLatin1(c.queda));
        EXPECT_EQ(series(0, 0), QString::fromLatin1(c.queda));
        EXPECT_EQ(textos(), c.mensajes);
    }
}

TEST_P(MovimientoStockPrueba, LasSeriesElegidasLlenanDesdeLaCeldaYLaUltimaSeReemplaza)
{
    // 45 serials, N00 to N44, five more than the grid can hold.
    for (int i = 0; i < 45; ++i)
        serie(QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("01"), false);
    serie(QStringLiteral("VENDIDA"), QStringLiteral("01"), true);
    QString respuesta;
    // Builds the reply of the serial search: one after another in slots of 15 characters, with the
    // sold one inserted after N03.
    for (int i = 0; i < 45; ++i) {
        respuesta += QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')).leftJustified(15);
        if (i == 3)
            respuesta += QStringLiteral("VENDIDA").leftJustified(15);
    }
    ArregloLineas series(CargaMovimiento::kFilasSeries, 4);
    // The starting cell on the way in and the last cell filled on the way out.
    int fila = 0, columna = 0;
    CargaMovimiento::RepartoConsulta(
        series, respuesta, fila, columna,
        {QStringLiteral("S1"), QStringLiteral("S"), QStringLiteral("01"), kTitulo});
    // N00 to N03 fill rows 0 and 1, and N39 reaches the last cell. N40 to N44 then replace each
    // other there, so N44 remains and the count stays at 40.
    EXPECT_EQ(CargaMovimiento::CuentoSeries(series), 40);
    EXPECT_EQ(series(1, 2), "N03");
    EXPECT_EQ(series(2, 0), "N04"); // the refused one left its cell to the next
    EXPECT_EQ(series(19, 2), "N44");
    EXPECT_EQ(fila, 19);
    EXPECT_EQ(columna, 2);
    EXPECT_EQ(textos(), QStringList{"Número de Serie No Disponible"});
}

TEST_P(MovimientoStockPrueba, LosTallesSumanYUnaSalidaSobreElStockPregunta)
{
    // The size labels of curve C1, four characters each: S, M, L and XL.
    filaTablas(QStringLiteral("SI191C1   1"), QStringLiteral("S   M   L   XL  "));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE ARTICULO SET CODTALLE='C1' WHERE NUMERO='A1'")));
    // 4 of the 8 units are in TALLE01, which is size index 1, the M.
    inserto(QStringLiteral("STOCK"), {{QStringLiteral("ARTICULO"), QStringLiteral("A1")},
                                      {QStringLiteral("DEPOSITO"), QStringLiteral("01")},
                                      {QStringLiteral("DESPACHO"), QStringLiteral("0")},
                                      {QStringLiteral("PARTIDA"), QStringLiteral("0")},
                                      {QStringLiteral("UNIDADES"), 8},
                                      {QStringLiteral("BULTOS"), 0},
                                      {QStringLiteral("TALLE01"), 4}});
    ClsArticulo a;
    a.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(a.Leer(QStringLiteral("A1")));
    RegItemMovimiento r;
    r.sentido = QStringLiteral("S");
    CargaMovimiento::Talles t = CargaMovimiento::CargoTalles(a, QStringLiteral("01"), r);
    // There are always 15 labels; those past the end of the curve are blank.
    ASSERT_EQ(t.rotulos.size(), 15);
    EXPECT_EQ(t.rotulos[3], "XL");
    EXPECT_EQ(t.rotulos[4], "");
    // Column 0 of the grid holds the row captions, so size 1 is in column 2. Row 1 is the stock.
    EXPECT_EQ(t.grilla(1, 2), "4");
    EXPECT_EQ(t.grilla(1, 0), "Stock");

    // TomoTalle stores the quantity of one size and adds up the record again: 3 of size 1 and 2 of
    // size 3 give 5 units and 5 packages.
    CargaMovimiento::TomoTalle(t, 1, 3, r);
    CargaMovimiento::TomoTalle(t, 3, 2, r);
    EXPECT_DOUBLE_EQ(r.unidades, 5);
    EXPECT_DOUBLE_EQ(r.bultos, 5);
    EXPECT_EQ((std::vector<double>(r.talles.begin(), r.talles.begin() + 5)),
              (std::vector<double>{0, 3, 0, 2, 0}));

    const QString opciones(100, QLatin1Char('N'));
    QString barrado = opciones;
    // Position 8 bars going below zero stock.
    barrado[8] = QLatin1Char('S');
    // 5 of a size holding 4: the question shows the shortfall; Yes keeps it unless barred.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(CargaMovimiento::ControloTalle(t, 1, 5, "S", opciones, kTitulo));
    ASSERT_EQ(textos(), QStringList{"Stock debajo de cero en: 1\n\nDesea Continuar ?"});
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The same question answered Yes, but with option 8 barred the quantity is refused all the
    // same.
    EXPECT_FALSE(CargaMovimiento::ControloTalle(t, 1, 5, "S", barrado, kTitulo));
    dialogos.olvido();
    // An entry is not measured against the stock, and an exit of exactly the 4 in stock leaves
    // zero, which is allowed. Neither shows a dialog, even with the option barred.
    EXPECT_TRUE(CargaMovimiento::ControloTalle(t, 1, 5, "E", barrado, kTitulo));
    EXPECT_TRUE(CargaMovimiento::ControloTalle(t, 1, 4, "S", barrado, kTitulo));
    EXPECT_TRUE(textos().isEmpty());
}

TEST_P(MovimientoStockPrueba, LaAceptacionRehusaCadaItemMalFormado)
{
    // EN01 is available in the deposit of the base item. VEN01 is sold and lies in deposit 03, so
    // it fails on both counts.
    serie(QStringLiteral("EN01"), QStringLiteral("01"), false);
    serie(QStringLiteral("VEN01"), QStringLiteral("03"), true);
    inserto(QStringLiteral("DESPACHO"), {{QStringLiteral("ARTICULO"), QStringLiteral("A1")},
                                         {QStringLiteral("DESPACHO"), QStringLiteral("D1")},
                                         {QStringLiteral("PARTIDA"), QStringLiteral("L1")},
                                         {QStringLiteral("ORIGEN"), QStringLiteral("02")},
                                         {QStringLiteral("ADUANA"), QStringLiteral("07")},
                                         {QStringLiteral("EMBARQUE"), QStringLiteral("EMB1")}});
    struct Caso
    {
        const char *nombre;
        // Changes the dialog's fields, the item record or both, starting from an item that is
        // acceptable as it stands.
        std::function<void(CargaMovimiento::Aceptacion &, RegItemMovimiento &)> prepara;
        const char *foco;
        QStringList mensajes;
    };
    // A required field left blank only returns the focus, while a value that breaks a rule also
    // shows a message. The accepted cases mark the limits: one serial covers a package of 12
    // units, an entry may name a new dispatch, and an item without units needs none.
    const std::vector<Caso> casos{
        {"depósitos iguales",
         [](auto &a, auto &r) { r.sentido = "T", a.depositoEntrada = a.depositoSalida = "01"; },
         "COMDepEntrada",
         {"Los depósitos no pueden ser iguales"}},
        {"doble medida sin bultos",
         [](auto &a, auto &) { a.dobleMedida = true, a.bultos = 0; },
         "TXTBultos",
         {}},
        {"recepción con más bultos",
         [](auto &a, auto &r) { r.comando = "C", a.original.bultos = 1, a.bultos = 2; },
         "TXTBultos",
         {"No se pueden recibir mas bultos que la transferida."}},
        {"recepción con más unidades",
         [](auto &a, auto &r) {
             // The packages must pass for the quantity check to be reached: 1 package against 2
             // transferred is fine, and 2 units against 1 are refused.
             r.comando = "I", a.original.bultos = 2, a.original.unidades = 1, a.unidades = 2;
         },
         "TXTCantidad",
         {"No se puede recibir una cantidad mayor a la transferida."}},
        {"41 series",
         [](auto &a, auto &) { a.usaSeries = true, a.unidades = 41; },
         "TXTCantidad",
         {"La Cantidad ingresada no puede superar el valor de 40."}},
        {"series que no coinciden",
         [](auto &a, auto &) { a.usaSeries = true, a.unidades = 2; },
         "TBLNumeroSerie",
         {"Los números de serie Ingresados no coinciden con la cantidad."}},
        {"serie pegada vendida en otro depósito",
         [](auto &a, auto &) { a.usaSeries = true, a.unidades = 2, a.series(0, 2) = "VEN01"; },
         "TBLNumeroSerie",
         {"Número de Serie No Disponible", "Número de Serie No Disponible en el depósito"}},
        {"serie por bulto",
         [](auto &a, auto &) {
             // With serials counted by package, the single EN01 matches 1 package although there
             // are 12 units.
             a.usaSeries = true, a.seriePorBulto = true, a.bultos = 1, a.unidades = 12;
         },
         "",
         {}},
        {"origen pedido", [](auto &a, auto &) { a.origenHabilitado = true; }, "COMOrigen", {}},
        {"despacho en blanco",
         [](auto &a, auto &) {
             // The field is enabled and the article uses dispatches, but the text is empty.
             a.despachoHabilitado = true, a.usaDespacho = true, a.despacho = "";
         },
         "TXTDespacho",
         {}},
        {"despacho inexistente en una salida",
         [](auto &a, auto &) { a.usaDespacho = a.despachoHabilitado = true, a.despacho = "D9"; },
         "TXTDespacho",
         {"Despacho/Partida Inexistente"}},
        {"despacho nuevo en una entrada",
         [](auto &a, auto &r) {
             // Dispatch D9 is not on file. The preceding exit is refused for that; an entry is
             // what brings a new dispatch in, so it passes.
             r.sentido = "E", a.usaDespacho = a.despachoHabilitado = true, a.despacho = "D9";
         },
         "",
         {}},
        {"sin unidades no pide despacho",
         [](auto &a, auto &) { a.unidades = 0, a.despachoHabilitado = true, a.usaDespacho = true; },
         "",
         {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.olvido();
        // The base item is an exit of one unit of S1 from deposit 01 with serial EN01, so its
        // serials and quantity agree until a case changes one of them.
        RegItemMovimiento r;
        r.articulo = QStringLiteral("S1");
        r.sentido = QStringLiteral("S");
        CargaMovimiento::Aceptacion a;
        a.articulo = QStringLiteral("S1");
        a.depositoSalida = QStringLiteral("01");
        a.unidades = 1;
        a.bultos = 1;
        a.series(0, 0) = QStringLiteral("EN01");
        a.opciones = QString(100, QLatin1Char('N'));
        c.prepara(a, r);
        EXPECT_EQ(CargaMovimiento::ControloAceptacion(a, r, kTitulo), QString::fromLatin1(c.foco));
        EXPECT_EQ(textos(), c.mensajes);
    }

    // A dispatch on file gives its origin, customs and shipment, and locks them.
    RegItemMovimiento r;
    r.sentido = QStringLiteral("E");
    CargaMovimiento::Aceptacion a;
    a.articulo = QStringLiteral("A1");
    a.unidades = 1;
    a.usaDespacho = a.usaPartida = a.origenHabilitado = a.aduanaHabilitada = true;
    // Values that differ from the dispatch on file, to show that acceptance overwrites what was
    // typed.
    a.origen = a.aduana = QStringLiteral("99");
    a.despacho = QStringLiteral("D1");
    a.partida = QStringLiteral("L1");
    EXPECT_EQ(CargaMovimiento::ControloAceptacion(a, r, kTitulo), "");
    EXPECT_EQ(a.origen, "02");
    EXPECT_EQ(a.aduana, "07");
    // Origin is disabled by the same call, so it can no longer be edited away from the dispatch.
    // The shipment goes to the item record, not to the dialog's fields.
    EXPECT_FALSE(a.origenHabilitado);
    EXPECT_EQ(r.embarque, "EMB1");
}

TEST_P(MovimientoStockPrueba, ElLoteQueSeProponeYLosDespachosQueSeListan)
{
    // Stores a lot as its two rows, the dispatch with its dates and the stock it has in one
    // deposit.
    const auto lote = [&](const char *despacho, const char *partida, QDate vence, QDate entra,
                          double unidades, const char *deposito) {
        inserto(QStringLiteral("DESPACHO"), {{QStringLiteral("ARTICULO"), QStringLiteral("A1")},
                                             {QStringLiteral("DESPACHO"), despacho},
                                             {QStringLiteral("PARTIDA"), partida},
                                             {QStringLiteral("FECHAVTO"), vence},
                                             {QStringLiteral("FECENTRADA"), entra}});
        inserto(QStringLiteral("STOCK"), {{QStringLiteral("ARTICULO"), QStringLiteral("A1")},
                                          {QStringLiteral("DEPOSITO"), deposito},
                                          {QStringLiteral("DESPACHO"), despacho},
                                          {QStringLiteral("PARTIDA"), partida},
                                          {QStringLiteral("UNIDADES"), unidades},
                                          {QStringLiteral("BULTOS"), 0}});
    };
    // Due first but short; due later with the quantity, twice, the older entry first; the same
    // dates again with a higher dispatch; another deposit's.
    lote("D1", "L1", QDate(2026, 5, 1), QDate(2026, 1, 1), 6, "01");
    lote("D2", "L2", QDate(2026, 9, 1), QDate(2026, 2, 1), 40, "01");
    lote("D3", "L3", QDate(2026, 9, 1), QDate(2026, 1, 15), 40, "01");
    lote("D4", "L1", QDate(2026, 9, 1), QDate(2026, 1, 15), 40, "01");
    lote("D0", "L0", QDate(2026, 4, 1), QDate(2026, 1, 1), 90, "02");
    // For 10 units, D1 is due first but holds only 6. Of the lots due in September, D3 and D4 came
    // in before D2, and D3 wins by its lower dispatch. For 5 units D1 is enough. For 41 no lot in
    // deposit 01 suffices, lots are not combined, and the 90 of D0 in deposit 02 do not count.
    const struct
    {
        double unidades;
        const char *despacho, *partida;
    } casos[] = {{10, "D3", "L3"}, {5, "D1", "L1"}, {41, "", ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.unidades);
        QString despacho, partida;
        RutinasDorsel::SugieroDespachoPartida(QStringLiteral("A1"), despacho, partida,
                                              QStringLiteral("01"), c.unidades, QStringLiteral("S"),
                                              {});
        EXPECT_EQ(despacho, QString::fromLatin1(c.despacho));
        EXPECT_EQ(partida, QString::fromLatin1(c.partida));
    }
    // An entry is proposed nothing.
    QString despacho, partida;
    // An entry brings its own dispatch, so both texts stay empty even for a single unit.
    RutinasDorsel::SugieroDespachoPartida(QStringLiteral("A1"), despacho, partida,
                                          QStringLiteral("01"), 1, QStringLiteral("E"), {});
    EXPECT_TRUE(despacho.isEmpty());

    // Sends the item dialog's request through the parser and the query of the dispatch search, so
    // the test also covers the fixed-width format the two sides share.
    const auto listados = [&](const QString &pedido) {
        const ConsultaLista c =
            ConsultaDespachos::Lista(ConsultaDespachos::LeoPedido(pedido), false);
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(rst, c.seleccion + c.condicion + c.orden, c.valores);
        QStringList leidos;
        for (; !rst.Eof(); rst.MoveNext())
            leidos << rst.Texto(QStringLiteral("DESPACHO")).trimmed();
        return leidos;
    };
    EXPECT_EQ(listados(CargaMovimiento::PedidoDespachos("A1", "02", "S")), QStringList{"D0"});
    // A transfer lists the lots of its exit deposit in the order used for the proposal: due date,
    // then entry date, then dispatch.
    EXPECT_EQ(listados(CargaMovimiento::PedidoDespachos("A1", "01", "T")),
              (QStringList{"D1", "D3", "D4", "D2"}));
    EXPECT_EQ(listados(CargaMovimiento::PedidoDespachos("A1", "01", "E")).size(), 5);
    // The widths of 20, 12 and 12 are those LeoRespuestaDespachos cuts at, so the reply can be
    // read back by the dialog.
    EXPECT_EQ(CargaMovimiento::RespuestaDespachos("A1", "D3", "L3"),
              QString("A1").leftJustified(20) + QString("D3").leftJustified(12) +
                  QString("L3").leftJustified(12));
}

// Every cell of the items comes back from the pending row's text, whichever column of a line
// was written last; a text that wrote every column of a line is read as well, and one with a
// line wider than its table is refused.
TEST_P(MovimientoStockPrueba, LaSesionDeLosItemsDevuelveCadaCeldaHastaLaUltimaEscrita)
{
    // The five tables in the same order as nombres below; the loops use one index for both, so the
    // two lists must change together.
    const auto tablas = [](const ItemsMovimiento &i) {
        return std::vector<const ArregloLineas *>{&i.Tabla(), &i.Extras(), &i.TallesFilas(),
                                                  &i.SeriesFilas(), &i.VencimientosFilas()};
    };
    // Three rows that stop at different columns: one with no serials, one with the last serial,
    // expiry and size filled, and one that ends in the middle.
    RegItemMovimiento soloArticulo;
    soloArticulo.articulo = QStringLiteral("A1");
    soloArticulo.depositoEntrada = QStringLiteral("01");
    soloArticulo.unidades = 1;
    RegItemMovimiento ultimaSerie = soloArticulo;
    ultimaSerie.articulo = QStringLiteral("A2");
    ultimaSerie.series[kSeries - 1] = QStringLiteral("S-40");
    ultimaSerie.vencimientos[kSeries - 1] = QStringLiteral("01/02/2027");
    ultimaSerie.talles[kTalles - 1] = 3;
    RegItemMovimiento intermedia = soloArticulo;
    intermedia.articulo = QStringLiteral("A3");
    intermedia.series[4] = QStringLiteral("S-5");
    intermedia.razonSocialProveedor = QStringLiteral("PROVEEDOR");
    ItemsMovimiento items;
    for (const RegItemMovimiento &r : {soloArticulo, ultimaSerie, intermedia})
        items.TomoRegistro(r);
    const QJsonObject sesion = items.Sesion();
    // The first row has no serials, and its array is shorter than the table: blanks after the last
    // written column are not saved.
    EXPECT_LT(sesion.value(QStringLiteral("filas"))[0][QStringLiteral("series")].toArray().size(),
              kSeries);

    // The same lines with every column written, blanks and all.
    QJsonObject completa = sesion;
    QJsonArray filas = sesion.value(QStringLiteral("filas")).toArray();
    const char *const nombres[] = {"items", "extras", "talles", "series", "vencimientos"};
    for (qsizetype f = 0; f < filas.size(); ++f) {
        QJsonObject o = filas.at(f).toObject();
        for (std::size_t t = 0; t < std::size(nombres); ++t) {
            // Pads each array with empty strings up to the table's width. QJsonObject and
            // QJsonArray hand out copies, so array, row and list each have to be written back.
            QJsonArray a = o.value(QLatin1String(nombres[t])).toArray();
            while (a.size() < tablas(items)[t]->Columnas())
                a.append(QString());
            o.insert(QLatin1String(nombres[t]), a);
        }
        filas.replace(f, o);
    }
    completa.insert(QStringLiteral("filas"), filas);

    // The short and the padded text must give the same tables, cell by cell, over all three rows.
    for (const QJsonObject &texto : {sesion, completa}) {
        ItemsMovimiento leidos;
        ASSERT_TRUE(leidos.TomoSesion(texto));
        ASSERT_EQ(leidos.UltimaFila(), 2);
        for (std::size_t t = 0; t < std::size(nombres); ++t)
            for (int f = 0; f <= 2; ++f)
                for (int c = 0; c < tablas(items)[t]->Columnas(); ++c)
                    EXPECT_EQ((*tablas(leidos)[t])(f, c), (*tablas(items)[t])(f, c))
                        << nombres[t] << " " << f << " " << c;
    }

    QJsonObject ancha = completa;
    QJsonObject primera = filas.at(0).toObject();
    // Taken from the padded text, so this array is already full and one more serial makes it wider
    // than the table.
    QJsonArray series = primera.value(QStringLiteral("series")).toArray();
    series.append(QStringLiteral("S-41"));
    primera.insert(QStringLiteral("series"), series);
    filas.replace(0, primera);
    ancha.insert(QStringLiteral("filas"), filas);
    ItemsMovimiento rehusados;
    // One line that is too wide refuses the whole text, and no row is left behind from it, not
    // even from the lines that fit.
    EXPECT_FALSE(rehusados.TomoSesion(ancha));
    EXPECT_EQ(rehusados.UltimaFila(), -1);
}

// TEST_P cases need an instantiation to supply their parameter, here the database engine. The
// plain TEST cases above run once, without it.
TMOX_MOTORES_DE_PRUEBA(MovimientoStockPrueba);

} // namespace
