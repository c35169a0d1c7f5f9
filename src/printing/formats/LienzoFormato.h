#pragma once

#include "ClsRect.h"
#include "ModeloFormato.h"

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QHash>

#include <initializer_list>

class QRubberBand;

// One panel of a designer's canvas: an element (or its prefix literal) at its cell, coloured
// by kind, captioned with its text.
class PanelFormato final : public QGraphicsRectItem
{
public:
    enum class Clase { Numerico, Alfanumerico, Literal, Prefijo, Letra };
    PanelFormato(int indice, Clase clase);

    int Indice() const { return m_indice; }
    Clase ClaseDePanel() const { return m_clase; }
    QString Rotulo() const { return m_rotulo; }
    void setRotulo(const QString &rotulo, bool derecha);
    void setAspecto(bool color, bool borde);
    static QColor ColorDe(Clase clase);

    void paint(QPainter *pintor, const QStyleOptionGraphicsItem *opcion, QWidget *widget) override;

private:
    int m_indice;
    Clase m_clase;
    QString m_rotulo;
    bool m_derecha = false;
    bool m_color = true;
    bool m_borde = true;
};

// The colour legend of a designer: a panel of each kind's colour beside its name
// ("PNLColores" and "LBLColores" with the kind's place in the list).
QWidget *LeyendaColores(std::initializer_list<PanelFormato::Clase> clases, QWidget *padre);

// A designer's character grid as a Qt Graphics View: a scene in twips (columns of a width,
// lines of a height), the grid drawn behind the panels, and the mouse: a right click asks for
// the menu at its cell, a left press on a panel selects it and drags a rubber band that the
// release turns into the panel's new cell (moving it, or with the side handles widening it).
class LienzoFormato final : public QGraphicsView
{
    Q_OBJECT

public:
    LienzoFormato(int columnas, int lineas, QWidget *padre = nullptr);

    void setGeometria(int anchoColumna, int altoLinea);
    int AnchoColumna() const { return m_anchoColumna; }
    int AltoLinea() const { return m_altoLinea; }
    void setCuadricula(bool si);
    void setBordes(bool si);
    void setColor(bool si);
    bool Cuadricula() const { return m_cuadricula; }
    bool Bordes() const { return m_bordes; }
    bool Color() const { return m_color; }

    // The panel of the element (and its prefix when it shows one) at its cell, or on the row
    // given (from 0) in place of its line's.
    void Coloco(int indice, const DisenoFormato::ElementoFormato &e, int fila = -1);
    // A line-font marker, one column wide at its line: "I", "F" or "I-F".
    void ColocoLetra(int indice, const DisenoFormato::LetraFormato &l);
    void Quito(int indice);
    void Limpio();
    PanelFormato *Panel(int indice) const { return m_paneles.value(indice); }
    QList<int> Indices() const { return m_paneles.keys(); }

    int Seleccionado() const { return m_seleccionado; }
    void Selecciono(int indice);
    void Deselecciono();

    // The cell of a point of the scene, in twips: line and column from 1.
    QPoint CeldaDe(const QPointF &twips) const;
    // The panel's rectangle in the viewport's pixels, as the band is drawn.
    QRect EnPantalla(const QRectF &twips) const;
    int Dpi() const;
    // The rubber band while a panel is dragged; nullptr when none is.
    const QRubberBand *Banda() const;

Q_SIGNALS:
    // Its columns or lines were given another size.
    void GeometriaCambiada();
    // The right button at a cell (line 1 and column 1 when on a panel).
    void MenuPedido(QPoint global, int linea, int columna);
    void Propiedades(int indice);
    // A drag ended: the panel's new line, column and width in columns.
    void Soltado(int indice, int linea, int columna, int ancho);
    // While dragging: "Línea=.. Columna=.. Ancho=.. ID=..", red while any is 0 or less.
    void Coordenadas(const QString &texto, bool fuera);
    void Deseleccion();
    // A left press selected the panel.
    void Seleccion(int indice);

protected:
    void drawBackground(QPainter *pintor, const QRectF &zona) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;

private:
    enum class Arrastre { Ninguno, Moviendo, Ensanchando };
    PanelFormato *panelEn(const QPoint &punto) const;
    int manijaEn(const QPoint &punto) const;
    void muestroManijas();
    void informoCoordenadas();
    void aplicoAspecto();
    void aplicoPasos();
    // The band where its corners are now, normalised.
    QRect banda() const;

    int m_columnas;
    int m_lineas;
    int m_anchoColumna = 144;
    int m_altoLinea = 240;
    bool m_cuadricula = true;
    bool m_bordes = true;
    bool m_color = true;
    QHash<int, PanelFormato *> m_paneles;
    QHash<int, PanelFormato *> m_prefijos;
    QList<QGraphicsRectItem *> m_manijas;
    int m_seleccionado = 0;
    Arrastre m_arrastre = Arrastre::Ninguno;
    int m_manija = -1;
    QPoint m_desplazamiento;
    ClsRect m_rectangulo; // the band's corners, in viewport pixels
    QRubberBand *m_banda;
};

// A ruler beside a designer's canvas, drawn where the canvas shows its columns or lines now, so
// that it follows every scroll and every change of the grid: the horizontal one a text of one
// character a column, the vertical one the line numbers from 1.
class ReglaLienzo final : public QWidget
{
public:
    static ReglaLienzo *Horizontal(LienzoFormato *lienzo, const QString &texto);
    static ReglaLienzo *Vertical(LienzoFormato *lienzo, int lineas);

    const QString &Texto() const { return m_texto; }
    int Lineas() const { return m_lineas; }
    // The first column (horizontal) or line (vertical), from 1, the canvas shows now.
    int PrimeraVisible() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    ReglaLienzo(LienzoFormato *lienzo, Qt::Orientation orientacion, QString texto, int lineas);
    // Where the canvas shows a point of its scene, in this ruler's pixels.
    QPoint enRegla(const QPointF &twips) const;

    LienzoFormato *m_lienzo;
    Qt::Orientation m_orientacion;
    QString m_texto;
    int m_lineas;
};
