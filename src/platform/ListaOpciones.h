#pragma once

#include <QWidget>

class QButtonGroup;
class QVBoxLayout;

// A list of options of which exactly one is chosen, shown one under the other. It takes the
// focus as one control; the arrow keys choose the option above or below.
class ListaOpciones final : public QWidget
{
    Q_OBJECT

public:
    explicit ListaOpciones(QWidget *parent = nullptr);

    void AddItem(const QString &texto);
    void Clear();
    int ListCount() const;
    // The option chosen, -1 for none.
    int ListIndex() const;
    void setListIndex(int indice);
    // An option that is not enabled cannot be chosen (the arrow keys pass it by).
    void setItemEnabled(int indice, bool habilitada);
    bool ItemEnabled(int indice) const;

Q_SIGNALS:
    void Cambio(int indice);

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    QButtonGroup *m_grupo;
    QVBoxLayout *m_columna;
};
