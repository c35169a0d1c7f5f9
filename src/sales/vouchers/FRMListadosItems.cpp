#include "FRMListadosItems.h"

#include "ClicDerecho.h"
#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

const QString kVendedorItems = QStringLiteral("Vendedor");
const QString kTransporteItems = QStringLiteral("&Transporte");

} // namespace

FRMListadosItems::FRMListadosItems(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosItems"),
                     QStringLiteral("Listados de Items de Facturación"))
{
    using Campos::Tipo;
    ArmoCampos({CamposPeriodo(),
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Cliente"), 7),
                CamposRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"),
                            QStringLiteral("Número de Artículo"), 20, false),
                CamposRango(QStringLiteral("TXTCampo4"), QStringLiteral("TXTCampo5"),
                            kVendedorItems, 3, false),
                CamposTransporte(kTransporteItems),
                {CodigosMovimiento::Campo(QStringLiteral("Código &Factura")),
                 CampoSucursal(),
                 {.nombre = QStringLiteral("COMUsuario"),
                  .etiqueta = QStringLiteral("&Usuario"),
                  .tipo = Tipo::Combo},
                 {.nombre = QStringLiteral("COMTipo"),
                  .etiqueta = QStringLiteral("&Ordenado Por"),
                  .tipo = Tipo::Combo,
                  .alLado = true},
                 CampoNivel(),
                 {.nombre = QStringLiteral("CHKResumen"),
                  .etiqueta = QStringLiteral("&Resumen por Código"),
                  .tipo = Tipo::Casilla},
                 {.nombre = QStringLiteral("CHKValorizado"),
                  .etiqueta = QStringLiteral("&Valorizado"),
                  .tipo = Tipo::Casilla,
                  .alLado = true},
                 {.nombre = QStringLiteral("OPTMoneda"),
                  .etiqueta = QStringLiteral("&Moneda Emisión"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("12"),
                  .alLado = true}}});

    CargoTransportes();
    CargoSucursales();
    // Every branch to begin with.
    auto *sucursal = Campos().Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    sucursal->setListIndex(sucursal->ListCount() - 1);
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             QStringLiteral("LITEMS"));
    RutinasGenerales::CargoComboUsuarios(
        Campos().Control<ComboMultiColumna>(QStringLiteral("COMUsuario")), true, true, true, true);
    LlenoCombo(QStringLiteral("COMTipo"), ListadoItems::Ordenes());
    PreparoNivel(QStringLiteral("SPNNivel"), 9);
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extranjera")});
    Campos().Control(QStringLiteral("OPTMoneda"))->setEnabled(false);
    PreparoPeriodo(DatosGenerales.PeriodoClientes);
    const auto campo = [this](int n) {
        return Campos().Control<EditTexto>(QStringLiteral("TXTCampo") + QString::number(n));
    };
    CorridaListado::PreparoCodigos(*this, *campo(0), *campo(1), CorridaListado::kClientes, true);
    CorridaListado::PreparoCodigos(*this, *campo(2), *campo(3), CorridaListado::kArticulos, true);
    // Sellers have no code levels: the look-up alone.
    PreparoRango(QStringLiteral("TXTCampo4"), QStringLiteral("TXTCampo5"));
    for (int n : {4, 5}) {
        EditTexto *c = campo(n);
        AlClicDerecho(c, [this, c](Qt::KeyboardModifiers) {
            CorridaListado::ConsultoCodigo(*this, *c, CorridaListado::kVendedores);
        });
    }
    if (const QString propio = VendedorDelUsuario(); !propio.isEmpty()) {
        Campos().setValor(QStringLiteral("TXTCampo4"), propio);
        Campos().setValor(QStringLiteral("TXTCampo5"), propio);
        Campos().Marco(kVendedorItems)->setEnabled(false);
    }
    // Prepared once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosItems::Acepto);
    connect(Campos().Control<QCheckBox>(QStringLiteral("CHKValorizado")), &QCheckBox::toggled,
            Campos().Control(QStringLiteral("OPTMoneda")), &QWidget::setEnabled);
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
    ListadoItems::Normalizo(p);
    Corro([&p](RegistroListado &r, const std::function<bool()> &cancelo) {
        ListadoItems::Imprimo(r, p, cancelo);
    });
}
