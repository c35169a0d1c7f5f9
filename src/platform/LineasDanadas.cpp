#include "LineasDanadas.h"

void LineasDanadas::Anoto(qint64 linea, const QString &motivo)
{
    ++m_cantidad;
    if (m_nombradas.size() < kNombradas)
        m_nombradas.append({linea, motivo});
}

QString LineasDanadas::Texto(const QString &ruta) const
{
    QString texto = QStringLiteral("El archivo ") + ruta +
                    (m_cantidad == 1 ? QStringLiteral(" tiene 1 línea dañada")
                                     : QStringLiteral(" tiene %1 líneas dañadas").arg(m_cantidad)) +
                    QStringLiteral("; no se grabó nada de él:");
    for (const auto &[linea, motivo] : m_nombradas)
        texto += QStringLiteral("\nLínea %1: ").arg(linea) + motivo;
    if (m_cantidad > m_nombradas.size())
        texto += QStringLiteral("\ny %1 más.").arg(m_cantidad - m_nombradas.size());
    return texto;
}

QString DefectoDeTexto(const QString &linea)
{
    for (const QChar c : linea) {
        // Printable ASCII, nearly every character of a file, needs no look in the tables.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            continue;
        if (c == QChar(u'\0'))
            return QStringLiteral("tiene un carácter nulo.");
        if ((c.category() == QChar::Other_Control && c != QLatin1Char('\t')) ||
            c == QChar::ReplacementCharacter)
            return QStringLiteral("tiene caracteres que no son texto.");
    }
    return {};
}

bool EsAsciiImprimible(QByteArrayView bytes)
{
    // Every byte looked at, none ending the loop early, so that the compiler takes the bytes a
    // register at a time: a registry's millions of lines come through here. A byte below the
    // blank wraps past DEL as it is taken from it.
    unsigned char fuera = 0;
    for (const char b : bytes)
        fuera |= static_cast<unsigned char>(static_cast<unsigned char>(b) - 0x20U) > 0x5EU;
    return fuera == 0;
}
