#pragma once

#include "GrabacionMovimiento.h"
#include "ValesProduccion.h"

#include <QString>
#include <QStringList>

#include <functional>

// The print of a stock movement through the copies and formats its code's kind keeps: the
// general layout, the production slip's for kind "VP", and the supplier voucher's (copies of
// kind "IR") for a supplier's voucher modified or reprinted; the comment it captures, the control
// row it registers for a new movement, the transfer's printed side, carried totals, serials four
// to a field, and the reprint after "Impresión Correcta ?" answered No.
namespace ImpresionMovimiento {

// Why it prints: a new movement's save, a modification's, or the list's reprint.
enum class Motivo { Nuevo, Modificacion, Reimpresion };

// What it asks the user, answered by the window (or a test); an empty one asks nothing.
struct Preguntas
{
    // The comment dialog on the comment buffer (its lines and whole text already loaded).
    std::function<void()> PidoComentario;
    // The printed side of a transfer: "A" both, "E" entries, "S" exits.
    std::function<QString()> EligoLado;
    // The occasional party of a delivery note, on the movement's party data.
    std::function<void(GrabacionMovimiento::Movimiento &)> PidoParte;
    // A delivery note in Paraguay: the transfer reason picked (family 24); empty, the lookup was
    // cancelled and the note is not printed.
    std::function<QString()> EligoMotivoTraslado;
};

// The texts (A00 to A70) and amounts (N00 to N70) of one section, as the format reads them.
struct Campos
{
    QStringList textos = QStringList(71);
    QList<double> numeros = QList<double>(71, 0.0);
};

// Prints the movement; its comment ends in `m.comentario`. The control number of the row a new
// movement registered, empty when none (nothing printed, or the control table off).
QString ImprimoMovimiento(GrabacionMovimiento::Movimiento &m,
                          const MovimientosStock::ItemsMovimiento &items, Motivo motivo,
                          const Preguntas &preguntas);

// What refuses a new movement whose code prints with a format that has no copy rows of its
// kind: it would be numbered and posted with nothing printed. Empty when it has copies or its
// code prints nothing.
QString SinCopias(const GrabacionMovimiento::Movimiento &m);
// The same for a production slip or transfer about to take its number.
QString SinCopiasVale(const ValesProduccion::Vale &v);

// Prints a production slip or transfer numbered and not yet posted through the copies of kind
// "VP" of its code's print letter: nothing, and no comment asked, when the code has none. Its
// comment ends in `v.comentario` and the control row it registered in `v.control`.
void ImprimoVale(ValesProduccion::Vale &v, const Preguntas &preguntas, const QString &titulo);

} // namespace ImpresionMovimiento
