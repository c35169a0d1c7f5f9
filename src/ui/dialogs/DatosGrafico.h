#pragma once

#include <QString>

#include <array>
#include <vector>

// The chart data that the statistics fill before they open the chart window: labels and
// values from entry 1 to 2000 (an empty label marks an entry without a point), the number of
// points filled, their total and the names of the variable, the value and the statistic.
inline constexpr int kPuntosGrafico = 2000;
extern std::array<QString, kPuntosGrafico + 1> EtiquetasGrafico;
extern std::array<double, kPuntosGrafico + 1> ValoresGrafico;
extern qint16 CantidadGrafico;
extern double TotalGrafico;
extern QString VariableGrafico;
extern QString ValorGrafico;
extern QString TituloGrafico;

// What the chart window shows of the data, apart from the window.
namespace DatosGrafico {

// Points shown at once: up to 12 for periods, else up to 8; at least 2.
int PuntosALaVez();
// The last first entry the scroll bar may reach, so that the points shown stay within the
// 2000 entries.
int UltimoInicio(int puntos);

struct Punto
{
    int posicion; // 1 to the points shown
    QString etiqueta;
    double valor;
    QString leyenda;
};
// The points from entry `primero` on: values rounded to 2 decimals, or (`porcentajes`) the
// share of the total rounded to 3 (0 when the total is 0). Entries without a label are left
// out; entries past 2000 are never read.
std::vector<Punto> Puntos(int primero, int puntos, bool porcentajes);

// The titles: bottom (the variable and the count) and left (the value and the total).
QString TituloInferior();
QString TituloIzquierdo();

// The points as text for the clipboard: label, a tab and the value, CR LF, per point.
QString Texto(const std::vector<Punto> &puntos);

} // namespace DatosGrafico
