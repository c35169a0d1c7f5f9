// Every window the menus open is registered by its folder or listed as not built yet, and the
// list holds nothing else; the dialogs that windows open by name are registered too.

#include "MenuPrincipalOpciones.h"
#include "RegistroVentanas.h"
#include "Ventanas.h"
#include "VentanasPendientes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>

namespace {

// Three sources have to agree here: the form names the menu reports, the names Ventanas answers
// for after RegistroVentanas has run, and the kVentanasPendientes array, which this helper copies
// into a QStringList in array order. Each test calls RegistroVentanas itself, so neither relies on
// the other having run first.
QStringList pendientes()
{
    QStringList lista;
    for (const char *f : kVentanasPendientes)
        lista << QString::fromLatin1(f);
    return lista;
}

TEST(VentanasDelMenu, CadaUnaEstaRegistradaOEnLaListaDePendientes)
{
    RegistroVentanas();
    const QStringList formularios = MenuPrincipalOpciones::Formularios();
    const QStringList lista = pendientes();
    // With no forms at all the loop over them would check nothing, so the test stops here.
    ASSERT_FALSE(formularios.isEmpty());
    EXPECT_TRUE(std::is_sorted(lista.cbegin(), lista.cend()))
        << "la lista de pendientes va en orden, una ventana por línea";
    // Comparing neighbours finds every repeated name only because the list is sorted, which puts
    // equal names side by side.
    EXPECT_EQ(std::adjacent_find(lista.cbegin(), lista.cend()), lista.cend());
    for (const QString &f : formularios)
        EXPECT_TRUE(Ventanas::Registrado(f) || lista.contains(f))
            << f.toStdString() << ": ni registrada por su carpeta ni en la lista de pendientes";
    for (const QString &f : lista) {
        EXPECT_TRUE(formularios.contains(f)) << f.toStdString() << ": el menú no la abre";
        EXPECT_FALSE(Ventanas::Registrado(f))
            << f.toStdString() << ": ya está registrada, quítela de la lista de pendientes";
    }
    // List equality also compares order, so Pendientes() has to return the names in the array's
    // order.
    EXPECT_EQ(MenuPrincipalOpciones::Pendientes(), lista);
    std::cout << "Ventanas del menú: " << formularios.size() - lista.size() << " registradas, "
              << lista.size() << " pendientes de " << formularios.size() << '\n';
}

TEST(VentanasDelMenu, LosDialogosQueSeAbrenPorNombreEstanRegistrados)
{
    RegistroVentanas();
    for (const char *f : {"FRMBuscar", "FRMConfigurar", "FRMFiltro", "FRMOrdenar", "FRMConsulta",
                          "FRMSeleccionEmpresa", "FRMAgregarEmpresa", "FRMConfigurarBaseIni"})
        EXPECT_TRUE(Ventanas::Registrado(QString::fromLatin1(f))) << f;
}

} // namespace
