// The serial line of the fiscal printers over Qt's serial port: a module of its own that the
// first line opened loads (PuertoFiscal.cpp), so that the program's start does not map Qt
// Serial Port and the device library under it. Its one entry makes a line; the line opens on
// the device itself, the port name already mapped by the program.

#include "PuertoFiscal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSerialPort>

namespace {

class PuertoSerie final : public PuertoFiscal
{
public:
    // `dispositivo` is the device the port name maps to.
    bool abro(const QString &dispositivo) override
    {
        m_puerto.close();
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

} // namespace

extern "C" Q_DECL_EXPORT PuertoFiscal *tmox_PuertoSerie()
{
    return new PuertoSerie;
}
