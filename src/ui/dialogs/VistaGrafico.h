#pragma once

// The chart that the chart window shows, drawn by Qt Charts and saved as a drawing by Qt Svg.
// Qt Charts, and the OpenGL modules under it, are the most work of the dynamic loader of all the
// libraries the program uses, and only this window draws with them: the view lives in a module of
// its own that the window loads when it first opens, instead of the loader mapping them at every
// start.

#include "DatosGrafico.h"

#include <vector>

class QWidget;

class VistaGrafico
{
public:
    virtual ~VistaGrafico() = default;

    // The view's widget, which the window lays out and owns; deleting it deletes the view.
    virtual QWidget *Widget() = 0;
    // The points as a pie with their legends, or as bars of one series named with the axes'
    // titles.
    virtual void Muestro(const QString &titulo, bool torta,
                         const std::vector<DatosGrafico::Punto> &puntos, const QString &serie,
                         const QString &tituloInferior, const QString &tituloIzquierdo) = 0;
    // The chart as an SVG drawing of the view's size; false when the file could not be written.
    virtual bool GraboSvg(const QString &archivo, const QString &titulo) = 0;
};

// The module's one entry: a new view without a parent.
using CreoVistaGrafico = VistaGrafico *();
inline constexpr char kCreoVistaGrafico[] = "tmox_CreoVistaGrafico";
