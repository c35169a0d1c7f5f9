// The purge of orders on each engine: which items and headers go by state, annulment, date,
// ranges and the transitory branch, and a failed delete leaving everything as it was.

#include "AvisosDeEventos.h"
#include "Bloqueador.h"
#include "BorradasSinConfirmar.h"
#include "ConexionQueFalla.h"
#include "DepuracionPedidos.h"
#include "EditFecha.h"
#include "FRMDepuracionPedidosRemitos.h"
#include "NumerosYParametros.h"
#include "PedidoDePrueba.h"
#include "SentenciaQueFalla.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

namespace {

using namespace PruebasPedidos;

class DepuracionDePedidos : public PedidoDePrueba
{
protected:
    void SetUp() override
    {
        PedidoDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // "01" purges, "02" purges unconditionally, "03" neither.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA04,ALFA05) VALUES "
                               "('SI04101','Entregado','D',''),('SI04102','Cerrado','','I'),"
                               "('SI04103','Pendiente','','')"));
        const struct
        {
            const char *cliente, *nroped, *estado, *emision, *anulado;
        } cabezas[] = {
            {"0000001", "000100000001", "01", "2026-02-01", ""},
            {"0000001", "000100000002", "02", "2026-02-01", ""},
            {"0000001", "000100000003", "09", "2026-02-01", "ANA"},
            {"0000001", "000100000004", "09", "2026-02-01", ""},
            {"0000001", "000100000005", "01", "2026-04-01", ""},
            {"0000001", "888800000001", "02", "2026-02-01", ""},
            {"0000001", "000100000006", "03", "2026-02-01", ""},
            {"0000009", "000100000007", "02", "2026-02-01", ""},
        };
        for (const auto &c : cabezas)
            ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO,FECEMISION,"
                                   "USRANULACION) VALUES ('P','%1','%2','%3','%4','%5')")
                        .arg(QLatin1String(c.cliente), QLatin1String(c.nroped),
                             QLatin1String(c.estado), QLatin1String(c.emision),
                             QLatin1String(c.anulado)));
        // Per document an item invoiced in full (001) and an open one (002); document 3's open
        // item is annulled, document 6 has none.
        for (const char *nroped : {"000100000001", "000100000002", "000100000003", "000100000004",
                                   "000100000005", "888800000001", "000100000007"})
            for (const char *item : {"'001',5,5,''", "'002',5,1,''"})
                ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,BULTPED,"
                                       "BULTFAC,USRANULACION) VALUES ('P',(SELECT CLIENTE FROM "
                                       "PDCABEZA WHERE NROPED = '%1'),'%1',%2)")
                            .arg(QLatin1String(nroped), QLatin1String(item)));
        ejecuto(QStringLiteral("UPDATE PDITEMS SET USRANULACION = 'ANA' WHERE NROPED = "
                               "'000100000003' AND ITEM = '002'"));
    }
    QStringList cabezas()
    {
        return filas(QStringLiteral("SELECT NROPED FROM PDCABEZA ORDER BY NROPED"));
    }
    QStringList items()
    {
        return filas(QStringLiteral("SELECT NROPED, ITEM FROM PDITEMS ORDER BY NROPED, ITEM"));
    }
    DepuracionPedidos::Pedido pedido() const
    {
        return {QStringLiteral("0000001"), QStringLiteral("0000001"), {}, {}, QDate(2026, 3, 1)};
    }
    const DepuracionPedidos::Modo modo = *DepuracionPedidos::ModoDe(QStringLiteral("P"));
};

TEST_P(DepuracionDePedidos, SeVanLosItemsTerminadosYLasCabezasQueQuedanVacias)
{
    ASSERT_TRUE(DepuracionPedidos::Depuro(modo, pedido()));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado."));
    // 1 keeps its open item and header; 2 goes whole; 3 (annulled) loses its finished and
    // annulled items and then its header; 4 (a state without a row), 5 (issued after the date),
    // the transitory one, 6 (never selected) and the other customer's stay.
    EXPECT_EQ(cabezas(),
              (QStringList{QStringLiteral("000100000001"), QStringLiteral("000100000004"),
                           QStringLiteral("000100000005"), QStringLiteral("000100000006"),
                           QStringLiteral("000100000007"), QStringLiteral("888800000001")}));
    EXPECT_EQ(items(),
              (QStringList{QStringLiteral("000100000001|002"), QStringLiteral("000100000004|001"),
                           QStringLiteral("000100000004|002"), QStringLiteral("000100000005|001"),
                           QStringLiteral("000100000005|002"), QStringLiteral("000100000007|001"),
                           QStringLiteral("000100000007|002"), QStringLiteral("888800000001|001"),
                           QStringLiteral("888800000001|002")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT MENU, OPERACION, CLAVE FROM AUDITA")),
              QStringList{QStringLiteral("PD|D|0000001 - 0000001 -  - zzzzzzzzzzzz")});
}

TEST_P(DepuracionDePedidos, UnBorradoFallidoDejaTodoYCancela)
{
    QStringList avisos;
    AvisosDeEventos::Instalo([&avisos](const QString &codigo, const QString &texto) {
        avisos << codigo + u' ' + texto;
    });
    const auto quito = qScopeGuard([] { AvisosDeEventos::Instalo({}); });
    const QStringList antesCabezas = cabezas();
    const QStringList antesItems = items();
    const int lugar = LugarDeSentencia(
        Gestion(), [&] { DepuracionPedidos::Depuro(modo, pedido()); },
        QStringLiteral("DELETE FROM PDCABEZA"));
    ASSERT_GT(lugar, 0);
    dialogos.olvido();
    avisos.clear(); // the run that found the statement's place
    {
        ConexionQueFalla falla(Gestion(), lugar);
        EXPECT_FALSE(DepuracionPedidos::Depuro(modo, pedido()));
    }
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Cancelado."));
    EXPECT_EQ(cabezas(), antesCabezas);
    EXPECT_EQ(items(), antesItems);
    // The run that went through is the only one told: the notice goes after the commit.
    DepuracionPedidos::Pedido otro = pedido();
    otro.clienteDesde = otro.clienteHasta = QStringLiteral("0000009");
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
    ASSERT_TRUE(DepuracionPedidos::Depuro(modo, otro));
    EXPECT_EQ(avisos,
              QStringList{QStringLiteral("4050201 ") + DepuracionPedidos::TextoAviso(modo, otro)});
    EXPECT_TRUE(avisos.value(0).contains(QStringLiteral("Desde Cliente: 0000009\r\n")));
}

// Another workstation writes an item of a document the purge takes, and commits only once the
// purge waits for it: the purge then sees the item, which it keeps with its header.
TEST_P(DepuracionDePedidos, UnItemQueOtroPuestoGrabaEntretantoQuedaConSuCabeza)
{
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) -> bool {
        return cn.Execute(
            QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,BULTPED,BULTFAC) VALUES "
                           "('P','0000001','000100000003','003',5,0)"));
    });
    ASSERT_TRUE(otro.bloquea());
    ASSERT_TRUE(DepuracionPedidos::Depuro(modo, pedido()));
    EXPECT_TRUE(otro.confirmo());
    // The annulled document 3 loses its finished and annulled items, not the new open one.
    EXPECT_TRUE(cabezas().contains(QStringLiteral("000100000003")));
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM FROM PDITEMS WHERE NROPED = '000100000003'")),
              QStringList{QStringLiteral("003")});
    EXPECT_FALSE(cabezas().contains(QStringLiteral("000100000002")));
}

// A long purge is one transaction that fails whole: on PostgreSQL a savepoint per statement
// would give each delete a transaction id of its own, which past 64 of them makes every other
// session of the server look recent transactions up in the subtransactions' log while it goes.
TEST_P(DepuracionDePedidos, UnaDepuracionLargaBorraBajoUnSoloIdDeTransaccion)
{
    constexpr int kPedidos = 80;
    for (int i = 1; i <= kPedidos; ++i) {
        const QString numero = QStringLiteral("0002%1").arg(i, 8, 10, QLatin1Char('0'));
        ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO,FECEMISION,"
                               "USRANULACION) VALUES ('P','0000001','%1','02','2026-02-01','')")
                    .arg(numero));
        ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,BULTPED,BULTFAC,"
                               "USRANULACION) VALUES ('P','0000001','%1','001',5,5,'')")
                    .arg(numero));
    }
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    BorradasSinConfirmar borradas;
    int vistasDelUltimo = 0;
    DepuracionPedidos::Avance avance;
    avance.muestro = [&](const QString &, const QString &numero) {
        // The last document seen the second time, in the header pass: every item delete is
        // behind it.
        if (numero == QStringLiteral("000200000080") && ++vistasDelUltimo == 2 && postgres)
            borradas = BorradasSinConfirmar::De(QStringLiteral("PDITEMS"));
    };
    ASSERT_TRUE(DepuracionPedidos::Depuro(modo, pedido(), avance));
    EXPECT_EQ(vistasDelUltimo, 2);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PDCABEZA WHERE NROPED LIKE '0002%'")),
              QStringList{QStringLiteral("0")});
    if (postgres) {
        ASSERT_TRUE(borradas.error.isEmpty()) << borradas.error.toStdString();
        EXPECT_GE(borradas.filas, kPedidos);
        EXPECT_EQ(borradas.ids, 1);
    }
}

TEST_P(DepuracionDePedidos, LaVentanaDelModoDepuraSusRangosTrasConfirmar)
{
    ParametroFormulario = QStringLiteral("P");
    FRMDepuracionPedidosRemitos v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Depuración de Pedidos"));
    const char *textos[] = {"0000001", "0000001", "000100000002", "000100000002"};
    for (int n = 0; n < 4; ++n)
        v.findChild<QLineEdit *>(QStringLiteral("TXTCampo_%1").arg(n))
            ->setText(QLatin1String(textos[n]));
    v.findChild<EditFecha *>(QStringLiteral("TXTFecha"))->setValor(QDate(2026, 3, 1));
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    // Only document 2, in the number range, went.
    EXPECT_FALSE(cabezas().contains(QStringLiteral("000100000002")));
    EXPECT_TRUE(cabezas().contains(QStringLiteral("000100000003")));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado."));
}

TMOX_MOTORES_DE_PRUEBA(DepuracionDePedidos);

} // namespace
