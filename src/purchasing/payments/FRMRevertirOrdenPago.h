#pragma once

#include <QDialog>

#include <memory>

namespace Campos {
class Tabla;
}

// The reversal of a payment order that installation HOVE opens from the supplier movements
// browser. It receives in the shared parameters the order's supplier, head number and code,
// applied number and code, business name and real number, shows them, and answers "Aceptar"
// (RespuestaConsulta) when accepted, "Cancelar" when closed with Cancel.
class FRMRevertirOrdenPago final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMRevertirOrdenPago(QWidget *padre = nullptr);
    ~FRMRevertirOrdenPago() override;

    Campos::Tabla &Campos() const { return *m_campos; }

private:
    std::unique_ptr<Campos::Tabla> m_campos;
};
