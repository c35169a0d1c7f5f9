/*
 * Wires eight range fields, taken as the pairs 0-1, 2-3, 4-5 and 6-7, to their look-ups. Numbers
 * and sellers go through PreparoCodigos, while names and groupings share a callback that sends the
 * side's letter to FRMConsulta in CodigoConsulta and reads the choice back from the same variable.
 */
#include "CamposPartes.h"

#include "EditTexto.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "Ventanas.h"

#include <utility>

namespace CamposPartes {

void Preparo(QWidget &ventana, const std::array<EditTexto *, 8> &campos,
             const CorridaListado::ClaseDeCodigo &partes)
{
    CorridaListado::PreparoCodigos(ventana, *campos[0], *campos[1], partes, true);
    for (int n : {2, 4})
        CorridaListado::CopioDesde(ventana, *campos[std::size_t(n)], *campos[std::size_t(n + 1)]);
    for (int n = 2; n <= 5; ++n) {
        EditTexto *campo = campos[std::size_t(n)];
        const bool nombre = n <= 3;
        QWidget *w = &ventana;
        CorridaListado::AlConsultar(
            ventana, *campo, [w, campo, nombre, letra = partes.tipo]() -> std::optional<QString> {
                campo->setEnabled(false);
                CodigoConsulta = letra;
                Ventanas::AbroDialogo(w, QStringLiteral("FRMConsulta"));
                // Taken and emptied in one step, so that no later look-up finds this answer.
                const QString elegido = std::exchange(CodigoConsulta, QString()).trimmed();
                campo->setEnabled(true);
                campo->setFocus(Qt::OtherFocusReason);
                // The letter still standing there means that no party was chosen.
                if (elegido.isEmpty() || elegido == letra)
                    return std::nullopt;
                return nombre ? RutinasGenerales::ParametrosTexto[0].trimmed() : elegido;
            });
    }
    CorridaListado::PreparoCodigos(ventana, *campos[6], *campos[7], CorridaListado::kVendedores,
                                   true);
}

} // namespace CamposPartes
