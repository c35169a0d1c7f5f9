#pragma once

#include "MovimientoFondos.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class ClsPlanctas;

// The line side of a fund movement entered by hand, without its window: the checks of a line
// and of its value, the write of one line together with its value in one transaction, the
// deletion of a line or of the whole movement, and the selection of several portfolio values
// turned into deposit lines. Messages go through the platform's dialogs.
namespace RenglonFondos {

using MovimientoFondos::Clave;

// What the line tab holds.
struct Datos
{
    QString rng, cuenta, ccosto, anegoc;
    QString dh = QStringLiteral("D");
    double local = 0, extranjero = 0, cotizacion = 0;
    QString codComp, sucComp, nroComp;
    QString copAsoc, ctaAsoc, origDest;
    QString clearingCuotas, talon, autoriz, banco, numTarj, cuit;
    QDate fvto, fecEmision;
    QString concepto, orden, codEfe;
};

// What a line read for modification keeps and writes back unchanged.
struct Leido
{
    QString nroValor;
    QDate fechaConciliacion;
    QDateTime fechaAlta;
    QString usuarioAlta;
};

// The next line number of the movement: its highest plus one, "0001" when it has none; empty,
// with a message, when the highest is "9999".
QString ProximoRenglon(const Clave &clave);
// A typed line number zero-filled to 4 digits.
QString CompletoRenglon(const QString &texto);

// The account typed, read into `cuenta`: "Falta ingresar la Cuenta.", "La Cuenta No Existe.",
// "Cuenta No Imputable." and false otherwise.
bool ValidoCuenta(ClsPlanctas &cuenta, const QString &texto);
// The cost centre or business area against the account's mask and the accounting tables; the
// name found comes back, and the code as stored.
bool LeoCCosto(const ClsPlanctas &cuenta, QString &codigo, QString &nombre);
bool LeoANegoc(const ClsPlanctas &cuenta, QString &codigo, QString &nombre);
// The value code for the account and side (the current value-code settings then hold it):
// "Código No Existe.", "El Código debe ser Tipo Tarjeta.", "El Código debe ser Tipo Cheque o
// Documento.".
bool ValidoCodigo(const ClsPlanctas &cuenta, const QString &codigo, const QString &dh);

// Where a value taken from the portfolio came from.
struct Origen
{
    QString cuenta, nombre, tipo;
};
// The value of a line being entered, on a values or card account (any other passes): the key
// must be whole; a value the line creates must not exist, one that leaves must exist in
// portfolio, and then its data fill the line. A line that keeps the value number it was read
// with skips the duplicate tests. Run after ValidoCodigo for the line's code.
bool ValidoValor(const Clave &clave, const ClsPlanctas &cuenta, Datos &d,
                 const QString &nroValorLeido, Origen *origen = nullptr);
// Whether the line's value lets the line be undone: it must exist, and a value the line
// created must still be in portfolio.
bool VerificoValor(const ClsPlanctas &cuenta, const Datos &d);

// The field the first failed check of an accept points at.
enum class Campo { Ninguno, Cuenta, CCosto, ANegoc, CodValor, NroValor, FVto, FecEmision, Cuit };
// Every check of an accept in order; `conComprobante` whether the value frame was enabled.
Campo VerificoRenglon(const Clave &clave, ClsPlanctas &cuenta, Datos &d,
                      const QString &nroValorLeido, bool conComprobante);

// The line and its value in one transaction: in mode "M" the value effect of the line as
// stored undone first, then the line written ("I" new, "U" modify) and its value effect
// applied; any failure rolls all of it back. Audit row after the commit.
bool Grabar(const Clave &clave, const Datos &d, const QString &modo, const Leido &leido);
// The line with its value undone, in one transaction, after the question and VerificoValor.
bool Eliminar(const Clave &clave, const QString &rng);

enum class Todo { Hecho, Barrado, NoVerificado, NoConfirmado, Fallo };
// "Eliminar Todo" (anular false) or "Anular Renglones": position 2 of the user's bars refuses
// both; every line's value must let it be undone; after the question, one transaction.
Todo BorroMovimiento(const Clave &clave, bool anular, const QString &bloqueos);

// A portfolio value chosen for deposit.
struct ClaveValor
{
    QString codigo, sucursal, numero;
};
struct Seleccion
{
    int escritos = 0;      // lines written and committed
    bool deshecha = false; // a write failed: nothing of the selection stays
    QString proximo;       // the line number after the last one written; empty past 9999
};
// "&Sel. Valores": each value becomes a credit line on the account of `base` from its line
// number on, with a debit contra line on the movement code's contra account when it names one
// and a contra value code; a value whose checks fail is skipped after its message. All in one
// transaction: a failed write undoes the whole selection.
Seleccion SeleccionValores(const Clave &clave, const Datos &base, const QList<ClaveValor> &valores,
                           const QString &cuentaDefecto, const QString &codValorDefecto);

} // namespace RenglonFondos
