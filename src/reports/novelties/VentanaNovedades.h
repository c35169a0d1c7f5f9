#pragma once

#include "VentanaListado.h"

#include <vector>

// What the novelties windows of both sides share: the account and cost-centre (or business
// area) ranges of the imputation listing with their look-ups, the cost frame captioned by the
// order, and what a change of type does to the currency and the three boxes ("&Listado
// Detallado", "Listar &Imputaciones", "Sin &Balanceo").
class VentanaNovedades : public VentanaListado
{
    Q_OBJECT
public:
    ~VentanaNovedades() override;

    // Checks the dates, asks where the listing goes and prints it.
    virtual void Acepto() = 0;

protected:
    VentanaNovedades(QWidget *padre, const QString &nombre, const QString &titulo);

    static const QString kMarcoCuentas;
    static const QString kMarcoCentros;

    // The kind of listing `COMTipo` with "&Listado Detallado" beside it, the order `COMOrden` in
    // the frame `marcoOrden` and the currency `OPTMoneda`.
    static std::vector<Campos::Campo> CamposTipo(const QString &marcoOrden);
    // `TXTImputacion` 0-1 and `TXTCostos` 0-1, each pair in its frame.
    static std::vector<Campos::Campo> CamposContables();
    // The check boxes of the entries under each voucher, in the frame `marco`.
    static std::vector<Campos::Campo> CamposImputaciones(const QString &marco);
    // Once the kinds, orders and lists are filled: the currency's two entries, the period of
    // `periodo`, the party range of `partes` with its look-ups. A right click on an accounting
    // range opens the look-up of its kind: accounts; cost centres, or business areas for the
    // orders "M" and "A" where the accounts are kept in the accounting program. A double click
    // on an upper bound copies its lower bound. "Sin &Balanceo" goes with "Listar &Imputaciones";
    // the cost frame's caption with the order; the fields with the kind (`CambioTipo`), now and
    // at each change. Then the window is placed at its full size and "&Aceptar" runs `Acepto`.
    void PreparoNovedades(const PeriodoArea &periodo, const CorridaListado::ClaseDeCodigo &partes);
    // What the kind chosen enables, clears and fills.
    virtual void CambioTipo() = 0;
    // A new type: the currency back to the voucher's own unless `moneda`; the boxes cleared,
    // the first two enabled for `comprobantes` and the ledger's rows ticked in Paraguay.
    void CambioComunes(bool moneda, bool comprobantes);

private:
    void cambioOrden();
};
