/*
 * Holds the profile string and cuts the seller out of it.
 */
#include "PerfilUsuario.h"

QString PerfilUsuario;

QString VendedorDelUsuario()
{
    // mid counts from 0, so 17 is position 18; an empty profile gives an empty seller.
    return PerfilUsuario.mid(17, 3).trimmed();
}
