#include "ArchivoDelimitado.h"

#include "ArchivoIni.h"
#include "CodePage.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace ArchivoDelimitado {

namespace {

using Registros = std::vector<QList<QVariant>>;

QVariant valorDe(const QString &campo)
{
    return campo.isEmpty() ? QVariant() : QVariant(campo);
}

QString textoDe(const QByteArray &contenido, bool utf8)
{
    // A file that says it is UTF-8 is read as such, whatever the layout says.
    if (contenido.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(contenido.mid(3));
    return utf8 ? QString::fromUtf8(contenido) : CodePage::desdeWindows1252(contenido);
}

bool registrosDelimitados(const QString &t, QChar separador, Registros &registros, QString &error)
{
    const QChar comilla = QLatin1Char('"');
    QList<QVariant> registro;
    QString campo;
    bool entrecomillado = false; // the field began with a quote
    bool enComillas = false;
    bool hayAlgo = false; // the record has a character or a separator
    qsizetype linea = 1;
    qsizetype lineaComillas = 0;
    const auto cierroCampo = [&] {
        registro << valorDe(campo);
        campo.clear();
        entrecomillado = false;
    };
    const auto cierroRegistro = [&] {
        if (hayAlgo) {
            cierroCampo();
            registros.push_back(std::move(registro));
        }
        registro.clear();
        campo.clear();
        entrecomillado = false;
        hayAlgo = false;
    };
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (enComillas) {
            if (c != comilla) {
                if (c == QLatin1Char('\n'))
                    ++linea;
                campo += c;
            } else if (i + 1 < t.size() && t[i + 1] == comilla) {
                campo += comilla;
                ++i;
            } else {
                enComillas = false;
            }
        } else if (c == comilla && campo.isEmpty() && !entrecomillado) {
            enComillas = entrecomillado = hayAlgo = true;
            lineaComillas = linea;
        } else if (c == separador) {
            cierroCampo();
            hayAlgo = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < t.size() && t[i + 1] == QLatin1Char('\n'))
                ++i;
            ++linea;
            cierroRegistro();
        } else {
            campo += c;
            hayAlgo = true;
        }
    }
    if (enComillas) {
        error = QStringLiteral("Las comillas abiertas en la línea %1 no se cierran.")
                    .arg(lineaComillas);
        return false;
    }
    cierroRegistro();
    return true;
}

bool registrosDeAnchoFijo(const QString &t, const QList<Columna> &columnas, Registros &registros,
                          QString &error)
{
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        if (columnas[i].ancho <= 0) {
            error = QStringLiteral("El archivo es de ancho fijo y no se da el ancho de la "
                                   "columna %1.")
                        .arg(i + 1);
            return false;
        }
    }
    if (columnas.isEmpty()) {
        error = QStringLiteral("El archivo es de ancho fijo y no se dan sus columnas.");
        return false;
    }
    static const QRegularExpression finDeLinea(QStringLiteral("\r\n|\n|\r"));
    for (const QString &linea : t.split(finDeLinea)) {
        if (linea.isEmpty())
            continue;
        // The row ends with the line: the columns past it are null, as in a shorter row.
        QList<QVariant> registro;
        qsizetype desde = 0;
        for (qsizetype i = 0; i < columnas.size() && desde < linea.size(); ++i) {
            registro << valorDe(linea.mid(desde, columnas[i].ancho).trimmed());
            desde += columnas[i].ancho;
        }
        registros.push_back(std::move(registro));
    }
    return true;
}

// A column of the schema file: "name type", "name type Width n", "\"long name\" type ...".
// The type is recognised so that it is not taken for part of a name written without quotes.
bool columnaDelEsquema(QString valor, Columna &columna)
{
    static const QStringList tipos = {
        QStringLiteral("Bit"),      QStringLiteral("Boolean"),  QStringLiteral("Byte"),
        QStringLiteral("Short"),    QStringLiteral("Integer"),  QStringLiteral("Long"),
        QStringLiteral("Currency"), QStringLiteral("Single"),   QStringLiteral("Float"),
        QStringLiteral("Double"),   QStringLiteral("Decimal"),  QStringLiteral("Numeric"),
        QStringLiteral("Date"),     QStringLiteral("DateTime"), QStringLiteral("Text"),
        QStringLiteral("Char"),     QStringLiteral("Memo"),     QStringLiteral("LongChar")};
    valor = valor.trimmed();
    QString nombre;
    if (valor.startsWith(QLatin1Char('"'))) {
        const qsizetype fin = valor.indexOf(QLatin1Char('"'), 1);
        if (fin < 0)
            return false;
        nombre = valor.mid(1, fin - 1);
        valor = valor.mid(fin + 1);
    }
    // Words between blanks; simplified() makes each run of blanks one space.
    QStringList partes = valor.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto ancho = std::find_if(partes.cbegin(), partes.cend(), [](const QString &p) {
        return p.compare(QLatin1String("Width"), Qt::CaseInsensitive) == 0;
    });
    if (ancho != partes.cend()) {
        const qsizetype i = ancho - partes.cbegin();
        columna.ancho = partes.value(i + 1).toInt();
        partes = partes.mid(0, i);
    }
    if (!partes.isEmpty() && tipos.contains(partes.last(), Qt::CaseInsensitive) &&
        (!nombre.isEmpty() || partes.size() > 1))
        partes.removeLast();
    if (nombre.isEmpty())
        nombre = partes.join(QLatin1Char(' '));
    columna.nombre = nombre;
    return !nombre.isEmpty();
}

} // namespace

bool aplicoClase(const QString &nombre, Formato &formato)
{
    static const QRegularExpression delimitado(QStringLiteral("^Delimited(?:\\((.)\\))?$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString n = nombre.trimmed();
    if (n.compare(QLatin1String("CSVDelimited"), Qt::CaseInsensitive) == 0) {
        formato.clase = Clase::Delimitado;
        formato.separador = QLatin1Char(',');
        return true;
    }
    if (n.compare(QLatin1String("TabDelimited"), Qt::CaseInsensitive) == 0) {
        formato.clase = Clase::Delimitado;
        formato.separador = QLatin1Char('\t');
        return true;
    }
    if (n.compare(QLatin1String("FixedLength"), Qt::CaseInsensitive) == 0) {
        formato.clase = Clase::AnchoFijo;
        return true;
    }
    const QRegularExpressionMatch m = delimitado.match(n);
    if (!m.hasMatch() || m.captured(1) == QLatin1String("\""))
        return false;
    formato.clase = Clase::Delimitado;
    formato.separador = m.hasCaptured(1) ? m.captured(1).front() : QLatin1Char(',');
    return true;
}

bool aplicoJuegoDeCaracteres(const QString &nombre, Formato &formato)
{
    const QString n = nombre.trimmed().toUpper();
    if (n == QLatin1String("ANSI") || n == QLatin1String("1252")) {
        formato.utf8 = false;
        return true;
    }
    if (n == QLatin1String("UTF-8") || n == QLatin1String("UTF8") || n == QLatin1String("65001")) {
        formato.utf8 = true;
        return true;
    }
    return false;
}

bool aplicoEsquema(const QString &carpeta, const QString &archivo, Formato &formato, QString &error)
{
    const QDir dir(carpeta);
    const QStringList esquemas = dir.entryList({QStringLiteral("schema.ini")}, QDir::Files);
    if (esquemas.isEmpty())
        return true;
    // The section is read once: a schema may name thousands of columns.
    QHash<QString, QString> claves;
    for (const auto &[clave, valor] :
         ArchivoIni::valores(dir.filePath(esquemas.front()), archivo)) {
        const QString llave = clave.toUpper();
        if (!claves.contains(llave)) // the first of a key written twice, as leo answers
            claves.insert(llave, valor);
    }
    if (claves.isEmpty())
        return true;
    const auto valor = [&](const QString &clave) -> std::optional<QString> {
        const auto v = claves.constFind(clave.toUpper());
        return v == claves.constEnd() ? std::nullopt : std::optional(*v);
    };
    const QString prefijo = QStringLiteral("El esquema de '") + archivo + QStringLiteral("' ");
    if (const auto clase = valor(QStringLiteral("Format"));
        clase && !aplicoClase(*clase, formato)) {
        error = prefijo + QStringLiteral("pide el formato '") + *clase +
                QStringLiteral("', que no se puede leer.");
        return false;
    }
    if (const auto juego = valor(QStringLiteral("CharacterSet"));
        juego && !aplicoJuegoDeCaracteres(*juego, formato)) {
        error = prefijo + QStringLiteral("pide el juego de caracteres '") + *juego +
                QStringLiteral("', que no se puede leer.");
        return false;
    }
    if (const auto encabezado = valor(QStringLiteral("ColNameHeader")))
        formato.encabezado = encabezado->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    QList<Columna> columnas;
    columnas.reserve(claves.size());
    for (int n = 1;; ++n) {
        const auto texto = valor(QStringLiteral("Col") + QString::number(n));
        if (!texto)
            break;
        Columna columna;
        if (!columnaDelEsquema(*texto, columna)) {
            error = prefijo + QStringLiteral("no da el nombre de la columna %1.").arg(n);
            return false;
        }
        columnas << columna;
    }
    if (!columnas.isEmpty())
        formato.columnas = columnas;
    return true;
}

bool leo(const QByteArray &contenido, const Formato &formato, Tabla &tabla, QString &error)
{
    tabla = {};
    const QString texto = textoDe(contenido, formato.utf8);
    Registros registros;
    const bool leido = formato.clase == Clase::AnchoFijo
                           ? registrosDeAnchoFijo(texto, formato.columnas, registros, error)
                           : registrosDelimitados(texto, formato.separador, registros, error);
    if (!leido)
        return false;

    QStringList delArchivo;
    std::size_t primera = 0;
    if (formato.encabezado && !registros.empty()) {
        for (const QVariant &v : registros.front())
            delArchivo << v.toString().trimmed();
        primera = 1;
    }
    qsizetype n = std::max(delArchivo.size(), formato.columnas.size());
    for (std::size_t i = primera; i < registros.size(); ++i)
        n = std::max(n, registros[i].size());
    for (qsizetype i = 0; i < n; ++i) {
        QString nombre =
            i < formato.columnas.size() ? formato.columnas[i].nombre : delArchivo.value(i);
        tabla.columnas << (nombre.isEmpty() ? QStringLiteral("F%1").arg(i + 1) : nombre);
    }
    tabla.filas.reserve(registros.size() - primera);
    for (std::size_t i = primera; i < registros.size(); ++i)
        tabla.filas.push_back(std::move(registros[i]));
    return true;
}

} // namespace ArchivoDelimitado
