#pragma once

#include "ComprobantePendiente.h"
#include "NumeracionSugerida.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The one posting frame of every numbered document: the number and the pending row that keeps
// it in one short transaction, the posting in one real transaction whatever the base ini says
// (the pending row deleted first, the articles locked in key order, the document's writes in
// order, made again from the beginning while the server gives it up for another workstation's
// in a deadlock), what follows the commit, and the resume of the rows whose owner is gone. A
// document describes itself (its origin, its writers, what follows its commit, how its pending
// row reads back) and writes no transaction, retry or resume loop of its own.
namespace PosteoDocumento {

// One posting of a document, as it describes it to the frame.
struct Posteo
{
    QString titulo; // the title of the messages
    // The articles the posting moves, locked first in the database's key order, so that two
    // postings of shared articles follow each other instead of each holding one the other
    // waits for. None when empty or not given; blanks and repeats are left out here, so a
    // posting may hand its lines' codes as they stand. Not asked for on an engine that takes
    // no row locks.
    std::function<QStringList()> articulos;
    // Whether they are locked with the columns a sale's items read of them, which then read
    // them from that lock's rows (RutinasDorsel::BloqueoArticulosDeVenta).
    bool articulosDeVenta = false;
    // The writes, in order, inside the one transaction; the first that fails (and has told
    // why) rolls everything back. Each attempt after a deadlock runs them all again.
    std::vector<std::function<bool()>> escritores;
    // What follows the commit (notices, mail, what another system reads of it); never for a
    // posting rolled back.
    std::function<void()> registrado;
    // For a document whose work goes on under its number after the commit (notes still to
    // print): the row its pending row is rewritten to as the posting's last write, instead of
    // being deleted, so that the document keeps it while that work lasts; nothing, and the row
    // is deleted. A document that gives it has its pending row taken at the start of the
    // posting by a rewrite as it stands (a row gone tells the same as a delete), since only its
    // writes tell whether the row stays.
    std::function<std::optional<ComprobantePendiente::Datos>()> sigue;
    // Attempts in all while the server gives the posting up for a deadlock.
    int intentos = 3;
};

// How a posting ended.
enum class Fin {
    Registrado,    // committed; its pending row let go, or kept as `sigue` gave it
    PorOtroPuesto, // its pending row was gone: another workstation posted it, nothing written
    Fallido        // rolled back (already told); the pending row stays for the next attempt
};

// The posting, with `pendiente` (when given) deleted inside it first: a delete that touches no
// row means another workstation posted the document meanwhile, and nothing is written twice.
Fin Registro(const Posteo &posteo, ComprobantePendiente *pendiente = nullptr);

// The number taken and the pending row that keeps it, in one short transaction: `tomo` takes
// the number and makes the checks that must hold under it (false rolls the counter back with
// the transaction), then `fila` gives the row to write as the document then stands. False
// (told, and the row let go) when either fails.
bool Numero(ComprobantePendiente &pendiente, const std::function<bool()> &tomo,
            const std::function<ComprobantePendiente::Datos()> &fila, const QString &titulo);

// A number chosen in the numbering dialog taken with the pending row that holds the document:
// `pido` asks the dialog (nothing or an empty number: the user gave up, nothing changes),
// `asigno` puts the branch and number into the document (empty when not taken), `existe` tells
// whether the number is already used (told when its argument is true), `fila` the pending row
// as the document then stands. A counter raised meanwhile asks again; a used number is told
// after the transaction and raises the counter to it, as the dialog's acceptance would have.
// The row that holds the number, or nothing.
std::unique_ptr<ComprobantePendiente> NumeroElegido(
    const QString &origen, const std::function<std::optional<NumeracionSugerida::Eleccion>()> &pido,
    const std::function<void(const QString &)> &asigno, const std::function<bool(bool)> &existe,
    const std::function<ComprobantePendiente::Datos()> &fila, const QString &titulo);

// A document as the frame resumes its pending rows.
struct Documento
{
    QString origen; // the origin of its pending rows
    QString titulo;
    // The posting of what a row keeps (its session text read back); nothing when it cannot be
    // read, and the row then stays.
    std::function<std::optional<Posteo>(const ComprobantePendiente::Datos &)> posteo;
    // Where a row left is tried again, told with it ("al abrir de nuevo la facturación").
    QString dondeSeReintenta;
    // How a document tells what its resume posted and what stays (their numbers), when it does
    // so in words of its own; without it, the frame tells how many were posted and which stay.
    std::function<void(const QStringList &registrados, const QStringList &quedan)> informo;
};

// How a row taken up by a document's own resume ended.
enum class Reanudado {
    Registrado, // posted
    Queda,      // still pending, told with the others
    Resuelto,   // needs no posting (its number given back, posted by another workstation)
    Retomado    // taken over by the document's window, which goes on with it and tells it
};
using Reanudacion = std::function<Reanudado(std::unique_ptr<ComprobantePendiente> &fila)>;

// The rows of the document's origin whose owner is gone (its window closed, its program ended
// or crashed), whatever workstation wrote them, oldest first, one taker at a time: each handed
// to `reanudo`, which may take the row over; without it, each is posted as its row keeps it.
// What was posted and what stays is told; how many were posted.
int ReanudoPendientes(const Documento &documento, const Reanudacion &reanudo = {});

// The same for a document whose pending rows keep its session as text (read back by
// `Sesion::SesionDeTexto`), each row posted as `posteoDe(sesion, titulo)` describes it.
template <class Sesion, class PosteoDeSesion>
int ReanudoSesiones(const QString &origen, const QString &titulo, const QString &dondeSeReintenta,
                    PosteoDeSesion posteoDe)
{
    Documento d;
    d.origen = origen;
    d.titulo = titulo;
    d.dondeSeReintenta = dondeSeReintenta;
    d.posteo = [titulo,
                posteoDe](const ComprobantePendiente::Datos &datos) -> std::optional<Posteo> {
        Sesion s;
        if (!s.SesionDeTexto(datos.sesion))
            return std::nullopt;
        return posteoDe(s, titulo);
    };
    return ReanudoPendientes(d);
}

} // namespace PosteoDocumento
