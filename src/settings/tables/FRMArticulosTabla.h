#pragma once

#include "EditorTablas.h"

// The article tables: presentations, origins, brands, rubros, deposits, size curves, price
// lists and destinations.
class FRMArticulosTabla final : public EditorTablas
{
    Q_OBJECT

public:
    explicit FRMArticulosTabla(QWidget *parent = nullptr);

    static std::vector<TablasCodificadas::Familia> Familias(const QString &pais);
};
