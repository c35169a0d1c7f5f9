#pragma once

#include "VentanaArchivosPeriodo.h"

// "R.G. 1547/03 A.F.I.P.": the file of the payments to suppliers between two dates.
class FRMRG1547 final : public VentanaArchivosPeriodo
{
    Q_OBJECT
public:
    explicit FRMRG1547(QWidget *padre = nullptr);

private:
    bool LeoPeriodo(Corrida &corrida) override;
    bool Genero(const Corrida &corrida, ResumenArchivos &resumen) override;
};
