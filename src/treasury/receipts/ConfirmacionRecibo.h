#pragma once

#include "ComprobantePendiente.h"
#include "NumeracionSugerida.h"
#include "PosteoRecibo.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The confirmation of a receipt apart from its window: the checks, the number, the summary
// values and the weighted due date, the print, and one transaction that posts the customer
// account, the fund movement and the discount notes and removes the print's control row; after
// the commit the notes are printed and the account statement may be mailed. A receipt numbered
// and printed but not posted is not lost: the window keeps it, locked, and the next Accept
// posts it under the same number without printing it again.
namespace ConfirmacionDeRecibo {

// What the confirmation asks or hands to others, each filled by the window (or a test); an
// empty one asks nothing.
struct Servicios
{
    // The numbering dialog with the receipt's counter slot, code, kind, letter, branch and
    // whether the proposed number may be changed, only choosing: the branch and number accepted
    // with the raise their taking makes, nothing when cancelled. The confirmation takes the
    // number with the pending row that holds it.
    std::function<std::optional<NumeracionSugerida::Eleccion>(const ReciboAceptado &)> PidoNumero;
    // The receipt's print, which leaves the control number of its row in the receipt.
    std::function<void(ReciboAceptado &)> Imprimo;
    // Why the receipt's code cannot print it (a format without copies), said before its number;
    // empty when it can.
    std::function<QString(const ReciboAceptado &)> SinCopias;
    // The exchange-difference and discount notes printed after the commit; `completada` runs
    // inside each note's completing transaction with its code and internal number (false rolls
    // it back). True when notes were left to print later (an authorisation not obtained, a
    // listing cancelled).
    using NotaCompletada = std::function<bool(const QString &codigo, const QString &interno)>;
    std::function<bool(ReciboAceptado &, const NotaCompletada &completada)> ImprimoNotas;
};

// The account statement mailed after a receipt was posted: the collections' work installs it;
// nothing is mailed while it is empty.
std::function<void(const ReciboAceptado &)> &ResumenDeCuentaPorMail();

enum class Fin {
    Detenido,   // a check or the numbering stopped it; nothing was taken, the receipt stays
    Registrado, // posted: the window is cleared for the next receipt
    Retenido    // numbered and printed but not posted: the receipt stays, locked
};

// A receipt written out whole, as its pending row keeps it, and read back; nothing when the
// text is not a receipt.
QByteArray ReciboEnTexto(const ReciboAceptado &r);
std::optional<ReciboAceptado> ReciboDeTexto(const QByteArray &texto);

// The summary values of step by step: applied total, other means, counts, total of values.
void CalculoTotales(ReciboAceptado &r);
// The weighted due date of the receipt and, with installation "DAST", its delivery date.
void CalculoVencimiento(ReciboAceptado &r);

class ConfirmacionRecibo final
{
public:
    explicit ConfirmacionRecibo(Servicios servicios);

    // The run from the first step not done. While a receipt is held, `r` is replaced by the
    // receipt as it was numbered and printed.
    Fin Confirmo(ReciboAceptado &r);
    bool Retenido() const { return m_retenido.has_value(); }
    // The receipt held is posted and only its notes are left to print.
    bool NotasPendientes() const { return m_retenido && m_estado == kNotas; }
    const ReciboAceptado *ReciboRetenido() const { return m_retenido ? &*m_retenido : nullptr; }
    // The first receipt this computer left numbered and not posted, or posted with notes not
    // printed, whose window is gone, taken up by the next run (printed first when it never
    // was; only its notes printed when it was posted); false when there is none.
    bool Reanudo(const QString &titulo);
    void Suelto();
    // The control the last stop asked for (empty: the Accept button) and its tab.
    const QString &Foco() const { return m_foco; }
    int Pestania() const { return m_pestania; }

private:
    bool controlo(ReciboAceptado &r);
    // The number chosen and taken in one short transaction with the pending row that holds it,
    // so that a workstation that ends in between leaves neither; false when the run stops.
    bool numero(ReciboAceptado &r);
    // The duplicate checks of the number: the receipt's own and the printed number's, telling
    // the one found when `avisa` (never inside a transaction, which would hold its rows while
    // the user reads).
    bool sinDuplicados(const ReciboAceptado &r, bool avisa);
    // The posting transaction; true when committed. When false, `anulado` holds why the printed
    // receipt cannot be posted on any retry (another workstation posted its number or
    // collected a voucher it applies meanwhile), empty when a retry may post it. `avisos` are
    // the fund movement's messages, for the user once the transaction has ended.
    bool posteo(ReciboAceptado &r, QString &anulado, QStringList &avisos);
    // The printed receipt voided with its pending and control rows, and `motivo` told once
    // that is committed: the receipt, kept as entered, is numbered and printed again by the
    // next Accept.
    void dejoNumero(const ReciboAceptado &r, const QString &motivo);
    Fin detengo(const char *foco, int pestania);
    // The pending row's contents for the receipt as it now stands, in the state given: "N"
    // numbered, "I" printed, "T" posted with notes to print.
    ComprobantePendiente::Datos datosPendiente(const ReciboAceptado &r,
                                               const QString &estado) const;
    // The pending row rewritten in its own transaction.
    bool pendiente(const ReciboAceptado &r, const QString &estado);
    // The notes printed, the pending row kept while some are left for later.
    void imprimoNotas(ReciboAceptado &r);

    static inline const QString kNotas = QStringLiteral("T");

    Servicios m_servicios;
    std::optional<ReciboAceptado> m_retenido;
    std::unique_ptr<ComprobantePendiente> m_pendiente;
    bool m_impreso = false;
    QString m_estado;
    // The numbering row the number held came from, as the dialog resolved it (empty: none).
    QString m_numeracion;
    QString m_foco;
    int m_pestania = -1;
};

} // namespace ConfirmacionDeRecibo
