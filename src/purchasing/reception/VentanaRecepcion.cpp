/*
 * Puts together the window shell of a goods reception: a header panel, the data tabs and the
 * Aceptar and Cancelar buttons, with free functions for the grid's keys and the questions asked on
 * the way. The window starts from abroCabecera, which leaves just the header and Cancelar usable,
 * and returns there through limpioPantalla after a posting or a cancellation. Focus is moved by
 * control name, through Control. Page changes made by the code silence the tab widget and keep
 * m_pestania in step by hand. Both ways out, cancelling and closing, call suelto.
 */
#include "VentanaRecepcion.h"

#include "CargaMovimiento.h"
#include "ClsArticulo.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "FRMComentario.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "MenuABM.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGrillaArreglo.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace VentanaRecepcion {

namespace {

// Event filter that turns the grid's editing keys into calls to one handler. It is a child of the
// object given as parent, so it is deleted with it.
class Teclas final : public QObject
{
public:
    Teclas(QObject *padre, std::function<void(int)> tecla)
        : QObject(padre), m_tecla(std::move(tecla))
    {
    }

    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const int t = static_cast<QKeyEvent *>(evento)->key();
        // The main Enter and the keypad's are different Qt codes, and the code goes on unchanged:
        // the handler has to treat Key_Return and Key_Enter alike.
        if (t != Qt::Key_Return && t != Qt::Key_Enter && t != Qt::Key_Insert && t != Qt::Key_Delete)
            return false;
        m_tecla(t);
        // True consumes the key, so the view doesn't act on it as well; every other event goes on
        // to the view.
        return true;
    }

private:
    std::function<void(int)> m_tecla;
};

} // namespace

// Three sources end in the same `tecla`: the key filter, the double click and the menu, whose "N",
// "M" and "E" become Insert, Return and Delete. Filter and double click take copies; the menu's
// lambda comes last because it moves both functions away. With no current cell the row asked of
// `conArticulo` is -1, which it must accept.
void ConectoTeclasItems(QWidget &ventana, GrillaArreglo &grilla,
                        std::function<bool(int fila)> conArticulo,
                        std::function<void(int tecla)> tecla)
{
    QTableView *vista = grilla.Vista();
    vista->installEventFilter(new Teclas(vista, tecla));
    QObject::connect(vista, &QTableView::doubleClicked, &ventana,
                     [tecla] { tecla(Qt::Key_Return); });
    RutinasGrilla::ConectoMenuGrilla(
        ventana, grilla, QStringLiteral("Recepcion Items"),
        [vista, conArticulo = std::move(conArticulo), tecla = std::move(tecla)] {
            const QString elegido =
                MenuABM::Muestro(QCursor::pos(), conArticulo(vista->currentIndex().row()));
            if (elegido == QLatin1String("N"))
                tecla(Qt::Key_Insert);
            else if (elegido == QLatin1String("M"))
                tecla(Qt::Key_Return);
            else if (elegido == QLatin1String("E"))
                tecla(Qt::Key_Delete);
        });
}

// True only when the user answers Sí; any other answer keeps the numbered reception.
bool AbandonoRetenida(const QString &numero, const QString &titulo)
{
    return Dialogos::MsgBox(QStringLiteral("La recepción ") + numero +
                                QStringLiteral(" está numerada y no se grabó. Desea abandonarla ?"),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

bool PreguntoAutomatica(const QString &titulo)
{
    return Dialogos::MsgBox(QStringLiteral("Si desea Aceptar automáticamente los ítems "
                                           "seleccione SI, si desea Aceptar manualmente los "
                                           "ítems seleccione NO."),
                            Dialogos::Icono::Pregunta, titulo,
                            Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si;
}

bool ConfirmoEliminacion(const QString &titulo)
{
    return Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el(los) item(s) "
                                           "seleccionado(s) ?"),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The widgets are created without a parent; the layout built in armo adopts the panel, the tabs
// and the buttons. The object names matter, since Control ends in a search by name.
Ventana::Ventana(QWidget *padre, const QString &nombre, const QString &titulo,
                 const QString &primerCampo)
    : QWidget(padre), PNLCabeza(new QFrame), TBLDatos(new QTabWidget), m_tabla(new GrillaArreglo),
      m_grillaTalles(new GrillaArreglo), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))), m_primerCampo(primerCampo)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    PNLCabeza->setObjectName(QStringLiteral("PNLCabeza"));
    TBLDatos->setObjectName(QStringLiteral("TBLDatos"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_grillaTalles->setObjectName(QStringLiteral("TalleT"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    PidoComentario = [this] {
        FRMComentario comentario(this);
        comentario.exec();
    };
}

Ventana::~Ventana() = default;

// The items grid must already have its model, since the connection is made to the selection model
// its view has now. It fires when the current row changes, not when the same row's contents do.
void Ventana::armoTalles(std::function<std::optional<TallesFila>(int fila)> fila)
{
    m_tallesFila = std::move(fila);
    GrillasItem::ArmoTalles(*m_grillaTalles, m_lineasTalles, RegistroItemRecepcion::kTalles);
    m_grillaTalles->setSoloLectura(true);
    m_grillaTalles->setFixedHeight(118);
    connect(m_tabla->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &actual) { muestroTalles(actual.row()); });
}

// Without a callback, or when it gives nothing for the row, an empty article, a blank deposit and
// untouched quantities go through the same path, so the previous row's sizes don't stay on screen.
// The article is read only when there is a row, and one that can't be read counts as empty.
// Columns 0 to kTalles are copied, both included.
void Ventana::muestroTalles(int fila)
{
    const std::optional<TallesFila> r = m_tallesFila ? m_tallesFila(fila) : std::nullopt;
    ClsArticulo leido;
    leido.setConexionActiva(Gestion());
    const ClsArticulo vacio;
    const bool existe = r && leido.Leer(r->articulo.trimmed(), false);
    MovimientosStock::RegItemMovimiento cantidades;
    if (r)
        cantidades.talles = r->talles;
    const CargaMovimiento::Talles talles = CargaMovimiento::CargoTalles(
        existe ? leido : vacio, r ? r->deposito.trimmed() : QString(), cantidades);
    // The window shows the rows of quantity and stock alone.
    for (int f = 0; f < m_lineasTalles.Filas(); ++f)
        for (int c = 0; c <= RegistroItemRecepcion::kTalles; ++c)
            m_lineasTalles(f, c) = talles.grilla(f, c);
    // It wears the items grid's background, whatever layout the user gave that one.
    GrillaConfigurable::Estilo estilo = m_grillaTalles->EstiloActual();
    // Only the background is replaced; the rest of the sizes grid's own style is kept. It is taken
    // again on each call, so a changed layout shows at the next row.
    estilo.fondo = m_tabla->EstiloActual().fondo;
    m_grillaTalles->AplicoEstilo(estilo);
    GrillasItem::MuestroTalles(*m_grillaTalles, RegistroItemRecepcion::kTalles, talles.rotulos);
}

// The header's controls come first, then those of the data tabs, then any descendant with that
// object name; null when none matches. Either of the first two may not exist yet.
QWidget *Ventana::Control(const QString &nombre) const
{
    if (QWidget *w = m_cabeza ? m_cabeza->Control(nombre) : nullptr)
        return w;
    if (QWidget *w = m_datos ? m_datos->Control(nombre) : nullptr)
        return w;
    return findChild<QWidget *>(nombre);
}

// To be called once, as a widget takes a single layout. `bajoCabeza` may be null, and the tabs get
// the spare height.
void Ventana::armo(QWidget *bajoCabeza)
{
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(PNLCabeza);
    if (bajoCabeza)
        todo->addWidget(bajoCabeza);
    todo->addWidget(TBLDatos, 1);
    todo->addLayout(botones);
}

void Ventana::abroCabecera()
{
    PNLCabeza->setEnabled(true);
    {
        // With its signals blocked the tab widget doesn't announce the change, so m_pestania has
        // to be set here too.
        const QSignalBlocker quieto(TBLDatos);
        TBLDatos->setCurrentIndex(0);
        m_pestania = 0;
    }
    TBLDatos->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDCancelar->setEnabled(true);
}

// An empty `foco` changes the page and leaves the focus alone.
void Ventana::vuelvoA(int pestania, const QString &foco)
{
    const QSignalBlocker quieto(TBLDatos);
    TBLDatos->setCurrentIndex(pestania);
    m_pestania = pestania;
    if (!foco.isEmpty())
        RutinasGenerales::DoyFoco(Control(foco));
}

// After a failed posting the destination decides: page 2 with "Tabla" opens page 2 without a focus
// name and then focuses the grid's inner view. A negative page stays on the current one, and then
// a control other than "Tabla" is ignored.
void Ventana::termino(bool registrada, const Recepcion::Foco &destino)
{
    if (registrada) {
        limpioPantalla();
        RutinasGenerales::DoyFoco(Control(m_primerCampo));
        return;
    }
    const bool enItems = destino.control == QLatin1String("Tabla");
    if (destino.pestania >= 0)
        vuelvoA(destino.pestania, enItems ? QString() : destino.control);
    if (enItems)
        m_tabla->Vista()->setFocus(Qt::OtherFocusReason);
}

// An empty reception closes the window with no question, and closeEvent does the release.
// Otherwise a retained one needs the user's Sí; on No nothing has been touched yet. suelto comes
// before the screen is cleared.
void Ventana::cancelo(bool vacia, bool retenida, const QString &numero)
{
    if (vacia) {
        close();
        return;
    }
    if (retenida && !AbandonoRetenida(numero, windowTitle()))
        return;
    suelto();
    limpioPantalla();
    RutinasGenerales::DoyFoco(Control(m_primerCampo));
}

// The focus usually sits on the view inside the grid, so descendants count as the grid itself; a
// null control gives false.
bool Ventana::enGrilla(const QWidget *control) const
{
    return control == m_tabla || m_tabla->isAncestorOf(control);
}

void Ventana::closeEvent(QCloseEvent *evento)
{
    // A reception numbered and not posted keeps its pending row for the next opening.
    suelto();
    QWidget::closeEvent(evento);
}

} // namespace VentanaRecepcion
