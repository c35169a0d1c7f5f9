// The closing of production orders on SQLite and on PostgreSQL: the raw materials that leave
// for a quantity of product, the product that enters at the cost of what it used, the order's
// used quantities and its closing, the valuation, the checks before the posting, and the one
// posting that writes everything or nothing.

#include "ArchivoIni.h"
#include "AuditoriaQueRechaza.h"
#include "Bloqueador.h"
#include "CierreOrdenes.h"
#include "ClsArticulo.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "IntegridadDePrueba.h"
#include "RutasDePrueba.h"
#include "ServidorSoapDePrueba.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace CO = CierreOrdenes;

const QDate kEmision(2026, 5, 4);
const QString kTitulo = QStringLiteral("Actualización y Cierre de Ordenes de Producción");

class CierreOrdenesPrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 2;
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA");
        // Raw-material exits, a product entry that recomputes the average cost, an exit code
        // for the product.
        codigo("SM", "VP", 'S', ' ', "");
        codigo("EP", "VM", 'E', 'S', "");
        codigo("SP", "VM", 'S', 'N', "");
        articulo("M1", 2, "N");
        articulo("M2", 10, "N");
        articulo("M3", 4, "N");
        articulo("PROD", 10, "N");
        // Order 1 makes 100 of PROD in deposit 05; its second item is not an article.
        orden("0000", "PROD", 100);
        orden("0001", "M1", 200);
        orden("0002", "COMPUESTO", 10);
        orden("0003", "M2", 50);
        orden("0004", "M3", 3);
    }
    void TearDown() override
    {
        m_falla.reset();
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }

    void codigo(const char *cod, const char *tipo, char signo, char promedio, const char *copias)
    {
        QString f(100, QLatin1Char(' '));
        f.replace(0, 15, QStringLiteral("CODIGO %1").arg(QLatin1String(cod)).leftJustified(15));
        f.replace(15, 2, QLatin1String(tipo));
        f[18] = QLatin1Char('1');
        if (*copias)
            f[20] = QLatin1Char(*copias);
        f[21] = QLatin1Char(signo);
        f[22] = QLatin1Char(promedio);
        f[23] = QLatin1Char('N');
        filaTablas(QStringLiteral("SI121") + QLatin1String(cod), f);
    }
    void articulo(const char *numero, double ppp, const char *series)
    {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(QLatin1String(numero));
        a.setDESCRIP(QStringLiteral("ARTICULO ") + QLatin1String(numero));
        a.setNROSERIE(QLatin1String(series));
        a.setINVENTARIO(QStringLiteral("S"));
        a.setPPPML(ppp);
        a.setPPPME(ppp / 2);
        a.setPRULTCPAML(ppp + 1);
        a.setPRULTCPAME(1);
        a.setPRECIOREP(ppp * 3);
        a.setPRECIOSTD(ppp * 4);
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    void orden(const char *item, const char *articulo, double aProducir)
    {
        ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                               "AUTILIZAR,UTILIZADO,UTILIZADOP,FECEMISION,FECAPROBADA,REFERENCIA,"
                               "OBSERVACIONES) VALUES ('00000001','%1','%2','%3',%4,0,0,0,"
                               "'2026-04-01','2026-04-02','REF-1','PARA EL CLIENTE')")
                    .arg(QLatin1String(item), QLatin1String(articulo),
                         QLatin1String(QLatin1String(item) == QLatin1String("0000") ? "05" : "01"))
                    .arg(aProducir));
    }

    // A closing of order 1 as the window hands it over after its checks.
    CO::Cierre cierre(int proceso)
    {
        CO::Cierre c;
        c.proceso = proceso;
        c.orden.setConexionActiva(*ConexionGestion);
        EXPECT_TRUE(c.orden.Leer(QStringLiteral("00000001"), ClsOrdprod::Cabecera));
        c.emision = kEmision;
        c.sucursal = QStringLiteral("0001");
        c.codigos = {QStringLiteral("SM"), QStringLiteral("EP"), QStringLiteral("EP"),
                     QStringLiteral("SM")};
        for (QString &n : c.numeros)
            n = QString::number(++m_ultimo).rightJustified(8, QLatin1Char('0'));
        for (CO::Grupo &g : c.grupos)
            g.deposito = QStringLiteral("02");
        return c;
    }
    CO::Servicios servicios()
    {
        CO::Servicios s;
        s.PidoComentario = [this](const CO::Cierre &) {
            m_pasos << QStringLiteral("comentario");
            return QStringLiteral("COMENTARIO");
        };
        s.Imprimo = [this](const CO::Cierre &c) {
            m_pasos << QStringLiteral("impreso ") + c.NroComp(c.proceso) + QLatin1Char(' ') +
                           c.comentario;
        };
        return s;
    }

    double numero(const QString &consulta)
    {
        const QStringList v = columna(consulta);
        return v.isEmpty() ? -1 : v.first().toDouble();
    }
    double stock(const char *articulo, const char *deposito)
    {
        return numero(QStringLiteral("SELECT COALESCE(SUM(UNIDADES),0) FROM STOCK WHERE "
                                     "ARTICULO='%1' AND DEPOSITO='%2'")
                          .arg(QLatin1String(articulo), QLatin1String(deposito)));
    }
    // An order row's used, partly used and to-use quantities, as "used/partly/to use".
    QString usado(const char *item)
    {
        const auto n = [&](const char *col) {
            return numero(QStringLiteral("SELECT %1 FROM ORDPROD WHERE ITEM='%2'")
                              .arg(QLatin1String(col), QLatin1String(item)));
        };
        return QStringLiteral("%1/%2/%3")
            .arg(n("UTILIZADO"))
            .arg(n("UTILIZADOP"))
            .arg(n("AUTILIZAR"));
    }
    QStringList items()
    {
        return columna(QStringLiteral(
            "SELECT CODMOV || ':' || ITEM || ':' || ARTICULO || ':' || ES || ':' || REGISTRO || "
            "':' || CAST(ROUND(UNIDADES * 100) AS INTEGER) || ':' || CAST(ROUND(PRECIOML * 100) "
            "AS INTEGER) FROM ITITEMS ORDER BY NROCOMP, ITEM"));
    }
    QStringList auditoria()
    {
        return columna(QStringLiteral("SELECT OPERACION || ' ' || CLAVE FROM AUDITA WHERE MENU = "
                                      "'OR' ORDER BY OPERACION"));
    }
    int cuenta(const char *tabla)
    {
        return int(numero(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))));
    }
    // Everything a posting writes, to compare before and after one that fails.
    QStringList estado()
    {
        QStringList e = items();
        e << columna(QStringLiteral("SELECT ITEM || ':' || UTILIZADO || ':' || UTILIZADOP || ':' "
                                    "|| AUTILIZAR || ':' || COALESCE(CAST(FECCIERRE AS "
                                    "VARCHAR(30)),'-') FROM ORDPROD ORDER BY ITEM"));
        e << columna(QStringLiteral("SELECT ARTICULO || ':' || DEPOSITO || ':' || UNIDADES FROM "
                                    "STOCK ORDER BY ARTICULO, DEPOSITO"));
        e << QString::number(cuenta("ITCABEZA")) << QString::number(cuenta("NROSERIE"))
          << auditoria();
        return e;
    }

    struct DatosGenerales m_datos;
    int m_ultimo = 0;
    QStringList m_pasos;
    std::unique_ptr<ConexionQueFalla> m_falla;
};

// Half the order's raw materials leave its deposit in one exit voucher, a line per article in
// item order; the item that is no article gets no line but its used quantities grow all the
// same, and the header counts the product in process.
TEST_P(CierreOrdenesPrueba, LaMateriaPrimaSaleEnUnValeYLaOrdenCuentaLoUtilizado)
{
    CO::Cierre c = cierre(0);
    c.aProducir = 50;
    ASSERT_EQ(CO::Grabo(c, servicios(), kTitulo), CO::Fin::Registrada);
    EXPECT_EQ(items(), (QStringList{"SM:0001:M1:S:05:10000:200", "SM:0002:M2:S:05:2500:1000",
                                    "SM:0003:M3:S:05:150:400"}));
    EXPECT_DOUBLE_EQ(stock("M1", "05"), -100);
    EXPECT_DOUBLE_EQ(stock("M3", "05"), -1.5);
    EXPECT_EQ(usado("0002"), QStringLiteral("5/5/0"));
    EXPECT_EQ(usado("0004"), QStringLiteral("1.5/1.5/0"));
    EXPECT_EQ(usado("0000"), QStringLiteral("0/50/0"));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECCOMIENZO IS NULL")),
              QStringList{"0"});
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT NROCOMP || ' ' || CAST(COTIZACION AS INTEGER) || ' ' || NROORDPRO "
                  "|| ' ' || LEYENDA FROM ITCABEZA")),
              QStringList{"000100000001 0 00000001 PARA EL CLIENTE"});
    EXPECT_EQ(auditoria(), QStringList{"T 00000001"});
    // The exit voucher prints nothing and asks for no comment.
    EXPECT_TRUE(m_pasos.isEmpty());
    EXPECT_EQ(cuenta("FACPENDIENTES"), 0);
}

// The product enters at the price it is given, its stock and average cost follow, the order
// counts it produced and recomputes what its items are to use; ticked, the order closes on
// every row, otherwise only the items' partial use is cleared.
TEST_P(CierreOrdenesPrueba, ElProductoEntraAlCostoYLaOrdenSeCierraONo)
{
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) "
                           "VALUES ('PROD','02','','',60)"));
    ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADOP = 7"));
    for (const bool cierra : {false, true}) {
        SCOPED_TRACE(cierra);
        CO::Cierre c = cierre(1);
        CO::Grupo &g = c.grupos[0];
        g.cantidad = 40;
        g.precioML = 9;
        g.precioME = 4.5;
        g.cierra = cierra;
        // The second entry comes from the size dialog, all of it in the second size.
        if (cierra)
            g.talles[1] = 40;
        ASSERT_EQ(CO::Grabo(c, servicios(), kTitulo), CO::Fin::Registrada);
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(a.Leer(QStringLiteral("PROD")));
        if (!cierra) {
            // 60 at 10 and 40 at 9.
            EXPECT_DOUBLE_EQ(a.PPPML(), 9.6);
            EXPECT_DOUBLE_EQ(a.PPPME(), 4.8);
            EXPECT_EQ(usado("0000"), QStringLiteral("40/0/40"));
            EXPECT_EQ(usado("0001"), QStringLiteral("0/0/80"));
            EXPECT_EQ(usado("0004"), QStringLiteral("0/0/1.2"));
            EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECCIERRE IS "
                                             "NULL")),
                      QStringList{"5"});
        } else {
            EXPECT_EQ(usado("0000"), QStringLiteral("80/0/80"));
            EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECCIERRE = "
                                             "'2026-05-04'")),
                      QStringList{"5"});
        }
    }
    EXPECT_EQ(items(), (QStringList{"EP:0001:PROD:E:02:4000:900", "EP:0001:PROD:E:02:4000:900"}));
    // An entry without sizes carries its quantity in the first, as its stock by sizes needs.
    EXPECT_EQ(columna(QStringLiteral("SELECT CAST(CANTALLE00 AS INTEGER) || '/' || "
                                     "CAST(CANTALLE01 AS INTEGER) FROM ITITEMS ORDER BY NROCOMP")),
              (QStringList{"40/0", "0/40"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT CAST(UTILIT1 AS INTEGER) || '/' || CAST(UTILIT2 AS "
                                     "INTEGER) FROM ORDPROD WHERE ITEM = '0000'")),
              QStringList{"0/40"});
    EXPECT_DOUBLE_EQ(stock("PROD", "02"), 140);
    EXPECT_EQ(auditoria(), (QStringList{"C 00000001", "C 00000001"}));
}

// A product movement under an exit code takes the product out of the order's deposit at its
// average cost and takes the quantity back from what the order produced.
TEST_P(CierreOrdenesPrueba, UnCodigoDeSalidaRestaLoProducido)
{
    ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADO = 30, AUTILIZAR = 30 WHERE ITEM='0000'"));
    CO::Cierre c = cierre(1);
    c.codigos[1] = QStringLiteral("SP");
    c.grupos[0].cantidad = 10;
    c.grupos[0].precioML = 99;
    ASSERT_EQ(CO::Grabo(c, servicios(), kTitulo), CO::Fin::Registrada);
    EXPECT_EQ(items(), QStringList{"SP:0001:PROD:S:05:1000:1000"});
    EXPECT_DOUBLE_EQ(stock("PROD", "05"), -10);
    EXPECT_EQ(usado("0000"), QStringLiteral("20/0/20"));
    EXPECT_EQ(usado("0003"), QStringLiteral("0/0/10"));
}

// Process 2 takes the raw materials out and the product in, two vouchers of one posting; a
// zero quantity writes no voucher, only its audit row and the closing step, and an order of
// nothing to produce gives its items nothing to use.
TEST_P(CierreOrdenesPrueba, ActualizacionYCierreEnUnPosteoYLaCantidadCeroSoloCierra)
{
    CO::Cierre c = cierre(2);
    c.grupos[1].cantidad = 25;
    c.grupos[1].precioML = 3;
    c.grupos[1].cierra = true;
    ASSERT_EQ(CO::Grabo(c, servicios(), kTitulo), CO::Fin::Registrada);
    EXPECT_EQ(items(), (QStringList{"EP:0001:PROD:E:02:2500:300", "SM:0001:M1:S:05:5000:200",
                                    "SM:0002:M2:S:05:1250:1000", "SM:0003:M3:S:05:75:400"}));
    EXPECT_EQ(usado("0001"), QStringLiteral("50/50/50"));
    EXPECT_EQ(usado("0000"), QStringLiteral("25/0/25"));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECCIERRE IS NULL")),
              QStringList{"0"});
    EXPECT_EQ(auditoria(), (QStringList{"C 00000001", "T 00000001"}));

    ejecuto(QStringLiteral("UPDATE ORDPROD SET FECCIERRE = NULL, APRODUCIR = 0, UTILIZADOP = 4"));
    ejecuto(QStringLiteral("DELETE FROM AUDITA"));
    const QStringList antes = items();
    for (const int proceso : {1, 2}) {
        CO::Cierre cero = cierre(proceso);
        ASSERT_EQ(CO::Grabo(cero, servicios(), kTitulo), CO::Fin::Registrada);
    }
    EXPECT_EQ(items(), antes);
    EXPECT_EQ(auditoria(), (QStringList{"C 00000001", "C 00000001"}));
    EXPECT_EQ(usado("0001"), QStringLiteral("50/0/50"));
    EXPECT_EQ(m_pasos, QStringList{});

    CO::Cierre nada = cierre(1);
    nada.grupos[0].cantidad = 5;
    nada.grupos[0].precioML = 1;
    ASSERT_EQ(CO::Grabo(nada, servicios(), kTitulo), CO::Fin::Registrada);
    EXPECT_EQ(usado("0001"), QStringLiteral("50/0/0"));
}

TEST_P(CierreOrdenesPrueba, LaValorizacionSumaLoQueUsoCadaMateriaPrima)
{
    // Nothing used yet: group 1 values what this posting will use, 80 of M1 at 2 and 20 of M2
    // at 10, and a little of M3; the item that is no article adds nothing.
    CO::Cierre c = cierre(2);
    c.grupos[1].cantidad = 40;
    ejecuto(QStringLiteral("DELETE FROM ORDPROD WHERE ITEM = '0004'"));
    CO::Valor v = CO::Valorizo(c, 1);
    EXPECT_DOUBLE_EQ(v.precioML, 9);
    EXPECT_DOUBLE_EQ(v.precioME, 4.5);
    orden("0004", "M3", 3);

    ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADO = 20, UTILIZADOP = 10 WHERE ITEM <> "
                           "'0000'"));
    c.grupos[1].cotizacion = 4;
    struct Caso
    {
        int grupo;
        const char *base;
        const char *cantidad;
        double producida, ml, me;
    };
    // Per unit over 10 produced; the items' unit costs: M1 2, M2 10, M3 4 (PPP), one more
    // (last purchase, foreign 1), three (replacement) and four times (standard) as much.
    const Caso casos[] = {
        {0, "B", "3", 10, (10 * 2 + 10 * 10 + 10 * 4) / 10.0, (10 + 50 + 20) / 10.0},
        {0, "B", "2", 10, (20 * 2 + 20 * 10 + 20 * 4) / 10.0, (20 + 100 + 40) / 10.0},
        {0, "B", "1", 10, (20 * 2 + 5 * 10 + 0.3 * 4) / 10.0, (20 + 25 + 0.6) / 10.0},
        {0, "D", "3", 10, (10 * 3 + 10 * 11 + 10 * 5) / 10.0, 3},
        {1, "F", "", 10, (30 * 6 + 15 * 30 + 10.3 * 12) / 10.0,
         (30 * 1.5 + 15 * 7.5 + 10.3 * 3) / 10.0},
        {1, "G", "", 10, (30 * 8 + 15 * 40 + 10.3 * 16) / 10.0,
         (30 * 2 + 15 * 10 + 10.3 * 4) / 10.0},
        {1, "ZZZ", "", 10, 0, 0},
        {0, "B", "3", 0, 0, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.base) + k.cantidad);
        CO::Grupo &g = c.grupos[std::size_t(k.grupo)];
        g.valorizacion = QLatin1String(k.base);
        g.baseCantidad = QLatin1String(k.cantidad);
        g.cantidad = k.producida;
        g.cotizacion = 4;
        v = CO::Valorizo(c, k.grupo);
        EXPECT_NEAR(v.precioML, k.ml, 0.005);
        EXPECT_NEAR(v.precioME, k.me, 0.005);
    }
}

// A price list in local currency gives the foreign cost at the group's rate, one in foreign
// currency the local cost; a rate of 0 gives 0 for what it would divide or multiply.
TEST_P(CierreOrdenesPrueba, LasListasDePreciosValorizanEnSuMoneda)
{
    ejecuto(QStringLiteral("DELETE FROM ORDPROD WHERE ITEM IN ('0003','0004')"));
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO,DESCTO) VALUES "
                           "('M1','0','01',8,0),('M1','0','02',3,0)"));
    filaTablas(QStringLiteral("SI20101"), funcionTablas({{1, "Pesos"}, {17, "L"}}));
    filaTablas(QStringLiteral("SI20102"), funcionTablas({{1, "Dolares"}, {17, "E"}}));
    CO::Cierre c = cierre(2);
    CO::Grupo &g = c.grupos[1];
    g.cantidad = 50; // 100 of M1
    const struct
    {
        const char *lista;
        double cotizacion, ml, me;
    } casos[] = {{"01", 4, 16, 4}, {"01", 0, 16, 0}, {"02", 4, 24, 6}, {"02", 0, 0, 6}};
    for (const auto &k : casos) {
        SCOPED_TRACE(std::string(k.lista) + " " + std::to_string(k.cotizacion));
        g.valorizacion = QLatin1String(k.lista);
        g.cotizacion = k.cotizacion;
        const CO::Valor v = CO::Valorizo(c, 1);
        EXPECT_DOUBLE_EQ(v.precioML, k.ml);
        EXPECT_DOUBLE_EQ(v.precioME, k.me);
    }
}

// A product kept by dispatch and batch: each one already entered asks whether to add to it, No
// stops with the focus on its field; the entry then writes the dispatch row and the line with
// both, and further products of the table post after the order's own.
TEST_P(CierreOrdenesPrueba, ElDespachoYLaPartidaExistentesPreguntanYLasFilasSiguientesSeGraban)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DESPACHO='S', PARTIDA='S' WHERE NUMERO='PROD'"));
    ejecuto(QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA) VALUES "
                           "('PROD','D-1','P-1')"));
    CO::Cierre c = cierre(1);
    CO::Grupo &g = c.grupos[0];
    g.cantidad = 5;
    g.precioML = 7;
    g.despacho = QStringLiteral("D-1");
    g.partida = QStringLiteral("P-1");
    QStringList preguntas;
    const auto respondo = [&preguntas](QList<bool> respuestas) {
        return [&preguntas, respuestas](const QString &q) mutable {
            preguntas << q;
            return respuestas.takeFirst();
        };
    };
    EXPECT_EQ(CO::ControlaCierre(c, 0, {}, respondo({false}), kTitulo),
              std::optional<QString>(QStringLiteral("TXTDespacho")));
    EXPECT_EQ(CO::ControlaCierre(c, 0, {}, respondo({true, false}), kTitulo),
              std::optional<QString>(QStringLiteral("TXTPartida")));
    EXPECT_EQ(preguntas,
              (QStringList{"El Despacho D-1 ya existe. Desea acumular las cantidades ?",
                           "El Despacho D-1 ya existe. Desea acumular las cantidades ?",
                           "La Partida P-1 ya existe. Desea acumular las cantidades ?"}));
    g.despacho = QStringLiteral("D-2");
    g.partida.clear();
    EXPECT_EQ(CO::ControlaCierre(c, 0, {}, respondo({}), kTitulo),
              std::optional<QString>(QStringLiteral("TXTPartida")));
    g.partida = QStringLiteral("P-2");
    EXPECT_EQ(CO::ControlaCierre(c, 0, {}, respondo({}), kTitulo), std::nullopt);

    c.productos[1] = {QStringLiteral("M1"), {}, 3, 3, 2};
    c.productos[2] = {QStringLiteral("NOEXISTE"), {}, 3, 3, 2};
    ASSERT_EQ(CO::Grabo(c, servicios(), kTitulo), CO::Fin::Registrada);
    EXPECT_EQ(items(), (QStringList{"EP:0001:PROD:E:02:500:700", "EP:0002:M1:E:02:300:200"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT DESPACHO || '/' || PARTIDA FROM DESPACHO WHERE "
                                     "ARTICULO='PROD' ORDER BY DESPACHO")),
              (QStringList{"D-1/P-1", "D-2/P-2"}));
    EXPECT_DOUBLE_EQ(stock("M1", "02"), 3);
}

// Every writer of the posting made to fail in turn: nothing stays of it, nothing prints, and the
// pending row that keeps its numbers is taken up later and posted whole.
TEST_P(CierreOrdenesPrueba, UnaEscrituraQueFallaNoDejaNadaYElPendienteSeRetoma)
{
    const auto armo = [this] {
        CO::Cierre c = cierre(2);
        c.grupos[1].cantidad = 10;
        c.grupos[1].precioML = 5;
        c.grupos[1].cierra = true;
        return c;
    };
    const auto deshago = [this] {
        for (const char *t : {"ITITEMS", "ITCABEZA", "STOCK", "AUDITA"})
            ejecuto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        ejecuto(QStringLiteral("UPDATE ORDPROD SET FECCIERRE = NULL, UTILIZADO = 0, UTILIZADOP "
                               "= 0, AUTILIZAR = 0, FECCOMIENZO = NULL"));
    };
    // The second posting's statements: the first also reads what is read once.
    QStringList sentencias;
    for (int vez = 0; vez < 2; ++vez) {
        CO::Cierre c = armo();
        ConexionQueFalla espia(*ConexionGestion, 1 << 30);
        ASSERT_EQ(CO::Grabo(c, servicios(), kTitulo), CO::Fin::Registrada);
        sentencias = espia.sentencias();
        deshago();
    }
    int probadas = 0;
    for (int n = 1; n <= sentencias.size(); ++n) {
        const QString s = sentencias.at(n - 1).trimmed();
        // The pending row's writes are the frame's own, failed in its tests; an audit row the
        // database refuses stops nothing (below).
        if ((!s.startsWith(QLatin1String("INSERT")) && !s.startsWith(QLatin1String("UPDATE")) &&
             !s.startsWith(QLatin1String("DELETE"))) ||
            s.contains(QLatin1String("FACPENDIENTES")) || s.contains(QLatin1String("AUDITA")))
            continue;
        SCOPED_TRACE(s.toStdString());
        ++probadas;
        const QStringList antes = estado();
        m_pasos.clear();
        CO::Cierre c = armo();
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            EXPECT_EQ(CO::Grabo(c, servicios(), kTitulo), CO::Fin::Fallida);
            ASSERT_TRUE(falla.fallo());
        }

        EXPECT_EQ(estado(), antes);
        EXPECT_EQ(m_pasos, QStringList{});
        EXPECT_EQ(cuenta("FACPENDIENTES"), 1);
        dialogos.olvido();
        EXPECT_EQ(CO::ReanudoPendientes(kTitulo), 1);
        EXPECT_EQ(cuenta("FACPENDIENTES"), 0);
        EXPECT_EQ(items().size(), 4);
        EXPECT_EQ(usado("0000"), QStringLiteral("10/0/10"));
        deshago();
    }
    EXPECT_TRUE(finales.isEmpty());
    // The guard, the exit's header, lines and order rows, the entry's.
    EXPECT_GE(probadas, 10);
}

// The audit row of either process refused by the database: the closing is posted whole all
// the same, the refusal told, the other process's row written.
TEST_P(CierreOrdenesPrueba, UnaAuditoriaQueLaBaseRechazaNoDetieneElCierre)
{
    for (const char *operacion : {"T", "C"}) {
        SCOPED_TRACE(operacion);
        for (const char *t : {"ITITEMS", "ITCABEZA", "STOCK", "AUDITA"})
            ejecuto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        ejecuto(QStringLiteral("UPDATE ORDPROD SET FECCIERRE = NULL, UTILIZADO = 0, UTILIZADOP = "
                               "0, AUTILIZAR = 0, FECCOMIENZO = NULL"));
        CO::Cierre c = cierre(2);
        c.grupos[1].cantidad = 10;
        c.grupos[1].precioML = 5;
        c.grupos[1].cierra = true;
        dialogos.olvido();
        {
            const AuditoriaQueRechaza rechaza(*ConexionGestion, QStringLiteral("OR"),
                                              QLatin1String(operacion));
            EXPECT_EQ(CO::Grabo(c, servicios(), kTitulo), CO::Fin::Registrada);
        }
        EXPECT_EQ(items().size(), 4);
        EXPECT_EQ(usado("0000"), QStringLiteral("10/0/10"));
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECCIERRE IS NULL")),
                  QStringList{"0"});
        EXPECT_EQ(auditoria(), QStringList{QLatin1String(*operacion == 'T' ? "C" : "T") +
                                           QStringLiteral(" 00000001")});
        EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refused audit row is told";
        EXPECT_EQ(cuenta("FACPENDIENTES"), 0);
    }
}

// Two closings of one order read before either posted: the second finds the order changed and
// writes nothing.
TEST_P(CierreOrdenesPrueba, DosCierresDeUnaOrdenSoloUnoSeGraba)
{
    // An order row that never had used quantities counts as none used.
    ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADO = NULL, UTILIZADOP = NULL WHERE ITEM = "
                           "'0000'"));
    CO::Cierre primero = cierre(2);
    CO::Cierre segundo = cierre(2);
    for (CO::Cierre *c : {&primero, &segundo}) {
        c->grupos[1].cantidad = 10;
        c->grupos[1].precioML = 5;
    }
    ASSERT_EQ(CO::Grabo(primero, servicios(), kTitulo), CO::Fin::Registrada);
    EXPECT_EQ(usado("0000"), QStringLiteral("10/0/10"));
    const QStringList antes = estado();
    dialogos.olvido();
    EXPECT_EQ(CO::Grabo(segundo, servicios(), kTitulo), CO::Fin::Fallida);
    EXPECT_EQ(estado(), antes);
    // Its numbers are let go: nothing is left to be tried again.
    EXPECT_EQ(cuenta("FACPENDIENTES"), 0);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima ACEPTAR "
                             "para volver a intentar."));
}

// Another workstation's slip of the same order and raw materials, holding them while this
// closing posts: the closing waits for it instead of deadlocking, then finds the order changed
// and writes nothing; the slip stands.
TEST_P(CierreOrdenesPrueba, UnValeDeOtroPuestoSobreLaOrdenHaceEsperarYRechazaElCierre)
{
    CO::Cierre c = cierre(2);
    c.grupos[1].cantidad = 10;
    c.grupos[1].precioML = 5;
    const QStringList antes = estado();
    const bool postgres = base->motor() == MotorDePrueba::Postgres;
    Bloqueador vale(*base, *ConexionGestion, [postgres](clsConexion &otra) {
        return otra.Execute(QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE NUMERO IN "
                                           "('M1','M2','M3','PROD') ORDER BY NUMERO") +
                            (postgres ? QStringLiteral(" FOR UPDATE") : QString())) &&
               otra.Execute(QStringLiteral("UPDATE ORDPROD SET UTILIZADOP = UTILIZADOP + 5 "
                                           "WHERE NUMERO = '00000001' AND ITEM = '0000'"));
    });
    ASSERT_TRUE(vale.bloquea());
    dialogos.olvido();
    EXPECT_EQ(CO::Grabo(c, servicios(), kTitulo), CO::Fin::Fallida);
    EXPECT_TRUE(vale.confirmo());
    EXPECT_EQ(usado("0000"), QStringLiteral("0/5/0"));
    ejecuto(QStringLiteral("UPDATE ORDPROD SET UTILIZADOP = 0 WHERE ITEM = '0000'"));
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(cuenta("FACPENDIENTES"), 0);
}

// The entry voucher's comment is asked before anything is written and the voucher printed only
// once committed, with its number and that comment; a code without copies asks and prints
// nothing.
TEST_P(CierreOrdenesPrueba, ElComentarioSePideAntesYElValeSeImprimeDespuesDelCommit)
{
    codigo("EI", "VM", 'E', 'N', "1");
    CO::Cierre c = cierre(1);
    c.codigos[1] = QStringLiteral("EI");
    c.grupos[0].cantidad = 4;
    c.grupos[0].precioML = 2;
    CO::Servicios s = servicios();
    s.PidoComentario = [this](const CO::Cierre &) {
        m_pasos << QStringLiteral("comentario ") + QString::number(cuenta("ITCABEZA"));
        return QStringLiteral("HECHO A MANO");
    };
    s.Imprimo = [this](const CO::Cierre &k) {
        m_pasos << QStringLiteral("impreso ") + k.NroComp(1) + QLatin1Char(' ') +
                       columna(QStringLiteral("SELECT COMENTARIO FROM ITCABEZA")).join(',');
    };
    ASSERT_EQ(CO::Grabo(c, s, kTitulo), CO::Fin::Registrada);
    EXPECT_EQ(m_pasos, (QStringList{"comentario 0", "impreso 000100000002 HECHO A MANO"}));

    m_pasos.clear();
    CO::Cierre sinCopias = cierre(1);
    sinCopias.grupos[0].cantidad = 4;
    ASSERT_EQ(CO::Grabo(sinCopias, s, kTitulo), CO::Fin::Registrada);
    EXPECT_EQ(m_pasos, QStringList{});
    EXPECT_EQ(columna(QStringLiteral("SELECT COALESCE(COMENTARIO,'') FROM ITCABEZA WHERE "
                                     "CODMOV='EP'")),
              QStringList{""});
}

// The product's checks: an order whose product is no article, a serial count that is not whole
// or above 40 are refused before the dialog; 40 opens it and what it accepts becomes the
// serials the entry records.
TEST_P(CierreOrdenesPrueba, ElCierreControlaElProductoYTomaSusSeries)
{
    articulo("SERIADO", 1, "S");
    int abiertos = 0;
    const CO::DialogoSeries dialogo = [&abiertos](CO::EntradaSeries &e) {
        ++abiertos;
        EXPECT_EQ(e.articulo, QStringLiteral("SERIADO"));
        for (int i = 0; i < e.cantidad; ++i)
            e.series[std::size_t(i)] = QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0'));
        return true;
    };
    const CO::Pregunta pregunta = [](const QString &) { return false; };
    struct Caso
    {
        const char *producto;
        double cantidad;
        std::optional<QString> foco;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"COMPUESTO", 1, QString(), "El producto de la orden no es un artículo."},
        {"SERIADO", 2.5, QStringLiteral("TXTProducida"),
         "La cantidad de números de serie debe ser entera."},
        {"SERIADO", 41, QStringLiteral("TXTProducida"),
         "La Cantidad ingresada no puede superar el valor de 40."},
        {"SERIADO", 40, std::nullopt, nullptr},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.cantidad);
        ejecuto(QStringLiteral("UPDATE ORDPROD SET ARTICULO = '%1' WHERE ITEM = '0000'")
                    .arg(QLatin1String(k.producto)));
        CO::Cierre c = cierre(1);
        c.grupos[0].cantidad = k.cantidad;
        dialogos.olvido();
        const int antes = abiertos;
        EXPECT_EQ(CO::ControlaCierre(c, 0, dialogo, pregunta, kTitulo), k.foco);
        EXPECT_EQ(abiertos, antes + (k.mensaje ? 0 : 1));
        if (k.mensaje) {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(k.mensaje));
            continue;
        }
        EXPECT_EQ(c.grupos[0].series.size(), 40 * CO::kLargoSerie);
        c.grupos[0].precioML = 1;
        ASSERT_EQ(CO::Grabo(c, servicios(), kTitulo), CO::Fin::Registrada);
        EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM NROSERIE WHERE ARTICULO = "
                                         "'SERIADO' AND DEPOSITO = '02'")),
                  QStringList{"40"});
    }
}

// The raw materials' checks refuse an article kept by serials, dispatches or batches, naming it.
TEST_P(CierreOrdenesPrueba, LaMateriaPrimaConSeriesDespachosOPartidasSeRechaza)
{
    for (const char *m : {"M1", "M2", "M3"})
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) "
                               "VALUES ('%1','05','','',1000)")
                    .arg(QLatin1String(m)));
    CO::Cierre c = cierre(0);
    EXPECT_TRUE(CO::ControlaStock(c, 0.5, kTitulo));
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        ADD_FAILURE() << m.texto.toStdString();
    for (const char *marca : {"NROSERIE", "DESPACHO", "PARTIDA"}) {
        SCOPED_TRACE(marca);
        ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE='N', DESPACHO='N', PARTIDA='N'"));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET %1='S' WHERE NUMERO='M2'")
                    .arg(QLatin1String(marca)));
        dialogos.olvido();
        EXPECT_FALSE(CO::ControlaStock(c, 0.5, kTitulo));
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(
            dialogos.mostrados().first().texto.startsWith(QStringLiteral("El articulo M2 tiene ")));
    }
}

// A workstation posting 200 closings killed in the middle: no closing stays half written, what
// was posted adds up (stock as the sum of the lines, each number once, every row of a closed
// order stamped), the database is sound, and a closing numbered and not posted is taken up.
TEST_P(CierreOrdenesPrueba, UnPuestoMatadoMientrasCierraNoDejaNadaAMedias)
{
    constexpr int kOrdenes = 200;
    ejecuto(QStringLiteral("DELETE FROM ORDPROD"));
    for (int n = 1; n <= kOrdenes; ++n) {
        const QString numero = QString::number(n).rightJustified(8, u'0');
        ejecuto(QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                               "AUTILIZAR,UTILIZADO,UTILIZADOP,FECEMISION,FECAPROBADA) VALUES "
                               "('%1','0000','PROD','05',10,0,0,0,'2026-04-01','2026-04-02'),"
                               "('%1','0001','M1','01',20,0,0,0,'2026-04-01','2026-04-02'),"
                               "('%1','0002','M2','01',10,0,0,0,'2026-04-01','2026-04-02'),"
                               "('%1','0003','M3','01',4,0,0,0,'2026-04-01','2026-04-02')")
                    .arg(numero));
    }
    QProcess p;
    p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("cerrador_de_prueba")),
            {GetParam() == MotorDePrueba::Postgres ? QStringLiteral("postgres")
                                                   : QStringLiteral("sqlite"),
             base->archivoSqlite(), QString::number(kOrdenes)});
    ASSERT_TRUE(p.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return cuenta("ITCABEZA") >= 20 || p.state() == QProcess::NotRunning; }, 120000));
    ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
    p.kill();
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_TRUE(BaseIntegra(GetParam()));
    dialogos.olvido();
    EXPECT_LE(CO::ReanudoPendientes(kTitulo), 1);
    EXPECT_EQ(cuenta("FACPENDIENTES"), 0);

    const int cerradas = int(numero(QStringLiteral(
        "SELECT COUNT(*) FROM ORDPROD WHERE ITEM = '0000' AND FECCIERRE IS NOT NULL")));
    EXPECT_GE(cerradas, 10); // two vouchers each
    EXPECT_LT(cerradas, kOrdenes);
    EXPECT_EQ(cuenta("ITCABEZA"), 2 * cerradas);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(DISTINCT NROCOMP) FROM ITCABEZA")), 2 * cerradas);
    EXPECT_EQ(cuenta("ITITEMS"), 4 * cerradas);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECCIERRE IS NOT NULL")),
              4 * cerradas);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE FECCIERRE IS NULL AND "
                                    "(UTILIZADO <> 0 OR UTILIZADOP <> 0)")),
              0);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ORDPROD WHERE ITEM = '0001' AND "
                                    "FECCIERRE IS NOT NULL AND UTILIZADO = 20")),
              cerradas);
    for (const char *a : {"M1", "M2", "M3", "PROD"})
        EXPECT_DOUBLE_EQ(stock(a, a[0] == 'P' ? "02" : "05"),
                         numero(QStringLiteral("SELECT SUM(SIGNO * UNIDADES) FROM ITITEMS WHERE "
                                               "ARTICULO = '%1'")
                                    .arg(QLatin1String(a))))
            << a;
    EXPECT_DOUBLE_EQ(stock("PROD", "02"), 10.0 * cerradas);
}

TMOX_MOTORES_DE_PRUEBA(CierreOrdenesPrueba);

// Installation "GISP": the stock service is told of both vouchers of a closing last, inside its
// transaction; a refusal rolls the posting back and keeps its numbers for the next attempt,
// which posts once the service takes them.
class CierreConServicioWeb : public CierreOrdenesPrueba
{
protected:
    void SetUp() override
    {
        CierreOrdenesPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        gisp = std::make_unique<InstalacionGisp>(base->carpeta(),
                                                 QStringList{QStringLiteral("WSMOVIMIENTOS")});
        servidor = &gisp->servidor;
        ASSERT_FALSE(servidor->direccion().isEmpty());
        for (const auto &[codigo, operacion] : {std::pair{"SM", "OP5"}, std::pair{"EP", "OP6"}})
            ASSERT_TRUE(ArchivoIni::grabo(base->carpeta() + QStringLiteral("Tmo7Base.ini"),
                                          QStringLiteral("WSCODIGOSMOVIMIENTOS"),
                                          QLatin1String(codigo), QLatin1String(operacion)));
        filaTablas(QStringLiteral("SI401ZU"), QString(30, QLatin1Char(' ')) + QLatin1Char('S'));
        ejecuto(QStringLiteral("UPDATE ARTICULO SET MARCA='ZU'"));
    }
    void TearDown() override
    {
        gisp.reset();
        CierreOrdenesPrueba::TearDown();
    }
    std::unique_ptr<InstalacionGisp> gisp;
    ServidorSoap *servidor = nullptr;
};

TEST_P(CierreConServicioWeb, UnRechazoDelServicioNoDejaNadaYElReintentoGraba)
{
    CO::Cierre c = cierre(2);
    c.grupos[1].cantidad = 10;
    c.grupos[1].precioML = 5;
    c.grupos[1].cierra = true;
    const QStringList antes = estado();
    servidor->respondo("Marca desconocida");
    dialogos.olvido();
    EXPECT_EQ(CO::Grabo(c, servicios(), kTitulo), CO::Fin::Fallida);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(cuenta("FACPENDIENTES"), 1);
    EXPECT_EQ(servidor->pedidos().size(), 1) << "the entry is not told after a refused exit";
    EXPECT_TRUE(m_pasos.isEmpty());

    servidor->respondo({});
    EXPECT_EQ(CO::ReanudoPendientes(kTitulo), 1);
    EXPECT_EQ(cuenta("FACPENDIENTES"), 0);
    EXPECT_EQ(items().size(), 4);
    const QStringList pedidos = servidor->pedidos();
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_TRUE(pedidos.at(1).contains(QStringLiteral("<DocumentNumber>") + c.numeros[3]))
        << pedidos.at(1).toStdString();
    EXPECT_TRUE(pedidos.at(2).contains(QStringLiteral("<DocumentNumber>") + c.numeros[2]));
}

TMOX_MOTORES_DE_PRUEBA(CierreConServicioWeb);

} // namespace
