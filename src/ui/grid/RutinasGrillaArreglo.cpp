/*
 * Serves grids whose rows are lines of an in-memory table of texts: reading and writing them
 * through bookmarks, sorting, key handling, the context menu and cell highlighting. Rows travel as
 * bookmark texts, which BookmarkDeFila writes and valorDeBookmark reads back for the buffer
 * routines. Keys and right clicks arrive through event filters that belong to the grid's view, so
 * they last as long as it does. Sorting builds a permutation from typed cell keys, moves the
 * table's lines by it and passes it to the window before the grid is redrawn. The direction comes
 * in through the global ModoOperacion, which the sort consumes.
 */
#include "RutinasGrillaArreglo.h"

#include "ArregloLineas.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "Grilla.h"
#include "GrillaArreglo.h"
#include "NumerosConMarcas.h"
#include "NumerosYParametros.h"
#include "RutinasGrilla.h"
#include "Twips.h"

#include <QApplication>
#include <QChildEvent>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <numeric>
#include <variant>

namespace RutinasGrilla {

namespace {

// The value of a bookmark's text, as the grid hands it back.
std::optional<int> valorDeBookmark(const QString &bookmark)
{
    // Trimming removes the blank that BookmarkDeFila puts before a non-negative number, so " 3"
    // reads as 3. An empty text or one that is not a whole number gives no value, which callers
    // keep apart from row 0.
    bool ok = false;
    const int valor = bookmark.trimmed().toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

// The key filter of numeric cells, on a grid's view (the key that starts an edit) and on
// every editor the view opens.
class FiltroNumerico final : public QObject
{
public:
    // The view owns the filter. It listens on the view for the key that starts an edit, and on the
    // viewport to notice editors, which are created as the viewport's children.
    FiltroNumerico(QAbstractItemView &vista) : QObject(&vista), m_vista(vista)
    {
        vista.installEventFilter(this);
        vista.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto == m_vista.viewport()) {
            // ChildAdded can arrive while the child is still being constructed, so it is asked
            // only whether it is a widget. The event is let through because the view needs it too.
            if (evento->type() == QEvent::ChildAdded)
                if (QObject *editor = static_cast<QChildEvent *>(evento)->child();
                    editor->isWidgetType())
                    editor->installEventFilter(this);
            return false;
        }
        if (evento->type() != QEvent::KeyPress)
            return false;
        // On the view itself, keys over a cell that cannot be edited pass untouched, so typing
        // there keeps its normal meaning. Editors skip this test, since an open editor already
        // means an editable cell.
        if (objeto == &m_vista &&
            !(m_vista.model() != nullptr &&
              m_vista.model()->flags(m_vista.currentIndex()) & Qt::ItemIsEditable))
            return false;
        const auto &tecla = *static_cast<QKeyEvent *>(evento);
        // Keys without a single printable character, and Ctrl or Alt combinations, are left alone;
        // otherwise Enter, arrows and shortcuts such as copy would be swallowed.
        if (tecla.text().size() != 1 || !tecla.text().at(0).isPrint() ||
            (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const int codigo = tecla.text().at(0).unicode();
        const int queda = FiltroTeclaNumerica(codigo);
        if (queda == codigo)
            return false;
        // The key became the other decimal mark: with a decimal comma, typing "." (46) gives 44,
        // and a new key event for "," is sent to the same object. That event passes through this
        // filter again and goes on, because the mark maps to itself. The keypad modifier is
        // removed so that it looks like an ordinary key.
        if (queda != 0) {
            QKeyEvent otra(QEvent::KeyPress, queda == ',' ? Qt::Key_Comma : Qt::Key_Period,
                           tecla.modifiers() & ~Qt::KeypadModifier, QString(QChar(queda)));
            QCoreApplication::sendEvent(objeto, &otra);
        }
        // The original key is consumed both when it was replaced and when it was dropped; letting
        // it through would type it as well.
        return true;
    }

private:
    QAbstractItemView &m_vista;
};

// The toolkit's menu of a grid over lines, asked from its viewport or its view; with Shift
// only, when the window has a menu of its own for the grid.
class MenuDeGrilla final : public QObject
{
public:
    // A child of the view, so it goes when the view does. The window and the grid are held by
    // reference and must outlive it, while the name and the callbacks are its own.
    MenuDeGrilla(QWidget &ventana, Grilla &grilla, const QString &nombre,
                 std::function<void()> propio, std::function<void()> trasMenu)
        : QObject(grilla.Vista()), m_ventana(ventana), m_grilla(grilla), m_nombre(nombre),
          m_propio(std::move(propio)), m_trasMenu(std::move(trasMenu))
    {
        grilla.Vista()->installEventFilter(this);
        grilla.Vista()->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        // Only a right button press or the context-menu key sets the modifiers and goes on; other
        // events leave here unfiltered.
        Qt::KeyboardModifiers teclas;
        if (evento->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton)
            teclas = static_cast<QMouseEvent *>(evento)->modifiers();
        else if (evento->type() == QEvent::KeyPress &&
                 static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Menu)
            teclas = static_cast<QKeyEvent *>(evento)->modifiers();
        else
            return false;
        // An empty `propio` makes the Shift test irrelevant, and the toolkit's menu opens either
        // way. Both branches consume the event, so the view does not act on the click, and
        // `trasMenu` is not run after the window's own menu.
        if (m_propio && !(teclas & Qt::ShiftModifier)) {
            m_propio();
            return true;
        }
        ProcesoMenuGrilla(m_ventana, m_grilla, m_nombre);
        if (m_trasMenu)
            m_trasMenu();
        return true;
    }

private:
    QWidget &m_ventana;
    Grilla &m_grilla;
    QString m_nombre;
    std::function<void()> m_propio;
    std::function<void()> m_trasMenu;
};

bool esLetraODigito(QChar caracter)
{
    // 0x00D1 is "Ñ". Upper-casing first lets one range serve both cases; accented vowels fall
    // outside it and are refused.
    const QChar c = caracter.toUpper();
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QChar(0x00D1) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// The window's next control after the grid (a Tab inside the grid moves between its cells).
void siguienteControl(QWidget *ventana, Grilla &grilla)
{
    QWidget *propio = grilla.Control();
    // The focus chain is circular, so the walk ends on returning to the grid's control. When no
    // candidate is found, focus stays where it was.
    for (QWidget *w = propio->nextInFocusChain(); w != nullptr && w != propio;
         w = w->nextInFocusChain()) {
        // The grid's own inner widgets are skipped, or the focus would land back inside it. With a
        // window given, controls outside it are skipped as well.
        if (propio->isAncestorOf(w) || (ventana != nullptr && !ventana->isAncestorOf(w)))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool editable(const ColumnaGrilla &c)
{
    return c.Visible && !c.Locked;
}

// Paints the matching cells of one column; editing stays with the delegate it stands in for
// (the column's own, or else the view's).
class DelegadoResaltado final : public QStyledItemDelegate
{
public:
    DelegadoResaltado(QTableView *vista, QAbstractItemDelegate *anterior, QRegularExpression patron,
                      QColor frente, QColor fondo)
        : QStyledItemDelegate(vista), m_vista(vista), m_anterior(anterior),
          m_patron(std::move(patron)), m_frente(std::move(frente)), m_fondo(std::move(fondo))
    {
    }

    // The column's own delegate before the highlight (nullptr: none).
    QAbstractItemDelegate *anterior() const { return m_anterior; }

    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &opcion,
                          const QModelIndex &i) const override
    {
        return edicion()->createEditor(padre, opcion, i);
    }
    void setEditorData(QWidget *editor, const QModelIndex &i) const override
    {
        edicion()->setEditorData(editor, i);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *modelo,
                      const QModelIndex &i) const override
    {
        edicion()->setModelData(editor, modelo, i);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *opcion, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(opcion, i);
        // The expression is searched anywhere in the displayed text, so the pattern "0" also marks
        // "10"; a pattern meant for the whole cell needs its own anchors.
        if (!m_patron.match(i.data(Qt::DisplayRole).toString()).hasMatch())
            return;
        opcion->backgroundBrush = m_fondo;
        opcion->palette.setColor(QPalette::Text, m_frente);
        // Selected cells draw their text with this palette entry, so it is set too and the colour
        // survives selection.
        opcion->palette.setColor(QPalette::HighlightedText, m_frente);
    }

private:
    QAbstractItemDelegate *edicion() const
    {
        // Chosen at each call: the guarded pointer turns null if the previous delegate is
        // destroyed, and editing then falls to the view's general delegate.
        return m_anterior != nullptr ? m_anterior.data() : m_vista->itemDelegate();
    }

    QTableView *m_vista;
    QPointer<QAbstractItemDelegate> m_anterior;
    QRegularExpression m_patron;
    QColor m_frente;
    QColor m_fondo;
};

} // namespace

QString BookmarkDeFila(int fila)
{
    return fila < 0 ? QString::number(fila) : QLatin1Char(' ') + QString::number(fila);
}

void LlenoBufferGrilla(const ArregloLineas &tabla, BufferFilas &buffer,
                       const std::optional<QString> &inicio, bool haciaAtras)
{
    const int ultima = tabla.Filas() - 1;
    const int paso = haciaAtras ? -1 : 1;
    // The position starts one step before the first row wanted, because the loop moves before it
    // reads. With 5 rows and start " 3", reading forwards supplies row 4 and stops at 5; reading
    // backwards supplies 2, 1 and 0.
    int posicion = haciaAtras ? ultima + 1 : -1;
    if (inicio) {
        const std::optional<int> valor = valorDeBookmark(*inicio);
        // A start that is not a row of the table supplies nothing.
        posicion = valor.value_or(haciaAtras ? -1 : ultima + 1);
    }
    buffer.Filas.clear();
    for (int i = 0; i < buffer.FilasPedidas; ++i) {
        posicion += paso;
        if (posicion < 0 || posicion > ultima)
            break;
        BufferFilas::Fila fila{BookmarkDeFila(posicion), {}};
        // Columns the table lacks are filled with empty texts, so each row supplied carries as
        // many values as the buffer asked for.
        for (int j = 0; j < buffer.Columnas; ++j)
            fila.Valores.append(j < tabla.Columnas() ? tabla(posicion, j) : QString());
        buffer.Filas.push_back(std::move(fila));
    }
    buffer.FilasEntregadas = int(buffer.Filas.size());
}

int FilaDeBookmark(int limite, const std::optional<QString> &bookmark, bool agregando)
{
    // With a limit of 5 and no bookmark, appending gives 5, the index just past the last row.
    // Bookmark " 4" gives 4, while " 5" gives -9999.
    if (!bookmark)
        return agregando ? limite : -1;
    const std::optional<int> valor = valorDeBookmark(*bookmark);
    return valor && *valor >= 0 && *valor < limite ? *valor : -9999;
}

bool GraboBufferGrilla(ArregloLineas &tabla, const std::optional<QString> &bookmark, int columna,
                       const QString &valor)
{
    // Appending is off, so a missing bookmark gives -1 and a bad one -9999; the single negative
    // test refuses both before the table is touched.
    const int fila = FilaDeBookmark(tabla.Filas(), bookmark, false);
    if (fila < 0 || columna < 0 || columna >= tabla.Columnas())
        return false;
    tabla(fila, columna) = valor;
    return true;
}

void BuscoPorInicial(QChar caracter, Grilla &grilla)
{
    if (!esLetraODigito(caracter))
        return;
    const int actual = grilla.FilaActual();
    // Emptiness is judged by the first column, although the search below runs in the current one.
    if (actual < 0 || grilla.Texto(actual, 0).trimmed().isEmpty())
        return;
    const int columna = grilla.ColumnaActual();
    const QString inicio = QString(caracter).toUpper();
    // Starting below the current row makes repeated typing of the same letter step through the
    // matches.
    for (int fila = actual + 1; fila < grilla.CantidadFilas(); ++fila)
        if (grilla.Texto(fila, columna).trimmed().toUpper().startsWith(inicio)) {
            grilla.setFilaActual(fila);
            return;
        }
}

int FiltroTeclaNumerica(int codigo)
{
    // 45 is "-" and 47 to 57 are "/" and the digits. 44 and 46 are left out of this test so that
    // both reach the regional mark below.
    if (codigo == 8 || codigo == 45 || (codigo >= 47 && codigo <= 57))
        return codigo;
    if (codigo == 44 || codigo == 46)
        return RutinasGenerales::MarcasRegionales().decimal.unicode();
    return 0;
}

void AnchoParaTitulos(Grilla &grilla)
{
    const QTableView *vista = grilla.Vista();
    const QHeaderView *cabecera = vista->horizontalHeader();
    // Measured bold, as a grid's look may draw its headings.
    QFont negrita = cabecera->font();
    negrita.setBold(true);
    const QFontMetrics letras(negrita);
    // The header's margin on each side of its text, and its frame.
    const int margen =
        2 * (cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera) + 1);
    const int dpi = vista->logicalDpiX();
    for (int c = 0; c < grilla.CantidadColumnas(); ++c) {
        // This is a copy of the column's settings; a new width takes effect only through
        // setColumna.
        ColumnaGrilla columna = grilla.Columna(c);
        if (columna.Caption.trimmed().isEmpty())
            continue;
        int ancho = 0;
        for (const QString &linea : columna.Caption.split(u'\n'))
            ancho = std::max(ancho, letras.horizontalAdvance(linea));
        ancho += margen;
        // Widths are stored in twips but text is measured in pixels, so both sides are compared in
        // pixels at the view's resolution. Columns are only ever widened.
        if (ancho <= Twips::APixeles(columna.Width, dpi))
            continue;
        columna.Width = Twips::DePixeles(ancho, dpi);
        grilla.setColumna(c, columna);
    }
}

void FiltroNumericoEnCeldas(Grilla &grilla)
{
    new FiltroNumerico(*grilla.Vista());
}

namespace {

// A cell as the sort compares it: empty cells, then numbers, dates and texts, each kind
// among its own.
using ClaveOrden = std::variant<std::monostate, double, qint64, QString>;

// Variants compare first by the position of their alternative and then by value, so the order of
// types in ClaveOrden is what puts empty cells before numbers, dates and texts. Changing that
// order changes the sort.
ClaveOrden claveDeCelda(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::monostate{};
    const RutinasGenerales::Marcas &marcas = RutinasGenerales::MarcasRegionales();
    if (const auto numero = NumerosConMarcas::Leo(t, marcas.decimal, marcas.miles))
        return *numero;
    // The day number gives calendar order; compared as texts, "01/02/2025" would come before
    // "31/01/2025".
    if (const QDate fecha = QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); fecha.isValid())
        return fecha.toJulianDay();
    return t.toUpper();
}

} // namespace

bool OrdenoPorColumna(GrillaArreglo &grilla, const QList<int> &columnas,
                      const std::function<void(const std::vector<int> &)> &muevo)
{
    const bool descendente = ModoOperacion == QLatin1String("DESC");
    // Emptied before any return, so a "DESC" left by one request cannot reverse a later sort.
    ModoOperacion.clear();
    ArregloLineas *arreglo = grilla.Arreglo();
    if (arreglo == nullptr || arreglo->Filas() == 0) {
        Dialogos::MsgBox(QStringLiteral("No hay registros para ordenar"),
                         Dialogos::Icono::Informacion, QStringLiteral("Ordenar"));
        return true;
    }
    // Keys are computed once per line rather than in each comparison, and compared column by
    // column, so a later column decides only between lines equal in the earlier ones.
    const int filas = arreglo->Filas();
    std::vector<std::vector<ClaveOrden>> claves(static_cast<std::size_t>(filas));
    for (int f = 0; f < filas; ++f)
        for (int c : columnas)
            claves[std::size_t(f)].push_back(claveDeCelda(grilla.Texto(f, c)));
    std::vector<int> orden(static_cast<std::size_t>(filas));
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&claves, descendente](int a, int b) {
        const auto &x = claves[std::size_t(a)];
        const auto &y = claves[std::size_t(b)];
        // Descending swaps the operands instead of negating the result. The comparison stays
        // strict, as the sort requires, and equal lines keep their order; empty cells then come
        // last.
        return descendente ? y < x : x < y;
    });
    const ArregloLineas antes = *arreglo;
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < arreglo->Columnas(); ++c)
            (*arreglo)(f, c) = antes(orden[std::size_t(f)], c);
    // Told before the redraw, so what the window keeps per line already matches the moved lines
    // when the grid shows them.
    if (muevo)
        muevo(orden);
    grilla.Refresco();
    return false;
}

void ConectoOrdenGrilla(QWidget &ventana, GrillaArreglo &grilla,
                        std::function<void(const std::vector<int> &)> muevo)
{
    QHeaderView *titulos = grilla.Vista()->horizontalHeader();
    titulos->setSectionsClickable(true);
    // The window is the connection's context, so the connection ends with it. The grid is captured
    // by reference and must still exist when a heading is clicked.
    QObject::connect(titulos, &QHeaderView::sectionClicked, &ventana,
                     [&grilla, muevo = std::move(muevo)](int columna) {
                         // Without Ctrl, ModoOperacion is left as it stands, so a "DESC" set
                         // beforehand still counts. Since the sort empties it, a second plain
                         // click sorts ascending again rather than reversing.
                         if ((QApplication::keyboardModifiers() & Qt::ControlModifier) != 0)
                             ModoOperacion = QStringLiteral("DESC");
                         OrdenoPorColumna(grilla, {columna}, muevo);
                     });
}

void ConectoMenuGrilla(QWidget &ventana, Grilla &grilla, const QString &nombre,
                       std::function<void()> propio, std::function<void()> trasMenu)
{
    new MenuDeGrilla(ventana, grilla, nombre, std::move(propio), std::move(trasMenu));
}

void AvanzoGrillaTalles(Grilla &grilla, bool &cancelo, int &tecla)
{
    const int siguiente = grilla.ColumnaActual() + 1;
    // Only the adjacent column is examined, so a hidden one ends the row even if visible columns
    // follow. The move itself is not made here: the 13 left in `tecla` tells the caller to go on.
    if (siguiente < grilla.CantidadColumnas() && grilla.Columna(siguiente).Visible) {
        cancelo = false;
        tecla = 13;
        return;
    }
    cancelo = true;
    tecla = 0;
}

void AvanzoColumnaGrilla(QWidget *ventana, Grilla &grilla, int &tecla)
{
    // A cell being edited keeps Enter: its editor lives in the view's viewport.
    const QWidget *foco = QApplication::focusWidget();
    if (tecla != 13 || (foco != nullptr && grilla.Vista()->viewport()->isAncestorOf(foco)))
        return;
    tecla = 0;
    // With column 0 locked, 1 and 2 editable and 3 hidden, these become 1 and 2, and Enter on row
    // 4, column 2 goes to row 5, column 1. With no editable column they stay -1 and 0, hence the
    // std::max below.
    int primera = -1;
    int ultima = 0;
    for (int c = 0; c < grilla.CantidadColumnas(); ++c)
        if (editable(grilla.Columna(c))) {
            if (primera < 0)
                primera = c;
            ultima = c;
        }
    const int fila = grilla.FilaActual();
    const int columna = grilla.ColumnaActual();
    if (columna == ultima) {
        if (fila + 1 >= grilla.CantidadFilas())
            siguienteControl(ventana, grilla);
        else
            grilla.setCeldaActual(fila + 1, std::max(primera, 0));
        return;
    }
    for (int c = columna + 1; c <= ultima; ++c)
        if (editable(grilla.Columna(c))) {
            grilla.setCeldaActual(fila, c);
            return;
        }
}

void ResaltoCeldasGrilla(Grilla &grilla, bool &encendido, const QColor &frente, const QColor &fondo,
                         const QString &columna, bool mantener, const QString &patron)
{
    int indice = -1;
    for (int c = 0; c < grilla.CantidadColumnas() && indice < 0; ++c)
        if (grilla.Columna(c).DataField.compare(columna, Qt::CaseInsensitive) == 0)
            indice = c;
    if (indice < 0)
        return;
    // `mantener` repaints with new colours or a new pattern without switching the state. The
    // column was looked up first, so an unknown field leaves the caller's flag alone.
    if (!mantener)
        encendido = !encendido;
    QTableView *vista = grilla.Vista();
    QAbstractItemDelegate *puesto = vista->itemDelegateForColumn(indice);
    QAbstractItemDelegate *propio = puesto;
    // An earlier highlight is taken off first and the delegate it replaced recovered, so
    // highlights do not pile up on one another. A null `propio` returns the column to the view's
    // general delegate. Deletion is deferred in case the old delegate is still in use further up
    // the call stack.
    if (auto *resaltado = dynamic_cast<DelegadoResaltado *>(puesto)) {
        propio = resaltado->anterior();
        vista->setItemDelegateForColumn(indice, propio);
        resaltado->deleteLater();
    }
    if (encendido) {
        QRegularExpression expresion(patron);
        if (expresion.isValid())
            vista->setItemDelegateForColumn(
                indice, new DelegadoResaltado(vista, propio, expresion, frente, fondo));
    }
    vista->viewport()->update();
}

} // namespace RutinasGrilla
