#pragma once

#include "GrabacionComprobante.h"
#include "ServiciosImpresionFactura.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// A wholesale voucher on the fiscal printer, apart from the window: the voucher opened with the
// customer's data and every item sent in one go at confirmation (the confirmation then closes
// it with its totals, or Cancel annuls it), and the delivery note that installation "HOLV"
// issues on the same printer before the invoice.
namespace SesionFacturacion {

// What is open on the fiscal printer and not closed yet.
enum class DocumentoFiscal {
    Ninguno,
    Comprobante, // the voucher, opened by ImpresionNoConcomitante
    Remito       // the delivery note of installation "HOLV", which records nothing when annulled
};

// The buffers the driver takes whole on every call, as the window keeps them.
struct BuffersFiscales
{
    QList<double> NumerosImpresion = QList<double>(71);     // the voucher's totals
    QList<double> NumerosItemImpresion = QList<double>(31); // one item's numbers
    QStringList TextosImpresion = QStringList(71);
    // In: 1 the letter, 2 the customer's condition for the tax authority, 3 its identification
    // type, 4 the kind. Out: 5 the number the printer gave (point of sale 4 + number 8).
    QStringList DatosFiscales = QStringList(11);
    DocumentoFiscal DocumentoFiscalAbierto = DocumentoFiscal::Ninguno;

    // Empties the four buffers; what is open on the printer stays noted.
    void Limpio();
};

// One operation of the fiscal printer driver on the buffers: true when the printer accepted
// it (the driver has shown why not).
using ImpresoraFiscal = std::function<bool(const QString &operacion, BuffersFiscales &buffers)>;

// The driver's operations as it names them: it closes a voucher with its totals under "A" and
// annuls the open one under "C".
inline constexpr const char *kFiscalAbro = "O";
inline constexpr const char *kFiscalItem = "I";
inline constexpr const char *kFiscalCierro = "A";
inline constexpr const char *kFiscalAnulo = "C";

// The driver on the fiscal printer of the window's output record.
ImpresoraFiscal DriverFiscal(RegistroListado &salida);

// Opens the voucher on the printer with the customer's data and sends every row with an
// article and units; a row whose article no longer exists is left out. True when the voucher
// opened and the printer took every item; false at the first refusal, the voucher staying
// open (and noted so) for Cancel to annul. The number slot is emptied before the opening, so
// that the number a delivery note printed just before left there is never taken for the
// voucher's.
bool ImpresionNoConcomitante(const DatosPosteo &datos, BuffersFiscales &buffers,
                             const ImpresoraFiscal &impresora);

// The voucher opened by ImpresionNoConcomitante closed on the printer with its totals in the
// print currency and the other one, the total in words and the perception lines. The number the
// printer gave it, and the last one when the printer reported more than one; nothing printed
// when the printer refused the closing, the voucher then staying open for Cancel to annul.
ResultadoFiscal CierroComprobanteFiscal(const DatosPosteo &datos, BuffersFiscales &buffers,
                                        const ImpresoraFiscal &impresora);

// The document left open on the printer annulled: true when the printer annulled it, and then
// nothing is noted open any longer. `numero` is the number it consumed, which only the printer's
// answer gives: slot 0 is emptied first, since it still holds the opening's texts when no item
// reached the printer.
bool AnuloDocumentoFiscal(BuffersFiscales &buffers, const ImpresoraFiscal &impresora,
                          QString &numero);

// The confirmation's fiscal steps on these buffers and printer: installation "HOLV"'s delivery
// note (its number into the voucher), the opening with every item, and the closing. The
// buffers outlive the confirmation's run, so that Cancel annuls what it left open.
void ConImpresoraFiscal(ServiciosImpresionFactura &servicios, BuffersFiscales &buffers,
                        ImpresoraFiscal impresora);

// Installation "HOLV": the delivery note of the rows marked "Si" (with units), opened as kind
// "RE", its items sent and closed; `numeroRemito` takes the number the printer gave it, and is
// empty when the closing fails. True when no row is marked or the note was printed and closed;
// false when the printer refused the opening, an item or the closing. A note opened and not
// closed is noted as open, so that Cancel annuls it.
bool HolvinImpresionRemito(const DatosPosteo &datos, BuffersFiscales &buffers,
                           const ImpresoraFiscal &impresora, QString &numeroRemito);

} // namespace SesionFacturacion
