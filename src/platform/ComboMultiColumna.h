#pragma once

#include "ControlDeLista.h"

#include <QComboBox>

// A drop-down whose items are texts split into columns at a delimiter; the value of the
// combo is the text of one column of the chosen item (by default the first, the code).
class ComboMultiColumna final : public QComboBox, public ControlDeLista
{
    Q_OBJECT

public:
    explicit ComboMultiColumna(QWidget *parent = nullptr);

    bool EsCombo() const override { return true; }
    void Clear() override;
    void AddItem(const QString &texto) override;
    int ListCount() const override { return count(); }
    QString List(int indice) const override;
    int ListIndex() const override { return currentIndex(); }
    void setListIndex(int indice) override { setCurrentIndex(indice); }
    bool Selected(int indice) const override { return indice == currentIndex(); }
    void setSelected(int indice, bool seleccionado) override;
    void ConfiguroColumnas(const QString &delimitador, int columnaValor, bool ordenado,
                           int modoBusqueda) override;

    // Shows only the first `cantidad` columns of the items added from now on (0: every column);
    // the hidden ones still give their values, as a column of width 0 does.
    void setColumnasVisibles(int cantidad) { m_columnasVisibles = cantidad; }
    int ColumnasVisibles() const { return m_columnasVisibles; }
    // The widths of the columns as a text ("1;2"), as the designed combos give them; a column
    // of width 0 is not shown in the items added from now on.
    QString ColWidths() const { return m_anchos; }
    void setColWidths(const QString &anchos) override { m_anchos = anchos; }

    QString Delimitador() const { return m_delimitador; }
    int ColumnaValor() const { return m_columnaValor; }
    bool Ordenado() const { return m_ordenado; }
    int ModoBusqueda() const { return m_modoBusqueda; }

    // The text of the value column of the chosen item; empty when none is chosen.
    QString Valor() const;
    // Chooses the first item whose value column is the value, exactly; none when no item has it.
    void setValor(const QString &valor);
    // The text of a column of an item.
    QString Columna(int indice, int columna) const;

    // Never narrower than its longest item, which it would show cut otherwise.
    QSize minimumSizeHint() const override;

private:
    QString m_delimitador = QStringLiteral(";");
    int m_columnaValor = 0;
    bool m_ordenado = false;
    int m_modoBusqueda = 0;
    int m_columnasVisibles = 0;
    QString m_anchos;
};
