// A list's right button and context-menu key act once for each press, also when the action
// disables the list, which then leaves the press to the list itself.

#include "ClicDerecho.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ClicDerecho, UnaListaQueSuAccionDeshabilitaActuaUnaSolaVezPorPulsacion)
{
    QStandardItemModel modelo(3, 2);
    QTableView lista;
    lista.setModel(&modelo);
    lista.resize(300, 200);
    lista.show();
    int veces = 0;
    AlClicDerecho(&lista, [&](Qt::KeyboardModifiers) {
        ++veces;
        lista.setEnabled(false);
    });
    QTest::mouseClick(lista.viewport(), Qt::RightButton, {},
                      lista.visualRect(modelo.index(0, 0)).center());
    EXPECT_EQ(veces, 1);

    // The context-menu key, on the list itself.
    lista.setEnabled(true);
    QTest::keyClick(&lista, Qt::Key_Menu);
    EXPECT_EQ(veces, 2);
}

} // namespace
