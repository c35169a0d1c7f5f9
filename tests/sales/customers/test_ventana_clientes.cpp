// The customer window offscreen, on each engine: the browse over a range with and without
// balances, a new customer typed and saved through the checks, the personal password that the
// window never shows decoded, a failed save that keeps what was typed, and the quick new
// customer that document windows ask for.

#include "Auditoria.h"
#include "BrowseGrid.h"
#include "ClavePersonal.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "EnvioMailMAPI.h"
#include "FRMClientes.h"
#include "FRMConsultaClientes.h"
#include "FRMRenumera.h"
#include "FilasDeGrilla.h"
#include "FilasDePrueba.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "GrillaClientes.h"
#include "GrillaProveedores.h"
#include "ListaDeSeleccion.h"
#include "MDIMenuPrincipal.h"
#include "MODBonificacionesKurvel.h"
#include "NavegadorDePrueba.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "ProgramaFalso.h"
#include "PuestoDePrueba.h"
#include "Recordset.h"
#include "RotulosDePrueba.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesNumeros.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Parameterised fixture: a TEST_P body runs once per parameter value, each time on a new fixture
// object. The window reads its rules from process-wide globals (country, audit switches, amount
// format, tax-id caption), so SetUp gives them known values before a window is built and TearDown
// resets them. A test that changes another global has to put it back itself, as the tests below do
// at their end.
class VentanaClientes : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // GTEST_SKIP and a fatal failure only leave the function they occur in, so the base SetUp
        // returns here as usual. Without this check the inserts below would run with no company
        // database prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The path lies in the test's own temporary directory, so what is written there goes with
        // the directory and cannot reach the next test. It is set before a window exists, and two
        // windows of one test share it.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        DatosGenerales.PAIS.clear();
        // With both audit switches on, a save leaves a row in AUDITA. The tests count those rows
        // and read their operation, key and details.
        DatosGenerales.Audit = true;
        DatosGenerales.DatosAudit = true;
        ControlDeClaves = true;
        EtiquetaIdTributaria = QStringLiteral("C.U.I.T.");
        // The credit tests build the text they expect with this same pattern through
        // FormateoPatron, so label and expectation change together if the pattern does.
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.DecimalImporte = 2;
        // The codes that lleno() picks are the tails of these keys: 'SI281200' gives country 200,
        // 'SI021CRI' gives tax code RI, 'SI071001' gives carrier 001. Removing a row makes the
        // matching combo() call fail its read-back. The blanks inside some texts belong to the
        // value, because what follows them stands at a fixed position.
        for (const char *s :
             {"INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI03101','Buenos Aires')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI281200','Argentina')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021CRI','Resp. Inscripto')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI21180','C.U.I.T.')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FA','Factura A      FC')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','Contado                       "
              "       V')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI071001','Propio')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI20101','General')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI331DOL','Dólar')",
              "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Uno')",
              "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('002','Dos')"})
            ejecuto(QString::fromUtf8(s));
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp skipped or failed, so these resets write fixed
        // values and do not depend on how far SetUp got. The base goes last, in reverse order of
        // SetUp.
        qunsetenv("TMOX_REGISTRO");
        DatosGenerales.Audit = false;
        DatosGenerales.DatosAudit = false;
        ControlDeClaves = false;
        EtiquetaIdTributaria.clear();
        DatosGenerales.FormatoImportes.clear();
        DatosGenerales.DecimalImporte = 0;
        EmpresaDePrueba::TearDown();
    }
    template <class T> static T *control(QWidget *v, const char *nombre)
    {
        // findChild searches the whole widget tree by object name and by class, so a field can be
        // fetched as QLineEdit or as its own derived type: TXTFecInhab is read both ways below.
        // The check is an EXPECT because ASSERT macros need a function returning void; after a
        // miss the caller receives null.
        auto *c = v->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    static void texto(QWidget *v, const char *nombre, const QString &valor)
    {
        // setText emits textChanged but not textEdited. A test that depends on the user's typing
        // sends key events instead, or adds one after setting the text.
        control<QLineEdit>(v, nombre)->setText(valor);
    }
    static void combo(QWidget *v, const char *nombre, const char *valor)
    {
        auto *c = control<ComboMultiColumna>(v, nombre);
        // The code is read back at once, so a value the list did not take is reported here with
        // the field's name and not later as a save that was refused.
        c->setValor(QString::fromLatin1(valor));
        EXPECT_EQ(c->Valor(), QString::fromLatin1(valor)) << nombre;
    }
    // A new customer that passes the checks, typed in the window.
    static void lleno(FRMClientes &v, const QString &numero)
    {
        texto(&v, "TXTNumero", numero);
        texto(&v, "TXTRazonSocial", QStringLiteral("Ferretería Sur"));
        // The last digit is a true CUIT check digit: 3,0,7,1,2,3,4,5,6,7 weighted by
        // 5,4,3,2,7,6,5,4,3,2 add up to 142, 142 mod 11 is 10, and 11 - 10 gives 1. Another number
        // needs its own digit worked out the same way.
        texto(&v, "TXTCuit", QStringLiteral("30-71234567-1"));
        combo(&v, "COMProvincia", "01");
        combo(&v, "COMPais", "200");
        combo(&v, "COMCodImpuesto", "RI");
        combo(&v, "COMCodCuit", "80");
        combo(&v, "COMCodFactura", "FA");
        combo(&v, "COMCondVenta", "01");
        combo(&v, "COMTransporte", "001");
        combo(&v, "COMPrecios", "01");
        // Seller 001 and collector 002 are the two rows that SetUp puts in VENDEDOR. They differ,
        // so a mix-up between the two fields would show.
        combo(&v, "COMVendedor", "001");
        combo(&v, "COMCobrador", "002");
    }
    // The window a document window opens only to add one customer, which deletes itself as it
    // closes: customer 0000007 typed in once it is in its new-customer step; null when it never
    // gets there.
    static FRMClientes *ventanaDeUnCliente()
    {
        // Allocated on the heap because WA_DeleteOnClose makes Qt delete the window when it
        // closes; an object on the stack would be destroyed twice. On success the caller gets the
        // pointer and must delete the window itself if it stays open.
        auto *v = new FRMClientes;
        v->setAttribute(Qt::WA_DeleteOnClose);
        // The Tag is set before show(), and no ProcesoOpcion call follows: the window goes to its
        // new-customer step by itself.
        v->setProperty("Tag", QStringLiteral("NUEVO"));
        v->show();
        // The step is reached from the event loop some time after show(), so the mode is polled
        // while events run. Typing before that could be wiped when the step starts.
        if (!QTest::qWaitFor([v] { return v->Modo() == QLatin1String("N"); })) {
            ADD_FAILURE() << "the window never reached its new-customer step";
            delete v;
            return nullptr;
        }
        lleno(*v, QStringLiteral("0000007"));
        return v;
    }
    // The sellers' table made one that reads as before but refuses seller 001, so that the
    // save's insert of that seller fails on both engines.
    void rechazoVendedor()
    {
        // Dropping the table also discards its rows, so this is called before the save under test
        // writes any. Seller 002 would still be accepted; only 001 breaks the CHECK. The columns
        // the window reads keep their names.
        ejecuto(QStringLiteral("DROP TABLE CLTEVEND"));
        ejecuto(QStringLiteral("CREATE TABLE CLTEVEND (CLIENTE VARCHAR(7), VENDEDOR VARCHAR(3) "
                               "CHECK (VENDEDOR <> '001'))"));
    }
    // Belongs to the fixture object, so each test has its own directory. It is removed after
    // TearDown, when the object is destroyed.
    QTemporaryDir m_dir;
};

TEST_P(VentanaClientes, TheBrowseTakesTheRangeAndShowsBalancesOnlyWhenAsked)
{
    // The customers go in as 3, 1, 2, so a grid in code order cannot come from insertion order.
    // Customer 1 has two open movements, 100.25 and 50, and one cheque of 70; the others have
    // none.
    for (const char *s :
         {"INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000003','Tres')",
          "INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000001','Uno')",
          "INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000002','Dos')",
          "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,MONEDAORIG,SALDOML) "
          "VALUES ('0000001','000100000001','FA','000000000000','FA','L',100.25)",
          "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,MONEDAORIG,SALDOML) "
          "VALUES ('0000001','000100000002','FA','000000000000','FA','L',50)",
          "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,COPORIGEN,CTAORIGEN,CDE,MONEDA,"
          "IMPLOCAL) VALUES ('CH','0001','00000001','C','0000001','C','L',70)"})
        ejecuto(QString::fromLatin1(s));
    FRMClientes v;
    EXPECT_EQ(RotulosSinControl(v), QStringList{});
    v.show();
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0) << "the grid waits for the range";
    v.Continuo();
    EXPECT_EQ(codigos(v.Tabla()), (QStringList{"0000001", "0000002", "0000003"}));
    // Field 0 is the lower bound and field 1 the upper. With the upper left empty the range is
    // open at the end, so 0000002 and 0000003 remain.
    texto(&v, "TXTDHCliente_0", QStringLiteral("0000002"));
    v.Continuo();
    EXPECT_EQ(codigos(v.Tabla()), (QStringList{"0000002", "0000003"})) << "Hasta empty";

    EXPECT_FALSE(v.VerSaldo());
    // A sub-select in the query is the sign that balances are being computed. While they are not
    // asked for, the browse must not pay for them, so the query text is checked as well as the
    // column.
    EXPECT_FALSE(v.Estado().select.contains(QStringLiteral("(SELECT")));
    const int saldo = v.Tabla()->ColumnaDe(QStringLiteral("SALDOML"));
    const int valores = v.Tabla()->ColumnaDe(QStringLiteral("SALVALML"));
    ASSERT_GE(saldo, 0);
    EXPECT_FALSE(v.Tabla()->Columna(saldo).Visible);
    texto(&v, "TXTDHCliente_0", QString());
    // Option 10 switches the balances on and reads the grid again with the range as it stands now:
    // the lower bound was just cleared and all three customers come back without a call to
    // Continuo().
    v.ProcesoOpcion(QStringLiteral("10"));
    EXPECT_TRUE(v.VerSaldo());
    EXPECT_TRUE(v.Estado().select.contains(QStringLiteral("(SELECT")));
    EXPECT_TRUE(v.Tabla()->Columna(saldo).Visible);
    ASSERT_EQ(codigos(v.Tabla()), (QStringList{"0000001", "0000002", "0000003"}));
    // Movements are added up per customer: 100.25 + 50 = 150.25 in row 0. The cheque goes to the
    // column of its own, 70, and is not mixed into the balance. A customer with no movements reads
    // as 0.
    EXPECT_DOUBLE_EQ(v.Tabla()->Texto(0, saldo).toDouble(), 150.25);
    EXPECT_DOUBLE_EQ(v.Tabla()->Texto(0, valores).toDouble(), 70);
    EXPECT_DOUBLE_EQ(v.Tabla()->Texto(1, saldo).toDouble(), 0);
    v.close();
    // The choice is kept for the next opening.
    FRMClientes otra;
    // The second window has not been shown nor given any option, so its setting can only come from
    // what the first one stored.
    EXPECT_TRUE(otra.VerSaldo());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, TheBrowseWithBalancesSortedByATiedColumnShowsEveryCustomerOnce)
{
    // Many pages of customers in three provinces: the balances' sub-selects must not cost the
    // order its tie-break, or pages overlap on the server and rows are shown twice or never.
    ASSERT_TRUE(ConexionGestion->Transaction(0, true));
    QStringList todos;
    for (int n = 1; n <= 1500; ++n) {
        // Padded with zeros to seven digits, 1 becomes 0000001 and 1500 becomes 0001500. Text
        // order is then the same as number order, and the list is already sorted for the
        // comparison at the end.
        todos << QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0'));
        // The province is n % 3 + 1: customer 1 gets 02, customer 2 gets 03, customer 3 gets 01.
        // Each province ends up with 500 customers, so sorting by it alone leaves long runs of
        // equal keys.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,PROVINCIA) VALUES (?,?,?)"),
            {todos.last(), QStringLiteral("Cliente %1").arg(n),
             QStringLiteral("0%1").arg(n % 3 + 1)}));
    }
    ASSERT_TRUE(ConexionGestion->Transaction(1));
    FRMClientes v;
    v.show();
    v.Continuo();
    v.ProcesoOpcion(QStringLiteral("10"));
    ASSERT_TRUE(v.VerSaldo());
    BrowseGrid *t = v.Tabla();
    const int provincia = t->ColumnaDe(QStringLiteral("PROVINCIA"));
    ASSERT_GE(provincia, 0);
    t->AgregoAgrupada(provincia, false);
    // Starts as true and is passed by reference, so the assertion after the signal holds only if
    // the window handled the grouping and accepted it. With no handler connected it would stay
    // true.
    bool cancelar = true;
    Q_EMIT t->ColumnaAgrupada(provincia, cancelar);
    ASSERT_FALSE(cancelar);
    ASSERT_TRUE(v.Estado().orden.contains(QStringLiteral("PROVINCIA")));
    QStringList vistos = ValoresDeGrilla(*t, QStringLiteral("NUMERO"));
    const QStringList provincias = ValoresDeGrilla(*t, QStringLiteral("PROVINCIA"));
    // Checked on the rows as the grid gives them, before the codes are sorted. The province order
    // is what proves that the sort asked for was applied.
    EXPECT_TRUE(std::is_sorted(provincias.begin(), provincias.end()));
    vistos.sort();
    // Comparing the complete sorted list catches both errors at once: a customer shown twice adds
    // an entry, and one that is missing leaves a gap.
    EXPECT_EQ(vistos, todos);
}

TEST_P(VentanaClientes, ARangeHoldingQuotesAndSqlIsOnlyText)
{
    // The doubled quote is SQL's way to write one apostrophe and the doubled backslash is C++'s,
    // so the stored codes are O'BRIEN and A\B.
    for (const char *s : {"INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000001','Uno')",
                          "INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('O''BRIEN','Irlanda')",
                          "INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('A\\B','Barra')"})
        ejecuto(QString::fromLatin1(s));
    FRMClientes v;
    v.show();
    const struct
    {
        const char *desde;
        const char *hasta;
        QStringList esperados;
    } casos[] = {
        {"O'B", "O'B", {"O'BRIEN"}},
        {"A\\", "A\\", {"A\\B"}},
        {"", "0' OR '1'='1", {}},
        {"' OR 1=1 --", "0000001", {"0000001"}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.desde) + " / " + caso.hasta);
        texto(&v, "TXTDHCliente_0", QString::fromLatin1(caso.desde));
        texto(&v, "TXTDHCliente_1", QString::fromLatin1(caso.hasta));
        v.Continuo();
        EXPECT_EQ(codigos(v.Tabla()), caso.esperados);
        // The bounds travel as parameters of the statement, so the condition text holds no quote
        // whatever was typed. This catches a bound pasted into the SQL even in a case where the
        // rows happen to be right.
        EXPECT_FALSE(v.Estado().where.contains(QLatin1Char('\''))) << "the bounds are values";
    }
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, ANewCustomerTypedIsSavedAndTheNextOneStarts)
{
    FRMClientes v;
    v.show();
    v.ProcesoOpcion(QStringLiteral("N"));
    // The browse tab is closed while a customer is being added, so the user cannot move to another
    // row and leave the entry half done.
    EXPECT_FALSE(control<QTabWidget>(&v, "TabDatos")->isTabEnabled(0));
    // The address fields take no more than their columns hold.
    EXPECT_EQ(control<QLineEdit>(&v, "TXTDireccion")->maxLength(), 30);
    lleno(v, QStringLiteral("0000001"));
    texto(&v, "TXTDireccion", QStringLiteral("Av. Siempreviva 742"));
    v.Acepto();
    // The text streamed after the macro is evaluated only when the check fails, so indexing
    // element 0 does not touch an empty list.
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.mostrados()[0].texto.toStdString();
    // Three values were not typed: the current account takes the customer's own number, the
    // country's name comes with code 200, and the category is C when none is chosen.
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO,RAZONSOC,NUMCTACTE,PAIS,CODPAIS,CUIT,DIRECCION,"
                                   "CATEGORIA FROM CLIENTES")),
              QStringList{QStringLiteral("0000001|Ferretería Sur|0000001|Argentina|200|"
                                         "30-71234567-1|Av. Siempreviva 742|C")});
    EXPECT_EQ(filas(QStringLiteral("SELECT OPERACION,CLAVE FROM AUDITA")),
              QStringList{QStringLiteral("N|0000001")});
    // A save in the normal window does not leave the new-customer mode. It clears the number and
    // waits for the next one, which is why other tests press CMDCancelar before they browse.
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    EXPECT_TRUE(control<QLineEdit>(&v, "TXTNumero")->text().isEmpty());
    // The next customer keeps the lists of the one before.
    EXPECT_EQ(control<ComboMultiColumna>(&v, "COMCodImpuesto")->Valor(), QStringLiteral("RI"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, ACopyKeepsTheCustomerShownButItsCodesAndPassword)
{
    FRMClientes v;
    v.show();
    v.ProcesoOpcion(QStringLiteral("N"));
    lleno(v, QStringLiteral("0000001"));
    combo(&v, "COMCategoria", "D");
    // Position 1 of the list is seller 002, the row looked for in CLTEVEND below. The category has
    // to be set first, since the list is enabled by it.
    control<ListaDeSeleccion>(&v, "LSTVendedores")->setSelected(1, true);
    // A double click on the field generates a password and shows it in a dialog. The first
    // customer needs one, or the test could not tell that the copy leaves it out.
    QTest::mouseDClick(control<QLineEdit>(&v, "TXTClavePersonal"), Qt::LeftButton);
    texto(&v, "TXTEMail", QStringLiteral("pagos@sur.com.ar"));
    QAbstractItemModel *mails = control<GrillaArreglo>(&v, "TBLMails")->Vista()->model();
    mails->setData(mails->index(0, 0), QStringLiteral("RC"), Qt::EditRole);
    // The view's signal is emitted directly. The handler copies TXTEMail into the clicked cell, so
    // that field is filled beforehand; the type RC is written in the row's first column.
    control<GrillaArreglo>(&v, "TBLMails")->Vista()->doubleClicked(mails->index(0, 1));
    v.Acepto();
    // Leaves the new-customer mode that follows the save, so that the browse can be used. The
    // dialogs seen so far are then forgotten, because the count further down must be of the copy's
    // dialogs alone.
    QTest::mouseClick(control<QPushButton>(&v, "CMDCancelar"), Qt::LeftButton);
    dialogos.olvido();
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    v.ProcesoOpcion(QStringLiteral("C"));
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    EXPECT_TRUE(control<QLineEdit>(&v, "TXTNumero")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(&v, "TXTNumeroCtaCte")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(&v, "TXTClavePersonal")->text().isEmpty());
    // The placeholder is what tells the user that a password is stored, so both the text and the
    // placeholder must be empty for the copy.
    EXPECT_TRUE(control<QLineEdit>(&v, "TXTClavePersonal")->placeholderText().isEmpty());
    EXPECT_EQ(control<QLineEdit>(&v, "TXTRazonSocial")->text(), QStringLiteral("Ferretería Sur"));
    texto(&v, "TXTNumero", QStringLiteral("0000002"));
    // The tax id is the first customer's: the user is asked and goes on.
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("C.U.I.T. existente en el cliente\n0000001 Ferretería Sur")));
    // The copy's current account is 0000002, taken from the new number and not from the customer
    // copied. The category D was copied, not defaulted, as the default would be C.
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO,RAZONSOC,NUMCTACTE,CATEGORIA,CUIT FROM CLIENTES "
                                   "ORDER BY NUMERO")),
              (QStringList{QStringLiteral("0000001|Ferretería Sur|0000001|D|30-71234567-1"),
                           QStringLiteral("0000002|Ferretería Sur|0000002|D|30-71234567-1")}));
    // The e-mail rows and the seller marks come along; the password does not.
    EXPECT_EQ(filas(QStringLiteral("SELECT CLIENTE,TIPO,EMAIL FROM EMAILSCLTE ORDER BY CLIENTE")),
              (QStringList{QStringLiteral("0000001|RC|pagos@sur.com.ar"),
                           QStringLiteral("0000002|RC|pagos@sur.com.ar")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT CLIENTE,VENDEDOR FROM CLTEVEND ORDER BY CLIENTE")),
              (QStringList{QStringLiteral("0000001|002"), QStringLiteral("0000002|002")}));
    // One row with a null password means two things here: the copy has none, and the first
    // customer kept the one generated for it.
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE CLAVEPERSONAL IS NULL")),
              QStringList{QStringLiteral("0000002")});
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, AUserBarredFromThePasswordDoesNotSeeIt)
{
    // The user's rights are looked up in the users file of the company's folder.
    const QString directorio =
        std::exchange(DirectorioEmpresaActual, m_dir.path() + QLatin1Char('/'));
    PerfilUsuario = QStringLiteral("VENTAS");
    // The key holds the profile's name padded to eight characters and then CL, the same code that
    // the customers' rows of AUDITA carry as their menu.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                           "('SI051VENTAS  CL','NNNNNNNNNNNNS')"));
    FRMClientes v;
    v.show();
    v.ProcesoOpcion(QStringLiteral("N"));
    auto *clave = control<QLineEdit>(&v, "TXTClavePersonal");
    // isHidden() is used because isVisible() is also false for a field on a tab that is not in
    // front. It tells a field that was hidden on purpose from one that is merely not on screen.
    EXPECT_TRUE(clave->isHidden());
    // A caption is tied to its field by QLabel's buddy, so the label is found without knowing its
    // name or text.
    for (QLabel *etiqueta : v.findChildren<QLabel *>())
        EXPECT_FALSE(etiqueta->buddy() == clave && !etiqueta->isHidden()) << "nor its caption";
    PerfilUsuario.clear();
    DirectorioEmpresaActual = directorio;
    EXPECT_TRUE(finales.isEmpty());
}

// The fields that fill one another (the address the delivery and collection fields, the e-mail
// the grid's), and the sellers and provinces lists, which follow the category and the
// perception form and are marked by the mouse and the space bar.
TEST_P(VentanaClientes, AddressesAndMailsFillEachOtherAndTheSellersAndProvincesFollowTheirFields)
{
    FRMClientes v;
    v.show();
    // Offscreen too, focus events reach the fields only while the window is active. The copying
    // tested here happens as a field loses the focus, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.ProcesoOpcion(QStringLiteral("N"));
    // Typed before the address, so that when the address is left this field already has a value of
    // its own.
    texto(&v, "TXTLugarCobro", QStringLiteral("Caja"));
    for (const auto &[nombre, valor] :
         {std::pair{"TXTDireccion", "Mitre 10"}, std::pair{"TXTLocalidad", "Lanús"},
          std::pair{"TXTCodPostal", "1824"}}) {
        auto *campo = control<QLineEdit>(&v, nombre);
        // The order matters: focus in, text, focus out. Moving to TXTTelefonos is what makes the
        // window copy the value; setting the text alone would not.
        campo->setFocus();
        campo->setText(QString::fromUtf8(valor));
        control<QLineEdit>(&v, "TXTTelefonos")->setFocus();
    }
    EXPECT_EQ(control<QLineEdit>(&v, "TXTDireEnt")->text(), QStringLiteral("Mitre 10"));
    EXPECT_EQ(control<QLineEdit>(&v, "TXTlocEnt")->text(), QStringLiteral("Lanús"));
    EXPECT_EQ(control<QLineEdit>(&v, "TXTCPOEnt")->text(), QStringLiteral("1824"));
    EXPECT_EQ(control<QLineEdit>(&v, "TXTEntrega")->text(), QStringLiteral("Mitre 10"));
    // A place already typed stays.
    EXPECT_EQ(control<QLineEdit>(&v, "TXTLugarCobro")->text(), QStringLiteral("Caja"));
    // A double click on the delivery address takes the address again.
    texto(&v, "TXTDireEnt", QStringLiteral("Otra"));
    QTest::mouseDClick(control<QLineEdit>(&v, "TXTDireEnt"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(&v, "TXTDireEnt")->text(), QStringLiteral("Mitre 10"));
    // A double click on an e-mail address of the grid puts the customer's e-mail there.
    texto(&v, "TXTEMail", QStringLiteral("ventas@sur.com.ar"));
    auto *mails = control<GrillaArreglo>(&v, "TBLMails");
    // Row 1, column 1 is the second address. Row 0 is checked to stay empty, so the address goes
    // to the row clicked and not to the first free one.
    const QModelIndex segunda = mails->Vista()->model()->index(1, 1);
    mails->Vista()->doubleClicked(segunda);
    EXPECT_EQ(mails->Texto(1, 1).trimmed(), QStringLiteral("ventas@sur.com.ar"));
    EXPECT_TRUE(mails->Texto(0, 1).trimmed().isEmpty());
    // The sellers list is for distributors and sellers only.
    combo(&v, "COMCategoria", "D");
    auto *vendedores = control<ListaDeSeleccion>(&v, "LSTVendedores");
    EXPECT_TRUE(vendedores->isEnabled());
    // A right click marks every seller, and the next one none.
    const auto marcados = [vendedores] {
        int n = 0;
        for (int i = 0; i < vendedores->ListCount(); ++i)
            n += vendedores->Selected(i) ? 1 : 0;
        return n;
    };
    // The press goes to the viewport because a scrolling list receives its mouse events there and
    // not on the widget itself.
    QTest::mousePress(vendedores->viewport(), Qt::RightButton);
    EXPECT_EQ(marcados(), 2);
    QTest::mousePress(vendedores->viewport(), Qt::RightButton);
    EXPECT_EQ(marcados(), 0);
    combo(&v, "COMCategoria", "C");
    EXPECT_FALSE(vendedores->isEnabled());
    EXPECT_FALSE(control<QLabel>(&v, "LBLVendedores")->isEnabled()) << "nor its caption";
    // The provinces are for a customer whose perceptions are calculated.
    EXPECT_FALSE(control<GrillaArreglo>(&v, "TBLProvincias")->isEnabled());
    combo(&v, "COMFormaCalc", "1");
    EXPECT_TRUE(control<GrillaArreglo>(&v, "TBLProvincias")->isEnabled());
    // The space bar marks and unmarks a province; its name takes no typing.
    auto *provincias = control<GrillaArreglo>(&v, "TBLProvincias");
    QTableView *vista = provincias->Vista();
    // The mark is the text 1 in column 0, and the space bar clears it again. In column 1 a key
    // press must leave the name untouched.
    vista->setCurrentIndex(vista->model()->index(0, 0));
    QTest::keyClick(vista, Qt::Key_Space);
    EXPECT_EQ(provincias->Texto(0, 0).trimmed(), QStringLiteral("1"));
    QTest::keyClick(vista, Qt::Key_Space);
    EXPECT_TRUE(provincias->Texto(0, 0).trimmed().isEmpty());
    vista->setCurrentIndex(vista->model()->index(0, 1));
    const QString nombre = provincias->Texto(0, 1);
    QTest::keyClick(vista, Qt::Key_X);
    EXPECT_EQ(provincias->Texto(0, 1), nombre);
    combo(&v, "COMFormaCalc", "N");
    EXPECT_FALSE(control<GrillaArreglo>(&v, "TBLProvincias")->isEnabled());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, ARightClickOnTheRangePicksTheCustomerFromTheLookup)
{
    // QString::arg replaces every %1 in the string, so each customer gets its number as code, as
    // part of its name and as current account.
    for (const char *numero : {"0000001", "0000002"})
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,NUMCTACTE) VALUES "
                               "('%1','Cliente %1','%1')")
                    .arg(QString::fromLatin1(numero)));
    FRMClientes v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    bool grillaHabilitada = true;
    // Registered before the click because the lookup is modal: mousePress does not return until it
    // closes. The state of the grid is therefore recorded from inside the callback.
    alMostrarse<FRMConsultaClientes>([&v, &grillaHabilitada](FRMConsultaClientes *c) {
        grillaHabilitada = v.Tabla()->isEnabled();
        c->Tabla()->setFilaActual(1);
        c->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        // If the acceptance did not close the lookup, rejecting it ends its event loop, and the
        // test fails on the checks below instead of hanging.
        if (c->isVisible())
            c->reject();
    });
    auto *hasta = control<QLineEdit>(&v, "TXTDHCliente_1");
    QTest::mousePress(hasta, Qt::RightButton);
    // The browse grid is disabled while the lookup is open and enabled once it has closed. The two
    // checks cover the two moments.
    EXPECT_FALSE(grillaHabilitada);
    EXPECT_TRUE(v.Tabla()->isEnabled());
    EXPECT_EQ(hasta->text(), QStringLiteral("0000002"));
    // A lookup closed without a choice leaves the field as it was.
    alMostrarse<FRMConsultaClientes>([](FRMConsultaClientes *c) { c->reject(); });
    QTest::mousePress(hasta, Qt::RightButton);
    EXPECT_EQ(hasta->text(), QStringLiteral("0000002"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, ThePersonalPasswordIsShownOnceAndNeverDecoded)
{
    FRMClientes v;
    v.show();
    v.ProcesoOpcion(QStringLiteral("N"));
    lleno(v, QStringLiteral("0000001"));
    combo(&v, "COMCategoria", "D");
    // Position 0 is seller 001. Marking one lets the test check that the seller row is written
    // together with the password.
    control<ListaDeSeleccion>(&v, "LSTVendedores")->setSelected(0, true);
    auto *clave = control<QLineEdit>(&v, "TXTClavePersonal");
    EXPECT_EQ(clave->echoMode(), QLineEdit::Password);
    QTest::mouseDClick(clave, Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // The message has blocks separated by blank lines, and section(..., 1, 1) takes the second:
    // from "a\n\nb\n\nc" it gives b. The size check that follows catches a change in the message's
    // layout.
    const QString generada = dialogos.mostrados()[0].texto.section(QStringLiteral("\n\n"), 1, 1);
    ASSERT_EQ(generada.size(), 10) << dialogos.mostrados()[0].texto.toStdString();
    v.Acepto();
    // Stored in its digit form (which holds random digits of its own), as the order catalog
    // reads it.
    const QStringList guardadas = filas(QStringLiteral("SELECT CLAVEPERSONAL FROM CLIENTES"));
    ASSERT_EQ(guardadas.size(), 1);
    const std::optional<QString> forma = guardadas[0];
    // The stored form is decoded before comparing, because its random digits make two encodings of
    // the same password differ.
    EXPECT_EQ(RutinasGenerales::DecodificoClavePersonal(*forma), generada);
    EXPECT_EQ(filas(QStringLiteral("SELECT VENDEDOR FROM CLTEVEND")), QStringList{"001"});
    // The audit row lists the details of the save, so both forms are looked for there: the
    // readable password and the stored digits.
    for (const QString &detalle : filas(QStringLiteral("SELECT DETALLES FROM AUDITA")))
        EXPECT_FALSE(detalle.contains(generada) || detalle.contains(*forma));

    // Shown again, no field holds the password in either form.
    QTest::mouseClick(control<QPushButton>(&v, "CMDCancelar"), Qt::LeftButton);
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    v.ProcesoOpcion(QStringLiteral("M"));
    EXPECT_TRUE(clave->text().isEmpty());
    EXPECT_FALSE(clave->placeholderText().isEmpty()) << "it says one is kept";
    // All line edits of the window are searched, hidden ones included, so a copy kept in some
    // other field would be found as well.
    for (QLineEdit *campo : v.findChildren<QLineEdit *>())
        EXPECT_FALSE(campo->text().contains(generada) || campo->text().contains(*forma))
            << campo->objectName().toStdString();
    // Saving without a new one keeps the stored one.
    texto(&v, "TXTTelefonos", QStringLiteral("4444-5555"));
    v.Acepto();
    // The comparison is with the exact stored text. As the digit form holds random digits, an
    // identical text shows that the value was left alone and not decoded and encoded again.
    EXPECT_EQ(filas(QStringLiteral("SELECT CLAVEPERSONAL,TELEFONOS FROM CLIENTES")),
              QStringList{*forma + QStringLiteral("|4444-5555")});
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, APersonalPasswordThatCannotBeStoredStopsTheSave)
{
    FRMClientes v;
    v.show();
    v.ProcesoOpcion(QStringLiteral("N"));
    lleno(v, QStringLiteral("0000001"));
    auto *clave = control<QLineEdit>(&v, "TXTClavePersonal");
    clave->setFocus();
    // Outside Windows-1252, so it has no stored form.
    clave->setText(QStringLiteral("clave\u03A9"));
    // setText does not count as the user's typing, so one real key press follows it. The X goes in
    // at the cursor, after the text, and the whole value is what the save tries to store.
    QTest::keyClick(clave, Qt::Key_X);
    v.Acepto();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(QStringLiteral("La Clave Personal")));
    // The refusal comes before any write: there is neither a customer nor an audit row, and the
    // number stays on screen.
    EXPECT_TRUE(filas(QStringLiteral("SELECT NUMERO FROM CLIENTES")).isEmpty());
    EXPECT_TRUE(filas(QStringLiteral("SELECT DETALLES FROM AUDITA")).isEmpty());
    EXPECT_EQ(control<QLineEdit>(&v, "TXTNumero")->text(), QStringLiteral("0000001"))
        << "what was typed stays for the user to correct";
}

TEST_P(VentanaClientes, AFailedSaveKeepsTheFieldsAndTheMode)
{
    FRMClientes v;
    v.show();
    v.ProcesoOpcion(QStringLiteral("N"));
    lleno(v, QStringLiteral("0000001"));
    // A sellers' table that refuses seller 001 makes the last of the four writes, a seller's,
    // fail: a seller marked for a category that has sellers is a row the save must write.
    combo(&v, "COMCategoria", "V");
    control<ListaDeSeleccion>(&v, "LSTVendedores")->setSelected(0, true);
    // Called after the fields are filled, so the window has already loaded its lists and only the
    // save meets the changed table.
    rechazoVendedor();
    v.Acepto();
    // The customer and its audit row go into the same save as the seller, so the seller's failure
    // must undo both. A leftover in either table would mean a partial save.
    EXPECT_TRUE(filas(QStringLiteral("SELECT NUMERO FROM CLIENTES")).isEmpty());
    EXPECT_TRUE(filas(QStringLiteral("SELECT OPERACION FROM AUDITA")).isEmpty());
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    EXPECT_EQ(control<QLineEdit>(&v, "TXTNumero")->text(), QStringLiteral("0000001"));
    EXPECT_EQ(control<QLineEdit>(&v, "TXTRazonSocial")->text(), QStringLiteral("Ferretería Sur"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    // The last dialog is read, since the database error may have been shown before this closing
    // message.
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No se grabó el Cliente 0000001: se descartaron todos sus cambios."));
}

TEST_P(VentanaClientes, AQuickNewCustomerClosesTheWindowAfterItsSave)
{
    FRMClientes *v = ventanaDeUnCliente();
    ASSERT_NE(v, nullptr);
    // QPointer turns null when the object is destroyed, so the test can watch the window without
    // touching freed memory.
    QPointer<FRMClientes> vigilada(v);
    v->Acepto();
    // WA_DeleteOnClose deletes through the event loop, not inside close(). The wait runs events
    // until the pointer is null or the time is up.
    EXPECT_TRUE(QTest::qWaitFor([&vigilada] { return vigilada.isNull(); }));
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO FROM CLIENTES")), QStringList{"0000007"});
}

// A window opened only to add one customer from another window closes once it is saved; when
// the save fails it stays, with what was typed, so that nothing the user typed is lost.
TEST_P(VentanaClientes, AQuickNewCustomerWhoseSaveFailsStaysOpenWithItsFields)
{
    FRMClientes *v = ventanaDeUnCliente();
    ASSERT_NE(v, nullptr);
    QPointer<FRMClientes> vigilada(v);
    // A seller marked for a seller's category is a row the save writes, and the table refuses.
    combo(v, "COMCategoria", "V");
    control<ListaDeSeleccion>(v, "LSTVendedores")->setSelected(0, true);
    rechazoVendedor();
    v->Acepto();
    // A window that closed itself would be deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(vigilada.isNull());
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->Modo(), QStringLiteral("N"));
    EXPECT_EQ(control<QLineEdit>(v, "TXTNumero")->text(), QStringLiteral("0000007"));
    EXPECT_EQ(control<QLineEdit>(v, "TXTRazonSocial")->text(), QStringLiteral("Ferretería Sur"));
    EXPECT_TRUE(filas(QStringLiteral("SELECT NUMERO FROM CLIENTES")).isEmpty());
    // The window did not close, so nobody else deletes it and the test still owns it.
    delete v;
}

TEST_P(VentanaClientes, TheAvailableCreditIsRedWhenNothingIsLeft)
{
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000001','Uno')"));
    FRMClientes v;
    v.show();
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    v.ProcesoOpcion(QStringLiteral("V"));
    auto *disponible = control<QLabel>(&v, "LBLDisponible");
    // The customer has no credit limit and no movements, so what is left is 0. Zero already counts
    // as nothing left: the colour is for 0 as well as for less.
    EXPECT_EQ(disponible->text(),
              QStringLiteral("Saldo Disponible ") +
                  RutinasGenerales::FormateoPatron(0, DatosGenerales.FormatoImportes).trimmed());
    EXPECT_EQ(disponible->palette().color(QPalette::Window), QColor(0xFF, 0, 0));
}

// The limit goes by the company's credit-limit factor; the credit-control option ("C": against
// the account) is no factor, and the day's rate only converts the foreign balances.
TEST_P(VentanaClientes, TheAvailableCreditTakesTheCreditFactorNotTheControlOption)
{
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPCREDITO) VALUES "
                           "('0000001','Uno',1000)"));
    ejecuto(QStringLiteral(
        "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,MONEDAORIG,SALDOML) "
        "VALUES ('0000001','000100000001','FA','000000000000','FA','L',250)"));
    const QString credito = std::exchange(DatosGenerales.Credito, QStringLiteral("C"));
    // The rate is given a large value so that misuse shows: taken as the factor it would give 1200
    // * 1000 - 250 = 1199750.
    const double cotizacion = std::exchange(DatosGenerales.CotizacionDia, 1200.0);
    // Factor 2 gives 2 * 1000 - 250 = 1750. Factor 0 stands for no factor set and leaves the limit
    // as it is, 1000 - 250 = 750, instead of cancelling it.
    for (const auto &[factor, esperado] : {std::pair{0.0, 750.0}, {2.0, 1750.0}}) {
        // Set before the window is built, and a new window is used for each factor, so nothing is
        // carried over from the previous case.
        DatosGenerales.MontoCred = factor;
        FRMClientes v;
        v.show();
        v.Continuo();
        v.Tabla()->setFilaActual(0);
        v.ProcesoOpcion(QStringLiteral("V"));
        EXPECT_EQ(control<QLabel>(&v, "LBLDisponible")->text(),
                  QStringLiteral("Saldo Disponible ") +
                      RutinasGenerales::FormateoPatron(esperado, DatosGenerales.FormatoImportes)
                          .trimmed())
            << "factor " << factor;
    }
    DatosGenerales.MontoCred = 0;
    DatosGenerales.Credito = credito;
    DatosGenerales.CotizacionDia = cotizacion;
}

TEST_P(VentanaClientes, InParaguayTheCreditInvoiceIsHiddenAndKeptAsRead)
{
    DatosGenerales.PAIS = QStringLiteral("P");
    // Both marks start as S in a country where their controls are hidden. If the save wrote what
    // an untouched control holds, they could be lost without the user seeing it.
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,GENERAFC,AGENTERET,IMPUESTO) "
                           "VALUES ('0000001','Uno','S','S','RI')"));
    FRMClientes v;
    v.show();
    EXPECT_FALSE(control<QWidget>(&v, "OPTFacCred")->isVisibleTo(&v));
    EXPECT_FALSE(control<QWidget>(&v, "CHKAgteRet")->isVisibleTo(&v));
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    v.ProcesoOpcion(QStringLiteral("M"));
    lleno(v, QStringLiteral("0000001"));
    v.Acepto();
    // The new name proves that the row was really written, and the two S show that the hidden
    // values went back as they were read.
    EXPECT_EQ(filas(QStringLiteral("SELECT RAZONSOC,GENERAFC,AGENTERET FROM CLIENTES")),
              QStringList{QStringLiteral("Ferretería Sur|S|S")});
    DatosGenerales.PAIS.clear();
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, TheMailOptionWritesToTheCustomerAndTheWebAddressOpensInTheBrowser)
{
    // Stands in for the system's mail command and records the arguments it is called with, so the
    // test sees the address without opening a mail program.
    ProgramaFalso programa(QStringLiteral("xdg-email"));
    CorreoUsuario::InstaloCorreo();
    // The customer's own e-mail and the one in EMAILSCLTE differ on purpose. Option 7 must use the
    // first, while the grid shows the second.
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,EMAIL,WEB) VALUES "
                           "('0000001','Uno','pagos@uno.com.ar','www.uno.com.ar')"));
    ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES "
                           "('0000001','PD','pedidos@uno.com.ar')"));
    FRMClientes v;
    v.show();
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    v.ProcesoOpcion(QStringLiteral("V"));
    // The customer's e-mail rows are in their grid.
    auto *mails = control<GrillaArreglo>(&v, "TBLMails");
    EXPECT_EQ(mails->Texto(0, 0).trimmed(), QStringLiteral("PD"));
    EXPECT_EQ(mails->Texto(0, 1).trimmed(), QStringLiteral("pedidos@uno.com.ar"));
    v.ProcesoOpcion(QStringLiteral("7"));
    EXPECT_EQ(programa.argumentos(), QStringList{QStringLiteral("pagos@uno.com.ar")});
    // A double click on the web address opens it in the browser.
    NavegadorDePrueba navegador;
    QTest::mouseDClick(control<QLineEdit>(&v, "TXTWEB"), Qt::LeftButton);
    ASSERT_EQ(navegador.abiertas().size(), 1);
    EXPECT_EQ(navegador.abiertas().first().toString(), QStringLiteral("http://www.uno.com.ar"));
    // The mail hooks outlive the window, so they are removed here or the next test would find them
    // installed.
    Correo::instalar(nullptr);
    Correo::instalarTransporte(nullptr);
}

TEST_P(VentanaClientes, ARenumberedCustomerIsAuditedAndShownWithItsNewCode)
{
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,NUMCTACTE) VALUES "
                           "('0000001','Uno','0000001')"));
    FRMClientes v;
    v.show();
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    // The answers are taken in the order they are queued: Si for the first dialog and Aceptar for
    // the second. Both are ready before the option runs, because it does not return until
    // everything is closed.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    alMostrarse<FRMRenumera>([](FRMRenumera *r) {
        EXPECT_EQ(r->windowTitle(), QStringLiteral("Renumerar Cliente"));
        r->findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"))
            ->setText(QStringLiteral("0000050"));
        r->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        if (r->isVisible())
            r->reject();
    });
    v.ProcesoOpcion(QStringLiteral("6"));
    // The current account had the customer's own number, so it is renumbered along with it.
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO,NUMCTACTE FROM CLIENTES")),
              QStringList{QStringLiteral("0000050|0000050")});
    // The audit row keys on the old code and keeps the new one in its details, so the change can
    // be followed from either side.
    EXPECT_EQ(filas(QStringLiteral("SELECT MENU,OPERACION,CLAVE,DETALLES FROM AUDITA")),
              QStringList{QStringLiteral("CL|U|0000001|0000050")});
    // The grid is read again by the option itself; no Continuo() is called after the renumbering.
    EXPECT_EQ(codigos(v.Tabla()), QStringList{"0000050"});
    EXPECT_TRUE(finales.isEmpty());
}

// The customer items of the main window's list menu, each running its own option.
TEST_P(VentanaClientes, EachItemOfTheListMenuRunsItsOwnOption)
{
    ProgramaFalso programa(QStringLiteral("xdg-email"));
    CorreoUsuario::InstaloCorreo();
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,EMAIL) VALUES "
                           "('0000001','Uno','pagos@uno.com.ar')"));
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    FRMClientes v;
    v.show();
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    // Opens the list menu, runs the item with the given text and returns the items that were
    // visible, with "(no)" after a disabled one. MenuPedido blocks while the menu is open, so the
    // work is done by a zero timer that fires inside the menu's loop. Closing the menu there is
    // what lets MenuPedido return, and the references captured stay valid until then.
    const auto eligo = [&](const QString &item) {
        QStringList vistos;
        QTimer::singleShot(0, menu, [&] {
            for (QAction *a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    vistos << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(no)"));
            for (QAction *a : menu->actions())
                if (a->text() == item)
                    a->trigger();
            menu->close();
        });
        v.Tabla()->MenuPedido(false);
        return vistos;
    };
    // The credit risk only when the user may open it from the main menu.
    QAction *riesgo = principal.Item(32, 4);
    ASSERT_NE(riesgo, nullptr);
    ASSERT_EQ(riesgo->text(), QStringLiteral("&Riesgo Crediticio"));
    // The entry in the list menu copies the state of the main one each time it opens: first it is
    // listed as disabled, and after enabling the main item it appears without the mark.
    riesgo->setEnabled(false);
    EXPECT_EQ(eligo(QStringLiteral("Mostrar Saldo")),
              (QStringList{"Nuevo", "Eliminar", "Modificar", "Copiar", "Imagenes o Adjuntos",
                           "Renumerar", "Enviar mail", "Riesgo Crediticio(no)", "Mostrar Saldo"}));
    EXPECT_TRUE(v.VerSaldo());
    riesgo->setEnabled(true);
    EXPECT_TRUE(eligo({}).contains(QStringLiteral("Riesgo Crediticio")));
    bool renumerando = false;
    alMostrarse<FRMRenumera>([&renumerando](FRMRenumera *r) {
        renumerando = true;
        r->reject();
    });
    eligo(QStringLiteral("Renumerar"));
    EXPECT_TRUE(renumerando);
    // The renumbering and the mail are neighbours in the menu. Checking that no mail was sent
    // shows that choosing one item did not run the next one too.
    EXPECT_TRUE(programa.argumentos().isEmpty()) << "no mail for a renumbering";
    eligo(QStringLiteral("Enviar mail"));
    EXPECT_EQ(programa.argumentos(), QStringList{QStringLiteral("pagos@uno.com.ar")});
    // The menu is as the other windows find it.
    EXPECT_EQ(menu->actions().size(), 6);
    EXPECT_TRUE(menu->actions().at(5)->isSeparator());
    Correo::instalar(nullptr);
    Correo::instalarTransporte(nullptr);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, TheAuxiliaryFieldsAreShownAndSavedByTheirKind)
{
    // The first 20 characters of each text are the field's name and the letter after them is its
    // kind: F for a date, N for a number, A for text. The number at the end of the key says which
    // of the four fields it is.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                           "('SI511C01','Aniversario         F'),"
                           "('SI511C02','Empleados           N0500'),"
                           "('SI511C03','Rubro               A10')"));
    FRMClientes v;
    v.show();
    EXPECT_EQ(v.Tabla()->Columna(v.Tabla()->ColumnaDe(QStringLiteral("AUXILIAR2"))).Caption,
              QStringLiteral("Empleados"));
    // Each field has one control per kind, and the index counts from 0: field 1 is a date, so
    // TXTAuxiliarF(0) is shown and the text control TXTAuxiliar(0) stays hidden.
    auto *fecha = control<EditFecha>(&v, "TXTAuxiliarF(0)");
    auto *numero = control<EditNumero>(&v, "TXTAuxiliarN(1)");
    auto *rubro = control<QLineEdit>(&v, "TXTAuxiliar(2)");
    ASSERT_TRUE(fecha && numero && rubro);
    EXPECT_FALSE(fecha->isHidden());
    EXPECT_TRUE(control<QWidget>(&v, "TXTAuxiliar(0)")->isHidden());
    v.ProcesoOpcion(QStringLiteral("N"));
    lleno(v, QStringLiteral("0000001"));
    fecha->setValor(QDate(2026, 3, 5));
    numero->setValor(42);
    rubro->setText(QStringLiteral("Ferretería"));
    v.Acepto();
    // All kinds are stored as text: 5 March 2026 becomes 05032026, day first, and 42 has no
    // decimals. The fourth field is not defined and is saved empty.
    EXPECT_EQ(filas(QStringLiteral("SELECT AUXILIAR1,AUXILIAR2,AUXILIAR3,AUXILIAR4 FROM CLIENTES")),
              QStringList{QStringLiteral("05032026|42|Ferretería|")});
    EXPECT_FALSE(fecha->Valor().isValid()) << "the next new customer starts empty";
    EXPECT_TRUE(rubro->text().isEmpty());
    control<QPushButton>(&v, "CMDCancelar")->click();
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    v.ProcesoOpcion(QStringLiteral("V"));
    // Reading the customer back checks the other direction, where 05032026 must turn into the same
    // date again.
    EXPECT_EQ(fecha->Valor(), QDate(2026, 3, 5));
    EXPECT_DOUBLE_EQ(numero->Valor(), 42);
    EXPECT_EQ(rubro->text(), QStringLiteral("Ferretería"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, ANumberAuxiliaryFieldKeepsEveryDigitItShows)
{
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                           "('SI511C01','Capital             N0702')"));
    FRMClientes v;
    v.show();
    auto *numero = control<EditNumero>(&v, "TXTAuxiliarN(0)");
    ASSERT_TRUE(numero);
    v.ProcesoOpcion(QStringLiteral("N"));
    lleno(v, QStringLiteral("0000001"));
    // Seven whole digits and two decimals, the 07 and 02 of the definition. A single-precision
    // float could not hold it: between 1048576 and 2097152 its steps are 0.125, so the value would
    // become 1234567.875.
    numero->setValor(1234567.89);
    v.Acepto();
    EXPECT_EQ(filas(QStringLiteral("SELECT AUXILIAR1 FROM CLIENTES")),
              QStringList{QStringLiteral("1234567.89")});
    control<QPushButton>(&v, "CMDCancelar")->click();
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    v.ProcesoOpcion(QStringLiteral("V"));
    EXPECT_DOUBLE_EQ(numero->Valor(), 1234567.89);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, InstallationKurvAsksTheBonusesOnTheDiscount)
{
    // The installation's code is kept in two places, the company's data and the connection, and
    // both are set before the window is built. They are cleared together at the end.
    DatosGenerales.NMOD = QStringLiteral("KURV");
    ConexionGestion->NMOD = QStringLiteral("KURV");
    {
        FRMClientes v;
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        v.ProcesoOpcion(QStringLiteral("N"));
        auto *descuento = control<EditNumero>(&v, "TXTDescuento");
        QList<double> mostradas;
        // Prepares the next appearance of the bonus dialog. It records the six values shown, then
        // cancels if there is no pair, or types the pair into boxes 0 and 3 and accepts. It must
        // be called before the focus reaches the discount, and once for each appearance.
        const auto contesto = [&mostradas](std::optional<std::pair<double, double>> dos) {
            alMostrarse<MODBonificacionesKurvel>([&mostradas, dos](MODBonificacionesKurvel *d) {
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Bonificaciones"));
                mostradas.clear();
                for (int i = 0; i < 6; ++i)
                    mostradas << d->findChild<EditNumero *>(QStringLiteral("TXTBonificacion_") +
                                                            QString::number(i))
                                     ->Valor();
                if (!dos) {
                    d->reject();
                    return;
                }
                d->findChild<EditNumero *>(QStringLiteral("TXTBonificacion_0"))
                    ->setValor(dos->first);
                d->findChild<EditNumero *>(QStringLiteral("TXTBonificacion_3"))
                    ->setValor(dos->second);
                d->Acepto();
            });
        };
        // The code is typed last: leaving it completes it to the company's code levels.
        contesto(std::pair{10.0, 10.0});
        descuento->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return mostradas.size() == 6; }));
        EXPECT_EQ(mostradas, (QList<double>{0, 0, 0, 0, 0, 0}));
        // The bonuses are chained, not added: 100 less 10% is 90, and 90 less 10% is 81, so the
        // discount is 19 and not 20.
        EXPECT_DOUBLE_EQ(descuento->Valor(), 19);
        // Offscreen, the window is active again only when told.
        QApplication::setActiveWindow(&v);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        EXPECT_NE(QApplication::focusWidget(), descuento) << "the focus moves on";
        // Coming back asks again, with what was given; a cancel keeps them.
        contesto(std::nullopt);
        // Emptied so that the next wait ends with the second dialog; the six values of the first
        // would satisfy it at once.
        mostradas.clear();
        descuento->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return mostradas.size() == 6; }));
        EXPECT_EQ(mostradas, (QList<double>{10, 0, 0, 10, 0, 0}));
        EXPECT_DOUBLE_EQ(descuento->Valor(), 19);
        lleno(v, QStringLiteral("0000001"));
        v.Acepto();
    }
    ClsClientes leido;
    leido.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(leido.Leer(QStringLiteral("0000001")));
    EXPECT_FLOAT_EQ(leido.DESCUENTO(), 19);
    // Box 0 is saved as the first bonus and box 3 as the fourth. The second is checked to be 0, so
    // the values keep their positions and are not packed together.
    EXPECT_FLOAT_EQ(leido.KURVELBON01(), 10);
    EXPECT_FLOAT_EQ(leido.KURVELBON02(), 0);
    EXPECT_FLOAT_EQ(leido.KURVELBON04(), 10);
    DatosGenerales.NMOD.clear();
    ConexionGestion->NMOD.clear();
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, TheFieldsRightClickOpensTheirLookups)
{
    QStringList pedidos;
    // Builds a replacement lookup that notes the question it was asked, leaves the answer in
    // CodigoConsulta and returns a dialog. The zero timer accepts that dialog as soon as its event
    // loop runs, so the caller is not blocked.
    const auto consulta = [&pedidos](const char *respuesta) {
        return [&pedidos, respuesta](QWidget *padre) -> QWidget * {
            pedidos << CodigoConsulta + u'/' + RutinasGenerales::ParametrosTexto[0].trimmed();
            CodigoConsulta = QString::fromLatin1(respuesta);
            auto *d = new QDialog(padre);
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        };
    };
    // The answer ends with a blank that the fields must drop, as checked below. Both registrations
    // hold a reference to pedidos, so they are removed before this function ends.
    Ventanas::Registro(QStringLiteral("FRMConsulta"), consulta("0000077 "));
    Ventanas::Registro(QStringLiteral("FRMConsultaCtaCC"), consulta("1.1.01"));
    DatosGenerales.ImpProv = QStringLiteral("T");
    {
        FRMClientes v;
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        v.ProcesoOpcion(QStringLiteral("N"));
        const auto clic = [&v](const char *nombre) {
            QTest::mousePress(control<QWidget>(&v, nombre), Qt::RightButton);
        };
        clic("TXTNumero");
        clic("TXTNumeroCtaCte");
        clic("TXTCCostosML");
        EXPECT_TRUE(CodigoConsulta.isEmpty()) << "the answer taken is not left for another window";
        clic("TXTANegocioRME"); // business areas only from the outside accounting
        // One entry per click, in order. The click on TXTANegocioRME adds none and its field stays
        // empty.
        EXPECT_EQ(pedidos, (QStringList{"G/SI821", "C/SI821", "CC/SI821"}));
        EXPECT_EQ(control<QLineEdit>(&v, "TXTNumero")->text(), QStringLiteral("0000077"));
        EXPECT_EQ(control<QLineEdit>(&v, "TXTNumeroCtaCte")->text(), QStringLiteral("0000077"));
        EXPECT_EQ(control<QLineEdit>(&v, "TXTCCostosML")->text(), QStringLiteral("1.1.01"));
        EXPECT_TRUE(control<QLineEdit>(&v, "TXTANegocioRME")->text().isEmpty());
        // A double click on a foreign-currency field takes the local one of its line.
        QTest::mouseDClick(control<QLineEdit>(&v, "TXTCCostosME"), Qt::LeftButton);
        EXPECT_EQ(control<QLineEdit>(&v, "TXTCCostosME")->text(), QStringLiteral("1.1.01"));
        // A date takes today on a double click.
        QTest::mouseDClick(control<QLineEdit>(&v, "TXTFecInhab"), Qt::LeftButton);
        EXPECT_EQ(control<EditFecha>(&v, "TXTFecInhab")->Valor(), QDate::currentDate());
        // The code of a customer shown is not looked up.
        control<QPushButton>(&v, "CMDCancelar")->click();
        // Cleared so that the final check counts nothing but the click made while a customer is
        // being modified, where the code is fixed.
        pedidos.clear();
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000001','Uno')"));
        v.Continuo();
        v.Tabla()->setFilaActual(0);
        v.ProcesoOpcion(QStringLiteral("M"));
        clic("TXTNumero");
        EXPECT_TRUE(pedidos.isEmpty());
    }
    Ventanas::Retiro(QStringLiteral("FRMConsulta"));
    Ventanas::Retiro(QStringLiteral("FRMConsultaCtaCC"));
    DatosGenerales.ImpProv.clear();
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, TheKeyboardBringsTheTabOfTheFieldItReaches)
{
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000001','Uno')"));
    FRMClientes v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.Continuo();
    v.Tabla()->setFilaActual(0);
    auto *pestanias = control<QTabWidget>(&v, "TabDatos");
    // The focus goes to the field before its page is brought forward; the Tab key is then sent to
    // whichever widget holds the focus.
    control<QWidget>(&v, "TXTANegocioRME")->setFocus();
    pestanias->setCurrentIndex(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Qt's focus chain can lead to a field on a page that is not in front. The window has to bring
    // that page forward, here from 2 to 3, or the user would be typing in a field out of sight.
    EXPECT_EQ(pestanias->currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(&v, "TXTEMail"));
    // Back from the order data, which the keyboard enters while a customer is edited.
    v.ProcesoOpcion(QStringLiteral("M"));
    QWidget *categoria = control<QWidget>(&v, "COMCategoria");
    pestanias->setCurrentIndex(4);
    categoria->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), categoria);
    QTest::keyClick(categoria, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(pestanias->currentIndex(), 3);
    // Going backwards, what matters is that the focus lands somewhere on page 3, so the last field
    // of that page can change without breaking the test.
    EXPECT_TRUE(pestanias->widget(3)->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaClientes, ADiscountOrDateOutOfPlaceIsRefusedWhereItWasTyped)
{
    FRMClientes v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.ProcesoOpcion(QStringLiteral("N"));
    auto *descuento = control<EditNumero>(&v, "TXTDescuento");
    auto *inhabilitacion = control<EditFecha>(&v, "TXTFecInhab");
    auto *telefonos = control<QLineEdit>(&v, "TXTTelefonos");
    // One row per field left with a value: what to write, where the focus goes and the message
    // expected. The functions capture the controls by reference, which outlive the table.
    struct Caso
    {
        const char *nombre;
        QWidget *campo;
        std::function<void()> escribo;
        QWidget *destino;    // where the focus goes next
        const char *mensaje; // nullptr: none, and the focus stays where it went
    };
    auto *cancelar = control<QPushButton>(&v, "CMDCancelar");
    // The limits are inclusive: 100 is accepted, 150 and -1 are not. Leaving for Cancelar is not
    // checked, or a user with a wrong value could not give up the entry. The impossible date goes
    // in as text, because a QDate cannot hold 31 February.
    const Caso casos[] = {
        {"discount above 100", descuento, [&] { descuento->setValor(150); }, telefonos,
         "Valor fuera de rango"},
        {"discount below 0", descuento, [&] { descuento->setValor(-1); }, telefonos,
         "Valor fuera de rango"},
        {"discount of 100", descuento, [&] { descuento->setValor(100); }, telefonos, nullptr},
        {"discount left for Cancelar", descuento, [&] { descuento->setValor(150); }, cancelar,
         nullptr},
        {"date that does not exist", inhabilitacion,
         [&] { inhabilitacion->setText(QStringLiteral("31/02/2026")); }, telefonos,
         "Fecha inválida"},
        {"date of today", inhabilitacion, [&] { inhabilitacion->setValor(QDate::currentDate()); },
         telefonos, nullptr},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos.olvido();
        caso.campo->setFocus();
        caso.escribo();
        caso.destino->setFocus();
        // The refusal and the return of the focus come from queued events, so these are run before
        // looking at the result.
        FocoDePrueba::CorroPendientes();
        if (caso.mensaje == nullptr) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), caso.destino);
        } else {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(caso.mensaje));
            // After the message the focus is back in the field with the wrong value, not in the
            // one the user was going to.
            EXPECT_EQ(QApplication::focusWidget(), caso.campo);
        }
    }
    EXPECT_TRUE(finales.isEmpty());
}

// The country's rules at opening: the customer grid's captions and columns, the VAT data and
// the gross-income perceptions only in Argentina, where the tax ids take only their own
// characters, and the credit invoice not in Paraguay.
TEST_P(VentanaClientes, TheCountryDecidesTheFieldsAndColumnsShown)
{
    struct Caso
    {
        const char *pais;
        const char *etiqueta;
        bool iva;
        bool facturaCredito;
        const char *cuitEscrito; // what the tax id keeps of "20-1x N"
    };
    // The same typing, "20-1x N", is used for the three countries. With the country empty, which
    // is Argentina here, the x is dropped and digits, hyphen, blank and N stay; with C or P it is
    // kept whole. The credit invoice is absent only with P.
    const Caso casos[] = {{"", "C.U.I.T.", true, true, "20-1 N"},
                          {"C", "R.U.T.", false, true, "20-1x N"},
                          {"P", "R.U.C.", false, false, "20-1x N"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.pais);
        // Set before the window is built, because the fields and columns are decided at opening. A
        // new window is therefore made for each country.
        DatosGenerales.PAIS = QString::fromLatin1(caso.pais);
        EtiquetaIdTributaria = QString::fromLatin1(caso.etiqueta);
        FRMClientes v;
        v.show();
        for (const char *nombre :
             {"TXTIvaLiberado", "TXTPercIVA", "TXTFecVtoIVA", "COMFormaCalc", "TBLProvincias"})
            EXPECT_EQ(!control<QWidget>(&v, nombre)->isHidden(), caso.iva) << nombre;
        // No caption is left standing for a hidden field.
        for (QLabel *l : v.findChildren<QLabel *>())
            EXPECT_FALSE(l->buddy() != nullptr && l->buddy()->isHidden() && !l->isHidden())
                << l->text().toStdString();
        EXPECT_EQ(!control<QWidget>(&v, "OPTFacCred")->isHidden(), caso.facturaCredito);
        QStringList columnas;
        QString tituloCuit;
        for (int c = 0; c < v.Tabla()->CantidadColumnas(); ++c) {
            columnas << v.Tabla()->Columna(c).DataField;
            if (v.Tabla()->Columna(c).DataField == QLatin1String("CUIT"))
                tituloCuit = v.Tabla()->Columna(c).Caption;
        }
        EXPECT_EQ(columnas.contains(QStringLiteral("IVALIBERAD")), caso.iva);
        EXPECT_EQ(columnas.contains(QStringLiteral("GENERAFC")), caso.facturaCredito);
        EXPECT_EQ(tituloCuit, QString::fromLatin1(caso.etiqueta));
        v.ProcesoOpcion(QStringLiteral("N"));
        auto *cuit = control<QLineEdit>(&v, "TXTCuit");
        cuit->setFocus();
        // Sent as key presses because the rule acts on typing; setText would put the whole text in
        // without passing through it.
        QTest::keyClicks(cuit, QStringLiteral("20-1x N"));
        EXPECT_EQ(cuit->text(), QString::fromLatin1(caso.cuitEscrito));
    }
    DatosGenerales.PAIS.clear();
    EtiquetaIdTributaria = QStringLiteral("C.U.I.T.");
    EXPECT_TRUE(finales.isEmpty());
}

// A TEST_P does not run until it is given parameters. This line has to come after the class and
// names the fixture to be run on the engines.
TMOX_MOTORES_DE_PRUEBA(VentanaClientes);

// The customer and supplier browse grids: the stamps and the auxiliary fields, which both show
// together, stand in each grid between its own columns as the grid has always shown them.
TEST(GrillasDePartes, LosSellosYLosAuxiliaresVanEntreLasColumnasDeCadaLado)
{
    struct Caso
    {
        const char *lado;
        const std::vector<ColumnaGrilla> &columnas;
        // The columns expected directly before and directly after the shared block in that grid.
        QString antes, despues;
    };
    const Caso casos[] = {
        {"clientes", GrillaClientes::Columnas(), QStringLiteral("NUMCTACTE"),
         QStringLiteral("GENERAFC")},
        {"proveedores", GrillaProveedores::Columnas(), QStringLiteral("WEB"),
         QStringLiteral("FECINFBCO")},
    };
    // The eight shared columns in their order: four stamps, then four auxiliary fields. Both grids
    // must hold them as one unbroken run.
    const QStringList medio{QStringLiteral("FECALTA"),   QStringLiteral("USUARIO"),
                            QStringLiteral("FECMOD"),    QStringLiteral("USRMOD"),
                            QStringLiteral("AUXILIAR1"), QStringLiteral("AUXILIAR2"),
                            QStringLiteral("AUXILIAR3"), QStringLiteral("AUXILIAR4")};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.lado);
        QStringList campos;
        for (const ColumnaGrilla &c : k.columnas)
            campos << c.DataField;
        const qsizetype i = campos.indexOf(k.antes);
        ASSERT_GE(i, 0);
        // With the column before the block at position i, the block takes i + 1 to i + 8 and the
        // following column is at i + 9. value() gives an empty string past the end, so a short
        // grid fails the comparison without an invalid access.
        EXPECT_EQ(campos.mid(i + 1, medio.size()), medio);
        EXPECT_EQ(campos.value(i + 1 + medio.size()), k.despues);
        // The block is found where expected, and a single FECALTA shows that the grid does not
        // also list a stamp among its own columns.
        EXPECT_EQ(campos.count(QStringLiteral("FECALTA")), 1);
        const auto cambio = std::find_if(k.columnas.begin(), k.columnas.end(), [](const auto &c) {
            return c.DataField == QLatin1String("USRMOD");
        });
        // An ASSERT, since the iterator is dereferenced on the next line and end() must not be.
        ASSERT_NE(cambio, k.columnas.end());
        EXPECT_EQ(cambio->Caption, QStringLiteral("Usuario Modificación"));
    }
}

} // namespace
