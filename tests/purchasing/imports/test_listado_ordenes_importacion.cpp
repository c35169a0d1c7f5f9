// The import order listing on each engine, on a small company of two suppliers and a customs
// agent, and four order versions (two states, two banks, one received; one with containers,
// items of which one has no packages, and expenses; one without agent; one with a blank bank):
// the whole text compared byte for byte with its expected file, the lines each ordering and
// level prints, the expense summary, the workbook's cells and the page frame.

#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ListadoDePrueba.h"
#include "ListadoOrdenesImportacion.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ListadoDePrueba::Cuento;
using PedidoOI = ListadoOrdenesImportacion::Pedido;

class ListadoOrdenesImportacionPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalBultos = 0;
        DatosGenerales.DecimalCantidades = 0;
        DatosGenerales.DecimalPreciosImp = 3;
        DatosGenerales.DecimalImporteImp = 2;
        DatosGenerales.DecimalCantidadesImp = 1;

        for (const char *p : {"'0000001','Metalurgica Andes'", "'0000002','Textil Norte'",
                              "'0000009','Despachos Rapidos'"})
            ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES (%1)")
                        .arg(QLatin1String(p)));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                               "('0000100','Obras del Plata')"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MODIFDESCR) VALUES "
                               "('A00001','Bulones','N'),('A00002','Arandelas','S')"));
        filaTablas(QStringLiteral("SI06101"), funcionTablas({{1, "Buenos Aires"}}));

        // Metalurgica Andes: a received order through the agent, in state 01 and bank 001, with
        // everything; a second one in state 01 and bank 002. Textil Norte: one without agent in
        // state 02, and one with a blank bank, which the default bank range leaves out.
        cabecera("00000001", "0000001", "0000009", "01", "001", QDate(2026, 3, 5),
                 QDate(2026, 4, 5), "000100000123", "Primer embarque del ano entero");
        cabecera("00000002", "0000002", "", "02", "002", QDate(2026, 3, 10), QDate(2026, 4, 10), "",
                 "Sin despachante");
        cabecera("00000003", "0000001", "0000009", "01", "002", QDate(2026, 3, 10),
                 QDate(2026, 4, 20), "", "");
        cabecera("00000004", "0000002", "", "02", "", QDate(2026, 3, 12), QDate(2026, 4, 12), "",
                 "Sin banco");
        ejecuto(QStringLiteral("UPDATE OICABEZA SET CLIENTE='0000100',ADUANA='01',COTIZ1=950.5 "
                               "WHERE ORDENIMP='00000001'"));
        ejecuto(QStringLiteral("INSERT INTO OICONT (ORDENIMP,SECUENCIA,HISTORICO,ITEM,DESCRIPCION,"
                               "TIPO,OBSERVACIONES) VALUES ('00000001','01','00','01','Cont. 40 "
                               "pies','D','Refrigerado'),('00000001','01','00','02','Cont. 20 "
                               "pies','S','')"));
        item("001", "A00001", "", 2, 100, 1.5, 150, 160, 3.25, 1, 0, 2, 100);
        // No packages ordered: left out of the items, whatever its quantity.
        item("002", "A00001", "", 0, 5, 1, 5, 5, 0, 0, 0, 0, 0);
        item("003", "A00002", "Arandela especial", 1, 40, 0.5, 20, 22, 0, 1, 40, 0, 0);
        gasto("00000001", "01", "FOB", 1000, 0, 1000, 100, 0, 100);
        gasto("00000001", "05", "Flete", 200, 50, 250, 20, 5, 25);
        gasto("00000002", "05", "Flete maritimo", 80, 0, 80, 8, 0, 8);
        gasto("00000003", "01", "FOB", 500, 0, 500, 50, 0, 50);
        gasto("00000004", "01", "FOB", 70, 0, 70, 7, 0, 7);
    }
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        EstacionDePrueba::TearDown();
    }

    void cabecera(const char *orden, const char *proveedor, const char *despachante,
                  const char *estado, const char *banco, const QDate &emision, const QDate &vto,
                  const char *recepcion, const char *observacion)
    {
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,PROVEEDOR,"
                           "DESPACHANTE,ESTADO,BANCO,FECEMISION,FECHAVTO,COMPREC,OBSERVACION,"
                           "MONEDA,TIPOPRECIO) VALUES (?,'01','00',?,?,?,?,?,?,?,?,'DOLAR','FOB')"),
            {QLatin1String(orden), QLatin1String(proveedor), QLatin1String(despachante),
             QLatin1String(estado), QLatin1String(banco), emision, vto, QLatin1String(recepcion),
             QLatin1String(observacion)}));
    }
    // An item of the first order: its packages and quantity ordered, received and to receive.
    void item(const char *it, const char *articulo, const char *descripcion, double bultos,
              double cantidad, double precio, double total, double calculado, double atributo2,
              double bRecibidos, double recibidos, double bARecibir, double aRecibir)
    {
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ARTICULO,"
                           "DESCART,BULTOS,CANTIDAD,PRECIO,TOTAL,CALCULADO,INGRESADO,VALORATR2,"
                           "BULTREC,CANTREC,BULTAREC,CANTAREC,POSICION,DERECHOS) VALUES "
                           "('00000001','01','00',?,?,?,?,?,?,?,?,?,?,?,?,?,?,'7318.15',12.5)"),
            {QLatin1String(it), QLatin1String(articulo), QLatin1String(descripcion), bultos,
             cantidad, precio, total, calculado, precio * 1.1, atributo2, bRecibidos, recibidos,
             bARecibir, aRecibir}));
    }
    void gasto(const char *orden, const char *concepto, const char *descripcion, double cml,
               double aml, double tml, double cme, double ame, double tme)
    {
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO OIGASTOS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,DESCRIPCION,"
                           "ATRIBUTO,PORCENTAJE,CALCULADOML,ADICIONALML,TOTALML,CALCULADOME,"
                           "ADICIONALME,TOTALME,DISTRIBUIBLE) VALUES "
                           "(?,'01','00',?,?,'I',2.5,?,?,?,?,?,?,'S')"),
            {QLatin1String(orden), QLatin1String(concepto), QLatin1String(descripcion), cml, aml,
             tml, cme, ame, tme}));
    }

    // Every order of March in every state and bank, with the ranges as the window leaves them.
    static PedidoOI pedido(const char *orden = "N", int nivel = 4)
    {
        PedidoOI p;
        p.desdeEmision = p.desdeVencimiento = QDate(2026, 3, 1);
        p.hastaEmision = QDate(2026, 3, 31);
        p.hastaVencimiento = QDate(2026, 4, 30);
        p.desdeEstado = QStringLiteral("01");
        p.hastaEstado = QStringLiteral("02");
        p.desdeBanco = QStringLiteral("001");
        p.hastaBanco = QStringLiteral("002");
        p.orden = QLatin1String(orden);
        p.nivel = nivel;
        return p;
    }
    std::optional<QByteArray> enTexto(const PedidoOI &p, int lineas = 0, int hastaHoja = 0)
    {
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("importacion.txt")),
            [&p](RegistroListado &r) {
                return ListadoOrdenesImportacion::Imprimo(r, p, [] { return false; });
            },
            m_impreso, lineas, hastaHoja);
    }
    QString texto(const PedidoOI &p, int lineas = 0)
    {
        return QString::fromLatin1(enTexto(p, lineas).value_or(QByteArray()))
            .remove(QLatin1Char('\r'));
    }
    LibroDeCalculo::Celdas celdas(const PedidoOI &p)
    {
        return ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("importacion.xlsx")), dialogos,
            [&p](RegistroListado &r) {
                return ListadoOrdenesImportacion::Imprimo(r, p, [] { return false; });
            },
            0);
    }
    // The line that starts with `inicio`; empty when there is none.
    static QString linea(const QString &texto, const QString &inicio)
    {
        for (const QString &l : texto.split(QLatin1Char('\n')))
            if (l.startsWith(inicio))
                return l;
        return {};
    }
    // The six amounts of an expense or summary line that start at column `desde` (0-based):
    // the local ones with a blank between them, the foreign ones side by side.
    static QStringList seis(const QString &l, int desde)
    {
        QStringList v;
        for (int inicio : {0, 17, 34, 50, 66, 82})
            v << l.mid(desde + inicio, 16).trimmed();
        return v;
    }

    std::optional<struct DatosGenerales> m_datos;
    bool m_impreso = false;
};

TEST_P(ListadoOrdenesImportacionPrueba, EverySectionAndTheSummaryPrintByteForByte)
{
    PedidoOI p = pedido();
    p.contenedores = p.articulos = p.gastos = p.resumen = true;
    const std::optional<QByteArray> hecho = enTexto(p);
    ASSERT_TRUE(hecho) << "nothing kept";
    EXPECT_TRUE(m_impreso);
    QFile esperado(RutasDePrueba::Fixture(QStringLiteral("listado_ordenes_importacion/todo.txt")));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
}

TEST_P(ListadoOrdenesImportacionPrueba, EachOrderingGroupsByItsKeyAndEachLevelPrintsItsLines)
{
    struct Caso
    {
        const char *orden;
        int nivel;
        const char *etiqueta;
        int ordenes, subtotales, reglas;
    };
    // Three orders listed; the rules are the heading's two, the general total's and two a
    // subtotal.
    const Caso casos[] = {
        {"N", 4, "Total Orden de Importacion 0000000[123] ", 3, 3, 9},
        {"E", 4, "Total Fecha de Emision (05|10)/03/2026 ", 3, 2, 7},
        {"V", 4, "Total Fecha de Vto\\. ../04/2026 ", 3, 3, 9},
        {"P", 4, "Total Proveedor 000000[12] (Metalurgica Andes|Textil Norte) ", 3, 2, 7},
        {"B", 4, "Total Banco 00[12] ", 3, 2, 7},
        {"S", 4, "Total Estado 0[12] ", 3, 2, 7},
        // The order without agent is a group of its own, the first.
        {"D", 4, "Total Despachante (0000009 Despachos Rapidos)? ", 3, 2, 7},
        {"P", 7, "Total Proveedor ", 3, 2, 7},
        // Level 3 still sorts, without subtotals; below it only the general total.
        {"P", 3, "Total ", 3, 0, 3},
        {"N", 2, "Total ", 0, 0, 3},
        {"N", 1, "Total ", 0, 0, 3},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " at level " + std::to_string(c.nivel));
        const QString t = texto(pedido(c.orden, c.nivel));
        ASSERT_TRUE(m_impreso);
        EXPECT_EQ(Cuento(t, QStringLiteral("^0000000[1-4]-01 ")), c.ordenes);
        EXPECT_EQ(Cuento(t, QStringLiteral("^") + QLatin1String(c.etiqueta)), c.subtotales)
            << t.toStdString();
        EXPECT_EQ(Cuento(t, QStringLiteral("^Total ")), c.subtotales);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL {92}183,00$")), 1);
        EXPECT_EQ(Cuento(t, QStringLiteral("^-{131}$")), c.reglas);
    }
    // The orders follow their key: by due date the third order, due last, comes last.
    const QString t = texto(pedido("V", 3));
    EXPECT_LT(t.indexOf(QStringLiteral("00000002-01")), t.indexOf(QStringLiteral("00000003-01")));
    const QString porAgente = texto(pedido("D", 3));
    EXPECT_LT(porAgente.indexOf(QStringLiteral("00000002-01")),
              porAgente.indexOf(QStringLiteral("00000001-01")));
}

TEST_P(ListadoOrdenesImportacionPrueba, PaperShowsTheForeignTotalsAndTheCellsBothCurrencies)
{
    const QString t = texto(pedido("P"));
    // 1000 + 250 local, 100 + 25 foreign.
    const QString primera = linea(t, QStringLiteral("00000001-01 "));
    EXPECT_EQ(primera.mid(100, 12), QStringLiteral("      125,00")) << primera.toStdString();
    EXPECT_EQ(linea(t, QStringLiteral("Total Proveedor 0000001 Metalurgica Andes")).mid(100),
              QStringLiteral("      175,00"));
    for (const char *local : {"1250", "1750", "1830"})
        EXPECT_FALSE(t.contains(QLatin1String(local))) << local;

    const LibroDeCalculo::Celdas c = celdas(pedido("P"));
    ASSERT_EQ(c.size(), 7U) << "titles, three orders, two subtotals and the general total";
    EXPECT_EQ(c[0].value(46).toString(), QStringLiteral("Total M.L."));
    EXPECT_EQ(c[0].value(47).toString(), QStringLiteral("Total M.E."));
    EXPECT_EQ(c[0].value(49).toString(), QStringLiteral("Centro Costos"));
    const auto &orden = c[1];
    EXPECT_EQ(orden.value(0).toString(), QStringLiteral("00000001"));
    EXPECT_EQ(orden.value(3).toDate(), QDate(2026, 3, 5));
    EXPECT_DOUBLE_EQ(orden.value(13).toDouble(), 950.5);
    EXPECT_EQ(orden.value(15).toString(), QStringLiteral("Metalurgica Andes"));
    EXPECT_EQ(orden.value(17).toString(), QStringLiteral("Obras del Plata"));
    EXPECT_EQ(orden.value(20).toString(), QStringLiteral("Despachos Rapidos"));
    EXPECT_EQ(orden.value(39).toString(), QStringLiteral("Buenos Aires"));
    EXPECT_EQ(orden.value(45).toString(), QStringLiteral("000100000123"));
    EXPECT_DOUBLE_EQ(orden.value(46).toDouble(), 1250);
    EXPECT_DOUBLE_EQ(orden.value(47).toDouble(), 125);
    EXPECT_EQ(c[3].value(0).toString(),
              QStringLiteral("Total Proveedor 0000001 Metalurgica Andes"));
    EXPECT_DOUBLE_EQ(c[3].value(46).toDouble(), 1750);
    EXPECT_DOUBLE_EQ(c[3].value(47).toDouble(), 175);
    EXPECT_EQ(c.back().value(0).toString(), QStringLiteral("TOTAL GENERAL"));
    EXPECT_DOUBLE_EQ(c.back().value(46).toDouble(), 1830);
    EXPECT_DOUBLE_EQ(c.back().value(47).toDouble(), 183);
}

TEST_P(ListadoOrdenesImportacionPrueba, TheSummarySumsEachConceptsSixAmountsOverTheOrdersListed)
{
    PedidoOI p = pedido("N", 1);
    p.resumen = true;
    const QString t = texto(p);
    ASSERT_TRUE(m_impreso);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ {57}Resumen de Gastos$")), 1);
    // Concept 05 named by the last order read, summed over the two that have it.
    EXPECT_EQ(Cuento(t, QStringLiteral("^      Flete  ")), 0);
    const QString flete = linea(t, QStringLiteral("      Flete maritimo "));
    ASSERT_FALSE(flete.isEmpty()) << t.toStdString();
    EXPECT_EQ(seis(flete, 27), (QStringList{"280,00", "50,00", "330,00", "28,00", "5,00", "33,00"}))
        << flete.toStdString();
    EXPECT_EQ(seis(linea(t, QStringLiteral("      FOB ")), 27),
              (QStringList{"1500,00", "", "1500,00", "150,00", "", "150,00"}));
    const QString totales = linea(t, QStringLiteral("                 Totales"));
    EXPECT_EQ(seis(totales, 27),
              (QStringList{"1780,00", "50,00", "1830,00", "178,00", "5,00", "183,00"}))
        << totales.toStdString();
    // The concepts come by number: FOB (01) before the freight (05).
    EXPECT_LT(t.indexOf(QStringLiteral("      FOB ")), t.indexOf(flete));
    // Without the summary asked, none.
    EXPECT_FALSE(texto(pedido("N", 1)).contains(QStringLiteral("Resumen de Gastos")));
}

TEST_P(ListadoOrdenesImportacionPrueba, TheItemSectionShowsTheQuantityKindAndDropsNoPackages)
{
    const struct
    {
        const char *cantidades;
        int lineas;
        const char *bulones, *totales;
    } casos[] = {
        {"P", 2, "    2      100", "    3      140"},
        {"R", 1, "", "    1       40"},
        {"A", 1, "    2      100", "    2      100"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cantidades);
        PedidoOI p = pedido("N", 3);
        p.desdeNumero = p.hastaNumero = QStringLiteral("1");
        p.articulos = true;
        p.cantidades = QLatin1String(c.cantidades);
        const QString t = texto(p);
        ASSERT_TRUE(m_impreso);
        EXPECT_EQ(Cuento(t, QStringLiteral("^A0000[12] ")), c.lineas) << t.toStdString();
        EXPECT_EQ(linea(t, QStringLiteral("A00001 Bulones")).mid(31, 14), QLatin1String(c.bulones));
        EXPECT_EQ(linea(t, QStringLiteral("                 Totales")).mid(31, 14),
                  QLatin1String(c.totales));
    }
    // A changed description is the item's own.
    PedidoOI p = pedido("N", 3);
    p.articulos = true;
    EXPECT_EQ(Cuento(texto(p), QStringLiteral("^A00002 Arandela especial ")), 1);
}

TEST_P(ListadoOrdenesImportacionPrueba, TheRangesAndTheConditionListOnlyWhatTheyHold)
{
    const struct
    {
        const char *nombre;
        std::function<void(PedidoOI &)> cambio;
        const char *ordenes;
    } casos[] = {
        {"defaults", [](PedidoOI &) {}, "123"},
        {"received", [](PedidoOI &p) { p.condicion = QStringLiteral("R"); }, "1"},
        {"not received", [](PedidoOI &p) { p.condicion = QStringLiteral("N"); }, "23"},
        {"numbers padded",
         [](PedidoOI &p) {
             p.desdeNumero = QStringLiteral("2");
             p.hastaNumero = QStringLiteral("3");
         },
         "23"},
        {"supplier", [](PedidoOI &p) { p.hastaProveedor = QStringLiteral("0000001"); }, "13"},
        {"agent", [](PedidoOI &p) { p.desdeDespachante = QStringLiteral("0000009"); }, "13"},
        {"state", [](PedidoOI &p) { p.hastaEstado = QStringLiteral("01"); }, "13"},
        {"bank", [](PedidoOI &p) { p.desdeBanco = QStringLiteral("002"); }, "23"},
        {"issue date", [](PedidoOI &p) { p.hastaEmision = QDate(2026, 3, 9); }, "1"},
        {"due date", [](PedidoOI &p) { p.desdeVencimiento = QDate(2026, 4, 15); }, "3"},
        // A typed bound with apostrophes is a bound like any other.
        {"apostrophes", [](PedidoOI &p) { p.hastaProveedor = QStringLiteral("0' OR '1'='1"); }, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        PedidoOI p = pedido("N", 3);
        c.cambio(p);
        const QString t = texto(p);
        QString listadas;
        for (char n = '1'; n <= '4'; ++n)
            if (t.contains(QStringLiteral("\n0000000%1-01 ").arg(QLatin1Char(n))))
                listadas += QLatin1Char(n);
        EXPECT_EQ(listadas, QLatin1String(c.ordenes));
        EXPECT_EQ(m_impreso, !listadas.isEmpty());
    }
    // The heading shows the ranges as completed for the query.
    PedidoOI p = pedido("N", 3);
    p.hastaProveedor = QStringLiteral("0000");
    const QString t = texto(p);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Numero     :  - zzzzzzzz$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Fecha Emis\\.: 01/03/2026 - 31/03/2026$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Proveedor  :  - 0000zzz$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Despachante:  - zzzzzzz$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^Desde-Hasta Banco      : 001 - 002$")), 1);
}

TEST_P(ListadoOrdenesImportacionPrueba, ABlankLastGroupClosesAndTheAgentsNameStaysBlank)
{
    // Only the order without agent: its group, blank, is the last and closes like any other.
    PedidoOI p = pedido("D");
    p.desdeNumero = p.hastaNumero = QStringLiteral("2");
    const QString t = texto(p);
    ASSERT_TRUE(m_impreso) << "a blank last group keeps the listing";
    EXPECT_EQ(Cuento(t, QStringLiteral("^Total Despachante {91}8,00$")), 1) << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL {94}8,00$")), 1);
    const QString orden = linea(t, QStringLiteral("00000002-01 "));
    EXPECT_EQ(orden.mid(59, 20), QStringLiteral("Textil Norte        "));
    EXPECT_EQ(orden.mid(80, 20), QString(20, QLatin1Char(' '))) << orden.toStdString();
    // A blank group first, then the agent's: the blank one is not merged into the next.
    EXPECT_EQ(Cuento(texto(pedido("D")), QStringLiteral("^Total Despachante ")), 2);
}

TEST_P(ListadoOrdenesImportacionPrueba, NothingListedDropsTheListing)
{
    PedidoOI p = pedido();
    p.desdeEmision = QDate(2027, 1, 1);
    EXPECT_FALSE(enTexto(p));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadoOrdenesImportacionPrueba, ThePageFrameOpensPagesAtItsLengthAndStopsAtTheLastPage)
{
    PedidoOI p = pedido();
    p.contenedores = p.articulos = p.gastos = true;
    const QStringList lineas = texto(p, 20).split(QLatin1Char('\n'));
    ASSERT_TRUE(m_impreso);
    const auto hoja = [&lineas](int n) {
        return lineas.indexOf(QRegularExpression(QStringLiteral(".*Hoja Nro: +%1$").arg(n)));
    };
    const qsizetype primera = hoja(1), segunda = hoja(2);
    ASSERT_GE(primera, 0);
    ASSERT_GT(segunda, 0);
    // Company, date and title, seven ranges and the three heading lines: the order's line is
    // the 14th, the last of a page of 20, and the blank line above the containers opens the
    // second page under its heading.
    EXPECT_TRUE(lineas.value(primera + 12).startsWith(QStringLiteral("00000001-01 ")))
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(segunda - primera, 20);
    EXPECT_EQ(lineas.value(segunda + 2), QStringLiteral("-").repeated(131));
    EXPECT_TRUE(lineas.value(segunda + 5).isEmpty());
    EXPECT_TRUE(lineas.value(segunda + 6).contains(QStringLiteral("Item Descripcion")));
    EXPECT_FALSE(
        lineas.mid(segunda).join(QLatin1Char('\n')).contains(QStringLiteral("Desde-Hasta")));
    // The last page asked stops the listing: nothing stands.
    EXPECT_FALSE(enTexto(p, 20, 1));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TMOX_MOTORES_DE_PRUEBA(ListadoOrdenesImportacionPrueba);

} // namespace
