#pragma once

#include <QDate>
#include <QLineEdit>

// The date entry field: typed as DD/MM/YYYY over the mask "__/__/____"; its value is the date
// typed, or no date (a null QDate) while the text is empty or incomplete. Its bounds limit the
// steps of a day that the keyboard makes.
class EditFecha final : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditFecha(QWidget *parent = nullptr);

    QDate Valor() const;
    // A null date empties the field.
    void setValor(const QDate &fecha);
    // The text as shown, "_" where nothing was typed yet.
    QString Texto() const { return displayText(); }
    // Whether the field holds a whole date typed (no "_" left), valid or not.
    bool Completa() const { return !Texto().contains(QLatin1Char('_')); }

    QDate MinValue() const { return m_minimo; }
    void setMinValue(const QDate &fecha) { m_minimo = fecha; }
    QDate MaxValue() const { return m_maximo; }
    void setMaxValue(const QDate &fecha) { m_maximo = fecha; }
    bool FocusSelect() const { return m_seleccionaAlEntrar; }
    void setFocusSelect(bool selecciona) { m_seleccionaAlEntrar = selecciona; }

protected:
    void focusInEvent(QFocusEvent *evento) override;

private:
    QDate m_minimo = QDate(1900, 1, 1);
    QDate m_maximo = QDate(2099, 12, 31);
    bool m_seleccionaAlEntrar = false;
};
