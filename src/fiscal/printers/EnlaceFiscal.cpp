/*
 * Frames commands for the printer and reads its answers byte by byte. ArmoPaquete builds the
 * outgoing packet with Suma; LeoRespuesta takes an answer in three parts, start, body and
 * checksum, through a Lector that holds the pending bytes and the deadlines. The waits come from
 * EsperasConfiguradas.
 */
#include "EnlaceFiscal.h"

#include "PuertoFiscal.h"
#include "Registro.h"

#include <QElapsedTimer>
#include <QLocale>

namespace EnlaceFiscal {

namespace {

int segundosConfigurados(const char *valor, int porDefectoMs)
{
    const QString texto =
        Registry::LeoRegistro(QStringLiteral("Impresora Fiscal"), QLatin1String(valor)).trimmed();
    bool ok = false;
    const double s = QLocale::c().toDouble(texto, &ok);
    // The setting is in seconds with a decimal point, so "1.5" gives 1500 ms. Text, zero, negative
    // values and more than an hour fall back to the default.
    if (!ok || s <= 0 || s > 3600)
        return porDefectoMs;
    return static_cast<int>(s * 1000);
}

// The bytes of one answer as they come, against a deadline that the caller moves; a monotonic
// clock, so that midnight or a clock change neither ends nor stretches a wait.
class Lector
{
public:
    Lector(PuertoFiscal &puerto, const Esperas &esperas) : m_puerto(puerto), m_esperas(esperas)
    {
        m_reloj.start();
    }
    // Each part of the answer gets its own wait, but maximaMs counts from the construction of the
    // Lector and bounds the whole answer.
    void plazoNuevo() { m_fin = m_reloj.elapsed() + m_esperas.parteMs; }
    void unSegundoMas() { m_fin += 1000; }
    // The next byte; nothing at the deadline, past the upper bound or when the line is lost.
    std::optional<char> proximo()
    {
        while (m_pendiente.isEmpty()) {
            const qint64 ahora = m_reloj.elapsed();
            const qint64 hasta = qMin<qint64>(m_fin, m_esperas.maximaMs);
            if (ahora >= hasta)
                return std::nullopt;
            const std::optional<QByteArray> llegado =
                m_puerto.leo(static_cast<int>(qMin<qint64>(hasta - ahora, 50)));
            if (!llegado)
                return std::nullopt;
            m_pendiente += *llegado;
        }
        const char c = m_pendiente.at(0);
        m_pendiente.remove(0, 1);
        return c;
    }
    void descarto()
    {
        m_pendiente.clear();
        m_puerto.descarto();
    }

private:
    PuertoFiscal &m_puerto;
    Esperas m_esperas;
    QElapsedTimer m_reloj;
    qint64 m_fin = 0;
    QByteArray m_pendiente;
};

} // namespace

QByteArray Suma(const QByteArray &bytes, int mas)
{
    quint32 suma = static_cast<quint32>(mas);
    for (const char c : bytes)
        suma += static_cast<quint8>(c);
    return QByteArray::number(suma & 0xFFFF, 16).toUpper().rightJustified(4, '0');
}

QByteArray ArmoPaquete(quint8 secuencia, quint8 comando, const QByteArray &datos)
{
    QByteArray p;
    p.reserve(datos.size() + 8);
    p += STX;
    p += static_cast<char>(secuencia);
    p += static_cast<char>(comando);
    p += datos;
    p += ETX;
    // The sum covers STX to ETX: sequence 33 with command "*" and no data adds 2 + 33 + 42 + 3 =
    // 80, sent as "0050".
    p += Suma(p);
    return p;
}

Esperas EsperasConfiguradas()
{
    Esperas e;
    e.parteMs = segundosConfigurados("Espera", e.parteMs);
    // The upper bound is raised to the wait for one part when it is set lower.
    e.maximaMs = qMax(e.parteMs, segundosConfigurados("EsperaMaxima", e.maximaMs));
    return e;
}

Respuesta LeoRespuesta(PuertoFiscal &puerto, const Esperas &esperas)
{
    Respuesta r;
    Lector lector(puerto, esperas);
    // The start of the answer.
    lector.plazoNuevo();
    for (;;) {
        const std::optional<char> c = lector.proximo();
        if (!c)
            return r;
        if (*c == STX)
            break;
        if (*c == NAK) {
            r.resultado = Resultado::Protocolo;
            return r;
        }
        // DC2 (still working) or a stray byte: the printer is there, wait a second more.
        lector.unSegundoMas();
    }
    // The body.
    lector.plazoNuevo();
    for (;;) {
        const std::optional<char> c = lector.proximo();
        if (!c)
            return r;
        if (*c == ETX)
            break;
        if (*c == NAK)
            continue;
        // ETX is tested before this limit, so a body of exactly kCuerpoMaximo bytes can still end
        // normally.
        if (*c == STX || r.cuerpo.size() >= kCuerpoMaximo) {
            lector.descarto();
            r.resultado = Resultado::Protocolo;
            r.cuerpo.clear();
            return r;
        }
        if (*c == DC2) {
            lector.unSegundoMas();
            continue;
        }
        r.cuerpo += *c;
    }
    // The checksum.
    lector.plazoNuevo();
    while (r.suma.size() < 4) {
        const std::optional<char> c = lector.proximo();
        if (!c)
            return r;
        if (*c == STX || *c == NAK)
            continue;
        if (*c == ETX) {
            r.resultado = Resultado::Protocolo;
            return r;
        }
        if (*c == DC2) {
            lector.unSegundoMas();
            continue;
        }
        r.suma += *c;
    }
    // This says only that the answer is complete; the caller compares the checksum, as
    // MandaPaqueteFiscal does.
    r.resultado = Resultado::Aceptada;
    return r;
}

} // namespace EnlaceFiscal
