// The quotation entry on SQLite and on PostgreSQL: the lines of a request as the buyer quotes
// them, the price spread to the lines of one article, the save and its stamp, a request gathered
// into a sheet meanwhile, the sheet generated from the requests chosen with its checks, another
// workstation gathering one of them first, the dissolution, and a failure at each statement.

#include "ConexionQueFalla.h"
#include "DialogosEnTransaccion.h"
#include "IngresoCotizaciones.h"
#include "OtroPuesto.h"
#include "PlanillaDePrueba.h"
#include "PreguntaConAccion.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <climits>

namespace {

using Dialogos::Respuesta;
using IngresoCotizaciones::Pedido;
using IngresoCotizaciones::Resultado;

// Two suppliers are asked for the same three items, in requests 00000010 and 00000011, and the
// tests follow those lines from quotation to sheet and back. LeoLineas reads a request,
// ItemDeLinea and TomoItem carry one line to the dialog and back in memory, and GraboCotizacion
// writes them all. GeneroPlanilla then numbers a sheet and gathers the free lines into it, and
// DesasignoPlanilla releases them. The PLANILLA column links these steps: once it is set, a line
// can be neither saved nor gathered again. Dialogue answers are queued before the call that asks.
class IngresoDeCotizaciones : public EmpresaDeCotizaciones
{
protected:
    void SetUp() override
    {
        EmpresaDeCotizaciones::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        articulo(QStringLiteral("A1"));
        articulo(QStringLiteral("A2"), QStringLiteral("N"));
        proveedor(QStringLiteral("P1"));
        proveedor(QStringLiteral("P2"));
        item(QStringLiteral("01"), QStringLiteral("A1"), 10);
        item(QStringLiteral("02"), QStringLiteral("A1"), 5);
        item(QStringLiteral("03"), QStringLiteral("A2"), 2);
        // The lines start with no condition, price or sheet. Items 01 and 02 share article A1,
        // which the price spread needs, and A2 is the one outside inventory.
        for (const char *i : {"01", "02", "03"}) {
            linea({.item = QLatin1String(i),
                   .proveedor = QStringLiteral("P1"),
                   .pedido = QStringLiteral("00000010")});
            linea({.item = QLatin1String(i),
                   .proveedor = QStringLiteral("P2"),
                   .pedido = QStringLiteral("00000011")});
        }
        // The counter holds the last number used, so the first sheet generated is 00000042.
        filaTablas(QStringLiteral("SI091PC0001"), QStringLiteral("00000041"));
    }
    // Every line as ITEM PROVEEDOR CONDCOMPRA PRECIO MONEDA FECINGCOT? PLANILLA ('-' NULL).
    QStringList lineas()
    {
        // A NULL would turn the whole concatenation NULL, hence the COALESCEs. The price is
        // compared in thousandths, 12.505 as 12505, rounded before the cast so that a binary
        // 12504.999 is not cut to 12504 and both engines give the same text. The order puts P1's
        // three lines first.
        return columna(QStringLiteral(
            "SELECT ITEM||' '||PROVEEDOR||' '||COALESCE(CONDCOMPRA,'-')||' '||"
            "CAST(CAST(ROUND(COALESCE(PRECIO,0)*1000) AS INTEGER) AS VARCHAR(20))||' '||"
            "COALESCE(MONEDA,'-')||' '||CASE WHEN FECINGCOT IS NULL THEN '-' ELSE 'F' END||' '||"
            "COALESCE(PLANILLA,'-') FROM REQPROV ORDER BY PROVEEDOR,ITEM"));
    }
    // Forgets earlier messages, so a test sees those of this run alone. A refusal by the checks
    // comes before the question and leaves the queued "Si" unused, which is why the answers are
    // cleared afterwards.
    Resultado genero(const std::vector<Pedido> &pedidos, QString *planilla = nullptr)
    {
        dialogos.olvido();
        dialogos.respondo(Respuesta::Si);
        const Resultado r = IngresoCotizaciones::GeneroPlanilla(pedidos, planilla);
        dialogos.sinRespuestas();
        return r;
    }
    const std::vector<Pedido> ambos{{QStringLiteral("P1"), QStringLiteral("00000010")},
                                    {QStringLiteral("P2"), QStringLiteral("00000011")}};
};

TEST_P(IngresoDeCotizaciones, APriceSpreadsToTheArticlesOtherLinesAndTheSaveStampsItsDayOnce)
{
    auto l = IngresoCotizaciones::LeoLineas(QStringLiteral("P1"), QStringLiteral("00000010"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].descripcion, QStringLiteral("Articulo A1"));
    EXPECT_EQ(l[0].sector, QStringLiteral("S1"));
    // A currency of its own is set on the second line to show that the spread leaves it alone, and
    // a quantity so that its amount can be computed.
    l[1].moneda = QStringLiteral("D");
    l[1].cantidad = 5;
    // The dialog's answer for the first line: 12.5 in pesos, 30 days, delivery on the 15th.
    ItemCompra i = IngresoCotizaciones::ItemDeLinea(l, 0, QStringLiteral("P1"));
    EXPECT_FALSE(i.restringido);
    // The item carries the line's whole key, with the supplier taken from the argument.
    EXPECT_EQ(i.departamento + i.numero + i.proveedor, QStringLiteral("D0100000001P1"));
    i.presentacion = QStringLiteral("UN");
    i.bultos = 10;
    i.cantidad = 10;
    i.condCompra = QStringLiteral("30");
    i.precio = 12.505;
    i.moneda = QStringLiteral("P");
    i.entrega = QStringLiteral("15/01/2027");
    IngresoCotizaciones::TomoItem(l, 0, i);
    EXPECT_DOUBLE_EQ(l[0].importe, 125.05);
    // The other line of A1 takes price, condition and delivery; its currency stays.
    EXPECT_DOUBLE_EQ(l[1].precio, 12.505);
    EXPECT_EQ(l[1].condCompra, QStringLiteral("30"));
    EXPECT_EQ(l[1].entrega, QStringLiteral("15/01/2027"));
    EXPECT_EQ(l[1].moneda, QStringLiteral("D"));
    // 5 × 12.505 = 62.525, rounded up to cents. The spread uses the receiving line's own quantity,
    // not the 10 of the line that was quoted.
    EXPECT_DOUBLE_EQ(l[1].importe, 62.53);
    // A2 is another article: untouched.
    EXPECT_DOUBLE_EQ(l[2].precio, 0);
    EXPECT_TRUE(l[2].condCompra.isEmpty());
    // The total adds the amounts already rounded: 125.05 + 62.53 + 0.
    EXPECT_DOUBLE_EQ(IngresoCotizaciones::CalcularTotal(l), 187.58);
    // A line already priced is not overwritten by a later spread.
    l[2].articulo = QStringLiteral("A1");
    l[2].precio = 1;
    IngresoCotizaciones::AsignarPrecios(l, 0);
    EXPECT_DOUBLE_EQ(l[2].precio, 1);
    l[2].articulo = QStringLiteral("A2");
    l[2].precio = 0;

    ASSERT_EQ(IngresoCotizaciones::GraboCotizacion(QStringLiteral("P1"), l), Resultado::Hecho);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(lineas().mid(0, 3), (QStringList{QStringLiteral("01 P1 30 12505 P F -"),
                                               QStringLiteral("02 P1 30 12505 D F -"),
                                               QStringLiteral("03 P1 - 0 - - -")}))
        << "a line still at price 0 takes no quotation day";
    // The day typed as 15/01/2027 is stored as a date. The first ten characters are compared
    // because an engine may add a time after them.
    EXPECT_EQ(uno(QStringLiteral("SELECT FECENTREGA FROM REQPROV WHERE ITEM='01' AND "
                                 "PROVEEDOR='P1'"))
                  .left(10),
              QStringLiteral("2027-01-15"));
    // Saved again, a stamped line keeps its first day.
    ejecuto(QStringLiteral("UPDATE REQPROV SET FECINGCOT='2026-11-30' WHERE ITEM='01'"));
    // The lines are read again so that the second save starts from what is stored, with the
    // earlier day already present.
    l = IngresoCotizaciones::LeoLineas(QStringLiteral("P1"), QStringLiteral("00000010"));
    ASSERT_EQ(IngresoCotizaciones::GraboCotizacion(QStringLiteral("P1"), l), Resultado::Hecho);
    EXPECT_EQ(uno(QStringLiteral("SELECT FECINGCOT FROM REQPROV WHERE ITEM='01' AND "
                                 "PROVEEDOR='P1'"))
                  .left(10),
              QStringLiteral("2026-11-30"));

    // A request with no lines still gives the panel one empty row, which the save skips.
    const auto vacio =
        IngresoCotizaciones::LeoLineas(QStringLiteral("P9"), QStringLiteral("00000099"));
    // The empty row has no department, hence no key to update by, and saving it counts as done
    // rather than as a change by someone else.
    ASSERT_EQ(vacio.size(), 1u);
    EXPECT_TRUE(vacio[0].departamento.isEmpty());
    EXPECT_EQ(IngresoCotizaciones::GraboCotizacion(QStringLiteral("P9"), vacio), Resultado::Hecho);
}

TEST_P(IngresoDeCotizaciones, TheDialogIsOfferedTheRowAbovesConditionAndCurrencyAndRestricted)
{
    auto l = IngresoCotizaciones::LeoLineas(QStringLiteral("P1"), QStringLiteral("00000010"));
    l[0].condCompra = QStringLiteral("CO");
    l[0].moneda = QStringLiteral("D");
    l[2].condCompra = QStringLiteral("30");
    l[2].estado = QStringLiteral("G");
    // Row 1 has neither condition nor currency and is offered the CO and D of row 0. Row 2 has its
    // own "30", which must win over the row above, and its currency stays blank, as row 1 holds
    // none. State G is what restricts it.
    const struct
    {
        int fila;
        const char *condicion, *moneda;
        bool restringido;
    } casos[] = {{0, "CO", "D", false}, {1, "CO", "D", false}, {2, "30", "", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fila);
        const ItemCompra i = IngresoCotizaciones::ItemDeLinea(l, c.fila, QStringLiteral("P1"));
        EXPECT_EQ(i.condCompra, QLatin1String(c.condicion));
        EXPECT_EQ(i.moneda, QLatin1String(c.moneda));
        EXPECT_EQ(i.restringido, c.restringido);
    }
}

TEST_P(IngresoDeCotizaciones, ALineGatheredIntoASheetMeanwhileRefusesTheWholeSave)
{
    auto l = IngresoCotizaciones::LeoLineas(QStringLiteral("P1"), QStringLiteral("00000010"));
    for (auto &x : l) {
        x.precio = 3;
        x.condCompra = QStringLiteral("CO");
    }
    // The sheet is written after the lines were read, so the copy in memory still looks free. It
    // is the second line on purpose: the first has been updated by then and has to be undone.
    ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA='00000007' WHERE ITEM='02' AND "
                           "PROVEEDOR='P1'"));
    // Taken after the sheet was written, so the comparison expects 00000007 to remain and nothing
    // else to differ.
    const QStringList antes = lineas();
    EXPECT_EQ(IngresoCotizaciones::GraboCotizacion(QStringLiteral("P1"), l), Resultado::Cambiado);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("No se puede modificar un Pedido de "
                                                            "Cotización asignado a una Planilla de "
                                                            "Compras.")});
    EXPECT_EQ(lineas(), antes) << "the first line's update is rolled back too";
}

TEST_P(IngresoDeCotizaciones, AFailureAtAnyStatementOfTheSaveLeavesNothingAndSaysSo)
{
    auto l = IngresoCotizaciones::LeoLineas(QStringLiteral("P1"), QStringLiteral("00000010"));
    for (auto &x : l) {
        x.precio = 3;
        x.condCompra = QStringLiteral("CO");
    }
    const QStringList antes = lineas();
    // The save issues an update for each of the three lines, so n refuses the first, the middle
    // and the last in turn. The later the refusal, the more there is to roll back.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        dialogos.olvido();
        {
            // The failing connection lives in its own block, so that the reading of the lines
            // afterwards goes through the normal one.
            ConexionQueFalla falla(*ConexionGestion, n);
            EXPECT_EQ(IngresoCotizaciones::GraboCotizacion(QStringLiteral("P1"), l),
                      Resultado::Fallo);
        }
        EXPECT_EQ(lineas(), antes);
        // Looks for the text among all the messages, since the refused statement may bring one of
        // its own.
        EXPECT_TRUE(dialogos.textos().contains(QStringLiteral(
            "No se pudo grabar la Cotización; los datos ingresados se conservan para volver a "
            "intentar.")))
            << dialogos.textos().join(u'|').toStdString();
    }
}

TEST_P(IngresoDeCotizaciones, ASheetGathersEveryLineWithoutOneOfTheRequestsChosen)
{
    // P1 quoted one line only; P2 all three. One line of P2 is in another sheet already.
    ejecuto(QStringLiteral("UPDATE REQPROV SET CONDCOMPRA='CO' WHERE PROVEEDOR='P2' OR "
                           "(PROVEEDOR='P1' AND ITEM='01')"));
    ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA='00000007' WHERE PROVEEDOR='P2' AND "
                           "ITEM='03'"));
    QString planilla;
    // One line with a condition is enough for a request to pass: P1 quoted item 01 alone and is
    // still accepted.
    ASSERT_EQ(genero(ambos, &planilla), Resultado::Hecho);
    EXPECT_EQ(planilla, QStringLiteral("00000042"));
    EXPECT_EQ(dialogos.textos().last(),
              QStringLiteral("La Planilla de Compras se Genero Correctamente."));
    EXPECT_EQ(columna(QStringLiteral("SELECT PROVEEDOR||ITEM||' '||PLANILLA FROM REQPROV ORDER "
                                     "BY PROVEEDOR,ITEM")),
              (QStringList{QStringLiteral("P101 00000042"), QStringLiteral("P102 00000042"),
                           QStringLiteral("P103 00000042"), QStringLiteral("P201 00000042"),
                           QStringLiteral("P202 00000042"), QStringLiteral("P203 00000007")}));
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM REQPROV WHERE PLANILLA='00000042' AND "
                                 "FECPLANILLA IS NOT NULL")),
              QStringLiteral("5"));
    // The counter moves with the sheet. Its first eight characters are the number, and what the
    // column may hold after them is not compared.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091PC0001")).left(8), QStringLiteral("00000042"));

    // Gathered, a request is refused by the first check.
    EXPECT_EQ(genero({{QStringLiteral("P1"), QStringLiteral("00000010")}}), Resultado::Rechazado);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("El Pedido de Cotización 00000010 del "
                                         "Proveedor P1 NO tiene items o le faltan "
                                         "definir datos.")});
}

TEST_P(IngresoDeCotizaciones, TheChecksRefuseARequestWithoutConditionAndAnInventoryMix)
{
    ejecuto(QStringLiteral("UPDATE REQPROV SET CONDCOMPRA='CO' WHERE PROVEEDOR='P1'"));
    // P1 is complete, but one request failing the check refuses the whole generation, and the
    // message names that one alone.
    EXPECT_EQ(genero(ambos), Resultado::Rechazado);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("El Pedido de Cotización 00000011 del "
                                         "Proveedor P2 NO tiene items o le faltan "
                                         "definir datos.")});
    ejecuto(QStringLiteral("UPDATE REQPROV SET CONDCOMPRA='CO'"));
    // GISP's sheets keep inventory and non-inventory articles apart: A2 is not inventory.
    DatosGenerales.NMOD = QStringLiteral("GISP");
    EXPECT_EQ(genero(ambos), Resultado::Rechazado);
    // Both requests hold A1 and A2, so the same text is expected twice: the check goes on after
    // the first mix it finds.
    EXPECT_EQ(dialogos.textos(),
              (QStringList{2, QStringLiteral("No se puede generar una planilla de "
                                             "compra que contenga articulos de "
                                             "inventario con no inventario.")}))
        << "each request found mixing is told once";
    // The refusals come before any line is written.
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM REQPROV WHERE PLANILLA IS NOT NULL")),
              QStringLiteral("0"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET INVENTARIO='S'"));
    // Under the same NMOD the sheet is generated once every article is in inventory, so it was the
    // mix that was refused.
    EXPECT_EQ(genero(ambos), Resultado::Hecho);
    // Elsewhere the mix is allowed.
    DatosGenerales.NMOD.clear();
    // The lines are released first, since gathered ones would be refused by the earlier check and
    // the mix would never be reached.
    ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA=NULL"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET INVENTARIO='N' WHERE NUMERO='A2'"));
    EXPECT_EQ(genero(ambos), Resultado::Hecho);
    // Said No, nothing is gathered.
    ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA=NULL"));
    // Called directly, because genero would queue a "Si" ahead of this answer.
    dialogos.respondo(Respuesta::No);
    EXPECT_EQ(IngresoCotizaciones::GeneroPlanilla(ambos), Resultado::Cancelado);
    dialogos.sinRespuestas();
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM REQPROV WHERE PLANILLA IS NOT NULL")),
              QStringLiteral("0"));
}

TEST_P(IngresoDeCotizaciones, AnotherWorkstationGatheringARequestFirstKeepsItsSheet)
{
    ejecuto(QStringLiteral("UPDATE REQPROV SET CONDCOMPRA='CO'"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    QString suya, mia;
    {
        // The other workstation acts while this one's question is up, after its checks have passed
        // and before it writes. This is the gap that the generation has to guard against by
        // looking again at which lines are free.
        PreguntaConAccion mientras(dialogos, Dialogos::Botones::SiNo, [&] {
            // Its question, its outcome's message, then this workstation's question.
            dialogos.respondo(Respuesta::Si);
            dialogos.respondo(Respuesta::Si);
            otro.actuo([&] { IngresoCotizaciones::GeneroPlanilla({ambos[0]}, &suya); });
        });
        dialogos.respondo(Respuesta::Si);
        // Both requests were confirmed but P1's lines are gone by now. The sheet is still made
        // from what remains, which is P2.
        ASSERT_EQ(IngresoCotizaciones::GeneroPlanilla(ambos, &mia), Resultado::Hecho);
    }
    dialogos.sinRespuestas();
    EXPECT_EQ(suya, QStringLiteral("00000042"));
    // The other workstation got 42 and this one 43, so the number is taken after the question is
    // answered and none is held while the user thinks.
    EXPECT_EQ(mia, QStringLiteral("00000043"));
    EXPECT_EQ(columna(QStringLiteral("SELECT DISTINCT PROVEEDOR||' '||PLANILLA FROM REQPROV "
                                     "ORDER BY 1")),
              (QStringList{QStringLiteral("P1 00000042"), QStringLiteral("P2 00000043")}));

    // Everything chosen gathered meanwhile: no empty sheet, its number given back.
    ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA=NULL"));
    {
        PreguntaConAccion mientras(dialogos, Dialogos::Botones::SiNo, [&] {
            dialogos.respondo(Respuesta::Si);
            dialogos.respondo(Respuesta::Si);
            // The request gathered here is the only one that this workstation chose, so no line is
            // left for its own sheet.
            otro.actuo([&] { IngresoCotizaciones::GeneroPlanilla({ambos[0]}); });
        });
        dialogos.olvido();
        dialogos.respondo(Respuesta::Si);
        // With no line gathered the generation is undone and reported as a change by another user,
        // not as a failure.
        EXPECT_EQ(IngresoCotizaciones::GeneroPlanilla({ambos[0]}, &mia), Resultado::Cambiado);
    }
    dialogos.sinRespuestas();
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral(
        "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a "
        "intentar.")));
    // The other sheet took 44. The 45 drawn here was rolled back with the rest, so the numbering
    // has no gap.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091PC0001")).left(8), QStringLiteral("00000044"));
    // COUNT(DISTINCT) ignores NULL, so the free lines of P2 do not count and 44 is the one sheet
    // present.
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(DISTINCT PLANILLA) FROM REQPROV")),
              QStringLiteral("1"));
}

TEST_P(IngresoDeCotizaciones, ASheetIsDissolvedOnlyBeforeAnySuggestionOrApproval)
{
    ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA='00000009'"));
    const struct
    {
        const char *nombre;
        const char *estado; // "" as generated
        bool meanwhile;     // written by another workstation while the question is up
        Resultado resultado;
    } casos[] = {
        {"suggested", "SUGERIDO='S'", false, Resultado::Rechazado},
        {"approved", "USRAPROB1='JEFE'", false, Resultado::Rechazado},
        {"suggested while asked", "SUGERIDO='S'", true, Resultado::Rechazado},
        {"as generated", "", false, Resultado::Hecho},
    };
    // A second connection is needed so that the mark of the third case is committed by someone
    // else while the question is up.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta());
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Puts the six lines back into the sheet with no suggestion or approval, so that no case
        // inherits the mark of the one before.
        ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA='00000009',SUGERIDO='N',"
                               "USRAPROB1=NULL"));
        // Marks a single line, item 02 of P2. One is enough to keep the other five in the sheet.
        const auto marco = [&] {
            if (*c.estado != '\0')
                ejecuto(QStringLiteral("UPDATE REQPROV SET ") + QLatin1String(c.estado) +
                        QStringLiteral(" WHERE ITEM='02' AND PROVEEDOR='P2'"));
        };
        if (!c.meanwhile)
            marco();
        dialogos.olvido();
        {
            // In this case the sheet is still clear when the question appears, so a check made
            // only beforehand would let it be dissolved. The condition has to be verified again
            // after the answer.
            PreguntaConAccion mientras(dialogos, Dialogos::Botones::SiNo, [&] {
                if (c.meanwhile)
                    otro.actuo(marco);
            });
            dialogos.respondo(Respuesta::Si);
            EXPECT_EQ(IngresoCotizaciones::DesasignoPlanilla(QStringLiteral("00000009")),
                      c.resultado);
        }
        // Three items from two suppliers make six lines: either all of them leave the sheet or all
        // stay, never a part.
        const QString quedan =
            uno(QStringLiteral("SELECT COUNT(*) FROM REQPROV WHERE PLANILLA='00000009'"));
        EXPECT_EQ(quedan,
                  c.resultado == Resultado::Hecho ? QStringLiteral("0") : QStringLiteral("6"));
        EXPECT_EQ(dialogos.textos().last(),
                  c.resultado == Resultado::Hecho
                      ? QStringLiteral("La Planilla de Compras se Desasigno Correctamente.")
                      : QStringLiteral("La planilla de compras 00000009 tiene items sugeridos o "
                                       "esta aprobada, NO puede ser Desasignada."));
    }
}

// A sheet counter that has run out generates nothing, and says why only once its row is free:
// the message would otherwise hold it while the user reads.
TEST_P(IngresoDeCotizaciones, AnExhaustedSheetCounterIsToldWithItsRowFree)
{
    ejecuto(QStringLiteral("UPDATE REQPROV SET CONDCOMPRA='CO'"));
    // 99999999 fills the eight digits of the number, so there is no next one to give.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='99999999' WHERE CLAVE='SI091PC0001'"));
    const QStringList antes = lineas();
    QList<bool> enTransaccion;
    Resultado r;
    {
        // Notes for each dialogue whether a transaction was open when it was shown. The list is
        // copied out before the observer goes away at the end of the block.
        DialogosEnTransaccion mirados(dialogos);
        r = genero(ambos);
        enTransaccion = mirados.enTransaccion;
    }
    EXPECT_EQ(r, Resultado::Fallo);
    EXPECT_EQ(lineas(), antes);
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091PC0001")).trimmed(), QStringLiteral("99999999"));
    const QStringList textos = dialogos.textos();
    // Three dialogues in order: the question, the counter's message with the number it stopped at,
    // and the general failure.
    ASSERT_EQ(textos.size(), 3) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.at(1).contains(QLatin1String("99999999"))) << textos.at(1).toStdString();
    EXPECT_EQ(textos.at(2), QStringLiteral("No se pudo Generar la Planilla de Compras."));
    // The counter's message comes after the rollback, although the cause was found inside the
    // transaction.
    EXPECT_EQ(enTransaccion, (QList<bool>{false, false, false}));
}

// Every statement of the generation and of the dissolution refused in turn, from the first
// inside the transaction: nothing stays, the sheet number included.
TEST_P(IngresoDeCotizaciones, AFailureAtAnyStatementOfAGenerationOrDissolutionLeavesNothing)
{
    ejecuto(QStringLiteral("UPDATE REQPROV SET CONDCOMPRA='CO'"));
    // Joins the lines and the counter, so a number used up by a failed generation shows as a
    // difference just as a changed line does.
    const auto estado = [&]() -> QString {
        return lineas().join(u'|') + funcionTablas(QStringLiteral("SI091PC0001"));
    };
    for (const bool disuelvo : {false, true}) {
        SCOPED_TRACE(disuelvo ? "dissolution" : "generation");
        // The generation needs free lines and the dissolution needs them in a sheet. Both start
        // from the same conditions otherwise.
        ejecuto(QStringLiteral("UPDATE REQPROV SET PLANILLA=") +
                (disuelvo ? QStringLiteral("'00000009'") : QStringLiteral("NULL")));
        const auto corro = [&] {
            dialogos.respondo(Respuesta::Si);
            const Resultado r =
                disuelvo ? IngresoCotizaciones::DesasignoPlanilla(QStringLiteral("00000009"))
                         : IngresoCotizaciones::GeneroPlanilla(ambos);
            dialogos.sinRespuestas();
            return r;
        };
        const QString antes = estado();
        int primera = 0, total = 0;
        QStringList sentencias;
        {
            // A first run that lets every statement through, as INT_MAX is never reached, and
            // records them. It tells the loop below which statements there are, so the test
            // follows the code when their number changes.
            ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
            // The statements sent before the question are the checks. The first to refuse is the
            // one after them: with 4 sent so far, primera is 5.
            PreguntaConAccion marca(dialogos, Dialogos::Botones::SiNo,
                                    [&] { primera = int(cuenta.sentencias().size()) + 1; });
            // The measuring run has to succeed in order to count everything, so it is wrapped in
            // an outer transaction and undone, leaving the state in "antes" for the runs that
            // follow.
            Transaccion exterior(*ConexionGestion);
            ASSERT_EQ(corro(), Resultado::Hecho);
            // Count and texts are taken before the outer rollback, so that it cannot add to them.
            total = int(cuenta.sentencias().size());
            sentencias = cuenta.sentencias();
            exterior.rollback();
        }
        // Without this, a count gone wrong would leave the loop below empty and the test would
        // pass having refused nothing.
        ASSERT_GT(total, primera);
        for (int n = primera; n <= total; ++n) {
            // The numbering row's statements are the counter's own: a refused read ends the
            // program, as every read of the coded table does, and a refused take is tried again.
            const QString &s = sentencias.at(n - 1);
            if (s.contains(QLatin1String(" TABLAS ")))
                continue;
            SCOPED_TRACE(s.toStdString());
            {
                ConexionQueFalla falla(*ConexionGestion, n);
                // Which outcome is returned may depend on the statement refused; what matters is
                // that it is not reported as done. The statement's text is added to tell which one
                // it was.
                EXPECT_NE(corro(), Resultado::Hecho)
                    << falla.sentencias().value(n - 1).toStdString();
            }
            // Read once the failing connection is gone, and compared after each refusal, so the
            // next n starts from the same state.
            EXPECT_EQ(estado(), antes);
        }
    }
}

// Registers the tests above for each engine, as the transactions and the second connection have to
// behave alike on both.
TMOX_MOTORES_DE_PRUEBA(IngresoDeCotizaciones);

} // namespace
