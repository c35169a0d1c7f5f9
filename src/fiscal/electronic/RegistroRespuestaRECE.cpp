/*
 * Walks an answer file line by line and cuts its records into fields by position. RecorroArchivo
 * hands over each decoded line, DefectoDeLinea judges it, and LeoAceptado or LeoRechazado turns it
 * into a record. These two test only the first character, so a caller that must refuse damaged
 * records asks DefectoDeLinea first.
 */
#include "RegistroRespuestaRECE.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "LineasDanadas.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

namespace RespuestaRECE {

namespace {

// Positions count from 1: (2, 8) takes indexes 1 to 8. Past the end of the line the result is
// shorter or empty, never an error.
QString campo(const QString &linea, int posicion, int largo)
{
    return linea.mid(posicion - 1, largo);
}

QDate fechaF136(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("yyyyMMdd"));
}

} // namespace

bool RecorroArchivo(const QString &ruta, const std::function<bool(const QString &linea)> &cadaLinea)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        Dialogos::MsgBox(ruta + QStringLiteral(": ") + archivo.errorString(),
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
        return false;
    }
    // Into one buffer kept from line to line; a longer line comes in pieces, each of them
    // longer than any record, which the check refuses.
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    while (true) {
        qint64 largo = archivo.readLine(buffer.data(), buffer.size());
        if (largo <= 0)
            break;
        if (buffer[largo - 1] == '\n')
            --largo;
        // A line with nothing but its line end is down to length 0 here, and the test keeps the
        // index from going to -1.
        if (largo > 0 && buffer[largo - 1] == '\r')
            --largo;
        if (!cadaLinea(
                CodePage::desdeWindows1252(QByteArray::fromRawData(buffer.constData(), largo))))
            break;
    }
    // True also when cadaLinea stopped the reading, so a caller that needs to know keeps its own
    // mark.
    return true;
}

QString DefectoDeLinea(const QString &linea)
{
    if (const QString defecto = DefectoDeTexto(linea); !defecto.isEmpty())
        return defecto;
    // Only kinds 2 and 4 have their fields checked; a line of another kind passes once its text
    // does.
    const bool aceptado = linea.startsWith(QLatin1Char('2'));
    if (!aceptado && !linea.startsWith(QLatin1Char('4')))
        return {};
    // The last field, the observation or the reason, may come with its blanks cut.
    const int largo = aceptado ? 157 : 143;
    // The length reaches the end of the last field checked: 150 + 8 - 1 = 157 for an accepted
    // record, 136 + 8 - 1 = 143 for a rejected one.
    if (linea.size() < largo)
        return QStringLiteral("es más corta que su registro (%1 de %2 caracteres).")
            .arg(linea.size())
            .arg(largo);
    static const QRegularExpression digitos(QStringLiteral("^\\d+$"));
    const auto noSeLee = [&](const char *que, int desde, int n) {
        // Both texts go in one arg call, so a %1 or %2 inside a damaged field is shown as it is
        // and not replaced.
        return QStringLiteral("%1 \"%2\" no se lee.")
            .arg(QString::fromUtf8(que), campo(linea, desde, n));
    };
    if (!fechaF136(campo(linea, 2, 8)).isValid())
        return noSeLee("la fecha de emisión", 2, 8);
    if (!digitos.match(campo(linea, 10, 2)).hasMatch())
        return noSeLee("el tipo de comprobante", 10, 2);
    if (!digitos.match(campo(linea, 12, 12)).hasMatch())
        return noSeLee("el número de comprobante", 12, 12);
    if (aceptado) {
        if (!digitos.match(campo(linea, 136, 14)).hasMatch())
            return noSeLee("el C.A.E.", 136, 14);
        if (!fechaF136(campo(linea, 150, 8)).isValid())
            return noSeLee("el vencimiento del C.A.E.", 150, 8);
    } else if (!fechaF136(campo(linea, 136, 8)).isValid()) {
        return noSeLee("la fecha de rechazo", 136, 8);
    }
    return {};
}

std::optional<Aceptado> LeoAceptado(const QString &linea)
{
    if (!linea.startsWith(QLatin1Char('2')))
        return std::nullopt;
    return Aceptado{fechaF136(campo(linea, 2, 8)),   campo(linea, 10, 2).trimmed(),
                    campo(linea, 12, 12).trimmed(),  campo(linea, 136, 14).trimmed(),
                    fechaF136(campo(linea, 150, 8)), campo(linea, 158, 8).trimmed()};
}

std::optional<Rechazado> LeoRechazado(const QString &linea)
{
    if (!linea.startsWith(QLatin1Char('4')))
        return std::nullopt;
    return Rechazado{campo(linea, 10, 2).trimmed(),  campo(linea, 12, 12).trimmed(),
                     fechaF136(campo(linea, 2, 8)),  campo(linea, 32, 2).trimmed(),
                     campo(linea, 34, 11).trimmed(), fechaF136(campo(linea, 136, 8)),
                     campo(linea, 144, 11).trimmed()};
}

} // namespace RespuestaRECE
