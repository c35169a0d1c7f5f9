/*
 * Adapts the shared unpaid-balances window to customers: the constructor hands the base the
 * customer filters and the note codes, the Ext pair before the Local pair, and Acepto has the base
 * check the request and run it through SaldosImpagosClientes.
 */
#include "FRMNCNDSaldosImp.h"

#include "DatosGenerales.h"
#include "SaldosImpagosClientes.h"

FRMNCNDSaldosImp::FRMNCNDSaldosImp(QWidget *padre)
    : VentanaSaldosImpagos(padre,
                           {.formulario = QStringLiteral("FRMNCNDSaldosImp"),
                            .tipo = QStringLiteral("C"),
                            .parte = QStringLiteral("Cliente"),
                            .filtroNC = QStringLiteral("NCSIC"),
                            .filtroND = QStringLiteral("NDSIC"),
                            .codigos = {{{DatosGenerales.NCRExt, DatosGenerales.NDRExt},
                                         {DatosGenerales.NCRLocal, DatosGenerales.NDRLocal}}}})
{
}

void FRMNCNDSaldosImp::Acepto()
{
    // An empty request means the check refused it, so no run starts.
    const std::optional<SaldosImpagos::Pedido> pedido = PedidoControlado(true);
    if (!pedido)
        return;
    Corro([&](const Muestra &muestra, const std::function<bool()> &cancelacionPedida) {
        SaldosImpagosClientes::Proceso(*pedido, {muestra, cancelacionPedida});
    });
}
