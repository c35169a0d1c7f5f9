#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>

// The monthly request file of the older electronic-voucher regime: every electronic customer
// voucher of a month still without its authorisation code, one fixed record of 290 characters
// each in the order of their type and number, and a record of totals.
namespace SoporteRECE {

inline constexpr int kLargoRegistro = 290;

// The ten amounts of a record, in the order of the file (two always zero).
struct Importes
{
    double total = 0, gravado = 0, iva = 0, ivaNoInscripto = 0, noGravado = 0, percepcionIva = 0,
           percepcionIb = 0, impuestosInternos = 0;
    std::array<double, 10> EnOrden() const;
};

struct Detalle
{
    QDate emision;
    QString tipoAfip; // 2
    QString numero;   // 12: point of sale and number
    QString tipoDocumento;
    QString cuit;
    QString razonSocial;
    Importes importes;
    QString tipoResponsable; // 2
    QDate servicioDesde, servicioHasta, vencimiento;
};

// An amount of `enteros` integer and `decimales` decimal digits without mark, zero-padded, a
// negative one with "-" for its first digit; empty when it does not fit.
QString Importe(double valor, int enteros = 13, int decimales = 2);
QString RegistroDetalle(const Detalle &d, bool servicios);
QString RegistroTotales(int anio, int mes, int registros, const QString &cuitEmpresa,
                        const std::array<double, 10> &sumas);

struct Resultado
{
    QString archivo; // without its folder; empty when no file was written
    int registros = 0;
    bool cancelado = false;
};

// Writes the file of the month into the folder (ending in "/") for the point of sale of the
// general data. The file is written whole under a temporary name, and its number is taken and its
// own name given only at the end: a stopped, cancelled or failed run leaves no file and uses no
// number up. No voucher, no file and no number taken. False after a message when the run stopped
// on a customer's tax code or the file could not be written.
bool Genero(const QString &carpeta, int anio, int mes, const std::function<bool()> &cancelo,
            Resultado &resultado);

} // namespace SoporteRECE
