#pragma once

#include "ConsultaPartes.h"

// "Consulta de Proveedores": the supplier picker of the whole program. The caller may leave a
// function key's action in AccionConsulta; the answer comes back in CodigoConsulta, the code
// chosen (its name in text parameter 0), or empty when the user cancelled. The account vouchers
// of the supplier shown and the values delivered to him are at hand in two more tabs.
class FRMConsultaProveedores final : public ConsultaPartes
{
    Q_OBJECT
public:
    explicit FRMConsultaProveedores(QWidget *padre = nullptr);
    ~FRMConsultaProveedores() override;

    // "&Aceptar", a double click or Enter on the list: the current row's supplier.
    void Elijo() override;

protected:
    ConsultaCuentaValores::Parte WhereRango(const QString &desde,
                                            const QString &hasta) const override;
};
