#include "EditNumero.h"

#include "NumerosConMarcas.h"

#include <QFocusEvent>
#include <QTimer>
#include <QValidator>

namespace {

// What may be typed: digits, the field's marks and a leading sign, no more integer digits than
// the field takes and no more decimals than it shows.
class ValidadorNumero final : public QValidator
{
public:
    explicit ValidadorNumero(const EditNumero *campo) : QValidator(nullptr), m_campo(campo) {}

    State validate(QString &texto, int &) const override
    {
        const EditNumero &c = *m_campo;
        int enteros = 0;
        int decimales = 0;
        bool enDecimales = false;
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const QChar ch = texto.at(i);
            if (ch.isDigit())
                ++(enDecimales ? decimales : enteros);
            else if (ch == c.FmtDecimal() && !enDecimales && c.FmtDecDigits() > 0)
                enDecimales = true;
            else if (ch == c.FmtThousands() && !enDecimales)
                continue;
            else if (!(i == 0 && (ch == QLatin1Char('-') || ch == QLatin1Char('+'))) &&
                     !ch.isSpace())
                return Invalid;
        }
        if ((c.FmtIntDigits() > 0 && enteros > c.FmtIntDigits()) || decimales > c.FmtDecDigits())
            return Invalid;
        return Acceptable;
    }

private:
    const EditNumero *m_campo;
};

} // namespace

EditNumero::EditNumero(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *validador = new ValidadorNumero(this);
    validador->setParent(this);
    setValidator(validador);
    setValor(0);
}

double EditNumero::Valor() const
{
    return NumerosConMarcas::Leo(text(), m_decimal, m_miles).value_or(0);
}

void EditNumero::setValor(double valor)
{
    setText(NumerosConMarcas::Escribo(valor, m_decimales, m_decimal, m_miles));
}

void EditNumero::setFmtDecDigits(int decimales)
{
    const double valor = Valor();
    m_decimales = std::max(decimales, 0);
    setValor(valor);
}

void EditNumero::setFmtDecimal(QChar marca)
{
    const double valor = Valor();
    m_decimal = marca;
    setValor(valor);
}

void EditNumero::setFmtThousands(QChar marca)
{
    const double valor = Valor();
    m_miles = marca;
    setValor(valor);
}

void EditNumero::reescribo()
{
    setValor(Valor());
}

void EditNumero::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    if (m_seleccionaAlEntrar)
        // After the line edit has placed its cursor, which a mouse click does on release.
        QTimer::singleShot(0, this, [this] { selectAll(); });
}

void EditNumero::focusOutEvent(QFocusEvent *evento)
{
    QLineEdit::focusOutEvent(evento);
    reescribo();
}

EditMoneda::EditMoneda(QWidget *parent) : EditNumero(parent)
{
}
