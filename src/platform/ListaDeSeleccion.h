#pragma once

#include "ControlDeLista.h"

#include <QListWidget>

// A list box whose items can be selected several at a time.
class ListaDeSeleccion final : public QListWidget, public ControlDeLista
{
    Q_OBJECT

public:
    explicit ListaDeSeleccion(QWidget *parent = nullptr);

    bool EsCombo() const override { return false; }
    void Clear() override { clear(); }
    void AddItem(const QString &texto) override { addItem(texto); }
    int ListCount() const override { return count(); }
    QString List(int indice) const override;
    int ListIndex() const override { return currentRow(); }
    void setListIndex(int indice) override;
    bool Selected(int indice) const override;
    void setSelected(int indice, bool seleccionado) override;
    void ConfiguroColumnas(const QString &, int, bool, int) override {}
    void setColWidths(const QString &) override {}
};
