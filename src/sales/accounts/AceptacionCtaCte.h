#pragma once

#include "ComprobantePendiente.h"
#include "NumeracionSugerida.h"
#include "SesionCtaCteClientes.h"

#include <QByteArray>
#include <QStringList>

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// "&Aceptar" of the customer movements window's entry panel apart from its widgets: the checks
// of the voucher in order, its number, its print or fiscal issue, and its posting in one real
// transaction. Nothing numbered or printed is lost: a posting that fails leaves the voucher
// held, with its number, and the next Accept posts it without a second number or print.
namespace CtaCteClientes {

// Where a stop sends the user: the tab to select (-1 none) and the control to focus (empty:
// the Accept button).
struct Parada
{
    int pestania = -1;
    QString foco;
};

// The dialogs the acceptance shows, each answered by the window (or a test); an empty one asks
// nothing and takes the values as they are.
struct DialogosAceptacion
{
    // The party written on the voucher (SesionCtaCteClientes::PreparoOcasional) and, for an
    // occasional customer, its data asked.
    std::function<void(SesionCtaCteClientes &)> PidoDatosOcasional;
    // The concept lines; false when the user cancelled them, which ends the acceptance.
    std::function<bool(SesionCtaCteClientes &, const Cabecera &)> PidoLeyenda;
    // A voucher the workstation's fiscal printer issues: the first four lines of its comment,
    // asked before the printer numbers it.
    std::function<std::array<QString, 4>()> PidoComentarioFiscal;
    // The suggested-numbering dialog in its mode (1 before printing, 0 after it): the branch
    // and number chosen (12), the last number of a group and the raise that taking the number
    // makes (the dialog only chooses; an empty key: nothing to raise); nothing when cancelled.
    struct NumeroElegido
    {
        QString numero, hasta;
        NumeracionSugerida::Eleccion eleccion{};
    };
    std::function<std::optional<NumeroElegido>(const SesionCtaCteClientes &, const Cabecera &,
                                               int modo)>
        PidoNumero;
    // Installation "GISP": the number taken shown until the user accepts it (true) or cancels
    // it, which gives it back.
    std::function<bool(const Cabecera &)> ConfirmoNumero;
    // The printing authorisation code and its expiry, asked with the date proposed.
    std::function<void(SesionCtaCteClientes &, const Cabecera &, const QDate &vencimiento)> PidoCai;
    // Outside "GISP" the number taken shown while the voucher is authorised and printed (with the
    // notice of the authorisation's wait instead of buttons for an electronic voucher), and
    // closed once the voucher is printed or the run stops.
    std::function<void(const SesionCtaCteClientes &, const Cabecera &)> MuestroNumero;
    std::function<void()> CierroNumero;
};

// What Cancel's annulment on the fiscal printer came to.
enum class AnulacionFiscal {
    NadaAbierto, // nothing was open on the printer
    Rechazada,   // the printer refused it: the voucher is still open there
    Anulada      // annulled; the number it consumed, when the printer gave one, in the header
};

// The voucher's output, which lives apart from the acceptance. An empty print run prints
// nothing and registers nothing; an empty fiscal issue fails, since a workstation without its
// printer's service cannot number a fiscal voucher.
struct ServiciosAceptacion
{
    // The print run: the control row in `NumeroControlImpresion`, the reprints counted in
    // `CantidadReimpresiones`.
    std::function<void(SesionCtaCteClientes &, Cabecera &)> Impresion;
    // The fiscal issue with the comment asked: true when the printer accepted the voucher, its
    // number then in the header's `numeroS` and `numero`.
    std::function<bool(SesionCtaCteClientes &, Cabecera &, const std::array<QString, 4> &)>
        ListadoFiscal;
    // Cancel on a voucher the fiscal issue left open: annulled on the printer, the number it
    // consumed then in the header's `numeroS` and `numero` (empty when it gave none).
    std::function<AnulacionFiscal(SesionCtaCteClientes &, Cabecera &)> AnuloFiscal;
    // Why the print run would print nothing of a new voucher that must print (its code's format
    // has no copy rows for it), told before it takes a number; empty when it prints. Unset, no
    // voucher is refused.
    std::function<QString(const SesionCtaCteClientes &, const Cabecera &)> SinCopias;
};

// What the concept dialog is asked for the voucher of the panel: nothing (no dialog), or its
// mode ("C" the concept of a voucher that does not print, "CN" that of a new printed one, with
// the customer's standing legend), caption and number of lines (0: the dialog's own), and the
// lines it proposes.
struct PedidoLeyenda
{
    bool abre = false;
    QString modo, titulo;
    int lineas = 0;
    QStringList propuestas;
};
PedidoLeyenda LeyendaAPedir(const SesionCtaCteClientes &s);
// The lines the dialog accepted: each the voucher prints without its trailing blanks, and the
// concept stored with the voucher made of those that are not blank.
void TomoLeyenda(SesionCtaCteClientes &s, const QStringList &lineas);

// The electronic authorisation of the voucher of the panel by the tax authority's service (the
// export one for letters "E" and "Z"): its code, expiry and motive then in the session.
// `rechazado` tells a refusal from a service that did not answer.
bool ObtenerCAE(SesionCtaCteClientes &s, const Cabecera &c, bool &rechazado);
// A voucher numbered by hand registered for its authorisation later, inside the caller's
// transaction: false when the registration could not be written, its error then in `falla`
// (not shown), for the caller to tell once its transaction has ended.
bool RegistroWSFE(SesionCtaCteClientes &s, const Cabecera &c, QString &falla);

// The voucher of the panel as the text its pending row keeps, and back; false when the text is
// not one this program wrote, which leaves the voucher unposted.
QByteArray ComprobanteEnTexto(SesionCtaCteClientes &s, Cabecera &c);
bool ComprobanteDeTexto(const QByteArray &texto, SesionCtaCteClientes &s, Cabecera &c);

// How a run of the acceptance ended.
enum class FinAceptacion {
    Detenida,    // a check or a dialog stopped it: nothing taken, the panel as it was
    Registrada,  // posted
    Retenida,    // numbered (printed) but not posted: the voucher stays, locked
    SoloCancelar // the fiscal printer failed: the voucher can only be cancelled
};

class AceptacionCtaCte final
{
public:
    AceptacionCtaCte(SesionCtaCteClientes &sesion, DialogosAceptacion dialogos,
                     ServiciosAceptacion servicios);

    // The run from the first step not done. While a voucher is held, `c` is replaced by the
    // voucher as it was numbered.
    FinAceptacion Acepto(Cabecera &c);
    // The checks of the voucher, in order; the first refusal answers where to go.
    std::optional<Parada> Controlo(Cabecera &c);
    // Writes the voucher's rows inside the caller's transaction; false at the first failure,
    // after its message.
    bool GrabaMovimiento(const Cabecera &c);

    // "&Cancelar" on a voucher the fiscal printer left open: annulled there, and the number it
    // consumed recorded as a voucher with every amount 0, which is born annulled. Registrada
    // once recorded; Retenida when the posting failed (the voucher then stays held as printed,
    // for Accept to post); SoloCancelar when the printer refused the annulment (the voucher is
    // still open there, for another Cancel); Detenida when nothing was open or the printer gave
    // no number.
    FinAceptacion CanceloFiscal(Cabecera &c);

    bool Retenido() const { return m_etapa != Etapa::Libre; }
    // Where the last stop asked to go.
    const Parada &Detencion() const { return m_parada; }
    // The voucher held let go (the panel cleared or the window closed).
    void Suelto();

    // The pending rows of this computer's customer vouchers whose window is gone (closed, its
    // program ended or crashed). One only numbered from its counter gives its number back while
    // the counter still holds it as its last; every other is posted as it was left. What was
    // posted and what stays is told; how many were posted.
    static int ReanudoPendientes(const ServiciosAceptacion &servicios = {});

private:
    enum class Etapa { Libre, Numerado, Impreso };
    // The numbering of a new voucher; false when the run stops (`fin` says how).
    bool numero(Cabecera &c, FinAceptacion &fin);
    bool imprimo(Cabecera &c, FinAceptacion &fin);
    // The number of a printed pre-printed form, asked until one is taken with the pending row
    // that holds the printed voucher; false when the user gave none (the voucher let go,
    // `fin` Detenida) or the taking failed (held as printed with the form's number, `fin`
    // Retenida).
    bool numeroPreimpreso(Cabecera &c, FinAceptacion &fin);
    // The number chosen in the dialog put in the voucher and taken, with what `escribo` writes
    // to hold it; the failures of the taking and a used number told once it has ended.
    NumeracionSugerida::Toma tomo(Cabecera &c, DialogosAceptacion::NumeroElegido &elegido,
                                  const std::function<bool()> &escribo);
    // The concept the voucher would be stored with fits its column; refused otherwise, before
    // anything is numbered or printed.
    std::optional<Parada> controloConcepto() const;
    // The authorisation of the number taken: a refusal gives it back (the run then stops), a
    // service that did not answer keeps it held for the next Accept.
    bool autorizo(Cabecera &c, FinAceptacion &fin);
    bool electronico() const;
    void armoCodigoBarras(Cabecera &c);
    void pidoCai(Cabecera &c);
    FinAceptacion registro(Cabecera &c);
    // The number found used, told when `avisa` (never inside a transaction, which would hold
    // its rows while the user reads).
    bool duplicado(const Cabecera &c, bool real, bool avisa) const;
    // The pending and control rows of a typed number found posted elsewhere deleted, in a
    // transaction of their own; false (the voucher then stays held) when they could not be.
    bool sueltoRepetido();
    bool nuevo() const;
    // The pending row's contents for the voucher as it stands, at the state given.
    ComprobantePendiente::Datos pendiente(Cabecera &c, const QString &estado);
    // The pending row rewritten at the state given; false when it could not be (`fin` then
    // Retenida: the voucher stays held) or when another window posted the voucher meanwhile
    // (`fin` then Registrada, after telling so: the voucher is let go).
    bool reescribo(Cabecera &c, const QString &estado, FinAceptacion &fin);
    void registradoPorOtra(const Cabecera &c);
    // The user told that the voucher stays held, numbered (printed, authorised) but not posted.
    void avisoRetenida(const Cabecera &c);
    // The row written or rewritten after printing; false, as `reescribo`, when it is not.
    bool guardoImpreso(Cabecera &c, FinAceptacion &fin);
    QString claveNumeracion(const Cabecera &c) const;
    FinAceptacion detengo(int pestania = -1, const char *foco = nullptr);
    void cierroNumero();

    SesionCtaCteClientes &m_sesion;
    DialogosAceptacion m_dialogos;
    ServiciosAceptacion m_servicios;
    Etapa m_etapa = Etapa::Libre;
    Cabecera m_retenida;
    QString m_clave; // the numbering row the number came from, as resolved
    int m_casilla = 1;
    bool m_delContador = false; // the number came from the counter
    // The numbering row the dialog resolved and raised, which the posting locks; it gives
    // nothing back, unlike `m_clave`.
    QString m_bloqueo;
    // A printed pre-printed form's number whose taking failed, taken again by the next Accept.
    std::optional<DialogosAceptacion::NumeroElegido> m_preimpreso;
    QString m_fallaReserva; // the registration's error, told after the taking rolled back
    bool m_numeroMostrado = false;
    std::array<QString, 4> m_comentarioFiscal; // for the fiscal issue of the run
    ComprobantePendiente m_fila{ComprobantePendiente::CuentaCorriente};
    Parada m_parada;
};

} // namespace CtaCteClientes
