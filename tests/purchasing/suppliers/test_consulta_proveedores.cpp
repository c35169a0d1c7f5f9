// The supplier lookup on each engine: its list and range (under KEMA only the suppliers up to
// the user's level), the supplier handed back, the function keys' first action, and the
// account vouchers and values delivered to the supplier shown.

#include "BrowseGrid.h"
#include "ConsultaProveedores.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMBuscar.h"
#include "FRMConsultaProveedores.h"
#include "FRMDatos99.h"
#include "FilasDeGrilla.h"
#include "FilasDePrueba.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "PestanasCuentaValores.h"
#include "Recordset.h"
#include "RutinasGeneralesNumeros.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the supplier lookup against a company that the fixture fills with five suppliers, plus
// account and value rows for the first of them. A caller and the lookup talk through globals:
// AccionConsulta carries a request in, while CodigoConsulta and ParametrosTexto carry the answer
// out. The fixture therefore clears the first two around each test and puts the user profile and
// the installation back afterwards. Tests that expect a dialog register its handler with
// alMostrarse before the call that opens it. The rows are chosen so that each filter leaves a
// different set, and a new row can change several expected lists at once.
class ConsultasProveedores : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skipped or failed base set-up leaves no company to fill, so nothing below may run.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_perfil = PerfilUsuario;
        m_instalacion = DatosGenerales.NMOD;
        // The settings file lies in this fixture's own temporary folder. GoogleTest builds a new
        // fixture for each test, so an option marked in one test does not reach the next.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        // A fixed year keeps the expected lists independent of the day of the run: the voucher of
        // 2025-04-01 stays outside the period, the others inside.
        DatosGenerales.PeriodoFondos.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoFondos.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.FormatoImportes2 = QStringLiteral("##########,##0.00");
        CodigoConsulta.clear();
        AccionConsulta.clear();
        // AUXILIAR1 begins with the supplier's level: 1, 5 and 7 for 0000010, 0000020 and 0000040,
        // and none for the other two. The code O'BRIEN holds an apostrophe and sorts after the
        // numeric codes, so it shows both quoting and an open upper bound.
        for (const char *s :
             {"INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('0000010','Diez','1')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('0000020','Veinte',"
              "'5X')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000030','Treinta')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('0000040','Cuarenta',"
              "'7')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('O''BRIEN','Irlanda')",
              // Three heads in the period (one in his favour), one before it, and an
              // application row under a head.
              "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,FECEMISION,"
              "MONEDAORIG,SALDOML,SALDOME) VALUES ('0000010','000100000001','FP','000000000000',"
              "'FP','2026-03-01','L',-250.25,0)",
              "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,FECEMISION,"
              "MONEDAORIG,SALDOML,SALDOME) VALUES ('0000010','000100000002','FP','000000000000',"
              "'FP','2026-04-01','L',0,0)",
              "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,FECEMISION,"
              "MONEDAORIG,SALDOML,SALDOME) VALUES ('0000010','000100000003','FP','000000000000',"
              "'FP','2025-04-01','L',-99,0)",
              "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,FECEMISION,"
              "MONEDAORIG,SALDOML,SALDOME) VALUES ('0000010','000100000004','NP','000000000000',"
              "'NP','2026-05-01','L',40,0)",
              "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,FECEMISION,"
              "MONEDAORIG,SALDOML,SALDOME) VALUES ('0000010','000100000001','FP','000200000009',"
              "'OP','2026-03-05','L',0,0)",
              // Values delivered to him (a cheque, a document), one still in portfolio, and
              // a customer's cheque of the same account code.
              "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,COPDESTINO,CTADESTINO,FECHA,FVTO,"
              "CDE,CDT,MONEDA,IMPLOCAL) VALUES ('CH','0001','00000001','P','0000010',"
              "'2026-02-02','2026-05-02','E','C','L',70)",
              "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,COPDESTINO,CTADESTINO,FECHA,FVTO,"
              "CDE,CDT,MONEDA,IMPLOCAL) VALUES ('DO','0001','00000002','P','0000010',"
              "'2026-02-03','2027-02-03','E','D','L',30)",
              "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,COPDESTINO,CTADESTINO,FECHA,CDE,CDT,"
              "MONEDA,IMPLOCAL) VALUES ('CH','0001','00000003','P','0000010','2026-02-04','C',"
              "'C','L',11)",
              "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,COPORIGEN,CTAORIGEN,FECHA,CDE,CDT,"
              "MONEDA,IMPLOCAL) VALUES ('CH','0001','00000004','C','0000010','2026-02-05','C',"
              "'C','L',13)"})
            ejecuto(QString::fromLatin1(s));
    }
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        CodigoConsulta.clear();
        AccionConsulta.clear();
        PerfilUsuario = m_perfil;
        DatosGenerales.NMOD = m_instalacion;
        EmpresaDePrueba::TearDown();
    }
    // The suppliers a where part lets through, in code order.
    QStringList listados(const ConsultaProveedores::Parte &p)
    {
        QStringList v;
        // The where text is put straight after the table name, so it must bring its own leading
        // space and keyword. Its placeholders are filled from valores, so both have to come from
        // the same Parte.
        for (Recordset rst = LecturaDe(*ConexionGestion,
                                       QStringLiteral("SELECT NUMERO FROM PROVEEDO") + p.where +
                                           QStringLiteral(" ORDER BY NUMERO"),
                                       p.valores);
             !rst.Eof(); rst.MoveNext())
            v << rst.Fields(0).toString().trimmed();
        return v;
    }
    // The name must be that of a label in the window, since the pointer found is used directly.
    // Trimming keeps the padding of the number format out of the comparison.
    static QString saldo(const FRMConsultaProveedores &c, const char *etiqueta)
    {
        return c.findChild<QLabel *>(QLatin1String(etiqueta))->text().trimmed();
    }
    // The expected amount goes through the same pattern formatter with the format set in SetUp, so
    // the tests do not spell out separators.
    static QString importe(double v)
    {
        return RutinasGenerales::FormateoPatron(v, DatosGenerales.FormatoImportes).trimmed();
    }
    QTemporaryDir m_dir;
    QString m_perfil;
    QString m_instalacion;
};

TEST_P(ConsultasProveedores, UnderKemaTheListAndTheRangeHideTheSuppliersAboveTheUsersLevel)
{
    struct Caso
    {
        const char *instalacion;
        const char *nivel; // the profile's ninth character
        const char *desde;
        const char *hasta;
        QStringList esperados;
    };
    // With level 5, the levels 1 and 5 pass and 7 is hidden; with 0 or a blank only the suppliers
    // without a level remain. In the sixth case the upper bound 00000 takes the codes that begin
    // with it, which drops O'BRIEN, while the level drops 0000040.
    const Caso casos[] = {
        {"", "0", "", "", {"0000010", "0000020", "0000030", "0000040", "O'BRIEN"}},
        // "5X" is level 5; no level is level 0.
        {"KEMA", "5", "", "", {"0000010", "0000020", "0000030", "O'BRIEN"}},
        {"KEMA", "0", "", "", {"0000030", "O'BRIEN"}},
        {"KEMA", " ", "", "", {"0000030", "O'BRIEN"}},
        {"KEMA", "9", "0000020", "", {"0000020", "0000030", "0000040", "O'BRIEN"}},
        {"KEMA", "5", "0000020", "00000", {"0000020", "0000030"}},
        {"", "0", "O'B", "", {"O'BRIEN"}},
        // A bound is only text: from "'" up to every code beginning with 0000020.
        {"", "0", "' OR '1'='1", "0000020", {"0000010", "0000020"}},
    };
    for (const Caso &c : casos) {
        DatosGenerales.NMOD = QString::fromLatin1(c.instalacion);
        // "USUARIO " is eight characters long, which puts the level in the ninth place.
        PerfilUsuario = QStringLiteral("USUARIO ") + QLatin1String(c.nivel);
        const QString desde = QString::fromLatin1(c.desde);
        const QString hasta = QString::fromLatin1(c.hasta);
        // The plain filter serves when both bounds are empty, and one bound is enough for the
        // range. The KEMA cases go through both branches, as each must apply the level by itself.
        const auto parte = desde.isEmpty() && hasta.isEmpty()
                               ? ConsultaProveedores::WhereProveedores()
                               : ConsultaProveedores::WhereRango(desde, hasta);
        EXPECT_EQ(listados(parte), c.esperados)
            << c.instalacion << " level '" << c.nivel << "' " << c.desde << ".." << c.hasta;
    }
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ConsultasProveedores, TheSupplierComesBackWithItsNameAndCancelGivesNothing)
{
    {
        CodigoConsulta = QStringLiteral("0000040");
        FRMConsultaProveedores consulta;
        EXPECT_TRUE(CodigoConsulta.isEmpty()) << "a value left before opening is no answer";
        consulta.show();
        ASSERT_EQ(codigos(consulta.Tabla()),
                  (QStringList{"0000010", "0000020", "0000030", "0000040", "O'BRIEN"}));
        // The list is in code order, so row 1 is 0000020. The Return key on the grid must choose
        // the row just as Elijo does, closing the dialog as accepted with the code and the name in
        // the globals.
        consulta.Tabla()->setFilaActual(1);
        QTest::keyClick(consulta.Tabla()->Vista(), Qt::Key_Return);
        EXPECT_EQ(consulta.result(), QDialog::Accepted);
        EXPECT_EQ(CodigoConsulta, QStringLiteral("0000020"));
        EXPECT_EQ(RutinasGenerales::ParametrosTexto[0].trimmed(), QStringLiteral("Veinte"));
    }
    // The leftover code is set again, so the empty value after Cancel shows that it was not kept
    // as an answer.
    CodigoConsulta = QStringLiteral("0000040");
    FRMConsultaProveedores consulta;
    consulta.show();
    QTest::mouseClick(consulta.findChild<QPushButton *>(QStringLiteral("CMDCancelar")),
                      Qt::LeftButton);
    EXPECT_TRUE(CodigoConsulta.isEmpty());

    // An empty list: accepting does nothing.
    ejecuto(ConexionGestion->DeleteFrom + QStringLiteral(" PROVEEDO"));
    FRMConsultaProveedores vacia;
    vacia.show();
    // With no row to choose, the window stays open and hands back no code.
    vacia.Elijo();
    EXPECT_TRUE(vacia.isVisible());
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ConsultasProveedores, WithARangeAskedTheListWaitsAndAnEmptyUpperBoundIsOpen)
{
    {
        FRMConsultaProveedores consulta;
        // The mark is made in a window that is then closed. The next window has to find it in the
        // settings, which its empty list shows.
        consulta.findChild<QCheckBox *>(QStringLiteral("CHKPedirRangos"))->setChecked(true);
        consulta.reject();
    }
    FRMConsultaProveedores consulta;
    consulta.show();
    EXPECT_EQ(consulta.Tabla()->CantidadFilas(), 0) << "the list waits for the range";
    consulta.findChild<QLineEdit *>(QStringLiteral("TXTDHCliente_0"))
        ->setText(QStringLiteral("0000030"));
    consulta.AbroRango();
    EXPECT_EQ(codigos(consulta.Tabla()), (QStringList{"0000030", "0000040", "O'BRIEN"}));
    // The upper bound works as a prefix: 00000 takes in 0000030 and 0000040 but not O'BRIEN.
    consulta.findChild<QLineEdit *>(QStringLiteral("TXTDHCliente_1"))
        ->setText(QStringLiteral("00000"));
    consulta.AbroRango();
    EXPECT_EQ(codigos(consulta.Tabla()), (QStringList{"0000030", "0000040"}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ConsultasProveedores, TheAccountAndValuesTabsShowWhatTheSupplierIsOwedAndWasGiven)
{
    FRMConsultaProveedores consulta;
    consulta.show();
    // Row 0 is 0000010, the supplier that owns the account and value rows.
    consulta.Tabla()->setFilaActual(0);
    PestanasCuentaValores &p = consulta.Pestanas();
    p.ActualizoCuenta();
    // Of his five account rows, one is dated before the period and another is an application,
    // known by its APLICADO not being all zeros. Three heads remain.
    EXPECT_EQ(codigos(p.Cuenta()), (QStringList{"000100000001", "000100000002", "000100000004"}))
        << "the period's heads only";
    // -250.25 + 0 + 40 gives -210.25: a voucher in his favour lowers what is owed.
    EXPECT_EQ(saldo(consulta, "LBLSaldoML"), importe(-210.25));
    EXPECT_EQ(saldo(consulta, "LBLSaldoME"), importe(0)) << "no voucher in foreign currency";
    // "Saldo < 0" twice: unmarked, the four others marked, so that "Saldo <> 0" decides.
    p.ElijoFiltroCuenta(1);
    EXPECT_EQ(codigos(p.Cuenta()), QStringList{"000100000001"});
    p.ElijoFiltroCuenta(1);
    // The balance of zero drops out, while -250.25 and 40 both stay.
    EXPECT_EQ(codigos(p.Cuenta()), (QStringList{"000100000001", "000100000004"}));

    p.ActualizoValores();
    EXPECT_EQ(p.Valores()->CantidadFilas(), 2) << "only the values delivered to him";
    // The cheque of 70 and the document of 30 make 100. The value of 11 has not been delivered,
    // and the one of 13 names the account as its origin, for a customer.
    EXPECT_EQ(saldo(consulta, "LBLSaldoVML"), importe(100));
    // No kind marked lists every kind; by due date only the cheque falls in the period.
    p.FiltroValores() = {.cheques = false, .documentos = false, .tarjetas = false};
    p.ActualizoValores();
    EXPECT_EQ(p.Valores()->CantidadFilas(), 2);
    // Both values were issued in February 2026, but the document falls due on 2027-02-03, outside
    // the period, and the cheque on 2026-05-02, inside it.
    p.FiltroValores().porVencimiento = true;
    p.ActualizoValores();
    EXPECT_EQ(codigos(p.Valores()), QStringList{"CH"});

    // Another supplier shows none of them, and zero in the four sums.
    consulta.Tabla()->setFilaActual(1);
    EXPECT_EQ(p.Cuenta()->CantidadFilas(), 0);
    EXPECT_EQ(p.Valores()->CantidadFilas(), 0);
    for (const char *etiqueta : {"LBLSaldoML", "LBLSaldoME", "LBLSaldoVML", "LBLSaldoVME"})
        EXPECT_EQ(saldo(consulta, etiqueta), importe(0)) << etiqueta;
    EXPECT_TRUE(finales.isEmpty());
}

// F11 on a caller's supplier box leaves "BN": the lookup opens its find dialog on the number.
// The list's columns in their order: a supplier's inhabilitation date comes last.
TEST_P(ConsultasProveedores, TheListShowsThePartyColumnsWithTheInhabilitationLast)
{
    FRMConsultaProveedores consulta;
    consulta.show();
    const QStringList titulos = TitulosDeGrilla(*consulta.Tabla());
    // The columns both sides show first (number to tax code), then the auxiliary fields, the
    // telephones and the inhabilitation date.
    ASSERT_GE(titulos.size(), 15);
    EXPECT_EQ(titulos.value(0), QStringLiteral("Número"));
    EXPECT_EQ(titulos.value(8), QStringLiteral("Impuesto"));
    // Nine columns at 0 to 8 and six more from 9 on are why at least 15 titles are required above.
    EXPECT_EQ(titulos.mid(9, 6),
              (QStringList{QStringLiteral("Auxiliar 1"), QStringLiteral("Auxiliar 2"),
                           QStringLiteral("Auxiliar 3"), QStringLiteral("Auxiliar 4"),
                           QStringLiteral("Teléfonos"), QStringLiteral("Inhabilitación")}));
}

TEST_P(ConsultasProveedores, FElevenOpensTheFindDialogOnTheNumberColumn)
{
    // The request must be set before the lookup is built. The handler below notes the column and
    // closes the find dialog.
    AccionConsulta = QStringLiteral("BN");
    QString campo;
    alMostrarse<FRMBuscar>([&campo](FRMBuscar *buscar) {
        campo = buscar->COMCampo()->currentText();
        buscar->reject();
    });
    FRMConsultaProveedores consulta;
    consulta.show();
    // The find dialog may open after show has returned, so the event loop is run until the handler
    // has noted a column, for three seconds at the most.
    ASSERT_TRUE(QTest::qWaitFor([&campo] { return !campo.isEmpty(); }, 3000));
    EXPECT_EQ(campo, QStringLiteral("NÚMERO"));
    // The request is used up, so the next lookup opened does not repeat it.
    EXPECT_TRUE(AccionConsulta.isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// Registered, the lookup serves the windows that open it by name: the occasional-party
// dialog copies the supplier chosen in it.
TEST_P(ConsultasProveedores, TheOccasionalPartyDialogCopiesTheSupplierChosenInTheLookup)
{
    // The dialog opens the lookup by its name, so without the registration the click below would
    // have nothing to open.
    ASSERT_TRUE(Ventanas::Registrado(QStringLiteral("FRMConsultaProveedores")));
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET DIRECCION='Mitre 10', CUIT='30-71234567-1' "
                           "WHERE NUMERO='0000020'"));
    // Both handlers are registered before PidoDatosOcasional. The click inside the second one
    // opens the lookup, where this one chooses row 1; the fields are read straight after the
    // click, so the copy must be done by then.
    alMostrarse<FRMConsultaProveedores>([](FRMConsultaProveedores *c) {
        c->Tabla()->setFilaActual(1);
        c->Elijo();
    });
    QString razon, direccion;
    alMostrarse<FRMDatos99>([&](FRMDatos99 *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("CMDProveedores")),
                          Qt::LeftButton);
        razon = d->findChild<QLineEdit *>(QStringLiteral("TXTRazonSocial"))->text();
        direccion = d->findChild<QLineEdit *>(QStringLiteral("TXTDireccion"))->text();
        d->reject();
    });
    DatosOcasional datos;
    datos.Codigo = QStringLiteral("9900001");
    RutinasDorsel::PidoDatosOcasional(QStringLiteral("P"), datos);
    EXPECT_EQ(razon, QStringLiteral("Veinte"));
    EXPECT_EQ(direccion, QStringLiteral("Mitre 10"));
    // The dialog has consumed the code, so no stale answer is left for another caller.
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// A TEST_P body runs only for the parameters its suite is instantiated with, which is done here.
TMOX_MOTORES_DE_PRUEBA(ConsultasProveedores);

} // namespace
