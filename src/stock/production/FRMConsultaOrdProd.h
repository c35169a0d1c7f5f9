#pragma once

#include "ConsultaEnLista.h"

// "Consulta de Ordenes de Producción": the production orders to choose one from. The number
// chosen comes back in the shared lookup text, empty when nothing was chosen.
class FRMConsultaOrdProd final : public ConsultaEnLista
{
    Q_OBJECT
public:
    explicit FRMConsultaOrdProd(QWidget *padre = nullptr);
};
