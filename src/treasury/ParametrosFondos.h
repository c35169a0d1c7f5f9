#pragma once

#include "NumerosYParametros.h"

#include <QString>

// The hand-over of the funds pickers besides the shared texts and the date range of every
// picker (FechaDesdeParametro, FechaHastaParametro): the movement browser's context ("MOV" fund
// movements, "EXT" bank statements).
extern QString ContextoConsultaMov;
