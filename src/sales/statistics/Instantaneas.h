#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct RegistroListado;

// An ad-hoc statistic computed straight from the posted documents, not from the statistics
// table: one grouped query over the customer or supplier side of the period, summed by the
// database, its rows turned into the chart's points (and, when asked, into a workbook or the
// clipboard). The window only gathers the request; everything it runs is here.
namespace Instantaneas {

inline const QString kTitulo = QStringLiteral("Graficación de Estadísticas Instantáneas");
inline constexpr int kMaximoPuntos = 2000;

// A value the Y axis can show: its code and caption.
struct Valor
{
    QChar codigo;
    QString titulo;
};

// The amount expression of a value code over the voucher or item row (no table prefix); empty
// for a code that has none.
QString Expresion(QChar valor);
// The values offered for a grouping on the company's country (`pais`) and side: the quantities
// only for the groupings by article, the commissions only on sales.
std::vector<Valor> Valores(QChar agrupacion, const QString &pais, const QString &lado);
// Whether the side has the grouping at all (some are only for sales).
bool TieneAgrupacion(const QString &lado, QChar agrupacion);

// How the constant, which always fixes the grouping's first key part, is typed and looked up.
struct Constante
{
    int largo = -1;   // -1: the field keeps the length it had
    QString consulta; // the general lookup's kind; empty: no lookup
    QString familia;  // for the coded-table lookup ("G")
    int largoCodigo = 0;
    int largoDescripcion = 0;
};
Constante ConfiguroConstante(const QString &titulo);

// The options the window stores per side and grouping in the coded table.
struct Configuracion
{
    int variable = 0;     // index of the X-axis variable (0 the period)
    QString valor;        // the value code
    QString periodicidad; // "D", "M" or "A"
    QString constante;
    bool exportar = false;
    QChar destino = u'E'; // "E" workbook, "C" clipboard
    bool encabezado = true;
    QChar totalParcial = u'T';
    bool acumuladas = false;
    QChar ranking = u'N'; // "N", "<" or ">"
    int cantidad = 10;

    // The 100 characters of the row, written over `anterior` (its characters past the
    // configuration's are kept).
    QString Funcion(const QString &anterior = {}) const;
    static Configuracion DeFuncion(const QString &funcion);
};
// The stored row of the side's grouping; none when it was never saved.
std::optional<Configuracion> LeoConfiguracion(const QString &lado, QChar agrupacion);
// Written over the row there was, whatever it held past the options kept.
void GraboConfiguracion(const QString &lado, QChar agrupacion, const Configuracion &c);

// What a run is asked.
struct Pedido
{
    QString lado;          // "V" sales or "C" purchases
    QChar agrupacion;      // the statistic's letter
    QString titulo;        // the grouping's caption
    QStringList variables; // the X-axis items: "PERIODO" and the key parts
    int nivel = 0;         // 0 along the periods; k along the first k key parts
    QChar valor;
    QString tituloValor;
    QChar periodicidad = u'M';
    QDate desde, hasta;
    QString constante; // trimmed; "*" for any end
    QString tituloConstante;
    bool acumuladas = false;
    QChar ranking = u'N';
    int cantidad = 10;
    bool parcial = false; // the percentages against the whole period, not the points' sum
};

// The clause builders and the whole statement of a request.
QString CamposSelect(const QStringList &claves, const QString &fecha, const Pedido &p);
QString CamposGroup(const QStringList &claves, const QString &fecha, const QString &expresion,
                    const Pedido &p);
QString CamposConstante(const QString &columna, const QString &constante);
QString Consulta(const Pedido &p);
// The statement of the period's total: the query's sum without its grouping and, when the
// request has a constant, without it either.
QString ConsultaTotal(const QString &consulta, bool conConstante);
double CalculoTotal(const QString &consulta, bool conConstante);

// A row of the run as it is exported: its key values (or the label along the periods) and the
// value it reached, accumulated or not.
struct Fila
{
    QStringList claves;
    QString etiqueta;
    double valor = 0;
};

// The run: the rows read into the chart's data (at most 2000 points, the last one "OTROS"
// once they are full), each handed to `exporto` when given (false ends the run as
// cancelled), a cancel asked (`cancelacionPedida`) confirmed with the user. False when the run
// was cancelled; `puntos` is the count of points with a label.
bool Corro(const Pedido &p, const std::function<bool(const Fila &)> &exporto,
           const std::function<bool()> &cancelacionPedida, int &puntos);

// The heading the exports write before the first row: the names of the variables grouped
// (the period's along the periods) and the value's caption.
QStringList Encabezado(const Pedido &p);

// The rows as a workbook listing on an opened output: a heading row on the first page when
// asked, then one row of cells per point. False when the listing must end (the user stopped
// it, the last page asked for was reached, the output failed).
class Planilla
{
public:
    Planilla(RegistroListado &r, const Pedido &p, bool encabezado);
    bool Exporto(const Fila &f);

private:
    RegistroListado &m_r;
    QStringList m_encabezado;
    bool m_impreso = false;
};

// The rows as tab-separated lines for the clipboard, the heading first when asked.
class Portapapeles
{
public:
    Portapapeles(const Pedido &p, bool encabezado);
    bool Exporto(const Fila &f);
    const QString &Texto() const { return m_texto; }

private:
    QString m_texto;
    QStringList m_encabezado;
};

} // namespace Instantaneas
