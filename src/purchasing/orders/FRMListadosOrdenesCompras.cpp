/*
 * Puts the options form together from the shared field makers of the listing window, keeps the
 * options in step with the chosen kind of listing, and turns them into a request to print.
 * CambioTipo opens or closes fields by kind, and Pedido applies the same test for the article
 * range, so texts left in a closed frame do not reach the listing. Acepto takes the request,
 * normalizes its own copy and hands it to Corro.
 */
#include "FRMListadosOrdenesCompras.h"

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "clsConexion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// These captions also serve as keys: the frames are found again by the same text through Marco(),
// so both uses have to share one constant.
const QString kMarcoArticulo = QStringLiteral("Artículo");
const QString kMarcoTalles = QStringLiteral("Talles");

} // namespace

FRMListadosOrdenesCompras::FRMListadosOrdenesCompras(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosOrdenesCompras"),
                     QStringLiteral("Listados de Ordenes de Compras"))
{
    using Campos::Tipo;
    // The fields TXTCampo0 to TXTCampo5 go in pairs, lower end first: supplier, number, article.
    // The constructor and Pedido rebuild these names from the number, so renumbering a field means
    // changing both.
    ArmoCampos({{{.nombre = QStringLiteral("COMTipo"),
                  .tipo = Tipo::Combo,
                  .marco = QStringLiteral("&Tipo de Listado")}},
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Proveedor"), 7),
                CamposRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"),
                            QStringLiteral("Número"), 12, false),
                CamposRango(QStringLiteral("TXTCampo4"), QStringLiteral("TXTCampo5"),
                            kMarcoArticulo, 20, false),
                CamposPeriodo(),
                {CampoTalles(kMarcoTalles, false),
                 {.nombre = QStringLiteral("COMCantidad"),
                  .etiqueta = QStringLiteral("Ca&ntidad"),
                  .tipo = Tipo::Combo,
                  .alLado = true,
                  .marco = kMarcoTalles},
                 CampoNivel(),
                 CampoMoneda(QStringLiteral("&Moneda Impresión"))}});

    // Filled before CambioTipo runs below, since that reads the kind from this combo.
    auto *tipo = LlenoCombo(QStringLiteral("COMTipo"), ListadoOrdenesCompra::Tipos());
    auto *cantidad =
        LlenoCombo(QStringLiteral("COMCantidad"), ListadoOrdenesCompra::CantidadesTalles());
    // Starts closed and then follows the box CHKListaTalles, whose signal reports changes and not
    // its initial state.
    cantidad->setEnabled(false);
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extanjera")});
    PreparoNivel(QStringLiteral("SPNNivel"), 4);
    PreparoPeriodo(DatosGenerales.PeriodoStock);
    const auto campo = [this](int n) {
        return Campos().Control<EditTexto>(QStringLiteral("TXTCampo") + QString::number(n));
    };
    CorridaListado::PreparoCodigos(*this, *campo(0), *campo(1), CorridaListado::kProveedores, true);
    PreparoRango(QStringLiteral("TXTCampo2"), QStringLiteral("TXTCampo3"));
    CorridaListado::PreparoCodigos(*this, *campo(4), *campo(5), CorridaListado::kArticulos, true);
    // Sizes are listed only where the company keeps them.
    Campos().Marco(kMarcoTalles)->setEnabled(Gestion().Talle);
    // Called once by hand because the combo's signal is connected further down; without it the
    // article frame and the level would not match the kind shown at opening.
    CambioTipo();
    // Prepared once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosOrdenesCompras::Acepto);
    connect(tipo, &QComboBox::currentIndexChanged, this, [this] { CambioTipo(); });
    connect(Campos().Control<QCheckBox>(QStringLiteral("CHKListaTalles")), &QCheckBox::toggled,
            cantidad, &QWidget::setEnabled);
}

FRMListadosOrdenesCompras::~FRMListadosOrdenesCompras() = default;

// Kind "5" is the one that takes an article range, and kind "6" the one that fixes the level.
// After leaving "6" the level can be changed again but stays at 1 until the user moves it.
void FRMListadosOrdenesCompras::CambioTipo()
{
    const QString tipo = Campos().Valor(QStringLiteral("COMTipo")).toString();
    Campos().Marco(kMarcoArticulo)->setEnabled(tipo == QLatin1String("5"));
    // A reception sheet lists every order and item.
    auto *nivel = Campos().Control<QSpinBox>(QStringLiteral("SPNNivel"));
    nivel->setEnabled(tipo != QLatin1String("6"));
    if (tipo == QLatin1String("6"))
        nivel->setValue(1);
}

// Reads the controls without changing them. Texts are trimmed, so a field holding just blanks
// counts as empty.
ListadoOrdenesCompra::Pedido FRMListadosOrdenesCompras::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const QString &nombre) { return c.Valor(nombre).toString().trimmed(); };
    const auto campo = [&texto](int n) {
        return texto(QStringLiteral("TXTCampo") + QString::number(n));
    };
    ListadoOrdenesCompra::Pedido p;
    p.tipo = texto(QStringLiteral("COMTipo"));
    p.desdeProveedor = campo(0);
    p.hastaProveedor = campo(1);
    p.desdeNumero = campo(2);
    p.hastaNumero = campo(3);
    // For the other kinds the article range stays empty in the request, whatever is still typed in
    // the closed frame.
    if (p.tipo == QLatin1String("5")) {
        p.desdeArticulo = campo(4);
        p.hastaArticulo = campo(5);
    }
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    // Any answer other than "2" counts as 1, the local currency.
    p.moneda = c.Letra(QStringLiteral("OPTMoneda")) == QLatin1String("2") ? 2 : 1;
    // The company's setting is tested first, so a tick in the box has no effect where sizes are
    // not kept.
    p.talles =
        Gestion().Talle && c.Control<QCheckBox>(QStringLiteral("CHKListaTalles"))->isChecked();
    p.cantidad = texto(QStringLiteral("COMCantidad"));
    return p;
}

void FRMListadosOrdenesCompras::Acepto()
{
    // A copy of the options: the filler "z" below goes to the screen field, while p.hastaNumero is
    // still empty when Normalizo receives it. The twelve characters match the length given to the
    // number fields.
    ListadoOrdenesCompra::Pedido p = Pedido();
    // An empty upper number lists every number, and says so in its field.
    if (p.hastaNumero.isEmpty())
        Campos().setValor(QStringLiteral("TXTCampo3"), QString(12, QLatin1Char('z')));
    // Works on p in place, so it has to come before p is handed to DelPedido.
    ListadoOrdenesCompra::Normalizo(p);
    Corro(CorridaListado::DelPedido(&ListadoOrdenesCompra::Imprimo, p));
}
