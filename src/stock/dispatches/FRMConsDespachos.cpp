/*
 * Lists the dispatches and lots of one article and, below them, the stock of the current row. The
 * constructor reads the request from the shared CodigoConsulta, fills m_articulo and
 * m_estadoStock, and then opens the list through the base class with a function that turns the
 * chosen row into the answer. From then on each change of current row goes through muestroStock,
 * which queries again with the kept article.
 */
#include "FRMConsDespachos.h"

#include "BrowseGrid.h"
#include "CargaMovimiento.h"
#include "Conexiones.h"
#include "ConsultaArticulos.h"
#include "ConsultaDespachos.h"
#include "DatosGenerales.h"
#include "FRMConsultaArticulos.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesVentanas.h"

#include <QVBoxLayout>

namespace {

const QString kPosicion = QStringLiteral("Consulta Despachos\\");

} // namespace

FRMConsDespachos::FRMConsDespachos(QWidget *padre)
    : ConsultaEnLista(padre, QStringLiteral("FRMConsDespachos"),
                      QStringLiteral("Consulta de Despachos")),
      m_stock(new BrowseGrid(this))
{
    m_stock->setObjectName(QStringLiteral("TablaStockDesp"));
    // Index 1 puts the stock right after the first item of the layout made by the base class, so
    // this relies on that layout being a QVBoxLayout.
    qobject_cast<QVBoxLayout *>(layout())->insertWidget(1, m_stock, 1);
    const struct
    {
        const char *campo;
        const char *caption;
        QString formato;
    } columnas[] = {{"DESPACHO", "Despacho", {}},
                    {"PARTIDA", "Partida", {}},
                    {"FECHAVTO", "Vencimiento", {}},
                    {"FECENTRADA", "Ingreso", {}},
                    {"ORIGEN", "Origen", {}},
                    {"ADUANA", "Aduana", {}},
                    {"EMBARQUE", "Embarque", {}},
                    {"OBSER", "Observaciones", {}},
                    {"REGISTRO", "Deposito", {}},
                    {"BULTO", "Bultos", DatosGenerales.FormatoBultos},
                    {"UNIDAD", "Unidades", DatosGenerales.FormatoCantidades}};
    for (const auto &c : columnas)
        Tabla()->AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                                .Caption = QString::fromUtf8(c.caption),
                                .NumberFormat = c.formato});
    ColumnasStockPorDeposito(*m_stock, true);
    resize(760, 480);
    // Comes after resize(), so that a stored place and size win over the default of 760 by 480.
    RutinasGenerales::LeoPosicionVentana(this, kPosicion);
    const ConsultaDespachos::Pedido pedido = ConsultaDespachos::LeoPedido(CodigoConsulta);
    // The article and the stock's state are set before the list is opened, because a row made
    // current during the opening already calls muestroStock, which uses both.
    m_articulo = pedido.articulo;
    m_estadoStock = {.grilla = m_stock,
                     .conexion = &Gestion(),
                     .nombre = QStringLiteral("CONSULTA DESPACHOS\\STOCK")};
    // A row without a dispatch is never chosen and leaves the stock as it was shown.
    connect(Tabla(), &BrowseGrid::FilaActualCambiada, this, &FRMConsDespachos::muestroStock);
    AbroLista(ConsultaDespachos::Lista(pedido, DatosGenerales.FacSoloPedidos == u"S"),
              QStringLiteral("CONSULTA DESPACHOS"),
              [articulo = m_articulo](const ModeloGrilla &m, int fila) {
                  const QString despacho = m.Valor(fila, QStringLiteral("DESPACHO")).toString();
                  if (despacho.trimmed().isEmpty())
                      return QString();
                  // The article is captured by copy and comes from the request, as the list has no
                  // column for it.
                  return CargaMovimiento::RespuestaDespachos(
                      articulo, despacho, m.Valor(fila, QStringLiteral("PARTIDA")).toString());
              });
    RutinasGrilla::ConectoGrilla(*this, m_estadoStock);
}

FRMConsDespachos::~FRMConsDespachos() = default;

// Takes the row from the signal and ignores one outside the model, such as -1 when no row is
// current. The lot may be blank; the dispatch may not.
void FRMConsDespachos::muestroStock(int fila)
{
    const ModeloGrilla *m = Tabla()->Modelo();
    if (m == nullptr || fila < 0 || fila >= m->rowCount())
        return;
    const QString despacho = m->Valor(fila, QStringLiteral("DESPACHO")).toString().trimmed();
    if (despacho.isEmpty())
        return;
    // Every deposit that holds a row of it, an emptied one too.
    const ConsultaArticulos::Partes p = ConsultaArticulos::StockDeDespacho(
        m_articulo, despacho, m->Valor(fila, QStringLiteral("PARTIDA")).toString().trimmed(),
        ConsultaArticulos::Depositos::Todos);
    AbroSinTiempo(*this, m_estadoStock, p);
}

// Closed any way (a choice, Cancel, the window's close), its place is kept.
void FRMConsDespachos::done(int resultado)
{
    // Stored first, while the window still stands as the user left it, and whatever the result is.
    RutinasGenerales::GraboPosicionVentana(this, kPosicion);
    ConsultaEnLista::done(resultado);
}
