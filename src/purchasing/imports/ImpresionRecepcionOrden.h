#pragma once

#include "SesionRecepcionOrden.h"

#include <QString>

#include <functional>

// The print of an import order's reception on the copy rows "SI141" + kind ("IR" for kind "FP")
// + the code's copies selector, through the one print run: the supplier layout of kind "FP"
// (prices costed in both currencies) or the movement layout of any other kind, "Transporte"
// carried between sheets, and everything again after "Impresión Correcta ?" answered No, with
// the same comment.
namespace RecepcionImportacion {

// The PDF name of a copy: "ST", the accounting date, the code, the number and the letter.
QString NombreDocumentoOrden(const Cabecera &c);

// Prints the reception; the comment asked (through `pidoComentario`, the comment dialog on the
// comment buffer) ends in `cabecera.comentario`. Nothing, and no comment asked, without a copies
// selector or without copy rows for it.
void ImprimoRecepcion(SesionRecepcionOrden &s, const std::function<void()> &pidoComentario);

} // namespace RecepcionImportacion
