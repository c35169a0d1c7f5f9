#pragma once

#include "DialogosDePrueba.h"
#include "GrillaArreglo.h"
#include "Twips.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QString>
#include <QTableView>
#include <QTest>
#include <QTimer>

// Answers the next pop-up menu the program shows: the entry whose data is the code (or, for an
// entry that has no data, whose text is) is chosen, none when no entry has it, and the menu
// closes; the menu's object name is noted, and in `marcada` the text of the visible entry that
// was checked as the menu showed, before the choice. A disabled entry does nothing. It waits for
// the menu for about two seconds.
inline void EligoDelProximoMenu(const QString &codigo, QString &menu, QString *marcada = nullptr,
                                int intentos = 200)
{
    QTimer::singleShot(10, [codigo, &menu, marcada, intentos] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (m == nullptr) {
            if (intentos > 0)
                EligoDelProximoMenu(codigo, menu, marcada, intentos - 1);
            return;
        }
        menu = m->objectName();
        if (marcada != nullptr)
            for (QAction *a : m->actions())
                if (a->isVisible() && a->isChecked())
                    *marcada = a->text();
        for (QAction *a : m->actions())
            if (a->data().isValid() ? a->data().toString() == codigo : a->text() == codigo)
                a->trigger();
        m->close();
    });
}

// Widens the grid's column as the user does with the mouse and saves the layout from the grid's
// own menu ("Guardar Configuración"), opened by the right button with the keys given; the box
// that says it was saved under the layout's name is checked and forgotten.
inline void GuardoAnchoDesdeSuMenu(GrillaConfigurable &grilla, int columna, int ancho,
                                   const QString &diseno, DialogosDePrueba &dialogos,
                                   Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    grilla.Vista()->horizontalHeader()->resizeSection(
        columna, Twips::APixeles(ancho, grilla.Control()->logicalDpiX()));
    dialogos.olvido();
    QString menu;
    EligoDelProximoMenu(QStringLiteral("G"), menu);
    QTest::mouseClick(grilla.Vista()->viewport(), Qt::RightButton, teclas);
    ASSERT_EQ(dialogos.mostrados().size(), 1) << diseno.toStdString();
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("La configuración de la grilla ") + diseno + QStringLiteral("\r\n"),
        Qt::CaseInsensitive))
        << dialogos.mostrados()[0].texto.toStdString();
    dialogos.olvido();
}
