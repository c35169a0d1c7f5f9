#include "VentanaRecepcion.h"

#include "Dialogos.h"
#include "FRMComentario.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGrillaArreglo.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace VentanaRecepcion {

namespace {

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
        if (t != Qt::Key_Return && t != Qt::Key_Enter && t != Qt::Key_Insert && t != Qt::Key_Delete)
            return false;
        m_tecla(t);
        return true;
    }

private:
    std::function<void(int)> m_tecla;
};

} // namespace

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

Ventana::Ventana(QWidget *padre, const QString &nombre, const QString &titulo,
                 const QString &primerCampo)
    : QWidget(padre), PNLCabeza(new QFrame), TBLDatos(new QTabWidget), m_tabla(new GrillaArreglo),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))), m_primerCampo(primerCampo)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    PNLCabeza->setObjectName(QStringLiteral("PNLCabeza"));
    TBLDatos->setObjectName(QStringLiteral("TBLDatos"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    PidoComentario = [this] {
        FRMComentario comentario(this);
        comentario.exec();
    };
}

Ventana::~Ventana() = default;

QWidget *Ventana::Control(const QString &nombre) const
{
    if (QWidget *w = m_cabeza ? m_cabeza->Control(nombre) : nullptr)
        return w;
    if (QWidget *w = m_datos ? m_datos->Control(nombre) : nullptr)
        return w;
    return findChild<QWidget *>(nombre);
}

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
        const QSignalBlocker quieto(TBLDatos);
        TBLDatos->setCurrentIndex(0);
        m_pestania = 0;
    }
    TBLDatos->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDCancelar->setEnabled(true);
}

void Ventana::vuelvoA(int pestania, const QString &foco)
{
    const QSignalBlocker quieto(TBLDatos);
    TBLDatos->setCurrentIndex(pestania);
    m_pestania = pestania;
    if (!foco.isEmpty())
        RutinasGenerales::DoyFoco(Control(foco));
}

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
