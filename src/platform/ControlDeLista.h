#pragma once

#include <QString>

// What the fillers of code lists need of a drop-down or a list box, without naming a widget:
// the routines that fill them run and are tested without windows.
class ControlDeLista
{
public:
    virtual ~ControlDeLista() = default;

    // A drop-down (items split into columns) rather than a plain list box.
    virtual bool EsCombo() const = 0;
    virtual void Clear() = 0;
    virtual void AddItem(const QString &texto) = 0;
    virtual int ListCount() const = 0;
    virtual QString List(int indice) const = 0;
    virtual int ListIndex() const = 0;
    virtual void setListIndex(int indice) = 0;
    // Plain list boxes: whether an item is selected.
    virtual bool Selected(int indice) const = 0;
    virtual void setSelected(int indice, bool seleccionado) = 0;
    // Drop-downs: the column delimiter, the column whose text is the value, sorting and
    // incremental search (ignored by list boxes).
    virtual void ConfiguroColumnas(const QString &delimitador, int columnaValor, bool ordenado,
                                   int modoBusqueda) = 0;
    // Drop-downs: the widths of the columns as a text, split by ";" ("15;1"), for the items
    // added from then on; a column of width 0 is not shown (ignored by list boxes).
    virtual void setColWidths(const QString &anchos) = 0;
};
