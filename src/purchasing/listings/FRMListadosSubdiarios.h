#pragma once

#include "CorridaEnLote.h"
#include "ListadosSubdiarios.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QWidget;
namespace Campos {
class Tabla;
}

// "Subdiarios": the kind of book, the currency, the date the VAT books go by, the supplier and
// date ranges, the branch, the voucher codes, the detail level, the date totals and the VAT
// books' summaries; "&Aceptar" checks the dates, asks where the listing goes and prints it
// (ListadosSubdiarios), "&Cancelar" during the listing asks whether to stop it.
class FRMListadosSubdiarios final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMListadosSubdiarios(QWidget *padre = nullptr);
    ~FRMListadosSubdiarios() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    bool EnProceso() const { return m_corrida.EnProceso(); }
    ListadosSubdiarios::Pedido Pedido() const;
    void Acepto();
    void Cancelo();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void reject() override;

private:
    void CambioTipo();

    QWidget *Panel;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    CorridaEnLote m_corrida;
};
