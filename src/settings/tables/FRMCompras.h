#pragma once

#include "EditorTablas.h"

// The purchasing tables: sectors, departments, buyers, currencies and the rates of each
// currency by date.
class FRMCompras final : public EditorTablas
{
    Q_OBJECT

public:
    explicit FRMCompras(QWidget *parent = nullptr);

    static std::vector<TablasCodificadas::Familia> Familias();
};
