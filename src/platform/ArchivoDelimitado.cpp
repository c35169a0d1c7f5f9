/*
 * Turns delimited or fixed-width text into rows of values, and fills a Formato from layout names
 * or a section of schema.ini. Lector brings blocks of the device into m_texto: hay asks for a
 * character, leoBloque decodes one more block when it is lacking, and the two row parsers advance
 * m_i over the text. A failure left in m_error ends the reading for good, while m_rechazo speaks
 * of one row only. A schema has to be applied before the Lector is built, since the Lector keeps
 * its own copy of the format.
 */
#include "ArchivoDelimitado.h"

#include "ArchivoIni.h"
#include "CodePage.h"
#include "LineasDanadas.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace ArchivoDelimitado {

namespace {

using Registros = std::vector<QList<QVariant>>;

// Only the text counts: a field written as an empty pair of quotes is null too.
QVariant valorDe(const QString &campo)
{
    return campo.isEmpty() ? QVariant() : QVariant(campo);
}

// Where the bytes' last whole UTF-8 sequence ends: before a lead byte whose sequence the bytes
// cut short, else at their end.
qsizetype corteUtf8(const QByteArray &bytes)
{
    const qsizetype n = bytes.size();
    // Looks back for the last lead byte, four bytes at most, the longest sequence. With the bytes
    // 41 E2 82, k = 1 is a continuation byte and k = 2 finds E2, which needs 3, so the cut is at 1
    // and E2 82 waits. Four continuation bytes in a row are not held back.
    for (qsizetype k = 1; k <= std::min<qsizetype>(4, n); ++k) {
        const auto c = static_cast<uchar>(bytes[n - k]);
        if ((c & 0xC0) == 0x80)
            continue;
        const qsizetype largo = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return largo > k ? n - k : n;
    }
    return n;
}

// UTF-8 bytes as text, a mark at their start included: QString::fromUtf8 would drop it, and a
// block that begins with one is not the file's beginning.
QString desdeUtf8(QByteArrayView bytes)
{
    QString texto;
    // A loop, since a second mark right behind the first would stand at the start of what fromUtf8
    // gets and be dropped there.
    while (bytes.startsWith("\xEF\xBB\xBF")) {
        texto += QChar(0xFEFF);
        bytes = bytes.sliced(3);
    }
    return texto + QString::fromUtf8(bytes);
}

QString demasiadoLargo(qsizetype linea)
{
    return QStringLiteral("El registro de la línea %1 pasa de %2 caracteres.")
        .arg(linea)
        .arg(kLargoMaximoRegistro);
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
        // A width that is missing or not a number becomes 0, which deAnchoFijo refuses. What
        // stands before Width is left for the name and the type.
        columna.ancho = partes.value(i + 1).toInt();
        partes = partes.mid(0, i);
    }
    // The last word goes as a type only when a name remains: "Fecha Alta Date" is named "Fecha
    // Alta", but a column written as just "Date" is named Date.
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
    // A quote is refused as separator because delimitado could not tell it from the quote that
    // opens a field. "Delimited" without parentheses captures nothing and means a comma.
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
    // The listing matches the name in any case, which opening the path directly would not do on a
    // file system that tells cases apart.
    const QStringList esquemas = dir.entryList({QStringLiteral("schema.ini")}, QDir::Files);
    if (esquemas.isEmpty())
        return true;
    // The section is read once: a schema may name thousands of columns.
    QHash<QString, QString> claves;
    for (const auto &[clave, valor] :
         ArchivoIni::valores(dir.filePath(esquemas.front()), archivo)) {
        // Folded here and again in the lookup below, so that "col1" and "Col1" are the same key.
        const QString llave = clave.toUpper();
        if (!claves.contains(llave)) // the first of a key written twice, as leo answers
            claves.insert(llave, valor);
    }
    // A missing section and one without keys look alike here, and both leave the format as it was.
    if (claves.isEmpty())
        return true;
    const auto valor = [&](const QString &clave) -> std::optional<QString> {
        const auto v = claves.constFind(clave.toUpper());
        return v == claves.constEnd() ? std::nullopt : std::optional(*v);
    };
    const QString prefijo = QStringLiteral("El esquema de '") + archivo + QStringLiteral("' ");
    // The keys are applied one after another: when a later one makes this return false, the format
    // already holds the earlier ones.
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
    // Columns are taken by number, whatever their order in the section, up to the first number
    // missing: with Col1, Col2 and Col4 only two are kept.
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

// A block size of zero or less is raised to one byte, since an empty read would pass for the end
// of the file. The device is held by reference and must outlive the reader.
Lector::Lector(QIODevice &archivo, const Formato &formato, qint64 bloque)
    : m_archivo(archivo), m_formato(formato), m_bloque(std::max<qint64>(bloque, 1))
{
}

// The device moves a whole block at a time, so this runs ahead of the row last given: text already
// counted may still wait in m_texto.
qint64 Lector::leidos() const
{
    return m_archivo.pos();
}

qint64 Lector::total() const
{
    return m_archivo.size();
}

// False when nothing was read and no cut sequence waits in m_resto. True may come without a new
// character, as when a one-byte block holds just the start of a sequence, which is why hay loops
// until its character is there.
bool Lector::leoBloque()
{
    QByteArray bytes = m_archivo.read(m_bloque);
    if (!m_empezado) {
        // A file that says it is UTF-8 is read as such, whatever the layout says; the mark
        // may come in blocks smaller than itself.
        while (bytes.size() < 3 && !m_archivo.atEnd()) {
            const QByteArray mas = m_archivo.read(m_bloque);
            if (mas.isEmpty())
                break;
            bytes += mas;
        }
        m_empezado = true;
        bool utf8 = m_formato.utf8;
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            bytes.remove(0, 3);
            utf8 = true;
        }
        m_utf8 = utf8;
        // When the mark was all that had been read, another block is needed, or a small block size
        // would make the file look empty.
        if (bytes.isEmpty())
            bytes = m_archivo.read(m_bloque);
    }
    if (bytes.isEmpty() && m_resto.isEmpty())
        return false;
    // What the rows already took goes, so that the text held is about one block.
    m_texto.remove(0, m_i);
    // Any call to hay may shift the text, so a position kept from before it no longer holds; m_i
    // alone is brought into step.
    m_i = 0;
    if (!m_utf8) {
        m_texto += CodePage::desdeWindows1252(bytes);
        return true;
    }
    // A sequence the block cuts short waits for the next one, so that every byte, valid or
    // not, is decoded as the whole file's reading decodes it.
    const bool siguen = !bytes.isEmpty() && !m_archivo.atEnd();
    // m_resto is emptied as it is taken and refilled only when more bytes follow. At the end of
    // the file a cut sequence is decoded as it stands, so that the next call finds nothing and the
    // reading can end.
    bytes.prepend(std::exchange(m_resto, QByteArray()));
    if (siguen) {
        const qsizetype corte = corteUtf8(bytes);
        m_resto = bytes.mid(corte);
        bytes.truncate(corte);
    }
    m_texto += desdeUtf8(bytes);
    return true;
}

// Whether the text holds the character at m_i + mas, reading blocks until it does.
bool Lector::hay(qsizetype mas)
{
    while (m_texto.size() <= m_i + mas)
        if (!leoBloque())
            return false;
    return true;
}

bool Lector::siguiente(QList<QVariant> &registro)
{
    registro.clear();
    m_rechazo.clear();
    if (!m_error.isEmpty())
        return false;
    return m_formato.clase == Clase::AnchoFijo ? deAnchoFijo(registro) : delimitado(registro);
}

// Takes one character at a time, inside or outside quotes. A quote opens a quoted field only as
// the field's first character; further on in an unquoted field it is plain text. The line "a""b",c
// gives the fields a"b and c.
bool Lector::delimitado(QList<QVariant> &registro)
{
    const QChar comilla = QLatin1Char('"');
    const QChar separador = m_formato.separador;
    QString campo;
    bool entrecomillado = false; // the field began with a quote
    bool enComillas = false;
    bool hayAlgo = false; // the record has a character or a separator
    qsizetype lineaComillas = 0;
    qsizetype largo = 0;
    const bool porLinea = m_formato.registroPorLinea;
    const QString comillasAbiertas =
        QStringLiteral("las comillas que abre no se cierran en la línea.");
    const auto cierroCampo = [&] {
        registro << valorDe(campo);
        campo.clear();
        entrecomillado = false;
    };
    m_lineaRegistro = m_linea;
    for (;;) {
        if (!hay(0)) {
            if (enComillas) {
                if (porLinea) {
                    registro.clear();
                    m_rechazo = comillasAbiertas;
                    return true;
                }
                m_error = QStringLiteral("Las comillas abiertas en la línea %1 no se cierran.")
                              .arg(lineaComillas);
                return false;
            }
            if (!hayAlgo)
                return false;
            // The last row needs no line end: a file ending in "a," gives a and a null field, just
            // as it would with one.
            cierroCampo();
            return true;
        }
        const QChar c = m_texto[m_i++];
        if (++largo > kLargoMaximoRegistro) {
            if (porLinea) {
                // The character just taken may end the line itself.
                --m_i;
                return rechazoLinea(
                    registro, QStringLiteral("pasa de %1 caracteres.").arg(kLargoMaximoRegistro));
            }
            // For an open quote the line named is the one where it opened, since m_linea may by
            // now be far from the cause.
            m_error = demasiadoLargo(enComillas ? lineaComillas : m_linea);
            return false;
        }
        if (porLinea && c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            // The DOS end-of-file mark, last in the file, is no line of it.
            if (c == QChar(u'\x1A') && !enComillas && !hay(0)) {
                // Text standing before the mark is still a row, and the next call then finds the
                // end of the file; with nothing before it, the reading ends here.
                if (!hayAlgo)
                    return false;
                cierroCampo();
                return true;
            }
            if (const QString defecto = DefectoDeTexto(QString(c)); !defecto.isEmpty())
                return rechazoLinea(registro, defecto);
        }
        if (enComillas) {
            if (porLinea && (c == QLatin1Char('\r') || c == QLatin1Char('\n'))) {
                // Put back so that rechazoLinea finds this line end and stops at it; otherwise it
                // would pass over the following line too.
                --m_i;
                return rechazoLinea(registro, comillasAbiertas);
            }
            if (c != comilla) {
                // The line break stays in the field as written, and a CR LF counts as one line
                // through its LF.
                if (c == QLatin1Char('\n'))
                    ++m_linea;
                campo += c;
            } else if (hay(0) && m_texto[m_i] == comilla) {
                // hay may bring in a block to see the second quote, so a pair split between two
                // blocks still gives one quote.
                campo += comilla;
                ++m_i;
            } else {
                enComillas = false;
            }
        } else if (c == comilla && campo.isEmpty() && !entrecomillado) {
            // hayAlgo is set by the quote itself, so a line holding only an empty pair of quotes
            // is a row with one null field and not a blank line.
            enComillas = entrecomillado = hayAlgo = true;
            lineaComillas = m_linea;
        } else if (c == separador) {
            cierroCampo();
            hayAlgo = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // hay reads on when the CR is the last character held, so a CR LF split between two
            // blocks ends one line, not two.
            if (c == QLatin1Char('\r') && hay(0) && m_texto[m_i] == QLatin1Char('\n'))
                ++m_i;
            ++m_linea;
            if (hayAlgo) {
                cierroCampo();
                return true;
            }
            // A line with nothing on it is no row.
            registro.clear();
            campo.clear();
            entrecomillado = false;
            largo = 0;
            m_lineaRegistro = m_linea;
        } else {
            campo += c;
            hayAlgo = true;
        }
    }
}

bool Lector::rechazoLinea(QList<QVariant> &registro, const QString &motivo)
{
    registro.clear();
    m_rechazo = motivo;
    while (hay(0)) {
        const QChar c = m_texto[m_i++];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && hay(0) && m_texto[m_i] == QLatin1Char('\n'))
                ++m_i;
            ++m_linea;
            break;
        }
    }
    // True even when the file ended first: the refused line is still given as a row, and the next
    // call finds nothing more and returns false.
    return true;
}

bool Lector::deAnchoFijo(QList<QVariant> &registro)
{
    const QList<Columna> &columnas = m_formato.columnas;
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        // Checked before a character is taken, so a layout that lacks a width fails at the first
        // call and gives no rows.
        if (columnas[i].ancho <= 0) {
            m_error = QStringLiteral("El archivo es de ancho fijo y no se da el ancho de la "
                                     "columna %1.")
                          .arg(i + 1);
            return false;
        }
    }
    if (columnas.isEmpty()) {
        m_error = QStringLiteral("El archivo es de ancho fijo y no se dan sus columnas.");
        return false;
    }
    for (;;) {
        // A line ends at CR LF, LF or a CR alone; one with nothing on it is no row.
        m_lineaRegistro = m_linea;
        QString linea;
        // Tells a blank line, which is passed over, from the end of the file, since both leave
        // linea empty. A last line without a line end is still a row.
        bool fin = false;
        while (hay(0)) {
            const QChar c = m_texto[m_i++];
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                if (c == QLatin1Char('\r') && hay(0) && m_texto[m_i] == QLatin1Char('\n'))
                    ++m_i;
                fin = true;
                break;
            }
            // Tested before adding, so a line of exactly the limit is accepted. A longer one ends
            // the reading, whether or not registroPorLinea is set.
            if (linea.size() == kLargoMaximoRegistro) {
                m_error = demasiadoLargo(m_linea);
                return false;
            }
            linea += c;
        }
        if (!fin && linea.isEmpty())
            return false;
        ++m_linea;
        if (linea.isEmpty())
            continue;
        // The row ends with the line: the columns past it are null, as in a shorter row.
        qsizetype desde = 0;
        // With widths 5, 10 and 3 and a line of 12 characters, the second column gets the 7 that
        // are left and the third is not added. Text past the last column is not read. A column of
        // blanks alone is trimmed to nothing and so is null.
        for (qsizetype i = 0; i < columnas.size() && desde < linea.size(); ++i) {
            registro << valorDe(linea.mid(desde, columnas[i].ancho).trimmed());
            desde += columnas[i].ancho;
        }
        return true;
    }
}

bool leo(const QByteArray &contenido, const Formato &formato, Tabla &tabla, QString &error)
{
    tabla = {};
    QBuffer archivo;
    archivo.setData(contenido);
    archivo.open(QIODevice::ReadOnly);
    Lector lector(archivo, formato);
    Registros registros;
    // The list can be used again after being moved from because siguiente clears it first.
    for (QList<QVariant> registro; lector.siguiente(registro);)
        registros.push_back(std::move(registro));
    // siguiente returns false both at the end and on a failure, and error() alone tells them
    // apart. On a failure the rows gathered so far are dropped and tabla stays empty.
    if (!lector.error().isEmpty()) {
        error = lector.error();
        return false;
    }

    QStringList delArchivo;
    std::size_t primera = 0;
    // The first row is taken out of the data even when the schema names every column.
    if (formato.encabezado && !registros.empty()) {
        for (const QVariant &v : registros.front())
            delArchivo << v.toString().trimmed();
        primera = 1;
    }
    // The widest of the schema, the header and the rows sets the count, so all rows must be read
    // before the columns are named.
    qsizetype n = std::max(delArchivo.size(), formato.columnas.size());
    for (std::size_t i = primera; i < registros.size(); ++i)
        n = std::max(n, registros[i].size());
    // With a schema that names only Codigo, a header "x,Precio" and a row of three fields, the
    // columns are Codigo, Precio and F3.
    for (qsizetype i = 0; i < n; ++i) {
        QString nombre =
            i < formato.columnas.size() ? formato.columnas[i].nombre : delArchivo.value(i);
        tabla.columnas << (nombre.isEmpty() ? QStringLiteral("F%1").arg(i + 1) : nombre);
    }
    // primera is 1 only when a first row exists, so the subtraction cannot wrap around on an empty
    // file.
    tabla.filas.reserve(registros.size() - primera);
    for (std::size_t i = primera; i < registros.size(); ++i)
        tabla.filas.push_back(std::move(registros[i]));
    return true;
}

} // namespace ArchivoDelimitado
