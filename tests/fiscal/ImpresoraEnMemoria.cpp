/*
 * Plays both ends of the line: writing a packet records it, builds its answer at once and leaves
 * it pending, and the next read takes it all. The port keeps nothing itself, since the printer
 * object holds the open flag, the pending bytes and the answers a test configures.
 */
#include "ImpresoraEnMemoria.h"

namespace {

// Holds a reference to the printer, so a port must not be used after that printer is destroyed.
class PuertoEnMemoria final : public PuertoFiscal
{
public:
    explicit PuertoEnMemoria(ImpresoraEnMemoria &impresora) : m_impresora(impresora) {}
    bool abro(const QString &) override
    {
        // Counted before the outcome is known, so a refused opening adds one too.
        ++m_impresora.aperturas;
        m_impresora.puertoAbierto = m_impresora.abrible;
        return m_impresora.abrible;
    }
    void cierro() override { m_impresora.puertoAbierto = false; }
    bool abierto() const override { return m_impresora.puertoAbierto; }
    bool escribo(const QByteArray &bytes) override
    {
        const QByteArray r = m_impresora.respuestaPara(bytes);
        m_impresora.pendiente += m_impresora.altero ? m_impresora.altero(r) : r;
        return true;
    }
    std::optional<QByteArray> leo(int) override
    {
        // The swap empties the pending bytes: a second read with no write between returns an empty
        // array, not nullopt.
        QByteArray b;
        b.swap(m_impresora.pendiente);
        return b;
    }
    void descarto() override { m_impresora.pendiente.clear(); }

private:
    ImpresoraEnMemoria &m_impresora;
};

} // namespace

QString ImpresoraEnMemoria::Paquete::legible() const
{
    QString l = comando >= 0x20 && comando < 0x7F
                    ? QString(QChar(comando))
                    : QStringLiteral("<%1>").arg(comando, 2, 16, QLatin1Char('0')).toUpper();
    // Three bytes precede the data and five follow it, so a 12-byte packet carries 4 of data.
    QByteArray datos = bytes.mid(3, bytes.size() - 8);
    for (const QByteArray &c : datos.split(EnlaceFiscal::FS).mid(1))
        l += QLatin1Char('|') +
             (c == QByteArray(1, EnlaceFiscal::VACIO)
                  ? QStringLiteral("<7F>")
                  : QString::fromLatin1(c).replace(QChar(0x7F), QStringLiteral("<7F>")));
    if (!datos.isEmpty() && datos.at(0) != EnlaceFiscal::FS)
        l += QString::fromLatin1(datos);
    return l;
}

ImpresoraEnMemoria::ImpresoraEnMemoria()
{
    FISCAL::InstaloFabricaPuertos([this] { return std::make_unique<PuertoEnMemoria>(*this); });
}

ImpresoraEnMemoria::~ImpresoraEnMemoria()
{
    // The installed maker captured this object, so it must go before the object does.
    FISCAL::InstaloFabricaPuertos({});
}

QStringList ImpresoraEnMemoria::legibles() const
{
    QStringList l;
    for (const Paquete &p : recibidos)
        l << p.legible();
    return l;
}

QByteArray ImpresoraEnMemoria::respuestaPara(const QByteArray &bytes)
{
    Paquete p;
    p.bytes = bytes;
    p.secuencia = static_cast<quint8>(bytes.at(1));
    p.comando = static_cast<quint8>(bytes.at(2));
    // An empty field and the empty mark both become "" here; only legible() tells them apart.
    for (const QByteArray &c : bytes.mid(3, bytes.size() - 8).split(EnlaceFiscal::FS).mid(1))
        p.campos << (c == QByteArray(1, EnlaceFiscal::VACIO) ? QString() : QString::fromLatin1(c));
    recibidos << p;
    const char FS = EnlaceFiscal::FS;
    QByteArray cuerpo;
    cuerpo += static_cast<char>(p.secuencia);
    cuerpo += static_cast<char>(p.comando);
    cuerpo += FS;
    cuerpo += estadosImpresora.value(p.comando, estadoImpresora).toLatin1();
    cuerpo += FS;
    cuerpo += estadosFiscales.value(p.comando, estadoFiscal).toLatin1();
    if (biblioteca) {
        const QString texto = textos.value(p.comando);
        if (!texto.isEmpty())
            cuerpo += FS + texto.toLatin1();
    } else {
        for (const QString &c : campos.value(p.comando))
            cuerpo += FS + (c.isEmpty() ? QByteArray(1, EnlaceFiscal::VACIO) : c.toLatin1());
    }
    // The checksum is computed over the body alone, without STX and ETX.
    QByteArray r;
    r += EnlaceFiscal::STX;
    r += cuerpo;
    r += EnlaceFiscal::ETX;
    r += EnlaceFiscal::Suma(cuerpo, 5);
    return r;
}
