/*
 * Picks the voucher a row stands for, falling back on the head when the ledger row carries the
 * no-application marker.
 */
#include "FilaCuenta.h"

#include "ApoyoRutinas.h"

QString FilaCuenta::Interno() const
{
    if (!libro)
        return nroInterno;
    return aplicado != ApoyoRutinas::kSinAplicar ? aplicado : cabeza;
}
