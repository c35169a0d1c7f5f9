#pragma once

#include "Estadisticas.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

// A statistic's definition as the listing and the charts read it from the coded table (rows
// "SI301" + side + pair + "0" to "3", as the company-tables editor writes them): its title, the
// titles of its five values, the levels its key is cut into and its formulas.
struct DefinicionEstadistica
{
    struct Nivel
    {
        int digitos = 0;
        QString titulo;
    };
    QString par; // periodicity + letter
    QString titulo;
    std::array<QString, 5> titulosValores;
    std::vector<Nivel> niveles; // up to the first without characters
    Estadisticas::Formulas formulas{};

    int LargoClave() const;
    // The characters of levels 1 to k.
    int LargoHasta(int k) const;

    // The side's statistics that have a title row, as (title, pair), in key order.
    static std::vector<std::pair<QString, QString>> Definiciones(const QString &lado);
    static DefinicionEstadistica Leo(const QString &lado, const QString &par);
};
