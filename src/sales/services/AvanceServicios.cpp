/*
 * Asks for confirmation only when a callback is set and reports a request, so a run without one is
 * never interrupted; any answer but Si lets it continue.
 */
#include "AvanceServicios.h"

#include "Dialogos.h"

bool AvanceServicios::CancelacionConfirmada(const QString &pregunta, const QString &titulo) const
{
    return cancelacionPedida && cancelacionPedida() &&
           Dialogos::MsgBox(pregunta + QStringLiteral("\n\nSi cancela el proceso todas las "
                                                      "actualizaciones se descartarán."),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}
