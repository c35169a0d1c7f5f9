// The PDF printer a new company is given, in the printers window: its definition is whole, so
// that a workstation sets it to mail its files and saves that at once.

#include "DefinicionImpresora.h"
#include "EstacionDePrueba.h"
#include "FRMImpresoras.h"
#include "GrillaArreglo.h"
#include "ImpresorasEstacion.h"
#include "TablasIniciales.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Works the printers window as a user would: it picks the PDF printer's row, opens it with Return,
// ticks two boxes and accepts. The initial tables and the printer's record are stored before the
// window is built, so that the window finds them. The result is judged by the stored definition
// and by the absence of messages.
class ImpresoraPdfDeEmpresaNueva : public EstacionDePrueba
{
};

TEST_P(ImpresoraPdfDeEmpresaNueva, SeModificaParaEnviarSuPdfYSeGrabaSinPedirNada)
{
    ASSERT_TRUE(TablasIniciales::Grabo(*ConexionGestion));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("PD"), QStringLiteral("PDF"), {});
    FRMImpresoras v;
    v.show();
    auto *tabla = v.findChild<GrillaArreglo *>(QStringLiteral("Tabla"));
    ASSERT_NE(tabla, nullptr);
    // Stays at -1 when no row has the code, which the assertion below turns into a failure.
    int fila = -1;
    for (int r = 0; r < v.Filas().size(); ++r)
        if (v.Filas().at(r).codigo == QLatin1String("PD"))
            fila = r;
    ASSERT_GE(fila, 0);
    tabla->setCeldaActual(fila, 0);
    QTest::keyClick(tabla->Vista(), Qt::Key_Return);
    v.findChild<QTabWidget *>(QStringLiteral("TABDatos"))->setCurrentIndex(2);
    for (const char *casilla : {"CHKGenerarPDF", "CHKEnviarMail"}) {
        auto *c = v.findChild<QCheckBox *>(QLatin1String(casilla));
        // setChecked also works on a disabled box, so without this check the test could pass where
        // a user could not tick it.
        ASSERT_TRUE(c != nullptr && c->isEnabled()) << casilla;
        c->setChecked(true);
    }
    QTest::mouseClick(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar")), Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(), QStringList());
    // Read back from storage, not from the window's controls.
    const std::optional<DefinicionImpresora> d =
        RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("PD"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->pdfAutomatico);
    EXPECT_TRUE(d->enviarMail);
}

TMOX_MOTORES_DE_PRUEBA(ImpresoraPdfDeEmpresaNueva);

} // namespace
