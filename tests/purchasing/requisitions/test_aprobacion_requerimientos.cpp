// The approvals and rejections of requisitions on SQLite and on PostgreSQL: each action by the
// state it needs, its lock and its owner, the amount rule of the second level, the approver's
// levels, the supplier lines a disapproval takes along, another workstation's change meanwhile,
// a failure at each statement, and the mail to the superiors after the commit.

#include "AprobacionRequerimientos.h"
#include "ArchivoUsuarios.h"
#include "AvisosDeEventos.h"
#include "ConexionQueFalla.h"
#include "Correo.h"
#include "CorreoSmtp.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "EnvioMailMAPI.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "PreguntaConAccion.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "ServidorSmtpDePrueba.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <array>
#include <climits>

namespace {

using AprobacionRequerimientos::Accion;
using AprobacionRequerimientos::Resultado;
using Dialogos::Respuesta;

// One letter per lock, all off. Lock n is the letter at index n - 1, so a test that wants lock 4
// on sets index 3 to 'S' in a copy.
const QString kSinBloqueos(100, u'N');

// Every test starts from one pending requisition, 00000001 of department D01, and from JEFE, an
// approver of both levels with no condition of amount. The helpers act on that requisition and
// read it back with plain SQL, so a test compares what the database holds and not what the action
// says it did.
class AprobacionRequerimiento : public EmpresaAuditada
{
protected:
    AprobacionRequerimiento() : EmpresaAuditada(true) {}
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base's SetUp only returns from that function. Without
        // this test the lines below would go on to write to a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        // The acting user is a global. The actions write its name in the header and compare it
        // with the owner there, so a test that changes it puts it back or leaves that to TearDown.
        PerfilUsuario = QStringLiteral("JEFE");
        filaTablas(QStringLiteral("SI781D01"), QStringLiteral("Compras"));
        aprobador(QStringLiteral("JEFE"), QStringLiteral("A"));
        requerimiento({{QStringLiteral("01"), 10, 50}, {QStringLiteral("02"), 2, 250}});
    }
    void TearDown() override
    {
        // A test may have installed a receiver that holds references to its own local variables.
        // Those are gone once its body ends, so the receiver is taken away before anything else is
        // undone.
        AvisosDeEventos::Instalo({});
        PerfilUsuario.clear();
        EmpresaAuditada::TearDown();
    }
    // Sets the approver's row whole, replacing the one there is, so a loop can call it again for
    // the same user with another limit. The type 'A' gives both levels, '1' or '2' only that one,
    // and 'N' none. The limit in monto counts only with condicion 'S', and avisos 'S' asks for the
    // mail to the superiors.
    void aprobador(const QString &usuario, const QString &tipo, double monto = 0,
                   const QString &condicion = QStringLiteral("N"),
                   const QString &avisos = QStringLiteral("N"), const QString &email = {})
    {
        ejecuto(QStringLiteral("DELETE FROM APROBADORES WHERE USUARIO='") + usuario +
                QStringLiteral("'"));
        // The values are spliced into the SQL text, so callers pass none with an apostrophe. The
        // address brings its own quotes, which lets an empty one go in as NULL and not as an empty
        // text. The amount is written with two decimals and a point whatever the locale, 999.99 as
        // 999.99.
        ejecuto(QStringLiteral("INSERT INTO APROBADORES (USUARIO,NOMBRE,EMAIL,MONTO,CONDICION,"
                               "TIPOAPROB,AVISOS) VALUES ('%1','Nombre %1',%2,%3,'%4','%5','%6')")
                    .arg(usuario,
                         email.isEmpty() ? QStringLiteral("NULL")
                                         : QStringLiteral("'") + email + QStringLiteral("'"),
                         QString::number(monto, 'f', 2), condicion, tipo, avisos));
    }
    struct Item
    {
        QString item;
        double cantidad;
        double precio;
    };
    // The header goes in with REQAPROB2 'S' and no user in any of its columns, which is what the
    // tests call pending. Calling it twice in a test would repeat the same key.
    void requerimiento(const std::vector<Item> &items)
    {
        ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,REQAPROB2) VALUES "
                               "('D01','00000001','S')"));
        // The item's code also makes the article's, since %1 stands twice: item 01 has the article
        // A01.
        for (const Item &i : items)
            ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,"
                                   "CANTIDAD,PRECIO) VALUES ('D01','00000001','%1','A%1',%2,%3)")
                        .arg(i.item)
                        .arg(i.cantidad)
                        .arg(i.precio));
    }
    // Runs one action on the fixture's requisition as the current user, with Yes ready for its
    // question. The messages of earlier actions are forgotten first, so that textos() afterwards
    // tells of this action alone.
    Resultado hago(Accion accion, const QString &opciones = kSinBloqueos,
                   const QStringList &items = {})
    {
        dialogos.olvido();
        dialogos.respondo(Respuesta::Si);
        const Resultado r = AprobacionRequerimientos::Ejecuto(
            accion, QStringLiteral("D01"), QStringLiteral("00000001"), opciones, items);
        // An action refused before its question leaves the Yes unused, and it must not be there to
        // answer the question of the next one.
        dialogos.sinRespuestas();
        return r;
    }
    // Takes any SQL expression over the header, not only a column's name, so a test can pass
    // COALESCE(USRAPROB1,'-') to tell NULL from a value. There is no WHERE: it is for tests with a
    // single header.
    QString cabeza(const char *columna)
    {
        return columna_(QStringLiteral("SELECT ") + QLatin1String(columna) +
                        QStringLiteral(" FROM REQCABEZA"));
    }
    // The first value of the first column, or an empty text when the query gives no row. It has a
    // name of its own because the parameter of cabeza hides the inherited columna there.
    QString columna_(const QString &consulta)
    {
        const QStringList c = columna(consulta);
        return c.value(0);
    }
    int auditadas()
    {
        return columna(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='RQ'"))
            .value(0)
            .toInt();
    }
    // Everything the actions write, for a test that nothing of a failed one stays.
    QString estado()
    {
        // Each column goes through COALESCE because joining a NULL makes the whole text NULL and
        // would hide the other columns. The fixture's first state reads "-S--" for the header,
        // "01-|02-" for the items, then the supplier lines and the audit rows: "-S--01-|02-00".
        return columna(QStringLiteral("SELECT COALESCE(USRAPROB1,'-')||COALESCE(REQAPROB2,'-')||"
                                      "COALESCE(USRAPROB2,'-')||COALESCE(USRRECHAZO,'-') FROM "
                                      "REQCABEZA"))
                   .join(u'|') +
               columna(QStringLiteral("SELECT ITEM||COALESCE(USRRECHAZO,'-') FROM REQITEMS "
                                      "ORDER BY ITEM"))
                   .join(u'|') +
               columna(QStringLiteral("SELECT COUNT(*) FROM REQPROV")).join(u'|') +
               QString::number(auditadas());
    }
    // Questions count as messages here, in the order shown, so an action that asked and then
    // reported gives two texts.
    QStringList textos() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }
};

// Each action from the state given (an UPDATE of the header, "" for pending), by the user and
// with the lock given: what it answers, how the header stands after it, and its audit row.
TEST_P(AprobacionRequerimiento, EachActionNeedsItsStateItsLockAndItsOwner)
{
    // The text in estado goes after SET as it is. The one in despues is the four columns run
    // together: "OTROSJEFE-" is first level by OTRO, second level required, second level by JEFE,
    // not rejected. Among the actions that succeed only the two approvals expect an audit row; the
    // disapprovals and the rejections expect none.
    const struct
    {
        const char *nombre;
        const char *estado;
        Accion accion;
        int bloqueo; // 0 none
        Resultado resultado;
        const char *despues; // USRAPROB1, REQAPROB2, USRAPROB2, USRRECHAZO ('-' for NULL)
        int auditoria;
    } casos[] = {
        {"approve 1", "", Accion::Aprobar1, 0, Resultado::Hecho, "JEFEN--", 1},
        {"approve 1 barred", "", Accion::Aprobar1, 4, Resultado::Barrada, "-S--", 0},
        {"approve 1 approved meanwhile", "USRAPROB1='OTRO'", Accion::Aprobar1, 0,
         Resultado::Cambiado, "OTROS--", 0},
        {"approve 1 rejected", "USRRECHAZO='OTRO'", Accion::Aprobar1, 0, Resultado::Cambiado,
         "-S-OTRO", 0},
        {"disapprove 1 own", "USRAPROB1='JEFE',REQAPROB2='N'", Accion::Desaprobar1, 0,
         Resultado::Hecho, "-S--", 0},
        {"disapprove 1 another's", "USRAPROB1='OTRO'", Accion::Desaprobar1, 0, Resultado::Cambiado,
         "OTROS--", 0},
        {"disapprove 1 with level 2", "USRAPROB1='JEFE',USRAPROB2='OTRO'", Accion::Desaprobar1, 0,
         Resultado::Cambiado, "JEFESOTRO-", 0},
        {"approve 2", "USRAPROB1='OTRO'", Accion::Aprobar2, 0, Resultado::Hecho, "OTROSJEFE-", 1},
        {"approve 2 barred", "USRAPROB1='OTRO'", Accion::Aprobar2, 5, Resultado::Barrada, "OTROS--",
         0},
        {"approve 2 not required", "USRAPROB1='OTRO',REQAPROB2='N'", Accion::Aprobar2, 0,
         Resultado::Cambiado, "OTRON--", 0},
        {"approve 2 pending", "", Accion::Aprobar2, 0, Resultado::Cambiado, "-S--", 0},
        {"disapprove 2 own", "USRAPROB1='OTRO',USRAPROB2='JEFE'", Accion::Desaprobar2, 0,
         Resultado::Hecho, "OTROS--", 0},
        {"disapprove 2 another's", "USRAPROB1='JEFE',USRAPROB2='OTRO'", Accion::Desaprobar2, 0,
         Resultado::Cambiado, "JEFESOTRO-", 0},
        {"reject", "", Accion::Rechazar, 0, Resultado::Hecho, "-S-JEFE", 0},
        {"reject barred", "", Accion::Rechazar, 7, Resultado::Barrada, "-S--", 0},
        {"reject approved", "USRAPROB1='OTRO'", Accion::Rechazar, 0, Resultado::Cambiado, "OTROS--",
         0},
        {"unreject own", "USRRECHAZO='JEFE'", Accion::Desrechazar, 0, Resultado::Hecho, "-S--", 0},
        {"unreject another's", "USRRECHAZO='OTRO'", Accion::Desrechazar, 0, Resultado::Cambiado,
         "-S-OTRO", 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // All the cases share one requisition, so each first clears whatever an earlier one may
        // have written, the date of the first approval included.
        ejecuto(QStringLiteral("UPDATE REQCABEZA SET USRAPROB1=NULL,FECAPROB1=NULL,"
                               "REQAPROB2='S',USRAPROB2=NULL,USRRECHAZO=NULL"));
        // Rejecting the requisition also marks its items, so the header alone is not enough to go
        // back to pending.
        ejecuto(QStringLiteral("UPDATE REQITEMS SET USRRECHAZO=NULL"));
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
        if (*c.estado != '\0')
            ejecuto(QStringLiteral("UPDATE REQCABEZA SET ") + QLatin1String(c.estado));
        QString opciones = kSinBloqueos;
        // The cases number the locks from 1 and the text is indexed from 0: lock 4, that of the
        // first approval, is index 3.
        if (c.bloqueo > 0)
            opciones[c.bloqueo - 1] = u'S';
        EXPECT_EQ(hago(c.accion, opciones), c.resultado);
        EXPECT_EQ(columna_(QStringLiteral("SELECT COALESCE(USRAPROB1,'-')||COALESCE(REQAPROB2,"
                                          "'-')||COALESCE(USRAPROB2,'-')||COALESCE(USRRECHAZO,'-'"
                                          ") FROM REQCABEZA")),
                  QLatin1String(c.despues));
        EXPECT_EQ(auditadas(), c.auditoria);
        // Looked for among the texts and not as the only one, because the action may have put its
        // question before it found the state changed.
        if (c.resultado == Resultado::Cambiado)
            EXPECT_TRUE(textos().contains(QStringLiteral(
                "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a "
                "intentar.")))
                << textos().join(u'|').toStdString();
        if (c.resultado == Resultado::Barrada)
            EXPECT_EQ(textos().size(), 1) << "only the lock's message, no question";
    }
    // The audit row of an approval names the level.
    ejecuto(QStringLiteral(
        "UPDATE REQCABEZA SET USRAPROB1=NULL,REQAPROB2='S',USRAPROB2=NULL,USRRECHAZO=NULL"));
    ejecuto(QStringLiteral("DELETE FROM AUDITA"));
    ASSERT_EQ(hago(Accion::Aprobar1), Resultado::Hecho);
    // The four columns run together: operation 1, the key made of department and number,
    // D0100000001, the level in words, and the table.
    EXPECT_EQ(columna_(QStringLiteral("SELECT OPERACION||CLAVE||DETALLES||TABLA FROM AUDITA")),
              QStringLiteral("1D0100000001APROBACION 1er NivelREQCABEZA"));
    EXPECT_EQ(textos().last(), QStringLiteral("El Requerimiento se Aprobó correctamente."));
}

// The first approval settles REQAPROB2: 'S' if the approver's CONDICION is 'S' and the total is
// strictly above his MONTO, 'N' otherwise. A total equal to the limit needs no second level, so
// 1000 against 1000 gives 'N' and 1000 against 999.99 gives 'S'.
TEST_P(AprobacionRequerimiento, TheSecondLevelIsNeededOnlyAboveTheAmountOfAnApproverWhoAsksForIt)
{
    // The items total 10 × 50 + 2 × 250 = 1000.
    const struct
    {
        const char *nombre;
        double monto;
        const char *condicion;
        // Rejected items leave the total before it is compared. With 02 rejected only 10 × 50 =
        // 500 is left, under the limit of 600. With both rejected the total is 0, which is not
        // above a limit of 0 either.
        const char *rechazados; // items rejected before the approval
        const char *requiere;
    } casos[] = {
        {"at the amount", 1000, "S", "", "N"},
        {"a cent above", 999.99, "S", "", "S"},
        {"above, not asked for", 10, "N", "", "N"},
        {"every item rejected", 0, "S", "'01','02'", "N"},
        {"a rejected item does not count", 600, "S", "'02'", "N"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The header goes back to 'S' each time, so an 'N' found after the approval was written by
        // it and does not remain from the case before.
        ejecuto(QStringLiteral("UPDATE REQCABEZA SET USRAPROB1=NULL,REQAPROB2='S'"));
        ejecuto(QStringLiteral("UPDATE REQITEMS SET USRRECHAZO=NULL"));
        if (*c.rechazados != '\0')
            ejecuto(QStringLiteral("UPDATE REQITEMS SET USRRECHAZO='OTRO' WHERE ITEM IN (") +
                    QLatin1String(c.rechazados) + QLatin1Char(')'));
        aprobador(QStringLiteral("JEFE"), QStringLiteral("A"), c.monto, QLatin1String(c.condicion));
        ASSERT_EQ(hago(Accion::Aprobar1), Resultado::Hecho);
        EXPECT_EQ(cabeza("REQAPROB2"), QLatin1String(c.requiere));
    }
    // The last case leaves item 02 rejected, so the total asked for directly is that of item 01
    // alone. The test depends on that case staying last.
    EXPECT_DOUBLE_EQ(AprobacionRequerimientos::TotalRequerimiento(QStringLiteral("D01"),
                                                                  QStringLiteral("00000001")),
                     500);
}

// ControloAprobador looks up the current user's row and answers whether he may give the level
// asked for. If so, it also hands back his limit and his condition, which the approval needs for
// its rule of the amount; if not, it has already shown why.
TEST_P(AprobacionRequerimiento, TheApproverTypeAllowsItsLevelsAndTellsWhyNot)
{
    const struct
    {
        const char *tipo; // "" no approver row
        const char *nivel;
        const char *mensaje; // "" allowed
    } casos[] = {
        {"A", "1", ""},
        {"A", "2", ""},
        {"1", "1", ""},
        {"1", "2", "Ud. NO esta habilitado para Aprobar el Nivel 2."},
        {"2", "1", "Ud. NO esta habilitado para Aprobar el Nivel 1."},
        {"N", "1", "Ud. NO esta habilitado para Aprobar Requerimientos."},
        {"", "1",
         "El usuario JEFE logoneado al sistema no esta Habilitado para Aprobador "
         "Requerimientos."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.nivel);
        // Removes every approver. The approval tried after the loop counts on the user still being
        // refused then, so the last case has to be one that is not allowed.
        if (*c.tipo == '\0')
            ejecuto(QStringLiteral("DELETE FROM APROBADORES"));
        else
            aprobador(QStringLiteral("JEFE"), QLatin1String(c.tipo), 300, QStringLiteral("S"));
        dialogos.olvido();
        const AprobacionRequerimientos::Aprobador a =
            AprobacionRequerimientos::ControloAprobador(QLatin1String(c.nivel));
        EXPECT_EQ(a.habilitado, *c.mensaje == '\0');
        if (*c.mensaje == '\0') {
            // A user who is allowed sees nothing, so the control can be run ahead of the question
            // without adding a message.
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            EXPECT_DOUBLE_EQ(a.montoMaximo, 300);
            EXPECT_EQ(a.requiere, QStringLiteral("S"));
        } else {
            // The whole list is compared, so a refusal is exactly one message: its reason, then
            // the same closing lines on where approvers are defined.
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.mensaje) +
                                            QStringLiteral("\n\nLos aprobadores se definen en "
                                                           "Stock > Gestión de Compras > "
                                                           "Aprobadores, ficha Requerimientos "
                                                           "(Tipo de Aprobación).")});
        }
    }
    // Refused, the approval asks nothing and changes nothing.
    EXPECT_EQ(hago(Accion::Aprobar1), Resultado::Barrada);
    EXPECT_EQ(cabeza("COALESCE(USRAPROB1,'-')"), QStringLiteral("-"));
}

TEST_P(AprobacionRequerimiento, ItemsAreRejectedWhilePendingAndEachUserTakesBackOnlyHisOwn)
{
    // Declared ahead of the receiver, which keeps a reference to it and fills it for as long as it
    // is installed.
    QStringList avisos;
    AvisosDeEventos::Instalo(
        [&](const QString &codigo, const QString &texto) { avisos << codigo + u' ' + texto; });
    // An item already rejected by someone else, to tell what JEFE may take back from what he may
    // not.
    ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,USRRECHAZO) VALUES "
                           "('D01','00000001','03','OTRO')"));
    const QStringList todos{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")};
    ASSERT_EQ(hago(Accion::RechazarItems, kSinBloqueos, {QStringLiteral("01")}), Resultado::Hecho);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("2070303 Sector: D01\r\nNúmero: 00000001")});
    EXPECT_TRUE(dialogos.mostrados().size() == 1) << "the question only";
    // All three items are selected, but only 01 carries JEFE's name. Item 02 was not rejected and
    // 03 is OTRO's, and both are passed over without making the action fail.
    ASSERT_EQ(hago(Accion::DesrechazarItems, kSinBloqueos, todos), Resultado::Hecho);
    EXPECT_EQ(
        columna(QStringLiteral("SELECT ITEM||COALESCE(USRRECHAZO,'-') FROM REQITEMS ORDER "
                               "BY ITEM")),
        (QStringList{QStringLiteral("01-"), QStringLiteral("02-"), QStringLiteral("03OTRO")}));
    // A selection that rejects nothing new sends no notice.
    avisos.clear();
    // Item 03 is rejected already, so the action has nothing to write. It still answers Hecho, and
    // only the missing notice tells the difference.
    ASSERT_EQ(hago(Accion::RechazarItems, kSinBloqueos, {QStringLiteral("03")}), Resultado::Hecho);
    EXPECT_TRUE(avisos.isEmpty());
    // Approved, the requisition's items stay as they are.
    ejecuto(QStringLiteral("UPDATE REQCABEZA SET USRAPROB1='OTRO'"));
    // The state that matters is the header's: once approved, no item changes, and 01 and 02 are
    // the two still without a rejection.
    EXPECT_EQ(hago(Accion::RechazarItems, kSinBloqueos, todos), Resultado::Cambiado);
    EXPECT_EQ(columna_(QStringLiteral("SELECT COUNT(*) FROM REQITEMS WHERE USRRECHAZO IS NULL")),
              QStringLiteral("2"));
    // Rejecting the whole requisition rejects every item; taking it back, every item too.
    ejecuto(QStringLiteral("UPDATE REQCABEZA SET USRAPROB1=NULL"));
    ASSERT_EQ(hago(Accion::Rechazar), Resultado::Hecho);
    // One notice for the whole requisition and not one for each item. The list was emptied
    // earlier, so this also shows that the refused attempt on the approved requisition sent none.
    EXPECT_EQ(avisos.size(), 1);
    // Item 03 is counted too: rejecting the whole requisition puts JEFE's name over OTRO's.
    EXPECT_EQ(columna_(QStringLiteral("SELECT COUNT(*) FROM REQITEMS WHERE USRRECHAZO='JEFE'")),
              QStringLiteral("3"));
    // The items are cleared along with the header, 03 included. The rejection OTRO had given it
    // does not come back.
    ASSERT_EQ(hago(Accion::Desrechazar), Resultado::Hecho);
    EXPECT_EQ(columna_(QStringLiteral("SELECT COUNT(*) FROM REQITEMS WHERE USRRECHAZO IS NULL")),
              QStringLiteral("3"));
}

TEST_P(AprobacionRequerimiento, ADisapprovalTakesItsSupplierLinesAlongOrIsRefusedByThem)
{
    // The state is given as SQL text with its own quotes, so that NULL can be passed as well as a
    // letter.
    const auto linea = [&](const char *proveedor, const char *estado) {
        ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,ESTADO) "
                               "VALUES ('D01','00000001','01','%1',%2)")
                    .arg(QLatin1String(proveedor), QLatin1String(estado)));
    };
    ejecuto(QStringLiteral("UPDATE REQCABEZA SET USRAPROB1='JEFE',REQAPROB2='N'"));
    linea("0000001", "'N'");
    linea("0000002", "NULL");
    // Of the three lines only this one stands in the way; 'N' and NULL let the disapproval go on.
    linea("0000003", "'G'");
    EXPECT_EQ(hago(Accion::Desaprobar1), Resultado::Cambiado);
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "El Requerimiento tiene Asignaciones Aprobadas u Ordenes de Compras "
                            "Generadas, No se puede Desaprobar. Para Desaprobar primero "
                            "Desapruebe las Asignaciones.")})
        << "refused before the question";
    EXPECT_EQ(cabeza("USRAPROB1"), QStringLiteral("JEFE"));

    ejecuto(QStringLiteral("DELETE FROM REQPROV WHERE ESTADO='G'"));
    EXPECT_FALSE(AprobacionRequerimientos::ControloAsignacion(QStringLiteral("D01"),
                                                              QStringLiteral("00000001"), false))
        << "a line without a state does not count";
    // A line generated while the question was up is found inside the transaction.
    {
        // The line appears when the Yes/No question is shown, after the first control has found
        // nothing. Only the control made again after the answer can refuse it. The object lives
        // just for this block, so the disapproval further down meets no new line.
        PreguntaConAccion otro(dialogos, Dialogos::Botones::SiNo, [&] { linea("0000004", "'A'"); });
        EXPECT_EQ(hago(Accion::Desaprobar1), Resultado::Cambiado);
    }
    EXPECT_EQ(cabeza("USRAPROB1"), QStringLiteral("JEFE"));
    // The lines with 'N', NULL and 'A' are all still there, so the refusal undid any deletion it
    // had begun.
    EXPECT_EQ(columna_(QStringLiteral("SELECT COUNT(*) FROM REQPROV")), QStringLiteral("3"));
    ejecuto(QStringLiteral("DELETE FROM REQPROV WHERE ESTADO='A'"));
    ASSERT_EQ(hago(Accion::Desaprobar1), Resultado::Hecho);
    // Taking back the first level also sets REQAPROB2 to 'S' again, whatever the approval had
    // decided, so the next approval decides afresh.
    EXPECT_EQ(cabeza("COALESCE(USRAPROB1,'-')||REQAPROB2"), QStringLiteral("-S"));
    // The line without a state goes too, not only the one with 'N'.
    EXPECT_EQ(columna_(QStringLiteral("SELECT COUNT(*) FROM REQPROV")), QStringLiteral("0"));
}

// Both actions start from the same pending state. This workstation's passes its first controls and
// asks; while its question is up the other one runs to the end and commits. When this one goes on,
// it must find the state changed and write nothing.
TEST_P(AprobacionRequerimiento, OfTwoWorkstationsActingAtOnceOnlyOneChangesTheRequisition)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // OTRO needs a row of his own, or his action would be barred and there would be no race. His
    // condition is 'N', so his approvals leave REQAPROB2 'N', as in "OTRON--".
    aprobador(QStringLiteral("OTRO"), QStringLiteral("A"));
    // Each pair: what the other workstation does while this one's question is up, then this
    // workstation's action, refused.
    const struct
    {
        const char *nombre;
        Accion suya;
        Accion mia;
        const char *queda;
    } casos[] = {
        {"two first-level approvals", Accion::Aprobar1, Accion::Aprobar1, "OTRON--"},
        {"a rejection racing an approval", Accion::Rechazar, Accion::Aprobar1, "-S-OTRO"},
        {"an approval racing a rejection", Accion::Aprobar1, Accion::Rechazar, "OTRON--"},
        {"an approval racing item rejections", Accion::Aprobar1, Accion::RechazarItems, "OTRON--"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecuto(QStringLiteral("UPDATE REQCABEZA SET USRAPROB1=NULL,REQAPROB2='S',"
                               "USRRECHAZO=NULL"));
        ejecuto(QStringLiteral("UPDATE REQITEMS SET USRRECHAZO=NULL"));
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
        // Starts as a failure, so that if the question never came up and the other's action never
        // ran, the comparison below would tell.
        Resultado suyo = Resultado::Fallo;
        {
            PreguntaConAccion mientras(dialogos, Dialogos::Botones::SiNo, [&] {
                otro.actuo([&] {
                    // Both workstations run in this one process and share the global user. It is
                    // changed only while the other acts, and put back before this one's action
                    // goes on.
                    PerfilUsuario = QStringLiteral("OTRO");
                    suyo = AprobacionRequerimientos::Ejecuto(c.suya, QStringLiteral("D01"),
                                                             QStringLiteral("00000001"),
                                                             kSinBloqueos, {});
                    PerfilUsuario = QStringLiteral("JEFE");
                });
            });
            // The other's question, then its outcome's message.
            dialogos.respondo(Respuesta::Si);
            dialogos.respondo(Respuesta::Si);
            // Only the rejection of items needs the list; it is passed in every case to keep one
            // call for all.
            EXPECT_EQ(hago(c.mia, kSinBloqueos, {QStringLiteral("01")}), Resultado::Cambiado);
        }
        EXPECT_EQ(suyo, Resultado::Hecho);
        EXPECT_EQ(columna_(QStringLiteral("SELECT COALESCE(USRAPROB1,'-')||COALESCE(REQAPROB2,"
                                          "'-')||COALESCE(USRAPROB2,'-')||COALESCE(USRRECHAZO,'-'"
                                          ") FROM REQCABEZA")),
                  QLatin1String(c.queda));
        EXPECT_EQ(columna_(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE USUARIO='JEFE'")),
                  QStringLiteral("0"))
            << "the refused action audits nothing";
    }
}

// Every statement of every action refused in turn, from the first inside its transaction:
// the action fails and leaves nothing written, audit row included.
TEST_P(AprobacionRequerimiento, AFailureAtAnyStatementLeavesNothingOfTheAction)
{
    AvisosDeEventos::Instalo([](const QString &, const QString &) {});
    // A supplier line that does not stand in the way, so that the first-level disapproval has
    // something to delete and that statement is also refused in its turn.
    ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,ESTADO) "
                           "VALUES ('D01','00000001','01','0000001','N')"));
    const struct
    {
        Accion accion;
        const char *estado;
        QStringList items;
    } casos[] = {
        {Accion::Aprobar1, "", {}},
        {Accion::Aprobar2, "USRAPROB1='OTRO'", {}},
        {Accion::Desaprobar1, "USRAPROB1='JEFE'", {}},
        {Accion::Desaprobar2, "USRAPROB1='OTRO',USRAPROB2='JEFE'", {}},
        {Accion::Rechazar, "", {}},
        {Accion::Desrechazar, "USRRECHAZO='JEFE'", {}},
        {Accion::RechazarItems, "", {QStringLiteral("01"), QStringLiteral("02")}},
    };
    for (const auto &c : casos) {
        ejecuto(QStringLiteral("UPDATE REQCABEZA SET USRAPROB1=NULL,REQAPROB2='S',"
                               "USRAPROB2=NULL,USRRECHAZO=NULL"));
        if (*c.estado != '\0')
            ejecuto(QStringLiteral("UPDATE REQCABEZA SET ") + QLatin1String(c.estado));
        // Taken after the case's own UPDATE, so it is the state just before the action and the one
        // each failed run has to come back to.
        const QString antes = estado();
        // The statements of a run that succeeds, counted as they are refused.
        int primera = 0;
        int total = 0;
        {
            // A position that is never reached, so this connection refuses nothing and only lists
            // what passes through it.
            ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
            dialogos.respondo(Respuesta::Si);
            // The question divides the reads made before it from the statements of the
            // transaction. If three had run by then, primera is 4.
            PreguntaConAccion marca(dialogos, Dialogos::Botones::SiNo,
                                    [&] { primera = int(cuenta.sentencias().size()) + 1; });
            // The action's own transaction runs inside this one. Rolling this one back undoes an
            // action that succeeded, so the runs below start from the same state.
            Transaccion exterior(*ConexionGestion);
            ASSERT_EQ(AprobacionRequerimientos::Ejecuto(c.accion, QStringLiteral("D01"),
                                                        QStringLiteral("00000001"), kSinBloqueos,
                                                        c.items),
                      Resultado::Hecho);
            total = int(cuenta.sentencias().size());
            exterior.rollback();
        }
        dialogos.sinRespuestas();
        // At least two statements after the question, or the loop below would have next to nothing
        // to refuse.
        ASSERT_GT(total, primera);
        for (int n = primera; n <= total; ++n) {
            SCOPED_TRACE(n);
            bool auditoria = false;
            {
                // Lives only in the inner block, so that the state read after it goes through a
                // connection that refuses nothing. The place n counts from 1, hence n - 1 in the
                // list of statements.
                ConexionQueFalla falla(*ConexionGestion, n);
                dialogos.respondo(Respuesta::Si);
                const Resultado r = AprobacionRequerimientos::Ejecuto(
                    c.accion, QStringLiteral("D01"), QStringLiteral("00000001"), kSinBloqueos,
                    c.items);
                // The action's last statement, its audit row, stops nothing when refused.
                auditoria = falla.RechazoAuditoria();
                if (auditoria)
                    EXPECT_EQ(r, Resultado::Hecho);
                else
                    EXPECT_NE(r, Resultado::Hecho) << falla.sentencias().value(n - 1).toStdString();
                dialogos.sinRespuestas();
            }
            // Here the approval did go through, only without its audit row, so the state is no
            // longer the one before. No statement follows the audit row, and the next case sets
            // the header again.
            if (auditoria)
                break;
            EXPECT_EQ(estado(), antes);
        }
    }
}

// The superiors' mail through the company's mail to a real SMTP server, sent once the approval
// is committed, to each superior related to the department that has one address.
TEST_P(AprobacionRequerimiento, TheSuperiorsRelatedToTheDepartmentAreMailedAfterTheCommit)
{
    const ServidorSmtp servidor({});
    ASSERT_TRUE(servidor.listo());
    CorreoUsuario::InstaloCorreo();
    // The company's mail server is read from this row as address and port. The port is the one the
    // test server was given on starting, so it has to be listening first.
    filaTablas(QStringLiteral("SI1710000000"),
               QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("JEFE");
    u.Email = QStringLiteral("jefe@firma.com.ar");
    // The profile now carries the address as well as the name. The approval still has to write
    // plain JEFE in the header, which the checks below compare.
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    aprobador(QStringLiteral("JEFE"), QStringLiteral("A"), 100, QStringLiteral("S"),
              QStringLiteral("S"));
    // Two of the five should get the mail, GERENTE and SUBGER. DIRECTOR is a superior but not
    // related to the department, SINMAIL has no address, and TRAMPA's holds a line break and a
    // second recipient, so it is not one address.
    const struct
    {
        const char *superior;
        const char *email; // "" none
        bool relacionado;
    } superiores[] = {
        {"GERENTE", "gerente@firma.com.ar", true},
        {"DIRECTOR", "director@firma.com.ar", false},
        {"SINMAIL", "", true},
        {"TRAMPA", "trampa@firma.com.ar\r\nRCPT TO:<otro@afuera.com>", true},
        {"SUBGER", "subger@firma.com.ar", true},
    };
    for (const auto &s : superiores) {
        aprobador(QLatin1String(s.superior), QStringLiteral("2"), 0, QStringLiteral("N"),
                  QStringLiteral("N"), QLatin1String(s.email));
        // A superior takes two rows: RASITEMS says whose superior he is and for which kind of
        // notice, 'R' here, and RUDITEMS relates him to the department. DIRECTOR lacks the second.
        ejecuto(QStringLiteral("INSERT INTO RASITEMS (TIPO,APROBADOR,SUPERIOR) VALUES "
                               "('R','JEFE','%1')")
                    .arg(QLatin1String(s.superior)));
        if (s.relacionado)
            ejecuto(QStringLiteral("INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES "
                                   "('%1','D01','S1')")
                        .arg(QLatin1String(s.superior)));
    }
    // Only the notices asked for: a purchase-sheet superior is not told of a requisition.
    ejecuto(QStringLiteral("INSERT INTO RASITEMS (TIPO,APROBADOR,SUPERIOR) VALUES "
                           "('P','JEFE','DIRECTOR')"));

    // The mail sees the approval as another workstation would: committed.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta());
    // Stands in for the installed mail. At each sending it reads the header through the other
    // connection and then passes the mail on to the real one. An approval not yet committed would
    // read as empty there, so the order of commit and mail shows in the list.
    class Vigilante final : public Correo::Interfaz
    {
    public:
        Vigilante(OtroPuesto &o, QStringList &vistos) : m_otro(o), m_vistos(vistos) {}
        std::optional<Correo::Fallo> enviar(const Correo::Envio &e) override
        {
            Recordset rst;
            m_otro.conexion().OpenRecordset(QStringLiteral("SELECT USRAPROB1 FROM REQCABEZA"), rst,
                                            3, 2);
            m_vistos << rst.Texto(QStringLiteral("USRAPROB1")).trimmed();
            // Sent by the program's own mail, then watched again.
            CorreoUsuario::InstaloCorreo();
            QString error;
            const int r = Correo::Send(e, error);
            // Passing the mail on meant installing the program's own in its place. Without this
            // line the second superior's mail would go out unseen and the list would have one
            // entry, not two.
            Correo::instalar(this);
            // Zero is success, and success is told by returning no failure.
            return r == 0 ? std::nullopt : std::optional<Correo::Fallo>({r, error});
        }

    private:
        OtroPuesto &m_otro;
        QStringList &m_vistos;
    };
    QStringList vistos;
    Vigilante vigilante(otro, vistos);

    // At the amount nobody is told; above it, those related with an address.
    ejecuto(QStringLiteral("UPDATE REQITEMS SET PRECIO=0"));
    // Item 01 alone counts now: 10 × 10 = 100, exactly JEFE's limit, so no second level is needed
    // and there is nobody to tell.
    ejecuto(QStringLiteral("UPDATE REQITEMS SET PRECIO=10 WHERE ITEM='01'"));
    Correo::instalar(&vigilante);
    ASSERT_EQ(hago(Accion::Aprobar1), Resultado::Hecho);
    EXPECT_TRUE(vistos.isEmpty());
    EXPECT_EQ(cabeza("REQAPROB2"), QStringLiteral("N"));
    ASSERT_EQ(hago(Accion::Desaprobar1), Resultado::Hecho);
    // 10 × 10.01 = 100.10, just above the limit of 100, so the second level is needed and the
    // superiors are told.
    ejecuto(QStringLiteral("UPDATE REQITEMS SET PRECIO=10.01 WHERE ITEM='01'"));
    Correo::instalar(&vigilante);
    ASSERT_EQ(hago(Accion::Aprobar1), Resultado::Hecho);
    // The pointer installed is to a local object, so it is taken away before the test ends.
    Correo::instalar(nullptr);
    // One entry for each mail sent, and both found the approval already committed.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("JEFE"), QStringLiteral("JEFE")}));
    const QList<QJsonObject> recibidos = servidor.recibidos();
    QStringList para;
    // The recipients of one message are joined with a comma, so a single mail to both superiors
    // would show as one entry and fail the comparison.
    for (const QJsonObject &r : recibidos)
        para << r[QStringLiteral("para")].toVariant().toStringList().join(u',');
    // Sorted because the test does not fix which superior is mailed first.
    para.sort();
    EXPECT_EQ(para, (QStringList{QStringLiteral("gerente@firma.com.ar"),
                                 QStringLiteral("subger@firma.com.ar")}));
    // front() on an empty list is undefined, so the test stops here if nothing arrived.
    ASSERT_FALSE(recibidos.isEmpty());
    const QString texto = recibidos.front()[QStringLiteral("texto")].toString();
    // The department's name comes from the row the fixture adds for D01, and the approver's from
    // his own row, "Nombre JEFE", not from the profile.
    for (const char *parte :
         {"Subject: Requerimiento para Aprobar", "00000001", "D01 Compras", "Nombre JEFE"})
        EXPECT_TRUE(texto.contains(QLatin1String(parte))) << parte << " in " << texto.toStdString();

    // Notices off: nobody is told.
    aprobador(QStringLiteral("JEFE"), QStringLiteral("A"), 100, QStringLiteral("S"),
              QStringLiteral("N"));
    ASSERT_EQ(hago(Accion::Desaprobar1), Resultado::Hecho);
    // The program's own mail is installed again, so that a notice sent by mistake would reach the
    // server and raise the count compared below.
    CorreoUsuario::InstaloCorreo();
    ASSERT_EQ(hago(Accion::Aprobar1), Resultado::Hecho);
    Correo::instalar(nullptr);
    EXPECT_EQ(servidor.recibidos().size(), recibidos.size());
    PerfilUsuario = QStringLiteral("JEFE");
}

// Two workstations at once, each approving, disapproving and rejecting the requisition at random
// as its own user: every action that went through follows the one before it, so that no level
// is ever given twice, taken back twice, or given while rejected.
TEST_P(AprobacionRequerimiento, TwoWorkstationsActingAtRandomNeverBothSucceedFromOneState)
{
    // A limit of 0 with condition 'S' makes the fixture's total of 1000 always need the second
    // level, so the second-level actions have their turn too.
    for (const char *u : {"UNO", "DOS"})
        aprobador(QLatin1String(u), QStringLiteral("A"), 0, QStringLiteral("S"));
    constexpr int kHechasDeCadaUno = 10;
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> puestos;
    const QString usuarios[] = {QStringLiteral("UNO"), QStringLiteral("DOS")};
    // Two real processes, each with its own connection and its own global user, so nothing but the
    // database keeps them apart.
    for (int i = 0; i < 2; ++i)
        puestos[i].start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_requerimientos")),
                         {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                          base->archivoSqlite(), usuarios[i]});
    std::array<QStringList, 2> hechas;
    // Each line a program writes is the code of one action that went through, such as A1 or D1.
    // What has come so far is added to the list of its workstation.
    const auto cuento = [&] {
        for (int i = 0; i < 2; ++i)
            hechas[i] += QString::fromLatin1(puestos[i].readAllStandardOutput())
                             .split(u'\n', Qt::SkipEmptyParts);
    };
    // Waits up to five minutes for both to reach their number. It also stops as soon as either
    // program has ended, so one that dies early does not hold the test for the whole time.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            cuento();
            return puestos[0].state() == QProcess::NotRunning ||
                   puestos[1].state() == QProcess::NotRunning ||
                   (hechas[0].size() >= kHechasDeCadaUno && hechas[1].size() >= kHechasDeCadaUno);
        },
        300000));
    for (QProcess &p : puestos) {
        // Closing the input is the only sign the programs are given to finish, so it comes before
        // waiting for them.
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    // Read once more after both have ended, or the actions written since the last reading would be
    // missing from the balance.
    cuento();
    EXPECT_GE(hechas[0].size(), kHechasDeCadaUno);
    EXPECT_GE(hechas[1].size(), kHechasDeCadaUno);
    // What was given less what was taken back is what the requisition holds, 0 or 1 each.
    const auto neto = [&](const char *dar, const char *quitar) {
        int n = 0;
        // The codes are compared whole, so R does not count the DR entries. With A1 twice and D1
        // once the balance is 1; if both had approved from one pending state, it would be one more
        // than the single approval the header can hold.
        for (const QStringList &h : hechas)
            n += int(h.count(QLatin1String(dar))) - int(h.count(QLatin1String(quitar)));
        return n;
    };
    EXPECT_EQ(neto("A1", "D1"), cabeza("COALESCE(USRAPROB1,'')").isEmpty() ? 0 : 1);
    EXPECT_EQ(neto("A2", "D2"), cabeza("COALESCE(USRAPROB2,'')").isEmpty() ? 0 : 1);
    EXPECT_EQ(neto("R", "DR"), cabeza("COALESCE(USRRECHAZO,'')").isEmpty() ? 0 : 1);
}

// A server that takes the connection and never answers: the mail gives up at its time-out, and
// the approval, committed before, stands.
TEST_P(AprobacionRequerimiento, ASilentMailServerLeavesTheApprovalStanding)
{
    // The server is started so as to accept and stay silent, which makes the sending fail by time
    // and not by a refused connection.
    const ServidorSmtp servidor({QStringLiteral("--silencioso")});
    ASSERT_TRUE(servidor.listo());
    CorreoUsuario::InstaloCorreo();
    filaTablas(QStringLiteral("SI1710000000"),
               QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("JEFE");
    u.Email = QStringLiteral("jefe@firma.com.ar");
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    // With a limit of 100 against the total of 1000 the approval needs the second level, and the
    // notices are on, so the mail is really tried.
    aprobador(QStringLiteral("JEFE"), QStringLiteral("A"), 100, QStringLiteral("S"),
              QStringLiteral("S"));
    aprobador(QStringLiteral("GERENTE"), QStringLiteral("2"), 0, QStringLiteral("N"),
              QStringLiteral("N"), QStringLiteral("gerente@firma.com.ar"));
    ejecuto(QStringLiteral("INSERT INTO RASITEMS (TIPO,APROBADOR,SUPERIOR) VALUES "
                           "('R','JEFE','GERENTE')"));
    ejecuto(QStringLiteral("INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES "
                           "('GERENTE','D01','S1')"));
    // Returns only once the mail has given up. The result is still Hecho, because the failure
    // comes after the commit and does not change the answer.
    EXPECT_EQ(hago(Accion::Aprobar1), Resultado::Hecho);
    Correo::instalar(nullptr);
    PerfilUsuario = QStringLiteral("JEFE");
    EXPECT_EQ(cabeza("USRAPROB1||REQAPROB2"), QStringLiteral("JEFES"));
    EXPECT_TRUE(servidor.recibidos().isEmpty());
    // The question and the success, with no third message about the mail.
    EXPECT_EQ(textos(),
              (QStringList{QStringLiteral("Está seguro que desea Aprobar el Requerimiento "
                                          "00000001 del Departamento D01?"),
                           QStringLiteral("El Requerimiento se Aprobó correctamente.")}))
        << "the mail's failure is not the approval's";
}

// Codes reach the statements bound: a department with an apostrophe is one like any other.
TEST_P(AprobacionRequerimiento, ADepartmentWithAnApostropheIsApprovedAndRejectedAsAnyOther)
{
    // The doubled apostrophe is how SQL writes one inside a text, so the department stored is D'1.
    // The number is the same as in D01, which makes the department the only thing that tells the
    // two requisitions apart.
    ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,REQAPROB2) VALUES "
                           "('D''1','00000001','S')"));
    ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,CANTIDAD,PRECIO) "
                           "VALUES ('D''1','00000001','01',1,5)"));
    const QString depto = QStringLiteral("D'1");
    // The fixture's own helper is tied to D01, so this one does the same for the other department.
    const auto hagoEn = [&](Accion accion) {
        dialogos.respondo(Respuesta::Si);
        const Resultado r = AprobacionRequerimientos::Ejecuto(
            accion, depto, QStringLiteral("00000001"), kSinBloqueos, {QStringLiteral("01")});
        dialogos.sinRespuestas();
        return r;
    };
    // The items come first, since they can be rejected only while the requisition is pending.
    ASSERT_EQ(hagoEn(Accion::RechazarItems), Resultado::Hecho);
    ASSERT_EQ(hagoEn(Accion::Aprobar1), Resultado::Hecho);
    // D01 is listed as well, to show that the requisition with the same number in the other
    // department was left alone.
    EXPECT_EQ(columna(QStringLiteral("SELECT DEPARTAMENTO||COALESCE(USRAPROB1,'-') FROM "
                                     "REQCABEZA ORDER BY DEPARTAMENTO")),
              (QStringList{QStringLiteral("D'1JEFE"), QStringLiteral("D01-")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT DEPARTAMENTO||ITEM||COALESCE(USRRECHAZO,'-') FROM "
                                     "REQITEMS ORDER BY DEPARTAMENTO,ITEM")),
              (QStringList{QStringLiteral("D'101JEFE"), QStringLiteral("D0101-"),
                           QStringLiteral("D0102-")}));
    // The key is the department followed by the number, D'1 and 00000001, with a single apostrophe
    // as in the header.
    EXPECT_EQ(columna_(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE MENU='RQ'")),
              QStringLiteral("D'100000001"));
}

// Parameterized tests need an instantiation to run; this one gives the engines that the tests
// above take from GetParam().
TMOX_MOTORES_DE_PRUEBA(AprobacionRequerimiento);

} // namespace
