/*
 * Puts Qt's dialogs, its override cursor and the text editor behind the interfaces that
 * window-free code calls. Instalo registers one static object of each class, and Dialogos and
 * Sistema are handed their addresses. A message passes through the enumeration mappings, is shown
 * modally, and the button pressed is mapped back to a Respuesta. The pickers for folders, files,
 * colours and fonts answer an empty optional on cancel. ElijoColor and ElijoFuente go through
 * whatever enUso returns at that moment, which may be null.
 */
#include "VentanasDelSistema.h"

#include "EditorDeTexto.h"
#include "Sistema.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace Dialogos {

namespace {

// Must stay the inverse of respuestaDe: a new Respuesta needs a case in both, or its button comes
// back as Aceptar.
QMessageBox::StandardButton botonDe(Respuesta r)
{
    switch (r) {
    case Respuesta::Aceptar:
        return QMessageBox::Ok;
    case Respuesta::Cancelar:
        return QMessageBox::Cancel;
    case Respuesta::Si:
        return QMessageBox::Yes;
    case Respuesta::No:
        return QMessageBox::No;
    case Respuesta::Reintentar:
        return QMessageBox::Retry;
    case Respuesta::Anular:
        return QMessageBox::Abort;
    case Respuesta::Omitir:
        return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// The default button of a message has to be one of the buttons its set gives here.
QMessageBox::StandardButtons botonesDe(Botones b)
{
    switch (b) {
    case Botones::Aceptar:
        return QMessageBox::Ok;
    case Botones::AceptarCancelar:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Botones::SiNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Botones::SiNoCancelar:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Botones::ReintentarCancelar:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case Botones::AnularReintentarOmitir:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconoDe(Icono i)
{
    switch (i) {
    case Icono::Ninguno:
        return QMessageBox::NoIcon;
    case Icono::Critico:
        return QMessageBox::Critical;
    case Icono::Pregunta:
        return QMessageBox::Question;
    case Icono::Exclamacion:
        return QMessageBox::Warning;
    case Icono::Informacion:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Takes an int because that is what exec returns. Ok falls to the default case, as does any button
// without a case. Escape on a box with a Cancel button reports Cancel, and on a box with Ok alone
// it reports Ok, hence Aceptar.
Respuesta respuestaDe(int boton)
{
    switch (boton) {
    case QMessageBox::Cancel:
        return Respuesta::Cancelar;
    case QMessageBox::Yes:
        return Respuesta::Si;
    case QMessageBox::No:
        return Respuesta::No;
    case QMessageBox::Retry:
        return Respuesta::Reintentar;
    case QMessageBox::Abort:
        return Respuesta::Anular;
    case QMessageBox::Ignore:
        return Respuesta::Omitir;
    default:
        return Respuesta::Aceptar;
    }
}

// The window system's message boxes and dialogs, in front of the active window. Dialogos hands
// them out only while a QApplication runs.
class CajasDelSistema final : public Interfaz
{
public:
    Respuesta mostrar(const Mensaje &m) override
    {
        // Over the dialog the user answers, when one waits modally (a login's wrong password
        // is said over the login): where no window manager raises the active window, a box
        // owned by another window could be left behind it unseen.
        QWidget *modal = QApplication::activeModalWidget();
        QMessageBox caja(iconoDe(m.icono), m.titulo, m.texto, botonesDe(m.botones),
                         modal != nullptr ? modal : QApplication::activeWindow());
        // The texts carry data (codes, names, paths) that must never be read as markup.
        caja.setTextFormat(Qt::PlainText);
        // Works only after the constructor has added the buttons; a button that is not in the box
        // cannot become the default.
        caja.setDefaultButton(botonDe(m.porDefecto));
        // exec runs its own event loop and returns once the user has answered, so timers and other
        // events go on being handled meanwhile.
        return respuestaDe(caja.exec());
    }

    std::optional<QString> elegirCarpeta(const QString &titulo, const QString &inicial) override
    {
        const QString carpeta =
            QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, inicial);
        // Qt reports a cancelled dialog as an empty string, which becomes an empty optional here.
        if (carpeta.isEmpty())
            return std::nullopt;
        return carpeta;
    }

    std::optional<QString> elegirArchivo(const Eleccion &e) override
    {
        // Joining folder and name opens the dialog in the folder with the name filled in: "datos"
        // and "lista.txt" give "datos/lista.txt". QDir returns an absolute name unchanged,
        // ignoring the folder.
        const QString inicio = e.nombre.isEmpty() ? e.carpeta : QDir(e.carpeta).filePath(e.nombre);
        // The save dialog accepts a file that does not exist yet, while the open dialog asks for
        // an existing one.
        const QString archivo = e.grabar
                                    ? QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                                                   e.titulo, inicio, e.filtro)
                                    : QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                                                   e.titulo, inicio, e.filtro);
        if (archivo.isEmpty())
            return std::nullopt;
        return archivo;
    }

    std::optional<QColor> elegirColor(const QColor &inicial) override
    {
        const QColor color = QColorDialog::getColor(inicial, QApplication::activeWindow());
        // An invalid colour is how QColorDialog tells a cancel; black is a valid choice.
        if (!color.isValid())
            return std::nullopt;
        return color;
    }

    std::optional<QFont> elegirFuente(const QFont &inicial) override
    {
        bool aceptada = false;
        const QFont fuente = QFontDialog::getFont(&aceptada, inicial, QApplication::activeWindow(),
                                                  {}, QFontDialog::ScalableFonts);
        // getFont returns a font even on cancel, so only the flag tells the two apart.
        if (!aceptada)
            return std::nullopt;
        return fuente;
    }
};

// The pointer and the editing of text files, while a window system runs.
class EscritorioDelSistema final : public Sistema::Escritorio
{
public:
    // Qt keeps override cursors on a stack: two calls here need two calls of quitarRelojDeArena
    // before the normal pointer returns.
    void ponerRelojDeArena() override
    {
        if (conVentanas())
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    void quitarRelojDeArena() override
    {
        if (conVentanas())
            QGuiApplication::restoreOverrideCursor();
    }
    bool editarTexto(const QString &archivo) override
    {
        // Without a window system the second half is not evaluated: no editor opens and the answer
        // is false.
        return conVentanas() && EditorDeTexto::Abro(archivo, QApplication::activeWindow());
    }

private:
    static bool conVentanas()
    {
        // False both when no application object exists and when it is a plain QCoreApplication, as
        // in a console program. The pointer calls above need a QGuiApplication.
        return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    }
};

} // namespace

std::optional<QColor> ElijoColor(const QColor &inicial)
{
    Interfaz *destino = enUso();
    return destino != nullptr ? destino->elegirColor(inicial) : std::nullopt;
}

std::optional<QFont> ElijoFuente(const QFont &inicial)
{
    Interfaz *destino = enUso();
    return destino != nullptr ? destino->elegirFuente(inicial) : std::nullopt;
}

} // namespace Dialogos

namespace VentanasDelSistema {

// The objects are static because their addresses stay registered after this function returns. A
// repeated call registers the same two objects again.
void Instalo()
{
    static Dialogos::CajasDelSistema cajas;
    static Dialogos::EscritorioDelSistema escritorio;
    Dialogos::instalarDelSistema(&cajas);
    Sistema::instalarEscritorio(&escritorio);
}

} // namespace VentanasDelSistema
