#include "EditNumero.h"

#include "NumerosConMarcas.h"

#include <QApplication>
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
        const QChar decimal = c.FmtDecDigits() > 0 ? c.FmtDecimal() : QChar();
        const NumerosConMarcas::Revision r =
            NumerosConMarcas::Reviso(texto, decimal, c.FmtThousands());
        if (r.estado == NumerosConMarcas::Revision::Estado::Invalido ||
            (c.FmtIntDigits() > 0 && r.enteros > c.FmtIntDigits()) ||
            r.decimales > c.FmtDecDigits())
            return Invalid;
        return r.estado == NumerosConMarcas::Revision::Estado::Numero ? Acceptable : Intermediate;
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
    // A text left half-way ("12.5" under a "." thousands mark) is no number: the field goes back
    // to what it held rather than take a value nobody typed.
    const std::optional<double> leido = NumerosConMarcas::Leo(text(), m_decimal, m_miles);
    if (!leido && !text().trimmed().isEmpty())
        QApplication::beep();
    setValor(leido.value_or(text().trimmed().isEmpty() ? 0 : m_valorAlEntrar));
}

void EditNumero::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    m_valorAlEntrar = Valor();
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
