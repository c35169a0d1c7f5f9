// The purchase orders generated from approved purchase-sheet lines, on each engine: one order per
// sheet, supplier, request for quotation and currency, split at 200 items under consecutive
// numbers, each line stamped with its own order's number; a group written whole or not at all,
// its orders printed only after its commit; the lines gathered by article; the currency's rate
// on the price; the groups skipped and rolled back counted in the final message; a line another
// workstation ordered meanwhile; the print and mail of a generated order.

#include "../../common/DatosGeneralesDePrueba.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "CopiaDeOrden.h"
#include "CorreoDeVentas.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMAltaOrdCompras.h"
#include "FilasDeFormato.h"
#include "GeneracionOrdenes.h"
#include "IntegridadDePrueba.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "RutasDePrueba.h"
#include "SesionesDelServidor.h"
#include "TablaDeCampos.h"
#include "clsConexion.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <climits>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using namespace GeneracionOrdenes;

// A sheet line and the requisition item it points to.
struct LineaDePrueba
{
    // Requisition number, written to both REQITEMS and REQPROV. It has no default on purpose:
    // linea() fixes the item at '0001', so within one department this number is what tells two
    // lines apart.
    QString numero;
    QString articulo = QStringLiteral("A1");
    // One unit at 10 makes a default line worth 10,00, and the totals expected on paper are built
    // from that: three lines are 30, or 36,30 with the 21 % tax.
    double cantidad = 1, precio = 10;
    QString moneda; // blank: local
    // The supplier that SetUp inserts. Supplier, sheet, nroPco and currency together decide the
    // group, so lines left at their defaults all fall into the same one.
    QString proveedor = QStringLiteral("0000042");
    QString planilla = QStringLiteral("00000001");
    // Blank is stored as NULL, not as an empty string; see linea().
    QString nroPco = QStringLiteral("PCO1");
    // Has to equal the PerfilUsuario in force, "COMPRAS" after SetUp, or the run leaves the line
    // alone. The gathering test relies on that with the buyer "OTRO".
    QString comprador = QStringLiteral("COMPRAS");
    QString departamento = QStringLiteral("D01");
    QString condicion = QStringLiteral("01");
};

// Fixture with one supplier, one article, one order code and one dollar rate, plus helpers that
// write sheet lines, run the generation and query the result. Tests adjust m_p and then call
// genero(); the printing and mail fixtures below build on it.
class GeneracionOrdenesCompra : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        // A fatal failure or a skip inside the base SetUp returns from that function alone, so it
        // has to be tested here before any row is inserted.
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // DatosGenerales is global to the process: it is emptied first so that a value left by
        // another test can't reach this one.
        LimpioDatosGenerales();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
        PerfilUsuario = QStringLiteral("COMPRAS");
        // CODFACT 'OC' is the supplier's own order code, used when m_p.codigo is blank, and 'T1'
        // the carrier that ends up in the order header.
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,CODFACT,TRANSPORTE)"
                               " VALUES ('0000042','Proveedor SA','01','OC','T1')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS) VALUES "
                               "('A1','Tornillo','01')"));
        // The order code: kind "FP", numbering slot 1, no print letter, an entry.
        codigoMovimiento(QStringLiteral("OC"), " ");
        // The dollar at 1.25 from the first of March.
        filaTablas(QStringLiteral("SI841D20260301"),
                   funcionTablas({{1, "    1.2000"}, {12, "    1.2500"}}));
        // The range has to contain 2026-03-05, the sheet date linea() writes in its rows; outside
        // it nothing is selected.
        m_p.desdeFecha = QDate(2026, 3, 1);
        m_p.hastaFecha = QDate(2026, 3, 31);
        m_p.sucursal = QStringLiteral("0001");
        m_p.deposito = QStringLiteral("01");
        m_p.operacion = QStringLiteral("01");
    }
    void TearDown() override
    {
        // The user and the general data outlive the fixture, so both are cleared here rather than
        // left for the next test.
        PerfilUsuario.clear();
        LimpioDatosGenerales();
        EstacionDePrueba::TearDown();
    }

    void codigoMovimiento(const QString &codigo, const char *letra, const char *tipo = "FP")
    {
        // Deleting the row first lets a test redefine a code SetUp already created, for instance
        // to give "OC" the letter "1" in place of the blank one.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI121%1'").arg(codigo));
        filaTablas(
            QStringLiteral("SI121") + codigo,
            funcionTablas({{1, "ORDEN COMPRA"}, {16, tipo}, {19, "1"}, {21, letra}, {22, "E"}}));
    }
    // Writes the two rows that make up an orderable line, matched by department, number and item.
    // The REQPROV row is approved for purchase (ESTADO 'C', COMPRAR 'S') and has no NROOCPRA, the
    // column a run stamps with the order's number.
    void linea(const LineaDePrueba &l)
    {
        ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,COMPRADOR,"
                               "DESADIC) VALUES ('%1','%2','0001','%3','%4','Nota %2')")
                    .arg(l.departamento, l.numero, l.articulo, l.comprador));
        // The places are filled by number, not by position: '%9' stands early in the text but
        // takes the last argument, the purchase condition. %6 and %7 carry no quotes in the
        // statement because their arguments bring their own, or are the bare word NULL.
        ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,PRESENT,"
                               "BULTOS,CANTIDAD,PRECIO,MONEDA,CONDCOMPRA,ESTADO,NROPCO,COMPRAR,"
                               "REQAPROB2,REQAPROB3,PLANILLA,FECPLANILLA) VALUES ('%1','%2','0001',"
                               "'%3','UN',1,%4,%5,%6,'%9','C',%7,'S','N','N','%8','2026-03-05')")
                    .arg(l.departamento, l.numero, l.proveedor, QString::number(l.cantidad),
                         QString::number(l.precio),
                         l.moneda.isEmpty() ? QStringLiteral("NULL")
                                            : QLatin1Char('\'') + l.moneda + QLatin1Char('\''),
                         l.nroPco.isEmpty() ? QStringLiteral("NULL")
                                            : QLatin1Char('\'') + l.nroPco + QLatin1Char('\''),
                         l.planilla, l.condicion));
    }
    // `cuantas` lines of one group, numbered from `desde`, each of its own article when asked.
    void lineas(int cuantas, int desde = 1, bool articulosDistintos = false)
    {
        for (int i = desde; i < desde + cuantas; ++i) {
            LineaDePrueba l;
            l.numero = QString::number(i).rightJustified(6, u'0');
            if (articulosDistintos)
                l.articulo = QStringLiteral("B") + l.numero;
            linea(l);
        }
    }
    // Runs the generation with m_p and, instead of printing, records which orders were handed over
    // for print. An empty `cancelada` means nobody interrupts the run.
    Resultado genero(const std::function<bool()> &cancelada = {})
    {
        // Both records start afresh, so what a test reads afterwards belongs to the last run only.
        m_impresas.clear();
        m_impresasEnTransaccion = 0;
        return GeneroOrdenes(m_p, cancelada, [this](const OrdenGenerada &o) {
            m_impresas << o.numero;
            // An order handed over while its transaction is open could still be rolled back after
            // reaching paper; the count of such cases must stay at zero.
            if (Gestion().EnTransaccion())
                ++m_impresasEnTransaccion;
        });
    }
    // First value of a query. When no row comes back it gives "<nada>", so a missing row can't be
    // mistaken for an empty column; converted to a number it is 0.
    QString uno(const QString &consulta)
    {
        const QStringList c = columna(consulta);
        return c.isEmpty() ? QStringLiteral("<nada>") : c.first();
    }
    // `tabla` is pasted after FROM as it is, so it may be a whole join, and `donde` after WHERE.
    // Several tests use a join to count the lines whose stamp agrees with their item.
    int cuento(const QString &tabla, const QString &donde = QStringLiteral("1 = 1"))
    {
        return uno(QStringLiteral("SELECT COUNT(*) FROM ") + tabla + QStringLiteral(" WHERE ") +
                   donde)
            .toInt();
    }

    // Parameters of the next run. SetUp fills dates, branch, deposit and operation; the rest keep
    // the defaults of Parametros until a test sets them, among them the sheet range and the order
    // code.
    Parametros m_p;
    QStringList m_impresas;
    int m_impresasEnTransaccion = 0;
};

TEST_P(GeneracionOrdenesCompra, UnGrupoGrandeSeParteEnOrdenesDeDoscientosConNumerosSeguidos)
{
    // All 450 share sheet, supplier, request and currency, so they are a single group: 200 + 200 +
    // 50 items.
    lineas(450);
    m_p.imprimir = true;
    codigoMovimiento(QStringLiteral("OC"), "1");
    const Resultado r = genero();
    EXPECT_EQ(MensajeFinal(r), QStringLiteral("Proceso Terminado"));
    // A number is the four digits of the branch followed by an eight-digit counter: "0001" and
    // "00000001" for the first.
    const QStringList numeros = {QStringLiteral("000100000001"), QStringLiteral("000100000002"),
                                 QStringLiteral("000100000003")};
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM OCCABEZA ORDER BY NUMERO")), numeros);
    // Item numbers restart at 001 in every order, so the last one equals the count of items: 050
    // in the third, not 450.
    const struct
    {
        const char *numero;
        int items;
        const char *ultimo;
    } ordenes[] = {
        {"000100000001", 200, "200"}, {"000100000002", 200, "200"}, {"000100000003", 50, "050"}};
    for (const auto &o : ordenes) {
        const QString donde = QStringLiteral("NUMERO = '") + QLatin1String(o.numero) + u'\'';
        EXPECT_EQ(cuento(QStringLiteral("OCITEMS"), donde), o.items) << o.numero;
        // ITEM is text of three digits with leading zeros, so MIN and MAX on it agree with the
        // numeric order.
        EXPECT_EQ(uno(QStringLiteral("SELECT MIN(ITEM) FROM OCITEMS WHERE ") + donde),
                  QStringLiteral("001"));
        EXPECT_EQ(uno(QStringLiteral("SELECT MAX(ITEM) FROM OCITEMS WHERE ") + donde),
                  QLatin1String(o.ultimo));
        EXPECT_EQ(cuento(QStringLiteral("REQPROV"),
                         QStringLiteral("NROOCPRA = '") + QLatin1String(o.numero) + u'\''),
                  o.items);
    }
    // Every line stamped with the order of its own item, each a purchase in the history.
    EXPECT_EQ(cuento(QStringLiteral("REQPROV P INNER JOIN OCITEMS I ON I.DEPARTAMENTO = "
                                    "P.DEPARTAMENTO AND I.NROREQ = P.NUMERO AND I.ITEMREQ = "
                                    "P.ITEM AND I.NUMERO = P.NROOCPRA"),
                     QStringLiteral("P.ESTADO = 'G'")),
              450);
    // The requisition item is marked as well as the sheet line: one run updates both tables, and
    // both must reach 'G' for all 450.
    EXPECT_EQ(cuento(QStringLiteral("REQITEMS"), QStringLiteral("ESTADO = 'G'")), 450);
    EXPECT_EQ(cuento(QStringLiteral("RPAITEMS")), 450);
    // The three printed in order, each once its group was committed.
    EXPECT_EQ(m_impresas, numeros);
    EXPECT_EQ(m_impresasEnTransaccion, 0);
    // The header as the sheet gives it: condition, carrier, name, the request for quotation.
    EXPECT_EQ(uno(QStringLiteral("SELECT CODIGO || '|' || CONDCOMPRA || '|' || TRANSPORTE || '|' "
                                 "|| RAZONSOC || '|' || REFERENCIA || '|' || CONGELA || '|' || "
                                 "MONEDAINGR || '|' || MONEDAEMIS || '|' || OPERACION FROM "
                                 "OCCABEZA WHERE NUMERO = '000100000001'")),
              QStringLiteral("OC|01|T1|Proveedor SA|PCO1|S|L|L|01"));
    // Joining with || yields NULL as soon as one part is NULL, so this also proves that none of
    // the three columns was left empty by the insert. The note is the one linea() wrote for
    // requisition 000001.
    EXPECT_EQ(uno(QStringLiteral("SELECT DEPENTRADA || '|' || PLANILLA || '|' || DESADIC FROM "
                                 "OCITEMS WHERE NUMERO = '000100000001' AND ITEM = '001'")),
              QStringLiteral("01|00000001|Nota 000001"));

    // A second run finds nothing left to order.
    const Resultado otra = genero();
    // The lines already carry an order number, so they aren't selected again, and three headers
    // remain.
    EXPECT_TRUE(otra.ordenes.empty());
    EXPECT_EQ(cuento(QStringLiteral("OCCABEZA")), 3);
}

TEST_P(GeneracionOrdenesCompra, UnaFallaEnLaSegundaCabeceraNoDejaNingunaOrdenDelGrupoNiImprime)
{
    // One line over the limit is the smallest group that needs a second header: 200 items and then
    // 1.
    lineas(201);
    m_p.imprimir = true;
    codigoMovimiento(QStringLiteral("OC"), "1");
    // Where the second header's insert falls among the statements of a run, found on a run
    // that is then undone.
    int segunda = 0;
    {
        // With INT_MAX the failing statement is never reached, so the connection merely records
        // what passes through it. The block closes the recorder before the cleanup below, whose
        // statements must not be counted.
        ConexionQueFalla registro(Gestion(), INT_MAX);
        genero();
        int cabeceras = 0;
        // Positions count from one, hence i + 1. The counter goes up only on a header insert,
        // because && evaluates it last, and the search ends once the second is found.
        for (int i = 0; i < registro.sentencias().size() && segunda == 0; ++i)
            if (registro.sentencias()[i].contains(QLatin1String("INSERT INTO OCCABEZA")) &&
                ++cabeceras == 2)
                segunda = i + 1;
    }
    // Zero would mean that the recorded run never wrote a second header, and the failure planted
    // next would prove nothing.
    ASSERT_GT(segunda, 0);
    // Brings the data back to where it was before the recording, including the numbering rows
    // 'SI091%'. If the counter stayed advanced, the next run would start from another state and
    // the position found could no longer be trusted to be the second header.
    for (const char *deshago :
         {"DELETE FROM OCCABEZA", "DELETE FROM OCITEMS", "DELETE FROM RPAITEMS",
          "DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'",
          "UPDATE REQPROV SET NROOCPRA = NULL, ESTADO = 'C'", "UPDATE REQITEMS SET ESTADO = 'C'"})
        ejecuto(QLatin1String(deshago));

    Resultado r;
    {
        ConexionQueFalla falla(Gestion(), segunda);
        r = genero();
        // Makes sure the planted failure really happened; otherwise a run that went well would be
        // judged as one that was rolled back.
        ASSERT_TRUE(falla.fallo());
        // The refused insert is also the last statement recorded: after it the run doesn't go on
        // writing items for the lost group.
        EXPECT_TRUE(falla.sentencias().last().contains(QLatin1String("INSERT INTO OCCABEZA")))
            << falla.sentencias().last().toStdString();
    }
    // Groups are counted, not orders: the two orders that were lost together add one.
    EXPECT_EQ(r.deshechos, 1);
    EXPECT_TRUE(MensajeFinal(r).endsWith(QStringLiteral("Grupos no grabados por un error: 1")))
        << MensajeFinal(r).toStdString();
    EXPECT_EQ(cuento(QStringLiteral("OCCABEZA")), 0);
    EXPECT_EQ(cuento(QStringLiteral("OCITEMS")), 0);
    EXPECT_EQ(cuento(QStringLiteral("RPAITEMS")), 0);
    EXPECT_EQ(cuento(QStringLiteral("REQPROV"), QStringLiteral("NROOCPRA IS NOT NULL")), 0);
    EXPECT_TRUE(m_impresas.isEmpty()) << "the first order of 200 is not printed either";

    // The numbers went back with the group: the next run takes them again. Both orders take the
    // condition of the group's first line.
    ejecuto(QStringLiteral("UPDATE REQPROV SET CONDCOMPRA = '02' WHERE NUMERO <> '000001'"));
    genero();
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO || CONDCOMPRA FROM OCCABEZA ORDER BY NUMERO")),
              (QStringList{QStringLiteral("00010000000101"), QStringLiteral("00010000000201")}));
}

TEST_P(GeneracionOrdenesCompra, CualquierSentenciaQueFallaDeshaceElGrupoYLaSiguienteVezSeGenera)
{
    // Two lines keep the list of writes short while still covering a second item, so that a
    // failure halfway through the items is tried as well.
    lineas(2);
    // The run's writes, found by a run that goes through and is then undone.
    std::vector<int> escrituras;
    {
        ConexionQueFalla registro(Gestion(), INT_MAX);
        genero();
        const QStringList &hechas = registro.sentencias();
        // Keeps the one-based position of every statement that writes; reads are left out. Each
        // position becomes one round of the loop below, so the whole sequence is tested without
        // naming its statements.
        for (int i = 0; i < hechas.size(); ++i)
            for (const char *inicio : {"INSERT", "UPDATE", "DELETE"})
                if (hechas[i].trimmed().startsWith(QLatin1String(inicio), Qt::CaseInsensitive))
                    escrituras.push_back(i + 1);
    }
    // The numbering, the header, two items with their history rows and two stamps each.
    ASSERT_GE(escrituras.size(), 9u);
    // Returns the tables and the numbering to the state before a run. It must be called after
    // every run that wrote something, or the next round wouldn't repeat the recorded sequence and
    // n would hit another statement.
    const auto deshago = [this] {
        for (const char *s : {"DELETE FROM OCCABEZA", "DELETE FROM OCITEMS", "DELETE FROM RPAITEMS",
                              "DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'",
                              "UPDATE REQPROV SET NROOCPRA = NULL, ESTADO = 'C'",
                              "UPDATE REQITEMS SET ESTADO = 'C'"})
            ejecuto(QLatin1String(s));
    };
    // Removes what the recording run itself committed.
    deshago();
    for (const int n : escrituras) {
        QString refusada;
        Resultado r;
        {
            ConexionQueFalla falla(Gestion(), n);
            r = genero();
            // Taken while the failing connection still exists. The list starts at zero, hence n -
            // 1, and value() gives an empty text instead of failing if the run sent fewer
            // statements.
            refusada = falla.sentencias().value(n - 1);
        }
        // Adds the refused statement to any failure message until the end of this round; without
        // it one couldn't tell which of the writes broke the rule.
        SCOPED_TRACE(refusada.toStdString());
        // The five counts describe the group across its tables. For two lines the accepted results
        // are 1 order with 2 of everything else, or five zeros; any mixture is a group written in
        // part.
        const int ordenes = cuento(QStringLiteral("OCCABEZA"));
        const int items = cuento(QStringLiteral("OCITEMS"));
        const int historia = cuento(QStringLiteral("RPAITEMS"));
        const int sellos =
            cuento(QStringLiteral("REQPROV"), QStringLiteral("NROOCPRA IS NOT NULL"));
        const int requeridos = cuento(QStringLiteral("REQITEMS"), QStringLiteral("ESTADO = 'G'"));
        // Whole, when the numbering took its number again after its first statement failed,
        // or absent and counted.
        if (ordenes == 1) {
            // The run recovered by itself, so nothing may be reported as rolled back.
            EXPECT_EQ(r.deshechos, 0);
            EXPECT_EQ(std::tuple(items, historia, sellos, requeridos), std::tuple(2, 2, 2, 2));
            deshago();
            continue;
        }
        EXPECT_EQ(r.deshechos, 1);
        EXPECT_EQ(std::tuple(ordenes, items, historia, sellos, requeridos),
                  std::tuple(0, 0, 0, 0, 0));
        // With the failure gone the same lines must be selectable again, and the order takes
        // number 1: neither the stamps nor the counter kept anything from the failed attempt.
        genero();
        EXPECT_EQ(uno(QStringLiteral("SELECT NUMERO FROM OCCABEZA")),
                  QStringLiteral("000100000001"));
        deshago();
    }
}

TEST_P(GeneracionOrdenesCompra, AgrupadasLasLineasIgualesSumanYCadaLineaLlevaSuPropiaOrden)
{
    // Gathering joins the lines of a group that have the same article into one item, adding their
    // quantities.
    m_p.acumular = true;
    LineaDePrueba l;
    l.numero = QStringLiteral("000001");
    l.cantidad = 2;
    linea(l);
    l.numero = QStringLiteral("000002");
    l.cantidad = 3;
    linea(l);
    // Another currency is a group of its own; another buyer's line is not this user's to order.
    l.numero = QStringLiteral("000003");
    // The same structure is reused, so it keeps article A1 and quantity 3; currency is the
    // difference that separates this line from the previous one.
    l.moneda = QStringLiteral("D");
    linea(l);
    l.numero = QStringLiteral("000004");
    // Back to local currency, so that the buyer is the reason this line stays out and not its
    // group.
    l.moneda.clear();
    l.comprador = QStringLiteral("OTRO");
    linea(l);
    const Resultado r = genero();
    ASSERT_EQ(r.ordenes.size(), 2u);
    // The groups follow the engine's order of a blank currency: each found by its own.
    const QString local = uno(QStringLiteral("SELECT NUMERO FROM OCCABEZA WHERE MONEDAINGR = 'L'"));
    const QString dolares =
        uno(QStringLiteral("SELECT NUMERO FROM OCCABEZA WHERE MONEDAINGR = 'E'"));
    // Quantity 2 + 3 = 5 and packages 1 + 1 = 2. The item comes from two requisitions, so
    // department, number, item and note are blank, and COALESCE keeps a NULL among them from
    // blanking the whole text. Removing ".0" evens out how the engines write a real number.
    EXPECT_EQ(uno(QStringLiteral("SELECT CANTPED || '|' || BULTPED || '|' || "
                                 "COALESCE(DEPARTAMENTO, '') || COALESCE(NROREQ, '') || "
                                 "COALESCE(ITEMREQ, '') || COALESCE(DESADIC, '') FROM OCITEMS "
                                 "WHERE NUMERO = '") +
                  local + u'\'')
                  .replace(QStringLiteral(".0"), QString()),
              QStringLiteral("5|2|"));
    // With gathering on, the request for quotation isn't carried to the header, although all these
    // lines have PCO1.
    EXPECT_EQ(uno(QStringLiteral("SELECT COALESCE(REFERENCIA, '') FROM OCCABEZA WHERE NUMERO = "
                                 "'") +
                  local + u'\''),
              QString());
    // In order of requisition: the two gathered lines share the local order, the third has the
    // dollar order and the fourth, of another buyer, stays without a number.
    EXPECT_EQ(columna(QStringLiteral("SELECT COALESCE(NROOCPRA, '-') FROM REQPROV ORDER BY "
                                     "NUMERO")),
              (QStringList{local, local, dolares, QStringLiteral("-")}));

    // A gathered group split in two orders: each line keeps the number of the order its item
    // went into, not the last one.
    ejecuto(QStringLiteral("DELETE FROM REQPROV"));
    // The two orders of the first half aren't deleted, so the numbering goes on and the next ones
    // are 3 and 4.
    ejecuto(QStringLiteral("DELETE FROM REQITEMS"));
    // Every line needs its own article here: 201 lines of one article would be gathered into a
    // single item and there would be no split.
    lineas(201, 1, true);
    genero();
    EXPECT_EQ(cuento(QStringLiteral("REQPROV"), QStringLiteral("NROOCPRA = '000100000003'")), 200);
    EXPECT_EQ(cuento(QStringLiteral("REQPROV"), QStringLiteral("NROOCPRA = '000100000004'")), 1);
    // Gathered items don't hold the requisition they come from, so the article, "B" plus the
    // line's number, is what links each line to its item.
    EXPECT_EQ(cuento(QStringLiteral("REQPROV P INNER JOIN OCITEMS I ON I.ARTICULO = 'B' || "
                                    "P.NUMERO AND I.NUMERO = P.NROOCPRA")),
              201);
}

TEST_P(GeneracionOrdenesCompra, LaCotizacionDeLaMonedaValeElPrecioYLaMonedaDeImpresionSale)
{
    // One run per row. The rate is 1.25, so 10 becomes 12.5 and 0.1 becomes 0.125 before rounding
    // to two decimals. Printing currency "O" keeps the order's own currency, while "L" changes
    // only the emission to local and leaves price and entry currency as they were.
    const struct
    {
        const char *moneda;
        double precio;
        const char *impresion;
        const char *precioOrden, *ingreso, *emision;
    } casos[] = {
        {"D", 10, "O", "12.5", "E", "E"},
        // Half away from zero on the decimal value: 0.125 is 0.13.
        {"D", 0.1, "O", "0.13", "E", "E"},
        {"", 10, "O", "10", "L", "L"},
        {"D", 10, "L", "12.5", "E", "L"},
        // A currency with no rate is taken as local.
        {"Y", 10, "O", "10", "L", "L"},
    };
    // Gives each case a new requisition number. The lines of earlier cases are already ordered, so
    // every run finds exactly one.
    int n = 0;
    for (const auto &c : casos) {
        ++n;
        LineaDePrueba l;
        l.numero = QString::number(n).rightJustified(6, u'0');
        l.moneda = QLatin1String(c.moneda);
        l.precio = c.precio;
        linea(l);
        m_p.monedaImpresion = QLatin1String(c.impresion);
        const Resultado r = genero();
        // Stops the test when there is no order, since front() on an empty list is undefined.
        ASSERT_EQ(r.ordenes.size(), 1u) << n;
        const QString numero = r.ordenes.front().numero;
        // The value goes through a double so that "12.5" and "12.50", depending on the engine,
        // compare as the same number.
        EXPECT_EQ(
            QString::number(
                uno(QStringLiteral("SELECT PRECIO FROM OCITEMS WHERE NUMERO = '") + numero + u'\'')
                    .toDouble()),
            QLatin1String(c.precioOrden))
            << n;
        EXPECT_EQ(uno(QStringLiteral("SELECT MONEDAINGR || MONEDAEMIS FROM OCCABEZA WHERE NUMERO "
                                     "= '") +
                      numero + u'\''),
                  QLatin1String(c.ingreso) + QLatin1String(c.emision))
            << n;
        // The history keeps the sheet's price.
        EXPECT_EQ(QString::number(uno(QStringLiteral("SELECT PRECIO FROM RPAITEMS ORDER BY "
                                                     "SECUENCIA DESC"))
                                      .toDouble()),
                  QString::number(c.precio))
            << n;
    }
}

TEST_P(GeneracionOrdenesCompra, LosGruposSinProveedorOCodigoSeCuentanEnElMensajeFinal)
{
    // CODFACT is left out, so this supplier exists but offers no order code of its own.
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO) VALUES "
                           "('0000050','Sin Codigo SA','01')"));
    LineaDePrueba l;
    l.numero = QStringLiteral("000001");
    linea(l);
    l.numero = QStringLiteral("000002");
    l.proveedor = QStringLiteral("0000050");
    linea(l);
    l.numero = QStringLiteral("000003");
    // No supplier has this number; the group is counted apart from the one whose supplier merely
    // lacks a code.
    l.proveedor = QStringLiteral("0000099");
    linea(l);
    // "Usar el Código del Proveedor": the supplier without one is skipped, and told.
    const Resultado r = genero();
    EXPECT_EQ(r.ordenes.size(), 1u);
    EXPECT_EQ(MensajeFinal(r),
              QStringLiteral("Proceso Terminado\nGrupos sin proveedor existente, no generados: 1\n"
                             "Grupos sin código de movimiento válido, no generados: 1"));
    // Skipped lines aren't stamped, so they remain available for a run after the supplier has been
    // put right.
    EXPECT_EQ(cuento(QStringLiteral("REQPROV"), QStringLiteral("NROOCPRA IS NULL")), 2);

    // A chosen code that is not an entry of kind "FP" skips every group.
    codigoMovimiento(QStringLiteral("DV"), " ", "DP");
    m_p.codigo = QStringLiteral("DV");
    // Two lines are still open, but the count is 1: the group of the supplier that doesn't exist
    // isn't counted as one without a code.
    EXPECT_EQ(genero().sinCodigo, 1);
}

TEST_P(GeneracionOrdenesCompra, LosBordesDePlanillaSeCompletanAOchoCifras)
{
    // A short text is filled with zeros on the left and a long one keeps its last eight digits.
    // Blank depends on the side: all zeros as lower bound, all nines as upper, so that it leaves
    // the range open.
    const struct
    {
        const char *texto;
        bool hasta;
        const char *borde;
    } casos[] = {{"12", false, "00000012"},
                 {"", false, "00000000"},
                 {"", true, "99999999"},
                 {" 7 ", true, "00000007"},
                 {"123456789", false, "23456789"}};
    for (const auto &c : casos)
        EXPECT_EQ(BordePlanilla(QLatin1String(c.texto), c.hasta), QLatin1String(c.borde))
            << c.texto;

    // The range selects by those bounds and the sheet dates.
    for (const char *planilla : {"00000005", "00000012", "00000020"}) {
        LineaDePrueba l;
        l.numero = QLatin1String(planilla);
        l.planilla = QLatin1String(planilla);
        linea(l);
    }
    // "6" becomes 00000006 and "12" becomes 00000012: sheet 5 is below, sheet 20 above, and sheet
    // 12 enters because the upper bound is included.
    m_p.desdePlanilla = QStringLiteral("6");
    m_p.hastaPlanilla = QStringLiteral("12");
    EXPECT_EQ(genero().ordenes.size(), 1u);
    // A blank upper bound now lets in sheets 5 and 20, the ones still without an order.
    m_p.desdePlanilla = QStringLiteral("1");
    m_p.hastaPlanilla.clear();
    m_p.desdeFecha = m_p.hastaFecha = QDate(2026, 3, 6);
    EXPECT_TRUE(genero().ordenes.empty()) << "outside the sheet dates";
    // The range is now 5 to 6 March, and the sheets dated the 5th are found: the lower date is
    // included too.
    m_p.desdeFecha = QDate(2026, 3, 5);
    EXPECT_EQ(genero().ordenes.size(), 2u);
}

TEST_P(GeneracionOrdenesCompra, UnaLineaQueOtraTerminalOrdenoDeshaceSuGrupoYLaCorridaSigue)
{
    LineaDePrueba l;
    l.numero = QStringLiteral("000001");
    linea(l);
    l.numero = QStringLiteral("000002");
    l.planilla = QStringLiteral("00000002");
    linea(l);
    // After the selection read them, another workstation orders the first sheet's line.
    bool hecho = false;
    // The cancel question serves as a hook: the run asks it after its selection, which is the
    // moment another workstation has to step in. `hecho` limits the change to the first call, and
    // returning false lets the run continue.
    const Resultado r = genero([&] {
        if (!hecho)
            ejecuto(QStringLiteral("UPDATE REQPROV SET NROOCPRA = 'OTRA' WHERE NUMERO = "
                                   "'000001'"));
        hecho = true;
        return false;
    });
    // The first sheet's line no longer is as it was read, so its group is rolled back while the
    // second sheet is ordered as usual.
    EXPECT_EQ(r.deshechos, 1);
    ASSERT_EQ(r.ordenes.size(), 1u);
    // The other workstation's stamp survives; it isn't overwritten by the run that came late.
    EXPECT_EQ(columna(QStringLiteral("SELECT NROOCPRA FROM REQPROV ORDER BY NUMERO")),
              (QStringList{QStringLiteral("OTRA"), r.ordenes.front().numero}));
    EXPECT_EQ(cuento(QStringLiteral("OCCABEZA")), 1);
    // Other messages may appear during the run, so the one about changed data is searched among
    // all that were shown.
    bool avisado = false;
    for (const auto &m : dialogos.mostrados())
        avisado = avisado || m.texto == QStringLiteral("Los datos han sido cambiados por otra "
                                                       "terminal. Oprima ACEPTAR para volver a "
                                                       "intentar.");
    EXPECT_TRUE(avisado);
}

TEST_P(GeneracionOrdenesCompra, DosPuestosSobreElMismoRangoOrdenanCadaLineaUnaSolaVez)
{
    for (const char *planilla : {"00000001", "00000002", "00000003"}) {
        LineaDePrueba l;
        l.planilla = QLatin1String(planilla);
        for (const char *numero : {"1", "2"}) {
            // Sheet and digit together, such as "000000021", give each of the six lines its own
            // requisition number.
            l.numero = QLatin1String(planilla) + QLatin1String(numero);
            linea(l);
        }
    }
    // A second workstation on the same database; whatever runs inside actuo() is done as that
    // workstation.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Both select the same lines; the other workstation writes its orders between this one's
    // selection and its first group, and again after that group.
    Resultado suya, suyaDespues;
    int vistas = 0;
    // By the first question this run has made its selection, so the full generation of the other
    // one takes place between reading and writing. From then on all the lines held here are out of
    // date.
    const Resultado mia = genero([&] {
        if (++vistas == 1)
            otro.actuo([&] { suya = GeneroOrdenes(m_p, {}, {}); });
        return false;
    });
    otro.actuo([&] { suyaDespues = GeneroOrdenes(m_p, {}, {}); });
    // One order per sheet for the workstation that wrote first.
    EXPECT_EQ(suya.ordenes.size(), 3u);
    EXPECT_TRUE(mia.ordenes.empty());
    // Each of the three sheets is tried and rolled back on its own; losing the first doesn't end
    // the run.
    EXPECT_EQ(mia.deshechos, 3);
    EXPECT_TRUE(suyaDespues.ordenes.empty());
    EXPECT_EQ(cuento(QStringLiteral("OCCABEZA")), 3);
    // Six lines give six items. Twelve would mean that both workstations had ordered them.
    EXPECT_EQ(cuento(QStringLiteral("OCITEMS")), 6);
    EXPECT_EQ(cuento(QStringLiteral("REQPROV P INNER JOIN OCITEMS I ON I.NROREQ = P.NUMERO AND "
                                    "I.NUMERO = P.NROOCPRA")),
              6);
}

// A workstation killed while it generates forty orders: each order stands whole or not at all,
// every stamped line has its item and every item its history row; a run afterwards orders what
// was left, once.
TEST_P(GeneracionOrdenesCompra, UnPuestoMatadoMientrasGeneraDejaCadaGrupoEnteroOAusente)
{
    codigoMovimiento(QStringLiteral("OC"), "1");
    // Forty sheets of five lines, hence forty groups and 200 lines: enough for the process to be
    // still working after its first few orders.
    for (int h = 1; h <= 40; ++h)
        for (int n = 1; n <= 5; ++n) {
            LineaDePrueba l;
            l.planilla = QString::number(h).rightJustified(8, u'0');
            // Three digits of the sheet and one of the line, "0125" for the fifth line of sheet
            // 12, so no two requisitions coincide.
            l.numero = l.planilla.right(3) + QString::number(n);
            linea(l);
        }
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    const SesionesDelServidor::Anotadas sesiones(GetParam());
    // The generation runs in a process of its own because it is going to be killed, which can't be
    // done to the test itself.
    QProcess p;
    p.start(
        RutasDePrueba::ProgramaVecino(QStringLiteral("generador_ordenes_de_prueba")),
        {postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"), base->archivoSqlite()});
    ASSERT_TRUE(p.waitForStarted());
    // Killed once it has committed a few groups, while it writes the next.
    int dichas = 0;
    // Counts the lines beginning with "ORDEN" until there are three. The wait also ends if the
    // program stops by itself, so an early exit shows up at once and not after the full minute.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            while (p.canReadLine())
                dichas += p.readLine().startsWith("ORDEN") ? 1 : 0;
            return dichas >= 3 || p.state() == QProcess::NotRunning;
        },
        60000));
    ASSERT_TRUE(sesiones.Mato(p));
    ASSERT_TRUE(BaseIntegra(GetParam()));
    const int ordenes = cuento(QStringLiteral("OCCABEZA"));
    EXPECT_GE(ordenes, 3);
    EXPECT_LT(ordenes, 40) << "killed before the end";
    // The exact number of orders depends on when the process died, so every other count is
    // expressed through it: five rows per order in each table. A group cut in the middle would
    // break one of these equalities.
    EXPECT_EQ(cuento(QStringLiteral("OCITEMS")), ordenes * 5);
    EXPECT_EQ(cuento(QStringLiteral("RPAITEMS")), ordenes * 5);
    EXPECT_EQ(cuento(QStringLiteral("REQPROV"), QStringLiteral("NROOCPRA IS NOT NULL")),
              ordenes * 5);
    // Equal counts could hide stamps exchanged between orders; the join requires each line to have
    // an item in the very order it names, with the same sheet.
    EXPECT_EQ(cuento(QStringLiteral("REQPROV P INNER JOIN OCITEMS I ON I.NROREQ = P.NUMERO AND "
                                    "I.NUMERO = P.NROOCPRA AND I.PLANILLA = P.PLANILLA")),
              ordenes * 5);
    EXPECT_EQ(cuento(QStringLiteral("REQITEMS"), QStringLiteral("ESTADO = 'G'")), ordenes * 5);

    const Resultado r = genero();
    // Together with those already committed this makes forty, so nothing was lost and nothing
    // ordered twice.
    EXPECT_EQ(int(r.ordenes.size()), 40 - ordenes);
    EXPECT_EQ(cuento(QStringLiteral("OCCABEZA")), 40);
    EXPECT_EQ(cuento(QStringLiteral("REQPROV"), QStringLiteral("NROOCPRA IS NULL")), 0);
    EXPECT_EQ(cuento(QStringLiteral("OCITEMS")), 200);
}

TEST_P(GeneracionOrdenesCompra, UnNumeroQueElProveedorYaTieneSeSalta)
{
    // An order typed by hand under the counter's next number, and another supplier's under the
    // one after: only the supplier's own is passed over.
    ejecuto(QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO) VALUES "
                           "('0000042','000100000001'),('0000050','000100000002')"));
    lineas(1);
    const Resultado r = genero();
    ASSERT_EQ(r.ordenes.size(), 1u);
    // Number 1 is taken by this same supplier and is passed over. Number 2 exists for supplier
    // 0000050 and is used all the same: a number has to be free within its supplier.
    EXPECT_EQ(r.ordenes.front().numero, QStringLiteral("000100000002"));
    EXPECT_EQ(cuento(QStringLiteral("OCITEMS"), QStringLiteral("NUMERO = '000100000002'")), 1);
}

TEST_P(GeneracionOrdenesCompra, CanceladaLaCorridaQuedanLosGruposYaGrabados)
{
    for (const char *planilla : {"00000001", "00000002", "00000003"}) {
        LineaDePrueba l;
        l.numero = QLatin1String(planilla);
        l.planilla = QLatin1String(planilla);
        linea(l);
    }
    // Asked at the second line and not confirmed, asked again at the third and confirmed: the
    // first sheet was written when the second began, the second is the one being gathered.
    dialogos.respondo(Dialogos::Respuesta::No);
    // Answers are given in the order they were queued: first No, then Yes.
    dialogos.respondo(Dialogos::Respuesta::Si);
    int vistas = 0;
    const Resultado r = genero([&] { return ++vistas >= 2; });
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Está seguro que desea cancelar el proceso ?."));
    EXPECT_TRUE(r.interrumpido);
    EXPECT_EQ(MensajeFinal(r), QStringLiteral("Proceso Interrumpido"));
    // Sheet 1 was already committed and stays. Sheet 2 was gathered but not written, and sheet 3
    // never began, which leaves two lines without an order.
    EXPECT_EQ(r.ordenes.size(), 1u);
    EXPECT_EQ(cuento(QStringLiteral("REQPROV"), QStringLiteral("NROOCPRA IS NULL")), 2);
}

TEST_P(GeneracionOrdenesCompra, ConNESKElPrecioEsElUltimoDeCompraYLaOrdenNoSeCongela)
{
    // Different from the sheet's price of 10, so the result shows which of the two was taken.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PRULTCPAME = 7.5"));
    DatosGenerales.NMOD = QStringLiteral("NESK");
    lineas(1);
    const Resultado r = genero();
    // Cleared before the assertions, since a fatal one returns from the test at that point.
    DatosGenerales.NMOD.clear();
    ASSERT_EQ(r.ordenes.size(), 1u);
    EXPECT_EQ(uno(QStringLiteral("SELECT PRECIO FROM OCITEMS")).toDouble(), 7.5);
    // CONGELA 'N', entry currency 'E' and emission 'L'. The entry is foreign even though the sheet
    // line has no currency.
    EXPECT_EQ(uno(QStringLiteral("SELECT CONGELA || MONEDAINGR || MONEDAEMIS FROM OCCABEZA")),
              QStringLiteral("NEL"));
}

TEST_P(GeneracionOrdenesCompra, LaVentanaControlaLasFechasYCombosYCorreLaGeneracion)
{
    filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
    // The "N" in position 23 marks a deposit that doesn't receive goods, which keeps it out of the
    // list: of the two rows just one is offered.
    filaTablas(QStringLiteral("SI15102"), funcionTablas({{1, "Sin recepcion"}, {23, "N"}}));
    filaTablas(QStringLiteral("SI25101"), funcionTablas({{1, "Compra local"}}));
    filaTablas(QStringLiteral("SI2610001"), funcionTablas({{1, "Casa central"}}));
    DatosGenerales.Sucursal = QStringLiteral("0001");
    lineas(2);
    FRMAltaOrdCompras v;
    v.show();
    // A widget can have the keyboard focus only in an active window, and the checks below look at
    // where the focus goes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    Campos::Tabla &c = v.Campos();
    const auto combo = [&c](const char *nombre) {
        return c.Control<ComboMultiColumna>(QLatin1String(nombre));
    };
    // What the boxes offer: the deposits that receive goods, the entry codes of kind "FP" and
    // each supplier's own, the three print currencies with "O" chosen.
    EXPECT_EQ(combo("COMDeposito")->ListCount(), 1);
    ASSERT_EQ(combo("COMCodMovimiento")->ListCount(), 2);
    int delProveedor = -1;
    for (int i = 0; i < 2; ++i)
        if (combo("COMCodMovimiento")->Columna(i, 0).isEmpty())
            delProveedor = i;
    // The row is found by its blank first column, because its place in the list isn't taken for
    // granted.
    ASSERT_GE(delProveedor, 0);
    EXPECT_EQ(combo("COMCodMovimiento")->Columna(delProveedor, 1),
              QStringLiteral("Usar el Código del Proveedor"));
    EXPECT_EQ(combo("COMImpresion")->Valor(), QStringLiteral("O"));
    EXPECT_EQ(combo("COMOperacion")->ListCount(), 1);
    EXPECT_EQ(combo("COMSucursal")->Valor(), QStringLiteral("0001"));
    // The branch comes from the general data and can't be changed in this window.
    EXPECT_FALSE(combo("COMSucursal")->isEnabled());
    EXPECT_EQ(c.Valor(QStringLiteral("TXTDesdeFecha")).toDate(), QDate::currentDate());
    // Gathering on paper follows the print's box.
    auto *imprimir = c.Control<QCheckBox>(QStringLiteral("CHKImprimir"));
    auto *agrupa = c.Control<QCheckBox>(QStringLiteral("CHKAcumularImpresion"));
    EXPECT_FALSE(agrupa->isEnabled());
    imprimir->setChecked(true);
    EXPECT_TRUE(agrupa->isEnabled());
    agrupa->setChecked(true);
    imprimir->setChecked(false);
    // Turning printing off both disables the box and clears it; a tick left in a disabled box
    // would still be read when the run starts.
    EXPECT_FALSE(agrupa->isEnabled());
    EXPECT_FALSE(agrupa->isChecked());

    // The checks in order, each stopping at its field.
    c.Control<EditFecha>(QStringLiteral("TXTDesdeFecha"))->setValor(QDate(2026, 3, 31));
    c.Control<EditFecha>(QStringLiteral("TXTHastaFecha"))->setValor(QDate(2026, 3, 1));
    v.Acepto();
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    // Waited for rather than read at once, so the check also holds if the focus arrives with a
    // later event.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return c.Control(QStringLiteral("TXTHastaFecha"))->hasFocus(); }));
    c.Control<EditFecha>(QStringLiteral("TXTDesdeFecha"))->setValor(QDate(2026, 3, 1));
    c.Control<EditFecha>(QStringLiteral("TXTHastaFecha"))->setValor(QDate(2026, 3, 31));
    combo("COMDeposito")->setListIndex(0);
    combo("COMCodMovimiento")->setListIndex(0);
    // Everything else is filled in, so the missing operation is the one reason left to stop.
    combo("COMOperacion")->setListIndex(-1);
    // Forgets the date warning shown before; otherwise the check for no dialogs would find that
    // one.
    dialogos.olvido();
    v.Acepto();
    // An incomplete combo is pointed out by moving the focus to it, with no message.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo("COMOperacion")->hasFocus(); }));
    EXPECT_EQ(cuento(QStringLiteral("OCCABEZA")), 0);

    // A blank "Hasta" is every sheet from "Desde" on, written back; the supplier's own code.
    combo("COMOperacion")->setListIndex(0);
    combo("COMCodMovimiento")->setListIndex(delProveedor);
    c.Control<EditTexto>(QStringLiteral("TXTCampo0"))->setText(QStringLiteral("1"));
    v.Acepto();
    EXPECT_EQ(c.Control<EditTexto>(QStringLiteral("TXTCampo1"))->text(),
              QStringLiteral("99999999"));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(uno(QStringLiteral("SELECT CODIGO || OPERACION FROM OCCABEZA")),
              QStringLiteral("OC01"));
    EXPECT_EQ(uno(QStringLiteral("SELECT MIN(DEPENTRADA) FROM OCITEMS")), QStringLiteral("01"));
    EXPECT_FALSE(v.EnProceso());
    // The branch box is disabled at all times, so what tells that the form was released after the
    // run is its container.
    EXPECT_TRUE(c.Control(QStringLiteral("COMSucursal"))->parentWidget()->isEnabled());

    // "&Cancelar" pressed while it runs asks, and Yes stops it before anything is written.
    lineas(1, 10);
    auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
    ASSERT_NE(cancelar, nullptr);
    // The click is queued and arrives when events are processed, that is, inside Acepto(). It has
    // to be arranged beforehand because Acepto() returns only when the run is over.
    QTimer::singleShot(0, cancelar, &QPushButton::click);
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    // The question and then the final message: two dialogs in all.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Está seguro que desea cancelar el proceso ?."));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    // The one order is that of the previous run; the new line was not ordered.
    EXPECT_EQ(cuento(QStringLiteral("OCCABEZA")), 1);
    EXPECT_TRUE(v.isVisible()) << "the cancel stopped the run, not the window";
}

// The generated orders printed on the purchase orders' copy rows of letter "1".
class ImpresionOrdenesGeneradas : public GeneracionOrdenesCompra
{
protected:
    // Adds to the base data what a print needs: tax rows, a matrix printer on a port the test can
    // read, and the header, item and footer formats of letter "1".
    void SetUp() override
    {
        GeneracionOrdenesCompra::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        filaTablas(QStringLiteral("SI021A01"),
                   funcionTablas({{1, "IVA 21"}, {19, "DCCCC"}, {26, "  21.00"}}));
        filaTablas(QStringLiteral("SI021P01"), funcionTablas({{1, "Inscripto"}, {19, "AAAAA"}}));
        filaTablas(QStringLiteral("SI021I08"), funcionTablas({{1, "Interno"}, {19, "AAAAA"}}));
        m_puerto = definoMatricialEnPuerto();
        formatoDePrueba(QStringLiteral("1"), "C",
                        {CampoDeFormato(u'1', 1, "A15", 13), CampoDeFormato(u'1', 16, "A14", 10)});
        // Each field gives its line, column, code and width. The article goes at 1, the item
        // number at 6, the quantity in columns 20 to 25 and the amount in 30 to 39, which is where
        // the runs of blanks in the expected lines come from.
        formatoDePrueba(QStringLiteral("1"), "I",
                        {CampoDeFormato(u'1', 1, "A01", 4), CampoDeFormato(u'1', 6, "A12", 3),
                         CampoDeFormato(u'1', 20, "N02", 6, u'C'),
                         CampoDeFormato(u'1', 30, "N10", 10, u'I')});
        formatoDePrueba(
            QStringLiteral("1"), "P",
            {CampoDeFormato(u'1', 1, "A00", 14), CampoDeFormato(u'1', 30, "N10", 10, u'I')});
        // The letter leads to the formats defined above and to the copy rows 'SI141OC1', so all of
        // them have to use "1".
        codigoMovimiento(QStringLiteral("OC"), "1");
        m_p.imprimir = true;
    }
    // Twelve item lines: ten items a sheet, two kept for the carried line.
    void copia(const char *secuencia, const char *nombre, bool mail, const char *lineas = "12")
    {
        // The key joins the code "OC", the letter "1" and the copy's sequence; one row makes one
        // copy.
        filaTablas(QStringLiteral("SI141OC1") + QLatin1String(secuencia),
                   CopiaDeOrden(nombre, "S", mail, lineas));
    }
    // Generates and prints for real, then returns what reached the port as lines, without the
    // blank ones. Lines are trimmed on both sides, so the column where a line begins can't be seen
    // in the result, only the distances within it.
    QStringList impreso()
    {
        QByteArray recibido;
        {
            // The reading end is opened before the generation starts and its bytes are collected
            // before it closes, so the whole print falls within its life.
            ExtremoDelPuerto extremo(m_puerto);
            GeneroOrdenes(m_p, {}, [this](const OrdenGenerada &o) {
                ImprimoOrdenGenerada(o, m_agrupaImpresion);
            });
            recibido = extremo.recibido();
        }
        QStringList l;
        for (const QString &x : QString::fromLatin1(recibido).split(QStringLiteral("\r\n")))
            if (!x.trimmed().isEmpty())
                l << x.trimmed();
        return l;
    }
    QString m_puerto;
    // Affects the paper alone: it is passed to the print and not to the generation, so the stored
    // order keeps all its items.
    bool m_agrupaImpresion = false;
};

TEST_P(ImpresionOrdenesGeneradas, CadaOrdenSeImprimeTrasSuGrupoConSusItemsYSuTotal)
{
    copia("01", "ORIGINAL", false);
    lineas(3);
    dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
    const QStringList l = impreso();
    // first() and last() need at least one line.
    ASSERT_FALSE(l.isEmpty());
    // Compares the end of the line alone, so anything sent to the printer ahead of the text
    // doesn't matter.
    EXPECT_TRUE(l.first().endsWith(QStringLiteral("0001-00000001  ORIGINAL")))
        << l.first().toStdString();
    for (const char *item : {"001", "002", "003"})
        EXPECT_TRUE(l.contains(QStringLiteral("A1   ") + QLatin1String(item) +
                               QStringLiteral("             1,00         10,00")))
            << item << "\n"
            << l.join(u'\n').toStdString();
    // Three items of 10 with their VAT of 21 %.
    EXPECT_EQ(l.last(), QStringLiteral("Ferreteria Sur                    36,30"));
    // The supplier has no province: looked up for the print, it stays blank, untold.
    for (const auto &m : dialogos.mostrados())
        EXPECT_EQ(m.texto, QStringLiteral("Impresión Correcta ?"));

    // Without copy rows for the code's letter nothing prints and nothing is asked.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141OC1%'"));
    // Starts at 10 to keep clear of the requisitions 1 to 3 used above.
    lineas(1, 10);
    dialogos.olvido();
    EXPECT_TRUE(impreso().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // The lack of copy rows stops the print, not the order: the second one is stored.
    EXPECT_EQ(cuento(QStringLiteral("OCCABEZA")), 2);
}

TEST_P(ImpresionOrdenesGeneradas, LasHojasLlevanElTransporteDeLoImpresoAntes)
{
    // With 25 items of 10 the first sheet takes 10 and carries 100,00; the second takes 9 more and
    // carries 190,00; the last has the remaining 6. Each carried amount appears twice, at the foot
    // of one sheet and at the head of the next.
    const struct
    {
        const char *lineas;
        QStringList transportes;
    } casos[] = {
        // Ten items on the first sheet, nine after each carried line, six on the last.
        {"12",
         {QStringLiteral("Transporte                       100,00"),
          QStringLiteral("Transporte                       100,00"),
          QStringLiteral("Transporte                       190,00"),
          QStringLiteral("Transporte                       190,00")}},
        // Two item lines or fewer: no breaks at all.
        {"02", {}},
    };
    // Declared outside the loop so that the second case uses numbers 26 to 50 and doesn't repeat
    // those of the first.
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lineas);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141OC1%'"));
        copia("01", "ORIGINAL", false, c.lineas);
        // The description, where the carried line says "Transporte", in place of the article.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI6411I%'"));
        formatoDePrueba(QStringLiteral("1"), "I",
                        {CampoDeFormato(u'1', 1, "A02", 10), CampoDeFormato(u'1', 12, "A12", 3),
                         CampoDeFormato(u'1', 20, "N02", 6, u'C'),
                         CampoDeFormato(u'1', 30, "N10", 10, u'I')});
        for (int i = 0; i < 25; ++i) {
            LineaDePrueba l;
            l.numero = QString::number(++n).rightJustified(6, u'0');
            linea(l);
        }
        dialogos.respondo(Dialogos::Respuesta::Si);
        const QStringList l = impreso();
        EXPECT_EQ(l.filter(QStringLiteral("Transporte")), c.transportes)
            << l.join(u'\n').toStdString();
        // Counts the item lines by description and item number, 001 to 025, which proves that no
        // item is lost or repeated at a page break.
        EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^Tornillo   0[0-9][0-9] "))).size(),
                  25);
        // 250 plus 21 % is 302,50: the carried amounts are not added into the total.
        EXPECT_EQ(l.last(), QStringLiteral("Ferreteria Sur                   302,50"));
    }
}

TEST_P(ImpresionOrdenesGeneradas, LaDescripcionAdicionalSaleLineaPorLineaBajoSuItem)
{
    copia("01", "ORIGINAL", false);
    filaTablas(QStringLiteral("SI6411I005"), CampoDeFormato(u'2', 6, "A19", 20));
    filaTablas(QStringLiteral("SI6411I006"), CampoDeFormato(u'3', 6, "A20", 20));
    lineas(1);
    // Bound as a parameter, so the line break reaches the column as a real character and splits
    // the note in two.
    ASSERT_TRUE(Gestion().Execute(QStringLiteral("UPDATE REQITEMS SET DESADIC = ?"),
                                  {QStringLiteral("Entregar en planta\nHorario 8-12")}));
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList l = impreso();
    // Skips the header line. The notes are printed from column 6, but impreso() trims that
    // indentation.
    EXPECT_EQ(l.mid(1, 3),
              (QStringList{QStringLiteral("A1   001             1,00         10,00"),
                           QStringLiteral("Entregar en planta"), QStringLiteral("Horario 8-12")}))
        << l.join(u'\n').toStdString();
}

TEST_P(ImpresionOrdenesGeneradas, AgrupadaLaImpresionLosArticulosIgualesSonUnaLineaSinItem)
{
    copia("01", "ORIGINAL", false);
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS) VALUES "
                           "('B1','Tuerca','01')"));
    // The two lines of A1 are kept apart by one of B1, so the gathering can't depend on equal
    // articles being next to each other.
    for (const auto &[numero, articulo, cantidad] :
         {std::tuple{"000001", "A1", 2.0}, std::tuple{"000002", "B1", 1.0},
          std::tuple{"000003", "A1", 3.0}}) {
        LineaDePrueba l;
        l.numero = QLatin1String(numero);
        l.articulo = QLatin1String(articulo);
        l.cantidad = cantidad;
        linea(l);
    }
    m_agrupaImpresion = true;
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList l = impreso();
    // The order keeps its three items; the paper shows two lines, neither with its number.
    EXPECT_EQ(cuento(QStringLiteral("OCITEMS")), 3);
    // A1 adds 2 + 3 = 5 units, 50,00. The item number's columns stay blank because the line stands
    // for more than one item.
    EXPECT_EQ(l.mid(1, 2), (QStringList{QStringLiteral("A1                   5,00         50,00"),
                                        QStringLiteral("B1                   1,00         10,00")}))
        << l.join(u'\n').toStdString();
    // 60 of goods plus 21 % is 72,60, the same total the ungrouped print would give.
    EXPECT_EQ(l.last(), QStringLiteral("Ferreteria Sur                    72,60"));
}

TEST_P(ImpresionOrdenesGeneradas, LaPercepcionNoPasaSuMinimoYElTotalLaDejaAfuera)
{
    copia("01", "ORIGINAL", false);
    // An article with VAT of 21 % and a VAT perception of 3 %, at a minimum of 3.
    filaTablas(
        QStringLiteral("SI021A02"),
        funcionTablas({{1, "IVA y percepcion"}, {19, "DCCDC"}, {26, "  21.00"}, {47, "   3.00"}}));
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS) VALUES "
                           "('P1','Perno','02')"));
    // Global, like the rest of the general data; TearDown clears it.
    DatosGenerales.MinimoPerc = 3;
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI6411P%'"));
    // The perception goes at the left of the footer and the total at column 30. When no perception
    // is due the left part is blank, and the trimmed line is reduced to the total.
    formatoDePrueba(
        QStringLiteral("1"), "P",
        {CampoDeFormato(u'1', 1, "N09", 8, u'I'), CampoDeFormato(u'1', 30, "N10", 10, u'I')});
    // The perception applies only above the minimum, not at it. For 10 units it would be exactly
    // 3,00 and the total is still 100 x 1.21 = 121,00; for 11 it is 3,30, and 133,10 + 3,30 gives
    // 136,40.
    const struct
    {
        double cantidad;
        const char *pie;
    } casos[] = {
        {9, "108,90"},                               // 2.70 below the minimum
        {10, "121,00"},                              // 3.00 at it
        {11, "3,30                         136,40"}, // 3.30 above it
    };
    int n = 0;
    for (const auto &c : casos) {
        LineaDePrueba l;
        l.numero = QString::number(++n).rightJustified(6, u'0');
        l.articulo = QStringLiteral("P1");
        l.cantidad = c.cantidad;
        linea(l);
        dialogos.respondo(Dialogos::Respuesta::Si);
        const QStringList impresas = impreso();
        // value() returns an empty text when nothing was printed, so the case fails with its
        // message and the following ones still run.
        EXPECT_EQ(impresas.value(impresas.size() - 1), QLatin1String(c.pie))
            << c.cantidad << "\n"
            << impresas.join(u'\n').toStdString();
    }
}

// The same with the buyer's mail going to a local SMTP server.
class CorreoOrdenesGeneradas : public ConCorreoDeVentas<ImpresionOrdenesGeneradas>
{
};

TEST_P(CorreoOrdenesGeneradas, LaCopiaPorMailVaALaDireccionOCDelProveedor)
{
    copia("01", "ORIGINAL", false);
    // The second copy is sent by mail, the first goes to the printer; both come from the same
    // order.
    copia("02", "PROVEEDOR", true);
    LineaDePrueba l;
    l.numero = QStringLiteral("000001");
    l.comprador = QStringLiteral("GENERICO");
    linea(l);
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The paper copy comes out even though the mail copy has nowhere to go.
    EXPECT_FALSE(impreso().isEmpty());
    EXPECT_TRUE(m_servidor.recibidos().isEmpty()) << "the supplier has no \"OC\" address";

    ejecuto(QStringLiteral("INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
                           "('0000042','OC','compras@proveedor.com')"));
    l.numero = QStringLiteral("000002");
    linea(l);
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The printed lines don't matter here; the call is made for the mail it sends.
    impreso();
    const QList<QJsonObject> recibidos = m_servidor.recibidos();
    // One message for the new order. The first order, printed before the address existed, isn't
    // sent late.
    ASSERT_EQ(recibidos.size(), 1);
    // The message as received, headers included. Its subject is the name of the copy, "PROVEEDOR".
    const QString texto = recibidos.first()[QStringLiteral("texto")].toString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Subject: PROVEEDOR")));
    EXPECT_TRUE(texto.contains(QStringLiteral("compras@proveedor.com")));
    // The body holds the order's header line with number 2, that of the order just generated, and
    // the copy's name.
    EXPECT_TRUE(recibidos.first()[QStringLiteral("cuerpo")].toString().contains(
        QStringLiteral("0001-00000002  PROVEEDOR")));
}

// Parameterised tests run only where their fixture is instantiated. Each of the three needs its
// own line: inheriting from a fixture doesn't bring its tests along.
TMOX_MOTORES_DE_PRUEBA(GeneracionOrdenesCompra);
TMOX_MOTORES_DE_PRUEBA(ImpresionOrdenesGeneradas);
TMOX_MOTORES_DE_PRUEBA(CorreoOrdenesGeneradas);

} // namespace
