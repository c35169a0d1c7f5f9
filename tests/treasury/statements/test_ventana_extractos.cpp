// The bank statements window on SQLite and on PostgreSQL: the list by date range, a new
// statement keyed, balanced through its balance fields and accepted, the refusals of its checks
// and its delete.
#include "Auditoria.h"
#include "BrowseGrid.h"
#include "ClsExtracti.h"
#include "ComboMultiColumna.h"
#include "DosPuestos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "FRMExtractos.h"
#include "FilasGrilla.h"
#include "GestionExtractos.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "PruebaFondos.h"
#include "RutasDePrueba.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselOpcionesUsuario.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

// Drives a bank statement window through its own methods, key presses and sent focus events, then
// reads the tables back to see what was stored. A statement is a header in EXTRACTC, keyed by date
// and account, with its lines in EXTRACTI. Procesar picks the operation, Continuar settles the
// key, and Aceptar ends the entry and empties Modo. The figure checked throughout is the
// difference: previous balance plus D lines less H lines less current balance, which must be zero
// to accept. Answers to dialogs are set before the call that opens them, and their texts are read
// afterwards.
const QDate kFinDeMarzo(2026, 3, 31);

// Gives each test three accounts, a user profile, and helpers that write rows without going
// through the window. A window already open does not know of such rows until it is told to read
// again, so tests write first and build the window after, or call CalculoDiferencia.
class VentanaExtractos : public PruebaFondos
{
protected:
    // The accounts and flags go in after the base class has prepared the connection they are
    // written through.
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that method, so it has
        // to be asked about here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // This flag and the two values after it are globals that outlive the test, which is why
        // TearDown puts them back.
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        // The user name is padded to eight characters before the final digit; the lock row
        // inserted in the checks test uses the same padded name in its key.
        PerfilUsuario = QStringLiteral("ANA     1");
        // Two accounts of type B, which a statement accepts, and one of type E, which it refuses.
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"));
        cuenta(QStringLiteral("BCO2"), QStringLiteral("B"));
        cuenta(QStringLiteral("CAJA"), QStringLiteral("E"));
    }
    // Googletest runs this even when SetUp was skipped or failed, so it only resets globals before
    // handing over to the base class.
    void TearDown() override
    {
        DatosGenerales.Audit = false;
        ControlDeClaves = false;
        PerfilUsuario.clear();
        PruebaFondos::TearDown();
    }
    // Saves one line through the same class and routine as production code, with the line's own
    // date equal to the statement's. It sets no statement code, so a test that needs one updates
    // the row afterwards. It returns void because ASSERT_TRUE needs that, and a failure here ends
    // only this helper, not the calling test.
    static void linea(const QDate &fecha, const QString &cuenta, const char *rng, const char *dh,
                      double importe)
    {
        ClsExtracti l;
        l.setConexionActiva(*ConexionGestion);
        l.setFecha(fecha);
        l.setCuenta(cuenta);
        l.setRNG(QString::fromLatin1(rng));
        l.setFECHARNG(fecha);
        l.setDH(QString::fromLatin1(dh));
        l.setImporte(importe);
        ASSERT_TRUE(GestionExtractos::GraboRenglon(l, QStringLiteral("I")));
    }
    // Inserts a header straight into the table, so no audit record comes from it and the audit
    // counts reflect the window alone. The same amount goes into both balances, so a header
    // without lines is balanced: 10 + 0 - 10 = 0.
    void extracto(const QDate &fecha, const QString &cuenta, double saldo = 0)
    {
        inserto(QStringLiteral("INSERT INTO EXTRACTC (FECHA,CUENTA,SALDOANT,SALDOACT,TEXTO) "
                               "VALUES (?,?,?,?,'Guardado')"),
                {fecha, cuenta, saldo, saldo});
    }
    // The focus entering and leaving a field as the window's filter sees it.
    static void foco(QWidget *campo, QEvent::Type tipo)
    {
        // Sending the event directly runs the event filters without moving the real keyboard
        // focus, so it works even when the window was never shown.
        QFocusEvent e(tipo, Qt::TabFocusReason);
        QCoreApplication::sendEvent(campo, &e);
    }
    // Returns the list's rows from top to bottom as "2026-03-31 BCO1", so one comparison checks
    // both content and order.
    static QStringList filasLista(const FRMExtractos &v)
    {
        // The two columns are read separately and joined by position. Cutting the date to ten
        // characters leaves year, month and day and drops any time part that follows.
        QStringList f;
        const QStringList fechas = numeros(*v.Tabla(), "FECHA");
        const QStringList cuentas = numeros(*v.Tabla(), "CUENTA");
        for (int i = 0; i < cuentas.size(); ++i)
            f << fechas.at(i).left(10) + QLatin1Char(' ') + cuentas.at(i);
        return f;
    }
    // Looks up by date alone, not by account, so it suits tests with a single statement on that
    // date. With no lines it returns an empty list.
    QStringList lineasDe(const QDate &fecha)
    {
        QStringList l;
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT RNG FROM EXTRACTI WHERE FECHA = ? ORDER BY RNG"), {fecha},
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        // Numbers are trimmed so that padding of the column by an engine does not affect the
        // comparison.
        for (; !rst.Eof(); rst.MoveNext())
            l << rst.Texto(QStringLiteral("RNG")).trimmed();
        return l;
    }
    // Counts audit records of the statement header by operation letter. The tests expect N for
    // new, M for modified, E for deleted, D for a purge by range and U for a renumbering.
    int auditadas(const char *operacion)
    {
        return filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='EX' AND OPERACION=? "
                                    "AND TABLA='EXTRACTC'"),
                     {QString::fromLatin1(operacion)});
    }
};

// Follows one statement from an empty list to acceptance, then a modification of it. The steps
// depend on each other: the balances saved in the first half are the ones the second half expects
// to read.
TEST_P(VentanaExtractos, UnExtractoNuevoSeBalanceaConSusSaldosYSeAcepta)
{
    FRMExtractos v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Extractos"));
    // An empty list turns Enter into a new statement.
    QTest::keyClick(v.Tabla()->Vista(), Qt::Key_Return);
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    EXPECT_EQ(v.LBLInforma()->text(), QStringLiteral("NUEVO"));
    // Tab 0 is the list, tab 1 the statement and tab 2 the single line; the tests rely on these
    // positions throughout.
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    // Panel1 holds the key, date and account, and Panel2 the rest. Only one is enabled at a time,
    // so the key cannot change once the entry has moved past it.
    EXPECT_TRUE(v.Panel1()->isEnabled());
    EXPECT_FALSE(v.Panel2()->isEnabled());
    EXPECT_EQ(v.TXTFecha()->Valor(), QDate::currentDate());

    v.TXTFecha()->setValor(kFinDeMarzo);
    v.TXTCodigo()->setText(QStringLiteral(" bco1 "));
    v.Continuar();
    // Continuar has already stored the header with a provisional text, before anything is
    // accepted. The key is therefore taken while the lines are entered, and Aceptar later replaces
    // the text.
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM EXTRACTC")).toString().trimmed(),
              QStringLiteral("PROCESO DE ALTA"));
    // The account typed as " bco1 " is trimmed and put in capitals before it is used.
    EXPECT_EQ(v.TXTCodigo()->text(), QStringLiteral("BCO1"));
    EXPECT_FALSE(v.Panel1()->isEnabled());
    EXPECT_TRUE(v.Panel2()->isEnabled());
    // The list tab is closed off so the user cannot walk away from a header that is already
    // stored.
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));

    // Lines written as the line tab writes them: a debit of 100 and a credit of 30.04.
    linea(kFinDeMarzo, QStringLiteral("BCO1"), "0001", "D", 100);
    linea(kFinDeMarzo, QStringLiteral("BCO1"), "0002", "H", 30.04);
    // The lines were written behind the window's back, so it has to be asked to read them and work
    // out the difference again.
    v.CalculoDiferencia();
    EXPECT_EQ(v.TablaI()->CantidadFilas(), 2);
    // 0 + 100 - 30.04 - 0 = 69.96.
    EXPECT_DOUBLE_EQ(v.Diferencia(), 69.96);
    EXPECT_EQ(v.LBLSaldo(1)->text().trimmed(), QStringLiteral("69,96"));

    // Neither button leaves an unbalanced statement.
    dialogos.olvido();
    v.Aceptar();
    v.CancelarExtracto();
    // One refusal from each of the two calls; cancelling is refused as well because the header and
    // its lines are already in the database.
    EXPECT_EQ(dialogos.textos(), QStringList(2, QStringLiteral("El Extracto No Balancea")));
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));

    // The previous balance typed moves the difference as the field is left; a double-click on
    // the current balance then puts in what balances the statement.
    foco(v.TXTSalAnt(), QEvent::FocusIn);
    v.TXTSalAnt()->setValor(500);
    // Leaving the field is what brings the typed balance into the difference: 500 + 100 - 30.04 -
    // 0 = 569.96.
    foco(v.TXTSalAnt(), QEvent::FocusOut);
    EXPECT_DOUBLE_EQ(v.Diferencia(), 569.96);
    foco(v.TXTSalAct(), QEvent::FocusIn);
    QTest::mouseDClick(v.TXTSalAct(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(v.TXTSalAct()->Valor(), 569.96);
    foco(v.TXTSalAct(), QEvent::FocusOut);
    // 500 + 100 - 30.04 - 569.96 must come out as exactly zero. The comparison has no tolerance,
    // so a remainder left by binary fractions would fail here.
    EXPECT_EQ(v.Diferencia(), 0);

    v.TXTTexto()->setText(QStringLiteral("Resumen de marzo"));
    v.Aceptar();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_TRUE(v.Modo().isEmpty());
    // The list shows the new statement without being rebuilt by the test.
    EXPECT_EQ(filasLista(v), QStringList{QStringLiteral("2026-03-31 BCO1")});
    EXPECT_EQ(campo(QStringLiteral("SELECT TEXTO FROM EXTRACTC")).toString().trimmed(),
              QStringLiteral("Resumen de marzo"));
    EXPECT_EQ(campo(QStringLiteral("SELECT SALDOANT FROM EXTRACTC")).toDouble(), 500);
    EXPECT_EQ(campo(QStringLiteral("SELECT SALDOACT FROM EXTRACTC")).toDouble(), 569.96);
    // One record for the whole entry: neither the provisional header nor the refused acceptance
    // adds another.
    EXPECT_EQ(auditadas("N"), 1);

    // Modified again: the header read shows, and its acceptance is audited as a modification.
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(v.LBLInforma()->text(), QStringLiteral("MODIFICAR"));
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));
    EXPECT_EQ(v.TXTSalAnt()->Valor(), 500);
    EXPECT_EQ(v.Diferencia(), 0);
    // While it is under way the close box keeps the window open.
    EXPECT_FALSE(v.close());
    v.Aceptar();
    EXPECT_TRUE(v.Modo().isEmpty());
    EXPECT_EQ(auditadas("M"), 1);
    // With Modo empty nothing is pending, so the same call that was refused above now closes the
    // window.
    EXPECT_TRUE(v.close());
}

// The rows are inserted out of order on purpose, with two accounts on one date, so that the sort
// by date and then by account shows in the result.
TEST_P(VentanaExtractos, LaListaMuestraElRangoDeFechasPorFechaYCuenta)
{
    extracto(QDate(2026, 2, 28), QStringLiteral("BCO2"));
    extracto(QDate(2026, 2, 28), QStringLiteral("BCO1"));
    extracto(QDate(2026, 1, 31), QStringLiteral("BCO2"));
    extracto(QDate(2026, 4, 30), QStringLiteral("BCO1"));
    FRMExtractos v;
    EXPECT_EQ(filasLista(v), (QStringList{"2026-01-31 BCO2", "2026-02-28 BCO1", "2026-02-28 BCO2",
                                          "2026-04-30 BCO1"}));
    // The lower limit is inclusive: the two statements of 28 February fall exactly on it and stay,
    // while those of January and April drop out.
    v.TXTDesde()->setValor(QDate(2026, 2, 28));
    v.TXTHasta()->setValor(QDate(2026, 3, 31));
    v.ArmoGrillaExtractos();
    EXPECT_EQ(filasLista(v), (QStringList{"2026-02-28 BCO1", "2026-02-28 BCO2"}));
    // The row selected is shown in the detail fields.
    EXPECT_EQ(v.TXTCodigo()->text(), QStringLiteral("BCO1"));
    EXPECT_EQ(v.TXTFecha()->Valor(), QDate(2026, 2, 28));
}

// Runs the refusals in one window over two statements, one of them in the year before the funds
// period. After each refusal the test checks that no header was added or no mode was entered.
TEST_P(VentanaExtractos, LosControlesRechazanConSuMensajeSinGrabar)
{
    extracto(kFinDeMarzo, QStringLiteral("BCO1"), 10);
    extracto(QDate(2025, 12, 31), QStringLiteral("BCO1"));
    struct Caso
    {
        const char *cuenta;
        const char *mensaje;
    };
    // Each case gets past the checks of the cases above it and stops at its own: empty, unknown,
    // wrong type, and finally a valid account whose key is already taken on that date.
    const Caso cuentas[] = {
        {"", "Falta Ingresar la Cuenta"},
        {"NOESTA", "La cuenta no existe"},
        {"CAJA", "La Cuenta No es de Tipo B"},
        {"BCO1", "Ya existe un Extracto con esos datos"},
    };
    FRMExtractos v;
    v.TXTDesde()->setValor(QDate(2025, 1, 1));
    v.ArmoGrillaExtractos();
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 2);
    for (const Caso &c : cuentas) {
        v.Procesar(QStringLiteral("N"));
        v.TXTFecha()->setValor(kFinDeMarzo);
        v.TXTCodigo()->setText(QString::fromLatin1(c.cuenta));
        dialogos.olvido();
        v.Continuar();
        // Asking for value(0) gives an empty text when no dialog appeared, so the check fails
        // cleanly instead of reading outside the list.
        EXPECT_EQ(dialogos.textos().value(0), QString::fromLatin1(c.mensaje)) << c.cuenta;
        // The entry stays at the key step, so the user can correct the account.
        EXPECT_TRUE(v.Panel1()->isEnabled()) << c.cuenta;
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTC")), 2) << c.cuenta;
        // Going back to the list abandons this entry, so the next round starts a new one.
        v.TABDatos()->setCurrentIndex(0);
    }

    // A date outside the funds period disables "Continuar".
    v.Procesar(QStringLiteral("N"));
    v.TXTFecha()->setValor(QDate(2027, 1, 1));
    dialogos.olvido();
    EXPECT_FALSE(v.DejoFecha());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Fecha Fuera de Rango")});
    EXPECT_FALSE(v.CMDContinuar()->isEnabled());
    v.TABDatos()->setCurrentIndex(0);

    // The statement of the previous year can be neither modified, deleted nor renumbered.
    v.Tabla()->VoyAFila(0);
    for (const char *modo : {"M", "E", "7", "8"}) {
        dialogos.olvido();
        v.Procesar(QString::fromLatin1(modo));
        // Exactly one message is expected, so for the delete and the purge the date check comes
        // before any request for confirmation.
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Fecha Fuera de Rango")}) << modo;
        EXPECT_TRUE(v.Modo().isEmpty()) << modo;
    }

    // Renumbering onto the same key changes nothing.
    v.Tabla()->VoyAFila(1);
    v.Procesar(QStringLiteral("7"));
    EXPECT_EQ(v.LBLInforma()->text(), QStringLiteral("RENUMERAR"));
    dialogos.olvido();
    v.Continuar();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("No se ha modificado")});
    // Onto another account it moves.
    v.TXTCodigo()->setText(QStringLiteral("BCO2"));
    // The previous refusal left the renumbering open, so changing the account and continuing is
    // enough to finish it.
    v.Continuar();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTC WHERE CUENTA = 'BCO2'")), 1);
    EXPECT_EQ(auditadas("U"), 1);

    // A user barred from new statements is refused before anything opens.
    inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            {QString(kPrefijoBloqueos + QStringLiteral("ANA     EX")), QStringLiteral("SNNNN")});
    // The lock row is in place before this window is built, so the test does not depend on when
    // the window reads it. The first S of "SNNNN" is the one that bars new statements.
    FRMExtractos barrada;
    dialogos.olvido();
    barrada.Procesar(QStringLiteral("N"));
    EXPECT_TRUE(barrada.Modo().isEmpty());
    EXPECT_EQ(dialogos.textos().size(), 1);
}

// Tries the delete first with No and then with Yes on the same statement, so the second half also
// shows that the first left everything in place.
TEST_P(VentanaExtractos, EliminarBorraElExtractoConSusRenglonesSoloSiSeConfirma)
{
    extracto(kFinDeMarzo, QStringLiteral("BCO1"));
    linea(kFinDeMarzo, QStringLiteral("BCO1"), "0001", "D", 5);
    FRMExtractos v;
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 1);
    // The answer must be set before the key press, because the dialog is answered while the key is
    // being handled.
    dialogos.respondo(Respuesta::No);
    QTest::keyClick(v.Tabla()->Vista(), Qt::Key_Delete);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI")), 1);
    EXPECT_EQ(dialogos.textos().value(0),
              QStringLiteral("Está seguro que desea eliminar todo el Extracto?"));
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTC")), 0);
    // The lines go with the header; otherwise they would be left in EXTRACTI under a key that no
    // longer has a statement.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI")), 0);
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
    EXPECT_EQ(v.Diferencia(), 0);
    EXPECT_EQ(auditadas("E"), 1);
}

// The purge works on the date range of the list, not on the selected row. With 1 to 31 March it
// takes 15 March of BCO1 and 31 March of BCO2, which lies on the upper limit, and leaves 30 April.
TEST_P(VentanaExtractos, DepurarBorraLosExtractosDelRangoDeLaListaDeTodasLasCuentas)
{
    extracto(QDate(2026, 3, 15), QStringLiteral("BCO1"));
    extracto(kFinDeMarzo, QStringLiteral("BCO2"));
    linea(kFinDeMarzo, QStringLiteral("BCO2"), "0001", "H", 5);
    extracto(QDate(2026, 4, 30), QStringLiteral("BCO1"));
    FRMExtractos v;
    v.TXTDesde()->setValor(QDate(2026, 3, 1));
    v.TXTHasta()->setValor(kFinDeMarzo);
    v.ArmoGrillaExtractos();
    ASSERT_EQ(v.Tabla()->CantidadFilas(), 2);
    dialogos.respondo(Respuesta::Si);
    v.Procesar(QStringLiteral("8"));
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI")), 0);
    EXPECT_EQ(campo(QStringLiteral("SELECT FECHA FROM EXTRACTC")).toDate(), QDate(2026, 4, 30));
    // Two statements were deleted but the purge is audited once, as a single operation.
    EXPECT_EQ(auditadas("D"), 1);
}

// Describes one edit to the shared two-station check in three parts: a name, a function that opens
// the edit, and one that tells whose text was stored.
TEST_P(VentanaExtractos, DosPuestosEnUnExtractoNuncaPisanElCambioDelOtro)
{
    extracto(kFinDeMarzo, QStringLiteral("BCO1"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    const auto texto = [](int puesto) { return QStringLiteral("Puesto %1").arg(puesto); };
    DosPuestos::Pruebo(
        {"la cabeza del extracto",
         [&] {
             // The window is held by a shared pointer because the two functions returned below go
             // on using it after this one ends; it is destroyed with the last of them.
             auto v = std::make_shared<FRMExtractos>();
             v->Procesar(QStringLiteral("M"));
             EXPECT_EQ(v->Modo(), QStringLiteral("M"));
             // The first function types the station's text and the second tries to accept it. An
             // accepted entry empties Modo and a refused one keeps it, so an empty Modo is what
             // tells success.
             return DosPuestos::Edicion{
                 [v, texto](int puesto) { v->TXTTexto()->setText(texto(puesto)); },
                 [v] {
                     v->Aceptar();
                     return v->Modo().isEmpty();
                 }};
         },
         [&](int puesto) {
             // True when the header holds this station's text, which is how a change that was
             // overwritten would be noticed.
             return filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTC WHERE TEXTO = ?"),
                          {texto(puesto)}) == 1;
         }},
        otro, dialogos);
}

// Goes from typing to importing inside the line tab, first with a date that is refused and then
// with a good one. The import is expected to bring the lines and both balances, leaving the
// statement balanced.
TEST_P(VentanaExtractos, ElArchivoDelBancoSeImportaDesdeLaPestanaDelRenglon)
{
    // The statement is dated in 2024, so the funds period is moved there; a date outside it would
    // be refused at the key step.
    DatosGenerales.PeriodoFondos.IngresoDesde = QDate(2024, 1, 1);
    DatosGenerales.PeriodoFondos.IngresoHasta = QDate(2024, 12, 31);
    inserto(QStringLiteral("UPDATE PLANCTAS SET DATANET='01702' WHERE NROCUENTA='BCO1'"), {});
    // Two steps of translation: the bank's code leads to the company's, as 123 to CH, and the
    // SI711 row, keyed by the account padded to twelve characters plus that code, gives movement,
    // side and digits, as "CH D 8".
    for (const auto &[clave, texto] :
         {std::pair<QString, QString>{QStringLiteral("SI791017....."), QStringLiteral("Banco")},
          {QStringLiteral("SI791017123"), QStringLiteral("CH")},
          {QStringLiteral("SI791017045"), QStringLiteral("DE")},
          {QStringLiteral("SI711BCO1        CH"), QStringLiteral("CH D 8")},
          {QStringLiteral("SI711BCO1        DE"), QStringLiteral("DP H 4")}})
        inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, texto});
    // The copy fails if a file of that name is already there, since QFile::copy does not
    // overwrite, so the assertion also rules out a leftover file.
    ASSERT_TRUE(QFile::copy(RutasDePrueba::Fixture(QStringLiteral("extractos/DNCTAS.DAT")),
                            QDir(DirectorioEmpresaActual).filePath(QStringLiteral("DNCTAS.DAT"))));

    FRMExtractos v;
    // No line tab before a statement is being entered.
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(2));
    v.Procesar(QStringLiteral("N"));
    v.TXTFecha()->setValor(QDate(2024, 3, 31));
    v.TXTCodigo()->setText(QStringLiteral("BCO1"));
    v.Continuar();
    ASSERT_TRUE(v.Panel2()->isEnabled());

    QTest::keyClick(v.TablaI()->Vista(), Qt::Key_Insert);
    ASSERT_EQ(v.TABDatos()->currentIndex(), 2);
    EXPECT_EQ(v.TXTWRng()->text(), QStringLiteral("0001"));
    EXPECT_EQ(v.OPTModo()->ListIndex(), 0) << "a new line is typed unless asked to import";
    EXPECT_FALSE(v.TXTDataNet()->isEnabled());
    // Choosing the import option is what enables the code field and fills in the proposals checked
    // next; the code comes from the account's DATANET value set above.
    v.OPTModo()->setListIndex(1);
    EXPECT_EQ(v.OPTSistema()->ListIndex(), 0) << "a code of five is Datanet's";
    EXPECT_EQ(v.TXTDataNet()->text(), QStringLiteral("01702"));
    EXPECT_TRUE(v.TXTDataNet()->isEnabled());
    EXPECT_FALSE(v.TXTNewNet()->isEnabled());
    // No lower date is proposed, while the upper one starts at the statement's date.
    EXPECT_FALSE(v.TXTDatanetD()->Valor().isValid());
    EXPECT_EQ(v.TXTDatanetH()->Valor(), QDate(2024, 3, 31));

    // A to date after the statement's is refused, and the focus stays on it.
    v.TXTDatanetH()->setValor(QDate(2024, 4, 1));
    QTest::mouseClick(v.CMDWCont(), Qt::LeftButton);
    // Only the last dialog is looked at, because the log was not cleared earlier in this test.
    EXPECT_EQ(dialogos.textos().last(),
              QStringLiteral("La Fecha Hasta no puede ser mayor que la Fecha del Extracto."));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
    EXPECT_TRUE(lineasDe(QDate(2024, 3, 31)).isEmpty());

    dialogos.olvido();
    v.TXTDatanetH()->setValor(QDate(2024, 3, 31));
    // The import runs within the click, so its results can be checked on the next lines without
    // waiting.
    QTest::mouseClick(v.CMDWCont(), Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(), QStringList{"Proceso Terminado"});
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(2));
    EXPECT_FALSE(v.PGBImportando()->isVisible());
    EXPECT_EQ(lineasDe(QDate(2024, 3, 31)), (QStringList{"0001", "0002"}));
    EXPECT_EQ(v.TXTSalAnt()->Valor(), 1000);
    EXPECT_EQ(v.TXTSalAct()->Valor(), 1200);
    // The balances differ by 200, so zero here means the two imported lines add up to 200 on the D
    // side.
    EXPECT_EQ(v.Diferencia(), 0);

    v.Aceptar();
    EXPECT_EQ(campo(QStringLiteral("SELECT SALDOANT FROM EXTRACTC")).toDouble(), 1000);
    EXPECT_EQ(campo(QStringLiteral("SELECT SALDOACT FROM EXTRACTC")).toDouble(), 1200);
}

// Keeps a running difference through new, modified and deleted lines: 10, 260.5, 200.5, 150, 140.
// Each step starts from the state left by the one before, so inserting or moving a step changes
// the later figures.
TEST_P(VentanaExtractos, LosRenglonesSeTipeanUnoTrasOtroYMuevenLaDiferencia)
{
    // The account's statement codes: "DB" a deposit of four significant digits, "CH" a
    // cheque that takes no number (movement code at 1-2, side at 4, digits at 6).
    const QString prefijo = QStringLiteral("SI711") + QStringLiteral("BCO1").leftJustified(12);
    // "DB" carries "DP D 4": movement DP, side D, four digits. "CH" carries "CH H 0": side H and
    // no number.
    for (const auto &[codigo, funcion] :
         {std::pair{"DB", "DP D 4 Depositos"}, std::pair{"CH", "CH H 0 Cheques"}})
        inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                {QString(prefijo + QLatin1String(codigo)), QString::fromLatin1(funcion)});
    extracto(kFinDeMarzo, QStringLiteral("BCO1"));
    linea(kFinDeMarzo, QStringLiteral("BCO1"), "0005", "D", 10);
    // A code the account no longer has.
    inserto(QStringLiteral("UPDATE EXTRACTI SET CODEXT = 'ZZ' WHERE RNG = '0005'"), {});
    FRMExtractos v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.Procesar(QStringLiteral("M"));
    ASSERT_EQ(v.Modo(), QStringLiteral("M"));
    EXPECT_DOUBLE_EQ(v.Diferencia(), 10);

    // A new line proposes the number after the highest, whatever gaps lie below it.
    v.ProcesarRenglon(QStringLiteral("N"));
    ASSERT_EQ(v.TABDatos()->currentIndex(), 2);
    // The highest number is 5, so 6 is proposed although 1 to 4 are free.
    EXPECT_EQ(v.TXTWRng()->text(), QStringLiteral("0006"));
    EXPECT_TRUE(v.Panel4()->isEnabled());
    EXPECT_FALSE(v.Panel3()->isEnabled());
    // An existing number is refused at the number step.
    v.TXTWRng()->setText(QStringLiteral("5"));
    dialogos.olvido();
    // The "5" typed is taken as "0005", the stored form, and so matches the existing line.
    v.ContinuarRenglon();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("El renglón ya existe")});
    EXPECT_FALSE(v.Panel3()->isEnabled());
    v.TXTWRng()->setText(QStringLiteral("6"));
    v.ContinuarRenglon();
    ASSERT_TRUE(v.Panel3()->isEnabled());
    EXPECT_EQ(v.TXTWRng()->text(), QStringLiteral("0006"));
    EXPECT_EQ(v.TXTWFecha()->Valor(), kFinDeMarzo) << "the statement's date";
    // The statement tab is closed off while a line is open, as the list tab is while a statement
    // is.
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(1));

    // The code proposes its movement code and side; its digits cut the number typed.
    v.COMWCodComp()->setValor(QStringLiteral("DB"));
    foco(v.COMWCodComp(), QEvent::FocusOut);
    EXPECT_EQ(v.TXTWCodCont()->text(), QStringLiteral("DP"));
    EXPECT_EQ(v.OPTWDH()->ListIndex(), 0);
    v.TXTWNroComp()->setText(QStringLiteral("12345678"));
    foco(v.TXTWNroComp(), QEvent::FocusOut);
    // With four digits allowed, 12345678 keeps its last four, 5678, and is filled with zeros up to
    // eight.
    EXPECT_EQ(v.TXTWNroComp()->text(), QStringLiteral("00005678"));
    v.TXTWLocal()->setValor(250.5);
    v.AceptarRenglon();
    EXPECT_EQ(campo(QStringLiteral("SELECT NROCOMP FROM EXTRACTI WHERE RNG = '0006'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("00005678"));
    // 10 + 250.5 = 260.5, the new line being on side D.
    EXPECT_DOUBLE_EQ(v.Diferencia(), 260.5);
    // Back at the number step, the next number proposed; the next line starts from the last.
    EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
    EXPECT_TRUE(v.Panel4()->isEnabled());
    EXPECT_EQ(v.TXTWRng()->text(), QStringLiteral("0007"));
    v.ContinuarRenglon();
    EXPECT_EQ(v.COMWCodComp()->Valor(), QStringLiteral("DB"));
    // A cheque code takes no number: the one typed is emptied.
    v.COMWCodComp()->setValor(QStringLiteral("CH"));
    foco(v.COMWCodComp(), QEvent::FocusOut);
    // Index 0 is side D and index 1 side H.
    EXPECT_EQ(v.OPTWDH()->ListIndex(), 1);
    v.TXTWNroComp()->setText(QStringLiteral("999"));
    foco(v.TXTWNroComp(), QEvent::FocusOut);
    EXPECT_TRUE(v.TXTWNroComp()->text().isEmpty());
    v.TXTWLocal()->setValor(60);
    v.AceptarRenglon();
    // 260.5 - 60 = 200.5, since an H line subtracts.
    EXPECT_DOUBLE_EQ(v.Diferencia(), 200.5);
    v.CancelarRenglon();

    // A modification moves the difference by the new amount less the old, each by its side.
    v.TABDatos()->setCurrentIndex(1);
    // The lines are ordered by number, 0005, 0006, 0007, so row 1 is 0006; the next check confirms
    // it before anything is modified.
    v.TablaI()->Vista()->selectRow(1);
    ASSERT_EQ(FilasGrilla::CampoActual(*v.TablaI(), QStringLiteral("RNG")).trimmed(),
              QStringLiteral("0006"));
    v.ProcesarRenglon(QStringLiteral("M"));
    // A modification skips the number step and opens the line's fields directly.
    ASSERT_TRUE(v.Panel3()->isEnabled());
    EXPECT_DOUBLE_EQ(v.TXTWLocal()->Valor(), 250.5);
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(1));
    v.TXTWLocal()->setValor(200);
    v.AceptarRenglon();
    // 200.5 - 250.5 + 200 = 150: the old amount is taken out and the new one put in.
    EXPECT_DOUBLE_EQ(v.Diferencia(), 150);
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI")), 3);
    // A line whose code is no longer in the list keeps it when modified.
    v.TablaI()->Vista()->selectRow(0);
    v.ProcesarRenglon(QStringLiteral("M"));
    ASSERT_TRUE(v.Panel3()->isEnabled());
    // Accepted with nothing changed, so both the code and the difference must stay as they were.
    // If the list's selection replaced the missing code, ZZ would be lost.
    v.AceptarRenglon();
    EXPECT_EQ(campo(QStringLiteral("SELECT CODEXT FROM EXTRACTI WHERE RNG = '0005'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("ZZ"));
    EXPECT_DOUBLE_EQ(v.Diferencia(), 150);

    // A line deleted after Yes leaves a gap; "Eliminar Todo" takes the statement with it.
    v.TablaI()->Vista()->selectRow(0);
    dialogos.respondo(Respuesta::Si);
    v.ProcesarRenglon(QStringLiteral("E"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI WHERE RNG = '0005'")), 0);
    // 150 - 10 = 140, which is what the remaining lines give: 200 on side D less 60 on side H.
    EXPECT_DOUBLE_EQ(v.Diferencia(), 140);
    v.TablaI()->Vista()->selectRow(0);
    dialogos.respondo(Respuesta::Si);
    // Here "7" deletes the whole statement, whereas in Procesar the same code renumbers it. With
    // the header gone there is nothing left to edit, so the window returns to the list.
    v.ProcesarRenglon(QStringLiteral("7"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTI")), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM EXTRACTC")), 0);
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
}

// Tests written with TEST_P do not run until the suite is given its parameters, here the engines.
TMOX_MOTORES_DE_PRUEBA(VentanaExtractos);

} // namespace
