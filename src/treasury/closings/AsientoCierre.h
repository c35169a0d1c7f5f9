#pragma once

#include "SeguimientoCierre.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <vector>

struct RegistroListado;

// The accounting entry of a period's fund movements for the outside accounting program: one
// summary entry for the whole period or one entry per movement, written as an interchange file
// of version 3, 5 or 6, listed, checked for balance and, when the funds mapping asks for a
// direct entry, loaded at once into the accounting database with the movements marked as
// generated.
namespace Cierres {

// What the closings window hands the run.
struct ParametrosAsiento
{
    QDate desde, hasta;
    bool generaArchivo = true; // "G"; false "N": listed only
    bool resumido = true;      // "R"; false "D" detailed
    bool fechaCierre = false;  // detailed entries dated at the period end
    QString codigoDesde, codigoHasta;
    QString asiento; // as typed; the run writes back the entry number it starts with
    QString codigoComp, sucursalComp, numeroComp, texto; // of a summary entry, written back padded
    int formato = 6;                                     // 3, 5 or 6
    QString archivo;
    QString condicion = QStringLiteral("N"); // "G" generated, "N" not generated, "A" both
    bool renumera = false;
};

// The 6-character entry number: the trimmed prefix, then the last characters of what was typed
// zero-padded on the left to the rest.
QString NumeroAsiento(const QString &prefijo, const QString &tecleado);

// A summary line: its side, accounting account, cost centre and area (12 each) and its amounts.
struct FilaResumen
{
    QString dh, cuenta, ccosto, anegocio;
    double local = 0, extranjero = 0;

    QString Clave() const { return dh + cuenta + ccosto + anegocio; }
};

// The summary of the period, one row per key; each addition rounded (local to the company's
// amount decimals, foreign to 2).
class ResumenAsiento
{
public:
    static constexpr int kMaximo = 9990;

    // False when the row would be the 9991st.
    bool Agrego(const FilaResumen &aporte);
    // Ascending by key.
    void Ordeno();
    const std::vector<FilaResumen> &Filas() const { return m_filas; }

private:
    std::vector<FilaResumen> m_filas;
    QHash<QString, std::size_t> m_indice;
};

// The run. `listado`, when given, is the opened output of the entry listing; the run closes it,
// discarding it when interrupted or when nothing was printed. True when it reached its end;
// false when it stopped (told, or asked by the user): the window's cancel flag.
bool GeneroAsiento(ParametrosAsiento &p, const Seguimiento &seguimiento, RegistroListado *listado);

} // namespace Cierres
