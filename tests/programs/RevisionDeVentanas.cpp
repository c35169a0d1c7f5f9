#include "RevisionDeVentanas.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>

namespace {

QString nombre(const QWidget *w)
{
    return !w->objectName().isEmpty() ? w->objectName()
                                      : QString::fromLatin1(w->metaObject()->className());
}

// A control inside a list or a grid (a cell's editor) or on the moving part of a scrolled area
// is not laid out by the window: the user scrolls to it.
bool dentroDeUnArea(const QWidget *w, const QWidget *ventana)
{
    for (const QWidget *p = w->parentWidget(); p != nullptr && p != ventana; p = p->parentWidget())
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()))
            if (area->viewport() == p)
                return true;
    return false;
}

int anchoDeTexto(const QFontMetrics &fm, const QString &texto)
{
    int ancho = 0;
    for (const QString &linea : texto.split(QLatin1Char('\n')))
        ancho = std::max(ancho, fm.horizontalAdvance(linea));
    return ancho;
}

// The room a label gives its text: its contents without margin and indent.
int espacioDeRotulo(const QLabel *l)
{
    int espacio = l->contentsRect().width() - 2 * l->margin();
    if (l->indent() > 0)
        espacio -= l->indent();
    return espacio;
}

// The room a text box gives its text: Qt keeps 2 pixels beside the text within the frame.
int espacioDeTexto(const QLineEdit *e)
{
    QStyleOptionFrame opcion;
    opcion.initFrom(e);
    opcion.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, e) : 0;
    const QRect campo = e->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, e);
    const QMargins m = e->textMargins();
    return campo.width() - m.left() - m.right() - 4;
}

int espacioDeCombo(const QComboBox *c)
{
    QStyleOptionComboBox opcion;
    opcion.initFrom(c);
    opcion.editable = c->isEditable();
    opcion.frame = c->hasFrame();
    return c->style()
               ->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, c)
               .width() -
           (c->isEditable() ? 4 : 0);
}

// A caption that is a column's own name: one word in capitals, digits and underscores, other
// than the abbreviations and the capital words the program's captions use as they are.
bool esNombreDeColumna(const QString &titulo)
{
    static const QRegularExpression nombre(QStringLiteral("^[A-Z][A-Z0-9_]{3,}$"));
    static const QStringList siglas{QStringLiteral("CUIT"), QStringLiteral("CUIL"),
                                    QStringLiteral("IIBB"), QStringLiteral("TOTAL")};
    return nombre.match(titulo.trimmed()).hasMatch() && !siglas.contains(titulo.trimmed());
}

void revisoControles(QWidget *ventana, const QRect &pantalla, QStringList &faltas)
{
    QCoreApplication::processEvents();
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(ventana) || w->size().isEmpty() || dentroDeUnArea(w, ventana))
            continue;
        // What of the control its frames show: one they hide whole (a grid's filter box past
        // the columns in view) is not seen, and one they cut is cut where they end.
        QRect lugar(w->mapToGlobal(QPoint(0, 0)), w->size());
        for (const QWidget *p = w->parentWidget(); p != nullptr && !lugar.isEmpty();
             p = p == ventana ? nullptr : p->parentWidget())
            lugar &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (lugar.isEmpty())
            continue;
        if (!pantalla.contains(lugar))
            faltas << QStringLiteral("%1 fuera de la pantalla (%2, %3, %4 x %5)")
                          .arg(nombre(w))
                          .arg(lugar.x())
                          .arg(lugar.y())
                          .arg(lugar.width())
                          .arg(lugar.height());
        const QFontMetrics fm = w->fontMetrics();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            const QString texto = l->text();
            if (texto.isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText ||
                (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texto)))
                continue;
            // A mnemonic's "&" is not drawn.
            const QString visto =
                l->buddy() != nullptr
                    ? QString(texto).remove(QRegularExpression(QStringLiteral("&(?!&)")))
                    : texto;
            if (anchoDeTexto(fm, visto) > espacioDeRotulo(l))
                faltas << QStringLiteral("%1 corta \"%2\"").arg(nombre(l), visto);
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            // A combo's own text box is measured as the combo.
            if (qobject_cast<QComboBox *>(e->parentWidget()) != nullptr)
                continue;
            const QString texto = e->displayText();
            if (!texto.trimmed().isEmpty() && fm.horizontalAdvance(texto) > espacioDeTexto(e))
                faltas << QStringLiteral("%1 corta \"%2\"").arg(nombre(e), texto);
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            const int espacio = espacioDeCombo(c);
            for (int i = 0; i < c->count(); ++i)
                // A list of the computer's folders holds whatever this computer mounts.
                if (!c->itemText(i).startsWith(QLatin1Char('/')) &&
                    fm.horizontalAdvance(c->itemText(i)) > espacio) {
                    faltas << QStringLiteral("%1 corta \"%2\"").arg(nombre(c), c->itemText(i));
                    break;
                }
        } else if (auto *t = qobject_cast<QTableView *>(w)) {
            const QAbstractItemModel *modelo = t->model();
            if (modelo == nullptr)
                continue;
            for (int s = 0; s < modelo->columnCount(); ++s) {
                if (t->isColumnHidden(s) || t->horizontalHeader()->isSectionHidden(s) ||
                    t->columnWidth(s) == 0)
                    continue;
                const QString titulo = modelo->headerData(s, Qt::Horizontal).toString();
                if (esNombreDeColumna(titulo))
                    faltas << QStringLiteral("%1 titula una columna \"%2\"").arg(nombre(t), titulo);
            }
        }
    }
}

} // namespace

QStringList FaltasALaVista(QWidget *ventana, const QRect &pantalla)
{
    QStringList faltas;
    revisoControles(ventana, pantalla, faltas);
    return faltas;
}

QStringList FaltasDeVentana(QWidget *ventana, const QRect &pantalla)
{
    QStringList faltas = FaltasALaVista(ventana, pantalla);
    for (QTabWidget *fichas : ventana->findChildren<QTabWidget *>()) {
        if (!fichas->isVisibleTo(ventana))
            continue;
        const int actual = fichas->currentIndex();
        for (int i = 0; i < fichas->count(); ++i)
            if (i != actual && fichas->isTabEnabled(i) && fichas->isTabVisible(i)) {
                fichas->setCurrentIndex(i);
                revisoControles(ventana, pantalla, faltas);
            }
        fichas->setCurrentIndex(actual);
    }
    // A control seen on several pages is named once.
    QStringList unicas;
    QSet<QString> vistas;
    for (const QString &f : std::as_const(faltas))
        if (!vistas.contains(f)) {
            vistas.insert(f);
            unicas << f;
        }
    return unicas;
}
