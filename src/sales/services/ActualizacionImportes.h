#pragma once

#include "AvanceServicios.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The update of the service contracts' amounts, without its window: the concept lines of the
// contracts of a customer range in force at the update date raised by a percentage or by the
// ratio of the month's price index to the index of the month each contract was last updated
// (or, never updated, of its contract date), each updated contract stamped with the date. One
// real transaction: every contract keeps its new amounts or none does.
namespace ActualizacionImportes {

inline const QString kTitulo = QStringLiteral("Actualización de Importes");

struct Pedido
{
    QString desdeCliente;
    QString hastaCliente;                 // blank: no upper bound
    bool porIndice = false;               // else by `porcentaje`
    QString moneda = QStringLiteral("A"); // "L", "E" or "A" both: the lines updated
    QDate fecha;
    QString periodicidad; // blank or "0": every periodicity
    double porcentaje = 0;
    QString tipos; // blank: every type (the type's first character)
};

// The price index of a month (coded-table row "SI551" + "YYYYMM"); none when the row is
// missing.
std::optional<double> Indice(const QDate &mes);

using Avance = AvanceServicios;

struct Resultado
{
    bool terminado = false;
    bool sinIndice = false; // the update month has no index: nothing was done
    int actualizados = 0;
    // Contracts left as they were, each as "customer-item": already updated at the date (an
    // update made again the same day would raise them twice), with no index for their base
    // month, or whose line another workstation changed while the run read it.
    QStringList yaActualizados;
    QStringList sinIndiceBase;
    QStringList cambiados;
};

// Checks the index of the update month when asked to update by index ("Indice Inexistente",
// nothing done), then runs; the notice mail goes only once committed; ends with "Proceso
// Terminado" or "Proceso Interrumpido" and what was left out.
Resultado Proceso(const Pedido &pedido, const Avance &avance = {});

} // namespace ActualizacionImportes
