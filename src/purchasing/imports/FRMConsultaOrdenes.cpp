#include "FRMConsultaOrdenes.h"

#include "BrowseGrid.h"
#include "ListaOrdenesImportacion.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasOrdenImportacion.h"

#include <QApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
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

QTableWidget *tablaDetalle(const QString &nombre, const QStringList &titulos)
{
    auto *t = new QTableWidget(0, int(titulos.size()));
    t->setObjectName(nombre);
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    return t;
}

void celda(QTableWidget &t, int fila, int columna, const QString &texto)
{
    t.setItem(fila, columna, new QTableWidgetItem(texto));
}

// The footers as the last row, under the columns of the grid they belong to.
void pies(QTableWidget &t, const QHash<int, QString> &valores)
{
    const int fila = t.rowCount();
    t.setRowCount(fila + 1);
    for (auto v = valores.cbegin(); v != valores.cend(); ++v)
        if (v.key() < t.columnCount())
            celda(t, fila, v.key(), v.value());
}

} // namespace

FRMConsultaOrdenes::FRMConsultaOrdenes(QWidget *padre)
    : ConsultaEnLista(padre, QStringLiteral("FRMConsultaOrdenes"),
                      QStringLiteral("Consulta de Ordenes de Importación")),
      m_pestanias(new QTabWidget(this)),
      m_contenedores(tablaDetalle(QStringLiteral("TBLContenedores"),
                                  {"Item", "Descripción", "Tipo", "Observaciones"})),
      m_articulos(tablaDetalle(QStringLiteral("TBLArticulos"),
                               {"Item", "Artículo", "Descripción", "Prs.", "Bultos", "Cantidad",
                                "Precio", "Total", "Calculado"})),
      m_gastos(tablaDetalle(QStringLiteral("TBLGastos"),
                            {"Item", "Descripción", "Atributo", "Porcentaje", "Calculado M.L.",
                             "Adicional M.L.", "Total M.L.", "Calculado M.E.", "Adicional M.E.",
                             "Total M.E.", "% s/Total"}))
{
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
}

FRMConsultaOrdenes::~FRMConsultaOrdenes() = default;

void FRMConsultaOrdenes::cargoPestania(int pestania)
{
    if (pestania == 0)
        return;
    const ModeloGrilla *m = Tabla()->Modelo();
    const int fila = Tabla()->FilaActual();
    QString orden, secuencia, historico;
    if (m != nullptr && fila >= 0 && fila < m->rowCount()) {
        orden = m->Valor(fila, QStringLiteral("ORDENIMP")).toString().trimmed();
        secuencia = m->Valor(fila, QStringLiteral("SECUENCIA")).toString().trimmed();
        historico = m->Valor(fila, QStringLiteral("HISTORICO")).toString().trimmed();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (pestania == 1) {
        const VectorContenedores c = CargoContenedoresOrden(orden, secuencia, historico);
        m_contenedores->setRowCount(int(c.size()));
        for (int f = 0; f < int(c.size()); ++f) {
            const ContenedorImportacion &k = c[std::size_t(f)];
            int col = 0;
            for (const QString &t : {k.item, k.descripcion, k.tipo, k.observaciones})
                celda(*m_contenedores, f, col++, t);
        }
    } else if (pestania == 2) {
        VectorArticulos a;
        const TotalesItems t = CargoItemsOrden(orden, secuencia, historico, a);
        m_articulos->setRowCount(int(a.size()));
        for (int f = 0; f < int(a.size()); ++f) {
            const ArticuloImportacion &i = a[std::size_t(f)];
            int col = 0;
            for (const QString &texto :
                 {i.item, i.articulo, i.descripcion, i.presentacion,
                  Texto(i.bultosARecibir, Clase::Bultos),
                  Texto(i.cantidadARecibir, Clase::Cantidades), Texto(i.precio, Clase::PreciosImp),
                  Texto(i.total, Clase::ImportesImp), Texto(i.calculado, Clase::ImportesImp)})
                celda(*m_articulos, f, col++, texto);
        }
        pies(*m_articulos, t.Pies());
    } else {
        VectorGastos g;
        const TotalesGastos t = CargoGastosOrden(orden, secuencia, historico, g);
        m_gastos->setRowCount(int(g.size()));
        for (int f = 0; f < int(g.size()); ++f) {
            const GastoImportacion &k = g[std::size_t(f)];
            int col = 0;
            for (const QString &texto :
                 {k.item, k.descripcion, k.atributo, Texto(k.porcentaje, Clase::Porcentajes),
                  Texto(k.calculadoML, Clase::Importes), Texto(k.adicionalML, Clase::Importes),
                  Texto(k.totalML, Clase::Importes), Texto(k.calculadoME, Clase::ImportesME),
                  Texto(k.adicionalME, Clase::ImportesME), Texto(k.totalME, Clase::ImportesME),
                  Texto(k.sobreTotal, Clase::Porcentajes)})
                celda(*m_gastos, f, col++, texto);
        }
        pies(*m_gastos, t.Pies());
    }
    QApplication::restoreOverrideCursor();
}

void FRMConsultaOrdenes::done(int resultado)
{
    RutinasGenerales::GraboPosicionVentana(this, kPosicionConsultaOrdenes);
    ConsultaEnLista::done(resultado);
}
