// The reconciliation windows offscreen on SQLite and on PostgreSQL: the checks of Accept per
// option, the automatic update run with its generation request and its interruption by Esc,
// the manual window over what the matching left and the direct window over the book lines.
#include "BrowseGrid.h"
#include "EditFecha.h"
#include "FRMConcDirecta.h"
#include "FRMConcManual.h"
#include "FRMConciliacion.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "PruebaConciliacion.h"
#include "RutinasDorselOpcionesUsuario.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

// The cases fill FRMConciliacion through lleno, call Aceptar directly and compare the recorded
// dialogs and the database rows with what the option should leave. Options 3 and 5 open a modal
// window inside Aceptar, so cuandoSeAbra has to be called first with what to do in it; other cases
// build the manual and the direct window by themselves. The movement generator is a hook shared by
// the whole program: a case that needs it installs its own and TearDown removes it. SetUp leaves
// the bank BCO1 with a statement of zero balances and the account CAJA, which option 3 must
// refuse.
class VentanaConciliacion : public PruebaConciliacion
{
protected:
    void SetUp() override
    {
        PruebaConciliacion::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        banco(QStringLiteral("BCO1"));
        cuenta(QStringLiteral("CAJA"), QStringLiteral("E"));
        extracto(QStringLiteral("BCO1"), 0, 0);
    }
    void TearDown() override
    {
        // The generators installed by the cases may hold references to their local variables, and
        // one case expects to find none installed, so the hook must not outlive the case.
        Conciliacion::Generador() = {};
        PruebaConciliacion::TearDown();
    }
    // Runs `accion` on the modal window of that class once the run has opened it (the run
    // lets events through before, while it reads its rows).
    template <class Ventana> static void cuandoSeAbra(std::function<void(Ventana &)> accion)
    {
        // Created without a parent because it has to survive this function; it deletes itself once
        // the window has been found.
        auto *espera = new QTimer;
        espera->setInterval(5);
        QObject::connect(espera, &QTimer::timeout, [espera, accion] {
            // The cast gives null both when there is no modal window and when it is of another
            // class; the timer then tries again 5 ms later.
            auto *v = qobject_cast<Ventana *>(QApplication::activeModalWidget());
            if (v == nullptr)
                return;
            // Stopped before the action, which can let events through; another tick would run the
            // action a second time on the same window.
            espera->stop();
            espera->deleteLater();
            accion(*v);
        });
        espera->start();
    }
    template <class T> static T *control(QWidget &v, const char *nombre)
    {
        T *c = v.findChild<T *>(QString::fromLatin1(nombre));
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The
        // message names the control that was looked for.
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // The window with the option, the account and both dates as typed.
    static void lleno(FRMConciliacion &v, int opcion, const QString &banco, const QDate &desde,
                      const QDate &hasta)
    {
        // Options count from 1 and list positions from 0: option 4 is index 3.
        control<ListaOpciones>(v, "OPTListado")->setListIndex(opcion - 1);
        // Puts the option into effect, with its labels and enabled controls, before the data is
        // typed. An invalid QDate in either date stands for a field left empty.
        v.CambioOpcion();
        control<QLineEdit>(v, "TXTBanco")->setText(banco);
        control<EditFecha>(v, "TXTFechaD")->setValor(desde);
        control<EditFecha>(v, "TXTFechaH")->setValor(hasta);
    }
    // A cheque and a deposit of the statement, and a charge the books do not have.
    void movimientosDelMes()
    {
        // The cheque is H in the books and D in the statement, with the same code, number and
        // amount, so the automatic matching pairs the two.
        libro(QStringLiteral("BCO1"), {.numero = "00000001",
                                       .dh = "H",
                                       .importe = 100,
                                       .codComp = "CH",
                                       .nroComp = "00000001"});
        // Nothing in the statement answers this deposit, so it stays pending after the matching.
        libro(QStringLiteral("BCO1"), {.numero = "00000002",
                                       .dh = "D",
                                       .importe = 300,
                                       .codComp = "DP",
                                       .nroComp = "00000002"});
        lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0001"), QStringLiteral("CH"),
                      QStringLiteral("00000001"), QStringLiteral("D"), 100);
        lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0002"), QStringLiteral("GB"),
                      QStringLiteral("00000009"), QStringLiteral("D"), 15);
    }
};

// Each row of the table breaks one check and must give exactly one message, the focus on the field
// to correct and Accept enabled again.
TEST_P(VentanaConciliacion, AceptarControlaLosDatosDeCadaOpcionAntesDeCorrer)
{
    // A generator that does nothing, needed because the check box of option 4 is disabled while
    // none is installed.
    Conciliacion::Generador() = [](Conciliacion::Corrida &, const Conciliacion::PedidoGeneracion &,
                                   const std::function<void(int)> &) { return true; };
    // Makes MB a known movement code; ZZ has no such row and serves the case of the missing code.
    inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            {QStringLiteral("SI121MB"), QStringLiteral("Movimiento bancario")});
    // The movement that the case with number 00000005 runs into.
    inserto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,ORIGMOV) "
                           "VALUES (?,'MB','0001','00000005','F','Hecho','MF')"),
            {kExtracto});
    const QDate marzo = kExtracto;
    struct Caso
    {
        int opcion;
        const char *banco;
        QDate desde, hasta;
        const char *codigo, *casa, *numero; // the movement to generate, option 4
        const char *mensaje;
        const char *foco;
    };
    // The date rules differ by option. Option 2 with both dates empty is invalid, yet with only
    // the book date empty it goes on to look for the statement. Option 5 refuses an empty
    // statement date even when the other one is given. Option 1 accepts an empty account and stops
    // at the inverted range.
    const Caso casos[] = {
        {2, "BCO1", {}, {}, "", "", "", "Fecha Extracto o Fecha Contable Inválidas", "TXTFechaD"},
        {2, "BCO1", marzo, marzo.addDays(1), "", "", "", "Fecha Extracto Menor a la Contable",
         "TXTFechaD"},
        {3, "CAJA", marzo, marzo, "", "", "", "Nro. de Cuenta Inválida", "TXTBanco"},
        {3, "", marzo, marzo, "", "", "", "Nro. de Cuenta Inválida", "TXTBanco"},
        {2, "BCO1", marzo.addDays(-1), {}, "", "", "", "Extracto No Existe", "TXTFechaD"},
        {1, "", marzo.addDays(1), marzo, "", "", "", "Fecha Desde Mayor a Hasta", "TXTFechaD"},
        {5,
         "BCO1",
         {},
         marzo,
         "",
         "",
         "",
         "Fecha Extracto o Fecha Contable Inválidas",
         "TXTFechaD"},
        {4, "BCO1", marzo, marzo, "MB", "", "00000001", "Error en Datos del Movimiento", "TXTCodD"},
        {4, "BCO1", marzo, marzo, "MB", "0001", "00000005", "Movimiento Ya Existe", "TXTCodD"},
        {4, "BCO1", marzo, marzo, "ZZ", "0001", "00000006", "Código de Movimiento No Existe",
         "TXTCodD"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        FRMConciliacion v;
        v.show();
        lleno(v, c.opcion, QString::fromLatin1(c.banco), c.desde, c.hasta);
        // The box is ticked first because the code field is enabled only while it is on.
        if (c.opcion == 4) {
            control<QCheckBox>(v, "CHKGenera")->setChecked(true);
            control<QLineEdit>(v, "TXTCodD")->setText(QString::fromLatin1(c.codigo));
            control<QLineEdit>(v, "TXTCasaD")->setText(QString::fromLatin1(c.casa));
            control<QLineEdit>(v, "TXTNroD")->setText(QString::fromLatin1(c.numero));
        }
        // Forgets the dialogs of the previous case, as the list is compared whole.
        dialogos.olvido();
        v.Aceptar();
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensaje)});
        ASSERT_NE(v.focusWidget(), nullptr);
        EXPECT_EQ(v.focusWidget()->objectName(), QString::fromLatin1(c.foco));
        EXPECT_TRUE(control<QPushButton>(v, "CMDAceptar")->isEnabled());
    }

    // A user barred from an option is told so twice and nothing runs.
    inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            {QString(kPrefijoBloqueos + QStringLiteral("ANA     XF")), QStringLiteral("NNSNN")});
    // The S stands third in NNSNN, and option 3 is the one asked for here.
    FRMConciliacion barrada;
    lleno(barrada, 3, QStringLiteral("BCO1"), marzo, marzo);
    dialogos.olvido();
    barrada.Aceptar();
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_EQ(dialogos.textos().at(1), QStringLiteral("Opción No habilitada para el usuario"));
}

// Two conditions are chained: option 4 enables the check box, and the tick enables the fields of
// the movement.
TEST_P(VentanaConciliacion, LaOpcionCambiaLosRotulosYSoloLaCuatroGenera)
{
    FRMConciliacion sinGenerador;
    EXPECT_FALSE(control<QCheckBox>(sinGenerador, "CHKGenera")->isEnabled())
        << "nothing installed to generate movements";
    Conciliacion::Generador() = [](Conciliacion::Corrida &, const Conciliacion::PedidoGeneracion &,
                                   const std::function<void(int)> &) { return true; };
    FRMConciliacion v;
    auto *marco = v.findChild<QGroupBox *>();
    // Finds the date labels through their buddy controls, so the check does not depend on label
    // names. The ampersands are the keyboard shortcuts and belong to the text.
    const auto rotulos = [&] {
        QStringList r;
        for (QLabel *l : v.findChildren<QLabel *>())
            if (l->buddy() == control<EditFecha>(v, "TXTFechaD") ||
                l->buddy() == control<EditFecha>(v, "TXTFechaH"))
                r << l->text();
        return r;
    };
    EXPECT_EQ(rotulos(), (QStringList{"Fecha &Desde", "Fecha &Hasta"}));
    ASSERT_NE(marco, nullptr);
    auto *genera = control<QCheckBox>(v, "CHKGenera");
    // isEnabledTo looks at the control and its parents below the window, leaving out the state of
    // the window itself.
    EXPECT_FALSE(genera->isEnabledTo(&v));
    lleno(v, 4, {}, {}, {});
    EXPECT_EQ(rotulos(), (QStringList{"Fecha &Extracto", "&Fecha Contable"}));
    EXPECT_TRUE(genera->isEnabledTo(&v));
    EXPECT_FALSE(control<QLineEdit>(v, "TXTCodD")->isEnabledTo(&v));
    genera->setChecked(true);
    EXPECT_TRUE(control<QLineEdit>(v, "TXTCodD")->isEnabledTo(&v));
    // The box is still ticked from above when the option changes, and it must be disabled all the
    // same.
    lleno(v, 5, {}, {}, {});
    EXPECT_FALSE(genera->isEnabledTo(&v));
}

// The cheque is matched and stamped; the charge left over in the statement goes to the generator,
// and the deposit left over in the books stays as it was.
TEST_P(VentanaConciliacion, LaActualizacionSellaYPasaAGenerarLoQueQuedoDelExtracto)
{
    movimientosDelMes();
    inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            {QStringLiteral("SI121MB"), QStringLiteral("Movimiento bancario")});
    QStringList pedidos;
    Conciliacion::Generador() = [&](Conciliacion::Corrida &c,
                                    const Conciliacion::PedidoGeneracion &p,
                                    const std::function<void(int)> &cuento) {
        QStringList lineas;
        // The leftover statement lines reach the generator in this shared array, not as an
        // argument. They have to be copied here because the array is empty once Aceptar returns.
        for (qint16 i = 0; i < RutinasPemrin::RenglonesExtracto.Cantidad; ++i)
            lineas << RutinasPemrin::RenglonesExtracto[i].Rng;
        pedidos << c.cuenta.trimmed() + u' ' + p.codigo + p.casa + p.numero + u' ' +
                       lineas.join(u',');
        // Reports one movement generated, the 1 that the label shows afterwards.
        cuento(1);
        return true;
    };
    FRMConciliacion v;
    v.show();
    lleno(v, 4, QStringLiteral("BCO1"), kExtracto, kExtracto);
    control<QCheckBox>(v, "CHKGenera")->setChecked(true);
    control<QLineEdit>(v, "TXTCodD")->setText(QStringLiteral("MB"));
    control<QLineEdit>(v, "TXTCasaD")->setText(QStringLiteral("0001"));
    control<QLineEdit>(v, "TXTNroD")->setText(QStringLiteral("00000010"));
    dialogos.olvido();
    v.Aceptar();
    EXPECT_EQ(dialogos.textos(), QStringList{"Proceso Terminado"});
    EXPECT_EQ(dialogos.titulos(), QStringList{"Actualización Automática"});
    // The stamp is the statement date, read back as ISO text.
    EXPECT_EQ(sello(QStringLiteral("00000001")), kExtracto.toString(Qt::ISODate));
    EXPECT_EQ(sello(QStringLiteral("00000002")), QStringLiteral("<vacía>"));
    EXPECT_EQ(pedidos, QStringList{"BCO1 MB000100000010 0002"}) << "the charge is left";
    EXPECT_EQ(control<QLabel>(v, "LBLGenerados")->text(), QStringLiteral("1"));
    EXPECT_EQ(RutinasPemrin::RenglonesExtracto.Cantidad, 0) << "the arrays end with the run";

    // Esc during a run asks, and Yes interrupts it at the next row.
    control<QCheckBox>(v, "CHKGenera")->setChecked(false);
    dialogos.olvido();
    // The answer has to be ready before Aceptar, since the question comes up and is answered
    // inside that call.
    dialogos.respondo(Respuesta::Si);
    // The key comes once the run has begun (Accept off).
    QTimer esc;
    // With an interval of 0 it fires whenever the run lets events through. While Accept is enabled
    // the run has not begun and the tick does nothing. It stops before sending the key so that a
    // single Esc arrives.
    QObject::connect(&esc, &QTimer::timeout, [&] {
        if (control<QPushButton>(v, "CMDAceptar")->isEnabled())
            return;
        esc.stop();
        QTest::keyClick(&v, Qt::Key_Escape);
    });
    esc.start(0);
    v.Aceptar();
    EXPECT_EQ(dialogos.textos(),
              (QStringList{"Desea Interrumpir el Proceso?", "Proceso Interrumpido"}));
    EXPECT_TRUE(v.isVisible()) << "Esc during a run does not close the window";
    EXPECT_FALSE(v.Corriendo());
}

// The ZZ line has another code and number than the deposit, so the automatic matching leaves both;
// they agree only in the amount, 300, on opposite sides.
TEST_P(VentanaConciliacion, LaManualMuestraLoQueQuedaYConfirmaLoMarcado)
{
    movimientosDelMes();
    // A statement credit of the bank's own reference that settles the deposit with another of 0.
    lineaExtracto(QStringLiteral("BCO1"), QStringLiteral("0003"), QStringLiteral("ZZ"),
                  QStringLiteral("00000003"), QStringLiteral("H"), 300);
    // If the window never opened, the checks inside the action would not run and nothing would
    // fail; this flag is what tells.
    bool visto = false;
    cuandoSeAbra<FRMConcManual>([&](FRMConcManual &m) {
        visto = true;
        // The cheque pair has already been matched: of two book lines one remains, and of three
        // statement lines two.
        EXPECT_EQ(m.Table1()->CantidadFilas(), 1) << "the deposit";
        EXPECT_EQ(m.Table2()->CantidadFilas(), 2) << "the charge and the credit";
        EXPECT_EQ(m.Table1()->Texto(0, 0), QStringLiteral("31/03/2026"));
        EXPECT_TRUE(m.Eligiendo());
        // F3 on the deposit finds the credit of 300 on the other side and settles it at once.
        m.Table1()->setFilaActual(0);
        QTest::keyClick(m.Table1()->Vista(), Qt::Key_F3);
        EXPECT_EQ(m.Table1()->CantidadFilas(), 0);
        EXPECT_EQ(m.Table2()->CantidadFilas(), 1);
        EXPECT_TRUE(m.Eligiendo());
        // Closes the modal window, without which Aceptar would not return. The settlement made
        // with F3 is kept after the cancel.
        control<QPushButton>(m, "CMDCancel")->click();
    });
    FRMConciliacion v;
    v.show();
    lleno(v, 3, QStringLiteral("BCO1"), kExtracto, kExtracto);
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(visto);
    EXPECT_EQ(dialogos.textos(), QStringList{"Proceso Terminado"});
    // The settlement is written on the statement line, which takes the code of the deposit.
    EXPECT_EQ(campo(QStringLiteral("SELECT CODCONT FROM EXTRACTI WHERE RNG='0003'")).toString(),
              QStringLiteral("DP"));
    // The book line itself gets no stamp from the manual window.
    EXPECT_EQ(sello(QStringLiteral("00000002")), QStringLiteral("<vacía>"));
}

// One book line of 100 against statement lines of 60, 40 and 39,99: 60 + 39,99 = 99,99 must be
// refused for one cent, and 60 + 40 = 100 accepted.
TEST_P(VentanaConciliacion, LaManualMarcaBuscaYSoloConfirmaConElTotalIgual)
{
    banco(QStringLiteral("BCO2"));
    extracto(QStringLiteral("BCO2"), 0, 0);
    libro(QStringLiteral("BCO2"), {.numero = "00000001", .dh = "D", .importe = 100});
    for (const auto &[rng, importe] : {std::pair{"0001", 60.0}, {"0002", 40.0}, {"0003", 39.99}})
        lineaExtracto(QStringLiteral("BCO2"), QString::fromLatin1(rng), QStringLiteral("ZZ"),
                      QString::fromLatin1(rng), QStringLiteral("H"), importe);
    Conciliacion::Corrida c = corrida(QStringLiteral("BCO2"), QStringLiteral("3"));
    // Has to come before the window is built: the window receives no run and shows what this
    // matching left.
    ASSERT_TRUE(Conciliacion::ApareoMovimientos(c));
    FRMConcManual m(nullptr, 2, kExtracto, QStringLiteral("BCO2"));
    m.show();
    m.Table1()->setFilaActual(0);
    // F5 on a book line makes it the target. The left grid is then disabled and the marking goes
    // on in the other one until the choice is confirmed.
    QTest::keyClick(m.Table1()->Vista(), Qt::Key_F5);
    ASSERT_FALSE(m.Eligiendo());
    EXPECT_FALSE(m.Table1()->isEnabled());
    EXPECT_EQ(control<QLabel>(m, "LBLObjetivo")->text(), QStringLiteral("100,00"));
    dialogos.olvido();
    // F3 looks for a single line with the whole target of 100, and none of the three has it.
    QTest::keyClick(m.Table2()->Vista(), Qt::Key_F3);
    EXPECT_EQ(dialogos.textos(), QStringList{"No se encontró ningún renglón con igual Importe."});
    // Marks 60 and 39,99, the first and the third row.
    for (int fila : {0, 2}) {
        m.Table2()->setFilaActual(fila);
        QTest::keyClick(m.Table2()->Vista(), Qt::Key_F5);
    }
    EXPECT_EQ(m.Table2()->Texto(0, 5), QStringLiteral("<"));
    EXPECT_EQ(control<QLabel>(m, "LBLTotal")->text(), QStringLiteral("99,99"));
    m.Confirmo();
    EXPECT_FALSE(m.Eligiendo()) << "refused silently, the marks kept";
    // A second F5 on the same row takes its mark off; row 1 then brings the total to 100.
    m.Table2()->setFilaActual(2);
    QTest::keyClick(m.Table2()->Vista(), Qt::Key_F5);
    m.Table2()->setFilaActual(1);
    QTest::keyClick(m.Table2()->Vista(), Qt::Key_F5);
    control<QPushButton>(m, "CMDExAcep")->click();
    EXPECT_TRUE(m.Eligiendo());
    EXPECT_EQ(m.Table1()->CantidadFilas(), 0);
    // The line of 39,99 is left.
    EXPECT_EQ(m.Table2()->CantidadFilas(), 1);
    // Both statement lines point to the same book movement, so one book line can be settled by
    // several.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI WHERE CODCONT='MB' AND "
                                   "NROCOMP='00000001'")),
              2);
}

// The lines are one unstamped, one stamped with the date of the window and one stamped three days
// before. The window shows the first two, and clearing must not reach the third.
TEST_P(VentanaConciliacion, LaDirectaSellaConDobleClicYLimpiaTodoDesdeElMenu)
{
    libro(QStringLiteral("BCO1"), {.numero = "00000001", .importe = 10});
    libro(QStringLiteral("BCO1"), {.numero = "00000002", .importe = 20, .conciliada = kExtracto});
    libro(QStringLiteral("BCO1"),
          {.numero = "00000003", .importe = 30, .conciliada = kExtracto.addDays(-3)});
    bool visto = false;
    cuandoSeAbra<FRMConcDirecta>([&](FRMConcDirecta &d) {
        visto = true;
        EXPECT_EQ(d.Table1()->CantidadFilas(), 2);
        // Date and account come from the calling window; the date cannot be changed here.
        EXPECT_FALSE(control<EditFecha>(d, "TXTFechaD")->isEnabled());
        EXPECT_EQ(control<QLineEdit>(d, "TXTBanco")->text(), QStringLiteral("BCO1"));
        d.Table1()->setFilaActual(0);
        // Return on the current row stamps it at once, without waiting for Accept.
        QTest::keyClick(d.Table1()->Vista(), Qt::Key_Return);
        EXPECT_EQ(sello(QStringLiteral("00000001")), kExtracto.toString(Qt::ISODate));
        // Option 8 of the menu clears the stamps of this date, including the one that was there
        // before the window opened.
        d.Menu(QStringLiteral("8"));
        EXPECT_EQ(sello(QStringLiteral("00000001")), QStringLiteral("<vacía>"));
        EXPECT_EQ(sello(QStringLiteral("00000002")), QStringLiteral("<vacía>"));
        // Cleared lines stay in the grid, now as pending ones.
        EXPECT_EQ(d.Table1()->CantidadFilas(), 2);
        control<QPushButton>(d, "CMDAceptar")->click();
    });
    FRMConciliacion v;
    v.show();
    // Option 5 needs only the statement date, so the other goes empty.
    lleno(v, 5, QStringLiteral("BCO1"), kExtracto, {});
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(visto);
    EXPECT_EQ(dialogos.textos(), QStringList{"Proceso Terminado"});
    EXPECT_EQ(sello(QStringLiteral("00000003")), kExtracto.addDays(-3).toString(Qt::ISODate));
    // One audit record for the line stamped and one for each of the two cleared.
    EXPECT_EQ(auditadas("C"), 1);
    EXPECT_EQ(auditadas("S"), 2);
}

TEST_P(VentanaConciliacion, ConciliarTodosDesdeLaGrillaSellaCadaLineaYSeleccionadosDejaLoSellado)
{
    // The recursive query writes the 3000 lines in one statement, numbered 1 to 3000.
    inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,"
                           "IMPLOCAL) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                           "FROM n WHERE i < 3000) SELECT ?, 'MB', '0001', CAST(i AS VARCHAR(8)), "
                           "'X', '0001', 'BCO1', 'D', 1 FROM n"),
            {kContable});
    FRMConcDirecta d(nullptr, kExtracto, QStringLiteral("BCO1"));
    d.show();
    // The grid need not hold the 3000 rows at this point; the number stamped is counted in the
    // table further down.
    ASSERT_GT(d.Table1()->CantidadFilas(), 0);
    d.Table1()->setFilaActual(0);
    d.Menu(QStringLiteral("7"));
    EXPECT_EQ(
        filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECCONCIL = ?"), {kExtracto}),
        3000);
    // Stamping the whole set must leave the user on the same row.
    EXPECT_EQ(d.Table1()->FilaActual(), 0);
    // Two rows that are stamped already: stamping them again would raise the audit count to 3002.
    d.Table1()->SeleccionoFilas({1, 2});
    d.Menu(QStringLiteral("9"));
    EXPECT_EQ(auditadas("C"), 3000) << "selected lines already stamped are left as they are";
    d.Menu(QStringLiteral("8"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECCONCIL IS NULL")), 3000);
}

// The same window is accepted twice: first giving up at the output options, which ends without a
// message, then with a file name.
TEST_P(VentanaConciliacion, LosListadosPidenLaSalidaYSinEllaNoCorren)
{
    movimientosDelMes();
    FRMConciliacion v;
    v.show();
    lleno(v, 2, QStringLiteral("BCO1"), kExtracto, kExtracto);
    ListadoDePrueba::RespondoSalida(std::nullopt);
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << "given up at the output options";

    const QString archivo = base->carpeta() + QStringLiteral("conciliacion");
    ListadoDePrueba::RespondoSalida(archivo);
    v.Aceptar();
    EXPECT_EQ(dialogos.textos(), QStringList{"Proceso Terminado"});
    EXPECT_EQ(dialogos.titulos(), QStringList{"Listado de Conciliación"});
    // The name was given without an extension; the text output adds .txt.
    QFile f(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("MENOS: Debitos en extracto no tomados en libros")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PRUEBA COMPROBACION A CERO")));
    // The cheque has its match in the statement and option 4 would stamp it, but a listing leaves
    // it untouched.
    EXPECT_EQ(sello(QStringLiteral("00000001")), QStringLiteral("<vacía>"));
}

TMOX_MOTORES_DE_PRUEBA(VentanaConciliacion);

} // namespace
