#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QWidget;

// A window's fields declared in one table and laid out from it: a label (when it has one) in
// the first column and the field in the second, one field to a row, in the table's order. The
// controls carry the names given, so that the window's code and the tests find them by name.
// The form kit of record windows binds such a table to a record; windows without a record use
// it for their label-and-field grids alone.
namespace Campos {

enum class Tipo {
    Texto,    // EditTexto
    Clave,    // EditTexto that never shows what is typed
    Numero,   // EditNumero
    Moneda,   // EditMoneda
    Fecha,    // EditFecha
    Combo,    // ComboMultiColumna
    Giro,     // QSpinBox
    Opciones, // ListaOpciones
    Casilla,  // QCheckBox, captioned with the label's text (no label beside it)
};

struct Campo
{
    QString nombre{};   // the control's object name ("TXTCodigo")
    QString etiqueta{}; // the label's caption with its mnemonic ("&Código"); empty: no label
    Tipo tipo = Tipo::Texto;
    // Texto and Clave: an input mask (">AAAA"); Numero and Moneda: the digits as a number
    // pattern, the integer digits before "." and the decimals after it ("#####0.00").
    QString mascara{};
    int largo = 0;     // Texto and Clave: the most characters typed (0: no limit)
    QString columna{}; // the record's column it shows and writes; empty: not bound
    // The field's check, run when Enter leaves it and before the record is saved; false keeps
    // the focus there (the check shows its own message).
    std::function<bool(QWidget &)> control{};
    int orden = 0; // place in the tab order; 0 keeps the table's order
};

class Tabla final
{
public:
    // Builds the labels and controls as children of the window and lays them out.
    Tabla(QWidget *ventana, std::vector<Campo> campos);
    Tabla(const Tabla &) = delete;
    Tabla &operator=(const Tabla &) = delete;

    // The labels and fields; the caller puts it into the window's own layout.
    QGridLayout *Disposicion() const { return m_disposicion; }
    const std::vector<Campo> &Definiciones() const { return m_campos; }

    QWidget *Control(const QString &nombre) const;
    template <class T> T *Control(const QString &nombre) const
    {
        return qobject_cast<T *>(Control(nombre));
    }
    QLabel *Etiqueta(const QString &nombre) const;
    // The field's definition by its control; nullptr when it is not one of the table's.
    const Campo *Definicion(const QWidget *control) const;

    // The controls in their tab order.
    QList<QWidget *> OrdenDeTabulacion() const;

    // The value by kind: text, number (double), date (QDate), the combo's value column (text),
    // the spin's number (int), the option chosen (int), whether the box is ticked (bool).
    QVariant Valor(const QString &nombre) const;
    void setValor(const QString &nombre, const QVariant &valor);

    // Runs the check of the field that holds the control (or of a control inside it); true when
    // it has none or it passes.
    bool Controlo(QWidget *control) const;
    // Runs every check in tab order; the first field that fails takes the focus and is
    // answered, nullptr when all pass.
    QWidget *Controlo() const;

private:
    std::vector<Campo> m_campos;
    std::vector<QWidget *> m_controles;
    std::vector<QLabel *> m_etiquetas;
    QGridLayout *m_disposicion;
};

} // namespace Campos
