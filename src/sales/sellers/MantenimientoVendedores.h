#pragma once

#include "GrabacionRegistro.h"

#include <QString>

#include <optional>

class ClsVendedor;

// The saving and deleting of a seller or collector, apart from the seller window: the checks
// in their order with their messages, each write in one transaction on the main connection,
// the audit row after the commit.
namespace MantenimientoVendedores {

inline const QString kTitulo = QStringLiteral("Vendedores y Cobradores");

// A seller's code as the window completes it when the field is left: the trimmed text padded
// with zeros on the left to 3 characters (its last 3); an empty field stays empty.
QString CompletoCodigo(const QString &texto);

// The percentages the window takes, and where a failed check sends the focus.
enum class Campo { Numero, Ventas, Cobranzas, Grupo };
struct Foco
{
    Campo campo = Campo::Numero;
    int grupo = 0; // 1 to 9 for Campo::Grupo
    bool operator==(const Foco &) const = default;
};

// The checks before a save, in order: the code, each commission percentage within -100 and
// 100 ("Porcentaje fuera de rango"), a new seller's code not used yet. Nothing when they pass.
std::optional<Foco> Controlo(ClsVendedor &vendedor, bool nuevo);

// Inserts or updates the seller in one transaction, audited ("VE") once committed. A refused
// write leaves the record as the user left it; after another workstation's change the user is
// told and may ask to read the seller again.
GrabacionRegistro::Resultado Grabo(ClsVendedor &vendedor, bool nuevo);

// Reads the seller, checks that it may be deleted, asks, and deletes it with the customers'
// alternative-seller rows that name it, in one transaction audited once committed.
bool Elimino(ClsVendedor &vendedor, const QString &codigo);
// The rows of CLTEVEND that name the seller deleted, inside the caller's transaction.
bool BajaVendedoresAlternativos(const QString &vendedor);

} // namespace MantenimientoVendedores
