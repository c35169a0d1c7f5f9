/*
 * Turns a user's rights string and lock strings into a tree of options and back again.
 * ArmaTreeView builds the nodes from the menu, PoneTreeView sets their images from one user's
 * strings, the methods of ArbolOpciones change the images, and EscriboArbol writes them back into
 * the strings. What ties the steps together is the node key: the position in the rights string is
 * computed from its digits, so the numbering in ArmaTreeView and the arithmetic in Posicion must
 * agree. AplicarAtodos skips the tree and writes one node's state straight into several users.
 */
#include "Permisos.h"

#include "Bloqueos.h"
#include "CodePage.h"
#include "Dialogos.h"

#include <QSet>

namespace {

// This name is handled apart: EscriboArbol gives it full rights whatever the tree shows,
// AplicarAtodos passes over it and ArbolEditable refuses it. Names are trimmed before the
// comparison, and letter case counts.
const QString kSuper = QStringLiteral("SUPER");

// The eight groups of the rights string: group digit, the main window's menu array and the
// root caption. The import menu is array 9 and the options menu array 7.
struct Grupo
{
    int digito;
    int arreglo;
    const char *texto;
};
constexpr Grupo kGrupos[] = {
    {2, 2, "Stock"},  {3, 3, "Clientes"},    {4, 4, "Facturación"},  {5, 5, "Proveedores"},
    {6, 6, "Fondos"}, {7, 9, "Importación"}, {8, 8, "Complementos"}, {9, 7, "Opciones"},
};
constexpr int kGrupoComplementos = 8;

// The items whose sub-menu has positions of its own: menu array, the item's index in it
// (separators counted) and the sub-menu's array.
struct SubMenu
{
    int arreglo;
    int indice;
    int submenu;
};
// The sub-menu number has to be listed because it does not follow from the index: in array 3,
// index 18 leads to 317 and index 20 to 318.
constexpr SubMenu kSubMenus[] = {
    {2, 1, 21},   {2, 2, 22},   {2, 3, 23},   {2, 5, 25},   {2, 7, 27},   {2, 10, 210},
    {2, 12, 212}, {2, 13, 213}, {2, 14, 214}, {2, 17, 217}, {3, 1, 31},   {3, 2, 32},
    {3, 3, 33},   {3, 7, 37},   {3, 18, 317}, {3, 20, 318}, {3, 22, 320}, {3, 26, 321},
    {4, 6, 46},   {4, 8, 48},   {4, 10, 410}, {5, 1, 51},   {5, 15, 515}, {5, 16, 516},
    {5, 20, 520}, {5, 22, 522},
};

// Keys are cut at fixed places when read back, so 7 must become "07".
QString dosCifras(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The caption less its first "&".
QString sinAcelerador(QString texto)
{
    const qsizetype i = texto.indexOf(QLatin1Char('&'));
    if (i >= 0)
        texto.remove(i, 1);
    return texto;
}

// Puts one character into a fixed-position string, filling it first when it is short.
void pongoEn(QString &texto, int posicion, QChar caracter, QChar relleno)
{
    // Positions count from 1. Setting position 3 of an empty string with a blank filler gives two
    // blanks and then the character.
    if (texto.size() < posicion)
        texto = texto.leftJustified(posicion, relleno);
    texto[posicion - 1] = caracter;
}

// The pointer leads into the caller's list, so it holds only while that list is not changed in
// size. The first trimmed match wins.
PermisosUsuario *buscoUsuario(QList<PermisosUsuario> &usuarios, const QString &nombre)
{
    for (PermisosUsuario &u : usuarios)
        if (u.usuario.trimmed() == nombre.trimmed())
            return &u;
    return nullptr;
}

// What a node tells of one user: an option node its rights position, a lock node its lock.
void escriboNodo(const QString &clave, int imagen, int imagenPadre, const TablaBloqueos &tabla,
                 PermisosUsuario &usuario)
{
    switch (ArbolOpciones::Clase(clave)) {
    case ClaseNodo::Opcion:
        pongoEn(usuario.derechos, Permisos::PosicionDeClave(clave),
                imagen == ImagenNodo::Permitido ? Permisos::Permitido() : Permisos::kBarrado,
                Permisos::kBarrado);
        break;
    case ClaseNodo::Bloqueo: {
        // A lock under a barred option is stored as not barred.
        const int entrada = tabla.IndiceDe(FormaDeClave(clave));
        // A form that has no entry in the table has no lock string to write to.
        if (entrada < 0)
            break;
        // Nothing shows on screen for this: PoneTreeView displays any lock under a barred option
        // as barred. Once the option is allowed and the user is loaded again, the lock appears
        // open.
        const bool barrado = imagen == ImagenNodo::Barrado && imagenPadre == ImagenNodo::Permitido;
        // Operation 2 lands on the third character. Positions skipped on the way are filled with
        // blanks, which PoneTreeView reads as not barred.
        pongoEn(usuario.bloqueos[entrada], OperacionDeClave(clave) + 1,
                QLatin1Char(barrado ? 'S' : 'N'), QLatin1Char(' '));
        break;
    }
    case ClaseNodo::Grupo:
    case ClaseNodo::Ninguna:
        break;
    }
}

} // namespace

namespace Permisos {

int SubmenuGobernado(int arreglo, int indice)
{
    for (const SubMenu &s : kSubMenus)
        if (s.arreglo == arreglo && s.indice == indice)
            return s.submenu;
    return 0;
}

QChar Permitido()
{
    // Byte 0x80 is the euro sign in Windows-1252. It is decoded once, on the first call, and kept.
    static const QChar caracter = CodePage::desdeWindows1252(QByteArray(1, char(0x80))).at(0);
    return caracter;
}

int Posicion(int grupo, int item, int subitem)
{
    // A group takes 250 positions and an item 10. Group 2, item 1 gives 1; group 9, item 25,
    // sub-item 9 gives 1750 + 240 + 9 + 1 = 2000, the last position. Nothing checks the ranges
    // here: item 26 of group 2 would give 251, which is item 1 of group 3, and sub-item 10 would
    // fall on the next item.
    return (grupo - 2) * 250 + (item - 1) * 10 + subitem + 1;
}

int PosicionDeClave(const QString &clave)
{
    if (ArbolOpciones::Clase(clave) != ClaseNodo::Opcion)
        return 0;
    // "M30502" is group 3, item 5, sub-item 2, position 250 + 40 + 2 + 1 = 293. In "M305" the last
    // slice is empty and converts to 0, which stands for the item itself.
    const int grupo = clave.mid(1, 1).toInt();
    const int item = clave.mid(2, 2).toInt();
    const int subitem = clave.mid(4, 2).toInt();
    return Posicion(grupo, item, subitem);
}

bool EstaPermitida(const QString &derechos, int posicion)
{
    // The range test comes first, so position 0 (a key that is not an option) and positions past
    // the end of a short string count as barred.
    return posicion >= 1 && posicion <= derechos.size() && derechos[posicion - 1] == Permitido();
}

QString DerechosDeSuper()
{
    return QString(kLargoDerechos, Permitido());
}

QString DerechosSinPermisos()
{
    return QString(kLargoDerechos, kBarrado);
}

bool FlagAdmin(const QString &perfilConectado, bool sinClaveAdministrador)
{
    // The whole trimmed name is compared, so ADMINP does not pass for ADMIN.
    return sinClaveAdministrador || perfilConectado.left(8).trimmed() == QLatin1String("ADMIN");
}

bool ControlOpciones(bool flagAdmin)
{
    if (!flagAdmin)
        Dialogos::MsgBox(QStringLiteral("Opción no disponible para el usuario ADMINP"),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Usuarios y Contraseñas"));
    return flagAdmin;
}

bool ArbolEditable(bool enEdicion, bool flagAdmin, const QString &perfil, const QString &usuario)
{
    return enEdicion && flagAdmin && perfil.trimmed().isEmpty() && usuario.trimmed() != kSuper;
}

} // namespace Permisos

ClaseNodo ArbolOpciones::Clase(const QString &clave)
{
    if (clave.startsWith(QLatin1Char('C')))
        return ClaseNodo::Grupo;
    if (clave.startsWith(QLatin1Char('M')))
        return ClaseNodo::Opcion;
    if (clave.startsWith(QLatin1Char('B')))
        return ClaseNodo::Bloqueo;
    return ClaseNodo::Ninguna;
}

void ArbolOpciones::Limpio()
{
    // The index holds positions in the list, so both must be emptied together.
    m_nodos.clear();
    m_indices.clear();
}

void ArbolOpciones::Agrego(const QString &padre, const QString &clave, const QString &texto,
                           int imagen)
{
    // The size before the append is the new node's position. If a key were added twice, both nodes
    // would stay in the list but lookups would find the later one.
    m_indices.insert(clave, m_nodos.size());
    m_nodos.append({clave, padre, texto, imagen});
}

// The pointer leads into the node list, so do not keep it across Agrego or Limpio.
const NodoArbol *ArbolOpciones::Nodo(const QString &clave) const
{
    const auto it = m_indices.constFind(clave);
    return it == m_indices.cend() ? nullptr : &m_nodos[*it];
}

int ArbolOpciones::Imagen(const QString &clave) const
{
    const NodoArbol *nodo = Nodo(clave);
    return nodo ? nodo->imagen : 0;
}

int ArbolOpciones::ImagenPadre(const QString &clave) const
{
    const NodoArbol *nodo = Nodo(clave);
    return nodo ? Imagen(nodo->padre) : 0;
}

int ArbolOpciones::CantidadBloqueos(const QString &claveOpcion) const
{
    int cantidad = 0;
    // Only locks hanging directly from the option count, not those of its sub-options.
    for (const NodoArbol &n : m_nodos)
        if (n.padre == claveOpcion && Clase(n.clave) == ClaseNodo::Bloqueo)
            ++cantidad;
    return cantidad;
}

void ArbolOpciones::pongoImagen(qsizetype indice, int imagen)
{
    // All image changes after Agrego pass through here, which is what keeps a group from ever
    // becoming barred. PoneTreeView relies on that when it tests the parent's image.
    if (Clase(m_nodos[indice].clave) != ClaseNodo::Grupo)
        m_nodos[indice].imagen = imagen;
}

void ArbolOpciones::PongoImagen(const QString &clave, int imagen)
{
    const auto it = m_indices.constFind(clave);
    if (it != m_indices.cend())
        pongoImagen(*it, imagen);
}

void ArbolOpciones::Children(const QString &clave, int imagen)
{
    const auto it = m_indices.constFind(clave);
    if (it == m_indices.cend())
        return;
    // Parents come before their children, so one pass from the node finds all below it.
    QSet<QString> rama{clave};
    pongoImagen(*it, imagen);
    // The loop runs to the end of the list because a branch need not be contiguous: ArmaTreeView
    // appends the locks after the options of all groups.
    for (qsizetype i = *it + 1; i < m_nodos.size(); ++i) {
        if (rama.contains(m_nodos[i].padre)) {
            rama.insert(m_nodos[i].clave);
            pongoImagen(i, imagen);
        }
    }
}

void ArbolOpciones::Alterno(const QString &clave)
{
    const auto it = m_indices.constFind(clave);
    if (it == m_indices.cend())
        return;
    const int actual = m_nodos[*it].imagen;
    // Only this node changes; the nodes below it keep their images until Children is called.
    pongoImagen(*it, actual == ImagenNodo::Barrado ? ImagenNodo::Permitido : ImagenNodo::Barrado);
}

void ArbolOpciones::PongoTodo(int imagen)
{
    for (qsizetype i = 0; i < m_nodos.size(); ++i)
        pongoImagen(i, imagen);
}

namespace MantenimientoUsuarios {

void ArmaTreeView(ArbolOpciones &arbol, const MenuDeOpciones &menu, const TablaBloqueos &tabla,
                  const QString &codigoInstalacion)
{
    arbol.Limpio();
    for (const Grupo &g : kGrupos) {
        const QString raiz = QLatin1Char('C') + QString::number(g.digito);
        arbol.Agrego({}, raiz, QString::fromUtf8(g.texto), ImagenNodo::GrupoCerrado);
        int item = 0;
        // Only an empty answer from the menu ends this loop, so the callback must give one past
        // the last item.
        for (int indice = 1;; ++indice) {
            const std::optional<ItemDeMenu> leido = menu(g.arreglo, indice);
            if (!leido)
                break;
            // Hidden items keep their number, so hiding one never moves the others; add-on
            // commands are all shown, and a blank one takes no number.
            const bool complemento = g.digito == kGrupoComplementos;
            const QString texto = complemento ? leido->texto.trimmed() : leido->texto;
            if (texto.startsWith(QLatin1Char('-')) || (complemento && texto.isEmpty()))
                continue;
            ++item;
            if (!complemento && !leido->visible)
                continue;
            // The item number leaves separators out while the index counts them: if index 2 of
            // group 2 is a separator, index 3 gets the key "M202".
            const QString clave = QLatin1Char('M') + QString::number(g.digito) + dosCifras(item);
            arbol.Agrego(raiz, clave, sinAcelerador(leido->texto), ImagenNodo::Barrado);
            // The lookup takes the menu index and not the item number, since kSubMenus counts
            // separators.
            const int submenu = complemento ? 0 : Permisos::SubmenuGobernado(g.arreglo, indice);
            if (submenu == 0)
                continue;
            // Sub-items are numbered by their raw index, so hidden ones keep their number here
            // too.
            for (int i = 1;; ++i) {
                const std::optional<ItemDeMenu> sub = menu(submenu, i);
                if (!sub)
                    break;
                if (sub->visible)
                    arbol.Agrego(clave, clave + dosCifras(i), sinAcelerador(sub->texto),
                                 ImagenNodo::Barrado);
            }
        }
    }
    // Locks come last because the options they hang from must already be in the tree.
    ArmaTreeViewBloqueos(arbol, tabla, codigoInstalacion);
    ArmaTreeViewBloqueosOpciones(arbol, tabla, codigoInstalacion);
}

void PoneTreeView(ArbolOpciones &arbol, const TablaBloqueos &tabla, const PermisosUsuario &usuario)
{
    for (qsizetype i = 0; i < arbol.Nodos().size(); ++i) {
        // A parent's image is settled before its children are reached.
        const NodoArbol nodo = arbol.Nodos()[i];
        // A barred parent bars everything below it, whatever the strings say. A sub-option allowed
        // in the string but shown barred this way is also stored as barred by the next
        // EscriboArbol.
        const int padre = arbol.Imagen(nodo.padre);
        int imagen = ImagenNodo::Barrado;
        switch (ArbolOpciones::Clase(nodo.clave)) {
        case ClaseNodo::Opcion:
            imagen =
                Permisos::EstaPermitida(usuario.derechos, Permisos::PosicionDeClave(nodo.clave)) &&
                        padre != ImagenNodo::Barrado
                    ? ImagenNodo::Permitido
                    : ImagenNodo::Barrado;
            break;
        case ClaseNodo::Bloqueo: {
            // Locks default the opposite way to rights: with no table entry, a short string or any
            // character but "S", the lock is open unless its parent is barred.
            const int entrada = tabla.IndiceDe(FormaDeClave(nodo.clave));
            const QString bloqueos = entrada < 0 ? QString() : usuario.bloqueos[entrada];
            const int posicion = OperacionDeClave(nodo.clave) + 1;
            const bool barrado =
                posicion <= bloqueos.size() && bloqueos[posicion - 1] == QLatin1Char('S');
            imagen = padre == ImagenNodo::Barrado || barrado ? ImagenNodo::Barrado
                                                             : ImagenNodo::Permitido;
            break;
        }
        case ClaseNodo::Grupo:
        case ClaseNodo::Ninguna:
            continue;
        }
        arbol.PongoImagen(nodo.clave, imagen);
    }
}

void EscriboArbol(const ArbolOpciones &arbol, const TablaBloqueos &tabla, PermisosUsuario &usuario)
{
    if (usuario.usuario.trimmed() == kSuper) {
        usuario.derechos = Permisos::DerechosDeSuper();
        return;
    }
    // Positions that no node covers stay barred.
    usuario.derechos = Permisos::DerechosSinPermisos();
    // Unlike the rights, the lock strings are not reset first, so lock positions without a node
    // keep their old characters.
    for (const NodoArbol &nodo : arbol.Nodos())
        escriboNodo(nodo.clave, nodo.imagen, arbol.Imagen(nodo.padre), tabla, usuario);
}

QStringList AplicarAtodos(const QString &clave, int imagen, int imagenPadre,
                          const TablaBloqueos &tabla, const QStringList &nombres,
                          QList<PermisosUsuario> &usuarios)
{
    QStringList cambiados;
    const ClaseNodo clase = ArbolOpciones::Clase(clave);
    // Group nodes carry no state of their own, so there is nothing to copy.
    if (clase != ClaseNodo::Opcion && clase != ClaseNodo::Bloqueo)
        return cambiados;
    for (const QString &nombre : nombres) {
        if (nombre.trimmed().isEmpty() || nombre.trimmed() == kSuper)
            continue;
        PermisosUsuario *usuario = buscoUsuario(usuarios, nombre);
        if (!usuario)
            continue;
        // The parent's image comes from the caller and not from the rights of the user being
        // changed.
        escriboNodo(clave, imagen, imagenPadre, tabla, *usuario);
        // A name is reported even when the user already had this state.
        cambiados << usuario->usuario.trimmed();
    }
    return cambiados;
}

} // namespace MantenimientoUsuarios
