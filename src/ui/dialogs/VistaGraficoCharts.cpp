// The chart window's view on Qt Charts, built as a module that the window loads (VistaGrafico.h):
// it knows nothing of the program but the points it is handed.

#include "VistaGrafico.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QPieSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>

namespace {

// One object is both the widget and the interface the window uses. Both bases have virtual
// destructors, so deleting it as a QWidget destroys the whole view.
class VistaCharts final : public QChartView, public VistaGrafico
{
public:
    VistaCharts() { setRenderHint(QPainter::Antialiasing); }

    QWidget *Widget() override { return this; }

    // Each call builds a complete new chart and swaps it for the one shown, so no series or axis
    // is left over from an earlier call.
    void Muestro(const QString &titulo, bool torta, const std::vector<DatosGrafico::Punto> &puntos,
                 const QString &serie, const QString &tituloInferior,
                 const QString &tituloIzquierdo) override
    {
        auto *grafico = new QChart;
        grafico->setTitle(titulo);
        if (torta) {
            auto *partes = new QPieSeries;
            // A slice cannot be negative, so a value of -5 is drawn as 0 while its label still
            // carries the point's own `leyenda`. The bars keep the sign.
            for (const auto &p : puntos)
                partes
                    ->append(p.etiqueta + QStringLiteral(": ") + p.leyenda, std::max(p.valor, 0.0))
                    ->setLabelVisible(true);
            grafico->addSeries(partes);
        } else {
            auto *barras = new QBarSeries;
            auto *valoresSerie = new QBarSet(serie);
            QStringList etiquetas;
            for (const auto &p : puntos) {
                *valoresSerie << p.valor;
                etiquetas << p.etiqueta;
            }
            barras->append(valoresSerie);
            barras->setLabelsVisible(true);
            // The series enters the chart first, and each axis before it is attached: attachAxis
            // only works between a series and an axis of the same chart.
            grafico->addSeries(barras);
            auto *categorias = new QBarCategoryAxis;
            categorias->append(etiquetas);
            categorias->setTitleText(tituloInferior);
            grafico->addAxis(categorias, Qt::AlignBottom);
            barras->attachAxis(categorias);
            auto *valores = new QValueAxis;
            valores->setTitleText(tituloIzquierdo);
            grafico->addAxis(valores, Qt::AlignLeft);
            barras->attachAxis(valores);
        }
        grafico->legend()->setVisible(torta);
        // setChart gives up ownership of the previous chart, so it is kept here and deleted once
        // the new one is in place.
        QChart *anterior = chart();
        setChart(grafico);
        delete anterior;
    }

    bool GraboSvg(const QString &archivo, const QString &titulo) override
    {
        QSvgGenerator svg;
        svg.setFileName(archivo);
        svg.setSize(size());
        // The view box equals the widget's rectangle, so one drawing unit is one widget pixel: a
        // view of 800 by 600 gives a box of 0 0 800 600.
        svg.setViewBox(rect());
        svg.setTitle(titulo);
        QPainter pintor;
        if (!pintor.begin(&svg))
            return false;
        render(&pintor);
        // Ending the painter completes the SVG document, so its result is part of the answer.
        return pintor.end();
    }
};

} // namespace

// C linkage keeps the exported name unmangled; it must stay equal to the text in
// `kCreoVistaGrafico`.
extern "C" Q_DECL_EXPORT VistaGrafico *tmox_CreoVistaGrafico()
{
    return new VistaCharts;
}
