#pragma once

#include "ItemCompra.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The work behind the quotation entry window, apart from any widget: the lines of one request
// for quotation as the buyer types each supplier's answer, the price spread to the lines of the
// same article, the save of the quotation, and the purchase sheet gathered from the requests
// chosen or dissolved again. Every value reaches SQL bound; each save, generation and
// dissolution is one transaction that re-checks, inside it, the state it needs.
namespace IngresoCotizaciones {

inline const QString kTitulo = QStringLiteral("Ingreso de Cotizaciones");

// One line of the request being quoted (the lines table of the quotation panel).
struct Linea
{
    QString departamento, numero, item, articulo, descripcion, desAdic, presentacion;
    double bultos = 0, cantidad = 0;
    QDate vencimiento;
    QString condCompra;
    double precio = 0, importe = 0;
    QString sector;
    QString entrega; // "DD/MM/YYYY", or blank
    QString moneda, estado;
    QDate fecIngCot;
};

// A request for quotation chosen in the requests grid.
struct Pedido
{
    QString proveedor, numero;
};

enum class Resultado {
    Hecho,
    Rechazado, // a check refused it (already told)
    Cambiado,  // another workstation moved the lines meanwhile (already told); nothing written
    Cancelado, // the user said No
    Fallo      // a statement failed (already shown); nothing written
};

// The lines of the supplier's request, whatever their buyer, in key order; one empty line when
// it has none, so that the panel always has a row.
std::vector<Linea> LeoLineas(const QString &proveedor, const QString &pedido);

// The item handed to the line dialog for row `fila`: a blank condition or currency is
// proposed from the row above; a line already moved past "N" opens restricted.
ItemCompra ItemDeLinea(const std::vector<Linea> &lineas, int fila, const QString &proveedor);
// The dialog's answer taken back into the row, its amount brought to the amount decimals, and
// the price spread to the other lines of the article.
void TomoItem(std::vector<Linea> &lineas, int fila, const ItemCompra &item);

// A price typed on row `fila` given, with its condition and delivery date, to every other line
// of the same article still at price 0; their currency stays.
void AsignarPrecios(std::vector<Linea> &lineas, int fila);

// The sum of the amounts, each one and the running sum brought to the amount decimals.
double CalcularTotal(const std::vector<Linea> &lineas);

// The supplier's last purchase of the article (the most recent of the supplier-article
// relation), proposed for a line without price when the buyer's settings ask for it (position
// 32 of the buyer's row); none otherwise.
struct UltimaCompra
{
    double precio = 0;
    QString moneda;
};
std::optional<UltimaCompra> SugieroUltimaCompra(const QString &proveedor, const QString &articulo);

// Saves the quotation of every line with a department, in one transaction. A line gathered
// into a purchase sheet meanwhile (or gone) refuses the whole save with its message; a failed
// statement says the quotation was not saved. Either way nothing is written and the lines stay
// as typed for another try.
Resultado GraboCotizacion(const QString &proveedor, const std::vector<Linea> &lineas);

// Whether every request chosen still has a line without a sheet that carries a purchase
// condition; the first that has none is told.
bool ControloGeneracionPlanilla(const std::vector<Pedido> &pedidos);
// Whether the lines without a sheet of the requests chosen are all inventory articles or all
// not (installation GISP); each request found mixing is told once.
bool ControlaArticuloInventario(const std::vector<Pedido> &pedidos);

// Gathers the lines without a sheet of the requests chosen into a new purchase sheet, after
// the checks and the question, in one transaction that takes the sheet number; the number in
// `planilla` when done. A selection whose lines were all gathered by another workstation
// meanwhile writes nothing and says so.
Resultado GeneroPlanilla(const std::vector<Pedido> &pedidos, QString *planilla = nullptr);

// Dissolves a sheet that has no suggestion and no first-level approval, read inside the
// transaction that clears it.
Resultado DesasignoPlanilla(const QString &planilla);

} // namespace IngresoCotizaciones
