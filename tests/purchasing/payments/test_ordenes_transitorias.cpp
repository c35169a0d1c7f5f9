// What the list of transitory payment orders does to an order, on each engine: the approval
// and disapproval of each level climbing or descending through the levels the user may give,
// only while the order is in the state the action needs, audited and, once committed, mailed;
// the menu's items by rights and state; the deletion in one transaction; and two workstations
// approving and disapproving one order at once.

#include "AvisosDePrueba.h"
#include "ClsOpcabeza.h"
#include "ConexionQueFalla.h"
#include "EmpresaAuditada.h"
#include "EstadoOrdenPago.h"
#include "OrdenesTransitorias.h"
#include "OtroPuesto.h"
#include "RutasDePrueba.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using OrdenesTransitorias::Resultado;

// Supplier and number joined in this order make the key the audit rows carry, "0000009" +
// "000100000001". The SQL literals in the tests repeat both values, so a change here has to reach
// them too.
const QString kProveedorOrden = QStringLiteral("0000009");
const QString kNumeroOrden = QStringLiteral("000100000001");

// The options string with the positions given barred.
QString barradas(std::initializer_list<int> posiciones)
{
    // 'N' leaves a right allowed and 'S' bars it, so barradas({}) is a user who may do everything.
    QString s(100, QLatin1Char('N'));
    // Positions count from 1 while the string counts from 0: barradas({13}) sets s[12]. A position
    // must lie between 1 and 100, the length of the string.
    for (const int p : posiciones)
        s[p - 1] = QLatin1Char('S');
    return s;
}

// Gives each test a company database with one supplier, a mail receiver and a user "COMPRAS" with
// every right. Tests write their order with orden(), act through OrdenesTransitorias, then read
// the outcome back from the database with niveles() and auditoria(), and from the receiver with
// correos(). The rights in estado and the mails received last for the whole test, so a test with
// several cases sets the first again and counts from the second.
class OrdenesTransitoriasEnBase : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base only returns from the base's SetUp, so it has to
        // be asked about here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_avisos = std::make_unique<AvisosDePrueba>(
            QStringLiteral("COMPRAS"),
            QStringList{QStringLiteral("5030105"), QStringLiteral("5030109")},
            QStringLiteral("tesoreria@firma.com.ar"), [this](const QString &s) { ejecuto(s); });
        ASSERT_TRUE(m_avisos->listo());
        // The connection and estado name the same user. The tests tell "approved by me" from
        // "approved by another" by comparing COMPRAS with JEFE, so the two must agree.
        ConexionGestion->AppUserLoggin = QStringLiteral("COMPRAS");
        estado.Usuario = QStringLiteral("COMPRAS");
        estado.OpcionesUsuario = barradas({});
        cab.setConexionActiva(*ConexionGestion);
        ejecuto(
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000009','Vecino')"));
    }
    void TearDown() override
    {
        // The receiver holds a callback that captures this fixture and runs SQL through it. Left
        // to the member's destructor, it would outlive the base's TearDown.
        m_avisos.reset();
        EmpresaAuditada::TearDown();
    }

    // The order with its three levels' users (empty: not given).
    void orden(const QString &u1, const QString &u2, const QString &u3)
    {
        // Clears every order so that a case starts from exactly one, whatever the previous case
        // left. It does not touch OPITEMS: a test that adds rows there removes them itself.
        ejecuto(QStringLiteral("DELETE FROM OPCABEZA"));
        ClsOpcabeza o;
        o.setConexionActiva(*ConexionGestion);
        o.setProveedor(kProveedorOrden);
        o.setNUMERO(kNumeroOrden);
        o.setFECEMISION(QDate(2026, 12, 1));
        const QDate dia(2026, 11, 30);
        o.setUSRAUTORIZO1(u1);
        // A level not given gets a null date, so user and date are present or absent together, as
        // niveles() expects.
        o.setFECAUTORIZO1(u1.isEmpty() ? QDate() : dia);
        o.setUSRAUTORIZO2(u2);
        o.setFECAUTORIZO2(u2.isEmpty() ? QDate() : dia);
        o.setUSRAUTORIZO(u3);
        o.setFECAUTORIZO(u3.isEmpty() ? QDate() : dia);
        // Only the third level makes the order authorized. Its columns carry no digit, USRAUTORIZO
        // and FECAUTORIZO, unlike those of levels 1 and 2.
        o.setAUTORIZADA(u3.isEmpty() ? QStringLiteral("N") : QStringLiteral("S"));
        // A failure here leaves only this helper: the calling test goes on, with the fatal failure
        // recorded.
        ASSERT_TRUE(o.Grabar(QStringLiteral("I")));
    }
    // "user1/user2/user3 autorizada", a date beside each level given.
    QString niveles()
    {
        // Reads through an object of its own, so the answer is what the database holds and not
        // what an earlier object kept in memory.
        ClsOpcabeza o;
        o.setConexionActiva(*ConexionGestion);
        if (!o.Leer(kProveedorOrden, kNumeroOrden))
            return QStringLiteral("sin orden");
        // A user without a date is marked rather than hidden, so each comparison with a plain name
        // also checks that the approval was dated.
        const auto nivel = [](const QString &u, const QDate &f) {
            return u.isEmpty() ? QString() : (f.isValid() ? u : u + QStringLiteral("(sin fecha)"));
        };
        // With the first two levels given by COMPRAS the result is "COMPRAS/COMPRAS/ N"; with none
        // it is "// N".
        return nivel(o.USRAUTORIZO1(), o.FECAUTORIZO1()) + u'/' +
               nivel(o.USRAUTORIZO2(), o.FECAUTORIZO2()) + u'/' +
               nivel(o.USRAUTORIZO(), o.FECAUTORIZO()) + u' ' + o.AUTORIZADA();
    }
    // One string per audited operation on the order: a first-level approval reads
    // "PT1:0000009000100000001", menu, operation, then key.
    QStringList auditoria()
    {
        return columna(QStringLiteral("SELECT MENU || OPERACION || ':' || CLAVE FROM AUDITA "
                                      "WHERE TABLA = 'OPCABEZA'"));
    }
    // Holds every mail received since the fixture was set up, not those of the current case.
    QStringList correos()
    {
        QStringList t;
        for (const QJsonObject &o : m_avisos->recibidos())
            t << o[QStringLiteral("texto")].toString();
        return t;
    }

    EstadoOrdenPago estado;
    ClsOpcabeza cab;
    std::unique_ptr<AvisosDePrueba> m_avisos;
};

// Each case writes an order, runs one action and compares four traces of it: the levels, the audit
// row, the mail and the dialogs.
TEST_P(OrdenesTransitoriasEnBase, ApprovalsClimbAndDisapprovalsDescendThroughTheLevelsAllowed)
{
    struct Caso
    {
        const char *codigo;
        std::initializer_list<int> barradas;
        const char *antes[3];
        Resultado resultado;
        const char *despues;  // the levels afterwards
        // Approvals are audited with the number of the level they start from, "1", "2" or "3"; the
        // three disapprovals share "S".
        const char *auditado; // operation audited, empty when nothing was
        // The mail names the level the action starts from, not the last one it reaches: "I" that
        // climbs to the third still says "Primero".
        const char *nivel;    // the level the mail names, empty when none goes
    };
    // Codes I, 7 and 9 approve from level 1, 2 and 3; 6, 8 and 10 disapprove from them. Positions
    // 12, 13 and 15 bar levels 1, 2 and 3. For example, "10" with 12 barred on JEFE/JEFE/COMPRAS
    // clears the third, then the second, and stops at the first: "JEFE// N". The level an action
    // starts from must be the user's own to be disapproved, but the lower ones it descends through
    // may be another's.
    const Caso casos[] = {
        {"I", {}, {"", "", ""}, Resultado::Hecho, "COMPRAS/COMPRAS/COMPRAS S", "1", "Primero"},
        {"I", {13}, {"", "", ""}, Resultado::Hecho, "COMPRAS// N", "1", "Primero"},
        {"I", {15}, {"", "", ""}, Resultado::Hecho, "COMPRAS/COMPRAS/ N", "1", "Primero"},
        {"I", {12}, {"", "", ""}, Resultado::Barrada, "// N", "", ""},
        {"I", {}, {"JEFE", "", ""}, Resultado::Cambiada, "JEFE// N", "", ""},
        {"7", {}, {"JEFE", "", ""}, Resultado::Hecho, "JEFE/COMPRAS/COMPRAS S", "2", "Segundo"},
        {"7", {15}, {"JEFE", "", ""}, Resultado::Hecho, "JEFE/COMPRAS/ N", "2", "Segundo"},
        {"7", {}, {"", "", ""}, Resultado::Cambiada, "// N", "", ""},
        {"9", {}, {"JEFE", "JEFE", ""}, Resultado::Hecho, "JEFE/JEFE/COMPRAS S", "3", "Tercero"},
        {"9", {}, {"JEFE", "", ""}, Resultado::Cambiada, "JEFE// N", "", ""},
        {"6", {}, {"COMPRAS", "", ""}, Resultado::Hecho, "// N", "S", "Primero"},
        {"6", {}, {"JEFE", "", ""}, Resultado::Cambiada, "JEFE// N", "", ""},
        {"6", {}, {"COMPRAS", "JEFE", ""}, Resultado::Cambiada, "COMPRAS/JEFE/ N", "", ""},
        {"8", {}, {"JEFE", "COMPRAS", ""}, Resultado::Hecho, "// N", "S", "Segundo"},
        {"8", {12}, {"JEFE", "COMPRAS", ""}, Resultado::Hecho, "JEFE// N", "S", "Segundo"},
        {"8", {}, {"JEFE", "COMPRAS", "JEFE"}, Resultado::Cambiada, "JEFE/COMPRAS/JEFE S", "", ""},
        {"10", {}, {"JEFE", "JEFE", "COMPRAS"}, Resultado::Hecho, "// N", "S", "Tercero"},
        {"10", {13}, {"JEFE", "JEFE", "COMPRAS"}, Resultado::Hecho, "JEFE/JEFE/ N", "S", "Tercero"},
        {"10", {12}, {"JEFE", "JEFE", "COMPRAS"}, Resultado::Hecho, "JEFE// N", "S", "Tercero"},
        {"10", {}, {"JEFE", "JEFE", "JEFE"}, Resultado::Cambiada, "JEFE/JEFE/JEFE S", "", ""},
    };
    for (const Caso &c : casos) {
        const QString codigo = QString::fromLatin1(c.codigo);
        SCOPED_TRACE(std::string(c.codigo) + " from " + c.antes[0] + "/" + c.antes[1] + "/" +
                     c.antes[2] + " barred " + std::to_string(c.barradas.size()));
        // Written before the audit table is emptied, so nothing this preparation might leave there
        // counts as the action's.
        orden(QString::fromLatin1(c.antes[0]), QString::fromLatin1(c.antes[1]),
              QString::fromLatin1(c.antes[2]));
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
        // The receiver is never emptied between cases; this count is where the case's own mails
        // begin.
        const qsizetype correosAntes = m_avisos->recibidos().size();
        estado.OpcionesUsuario = barradas(c.barradas);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_EQ(OrdenesTransitorias::Apruebo(codigo, kProveedorOrden, kNumeroOrden, estado),
                  c.resultado);
        // A barred action shows its refusal and no question, so the Yes prepared above may still
        // be waiting here. Left there, it could answer a dialog of the next case.
        dialogos.sinRespuestas();
        EXPECT_EQ(niveles(), QString::fromLatin1(c.despues));
        const QString auditado = QString::fromLatin1(c.auditado);
        EXPECT_EQ(auditoria(), auditado.isEmpty()
                                   ? QStringList{}
                                   : QStringList{QStringLiteral("PT") + auditado + u':' +
                                                 kProveedorOrden + kNumeroOrden});
        const QStringList nuevos = correos().mid(correosAntes);
        // Tests the first character: an empty string means that no mail is expected. The size is
        // asserted before nuevos[0] is read.
        if (*c.nivel) {
            ASSERT_EQ(nuevos.size(), 1);
            EXPECT_TRUE(nuevos[0].contains(QStringLiteral("Proveedor: 0000009\r\nOrden de Pago "
                                                          "Transitoria: 000100000001\r\nNivel: ") +
                                           QLatin1String(c.nivel)))
                << nuevos[0].toStdString();
            // The event names the action: its subject tells an approval from a disapproval.
            EXPECT_EQ(nuevos[0].contains(QStringLiteral("Desaprobar Orden de Pago Transitoria")),
                      OrdenesTransitorias::EsDesaprobacion(codigo));
        } else {
            EXPECT_TRUE(nuevos.isEmpty());
        }
        // The message is looked for last, since a question may have been shown before it.
        if (c.resultado == Resultado::Cambiada) {
            ASSERT_FALSE(dialogos.mostrados().isEmpty());
            EXPECT_EQ(dialogos.mostrados().last().texto,
                      QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima "
                                     "ACEPTAR para volver a intentar."));
        }
        // Exactly one dialog: the refusal comes instead of the confirmation, not after it.
        if (c.resultado == Resultado::Barrada) {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
                QStringLiteral("Ud. no está habilitado para efectuar esta operación")));
        }
    }
}

TEST_P(OrdenesTransitoriasEnBase, AFailedStatementLeavesTheOrderUnauditedAndUnmailed)
{
    // The audit row first, then the update: the update refused leaves nothing; the audit row
    // refused stops nothing, the level is approved.
    for (const auto &[enesima, fin] :
         {std::pair{2, Resultado::Fallo}, std::pair{1, Resultado::Hecho}}) {
        SCOPED_TRACE(enesima);
        // Written before the failing connection is set up, so that its statements do not shift the
        // count: 1 is the action's audit row and 2 its update.
        orden({}, {}, {});
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
        dialogos.respondo(Dialogos::Respuesta::Si);
        {
            // Lives in a block of its own because the checks after it read through the same
            // connection.
            ConexionQueFalla falla(*ConexionGestion, enesima);
            EXPECT_EQ(OrdenesTransitorias::Apruebo(QStringLiteral("I"), kProveedorOrden,
                                                   kNumeroOrden, estado),
                      fin);
            EXPECT_EQ(falla.RechazoAuditoria(), fin == Resultado::Hecho);
        }
        // One comparison covers both rounds: the order is untouched exactly when the action
        // failed.
        EXPECT_EQ(niveles() == QStringLiteral("// N"), fin == Resultado::Fallo);
        // Empty in both rounds for different reasons: in the first the audit row went back with
        // the refused update, in the second it was the statement refused.
        EXPECT_TRUE(auditoria().isEmpty());
        if (fin == Resultado::Fallo)
            EXPECT_TRUE(correos().isEmpty());
    }
    // The last round left the order approved, so it is written again for the cancelled action.
    orden({}, {}, {});
    // Answering No to the question does nothing at all.
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_EQ(
        OrdenesTransitorias::Apruebo(QStringLiteral("I"), kProveedorOrden, kNumeroOrden, estado),
        Resultado::Cancelada);
    EXPECT_EQ(niveles(), QStringLiteral("// N"));
}

TEST_P(OrdenesTransitoriasEnBase, TheMenuOffersWhatTheRightsAndTheOrdersLevelsAllow)
{
    using OrdenesTransitorias::Aprobacion;
    struct Caso
    {
        const char *nombre;
        bool hayFila;
        // The users of levels 1, 2 and 3, then the authorized flag, in the order niveles() shows
        // them.
        Aprobacion aprobacion;
        std::initializer_list<int> barradas;
        const char *habilitados; // the codes enabled, joined by ","
    };
    // The numbers in the two lists are different things: barradas holds positions of the rights
    // string, habilitados holds menu codes. Position 4, for instance, bars the conversions, codes
    // 12 and 13. With level 1 given by me the menu offers 6 to undo it and 7 to go on; given by
    // JEFE and with position 13 barred, it offers neither.
    const Caso casos[] = {
        {"no row", false, {}, {}, "N,15"},
        {"an order not approved", true, {{}, {}, {}, QStringLiteral("N")}, {}, "N,E,M,I,15"},
        {"not approved, every right barred",
         true,
         {{}, {}, {}, QStringLiteral("N")},
         {1, 2, 3, 4, 5, 12, 13, 15},
         ""},
        {"level 1 by me",
         true,
         {QStringLiteral("COMPRAS"), {}, {}, QStringLiteral("N")},
         {},
         "N,6,7,15"},
        {"level 1 by another",
         true,
         {QStringLiteral("JEFE"), {}, {}, QStringLiteral("N")},
         {13},
         "N,15"},
        {"level 2 by me",
         true,
         {QStringLiteral("JEFE"), QStringLiteral("COMPRAS"), {}, QStringLiteral("N")},
         {},
         "N,8,9,15"},
        {"fully approved by me",
         true,
         {QStringLiteral("JEFE"), QStringLiteral("JEFE"), QStringLiteral("COMPRAS"),
          QStringLiteral("S")},
         {},
         "N,10,12,13,15"},
        {"fully approved, conversion barred",
         true,
         {QStringLiteral("JEFE"), QStringLiteral("JEFE"), QStringLiteral("JEFE"),
          QStringLiteral("S")},
         {4},
         "N,15"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        estado.OpcionesUsuario = barradas(c.barradas);
        const auto items = OrdenesTransitorias::MenuAcciones(c.hayFila, c.aprobacion, estado);
        // Codes are gathered in menu order, so the comparison also fixes the order of the enabled
        // items.
        QStringList habilitados;
        for (const auto &i : items)
            if (i.habilitado)
                habilitados << i.codigo;
        EXPECT_EQ(habilitados.join(u','), QString::fromLatin1(c.habilitados));
        // Checked in every case: items are disabled, never removed, so each keeps its index
        // whatever the rights and the levels are.
        EXPECT_EQ(items[3].titulo, QStringLiteral("-"));
        EXPECT_EQ(items[12].titulo, QStringLiteral("Convertir en Definitiva A&utomáticamente"));
    }
    // Enter or a double click on an approved order opens it no more than the menu does.
    dialogos.olvido();
    // A single level given is enough to refuse, although the order is not yet authorized ("N").
    EXPECT_FALSE(
        OrdenesTransitorias::PuedeModificar({QStringLiteral("JEFE"), {}, {}, QStringLiteral("N")}));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("No tiene permisos para modificar una OPT Aprobada, consulte con el "
                             "ADMINISTRADOR."));
    EXPECT_TRUE(OrdenesTransitorias::PuedeModificar({{}, {}, {}, QStringLiteral("N")}));
}

TEST_P(OrdenesTransitoriasEnBase, AnOrderIsDeletedWithItsRowsInOneAuditedTransaction)
{
    struct Caso
    {
        const char *nombre;
        // Runs once the order and its row exist and before the deletion starts, standing for what
        // another workstation did.
        std::function<void()> antes;
        int enesimaQueFalla; // 0: none
        Resultado resultado;
        int ordenesDespues;
        // "deleted meanwhile" expects 1 because its interference removes the header alone, and the
        // refused deletion must not touch the rows.
        int filasDespues;
        const char *aviso; // the last message shown
    };
    // In the last case the rows are already deleted when the header is refused: finding 1 and 1
    // afterwards shows that the transaction put them back.
    const Caso casos[] = {
        {"an order not approved", [] {}, 0, Resultado::Hecho, 0, 0, nullptr},
        {"approved meanwhile",
         [this] { ejecuto(QStringLiteral("UPDATE OPCABEZA SET USRAUTORIZO1='JEFE'")); }, 0,
         Resultado::Cambiada, 1, 1,
         "No se puede eliminar una OPT Aprobada, debe Desaprobar todos los niveles."},
        {"deleted meanwhile", [this] { ejecuto(QStringLiteral("DELETE FROM OPCABEZA")); }, 0,
         Resultado::Cambiada, 0, 1, "Orden de Pago Transitoria 000100000001 Inexistente."},
        // The read, the audit row, the rows, the header.
        {"the rows cannot go", [] {}, 3, Resultado::Fallo, 1, 1, nullptr},
        {"the header cannot go", [] {}, 4, Resultado::Fallo, 1, 1, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        orden({}, {}, {});
        ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM) VALUES "
                               "('0000009','000100000001','1000')"));
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
        c.antes();
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        Resultado r;
        {
            // Created only for the cases that fail a statement, and destroyed with the block so
            // that the counts below run on the normal connection.
            std::unique_ptr<ConexionQueFalla> falla;
            if (c.enesimaQueFalla)
                falla = std::make_unique<ConexionQueFalla>(*ConexionGestion, c.enesimaQueFalla);
            r = OrdenesTransitorias::Elimino(cab, kProveedorOrden, kNumeroOrden, estado);
        }
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("OPCABEZA")), c.ordenesDespues);
        const bool eliminada = c.resultado == Resultado::Hecho;
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("OPITEMS")), c.filasDespues);
        // A deletion is audited as operation "E". In every other case the list must be empty, even
        // where the audit row had been written before the failure.
        EXPECT_EQ(auditoria(),
                  eliminada ? QStringList{QStringLiteral("PTE:") + kProveedorOrden + kNumeroOrden}
                            : QStringList{});
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        // The confirmation comes first in every case, also when the order has changed: the
        // refusals follow the user's answer.
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("Confirma la eliminación de la OPT 000100000001"));
        if (c.aviso) {
            EXPECT_EQ(dialogos.mostrados().last().texto, QString::fromUtf8(c.aviso));
        }
        // orden() does not empty OPITEMS, and a refused case leaves its row there. Without this
        // the next case would start with that row and its expected count of 1 would not hold.
        ejecuto(QStringLiteral("DELETE FROM OPITEMS"));
    }
}

// Two workstations, one barred from the second level and the other from the first, approve and
// disapprove one order at random: each statement finds the order as it needs it or touches
// nothing, so that no workstation ever reads a level given above one that is cleared. Both run
// until each has got its share of actions through while the other was running too.
TEST_P(OrdenesTransitoriasEnBase, TwoWorkstationsApprovingAtOnceNeverClearALevelBelowAGivenOne)
{
    orden({}, {}, {});
    constexpr int kHechasDeCadaUno = 15;
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    // Position 13 bars the first workstation from level 2 and position 12 bars the second from
    // level 1, so neither can climb from an empty order to the second level alone.
    const QString opciones[] = {barradas({13}), barradas({12})};
    const QString usuarios[] = {QStringLiteral("UNO"), QStringLiteral("DOS")};
    std::array<QProcess, 2> puestos;
    for (int i = 0; i < 2; ++i)
        puestos[i].start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_orden_pago")),
                         {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                          base->archivoSqlite(), QStringLiteral("aprobar"), usuarios[i],
                          opciones[i], QStringLiteral("-")});
    // The second workstation can approve only after the first: it gets nothing through unless
    // the two overlap, however late the machine starts either.
    std::array<int, 2> hechas{};
    // Each line a workstation prints counts as one action done. Reading consumes the output, so
    // the counts add up from call to call.
    const auto cuento = [&] {
        for (int i = 0; i < 2; ++i)
            hechas[i] += int(puestos[i].readAllStandardOutput().count('\n'));
    };
    // Also ends when either workstation has stopped, so that one that dies early fails the test at
    // once instead of after five minutes.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            cuento();
            return puestos[0].state() == QProcess::NotRunning ||
                   puestos[1].state() == QProcess::NotRunning ||
                   (hechas[0] >= kHechasDeCadaUno && hechas[1] >= kHechasDeCadaUno);
        },
        300000));
    for (QProcess &p : puestos) {
        // Closing its input is the only thing done to end a workstation: it must then finish by
        // itself with exit code 0, since it is not killed.
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    // Collects the lines printed between the last count and the end of each process.
    cuento();
    EXPECT_GE(hechas[0], kHechasDeCadaUno);
    EXPECT_GE(hechas[1], kHechasDeCadaUno);
    const QString final = niveles();
    // "UNO// N" gives "UNO//" and then three parts, the empty ones kept. If the order is gone,
    // "sin orden" gives a single part and the size check stops the test.
    const QStringList dados = final.section(u' ', 0, 0).split(u'/');
    ASSERT_EQ(dados.size(), 3) << final.toStdString();
    // Whatever the interleaving, level 2 may stand only on level 1, and level 3 only on level 2.
    EXPECT_FALSE(!dados[1].isEmpty() && dados[0].isEmpty()) << final.toStdString();
    EXPECT_FALSE(!dados[2].isEmpty() && dados[1].isEmpty()) << final.toStdString();
}

// Covers the tests of this fixture only: the derived one below has its own instantiation.
TMOX_MOTORES_DE_PRUEBA(OrdenesTransitoriasEnBase);

// Another workstation approves the order after the deletion has read it and before its header
// goes: the deletion is refused and the order stays with its rows. SQLite's transaction holds
// the whole database from its first write, so only PostgreSQL can interleave a workstation.
class OrdenesTransitoriasEnDosPuestos : public OrdenesTransitoriasEnBase
{
};

TEST_P(OrdenesTransitoriasEnDosPuestos, AnOrderApprovedAfterTheDeletionReadItStaysWithItsRows)
{
    orden({}, {}, {});
    ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM) VALUES "
                           "('0000009','000100000001','1000')"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    bool aprobada = false;
    // Sees each statement before it runs. The first to name OPITEMS comes after the deletion's
    // read and before its header delete, which is the moment the approval has to land; returning
    // nullopt lets the statement go on.
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        // The flag keeps the approval to one time and later proves that the moment was reached at
        // all.
        if (!aprobada && s.contains(QLatin1String("OPITEMS"))) {
            aprobada = true;
            // Runs on the second connection but in this same thread. If the deletion's read had
            // locked the header row, this update would wait for a transaction that cannot continue
            // until it returns.
            EXPECT_TRUE(otro.conexion().Execute(
                QStringLiteral("UPDATE OPCABEZA SET USRAUTORIZO1 = 'JEFE'")));
        }
        return std::nullopt;
    });
    dialogos.respondo(Dialogos::Respuesta::Si);
    const Resultado r = OrdenesTransitorias::Elimino(cab, kProveedorOrden, kNumeroOrden, estado);
    // The interceptor refers to local variables of this test, so it must go before they do, as the
    // connection is used again afterwards.
    ConexionGestion->setInterceptor({});
    EXPECT_TRUE(aprobada);
    EXPECT_NE(r, Resultado::Hecho);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("OPCABEZA")), 1);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("OPITEMS")), 1);
    EXPECT_TRUE(auditoria().isEmpty());
    // The plain UPDATE set the user alone, hence the missing date. It also shows that the other
    // workstation's approval survived the refused deletion.
    EXPECT_EQ(niveles(), QStringLiteral("JEFE(sin fecha)// N"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima ACEPTAR "
                             "para volver a intentar."));
}

INSTANTIATE_TEST_SUITE_P(, OrdenesTransitoriasEnDosPuestos,
                         testing::Values(MotorDePrueba::Postgres), NombreDeMotor);

} // namespace
