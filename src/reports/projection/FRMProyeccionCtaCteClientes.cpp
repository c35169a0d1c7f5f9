/*
 * Gathers what the user entered for the customer projection and runs the listing. Acepto takes the
 * request from pedido(), turns its analysis into buckets and hands CorridaListado a callback that
 * calls ProyeccionClientes::Imprimo. If the buckets cannot be prepared, nothing is listed.
 */
#include "FRMProyeccionCtaCteClientes.h"

#include "CorridaListado.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QPushButton>

FRMProyeccionCtaCteClientes::FRMProyeccionCtaCteClientes(QWidget *padre)
    : VentanaProyeccion(padre, QStringLiteral("FRMProyeccionCtaCteClientes"),
                        ProyeccionClientes::kTitulo, Lado::Cliente,
                        {.nombre = QStringLiteral("CHKFechaEntrega"),
                         .etiqueta = QStringLiteral("Fecha de &Entrega"),
                         .tipo = Campos::Tipo::Casilla})
{
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMProyeccionCtaCteClientes::Acepto);
}

FRMProyeccionCtaCteClientes::~FRMProyeccionCtaCteClientes() = default;

ProyeccionClientes::Pedido FRMProyeccionCtaCteClientes::pedido() const
{
    ProyeccionClientes::Pedido p;
    LeoComunes(p);
    // Imprimo reads fields 6 and 7 as collectors in order C, as sellers otherwise.
    p.vendedorDesde = texto(6);
    p.vendedorHasta = texto(7);
    p.fechaEntrega = Campos().Control<QCheckBox>(QStringLiteral("CHKFechaEntrega"))->isChecked();
    return p;
}

void FRMProyeccionCtaCteClientes::Acepto()
{
    const ProyeccionClientes::Pedido p = pedido();
    ProyeccionSaldos::Cubetas cubetas;
    if (!PreparoCubetas(p.tipo, p.analisis, p.referencia, cubetas))
        return;
    // The callback holds the request and the buckets by reference, so it may run only while Acepto
    // is still on the stack.
    CorridaListado::Listo(*this, m_corrida,
                          [&](RegistroListado &r, const std::function<bool()> &cancelo) {
                              ProyeccionClientes::Imprimo(r, p, cubetas, cancelo);
                          });
}
