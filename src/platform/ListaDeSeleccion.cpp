#include "ListaDeSeleccion.h"

ListaDeSeleccion::ListaDeSeleccion(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
}

QString ListaDeSeleccion::List(int indice) const
{
    const QListWidgetItem *it = item(indice);
    return it == nullptr ? QString() : it->text();
}

void ListaDeSeleccion::setListIndex(int indice)
{
    // Making an item current must not change which items are selected.
    setCurrentRow(indice, QItemSelectionModel::NoUpdate);
}

bool ListaDeSeleccion::Selected(int indice) const
{
    const QListWidgetItem *it = item(indice);
    return it != nullptr && it->isSelected();
}

void ListaDeSeleccion::setSelected(int indice, bool seleccionado)
{
    if (QListWidgetItem *it = item(indice))
        it->setSelected(seleccionado);
}
