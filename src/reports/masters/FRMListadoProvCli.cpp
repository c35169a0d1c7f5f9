/*
 * Builds the request window of the customers' or suppliers' listings and turns what it holds into
 * one request for the printing code. The constructor fixes the side, lays the fields out from a
 * table, fills the option lists and defaults and connects the signals; after that, a change of
 * listing type just opens or closes fields. Accepting keeps a strict order: dates checked, output
 * asked, request read, labels' format stored, listing run. Fields are found by name string
 * throughout, so a renamed one must change in the table and in each lookup.
 */
#include "FRMListadoProvCli.h"

#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "DefinicionesOtros.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

using Campos::Tipo;

// Describes one date field for the table. The label is decoded as UTF-8 because it may carry
// accents ("Fecha &Ult. Facturación"); the name is read as Latin-1 and should stay plain ASCII.
Campos::Campo fecha(const char *nombre, const char *etiqueta, const QString &marco,
                    bool alLado = false)
{
    return {.nombre = QLatin1String(nombre),
            .etiqueta = QString::fromUtf8(etiqueta),
            .tipo = Tipo::Fecha,
            .alLado = alLado,
            .marco = marco};
}

} // namespace

// The side is taken from `ParametroFormulario` and the global emptied in the same step, so a
// window opened later without a side does not inherit "P". Any value but "P" means customers.
// `m_lado` has to be set before the body, where `Clientes()` decides captions, options and hidden
// fields.
FRMListadoProvCli::FRMListadoProvCli(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadoProvCli"), QString()),
      m_lado(std::exchange(ParametroFormulario, QString()) == QLatin1String("P")
                 ? ListadoProvCli::Lado::Proveedor
                 : ListadoProvCli::Lado::Cliente)
{
    const bool clientes = Clientes();
    const QString fechas =
        clientes ? QStringLiteral("Fecha Ultima Venta") : QStringLiteral("Fecha Ultima Compra");
    std::vector<Campos::Campo> rangos = CamposRango(
        QStringLiteral("TXTCampo0"), QStringLiteral("TXTCampo1"),
        clientes ? QStringLiteral("Número de Cliente") : QStringLiteral("Número de Proveedor"), 20);
    // Fields 2 to 7 are three from/to pairs with their frame and length. The seller pair is made
    // for suppliers too, because fields 6 and 7 are prepared below for both sides before their
    // frame is hidden.
    for (const auto &[desde, hasta, marco, largo] :
         {std::tuple{"TXTCampo2", "TXTCampo3", "Razón Social", 30},
          std::tuple{"TXTCampo4", "TXTCampo5", "Código Agrupamiento", 7},
          std::tuple{"TXTCampo6", "TXTCampo7", "Número de Vendedor", 3}})
        for (Campos::Campo &c : CamposRango(QLatin1String(desde), QLatin1String(hasta),
                                            QString::fromUtf8(marco), largo))
            rangos.push_back(std::move(c));
    // The `letras` of an option list go by position with the captions filled in below: index 1 of
    // `OPTTipo` is "E" and "Etiquetas". Reordering captions without the letters would send
    // `Pedido` the wrong choice.
    ArmoCampos({{{.nombre = QStringLiteral("OPTTipo"),
                  .etiqueta = QStringLiteral("&Tipo de Listado"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("ME")},
                 {.nombre = QStringLiteral("OPTOrden"),
                  .etiqueta = QStringLiteral("&Ordenado Por"),
                  .tipo = Tipo::Opciones,
                  .letras = clientes ? QStringLiteral("NRAV") : QStringLiteral("NRA"),
                  .alLado = true},
                 {.nombre = QStringLiteral("OPTEstado"),
                  .etiqueta = QStringLiteral("&Estado del Cliente"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("HIA")}},
                rangos,
                {{.nombre = QStringLiteral("TXTConstancia"),
                  .etiqueta = QStringLiteral("C&onstancia"),
                  .largo = 10,
                  .alLado = true},
                 fecha("TXTDesdeFecha", "&Desde", fechas),
                 fecha("TXTHastaFecha", "&Hasta", fechas, true),
                 {.nombre = QStringLiteral("CHKFacServ"),
                  .etiqueta = QStringLiteral("&Fact. Servicios"),
                  .tipo = Tipo::Casilla,
                  .marco = QStringLiteral("Servicios")},
                 fecha("TXTFecUtFac", "Fecha &Ult. Facturación", QStringLiteral("Servicios"), true),
                 {.nombre = QStringLiteral("SPNLineas"),
                  .etiqueta = QStringLiteral("Cantidad de &Líneas"),
                  .tipo = Tipo::Giro},
                 {.nombre = QStringLiteral("OPTEtiquetas"),
                  .etiqueta = QStringLiteral("&Formato Etiquetas"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("12"),
                  .alLado = true}}});
    setWindowTitle(clientes ? QStringLiteral("Listados de Clientes")
                            : QStringLiteral("Listados de Proveedores"));
    LlenoOpciones(QStringLiteral("OPTTipo"),
                  {QStringLiteral("Maestro"), QStringLiteral("Etiquetas")});
    QStringList ordenes{QStringLiteral("Número"), QStringLiteral("Razón Social"),
                        QStringLiteral("Agrupamiento")};
    // Suppliers get three captions, matching the three letters "NRA" of their table.
    if (clientes)
        ordenes << QStringLiteral("Vendedor");
    LlenoOpciones(QStringLiteral("OPTOrden"), ordenes);
    LlenoOpciones(
        QStringLiteral("OPTEstado"),
        {QStringLiteral("Habilitado"), QStringLiteral("Inhabilitado"), QStringLiteral("Ambos")});
    // Index 2 is "Ambos", letter "A", which adds no state condition to the query.
    Campos().setValor(QStringLiteral("OPTEstado"), 2);
    LlenoOpciones(QStringLiteral("OPTEtiquetas"),
                  {QStringLiteral("88 x 22 mm"), QStringLiteral("88 x 35 mm")});
    Campos().setValor(QStringLiteral("OPTEtiquetas"),
                      ListadoProvCli::FormatoEtiquetas() == QLatin1String("2") ? 1 : 0);
    // A third line per party shows the auxiliary fields, when the side has any.
    const auto auxiliares = DefinicionesOtros::LeoCamposAuxiliares(clientes ? QStringLiteral("C")
                                                                            : QStringLiteral("P"));
    const bool conAuxiliares = std::any_of(auxiliares.begin(), auxiliares.end(),
                                           [](const auto &c) { return !c.leyenda.isEmpty(); });
    auto *lineas = Campos().Control<QSpinBox>(QStringLiteral("SPNLineas"));
    // Without a captioned auxiliary field a third line would print nothing but its indent, so the
    // limit drops to 2.
    lineas->setRange(1, conAuxiliares ? 3 : 2);
    Fecha(QStringLiteral("TXTHastaFecha")).setValor(QDate(2050, 12, 31));
    Fecha(QStringLiteral("TXTFecUtFac")).setValor(QDate::currentDate());
    const CorridaListado::ClaseDeCodigo &partes =
        clientes ? CorridaListado::kClientes : CorridaListado::kProveedores;
    CorridaListado::PreparoCodigos(*this, *Campos().Control<EditTexto>(QStringLiteral("TXTCampo0")),
                                   *Campos().Control<EditTexto>(QStringLiteral("TXTCampo1")),
                                   partes, true);
    const auto campo = [this](int n) {
        return Campos().Control<EditTexto>(QStringLiteral("TXTCampo%1").arg(n));
    };
    // Just the name and grouping pairs are linked here; the number and seller pairs go whole to
    // `PreparoCodigos`.
    for (int n : {2, 4})
        CorridaListado::CopioDesde(*this, *campo(n), *campo(n + 1));
    // The name fields take the name of the party chosen, the grouping fields its code.
    for (int n = 2; n <= 5; ++n)
        CorridaListado::PreparoParte(*this, *campo(n), partes.tipo, n <= 3);
    CorridaListado::PreparoCodigos(*this, *campo(6), *campo(7), CorridaListado::kVendedores, true);
    // Hidden, not removed, so the lookups by name still find these fields; `Pedido` does not read
    // them for suppliers.
    if (!clientes) {
        Campos().Marco(QStringLiteral("Número de Vendedor"))->setVisible(false);
        Campos().Marco(QStringLiteral("Servicios"))->setVisible(false);
        Campos().Control(QStringLiteral("OPTEstado"))->setVisible(false);
        if (QWidget *etiqueta = Campos().Etiqueta(QStringLiteral("OPTEstado")))
            etiqueta->setVisible(false);
    }
    // Called by hand because its signal is not connected yet: the open and closed fields must
    // already match the initial type.
    CambioTipo();
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoProvCli::Acepto);
    connect(Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo")), &ListaOpciones::Cambio,
            this, [this] { CambioTipo(); });
    auto *servicios = Campos().Control<QCheckBox>(QStringLiteral("CHKFacServ"));
    connect(servicios, &QCheckBox::toggled, this, [this](bool marcada) {
        Campos().Control(QStringLiteral("TXTFecUtFac"))->setEnabled(marcada);
    });
    // `toggled` fires on a change alone, so the date of the unticked box is closed here once; from
    // then on the connection above follows the box, also when `CambioTipo` unticks it.
    Campos().Control(QStringLiteral("TXTFecUtFac"))->setEnabled(false);
}

FRMListadoProvCli::~FRMListadoProvCli() = default;

void FRMListadoProvCli::CambioTipo()
{
    const bool maestro = Campos().Letra(QStringLiteral("OPTTipo")) == QLatin1String("M");
    Campos().Control(QStringLiteral("SPNLineas"))->setEnabled(maestro);
    Campos().Control(QStringLiteral("OPTEtiquetas"))->setEnabled(!maestro);
    auto *servicios = Campos().Control<QCheckBox>(QStringLiteral("CHKFacServ"));
    // Unticked before it is disabled, or a tick left from the labels would stay in the request of
    // a master listing with no way for the user to remove it.
    if (maestro)
        servicios->setChecked(false);
    servicios->setEnabled(!maestro && Clientes());
}

// Copies the controls into a request by value, so the listing does not depend on the window while
// it runs. The range texts go as typed; the number bounds are trimmed and completed when the query
// is built.
ListadoProvCli::Pedido FRMListadoProvCli::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](int n) {
        return c.Control<EditTexto>(QStringLiteral("TXTCampo%1").arg(n))->text();
    };
    ListadoProvCli::Pedido p;
    p.lado = m_lado;
    p.tipo = c.Letra(QStringLiteral("OPTTipo"));
    p.orden = c.Letra(QStringLiteral("OPTOrden"));
    // The caption ends up in the listing's title; a negative index is raised to 0 and gives
    // "Número".
    const int orden = c.Control<ListaOpciones>(QStringLiteral("OPTOrden"))->ListIndex();
    p.ordenTitulo = QStringList{QStringLiteral("Número"), QStringLiteral("Razón Social"),
                                QStringLiteral("Agrupamiento"), QStringLiteral("Vendedor")}
                        .value(std::max(orden, 0));
    p.desdeNumero = texto(0);
    p.hastaNumero = texto(1);
    p.desdeNombre = texto(2);
    p.hastaNombre = texto(3);
    p.desdeAgrupa = texto(4);
    p.hastaAgrupa = texto(5);
    // For suppliers these members keep the request's own defaults.
    if (Clientes()) {
        p.desdeVendedor = texto(6);
        p.hastaVendedor = texto(7);
        p.estado = c.Letra(QStringLiteral("OPTEstado"));
        p.servicios = c.Valor(QStringLiteral("CHKFacServ")).toBool();
        p.ultimaFacturacion = Fecha(QStringLiteral("TXTFecUtFac")).Valor();
    }
    p.constancia = c.Control<EditTexto>(QStringLiteral("TXTConstancia"))->text().trimmed();
    p.desde = Fecha(QStringLiteral("TXTDesdeFecha")).Valor();
    p.hasta = Fecha(QStringLiteral("TXTHastaFecha")).Valor();
    p.lineas = c.Control<QSpinBox>(QStringLiteral("SPNLineas"))->value();
    p.formatoEtiquetas = c.Letra(QStringLiteral("OPTEtiquetas"));
    return p;
}

void FRMListadoProvCli::Acepto()
{
    EditFecha &desde = Fecha(QStringLiteral("TXTDesdeFecha"));
    EditFecha &hasta = Fecha(QStringLiteral("TXTHastaFecha"));
    // The start may stay empty: the parties that never bought are then listed too.
    const bool sinDesde =
        !desde.Valor().isValid() &&
        desde.Texto().remove(QLatin1Char('_')).remove(QLatin1Char('/')).trimmed().isEmpty();
    // A half-typed start is not an empty one: "12/__/____" still leaves "12" once the mask
    // characters are removed, and goes to the normal period check.
    if (sinDesde) {
        if (!hasta.Valor().isValid()) {
            // Only the end date has to be valid here, so it stands for both bounds; the result is
            // not needed because this path stops either way.
            CorridaListado::ControloPeriodo(*this, hasta, hasta);
            return;
        }
    } else if (!CorridaListado::ControloPeriodo(*this, desde, hasta))
        return;
    // Asked before anything is stored, so giving up here leaves the labels' format as it was.
    if (!CorridaListado::PidoSalida(*this))
        return;
    const ListadoProvCli::Pedido p = Pedido();
    // The labels' format chosen is the next time's.
    if (p.tipo == QLatin1String("E"))
        ListadoProvCli::GuardoFormatoEtiquetas(p.formatoEtiquetas);
    CorridaListado::Listo(*this, m_corrida, CorridaListado::DelPedido(&ListadoProvCli::Imprimo, p));
}
