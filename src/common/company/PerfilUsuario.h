#pragma once

#include <QString>

// The logged-in user's profile, read by position: 1-8 the user, 9 the level, 10-17 "00000000",
// 18-20 the fixed seller, 21-28 the profile user, 29-32 the output permissions (grids, screen,
// export of listings, printer), 33-62 the e-mail. Empty while nobody is logged in. The login
// sets it; the voucher routines read whose options apply, the audit trail who acted.
extern QString PerfilUsuario;

// The seller the logged-in user is fixed to (positions 18-20), trimmed; empty when none.
QString VendedorDelUsuario();
