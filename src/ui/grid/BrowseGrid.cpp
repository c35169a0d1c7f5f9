/*
 * Shows a data model in a table view, with a filter box per column and an area where headings are
 * dropped to group by them. m_columnas and m_extras run in parallel, by logical column; Enlazo
 * binds a model to them, aplicoColumnas pushes them to the header and the model, and Columna reads
 * back what the user changed on the screen. Typed filters arrive through setFilterText, and
 * dragged headings go from eventFilter through AreaAgrupacion to soltada. Filtering and ordering
 * are only announced, by signals such as FiltroConfirmado and ColumnaAgrupada; the rows change
 * when a new model is bound.
 */
#include "BrowseGrid.h"

#include "ClicDerecho.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "ModeloGrilla.h"
#include "SentenciaGrilla.h"
#include "Twips.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kMimeColumna = QStringLiteral("application/x-tmox-columna");
} // namespace

// The filter bar: one text and one filter button per column, in the lower band of the
// headings, following their widths, places and the horizontal scroll.
class BarraFiltro final : public QWidget
{
public:
    BarraFiltro(BrowseGrid &grilla, QHeaderView *cabecera)
        : QWidget(cabecera), m_grilla(grilla), m_cabecera(cabecera)
    {
        setObjectName(QStringLiteral("BarraFiltro"));
        setAutoFillBackground(true);
        const auto ubico = [this] { Ubico(); };
        connect(cabecera, &QHeaderView::sectionResized, this, ubico);
        connect(cabecera, &QHeaderView::sectionMoved, this, ubico);
    }

    int Alto() const { return fontMetrics().height() + 10; }

    void Reconstruyo(int columnas)
    {
        // Each box is tied to its column number when made, so a change of columns rebuilds them
        // all. Their texts go with them, and llenoBarra restores these from m_extras.
        for (QLineEdit *e : std::as_const(m_textos))
            delete e;
        m_textos.clear();
        // Read once: the style reads its icon from its image file at every call.
        const QIcon icono = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
        for (int c = 0; c < columnas; ++c) {
            auto *texto = new QLineEdit(this);
            texto->setObjectName(QStringLiteral("Filtro%1").arg(c));
            texto->setFrame(false);
            QAction *boton = texto->addAction(icono, QLineEdit::TrailingPosition);
            boton->setObjectName(QStringLiteral("BotonFiltro%1").arg(c));
            connect(boton, &QAction::triggered, &m_grilla,
                    [this, c] { Q_EMIT m_grilla.BotonFiltro(c); });
            // textEdited comes from typing only, not from setText, so what setFilterText writes
            // into a box does not return here.
            connect(texto, &QLineEdit::textEdited, this,
                    [this, c](const QString &t) { m_grilla.setFilterText(c, t); });
            connect(texto, &QLineEdit::returnPressed, &m_grilla,
                    [this] { Q_EMIT m_grilla.FiltroConfirmado(); });
            texto->show();
            m_textos << texto;
        }
        Ubico();
    }

    QLineEdit *Texto(int c) const { return c >= 0 && c < m_textos.size() ? m_textos[c] : nullptr; }

    void Ubico()
    {
        // The band lies at the foot of the header: a header 50 pixels high with a bar of 26 puts
        // it at y = 24.
        setGeometry(0, m_cabecera->height() - Alto(), m_cabecera->width(), Alto());
        for (int c = 0; c < m_textos.size(); ++c) {
            QLineEdit *texto = m_textos[c];
            texto->setVisible(!m_cabecera->isSectionHidden(c));
            // The header is asked by logical column and answers with the place after moves and
            // scrolling, so box c stays under the title of column c.
            texto->setGeometry(m_cabecera->sectionViewportPosition(c), 0,
                               m_cabecera->sectionSize(c), Alto() - 1);
        }
    }

private:
    BrowseGrid &m_grilla;
    QHeaderView *m_cabecera;
    QList<QLineEdit *> m_textos;
};

// The headings of the columns, with the filter bar in a band of their own under the titles
// when it is shown: the view lays out its rows under the whole of it, so the bar never covers
// a row, and the row numbers stay beside their rows.
class CabeceraGrilla final : public QHeaderView
{
public:
    CabeceraGrilla(BrowseGrid &grilla, QTableView *vista)
        : QHeaderView(Qt::Horizontal, vista), barra(new BarraFiltro(grilla, this))
    {
        // A header built by hand is not clickable by default, unlike the one QTableView makes for
        // itself.
        setSectionsClickable(true);
        barra->hide();
        // The titles follow the horizontal scroll by the header's offset; the bar with them.
        connect(vista->horizontalScrollBar(), &QScrollBar::valueChanged, barra,
                [this] { barra->Ubico(); });
    }

    BarraFiltro *const barra;

    // Shows or hides the bar, and makes room for it at its height (the rows' font).
    void MuestroBarra(bool visible)
    {
        // This comes before the signal because sizeHint counts the bar only while it is not
        // hidden; Ubico comes last because it places the bar from the header's height.
        barra->setVisible(visible);
        // The view takes the headings' new height from their size hint.
        Q_EMIT geometriesChanged();
        barra->Ubico();
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        // A minimum height set on the header counts for the titles alone, and the bar is added to
        // it: 24 for the titles and 26 for the bar give 50.
        s.setHeight(std::max(s.height(), minimumHeight()) + alturaBarra());
        return s;
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        // The title is painted in the section less the bar's band, so that it is centred above the
        // box and not behind it.
        QHeaderView::paintSection(painter, rect.adjusted(0, 0, 0, -alturaBarra()), logicalIndex);
    }
    void resizeEvent(QResizeEvent *e) override
    {
        QHeaderView::resizeEvent(e);
        barra->Ubico();
    }

private:
    // isHidden is true only after an explicit hide, whereas isVisible would also be false while
    // the window is not yet shown, and the first layout would then leave no room for the bar.
    int alturaBarra() const { return barra->isHidden() ? 0 : barra->Alto(); }
};

// The grouping area: the headings dropped on it, in order, each with its arrow.
class AreaAgrupacion final : public QFrame
{
public:
    explicit AreaAgrupacion(BrowseGrid &grilla) : QFrame(&grilla), m_grilla(grilla)
    {
        setObjectName(QStringLiteral("AreaAgrupacion"));
        setAcceptDrops(true);
        setFrameShape(QFrame::StyledPanel);
        setMinimumHeight(fontMetrics().height() + 14);
        m_fila = new QHBoxLayout(this);
        m_fila->setContentsMargins(4, 2, 4, 2);
        m_aviso = new QLabel(QStringLiteral("Arrastre aquí los títulos de las columnas para "
                                            "ordenar"),
                             this);
        m_aviso->setEnabled(false);
        m_fila->addWidget(m_aviso);
        m_fila->addStretch();
    }

    void Muestro(const QList<int> &columnas)
    {
        // Deleting a label also takes it out of the layout, so m_fila keeps just the hint and the
        // stretch before the new ones go in.
        for (QLabel *l : std::as_const(m_rotulos))
            delete l;
        m_rotulos.clear();
        for (int c : columnas) {
            auto *l = new QLabel(this);
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Raised);
            // Only a negative arrow points down; a column with none set (0) is shown as ascending.
            const QString flecha =
                m_grilla.Flecha(c) < 0 ? QStringLiteral(" \u25BC") : QStringLiteral(" \u25B2");
            l->setText(m_grilla.Columna(c).Caption + flecha);
            // The count of labels so far is the next place from the left, which keeps the hint and
            // the stretch behind them.
            m_fila->insertWidget(m_rotulos.size(), l);
            m_rotulos << l;
        }
        m_aviso->setVisible(columnas.isEmpty());
    }

protected:
    void dragEnterEvent(QDragEnterEvent *e) override
    {
        // Only drags carrying a column number are accepted, so text or files dragged from
        // elsewhere never reach dropEvent.
        if (e->mimeData()->hasFormat(kMimeColumna))
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent *e) override
    {
        const int columna = e->mimeData()->data(kMimeColumna).toInt();
        e->acceptProposedAction();
        // The mode is set before soltada because that call emits ColumnaAgrupada, and whoever
        // answers it can already read the direction.
        if ((e->modifiers() & Qt::ControlModifier) != 0)
            ModoOperacion = QStringLiteral("DESC");
        m_grilla.soltada(columna);
    }

private:
    BrowseGrid &m_grilla;
    QHBoxLayout *m_fila;
    QLabel *m_aviso;
    QList<QLabel *> m_rotulos;
};

BrowseGrid::BrowseGrid(QWidget *parent)
    : QWidget(parent), m_vista(new QTableView(this)), m_area(new AreaAgrupacion(*this)),
      m_cabecera(new CabeceraGrilla(*this, m_vista)), m_barra(m_cabecera->barra)
{
    setObjectName(QStringLiteral("BrowseGrid"));
    // Replaces the view's own header, so it must come before the lines that configure
    // horizontalHeader() or install a filter on it.
    m_vista->setHorizontalHeader(m_cabecera);
    m_area->hide();
    m_vista->setObjectName(QStringLiteral("VistaGrilla"));
    m_vista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_vista->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vista->setWordWrap(false);
    m_vista->verticalHeader()->setDefaultSectionSize(m_vista->fontMetrics().height() + 6);
    m_vista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_vista->horizontalHeader()->setSectionsMovable(true);
    m_vista->horizontalHeader()->setHighlightSections(false);
    // Mouse events over the headings are delivered to the header's viewport, not to the header, so
    // the filter that starts a drag goes there.
    m_vista->horizontalHeader()->viewport()->installEventFilter(this);
    m_vista->installEventFilter(this);
    setFocusProxy(m_vista);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(m_area);
    columna->addWidget(m_vista, 1);
    TomoEstiloDeLaVista();
    // The menu is left to the listener, which is told whether Shift was held during the click.
    AlClicDerecho(m_vista, [this](Qt::KeyboardModifiers teclas) {
        Q_EMIT MenuPedido((teclas & Qt::ShiftModifier) != 0);
    });
}

BrowseGrid::~BrowseGrid()
{
    // The view lets go of the model before the model goes.
    m_vista->setModel(nullptr);
}

QTableView *BrowseGrid::Vista() const
{
    return m_vista;
}

ModeloGrilla *BrowseGrid::Modelo() const
{
    return m_modelo.get();
}

void BrowseGrid::AgregoColumna(const ColumnaGrilla &columna)
{
    // Both vectors grow together: the other methods check an index against the column count and
    // then use it on either.
    m_columnas.push_back(columna);
    m_extras.push_back({.alineaTitulo = columna.Alignment});
    aplicoColumnas();
}

void BrowseGrid::Enlazo(std::unique_ptr<ModeloGrilla> modelo)
{
    // What the user made of the columns (widths, hidden ones, their order) outlives the rows.
    QList<int> posiciones;
    if (m_vista->model() != nullptr)
        for (int c = 0; c < CantidadColumnas(); ++c) {
            // Columna reads the live header, so this has to run while the view still holds the old
            // model.
            m_columnas[std::size_t(c)] = Columna(c);
            posiciones << Posicion(c);
        }
    m_seleccion.clear();
    // The old model is kept alive until the view has moved to the new one, and is destroyed only
    // at the end.
    std::unique_ptr<ModeloGrilla> anterior = std::move(m_modelo);
    m_modelo = std::move(modelo);
    if (m_modelo && !m_columnas.empty())
        m_modelo->setColumnas(m_columnas);
    m_vista->setModel(m_modelo.get());
    // A grid with no columns declared takes those the model brings; otherwise the declared ones
    // were imposed on the model just above.
    if (m_modelo && m_columnas.empty()) {
        for (const ColumnaGrilla &c : m_modelo->Columnas()) {
            m_columnas.push_back(c);
            m_extras.push_back({});
        }
    }
    // setModel gives the view a new selection model, so both connections are made again at each
    // binding.
    if (m_vista->selectionModel() != nullptr)
        connect(m_vista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &actual) { Q_EMIT FilaActualCambiada(actual.row()); });
    if (m_vista->selectionModel() != nullptr)
        connect(m_vista->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this](const QItemSelection &elegidas, const QItemSelection &dejadas) {
                    // m_seleccion lists whole rows in the order they were picked. A row leaves it
                    // once it is no longer selected in full, and enters only with a range that
                    // spans all the columns: with five, 0 to 4 counts and 1 to 3 does not.
                    const int ultima = CantidadColumnas() - 1;
                    for (const QItemSelectionRange &r : dejadas)
                        for (int f = r.top(); f <= r.bottom(); ++f)
                            if (!m_vista->selectionModel()->isRowSelected(f, {}))
                                m_seleccion.removeOne(f);
                    for (const QItemSelectionRange &r : elegidas)
                        if (r.left() == 0 && r.right() == ultima)
                            for (int f = r.top(); f <= r.bottom(); ++f)
                                if (!m_seleccion.contains(f))
                                    m_seleccion << f;
                });
    aplicoColumnas();
    // Filled from left to right, so that a column once placed is not pushed by the next: with
    // posiciones {2, 0, 1}, column 1 goes to 0, column 2 to 1 and column 0 to 2. Without a
    // previous model the list is empty and nothing moves.
    for (int p = 0; p < posiciones.size(); ++p)
        for (int c = 0; c < posiciones.size(); ++c)
            if (posiciones[c] == p)
                setPosicion(c, p);
    anterior.reset();
    Q_EMIT FilaActualCambiada(FilaActual());
}

std::unique_ptr<ModeloGrilla> BrowseGrid::TomoModelo()
{
    // The view lets go first, since ownership passes to the caller, who may destroy the model at
    // any time. The columns stay declared for the next Enlazo.
    m_vista->setModel(nullptr);
    m_seleccion.clear();
    return std::move(m_modelo);
}

void BrowseGrid::aplicoColumnas()
{
    // The stored columns win over the screen here: widths and visibility are overwritten from
    // m_columnas. A caller that wants to keep the user's changes copies them in first, as Refresco
    // and Enlazo do.
    if (m_modelo && m_modelo->columnCount() != CantidadColumnas())
        m_modelo->setColumnas(m_columnas);
    QHeaderView *cabecera = m_vista->horizontalHeader();
    const int dpi = logicalDpiX();
    if (m_vista->model() != nullptr)
        for (int c = 0; c < CantidadColumnas() && c < m_vista->model()->columnCount(); ++c) {
            const ColumnaGrilla &col = m_columnas[std::size_t(c)];
            // Widths are stored in twips, 1440 to the inch, so 1500 of them are 100 pixels at 96
            // dpi.
            cabecera->resizeSection(c, Twips::APixeles(col.Width, dpi));
            cabecera->setSectionHidden(c, !col.Visible);
            m_modelo->setAlineaTitulo(c, m_extras[std::size_t(c)].alineaTitulo);
            m_modelo->setFlecha(c, m_extras[std::size_t(c)].flecha);
        }
    if (m_conFiltro)
        llenoBarra();
    m_area->Muestro(m_agrupadas);
}

ColumnaGrilla BrowseGrid::Columna(int indice) const
{
    if (indice < 0 || indice >= CantidadColumnas())
        return {};
    ColumnaGrilla c = m_columnas[std::size_t(indice)];
    // With a model bound, the header holds the current width and visibility and the stored ones
    // may be stale; without one, the stored values are returned.
    if (m_vista->model() != nullptr && indice < m_vista->model()->columnCount()) {
        c.Width = Twips::DePixeles(m_vista->horizontalHeader()->sectionSize(indice), logicalDpiX());
        c.Visible = !m_vista->horizontalHeader()->isSectionHidden(indice);
    }
    return c;
}

void BrowseGrid::setColumna(int indice, const ColumnaGrilla &columna)
{
    if (indice < 0 || indice >= CantidadColumnas())
        return;
    m_columnas[std::size_t(indice)] = columna;
    if (m_modelo)
        m_modelo->setColumna(indice, columna);
    if (m_vista->model() != nullptr) {
        QHeaderView *cabecera = m_vista->horizontalHeader();
        cabecera->resizeSection(indice, Twips::APixeles(columna.Width, logicalDpiX()));
        cabecera->setSectionHidden(indice, !columna.Visible);
    }
}

void BrowseGrid::QuitoColumna(int indice)
{
    if (indice < 0 || indice >= CantidadColumnas())
        return;
    // The column and its extras leave together, or the later columns would take each other's
    // filters and arrows.
    m_columnas.erase(m_columnas.begin() + indice);
    m_extras.erase(m_extras.begin() + indice);
    m_agrupadas.removeAll(indice);
    if (m_modelo)
        m_modelo->setColumnas(m_columnas);
    aplicoColumnas();
}

QString BrowseGrid::Texto(int fila, int columna) const
{
    if (!m_modelo || fila < 0 || fila >= m_modelo->rowCount() || columna < 0 ||
        columna >= CantidadColumnas())
        return {};
    // Read by the column's field, not by its place on the screen. A row not yet read from the
    // model gives an empty text, as nothing is fetched here.
    return m_modelo->Valor(fila, m_columnas[std::size_t(columna)].DataField).toString();
}

QList<int> BrowseGrid::FilasSeleccionadas() const
{
    // A sorted copy: m_seleccion itself keeps the order of picking.
    QList<int> filas = m_seleccion;
    std::sort(filas.begin(), filas.end());
    return filas;
}

void BrowseGrid::SeleccionoFilas(const QList<int> &filas)
{
    if (!m_modelo)
        return;
    QItemSelectionModel *s = m_vista->selectionModel();
    for (int f : filas) {
        // A row beyond those read is brought in by VoyAFila, which also makes it current. The rows
        // are added to the selection, since no flag clears what was selected before.
        if (f >= m_modelo->rowCount())
            VoyAFila(f);
        s->select(m_modelo->index(f, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

int BrowseGrid::BuscoPorInicio(const QString &campo, const QString &inicio, int desde)
{
    if (!m_modelo || !m_modelo->TieneCampo(campo))
        return -1;
    // The condition is built with the model's own spelling of the field, and the text sought
    // travels apart as a bound value. No model, an unknown field and no match all give -1.
    const QString nombre = m_modelo->Campos()[m_modelo->IndiceCampo(campo)];
    const auto fila = m_modelo->BuscoFila(
        nombre + QStringLiteral(" LIKE ?") + QLatin1String(Dialecto::kEscapeLike),
        {SentenciaGrilla::PatronComienza(inicio)}, desde, false, false);
    return fila.value_or(-1);
}

void BrowseGrid::Refresco()
{
    // What the user did to the columns on the screen is the columns' state from now on.
    if (m_vista->model() != nullptr)
        for (int c = 0; c < CantidadColumnas(); ++c)
            m_columnas[std::size_t(c)] = Columna(c);
    aplicoColumnas();
    m_vista->viewport()->update();
}

void BrowseGrid::VoyAFila(int fila)
{
    if (!m_modelo || fila < 0)
        return;
    // The rows before it are counted, not read: only the pages shown are.
    m_modelo->MuestroHasta(fila + 1);
    if (fila >= m_modelo->rowCount())
        return;
    // The current column is kept, or the first is taken when there is none, and NoUpdate leaves
    // the selected rows as they were.
    const QModelIndex i = m_modelo->index(fila, std::max(ColumnaActual(), 0));
    m_vista->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    m_vista->scrollTo(i);
}

int BrowseGrid::FilaSuperior() const
{
    // The row at the top edge of the viewport, or -1 when no row is there.
    return m_vista->rowAt(0);
}

void BrowseGrid::setFilaSuperior(int fila)
{
    if (!m_modelo || fila < 0 || fila >= m_modelo->rowCount())
        return;
    m_vista->scrollTo(m_modelo->index(fila, 0), QAbstractItemView::PositionAtTop);
}

void BrowseGrid::setColumnaActual(int columna)
{
    if (!m_modelo || columna < 0 || columna >= CantidadColumnas())
        return;
    const int fila = std::max(FilaActual(), 0);
    m_vista->selectionModel()->setCurrentIndex(m_modelo->index(fila, columna),
                                               QItemSelectionModel::NoUpdate);
}

QString BrowseGrid::FilterText(int columna) const
{
    return columna >= 0 && columna < CantidadColumnas() ? m_extras[std::size_t(columna)].filtro
                                                        : QString();
}

void BrowseGrid::setFilterText(int columna, const QString &texto)
{
    if (columna < 0 || columna >= CantidadColumnas())
        return;
    // Cut to what the box accepts, so that the stored filter and the text on the screen cannot
    // differ.
    const QString cabe = texto.left(LargoFiltro(columna));
    m_extras[std::size_t(columna)].filtro = cabe;
    // Written only when different, because setText sends the cursor to the end and would disturb
    // someone typing in the middle. There is no box while the bar has not been built.
    if (QLineEdit *e = m_barra->Texto(columna); e != nullptr && e->text() != cabe)
        e->setText(cabe);
}

int BrowseGrid::LargoFiltro(int columna) const
{
    constexpr int kSinLargo = 255;
    const int largo = m_modelo && columna >= 0 && columna < CantidadColumnas()
                          ? m_modelo->LargoCampo(m_columnas[std::size_t(columna)].DataField)
                          : 0;
    // Room for the field's text plus the " | " and the kContiene mark: a field of 20 allows 23
    // characters and the length of the mark, and one of unknown length counts as 255.
    return (largo > 0 ? largo : kSinLargo) + int(QStringLiteral(" | ").size()) +
           int(SentenciaGrilla::kContiene.size());
}

void BrowseGrid::llenoBarra()
{
    m_barra->Reconstruyo(CantidadColumnas());
    for (int c = 0; c < CantidadColumnas(); ++c) {
        // The limit goes in before the text, because a new box would otherwise apply its default
        // one.
        m_barra->Texto(c)->setMaxLength(LargoFiltro(c));
        m_barra->Texto(c)->setText(m_extras[std::size_t(c)].filtro);
    }
}

Qt::Alignment BrowseGrid::AlineaTitulo(int columna) const
{
    return columna >= 0 && columna < CantidadColumnas()
               ? m_extras[std::size_t(columna)].alineaTitulo
               : Qt::AlignLeft;
}

void BrowseGrid::setAlineaTitulo(int columna, Qt::Alignment alineacion)
{
    if (columna < 0 || columna >= CantidadColumnas())
        return;
    m_extras[std::size_t(columna)].alineaTitulo = alineacion;
    if (m_modelo)
        m_modelo->setAlineaTitulo(columna, alineacion);
}

void BrowseGrid::setVistaAgrupada(bool agrupada)
{
    // This also enables the dragging of headings in eventFilter, which does nothing while the area
    // is off.
    m_agrupada = agrupada;
    m_area->setVisible(agrupada);
}

void BrowseGrid::AgregoAgrupada(int columna, bool descendente)
{
    if (columna < 0 || columna >= CantidadColumnas() || m_agrupadas.contains(columna))
        return;
    // The arrow is kept in m_extras as well as in the model, so aplicoColumnas can hand it to the
    // next model bound. Unlike soltada, this emits no ColumnaAgrupada: it serves to set a
    // grouping, not to ask for one.
    m_agrupadas << columna;
    m_extras[std::size_t(columna)].flecha = descendente ? -1 : 1;
    if (m_modelo)
        m_modelo->setFlecha(columna, descendente ? -1 : 1);
    m_area->Muestro(m_agrupadas);
}

void BrowseGrid::LimpioAgrupadas()
{
    for (int c : std::as_const(m_agrupadas)) {
        // The arrows are cleared while m_agrupadas still names their columns; emptying the list
        // first would leave them painted in the headings.
        m_extras[std::size_t(c)].flecha = 0;
        if (m_modelo)
            m_modelo->setFlecha(c, 0);
    }
    m_agrupadas.clear();
    m_area->Muestro(m_agrupadas);
}

int BrowseGrid::Flecha(int columna) const
{
    return columna >= 0 && columna < CantidadColumnas() ? m_extras[std::size_t(columna)].flecha : 0;
}

void BrowseGrid::soltada(int columna)
{
    if (columna < 0 || columna >= CantidadColumnas() || m_agrupadas.contains(columna))
        return;
    // Added before the signal and withdrawn if a listener sets `cancelar`. The flag is read as
    // soon as the emit returns, so the listener must be connected directly, not queued.
    m_agrupadas << columna;
    bool cancelar = false;
    Q_EMIT ColumnaAgrupada(columna, cancelar);
    if (cancelar)
        m_agrupadas.removeAll(columna);
    m_area->Muestro(m_agrupadas);
}

void BrowseGrid::setFilterBar(bool visible)
{
    // While this is set, aplicoColumnas rebuilds the boxes with every change of columns; while
    // hidden they are left alone and filled again on showing.
    m_conFiltro = visible;
    if (visible)
        llenoBarra();
    m_cabecera->MuestroBarra(visible);
}

void BrowseGrid::AplicoEstilo(const Estilo &estilo)
{
    GrillaConfigurable::AplicoEstilo(estilo);
    m_barra->setFont(estilo.letraFilas);
    // The bar's height comes from its font, so after a change of font the header has to be
    // measured and laid out again, even if the bar stays as it was.
    m_cabecera->MuestroBarra(m_conFiltro);
}

void BrowseGrid::Bloqueo()
{
    // Starts from the style in force, so only the background changes. With SelectRows each click
    // takes complete rows, the ones m_seleccion records.
    Estilo e = EstiloActual();
    e.fondo = QColor(0xC0, 0xC0, 0xFF);
    AplicoEstilo(e);
    m_vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vista->setSelectionBehavior(QAbstractItemView::SelectRows);
}

bool BrowseGrid::eventFilter(QObject *objeto, QEvent *evento)
{
    // A heading dragged out of the headings, up into the grouping area, is offered to it.
    QPoint &inicio = m_inicioArrastre;
    int &seccion = m_seccionArrastre;
    if (objeto == m_vista->horizontalHeader()->viewport()) {
        if (evento->type() == QEvent::MouseButtonPress) {
            const auto *m = static_cast<QMouseEvent *>(evento);
            inicio = m->position().toPoint();
            // The logical column under the press, or -1 past the last heading, in which case no
            // drag can start.
            seccion = m_vista->horizontalHeader()->logicalIndexAt(inicio);
        } else if (evento->type() == QEvent::MouseMove && seccion >= 0 && m_agrupada) {
            const auto *m = static_cast<QMouseEvent *>(evento);
            // With the button down the header keeps receiving the moves outside its bounds, so a
            // negative y means the pointer has gone above the headings, where the grouping area
            // is.
            if ((m->buttons() & Qt::LeftButton) != 0 && m->position().y() < 0) {
                auto *drag = new QDrag(this);
                auto *datos = new QMimeData;
                datos->setData(kMimeColumna, QByteArray::number(seccion));
                drag->setMimeData(datos);
                // Forgotten before exec, which runs its own event loop until the drop: a further
                // move finds no column and starts no second drag.
                seccion = -1;
                drag->exec(Qt::MoveAction);
                return true;
            }
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            seccion = -1;
        }
    }
    // Control pressed with the focus on the rows sets the same mode as a drop with Control held.
    // The key is not consumed and goes on to the view.
    if (objeto == m_vista && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Control)
        ModoOperacion = QStringLiteral("DESC");
    return QWidget::eventFilter(objeto, evento);
}
