/*
 * Draws and edits a print layout on a character grid: panels, their prefix literals and eight
 * handles live in one scene measured in twips, while the rubber band and its corners are kept in
 * viewport pixels. Coloco and ColocoLetra turn cells into rectangles; CeldaDe turns points back
 * into cells. A left press picks a handle or a panel and starts a drag, moves update the band, and
 * the release converts it to twips and emits Soltado, leaving the final alignment to the listener.
 * The rulers use the canvas's own mapping and repaint when it scrolls or changes its grid.
 */
#include "LienzoFormato.h"

#include "Twips.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>

#include <cmath>
#include <utility>

namespace {

// Side of a selection handle on screen; muestroManijas converts it to twips for the scene.
constexpr int kManijaPixeles = 6;
constexpr int kMarcaAncha = 80; // the width of normal type, drawn thick on the grid

// The first letter of the code decides: whatever starts with neither N nor A, an empty code
// included, counts as literal.
PanelFormato::Clase claseDe(const DisenoFormato::ElementoFormato &e)
{
    if (e.codigo.startsWith(u'N'))
        return PanelFormato::Clase::Numerico;
    if (e.codigo.startsWith(u'A'))
        return PanelFormato::Clase::Alfanumerico;
    return PanelFormato::Clase::Literal;
}

// A bar whose step is one column or line and whose large step is ten: the view gives its bars
// steps of its own whenever it lays them out again, which this bar puts back.
class BarraDePasos final : public QScrollBar
{
public:
    explicit BarraDePasos(Qt::Orientation orientacion) : QScrollBar(orientacion) {}

    void setPasos(int simple, int grande)
    {
        m_simple = simple;
        m_grande = grande;
        aplico();
    }

protected:
    void sliderChange(SliderChange cambio) override
    {
        QScrollBar::sliderChange(cambio);
        if (cambio == SliderStepsChange)
            aplico();
    }

private:
    // Setting a step calls sliderChange and so re-enters this method; the comparison ends that
    // recursion once both steps match. While m_simple is 0, before the first setPasos, the steps
    // the view chose are left alone.
    void aplico()
    {
        if (m_simple > 0 && (singleStep() != m_simple || pageStep() != m_grande)) {
            setSingleStep(m_simple);
            setPageStep(m_grande);
        }
    }

    int m_simple = 0;
    int m_grande = 0;
};

// Cell number, from 1, of a coordinate. floor matters for negatives: with a step of 144, 143 gives
// 1, 144 gives 2 and -1 gives 0, where plain truncation would put -1 in cell 1 and hide that the
// point is off the sheet.
int celda(double twips, int paso)
{
    return static_cast<int>(std::floor(twips / paso)) + 1;
}

} // namespace

PanelFormato::PanelFormato(int indice, Clase clase) : m_indice(indice), m_clase(clase)
{
    // Prefixes stack under the other panels, so one that reaches over a neighbour does not cover
    // it; the handles, at 3, lie above both.
    setZValue(clase == Clase::Prefijo ? 1 : 2);
}

QWidget *LeyendaColores(std::initializer_list<PanelFormato::Clase> clases, QWidget *padre)
{
    auto *leyenda = new QWidget(padre);
    auto *fila = new QHBoxLayout(leyenda);
    fila->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (const PanelFormato::Clase clase : clases) {
        auto *panel = new QLabel(leyenda);
        panel->setObjectName(QStringLiteral("PNLColores%1").arg(i));
        panel->setFixedSize(16, 12);
        panel->setFrameShape(QFrame::Box);
        // Without this the label would not paint the Window colour set in its palette below.
        panel->setAutoFillBackground(true);
        QPalette colores = panel->palette();
        colores.setColor(QPalette::Window, PanelFormato::ColorDe(clase));
        panel->setPalette(colores);
        const char *nombre = clase == PanelFormato::Clase::Prefijo        ? "Literal Antepuesto"
                             : clase == PanelFormato::Clase::Numerico     ? "Numérico"
                             : clase == PanelFormato::Clase::Alfanumerico ? "Alfanumérico"
                                                                          : "Literal";
        auto *rotulo = new QLabel(QString::fromUtf8(nombre), leyenda);
        rotulo->setObjectName(QStringLiteral("LBLColores%1").arg(i));
        fila->addWidget(panel);
        fila->addWidget(rotulo);
        fila->addSpacing(8);
        ++i;
    }
    fila->addStretch(1);
    return leyenda;
}

QColor PanelFormato::ColorDe(Clase clase)
{
    switch (clase) {
    case Clase::Numerico:
        return {128, 255, 128};
    case Clase::Alfanumerico:
        return {128, 255, 255};
    case Clase::Literal:
        return {255, 255, 128};
    case Clase::Prefijo:
        return {192, 192, 255};
    case Clase::Letra:
        break;
    }
    return {192, 192, 192};
}

void PanelFormato::setRotulo(const QString &rotulo, bool derecha)
{
    m_rotulo = rotulo;
    m_derecha = derecha;
    update();
}

void PanelFormato::setAspecto(bool color, bool borde)
{
    m_color = color;
    m_borde = borde;
    update();
}

void PanelFormato::paint(QPainter *pintor, const QStyleOptionGraphicsItem *, QWidget *widget)
{
    // With colours off the panel still fills itself, so the grid lines do not show through. paint
    // can be called with no widget, and then white serves.
    const QColor fondo =
        m_color ? ColorDe(m_clase)
                : (widget != nullptr ? widget->palette().color(QPalette::Base) : QColor(Qt::white));
    pintor->fillRect(rect(), fondo);
    if (m_borde) {
        QPen pluma(Qt::black);
        // A cosmetic pen keeps its width in pixels whatever the scale from twips to the screen.
        pluma.setCosmetic(true);
        pintor->setPen(pluma);
        pintor->drawRect(rect());
    }
    pintor->setPen(Qt::black);
    // The size is in scene units: a line of 240 twips gives 180, which is 9 points. The minimum of
    // 1 is there because Qt does not accept a pixel size of 0.
    QFont letra = pintor->font();
    // The text in twips: a line's height holds it.
    letra.setPixelSize(std::max(1, static_cast<int>(rect().height() * 0.75)));
    pintor->setFont(letra);
    pintor->drawText(rect(), Qt::AlignVCenter | (m_derecha ? Qt::AlignRight : Qt::AlignLeft),
                     m_rotulo);
}

LienzoFormato::LienzoFormato(int columnas, int lineas, QWidget *padre)
    : QGraphicsView(padre), m_columnas(columnas), m_lineas(lineas),
      m_banda(new QRubberBand(QRubberBand::Rectangle, viewport()))
{
    // These bars must be in place before setGeometria, whose aplicoPasos casts the view's scroll
    // bars to BarraDePasos; the scene must exist by then too.
    setHorizontalScrollBar(new BarraDePasos(Qt::Horizontal));
    setVerticalScrollBar(new BarraDePasos(Qt::Vertical));
    setScene(new QGraphicsScene(this));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets move events arrive with no button held, which the cell tooltip in mouseMoveEvent needs.
    setMouseTracking(true);
    setGeometria(m_anchoColumna, m_altoLinea);
    for (int i = 0; i < 8; ++i) {
        auto *manija = scene()->addRect(QRectF(), QPen(Qt::black), QBrush(Qt::black));
        manija->setZValue(3);
        manija->hide();
        m_manijas.append(manija);
    }
}

int LienzoFormato::Dpi() const
{
    return viewport()->logicalDpiX();
}

const QRubberBand *LienzoFormato::Banda() const
{
    return m_arrastre == Arrastre::Ninguno ? nullptr : m_banda;
}

// Sets the cell size in twips and rebuilds what depends on it. Panels already placed keep their
// rectangles, so the caller has to run Coloco or ColocoLetra again for them to match the new grid.
void LienzoFormato::setGeometria(int anchoColumna, int altoLinea)
{
    // At least 1, since both sizes are divisors in celda and in the width calculations.
    m_anchoColumna = std::max(anchoColumna, 1);
    m_altoLinea = std::max(altoLinea, 1);
    // The 50 twips beyond the grid keep its closing lines inside the scrollable area.
    scene()->setSceneRect(0, 0, m_columnas * m_anchoColumna + 50, m_lineas * m_altoLinea + 50);
    const double escala = Dpi() / Twips::kPorPulgada;
    // scale multiplies the current transform, so without this reset each call would scale on top
    // of the last.
    resetTransform();
    scale(escala, escala);
    aplicoPasos();
    resetCachedContent();
    viewport()->update();
    // Emitted last, so that a ruler repainting on it finds the new sizes and transform.
    Q_EMIT GeometriaCambiada();
}

void LienzoFormato::aplicoPasos()
{
    // A very small cell could come to 0 pixels, which BarraDePasos takes as not set, hence the
    // minimum of 1.
    const int columna = std::max(1, Twips::APixeles(m_anchoColumna, Dpi()));
    const int linea = std::max(1, Twips::APixeles(m_altoLinea, Dpi()));
    static_cast<BarraDePasos *>(horizontalScrollBar())->setPasos(columna, 10 * columna);
    static_cast<BarraDePasos *>(verticalScrollBar())->setPasos(linea, 10 * linea);
}

void LienzoFormato::setCuadricula(bool si)
{
    m_cuadricula = si;
    resetCachedContent();
    viewport()->update();
}

void LienzoFormato::setBordes(bool si)
{
    m_bordes = si;
    aplicoAspecto();
}

void LienzoFormato::setColor(bool si)
{
    m_color = si;
    aplicoAspecto();
}

void LienzoFormato::aplicoAspecto()
{
    for (PanelFormato *p : std::as_const(m_paneles))
        p->setAspecto(m_color, m_bordes);
    for (PanelFormato *p : std::as_const(m_prefijos))
        p->setAspecto(m_color, m_bordes);
}

void LienzoFormato::drawBackground(QPainter *pintor, const QRectF &zona)
{
    pintor->fillRect(zona, palette().color(QPalette::Base));
    if (!m_cuadricula)
        return;
    const QColor gris(128, 128, 128);
    const auto pluma = [&gris](int k, bool vertical) {
        QPen p(gris);
        p.setCosmetic(true);
        if (vertical && (k == kMarcaAncha - 1 || k == kMarcaAncha))
            p.setWidth(2);
        else if (k % 10 == 9 || (k % 10 == 0 && k > 0))
            p.setStyle(Qt::DotLine);
        return p;
    };
    const qreal ancho = m_columnas * m_anchoColumna;
    const qreal alto = m_lineas * m_altoLinea;
    for (int k = 0; k <= m_columnas; ++k) {
        pintor->setPen(pluma(k, true));
        pintor->drawLine(QLineF(k * m_anchoColumna, 0, k * m_anchoColumna, alto));
    }
    for (int k = 0; k <= m_lineas; ++k) {
        pintor->setPen(pluma(k, false));
        pintor->drawLine(QLineF(0, k * m_altoLinea, ancho, k * m_altoLinea));
    }
}

// Creates the element's panel or updates the one it has, so it can be called again after a change.
// With 144-twip columns, column 5 and length 3 give a left edge at 576 and a width of 432.
void LienzoFormato::Coloco(int indice, const DisenoFormato::ElementoFormato &e, int fila)
{
    const int arriba = (fila >= 0 ? fila : e.linea - 1) * m_altoLinea;
    PanelFormato *p = m_paneles.value(indice);
    // A panel's kind is fixed when it is built, so an element that changes kind gets a new panel.
    // Quito drops the old one with its prefix, and clears the selection if it was the selected
    // one.
    if (p == nullptr || p->ClaseDePanel() != claseDe(e)) {
        Quito(indice);
        p = new PanelFormato(indice, claseDe(e));
        scene()->addItem(p);
        m_paneles.insert(indice, p);
    }
    p->setRect((e.columna - 1) * m_anchoColumna, arriba, e.longitud * m_anchoColumna, m_altoLinea);
    p->setRotulo(e.rotulo(), e.alineacion == u'D');
    p->setToolTip(e.ayuda());
    p->setAspecto(m_color, m_bordes);
    PanelFormato *prefijo = m_prefijos.value(indice);
    if (!e.prefijoVisible()) {
        delete prefijo;
        m_prefijos.remove(indice);
        return;
    }
    if (prefijo == nullptr) {
        prefijo = new PanelFormato(indice, PanelFormato::Clase::Prefijo);
        scene()->addItem(prefijo);
        m_prefijos.insert(indice, prefijo);
    }
    // The prefix fills the 15 columns that end where the element begins: for an element at column
    // 20, columns 5 to 19. Before column 16 it starts off the left edge of the sheet.
    prefijo->setRect((e.columna - 16) * m_anchoColumna, arriba, 15 * m_anchoColumna, m_altoLinea);
    prefijo->setRotulo(e.texto, false);
    prefijo->setAspecto(m_color, m_bordes);
    if (m_seleccionado == indice)
        muestroManijas();
}

// Markers share m_paneles with the elements, so one index cannot serve for both.
void LienzoFormato::ColocoLetra(int indice, const DisenoFormato::LetraFormato &l)
{
    PanelFormato *p = m_paneles.value(indice);
    if (p == nullptr) {
        p = new PanelFormato(indice, PanelFormato::Clase::Letra);
        scene()->addItem(p);
        m_paneles.insert(indice, p);
    }
    p->setRect(0, (l.linea - 1) * m_altoLinea, m_anchoColumna, m_altoLinea);
    p->setRotulo(l.rotulo(), false);
    p->setToolTip(l.textoMuestra() + QStringLiteral(" Línea = ") + QString::number(l.linea));
    p->setAspecto(m_color, m_bordes);
}

// Deselects before deleting, so that m_seleccionado does not go on naming a panel that is gone. An
// unknown index takes null pointers from both hashes, and nothing is deleted.
void LienzoFormato::Quito(int indice)
{
    if (m_seleccionado == indice)
        Deselecciono();
    delete m_paneles.take(indice);
    delete m_prefijos.take(indice);
}

void LienzoFormato::Limpio()
{
    Deselecciono();
    for (PanelFormato *p : std::as_const(m_paneles))
        delete p;
    for (PanelFormato *p : std::as_const(m_prefijos))
        delete p;
    // Between the deletes and these clears both hashes hold dangling pointers, so nothing may look
    // a panel up in between.
    m_paneles.clear();
    m_prefijos.clear();
}

// An index without a panel ends as 0, no selection. Seleccion is not emitted here but by the mouse
// press, so a slot connected to it may call this without a loop.
void LienzoFormato::Selecciono(int indice)
{
    m_seleccionado = m_paneles.contains(indice) ? indice : 0;
    muestroManijas();
}

void LienzoFormato::Deselecciono()
{
    m_seleccionado = 0;
    for (QGraphicsRectItem *m : std::as_const(m_manijas))
        m->hide();
    // The empty text wipes the coordinates that the last drag reported.
    Q_EMIT Coordenadas({}, false);
}

void LienzoFormato::muestroManijas()
{
    PanelFormato *p = m_paneles.value(m_seleccionado);
    for (QGraphicsRectItem *m : std::as_const(m_manijas))
        m->setVisible(p != nullptr);
    if (p == nullptr)
        return;
    const QRectF r = p->rect();
    const qreal w = Twips::DePixeles(kManijaPixeles, Dpi());
    const qreal h = w;
    const qreal medioX = r.left() + (r.width() - w) / 2;
    const qreal medioY = r.top() + (r.height() - h) / 2;
    // Clockwise from the top left corner, all just outside the panel. The order counts: 3 and 7,
    // the middles of the right and left sides, are the ones manijaEn tests and mouseMoveEvent
    // tells apart.
    const QPointF lugares[] = {{r.left() - w, r.top() - h}, {medioX, r.top() - h},
                               {r.right(), r.top() - h},    {r.right(), medioY},
                               {r.right(), r.bottom()},     {medioX, r.bottom()},
                               {r.left() - w, r.bottom()},  {r.left() - w, medioY}};
    for (int i = 0; i < 8; ++i) {
        m_manijas[i]->setRect(QRectF(lugares[i], QSizeF(w, h)));
        m_manijas[i]->setCursor(i == 3 || i == 7 ? Qt::SizeHorCursor : Qt::ArrowCursor);
    }
}

// x is the column and y the line. No limit is applied: a point left of or above the sheet gives 0
// or less, which informoCoordenadas uses to flag it.
QPoint LienzoFormato::CeldaDe(const QPointF &twips) const
{
    return {celda(twips.x(), m_anchoColumna), celda(twips.y(), m_altoLinea)};
}

// The conversion gives pixels counted from the scene's origin; adding where that origin lies in
// the viewport now accounts for scrolling.
QRect LienzoFormato::EnPantalla(const QRectF &twips) const
{
    ClsRect r;
    r.SetRectToCtrl(twips.toRect());
    r.TwipsToScreen(Dpi());
    const QPoint origen = mapFromScene(QPointF(0, 0));
    return r.SetCtrlToRect().translated(origen);
}

// Qt lists the items under a point from the top down, so the first match is the panel seen there.
// Handles fail the cast and prefixes are skipped, so a click on a prefix goes to what lies beneath
// it, or to the empty canvas.
PanelFormato *LienzoFormato::panelEn(const QPoint &punto) const
{
    for (QGraphicsItem *item : items(punto))
        if (auto *p = dynamic_cast<PanelFormato *>(item);
            p != nullptr && p->ClaseDePanel() != PanelFormato::Clase::Prefijo)
            return p;
    return nullptr;
}

// Index of the side handle under the point, with one pixel of tolerance around it, or -1.
int LienzoFormato::manijaEn(const QPoint &punto) const
{
    if (m_seleccionado == 0)
        return -1;
    for (int i : {3, 7})
        if (EnPantalla(m_manijas.at(i)->rect()).adjusted(-1, -1, 1, 1).contains(punto))
            return i;
    return -1;
}

void LienzoFormato::mousePressEvent(QMouseEvent *evento)
{
    const QPoint punto = evento->position().toPoint();
    if (evento->button() == Qt::RightButton) {
        PanelFormato *p = panelEn(punto);
        const QPoint c = p != nullptr ? QPoint(1, 1) : CeldaDe(mapToScene(punto));
        Q_EMIT MenuPedido(evento->globalPosition().toPoint(), c.y(), c.x());
        return;
    }
    if (evento->button() != Qt::LeftButton)
        return;
    // Handles come before panels: they lie outside the selected panel and may cover a neighbour,
    // which would otherwise take the press.
    m_manija = manijaEn(punto);
    if (m_manija >= 0) {
        m_arrastre = Arrastre::Ensanchando;
        m_rectangulo.SetRectToCtrl(EnPantalla(m_paneles.value(m_seleccionado)->rect()));
    } else if (PanelFormato *p = panelEn(punto)) {
        Selecciono(p->Indice());
        Q_EMIT Seleccion(p->Indice());
        m_arrastre = Arrastre::Moviendo;
        m_rectangulo.SetRectToCtrl(EnPantalla(p->rect()));
        // Where inside the panel the pointer took hold; without it the panel's corner would jump
        // to the pointer at the first move.
        m_desplazamiento = punto - QPoint(m_rectangulo.Left, m_rectangulo.Top);
    } else {
        Deselecciono();
        Q_EMIT Deseleccion();
        return;
    }
    for (QGraphicsRectItem *m : std::as_const(m_manijas))
        m->hide();
    m_banda->setGeometry(banda());
    m_banda->show();
    informoCoordenadas();
    // The pointer stays with the canvas until the button is released.
    viewport()->grabMouse();
}

void LienzoFormato::mouseMoveEvent(QMouseEvent *evento)
{
    const QPoint punto = evento->position().toPoint();
    if (m_arrastre == Arrastre::Ninguno) {
        const QPoint c = CeldaDe(mapToScene(punto));
        viewport()->setToolTip(QStringLiteral("Línea = %1 Columna = %2").arg(c.y()).arg(c.x()));
        return;
    }
    if (m_arrastre == Arrastre::Moviendo) {
        // The size is read before Left and Top change, because Right and Bottom stay behind until
        // it is set again.
        const int ancho = m_rectangulo.Width();
        const int alto = m_rectangulo.Height();
        m_rectangulo.Left = punto.x() - m_desplazamiento.x();
        m_rectangulo.Top = punto.y() - m_desplazamiento.y();
        m_rectangulo.setWidth(ancho);
        m_rectangulo.setHeight(alto);
    } else if (m_manija == 3) {
        m_rectangulo.Right = punto.x();
    } else {
        m_rectangulo.Left = punto.x();
    }
    m_banda->setGeometry(banda());
    informoCoordenadas();
}

// Works on a copy, so that corners crossed by dragging one side past the other stay crossed in
// m_rectangulo and the next move still drags the same side.
QRect LienzoFormato::banda() const
{
    ClsRect r = m_rectangulo;
    return r.SetCtrlToRect();
}

void LienzoFormato::informoCoordenadas()
{
    const QRect r = banda();
    const QPointF arriba = mapToScene(r.topLeft());
    const QPoint c = CeldaDe(arriba);
    ClsRect ancho;
    ancho.SetRectToCtrl(QRect(0, 0, r.width(), r.height()));
    ancho.ScreenToTwips(Dpi());
    // Whole columns only: with columns of 144, 1439 twips count as 9 and 1440 as 10.
    const int columnas = ancho.Width() / m_anchoColumna;
    Q_EMIT Coordenadas(QStringLiteral("Línea=%1 Columna=%2 Ancho=%3 ID=%4")
                           .arg(c.y())
                           .arg(c.x())
                           .arg(columnas)
                           .arg(m_seleccionado),
                       c.x() <= 0 || c.y() <= 0 || columnas <= 0);
}

void LienzoFormato::mouseReleaseEvent(QMouseEvent *evento)
{
    // The release after a double click also comes here, with no drag under way, and is ignored. A
    // press and release without movement does go on and emits Soltado.
    if (m_arrastre == Arrastre::Ninguno || evento->button() != Qt::LeftButton)
        return;
    m_arrastre = Arrastre::Ninguno;
    m_banda->hide();
    viewport()->releaseMouse();
    // The band back into twips of the scene; the panel takes it until it is aligned.
    const QPoint origen = mapFromScene(QPointF(0, 0));
    ClsRect r;
    // Undoes what EnPantalla did: the scroll offset comes off first, since twips count from the
    // scene's origin. At 96 dpi, 96 pixels from it are 1440 twips, which is column 11 with
    // 144-twip columns.
    r.SetRectToCtrl(banda().translated(-origen));
    r.ScreenToTwips(Dpi());
    const QRect twips = r.SetCtrlToRect();
    PanelFormato *p = m_paneles.value(m_seleccionado);
    // If the panel was removed during the drag, the selection is 0 and there is nothing to report.
    if (p == nullptr)
        return;
    p->setRect(twips);
    muestroManijas();
    const QPoint c = CeldaDe(twips.topLeft());
    // Cell and width go out unchecked and may be 0 or less; the receiver has to judge them.
    Q_EMIT Soltado(m_seleccionado, c.y(), c.x(), r.Width() / m_anchoColumna);
}

// Qt sends this in place of the second press, so a double click starts no second drag.
void LienzoFormato::mouseDoubleClickEvent(QMouseEvent *evento)
{
    if (PanelFormato *p = panelEn(evento->position().toPoint()))
        Q_EMIT Propiedades(p->Indice());
}

ReglaLienzo::ReglaLienzo(LienzoFormato *lienzo, Qt::Orientation orientacion, QString texto,
                         int lineas)
    : m_lienzo(lienzo), m_orientacion(orientacion), m_texto(std::move(texto)), m_lineas(lineas)
{
    QScrollBar *barra =
        orientacion == Qt::Horizontal ? lienzo->horizontalScrollBar() : lienzo->verticalScrollBar();
    // The ruler keeps no position of its own: a repaint is enough, because paintEvent asks the
    // canvas again.
    connect(barra, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    connect(lienzo, &LienzoFormato::GeometriaCambiada, this, qOverload<>(&QWidget::update));
    if (orientacion == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

ReglaLienzo *ReglaLienzo::Horizontal(LienzoFormato *lienzo, const QString &texto)
{
    // Created without a parent, so the caller's layout or parent has to take it over.
    return new ReglaLienzo(lienzo, Qt::Horizontal, texto, 0);
}

ReglaLienzo *ReglaLienzo::Vertical(LienzoFormato *lienzo, int lineas)
{
    return new ReglaLienzo(lienzo, Qt::Vertical, {}, lineas);
}

// A column or line cut by the canvas's edge still counts as visible.
int ReglaLienzo::PrimeraVisible() const
{
    const QPointF origen = m_lienzo->mapToScene(0, 0);
    return m_orientacion == Qt::Horizontal ? celda(origen.x(), m_lienzo->AnchoColumna())
                                           : celda(origen.y(), m_lienzo->AltoLinea());
}

QSize ReglaLienzo::sizeHint() const
{
    const QFontMetrics medida(font());
    if (m_orientacion == Qt::Horizontal)
        return {medida.horizontalAdvance(m_texto), medida.height() + 2};
    return {medida.horizontalAdvance(QString::number(m_lineas)) + 6, medida.height() * m_lineas};
}

// Goes through global coordinates, so the marks line up with the canvas wherever the two widgets
// sit in the window.
QPoint ReglaLienzo::enRegla(const QPointF &twips) const
{
    const QWidget *vista = m_lienzo->viewport();
    return mapFromGlobal(vista->mapToGlobal(m_lienzo->mapFromScene(twips)));
}

void ReglaLienzo::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.setFont(font());
    const int ancho = m_lienzo->AnchoColumna();
    const int alto = m_lienzo->AltoLinea();
    if (m_orientacion == Qt::Horizontal) {
        // Character i stands over column i + 1, between edges taken from the canvas; cells outside
        // the ruler are skipped.
        for (qsizetype i = 0; i < m_texto.size(); ++i) {
            const QPoint desde = enRegla(QPointF(double(i) * ancho, 0));
            const QPoint hasta = enRegla(QPointF(double(i + 1) * ancho, 0));
            if (hasta.x() < 0 || desde.x() > width())
                continue;
            pintor.drawText(QRect(desde.x(), 0, std::max(1, hasta.x() - desde.x()), height()),
                            Qt::AlignCenter, QString(m_texto.at(i)));
        }
        return;
    }
    for (int n = 1; n <= m_lineas; ++n) {
        const QPoint desde = enRegla(QPointF(0, double(n - 1) * alto));
        const QPoint hasta = enRegla(QPointF(0, double(n) * alto));
        if (hasta.y() < 0 || desde.y() > height())
            continue;
        pintor.drawText(QRect(0, desde.y(), width() - 3, std::max(1, hasta.y() - desde.y())),
                        Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
    }
}
