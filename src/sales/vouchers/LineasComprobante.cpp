/*
 * Keeps a voucher's item rows in parallel stores (grid texts, side texts, kept values) and a
 * stock-check list, so that one row index means the same line in each. FilaNueva hands out the
 * index; the row's texts must be in the matrix before GuardoFila, which reads some of them back.
 * Limpio alone sets UltimoItem here, so advancing it after storing an item falls to the caller.
 */
#include "LineasComprobante.h"

#include "Dialogos.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesRedondeo.h"

#include <algorithm>

namespace SesionFacturacion {

namespace {

// The stock-check list holds one entry per row kept, and one more.
ItemComprobante &entradaDe(int fila)
{
    // The list grows only past row 400: row 1200 needs 1201 entries. Growing can move the entries,
    // so a reference from an earlier call must not be kept.
    const std::size_t entradas = std::size_t(std::max(fila, kFilasItems) + 1);
    if (ItemsComprobante.size() < entradas)
        ItemsComprobante.resize(entradas);
    return ItemsComprobante[std::size_t(fila)];
}

} // namespace

bool LineasComprobante::EnUso(int fila) const
{
    return fila >= 0 && fila < std::min(Capacidad, MatrizItems.Filas()) &&
           !MatrizItems(fila, kItemArticulo).trimmed().isEmpty();
}

void LineasComprobante::Limpio()
{
    const int filas = std::min(Capacidad, kFilasItems);
    MatrizItems.Redimensiono(filas, kColumnasItems);
    DatosItems.Redimensiono(filas, kColumnasDatosItems);
    // A capacity of 200 gives 201 kept values, one of 3999 gives 401.
    FilasItems.assign(std::size_t(filas + 1), FilaItem{});
    UltimoItem = -1;
    ItemsComprobante.assign(std::size_t(kFilasItems + 1), ItemComprobante{});
}

void LineasComprobante::Reservo(int filas)
{
    filas = std::min(filas, Capacidad);
    if (filas <= MatrizItems.Filas())
        return;
    MatrizItems.AmplioFilas(filas);
    DatosItems.AmplioFilas(filas);
    FilasItems.resize(std::size_t(filas + 1));
}

std::optional<int> LineasComprobante::FilaNueva(const QString &titulo)
{
    // UltimoItem is not advanced, so a second call before the caller does it returns the same row.
    // With 400 rows and UltimoItem at 399, index 400 is refused.
    const int fila = UltimoItem + 1;
    if (fila < Capacidad) {
        Reservo(fila + 1);
        return fila;
    }
    Dialogos::MsgBox(QStringLiteral("La cantidad de items ha superado el màximo de ") +
                         QString::number(Capacidad),
                     Dialogos::Icono::Critico, titulo);
    return std::nullopt;
}

bool LineasComprobante::ControloItems(const QString &modo, int maximoItems,
                                      const QString &titulo) const
{
    int cuenta = 0;
    for (int fila = 0; fila < MatrizItems.Filas(); ++fila)
        if (EnUso(fila) && (FilasItems[std::size_t(fila)].Unidades != 0 ||
                            DatosItems(fila, kDatoModificaDescripcion) != QLatin1String("N")))
            ++cuenta;
    return ControloLimiteItems(cuenta, modo, maximoItems, titulo);
}

bool ControloLimiteItems(int contados, const QString &modo, int maximoItems, const QString &titulo)
{
    if (maximoItems > 998)
        return true;
    // A new item is refused at the limit and also past it, which rows that gained units by a
    // change can reach.
    const bool excedido =
        modo == QLatin1String("A") ? contados >= maximoItems : contados > maximoItems;
    // With a limit of 20, a count of 20 refuses an "A" but passes an "M"; 21 refuses both.
    if (!excedido)
        return true;
    Dialogos::MsgBox(QStringLiteral("No se pueden ingresar mas de ") +
                         QString::number(maximoItems) + QStringLiteral(" Items."),
                     Dialogos::Icono::Informacion, titulo);
    return false;
}

void LineasComprobante::GuardoFila(int fila, const ItemActual &item, qint16 decimalesImporte,
                                   const QString &origenItems)
{
    GuardoItemActual(item, decimalesImporte, FilasItems[std::size_t(fila)]);
    if (origenItems == QLatin1String("FR") && !item.ItemPed.trimmed().isEmpty())
        return;
    ItemComprobante &entrada = entradaDe(fila);
    entrada.articulo = MatrizItems(fila, kItemArticulo);
    entrada.deposito = MatrizItems(fila, kItemDeposito);
    entrada.despacho = item.Despacho;
    entrada.partida = item.Partida;
    entrada.cantidad = item.Unidades;
}

// Leaves the stock-check entry and UltimoItem alone; both rows must already exist.
void LineasComprobante::CopioFila(int fila, const LineasComprobante &origen, int desde)
{
    for (int k = 0; k < kColumnasItems; ++k)
        MatrizItems(fila, k) = origen.MatrizItems(desde, k);
    for (int k = 0; k < kColumnasDatosItems; ++k)
        DatosItems(fila, k) = origen.DatosItems(desde, k);
    FilasItems[std::size_t(fila)] = origen.FilasItems[std::size_t(desde)];
}

// UltimoItem stays put even when the last row is blanked, which keeps FilaNueva from handing that
// row out again.
void LineasComprobante::BlanqueoFila(int fila)
{
    MatrizItems.VacioFila(fila);
    DatosItems.VacioFila(fila);
    entradaDe(fila) = ItemComprobante{};
    FilasItems[std::size_t(fila)] = FilaItem{};
}

double ImporteFila(double precio, double unidades, double tasaBonificacion, double descuento,
                   qint16 decimalesImporte)
{
    // The first rate is a fraction, the second a percentage: 100 x 2 at 0.10 and 5 gives 200 x
    // 0.90 x 0.95 = 171, rounded once at the end.
    return RutinasGenerales::RedondeoDecimales(
        precio * unidades * (1 - tasaBonificacion) * (1 - descuento / 100), decimalesImporte);
}

} // namespace SesionFacturacion
