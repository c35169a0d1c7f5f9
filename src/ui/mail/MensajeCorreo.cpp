#include "MensajeCorreo.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QTimeZone>

#include <optional>

namespace MensajeCorreo {

namespace {

// A header value on one line: line breaks in a value would start headers of their own.
QString unaLinea(const QString &valor)
{
    QString v = valor;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v.trimmed();
}

bool esAscii(const QString &t)
{
    for (const QChar c : t)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Non-ASCII header text as an encoded word.
QByteArray palabra(const QString &t)
{
    const QString v = unaLinea(t);
    if (esAscii(v))
        return v.toLatin1();
    return "=?UTF-8?B?" + v.toUtf8().toBase64() + "?=";
}

// A file name as a header parameter: quoted as it stands when that is safe, else spelt out
// as UTF-8 (RFC 2231 for "filename", an encoded word for the older "name"), so that a '"' or
// a backslash in it cannot end the parameter early.
bool esNombreLlano(const QString &nombre)
{
    for (const QChar c : nombre)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F || c == QLatin1Char('"') ||
            c == QLatin1Char('\\'))
            return false;
    return true;
}

QByteArray parametroNombre(const QByteArray &parametro, const QString &nombre)
{
    if (esNombreLlano(nombre))
        return parametro + "=\"" + nombre.toLatin1() + "\"";
    if (parametro == "name")
        return parametro + "=\"=?UTF-8?B?" + nombre.toUtf8().toBase64() + "?=\"";
    return parametro + "*=UTF-8''" + nombre.toUtf8().toPercentEncoding("!#$&+-.^_`|~");
}

QByteArray direcciones(const QStringList &lista)
{
    QByteArrayList partes;
    for (const QString &d : lista)
        partes << "<" + unaLinea(d).toUtf8() + ">";
    return partes.join(", ");
}

// Quoted-printable, lines of at most 76 characters; CR LF line ends.
QByteArray imprimibleCitado(const QString &texto)
{
    QString normal = texto;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray salida;
    const QList<QByteArray> lineas = normal.toUtf8().split('\n');
    for (qsizetype n = 0; n < lineas.size(); ++n) {
        const QByteArray &linea = lineas[n];
        QByteArray actual;
        for (qsizetype i = 0; i < linea.size(); ++i) {
            const auto c = static_cast<unsigned char>(linea[i]);
            const bool ultimo = i == linea.size() - 1;
            QByteArray pieza;
            if ((c >= 33 && c <= 126 && c != '=') || (c == ' ' && !ultimo) ||
                (c == '\t' && !ultimo))
                pieza = QByteArray(1, static_cast<char>(c));
            else
                pieza = "=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            if (actual.size() + pieza.size() > 75) {
                salida += actual + "=\r\n";
                actual.clear();
            }
            actual += pieza;
        }
        salida += actual;
        if (n + 1 < lineas.size())
            salida += "\r\n";
    }
    return salida;
}

// The content type of an attachment by its file name, so that the mail program opens a PDF as
// a PDF; a name it does not know is plain data.
QByteArray tipoDe(const QString &ruta)
{
    const QMimeType tipo = QMimeDatabase().mimeTypeForFile(ruta, QMimeDatabase::MatchExtension);
    return tipo.isValid() && !tipo.isDefault() ? tipo.name().toLatin1()
                                               : QByteArray("application/octet-stream");
}

QByteArray base64(const QByteArray &datos)
{
    const QByteArray b = datos.toBase64();
    QByteArray salida;
    for (qsizetype i = 0; i < b.size(); i += 76)
        salida += b.mid(i, 76) + "\r\n";
    return salida;
}

} // namespace

QString FechaEncabezado(const QDateTime &momento)
{
    static const char *dias[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *meses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int desvio = momento.offsetFromUtc() / 60;
    const int absoluto = std::abs(desvio);
    return QString::fromLatin1(dias[momento.date().dayOfWeek() - 1]) + QStringLiteral(", ") +
           QString::number(momento.date().day()) + QLatin1Char(' ') +
           QString::fromLatin1(meses[momento.date().month() - 1]) + QLatin1Char(' ') +
           QString::number(momento.date().year()) + QLatin1Char(' ') +
           momento.time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') +
           (desvio < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QString::number(absoluto / 60).rightJustified(2, QLatin1Char('0')) +
           QString::number(absoluto % 60).rightJustified(2, QLatin1Char('0'));
}

std::optional<QByteArray> Armo(const Mensaje &m, QString &faltante)
{
    faltante.clear();
    QByteArray cabecera;
    if (!m.prioridad.trimmed().isEmpty())
        cabecera += "X-Priority: " + unaLinea(m.prioridad).toLatin1() + "\r\n";
    cabecera += "From: <" + unaLinea(m.de).toUtf8() + ">\r\n";
    cabecera += "To: " + direcciones(m.para) + "\r\n";
    if (!m.conCopia.isEmpty())
        cabecera += "Cc: " + direcciones(m.conCopia) + "\r\n";
    cabecera += "Subject: " + palabra(m.asunto) + "\r\n";
    cabecera += "Date: " + FechaEncabezado(QDateTime::currentDateTime()).toLatin1() + "\r\n";
    cabecera += "MIME-Version: 1.0\r\n";
    const QByteArray texto = "Content-Type: text/plain; charset=UTF-8\r\n"
                             "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
                             imprimibleCitado(m.texto) + "\r\n";
    if (m.adjuntos.isEmpty())
        return cabecera + texto;

    const QByteArray limite =
        "=_Tmox7_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    QByteArray cuerpo = cabecera + "Content-Type: multipart/mixed; boundary=\"" + limite +
                        "\"\r\n\r\n--" + limite + "\r\n" + texto;
    for (const QString &ruta : m.adjuntos) {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly)) {
            faltante = ruta;
            return std::nullopt;
        }
        const QString nombre = unaLinea(QFileInfo(ruta).fileName());
        cuerpo += "--" + limite + "\r\nContent-Type: " + tipoDe(ruta) + "; " +
                  parametroNombre("name", nombre) +
                  "\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; " +
                  parametroNombre("filename", nombre) + "\r\n\r\n" + base64(archivo.readAll());
    }
    return cuerpo + "--" + limite + "--\r\n";
}

} // namespace MensajeCorreo
