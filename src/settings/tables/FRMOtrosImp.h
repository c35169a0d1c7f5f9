#pragma once

#include "EditorTablas.h"

// The import tables: the states of an import order, the legends of the expense concepts, the
// tariff positions, the model of the import accounting entry and the import settings of the
// general data. Each tab's save and delete is guarded by its own right; closing the window
// reloads the general data.
class FRMOtrosImp final : public EditorTablas
{
    Q_OBJECT

public:
    explicit FRMOtrosImp(QWidget *parent = nullptr);

    static std::vector<TablasCodificadas::Familia> Familias();

protected:
    void AlCerrar() override;
};
