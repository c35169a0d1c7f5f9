// The electronic-voucher settings window offscreen, on both engines: what it shows from the
// rows and the workstation's values, what it saves where, the checks that stop the save, and
// the cancel that puts the general data back.

#include "AFIPWSTicket.h"
#include "AlmacenSecretos.h"
#include "Bloqueador.h"
#include "CargaDatosGenerales.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMComprobantesElectronicos.h"
#include "ListaOpciones.h"
#include "Registro.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the settings window through its named controls and compares the places a save reaches:
// rows of TABLAS, the workstation's values in an ini file, the secret store and DatosGenerales.
// SetUp points the registry at a file in the test's folder and adds two branch rows; a test then
// seeds row SI00116 if it needs it, opens the window with abro(), works the controls and reads the
// results back. DatosGenerales, EmpresaActual, the store and the ticket are shared by the whole
// process, so TearDown clears them. The last test opens no window and saves AjustesElectronicos
// directly against a competing writer.
class VentanaElectronicos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before base is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("TMOX_REGISTRO", (base->carpeta() + QStringLiteral("registro.ini")).toLocal8Bit());
        EmpresaActual = QStringLiteral("Prueba Fiscal");
        // The mode in memory before a window opens; the cancel test expects to find this same T
        // again.
        DatosGenerales.WSModo = QStringLiteral("T");
        // Two branches: one for invoices A and B, one for export vouchers.
        filaTablas(QStringLiteral("SI2610002"),
                   QStringLiteral("Casa Central").leftJustified(34) + QStringLiteral("SN"));
        // The name fills columns 0 to 33, so the two flags sit at 34 and 35: the first lets the
        // branch into the invoice list, the second marks export. The last four digits of the key,
        // 0002 or 0003, are the value the combos hold.
        filaTablas(QStringLiteral("SI2610003"),
                   QStringLiteral("Exportaciones").leftJustified(34) + QStringLiteral("NS"));
    }
    void TearDown() override
    {
        // A password saved by one test would otherwise still be in the store when the next one
        // loads its data.
        AlmacenSecretos::Borro(RutinasSarvel::NombreClaveCertificado());
        qunsetenv("TMOX_REGISTRO");
        EmpresaActual.clear();
        DatosGenerales = {};
        AFIPWS::DescartoTicket();
        EmpresaDePrueba::TearDown();
    }
    // Uses show() and not a modal loop, so control comes back to the test with the window open.
    // The caller owns the window, and assigning a new one destroys the old.
    std::unique_ptr<FRMComprobantesElectronicos> abro()
    {
        auto v = std::make_unique<FRMComprobantesElectronicos>();
        v->show();
        return v;
    }
    // findChild gives null unless a child has both this object name and type T, and the callers
    // dereference the result at once, so names and types here must follow the form.
    template <class T = QWidget> T *control(QWidget &v, const char *nombre)
    {
        return v.findChild<T *>(QLatin1String(nombre));
    }
    void clic(QWidget &v, const char *boton)
    {
        QTest::mouseClick(control<QPushButton>(v, boton), Qt::LeftButton);
    }
    QString enElPuesto(const char *nombre)
    {
        return Registry::LeoRegistro(QStringLiteral("Varios\\") + QLatin1String(nombre),
                                     EmpresaActual);
    }
};

TEST_P(VentanaElectronicos, GrabaLasFilasYLosValoresDelPuestoSinLaClave)
{
    // Layout of the row: columns 0-3 the invoice branch, 4-7 four S/N flags, 8 the mode, 9-10 the
    // time shift, 11-14 the export branch. From column 20 on the text is not these settings' own,
    // and "resto" stands there to show that a save keeps it.
    filaTablas(QStringLiteral("SI00116"),
               QStringLiteral("0002SSSST2 0003").leftJustified(20) + QStringLiteral("resto"));
    auto v = abro();
    EXPECT_EQ(control<ComboMultiColumna>(*v, "COMSucursal0")->Valor(), QStringLiteral("0002"));
    EXPECT_EQ(control<ComboMultiColumna>(*v, "COMSucursal1")->Valor(), QStringLiteral("0003"));
    EXPECT_EQ(control<ComboMultiColumna>(*v, "COMSucursal0")->ListCount(), 2)
        << "\"No Aplicable\" and the branch marked for invoices";
    EXPECT_EQ(control<QSpinBox>(*v, "SPNCambioHorario")->value(), 2);
    EXPECT_TRUE(control<QCheckBox>(*v, "CHKWS")->isChecked());
    control<QSpinBox>(*v, "SPNCambioHorario")->setValue(-1);
    // Set through the Qt property, so the test needs only a QWidget and not the control's own
    // class.
    control<QWidget>(*v, "TXTCertificado")->setProperty("text", QStringLiteral("/firma.p12"));
    control<EditTexto>(*v, "TXTContrasenaCertificado")->setText(QStringLiteral("secreta"));
    clic(*v, "CMDAceptar");
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // The shift -1 takes both of its columns, so the export branch follows with no blank between:
    // "0002SSSST" + "-1" + "0003", five blanks up to column 20, then "resto" untouched.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00116")).left(25),
              QStringLiteral("0002SSSST-10003     resto"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00118")).trimmed(), QStringLiteral("/firma.p12"));
    EXPECT_EQ(enElPuesto("WS Cambio de Horario"), QStringLiteral("-1"));
    EXPECT_EQ(enElPuesto("Sucursal FEX"), QStringLiteral("0003"));
    // The password must reach the store and DatosGenerales but leave no value in the registry.
    EXPECT_TRUE(enElPuesto("WS Certificado Password").isEmpty());
    EXPECT_EQ(AlmacenSecretos::Leo(RutinasSarvel::NombreClaveCertificado()),
              QStringLiteral("secreta"));
    EXPECT_EQ(DatosGenerales.WSCambioHorario, -1);
    EXPECT_EQ(DatosGenerales.WSCertificadoPassword, QStringLiteral("secreta"));

    // One over the minus sign leaves a blank after the digit.
    v = abro();
    control<QSpinBox>(*v, "SPNCambioHorario")->setValue(1);
    clic(*v, "CMDAceptar");
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00116")).mid(9, 2), QStringLiteral("1 "));
}

TEST_P(VentanaElectronicos, ElPuestoDiceLaUltimaPalabra)
{
    filaTablas(QStringLiteral("SI00116"), QStringLiteral("0002SSSSP0"));
    // Written before the window opens, because the values are read on load. The row says S for the
    // flags and 0 for the shift, so N and 99 can only come from the workstation.
    Registry::GraboRegistro(QStringLiteral("Varios\\Prestacion Servicios FE"), EmpresaActual,
                            QStringLiteral("N"));
    Registry::GraboRegistro(QStringLiteral("Varios\\WS Cambio de Horario"), EmpresaActual,
                            QStringLiteral("99"));
    auto v = abro();
    EXPECT_FALSE(control<QCheckBox>(*v, "CHKServicios")->isChecked());
    // No workstation value is set for the mode, so this is the P of the row, which wins over the T
    // that SetUp left in memory.
    EXPECT_EQ(control<ListaOpciones>(*v, "OPTWSModo")->ListIndex(), 0) << "production";
    EXPECT_EQ(control<QSpinBox>(*v, "SPNCambioHorario")->value(),
              AjustesElectronicos::kCambioMinimo)
        << "a shift out of range loads as the minimum";
}

TEST_P(VentanaElectronicos, SinPuntoDeVentaOSinCertificadoNoSeGraba)
{
    // Row SI00116 is not seeded here, so the window starts with no point of sale and any row found
    // later was written by this save.
    auto v = abro();
    control<QCheckBox>(*v, "CHKHabilitarFE")->setChecked(true);
    clic(*v, "CMDAceptar");
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(
        dialogos.mostrados()[0].texto.startsWith(QStringLiteral("Seleccione el punto de venta")));
    EXPECT_TRUE(v->isVisible());
    // An export branch alone is enough to pass the point-of-sale check; the invoice one stays
    // empty.
    control<ComboMultiColumna>(*v, "COMSucursal1")->setValor(QStringLiteral("0003"));
    control<QCheckBox>(*v, "CHKWS")->setChecked(true);
    // Forgets the first message, so that the count after the next click covers that click only.
    dialogos.olvido();
    clic(*v, "CMDAceptar");
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Falta ingresar el certificado digital otorgado por la AFIP"));
    // Neither refused save may leave a trace: funcionTablas answers "<no existe>" while the row is
    // missing.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00116")), QStringLiteral("<no existe>"));
    // Without the web services no certificate is asked for.
    control<QCheckBox>(*v, "CHKWS")->setChecked(false);
    dialogos.olvido();
    clic(*v, "CMDAceptar");
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // With no invoice branch its four columns are written as blanks, so the flags still begin at
    // column 4 and 0003 at column 11.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00116")).left(15), QStringLiteral("    SSSNT0 0003"));
}

TEST_P(VentanaElectronicos, CancelarDevuelveElModoYDescartaElTicket)
{
    filaTablas(QStringLiteral("SI00116"), QStringLiteral("0002SSSST0"));
    auto v = abro();
    control<ListaOpciones>(*v, "OPTWSModo")->setListIndex(0);
    // A diagnostic call takes what is on screen (its question answered No).
    dialogos.respondo(Dialogos::Respuesta::No);
    // The answer has to be queued before this click, since the question is asked while the click
    // is being handled. The call copies the screen into DatosGenerales, which turns T into P
    // without any save.
    clic(*v, "CMDDummy0");
    EXPECT_EQ(DatosGenerales.WSModo, QStringLiteral("P"));
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("FEDummy")});
    clic(*v, "CMDCancelar");
    EXPECT_EQ(DatosGenerales.WSModo, QStringLiteral("T"));
    EXPECT_TRUE(AFIPWS::TicketEnMemoria().token.isEmpty());
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00116")).left(10), QStringLiteral("0002SSSST0"));
}

// Another workstation writes the positions of the row that these settings do not hold while
// this save waits for it: the save reads the row once it holds it, so the other's positions
// stay, whichever of the settings' own positions this save changes.
TEST_P(VentanaElectronicos, LoQueOtroPuestoEscribeEnElRestoDeLaFilaNoSePierde)
{
    // The pointer to member picks the one field a case changes. Both expected texts are 24
    // characters: 20 columns of settings and the other workstation's "suyo".
    const struct
    {
        const char *nombre;
        QString AjustesElectronicos::*campo;
        const char *guardado;
    } casos[] = {
        {"point of sale", &AjustesElectronicos::sucursalFE, "0003SSSST0          suyo"},
        {"export point of sale", &AjustesElectronicos::sucursalFEX, "0002SSSST0 0003     suyo"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The first case leaves its saved row behind; it is deleted so that the second starts
        // again from "viejo".
        ASSERT_TRUE(
            ConexionGestion->Execute(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI00116'")));
        filaTablas(QStringLiteral("SI00116"),
                   QStringLiteral("0002SSSST0").leftJustified(20) + QStringLiteral("viejo"));
        // The settings as the row holds them, whatever the case before saved into memory.
        AjustesElectronicos a = AjustesElectronicos::Leo();
        a.sucursalFE = QStringLiteral("0002");
        a.sucursalFEX.clear();
        a.*caso.campo = QStringLiteral("0003");
        // The other update must hold the row before Grabo() starts, and confirmo() is asked only
        // afterwards. A save that used text read before the wait would bring "viejo" back in place
        // of "suyo".
        Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
            return cn.Execute(QStringLiteral("UPDATE TABLAS SET FUNCION='0002SSSST0          suyo' "
                                             "WHERE CLAVE='SI00116'"));
        });
        ASSERT_TRUE(otro.bloquea());
        EXPECT_TRUE(a.Grabo());
        ASSERT_TRUE(otro.confirmo());
        EXPECT_EQ(funcionTablas(QStringLiteral("SI00116")).left(24),
                  QString::fromLatin1(caso.guardado));
    }
}

TMOX_MOTORES_DE_PRUEBA(VentanaElectronicos);

} // namespace
