/*
 * Builds the request window of a listing and turns its fields into a Pedido. The constructor
 * creates the fields and then fills and prepares them by name; Pedido reads them back by those
 * same names, and Acepto hands the result to the print run.
 */
#include "FRMSubdiarioFacturaCredito.h"

#include "CodigosMovimiento.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "TablaDeCampos.h"

#include <QPushButton>
#include <QSpinBox>

FRMSubdiarioFacturaCredito::FRMSubdiarioFacturaCredito(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMSubdiarioFacturaCredito"),
                     SubdiarioFacturasCredito::kTitulo)
{
    // The fields have to exist before the calls below, which look them up by name.
    ArmoCampos({CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Número de Cliente"), 7),
                CamposPeriodo(),
                {CodigosMovimiento::Campo(QStringLiteral("Código &Movimiento")), CampoSucursal(),
                 CampoMoneda(QStringLiteral("&Moneda Impresión")), CampoNivel()}});
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             QStringLiteral("FR"));
    CargoSucursales();
    // The order counts: Pedido takes option "1", the first, as printing in the original currency.
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Origen"), QStringLiteral("Ambas Monedas")});
    PreparoNivel(QStringLiteral("SPNNivel"), 3);
    CorridaListado::PreparoCodigos(*this, *Campos().Control<EditTexto>(QStringLiteral("TXTCampo0")),
                                   *Campos().Control<EditTexto>(QStringLiteral("TXTCampo1")),
                                   CorridaListado::kClientes, true);
    PreparoPeriodo(DatosGenerales.PeriodoClientes);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMSubdiarioFacturaCredito::Acepto);
}

FRMSubdiarioFacturaCredito::~FRMSubdiarioFacturaCredito() = default;

// The texts are trimmed so that stray blanks don't become part of the customer range or the
// branch.
SubdiarioFacturasCredito::Pedido FRMSubdiarioFacturaCredito::Pedido() const
{
    const Campos::Tabla &c = Campos();
    SubdiarioFacturasCredito::Pedido p;
    p.clienteDesde = c.Valor(QStringLiteral("TXTCampo0")).toString().trimmed();
    p.clienteHasta = c.Valor(QStringLiteral("TXTCampo1")).toString().trimmed();
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.codigos =
        CodigosMovimiento::Elegidos(*c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")));
    p.sucursal = c.Valor(QStringLiteral("COMSucursal")).toString().trimmed();
    // With "Ambas Monedas" chosen the letter is not "1" and the flag is false.
    p.monedaOrigen = c.Letra(QStringLiteral("OPTMoneda")) == QLatin1String("1");
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    return p;
}

void FRMSubdiarioFacturaCredito::Acepto()
{
    // The request is read at this moment and passed by value of the call, so it reflects the
    // fields as they stood on accepting.
    Corro(CorridaListado::DelPedido(&SubdiarioFacturasCredito::Imprimo, Pedido()));
}
