#pragma once

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The integrity check of the fund movements of a range, without its window: movements that do
// not balance, lines whose signed amount does not match, lines whose account is invalid,
// missing or blank, lines without a header and, with the accounting program linked, cost
// centres and business areas missing from it. It reads only, and prints what it finds on the
// output opened by the caller, which it ends.
namespace ControlMovimientos {

struct Pedido
{
    QDate desde;        // invalid: from 01/01/1900
    QDate hasta;        // invalid: to 31/12/2099
    bool ambas = false; // "A": the foreign currency is checked too
};

// The most codes that one pass gathers as missing before it says so and stops gathering.
inline constexpr int kMaximoFaltantes = 100;

enum class Final { Terminado, Interrumpido, SinHallazgos };

// `interrumpo` is asked between rows whether the user wants to stop; `titulo` is the window's
// caption, which the limit messages carry.
Final Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &interrumpo,
              const QString &titulo);

} // namespace ControlMovimientos
