#pragma once

#include "DefinicionEstadistica.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// The series a statistic's chart shows, without its window: one value of the statistic along
// its periods or along the first levels of its key, in the range asked, restricted or not by a
// constant pattern ("/" any character), accumulated or ranked, with the total the chart shows
// percentages against.
namespace GraficoEstadisticas {

inline const QString kTitulo = QStringLiteral("Graficación de Estadísticas");
inline constexpr int kMaximoPuntos = 2000;

enum class Ranking { Ninguno, Menores, Mayores };

struct Pedido
{
    QString lado;
    int nivel = 0;                  // 0 along the periods; k along the first k levels of the key
    int campo = 1;                  // the value charted, 1 to 5
    QDate desde, hasta;             // along the periods
    QString desdeClave, hastaClave; // along the key
    QString constante;              // as typed; "/" up to its length
    bool acumuladas = false;
    bool igualConstante = false; // rows that fail the constant are left out of the total too
    Ranking ranking = Ranking::Ninguno;
    int cantidad = 0;  // the points a ranking shows
    bool total = true; // the total takes the rows out of the range too
};

struct Punto
{
    QString etiqueta;
    double valor = 0;
};

struct Serie
{
    std::vector<Punto> puntos; // in the order shown, at most the points asked
    double total = 0;
    QString variable; // "Periodo" or the titles of the levels joined by "/"
};

// The pattern as the run takes it: the constant filled with "/" to its field's length (a
// period key along the key, the key along the periods).
QString Patron(const QString &constante, int largo);

// The run over the statistic's rows; false when a cancel was confirmed (`cancelacionPedida`
// heard at each row). An empty series draws nothing.
bool ArmoSerie(const Pedido &pedido, const DefinicionEstadistica &definicion, Serie &serie,
               const std::function<bool()> &cancelacionPedida = {});

// The series into the chart window's data, under the statistic's and the value's titles; the
// count is that of the entries with a label.
void CargoGrafico(const Serie &serie, const QString &titulo, const QString &valor);

} // namespace GraficoEstadisticas
