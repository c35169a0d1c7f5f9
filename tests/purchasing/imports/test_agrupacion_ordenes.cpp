// The grouping of import orders on each engine, against a table worked out by hand: the items
// merged by article, presentation, supplier and purchase order with their sums, prices and
// averaged entered costs, the concepts summed with their rounding after every addition, the
// reference's header marked as grouped, the sources untouched; the checks against the
// reference; a failure or a kill leaving no part of the new order; and the window's refusals.

#include "AgrupacionOrdenesImportacion.h"
#include "BaseDePrueba.h"
#include "BrowseGrid.h"
#include "ConexionQueFalla.h"
#include "DecimalesDeImportacion.h"
#include "EmpresaAuditada.h"
#include "FRMAgrupacion.h"
#include "GrillaArreglo.h"
#include "PuestoMatado.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using AgrupacionOrdenesImportacion::Agrupa;
using AgrupacionOrdenesImportacion::Controles;
using AgrupacionOrdenesImportacion::FilaOrden;

FilaOrden version(const char *orden, const char *historico = "00", const char *moneda = "USD",
                  const char *tipo = "FOB", double cotiz1 = 1, double cotiz2 = 100)
{
    return {QString::fromLatin1(orden),
            QStringLiteral("01"),
            QString::fromLatin1(historico),
            QString::fromLatin1(moneda),
            QString::fromLatin1(tipo),
            cotiz1,
            cotiz2};
}

class AgrupacionDeOrdenes : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_decimales = std::make_unique<DecimalesDeImportacion>(2, 2);
        ConexionGestion->AppUserLoggin = QStringLiteral("ANA");
        cargo();
    }
    void TearDown() override
    {
        m_decimales.reset();
        EmpresaAuditada::TearDown();
    }
    void cabeza(const char *orden, const char *historico, const char *proveedor)
    {
        ejecuto(QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,PROVEEDOR,"
                               "FECEMISION,MONEDA,TIPOPRECIO,COTIZ1,COTIZ2,ESTADO,APROBADA,"
                               "AGRUPACION) VALUES ('%1','01','%2','%3','2026-03-01','USD','FOB',"
                               "1,100,'03','ANA','N')")
                    .arg(QLatin1String(orden), QLatin1String(historico), QLatin1String(proveedor)));
    }
    // item, article, presentation, purchase order, then quantity, to receive, total, entered,
    // calculated, packages, size 1, attributable 2.
    void item(const char *orden, const char *historico, const char *numero, const char *articulo,
              const char *ordenCompra, const char *valores)
    {
        ejecuto(QStringLiteral("INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ARTICULO,"
                               "PRESENTA,PROVEEDOR,ORDENCPRA,CANTIDAD,CANTAREC,TOTAL,INGRESADO,"
                               "CALCULADO,BULTOS,TALLE01,VALORATR2,DERECHOS,POSICION) VALUES "
                               "('%1','01','%2','%3','%4','P1','0000042','%5',%6,'%1')")
                    .arg(QLatin1String(orden), QLatin1String(historico), QLatin1String(numero),
                         QLatin1String(articulo), QLatin1String(ordenCompra),
                         QLatin1String(valores)));
    }
    void gasto(const char *orden, const char *concepto, const char *atributo, double totalML,
               double totalME)
    {
        ejecuto(QStringLiteral("INSERT INTO OIGASTOS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,"
                               "DESCRIPCION,ATRIBUTO,PORCENTAJE,DISTRIBUIBLE,OBSERVACIONES,"
                               "TOTALML,TOTALME) VALUES ('%1','01','00','%2','X','%3',1.5,'N',"
                               "'de %1',%4,%5)")
                    .arg(QLatin1String(orden), QLatin1String(concepto), QLatin1String(atributo))
                    .arg(totalML)
                    .arg(totalME));
    }
    void cargo()
    {
        for (const char *t : {"OICABEZA", "OIITEMS", "OIGASTOS", "OICONT", "AUDITA"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        cabeza("00000200", "00", "0000042");
        cabeza("00000200", "01", "0000042");
        cabeza("00000300", "00", "0000077");
        // 10 to receive at 5 and 30 at 9: one item, entered cost 8; the quantities' thousandths
        // lost at each addition.
        item("00000200", "00", "001", "A1", "OC1", "10.004,10,50,5,55,1,4,1.005,10");
        item("00000300", "00", "001", "A1", "OC1", "30.004,30,270,9,300,2,6,2.004,20");
        // The same article from another purchase order stays apart.
        item("00000300", "00", "002", "A1", "OC2", "5,5,10,2,12,0,0,0,0");
        // Nothing to receive: no price nor costs.
        item("00000200", "01", "001", "A2", "OC1", "7,0,14,3,20,1,0,0,0");
        gasto("00000200", "01", "0", 100.004, 1.005);
        gasto("00000300", "01", "0", 50.004, 0.5);
        gasto("00000300", "05", "2", 10, 0.1);
        ejecuto(QStringLiteral("INSERT INTO OICONT (ORDENIMP,SECUENCIA,HISTORICO,ITEM) VALUES "
                               "('00000200','01','00','01')"));
    }
    QStringList filas(const QString &consulta) { return columna(consulta); }
    // The new order's items, each "item article oc quantity to-receive price total entered
    // calculated packages size1 attributable2 duty position".
    QStringList itemsNuevos()
    {
        return columna(QStringLiteral(
            "SELECT ITEM || ' ' || ARTICULO || ' ' || ORDENCPRA || ' ' || CAST(CANTIDAD AS "
            "VARCHAR(20)) || ' ' || CAST(CANTAREC AS VARCHAR(20)) || ' ' || CAST(PRECIO AS "
            "VARCHAR(20)) || ' ' || CAST(TOTAL AS VARCHAR(20)) || ' ' || CAST(INGRESADO AS "
            "VARCHAR(20)) || ' ' || CAST(CALCULADO AS VARCHAR(20)) || ' ' || CAST(BULTOS AS "
            "VARCHAR(20)) || ' ' || CAST(TALLE01 AS VARCHAR(20)) || ' ' || CAST(VALORATR2 AS "
            "VARCHAR(20)) || ' ' || CAST(DERECHOS AS VARCHAR(20)) || ' ' || POSICION FROM "
            "OIITEMS WHERE ORDENIMP = '00000900' ORDER BY ITEM"));
    }
    // The sources' rows, to see them unchanged.
    QStringList fuentes()
    {
        QStringList t;
        for (const char *tabla : {"OICABEZA", "OIITEMS", "OIGASTOS", "OICONT"})
            t << columna(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ORDENIMP <> '00000900'")
                             .arg(QLatin1String(tabla)));
        t << columna(QStringLiteral("SELECT ORDENIMP || HISTORICO || AGRUPACION || ESTADO || "
                                    "APROBADA FROM OICABEZA WHERE ORDENIMP <> '00000900' ORDER "
                                    "BY ORDENIMP, HISTORICO"));
        t << columna(QStringLiteral("SELECT CAST(CANTAREC AS VARCHAR(20)) || TOTAL FROM OIITEMS "
                                    "WHERE ORDENIMP <> '00000900' ORDER BY ORDENIMP, HISTORICO, "
                                    "ITEM"));
        return t;
    }
    int nuevas(const char *tabla)
    {
        return CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ORDENIMP "
                                                         "= '00000900'")
                                              .arg(QLatin1String(tabla)));
    }
    const std::vector<FilaOrden> kTodas{version("00000200"), version("00000200", "01"),
                                        version("00000300")};

private:
    std::unique_ptr<DecimalesDeImportacion> m_decimales;
};

TEST_P(AgrupacionDeOrdenes, LosItemsYLosConceptosSeSumanComoALaMano)
{
    const QStringList antes = fuentes();
    QStringList pasos;
    ASSERT_TRUE(Agrupa(
        version("00000300"), kTodas, QStringLiteral("00000900"), QStringLiteral("05"),
        {[&pasos](const QString &orden, const QString &paso) { pasos << orden + u' ' + paso; }}));
    const auto numeros = [](QStringList l) {
        // The engines write decimals their own way: "40.00" and "40" alike.
        for (QString &f : l) {
            QStringList partes = f.split(u' ');
            for (QString &p : partes) {
                bool numero = false;
                const double v = p.toDouble(&numero);
                if (numero && p.contains(u'.'))
                    p = QString::number(v);
            }
            f = partes.join(u' ');
        }
        return l;
    };
    // The keys in the order they first appear, the position the last item merged gives.
    // 40 to receive: price 320 / 40, entered (10 x 5 + 30 x 9) / 40; the quantities 10.00 +
    // 30.00, the attributable 1.01 + 2.00 (each rounded as it is added).
    EXPECT_EQ(numeros(itemsNuevos()),
              QStringList({"001 A1 OC1 40 40 8 320 8 355 3 10 3.01 20 00000300",
                           "002 A2 OC1 7 0 0 14 0 0 1 0 0 0 00000200",
                           "003 A1 OC2 5 5 2 10 2 12 0 0 0 0 00000300"}));
    EXPECT_EQ(fuentes(), antes) << "the sources are only read";
    // The reference's header, marked as grouped and not approved.
    EXPECT_EQ(filas(QStringLiteral("SELECT SECUENCIA || HISTORICO || PROVEEDOR || AGRUPACION || "
                                   "ESTADO || COALESCE(APROBADA,'-') FROM OICABEZA WHERE "
                                   "ORDENIMP = '00000900'")),
              QStringList{"05000000077S03-"});
    EXPECT_EQ(nuevas("OICONT"), 0) << "no containers are carried";
    // 100.00 + 50.00 locally (150.01 were the thousandths kept), 1.01 + 0.50 abroad; concept
    // 05 as its one order has it, and a concept none carries with its base and nothing else.
    EXPECT_EQ(nuevas("OIGASTOS"), 40);
    EXPECT_EQ(numeros(filas(QStringLiteral(
                  "SELECT ITEM || ' ' || ATRIBUTO || ' ' || CAST(PORCENTAJE AS VARCHAR(20)) || ' "
                  "' || COALESCE(DISTRIBUIBLE,'-') || ' ' || COALESCE(OBSERVACIONES,'-') || ' ' "
                  "|| CAST(TOTALML AS VARCHAR(20)) || ' ' || CAST(TOTALME AS VARCHAR(20)) FROM "
                  "OIGASTOS WHERE ORDENIMP = '00000900' AND ITEM IN ('01','05','10') ORDER BY "
                  "ITEM"))),
              QStringList({"01 0 1.5 N de 00000300 150 1.51", "05 2 1.5 N de 00000300 10 0.1",
                           "10 1 0 - - 0 0"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU || ' ' || OPERACION || ' ' || CLAVE || ' ' || "
                                     "TABLA FROM AUDITA")),
              QStringList{"AG N 000009000500 OICABEZA"});
    EXPECT_EQ(pasos.first(), QStringLiteral("00000200-01-00 Agrupando Artículos"));
    EXPECT_TRUE(pasos.contains(QStringLiteral("00000300-01 Agrupando Gastos")));
    EXPECT_TRUE(pasos.contains(QStringLiteral("00000900-05-00 Grabando Gastos")));
    EXPECT_EQ(pasos.last(), QStringLiteral(" ")) << "the labels cleared at the end";
}

TEST_P(AgrupacionDeOrdenes, UnaReferenciaNoElegidaDaSoloLaCabecera)
{
    ASSERT_TRUE(Agrupa(version("00000300"), {version("00000200", "01")}, QStringLiteral("00000900"),
                       QStringLiteral("01")));
    EXPECT_EQ(filas(QStringLiteral("SELECT ARTICULO FROM OIITEMS WHERE ORDENIMP = '00000900'")),
              QStringList{"A2"});
    EXPECT_EQ(filas(QStringLiteral("SELECT PROVEEDOR FROM OICABEZA WHERE ORDENIMP = "
                                   "'00000900'")),
              QStringList{"0000077"});
    EXPECT_EQ(filas(QStringLiteral("SELECT CAST(SUM(TOTALML) AS INTEGER) FROM OIGASTOS WHERE "
                                   "ORDENIMP = '00000900'")),
              QStringList{"0"})
        << "the reference's own expenses are not merged";
}

TEST_P(AgrupacionDeOrdenes, SeisCientasFilasAgrupadasSeGrabanTodas)
{
    QStringList valores;
    for (int i = 1; i <= 600; ++i)
        valores << QStringLiteral("('00000400','01','00','%1','B%2',1,1,2)")
                       .arg(QString::number(i).rightJustified(3, u'0'))
                       .arg(i, 4, 10, QLatin1Char('0'));
    cabeza("00000400", "00", "0000042");
    ejecuto(QStringLiteral("INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ARTICULO,"
                           "CANTIDAD,CANTAREC,TOTAL) VALUES ") +
            valores.join(u','));
    ASSERT_TRUE(Agrupa(version("00000400"), {version("00000400")}, QStringLiteral("00000900"),
                       QStringLiteral("01")));
    EXPECT_EQ(nuevas("OIITEMS"), 600);
    EXPECT_EQ(filas(QStringLiteral("SELECT MAX(ITEM) FROM OIITEMS WHERE ORDENIMP = '00000900'")),
              QStringList{"600"});
}

TEST_P(AgrupacionDeOrdenes, UnaFallaEnCualquierEscrituraNoDejaNadaDeLaOrdenNueva)
{
    const QStringList antes = fuentes();
    // Every statement of the run refused in turn, but the reads of the concept table and of the
    // reference's header: they come before anything is written, and a failed query ends the
    // program.
    QStringList todas;
    {
        ConexionQueFalla ninguna(*ConexionGestion, 1000);
        ASSERT_TRUE(
            Agrupa(version("00000300"), kTodas, QStringLiteral("00000900"), QStringLiteral("05")));
        todas = ninguna.sentencias();
    }
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        // ... nor the audit row, whose refusal stops nothing (its rule is the audit routine's).
        if (n <= todas.size() &&
            (todas[n - 1].startsWith(QLatin1String("SELECT CLAVE, FUNCION FROM TABLAS")) ||
             todas[n - 1].startsWith(QLatin1String("SELECT * FROM OICABEZA")) ||
             todas[n - 1].contains(QLatin1String("INTO AUDITA"))))
            continue;
        cargo();
        bool hecho = false;
        bool fallo = false;
        QString fallida;
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            hecho = Agrupa(version("00000300"), kTodas, QStringLiteral("00000900"),
                           QStringLiteral("05"));
            fallo = falla.fallo();
            if (fallo)
                fallida = falla.sentencias().last();
        }
        if (!fallo) {
            EXPECT_TRUE(hecho);
            break;
        }
        EXPECT_FALSE(hecho) << fallida.toStdString();
        ASSERT_TRUE(finales.isEmpty()) << fallida.toStdString();
        for (const char *t : {"OICABEZA", "OIITEMS", "OIGASTOS"})
            EXPECT_EQ(nuevas(t), 0) << t << " " << fallida.toStdString();
        EXPECT_EQ(fuentes(), antes);
        EXPECT_TRUE(columna(QStringLiteral("SELECT CLAVE FROM AUDITA")).isEmpty());
    }
    // The six reads, the header, three items, forty expenses and the audit row at least.
    EXPECT_GE(n, 51);
    EXPECT_EQ(n, todas.size() + 1);
}

TEST_P(AgrupacionDeOrdenes, LosControlesComparanConLaReferenciaMenosSuPropiaOrden)
{
    const struct
    {
        FilaOrden otra;
        const char *mensaje;
    } casos[] = {
        {version("00000300", "00", "usd ", "fob"), nullptr},
        {version("00000300", "00", "EUR"), "La moneda de la orden de importación 00000300-01"},
        {version("00000300", "00", "USD", "CIF"),
         "El tipo de precio de la orden de importación 00000300-01"},
        {version("00000300", "00", "USD", "FOB", 2), "La cotización 1 de la orden de importación "
                                                     "00000300-01"},
        {version("00000300", "00", "USD", "FOB", 1, 101),
         "La cotización 2 de la orden de importación 00000300-01"},
        // Another version of the reference's own order is not compared.
        {version("00000200", "01", "EUR", "CIF", 3, 4), nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.otra.orden.toStdString() + c.otra.moneda.toStdString());
        const auto mal = Controles(version("00000200"), {version("00000200"), c.otra});
        if (c.mensaje == nullptr)
            EXPECT_FALSE(mal.has_value());
        else
            EXPECT_EQ(mal.value_or(QString()),
                      QString::fromUtf8(c.mensaje) +
                          QStringLiteral("\nno coincide con la orden de importación 00000200-01"));
    }
}

// A workstation killed inside the grouping, once the header and items are written: nothing of
// the new order stays; run through in its own process, the order is whole.
TEST_P(AgrupacionDeOrdenes, UnPuestoMatadoAgrupandoNoDejaLaOrdenAMedias)
{
    for (const bool retenido : {true, false}) {
        SCOPED_TRACE(retenido);
        ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(
            QStringLiteral("agrupador_de_prueba"), GetParam(), base->archivoSqlite(),
            retenido ? QStringLiteral("1") : QStringLiteral("0"), "AGRUPADA"));
        if (!retenido)
            break;
        for (const char *t : {"OICABEZA", "OIITEMS", "OIGASTOS"})
            EXPECT_EQ(nuevas(t), 0) << t;
    }
    EXPECT_EQ(nuevas("OICABEZA"), 1);
    EXPECT_EQ(nuevas("OIITEMS"), 3);
    EXPECT_EQ(nuevas("OIGASTOS"), 40);
}

TEST_P(AgrupacionDeOrdenes, LaVentanaRechazaLoQueFaltaYAgrupaLaSeleccion)
{
    cabeza("00000400", "00", "0000042");
    ejecuto(QStringLiteral("UPDATE OICABEZA SET MONEDA = 'EUR' WHERE ORDENIMP = '00000400'"));
    FRMAgrupacion v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    auto *numero = v.findChild<QLineEdit *>(QStringLiteral("TXTNumero"));
    auto *secuencia = v.findChild<QLineEdit *>(QStringLiteral("TXTSecuencia"));
    ASSERT_TRUE(numero && secuencia);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.Tabla()->Modelo() != nullptr; }));
    const auto ultimo = [this] { return dialogos.mostrados().last().texto; };
    // The detail tabs show the current row's version: 00000300-01-00 has two items.
    auto *pestanias = v.findChild<QTabWidget *>(QStringLiteral("TABDatos"));
    auto *articulos = v.findChild<GrillaArreglo *>(QStringLiteral("TBLArticulos"));
    ASSERT_TRUE(pestanias && articulos);
    v.Tabla()->VoyAFila(2);
    pestanias->setCurrentIndex(2);
    EXPECT_EQ(articulos->CantidadFilas(), 2);
    v.Tabla()->VoyAFila(1);
    pestanias->setCurrentIndex(0);
    pestanias->setCurrentIndex(2);
    EXPECT_EQ(articulos->CantidadFilas(), 1);
    pestanias->setCurrentIndex(0);
    v.Acepto();
    EXPECT_EQ(ultimo(), QStringLiteral("No se ha seleccionado ninguna orden."));
    // Rows 0 and 2: 00000200-01-00 and 00000300-01-00; the reference is row 2.
    v.Tabla()->Vista()->clearSelection();
    v.Tabla()->SeleccionoFilas({0, 2});
    v.Tabla()->VoyAFila(2);
    v.Acepto();
    EXPECT_EQ(ultimo(), QStringLiteral("Falta ingresar el número de orden."));
    numero->setText(QStringLiteral("200"));
    v.Acepto();
    EXPECT_EQ(ultimo(), QStringLiteral("Falta ingresar la secuencia."));
    secuencia->setText(QStringLiteral("1"));
    v.Acepto();
    EXPECT_EQ(numero->text(), QStringLiteral("00000200"));
    EXPECT_EQ(secuencia->text(), QStringLiteral("01"));
    EXPECT_EQ(ultimo(), QStringLiteral("La Orden de Importación en la cual quiere agrupar ya "
                                       "existe, seleccione otro número."));
    EXPECT_EQ(dialogos.mostrados().last().icono, Dialogos::Icono::Critico);
    // A currency of a selected order that differs from the reference's is refused; a selection
    // that agrees with it is grouped.
    numero->setText(QStringLiteral("900"));
    v.Tabla()->SeleccionoFilas({0, 3});
    v.Tabla()->VoyAFila(2);
    v.Acepto();
    EXPECT_EQ(ultimo(), QStringLiteral("La moneda de la orden de importación 00000400-01\nno "
                                       "coincide con la orden de importación 00000300-01"));
    EXPECT_EQ(nuevas("OICABEZA"), 0);
    v.Tabla()->Vista()->clearSelection();
    v.Tabla()->SeleccionoFilas({0, 2});
    v.Tabla()->VoyAFila(2);
    v.Acepto();
    EXPECT_EQ(nuevas("OICABEZA"), 1);
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado."));
    EXPECT_EQ(filas(QStringLiteral("SELECT PROVEEDOR FROM OICABEZA WHERE ORDENIMP = "
                                   "'00000900'")),
              QStringList{"0000077"});
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
    EXPECT_TRUE(pestanias->isEnabled());

    // A write refused: the run is rolled back and says so.
    numero->setText(QStringLiteral("901"));
    v.Tabla()->Vista()->clearSelection();
    v.Tabla()->SeleccionoFilas({2});
    {
        ConexionQueFalla falla(*ConexionGestion, 3);
        v.Acepto();
    }
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM OICABEZA WHERE ORDENIMP = '00000901'")),
              0);
}

TMOX_MOTORES_DE_PRUEBA(AgrupacionDeOrdenes);

} // namespace
