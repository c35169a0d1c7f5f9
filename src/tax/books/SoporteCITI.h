#pragma once

#include "RegistroFijo.h"
#include "ResumenArchivos.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The tax authority's CITI files of a period: the sales file, one record per VAT rate of every
// sales voucher, and the purchases file, one record per voucher with VAT credit in the version of
// the layout chosen. Each file is written whole under a temporary name and takes its own only at
// the end: a run stopped by an error or by the user leaves the old file as it was.
namespace SoporteCITI {

// ---- sales ----

inline constexpr int kLargoVentas = 398;
const RegistroFijo::Tabla &TablaVentas();

// One rate record of a voucher. The voucher's total, other concepts and exempt amount travel on
// its last rate record only; the others carry zeros there.
struct RegistroVenta
{
    QDate emision;
    QString tipo;      // the authority's voucher type, 2
    QString numero;    // point of sale (4) and number (8)
    QString hasta;     // the last number of the range, 8 digits
    QString documento; // the counterpart's document code
    QString cuit;
    QString nombre;
    double total = 0, otros = 0, gravado = 0, alicuota = 0, iva = 0, exento = 0;
    int alicuotas = 1; // the voucher's rate records, 1 to 9
};

std::optional<QByteArray> ArmoVenta(const RegistroVenta &r, QString *motivo);

struct Resultado
{
    qint32 registros = 0;
    bool cancelado = false;
    // Sales: the vouchers (letter and number as shown) left out for having no rate row.
    QStringList sinAlicuotas;
    ResumenArchivos resumen; // filled when the run ended and its file was named
};

// What a run is doing, for the window to show.
using Proceso = std::function<void(const QString &)>;

// The sales file of the vouchers issued between the dates. `cancelo` is asked between vouchers
// and tells whether the user confirmed stopping. False after a message when a voucher's data
// stopped the run or the file could not be written.
bool GeneroVentas(const QString &ruta, const QDate &desde, const QDate &hasta,
                  const std::function<bool()> &cancelo, Resultado &resultado,
                  const Proceso &proceso = {});

// ---- purchases ----

enum class Version { V20, V21, V30 };

inline constexpr int LargoCompras(Version v)
{
    return v == Version::V20 ? 126 : v == Version::V21 ? 118 : 130;
}
const RegistroFijo::Tabla &TablaCompras(Version v);

struct RegistroCompra
{
    QString tipo;   // 2
    QString numero; // point of sale (4) and number (8)
    QDate emision;
    QDate libro; // sales: the issue date; purchases: the accounting date
    QString cuit;
    QString nombre;
    double iva = 0;
};

// `fechaEmision`: versions 2.1 and 3.0 write the issue date, else the book date; version 2.0
// writes both.
std::optional<QByteArray> ArmoCompra(const RegistroCompra &r, Version v, bool fechaEmision,
                                     QString *motivo);

// The authority's type of a purchase voucher kind and letter; empty for a kind it does not take.
QString TipoCompra(const QString &clase, const QString &letra);

struct OpcionesCompras
{
    bool clientes = true;          // the customers' credit notes
    bool proveedores = true;       // the suppliers' vouchers
    bool notasProveedores = false; // kinds "CP" and "FN" of the suppliers
    bool ivaCero = false;          // vouchers without VAT too
    Version version = Version::V30;
    bool fechaEmision = true;
};

// The purchases file of the period (issue dates of the customers' vouchers, accounting dates of
// the suppliers'). An existing file of 10 bytes or more brings the question whether to replace
// it: No writes the new records after the old ones. The summary counts this run's records.
bool GeneroCompras(const QString &ruta, const QDate &desde, const QDate &hasta,
                   const OpcionesCompras &opciones, const std::function<bool()> &cancelo,
                   Resultado &resultado, const Proceso &proceso = {});

} // namespace SoporteCITI
