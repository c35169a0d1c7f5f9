/*
 * Gives fields their shared behaviour by hanging event filters on them: a date answers the double
 * click and its being left, a field can carry a rule that runs when it loses the focus, and Tab
 * crosses from one page of a tab control to another. A filter is made a child of the widget it
 * serves, so it dies with it and callers hold nothing. A failed check tells the user in a box and
 * then puts the focus back on the field. HoyEnFecha judges the date once the event loop has
 * turned, while DejoCampo runs its rule inside the focus-out event.
 */
#include "RutinasGeneralesCampos.h"

#include "Esquema.h"

#include "ClicDerecho.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesTeclado.h"
#include "TablaDeCampos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>

namespace RutinasGenerales {

namespace {

bool FechaInvalida(const EditFecha &fecha)
{
    // Strips what an empty mask leaves: "__/__/____" comes down to nothing and passes as empty,
    // while "12/__/____" leaves "12" and counts as invalid unless Valor() makes a date of it.
    const bool vacia =
        fecha.Texto().remove(QLatin1Char('_')).remove(QLatin1Char('/')).trimmed().isEmpty();
    return !vacia && !fecha.Valor().isValid();
}

// The double click on a date: its default (today unless the window gives another), and on to
// the next field; a date left invalid is told with the icon given.
class HoyEnFecha final : public QObject
{
public:
    // PreparoFechasYNumeros looks for this object name among the field's direct children to know
    // that the date already has its filter.
    static constexpr char kNombre[] = "HoyEnFecha";

    HoyEnFecha(EditFecha &fecha, const QWidget *cancelar, Dialogos::Icono icono,
               std::function<QDate()> porDefecto, AlInvalidar invalida, AvisoFecha aviso)
        : QObject(&fecha), m_fecha(fecha), m_cancelar(cancelar), m_icono(icono),
          m_porDefecto(std::move(porDefecto)), m_invalida(invalida), m_aviso(std::move(aviso))
    {
        setObjectName(QLatin1String(kNombre));
        fecha.installEventFilter(this);
    }

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != &m_fecha)
            return false;
        if (evento->type() == QEvent::MouseButtonDblClick && m_fecha.isEnabled() &&
            !m_fecha.isReadOnly()) {
            // The default goes in before the focus moves on, so the check that follows the
            // focus-out finds the new date. Returning true keeps the double click from the field's
            // own handling, which would select text.
            m_fecha.setValor(PorDefecto());
            PasoSiguienteControl(m_fecha.window());
            return true;
        }
        if (evento->type() == QEvent::FocusOut)
            // The focus has not moved yet: look once it has.
            QTimer::singleShot(0, this, [this] { Dejo(); });
        return false;
    }

private:
    // Runs from the zero timer of eventFilter. The timer has this filter as its context, so a
    // field destroyed in the meantime takes the pending check with it.
    void Dejo()
    {
        QWidget *destino = QApplication::focusWidget();
        // A box or the calendar shown over the window took the focus: that is no leaving. A
        // window that is modal itself checks its dates as any other.
        const QWidget *modal = QApplication::activeModalWidget();
        const bool invalida =
            m_aviso.vaciaInvalida ? !m_fecha.Valor().isValid() : FechaInvalida(m_fecha);
        // The test for a null cancel button matters: with no button and no widget focused, both
        // sides of the comparison would be null, hence equal, and the warning would be skipped.
        if (m_fecha.hasFocus() || !invalida || (m_cancelar != nullptr && destino == m_cancelar) ||
            (modal != nullptr && modal != m_fecha.window()))
            return;
        Dialogos::MsgBox(m_aviso.texto, m_icono,
                         m_aviso.titulo.isEmpty() ? m_fecha.window()->windowTitle()
                                                  : m_aviso.titulo);
        if (m_invalida == AlInvalidar::VuelveAlDefecto)
            m_fecha.setValor(PorDefecto());
        // A control on a page that lies behind cannot take the focus, so its page comes forward
        // first.
        MuestroPaginaDe(&m_fecha);
        m_fecha.setFocus(Qt::OtherFocusReason);
    }

    // Asked anew at each use, so a default that depends on other data of the window follows that
    // data.
    QDate PorDefecto() const { return m_porDefecto ? m_porDefecto() : QDate::currentDate(); }

    EditFecha &m_fecha;
    QPointer<const QWidget> m_cancelar;
    Dialogos::Icono m_icono;
    std::function<QDate()> m_porDefecto;
    AlInvalidar m_invalida;
    AvisoFecha m_aviso;
};

// The leave rule of one field.
class DejoCampo final : public QObject
{
public:
    DejoCampo(QWidget &campo, std::function<void()> regla)
        : QObject(&campo), m_campo(campo), m_regla(std::move(regla))
    {
        campo.installEventFilter(this);
    }

    // Returns false on every path: the rule is an addition, and the field still handles its own
    // focus-out.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != &m_campo || evento->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason razon = static_cast<const QFocusEvent *>(evento)->reason();
        QWidget *ventana = m_campo.window();
        // Another window becoming active or a popup opening is told by the focus reason, not by
        // looking at where the focus went.
        if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason ||
            !m_campo.isEnabled() || VentanasDejando().contains(ventana))
            return false;
        // Without this mark two wrong fields would bounce: A's rule sends the focus back from B to
        // A, B loses it and would run its own rule in turn. The guard holds the window's pointer
        // by value, as the field may be gone when it runs, and the list only compares pointers.
        VentanasDejando().append(ventana);
        const auto fin = qScopeGuard([ventana] { VentanasDejando().removeOne(ventana); });
        // The rule may close the window and the field with it: nothing of this is used after.
        m_regla();
        return false;
    }

private:
    // The windows whose field's rule is running, so that the focus it moves checks nothing
    // there; a window it opens checks its own fields.
    static QList<const QWidget *> &VentanasDejando()
    {
        // One list for all the filters, since the field that must stay quiet is served by a
        // different filter from the one whose rule is running.
        static QList<const QWidget *> ventanas;
        return ventanas;
    }

    QWidget &m_campo;
    std::function<void()> m_regla;
};

// The keyboard across the pages of one tab control.
class PaginasPorTeclado final : public QObject
{
public:
    PaginasPorTeclado(QTabWidget &pestanias, std::function<bool(int)> permitida)
        : QObject(&pestanias), m_pestanias(pestanias), m_permitida(std::move(permitida))
    {
        // Installed on the application because Tab reaches whichever control has the focus, not
        // the tab control.
        qApp->installEventFilter(this);
        // Covers the focus that moves by other ways, such as setFocus in code. After a Tab handled
        // below, the page is already current and this does nothing.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ahora) {
            const int pagina = PaginaDe(ahora);
            if (pagina >= 0 && pagina != m_pestanias.currentIndex() && Permitida(pagina))
                m_pestanias.setCurrentIndex(pagina);
        });
    }

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // The application filter also sees objects that are no widgets; the cast to QWidget
        // further down relies on this test.
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        const auto *tecla = static_cast<const QKeyEvent *>(evento);
        const bool adelante =
            tecla->key() == Qt::Key_Tab && !(tecla->modifiers() & Qt::ShiftModifier);
        // Shift+Tab may come as Key_Backtab or as Key_Tab with the Shift modifier, so both are
        // taken as going back.
        const bool atras =
            tecla->key() == Qt::Key_Backtab ||
            (tecla->key() == Qt::Key_Tab && (tecla->modifiers() & Qt::ShiftModifier));
        if (!adelante && !atras)
            return false;
        auto *desde = static_cast<QWidget *>(objeto);
        QWidget *ventana = FormularioDe(&m_pestanias);
        if (ventana == nullptr || !ventana->isAncestorOf(desde))
            return false;
        // A grid moves between its own cells.
        for (QWidget *w = desde; w != nullptr && w != ventana; w = w->parentWidget())
            if (qobject_cast<QAbstractItemView *>(w) != nullptr)
                return false;
        QWidget *siguiente = Siguiente(*ventana, desde, adelante);
        const int pagina = PaginaDe(siguiente);
        // The key is taken over only when the next control lies on another page. On the same page,
        // or outside the pages, it goes on to the usual handling.
        if (siguiente == nullptr || pagina < 0 || pagina == m_pestanias.currentIndex())
            return false;
        // The page is changed before the focus is given, as a hidden control would not take it.
        // Returning true then stops the key from moving the focus a second time.
        m_pestanias.setCurrentIndex(pagina);
        siguiente->setFocus(adelante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    bool Permitida(int pagina) const { return !m_permitida || m_permitida(pagina); }

    // The page of the tab control that holds the widget; -1 for none.
    int PaginaDe(const QWidget *w) const
    {
        if (w == nullptr)
            return -1;
        // Looks through any depth of containers, so a control on an inner tab control gives the
        // index of the outer page that holds it.
        for (int i = 0; i < m_pestanias.count(); ++i)
            if (m_pestanias.widget(i)->isAncestorOf(w))
                return i;
        return -1;
    }

    // The next control of the window's focus chain that could take the focus if its page were
    // in front: the window's own, enabled, taking Tab, shown but for the page it lies on. The
    // pages of a tab control that lies on a hidden page of another are passed over.
    QWidget *Siguiente(QWidget &ventana, QWidget *desde, bool adelante) const
    {
        const bool paginasAlcanzables = m_pestanias.isVisibleTo(&ventana);
        QWidget *w = desde;
        // The focus chain is a ring, so the walk normally ends on coming back to its start; the
        // count bounds it should the start not come round again.
        for (int vueltas = 0; vueltas < 10000; ++vueltas) {
            w = adelante ? w->nextInFocusChain() : w->previousInFocusChain();
            if (w == nullptr || w == desde)
                return nullptr;
            // A control with a focus proxy would hand the focus on to another widget, so it is no
            // stop of its own.
            if (!ventana.isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
                w->focusProxy() != nullptr)
                continue;
            const int pagina = PaginaDe(w);
            if (pagina < 0) {
                if (w->isVisibleTo(&ventana))
                    return w;
                continue;
            }
            // Visibility is asked relative to the page: a control on a page behind is not visible
            // in the window, yet counts here unless it, or a container inside the page, was
            // hidden.
            if (paginasAlcanzables && Permitida(pagina) &&
                w->isVisibleTo(m_pestanias.widget(pagina)) && m_pestanias.isTabEnabled(pagina))
                return w;
        }
        return nullptr;
    }

    QTabWidget &m_pestanias;
    std::function<bool(int)> m_permitida;
};

} // namespace

void PreparoFechasYNumeros(QWidget &ventana, const Campos::Tabla &tabla, const QWidget *cancelar,
                           Dialogos::Icono icono)
{
    for (const Campos::Campo &c : tabla.Definiciones()) {
        QWidget *control = tabla.Control(c.nombre);
        // A definition may have no control in this window; it is passed over.
        if (control == nullptr)
            continue;
        if (c.tipo == Campos::Tipo::Fecha) {
            // A date the window prepared by its own rule keeps it.
            if (control->findChild<QObject *>(QLatin1String(HoyEnFecha::kNombre),
                                              Qt::FindDirectChildrenOnly) == nullptr)
                PreparoFecha(ventana, *qobject_cast<EditFecha *>(control), cancelar, icono);
        } else if (c.tipo == Campos::Tipo::Numero || c.tipo == Campos::Tipo::Moneda) {
            CalculadoraConClicDerecho({control});
        }
    }
}

void PreparoFecha(QWidget &ventana, EditFecha &fecha, const QWidget *cancelar,
                  Dialogos::Icono icono, std::function<QDate()> porDefecto, AlInvalidar invalida,
                  const AvisoFecha &aviso)
{
    // The field owns the filter through QObject parentage, so it is not deleted here.
    new HoyEnFecha(fecha, cancelar, icono, std::move(porDefecto), invalida, aviso);
    QPointer<QWidget> dueno(&ventana);
    AlClicDerecho(&fecha, [dueno, &fecha](Qt::KeyboardModifiers) {
        if (dueno && fecha.isEnabled())
            AbroCalendario(dueno, fecha);
    });
}

bool FechasValidas(QWidget &ventana, std::initializer_list<EditFecha *> fechas)
{
    // Stops at the first failure, so one box is shown however many dates are wrong. An empty date
    // fails here, unlike in the check on leaving; an empty list gives true.
    for (EditFecha *f : fechas)
        if (!f->Valor().isValid()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             ventana.windowTitle());
            f->setFocus();
            return false;
        }
    return true;
}

void ControloFechaAlDejar(QWidget &ventana, EditFecha &fecha, const QWidget *cancelar,
                          Dialogos::Icono icono)
{
    // The window and the button are captured as they are, without QPointer, so both must live as
    // long as the field. Only a date for which Completa() holds is judged.
    AlDejarCampo(fecha, [&ventana, &fecha, cancelar, icono] {
        if (fecha.Completa() && !fecha.Valor().isValid() &&
            (cancelar == nullptr || !cancelar->hasFocus())) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), icono, ventana.windowTitle());
            fecha.setFocus();
        }
    });
}

void FechaConCalendario(QWidget &ventana, EditFecha &fecha, const QWidget *cancelar)
{
    AlClicDerecho(&fecha,
                  [&ventana, &fecha](Qt::KeyboardModifiers) { AbroCalendario(&ventana, fecha); });
    ControloFechaAlDejar(ventana, fecha, cancelar, Dialogos::Icono::Exclamacion);
}

void LimitoAColumnas(const Campos::Tabla &campos, const QString &tabla)
{
    for (const Campos::Campo &c : campos.Definiciones()) {
        auto *texto = campos.Control<QLineEdit>(c.nombre);
        // An input mask already sets the length of its field, and an EditNumero, which passes the
        // cast to QLineEdit, is left out by name.
        if (c.columna.isEmpty() || texto == nullptr || !texto->inputMask().isEmpty() ||
            qobject_cast<EditNumero *>(texto) != nullptr)
            continue;
        const int largo = Esquema::LargoDe(tabla, c.columna);
        // Only lowers the limit: with a column of 30, a field of 50 drops to 30 and one of 10
        // stays at 10. A length of 0 or less changes nothing. QLineEdit cuts text it already holds
        // beyond the new limit.
        if (largo > 0 && texto->maxLength() > largo)
            texto->setMaxLength(largo);
    }
}

void AlDejarCampo(QWidget &campo, std::function<void()> regla)
{
    // Calls add up: a field given two rules has two filters, and Qt runs the one installed last
    // first.
    new DejoCampo(campo, std::move(regla));
}

bool FocoEnSalida()
{
    const QWidget *foco = QApplication::focusWidget();
    return foco != nullptr && foco->property("Tag").toString() == QLatin1String("EXIT");
}

void PestaniasSiguenAlFoco(QTabWidget &pestanias, std::function<bool(int)> permitida)
{
    new PaginasPorTeclado(pestanias, std::move(permitida));
}

void MuestroPaginaDe(QWidget *control)
{
    // Goes on up to the window after a match, so with nested tab controls the inner page and then
    // the outer one come forward. QTabWidget keeps its pages in an inner stack, which is why the
    // tab control is sought two parents above the page.
    for (QWidget *w = control; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        QWidget *pila = w->parentWidget();
        auto *pestanias =
            pila != nullptr ? qobject_cast<QTabWidget *>(pila->parentWidget()) : nullptr;
        if (pestanias != nullptr && pestanias->indexOf(w) >= 0)
            pestanias->setCurrentWidget(w);
    }
}

void ControloRango(QWidget &ventana, EditNumero &campo, double minimo, double maximo,
                   const QWidget *cancelar)
{
    QPointer<QWidget> dueno(&ventana);
    QPointer<const QWidget> boton(cancelar);
    // The rule lives with the field, which it may therefore name.
    AlDejarCampo(campo, [dueno, boton, &campo, minimo, maximo] {
        // Both ends belong to the range: with 0 to 100, 0 and 100 pass and 100.01 is told. The
        // figure is left as typed. A button already destroyed reads as null and no longer excuses
        // the field.
        if ((boton && boton->hasFocus()) || (campo.Valor() >= minimo && campo.Valor() <= maximo))
            return;
        Dialogos::MsgBox(QStringLiteral("Valor fuera de rango"), Dialogos::Icono::Critico,
                         dueno ? dueno->windowTitle() : QString());
        MuestroPaginaDe(&campo);
        campo.setFocus();
    });
}

} // namespace RutinasGenerales
