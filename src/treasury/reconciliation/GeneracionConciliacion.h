#pragma once

#include "ApareoConciliacion.h"

#include <QDate>
#include <QString>

#include <functional>

// The fund movement an automatic reconciliation books for the statement lines it left
// unmatched (those still in RutinasPemrin::RenglonesExtracto), without the window: each line
// whose statement code books automatically (position 8 "S" and a contra account) becomes two
// movement lines, one on the contra account and one on the bank account, the latter born
// reconciled with the statement; the statement line takes the movement's voucher so that the
// next matching pairs them. The header and every line go in one real transaction through the
// posting frame, audited under "CB" "N": a failure, or the user's interrupt, leaves nothing.
namespace GeneracionConciliacion {

// The run as the reconciliation window has it.
struct Corrida
{
    QString titulo;          // the title of the run's messages
    QDate fecha;             // the statement's
    QString cuenta;          // the bank account
    bool extranjera = false; // amounts in the account's foreign currency
    int decimales = 2;       // the run's amount decimals
};

// The movement to write, as typed: its code, branch and number (zero-padded here); its letter is
// "F". The window has checked that it does not exist and that its code is a voucher code.
struct Movimiento
{
    QString codigo, casa, numero;
};

struct Seguimiento
{
    // Asked before each statement line, once the window's events ran: true stops the run.
    std::function<bool()> interrumpo;
    // The movement lines written so far.
    std::function<void(int)> generados;
};

enum class Fin { Terminado, Interrumpido };

// Interrumpido after "Ningún Movimiento Generado" when no line qualifies (nothing is written),
// and when a write fails or the user interrupts (everything rolled back).
Fin GeneroMovimientos(const Corrida &corrida, const Movimiento &movimiento,
                      const Seguimiento &seguimiento = {});

// The same for the reconciliation window's automatic update, from its run and the movement
// typed, the count shown as it grows: false when the run was interrupted or nothing qualified.
bool GeneroDeLaConciliacion(Conciliacion::Corrida &c, const Conciliacion::PedidoGeneracion &p,
                            const std::function<void(int)> &cuento);

} // namespace GeneracionConciliacion
