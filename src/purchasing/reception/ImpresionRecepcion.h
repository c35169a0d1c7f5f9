#pragma once

#include "CorridaComprobante.h"
#include "SesionRecepcion.h"

#include <QString>

#include <functional>

// The print of a goods reception on the copy rows "SI141IR" of its code's print letter, through
// the one print run: the header, items and foot fields of its format, serials four to a field,
// "Transporte" between sheets, and everything again after "Impresión Correcta ?" answered No,
// without asking the comment again.
namespace Recepcion {

// What the print asks the user, answered by the window (or a test); an empty one asks nothing.
struct PreguntasImpresion
{
    // The occasional supplier's data (a code beginning "99"), on the header.
    std::function<void(Cabecera &)> PidoOcasional;
    // The comment dialog on the comment buffer (its lines and whole text already loaded).
    std::function<void()> PidoComentario;
};

// The copy rows the reception prints on: "SI141IR" and its code's print letter.
CorridaComprobante::CopiasDocumento Copias(const Cabecera &c);

// The PDF name of a copy: "ST", the accounting date, the code, the number and the letter.
QString NombreDocumento(const Cabecera &c);

// Prints the reception; the comment edited ends in `cabecera.comentario`. Nothing, and no
// comment asked, when the code has no print letter or no copy rows for it.
void ImprimoRecepcion(SesionRecepcion &s, const PreguntasImpresion &preguntas);

} // namespace Recepcion
