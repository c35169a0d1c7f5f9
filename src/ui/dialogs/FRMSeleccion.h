#pragma once

#include "ConsultasVarias.h"
#include "DialogoDeGrilla.h"

class ListaOpciones;

// "Selección Múltiple" of batch invoicing: the pending orders or delivery notes of a customer
// range. The type letter and the ranges come in ParametroTexto(0) to (4); the selected rows go
// back in CodigoConsulta (RenglonSeleccion, in selection order) and the kind of selection, "S"
// invoice them or "N" invoice the others, in SubtipoConsulta. Cancel leaves both empty.
class FRMSeleccion final : public DialogoDeGrilla
{
    Q_OBJECT
public:
    explicit FRMSeleccion(QWidget *padre = nullptr);
    ~FRMSeleccion() override;

protected:
    bool TeclaDeGrilla(const QKeyEvent &tecla) override;

private:
    void Acepto();

    ListaOpciones *OPTTipo;
};
