/*
 * Formats error and trace records as lists of lines and appends them to a file. A caller builds
 * the header with Cabecera, passes it to RegistroError, and gives the result to Agrego; trace
 * records go from RegistroTraza to Agrego directly. Masking happens only in Agrego, so the lists
 * themselves may still hold secrets.
 */
#include "Bitacora.h"

#include "CodePage.h"
#include "Secretos.h"

#include <QFile>

namespace Bitacora {

QString Cabecera(const Identidad &quien, const QDateTime &cuando)
{
    return quien.version + QLatin1Char(' ') +
           cuando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QStringLiteral(" Usuario: ") +
           quien.usuario + QStringLiteral(" PC Name: ") + quien.computadora +
           QStringLiteral(" Usuario de red: ") + quien.usuarioDeRed;
}

// 5 gives " 5" and -5 gives "-5", which is why the label "Error Nro.:" ends without a blank.
QString NumeroConSigno(qint64 n)
{
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(qAbs(n));
}

QStringList RegistroError(const QString &cabecera, const QString &titulo,
                          const ErrorBaseDatos &error, const QString &sentencia)
{
    QStringList lineas;
    lineas << cabecera
           << QStringLiteral("       Operacion: ") + titulo + QStringLiteral(" Error Nro.:") +
                  NumeroConSigno(error.Number) + QStringLiteral("  Descripcion: ") +
                  error.Description
           << QStringLiteral("       Origen: ") + error.Source +
                  QStringLiteral("  Estado de SQL: ") + error.SQLState +
                  QStringLiteral("   Error nativo: ") + error.NativeError;
    if (!sentencia.trimmed().isEmpty())
        lineas << QStringLiteral("       Sentencia: ") + sentencia;
    // The empty line closes the record and separates it from the next one in the file.
    lineas << QString();
    return lineas;
}

QStringList RegistroTraza(const QString &sentencia, const QString &resultado)
{
    return {QStringLiteral("Sentencia: ") + sentencia, QStringLiteral("Resultado: ") + resultado,
            QString()};
}

// Creates the file when it is missing. On failure the result carries the file's error code and
// text, and the other fields keep their defaults.
std::optional<ErrorBaseDatos> Agrego(const QString &ruta, const QStringList &lineas)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Append)) {
        ErrorBaseDatos e;
        e.Number = static_cast<qint32>(archivo.error());
        e.Description = archivo.errorString();
        return e;
    }
    // Whatever a statement or a driver's message holds, no secret of this run is written down.
    QStringList ocultas;
    for (const QString &l : lineas)
        ocultas << Secretos::Oculto(l);
    // The line ends are made here; the file is opened without text mode, so Qt does not translate
    // them again.
    const QByteArray bytes = CodePage::lineasWindows(ocultas);
    // A short write counts as a failure too, though part of the record may then be in the file.
    if (archivo.write(bytes) != bytes.size()) {
        ErrorBaseDatos e;
        e.Number = static_cast<qint32>(archivo.error());
        e.Description = archivo.errorString();
        return e;
    }
    return std::nullopt;
}

} // namespace Bitacora
