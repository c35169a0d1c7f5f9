#pragma once

#include "VentanaArchivosPeriodo.h"

// "Soportes Magnéticos Sociedades": the files of the largest debtors' and creditors' balances at
// a date, of one branch or all.
class FRMSoporteSociedades final : public VentanaArchivosPeriodo
{
    Q_OBJECT
public:
    explicit FRMSoporteSociedades(QWidget *padre = nullptr);

private:
    bool LeoPeriodo(Corrida &corrida) override;
    bool Genero(const Corrida &corrida, ResumenArchivos &resumen) override;
};
