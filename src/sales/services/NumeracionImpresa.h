#pragma once

#include "NumeracionSugerida.h"
#include "RegistroSpool.h"

#include <QString>

#include <functional>
#include <optional>

// The printed number of a pre-printed service voucher, given once it has come out of the
// printer: posted under its internal number, it takes the next number of the branch it printed
// in, or the one the user confirms, in the one short transaction that renumbers it everywhere in
// the account. A number in use is told and, when the user confirms it, asked again.
namespace NumeracionImpresa {

// The number the user confirms for a voucher after its print (code, kind, letter, branch and
// counter slot): the choice whose taking raises the counter; nothing when cancelled.
using PidoNumero = std::function<std::optional<NumeracionSugerida::Eleccion>(
    const QString &codigo, const QString &tipo, const QString &letra, const QString &sucursal,
    int casilla)>;

enum class Fin {
    Hecho,   // renumbered and committed
    Ausente, // the account no longer holds the voucher under its internal number
    Detiene  // cancelled, no number left, or a statement failed (told): as it was
};

struct Renumeracion
{
    Fin fin = Fin::Detiene;
    QString numero; // branch and 8 digits, once renumbered
};

// The voucher `c` of the account holder `cuenta` renumbered: with `confirma` the number comes
// from `pido` (none given: Detiene), else the next one is taken; `ademas` is written in the same
// transaction.
Renumeracion Renumero(const RegistroSpool::Clave &c, const QString &cuenta, bool confirma,
                      const PidoNumero &pido, const std::function<bool()> &ademas = {});

} // namespace NumeracionImpresa
