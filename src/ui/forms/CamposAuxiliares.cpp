/*
 * Shows up to four auxiliary fields of a record whose kind, date, number, text or list, is settled
 * at run time. The constructor creates a control of each kind for each row, all hidden, and
 * PreparoCamposAuxiliares sets up the rows for `tipo` and fills in `m_tipos` and `m_ultimo`.
 * Muestro and Asigno then walk the rows up to `m_ultimo` and choose the control by the same tests,
 * so a change to one must be made in the other.
 */
#include "CamposAuxiliares.h"

#include "ComboMultiColumna.h"
#include "ControlPorNombre.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "NumerosYParametros.h"
#include "RegistroBase.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>

namespace {

// Rows count from 0 and columns from 1: row 0 is "AUXILIAR1" and row 3 is "AUXILIAR4".
QString Columna(int i)
{
    return QStringLiteral("AUXILIAR%1").arg(i + 1);
}

} // namespace

CamposAuxiliares::CamposAuxiliares(const QString &tipo, QWidget *padre)
    : QGroupBox(QStringLiteral("Campos Auxiliares"), padre)
{
    auto *grilla = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        const auto n = std::size_t(i);
        m_controles.etiquetas[n] = new QLabel;
        m_controles.fechas[n] = new EditFecha;
        m_controles.textos[n] = new EditTexto;
        m_controles.numeros[n] = new EditNumero;
        m_controles.combos[n] = new ComboMultiColumna;
        const std::pair<QWidget *, const char *> controles[] = {
            {m_controles.etiquetas[n], "LBLAuxiliar"},
            {m_controles.fechas[n], "TXTAuxiliarF"},
            {m_controles.textos[n], "TXTAuxiliar"},
            {m_controles.numeros[n], "TXTAuxiliarN"},
            {m_controles.combos[n], "COMAuxiliar"}};
        for (const auto &[control, nombre] : controles) {
            control->setObjectName(NombreIndice(QString::fromLatin1(nombre), i));
            control->hide();
            // The label takes the first column; the four boxes share the one cell beside it, which
            // works because the boxes not in use stay hidden.
            grilla->addWidget(control, i, control == m_controles.etiquetas[n] ? 0 : 1);
        }
    }
    RutinasDorsel::PreparoCamposAuxiliares(tipo, m_controles, m_tipos, m_ultimo);
    // A negative `m_ultimo` means no row is in use: the whole frame is hidden, and the loops of
    // Muestro and Asigno do nothing.
    setVisible(m_ultimo >= 0);
}

void CamposAuxiliares::Muestro(const RegistroBase &registro)
{
    for (int i = 0; i <= m_ultimo; ++i) {
        const auto n = std::size_t(i);
        const QString valor = registro.Propiedad(Columna(i)).toString().trimmed();
        // The type is tested first; what is neither "F" nor "N" is a text or a list, told apart by
        // whether the text box is hidden. isHidden looks at the box's own state, so it holds even
        // while the window is not yet on screen, when isVisible would be false. A date such as
        // "05032024" reads as 5 March 2024, and a blank one gives no date.
        if (m_tipos[n] == QLatin1String("F"))
            m_controles.fechas[n]->setValor(QDate::fromString(valor, QStringLiteral("ddMMyyyy")));
        else if (m_tipos[n] == QLatin1String("N"))
            m_controles.numeros[n]->setValor(RutinasGenerales::ConviertoNumeroPunto(valor));
        else if (!m_controles.textos[n]->isHidden())
            m_controles.textos[n]->setText(valor);
        else
            m_controles.combos[n]->setValor(valor);
    }
}

void CamposAuxiliares::Asigno(RegistroBase &registro) const
{
    for (int i = 0; i <= m_ultimo; ++i) {
        const auto n = std::size_t(i);
        QString valor;
        if (m_tipos[n] == QLatin1String("F")) {
            // The date as its eight digits, day first; no date, nothing.
            const QDate fecha = m_controles.fechas[n]->Valor();
            valor = fecha.isValid() ? fecha.toString(QStringLiteral("ddMMyyyy")) : QString();
        } else if (m_tipos[n] == QLatin1String("N"))
            // Every digit, never an exponent, and a point whatever the workstation's marks: the
            // column is read back as the number it shows, on any workstation.
            valor = QString::number(m_controles.numeros[n]->Valor(), 'f',
                                    QLocale::FloatingPointShortest);
        else if (!m_controles.textos[n]->isHidden())
            valor = m_controles.textos[n]->text().trimmed();
        else
            valor = m_controles.combos[n]->Valor();
        // The value is written to the column even when it is empty, so emptying a text or a date
        // here also empties it in the record.
        registro.setPropiedad(Columna(i), valor);
    }
}

void CamposAuxiliares::Limpio()
{
    // Goes over all four rows, not just those up to `m_ultimo`, since these boxes exist in each.
    // The invalid date set here is what Asigno writes as nothing.
    for (std::size_t n = 0; n < 4; ++n) {
        m_controles.fechas[n]->setValor(QDate());
        m_controles.textos[n]->clear();
        m_controles.numeros[n]->setValor(0);
    }
}
