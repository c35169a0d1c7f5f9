/*
 * Adds menu items for the open company's installation code to two submenus of the main window and
 * routes numbered calls to that installation's windows and text routines. InstaloModificaciones
 * hands the remove, add and final steps to the company opening. The add step records each action
 * in a shared list and the remove step empties it, so removal has to run before the next add or
 * the items would pile up. A click comes back through AbroFormularioModificacion, which reads the
 * installation code again at that moment.
 */
#include "ModificacionesMenus.h"

#include "AperturaEmpresa.h"
#include "DatosGenerales.h"
#include "MDIMenuPrincipal.h"
#include "ModificacionesTextos.h"
#include "ParametrosConsulta.h"
#include "Ventanas.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace Modificaciones {

namespace {

// The items added, and the installation code they were added for.
QList<QPointer<QAction>> &agregados()
{
    // QPointer turns null by itself when Qt destroys an action along with its menu, so the list
    // can't hold a dangling pointer.
    static QList<QPointer<QAction>> items;
    return items;
}

QString instalacion()
{
    // Read afresh on each call, so the answer follows the company now loaded. Upper case matches
    // the literals it is compared with: " suld " gives "SULD".
    return DatosGenerales.NMOD.trimmed().toUpper();
}

struct ItemModificacion
{
    const char *codigo;
    int menu;   // 21 articles, 25 stock movements
    int indice; // its place in the menu array, after the standard items
    const char *texto;
    const char *ventana;
    // Handed back on a click to tell apart items of one menu; the "DAST" branch of the dispatch is
    // the one that looks at it.
    int subitem;
};

constexpr ItemModificacion kItems[] = {
    {"SULD", 21, 8, "&Descripcion Adicional", "MODDescripcionAdicional", 1},
    {"SULD", 25, 5, "Listado por &Centro de Costos", "MODListadoCentroCostos", 0},
    {"DAST", 21, 8, "&Consulta Artículos", "MODConsultaArticulos", 1},
    {"DAST", 21, 9, "&Consulta Stock Artículos", "MODConsultaStockArticulos", 2},
};

// The submenu of an array of the stock menu (21 articles, 25 movements).
QMenu *submenu(int menu)
{
    MDIMenuPrincipal *ventana = MDIMenuPrincipal::Instancia();
    if (ventana == nullptr)
        return nullptr;
    // Number 21 maps to position 1 and any other number to position 5, so a new menu number in
    // kItems needs its own case here.
    QAction *item = ventana->Item(2, menu == 21 ? 1 : 5);
    return item ? item->menu() : nullptr;
}

void abroHija(const char *ventana)
{
    MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    Ventanas::AbroHija(principal ? principal->Area() : nullptr, QString::fromLatin1(ventana));
}

void abroModal(const char *ventana)
{
    Ventanas::AbroDialogo(MDIMenuPrincipal::Instancia(), QString::fromLatin1(ventana));
    QCoreApplication::processEvents();
}

} // namespace

void AgregoMenusModificacion()
{
    for (const ItemModificacion &item : kItems) {
        if (instalacion() != QLatin1String(item.codigo))
            continue;
        QMenu *menu = submenu(item.menu);
        if (menu == nullptr)
            continue;
        QAction *accion = menu->addAction(QString::fromUtf8(item.texto));
        accion->setEnabled(Ventanas::Registrado(QString::fromLatin1(item.ventana)));
        // The action is also the context object, so the connection ends with it. The item is
        // captured by copy.
        QObject::connect(accion, &QAction::triggered, accion,
                         [item] { AbroFormularioModificacion(item.menu, item.subitem); });
        agregados().append(accion);
    }
}

void QuitoMenusModificacion()
{
    // Deleting an action also takes it out of its menu, and deleting a null pointer does nothing.
    for (const QPointer<QAction> &accion : agregados())
        delete accion.data();
    agregados().clear();
}

void EjecutoAlAbrirEmpresa()
{
}

void AbroFormularioModificacion(int numero, int subitem)
{
    const QString codigo = instalacion();
    if (codigo == QLatin1String("DAST")) {
        if (numero != 21)
            return;
        // A subitem other than 1 or 2 opens nothing.
        if (subitem == 1 || subitem == 2)
            abroHija(subitem == 1 ? "MODConsultaArticulos" : "MODConsultaStockArticulos");
        return;
    }
    if (codigo != QLatin1String("SULD"))
        return;
    switch (numero) {
    case 21:
        abroHija("MODDescripcionAdicional");
        break;
    case 25:
        abroModal("MODListadoCentroCostos");
        break;
    case 100:
        abroModal("MODItemSuld");
        break;
    case 200:
        GraboTextosDocumento();
        break;
    case 300:
        // CodigoConsulta is shared state: the caller sets it before dispatching 300, 400, 500 or
        // 600.
        LeoTextosDocumento(CodigoConsulta);
        break;
    case 400:
        LeoTextosPorItem(CodigoConsulta);
        break;
    case 410:
        GraboTextosItem();
        break;
    case 420:
        BorroTextos();
        break;
    case 500:
        LeoDescripcionArticulo(CodigoConsulta);
        break;
    case 600:
        LeoTextosItem(CodigoConsulta);
        break;
    default:
        break;
    }
}

void InstaloModificaciones()
{
    ConstantesInicio::InstaloModificaciones(
        {QuitoMenusModificacion, AgregoMenusModificacion, EjecutoAlAbrirEmpresa});
}

} // namespace Modificaciones
