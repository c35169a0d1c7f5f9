// The direct reconciliation on SQLite and on PostgreSQL: the lines it shows, a line stamped
// and cleared with its audits, every line stamped or cleared in one transaction, the selected
// ones, and what another workstation or a failed write leaves.
#include "AuditoriaQueRechaza.h"
#include "ConciliacionDirecta.h"
#include "ConexionQueFalla.h"
#include "OtroPuesto.h"
#include "PruebaConciliacion.h"
#include "PuestoMatado.h"
#include "RutinasBaseDatos.h"
#include "SentenciaQueFalla.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace Directa = ConciliacionDirecta;

class ConciliacionDirectaDe : public PruebaConciliacion
{
protected:
    void SetUp() override
    {
        PruebaConciliacion::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked here before an account is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        banco(QStringLiteral("BCO1"));
    }
    // The lines the window shows, by number, in its order.
    QStringList mostradas()
    {
        QStringList n;
        Recordset rst;
        clsConexion &cn = *ConexionGestion;
        // A recordset that fails to open gives 0 and leaves the list empty, which the comparison
        // in the test then reports.
        if (RutinasBaseDatos::AbroRecordset(
                rst, Directa::Select() + Directa::Where() + Directa::Orden(),
                Directa::ValoresWhere(kExtracto, QStringLiteral("BCO1")), cn.TipoDeCursor,
                cn.UbicacionCursor, cn) != 0)
            for (; !rst.Eof(); rst.MoveNext())
                n << rst.Texto(QStringLiteral("NUMERO")) + u'/' + rst.Texto(QStringLiteral("RNG"));
        return n;
    }
    // The key has to agree with what libro inserts by default. A null conciliada stands for a line
    // shown open and a date for one shown stamped; Alterno chooses between stamping and clearing
    // by it.
    static Directa::Linea linea(const QString &numero, const QDate &conciliada = {})
    {
        return {{kContable, QStringLiteral("MB"), QStringLiteral("0001"), numero,
                 QStringLiteral("X"), QStringLiteral("0001")},
                conciliada};
    }
    // Counts over all accounts and whatever the date of the stamp.
    int sellados()
    {
        return filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECCONCIL IS NOT NULL"));
    }
};

// Three lines stay out: 00000003 is stamped one day earlier, 00000004 is dated one day later and
// 00000005 belongs to BCO2. The two lines of 00000002 go in reversed, so their order in the result
// comes from the query.
TEST_P(ConciliacionDirectaDe, MuestraLoAbiertoOSelladoConLaFechaHastaEllaEnOrdenDeClave)
{
    libro(QStringLiteral("BCO1"), {.numero = "00000002", .rng = "0002", .importe = 1});
    libro(QStringLiteral("BCO1"), {.numero = "00000002", .rng = "0001", .importe = 1});
    libro(QStringLiteral("BCO1"), {.numero = "00000001", .importe = 1, .conciliada = kExtracto});
    libro(QStringLiteral("BCO1"),
          {.numero = "00000003", .importe = 1, .conciliada = kExtracto.addDays(-1)});
    libro(QStringLiteral("BCO1"), {.fecha = kExtracto.addDays(1), .numero = "00000004"});
    libro(QStringLiteral("BCO2"), {.numero = "00000005"});
    EXPECT_EQ(mostradas(), (QStringList{"00000001/0001", "00000002/0001", "00000002/0002"}));
}

TEST_P(ConciliacionDirectaDe, UnDobleClicSellaYElSegundoBorraElSelloConSuAuditoria)
{
    libro(QStringLiteral("BCO1"), {.numero = "00000001", .importe = 1});
    ASSERT_EQ(Directa::Alterno(linea(QStringLiteral("00000001")), kExtracto),
              Directa::Resultado::Hecho);
    EXPECT_EQ(sello(QStringLiteral("00000001")), kExtracto.toString(Qt::ISODate));
    EXPECT_EQ(auditadas("C"), 1);
    EXPECT_EQ(campo(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE OPERACION='C'")).toString(),
              QStringLiteral("20260331MB000100000001X0001"));
    EXPECT_EQ(campo(QStringLiteral("SELECT USRMODI FROM MOVFDOSI")).toString(),
              ConexionGestion->AppUserLoggin);

    // The same call now clears, because the line is given as shown stamped. Given as open once
    // more, it would be refused as changed.
    ASSERT_EQ(Directa::Alterno(linea(QStringLiteral("00000001"), kExtracto), kExtracto),
              Directa::Resultado::Hecho);
    EXPECT_TRUE(campo(QStringLiteral("SELECT FECCONCIL FROM MOVFDOSI")).isNull());
    EXPECT_EQ(auditadas("S"), 1);
}

TEST_P(ConciliacionDirectaDe, TodosYSeleccionadosCambianCadaLineaQueHaceFaltaEnUnaTransaccion)
{
    libro(QStringLiteral("BCO1"), {.numero = "00000001", .conciliada = kExtracto});
    libro(QStringLiteral("BCO1"), {.numero = "00000002"});
    libro(QStringLiteral("BCO1"), {.numero = "00000003", .conciliada = kExtracto});
    libro(QStringLiteral("BCO1"), {.numero = "00000004"});
    const QDate otra = kExtracto.addDays(-5);
    libro(QStringLiteral("BCO1"), {.numero = "00000005", .conciliada = otra});

    // Clears 00000001 and 00000003, hence two S rows. The stamp of 00000005 is five days older, so
    // that line is not among those shown for this date.
    EXPECT_EQ(Directa::Todos(kExtracto, QStringLiteral("BCO1"), false), Directa::Resultado::Hecho);
    EXPECT_EQ(sellados(), 1) << "only the line of another date keeps its stamp";
    EXPECT_EQ(sello(QStringLiteral("00000005")), otra.toString(Qt::ISODate));
    EXPECT_EQ(auditadas("S"), 2);
    EXPECT_EQ(Directa::Todos(kExtracto, QStringLiteral("BCO1"), false),
              Directa::Resultado::SinCambios);

    EXPECT_EQ(Directa::Seleccionados({}, kExtracto), Directa::Resultado::SinCambios);
    // 00000003 was cleared just above and is still given as stamped. A line shown stamped needs
    // nothing from this action, so the difference raises no conflict and one C row is written.
    EXPECT_EQ(Directa::Seleccionados(
                  {linea(QStringLiteral("00000002")), linea(QStringLiteral("00000003"), kExtracto)},
                  kExtracto),
              Directa::Resultado::Hecho);
    EXPECT_EQ(sello(QStringLiteral("00000002")), kExtracto.toString(Qt::ISODate));
    EXPECT_EQ(sello(QStringLiteral("00000003")), QStringLiteral("<vacía>"))
        << "a selected line shown stamped is left as it is";
    EXPECT_EQ(auditadas("C"), 1);

    EXPECT_EQ(Directa::Todos(kExtracto, QStringLiteral("BCO1"), true), Directa::Resultado::Hecho);
    // The last call stamps 00000001, 00000003 and 00000004; with 00000002 and the older stamp of
    // 00000005 that makes 5.
    EXPECT_EQ(sellados(), 5);
}

TEST_P(ConciliacionDirectaDe, ConciliarTodosRecorreCadaLineaNoSoloLasDeLaPantalla)
{
    // The numbers 1 to 3000 become text without leading zeros and are the one part of the key that
    // differs between the rows.
    inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,"
                           "IMPLOCAL) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                           "FROM n WHERE i < 3000) SELECT ?, 'MB', '0001', CAST(i AS VARCHAR(8)), "
                           "'X', '0001', 'BCO1', 'D', 1 FROM n"),
            {kContable});
    EXPECT_EQ(Directa::Todos(kExtracto, QStringLiteral("BCO1"), true), Directa::Resultado::Hecho);
    EXPECT_EQ(sellados(), 3000);
    // One call writes an audit row for each line it stamps.
    EXPECT_EQ(auditadas("C"), 3000);
}

TEST_P(ConciliacionDirectaDe, UnaEscrituraQueFallaDejaTodasLasLineasComoEstaban)
{
    for (const char *numero : {"00000001", "00000002", "00000003", "00000004"})
        libro(QStringLiteral("BCO1"), {.numero = numero});
    // The second line's stamp.
    const int lugar = LugarDeSentencia(
        *ConexionGestion, [] { Directa::Todos(kExtracto, QStringLiteral("BCO1"), true); },
        QStringLiteral("UPDATE MOVFDOSI"), 2);
    ASSERT_GT(lugar, 0);
    {
        ConexionQueFalla falla(*ConexionGestion, lugar);
        EXPECT_EQ(Directa::Todos(kExtracto, QStringLiteral("BCO1"), true),
                  Directa::Resultado::Fallo);
        // Confirms that the planned failure took place, so that Fallo does not come from some
        // other cause.
        EXPECT_TRUE(falla.fallo());
    }
    // The stamp of the first line and its audit row go back together with the rest.
    EXPECT_EQ(sellados(), 0);
    EXPECT_EQ(auditadas("C"), 0);
}

// The audit row of a stamp or of its removal refused by the database: the line is stamped or
// cleared all the same, and the refusal told.
TEST_P(ConciliacionDirectaDe, UnaAuditoriaQueLaBaseRechazaNoDetieneElSello)
{
    libro(QStringLiteral("BCO1"), {.numero = "00000001", .importe = 1});
    libro(QStringLiteral("BCO1"), {.numero = "00000002", .importe = 1});
    dialogos.olvido();
    {
        const AuditoriaQueRechaza rechaza(*ConexionGestion, QStringLiteral("CB"),
                                          QStringLiteral("C"));
        EXPECT_EQ(Directa::Alterno(linea(QStringLiteral("00000001")), kExtracto),
                  Directa::Resultado::Hecho);
        // 00000001 is stamped by now, so 00000002 is the line this call changes.
        EXPECT_EQ(Directa::Todos(kExtracto, QStringLiteral("BCO1"), true),
                  Directa::Resultado::Hecho);
    }
    EXPECT_EQ(sellados(), 2);
    EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refused audit rows are told";
    dialogos.olvido();
    {
        // Now the audit of removals is refused, and the line is cleared even so: of the two stamps
        // one remains.
        const AuditoriaQueRechaza rechaza(*ConexionGestion, QStringLiteral("CB"),
                                          QStringLiteral("S"));
        EXPECT_EQ(Directa::Alterno(linea(QStringLiteral("00000001"), kExtracto), kExtracto),
                  Directa::Resultado::Hecho);
    }
    EXPECT_EQ(sellados(), 1);
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
}

TEST_P(ConciliacionDirectaDe, LaLineaQueOtroPuestoCambioDetieneLaAccionConElAviso)
{
    libro(QStringLiteral("BCO1"), {.numero = "00000001"});
    libro(QStringLiteral("BCO1"), {.numero = "00000002"});
    // A second workstation on the same test database; actuo runs the function it is given as that
    // workstation.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Both workstations show the line open; the other one stamps it first.
    otro.actuo([] {
        EXPECT_EQ(Directa::Alterno(linea(QStringLiteral("00000002")), kExtracto),
                  Directa::Resultado::Hecho);
    });
    dialogos.olvido();
    // Of the two lines only 00000002 has changed, but the selection is one transaction, so
    // 00000001 stays open as well.
    EXPECT_EQ(
        Directa::Seleccionados(
            {linea(QStringLiteral("00000001")), linea(QStringLiteral("00000002"))}, kExtracto),
        Directa::Resultado::CambiadoPorOtro);
    EXPECT_EQ(dialogos.textos(),
              QStringList{"Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para "
                          "volver a intentar."});
    EXPECT_EQ(sello(QStringLiteral("00000001")), QStringLiteral("<vacía>")) << "rolled back";
    EXPECT_EQ(auditadas("C"), 1) << "the other workstation's";

    // A clear of a stamp the other workstation removed meanwhile writes nothing either.
    otro.actuo([] {
        EXPECT_EQ(Directa::Alterno(linea(QStringLiteral("00000002"), kExtracto), kExtracto),
                  Directa::Resultado::Hecho);
    });
    // The line is given as stamped while its FECCONCIL is already empty, so nothing is written.
    // The one S row is that of the other workstation.
    EXPECT_EQ(Directa::Alterno(linea(QStringLiteral("00000002"), kExtracto), kExtracto),
              Directa::Resultado::CambiadoPorOtro);
    EXPECT_EQ(auditadas("S"), 1);
}

TEST_P(ConciliacionDirectaDe, DosProcesosQueSellanUnaLineaLeidaAbiertaUnoGanaYElOtroSeEntera)
{
    libro(QStringLiteral("BCO1"), {.numero = "00000001", .importe = 1});
    // Both processes pass the line as read open, whatever the table holds. The second finds the
    // stamp of the first and must say CAMBIADO. A fatal check inside the helper returns only from
    // the helper, so the macro is what ends the test.
    ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(QStringLiteral("conciliador_de_prueba"),
                                                    GetParam(), base->archivoSqlite(),
                                                    QStringLiteral("0"), "HECHO"));
    ASSERT_NO_FATAL_FAILURE(CorroPuestoHastaLaEtapa(QStringLiteral("conciliador_de_prueba"),
                                                    GetParam(), base->archivoSqlite(),
                                                    QStringLiteral("0"), "CAMBIADO"));
    // The program stamps 31/03/2026 on its own account, so kExtracto has to be that same date.
    EXPECT_EQ(sello(QStringLiteral("00000001")), kExtracto.toString(Qt::ISODate));
}

// Supplies the engine that GetParam returns, which the test with two processes also hands on to
// the program it starts.
TMOX_MOTORES_DE_PRUEBA(ConciliacionDirectaDe);

} // namespace
