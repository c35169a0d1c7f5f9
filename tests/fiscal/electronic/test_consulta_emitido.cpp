// The request log of the settings window against the double, on both engines: a row chosen
// fills the re-query fields, "Consultar" asks the invoice service for the answer it kept for
// that row's identifier and shows it; without a row it only goes to the identifier.

#include "AFIPWSAutorizacion.h"
#include "BrowseGrid.h"
#include "ClsCtacliWSFE.h"
#include "EditTexto.h"
#include "EmpresaAfip.h"
#include "FRMComprobantesElectronicos.h"
#include "FocoDePrueba.h"
#include "Registro.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Puts one authorised invoice into the request log, opens the settings window on it and checks
// what the re-query button sends and shows. The fixture adds to EmpresaAfip the registry file and
// the two rows the window loads. The test gets its log row from SolicitoCAE, chooses it in the
// table, and the button then works from the identifier in TXTID.
class ConsultaEmitido : public EmpresaAfip
{
protected:
    void SetUp() override
    {
        EmpresaAfip::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("TMOX_REGISTRO", (base->carpeta() + QStringLiteral("registro.ini")).toLocal8Bit());
        EmpresaActual = QStringLiteral("Prueba Fiscal");
        filaTablas(QStringLiteral("SI00116"), QStringLiteral("0002SSSST0"));
        // Runs after the base SetUp, which is where DatosGenerales gets the certificate this row
        // repeats for the window.
        filaTablas(QStringLiteral("SI00118"), DatosGenerales.WSCertificado);
    }
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        EmpresaActual.clear();
        EmpresaAfip::TearDown();
    }
};

TEST_P(ConsultaEmitido, LaFilaElegidaSeConsultaConSuIdentificador)
{
    ClsCtacliWSFE r;
    r.CODIGO = QStringLiteral("FC");
    r.CodigoAFIP = QStringLiteral("01");
    r.NroReal = QStringLiteral("000200000125");
    r.Cuit = QStringLiteral("20-12345678-6");
    r.FECEMISION = QDate::currentDate();
    r.TOTALML = 121;
    r.GRAVT1ML = 100;
    // The amounts must agree: 100 + 21 gives the 121 of TOTALML.
    r.IVAT1ML = 21;
    ASSERT_TRUE(AFIPWS::SolicitoCAE(r));
    const QString id =
        ValorDe(*ConexionGestion, QStringLiteral("SELECT ID FROM AFIPWSFE")).toString();

    FRMComprobantesElectronicos v;
    // The window has to be active, or the focusWidget() check at the end would have nothing to
    // compare.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    auto *clave = v.findChild<EditTexto *>(QStringLiteral("TXTContrasenaCertificado"));
    // SetUp stores the certificate but no password, so it is typed in as a user would.
    clave->setText(QLatin1String(ServidorAfip::kClaveFirma));
    v.findChild<QTabWidget *>(QStringLiteral("SSIndexTab1"))->setCurrentIndex(3);
    auto *tabla = v.findChild<BrowseGrid *>(QStringLiteral("Tabla"));
    ASSERT_EQ(tabla->CantidadFilas(), 1);
    tabla->VoyAFila(0);
    EXPECT_EQ(v.findChild<EditTexto *>(QStringLiteral("TXTID"))->text(), id);
    // The twelve digits of NroReal are split for the screen: 0002 is the branch and 00000125 the
    // number.
    EXPECT_EQ(v.findChild<EditTexto *>(QStringLiteral("TXTComprobanteS"))->text(),
              QStringLiteral("0002"));
    EXPECT_EQ(v.findChild<EditTexto *>(QStringLiteral("TXTComprobante"))->text(),
              QStringLiteral("00000125"));
    QTest::mouseClick(v.findChild<QPushButton *>(QStringLiteral("CMDConsultarCAEEmitido")),
                      Qt::LeftButton);
    const QString mostrado =
        v.findChild<QTextEdit *>(QStringLiteral("TXTXMLDevuelto"))->toPlainText();
    EXPECT_TRUE(mostrado.contains(r.Cai)) << mostrado.toStdString();
    // The identifier sent is not the bare row ID: the branch number, here 2, is multiplied by
    // kAnchoFilaPedido and the ID added.
    EXPECT_TRUE(
        servidor->pedidosA(QStringLiteral("/wsfe/"))
            .last()
            .contains(
                QStringLiteral("<id>%1</id>").arg(2 * AFIPWS::kAnchoFilaPedido + id.toLongLong())));

    // No identifier: "Consultar" only goes to its field.
    v.findChild<EditTexto *>(QStringLiteral("TXTID"))->clear();
    // The count is taken after the authorisation and the first query, so an equal count later
    // means that this click sent nothing.
    const int antes = servidor->pedidos().size();
    QTest::mouseClick(v.findChild<QPushButton *>(QStringLiteral("CMDConsultarCAEEmitido")),
                      Qt::LeftButton);
    EXPECT_EQ(servidor->pedidos().size(), antes);
    EXPECT_EQ(QApplication::focusWidget(), v.findChild<EditTexto *>(QStringLiteral("TXTID")));
    v.reject();
}

TMOX_MOTORES_DE_PRUEBA(ConsultaEmitido);

} // namespace
