/*
 * Builds the selection panel of a listing window from field descriptions, fills its lists and
 * passes the period and choices on to the `CorridaListado` functions. Static helpers such as
 * CamposPeriodo return plain descriptions, which ArmoCampos joins into the table `m_campos`. The
 * filling, reading and running methods look controls up in that table by name, so a name in a
 * description has to match the one used later. ArmoCampos therefore comes first, then the filling,
 * then the reading and running. CorroFondos alone of the two runs takes nothing from the table.
 */
#include "VentanaListado.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Shared by the text, date and combo ranges, which differ only in `tipo`, `largo` and the
// mnemonics.
std::vector<Campos::Campo> rango(const QString &desde, const QString &hasta, const QString &marco,
                                 int largo, bool atajos, Campos::Tipo tipo)
{
    // With the ampersand "&Desde" claims Alt+D. Two such ranges in one window would compete for
    // the same key, so a range can go without.
    const QString atajo = atajos ? QStringLiteral("&") : QString();
    // Only the upper bound sets `alLado`, which keeps it on the row of the lower one; the order of
    // the two entries matters for that.
    return {{.nombre = desde,
             .etiqueta = atajo + QStringLiteral("Desde"),
             .tipo = tipo,
             .largo = largo,
             .marco = marco},
            {.nombre = hasta,
             .etiqueta = atajo + QStringLiteral("Hasta"),
             .tipo = tipo,
             .largo = largo,
             .alLado = true,
             .marco = marco}};
}

} // namespace

VentanaListado::VentanaListado(QWidget *padre, const QString &nombre, const QString &titulo)
    : VentanaCorrida(padre, nombre, titulo, QStringLiteral("PANEL"))
{
    // The panel takes its place above the buttons here, but gets its own layout only in
    // ArmoCampos.
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
}

// Defined here and not in the header because `m_campos` is a unique_ptr to a type the header only
// declares; deleting it needs the full `Campos::Tabla`.
VentanaListado::~VentanaListado() = default;

void VentanaListado::ArmoCampos(std::initializer_list<std::vector<Campos::Campo>> partes)
{
    // The parts are joined in the order given. That order shows on screen, since a field with
    // `alLado` goes beside the one declared just before it: CampoOrden belongs straight after
    // CampoUsuario.
    std::vector<Campos::Campo> campos;
    for (const std::vector<Campos::Campo> &parte : partes)
        campos.insert(campos.end(), parte.begin(), parte.end());
    // From here on the other methods may look fields up; before it `m_campos` is null and they
    // dereference it unchecked.
    m_campos = std::make_unique<Campos::Tabla>(m_panel, std::move(campos));
    m_campos->Habilito(Campos::Nuevo);
    // A Qt widget holds a single layout, so ArmoCampos is meant to run once per window.
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addLayout(m_campos->Disposicion());
}

std::vector<Campos::Campo> VentanaListado::CamposRango(const QString &desde, const QString &hasta,
                                                       const QString &marco, int largo, bool atajos)
{
    return rango(desde, hasta, marco, largo, atajos, Campos::Tipo::Texto);
}

// Works on widgets the caller already has, so it needs no table and adds nothing to `m_campos`.
QGroupBox *VentanaListado::MarcoRango(const QString &titulo, QWidget *desde, QWidget *hasta)
{
    return Campos::MarcoEnFila(titulo,
                               {RutinasGenerales::Rotulo(QStringLiteral("&Desde"), desde), desde,
                                RutinasGenerales::Rotulo(QStringLiteral("&Hasta"), hasta), hasta});
}

std::vector<Campos::Campo> VentanaListado::CamposPeriodo()
{
    return rango(QStringLiteral("TXTDesdeFecha"), QStringLiteral("TXTHastaFecha"),
                 QStringLiteral("Fecha"), 0, true, Campos::Tipo::Fecha);
}

// Goes without mnemonics, unlike the period and brand ranges, so it can share a window with them
// and leave Alt+D and Alt+H alone.
std::vector<Campos::Campo> VentanaListado::CamposTransporte(const QString &marco)
{
    return rango(QStringLiteral("COMDesdeTransporte"), QStringLiteral("COMHastaTransporte"), marco,
                 0, false, Campos::Tipo::Combo);
}

std::vector<Campos::Campo> VentanaListado::CamposMarca(const QString &marco)
{
    return rango(QStringLiteral("COMDesdeMarca"), QStringLiteral("COMHastaMarca"), marco, 0, true,
                 Campos::Tipo::Combo);
}

Campos::Campo VentanaListado::CampoSucursal()
{
    return {.nombre = QStringLiteral("COMSucursal"),
            .etiqueta = QStringLiteral("&Sucursal"),
            .tipo = Campos::Tipo::Combo};
}

Campos::Campo VentanaListado::CampoNivel()
{
    return {.nombre = QStringLiteral("SPNNivel"),
            .etiqueta = QStringLiteral("&Nivel de Información"),
            .tipo = Campos::Tipo::Giro};
}

// The letters in `letras` are what LeoPedidoItems compares: "2" gives currency 2, anything else
// currency 1.
Campos::Campo VentanaListado::CampoMoneda(const QString &etiqueta)
{
    return {.nombre = QStringLiteral("OPTMoneda"),
            .etiqueta = etiqueta,
            .tipo = Campos::Tipo::Opciones,
            .letras = QStringLiteral("12"),
            .alLado = true};
}

Campos::Campo VentanaListado::CampoUsuario()
{
    return {.nombre = QStringLiteral("COMUsuario"),
            .etiqueta = QStringLiteral("&Usuario"),
            .tipo = Campos::Tipo::Combo};
}

Campos::Campo VentanaListado::CampoOrden()
{
    return {.nombre = QStringLiteral("COMTipo"),
            .etiqueta = QStringLiteral("&Ordenado Por"),
            .tipo = Campos::Tipo::Combo,
            .alLado = true};
}

Campos::Campo VentanaListado::CampoValorizado(bool alLado)
{
    return {.nombre = QStringLiteral("CHKValorizado"),
            .etiqueta = QStringLiteral("&Valorizado"),
            .tipo = Campos::Tipo::Casilla,
            .alLado = alLado};
}

Campos::Campo VentanaListado::CampoResumen(bool alLado)
{
    return {.nombre = QStringLiteral("CHKResumen"),
            .etiqueta = QStringLiteral("&Resumen por Código"),
            .tipo = Campos::Tipo::Casilla,
            .alLado = alLado};
}

Campos::Campo VentanaListado::CampoTalles(const QString &marco, bool alLado)
{
    return {.nombre = QStringLiteral("CHKListaTalles"),
            .etiqueta = QStringLiteral("Listar &Talles"),
            .tipo = Campos::Tipo::Casilla,
            .alLado = alLado,
            .marco = marco};
}

// Entries are added to whatever the combo holds, and the first is chosen only once they are in.
// The combo is returned so that a caller can go on setting it up.
ComboMultiColumna *VentanaListado::LlenoCombo(const QString &nombre, const QStringList &entradas)
{
    auto *combo = m_campos->Control<ComboMultiColumna>(nombre);
    for (const QString &e : entradas)
        combo->AddItem(e);
    combo->setListIndex(0);
    return combo;
}

ListaOpciones *VentanaListado::Opciones(QWidget *padre, const char *nombre,
                                        std::initializer_list<const char *> items)
{
    return RutinasGenerales::ListaDeOpciones(nombre, items, padre);
}

// The texts go in the order of the field's `letras`: for `OPTMoneda`, "Moneda Local" stands at "1"
// and "Moneda Extranjera" at "2".
void VentanaListado::LlenoOpciones(const QString &nombre, const QStringList &textos)
{
    auto *o = m_campos->Control<ListaOpciones>(nombre);
    for (const QString &t : textos)
        o->AddItem(t);
    o->setListIndex(0);
}

void VentanaListado::PreparoNivel(const QString &nombre, int maximo)
{
    auto *nivel = m_campos->Control<QSpinBox>(nombre);
    // The range goes first because QSpinBox clamps values to the range in force. With `maximo` 9
    // the user can pick 1 to 9.
    nivel->setRange(1, maximo);
    nivel->setValue(1);
}

void VentanaListado::CargoSucursales()
{
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, QString());
    // The code before the semicolon is empty, so this entry stands for no particular branch. It
    // has to stay last, because PreparoItems finds it at ListCount() - 1.
    sucursal->AddItem(QStringLiteral(";Todas"));
    sucursal->setListIndex(0);
}

void VentanaListado::CargoTransportes()
{
    cargoRango(QStringLiteral("COMDesdeTransporte"), QStringLiteral("COMHastaTransporte"),
               QStringLiteral("07"), 3, 30);
}

void VentanaListado::CargoMarcas()
{
    cargoRango(QStringLiteral("COMDesdeMarca"), QStringLiteral("COMHastaMarca"),
               QStringLiteral("40"), 3, 20);
}

// Both names must be combos of the table. The coded table is read once, for the lower bound, and
// the upper one gets a copy, so the two lists match.
void VentanaListado::cargoRango(const QString &desde, const QString &hasta, const QString &familia,
                                int largoCodigo, int largoNombre)
{
    auto *primero = m_campos->Control<ComboMultiColumna>(desde);
    auto *ultimo = m_campos->Control<ComboMultiColumna>(hasta);
    RutinasDorsel::CargoComboTablas(*primero, familia, largoCodigo, largoNombre, QString());
    RutinasDorsel::CopioCombo(*primero, *ultimo);
    // The widest range is chosen to begin with: with five entries the bounds stand at indexes 0
    // and 4. An empty list gives -1 for the upper bound.
    primero->setListIndex(0);
    ultimo->setListIndex(ultimo->ListCount() - 1);
}

// Needs every field named here to be in the table, since the controls are dereferenced unchecked.
// The bounds are passed on as they stand, without comparing lower and upper.
void VentanaListado::LeoPedidoItems(PedidoItems &p) const
{
    const Campos::Tabla &c = *m_campos;
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString().trimmed();
    };
    p.desde = c.Valor(QStringLiteral("TXTDesdeFecha")).toDate();
    p.hasta = c.Valor(QStringLiteral("TXTHastaFecha")).toDate();
    p.desdeArticulo = texto("TXTCampo2");
    p.hastaArticulo = texto("TXTCampo3");
    p.desdeTransporte = texto("COMDesdeTransporte");
    p.hastaTransporte = texto("COMHastaTransporte");
    p.sucursal = texto("COMSucursal");
    // The user is taken from the text the combo shows, where the other combos are read through
    // `Valor`.
    p.usuario = c.Control<ComboMultiColumna>(QStringLiteral("COMUsuario"))->currentText().trimmed();
    p.orden = texto("COMTipo");
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    p.valorizado = c.Control<QCheckBox>(QStringLiteral("CHKValorizado"))->isChecked();
    // The whole condition decides between 2 and 1. A currency option left at "2" still counts as 1
    // when the listing is not valued, because the disabled list keeps its selection.
    p.moneda = p.valorizado && c.Letra(QStringLiteral("OPTMoneda")) == QLatin1String("2") ? 2 : 1;
    p.resumen = c.Control<QCheckBox>(QStringLiteral("CHKResumen"))->isChecked();
}

// Runs after ArmoCampos, with all the fields LeoPedidoItems reads plus `TXTCampo0` and `TXTCampo1`
// declared.
void VentanaListado::PreparoItems(const QStringList &ordenes, const PeriodoArea &periodo,
                                  const CorridaListado::ClaseDeCodigo &partes)
{
    CargoTransportes();
    CargoSucursales();
    // Every branch to begin with.
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    // CargoSucursales has just chosen the first branch; this moves the choice to "Todas", its last
    // entry.
    sucursal->setListIndex(sucursal->ListCount() - 1);
    RutinasGenerales::CargoComboUsuarios(
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMUsuario")), true, true, true, true);
    LlenoCombo(QStringLiteral("COMTipo"), ordenes);
    PreparoNivel(QStringLiteral("SPNNivel"), 9);
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extranjera")});
    QWidget *moneda = m_campos->Control(QStringLiteral("OPTMoneda"));
    // `toggled` fires only on a change, so the starting state has to be set by hand to match an
    // unticked "&Valorizado".
    moneda->setEnabled(false);
    connect(m_campos->Control<QCheckBox>(QStringLiteral("CHKValorizado")), &QCheckBox::toggled,
            moneda, &QWidget::setEnabled);
    PreparoPeriodo(periodo);
    const auto campo = [this](const char *nombre) {
        return m_campos->Control<EditTexto>(QLatin1String(nombre));
    };
    CorridaListado::PreparoCodigos(*this, *campo("TXTCampo0"), *campo("TXTCampo1"), partes, true);
    CorridaListado::PreparoCodigos(*this, *campo("TXTCampo2"), *campo("TXTCampo3"),
                                   CorridaListado::kArticulos, true);
    // Placed once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
}

void VentanaListado::PreparoRango(const QString &desde, const QString &hasta)
{
    CorridaListado::CopioDesde(*this, *m_campos->Control<EditTexto>(desde),
                               *m_campos->Control<EditTexto>(hasta));
}

// `m_cancelar` is handed over along with the two date fields.
void VentanaListado::PreparoPeriodo(const PeriodoArea &periodo)
{
    CorridaListado::PreparoPeriodo(*this, Fecha(QStringLiteral("TXTDesdeFecha")),
                                   Fecha(QStringLiteral("TXTHastaFecha")), m_cancelar, periodo);
}

// Hands out a reference, so the name must belong to a date field of the table; there is no null
// result to test.
EditFecha &VentanaListado::Fecha(const QString &nombre) const
{
    return *m_campos->Control<EditFecha>(nombre);
}

// The window must have declared CamposPeriodo, as both dates are looked up at each run. An omitted
// `controlo` goes on as an empty function.
void VentanaListado::Corro(const CorridaListado::Listado &listado,
                           const std::function<bool()> &controlo, const QString &destinos)
{
    CorridaListado::Corro(*this, Fecha(QStringLiteral("TXTDesdeFecha")),
                          Fecha(QStringLiteral("TXTHastaFecha")), m_corrida, listado, controlo,
                          destinos);
}

// Uses no period fields, so a window without them can run it. It shares `m_corrida` with Corro.
void VentanaListado::CorroFondos(const QString &titulo, const QString &tituloPregunta,
                                 const QString &moneda, const std::function<bool()> &controlo,
                                 const CorridaListado::ListadoFondos &listado)
{
    CorridaListado::CorroFondos(*this, m_corrida, titulo, tituloPregunta, moneda, controlo,
                                listado);
}
