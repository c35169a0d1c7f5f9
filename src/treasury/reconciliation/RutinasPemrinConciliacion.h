#pragma once

#include <QString>

#include <vector>

// The work arrays of a bank reconciliation run: the statement lines and the book lines of the
// account, matched and taken out one by one (a blank Fecha marks an entry taken out), then
// closed up so that the next pass walks only what is left.
namespace RutinasPemrin {

struct RenglonExtracto
{
    QString Fecha;  // FECHARNG as YYYYMMDD; blank: taken out
    QString Codigo; // CODCONT
    QString Numero; // NROCOMP
    QString DH;
    double Importe = 0; // positive
    QString Rng;
    QString Marca; // " " or "<" chosen in the manual reconciliation
};

struct RenglonMovimiento
{
    QString Fecha; // FECHA as YYYYMMDD; blank: taken out
    QString Codigo;
    QString Numero;
    QString DH;
    double Importe = 0; // in the account's currency, positive
    QString Clave;      // FECHA, CODIGO, CASA, NUMERO, LETRA, RNG of the line, 27 characters
};

// Entries numbered from 0; Cantidad of them are in use, never more than the limit.
template <class Renglon, qint16 Maximo> class ArregloConciliacion
{
public:
    static constexpr qint16 kMaximo = Maximo;

    // The whole array, empty, for a run; and back to no entries once it is over.
    void Dimensiono()
    {
        m_renglones.assign(Maximo, Renglon{});
        Cantidad = 0;
    }
    void Libero()
    {
        m_renglones.clear();
        Cantidad = 0;
    }
    // Adds an entry after the last in use; false, and nothing added, when the array is full
    // or not dimensioned.
    bool Agrego(const Renglon &r)
    {
        if (Cantidad >= static_cast<qint16>(m_renglones.size()))
            return false;
        m_renglones[static_cast<std::size_t>(Cantidad++)] = r;
        return true;
    }
    Renglon &operator[](qint16 i) { return m_renglones[static_cast<std::size_t>(i)]; }
    const Renglon &operator[](qint16 i) const { return m_renglones[static_cast<std::size_t>(i)]; }

    // Closes the gaps the entries taken out left among the first Cantidad, keeping the order
    // of the others, in one walk whose search position only moves forward; Cantidad becomes
    // the number left. Pending window events run at every entry.
    void Compacto();

    qint16 Cantidad = 0;

private:
    std::vector<Renglon> m_renglones;
};

extern ArregloConciliacion<RenglonExtracto, 7000> RenglonesExtracto;
extern ArregloConciliacion<RenglonMovimiento, 9999> RenglonesMovimientos;

void CompactoExtracto();
void CompactoMovimientos();

} // namespace RutinasPemrin
