/*
 * Translates a province code in two stages: a row read from the general tables supplies name,
 * annex and its own code, then the constant table here converts a code to the requested scheme.
 * The name and annex outputs are filled whatever the scheme is.
 */
#include "RutinasDorselProvincias.h"

#include "TablasFilas.h"

#include <array>

namespace RutinasDorsel {

namespace {

struct Provincia
{
    const char *codigo;
    const char *afip;
    const char *convenio;
    const char *letra;
};

// The capital ("CF") and any province not listed take the last row.
constexpr std::array<Provincia, 24> kProvincias{{
    {"BA", "01", "902", "B"}, {"CA", "02", "903", "K"}, {"CB", "03", "904", "X"},
    {"CO", "04", "905", "W"}, {"CH", "16", "906", "H"}, {"CU", "17", "907", "U"},
    {"ER", "05", "908", "E"}, {"FO", "18", "909", "P"}, {"JU", "06", "910", "Y"},
    {"LP", "21", "911", "L"}, {"LR", "08", "912", "F"}, {"ME", "07", "913", "M"},
    {"MI", "19", "914", "N"}, {"NE", "20", "915", "Q"}, {"RN", "22", "916", "R"},
    {"ST", "09", "917", "A"}, {"SJ", "10", "918", "J"}, {"SL", "11", "919", "D"},
    {"SC", "23", "920", "Z"}, {"SF", "12", "921", "S"}, {"SG", "13", "922", "G"},
    {"TF", "24", "923", "V"}, {"TU", "14", "924", "T"}, {"CF", "00", "901", "C"},
}};

// Accepts the letter code or the two-digit one, so "CB" and "03" reach the same row. Matching is
// exact, hence callers trim first, and "CF" must stay last because back() is the fallback.
const Provincia &busco(const QString &codigo)
{
    for (const Provincia &p : kProvincias)
        if (codigo == QLatin1String(p.codigo) || codigo == QLatin1String(p.afip))
            return p;
    return kProvincias.back();
}

} // namespace

QString TraduzcoCodigoProvincia(const QString &provincia, QString &anexo, QString &nombre,
                                const QString &esquema)
{
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI031") + provincia);
    QString codigoFila;
    if (fila.isEmpty()) {
        anexo = QStringLiteral("00000000000");
        nombre = QStringLiteral("Capital Federal");
    } else {
        // The row has fixed positions; one of 75 characters or fewer yields an empty code.
        nombre = fila.left(20).trimmed();
        anexo = fila.mid(58, 11);
        codigoFila = fila.mid(75, 2).trimmed();
    }
    // The row's code wins over the caller's: "03" gives "904" under "S" and "X" under "P".
    const QString buscado = codigoFila.isEmpty() ? provincia.trimmed() : codigoFila;
    // A code found in the row is returned unchecked against kProvincias.
    if (esquema == QLatin1String("A"))
        return codigoFila.isEmpty() ? QString::fromLatin1(busco(provincia.trimmed()).afip)
                                    : codigoFila;
    if (esquema == QLatin1String("S"))
        return QString::fromLatin1(busco(buscado).convenio);
    if (esquema == QLatin1String("P"))
        return QString::fromLatin1(busco(buscado).letra);
    return codigoFila;
}

} // namespace RutinasDorsel
