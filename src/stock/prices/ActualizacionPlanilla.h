#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The load of prices and discounts into LISTAS from a workbook (.xls or .xlsx), apart from its
// window: the first row holds headings; each following row updates or creates one LISTAS row,
// all in one transaction, so that a failure or a cancellation leaves LISTAS as it was.
namespace ActualizacionPlanilla {

// The column letter of each datum ("A" to "K"); blank for "No Informado".
struct Columnas
{
    QString articulo = QStringLiteral("A");
    QString lista = QStringLiteral("C");
    QString precio = QStringLiteral("D");
    QString cliente;
    QString descuento;
    bool preciosCero = false; // a price of 0 in the sheet is written
};

struct Avisos
{
    std::function<void(const QString &articulo)> progreso;
    std::function<bool()> cancelacionPedida;
    std::function<bool()> confirmoCancelacion;
    // A row that cannot be written as it is (the row, the column and why, in `motivo`): true
    // skips it, false stops the load with nothing written. Without it the load stops.
    std::function<bool(const QString &motivo)> omitoFila;
};

struct Resultado
{
    bool terminado = false;
    // Rows without article number or list code: skipped, never filled from the row above.
    int omitidas = 0;
    // Rows with a cell that does not fit its column, skipped as the user chose.
    int rechazadas = 0;
};

// Whether the price and discount columns differ (both "No Informado" do not).
bool ColumnasValidas(const Columnas &c);

Resultado Cargo(const QString &ruta, const Columnas &c, const QDate &hoy,
                const Avisos &avisos = {});

} // namespace ActualizacionPlanilla
