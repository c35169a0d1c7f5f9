#pragma once

#include "GrabacionComprobante.h"
#include "ServiciosImpresionFactura.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

// The printing of a confirmed sales voucher, wholesale or counter, through the print formats its
// users design, apart from any window: the copies its code defines, each on its own logical
// printer, page by page; the reprints while the user says the printing was wrong; the number of
// the printed forms when the company numbers them after printing; and, for the wholesale
// voucher, the copies sent by mail (the counter's rows marked for mail do not print). What asks
// the user through a window is a service the caller hands in.
namespace SesionFacturacion {

// What the suggested-numbering dialog is asked.
struct PedidoNumero
{
    QString codigo; // the voucher code
    QString tipo;   // the kind numbered
    QString letra;
    QString sucursal;
    QString grupoFacturas; // "S": a range of numbers may be answered
    int casilla = 1;       // the numbering slot
    int hojas = 0;         // forms printed, 0 when one
};
// What it answers: an empty number when cancelled.
struct NumeroTomado
{
    QString sucursal, numero, hasta;
};

struct ServiciosImpresion
{
    // Shows the suggested-numbering dialog. Left empty, no number is asked and the voucher
    // keeps the one it has.
    std::function<NumeroTomado(const PedidoNumero &)> pidoNumero;
    // Tells the user why the printing stopped (an output that failed, a number not given) and
    // answers whether to try again: the pass printed again, or the number asked again. Left
    // empty, a number not given is asked again and an output that failed ends the run.
    std::function<bool(const QString &motivo)> reintento;
};

// What the confirmation hands the print run besides the voucher.
struct PedidoImpresion
{
    bool imprimeRemito = false; // a delivery-note copy prints with the voucher
    QString numeroRemito;       // its number (12)
    // The item rows in print order; empty: entry order.
    std::vector<int> orden;
    // The observation the tax authority returned with an electronic voucher's authorisation.
    QString motivoElectronico;
    // The two lists of nine texts of an export voucher's comment (installations "TOLN", "BEFU").
    std::array<std::array<QString, 9>, 2> comentarioExportacion{};
    QString flete;           // Brazil: who pays the freight, as the window's option reads
    QString tipoFacturacion; // installation "DULI": "M" bills the customer's material
    // The batch invoice's comment lines (none: the comment dialog's), whether it covers several
    // documents, and its mail copies left for after its posting (EnvioCopiasMail).
    const std::array<QString, 51> *comentario = nullptr;
    bool acumulado = false;
    bool correoTrasRegistro = false;
};

// What the run leaves for the confirmation and the posting.
struct ResultadoCorrida
{
    // The output could not be opened, a line could not be written or a number the run needed
    // was not given, and the user did not try again: nothing after it ran.
    bool abortada = false;
    QString numeroControl; // the voucher's row of the control table, "" when that is off
    QString numeroRemito;
};

// Why the voucher cannot print: its code names a format with no copies defined, so that it
// would be numbered and posted with nothing printed. Empty when it prints, or when its settings
// print nothing (no format, an electronic voucher without the web service).
QString SinCopias(const DatosPosteo &datos);

// The print run. The voucher's number, last number, reprints and largest carried amount are
// written into the voucher's confirmation.
ResultadoCorrida ImprimoComprobante(DatosPosteo &datos, const PedidoImpresion &pedido,
                                    const ServiciosImpresion &servicios);

// Installation "FURN": whether the vouchers print in summary, only the lines of the articles
// whose description may change (the others still count in the foot).
bool PreguntoImpresionResumida(const QString &titulo);

// The copies of the voucher's code marked for mail, each mailed to the customer's addresses; a
// voucher that may not reach anyone before it is posted sends them once posted.
void EnvioCopiasMail(DatosPosteo &datos, const PedidoImpresion &pedido);

// The print run as the confirmation calls it, wholesale or counter by the voucher in hand: the
// print order of its items, the delivery note printed with it, the authorisation's observations
// and the export comments taken from the voucher; what the run numbered and its control row
// handed back.
ResultadoImpresion ImprimoParaConfirmacion(DatosPosteo &d, const ServiciosImpresion &servicios);

} // namespace SesionFacturacion
