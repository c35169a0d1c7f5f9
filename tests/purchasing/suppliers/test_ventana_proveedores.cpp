// The supplier window and the partners dialog offscreen, on each engine: the browse over a
// range with and without balances, a new supplier typed and saved with its rows, a failed save
// that keeps what was typed, the quick new supplier that document windows ask for, the captions
// and rules of the tax data by country, the delete, renumbering and mail of the list, and the
// partners edited in their dialog.

#include "Auditoria.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "EnvioMailMAPI.h"
#include "FRMProveedores.h"
#include "FRMProveedoresSoc.h"
#include "FRMRenumera.h"
#include "FilasDeGrilla.h"
#include "FilasDePrueba.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "ProgramaFalso.h"
#include "PuestoDePrueba.h"
#include "RotulosDePrueba.h"
#include "TablasCombos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Stands in for the supplier lookup: it answers the supplier given as soon as it shows.
class ConsultaProveedoresDePrueba final : public QDialog
{
public:
    explicit ConsultaProveedoresDePrueba(QWidget *padre) : QDialog(padre) {}

protected:
    // The answer waits for a zero timer, so it comes from the event loop once the show event is
    // over and the caller is already waiting on the dialog. The timer belongs to the dialog and
    // dies with it.
    void showEvent(QShowEvent *evento) override
    {
        QDialog::showEvent(evento);
        QTimer::singleShot(0, this, [this] {
            // The code goes out through the global with a blank on each side. The tests expect the
            // box to hold exactly 0000022, so they also check that the blanks are dropped on the
            // way.
            CodigoConsulta = QStringLiteral(" 0000022 ");
            accept();
        });
    }
};

// Fixture for every test below. It fills the tables the window's lists read and sets the global
// settings the window works from. Since those globals outlive a test, whatever SetUp changes has
// to be undone in TearDown.
class VentanaProveedores : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // The base class may skip the test or fail when its engine cannot be used. The rows below
        // must not be written then, and a return here leaves only SetUp, so the check has to come
        // right after the base call.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The variable points to a file in this test's own temporary directory, so settings
        // written there do not pass from one test to the next.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        // An empty country is the default one: the window then presets Argentina, as the first
        // case of the country test shows.
        DatosGenerales.PAIS.clear();
        // Auditing is on, details included, because several tests compare the rows and the
        // DETALLES of AUDITA.
        DatosGenerales.Audit = true;
        DatosGenerales.DatosAudit = true;
        // With two decimals, the local balance 100.254 of the first test has to show as 100.25.
        DatosGenerales.DecimalImporte = 2;
        // The old structure is kept before the next line replaces it, since TearDown puts it back.
        m_estructura = DatosGenerales.EstructuraProveedores;
        DatosGenerales.EstructuraProveedores = QStringLiteral("17"); // one level of 7 digits
        ControlDeClaves = true;
        EtiquetaIdTributaria = QStringLiteral("C.U.I.T.");
        // Each key ends in the code the combos are later given: SI03101 gives province 01, SI21180
        // gives 80 and SI121FP gives FP. SI531BAA ends in jurisdiction BA and its regime A, the
        // pair the tax tests rely on. The two suppliers at the end are in the list of every test,
        // so the expected lists count on them.
        for (const char *s :
             {"INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI03101','Buenos Aires')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021PRI','Resp. Inscripto')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI21180','C.U.I.T.')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FP','Factura Prov.  FP')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','Contado                       "
              "       C')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI071001','Propio')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI4911','Bienes')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI531BAA','Regimen A')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI771D','Dólar')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000021','Socio Uno')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000022','Socio Dos')"})
            ejecuto(QString::fromUtf8(s));
    }
    // Runs even when SetUp skipped or failed. The company is closed last, by the base class, after
    // the globals set on top of it are cleared.
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        DatosGenerales.PAIS.clear();
        DatosGenerales.Audit = false;
        DatosGenerales.DatosAudit = false;
        DatosGenerales.DecimalImporte = 0;
        DatosGenerales.EstructuraProveedores = m_estructura;
        ControlDeClaves = false;
        EtiquetaIdTributaria.clear();
        EmpresaDePrueba::TearDown();
    }
    // Finds a child by object name and class. A name that is missing, or belongs to another class,
    // fails the test with that name in the message and gives null. An ASSERT cannot be used here,
    // because it returns without a value.
    template <class T> static T *control(QWidget *v, const QString &nombre)
    {
        auto *c = v->findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    // Setting the text in code moves no focus, so rules that run on leaving a field do not run
    // from here. A test that needs them has to move the focus or send the event itself.
    static void texto(QWidget *v, const char *nombre, const QString &valor)
    {
        control<QLineEdit>(v, QString::fromLatin1(nombre))->setText(valor);
    }
    // The value is read back at once, so a code the combo did not take fails here under the
    // combo's name and not later as an unexplained refusal to save.
    static void combo(QWidget *v, const QString &nombre, const char *valor)
    {
        auto *c = control<ComboMultiColumna>(v, nombre);
        c->setValor(QString::fromLatin1(valor));
        EXPECT_EQ(c->Valor(), QString::fromLatin1(valor)) << nombre.toStdString();
    }
    // A new supplier that passes the checks, typed in the window.
    static void lleno(FRMProveedores &v, const QString &numero)
    {
        texto(&v, "TXTNumero", numero);
        texto(&v, "TXTRazonSocial", QStringLiteral("Ferretería Sur"));
        texto(&v, "TXTCuit", QStringLiteral("30-71234567-1"));
        // The country is not typed: the window presets it, and the save test expects to find it in
        // the table. A test that adds a required field to the window has to add its value here, or
        // every save through this helper is refused.
        for (const auto &[nombre, valor] :
             {std::pair{"COMProvincia", "01"}, std::pair{"COMCodImpuesto", "RI"},
              std::pair{"COMCodCuit", "80"}, std::pair{"COMCodFactura", "FP"},
              std::pair{"COMCondVenta", "01"}, std::pair{"COMTransporte", "001"},
              std::pair{"COMClasificacion", "BC"}, std::pair{"COMGanancias", "1"}})
            combo(&v, QString::fromLatin1(nombre), valor);
    }
    // Gives the numbers in the order the grid shows them, so comparing with a list checks the
    // order as well as the content.
    static QStringList numeros(const FRMProveedores &v)
    {
        return ValoresDeGrilla(*v.Tabla(), QStringLiteral("NUMERO"));
    }
    // Lives as long as the fixture object, which is new for each test. It holds the settings file
    // and serves as the company directory in the test of barred operations.
    QTemporaryDir m_dir;
    QString m_estructura;
};

TEST_P(VentanaProveedores, TheBrowseTakesTheRangeAndShowsBalancesOnlyWhenAsked)
{
    // Supplier 0000021 gets one account row of origin L with 100.254 in local currency, and one of
    // origin E with 900 local and 10.005 foreign. The doubled quote is how SQL writes the single
    // one in O'BRIEN.
    for (const char *s :
         {"INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000003','Tres')",
          "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('O''BRIEN','Irlanda')",
          "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,MONEDAORIG,"
          "SALDOML,SALDOME) VALUES ('0000021','000100000001','FP','000000000000','FP','L',"
          "100.254,0)",
          "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,MONEDAORIG,"
          "SALDOML,SALDOME) VALUES ('0000021','000100000002','FP','000000000000','FP','E',"
          "900,10.005)"})
        ejecuto(QString::fromLatin1(s));
    FRMProveedores v;
    EXPECT_EQ(RotulosSinControl(v), QStringList{});
    v.show();
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0) << "the grid waits for the range";
    v.Continuo();
    // The numbers are compared as text, so O'BRIEN comes after those made of digits.
    EXPECT_EQ(numeros(v), (QStringList{"0000003", "0000021", "0000022", "O'BRIEN"}));
    texto(&v, "TXTDHProveedor_0", QStringLiteral("0000021"));
    v.Continuo();
    EXPECT_EQ(numeros(v), (QStringList{"0000021", "0000022", "O'BRIEN"})) << "Hasta empty";
    // The same text in both bounds still finds O'BRIEN, although O'BRIEN sorts after O'B: the
    // upper bound also takes in the numbers that begin with it. The quote has to reach the query
    // without breaking it.
    texto(&v, "TXTDHProveedor_0", QStringLiteral("O'B"));
    texto(&v, "TXTDHProveedor_1", QStringLiteral("O'B"));
    v.Continuo();
    EXPECT_EQ(numeros(v), QStringList{"O'BRIEN"}) << "the bounds are values";

    // The columns are found by field name, so these checks do not depend on their position. The
    // balance column exists from the start and is only hidden until balances are asked for.
    const int saldoML = v.Tabla()->ColumnaDe(QStringLiteral("SALDOML"));
    const int saldoME = v.Tabla()->ColumnaDe(QStringLiteral("SALDOME"));
    ASSERT_GE(saldoML, 0);
    EXPECT_EQ(v.Tabla()->CantidadColumnas(), 75);
    EXPECT_FALSE(v.Tabla()->Columna(saldoML).Visible);
    // Both bounds are emptied so that the browse run by the next action lists all four suppliers
    // again, with 0000003 in row 0 and 0000021 in row 1.
    texto(&v, "TXTDHProveedor_0", QString());
    texto(&v, "TXTDHProveedor_1", QString());
    v.ProcesoAccion(QStringLiteral("9"));
    ASSERT_TRUE(v.VerSaldo());
    EXPECT_TRUE(v.Tabla()->Columna(saldoML).Visible);
    // Row 1 has to be 0000021 before its balances are read. The local balance expected is 100.25
    // and not 1000.25, so the 900 of the row of origin E is left out of it; that row counts only
    // with its foreign amount.
    ASSERT_EQ(numeros(v).value(1), QStringLiteral("0000021"));
    // Local balances to the amount decimals, foreign ones to 2; none without account rows.
    EXPECT_DOUBLE_EQ(v.Tabla()->Texto(1, saldoML).toDouble(), 100.25);
    // The half cent goes up: 10.005 becomes 10.01.
    EXPECT_DOUBLE_EQ(v.Tabla()->Texto(1, saldoME).toDouble(), 10.01);
    // Supplier 0000003 has no rows in CTAPRO, and its balance reads as zero.
    EXPECT_DOUBLE_EQ(v.Tabla()->Texto(0, saldoML).toDouble(), 0);
    v.close();
    // This second window is never shown or browsed, so the choice must already be there once it is
    // constructed.
    FRMProveedores otra;
    EXPECT_TRUE(otra.VerSaldo()) << "the choice is kept for the next opening";
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaProveedores, ANewSupplierTypedIsSavedWithItsRowsAndTheNextOneStarts)
{
    FRMProveedores v;
    v.show();
    v.ProcesoAccion(QStringLiteral("N"));
    // Tab 0 is the list. It is closed while a supplier is being entered, and the other tests use
    // it to tell whether the window is back in the list.
    EXPECT_FALSE(control<QTabWidget>(&v, QStringLiteral("TABDatos"))->isTabEnabled(0));
    lleno(v, QStringLiteral("0000001"));
    // Leaving the name gives it to the cheques' and bonds' payees left empty.
    QFocusEvent dejado(QEvent::FocusOut);
    // The event is sent straight to the field, so its rule runs without the window being active or
    // the focus really moving.
    QApplication::sendEvent(control<QLineEdit>(&v, QStringLiteral("TXTRazonSocial")), &dejado);
    EXPECT_EQ(control<QLineEdit>(&v, QStringLiteral("TXTOrden"))->text(),
              QStringLiteral("Ferretería Sur"));
    texto(&v, "TXTEMail", QStringLiteral("ventas@sur.com.ar"));
    // The rows are written into the array behind the grid, with the kind of mail in column 0 and
    // the address in column 1. The address typed in TXTEMail is a field of the supplier and is not
    // expected among these rows.
    ArregloLineas *mails = control<GrillaArreglo>(&v, QStringLiteral("TBLMails"))->Arreglo();
    (*mails)(0, 0) = QStringLiteral("OC");
    (*mails)(0, 1) = QStringLiteral("compras@sur.com.ar");
    // The partners are put into the window's data directly, without their dialog, which has a test
    // of its own.
    v.DatosProveedor().integrantes = {
        {QStringLiteral("0000021"), QStringLiteral("Socio Uno"), QStringLiteral("100")}};
    v.Acepto();
    // The message after the check is evaluated only when the check fails, that is, when at least
    // one dialog was shown, so index 0 exists whenever it is read.
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.mostrados()[0].texto.toStdString();
    // Several of these values were not typed by the test. The country, CONSTANCIA 1, FISCAL N and
    // CALCPIBPR N come from the window's presets, and ORDENCHEQ from leaving the name. SERVICIOS
    // holds the classification BC and RETGAN the choice made in COMGanancias.
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO,RAZONSOC,PAIS,CUIT,ORDENCHEQ,CONSTANCIA,FISCAL,"
                                   "CALCPIBPR,SERVICIOS,RETGAN FROM PROVEEDO WHERE "
                                   "NUMERO='0000001'")),
              QStringList{QStringLiteral("0000001|Ferretería Sur|Argentina|30-71234567-1|"
                                         "Ferretería Sur|1|N|N|BC|1")});
    EXPECT_EQ(filas(QStringLiteral("SELECT TIPO,EMAIL FROM EMAILSPROV")),
              QStringList{QStringLiteral("OC|compras@sur.com.ar")});
    EXPECT_EQ(filas(QStringLiteral("SELECT INTEGRANTE FROM PROVPARSOC")), QStringList{"0000021"});
    // The save writes to the supplier, mail and partner tables but leaves a single audit row,
    // under the supplier's number.
    EXPECT_EQ(filas(QStringLiteral("SELECT MENU,OPERACION,CLAVE FROM AUDITA")),
              QStringList{QStringLiteral("PR|N|0000001")});
    // After a save the window goes on in the same action with the number emptied, ready for
    // another supplier.
    EXPECT_EQ(v.Accion(), QStringLiteral("N"));
    EXPECT_TRUE(control<QLineEdit>(&v, QStringLiteral("TXTNumero"))->text().isEmpty());
    EXPECT_EQ(control<ComboMultiColumna>(&v, QStringLiteral("COMCodImpuesto"))->Valor(),
              QStringLiteral("RI"))
        << "the next supplier keeps the lists of the one before";
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaProveedores, AnInvalidDateIsToldAsInformationOnlyForTheDisablingDate)
{
    FRMProveedores v;
    v.show();
    v.ProcesoAccion(QStringLiteral("N"));
    // Focus events reach the fields only in an active window, and the date is checked on leaving
    // its field, so the test cannot go on without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    QWidget *otro = control<QLineEdit>(&v, QStringLiteral("TXTRazonSocial"));
    for (const auto &[nombre, icono] :
         {std::pair{"TXTFecInhab", Dialogos::Icono::Informacion},
          std::pair{"TXTFechaUltVta", Dialogos::Icono::Exclamacion}}) {
        SCOPED_TRACE(nombre);
        // Dialogs from the previous pass are forgotten, so that the first one found below belongs
        // to this date.
        dialogos.olvido();
        auto *fecha = control<EditFecha>(&v, QString::fromLatin1(nombre));
        // The page holding the date is brought to the front first, because a field on a hidden
        // page cannot take the focus.
        control<QTabWidget>(&v, QStringLiteral("TABDatos"))
            ->setCurrentWidget(fecha->parentWidget());
        fecha->setFocus(Qt::OtherFocusReason);
        // The text has the form of a date, but February has no day 31.
        fecha->setText(QStringLiteral("31/02/2026"));
        otro->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogos.mostrados().isEmpty(); }));
        EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Fecha inválida"));
        EXPECT_EQ(dialogos.mostrados().first().icono, icono);
        // After the message the focus has to come back to the date. It may come back later from
        // the event loop, hence the wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fecha->hasFocus(); }));
        // The wrong date is emptied before the next pass. If it stayed, moving the focus to the
        // next date would bring up this field's message again, and the next pass would take it for
        // its own.
        fecha->setValor(QDate());
    }
}

TEST_P(VentanaProveedores, AModifiedSupplierIsShownWithItsRegimesAndSavedBackToTheList)
{
    // The fixture gives this supplier only a number and a name. The rest is filled in here so that
    // the save passes its checks after only the name is changed.
    ejecuto(QStringLiteral(
        "UPDATE PROVEEDO SET PROVINCIA='01',IMPUESTO='RI',CUIT='30-71234567-1',CODIGOCUIT='80',"
        "CODFACT='FP',CONDCPA='01',TRANSPORTE='001',SERVICIOS='BC',RETGAN='1',RETIVA='2',"
        "EXCLUSIONIVA=10,JURISDICCION2='BA',CODIGOIB2='A',CALCPIBPR='N' WHERE NUMERO='0000021'"));
    FRMProveedores v;
    v.show();
    v.Continuo();
    // Row 0 is 0000021, the lower of the two suppliers in the list.
    v.Tabla()->setFilaActual(0);
    v.ProcesoAccion(QStringLiteral("M"));
    Campos::Tabla &campos = v.CamposProveedor();
    // The number is the key of the row being modified, so it is closed in this action.
    EXPECT_FALSE(campos.Control(QStringLiteral("TXTNumero"))->isEnabled());
    // The columns count from 1 and the controls from 0: JURISDICCION2 and CODIGOIB2 appear in the
    // controls ending in _1.
    EXPECT_EQ(campos.Valor(QStringLiteral("COMJurisdiccion_1")).toString(), QStringLiteral("BA"));
    EXPECT_EQ(campos.Valor(QStringLiteral("COMIngresosBrutos_1")).toString(), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(campos.Valor(QStringLiteral("TXTExclusionIva")).toDouble(), 10);
    // The Buenos Aires rate is open because one of the jurisdictions loaded is BA, so the rules
    // are applied on loading and not only on a choice made by hand.
    EXPECT_TRUE(campos.Control(QStringLiteral("TXTRetIIBBBA"))->isEnabled());
    texto(&v, "TXTRazonSocial", QStringLiteral("Socio Uno S.A."));
    v.Acepto();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_TRUE(control<QTabWidget>(&v, QStringLiteral("TABDatos"))->isTabEnabled(0))
        << "back to the list";
    // Only the name was changed. The other three columns check that the regimes survive the trip
    // to the window and back.
    EXPECT_EQ(filas(QStringLiteral("SELECT RAZONSOC,JURISDICCION2,CODIGOIB2,EXCLUSIONIVA FROM "
                                   "PROVEEDO WHERE NUMERO='0000021'")),
              QStringList{QStringLiteral("Socio Uno S.A.|BA|A|10")});
    const QStringList auditoria = filas(QStringLiteral("SELECT OPERACION,DETALLES FROM AUDITA"));
    ASSERT_EQ(auditoria.size(), 1);
    // The detail gives the column, the old value and the new one. Only its beginning is compared,
    // so further changes may follow it.
    EXPECT_TRUE(auditoria[0].startsWith(QStringLiteral("M|RAZONSOC = Socio Uno - Socio Uno S.A.")))
        << auditoria[0].toStdString();
}

TEST_P(VentanaProveedores, AFailedSaveKeepsWhatWasTypedAndTheQuickWindowOpenUntilASave)
{
    // The partners' table refuses member 0000022, so that the save's last write fails.
    ejecuto(QStringLiteral("DROP TABLE PROVPARSOC"));
    ejecuto(QStringLiteral("CREATE TABLE PROVPARSOC (PROVEEDOR VARCHAR(7), INTEGRANTE "
                           "VARCHAR(7) CHECK (INTEGRANTE <> '0000022'), PARTICIPACION REAL)"));
    // The window deletes itself on closing, so it has to be on the heap.
    auto *v = new FRMProveedores;
    v->setAttribute(Qt::WA_DeleteOnClose);
    // This pointer turns null when the window is destroyed, which makes it possible to ask whether
    // the window is still there without touching it.
    QPointer<FRMProveedores> vigilada(v);
    // With this tag the window starts a new supplier by itself after it is shown. The test asks
    // for no action and only waits for N to appear.
    v->setProperty("Tag", QStringLiteral("nuevo"));
    v->show();
    ASSERT_TRUE(QTest::qWaitFor([v] { return v->Accion() == QLatin1String("N"); }));
    lleno(*v, QStringLiteral("0000007"));
    v->DatosProveedor().integrantes = {
        {QStringLiteral("0000022"), QStringLiteral("Socio Dos"), QStringLiteral("100")}};
    v->Acepto();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    // The supplier's row must be gone although only the write of the partners was refused: the
    // save is kept whole or not at all.
    EXPECT_TRUE(
        filas(QStringLiteral("SELECT NUMERO FROM PROVEEDO WHERE NUMERO='0000007'")).isEmpty());
    ASSERT_FALSE(vigilada.isNull()) << "the window opened as new stays after a failed save";
    EXPECT_EQ(control<QLineEdit>(v, QStringLiteral("TXTNumero"))->text(),
              QStringLiteral("0000007"));
    EXPECT_EQ(control<QLineEdit>(v, QStringLiteral("TXTRazonSocial"))->text(),
              QStringLiteral("Ferretería Sur"));
    EXPECT_EQ(v->Accion(), QStringLiteral("N"));

    // Only the refused partner is replaced. The second save can insert 0000007 again because the
    // first one left no row of it.
    v->DatosProveedor().integrantes = {
        {QStringLiteral("0000021"), QStringLiteral("Socio Uno"), QStringLiteral("100")}};
    v->Acepto();
    // A window deleted on closing is destroyed later, from the event loop, so the test has to
    // wait. After this line v must not be used.
    EXPECT_TRUE(QTest::qWaitFor([&vigilada] { return vigilada.isNull(); })) << "closed once saved";
    EXPECT_EQ(filas(QStringLiteral("SELECT INTEGRANTE FROM PROVPARSOC WHERE "
                                   "PROVEEDOR='0000007'")),
              QStringList{"0000021"});
}

TEST_P(VentanaProveedores, TheCaptionsFramesAndPresetsFollowTheCountry)
{
    // Each case gives the country code, the name preset, three captions, and then which controls
    // are shown or open. An empty expiry caption goes with a hidden authorisation, and is not
    // compared.
    const struct
    {
        const char *pais, *nombre, *vencimiento, *ganancias, *ingresos;
        bool conCai, conFiscal, conPercepcion, ivaAbierta, ingresosAbierto;
    } casos[] = {
        {"", "Argentina", "&Vencimiento CAI", "Ganancias", "Ingresos Brutos", true, true, true,
         true, true},
        {"P", "Paraguay", "Vto. Timbrado", "Ganancias", "Ingresos Brutos", true, true, false, true,
         false},
        {"B", "Bolivia", "Vto.Autorización", "IBE", "IT", true, true, false, false, true},
        {"C", "Chile", "", "Rentas", "Ingresos Brutos", false, true, false, false, false},
        {"R", "Peru", "", "4ta.Categoria", "Solidaridad", false, false, false, false, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pais);
        // The country is set before the window is built, and each case builds its own window.
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        FRMProveedores v;
        v.show();
        v.ProcesoAccion(QStringLiteral("N"));
        Campos::Tabla &campos = v.CamposProveedor();
        EXPECT_EQ(campos.Valor(QStringLiteral("TXTPais")).toString(),
                  QString::fromLatin1(c.nombre));
        // isHidden tells whether the control itself was hidden. isVisible would also be false for
        // a control on a tab page that is not in front, and would say nothing about the country.
        EXPECT_EQ(!campos.Control(QStringLiteral("TXTCAI"))->isHidden(), c.conCai);
        if (c.conCai) {
            EXPECT_EQ(campos.Etiqueta(QStringLiteral("TXTVTOCAI"))->text(),
                      QString::fromUtf8(c.vencimiento));
        }
        EXPECT_EQ(!campos.Control(QStringLiteral("COMFiscal"))->isHidden(), c.conFiscal);
        EXPECT_EQ(!campos.Marco(QString::fromUtf8("Percepción de Ingresos Brutos"))->isHidden(),
                  c.conPercepcion);
        // The frame is asked for by its fixed name, whatever its title: in Bolivia the frame found
        // as Ganancias is titled IBE.
        EXPECT_EQ(campos.Marco(QStringLiteral("Ganancias"))->title(),
                  QString::fromUtf8(c.ganancias));
        EXPECT_EQ(campos.Control(QStringLiteral("OPTIVA"))->isEnabled(), c.ivaAbierta);
        EXPECT_EQ(campos.Control(QStringLiteral("COMJurisdiccion_0"))->isEnabled(),
                  c.ingresosAbierto);
        EXPECT_EQ(campos.Marco(QStringLiteral("Ingresos Brutos"))->title(),
                  QString::fromUtf8(c.ingresos));
    }
}

TEST_P(VentanaProveedores, TheTaxRulesFollowEachChoice)
{
    FRMProveedores v;
    v.show();
    v.ProcesoAccion(QStringLiteral("N"));
    Campos::Tabla &campos = v.CamposProveedor();
    const auto abierto = [&campos](const char *nombre) {
        return campos.Control(QString::fromLatin1(nombre))->isEnabled();
    };
    // Public services: the kind "N" and neither it nor the authorisation open.
    campos.setValor(QStringLiteral("COMFiscal"), QStringLiteral("C"));
    // The fiscal kind was set to C just before, so finding N afterwards shows that the
    // classification overwrote it and not that it was a preset.
    campos.setValor(QStringLiteral("COMClasificacion"), QStringLiteral("SP"));
    EXPECT_EQ(campos.Valor(QStringLiteral("COMFiscal")).toString(), QStringLiteral("N"));
    EXPECT_FALSE(abierto("COMFiscal"));
    EXPECT_FALSE(abierto("TXTCAI"));
    EXPECT_FALSE(abierto("TXTVTOCAI"));
    // Going back to goods opens the authorisation again, so the closing depends on the
    // classification of the moment.
    campos.setValor(QStringLiteral("COMClasificacion"), QStringLiteral("BC"));
    EXPECT_TRUE(abierto("TXTCAI"));
    campos.setValor(QStringLiteral("COMFiscal"), QStringLiteral("E"));
    EXPECT_FALSE(abierto("TXTCAI")) << "an electronic voucher carries no printing authorisation";

    // The VAT agent's exclusion goes, its fields closed; a regime opens them.
    auto *iva = campos.Control<ListaOpciones>(QStringLiteral("OPTIVA"));
    // Option 2 opens the exclusion and its date. Both are filled so that the move to option 1 has
    // something to clear.
    iva->setListIndex(2);
    campos.setValor(QStringLiteral("TXTExclusionIva"), 25.5);
    campos.setValor(QStringLiteral("TXTHastaFecha_2"), QDate(2030, 6, 30));
    iva->setListIndex(1);
    EXPECT_DOUBLE_EQ(campos.Valor(QStringLiteral("TXTExclusionIva")).toDouble(), 0);
    EXPECT_FALSE(campos.Valor(QStringLiteral("TXTHastaFecha_2")).toDate().isValid());
    EXPECT_FALSE(abierto("TXTExclusionIva"));

    // A jurisdiction opens its regime and date; Buenos Aires its rate, kept once it goes.
    EXPECT_FALSE(abierto("COMIngresosBrutos_3"));
    EXPECT_FALSE(abierto("TXTRetIIBBBA"));
    // The fourth slot is used, to show that BA opens the rate from a slot other than the first.
    // The regime A comes preset from the fixture's row for BA.
    campos.setValor(QStringLiteral("COMJurisdiccion_3"), QStringLiteral("BA"));
    EXPECT_TRUE(abierto("COMIngresosBrutos_3"));
    EXPECT_TRUE(abierto("TXTHastaFechaIB_3"));
    EXPECT_EQ(campos.Valor(QStringLiteral("COMIngresosBrutos_3")).toString(), QStringLiteral("A"));
    EXPECT_TRUE(abierto("TXTRetIIBBBA"));
    campos.setValor(QStringLiteral("TXTRetIIBBBA"), 1.5);
    // Clearing the jurisdiction closes the rate but leaves its 1.5, unlike the VAT exclusion
    // above, which goes back to 0 when closed.
    campos.setValor(QStringLiteral("COMJurisdiccion_3"), QString());
    EXPECT_FALSE(abierto("COMIngresosBrutos_3")) << "NO RETENER";
    EXPECT_FALSE(abierto("TXTHastaFechaIB_3"));
    EXPECT_FALSE(abierto("TXTRetIIBBBA"));
    EXPECT_DOUBLE_EQ(campos.Valor(QStringLiteral("TXTRetIIBBBA")).toDouble(), 1.5);

    // The perception provinces only with a calculation form; the partners with Constructoras.
    auto *provincias = control<GrillaArreglo>(&v, QStringLiteral("TBLProvincias"));
    EXPECT_FALSE(provincias->isEnabled());
    campos.setValor(QStringLiteral("COMFormaCalc"), QStringLiteral("1"));
    EXPECT_TRUE(provincias->isEnabled());
    auto *socios = control<QPushButton>(&v, QStringLiteral("CMDCompSoc"));
    EXPECT_FALSE(socios->isEnabled());
    campos.setValor(QStringLiteral("CHKConstructoras"), true);
    EXPECT_TRUE(socios->isEnabled());

    // In Bolivia the fiscal kind never closes the authorisation.
    DatosGenerales.PAIS = QStringLiteral("B");
    // A second window is built for Bolivia, after the country is changed.
    FRMProveedores boliviana;
    boliviana.show();
    boliviana.ProcesoAccion(QStringLiteral("N"));
    boliviana.CamposProveedor().setValor(QStringLiteral("COMFiscal"), QStringLiteral("C"));
    EXPECT_TRUE(boliviana.CamposProveedor().Control(QStringLiteral("TXTCAI"))->isEnabled());
}

TEST_P(VentanaProveedores, TheListDeletesRenumbersAndMailsTheSupplierShown)
{
    // Stands in for the desktop's mail program and keeps the arguments it was called with, so no
    // real mail window opens.
    ProgramaFalso programa(QStringLiteral("xdg-email"));
    CorreoUsuario::InstaloCorreo();
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET EMAIL='pagos@uno.com.ar' WHERE NUMERO='0000021'"));
    FRMProveedores v;
    v.show();
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    ASSERT_EQ(control<QLineEdit>(&v, QStringLiteral("TXTNumero"))->text(),
              QStringLiteral("0000021"))
        << "the row is shown as the grid moves";
    v.ProcesoAccion(QStringLiteral("7"));
    EXPECT_EQ(programa.argumentos(), QStringList{QStringLiteral("pagos@uno.com.ar")});

    // The code for the dialog is given before the action that opens it, because the action returns
    // only when the dialog is closed.
    alMostrarse<FRMRenumera>([](FRMRenumera *r) {
        r->findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"))
            ->setText(QStringLiteral("0000050"));
        r->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        // If the number was refused the dialog is still open. It is closed here so that the test
        // fails in the checks below and does not wait forever.
        if (r->isVisible())
            r->reject();
    });
    // The answer is prepared in advance, since the question comes up inside the action.
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.ProcesoAccion(QStringLiteral("6"));
    EXPECT_EQ(filas(QStringLiteral("SELECT MENU,OPERACION,CLAVE,DETALLES FROM AUDITA")),
              QStringList{QStringLiteral("PR|U|0000021|0000050")});
    // The renumbered supplier moves: 0000050 sorts after 0000022, so row 0 is now 0000022 and that
    // is the one deleted next.
    EXPECT_EQ(numeros(v), (QStringList{"0000022", "0000050"}));

    v.Tabla()->setFilaActual(0);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.ProcesoAccion(QStringLiteral("E"));
    EXPECT_EQ(numeros(v), QStringList{"0000050"});
    EXPECT_EQ(filas(QStringLiteral("SELECT OPERACION,CLAVE FROM AUDITA ORDER BY SECUENCIA")),
              (QStringList{QStringLiteral("U|0000021"), QStringLiteral("E|0000022")}));
    // The mail handlers are global, so they are taken out again before the next test.
    Correo::instalar(nullptr);
    Correo::instalarTransporte(nullptr);
    EXPECT_TRUE(finales.isEmpty());
}

// The composition button hands the window's partners to their dialog, and takes back what it
// accepts as edited; a cancelled dialog leaves them.
TEST_P(VentanaProveedores, ThePartnersGoToTheirDialogAndComeBackOnlyWhenAccepted)
{
    FRMProveedores v;
    v.show();
    v.ProcesoAccion(QStringLiteral("N"));
    texto(&v, "TXTNumero", QStringLiteral("0000009"));
    v.DatosProveedor().integrantes = {
        {QStringLiteral("0000021"), QStringLiteral("Socio Uno"), QStringLiteral("100")}};
    // The cancelled pass goes first. It leaves partner 0000021 in the window, so the second pass
    // starts from the same data and receives the same text.
    for (const bool acepto : {false, true}) {
        SCOPED_TRACE(acepto);
        QString recibido;
        alMostrarse<FRMProveedoresSoc>([&recibido, acepto](FRMProveedoresSoc *d) {
            // Column 0 holds the partner's number and column 2 the share, which gives 0000021|100.
            recibido = d->Lista()(0, 0) + QLatin1Char('|') + d->Lista()(0, 2);
            if (!acepto) {
                d->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
                return;
            }
            d->Grilla()->setFilaActual(0);
            d->findChild<QLineEdit *>(QStringLiteral("TXTProveedor"))
                ->setText(QStringLiteral("0000022"));
            // Aplico puts the fields into the current row and Acepto closes the dialog with the
            // list. The row keeps its share of 100, so the total still passes the dialog's check.
            d->Aplico();
            d->Acepto();
        });
        v.ComposicionSocietaria();
        EXPECT_EQ(recibido, QStringLiteral("0000021|100"));
        EXPECT_EQ(v.DatosProveedor().integrantesEditados, acepto);
        EXPECT_EQ(v.DatosProveedor().integrantes.value(0)[0],
                  acepto ? QStringLiteral("0000022") : QStringLiteral("0000021"));
    }
}

// The supplier boxes of the window and of the partners dialog open the supplier lookup on a
// right click and take the supplier chosen.
TEST_P(VentanaProveedores, TheSupplierBoxesTakeTheSupplierTheLookupAnswers)
{
    Ventanas::Registro(QStringLiteral("FRMConsultaProveedores"), [](QWidget *padre) -> QWidget * {
        return new ConsultaProveedoresDePrueba(padre);
    });
    FRMProveedores v;
    v.show();
    auto *desde = control<QLineEdit>(&v, QStringLiteral("TXTDHProveedor_0"));
    // The click returns only after the lookup has answered and closed, so the text can be checked
    // on the next line.
    QTest::mouseClick(desde, Qt::RightButton);
    EXPECT_EQ(desde->text(), QStringLiteral("0000022"));
    // The answer is used up: a code left in the global could be taken by the next field that asks.
    EXPECT_TRUE(CodigoConsulta.isEmpty());

    // The partners dialog reads its list from the shared parameters when it is built, so they are
    // emptied first.
    RutinasGenerales::LimpioParametros();
    FRMProveedoresSoc d;
    auto *socio = control<QLineEdit>(&d, QStringLiteral("TXTProveedor"));
    QTest::mouseClick(socio, Qt::RightButton);
    EXPECT_EQ(socio->text(), QStringLiteral("0000022"));
    // The label gives the name of the supplier chosen, so the box also looks the number up and
    // does not just copy it.
    EXPECT_EQ(control<QLabel>(&d, QStringLiteral("LBLTexto"))->text(), QStringLiteral("Socio Dos"));
    EXPECT_TRUE(socio->isEnabled());
    RutinasGenerales::LimpioParametros();
}

// Shift and a right click on a supplier box open the supplier window for a new supplier, when
// the user may open it from the menu, instead of the lookup.
TEST_P(VentanaProveedores, ShiftAndARightClickOnASupplierBoxOpenTheSupplierWindowForANewOne)
{
    // Static, because the function registered below stays registered after the test ends and must
    // not refer to a local that is gone. The test runs once for each engine, so the flag is also
    // cleared by hand on the next line.
    static bool consultada = false;
    consultada = false;
    Ventanas::Registro(QStringLiteral("FRMConsultaProveedores"), [](QWidget *padre) -> QWidget * {
        consultada = true;
        return new ConsultaProveedoresDePrueba(padre);
    });
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    principal.show();
    // This menu item decides whether the user may open the supplier window, so the test is worth
    // nothing unless it exists and is enabled.
    QAction *maestro = principal.Item(51, 1);
    ASSERT_NE(maestro, nullptr);
    ASSERT_TRUE(maestro->isEnabled());
    FRMProveedoresSoc d;
    auto *socio = control<QLineEdit>(&d, QStringLiteral("TXTProveedor"));
    QTest::mouseClick(socio, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_FALSE(consultada) << "no lookup with Shift";
    EXPECT_TRUE(socio->text().isEmpty());
    // The new supplier window opens as a child of the main window's area, although the click was
    // made in a dialog outside it.
    const QList<QMdiSubWindow *> hijas = principal.Area()->subWindowList();
    ASSERT_EQ(hijas.size(), 1);
    auto *nuevo = qobject_cast<FRMProveedores *>(hijas.first()->widget());
    ASSERT_NE(nuevo, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([nuevo] { return nuevo->Accion() == QLatin1String("N"); }, 3000))
        << "a new supplier is being entered";
    // Without Shift the box asks the lookup as ever.
    QTest::mouseClick(socio, Qt::RightButton);
    EXPECT_TRUE(consultada);
    EXPECT_EQ(socio->text(), QStringLiteral("0000022"));
}

// The supplier items of the main window's list menu, each running its own action; a menu closed
// without a choice runs none.
TEST_P(VentanaProveedores, EachItemOfTheListMenuRunsItsOwnAction)
{
    ProgramaFalso programa(QStringLiteral("xdg-email"));
    CorreoUsuario::InstaloCorreo();
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET EMAIL='pagos@uno.com.ar' WHERE NUMERO='0000021'"));
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    FRMProveedores v;
    v.show();
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    // Opens the list menu, notes its visible items, marking the disabled ones with (no), triggers
    // the one with the given text and closes the menu. It returns what it saw, so one call checks
    // the items and another runs one.
    const auto eligo = [&](const QString &item) {
        QStringList vistos;
        // The menu blocks the caller until it closes, so the choice is queued beforehand and runs
        // from the menu's own loop. The locals it refers to are still alive, since MenuPedido has
        // not returned by then.
        QTimer::singleShot(0, menu, [&] {
            for (QAction *a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    vistos << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(no)"));
            for (QAction *a : menu->actions())
                if (a->text() == item)
                    a->trigger();
            // The menu is closed whether or not an item matched. Otherwise a call without a choice
            // would not return.
            menu->close();
        });
        v.Tabla()->MenuPedido(false);
        return vistos;
    };
    EXPECT_EQ(eligo({}),
              (QStringList{"Nuevo", "Eliminar", "Modificar", "Copiar", "Imagenes o Adjuntos",
                           "Renumerar", "Enviar mail", "Mostrar Saldo"}));
    EXPECT_TRUE(control<QTabWidget>(&v, QStringLiteral("TABDatos"))->isTabEnabled(0))
        << "no choice, no action";
    EXPECT_FALSE(v.VerSaldo());
    eligo(QStringLiteral("Mostrar Saldo"));
    EXPECT_TRUE(v.VerSaldo());
    bool renumerando = false;
    alMostrarse<FRMRenumera>([&renumerando](FRMRenumera *r) {
        renumerando = true;
        r->reject();
    });
    eligo(QStringLiteral("Renumerar"));
    EXPECT_TRUE(renumerando);
    EXPECT_TRUE(programa.argumentos().isEmpty()) << "no mail for a renumbering";
    eligo(QStringLiteral("Enviar mail"));
    EXPECT_EQ(programa.argumentos(), QStringList{QStringLiteral("pagos@uno.com.ar")});
    // Copying starts a new supplier with the data of the row shown but without its number, which
    // has to be typed.
    eligo(QStringLiteral("Copiar"));
    EXPECT_EQ(v.Accion(), QStringLiteral("N"));
    EXPECT_TRUE(v.CamposProveedor().Valor(QStringLiteral("TXTNumero")).toString().isEmpty());
    EXPECT_EQ(v.CamposProveedor().Valor(QStringLiteral("TXTRazonSocial")).toString(),
              QStringLiteral("Socio Uno"));
    // The menu is as the other windows find it.
    EXPECT_EQ(menu->actions().size(), 6);
    // The supplier items were added only while the menu was open: six actions remain, the last of
    // them a separator.
    EXPECT_TRUE(menu->actions().at(5)->isSeparator());
    Correo::instalar(nullptr);
    Correo::instalarTransporte(nullptr);
}

// Each operation the user's options for the window bar is refused with the shared message and
// leaves everything as it was; the fields barred are closed whatever the action.
TEST_P(VentanaProveedores, EachBarredOperationIsRefusedAndLeavesTheSupplierAsItWas)
{
    ProgramaFalso programa(QStringLiteral("xdg-email"));
    CorreoUsuario::InstaloCorreo();
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET EMAIL='pagos@uno.com.ar' WHERE NUMERO='0000021'"));
    // The company directory is replaced by the temporary one, with its closing slash, and the old
    // one is kept to be put back at the end.
    const QString directorio =
        std::exchange(DirectorioEmpresaActual, m_dir.path() + QLatin1Char('/'));
    PerfilUsuario = QStringLiteral("COMPRAS");
    // Each case pairs a position in the user's row of options with the action it bars. Positions
    // count from 1, and the first one bars both the new supplier and the copy.
    const struct
    {
        int posicion;
        const char *accion;
    } casos[] = {{1, "N"}, {1, "C"}, {2, "E"}, {3, "M"}, {7, "7"}, {8, "6"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.accion);
        // The row of the previous case goes first, so each pass bars only its own operation.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI051COMPRAS PR'"));
        QString barradas(100, QLatin1Char('N'));
        barradas[c.posicion - 1] = QLatin1Char('S');
        // Positions 4, 5 and 9 are barred in every pass. They close the discount, the sale
        // condition and the disabling date, which are checked at the end of each pass. In the case
        // of the mail, for example, positions 4, 5, 7 and 9 hold S.
        for (int p : {4, 5, 9})
            barradas[p - 1] = QLatin1Char('S');
        filaTablas(QStringLiteral("SI051COMPRAS PR"), barradas);
        // The window is built after the row is written, so it opens with the options of this case.
        FRMProveedores v;
        v.show();
        v.Continuo();
        v.Tabla()->setFilaActual(0);
        dialogos.olvido();
        // A yes is ready for any question. If a barred delete went on to ask for confirmation it
        // would be carried out, and the list of suppliers at the end would show it.
        dialogos.respondo(Dialogos::Respuesta::Si);
        v.ProcesoAccion(QString::fromLatin1(c.accion));
        // Exactly one dialog: the refusal comes alone, with no question before or after it.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
            QString::fromUtf8("Ud. no está habilitado para efectuar esta operación")));
        EXPECT_TRUE(control<QTabWidget>(&v, QStringLiteral("TABDatos"))->isTabEnabled(0));
        for (const char *cerrado : {"TXTDescuento", "COMCondVenta", "TXTFecInhab"})
            EXPECT_FALSE(v.CamposProveedor().Control(QString::fromLatin1(cerrado))->isEnabled())
                << cerrado;
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO FROM PROVEEDO ORDER BY NUMERO")),
              (QStringList{"0000021", "0000022"}));
    EXPECT_TRUE(programa.argumentos().isEmpty());
    PerfilUsuario.clear();
    DirectorioEmpresaActual = directorio;
    Correo::instalar(nullptr);
    Correo::instalarTransporte(nullptr);
}

TEST_P(VentanaProveedores, ThePartnersDialogComesCompactedAndRefusesWhatCannotBeSaved)
{
    RutinasGenerales::LimpioParametros();
    // The parameters are indexed by row from 0, with the number at the row, the name 51 places
    // further on and the share in the numeric list. Only row 2 is filled, so rows 0 and 1 arrive
    // empty and the partner has to move up to row 0.
    RutinasGenerales::ParametrosTexto[2] = QStringLiteral("0000021");
    RutinasGenerales::ParametrosTexto[51 + 2] = QStringLiteral("Socio Uno");
    RutinasGenerales::ParametrosNumero[2] = 60;
    // The number of the partnership itself, against which the dialog checks each partner.
    RutinasGenerales::ParametrosTexto[FRMProveedoresSoc::kSociedad] = QStringLiteral("0000009");
    FRMProveedoresSoc d;
    EXPECT_EQ(d.Lista()(0, 0), QStringLiteral("0000021")) << "rows emptied come back compacted";
    EXPECT_EQ(d.Grilla()->Pie(1), QStringLiteral("T O T A L "));
    auto *socio = control<QLineEdit>(&d, QStringLiteral("TXTProveedor"));
    auto *parte = control<EditNumero>(&d, QStringLiteral("TXTParticipacion"));
    // The same member on another row, or the partnership itself, is refused and the row kept.
    const struct
    {
        const char *numero, *mensaje;
    } rechazos[] = {{"0000021", "El integrante ya existe."},
                    {"0000009", "El proveedor no puede ser integrante de sí mismo."}};
    // The partnership has to exist as a supplier, so that it is refused for being its own partner
    // and not for being unknown.
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000009','Sociedad')"));
    for (const auto &r : rechazos) {
        d.Grilla()->setFilaActual(1);
        socio->setText(QString::fromLatin1(r.numero));
        parte->setValor(40);
        dialogos.olvido();
        d.Aplico();
        ASSERT_FALSE(dialogos.mostrados().isEmpty()) << r.numero;
        EXPECT_EQ(dialogos.mostrados().last().texto, QString::fromUtf8(r.mensaje));
        // Row 1 was empty before the attempt and has to stay so.
        EXPECT_TRUE(d.Lista().Vacia(1));
    }
    // The last row keeps a member applied on it, and Insert there does nothing.
    d.Grilla()->setFilaActual(FRMProveedoresSoc::kFilas - 1);
    socio->setText(QStringLiteral("0000022"));
    d.Aplico();
    EXPECT_EQ(d.Lista()(FRMProveedoresSoc::kFilas - 1, 0), QStringLiteral("0000022"));
    // There is no row after the last one to move to, so the current row stays where it is.
    EXPECT_EQ(d.Grilla()->FilaActual(), FRMProveedoresSoc::kFilas - 1);
    QTest::keyClick(d.Grilla()->Vista(), Qt::Key_Insert);
    EXPECT_EQ(d.Grilla()->FilaActual(), FRMProveedoresSoc::kFilas - 1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::keyClick(d.Grilla()->Vista(), Qt::Key_Delete);
    EXPECT_TRUE(d.Lista().Vacia(FRMProveedoresSoc::kFilas - 1));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QString::fromUtf8("Está seguro que desea eliminar el integrante Socio Dos?"));

    d.Grilla()->setFilaActual(1);
    socio->setText(QStringLiteral("0000022"));
    // Together with the 60 of the first row this makes 99.99, just short of the total required.
    parte->setValor(39.99);
    d.Aplico();
    EXPECT_EQ(d.Lista()(1, 1), QStringLiteral("Socio Dos"));
    dialogos.olvido();
    d.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("El total de las participaciones no es 100%."));
    // The remainder up to 100 on a double click, then accepted.
    d.Grilla()->setFilaActual(1);
    // The share offered is 100 less the other rows, 100 - 60 = 40. The row's own 39.99 does not
    // count; otherwise the result would be 0.01.
    QTest::mouseDClick(parte, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(parte->Valor(), 40);
    socio->setText(QStringLiteral("0000022"));
    d.Aplico();
    // Cleared first, so that finding it true afterwards can only come from the dialog being
    // accepted.
    Encontrado = false;
    d.Acepto();
    EXPECT_TRUE(Encontrado);
    // The list goes back through the same parameters it came in, by row: the second partner is at
    // index 1, with its share of 40.
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[1], QStringLiteral("0000022"));
    EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[1], 40);
    RutinasGenerales::LimpioParametros();
    Encontrado = false;
}

TEST_P(VentanaProveedores, EachAccountingFieldLooksUpItsKindAndAForeignOneTakesItsLocalOne)
{
    QStringList pedidos;
    // The global carries the question in and the answer out: on opening it holds the kind of code
    // wanted, which is noted, and it is then replaced by the code chosen.
    Ventanas::Registro(QStringLiteral("FRMConsultaCtaCC"), [&pedidos](QWidget *padre) {
        pedidos << CodigoConsulta;
        CodigoConsulta = QStringLiteral("9.9.99");
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    DatosGenerales.ImpProv = QStringLiteral("C");
    // Runs on every way out, including a failed ASSERT. It is declared after the list of requests
    // and so is destroyed before it, which removes the registered function while the list it
    // refers to still exists.
    const auto restauro = qScopeGuard([] {
        Ventanas::Retiro(QStringLiteral("FRMConsultaCtaCC"));
        DatosGenerales.ImpProv.clear();
    });
    {
        // The inner block destroys the window before the guard removes the lookup and clears the
        // setting it was opened with.
        FRMProveedores v;
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        v.ProcesoAccion(QStringLiteral("N"));
        // Each line (debit 0, credit 1) holds an account, a cost centre and a business area;
        // each local field is given a value of its own.
        int n = 0;
        // Three fields on two lines make six pairs, with local values from 1.1.1 to 1.1.6. As no
        // two are alike, a foreign field that copied from the wrong local one would be caught.
        for (const auto &[campo, tipo] :
             {std::pair{"TXTImputacion", "CTA"}, std::pair{"TXTCostos", "CC"},
              std::pair{"TXTANegocio", "AN"}})
            for (const char *linea : {"_0", "_1"}) {
                // The names are put together from field, currency and line, for example
                // TXTImputacionML_0 for the local account of the debit and TXTImputacionME_0 for
                // its foreign one.
                const QString local = QLatin1String(campo) + u"ML" + QLatin1String(linea);
                const QString extranjera = QLatin1String(campo) + u"ME" + QLatin1String(linea);
                SCOPED_TRACE(extranjera.toStdString());
                pedidos.clear();
                QTest::mousePress(control<QLineEdit>(&v, extranjera), Qt::RightButton);
                EXPECT_EQ(pedidos, QStringList{QString::fromLatin1(tipo)});
                EXPECT_EQ(control<QLineEdit>(&v, extranjera)->text(), QStringLiteral("9.9.99"));
                const QString valor = QStringLiteral("1.1.%1").arg(++n);
                control<QLineEdit>(&v, local)->setText(valor);
                // The foreign field still holds 9.9.99 from the lookup, so the check also shows
                // that the double click replaces a value already there.
                QTest::mouseDClick(control<QLineEdit>(&v, extranjera), Qt::LeftButton);
                EXPECT_EQ(control<QLineEdit>(&v, extranjera)->text(), valor);
                // The local one takes nothing back.
                QTest::mouseDClick(control<QLineEdit>(&v, local), Qt::LeftButton);
                EXPECT_EQ(control<QLineEdit>(&v, local)->text(), valor);
            }
    }
}

// Tests with a parameter run only when they are instantiated. This does it for the engines, so a
// new TEST_P on this fixture needs nothing more.
TMOX_MOTORES_DE_PRUEBA(VentanaProveedores);

} // namespace
