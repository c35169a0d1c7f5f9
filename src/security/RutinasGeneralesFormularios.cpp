#include "RutinasGeneralesFormularios.h"

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "FRMContrasenia.h"
#include "NumerosYParametros.h"
#include "Sistema.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <algorithm>

namespace {

// Window loads under the system lock since the lock was last seen off: one count for the
// whole program, whatever window is loading.
int g_advertencias = 0;

// The messages' first line stands out, indented as the program has always shown it.
QString encabezado(const QString &texto)
{
    return QString(24, QLatin1Char(' ')) + texto;
}

// A window laid out but not yet shown or sized takes the size its layout asks for, so that
// it is centred by the size it will have.
void ajustoTamanio(QWidget *w)
{
    if (!w->testAttribute(Qt::WA_Resized))
        w->adjustSize();
}

// The top-left corner that centres a size in an area, kept inside it so that the title bar
// can always be reached.
QPoint centrado(const QRect &area, const QSize &tamanio)
{
    const int x = area.x() + (area.width() - tamanio.width()) / 2;
    const int y = area.y() + (area.height() - tamanio.height()) / 2;
    return {std::max(x, area.x()), std::max(y, area.y())};
}

QMdiSubWindow *subventanaDe(QWidget *ventana)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(ventana))
        return sub;
    return qobject_cast<QMdiSubWindow *>(ventana->parentWidget());
}

void centro(QWidget *ventana)
{
    QMdiSubWindow *sub = subventanaDe(ventana);
    if (sub != nullptr && sub->mdiArea() != nullptr) {
        ajustoTamanio(sub);
        sub->move(centrado(sub->mdiArea()->viewport()->rect(), sub->size()));
        return;
    }
    QWidget *w = ventana->window();
    ajustoTamanio(w);
    QWidget *padre = w->parentWidget();
    const QRect pantalla = w->screen()->availableGeometry();
    const QRect area = padre != nullptr ? padre->window()->geometry() : pantalla;
    // Over a smaller window it still lies on the screen where the screen can hold it.
    QPoint esquina = centrado(area, w->size());
    esquina.setX(std::max(pantalla.x(), std::min(esquina.x(), pantalla.right() + 1 - w->width())));
    esquina.setY(
        std::max(pantalla.y(), std::min(esquina.y(), pantalla.bottom() + 1 - w->height())));
    w->move(esquina);
}

std::function<void(QWidget *)> &preparacion()
{
    static std::function<void(QWidget *)> instalada;
    return instalada;
}

} // namespace

namespace RutinasGenerales {

void InicializoFormulario(QWidget *ventana)
{
    ControloBloqueoSistema();
    if (ventana == nullptr)
        return;
    centro(ventana);
    PreparoVentana(ventana);
}

void InstaloPreparacion(std::function<void(QWidget *)> nueva)
{
    preparacion() = std::move(nueva);
}

void PreparoVentana(QWidget *ventana)
{
    if (ventana != nullptr && preparacion())
        preparacion()(ventana);
}

bool EsEnter(const QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<const QKeyEvent *>(evento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

bool TeclaDeCarga(QWidget *dialogo, const QKeyEvent *evento, const std::function<void()> &cancelo)
{
    if (EsEnter(evento)) {
        PasoSiguienteControl(dialogo);
        return true;
    }
    if (evento->key() == Qt::Key_Escape) {
        cancelo();
        return true;
    }
    return false;
}

void PasoSiguienteControl(QWidget *ventana, bool haciaAtras)
{
    if (ventana == nullptr)
        return;
    QWidget *actual = ventana->window()->focusWidget();
    if (actual == nullptr)
        actual = ventana;
    const QString tab(QLatin1Char('\t'));
    const Qt::KeyboardModifiers teclas = haciaAtras ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent pulso(QEvent::KeyPress, Qt::Key_Tab, teclas, tab);
    QCoreApplication::sendEvent(actual, &pulso);
    QKeyEvent suelto(QEvent::KeyRelease, Qt::Key_Tab, teclas, tab);
    QCoreApplication::sendEvent(actual, &suelto);
}

void ControloBloqueoSistema()
{
    const QString usuario = ArchivoUsuarios::UsuarioConectado().trimmed().toUpper();
    if (!ControlDeClaves || usuario.isEmpty() || usuario == QLatin1String("ADMIN"))
        return;
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    // A file that cannot be read has been reported; the count stays as it was.
    if (!ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios,
                              ConstantesInicio::TituloPrograma()))
        return;
    if (!cabecera.SistemaBloqueado) {
        g_advertencias = 0;
        return;
    }
    const int anteriores = g_advertencias++;
    const QString titulo = QStringLiteral("Sistema Inhabilitado Momentáneamente");
    if (anteriores <= 1) {
        Dialogos::MsgBox(
            encabezado(QStringLiteral("!!! ADVERTENCIA Nº ") + QString::number(g_advertencias) +
                       QStringLiteral(" !!!")) +
                QStringLiteral("\n\nEl Sistema ha sido inhabilitado momentáneamente por el "
                               "Administrador. Salga del sistema lo antes posible, si no lo hace "
                               "a la tercera advertencia el sistema se bloqueará "
                               "automáticamente.\n"),
            Dialogos::Icono::Informacion, titulo);
        return;
    }
    if (anteriores == 2) {
        Dialogos::MsgBox(
            encabezado(QStringLiteral("!!! ULTIMA ADVERTENCIA !!!")) +
                QStringLiteral("\n\nEl Sistema ha sido inhabilitado momentáneamente por el "
                               "Administrador. Salga del sistema ya mismo, si no lo hace en el "
                               "próximo mensaje de advertencia el sistema se bloqueará "
                               "automáticamente.\n"),
            Dialogos::Icono::Informacion, titulo);
        return;
    }
    Dialogos::MsgBox(encabezado(QStringLiteral("!!! ADVERTENCIA FINAL !!!")) +
                         QStringLiteral("\n\nEl Sistema ha sido inhabilitado momentáneamente por "
                                        "el Administrador y será Bloqueado. Para desbloquearlo "
                                        "se deberá ingresar la Contraseña del Administrador.\n"),
                     Dialogos::Icono::Critico, titulo);
    // The prompt is asked at least once, whatever the found flag held before; the parameter
    // that the loading window was handed is given back to it once the prompt is done.
    const QString parametro = ParametrosTexto[0];
    Encontrado = false;
    while (!Encontrado) {
        ParametrosTexto[0] = QStringLiteral("I");
        FRMContrasenia::Muestro();
        Sistema::DejoProcesarEventos();
        ParametrosTexto[0].clear();
    }
    ParametrosTexto[0] = parametro;
}

} // namespace RutinasGenerales
