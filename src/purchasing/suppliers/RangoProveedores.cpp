/*
 * Joins two line edits to supplier-code range handling by way of an event filter and a right-click
 * handler. Preparo() installs both on each field: the filter forwards events to a RangoDeCodigos,
 * and the click runs the lookup.
 */
#include "RangoProveedores.h"

#include "ClicDerecho.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasPemrinConsultas.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace RangoProveedores {

namespace {

// Watches the two fields for the window as a range of supplier codes does; it lives as the
// window's child.
class CamposDeRango final : public QObject
{
public:
    CamposDeRango(QWidget *ventana, QLineEdit *desde, QLineEdit *hasta, QPushButton *cancelar)
        : QObject(ventana), m_rango(*ventana, *desde, *hasta, *cancelar, QStringLiteral("P"))
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // The result decides whether Qt goes on: true stops the event before the field sees it.
        return m_rango.Evento(objeto, evento);
    }

private:
    RangoDeCodigos m_rango;
};

} // namespace

void Preparo(QWidget *ventana, QLineEdit *desde, QLineEdit *hasta, QPushButton *cancelar)
{
    auto *filtro = new CamposDeRango(ventana, desde, hasta, cancelar);
    for (QLineEdit *campo : {desde, hasta}) {
        campo->installEventFilter(filtro);
        AlClicDerecho(campo, [ventana, campo](Qt::KeyboardModifiers) {
            campo->setEnabled(false);
            const bool elegido = RutinasPemrin::ConsultoGeneral(*campo, QStringLiteral("P"));
            // Enabled again before setFocus(), since Qt gives no focus to a disabled widget.
            campo->setEnabled(true);
            campo->setFocus();
            if (elegido)
                RutinasGenerales::PasoSiguienteControl(ventana);
        });
    }
}

} // namespace RangoProveedores
