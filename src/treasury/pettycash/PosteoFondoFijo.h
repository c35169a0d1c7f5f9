#pragma once

#include "Dialogos.h"
#include "OperacionesMovimientos.h"
#include "RenglonesFondoFijo.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class ClsMovfdosc;

// A petty-cash rendering as it is stored, without its window: one fund movement of origin "FF"
// whose last line is the counterpart on the funds account that pays it, and the supplier
// vouchers its lines pay, each born with zero balance (CTAPROCOMP, its head row in CTAPRO and
// its rate rows). Loading reads it into the line table; accepting replaces every stored line
// and voucher by the table's in one real transaction of the posting frame; deleting and
// renumbering are one transaction each. Messages go through the platform's dialogs under the
// window's title.
namespace FondoFijo {

inline const QString kTitulo = QStringLiteral("Fondo Fijo");
inline const QString kOrigen = QStringLiteral("FF");

using Clave = OperacionesMovimientos::Clave;

// A message of the petty-cash window, under its title unless another is given.
void Aviso(const QString &texto, Dialogos::Icono icono = Dialogos::Icono::Informacion,
           const QString &titulo = kTitulo);

// The counterpart line of the header: the account that pays the rendering and, for a bank
// account, the value it is paid with.
struct Contrapartida
{
    QString cuenta, ccosto, anegoc;
    QString tipoCuenta; // "B" bank: the value goes with the line
    QString valorCodigo, valorSucursal, valorNumero;
    QDate valorVencimiento;
    QString ordenCheque;
    QString codEfe; // cash-flow item
    // Its creation stamps: now and the user for a new rendering, the stored ones otherwise.
    QDateTime fecAlta;
    QString usuarioAlta;
};

struct Rendicion
{
    Clave clave;
    QString texto, cod;
    Contrapartida contrapartida;
    Renglones renglones;
};

// The zero-balance purchase condition of the company: the last "SI081" row with "S" at
// position 31 of its record gives its code (key positions 6-7). None, or a blank code, is told
// and gives an empty code: the window then only consults.
QString LeoCondCompra();

// What the writes need besides the rendering.
struct Contexto
{
    QString condCompra;
    Tasas tasas;
};

// Loads the rendering of `r.clave` into the line table and the counterpart: the last stored
// line is the counterpart, the others the rows in order, each linked line with its voucher and
// its rate rows (rate 1 first: see the routine). False when the database refused the reads.
bool CargaGrillaI(Rendicion &r, const Tasas &tasas);

// One row written as a line, with its supplier voucher when it names a supplier; index -1 the
// counterpart line. Inside the caller's transaction; false when a write failed or the row
// names a voucher without branch and number (told).
bool GraboRenglonFF(const Rendicion &r, int indice, const Contexto &contexto);

// Every stored line of the rendering deleted, with the supplier vouchers linked to them. A
// voucher applied to (an application row under its head, of any date) is told and stops it:
// false, for the caller's transaction to roll back. Inside the caller's transaction.
bool BajaRenglonesFF(const Clave &clave);

enum class Aceptacion {
    Aceptada,
    Fallo,       // "No se pudo guardar el movimiento." (or the applications message): rolled back
    CambioAjeno, // another workstation changed the header meanwhile: told, nothing written
    Releer,      // the same, and the user asked to read it again
};
// Writes the rendering over `cabeza`, the header as it was read when the rendering was opened:
// its text, text code, origin and letter, the lines and vouchers replaced, all in one real
// transaction. The header is written with its modification stamp, so that of two workstations
// accepting one rendering the second finds it changed and writes nothing; once committed,
// `cabeza` holds the header as this acceptance left it. A line the reconciliation stamped keeps
// its stamp when the rendering still holds it as it was (account, side, amount and value); one
// the acceptance would change is told and stops it (Fallo).
Aceptacion Acepto(const Rendicion &r, ClsMovfdosc &cabeza, const Contexto &contexto);

// The rendering's lines, vouchers and header deleted in one real transaction, audited ("FF",
// "E"). False when anything stopped it (told): nothing deleted.
bool Elimino(const Clave &clave);

enum class Renumeracion {
    Hecha,
    SinCambios, // "No se ha modificado"
    Existente,  // "Ya existe un movimiento con esa numeración"
    Fallo,      // rolled back, nothing moved
};
// The rendering moved from `anterior` to `nueva` with its lines; for a new date the accounting
// date of every voucher its lines pay moves with it, in the voucher and its ledger rows. One
// real transaction, audited ("FF", "U"). The key's parts are taken as given (padded by the
// window).
Renumeracion Renumero(const Clave &anterior, const Clave &nueva);

} // namespace FondoFijo
