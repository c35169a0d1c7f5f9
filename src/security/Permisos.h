#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class TablaBloqueos;

// The rights string of a user: one position per option of the main menu, allowed or barred,
// and the option tree in which an administrator switches them for one user.
namespace Permisos {

inline constexpr int kLargoDerechos = 2000;
// A barred position as the editor writes it; any character but the allowed one bars.
inline constexpr QChar kBarrado = u'A';

// The character that allows a position: byte 128 of the users file, as its code page reads it.
QChar Permitido();

// 1-based position of a menu item: group digit 2 to 9, item 1 to 25 (separators not counted),
// sub-item 1 to 9 or 0 for the item itself.
int Posicion(int grupo, int item, int subitem = 0);
// The position of an option node's key ("M" + group + item [+ sub-item]); 0 for any other key.
int PosicionDeClave(const QString &clave);
// The sub-menu array of an item (menu array, index with separators counted) whose sub-items
// have positions of their own; 0 for any other item.
int SubmenuGobernado(int arreglo, int indice);
bool EstaPermitida(const QString &derechos, int posicion);

// SUPER's rights: every position allowed.
QString DerechosDeSuper();
// A new user's rights before the tree is written into them: every position barred.
QString DerechosSinPermisos();

// True when the logged-in user (the first 8 characters of the logged-in user profile) is
// ADMIN, or when the header's administrator password is 0 (no password control).
bool FlagAdmin(const QString &perfilConectado, bool sinClaveAdministrador);
// True with the ADMIN flag; otherwise tells that ADMINP may not use the command.
bool ControlOpciones(bool flagAdmin);
// Whether the tree may be edited for the user being created or modified: only by ADMIN (or
// without password control), not for a user that takes its rights from a profile, never for
// SUPER.
bool ArbolEditable(bool enEdicion, bool flagAdmin, const QString &perfil, const QString &usuario);

} // namespace Permisos

// The four images of the tree's nodes.
namespace ImagenNodo {
inline constexpr int Barrado = 1;
inline constexpr int Permitido = 2;
inline constexpr int GrupoCerrado = 3;
inline constexpr int GrupoAbierto = 4;
} // namespace ImagenNodo

enum class ClaseNodo { Grupo, Opcion, Bloqueo, Ninguna };

struct NodoArbol
{
    QString clave;
    QString padre; // empty for a group node
    QString texto;
    int imagen = ImagenNodo::Barrado;
};

// The option tree as data: group nodes ("C" + group), option nodes ("M" + option code) and lock
// nodes ("B" + option code + form code + operation), kept in the order they were added, so
// that a parent always comes before its children.
class ArbolOpciones
{
public:
    static ClaseNodo Clase(const QString &clave);

    void Limpio();
    void Agrego(const QString &padre, const QString &clave, const QString &texto, int imagen);
    const QList<NodoArbol> &Nodos() const { return m_nodos; }
    const NodoArbol *Nodo(const QString &clave) const;
    // The image of a node; 0 when the tree has no such node.
    int Imagen(const QString &clave) const;
    // The image of a node's parent; 0 for a group node.
    int ImagenPadre(const QString &clave) const;
    int CantidadBloqueos(const QString &claveOpcion) const;

    // The image of one option or lock node; group nodes keep theirs.
    void PongoImagen(const QString &clave, int imagen);
    // The node (unless it is a group node) and every node below it get the image.
    void Children(const QString &clave, int imagen);
    // An option or lock node switches between barred and allowed; a group node stays.
    void Alterno(const QString &clave);
    // Every option and lock node gets the image.
    void PongoTodo(int imagen);

private:
    void pongoImagen(qsizetype indice, int imagen);

    QList<NodoArbol> m_nodos;
    QHash<QString, qsizetype> m_indices;
};

// An item of the main window's menu as the tree reads it.
struct ItemDeMenu
{
    QString texto;
    bool visible = true;
};
// Item `indice` (from 1, separators counted) of the menu array numbered as the main window
// numbers them; nothing past the last item.
using MenuDeOpciones = std::function<std::optional<ItemDeMenu>(int arreglo, int indice)>;

// What the user maintenance keeps in memory for one user: the plain name, the rights string
// and one lock string per entry of the lock-form table.
struct PermisosUsuario
{
    QString usuario;
    QString derechos;
    std::array<QString, 56> bloqueos;
};

namespace MantenimientoUsuarios {

// Builds the group and option nodes from the menu, then the lock nodes of the lock-form table,
// whose installation conditions are tested against the installation code given.
void ArmaTreeView(ArbolOpciones &arbol, const MenuDeOpciones &menu, const TablaBloqueos &tabla,
                  const QString &codigoInstalacion);

// Sets every option and lock node from the user's rights and lock strings.
void PoneTreeView(ArbolOpciones &arbol, const TablaBloqueos &tabla, const PermisosUsuario &usuario);

// The apply step: what the tree shows becomes the user's rights and lock strings (SUPER keeps
// every right and its lock strings).
void EscriboArbol(const ArbolOpciones &arbol, const TablaBloqueos &tabla, PermisosUsuario &usuario);

// Copies one node's state to every user named in the list but SUPER; answers the names of the
// users changed.
QStringList AplicarAtodos(const QString &clave, int imagen, int imagenPadre,
                          const TablaBloqueos &tabla, const QStringList &nombres,
                          QList<PermisosUsuario> &usuarios);

} // namespace MantenimientoUsuarios
