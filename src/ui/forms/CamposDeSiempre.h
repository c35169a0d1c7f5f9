#pragma once

#include "TablaDeCampos.h"

// The fields of a window that takes typing in every mode (its list's ranges, a voucher's
// header), from a caption in UTF-8 and, for numbers, their pattern.
namespace Campos {

inline Campo Siempre(const char *nombre, const char *etiqueta, Tipo tipo, const char *mascara = "")
{
    return {.nombre = QString::fromLatin1(nombre),
            .etiqueta = QString::fromUtf8(etiqueta),
            .tipo = tipo,
            .mascara = QString::fromLatin1(mascara),
            .modos = kSiempre};
}

// A text field of at most `largo` characters, beside the field before it when `alLado`.
inline Campo TextoSiempre(const char *nombre, const char *etiqueta, int largo, bool alLado = false)
{
    Campo c = Siempre(nombre, etiqueta, Tipo::Texto);
    c.largo = largo;
    c.alLado = alLado;
    return c;
}

} // namespace Campos
