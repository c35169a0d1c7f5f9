#pragma once

#include "TablasOrdenImportacion.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the import order window and its item, expense and container dialogs hand each other,
// and the rules of those dialogs that need no widget: the size names of a curve, the rates of
// a tariff position, the conversions of the additional amounts, and the purchase-order check.
namespace OrdenesImportacion {

// One item: "N" for a new item or an item of a new order, else the window's mode letter, and
// the order's two rates, which the dialog shows and never hands back.
struct ItemOrdenImportacion
{
    QString modo;
    RutinasImportacion::ArticuloImportacion item;
    double cotizacion1 = 0;
    double cotizacion2 = 0;
};

// One expense concept: the lowest proration base its spin allows (the window hands 0) and the
// order's rate 2 (local currency per unit of foreign currency).
struct GastoOrdenImportacion
{
    int minimoAtributo = 0;
    RutinasImportacion::GastoImportacion gasto;
    double cotizacion = 0;
};

using ContenedorOrdenImportacion = RutinasImportacion::ContenedorImportacion;

// The 15 size names of the curve, trimmed; none when the curve has no row of names.
std::optional<QStringList> RotulosDeCurva(const QString &curva);

// The duty and statistics rates of a tariff position, in percent; 0 and 0 for a blank position
// or one without its row.
struct TasasPosicion
{
    double derecho = 0;
    double estadistica = 0;
};
TasasPosicion TasasDePosicion(const QString &posicion);

// The additional amounts at the order's rate: foreign from local rounded to 2 decimals, local
// from foreign rounded to the amount decimals; 0 at a rate of 0.
double ExtranjeraDeLocal(double local, double cotizacion);
double LocalDeExtranjera(double extranjera, double cotizacion);
// The "I" key takes 10 % off an amount, "Y" 5 %; `local` rounds to the amount decimals, else
// to 2. Another key leaves the amount.
double SinRecargo(double importe, QChar tecla, bool local);

// A purchase-order branch and number, each padded with zeros to 4 and 8 digits when given.
QString RellenoCeros(const QString &texto, int digitos);

// Whether the supplier's purchase order (branch and number, 12 characters) has a line of the
// article.
bool ExisteEnOrdenCompra(const QString &proveedor, const QString &ordenCompra,
                         const QString &articulo);

} // namespace OrdenesImportacion
