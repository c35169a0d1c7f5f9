#pragma once

#include "VentanaArchivosPeriodo.h"

// "R.G. 1361/02 A.F.I.P.": the tax authority's book files of a month, the sales side, the
// purchase side or both, of one branch or all, into a folder kept for the next run.
class FRMRG1361 final : public VentanaArchivosPeriodo
{
    Q_OBJECT
public:
    explicit FRMRG1361(QWidget *padre = nullptr);

private:
    bool Genero(const Corrida &corrida, ResumenArchivos &resumen) override;
};
