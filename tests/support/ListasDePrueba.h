#pragma once

#include "ControlDeLista.h"

#include <QStringList>

// The entries of a list or combo, in order, as a test compares them.
inline QStringList items(const ControlDeLista &c)
{
    QStringList t;
    for (int i = 0; i < c.ListCount(); ++i)
        t << c.List(i);
    return t;
}
