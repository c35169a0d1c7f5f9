/*
 * Walks the chosen rows of a grid model and turns their cells into delimited or HTML text for a
 * file that appears only when finished. RecorroFilas drives the walk through a callback, and
 * Valor, TextoRegional and CampoDelimitado or FilaHtml shape what each row gives. ArchivoExportado
 * goes in order: Abro, then Linea or Bytes, then Termino or Descarto. The first failure sets
 * m_fallo, after which writes do nothing and Termino answers false, so a caller may check only at
 * the end.
 */
#include "ArchivosExportacion.h"

#include "CodePage.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesTextos.h"
#include "SalidaListado.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace ArchivosExportacion {

namespace {

QByteArray celdasHtml(const QStringList &textos, const char *etiqueta)
{
    QString linea = QStringLiteral("<tr>");
    // Both values go in with a single arg call, so a cell holding "%1" is not taken for a
    // placeholder.
    for (const QString &t : textos)
        linea += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(etiqueta), t.toHtmlEscaped());
    return (linea + QStringLiteral("</tr>\r\n")).toUtf8();
}

} // namespace

int RecorroFilas(QAbstractItemModel &modelo, const Filas &filas,
                 const std::function<bool(int)> &fila)
{
    int visitadas = 0;
    switch (filas.Cuales) {
    case Registros::Todos:
        // The row count is asked again at each step because fetchMore makes it grow: with pages of
        // 100, reaching f = 100 brings the second page.
        for (int f = 0;; ++f) {
            while (f >= modelo.rowCount() && modelo.canFetchMore({}))
                modelo.fetchMore({});
            if (f >= modelo.rowCount())
                break;
            // Counted before the callback answers, so the row that stops the walk is included:
            // stopping at the third gives 3.
            ++visitadas;
            if (!fila(f))
                break;
        }
        break;
    case Registros::Seleccionados:
        for (const int f : filas.Seleccionadas) {
            // A chosen row outside those already read is skipped, neither fetched nor counted.
            if (f < 0 || f >= modelo.rowCount())
                continue;
            ++visitadas;
            if (!fila(f))
                break;
        }
        break;
    case Registros::Activo:
        if (filas.Actual >= 0 && filas.Actual < modelo.rowCount()) {
            ++visitadas;
            fila(filas.Actual);
        }
        break;
    }
    return visitadas;
}

int CantidadFilas(const QAbstractItemModel &modelo, const Filas &filas)
{
    switch (filas.Cuales) {
    case Registros::Todos:
        return modelo.canFetchMore({}) ? -1 : modelo.rowCount();
    case Registros::Seleccionados:
        return int(filas.Seleccionadas.size());
    case Registros::Activo:
        return 1;
    }
    return 0;
}

QVariant Valor(const QAbstractItemModel &modelo, int fila, int columna)
{
    const QModelIndex i = modelo.index(fila, columna);
    const QVariant v = modelo.data(i, Qt::EditRole);
    // A typed NULL is still a valid QVariant, so it is returned as it is and does not fall back to
    // the display text.
    return v.isValid() ? v : modelo.data(i, Qt::DisplayRole);
}

bool EsTexto(const QVariant &valor)
{
    const int tipo = valor.metaType().id();
    return tipo == QMetaType::QString || tipo == QMetaType::QByteArray || tipo == QMetaType::QChar;
}

QString TextoRegional(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    switch (valor.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Fifteen significant digits drop the binary noise of a double: 0.1 + 0.2 goes out as 0.3.
        QString t = QLocale::c().toString(valor.toDouble(), 'g', 15);
        t.replace(QLatin1Char('.'), RutinasGenerales::MarcasRegionales().decimal);
        return t;
    }
    // Files keep one fixed form of date, whatever the screens show: other programs read them.
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime d = valor.toDateTime();
        // Midnight exactly counts as having no time, and only the date is written.
        return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy"))
                                       : d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return RutinasGenerales::SinEspaciosFinales(valor.toString());
    }
}

QString CampoDelimitado(const QString &texto, const QString &separador, const QString &comillas)
{
    if (comillas.isEmpty())
        return Entrecomillo(texto, separador);
    QString t = texto;
    // With a double quote as the mark, a"b becomes "a""b".
    t.replace(comillas, comillas + comillas);
    return comillas + t + comillas;
}

ArchivoExportado::ArchivoExportado(const QString &ruta) : m_archivo(ruta)
{
}

bool ArchivoExportado::Abro()
{
    if (m_archivo.open(QIODevice::WriteOnly))
        return true;
    m_error = m_archivo.errorString();
    m_codigo = int(m_archivo.error());
    // Set here too, so that writes after a failed opening are refused by Bytes.
    m_fallo = true;
    return false;
}

bool ArchivoExportado::Linea(const QString &texto)
{
    return Bytes(CodePage::aWindows1252(texto + QStringLiteral("\r\n")));
}

bool ArchivoExportado::Bytes(const QByteArray &bytes)
{
    if (m_fallo)
        return false;
    // A short write is a failure as well, not only an error of the device.
    if (m_archivo.write(bytes) == bytes.size())
        return true;
    return fallo();
}

bool ArchivoExportado::Termino()
{
    if (m_fallo) {
        m_archivo.cancelWriting();
        return false;
    }
    // The buffered bytes go out first: a disk that takes only part of them fails here, where
    // the commit alone would keep the short file.
    if (m_archivo.flush() && m_archivo.commit())
        return true;
    return fallo();
}

void ArchivoExportado::Descarto()
{
    // After cancelWriting the commit keeps nothing: it removes the temporary file and leaves an
    // existing one at the path untouched.
    m_archivo.cancelWriting();
    m_archivo.commit();
}

bool ArchivoExportado::fallo()
{
    // The error is read before cancelWriting, which puts its own in its place.
    m_error = m_archivo.errorString();
    m_codigo = int(m_archivo.error());
    m_fallo = true;
    m_archivo.cancelWriting();
    return false;
}

QByteArray InicioHtml(const QStringList &titulos, const QString &estilo)
{
    QByteArray html = "<!DOCTYPE html>\r\n<html>\r\n<head><meta charset=\"utf-8\"></head>\r\n"
                      "<body>\r\n<table border=\"1\"";
    if (!estilo.trimmed().isEmpty())
        html += " class=\"" + estilo.trimmed().toHtmlEscaped().toUtf8() + "\"";
    return html + ">\r\n" + celdasHtml(titulos, "th");
}

QByteArray FilaHtml(const QStringList &textos)
{
    return celdasHtml(textos, "td");
}

QByteArray FinHtml()
{
    return "</table>\r\n</body>\r\n</html>\r\n";
}

QString SinExtension(const QString &ruta, QString *extension)
{
    const QFileInfo info(ruta);
    const QString nombre = info.fileName();
    // Searched in the last component only: "a.b/datos.txt" gives "a.b/datos" and "txt", while
    // "a.b/datos" comes back whole and leaves `extension` as it was.
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    if (punto < 0)
        return ruta;
    if (extension != nullptr)
        *extension = nombre.mid(punto + 1);
    return ruta.left(ruta.size() - (nombre.size() - punto));
}

} // namespace ArchivosExportacion
