#include "FRMListadosItemsRecibidos.h"

#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

const QString kMarcoTransporte = QStringLiteral("&Transporte");

} // namespace

FRMListadosItemsRecibidos::FRMListadosItemsRecibidos(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosItemsRecibidos"),
                     QStringLiteral("Listados de Items de Recepción"))
{
    using Campos::Tipo;
    ArmoCampos({CamposPeriodo(),
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Proveedor"), 7),
                CamposRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"),
                            QStringLiteral("Número de Artículo"), 20, false),
                CamposTransporte(kMarcoTransporte),
                {CampoSucursal(),
                 CodigosMovimiento::Campo(QStringLiteral("Código &Recepción")),
                 {.nombre = QStringLiteral("COMUsuario"),
                  .etiqueta = QStringLiteral("&Usuario"),
                  .tipo = Tipo::Combo},
                 {.nombre = QStringLiteral("COMTipo"),
                  .etiqueta = QStringLiteral("&Ordenado Por"),
                  .tipo = Tipo::Combo,
                  .alLado = true},
                 CampoNivel(),
                 {.nombre = QStringLiteral("CHKValorizado"),
                  .etiqueta = QStringLiteral("&Valorizado"),
                  .tipo = Tipo::Casilla},
                 {.nombre = QStringLiteral("OPTMoneda"),
                  .etiqueta = QStringLiteral("&Moneda Emisión"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("12"),
                  .alLado = true},
                 {.nombre = QStringLiteral("CHKResumen"),
                  .etiqueta = QStringLiteral("&Resumen por Código"),
                  .tipo = Tipo::Casilla,
                  .alLado = true}}});

    CargoTransportes();
    CargoSucursales();
    // Every branch to begin with.
    auto *sucursal = Campos().Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    sucursal->setListIndex(sucursal->ListCount() - 1);
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             QStringLiteral("P"));
    RutinasGenerales::CargoComboUsuarios(
        Campos().Control<ComboMultiColumna>(QStringLiteral("COMUsuario")), true, true, true, true);
    LlenoCombo(QStringLiteral("COMTipo"), ListadoItemsRecibidos::Ordenes());
    PreparoNivel(QStringLiteral("SPNNivel"), 9);
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extranjera")});
    Campos().Control(QStringLiteral("OPTMoneda"))->setEnabled(false);
    PreparoPeriodo(DatosGenerales.PeriodoStock);
    CorridaListado::PreparoCodigos(*this, *Campos().Control<EditTexto>(QStringLiteral("TXTCampo0")),
                                   *Campos().Control<EditTexto>(QStringLiteral("TXTCampo1")),
                                   CorridaListado::kProveedores, true);
    CorridaListado::PreparoCodigos(*this, *Campos().Control<EditTexto>(QStringLiteral("TXTCampo2")),
                                   *Campos().Control<EditTexto>(QStringLiteral("TXTCampo3")),
                                   CorridaListado::kArticulos, true);
    // Prepared once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosItemsRecibidos::Acepto);
    connect(Campos().Control<QCheckBox>(QStringLiteral("CHKValorizado")), &QCheckBox::toggled,
            Campos().Control(QStringLiteral("OPTMoneda")), &QWidget::setEnabled);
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
    ListadoItemsRecibidos::Normalizo(p);
    Corro([&p](RegistroListado &r, const std::function<bool()> &cancelo) {
        ListadoItemsRecibidos::Imprimo(r, p, cancelo);
    });
}
