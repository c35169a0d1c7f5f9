/*
 * Collects the filters of a listing of transitory payment orders and hands them to the listing
 * output. The constructor builds the supplier, date, branch and sort fields inside the base
 * window's panel. Aceptar gathers them through Pedido into one request and lets CorridaListado run
 * the listing with it.
 */
#include "FRMListadoOPTran.h"

#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

FRMListadoOPTran::FRMListadoOPTran(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadoOPTran"),
                     QStringLiteral("Ordenes de Pago Transitorias")),
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha), TXTSucursal(new QLineEdit),
      OPTOrden(new ListaOpciones(m_panel))
{
    for (int i = 0; i < 2; ++i) {
        TXTCampo[i] = new QLineEdit;
        TXTCampo[i]->setObjectName(QStringLiteral("TXTCampo") + QString::number(i));
    }
    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1], CorridaListado::kProveedores,
                                   false);
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    TXTSucursal->setObjectName(QStringLiteral("TXTSucursal"));
    TXTSucursal->setMaxLength(4);
    TXTSucursal->setInputMask(QStringLiteral("9999"));
    OPTOrden->setObjectName(QStringLiteral("OPTOrden"));
    // The position of each item is its meaning: Pedido turns the chosen index into a letter of
    // "NRA", so items and letters must keep the same order.
    for (const char *item : {"Número de Proveedor", "Razón Social", "Agrupación"})
        OPTOrden->AddItem(QString::fromUtf8(item));
    OPTOrden->setListIndex(0);
    m_cancelar->setProperty("Tag", QStringLiteral("EXIT"));

    auto *enPanel = new QGridLayout(m_panel);
    // The widgets are created without a parent and become children of m_panel when this grid takes
    // them. A null hasta leaves the third column empty, as for the branch.
    const auto fila = [enPanel](int f, const char *texto, QWidget *desde, QWidget *hasta) {
        enPanel->addWidget(RutinasGenerales::Rotulo(QString::fromUtf8(texto), desde), f, 0);
        enPanel->addWidget(desde, f, 1);
        if (hasta != nullptr)
            enPanel->addWidget(hasta, f, 2);
    };
    fila(0, "&Proveedor", TXTCampo[0], TXTCampo[1]);
    fila(1, "&Fecha", TXTDesdeFecha, TXTHastaFecha);
    fila(2, "&Sucursal", TXTSucursal, nullptr);
    enPanel->addWidget(OPTOrden, 3, 1, 1, 2);

    RutinasGenerales::InicializoFormulario(this);
    CorridaListado::PreparoPeriodo(*this, *TXTDesdeFecha, *TXTHastaFecha, m_cancelar,
                                   DatosGenerales.PeriodoProveedores);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoOPTran::Aceptar);
}

ListadoOPTran::Pedido FRMListadoOPTran::Pedido() const
{
    ListadoOPTran::Pedido p;
    p.desdeProveedor = TXTCampo[0]->text().trimmed();
    p.hastaProveedor = TXTCampo[1]->text().trimmed();
    p.desde = TXTDesdeFecha->Valor();
    p.hasta = TXTHastaFecha->Valor();
    p.sucursal = TXTSucursal->text().trimmed();
    // Index 1, "Razón Social", gives "R". The clamp keeps the index inside the three letters, so
    // an index of -1 falls back to "N".
    p.orden = QString(QStringLiteral("NRA").at(std::clamp(OPTOrden->ListIndex(), 0, 2)));
    return p;
}

// The request is taken once, before the run starts, while the date fields themselves are also
// passed to Corro.
void FRMListadoOPTran::Aceptar()
{
    const ListadoOPTran::Pedido p = Pedido();
    CorridaListado::Corro(*this, *TXTDesdeFecha, *TXTHastaFecha, m_corrida,
                          CorridaListado::DelPedido(&ListadoOPTran::Imprimo, p));
}
