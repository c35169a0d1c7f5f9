/*
 * Decides which menu entries the user of the session can choose, which ones are visible and how
 * some are captioned. HabilitoMenus gathers the user, the rights, the fiscal printer setting and
 * the country into a session, and AplicoDerechos applies it to a DestinoDeMenus in a fixed series
 * of passes. Entries are addressed by array number and position, counted from 1 with separators
 * included, so the literal numbers here must agree with the menu table. Rights come from a string
 * with one character per position, read through Permisos.
 */
#include "MenusPorDerechos.h"

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "CodePage.h"
#include "ConstantesPrograma.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "ImpresoraFiscal.h"
#include "MDIMenuPrincipal.h"
#include "Permisos.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace ConstantesInicio {

namespace {

const QLatin1String kAdmin("ADMIN");
const QLatin1String kAdminP("ADMINP");
const QLatin1String kSuper("SUPER");

// The eight groups of the rights string, in the order they are walked: the top menu, its item
// array and the position of its first item. The import menu is array 9 and the options menu 7.
struct Grupo
{
    const char *menu;
    int arreglo;
    // Groups start 250 positions apart, and an item takes ten: one for itself and nine for its
    // sub-items. A group thus holds 25 items, and the eight groups fill the 2000 positions
    // exactly, the last running from 1751 to 2000.
    int primera;
};
constexpr Grupo kGrupos[] = {
    {"MNUStock", 2, 1},           {"MNUCtasCtes", 3, 251},  {"MNUFacturacion", 4, 501},
    {"MNUProveedores", 5, 751},   {"MNUFondos", 6, 1001},   {"MNUImportacion", 9, 1251},
    {"MNUComplementos", 8, 1501}, {"MNUOpciones", 7, 1751},
};
constexpr int kComplementos = 8;
constexpr int kPosicionesPorItem = 10;

// In this sub-menu the sub-items are counted without its separators.
constexpr int kSubMenuSinSeparadores = 210;

bool esSeparador(const QString &texto)
{
    return texto.startsWith(QLatin1Char('-'));
}

// The rights string of the users file as the rights routines read it, always 2000 long.
QString derechosDe(const QByteArray &bytes)
{
    // Short rights are padded with kBarrado and long ones cut. Windows-1252 uses one byte per
    // character, so a position in the text is the same position in the stored bytes.
    return CodePage::desdeWindows1252(bytes).leftJustified(Permisos::kLargoDerechos,
                                                           Permisos::kBarrado, true);
}

// The main window's menu as the rights routine changes it.
class MenuDeLaVentana final : public DestinoDeMenus
{
public:
    explicit MenuDeLaVentana(MDIMenuPrincipal &ventana) : m_ventana(ventana) {}

    // nullopt marks the end of an array for the loops below, which stop at the first position
    // without an item. Separators are reported as "-", the form esSeparador recognizes.
    std::optional<QString> Texto(int arreglo, int indice) const override
    {
        const QAction *item = m_ventana.Item(arreglo, indice);
        if (!item)
            return std::nullopt;
        return item->isSeparator() ? QStringLiteral("-") : item->text();
    }
    void Habilito(int arreglo, int indice, bool habilitado) override
    {
        // Items whose window is not part of the program yet stay disabled.
        if (QAction *item = m_ventana.Item(arreglo, indice))
            MDIMenuPrincipal::Habilito(item, habilitado);
    }
    void Muestro(int arreglo, int indice, bool visible) override
    {
        if (QAction *item = m_ventana.Item(arreglo, indice))
            item->setVisible(visible);
    }
    void PongoTexto(int arreglo, int indice, const QString &texto) override
    {
        if (QAction *item = m_ventana.Item(arreglo, indice))
            item->setText(texto);
    }
    void HabilitoMenuSuperior(const QString &nombre) override
    {
        if (QMenu *menu = m_ventana.MenuSuperior(nombre))
            MDIMenuPrincipal::Habilito(menu->menuAction(), true);
    }

private:
    MDIMenuPrincipal &m_ventana;
};

// Gives the later passes a fresh start, so that what was barred for an earlier user does not stay
// barred. Sub-menu entries are left to subItems.
void abroTodo(DestinoDeMenus &menu)
{
    for (int i = 1; const std::optional<QString> texto = menu.Texto(1, i); ++i)
        if (!esSeparador(*texto))
            menu.Habilito(1, i, true);
    for (const Grupo &g : kGrupos) {
        menu.HabilitoMenuSuperior(QString::fromLatin1(g.menu));
        for (int i = 1; menu.Texto(g.arreglo, i); ++i)
            menu.Habilito(g.arreglo, i, true);
    }
}

// Without control of keys, entry 5 is open to everybody and 6 to 8 are closed. With it, 5 is for
// the two administrators, 6 and 8 are open, and 7 depends on the user's own flag.
void menuArchivo(DestinoDeMenus &menu, const SesionDeMenus &s)
{
    const bool administrador = s.usuario == kAdmin || s.usuario == kAdminP;
    menu.Habilito(1, 2, false);
    menu.Habilito(1, 3, false);
    menu.Habilito(1, 5, administrador || !s.controlDeClaves);
    menu.Habilito(1, 6, s.controlDeClaves);
    menu.Habilito(1, 7, s.controlDeClaves && !s.derechos.noPuedeCambiarClave);
    menu.Habilito(1, 8, s.controlDeClaves);
    menu.PongoTexto(1, 8,
                    s.controlDeClaves ? QStringLiteral("Ce&rrar Sesión de ") + s.usuario
                                      : QStringLiteral("Ce&rrar Sesión"));
    menu.Habilito(1, 10, false);
}

// With the parent at 61, third entry "R&equerimientos" of 210 reads position 64. In other
// sub-menus a separator uses up a number too. A tenth sub-item would read the position of the next
// item.
void subItems(DestinoDeMenus &menu, int submenu, int posicion, const QString &derechos)
{
    int subitem = 0;
    for (int j = 1; const std::optional<QString> texto = menu.Texto(submenu, j); ++j) {
        if (submenu == kSubMenuSinSeparadores) {
            if (esSeparador(*texto))
                continue;
            ++subitem;
        } else {
            subitem = j;
        }
        menu.Habilito(submenu, j, Permisos::EstaPermitida(derechos, posicion + subitem));
    }
}

void opciones(DestinoDeMenus &menu, const QString &derechos)
{
    for (const Grupo &g : kGrupos) {
        int caminados = 0;
        for (int i = 1; const std::optional<QString> texto = menu.Texto(g.arreglo, i); ++i) {
            if (esSeparador(*texto) || (g.arreglo == kComplementos && texto->trimmed().isEmpty()))
                continue;
            // Separators do not count but barred items do: "&Movimientos", fifth in array 2, is
            // its fourth item and gets 1 + 10 * 3 = 31. Allowed items are not enabled here, since
            // abroTodo already did it.
            const int posicion = g.primera + kPosicionesPorItem * caminados++;
            if (!Permisos::EstaPermitida(derechos, posicion)) {
                // A barred item's sub-menu is left as it was: it cannot be reached anyway.
                menu.Habilito(g.arreglo, i, false);
                continue;
            }
            if (const int submenu = Permisos::SubmenuGobernado(g.arreglo, i))
                subItems(menu, submenu, posicion, derechos);
        }
    }
}

// Only disables, so it has to follow opciones, where subItems may enable entries 33/5 and 318/2
// again.
void impresoraFiscal(DestinoDeMenus &menu, bool hayFiscal)
{
    if (hayFiscal) {
        // The fiscal printer prints these vouchers itself as they are issued.
        menu.Habilito(33, 5, false);
        menu.Habilito(4, 3, false);
        menu.Habilito(318, 2, false);
    } else {
        // Both "&Cierre Impresora Fiscal" items.
        menu.Habilito(4, 14, false);
        menu.Habilito(3, 24, false);
    }
}

void muestroDesde(DestinoDeMenus &menu, int arreglo, int desde, int hasta, bool visible)
{
    for (int i = desde; i <= hasta; ++i)
        menu.Muestro(arreglo, i, visible);
}

// The items that only some countries use, and the captions of each country's tax books.
void porPais(DestinoDeMenus &menu, const SesionDeMenus &s)
{
    const bool argentina = s.pais.isEmpty();
    const bool paraguay = s.pais == QLatin1String("P");
    const bool chile = s.pais == QLatin1String("C");

    // The ranges take in a neighbouring separator, so that hiding items does not leave two in a
    // row or one at the end.
    muestroDesde(menu, 3, 23, 28, argentina);
    muestroDesde(menu, 32, 5, 6, argentina);
    menu.Muestro(33, 6, argentina);
    muestroDesde(menu, 4, 13, 16, argentina);
    muestroDesde(menu, 5, 21, 22, argentina);
    muestroDesde(menu, 51, 3, 8, argentina);
    muestroDesde(menu, 3, 18, 19, argentina || paraguay);
    menu.Muestro(5, 16, argentina || paraguay);

    if (chile) {
        menu.PongoTexto(3, 14, QStringLiteral("&Libro de Ventas"));
        menu.PongoTexto(5, 11, QStringLiteral("&Libro de Compras"));
        menu.PongoTexto(7, 5, QStringLiteral("&Regiónes, Transportes, Aduanas y Países"));
        return;
    }
    // Written again for every other country, because an earlier company may have left the captions
    // of "C". A label "Provincia" gives "&Provincias, Transportes, Aduanas y Países".
    menu.PongoTexto(3, 14, QStringLiteral("&Subdiarios"));
    menu.PongoTexto(5, 11, QStringLiteral("&Subdiarios"));
    menu.PongoTexto(7, 5,
                    QLatin1Char('&') + s.etiquetaJurisdiccion +
                        QStringLiteral("s, Transportes, Aduanas y Países"));
    // The parents of 317 and 516 were hidden above for these countries, so their entries can stay
    // as they are.
    if (!argentina && !paraguay)
        return;
    menu.PongoTexto(317, 1,
                    paraguay ? QStringLiteral("&Soporte Magnético Libro Ventas/Compras")
                             : QStringLiteral("&Soportes Magnéticos"));
    menu.PongoTexto(516, 1,
                    paraguay ? QStringLiteral("&Soporte Magnético Libro Ventas/Compras")
                             : QStringLiteral("&Soportes Magnéticos"));
    menu.PongoTexto(516, 2,
                    paraguay ? QStringLiteral("&Soporte Magnético Retenciones")
                             : QStringLiteral("&C.I.T.I. - Compras"));
    for (int i = 2; menu.Texto(317, i); ++i)
        menu.Muestro(317, i, argentina);
    // Starts at 3 where 317 starts at 2: country "P" keeps two entries here, both with a variant
    // in the menu table.
    for (int i = 3; menu.Texto(516, i); ++i)
        menu.Muestro(516, i, argentina);
}

} // namespace

// Begins with no permissions, which is what remains when the file cannot be read or the user is
// not in it. SUPER is handled last and so overrides whatever the file gave.
DerechosDeMenu DerechosDelUsuario(const QString &carpeta, const QString &usuario)
{
    const QString nombre = usuario.trimmed();
    DerechosDeMenu d{Permisos::DerechosSinPermisos(), false};
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    // The administrators keep no user record and get no option rights.
    if (nombre != kAdmin && nombre != kAdminP &&
        ArchivoUsuarios::Leo(carpeta, cabecera, usuarios, TituloPrograma())) {
        const auto propio =
            std::find_if(usuarios.cbegin(), usuarios.cend(),
                         [&](const ArchivoUsuarios::Usuario &u) { return u.Nombre == nombre; });
        if (propio != usuarios.cend()) {
            d.noPuedeCambiarClave = propio->NoPuedeCambiar;
            QByteArray derechos = propio->Derechos;
            if (!propio->Perfil.isEmpty()) {
                const QHash<int, ArchivoUsuarios::NombresGuardados> guardados =
                    ArchivoUsuarios::LeoNombresGuardados(carpeta);
                const QByteArray perfil = guardados.value(propio->Registro).perfil;
                // A profile that names nobody leaves the user's own rights.
                for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios)) {
                    if (!perfil.isEmpty() && guardados.value(u.Registro).nombre == perfil) {
                        // The profile's rights replace the user's own entirely, while
                        // noPuedeCambiarClave stays the user's. The first record with that name
                        // wins, and its own profile is not followed.
                        derechos = u.Derechos;
                        break;
                    }
                }
            }
            d.derechos = derechosDe(derechos);
        }
    }
    if (nombre == kSuper)
        d.derechos = Permisos::DerechosDeSuper();
    return d;
}

// The order matters: abroTodo would undo the passes after it, and impresoraFiscal must have the
// last word on enabling. porPais touches only visibility and captions.
void AplicoDerechos(DestinoDeMenus &menu, const SesionDeMenus &sesion)
{
    abroTodo(menu);
    menuArchivo(menu, sesion);
    opciones(menu, sesion.derechos.derechos);
    impresoraFiscal(menu, sesion.impresoraFiscal);
    porPais(menu, sesion);
}

namespace {

std::function<void(const QString &)> &menusDelPrograma()
{
    static std::function<void(const QString &)> habilito;
    return habilito;
}

} // namespace

// Replaces the function installed before; an empty one brings back the handling of the main window
// in HabilitoMenus.
void InstaloMenusDelPrograma(std::function<void(const QString &usuario)> habilito)
{
    menusDelPrograma() = std::move(habilito);
}

void HabilitoMenus(const QString &usuario)
{
    if (menusDelPrograma()) {
        menusDelPrograma()(usuario);
        return;
    }
    MDIMenuPrincipal *ventana = MDIMenuPrincipal::Instancia();
    if (!ventana)
        return;
    MenuDeLaVentana menu(*ventana);
    // The globals are read at this moment, so a change of user or company needs a new call. Name
    // and country are trimmed because they are compared exactly.
    const SesionDeMenus sesion{usuario.trimmed(),
                               DerechosDelUsuario(DirectorioEmpresaActual, usuario),
                               ControlDeClaves,
                               ImpresoraFiscalTerminal,
                               DatosGenerales.PAIS.trimmed(),
                               EtiquetaJurisdiccion};
    AplicoDerechos(menu, sesion);
}

} // namespace ConstantesInicio
