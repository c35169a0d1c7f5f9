#pragma once

#include "ApoyoLibros.h"
#include "RegistroFijo.h"
#include "ResumenArchivos.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

struct RegistroListado;

// Paraguay's monthly file of the income-tax ("G") and VAT ("I") withholdings the firm made on its
// payments to suppliers: tab-separated, a header with the count and the total withheld before one
// record per certificate, the income tax first. Written under a temporary name and named only
// when the run ended well: a cancelled or stopped run writes nothing.
namespace RetencionesParaguay {

inline const QString kTitulo = QStringLiteral("Soportes Magnéticos Retenciones en la Fuente");
// The count of the header has five digits.
inline constexpr qint32 kMaximoRegistros = 99999;

const RegistroFijo::Tabla &TablaCabecera();
const RegistroFijo::Tabla &TablaDetalle();

std::optional<QByteArray> ArmoCabecera(int anio, int mes, const QString &condicion,
                                       qint64 registros, double total, QString *motivo);

struct Detalle
{
    QString tipo; // "G" income tax, "I" VAT
    QString identificador, nombre;
    QDate fechaComprobante, fechaRetencion;
    QString numero;      // "G": the payment order's; "I": the voucher's; formatted
    QString certificado; // formatted
    double sujeto = 0, retenido = 0;
};

std::optional<QByteArray> ArmoDetalle(const Detalle &d, QString *motivo);

// The number and issue date of the first voucher that the payment order of the supplier, booked
// on the withholding date, applied; both empty when it cannot be traced.
void BuscoFechayNroFactura(const QString &proveedor, const QString &ordenPago,
                           const QDate &fechaRetencion, QDate &emision, QString &numero);

struct Pedido
{
    int anio = 0;
    int mes = 0;
    QString condicion = QStringLiteral("1");
    QString carpeta; // ends in "/" or is empty
    RegistroListado *listado = nullptr;
};

using Resultado = ApoyoLibros::ResultadoArchivos;

QString Nombre(const Pedido &p);

// False after a message when the file could not be written or holds more records than its
// count admits; `cancelo` is asked before each withholding.
bool Genero(const Pedido &p, const std::function<bool()> &cancelo, Resultado &resultado,
            const std::function<void(const QString &)> &proceso = {},
            const ApoyoLibros::Avance &avance = {});

} // namespace RetencionesParaguay
