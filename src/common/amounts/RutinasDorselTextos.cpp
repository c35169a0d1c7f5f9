/*
 * Fills a marker in a template and passes a comment to a dialog through the shared TextoComentario
 * buffer.
 */
#include "RutinasDorselTextos.h"

#include <QStringList>

namespace RutinasDorsel {

void ReemplazoMarcador(QString &plantilla, const QString &valor)
{
    if (valor.isEmpty())
        return;
    const qsizetype donde = plantilla.indexOf(QString(valor.size(), QLatin1Char('/')));
    if (donde >= 0)
        plantilla.replace(donde, valor.size(), valor);
}

void LimpioComentario()
{
    TextoComentario.fill(QString());
}

QString PidoComentario(const QString &comentario, const std::function<void()> &dialogo)
{
    // Without this, lines of an earlier, longer comment would stay behind.
    LimpioComentario();
    const QStringList lineas = comentario.split(QStringLiteral("\r\n"));
    for (int i = 0; i < 4 && i < lineas.size(); ++i)
        TextoComentario[std::size_t(i)] = lineas.at(i);
    // Entry 50 carries the whole text in and out, so the dialog must leave its result there.
    TextoComentario[50] = comentario;
    if (dialogo)
        dialogo();
    return TextoComentario[50];
}

} // namespace RutinasDorsel
