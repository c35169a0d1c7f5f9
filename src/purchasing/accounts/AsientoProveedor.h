#pragma once

#include "ArregloLineas.h"
#include "RutinasDorselArmoImputaciones.h"

#include <QString>

#include <vector>

// The accounting entry of a supplier voucher being entered, apart from the movements window:
// the lines suggested from the voucher code's entry model and the voucher's amounts, those of a
// stored voucher, and the check made before the voucher is posted. The lines are the cells of
// the imputation table (RutinasDorsel::Imputacion) held as the rows the grid shows.
namespace CtaCteProveedores {

class ImportesProveedor;
struct ItemRecibido;
struct TipoComprobante;

struct AsientoProveedor
{
    AsientoProveedor();

    ArregloLineas lineas;
    // On once the lines hold a suggestion or a stored entry: no suggestion replaces them
    // until the amounts are spread again or the user asks for the model.
    bool sugerido = false;
    // On (the default) a model line whose two amounts are zero is left out.
    bool parcial = true;
    // Debits minus credits in each currency, as the grid's footer shows them.
    double saldoML = 0, saldoME = 0;

    // Every line removed and the suggestion forgotten (the model flag stays).
    void Limpio();
};

// The amounts of the voucher by slot of the entry model: [0] local, [1] foreign.
RutinasDorsel::CasillasModelo CasillasDelComprobante(const ImportesProveedor &importes);

// What the suggestion needs of the voucher besides its amounts.
struct DatosAsiento
{
    QString proveedor;
    QString obra; // installation ZALK: the supplier's order note typed in the header
    // The reception items the voucher took its amounts from, when it did.
    const std::vector<ItemRecibido> *items = nullptr;
    bool actualizaRecepciones = false;
};

// The lines suggested from the model of the voucher code, unless a suggestion stands already;
// no entry option or a zero total in both currencies leaves the lines empty. A voucher whose
// amounts came from received goods is suggested item by item.
void AsientoSugiere(AsientoProveedor &asiento, const TipoComprobante &tipo,
                    const ImportesProveedor &importes, const DatosAsiento &datos);

// The suggestion item by item: the selected items whose article exists, each with its purchase
// accounts (or its requisition's) and its own amounts; the voucher's taxes, perceptions and
// totals go with the first of them.
void AsientoSugiereItems(AsientoProveedor &asiento, const TipoComprobante &tipo,
                         const ImportesProveedor &importes, const std::vector<ItemRecibido> &items,
                         const DatosAsiento &datos);

// The model of the voucher code applied to the items given (rows from 0, equal lines at 100 %
// merged, or every equal line with juntoTodas, the rounding absorbed), with the supplier's
// accounts, in the voucher's currency ("L", "E"); the lines stand as the suggestion, their
// balances totalled.
void AsientoDeItems(AsientoProveedor &asiento, const TipoComprobante &tipo,
                    std::vector<RutinasDorsel::ItemModelo> &items, const QString &moneda,
                    const QString &proveedor, bool juntoTodas = false);

// The stored lines of the voucher; they stand as the suggestion.
void AsientoLee(AsientoProveedor &asiento, const QString &proveedor, const QString &nroInterno,
                const QString &codigo);

// Whether the entry lets the voucher be posted (the balances as last totalled): a code
// without entry passes; one not suggested fails silently; an unbalanced entry, an account or
// cost centre marked not found, or debits that do not make the voucher's totals fail after
// saying why, under the window's title.
bool AsientoCheck(const AsientoProveedor &asiento, const TipoComprobante &tipo,
                  const ImportesProveedor &importes, const QString &titulo);

// The entry's lines stored as the voucher's imputations, inside the caller's transaction.
bool AsientoGraba(const AsientoProveedor &asiento, const QString &proveedor,
                  const QString &nroInterno, const QString &codigo);

// A rounding difference absorbed by the line that takes it, after a line of an entry's
// imputation lines was edited.
void AjustoRedondeo(ArregloLineas &lineas);

// The first row of an entry's imputation lines whose account is blank, or -1 when every row
// holds a line.
int PrimeraLineaLibre(const ArregloLineas &lineas);

} // namespace CtaCteProveedores
