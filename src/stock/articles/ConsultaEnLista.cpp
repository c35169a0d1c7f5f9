/*
 * Shows the rows of a given statement in a grid and turns the chosen one into a text for the
 * caller. AbroLista keeps the answer function and opens the grid; Enter, a double click and the
 * accept button all end in Acepto, which asks that function about the current row. The result
 * travels in the global CodigoConsulta, emptied on opening and again on cancelling. AbroLista has
 * to run before a row can be accepted.
 */
#include "ConsultaEnLista.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"

#include <QEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

ConsultaEnLista::ConsultaEnLista(QWidget *padre, const QString &nombre, const QString &titulo)
    : QDialog(padre), m_tabla(new BrowseGrid(this))
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabla, 1);
    todo->addLayout(Botonera(aceptar, cancelar));
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, [this] { Acepto(); });
    connect(aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { reject(); });
}

ConsultaEnLista::~ConsultaEnLista() = default;

void ConsultaEnLista::AbroLista(const MovimientosStock::ConsultaLista &consulta,
                                const QString &nombreGrilla, Respuesta respuesta)
{
    m_respuesta = std::move(respuesta);
    RutinasGenerales::InicializoFormulario(this);
    CodigoConsulta.clear();
    m_estado = {.grilla = m_tabla,
                .conexion = &Gestion(),
                .select = consulta.seleccion,
                .where = consulta.condicion,
                .orden = consulta.orden,
                .valoresWhere = consulta.valores,
                .nombre = nombreGrilla};
    m_tabla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    RutinasGrilla::AbroGrilla(*this, m_estado);
    m_tabla->Vista()->installEventFilter(this);
}

void ConsultaEnLista::Reabro()
{
    RutinasGrilla::LimpioFiltroGrilla(*m_tabla, m_estado.filtro, m_estado.valoresFiltro);
    RutinasGrilla::AbroGrilla(*this, m_estado);
    m_tabla->setFocus();
}

void ConsultaEnLista::AgregoDebajo(BrowseGrid *detalle)
{
    m_detalle = detalle;
    // Position 1 lies between the list and the button row. The layout makes the detail grid a
    // child of the dialog, which then deletes it.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, detalle, 1);
    detalle->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    detalle->Vista()->installEventFilter(this);
    connect(detalle->Vista(), &QTableView::doubleClicked, this, [this] { Acepto(); });
}

void ConsultaEnLista::Acepto()
{
    const ModeloGrilla *m = m_tabla->Modelo();
    const int fila = m_tabla->FilaActual();
    if (m == nullptr || fila < 0 || fila >= m->rowCount())
        return;
    // An empty answer refuses the row: the dialog stays open and CodigoConsulta is left as it was.
    QString respuesta = m_respuesta(*m, fila);
    if (respuesta.isEmpty())
        return;
    CodigoConsulta = std::move(respuesta);
    accept();
}

// QDialog sends Escape and the window's close button through here too, so these ways out leave no
// text behind either.
void ConsultaEnLista::reject()
{
    CodigoConsulta.clear();
    QDialog::reject();
}

bool ConsultaEnLista::eventFilter(QObject *objeto, QEvent *evento)
{
    // The key is taken here before the view can use it; the detail grid is compared only once one
    // was added.
    if ((objeto == m_tabla->Vista() || (m_detalle != nullptr && objeto == m_detalle->Vista())) &&
        evento->type() == QEvent::KeyPress && RutinasGenerales::EsEnter(evento)) {
        Acepto();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
