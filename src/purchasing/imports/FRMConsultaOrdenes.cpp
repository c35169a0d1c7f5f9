/*
 * Lists import order versions and answers with the key of the chosen one, showing the details of
 * the current row in further tabs. The shared lookup text is read once, in the constructor, to
 * decide which versions to list. Choosing a tab makes cargoPestania take the key from the current
 * row and hand it to the detail object, which owns the other grids. Keys typed in the list or in
 * the items grid pass through eventFilter before the base class sees them.
 */
#include "FRMConsultaOrdenes.h"

#include "BrowseGrid.h"
#include "DetalleOrdenImportacion.h"
#include "GrillaArreglo.h"
#include "ListaOrdenesImportacion.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaArreglo.h"

#include <QKeyEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace OrdenesImportacion {

// Each part is trimmed, padded and cut to its width, so the result is always 12 characters and the
// parts can be found by position. Order "123", sequence "1" and a blank version give "123", five
// blanks, "1" and three blanks. A longer part loses its tail.
QString ClaveOrden::Texto() const
{
    return orden.trimmed().leftJustified(8, u' ', true) +
           secuencia.trimmed().leftJustified(2, u' ', true) +
           historico.trimmed().leftJustified(2, u' ', true);
}

// Splits at positions 0, 8 and 10. A text shorter than 12 is accepted: the parts beyond its end
// come back empty.
ClaveOrden ClaveOrden::De(const QString &texto)
{
    return {texto.mid(0, 8).trimmed(), texto.mid(8, 2).trimmed(), texto.mid(10, 2).trimmed()};
}

MovimientosStock::ConsultaLista ListaConsulta(bool recibibles)
{
    return {QStringLiteral("SELECT * FROM OICABEZA"),
            recibibles ? QStringLiteral("WHERE FECHAREC IS NULL AND APROBADA IS NOT NULL")
                       : QString(),
            QStringLiteral("ORDER BY ORDENIMP, SECUENCIA, HISTORICO"),
            {}};
}

} // namespace OrdenesImportacion

namespace {

const QString kPosicionConsultaOrdenes = QStringLiteral("Consulta Ordenes\\");

} // namespace

FRMConsultaOrdenes::FRMConsultaOrdenes(QWidget *padre)
    : ConsultaEnLista(padre, QStringLiteral("FRMConsultaOrdenes"),
                      QStringLiteral("Consulta de Ordenes de Importación")),
      m_pestanias(new QTabWidget(this)), m_detalle(std::make_unique<DetalleOrdenImportacion>(
                                             *this, QStringLiteral("Consulta Ordenes")))
{
    m_pestanias->setObjectName(QStringLiteral("TABDatos"));
    // The base class must have installed a QVBoxLayout, since the cast result is used directly.
    // The list is taken out of that layout before it becomes the first tab, and the tab widget
    // then fills its place.
    auto *todo = qobject_cast<QVBoxLayout *>(layout());
    todo->removeWidget(Tabla());
    m_pestanias->addTab(Tabla(), QStringLiteral(".&Ordenes de Importación"));
    m_detalle->AgregoPestanias(*m_pestanias);
    todo->insertWidget(0, m_pestanias, 1);
    OrdenesImportacion::ColumnasCabeza(*Tabla(), true);
    // The default size is set first so that a stored position and size can replace it.
    resize(900, 560);
    RutinasGenerales::LeoPosicionVentana(this, kPosicionConsultaOrdenes);
    const bool recibibles = CodigoConsulta.trimmed() == QLatin1String("R");
    // The lambda builds the answer for a row. A row without an order number answers empty instead
    // of 12 blanks, so a caller can test for no choice.
    AbroLista(OrdenesImportacion::ListaConsulta(recibibles), QStringLiteral("Consulta Ordenes"),
              [](const ModeloGrilla &m, int fila) {
                  const QString orden = m.Valor(fila, QStringLiteral("ORDENIMP")).toString();
                  if (orden.trimmed().isEmpty())
                      return QString();
                  return OrdenesImportacion::ClaveOrden{
                      orden, m.Valor(fila, QStringLiteral("SECUENCIA")).toString(),
                      m.Valor(fila, QStringLiteral("HISTORICO")).toString()}
                      .Texto();
              });
    // Connected after the tabs are added, because adding the first one already changes the current
    // tab and would trigger a load during construction.
    connect(m_pestanias, &QTabWidget::currentChanged, this, &FRMConsultaOrdenes::cargoPestania);
    m_detalle->Articulos()->Vista()->installEventFilter(this);
}

// Defined here because the header only forward-declares DetalleOrdenImportacion, and unique_ptr
// needs the complete type to delete it.
FRMConsultaOrdenes::~FRMConsultaOrdenes() = default;

GrillaArreglo *FRMConsultaOrdenes::TBLContenedores() const
{
    return m_detalle->Contenedores();
}

GrillaArreglo *FRMConsultaOrdenes::TBLArticulos() const
{
    return m_detalle->Articulos();
}

GrillaArreglo *FRMConsultaOrdenes::TBLGastos() const
{
    return m_detalle->Gastos();
}

// With no model or no valid current row the three key parts stay empty, and Cargo is still called
// with them.
void FRMConsultaOrdenes::cargoPestania(int pestania)
{
    const ModeloGrilla *m = Tabla()->Modelo();
    const int fila = Tabla()->FilaActual();
    QString orden, secuencia, historico;
    if (m != nullptr && fila >= 0 && fila < m->Cantidad()) {
        orden = m->Valor(fila, QStringLiteral("ORDENIMP")).toString().trimmed();
        secuencia = m->Valor(fila, QStringLiteral("SECUENCIA")).toString().trimmed();
        historico = m->Valor(fila, QStringLiteral("HISTORICO")).toString().trimmed();
    }
    m_detalle->Cargo(pestania, orden, secuencia, historico);
}

// The list searches by the typed letter and takes Control as the descending-sort marker; the
// items grid searches its lines by the typed letter.
bool FRMConsultaOrdenes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (RutinasGenerales::TeclaDeListaConsulta(objeto, evento, *Tabla(), [this] { Acepto(); }))
        return true;
    if (objeto == m_detalle->Articulos()->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // Only an unmodified letter or digit starts the search, so Ctrl and Alt shortcuts, and
        // shifted letters too, go on to the base class. A key used for the search is consumed.
        if (!tecla->text().isEmpty() && tecla->modifiers() == Qt::NoModifier &&
            tecla->text().at(0).isLetterOrNumber()) {
            RutinasGrilla::BuscoPorInicial(tecla->text().at(0), *m_detalle->Articulos());
            return true;
        }
    }
    return ConsultaEnLista::eventFilter(objeto, evento);
}

// The placement is saved before the base class closes the window, whatever the result.
void FRMConsultaOrdenes::done(int resultado)
{
    RutinasGenerales::GraboPosicionVentana(this, kPosicionConsultaOrdenes);
    ConsultaEnLista::done(resultado);
}
