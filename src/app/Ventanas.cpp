#include "Ventanas.h"

#include "Sistema.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QTableView>

#include <algorithm>
#include <optional>

namespace Ventanas {

namespace {

// The child window knows which form and variant it shows, so that a second click finds it.
const char *const kFormulario = "tmoxFormulario";
const char *const kVariante = "tmoxVariante";

QHash<QString, Fabrica> &fabricas()
{
    static QHash<QString, Fabrica> registro;
    return registro;
}

QMdiSubWindow *abierta(QMdiArea *area, const QString &formulario, const QString &variante)
{
    for (QMdiSubWindow *ventana : area->subWindowList()) {
        if (ventana->property(kFormulario).toString() == formulario &&
            ventana->property(kVariante).toString() == variante)
            return ventana;
    }
    return nullptr;
}

// The room a form's content asks beyond what it was given: the panels it holds in scroll areas
// shown whole, without their scroll bars, and its grids with every column in sight.
QSize falta(const QWidget &formulario)
{
    int ancho = 0, alto = 0;
    for (const QScrollArea *s : formulario.findChildren<QScrollArea *>()) {
        const QWidget *contenido = s->widget();
        if (contenido == nullptr || !s->isVisibleTo(&formulario))
            continue;
        const QSize quiere = contenido->sizeHint().expandedTo(contenido->minimumSizeHint());
        ancho = std::max(ancho, quiere.width() - s->viewport()->width());
        alto = std::max(alto, quiere.height() - s->viewport()->height());
    }
    for (const QTableView *t : formulario.findChildren<QTableView *>()) {
        if (!t->isVisibleTo(&formulario))
            continue;
        const QHeaderView *filas = t->verticalHeader();
        const int columnas = t->horizontalHeader()->length() +
                             (filas->isVisibleTo(&formulario) ? filas->width() : 0) +
                             2 * t->frameWidth();
        ancho = std::max(ancho, columnas - t->viewport()->width() -
                                    (filas->isVisibleTo(&formulario) ? filas->width() : 0) -
                                    2 * t->frameWidth());
    }
    return {ancho, alto};
}

} // namespace

void Registro(const QString &formulario, Fabrica fabrica)
{
    fabricas().insert(formulario, std::move(fabrica));
}

void Retiro(const QString &formulario)
{
    fabricas().remove(formulario);
}

bool Registrado(const QString &formulario)
{
    return static_cast<bool>(fabricas().value(formulario));
}

Registros Registrados()
{
    return fabricas();
}

void Repongo(Registros registros)
{
    fabricas() = std::move(registros);
}

bool AbroHija(QMdiArea *area, const QString &formulario, ComoHija como)
{
    const Fabrica fabrica = fabricas().value(formulario);
    if (area == nullptr || !fabrica)
        return false;
    std::optional<Sistema::RelojDeArena> reloj;
    if (como.relojDeArena)
        reloj.emplace();
    if (QMdiSubWindow *ventana = abierta(area, formulario, como.variante)) {
        if (como.restauroMinimizada && ventana->isMinimized())
            ventana->showNormal();
        area->setActiveSubWindow(ventana);
        return true;
    }
    QWidget *formularioNuevo = fabrica(area);
    if (formularioNuevo == nullptr)
        return false;
    formularioNuevo->setAttribute(Qt::WA_DeleteOnClose);
    // The form learns the variant it was asked for, as its tag, before it first shows.
    if (!como.variante.isEmpty())
        formularioNuevo->setProperty("Tag", como.variante);
    // The size a form gave itself, which its frame would otherwise lose to its size hint.
    const std::optional<QSize> propio = formularioNuevo->testAttribute(Qt::WA_Resized)
                                            ? std::optional<QSize>(formularioNuevo->size())
                                            : std::nullopt;
    QMdiSubWindow *ventana = area->addSubWindow(formularioNuevo);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setProperty(kFormulario, formulario);
    ventana->setProperty(kVariante, como.variante);
    // A form that closes itself takes its frame with it; otherwise the empty frame would count
    // as an open window and hold back the File menu.
    QObject::connect(formularioNuevo, &QObject::destroyed, ventana, &QMdiSubWindow::close,
                     Qt::QueuedConnection);
    ventana->show();
    // A form sized before its lists were filled is given the room their items ask for, and
    // one whose panels or grids would scroll the room to show them whole, within the area,
    // moved back into it when it grows past its edge.
    const QSize vista = area->viewport()->size();
    // It never shrinks below what its content asked for.
    if (propio && (formularioNuevo->width() < propio->width() ||
                   formularioNuevo->height() < propio->height())) {
        ventana->resize(ventana->size()
                            .expandedTo(ventana->size() + *propio - formularioNuevo->size())
                            .boundedTo(vista));
        // The content is laid out in the size it was given before it is measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    const QSize minimo = ventana->minimumSizeHint();
    const QSize extra = falta(*formularioNuevo);
    if (ventana->width() < minimo.width() || ventana->height() < minimo.height() ||
        extra.width() > 0 || extra.height() > 0) {
        ventana->resize(
            (ventana->size() + extra.expandedTo(QSize(0, 0))).expandedTo(minimo).boundedTo(vista));
        ventana->move(std::clamp(ventana->x(), 0, std::max(vista.width() - ventana->width(), 0)),
                      std::clamp(ventana->y(), 0, std::max(vista.height() - ventana->height(), 0)));
    }
    return true;
}

namespace {

// Ends the wait of a form held modal as soon as it is hidden, whether it closes or only hides.
class FinDeEspera final : public QObject
{
public:
    explicit FinDeEspera(QEventLoop &espera) : m_espera(espera) {}
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Hide)
            m_espera.quit();
        return false;
    }

private:
    QEventLoop &m_espera;
};

} // namespace

bool AbroDialogo(QWidget *padre, const QString &formulario)
{
    const Fabrica fabrica = fabricas().value(formulario);
    if (!fabrica)
        return false;
    QPointer<QWidget> ventana = fabrica(padre);
    if (ventana.isNull())
        return false;
    if (auto *dialogo = qobject_cast<QDialog *>(ventana.data())) {
        dialogo->exec();
    } else {
        // A form that is not a dialog is held modal until it closes.
        QEventLoop espera;
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        ventana->setWindowFlag(Qt::Dialog);
        ventana->setWindowModality(Qt::ApplicationModal);
        FinDeEspera fin(espera);
        ventana->installEventFilter(&fin);
        QObject::connect(ventana.data(), &QObject::destroyed, &espera, &QEventLoop::quit);
        ventana->show();
        espera.exec();
        if (!ventana.isNull())
            ventana->removeEventFilter(&fin);
    }
    // The caller goes on with the window gone, as after an unload.
    delete ventana.data();
    return true;
}

} // namespace Ventanas
