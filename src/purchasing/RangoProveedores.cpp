/*
 * Gives a from/to pair of supplier code fields their shared behaviour: completion on leaving, a
 * double click that copies the first code into the second, and a lookup on right click. Preparo()
 * installs one filter on both fields, owned by the window.
 */
#include "RangoProveedores.h"

#include "ClicDerecho.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasPemrinConsultas.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace RangoProveedores {

namespace {

// Watches the two fields for the window; it lives as the window's child.
class CamposDeRango final : public QObject
{
public:
    CamposDeRango(QWidget *ventana, QLineEdit *desde, QLineEdit *hasta, QPushButton *cancelar)
        : QObject(ventana), m_ventana(ventana), m_desde(desde), m_hasta(hasta), m_cancelar(cancelar)
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *campo = qobject_cast<QLineEdit *>(objeto);
        if (campo != m_desde && campo != m_hasta)
            return false;
        // Qt moves the focus before it delivers FocusOut, so hasFocus() already tells whether the
        // cancel button took it; the code is then left as typed.
        if (evento->type() == QEvent::FocusOut && !m_cancelar->hasFocus() &&
            !campo->text().trimmed().isEmpty())
            RutinasSarvel::CompletoCodigoNiveles(*campo, QStringLiteral("P"));
        if (evento->type() == QEvent::MouseButtonDblClick && campo == m_hasta) {
            m_hasta->setText(m_desde->text());
            RutinasGenerales::PasoSiguienteControl(m_ventana);
            // Consumed, so the line edit does not go on to select a word.
            return true;
        }
        return false;
    }

private:
    QWidget *m_ventana;
    QLineEdit *m_desde;
    QLineEdit *m_hasta;
    QPushButton *m_cancelar;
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
            // Enabled again before setFocus(), since a disabled widget cannot take the focus.
            campo->setEnabled(true);
            campo->setFocus();
            if (elegido)
                RutinasGenerales::PasoSiguienteControl(ventana);
        });
    }
}

} // namespace RangoProveedores
