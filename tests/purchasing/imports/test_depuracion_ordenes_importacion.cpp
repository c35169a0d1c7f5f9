// The purge of import orders on each engine: the versions of the number, date and state ranges
// and of the reception condition go with their items, containers and expenses, a number typed
// short bounding at its zero-padded order; the audit row always, the notice only once committed;
// a failure, a confirmed cancel or a kill leaving every version; and the window's bounds.

#include "AvisosDeEventos.h"
#include "BaseDePrueba.h"
#include "BorradasSinConfirmar.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "DepuracionOrdenesImportacion.h"
#include "EditFecha.h"
#include "EmpresaAuditada.h"
#include "FRMDepuracionOrdenesImportacion.h"
#include "IntegridadDePrueba.h"
#include "PuestoMatado.h"
#include "RutasDePrueba.h"
#include "SesionesDelServidor.h"
#include "clsConexion.h"

#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using DepuracionOrdenesImportacion::DepuroOrdenes;
using PedidoDepuracion = DepuracionOrdenesImportacion::Pedido;

// Runs each test on every engine the suite is instantiated for, against one small set of order
// versions that cargo() writes again whenever a test needs a fresh start. The tests call the purge
// and then read the result back from the tables, the audit, the dialogs shown and the notices
// caught here.
class DepuracionDeOrdenesImportacion : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that call, so without this
        // check the seeding would run with no company open.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each notice is kept as "code|text". The hook runs while the notice is being given, which
        // lets a test look at the database at that very moment.
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            avisos << codigo + QLatin1Char('|') + texto;
            if (alAvisar)
                alAvisar();
        });
        cargo();
    }
    void TearDown() override
    {
        // The installed function captures this fixture, so it is replaced before the fixture goes
        // away; a later notice would otherwise write into a destroyed object.
        AvisosDeEventos::Instalo({});
        EmpresaAuditada::TearDown();
    }
    // A version with an item, an expense and a container.
    void version(const char *orden, const char *historico, const char *emision, const char *estado,
                 bool recibida)
    {
        // The quoted order, sequence and version values, shared by the header and its three detail
        // rows so that all four carry the same key.
        const QString clave =
            QStringLiteral("'%1','01','%2'").arg(QLatin1String(orden), QLatin1String(historico));
        // A version counts as received through FECHAREC alone: a date when recibida is true, NULL
        // when it is not.
        ejecuto(QStringLiteral("INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,FECEMISION,"
                               "ESTADO,FECHAREC) VALUES (") +
                clave +
                QStringLiteral(",'%1','%2',%3)")
                    .arg(QLatin1String(emision), QLatin1String(estado),
                         recibida ? QStringLiteral("'2026-04-01'") : QStringLiteral("NULL")));
        // One row per table and version, which is what lets quedan() compare each detail table
        // with the headers row for row.
        for (const char *t : {"OIITEMS", "OIGASTOS", "OICONT"})
            ejecuto(QStringLiteral("INSERT INTO %1 (ORDENIMP,SECUENCIA,HISTORICO,ITEM) VALUES (")
                        .arg(QLatin1String(t)) +
                    clave + QStringLiteral(",'01')"));
    }
    void cargo()
    {
        // AUDITA is emptied too, so a test that reloads sees only the audit row of its own purge.
        for (const char *t : {"OICABEZA", "OIITEMS", "OIGASTOS", "OICONT", "AUDITA"})
            ejecuto(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        version("00000123", "00", "2026-03-01", "01", true);
        version("00000123", "01", "2026-03-05", "01", false);
        // Issued before the range: its later version is in it.
        version("00000124", "00", "2026-01-10", "01", false);
        // The only version that has state 02 and is not received; with 01000000/00 it makes up
        // what a purge of state 02 takes.
        version("00000124", "01", "2026-03-10", "02", false);
        version("01000000", "00", "2026-03-02", "02", true);
    }
    // The headers left, "order/version", and whether every other table holds exactly their
    // rows.
    QString quedan()
    {
        // Both queries sort by order and version because the lists are compared position by
        // position: an orphan detail row, a missing one or a repeated one all show as a
        // difference.
        const QStringList cabezas =
            columna(QStringLiteral("SELECT ORDENIMP || '/' || HISTORICO FROM OICABEZA ORDER BY "
                                   "ORDENIMP, HISTORICO"));
        for (const char *t : {"OIITEMS", "OIGASTOS", "OICONT"})
            EXPECT_EQ(columna(QStringLiteral("SELECT ORDENIMP || '/' || HISTORICO FROM %1 ORDER "
                                             "BY ORDENIMP, HISTORICO")
                                  .arg(QLatin1String(t))),
                      cabezas)
                << t;
        return cabezas.join(u' ');
    }
    QStringList auditorias()
    {
        // The four columns are joined with single blanks, the key being number bounds and then
        // state bounds. For state 02 with no numbers the key is " - zzzzzzzz - 02 - 02", starting
        // with a blank because the lower number is empty.
        return columna(QStringLiteral("SELECT MENU || ' ' || OPERACION || ' ' || CLAVE || ' ' || "
                                      "TABLA FROM AUDITA ORDER BY CLAVE"));
    }
    // The dates are fixed from 1 February to 31 March 2026, so 00000124/00, issued on 10 January,
    // survives every purge made through here. The condition comes before the states in the
    // parameters but goes last in the request, whose fields are filled by position.
    static PedidoDepuracion pedido(const char *desde, const char *hasta, const char *condicion,
                                   const char *desdeEstado = "", const char *hastaEstado = "")
    {
        return {QString::fromLatin1(desde),
                QString::fromLatin1(hasta),
                QDate(2026, 2, 1),
                QDate(2026, 3, 31),
                QString::fromLatin1(desdeEstado),
                QString::fromLatin1(hastaEstado),
                QString::fromLatin1(condicion)};
    }
    // Needs a dialog to have been shown already, as last() may not be called on an empty list.
    QString ultimo() const { return dialogos.mostrados().last().texto; }

    QStringList avisos;
    // Empty unless a test sets it; calling an empty std::function throws, hence the check before
    // the call.
    std::function<void()> alAvisar;
    // The five seeded versions in the order and form quedan() gives them, meaning that nothing was
    // deleted.
    const QString kTodo =
        QStringLiteral("00000123/00 00000123/01 00000124/00 00000124/01 01000000/00");
};

TEST_P(DepuracionDeOrdenesImportacion, SeVanLasVersionesDeLosRangosConTodasSusFilas)
{
    // Each case gives the versions that must survive, not those that go. For "no recibidas",
    // 00000123/00 and 01000000/00 stay because they were received and 00000124/00 because of its
    // date. The bounds with an apostrophe match no order, but they must reach the queries and the
    // audit key intact.
    const struct
    {
        const char *caso;
        PedidoDepuracion pedido;
        QString quedan;
        QString auditoria;
    } casos[] = {
        {"sin numeros, ambas", pedido("", "", "A"), QStringLiteral("00000124/00"),
         QStringLiteral("OI D  - zzzzzzzz -  - OICABEZA")},
        {"123 tecleado corto", pedido("123", "123", "A"),
         QStringLiteral("00000124/00 00000124/01 01000000/00"),
         QStringLiteral("OI D 00000123 - 00000123 -  - OICABEZA")},
        {"recibidas", pedido("", "", "R"), QStringLiteral("00000123/01 00000124/00 00000124/01"),
         QStringLiteral("OI D  - zzzzzzzz -  - OICABEZA")},
        {"no recibidas", pedido("", "", "N"), QStringLiteral("00000123/00 00000124/00 01000000/00"),
         QStringLiteral("OI D  - zzzzzzzz -  - OICABEZA")},
        {"un estado", pedido("", "", "A", "02", "02"),
         QStringLiteral("00000123/00 00000123/01 00000124/00"),
         QStringLiteral("OI D  - zzzzzzzz - 02 - 02 OICABEZA")},
        {"ninguna", pedido("5", "6", "A"), kTodo,
         QStringLiteral("OI D 00000005 - 00000006 -  - OICABEZA")},
        {"un texto con comilla", pedido("O'B", "O'C", "A"), kTodo,
         QStringLiteral("OI D 00000O'B - 00000O'C -  - OICABEZA")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The case before has deleted rows and left its audit row, and both checks below count
        // from a clean seed.
        cargo();
        avisos.clear();
        EXPECT_TRUE(DepuroOrdenes(c.pedido));
        EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
        EXPECT_EQ(quedan(), c.quedan);
        EXPECT_EQ(auditorias(), QStringList{c.auditoria}) << "written also when none goes";
        // One notice for the whole purge, whether it took four versions or none.
        EXPECT_EQ(avisos.size(), 1);
    }
}

TEST_P(DepuracionDeOrdenesImportacion, ElAvisoSaleUnaVezConfirmadaLaDepuracion)
{
    QString vistas;
    alAvisar = [&] {
        // A second connection sees only what is committed. Counting on the connection that deletes
        // would give the same figure before and after the commit.
        clsConexion otra;
        base->configuro(otra);
        vistas =
            otra.OpenDB()
                ? QString::number(CuentaDe(otra, QStringLiteral("SELECT COUNT(*) FROM OICABEZA")))
                : QStringLiteral("sin conexión");
    };
    EXPECT_TRUE(DepuroOrdenes(pedido("123", "", "A")));
    // The hook holds a reference to the local vistas, so it is dropped as soon as the purge is
    // over.
    alAvisar = {};
    // From 123 with no upper bound, four of the five versions go; the one left is 00000124/00,
    // outside the dates.
    EXPECT_EQ(vistas, QStringLiteral("1"));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("7010405|Desde Número: 00000123\r\nHasta Número: "
                                                 "zzzzzzzz\r\nDesde Fecha: 01/02/2026\r\nHasta "
                                                 "Fecha: 31/03/2026")});
}

// A long purge is one transaction that fails whole: on PostgreSQL a savepoint per order or per
// statement would give each delete a transaction id of its own, which past 64 of them makes every
// other session of the server look recent transactions up in the subtransactions' log.
TEST_P(DepuracionDeOrdenesImportacion, UnaDepuracionLargaBorraBajoUnSoloIdDeTransaccion)
{
    constexpr int kOrdenes = 40;
    // Orders 20000001 to 20000040 lie above every seeded one, so a purge from 20000000 takes these
    // and leaves the seed whole.
    for (int i = 1; i <= kOrdenes; ++i)
        version(QByteArray::number(20000000 + i).constData(), "00", "2026-03-15", "01", false);
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    BorradasSinConfirmar borradas;
    int vistas = 0;
    DepuracionOrdenesImportacion::Avance avance;
    avance.muestro = [&](const QString &version) {
        // Shown before its deletion: by the last order's, every other one is deleted.
        if (version.startsWith(QStringLiteral("20000040")) && postgres)
            borradas = BorradasSinConfirmar::De(QStringLiteral("OIITEMS"));
        // An empty text is not a version and is left out of the count.
        if (!version.isEmpty())
            ++vistas;
    };
    ASSERT_TRUE(DepuroOrdenes(pedido("20000000", "", "A"), avance));
    EXPECT_EQ(vistas, kOrdenes);
    EXPECT_EQ(quedan(), kTodo);
    if (postgres) {
        ASSERT_TRUE(borradas.error.isEmpty()) << borradas.error.toStdString();
        // OIITEMS has one row per order, so 39 are deleted when the fortieth is shown, and all 39
        // must carry the same transaction id.
        EXPECT_EQ(borradas.filas, kOrdenes - 1);
        EXPECT_EQ(borradas.ids, 1);
    }
}

TEST_P(DepuracionDeOrdenesImportacion, UnaFallaOUnaCancelacionConfirmadaNoBorraNadaNiAvisa)
{
    // n is the point at which the connection is made to fail. It moves forward one step per round
    // until a purge ends without reaching it.
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        cargo();
        avisos.clear();
        bool hecho = false;
        bool fallo = false;
        bool auditoria = false;
        {
            // Kept in its own block so that the failing connection is gone before the checks below
            // query the tables; what it recorded is copied out first.
            ConexionQueFalla falla(*ConexionGestion, n);
            hecho = DepuroOrdenes(pedido("", "", "A"));
            fallo = falla.fallo();
            auditoria = falla.RechazoAuditoria();
        }
        // The failure was never reached, so every point has been tried. This is the only way out
        // of the loop.
        if (!fallo) {
            EXPECT_TRUE(hecho);
            break;
        }
        // The audit row refused holds the purge back no more than it tells.
        if (auditoria) {
            EXPECT_TRUE(hecho);
            continue;
        }
        EXPECT_FALSE(hecho);
        EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
        EXPECT_EQ(quedan(), kTodo);
        EXPECT_TRUE(auditorias().isEmpty());
        EXPECT_TRUE(avisos.isEmpty()) << "a purge rolled back is announced to no one";
    }
    // On leaving, n is one past the last failure, so 6 means at least five points failed in turn.
    EXPECT_GE(n, 6) << "the read, the audit row and the deletions each failed once";

    // Yes to the cancel asked before the third version takes back the two deleted; No goes on.
    for (const auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::No}) {
        cargo();
        avisos.clear();
        // True on the third call only, so the question is asked once and a purge that goes on
        // after No is not stopped again.
        int pedidos = 0;
        dialogos.respondo(respuesta);
        const bool hecho =
            DepuroOrdenes(pedido("", "", "A"), {{}, [&pedidos] { return ++pedidos == 3; }});
        const auto &m = dialogos.mostrados();
        // The question is the last dialog but one, because the closing message comes after it.
        EXPECT_EQ(m.at(m.size() - 2).texto,
                  QStringLiteral("Está seguro que desea cancelar el proceso ?\nSi cancela el "
                                 "proceso todas las actualizaciones se descartarán."));
        EXPECT_EQ(m.at(m.size() - 2).porDefecto, Dialogos::Respuesta::No);
        if (respuesta == Dialogos::Respuesta::Si) {
            EXPECT_FALSE(hecho);
            EXPECT_EQ(ultimo(), QStringLiteral("Proceso Interrumpido"));
            EXPECT_EQ(quedan(), kTodo);
            EXPECT_TRUE(auditorias().isEmpty());
            EXPECT_TRUE(avisos.isEmpty());
        } else {
            EXPECT_TRUE(hecho);
            EXPECT_EQ(quedan(), QStringLiteral("00000124/00"));
            EXPECT_EQ(avisos.size(), 1);
        }
    }
}

// A workstation killed inside the purge, before its first and before its third version: every
// order stays whole, with no audit row; run through in its own process, it leaves what the same
// purge leaves here.
TEST_P(DepuracionDeOrdenesImportacion, UnPuestoMatadoDentroDeLaDepuracionNoDejaNadaAMedias)
{
    // 1 and 3 are the stages at which the process is killed and 0 lets it finish. 0 goes last
    // because it is the one that really deletes.
    for (const int etapa : {1, 3, 0}) {
        SCOPED_TRACE(etapa);
        // A fatal failure inside a helper only returns from the helper; this wrapper makes it end
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(
            CorroPuestoHastaLaEtapa(QStringLiteral("depurador_importacion_de_prueba"), GetParam(),
                                    base->archivoSqlite(), QString::number(etapa), "DEPURADA"));
        if (etapa == 0)
            break;
        EXPECT_EQ(quedan(), kTodo);
        EXPECT_TRUE(auditorias().isEmpty());
    }
    // Taken before the reload below, which would erase the other process's result.
    const QString depuradas = quedan();
    EXPECT_EQ(auditorias().size(), 1);
    // Without this, two purges that both deleted nothing would pass as equal.
    EXPECT_NE(depuradas, kTodo);
    cargo();
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ASSERT_TRUE(DepuroOrdenes(pedido("", "", "A")));
    EXPECT_EQ(quedan(), depuradas);
}

TEST_P(DepuracionDeOrdenesImportacion, LaVentanaMuestraElTopeYDepuraSoloConfirmada)
{
    // The window takes its dates while it is being built, so the shared period is put back right
    // after, before any assertion can leave the test early.
    const auto antes = DatosGenerales.PeriodoImportaciones;
    DatosGenerales.PeriodoImportaciones.AsientoDesde = QDate(2026, 2, 1);
    DatosGenerales.PeriodoImportaciones.AsientoHasta = QDate(2026, 3, 31);
    FRMDepuracionOrdenesImportacion v;
    DatosGenerales.PeriodoImportaciones = antes;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    auto *desde = v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"));
    auto *hasta = v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    auto *numeroHasta = v.findChild<QLineEdit *>(QStringLiteral("TXTCampo_1"));
    auto *condicion = v.findChild<ComboMultiColumna *>(QStringLiteral("OPTCondicion"));
    // findChild gives null when the name or the type does not match, and everything below uses
    // these pointers.
    ASSERT_TRUE(desde && hasta && numeroHasta && condicion);
    EXPECT_EQ(desde->Valor(), QDate(2026, 2, 1));
    EXPECT_EQ(hasta->Valor(), QDate(2026, 3, 31));
    condicion->setValor(QStringLiteral("N"));
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Acepto();
    EXPECT_EQ(quedan(), kTodo) << "not confirmed, nothing runs";
    EXPECT_TRUE(avisos.isEmpty()) << "nor is anyone told";
    EXPECT_TRUE(auditorias().isEmpty());
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    // The number was left blank; once accepted, the box shows the upper bound the purge used.
    EXPECT_EQ(numeroHasta->text(), QStringLiteral("zzzzzzzz"));
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    // Only the versions not received and inside the dates went: 00000123/01 and 00000124/01.
    EXPECT_EQ(quedan(), QStringLiteral("00000123/00 00000124/00 01000000/00"));
    EXPECT_FALSE(v.EnProceso());
}

TMOX_MOTORES_DE_PRUEBA(DepuracionDeOrdenesImportacion);

} // namespace
