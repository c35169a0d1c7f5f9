#pragma once

#include <QString>

class ClsPlanctas;

// The work of the funds-accounts window, without the window: the checks of its fields, the
// balances shown, the save of a new, changed or renumbered account and the deletion, each write
// in one transaction with its audit row. Messages go through the platform's dialogs; the
// window shows the outcome.
namespace CuentasFondos {

// What the window's fields hold for an account.
struct Datos
{
    QString numero, nombre, ctaContable, equivalencia, modeloCheque, centroCosto, areaNegocio,
        datanet;
    QString moneda = QStringLiteral("L");
    QString tipo = QStringLiteral("B");
    bool imputable = true, generaCentro = false, generaArea = false, efe = false;
};

// The account's columns that the window holds, from its record (texts trimmed, boxes "S") and
// into it (the other columns untouched, the filler cleared).
Datos DatosDe(const ClsPlanctas &cuenta);
void PongoDatos(ClsPlanctas &cuenta, const Datos &datos);

enum class Modo { Nuevo, Modificacion, Renumeracion };

// The account's balances over all its lines; contra accounts ("Y") have none.
struct Saldos
{
    double local = 0;
    double extranjero = 0;
};
Saldos SaldosDe(const QString &cuenta, const QString &tipo);

// Whether the accounting account exists for the company's accounting mode: in the coded table
// ("T", or "C" without an accounting database), among the accounting program's accounts that
// take entries ("C"); with mode "N" there is nothing to check. An empty account is looked up
// like any other. Shows "La Cuenta Contable no existe." when it is missing.
bool CuentaContableValida(const QString &cuenta);
// True, after "Equivalencia Ya Existe", when another account than `numero` has the
// equivalence; a blank equivalence is never taken.
bool EquivalenciaTomada(const QString &equivalencia, const QString &numero);

enum class Resultado {
    Grabada,           // written and committed, audit written
    SinCambios,        // a renumbering to the same number: nothing to do
    NumeroExistente,   // the new number exists (message shown)
    EquivalenciaUsada, // another account holds the equivalence (message shown)
    Fallo,             // the write failed and was rolled back (the record class has said why)
    CambioAjeno,       // another workstation changed a field changed here too (the user told)
    Releer,            // the same, and the user asked to read the account again
};
// Saves the account: "N" inserts it, "M" updates the account `anterior`, "I" gives the account
// `anterior` the new number everywhere the company names it, then sends the event mail. A
// modification writes only the fields that differ from `mostrados` (the account as the window
// showed it), so that the others keep what another workstation wrote meanwhile.
Resultado Grabar(Modo modo, const Datos &datos, const QString &anterior, const Datos &mostrados);

enum class Eliminacion {
    Eliminada,
    ConSaldo,       // "Cuenta con Saldo. No puede ser eliminada."
    ConMovimientos, // a fund-movement line names it (the record class's message)
    Inexistente,
    NoConfirmada,
    Fallo,
};
// Deletes the account after the checks and the question, in one transaction with its audit.
Eliminacion Eliminar(const QString &numero);

} // namespace CuentasFondos
