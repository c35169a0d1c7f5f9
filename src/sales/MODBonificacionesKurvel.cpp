/*
 * Lets the user edit six discount percentages when focus enters a window's discount box. An event
 * filter on the box queues a step that copies the window's six values into the global
 * BonificacionesKurvel, runs the modal dialog over it, copies the global back and sets the box to
 * the combined discount. The dialog fills its boxes from the global when it is built and writes to
 * it only on Acepto. The global must therefore be loaded before the dialog is constructed and read
 * after it has closed.
 */
#include "MODBonificacionesKurvel.h"

#include "Botonera.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "GrabacionCliente.h"
#include "RutinasGeneralesControles.h"
#include "TablaDeCampos.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The name is the key by which the constructor and Acepto reach the same field. It counts from 0
// while the label counts from 1, so TXTBonificacion_0 is the box labelled 1.
QString Nombre(std::size_t i)
{
    return QStringLiteral("TXTBonificacion_") + QString::number(i);
}

// A discount is a percentage: one outside 0 to 100 is refused where it was typed.
bool EnRango(QWidget &control)
{
    // The cast is unchecked, so this control function may only be given to fields whose widget is
    // an EditNumero; the constructor sets it on fields of type Numero.
    const double valor = static_cast<EditNumero &>(control).Valor();
    if (valor >= 0 && valor <= 100)
        return true;
    Dialogos::MsgBox(QStringLiteral("Valor fuera de rango"), Dialogos::Icono::Critico,
                     control.window()->windowTitle());
    control.setFocus(Qt::OtherFocusReason);
    return false;
}

// Watches the box: the dialog opens once the focus has come in, so that the window is active.
class BonificacionesAlEntrar final : public QObject
{
public:
    // The filter is a child of the box, so it is destroyed with it and m_campo does not outlive
    // its widget.
    BonificacionesAlEntrar(EditNumero &campo,
                           std::function<std::array<double, 6> &()> bonificaciones)
        : QObject(&campo), m_campo(campo), m_bonificaciones(std::move(bonificaciones))
    {
        campo.setReadOnly(true);
        campo.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *evento) override
    {
        // m_vistas limits the dialog to one opening per visit. m_abierto makes the filter ignore
        // the focus changes that the dialog itself causes; without it, the focus leaving for the
        // dialog would end the visit.
        if (evento->type() == QEvent::FocusIn && !m_vistas && !m_abierto)
            QTimer::singleShot(0, this, &BonificacionesAlEntrar::pido);
        else if (evento->type() == QEvent::FocusOut && !m_abierto)
            m_vistas = false;
        return false;
    }

private:
    void pido()
    {
        // Checked again because the call was queued: the focus may have left since, or a second
        // focus event may have queued another call.
        if (!m_campo.hasFocus() || m_vistas || m_abierto)
            return;
        m_vistas = true;
        m_abierto = true;
        BonificacionesKurvel = m_bonificaciones();
        {
            MODBonificacionesKurvel dialogo(m_campo.window());
            dialogo.exec();
        }
        // Runs after a plain close too; the global then still holds the values loaded above, so
        // nothing changes.
        m_bonificaciones() = BonificacionesKurvel;
        m_abierto = false;
        m_campo.setValor(GrabacionCliente::DescuentoBonificaciones(BonificacionesKurvel));
        RutinasGenerales::DoyFoco(&m_campo);
        RutinasGenerales::PasoSiguienteControl(m_campo.window());
        // Moved on while the window was not yet active again, the box hears no focus leaving.
        if (m_campo.window()->focusWidget() != &m_campo)
            m_vistas = false;
    }

    EditNumero &m_campo;
    std::function<std::array<double, 6> &()> m_bonificaciones;
    bool m_vistas = false;
    bool m_abierto = false;
};

} // namespace

void PidoBonificacionesAlEntrar(EditNumero &campo,
                                std::function<std::array<double, 6> &()> bonificaciones)
{
    new BonificacionesAlEntrar(campo, std::move(bonificaciones));
}

MODBonificacionesKurvel::MODBonificacionesKurvel(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("MODBonificacionesKurvel"));
    setWindowTitle(QStringLiteral("Bonificaciones"));
    setModal(true);
    std::vector<Campos::Campo> campos;
    for (std::size_t i = 0; i < BonificacionesKurvel.size(); ++i)
        campos.push_back({.nombre = Nombre(i),
                          .etiqueta = QStringLiteral("Bonificación &") + QString::number(i + 1),
                          .tipo = Campos::Tipo::Numero,
                          .mascara = QStringLiteral("##0.00"),
                          .control = EnRango});
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos));
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    // Enter moves between the boxes; only a click or Alt+A accepts.
    QPushButton *aceptar = BotonAceptar(*todo);
    connect(aceptar, &QPushButton::clicked, this, &MODBonificacionesKurvel::Acepto);
    RutinasGenerales::InicializoFormulario(this);
    // After the preparation, which formats the fields anew.
    for (std::size_t i = 0; i < BonificacionesKurvel.size(); ++i)
        m_campos->setValor(Nombre(i), BonificacionesKurvel[i]);
}

// Defined here, where Campos::Tabla is a complete type, as the unique_ptr needs to delete it.
MODBonificacionesKurvel::~MODBonificacionesKurvel() = default;

void MODBonificacionesKurvel::Acepto()
{
    // The check comes before the first write, so a refused value leaves all six percentages as
    // they were.
    if (m_campos->Controlo() != nullptr)
        return;
    for (std::size_t i = 0; i < BonificacionesKurvel.size(); ++i)
        BonificacionesKurvel[i] = m_campos->Valor(Nombre(i)).toDouble();
    accept();
}

EfectoEnter MODBonificacionesKurvel::AlEnter(QWidget *control)
{
    return m_campos->AlEnter(control);
}
