/*
 * Shows an array of lines, held by the caller, as an editable table with a footer row. View,
 * delegate and footer share one model, which keeps the column list and reads and writes the array
 * directly. An edit goes from the delegate's editor to setData, which checks the text, asks the
 * window's control and stores it; a refusal comes back through alRechazar to sigoEditando, which
 * opens the cell again with the refused text. Binding an array and adding or removing columns go
 * through renuevo, which saves the widths, resets the model and applies the columns again.
 * Refresco puts off that reset while a cell is being edited.
 */
#include "GrillaArreglo.h"

#include "ClicDerecho.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaArreglo.h"
#include "Twips.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QMetaProperty>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <QValidator>

#include <utility>

#include <optional>
#include <set>
#include <tuple>

// The array seen as a table: one row per line, one column per grid column.
class ModeloArreglo final : public QAbstractTableModel
{
public:
    explicit ModeloArreglo(QObject *padre) : QAbstractTableModel(padre) {}

    ArregloLineas *arreglo = nullptr;
    std::vector<ColumnaGrilla> columnas;
    // Parallel to columnas and titulos: the three must keep the same length and order, since one
    // column index is used on all of them.
    std::vector<int> origen;            // the array column each grid column shows
    std::vector<Qt::Alignment> titulos; // each heading's alignment
    bool soloLectura = false;
    GrillaArreglo::ControlCelda control;
    GrillaArreglo::ColorFila colorFila;
    // An empty list gives the tooltip to every column.
    QList<int> columnasConAyuda;
    // Told of a text the check refused.
    std::function<void(const QModelIndex &, const QString &)> alRechazar;
    // The text refused in a cell, which its editor opens with again.
    std::optional<std::tuple<int, int, QString>> rechazado;

    void reinicio(const std::function<void()> &cambio)
    {
        // The change has to happen between these two calls. The view drops its selection, current
        // cell and editors on the reset, so whatever must survive is saved by the caller.
        beginResetModel();
        cambio();
        endResetModel();
    }

    QString valor(int fila, int columna) const
    {
        if (arreglo == nullptr || fila < 0 || fila >= arreglo->Filas() || columna < 0 ||
            columna >= int(columnas.size()))
            return {};
        const int a = origen[std::size_t(columna)];
        // The array may have fewer columns than the grid; the cells beyond it read as empty.
        return a < arreglo->Columnas() ? (*arreglo)(fila, a) : QString();
    }

    QString mostrado(int fila, int columna) const
    {
        // The column must exist here: valor tolerates one outside the grid, but the lookup in
        // columnas does not.
        const QString v = valor(fila, columna);
        return TextoMostrado(columnas[std::size_t(columna)], v);
    }

    int rowCount(const QModelIndex &padre = {}) const override
    {
        // A valid parent means the children of a cell, and the cells of a table have none.
        return padre.isValid() || arreglo == nullptr ? 0 : arreglo->Filas();
    }
    int columnCount(const QModelIndex &padre = {}) const override
    {
        return padre.isValid() ? 0 : int(columnas.size());
    }

    QVariant data(const QModelIndex &i, int rol) const override
    {
        if (!i.isValid())
            return {};
        switch (rol) {
        case Qt::ToolTipRole:
            if (!columnasConAyuda.isEmpty() && !columnasConAyuda.contains(i.column()))
                return {};
            return mostrado(i.row(), i.column());
        case Qt::DisplayRole:
            return mostrado(i.row(), i.column());
        // Editors get the stored value, not the formatted one, so what is edited is the code of a
        // value list or the number as the array holds it.
        case Qt::EditRole:
            return valor(i.row(), i.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(columnas[std::size_t(i.column())].Alignment |
                                       Qt::AlignVCenter);
        case Qt::ForegroundRole:
            // An invalid colour means the row has none of its own, and the view's normal text
            // colour is used.
            if (colorFila)
                if (const QColor c = colorFila(i.row()); c.isValid())
                    return c;
            return {};
        default:
            return {};
        }
    }

    bool setData(const QModelIndex &i, const QVariant &v, int rol) override
    {
        if (!i.isValid() || rol != Qt::EditRole || arreglo == nullptr)
            return false;
        // A number column takes a number as typed or nothing: what the cell's editor lets
        // through half-way, and also a text set or pasted by other ways.
        const QString tecleado = v.toString();
        // texto is the copy given to the control and then stored, while tecleado stays as the user
        // typed it, for alRechazar to offer again.
        QString texto = tecleado;
        // Columns that are not of numbers come out as Numero too, so for them only the control can
        // refuse. A number left half-way is Incompleto and is refused here.
        const bool numero = RevisoEnColumna(columnas[std::size_t(i.column())], texto) ==
                            NumerosConMarcas::Revision::Estado::Numero;
        if (!numero || control) {
            // The message takes the focus from the cell's editor, which then offers its text
            // again: that second offer is refused unheard.
            if (controlando)
                return false;
            controlando = true;
            const bool acepta = numero ? control(i.row(), i.column(), texto) : noEsNumero(texto);
            controlando = false;
            if (!acepta) {
                if (alRechazar)
                    alRechazar(i, tecleado);
                return false;
            }
        }
        // The text goes to the array column named in origen, which may differ from the grid's
        // index. A failed write returns false without calling alRechazar, so the cell is not
        // opened again for it.
        if (!RutinasGrilla::GraboBufferGrilla(*arreglo, RutinasGrilla::BookmarkDeFila(i.row()),
                                              origen[std::size_t(i.column())], texto))
            return false;
        Q_EMIT dataChanged(i, i);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        // Three conditions must hold for a cell to be edited: the grid is not read-only, the index
        // is valid and the column is not Locked.
        if (!soloLectura && i.isValid() && !columnas[std::size_t(i.column())].Locked)
            f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int seccion, Qt::Orientation o, int rol) const override
    {
        if (o == Qt::Horizontal && seccion >= 0 && seccion < int(columnas.size())) {
            if (rol == Qt::DisplayRole)
                return columnas[std::size_t(seccion)].Caption;
            if (rol == Qt::TextAlignmentRole)
                return QVariant::fromValue(titulos[std::size_t(seccion)] | Qt::AlignVCenter);
        }
        return QAbstractTableModel::headerData(seccion, o, rol);
    }

private:
    // Tells the user that a text is no number under the marks in force; false, as it is refused.
    bool noEsNumero(const QString &texto) const
    {
        // The message quotes the marks in force. Its title comes from the window of the model's
        // parent, so that parent must be a widget; GrillaArreglo passes itself.
        const RutinasGenerales::Marcas marcas = RutinasGenerales::MarcasRegionales();
        Dialogos::MsgBox(QStringLiteral("El valor '") + texto +
                             QStringLiteral("' no es un número válido: los decimales van "
                                            "después de '") +
                             marcas.decimal + QStringLiteral("' y los miles se separan con '") +
                             marcas.miles + QStringLiteral("'."),
                         Dialogos::Icono::Exclamacion,
                         static_cast<QWidget *>(QObject::parent())->window()->windowTitle());
        return false;
    }

    // True while the control or the message runs; a setData arriving meanwhile returns false
    // without writing anything.
    bool controlando = false;
};

// The footer row: each column's footer text under it, following its width, place and scroll.
class PieDeGrilla final : public QWidget
{
public:
    PieDeGrilla(QTableView *vista, const ModeloArreglo *modelo, QWidget *padre)
        : QWidget(padre), m_vista(vista), m_modelo(modelo)
    {
        setFixedHeight(fontMetrics().height() + 8);
        QHeaderView *cabecera = vista->horizontalHeader();
        // The footer is a widget outside the table, so it must repaint itself whenever a column is
        // resized, moved or scrolled.
        const auto repinto = [this] { update(); };
        connect(cabecera, &QHeaderView::sectionResized, this, repinto);
        connect(cabecera, &QHeaderView::sectionMoved, this, repinto);
        connect(vista->horizontalScrollBar(), &QScrollBar::valueChanged, this, repinto);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        const QHeaderView *cabecera = m_vista->horizontalHeader();
        // Section positions count from the viewport, while the footer starts at the view's left
        // edge. With the viewport at x 30, a section at 100 is drawn here at 130, under its
        // column.
        const int desplazamiento = m_vista->viewport()->geometry().x();
        for (int c = 0; c < int(m_modelo->columnas.size()); ++c) {
            if (cabecera->isSectionHidden(c))
                continue;
            const QRect celda(desplazamiento + cabecera->sectionViewportPosition(c), 0,
                              cabecera->sectionSize(c), height());
            p.setPen(palette().mid().color());
            // drawRect draws its outline one pixel beyond the width and height given, so the
            // rectangle is shortened to keep the right and bottom lines inside the cell.
            p.drawRect(celda.adjusted(0, 0, -1, -1));
            p.setPen(palette().buttonText().color());
            const ColumnaGrilla &col = m_modelo->columnas[std::size_t(c)];
            p.drawText(celda.adjusted(3, 0, -3, 0), int(col.FooterAlignment | Qt::AlignVCenter),
                       col.FooterText);
        }
    }

private:
    QTableView *m_vista;
    const ModeloArreglo *m_modelo;
};

namespace {

// What may be typed into a cell of a column of numbers: as in a number field, a text that is no
// number however it goes on is refused as it is typed, and one left half-way is not taken.
class ValidadorCelda final : public QValidator
{
public:
    // The validator keeps its own copy of the column, so an open editor goes on with the pattern
    // it was opened with.
    ValidadorCelda(ColumnaGrilla columna, QObject *padre)
        : QValidator(padre), m_columna(std::move(columna))
    {
    }

    State validate(QString &texto, int &) const override
    {
        // Intermediate lets the user go on typing but makes hasAcceptableInput false, which is
        // what the delegate's eventFilter looks for on Enter.
        switch (RevisoEnColumna(m_columna, texto)) {
        case NumerosConMarcas::Revision::Estado::Numero:
            return Acceptable;
        case NumerosConMarcas::Revision::Estado::Incompleto:
            return Intermediate;
        case NumerosConMarcas::Revision::Estado::Invalido:
            break;
        }
        return Invalid;
    }

private:
    ColumnaGrilla m_columna;
};

// Cells of a column with a drop-down value list are edited by choosing a text; cells of a
// column of numbers take only numbers.
// The table, which tells whether a cell's editor is open.
class VistaArreglo final : public QTableView
{
public:
    using QTableView::QTableView;
    // state() is protected in the view class, so only a subclass can tell this to GrillaArreglo.
    bool editando() const { return state() == EditingState; }
};

// Chooses the editor for each cell and carries values between it and the model. It looks up
// columnas and rechazado by the index's own row and column, so the view must use this model
// directly, with no proxy between.
class DelegadoLista final : public QStyledItemDelegate
{
public:
    DelegadoLista(const ModeloArreglo *modelo, QObject *padre)
        : QStyledItemDelegate(padre), m_modelo(modelo)
    {
    }

    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &opcion,
                          const QModelIndex &i) const override
    {
        const ColumnaGrilla &c = m_modelo->columnas[std::size_t(i.column())];
        // A value list that is not a drop-down shows its texts but is edited as a plain line
        // holding the code.
        if (!c.ListaDesplegable || c.ValueItems.isEmpty()) {
            QWidget *editor = QStyledItemDelegate::createEditor(padre, opcion, i);
            // The validator is a child of the line edit and is destroyed with it.
            if (auto *linea = qobject_cast<QLineEdit *>(editor); linea && EsColumnaDeNumeros(c))
                linea->setValidator(new ValidadorCelda(c, linea));
            return editor;
        }
        auto *combo = new QComboBox(padre);
        combo->setMaxVisibleItems(c.FilasDesplegables);
        // The user sees the text and the code travels as the item's data; setEditorData searches
        // by that code and setModelData writes it back.
        for (const auto &[codigo, texto] : c.ValueItems)
            combo->addItem(texto, codigo);
        return combo;
    }

    void setEditorData(QWidget *editor, const QModelIndex &i) const override
    {
        // A cell whose typed text was refused opens with that text again.
        std::optional<QString> rechazado;
        if (const auto &r = m_modelo->rechazado;
            r && std::get<0>(*r) == i.row() && std::get<1>(*r) == i.column())
            rechazado = std::get<2>(*r);
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            combo->setCurrentIndex(
                combo->findData(rechazado ? QVariant(*rechazado) : i.data(Qt::EditRole)));
            return;
        }
        if (rechazado) {
            // The array still holds the old value after a refusal, so the refused text is written
            // straight into the editor's user property, the text of a line edit.
            editor->metaObject()->userProperty().write(editor, *rechazado);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, i);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *modelo,
                      const QModelIndex &i) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            modelo->setData(i, combo->currentData(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, modelo, i);
    }

protected:
    // Enter on a number left half-way is offered to the cell as any other text, to be refused
    // there with its message, instead of being swallowed unheard by the editor.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            auto *linea = qobject_cast<QLineEdit *>(objeto);
            if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && linea != nullptr &&
                linea->validator() != nullptr && !linea->hasAcceptableInput()) {
                // commitData makes the view call setModelData, which takes the text to setData and
                // its refusal. The key stops here, so the normal handling of Enter does not see
                // it.
                Q_EMIT commitData(linea);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    const ModeloArreglo *m_modelo;
};

} // namespace

GrillaArreglo::GrillaArreglo(QWidget *parent)
    : QWidget(parent), m_modelo(new ModeloArreglo(this)), m_vista(new VistaArreglo(this)),
      m_pie(new PieDeGrilla(m_vista, m_modelo, this))
{
    // setModel creates the selection model that the connections below use, so it has to come
    // first.
    m_vista->setModel(m_modelo);
    m_vista->setItemDelegate(new DelegadoLista(m_modelo, m_vista));
    m_vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_vista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A reset empties the selection model without emitting selectionChanged, so the remembered
    // order must be cleared separately.
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] { m_seleccion.clear(); });
    connect(m_vista->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &elegidas, const QItemSelection &dejadas) {
                // A row leaves the list only when none of its cells is still selected. New rows go
                // to the end, top to bottom within a range: clicking row 7 and then Shift-clicking
                // row 4 gives 7, 4, 5, 6.
                for (const QItemSelectionRange &r : dejadas)
                    for (int f = r.top(); f <= r.bottom(); ++f)
                        if (!m_vista->selectionModel()->rowIntersectsSelection(f, {}))
                            m_seleccion.removeOne(f);
                for (const QItemSelectionRange &r : elegidas)
                    for (int f = r.top(); f <= r.bottom(); ++f)
                        if (!m_seleccion.contains(f))
                            m_seleccion << f;
            });
    // A stretched last column would be read back by anchoVisto as a width the user had chosen.
    m_vista->horizontalHeader()->setStretchLastSection(false);
    TomoEstiloDeLaVista();
    m_modelo->alRechazar = [this](const QModelIndex &i, const QString &texto) {
        // Only a cell being edited on the screen goes on being edited.
        if (m_vista->indexWidget(i) != nullptr)
            sigoEditando(i.row(), i.column(), texto);
    };
    setFocusProxy(m_vista);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(m_vista, 1);
    columna->addWidget(m_pie);
    AlClicDerecho(m_vista, [this](Qt::KeyboardModifiers teclas) {
        // With Shift the click is for the tools menu, and ClicDerecho is not emitted even while no
        // menu is installed.
        if (teclas & Qt::ShiftModifier) {
            if (Herramientas().Menu)
                Herramientas().Menu(*this);
            return;
        }
        Q_EMIT ClicDerecho();
    });
}

GrillaArreglo::~GrillaArreglo() = default;

void GrillaArreglo::setAyudaEnColumnas(const QList<int> &columnas)
{
    m_modelo->columnasConAyuda = columnas;
}

// The array is not copied or owned: it must outlive the binding, which ends by binding another or
// null. With null the grid has no rows.
void GrillaArreglo::Enlazo(ArregloLineas *arreglo)
{
    renuevo([&] { m_modelo->arreglo = arreglo; });
}

ArregloLineas *GrillaArreglo::Arreglo() const
{
    return m_modelo->arreglo;
}

void GrillaArreglo::AgregoColumna(const ColumnaGrilla &columna)
{
    renuevo([&] {
        m_modelo->origen.push_back(int(m_modelo->columnas.size()));
        m_modelo->columnas.push_back(columna);
        // Just the horizontal part is kept, because headerData adds the vertical centring.
        m_modelo->titulos.push_back(m_vista->horizontalHeader()->defaultAlignment() &
                                    Qt::AlignHorizontal_Mask);
    });
}

void GrillaArreglo::setSoloLectura(bool soloLectura)
{
    m_modelo->soloLectura = soloLectura;
}

void GrillaArreglo::setControlCelda(ControlCelda control)
{
    m_modelo->control = std::move(control);
}

void GrillaArreglo::setColorFila(ColorFila color)
{
    m_modelo->colorFila = std::move(color);
    // Colours are asked for while painting, so drawing the viewport again is enough to show the
    // new ones.
    m_vista->viewport()->update();
}

int GrillaArreglo::CantidadColumnas() const
{
    return int(m_modelo->columnas.size());
}

ColumnaGrilla GrillaArreglo::Columna(int indice) const
{
    if (indice < 0 || indice >= CantidadColumnas())
        return {};
    ColumnaGrilla c = m_modelo->columnas[std::size_t(indice)];
    // The user may have dragged the column, so the width returned is the one on screen rather than
    // the one last stored.
    c.Width = anchoVisto(indice);
    return c;
}

void GrillaArreglo::setColumna(int indice, const ColumnaGrilla &columna)
{
    if (indice < 0 || indice >= CantidadColumnas())
        return;
    // The widths on screen are taken before the new column is stored. aplicoColumnas sets every
    // width again, so without this the other columns would lose the user's changes; taken later,
    // it would overwrite the width the caller asks for.
    tomoAnchos();
    m_modelo->columnas[std::size_t(indice)] = columna;
    Q_EMIT m_modelo->headerDataChanged(Qt::Horizontal, indice, indice);
    // With no rows there is no last cell to build the range from.
    if (m_modelo->rowCount() > 0)
        Q_EMIT m_modelo->dataChanged(m_modelo->index(0, indice),
                                     m_modelo->index(m_modelo->rowCount() - 1, indice));
    aplicoColumnas();
}

void GrillaArreglo::QuitoColumna(int indice)
{
    if (indice < 0 || indice >= CantidadColumnas())
        return;
    renuevo([&] {
        // The three lists lose the same position, and the remaining columns keep their array
        // column: from origen {0, 1, 2}, removing column 1 leaves {0, 2}.
        m_modelo->columnas.erase(m_modelo->columnas.begin() + indice);
        m_modelo->origen.erase(m_modelo->origen.begin() + indice);
        m_modelo->titulos.erase(m_modelo->titulos.begin() + indice);
    });
}

QString GrillaArreglo::Texto(int fila, int columna) const
{
    return m_modelo->valor(fila, columna);
}

QList<int> GrillaArreglo::FilasSeleccionadas() const
{
    // The selection lists one index per cell; the set reduces them to one entry per row, in
    // ascending order.
    std::set<int> filas;
    for (const QModelIndex &i : m_vista->selectionModel()->selectedIndexes())
        filas.insert(i.row());
    return {filas.begin(), filas.end()};
}

QList<int> GrillaArreglo::FilasEnOrdenDeSeleccion() const
{
    return m_seleccion;
}

int GrillaArreglo::BuscoPorInicio(const QString &campo, const QString &inicio, int desde)
{
    const int columna = ColumnaDe(campo);
    if (columna < 0)
        return -1;
    // A desde of -1 starts at row 0. The stored text is compared, not the shown one, ignoring
    // case, and the search does not wrap round to the top.
    for (int fila = std::max(desde + 1, 0); fila < CantidadFilas(); ++fila)
        if (Texto(fila, columna).startsWith(inicio, Qt::CaseInsensitive))
            return fila;
    return -1;
}

void GrillaArreglo::Refresco()
{
    // The lines shown again are new rows: none stays selected. While there are as many as the
    // view holds, its cells stay (and a cell being confirmed, its editor): they are only drawn
    // again.
    if (m_vista->verticalHeader()->count() == m_modelo->rowCount()) {
        m_vista->clearSelection();
        m_seleccion.clear();
        tomoAnchos();
        aplicoColumnas();
        m_vista->viewport()->update();
        return;
    }
    // A window that adds or takes a line as a cell's value is taken: the editor is the view's
    // until the view closes it (and moves on as the key asked), so the lines are shown again
    // after that, and the cell moved to is edited again.
    const auto editando = [this] { return static_cast<const VistaArreglo *>(m_vista)->editando(); };
    if (editando()) {
        // exchange returns the previous flag, so several calls during one edit queue a single
        // reset.
        if (!std::exchange(m_filasPendientes, true))
            QMetaObject::invokeMethod(
                this,
                [this, editando] {
                    m_filasPendientes = false;
                    // This is read before muestroFilas, because the reset closes any open editor
                    // and the answer would then be false.
                    const bool reabro = editando();
                    muestroFilas();
                    if (reabro && m_vista->currentIndex().isValid())
                        m_vista->edit(m_vista->currentIndex());
                },
                Qt::QueuedConnection);
        return;
    }
    muestroFilas();
}

void GrillaArreglo::muestroFilas()
{
    // Row and column are kept as numbers, since a model index does not survive the reset. If the
    // row is gone, as row 5 when only 5 lines remain, no current cell is set.
    const int fila = FilaActual();
    const int columna = ColumnaActual();
    // Nothing changes in the model itself; the reset alone makes the view ask for the array's row
    // count again.
    renuevo([] {});
    if (fila >= 0 && fila < CantidadFilas())
        m_vista->selectionModel()->setCurrentIndex(m_modelo->index(fila, std::max(columna, 0)),
                                                   QItemSelectionModel::NoUpdate);
}

QString GrillaArreglo::Pie(int indice) const
{
    return Columna(indice).FooterText;
}

Qt::Alignment GrillaArreglo::AlineaTitulo(int columna) const
{
    return columna >= 0 && columna < CantidadColumnas() ? m_modelo->titulos[std::size_t(columna)]
                                                        : Qt::AlignLeft;
}

void GrillaArreglo::setAlineaTitulo(int columna, Qt::Alignment alineacion)
{
    if (columna < 0 || columna >= CantidadColumnas())
        return;
    m_modelo->titulos[std::size_t(columna)] = alineacion;
    Q_EMIT m_modelo->headerDataChanged(Qt::Horizontal, columna, columna);
}

void GrillaArreglo::AplicoEstilo(const Estilo &estilo)
{
    GrillaConfigurable::AplicoEstilo(estilo);
    // The footer follows the headings' font, so its height is worked out again with the same 8
    // pixels of margin as at the start.
    m_pie->setFont(estilo.letraTitulos);
    m_pie->setFixedHeight(QFontMetrics(estilo.letraTitulos).height() + 8);
}

void GrillaArreglo::renuevo(const std::function<void()> &cambio)
{
    // A reset gives the view its columns afresh: the widths the user gave them are kept first.
    tomoAnchos();
    m_modelo->reinicio(cambio);
    aplicoColumnas();
}

int GrillaArreglo::anchoVisto(int columna) const
{
    const int ancho = m_modelo->columnas[std::size_t(columna)].Width;
    const QHeaderView *cabecera = m_vista->horizontalHeader();
    // A hidden section measures 0, so the stored width is kept for when the column is shown again.
    if (columna >= cabecera->count() || cabecera->isSectionHidden(columna))
        return ancho;
    const int pixeles = cabecera->sectionSize(columna);
    // The twips stay as they are while they still give the pixels on screen. At 96 dpi a pixel is
    // 15 twips, so 1210 is no whole number of pixels, and converting back each time would alter it
    // though nobody moved the column.
    return pixeles == Twips::APixeles(ancho, logicalDpiX())
               ? ancho
               : Twips::DePixeles(pixeles, logicalDpiX());
}

void GrillaArreglo::tomoAnchos()
{
    for (int c = 0; c < CantidadColumnas(); ++c)
        m_modelo->columnas[std::size_t(c)].Width = anchoVisto(c);
}

void GrillaArreglo::sigoEditando(int fila, int columna, const QString &texto)
{
    // Once the view has closed the editor (and moved on, for a Tab: the cell it moved to gives up
    // its editor as the refused one becomes current again).
    QMetaObject::invokeMethod(
        m_vista,
        [this, fila, columna, texto] {
            // The call runs later from the event loop, when the grid may already be hidden or have
            // fewer rows or columns.
            if (!m_vista->isVisible() || fila >= CantidadFilas() || columna >= CantidadColumnas())
                return;
            const QModelIndex celda = m_modelo->index(fila, columna);
            m_vista->selectionModel()->setCurrentIndex(celda, QItemSelectionModel::NoUpdate);
            // edit calls setEditorData before it returns, so the text is needed just for that
            // call. Left set, it would appear again the next time the cell was edited normally.
            m_modelo->rechazado = std::tuple{fila, columna, texto};
            m_vista->edit(celda);
            m_modelo->rechazado.reset();
        },
        Qt::QueuedConnection);
}

void GrillaArreglo::aplicoColumnas()
{
    for (int c = 0; c < CantidadColumnas(); ++c) {
        const ColumnaGrilla &col = m_modelo->columnas[std::size_t(c)];
        m_vista->setColumnHidden(c, !col.Visible);
        m_vista->setColumnWidth(c, Twips::APixeles(col.Width, logicalDpiX()));
    }
    // A new footer text or alignment changes no section, so no header signal would repaint the
    // footer.
    m_pie->update();
}
