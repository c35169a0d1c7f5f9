// The rights string and the option tree: positions, the tree built from the main window's
// menu, showing a user, writing the tree back, the editing commands and the administrator rules.

#include "Bloqueos.h"
#include "DialogosDePrueba.h"
#include "MenuDeVentana.h"
#include "Permisos.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

using MantenimientoUsuarios::ArmaTreeView;

TEST(PosicionDerechos, FormulaYClavesDeOpcion)
{
    // The expected values fit (g - 2) * 250 + (nn - 1) * 10 + ii + 1: 250 positions a group from
    // group 2 on, ten an item, with ii 0 for the item itself and 1 to 9 for its sub-items. For
    // example {2, 5, 3} gives 0 + 40 + 3 + 1 = 44, and {9, 25, 9} gives 1750 + 240 + 9 + 1 = 2000,
    // the last position of the string.
    const std::tuple<int, int, int, int> casos[] = {
        {2, 1, 0, 1},     {2, 1, 1, 2},  {3, 1, 0, 251}, {9, 1, 0, 1751},
        {9, 25, 9, 2000}, {2, 5, 0, 41}, {2, 5, 3, 44},  {7, 1, 0, 1251},
    };
    for (const auto &[g, nn, ii, posicion] : casos)
        EXPECT_EQ(Permisos::Posicion(g, nn, ii), posicion) << g << ' ' << nn << ' ' << ii;

    // In an M key the first digit is the group, the next two the item and an optional last pair
    // the sub-item, so M92509 is group 9, item 25, sub-item 9. Group (C) and lock (B) keys own no
    // position in the rights string and give 0.
    const std::pair<const char *, int> claves[] = {
        {"M201", 1},      {"M20101", 2}, {"M301", 251},     {"M901", 1751},
        {"M92509", 2000}, {"C2", 0},     {"B20101AR00", 0},
    };
    for (const auto &[clave, posicion] : claves)
        EXPECT_EQ(Permisos::PosicionDeClave(QString::fromLatin1(clave)), posicion) << clave;
}

TEST(PosicionDerechos, SoloElByte128Permite)
{
    EXPECT_EQ(Permisos::Permitido(), QChar(0x20AC)); // byte 128 of the code page
    QString derechos = Permisos::DerechosSinPermisos();
    // An ASSERT, because the lines below write into the string by index.
    ASSERT_EQ(derechos.size(), 2000);
    EXPECT_FALSE(Permisos::EstaPermitida(derechos, 1));
    // Positions count from 1 and QString indexes from 0, so index 0 holds position 1 and index 1
    // holds position 2.
    derechos[0] = Permisos::Permitido();
    derechos[1] = QChar(0x80); // the raw byte value is not the file's character
    EXPECT_TRUE(Permisos::EstaPermitida(derechos, 1));
    EXPECT_FALSE(Permisos::EstaPermitida(derechos, 2));
    // Positions outside 1 to 2000 read as not allowed. Position 0 is also what PosicionDeClave
    // gives for a group or lock key, so such a key never reads as permitted.
    EXPECT_FALSE(Permisos::EstaPermitida(derechos, 0));
    EXPECT_FALSE(Permisos::EstaPermitida(derechos, 2001));
    EXPECT_EQ(Permisos::DerechosDeSuper(), QString(2000, Permisos::Permitido()));
}

// A menu written out by hand: array number to its items in order.
class MenuDePrueba
{
public:
    // Items are appended, so a second call for the same array extends it instead of replacing it.
    void agrego(int arreglo, std::initializer_list<ItemDeMenu> items)
    {
        m_items[arreglo].append(items);
    }
    // The index counts from 1 and includes separators and blank items, unlike the numbers in the
    // tree's keys. The item must already have been added with agrego.
    void oculto(int arreglo, int indice) { m_items[arreglo][indice - 1].visible = false; }
    // The returned function captures this, not a copy of the items: it must not be called once the
    // MenuDePrueba is gone, and it sees items hidden after it was made.
    MenuDeOpciones menu() const
    {
        return [this](int arreglo, int indice) -> std::optional<ItemDeMenu> {
            // value() gives an empty list for an array that was never filled, so the bounds check
            // below answers nullopt for it, just as it does past the last item.
            const QList<ItemDeMenu> items = m_items.value(arreglo);
            if (indice < 1 || indice > items.size())
                return std::nullopt;
            return items[indice - 1];
        };
    }

private:
    QHash<int, QList<ItemDeMenu>> m_items;
};

ItemDeMenu item(const char *texto)
{
    return {QString::fromUtf8(texto), true};
}

// A small stock and clientes menu with the sub-menus the tree shows.
MenuDePrueba menuChico()
{
    MenuDePrueba m;
    // Array 2 holds the items of group 2, and arrays 21, 22 and 25 the sub-menus of its items 1, 2
    // and 5. The separator counts in these array numbers: Movimientos is the fifth entry here, so
    // its sub-menu is array 25 although its key becomes M204.
    m.agrego(2, {item("&Artículos"), item("&Despachos"), item("&Números de Serie"), item("-"),
                 item("&Movimientos")});
    m.agrego(21, {item("&Artículos"), item("&Listados de Artículos"),
                  item("Actualización de &Precios")});
    m.agrego(22, {item("D&espachos"), item("&Listado de Despachos")});
    m.agrego(25, {item("&Movimientos"), item("&Listados")});
    m.agrego(3, {item("&Vendedores")});
    m.agrego(31, {item("&Vendedores"), item("&Listados de Vendedores")});
    return m;
}

class ArbolDeOpciones : public ::testing::Test
{
protected:
    // The lock table has to be loaded before armo, which hands it to ArmaTreeView to hang the lock
    // nodes. A derived fixture that overrides SetUp must call this one first.
    void SetUp() override { tabla.CargaOpciones({}); }
    void armo(const MenuDePrueba &m, const QString &instalacion = {})
    {
        ArmaTreeView(arbol, m.menu(), tabla, instalacion);
    }
    // Lists the keys of the direct children only, in the order the tree stores its nodes, so
    // comparing the result with a list also checks the order. An empty parent gives the root
    // nodes.
    QStringList hijos(const QString &padre) const
    {
        QStringList claves;
        for (const NodoArbol &n : arbol.Nodos())
            if (n.padre == padre)
                claves << n.clave;
        return claves;
    }

    TablaBloqueos tabla;
    ArbolOpciones arbol;
    DialogosDePrueba dialogos;
};

TEST_F(ArbolDeOpciones, GruposOpcionesYSubitemsConSusClaves)
{
    armo(menuChico());
    const QStringList raices = hijos({});
    // menuChico fills only groups 2 and 3, yet all eight group nodes are present: they do not
    // depend on the menu having items for them.
    EXPECT_EQ(raices, (QStringList{"C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"}));
    const std::pair<const char *, const char *> grupos[] = {
        {"C2", "Stock"},  {"C3", "Clientes"},    {"C4", "Facturación"},  {"C5", "Proveedores"},
        {"C6", "Fondos"}, {"C7", "Importación"}, {"C8", "Complementos"}, {"C9", "Opciones"},
    };
    for (const auto &[clave, texto] : grupos) {
        EXPECT_EQ(arbol.Nodo(QString::fromLatin1(clave))->texto, QString::fromUtf8(texto));
        EXPECT_EQ(arbol.Imagen(QString::fromLatin1(clave)), ImagenNodo::GrupoCerrado);
    }
    // The separator takes no number: Movimientos is the fourth item.
    EXPECT_EQ(hijos(QStringLiteral("C2")), (QStringList{"M201", "M202", "M203", "M204"}));
    EXPECT_EQ(arbol.Nodo(QStringLiteral("M204"))->texto, QStringLiteral("Movimientos"));
    EXPECT_EQ(hijos(QStringLiteral("M201")), (QStringList{"M20101", "M20102", "M20103"}));
    // The ampersand that marks the access key in a menu caption is dropped from the node's text
    // wherever it stands, here before the P of Precios.
    EXPECT_EQ(arbol.Nodo(QStringLiteral("M20103"))->texto,
              QStringLiteral("Actualización de Precios"));
    // Item 3 of Stock is not one whose sub-menu the tree shows; item 5 is.
    EXPECT_TRUE(hijos(QStringLiteral("M203")).isEmpty());
    // The children come from array 25, the place in the menu with the separator counted, while
    // their keys use 04, the number without it. Mixing the two counts would attach a sub-menu to
    // the wrong item or store its rights elsewhere.
    EXPECT_EQ(hijos(QStringLiteral("M204")), (QStringList{"M20401", "M20402"}));
    // Lock nodes are checked here too: until a user is shown, everything except the groups starts
    // out barred.
    for (const NodoArbol &n : arbol.Nodos())
        if (ArbolOpciones::Clase(n.clave) != ClaseNodo::Grupo) {
            EXPECT_EQ(n.imagen, ImagenNodo::Barrado) << qPrintable(n.clave);
        }
}

TEST_F(ArbolDeOpciones, UnItemOcultoDejaUnHuecoYNoMueveLosDemas)
{
    MenuDePrueba m = menuChico();
    m.oculto(2, 2);  // Despachos
    m.oculto(21, 2); // Listados de Artículos
    armo(m);
    EXPECT_EQ(arbol.Nodo(QStringLiteral("M202")), nullptr);
    // Array 22 still has visible items, but a hidden item takes its whole sub-menu out of the
    // tree.
    EXPECT_EQ(arbol.Nodo(QStringLiteral("M20201")), nullptr);
    EXPECT_NE(arbol.Nodo(QStringLiteral("M203")), nullptr);
    // The third sub-item keeps the number 03. Closing the gap would make rights already stored for
    // it apply to another option.
    EXPECT_EQ(hijos(QStringLiteral("M201")), (QStringList{"M20101", "M20103"}));

    // Saving writes "A" where the hidden item's node is missing, the stored position of the
    // next item being the same as before.
    PermisosUsuario u{QStringLiteral("VENTAS"), Permisos::DerechosDeSuper(), {}};
    MantenimientoUsuarios::PoneTreeView(arbol, tabla, u);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("M203")), ImagenNodo::Permitido);
    MantenimientoUsuarios::EscriboArbol(arbol, tabla, u);
    // Posicion(2, 2) is 11, index 10 of the string; the sub-item on the next line, Posicion(2, 1,
    // 2), is 3, index 2.
    EXPECT_EQ(u.derechos[Permisos::Posicion(2, 2) - 1], Permisos::kBarrado);
    EXPECT_EQ(u.derechos[Permisos::Posicion(2, 1, 2) - 1], Permisos::kBarrado);
    EXPECT_TRUE(Permisos::EstaPermitida(u.derechos, Permisos::Posicion(2, 3)));
    EXPECT_TRUE(Permisos::EstaPermitida(u.derechos, Permisos::Posicion(2, 1, 3)));
    // Positions that no node covers are barred.
    EXPECT_EQ(u.derechos[Permisos::Posicion(4, 1) - 1], Permisos::kBarrado);
    EXPECT_EQ(u.derechos.size(), 2000);
}

TEST_F(ArbolDeOpciones, ComplementosSinPruebaDeVisibilidadYSinLosBlancos)
{
    MenuDePrueba m;
    // Four raw entries, of which the separator and the blank one take no number, so the fourth
    // becomes M802. Hiding it has no effect: this group ignores the visible flag that removes
    // items from group 2.
    m.agrego(8, {item("&Uno"), item("-"), item("   "), item("D&os")});
    m.oculto(8, 4);
    armo(m);
    EXPECT_EQ(hijos(QStringLiteral("C8")), (QStringList{"M801", "M802"}));
    EXPECT_EQ(arbol.Nodo(QStringLiteral("M802"))->texto, QStringLiteral("Dos"));
    // Group 8, item 2: 6 * 250 + 1 * 10 + 0 + 1 = 1511.
    EXPECT_EQ(Permisos::PosicionDeClave(QStringLiteral("M802")), 1511);
}

TEST_F(ArbolDeOpciones, GruposSieteYNueveSonImportacionYOpciones)
{
    MenuDePrueba m;
    // The arrays are crossed with the groups: array 9 feeds group 7 and array 7 feeds group 9.
    // Rights follow the digits of the key and not the array, so the item added here is M701, at
    // position 1251.
    m.agrego(9, {item("&Ordenes de Importación")});
    m.agrego(7, {item("&Datos Generales")});
    armo(m);
    EXPECT_EQ(arbol.Nodo(QStringLiteral("M701"))->texto, QStringLiteral("Ordenes de Importación"));
    EXPECT_EQ(arbol.Nodo(QStringLiteral("M901"))->texto, QStringLiteral("Datos Generales"));
    // Their forms' locks hang from them.
    EXPECT_NE(arbol.Nodo(QStringLiteral("B701OI09")), nullptr);
    EXPECT_EQ(arbol.Nodo(QStringLiteral("B901DG01"))->texto,
              QStringLiteral("Aceptar Comprobantes Electrónicos"));
}

TEST_F(ArbolDeOpciones, SinElNodoDeLaOpcionNoHayBloqueos)
{
    MenuDePrueba m = menuChico();
    // Hides the first entry of array 31, which would be M30101, the option that the VE locks hang
    // from. The locks must go with it, not appear as nodes without a parent.
    m.oculto(31, 1);
    armo(m);
    EXPECT_TRUE(hijos(QStringLiteral("M30101")).isEmpty());
    EXPECT_EQ(arbol.Nodo(QStringLiteral("B30101VE00")), nullptr);
    EXPECT_EQ(arbol.Nodo(QStringLiteral("M30101")), nullptr);
    // Every lock node has its parent.
    for (const NodoArbol &n : arbol.Nodos())
        if (ArbolOpciones::Clase(n.clave) == ClaseNodo::Bloqueo) {
            EXPECT_NE(arbol.Nodo(n.padre), nullptr) << qPrintable(n.clave);
        }
}

// Shows a user and writes the tree back.
class MostrarYGuardar : public ArbolDeOpciones
{
protected:
    // The order matters: the base SetUp loads the table, armo builds the tree from it, and
    // BloqueosIniciales takes both. The user starts with no permitted option.
    void SetUp() override
    {
        ArbolDeOpciones::SetUp();
        armo(menuChico());
        u.usuario = QStringLiteral("VENTAS");
        u.derechos = Permisos::DerechosSinPermisos();
        u.bloqueos = MantenimientoUsuarios::BloqueosIniciales(arbol, tabla);
    }
    // Takes a position counted from 1, as Posicion returns it.
    void permito(int posicion) { u.derechos[posicion - 1] = Permisos::Permitido(); }
    PermisosUsuario u;
};

TEST_F(MostrarYGuardar, UnSubitemPermitidoBajoUnItemBarradoSeMuestraYGuardaBarrado)
{
    // Allows position 2 while position 1, its parent item M201, stays barred. The next two lines
    // allow both 251 and 252, so M301 and M30101 form the consistent case to compare with.
    permito(Permisos::Posicion(2, 1, 1));
    permito(Permisos::Posicion(3, 1));
    permito(Permisos::Posicion(3, 1, 1));
    // Lock strings are indexed by operation number from 0, with S for barred and N for not barred;
    // index 1 is therefore the node B30101VE01.
    u.bloqueos[tabla.IndiceDe(QStringLiteral("VE"))][1] = QLatin1Char('S');
    MantenimientoUsuarios::PoneTreeView(arbol, tabla, u);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("M201")), ImagenNodo::Barrado);
    // The stored right says allowed, but a barred parent wins when the tree is filled.
    EXPECT_EQ(arbol.Imagen(QStringLiteral("M20101")), ImagenNodo::Barrado);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("M301")), ImagenNodo::Permitido);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("M30101")), ImagenNodo::Permitido);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("B30101VE00")), ImagenNodo::Permitido);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("B30101VE01")), ImagenNodo::Barrado);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("C2")), ImagenNodo::GrupoCerrado);

    MantenimientoUsuarios::EscriboArbol(arbol, tabla, u);
    // Saving writes what the tree shows, so merely showing and saving this user loses the
    // permission that was stored at position 2.
    EXPECT_FALSE(Permisos::EstaPermitida(u.derechos, Permisos::Posicion(2, 1, 1)));
    EXPECT_TRUE(Permisos::EstaPermitida(u.derechos, Permisos::Posicion(3, 1, 1)));
    const QString ve = u.bloqueos[tabla.IndiceDe(QStringLiteral("VE"))];
    // Seven characters because the form has seven lock nodes, VE00 to VE06. Only the second,
    // barred above, comes back as S.
    EXPECT_EQ(ve.left(7), QStringLiteral("NSNNNNN"));
}

TEST_F(MostrarYGuardar, UnBloqueoBajoUnaOpcionBarradaSeGuardaNoBarrado)
{
    // Every lock of the sellers form barred while the option itself is barred.
    u.bloqueos[tabla.IndiceDe(QStringLiteral("VE"))] = QString(100, QLatin1Char('S'));
    MantenimientoUsuarios::PoneTreeView(arbol, tabla, u);
    for (const QString &clave : hijos(QStringLiteral("M30101")))
        EXPECT_EQ(arbol.Imagen(clave), ImagenNodo::Barrado) << qPrintable(clave);
    MantenimientoUsuarios::EscriboArbol(arbol, tabla, u);
    // The bar on the option wins, and its locks are written as N. The S values are lost, so
    // allowing the option later does not bring them back.
    EXPECT_EQ(u.bloqueos[tabla.IndiceDe(QStringLiteral("VE"))].left(7), QString(7, u'N'));
    // Positions without a node keep what they held.
    EXPECT_EQ(u.bloqueos[tabla.IndiceDe(QStringLiteral("VE"))].mid(7), QString(93, u'S'));
}

TEST_F(MostrarYGuardar, SuperTieneTodoYSusBloqueosNoSeEscriben)
{
    u.usuario = QStringLiteral("SUPER");
    const auto antes = u.bloqueos;
    // The tree is made to disagree with full rights on purpose, to prove that for SUPER the images
    // are not consulted: every position is written as allowed and the lock strings are not
    // touched.
    arbol.PongoTodo(ImagenNodo::Barrado);
    arbol.PongoImagen(QStringLiteral("M301"), ImagenNodo::Permitido);
    MantenimientoUsuarios::EscriboArbol(arbol, tabla, u);
    EXPECT_EQ(u.derechos, Permisos::DerechosDeSuper());
    EXPECT_EQ(u.bloqueos, antes);
}

TEST_F(MostrarYGuardar, LosComandosDeEdicion)
{
    // A branch on a group node changes everything below it and leaves the group's image.
    arbol.Children(QStringLiteral("C2"), ImagenNodo::Permitido);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("C2")), ImagenNodo::GrupoCerrado);
    for (const char *clave : {"M201", "M20101", "M20103", "M204", "M20402"})
        EXPECT_EQ(arbol.Imagen(QString::fromLatin1(clave)), ImagenNodo::Permitido) << clave;
    EXPECT_EQ(arbol.Imagen(QStringLiteral("M301")), ImagenNodo::Barrado);

    // A branch on an option node reaches its sub-items and locks only.
    arbol.Children(QStringLiteral("M301"), ImagenNodo::Permitido);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("B30101VE06")), ImagenNodo::Permitido);
    arbol.Children(QStringLiteral("M30101"), ImagenNodo::Barrado);
    // Nothing travels upwards or sideways: the parent M301 and the sibling M30102 keep their
    // image.
    EXPECT_EQ(arbol.Imagen(QStringLiteral("M301")), ImagenNodo::Permitido);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("M30101")), ImagenNodo::Barrado);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("B30101VE00")), ImagenNodo::Barrado);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("M30102")), ImagenNodo::Permitido);

    // A click toggles one node only; on a group it does nothing.
    arbol.Alterno(QStringLiteral("M301"));
    EXPECT_EQ(arbol.Imagen(QStringLiteral("M301")), ImagenNodo::Barrado);
    EXPECT_EQ(arbol.Imagen(QStringLiteral("M30102")), ImagenNodo::Permitido);
    // This lock was barred by the branch command above, so one click allows it even though its
    // option M30101 is still barred.
    arbol.Alterno(QStringLiteral("B30101VE00"));
    EXPECT_EQ(arbol.Imagen(QStringLiteral("B30101VE00")), ImagenNodo::Permitido);
    arbol.Alterno(QStringLiteral("C3"));
    EXPECT_EQ(arbol.Imagen(QStringLiteral("C3")), ImagenNodo::GrupoCerrado);

    arbol.PongoTodo(ImagenNodo::Permitido);
    for (const NodoArbol &n : arbol.Nodos())
        EXPECT_EQ(n.imagen, ArbolOpciones::Clase(n.clave) == ClaseNodo::Grupo
                                ? ImagenNodo::GrupoCerrado
                                : ImagenNodo::Permitido)
            << qPrintable(n.clave);
}

TEST_F(MostrarYGuardar, AplicarATodosDejaASuperSinCambios)
{
    QList<PermisosUsuario> usuarios;
    // VENTA is a prefix of VENTAS, so a lookup that compared only the beginning of the name would
    // change the wrong user.
    for (const char *nombre : {"SUPER", "VENTA", "VENTAS"}) {
        PermisosUsuario p{QString::fromLatin1(nombre), Permisos::DerechosSinPermisos(),
                          MantenimientoUsuarios::BloqueosIniciales(arbol, tabla)};
        usuarios << p;
    }
    usuarios[0].derechos = Permisos::DerechosDeSuper();
    // A copy, not a reference, so that the last checks can compare SUPER with its state before any
    // of the calls.
    const PermisosUsuario super = usuarios[0];
    // Covers the names to be skipped or tidied: SUPER, an empty name, one with trailing blanks
    // that must still match VENTAS, and one with no user in the list. Only VENTA and VENTAS are
    // changed, and the result returns them without the blanks.
    const QStringList nombres{"SUPER", "VENTA", "", "VENTAS  ", "NADIE"};

    // The first image is the one to apply and the second is that of the node's parent, which
    // decides how a lock is stored. The users in the list are modified in place.
    EXPECT_EQ(MantenimientoUsuarios::AplicarAtodos(QStringLiteral("M30101"), ImagenNodo::Permitido,
                                                   ImagenNodo::Permitido, tabla, nombres, usuarios),
              (QStringList{"VENTA", "VENTAS"}));
    // M30101 is group 3, item 1, sub-item 1: 250 + 0 + 1 + 1 = 252.
    EXPECT_TRUE(Permisos::EstaPermitida(usuarios[1].derechos, 252));
    EXPECT_TRUE(Permisos::EstaPermitida(usuarios[2].derechos, 252));

    // A barred lock under an allowed option bars; under a barred option it does not.
    const int ve = tabla.IndiceDe(QStringLiteral("VE"));
    MantenimientoUsuarios::AplicarAtodos(QStringLiteral("B30101VE02"), ImagenNodo::Barrado,
                                         ImagenNodo::Permitido, tabla, nombres, usuarios);
    EXPECT_EQ(usuarios[1].bloqueos[ve][2], QLatin1Char('S'));
    // The same lock and the same image as before, with only the parent's image changed: S turns
    // into N, the rule that EscriboArbol also follows for locks under a barred option.
    MantenimientoUsuarios::AplicarAtodos(QStringLiteral("B30101VE02"), ImagenNodo::Barrado,
                                         ImagenNodo::Barrado, tabla, nombres, usuarios);
    EXPECT_EQ(usuarios[1].bloqueos[ve][2], QLatin1Char('N'));
    MantenimientoUsuarios::AplicarAtodos(QStringLiteral("M30101"), ImagenNodo::Barrado,
                                         ImagenNodo::Permitido, tabla, nombres, usuarios);
    EXPECT_FALSE(Permisos::EstaPermitida(usuarios[2].derechos, 252));

    EXPECT_EQ(usuarios[0].derechos, super.derechos);
    EXPECT_EQ(usuarios[0].bloqueos, super.bloqueos);
    // A group node copies nothing.
    EXPECT_TRUE(MantenimientoUsuarios::AplicarAtodos(QStringLiteral("C3"), ImagenNodo::GrupoCerrado,
                                                     0, tabla, nombres, usuarios)
                    .isEmpty());
}

TEST(ReglasDeAdministradores, FlagAdminYEdicionDelArbol)
{
    // The profile carries the name padded to eight characters, followed by digits. ADMIN qualifies
    // in either case, ADMINP only when the second value is true, and the ADMINX row shows that the
    // whole name is compared and not just its beginning.
    const std::tuple<const char *, bool, bool> flags[] = {
        {"ADMIN   900000000", false, true}, {"ADMINP  900000000", false, false},
        {"ADMINP  900000000", true, true},  {"VENTAS  500000000", false, false},
        {"ADMINX  9", false, false},
    };
    for (const auto &[perfil, sinClave, esperado] : flags)
        EXPECT_EQ(Permisos::FlagAdmin(QString::fromLatin1(perfil), sinClave), esperado) << perfil;

    // The tree is editable only when all four conditions hold: editing is on, the administrator
    // flag is set, the profile is blank and the user is not SUPER. Each row that expects false
    // breaks exactly one of them. A profile of eight spaces counts as blank.
    const std::tuple<bool, bool, const char *, const char *, bool> editable[] = {
        {true, true, "", "VENTAS", true},         {false, true, "", "VENTAS", false},
        {true, false, "", "VENTAS", false},       {true, true, "JEFE", "VENTAS", false},
        {true, true, "        ", "VENTAS", true}, {true, true, "", "SUPER", false},
    };
    for (const auto &[enEdicion, flag, perfil, usuario, esperado] : editable)
        EXPECT_EQ(Permisos::ArbolEditable(enEdicion, flag, QString::fromLatin1(perfil),
                                          QString::fromLatin1(usuario)),
                  esperado)
            << enEdicion << flag << perfil << usuario;
}

TEST(ReglasDeAdministradores, ControlOpcionesAvisaAAdminp)
{
    // Has to exist before the calls, since it records the messages they show.
    DialogosDePrueba dialogos;
    EXPECT_TRUE(Permisos::ControlOpciones(true));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_FALSE(Permisos::ControlOpciones(false));
    // ASSERT rather than EXPECT, because the next lines read element 0. The count also shows that
    // the permitted call added no message.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Opción no disponible para el usuario ADMINP"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Usuarios y Contraseñas"));
}

// The tree built from the main window's own menu.
class ArbolDelMenuPrincipal : public ::testing::Test
{
protected:
    // Members are constructed in declaration order and destroyed in reverse, so dialogos is
    // already in place while the window's menu is created and outlives it.
    DialogosDePrueba dialogos;
    MenuDeVentana menu;
};

TEST_F(ArbolDelMenuPrincipal, CadaFormaConBloqueosTieneSuOpcion)
{
    // Without a loaded window the menu would have nothing to offer, and every key below would fail
    // for a reason unrelated to its number.
    ASSERT_TRUE(menu.ventana().Cargada());
    TablaBloqueos tabla;
    tabla.CargaOpciones({});
    ArbolOpciones arbol;
    ArmaTreeView(arbol, menu.menu(), tabla, {});

    // These keys pin the numbering of the real menu: adding, removing or moving an item shifts the
    // numbers after it, and with them the meaning of stored rights. A null text means that the key
    // must not exist.
    const std::pair<const char *, const char *> opciones[] = {
        {"M201", "Artículos"},
        {"M20107", "Descripción Cliente/Proveedor"},
        {"M206", "Recepción"},
        {"M20703", "Requerimientos"},
        {"M212", "Control de Inventario"},
        {"M31903", "Facturas de Crédito"},
        {"M321", "Ajuste Automático de Saldos"},
        {"M40601", "Consulta de Remitos"},
        {"M410", "Comprobante Electrónico"},
        {"M51208", nullptr},
        {"M51308", "Validez de Comprobantes"},
        {"M516", "Facturas de Crédito"},
        {"M614", "Soportes Magnéticos Bancos"},
        {"M706", "Recepción"},
        {"M917", "Reportes SQL"},
        {"M921", "Generación del Catálogo"},
        {"M922", nullptr},
        {"M61401", nullptr},
    };
    for (const auto &[clave, texto] : opciones) {
        const NodoArbol *nodo = arbol.Nodo(QString::fromLatin1(clave));
        if (!texto) {
            EXPECT_EQ(nodo, nullptr) << clave;
            continue;
        }
        // The pointer is dereferenced below, so a missing node ends the test here.
        ASSERT_NE(nodo, nullptr) << clave;
        EXPECT_EQ(nodo->texto, QString::fromUtf8(texto)) << clave;
    }
    // Every form of the table hangs its locks from an option the menu has.
    for (const TablaBloqueos::Entrada &e : tabla.Entradas())
        if (!e.forma.isEmpty()) {
            // Entries of the table without a form are skipped. For the others, the option digits
            // prefixed with M must name a node with at least one lock, so a menu change that moves
            // a form's option shows up here.
            EXPECT_GT(arbol.CantidadBloqueos(QLatin1Char('M') + e.opcion), 0)
                << qPrintable(e.forma);
        }

    // Lock positions that the forms test: the sellers' "Nuevo" at 1, the customer movements'
    // credit approval at 13 and the funds listings' cheque renumbering at 21.
    const std::tuple<const char *, const char *, int> bloqueos[] = {
        {"B30101VE00", "Nuevo", 1},
        {"B304CC12", "Continuar/Aprobar Crédito Excedido", 13},
        {"B605LF20", "Renumerar Cheques", 21},
        {"B20101AR00", "Nuevo", 1},
    };
    for (const auto &[clave, texto, posicion] : bloqueos) {
        const NodoArbol *nodo = arbol.Nodo(QString::fromLatin1(clave));
        ASSERT_NE(nodo, nullptr) << clave;
        EXPECT_EQ(nodo->texto, QString::fromUtf8(texto));
        // The key counts operations from 0 and the forms count lock positions from 1: B304CC12 is
        // operation 12, position 13.
        EXPECT_EQ(OperacionDeClave(nodo->clave) + 1, posicion);
    }
}

} // namespace
