/*
 * Builds the options window for the listing of invoiced items and turns the choices into a
 * request. The constructor lays out the fields, fills the code list, binds the seller look-up to a
 * right click and connects the accept button; accepting reads the fields back, normalises the
 * request and runs the listing with it. The two halves meet only in field names such as TXTCampo4,
 * so a name changed in the layout must change where it is read too.
 */
#include "FRMListadosItems.h"

#include "ClicDerecho.h"
#include "CodigosMovimiento.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "PerfilUsuario.h"
#include "TablaDeCampos.h"

#include <QPushButton>

namespace {

// Both the label of the seller range and the key by which the constructor finds that frame to
// disable it.
const QString kVendedorItems = QStringLiteral("Vendedor");
const QString kTransporteItems = QStringLiteral("&Transporte");

} // namespace

FRMListadosItems::FRMListadosItems(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosItems"),
                     QStringLiteral("Listados de Items de Facturación"))
{
    ArmoCampos({CamposPeriodo(),
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Cliente"), 7),
                CamposRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"),
                            QStringLiteral("Número de Artículo"), 20, false),
                CamposRango(QStringLiteral("TXTCampo4"), QStringLiteral("TXTCampo5"),
                            kVendedorItems, 3, false),
                CamposTransporte(kTransporteItems),
                {CodigosMovimiento::Campo(QStringLiteral("Código &Factura")), CampoSucursal(),
                 CampoUsuario(), CampoOrden(), CampoNivel(), CampoResumen(false),
                 CampoValorizado(true), CampoMoneda(QStringLiteral("&Moneda Emisión"))}});

    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             QStringLiteral("LITEMS"));
    // Sellers have no code levels: the look-up alone.
    PreparoRango(QStringLiteral("TXTCampo4"), QStringLiteral("TXTCampo5"));
    // The handler keeps its own copy of the pointer c, because the loop variable is gone by the
    // time of the click.
    for (const char *nombre : {"TXTCampo4", "TXTCampo5"}) {
        EditTexto *c = Campos().Control<EditTexto>(QLatin1String(nombre));
        AlClicDerecho(c, [this, c](Qt::KeyboardModifiers) {
            CorridaListado::ConsultoCodigo(*this, *c, CorridaListado::kVendedores);
        });
    }
    // Both ends get the same code, which narrows the range to that one seller; an empty answer
    // leaves it open.
    if (const QString propio = VendedorDelUsuario(); !propio.isEmpty()) {
        Campos().setValor(QStringLiteral("TXTCampo4"), propio);
        Campos().setValor(QStringLiteral("TXTCampo5"), propio);
        Campos().Marco(kVendedorItems)->setEnabled(false);
    }
    PreparoItems(ListadoItems::Ordenes(), DatosGenerales.PeriodoClientes,
                 CorridaListado::kClientes);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosItems::Acepto);
}

FRMListadosItems::~FRMListadosItems() = default;

ListadoItems::Pedido FRMListadosItems::Pedido() const
{
    const Campos::Tabla &c = Campos();
    ListadoItems::Pedido p;
    LeoPedidoItems(p);
    p.desdeCliente = c.Valor(QStringLiteral("TXTCampo0")).toString().trimmed();
    p.hastaCliente = c.Valor(QStringLiteral("TXTCampo1")).toString().trimmed();
    p.desdeVendedor = c.Valor(QStringLiteral("TXTCampo4")).toString().trimmed();
    p.hastaVendedor = c.Valor(QStringLiteral("TXTCampo5")).toString().trimmed();
    p.codigos =
        CodigosMovimiento::Elegidos(*c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")));
    return p;
}

void FRMListadosItems::Acepto()
{
    ListadoItems::Pedido p = Pedido();
    // Only this local copy is normalised, so Pedido() keeps giving the ranges as typed.
    ListadoItems::Normalizo(p);
    Corro(CorridaListado::DelPedido(&ListadoItems::Imprimo, p));
}
