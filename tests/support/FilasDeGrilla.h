#pragma once

#include "BrowseGrid.h"
#include "ModeloGrilla.h"

#include <QStringList>

// The trimmed values of one field in every row a browse grid's statement answers, read page by
// page as a scroll to its end reads them.
inline QStringList ValoresDeGrilla(const BrowseGrid &grilla, const QString &campo)
{
    QStringList valores;
    ModeloGrilla *modelo = grilla.Modelo();
    if (modelo == nullptr)
        return valores;
    while (modelo->canFetchMore())
        modelo->fetchMore();
    for (int f = 0; f < modelo->rowCount(); ++f)
        valores << modelo->Valor(f, campo).toString().trimmed();
    return valores;
}
