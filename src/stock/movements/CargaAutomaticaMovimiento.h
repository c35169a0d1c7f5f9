#pragma once

#include "MovimientosStock.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Stock movement items made from the rows of a workbook (.xls or .xlsx, told apart by what the
// file holds) or of a TAB-separated text file: each item field taken from a column "A" to "Z",
// or for the deposits, presentation, valuation, origin and customs office a fixed value ("@"),
// over a range of rows; the choices kept in the workstation's settings.
namespace CargaAutomaticaMovimiento {

inline constexpr int kCampos = 13;
inline constexpr int kFijos = 6;

// The item fields in column order: article, entry deposit, exit deposit, presentation,
// valuation, origin, customs office, dispatch, lot, local price, foreign price, packages, units.
enum Campo {
    Articulo,
    DepositoEntrada,
    DepositoSalida,
    Presentacion,
    Valorizacion,
    Origen,
    Aduana,
    Despacho,
    Partida,
    PrecioML,
    PrecioME,
    Bultos,
    Unidades
};

// What the dialog hands back.
struct Eleccion
{
    QString archivo;
    std::array<QString, kCampos> columnas; // a letter, "@" (fields 1 to 6) or blank
    std::array<QString, kFijos> fijos;     // the fixed value of fields 1 to 6
    QString desde, hasta;
};

// The checks of "&Aceptar": the control to focus after the message (when there is one), or
// empty when the choices are accepted.
QString ControloEleccion(const Eleccion &e, const QString &titulo);
// The column choices and the row range, as the workstation keeps them.
void Recuerdo(const Eleccion &e);
Eleccion Recordada();

// The cells of the rows `desde` to `hasta` (from 1) as texts, column A first: of the first
// sheet of a workbook (`clase` "E") or of the TAB-separated lines of a text file. False, with the
// reason, when the file is missing or cannot be read as such.
bool LeoFilas(const QString &ruta, const QString &clase, int desde, int hasta,
              std::vector<QStringList> &filas, QString &error);

// The items of the file's rows added to the table, each after the item dialog's checks (a row
// refused is told and left out); a file that cannot be read or a number cell holding text adds
// none. How many were added.
int NuevoSegunArchivo(const Eleccion &e, const QString &clase,
                      const MovimientosStock::CodigoMovimiento &codigo, const QString &sucursal,
                      double cotizacion, const QString &opciones,
                      MovimientosStock::ItemsMovimiento &items, const QString &titulo);

} // namespace CargaAutomaticaMovimiento
