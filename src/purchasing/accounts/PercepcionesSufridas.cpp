/*
 * Moves the perceptions of a voucher from the shared parameter slots into an editable grid and
 * back. Recibo builds the rows and keeps in `origen` the line each one came from, since lines
 * without a name are skipped; Devuelvo needs that list to write to the right slots. The base slot
 * carries the voucher's base on the way in and the total on the way out.
 */
#include "PercepcionesSufridas.h"

#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"

namespace PercepcionesSufridas {

namespace {

double numero(const Percepciones &p, int fila, int columna)
{
    return RutinasGenerales::ConviertoNumero(p.filas(fila, columna));
}

} // namespace

Percepciones Recibo()
{
    using namespace RutinasGenerales;
    Percepciones p;
    // The currency and the base are copied before their slots are emptied below.
    p.extranjera = ParametrosTexto[RutinasDorsel::kSlotPercMoneda].trimmed() == QLatin1String("E");
    p.decimales = p.extranjera ? qint16(2) : qint16(DatosGenerales.DecimalImporte);
    p.base = ParametrosNumero[RutinasDorsel::kSlotPercBase];
    ParametrosTexto[RutinasDorsel::kSlotPercMoneda].clear();
    ParametrosNumero[RutinasDorsel::kSlotPercBase] = 0;
    p.soloLectura = ParametrosEntero[1] != 0;
    const int ultima = std::min(ParametrosEntero[0], RutinasDorsel::kPercLineasDialogo - 1);
    p.sinLineas = ultima < 0;
    if (p.sinLineas) {
        // The placeholder row gets no entry in `origen`, so FilaSinAlicuota and Devuelvo pass over
        // it.
        p.filas.Redimensiono(1, kColumnas);
        return p;
    }
    p.filas.Redimensiono(0, kColumnas);
    for (int i = 0; i <= ultima; ++i) {
        const auto s = std::size_t(i);
        if (ParametrosTexto[s].trimmed().isEmpty())
            continue;
        const int f = p.filas.Filas();
        p.filas.AmplioFilas(f + 1);
        p.filas(f, kJurisdiccion) = ParametrosTexto[s];
        p.filas(f, kSituacion) = ParametrosTexto[RutinasDorsel::kSlotPercSituacion + s];
        const float coeficiente = ParametrosSimple[RutinasDorsel::kSlotPercCoeficiente + s];
        p.filas(f, kCoeficiente) = TextoNumero(coeficiente == 0 ? 100 : coeficiente);
        p.filas(f, kAlicuota) = TextoNumero(ParametrosSimple[s]);
        p.filas(f, kImporte) = TextoNumero(ParametrosNumero[s]);
        p.origen.push_back(i);
    }
    return p;
}

void CambioAlicuota(Percepciones &p, int fila)
{
    // Coefficient 50, rate 3 and base 1000 give 0.5 * 0.03 * 1000 = 15.
    const double importe =
        numero(p, fila, kCoeficiente) / 100 * numero(p, fila, kAlicuota) / 100 * p.base;
    p.filas(fila, kImporte) =
        RutinasGenerales::TextoNumero(RutinasGenerales::RedondeoDecimales(importe, p.decimales));
}

double Total(const Percepciones &p)
{
    double total = 0;
    for (int f = 0; f < p.filas.Filas(); ++f)
        total += numero(p, f, kImporte);
    return RutinasGenerales::RedondeoDecimales(total, p.decimales);
}

int FilaSinAlicuota(const Percepciones &p)
{
    // Runs over `origen` rather than the grid's rows, which leaves out the placeholder row.
    for (int f = 0; f < int(p.origen.size()); ++f)
        if (numero(p, f, kImporte) != 0 && numero(p, f, kAlicuota) == 0)
            return f;
    return -1;
}

void Devuelvo(const Percepciones &p)
{
    using namespace RutinasGenerales;
    for (std::size_t f = 0; f < p.origen.size(); ++f) {
        const auto i = std::size_t(p.origen[f]);
        ParametrosSimple[i] = float(numero(p, int(f), kAlicuota));
        ParametrosNumero[i] = numero(p, int(f), kImporte);
    }
    ParametrosNumero[RutinasDorsel::kSlotPercBase] = Total(p);
}

} // namespace PercepcionesSufridas
