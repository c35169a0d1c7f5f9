// The consolidator's main window on SQLite and on PostgreSQL: which items work in each state,
// the users' "CS" locks on the steps, and the refusals while another window is loaded.

#include "ConexionesConsolidador.h"
#include "EmpresaDePrueba.h"
#include "MenuConsolidador.h"
#include "PerfilUsuario.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <memory>
#include <optional>

namespace {

using Consolidador::MDIMenuPrincipal;

// The step windows the test registers: the others are not part of the program.
const std::pair<MDIMenuPrincipal::Arreglo, int> kRegistrados[] = {
    {MDIMenuPrincipal::Generar, 1},
    {MDIMenuPrincipal::Generar, 2},
    {MDIMenuPrincipal::Actualizar, 1},
};

class MenuDelConsolidador : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        for (const auto &[arreglo, item] : kRegistrados)
            Ventanas::Registro(MDIMenuPrincipal::FormularioPaso(arreglo, item),
                               [](QWidget *padre) -> QWidget * { return new QDialog(padre); });
        ventana = std::make_unique<MDIMenuPrincipal>();
        PerfilUsuario.clear();
    }
    void TearDown() override
    {
        ventana.reset();
        for (const auto &[arreglo, item] : kRegistrados)
            Ventanas::Retiro(MDIMenuPrincipal::FormularioPaso(arreglo, item));
        EmpresaDePrueba::TearDown();
    }

    // The enabled items of a step menu, by number.
    QList<int> habilitados(MDIMenuPrincipal::Arreglo arreglo) const
    {
        QList<int> items;
        for (int item = 1; item <= MDIMenuPrincipal::kPasos; ++item)
            if (ventana->Item(arreglo, item)->isEnabled())
                items << item;
        return items;
    }

    std::unique_ptr<MDIMenuPrincipal> ventana;
};

TEST_P(MenuDelConsolidador, SinEmpresaSoloArchivoYAyudaYLosPasosEsperanUnUsuario)
{
    EXPECT_FALSE(ventana->Menu(MDIMenuPrincipal::Generar)->menuAction()->isEnabled());
    EXPECT_FALSE(ventana->Menu(MDIMenuPrincipal::Actualizar)->menuAction()->isEnabled());
    EXPECT_TRUE(ventana->Item(MDIMenuPrincipal::Archivo, 1)->isEnabled());
    EXPECT_FALSE(ventana->Item(MDIMenuPrincipal::Archivo, 3)->isEnabled());
    EXPECT_TRUE(ventana->Item(MDIMenuPrincipal::Archivo, 5)->isEnabled());
    // Every step is listed, those still to come disabled with their status tip.
    for (MDIMenuPrincipal::Arreglo arreglo :
         {MDIMenuPrincipal::Generar, MDIMenuPrincipal::Actualizar}) {
        EXPECT_EQ(ventana->Menu(arreglo)->actions().size(), MDIMenuPrincipal::kPasos);
        EXPECT_TRUE(ventana->Item(arreglo, 9)->isVisible());
        EXPECT_EQ(ventana->Item(arreglo, 9)->statusTip(),
                  QStringLiteral("Esta opción aún no está disponible."));
    }

    ventana->Panel(1)->setText(QStringLiteral("Prueba"));
    ventana->HabilitoMenusProcesos(QStringLiteral("SUPER"));
    EXPECT_TRUE(ventana->Menu(MDIMenuPrincipal::Generar)->menuAction()->isEnabled());
    EXPECT_EQ(habilitados(MDIMenuPrincipal::Generar), (QList<int>{1, 2}));
    EXPECT_EQ(habilitados(MDIMenuPrincipal::Actualizar), QList<int>{1});
    // Compaction waits for the intermediate database, whatever the session.
    EXPECT_FALSE(ventana->Item(MDIMenuPrincipal::Archivo, 3)->isEnabled());

    ventana->SinEmpresa();
    EXPECT_FALSE(ventana->Menu(MDIMenuPrincipal::Generar)->menuAction()->isEnabled());
    EXPECT_FALSE(ventana->Menu(MDIMenuPrincipal::Actualizar)->menuAction()->isEnabled());
    EXPECT_TRUE(ventana->Panel(1)->text().isEmpty());
}

TEST_P(MenuDelConsolidador, LosBloqueosCSDelUsuarioApaganSusPasos)
{
    // Position N locks item N of "&Generar", position 15 + N item N of "&Actualizar".
    const auto bloqueo = [](std::initializer_list<int> posiciones) {
        QString f(100, u'N');
        for (int p : posiciones)
            f[p - 1] = u'S';
        return f;
    };
    struct Caso
    {
        const char *usuario;
        std::optional<QString> bloqueos;
        QList<int> generar;
        QList<int> actualizar;
    };
    const Caso casos[] = {
        {"VENTAS", std::nullopt, {1, 2}, {1}},
        {"VENTAS", bloqueo({1}), {2}, {1}},
        {"VENTAS", bloqueo({2, 16}), {1}, {}},
        // A lock on an item still to come changes nothing.
        {"VENTAS", bloqueo({3, 17}), {1, 2}, {1}},
        {"SUPER", bloqueo({1, 2, 16}), {1, 2}, {1}},
    };
    for (const Caso &caso : casos) {
        const QString usuario = QString::fromLatin1(caso.usuario);
        ejecuto(QStringLiteral("DELETE FROM TABLAS"));
        if (caso.bloqueos)
            filaTablas(QStringLiteral("SI051") + RutinasPemrin::CompletoEspacios(usuario, 8) +
                           QStringLiteral("CS"),
                       *caso.bloqueos);
        ventana->SinEmpresa();
        ventana->HabilitoMenusProcesos(usuario);
        const std::string donde =
            usuario.toStdString() + " " +
            caso.bloqueos.value_or(QStringLiteral("-")).left(20).toStdString();
        EXPECT_EQ(habilitados(MDIMenuPrincipal::Generar), caso.generar) << donde;
        EXPECT_EQ(habilitados(MDIMenuPrincipal::Actualizar), caso.actualizar) << donde;
    }
}

TEST_P(MenuDelConsolidador, ConOtraVentanaCargadaArchivoYElCierreSeRehusan)
{
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    // A window loaded and hidden counts as one shown.
    auto otra = std::make_unique<QDialog>(ventana.get());
    const QString antesDe = QStringLiteral(
        "Hay Formularios o Procesos ejecutándose. Cierre los Formularios o termine los Procesos "
        "antes de ");

    ventana->Item(MDIMenuPrincipal::Archivo, 5)->trigger();
    ventana->Item(MDIMenuPrincipal::Archivo, 1)->trigger();
    // The control box.
    ventana->close();
    EXPECT_EQ(dialogos.textos(), (QStringList{antesDe + QStringLiteral("seleccionar esta opción."),
                                              antesDe + QStringLiteral("seleccionar esta opción."),
                                              antesDe + QStringLiteral("salir del sistema.")}));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_TRUE(ConexionGestion->State());

    // Alone, the control box closes it, and the connections go with it.
    otra.reset();
    dialogos.olvido();
    ventana->close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ventana->isVisible(); }));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_FALSE(ConexionGestion->State());
}

TMOX_MOTORES_DE_PRUEBA(MenuDelConsolidador);

} // namespace
