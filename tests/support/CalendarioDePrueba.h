#pragma once

#include "EditFecha.h"
#include "FRMCalendario.h"
#include "VentanasDePrueba.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>

// The right button on a date field, with the calendar it opens answered with the date given:
// true when the calendar showed.
inline bool EligoEnCalendario(EditFecha &fecha, const QDate &elegida)
{
    bool mostrado = false;
    alMostrarse<FRMCalendario>([&mostrado, elegida](FRMCalendario *c) {
        mostrado = true;
        c->Calendar1()->setSelectedDate(elegida);
        c->CMDAceptar()->click();
    });
    QTest::mousePress(&fecha, Qt::RightButton);
    return mostrado;
}
