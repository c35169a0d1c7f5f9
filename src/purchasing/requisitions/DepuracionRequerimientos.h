#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The purge of old purchasing-management data: every requisition issued on or before a date,
// with its items and its supplier lines (assignments, requests for quotation, quotations and
// purchase-sheet lines), in one transaction. Purchase-order items keep their references to the
// requisitions they came from.
namespace DepuracionRequerimientos {

inline const QString kTitulo = QStringLiteral("Depuración Gestión Compras");

// What the run tells its window: the requisition being purged, and whether a cancel was asked
// since it last asked (the run then confirms it with the user).
struct Avance
{
    std::function<void(const QString &)> muestro;
    std::function<bool()> cancelacionPedida;
};

// The run over the requisitions issued up to `hasta` (`textoFecha` as the window shows it, for
// the notice). "Proceso Terminado." and the event notice once it is committed; "Proceso
// Cancelado." when a statement failed or the user confirmed a cancel, with nothing deleted.
// True when committed.
bool DepuroRequerimientos(const QDate &hasta, const QString &textoFecha, const Avance &avance = {});

} // namespace DepuracionRequerimientos
