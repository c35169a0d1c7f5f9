#pragma once

#include "ModeloFormato.h"

#include <QDialog>

#include <memory>

class QComboBox;
namespace Campos {
class Tabla;
}

// "Campo": one element of a voucher or cheque format (its line, column, value, length,
// decimals, flags, alignment and text), edited on the designer's element table. Accepted, the
// entry holds what was typed; cancelled, it is as it was.
class FRMFormatoCampos final : public QDialog
{
    Q_OBJECT

public:
    FRMFormatoCampos(QList<DisenoFormato::ElementoFormato> &elementos, int indice,
                     QWidget *padre = nullptr);
    ~FRMFormatoCampos() override;

    Campos::Tabla &CamposElemento() const { return *m_campos; }
    QComboBox *COMDato() const { return m_dato; }
    QComboBox *COMDecimales() const { return m_decimales; }

    // The limit of the text box for what it holds (done as it takes the focus).
    void LimitoTexto();
    // Checks and writes the entry; false, with the message shown, when a check fails.
    bool Aceptar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void segunDato();
    QString codigoElegido() const;

    QList<DisenoFormato::ElementoFormato> &m_elementos;
    int m_indice;
    std::unique_ptr<Campos::Tabla> m_campos;
    QComboBox *m_dato = nullptr;
    QComboBox *m_decimales = nullptr;
};
