#pragma once

#include "NumeracionSugerida.h"
#include "SaldosImpagos.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The printing of the customers' credit or debit notes that move no stock (above all the
// exchange-difference notes of unpaid balances) on their code's copy rows and formats, the
// twenty concept lines as their items. Under pre-printed numbering only the notes still in the
// internal branch "8888" print, and each gets its printed number in the chosen branch: the next
// of its numbering row, or the one the user confirms after its print. The number is taken only
// once a copy came out, in the one real transaction that renumbers the note everywhere in the
// account (and re-dates it when asked), and only while the note is still internal: a note that
// printed nothing, or that another workstation renumbered meanwhile, keeps its number and is
// listed at the end.
namespace ImpresionNotasDiferencia {

inline const QString kTitulo = QStringLiteral("Impresión NC y ND por Diferencia de Cambio");
inline constexpr int kConceptos = 20;

struct Pedido
{
    QString tipo = QStringLiteral("NC"); // "NC" or "ND"
    QStringList codigos;                 // the codes chosen of that kind
    QString clienteDesde, clienteHasta;  // the customer number printed; empty "to": no bound
    QDate desde, hasta;                  // issue dates, both included
    QString letras = QStringLiteral("A"); // "A" letters A, C and M, "B" letter B, "T" all
    QString sucursal;                     // the printed numbers' branch
    bool confirmoNumero = false;          // ask each number after its print
    bool nuevaFecha = false;              // print, and re-date, with `emision`
    QDate emision;
    std::array<QString, kConceptos> conceptos;
};

// The field a check refused.
enum class Campo { Ninguno, Hasta, Aceptar };
// "La Fecha Hasta es Menor a la Desde.", then the printing authorisations of the branch at the
// date the notes will carry, whose question answered No stops.
Campo Controlo(const Pedido &pedido);

// The number a user confirms for a note after its print (code, kind, letter, branch and counter
// slot): the choice whose taking raises the counter; nothing when the dialog was cancelled.
using PidoNumero = std::function<std::optional<NumeracionSugerida::Eleccion>(
    const QString &codigo, const QString &tipo, const QString &letra, const QString &sucursal,
    int casilla)>;

using SaldosImpagos::Avance;

// The run; "Proceso Terminado", or "Proceso Interrumpido" after a confirmed cancel, an output
// that did not open or a number dialog cancelled, followed by the notes that were not printed
// or keep their internal number and why. True when the run went to its end.
bool ImprimoNotas(const Pedido &pedido, const PidoNumero &pidoNumero, const Avance &avance = {});

} // namespace ImpresionNotasDiferencia
