#pragma once

#include "DialogoRenumeracion.h"

class QLabel;
class QLineEdit;

// "Renumerar": gives an article, customer, supplier or serial number a new code in every table
// that refers to it. The kind comes in ParametroTexto(0), the code in (1), the description (the
// article, for a serial number) in (2); the new code goes back in (3), and Encontrado is true
// only when the renumbering was committed. Any other kind closes the window at once.
class FRMRenumera final : public DialogoRenumeracion
{
    Q_OBJECT
public:
    explicit FRMRenumera(QWidget *padre = nullptr);

    bool TipoValido() const { return !m_etiqueta.isEmpty(); }

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Acepto() override;

    QString m_tipo;
    QString m_actual;
    QString m_descripcion;
    QString m_etiqueta;
    QLineEdit *TXTNumeracion;
    QLabel *Progreso;
};
