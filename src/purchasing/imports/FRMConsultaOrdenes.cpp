#include "FRMConsultaOrdenes.h"

#include "BrowseGrid.h"
#include "ConfiguracionGrilla.h"
#include "GrillaArreglo.h"
#include "GrillasOrdenImportacion.h"
#include "ListaOrdenesImportacion.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaArreglo.h"
#include "TablasOrdenImportacion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace OrdenesImportacion {

QString ClaveOrden::Texto() const
{
    return orden.trimmed().leftJustified(8, u' ', true) +
           secuencia.trimmed().leftJustified(2, u' ', true) +
           historico.trimmed().leftJustified(2, u' ', true);
}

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

using namespace RutinasImportacion;

const QString kPosicionConsultaOrdenes = QStringLiteral("Consulta Ordenes\\");

// A read-only grid of the lookup's own over its lines, its layout and its toolkit menu under
// the name given.
GrillaArreglo *grillaDetalle(QWidget &ventana, const QString &nombre, const QString &diseno,
                             ArregloLineas &lineas, const QStringList &titulos)
{
    auto *g = new GrillaArreglo(&ventana);
    g->setObjectName(nombre);
    for (const QString &t : titulos)
        g->AgregoColumna({.DataField = t, .Caption = t, .Locked = true});
    g->setSoloLectura(true);
    lineas.Redimensiono(0, int(titulos.size()));
    g->Enlazo(&lineas);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*g, diseno);
    RutinasGrilla::ConectoMenuGrilla(ventana, *g, diseno);
    return g;
}

// The lines filled row by row, and the footers under their columns.
void llenoDetalle(GrillaArreglo &grilla, ArregloLineas &lineas,
                  const std::vector<QStringList> &filas, const QHash<int, QString> &pies = {})
{
    lineas.Redimensiono(int(filas.size()), lineas.Columnas());
    for (int f = 0; f < int(filas.size()); ++f)
        for (int c = 0; c < filas[std::size_t(f)].size() && c < lineas.Columnas(); ++c)
            lineas(f, c) = filas[std::size_t(f)][c];
    for (int c = 0; c < grilla.CantidadColumnas(); ++c) {
        ColumnaGrilla columna = grilla.Columna(c);
        columna.FooterText = pies.value(c);
        grilla.setColumna(c, columna);
    }
    grilla.Refresco();
}

} // namespace

FRMConsultaOrdenes::FRMConsultaOrdenes(QWidget *padre)
    : ConsultaEnLista(padre, QStringLiteral("FRMConsultaOrdenes"),
                      QStringLiteral("Consulta de Ordenes de Importación")),
      m_pestanias(new QTabWidget(this))
{
    m_contenedores = grillaDetalle(*this, QStringLiteral("TBLContenedores"),
                                   QStringLiteral("Consulta Ordenes/Contenedores"),
                                   m_lineasContenedores, TitulosContenedores());
    m_articulos = grillaDetalle(*this, QStringLiteral("TBLArticulos"),
                                QStringLiteral("Consulta Ordenes/Articulos"), m_lineasArticulos,
                                TitulosArticulos());
    m_gastos =
        grillaDetalle(*this, QStringLiteral("TBLGastos"), QStringLiteral("Consulta Ordenes/Gastos"),
                      m_lineasGastos, TitulosGastos());
    m_pestanias->setObjectName(QStringLiteral("TABDatos"));
    auto *todo = qobject_cast<QVBoxLayout *>(layout());
    todo->removeWidget(Tabla());
    m_pestanias->addTab(Tabla(), QStringLiteral(".&Ordenes de Importación"));
    m_pestanias->addTab(m_contenedores, QStringLiteral("Co&ntenedores"));
    m_pestanias->addTab(m_articulos, QStringLiteral("A&rtículos"));
    m_pestanias->addTab(m_gastos, QStringLiteral("&Gastos"));
    todo->insertWidget(0, m_pestanias, 1);
    OrdenesImportacion::ColumnasCabeza(*Tabla(), true);
    resize(900, 560);
    RutinasGenerales::LeoPosicionVentana(this, kPosicionConsultaOrdenes);
    const bool recibibles = CodigoConsulta.trimmed() == QLatin1String("R");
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
    connect(m_pestanias, &QTabWidget::currentChanged, this, &FRMConsultaOrdenes::cargoPestania);
    m_articulos->Vista()->installEventFilter(this);
}

FRMConsultaOrdenes::~FRMConsultaOrdenes() = default;

void FRMConsultaOrdenes::cargoPestania(int pestania)
{
    if (pestania == 0)
        return;
    const ModeloGrilla *m = Tabla()->Modelo();
    const int fila = Tabla()->FilaActual();
    QString orden, secuencia, historico;
    if (m != nullptr && fila >= 0 && fila < m->Cantidad()) {
        orden = m->Valor(fila, QStringLiteral("ORDENIMP")).toString().trimmed();
        secuencia = m->Valor(fila, QStringLiteral("SECUENCIA")).toString().trimmed();
        historico = m->Valor(fila, QStringLiteral("HISTORICO")).toString().trimmed();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<QStringList> filas;
    if (pestania == 1) {
        for (const ContenedorImportacion &k : CargoContenedoresOrden(orden, secuencia, historico))
            filas.push_back(FilaContenedor(k));
        llenoDetalle(*m_contenedores, m_lineasContenedores, filas);
    } else if (pestania == 2) {
        VectorArticulos a;
        const TotalesItems t = CargoItemsOrden(orden, secuencia, historico, a);
        for (const ArticuloImportacion &i : a)
            filas.push_back(FilaArticulo(i));
        llenoDetalle(*m_articulos, m_lineasArticulos, filas, t.Pies());
    } else {
        VectorGastos g;
        const TotalesGastos t = CargoGastosOrden(orden, secuencia, historico, g);
        for (const GastoImportacion &k : g)
            filas.push_back(FilaGasto(k));
        llenoDetalle(*m_gastos, m_lineasGastos, filas, t.Pies());
    }
    QApplication::restoreOverrideCursor();
}

// The list searches by the typed letter and takes Control as the descending-sort marker; the
// items grid searches its lines by the typed letter.
bool FRMConsultaOrdenes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (RutinasGenerales::TeclaDeListaConsulta(objeto, evento, *Tabla(), [this] { Acepto(); }))
        return true;
    if (objeto == m_articulos->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (!tecla->text().isEmpty() && tecla->modifiers() == Qt::NoModifier &&
            tecla->text().at(0).isLetterOrNumber()) {
            RutinasGrilla::BuscoPorInicial(tecla->text().at(0), *m_articulos);
            return true;
        }
    }
    return ConsultaEnLista::eventFilter(objeto, evento);
}

void FRMConsultaOrdenes::done(int resultado)
{
    RutinasGenerales::GraboPosicionVentana(this, kPosicionConsultaOrdenes);
    ConsultaEnLista::done(resultado);
}
