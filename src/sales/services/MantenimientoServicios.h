#pragma once

#include "FilasHijas.h"
#include "GrabacionRegistro.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

class ArregloLineas;
class ClsServicio;

// The saving and deleting of a service contract with its concept lines, apart from the contract
// window: the next contract number of a customer, the save's checks in their order with their
// messages, the lines renumbered from "01" at every save and written as the differences with
// those read, the audit after the commit; a deletion audited inside its transaction.
namespace MantenimientoServicios {

inline const QString kTitulo = QStringLiteral("Servicios");
// A contract's lines: 20 at the most.
inline constexpr int kLineas = 20;

// The columns of the lines array: line number, concept, tax code, taxes included, currency and
// the amount as typed.
enum ColumnaLinea { kRenglon, kConcepto, kImpuesto, kIncluye, kMoneda, kImporte, kColumnas };

// The customer's next contract number: its highest, read as a number, plus 1 in two digits
// ("01" when it has none, "00" after "99").
QString ItemCorrelativo(const QString &cliente);

// The lines of the contract into the array (emptied first), in the order of their numbers.
void LeoLineas(const QString &cliente, const QString &item, ArregloLineas &lineas,
               FilasHijas &leidas);
// The rows the lines array stands for, numbered from "01" without gaps: a line with neither
// concept nor amount is left out.
QList<FilasHijas::Fila> FilasDeLineas(const ArregloLineas &lineas);
// The lines of a contract as their save compares them.
FilasHijas Lineas();

// The field a failed check sends the focus to.
enum class Campo {
    CodFactura,
    CondVenta,
    Vendedor,
    FechaVto,
    Periodicidad,
    MesReferencia,
    Imputacion,
    Costos,
    ANegocio,
    Operacion
};
// The save's checks, in order, on the contract as the window left it; the canon, periodicity and
// reference month are padded to two digits on the contract. Nothing when they pass.
std::optional<Campo> Controlo(ClsServicio &servicio);

// Inserts or updates the contract and makes its lines those given, in one save; audited ("SE",
// the contract's changes) once committed.
GrabacionRegistro::Resultado Grabo(ClsServicio &servicio, FilasHijas &leidas,
                                   const QList<FilasHijas::Fila> &lineas, bool nuevo);

// Asks, then deletes the contract read with its lines in one transaction that holds its audit
// record too. True when deleted.
bool Elimino(ClsServicio &servicio, const QString &razonSocial);

} // namespace MantenimientoServicios
