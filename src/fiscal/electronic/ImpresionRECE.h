#pragma once

#include <QString>

#include <functional>
#include <memory>

class ClsCtaclicomp;

namespace RespuestaRECE {
struct Aceptado;
}

// The printing of a customer voucher that the authority's answer file authorised: its stored
// rows read back into the print arrays of its format, on the paper copies of electronic
// vouchers and then by mail to the customer's electronic-voucher addresses, with the code, its
// due date and the authority's barcode.
namespace ImpresionRECE {

// The columns of other folders' tables the printing reads that their owners do not describe.
void RegistroTablas();

// Each code's row and copies as a run read them at its first voucher of the code, kept for its
// others: a month's answer prints thousands of vouchers of a handful of codes.
struct CopiasDeLaCorrida;
std::shared_ptr<CopiasDeLaCorrida> NuevasCopiasDeLaCorrida();

// One run's printing: every voucher of the run is printed with the same request.
struct Pedido
{
    QString modo = QStringLiteral("A"); // "A" goods items, "C" the concept, "S" service lines
    bool acumular = false;              // mode "A": one line per article, rate and presentation
    std::function<void(const QString &)> estado;
    std::shared_ptr<CopiasDeLaCorrida> leidas = NuevasCopiasDeLaCorrida();
};

// The voucher given needs only its key, letter and currencies read (as the answer's run reads
// it): its copies are found by them, and the whole row is read for a voucher that prints.
// False when a listing could not be opened, a line could not be written, the voucher is no
// longer there or the user gave the output up: the run stops there.
bool Imprimo(const ClsCtaclicomp &comprobante, const RespuestaRECE::Aceptado &aceptado,
             qint64 facturaServicio, const Pedido &pedido);

} // namespace ImpresionRECE
