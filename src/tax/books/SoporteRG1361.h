#pragma once

#include "ApoyoLibros.h"
#include "ResumenArchivos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// The run of the tax authority's book files of a month: the sales files and the purchase book,
// each side when asked, named after the period in one folder. Every file is written under a
// temporary name and takes its own only when the whole run ended well: a run stopped by an error
// or by the user leaves the old files as they were.
namespace SoporteRG1361 {

inline const QString kTitulo = QStringLiteral("R.G. 1361/02 A.F.I.P.");

struct Pedido
{
    int anio = 0;
    int mes = 0;
    QString sucursal; // empty: every branch
    bool ventas = true;
    bool compras = true;
    QString carpeta; // ends in "/" or is empty (the current folder)
    // The control listing, opened: a line per voucher written and the month's totals of both
    // sides. None: no listing.
    RegistroListado *listado = nullptr;
};

struct Resultado
{
    bool cancelado = false;
    ResumenArchivos resumen; // filled when the run ended and its files were named
};

// The file of the period: the folder, the prefix, the year, the month and ".TXT".
QString Nombre(const Pedido &p, const QString &prefijo);

// False after a message when a file could not be opened or written, or a voucher's data stopped
// the run. `proceso` is told what the run is doing and `avance` how far each side went;
// `cancelo` is asked before each voucher.
bool Genero(const Pedido &p, const std::function<bool()> &cancelo, Resultado &resultado,
            const std::function<void(const QString &)> &proceso = {},
            const ApoyoLibros::Avance &avance = {});

} // namespace SoporteRG1361
