/*
 * Turns the global chart arrays into the window of points on screen, its titles and its clipboard
 * text. The globals must be filled first, as every function but Texto reads them; Texto works on
 * the list that Puntos returned.
 */
#include "DatosGrafico.h"

#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"

#include <QLocale>

std::array<QString, kPuntosGrafico + 1> EtiquetasGrafico;
std::array<double, kPuntosGrafico + 1> ValoresGrafico{};
qint16 CantidadGrafico = 0;
double TotalGrafico = 0;
QString VariableGrafico;
QString ValorGrafico;
QString TituloGrafico;

namespace DatosGrafico {

namespace {

const QString kImporte = QStringLiteral("##########,##0.00");

} // namespace

// For "PERIODO", a count of 30 gives 12, 5 gives 5, and 0 or 1 gives 2.
int PuntosALaVez()
{
    const int limite = VariableGrafico.trimmed().toUpper() == QLatin1String("PERIODO") ? 12 : 8;
    if (CantidadGrafico >= limite)
        return limite;
    return CantidadGrafico > 1 ? CantidadGrafico : 2;
}

// With 12 points shown, a count of 30 allows starting at 30, the last point itself, while a count
// of 1995 stops at 1989, so that the window ends at entry 2000.
int UltimoInicio(int puntos)
{
    const int cantidad = std::clamp<int>(CantidadGrafico, 1, kPuntosGrafico);
    return std::max(1, std::min(cantidad, kPuntosGrafico - puntos + 1));
}

std::vector<Punto> Puntos(int primero, int puntos, bool porcentajes)
{
    std::vector<Punto> resultado;
    for (int i = std::max(primero, 1); i < primero + puntos && i <= kPuntosGrafico; ++i) {
        if (EtiquetasGrafico[i].isEmpty())
            continue;
        // The position counts from `primero`, so a skipped entry leaves a gap: starting at 5,
        // entry 7 takes position 3 even if 6 has no label.
        Punto p{i - primero + 1, EtiquetasGrafico[i], 0, {}};
        if (porcentajes) {
            // The zero test avoids a division by zero; 25 out of a total of 200 gives 12.5.
            p.valor = TotalGrafico == 0 ? 0
                                        : RutinasGenerales::RedondeoDecimales(
                                              ValoresGrafico[i] / TotalGrafico * 100, 3);
            p.leyenda = RutinasGenerales::FormateoPatron(p.valor, QStringLiteral("##0.000")) +
                        QLatin1Char('%');
        } else {
            p.valor = RutinasGenerales::RedondeoDecimales(ValoresGrafico[i], 2);
            p.leyenda = RutinasGenerales::FormateoPatron(ValoresGrafico[i], kImporte);
        }
        resultado.push_back(p);
    }
    return resultado;
}

QString TituloInferior()
{
    return VariableGrafico.trimmed() + QStringLiteral("   (") + QString::number(CantidadGrafico) +
           QStringLiteral(" Elementos)");
}

QString TituloIzquierdo()
{
    return ValorGrafico.trimmed() + QStringLiteral(" (") +
           RutinasGenerales::FormateoPatron(TotalGrafico, kImporte) + QLatin1Char(')');
}

QString Texto(const std::vector<Punto> &puntos)
{
    QString texto;
    for (const Punto &p : puntos)
        texto += p.etiqueta + QLatin1Char('\t') +
                 QLocale::system().toString(static_cast<float>(p.valor)) + QStringLiteral("\r\n");
    return texto;
}

} // namespace DatosGrafico
