#pragma once

#include "ComprobantePendiente.h"
#include "ModificacionesServicioWeb.h"
#include "NumeracionSugerida.h"
#include "PosteoDocumento.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What the "&Aceptar" of both receptions (the goods reception and the import order's) does
// alike once its own checks have passed: the number taken with the pending row that holds the
// reception until its posting commits, the print made once, and the posting's outcome. A
// reception whose posting fails stays held under its number, printed, and the next press posts
// it without numbering or printing again.
namespace Recepcion {

// Where a refusal sends the user: the tab and the control; no tab when the focus stays where
// it is.
struct Foco
{
    int pestania = -1;
    QString control;
};

// A number typed as branch and number counts as missing when it is blank or only zeros.
bool SinNumero(const QString &numero);

// A refusal found inside a reception's posting: false, and its message shown once the
// transaction has let its rows go.
bool RechazoEnPosteo(const QString &texto, const QString &titulo);

// A reception's pending row: its number, code and letter, its state ("N" numbered, "I"
// printed) and the session it resumes from.
ComprobantePendiente::Datos FilaPendiente(const QString &numero, const QString &codigo,
                                          const QString &letra, const QString &estado,
                                          const QByteArray &sesion);

class RecepcionRetenida final
{
public:
    enum class Fin {
        Detenida,   // a check, a question or the number stopped it; what was held stays held
        Registrada, // posted, or given up because it can never be: the window clears
        Retenida    // numbered (and printed) but not posted: the next press posts it
    };

    RecepcionRetenida() = default;
    ~RecepcionRetenida();
    RecepcionRetenida(const RecepcionRetenida &) = delete;
    RecepcionRetenida &operator=(const RecepcionRetenida &) = delete;

    // A new press: no refusal yet.
    void Empiezo() { m_foco = {}; }
    // A refusal: where it sends the user, held or not.
    Fin Detengo(int pestania, const QString &control);
    const Foco &Destino() const { return m_foco; }
    void Destino(int pestania, const QString &control) { m_foco = {pestania, control}; }

    // Whether the reception holds its number, taking one (as the posting frame's numbering
    // dialog does, under pending origin `origen`) when it does not yet: the number chosen goes
    // into `numero` once no goods voucher of the date, code and letter given holds it.
    bool Numerada(const QString &origen,
                  const std::function<std::optional<NumeracionSugerida::Eleccion>()> &pido,
                  QString &numero, const QDate &fecha, const QString &codigo, const QString &letra,
                  const std::function<ComprobantePendiente::Datos()> &fila, const QString &titulo);
    bool Retenida() const { return m_pendiente != nullptr; }
    bool Impresa() const { return m_impresa; }
    ComprobantePendiente *Pendiente() const { return m_pendiente.get(); }

    // Installation GISP's validation of a reception not yet printed, its rows given by `items`:
    // nothing when it passes (or for any other installation); refused, the end with the focus
    // on the items, and a number the service refuses given up with its pending row (`numero`
    // cleared).
    std::optional<Fin>
    ValidoServicioWeb(const QDate &fecha, const QString &codigo, QString &numero,
                      const QString &letra, const QString &comentario,
                      const std::function<Modificaciones::ItemsServicioWeb()> &items,
                      const QString &titulo);
    // The number given back: its pending row deleted in a transaction of its own; false (and
    // still held) when that fails.
    bool DevuelvoNumero(const QString &titulo);
    // The print, once: `imprimo` runs and the pending row is marked printed as `fila` gives it,
    // so that a reception resumed after a crash is not printed twice. Nothing when the posting
    // goes on; the end when the row could not be marked (another workstation posted it
    // meanwhile: registered; otherwise held).
    std::optional<Fin> ImprimoUnaVez(const std::function<void()> &imprimo,
                                     const std::function<ComprobantePendiente::Datos()> &fila,
                                     const QString &titulo);
    // The end a posting gives: posted here or by another workstation, or given up with its
    // pending row by the posting itself, registered; otherwise held for the next press.
    Fin Registrada(PosteoDocumento::Fin fin);

    // The reception given up (the window's "&Cancelar" or its closing): its pending row let go
    // with its number, which stays used.
    void Suelto();

private:
    std::unique_ptr<ComprobantePendiente> m_pendiente;
    bool m_impresa = false;
    Foco m_foco;
};

} // namespace Recepcion
