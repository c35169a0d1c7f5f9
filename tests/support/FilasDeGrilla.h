#pragma once

#include "BrowseGrid.h"
#include "ModeloGrilla.h"

#include <QApplication>
#include <QHelpEvent>
#include <QModelIndex>
#include <QPoint>
#include <QStringList>
#include <QTableView>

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

// The captions of a browse grid's columns, in their order; none before its statement ran.
inline QStringList TitulosDeGrilla(const BrowseGrid &grilla)
{
    QStringList titulos;
    if (const ModeloGrilla *modelo = grilla.Modelo())
        for (int c = 0; c < modelo->columnCount(); ++c)
            titulos << modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return titulos;
}

// Asks for the tip over one row's cell of a field, as the mouse resting there does: the cell is
// scrolled into view and the view's viewport gets the help event. False when no column shows
// the field.
inline bool PidoAyudaEnCelda(const BrowseGrid &grilla, int fila, const char *campo)
{
    int columna = -1;
    for (int c = 0; c < grilla.CantidadColumnas(); ++c)
        if (grilla.Columna(c).DataField == QLatin1String(campo))
            columna = c;
    if (columna < 0 || grilla.Modelo() == nullptr)
        return false;
    QTableView *vista = grilla.Vista();
    const QModelIndex celda = grilla.Modelo()->index(fila, columna);
    vista->scrollTo(celda);
    const QPoint centro = vista->visualRect(celda).center();
    QHelpEvent ayuda(QEvent::ToolTip, centro, vista->viewport()->mapToGlobal(centro));
    QApplication::sendEvent(vista->viewport(), &ayuda);
    return true;
}
