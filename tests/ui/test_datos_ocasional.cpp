// The occasional-party dialog by context, offscreen, with its message boxes answered, on SQLite
// and on PostgreSQL: when it opens, what it lets edit, the tax-id check, the customer chosen for
// a stock movement and the close box.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMDatos99.h"
#include "ParametrosConsulta.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A customer lookup that answers one code as soon as it shows.
class ConsultaQueElige final : public QDialog
{
public:
    // The code to answer is taken by value and moved into the member, so the factory can pass a
    // temporary.
    ConsultaQueElige(QWidget *padre, QString codigo) : QDialog(padre), m_codigo(std::move(codigo))
    {
    }

protected:
    // The shared CodigoConsulta works in both directions: on opening it holds what the caller
    // asked for, which is saved in pedido, and then it is overwritten with the answer.
    void showEvent(QShowEvent *evento) override
    {
        QDialog::showEvent(evento);
        pedido = CodigoConsulta;
        CodigoConsulta = m_codigo;
        // The acceptance is queued instead of called here, because the show event is still being
        // handled and a dialog run by exec() has not yet started the loop that accept() has to
        // end.
        QTimer::singleShot(0, this, &QDialog::accept);
    }

public:
    // Static, so the test can read the request without a pointer to the dialog, which the
    // registered factory creates. It changes when a lookup is shown and is not reset between
    // tests.
    static inline QString pedido;

private:
    QString m_codigo;
};

class DatosOcasionales : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A return or a skip inside the base SetUp does not stop this one, so it has to be checked
        // before any SQL is run.
        if (IsSkipped() || HasFatalFailure())
            return;
        pais({});
        // C1 has seller 005, a tax id and a delivery address, while datos() gives seller 001 and
        // leaves the other two empty. A test can therefore tell whether a value came from the
        // table or from the caller.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,CUIT,VENDEDOR,"
                               "DIREENT) VALUES ('C1','Ferretería Sur','Mitre 10',"
                               "'30-71234567-1','005','Depósito 4')"));
        // The provinces and countries of the delivery combos.
        ejecuto(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI03101','Buenos Aires')"));
        ejecuto(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI281ARG','Argentina')"));
    }
    // The window registry and DatosGenerales are global and would carry over into the next test.
    // The lookup is withdrawn here even after tests that did not register it; the base class goes
    // last.
    void TearDown() override
    {
        Ventanas::Retiro(QStringLiteral("FRMConsultaClientes"));
        DatosGenerales = {};
        EmpresaDePrueba::TearDown();
    }
    // Starts from a default structure, so nothing from an earlier country survives, and lets
    // AjustoDatosGenerales work on the code just set. An empty code is what SetUp uses.
    static void pais(const QString &codigo)
    {
        DatosGenerales = {};
        DatosGenerales.PAIS = codigo;
        RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
    }
    // The spaces around the name are deliberate: a name that comes back trimmed has been through
    // the dialog, and one that keeps them has not. Cuit and DireEnt stay empty for the tests that
    // depend on it.
    static DatosOcasional datos(const QString &codigo)
    {
        DatosOcasional d;
        d.Codigo = codigo;
        d.RazonSocial = QStringLiteral("  Juan Perez  ");
        d.Direccion = QStringLiteral("Calle 1");
        d.Vendedor = QStringLiteral("001");
        return d;
    }
    // findChild gives nullptr when the name or the type T does not match, and the tests use the
    // result directly, so both must agree with the control in the dialog.
    template <class T> static T *control(FRMDatos99 *d, const char *nombre)
    {
        return d->findChild<T *>(QLatin1String(nombre));
    }
};

TEST_P(DatosOcasionales, UnClienteComunNoLoPideYUnOcasionalSiConSuCuit)
{
    // Context C with C1, a code present in CLIENTES, returns without a dialog; 99001, which SetUp
    // does not insert, opens it.
    DatosOcasional comun = datos(QStringLiteral("C1"));
    RutinasDorsel::PidoDatosOcasional(QStringLiteral("C"), comun);
    EXPECT_EQ(comun.RazonSocial, QStringLiteral("  Juan Perez  ")); // untouched: not asked

    // The expectations inside the callback run only if the dialog appears. Without this flag a
    // dialog that never opened would leave them unchecked and unnoticed.
    bool visto = false;
    // The answer has to be prepared before PidoDatosOcasional, since the dialog opens and closes
    // within that call. Capturing by reference works because the test is still on the stack then.
    alMostrarse<FRMDatos99>([&](FRMDatos99 *d) {
        visto = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Datos del Cliente"));
        EXPECT_EQ(control<QLineEdit>(d, "TXTRazonSocial")->text(), QStringLiteral("Juan Perez"));
        EXPECT_TRUE(control<QPushButton>(d, "CMDClientes")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(d, "CMDProveedores")->isEnabled());
        EXPECT_FALSE(control<QLineEdit>(d, "TXTDireEnt")->isEnabled());
        // A blank tax id keeps the dialog open.
        QTest::mouseClick(control<QPushButton>(d, "CMDAceptar"), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        control<QLineEdit>(d, "TXTCuit")->setText(QStringLiteral("20-12345678-6"));
        QTest::mouseClick(control<QPushButton>(d, "CMDAceptar"), Qt::LeftButton);
    });
    DatosOcasional ocasional = datos(QStringLiteral("99001"));
    RutinasDorsel::PidoDatosOcasional(QStringLiteral("C"), ocasional);
    ASSERT_TRUE(visto);
    // Two clicks on accept but one box: the first click found the tax id blank, the second found
    // 20-12345678-6 and closed the dialog.
    ASSERT_EQ(dialogos.mostrados().size(), 1) << dialogos.titulos().join(u'|').toStdString();
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El Campo C.U.I.T. NO puede estar en Blanco. Ingrese el C.U.I.T. o "
                             "el Número de Documento de la Persona."));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Datos del Cliente"));
    EXPECT_EQ(ocasional.RazonSocial, QStringLiteral("Juan Perez"));
    EXPECT_EQ(ocasional.Cuit, QStringLiteral("20-12345678-6"));
    EXPECT_EQ(ocasional.Codigo, QStringLiteral("99001"));
    EXPECT_EQ(ocasional.Vendedor, QStringLiteral("001"));
    // The context is shared state that must be empty again once the call returns, or it would
    // still be set for the next caller.
    EXPECT_TRUE(ContextoOcasional.isEmpty());
}

// The same C1 that is not asked for under context C does open the dialog under CE, but with the
// party's own fields locked and the delivery address open.
TEST_P(DatosOcasionales, ParaUnClienteComunSoloSeEditaLaEntrega)
{
    bool visto = false;
    alMostrarse<FRMDatos99>([&](FRMDatos99 *d) {
        visto = true;
        EXPECT_FALSE(control<QPushButton>(d, "CMDClientes")->isEnabled());
        EXPECT_FALSE(control<QLineEdit>(d, "TXTRazonSocial")->isEnabled());
        EXPECT_TRUE(control<QLineEdit>(d, "TXTDireEnt")->isEnabled());
        // A double click copies the party's address into the delivery one.
        QTest::mouseDClick(control<QLineEdit>(d, "TXTDireEnt"), Qt::LeftButton);
        EXPECT_EQ(control<QLineEdit>(d, "TXTDireEnt")->text(), QStringLiteral("Calle 1"));
        // The tax id is not asked for where it cannot be typed.
        QTest::mouseClick(control<QPushButton>(d, "CMDAceptar"), Qt::LeftButton);
    });
    // Cuit is empty here, as in the previous test, yet no message box is expected: the blank check
    // does not apply while that field is locked.
    DatosOcasional d = datos(QStringLiteral("C1"));
    RutinasDorsel::PidoDatosOcasional(QStringLiteral("CE"), d);
    ASSERT_TRUE(visto);
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.titulos().join(u'|').toStdString();
    EXPECT_EQ(d.DireEnt, QStringLiteral("Calle 1"));
}

TEST_P(DatosOcasionales, LaEntregaDeUnMovimientoTraeElClienteElegidoYSuVendedor)
{
    Ventanas::Registro(QStringLiteral("FRMConsultaClientes"), [](QWidget *padre) {
        return new ConsultaQueElige(padre, QStringLiteral("C1"));
    });
    alMostrarse<FRMDatos99>([&](FRMDatos99 *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Datos de Entrega"));
        // The click returns after the lookup has opened, answered C1 and closed, which is why the
        // name can be checked on the very next line.
        QTest::mouseClick(control<QPushButton>(d, "CMDClientes"), Qt::LeftButton);
        EXPECT_EQ(control<QLineEdit>(d, "TXTRazonSocial")->text(),
                  QStringLiteral("Ferretería Sur"));
        QTest::mouseClick(control<QPushButton>(d, "CMDAceptar"), Qt::LeftButton);
    });
    // The data go in with code C9 and seller 001 and come out with C1 and 005, so the chosen
    // customer replaces both and not just the visible fields.
    DatosOcasional d = datos(QStringLiteral("C9"));
    RutinasDorsel::PidoDatosOcasional(QStringLiteral("R"), d);
    // What CodigoConsulta held when the lookup opened: the dialog asks for C although its own
    // context is R.
    EXPECT_EQ(ConsultaQueElige::pedido, QStringLiteral("C"));
    EXPECT_EQ(d.Codigo, QStringLiteral("C1"));
    EXPECT_EQ(d.Vendedor, QStringLiteral("005"));
    EXPECT_EQ(d.Cuit, QStringLiteral("30-71234567-1"));
    EXPECT_EQ(d.DireEnt, QStringLiteral("Depósito 4"));
    // The chosen code is cleared after being read, so a later lookup does not find C1 left over.
    EXPECT_TRUE(CodigoConsulta.isEmpty());
}

// Closing drops the edit, so "Otro nombre" is lost, but the record is not left exactly as given:
// the name returns without its outer spaces.
TEST_P(DatosOcasionales, ConLaCruzVuelvenLosDatosDados)
{
    alMostrarse<FRMDatos99>([&](FRMDatos99 *d) {
        control<QLineEdit>(d, "TXTRazonSocial")->setText(QStringLiteral("Otro nombre"));
        d->close();
    });
    DatosOcasional d = datos(QStringLiteral("99002"));
    RutinasDorsel::PidoDatosOcasional(QStringLiteral("P"), d);
    EXPECT_EQ(d.RazonSocial, QStringLiteral("Juan Perez"));
    EXPECT_EQ(d.Direccion, QStringLiteral("Calle 1"));
    EXPECT_TRUE(ContextoOcasional.isEmpty());
}

TEST_P(DatosOcasionales, EnParaguayElSegundoNumeroEsDeUsoParticular)
{
    // Replaces the blank country set by SetUp, and must come before the dialog is opened because
    // the labels are read as soon as it shows.
    pais(QStringLiteral("P"));
    QStringList rotulos;
    alMostrarse<FRMDatos99>([&](FRMDatos99 *d) {
        // The texts are copied while the dialog exists and compared after it has closed.
        // QLabel::text() keeps the & of the shortcut, so the expected strings carry it too.
        for (const QLabel *l : d->findChildren<QLabel *>())
            rotulos << l->text();
        d->close();
    });
    DatosOcasional d = datos(QStringLiteral("99003"));
    RutinasDorsel::PidoDatosOcasional(QStringLiteral("C"), d);
    EXPECT_TRUE(rotulos.contains(QStringLiteral("&Uso Particular")))
        << rotulos.join(u'|').toStdString();
    EXPECT_TRUE(rotulos.contains(QStringLiteral("&Nro R.U.C.")))
        << rotulos.join(u'|').toStdString();
}

// TEST_P bodies do not run until the suite is instantiated with its parameters, which here are the
// database engines.
TMOX_MOTORES_DE_PRUEBA(DatosOcasionales);

} // namespace
