// The accounting window offscreen on both engines: the entry-model lines and their value
// lists by country, the rows each settings family stores and reads back, the rate rule with
// its audit, the month and year checks, the five date-control rows written and read by key in
// one transaction, and the rights of the window by tab and by level.

#include "Auditoria.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditoresDePrueba.h"
#include "EmpresaActual.h"
#include "FRMContabilidad.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlError>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Dialogos::Respuesta;
using TablasCodificadas::ValorFecha;
using TablasCodificadas::ValorTexto;

// Runs the window over the test database of EditoresDePrueba, once per engine, as a user of the
// highest level these tests use. The tests that check rights replace the profile before they build
// their window.
class Contabilidad : public EditoresDePrueba
{
protected:
    void SetUp() override
    {
        EditoresDePrueba::SetUp();
        // The user name fills 8 characters and the level follows it, here 9; the date control tab
        // asks for that level.
        PerfilUsuario = QStringLiteral("SUPER   9");
    }
    // Sets the number straight in the control rather than as typed text, so no decimal sign or
    // format comes between the test and the value.
    static void numero(EditorTablas &e, const QString &nombre, double valor)
    {
        e.Control<EditNumero>(nombre)->setValor(valor);
    }
};

TEST_P(Contabilidad, CadaFamiliaGrabaSuFilaYLaListaLaMuestra)
{
    // The combo of values needs this row to offer 01, and its name, Mayorista, ends up at the tail
    // of the model line saved below.
    fila(QStringLiteral("SI20101"), QStringLiteral("Mayorista       L S"));
    // Each case gives its name, the tab, the step that fills the boxes, the key and the content
    // expected in the table, and the checks on what the window shows once the row is read back.
    const std::vector<CasoDeFamilia> casos = {
        {"línea de modelo a la cuenta de compra", 0,
         [](EditorTablas &e) {
             // Both codes are right-aligned to two characters in the key: 5 and 1 after SI561 give
             // "SI561 5 1", and the list shows them the same way.
             escribo(e, QStringLiteral("TXTCodCon"), QStringLiteral("5"));
             escribo(e, QStringLiteral("TXTSecCon"), QStringLiteral("1"));
             e.PongoValor(QStringLiteral("OPTTipoCon"), ValorTexto(QStringLiteral("*")));
             e.PongoValor(QStringLiteral("OPTDebCred"), ValorTexto(QStringLiteral("H")));
             e.Control<ComboMultiColumna>(QStringLiteral("COMValorCon"))
                 ->setValor(QStringLiteral("01"));
             numero(e, QStringLiteral("TXTPorcentaje"), 0);
         },
         QStringLiteral("SI561 5 1"),
         QStringLiteral("*").leftJustified(15) + QStringLiteral("H01       0") +
             QString(9, QLatin1Char(' ')) + QStringLiteral("Mayorista"),
         [](EditorTablas &e) {
             EXPECT_TRUE(e.Lista()->item(0)->text().startsWith(QStringLiteral(" 5 1 *")));
             EXPECT_EQ(e.ValorDe(QStringLiteral("OPTTipoCon")).texto, QStringLiteral("*"));
             // A line of type * takes its account from the purchase, so the box for a fixed
             // account number has to be disabled when the row is read back.
             EXPECT_FALSE(e.Control(QStringLiteral("TXTNumeroCta"))->isEnabled());
             EXPECT_EQ(e.Control<EditNumero>(QStringLiteral("TXTPorcentaje"))->Valor(), 0);
         }},
        {"cuenta con centro de costo", 1,
         [](EditorTablas &e) {
             // Typed with blanks around it on purpose: the key has to carry the trimmed code, or
             // later searches by code would miss the row.
             escribo(e, QStringLiteral("TXTCodImp"), QStringLiteral(" 4.1.01 "));
             escribo(e, QStringLiteral("TXTDescImp"), QStringLiteral("Ventas"));
             // The name is padded to 30 characters and the flags follow it; the ticked box gives
             // the S of "SN".
             e.Control<QCheckBox>(QStringLiteral("CHKCentroCosto"))->setChecked(true);
         },
         QStringLiteral("SI4314.1.01"),
         QStringLiteral("Ventas").leftJustified(30) + QStringLiteral("SN"),
         [](EditorTablas &e) {
             EXPECT_EQ(texto(e, QStringLiteral("TXTCodImp")), QStringLiteral("4.1.01"));
             EXPECT_TRUE(e.Control<QCheckBox>(QStringLiteral("CHKCentroCosto"))->isChecked());
         }},
        {"cotización del día", 3,
         [](EditorTablas &e) {
             // The date goes into the key as year, month and day, 20260302, so the order of the
             // keys is that of the dates.
             e.PongoValor(QStringLiteral("TXTFecha"), ValorFecha(QDate(2026, 3, 2)));
             numero(e, QStringLiteral("TXTCotizacion"), 100);
             numero(e, QStringLiteral("TXTCotizacion2"), 111);
         },
         QStringLiteral("SI37120260302"), QStringLiteral("       100        111"),
         [](EditorTablas &e) {
             EXPECT_EQ(e.Control<EditFecha>(QStringLiteral("TXTFecha"))->Valor(),
                       QDate(2026, 3, 2));
         }},
        {"índice de ajuste", 4,
         [](EditorTablas &e) {
             // The month is typed with one digit and padded to two in the key, after the year: 3
             // and 2026 give 202603. The box shows 03 once the row is read back.
             escribo(e, QStringLiteral("TXTMes"), QStringLiteral("3"));
             escribo(e, QStringLiteral("TXTAno"), QStringLiteral("2026"));
             numero(e, QStringLiteral("TXTIndiceAjuste"), 1.25);
         },
         QStringLiteral("SI551202603"),
         QStringLiteral("           1.25") + QString(15, QLatin1Char(' ')) + QLatin1Char('0'),
         [](EditorTablas &e) {
             EXPECT_TRUE(e.Lista()->item(0)->text().startsWith(QStringLiteral("03/2026")));
             EXPECT_EQ(texto(e, QStringLiteral("TXTMes")), QStringLiteral("03"));
         }},
        {"concepto de flujo de efectivo", 6,
         [](EditorTablas &e) {
             e.Control<ComboMultiColumna>(QStringLiteral("COMIEEFE"))
                 ->setValor(QStringLiteral("E"));
             e.Control<ComboMultiColumna>(QStringLiteral("COMEFEAct"))
                 ->setValor(QStringLiteral("I"));
             escribo(e, QStringLiteral("TXTCodEFE"), QStringLiteral("5"));
             escribo(e, QStringLiteral("TXTNomEFE"), QStringLiteral("Compra de bienes de uso"));
         },
         QStringLiteral("SI911EI5"), QStringLiteral("Compra de bienes de uso"),
         [](EditorTablas &e) {
             EXPECT_TRUE(e.Lista()->item(0)->text().startsWith(QStringLiteral("EI5 ")));
             EXPECT_EQ(e.ValorDe(QStringLiteral("COMEFEAct")).texto, QStringLiteral("I"));
         }},
        {"moneda de exportación", 7,
         [](EditorTablas &e) {
             escribo(e, QStringLiteral("TXTCodMoneda"), QStringLiteral("DOL"));
             escribo(e, QStringLiteral("TXTNombreMoneda"), QStringLiteral("Dólar"));
         },
         QStringLiteral("SI331DOL"), QStringLiteral("Dólar"),
         [](EditorTablas &e) {
             EXPECT_EQ(texto(e, QStringLiteral("TXTNombreMoneda")), QStringLiteral("Dólar"));
         }},
    };
    // One window serves all the cases, so the families also run one after another without a fresh
    // start in between.
    FRMContabilidad ventana;
    corroCasos(ventana, casos);
    // A code deleted as typed, blanks and all, finds the row the save trimmed.
    ventana.SeleccionoTab(1);
    escribo(ventana, QStringLiteral("TXTCodImp"), QStringLiteral(" 4.1.01 "));
    // The answer is queued before the call because Elimino asks for confirmation while it runs.
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ventana.Elimino());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI431")).isEmpty());
}

TEST_P(Contabilidad, ValoresDelModeloPorPais)
{
    // Each entry is the visible text, a semicolon and the code that gets stored. The empty country
    // is the home list, which also serves a country without a list of its own.
    const QStringList propio = FRMContabilidad::ValoresModelo(QString());
    EXPECT_EQ(propio.size(), 50);
    EXPECT_EQ(propio.first(), QStringLiteral("Neto Gravado;1"));
    EXPECT_EQ(propio.last(), QStringLiteral("Neto Recibido/Pagado;b"));
    const QStringList brasil = FRMContabilidad::ValoresModelo(QStringLiteral("Z"));
    // A country's list changes the labels and leaves entries out, but the codes keep their place:
    // 1 is Neto Gravado at home and Base Calculo here, and b closes both lists. The comparison
    // covers the order too.
    EXPECT_EQ(
        brasil,
        (QStringList{QStringLiteral("Base Calculo;1"), QStringLiteral("Isentas;2"),
                     QStringLiteral("I.C.M.S.;3"), QStringLiteral("I.C.M.S. Substit.;A"),
                     QStringLiteral("Importe Total;D"), QStringLiteral("Descuento por Artículo;F"),
                     QStringLiteral("Bonificación;G"),
                     QStringLiteral("Valorización Precio.Prom.Pond.;K"),
                     QStringLiteral("Valorización Precio.Ult.Compra.;L"),
                     QStringLiteral("Neto Recibido/Pagado;b")}));
    const QStringList peru = FRMContabilidad::ValoresModelo(QStringLiteral("R"));
    EXPECT_EQ(peru.size(), 13);
    EXPECT_TRUE(peru.contains(QStringLiteral("I.G.V.;3")));
    EXPECT_TRUE(peru.contains(QStringLiteral("Valorizacion Precio.Prom.Pond.;K")));
    EXPECT_EQ(FRMContabilidad::ValoresModelo(QStringLiteral("X")), propio) << "no list: home";
}

TEST_P(Contabilidad, ReglaDelDiezPorCientoConSuAuditoriaYFechaNuevaPrimero)
{
    // Switched on before the window is built, so that the saves below leave the AUDITA rows read
    // at the end.
    DatosGenerales.Audit = true;
    DatosGenerales.DatosAudit = true;
    ControlDeClaves = true;
    FRMContabilidad ventana;
    ventana.SeleccionoTab(3);
    // The difference is measured against the second rate. For 100 and 90 it is 10 / 90 = 11.1%,
    // refused; for 100 and 111 it is 11 / 111 = 9.9%, and for 100 and 91 it is 9 / 91 = 9.9%, both
    // accepted. A second rate of 0 means there is none to compare with.
    const struct
    {
        double primera;
        double segunda;
        bool graba;
    } casos[] = {{100, 90, false}, {100, 111, true}, {100, 0, true}, {100, 91, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.segunda);
        dialogos.olvido();
        // The date is the same in every case, so the first accepted save adds the row and the
        // following ones change it.
        ventana.PongoValor(QStringLiteral("TXTFecha"), ValorFecha(QDate(2026, 1, 5)));
        numero(ventana, QStringLiteral("TXTCotizacion"), c.primera);
        numero(ventana, QStringLiteral("TXTCotizacion2"), c.segunda);
        EXPECT_EQ(ventana.Acepto(), c.graba);
        if (!c.graba) {
            EXPECT_EQ(textosMostrados(),
                      QStringList{QStringLiteral("La cotización 1 difiere en mas de un 10% de la "
                                                 "cotización 2")});
            // Holds because the refused case comes first; placed after an accepted one, it would
            // find the row already saved for the same date.
            EXPECT_TRUE(clavesTablas(QStringLiteral("SI371")).isEmpty());
        }
    }
    ventana.PongoValor(QStringLiteral("TXTFecha"), ValorFecha(QDate(2026, 2, 1)));
    ASSERT_TRUE(ventana.Acepto());
    // Three accepted saves on 5 January share one row, and the new date adds the second. The list
    // puts the latest date on top, although the keys run the other way.
    ASSERT_EQ(ventana.Lista()->count(), 2);
    EXPECT_TRUE(ventana.Lista()->item(0)->text().startsWith(QStringLiteral("01/02/2026")));
    Recordset rst;
    ASSERT_TRUE(ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT OPERACION FROM AUDITA WHERE DETALLES = ? ORDER BY FECHA"),
        QVariantList{QStringLiteral("Opciones Cotizaciones")}, rst, 0, 0));
    QStringList operaciones;
    for (; !rst.Eof(); rst.MoveNext())
        operaciones << rst.Texto(QStringLiteral("OPERACION")).trimmed();
    // N is a new row and M a change: 100/111 adds the row, 100/0 and 100/91 change it, and 1
    // February adds another. The refused save leaves no trace in the audit.
    EXPECT_EQ(operaciones, (QStringList{QStringLiteral("N"), QStringLiteral("M"),
                                        QStringLiteral("M"), QStringLiteral("N")}));
}

TEST_P(Contabilidad, MesesYAniosDeLosIndicesFueraDeRango)
{
    FRMContabilidad ventana;
    ventana.SeleccionoTab(4);
    // A month past 12, a month of 0, and a letter inside the month or the year. The last two would
    // pass if only the leading digits were read.
    for (const auto &[mes, anio] : {std::pair{"13", "2026"}, std::pair{"0", "2026"},
                                    std::pair{"1a", "2026"}, std::pair{"03", "20x6"}}) {
        SCOPED_TRACE(std::string(mes) + "/" + anio);
        dialogos.olvido();
        escribo(ventana, QStringLiteral("TXTMes"), QString::fromLatin1(mes));
        escribo(ventana, QStringLiteral("TXTAno"), QString::fromLatin1(anio));
        EXPECT_FALSE(ventana.Acepto());
        // One message per attempt: the check stops at the first fault it finds and does not go on
        // to complain about the rest.
        EXPECT_EQ(dialogos.mostrados().size(), 1);
    }
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI551")).isEmpty());
}

TEST_P(Contabilidad, ControlDeFechasCincoFilasPorClaveEnUnaTransaccion)
{
    // Only the funds and stock rows exist, the funds one with the export's mark at 41.
    fila(QStringLiteral("SI00152"), QStringLiteral("FO20260101202612312026010120260131C S N S"));
    // The stock row has blanks from position 34 to 39, where the shared options go, and only the S
    // at position 40, counted from 0, that the save has to keep.
    fila(QStringLiteral("SI00153"),
         QStringLiteral("ST2026010120261231").leftJustified(40) + QStringLiteral("S"));
    FRMContabilidad ventana;
    ventana.SeleccionoTab(5);
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTPrefijo2")), QStringLiteral("FO"));
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTPrefijo3")), QStringLiteral("ST"));
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTPrefijo0")), QString()) << "its row is missing";
    // The options are shared by the five rows and here only the funds row holds them: in "C S N
    // S", from position 34 on, C is the option, the first S ticks CHKAstoDir and the N leaves
    // CHKTransitorio clear.
    EXPECT_EQ(ventana.ValorDe(QStringLiteral("OPTContab")).texto, QStringLiteral("C"));
    EXPECT_TRUE(ventana.Control<QCheckBox>(QStringLiteral("CHKAstoDir"))->isChecked());
    EXPECT_FALSE(ventana.Control<QCheckBox>(QStringLiteral("CHKTransitorio"))->isChecked());
    escribo(ventana, QStringLiteral("TXTPrefijo0"), QStringLiteral("VE"));

    // A failure at the third row leaves every row as it was.
    int escrituras = 0;
    // The return type is spelled out because the two returns, an error and nullopt, would not
    // deduce to the same one. A nullopt lets the statement run as usual.
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        // Both kinds of statement count, since a save adds the missing rows and updates the
        // existing ones. The counter comes last in the condition, so it moves only on writes to
        // TABLAS.
        if ((s.contains(QStringLiteral("INSERT INTO TABLAS")) ||
             s.contains(QStringLiteral("UPDATE TABLAS"))) &&
            ++escrituras == 3)
            return QSqlError(QStringLiteral("inyectado"), QStringLiteral("fila 3"),
                             QSqlError::StatementError);
        return std::nullopt;
    });
    EXPECT_FALSE(ventana.Acepto());
    // Taken out before the second attempt and before the counter it holds by reference goes out of
    // scope.
    ConexionGestion->setInterceptor({});
    // Still the two rows planted at the start: what was written before the third statement has
    // been rolled back.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI0015")).size(), 2);

    // The same window saves again without retyping, so a failed save must leave the edits in the
    // boxes; the VE typed before the failure is what gets stored.
    ASSERT_TRUE(ventana.Acepto());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI0015")).size(), 5);
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00150"))
                    .startsWith(QStringLiteral("VE")));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00153")).mid(34, 7),
              QStringLiteral("C S N S"))
        << "every row takes the shared options; 41 kept";
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTPrefijo0")), QStringLiteral("VE"));

    dialogos.respondo(Respuesta::Si);
    // One confirmation deletes the five rows together.
    ASSERT_TRUE(ventana.Elimino());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI0015")).isEmpty());
}

// Saving the funds period leaves the periods of the other modules as they were: a module
// without its row, or with its dates blank, keeps no period at all.
TEST_P(Contabilidad, ControlDeFechasConservaLosPeriodosQueNoSeCambiaron)
{
    // This row has a prefix and the S at position 40 but blanks for its dates, the second way of
    // having no period besides a missing row.
    fila(QStringLiteral("SI00151"), QStringLiteral("PR").leftJustified(40) + QStringLiteral("S"));
    fila(QStringLiteral("SI00152"), QStringLiteral("FO20260101202612312026010120260131C S N S"));
    FRMContabilidad ventana;
    ventana.SeleccionoTab(5);
    // Every module except 2, the funds. The boxes have to be truly blank, with an invalid date:
    // any date put in as a default would be written out as a period by the save.
    for (int m : {0, 1, 3, 4})
        for (const char *n : {"TXTIngresoDesde", "TXTIngresoHasta"})
            EXPECT_FALSE(ventana.Control<EditFecha>(QString::fromLatin1(n) + QString::number(m))
                             ->Valor()
                             .isValid())
                << n << m;
    ventana.Control<EditFecha>(QStringLiteral("TXTIngresoHasta2"))->setValor(QDate(2026, 6, 30));

    ASSERT_TRUE(ventana.Acepto());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // The prefix takes positions 0 and 1, the start of the period 2 to 9 and its end 10 to 17.
    // Only the end was edited, so 20260101 stays and 20260630 replaces 20261231.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00152")).mid(2, 16),
              QStringLiteral("2026010120260630"));
    // The 32 characters after the prefix are the four dates of 8 digits. The save may write these
    // rows, but the dates have to stay blank.
    for (const char *clave : {"SI00150", "SI00151", "SI00153", "SI00154"})
        EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QString::fromLatin1(clave)).mid(2, 32).trimmed(),
                  QString())
            << clave;
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00151")).left(2),
              QStringLiteral("PR"));
}

// Two workstations on the date control: a field only the other changed stays, a field both
// changed refuses the save with the message and nothing written, keeping what was typed, and
// reading it again shows the other's; a row the other changed since it was shown is not
// deleted.
TEST_P(Contabilidad, ElControlDeFechasQueOtroPuestoCambioMientrasSeEditabaNoSePisa)
{
    fila(QStringLiteral("SI00152"), QStringLiteral("FO20260101202612312026010120260131C S N S"));
    fila(QStringLiteral("SI00153"), QStringLiteral("ST2026010120261231"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Opens a window of its own as the other workstation, applies the change and saves it, while
    // the window under test keeps what it had read before.
    const auto otroGraba = [&otro](const std::function<void(FRMContabilidad &)> &cambio) {
        otro.actuo([&cambio] {
            FRMContabilidad ventana;
            ventana.SeleccionoTab(5);
            cambio(ventana);
            // Inside a lambda ASSERT leaves only the lambda: the failure is recorded but the test
            // goes on.
            ASSERT_TRUE(ventana.Acepto());
        });
    };
    const auto hasta = [](const FRMContabilidad &v) {
        return v.Control<EditFecha>(QStringLiteral("TXTIngresoHasta2"));
    };
    FRMContabilidad ventana;
    ventana.SeleccionoTab(5);
    // First round, no clash: this window changes the end of the funds period and the other one the
    // stock prefix. Writing back the ST read at the start would undo the other's SK, so only what
    // changed here may be written.
    hasta(ventana)->setValor(QDate(2026, 6, 30));
    otroGraba([](FRMContabilidad &v) {
        escribo(v, QStringLiteral("TXTPrefijo3"), QStringLiteral("SK"));
    });
    ASSERT_TRUE(ventana.Acepto());
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00153")).left(2),
              QStringLiteral("SK"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00152")).mid(10, 8),
              QStringLiteral("20260630"));
    // After the save the window also shows the value the other workstation stored, which becomes
    // the starting point for the next comparison.
    EXPECT_EQ(texto(ventana, QStringLiteral("TXTPrefijo3")), QStringLiteral("SK"));

    // Second round, a clash: both change the same date from 30 June, this one to 30 September and
    // the other to 31 March, which is saved first.
    hasta(ventana)->setValor(QDate(2026, 9, 30));
    otroGraba([&hasta](FRMContabilidad &v) { hasta(v)->setValor(QDate(2026, 3, 31)); });
    dialogos.olvido();
    // No keeps what was typed. The save is refused all the same, and the table goes on holding the
    // other's date.
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(ventana.Acepto());
    EXPECT_EQ(hasta(ventana)->Valor(), QDate(2026, 9, 30));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00152")).mid(10, 8),
              QStringLiteral("20260331"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Otro puesto modificó el control de fechas mientras lo editaba")))
        << dialogos.mostrados()[0].texto.toStdString();
    // Yes reads the rows again and drops the date typed here. Acepto still answers false, because
    // nothing was saved.
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(ventana.Acepto());
    EXPECT_EQ(hasta(ventana)->Valor(), QDate(2026, 3, 31)) << "read again";

    // Third round: the other workstation writes a prefix in the first row after this window's last
    // reading, so what is shown no longer matches the table.
    otroGraba([](FRMContabilidad &v) {
        escribo(v, QStringLiteral("TXTPrefijo0"), QStringLiteral("VX"));
    });
    // The answers are used in order: Yes confirms the deletion, No declines to read the rows again
    // after the refusal.
    dialogos.respondo(Respuesta::Si);
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(ventana.Elimino());
    // The refusal covers the five rows, not just the one that changed.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI0015")).size(), 5);
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00150")).left(2),
              QStringLiteral("VX"));
}

TEST_P(Contabilidad, DerechosPorPestaniaYNivelParaElControlDeFechas)
{
    PerfilUsuario = QStringLiteral("PEPE    5");
    // The only S of the row is its fourth character, and tab 3, counting from 0, is the one
    // refused below; tab 7, past the end of the text, can save.
    fila(QStringLiteral("SI051PEPE    TN"), QStringLiteral("NNNS"));
    FRMContabilidad ventana;
    // The level closes this tab altogether, whereas a tab without the right can be opened and
    // refuses only when saving.
    EXPECT_FALSE(ventana.SSIndexTab1()->isTabEnabled(5)) << "level 5 below 9";
    EXPECT_TRUE(ventana.SSIndexTab1()->isTabEnabled(4));
    ventana.SeleccionoTab(7);
    escribo(ventana, QStringLiteral("TXTCodMoneda"), QStringLiteral("EUR"));
    EXPECT_TRUE(ventana.Acepto());
    ventana.SeleccionoTab(3);
    dialogos.olvido();
    EXPECT_FALSE(ventana.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo,
              QStringLiteral("Inhabilitación de la Operación"));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI371")).isEmpty());
}

TEST_P(Contabilidad, CotizacionMasAnchaQueSuCampoSeRechazaYAlCerrarSeRecargan)
{
    fila(QStringLiteral("SI00152"), QStringLiteral("FO").leftJustified(34) + QStringLiteral("B"));
    {
        // The inner block ends the window's life before the final check.
        FRMContabilidad ventana;
        ventana.SeleccionoTab(3);
        dialogos.olvido();
        // Written out, the number takes 11 characters and does not fit its column; cutting it
        // would store another rate, so the save is refused with a message that names the box.
        numero(ventana, QStringLiteral("TXTCotizacion"), 123456789.5);
        EXPECT_FALSE(ventana.Acepto());
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("Cotización 1")));
        EXPECT_TRUE(clavesTablas(QStringLiteral("SI371")).isEmpty());
        // A double click on a "Hasta" box copies its row's "Desde".
        ventana.SeleccionoTab(5);
        ventana.PongoValor(QStringLiteral("TXTIngresoDesde1"), ValorFecha(QDate(2026, 4, 1)));
        QTest::mouseDClick(ventana.Control(QStringLiteral("TXTIngresoHasta1")), Qt::LeftButton);
        EXPECT_EQ(ventana.Control<EditFecha>(QStringLiteral("TXTIngresoHasta1"))->Valor(),
                  QDate(2026, 4, 1));
        // Closed explicitly, because the reload checked below happens on closing.
        ventana.close();
    }
    // The B planted at position 34 of the funds row went straight to the table; it reaches the
    // general data in memory through the reload.
    EXPECT_EQ(DatosGenerales.PeriodoFondos.TipoContab, QStringLiteral("B"))
        << "closing reloads the general data";
}

// TEST_P only declares the tests: without this line, which supplies the engines, none of them
// would run.
TMOX_MOTORES_DE_PRUEBA(Contabilidad);

} // namespace
