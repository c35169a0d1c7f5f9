#include "PuertoFiscal.h"

#include "ImpresorasEstacion.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSerialPort>

namespace {

class PuertoSerie final : public PuertoFiscal
{
public:
    bool abro(const QString &puerto) override
    {
        m_puerto.close();
        const QString dispositivo = RutinasImpresion::DispositivoDePuerto(puerto);
        if (dispositivo.isEmpty())
            return false;
        m_puerto.setPortName(dispositivo);
        if (!m_puerto.open(QIODevice::ReadWrite))
            return false;
        // The printers speak 9600 bauds, eight bits, no parity, one stop bit, no flow control.
        m_puerto.setBaudRate(QSerialPort::Baud9600);
        m_puerto.setDataBits(QSerialPort::Data8);
        m_puerto.setParity(QSerialPort::NoParity);
        m_puerto.setStopBits(QSerialPort::OneStop);
        m_puerto.setFlowControl(QSerialPort::NoFlowControl);
        m_puerto.clear();
        return true;
    }
    void cierro() override { m_puerto.close(); }
    bool abierto() const override { return m_puerto.isOpen(); }
    bool escribo(const QByteArray &bytes) override
    {
        if (!m_puerto.isOpen() || m_puerto.write(bytes) != bytes.size())
            return false;
        const QDeadlineTimer limite(2000);
        while (m_puerto.bytesToWrite() > 0 && !limite.hasExpired())
            if (!m_puerto.waitForBytesWritten(
                    static_cast<int>(qMin<qint64>(50, qMax<qint64>(1, limite.remainingTime())))) &&
                perdido())
                return false;
        return m_puerto.bytesToWrite() == 0;
    }
    std::optional<QByteArray> leo(int ms) override
    {
        if (!m_puerto.isOpen())
            return std::nullopt;
        const QDeadlineTimer limite(qMax(0, ms));
        for (;;) {
            if (m_puerto.bytesAvailable() > 0)
                return m_puerto.readAll();
            if (perdido())
                return std::nullopt;
            if (limite.hasExpired())
                return QByteArray();
            // Short slices, so that the window repaints and its timers fire while the
            // printer works.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (m_puerto.bytesAvailable() == 0)
                m_puerto.waitForReadyRead(
                    static_cast<int>(qMin<qint64>(10, qMax<qint64>(0, limite.remainingTime()))));
        }
    }
    void descarto() override
    {
        if (m_puerto.isOpen()) {
            m_puerto.readAll();
            m_puerto.clear(QSerialPort::Input);
        }
    }

private:
    bool perdido() const
    {
        const QSerialPort::SerialPortError e = m_puerto.error();
        return e == QSerialPort::ResourceError || e == QSerialPort::ReadError ||
               e == QSerialPort::WriteError || e == QSerialPort::DeviceNotFoundError;
    }

    QSerialPort m_puerto;
};

FISCAL::FabricaPuertos &fabrica()
{
    static FISCAL::FabricaPuertos f;
    return f;
}

} // namespace

namespace FISCAL {

std::unique_ptr<PuertoFiscal> CreoPuertoSerie()
{
    return std::make_unique<PuertoSerie>();
}

void InstaloFabricaPuertos(FabricaPuertos f)
{
    fabrica() = std::move(f);
}

std::unique_ptr<PuertoFiscal> CreoPuerto()
{
    return fabrica() ? fabrica()() : CreoPuertoSerie();
}

} // namespace FISCAL
