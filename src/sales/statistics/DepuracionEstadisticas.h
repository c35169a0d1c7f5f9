#pragma once

#include "AvanceServicios.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The purge of statistics by period, without its window: the rows of a statistic whose period
// falls in a date range, by the period keys of the range's bounds, so that a monthly statistic
// purged from the 10th of one month loses that month whole.
namespace DepuracionEstadisticas {

inline const QString kTitulo = QStringLiteral("Depuración de Estadísticas");

// The side's statistics as the generation and purge windows list them: each update-group
// row's pair (periodicity + letter) once, in key order, a blank and its description.
QStringList ListaEstadisticas(const QString &lado);

// Deletes the rows of the statistic (side, periodicity and letter) whose period lies between
// the keys of the two dates, both included, and audits it; inside whatever transaction the
// caller has begun. False when the delete failed (shown), and, deleting nothing, when a date
// does not read.
bool DepurarEstadisticas(const QString &codigo, const QDate &desde, const QDate &hasta);

// What a window hears while a purge or a generation runs: the statistic or phase and the date
// under way, and whether the user has asked to cancel since.
struct Avance
{
    std::function<void(const QString &texto)> muestro;
    std::function<bool()> cancelacionPedida;

    void Muestro(const QString &texto) const
    {
        if (muestro)
            muestro(texto);
    }
    // A cancel asked and confirmed ("Si cancela el proceso todas las actualizaciones se
    // descartarán.") under the title; a cancel not confirmed lets the run go on.
    bool CancelacionConfirmada(const QString &titulo) const
    {
        return AvanceServicios{{}, cancelacionPedida}.CancelacionConfirmada(
            QStringLiteral("Está seguro que desea cancelar el proceso ?"), titulo);
    }
};

// The purge of the side's statistics chosen (each "periodicity + letter", with its text after
// it as the list shows it) in one real transaction, whatever the company's transaction switch
// says: a failure or a confirmed cancel leaves every row. The notice mail goes first, as the
// purge is asked; "Proceso Terminado" or "Proceso Interrumpido" is shown. Once committed,
// `depuradas` holds the items purged (none otherwise), for the window to unselect them.
bool DepuroEstadisticas(const QString &lado, const QStringList &elegidas, const QDate &desde,
                        const QDate &hasta, const Avance &avance = {},
                        QStringList *depuradas = nullptr);

} // namespace DepuracionEstadisticas
