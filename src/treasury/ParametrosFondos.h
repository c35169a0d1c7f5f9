#pragma once

#include <QDate>
#include <QString>

// The hand-over of the funds pickers besides the shared texts: the date range a picker opens
// on (due dates for the value picker, movement dates for the movement browser, which gives the
// accepted movement's date back in the first) and the browser's context ("MOV" fund movements,
// "EXT" bank statements).
extern QDate FechaDesdeParametro;
extern QDate FechaHastaParametro;
extern QString ContextoConsultaMov;
