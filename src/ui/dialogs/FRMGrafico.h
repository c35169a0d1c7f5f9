#pragma once

#include <QDialog>

#include <array>

class QAction;
class QScrollBar;
class QStatusBar;
class VistaGrafico;

// "Gráfico Estadístico": the chart data as a pie or bars, a window of 8 (12 for periods) points
// scrolled through, each value as an amount or a percentage of the total; the picture saved
// (PNG or SVG), printed or copied, the figures copied.
class FRMGrafico final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMGrafico(QWidget *padre = nullptr);

    // Loads the points of the scroll position into the chart.
    void CargoDatos();
    // Copies the points shown to the clipboard as text.
    void DatosAlPortaPapeles();
    // Writes the picture to a file: SVG by its extension, PNG otherwise; false when it failed.
    bool GraboImagen(const QString &archivo);

    // The chart's widget: a blank one when the chart module could not be loaded.
    QWidget *Grafico() const { return m_grafico; }
    QScrollBar *Desplazamiento() const { return HScroll; }
    void setTipo(int tipo);
    void setEjeY(int modo);

protected:
    void done(int resultado) override;

private:
    void Guardo();
    void Imprimo();
    void ImagenAlPortaPapeles();

    int m_tipo = 3;
    int m_modo = 1;
    int m_puntos = 2;
    VistaGrafico *m_vista;
    QWidget *m_grafico;
    QScrollBar *HScroll;
    QStatusBar *StatusBar1;
    std::array<QAction *, 4> MNUVector1{};
    std::array<QAction *, 2> MNUVector2{};
};
