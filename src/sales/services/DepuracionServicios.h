#pragma once

#include "AvanceServicios.h"

#include <QDate>
#include <QString>

// The purge of service contracts, without its window: the contracts of a customer range that
// expired on or before a date (optionally only those of a periodicity or of some service types)
// deleted with their lines in one real transaction, so that a failure or a cancel confirmed
// leaves every contract in place; the notice mail goes only once committed.
namespace DepuracionServicios {

inline const QString kTitulo = QStringLiteral("Depuración de Servicios");

struct Pedido
{
    QString desdeCliente;
    QString hastaCliente; // blank: no upper bound
    QDate hasta;          // expired on or before it
    QString periodicidad; // blank or "0": every periodicity
    QString tipos;        // blank: every type (the type's first character)
};

using Avance = AvanceServicios;

// The run, ending with "Proceso Terminado" or "Proceso Interrumpido"; true once committed.
// `depurados` counts the contracts deleted.
bool DepuroServicios(const Pedido &pedido, const Avance &avance = {}, int *depurados = nullptr);

} // namespace DepuracionServicios
