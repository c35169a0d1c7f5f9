#pragma once

#include <QByteArray>

class PuertoFiscal;

// The framing both fiscal links speak: a packet is STX, a sequence byte, a command byte, the
// data, ETX and four upper-case hexadecimal digits of the low 16 bits of the sum of every byte
// from STX to ETX; the answer is framed alike and summed over its body plus 5.
namespace EnlaceFiscal {

inline constexpr char STX = 0x02;
inline constexpr char ETX = 0x03;
inline constexpr char FS = 0x1C;
inline constexpr char NAK = 0x15;
inline constexpr char DC2 = 0x12;
inline constexpr char VACIO = 0x7F; // an empty field

// The longest answer body taken. A packet's frame holds at most 2048 characters of fields; an
// answer's body is its sequence and command bytes, the two status words and the fields
// returned, so twice that leaves room for every answer and a printer that sends without end
// is refused past it instead of filling the memory.
inline constexpr int kCuerpoMaximo = 4096;

// Four upper-case hexadecimal digits of the low 16 bits of the byte sum, plus `mas`.
QByteArray Suma(const QByteArray &bytes, int mas = 0);
QByteArray ArmoPaquete(quint8 secuencia, quint8 comando, const QByteArray &datos);

// How long a link waits: for each part of an answer (each DC2 or stray byte moves it one
// second later), and at most for a whole answer however the printer keeps it alive. The
// workstation's settings "Impresora Fiscal" "Espera" and "EsperaMaxima" (seconds, "." before
// any decimals) change the 20 and 180 seconds.
struct Esperas
{
    int parteMs = 20000;
    int maximaMs = 180000;
};
Esperas EsperasConfiguradas();

enum class Resultado {
    Aceptada,      // a whole answer came in
    TiempoAgotado, // silence past the deadline, or the line lost
    Protocolo,     // refused (NAK), framed wrong, or a body past kCuerpoMaximo
};
struct Respuesta
{
    Resultado resultado = Resultado::TiempoAgotado;
    QByteArray cuerpo; // between STX and ETX
    QByteArray suma;   // the four characters after ETX
};

// Reads one answer off the line.
Respuesta LeoRespuesta(PuertoFiscal &puerto, const Esperas &esperas);

} // namespace EnlaceFiscal
