/*
 * Ties the article range to its two boxes under code "A" and gives each a right-click lookup.
 */
#include "RangoInventario.h"

#include "ClicDerecho.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasPemrinConsultas.h"

#include <QLineEdit>

RangoInventario::RangoInventario(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta,
                                 const QWidget &cancelar)
    : m_rango(ventana, desde, hasta, cancelar, QStringLiteral("A"))
{
    // The handler keeps a reference to the window and a pointer to its box, so both must outlive
    // it.
    for (QLineEdit *campo : {&desde, &hasta})
        AlClicDerecho(campo, [&ventana, campo](Qt::KeyboardModifiers) {
            // Only the articles counted in inventory are offered.
            SubtipoConsulta = QStringLiteral("I");
            if (RutinasPemrin::ConsultoGeneral(*campo, QStringLiteral("A")))
                RutinasGenerales::PasoSiguienteControl(&ventana);
        });
}
