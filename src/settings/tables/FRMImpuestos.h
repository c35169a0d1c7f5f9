#pragma once

#include "EditorTablas.h"

// The tax master data: tax codes, VAT, income-tax and gross-income retention regimes, document
// kinds, the tax authority's regime codes and the retention to taxpayers of the simplified
// regime. Closing it rebuilds the rates in force and reloads the general data.
class FRMImpuestos final : public EditorTablas
{
    Q_OBJECT

public:
    explicit FRMImpuestos(QWidget *parent = nullptr);

    static std::vector<TablasCodificadas::Familia> Familias(const QString &pais);

    // The regime combos of every tab, filled from the regime codes.
    void CargoRegimenes();

protected:
    void AlCerrar() override;
};
