#pragma once

#include "EditorTablas.h"

// Provinces with their gross-income data, carriers, customs offices, customer and supplier
// categories and countries.
class FRMProvincias final : public EditorTablas
{
    Q_OBJECT

public:
    explicit FRMProvincias(QWidget *parent = nullptr);

    // The families for a company of that country code.
    static std::vector<TablasCodificadas::Familia> Familias(const QString &pais);
};
