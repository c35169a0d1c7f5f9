#include "FRMListadosNovedades.h"

#include "CajaDeTexto.h"
#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "ConsultaContable.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <optional>

namespace {

const QString kMarcoCentros = QStringLiteral("Centro de Costos");
const QString kMarcoCuentas = QStringLiteral("Imputaciones");
const QString kMarcoOrden = QStringLiteral("&Orden");

} // namespace

FRMListadosNovedades::FRMListadosNovedades(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosNovedades"), ListadosNovedades::kTitulo)
{
    using Campos::Tipo;
    ArmoCampos({{{.nombre = QStringLiteral("COMTipo"),
                  .etiqueta = QStringLiteral("&Tipo de Listado"),
                  .tipo = Tipo::Combo},
                 {.nombre = QStringLiteral("CHKDetallado"),
                  .etiqueta = QStringLiteral("&Listado Detallado"),
                  .tipo = Tipo::Casilla,
                  .alLado = true},
                 {.nombre = QStringLiteral("COMOrden"), .tipo = Tipo::Combo, .marco = kMarcoOrden},
                 {.nombre = QStringLiteral("OPTMoneda"),
                  .etiqueta = QStringLiteral("&Moneda Impresión"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("12")}},
                CamposRango(QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
                            QStringLiteral("Número de Proveedor"), 20),
                CamposRango(QStringLiteral("TXTImputacion0"), QStringLiteral("TXTImputacion1"),
                            kMarcoCuentas, 12, false),
                CamposRango(QStringLiteral("TXTCostos0"), QStringLiteral("TXTCostos1"),
                            kMarcoCentros, 12, false),
                CamposPeriodo(),
                {CampoSucursal(),
                 CodigosMovimiento::Campo(QStringLiteral("Código &Movimiento")),
                 CampoNivel(),
                 {.nombre = QStringLiteral("CHKListaImputaciones"),
                  .etiqueta = QStringLiteral("Listar &Imputaciones"),
                  .tipo = Tipo::Casilla,
                  .marco = QStringLiteral("Opciones")},
                 {.nombre = QStringLiteral("CHKSinBalanceo"),
                  .etiqueta = QStringLiteral("Sin &Balanceo"),
                  .tipo = Tipo::Casilla,
                  .alLado = true,
                  .marco = QStringLiteral("Opciones")}}});

    auto *tipo = Campos().Control<ComboMultiColumna>(QStringLiteral("COMTipo"));
    for (const char *t : {"F", "C", "I"})
        tipo->AddItem(QLatin1String(t) + QLatin1Char(';') +
                      ListadosNovedades::Caption(QLatin1String(t)));
    // The perceptions suffered are those of the gross-income tax of this country alone.
    if (DatosGenerales.PAIS.trimmed().isEmpty())
        tipo->AddItem(QStringLiteral("P;") + ListadosNovedades::Caption(QStringLiteral("P")));
    tipo->setListIndex(0);
    auto *orden = Campos().Control<ComboMultiColumna>(QStringLiteral("COMOrden"));
    orden->AddItem(QStringLiteral("I;Imputación-Costos"));
    orden->AddItem(QStringLiteral("C;Costos-Imputación"));
    // Business areas are kept only in the accounting program's accounts.
    if (DatosGenerales.ImpProv == QLatin1String("C")) {
        orden->AddItem(QStringLiteral("M;Imputación-Area Negocio"));
        orden->AddItem(QStringLiteral("A;Area Negocio-Imputación"));
    }
    orden->setListIndex(0);
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Origen"), QStringLiteral("Ambas Monedas")});
    PreparoNivel(QStringLiteral("SPNNivel"), 9);
    CargoSucursales();

    PreparoPeriodo(DatosGenerales.PeriodoProveedores);
    CorridaListado::PreparoCodigos(*this, *Campos().Control<EditTexto>(QStringLiteral("TXTCampo0")),
                                   *Campos().Control<EditTexto>(QStringLiteral("TXTCampo1")),
                                   CorridaListado::kProveedores, true);
    PreparoRangosContables();
    CambioTipo();
    CambioOrden();
    // Prepared once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosNovedades::Acepto);
    connect(tipo, &QComboBox::currentIndexChanged, this, [this] { CambioTipo(); });
    connect(orden, &QComboBox::currentIndexChanged, this, [this] { CambioOrden(); });
    connect(Campos().Control<QCheckBox>(QStringLiteral("CHKListaImputaciones")),
            &QCheckBox::toggled, this, [this](bool marcada) {
                Campos().Control(QStringLiteral("CHKSinBalanceo"))->setEnabled(marcada);
            });
}

FRMListadosNovedades::~FRMListadosNovedades() = default;

void FRMListadosNovedades::PreparoRangosContables()
{
    // A right click opens the accounting lookup of the field's kind; a code chosen is put in
    // and the focus moves on. A double click on an upper bound copies its lower bound.
    for (const char *campo : {"TXTImputacion", "TXTCostos"}) {
        const bool cuenta = QLatin1String(campo) == QLatin1String("TXTImputacion");
        for (int i = 0; i < 2; ++i) {
            auto *c = Campos().Control<EditTexto>(QLatin1String(campo) + QString::number(i));
            CorridaListado::AlConsultar(*this, *c, [this, c, cuenta]() -> std::optional<QString> {
                const QString orden = Campos().Valor(QStringLiteral("COMOrden")).toString();
                const bool area = DatosGenerales.ImpProv == QLatin1String("C") &&
                                  (orden == QLatin1String("M") || orden == QLatin1String("A"));
                const QString elegido =
                    RutinasPemrin::ConsultoCuentasContables(cuenta ? QStringLiteral("CTA")
                                                            : area ? QStringLiteral("AN")
                                                                   : QStringLiteral("CC"),
                                                            c)
                        .trimmed();
                if (elegido.isEmpty())
                    return std::nullopt;
                return elegido;
            });
        }
        PreparoRango(QLatin1String(campo) + QLatin1Char('0'),
                     QLatin1String(campo) + QLatin1Char('1'));
    }
}

void FRMListadosNovedades::CambioTipo()
{
    const QString tipo = Campos().Valor(QStringLiteral("COMTipo")).toString();
    const bool imputaciones = tipo == QLatin1String("I");
    const bool comprobantes = tipo == QLatin1String("F") || tipo == QLatin1String("C");
    for (const QString &marco : {kMarcoCuentas, kMarcoCentros, kMarcoOrden})
        Campos().Marco(marco)->setEnabled(imputaciones);
    // The perceptions are in local currency only.
    auto *moneda = Campos().Control<ListaOpciones>(QStringLiteral("OPTMoneda"));
    moneda->setEnabled(tipo != QLatin1String("P"));
    if (!moneda->isEnabled())
        moneda->setListIndex(0);
    auto *detallado = Campos().Control<QCheckBox>(QStringLiteral("CHKDetallado"));
    auto *lista = Campos().Control<QCheckBox>(QStringLiteral("CHKListaImputaciones"));
    auto *balanceo = Campos().Control<QCheckBox>(QStringLiteral("CHKSinBalanceo"));
    for (QCheckBox *c : {detallado, lista, balanceo})
        c->setChecked(false);
    detallado->setEnabled(comprobantes);
    lista->setEnabled(comprobantes);
    detallado->setChecked(comprobantes && DatosGenerales.PAIS == QLatin1String("P"));
    balanceo->setEnabled(comprobantes && lista->isChecked());
    CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                             imputaciones ? QStringLiteral("AP") : QStringLiteral("PM"));
}

void FRMListadosNovedades::CambioOrden()
{
    const QString orden = Campos().Valor(QStringLiteral("COMOrden")).toString();
    const bool area = orden == QLatin1String("M") || orden == QLatin1String("A");
    Campos()
        .Marco(kMarcoCentros)
        ->setTitle(area ? QStringLiteral("Area de Negocio") : kMarcoCentros);
}

ListadosNovedades::Pedido FRMListadosNovedades::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString().trimmed();
    };
    const auto marcada = [&c](const char *nombre) {
        const auto *casilla = c.Control<QCheckBox>(QLatin1String(nombre));
        return casilla->isEnabled() && casilla->isChecked();
    };
    ListadosNovedades::Pedido p;
    static_cast<RangoComprobantesProveedor &>(p) = RangoComprobantesProveedor::Leo(c);
    p.tipo = texto("COMTipo");
    p.detallado = marcada("CHKDetallado");
    p.orden = texto("COMOrden");
    p.moneda = c.Letra(QStringLiteral("OPTMoneda"));
    if (p.tipo == QLatin1String("I")) {
        p.desdeCuenta = texto("TXTImputacion0");
        p.hastaCuenta = texto("TXTImputacion1");
        p.desdeCentro = texto("TXTCostos0");
        p.hastaCentro = texto("TXTCostos1");
    }
    p.listaImputaciones = marcada("CHKListaImputaciones");
    p.sinBalanceo = p.listaImputaciones && marcada("CHKSinBalanceo");
    return p;
}

void FRMListadosNovedades::Acepto()
{
    ListadosNovedades::Pedido p = Pedido();
    Corro([&p](RegistroListado &r, const std::function<bool()> &cancelo) {
        if (ListadosNovedades::ConPelicula())
            p.pelicula =
                Dialogos::InputBox(QStringLiteral("Ingrese el Nombre de la Pelicula a Listar"),
                                   QStringLiteral("Pelicula"), QString())
                    .value_or(QString())
                    .trimmed()
                    .toUpper();
        ListadosNovedades::Imprimo(r, p, cancelo);
    });
}
