/*
 * Defines the program-wide comment buffer, whose strings all start empty.
 */
#include "TextoComentario.h"

std::array<QString, 51> TextoComentario;
