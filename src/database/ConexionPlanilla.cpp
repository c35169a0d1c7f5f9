/*
 * Turns a worksheet or a delimited text file into a read-only recordset in memory. Open reads the
 * extended properties first, since they decide whether the data source is taken as a workbook or
 * as a folder, and only then looks at the source itself. Consulta picks the bracketed name out of
 * the command and passes it to the reader for that kind of source. Worksheet cells go through a
 * range and a typing step before they become rows, while text files are parsed whole by
 * ArchivoDelimitado. Failures go through one routine that records the error and returns false.
 */
#include "ConexionPlanilla.h"

#include "NumerosYParametros.h"
#include "Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The provider's own error numbers, which its errors carry as SQL state and native error.
namespace Codigo {
constexpr int kArchivoInexistente = NumeroError::kArchivoInexistente;
constexpr int kObjetoInexistente = 3011;
constexpr int kRutaInvalida = 3044;
constexpr int kArchivoIlegible = 3051;
constexpr int kConsultaInvalida = 3131;
constexpr int kOrigenDesconocido = 3170;
constexpr int kFormatoInvalido = 3274;
constexpr int kConexionCerrada = 3704;
} // namespace Codigo

bool esSi(const QString &valor)
{
    return valor.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0 ||
           valor.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// The items of the extended properties, split at the ";" that are not a layout's separator
// ("FMT=Delimited(;)").
QStringList partesDePropiedades(const QString &texto)
{
    // "TEXT;FMT=Delimited(;);HDR=No" gives three parts, because the ";" met at depth 1 is kept as
    // text. Blank parts are dropped, so a closing ";" adds nothing, and a "(" left open takes the
    // rest of the text into its part.
    QStringList partes;
    QString parte;
    int parentesis = 0;
    for (const QChar c : texto) {
        if (c == QLatin1Char(';') && parentesis == 0) {
            if (!parte.trimmed().isEmpty())
                partes << parte;
            parte.clear();
            continue;
        }
        if (c == QLatin1Char('('))
            ++parentesis;
        else if (c == QLatin1Char(')') && parentesis > 0)
            --parentesis;
        parte += c;
    }
    if (!parte.trimmed().isEmpty())
        partes << parte;
    return partes;
}

enum class Especie { Ninguna, Texto, Numero, Logico, Fecha };

// Ninguna is the empty cell, which has no say in whether a column is mixed. A value of a type not
// named here counts as text.
Especie especieDe(const QVariant &valor)
{
    switch (valor.typeId()) {
    case QMetaType::Double:
        return Especie::Numero;
    case QMetaType::Bool:
        return Especie::Logico;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Especie::Fecha;
    case QMetaType::UnknownType:
        return Especie::Ninguna;
    default:
        return Especie::Texto;
    }
}

// A worksheet range: 1-based first and last row and column, 0 where the range leaves the end
// open (to the sheet's last row or column holding a value).
struct Rango
{
    qsizetype fila = 1;
    qsizetype columna = 1;
    qsizetype ultimaFila = 0;
    qsizetype ultimaColumna = 0;
};

// "A2:Z500", "A:F", "B3" or nothing (the whole sheet).
bool leoRango(const QString &texto, Rango &rango)
{
    static const QRegularExpression forma(
        QStringLiteral("^([A-Z]{1,3})(\\d*)(?::([A-Z]{1,3})(\\d*))?$"),
        QRegularExpression::CaseInsensitiveOption);
    // Starting from the defaults makes an empty text mean row 1, column 1 and both ends open,
    // which is the whole sheet.
    rango = {};
    if (texto.isEmpty())
        return true;
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return false;
    const auto numero = [](const QString &digitos) { return digitos.toLongLong(); };
    // "A2:Z500" gives rows 2 to 500 of columns 1 to 26; "A:F" gives columns 1 to 6 from row 1 with
    // the last row open (0); "B3" gives row 3 and column 2 as both start and end.
    rango.columna = LibroDeCalculo::numeroDeColumna(m.captured(1));
    rango.fila = m.captured(2).isEmpty() ? 1 : numero(m.captured(2));
    if (m.hasCaptured(3)) {
        rango.ultimaColumna = LibroDeCalculo::numeroDeColumna(m.captured(3));
        rango.ultimaFila = m.captured(4).isEmpty() ? 0 : numero(m.captured(4));
    } else {
        // One cell; a column alone is the whole column.
        rango.ultimaColumna = rango.columna;
        rango.ultimaFila = m.captured(2).isEmpty() ? 0 : rango.fila;
    }
    // Ranges that run backwards are refused, such as C1:A5, whose last column 1 comes before 3. A
    // first row of 0 is refused too, because the first row and column become indexes by taking one
    // away.
    return rango.columna > 0 && rango.fila > 0 && rango.ultimaColumna >= rango.columna &&
           (rango.ultimaFila == 0 || rango.ultimaFila >= rango.fila);
}

// The range of the cells as a table: the first row its column names when the header setting
// says so, and the columns that mix kinds of values (numbers and text, say) all text.
void tablaDeRango(const LibroDeCalculo::Celdas &celdas, const Rango &rango, bool encabezado,
                  QStringList &columnas, std::vector<QList<QVariant>> &filas)
{
    const qsizetype total = static_cast<qsizetype>(celdas.size());
    const qsizetype desde = rango.fila - 1;
    // The end is clipped to the rows the sheet has. A range that starts below them, say row 100 of
    // a sheet of 10, gives desde 99 and hasta 10: no loop runs, and the result has neither columns
    // nor rows.
    const qsizetype hasta = rango.ultimaFila == 0 ? total : std::min(rango.ultimaFila, total);
    qsizetype usadas = 0;
    for (qsizetype f = desde; f < hasta; ++f)
        usadas = std::max(usadas, celdas[static_cast<std::size_t>(f)].size());
    // The width follows the widest row inside the range, not the range as written: for B1:D9 over
    // rows of at most 3 cells, col0 is 1, colFin is min(4, 3) = 3 and two columns come out. The
    // floor of 0 covers a range that starts to the right of all cells.
    const qsizetype col0 = rango.columna - 1;
    const qsizetype colFin =
        rango.ultimaColumna == 0 ? usadas : std::min(rango.ultimaColumna, usadas);
    const qsizetype ancho = std::max<qsizetype>(0, colFin - col0);
    const auto fila = [&](qsizetype f) {
        return celdas[static_cast<std::size_t>(f)].mid(col0, ancho);
    };

    qsizetype primera = desde;
    QList<QVariant> nombres;
    // Taking the heading row moves primera past it, so it is neither returned as data nor counted
    // when the kinds of a column are compared: a text heading over numbers does not make the
    // column mixed.
    if (encabezado && desde < hasta)
        nombres = fila(primera++);
    for (qsizetype c = 0; c < ancho; ++c) {
        const QString nombre = ConexionPlanilla::TextoDeCelda(nombres.value(c)).trimmed();
        // Columns without a heading are numbered from the start of the range, not of the sheet:
        // C:D without headings gives F1 and F2.
        columnas << (nombre.isEmpty() ? QStringLiteral("F%1").arg(c + 1) : nombre);
    }
    // Each row keeps only the cells it has: those it lacks read as null.
    for (qsizetype f = primera; f < hasta; ++f)
        filas.push_back(fila(f));
    // The kinds of each column, over the cells each row has: a sheet of many short rows and
    // one long one costs its cells, not its rows times its widest row.
    std::vector<Especie> especies(static_cast<std::size_t>(ancho), Especie::Ninguna);
    std::vector<bool> mezclas(static_cast<std::size_t>(ancho), false);
    for (const QList<QVariant> &valores : filas) {
        for (qsizetype c = 0; c < valores.size(); ++c) {
            const Especie e = especieDe(valores[c]);
            const auto i = static_cast<std::size_t>(c);
            if (e == Especie::Ninguna)
                continue;
            // Comparing with the last kind seen is enough, since a column with two kinds must
            // change at some row, and the mark stays once set. With 5, an empty cell and "x", the
            // empty cell is skipped and the text differs from the number, so the column is mixed.
            if (especies[i] != Especie::Ninguna && e != especies[i])
                mezclas[i] = true;
            especies[i] = e;
        }
    }
    // The conversion needs its own pass, because the value that makes a column mixed may be in its
    // last row, after numbers already gone by. Empty cells stay null instead of becoming empty
    // texts.
    for (QList<QVariant> &valores : filas)
        for (qsizetype c = 0; c < valores.size(); ++c)
            if (mezclas[static_cast<std::size_t>(c)] && valores[c].isValid())
                valores[c] = ConexionPlanilla::TextoDeCelda(valores[c]);
}

} // namespace

QString ConexionPlanilla::TextoDeCelda(const QVariant &valor)
{
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 is written as 0.3.
    // Numbers of 1e15 and above come out with an exponent.
    if (valor.typeId() == QMetaType::Double)
        return QString::number(valor.toDouble(), 'g', 15)
            .replace(QLatin1Char('.'), RutinasGenerales::MarcasRegionales().decimal);
    return valor.toString();
}

// Replaces the error list with this one error and returns false, so that a caller can report and
// leave in one statement. Number is the same for every failure here; what tells them apart is the
// code, carried in SQLState and NativeError.
bool ConexionPlanilla::fallo(int codigo, const QString &descripcion)
{
    ErrorBaseDatos e;
    e.Number = NumeroError::kFalloProveedor;
    e.Description = descripcion;
    e.Source = QStringLiteral("ConexionPlanilla");
    e.SQLState = QString::number(codigo);
    e.NativeError = QString::number(codigo);
    m_errores = {e};
    return false;
}

bool ConexionPlanilla::leoPropiedades()
{
    QString texto = ExtendedProperties.trimmed();
    // One enclosing pair of quotes is removed; the length test keeps a lone quote from being taken
    // as both ends.
    if (texto.size() >= 2 && texto.startsWith(QLatin1Char('"')) && texto.endsWith(QLatin1Char('"')))
        texto = texto.mid(1, texto.size() - 2);
    const QStringList partes = partesDePropiedades(texto);
    const QString origen = partes.value(0).trimmed();
    // The workbook kind is known by its first letters, so whatever version follows "Excel" is
    // accepted, while "TEXT" must be the whole part.
    if (origen.startsWith(QLatin1String("Excel"), Qt::CaseInsensitive))
        m_clase = Clase::Libro;
    else if (origen.compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0)
        m_clase = Clase::Texto;
    else
        return fallo(Codigo::kOrigenDesconocido,
                     QStringLiteral("No se conoce el tipo de origen de datos '") + origen +
                         QStringLiteral("'."));
    // Settings of an earlier Open must not carry over to properties that no longer mention them.
    m_formato = {};
    for (qsizetype i = 1; i < partes.size(); ++i) {
        // A part without "=" is all key with an empty value: left(-1) returns the whole text.
        const qsizetype igual = partes[i].indexOf(QLatin1Char('='));
        const QString clave = partes[i].left(igual).trimmed();
        const QString valor = igual < 0 ? QString() : partes[i].mid(igual + 1).trimmed();
        const auto es = [&](const char *nombre) {
            return clave.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
        };
        // A value other than Yes or True turns the headings off, even an empty one. Keys that no
        // branch knows, such as IMEX, are passed over without an error.
        if (es("HDR")) {
            m_formato.encabezado = esSi(valor);
        } else if (m_clase == Clase::Texto && es("FMT") &&
                   !ArchivoDelimitado::aplicoClase(valor, m_formato)) {
            // Reached only when the value was refused. An accepted one has already been written to
            // m_formato by the call inside the condition, and the chain then goes on without a
            // match.
            return fallo(Codigo::kOrigenDesconocido,
                         QStringLiteral("No se conoce el formato de texto '") + valor +
                             QStringLiteral("'."));
        } else if (m_clase == Clase::Texto && es("CharacterSet") &&
                   !ArchivoDelimitado::aplicoJuegoDeCaracteres(valor, m_formato)) {
            return fallo(Codigo::kOrigenDesconocido,
                         QStringLiteral("No se conoce el juego de caracteres '") + valor +
                             QStringLiteral("'."));
        }
    }
    return true;
}

bool ConexionPlanilla::Open()
{
    // Closing comes first because it also empties the error list: done later, it would wipe the
    // error that leoPropiedades has just recorded. A failed Open therefore leaves the connection
    // closed, even if it was open before.
    Close();
    if (!leoPropiedades())
        return false;
    if (m_clase == Clase::Texto) {
        // Only the folder is checked here; its files are looked for when a command names one.
        if (!QFileInfo(DataSource).isDir())
            return fallo(Codigo::kRutaInvalida, QStringLiteral("'") + DataSource +
                                                    QStringLiteral("' no es una carpeta válida."));
    } else if (!m_libro.abro(DataSource)) {
        return fallo(m_libro.fallo() == LibroDeCalculo::Fallo::ArchivoInexistente
                         ? Codigo::kArchivoInexistente
                         : Codigo::kFormatoInvalido,
                     m_libro.error());
    }
    m_abierta = true;
    return true;
}

void ConexionPlanilla::Close()
{
    m_abierta = false;
    m_libro = LibroDeCalculo();
    // Errors must be read before closing, since they go with the connection. Recordsets already
    // filled keep their rows, which they hold in memory.
    m_errores.clear();
}

QStringList ConexionPlanilla::TablasDelEsquema() const
{
    static const QRegularExpression simple(QStringLiteral("^\\w+$"));
    QStringList tablas;
    if (!m_abierta || m_clase != Clase::Libro)
        return tablas;
    for (const QString &hoja : m_libro.hojas()) {
        const QString tabla = hoja + QLatin1Char('$');
        // The sheet Hoja1 is listed as Hoja1$, and Lista de Precios as 'Lista de Precios$' with
        // the "$" inside the apostrophes. Without Unicode properties \w covers ASCII only, so a
        // name with an accented letter is enclosed as well.
        tablas << (simple.match(hoja).hasMatch() ? tabla
                                                 : QLatin1Char('\'') + tabla + QLatin1Char('\''));
    }
    return tablas;
}

bool ConexionPlanilla::Consulta(const QString &comando, Recordset &rst)
{
    // The pattern covers the whole command, so a column list, a WHERE or an ORDER BY after the
    // bracket is refused instead of ignored.
    static const QRegularExpression forma(
        QStringLiteral("^\\s*SELECT\\s+\\*\\s+FROM\\s+\\[(.+)\\]\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // The recordset is closed before anything is checked, so a failed query does not leave the
    // rows of an earlier one in it.
    rst.Close();
    m_errores.clear();
    if (!m_abierta)
        return fallo(Codigo::kConexionCerrada, QStringLiteral("La conexión está cerrada."));
    const QRegularExpressionMatch m = forma.match(comando);
    if (!m.hasMatch())
        return fallo(Codigo::kConsultaInvalida,
                     QStringLiteral("Sólo se leen consultas SELECT * FROM [origen]: ") + comando);
    return m_clase == Clase::Libro ? leoHoja(m.captured(1), rst) : leoArchivo(m.captured(1), rst);
}

bool ConexionPlanilla::leoHoja(const QString &fuente, Recordset &rst)
{
    // The last "$" parts the sheet from its range, so a sheet name may hold one itself:
    // Ventas$2024$A1:B5 is the range A1:B5 of Ventas$2024.
    const qsizetype pesos = fuente.lastIndexOf(QLatin1Char('$'));
    if (pesos < 0)
        return fallo(Codigo::kObjetoInexistente,
                     QStringLiteral("No se encontró la hoja '") + fuente + QStringLiteral("'."));
    // The sheet may come in apostrophes, as the table schema names it: 'Lista de Precios$'.
    QString hoja = fuente.left(pesos);
    QString rango = fuente.mid(pesos + 1);
    if (hoja.startsWith(QLatin1Char('\'')))
        hoja.remove(0, 1);
    if (hoja.endsWith(QLatin1Char('\'')))
        hoja.chop(1);
    // With the "$" inside the apostrophes, the closing one falls at the start of the range: 'Lista
    // de Precios$'A2:C9 leaves 'A2:C9 here. The check on the end of the sheet name serves the
    // other form, 'Lista de Precios'$A2:C9.
    if (rango.startsWith(QLatin1Char('\'')))
        rango.remove(0, 1);
    Rango r;
    if (!leoRango(rango.trimmed(), r))
        return fallo(Codigo::kObjetoInexistente, QStringLiteral("El rango '") + rango +
                                                     QStringLiteral("' de la hoja '") + hoja +
                                                     QStringLiteral("' no es válido."));
    LibroDeCalculo::Celdas celdas;
    if (!m_libro.leoHoja(hoja, celdas))
        return fallo(m_libro.fallo() == LibroDeCalculo::Fallo::HojaInexistente
                         ? Codigo::kObjetoInexistente
                         : Codigo::kFormatoInvalido,
                     m_libro.error());
    QStringList columnas;
    std::vector<QList<QVariant>> filas;
    tablaDeRango(celdas, r, m_formato.encabezado, columnas, filas);
    rst = Recordset::EnMemoria(columnas, std::move(filas), Recordset::Acceso::SoloLectura);
    return true;
}

bool ConexionPlanilla::leoArchivo(const QString &archivo, Recordset &rst)
{
    // The name is one file of the folder: nothing in it may lead elsewhere.
    if (archivo.isEmpty() || archivo.contains(QLatin1Char('/')) ||
        archivo.contains(QLatin1Char('\\')) || archivo == QLatin1String(".") ||
        archivo == QLatin1String(".."))
        return fallo(Codigo::kObjetoInexistente, QStringLiteral("'") + archivo +
                                                     QStringLiteral("' no es un nombre de archivo "
                                                                    "válido."));
    const QString ruta = QDir(DataSource).filePath(archivo);
    if (!QFileInfo(ruta).isFile())
        return fallo(Codigo::kArchivoInexistente,
                     QStringLiteral("No se pudo encontrar el archivo '") + ruta +
                         QStringLiteral("'."));
    // The schema is applied to a copy, because what it says of one file must not reach the next
    // file read through the same connection.
    ArchivoDelimitado::Formato formato = m_formato;
    QString error;
    if (!ArchivoDelimitado::aplicoEsquema(DataSource, archivo, formato, error))
        return fallo(Codigo::kFormatoInvalido, error);
    QFile texto(ruta);
    if (!texto.open(QIODevice::ReadOnly))
        return fallo(Codigo::kArchivoIlegible, QStringLiteral("No se pudo leer el archivo '") +
                                                   ruta + QStringLiteral("': ") +
                                                   texto.errorString() + QLatin1Char('.'));
    ArchivoDelimitado::Tabla tabla;
    if (!ArchivoDelimitado::leo(texto.readAll(), formato, tabla, error))
        return fallo(Codigo::kFormatoInvalido, QStringLiteral("No se puede leer el archivo '") +
                                                   ruta + QStringLiteral("'. ") + error);
    // The rows are moved into the recordset, not copied; tabla is not used after this.
    rst = Recordset::EnMemoria(tabla.columnas, std::move(tabla.filas),
                               Recordset::Acceso::SoloLectura);
    return true;
}
