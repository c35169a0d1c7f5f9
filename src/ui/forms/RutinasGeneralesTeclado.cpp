#include "RutinasGeneralesTeclado.h"

#include "ClicDerecho.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "Grilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

namespace RutinasGenerales {

namespace {

bool esEnter(const QKeyEvent &tecla)
{
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

bool esTab(const QKeyEvent &tecla)
{
    return tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_Backtab;
}

// A grid, a list or a text of several lines keeps Enter for itself.
EfectoEnter efectoPropio(QWidget *control)
{
    for (QWidget *w = control; w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QAbstractItemView *>(w) != nullptr ||
            qobject_cast<QPlainTextEdit *>(w) != nullptr || qobject_cast<QTextEdit *>(w) != nullptr)
            return EfectoEnter::DelControl;
    return EfectoEnter::Siguiente;
}

void envioRaton(QWidget *control, QEvent::Type tipo, Qt::MouseButton boton,
                Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    QWidget *destino = DestinoDelRaton(control);
    const QPointF origen(0, 0);
    QMouseEvent raton(tipo, origen, destino->mapToGlobal(origen), boton,
                      tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(boton),
                      teclas);
    QCoreApplication::sendEvent(destino, &raton);
}

void consultaDeArticulos(QWidget *formulario)
{
    SubtipoConsulta = QStringLiteral("F");
    CodigoConsulta.clear();
    LimpioParametros();
    // The invoice window's rate: its own, or that of the window its item dialog was opened over.
    for (QWidget *w = formulario; w != nullptr; w = w->parentWidget())
        if (w->objectName() == QLatin1String("FRMFacturacion")) {
            if (auto *cotizacion = w->findChild<EditNumero *>(QStringLiteral("TXTCotizacion")))
                ParametrosNumero[0] = cotizacion->Valor();
            break;
        }
    // A query: whatever the lookup answers is not taken.
    Ventanas::AbroDialogo(formulario, QStringLiteral("FRMConsultaArticulos"));
    CodigoConsulta.clear();
    LimpioParametros();
    Sistema::DejoProcesarEventos();
}

// The keyboard of one window: it watches the window and every control in it.
class TecladoDeVentana final : public QObject
{
public:
    explicit TecladoDeVentana(QWidget *ventana) : QObject(ventana), m_ventana(ventana)
    {
        setObjectName(QStringLiteral("TecladoDeVentana"));
        vigilo(ventana);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::ChildAdded) {
            auto *hijo = qobject_cast<QWidget *>(static_cast<QChildEvent *>(evento)->child());
            if (hijo != nullptr && !hijo->isWindow())
                vigilo(hijo);
            return false;
        }
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        auto *control = static_cast<QWidget *>(objeto);
        // Only the control the key is for: a key that a control passed up to its parents has
        // been seen already.
        if (control->focusPolicy() == Qt::NoFocus)
            return false;
        if (QWidget *foco = QApplication::focusWidget();
            foco != nullptr && foco != control && control->isAncestorOf(foco))
            return false;
        const auto &tecla = *static_cast<QKeyEvent *>(evento);
        auto *conEnter = dynamic_cast<VentanaConEnter *>(m_ventana);
        if (esTab(tecla)) {
            // A text typed and left with Tab is checked as Enter checks it (a code is looked up,
            // or the user told why not), so that no field is left unread; one it keeps takes
            // the focus back, one it passes lets the Tab go on.
            auto *texto = qobject_cast<QLineEdit *>(control);
            if (conEnter == nullptr || texto == nullptr || !texto->isModified() ||
                efectoPropio(control) == EfectoEnter::DelControl)
                return ProcesoTeclasEspeciales(control, tecla);
            texto->setModified(false);
            const EfectoEnter efecto = conEnter->AlEnter(control);
            if (efecto == EfectoEnter::DelControl)
                return ProcesoTeclasEspeciales(control, tecla);
            // Kept, or already moved on by the window itself.
            if (efecto == EfectoEnter::Queda || QApplication::focusWidget() != control)
                return true;
            return ProcesoTeclasEspeciales(control, tecla);
        }
        if (!esEnter(tecla))
            return ProcesoTeclasEspeciales(control, tecla);
        const EfectoEnter efecto =
            conEnter != nullptr ? conEnter->AlEnter(control) : efectoPropio(control);
        if (efecto == EfectoEnter::DelControl)
            return false;
        if (efecto == EfectoEnter::Siguiente)
            PasoSiguienteControl(m_ventana, tecla.modifiers() & Qt::ShiftModifier);
        return true;
    }

private:
    // The widget and every control inside it, but not the windows it holds (a dialog opened
    // over it), which have a keyboard of their own.
    void vigilo(QWidget *w)
    {
        w->installEventFilter(this);
        for (QWidget *hijo : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!hijo->isWindow())
                vigilo(hijo);
    }

    QWidget *m_ventana;
};

// Escape on an open list is the list's. Where the window system hands the key to the window
// that had the focus rather than to the list (X does, when the list did not take the focus), the
// list sees it first through the window and closes, and the same key then goes on to the combo
// and up to its window, which would close as for any Escape. One watcher for the program marks
// the key a list saw and drops it when it reaches a control that is not in a list.
class EscapeDeLista final : public QObject
{
public:
    static void Instalo()
    {
        static EscapeDeLista *instalado = nullptr;
        if (instalado == nullptr) {
            instalado = new EscapeDeLista(qApp);
            qApp->installEventFilter(instalado);
        }
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        const QEvent::Type tipo = evento->type();
        if ((tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress) ||
            !objeto->isWidgetType())
            return false;
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() != Qt::Key_Escape)
            return false;
        auto *control = static_cast<QWidget *>(objeto);
        if (control->window()->windowType() == Qt::Popup) {
            if (!m_visto) {
                m_visto = true;
                m_momento = tecla->timestamp();
                // The key is the list's only while it is being delivered.
                QTimer::singleShot(0, this, [this] { m_visto = false; });
            }
            return false;
        }
        if (tipo != QEvent::KeyPress || !m_visto || tecla->timestamp() != m_momento)
            return false;
        m_visto = false;
        evento->accept();
        return true;
    }

private:
    using QObject::QObject;
    bool m_visto = false;
    quint64 m_momento = 0;
};

} // namespace

QWidget *FormularioDe(QWidget *control)
{
    for (QWidget *w = control; w != nullptr; w = w->parentWidget()) {
        if (w->isWindow() || qobject_cast<QMdiSubWindow *>(w->parentWidget()) != nullptr)
            return w;
    }
    return nullptr;
}

Grilla *GrillaDe(QWidget *control)
{
    for (QWidget *w = control; w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (auto *grilla = dynamic_cast<Grilla *>(w))
            return grilla;
    return nullptr;
}

void PreparoTeclado(QWidget *ventana)
{
    if (ventana == nullptr || ventana->findChild<QObject *>(QStringLiteral("TecladoDeVentana"),
                                                            Qt::FindDirectChildrenOnly) != nullptr)
        return;
    EscapeDeLista::Instalo();
    new TecladoDeVentana(ventana);
}

bool ProcesoTeclasEspeciales(QWidget *control, const QKeyEvent &tecla)
{
    if (control == nullptr)
        return false;
    const Qt::KeyboardModifiers teclas = tecla.modifiers();
    const bool teclado = (teclas & Qt::KeypadModifier) != 0;
    auto *numero = qobject_cast<EditNumero *>(control);
    auto *fecha = qobject_cast<EditFecha *>(control);
    switch (tecla.key()) {
    case Qt::Key_Home:
        // The field empties, and Home goes on to place the cursor.
        if (numero != nullptr)
            numero->setValor(0);
        else if (qobject_cast<EditTexto *>(control) != nullptr)
            static_cast<EditTexto *>(control)->clear();
        else if (fecha != nullptr)
            fecha->clear();
        return false;
    case Qt::Key_Plus:
    case Qt::Key_Minus: {
        if (fecha == nullptr || !teclado)
            return false;
        const QDate valor = fecha->Valor();
        if (!valor.isValid())
            return true;
        if (tecla.key() == Qt::Key_Plus && valor < fecha->MaxValue())
            fecha->setValor(valor.addDays(1));
        else if (tecla.key() == Qt::Key_Minus && valor > fecha->MinValue())
            fecha->setValor(valor.addDays(-1));
        return true;
    }
    case Qt::Key_Period:
        // The full stop and the keypad's decimal key type the regional decimal mark.
        if (numero == nullptr || MarcasRegionales().decimal != QLatin1Char(','))
            return false;
        {
            QKeyEvent coma(QEvent::KeyPress, Qt::Key_Comma, teclas & ~Qt::KeypadModifier,
                           QStringLiteral(","));
            QCoreApplication::sendEvent(control, &coma);
        }
        return true;
    case Qt::Key_F2: {
        if (teclas & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return false;
        QWidget *formulario = FormularioDe(control);
        if (formulario == nullptr)
            return false;
        const QString nombre = formulario->objectName();
        if (nombre != QLatin1String("FRMArtFacCarga") &&
            nombre != QLatin1String("FRMFacturacion") &&
            nombre != QLatin1String("FRMFacturacionMostrador"))
            return false;
        consultaDeArticulos(formulario);
        return true;
    }
    case Qt::Key_F3: {
        Grilla *grilla = GrillaDe(control);
        if (grilla == nullptr || !grilla->EnlazadaADatos())
            return false;
        if (Herramientas().Busqueda)
            Herramientas().Busqueda(*grilla);
        return true;
    }
    case Qt::Key_F4: {
        Grilla *grilla = GrillaDe(control);
        if (grilla == nullptr)
            return false;
        Sistema::DejoProcesarEventos();
        envioRaton(grilla->Vista(), QEvent::MouseButtonPress, Qt::RightButton, Qt::ShiftModifier);
        Sistema::DejoProcesarEventos();
        return true;
    }
    case Qt::Key_F5:
        envioRaton(control, QEvent::MouseButtonDblClick, Qt::LeftButton);
        envioRaton(control, QEvent::MouseButtonPress, Qt::LeftButton);
        envioRaton(control, QEvent::MouseButtonRelease, Qt::LeftButton);
        return true;
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F9:
    case Qt::Key_F10:
    case Qt::Key_F11:
    case Qt::Key_F12: {
        static const char *const kPresets[] = {"FE", "BE", "FN", "FD", "BN", "BD"};
        if (tecla.key() != Qt::Key_F6)
            AccionConsulta = QLatin1String(kPresets[tecla.key() - Qt::Key_F7]);
        envioRaton(control, QEvent::MouseButtonPress, Qt::RightButton);
        return true;
    }
    default:
        return false;
    }
}

} // namespace RutinasGenerales
