/*
 * Gives the shared window for unpaid balances its supplier side. The constructor hands the base
 * class the supplier texts, filters and voucher codes plus two checkboxes, and Acepto turns the
 * screen into one run. The request comes back checked from the base, gains the write option here
 * and goes to NotasSaldosImpagos::Proceso inside Corro, which supplies the display and cancel
 * callbacks. A failed check, or an output that does not open, ends Acepto before the run starts.
 */
#include "FRMNCNDSaldosImpPro.h"

#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "FRMSalida.h"
#include "NotasSaldosImpagos.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablaDeCampos.h"

#include <QCheckBox>

namespace {

const QString kOpcionesSaldos = QStringLiteral("Opciones");

} // namespace

FRMNCNDSaldosImpPro::FRMNCNDSaldosImpPro(QWidget *padre)
    : VentanaSaldosImpagos(
          padre,
          {.formulario = QStringLiteral("FRMNCNDSaldosImpPro"),
           .tipo = QStringLiteral("P"),
           .parte = QStringLiteral("Proveedor"),
           .filtroNC = QStringLiteral("NCSIP"),
           .filtroND = QStringLiteral("NDSIP"),
           .codigos = {{{DatosGenerales.NCOLocal, DatosGenerales.NDOLocal},
                        {DatosGenerales.NCOExt, DatosGenerales.NDOExt}}}},
          {
              {.nombre = QStringLiteral("CHKListar"),
               .etiqueta = QStringLiteral("&Listar"),
               .tipo = Campos::Tipo::Casilla,
               .marco = kOpcionesSaldos},
              {.nombre = QStringLiteral("CHKGenerarCtaCte"),
               .etiqueta = QStringLiteral("&Generar Cuenta Corriente"),
               .tipo = Campos::Tipo::Casilla,
               .marco = kOpcionesSaldos},
          })
{
    Campos().Control<QCheckBox>(QStringLiteral("CHKListar"))->setChecked(true);
    Campos().Control<QCheckBox>(QStringLiteral("CHKGenerarCtaCte"))->setChecked(false);
}

void FRMNCNDSaldosImpPro::Acepto()
{
    const Campos::Tabla &c = Campos();
    const std::optional<SaldosImpagos::Pedido> controlado = PedidoControlado(false);
    if (!controlado)
        return;
    NotasSaldosImpagos::Pedido pedido;
    // This assigns the base part alone, so generoCuentaCorriente has to be set separately from its
    // checkbox.
    static_cast<SaldosImpagos::Pedido &>(pedido) = *controlado;
    pedido.generoCuentaCorriente =
        c.Control<QCheckBox>(QStringLiteral("CHKGenerarCtaCte"))->isChecked();
    const bool listo = c.Control<QCheckBox>(QStringLiteral("CHKListar"))->isChecked();
    RegistroListado r;
    if (listo && !CorridaListado::AbroSalida(*this, r, QStringLiteral("PIE")))
        return;
    // The lambda holds pedido, r and listo by reference, so it may run only while Acepto is still
    // on the stack. With CHKListar off, Proceso gets a null listing pointer and r is left
    // unopened.
    Corro([&](const Muestra &muestra, const std::function<bool()> &cancelacionPedida) {
        NotasSaldosImpagos::Proceso(pedido, listo ? &r : nullptr, {muestra, cancelacionPedida});
    });
}
