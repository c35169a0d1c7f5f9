#include "VentanasTesoreria.h"

#include "Ventanas.h"

namespace VentanasTesoreria {

namespace {

template <class Ventana> Ventanas::Fabrica fabrica()
{
    return [](QWidget *padre) -> QWidget * { return new Ventana(padre); };
}

} // namespace

void Registro()
{
}

} // namespace VentanasTesoreria
