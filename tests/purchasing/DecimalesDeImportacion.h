#pragma once

#include "DatosGenerales.h"

// The company's decimals for the cases, the masks built from them, and the general data put
// back afterwards.
class DecimalesDeImportacion
{
public:
    DecimalesDeImportacion(qint16 importes, qint16 importesImp) : m_antes(DatosGenerales)
    {
        DatosGenerales.DecimalImporte = importes;
        DatosGenerales.DecimalImporteImp = importesImp;
        DatosGenerales.DecimalPreciosImp = 3;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalCantidadesImp = 2;
        DatosGenerales.DecimalBultos = 0;
        RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
    }
    ~DecimalesDeImportacion() { DatosGenerales = m_antes; }
    DecimalesDeImportacion(const DecimalesDeImportacion &) = delete;
    DecimalesDeImportacion &operator=(const DecimalesDeImportacion &) = delete;

private:
    struct DatosGenerales m_antes;
};
