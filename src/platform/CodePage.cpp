#include "CodePage.h"

#include <QStringList>

#include <array>
#include <cstring>

namespace CodePage {

namespace {

// Code points of bytes 0x80-0x9F; 0 marks the five bytes the code page leaves undefined,
// which map to the control character of the same value, as Windows itself does.
constexpr std::array<char16_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char byteDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kAltos.size(); ++i)
        if (kAltos[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QByteArray aWindows1252(const QString &texto)
{
    // Every line of a text listing and every record of the interchange files passes here. Most
    // texts are ASCII, whose characters are their bytes: told in a pass the compiler widens, they
    // are narrowed by Qt's own Latin-1, many characters at a time. Any other text is written one
    // byte for each character, in place.
    const QChar *caracteres = texto.constData();
    const qsizetype largo = texto.size();
    char16_t todos = 0;
    for (qsizetype i = 0; i < largo; ++i)
        todos |= caracteres[i].unicode();
    if (todos < 0x80 && largo > 0)
        return texto.toLatin1();
    QByteArray salida(largo, Qt::Uninitialized);
    char *byte = salida.data();
    for (qsizetype i = 0; i < largo; ++i)
        byte[i] = byteDe(caracteres[i].unicode());
    return salida;
}

QString desdeWindows1252(const QByteArray &bytes)
{
    // Every record of the files read passes through here: the bytes are widened as Latin-1 (the
    // same characters but for 0x80-0x9F) in one pass, and those few put right after.
    if (bytes.isEmpty())
        return QString(0, Qt::Uninitialized); // empty, never null, as it always was
    QString salida = QString::fromLatin1(bytes);
    // Eight bytes at a time: a byte of 0x80-0x9F is one whose top three bits read 100, that
    // is, one that becomes zero once those bits are kept and 0x80 is taken off them.
    constexpr quint64 kUnos = 0x0101010101010101ULL;
    constexpr quint64 kOchentas = 0x8080808080808080ULL;
    const auto conAltos = [&](quint64 palabra) {
        const quint64 v = (palabra & 0xE0E0E0E0E0E0E0E0ULL) ^ kOchentas;
        return ((v - kUnos) & ~v & kOchentas) != 0;
    };
    bool altos = false;
    qsizetype i = 0;
    for (; !altos && i + 8 <= bytes.size(); i += 8) {
        quint64 palabra = 0;
        std::memcpy(&palabra, bytes.constData() + i, 8);
        altos = conAltos(palabra);
    }
    for (; !altos && i < bytes.size(); ++i)
        altos = (static_cast<unsigned char>(bytes[i]) & 0xE0) == 0x80;
    if (!altos)
        return salida;
    QChar *destino = salida.data();
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        const auto u = static_cast<unsigned char>(bytes[k]);
        if (u >= 0x80 && u < 0xA0)
            destino[k] = QChar(kAltos[u - 0x80]);
    }
    return salida;
}

QByteArray lineasWindows(const QStringList &lineas)
{
    QByteArray salida;
    for (const QString &linea : lineas) {
        salida += aWindows1252(linea);
        salida += "\r\n";
    }
    return salida;
}

QStringList lineasDesdeWindows(const QByteArray &bytes)
{
    QStringList lineas = desdeWindows1252(bytes).split(QLatin1Char('\n'));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    for (QString &linea : lineas)
        if (linea.endsWith(QLatin1Char('\r')))
            linea.chop(1);
    return lineas;
}

} // namespace CodePage
