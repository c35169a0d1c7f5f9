#include "Dialogos.h"

#include "Sistema.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QTextStream>

namespace Dialogos {

namespace {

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

// The window system's message box; without a window system (a batch run) the message goes to
// the standard error and the default button is the answer.
class CajasDelSistema final : public Interfaz
{
public:
    Respuesta mostrar(const Mensaje &m) override
    {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr) {
            QTextStream(stderr) << m.titulo << ": " << m.texto << '\n';
            return m.porDefecto;
        }
        QMessageBox caja(iconoDe(m.icono), m.titulo, m.texto, botonesDe(m.botones),
                         QApplication::activeWindow());
        // The texts carry data (codes, names, paths) that must never be read as markup.
        caja.setTextFormat(Qt::PlainText);
        caja.setDefaultButton(botonDe(m.porDefecto));
        return respuestaDe(caja.exec());
    }

    std::optional<QString> elegirCarpeta(const QString &titulo, const QString &inicial) override
    {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
            return std::nullopt;
        const QString carpeta =
            QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, inicial);
        if (carpeta.isEmpty())
            return std::nullopt;
        return carpeta;
    }

    std::optional<QString> elegirArchivo(const Eleccion &e) override
    {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
            return std::nullopt;
        const QString inicio = e.nombre.isEmpty() ? e.carpeta : QDir(e.carpeta).filePath(e.nombre);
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
        if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
            return std::nullopt;
        const QColor color = QColorDialog::getColor(inicial, QApplication::activeWindow());
        if (!color.isValid())
            return std::nullopt;
        return color;
    }

    std::optional<QFont> elegirFuente(const QFont &inicial) override
    {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
            return std::nullopt;
        bool aceptada = false;
        const QFont fuente = QFontDialog::getFont(&aceptada, inicial, QApplication::activeWindow(),
                                                  {}, QFontDialog::ScalableFonts);
        if (!aceptada)
            return std::nullopt;
        return fuente;
    }
};

CajasDelSistema &cajasDelSistema()
{
    static CajasDelSistema cajas;
    return cajas;
}

Interfaz *g_interfaz = nullptr;

} // namespace

void instalar(Interfaz *interfaz)
{
    g_interfaz = interfaz;
}

std::optional<QString> ElijoCarpeta(const QString &titulo, const QString &inicial)
{
    Interfaz &destino = g_interfaz != nullptr ? *g_interfaz : cajasDelSistema();
    std::optional<QString> carpeta = destino.elegirCarpeta(titulo, inicial);
    if (carpeta && !carpeta->endsWith(QLatin1Char('/')))
        carpeta->append(QLatin1Char('/'));
    return carpeta;
}

std::optional<QString> ElijoArchivo(const Eleccion &eleccion)
{
    Interfaz &destino = g_interfaz != nullptr ? *g_interfaz : cajasDelSistema();
    return destino.elegirArchivo(eleccion);
}

std::optional<QColor> ElijoColor(const QColor &inicial)
{
    Interfaz &destino = g_interfaz != nullptr ? *g_interfaz : cajasDelSistema();
    return destino.elegirColor(inicial);
}

std::optional<QFont> ElijoFuente(const QFont &inicial)
{
    Interfaz &destino = g_interfaz != nullptr ? *g_interfaz : cajasDelSistema();
    return destino.elegirFuente(inicial);
}

Respuesta MsgBox(const QString &texto, Icono icono, const QString &titulo, Botones botones,
                 Respuesta porDefecto)
{
    Interfaz &destino = g_interfaz != nullptr ? *g_interfaz : cajasDelSistema();
    const Respuesta r = destino.mostrar({texto, titulo, icono, botones, porDefecto});
    Sistema::DejoProcesarEventos();
    return r;
}

} // namespace Dialogos
