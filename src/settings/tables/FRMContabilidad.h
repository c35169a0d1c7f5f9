#pragma once

#include "EditorTablas.h"

// The accounting settings: the entry models, the accounts and cost centres kept without an
// outside accounting database, the daily exchange rates, the adjustment indexes, the date
// control of each module, the cash-flow concepts and the currencies of export vouchers. Each
// tab's save and delete is guarded by its own right; closing the window reloads the general
// data.
class FRMContabilidad final : public EditorTablas
{
    Q_OBJECT

public:
    explicit FRMContabilidad(QWidget *parent = nullptr);

    // The families for a company of that country code.
    static std::vector<TablasCodificadas::Familia> Familias(const QString &pais);
    // The amounts a model line may carry, "text;code" in the order of that country.
    static QStringList ValoresModelo(const QString &pais);

protected:
    void AlCerrar() override;
};
