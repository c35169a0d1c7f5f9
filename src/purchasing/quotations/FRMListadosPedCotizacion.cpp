/*
 * Builds a panel of four from/to ranges and turns what they hold into one listing request. The
 * constructor creates the fields, prepares the date, code and number pairs with the shared
 * helpers, and connects the accept button to Aceptar. Aceptar takes the request through Pedido and
 * hands it to Corro with the two date fields. TXTCampo keeps its pairs by position: 0 and 1
 * suppliers, 2 and 3 request numbers, 4 and 5 articles.
 */
#include "FRMListadosPedCotizacion.h"

#include "CorridaListado.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

FRMListadosPedCotizacion::FRMListadosPedCotizacion(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosPedCotizacion"),
                     ListadoPedidosCotizacion::kTitulo),
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha)
{
    for (int i = 0; i < 6; ++i) {
        TXTCampo[i] = new QLineEdit;
        TXTCampo[i]->setObjectName(QStringLiteral("TXTCampo") + QString::number(i));
    }
    TXTCampo[2]->setMaxLength(8);
    TXTCampo[3]->setMaxLength(8);
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    auto *enPanel = new QGridLayout(m_panel);
    enPanel->addWidget(MarcoRango(QStringLiteral("Proveedor"), TXTCampo[0], TXTCampo[1]), 0, 0);
    enPanel->addWidget(
        MarcoRango(QStringLiteral("Número Pedido Cotización"), TXTCampo[2], TXTCampo[3]), 1, 0);
    enPanel->addWidget(
        MarcoRango(QStringLiteral("Fecha Pedido Cotización"), TXTDesdeFecha, TXTHastaFecha), 2, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("Artículo"), TXTCampo[4], TXTCampo[5]), 3, 0);
    RutinasGenerales::InicializoFormulario(this);

    // Both ends start at today, so an untouched form asks for a single day.
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    for (EditFecha *f : {TXTDesdeFecha, TXTHastaFecha})
        RutinasGenerales::PreparoFecha(*this, *f, m_cancelar, Dialogos::Icono::Exclamacion);
    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1], CorridaListado::kProveedores,
                                   true);
    CorridaListado::CopioDesde(*this, *TXTCampo[2], *TXTCampo[3]);
    CorridaListado::PreparoCodigos(*this, *TXTCampo[4], *TXTCampo[5], CorridaListado::kArticulos,
                                   true);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosPedCotizacion::Aceptar);
}

ListadoPedidosCotizacion::Pedido FRMListadosPedCotizacion::Pedido()
{
    // The upper number is filled in the field itself before the fields are copied, so the user
    // sees the bound that p.hastaNumero takes. The eight letters fill the length limit set in the
    // constructor. The other bounds are passed as they stand, blank or not.
    if (TXTCampo[3]->text().trimmed().isEmpty())
        TXTCampo[3]->setText(QStringLiteral("zzzzzzzz"));
    ListadoPedidosCotizacion::Pedido p;
    p.desdeProveedor = TXTCampo[0]->text();
    p.hastaProveedor = TXTCampo[1]->text();
    p.desdeNumero = TXTCampo[2]->text();
    p.hastaNumero = TXTCampo[3]->text();
    p.desde = TXTDesdeFecha->Valor();
    p.hasta = TXTHastaFecha->Valor();
    p.desdeFechaTexto = TXTDesdeFecha->Texto();
    p.hastaFechaTexto = TXTHastaFecha->Texto();
    p.desdeArticulo = TXTCampo[4]->text();
    p.hastaArticulo = TXTCampo[5]->text();
    return p;
}

void FRMListadosPedCotizacion::Aceptar()
{
    // The request is built once, from the fields as they are at the click, before the run begins.
    const ListadoPedidosCotizacion::Pedido p = Pedido();
    CorridaListado::Corro(*this, *TXTDesdeFecha, *TXTHastaFecha, m_corrida,
                          CorridaListado::DelPedido(&ListadoPedidosCotizacion::Imprimo, p));
}
