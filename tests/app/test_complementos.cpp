// The add-on commands of a company: the rows loaded, the menu built from them, the command
// lines with their placeholders, on SQLite and on PostgreSQL.

#include "ArchivoEmpresas.h"
#include "Complementos.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "MDIMenuPrincipal.h"
#include "Registro.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using ConstantesInicio::TablaComplementos;

// Keeps the settings in a temporary folder and empties the global list of commands after each
// test, since ElMenuTieneUnItemPorFila and the others expect to see only their own rows.
class Complementos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // Both variables are in place before the base SetUp and removed after the base TearDown,
        // so the whole life of the test company runs against the temporary folder.
        qputenv("TMOX_REGISTRO", registro.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", registro.path().toLocal8Bit());
        EmpresaDePrueba::SetUp();
    }
    void TearDown() override
    {
        TablaComplementos.clear();
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
        qunsetenv("TMOX_REGISTRO");
        qunsetenv("XDG_RUNTIME_DIR");
    }
    // Builds key and row as the loader reads them: n is padded to two digits, so 1 gives
    // "SI46101", and the caption is padded to 30 characters, so the command begins at position 31.
    void fila(int n, const QString &caption, const QString &comando = {})
    {
        ejecuto(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
            ConexionGestion->Comillas(QStringLiteral("SI461%1").arg(n, 2, 10, QLatin1Char('0'))) +
            QLatin1Char(',') + ConexionGestion->Comillas(caption.leftJustified(30) + comando) +
            QLatin1Char(')'));
    }
    QTemporaryDir registro;
};

TEST_P(Complementos, ElMenuTieneUnItemPorFilaYLosComandosEsperanLosPermisos)
{
    fila(1, QStringLiteral("Reporte de Ventas"), QStringLiteral("/usr/bin/reporte"));
    fila(2, QStringLiteral("-"), QStringLiteral("ignorado"));
    fila(3, QStringLiteral("   "), QStringLiteral("/usr/bin/nada"));
    // A caption that fills its 30 characters leaves no blank before the command, so only the fixed
    // position separates the two.
    fila(4, QString(30, QLatin1Char('X')), QStringLiteral("/usr/bin/equis"));
    ConstantesInicio::CargoComplementos();
    // Rows 1, 2 and 4 remain, so row 4 sits at index 2. The list counts from 0 and the menu items
    // from 1, which makes it item 3.
    ASSERT_EQ(TablaComplementos.size(), 3) << "a blank caption makes the row ignored";
    EXPECT_TRUE(TablaComplementos[1].separador());
    EXPECT_TRUE(TablaComplementos[1].comando.isEmpty());
    EXPECT_EQ(TablaComplementos[2].caption, QString(30, QLatin1Char('X')));
    EXPECT_EQ(TablaComplementos[2].comando, QStringLiteral("/usr/bin/equis"));

    MDIMenuPrincipal ventana;
    ventana.CargoMenuComplementos();
    ASSERT_NE(ventana.Item(8, 3), nullptr);
    EXPECT_EQ(ventana.Item(8, 1)->text(), QStringLiteral("Reporte de Ventas"));
    EXPECT_FALSE(ventana.Item(8, 1)->isEnabled());
    EXPECT_TRUE(ventana.Item(8, 2)->isSeparator());
    EXPECT_EQ(ventana.Item(8, 4), nullptr);

    // Rebuilding on the same window must also remove the items of the previous list.
    TablaComplementos.clear();
    ventana.CargoMenuComplementos();
    ASSERT_NE(ventana.Item(8, 1), nullptr);
    EXPECT_TRUE(ventana.Item(8, 1)->text().isEmpty()) << "no add-ons: one empty item";
}

TEST_P(Complementos, NoSeCarganMasDeVeinticincoComandos)
{
    // Two rows beyond the limit of 25. The last one kept is number 25, so the surplus is cut from
    // the end of the key order.
    for (int n = 1; n <= 27; ++n)
        fila(n, QStringLiteral("Comando %1").arg(n), QStringLiteral("/bin/true"));
    ConstantesInicio::CargoComplementos();
    EXPECT_EQ(TablaComplementos.size(), 25);
    EXPECT_EQ(TablaComplementos.last().caption, QStringLiteral("Comando 25"));
}

// The line is split into arguments before the placeholders are replaced, and inserted text is not
// scanned again. So the blank in the company folder splits nothing, the %U% inside the company
// name stays, and the unknown %X% passes through. The user and the Access setting are inserted
// without their outer blanks.
TEST_P(Complementos, LosMarcadoresSeReemplazanEnCadaParteSinVolverABuscar)
{
    DirectorioEmpresaActual = QStringLiteral("/datos/empresa uno/");
    EmpresaActual = QStringLiteral("La %U% S.A.");
    ConexionGestion->AppUserLoggin = QStringLiteral("ANA     ");
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Access"),
                            QStringLiteral(" msaccess "));
    const QStringList partes = ConstantesInicio::ArmoComando(
        QStringLiteral("%Q%informe \"%P%ventas.mdb\" %N% %U%%U% %A% %X%"));
    // %N% and %U% bring their own leading slash, so "%U%%U%" becomes two slash-led copies in a
    // single argument.
    EXPECT_EQ(partes,
              (QStringList{QCoreApplication::applicationDirPath() + QStringLiteral("/informe"),
                           QStringLiteral("/datos/empresa uno/ventas.mdb"),
                           QStringLiteral("/La %U% S.A."), QStringLiteral("/ANA/ANA"),
                           QStringLiteral("msaccess"), QStringLiteral("%X%")}))
        << "a folder with blanks stays one argument; a name holding a placeholder is inserted "
           "unchanged";
}

TEST_P(Complementos, UnProgramaQueNoExisteSeInforma)
{
    fila(1, QStringLiteral("Roto"), QStringLiteral("/no/existe/programa --opcion"));
    ConstantesInicio::CargoComplementos();
    // The argument is the index in the loaded list, so 0 is the row numbered 1.
    ConstantesInicio::EjecutoComplemento(0);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Ejecutar Complemento"));
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("Aplicación /no/existe/programa --opcion Inexistente.\nVerifique el "
                             "Path o el nombre."));
}

TMOX_MOTORES_DE_PRUEBA(Complementos);

} // namespace
