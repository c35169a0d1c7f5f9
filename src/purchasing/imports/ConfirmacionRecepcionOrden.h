#pragma once

#include "NumeracionSugerida.h"
#include "RecepcionRetenida.h"
#include "SesionRecepcionOrden.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The "&Aceptar" of an import order's reception apart from its window: the checks in their
// order, the number taken with the pending row that holds the reception, installation GISP's
// validation, the print (once) and the posting in the one transaction of the posting frame. A
// posting that fails keeps the entry, its number and its pending row: the next press posts it
// without printing again.
namespace RecepcionImportacion {

// Where a refusal sends the user: the tab (0 "&Datos Básicos", 1 "&Items") and the control.
using FocoRecepcion = Recepcion::Foco;

struct ServiciosRecepcion
{
    // The numbering dialog for the code's kind ("IR" for "FP"), letter "X", the code's slot and
    // the branch chosen; nothing when cancelled.
    std::function<std::optional<NumeracionSugerida::Eleccion>(const SesionRecepcionOrden &)>
        PidoNumero;
    // The voucher's print, which leaves the comment it asked in `cabecera.comentario`.
    std::function<void(SesionRecepcionOrden &)> Imprimo;
};

// The supplier's voucher number is missing when blank or made only of zeros.
bool SinNumeroProveedor(const Cabecera &c);

// The checks before the number: the first that refuses has been told and says where the user
// goes; nothing when all pass.
std::optional<FocoRecepcion> ControloAceptar(const SesionRecepcionOrden &s);

class ConfirmacionRecepcionOrden final
{
public:
    using Fin = Recepcion::RecepcionRetenida::Fin;

    explicit ConfirmacionRecepcionOrden(ServiciosRecepcion servicios);
    ~ConfirmacionRecepcionOrden();
    ConfirmacionRecepcionOrden(const ConfirmacionRecepcionOrden &) = delete;
    ConfirmacionRecepcionOrden &operator=(const ConfirmacionRecepcionOrden &) = delete;

    Fin Acepto(SesionRecepcionOrden &s);
    const FocoRecepcion &Destino() const { return m_retenida.Destino(); }
    bool Retenida() const { return m_retenida.Retenida(); }
    // The reception given up: its pending row let go with its number, which stays used.
    void Suelto() { m_retenida.Suelto(); }

private:
    ServiciosRecepcion m_servicios;
    Recepcion::RecepcionRetenida m_retenida;
};

} // namespace RecepcionImportacion
