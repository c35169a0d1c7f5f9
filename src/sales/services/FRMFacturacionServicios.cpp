/*
 * Builds the window that invoices service contracts, and either generates the vouchers or only
 * lists them. The constructor loads the branches, sets the defaults and links the check boxes,
 * whose rules cascade: CambioGenera governs printing and the branch, and ReglaConfirmacion governs
 * the number confirmation. Acepto validates a snapshot taken by Pedido and hands it to
 * FacturacionServicios::Proceso. When the account is updated the run goes through m_corrida,
 * otherwise through CorridaListado with a listing to write to.
 */
#include "FRMFacturacionServicios.h"

#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "FRMNumera.h"
#include "ImpresoraFiscal.h"
#include "ListaOpciones.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

const QString kOpciones = QStringLiteral("Opciones");

// Builds the grid of four comment lines: column 0 shows the fixed numbers 1 to 4 and column 1
// takes the text. The caller's layout takes over the widget, which is created without a parent.
QTableWidget *TablaConceptos()
{
    auto *t = new QTableWidget(4, 2);
    t->setObjectName(QStringLiteral("TBLConceptos"));
    t->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Concepto")});
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    for (int f = 0; f < 4; ++f) {
        auto *item = new QTableWidgetItem(QString::number(f + 1));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        t->setItem(f, 0, item);
        // The empty item is needed because QTableWidget::item returns null for a cell never set,
        // and Pedido reads the text of every row without a test.
        t->setItem(f, 1, new QTableWidgetItem);
    }
    t->setColumnWidth(0, 40);
    // The four lines shown whole, without a scroll bar.
    t->setMinimumHeight(t->horizontalHeader()->sizeHint().height() +
                        4 * t->verticalHeader()->defaultSectionSize() + 2 * t->frameWidth());
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

// conceptos is a reference to the caller's pointer, and the creation callback of TBLConceptos
// stores the new grid in it. The pointer must therefore outlive the moment when the field table
// builds its controls.
std::vector<Campos::Campo> CamposFacturacion(QTableWidget *&conceptos)
{
    using Campos::Tipo;
    std::vector<Campos::Campo> campos =
        CamposServicios::RangoClientes(QStringLiteral("Número de Cliente"));
    const std::vector<Campos::Campo> fechas{
        {.nombre = QStringLiteral("TXTHFI"),
         .etiqueta = QStringLiteral("&Fecha de Emisión"),
         .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("TXTMALiq"),
         .etiqueta = QStringLiteral("&Mes y Año Liquidación"),
         .mascara = QStringLiteral("99/9999"),
         .alLado = true}};
    campos.insert(campos.end(), fechas.begin(), fechas.end());
    const std::vector<Campos::Campo> filtros = CamposServicios::Filtros();
    campos.insert(campos.end(), filtros.begin(), filtros.end());
    const std::vector<Campos::Campo> resto{
        {.nombre = QStringLiteral("OPTComprobante"),
         .tipo = Tipo::Opciones,
         .letras = QStringLiteral("ABT"),
         .marco = QStringLiteral("C&omprobantes")},
        {.nombre = QStringLiteral("TXTCotizacion"),
         .etiqueta = QStringLiteral("Coti&zación"),
         .tipo = Tipo::Numero,
         .mascara = QStringLiteral("#####0.0000")},
        {.nombre = QStringLiteral("COMSucursal"),
         .etiqueta = QStringLiteral("&Sucursal"),
         .tipo = Tipo::Combo,
         .alLado = true},
        {.nombre = QStringLiteral("CHKGenera"),
         .etiqueta = QStringLiteral("Ac&tualizar Cuenta Corriente"),
         .tipo = Tipo::Casilla,
         .marco = kOpciones},
        {.nombre = QStringLiteral("CHKImprime"),
         .etiqueta = QStringLiteral("&Imprimir Facturas"),
         .tipo = Tipo::Casilla,
         .alLado = true,
         .marco = kOpciones},
        {.nombre = QStringLiteral("CHKConfirmaNumero"),
         .etiqueta = QStringLiteral("Confirmar &Numeración preimpresa por cada comprobante impreso"),
         .tipo = Tipo::Casilla,
         .marco = kOpciones},
        {.nombre = QStringLiteral("TBLConceptos"),
         .tipo = Tipo::Propio,
         .crear = [&conceptos] { return conceptos = TablaConceptos(); },
         .celdas = 3}};
    campos.insert(campos.end(), resto.begin(), resto.end());
    return campos;
}

bool marcada(const Campos::Tabla &c, const char *nombre)
{
    return c.Control<QCheckBox>(QLatin1String(nombre))->isChecked();
}

} // namespace

// m_conceptos is filled while the base constructor runs, before the members of this class are
// initialized. It must stay without an initializer in the header or the list, since one would
// overwrite the pointer that the callback has just stored.
FRMFacturacionServicios::FRMFacturacionServicios(QWidget *padre)
    : VentanaServicios(padre, QStringLiteral("FRMFacturacionServicios"),
                       FacturacionServicios::kTitulo, CamposFacturacion(m_conceptos))
{
    const Campos::Tabla &c = Campos();
    auto *letras = c.Control<ListaOpciones>(QStringLiteral("OPTComprobante"));
    for (const char *t : {"Comprobantes A o C", "Comprobantes B", "Todos "})
        letras->AddItem(QLatin1String(t));
    letras->setListIndex(2);
    PreparoFecha(QStringLiteral("TXTHFI"));
    c.Control<EditTexto>(QStringLiteral("TXTMALiq"))
        ->setText(QDate::currentDate().toString(QStringLiteral("MM/yyyy")));
    RutinasGenerales::CalculadoraConClicDerecho({c.Control(QStringLiteral("TXTCotizacion"))});

    auto *sucursal = c.Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    // Electronic invoicing changes both the filter of the branch list and the branch proposed.
    const bool electronica = DatosGenerales.HabilitarFE == QLatin1String("S");
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20,
                                    electronica ? QStringLiteral("NFEX") : QStringLiteral("NFE"));
    // Restricted branches are taken out before the default is assigned, so the default is looked
    // for among those the user may use.
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    RutinasGenerales::AsignoCombo(*sucursal,
                                  electronica ? DatosGenerales.SucursalFE : DatosGenerales.Sucursal);

    auto *genera = c.Control<QCheckBox>(QStringLiteral("CHKGenera"));
    genera->setChecked(true);
    // A fiscal printer at this workstation prints no spooled invoice: the window only lists.
    if (ImpresoraFiscalTerminal) {
        genera->setChecked(false);
        genera->setEnabled(false);
    }
    // The rate is looked up once here, because the handler connected below runs only after the
    // user edits the date.
    BuscoCotizacion();
    RutinasGenerales::InicializoFormulario(this);
    // The check box got its state before its signal was connected, so the rule is applied by hand
    // once; the enabled state of the comment grid is set directly for the same reason.
    CambioGenera();
    connect(genera, &QCheckBox::toggled, this, [this] { CambioGenera(); });
    auto *imprime = c.Control<QCheckBox>(QStringLiteral("CHKImprime"));
    m_conceptos->setEnabled(imprime->isChecked());
    // The comment lines can be edited only while invoices are to be printed, and the confirmation
    // depends on printing too.
    connect(imprime, &QCheckBox::toggled, this, [this](bool imprimo) {
        m_conceptos->setEnabled(imprimo);
        ReglaConfirmacion();
    });
    connect(sucursal, &QComboBox::currentIndexChanged, this, [this] { ReglaConfirmacion(); });
    connect(c.Control<EditFecha>(QStringLiteral("TXTHFI")), &EditFecha::editingFinished, this,
            [this] { BuscoCotizacion(); });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMFacturacionServicios::Acepto);
}

// Without an account update nothing is printed, so the print box is cleared and disabled. The
// branch can be chosen only when the account is updated and the general settings let the user
// enter it.
void FRMFacturacionServicios::CambioGenera()
{
    const Campos::Tabla &c = Campos();
    const bool genera = marcada(c, "CHKGenera");
    auto *imprime = c.Control<QCheckBox>(QStringLiteral("CHKImprime"));
    if (!genera)
        imprime->setChecked(false);
    imprime->setEnabled(genera);
    c.Control(QStringLiteral("COMSucursal"))
        ->setEnabled(genera && DatosGenerales.IngresaSucursal == QLatin1String("S"));
    // Called directly because clearing a box that is already clear emits no toggled signal, and
    // the rule would then not be evaluated.
    ReglaConfirmacion();
}

// Confirmation is offered only if VariosPre is "N", printing is ticked and the branch is not
// electronic. The tick itself is removed just for an electronic branch; in the other cases it can
// remain on a disabled box, which is why Pedido tests both states.
void FRMFacturacionServicios::ReglaConfirmacion()
{
    const Campos::Tabla &c = Campos();
    auto *confirma = c.Control<QCheckBox>(QStringLiteral("CHKConfirmaNumero"));
    const bool electronica = RutinasDorsel::VerificoSucursalElectronica(
        c.Valor(QStringLiteral("COMSucursal")).toString().trimmed(), QStringLiteral("A"));
    if (electronica)
        confirma->setChecked(false);
    confirma->setEnabled(DatosGenerales.VariosPre == QLatin1String("N") &&
                         marcada(c, "CHKImprime") && !electronica);
}

// Replaces the rate in the field, even one typed by hand, with the first of the two rates found
// for the issue date. The second rate and funcion are received but not used.
void FRMFacturacionServicios::BuscoCotizacion()
{
    double primera = 0, segunda = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(
        Campos().Control<EditFecha>(QStringLiteral("TXTHFI"))->Valor().toString(
            QStringLiteral("yyyyMMdd")),
        primera, segunda, funcion);
    Campos().Control<EditNumero>(QStringLiteral("TXTCotizacion"))->setValor(primera);
}

FacturacionServicios::Pedido FRMFacturacionServicios::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Valor(QLatin1String(nombre)).toString();
    };
    FacturacionServicios::Pedido p;
    p.clienteDesde = texto("TXTCliente0").trimmed();
    p.clienteHasta = texto("TXTCliente1").trimmed();
    p.emision = c.Control<EditFecha>(QStringLiteral("TXTHFI"))->Valor();
    p.periodicidad = texto("TXTPeriodicidad").trimmed();
    p.tipos = texto("TXTTipos").trimmed();
    p.letras = c.Letra(QStringLiteral("OPTComprobante"));
    p.cotizacion = c.Valor(QStringLiteral("TXTCotizacion")).toDouble();
    // The period is cut by position: "03/2024" gives month 3 from the first two characters and
    // year 2024 from the four after the slash. Text that is no number gives 0, which Acepto
    // rejects.
    const QString periodo = c.Control<EditTexto>(QStringLiteral("TXTMALiq"))->text();
    p.mes = periodo.left(2).toInt();
    p.anio = periodo.mid(3, 4).toInt();
    p.sucursal = texto("COMSucursal").trimmed();
    p.genera = marcada(c, "CHKGenera");
    p.imprime = marcada(c, "CHKImprime");
    const auto *confirma = c.Control<QCheckBox>(QStringLiteral("CHKConfirmaNumero"));
    p.confirmaNumero = confirma->isEnabled() && confirma->isChecked();
    for (int f = 0; f < 4; ++f)
        p.comentarios[std::size_t(f)] = m_conceptos->item(f, 1)->text();
    return p;
}

// Each check that fails puts the focus on a control and leaves before anything is written. The
// request is taken after the date check, and the later checks and the run all use that same copy.
void FRMFacturacionServicios::Acepto()
{
    const Campos::Tabla &c = Campos();
    auto &fecha = *c.Control<EditFecha>(QStringLiteral("TXTHFI"));
    if (!FechaValida(fecha))
        return;
    const FacturacionServicios::Pedido p = Pedido();
    if (p.sucursal.isEmpty()) {
        c.Control(QStringLiteral("COMSucursal"))->setFocus();
        return;
    }
    if (p.mes < 1 || p.mes > 12 || p.anio < 1900) {
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                         windowTitle());
        c.Control(QStringLiteral("TXTMALiq"))->setFocus();
        return;
    }
    // A rate of exactly zero is refused, which also covers a date for which the look-up left
    // primera at its initial 0.
    if (p.cotizacion == 0) {
        Dialogos::MsgBox(QStringLiteral("Cotizacion Erronea"), Dialogos::Icono::Exclamacion,
                         windowTitle());
        c.Control(QStringLiteral("TXTCotizacion"))->setFocus();
        return;
    }
    if (!RutinasDorsel::ControloFechaEmision(p.emision, true, false, false, false, false)) {
        fecha.setFocus();
        return;
    }
    // This check applies only when vouchers are really generated; a mere listing skips it. Result
    // 6 is the only one that lets the run go on.
    if (p.genera &&
        RutinasDorsel::ControloVencimientoCAI(p.sucursal, p.emision, DatosGenerales.PAIS) != 6) {
        m_aceptar->setFocus();
        return;
    }
    Muestro({}, {});
    const auto contrato = [this](const FacturacionServicios::Contrato &k) {
        Muestro(k.cliente, k.item);
    };
    // In listing mode Proceso receives a register to write to, the flag true and no function to
    // choose printed numbers. Declining the output choice ends here without a run.
    if (!p.genera) {
        if (!CorridaListado::PidoSalida(*this))
            return;
        CorridaListado::Listo(*this, m_corrida,
                              [&](RegistroListado &r, const std::function<bool()> &cancelo) {
                                  FacturacionServicios::Proceso(p, &r,
                                                                {cancelo, contrato, true, {}});
                              });
        return;
    }
    // In generating mode there is no register, and EligoNumeroImpreso is passed so that Proceso
    // can settle the number of a printed voucher.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        FacturacionServicios::Proceso(p, nullptr,
                                      {cancelacionPedida, contrato, false, EligoNumeroImpreso});
    });
}
