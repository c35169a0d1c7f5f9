// The requisitions window's pop-up menus as a table: which items each offers for the state of
// the row under the cursor, the user and the barred positions, and what the codes of the
// approvals and rejections stand for.

#include "MenusRequerimientos.h"

#include <gtest/gtest.h>

namespace {

using AprobacionRequerimientos::Accion;
using MenusRequerimientos::Cabeza;

// The enabled items of a menu as their places from 1, "-" for the disabled or hidden ones.
QString habilitados(const std::vector<MenuABM::Opcion> &menu)
{
    QString s;
    // Separators and hidden entries take a place too, so a number here is the entry's position
    // whatever its neighbours show: entry 6 is still "6" after the separator in place 5.
    for (std::size_t i = 0; i < menu.size(); ++i)
        s += menu[i].visible && menu[i].habilitado && !menu[i].separador
                 ? QString::number(i + 1) + u' '
                 : QStringLiteral("- ");
    return s.trimmed();
}

TEST(MenusRequerimientos, TheHeadersMenuOffersWhatTheRowsStateTheUserAndTheLocksAllow)
{
    const QString libre(100, u'N');
    QString sinReimprimir = libre;
    // An "S" at index 5 bars the reprint, which is entry 4 of the menu; the other entries of a
    // pending row stay as they were.
    sinReimprimir[5] = u'S';
    const struct
    {
        const char *nombre;
        // Department, first approver, second approver, whether a second approval is needed, and
        // who rejected it. An empty one stands for no row under the cursor.
        Cabeza fila;
        // Refers to one of the two strings above, which therefore have to outlive the table.
        const QString &bloqueos;
        const char *esperado;
    } casos[] = {
        {"no row", {}, libre, "1 - - - - - - - - - - - - -"},
        {"pending", {"D01", "", "", "S", ""}, libre, "1 2 3 4 - 6 - - - - 11 - - 14"},
        {"pending, reprint barred",
         {"D01", "", "", "S", ""},
         sinReimprimir,
         "1 2 3 - - 6 - - - - 11 - - 14"},
        {"approved 1 by the user, 2 needed",
         {"D01", "JEFE", "", "S", ""},
         libre,
         "1 - 3 4 - - 7 8 - - - - - 14"},
        {"approved 1 by another",
         {"D01", "OTRO", "", "S", ""},
         libre,
         "1 - 3 4 - - - 8 - - - - - 14"},
        {"approved 1, 2 not needed",
         {"D01", "OTRO", "", "N", ""},
         libre,
         "1 - 3 4 - - - - - - - - - 14"},
        {"approved 2 by the user",
         {"D01", "OTRO", "JEFE", "S", ""},
         libre,
         "1 - 3 4 - - - - 9 - - - - 14"},
        {"approved 2 by the user, 1 by the user",
         {"D01", "JEFE", "JEFE", "S", ""},
         libre,
         "1 - 3 4 - - - - 9 - - - - 14"},
        {"rejected by the user",
         {"D01", "", "", "S", "JEFE"},
         libre,
         "1 2 3 4 - - - - - - - 12 - 14"},
        {"rejected by another",
         {"D01", "", "", "S", "OTRO"},
         libre,
         "1 2 3 4 - - - - - - - - - 14"},
    };
    // The user is JEFE in these cases. Undoing the first approval (7) is offered to whoever gave
    // it and just while there is no second one: with JEFE in both places, 9 is offered and 7 is
    // not.
    for (const auto &c : casos)
        EXPECT_EQ(habilitados(
                      MenusRequerimientos::MenuCabeza(c.fila, QStringLiteral("JEFE"), c.bloqueos)),
                  QLatin1String(c.esperado))
            << c.nombre;
    // An empty row still gives the fourteen entries, with those that do not apply disabled or
    // hidden, so places can be compared between rows. Index 3 here is place 4 in the table above.
    const auto menu = MenusRequerimientos::MenuCabeza({}, {}, libre);
    ASSERT_EQ(menu.size(), 14u);
    EXPECT_EQ(menu[3].titulo, QStringLiteral("Reimprimir"));
    EXPECT_TRUE(menu[4].separador);
    EXPECT_EQ(menu[13].titulo, QStringLiteral("Imagenes o Adjuntos"));
}

TEST(MenusRequerimientos, TheItemsMenuRejectsWhilePendingAndTakesBackOnlyTheUsersOwn)
{
    const struct
    {
        const char *nombre;
        Cabeza cabeza;
        MenusRequerimientos::Item item;
        const char *esperado;
    } casos[] = {
        {"no item", {"D01", "", "", "S", ""}, {}, "- - - - - - - -"},
        {"pending", {"D01", "", "", "S", ""}, {"01", ""}, "- 2 - - 5 - 7 -"},
        {"rejected by the user", {"D01", "", "", "S", ""}, {"01", "JEFE"}, "- 2 - - 5 - - 8"},
        {"rejected by another", {"D01", "", "", "S", ""}, {"01", "OTRO"}, "- 2 - - 5 - - -"},
        {"approved", {"D01", "OTRO", "", "S", ""}, {"01", "JEFE"}, "- - - - 5 - - 8"},
        {"requisition rejected", {"D01", "", "", "S", "OTRO"}, {"01", "JEFE"}, "- 2 - - 5 - - -"},
    };
    // Entry 7 rejects an item and 8 takes the rejection back. JEFE keeps 8 on an item of an
    // approved requisition, but loses it when the whole requisition is rejected, as the last case
    // shows.
    for (const auto &c : casos)
        EXPECT_EQ(
            habilitados(MenusRequerimientos::MenuItems(c.cabeza, c.item, QStringLiteral("JEFE"))),
            QLatin1String(c.esperado))
            << c.nombre;
    // habilitados shows hidden and disabled entries alike as "-", so a separate check is needed to
    // see that entries 1, 3 and 4 are hidden.
    const auto menu = MenusRequerimientos::MenuItems({}, {}, {});
    for (const int oculta : {0, 2, 3})
        EXPECT_FALSE(menu[std::size_t(oculta)].visible) << oculta;
}

TEST(MenusRequerimientos, EachCodeRunsItsActionUnderItsLock)
{
    const struct
    {
        const char *respuesta; // of the menu it comes from
        bool deItems;
        int bloqueo;
        std::optional<Accion> accion;
    } casos[] = {
        {"N", false, 1, std::nullopt},
        {"E", false, 2, std::nullopt},
        {"M", false, 3, std::nullopt},
        {"C", false, 0, std::nullopt},
        {"6", false, 4, Accion::Aprobar1},
        {"7", false, 4, Accion::Desaprobar1},
        {"8", false, 5, Accion::Aprobar2},
        {"9", false, 5, Accion::Desaprobar2},
        {"11", false, 7, Accion::Rechazar},
        {"12", false, 7, Accion::Desrechazar},
        {"14", false, 0, std::nullopt},
        {"7", true, 7, Accion::RechazarItems},
        {"8", true, 7, Accion::DesrechazarItems},
        {"E", true, 2, std::nullopt},
    };
    for (const auto &c : casos) {
        const QString respuesta = QLatin1String(c.respuesta);
        // The same answer means different things in each menu: "7" undoes the first approval in
        // the header's and rejects items in the items' one. CodigoDeItems has to tell them apart
        // before the lock and the action are looked up; "E" keeps lock 2 and no action either way.
        const QString codigo =
            c.deItems ? MenusRequerimientos::CodigoDeItems(respuesta) : respuesta;
        EXPECT_EQ(MenusRequerimientos::Bloqueo(codigo), c.bloqueo) << c.respuesta;
        EXPECT_EQ(MenusRequerimientos::AccionDe(codigo), c.accion) << c.respuesta;
    }
    // The department's trailing blank is cut, so "D01 " and "D01" lead to the same attachments.
    EXPECT_EQ(
        MenusRequerimientos::ClaveAdjuntos(QStringLiteral("D01 "), QStringLiteral("00000001")),
        QStringLiteral("RQD01-00000001"));
    // With no file name the item's key is "A" and its article, trimmed; a file name takes the
    // article's place, as the next check shows.
    EXPECT_EQ(MenusRequerimientos::ClaveAdjuntosItem({}, QStringLiteral("ART1 ")),
              QStringLiteral("AART1"));
    EXPECT_EQ(
        MenusRequerimientos::ClaveAdjuntosItem(QStringLiteral("foto.jpg"), QStringLiteral("ART1")),
        QStringLiteral("Afoto.jpg"));
}

} // namespace
