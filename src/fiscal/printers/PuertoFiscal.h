#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The serial line to a fiscal printer, as both families' links use it: opened by its port
// name ("COM1" to "COM9", mapped to a device by the workstation), written whole, read in what
// arrives. A wait lets the window's events run.
class PuertoFiscal
{
public:
    virtual ~PuertoFiscal() = default;
    virtual bool abro(const QString &puerto) = 0;
    virtual void cierro() = 0;
    virtual bool abierto() const = 0;
    virtual bool escribo(const QByteArray &bytes) = 0;
    // What arrived within `ms` milliseconds (empty when nothing did); nothing when the line is
    // lost (the device went away or failed).
    virtual std::optional<QByteArray> leo(int ms) = 0;
    // Drops what arrived and was not read yet.
    virtual void descarto() = 0;
};

namespace FISCAL {

// A new serial line over Qt's serial port, on the device the port name maps to.
std::unique_ptr<PuertoFiscal> CreoPuertoSerie();

// Where the links take their lines from: the serial port unless a test puts another maker in;
// an empty maker brings the serial port back.
using FabricaPuertos = std::function<std::unique_ptr<PuertoFiscal>()>;
void InstaloFabricaPuertos(FabricaPuertos fabrica);
std::unique_ptr<PuertoFiscal> CreoPuerto();

} // namespace FISCAL
