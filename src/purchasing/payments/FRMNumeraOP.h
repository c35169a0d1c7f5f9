#pragma once

#include "NumeracionOrdenPago.h"

#include <QDialog>

#include <array>

class EditTexto;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

// "Numeración Sugerida" of a payment order: the branch and number the order is saved with and
// the copies of each withholding certificate to print. The request comes in the shared
// parameters, cleared as it loads: integer 0 the slot, integers 1 to 10 non-zero for each kind
// of certificate to print, text 1 "PT" or "OP", text 3 the branch, text 5 "S" when the number
// may not be changed, texts 10 to 15 the captions of the six gross-income kinds. After
// "&Aceptar" text 3 holds the branch, text 4 the number and the lookup answer one digit of
// copies per kind; after "&Cancelar" they are empty.
class FRMNumeraOP final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMNumeraOP(QWidget *padre = nullptr);

    EditTexto *TXTNumeracion() const { return m_numero; }
    QSpinBox *SPNCopias(int i) const { return m_copias[std::size_t(i)]; }
    QPushButton *CMDAceptar() const { return m_aceptar; }

    // "&Aceptar" only chooses: the row is left as read, and Elegido() says what the number's
    // taking is to raise (NumeracionSugerida::TomoNumero), in the short transaction that writes
    // what holds the number.
    const NumeracionSugerida::Eleccion &Elegido() const { return m_elegido; }

private:
    void LeoNumeracion();
    void Acepto();

    EditTexto *m_sucursal;
    EditTexto *m_numero;
    QGroupBox *m_marcoCopias;
    std::array<QSpinBox *, NumeracionOrdenPago::kTiposCertificado> m_copias{};
    std::array<QLabel *, NumeracionOrdenPago::kTiposCertificado> m_titulos{};
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QString m_codigo;
    int m_casilla = 1;
    NumeracionSugerida::Sugerencia m_sugerencia;
    bool m_sinNumero = false;
    NumeracionSugerida::Eleccion m_elegido;
};
