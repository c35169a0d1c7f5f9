#pragma once

#include "ApoyoLibros.h"
#include "RegistroFijo.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// The purchase book of a month for the tax authority's book files: one record per VAT rate of
// every supplier voucher registered in the month, in the order of issue date, voucher type,
// number and letter, and a closing record with the month's totals. A month without vouchers
// writes the no-movement record and its closing record.
namespace LibroComprasRG1361 {

inline constexpr int kLargo = 369;
const RegistroFijo::Tabla &TablaRegistro();
const RegistroFijo::Tabla &TablaCierre();

// The customs dispatch number as the book writes it, 7 characters: its digits, capitals and
// "a" to "c" in their order, the last 7 of them, zero-filled on the left. The first 6 are the
// dispatch and the seventh its check character.
QString CorrigeNroDespacho(const QString &despacho);

struct Registro
{
    QDate emision;
    QString tipo;   // the authority's voucher type
    QString fiscal; // "C" or blank
    QString numero; // point of sale (4) and number (8)
    QDate registro; // the accounting date
    QString aduana = QStringLiteral("000");
    QString destinacion;
    QString despacho = QStringLiteral("000000");
    QString verificador;
    QString documento;
    QString cuit;
    QString nombre;
    double total = 0, noGravado = 0, gravado = 0, alicuota = 0, iva = 0, exento = 0,
           percepcionIva = 0, percepcionNacional = 0, percepcionProvincial = 0,
           impuestosInternos = 0;
    QString responsable; // the supplier's responsible type
    QString moneda = QStringLiteral("PES");
    double cotizacion = 1;
    int alicuotas = 1;
    QString operacion; // blank, "N", "E", "Z" or "X"
    QString cai;       // 14 digits
    QString vencimientoCai = QStringLiteral("00000000");
    QString texto; // the no-movement legend; blank otherwise
};

std::optional<QByteArray> ArmoRegistro(const Registro &r, QString *motivo);

// The month's totals, each amount times its voucher's sign, rounded after every addition.
struct Totales
{
    double total = 0, noGravado = 0, gravado = 0, iva = 0, exento = 0, percepcionIva = 0,
           percepcionNacional = 0, percepcionProvincial = 0, impuestosInternos = 0;
};

std::optional<QByteArray> ArmoCierre(int anio, int mes, qint64 registros, const QString &cuit,
                                     const Totales &t, QString *motivo);

struct Resultado
{
    qint32 registros = 0; // book records (type 1)
    bool cancelado = false;
    Totales totales;
};

// Writes the month's book into the file, asking `cancelo` before each voucher. False after
// the message (followed by "Se cancelará el proceso." under the title) when a voucher's data
// stops the run. `linea`, when given, is told each voucher's line of the control listing after
// its records, or before the message that stops the run on it. `avance` is told the vouchers
// written of those selected.
bool Genero(QIODevice &archivo, int anio, int mes, const QString &titulo,
            const std::function<bool()> &cancelo, Resultado &resultado,
            const ApoyoLibros::LineaListado &linea = {}, const ApoyoLibros::Avance &avance = {});

} // namespace LibroComprasRG1361
