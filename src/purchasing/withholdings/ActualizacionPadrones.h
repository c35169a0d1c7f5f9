#pragma once

#include <QString>

#include <functional>

struct RegistroListado;

// The updates of the suppliers' withholding flags from the lists the tax authority publishes
// (PadronesRetencion): the VAT withholding regime, the income-tax and the VAT exclusions and
// the VAT withholding agents. A run is one transaction that stands only when it ends well, with
// its audit row; every supplier it changed is listed, and a listing that is aborted or reaches
// the last page asked for takes the run back. The list file is read, never rewritten.
namespace ActualizacionPadrones {

enum class Lista { Regimenes, ExcGanancias, ExcRetIVA, AgenteRetIVA };

// The window's caption, the title of the run's messages.
QString Titulo(Lista lista);
// The file chooser's patterns.
QString Filtro(Lista lista);

struct Pedido
{
    Lista lista = Lista::Regimenes;
    QString archivo;
    // Regime list only: the regime's expiry becomes the last day of the list's period.
    bool actualizoVencimiento = false;
};

// What the window hears and answers while the run goes: the two values in progress (code or
// CUIT, and name), the progress, and whether a cancel was asked since the last pass.
struct Avance
{
    std::function<void(const QString &primero, const QString &segundo)> etiquetas;
    std::function<void(qint64 hecho, qint64 total)> progreso;
    std::function<bool()> cancelacionPedida;
};

// The run on the listing already opened, which it ends; "Proceso Terminado" or
// "Proceso Interrumpido". True when committed.
bool Proceso(const Pedido &pedido, RegistroListado &listado, const Avance &avance = {});

} // namespace ActualizacionPadrones
