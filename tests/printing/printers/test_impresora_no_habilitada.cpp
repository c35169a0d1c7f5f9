// A listing on a logical printer this workstation has not enabled: the printers window opens
// once, and closing it with the printer still off ends the listing.

#include "EstacionDePrueba.h"
#include "ImpresorasEstacion.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "Ventanas.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Replaces the printers window with a stub that counts its openings, runs an optional action and
// closes itself. Opening a listing on printer "01", which is defined but not enabled, should reach
// that stub through the Ventanas registry. Each test then looks at whether the listing was
// cancelled or went on, according to what the stub did meanwhile. The stub has to be registered
// before AbroListado is called.
class ImpresoraNoHabilitada : public EstacionDePrueba
{
protected:
    // The registered function captures this fixture, so it is withdrawn before the fixture goes
    // away.
    void TearDown() override
    {
        Ventanas::Retiro(QStringLiteral("FRMImpresoras"));
        EstacionDePrueba::TearDown();
    }
    // The printers window, closed by the user after doing what `alAbrir` does.
    void registroVentana(std::function<void()> alAbrir)
    {
        Ventanas::Registro(QStringLiteral("FRMImpresoras"), [this, alAbrir](QWidget *padre) {
            ++m_abiertas;
            auto *d = new QDialog(padre);
            // The close is queued, not done here, because the dialog has not been shown yet. It
            // runs once the dialog's event loop starts, and with `d` as context it is dropped if
            // the dialog is destroyed first.
            QTimer::singleShot(0, d, [d, alAbrir] {
                // An empty action is allowed, and calling an empty std::function would throw.
                if (alAbrir)
                    alAbrir();
                d->reject();
            });
            return d;
        });
    }
    int m_abiertas = 0;
};

TEST_P(ImpresoraNoHabilitada, ThePrintersWindowClosedWithThePrinterOffEndsTheListing)
{
    definoMatricial();
    registroVentana({});
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("01");
    RutinasImpresion::AbroListado(r);
    EXPECT_TRUE(r.Cancelado);
    // Exactly one opening: a printer that is still off must not bring the window back in a loop.
    EXPECT_EQ(m_abiertas, 1);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("La impresora [01] que desea utilizar no esta habilitada")));
}

TEST_P(ImpresoraNoHabilitada, EnablingItInTheWindowGoesOnWithTheListing)
{
    definoMatricial();
    // Writing the printer's description and a port into the workstation's values is enough to
    // enable it; the rows are not touched. The listing must look at those values again after the
    // window closes.
    registroVentana([] {
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"),
                                                 QStringLiteral("/dev/null"));
    });
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("01");
    RutinasImpresion::AbroListado(r);
    EXPECT_FALSE(r.Cancelado);
    EXPECT_EQ(m_abiertas, 1);
    EXPECT_EQ(r.TipoImpresora, QStringLiteral("D"));
    RutinasImpresion::CierroListado(r);
}

TMOX_MOTORES_DE_PRUEBA(ImpresoraNoHabilitada);

} // namespace
