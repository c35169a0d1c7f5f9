// A listing on the screen: the pages the viewer shows while the listing runs and at its end,
// the answers that continue or end it, the first page output, and the page files it leaves.

#include "ArchivoUsuarios.h"
#include "DialogosDePrueba.h"
#include "FRMPantalla.h"
#include "ListadoDePrueba.h"
#include "ParametrosConsulta.h"
#include "Registro.h"
#include "VentanasDePrueba.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one showing of the viewer offered.
struct Vista
{
    QString hoja;   // "Hoja n de m"
    bool continuar; // the Continue button is there
    bool final;     // shown as the listing's last showing
    QStringList texto;
};

// Sends the registry and the page files to temporary folders of its own, so that a test can list
// what the viewer leaves behind, and records each showing in vistas in the order it happened.
class ListadoPorPantalla : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("TMOX_REGISTRO", m_registro.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        // Kept so that TearDown can put back the folder the process had.
        m_tmpdir = qEnvironmentVariable("TMPDIR");
        qputenv("TMPDIR", m_temporal.path().toLocal8Bit());
        // The viewer's colours are stored under this name, as in Pantalla\VENTAS.
        PerfilUsuario = QStringLiteral("VENTAS");
    }
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        // An empty value is taken as a variable that was not set, and is removed rather than
        // restored as empty.
        if (m_tmpdir.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdir.toLocal8Bit());
        PerfilUsuario.clear();
        CodigoConsulta.clear();
        SubtipoConsulta.clear();
    }

    // Answers the `veces` showings of the viewer: `respuesta` chooses the button by the
    // showing's number (from 1), after `antes` has looked at the window.
    void atiendo(int veces, std::function<QString(int)> respuesta,
                 std::function<void(FRMPantalla *)> antes = {})
    {
        // Each registration serves one showing, so the handler registers itself again until
        // `veces` showings have been answered. With 4, it does so after the first, second and
        // third.
        alMostrarse<FRMPantalla>([this, veces, respuesta, antes](FRMPantalla *v) {
            Vista vista;
            vista.hoja = v->findChild<QLabel *>(QStringLiteral("LBLSpin"))->text();
            vista.continuar =
                !v->findChild<QPushButton *>(QStringLiteral("CMDContinuar"))->isHidden();
            // SubtipoConsulta is shared with the viewer and is emptied once the listing ends, so
            // it has to be read while the window is up.
            vista.final = SubtipoConsulta == QLatin1String("F");
            vista.texto = v->findChild<QPlainTextEdit *>(QStringLiteral("TXTPantalla"))
                              ->toPlainText()
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Recorded before `antes` runs, so browsing to another page there does not alter what
            // the showing first offered; it also makes the size of vistas the number of this
            // showing, from 1.
            vistas.append(vista);
            if (antes)
                antes(v);
            const QString boton = respuesta(static_cast<int>(vistas.size()));
            // Must come before the click: the click lets the listing go on, and the next viewer
            // could appear with nobody to answer it.
            if (vistas.size() < veces)
                atiendo(veces, respuesta, antes);
            v->findChild<QPushButton *>(boton)->click();
        });
    }

    QStringList paginasQueQuedan() const { return QDir(m_temporal.path()).entryList(QDir::Files); }

    // Both ends are included: 6 and 10 give five lines. An end below the start gives an empty
    // list.
    static QStringList renglones(int desde, int hasta)
    {
        QStringList l;
        for (int n = desde; n <= hasta; ++n)
            l << QStringLiteral("Renglón ") + QString::number(n);
        return l;
    }

    QList<Vista> vistas;
    QTemporaryDir m_registro;
    QTemporaryDir m_temporal;
    QString m_tmpdir;
};

TEST_F(ListadoPorPantalla, ParandoEnCadaHojaSeVenLasCuatroYAlFinalSeHojean)
{
    QStringList hojaDos;
    // The final showing has no Continue: it is closed with Cancel.
    atiendo(
        4,
        [](int) {
            return SubtipoConsulta == QLatin1String("F") ? QStringLiteral("CMDCancelar")
                                                         : QStringLiteral("CMDContinuar");
        },
        [&hojaDos](FRMPantalla *v) {
            // The pages are browsed only at the final showing, when all four exist.
            if (SubtipoConsulta != QLatin1String("F"))
                return;
            v->findChild<QSpinBox *>(QStringLiteral("CSPHojas"))->setValue(2);
            hojaDos = v->findChild<QPlainTextEdit *>(QStringLiteral("TXTPantalla"))
                          ->toPlainText()
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        });
    RegistroListado r;
    r.Destino = QStringLiteral("P");
    r.PararPorHoja = 1;
    r.Lineas = 20;
    RutinasImpresion::AbroListado(r);
    EXPECT_EQ(r.Lineas, 20);
    // Twenty lines at five to a page make four pages. The viewer stops after each of the first
    // three, and the fourth is seen at the closing showing.
    ImprimoRenglones(r, 20, 5);
    ASSERT_EQ(vistas.size(), 4);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vistas[i].hoja, QStringLiteral("Hoja %1 de %1").arg(i + 1));
        EXPECT_TRUE(vistas[i].continuar);
        EXPECT_FALSE(vistas[i].final);
        EXPECT_EQ(vistas[i].texto, renglones(5 * i + 1, 5 * i + 5));
    }
    EXPECT_EQ(vistas[3].hoja, QStringLiteral("Hoja 4 de 4"));
    EXPECT_FALSE(vistas[3].continuar);
    EXPECT_TRUE(vistas[3].final);
    EXPECT_EQ(vistas[3].texto, renglones(16, 20));
    EXPECT_EQ(hojaDos, renglones(6, 10));
    EXPECT_TRUE(SubtipoConsulta.isEmpty());
    // Closing the viewer for the last time removes the page files.
    EXPECT_TRUE(paginasQueQuedan().isEmpty()) << paginasQueQuedan().join(',').toStdString();
}

TEST_F(ListadoPorPantalla, CancelarEnLaSegundaHojaTerminaElListado)
{
    // Decides by the showing's number, not by SubtipoConsulta, as the cancel falls on a page in
    // the middle of the listing.
    atiendo(2, [](int vista) {
        return vista == 2 ? QStringLiteral("CMDCancelar") : QStringLiteral("CMDContinuar");
    });
    RegistroListado r;
    r.Destino = QStringLiteral("P");
    r.PararPorHoja = 1;
    RutinasImpresion::AbroListado(r);
    ImprimoRenglones(r, 20, 5);
    ASSERT_EQ(vistas.size(), 2);
    EXPECT_EQ(vistas[1].hoja, QStringLiteral("Hoja 2 de 2"));
    EXPECT_EQ(r.HojaActual, 2);
    EXPECT_TRUE(paginasQueQuedan().isEmpty());
}

TEST_F(ListadoPorPantalla, DesdeLaTerceraHojaSinPararSeVeUnaVezDesdeLaPrimera)
{
    // The viewer's colours are the user's own.
    Registry::GraboRegistro(QStringLiteral("Pantalla\\VENTAS"), QStringLiteral("BACK"),
                            QString::number(0x0000FF));
    Registry::GraboRegistro(QStringLiteral("Pantalla\\VENTAS"), QStringLiteral("FORE"),
                            QString::number(0xFF0000));
    QColor fondo, frente;
    atiendo(
        1, [](int) { return QStringLiteral("CMDCancelar"); },
        [&](FRMPantalla *v) {
            const QPalette p =
                v->findChild<QPlainTextEdit *>(QStringLiteral("TXTPantalla"))->palette();
            fondo = p.color(QPalette::Base);
            frente = p.color(QPalette::Text);
        });
    RegistroListado r;
    r.Destino = QStringLiteral("P");
    r.PararPorHoja = 0;
    r.DesdeHoja = 3;
    RutinasImpresion::AbroListado(r);
    ImprimoRenglones(r, 20, 5);
    // With no stop at each page, the only showing is the one at the end.
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas[0].hoja, QStringLiteral("Hoja 1 de 2"));
    EXPECT_FALSE(vistas[0].continuar);
    EXPECT_EQ(vistas[0].texto, renglones(11, 15));
    EXPECT_EQ(r.PaginasPantalla, 2);
    EXPECT_EQ(fondo, QColor(Qt::red));
    EXPECT_EQ(frente, QColor(Qt::blue));
    EXPECT_TRUE(paginasQueQuedan().isEmpty());
}

} // namespace
