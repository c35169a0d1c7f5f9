/*
 * Fills one list with either wildcards or ready-made sentences and writes the entry picked into a
 * box of the line dialog. Double clicks and drops both end in Elijo, which writes to m_destino;
 * the event filter set on the three boxes keeps that target current, on focus and on drop. The
 * list holds one page at a time and m_enSentencias records which, so the two page methods set it
 * along with the rows and Elijo reads a row by it.
 */
#include "FRMReportesSQLComodines.h"

#include "ComodinesSQL.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesVentanas.h"

#include <QApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kPosicionComodines = QStringLiteral("Reportes SQL Comodines\\");
// What a wildcard puts into a box: its code and one blank, after which the caret stands.
constexpr int kLargoComodin = 4;

// The list drags the row of its entry, which only the line dialog's boxes take.
class ListaComodines final : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    QStringList mimeTypes() const override { return {FRMReportesSQLComodines::FormatoArrastre()}; }
    // Qt takes ownership of the object returned, and null for no items keeps a drag from starting.
    // The row travels as decimal text: the fourth entry is sent as "3".
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override
    {
        if (items.isEmpty())
            return nullptr;
        auto *datos = new QMimeData;
        datos->setData(FRMReportesSQLComodines::FormatoArrastre(),
                       QByteArray::number(row(items.front())));
        return datos;
    }
};

} // namespace

QString FRMReportesSQLComodines::FormatoArrastre()
{
    return QStringLiteral("application/x-tmox-comodin");
}

// The target starts as the concept box, so an entry picked before any box has had the focus still
// has somewhere to go. Qt::Window keeps this a separate window although it has a parent.
FRMReportesSQLComodines::FRMReportesSQLComodines(QLineEdit *concepto, QPlainTextEdit *sentencia1,
                                                 QPlainTextEdit *sentencia2, int decimales,
                                                 QWidget *padre)
    : QWidget(padre, Qt::Window), m_concepto(concepto), m_sentencia1(sentencia1),
      m_sentencia2(sentencia2), m_decimales(decimales), m_destino(concepto),
      m_comodines(new QPushButton(QStringLiteral("Comodines"), this)),
      m_sentencias(new QPushButton(QStringLiteral("Sentencias"), this)),
      m_lista(new ListaComodines(this))
{
    setObjectName(QStringLiteral("FRMReportesSQLComodines"));
    setWindowTitle(QStringLiteral("Comodines y Sentencias"));
    m_comodines->setObjectName(QStringLiteral("CMDComodines"));
    m_sentencias->setObjectName(QStringLiteral("CMDSentencias"));
    m_lista->setObjectName(QStringLiteral("LSTComodines"));
    m_lista->setDragEnabled(true);
    m_lista->setDragDropMode(QAbstractItemView::DragOnly);
    auto *botones = new QHBoxLayout;
    botones->addWidget(m_comodines);
    botones->addWidget(m_sentencias);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(botones);
    todo->addWidget(m_lista, 1);

    connect(m_comodines, &QPushButton::clicked, this, &FRMReportesSQLComodines::MuestroComodines);
    connect(m_sentencias, &QPushButton::clicked, this, &FRMReportesSQLComodines::MuestroSentencias);
    // The signal carries no modifiers, so Shift is read from the application at the moment of the
    // double click.
    connect(m_lista, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        Elijo(m_lista->row(item), QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    });
    for (QWidget *caja : {static_cast<QWidget *>(m_concepto), static_cast<QWidget *>(m_sentencia1),
                          static_cast<QWidget *>(m_sentencia2)})
        caja->installEventFilter(this);
    // A plain-text box takes its drops on its viewport.
    m_sentencia1->viewport()->installEventFilter(this);
    m_sentencia2->viewport()->installEventFilter(this);

    // The page shown is marked once the window's controls are formatted, which takes the bold
    // off every control.
    RutinasGenerales::InicializoFormulario(this);
    MuestroComodines();
    RutinasGenerales::LeoPosicionVentana(this, kPosicionComodines);
}

void FRMReportesSQLComodines::MuestroComodines()
{
    m_enSentencias = false;
    m_lista->clear();
    for (const ComodinesSQL::Comodin &c : ComodinesSQL::Comodines())
        m_lista->addItem(c.titulo);
    marcoBoton();
}

void FRMReportesSQLComodines::MuestroSentencias()
{
    m_enSentencias = true;
    m_lista->clear();
    for (const ComodinesSQL::SentenciaPredefinida &s : ComodinesSQL::Sentencias(m_decimales)) {
        // Sentences without a caption are skipped, so a list row is no index into Sentencias; the
        // statement therefore travels with its item under Qt::UserRole.
        if (s.titulo.isEmpty())
            continue;
        auto *item = new QListWidgetItem(s.titulo, m_lista);
        item->setData(Qt::UserRole, s.sentencia);
    }
    marcoBoton();
}

void FRMReportesSQLComodines::marcoBoton()
{
    for (QPushButton *b : {m_comodines, m_sentencias}) {
        QFont letra = b->font();
        // With m_enSentencias false, m_comodines gives false == false and turns bold, while
        // m_sentencias gives true == false and turns plain.
        letra.setBold((b == m_sentencias) == m_enSentencias);
        b->setFont(letra);
    }
}

void FRMReportesSQLComodines::Elijo(int fila, bool conShift)
{
    const QListWidgetItem *item = m_lista->item(fila);
    // QListWidget gives null for a row outside the list, and such a pick changes nothing.
    if (item == nullptr)
        return;
    if (m_enSentencias) {
        auto *sentencia = qobject_cast<QPlainTextEdit *>(m_destino);
        // The concept box is no QPlainTextEdit, so the cast gives null and a sentence picked for
        // it is ignored.
        if (sentencia == nullptr)
            return;
        sentencia->setPlainText(conShift ? item->data(Qt::UserRole).toString() : item->text());
        sentencia->setFocus();
        return;
    }
    const QString comodin = item->text().left(kLargoComodin) + QLatin1Char(' ');
    if (m_destino == m_concepto) {
        // setText moves the caret to the end, so its place is kept first and set again past the
        // insertion: from 3, a four-character code and its blank leave it at 8.
        const int lugar = m_concepto->cursorPosition();
        QString texto = m_concepto->text();
        texto.insert(lugar, comodin);
        m_concepto->setText(texto);
        m_concepto->setCursorPosition(lugar + int(comodin.size()));
        m_concepto->setFocus();
        return;
    }
    // Past the concept test the target can only be one of the two statement boxes, which this
    // unchecked cast relies on.
    auto *sentencia = static_cast<QPlainTextEdit *>(m_destino);
    QTextCursor cursor = sentencia->textCursor();
    // insertText would replace a selection; clearing it first keeps the selected text and inserts
    // at the caret.
    cursor.clearSelection();
    cursor.insertText(comodin);
    sentencia->setTextCursor(cursor);
    sentencia->setFocus();
}

// A viewport counts as the statement box around it, so a drop, which arrives at the viewport,
// names the same target as the focus does. Null means the object is none of the three boxes.
QWidget *FRMReportesSQLComodines::cajaDe(QObject *objeto) const
{
    if (objeto == m_concepto)
        return m_concepto;
    if (objeto == m_sentencia1 || objeto == m_sentencia1->viewport())
        return m_sentencia1;
    if (objeto == m_sentencia2 || objeto == m_sentencia2->viewport())
        return m_sentencia2;
    return nullptr;
}

bool FRMReportesSQLComodines::eventFilter(QObject *objeto, QEvent *evento)
{
    QWidget *caja = cajaDe(objeto);
    if (caja == nullptr)
        return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
        m_destino = caja;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *arrastre = static_cast<QDropEvent *>(evento);
        if (!arrastre->mimeData()->hasFormat(FormatoArrastre()))
            break;
        // Returning true keeps the box from handling the drag as well; drags in other formats go
        // on to the box's own handling.
        arrastre->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *soltado = static_cast<QDropEvent *>(evento);
        if (!soltado->mimeData()->hasFormat(FormatoArrastre()))
            break;
        soltado->acceptProposedAction();
        // A drop need not follow a focus change, so the target is set here. The caret goes to the
        // end, so a dropped wildcard is appended wherever the mouse let it go; a sentence still
        // replaces the whole statement.
        m_destino = caja;
        if (caja == m_concepto) {
            m_concepto->setCursorPosition(int(m_concepto->text().size()));
        } else {
            auto *sentencia = static_cast<QPlainTextEdit *>(caja);
            sentencia->moveCursor(QTextCursor::End);
        }
        Elijo(soltado->mimeData()->data(FormatoArrastre()).toInt(),
              soltado->modifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}

void FRMReportesSQLComodines::closeEvent(QCloseEvent *evento)
{
    // Saved under the same key that the constructor reads the position from.
    RutinasGenerales::GraboPosicionVentana(this, kPosicionComodines);
    QWidget::closeEvent(evento);
}
