/*
 * Builds the fields common to the novelties windows and wires their behaviour. A derived window
 * takes its fields from the `Campos...` functions, fills its lists and then calls
 * `PreparoNovedades`, which connects the look-ups, boxes and combos. From then on a new order runs
 * `cambioOrden` and a new kind runs the derived `CambioTipo`, for which `CambioComunes` resets the
 * currency and the boxes. Controls are found by name, so a name changed in a field list must
 * change wherever it is looked up.
 */
#include "VentanaNovedades.h"

#include "ComboMultiColumna.h"
#include "ConsultaContable.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <optional>

const QString VentanaNovedades::kMarcoCuentas = QStringLiteral("Imputaciones");
// Both the key by which the frame is found and its first caption. `cambioOrden` changes only the
// caption, so the key must stay as the fields were built with it.
const QString VentanaNovedades::kMarcoCentros = QStringLiteral("Centro de Costos");

VentanaNovedades::VentanaNovedades(QWidget *padre, const QString &nombre, const QString &titulo)
    : VentanaListado(padre, nombre, titulo)
{
}

VentanaNovedades::~VentanaNovedades() = default;

// The letters "12" of `OPTMoneda` go with the two entries that `PreparoNovedades` fills, in the
// same order: "1" the voucher's own currency, "2" both.
std::vector<Campos::Campo> VentanaNovedades::CamposTipo(const QString &marcoOrden)
{
    using Campos::Tipo;
    return {{.nombre = QStringLiteral("COMTipo"),
             .etiqueta = QStringLiteral("&Tipo de Listado"),
             .tipo = Tipo::Combo},
            {.nombre = QStringLiteral("CHKDetallado"),
             .etiqueta = QStringLiteral("&Listado Detallado"),
             .tipo = Tipo::Casilla,
             .alLado = true},
            {.nombre = QStringLiteral("COMOrden"), .tipo = Tipo::Combo, .marco = marcoOrden},
            {.nombre = QStringLiteral("OPTMoneda"),
             .etiqueta = QStringLiteral("&Moneda Impresión"),
             .tipo = Tipo::Opciones,
             .letras = QStringLiteral("12")}};
}

std::vector<Campos::Campo> VentanaNovedades::CamposContables()
{
    std::vector<Campos::Campo> c =
        CamposRango(QStringLiteral("TXTImputacion0"), QStringLiteral("TXTImputacion1"),
                    kMarcoCuentas, 12, false);
    for (Campos::Campo &campo : CamposRango(QStringLiteral("TXTCostos0"),
                                            QStringLiteral("TXTCostos1"), kMarcoCentros, 12, false))
        c.push_back(std::move(campo));
    return c;
}

std::vector<Campos::Campo> VentanaNovedades::CamposImputaciones(const QString &marco)
{
    return {{.nombre = QStringLiteral("CHKListaImputaciones"),
             .etiqueta = QStringLiteral("Listar &Imputaciones"),
             .tipo = Campos::Tipo::Casilla,
             .marco = marco},
            {.nombre = QStringLiteral("CHKSinBalanceo"),
             .etiqueta = QStringLiteral("Sin &Balanceo"),
             .tipo = Campos::Tipo::Casilla,
             .alLado = true,
             .marco = marco}};
}

// Needs the fields of the three functions above and also `TXTCampo0` and `TXTCampo1`, which they
// do not create. Call it once, since a second call would connect everything again and run `Acepto`
// twice per click. `CambioTipo` is pure in this class, so the call belongs in the derived window,
// not in this constructor.
void VentanaNovedades::PreparoNovedades(const PeriodoArea &periodo,
                                        const CorridaListado::ClaseDeCodigo &partes)
{
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Origen"), QStringLiteral("Ambas Monedas")});
    PreparoPeriodo(periodo);
    CorridaListado::PreparoCodigos(*this, *Campos().Control<EditTexto>(QStringLiteral("TXTCampo0")),
                                   *Campos().Control<EditTexto>(QStringLiteral("TXTCampo1")),
                                   partes, true);
    for (const char *campo : {"TXTImputacion", "TXTCostos"}) {
        const bool cuenta = QLatin1String(campo) == QLatin1String("TXTImputacion");
        for (int i = 0; i < 2; ++i) {
            auto *c = Campos().Control<EditTexto>(QLatin1String(campo) + QString::number(i));
            CorridaListado::AlConsultar(*this, *c, [this, c, cuenta]() -> std::optional<QString> {
                // The order is read when the look-up opens, not when it is connected, so the same
                // field follows the combo. With `ImpProv` "C", order "M" opens "AN" on the
                // `TXTCostos` fields and order "I" opens "CC"; the `TXTImputacion` fields open
                // "CTA" in any order.
                const QString orden = Campos().Valor(QStringLiteral("COMOrden")).toString();
                const bool area = DatosGenerales.ImpProv == QLatin1String("C") &&
                                  (orden == QLatin1String("M") || orden == QLatin1String("A"));
                const QString elegido =
                    RutinasPemrin::ConsultoCuentasContables(cuenta ? QStringLiteral("CTA")
                                                            : area ? QStringLiteral("AN")
                                                                   : QStringLiteral("CC"),
                                                            c)
                        .trimmed();
                // Leaving the look-up without a choice is returned as no value, which is not the
                // same as an empty code.
                if (elegido.isEmpty())
                    return std::nullopt;
                return elegido;
            });
        }
        PreparoRango(QLatin1String(campo) + QLatin1Char('0'),
                     QLatin1String(campo) + QLatin1Char('1'));
    }
    connect(Campos().Control<QCheckBox>(QStringLiteral("CHKListaImputaciones")),
            &QCheckBox::toggled, this, [this](bool marcada) {
                Campos().Control(QStringLiteral("CHKSinBalanceo"))->setEnabled(marcada);
            });
    connect(Campos().Control<ComboMultiColumna>(QStringLiteral("COMOrden")),
            &QComboBox::currentIndexChanged, this, [this] { cambioOrden(); });
    // The signals only report later changes, so the state of the first order and kind is set by
    // hand.
    cambioOrden();
    CambioTipo();
    // Placed once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(Campos().Control<ComboMultiColumna>(QStringLiteral("COMTipo")),
            &QComboBox::currentIndexChanged, this, [this] { CambioTipo(); });
}

// Orders other than these four, such as "R" or "E" of the retentions, leave the caption as it was.
void VentanaNovedades::cambioOrden()
{
    const QString orden = Campos().Valor(QStringLiteral("COMOrden")).toString();
    if (orden == QLatin1String("I") || orden == QLatin1String("C"))
        Campos().Marco(kMarcoCentros)->setTitle(kMarcoCentros);
    else if (orden == QLatin1String("M") || orden == QLatin1String("A"))
        Campos().Marco(kMarcoCentros)->setTitle(QStringLiteral("Area de Negocio"));
}

void VentanaNovedades::CambioComunes(bool moneda, bool comprobantes)
{
    auto *opciones = Campos().Control<ListaOpciones>(QStringLiteral("OPTMoneda"));
    opciones->setEnabled(moneda);
    // A disabled option still has a value, so it goes back to the first entry, "Moneda Origen".
    if (!moneda)
        opciones->setListIndex(0);
    auto *detallado = Campos().Control<QCheckBox>(QStringLiteral("CHKDetallado"));
    auto *lista = Campos().Control<QCheckBox>(QStringLiteral("CHKListaImputaciones"));
    auto *balanceo = Campos().Control<QCheckBox>(QStringLiteral("CHKSinBalanceo"));
    // Cleared before the enabling below, so that no tick survives from the previous kind.
    for (QCheckBox *c : {detallado, lista, balanceo})
        c->setChecked(false);
    detallado->setEnabled(comprobantes);
    lista->setEnabled(comprobantes);
    // Must follow the clearing loop, which would undo the tick.
    detallado->setChecked(comprobantes && DatosGenerales.PAIS == QLatin1String("P"));
    // Unticking `CHKListaImputaciones` disables this box through its signal, but `toggled` is not
    // sent when the box was already clear, so it is disabled here in any case. It becomes
    // available again when the user ticks the other.
    balanceo->setEnabled(false);
}
