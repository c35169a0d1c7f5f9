// The purge of finished purchase orders on each engine: which items and headers the ranges and
// the installation's rule take, orders under the temporary branch left alone, and a purge that
// fails or is cancelled keeping every row, its audit row and its notice out.

#include "AvisosDeEventos.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DepuracionOrdenesCompra.h"
#include "EmpresaAuditada.h"
#include "FRMDepuracionOrdenCompra.h"
#include "ParametrosConsulta.h"
#include "PuestoMatado.h"
#include "Recordset.h"
#include "Ventanas.h"
#include "clsConexion.h"

#include <QDialog>
#include <QLineEdit>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

using DepuracionOrdenesCompra::Pedido;

class DepuracionOrdenesCompraPrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AvisosDeEventos::Instalo(
            [this](const QString &codigo, const QString &texto) { avisos << codigo + texto; });
    }
    void TearDown() override
    {
        AvisosDeEventos::Instalo({});
        EmpresaAuditada::TearDown();
    }
    // Supplier, order and its items as "item:ordered/received[:mark]", the mark "S" fulfilled
    // or "A" cancelled; a header with the acceptance percentage given.
    void orden(const char *proveedor, const char *numero, const QStringList &items,
               double poracep = 0)
    {
        ejecuto(
            QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,PORACEP) VALUES "
                           "('%1','%2',%3)")
                .arg(QLatin1String(proveedor), QLatin1String(numero), QString::number(poracep)));
        for (const QString &item : items) {
            const QStringList partes = item.split(u':');
            const QStringList bultos = partes[1].split(u'/');
            const QString marca = partes.value(2);
            ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,BULTPED,"
                                   "BULTREC,CUMPLIDO,USRANULACION) VALUES ('%1','%2','%3','A1',"
                                   "%4,%5,%6,%7)")
                        .arg(QLatin1String(proveedor), QLatin1String(numero), partes[0], bultos[0],
                             bultos[1],
                             marca == QLatin1String("S") ? QStringLiteral("'S'")
                                                         : QStringLiteral("'N'"),
                             marca == QLatin1String("A") ? QStringLiteral("'ANA'")
                                                         : QStringLiteral("NULL")));
        }
    }
    void cargo()
    {
        ejecuto(QStringLiteral("DELETE FROM OCITEMS"));
        ejecuto(QStringLiteral("DELETE FROM OCCABEZA"));
        orden("0000042", "000100000001", {"001:10/10", "002:10/3"});
        orden("0000042", "000100000002", {"001:10/0:A", "002:10/4:A"});
        orden("0000042", "000100000003", {});
        orden("0000042", "000100000004", {"001:10/2:S"});
        orden("0000050", "000100000001", {"001:5/5"});
        // Being confirmed by another workstation: its items are still being written.
        orden("0000042", "888800000001", {"001:10/10"});
        orden("0000042", "888800000002", {});
    }
    // What is left, as "supplier branch-last digit" for headers, with " item" for items.
    QStringList quedan(const QString &tabla)
    {
        const bool items = tabla == QLatin1String("OCITEMS");
        Recordset rst;
        EXPECT_TRUE(ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT * FROM ") + tabla +
                (items ? QStringLiteral(" ORDER BY PROVEEDOR,NUMERO,ITEM")
                       : QStringLiteral(" ORDER BY PROVEEDOR,NUMERO")),
            {}, rst, ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
        QStringList l;
        for (; !rst.Eof(); rst.MoveNext())
            l << rst.Texto(QStringLiteral("PROVEEDOR")).right(2) + u' ' +
                     rst.Texto(QStringLiteral("NUMERO")).left(4) + u'-' +
                     rst.Texto(QStringLiteral("NUMERO")).right(1) +
                     (items ? u' ' + rst.Texto(QStringLiteral("ITEM")) : QString());
        return l;
    }
    int auditorias()
    {
        return CuentaDe(*ConexionGestion,
                        QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='OC'"));
    }
    QStringList avisos;
};

TEST_P(DepuracionOrdenesCompraPrueba, LosRangosYLaReglaDeCadaInstalacionEligenLoQueSeVa)
{
    const struct
    {
        const char *instalacion;
        Pedido pedido;
        QStringList cabezas, items; // what is left
    } casos[] = {
        // Every supplier and order: the received item goes and its pending partner keeps the
        // header; the cancelled order goes whole, the fulfilled item too, a header without
        // items goes; the temporary branch stays whatever it holds.
        {"", {}, {"42 0001-1", "42 8888-1", "42 8888-2"}, {"42 0001-1 002", "42 8888-1 001"}},
        // A "to" supplier given in part covers the codes that begin with it.
        {"",
         {{}, QStringLiteral("000004"), {}, {}},
         {"42 0001-1", "42 8888-1", "42 8888-2", "50 0001-1"},
         {"42 0001-1 002", "42 8888-1 001", "50 0001-1 001"}},
        {"",
         {QStringLiteral("0000050"),
          {},
          QStringLiteral("000100000001"),
          QStringLiteral("000100000001")},
         {"42 0001-1", "42 0001-2", "42 0001-3", "42 0001-4", "42 8888-1", "42 8888-2"},
         {"42 0001-1 001", "42 0001-1 002", "42 0001-2 001", "42 0001-2 002", "42 0001-4 001",
          "42 8888-1 001"}},
        // At "TOLN" the acceptance percentage alone rules, 0 here: only the exact quantity.
        {"TOLN",
         {},
         {"42 0001-1", "42 0001-2", "42 0001-4", "42 8888-1", "42 8888-2"},
         {"42 0001-1 002", "42 0001-2 001", "42 0001-2 002", "42 0001-4 001", "42 8888-1 001"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.instalacion) + " " + c.pedido.proveedorDesde.toStdString() +
                     " " + c.pedido.proveedorHasta.toStdString());
        cargo();
        ConexionGestion->NMOD = QLatin1String(c.instalacion);
        EXPECT_TRUE(DepuracionOrdenesCompra::Depuro(c.pedido));
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado."));
        EXPECT_EQ(quedan(QStringLiteral("OCCABEZA")), c.cabezas);
        EXPECT_EQ(quedan(QStringLiteral("OCITEMS")), c.items);
    }
    ConexionGestion->NMOD.clear();
}

TEST_P(DepuracionOrdenesCompraPrueba, EnTolnLoRecibidoDentroDelPorcentajeDeAceptacionSeVa)
{
    ConexionGestion->NMOD = QStringLiteral("TOLN");
    orden("0000042", "000100000001",
          {"001:100/89", "002:100/90", "003:100/110", "004:100/111", "005:100/100:A"}, 10);
    orden("0000042", "000100000002", {"001:100/100", "002:100/99:S"}, 0);
    EXPECT_TRUE(DepuracionOrdenesCompra::Depuro({}));
    EXPECT_EQ(quedan(QStringLiteral("OCITEMS")),
              (QStringList{"42 0001-1 001", "42 0001-1 004", "42 0001-2 002"}));
    EXPECT_EQ(quedan(QStringLiteral("OCCABEZA")), (QStringList{"42 0001-1", "42 0001-2"}));
    ConexionGestion->NMOD.clear();
}

TEST_P(DepuracionOrdenesCompraPrueba, UnaDepuracionFallidaOCanceladaNoBorraNadaNiAvisa)
{
    cargo();
    const QStringList cabezas = quedan(QStringLiteral("OCCABEZA"));
    const QStringList items = quedan(QStringLiteral("OCITEMS"));
    // Each statement of the run refused in turn, until a run that refuses none.
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        bool fallo = false;
        bool hecho = false;
        bool auditoria = false;
        {
            ConexionQueFalla falla(*ConexionGestion, n);
            hecho = DepuracionOrdenesCompra::Depuro({});
            fallo = falla.fallo();
            auditoria = falla.RechazoAuditoria();
        }
        if (!fallo) {
            EXPECT_TRUE(hecho);
            break;
        }
        // The audit row refused holds the purge back no more than it tells: done, the purge is
        // made again for the next statement.
        if (auditoria) {
            EXPECT_TRUE(hecho);
            avisos.clear();
            cargo();
            continue;
        }
        EXPECT_FALSE(hecho);
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Cancelado."));
        EXPECT_EQ(quedan(QStringLiteral("OCCABEZA")), cabezas);
        EXPECT_EQ(quedan(QStringLiteral("OCITEMS")), items);
        EXPECT_EQ(auditorias(), 0);
        EXPECT_TRUE(avisos.isEmpty()) << "a purge rolled back is announced to no one";
    }
    EXPECT_GE(n, 4) << "the audit row, the items and the headers";
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("2050201Desde Proveedor: \r\nHasta Proveedor: "
                                                    "zzzzzzz\r\n")));

    // A cancel asked during the run and confirmed discards everything, the audit row too; one
    // not confirmed lets it go on.
    cargo();
    avisos.clear();
    const int auditadas = auditorias();
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(DepuracionOrdenesCompra::Depuro({}, {{}, [] { return true; }}));
    EXPECT_EQ(dialogos.mostrados().at(dialogos.mostrados().size() - 2).texto,
              QStringLiteral("Está seguro que desea cancelar el proceso ?\nSi cancela el proceso "
                             "todas las actualizaciones se descartarán."));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Cancelado."));
    EXPECT_EQ(quedan(QStringLiteral("OCITEMS")), items);
    EXPECT_EQ(auditorias(), auditadas);
    EXPECT_TRUE(avisos.isEmpty());
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_TRUE(DepuracionOrdenesCompra::Depuro({}, {{}, [] { return true; }}));
    EXPECT_EQ(quedan(QStringLiteral("OCITEMS")), (QStringList{"42 0001-1 002", "42 8888-1 001"}));
    EXPECT_EQ(auditorias(), auditadas + 1);
}

// Another workstation confirming an order (its header under the temporary branch, its items
// still to come) writes an item while the purge runs: the write waits for the purge to end, and
// then finds the header it belongs to, which the purge left alone.
TEST_P(DepuracionOrdenesCompraPrueba,
       UnItemQueOtroPuestoEscribeDuranteLaDepuracionEsperaYHallaSuCabeza)
{
    cargo();
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    std::atomic<int> sesion{0}; // the other's server process; -1 once it is about to write
    std::atomic<bool> escrito{false};
    std::atomic<bool> grabo{false};
    std::thread otro;
    // On PostgreSQL the other session is seen waiting for a lock; SQLite's writer takes the whole
    // database for its transaction, so there the write can only wait.
    const auto espera = [&] {
        if (!postgres)
            return sesion == -1;
        QSqlQuery q(ConexionGestion->ConexionActiva());
        return sesion > 0 &&
               q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE pid = %1 AND NOT granted")
                          .arg(sesion.load())) &&
               q.next() && q.value(0).toInt() > 0;
    };
    bool esperaba = false;
    int avisados = 0;
    const auto muestro = [&](const QString &, const QString &segundo) {
        ++avisados;
        if (segundo == QLatin1String("Depurando Items") && !otro.joinable())
            otro = std::thread([&] {
                clsConexion cn;
                base->configuro(cn);
                cn.MostrarErrores = false;
                if (cn.OpenDB()) {
                    QSqlQuery pid(cn.ConexionActiva());
                    sesion = postgres && pid.exec(QStringLiteral("SELECT pg_backend_pid()")) &&
                                     pid.next()
                                 ? pid.value(0).toInt()
                                 : -1;
                    grabo = cn.Execute(QStringLiteral(
                        "INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,BULTPED,BULTREC) "
                        "VALUES ('0000042','888800000002','001','A1',10,0)"));
                }
                escrito = true;
            });
        // The last step before the commit: the other write is held until then.
        if (avisados == 3)
            esperaba = QTest::qWaitFor([&] { return escrito || espera(); }, 30000) && !escrito;
    };
    const bool hecho = DepuracionOrdenesCompra::Depuro({}, {muestro, {}});
    const bool terminado = QTest::qWaitFor([&] { return escrito.load(); }, 60000);
    if (otro.joinable())
        otro.join();
    ASSERT_TRUE(hecho);
    ASSERT_TRUE(terminado);
    EXPECT_TRUE(esperaba) << "the item was written inside the purge";
    EXPECT_TRUE(grabo);
    EXPECT_TRUE(quedan(QStringLiteral("OCCABEZA")).contains(QStringLiteral("42 8888-2")));
    EXPECT_TRUE(quedan(QStringLiteral("OCITEMS")).contains(QStringLiteral("42 8888-2 001")));
}

// A workstation killed inside the purge, once the finished items are deleted and once the
// headers are too: nothing of it stays, its audit row included; run through in its own process,
// it leaves what the same purge leaves here.
TEST_P(DepuracionOrdenesCompraPrueba, UnPuestoMatadoDentroDeLaDepuracionNoDejaNadaAMedias)
{
    cargo();
    const QStringList cabezas = quedan(QStringLiteral("OCCABEZA"));
    const QStringList items = quedan(QStringLiteral("OCITEMS"));
    const int auditadas = auditorias();
    for (const int etapa : {1, 2, 0}) {
        SCOPED_TRACE(etapa);
        ASSERT_NO_FATAL_FAILURE(
            CorroPuestoHastaLaEtapa(QStringLiteral("depurador_ordenes_de_prueba"), GetParam(),
                                    base->archivoSqlite(), QString::number(etapa), "DEPURADA"));
        if (etapa == 0)
            break;
        EXPECT_EQ(quedan(QStringLiteral("OCCABEZA")), cabezas);
        EXPECT_EQ(quedan(QStringLiteral("OCITEMS")), items);
        EXPECT_EQ(auditorias(), auditadas);
    }
    const QStringList depuradas = quedan(QStringLiteral("OCCABEZA"));
    const QStringList quedados = quedan(QStringLiteral("OCITEMS"));
    EXPECT_EQ(auditorias(), auditadas + 1);
    cargo();
    ASSERT_TRUE(DepuracionOrdenesCompra::Depuro({}));
    EXPECT_EQ(depuradas, quedan(QStringLiteral("OCCABEZA")));
    EXPECT_EQ(quedados, quedan(QStringLiteral("OCITEMS")));
}

TEST_P(DepuracionOrdenesCompraPrueba, LaVentanaBuscaCopiaElRangoYDepuraSoloConfirmada)
{
    QStringList pedidos;
    Ventanas::Registro(QStringLiteral("FRMConsulta"), [&pedidos](QWidget *padre) -> QWidget * {
        pedidos << CodigoConsulta;
        CodigoConsulta = QStringLiteral("0000042");
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    cargo();
    {
        FRMDepuracionOrdenCompra v;
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        auto *desde = v.findChild<QLineEdit *>(QStringLiteral("TXTCampo_0"));
        auto *hasta = v.findChild<QLineEdit *>(QStringLiteral("TXTCampo_1"));
        ASSERT_TRUE(desde && hasta);
        QTest::mousePress(desde, Qt::RightButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pedidos.isEmpty(); }));
        EXPECT_EQ(pedidos, QStringList{QStringLiteral("P")}) << "the suppliers' lookup";
        EXPECT_EQ(desde->text(), QStringLiteral("0000042"));
        QTest::mouseDClick(hasta, Qt::LeftButton);
        EXPECT_EQ(hasta->text(), QStringLiteral("0000042"));

        dialogos.respondo(Dialogos::Respuesta::No);
        v.Acepto();
        EXPECT_EQ(quedan(QStringLiteral("OCCABEZA")).size(), 7) << "not confirmed, nothing runs";
        dialogos.respondo(Dialogos::Respuesta::Si);
        v.Acepto();
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado."));
        EXPECT_EQ(quedan(QStringLiteral("OCCABEZA")),
                  (QStringList{"42 0001-1", "42 8888-1", "42 8888-2", "50 0001-1"}));
        EXPECT_FALSE(v.EnProceso());
    }
    Ventanas::Retiro(QStringLiteral("FRMConsulta"));
}

TMOX_MOTORES_DE_PRUEBA(DepuracionOrdenesCompraPrueba);

} // namespace
