#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <utility>

// The lines of a file from outside the program that its reader refused, each with why: the
// first ones kept to be named, every one counted, so that a file of millions of bad lines
// takes the memory of a few. A reader that found any writes nothing of the file and tells
// them with Texto.
class LineasDanadas final
{
public:
    // The lines a message names; the rest are only counted.
    static constexpr int kNombradas = 20;

    // Line numbers count from 1.
    void Anoto(qint64 linea, const QString &motivo);
    bool Hay() const { return m_cantidad > 0; }
    qint64 Cantidad() const { return m_cantidad; }
    const QList<std::pair<qint64, QString>> &Nombradas() const { return m_nombradas; }
    // "El archivo <ruta> tiene N líneas dañadas; no se grabó nada de él:", then one line per
    // line named ("Línea 12: <motivo>") and, past those, how many more there are.
    QString Texto(const QString &ruta) const;

private:
    QList<std::pair<qint64, QString>> m_nombradas;
    qint64 m_cantidad = 0;
};

// What is wrong with a line's text as a whole, read as one: empty when nothing is. A file that
// other programs write as text holds no NUL and no control character but the tab; a character
// that the file's code page or UTF-8 does not decode (U+FFFD) is no text either.
QString DefectoDeTexto(const QString &linea);

// Whether every byte is printable ASCII: such a line is text in any code page a file comes in,
// so its reader may skip decoding it for DefectoDeTexto, which would find nothing.
bool EsAsciiImprimible(QByteArrayView bytes);
