#pragma once

#include <QChar>
#include <QHashFunctions>
#include <QString>

#include <cstddef>

// A name compared without regard to case, as QString::compare does, for a hash: folding each
// name into a copy took as long as the comparisons it saved. Equal names hash alike: the hash
// takes the ASCII characters of the folded name, and a character that folds into one (the
// Kelvin sign into "k") is a character of the BMP.
struct NombreSinCaso
{
    QString texto;
    friend bool operator==(const NombreSinCaso &a, const NombreSinCaso &b)
    {
        return a.texto.compare(b.texto, Qt::CaseInsensitive) == 0;
    }
    friend std::size_t qHash(const NombreSinCaso &n, std::size_t semilla = 0)
    {
        std::size_t h = semilla;
        for (const QChar c : n.texto) {
            const char32_t u = c.unicode();
            const char32_t f =
                u < 0x80 ? (u >= 'A' && u <= 'Z' ? u + 32 : u) : QChar::toCaseFolded(u);
            if (f < 0x80)
                h = h * 31 + f;
        }
        return h;
    }
};
