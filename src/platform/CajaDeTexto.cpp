#include "CajaDeTexto.h"

#include "Sistema.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace Dialogos {

namespace {
InterfazTexto *g_texto = nullptr;
} // namespace

void instalarTexto(InterfazTexto *interfaz)
{
    g_texto = interfaz;
}

std::optional<QString> InputBox(const QString &texto, const QString &titulo,
                                const QString &propuesto)
{
    std::optional<QString> respuesta;
    if (g_texto != nullptr) {
        respuesta = g_texto->pedirTexto(texto, titulo, propuesto);
    } else if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr) {
        bool aceptado = false;
        const QString tecleado = QInputDialog::getText(QApplication::activeWindow(), titulo, texto,
                                                       QLineEdit::Normal, propuesto, &aceptado);
        if (aceptado)
            respuesta = tecleado;
    }
    Sistema::DejoProcesarEventos();
    return respuesta;
}

std::optional<QString> PidoClave(const QString &texto, const QString &titulo)
{
    std::optional<QString> respuesta;
    if (g_texto != nullptr) {
        respuesta = g_texto->pedirTexto(texto, titulo, {});
    } else if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr) {
        bool aceptado = false;
        const QString tecleado = QInputDialog::getText(QApplication::activeWindow(), titulo, texto,
                                                       QLineEdit::Password, {}, &aceptado);
        if (aceptado)
            respuesta = tecleado;
    }
    Sistema::DejoProcesarEventos();
    return respuesta;
}

} // namespace Dialogos
