/*
 * Shows the dispatches of one article in a grid and hands back the one chosen through the global
 * CodigoConsulta. The global carries the request in, is emptied once the query is built, and
 * carries the answer out: Acepto fills it and reject leaves it empty. The caller therefore has to
 * set it before building the dialog and read it after the dialog closes.
 */
#include "FRMConsDespachos.h"

#include "BrowseGrid.h"
#include "CargaMovimiento.h"
#include "Conexiones.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The article is the first 20 characters of the request, kept because the answer needs it after
// the global is cleared.
FRMConsDespachos::FRMConsDespachos(QWidget *padre)
    : QDialog(padre), m_articulo(CodigoConsulta.left(20).trimmed()), m_tabla(new BrowseGrid(this))
{
    setObjectName(QStringLiteral("FRMConsDespachos"));
    setWindowTitle(QStringLiteral("Consulta de Despachos"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    const struct
    {
        const char *campo;
        const char *caption;
    } columnas[] = {{"DESPACHO", "Despacho"},  {"PARTIDA", "Partida"}, {"FECHAVTO", "Vencimiento"},
                    {"FECENTRADA", "Ingreso"}, {"ORIGEN", "Origen"},   {"ADUANA", "Aduana"}};
    for (const auto &c : columnas)
        m_tabla->AgregoColumna(
            {.DataField = QString::fromLatin1(c.campo), .Caption = QString::fromUtf8(c.caption)});
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabla, 1);
    todo->addLayout(botones);
    resize(640, 360);
    RutinasGenerales::InicializoFormulario(this);

    const MovimientosStock::ConsultaLista c = CargaMovimiento::ConsultaDespachos(CodigoConsulta);
    // The query above takes the whole text, not just the article, so the global cannot be emptied
    // sooner.
    CodigoConsulta.clear();
    m_estado = {.grilla = m_tabla,
                .conexion = &Gestion(),
                .select = c.seleccion,
                .where = c.condicion,
                .orden = c.orden,
                .valoresWhere = c.valores,
                .nombre = QStringLiteral("Consulta de Despachos")};
    m_tabla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    RutinasGrilla::AbroGrilla(*this, m_estado);
    m_tabla->Vista()->installEventFilter(this);
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, [this] { Acepto(); });
    connect(aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { reject(); });
}

FRMConsDespachos::~FRMConsDespachos() = default;

void FRMConsDespachos::Acepto()
{
    const ModeloGrilla *m = m_tabla->Modelo();
    const int fila = m_tabla->FilaActual();
    // With an empty grid or no current row the dialog stays open and nothing is answered.
    if (m == nullptr || fila < 0 || fila >= m->rowCount())
        return;
    // The answer is in place before accept() closes the dialog. Both values are read by the field
    // names given to the columns.
    CodigoConsulta = CargaMovimiento::RespuestaDespachos(
        m_articulo, m->Valor(fila, QStringLiteral("DESPACHO")).toString(),
        m->Valor(fila, QStringLiteral("PARTIDA")).toString());
    accept();
}

void FRMConsDespachos::reject()
{
    // Escape passes here as well as the button, so a request or an answer never outlives a
    // cancelled dialog.
    CodigoConsulta.clear();
    QDialog::reject();
}

bool FRMConsDespachos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress &&
        RutinasGenerales::EsEnter(evento)) {
        // The key is consumed whether or not there was a row to accept, so it does not go on to
        // the table.
        Acepto();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
