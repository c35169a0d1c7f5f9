#include "RutinasDorselPadrones.h"

#include "ArchivoIni.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesTextos.h"
#include "Sistema.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace RutinasDorsel {

namespace {

constexpr qint64 kLargoRegistro = 154;
constexpr int kLargoLinea = 152;
// No line of a list is longer than its records; longer runs are read in pieces and skipped.
constexpr qint64 kTramoLinea = 4096;

// The fields of a list line: the identifier at 9-19 and the garnished amount in hundredths at
// 20-32.
struct Linea
{
    QByteArray cuit;
    QByteArray importe;
};

bool sonDigitos(const QByteArray &texto)
{
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Nothing when the line does not carry an identifier of eleven digits: the list is damaged.
std::optional<Linea> leoCampos(const QByteArray &linea)
{
    if (linea.size() < 19)
        return std::nullopt;
    Linea l{linea.mid(8, 11), linea.mid(19, 13)};
    if (!sonDigitos(l.cuit))
        return std::nullopt;
    return l;
}

// One line without its end, however long it is: beyond the first piece it is skipped.
bool leoLinea(QFile &archivo, QByteArray &linea)
{
    linea = archivo.readLine(kTramoLinea);
    if (linea.isEmpty())
        return false;
    bool completa = linea.endsWith('\n');
    while (!completa) {
        const QByteArray resto = archivo.readLine(kTramoLinea);
        if (resto.isEmpty())
            break;
        completa = resto.endsWith('\n');
    }
    while (linea.endsWith('\n') || linea.endsWith('\r'))
        linea.chop(1);
    return true;
}

// The list of the month: the last name listed of those that qualify.
QString buscoArchivo(const QString &carpeta, const QString &mes)
{
    if (carpeta.isEmpty())
        return {};
    QDir dir(carpeta);
    const QStringList nombres = dir.entryList(
        {QStringLiteral("Padron_") + mes + QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    QString elegido;
    for (const QString &n : nombres) {
        const QString m = n.toUpper();
        if (m.startsWith(QLatin1String("PADRON_")) && m.endsWith(QLatin1String(".TXT")) &&
            m.mid(7, 6) == mes)
            elegido = dir.filePath(n);
    }
    return elegido;
}

// The middle of two record numbers, a half going to the even one.
qint64 medio(qint64 desde, qint64 hasta)
{
    const qint64 suma = desde + hasta;
    const qint64 abajo = suma / 2;
    if (suma % 2 == 0 || abajo % 2 == 0)
        return abajo;
    return abajo + 1;
}

// Halving the records; nothing when unlisted or when a record read is damaged.
std::optional<Linea> buscoEnRegistros(QFile &archivo, const QByteArray &cuit)
{
    const qint64 cantidad = (archivo.size() + kLargoRegistro / 2) / kLargoRegistro;
    qint64 desde = 1;
    qint64 hasta = cantidad;
    while (desde <= hasta) {
        const qint64 m = medio(desde, hasta);
        if (!archivo.seek((m - 1) * kLargoRegistro))
            return std::nullopt;
        const std::optional<Linea> l = leoCampos(archivo.read(kLargoRegistro));
        if (!l)
            return std::nullopt;
        if (l->cuit == cuit)
            return l;
        if (cuit < l->cuit)
            hasta = m - 1;
        else
            desde = m + 1;
    }
    return std::nullopt;
}

inline bool esBlanco(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The lines of a file read in large blocks, each seen in place: a list of a million suppliers
// is read to its end for the last of them, and a line copied out of the file for each would
// cost many times the reading. Of a line longer than a piece only its first piece is seen.
class LineasEnBloques
{
public:
    explicit LineasEnBloques(QFile &archivo) : m_archivo(archivo), m_bloque(kBloque + kMirada, '\0')
    {
    }

    // The next line without its end, valid until the next call; false at the end of the file.
    bool siguiente(QByteArrayView &linea)
    {
        for (;;) {
            const char *desde = m_bloque.constData() + m_inicio;
            const char *fin = buscoSalto(desde, m_bloque.constData() + m_final);
            if (fin || (m_agotado && m_final > m_inicio)) {
                const qsizetype largo = fin ? fin - desde : m_final - m_inicio;
                m_inicio += fin ? largo + 1 : largo;
                linea = sinFinal(QByteArrayView(desde, std::min(largo, kTramoLinea - 1)));
                if (m_saltando) {
                    // The rest of a line longer than a piece, whose first piece was seen.
                    m_saltando = false;
                    continue;
                }
                return true;
            }
            if (m_agotado)
                return false;
            if (m_final - m_inicio >= kTramoLinea - 1 && !m_saltando) {
                // A line longer than a piece: its first piece is given, the rest skipped.
                // The view holds until the next call, which reads over the block.
                linea = sinFinal(QByteArrayView(m_bloque.constData() + m_inicio, kTramoLinea - 1));
                m_inicio = m_final;
                m_saltando = true;
                return true;
            }
            if (m_saltando)
                m_inicio = m_final;
            leoMas();
        }
    }

private:
    static constexpr qsizetype kBloque = 1 << 16;
    // The block is followed by as many bytes as one look at the text takes, so that the last
    // look may read past the text's end.
    static constexpr qsizetype kMirada = 64;

    // The line ends among the sixty-four bytes from p on, one bit each, the first byte lowest.
    static quint64 saltosEn(const char *p)
    {
#if defined(__SSE2__)
        const __m128i salto = _mm_set1_epi8('\n');
        const auto iguales = [&salto](const char *q) {
            return static_cast<quint64>(static_cast<unsigned>(_mm_movemask_epi8(
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(q)), salto))));
        };
        return iguales(p) | iguales(p + 16) << 16 | iguales(p + 32) << 32 | iguales(p + 48) << 48;
#else
        quint64 saltos = 0;
        for (int i = 0; i < kMirada; ++i)
            saltos |= quint64(p[i] == '\n') << i;
        return saltos;
#endif
    }

    // The first line end from desde on, before hasta; null when there is none. The lines of a
    // list are some forty characters: the library's search, called once per line, costs more
    // than the reading of the file. Here sixty-four bytes are looked at at once, in place, so
    // that nearly every line end is found by the first look, without a loop to leave.
    static const char *buscoSalto(const char *desde, const char *hasta)
    {
        for (const char *p = desde; p < hasta; p += kMirada) {
            quint64 saltos = saltosEn(p);
            if (hasta - p < kMirada)
                saltos &= (quint64(1) << (hasta - p)) - 1;
            if (saltos != 0)
                return p + std::countr_zero(saltos);
        }
        return nullptr;
    }

    static QByteArrayView sinFinal(QByteArrayView linea)
    {
        while (!linea.isEmpty() && (linea.back() == '\n' || linea.back() == '\r'))
            linea.chop(1);
        return linea;
    }

    void leoMas()
    {
        const qsizetype pendiente = m_final - m_inicio;
        std::memmove(m_bloque.data(), m_bloque.constData() + m_inicio,
                     static_cast<size_t>(pendiente));
        m_inicio = 0;
        m_final = pendiente;
        const qint64 leidos = m_archivo.read(m_bloque.data() + m_final, kBloque - m_final);
        if (leidos <= 0)
            m_agotado = true;
        else
            m_final += leidos;
    }

    QFile &m_archivo;
    QByteArray m_bloque;
    qsizetype m_inicio = 0;
    qsizetype m_final = 0;
    bool m_agotado = false;
    bool m_saltando = false;
};

// The eleven characters of an identifier as two numbers that order as the text does: its
// bytes 0-7 and 3-10 (which overlap so that both are whole words), most significant first;
// nothing when one of them is not a digit.
using ClaveCuit = std::pair<quint64, quint64>;

// Inlined into the loop over a million lines, where a call per line costs a tenth of the search.
[[gnu::always_inline]] inline bool claveDeCuit(const char *cuit, ClaveCuit &clave)
{
    // A byte is a digit when neither taking '0' from it nor adding 0x46 sets its top bit.
    const auto digitos = [](quint64 bytes) {
        return (((bytes - 0x3030303030303030ULL) | (bytes + 0x4646464646464646ULL)) &
                0x8080808080808080ULL) == 0;
    };
    quint64 alto = 0;
    quint64 bajo = 0;
    std::memcpy(&alto, cuit, 8);
    std::memcpy(&bajo, cuit + 3, 8);
    if (!digitos(alto) || !digitos(bajo))
        return false;
    clave = ClaveCuit{qFromBigEndian(alto), qFromBigEndian(bajo)};
    return true;
}

std::optional<Linea> buscoEnLineas(QFile &archivo, const QByteArray &cuit)
{
    ClaveCuit buscado;
    if (cuit.size() != 11 || !claveDeCuit(cuit.constData(), buscado))
        return std::nullopt;
    LineasEnBloques lineas(archivo);
    QByteArrayView linea;
    while (lineas.siguiente(linea)) {
        // A line that starts with its text is no blank one: only the others are looked at
        // whole.
        if (linea.isEmpty() ||
            (esBlanco(linea.front()) && std::all_of(linea.begin(), linea.end(), esBlanco)))
            continue;
        // Compared in place; the fields are copied only from the line found.
        if (linea.size() < 19)
            return std::nullopt;
        ClaveCuit listado;
        if (!claveDeCuit(linea.data() + 8, listado) || listado > buscado)
            return std::nullopt;
        if (listado == buscado)
            return leoCampos(linea.toByteArray());
    }
    return std::nullopt;
}

} // namespace

bool ControloPadronEmbargos(const QString &cuit, const QDate &fechaEmision,
                            const QString &carpetaEmpresa, const QString &carpetaEmpresas)
{
    if (!DatosGenerales.PAIS.trimmed().isEmpty() || !fechaEmision.isValid())
        return true;
    QString digitos = RutinasGenerales::DejoSoloDigitos(cuit, DatosGenerales.PAIS);
    digitos =
        digitos.size() > 11 ? digitos.right(11) : digitos.rightJustified(11, QLatin1Char('0'));
    if (digitos == QLatin1String("00000000000"))
        return true;
    const QString mes = QDate(fechaEmision.year(), fechaEmision.month(), 1)
                            .addMonths(-1)
                            .toString(QStringLiteral("yyyyMM"));
    QString ruta = buscoArchivo(carpetaEmpresa, mes);
    if (ruta.isEmpty())
        ruta = buscoArchivo(carpetaEmpresas, mes);
    if (ruta.isEmpty())
        return true;

    std::optional<Linea> encontrada;
    {
        Sistema::RelojDeArena reloj;
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly))
            return true;
        QByteArray primera;
        if (!leoLinea(archivo, primera))
            return true;
        const QByteArray buscado = digitos.toLatin1();
        if (primera.size() == kLargoLinea) {
            encontrada = buscoEnRegistros(archivo, buscado);
        } else {
            archivo.seek(0);
            encontrada = buscoEnLineas(archivo, buscado);
        }
    }
    if (!encontrada)
        return true;
    const double importe =
        sonDigitos(encontrada->importe) ? encontrada->importe.toDouble() / 100 : 0;
    return Dialogos::MsgBox(
               QStringLiteral("Proveedor Embargado por Rentas de la Pcia. de Bs.As. en: ") +
                   DatosGenerales.MonedaLocal.trimmed() + QLatin1Char(' ') +
                   RutinasGenerales::FormateoPatron(importe, QStringLiteral("##########,##0.00")) +
                   QStringLiteral("\n\nDesea Continuar ?."),
               Dialogos::Icono::Exclamacion, QStringLiteral("Control de Embargo"),
               Dialogos::Botones::SiNo, Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

} // namespace RutinasDorsel

namespace RutinasSarvel {

bool CopioPadronLimpio(QString &ruta)
{
    const QString copia =
        RutinasGenerales::AgregoBarraFinal(RutinasGenerales::ExtraigoCarpeta(ruta)) +
        QStringLiteral("PR") + RutinasGenerales::ExtraigoNombreArchivo(ruta);
    QFile origen(ruta);
    QSaveFile destino(copia);
    const auto fallo = [](const QFileDevice &archivo) {
        Dialogos::MsgBox(QStringLiteral("Error Nº: ") + QString::number(int(archivo.error())) +
                             QStringLiteral("\n\n") + archivo.errorString(),
                         Dialogos::Icono::Critico,
                         QStringLiteral("Copiando Padrón de Contribuyentes"));
        return false;
    };
    if (!origen.open(QIODevice::ReadOnly))
        return fallo(origen);
    if (!destino.open(QIODevice::WriteOnly))
        return fallo(destino);
    // Line by line, so that a registry of any size costs the memory of one line; the piece
    // is read into one buffer, not into a new one of its size for every line.
    QByteArray tramo(1 << 20, Qt::Uninitialized);
    while (!origen.atEnd()) {
        const qint64 leidos = origen.readLine(tramo.data(), tramo.size());
        if (leidos < 0)
            return fallo(origen);
        QByteArray linea(tramo.constData(), qsizetype(leidos));
        const bool fin = linea.endsWith('\n');
        if (fin)
            linea.chop(linea.endsWith("\r\n") ? 2 : 1);
        linea.replace('"', ' ');
        linea.replace(QByteArray(1, '\0'), QByteArray());
        if (fin || origen.atEnd())
            linea.append("\r\n");
        if (destino.write(linea) != linea.size())
            return fallo(destino);
    }
    if (!destino.commit())
        return fallo(destino);
    ruta = copia;
    return true;
}

bool EscriboSchemaPadron(const QString &carpeta, const QString &seccion)
{
    const QString schema =
        RutinasGenerales::AgregoBarraFinal(carpeta) + QStringLiteral("Schema.ini");
    const char *const claves[][2] = {{"ColNameHeader", "False"},
                                     {"MaxScanRows", "10"},
                                     {"Format", "Delimited(;)"},
                                     {"CharacterSet", "ANSI"},
                                     {"Col1", "FechaPublicacion Text Width 8"},
                                     {"Col2", "FechaDesde Text Width 8"},
                                     {"Col3", "FechaDesde Text Width 8"},
                                     {"Col4", "Cuit Text Width 11"},
                                     {"Col5", "TipoContribuyente Text Width 1"},
                                     {"Col6", "MarcaIncorporacion Text Width 1"},
                                     {"Col7", "MarcaCambioAlicuota Text Width 1"},
                                     {"Col8", "AlicuotaPercepcion Text Width 4"},
                                     {"Col9", "AlicuotaRetencion Text Width 4"},
                                     {"Col10", "GrupoPercepcion Text Width 2"},
                                     {"Col11", "GrupoRetencion Text Width 2"},
                                     {"Col12", "RazonSocial Text Width 60"}};
    for (const auto &clave : claves)
        if (!ArchivoIni::grabo(schema, seccion, QLatin1String(clave[0]), QLatin1String(clave[1])))
            return false;
    return true;
}

} // namespace RutinasSarvel
