#pragma once

#include <QString>

#include <vector>

namespace RutinasDorsel {

// A family of the coded table: its header key, name and code length.
struct FamiliaTablas
{
    QString clave;
    QString nombre;
    int largo;
};

// The header rows in the order they are written; four families are written twice, and the
// second name is the one that stays.
const std::vector<FamiliaTablas> &CabecerasTablas();

// Creates or rewrites the header rows on the company connection, unless the last one written
// (the currencies' header) is there already.
void CreoCabecerasTablas();

} // namespace RutinasDorsel
