#pragma once

#include <QStringList>

#include <span>

class QMdiArea;
class QWidget;

// The business menus of the main window ("&Stock" to "&Opciones"): each item with its caption
// and what choosing it does. The windows come from the registry of `Ventanas`.
namespace MenuPrincipalOpciones {

enum class Accion {
    Ninguna,                // does nothing
    Hija,                   // non-modal child, hourglass while it loads, restored if minimized
    HijaSinReloj,           // the same without the hourglass
    HijaSinRelojNiRestauro, // neither the hourglass nor the restore of a minimized window
    Dialogo,                // modal; the click goes on once it closes
    EditoConexion,          // the company's base ini in the text editor
    VeoLogDeErrores,        // the company's error log in the text editor
};

// A window and how it opens; `parametro` (nullptr for none) goes to `ParametroFormulario` just
// before it opens.
struct Apertura
{
    Accion accion = Accion::Ninguna;
    const char *formulario = nullptr;
    const char *parametro = nullptr;
};

// Another opening that the company's country code (`PAIS`) or installation code (`NMOD`)
// selects in place of the design one.
enum class Condicion { Ninguna, Pais, Instalacion };
struct Variante
{
    Condicion condicion = Condicion::Ninguna;
    const char *valor = nullptr;
    Apertura apertura;
};

// One item of a menu array, in menu order; "-" is a separator and a submenu parent names the
// array of its items.
struct FilaMenu
{
    int arreglo;
    const char *texto;
    int submenu = 0;
    Apertura apertura = {};
    Variante variante = {};
};

std::span<const FilaMenu> Filas();

// The opening in force for the open company: the variant when its condition holds.
Apertura AperturaVigente(const FilaMenu &fila);

// True when the item can work: it acts by itself, or its design window is registered; an item
// that opens nothing is not. The menus are built before any company is open, so the variant a
// company selects cannot count.
bool Disponible(const FilaMenu &fila);

// Does what the item is for: children in `area`, dialogs over `padre`. False when the window
// in force is not registered (nothing was done).
bool Ejecuto(const FilaMenu &fila, QMdiArea *area, QWidget *padre);

// Every form the menus open, in the design or in a variant, sorted and each once.
QStringList Formularios();
// Those of them whose window is not registered: the windows not built yet.
QStringList Pendientes();

} // namespace MenuPrincipalOpciones
