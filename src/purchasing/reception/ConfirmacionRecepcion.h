#pragma once

#include "NumeracionSugerida.h"
#include "RecepcionRetenida.h"
#include "SesionRecepcion.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The confirmation of a goods reception apart from its window: the checks in their order, each
// refusal sending the user to the tab and control to mend; the number, taken with the pending
// row that holds the reception until its posting commits; the supplier voucher's duplicates and
// printing authorisation; installation GISP's validation; the perception thresholds; the print
// and the entry's sheet, once; and the posting in the one real transaction of the posting frame,
// with the reception's notice after the commit. A posting that fails keeps the reception, its
// number and its pending row, and the next press posts it without numbering or printing again.
namespace Recepcion {

// A refusal's tabs (`Foco`): 0 "&Datos Básicos", 1 "&Items", 2 "&Totales", 3 "I&mputaciones".

// What the printing authorisation dialog is handed, and the code and due date proposed.
struct PedidoCai
{
    QString tipo, letra, fiscal;
    QString cai;
    QDate vencimiento;
    QDate emision;
};
// The code and due date the supplier voucher takes.
struct Cai
{
    QString cai;
    QDate vencimiento;
};
// How the country's rules treat the authorisation of the reception's voucher: asked through the
// dialog (with what it proposes), given without asking, or left as the supplier has it.
struct ReglaCai
{
    enum class Modo { Pido, Doy, Dejo } modo = Modo::Dejo;
    PedidoCai pedido; // Pido: what the dialog proposes; Doy: the code and due date given
};
ReglaCai ReglaAutorizacion(const Cabecera &c);

// What the confirmation asks the window (or a test).
struct ServiciosConfirmacion
{
    // The numbering dialog for kind "IR", letter "X", the code's slot and the branch chosen,
    // only choosing; nothing when cancelled.
    std::function<std::optional<NumeracionSugerida::Eleccion>(const SesionRecepcion &)> PidoNumero;
    // The authorisation dialog; nothing when it was closed without accepting.
    std::function<std::optional<Cai>(const PedidoCai &)> PidoCai;
    // The reception's print (its comment edited into `cabecera.comentario`) and the entry's
    // sheet, both before anything is written.
    std::function<void(SesionRecepcion &)> Imprimo;
    std::function<void(const SesionRecepcion &)> ImprimoAsiento;
};

// The checks before the number, in their order: the first that refuses has been told (a
// question answered No tells nothing) and says where the user goes; nothing when all pass.
std::optional<Foco> Controlo(SesionRecepcion &s);

// The reception's notice after its commit: its code and text.
struct Aviso
{
    QString codigo, texto;
};
Aviso AvisoRecepcion(const Cabecera &c);

class Confirmacion final
{
public:
    using Fin = RecepcionRetenida::Fin;

    explicit Confirmacion(ServiciosConfirmacion servicios);
    ~Confirmacion();
    Confirmacion(const Confirmacion &) = delete;
    Confirmacion &operator=(const Confirmacion &) = delete;

    Fin Acepto(SesionRecepcion &s);
    // Where the last refusal sent the user.
    const Foco &Destino() const { return m_retenida.Destino(); }
    // Whether a reception is numbered and not posted.
    bool Retenida() const { return m_retenida.Retenida(); }
    // The reception given up (the window's "&Cancelar"): its pending row let go with its
    // number, which stays used.
    void Suelto() { m_retenida.Suelto(); }

private:
    bool numero(SesionRecepcion &s, const QString &titulo);
    bool datosComprobante(SesionRecepcion &s);

    ServiciosConfirmacion m_servicios;
    RecepcionRetenida m_retenida;
};

} // namespace Recepcion
