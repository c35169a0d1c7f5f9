// The funds listings window on each engine: what each kind enables, the checks of "&Aceptar"
// with their messages and focus, the run through the output options into a text file, and the
// multiple selection of accounts kept across runs.

#include "CancelacionDePrueba.h"
#include "ComboMultiColumna.h"
#include "ConsultaCuentasFondos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "FRMListFondos.h"
#include "FRMSalida.h"
#include "FocoDePrueba.h"
#include "ListaOpciones.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "PruebaListadosFondos.h"
#include "ReportesFondos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "TablasCombos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test sets up rows in the engine's tables, drives one or more windows by kind of listing,
// and reads either the text file a run leaves or the messages recorded in dialogos. A kind is
// chosen with elijo() before the fields are filled, because the kind decides which of them are
// enabled, and corro() then presses the button and returns the listing's lines.
class VentanaListadosFondos : public PruebaListadosFondos
{
protected:
    void TearDown() override
    {
        // The registered search window and RespuestaConsulta are global: left as they are, they
        // would answer for the tests that follow.
        Ventanas::Retiro(RutinasPemrin::kConsultaCuentasFondos);
        RespuestaConsulta.clear();
        PruebaListadosFondos::TearDown();
    }
    // The kind's item chosen, as a click on it does.
    static void elijo(FRMListFondos &v, int tipo)
    {
        // The kinds' numbers are not positions in the list, so the items are chosen one by one
        // until Tipo() gives the one wanted. The items before it are really chosen on the way, and
        // the window reacts to them as well. With no match the test is marked as failed but goes
        // on, with the last item chosen.
        for (int i = 0; i < v.OPTListado->ListCount(); ++i) {
            v.OPTListado->setListIndex(i);
            if (v.Tipo() == tipo)
                return;
        }
        ADD_FAILURE() << "no kind " << tipo;
    }
    // "&Aceptar" with the output options answered by the text file; what it kept.
    QStringList corro(FRMListFondos &v)
    {
        const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
        // Without this, a run that keeps no file would seem to have listed what the previous one
        // did.
        QFile::remove(archivo + QStringLiteral(".txt"));
        // Prepared before the click, since the output options are asked for during it.
        ListadoDePrueba::RespondoSalida(archivo);
        v.CMDAceptar()->click();
        QFile f(archivo + QStringLiteral(".txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // With the blank lines gone, l[1] is the second line that has text, whatever the spacing
        // of the heading.
        QStringList l = QString::fromLatin1(f.readAll()).remove(QLatin1Char('\r')).split(u'\n');
        l.removeAll(QString());
        return l;
    }
};

TEST_P(VentanaListadosFondos, EachKindEnablesTheFieldsItReads)
{
    FRMListFondos v;
    // One row per kind, with the state expected of each group of fields. Some flags stand for more
    // than one control: cuentas also covers the order of the accounts, and mayor covers both
    // ledger checks.
    const struct
    {
        int tipo;
        bool cuenta, cuentas, codigo, comprobantes, balanceo, mayor, detalle, seleccion;
    } casos[] = {
        {1, false, false, false, true, true, false, false, false},
        {2, true, true, false, false, false, true, false, true},
        {3, true, true, false, false, false, false, true, false},
        {4, true, true, false, false, false, false, false, false},
        {5, false, false, true, true, false, false, false, false},
        {6, true, false, false, false, false, false, false, false},
        {7, false, false, false, false, false, false, false, false},
        {0, false, false, false, false, false, false, false, false},
        {8, true, false, false, true, false, false, false, false},
        {9, false, false, true, true, false, false, false, false},
    };
    // The same window goes through all the kinds, so each choice must also switch off what the one
    // before had enabled.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        elijo(v, c.tipo);
        EXPECT_EQ(v.FRACuenta->isEnabled(), c.cuenta);
        EXPECT_EQ(v.FRACuentas->isEnabled(), c.cuentas);
        EXPECT_EQ(v.COMOrden->isEnabled(), c.cuentas);
        EXPECT_EQ(v.FRACodigo->isEnabled(), c.codigo);
        EXPECT_EQ(v.FRAComprobantes->isEnabled(), c.comprobantes);
        EXPECT_EQ(v.CHKBalanceo->isEnabled(), c.balanceo);
        EXPECT_EQ(v.CHKCbioH->isEnabled(), c.mayor);
        EXPECT_EQ(v.CHKTotMes->isEnabled(), c.mayor);
        EXPECT_EQ(v.CHKDetalle->isEnabled(), c.detalle);
        // The window is not shown in this test, so isVisible() would be false for every control.
        // isVisibleTo(&v) tells whether the button would appear if the window did.
        EXPECT_EQ(v.CMDSelMul->isVisibleTo(&v), c.seleccion);
        // Asked relative to its frame: for kind 1 the whole frame is disabled, but the field
        // itself is not. Only the cheques, kind 8, disable the "to" account on its own, since they
        // are drawn on a single account.
        EXPECT_EQ(v.TXTCtaH->isEnabledTo(v.FRACuenta), c.tipo != 8);
        EXPECT_EQ(v.TXTCodCH->isEnabled(), c.tipo == 8);
        EXPECT_EQ(v.OPTNivel->isEnabled(), c.tipo != 7 && c.tipo != 8);
        EXPECT_EQ(v.OPTMoneda->isEnabled(), c.tipo != 7);
        // The frame of the user reports is both hidden and disabled outside kind 7.
        EXPECT_EQ(v.FRAReportes->isVisibleTo(&v), c.tipo == 7);
        EXPECT_EQ(v.FRAReportes->isEnabled(), c.tipo == 7);
        EXPECT_EQ(v.CHKForm->isEnabled(), c.tipo == 8 || c.tipo == 9);
        EXPECT_EQ(v.OPTOPRC->isEnabled(), c.tipo == 9);
    }
    // The checks that depend on another.
    elijo(v, 2);
    // The balance check hangs on the month totals: it is enabled by their tick and loses its own
    // when they are unticked.
    EXPECT_FALSE(v.CHKConSal->isEnabled());
    v.CHKTotMes->setChecked(true);
    EXPECT_TRUE(v.CHKConSal->isEnabled());
    v.CHKConSal->setChecked(true);
    v.CHKTotMes->setChecked(false);
    EXPECT_FALSE(v.CHKConSal->isChecked()) << "unticking the month totals unticks the balance";
    elijo(v, 8);
    // Two steps in a chain: the forms' tick opens the cheque frame, and only the renumbering tick
    // inside it opens the first stub number.
    EXPECT_FALSE(v.FRACheques->isEnabled());
    v.CHKForm->setChecked(true);
    EXPECT_TRUE(v.FRACheques->isEnabled());
    EXPECT_FALSE(v.TXTTalon->isEnabled());
    v.CHKRenum->setChecked(true);
    EXPECT_TRUE(v.TXTTalon->isEnabled());
    EXPECT_FALSE(v.CHKCopias->isEnabled()) << "the copies are the payment orders' forms'";
    elijo(v, 9);
    // The forms' tick made under kind 8 is still in force here. Changing the kind alone enables
    // the copies and closes the cheque frame, with no new click.
    EXPECT_TRUE(v.CHKCopias->isEnabled());
    EXPECT_FALSE(v.FRACheques->isEnabled()) << "the cheque model is the cheques' forms'";
    v.CHKForm->setChecked(false);
    EXPECT_FALSE(v.CHKCopias->isEnabled());
    elijo(v, 3);
    EXPECT_FALSE(v.FRACheques->isEnabled());
    EXPECT_FALSE(v.CHKSinMov->isEnabled());
    // In kind 3 it is the detail's tick that enables CHKSinMov.
    v.CHKDetalle->setChecked(true);
    EXPECT_TRUE(v.CHKSinMov->isEnabled());
}

TEST_P(VentanaListadosFondos, AceptarRefusesWithTheMessageAndTheFocusOnTheField)
{
    // Two cheque models listed, the second without its row of columns.
    fila(QStringLiteral("SI74100100"), QString(75, u' ') + QStringLiteral("Banco Uno"));
    fila(QStringLiteral("SI74100201"), QString(75, u' ') + QStringLiteral("Incompleto"));
    // Each row fills in the other fields its kind needs, so that just the one named is left to be
    // refused. "cheques need their value code", for example, brings both dates and a bank account,
    // and leaves only the code empty. The account and the code are empty unless given, and a null
    // modelo or talon skips the steps for the forms.
    const struct
    {
        const char *nombre;
        int tipo;
        const char *desde, *hasta;
        const char *mensaje, *titulo;
        const char *foco;
        const char *cuenta = "";
        const char *codigo = "";
        // On the forms: the model chosen and the first stub number, when renumbering.
        const char *modelo = nullptr;
        const char *talon = nullptr;
    } casos[] = {
        {"dates out of order", 1, "10052026", "01052026", "Fecha Desde Mayor a Hasta",
         "Listado por Fecha", "TXTFechaD"},
        {"balances need a to date", 3, "01012026", "", "Error en las Fechas",
         "Listado de Saldos y Cheques", "TXTFechaD"},
        {"the cash flow needs both dates, before their order", 0, "01022026", "",
         "Ambas Fechas son Obligatorias.", " Estado de Flujo de Efectivo", "TXTFechaD"},
        {"cheques need both dates", 8, "01012026", "", "Error en las Fechas", "Cheques",
         "TXTFechaD", "2001", "CH"},
        {"cheques need their value code", 8, "01012026", "31122026", "Código de Cheque faltante",
         "Cheques", "TXTCodCH", "2001", ""},
        {"cheques of a cash account", 8, "01012026", "31122026", "Nro. de Cuenta Inválida",
         "Cheques", "TXTCtaD", "1001", "CH"},
        {"cheques of no account", 8, "01012026", "31122026", "Nro. de Cuenta Inválida", "Cheques",
         "TXTCtaD", "", "CH"},
        {"a model without its row", 8, "01012026", "31122026", "Modelo Inválido", "Cheques",
         "COMModelo", "2001", "CH", "002"},
        {"renumbering from no stub", 8, "01012026", "31122026", "Nro. Talón Inicial Inválido",
         "Cheques", "TXTTalon", "2001", "CH", "001", "0"},
        {"payment orders need both dates", 9, "", "31122026", "Error en las Fechas",
         "Ordenes de Pago/Recibos", "TXTFechaD"},
        {"an impossible date", 4, "31022026", "", "Fecha Inválida", "Control de Fecha",
         "TXTFechaD"},
        {"an impossible to date", 6, "", "30022026", "Fecha Inválida", "Control de Fecha",
         "TXTFechaH"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new window for each case, so that no date, tick or account of the case before takes
        // part in the checks.
        FRMListFondos v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        elijo(v, c.tipo);
        // Typed key by key, eight digits without separators. An impossible date such as 31022026
        // can only get in this way, because no valid QDate holds it.
        QTest::keyClicks(v.TXTFechaD, QString::fromLatin1(c.desde));
        QTest::keyClicks(v.TXTFechaH, QString::fromLatin1(c.hasta));
        v.TXTCtaD->setText(QString::fromLatin1(c.cuenta));
        v.TXTCodCH->setText(QString::fromLatin1(c.codigo));
        // The model is chosen after the forms are ticked, as the cheque frame is disabled until
        // then.
        if (c.modelo != nullptr) {
            v.CHKForm->setChecked(true);
            v.COMModelo->setValor(QString::fromLatin1(c.modelo));
        }
        if (c.talon != nullptr) {
            v.CHKRenum->setChecked(true);
            v.TXTTalon->setText(QString::fromLatin1(c.talon));
        }
        // With the focus on the button beforehand, finding it on the field afterwards proves that
        // Aceptar() moved it.
        v.CMDAceptar()->setFocus();
        // Forgets whatever was said while the fields were filled in and left; the one message
        // counted below is that of Aceptar().
        dialogos.olvido();
        v.Aceptar();
        // Fatal if the count is wrong, because the next lines read the first message by its index.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QString::fromUtf8(c.titulo));
        // The focus may settle only after some events, and for a moment no widget may hold it,
        // hence the wait and the null check.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QApplication::focusWidget() != nullptr &&
                   QApplication::focusWidget()->objectName() == QLatin1String(c.foco);
        })) << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string("none"));
    }
}

TEST_P(VentanaListadosFondos, TheBalancesRunFromTheFirstMovementAndTheRunEnds)
{
    FRMListFondos v;
    elijo(v, 3);
    // A "from" date later than the March cheque. Were it respected, the listing would not cover
    // the bank's movements from the beginning.
    v.TXTFechaD->setValor(QDate(2026, 6, 1));
    v.TXTFechaH->setValor(QDate(2026, 12, 31));
    dialogos.olvido();
    const QStringList l = corro(v);
    EXPECT_FALSE(v.TXTFechaD->Valor().isValid()) << "the from date is cleared";
    ASSERT_FALSE(l.isEmpty());
    // The place of the "from" date is blank in the heading, while the "to" date is printed as
    // given.
    EXPECT_TRUE(l[1].contains(QStringLiteral("Periodo:            - 31/12/2026")))
        << l[1].toStdString();
    // The whole history of the bank: 2000 in, the March cheque out.
    EXPECT_TRUE(l.last().startsWith(QStringLiteral("TOTALES:         ")));
    // 2.000,00 in less a cheque of 500,00 leaves 1.500,00.
    EXPECT_TRUE(l.last().endsWith(QStringLiteral("1.500,00"))) << l.last().toStdString();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Listado de Saldos y Cheques"));
    EXPECT_FALSE(v.PGBImportando->isVisible());
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
}

TEST_P(VentanaListadosFondos, ThePaymentOrdersOrTheReceiptsAsChosenWithTheirCodeRange)
{
    fila(QStringLiteral("SI121OP"), QStringLiteral("Orden de Pago  OP"));
    fila(QStringLiteral("SI121RC"), QStringLiteral("Recibo         RC"));
    // The balance check is no part of this journal: ticked before, it hides nothing.
    const struct
    {
        int opcion;
        const char *codigoDesde;
        const char *titulo;
        QStringList comprobantes;
    } casos[] = {
        {0, "", "Listado de Ordenes de Pago", {"OP"}},
        {1, "", "Listado de Recibos", {"RC"}},
        {1, "RC", "Listado de Recibos", {"RC"}},
        {0, "RC", "Listado de Ordenes de Pago", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.titulo) + " from " + c.codigoDesde);
        FRMListFondos v;
        // The balance check can be ticked only in kind 1, so the window passes through that kind
        // before going to 9.
        elijo(v, 1);
        v.CHKBalanceo->setChecked(true);
        elijo(v, 9);
        v.OPTOPRC->setListIndex(c.opcion);
        v.COMCodD->setValor(QString::fromLatin1(c.codigoDesde));
        v.TXTFechaD->setValor(QDate(2026, 1, 1));
        v.TXTFechaH->setValor(QDate(2026, 12, 31));
        dialogos.olvido();
        const QStringList l = corro(v);
        // The title stands over the heading's first rule.
        const qsizetype raya = l.indexOf(QString(131, u'-'));
        // indexOf gives -1 when the rule is missing, and the title is read from the line above it,
        // so the rule has to be at position 1 or later.
        ASSERT_GE(raya, 1);
        EXPECT_EQ(l[raya - 1].trimmed(), QString::fromLatin1(c.titulo));
        QStringList comprobantes;
        // The label "COD.COMP.: " is 11 characters long, so the two characters after it are the
        // code. The codes are gathered in printed order with repetitions, and an order listed
        // twice would make the comparison fail.
        for (const QString &t : l)
            if (const qsizetype i = t.indexOf(QStringLiteral("COD.COMP.: ")); i >= 0)
                comprobantes << t.mid(i + 11, 2);
        EXPECT_EQ(comprobantes, c.comprobantes);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Proceso Terminado"));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Ordenes de Pago/Recibos"));
    }
}

TEST_P(VentanaListadosFondos, ThePaymentOrdersFormsGoToThePrinterTheScreenOrTheWordProcessor)
{
    // archivo tells whether the text file, "AA", is among the outputs offered: it is for the
    // listing and is not for the forms, while "PP" is expected in both.
    const struct
    {
        bool formulario;
        bool archivo;
    } casos[] = {{true, false}, {false, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.formulario ? "forms" : "listing");
        FRMListFondos v;
        elijo(v, 9);
        v.CHKForm->setChecked(c.formulario);
        v.TXTFechaD->setValor(QDate(2026, 1, 1));
        v.TXTFechaH->setValor(QDate(2026, 12, 31));
        QStringList destinos;
        // Set before Aceptar(), which opens the output options. When they appear, the function
        // notes the value of each output in the combo and then presses their cancel button, so
        // that nothing is produced.
        alMostrarse<FRMSalida>([&destinos](FRMSalida *s) {
            const auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            for (int i = 0; i < combo->count(); ++i)
                destinos << combo->itemData(i).toString();
            s->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
        });
        dialogos.olvido();
        v.Aceptar();
        EXPECT_TRUE(destinos.contains(QStringLiteral("PP"))) << destinos.join(u' ').toStdString();
        EXPECT_EQ(destinos.contains(QStringLiteral("AA")), c.archivo);
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "a refused output ends without a word";
    }
}

TEST_P(VentanaListadosFondos, TheAccountsChosenStayForTheNextRunUntilTheKindChanges)
{
    QString modo;
    // RespuestaConsulta carries data both ways. The window leaves its request there, which the
    // function keeps in modo, and the answer takes its place before the dialog is accepted.
    Ventanas::Registro(RutinasPemrin::kConsultaCuentasFondos, [&modo](QWidget *padre) {
        auto *d = new QDialog(padre);
        alMostrarse<QDialog>([&modo](QDialog *abierta) {
            modo = RespuestaConsulta;
            // The answer is a run of codes padded to 12 characters. Three accounts and a blank
            // place make 48 characters, out of order on purpose: the window has to show 1001 as
            // the first and 3001 as the last, and not take the blank place for an account.
            RespuestaConsulta = QStringLiteral("3001").leftJustified(12) +
                                QStringLiteral("1001").leftJustified(12) +
                                QStringLiteral("2001").leftJustified(12) + QString(12, u' ');
            abierta->accept();
        });
        return d;
    });
    FRMListFondos v;
    elijo(v, 2);
    v.CMDSelMul->click();
    EXPECT_EQ(modo, QStringLiteral("SV"));
    EXPECT_EQ(v.TXTCtaD->text(), QStringLiteral("1001"));
    EXPECT_EQ(v.TXTCtaH->text(), QStringLiteral("3001"));
    // The button's text tells whether a selection is held: "C" with one, "...." without.
    EXPECT_EQ(v.CMDSelMul->text(), QStringLiteral("C"));
    // Narrowed to two of them: both runs list those two and no other.
    RespuestaConsulta.clear();
    Ventanas::Registro(RutinasPemrin::kConsultaCuentasFondos, [](QWidget *padre) {
        auto *d = new QDialog(padre);
        alMostrarse<QDialog>([](QDialog *abierta) {
            // This time 24 characters, two accounts with no blank place after them.
            RespuestaConsulta =
                QStringLiteral("3001").leftJustified(12) + QStringLiteral("1001").leftJustified(12);
            abierta->accept();
        });
        return d;
    });
    v.CMDSelMul->click();
    // Account 2001 lies between 1001 and 3001, so a listing by range would include it. Its absence
    // shows that the chosen accounts decide, and the second pass shows that the first run did not
    // use the selection up.
    for (int corrida = 0; corrida < 2; ++corrida) {
        SCOPED_TRACE(corrida);
        const QStringList l = corro(v);
        EXPECT_EQ(ListadoDePrueba::Cuento(l.join(u'\n'), QStringLiteral("^     TOT\\. ")), 2);
        EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("TOT. 2001")));
        EXPECT_EQ(v.CMDSelMul->text(), QStringLiteral("C"));
    }
    // Leaving kind 2 is enough to drop the selection; coming back does not restore it.
    elijo(v, 4);
    elijo(v, 2);
    EXPECT_TRUE(v.Seleccion().isEmpty());
    EXPECT_EQ(v.CMDSelMul->text(), QStringLiteral("...."));
}

TEST_P(VentanaListadosFondos, CancelAsksWhetherToInterruptAndAnInterruptedRunKeepsNoFile)
{
    // The answer to the question decides both the closing message and whether the text file is
    // kept.
    const struct
    {
        Dialogos::Respuesta respuesta;
        const char *final;
        bool archivo;
    } casos[] = {
        {Dialogos::Respuesta::Si, "Proceso Interrumpido", false},
        {Dialogos::Respuesta::No, "Proceso Terminado", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.final);
        FRMListFondos v;
        elijo(v, 1);
        dialogos.olvido();
        // Given ahead, because the question comes up in the middle of the run, inside corro().
        dialogos.respondo(c.respuesta);
        QStringList l;
        {
            // It acts on the two buttons while it exists. The block limits it to this run, so it
            // is gone before the results are checked.
            const CancelacionAlEmpezar usuario(
                *v.CMDAceptar(), *v.findChild<QPushButton *>(QStringLiteral("CMDCancelar")));
            l = corro(v);
        }
        EXPECT_EQ(!l.isEmpty(), c.archivo);
        // First the question, then the end of the run. The question bears the title of the window
        // and the closing message that of the kind listed.
        ASSERT_EQ(dialogos.mostrados().size(), 2);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Desea Interrumpir el Proceso?"));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Listados de Movimientos"));
        EXPECT_EQ(dialogos.mostrados()[1].texto, QString::fromLatin1(c.final));
        EXPECT_EQ(dialogos.mostrados()[1].titulo, QStringLiteral("Listado por Fecha"));
        EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    }
}

TEST_P(VentanaListadosFondos, ABarredKindIsToldTwiceAndNothingRuns)
{
    // The name fills eight places, the same ones it takes in the key of the rows of blocks written
    // below.
    PerfilUsuario = QStringLiteral("ANA     1");
    // The ledger (2) and the cash-flow statement (10) barred.
    QString bloqueos(30, u'N');
    // The positions count from 1 and the string from 0: index 1 is position 2, the ledger, and
    // index 9 is position 10, the cash-flow statement, whose kind here is 0.
    bloqueos[1] = bloqueos[9] = u'S';
    const struct
    {
        int tipo;
        bool barrado;
    } casos[] = {{2, true}, {0, true}, {4, false}};
    {
        // Renumbering barred (position 21) is off from the start.
        QString solo(30, u'N');
        solo[20] = u'S';
        fila(kPrefijoBloqueos + QStringLiteral("ANA     LF"), solo);
        // Built after the row is written, so that the block already counts when the window opens.
        FRMListFondos v;
        elijo(v, 8);
        v.CHKForm->setChecked(true);
        // Still disabled with the forms ticked: the user's block prevails over the tick.
        EXPECT_FALSE(v.CHKRenum->isEnabled());
        EXPECT_FALSE(v.CHKRenum->isChecked());
        // The next row uses the same key, so this one has to go first.
        inserto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE=?"),
                {QString(kPrefijoBloqueos + QStringLiteral("ANA     LF"))});
    }
    fila(kPrefijoBloqueos + QStringLiteral("ANA     LF"), bloqueos);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        FRMListFondos v;
        // Choosing a barred kind is still possible; the refusal comes with Aceptar().
        elijo(v, c.tipo);
        v.TXTFechaD->setValor(QDate(2026, 1, 1));
        v.TXTFechaH->setValor(QDate(2026, 12, 31));
        dialogos.olvido();
        if (c.barrado) {
            // Refused before the output options are asked.
            v.Aceptar();
            ASSERT_EQ(dialogos.mostrados().size(), 2);
            EXPECT_EQ(dialogos.mostrados()[0].titulo,
                      QStringLiteral("Inhabilitación de la Operación"));
            EXPECT_EQ(dialogos.mostrados()[1].texto,
                      QStringLiteral("Opción No habilitada para el usuario."));
        } else {
            // The user's row is in force here as well, but kind 4 is not marked in it and the
            // listing comes out.
            EXPECT_FALSE(corro(v).isEmpty());
        }
    }
    // The profile is global, and the tests after this one would otherwise run as this user.
    PerfilUsuario.clear();
}

TEST_P(VentanaListadosFondos, TheChequeAccountGivesItsCurrencyAndItsModel)
{
    // A second bank account in the other currency, with cheque model 002 assigned to it by the
    // update that follows.
    plan(QStringLiteral("2002"), QStringLiteral("B"), QStringLiteral("Banco Dolares"),
         QStringLiteral("1.1.03"), QStringLiteral("E"));
    inserto(QStringLiteral("UPDATE PLANCTAS SET MODELOCHEQ='002' WHERE NROCUENTA='2002'"), {});
    fila(QStringLiteral("SI74100100"), QString(75, u' ') + QStringLiteral("Banco Uno"));
    fila(QStringLiteral("SI74100200"), QString(75, u' ') + QStringLiteral("Banco Dolares"));
    // moneda is the position expected in the currency list. The model is taken from the account
    // only when forms are to be printed: the second case uses the same account without them and
    // stays on 001.
    const struct
    {
        const char *cuenta;
        bool formulario;
        int moneda;
        const char *modelo;
    } casos[] = {
        {"2002", true, 1, "002"},
        {"2002", false, 1, "001"},
        {"2001", true, 0, "001"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cuenta);
        FRMListFondos v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        elijo(v, 8);
        v.CHKForm->setChecked(c.formulario);
        // Starts from the opposite currency, 0 when 1 is expected and the reverse, so the right
        // value can come only from the account.
        v.OPTMoneda->setListIndex(1 - c.moneda);
        v.TXTCtaD->setFocus();
        QTest::keyClicks(v.TXTCtaD, QString::fromLatin1(c.cuenta));
        // The account is typed and then left with the Tab key, as a user would do, and the
        // currency and the model are looked at after that.
        FocoDePrueba::DejoConTab(*v.TXTCtaD);
        EXPECT_EQ(v.OPTMoneda->ListIndex(), c.moneda);
        EXPECT_EQ(v.COMModelo->Valor(), QString::fromLatin1(c.modelo));
    }
}

TEST_P(VentanaListadosFondos, AUserReportPrintedOrWrittenWithoutAskingForTheOutput)
{
    // The company's folder is global. It points to the test's own directory meanwhile, with the
    // closing slash added, and the guard puts the old one back even when an ASSERT leaves the test
    // early.
    const QString carpeta = std::exchange(DirectorioEmpresaActual, m_dir.path() + u'/');
    const auto vuelta = qScopeGuard([carpeta] { DirectorioEmpresaActual = carpeta; });
    // Builds a row of 100 characters, with texto at the start and otro at a position counted from
    // 1: position 36 is index 35. Each replacement is as long as what it covers, so the width
    // stays at 100.
    const auto funcion = [](const QString &texto, int posicion = 1, const QString &otro = {}) {
        QString f(100, u' ');
        f.replace(0, texto.size(), texto);
        f.replace(posicion - 1, otro.size(), otro);
        return f;
    };
    fila(QStringLiteral("SIRE10100000"), funcion(QStringLiteral("Disponibles")));
    fila(QStringLiteral("SIRE10100004"), funcion(QStringLiteral("Debitos")));
    fila(QStringLiteral("SIRE10100100"), funcion(QStringLiteral("Caja")));
    fila(QStringLiteral("SIRE10100101"), funcion(QStringLiteral("1001"), 36, QStringLiteral("1")));
    // Report 02 differs from 01 in the "C" at position 25, and that is what makes the window
    // refuse it at the end.
    fila(QStringLiteral("SIRE10200000"),
         funcion(QStringLiteral("Contable"), 25, QStringLiteral("C")));
    FRMListFondos v;
    elijo(v, 7);
    v.TXTFechaD->setValor(QDate(2026, 1, 1));
    v.TXTFechaH->setValor(QDate(2026, 12, 31));
    v.COMReporte->setValor(QStringLiteral("01"));
    // Makes sure the combo took report 01 before anything is run with it.
    ASSERT_EQ(v.COMReporte->Valor(), QStringLiteral("01"));

    // Printed: through the output options.
    const QStringList impreso = corro(v);
    // The amount takes 17 places, so the 8 characters of 1.200,00 have nine blanks before them.
    EXPECT_TRUE(impreso.contains(QStringLiteral("| 001 | Caja                           |") +
                                 QStringLiteral("1.200,00").rightJustified(17) + u'|'))
        << impreso.join(u'\n').toStdString();
    // Printing alone must not write the report's file.
    EXPECT_FALSE(QFile::exists(ReportesFondos::Archivo()));

    // Written alone: no output options, the file and the end of the run.
    v.OPTImpGra->setListIndex(1);
    // An answer that would give up the run, left there to see whether anyone asks for it.
    ListadoDePrueba::RespondoSalida(std::nullopt);
    dialogos.olvido();
    v.CMDAceptar()->click();
    // The answer is still waiting, so the options were not opened. Discarding it also keeps it
    // from answering a later question.
    EXPECT_EQ(DescartoRespuestasPendientes(), 1) << "the output options were asked for";
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Proceso Terminado")});
    QFile f(ReportesFondos::Archivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The same 1.200,00 is written here as a plain number, without separators, and the name goes
    // in quotes.
    EXPECT_TRUE(f.readAll().startsWith(" 1 ,\"Caja\",  1200,  0, "));

    // A report of another kind: refused, and the run told as interrupted.
    v.COMReporte->setValor(QStringLiteral("02"));
    dialogos.olvido();
    // OPTImpGra is still on the written output, so no answer for the output options is prepared.
    // The refusal comes first and the end of the run after it.
    v.CMDAceptar()->click();
    EXPECT_EQ(dialogos.textos(), (QStringList{QStringLiteral("Reporte Inválido."),
                                              QStringLiteral("Proceso Interrumpido")}));
    EXPECT_EQ(dialogos.titulos().value(0), QStringLiteral("Reportes"));
}

TMOX_MOTORES_DE_PRUEBA(VentanaListadosFondos);

} // namespace
