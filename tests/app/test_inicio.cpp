/*
 * Checks what the program sets up at start-up: the sorted event table, the four connections, the
 * comment buffer, the main window without a companies folder, and the list of latest companies.
 * The table, buffer and connections are process-wide globals, so a case that needs a known state
 * fills them itself. Cases that reach the settings use the Inicio fixture, which points the store
 * at a temporary folder before the body runs. The plain UltimasEmpresas cases need no fixture
 * because the functions they call work on their arguments alone.
 */
#include "ArchivoEmpresas.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "MDIMenuPrincipal.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "TextoComentario.h"

#include "ImpresionQt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using ConstantesInicio::TablaEventos;

// Each case on a workstation of its own: an empty settings store and runtime folder.
class Inicio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Main() and the Registry calls in the cases must find this path already set, or they
        // would work on the workstation's own settings.
        qputenv("TMOX_REGISTRO", dir.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    }
    void TearDown() override
    {
        // The folder goes away with the fixture, so the variables must not keep pointing into it.
        qunsetenv("TMOX_REGISTRO");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    QTemporaryDir dir;
};

TEST_F(Inicio, LaTablaDeEventosDejaPrimeroLasEntradasVaciasYSigueOrdenadaPorCodigo)
{
    ConstantesInicio::CargoEventos();
    // An empty code sorts before any other, so the unused entries gather at the front: 18 empty
    // ones at 0 to 17, then 83 events at 18 to 100.
    for (int i = 0; i < 18; ++i) {
        EXPECT_TRUE(TablaEventos[i].Codigo.isEmpty()) << i;
        EXPECT_TRUE(TablaEventos[i].Texto.isEmpty()) << i;
    }
    EXPECT_EQ(TablaEventos[18].Codigo, QStringLiteral("0010101"));
    EXPECT_EQ(TablaEventos[18].Texto, QStringLiteral("Login de Usuario"));
    EXPECT_EQ(TablaEventos[100].Codigo, QStringLiteral("7010405"));
    EXPECT_EQ(TablaEventos[100].Texto, QStringLiteral("Depuración Ordenes de Importación"));
    // Codes are trimmed so that an entry holding only blanks does not count as an event.
    EXPECT_EQ(std::count_if(TablaEventos.begin(), TablaEventos.end(),
                            [](const auto &e) { return !e.Codigo.trimmed().isEmpty(); }),
              83);
    EXPECT_TRUE(std::is_sorted(TablaEventos.begin(), TablaEventos.end(),
                               [](const auto &a, const auto &b) { return a.Codigo < b.Codigo; }));
    // Texts travel with their codes.
    const auto busco = [](const char *codigo) {
        return std::find_if(TablaEventos.begin(), TablaEventos.end(),
                            [&](const auto &e) { return e.Codigo == QLatin1String(codigo); })
            ->Texto;
    };
    EXPECT_EQ(busco("4010117"),
              QStringLiteral("Continuar con Precio por debajo del P.P.P. en Facturación"));
    EXPECT_EQ(busco("3040301"), QStringLiteral("NC/ND Saldos Impagos Clientes"));
}

TEST_F(Inicio, OrdenarEventosNoIntercambiaCodigosIguales)
{
    // Clears whatever an earlier case loaded, so that only the three entries below carry a code.
    TablaEventos.fill({});
    TablaEventos[0] = {QStringLiteral("2000000"), QStringLiteral("segundo")};
    TablaEventos[1] = {QStringLiteral("1000000"), QStringLiteral("primero A")};
    TablaEventos[2] = {QStringLiteral("1000000"), QStringLiteral("primero B")};
    ConstantesInicio::OrdenoEventos();
    // The empty entries move to the front and the three filled ones end at 98, 99 and 100.
    // "primero A" was entered before "primero B" with the same code, so an exchange of equals
    // would show up as "primero B" at 98.
    EXPECT_EQ(TablaEventos[98].Texto, QStringLiteral("primero A"));
    EXPECT_EQ(TablaEventos[99].Texto, QStringLiteral("primero B"));
    EXPECT_EQ(TablaEventos[100].Texto, QStringLiteral("segundo"));
}

TEST_F(Inicio, LasCuatroConexionesExistenCerradasConSuNombreYLaIdentidadDelPuesto)
{
    ConstantesInicio::PreparoConexiones();
    // The two management connections differ in their names by the accent; the two accounting ones
    // share a single name.
    const std::pair<clsConexion *, const char *> conexiones[] = {
        {ConexionGestion.get(), "Gestión"},
        {ConexionGestionData.get(), "Gestion"},
        {ConexionContabilidad.get(), "Contabilidad"},
        {ConexionContabilidadData.get(), "Contabilidad"},
    };
    for (const auto &[cn, nombre] : conexiones) {
        ASSERT_NE(cn, nullptr) << nombre;
        // State 0 is a closed connection: preparing them creates the objects but opens nothing.
        EXPECT_EQ(cn->State(), 0) << nombre;
        EXPECT_EQ(cn->Nombre, QString::fromUtf8(nombre));
        EXPECT_EQ(cn->ComputerName, RutinasBaseDatos::NombreComputadora());
        EXPECT_EQ(cn->UserName, RutinasBaseDatos::NombreUsuarioRed());
    }
}

TEST_F(Inicio, ElBufferDeComentariosTieneSusEntradas0a50Vacias)
{
    // The valid indexes are 0 to 50, which makes 51 entries and not 50.
    ASSERT_EQ(TextoComentario.size(), 51u);
    EXPECT_TRUE(std::all_of(TextoComentario.begin(), TextoComentario.end(),
                            [](const QString &linea) { return linea.isEmpty(); }));
}

TEST_F(Inicio, SinCarpetaDeEmpresasLaVentanaPrincipalAbreSoloConArchivoYAyuda)
{
    // Main() returns with the main window already showing but does not hand it over, so the window
    // is looked up among the top-level widgets.
    ConstantesInicio::Main();
    EXPECT_TRUE(DirectorioEmpresas.isEmpty());
    MDIMenuPrincipal *ventana = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<MDIMenuPrincipal *>(w))
            ventana = m;
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_TRUE(ventana->MenuSuperior(QStringLiteral("MNUArchivo"))->menuAction()->isEnabled());
    EXPECT_FALSE(ventana->MenuSuperior(QStringLiteral("MNUStock"))->menuAction()->isEnabled());
    ventana->close();
    // Deferred deletions wait for an event loop, and none is running here, so they are delivered
    // by hand before the connections are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing the main window releases the connections.
    EXPECT_EQ(ConexionGestion, nullptr);
}

TEST(UltimasEmpresas, CantidadSegunElValorGuardado)
{
    // Digits at the front count and the rest is ignored, so "7x" gives 7 and "x7" gives 0. The
    // value decides, not its length: "007" is 7. "9" is still taken as it is, while "10", "12" and
    // a number too large for an int give 5.
    const std::pair<const char *, int> casos[] = {
        {"", 0},  {"3", 3},  {" 4", 4}, {"7x", 7},  {"x7", 0},
        {"9", 9}, {"10", 5}, {"12", 5}, {"007", 7}, {"99999999999999999999", 5},
    };
    for (const auto &[valor, cantidad] : casos)
        EXPECT_EQ(ConstantesInicio::CantidadUltimasEmpresas(QString::fromLatin1(valor)), cantidad)
            << valor;
}

TEST(UltimasEmpresas, LaListaAlSalirPoneLaEmpresaActualPrimero)
{
    struct Caso
    {
        QString actual;
        QStringList guardadas;
        // The most places the list may have, the current company's included.
        int cantidad;
        QStringList esperada;
    };
    const QString A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C"),
                  D = QStringLiteral("D");
    // A current company already saved moves to the front without being repeated, and a new one
    // pushes the last out. An empty saved entry takes no place: D with A, empty and C in 3 places
    // gives D, A, C. An empty current company does take one: A and B in 2 places give only A.
    const Caso casos[] = {
        {B, {A, B, C}, 3, {B, A, C}},
        {D, {A, B, C}, 3, {D, A, B}},
        {D, {A, {}, C}, 3, {D, A, C}},
        {{}, {A, B}, 2, {A}},
        {D, {A, B}, 0, {}},
        // The comparison is exact: another spelling is another company.
        {QStringLiteral("a"), {A}, 2, {QStringLiteral("a"), A}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ConstantesInicio::OrdenoUltimasEmpresas(c.actual, c.guardadas, c.cantidad),
                  c.esperada)
            << c.actual.toStdString();
}

TEST_F(Inicio, LasUltimasEmpresasSeLeenHastaLaCantidadYSeGrabanSinTocarLasDemas)
{
    // The stored 12 is read as a count of 5, so the sixth saved name lies beyond what is read.
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Ultimas Empresas"),
                            QStringLiteral("12"));
    const QStringList guardadas{QStringLiteral("Uno"),   QString(),
                                QStringLiteral("Tres"),  QStringLiteral("Cuatro"),
                                QStringLiteral("Cinco"), QStringLiteral("Seis")};
    // Sections are numbered from 1, so the name at position 0 goes to "Ultimas Empresas\1".
    for (qsizetype i = 0; i < guardadas.size(); ++i)
        Registry::GraboRegistro(QStringLiteral("Ultimas Empresas\\") + QString::number(i + 1),
                                QStringLiteral("Nombre"), guardadas[i]);
    // Sections 1 to 5 are read and the empty second one is left out, which leaves four names.
    EXPECT_EQ(ConstantesInicio::LeoUltimasEmpresas(),
              (QStringList{QStringLiteral("Uno"), QStringLiteral("Tres"), QStringLiteral("Cuatro"),
                           QStringLiteral("Cinco")}));

    // "Tres" moves to the front, giving Tres, Uno, Cuatro, Cinco. Those four names fill sections 1
    // to 4; section 5 is not written or cleared and keeps its old "Cinco", which therefore appears
    // twice below.
    ConstantesInicio::GraboUltimasEmpresas(QStringLiteral("Tres"), 5);
    QStringList leidas;
    // Reads one section past the count to show that the sixth was left alone.
    for (int n = 1; n <= 6; ++n)
        leidas << Registry::LeoRegistro(QStringLiteral("Ultimas Empresas\\") + QString::number(n),
                                        QStringLiteral("Nombre"));
    EXPECT_EQ(leidas, (QStringList{QStringLiteral("Tres"), QStringLiteral("Uno"),
                                   QStringLiteral("Cuatro"), QStringLiteral("Cinco"),
                                   QStringLiteral("Cinco"), QStringLiteral("Seis")}));
}

} // namespace
