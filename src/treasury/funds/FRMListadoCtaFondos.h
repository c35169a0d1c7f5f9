#pragma once

#include "VentanaCorrida.h"

#include <array>

class QLineEdit;
class ListaOpciones;
class QPushButton;

// "Listado de Cuentas": the chart of funds accounts for ranges of number, name, accounting
// account, type and equivalence, in one of five orders, with each account's balances and the
// totals, through the output options and the listing output (ListadoCuentasFondos), on the run
// window's behaviour (`VentanaCorrida`).
class FRMListadoCtaFondos final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMListadoCtaFondos(QWidget *padre = nullptr);

    void Aceptar();

    QLineEdit *TXTCamp(int indice) const { return m_campos[std::size_t(indice)]; }
    ListaOpciones *OPTOrden() const { return m_orden; }
    QPushButton *CMDAceptar() const { return m_aceptar; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::array<QLineEdit *, 10> m_campos{};
    ListaOpciones *m_orden;
};
