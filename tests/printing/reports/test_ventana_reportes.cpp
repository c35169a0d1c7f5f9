// The user report windows offscreen: the head saved and cleared through the window, and the
// lines editor's lines, copies, accounts and generation from the funds-account lookup.

#include "ConsultaContable.h"
#include "ConsultaCuentasFondos.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMReportes.h"
#include "FRMReportesReng.h"
#include "ParametrosConsulta.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "VentanasImpresion.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the report windows as a user would, with typed keys and clicked buttons, and then checks
// the stored rows as well as the screen. Windows and lookups pass values through globals such as
// RespuestaConsulta and CodigoConsulta: the caller sets one, the window opened reads it and may
// leave its answer there. Each test therefore sets the global before creating the window, and the
// globals and registered lookups are cleared afterwards.
class VentanaReportes : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be checked here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        VentanasImpresion::Registro();
    }

    void TearDown() override
    {
        Ventanas::Retiro(RutinasPemrin::kConsultaCuentasFondos);
        // A leftover answer would be read by the next lines editor as its report code.
        RespuestaConsulta.clear();
        EmpresaDePrueba::TearDown();
    }

    // Clears the field and sends real key events, so validators and edit handlers run as they do
    // for a user. A failed ASSERT ends this helper but not the test that called it.
    static void tipeo(QWidget *campo, const QString &texto)
    {
        auto *linea = qobject_cast<QLineEdit *>(campo);
        ASSERT_NE(linea, nullptr);
        linea->clear();
        QTest::keyClicks(linea, texto);
    }

    template <class V> static void clic(V &ventana, const char *boton)
    {
        // The template keyword is needed because the type of ventana depends on V.
        auto *b = ventana.template findChild<QPushButton *>(QString::fromLatin1(boton));
        ASSERT_NE(b, nullptr) << boton;
        // A click on a disabled button is silently ignored by Qt, so the state is checked first;
        // otherwise the failure would show up later as a missing row.
        ASSERT_TRUE(b->isEnabled()) << boton;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_P(VentanaReportes, LaCabezaTipeadaSeGrabaYSusTitulosBorradosSeEliminan)
{
    FRMReportes v;
    v.show();
    tipeo(v.CamposCabeza().Control(QStringLiteral("TXTCodigo")), QStringLiteral("7"));
    // Enter on the code looks the report up, and the state "Nuevo" shows that none was found.
    QTest::keyClick(v.CamposCabeza().Control(QStringLiteral("TXTCodigo")), Qt::Key_Return);
    EXPECT_EQ(v.Estado(), QStringLiteral("Nuevo"));
    tipeo(v.CamposCabeza().Control(QStringLiteral("TXTNombre")), QStringLiteral("Bancos"));
    clic(v, "CMDContinuar");
    tipeo(v.CamposDatos().Control(QStringLiteral("TXTTitulo0")), QStringLiteral("Titulo uno"));
    // Grid row r is stored under sequence 04 + r, so the first row goes to SIRE10700004 and the
    // tenth to SIRE10700013.
    v.Tabla1()->item(0, 1)->setText(QStringLiteral("Enero"));
    v.Tabla1()->item(9, 5)->setText(QStringLiteral("Total"));
    clic(v, "CMDAceptar");
    EXPECT_EQ(v.Estado(), QStringLiteral("Actualizando"));
    // Sequences 02 and 03 are written although one title was typed; in contrast, the untouched
    // heading rows 05 to 12 are left out.
    EXPECT_EQ(clavesTablas(QStringLiteral("SIRE1")),
              (QStringList{QStringLiteral("SIRE10700000"), QStringLiteral("SIRE10700001"),
                           QStringLiteral("SIRE10700002"), QStringLiteral("SIRE10700003"),
                           QStringLiteral("SIRE10700004"), QStringLiteral("SIRE10700013")}));
    // One column and type F were not typed: they are what the window gives a new report.
    EXPECT_EQ(funcionTablas(QStringLiteral("SIRE10700000")),
              QStringLiteral("Bancos").leftJustified(21) + QStringLiteral("1  F"));

    // Read again by another window, the headings cleared and saved: their rows go.
    FRMReportes otra;
    otra.show();
    tipeo(otra.CamposCabeza().Control(QStringLiteral("TXTCodigo")), QStringLiteral("07"));
    clic(otra, "CMDContinuar");
    EXPECT_EQ(otra.Estado(), QStringLiteral("Actualizando"));
    EXPECT_EQ(otra.Tabla1()->item(0, 1)->text(), QStringLiteral("Enero"));
    EXPECT_EQ(otra.CamposDatos().Valor(QStringLiteral("TXTTitulo0")).toString(),
              QStringLiteral("Titulo uno"));
    otra.Tabla1()->item(0, 1)->setText({});
    otra.Tabla1()->item(9, 5)->setText({});
    clic(otra, "CMDAceptar");
    // The four rows left are sequences 00 to 03.
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107")), 4);

    // Deleting asks, then the window is a new one.
    dialogos.respondo(Dialogos::Respuesta::Si);
    clic(otra, "CMDEliminar");
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107")), 0);
    EXPECT_TRUE(otra.CamposCabeza().Valor(QStringLiteral("TXTCodigo")).toString().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// Works through the lines tab, then the accounts tab, and back. Both tabs share the list LSTDatos,
// so what its rows mean depends on the current tab.
TEST_P(VentanaReportes, LosRenglonesSeGrabanCopianYGeneranSusCuentas)
{
    // The rows are written straight into the table, so the window is tested on reading them before
    // it has saved anything.
    filaTablas(QStringLiteral("SIRE10700500"),
               QStringLiteral("Bancos").leftJustified(30) + QStringLiteral(" 1 2"));
    filaTablas(QStringLiteral("SIRE10700507"), QStringLiteral("1.1.01"));
    // The editor takes its report code from this global, so it must be set before the window is
    // created. The check below that it is empty shows the window consumed it.
    RespuestaConsulta = QStringLiteral("07");
    FRMReportesReng v;
    v.show();
    // Key and focus handling need an active window, so the test waits for it before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    EXPECT_EQ(v.Codigo(), QStringLiteral("07"));
    EXPECT_TRUE(RespuestaConsulta.isEmpty());
    ASSERT_EQ(v.LSTDatos()->count(), 1);
    Campos::Tabla &campos = v.CamposRenglon();
    EXPECT_EQ(campos.Valor(QStringLiteral("TXTGrupo")).toString(), QStringLiteral("005"));
    // The months keep their slots: " 1" is the first.
    EXPECT_EQ(campos.Valor(QStringLiteral("TXTMeses")).toString(), QStringLiteral(" 1 2"));

    // A new line; a months text with 25 is refused first.
    tipeo(campos.Control(QStringLiteral("TXTGrupo")), QStringLiteral("3"));
    tipeo(campos.Control(QStringLiteral("TXTTexto")), QStringLiteral("Caja"));
    tipeo(campos.Control(QStringLiteral("TXTMeses")), QStringLiteral("1 25"));
    // "1 25" splits into the slots "1 " and "25", and 25 is above the highest month.
    clic(v, "CMDAceptar");
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Verifique los meses."));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107003")), 0);
    tipeo(campos.Control(QStringLiteral("TXTMeses")), QStringLiteral("1 2"));
    clic(v, "CMDAceptar");
    // The months are stored as typed, "1 2" and not " 1 2", because a slot keeps the side on which
    // its blank stands.
    EXPECT_EQ(funcionTablas(QStringLiteral("SIRE10700300")),
              QStringLiteral("Caja").leftJustified(30) + QStringLiteral("1 2"));
    ASSERT_EQ(v.LSTDatos()->count(), 2);

    // Line 5 copied to 12.
    v.LSTDatos()->setCurrentRow(1);
    tipeo(v.findChild<QLineEdit *>(QStringLiteral("TXTNueCod")), QStringLiteral("12"));
    clic(v, "CMDCopiar");
    // The copy brings account 07 along under the same sequence.
    EXPECT_EQ(clavesTablas(QStringLiteral("SIRE107012")),
              (QStringList{QStringLiteral("SIRE10701200"), QStringLiteral("SIRE10701207")}));
    EXPECT_EQ(v.LSTDatos()->count(), 3);

    // The accounts of line 5: three chosen in the lookup follow sequence 07.
    v.LSTDatos()->setCurrentRow(1);
    ASSERT_EQ(campos.Valor(QStringLiteral("TXTGrupo")).toString(), QStringLiteral("005"));
    v.SSIndexTab1()->setCurrentIndex(1);
    ASSERT_EQ(v.LSTDatos()->count(), 1);
    EXPECT_EQ(campos.Valor(QStringLiteral("TXTSecuencia")).toString(), QStringLiteral("07"));
    EXPECT_FALSE(v.findChild<QPushButton *>(QStringLiteral("CMDCopiar"))->isEnabled());
    QString modo;
    // Replaces the funds-account lookup with a plain dialog, so no real lookup has to be operated.
    Ventanas::Registro(RutinasPemrin::kConsultaCuentasFondos, [&modo](QWidget *padre) {
        auto *d = new QDialog(padre);
        // Runs when the dialog shows: it notes the mode left in the global, then overwrites it
        // with three accounts in slots of 12 characters. The answer must be in place before
        // accept, because the editor reads it once the dialog closes.
        alMostrarse<QDialog>([&modo](QDialog *abierta) {
            modo = RespuestaConsulta;
            RespuestaConsulta = QStringLiteral("1.1.02").leftJustified(12) +
                                QStringLiteral("1.1.03").leftJustified(12) +
                                QStringLiteral("1.1.04");
            abierta->accept();
        });
        return d;
    });
    // The centre typed here acts as the template, and each generated account receives it.
    tipeo(campos.Control(QStringLiteral("TXTCCosto")), QStringLiteral("CC9"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    clic(v, "CMDCtasInst");
    EXPECT_EQ(modo, QStringLiteral("SV"));
    EXPECT_EQ(clavesTablas(QStringLiteral("SIRE107005")),
              (QStringList{QStringLiteral("SIRE10700500"), QStringLiteral("SIRE10700507"),
                           QStringLiteral("SIRE10700508"), QStringLiteral("SIRE10700509"),
                           QStringLiteral("SIRE10700510")}));
    // The expected text has 26 characters although up to 30 are taken: without amounts the stored
    // text ends at the N.
    EXPECT_EQ(funcionTablas(QStringLiteral("SIRE10700509")).left(30),
              QString(QStringLiteral("1.1.03").leftJustified(12) +
                      QStringLiteral("CC9").leftJustified(13) + QStringLiteral("N")));
    EXPECT_EQ(v.LSTDatos()->count(), 4);

    // An account typed with a bad range is refused; sequence 00 too.
    tipeo(campos.Control(QStringLiteral("TXTSecuencia")), QStringLiteral("11"));
    tipeo(campos.Control(QStringLiteral("TXTCuenta")), QStringLiteral("R000-010"));
    // Focus goes to the account field first, so that Enter is treated as leaving that field.
    campos.Control(QStringLiteral("TXTCuenta"))->setFocus();
    QTest::keyClick(campos.Control(QStringLiteral("TXTCuenta")), Qt::Key_Return);
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Error en rango"));
    // A refused range keeps the focus there.
    EXPECT_EQ(v.AlEnter(campos.Control(QStringLiteral("TXTCuenta"))), EfectoEnter::Queda);
    EXPECT_FALSE(v.ValidaCuenta());
    tipeo(campos.Control(QStringLiteral("TXTCuenta")), QStringLiteral("R001-010"));
    EXPECT_TRUE(v.ValidaCuenta());
    // A reference adds up lines of the report and has no centre of its own, so accepting one
    // switches which of the two fields can be used.
    EXPECT_TRUE(campos.Control(QStringLiteral("TXTSumaReng"))->isEnabled());
    EXPECT_FALSE(campos.Control(QStringLiteral("TXTCCosto"))->isEnabled());
    tipeo(campos.Control(QStringLiteral("TXTSumaReng")), QStringLiteral("+1+2"));
    clic(v, "CMDAceptar");
    // The account is padded over both the 12 characters of the code and the 13 of the empty
    // centre.
    EXPECT_EQ(funcionTablas(QStringLiteral("SIRE10700511")),
              QStringLiteral("R001-010").leftJustified(25) + QStringLiteral("N    +1+2"));

    // Deleting the line takes its accounts.
    v.SSIndexTab1()->setCurrentIndex(0);
    v.LSTDatos()->setCurrentRow(1);
    ASSERT_EQ(campos.Valor(QStringLiteral("TXTGrupo")).toString(), QStringLiteral("005"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    clic(v, "CMDEliminar");
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107005")), 0);
    EXPECT_EQ(cuentaTablas(QStringLiteral("SIRE107012")), 2);
    EXPECT_EQ(v.LSTDatos()->count(), 2);
    EXPECT_TRUE(finales.isEmpty());
}

// Opens the lookup of the centre field under several settings and checks which class of code was
// asked for and what came back.
TEST_P(VentanaReportes, ElCentroDeCostoSeEligeDeLaConsultaContableDeSuClase)
{
    RespuestaConsulta = QStringLiteral("07");
    FRMReportesReng v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.SSIndexTab1()->setCurrentIndex(1);
    Campos::Tabla &campos = v.CamposRenglon();
    auto *centro = qobject_cast<QLineEdit *>(campos.Control(QStringLiteral("TXTCCosto")));
    ASSERT_NE(centro, nullptr);
    auto *area = qobject_cast<QCheckBox *>(campos.Control(QStringLiteral("CHKANegoc")));
    ASSERT_NE(area, nullptr);
    QStringList pedidos;
    Ventanas::Registro(RutinasPemrin::kConsultaContable, [&pedidos](QWidget *padre) {
        pedidos << CodigoConsulta;
        CodigoConsulta =
            (CodigoConsulta == QLatin1String("AN") ? QStringLiteral("AN7") : QStringLiteral("CC4"))
                .leftJustified(12);
        auto *d = new QDialog(padre);
        alMostrarse<QDialog>([](QDialog *abierta) { abierta->accept(); });
        return d;
    });
    // A case gives the accounting mode and the business-area box, then the class expected to be
    // requested and the text expected in the field. An empty request means that no lookup may
    // open.
    struct Caso
    {
        const char *modo;
        bool area;
        const char *pedido, *campo;
    };
    // No accounting keeps no lookup; business areas come only from the accounting program.
    const Caso casos[] = {{"T", false, "CC", "CC4"},
                          {"C", true, "AN", "AN7"},
                          {"T", true, "", ""},
                          {"N", false, "", ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + (c.area ? " AN" : " CC"));
        DatosGenerales.ImpProv = QString::fromLatin1(c.modo);
        area->setChecked(c.area);
        // Field and request list are reset for each case, so an earlier answer cannot make a later
        // case pass.
        centro->setEnabled(true);
        centro->clear();
        pedidos.clear();
        // The event is sent to the field itself, with local and global positions that agree, as a
        // right click would give.
        QContextMenuEvent clicDerecho(QContextMenuEvent::Mouse, QPoint(2, 2),
                                      centro->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(centro, &clicDerecho);
        EXPECT_EQ(pedidos.join(QString()), QString::fromLatin1(c.pedido));
        // The field receives "CC4" without the padding of the answer.
        EXPECT_EQ(centro->text(), QString::fromLatin1(c.campo));
        EXPECT_TRUE(CodigoConsulta.isEmpty()) << "the answer is not left for another window";
        EXPECT_TRUE(centro->isEnabled());
    }
    // This lookup is withdrawn here because TearDown removes a different one, and its callback
    // refers to the local list pedidos.
    Ventanas::Retiro(RutinasPemrin::kConsultaContable);
    DatosGenerales.ImpProv.clear();
}

// Instantiates the window tests for the same engines; without it they would not run.
TMOX_MOTORES_DE_PRUEBA(VentanaReportes);

} // namespace
