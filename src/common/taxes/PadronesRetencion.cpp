#include "PadronesRetencion.h"

#include "CodePage.h"
#include "LineasDanadas.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesTextos.h"

#include <QFileDevice>
#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace PadronesRetencion {

namespace {

// A list that other programs write is text: a NUL never stands in one.
bool textoDeLista(const QString &linea)
{
    return !linea.contains(QChar(u'\0'));
}

Fallo falloDeLinea(int numero, qsizetype linea, const QString &que)
{
    return {numero,
            QStringLiteral("La línea ") + QString::number(linea + 1) + QLatin1Char(' ') + que};
}

Fallo falloDeLinea(int numero, qsizetype linea, const char *que)
{
    return falloDeLinea(numero, linea, QString::fromUtf8(que));
}

QStringList camposGanancias(QString linea)
{
    linea.replace(QLatin1Char(';'), QLatin1Char('\t'));
    QStringList campos = linea.split(QLatin1Char('\t'));
    for (QString &c : campos)
        c = c.trimmed();
    return campos;
}

// The lines of a list as the device gives them, one at a time: Windows-1252, without their
// line end (LF or CR LF), a last empty line not counted. A line past kLargoMaximoLinea ends the
// reading, as does a false from the progress, which is told every few thousand lines.
class LineasDeLista final
{
public:
    LineasDeLista(QIODevice &archivo, const Progreso &progreso)
        : m_archivo(archivo), m_progreso(progreso)
    {
    }

    std::optional<QString> siguiente()
    {
        if (m_larga || m_ilegible || m_interrumpida || m_archivo.atEnd())
            return std::nullopt;
        if (m_progreso && (m_numero & 4095) == 4095 &&
            !m_progreso(m_archivo.pos(), m_archivo.size())) {
            m_interrumpida = true;
            return std::nullopt;
        }
        // Into one buffer of the longest line, kept from line to line.
        qint64 largo = m_archivo.readLine(m_buffer.data(), m_buffer.size());
        ++m_numero;
        if (largo < 0) {
            m_ilegible = true;
            return std::nullopt;
        }
        if (largo > 0 && m_buffer[largo - 1] == '\n')
            --largo;
        else if (largo > kLargoMaximoLinea) {
            m_larga = true;
            return std::nullopt;
        }
        if (largo > 0 && m_buffer[largo - 1] == '\r')
            --largo;
        // A UTF-8 mark before the first line is no part of its text.
        qint64 desde = 0;
        if (m_numero == 1 && largo >= 3 &&
            QByteArrayView(m_buffer.constData(), 3) == "\xEF\xBB\xBF")
            desde = 3;
        return CodePage::desdeWindows1252(
            QByteArray::fromRawData(m_buffer.constData() + desde, largo - desde));
    }
    // The number of lines given, the one last given included.
    qsizetype leidas() const { return m_numero; }
    // Why the lines ended before the end of the file: nothing when they did not.
    std::optional<std::pair<Rechazo, Fallo>> corte() const
    {
        if (m_interrumpida)
            return std::pair{Rechazo::Interrumpido, Fallo{}};
        if (m_ilegible)
            return std::pair{Rechazo::Ilegible, falloDeLinea(57, m_numero - 1,
                                                             QStringLiteral("no se pudo leer: ") +
                                                                 m_archivo.errorString())};
        if (m_larga)
            return std::pair{
                Rechazo::Ilegible,
                falloDeLinea(6, m_numero - 1,
                             QStringLiteral("pasa de %1 caracteres.").arg(kLargoMaximoLinea))};
        return std::nullopt;
    }

private:
    QIODevice &m_archivo;
    const Progreso &m_progreso;
    // readLine leaves room for its closing zero.
    QByteArray m_buffer = QByteArray(kLargoMaximoLinea + 2, Qt::Uninitialized);
    qsizetype m_numero = 0;
    bool m_larga = false;
    bool m_ilegible = false;
    bool m_interrumpida = false;
};

// Whether the characters from `desde`, `n` of them, are all digits.
bool digitos(QStringView texto, qsizetype desde, qsizetype n)
{
    if (desde < 0 || n <= 0 || desde + n > texto.size())
        return false;
    for (qsizetype i = desde; i < desde + n; ++i)
        if (texto[i] < QLatin1Char('0') || texto[i] > QLatin1Char('9'))
            return false;
    return true;
}

// A percentage as the list writes it, 0 to 100 with up to four decimals after a comma or a
// point, whatever the workstation's marks; nothing for any other text. Read by hand: a list
// holds millions of them.
std::optional<double> porcentajeDeLista(QStringView texto)
{
    qsizetype marca = texto.indexOf(QLatin1Char(','));
    if (marca < 0)
        marca = texto.indexOf(QLatin1Char('.'));
    const qsizetype enteros = marca < 0 ? texto.size() : marca;
    const qsizetype decimales = marca < 0 ? 0 : texto.size() - marca - 1;
    if (enteros < 1 || enteros > 3 || !digitos(texto, 0, enteros) ||
        (marca >= 0 && (decimales < 1 || decimales > 4 || !digitos(texto, marca + 1, decimales))))
        return std::nullopt;
    // Every character is a digit: the digits as one whole number over a power of ten, both
    // exact, divided once give the double nearest the decimal text, as a conversion would.
    qint64 entero = 0, escala = 1;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (i == marca)
            continue;
        entero = entero * 10 + (texto[i].unicode() - u'0');
        if (i > marca && marca >= 0)
            escala *= 10;
    }
    const double v = double(entero) / double(escala);
    return v <= 100 ? std::optional<double>(v) : std::nullopt;
}

// A day first date (D/M/YYYY, one or two digits for the day and the month) that is a day of
// the calendar; an invalid date for any other text.
QDate fechaDeLista(QStringView texto)
{
    const qsizetype a = texto.indexOf(QLatin1Char('/'));
    const qsizetype b = a < 0 ? -1 : texto.indexOf(QLatin1Char('/'), a + 1);
    if (a < 1 || a > 2 || b - a - 1 < 1 || b - a - 1 > 2 || texto.size() - b - 1 != 4 ||
        !digitos(texto, 0, a) || !digitos(texto, a + 1, b - a - 1) || !digitos(texto, b + 1, 4))
        return {};
    // Only digits were let through: read by hand, a list holds millions of them.
    const auto numero = [&texto](qsizetype desde, qsizetype hasta) {
        int n = 0;
        for (qsizetype i = desde; i < hasta; ++i)
            n = n * 10 + (texto[i].unicode() - u'0');
        return n;
    };
    return QDate(numero(b + 1, texto.size()), numero(a + 1, b), numero(0, a));
}

// What is wrong with a line of the income-tax list; empty when it reads.
QString defectoGanancias(const QStringList &f, ExclusionGanancias &e)
{
    static const QRegularExpression cuit(QStringLiteral("^\\d{2}-?\\d{8}-?\\d$"));
    if (!cuit.match(f.value(1)).hasMatch())
        return QStringLiteral("no tiene un C.U.I.T. de once dígitos en el campo 2: \"%1\".")
            .arg(f.value(1));
    const std::optional<double> porcentaje = porcentajeDeLista(f.value(3));
    if (!porcentaje)
        return QStringLiteral("no tiene un porcentaje de 0 a 100 en el campo 4: \"%1\".")
            .arg(f.value(3));
    e.porcentaje = *porcentaje;
    e.fechaTexto = f.value(9);
    e.vencimiento = fechaDeLista(e.fechaTexto);
    if (!e.fechaTexto.isEmpty() && !e.vencimiento.isValid())
        return QStringLiteral("no tiene una fecha de vencimiento (día/mes/año) en el campo 10: "
                              "\"%1\".")
            .arg(e.fechaTexto);
    return {};
}

} // namespace

QString ClaveCuit(const QString &cuit)
{
    const QString ceros =
        QStringLiteral("00000000000") + RutinasGenerales::DejoSoloDigitos(cuit, QString());
    return ceros.right(11);
}

QString CuitConGuiones(const QString &cuit)
{
    return cuit.left(2) + QLatin1Char('-') + cuit.mid(2, 8) + QLatin1Char('-') + cuit.right(1);
}

Rechazo LeoListaGanancias(QIODevice &archivo, ListaGanancias &lista, Fallo &fallo,
                          const std::function<bool(const QString &clave)> &interesa,
                          const Progreso &progreso)
{
    lista.clear();
    if (archivo.size() <= 9)
        return Rechazo::Vacio;
    LineasDeLista lineas(archivo, progreso);
    // The widest of the first six lines sets the fields every line may have.
    std::vector<QString> primeras;
    while (primeras.size() < 6) {
        std::optional<QString> l = lineas.siguiente();
        if (!l)
            break;
        primeras.push_back(std::move(*l));
    }
    qsizetype campos = 0;
    for (const QString &l : primeras)
        campos = std::max(campos, camposGanancias(l).size());
    std::optional<std::pair<Rechazo, Fallo>> rechazo;
    if (campos < 4 && !lineas.corte())
        rechazo = std::pair{Rechazo::Corto, Fallo{}};
    qsizetype n = 0;
    const auto siguiente = [&]() -> std::optional<QString> {
        if (std::size_t(n) < primeras.size())
            return primeras[std::size_t(n++)];
        std::optional<QString> l = lineas.siguiente();
        if (l)
            ++n;
        return l;
    };
    while (!rechazo) {
        const std::optional<QString> linea = siguiente();
        if (!linea)
            break;
        const qsizetype numero = n - 1;
        if (!textoDeLista(*linea)) {
            rechazo = std::pair{Rechazo::Ilegible, falloDeLinea(5, numero, "no es texto.")};
            break;
        }
        const QStringList f = camposGanancias(*linea);
        if (f.size() > campos) {
            rechazo = std::pair{Rechazo::Ilegible,
                                falloDeLinea(9, numero, "tiene más campos que las seis primeras.")};
            break;
        }
        // A line with nothing on it is no taxpayer of the list.
        if (linea->trimmed().isEmpty())
            continue;
        ExclusionGanancias e;
        if (const QString defecto = defectoGanancias(f, e); !defecto.isEmpty()) {
            rechazo = std::pair{Rechazo::Ilegible, falloDeLinea(13, numero, defecto)};
            break;
        }
        const QString clave = ClaveCuit(f[1]);
        if ((!interesa || interesa(clave)) && !lista.contains(clave))
            lista.insert(clave, e);
    }
    if (!rechazo)
        rechazo = lineas.corte();
    // Fewer than ten lines is a short list, whatever else is wrong with it: the lines up to
    // the tenth are counted before a bad one is told.
    if ((!rechazo || rechazo->first == Rechazo::Ilegible) && !lineas.corte()) {
        while (n < 10 && siguiente())
            ;
        if (n < 10)
            rechazo = std::pair{Rechazo::Corto, Fallo{}};
    }
    if (!rechazo)
        return Rechazo::Ninguno;
    lista.clear();
    fallo = rechazo->second;
    return rechazo->first;
}

ListaExclusionIva::ListaExclusionIva(QIODevice &archivo)
    : m_archivo(archivo), m_registros((archivo.size() + kLargoRegistro / 2) / kLargoRegistro)
{
    if (auto *f = qobject_cast<QFileDevice *>(&archivo); f != nullptr)
        m_descriptor = f->handle();
}

QByteArray ListaExclusionIva::registro(qint64 numero)
{
    const qint64 desde = (numero - 1) * kLargoRegistro;
    if (m_descriptor < 0) {
        if (!m_archivo.seek(desde))
            return {};
        return m_archivo.read(kLargoRegistro);
    }
    // Read where it lies, past the device's buffer: a search reads a record here and there, and
    // the buffer would read sixteen kilobytes around each; a mapping of the file would count
    // every page the searches touched as the program's memory.
    QByteArray r(kLargoRegistro, Qt::Uninitialized);
    const ssize_t leidos = ::pread(m_descriptor, r.data(), std::size_t(kLargoRegistro), desde);
    r.truncate(leidos > 0 ? qsizetype(leidos) : 0);
    return r;
}

namespace {

// The record's CUIT, without a copy: a search looks at some twenty records for each supplier.
QByteArrayView cuitDe(const QByteArray &registro)
{
    return QByteArrayView(registro)
        .sliced(std::min<qsizetype>(1, registro.size()))
        .first(std::clamp<qsizetype>(registro.size() - 1, 0, 11));
}

} // namespace

std::optional<ExclusionIva> ListaExclusionIva::Busco(const QString &clave)
{
    const QByteArray buscada = CodePage::aWindows1252(clave);
    qint64 bajo = 1, alto = m_registros;
    for (int paso = 0; alto >= bajo; ++paso) {
        const qint64 medio = (bajo + alto + 1) / 2;
        QByteArray r;
        if (paso < kPasosGuardados) {
            auto guardado = m_primerosPasos.find(medio);
            if (guardado == m_primerosPasos.end())
                guardado = m_primerosPasos.insert(medio, registro(medio));
            r = *guardado;
        } else {
            r = registro(medio);
        }
        const QByteArrayView cuit = cuitDe(r);
        if (cuit == buscada) {
            ExclusionIva e;
            // Of a run of records of one CUIT the last one is the list's word.
            for (qint64 n = medio; n <= m_registros; ++n) {
                const QByteArray siguiente = n == medio ? r : registro(n);
                if (cuitDe(siguiente) != buscada)
                    break;
                e.porcentaje = RutinasGenerales::ConviertoNumero(
                    CodePage::desdeWindows1252(siguiente.mid(96, 12)));
                e.vencimiento = RutinasGenerales::ConviertoFecha(
                    CodePage::desdeWindows1252(siguiente.mid(85, 10)), QStringLiteral("D"));
            }
            return e;
        }
        if (buscada < cuit)
            alto = medio - 1;
        else
            bajo = medio + 1;
    }
    return std::nullopt;
}

LineasDanadas ListaExclusionIva::Reviso()
{
    LineasDanadas danadas;
    char anterior[11];
    bool hayAnterior = false;
    // Read in order, many records a block: every record is checked, and one read of each would
    // cost the file a call per 131 bytes.
    m_archivo.seek(0);
    QByteArray bloque;
    qsizetype enBloque = 0;
    QString texto;
    for (qint64 n = 1; n <= m_registros; ++n) {
        if (enBloque >= bloque.size()) {
            bloque = m_archivo.read(kLargoRegistro * 4096);
            enBloque = 0;
        }
        const QByteArrayView r = QByteArrayView(bloque).sliced(
            enBloque, std::min(kLargoRegistro, bloque.size() - enBloque));
        enBloque += kLargoRegistro;
        // A record of printable ASCII, nearly every one, is its text as it stands, written into
        // the one buffer of the review; any other goes through the code page and is looked at
        // character by character.
        const bool simple =
            EsAsciiImprimible(r.first(std::min<qsizetype>(r.size(), kLargoRegistro - 2)));
        if (simple) {
            texto.resize(r.size());
            QChar *destino = texto.data();
            for (qsizetype i = 0; i < r.size(); ++i)
                destino[i] = QLatin1Char(r[i]);
        } else {
            texto = CodePage::desdeWindows1252(r.toByteArray());
        }
        const auto noSeLee = [&texto](const char *que, int desde, int ancho) {
            return QStringLiteral("%1 \"%2\" no se lee.")
                .arg(QString::fromUtf8(que), texto.mid(desde - 1, ancho));
        };
        // The last record may lack its line end: the file's length is rounded to records.
        const bool ultimoSinFin = n == m_registros && r.size() == kLargoRegistro - 2;
        QString defecto;
        if (r.size() < kLargoRegistro && !ultimoSinFin)
            defecto = QStringLiteral("es más corto que un registro (%1 de %2 bytes).")
                          .arg(r.size())
                          .arg(kLargoRegistro);
        else if (!ultimoSinFin && !r.endsWith("\r\n"))
            defecto = QStringLiteral("no termina en CR LF en las posiciones 130-131: un registro "
                                     "cortado o el archivo no es de registros de 131 bytes.");
        else if (const QString t =
                     simple ? QString() : DefectoDeTexto(texto.left(kLargoRegistro - 2));
                 !t.isEmpty())
            defecto = t;
        else if (!digitos(texto, 1, 11))
            defecto = noSeLee("el C.U.I.T.", 2, 11);
        else if (!fechaDeLista(QStringView(texto).sliced(85, 10).trimmed()).isValid())
            defecto = noSeLee("la fecha de vencimiento", 86, 10);
        else if (!porcentajeDeLista(QStringView(texto).sliced(96, 12).trimmed()))
            defecto = noSeLee("el porcentaje", 97, 12);
        else if (hayAnterior && std::memcmp(r.data() + 1, anterior, sizeof anterior) < 0)
            defecto = QStringLiteral("su C.U.I.T. %1 viene después del %2: la lista va en orden "
                                     "de C.U.I.T.")
                          .arg(texto.mid(1, 11),
                               QString::fromLatin1(anterior, qsizetype(sizeof anterior)));
        if (defecto.isEmpty() || defecto.startsWith(QLatin1String("su C.U.I.T."))) {
            std::memcpy(anterior, r.data() + 1, sizeof anterior);
            hayAnterior = true;
        }
        if (!defecto.isEmpty())
            danadas.Anoto(n, defecto);
    }
    return danadas;
}

Rechazo LeoListaAgentes(QIODevice &archivo,
                        const std::function<bool(const QString &cuit)> &cadaCuit, Fallo &fallo,
                        const Progreso &progreso)
{
    if (archivo.size() <= 9)
        return Rechazo::Vacio;
    LineasDeLista lineas(archivo, progreso);
    // A field between double quotes is the field: the quotes are no part of the header's
    // names, nor of a CUIT.
    const auto campo = [](const QString &c) {
        QString t = c.trimmed();
        if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
            t = t.mid(1, t.size() - 2).trimmed();
        return t;
    };
    const QStringList encabezado = lineas.siguiente().value_or(QString()).split(QLatin1Char(';'));
    QString unido;
    for (const QString &c : encabezado)
        unido += campo(c);
    if (encabezado.size() < 5 ||
        unido != QLatin1String("CUITAGENTE DE RETENCIONFECHA ALTAFECHA BAJAINCISO"))
        return Rechazo::Danado;
    static const QRegularExpression forma(QStringLiteral("^\\d{2}-?\\d{8}-?\\d$"));
    while (const std::optional<QString> linea = lineas.siguiente()) {
        const qsizetype n = lineas.leidas() - 1;
        if (linea->trimmed().isEmpty())
            continue;
        if (!textoDeLista(*linea) || !DefectoDeTexto(*linea).isEmpty()) {
            fallo = falloDeLinea(5, n, "no es texto.");
            return Rechazo::Ilegible;
        }
        QString cuit = campo(linea->section(QLatin1Char(';'), 0, 0));
        if (!forma.match(cuit).hasMatch()) {
            fallo = falloDeLinea(
                13, n,
                QStringLiteral("no tiene un C.U.I.T. de once dígitos en el campo 1: \"%1\".")
                    .arg(cuit));
            return Rechazo::Ilegible;
        }
        if (!cadaCuit(cuit.remove(QLatin1Char('-'))))
            return Rechazo::Interrumpido;
    }
    if (const auto corte = lineas.corte()) {
        fallo = corte->second;
        return corte->first;
    }
    return Rechazo::Ninguno;
}

Rechazo LeoListaRegimenes(QIODevice &archivo,
                          const std::function<bool(const LineaRegimen &)> &cadaLinea, Fallo &fallo,
                          const Progreso &progreso)
{
    if (archivo.size() <= 9)
        return Rechazo::Vacio;
    LineasDeLista texto(archivo, progreso);
    QString primerCampo;
    bool primera = true;
    while (const std::optional<QString> leida = texto.siguiente()) {
        const qsizetype n = texto.leidas() - 1;
        QString linea = leida->trimmed();
        if (linea.isEmpty())
            continue;
        if (!textoDeLista(linea)) {
            fallo = falloDeLinea(5, n, "no es texto.");
            return Rechazo::Ilegible;
        }
        linea.remove(QLatin1Char('"'));
        QStringList f = linea.split(QLatin1Char(','));
        qsizetype regimen = -1;
        for (qsizetype i = 0; i < f.size(); ++i) {
            f[i] = f[i].trimmed();
            if (f[i].size() == 1)
                regimen = i;
        }
        if (primera) {
            primerCampo = f[0];
            primera = false;
        } else if (f[0] != primerCampo) {
            return Rechazo::Danado;
        }
        static const QRegularExpression mesAnio(QStringLiteral("^\\d{2}/\\d{4}$"));
        const QDate periodo = regimen >= 2 && mesAnio.match(f[regimen - 2]).hasMatch()
                                  ? RutinasGenerales::ConviertoFecha(
                                        QStringLiteral("01/") + f[regimen - 2], QStringLiteral("D"))
                                  : QDate();
        if (f.size() < 2 || !periodo.isValid()) {
            fallo = falloDeLinea(9, n, "no tiene los campos esperados.");
            return Rechazo::Ilegible;
        }
        if (cadaLinea && !cadaLinea({f[1], f[regimen], periodo.addMonths(1).addDays(-1)}))
            return Rechazo::Interrumpido;
    }
    if (const auto corte = texto.corte()) {
        fallo = corte->second;
        return corte->first;
    }
    return Rechazo::Ninguno;
}

} // namespace PadronesRetencion
