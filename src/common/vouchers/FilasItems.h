#pragma once

#include <QString>

#include <algorithm>
#include <array>

// The item rows of a document held in memory behind its grid: a fixed number of rows, a row in
// use while it has an item number ("001"), the highest number given and the number of an item
// added. Deleted rows stay as gaps. `Fila` keeps its number in `item`.
template <class Fila, int N> class FilasItems
{
public:
    static constexpr int kFilas = N;

    std::array<Fila, N> filas{};
    int ultimaFila = -1; // the last row used; -1 none
    int mayorNumero = 0; // the highest item number given

    bool EnUso(int fila) const
    {
        return fila >= 0 && fila < N && !filas[std::size_t(fila)].item.isEmpty();
    }
    void Limpio()
    {
        filas.fill(Fila{});
        ultimaFila = -1;
        mayorNumero = 0;
    }
    // The number of an item added: the highest + 1, or once the last but one has been given the
    // first number from 001 up that no row holds; empty when every row is in use.
    QString NumeroNuevo() const
    {
        if (mayorNumero < N - 1)
            return numeroDeItem(mayorNumero + 1);
        std::array<bool, N + 1> usados{};
        for (const Fila &f : filas) {
            const int n = f.item.toInt();
            if (n >= 1 && n <= N)
                usados[std::size_t(n)] = true;
        }
        for (int n = 1; n <= N; ++n)
            if (!usados[std::size_t(n)])
                return numeroDeItem(n);
        return {};
    }
    // Takes the row for the item number given (marks it the highest when it is).
    void Tomo(int fila, const QString &item)
    {
        filas[std::size_t(fila)].item = item;
        mayorNumero = std::max(mayorNumero, item.toInt());
        ultimaFila = std::max(ultimaFila, fila);
    }

private:
    static QString numeroDeItem(int n)
    {
        return QString::number(n).rightJustified(3, QLatin1Char('0'));
    }
};
