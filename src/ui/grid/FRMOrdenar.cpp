/*
 * Lets the user pick grid columns and directions, and turns the list into an ORDER BY clause left
 * in the global CodigoConsulta. The entries of the right-hand list are plain text, a caption
 * followed by " ASC" or " DESC", and acepto splits them again and finds the column by its caption.
 * That text format is therefore shared by the method that adds entries and the one that reads
 * them. Accepting also rebuilds the grid's grouping when the grouped view is on; cancelling puts
 * the earlier CodigoConsulta back.
 */
#include "FRMOrdenar.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "SentenciaGrilla.h"
#include "Sistema.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FRMOrdenar::FRMOrdenar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_columnas(new QListWidget(this)),
      m_orden(new QListWidget(this)), m_agregar{new QPushButton(QStringLiteral("Asc >"), this),
                                                new QPushButton(QStringLiteral("Des >"), this)},
      m_borra(new QPushButton(QStringLiteral("<"), this)),
      m_borraTodo(new QPushButton(QStringLiteral("<<"), this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMOrdenar"));
    setWindowTitle(QStringLiteral("Ordenar"));
    m_columnas->setObjectName(QStringLiteral("LSTColumnas"));
    m_orden->setObjectName(QStringLiteral("LSTOrden"));
    m_agregar[0]->setObjectName(QStringLiteral("CMDAgregar0"));
    m_agregar[1]->setObjectName(QStringLiteral("CMDAgregar1"));
    m_borra->setObjectName(QStringLiteral("CMDBorra"));
    m_borraTodo->setObjectName(QStringLiteral("CMDBorraTodo"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    for (QPushButton *b : {m_agregar[0], m_agregar[1], m_borra, m_borraTodo}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        // Keeps these buttons from becoming the dialog's default when they have the focus, since
        // Enter in the lists adds or removes an entry.
        b->setAutoDefault(false);
    }

    auto *marcoColumnas = new QGroupBox(QStringLiteral("C&olumnas"), this);
    (new QVBoxLayout(marcoColumnas))->addWidget(m_columnas);
    auto *marcoOrden = new QGroupBox(QStringLiteral("&Orden"), this);
    (new QVBoxLayout(marcoOrden))->addWidget(m_orden);
    auto *medio = new QVBoxLayout;
    medio->addStretch();
    for (QPushButton *b : {m_agregar[0], m_agregar[1], m_borra, m_borraTodo})
        medio->addWidget(b);
    medio->addStretch();
    auto *listas = new QHBoxLayout;
    listas->addWidget(marcoColumnas);
    listas->addLayout(medio);
    listas->addWidget(marcoOrden);
    auto *botones = FilaALaDerecha({m_aceptar, m_cancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(listas);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    RutinasGenerales::InicializoFormulario(this);
    // Hidden columns and one particular caption are not offered. Without a grid the list stays
    // empty, and agrego then has nothing to add.
    if (GrillaDialogo != nullptr)
        for (int c = 0; c < GrillaDialogo->CantidadColumnas(); ++c) {
            const ColumnaGrilla col = GrillaDialogo->Columna(c);
            if (col.Visible && col.Caption.trimmed() != QStringLiteral("Descripción Materia Prima"))
                m_columnas->addItem(col.Caption);
        }
    if (m_columnas->count() > 0)
        m_columnas->setCurrentRow(0);
    CodigoConsulta = CodigoConsulta.trimmed();
    // Kept for two uses: cancelling restores it, and acepto takes from it the part that goes
    // before the new order.
    m_ordenAnterior = CodigoConsulta;

    m_columnas->installEventFilter(this);
    m_orden->installEventFilter(this);
    connect(m_agregar[0], &QPushButton::clicked, this, [this] { agrego(false); });
    connect(m_agregar[1], &QPushButton::clicked, this, [this] { agrego(true); });
    connect(m_borra, &QPushButton::clicked, this, &FRMOrdenar::borro);
    connect(m_borraTodo, &QPushButton::clicked, m_orden, &QListWidget::clear);
    // A double click adds in descending order if Ctrl is down, known either from the key events of
    // the list or from the keyboard state at that moment.
    connect(m_columnas, &QListWidget::itemDoubleClicked, this, [this] {
        agrego(m_descendente || (QGuiApplication::keyboardModifiers() & Qt::ControlModifier));
    });
    connect(m_orden, &QListWidget::itemDoubleClicked, this, &FRMOrdenar::borro);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMOrdenar::acepto);
    connect(m_cancelar, &QPushButton::clicked, this, [this] {
        CodigoConsulta = m_ordenAnterior;
        reject();
    });
}

// A caption already present is not added again and keeps its direction. The selection moves down
// one row in either case, so repeated presses go through the columns one after another, stopping
// at the last.
void FRMOrdenar::agrego(bool descendente)
{
    QListWidgetItem *elegido = m_columnas->currentItem();
    if (elegido == nullptr)
        return;
    const QString caption = elegido->text().trimmed();
    bool esta = false;
    for (int i = 0; i < m_orden->count(); ++i)
        esta = esta || m_orden->item(i)->text().startsWith(caption);
    if (!esta)
        m_orden->addItem(caption +
                         (descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
    if (m_columnas->currentRow() + 1 < m_columnas->count())
        m_columnas->setCurrentRow(m_columnas->currentRow() + 1);
}

void FRMOrdenar::borro()
{
    const int fila = m_orden->currentRow();
    if (fila < 0)
        return;
    // takeItem hands the item over to the caller, so it has to be deleted. The selection stays at
    // the same position or falls back to the new last row: removing row 2 of three selects row 1.
    delete m_orden->takeItem(fila);
    if (m_orden->count() > 0)
        m_orden->setCurrentRow(std::min(fila, m_orden->count() - 1));
}

void FRMOrdenar::acepto()
{
    const Sistema::RelojDeArena reloj;
    BrowseGrid *g = GrillaDialogo;
    QString texto;
    if (g != nullptr) {
        // The old groups are dropped before the loop, which adds the new ones in the order of the
        // list.
        g->LimpioAgrupadas();
        for (int i = 0; i < m_orden->count(); ++i) {
            const QString entrada = m_orden->item(i)->text();
            // The last four characters cover both directions: "Fecha DESC" gives "DESC", and
            // "Fecha ASC" gives " ASC", trimmed to "ASC". What is left in front, trimmed, is the
            // caption.
            const QString direccion = entrada.right(4).trimmed();
            const QString caption = entrada.left(entrada.size() - 4).trimmed();
            int columna = -1;
            for (int c = 0; c < g->CantidadColumnas() && columna < 0; ++c)
                if (g->Columna(c).Caption == caption)
                    columna = c;
            if (columna < 0)
                continue;
            // Testing the text and not the index keeps the clause well formed when the first entry
            // matches no column and is skipped. Two fields A and B give " ORDER BY A ASC,B DESC".
            texto += texto.isEmpty() ? QStringLiteral(" ORDER BY ") : QStringLiteral(",");
            // The statement of the rows names the tables that qualify the field.
            const QString sentencia =
                RecordsetDialogo != nullptr ? RecordsetDialogo->Sentencia() : QString();
            texto += RutinasGrilla::NombreCalificado(sentencia, g->Columna(columna).DataField) +
                     QLatin1Char(' ') + direccion;
            if (g->VistaAgrupada())
                g->AgregoAgrupada(columna, direccion == QLatin1String("DESC"));
            g->LimpioSeleccionColumnas();
        }
    }
    // With an empty list nothing is appended, and just the prefix of the earlier value remains.
    CodigoConsulta = SentenciaGrilla::PrefijoOrden(m_ordenAnterior) + texto;
    Sistema::DejoProcesarEventos();
    accept();
}

bool FRMOrdenar::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // Remembers Ctrl while the column list has the focus, for Enter and for the double click;
        // the release of any key there clears it.
        if (objeto == m_columnas && tecla->key() == Qt::Key_Control)
            m_descendente = true;
        if (enter && objeto == m_columnas) {
            agrego(m_descendente);
            // Enter is consumed in both lists, otherwise it would reach the dialog and press its
            // default button.
            return true;
        }
        if (enter && objeto == m_orden) {
            borro();
            return true;
        }
    } else if (evento->type() == QEvent::KeyRelease && objeto == m_columnas) {
        m_descendente = false;
    }
    return QDialog::eventFilter(objeto, evento);
}
