#pragma once

#include "ArregloLineas.h"
#include "MovimientosStock.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

class ClsArticulo;
class QLineEdit;
class QWidget;

// The work of the stock movement item dialog apart from its window: the prices a valuation
// gives, the serial grid (20 rows of serial, due date, serial, due date) with its checks, the
// generator and the lookup's answer, the size grid with its stock question, the dispatch
// lookup's answer and the acceptance's checks.
namespace CargaMovimiento {

using MovimientosStock::RegItemMovimiento;

inline constexpr int kFilasSeries = 20;

// The prices of a valuation: "A" none, "B"/"C" average cost, "D"/"E" last purchase, "F"
// replacement and "G" standard (foreign = local ÷ rate when the rate is not 0), a two-character
// code a price list in its own currency. `precioME` keeps its value where no conversion applies.
void Valorizo(const ClsArticulo &articulo, const QString &valorizacion, double cotizacion,
              double &precioML, double &precioME);
// Local from foreign, and foreign from local when the rate is not 0 (else it stays).
double LocalDesdeExtranjera(double precioME, double cotizacion);
void ExtranjeraDesdeLocal(double precioML, double cotizacion, double &precioME);

// A presentation's units per package (1 when it gives none) and whether it counts the serials
// of its goods by package rather than by unit.
struct Presentacion
{
    double unidadesPorBulto = 1;
    bool seriePorBulto = false;
};
Presentacion PresentacionDe(const QString &codigo);

// The serial grid from the record's slots, and the number of cells that hold a serial.
ArregloLineas CargoSeries(const RegItemMovimiento &registro);
int CuentoSeries(const ArregloLineas &series);
// Slot k of the record is row k / 2, column 0 or 2.
int FilaDeSlot(int slot);
int ColumnaDeSlot(int slot);

// Fills the grid from a start number (its leading digits, none counting as 0) for the quantity
// given, at most 40, with the due date on every serial when it is a date.
void GeneroSeries(ArregloLineas &series, const QString &inicio, double cantidad,
                  const QString &vencimiento);

// What the check of a serial cell knows of the item.
struct ItemSerie
{
    QString articulo;
    QString sentido;
    QString depositoSalida;
    QString titulo;
};
// The check of a cell before it takes the text typed: a serial column keeps the last 15
// characters, trimmed, and must be neither twice in the grid nor wrong for the master (an entry
// takes a new number, an exit one in stock in its deposit); a due-date column a valid date or
// nothing. A refusal has shown its messages and clears the cell; the value taken is in `texto`.
bool ControloCeldaSerie(ArregloLineas &series, int fila, int columna, QString &texto,
                        const ItemSerie &item);
// Checks every serial of the grid as if typed (after a paste or the generator): each refused one
// is cleared after its messages. The serials refused.
int ControloSeries(ArregloLineas &series, const ItemSerie &item);
// Places the lookup's answer (15 characters each) from the cell given: each accepted serial
// moves on to the next cell, a refused one leaves its cell to the next; at the last cell the
// serials replace one another.
void RepartoConsulta(ArregloLineas &series, const QString &respuesta, int &fila, int &columna,
                     const ItemSerie &item);
// The record's slots packed from the grid, row by row, left pair first; blanks skipped and CR,
// LF and tabs removed.
void TomoSeries(const ArregloLineas &series, RegItemMovimiento &registro);

// The size grid of an item dialog: first the rows the user types, then "Stock", "Comprometido"
// and "Pendiente" of the article in the deposit; column 0 their titles, 1 to 15 the sizes; a
// zero, and a size the curve does not name, is an empty cell. The labels are the article's
// curve (15 of them, blank for a size the curve lacks); empty when the curve row is missing.
struct Talles
{
    ArregloLineas grilla{4, MovimientosStock::kTalles + 1};
    QStringList rotulos;
};
// A typed row: its title and the quantity of each size.
using FilaTalles = std::pair<QString, std::array<double, MovimientosStock::kTalles>>;
Talles CargoTalles(const ClsArticulo &articulo, const QString &deposito,
                   const std::vector<FilaTalles> &tecleadas);
// The movement's grid: its one typed row "Cantidad" holds the record's sizes.
Talles CargoTalles(const ClsArticulo &articulo, const QString &deposito,
                   const RegItemMovimiento &registro);
// Whether a size may take the quantity typed: on an exit, unless the company's stock control is
// "N", a quantity above the size's stock asks to go on; No, or the user's option 9, refuses.
// The question is `pregunta` with the shortfall for its "%1" (each dialog words it its way).
bool ControloTalle(
    const Talles &talles, int talle, double cantidad, const QString &sentido,
    const QString &opciones, const QString &titulo,
    const QString &pregunta = QStringLiteral("Stock debajo de cero en: %1\n\nDesea Continuar ?"));
// The quantity typed into a size: the record's sizes follow the row "Cantidad" and units and
// packages become its sum.
void TomoTalle(Talles &talles, int talle, double cantidad, RegItemMovimiento &registro);

// The dispatch and lot of the dispatch lookup's answer (article 20, dispatch 12, lot 12); false
// for a blank answer.
bool LeoRespuestaDespachos(const QString &respuesta, QString &despacho, QString &partida);
// What the dispatch lookup is asked: the article in 20, the exit deposit for an exit or a
// transfer (else two blanks) and the sense.
QString PedidoDespachos(const QString &articulo, const QString &depositoSalida,
                        const QString &sentido);
// The dispatch lookup opened from a window for one of its fields, asked as `PedidoDespachos`:
// the field is disabled while the lookup is open and has the focus again after it. True, with
// the dispatch and lot chosen, when one was chosen; false as well while the field is disabled.
bool ConsultoDespachos(QWidget &ventana, QLineEdit &campo, const QString &articulo,
                       const QString &depositoSalida, const QString &sentido, QString &despacho,
                       QString &partida);

// The dispatch lookup's answer: the article in 20, the dispatch in 12, the lot in 12.
QString RespuestaDespachos(const QString &articulo, const QString &despacho,
                           const QString &partida);

// The dialog's fields as the acceptance checks them; a field left disabled is `false` in its
// flag.
struct Aceptacion
{
    RegItemMovimiento original; // the record as the window gave it
    QString articulo;
    bool usaSeries = false;
    bool dobleMedida = false;
    bool seriePorBulto = false;
    bool usaDespacho = false;
    bool usaPartida = false;
    QString depositoEntrada;
    QString depositoSalida;
    double unidades = 0;
    double bultos = 0;
    bool unidadesHabilitadas = true;
    bool bultosHabilitados = true;
    bool origenHabilitado = false;
    bool aduanaHabilitada = false;
    QString origen;
    QString aduana;
    bool despachoHabilitado = false;
    bool partidaHabilitada = false;
    QString despacho;
    QString partida;
    ArregloLineas series{kFilasSeries, 4};
    QString opciones; // the user's options of form "ST"
    // What installation GISP checks.
    QString codigoMovimiento;
    QString sucursal;
    QString marca;
    QDate inhabilitado;
};
// The dispatch and lot of the item: an article tracked by neither blanks both, an item without
// units passes; a pair on file gives its origin, customs and shipment (locked) and, going out,
// must hold the units with the movement's other rows; a pair not on file is refused going out
// ("Despacho/Partida Inexistente") and opens origin and customs coming in.
bool ControloDespachoPartida(Aceptacion &a, RegItemMovimiento &registro, const QString &titulo);
// The checks of "Aceptar" after the article has been read: the name of the control to focus
// after the refusal's message, or empty when the item passes. The dispatch check fills the
// record's dispatch data and the origin and customs it finds.
QString ControloAceptacion(Aceptacion &a, RegItemMovimiento &registro, const QString &titulo);

// What one installation asks of an article moved under a movement code: not disabled, not of a
// brand reserved to the client's own system unless the base ini's section `seccion` names the
// code, and let through for the code, brand and branch. False after its message.
bool ControloArticuloGisp(const QDate &inhabilitado, const QString &seccion,
                          const QString &codigoMovimiento, const QString &marca,
                          const QString &sucursal, const QString &titulo);

// The stock availability of the units in the exit deposit, with the other rows of the movement;
// an entry passes.
bool ControloStockItem(const ClsArticulo &articulo, const RegItemMovimiento &registro,
                       const QString &opciones);

} // namespace CargaMovimiento
