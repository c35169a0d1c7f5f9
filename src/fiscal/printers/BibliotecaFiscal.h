#pragma once

#include <QByteArray>

#include <memory>

class PuertoFiscal;

// The fiscal library through which the library brands are reached: open a port, initialise the
// printer, hand it packets and read its last answer, close. Ours speaks to the printer over the
// serial line in the framing of EnlaceFiscal (the packet's first byte is the command, the rest
// its data); the answer it hands back is the answer body after its sequence, command and first
// separator, so that characters 1 to 4 are the printer status and 6 to 9 the fiscal status.
class BibliotecaFiscal
{
public:
    virtual ~BibliotecaFiscal() = default;
    // A handle (0 or more) for the port "COM" + number; negative when it does not open.
    virtual int OpenComFiscal(int puerto, int modo) = 0;
    // Negative when the handle's printer cannot be used.
    virtual int InitFiscal(int manejador) = 0;
    // 0 or more when the packet was delivered and answered.
    virtual int MandaPaqueteFiscal(int manejador, const QByteArray &paquete) = 0;
    // The last answer, in 512 characters filled with blanks.
    virtual QByteArray UltimaRespuesta(int manejador) = 0;
    virtual void CloseComFiscal(int manejador) = 0;
    virtual void BusyWaitingMode(int modo) = 0;
    // The library's version number; 0 when it cannot be read.
    virtual int VersionDLLFiscal() = 0;
};

namespace FISCAL {

// The library in use: ours over the serial line.
BibliotecaFiscal &Biblioteca();

} // namespace FISCAL
