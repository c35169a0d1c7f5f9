/*
 * Builds the entry form from a list of field descriptions, fills its combos, and turns what is
 * entered into the parameters of one generation run. The constructor does the wiring. After it the
 * fields are reached by name through Campos(), so the names in the description list, the
 * constructor and Acepto have to agree. Acepto copies the controls into a Parametros value before
 * the run, so the run works on that copy and not on the screen. The run gets one callback that
 * asks about cancelling and another that prints a generated order, and its result becomes the
 * closing message.
 */
#include "FRMAltaOrdCompras.h"

#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "GeneracionOrdenes.h"
#include "RestriccionesUsuarios.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

const QString kMarcoOrden = QStringLiteral("Orden de Compra");
const QString kMarcoFecha = QStringLiteral("Fecha Planilla");
const QString kMarcoPlanilla = QStringLiteral("Planilla");

// The two date fields come from DesdeFecha and HastaFecha, so their names are not spelled out
// here; the constructor and Acepto reach them as TXTDesdeFecha and TXTHastaFecha. The order of the
// list is the order of the fields, and `alLado` puts a field beside the one before it.
std::vector<Campos::Campo> camposAltaOrdenes()
{
    using Campos::Tipo;
    return {
        {.nombre = QStringLiteral("COMSucursal"),
         .etiqueta = QStringLiteral("&Sucursal"),
         .tipo = Tipo::Combo,
         .marco = kMarcoOrden},
        {.nombre = QStringLiteral("COMDeposito"),
         .etiqueta = QStringLiteral("D&epósito"),
         .tipo = Tipo::Combo,
         .marco = kMarcoOrden},
        {.nombre = QStringLiteral("COMCodMovimiento"),
         .etiqueta = QStringLiteral("Códi&go"),
         .tipo = Tipo::Combo,
         .marco = kMarcoOrden},
        {.nombre = QStringLiteral("COMOperacion"),
         .etiqueta = QStringLiteral("&Operación"),
         .tipo = Tipo::Combo,
         .marco = kMarcoOrden},
        {.nombre = QStringLiteral("COMImpresion"),
         .etiqueta = QStringLiteral("&Moneda de Impresión"),
         .tipo = Tipo::Combo,
         .marco = kMarcoOrden},
        {.nombre = QStringLiteral("CHKAcumular"),
         .etiqueta = QStringLiteral("A&grupar Artículos Iguales en la O.C."),
         .tipo = Tipo::Casilla,
         .marco = kMarcoOrden},
        {.nombre = QStringLiteral("CHKImprimir"),
         .etiqueta = QStringLiteral("&Imprimir Orden de Compra"),
         .tipo = Tipo::Casilla,
         .marco = kMarcoOrden},
        {.nombre = QStringLiteral("CHKAcumularImpresion"),
         .etiqueta = QStringLiteral("A&grupar Artículos Iguales en la Impresión"),
         .tipo = Tipo::Casilla,
         .marco = kMarcoOrden},
        Campos::DesdeFecha(kMarcoFecha),
        Campos::HastaFecha(kMarcoFecha),
        {.nombre = QStringLiteral("TXTCampo0"),
         .etiqueta = QStringLiteral("&Desde"),
         .largo = 12,
         .marco = kMarcoPlanilla},
        {.nombre = QStringLiteral("TXTCampo1"),
         .etiqueta = QStringLiteral("&Hasta"),
         .largo = 12,
         .alLado = true,
         .marco = kMarcoPlanilla},
    };
}

} // namespace

// m_campos must be created before the first use of Campos(), which dereferences it without a
// check.
FRMAltaOrdCompras::FRMAltaOrdCompras(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMAltaOrdCompras"), GeneracionOrdenes::kTitulo,
                     QStringLiteral("Panel"))
{
    setModal(true);
    m_campos = std::make_unique<Campos::Tabla>(m_panel, camposAltaOrdenes());
    m_campos->Habilito(Campos::Nuevo);
    Disposicion(m_campos->Disposicion());
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMAltaOrdCompras::Acepto);

    Campos::Tabla &c = Campos();
    const auto combo = [&c](const char *nombre) {
        return c.Control<ComboMultiColumna>(QLatin1String(nombre));
    };
    // Each list is loaded first and then has its restricted entries taken out; the other way round
    // there would be nothing to take out yet.
    ComboMultiColumna &deposito = *combo("COMDeposito");
    RutinasDorsel::CargoComboTablas(deposito, QStringLiteral("15"), 2, 15, QStringLiteral("DREC"));
    RutinasDorsel::QuitoItemsRestringidos(deposito, QStringLiteral("D"), 2);
    ComboMultiColumna &codigo = *combo("COMCodMovimiento");
    RutinasDorsel::CargoComboTablas(codigo, QStringLiteral("12"), 2, 15, QStringLiteral("OC"));
    RutinasDorsel::QuitoItemsRestringidos(codigo, QStringLiteral("C"), 2);
    RutinasDorsel::CargoComboTablas(*combo("COMOperacion"), QStringLiteral("25"), 2, 20, {});
    // Added after the restricted codes are taken out, so that pass does not see it. Nothing stands
    // before the semicolon: the entry carries no movement code, yet it counts as a chosen row in
    // Acepto's check.
    codigo.AddItem(QStringLiteral(";Usar el Código del Proveedor"));
    ComboMultiColumna &sucursal = *combo("COMSucursal");
    RutinasDorsel::CargoComboTablas(sucursal, QStringLiteral("26"), 4, 20, QStringLiteral("NFE"));
    RutinasDorsel::QuitoItemsRestringidos(sucursal, QStringLiteral("S"), 4);
    // The branch is preset before the combo is possibly locked. With IngresaSucursal other than
    // "S" the user keeps this preset.
    sucursal.setValor(DatosGenerales.Sucursal);
    sucursal.setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    // Both ends start at today, so an untouched range covers a single day.
    for (const char *fecha : {"TXTDesdeFecha", "TXTHastaFecha"})
        c.Control<EditFecha>(QLatin1String(fecha))->setValor(QDate::currentDate());
    ComboMultiColumna &impresion = *combo("COMImpresion");
    impresion.Clear();
    impresion.ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    impresion.setColWidths(QStringLiteral("1;0")); // the letter is the value, not shown
    for (const char *moneda : {"Local;L", "Extranjera;E", "Según Moneda de Origen;O"})
        impresion.AddItem(QString::fromUtf8(moneda));
    // The value is matched by its letter, so "O" selects "Según Moneda de Origen". Acepto does not
    // check this combo for a choice and relies on this preset.
    impresion.setValor(QStringLiteral("O"));

    // Gathering on paper only where the orders print.
    auto *agrupaImpresion = c.Control<QCheckBox>(QStringLiteral("CHKAcumularImpresion"));
    // `toggled` reports changes and not the initial state, so the starting state has to be set by
    // hand.
    agrupaImpresion->setEnabled(false);
    connect(c.Control<QCheckBox>(QStringLiteral("CHKImprimir")), &QCheckBox::toggled, this,
            [agrupaImpresion](bool imprime) {
                // The tick is cleared as well as locked, because Acepto reads isChecked() whether
                // or not the box is enabled; a tick left behind would still be passed on.
                if (!imprime)
                    agrupaImpresion->setChecked(false);
                agrupaImpresion->setEnabled(imprime);
            });
    RutinasGenerales::PreparoFechasYNumeros(*this, c, m_cancelar, Dialogos::Icono::Exclamacion);
    CorridaListado::CopioDesde(*this, *c.Control<EditTexto>(QStringLiteral("TXTCampo0")),
                               *c.Control<EditTexto>(QStringLiteral("TXTCampo1")));
}

// Defined here, where Campos::Tabla is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
FRMAltaOrdCompras::~FRMAltaOrdCompras() = default;

// The checks stop at the first failure and put the focus on the field concerned: the date range,
// then the four combos. Nothing has been run or changed when one of them returns.
void FRMAltaOrdCompras::Acepto()
{
    Campos::Tabla &c = Campos();
    GeneracionOrdenes::Parametros p;
    p.desdeFecha = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hastaFecha = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    if (!RutinasGenerales::ControloRangoFechas(p.desdeFecha, p.hastaFecha)) {
        c.Control(QStringLiteral("TXTHastaFecha"))->setFocus();
        return;
    }
    const auto combo = [&c](const char *nombre) {
        return c.Control<ComboMultiColumna>(QLatin1String(nombre));
    };
    // A negative ListIndex means that no row is chosen. The test looks at the row and not at its
    // value, so the entry for the supplier's own code passes although its code is blank.
    for (const char *nombre : {"COMSucursal", "COMDeposito", "COMCodMovimiento", "COMOperacion"})
        if (combo(nombre)->ListIndex() < 0) {
            combo(nombre)->setFocus();
            return;
        }
    auto *hasta = c.Control<EditTexto>(QStringLiteral("TXTCampo1"));
    p.desdePlanilla = c.Control<EditTexto>(QStringLiteral("TXTCampo0"))->text();
    p.hastaPlanilla = hasta->text();
    // p already holds the text as typed, so this changes the field on screen and not the
    // parameters: a blank upper number goes to GeneroOrdenes blank.
    if (p.hastaPlanilla.trimmed().isEmpty())
        hasta->setText(GeneracionOrdenes::BordePlanilla({}, true));
    p.sucursal = combo("COMSucursal")->Valor().trimmed();
    p.deposito = combo("COMDeposito")->Valor().trimmed();
    p.codigo = combo("COMCodMovimiento")->Valor().trimmed();
    p.operacion = combo("COMOperacion")->Valor().trimmed();
    p.monedaImpresion = combo("COMImpresion")->Valor().trimmed();
    p.acumular = c.Control<QCheckBox>(QStringLiteral("CHKAcumular"))->isChecked();
    p.imprimir = c.Control<QCheckBox>(QStringLiteral("CHKImprimir"))->isChecked();
    // Kept apart from p: the generation is not given this choice, just the callback that prints.
    const bool agrupaImpresion =
        c.Control<QCheckBox>(QStringLiteral("CHKAcumularImpresion"))->isChecked();
    // Declared outside the lambda because it is filled during the run and read after it. Both r
    // and p are captured by reference, so they have to stay alive until Corro returns.
    GeneracionOrdenes::Resultado r;
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        r = GeneracionOrdenes::GeneroOrdenes(
            p, cancelacionPedida, [agrupaImpresion](const GeneracionOrdenes::OrdenGenerada &o) {
                GeneracionOrdenes::ImprimoOrdenGenerada(o, agrupaImpresion);
            });
    });
    // Shown without testing how the run ended; the wording for each outcome is left to
    // MensajeFinal.
    Dialogos::MsgBox(GeneracionOrdenes::MensajeFinal(r), Dialogos::Icono::Exclamacion,
                     GeneracionOrdenes::kTitulo);
}
