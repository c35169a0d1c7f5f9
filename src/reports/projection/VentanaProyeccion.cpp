/*
 * Builds the request window that customer and supplier projections share, and hands the typed
 * values to the window of each side. The constructor makes the fields first, because the later
 * steps look the controls up by name; then it fills the options, sets the defaults and wires the
 * lookups. A change in the kind of listing reloads the analyses that can be chosen. The readers at
 * the end turn the controls into plain values, and PreparoCubetas decides from the analysis, the
 * output and the buckets whether the listing can run.
 */
#include "VentanaProyeccion.h"

#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasPemrinConsultas.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

bool clientes(VentanaProyeccion::Lado lado)
{
    return lado == VentanaProyeccion::Lado::Cliente;
}

} // namespace

VentanaProyeccion::VentanaProyeccion(QWidget *padre, const QString &nombre, const QString &titulo,
                                     Lado lado, const Campos::Campo &propio)
    : VentanaListado(padre, nombre, titulo)
{
    using Campos::Tipo;
    const QString numeros = clientes(lado) ? QStringLiteral("Número de Cliente")
                                           : QStringLiteral("Número de Proveedor");
    // Frame title and field length of each range. The position here gives the field numbers, and
    // PreparoRangos, texto() and LeoComunes count on them, so a new range goes at the end.
    std::vector<std::pair<QString, int>> rangos = {{numeros, 20},
                                                   {QStringLiteral("Razón Social"), 30},
                                                   {QStringLiteral("Código Agrupamiento"), 7}};
    // Customers get a fourth range, which becomes TXTCampo6 and TXTCampo7; in a supplier's window
    // those two controls do not exist.
    if (clientes(lado))
        rangos.emplace_back(QStringLiteral("Vendedor/Cobrador"), 3);
    std::vector<Campos::Campo> campos;
    campos.push_back({.nombre = QStringLiteral("TXTFechaRef"),
                      .etiqueta = QStringLiteral("&Fecha de Referencia"),
                      .tipo = Tipo::Fecha});
    // The ranges in frames side by side, each with its bounds one under the other, so that the
    // window fits a laptop's screen.
    int i = 0;
    // Two fields per range: the first makes TXTCampo0 and TXTCampo1, the third TXTCampo4 and
    // TXTCampo5. The even number is the lower bound, the odd one the upper.
    for (const auto &[marco, largo] : rangos) {
        campos.push_back({.nombre = QStringLiteral("TXTCampo%1").arg(i),
                          .etiqueta = QStringLiteral("&Desde"),
                          .largo = largo,
                          .alLado = i > 0,
                          .marco = marco});
        campos.push_back({.nombre = QStringLiteral("TXTCampo%1").arg(i + 1),
                          .etiqueta = QStringLiteral("&Hasta"),
                          .largo = largo,
                          .marco = marco});
        i += 2;
    }
    // The letters of an option field follow the order of the captions given to LlenoOpciones
    // below, so both must change together: in "NRAVC" the fourth letter, V, goes with "Vendedor".
    // A supplier's window drops the last two letters and the last two captions alike.
    ArmoCampos({campos,
                {{.nombre = QStringLiteral("OPTTipo"),
                  .etiqueta = QStringLiteral("&Tipo de Listado"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("PA")},
                 {.nombre = QStringLiteral("COMAnalisis"),
                  .etiqueta = QStringLiteral("&Tipo de Análisis"),
                  .tipo = Tipo::Combo},
                 {.nombre = QStringLiteral("OPTMoneda"),
                  .etiqueta = QStringLiteral("&Moneda Impresión"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("12")},
                 {.nombre = QStringLiteral("OPTTica"),
                  .etiqueta = QStringLiteral("&Tipo de Cuenta"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("CDA")},
                 {.nombre = QStringLiteral("OPTOrden"),
                  .etiqueta = QStringLiteral("&Ordenado Por "),
                  .tipo = Tipo::Opciones,
                  .letras = clientes(lado) ? QStringLiteral("NRAVC") : QStringLiteral("NRA")},
                 CampoNivel(),
                 {.nombre = QStringLiteral("TXTSaldo"),
                  .etiqueta = QStringLiteral("&Saldos Mayores"),
                  .tipo = Tipo::Moneda,
                  .mascara = QStringLiteral("###########0.00")},
                 CampoSucursal(),
                 {.nombre = QStringLiteral("CHKSalto"),
                  .etiqueta = QStringLiteral("Salto de &Hoja"),
                  .tipo = Tipo::Casilla},
                 propio}});
    LlenoOpciones(QStringLiteral("OPTTipo"),
                  {QStringLiteral("Proyección"), QStringLiteral("Antiguedad")});
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extranjera")});
    LlenoOpciones(QStringLiteral("OPTTica"),
                  {QStringLiteral("Cuenta Corriente"), QStringLiteral("Documentada"),
                   QStringLiteral("Ambas")});
    QStringList ordenes = {QStringLiteral("Número"), QStringLiteral("Razón Social"),
                           QStringLiteral("Agrupamiento")};
    if (clientes(lado))
        ordenes << QStringLiteral("Vendedor") << QStringLiteral("Cobrador");
    LlenoOpciones(QStringLiteral("OPTOrden"), ordenes);
    // Index 2 is "Ambas", the third caption, so both kinds of account are taken unless the user
    // narrows them.
    Campos().Control<ListaOpciones>(QStringLiteral("OPTTica"))->setListIndex(2);
    PreparoNivel(QStringLiteral("SPNNivel"), 5);
    Campos().Control<EditFecha>(QStringLiteral("TXTFechaRef"))->setValor(QDate::currentDate());
    CargoSucursales();
    // The first load is called by hand because the handler that reloads the analyses is connected
    // further down.
    CargoAnalisis();
    PreparoRangos(lado);
    RutinasGenerales::PreparoFecha(*this,
                                   *Campos().Control<EditFecha>(QStringLiteral("TXTFechaRef")),
                                   m_cancelar, Dialogos::Icono::Exclamacion);
    RutinasGenerales::CalculadoraConClicDerecho({Campos().Control(QStringLiteral("TXTSaldo"))});
    // The window is also the context of the connection, so Qt drops the handler when the window is
    // destroyed and the captured pointer is not used after that.
    connect(Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo")), &ListaOpciones::Cambio,
            this, [this] { CargoAnalisis(); });
}

VentanaProyeccion::~VentanaProyeccion() = default;

// Wires the lookups of the range fields, which must exist by now. The party numbers take the
// shared range lookup, fields 2 to 5 the loop below, and the customers' seller range a lookup of
// codes.
void VentanaProyeccion::PreparoRangos(Lado lado)
{
    const QString tipo = clientes(lado) ? QStringLiteral("C") : QStringLiteral("P");
    PreparoRangoConConsulta(this, Campos().Control<EditTexto>(QStringLiteral("TXTCampo0")),
                            Campos().Control<EditTexto>(QStringLiteral("TXTCampo1")), m_cancelar,
                            tipo);
    // A right click opens the party lookup: a name field takes the chosen party's name, a
    // grouping field keeps what it had; either way the focus moves on. A double click on an
    // upper bound copies its lower bound.
    for (int i = 2; i <= 5; ++i) {
        auto *campo = Campos().Control<EditTexto>(QStringLiteral("TXTCampo%1").arg(i));
        // Fields 2 and 3 hold names, 4 and 5 grouping codes.
        const bool nombre = i < 4;
        CorridaListado::AlConsultar(
            *this, *campo, [campo, nombre, tipo]() -> std::optional<QString> {
                // Read before the lookup, which is handed the field itself, so that a grouping
                // field can be given back its own text.
                const QString antes = campo->text();
                if (!RutinasPemrin::ConsultoGeneral(*campo, tipo))
                    return std::nullopt;
                // The lookup leaves its answer in a global array, so it is read at once, before
                // another lookup can replace it.
                return nombre ? RutinasGenerales::ParametrosTexto[0].trimmed() : antes;
            });
        // Odd numbers are upper bounds: at 3 the pair is TXTCampo2 and TXTCampo3, at 5 it is
        // TXTCampo4 and TXTCampo5. Pairing on the odd number wires each pair once.
        if (i % 2 == 1)
            PreparoRango(QStringLiteral("TXTCampo%1").arg(i - 1),
                         QStringLiteral("TXTCampo%1").arg(i));
    }
    // Suppliers have no fields 6 and 7, so what follows would look up controls that were not made.
    if (!clientes(lado))
        return;
    auto *desde = Campos().Control<EditTexto>(QStringLiteral("TXTCampo6"));
    auto *hasta = Campos().Control<EditTexto>(QStringLiteral("TXTCampo7"));
    CorridaListado::PreparoCodigos(*this, *desde, *hasta, CorridaListado::kVendedores, true);
    // A user bound to a seller projects that seller's customers only.
    const QString propio = VendedorDelUsuario();
    // Both bounds take the same code, which narrows the range to that seller, and the fields are
    // disabled so that the user cannot widen it. An empty code leaves the range free.
    if (!propio.isEmpty()) {
        desde->setText(propio);
        hasta->setText(propio);
        desde->setEnabled(false);
        hasta->setEnabled(false);
    }
}

// Refills the analysis combo for the kind now chosen. Any index but 1, even with nothing chosen
// yet, counts as a projection.
void VentanaProyeccion::CargoAnalisis()
{
    // Projections take their buckets from family 22, agings from family 23.
    const bool antiguedad =
        Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo"))->ListIndex() == 1;
    auto *combo = Campos().Control<ComboMultiColumna>(QStringLiteral("COMAnalisis"));
    // Emptied first, since this runs again at each change of kind and the rows of the other family
    // must not stay.
    combo->Clear();
    RutinasDorsel::CargoComboTablas(
        *combo, antiguedad ? QStringLiteral("23") : QStringLiteral("22"), 2, 30, QString());
}

// The order of the tests matters: a missing analysis stops the request before the output is asked
// for, and the buckets are read once the output was accepted. In those first two cases `cubetas`
// is left as it came.
bool VentanaProyeccion::PreparoCubetas(const QString &tipo, const QString &analisis,
                                       const QDate &referencia, ProyeccionSaldos::Cubetas &cubetas)
{
    if (analisis.isEmpty()) {
        Campos().Control(QStringLiteral("COMAnalisis"))->setFocus();
        return false;
    }
    return CorridaListado::PidoSalida(*this) &&
           ProyeccionSaldos::LeoCubetas(tipo, analisis, referencia, cubetas);
}

// `campo` is the number in the control's name, 0 to 5 on both sides and 6 and 7 for customers. The
// text is trimmed, so a field holding just blanks reads as empty.
QString VentanaProyeccion::texto(int campo) const
{
    return Campos().Valor(QStringLiteral("TXTCampo%1").arg(campo)).toString().trimmed();
}

// Gives the letter of the chosen option, taken from the `letras` declared for that field in the
// constructor.
QString VentanaProyeccion::letra(const char *nombre) const
{
    return Campos().Letra(QLatin1String(nombre));
}

// A value that cannot be read as a date comes back as an invalid QDate, not as today.
QDate VentanaProyeccion::referencia() const
{
    return Campos().Valor(QStringLiteral("TXTFechaRef")).toDate();
}

QString VentanaProyeccion::analisis() const
{
    return Campos().Valor(QStringLiteral("COMAnalisis")).toString().trimmed();
}

int VentanaProyeccion::nivel() const
{
    return Campos().Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
}

// A value that does not convert to a number reads as 0.
double VentanaProyeccion::saldosMayores() const
{
    return Campos().Valor(QStringLiteral("TXTSaldo")).toDouble();
}

QString VentanaProyeccion::sucursal() const
{
    return Campos().Valor(QStringLiteral("COMSucursal")).toString().trimmed();
}

bool VentanaProyeccion::salto() const
{
    return Campos().Control<QCheckBox>(QStringLiteral("CHKSalto"))->isChecked();
}
