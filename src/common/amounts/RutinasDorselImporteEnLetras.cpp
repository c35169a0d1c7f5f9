#include "RutinasDorselImporteEnLetras.h"

#include "Dialogos.h"
#include "RutinasGeneralesRedondeo.h"

#include <cmath>

namespace RutinasDorsel {

namespace {

struct Palabras
{
    std::array<const char *, 10> unidades;
    std::array<const char *, 10> decenas;
    std::array<const char *, 10> centenas;
    std::array<const char *, 10> onceADiecinueve;
    // Thousands of millions, millions, thousands, units.
    std::array<const char *, 4> grupos;
    const char *cero;
    const char *unMillon;
    const char *unMil;
    const char *cien;
    const char *conjuncion;
    const char *veinti;
    const char *uno;
    const char *antesCentavos;
    const char *despuesCentavos;
};

constexpr Palabras kCastellano = {
    {"", "UN", "DOS", "TRES", "CUATRO", "CINCO", "SEIS", "SIETE", "OCHO", "NUEVE"},
    {"", "DIEZ", "VEINTE", "TREINTA", "CUARENTA", "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA",
     "NOVENTA"},
    {"", "CIENTO", "DOSCIENTOS", "TRESCIENTOS", "CUATROCIENTOS", "QUINIENTOS", "SEISCIENTOS",
     "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"},
    {"", "ONCE", "DOCE", "TRECE", "CATORCE", "QUINCE", "DIECISEIS", "DIECISIETE", "DIECIOCHO",
     "DIECINUEVE"},
    {"MIL ", "MILLONES ", "MIL ", ""},
    "CERO ",
    "UN MILLON ",
    "UN MIL ",
    "CIEN ",
    "Y ",
    "VEINTI",
    "UNO",
    " CON",
    "/100",
};

// As the program has always printed them, "FOURTY" and "MILLON" included.
constexpr Palabras kIngles = {
    {"", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"},
    {"", "TEN", "TWENTY", "THIRTY", "FOURTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"},
    {"", "ONE HUNDRED", "TWO HUNDRED", "THREE HUNDRED", "FOUR HUNDRED", "FIVE HUNDRED",
     "SIX HUNDRED", "SEVEN HUNDRED", "EIGHT HUNDRED", "NINE HUNDRED"},
    {"", "ELEVEN", "TWELVE", "THIRTEEN", "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN",
     "NINETEEN"},
    {"THOUSAND ", "MILLON ", "THOUSAND ", ""},
    "ZERO ",
    "ONE MILLON ",
    "ONE THOUSAND ",
    "ONE HUNDRED ",
    " ",
    "TWENTY ",
    "ONE",
    " WITH",
    "/100 CENTS",
};

constexpr int kLineas = 4;
constexpr qint16 kAnchoPorDefecto = 30;

// Appends the words piece by piece to the lines, each piece after one blank; a piece that does
// not fit goes to the next line, and once one is lost beyond the last line every later one is
// lost too, so that the lines never read as a different amount.
class Renglones
{
public:
    Renglones(const std::array<qint16, 4> &anchos, std::array<QString, 4> &lineas)
        : m_anchos(anchos), m_lineas(lineas)
    {
    }

    void agrego(const QString &pieza)
    {
        const QString p = pieza.trimmed();
        if (p.isEmpty() || m_actual >= kLineas)
            return;
        QString nueva = sinBlancosFinales(m_lineas[m_actual]) + QLatin1Char(' ') + p;
        if (nueva.size() > m_anchos[m_actual] && !m_lineas[m_actual].trimmed().isEmpty()) {
            if (++m_actual >= kLineas)
                return;
            nueva = QLatin1Char(' ') + p;
        }
        m_lineas[m_actual] = nueva;
    }

private:
    static QString sinBlancosFinales(const QString &texto)
    {
        qsizetype n = texto.size();
        while (n > 0 && texto[n - 1].isSpace())
            --n;
        return texto.left(n);
    }

    const std::array<qint16, 4> &m_anchos;
    std::array<QString, 4> &m_lineas;
    int m_actual = 0;
};

void deletreoGrupo(const Palabras &w, const QString &grupos, int g, Renglones &r)
{
    const QString grupo = grupos.mid(g * 3, 3);
    const bool ultimo = g == 3;
    if (g == 1 && grupo == QLatin1String("000") && grupos.left(3) != QLatin1String("000")) {
        // 5,000,000,000 reads CINCO MIL MILLONES.
        r.agrego(QLatin1String(w.grupos[1]));
        return;
    }
    if (g == 1 && grupo == QLatin1String("001")) {
        // Beside thousands of millions the one million is counted in millions: 2.001.000.000
        // reads DOS MIL UN MILLONES, as a cheque must read, not DOS MIL UN MILLON.
        if (grupos.left(3) != QLatin1String("000")) {
            r.agrego(QLatin1String(w.unidades[1]));
            r.agrego(QLatin1String(w.grupos[1]));
        } else {
            r.agrego(QLatin1String(w.unMillon));
        }
        return;
    }
    if (g == 2 && grupo == QLatin1String("001")) {
        r.agrego(QLatin1String(w.unMil));
        return;
    }
    if (grupo == QLatin1String("000"))
        return;
    if (grupo == QLatin1String("100")) {
        r.agrego(QLatin1String(w.cien));
        r.agrego(QLatin1String(w.grupos[g]));
        return;
    }
    const int c = grupo[0].digitValue();
    const int d = grupo[1].digitValue();
    const int u = grupo[2].digitValue();
    const QString unidad = QLatin1String(u == 1 && ultimo ? w.uno : w.unidades[u]);
    r.agrego(QLatin1String(w.centenas[c]));
    if (d == 1 && u != 0) {
        r.agrego(QLatin1String(w.onceADiecinueve[u]));
    } else if (d == 2 && u != 0) {
        r.agrego(QLatin1String(w.veinti) + unidad);
    } else {
        if (d >= 3 && u != 0)
            r.agrego(QLatin1String(w.decenas[d]) + QLatin1Char(' ') + QLatin1String(w.conjuncion));
        else
            r.agrego(QLatin1String(w.decenas[d]));
        if (u != 0)
            r.agrego(unidad);
    }
    r.agrego(QLatin1String(w.grupos[g]));
}

} // namespace

bool ArmoImporteEnLetras(double importe, const QString &moneda, std::array<qint16, 4> &anchos,
                         std::array<QString, 4> &lineas, const QString &idioma)
{
    for (int i = 0; i < kLineas; ++i) {
        lineas[i].clear();
        if (anchos[i] < 1)
            anchos[i] = kAnchoPorDefecto;
    }
    // Counted in cents; twelve integer digits are all the words can hold.
    const double centavos = RutinasGenerales::RedondeoEnUnidades(std::fabs(importe), 2);
    if (!(centavos < 1e14)) {
        Dialogos::MsgBox(QStringLiteral("El importe es demasiado grande para escribirlo en "
                                        "letras."),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Importe en Letras"));
        return false;
    }
    const Palabras &w = idioma == QLatin1String("I") ? kIngles : kCastellano;
    const auto total = static_cast<qint64>(centavos);
    const qint64 entero = total / 100;
    const qint64 fraccion = total % 100;

    Renglones renglones(anchos, lineas);
    if (entero == 0) {
        renglones.agrego(QLatin1String(w.cero) + moneda);
    } else {
        const QString grupos = QString::number(entero).rightJustified(12, QLatin1Char('0'));
        for (int g = 0; g < 4; ++g)
            deletreoGrupo(w, grupos, g, renglones);
        renglones.agrego(moneda);
    }
    if (fraccion != 0) {
        renglones.agrego(QLatin1String(w.antesCentavos));
        renglones.agrego(QString::number(fraccion) + QLatin1String(w.despuesCentavos));
    }
    return true;
}

} // namespace RutinasDorsel
