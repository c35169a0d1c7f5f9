// The fillers of controls that the routines of every window use: the characters the entry
// fields of tax identifiers accept, progress bars, the standard confirmations, the calculator
// and the tab that comes forward with the focus.

#include "ArregloLineas.h"
#include "DialogosDePrueba.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ProgramaFalso.h"
#include "RutinasDorselCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"

#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QValidator>

#include <gtest/gtest.h>

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

// What a user can type into the field, one key at a time.
QString tecleo(QLineEdit &campo, const QString &teclas)
{
    campo.clear();
    for (QChar c : teclas)
        campo.insert(QString(c));
    return campo.text();
}

TEST(CamposIdentificadores, ArgentinaLimitsTheCharactersElsewhereAnyGoes)
{
    QLineEdit campo;
    const QString teclas = s("20-1234 5678/9.nNoOsSeEpP xXa!");
    RutinasDorsel::ConfiguroCampoCUIT(campo, QString());
    EXPECT_EQ(tecleo(campo, teclas), s("20-1234 5678/9.nNoOsSeEpP "));
    RutinasDorsel::ConfiguroCampoIIBB(campo, s("A"));
    EXPECT_EQ(tecleo(campo, teclas), s("20-12345678/9."));
    // Configured again for another country, the earlier limit goes.
    RutinasDorsel::ConfiguroCampoCUIT(campo, s("P"));
    EXPECT_EQ(tecleo(campo, teclas), teclas);
    RutinasDorsel::ConfiguroCampoCUIT(campo, QString());
    RutinasDorsel::ConfiguroCampoCUIT(campo, QString());
    EXPECT_EQ(campo.findChildren<QValidator *>().size(), 1);
}

TEST(Progreso, BarsStayWithinTheirBounds)
{
    QProgressBar barra;
    barra.setRange(0, 100);
    RutinasGenerales::InicioBarraProgreso(barra, 0);
    EXPECT_EQ(barra.maximum(), 1);
    EXPECT_EQ(barra.value(), 0);
    RutinasGenerales::InicioBarraProgreso(barra, 100);
    barra.setValue(95);
    RutinasGenerales::AvanzoBarraProgreso(barra, 10);
    EXPECT_EQ(barra.value(), 95);
    RutinasGenerales::AvanzoBarraProgreso(barra, 5);
    EXPECT_EQ(barra.value(), 100);

    barra.setRange(10, 90);
    RutinasDorsel::AvanzoProgreso(barra, 0, 5);
    EXPECT_EQ(barra.value(), 10);
    RutinasDorsel::AvanzoProgreso(barra, 200, 101);
    EXPECT_EQ(barra.value(), 50);
    RutinasDorsel::AvanzoProgreso(barra, 10, 20);
    EXPECT_EQ(barra.value(), 90);
}

TEST(Confirmaciones, EmptyTextsTakeTheDefaultsInTheCallersVariables)
{
    DialogosDePrueba dialogos;
    QString pregunta;
    QString titulo = QStringLiteral("Mi Título");
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(RutinasDorsel::ConfirmoDepuracion(pregunta, titulo), 6);
    EXPECT_TRUE(pregunta.startsWith(QStringLiteral("Está seguro que desea Depurar ?.\n\n")));
    EXPECT_EQ(titulo, QStringLiteral("Mi Título"));
    pregunta = QStringLiteral("¿Seguro?");
    titulo.clear();
    EXPECT_EQ(RutinasDorsel::ConfirmoActualizacion(pregunta, titulo), 7);
    EXPECT_EQ(titulo, QStringLiteral("Actualización"));
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("¿Seguro?"));
    EXPECT_EQ(dialogos.mostrados()[1].porDefecto, Dialogos::Respuesta::No);
    EXPECT_EQ(dialogos.mostrados()[1].botones, Dialogos::Botones::SiNo);
}

TEST(Calculadora, TheInstallationsProgramStartsWithItsArgumentsAndNoShell)
{
    QTemporaryDir carpeta;
    const QString marca = carpeta.filePath(QStringLiteral("salida de la calculadora.txt"));
    const QString ini = carpeta.filePath(QStringLiteral("instalacion.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One argument holds blanks, and a shell would have run what the other one holds.
        f.write("[Programas]\nCalculadora=\"/usr/bin/touch \\\"" + marca.toUtf8() + "\\\" \\\"" +
                carpeta.path().toUtf8() + "/$(echo otro)\\\"\"\n");
    }
    qputenv("TMOX_INSTALACION", ini.toLocal8Bit());
    RutinasGenerales::AbroCalculadora();
    const QString literal = carpeta.filePath(QStringLiteral("$(echo otro)"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(literal); }, 30000));
    EXPECT_TRUE(QFile::exists(marca));
    EXPECT_TRUE(QFile::exists(literal));
    EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("otro"))));

    // A missing calculator is ignored.
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Programas]\nCalculadora=/no/existe/calculadora\n");
    }
    RutinasGenerales::AbroCalculadora();
    qunsetenv("TMOX_INSTALACION");
}

TEST(Calculadora, ElBotonDerechoDeLasCajasElegidasLaAbreYNingunaOtra)
{
    ProgramaFalso calculadora(QStringLiteral("gnome-calculator"));
    QLineEdit conCalculadora;
    QLineEdit sinCalculadora;
    RutinasGenerales::CalculadoraConClicDerecho({&conCalculadora, nullptr});
    EXPECT_EQ(conCalculadora.contextMenuPolicy(), Qt::NoContextMenu);
    QTest::mouseClick(&sinCalculadora, Qt::RightButton);
    QTest::mouseClick(&conCalculadora, Qt::LeftButton);
    // A click starts the calculator at once, if at all: its mark would be on its way.
    FocoDePrueba::CorroPendientes();
    EXPECT_FALSE(QFile::exists(calculadora.carpeta() + QStringLiteral("/argumentos")));
    QTest::mouseClick(&conCalculadora, Qt::RightButton);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(calculadora.carpeta() + QStringLiteral("/argumentos")); },
        30000));
    EXPECT_TRUE(QFile::exists(calculadora.carpeta() + QStringLiteral("/argumentos")));
}

// Three tabs: a box on the second, a grid on the third, and a box on the first that no one
// watches.
class FichaConFoco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int n = 0; n < 3; ++n)
            fichas->addTab(new QWidget, QStringLiteral("Ficha %1").arg(n));
        (new QVBoxLayout(fichas->widget(0)))->addWidget(libre);
        (new QVBoxLayout(fichas->widget(1)))->addWidget(caja);
        (new QVBoxLayout(fichas->widget(2)))->addWidget(grilla);
        ColumnaGrilla c;
        c.Caption = QStringLiteral("Precio");
        grilla->AgregoColumna(c);
        lineas.Redimensiono(2, 1);
        grilla->Enlazo(&lineas);
        (new QVBoxLayout(&ventana))->addWidget(fichas);
        RutinasGenerales::TraigoFichaConFoco(*fichas, {caja, grilla});
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }

    QWidget ventana;
    QTabWidget *fichas = new QTabWidget;
    QLineEdit *libre = new QLineEdit;
    QLineEdit *caja = new QLineEdit;
    GrillaArreglo *grilla = new GrillaArreglo;
    ArregloLineas lineas;
};

TEST_F(FichaConFoco, LaFichaDelControlQueTomaElFocoPasaAlFrente)
{
    caja->setFocus();
    EXPECT_EQ(fichas->currentIndex(), 1);
    // A cell being edited is the grid's too.
    grilla->Vista()->edit(grilla->Vista()->model()->index(1, 0));
    EXPECT_EQ(fichas->currentIndex(), 2);
    EXPECT_TRUE(grilla->Vista()->isAncestorOf(QApplication::focusWidget()));
    // A control no one watches moves nothing; a disabled tab stays behind.
    fichas->setCurrentIndex(1);
    libre->setFocus();
    EXPECT_EQ(fichas->currentIndex(), 1);
    fichas->setTabEnabled(2, false);
    grilla->setFocus();
    EXPECT_EQ(fichas->currentIndex(), 1);
}

} // namespace
