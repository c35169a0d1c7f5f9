/*
 * Builds the frames of a from/to pair of code boxes and gives those boxes their behaviour:
 * completion on leaving, copying on double click and lookup on right click. RangoDeCodigos holds
 * the rules and expects its window to forward events to it; PreparoRangoConConsulta wraps it in a
 * filter object for windows that don't. The lookups exchange their kind, subtype and result
 * through the shared CodigoConsulta and SubtipoConsulta.
 */
#include "RangoDeCodigos.h"

#include "ClicDerecho.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasPemrinConsultas.h"
#include "Ventanas.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

void ArmoMarcoRango(QGroupBox &marco, QLineEdit *(&cajas)[2], QPushButton &aceptar)
{
    auto *fila = new QHBoxLayout(&marco);
    for (int i = 0; i < 2; ++i) {
        // Created without a parent; adding it to the frame's layout makes the frame its owner.
        cajas[i] = new QLineEdit;
        cajas[i]->setObjectName(QStringLiteral("TXTDHCliente_") + QString::number(i));
        fila->addWidget(RutinasGenerales::Rotulo(
            i == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"), cajas[i]));
        fila->addWidget(cajas[i]);
    }
    fila->addWidget(&aceptar);
}

QGroupBox *MarcoDesdeHasta(const QString &titulo, QWidget *desde, QWidget *hasta)
{
    auto *marco = new QGroupBox(titulo);
    auto *filas = new QFormLayout(marco);
    filas->addRow(QStringLiteral("&Desde"), desde);
    filas->addRow(QStringLiteral("&Hasta"), hasta);
    return marco;
}

RangoDeCodigos::RangoDeCodigos(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta,
                               const QWidget &cancelar, const QString &tipo)
    : m_ventana(ventana), m_desde(desde), m_hasta(hasta), m_cancelar(cancelar), m_tipo(tipo)
{
    // Events go to the window, whose own eventFilter has to pass them to Evento for the rules to
    // apply.
    m_desde.installEventFilter(&m_ventana);
    m_hasta.installEventFilter(&m_ventana);
}

bool RangoDeCodigos::Evento(QObject *objeto, QEvent *evento)
{
    auto *campo = qobject_cast<QLineEdit *>(objeto);
    // The cast gives null for anything that isn't a line edit, and null matches neither box, so
    // the pointer is valid from here on.
    if (campo != &m_desde && campo != &m_hasta)
        return false;
    // Qt has already moved the focus when FocusOut arrives, so Cancel's hasFocus tells where the
    // user went. The event isn't consumed, since the box still has to handle losing the focus
    // itself.
    if (evento->type() == QEvent::FocusOut && !m_cancelar.hasFocus() &&
        !campo->text().trimmed().isEmpty())
        RutinasSarvel::CompletoCodigoNiveles(*campo, m_tipo);
    // With "0005" in the lower box, the upper one becomes "0005" too, a range of a single code.
    // Returning true keeps the box from also selecting a word.
    if (campo == &m_hasta && evento->type() == QEvent::MouseButtonDblClick) {
        m_hasta.setText(m_desde.text());
        RutinasGenerales::PasoSiguienteControl(&m_ventana);
        return true;
    }
    return false;
}

bool RangoDeCodigos::Enter()
{
    QWidget *foco = m_ventana.focusWidget();
    if (foco != &m_desde && foco != &m_hasta)
        return false;
    RutinasGenerales::PasoSiguienteControl(&m_ventana);
    return true;
}

namespace {

// Watches the two boxes for the window as a range of codes does; it lives as the window's child.
class CamposDeRango final : public QObject
{
public:
    // The range keeps references to the boxes and the button, so they must last as long as this
    // filter, which the window owns.
    CamposDeRango(QWidget *ventana, QLineEdit *desde, QLineEdit *hasta, QPushButton *cancelar,
                  const QString &tipo)
        : QObject(ventana), m_rango(*ventana, *desde, *hasta, *cancelar, tipo)
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        return m_rango.Evento(objeto, evento);
    }

private:
    RangoDeCodigos m_rango;
};

} // namespace

void PreparoRangoConConsulta(QWidget *ventana, QLineEdit *desde, QLineEdit *hasta,
                             QPushButton *cancelar, const QString &tipo, const QString &subtipo)
{
    auto *filtro = new CamposDeRango(ventana, desde, hasta, cancelar, tipo);
    for (QLineEdit *campo : {desde, hasta}) {
        campo->installEventFilter(filtro);
        AlClicDerecho(campo, [ventana, campo, tipo, subtipo](Qt::KeyboardModifiers) {
            // An empty subtype leaves the shared value as it was, unlike
            // ConsultaGeneralAlClicDerecho, which overwrites it.
            if (!subtipo.isEmpty())
                SubtipoConsulta = subtipo;
            campo->setEnabled(false);
            const bool elegido = RutinasPemrin::ConsultoGeneral(*campo, tipo);
            campo->setEnabled(true);
            // Disabling the box cost it the focus; it has to be back there before moving on, so
            // that the step starts from this box.
            campo->setFocus();
            if (elegido)
                RutinasGenerales::PasoSiguienteControl(ventana);
        });
    }
}

void ConsultaGeneralAlClicDerecho(QWidget *ventana, QLineEdit *caja, const QString &tipo,
                                  const QString &subtipo)
{
    AlClicDerecho(caja, [ventana, caja, tipo, subtipo](Qt::KeyboardModifiers) {
        // CodigoConsulta carries the kind into the dialog and the chosen code out of it; empty
        // afterwards means nothing was chosen.
        CodigoConsulta = tipo;
        SubtipoConsulta = subtipo;
        caja->setEnabled(false);
        Ventanas::AbroDialogo(ventana, QStringLiteral("FRMConsulta"));
        caja->setEnabled(true);
        RutinasGenerales::DoyFoco(caja);
        if (!CodigoConsulta.isEmpty()) {
            caja->setText(CodigoConsulta);
            RutinasGenerales::PasoSiguienteControl(ventana);
        }
    });
}
