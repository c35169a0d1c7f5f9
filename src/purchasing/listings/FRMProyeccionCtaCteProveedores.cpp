/*
 * Adds the suppliers' side to the shared projection window: the voucher codes, shown or hidden by
 * installation, and the printing. Acepto reads the request, prepares the buckets from it and then
 * runs the listing, which needs both.
 */
#include "FRMProyeccionCtaCteProveedores.h"

#include "CodigosMovimiento.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "ListaDeSeleccion.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QPushButton>

FRMProyeccionCtaCteProveedores::FRMProyeccionCtaCteProveedores(QWidget *padre)
    : VentanaProyeccion(padre, QStringLiteral("FRMProyeccionCtaCteProveedores"),
                        ProyeccionProveedores::kTitulo, Lado::Proveedor,
                        CodigosMovimiento::Campo(QString()))
{
    // The code list is laid out in both cases and only hidden outside VORP, so pedido() finds the
    // control either way.
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("VORP"))
        CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                                 QStringLiteral("PM"));
    else
        Campos().Oculto(QStringLiteral("LSTCodigos"));
    // Prepared once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMProyeccionCtaCteProveedores::Acepto);
}

FRMProyeccionCtaCteProveedores::~FRMProyeccionCtaCteProveedores() = default;

ProyeccionProveedores::Pedido FRMProyeccionCtaCteProveedores::pedido() const
{
    ProyeccionProveedores::Pedido p;
    LeoComunes(p);
    p.codigos = CodigosMovimiento::Elegidos(
        *Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")));
    return p;
}

void FRMProyeccionCtaCteProveedores::Acepto()
{
    const ProyeccionProveedores::Pedido p = pedido();
    ProyeccionSaldos::Cubetas cubetas;
    // False ends here, before the output is asked for.
    if (!PreparoCubetas(p.tipo, p.analisis, p.referencia, cubetas))
        return;
    // The function uses `p` and `cubetas` by reference, so both have to live until Listo returns.
    CorridaListado::Listo(*this, m_corrida,
                          [&](RegistroListado &r, const std::function<bool()> &cancelo) {
                              ProyeccionProveedores::Imprimo(r, p, cubetas, cancelo);
                          });
}
