#pragma once

#include "ClsItcabeza.h"
#include "ComprobantePendiente.h"
#include "MovimientosStock.h"
#include "NumeracionSugerida.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ClsItitems;

// The save of the stock movement window apart from its widgets: the checks, the number, the
// header that reserves it, the print, and one posting transaction that writes every item with
// its stock, costs, dispatch and serial numbers; and the reversal of a stored movement's items
// that its modification, deletion and annulment share. Every transaction here is a real one,
// whatever the company's transaction switch says: a movement is never left half posted.
namespace GrabacionMovimiento {

using MovimientosStock::CodigoMovimiento;
using MovimientosStock::ItemsMovimiento;

// A stored movement's key.
struct Clave
{
    QDate emision;
    QString codigo;
    QString numero; // branch (4) and number (8)
    QString letra;
};

// What the reversal and the import-order updates know of the movement's code and header.
struct Contexto
{
    CodigoMovimiento codigo;
    QString ordenImportacion; // order (8), a separator, sequence (2), a separator, historic (2)
    QString titulo;
};

// A serial typed in two rows of one article with quantities: the rows, by the grid's order.
struct SerieRepetida
{
    QString serie;
    int fila = 0;     // the row compared with (i), where the grid goes
    int repetida = 0; // the row the serial was first found in (j)
};
std::optional<SerieRepetida> BuscoSerieRepetida(const ItemsMovimiento &items);

// The items of the key (all of them for a blank item) reversed: mode "M" their stock and costs
// alone; "B" and "A" also the import order's received quantities and the serial numbers, then
// "B" deletes their history and rows and "A" stamps them annulled today. An entry's serial that
// has gone out, moved or been taken by a later voucher since, or a transfer's that has moved on,
// is not undone: the reversal fails naming it. `item` ends as the last item read. False at the
// first failure, after its message.
bool ReviertoItems(const QString &modo, const Clave &clave, QString &item, const Contexto &c);
// The received quantities of the import-order item an entry's item received, given back.
bool ActualizaOrdenImportacion(const ClsItitems &item, const Contexto &c);
// The import order of an entry no longer received: its reception voucher and date cleared.
bool ActualizaOrdenImportacionCabeza(const Contexto &c);

// The movement in the entry panel as the save reads it.
struct Movimiento
{
    QString comando = QStringLiteral("N"); // "N", "M", "C" (transfer received), "I" (generated)
    QString codigoMovimiento;
    CodigoMovimiento codigo;
    QString letra = QStringLiteral("X");
    QDate emision;
    QString sucursal;       // the branch chosen
    QString sucursalNumero; // LBLSuc: blank until a number is taken
    QString numero;         // LBLNumero
    QString cuenta, centroCostos, areaNegocio;
    QString concepto, transporte, ordenProduccion, referencia;
    double cotizacion = 1;
    QDate fechaControl;
    MovimientosStock::FilaLista origen; // the transfer received, for "C"
    QString opciones;                   // the user's options of form "ST"
    QString comentario;                 // captured by the print
    QString ordenImportacion;           // of a stored movement: the order its entry received
    // Set by the print when the user cancelled what it needs before anything is printed (a
    // Paraguayan delivery note's transfer reason): a new movement is then neither posted nor
    // held as printed, and the next Accept prints it again.
    bool impresionCancelada = false;
    // The header's party (a stored movement's, or a transfer's source's) as the print shows it:
    // its number, seller, name, address, locality, postcode, province, tax and gross-income ids.
    QString parte, vendedor, razonSocial, direccion, localidad, codPostal, provincia, cuit,
        ingresosBrutos;
    // What a stored movement's header says besides, for the supplier voucher's print.
    QString condicionVenta, pedido, comprobanteProveedor, aplicado;
    QDate vencimiento;
    bool Nuevo() const { return comando != QLatin1String("M"); }
    QString NumeroInterno() const { return sucursalNumero + numero; }
    Clave ClaveMovimiento() const { return {emision, codigoMovimiento, NumeroInterno(), letra}; }
};

// The movement and its items as the text of its pending row, and back; nothing when the text is
// not one of these.
QByteArray SesionEnTexto(const Movimiento &m, const ItemsMovimiento &items);
bool SesionDeTexto(const QByteArray &texto, Movimiento &m, ItemsMovimiento &items);

// The dialogs the save shows, answered by the window (or a test).
struct Servicios
{
    // The numbering dialog for the movement, only choosing: the branch (4), the number (8) and
    // the raise its taking makes, nothing when cancelled. The save takes it in the transaction
    // that writes the header and the pending row holding it.
    std::function<std::optional<NumeracionSugerida::Eleccion>(const Movimiento &)> PidoNumero;
    // The print of the movement and its items: its comment into `comentario`, and for a new
    // movement the control row it registered (empty when none).
    std::function<void(Movimiento &, const ItemsMovimiento &, QString &control)> Imprimo;
    // Why the print would leave nothing of a new movement whose code prints (its format has no
    // copy rows), told before it takes a number; empty when it prints. Unset, none is refused.
    std::function<QString(const Movimiento &)> SinCopias;
};

// How a press of "&Aceptar" ended.
enum class Fin {
    Detenida, // a check, a question or the number stopped it; nothing is held
    Grabada,  // written and posted
    Retenida, // numbered (and printed) but not posted: the next press posts it under the same
              // number without printing again; "&Cancelar" gives the reservation up
    Fallida,  // a modification that could not be written: nothing of it stays
};

// From the moment its number is taken to the commit of its posting, a new movement keeps a
// pending row that holds it whole: a movement numbered and not posted (its window closed, its
// program ended or crashed) is taken up again by the next window that opens on this computer.
class Grabacion final
{
public:
    explicit Grabacion(Servicios servicios);
    ~Grabacion();
    Grabacion(const Grabacion &) = delete;
    Grabacion &operator=(const Grabacion &) = delete;

    // The movements this computer left numbered and not posted whose owner is gone, each posted
    // as it was left (printed first when it had not been); what was posted and what stays is
    // told. How many were posted.
    static int ReanudoPendientes(const Servicios &servicios, const QString &titulo);

    // The save of the movement and its items; `cabeza` is the header read when the movement was
    // opened (the source's, for a transfer received or generated; cleared for a new one).
    Fin Acepto(Movimiento &m, const ItemsMovimiento &items, ClsItcabeza &cabeza);
    // A movement held: its reserved header (and the control row of its print) deleted, alone, in
    // a transaction of its own. True when nothing is held any longer.
    bool Cancelo(const QString &titulo);
    // Whether a movement is held: numbered, or printed and waiting for its number.
    bool Retenida() const { return m_reservado || m_impreso; }
    // The control to focus after a stop ("Tabla" for the items grid); empty otherwise.
    const QString &Foco() const { return m_foco; }

private:
    // The number reserved by the header and the pending row; taken from the counter when
    // delContador (an automatically numbered delivery note), else the one the numbering dialog
    // chooses.
    bool reservo(Movimiento &m, const ItemsMovimiento &items, ClsItcabeza &cabeza,
                 const QString &titulo, bool delContador = false);
    bool borroReserva(const Movimiento &m, const QString &titulo);
    ComprobantePendiente::Datos pendiente(const Movimiento &m, const ItemsMovimiento &items,
                                          const QString &estado) const;
    // The pending row found gone: another workstation took the movement up and posted it.
    Fin otroPuesto();
    Fin posteo(Movimiento &m, const ItemsMovimiento &items, ClsItcabeza &cabeza);
    Fin detengo(const char *foco = "Tabla");

    Servicios m_servicios;
    Movimiento m_retenida;   // the movement numbered and not yet posted
    ClsItcabeza m_reservada; // its header as the reservation wrote it
    bool m_reservado = false;
    bool m_impreso = false;
    QString m_control;
    QString m_foco;
    std::unique_ptr<ComprobantePendiente> m_pendiente;
};

// The header written with its audit row: a new one inserted into `escrita` from the movement
// (the party data of a transfer from `parte`, the source's header), a modification's changed
// columns updated on `escrita`, the header read when it was opened.
bool GraboCabeza(const Movimiento &m, const ClsItcabeza &parte, ClsItcabeza &escrita);
// Every row of the item table written and posted by its marker; false at the first failure.
bool GraboItems(const Movimiento &m, const ItemsMovimiento &items);

// The deletion of a stored movement, whole (`items` empty) or the items given, with its audit
// rows, in one transaction; after the question unless `preguntar` is off. True when done.
bool EliminoMovimiento(const MovimientosStock::FilaLista &fila, const QString &ordenImportacion,
                       const QStringList &items, const QString &titulo, bool preguntar = true);
// The annulment of a stored movement after its question: items reversed and stamped, header
// stamped, import order no longer received, an audit row; one transaction. True when done.
bool Anular(const MovimientosStock::FilaLista &fila, const QString &ordenImportacion,
            const QString &titulo);

// The import orders an entry can receive, as far as its reversal reads and writes them.
void RegistroTablas();

// The event mail of a transfer received ("2040105") or generated ("2040109").
QString TextoAviso(const Movimiento &m);

} // namespace GrabacionMovimiento
