#pragma once

#include "ClsItcabeza.h"
#include "ClsOrdprod.h"
#include "MovimientosStock.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ClsArticulo;
class ClsItitems;
class ComprobantePendiente;

// The slips of production orders apart from their windows: the materials an exit slip issues to
// an order, an entry slip takes back from it and a transfer moves from a deposit into the
// order's own; the order and code they are written against, the rows the order proposes, and the
// save: numbered and printed before one real transaction that writes the goods voucher, posts its
// stock and serials and (slips only) the order's used quantities. A slip that fails to post stays
// held under its number for the next press, as a stock movement does.
namespace ValesProduccion {

constexpr int kUltimaFila = 2000;
constexpr int kLargoSerie = 15;

// The order number as typed, to its 8 digits ("123" is "00000123").
QString NumeroOrden(const QString &tecleado);

// How the order stands for a slip.
enum class EstadoOrden { Valida, Inexistente, Cerrada, NoAprobada };
// The order's header row; a closed or unapproved one is told with its message, a missing one
// with the record's warning when `mensaje`.
EstadoOrden LeoOrden(const QString &numero, ClsOrdprod &orden, bool mensaje, const QString &titulo);
// What is left to produce of the order: ordered less produced less partly produced, rounded to
// the quantity decimals; 0 when nothing is.
double CantidadPropuesta(const ClsOrdprod &orden);
// The article's description, or "Composición" for a product that is not an article.
QString DescripcionProducto(const QString &articulo);

// A slip or transfer code's row.
struct CodigoVale
{
    QString codigo;
    QString descripcion;
    QString tipo;
    int casilla = 0;
    QString impresion;    // blank: the slip is not printed
    QString sentido;      // "E", "S" or "T"
    QString depositoFijo; // transfers: the exit deposit the code fixes
};
std::optional<CodigoVale> LeoCodigoVale(const QString &codigo);

// One row of the slip's items table with its companion columns.
struct FilaVale
{
    QString item;   // the order's item, or the row number + 1 once edited in the dialog
    QString origen; // the order item the row came from; empty for one added by hand
    QString articulo;
    QString descripcion;
    QString deposito;
    double aUtilizar = 0;
    double utilizado = 0;
    double cantidad = 0;
    double bultos = 0;
    double formula = 0;
    QString npi;
    QString despacho;
    QString partida;
    QStringList series; // at most 40
};

struct Vale
{
    bool transferencia = false;
    ClsOrdprod orden;
    CodigoVale codigo;
    QString sucursal;
    QDate emision;
    double aProducir = 0;   // the quantity to produce typed in the heading
    QString depositoSalida; // transfers
    QString numero;         // branch (4) and number (8), once taken
    QString comentario;     // captured by the print
    QString control;        // the control row the print registered, empty when none
    std::vector<FilaVale> filas;

    // Exit slips add to the order, entry slips subtract.
    int Factor() const { return codigo.sentido == QLatin1String("E") ? -1 : 1; }
};

// The heading checked before the items are loaded, in the window's order; each refusal with its
// message. The control to focus when refused ("TXTNumero", "COMCodigo", ...), empty when passed.
QString ControloEncabezado(Vale &v, const QString &titulo);

// The order's materials as rows of the slip: an entry slip takes only those used, a transfer all
// of them from its exit deposit; each proposes the quantity planned for the quantity to produce
// (entry slips: the quantity used), rounded and never negative.
std::vector<FilaVale> FilasDeOrden(const Vale &v);
// The rows loaded into the slip, each through the item dialog (`dialogo` answers whether it was
// accepted) until one is cancelled: that one and every later row stay at 0 without a dialog.
using DialogoItem = std::function<bool(FilaVale &fila, int fila_, bool automatico)>;
void CargoItemsOrden(Vale &v, bool automatico, const DialogoItem &dialogo);

// A serial typed in two rows of one article with quantities: the serial and both items.
struct SerieRepetida
{
    QString serie;
    int fila = 0;     // the row compared with, where the grid goes
    int repetida = 0; // the row the serial was first found in
};
std::optional<SerieRepetida> ControloSerie(const Vale &v);

// The postings inside the caller's transaction, after the header `v.numero` names was written,
// the slip's articles locked and read first in one statement (a failed read told under
// `titulo`): False at the first write that fails, after its message.
bool GraboVale(const Vale &v, const QString &titulo);
bool GraboTransferencia(const Vale &v, const QString &titulo);

// The slip and its rows as the text of its pending row, and back.
QByteArray SesionEnTexto(const Vale &v);
bool SesionDeTexto(const QByteArray &texto, Vale &v);

// The dialogs the save shows, answered by the window (or a test).
struct Servicios
{
    // The numbering dialog: branch (4) and number (8), nothing when cancelled.
    std::function<std::optional<QString>(const Vale &)> PidoNumero;
    // The print, before the posting; its comment into `v.comentario`.
    std::function<void(Vale &)> Imprimo;
    // Why the print would leave nothing of a slip whose code prints (its print letter has no
    // copy rows), told before it takes a number; empty when it prints. Unset, none is refused.
    std::function<QString(const Vale &)> SinCopias;
};

enum class Fin {
    Detenida, // a check or the number stopped it; nothing is held
    Grabada,  // written and posted
    Retenida, // numbered and printed but not posted: the next press posts it under its number
};

class Grabacion final
{
public:
    explicit Grabacion(Servicios servicios);
    ~Grabacion();
    Grabacion(const Grabacion &) = delete;
    Grabacion &operator=(const Grabacion &) = delete;

    Fin Acepto(Vale &v, const QString &titulo);
    // The slip held given up: its reserved header and pending row deleted. True when nothing is
    // held any longer.
    bool Cancelo(const QString &titulo);
    bool Retenida() const { return m_reservado; }
    // The row the grid goes to after a repeated serial; -1 otherwise.
    int FilaFoco() const { return m_filaFoco; }
    // The heading's field a stop points at ("COMCodigo"); empty when none.
    const QString &Foco() const { return m_foco; }

    // The slips this computer left numbered and not posted whose owner is gone, each posted as
    // it was left (printed first when it had not been). How many were posted.
    static int ReanudoPendientes(const Servicios &servicios, const QString &titulo);

private:
    bool reservo(Vale &v, const QString &titulo);
    // The slip held printed (first, when it was not) and posted through the one posting frame.
    Fin posteo(Vale &v, const QString &titulo);
    // A posting that failed: held for the next press, unless another workstation posted it.
    Fin fallido(const QString &titulo);

    Servicios m_servicios;
    Vale m_retenido;
    ClsItcabeza m_reservada; // its header as the reservation wrote it
    bool m_reservado = false;
    bool m_impreso = false;
    int m_filaFoco = -1;
    QString m_foco;
    std::unique_ptr<ComprobantePendiente> m_pendiente;
};

} // namespace ValesProduccion
