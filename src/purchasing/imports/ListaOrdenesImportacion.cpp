/*
 * Shows import orders in a grid and turns what the user does there into one-letter action codes.
 * Choosing a condition and pressing the button fills m_estado and opens the grid from it; later
 * refreshes reuse that same state. Keys, double click, row changes and the context menu all end in
 * ProcesoOperacion, which takes a fresh snapshot of the current row and passes it on with the
 * user's context and the entry tabs. The column table also serves the lookup, with a few captions
 * and one format changed.
 */
#include "ListaOrdenesImportacion.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ModeloGrilla.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "Sistema.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

namespace OrdenesImportacion {

// Adds the columns in table order, which is the order they are given to the grid. A null lookup
// caption means both uses share the list's: "PAISORIG" reads "Pais Origen" in the list and "País
// Origen" in the lookup, while "BANCO" reads the same in both.
void ColumnasCabeza(BrowseGrid &grilla, bool deConsulta)
{
    const QString comprobante = QStringLiteral("&&&&-&&&&&&&&");
    // Only the list gives the rates a format with four decimals; the lookup leaves it empty.
    const QString cotizacion = deConsulta ? QString() : QStringLiteral("#########0.0000");
    // The caption of the list, then the lookup's where it differs.
    const struct
    {
        const char *campo, *lista, *consulta;
        bool esComprobante;
    } columnas[] = {
        {"ORDENIMP", "Número", nullptr, false},
        {"SECUENCIA", "Secuencia", nullptr, false},
        {"HISTORICO", "Histórico", nullptr, false},
        {"FECEMISION", "Fecha Emisión", nullptr, false},
        {"PROVEEDOR", "Proveedor", nullptr, false},
        {"PEDIDOPROV", "Pedido Proveedor", nullptr, false},
        {"PAISORIG", "Pais Origen", "País Origen", false},
        {"ORIGENMERC", "Origen Mercadería", nullptr, false},
        {"MONEDA", "Moneda", nullptr, false},
        {"TIPOPRECIO", "Tipo Precio", nullptr, false},
        {"BANCO", "Banco", nullptr, false},
        {"CARTACRED", "Carta Crédito", nullptr, false},
        {"OBLIGACION", "Obligación", nullptr, false},
        {"CONDCOMPRA", "Cond.Compra", nullptr, false},
        {"FECEMBEST", "Fecha Embarque Estimada", nullptr, false},
        {"FECEMBREAL", "Fecha Embarque Real", nullptr, false},
        {"FECARREST", "Fecha Arribo Estimada", nullptr, false},
        {"FECARRREAL", "Fecha Arribo Real", nullptr, false},
        {"FECHAVTO", "Fecha Vencimiento", nullptr, false},
        {"DESPACHO", "Despacho", nullptr, false},
        {"ADUANA", "Aduana", nullptr, false},
        {"FECHADESP", "Fecha Despacho", nullptr, false},
        {"EMBARQUE", "Embarque", nullptr, false},
        {"FECHAREC", "Fecha Recepción", nullptr, false},
        {"COMPREC", "Comprobante", nullptr, true},
        {"CIANAVIERA", "Cia. Naviera", "Cía. Naviera", false},
        {"BARCOEMB", "Barco Embarque", nullptr, false},
        {"BARCOLLEG", "Barco Llegada", nullptr, false},
        {"PUERTOEMB", "Puerto Embarque", nullptr, false},
        {"PUERTODEST", "Puerto Destino", nullptr, false},
        {"CONOCTOBL", "Conocimiento B/L", nullptr, false},
        {"DESPACHANTE", "Despachante", nullptr, false},
        {"FACTURA", "Factura", nullptr, true},
        {"FECHAFAC", "Fecha Factura", nullptr, false},
        {"TRANSPORTE", "Transporte", nullptr, false},
        {"ESTADO", "Estado", nullptr, false},
        {"FECHAEST", "Fecha Estado", nullptr, false},
        {"OBSERVACION", "Observaciones", nullptr, false},
        {"CIASEGURO", "Cia. Aseguradora", "Cía. Aseguradora", false},
        {"POLIZA", "Póliza", nullptr, false},
        {"FOLIO", "Folio", nullptr, false},
        {"CLIENTE", "Cliente", nullptr, false},
        {"PEDIDO", "Pedido", nullptr, true},
        {"COTIZ1", "Cotización 1", nullptr, false},
        {"COTIZ2", "Cotización 2", nullptr, false},
        {"AGRUPACION", "Agrupación", nullptr, false},
        {"IMPUTACION", "Imputación", nullptr, false},
        {"CCOSTOS", "Centro Costos", nullptr, false},
        {"ANEGOCIO", "Area Negocio", nullptr, false},
        {"APROBADA", "Aprobó", nullptr, false},
    };
    for (const auto &c : columnas) {
        const QString campo = QString::fromLatin1(c.campo);
        QString formato = c.esComprobante ? comprobante : QString();
        // The prefix covers both COTIZ1 and COTIZ2. A new field whose name starts this way would
        // take the rate format too.
        if (campo.startsWith(QLatin1String("COTIZ")))
            formato = cotizacion;
        grilla.AgregoColumna({.DataField = campo,
                              .Caption = QString::fromUtf8(
                                  deConsulta && c.consulta != nullptr ? c.consulta : c.lista),
                              .NumberFormat = formato});
    }
}

} // namespace OrdenesImportacion

// Builds the controls, then the grid state, and only then connects the signals, whose handlers use
// both. `entrada` is kept by reference, so it must outlive this widget. No rows are asked for
// here; that waits for Continuo.
ListaOrdenesImportacion::ListaOrdenesImportacion(OrdenesImportacion::EntradaOrden &entrada,
                                                 QWidget *padre)
    : QWidget(padre), m_entrada(entrada), m_tabla(new BrowseGrid(this)),
      m_condicion(new QComboBox(this)),
      m_continuar(new QPushButton(QStringLiteral("&Aceptar"), this))
{
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_condicion->setObjectName(QStringLiteral("COMCondicion"));
    m_continuar->setObjectName(QStringLiteral("CMDContinuar"));
    // In a dialog an auto-default button can be pressed by Enter while another control has the
    // focus; this one must be pressed on purpose.
    m_continuar->setAutoDefault(false);
    // The entries go in the order of Condiciones(), because Continuo uses the combo's index
    // directly as the index into that list. Sorting or inserting entries in the combo alone would
    // pair a title with another condition.
    for (const OrdenesImportacion::Condicion &c : OrdenesImportacion::Condiciones())
        m_condicion->addItem(QString::fromUtf8(c.titulo));
    m_condicion->setCurrentIndex(OrdenesImportacion::kCondicionInicial);
    auto *etiqueta = new QLabel(QStringLiteral("C&ondición"), this);
    etiqueta->setBuddy(m_condicion);
    auto *fila = new QHBoxLayout;
    fila->addWidget(etiqueta);
    fila->addWidget(m_condicion);
    fila->addWidget(m_continuar);
    fila->addStretch();
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addWidget(m_tabla, 1);
    OrdenesImportacion::ColumnasCabeza(*m_tabla, false);

    QString usuario;
    // Read once, when the list is built, and handed to every action through Contexto(); a change
    // to the user's options shows only in a list built afterwards.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("OI"), PerfilUsuario);
    // The state has no `where` yet, since Continuo sets it from the chosen condition. The
    // connection is ConexionGestionData when there is one, else Gestion().
    m_estado = {.grilla = m_tabla,
                .conexion = ConexionGestionData ? ConexionGestionData.get() : &Gestion(),
                .select = OrdenesImportacion::SelectLista(),
                .orden = OrdenesImportacion::OrdenLista(),
                .nombre = QStringLiteral("ORDENES IMPORTACION")};
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);
    // A menu request made with Shift is left unanswered here.
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MuestroMenu(QCursor::pos());
    });
    // Moving to a row runs "V" on it, so the entry tabs follow the list. The check stops the
    // action when the grid reports a change but has no current order.
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, [this] {
        if (!FilaActual().Hay())
            return;
        Sistema::RelojDeArena reloj;
        ProcesoOperacion(QStringLiteral("V"));
    });
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this,
            [this] { ProcesoOperacion(QStringLiteral("M")); });
    connect(m_continuar, &QPushButton::clicked, this, &ListaOrdenesImportacion::Continuo);
    // Two filters are needed because key presses arrive at the view, while tooltip events arrive
    // at its viewport.
    m_tabla->Vista()->installEventFilter(this);
    m_tabla->Vista()->viewport()->installEventFilter(this);
}

ListaOrdenesImportacion::~ListaOrdenesImportacion() = default;

void ListaOrdenesImportacion::Continuo()
{
    // The selection and filter go before the new condition is set and the grid opened, so nothing
    // left from the earlier list narrows or reorders the new one.
    RutinasGrilla::LimpioSeleccionGrilla(*m_tabla, m_estado.orden);
    RutinasGrilla::LimpioFiltroGrilla(*m_tabla, m_estado.filtro, m_estado.valoresFiltro);
    // currentIndex() is -1 when nothing is selected; it becomes 0, the first condition, before the
    // cast to size_t would turn it into a huge index.
    const int c = std::max(0, m_condicion->currentIndex());
    m_estado.where = QString::fromLatin1(OrdenesImportacion::Condiciones()[std::size_t(c)].donde);
    m_estado.orden = OrdenesImportacion::OrdenLista();
    RutinasGrilla::AbroGrilla(*this, m_estado);
    m_tabla->Vista()->setFocus();
}

void ListaOrdenesImportacion::Refresco()
{
    // Without a model the list has not been opened, so there is nothing to read again.
    if (m_tabla->Modelo() != nullptr)
        RutinasGrilla::RefrescoGrilla(m_estado);
}

// Returns a default row when there is no model or the current index falls outside its rows.
// Callers need not check the grid themselves; they ask the row whether it holds an order, as the
// row-change handler does with Hay().
OrdenesImportacion::FilaLista ListaOrdenesImportacion::FilaActual() const
{
    OrdenesImportacion::FilaLista f;
    const ModeloGrilla *m = m_tabla->Modelo();
    const int fila = m_tabla->FilaActual();
    if (m == nullptr || fila < 0 || fila >= m->Cantidad())
        return f;
    const auto texto = [&](const char *campo) {
        return m->Valor(fila, QString::fromLatin1(campo)).toString().trimmed();
    };
    f.orden = texto("ORDENIMP");
    f.secuencia = texto("SECUENCIA");
    f.historico = texto("HISTORICO");
    f.aprobada = texto("APROBADA");
    // An order counts as received by the mere presence of a reception date; its value is not
    // looked at.
    f.recibida = !m->Valor(fila, QStringLiteral("FECHAREC")).isNull();
    return f;
}

OrdenesImportacion::ContextoLista ListaOrdenesImportacion::Contexto() const
{
    return {m_bloqueos, PerfilUsuario};
}

void ListaOrdenesImportacion::ProcesoOperacion(const QString &codigo)
{
    OrdenesImportacion::ProcesoOperacion(codigo, FilaActual(), Contexto(), m_entrada);
}

// The balance is looked up for the current row's order, sequence and history mark each time the
// menu is built, so the items follow the row as it stands then.
std::vector<MenuABM::Opcion> ListaOrdenesImportacion::Menu() const
{
    const OrdenesImportacion::FilaLista f = FilaActual();
    return OrdenesImportacion::MenuLista(
        f, Contexto(), OrdenesImportacion::HaySaldo(f.orden, f.secuencia, f.historico));
}

void ListaOrdenesImportacion::MuestroMenu(const QPoint &donde)
{
    const QString opcion = MenuABM::MuestroOpciones(donde, Menu());
    // An empty code means no option to run, so the row is left alone.
    if (!opcion.isEmpty())
        ProcesoOperacion(opcion);
}

// Returning true ends the event here. That happens when MenuABM::Tecla reports the key as handled,
// or when the tip is shown; everything else goes to the base class, so the view keeps its normal
// navigation keys.
bool ListaOrdenesImportacion::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress &&
        MenuABM::Tecla(*static_cast<QKeyEvent *>(evento), *m_tabla,
                       [this](const QString &codigo) { ProcesoOperacion(codigo); }))
        return true;
    // The observation is longer than its column: the tip shows it whole.
    if (objeto == m_tabla->Vista()->viewport() && evento->type() == QEvent::ToolTip) {
        const auto *ayuda = static_cast<QHelpEvent *>(evento);
        // The event's pos() is relative to the viewport, which is what indexAt() expects;
        // showText() below needs the global position instead.
        const QModelIndex i = m_tabla->Vista()->indexAt(ayuda->pos());
        const ModeloGrilla *m = m_tabla->Modelo();
        // The column is recognised by its field and not by its position, so reordering the table
        // in ColumnasCabeza does not move the tip to another column.
        if (m != nullptr && i.isValid() &&
            m_tabla->Columna(i.column()).DataField == QLatin1String("OBSERVACION")) {
            QToolTip::showText(ayuda->globalPos(),
                               m->Valor(i.row(), QStringLiteral("OBSERVACION")).toString(),
                               m_tabla->Vista());
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
