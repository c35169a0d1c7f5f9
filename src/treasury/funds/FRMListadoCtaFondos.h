#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class ListaOpciones;
class QPushButton;
class QWidget;

// "Listado de Cuentas": the chart of funds accounts for ranges of number, name, accounting
// account, type and equivalence, in one of five orders, with each account's balances and the
// totals, through the output options and the listing output (ListadoCuentasFondos).
class FRMListadoCtaFondos final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMListadoCtaFondos(QWidget *padre = nullptr);

    void Aceptar();
    void Cancelar();

    QLineEdit *TXTCamp(int indice) const { return m_campos[std::size_t(indice)]; }
    ListaOpciones *OPTOrden() const { return m_orden; }
    QPushButton *CMDAceptar() const { return m_aceptar; }

protected:
    void reject() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool preguntoCancelar();

    std::array<QLineEdit *, 10> m_campos{};
    ListaOpciones *m_orden;
    QWidget *m_panel;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    bool m_imprimiendo = false;
    bool m_cancelacion = false;
};
