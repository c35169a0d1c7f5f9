#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

struct RegistroListado;

// The comparison of the inventory counts with the stock each article held at its count date:
// the listing "Control de Inventario" (valued or not) and the adjustment vouchers that bring the
// stock to what was counted, a voucher of the entry code for what was found in excess and one of
// the exit code for what was missing, at most 500 items each. The generation first takes the
// company's run mark (CorridaExclusiva), then is one transaction that holds the goods vouchers
// and the stock against other workstations' postings, so the stock it compares is the stock it
// moves: the differences are kept in memory, nothing is written outside the database, and a
// failure or a cancel leaves everything as it was. The counts are never changed.
namespace DiferenciasInventario {

inline const QString kTitulo = QStringLiteral("Listado y Generación de Diferencias de Inventario");

struct Pedido
{
    // The article range as typed; a blank "to" has no upper bound.
    QString desdeArticulo, hastaArticulo;
    // The deposits (2 characters each); at least one.
    QStringList depositos;
    QDate desdeFecha, hastaFecha;
    // "1" by deposit, "2" by date, any other by article.
    QString orden;
    bool listar = false;
    // "A" to "G" or a price list's code.
    QString valorizacion = QStringLiteral("A");
    bool generar = false;
    // With the generation: each adjustment at its count's date, else at `fechaMovimiento`.
    bool fechaToma = false;
    QDate fechaMovimiento;
    QString sucursal, codigoEntrada, codigoSalida;
};

// A difference to post: what the count found above the stock (entrada) or below it.
struct Diferencia
{
    QString articulo, despacho, partida, deposito;
    QDate fecha;
    bool entrada = true;
    // The absolute difference of units, and each size's difference as the item carries it.
    double cantidad = 0;
    std::array<double, 15> talles{};
    // The article as the comparison read it, which the adjustment's item takes: the presentation
    // of its direction, its average and last-purchase costs, its origin and whether it follows
    // dispatches or lots.
    QString presentacion, origen;
    double pppml = 0, pppme = 0, ultimaCompraML = 0, ultimaCompraME = 0;
    bool rastreado = false;
};

// What a run tells while it goes: its step and, when it is not listing, how far it is in that
// step (the counts compared, then the adjustments written, each of its total).
struct Avance
{
    std::function<void(const QString &estado)> estado;
    std::function<void(int hecho, int total)> progreso;
    std::function<bool()> cancelacionPedida;
};

enum class Resultado { Terminado, Cancelado, Fallo, Ocupado };

// The unit value of a valuation code for an article and its decimals.
struct Valor
{
    double unitario = 0;
    int decimales = 0;
};
Valor Valorizacion(const QString &codigo, const QString &articulo);

// The run. `listado`, when listing, is the output already opened; its ending is the run's.
Resultado ProcesoDiferencias(const Pedido &pedido, RegistroListado *listado,
                             const Avance &avance = {});

} // namespace DiferenciasInventario
