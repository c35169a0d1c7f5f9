#pragma once

#include "NumeracionImpresa.h"
#include "SpoolServicios.h"

#include <QString>

#include <functional>
#include <optional>

// The later printing of the service vouchers' spool: its records read line by line (the key,
// the text after the first comma, a leading and a trailing font marker of "C" or "N"), those of
// the customer, number and letter ranges printed on the logical printer each names (a new
// output whenever it changes), the markers as the printer's control sequences on a direct
// printer and as font changes on a page printer. Under pre-printed numbering each printed
// voucher gets its printed number in its run's branch (the next one, or the one the user
// confirms) in the one transaction that renumbers it in the account and marks it printed; a
// voucher already printed so is skipped and counted, never numbered twice.
namespace ImpresionSpool {

inline const QString kTitulo = QStringLiteral("Impresión de Facturas");

struct Pedido
{
    QString clienteDesde, clienteHasta; // an empty "to": no bound
    QString numeroDesde, numeroHasta;   // the 8 digits; an empty "to": no bound
    QString letras = QStringLiteral("T"); // "A" letters A and C, "B" letter B, "T" all
    bool confirmaNumero = false;
};

using RegistroSpool::LeoLinea;
using RegistroSpool::Linea;

using NumeracionImpresa::PidoNumero;

struct Resultado
{
    int impresos = 0;
    int yaImpresos = 0; // vouchers skipped: printed with their number before
    bool interrumpido = false;
};

// The printing; "Proceso Terminado" or "Proceso Interrumpido" (a missing spool, a record that
// cannot be read, an output that does not open, a number dialog cancelled, a renumbering that
// failed, a confirmed cancel), with the vouchers skipped counted.
Resultado Imprimo(const Pedido &pedido, const PidoNumero &pidoNumero,
                  const std::function<bool()> &cancelacionPedida = {});

} // namespace ImpresionSpool
