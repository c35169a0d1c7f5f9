// The bank payment files window on SQLite and on PostgreSQL: its fifteen tabs and their defaults,
// the value codes a supplier's cheque can be paid with, each tab's stored parameters loaded and
// written back over their row (the writers' running numbers kept), the checks that refuse a run
// before anything is stored, BBVA Francés's service types and Galicia Office, the help, and runs
// of Banco Río and Galicia from the window.
#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "ExtremoDelPuerto.h"
#include "FRMGenBancos.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "NumerosYParametros.h"
#include "ParametrosBancos.h"
#include "PruebaFondos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Dialogos::Respuesta;

// Shared ground for the window's tests: SetUp stores the accounts and value codes that the window
// reads when it is built, so rows a test adds must also be in place before it creates its
// FRMGenBancos. The helpers then fill controls by name, arm the answer to the output options
// before Continuar() is called, and read back what was stored, written or shown.
class VentanaBancos : public PruebaFondos
{
protected:
    // Leaves two accounts and six value codes in the test database. The account types differ on
    // purpose: BCO1 is of type B and passes the account check, while CAJA is of type E and exists
    // just to be refused by it.
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or a fatal failure inside the base SetUp() returns from that function alone, so
        // without this test the inserts below would still run against a database that was not
        // prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PAIS.clear();
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"), QStringLiteral("Banco Uno"));
        cuenta(QStringLiteral("CAJA"), QStringLiteral("E"), QStringLiteral("Caja Chica"));
        // Two codes that pay a supplier by cheque, then one each way a code is left out: a
        // customer's, a card, a transfer's means of payment, a kind neither "BD" nor "CH".
        valor("SI341CH", "Cheque Propio", 'P', 'C', "CH", '1');
        // This code is stored after CH, yet the combos are expected to list BD first, which shows
        // that the list is not in order of insertion.
        valor("SI341BD", "Cheque Diferido", 'P', 'C', "BD", '1');
        valor("SI341CL", "Cheque Cliente", 'C', 'C', "CH", '1');
        valor("SI341TJ", "Tarjeta", 'P', 'T', "CH", '1');
        valor("SI341TR", "Transferencia", 'P', 'C', "CH", '2');
        valor("SI341EF", "Efectivo", 'P', 'C', "EF", '1');
    }
    // Stores one value code in TABLAS as a fixed-width row whose key is SI341 followed by the
    // two-letter code. The single characters and the type go to fixed offsets, so the order of the
    // arguments is not the order in the row.
    void valor(const char *clave, const char *nombre, char lado, char clase, const char *tipo,
               char medio)
    {
        // Offsets count from 0. The name has offsets 0 to 14, so 15 characters fit, exactly the
        // length of "Cheque Diferido"; a longer name would have its 16th character overwritten by
        // lado. After it come clase at 17, tipo at 45 and 46, and medio at 50. The padding to 60
        // makes these offsets exist even for a short name.
        QString f = QString::fromLatin1(nombre).leftJustified(60);
        f[15] = QLatin1Char(lado);
        f[17] = QLatin1Char(clase);
        f.replace(45, 2, QLatin1String(tipo));
        f[50] = QLatin1Char(medio);
        filaTablas(QLatin1String(clave), f);
    }
    // Stores a supplier with a fixed address and tax number, so tests tell suppliers apart by
    // number, name and forma. The last one matters most: it decides whether a bank's run takes the
    // supplier's payments and, for some banks, which file they go to.
    void proveedor(const char *numero, const char *nombre, const char *forma)
    {
        inserto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,"
                               "CODPOSTAL,CUIT,FORMAPAGO,CUENTA) VALUES (?,?,'Calle 1','Lanus',"
                               "'1824','30712345670',?,'')"),
                {QLatin1String(numero), QLatin1String(nombre), QLatin1String(forma)});
    }
    // Stores one payment order line on the credit side of BCO1, in favour of the given supplier
    // and paid with the given value code. The signed amount is the negative of the plain one, and
    // the due date falls 30 days after the payment. FECBANCO is not among the columns, so the line
    // starts out as not yet sent to a bank.
    void pago(const char *numero, const QDate &fecha, const char *proveedor, const char *codigo,
              double importe)
    {
        inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,"
                               "DH,IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR,CODCOMP,COPASOC,CTAASOC,"
                               "FVTO) VALUES (?,'OP','0001',?,'X','0001','BCO1','H',?,?,0,0,?,"
                               "'P',?,?)"),
                {fecha, QLatin1String(numero), importe, -importe, QLatin1String(codigo),
                 QLatin1String(proveedor), fecha.addDays(30)});
    }

    // The summary of generated files answers at once, its first three entries kept in `resumen`
    // as "name|description|records".
    static void capturoResumen(QStringList &resumen)
    {
        // The factory keeps a reference to the caller's list, so a test that calls this must
        // withdraw the window with Ventanas::Retiro before that list goes out of scope.
        Ventanas::Registro(
            QStringLiteral("FRMSoporteMagneticoResumen"), [&resumen](QWidget *padre) -> QWidget * {
                // The entries are copied while the window is being created, because the slots are
                // cleared once the run is over. Names sit in slots 1 to 3, descriptions in 51 to
                // 53 and the counts in the integer slots 1 to 3; an entry that was not used comes
                // out as "||0".
                for (int k = 1; k <= 3; ++k)
                    resumen << RutinasGenerales::ParametrosTexto[std::size_t(k)] + u'|' +
                                   RutinasGenerales::ParametrosTexto[std::size_t(50 + k)] + u'|' +
                                   QString::number(
                                       RutinasGenerales::ParametrosEntero[std::size_t(k)]);
                auto *d = new QDialog(padre);
                // A zero timer fires when the event loop next turns, that is, once the dialog is
                // running its own loop. Calling accept() here would come too early, before the
                // caller has shown the dialog, and the test would hang waiting for a user.
                QTimer::singleShot(0, d, &QDialog::accept);
                return d;
            });
    }

    // Finds a control by the window's own name for it and casts it to the type the test needs. The
    // name must exist and the type must match: a mismatch is recorded as a failure, but null is
    // still returned, since a function that returns a value cannot use the ASSERT macros.
    template <class T> static T *control(const FRMGenBancos &v, const QString &nombre)
    {
        auto *c = qobject_cast<T *>(v.Control(nombre));
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    static void escribo(const FRMGenBancos &v, const char *nombre, const QString &texto)
    {
        control<EditTexto>(v, QLatin1String(nombre))->setText(texto);
    }
    // Chooses a value code by its code and not by its place in the list. The index runs through
    // the whole window and does not restart on each tab: the first tab has 0 and 1, the second has
    // 2 and 9, and the ITAU tab has just 10.
    static void elijo(const FRMGenBancos &v, int indice, const char *codigo)
    {
        control<ComboMultiColumna>(v, QStringLiteral("COMValor%1").arg(indice))
            ->setValor(QLatin1String(codigo));
    }
    // The combo's items as "code;name".
    static QStringList items(const ComboMultiColumna &c)
    {
        QStringList l;
        for (int i = 0; i < c.count(); ++i)
            l << c.Columna(i, 0) + QLatin1Char(';') + c.Columna(i, 1);
        return l;
    }
    // The output options, if they show, answered with a cancel; whether they showed.
    static std::shared_ptr<bool> salidaRechazada()
    {
        // The flag is shared because the callback runs after this function has returned, perhaps
        // after the caller has finished with its copy. Call this before Continuar(), so the answer
        // is ready when the options appear. When they do not appear the answer stays armed, and
        // the caller has to drop it with DescartoRespuestasPendientes().
        auto mostrada = std::make_shared<bool>(false);
        alMostrarse<FRMSalida>([mostrada](FRMSalida *s) {
            *mostrada = true;
            s->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
        });
        return mostrada;
    }
    QString carpeta() const { return m_dir.path() + QLatin1Char('/'); }
};

// Opens the window with no parameters stored, so what each tab shows is its built-in default.
TEST_P(VentanaBancos, AbreConSusQuincePestaniasYSusValoresPorDefecto)
{
    FRMGenBancos v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Generación de Soporte para Bancos"));
    QStringList titulos;
    for (int i = 0; i < v.TABDatos()->count(); ++i)
        titulos << v.TABDatos()->tabText(i);
    EXPECT_EQ(titulos,
              (QStringList{"Standard &Bank", "Banco &Río", "&HSBC", "AB&N-AMRO", "Ci&tibank",
                           "&ITAU", "&Mass Payment", "&DataNet", "&Galicia", "BBVA &Francés",
                           "&Patagonia", "&S.N.P.", "&Mariva", "Credicoop", "Banco Río &PIRyP"}));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    const QDate hoy = QDate::currentDate();
    // The controls that every tab has carry the tab's number as a suffix, so one loop can check
    // them all. DataNet differs in its path: its field names the file itself and not just a
    // folder.
    for (int p = 0; p < ParametrosBancos::kPestanias; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(control<EditFecha>(v, QStringLiteral("TXTFechaD%1").arg(p))->Valor(), hoy);
        EXPECT_EQ(control<EditFecha>(v, QStringLiteral("TXTFechaH%1").arg(p))->Valor(), hoy);
        auto *proceso = control<ComboMultiColumna>(v, QStringLiteral("COMProceso%1").arg(p));
        EXPECT_EQ(items(*proceso), (QStringList{"No Enviados;", "Enviados;", "Ambos;"}));
        EXPECT_EQ(proceso->currentIndex(), 0);
        EXPECT_EQ(control<EditTexto>(v, QStringLiteral("TXTPath%1").arg(p))->text(),
                  p == ParametrosBancos::DataNet ? DirectorioEmpresaActual + "DataNet.txt"
                                                 : DirectorioEmpresaActual);
    }
    EXPECT_EQ(control<EditFecha>(v, QStringLiteral("TXTFechaPago"))->Valor(), hoy.addDays(2));
    // These combos are numbered 0 to 25 across all the tabs and share one list. Of the six codes
    // from SetUp() just BD and CH qualify; CL, TJ, TR and EF each fail on a single character or
    // type, so a filter that lost one condition would let an extra item in here.
    for (int i = 0; i < 26; ++i) {
        auto *c = control<ComboMultiColumna>(v, QStringLiteral("COMValor%1").arg(i));
        EXPECT_EQ(items(*c), (QStringList{"BD;Cheque Diferido", "CH;Cheque Propio"})) << i;
        EXPECT_TRUE(c->Valor().isEmpty()) << "no code is chosen before the user chooses one";
    }
    EXPECT_EQ(v.Etiqueta(QStringLiteral("COMValor13"))->text(), QStringLiteral("Código Valor"));
    EXPECT_EQ(v.Etiqueta(QStringLiteral("COMValor9"))->text(), QStringLiteral("Diferido"));
    EXPECT_EQ(v.Etiqueta(QStringLiteral("TXTPath7"))->text(),
              QStringLiteral("Ubicación y Nombre del archivo a generar"));
}

// A tab of few fields keeps them at its top: its date frame is as tall as its fields need, not
// stretched to the room the tab of most fields gives the window.
TEST_P(VentanaBancos, UnaPestaniaDePocosCamposLosTieneArriba)
{
    FRMGenBancos v;
    v.show();
    // Layouts settle their sizes when the window is really shown; before that the heights compared
    // below would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    const QWidget *fecha = control<EditFecha>(v, QStringLiteral("TXTFechaD0"))->parentWidget();
    // The measurement is taken on the date field's parent, so it must first be shown to be the
    // frame. Were the field moved into another container, the test would stop here instead of
    // measuring the wrong widget.
    ASSERT_NE(qobject_cast<const QGroupBox *>(fecha), nullptr);
    EXPECT_LE(fecha->height(), fecha->sizeHint().height());
}

// Stores rows for several tabs and then opens one window on them. Each tab has a prefix of its
// own; the row ending in 01 holds the fields by position and the one ending in 03 holds the
// folder.
TEST_P(VentanaBancos, CargaLosParametrosGuardadosDeCadaBanco)
{
    // Each pair is a position counted from 1 and the text that starts there. The client number at
    // 1 has 14 characters and ends at 14; the bank account number at 65 has 26. The 41 at position
    // 27 is the running cheque number, which the tab's controls do not show. The 7 at 25 is a
    // cheque condition that the tab does not offer.
    filaTablas(QStringLiteral("TBGA101"), funcionTablas({{1, "12345678901234"},
                                                         {20, "0"},
                                                         {21, "AB"},
                                                         {25, "7"},
                                                         {27, "41"},
                                                         {32, "CH"},
                                                         {35, "BD"},
                                                         {41, "BCO1"},
                                                         {55, "000123"},
                                                         {65, "00000070999030004012345678"}}));
    filaTablas(QStringLiteral("TBGA103"), QStringLiteral("/datos/galicia/"));
    // Nine signers where the spin takes three at most, and a value code no longer listed.
    filaTablas(QStringLiteral("TITA101"), funcionTablas({{1, "PAGOS"},
                                                         {17, "00000012345"},
                                                         {29, "9"},
                                                         {30, "123"},
                                                         {38, "ZZ"},
                                                         {41, "BCO1"},
                                                         {55, "000000000042"}}));
    // The client number and account appear twice in this row: a short form at 1 and 17 and a
    // 16-character form at 55 and 75. The service type at 12 decides which pair the tab shows.
    filaTablas(QStringLiteral("TFRA101"), funcionTablas({{1, "12345"},
                                                         {7, "0099"},
                                                         {12, "3"},
                                                         {17, "1234567890"},
                                                         {41, "BCO1"},
                                                         {55, "CHEQUES000000016"},
                                                         {75, "ACREDITA00000016"}}));
    // A ticked box is not stored the same way in every row: here it is an "S", while the next row
    // uses "1" and "0".
    filaTablas(QStringLiteral("DNPA101"), funcionTablas({{32, "CH"}, {65, "S"}}));
    filaTablas(QStringLiteral("TBNL101"), funcionTablas({{1, "1"}, {2, "0"}}));
    // A blank folder row leaves the company folder.
    filaTablas(QStringLiteral("TRIO103"), QString());

    // The rows are read while the window is built, which is why they are all stored before this
    // line.
    FRMGenBancos v;
    EXPECT_EQ(control<EditTexto>(v, "TXTNroCliente6")->text(), "12345678901234");
    EXPECT_EQ(control<EditTexto>(v, "TXTEmpresa")->text(), "AB");
    EXPECT_EQ(control<EditTexto>(v, "TXTEmpresaTB")->text(), "000123");
    EXPECT_EQ(control<EditTexto>(v, "TXTCBU0")->text(), "00000070999030004012345678");
    EXPECT_FALSE(control<QCheckBox>(v, "CHKGaliciaOffice")->isChecked());
    EXPECT_EQ(control<ListaOpciones>(v, "OPTCondCheque")->ListIndex(), 0)
        << "a condition the tab does not offer falls back to the first";
    EXPECT_EQ(control<ComboMultiColumna>(v, "COMValor14")->Valor(), "CH");
    EXPECT_EQ(control<ComboMultiColumna>(v, "COMValor15")->Valor(), "BD");
    EXPECT_EQ(control<EditTexto>(v, "TXTCuenta8")->text(), "BCO1");
    EXPECT_EQ(control<EditTexto>(v, "TXTPath8")->text(), "/datos/galicia/");
    EXPECT_EQ(control<EditTexto>(v, "TXTPath1")->text(), DirectorioEmpresaActual);

    EXPECT_EQ(control<EditTexto>(v, "TXTArchivo")->text(), "PAGOS");
    // A number of signers out of range falls back to 1; it is not cut down to the maximum, so the
    // stored 9 does not become 3.
    EXPECT_EQ(control<QSpinBox>(v, "SPNFirmantes")->value(), 1);
    // The signers' codes are stored side by side, one character each from position 30, so "123"
    // gives 1 to the first field and 2 to the second.
    EXPECT_EQ(control<EditTexto>(v, "TXTCodFirmante0")->text(), "1");
    EXPECT_EQ(control<EditTexto>(v, "TXTCodFirmante1")->text(), "2");
    // The stored ZZ is not in the list, so the combo is left with no choice. The user has to
    // choose a code again before a run can pass the checks.
    EXPECT_TRUE(control<ComboMultiColumna>(v, "COMValor10")->Valor().isEmpty());

    // The row counts the service types from 1 and the control counts them from 0, so the stored 3
    // selects option 2.
    EXPECT_EQ(control<ListaOpciones>(v, "OPTTipo")->ListIndex(), 2);
    // With the third service type the two fields take the 16-character texts from 55 and 75, and
    // the 12345 and 1234567890 stored at 1 and 17 are not shown.
    EXPECT_EQ(control<EditTexto>(v, "TXTCodCliente")->text(), "CHEQUES000000016");
    EXPECT_EQ(control<EditTexto>(v, "TXTNroCliente8")->text(), "ACREDITA00000016");
    EXPECT_EQ(control<EditTexto>(v, "TXTSucursal0")->text(), "0099");

    EXPECT_TRUE(control<QCheckBox>(v, "CHKLoteConsolidado")->isChecked());
    EXPECT_EQ(control<ComboMultiColumna>(v, "COMValor13")->Valor(), "CH");
    EXPECT_TRUE(control<QCheckBox>(v, "CHKChequeCruzado")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(v, "CHKChequeOrden")->isChecked());
}

// Each check refuses the run with its message and focus, and nothing is stored or asked.
TEST_P(VentanaBancos, LosControlesRechazanAntesDeGuardar)
{
    // Fills the first tab so that it passes its checks. A case calls this and then spoils one
    // field, so the message it gets can come from that field alone.
    const auto listo = [](const FRMGenBancos &v) {
        elijo(v, 0, "CH");
        elijo(v, 1, "BD");
        escribo(v, "TXTCuenta0", "BCO1");
        escribo(v, "TXTNroLista", "77");
    };
    // One row for each refusal: the tab, how to fill it, the full message expected and the control
    // that must end up with the focus. The cases without a value code leave the account blank as
    // well, yet expect the message about the code, which fixes the order: value codes are checked
    // before the account.
    const struct
    {
        const char *caso;
        int pestania;
        std::function<void(const FRMGenBancos &)> preparo;
        const char *mensaje;
        const char *foco;
    } casos[] = {
        {"sin valor normal", 0, [](const FRMGenBancos &v) { elijo(v, 1, "BD"); },
         "Código de valor Normal Erróneo.\n\nElija en la lista el código de valor de los pagos a "
         "enviar al banco.",
         "COMValor0"},
        {"sin valor diferido", 0, [](const FRMGenBancos &v) { elijo(v, 0, "CH"); },
         "Código de valor Diferido Erróneo.\n\nElija en la lista el código de valor de los pagos "
         "a enviar al banco.",
         "COMValor1"},
        {"valores iguales", 0,
         [](const FRMGenBancos &v) {
             // Both codes are valid on their own, so it is their being equal that is refused. The
             // focus goes to the first of the two.
             elijo(v, 0, "CH");
             elijo(v, 1, "CH");
         },
         "Los códigos de valores para Cheques Normales y Diferidos NO pueden ser los mismos.",
         "COMValor0"},
        {"cuenta en blanco", 0,
         [&](const FRMGenBancos &v) {
             listo(v);
             escribo(v, "TXTCuenta0", "");
         },
         "No existe la cuenta", "TXTCuenta0"},
        {"cuenta inexistente", 0,
         [&](const FRMGenBancos &v) {
             listo(v);
             escribo(v, "TXTCuenta0", "NOHAY");
         },
         "No existe la cuenta", "TXTCuenta0"},
        {"cuenta que no es de banco", 0,
         [&](const FRMGenBancos &v) {
             listo(v);
             // CAJA exists, so the lookup succeeds and it is the type that fails. The message then
             // names the account and says which type is wanted, instead of saying that there is no
             // such account.
             escribo(v, "TXTCuenta0", "CAJA");
         },
         "El Tipo de Cuenta no es B\n\nLa cuenta CAJA (Caja Chica) no es de un banco: ingrese la "
         "cuenta de Fondos del banco que pagó, de tipo B (Fondos > Cuentas; el botón derecho del "
         "campo las lista).",
         "TXTCuenta0"},
        {"sin lista", 0,
         [&](const FRMGenBancos &v) {
             listo(v);
             // A single blank counts as no list number, so the check must ignore blanks and not
             // just test for an empty text.
             escribo(v, "TXTNroLista", " ");
         },
         "Falta el Nº de Lista", "TXTNroLista"},
        {"ITAU sin archivo", ParametrosBancos::Itau,
         [](const FRMGenBancos &v) {
             // This tab has a single value code, so choosing one and giving a valid account leaves
             // the file name as the one thing missing.
             elijo(v, 10, "BD");
             escribo(v, "TXTCuenta5", "BCO1");
         },
         "Nombre de archivo erróneo", "TXTArchivo"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // A new window for each case keeps what one case typed or chose from helping or spoiling
        // the next.
        FRMGenBancos v;
        // The window has to be on screen: a widget in a window that was never shown cannot become
        // the application's focus widget, which is checked below.
        v.show();
        v.TABDatos()->setCurrentIndex(c.pestania);
        c.preparo(v);
        // Drops the messages recorded so far, so that the count after Continuar() is for this case
        // alone.
        dialogos.olvido();
        const auto mostrada = salidaRechazada();
        v.Continuar();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, v.windowTitle());
        EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Informacion);
        // The system may hand over the focus a little after the message closes, so the test lets
        // events run until some widget has it and then checks which one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
        EXPECT_EQ(QApplication::focusWidget(), v.Control(QLatin1String(c.foco)));
        // No parameter row may exist for either tab used in these cases: a refused run must not
        // store even the fields that were right.
        EXPECT_EQ(cuentaTablas(QStringLiteral("TBOS1")), 0);
        EXPECT_EQ(cuentaTablas(QStringLiteral("TITA1")), 0);
        EXPECT_FALSE(*mostrada);
        // The checks stopped the run, so the cancel armed above was not used. Left in place, it
        // would answer the output options of a later case.
        DescartoRespuestasPendientes();
    }
    // The account's name shows even when its type refuses it.
    FRMGenBancos v;
    // ValidoCuenta() is called directly here, without a run, to see the label it leaves when it
    // returns false: the name found is shown first and the type judged after that.
    escribo(v, "TXTCuenta0", "CAJA");
    EXPECT_FALSE(v.ValidoCuenta(0));
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLCuenta0"))->text(), "Caja Chica");
}

// A company whose value codes can pay no supplier through the bank: the refusal says which code
// the list needs and where it is defined.
TEST_P(VentanaBancos, SinCodigosDeValorParaElBancoDiceCualDefinir)
{
    // This must come before the window is created, since the combos are filled at that point. Once
    // the six SI341 rows are gone they have nothing to offer.
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE "
                                                        "'SI341%'")));
    FRMGenBancos v;
    v.show();
    v.TABDatos()->setCurrentIndex(ParametrosBancos::Credicoop);
    EXPECT_EQ(control<ComboMultiColumna>(v, "COMValor23")->count(), 0);
    // The account is a good one, so the missing value code is all that can stop the run. With an
    // empty list the message tells the user what to define, because advice to choose from the list
    // would be of no use.
    escribo(v, "TXTCuenta13", "BCO1");
    dialogos.olvido();
    const auto mostrada = salidaRechazada();
    v.Continuar();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral(
                  "Código de valor Normal Erróneo.\n\nNo hay códigos de valor para pagar por el "
                  "banco: defina en Opciones > Fondos, solapa Valores, uno de Procedencia Propios, "
                  "Tipo de Valor Cheques, Comprobante \"BD\" o \"CH\" y un Medio de Pago que no "
                  "sea 2 (Giros o transferencias bancarias).")});
    EXPECT_FALSE(*mostrada);
    DescartoRespuestasPendientes();
}

// A run whose checks pass stores the tab, normalised, over its row: the positions the tab does
// not set (the writers' running numbers) keep what the row held, though the output options
// are then refused.
TEST_P(VentanaBancos, GuardaLaPestaniaSobreSuFilaAunqueSeRechaceLaSalida)
{
    // VIEJO stands where the client number goes and must disappear. The 41 at 27 and the ZZ at 95
    // lie in positions the tab does not set and must survive, which would fail if the row were
    // rebuilt from blanks.
    filaTablas(QStringLiteral("TBGA101"), funcionTablas({{1, "VIEJO"}, {27, "41"}, {95, "ZZ"}}));
    // Here the running number is at 55, with 12 digits. The rest of the row is blank, so the case
    // also covers filling in fields that had nothing stored.
    filaTablas(QStringLiteral("TITA101"), funcionTablas({{55, "000000000042"}}));
    // The folder does not exist and is given without a final slash. The tab has to add the slash
    // when it stores and shows the path, and must not create the folder before a run is confirmed.
    const QString ruta = m_dir.path() + QStringLiteral("/salida");
    // Each case gives the fields as a user would type them, the complete row expected afterwards,
    // and the fields whose text the check rewrites on screen.
    const struct
    {
        int pestania;
        std::function<void(const FRMGenBancos &)> preparo;
        const char *clave;
        QString fila;
        std::vector<std::pair<const char *, const char *>> mostrados;
    } casos[] = {
        {ParametrosBancos::Galicia,
         [&](const FRMGenBancos &v) {
             // Short numbers are filled with zeros on the left up to the width of their field: 123
             // becomes 14 digits, 77 becomes 000077, and the 22-digit bank account number gets
             // four zeros in front to reach 26. The company code is text and is padded on the
             // right, so "A" becomes "A ".
             escribo(v, "TXTNroCliente6", "123");
             escribo(v, "TXTEmpresa", "A");
             escribo(v, "TXTEmpresaTB", "77");
             escribo(v, "TXTCBU0", "0070999030004012345678");
             elijo(v, 14, "CH");
             elijo(v, 15, "BD");
             // The account is defined as BCO1. In small letters it still passes the check, and it
             // is stored just as it was typed.
             escribo(v, "TXTCuenta8", "bco1");
             escribo(v, "TXTPath8", ruta);
         },
         "TBGA1",
         funcionTablas({{1, "00000000000123"},
                        {20, "0"},
                        {21, "A"},
                        {25, "1"},
                        {27, "41"},
                        {32, "CH"},
                        {35, "BD"},
                        {41, "bco1"},
                        {55, "000077"},
                        {65, "00000070999030004012345678"},
                        {95, "ZZ"}}),
         {{"TXTNroCliente6", "00000000000123"},
          {"TXTEmpresa", "A "},
          {"TXTCBU0", "00000070999030004012345678"}}},
        {ParametrosBancos::Itau,
         [&](const FRMGenBancos &v) {
             // The client number grows from 5 to 11 digits. Each signer's code has room for one
             // character: "12" keeps its last one, 2, "A" stays as it is and the empty one becomes
             // 0, so the three are stored together as "2A0".
             escribo(v, "TXTArchivo", "PAGOS");
             escribo(v, "TXTNroCliente3", "12345");
             control<QSpinBox>(v, "SPNFirmantes")->setValue(2);
             escribo(v, "TXTCodFirmante0", "12");
             escribo(v, "TXTCodFirmante1", "A");
             escribo(v, "TXTCodFirmante2", "");
             elijo(v, 10, "BD");
             escribo(v, "TXTCuenta5", "BCO1");
             escribo(v, "TXTPath5", ruta);
         },
         "TITA1",
         funcionTablas({{1, "PAGOS"},
                        {17, "00000012345"},
                        {29, "2"},
                        {30, "2A0"},
                        {38, "BD"},
                        {41, "BCO1"},
                        {55, "000000000042"}}),
         {{"TXTNroCliente3", "00000012345"}, {"TXTCodFirmante0", "2"}}},
    };
    // Follows one run for each case up to the output options, where it is cancelled. By then the
    // checks have passed and the tab is stored, so the cancel shows that storing comes first and
    // is not undone.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.clave);
        FRMGenBancos v;
        v.TABDatos()->setCurrentIndex(c.pestania);
        c.preparo(v);
        dialogos.olvido();
        const auto mostrada = salidaRechazada();
        v.Continuar();
        // Seeing the options is the proof that all the checks passed. The next line confirms that
        // no message was shown on the way.
        EXPECT_TRUE(QTest::qWaitFor([&] { return *mostrada; }));
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        const QString clave = QLatin1String(c.clave);
        // The stored row is padded to 100 characters before it is compared, so it makes no
        // difference whether its trailing blanks were kept.
        EXPECT_EQ(funcionTablas(clave + "01").leftJustified(100), c.fila);
        EXPECT_EQ(funcionTablas(clave + "03").trimmed(), ruta + QLatin1Char('/'));
        EXPECT_EQ(control<EditTexto>(v, QStringLiteral("TXTPath%1").arg(c.pestania))->text(),
                  ruta + QLatin1Char('/'));
        for (const auto &[nombre, texto] : c.mostrados)
            EXPECT_EQ(control<EditTexto>(v, QLatin1String(nombre))->text(), QLatin1String(texto))
                << nombre;
        EXPECT_FALSE(QDir(ruta).exists()) << "nothing is written";
    }
    // Loading again shows what was stored.
    FRMGenBancos otra;
    EXPECT_EQ(control<EditTexto>(otra, "TXTNroCliente6")->text(), "00000000000123");
    EXPECT_EQ(control<QSpinBox>(otra, "SPNFirmantes")->value(), 2);
}

// Goes through the three service types and checks that each changes the enabled state, the labels,
// the lengths and the help together, and then that a ticked box on another tab fixes the cheque
// condition.
TEST_P(VentanaBancos, ElServicioDelFrancesYGaliciaOfficeCambianSusControles)
{
    FRMGenBancos v;
    auto *tipo = control<ListaOpciones>(v, "OPTTipo");
    auto *cliente = control<EditTexto>(v, "TXTCodCliente");
    auto *cuenta = control<EditTexto>(v, "TXTNroCliente8");
    // The third service type reuses the same two fields for other data: the client code becomes a
    // 16-character account, so its label and length change and the labels of the branch, check
    // digit and account type are hidden.
    const struct
    {
        int indice;
        bool clienteHabilitado;
        const char *rotuloCliente, *rotuloCuenta, *rotuloDigito, *rotuloTipo;
        bool rotulosVisibles;
        int largo;
        const char *ayuda;
    } casos[] = {
        {0, false, "Código de Cliente", "Nº Cuenta", "Moneda Cuenta", "Tipo de Cuenta", true, 5,
         "  SB (Retira en Sucursal del Banco) para cheques"},
        {1, true, "Código de Cliente", "Nº Cuenta", "Dígito Verificador Cuenta",
         "Tipo de Cuenta CBU", true, 5,
         "  SB (Retira en Sucursal del Banco) para cheques de pago diferido"},
        {2, true, "Cuenta Pago con Cheques", "Cuenta Pago con Acreditación",
         "Dígito Verificador Cuenta", "Tipo de Cuenta CBU", false, 16,
         "  SB (Retira en Sucursal del Banco) para cheques de pago diferido"},
    };
    // isVisible() is true only when every ancestor is visible too, so this tab must be the current
    // one and the window shown before the labels can be checked.
    v.TABDatos()->setCurrentIndex(ParametrosBancos::Frances);
    v.show();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.indice);
        tipo->setListIndex(c.indice);
        EXPECT_EQ(cliente->isEnabled(), c.clienteHabilitado);
        EXPECT_EQ(v.Etiqueta("TXTCodCliente")->text(), QString::fromUtf8(c.rotuloCliente));
        EXPECT_EQ(v.Etiqueta("TXTNroCliente8")->text(), QString::fromUtf8(c.rotuloCuenta));
        EXPECT_EQ(v.Etiqueta("TXTDigitoCta0")->text(), QString::fromUtf8(c.rotuloDigito));
        EXPECT_EQ(v.Etiqueta("TXTTipoCtaCBU")->text(), QString::fromUtf8(c.rotuloTipo));
        for (const char *r : {"TXTSucursal0", "TXTDigitoCta0", "TXTTipoCtaCBU"})
            EXPECT_EQ(v.Etiqueta(QLatin1String(r))->isVisible(), c.rotulosVisibles) << r;
        EXPECT_EQ(cliente->maxLength(), c.largo);
        // The account's length follows the client code's: 10 characters when the code takes 5, and
        // 16 when both fields hold full accounts.
        EXPECT_EQ(cuenta->maxLength(), c.largo == 5 ? 10 : 16);
        dialogos.olvido();
        v.Ayuda();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Ayuda BBVA Francés"));
        // The help is split so that one whole line is compared, leading blanks included. The line
        // for the first type is the beginning of the line for the other two, so a plain search in
        // the text would find it in any of the three.
        EXPECT_TRUE(dialogos.mostrados()[0].texto.split('\n').contains(QString::fromUtf8(c.ayuda)));
    }

    auto *oficina = control<QCheckBox>(v, "CHKGaliciaOffice");
    auto *condicion = control<ListaOpciones>(v, "OPTCondCheque");
    // The condition starts at 0 so that its move to 1 can only come from ticking the box.
    condicion->setListIndex(0);
    oficina->setChecked(true);
    EXPECT_EQ(condicion->ListIndex(), 1) << "Galicia Office issues its cheques not to order";
    EXPECT_FALSE(condicion->isEnabled());
    oficina->setChecked(false);
    EXPECT_TRUE(condicion->isEnabled());
}

// Asks for the help on every tab and compares its title, its opening lines and its text with those
// of the tabs before it.
TEST_P(VentanaBancos, LaAyudaDeCadaPestaniaLlevaSuTituloYSuTexto)
{
    FRMGenBancos v;
    const QString apertura =
        QStringLiteral("Complete los datos que se indican en la pantalla. Los que están");
    QStringList textos;
    for (int p = 0; p < ParametrosBancos::kPestanias; ++p) {
        SCOPED_TRACE(p);
        v.TABDatos()->setCurrentIndex(p);
        dialogos.olvido();
        v.Ayuda();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const Dialogos::Mensaje &m = dialogos.mostrados()[0];
        // The tab's caption carries an & for its keyboard shortcut, which the title must not show:
        // "&Galicia" gives "Ayuda Galicia".
        EXPECT_EQ(m.titulo,
                  QStringLiteral("Ayuda ") + v.TABDatos()->tabText(p).remove(QLatin1Char('&')));
        EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);
        const QStringList lineas = m.texto.split(QLatin1Char('\n'));
        EXPECT_EQ(lineas.value(0), apertura);
        // Only the last two tabs have the short opening.
        EXPECT_EQ(lineas.value(2), p >= ParametrosBancos::Credicoop
                                       ? QStringLiteral("al banco.")
                                       : QStringLiteral("al banco, los que están bajo la línea "
                                                        "corresponden a información"));
        // Checked before the text is added to the list, so each help is compared with all the
        // earlier ones and not with itself.
        EXPECT_FALSE(textos.contains(m.texto)) << "each tab has its own help";
        textos << m.texto;
    }
    // The help can also be asked for without a window, by tab and option. Here just its last line
    // is checked.
    EXPECT_EQ(ParametrosBancos::Ayuda(ParametrosBancos::Galicia, "1").last(),
              QStringLiteral("  3ro EN ADELANTE EL NUMERO DE CUENTA"));
}

// HSBC's tab stores its parameters, takes its account, payment date and cheque marks to the
// payments' file, and shows both files in the summary.
TEST_P(VentanaBancos, HsbcLlevaLosDatosDeSuPestaniaYMuestraSusArchivos)
{
    proveedor("0000001", "Ferreteria Norte", "CB");
    pago("00000010", QDate(2026, 3, 2), "0000001", "CH", 1500.25);
    QStringList resumen;
    capturoResumen(resumen);
    // Sets up a direct printer and returns its port. I01, chosen further down in the output
    // options, sends the listing there, so the test can read what was printed.
    const QString puerto = definoMatricialEnPuerto();
    {
        FRMGenBancos v;
        const int p = ParametrosBancos::HSBC;
        v.TABDatos()->setCurrentIndex(p);
        control<EditFecha>(v, QStringLiteral("TXTFechaD%1").arg(p))->setValor(QDate(2026, 3, 1));
        control<EditFecha>(v, QStringLiteral("TXTFechaH%1").arg(p))->setValor(QDate(2026, 3, 31));
        control<EditTexto>(v, QStringLiteral("TXTCuenta%1").arg(p))->setText("BCO1");
        control<EditTexto>(v, QStringLiteral("TXTPath%1").arg(p))->setText(m_dir.path());
        elijo(v, 3, "CH");
        elijo(v, 4, "BD");
        escribo(v, "TXTCuentaBco0", "0123456789");
        // The payment date differs from both the date of the order, 2 March, and the current day,
        // so the 09032026 expected in the file can only come from this field.
        control<EditFecha>(v, QStringLiteral("TXTFechaPago"))->setValor(QDate(2026, 3, 9));
        control<QCheckBox>(v, QStringLiteral("CHKChequeOrden"))->setChecked(true);
        dialogos.olvido();
        alMostrarse<FRMSalida>([](FRMSalida *s) {
            auto *impresoras = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            // The printer is looked up by its data, I01, because its place in the list and its
            // visible text depend on the machine.
            impresoras->setCurrentIndex(impresoras->findData(QStringLiteral("I01")));
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        // The far end of the port must be open before the run starts, since the listing is sent
        // while Continuar() is working.
        ExtremoDelPuerto extremo(puerto);
        v.Continuar();
        EXPECT_TRUE(extremo.recibido().contains("Contenido del diskette de envio al Banco HSBC"));
    }
    // The registered factory refers to the local list resumen, so it is withdrawn before the test
    // ends.
    Ventanas::Retiro(QStringLiteral("FRMSoporteMagneticoResumen"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty())
        << dialogos.mostrados().value(0).texto.toStdString();
    EXPECT_EQ(resumen, QStringList({"HSBC.CSV|Archivo de Pagos y Detalles|1",
                                    "HSBCPROV.CSV|Archivo de Datos de los Proveedores|1", "||0"}));
    QFile f(m_dir.filePath(QStringLiteral("HSBC.CSV")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    // Splitting at each newline leaves an empty piece after the last one, so three pieces mean two
    // lines: a heading and the payment.
    ASSERT_EQ(lineas.size(), 3);
    // The line ties each input to its column: the company's account, the payment date, 1500.25
    // zero-filled to 11 characters, branch and number joined as 0001-00000010, and the tax number.
    // The marks then read N,Y,N with CHKChequeOrden as the one box ticked by the test.
    EXPECT_TRUE(lineas[1].startsWith("ID,I,CC,ARS,N,0123456789,09032026,00001500.25,0001-00000010,"
                                     "30712345670,09032026,N,Y,N,"))
        << lineas[1].toStdString();
    // mid() counts from 0, so 34 is position 35 of the row. In this tab's row that position holds
    // the normal value code, while in the TBGA101 row it holds the deferred one: the layouts are
    // not shared between tabs.
    EXPECT_EQ(funcionTablas(QStringLiteral("TBNL101")).mid(34, 2), QStringLiteral("CH"));
    // The payment line is stamped with the day of the run and not with the payment date of 9 March
    // written in the file.
    EXPECT_EQ(
        campo(QStringLiteral("SELECT FECBANCO FROM MOVFDOSI WHERE NUMERO='00000010'")).toDate(),
        QDate::currentDate());
}

TEST_P(VentanaBancos, EnterEnLaCuentaLaValidaAntesDeSeguir)
{
    FRMGenBancos v;
    v.show();
    // Key events and focus need an active window, so the test activates it and waits until the
    // field really has the focus before it types.
    v.activateWindow();
    auto *cuenta = control<EditTexto>(v, "TXTCuenta0");
    cuenta->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cuenta->hasFocus(); }));
    cuenta->setText(QStringLiteral("NOHAY"));
    QTest::keyClick(cuenta, Qt::Key_Return);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("No existe la cuenta"));
    // With a wrong account Enter must not move on: the message appears once and the user stays in
    // the field to correct it.
    EXPECT_TRUE(cuenta->hasFocus());
    cuenta->setText(QStringLiteral("BCO1"));
    QTest::keyClick(cuenta, Qt::Key_Return);
    // The count is still 1 because the recorded messages were not cleared, so the second Enter
    // raised none. A good account lets the focus leave and puts its name beside the field.
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cuenta->hasFocus(); }));
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLCuenta0"))->text(), "Banco Uno");
}

// Runs from the window: Río's file written and its lines stamped with today's date; Galicia's
// cheques numbered by the counter its row keeps, which storing the tab again leaves alone.
TEST_P(VentanaBancos, CorreLosSoportesDeRioYGaliciaDesdeLaVentana)
{
    // Three suppliers with three different forms of payment, so a run can be seen to take some and
    // leave others. Their payments fall in two months: two in March for the first run and one in
    // April for the second bank's runs.
    proveedor("0000001", "Ferreteria Norte", "CB");
    proveedor("0000002", "Pinturas Sur", "AC");
    proveedor("0000003", "Maderas Oeste", "SB");
    pago("00000010", QDate(2026, 3, 2), "0000001", "CH", 1500.25);
    pago("00000011", QDate(2026, 3, 3), "0000002", "CH", 200);
    pago("00000012", QDate(2026, 4, 3), "0000003", "CH", 75.5);
    // The control listing goes to a direct printer, whose port keeps what it received.
    const QString puerto = definoMatricialEnPuerto();
    QByteArray impreso;
    // Runs one tab from opening to the end over days 1 to 28 of a month in 2026. It fills the
    // controls common to every tab, lets preparo set the tab's own, accepts the output options and
    // keeps the printed listing in impreso, which each run overwrites.
    const auto corro = [&](int pestania, int mes,
                           const std::function<void(FRMGenBancos &)> &preparo) {
        FRMGenBancos v;
        v.TABDatos()->setCurrentIndex(pestania);
        control<EditFecha>(v, QStringLiteral("TXTFechaD%1").arg(pestania))
            ->setValor(QDate(2026, mes, 1));
        control<EditFecha>(v, QStringLiteral("TXTFechaH%1").arg(pestania))
            ->setValor(QDate(2026, mes, 28));
        control<EditTexto>(v, QStringLiteral("TXTCuenta%1").arg(pestania))->setText("BCO1");
        control<EditTexto>(v, QStringLiteral("TXTPath%1").arg(pestania))->setText(m_dir.path());
        // The tab's own settings come after the common ones, so preparo can change what was set
        // above.
        preparo(v);
        dialogos.olvido();
        alMostrarse<FRMSalida>([](FRMSalida *s) {
            auto *impresoras = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            impresoras->setCurrentIndex(impresoras->findData(QStringLiteral("I01")));
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        ExtremoDelPuerto extremo(puerto);
        v.Continuar();
        impreso = extremo.recibido();
        EXPECT_TRUE(dialogos.mostrados().isEmpty())
            << dialogos.mostrados().value(0).texto.toStdString();
        // The buttons must be usable again after a run, or the user would have to close the window
        // to make another one.
        EXPECT_TRUE(v.CMDContinuar()->isEnabled());
        EXPECT_TRUE(v.CMDAyuda()->isEnabled());
    };
    corro(ParametrosBancos::Rio, 3, [](FRMGenBancos &v) {
        elijo(v, 2, "CH");
        elijo(v, 9, "BD");
        escribo(v, "TXTTipoCta0", "1");
        escribo(v, "TXTSucursal1", "45");
        escribo(v, "TXTNroCliente1", "12345");
        escribo(v, "TXTCliente1", "678");
    });
    QFile rio(m_dir.filePath(QStringLiteral("RIO.TXT")));
    ASSERT_TRUE(rio.open(QIODevice::ReadOnly));
    // Four lines and the empty piece that splitting leaves after the last newline make five.
    const QList<QByteArray> registros = rio.readAll().split('\n');
    // Two headers and two records for the one supplier Río takes, each ended by CR LF.
    ASSERT_EQ(registros.size(), 5);
    // The data from the tab follow one another in the header, zero-filled to fixed widths: the
    // client 678, the branch 45 as 045, the account type 1 and the account 12345 as 0012345.
    EXPECT_TRUE(registros[0].startsWith("A010030067804510012345"));
    // The split removes the LF but leaves the CR, so 129 stands for a record of 128 characters.
    EXPECT_EQ(registros[0].size(), 129);
    EXPECT_EQ(
        campo(QStringLiteral("SELECT FECBANCO FROM MOVFDOSI WHERE NUMERO='00000010'")).toDate(),
        QDate::currentDate());
    EXPECT_TRUE(
        campo(QStringLiteral("SELECT FECBANCO FROM MOVFDOSI WHERE NUMERO='00000011'")).isNull())
        << "a form Río does not take is neither written nor stamped";
    EXPECT_TRUE(impreso.contains("Ferreteria Norte"));
    EXPECT_TRUE(impreso.contains("  TOTAL"));
    EXPECT_FALSE(impreso.contains("Pinturas Sur"));

    // The row now holds nothing but the counter, 07 at position 27. Everything else found in it
    // later was stored by the runs below.
    filaTablas(QStringLiteral("TBGA101"), funcionTablas({{27, "07"}}));
    const auto galicia = [&](int proceso) {
        corro(ParametrosBancos::Galicia, 4, [proceso](FRMGenBancos &v) {
            elijo(v, 14, "CH");
            elijo(v, 15, "BD");
            escribo(v, "TXTNroCliente6", "1234");
            escribo(v, "TXTEmpresa", "AB");
            control<ComboMultiColumna>(v, "COMProceso8")->setCurrentIndex(proceso);
        });
    };
    // The April payment was outside the dates of the first bank's run, so it is still unsent and
    // the choice "No Enviados" finds it.
    galicia(0);
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("CHEQUES.TXT"))));
    // Offset 26 is position 27 of the row. One cheque was numbered, so the counter went from 07 to
    // 08.
    EXPECT_EQ(funcionTablas(QStringLiteral("TBGA101")).mid(26, 2), QStringLiteral("08"));
    // "Ambos" sends the cheque again, under the next number.
    galicia(2);
    // The counter went from 08 to 09 even though the second run stored the tab again first. Had
    // storing put back an old or blank counter, two cheques could have gone out with the same
    // number.
    EXPECT_EQ(funcionTablas(QStringLiteral("TBGA101")).mid(26, 2), QStringLiteral("09"));
    // The same row also has the client number from the tab, 1234 widened to 14 digits, so the
    // fields and the counter are written without disturbing each other.
    EXPECT_EQ(funcionTablas(QStringLiteral("TBGA101")).left(14), QStringLiteral("00000000001234"));
}

// The other banks' runs from the window, each taking its tab's own parameters to its files.
TEST_P(VentanaBancos, CadaBancoLlevaLosDatosDeSuPestaniaASusArchivos)
{
    proveedor("0000002", "Pinturas Sur", "AC");
    proveedor("0000003", "Maderas Oeste", "SB");
    pago("00000011", QDate(2026, 3, 3), "0000002", "CH", 200);
    pago("00000012", QDate(2026, 3, 4), "0000003", "CH", 75.5);
    const QString puerto = definoMatricialEnPuerto();
    // Each case gives the tab, its own settings, the file it must write, and the position and text
    // to be found in the file's first line. The order matters: the runs share one database and
    // what an earlier one records is seen by the later ones.
    const struct
    {
        int pestania;
        std::function<void(FRMGenBancos &)> preparo;
        const char *archivo;
        int posicion;
        const char *esperado;
    } casos[] = {
        {ParametrosBancos::Citibank,
         [](FRMGenBancos &v) {
             // The client number is widened from 5 to 10 digits, and the check starts at position
             // 7 of the header.
             elijo(v, 7, "CH");
             elijo(v, 8, "BD");
             escribo(v, "TXTNroCliente2", "12345");
         },
         "CITIBANK.DAT", 7, "0000012345"},
        // The credit account of BBVA CASH, widened by the tab's check to its 16 digits.
        {ParametrosBancos::Frances,
         [](FRMGenBancos &v) {
             control<ListaOpciones>(v, "OPTTipo")->setListIndex(2);
             elijo(v, 16, "CH");
             elijo(v, 17, "BD");
             escribo(v, "TXTCodCliente", "77");
             escribo(v, "TXTNroCliente8", "123");
         },
         "AB0001.txt", 78, "0000000000000123"},
        {ParametrosBancos::AbnAmro,
         [](FRMGenBancos &v) {
             elijo(v, 5, "CH");
             elijo(v, 6, "BD");
             escribo(v, "TXTSucursal2", "SUC1");
         },
         "ABNAMRO.ODP", 42, "SUC1"},
        // The cheque file named after the firm's branch, account and check digit, which the
        // tab zero-fills, and its records led by them.
        {ParametrosBancos::Mariva,
         [](FRMGenBancos &v) {
             // The file name joins the account type 1, the branch 45 as 0045, the account 1234567
             // and the check digit 8. The same account and digit come straight after the D that
             // opens the record.
             elijo(v, 21, "CH");
             elijo(v, 22, "BD");
             escribo(v, "TXTTipoCta1", "1");
             escribo(v, "TXTSucursal4", "45");
             escribo(v, "TXTNroCliente11", "1234567");
             escribo(v, "TXTDigitoCta1", "8");
         },
         "MS1004512345678.DAT", 1, "D1234567845"},
        // The file named by the tab's branch and the first file number; its header carries the
        // tab's client number.
        {ParametrosBancos::MassPayment,
         [](FRMGenBancos &v) {
             // Three client fields are filled with different texts, so a mix-up between them would
             // show. The 12 becomes 0012 in the file name, followed by the file number 0001, and
             // CLI4 is the one expected in the header.
             elijo(v, 11, "CH");
             elijo(v, 12, "BD");
             escribo(v, "TXTNroCliente0", "CLIENTE0");
             escribo(v, "TXTNroCliente4", "CLI4");
             escribo(v, "TXTNroCliente5", "12");
         },
         "00120001.SHA", 17, "CLI4"},
        // Its supplier was reported by the Citibank run, so the file opens with his payment.
        {ParametrosBancos::RioPIRyP,
         [](FRMGenBancos &v) {
             // This case has to stay after the first one. With its supplier not yet reported, the
             // file would not open with the payment record expected here.
             elijo(v, 24, "CH");
             elijo(v, 25, "BD");
         },
         "RIOPIRYP.TXT", 1, "A0000002        0000000000100000011OP0001-00000011"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.archivo);
        FRMGenBancos v;
        v.TABDatos()->setCurrentIndex(c.pestania);
        control<EditFecha>(v, QStringLiteral("TXTFechaD%1").arg(c.pestania))
            ->setValor(QDate(2026, 3, 1));
        control<EditFecha>(v, QStringLiteral("TXTFechaH%1").arg(c.pestania))
            ->setValor(QDate(2026, 3, 31));
        control<EditTexto>(v, QStringLiteral("TXTCuenta%1").arg(c.pestania))->setText("BCO1");
        control<EditTexto>(v, QStringLiteral("TXTPath%1").arg(c.pestania))->setText(m_dir.path());
        // Each bank sends the lines again, whichever sent them before.
        control<ComboMultiColumna>(v, QStringLiteral("COMProceso%1").arg(c.pestania))
            ->setCurrentIndex(2);
        c.preparo(v);
        dialogos.olvido();
        alMostrarse<FRMSalida>([](FRMSalida *s) {
            auto *impresoras = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            impresoras->setCurrentIndex(impresoras->findData(QStringLiteral("I01")));
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        ExtremoDelPuerto extremo(puerto);
        v.Continuar();
        extremo.recibido();
        EXPECT_TRUE(dialogos.mostrados().isEmpty())
            << dialogos.mostrados().value(0).texto.toStdString();
        QFile f(m_dir.filePath(QLatin1String(c.archivo)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString primera = QString::fromLatin1(f.readLine());
        // posicion counts from 1, as the layouts do, and mid() counts from 0, hence the
        // subtraction. The piece is as long as the expected text, so the rest of the line is not
        // judged.
        EXPECT_EQ(primera.mid(c.posicion - 1, int(qstrlen(c.esperado))), QLatin1String(c.esperado))
            << primera.toStdString();
    }
}

// Credicoop lists the files it wrote in the summary of generated files, shown once the run ends
// and its slots cleared after it.
TEST_P(VentanaBancos, CredicoopMuestraElResumenDeSusArchivos)
{
    // The two forms of payment separate the files: the single AC payment goes to TRANSFER.TXT and
    // the two AB payments to INTERDEP.TXT, which gives the counts 1 and 2 in the summary.
    proveedor("0000002", "Pinturas Sur", "AC");
    proveedor("0000004", "Cuatro SA", "AB");
    pago("00000011", QDate(2026, 3, 3), "0000002", "CH", 200);
    pago("00000013", QDate(2026, 3, 5), "0000004", "CH", 100);
    pago("00000014", QDate(2026, 3, 6), "0000004", "CH", 50);
    QStringList resumen;
    capturoResumen(resumen);
    const QString puerto = definoMatricialEnPuerto();
    {
        FRMGenBancos v;
        const int p = ParametrosBancos::Credicoop;
        v.TABDatos()->setCurrentIndex(p);
        control<EditFecha>(v, QStringLiteral("TXTFechaD%1").arg(p))->setValor(QDate(2026, 3, 1));
        control<EditFecha>(v, QStringLiteral("TXTFechaH%1").arg(p))->setValor(QDate(2026, 3, 31));
        control<EditTexto>(v, QStringLiteral("TXTCuenta%1").arg(p))->setText("BCO1");
        control<EditTexto>(v, QStringLiteral("TXTPath%1").arg(p))->setText(m_dir.path());
        // This tab has one value code, so a single choice is enough for its checks.
        elijo(v, 23, "CH");
        dialogos.olvido();
        alMostrarse<FRMSalida>([](FRMSalida *s) {
            auto *impresoras = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            impresoras->setCurrentIndex(impresoras->findData(QStringLiteral("I01")));
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        ExtremoDelPuerto extremo(puerto);
        v.Continuar();
        extremo.recibido();
    }
    Ventanas::Retiro(QStringLiteral("FRMSoporteMagneticoResumen"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty())
        << dialogos.mostrados().value(0).texto.toStdString();
    EXPECT_EQ(resumen,
              QStringList({"TRANSFER.TXT|Transferencia Cuentas Banco Credicoop|1",
                           "INTERDEP.TXT|Transferencia Cuentas de Otros Bancos|2", "||0"}));
    // The slots are global and are empty again after the run. The names compared above survive
    // because capturoResumen() copied them while the summary was open.
    EXPECT_TRUE(RutinasGenerales::ParametrosTexto[1].isEmpty());
    // Two records of 220 bytes each, line ends included, make 440. The size would show a missing
    // record, a wrong width or any extra bytes at the end.
    EXPECT_EQ(QFileInfo(m_dir.filePath(QStringLiteral("INTERDEP.TXT"))).size(), 2 * 220);
}

// The TEST_P bodies do not run by themselves: the suite has to be instantiated with its
// parameters, here the database engines, so each test above runs once for each engine.
TMOX_MOTORES_DE_PRUEBA(VentanaBancos);

} // namespace
