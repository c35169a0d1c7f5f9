#include "LibroDeCalculo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <freexl.h>
#include <unzip.h>

#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// ---- cells ----------------------------------------------------------------------------------

void pongo(LibroDeCalculo::Celdas &celdas, qsizetype fila, qsizetype columna, const QVariant &valor)
{
    if (!valor.isValid() || fila < 0 || columna < 0)
        return;
    if (static_cast<qsizetype>(celdas.size()) <= fila)
        celdas.resize(static_cast<std::size_t>(fila) + 1);
    QList<QVariant> &f = celdas[static_cast<std::size_t>(fila)];
    if (f.size() <= columna)
        f.resize(columna + 1);
    f[columna] = valor;
}

// A date cell's serial number (days, with the time as a fraction) as a date, or as a date and
// time when it falls within a day. Counted from 30 December 1899, as the program's own date
// numbers are, or from 1 January 1904 in workbooks that say so.
QVariant fechaDeSerial(double serial, bool desde1904)
{
    const QDate base = desde1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    const qint64 segundos = std::llround(serial * 86400.0);
    const qint64 dias = segundos >= 0 ? segundos / 86400 : -((-segundos + 86399) / 86400);
    const qint64 resto = segundos - dias * 86400;
    const QDate dia = base.addDays(dias);
    if (resto == 0)
        return dia;
    return QDateTime(dia, QTime(0, 0).addSecs(static_cast<int>(resto)));
}

// ---- .xlsx ----------------------------------------------------------------------------------

const QString kTipoDocumento = QStringLiteral("/officeDocument");
const QString kTipoHoja = QStringLiteral("/worksheet");
const QString kTipoTextos = QStringLiteral("/sharedStrings");
const QString kTipoEstilos = QStringLiteral("/styles");

struct Relacion
{
    QString tipo;
    QString destino; // the part it points to, as a path inside the package
};

QString carpetaDe(const QString &parte)
{
    const qsizetype barra = parte.lastIndexOf(QLatin1Char('/'));
    return barra < 0 ? QString() : parte.left(barra);
}

// The relationships part that belongs to a part: "xl/workbook.xml" has
// "xl/_rels/workbook.xml.rels".
QString relacionesDe(const QString &parte)
{
    const QString carpeta = carpetaDe(parte);
    const QString nombre = parte.mid(carpeta.isEmpty() ? 0 : carpeta.size() + 1);
    return (carpeta.isEmpty() ? QString() : carpeta + QLatin1Char('/')) + QStringLiteral("_rels/") +
           nombre + QStringLiteral(".rels");
}

QString resuelvo(const QString &desde, const QString &destino)
{
    if (destino.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(destino.mid(1));
    const QString carpeta = carpetaDe(desde);
    return QDir::cleanPath(carpeta.isEmpty() ? destino : carpeta + QLatin1Char('/') + destino);
}

// The package of an .xlsx workbook, opened for reading its parts. Read through the same zip
// library as the workbook writer uses: two zip libraries in one program would take each
// other's functions, as they share their names.
class Paquete final
{
public:
    explicit Paquete(const QString &ruta) : m_zip(unzOpen64(QFile::encodeName(ruta).constData())) {}
    ~Paquete()
    {
        if (m_zip != nullptr)
            unzClose(m_zip);
    }
    Paquete(const Paquete &) = delete;
    Paquete &operator=(const Paquete &) = delete;

    bool abierto() const { return m_zip != nullptr; }

    // Part names are compared without regard to case, as the packaging rules say.
    bool tiene(const QString &nombre)
    {
        constexpr int kSinDistinguirMayusculas = 2;
        return m_zip != nullptr && unzLocateFile(m_zip, nombre.toUtf8().constData(),
                                                 kSinDistinguirMayusculas) == UNZ_OK;
    }

    // The contents of a part; nothing when the package has no such part or it cannot be read
    // whole.
    std::optional<QByteArray> parte(const QString &nombre)
    {
        if (!tiene(nombre) || unzOpenCurrentFile(m_zip) != UNZ_OK)
            return std::nullopt;
        QByteArray datos;
        char bloque[65536];
        int leidos = 0;
        while ((leidos = unzReadCurrentFile(m_zip, bloque, sizeof bloque)) > 0)
            datos.append(bloque, leidos);
        // Closing checks the part's checksum.
        if (unzCloseCurrentFile(m_zip) != UNZ_OK || leidos < 0)
            return std::nullopt;
        return datos;
    }

private:
    unzFile m_zip;
};

// The relationships of a part, by id (none when it has no relationships part); nothing when
// they cannot be read.
std::optional<QHash<QString, Relacion>> relaciones(Paquete &paquete, const QString &parte)
{
    QHash<QString, Relacion> salida;
    const QString nombre = relacionesDe(parte);
    if (!paquete.tiene(nombre))
        return salida;
    const auto datos = paquete.parte(nombre);
    if (!datos)
        return std::nullopt;
    QXmlStreamReader x(*datos);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes a = x.attributes();
        // Links to other files (a hyperlink's address) are not parts of the package.
        if (a.value("TargetMode"_L1) == u"External")
            continue;
        salida.insert(
            a.value("Id"_L1).toString(),
            {a.value("Type"_L1).toString(), resuelvo(parte, a.value("Target"_L1).toString())});
    }
    if (x.hasError())
        return std::nullopt;
    return salida;
}

// The text of a shared or inline string: its own text, or the text of its runs one after
// another; the phonetic readings that some workbooks add are not part of it.
QString textoEnriquecido(QXmlStreamReader &x)
{
    QString texto;
    while (x.readNextStartElement()) {
        if (x.name() == u"t")
            texto += x.readElementText();
        else if (x.name() == u"r")
            texto += textoEnriquecido(x);
        else
            x.skipCurrentElement();
    }
    return texto;
}

// The largest sheet a workbook can hold: a reference beyond it comes from a damaged file and
// must not make the reader reserve rows for it.
constexpr qlonglong kFilasMaximas = 1048576;
constexpr int kColumnasMaximas = 16384;

// 0-based row and column of a reference such as "B12"; false when it is not one.
bool referenciaDeCelda(QStringView ref, qsizetype &fila, qsizetype &columna)
{
    qsizetype i = 0;
    while (i < ref.size() && ref[i].isLetter())
        ++i;
    const int numero = LibroDeCalculo::numeroDeColumna(ref.left(i));
    bool ok = false;
    const qlonglong f = ref.mid(i).toLongLong(&ok);
    if (numero == 0 || numero > kColumnasMaximas || !ok || f < 1 || f > kFilasMaximas)
        return false;
    fila = static_cast<qsizetype>(f - 1);
    columna = numero - 1;
    return true;
}

// Whether a number format shows a date or a time: the built-in date formats, or a format code
// with day, month, year, hour or second letters outside its quoted texts, escaped characters
// and bracketed colours and locales (an elapsed-time bracket such as [h] counts).
bool esFormatoDeFecha(int id, const std::optional<QString> &codigo)
{
    if (!codigo)
        return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
               (id >= 50 && id <= 58);
    const QString c = codigo->toLower();
    bool entreComillas = false;
    for (qsizetype i = 0; i < c.size(); ++i) {
        const QChar ch = c[i];
        if (ch == QLatin1Char('"')) {
            entreComillas = !entreComillas;
        } else if (entreComillas) {
            continue;
        } else if (ch == QLatin1Char('\\') || ch == QLatin1Char('_') || ch == QLatin1Char('*')) {
            ++i; // the next character is shown as it is, or only pads
        } else if (ch == QLatin1Char('[')) {
            const qsizetype fin = c.indexOf(QLatin1Char(']'), i);
            if (fin < 0)
                return false;
            const QString dentro = c.mid(i + 1, fin - i - 1);
            if (!dentro.isEmpty() && QStringLiteral("hms").contains(dentro.front()) &&
                dentro.count(dentro.front()) == dentro.size())
                return true;
            i = fin;
        } else if (QStringLiteral("dmyhs").contains(ch)) {
            return true;
        }
    }
    return false;
}

// For each cell format of the workbook, whether it shows dates.
std::optional<QList<bool>> formatosDeFecha(Paquete &paquete, const QString &parte)
{
    QList<bool> salida;
    if (parte.isEmpty())
        return salida;
    const auto datos = paquete.parte(parte);
    if (!datos)
        return std::nullopt;
    QHash<int, QString> codigos;
    QList<int> formatoDeCelda;
    bool enCeldas = false;
    QXmlStreamReader x(*datos);
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType token = x.readNext();
        if (token == QXmlStreamReader::EndElement && x.name() == u"cellXfs")
            enCeldas = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = x.attributes();
        if (x.name() == u"numFmt")
            codigos.insert(a.value("numFmtId"_L1).toInt(), a.value("formatCode"_L1).toString());
        else if (x.name() == u"cellXfs")
            enCeldas = true;
        else if (enCeldas && x.name() == u"xf")
            formatoDeCelda << a.value("numFmtId"_L1).toInt();
    }
    if (x.hasError())
        return std::nullopt;
    for (const int id : formatoDeCelda)
        salida << esFormatoDeFecha(id, codigos.contains(id) ? std::optional(codigos.value(id))
                                                            : std::nullopt);
    return salida;
}

std::optional<QStringList> textosCompartidos(Paquete &paquete, const QString &parte)
{
    QStringList salida;
    if (parte.isEmpty())
        return salida;
    const auto datos = paquete.parte(parte);
    if (!datos)
        return std::nullopt;
    QXmlStreamReader x(*datos);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"si")
            salida << textoEnriquecido(x);
    if (x.hasError())
        return std::nullopt;
    return salida;
}

// ---- .xls -----------------------------------------------------------------------------------

class ManijaXls final
{
public:
    explicit ManijaXls(const QString &ruta)
    {
        m_resultado = freexl_open(QFile::encodeName(ruta).constData(), &m_manija);
    }
    ~ManijaXls()
    {
        // The library asks to be closed even when opening failed.
        if (m_manija != nullptr)
            freexl_close(m_manija);
    }
    ManijaXls(const ManijaXls &) = delete;
    ManijaXls &operator=(const ManijaXls &) = delete;

    bool abierta() const { return m_resultado == FREEXL_OK; }
    const void *manija() const { return m_manija; }

private:
    const void *m_manija = nullptr;
    int m_resultado = FREEXL_OK;
};

QVariant valorXls(const FreeXL_CellValue &celda)
{
    switch (celda.type) {
    case FREEXL_CELL_INT:
        return static_cast<double>(celda.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return celda.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(celda.value.text_value);
    case FREEXL_CELL_DATE:
        return QDate::fromString(QString::fromLatin1(celda.value.text_value), Qt::ISODate);
    case FREEXL_CELL_DATETIME:
        return QDateTime::fromString(QString::fromLatin1(celda.value.text_value),
                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case FREEXL_CELL_TIME:
        return QDateTime(QDate(1899, 12, 30),
                         QTime::fromString(QString::fromLatin1(celda.value.text_value),
                                           QStringLiteral("HH:mm:ss")));
    default:
        return {};
    }
}

} // namespace

int LibroDeCalculo::numeroDeColumna(QStringView letras)
{
    if (letras.isEmpty() || letras.size() > 3)
        return 0;
    int numero = 0;
    for (const QChar c : letras) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return 0;
        numero = numero * 26 + (u - u'A' + 1);
    }
    return numero;
}

bool LibroDeCalculo::fallo(Fallo fallo, const QString &descripcion)
{
    m_fallo = fallo;
    m_error = descripcion;
    return false;
}

bool LibroDeCalculo::noEsLibro()
{
    return fallo(Fallo::FormatoInvalido, QStringLiteral("El archivo '") + m_ruta +
                                             QStringLiteral("' no es un libro de cálculo."));
}

bool LibroDeCalculo::danado(const QString &detalle)
{
    return fallo(Fallo::FormatoInvalido, QStringLiteral("El libro '") + m_ruta +
                                             QStringLiteral("' está dañado: ") + detalle +
                                             QLatin1Char('.'));
}

bool LibroDeCalculo::abro(const QString &ruta)
{
    *this = LibroDeCalculo();
    m_ruta = ruta;
    if (!QFileInfo(ruta).isFile())
        return fallo(Fallo::ArchivoInexistente,
                     QStringLiteral("No se pudo encontrar el archivo '") + ruta +
                         QStringLiteral("'."));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return fallo(Fallo::FormatoInvalido, QStringLiteral("No se pudo leer el archivo '") + ruta +
                                                 QStringLiteral("': ") + archivo.errorString() +
                                                 QLatin1Char('.'));
    const QByteArray firma = archivo.read(8);
    archivo.close();
    if (firma.startsWith("PK\x03\x04")) {
        m_formato = Formato::Xlsx;
        return abroXlsx();
    }
    if (firma == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        m_formato = Formato::Xls;
        return abroXls();
    }
    return noEsLibro();
}

bool LibroDeCalculo::leoHoja(const QString &hoja, Celdas &celdas)
{
    celdas.clear();
    m_fallo = Fallo::Ninguno;
    m_error.clear();
    qsizetype indice = -1;
    for (qsizetype i = 0; i < m_hojas.size() && indice < 0; ++i)
        if (m_hojas[i].compare(hoja, Qt::CaseInsensitive) == 0)
            indice = i;
    if (indice < 0)
        return fallo(Fallo::HojaInexistente,
                     QStringLiteral("El libro no tiene la hoja '") + hoja + QStringLiteral("'."));
    return m_formato == Formato::Xlsx ? leoHojaXlsx(indice, celdas) : leoHojaXls(indice, celdas);
}

bool LibroDeCalculo::abroXlsx()
{
    Paquete paquete(m_ruta);
    if (!paquete.abierto())
        return danado(QStringLiteral("no se puede abrir como paquete comprimido"));

    QString parteLibro;
    if (const auto raiz = relaciones(paquete, QString()))
        for (const Relacion &r : *raiz)
            if (r.tipo.endsWith(kTipoDocumento))
                parteLibro = r.destino;
    if (parteLibro.isEmpty())
        return noEsLibro();
    const auto delLibro = relaciones(paquete, parteLibro);
    if (!delLibro)
        return danado(QStringLiteral("faltan las relaciones del libro"));
    for (const Relacion &r : *delLibro) {
        if (r.tipo.endsWith(kTipoTextos))
            m_parteTextos = r.destino;
        else if (r.tipo.endsWith(kTipoEstilos))
            m_parteEstilos = r.destino;
    }

    const auto datos = paquete.parte(parteLibro);
    if (!datos)
        return danado(QStringLiteral("falta ") + parteLibro);
    QXmlStreamReader x(*datos);
    bool raiz = true;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Other documents of the same packaging (a text, a presentation) name another part.
        if (std::exchange(raiz, false) && x.name() != u"workbook")
            return noEsLibro();
        const QXmlStreamAttributes a = x.attributes();
        if (x.name() == u"workbookPr") {
            const QStringView v = a.value("date1904"_L1);
            m_fechas1904 = v == u"1" || v == u"true";
        } else if (x.name() == u"sheet") {
            // The sheet's relationship id is the attribute "id" of the relationships namespace.
            QString id;
            for (const QXmlStreamAttribute &atributo : a)
                if (atributo.name() == u"id" && !atributo.namespaceUri().isEmpty())
                    id = atributo.value().toString();
            const auto r = delLibro->constFind(id);
            if (r != delLibro->constEnd() && r->tipo.endsWith(kTipoHoja)) {
                m_hojas << a.value("name"_L1).toString();
                m_partesHojas << r->destino;
            }
        }
    }
    if (x.hasError())
        return danado(x.errorString());
    return true;
}

bool LibroDeCalculo::leoHojaXlsx(qsizetype indice, Celdas &celdas)
{
    Paquete paquete(m_ruta);
    if (!paquete.abierto())
        return danado(QStringLiteral("no se puede abrir como paquete comprimido"));
    const auto textos = textosCompartidos(paquete, m_parteTextos);
    if (!textos)
        return danado(QStringLiteral("no se pueden leer los textos compartidos"));
    const auto fechas = formatosDeFecha(paquete, m_parteEstilos);
    if (!fechas)
        return danado(QStringLiteral("no se pueden leer los estilos"));
    const QString parte = m_partesHojas[indice];
    const auto datos = paquete.parte(parte);
    if (!datos)
        return danado(QStringLiteral("falta ") + parte);

    QXmlStreamReader x(*datos);
    qsizetype fila = -1;
    qsizetype columna = -1;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = x.attributes();
        if (x.name() == u"row") {
            // Rows and cells without a reference follow the one before them.
            bool ok = false;
            const qlonglong r = a.value("r"_L1).toLongLong(&ok);
            fila = ok && r >= 1 && r <= kFilasMaximas ? static_cast<qsizetype>(r - 1) : fila + 1;
            columna = -1;
            continue;
        }
        if (x.name() != u"c")
            continue;
        if (!a.hasAttribute("r"_L1) || !referenciaDeCelda(a.value("r"_L1), fila, columna))
            ++columna;
        const QStringView tipo = a.value("t"_L1);
        const int estilo = a.value("s"_L1).toInt();
        QString valor;
        QString enLinea;
        while (x.readNextStartElement()) {
            if (x.name() == u"v")
                valor = x.readElementText();
            else if (x.name() == u"is")
                enLinea = textoEnriquecido(x);
            else
                x.skipCurrentElement(); // the formula: its last result is the value
        }
        QVariant celda;
        if (tipo == u"inlineStr") {
            celda = enLinea;
        } else if (tipo == u"s") {
            bool ok = false;
            const int i = valor.toInt(&ok);
            if (!ok || i < 0 || i >= textos->size())
                return danado(QStringLiteral("la celda ") + a.value("r"_L1).toString() +
                              QStringLiteral(" nombra un texto que no existe"));
            celda = textos->at(i);
        } else if (tipo == u"str") {
            celda = valor;
        } else if (tipo == u"b") {
            celda = valor.trimmed() == u"1" || valor.trimmed() == u"true";
        } else if (tipo == u"d") {
            celda = valor.contains(QLatin1Char('T'))
                        ? QVariant(QDateTime::fromString(valor, Qt::ISODate))
                        : QVariant(QDate::fromString(valor, Qt::ISODate));
        } else if (tipo.isEmpty() || tipo == u"n") {
            bool ok = false;
            const double numero = valor.toDouble(&ok);
            if (ok)
                celda = estilo >= 0 && estilo < fechas->size() && fechas->at(estilo)
                            ? fechaDeSerial(numero, m_fechas1904)
                            : QVariant(numero);
        }
        pongo(celdas, fila, columna, celda);
    }
    if (x.hasError())
        return danado(x.errorString());
    return true;
}

bool LibroDeCalculo::abroXls()
{
    const ManijaXls xls(m_ruta);
    if (!xls.abierta())
        return noEsLibro();
    unsigned int dato = 0;
    if (freexl_get_info(xls.manija(), FREEXL_BIFF_PASSWORD, &dato) == FREEXL_OK &&
        dato == FREEXL_BIFF_OBFUSCATED)
        return fallo(Fallo::FormatoInvalido, QStringLiteral("El libro '") + m_ruta +
                                                 QStringLiteral("' está protegido con clave."));
    if (freexl_get_info(xls.manija(), FREEXL_BIFF_SHEET_COUNT, &dato) != FREEXL_OK)
        dato = 0;
    for (unsigned int i = 0; i < dato; ++i) {
        const char *nombre = nullptr;
        if (freexl_get_worksheet_name(xls.manija(), static_cast<unsigned short>(i), &nombre) ==
            FREEXL_OK)
            m_hojas << QString::fromUtf8(nombre);
    }
    return true;
}

bool LibroDeCalculo::leoHojaXls(qsizetype indice, Celdas &celdas)
{
    const ManijaXls xls(m_ruta);
    unsigned int filas = 0;
    unsigned short columnas = 0;
    if (!xls.abierta() ||
        freexl_select_active_worksheet(xls.manija(), static_cast<unsigned short>(indice)) !=
            FREEXL_OK ||
        freexl_worksheet_dimensions(xls.manija(), &filas, &columnas) != FREEXL_OK)
        return fallo(Fallo::FormatoInvalido, QStringLiteral("No se puede leer la hoja '") +
                                                 m_hojas[indice] + QStringLiteral("' del libro '") +
                                                 m_ruta + QStringLiteral("'."));
    for (unsigned int f = 0; f < filas; ++f) {
        for (unsigned short c = 0; c < columnas; ++c) {
            FreeXL_CellValue celda;
            if (freexl_get_cell_value(xls.manija(), f, c, &celda) == FREEXL_OK)
                pongo(celdas, f, c, valorXls(celda));
        }
    }
    return true;
}
