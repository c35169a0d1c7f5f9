// The suggestion and the three approval levels of purchase sheets, on SQLite and on PostgreSQL:
// the approver's kind by level, the amount rule of the next level, the third-level question,
// the purchase choice on every line and the items' state, the disapprovals by their owner and
// before any order, another workstation's action meanwhile, a failure at each statement, the
// menu's rules, and the superiors' mail after the commit.

#include "AprobacionPlanillas.h"
#include "ArchivoUsuarios.h"
#include "ComparacionPlanilla.h"
#include "ConexionQueFalla.h"
#include "Correo.h"
#include "CorreoSmtp.h"
#include "EnvioMailMAPI.h"
#include "OtroPuesto.h"
#include "PlanillaDePrueba.h"
#include "PreguntaConAccion.h"
#include "Recordset.h"
#include "ServidorSmtpDePrueba.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <climits>

namespace {

using AprobacionPlanillas::Accion;
using ResultadoAprobacion = AprobacionPlanillas::Resultado;
using Dialogos::Respuesta;

// The one sheet of these cases. Many statements here update or read REQPROV without a WHERE, which
// is right only while every line belongs to this sheet.
const QString kPlanillaAprobada = QStringLiteral("00000050");

class AprobacionDePlanillas : public EmpresaDeCotizaciones
{
protected:
    void SetUp() override
    {
        EmpresaDeCotizaciones::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The base fixture has just set another user, so this comes after it. The cases about
        // one's own approval and another's compare against this name.
        PerfilUsuario = QStringLiteral("JEFE");
        articulo(QStringLiteral("A1"));
        articulo(QStringLiteral("A2"));
        proveedor(QStringLiteral("P1"));
        proveedor(QStringLiteral("P2"));
        item(QStringLiteral("01"), QStringLiteral("A1"), 10);
        item(QStringLiteral("02"), QStringLiteral("A2"), 2);
        // Item 01: P1 100 × 10, P2 90 × 10; item 02: P1 50 × 2 only.
        const auto en = [&](const char *i, const char *p, double precio, double cantidad) {
            // The number of the request repeats the supplier's, so each supplier has a single
            // request on the sheet.
            linea({.item = QLatin1String(i),
                   .proveedor = QLatin1String(p),
                   .pedido = QLatin1String(p),
                   .condicion = QStringLiteral("CO"),
                   .precio = precio,
                   .cantidad = cantidad,
                   .moneda = QStringLiteral("P"),
                   .planilla = kPlanillaAprobada});
        };
        en("01", "P1", 100, 10);
        en("01", "P2", 90, 10);
        en("02", "P1", 50, 2);
        // P1 begins as the suggested supplier of both items, which is what lets a double click on
        // its title mark 1100 to buy.
        ejecuto(QStringLiteral("UPDATE REQPROV SET SUGERIDO='S' WHERE PROVEEDOR='P1'"));
        // The limit of 1000 is below the 1100 of P1, so a case that buys everything from P1 and
        // sets no approver of its own is above it.
        aprobador(QStringLiteral("JEFE"), QStringLiteral("A"), 1000, QStringLiteral("S"));
    }
    // Deletes the user's row before inserting it, so a case can call this again to change the kind
    // or the limit. Amounts are written with two decimals: 300.004 goes in as 300.00.
    void aprobador(const QString &usuario, const QString &tipo, double monto,
                   const QString &condicion, const QString &avisos = QStringLiteral("N"),
                   const QString &email = {}, double monto2 = 0)
    {
        ejecuto(QStringLiteral("DELETE FROM APROBADORES WHERE USUARIO=") + texto(usuario));
        ejecuto(QStringLiteral("INSERT INTO APROBADORES (USUARIO,NOMBRE,EMAIL,MONTOPAC,"
                               "CONDICIONPAC,TIPOAPROBPAC,AVISOSPAC,MONTOPAC2) VALUES "
                               "(%1,%2,%3,%4,%5,%6,%7,%8)")
                    .arg(texto(usuario), texto(QStringLiteral("Nombre ") + usuario), texto(email),
                         QString::number(monto, 'f', 2), texto(condicion), texto(tipo),
                         texto(avisos), QString::number(monto2, 'f', 2)));
    }
    // The grid for the mode, with the "Comprar" marks given per item row and block ("" blank).
    ComparacionPlanilla grilla(const char *modo)
    {
        ComparacionPlanilla g;
        EXPECT_TRUE(g.LlenoGrilla(kPlanillaAprobada, QLatin1String(modo)));
        return g;
    }
    // Forgets the earlier dialogs first, so that the last text shown afterwards belongs to this
    // action, and queues one yes for its confirmation. An empty motivo stands for the user
    // cancelling the reason.
    ResultadoAprobacion hago(Accion accion, const ComparacionPlanilla *g,
                             std::optional<QString> motivo = QStringLiteral("por precio"))
    {
        dialogos.olvido();
        dialogos.respondo(Respuesta::Si);
        const ResultadoAprobacion r =
            AprobacionPlanillas::Ejecuto(accion, kPlanillaAprobada, g, [&] { return motivo; });
        dialogos.sinRespuestas();
        return r;
    }
    // The stamps of the sheet's lines, one text per distinct state: USRAPROB1 REQAPROB2
    // USRAPROB2 REQAPROB3 USRAPROB3 ('-' NULL).
    QStringList sellos()
    {
        // DISTINCT makes one element the proof that all the lines have the same stamps; an action
        // that reached only some of them would give two. A NULL would turn the whole concatenation
        // into NULL, hence the dashes. A first level given above the limit reads "JEFE S - S -".
        return columna(QStringLiteral(
            "SELECT DISTINCT COALESCE(USRAPROB1,'-')||' '||COALESCE(REQAPROB2,'-')||' '||"
            "COALESCE(USRAPROB2,'-')||' '||COALESCE(REQAPROB3,'-')||' '||COALESCE(USRAPROB3,'-')"
            " FROM REQPROV"));
    }
    // The columns go into the SELECT as they are, so a caller has to wrap in COALESCE any that may
    // be NULL, or the text of that line is lost. The fixed order lets the result be compared as a
    // list.
    QStringList marcas(const char *columnas)
    {
        return columna(QStringLiteral("SELECT ITEM||PROVEEDOR||' '||") + QLatin1String(columnas) +
                       QStringLiteral(" FROM REQPROV ORDER BY ITEM,PROVEEDOR"));
    }
    // One text to compare before and after an action that must write nothing. It covers the
    // stamps, the marks and reasons of the lines and the state of the items, but not FECAPROB1,
    // PRECIOML or NROOCPRA.
    QString todo()
    {
        return sellos().join(u'|') +
               marcas("COALESCE(SUGERIDO,'-')||COALESCE(COMPRAR,'-')||"
                      "COALESCE(MOTIVOSUG,'-')||COALESCE(MOTIVOCOM,'-')")
                   .join(u'|') +
               columna(QStringLiteral("SELECT ITEM||COALESCE(ESTADO,'-') FROM REQITEMS ORDER BY "
                                      "ITEM"))
                   .join(u'|');
    }
    // Clears every stamp and the order number before applying the assignments, so that nothing of
    // the previous case remains. The suggestion and purchase marks, their reasons and the state of
    // the items are left alone; a case that depends on those resets them itself.
    void estado(const QString &asignaciones)
    {
        ejecuto(QStringLiteral("UPDATE REQPROV SET USRAPROB1=NULL,FECAPROB1=NULL,REQAPROB2=NULL,"
                               "USRAPROB2=NULL,REQAPROB3=NULL,USRAPROB3=NULL,NROOCPRA=NULL"));
        if (!asignaciones.isEmpty())
            ejecuto(QStringLiteral("UPDATE REQPROV SET ") + asignaciones);
    }
};

// Each row gives the approver's kind and the level asked for, and an empty message means that the
// level is allowed. The table shows that "A" reaches levels 1 and 2, "1" and "3" are refused at 2,
// and "X" is accepted at 3.
TEST_P(AprobacionDePlanillas, TheApproverKindAllowsItsLevelsAndTellsWhyNot)
{
    const struct
    {
        const char *tipo; // "" no approver row
        const char *nivel;
        const char *mensaje; // "" allowed
    } casos[] = {
        {"A", "1", ""},
        {"A", "2", ""},
        {"A", "3", "Ud. NO esta habilitado para Aprobar el Nivel 3."},
        {"1", "1", ""},
        {"1", "2", "Ud. NO esta habilitado para Aprobar el Nivel 2."},
        {"2", "1", "Ud. NO esta habilitado para Aprobar el Nivel 1."},
        {"3", "3", ""},
        {"3", "2", "Ud. NO esta habilitado para Aprobar el Nivel 2."},
        {"X", "3", ""},
        {"N", "1", "Ud. NO esta habilitado para Aprobar Planilla de Compras."},
        {"", "1",
         "El usuario JEFE logoneado al sistema no esta Habilitado para Aprobador Productos a "
         "Comprar."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.nivel);
        if (*c.tipo == '\0')
            ejecuto(QStringLiteral("DELETE FROM APROBADORES"));
        else
            aprobador(QStringLiteral("JEFE"), QLatin1String(c.tipo), 300.004, QStringLiteral("S"),
                      QStringLiteral("N"), {}, 77);
        // The earlier texts are dropped because an allowed level must show nothing at all, and a
        // refused one exactly one message.
        dialogos.olvido();
        const auto a =
            AprobacionPlanillas::ControloAprobador(QLatin1String(c.nivel), QStringLiteral("N"));
        EXPECT_EQ(a.habilitado, *c.mensaje == '\0');
        if (*c.mensaje == '\0') {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            // The 300.004 given was stored as 300.00. The second amount, 77, must not appear here,
            // since it counts only under GISP.
            EXPECT_DOUBLE_EQ(a.montoMaximo, 300);
            EXPECT_EQ(a.requiere, QStringLiteral("S"));
        } else {
            EXPECT_EQ(dialogos.textos(),
                      QStringList{QString::fromUtf8(c.mensaje) +
                                  QStringLiteral("\n\nLos aprobadores se definen en Stock > "
                                                 "Gestión de Compras > Aprobadores, ficha "
                                                 "Planilla de Compras (Tipo de Aprobación).")});
        }
    }
    // GISP limits sheets of articles outside the inventory by the second amount.
    aprobador(QStringLiteral("JEFE"), QStringLiteral("A"), 300, QStringLiteral("S"),
              QStringLiteral("N"), {}, 77);
    // (The record reads that column only on that installation's connection.)
    DatosGenerales.NMOD = ConexionGestion->NMOD = QStringLiteral("GISP");
    EXPECT_DOUBLE_EQ(
        AprobacionPlanillas::ControloAprobador(QStringLiteral("1"), QStringLiteral("N"))
            .montoMaximo,
        77);
    EXPECT_DOUBLE_EQ(
        AprobacionPlanillas::ControloAprobador(QStringLiteral("1"), QStringLiteral("S"))
            .montoMaximo,
        300);
    // Both copies go back: the fixture's TearDown restores DatosGenerales but not the connection's
    // NMOD.
    DatosGenerales.NMOD = ConexionGestion->NMOD = QString();
    // Refused, the approval asks nothing and writes nothing.
    ejecuto(QStringLiteral("DELETE FROM APROBADORES"));
    const ComparacionPlanilla g = grilla("6");
    const QString antes = todo();
    // One dialog, the refusal, is the whole conversation. A confirmation asked before checking the
    // approver would make it two.
    EXPECT_EQ(hago(Accion::Aprobar1, &g), ResultadoAprobacion::Barrada);
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(todo(), antes);
}

TEST_P(AprobacionDePlanillas, SuggestionWritesEachLinesMarkReasonAndLocalPrice)
{
    ComparacionPlanilla g = grilla("M");
    // Row 2 is item 01. The suppliers' blocks are seven columns wide and start at column 8, with
    // the suggestion mark at offset 5: column 13 is P1's and column 20 is P2's. Row 3 is not
    // touched, so item 02 keeps the suggestion of P1 given in SetUp.
    ASSERT_TRUE(g.Alterno(2, 8 + 5));  // item 01: P1 "No"
    ASSERT_TRUE(g.Alterno(2, 15 + 5)); // item 01: P2 "Si"
    ASSERT_EQ(hago(Accion::Sugerir, &g, QStringLiteral("mejor precio\r\nentrega")),
              ResultadoAprobacion::Hecho);
    EXPECT_EQ(dialogos.textos().last(),
              QStringLiteral("La Planilla de Compras se Sugirio correctamente."));
    // The price is cast to an integer and then to text so that both engines write it alike, as
    // 100. The reason reaches all three lines, the one no longer suggested included, with its line
    // break intact.
    EXPECT_EQ(marcas("SUGERIDO||' '||MOTIVOSUG||' '||CAST(CAST(PRECIOML AS INTEGER) AS "
                     "VARCHAR(10))"),
              (QStringList{QStringLiteral("01P1 N mejor precio\r\nentrega 100"),
                           QStringLiteral("01P2 S mejor precio\r\nentrega 90"),
                           QStringLiteral("02P1 S mejor precio\r\nentrega 50")}));
    // A reason cancelled writes nothing.
    const QString antes = todo();
    // The question is still answered yes here; it is the missing reason that stops the action.
    EXPECT_EQ(hago(Accion::Sugerir, &g, std::nullopt), ResultadoAprobacion::Cancelado);
    EXPECT_EQ(todo(), antes);
    // Withdrawn, every line of the sheet goes back.
    ASSERT_EQ(hago(Accion::DesSugerir, nullptr), ResultadoAprobacion::Hecho);
    EXPECT_EQ(marcas("SUGERIDO||COALESCE(MOTIVOSUG,'-')||CAST(CAST(PRECIOML AS INTEGER) AS "
                     "VARCHAR(10))"),
              (QStringList{QStringLiteral("01P1 N-0"), QStringLiteral("01P2 N-0"),
                           QStringLiteral("02P1 N-0")}));
    // Once approved, neither is allowed.
    estado(QStringLiteral("USRAPROB1='OTRO',REQAPROB2='N',REQAPROB3='N'"));
    // The grid was filled before the approval was stamped, as on a window left open while someone
    // else approved. The action has to notice this from the table and not from the grid.
    EXPECT_EQ(hago(Accion::Sugerir, &g), ResultadoAprobacion::Cambiado);
    EXPECT_EQ(hago(Accion::DesSugerir, nullptr), ResultadoAprobacion::Cambiado);
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral(
        "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a "
        "intentar.")));
}

// The sheet's total to buy, as the comparison grid sums it, against the approver's limit and
// condition.
TEST_P(AprobacionDePlanillas, TheNextLevelIsNeededOnlyAboveTheLimitOfAnApproverWhoAsksForIt)
{
    // P1 bought for both items: 1000 + 100 = 1100.
    const struct
    {
        // The column requiere is what is expected above the limit, for the approver's condicion.
        // At the limit it is not used, because alLimite decides first.
        const char *nombre;
        double monto;
        const char *condicion;
        const char *requiere;
    } casos[] = {
        {"at the limit", 1100, "S", "S"},
        {"a cent above", 1099.99, "S", "S"},
        {"above, not asked for", 10, "N", "N"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        estado({});
        aprobador(QStringLiteral("JEFE"), QStringLiteral("A"), c.monto, QLatin1String(c.condicion));
        ComparacionPlanilla g = grilla("6");
        // Column 14 is offset 6 of P1's block, the purchase mark. The double click on the title
        // marks the lines suggested for P1, items 01 and 02, which gives the 1100 checked next.
        ASSERT_TRUE(g.DobleClickTitulo(14)); // P1 adopts its suggestion
        ASSERT_DOUBLE_EQ(g.TotalAComprar(), 1100);
        ASSERT_EQ(hago(Accion::Aprobar1, &g), ResultadoAprobacion::Hecho);
        // The limit itself is allowed: 1100 against 1100 stores N even though the approver's
        // condition is S, and 1099.99 stores S. The same answer goes to the requirements of levels
        // 2 and 3, so a cent above gives "JEFE S - S -".
        const bool alLimite = c.monto >= 1100;
        const QString r = alLimite ? QStringLiteral("N") : QLatin1String(c.requiere);
        EXPECT_EQ(sellos(), QStringList{QStringLiteral("JEFE ") + r + QStringLiteral(" - ") + r +
                                        QStringLiteral(" -")});
    }
    // An item gets "A" when some block of its row is not "Si": item 01's P2, and item 02's
    // blank P2 (no quotation) as well.
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM||COALESCE(ESTADO,'-') FROM REQITEMS ORDER BY "
                                     "ITEM")),
              (QStringList{QStringLiteral("01A"), QStringLiteral("02A")}));
    // The reason goes to every line, also to P2's, which is not bought. These checks after the
    // loop look at what its last case left.
    EXPECT_EQ(marcas("COMPRAR||MOTIVOCOM"),
              (QStringList{QStringLiteral("01P1 Spor precio"), QStringLiteral("01P2 Npor precio"),
                           QStringLiteral("02P1 Spor precio")}));
    EXPECT_EQ(dialogos.textos().last(),
              QStringLiteral("La Planilla de Compras se Aprobó correctamente."));
    // A sheet of one supplier bought on every row leaves its items without a state.
    ejecuto(QStringLiteral("DELETE FROM REQPROV WHERE PROVEEDOR='P2'"));
    estado({});
    // The grid is filled again after the delete, so P2's block is gone. The check of a single
    // block matters: with P2 still there, its unbought cells would give both items an A and the
    // case would prove something else.
    ComparacionPlanilla uno = grilla("6");
    ASSERT_EQ(uno.Bloques(), 1);
    ASSERT_TRUE(uno.DobleClickTitulo(14));
    ASSERT_EQ(hago(Accion::Aprobar1, &uno), ResultadoAprobacion::Hecho);
    EXPECT_EQ(columna(QStringLiteral("SELECT ITEM||COALESCE(ESTADO,'-') FROM REQITEMS ORDER BY "
                                     "ITEM")),
              (QStringList{QStringLiteral("01-"), QStringLiteral("02-")}));
}

TEST_P(AprobacionDePlanillas, EachLevelFollowsTheOneBeforeAndTheSecondAsksForTheThird)
{
    ComparacionPlanilla g = grilla("6");
    ASSERT_TRUE(g.DobleClickTitulo(14));
    // A limit of 5000 is well above the 1100 of the sheet, so the amount by itself asks for no
    // further level.
    aprobador(QStringLiteral("JEFE"), QStringLiteral("A"), 5000, QStringLiteral("S"));
    // Level 2 before level 1, level 3 before level 2: refused.
    EXPECT_EQ(hago(Accion::Aprobar2, &g), ResultadoAprobacion::Cambiado);
    // Level 2 is required here and not yet given, so an approver entitled to level 3 must still be
    // turned away.
    estado(QStringLiteral("USRAPROB1='OTRO',REQAPROB2='S',REQAPROB3='S'"));
    aprobador(QStringLiteral("JEFE"), QStringLiteral("3"), 0, QStringLiteral("N"));
    EXPECT_EQ(hago(Accion::Aprobar3, &g), ResultadoAprobacion::Cambiado);
    // Within the limit, the second level asks whether the third is wanted.
    aprobador(QStringLiteral("JEFE"), QStringLiteral("A"), 5000, QStringLiteral("S"));
    for (const Respuesta r : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(r == Respuesta::Si ? "yes" : "no");
        estado(QStringLiteral("USRAPROB1='OTRO',REQAPROB2='S',REQAPROB3='S'"));
        dialogos.olvido();
        // The answers are used in order: the first confirms the action and the second answers the
        // question about the third level. hago queues a single yes, so Ejecuto is called directly.
        // The empty last argument offers no reason, and this level has to finish without one.
        dialogos.respondo(Respuesta::Si);
        dialogos.respondo(r);
        ASSERT_EQ(AprobacionPlanillas::Ejecuto(Accion::Aprobar2, kPlanillaAprobada, &g, {}),
                  ResultadoAprobacion::Hecho);
        dialogos.sinRespuestas();
        EXPECT_TRUE(dialogos.textos().contains(
            QStringLiteral("Desea Definir la Planilla para ser Aprobada por el 3er Nivel. ?")));
        // Only the requirement of the third level follows the answer. A no gives "OTRO S JEFE N
        // -", although REQAPROB3 was S before the action.
        EXPECT_EQ(sellos(), QStringList{QStringLiteral("OTRO S JEFE ") +
                                        (r == Respuesta::Si ? u'S' : u'N') + QStringLiteral(" -")});
    }
    // GISP never asks.
    DatosGenerales.NMOD = QStringLiteral("GISP");
    estado(QStringLiteral("USRAPROB1='OTRO',REQAPROB2='S',REQAPROB3='S'"));
    // The single yes that hago queues is enough, since the confirmation is the one question left.
    ASSERT_EQ(hago(Accion::Aprobar2, &g), ResultadoAprobacion::Hecho);
    EXPECT_FALSE(dialogos.textos().contains(
        QStringLiteral("Desea Definir la Planilla para ser Aprobada por el 3er Nivel. ?")));
    EXPECT_EQ(sellos(), QStringList{QStringLiteral("OTRO S JEFE N -")});
    // The third level after a second that asked for it, or a first that needed no second.
    aprobador(QStringLiteral("JEFE"), QStringLiteral("3"), 0, QStringLiteral("N"));
    // In the second state REQAPROB2 is N and USRAPROB2 is empty: level 2 is not pending but
    // unnecessary, so level 3 may follow level 1 directly.
    for (const char *antes : {"USRAPROB1='OTRO',REQAPROB2='S',USRAPROB2='DOS',REQAPROB3='S'",
                              "USRAPROB1='OTRO',REQAPROB2='N',REQAPROB3='S'"}) {
        SCOPED_TRACE(antes);
        estado(QLatin1String(antes));
        ASSERT_EQ(hago(Accion::Aprobar3, &g), ResultadoAprobacion::Hecho);
        EXPECT_EQ(uno(QStringLiteral("SELECT DISTINCT USRAPROB3 FROM REQPROV")),
                  QStringLiteral("JEFE"));
    }
}

// Each case sets the stamps of every line with antes, tries one withdrawal as JEFE, and compares
// the result, the stamps left and the last message. A successful withdrawal of level 1 or 2 also
// sets the requirements after it to S again, so "JEFE N - N -" becomes "- S - S -".
TEST_P(AprobacionDePlanillas, ALevelIsTakenBackOnlyByItsApproverAndBeforeAnyOrder)
{
    ComparacionPlanilla g = grilla("7");
    const struct
    {
        const char *nombre;
        const char *antes;
        Accion accion;
        ResultadoAprobacion resultado;
        const char *despues;
        const char *mensaje;
    } casos[] = {
        {"level 1 own", "USRAPROB1='JEFE',REQAPROB2='N',REQAPROB3='N',COMPRAR='S'",
         Accion::Desaprobar1, ResultadoAprobacion::Hecho, "- S - S -",
         "La Planilla de Compras se Desaprobo correctamente."},
        {"level 1 another's", "USRAPROB1='OTRO',REQAPROB2='N',REQAPROB3='N'", Accion::Desaprobar1,
         ResultadoAprobacion::Cambiado, "OTRO N - N -",
         "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a "
         "intentar."},
        {"level 1 under level 2", "USRAPROB1='JEFE',REQAPROB2='S',USRAPROB2='DOS',REQAPROB3='N'",
         Accion::Desaprobar1, ResultadoAprobacion::Cambiado, "JEFE S DOS N -",
         "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a "
         "intentar."},
        {"level 1 ordered", "USRAPROB1='JEFE',REQAPROB2='N',REQAPROB3='N',NROOCPRA='00010001'",
         Accion::Desaprobar1, ResultadoAprobacion::Cambiado, "JEFE N - N -",
         "Ya se ha Generado la Orden de Compra para la Planilla de Compras, No se puede "
         "desaprobar."},
        {"level 2 own", "USRAPROB1='UNO',REQAPROB2='S',USRAPROB2='JEFE',REQAPROB3='N'",
         Accion::Desaprobar2, ResultadoAprobacion::Hecho, "UNO S - S -",
         "La Planilla de Compras se Desaprobo correctamente."},
        {"level 2 under level 3",
         "USRAPROB1='UNO',REQAPROB2='S',USRAPROB2='JEFE',REQAPROB3='S',USRAPROB3='TRES'",
         Accion::Desaprobar2, ResultadoAprobacion::Cambiado, "UNO S JEFE S TRES",
         "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a "
         "intentar."},
        {"level 3 own", "USRAPROB1='UNO',REQAPROB2='N',REQAPROB3='S',USRAPROB3='JEFE'",
         Accion::Desaprobar3, ResultadoAprobacion::Hecho, "UNO N - S -",
         "La Planilla de Compras se Desaprobo correctamente."},
        {"level 3 another's", "USRAPROB1='UNO',REQAPROB2='N',REQAPROB3='S',USRAPROB3='TRES'",
         Accion::Desaprobar3, ResultadoAprobacion::Cambiado, "UNO N - S TRES",
         "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a "
         "intentar."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        estado(QLatin1String(c.antes));
        // Both items start with a state, so an emptied one shows in the count below: 2 after a
        // level 1 taken back, 0 in every other case.
        ejecuto(QStringLiteral("UPDATE REQITEMS SET ESTADO='A'"));
        EXPECT_EQ(hago(c.accion, &g), c.resultado);
        EXPECT_EQ(sellos(), QStringList{QLatin1String(c.despues)});
        EXPECT_EQ(dialogos.textos().last(), QString::fromUtf8(c.mensaje));
        // Taking the first level back empties the items' state; the purchase choice stays.
        const bool limpia =
            c.accion == Accion::Desaprobar1 && c.resultado == ResultadoAprobacion::Hecho;
        EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM REQITEMS WHERE ESTADO IS NULL")),
                  limpia ? QStringLiteral("2") : QStringLiteral("0"));
        // The case that succeeds at level 1 put S in COMPRAR on all three lines beforehand, so
        // three must still have it.
        if (limpia)
            EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM REQPROV WHERE COMPRAR='S'")),
                      QStringLiteral("3"));
    }
    // An order generated for one line while the question was up is found inside the
    // transaction.
    estado(QStringLiteral("USRAPROB1='JEFE',REQAPROB2='N',REQAPROB3='N'"));
    {
        // The order number is written while the confirmation is on screen, after any check made
        // before asking. One line out of three has it, and that is enough to refuse the whole
        // withdrawal.
        PreguntaConAccion mientras(dialogos, Dialogos::Botones::SiNo, [&] {
            ejecuto(QStringLiteral("UPDATE REQPROV SET NROOCPRA='00010002' WHERE ITEM='02'"));
        });
        EXPECT_EQ(hago(Accion::Desaprobar1, &g), ResultadoAprobacion::Cambiado);
    }
    EXPECT_EQ(dialogos.textos().last(),
              QStringLiteral("Ya se ha Generado la Orden de Compra para la Planilla de Compras, "
                             "No se puede desaprobar."));
    EXPECT_EQ(sellos(), QStringList{QStringLiteral("JEFE N - N -")});
}

// Both users confirm, but OTRO's action runs to its end while JEFE's question is still waiting.
// JEFE's then goes on with a state that is no longer true and must be refused without writing.
TEST_P(AprobacionDePlanillas, OfTwoApproversActingAtOnceOnlyOneChangesTheSheet)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // The limit of 5000 covers the 1100 of the sheet, which is why the stamps expected from OTRO
    // are "OTRO N - N -".
    aprobador(QStringLiteral("OTRO"), QStringLiteral("A"), 5000, QStringLiteral("S"));
    ComparacionPlanilla g = grilla("6");
    ASSERT_TRUE(g.DobleClickTitulo(14));
    const struct
    {
        const char *nombre;
        Accion suya, mia;
        const char *queda;
    } casos[] = {
        {"two first levels", Accion::Aprobar1, Accion::Aprobar1, "OTRO N - N -"},
        {"a suggestion racing an approval", Accion::Aprobar1, Accion::Sugerir, "OTRO N - N -"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        estado({});
        // The marks are reset because estado does not touch them. Otherwise the purchases approved
        // in the first case would still be there in the second, and the final comparison would
        // find no change made by OTRO.
        ejecuto(QStringLiteral("UPDATE REQPROV SET COMPRAR='N',MOTIVOCOM=NULL"));
        const QString compras = marcas("COMPRAR||COALESCE(MOTIVOCOM,'-')").join(u'|');
        // It starts as a failure so that the check below also catches an action that never ran.
        ResultadoAprobacion suyo = ResultadoAprobacion::Fallo;
        {
            PreguntaConAccion mientras(dialogos, Dialogos::Botones::SiNo, [&] {
                otro.actuo([&] {
                    // The user is a global of the process and both workstations run in it. It is
                    // changed for OTRO's action and put back before JEFE's goes on, which would
                    // otherwise be done in OTRO's name.
                    PerfilUsuario = QStringLiteral("OTRO");
                    suyo = AprobacionPlanillas::Ejecuto(c.suya, kPlanillaAprobada, &g,
                                                        [] { return QStringLiteral("suyo"); });
                    PerfilUsuario = QStringLiteral("JEFE");
                });
            });
            // This workstation's question first runs the other's action: its question, its
            // outcome, then this one's question.
            dialogos.respondo(Respuesta::Si);
            dialogos.respondo(Respuesta::Si);
            // The two reasons, "suyo" and "mio", are what let the checks tell whose writing
            // reached the lines.
            EXPECT_EQ(hago(c.mia, &g, QStringLiteral("mio")), ResultadoAprobacion::Cambiado);
        }
        EXPECT_EQ(suyo, ResultadoAprobacion::Hecho);
        EXPECT_EQ(sellos(), QStringList{QLatin1String(c.queda)});
        EXPECT_FALSE(todo().contains(QLatin1String("mio"))) << "the refused reason stays out";
        EXPECT_NE(marcas("COMPRAR||COALESCE(MOTIVOCOM,'-')").join(u'|'), compras);
    }
}

// Every statement of every action refused in turn, from the first inside its transaction:
// the action fails and leaves nothing written.
TEST_P(AprobacionDePlanillas, AFailureAtAnyStatementLeavesNothingOfTheAction)
{
    // One approver serves the eight actions, so the kind has to be "X": "A" is refused at level 3.
    // The limit is above the sheet's total.
    aprobador(QStringLiteral("JEFE"), QStringLiteral("X"), 5000, QStringLiteral("S"));
    const struct
    {
        Accion accion;
        const char *modo;
        const char *antes;
    } casos[] = {
        {Accion::Sugerir, "M", ""},
        {Accion::DesSugerir, "N", ""},
        {Accion::Aprobar1, "6", ""},
        {Accion::Desaprobar1, "7", "USRAPROB1='JEFE',REQAPROB2='S',REQAPROB3='S'"},
        {Accion::Aprobar2, "8", "USRAPROB1='UNO',REQAPROB2='S',REQAPROB3='S'"},
        {Accion::Desaprobar2, "9", "USRAPROB1='UNO',REQAPROB2='S',USRAPROB2='JEFE'"},
        {Accion::Aprobar3, "10", "USRAPROB1='UNO',REQAPROB2='N',REQAPROB3='S'"},
        {Accion::Desaprobar3, "11", "USRAPROB1='UNO',REQAPROB2='N',REQAPROB3='S',USRAPROB3='JEFE'"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        estado(QLatin1String(c.antes));
        ejecuto(QStringLiteral("UPDATE REQITEMS SET ESTADO='A'"));
        ComparacionPlanilla g = grilla(c.modo);
        // Withdrawing a suggestion takes no grid; the other seven actions get the one filled for
        // their mode.
        const ComparacionPlanilla *pg = c.accion == Accion::DesSugerir ? nullptr : &g;
        const auto corro = [&] {
            // The question, then the third-level question of a second level.
            dialogos.respondo(Respuesta::Si);
            dialogos.respondo(Respuesta::No);
            const ResultadoAprobacion r = AprobacionPlanillas::Ejecuto(
                c.accion, kPlanillaAprobada, pg, [] { return QStringLiteral("motivo"); });
            dialogos.sinRespuestas();
            return r;
        };
        const QString antes = todo();
        // A first run with no failure set measures the action. primera is the number of the first
        // statement after the question and total the number of the last: with 4 sent when the
        // question appears and 11 in all, the loop refuses numbers 5 to 11 in turn. The outer
        // transaction is then rolled back, so the sheet is again as antes describes.
        int primera = 0, total = 0;
        {
            ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
            PreguntaConAccion marca(dialogos, Dialogos::Botones::SiNo,
                                    [&] { primera = int(cuenta.sentencias().size()) + 1; });
            Transaccion exterior(*ConexionGestion);
            ASSERT_EQ(corro(), ResultadoAprobacion::Hecho);
            total = int(cuenta.sentencias().size());
            exterior.rollback();
        }
        // At least two statements must follow the question, or the loop would have next to nothing
        // to refuse.
        ASSERT_GT(total, primera);
        for (int n = primera; n <= total; ++n) {
            SCOPED_TRACE(n);
            bool auditoria = false;
            {
                ConexionQueFalla falla(*ConexionGestion, n);
                const ResultadoAprobacion r = corro();
                // An audit row refused stops nothing (its rule is the audit routine's).
                auditoria = falla.RechazoAuditoria();
                if (auditoria)
                    EXPECT_EQ(r, ResultadoAprobacion::Hecho);
                else
                    EXPECT_NE(r, ResultadoAprobacion::Hecho)
                        << falla.sentencias().value(n - 1).toStdString();
            }
            // With only the audit row refused the action was completed, so the sheet is no longer
            // in the state of antes. Another turn would start from the wrong place, and the loop
            // ends here.
            if (auditoria)
                break;
            EXPECT_EQ(todo(), antes);
        }
    }
}

TEST_P(AprobacionDePlanillas, TheMenuOffersEachActionInTheStateThatAllowsIt)
{
    using AprobacionPlanillas::Fila;
    const struct
    {
        const char *nombre;
        Fila fila;
        // One letter per menu item, S when enabled. Positions 6 to 11 agree with the action codes
        // of the same number: a first level given by JEFE with the second required has S at 7, to
        // take it back, and at 8, to give the next one. The separators, at 2 and 5, count as
        // enabled in every row.
        const char *habilitados; // items 1 to 11, separators included
    } casos[] = {
        {"no sheet", {}, "NSNNSNNNNNN"},
        {"generated", {.planilla = QStringLiteral("1")}, "SSSSSSNNNNN"},
        {"approved 1 by me, level 2 required",
         {.planilla = QStringLiteral("1"),
          .usrAprob1 = QStringLiteral("JEFE"),
          .reqAprob2 = QStringLiteral("S"),
          .reqAprob3 = QStringLiteral("S")},
         "SSNNSNSSNNN"},
        {"approved 1 by another, no level 2, level 3 required",
         {.planilla = QStringLiteral("1"),
          .usrAprob1 = QStringLiteral("OTRO"),
          .reqAprob2 = QStringLiteral("N"),
          .reqAprob3 = QStringLiteral("S")},
         "SSNNSNNNNSN"},
        {"approved 2 by me",
         {.planilla = QStringLiteral("1"),
          .usrAprob1 = QStringLiteral("OTRO"),
          .usrAprob2 = QStringLiteral("JEFE"),
          .reqAprob2 = QStringLiteral("S"),
          .reqAprob3 = QStringLiteral("S")},
         "SSNNSNNNSSN"},
        {"approved 3 by me",
         {.planilla = QStringLiteral("1"),
          .usrAprob1 = QStringLiteral("OTRO"),
          .usrAprob2 = QStringLiteral("DOS"),
          .usrAprob3 = QStringLiteral("JEFE"),
          .reqAprob2 = QStringLiteral("S"),
          .reqAprob3 = QStringLiteral("S")},
         "SSNNSNNNNNS"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The user is passed in, so "by me" in the names of the cases means that a level's user is
        // this JEFE.
        const auto menu = AprobacionPlanillas::Menu(c.fila, QStringLiteral("JEFE"));
        ASSERT_EQ(menu.size(), 11u);
        QString habilitados;
        for (const auto &o : menu)
            habilitados += o.habilitado ? u'S' : u'N';
        EXPECT_EQ(habilitados, QLatin1String(c.habilitados));
    }
    for (const char *codigo : {"M", "C", "6", "7", "8", "9", "10", "11"})
        EXPECT_TRUE(AprobacionPlanillas::AccionDe(QLatin1String(codigo)).has_value()) << codigo;
    EXPECT_FALSE(AprobacionPlanillas::AccionDe(QStringLiteral("N")).has_value());
}

// The superiors' mail through the company's mail to a real SMTP server, sent once the approval
// is committed, to each superior related to a department of the sheet that has one address.
TEST_P(AprobacionDePlanillas, TheRelatedSuperiorsAreMailedAfterTheCommitAndARefusalIsShown)
{
    const ServidorSmtp servidor({});
    ASSERT_TRUE(servidor.listo());
    CorreoUsuario::InstaloCorreo();
    // The port comes from the test server, which is already listening, so the company's mail
    // setting is written after starting it.
    filaTablas(QStringLiteral("SI1710000000"),
               QStringLiteral("127.0.0.1:") + QString::number(servidor.puerto()));
    ArchivoUsuarios::Usuario u;
    u.Nombre = QStringLiteral("JEFE");
    u.Email = QStringLiteral("jefe@firma.com.ar");
    // The profile now carries the user's mail address as well as the name. The stamps below still
    // read JEFE, so the approval takes just the name from it.
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
    // The limit equals the price of item 02 from P1, 50 × 2 = 100. Buying that item alone stays at
    // the limit, and adding item 01 makes 1100. The S at the end turns this approver's notices on.
    aprobador(QStringLiteral("JEFE"), QStringLiteral("A"), 100, QStringLiteral("S"),
              QStringLiteral("S"));
    // Only GERENTE should be mailed. DIRECTOR has an address but no department of the sheet,
    // SINMAIL has a department but no address, and the text of TRAMPA holds a line break and a
    // second address, so it is not one address.
    const struct
    {
        const char *superior, *email; // "" none
        bool relacionado;
    } superiores[] = {
        {"GERENTE", "gerente@firma.com.ar", true},
        {"DIRECTOR", "director@firma.com.ar", false},
        {"SINMAIL", "", true},
        {"TRAMPA", "trampa@firma.com.ar\r\nRCPT TO:<otro@afuera.com>", true},
    };
    for (const auto &s : superiores) {
        aprobador(QLatin1String(s.superior), QStringLiteral("2"), 0, QStringLiteral("N"),
                  QStringLiteral("N"), QLatin1String(s.email));
        ejecuto(QStringLiteral("INSERT INTO RASITEMS (TIPO,APROBADOR,SUPERIOR) VALUES "
                               "('P','JEFE','%1')")
                    .arg(QLatin1String(s.superior)));
        if (s.relacionado)
            ejecuto(QStringLiteral("INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES "
                                   "('%1','D01','S1')")
                        .arg(QLatin1String(s.superior)));
    }
    // A requisitions' superior is not told of a sheet.
    aprobador(QStringLiteral("REQ"), QStringLiteral("2"), 0, QStringLiteral("N"),
              QStringLiteral("N"), QStringLiteral("req@firma.com.ar"));
    ejecuto(QStringLiteral("INSERT INTO RASITEMS (TIPO,APROBADOR,SUPERIOR) VALUES ('R','JEFE',"
                           "'REQ')"));
    ejecuto(QStringLiteral("INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES ('REQ',"
                           "'D01','S1')"));

    // The mail sees the approval as another workstation would: committed.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta());
    // Takes the place of the installed mail sender. At each message it reads the approval through
    // the other workstation's connection, notes the user found, and then passes the message on to
    // the company's real sender.
    class Vigilante final : public Correo::Interfaz
    {
    public:
        Vigilante(OtroPuesto &o, QStringList &vistos) : m_otro(o), m_vistos(vistos) {}
        std::optional<Correo::Fallo> enviar(const Correo::Envio &e) override
        {
            Recordset rst;
            m_otro.conexion().OpenRecordset(
                QStringLiteral("SELECT DISTINCT USRAPROB1 FROM REQPROV"), rst, 3, 2);
            m_vistos << rst.Texto(QStringLiteral("USRAPROB1")).trimmed();
            // The real sender is installed just for this message. If this object stayed installed,
            // Send would come back to it without end. It is put back afterwards so that a further
            // message is watched too.
            CorreoUsuario::InstaloCorreo();
            QString error;
            const int r = Correo::Send(e, error);
            Correo::instalar(this);
            return r == 0 ? std::nullopt : std::optional<Correo::Fallo>({r, error});
        }

    private:
        OtroPuesto &m_otro;
        QStringList &m_vistos;
    };
    QStringList vistos;
    Vigilante vigilante(otro, vistos);

    ComparacionPlanilla g = grilla("6");
    // At the limit nobody is told: only item 02 of P1 bought (100).
    ASSERT_TRUE(g.Alterno(3, 14));
    Correo::instalar(&vigilante);
    ASSERT_EQ(hago(Accion::Aprobar1, &g), ResultadoAprobacion::Hecho);
    EXPECT_TRUE(vistos.isEmpty());
    // Above it, the superiors related with one address each.
    estado({});
    // The grid keeps item 02 marked from before, so marking item 01 as well adds 1000 and takes
    // the total to 1100.
    ASSERT_TRUE(g.Alterno(2, 14));
    ASSERT_EQ(hago(Accion::Aprobar1, &g), ResultadoAprobacion::Hecho);
    // The watcher is a local object and must not remain installed after the test ends.
    Correo::instalar(nullptr);
    // A single entry means a single message, and its value means that the other connection already
    // saw the stamp. Had the mail gone out before the commit, the entry would not be JEFE.
    EXPECT_EQ(vistos, QStringList{QStringLiteral("JEFE")});
    const QList<QJsonObject> recibidos = servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 1);
    EXPECT_EQ(recibidos.front()[QStringLiteral("para")].toVariant().toStringList(),
              QStringList{QStringLiteral("gerente@firma.com.ar")});
    const QString cuerpo = recibidos.front()[QStringLiteral("texto")].toString();
    for (const char *parte : {"Subject: Planilla de Compras para Aprobar",
                              "La Planilla de Compras N", "00000050", "Gracias.", "Nombre JEFE"})
        EXPECT_TRUE(cuerpo.contains(QLatin1String(parte)))
            << parte << " in " << cuerpo.toStdString();

    // A server that refuses: its message, and the approval stands.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='127.0.0.1:1' WHERE CLAVE='SI1710000000'"));
    estado({});
    dialogos.olvido();
    // The action still counts as done, because the mail is sent after the commit and its failure
    // can no longer undo the approval. The stamps show the next levels required, as 1100 is above
    // the limit of 100.
    ASSERT_EQ(hago(Accion::Aprobar1, &g), ResultadoAprobacion::Hecho);
    EXPECT_EQ(dialogos.titulos().last(),
              QStringLiteral("Enviar Planilla de Compras para Aprobar por E-Mail"));
    EXPECT_EQ(sellos(), QStringList{QStringLiteral("JEFE S - S -")});
    PerfilUsuario = QStringLiteral("JEFE");
}

// Cases written with TEST_P run only when they are instantiated; this does it for the whole
// fixture, over the test engines.
TMOX_MOTORES_DE_PRUEBA(AprobacionDePlanillas);

} // namespace
