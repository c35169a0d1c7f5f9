// The dispatch lookup on SQLite and on PostgreSQL: what it lists for an exit, a transfer and an
// entry, with and without a deposit and with invoices made against orders, in expiry order; and
// the dialog's answer for the row chosen.

#include "BrowseGrid.h"
#include "CargaMovimiento.h"
#include "ConsultaDespachos.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMConsDespachos.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ConsultaDeDespachos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_contraPedidos = DatosGenerales.FacSoloPedidos;
        // Dispatch, lot, expiry, entry; then its stock rows by deposit and units.
        lote("D1", "L1", "'2026-09-01'", "'2026-01-15'", {{"01", 5}, {"02", -3}});
        lote("D2", "L1", "'2026-05-01'", "'2026-02-01'", {{"01", 0}});
        lote("D3", "L1", "'2026-09-01'", "'2026-01-01'", {});
        lote("D4", "L4", "'2026-05-01'", "'2026-01-01'", {{"02", -1}});
        lote("D5", "L5", "'2026-09-01'", "'2026-01-15'", {{"02", 8}});
    }
    void TearDown() override
    {
        DatosGenerales.FacSoloPedidos = m_contraPedidos;
        EmpresaDePrueba::TearDown();
    }
    void lote(const char *despacho, const char *partida, const char *vence, const char *entra,
              std::initializer_list<std::pair<const char *, int>> stock)
    {
        ejecuto(QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,FECHAVTO,"
                               "FECENTRADA) VALUES ('A1','%1','%2',%3,%4)")
                    .arg(QLatin1String(despacho), QLatin1String(partida), QLatin1String(vence),
                         QLatin1String(entra)));
        for (const auto &[deposito, unidades] : stock)
            ejecuto(
                QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,"
                               "UNIDADES,BULTOS) VALUES ('A1','%1','%2','%3',%4,0)")
                    .arg(QLatin1String(deposito), QLatin1String(despacho), QLatin1String(partida))
                    .arg(unidades));
    }
    // Each row as dispatch/deposit, in the lookup's order.
    QStringList listados(const char *deposito, const char *sentido, bool contraPedidos)
    {
        const MovimientosStock::ConsultaLista c = ConsultaDespachos::Lista(
            {QStringLiteral("A1"), QString::fromLatin1(deposito), QString::fromLatin1(sentido)},
            contraPedidos);
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(rst, c.seleccion + c.condicion + c.orden, c.valores);
        QStringList filas;
        for (; !rst.Eof(); rst.MoveNext())
            filas << rst.Texto(QStringLiteral("DESPACHO")).trimmed() + QLatin1Char('/') +
                         rst.Texto(QStringLiteral("REGISTRO")).trimmed();
        return filas;
    }

    QString m_contraPedidos;
};

TEST_P(ConsultaDeDespachos, ListaSegunElSentidoElDepositoYLosPedidos)
{
    struct Caso
    {
        const char *deposito, *sentido;
        bool contraPedidos;
        QStringList filas;
    };
    for (const Caso &c : {
             // An exit in a deposit: positive units there only.
             Caso{"01", "S", false, {"D1/01"}},
             Caso{"02", "T", true, {"D5/02"}},
             // An exit anywhere: positive units; against orders zero and none too, never
             // negative.
             Caso{"", "S", false, {"D1/01", "D5/02"}},
             Caso{"", "S", true, {"D2/01", "D3/", "D1/01", "D5/02"}},
             // An entry: every dispatch, once per deposit that holds it.
             Caso{"", "E", false, {"D4/02", "D2/01", "D3/", "D1/01", "D1/02", "D5/02"}},
             Caso{"02", "E", false, {"D4/02", "D1/02", "D5/02"}},
             Caso{"' OR '1'='1", "E", false, {}},
         }) {
        SCOPED_TRACE(std::string(c.deposito) + c.sentido + (c.contraPedidos ? "+" : ""));
        EXPECT_EQ(listados(c.deposito, c.sentido, c.contraPedidos), c.filas);
    }
}

// The dialog reads its request and empties it, lists as above with the general data's option,
// shows the stock of the current row, and answers the article, dispatch and lot chosen in 44
// characters; Cancel answers nothing.
TEST_P(ConsultaDeDespachos, ElDialogoRespondeArticuloDespachoYPartida)
{
    DatosGenerales.FacSoloPedidos = QStringLiteral("N");
    CodigoConsulta =
        CargaMovimiento::PedidoDespachos(QStringLiteral("A1"), {}, QStringLiteral("S"));
    {
        FRMConsDespachos d;
        EXPECT_TRUE(CodigoConsulta.isEmpty());
        d.show();
        ASSERT_EQ(d.Tabla()->CantidadFilas(), 2);
        d.Tabla()->VoyAFila(1);
        ASSERT_TRUE(QTest::qWaitFor([&d] { return d.TablaStock()->CantidadFilas() == 1; }));
        EXPECT_EQ(d.TablaStock()->Texto(0, 0).trimmed(), QStringLiteral("02"));
        d.Acepto();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(CodigoConsulta, QStringLiteral("A1").leftJustified(20) +
                                  QStringLiteral("D5").leftJustified(12) +
                                  QStringLiteral("L5").leftJustified(12));
    CodigoConsulta =
        CargaMovimiento::PedidoDespachos(QStringLiteral("A1"), {}, QStringLiteral("E"));
    FRMConsDespachos d;
    d.show();
    d.reject();
    EXPECT_TRUE(CodigoConsulta.isEmpty());
}

// The stock under the list is that of the current row in every deposit that holds a row of
// it, emptied ones too, with its packages beside the units; a dispatch kept without a number
// finds its stock whether the stock keeps it as "0" or as the twelve zeros.
TEST_P(ConsultaDeDespachos, ElStockDeLaFilaMuestraCadaDepositoConSusBultos)
{
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "BULTOS) VALUES ('A1','03','D2','L1',0,4)"));
    lote("000000000000", "L9", "'2026-01-01'", "'2026-01-01'", {{"04", 6}});
    ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                           "BULTOS) VALUES ('A1','05','0','L9',2,0)"));
    CodigoConsulta =
        CargaMovimiento::PedidoDespachos(QStringLiteral("A1"), {}, QStringLiteral("E"));
    FRMConsDespachos d;
    d.show();
    BrowseGrid &stock = *d.TablaStock();
    ASSERT_GE(stock.CantidadColumnas(), 3);
    EXPECT_EQ(stock.Columna(1).Caption, QStringLiteral("Unidades"));
    EXPECT_EQ(stock.Columna(2).Caption, QStringLiteral("Bultos"));
    // Each deposit as deposit=units:packages.
    const auto filas = [&stock] {
        QStringList f;
        const ModeloGrilla *m = stock.Modelo();
        for (int i = 0; m != nullptr && i < m->rowCount(); ++i)
            f << stock.Texto(i, 0).trimmed() + QLatin1Char('=') +
                     QString::number(m->Valor(i, QStringLiteral("STOCK")).toDouble()) +
                     QLatin1Char(':') +
                     QString::number(m->Valor(i, QStringLiteral("BULTO")).toDouble());
        return f;
    };
    struct Caso
    {
        const char *despacho;
        QStringList deposito;
        QStringList esperado;
    };
    for (const Caso &c :
         {Caso{"D2", {"03"}, {"01=0:0", "03=0:4"}}, Caso{"D1", {"02"}, {"01=5:0", "02=-3:0"}},
          Caso{"000000000000", {"04"}, {"04=6:0", "05=2:0"}}}) {
        SCOPED_TRACE(c.despacho);
        int elegida = -1;
        for (int f = 0; f < d.Tabla()->CantidadFilas() && elegida < 0; ++f)
            if (d.Tabla()->Texto(f, 0).trimmed() == QLatin1String(c.despacho) &&
                c.deposito.contains(d.Tabla()->Texto(f, 8).trimmed()))
                elegida = f;
        ASSERT_GE(elegida, 0);
        d.Tabla()->VoyAFila(elegida);
        EXPECT_TRUE(QTest::qWaitFor([&] { return filas() == c.esperado; }))
            << filas().join(u' ').toStdString();
    }
}

TMOX_MOTORES_DE_PRUEBA(ConsultaDeDespachos);

} // namespace
