// The calendar on a date field, the images of a record, a web page, a user's kept options and
// full name.

#include "ArchivoUsuarios.h"
#include "ComboMultiColumna.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "FRMCalendario.h"
#include "NavegadorDePrueba.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PuestoDePrueba.h"
#include "RutinasGeneralesOpciones.h"
#include "VentanaDePrueba.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each test prepares the answer with contesto() and then calls AbroCalendario, which returns once
// the calendar has closed. What was seen while it was open is left in the members below.
class Calendario : public testing::Test
{
protected:
    void SetUp() override
    {
        v.show();
        QApplication::setActiveWindow(&v);
        // Keyboard focus follows the active window, and these tests check where it ends up. The
        // assertion is fatal, so the test body does not run if activation fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    // Answers the calendar: the day shown when it opened comes back, and the day given (none:
    // cancel) is chosen.
    void contesto(std::optional<QDate> dia)
    {
        // The day is captured by value because contesto() returns before the calendar opens; a
        // reference to the parameter would no longer be valid by then.
        alMostrarse<FRMCalendario>([this, dia](FRMCalendario *c) {
            // These are read before any button is clicked, since choosing a day changes the
            // selection and clicking closes the dialog.
            mostrado = c->Calendar1()->selectedDate();
            titulo = c->windowTitle();
            habilitado = v.fecha->isEnabled();
            if (!dia) {
                c->CMDCancelar()->click();
                return;
            }
            c->Calendar1()->setSelectedDate(*dia);
            c->CMDAceptar()->click();
        });
    }

    // Members are destroyed in reverse order, so the window goes before the two test helpers
    // declared ahead of it.
    PuestoDePrueba puesto;
    DialogosDePrueba dialogos;
    VentanaDePrueba v;
    // Starts as an invalid date, which equals no real day, so a calendar that never opened fails
    // the comparison.
    QDate mostrado;
    QString titulo;
    // Starts true so that the expected false can only come from the callback, which sees the field
    // disabled while the calendar is open.
    bool habilitado = true;
};

// "12/0" does not make a date, so the calendar falls back to today. Accepting 9 July 2025 writes
// it to the field, enables the field again, sets Encontrado and moves the focus on to provincia.
TEST_F(Calendario, AnIncompleteDateOpensOnTodayAndAcceptingMovesOn)
{
    v.fecha->setText(QStringLiteral("12/0"));
    contesto(QDate(2025, 7, 9));
    RutinasGenerales::AbroCalendario(&v, *v.fecha);
    EXPECT_EQ(mostrado, QDate::currentDate());
    EXPECT_EQ(titulo, QStringLiteral("Calendario"));
    EXPECT_FALSE(habilitado);
    EXPECT_TRUE(v.fecha->isEnabled());
    EXPECT_EQ(v.fecha->Valor(), QDate(2025, 7, 9));
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(v.focusWidget(), v.provincia);
}

// With a complete date the calendar opens on that day, here 29 February 2024. Cancelling keeps it,
// leaves Encontrado false and returns the focus to the same field.
TEST_F(Calendario, ACancelLeavesTheFieldAndTheFocusOnIt)
{
    v.fecha->setValor(QDate(2024, 2, 29));
    contesto(std::nullopt);
    RutinasGenerales::AbroCalendario(&v, *v.fecha);
    EXPECT_EQ(mostrado, QDate(2024, 2, 29));
    EXPECT_EQ(v.fecha->Valor(), QDate(2024, 2, 29));
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(v.focusWidget(), v.fecha);
}

TEST(Imagenes, TheRecordsKeyGoesToTheImagesWindow)
{
    QString clave;
    // The key travels in the global CodigoConsulta, so it is read when the window is created. The
    // factory holds a reference to the local clave and therefore has to be withdrawn before this
    // test ends.
    Ventanas::Registro(QStringLiteral("FRMSeleccionarImagen"), [&clave](QWidget *padre) {
        clave = CodigoConsulta;
        auto *d = new QDialog(padre);
        // The dialog closes itself on the first turn of its event loop; otherwise the call would
        // wait for a user.
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("ART0001"));
    EXPECT_EQ(clave, QStringLiteral("ART0001"));
    Ventanas::Retiro(QStringLiteral("FRMSeleccionarImagen"));
    // Without the window nothing opens.
    RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("ART0002"));
    // Still ART0001: with the factory withdrawn, the second call created no window and ART0002 was
    // never recorded.
    EXPECT_EQ(clave, QStringLiteral("ART0001"));
}

// Options are kept per PerfilUsuario, a global, so it is set before a test and cleared after it.
// The values used pad the name to eight characters and add a 7.
class Opciones : public testing::Test
{
protected:
    void SetUp() override { PerfilUsuario = QStringLiteral("ANA     7"); }
    void TearDown() override { PerfilUsuario.clear(); }
    PuestoDePrueba puesto;
};

TEST(PaginaWeb, OnlyWebPagesOpenAndAnAddressWithoutSchemeOpensAsHttp)
{
    const struct
    {
        const char *direccion;
        const char *abierta; // nullptr: nothing opens
        bool aviso;
    } casos[] = {
        {"  www.ejemplo.com.ar/precios  ", "http://www.ejemplo.com.ar/precios", false},
        {"https://ejemplo.com.ar/a?b=1", "https://ejemplo.com.ar/a?b=1", false},
        {"HTTP://Ejemplo.com.ar", "http://ejemplo.com.ar", false},
        {"servidor:8080/informe", "http://servidor:8080/informe", false},
        {"   ", nullptr, false},
        {"javascript:alert(1)", nullptr, true},
        {"file:///etc/passwd", nullptr, true},
        {"mailto:alguien@ejemplo.com", nullptr, true},
        {"http://", nullptr, true},
    };
    for (const auto &c : casos) {
        // Both helpers are created anew for each address, so the counts of boxes and opened pages
        // start at zero and belong to that case alone.
        DialogosDePrueba dialogos;
        NavegadorDePrueba navegador;
        // The return value says whether a page was opened, so it is false for the blank address as
        // well as for the refused ones.
        EXPECT_EQ(RutinasGenerales::AbroPaginaWeb(QString::fromLatin1(c.direccion)),
                  c.abierta != nullptr)
            << c.direccion;
        if (c.abierta != nullptr) {
            ASSERT_EQ(navegador.abiertas().size(), 1) << c.direccion;
            EXPECT_EQ(navegador.abiertas().first().toString(), QString::fromLatin1(c.abierta));
        } else {
            EXPECT_TRUE(navegador.abiertas().isEmpty()) << c.direccion;
        }
        EXPECT_EQ(dialogos.titulos(),
                  c.aviso ? QStringList{QStringLiteral("Explorador")} : QStringList{})
            << c.direccion;
    }
}

TEST_F(Opciones, AnOptionIsTrueUntilItIsKeptOffForThatUser)
{
    const QString seccion = QStringLiteral("Listados");
    EXPECT_TRUE(RutinasGenerales::LeoOpcionUsuario(seccion, QStringLiteral("Resumido")));
    // The default of true needs both a section and an option name. A blank one of either reads as
    // false, not as an option nobody has kept.
    EXPECT_FALSE(RutinasGenerales::LeoOpcionUsuario(seccion, QStringLiteral("  ")));
    EXPECT_FALSE(RutinasGenerales::LeoOpcionUsuario(QString(), QStringLiteral("Resumido")));
    RutinasGenerales::GraboOpcionUsuario(seccion, QStringLiteral("Resumido"), false);
    EXPECT_FALSE(RutinasGenerales::LeoOpcionUsuario(seccion, QStringLiteral("Resumido")));
    // The section ends in "\" whether or not the caller wrote it.
    EXPECT_FALSE(RutinasGenerales::LeoOpcionUsuario(QStringLiteral("Listados\\"),
                                                    QStringLiteral("Resumido")));
    // The same section and option under another profile are still at the default, so ANA's false
    // does not reach BETO.
    PerfilUsuario = QStringLiteral("BETO    7");
    EXPECT_TRUE(RutinasGenerales::LeoOpcionUsuario(seccion, QStringLiteral("Resumido")));
    // Keeping true explicitly must read the same as never having kept anything.
    RutinasGenerales::GraboOpcionUsuario(seccion, QStringLiteral("Resumido"), true);
    EXPECT_TRUE(RutinasGenerales::LeoOpcionUsuario(seccion, QStringLiteral("Resumido")));
}

TEST_F(Opciones, TheRangeBoxCountsAGreyedBoxAsChecked)
{
    const QString seccion = QStringLiteral("Consulta Articulos\\");
    QCheckBox casilla;
    casilla.setTristate(true);
    // A tristate box has three states but the kept option has two, so the grey state is stored as
    // on and comes back as fully checked.
    casilla.setCheckState(Qt::PartiallyChecked);
    RutinasGenerales::GraboSolicitudRango(casilla, seccion);
    // The box is set to the opposite of the expected result before each read, so a read that did
    // nothing would fail.
    casilla.setCheckState(Qt::Unchecked);
    RutinasGenerales::LeoSolicitudRango(casilla, seccion);
    EXPECT_EQ(casilla.checkState(), Qt::Checked);
    casilla.setCheckState(Qt::Unchecked);
    RutinasGenerales::GraboSolicitudRango(casilla, seccion);
    casilla.setCheckState(Qt::Checked);
    RutinasGenerales::LeoSolicitudRango(casilla, seccion);
    EXPECT_EQ(casilla.checkState(), Qt::Unchecked);
    // A blank section reads and keeps nothing.
    casilla.setCheckState(Qt::Checked);
    // The box stays checked: a blank section leaves it alone, where treating it as an option that
    // is off would have cleared it.
    RutinasGenerales::LeoSolicitudRango(casilla, QStringLiteral(" "));
    EXPECT_EQ(casilla.checkState(), Qt::Checked);
}

TEST(NombreCompleto, TheFullNameOfAUserOfTheUsersFile)
{
    DialogosDePrueba dialogos;
    QTemporaryDir carpeta;
    // The directory global is used with its final slash included, and QTemporaryDir::path() does
    // not supply one.
    DirectorioEmpresaActual = carpeta.path() + QLatin1Char('/');
    ArchivoUsuarios::Cabecera cabecera;
    ArchivoUsuarios::Usuario ana;
    ana.Nombre = QStringLiteral("ANA");
    ana.NombreCompleto = QStringLiteral("Ana María Pérez");
    ArchivoUsuarios::Usuario beto;
    beto.Nombre = QStringLiteral("BETO");
    beto.NombreCompleto = QStringLiteral("Roberto Gómez");
    // BETO is written ahead of ANA, so finding both shows that the search goes by name and not by
    // position. The fatal assertion stops the test if there is no file to read.
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, cabecera, {beto, ana},
                                              QStringLiteral("x")));
    // Outer spaces in the requested name are ignored, but letter case is not: " ANA " is found
    // while "ana" gives an empty string, the same answer as for an unknown or blank name.
    EXPECT_EQ(RutinasGenerales::LeoNombreCompletoUsuario(QStringLiteral(" ANA ")),
              QStringLiteral("Ana María Pérez"));
    EXPECT_EQ(RutinasGenerales::LeoNombreCompletoUsuario(QStringLiteral("BETO")),
              QStringLiteral("Roberto Gómez"));
    EXPECT_EQ(RutinasGenerales::LeoNombreCompletoUsuario(QStringLiteral("ana")), QString());
    EXPECT_EQ(RutinasGenerales::LeoNombreCompletoUsuario(QStringLiteral("NADIE")), QString());
    EXPECT_EQ(RutinasGenerales::LeoNombreCompletoUsuario(QStringLiteral("   ")), QString());
    // The temporary folder is deleted at the end of the test, so the global must not go on
    // pointing to it.
    DirectorioEmpresaActual.clear();
}

} // namespace
