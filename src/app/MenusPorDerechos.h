#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ConstantesInicio {

// What the users file grants the user for the menus: the rights string that governs the user
// (2000 characters) and whether the user may not change the password.
struct DerechosDeMenu
{
    QString derechos;
    bool noPuedeCambiarClave = false;
};

// The rights of the user (trimmed name) in the users file of the company folder given: its own
// string, or that of the user its profile names. ADMIN, ADMINP, an unknown user and a file that
// cannot be read get every position barred; SUPER always gets every position allowed.
DerechosDeMenu DerechosDelUsuario(const QString &carpeta, const QString &usuario);

// The menu items as the rights routine changes them: arrays and items numbered as the main
// window numbers them (1 the File menu, 2 Stock, 21 its first submenu, ...; items from 1,
// separators counted).
class DestinoDeMenus
{
public:
    virtual ~DestinoDeMenus() = default;
    // The caption of an item, "-" for a separator; nothing past the array's last item.
    virtual std::optional<QString> Texto(int arreglo, int indice) const = 0;
    virtual void Habilito(int arreglo, int indice, bool habilitado) = 0;
    virtual void Muestro(int arreglo, int indice, bool visible) = 0;
    virtual void PongoTexto(int arreglo, int indice, const QString &texto) = 0;
    // A top menu by its name (MNUStock, MNUCtasCtes, ...).
    virtual void HabilitoMenuSuperior(const QString &nombre) = 0;
};

// What the menus of a logged-in user depend on besides the menu itself.
struct SesionDeMenus
{
    QString usuario; // trimmed
    DerechosDeMenu derechos;
    bool controlDeClaves = false;
    bool impresoraFiscal = false;
    QString pais; // blank: Argentina
    QString etiquetaJurisdiccion;
};

// Opens every menu group, then sets the File menu by the user and password control, each
// option item by the rights string, the items of the fiscal printer, and the items and
// captions that depend on the country.
void AplicoDerechos(DestinoDeMenus &menu, const SesionDeMenus &sesion);

// Prepares the main window's menu for the user who has logged in (the first 8 characters of
// the logged-in user profile), from the open company's users file, password control, the
// fiscal-printer flag and the general data. Nothing happens while there is no main window.
// In a program that installed menus of its own, those are set instead.
void HabilitoMenus(const QString &usuario);

// For a program whose main window is another, with menus that follow the user by a rule of
// their own: installed at start-up, so that the shared windows that set the menus anew (the
// logical printers when they close) set that program's. Empty to go back to this one's.
void InstaloMenusDelPrograma(std::function<void(const QString &usuario)> habilito);

} // namespace ConstantesInicio
