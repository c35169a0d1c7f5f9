/*
 * Turns text into a reversible string of digits and back. Both directions read the key afresh
 * through one helper and give nothing when it is malformed. Encoding trims the text, converts it
 * to bytes, adds a key letter to each and reverses the whole; decoding undoes these steps in the
 * opposite order. Because of the random digits one text has many stored forms, so two forms cannot
 * be compared to learn whether their texts match.
 */
#include "ClavePersonal.h"

#include "CodePage.h"
#include "Instalacion.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The letters in turn: the first six of the key, the seventh takes no part.
constexpr int kLetrasUsadas = 6;
constexpr int kDigitosPorCaracter = 4;

std::optional<QByteArray> llavePersonal()
{
    static const QRegularExpression siete(QStringLiteral("^[A-Z]{7}$"));
    const QString clave =
        Instalacion::valor(QStringLiteral("Seguridad/ClavePersonal"), QStringLiteral("QTRMXPZ"));
    if (!siete.match(clave).hasMatch())
        return std::nullopt;
    return clave.toLatin1();
}

QString invertido(QString texto)
{
    std::reverse(texto.begin(), texto.end());
    return texto;
}

} // namespace

namespace RutinasGenerales {

std::optional<QString> CodificoClavePersonal(const QString &texto)
{
    const auto clave = llavePersonal();
    if (!clave)
        return std::nullopt;
    const QString recortado = texto.trimmed();
    const QByteArray codigos = CodePage::aWindows1252(recortado);
    // The round trip detects characters that the code page cannot hold, before they are stored
    // altered.
    if (CodePage::desdeWindows1252(codigos) != recortado)
        return std::nullopt;
    QString digitos;
    digitos.reserve(codigos.size() * kDigitosPorCaracter);
    for (qsizetype i = 0; i < codigos.size(); ++i) {
        // A byte 65 with a key letter of code 75 gives 140, stored as a random digit and "140".
        // The largest sum, 255 + 90 = 345, still fits three digits.
        const int suma = static_cast<unsigned char>(codigos[i]) +
                         static_cast<unsigned char>(clave->at(i % kLetrasUsadas));
        digitos += QString::number(QRandomGenerator::global()->bounded(1, 10)) +
                   QStringLiteral("%1").arg(suma, 3, 10, QLatin1Char('0'));
    }
    return invertido(digitos);
}

std::optional<QString> DecodificoClavePersonal(const QString &digitos)
{
    static const QRegularExpression soloDigitos(QStringLiteral("^\\d*$"));
    const auto clave = llavePersonal();
    const QString forma = invertido(digitos.trimmed());
    if (!clave || !soloDigitos.match(forma).hasMatch() || forma.size() % kDigitosPorCaracter != 0)
        return std::nullopt;
    QByteArray codigos;
    for (qsizetype i = 0; i < forma.size() / kDigitosPorCaracter; ++i) {
        const int codigo = forma.mid(i * kDigitosPorCaracter + 1, kDigitosPorCaracter - 1).toInt() -
                           static_cast<unsigned char>(clave->at(i % kLetrasUsadas));
        if (codigo < 0 || codigo > 255)
            return std::nullopt;
        codigos += static_cast<char>(codigo);
    }
    return CodePage::desdeWindows1252(codigos);
}

} // namespace RutinasGenerales
