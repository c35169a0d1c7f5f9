#pragma once

#include "NumerosYParametros.h"

// Forces the regional marks for as long as it lives ("," decimal and "." thousands, as in
// Argentina, or the other way round), and puts back the marks it found.
class MarcasDePrueba final
{
public:
    explicit MarcasDePrueba(QChar decimal) : m_anteriores(RutinasGenerales::MarcasRegionales())
    {
        RutinasGenerales::MarcasRegionales() = {
            decimal, decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',')};
    }
    ~MarcasDePrueba() { RutinasGenerales::MarcasRegionales() = m_anteriores; }
    MarcasDePrueba(const MarcasDePrueba &) = delete;
    MarcasDePrueba &operator=(const MarcasDePrueba &) = delete;

private:
    RutinasGenerales::Marcas m_anteriores;
};
