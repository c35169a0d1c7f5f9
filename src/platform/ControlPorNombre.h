#pragma once

#include <QString>
#include <QWidget>

// The name of a control of a repeated set, as the forms name them: "LBLNiveles(2)"; the name
// alone for -1, a control that is not repeated.
inline QString NombreIndice(const QString &nombre, int indice)
{
    return indice < 0 ? nombre
                      : nombre + QLatin1Char('(') + QString::number(indice) + QLatin1Char(')');
}

// A control of the window by its name and, for the repeated ones, its index (-1: none).
template <class T> T *ControlPorNombre(const QWidget &ventana, const QString &nombre, int indice)
{
    return ventana.findChild<T *>(NombreIndice(nombre, indice));
}
