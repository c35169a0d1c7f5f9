// The withholdings register kept by hand on each engine: a new row numbered from its kind's
// counter in its movement code's slot, its certificate taken only when none was typed, the
// numbers given back when the write rolls back; a partner checked against the supplier's
// composition; a delete audited only once it stands; and two workstations entering rows at
// once never sharing a number.

#include "ClsRetencio.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "MantenimientoRetenciones.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QProcess>
#include <QSet>
#include <QSqlError>

#include <gtest/gtest.h>

#include <array>

namespace {

namespace MR = MantenimientoRetenciones;

// Drives the functions that save, check, delete and filter withholding rows, and looks at what
// they leave in the database. SetUp() seeds the counters, a supplier and its partner; nueva()
// fills the shared record m_r, which a test then passes to Grabo() or Elimino(). The results are
// read back through casilla() for counters, cuenta() for rows and auditorias() for the audit
// trail. Failures and changes from elsewhere are brought in through the connection's interceptor,
// which has to be cleared before the normal path is tried again.
class MantenimientoRetencionesPrueba : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The country is a global; it is kept here, emptied for the test and put back in
        // TearDown().
        m_pais = DatosGenerales.PAIS;
        DatosGenerales.PAIS.clear();
        // Movement code "OP" numbers its withholdings in slot 2.
        QString op(80, u' ');
        // Each replace swaps as many characters as it inserts, so the text stays at 80 and the
        // later positions do not move.
        op.replace(0, 13, QStringLiteral("ORDEN DE PAGO"));
        op.replace(15, 2, QStringLiteral("OP"));
        op[18] = u'1';
        op[19] = u'2';
        filaTablas(QStringLiteral("SI121OP"), op);
        // A counter is a row of eight-digit slots, each holding the last number given. Here slot 1
        // is 0 and slot 2 is 41, so the next withholding is 42; in the certificate counter below,
        // slot 2 is 9 and the next is 10.
        filaTablas(QStringLiteral("SI091RG0001"), QStringLiteral("0000000000000041"));
        filaTablas(QStringLiteral("SI091CG0001"), QStringLiteral("0000000000000009"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000042','Constructora Uno')"));
        // Supplier 0000042 has one partner, 0000043, with a share of 30; the partner test relies
        // on both values.
        ejecuto(QStringLiteral("INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) "
                               "VALUES ('0000042','0000043',30)"));
        m_r.setConexionActiva(*ConexionGestion);
    }
    void TearDown() override
    {
        DatosGenerales.PAIS = m_pais;
        EmpresaAuditada::TearDown();
    }
    // Prepares an unsaved row of kind G. Limpiar() comes first so that numbers given by an earlier
    // save do not stay in the record. The withholding number, partner and share are left unset for
    // Grabo() to complete.
    void nueva(const QString &carta = {})
    {
        m_r.Limpiar();
        m_r.setTIPO(QStringLiteral("G"));
        m_r.setProveedor(QStringLiteral("0000042"));
        m_r.setFECRETEN(QDate(2024, 3, 15));
        m_r.setCodMov(QStringLiteral("OP"));
        m_r.setIMPRETEN(120);
        m_r.setCARTA(carta);
    }
    // Slots count from 1 and are eight characters wide, so slot 2 is read from index 8.
    QString casilla(const QString &clave, int n)
    {
        return RutinasPemrin::LeoFuncionTablas(clave).mid((n - 1) * 8, 8);
    }
    // Returns the first column of the first row, or -1 when there is no row, which cannot be
    // mistaken for a count of zero.
    int cuenta(const QString &sentencia)
    {
        Recordset rst;
        EXPECT_TRUE(ConexionGestion->OpenRecordset(
            sentencia, {}, rst, ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
        return rst.Eof() ? -1 : rst.Fields(0).toInt();
    }
    // Counts audit rows of this register by operation: "N" for a new row, "E" for a delete.
    int auditorias(const char *operacion)
    {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='RT' AND "
                                     "OPERACION='%1'")
                          .arg(QLatin1String(operacion)));
    }

    // The first statement that begins so fails, as a broken connection would fail it.
    void fallaEn(const QString &comienzo, bool &fallo)
    {
        // The text is captured by copy but the flag by reference, so the caller's variable must
        // outlive the interceptor.
        ConexionGestion->setInterceptor(
            [comienzo, &fallo](const QString &sentencia) -> std::optional<QSqlError> {
                // An empty result lets the statement run. Once the flag is set everything passes,
                // so statements issued after the failure, such as those that undo the work, are
                // not disturbed.
                if (fallo || !sentencia.startsWith(comienzo))
                    return std::nullopt;
                fallo = true;
                return QSqlError(QStringLiteral("prueba"), QStringLiteral("falla inyectada"),
                                 QSqlError::ConnectionError);
            });
    }

    // The record under test. Grabo() writes the numbers it takes into it, and the tests read them
    // from there.
    ClsRetencio m_r;
    QString m_pais;
};

TEST_P(MantenimientoRetencionesPrueba, ANewRowTakesItsNumbersAndKeepsACertificateTyped)
{
    // The cases run in this order on the same counters. The first takes 42 and certificate 10; the
    // second takes 43 but brings its own certificate, so that counter stays at 10.
    const struct
    {
        const char *tipeado, *esperado, *numero;
        const char *contadorCertificado;
    } casos[] = {
        {"", "000100000010", "000100000042", "00000010"},
        {"000500000077", "000500000077", "000100000043", "00000010"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipeado);
        nueva(QLatin1String(c.tipeado));
        ASSERT_TRUE(MR::Grabo(m_r, true, QStringLiteral("0001")));
        // The number is the branch, 0001, followed by the counter in eight digits: 0001 and
        // 00000042.
        EXPECT_EQ(m_r.NroReten(), QLatin1String(c.numero));
        EXPECT_EQ(m_r.CARTA(), QLatin1String(c.esperado));
        EXPECT_EQ(casilla(QStringLiteral("SI091CG0001"), 2), QLatin1String(c.contadorCertificado));
        // A second record reads the row from the database, so the checks do not rest on what m_r
        // still holds in memory.
        ClsRetencio leida;
        leida.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(leida.Leer(QStringLiteral("G"), QStringLiteral("0000042"), QDate(2024, 3, 15),
                               QLatin1String(c.numero)));
        EXPECT_EQ(leida.CARTA(), QLatin1String(c.esperado));
        // No partner was given, so the row is stored with the supplier itself as partner and a
        // share of 100.
        EXPECT_EQ(leida.INTEGRANTE(), QStringLiteral("0000042"));
        EXPECT_EQ(leida.PARTICIPACION(), 100.0f);
    }
    EXPECT_EQ(casilla(QStringLiteral("SI091RG0001"), 1), QStringLiteral("00000000"))
        << "the movement code's slot 2, not slot 1";
    EXPECT_EQ(auditorias("N"), 2);
    // The audit key joins kind, supplier, date as day/month/year and number: G, 0000042,
    // 15/03/2024 and 000100000042.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='RT' AND "
                                    "CLAVE='G000004215/03/2024000100000042'")),
              1);
}

TEST_P(MantenimientoRetencionesPrueba, ARolledBackWriteGivesItsNumbersBackAndAuditsNothing)
{
    nueva();
    bool fallo = false;
    // By the time the row is inserted its numbers have been taken, so failing at this statement
    // shows whether they are returned.
    fallaEn(QStringLiteral("INSERT INTO RETENCIO"), fallo);
    EXPECT_FALSE(MR::Grabo(m_r, true, QStringLiteral("0001")));
    ConexionGestion->setInterceptor({});
    // Confirms that the save failed at the injected error and not earlier for some other reason.
    EXPECT_TRUE(fallo);
    EXPECT_TRUE(m_r.NroReten().isEmpty());
    EXPECT_TRUE(m_r.CARTA().isEmpty()) << "the window must not store a certificate given back";
    EXPECT_EQ(casilla(QStringLiteral("SI091RG0001"), 2), QStringLiteral("00000041"));
    EXPECT_EQ(casilla(QStringLiteral("SI091CG0001"), 2), QStringLiteral("00000009"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RETENCIO")), 0);
    EXPECT_EQ(auditorias("N"), 0);
    // The same record is saved again without being refilled, and gets 42 and 10 as if the first
    // attempt had not happened: no gap is left in either series.
    ASSERT_TRUE(MR::Grabo(m_r, true, QStringLiteral("0001")));
    EXPECT_EQ(m_r.NroReten(), QStringLiteral("000100000042"));
    EXPECT_EQ(m_r.CARTA(), QStringLiteral("000100000010"));
}

TEST_P(MantenimientoRetencionesPrueba, APartnerMustBelongToTheSupplierWithAShareUpTo100)
{
    // The supplier itself is accepted with 100, its partner with the 30 from the composition even
    // with a blank in front, and a stranger is refused.
    const struct
    {
        const char *integrante;
        bool acepta;
        double participacion;
    } integrantes[] = {{"0000042", true, 100}, {" 0000043", true, 30}, {"0000044", false, -1}};
    for (const auto &c : integrantes) {
        SCOPED_TRACE(c.integrante);
        // Forgets the messages of the previous case, so that the count below belongs to this one.
        dialogos.olvido();
        // The starting -1 shows that a refusal leaves the caller's value untouched.
        double participacion = -1;
        EXPECT_EQ(MR::ControlIntegrante(QStringLiteral("0000042"), QLatin1String(c.integrante),
                                        &participacion),
                  c.acepta);
        EXPECT_EQ(participacion, c.participacion);
        EXPECT_EQ(dialogos.mostrados().size(), c.acepta ? 0 : 1);
    }
    // The share must be above 0 and at most 100: 0.01 and 100 pass, 0 and 100.01 do not.
    for (const auto &[participacion, valida] :
         {std::pair{100.0, true}, {0.01, true}, {0.0, false}, {-5.0, false}, {100.01, false}}) {
        SCOPED_TRACE(participacion);
        EXPECT_EQ(MR::ParticipacionValida(participacion), valida);
    }
}

// Four attempts on the same row: answered No, failed by the connection, overtaken by a change, and
// finally done. Only the last may remove the row and leave an audit entry.
TEST_P(MantenimientoRetencionesPrueba, ADeleteIsAuditedOnlyOnceItStands)
{
    nueva(QStringLiteral("000100000001"));
    ASSERT_TRUE(MR::Grabo(m_r, true, QStringLiteral("0001")));
    // The number is 42 because the counter started at 41 and this is the first row saved.
    const auto elimino = [this] {
        return MR::Elimino(m_r, QStringLiteral("G"), QStringLiteral("0000042"), QDate(2024, 3, 15),
                           QStringLiteral("000100000042"), QStringLiteral("Constructora Uno"));
    };
    const QString quedan = QStringLiteral("SELECT COUNT(*) FROM RETENCIO");
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(elimino());
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("Está seguro que desea eliminar la Retención del Proveedor "
                             "Constructora Uno"));
    EXPECT_EQ(cuenta(quedan), 1);
    bool fallo = false;
    // The beginning of the statement is taken from the connection, so it matches the text the
    // connection sends.
    fallaEn(ConexionGestion->DeleteFrom, fallo);
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(elimino());
    ConexionGestion->setInterceptor({});
    EXPECT_TRUE(fallo);
    EXPECT_EQ(cuenta(quedan), 1);
    EXPECT_EQ(auditorias("E"), 0) << "a failed delete leaves no audit row";
    // Changed by another workstation since it was read: refused, the row kept.
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        // The change is made when the delete is about to run, after the row was read. The delete
        // itself is then let through, so the refusal comes from the changed row and not from an
        // injected error.
        if (s.startsWith(ConexionGestion->DeleteFrom)) {
            ConexionGestion->setInterceptor({});
            ejecuto(QStringLiteral("UPDATE RETENCIO SET IMPRETEN=99"));
        }
        return std::nullopt;
    });
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(elimino());
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(cuenta(quedan), 1);
    EXPECT_EQ(auditorias("E"), 0);
    // The amount is now 99 and not the 120 first saved, yet the delete goes through, since nothing
    // changes the row during this attempt.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(elimino());
    EXPECT_EQ(cuenta(quedan), 0);
    EXPECT_EQ(auditorias("E"), 1);
}

TEST_P(MantenimientoRetencionesPrueba, TheListFiltersByKindAndPaddedSupplierRange)
{
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000100','Cien'),"
                           "('0000200','Doscientos')"));
    // The numbers 1 to 5 serve as labels for the expected lists. Row 5 belongs to 0000999, which
    // has no supplier row and so appears in none of them.
    for (const auto &[tipo, proveedor, numero] : {std::tuple{"G", "0000042", "1"},
                                                  {"I", "0000042", "2"},
                                                  {"G", "0000100", "3"},
                                                  {"G", "0000200", "4"},
                                                  {"G", "0000999", "5"}})
        ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN) VALUES "
                               "('%1','%2','2024-03-15','%3')")
                    .arg(QLatin1String(tipo), QLatin1String(proveedor), QLatin1String(numero)));
    // With "00001" as the upper end, 0000042 and 0000100 are in and 0000200 is out. The ends are
    // inclusive: 0000042 to 0000100 returns both.
    const struct
    {
        const char *tipo, *desde, *hasta;
        QStringList filas;
    } casos[] = {
        // "Todas" and no range: every row whose supplier exists.
        {"", "", "", {"1", "2", "3", "4"}},
        {"G", "", "", {"1", "3", "4"}},
        // An empty "to" has no upper bound; a short one covers every code beginning with it.
        {"G", "0000100", "", {"3", "4"}},
        {"", "", "00001", {"1", "2", "3"}},
        {"G", "0000042", "0000100", {"1", "3"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.desde + "/" + c.hasta);
        const MR::Consulta q = MR::CondicionListado(QLatin1String(c.tipo), QLatin1String(c.desde),
                                                    QLatin1String(c.hasta));
        Recordset rst;
        // Both tables are named without a join, so the condition returned has to tie each row to
        // its supplier; otherwise every row would come out once per supplier.
        ASSERT_TRUE(ConexionGestion->OpenRecordset(
            QStringLiteral("SELECT RETENCIO.NRORETEN FROM RETENCIO , PROVEEDO ") + q.where +
                QStringLiteral(" ORDER BY TIPO,PROVEEDOR,FECRETEN DESC,NRORETEN DESC"),
            q.valores, rst, ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
        QStringList filas;
        for (; !rst.Eof(); rst.MoveNext())
            filas << rst.Texto(QStringLiteral("NRORETEN")).trimmed();
        // Only which rows come out matters here, so they are sorted to match the lists above
        // whatever order the query gave.
        std::sort(filas.begin(), filas.end());
        EXPECT_EQ(filas, c.filas);
    }
}

// Two workstations entering 300 rows each at once: every row has its own number and its own
// certificate, and the counters stand at 600.
TEST_P(MantenimientoRetencionesPrueba, TwoWorkstationsEnteringRowsAtOnceNeverShareANumber)
{
    constexpr int kPorPuesto = 300;
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> puestos;
    // Separate processes, each with its own connection. start() does not wait for the program to
    // end, so both work at the same time; waiting inside this loop would run them one after the
    // other.
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_retenciones")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QString::number(kPorPuesto)});
    for (QProcess &p : puestos) {
        // Allows up to five minutes for each process; a timeout gives false and ends the test.
        ASSERT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    Recordset rst;
    ASSERT_TRUE(ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT NRORETEN,CARTA FROM RETENCIO"), {}, rst,
        ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
    // Sets drop duplicates, so fewer than 600 entries means a shared number. The rows are counted
    // apart to tell a repeated number from a row that was not stored.
    QSet<QString> numeros, cartas;
    int filas = 0;
    for (; !rst.Eof(); rst.MoveNext(), ++filas) {
        numeros.insert(rst.Texto(QStringLiteral("NRORETEN")));
        cartas.insert(rst.Texto(QStringLiteral("CARTA")));
    }
    EXPECT_EQ(filas, 2 * kPorPuesto);
    EXPECT_EQ(numeros.size(), 2 * kPorPuesto);
    EXPECT_EQ(cartas.size(), 2 * kPorPuesto);
    // 41 at the start plus 600 rows gives 641, and 9 plus 600 certificates gives 609: no number
    // was skipped or taken twice.
    EXPECT_EQ(casilla(QStringLiteral("SI091RG0001"), 2), QStringLiteral("00000641"));
    EXPECT_EQ(casilla(QStringLiteral("SI091CG0001"), 2), QStringLiteral("00000609"));
}

TMOX_MOTORES_DE_PRUEBA(MantenimientoRetencionesPrueba);

} // namespace
