#pragma once

#include "DescripcionTablas.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class clsConexion;

// What every new company is given before anybody types in it: the coded tables and the master
// tables that its windows read as they open (provinces and countries, tax codes with their
// rates, voucher codes with their numbering, price list "01", presentations, origins, brands,
// deposits, value codes, banks, funds texts, cash-flow concepts, funds accounts, and the date
// controls open for the current year). Without them the first article or fund movement stops
// at an empty list.
namespace TablasIniciales {

// The entries of coded-table families as their editor writes them: the values given, every other
// field at what a cleared editor shows.
class Familias
{
public:
    using Dato = std::pair<const char *, QString>;

    explicit Familias(std::vector<TablasCodificadas::Familia> familias)
        : m_familias(std::move(familias))
    {
    }

    // The entry of family `codigo`; one already in the table is left alone. False when the
    // family is not among these, a text is longer than its field or the write fails.
    bool Entrada(const char *codigo, std::initializer_list<Dato> textos,
                 std::initializer_list<std::pair<const char *, double>> numeros = {}) const;

private:
    std::vector<TablasCodificadas::Familia> m_familias;
};

// Writes on the company's main connection whatever of the above it lacks, in one transaction;
// a row that exists is left as it is, so a company may be given them again. False (after the
// failure was reported) when a write fails: then nothing was written.
bool Grabo(clsConexion &cn);

} // namespace TablasIniciales
