/*
 * Builds the options window of a printed listing and turns what it shows into a print run. The
 * constructor lays out the fields, fills the list of codes and connects the accept button; from
 * then on Acepto reads the fields through Pedido, normalizes the request and hands it to the run
 * shared by the listings. The request is built afresh at each acceptance, so the window keeps no
 * second copy of its options.
 */
#include "FRMListadosItemsRecibidos.h"

#include "CodigosMovimiento.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "ListaDeSeleccion.h"
#include "TablaDeCampos.h"

#include <QPushButton>

namespace {

const QString kMarcoTransporte = QStringLiteral("&Transporte");

} // namespace

FRMListadosItemsRecibidos::FRMListadosItemsRecibidos(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosItemsRecibidos"),
                     QStringLiteral("Listados de Items de Recepción"))
{
    ArmoCampos({CamposPeriodo(),
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Proveedor"), 7),
                CamposRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"),
                            QStringLiteral("Número de Artículo"), 20, false),
                CamposTransporte(kMarcoTransporte),
                {CampoSucursal(), CodigosMovimiento::Campo(QStringLiteral("Código &Recepción")),
                 CampoUsuario(), CampoOrden(), CampoNivel(), CampoValorizado(false),
                 CampoMoneda(QStringLiteral("&Moneda Emisión")), CampoResumen(true)}});

    // The list is looked up by name among the fields, so it can be filled only after ArmoCampos
    // has laid them out.
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             QStringLiteral("P"));
    PreparoItems(ListadoItemsRecibidos::Ordenes(), DatosGenerales.PeriodoStock,
                 CorridaListado::kProveedores);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosItemsRecibidos::Acepto);
}

FRMListadosItemsRecibidos::~FRMListadosItemsRecibidos() = default;

ListadoItemsRecibidos::Pedido FRMListadosItemsRecibidos::Pedido() const
{
    const Campos::Tabla &c = Campos();
    ListadoItemsRecibidos::Pedido p;
    LeoPedidoItems(p);
    p.desdeProveedor = c.Valor(QStringLiteral("TXTCampo0")).toString().trimmed();
    p.hastaProveedor = c.Valor(QStringLiteral("TXTCampo1")).toString().trimmed();
    p.codigos =
        CodigosMovimiento::Elegidos(*c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")));
    return p;
}

void FRMListadosItemsRecibidos::Acepto()
{
    ListadoItemsRecibidos::Pedido p = Pedido();
    // Works on a local copy, so whatever it changes in the request leaves the ranges on screen as
    // typed.
    ListadoItemsRecibidos::Normalizo(p);
    Corro(CorridaListado::DelPedido(&ListadoItemsRecibidos::Imprimo, p));
}
