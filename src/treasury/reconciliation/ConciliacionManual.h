#pragma once

#include <QDate>
#include <QString>

// The manual reconciliation over what the matching left in the work arrays: one book line is
// chosen and the statement lines that settle it are marked; when their signed amounts add up
// to the book line's, the statement lines take its reference (code and number), so that the
// next automatic update finds the pair and stamps the book line. Entries are numbered from 0.
class ConciliacionManual
{
public:
    ConciliacionManual(int decimales, const QDate &fecha, const QString &cuenta);

    // The first statement entry on the other side with exactly the book entry's amount; -1
    // when there is none.
    int Igual(int movimiento) const;
    // The book entry chosen: its signed amount becomes the target; nothing for a removed one.
    bool Elijo(int movimiento);
    int Elegido() const { return m_elegido; }
    double Objetivo() const { return m_objetivo; }
    // Marks an unmarked statement entry ("<") or unmarks a marked one, its signed amount
    // entering or leaving the total; nothing while no book entry is chosen.
    bool Marco(int extracto);
    double Total() const { return m_total; }
    // The marked statement lines written with the chosen book line's reference, in one
    // transaction, each only while it holds the reference read; nothing unless the total is
    // the target. On success the lines and the book entry leave the arrays, which are
    // closed up, and the choice ends. A line another workstation changed meanwhile stops it
    // all after "Los datos han sido cambiados por otra terminal..." and keeps the marks.
    bool Confirmo();
    // Every mark dropped and the choice ended.
    void Cancelo();

private:
    double redondeo(double valor) const;

    int m_decimales;
    QDate m_fecha;
    QString m_cuenta;
    int m_elegido = -1;
    double m_objetivo = 0;
    double m_total = 0;
};
