/*
 * Lets the user pick one production order from a grid and hands its NUMERO back through the shared
 * CodigoConsulta. The constructor lays out the columns and buttons, clears that text and only then
 * opens the grid with the query parts that ValesProduccion::ConsultaOrdenes supplies. A double
 * click, Aceptar and Enter in the grid all end in Acepto, while Cancelar goes to reject, which
 * clears the text again. A caller can therefore tell a choice from a cancellation by the text
 * alone.
 */
#include "FRMConsultaOrdProd.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "ValesProduccion.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

FRMConsultaOrdProd::FRMConsultaOrdProd(QWidget *padre)
    : QDialog(padre), m_tabla(new BrowseGrid(this))
{
    setObjectName(QStringLiteral("FRMConsultaOrdProd"));
    setWindowTitle(QStringLiteral("Consulta de Ordenes de Producción"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    // The decimals follow the installation's setting: with DecimalCantidades 2 the pattern is
    // "#########,##0.00", and with 0 it ends at the units without a point.
    const QString cantidad =
        QStringLiteral("#########,##0") +
        (DatosGenerales.DecimalCantidades > 0
             ? QStringLiteral(".") + QString(DatosGenerales.DecimalCantidades, QLatin1Char('0'))
             : QString());
    const struct
    {
        const char *campo;
        const char *caption;
        int ancho; // twips
        bool numero;
    } columnas[] = {
        {"NUMERO", "Número", 1100, false},        {"ARTICULO", "Producto", 1600, false},
        {"DEPOSITO", "DP", 450, false},           {"APRODUCIR", "A Producir", 1300, true},
        {"UTILIZADO", "Producida", 1300, true},   {"UTILIZADOP", "Producida Parcial", 1800, true},
        {"FECEMISION", "Emisión", 1200, false},   {"FECTERMIN", "Terminación", 1300, false},
        {"FECAPROBADA", "Aprobada", 1200, false}, {"FECCIERRE", "Cierre", 1200, false},
        {"REFERENCIA", "Referencia", 2000, false}};
    for (const auto &c : columnas)
        m_tabla->AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                                .Caption = QString::fromUtf8(c.caption),
                                .Width = c.ancho,
                                .NumberFormat = c.numero ? cantidad : QString(),
                                .Alignment = c.numero ? Qt::AlignRight : Qt::AlignLeft});
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabla, 1);
    todo->addLayout(Botonera(aceptar, cancelar));
    resize(900, 380);
    RutinasGenerales::InicializoFormulario(this);

    const MovimientosStock::ConsultaLista c = ValesProduccion::ConsultaOrdenes();
    CodigoConsulta.clear();
    m_estado = {.grilla = m_tabla,
                .conexion = &Gestion(),
                .select = c.seleccion,
                .where = c.condicion,
                .orden = c.orden,
                .valoresWhere = c.valores,
                .nombre = QStringLiteral("Consulta de Ordenes de Produccion")};
    m_tabla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    RutinasGrilla::AbroGrilla(*this, m_estado);
    // The view receives the keys while it has the focus, so the filter has to sit on it for Enter
    // to choose a row.
    m_tabla->Vista()->installEventFilter(this);
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, [this] { Acepto(); });
    connect(aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { reject(); });
}

FRMConsultaOrdProd::~FRMConsultaOrdProd() = default;

void FRMConsultaOrdProd::Acepto()
{
    const ModeloGrilla *m = m_tabla->Modelo();
    const int fila = m_tabla->FilaActual();
    // With an empty grid or no current row nothing is chosen and the dialog stays open.
    if (m == nullptr || fila < 0 || fila >= m->rowCount())
        return;
    // Set before accept(), so that the number is already there when the dialog closes.
    CodigoConsulta = m->Valor(fila, QStringLiteral("NUMERO")).toString().trimmed();
    accept();
}

void FRMConsultaOrdProd::reject()
{
    // Qt also brings Escape and the window's close button here, so those ways out leave the text
    // empty too.
    CodigoConsulta.clear();
    QDialog::reject();
}

bool FRMConsultaOrdProd::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress &&
        RutinasGenerales::EsEnter(evento)) {
        // The key is consumed even when Acepto finds no row, so it does not go on to the view or
        // to a default button.
        Acepto();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
