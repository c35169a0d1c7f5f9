#pragma once

#include <QLineEdit>

// The numeric entry field: its value is a number, shown with a fixed count of decimals and the
// thousands mark between groups of digits. What is typed is taken as typed or refused: a mark
// that is not the field's own, or a thousands mark out of its place, is not taken; a text left
// unfinished gives the field back the value it had. An empty text is the value 0.
class EditNumero : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditNumero(QWidget *parent = nullptr);

    double Valor() const;
    void setValor(double valor);

    // Decimals shown (and kept: a value is rounded to them when it is written).
    int FmtDecDigits() const { return m_decimales; }
    void setFmtDecDigits(int decimales);
    // The most integer digits the field takes (0: any).
    int FmtIntDigits() const { return m_enteros; }
    void setFmtIntDigits(int enteros) { m_enteros = enteros; }
    QChar FmtDecimal() const { return m_decimal; }
    void setFmtDecimal(QChar marca);
    QChar FmtThousands() const { return m_miles; }
    void setFmtThousands(QChar marca);
    // Whether the whole text is selected when the field takes the focus.
    bool FocusSelect() const { return m_seleccionaAlEntrar; }
    void setFocusSelect(bool selecciona) { m_seleccionaAlEntrar = selecciona; }

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;

private:
    void reescribo();

    double m_valorAlEntrar = 0;
    int m_decimales = 2;
    int m_enteros = 0;
    QChar m_decimal = QLatin1Char(',');
    QChar m_miles = QLatin1Char('.');
    bool m_seleccionaAlEntrar = true;
};

// The currency entry field: an amount. It shows no currency symbol, as every window of the
// program sets it, and is otherwise the numeric field.
class EditMoneda final : public EditNumero
{
    Q_OBJECT

public:
    explicit EditMoneda(QWidget *parent = nullptr);
};
