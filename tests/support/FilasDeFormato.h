#pragma once

#include <QList>
#include <QString>

#include <utility>

// A coded row of the tables: the texts at their positions (from 1), blanks elsewhere.
inline QString FilaCodificada(const QList<std::pair<int, QString>> &campos)
{
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : campos)
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}

// A print format's entry: line, column, field, length, decimals.
inline QString CampoDeFormato(QChar linea, int columna, const char *id, int largo,
                              QChar decimales = u' ')
{
    return QString(linea) + QString::number(columna).rightJustified(3, u'0') +
           QString::fromLatin1(id).leftJustified(3) +
           QString::number(largo).rightJustified(2, u'0') + decimales + QLatin1Char(' ');
}
