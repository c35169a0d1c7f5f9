#pragma once

#include "CorridaComprobante.h"
#include "SesionRecepcionOrden.h"

#include <QString>

#include <functional>

// The print of an import order's reception on the copy rows "SI141" + kind ("IR" for kind "FP")
// + the code's copies selector, through the one print run: the supplier layout of kind "FP"
// (prices costed in both currencies) or the movement layout of any other kind, "Transporte"
// carried between sheets, and everything again after "Impresión Correcta ?" answered No, with
// the same comment.
namespace RecepcionImportacion {

// The copy rows the reception prints on: its kind's and the code's copies selector, its letter.
CorridaComprobante::CopiasDocumento CopiasDe(const Cabecera &c);

// Whether a reception about to take its number may take it: false, told, when its code prints
// with a copies selector that has no copy rows, so that it would be numbered and posted with
// nothing printed.
bool NumeraConCopias(const Cabecera &c);

// The PDF name of a copy: "ST", the accounting date, the code, the number and the letter.
QString NombreDocumentoOrden(const Cabecera &c);

// Prints the reception; the comment asked (through `pidoComentario`, the comment dialog on the
// comment buffer) ends in `cabecera.comentario`. Nothing, and no comment asked, without a copies
// selector or without copy rows for it.
void ImprimoRecepcion(SesionRecepcionOrden &s, const std::function<void()> &pidoComentario);

} // namespace RecepcionImportacion
