#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QString>
#include <QTimer>

// Answers the next pop-up menu the program shows: the entry whose data is the code (or, for an
// entry that has no data, whose text is) is chosen, none when no entry has it, and the menu
// closes; the menu's object name is noted. A disabled entry does nothing. It waits for the menu
// for about two seconds.
inline void EligoDelProximoMenu(const QString &codigo, QString &menu, int intentos = 200)
{
    QTimer::singleShot(10, [codigo, &menu, intentos] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (m == nullptr) {
            if (intentos > 0)
                EligoDelProximoMenu(codigo, menu, intentos - 1);
            return;
        }
        menu = m->objectName();
        for (QAction *a : m->actions())
            if (a->data().isValid() ? a->data().toString() == codigo : a->text() == codigo)
                a->trigger();
        m->close();
    });
}
