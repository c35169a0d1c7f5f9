#include "LibroDeCalculo.h"

#include "CargaDiferida.h"
#include "LectorXlsSalida.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QLocale>
#include <QProcess>
#include <QXmlStreamReader>

#include <unzip.h>

#include <sys/resource.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

// Where the build left LectorXls (a file the build writes).
extern const char kLectorXlsConstruido[];

namespace {

// What the user is told first of a workbook refused for its size: from what the file holds
// alone, a sheet made to exhaust the reader cannot be told apart from a damaged one.
const QString kDemasiadoGrande = QStringLiteral("La planilla es demasiado grande o está dañada.");

// ---- cells ----------------------------------------------------------------------------------

// The largest sheet a workbook can hold: a reference beyond it comes from a damaged file and
// must not make the reader reserve rows for it.
constexpr qsizetype kFilasMaximas = 1048576;
constexpr qsizetype kColumnasMaximas = 16384;

// The places the rows of a sheet come to hold, from column A to each row's last value.
class Medida final
{
public:
    // False when the cell takes the sheet past the most cells it may hold. The place is inside
    // the largest sheet.
    bool cuento(qsizetype fila, qsizetype columna)
    {
        if (static_cast<qsizetype>(m_largos.size()) <= fila)
            m_largos.resize(static_cast<std::size_t>(fila) + 1, 0);
        qsizetype &largo = m_largos[static_cast<std::size_t>(fila)];
        if (largo <= columna) {
            m_lugares += columna + 1 - largo;
            largo = columna + 1;
        }
        return m_lugares <= LibroDeCalculo::kCeldasMaximas;
    }

private:
    std::vector<qsizetype> m_largos;
    qsizetype m_lugares = 0;
};

// Puts the values read into the cells of a sheet, as long as the sheet stays within the most
// cells it may hold.
class Armado final
{
public:
    explicit Armado(LibroDeCalculo::Celdas &celdas) : m_celdas(celdas) {}

    // False, with nothing put, when the value would take the sheet past the limit.
    bool pongo(qsizetype fila, qsizetype columna, const QVariant &valor)
    {
        if (!valor.isValid())
            return true;
        if (!m_medida.cuento(fila, columna))
            return false;
        if (static_cast<qsizetype>(m_celdas.size()) <= fila)
            m_celdas.resize(static_cast<std::size_t>(fila) + 1);
        QList<QVariant> &f = m_celdas[static_cast<std::size_t>(fila)];
        if (f.size() <= columna)
            f.resize(columna + 1);
        f[columna] = valor;
        return true;
    }

private:
    LibroDeCalculo::Celdas &m_celdas;
    Medida m_medida;
};

// A date cell's serial number (days, with the time as a fraction) as a date, or as a date and
// time when it falls within a day. Counted from 30 December 1899, as the program's own date
// numbers are, or from 1 January 1904 in workbooks that say so.
QVariant fechaDeSerial(double serial, bool desde1904)
{
    // A serial no calendar reaches (a damaged file) stays the number it is.
    if (!std::isfinite(serial) || std::abs(serial) > 1e9)
        return serial;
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

// The zip library's functions, loaded with the first workbook read, not by the loader at every
// start.
struct FuncionesZip
{
    decltype(&::unzOpen64) unzOpen64;
    decltype(&::unzClose) unzClose;
    decltype(&::unzLocateFile) unzLocateFile;
    decltype(&::unzGetCurrentFileInfo64) unzGetCurrentFileInfo64;
    decltype(&::unzOpenCurrentFile) unzOpenCurrentFile;
    decltype(&::unzReadCurrentFile) unzReadCurrentFile;
    decltype(&::unzCloseCurrentFile) unzCloseCurrentFile;
};

const FuncionesZip *funcionesZip()
{
    return CargaDiferida::CargoUnaVez<FuncionesZip>(
        QStringLiteral("minizip"), QStringLiteral("1"), [](QLibrary &b, FuncionesZip &z) {
            using CargaDiferida::Resuelvo;
            return Resuelvo(b, "unzOpen64", z.unzOpen64) && Resuelvo(b, "unzClose", z.unzClose) &&
                   Resuelvo(b, "unzLocateFile", z.unzLocateFile) &&
                   Resuelvo(b, "unzGetCurrentFileInfo64", z.unzGetCurrentFileInfo64) &&
                   Resuelvo(b, "unzOpenCurrentFile", z.unzOpenCurrentFile) &&
                   Resuelvo(b, "unzReadCurrentFile", z.unzReadCurrentFile) &&
                   Resuelvo(b, "unzCloseCurrentFile", z.unzCloseCurrentFile);
        });
}

// One part of an .xlsx package, unpacked as the XML reader asks for it: no part is ever held
// whole. The package refuses a part too large before it is opened (Paquete::parte); a part
// stops (as a read error) when it runs on without markup, or inside one tag, for longer than a
// real part could (the XML reader would hold all of it as one text), or when the parts of one
// read pass the elements they may hold; a damaged part (a checksum that does not match)
// fails too.
class Parte final : public QIODevice
{
public:
    enum class Estado { Leyendo, Completa, Excedida, Danada };

    // What the parts of one read may unpack to together, the elements they have held and may
    // hold, and the first part that was too large.
    struct Cuenta
    {
        qint64 total = 0;
        qint64 elementos = 0;
        qint64 elementosPermitidos = LibroDeCalculo::kElementosLibres;
        QString excedida;
    };

    Parte(const FuncionesZip &z, unzFile zip, const QString &nombre, Cuenta &cuenta)
        : m_z(z), m_zip(zip), m_nombre(nombre), m_cuenta(cuenta)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~Parte() override
    {
        if (m_estado == Estado::Leyendo || m_estado == Estado::Excedida)
            m_z.unzCloseCurrentFile(m_zip);
    }
    Parte(const Parte &) = delete;
    Parte &operator=(const Parte &) = delete;

    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_estado != Estado::Leyendo; }
    Estado estado() const { return m_estado; }

    // Counts an element read from the part; false, with the part stopped as too large, when
    // it takes the read past the elements its parts may hold.
    bool cuentoElemento()
    {
        if (++m_cuenta.elementos <= m_cuenta.elementosPermitidos)
            return true;
        excedo();
        return false;
    }
    // Stops the part as holding more than a real workbook's part could.
    void excedo()
    {
        if (m_estado == Estado::Leyendo)
            m_estado = Estado::Excedida;
        if (m_cuenta.excedida.isEmpty())
            m_cuenta.excedida = m_nombre;
    }

protected:
    qint64 readData(char *datos, qint64 maximo) override
    {
        if (m_estado != Estado::Leyendo)
            return -1;
        const int leidos = m_z.unzReadCurrentFile(
            m_zip, datos, static_cast<unsigned>(std::min<qint64>(maximo, 1 << 16)));
        if (leidos <= 0) {
            // Closing checks the part's checksum.
            m_estado = leidos == 0 && m_z.unzCloseCurrentFile(m_zip) == UNZ_OK ? Estado::Completa
                                                                               : Estado::Danada;
            if (leidos < 0)
                m_z.unzCloseCurrentFile(m_zip);
            return -1;
        }
        // A ">" outside a tag is text like any other.
        for (int i = 0; i < leidos; ++i) {
            if (datos[i] == '<' || (datos[i] == '>' && m_enMarca)) {
                m_enMarca = datos[i] == '<';
                m_tramo = 0;
            } else {
                ++m_tramo;
            }
        }
        if (m_tramo > (m_enMarca ? kMarcaMaxima : kTextoMaximo)) {
            excedo();
            return -1;
        }
        return leidos;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // More than a cell's text of 32,767 characters written with entities, between two
    // elements; and inside one element's tag, more than a number format a megabyte long. Held
    // tight: the XML reader keeps a token that is still coming whole and copies it again with
    // every block it takes in, so the time of a long token grows with its square.
    static constexpr qint64 kTextoMaximo = 256 * 1024;
    static constexpr qint64 kMarcaMaxima = 1280 * 1024;

    const FuncionesZip &m_z;
    unzFile m_zip;
    QString m_nombre;
    Cuenta &m_cuenta;
    qint64 m_tramo = 0;     // bytes since the last "<" or ">"
    bool m_enMarca = false; // inside a tag
    Estado m_estado = Estado::Leyendo;
};

// The XML of a part, read with a watch on how deep its elements nest: a workbook's parts nest a
// few levels, and each level a damaged file adds slows every element read below it.
class Xml final
{
public:
    explicit Xml(Parte &parte) : m_parte(parte), m_x(&parte) {}

    QXmlStreamReader::TokenType siguiente()
    {
        const QXmlStreamReader::TokenType token = m_x.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (!m_parte.cuentoElemento())
                m_x.raiseError(QStringLiteral("tiene más elementos de los que caben"));
            else if (++m_profundidad > kProfundidadMaxima)
                m_x.raiseError(QStringLiteral("sus elementos se anidan más de %1 niveles")
                                   .arg(kProfundidadMaxima));
        } else if (token == QXmlStreamReader::EndElement) {
            --m_profundidad;
        }
        return token;
    }
    // Stops the read here, the part being larger than a real workbook's.
    void excedo()
    {
        m_parte.excedo();
        m_x.raiseError(QStringLiteral("tiene más de lo que cabe"));
    }
    // The next element inside the current one; false at the current one's end.
    bool siguienteHijo()
    {
        while (!m_x.atEnd()) {
            const QXmlStreamReader::TokenType token = siguiente();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement)
                return false;
        }
        return false;
    }
    // From the start of an element to its end.
    void saltoElemento()
    {
        for (qsizetype dentro = 1; dentro > 0 && !m_x.atEnd();) {
            const QXmlStreamReader::TokenType token = siguiente();
            if (token == QXmlStreamReader::StartElement)
                ++dentro;
            else if (token == QXmlStreamReader::EndElement)
                --dentro;
        }
    }
    // The text of an element that holds only text, up to its end.
    QString textoDelElemento()
    {
        const QString texto = m_x.readElementText();
        if (m_x.tokenType() == QXmlStreamReader::EndElement)
            --m_profundidad;
        return texto;
    }

    bool atEnd() const { return m_x.atEnd(); }
    // A part that stopped unpacking, or whose checksum fails, is in error too, even where the
    // XML read up to there is whole.
    bool hasError() const
    {
        return m_x.hasError() || m_parte.estado() == Parte::Estado::Excedida ||
               m_parte.estado() == Parte::Estado::Danada;
    }
    QString errorString() const
    {
        return m_parte.estado() == Parte::Estado::Danada ? QStringLiteral("una parte no se puede "
                                                                          "descomprimir")
                                                         : m_x.errorString();
    }
    QStringView name() const { return m_x.name(); }
    QXmlStreamAttributes attributes() const { return m_x.attributes(); }

private:
    static constexpr qsizetype kProfundidadMaxima = 100;
    Parte &m_parte;
    QXmlStreamReader m_x;
    qsizetype m_profundidad = 0;
};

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
    // The zip library's functions loaded (funcionesZip()).
    Paquete(const FuncionesZip &z, const QString &ruta)
        : m_z(z), m_zip(z.unzOpen64(QFile::encodeName(ruta).constData()))
    {
    }
    ~Paquete()
    {
        if (m_zip != nullptr)
            m_z.unzClose(m_zip);
    }
    Paquete(const Paquete &) = delete;
    Paquete &operator=(const Paquete &) = delete;

    bool abierto() const { return m_zip != nullptr; }

    // Part names are compared without regard to case, as the packaging rules say.
    bool tiene(const QString &nombre)
    {
        constexpr int kSinDistinguirMayusculas = 2;
        return m_zip != nullptr && m_z.unzLocateFile(m_zip, nombre.toUtf8().constData(),
                                                     kSinDistinguirMayusculas) == UNZ_OK;
    }

    // A part to read, unpacked as it is read; nothing when the package has no such part. One
    // part at a time. A part too large to unpack names itself in excedida(): refused from the
    // size the package gives it, before any of it is unpacked, as the zip library unpacks no
    // more than that size (what a part holds beyond it is never read).
    std::unique_ptr<Parte> parte(const QString &nombre)
    {
        unz_file_info64 info{};
        if (!tiene(nombre) ||
            m_z.unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return nullptr;
        const auto desempacada = static_cast<quint64>(info.uncompressed_size);
        const auto permitida = static_cast<quint64>(
            std::max(kLibre, static_cast<qint64>(std::min<quint64>(info.compressed_size,
                                                                   LibroDeCalculo::kTotalMaximo)) *
                                 LibroDeCalculo::kRazonMaxima));
        if (desempacada > permitida ||
            desempacada > static_cast<quint64>(LibroDeCalculo::kTotalMaximo - m_cuenta.total)) {
            if (m_cuenta.excedida.isEmpty())
                m_cuenta.excedida = nombre;
            return nullptr;
        }
        if (m_z.unzOpenCurrentFile(m_zip) != UNZ_OK)
            return nullptr;
        m_cuenta.total += static_cast<qint64>(desempacada);
        m_cuenta.elementosPermitidos += static_cast<qint64>(std::min<quint64>(
                                            info.compressed_size, LibroDeCalculo::kTotalMaximo)) *
                                        LibroDeCalculo::kElementosPorByte;
        return std::make_unique<Parte>(m_z, m_zip, nombre, m_cuenta);
    }

    // The part that was too large to unpack, if one was.
    const QString &excedida() const { return m_cuenta.excedida; }
    // What the parts this read has opened may unpack to and have held, to read a part again
    // as if it had not been read.
    Parte::Cuenta gastado() const { return m_cuenta; }
    void vuelvoA(const Parte::Cuenta &gastado) { m_cuenta = gastado; }

private:
    // Small parts are never held to the ratio: a style sheet of one long format repeated
    // packs far tighter than any sheet, and is still small.
    static constexpr qint64 kLibre = 4LL * 1024 * 1024;

    const FuncionesZip &m_z;
    unzFile m_zip;
    Parte::Cuenta m_cuenta;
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
    Xml x(*datos);
    while (!x.atEnd()) {
        if (x.siguiente() != QXmlStreamReader::StartElement || x.name() != u"Relationship")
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
// Runs are walked without recursion: a damaged file may nest them without end.
QString textoEnriquecido(Xml &x)
{
    QString texto;
    qsizetype enCorridas = 0; // the runs open around the current element
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType token = x.siguiente();
        if (token == QXmlStreamReader::EndElement) {
            if (enCorridas == 0)
                break;
            --enCorridas;
        } else if (token == QXmlStreamReader::StartElement) {
            if (x.name() == u"t")
                texto += x.textoDelElemento();
            else if (x.name() == u"r")
                ++enCorridas;
            else
                x.saltoElemento();
        }
    }
    return texto;
}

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
    Xml x(*datos);
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType token = x.siguiente();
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
    // Each number format is looked at once, however many cell formats share it.
    QHash<int, bool> deFecha;
    for (const int id : formatoDeCelda) {
        auto f = deFecha.constFind(id);
        if (f == deFecha.constEnd())
            f = deFecha.insert(id, esFormatoDeFecha(id, codigos.contains(id)
                                                            ? std::optional(codigos.value(id))
                                                            : std::nullopt));
        salida << *f;
    }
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
    Xml x(*datos);
    while (!x.atEnd()) {
        if (x.siguiente() != QXmlStreamReader::StartElement || x.name() != u"si")
            continue;
        // No sheet that can be read names more texts than the cells it may hold.
        if (salida.size() == LibroDeCalculo::kCeldasMaximas)
            x.excedo();
        else
            salida << textoEnriquecido(x);
    }
    if (x.hasError())
        return std::nullopt;
    return salida;
}

// How a walk over the cells of a sheet ended.
enum class Recorrido { Completo, Detenido, Danado };

// Walks the cells of a worksheet part in file order and hands each one, with its value (an
// invalid one when it holds none), to `cadaCelda`, which answers false to stop; `detalle` says
// what is damaged.
Recorrido recorroHoja(Parte &datos, const QStringList &textos, const QList<bool> &fechas,
                      bool desde1904,
                      const std::function<bool(qsizetype, qsizetype, const QVariant &)> &cadaCelda,
                      QString &detalle)
{
    const auto danada = [&](const QString &que) {
        detalle = que;
        return Recorrido::Danado;
    };
    Xml x(datos);
    qsizetype fila = -1;
    qsizetype columna = -1;
    while (!x.atEnd()) {
        if (x.siguiente() != QXmlStreamReader::StartElement)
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
        if (fila >= kFilasMaximas || columna >= kColumnasMaximas)
            return danada(QStringLiteral("tiene celdas más allá del final de la hoja"));
        const QStringView tipo = a.value("t"_L1);
        const int estilo = a.value("s"_L1).toInt();
        QString valor;
        QString enLinea;
        while (x.siguienteHijo()) {
            if (x.name() == u"v")
                valor = x.textoDelElemento();
            else if (x.name() == u"is")
                enLinea = textoEnriquecido(x);
            else
                x.saltoElemento(); // the formula: its last result is the value
        }
        QVariant celda;
        if (tipo == u"inlineStr") {
            celda = enLinea;
        } else if (tipo == u"s") {
            bool ok = false;
            const int i = valor.toInt(&ok);
            if (!ok || i < 0 || i >= textos.size())
                return danada(QStringLiteral("la celda ") + a.value("r"_L1).toString() +
                              QStringLiteral(" nombra un texto que no existe"));
            celda = textos.at(i);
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
                celda = estilo >= 0 && estilo < fechas.size() && fechas.at(estilo)
                            ? fechaDeSerial(numero, desde1904)
                            : QVariant(numero);
        }
        // A cell before any row is in none.
        if (fila >= 0 && !cadaCelda(fila, columna, celda))
            return Recorrido::Detenido;
    }
    if (x.hasError())
        return danada(x.errorString());
    return Recorrido::Completo;
}

// ---- .xls -----------------------------------------------------------------------------------

LibroDeCalculo::LectorXls &lectorActual()
{
    static LibroDeCalculo::LectorXls lector;
    return lector;
}

// What the reader program wrote, taken record by record as it comes (LectorXlsSalida.h).
class SalidaXls final
{
public:
    // Reading the worksheets of the workbook, or the cells of one sheet into `armado`.
    explicit SalidaXls(Armado *armado = nullptr) : m_armado(armado) {}

    // Takes the whole records at the start of `pendiente` and leaves the rest of the last one
    // there; false when the output makes no sense or the sheet takes too many cells.
    bool tomo(QByteArray &pendiente)
    {
        m_datos = pendiente;
        qsizetype usados = 0;
        Estado estado = Estado::Bien;
        while (estado == Estado::Bien) {
            usados = m_pos;
            estado = registro();
        }
        pendiente.remove(0, usados);
        m_pos = 0;
        return estado == Estado::Falta;
    }

    bool completa() const { return m_fin; }
    bool conClave() const { return m_clave; }
    bool excedida() const { return m_excedida; }
    const QStringList &hojas() const { return m_hojas; }

private:
    // Falta: the record is not all there yet.
    enum class Estado { Bien, Falta, Mal };
    // A text longer than this is not one a worksheet holds.
    static constexpr qsizetype kTextoMaximo = 16 * 1024 * 1024;

    bool hay(qsizetype bytes) const { return m_datos.size() - m_pos >= bytes; }
    quint64 entero(int bytes)
    {
        quint64 valor = 0;
        for (int i = 0; i < bytes; ++i)
            valor |= quint64(static_cast<unsigned char>(m_datos[m_pos + i])) << (8 * i);
        m_pos += bytes;
        return valor;
    }
    static Estado si(bool bien) { return bien ? Estado::Bien : Estado::Mal; }

    Estado registro()
    {
        namespace S = LectorXlsSalida;
        if (!hay(1))
            return Estado::Falta;
        const auto tipo = static_cast<unsigned char>(m_datos[m_pos++]);
        if (m_fin)
            return Estado::Mal; // nothing may follow the end
        const bool deHojas = m_armado == nullptr;
        switch (tipo) {
        case S::kFin:
            m_fin = true;
            return Estado::Bien;
        case S::kClave:
            m_clave = true;
            return si(deHojas);
        case S::kLugares:
            if (!hay(8))
                return Estado::Falta;
            m_excedida = entero(8) > static_cast<quint64>(LibroDeCalculo::kCeldasMaximas);
            return si(!deHojas && !m_excedida);
        case S::kHoja:
        case S::kTexto: {
            QString t;
            const Estado e = texto(t);
            if (e != Estado::Bien)
                return e;
            (tipo == S::kHoja ? m_hojas : m_textos) << t;
            return si(deHojas == (tipo == S::kHoja));
        }
        case S::kNumero:
        case S::kCompartido:
        case S::kFecha:
        case S::kFechaHora:
        case S::kHora:
            return deHojas ? Estado::Mal : celda(tipo);
        default:
            return Estado::Mal;
        }
    }

    Estado texto(QString &t)
    {
        if (!hay(4))
            return Estado::Falta;
        const auto largo = static_cast<qsizetype>(entero(4));
        if (largo > kTextoMaximo)
            return Estado::Mal;
        if (!hay(largo))
            return Estado::Falta;
        t = QString::fromUtf8(m_datos.sliced(m_pos, largo));
        m_pos += largo;
        return Estado::Bien;
    }

    Estado celda(unsigned char tipo)
    {
        namespace S = LectorXlsSalida;
        if (!hay(6))
            return Estado::Falta;
        const auto fila = static_cast<qsizetype>(entero(4));
        const auto columna = static_cast<qsizetype>(entero(2));
        if (fila >= kFilasMaximas || columna >= kColumnasMaximas)
            return Estado::Mal;
        QVariant valor;
        if (tipo == S::kNumero) {
            if (!hay(8))
                return Estado::Falta;
            const quint64 bits = entero(8);
            double numero = 0;
            std::memcpy(&numero, &bits, sizeof numero);
            valor = numero;
        } else if (tipo == S::kCompartido) {
            if (!hay(4))
                return Estado::Falta;
            const quint64 i = entero(4);
            if (i >= static_cast<quint64>(m_textos.size()))
                return Estado::Mal;
            valor = m_textos[static_cast<qsizetype>(i)];
        } else {
            QString dato;
            const Estado e = texto(dato);
            if (e != Estado::Bien)
                return e;
            if (tipo == S::kFecha)
                valor = QDate::fromString(dato, Qt::ISODate);
            else if (tipo == S::kFechaHora)
                valor = QDateTime::fromString(dato, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            else
                valor = QDateTime(QDate(1899, 12, 30),
                                  QTime::fromString(dato, QStringLiteral("HH:mm:ss")));
        }
        m_excedida = !m_armado->pongo(fila, columna, valor);
        return si(!m_excedida);
    }

    Armado *m_armado;
    QByteArrayView m_datos;
    qsizetype m_pos = 0;
    QStringList m_hojas;
    QStringList m_textos;
    bool m_clave = false;
    bool m_fin = false;
    bool m_excedida = false;
};

enum class Corrida { Completa, NoEsLibro, HojaIlegible, SinLector };

// Runs the reader program with the arguments and hands its output to `salida` as it comes;
// the program is ended when its output makes no sense, the sheet takes too many cells, or it
// runs out of time.
Corrida corro(const QStringList &argumentos, SalidaXls &salida)
{
    const LibroDeCalculo::LectorXls lector = LibroDeCalculo::lectorXls();
    QProcess proceso;
    proceso.setProgram(lector.programa);
    proceso.setArguments(argumentos);
    proceso.setStandardInputFile(QProcess::nullDevice());
    proceso.setStandardErrorFile(QProcess::nullDevice());
    const auto memoria = static_cast<rlim_t>(lector.memoria);
    const auto segundos = static_cast<rlim_t>(lector.segundos);
    proceso.setChildProcessModifier([memoria, segundos] {
        // In the new process before it starts the program: only calls that are safe there.
        const rlimit espacio = {memoria, memoria};
        const rlimit tiempo = {segundos, segundos};
        const rlimit sinVolcado = {0, 0};
        setrlimit(RLIMIT_AS, &espacio);
        setrlimit(RLIMIT_CPU, &tiempo);
        setrlimit(RLIMIT_CORE, &sinVolcado);
    });
    const QDeadlineTimer plazo(std::chrono::seconds(lector.segundos));
    proceso.start(QIODevice::ReadOnly);
    if (!proceso.waitForStarted(static_cast<int>(plazo.remainingTime())))
        return Corrida::SinLector;
    QByteArray pendiente;
    bool sensata = true;
    while (sensata && proceso.waitForReadyRead(static_cast<int>(plazo.remainingTime()))) {
        pendiente += proceso.readAllStandardOutput();
        sensata = salida.tomo(pendiente);
    }
    if (sensata && proceso.state() != QProcess::NotRunning)
        proceso.waitForFinished(static_cast<int>(plazo.remainingTime()));
    if (proceso.state() != QProcess::NotRunning) {
        proceso.kill();
        proceso.waitForFinished();
        return Corrida::NoEsLibro;
    }
    pendiente += proceso.readAllStandardOutput();
    sensata = sensata && salida.tomo(pendiente);
    if (proceso.exitStatus() != QProcess::NormalExit || !sensata)
        return Corrida::NoEsLibro;
    if (proceso.exitCode() == LectorXlsSalida::kHojaIlegible)
        return Corrida::HojaIlegible;
    return proceso.exitCode() == 0 && salida.completa() && pendiente.isEmpty() ? Corrida::Completa
                                                                               : Corrida::NoEsLibro;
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

bool LibroDeCalculo::demasiadasCeldas(const QString &hoja)
{
    return fallo(Fallo::DemasiadoGrande,
                 kDemasiadoGrande + QStringLiteral(" La hoja '") + hoja +
                     QStringLiteral("' del libro '") + m_ruta + QStringLiteral("' pasa de ") +
                     QLocale(QLocale::Spanish, QLocale::Argentina).toString(kCeldasMaximas) +
                     QStringLiteral(" celdas, contadas en cada fila desde la columna A hasta la "
                                    "última con un valor, y no se puede leer."));
}

bool LibroDeCalculo::parteIlegible(const QString &excedida, const QString &detalle)
{
    return excedida.isEmpty() ? danado(detalle) : parteDemasiadoGrande(excedida);
}

bool LibroDeCalculo::parteDemasiadoGrande(const QString &parte)
{
    return fallo(Fallo::DemasiadoGrande,
                 kDemasiadoGrande + QStringLiteral(" La parte ") + parte +
                     QStringLiteral(" del libro '") + m_ruta +
                     QStringLiteral("' se descomprime en más de lo que ocupa una hoja real y no "
                                    "se puede leer."));
}

bool LibroDeCalculo::sinLector()
{
    return fallo(Fallo::FormatoInvalido, QStringLiteral("No se puede leer el libro '") + m_ruta +
                                             QStringLiteral("': falta el lector de libros .xls '") +
                                             lectorXls().programa + QStringLiteral("'."));
}

bool LibroDeCalculo::sinZip()
{
    return fallo(Fallo::FormatoInvalido,
                 QStringLiteral("No se puede leer el libro '") + m_ruta +
                     QStringLiteral("': no se pudo cargar la biblioteca de archivos comprimidos "
                                    "(libminizip)."));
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
    // A sheet that fails leaves no part of it behind.
    const bool leida =
        m_formato == Formato::Xlsx ? leoHojaXlsx(indice, celdas) : leoHojaXls(indice, celdas);
    if (!leida)
        celdas.clear();
    return leida;
}

bool LibroDeCalculo::abroXlsx()
{
    const FuncionesZip *z = funcionesZip();
    if (z == nullptr)
        return sinZip();
    Paquete paquete(*z, m_ruta);
    if (!paquete.abierto())
        return danado(QStringLiteral("no se puede abrir como paquete comprimido"));

    QString parteLibro;
    if (const auto raiz = relaciones(paquete, QString()))
        for (const Relacion &r : *raiz)
            if (r.tipo.endsWith(kTipoDocumento))
                parteLibro = r.destino;
    if (parteLibro.isEmpty())
        return paquete.excedida().isEmpty() ? noEsLibro()
                                            : parteDemasiadoGrande(paquete.excedida());
    const auto delLibro = relaciones(paquete, parteLibro);
    if (!delLibro)
        return parteIlegible(paquete.excedida(), QStringLiteral("faltan las relaciones del libro"));
    for (const Relacion &r : *delLibro) {
        if (r.tipo.endsWith(kTipoTextos))
            m_parteTextos = r.destino;
        else if (r.tipo.endsWith(kTipoEstilos))
            m_parteEstilos = r.destino;
    }

    const auto datos = paquete.parte(parteLibro);
    if (!datos)
        return parteIlegible(paquete.excedida(), QStringLiteral("falta ") + parteLibro);
    Xml x(*datos);
    bool raiz = true;
    while (!x.atEnd()) {
        if (x.siguiente() != QXmlStreamReader::StartElement)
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
        return parteIlegible(paquete.excedida(), x.errorString());
    return true;
}

bool LibroDeCalculo::leoHojaXlsx(qsizetype indice, Celdas &celdas)
{
    const FuncionesZip *z = funcionesZip();
    if (z == nullptr)
        return sinZip();
    Paquete paquete(*z, m_ruta);
    if (!paquete.abierto())
        return danado(QStringLiteral("no se puede abrir como paquete comprimido"));
    const auto textos = textosCompartidos(paquete, m_parteTextos);
    if (!textos)
        return parteIlegible(paquete.excedida(),
                             QStringLiteral("no se pueden leer los textos compartidos"));
    const auto fechas = formatosDeFecha(paquete, m_parteEstilos);
    if (!fechas)
        return parteIlegible(paquete.excedida(), QStringLiteral("no se pueden leer los estilos"));
    const QString parte = m_partesHojas[indice];

    // Measured first, so that a sheet too large is refused before any of it is kept.
    const auto recorro = [&](const std::function<bool(qsizetype, qsizetype, const QVariant &)> &f) {
        const std::unique_ptr<Parte> datos = paquete.parte(parte);
        if (!datos)
            return parteIlegible(paquete.excedida(), QStringLiteral("falta ") + parte);
        QString detalle;
        switch (recorroHoja(*datos, *textos, *fechas, m_fechas1904, f, detalle)) {
        case Recorrido::Completo:
            return true;
        case Recorrido::Detenido:
            return demasiadasCeldas(m_hojas[indice]);
        case Recorrido::Danado:
            break;
        }
        return parteIlegible(paquete.excedida(), detalle);
    };
    const Parte::Cuenta antes = paquete.gastado();
    Medida medida;
    if (!recorro([&](qsizetype fila, qsizetype columna, const QVariant &valor) {
            return !valor.isValid() || medida.cuento(fila, columna);
        }))
        return false;
    // The sheet read again is no more of the workbook.
    paquete.vuelvoA(antes);
    Armado armado(celdas);
    return recorro([&](qsizetype fila, qsizetype columna, const QVariant &valor) {
        return armado.pongo(fila, columna, valor);
    });
}

bool LibroDeCalculo::abroXls()
{
    SalidaXls salida;
    switch (corro({m_ruta}, salida)) {
    case Corrida::Completa:
        break;
    case Corrida::SinLector:
        return sinLector();
    default:
        return noEsLibro();
    }
    if (salida.conClave())
        return fallo(Fallo::FormatoInvalido, QStringLiteral("El libro '") + m_ruta +
                                                 QStringLiteral("' está protegido con clave."));
    // A legacy workbook holds one sheet at least; the library lists none only when it could
    // not read the file's directory of sheets (on some damaged files it reads memory it never
    // wrote, so that its answer varies from one read to the next).
    if (salida.hojas().isEmpty())
        return noEsLibro();
    m_hojas = salida.hojas();
    return true;
}

bool LibroDeCalculo::leoHojaXls(qsizetype indice, Celdas &celdas)
{
    Armado armado(celdas);
    SalidaXls salida(&armado);
    const Corrida corrida = corro({m_ruta, QString::number(indice)}, salida);
    if (salida.excedida())
        return demasiadasCeldas(m_hojas[indice]);
    switch (corrida) {
    case Corrida::Completa:
        return true;
    case Corrida::SinLector:
        return sinLector();
    case Corrida::HojaIlegible:
        return fallo(Fallo::FormatoInvalido, QStringLiteral("No se puede leer la hoja '") +
                                                 m_hojas[indice] + QStringLiteral("' del libro '") +
                                                 m_ruta + QStringLiteral("'."));
    case Corrida::NoEsLibro:
        break;
    }
    return noEsLibro();
}

LibroDeCalculo::LectorXls LibroDeCalculo::lectorXls()
{
    LectorXls lector = lectorActual();
    if (lector.programa.isEmpty()) {
        const QString junto =
            QCoreApplication::instance() != nullptr
                ? QCoreApplication::applicationDirPath() + QStringLiteral("/LectorXls")
                : QString();
        lector.programa = !junto.isEmpty() && QFileInfo(junto).isExecutable()
                              ? junto
                              : QString::fromUtf8(kLectorXlsConstruido);
    }
    return lector;
}

void LibroDeCalculo::fijoLectorXls(const LectorXls &lector)
{
    lectorActual() = lector;
}
