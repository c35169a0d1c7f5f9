/*
 * Lets the user set the alignments, fonts, colours and dividers of a grid, with a small table as
 * preview. The style is edited on a copy, m_estilo: each control changes the copy and repaints the
 * preview, and the grid takes it only when aplicoEstilo runs. Alignments have no such copy;
 * aplicoAlineacion writes them straight into the grid's columns. Saving stores the configuration
 * of the grid itself, so changes have to be applied first. m_cambiada marks what was applied and
 * not yet saved, and cancelo asks before leaving it behind.
 */
#include "FRMConfigurar.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ConfiguracionGrilla.h"
#include "ListaOpciones.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "Sistema.h"
#include "VentanasDelSistema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using SentenciaGrilla::Tipo;

namespace {

QPushButton *boton(const QString &texto, const QString &nombre, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    // Buttons in a QDialog are auto-default unless told otherwise; without this, Enter in the spin
    // box or a list would press one of them.
    b->setAutoDefault(false);
    return b;
}

// The styles offered: shown text and the value kept.
const std::pair<const char *, int> kDivisores[] = {{"Sin Divisiones", 0}, {"Negro", 1},
                                                   {"Gris Oscuro", 2},    {"Sobre Relieve", 3},
                                                   {"Bajo Relieve", 4},   {"Gris Claro", 6}};

} // namespace

// Works on the grid currently in GrillaDialogo, which must be set before the dialog is built.
FRMConfigurar::FRMConfigurar(QWidget *parent) : FRMConfigurar(GrillaDialogo, parent)
{
}

// The controls are filled from the grid first and connected last, so that filling them does not
// run the handlers; the preview is painted once by hand in between. The grid may be null: the list
// of columns is then empty and the preview shows a default style.
FRMConfigurar::FRMConfigurar(GrillaConfigurable *grilla, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_grilla(grilla), m_pestanias(new QTabWidget(this)), m_columnas(new QListWidget(this)),
      m_alineacion(new ListaOpciones(this)), m_sector(new ListaOpciones(this)),
      m_marcar(boton(QStringLiteral("&Marcar Todas"), QStringLiteral("CMDMarcar"), this)),
      m_desmarcar(boton(QStringLiteral("&Desmarcar Todas"), QStringLiteral("CMDDesmarca"), this)),
      m_seleccionadas(
          boton(QStringLiteral("Ma&rcar Seleccionadas"), QStringLiteral("CMDSeleccionadas"), this)),
      m_aplicarAlineacion(boton(QStringLiteral("&Aplicar"), QStringLiteral("CMDAceptar"), this)),
      m_muestra(new QTableWidget(2, 2, this)),
      m_letraTitulos(
          boton(QStringLiteral("Letra &Encabezado"), QStringLiteral("CMDLetraHead"), this)),
      m_letraFilas(boton(QStringLiteral("Letra &Filas"), QStringLiteral("CMDLetraRows"), this)),
      m_color(boton(QStringLiteral("Color &de Fondo"), QStringLiteral("CMDColor"), this)),
      m_colorSeleccion(boton(QStringLiteral("Fila &Seleccionada"),
                             QStringLiteral("CMDColorSeleccionada"), this)),
      m_lineas(new QSpinBox(this)),
      m_alternar(new QCheckBox(QStringLiteral("Al&ternar Estilos"), this)),
      m_divisor(new QComboBox(this)),
      m_aplicarEstilo(boton(QStringLiteral("&Aplicar"), QStringLiteral("CMDAceptarColor"), this)),
      m_guardar(boton(QStringLiteral("&Guardar"), QStringLiteral("CMDGuardar"), this)),
      m_cancelar(boton(QStringLiteral("&Cancelar"), QStringLiteral("CMDCancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConfigurar"));
    m_pestanias->setObjectName(QStringLiteral("TABDatos"));
    m_columnas->setObjectName(QStringLiteral("LSTColumnas"));
    // Each click marks or unmarks one column and leaves the others alone, without holding a key.
    m_columnas->setSelectionMode(QAbstractItemView::MultiSelection);
    m_alineacion->setObjectName(QStringLiteral("OPTAlineacion"));
    m_sector->setObjectName(QStringLiteral("OPTSector"));
    m_muestra->setObjectName(QStringLiteral("TDBGrid1"));
    m_lineas->setObjectName(QStringLiteral("SPNLineas"));
    m_lineas->setRange(1, 2);
    m_alternar->setObjectName(QStringLiteral("CHKAlternarEstilo"));
    m_divisor->setObjectName(QStringLiteral("COMEstiloFilas"));
    for (const char *t : {"A Izquierda", "Centrado", "A Derecha", "Automático"})
        m_alineacion->AddItem(QString::fromUtf8(t));
    m_alineacion->setListIndex(0);
    // The automatic alignment depends on the kind of each field, which only the model knows, so it
    // is offered only when there is one.
    m_alineacion->setItemEnabled(3, RecordsetDialogo != nullptr);
    for (const char *t : {"Encabezado", "Filas", "Ambas"})
        m_sector->AddItem(QString::fromUtf8(t));
    m_sector->setListIndex(2);
    // The value travels as the item's data because it is not the position in the list: the sixth
    // entry, at index 5, has value 6.
    for (const auto &[texto, valor] : kDivisores)
        m_divisor->addItem(QString::fromUtf8(texto), valor);

    // Tab of the alignments.
    auto *alinear = new QWidget;
    auto *marco = new QGroupBox(QStringLiteral("C&olumnas"), alinear);
    auto *enMarco = new QVBoxLayout(marco);
    enMarco->addWidget(m_columnas);
    for (QPushButton *b : {m_marcar, m_desmarcar, m_seleccionadas})
        enMarco->addWidget(b);
    auto *opciones = new QVBoxLayout;
    auto *marcoAlineacion = new QGroupBox(QStringLiteral("Al&ineación"), alinear);
    (new QVBoxLayout(marcoAlineacion))->addWidget(m_alineacion);
    auto *marcoSector = new QGroupBox(QStringLiteral("&Sector"), alinear);
    (new QVBoxLayout(marcoSector))->addWidget(m_sector);
    opciones->addWidget(marcoAlineacion);
    opciones->addWidget(marcoSector);
    opciones->addStretch();
    opciones->addWidget(m_aplicarAlineacion);
    auto *filaAlinear = new QHBoxLayout(alinear);
    filaAlinear->addWidget(marco, 1);
    filaAlinear->addLayout(opciones);
    m_pestanias->addTab(alinear, QStringLiteral("Ali&near Columnas"));

    // Tab of the fonts and colours.
    auto *colores = new QWidget;
    auto *rejilla = new QGridLayout(colores);
    rejilla->addWidget(m_muestra, 0, 0, 1, 4);
    rejilla->addWidget(m_letraTitulos, 1, 0);
    rejilla->addWidget(m_letraFilas, 1, 1);
    rejilla->addWidget(m_color, 1, 2);
    rejilla->addWidget(m_colorSeleccion, 1, 3);
    auto *lineas = new QLabel(QStringLiteral("Líneas de encabe&zado"), colores);
    // The buddy is what gives the label's Alt key an effect: Alt+Z goes to the spin box.
    lineas->setBuddy(m_lineas);
    rejilla->addWidget(lineas, 2, 0);
    rejilla->addWidget(m_lineas, 2, 1);
    rejilla->addWidget(m_alternar, 2, 2, 1, 2);
    auto *divisor = new QLabel(QStringLiteral("&Divisor Filas y Columnas"), colores);
    divisor->setBuddy(m_divisor);
    rejilla->addWidget(divisor, 3, 0);
    rejilla->addWidget(m_divisor, 3, 1, 1, 2);
    rejilla->addWidget(m_aplicarEstilo, 3, 3);
    m_pestanias->addTab(colores, QStringLiteral("&Letras y Colores"));

    auto *botones = FilaALaDerecha({m_guardar, m_cancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_pestanias);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    RutinasGenerales::InicializoFormulario(this);
    GrillaConfigurable *g = m_grilla;
    // The caller leaves the name of the layout in ParametrosTexto[0] before building the dialog.
    // It is copied here, so later changes to that shared parameter do not alter where the save
    // goes.
    m_nombre = RutinasGenerales::ParametrosTexto[0].trimmed();
    setWindowTitle(QStringLiteral("Configurar Grilla [") + m_nombre + QLatin1Char(']'));

    if (g != nullptr) {
        // A copy: nothing done to it reaches the grid until aplicoEstilo.
        m_estilo = g->EstiloActual();
        // The preview: the first two columns and the current row's values.
        const int fila = std::max(g->FilaActual(), 0);
        for (int c = 0; c < 2; ++c) {
            // A grid with a single column has the second one of the preview hidden.
            if (c >= g->CantidadColumnas()) {
                m_muestra->setColumnHidden(c, true);
                continue;
            }
            const ColumnaGrilla col = g->Columna(c);
            m_muestra->setHorizontalHeaderItem(c, new QTableWidgetItem(col.Caption));
            auto *valor = new QTableWidgetItem(g->TextoMostrado(fila, c));
            // The alignment kept in a column is horizontal only, so the vertical centring is added
            // here and again when aplicoAlineacion refreshes the preview.
            valor->setTextAlignment(col.Alignment | Qt::AlignVCenter);
            m_muestra->setItem(0, c, valor);
            m_muestra->setColumnWidth(c, g->Vista()->horizontalHeader()->sectionSize(c));
        }
        // The columns in display order.
        for (int p = 0; p < g->CantidadColumnas(); ++p) {
            // Turns a display position into a collection index, which is what Columna expects.
            // With the columns shown in the order 2, 0, 1, position 0 gives column 2. A negative
            // answer or a hidden column is left out of the list.
            const int c = g->ColumnaEnPosicion(p);
            if (c >= 0 && g->Columna(c).Visible)
                m_columnas->addItem(QStringLiteral("  ") + g->Columna(c).Caption);
        }
        // With a range of columns selected in the grid, the dialog opens with those columns
        // already marked; without one the button has nothing to mark and stays off.
        m_seleccionadas->setEnabled(g->RangoColumnas().has_value());
        if (g->RangoColumnas())
            marcoSeleccionadas();
    }
    // Brought into the range of the spin box: 0 becomes 1 and 4 becomes 2. m_estilo keeps its own
    // number until the user changes the box.
    m_lineas->setValue(std::clamp(m_estilo.lineasTitulo, 1, 2));
    m_alternar->setChecked(m_estilo.alternar);
    // A divider that is not offered, such as 5, is shown as value 2, "Gris Oscuro"; m_estilo still
    // holds 5 until another is chosen.
    const int divisorActual = m_divisor->findData(m_estilo.divisor);
    m_divisor->setCurrentIndex(divisorActual >= 0 ? divisorActual : m_divisor->findData(2));
    muestroEstilo();

    connect(m_marcar, &QPushButton::clicked, m_columnas, &QListWidget::selectAll);
    connect(m_desmarcar, &QPushButton::clicked, m_columnas, &QListWidget::clearSelection);
    connect(m_seleccionadas, &QPushButton::clicked, this, &FRMConfigurar::marcoSeleccionadas);
    connect(m_aplicarAlineacion, &QPushButton::clicked, this, &FRMConfigurar::aplicoAlineacion);
    // The pointer to member says which font of the style to change, so headings and rows share
    // this code. Only family and bold are taken from the font chosen; size and the rest stay as
    // they were. With no font chosen nothing changes.
    const auto fuente = [this](QFont GrillaConfigurable::Estilo::*letra) {
        if (const auto f = Dialogos::ElijoFuente(m_estilo.*letra)) {
            (m_estilo.*letra).setFamily(f->family());
            (m_estilo.*letra).setBold(f->bold());
            muestroEstilo();
        }
    };
    connect(m_letraTitulos, &QPushButton::clicked, this,
            [fuente] { fuente(&GrillaConfigurable::Estilo::letraTitulos); });
    connect(m_letraFilas, &QPushButton::clicked, this,
            [fuente] { fuente(&GrillaConfigurable::Estilo::letraFilas); });
    // The same for the two colours, the background and that of the selected row.
    const auto color = [this](QColor GrillaConfigurable::Estilo::*cual) {
        if (const auto c = Dialogos::ElijoColor(m_estilo.*cual)) {
            m_estilo.*cual = *c;
            muestroEstilo();
        }
    };
    connect(m_color, &QPushButton::clicked, this,
            [color] { color(&GrillaConfigurable::Estilo::fondo); });
    connect(m_colorSeleccion, &QPushButton::clicked, this,
            [color] { color(&GrillaConfigurable::Estilo::fondoSeleccion); });
    connect(m_lineas, &QSpinBox::valueChanged, this, [this](int v) {
        m_estilo.lineasTitulo = v;
        muestroEstilo();
    });
    connect(m_alternar, &QCheckBox::toggled, this, [this](bool v) {
        m_estilo.alternar = v;
        muestroEstilo();
    });
    connect(m_divisor, &QComboBox::currentIndexChanged, this, [this] {
        // Takes the value kept in the item, not its index.
        m_estilo.divisor = m_divisor->currentData().toInt();
        muestroEstilo();
    });
    connect(m_aplicarEstilo, &QPushButton::clicked, this, &FRMConfigurar::aplicoEstilo);
    connect(m_guardar, &QPushButton::clicked, this, [this] {
        // The third tab-independent step after the two applies: what is written is the grid as it
        // stands, under the name read at the start, and with that there is nothing left for
        // cancelo to ask about.
        if (m_grilla != nullptr)
            ConfiguracionGrilla::GraboConfiguracionGrilla(*m_grilla, m_nombre, true);
        m_cambiada = false;
    });
    connect(m_cancelar, &QPushButton::clicked, this, &FRMConfigurar::cancelo);
    connect(m_pestanias, &QTabWidget::currentChanged, this, [] { Sistema::DejoProcesarEventos(); });
}

// Paints the preview from the working copy with the painter of GrillaConfigurable; the grid itself
// is not touched.
void FRMConfigurar::muestroEstilo()
{
    GrillaConfigurable::PintoEstilo(*m_muestra, m_estilo);
}

// Marks in the list the columns of the range selected in the grid, dropping any earlier marks.
// Without a grid or a range it ends with none marked.
void FRMConfigurar::marcoSeleccionadas()
{
    GrillaConfigurable *g = m_grilla;
    m_columnas->clearSelection();
    const auto rango = g != nullptr ? g->RangoColumnas() : std::nullopt;
    if (!rango)
        return;
    // The range is in display positions with both ends included: 2 to 4 marks three columns. Each
    // position is turned into a collection index to read its caption; a hidden column in the range
    // has no item and marks nothing.
    for (int p = rango->first; p <= rango->second; ++p) {
        const QString caption = g->Columna(g->ColumnaEnPosicion(p)).Caption.trimmed();
        for (int i = 0; i < m_columnas->count(); ++i)
            if (m_columnas->item(i)->text().trimmed() == caption)
                m_columnas->item(i)->setSelected(true);
    }
    // Moves the current item to the top; NoUpdate keeps the marks just made as they are.
    m_columnas->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

// Gives the alignment chosen to the marked columns, in the heading, the cells or both, at once in
// the grid. It is not kept until the user saves.
void FRMConfigurar::aplicoAlineacion()
{
    GrillaConfigurable *g = m_grilla;
    if (m_columnas->selectedItems().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se ha seleccionado ninguna columna para alinear."),
                         Dialogos::Icono::Informacion, windowTitle());
        m_columnas->setFocus();
        return;
    }
    if (g == nullptr)
        return;
    const Sistema::RelojDeArena reloj;
    const int opcion = m_alineacion->ListIndex();
    const int sector = m_sector->ListIndex(); // 0 heading, 1 cells, 2 both
    // selectedItems answers a list of its own, so unmarking items inside the loop does not disturb
    // it.
    for (QListWidgetItem *item : m_columnas->selectedItems()) {
        int columna = -1;
        // Finds the column by its caption and stops at the first match, since the condition also
        // asks that none was found yet.
        for (int c = 0; c < g->CantidadColumnas() && columna < 0; ++c)
            if (g->Columna(c).Caption.trimmed() == item->text().trimmed())
                columna = c;
        // Unmarked before the column is checked, so the list ends with no marks even if a caption
        // matched nothing.
        item->setSelected(false);
        if (columna < 0)
            continue;
        // A copy of the column: the changes count only once setColumna gives it back.
        ColumnaGrilla col = g->Columna(columna);
        // Left serves option 0 and is also what the automatic option falls back to when there is
        // no model or it lacks the field.
        Qt::Alignment a = Qt::AlignLeft;
        if (opcion == 1)
            a = Qt::AlignHCenter;
        else if (opcion == 2)
            a = Qt::AlignRight;
        else if (opcion == 3) {
            ModeloGrilla *m = RecordsetDialogo;
            if (m != nullptr && m->TieneCampo(col.DataField)) {
                const Tipo t = m->TipoCampo(col.DataField);
                // Automatic: dates centred, text to the left and numbers to the right.
                a = SentenciaGrilla::EsFecha(t)
                        ? Qt::AlignHCenter
                        : (t == Tipo::Texto ? Qt::AlignLeft : Qt::AlignRight);
            }
        }
        if (sector == 0 || sector == 2)
            g->setAlineaTitulo(columna, a);
        if (sector == 1 || sector == 2) {
            // The footer follows the cells, so a total stays in line with its column.
            col.Alignment = a;
            col.FooterAlignment = a;
            g->setColumna(columna, col);
        }
    }
    // Only the cells of the preview are brought up to date, read back from the grid. The limit of
    // two and the test for an item cover grids with fewer columns.
    for (int c = 0; c < 2 && c < g->CantidadColumnas(); ++c)
        if (QTableWidgetItem *v = m_muestra->item(0, c))
            v->setTextAlignment(g->Columna(c).Alignment | Qt::AlignVCenter);
    m_cambiada = true;
}

// Hands the whole style to the grid in one go, whichever control was changed, and leaves it marked
// as unsaved.
void FRMConfigurar::aplicoEstilo()
{
    if (m_grilla != nullptr)
        m_grilla->AplicoEstilo(m_estilo);
    m_cambiada = true;
}

// Asks only if something was applied since the last save; changes seen in the preview alone are
// dropped without a question. Any answer but yes stays in the dialog, with the focus on the save
// button, and No is the default. Leaving does not undo what the grid has already taken.
void FRMConfigurar::cancelo()
{
    if (m_cambiada &&
        Dialogos::MsgBox(QStringLiteral("Se ha configurado la grilla y no se guardó la "
                                        "configuración. Está seguro que desea salir de esta opción "
                                        "sin guardar la configuración ?"),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        m_guardar->setFocus();
        return;
    }
    reject();
}
