#pragma once

#include "ApoyoLibros.h"
#include "RegistroFijo.h"

#include <QString>

#include <functional>

class QIODevice;

// The sales side of the tax authority's book files of a month: the voucher headers, their
// details (items, or rate lines of a voucher that moves no stock), the sales book (one record
// per VAT rate of each voucher), the perceptions per jurisdiction and the observations file.
// The vouchers are those of the month entered in the VAT book, in the order of date, voucher
// type, number and letter; a month without any writes the no-movement records.
namespace VentasRG1361 {

const RegistroFijo::Tabla &TablaCabecera();
const RegistroFijo::Tabla &TablaCierreCabecera();
const RegistroFijo::Tabla &TablaDetalle();
const RegistroFijo::Tabla &TablaVentas();
const RegistroFijo::Tabla &TablaCierreVentas();
const RegistroFijo::Tabla &TablaPercepcion();

// Whether a voucher of the authority's type must carry an authorisation code, and whether its
// items' VAT must match a rate.
struct Controles
{
    bool cai = false;
    bool iva = false;
};
Controles QueControles(const QString &tipo);

// The five files, in the order they are written; the last two are opened only when the month
// has vouchers (`abro` is asked for them then).
enum Archivo { Cabecera, Detalle, Ventas, Percepciones, Observaciones, kArchivos };

// The month's totals of the headers, each voucher's amounts times its sign.
struct Totales
{
    double total = 0, noGravado = 0, gravado = 0, iva = 0, ivaNoInscripto = 0, exento = 0,
           percepcionIva = 0, percepcionProvincial = 0, percepcionMunicipal = 0,
           impuestosInternos = 0;
};

struct Resultado
{
    int registros[kArchivos] = {}; // voucher, detail, book, perception records and text lines
    bool cancelado = false;
    Totales totales;
};

// Writes the month's files (`sucursal` empty: every branch), opening each with `abro`, which
// answers nothing after telling why it could not. `cancelo` is asked before each voucher.
// False when a file could not be opened or a voucher's data stopped the run (after the message
// followed by "Se cancelará el proceso." under the title). `linea`, when given, is told each
// voucher's line of the control listing after its records, or before the message that stops the
// run on it once its sign was checked. `avance` is told the vouchers written of those selected.
bool Genero(const std::function<QIODevice *(Archivo)> &abro, int anio, int mes,
            const QString &sucursal, const QString &titulo, const std::function<bool()> &cancelo,
            Resultado &resultado, const ApoyoLibros::LineaListado &linea = {},
            const ApoyoLibros::Avance &avance = {});

} // namespace VentasRG1361
