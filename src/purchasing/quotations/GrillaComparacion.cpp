/*
 * Draws a comparison sheet as a table and passes the user's choices back to it. The sheet keeps
 * the texts, colours and totals; the grid asks for them cell by cell through celda and holds no
 * values of its own to calculate with. Rows 0 and 1 are captions, the last row is totals and those
 * between are items, with the fixed columns first and one block of columns per supplier after
 * them. A double click or the space bar changes the sheet, and the affected cells are then read
 * again.
 */
#include "GrillaComparacion.h"

#include "ComparacionPlanilla.h"
#include "Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

const QColor GrillaComparacion::kSi = GrillaComparacion::ColorDeLargo(8454016);
const QColor GrillaComparacion::kNo = GrillaComparacion::ColorDeLargo(8421631);

// The number carries red in its lowest byte, then green, then blue, the reverse of the usual RGB
// order. 8454016 is 0x80FF80, giving the light green (128, 255, 128), and 8421631 is 0x8080FF,
// giving the light red (255, 128, 128).
QColor GrillaComparacion::ColorDeLargo(long color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

GrillaComparacion::GrillaComparacion(QWidget *padre) : QTableWidget(padre)
{
    setObjectName(QStringLiteral("TBLElementos"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int fila, int columna) {
        if (m_planilla == nullptr)
            return;
        // Row 1 holds the column captions, and a double click there acts on the whole column; on
        // another row it goes to the single cell. Nothing is redrawn when the sheet reports no
        // change.
        if (fila == 1 ? m_planilla->DobleClickTitulo(columna)
                      : m_planilla->Alterno(fila, columna)) {
            // Goes over the item rows only: with 10 rows these are 2 to 8, and row 9 is left to
            // totales.
            for (int f = 2; f < m_planilla->Filas() - 1; ++f)
                celda(f, columna);
            totales();
        }
    });
}

// Rebuilds the whole grid for the sheet handed, or leaves it empty for a null one. The pointer is
// kept and used by later clicks and keys, so the sheet must outlive its display here.
void GrillaComparacion::Muestro(ComparacionPlanilla *planilla)
{
    m_planilla = planilla;
    setUpdatesEnabled(false);
    // Spans belong to the view and not to the items, so they are dropped separately before a sheet
    // of another shape is laid out.
    clearSpans();
    clear();
    const int filas = planilla != nullptr ? planilla->Filas() : 0;
    const int columnas = planilla != nullptr ? planilla->Columnas() : 0;
    setRowCount(filas);
    setColumnCount(columnas);
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c)
            celda(f, c);
    if (filas > 0) {
        // Each item caption over both header rows; each supplier's title over its block.
        for (int c = 0; c < ComparacionPlanilla::kColumnasFijas; ++c)
            setSpan(0, c, 2, 1);
        for (int b = 0; b < planilla->Bloques(); ++b)
            setSpan(0, ComparacionPlanilla::kColumnasFijas + ComparacionPlanilla::kPorBloque * b, 1,
                    ComparacionPlanilla::kPorBloque);
        // Each column at least as wide as what it shows, its captions and cells in their fonts
        // (a supplier's title spans its block and is left out): the sheet's widths were set for
        // a narrower font.
        const int margen =
            2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
        for (int c = 0; c < columnas; ++c) {
            int ancho = Twips::APixeles(planilla->Ancho(c), logicalDpiX());
            for (int f = 0; f < filas; ++f) {
                const QTableWidgetItem *i = item(f, c);
                if (i == nullptr || (f == 0 && c >= ComparacionPlanilla::kColumnasFijas))
                    continue;
                // A cell without a font of its own is drawn in the grid's.
                const QFontMetrics letras(i->data(Qt::FontRole).isValid() ? i->font() : font());
                // A caption may have several lines, so the widest line counts and not the whole
                // text.
                for (const QString &linea : i->text().split(u'\n'))
                    ancho = std::max(ancho, letras.horizontalAdvance(linea) + margen);
            }
            setColumnWidth(c, ancho);
        }
        scrollToItem(item(2, 0));
    }
    setUpdatesEnabled(true);
}

// Brings one cell up to date from the sheet, creating its item the first time and reusing it
// afterwards. It needs m_planilla set, which its callers ensure.
void GrillaComparacion::celda(int fila, int columna)
{
    const ComparacionPlanilla &p = *m_planilla;
    QTableWidgetItem *i = item(fila, columna);
    if (i == nullptr) {
        i = new QTableWidgetItem;
        setItem(fila, columna, i);
    }
    const QString texto = p.Texto(fila, columna);
    i->setText(texto);
    const bool fija = fila < 2 || fila == p.Filas() - 1;
    if (fila < 2)
        i->setTextAlignment(Qt::AlignCenter);
    else if (fila == p.Filas() - 1)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else
        i->setTextAlignment(p.Alineacion(columna) | Qt::AlignVCenter);
    // Caption and total cells are enabled but not selectable, and take the button colour. Only the
    // captions are bold. They return here because the sheet's colours and the tips are for item
    // rows.
    if (fija) {
        i->setFlags(Qt::ItemIsEnabled);
        i->setBackground(palette().button());
        QFont negrita = font();
        negrita.setBold(fila < 2);
        i->setFont(negrita);
        return;
    }
    switch (p.ColorDe(fila, columna)) {
    case ComparacionPlanilla::Color::Si:
        i->setBackground(kSi);
        break;
    case ComparacionPlanilla::Color::No:
        i->setBackground(kNo);
        break;
    // The plain background is set explicitly because the item is reused: a cell that goes back to
    // no colour would otherwise keep its green or red.
    case ComparacionPlanilla::Color::Fondo:
        i->setBackground(palette().base());
        break;
    }
    // The description and its addition are long: the whole text on the cell's tip.
    if (columna == 1 || columna == 2)
        i->setToolTip(texto.trimmed());
}

// Rereads the total row over the supplier blocks only; the fixed columns keep what Muestro put
// there.
void GrillaComparacion::totales()
{
    const int f = m_planilla->Filas() - 1;
    for (int c = ComparacionPlanilla::kColumnasFijas; c < m_planilla->Columnas(); ++c)
        celda(f, c);
}

// The keyboard's way to change one cell: only that cell and the totals are redrawn, and only if
// the sheet accepts the change.
void GrillaComparacion::alterno(int fila, int columna)
{
    if (m_planilla != nullptr && m_planilla->Alterno(fila, columna)) {
        celda(fila, columna);
        totales();
    }
}

void GrillaComparacion::keyPressEvent(QKeyEvent *evento)
{
    // Space without modifiers is used up here and does not reach the table's own handling; other
    // keys, and space with a modifier, do.
    if (evento->key() == Qt::Key_Space && evento->modifiers() == Qt::NoModifier) {
        alterno(currentRow(), currentColumn());
        return;
    }
    QTableWidget::keyPressEvent(evento);
}
