/*
 * Runs the counter's invoicing window, from the voucher's header through its items and payment to
 * confirmation or cancellation. The header lives partly in the controls and partly in m_resto: Leo
 * joins the two into one Cabecera, the shared reading in m_lectura works on it, and Muestro puts
 * the result back. Continuo accepts the header and opens the items, whose totals feed the payment
 * tab and lock the terms of sale. DatosDelComprobante then gathers everything for posting or
 * cancelling, and InicializoComprobante leaves the window ready for another voucher.
 */
#include "FRMFacturacionMostrador.h"

#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfirmacionFactura.h"
#include "ConsultasCabecera.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMArtFacCarga.h"
#include "FRMContrasenia.h"
#include "FRMFacturacion.h"
#include "GrillaArreglo.h"
#include "ImpresionMostrador.h"
#include "ImpresoraFiscal.h"
#include "NumerosYParametros.h"
#include "PanelCobro.h"
#include "PanelTotales.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGrillaMaestros.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;
using SesionFacturacion::Barrada;

Campos::Campo C(const char *nombre, const char *etiqueta, Tipo tipo, const char *mascara = "",
                int largo = 0, bool alLado = false)
{
    return Campos::Abierto(nombre, etiqueta, tipo, mascara, largo, alLado);
}

// The customer's code in Paraguay stays for the next voucher.
bool ClienteSeQueda()
{
    return DatosGenerales.PAIS == QLatin1String("P");
}

} // namespace

// The order of construction matters. The fields and tabs exist before the lists are loaded, the
// lists are loaded before PreparoControles connects their signals, so that filling them runs no
// handler, and InicializoComprobante comes after all of these because it clears the tabs, the
// fields and the lookup. Pending vouchers are resumed last, with the window already usable as the
// parent of their dialogs.
FRMFacturacionMostrador::FRMFacturacionMostrador(QWidget *padre,
                                                 SesionFacturacion::Servicios servicios)
    : VentanaDeFacturacion(padre, std::move(servicios)), m_estado(new QLabel)
{
    Sistema::RelojDeArena reloj;
    // Before anything reads the voucher: its rules are the counter's.
    m_comprobante.variante = SesionFacturacion::Variante::Mostrador;
    m_cancelacion = SesionFacturacion::CancelacionConVentanas(this, m_comprobante);
    setObjectName(QStringLiteral("FRMFacturacionMostrador"));
    setWindowTitle(SesionFacturacion::Titulo(m_comprobante.variante));
    m_estado->setObjectName(QStringLiteral("SSPanel1_3"));

    // The voucher and its customer on the left, its terms in the middle, the note's voucher and
    // the acceptance on the right.
    const auto bloque = [](Campos::Campo c, int b) {
        c.bloque = b;
        return c;
    };
    std::vector<Campos::Campo> cabeza = {
        C("COMCodMovimiento", "Có&digo", Tipo::Combo),
        C("COMSucursal", "&Sucursal", Tipo::Combo),
        C("TXTProveedor", "C&liente", Tipo::Texto, "", 7),
        C("TXTFecEmision", "&Fecha de Emisión", Tipo::Fecha),
        C("TXTFecVencimiento", "Fecha de &Vencimiento", Tipo::Fecha),
        bloque(C("COMCondCompra", "C&ondición de Venta", Tipo::Combo), 1),
        bloque(C("COMVendedor", "V&endedor", Tipo::Combo), 1),
        bloque(C("COMOperacion", "Tipo de &Operación", Tipo::Combo), 1),
        bloque(C("TXTBonif1", "&Bonificación 1", Tipo::Numero, "##0.00"), 1),
        bloque(C("TXTBonif2", "Bo&nificación 2", Tipo::Numero, "##0.00"), 1),
        bloque(C("TXTAplicacionS", "Ap&licación", Tipo::Texto, "", 4), 2),
        bloque(C("TXTAplicacion", "", Tipo::Texto, "", 8, true), 2),
        bloque(C("CMDContinuar", "Ac&eptar", Tipo::Boton), 2),
    };
    m_cabeza = std::make_unique<Campos::Tabla>(PNLCabeza, std::move(cabeza));
    // The callback puts the customer's box through AlEnter, the same path the Enter key takes, and
    // answers true only when that path says to go on to the next control.
    m_consultas = new ConsultasCabecera(
        *this, *cliente(), [this] { return AlEnter(cliente()) == EfectoEnter::Siguiente; });
    auto *panel = new QVBoxLayout(PNLCabeza);
    panel->addLayout(m_cabeza->Disposicion());
    auto *nombre = new QLabel;
    nombre->setObjectName(QStringLiteral("LBLTexto0"));
    panel->addWidget(nombre);

    // The items tab gets Leo as a function and not a copied header, so each call sees the controls
    // as they are then. With no ArtFacCarga installed the second function answers false instead of
    // calling an empty one.
    m_items = new PestaniaItems(
        m_comprobante, m_lectura, [this] { return Leo(); },
        [this](SesionFacturacion::RegistroItem &registro) {
            return ArtFacCarga && ArtFacCarga(registro);
        });
    // The payment tab works on the window's own m_renglones, the same lines DatosDelComprobante
    // later walks to collect the values for posting.
    m_cobro = new PanelCobro(m_renglones, PanelCobro::Uso::Mostrador);
    m_totales = new PanelTotales;
    TBLDatos->addTab(m_items, QStringLiteral("&Items"));
    TBLDatos->addTab(m_cobro, QStringLiteral("Forma de &Pago"));
    TBLDatos->addTab(m_totales, QStringLiteral("&Totales"));

    SesionFacturacion::ArmoVentana(*this, PNLCabeza, TBLDatos, m_estado, CMDAceptar, CMDCancelar);
    RutinasGenerales::PongoAyudaBusqueda(
        QStringLiteral("C"), *m_cabeza->Control<QLineEdit>(QStringLiteral("TXTProveedor")));

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // The options have to be read before CargoCodigos and InicializoComprobante, which both test
    // positions of this string with Barrada to decide what the user may issue or change.
    m_comprobante.opciones =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("FM"), PerfilUsuario);

    auto *sucursal = control<ComboMultiColumna>("COMSucursal");
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20,
                                    DatosGenerales.HabilitarFE == QLatin1String("S")
                                        ? QStringLiteral("NFEX")
                                        : QStringLiteral("NFE"));
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    // Disabling the list stops only the user's own choice: CambioCodigo still sets the branch
    // suggested for the code.
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMCondCompra"),
                                    QStringLiteral("08"), 2, 20, QStringLiteral("V"));
    RutinasSarvel::CargoComboVendedores(*control<ComboMultiColumna>("COMVendedor"));
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMOperacion"),
                                    QStringLiteral("24"), 2, 20, QString());
    CargoCodigos();

    const QDate trabajo = DatosGenerales.FechaTrabajo;
    control<EditFecha>("TXTFecEmision")->setValor(trabajo);
    control<EditFecha>("TXTFecVencimiento")->setValor(QDate::currentDate());
    double segunda = 0;
    QString funcion;
    // The rate goes straight into m_resto because no control of the header shows it; Leo copies
    // m_resto first, and so carries the rate into every header it builds.
    RutinasSarvel::BuscoCotizacionFecha(trabajo.toString(QStringLiteral("yyyyMMdd")),
                                        m_resto.cotizacion, segunda, funcion);

    // The taxes each country has, under its own names.
    m_totales->AplicoPais({{"PMB", {2, 5, 6, 7}, {}},
                           {"U", {2, 6, 7, 8}, {{5, "C.O.F.I.S."}}},
                           {"R", {2, 5, 7, 8}, {{4, "I.G.V."}, {6, "I.S.C."}}},
                           {"Z", {2, 5, 6, 8}, {{4, "I.C.M.S."}, {7, "I.C.M.S. Substit."}}}});
    PreparoControles();
    InicializoComprobante();
    SesionFacturacion::ServiciosImpresionFactura impresion = Mostrador::ImpresionMostrador();
    SesionFacturacion::ConImpresoraFiscal(impresion, m_fiscal,
                                          SesionFacturacion::DriverFiscal(m_salida));
    // A copy taken before the original is moved into m_confirmacion below. After that move
    // impresion can no longer be relied on, and ReanudoPendientes still needs the services, fiscal
    // printer included.
    const SesionFacturacion::ServiciosImpresionFactura reanudacion = impresion;
    const SesionFacturacion::DialogosConfirmacion dialogos =
        SesionFacturacion::DialogosConVentanas(this, m_comprobante);
    m_confirmacion = std::make_unique<SesionFacturacion::ConfirmacionFactura>(
        std::move(impresion), dialogos, SesionFacturacion::Variante::Mostrador);
    // What a crash of this workstation left numbered and not posted is taken up first.
    SesionFacturacion::ConfirmacionFactura::ReanudoPendientes(
        dialogos, reanudacion, SesionFacturacion::Variante::Mostrador);
    resize(1000, 600);
}

// Defined here, where ConfirmacionFactura is a complete type, as std::unique_ptr needs in order to
// delete it.
FRMFacturacionMostrador::~FRMFacturacionMostrador() = default;

QLineEdit *FRMFacturacionMostrador::cliente() const
{
    return m_cabeza->Control<QLineEdit>(QStringLiteral("TXTProveedor"));
}

const Campos::Tabla &FRMFacturacionMostrador::CamposPropios() const
{
    return m_cobro->Campos();
}

void FRMFacturacionMostrador::CargoCodigos()
{
    // The kinds the user may issue, and among their codes those this workstation's fiscal
    // printer can print: any that move goods without one or with one of the first group.
    const QString &o = m_comprobante.opciones;
    // RespuestaConsulta is not local to this method: it is filled before the list is loaded and
    // emptied afterwards, so that these kinds do not linger for whatever reads it next. With
    // option 8 barred and 17 free it holds "FC/TQ/FO/ND/".
    RespuestaConsulta = QStringLiteral("FC/TQ/FO/");
    if (!Barrada(o, 8))
        RespuestaConsulta += QStringLiteral("NC/");
    if (!Barrada(o, 17))
        RespuestaConsulta += QStringLiteral("ND/");
    // ImpresoraFiscalHojaSuelta counts the same as having no fiscal printer. Otherwise option 8
    // decides the filter too: when it is barred "FACFIS" replaces "FACFISNC", in step with "NC/"
    // being left out above.
    const bool sinFiscal = !ImpresoraFiscalTerminal || ImpresoraFiscalHojaSuelta;
    const QString filtro = sinFiscal        ? QStringLiteral("FACM")
                           : !Barrada(o, 8) ? QStringLiteral("FACFISNC")
                                            : QStringLiteral("FACFIS");
    auto *codigo = control<ComboMultiColumna>("COMCodMovimiento");
    RutinasDorsel::CargoComboTablas(*codigo, QStringLiteral("12"), 2, 15, filtro);
    RutinasDorsel::QuitoItemsRestringidos(*codigo, QStringLiteral("C"), 2);
    RespuestaConsulta.clear();
}

void FRMFacturacionMostrador::PreparoControles()
{
    using SesionFacturacion::Cabecera;
    auto *codigo = control<ComboMultiColumna>("COMCodMovimiento");
    connect(codigo, &QComboBox::currentIndexChanged, this, [this] { CambioCodigo(); });
    // The list was filled before its signal was connected, so the code already selected has raised
    // no change and is read by hand here. An empty list has no index and is left alone.
    if (codigo->ListIndex() >= 0)
        CambioCodigo();
    // Called when the reading itself moves the voucher to another code. Muestro leaves the change
    // handlers silent, so CambioCodigo is called explicitly to read the new code's data. The
    // closing Leo hands the result back through the reference; without it the caller would go on
    // with the header from before the change.
    m_lectura.alCambiarCodigo = [this](Cabecera &c) {
        Muestro(c);
        auto *lista = control<ComboMultiColumna>("COMCodMovimiento");
        // A customer's code the list does not offer leaves its first one.
        if (lista->Valor().trimmed() != c.codigo.trimmed() && lista->ListCount() > 0)
            lista->setListIndex(0);
        CambioCodigo();
        c = Leo();
    };
    connect(qobject_cast<QPushButton *>(Control(QStringLiteral("CMDContinuar"))),
            &QPushButton::clicked, this, [this] { Continuo(); });
    connect(control<ComboMultiColumna>("COMCondCompra"), &QComboBox::currentIndexChanged, this,
            &FRMFacturacionMostrador::CambioCondicion);
    connect(control<ComboMultiColumna>("COMVendedor"), &QComboBox::currentIndexChanged, this,
            [this] {
                Corro([this](Cabecera &c) {
                    m_lectura.CambioVendedor(c);
                    return true;
                });
            });
    for (const char *bonificacion : {"TXTBonif1", "TXTBonif2"})
        AlClicDerecho(control<EditNumero>(bonificacion),
                      [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_cabeza, CMDCancelar);
    // Lets eventFilter see the double click that puts the working date in this box.
    Control(QStringLiteral("TXTFecEmision"))->installEventFilter(this);
    AlClicDerecho(cliente(),
                  [this](Qt::KeyboardModifiers teclas) { m_consultas->ConsultoClientes(teclas); });
    // Either box of the applied voucher opens the same lookup and both are handed to it. It
    // receives the account of the customer m_lectura holds at the moment of the click, since the
    // function reads it then and not when it is connected.
    for (const char *nombre : {"TXTAplicacionS", "TXTAplicacion"})
        AlClicDerecho(control<QLineEdit>(nombre), [this](Qt::KeyboardModifiers) {
            m_consultas->ConsultoAplicacion(
                *control<QLineEdit>("TXTAplicacionS"), *control<QLineEdit>("TXTAplicacion"),
                m_lectura.Cliente().cuenta, m_comprobante.codigoAplicado);
        });

    connect(m_items, &PestaniaItems::TotalesCambiados, this,
            &FRMFacturacionMostrador::MuestroTotales);
    connect(TBLDatos, &QTabWidget::currentChanged, this, &FRMFacturacionMostrador::CambioPestania);
    RutinasGenerales::TraigoFichaConFoco(*TBLDatos, {m_items->Tabla(), m_cobro->TBLCobro()});
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMFacturacionMostrador::CMDAceptar_Click);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMFacturacionMostrador::CMDCancelar_Click);
}

// Used both when the window opens and after a cancellation, so it has to undo whatever the last
// voucher left: texts, amounts, m_resto, the payment tab and the enabled state of the controls.
void FRMFacturacionMostrador::InicializoComprobante()
{
    if (!ClienteSeQueda())
        cliente()->clear();
    for (const char *nombre : {"TXTAplicacionS", "TXTAplicacion"})
        control<QLineEdit>(nombre)->clear();
    for (const char *nombre : {"TXTBonif1", "TXTBonif2"})
        control<EditNumero>(nombre)->setValor(0);
    findChild<QLabel *>(QStringLiteral("LBLTexto0"))->clear();
    // These fields of m_resto have no control to clear. Left alone, the previous voucher's
    // currencies, letter and delivery place would enter the next header through Leo. The rate is
    // not among them and stays as it was.
    m_resto.monedaOrigen = QStringLiteral("L");
    m_resto.monedaImpresion = QStringLiteral("L");
    m_resto.letraMostrada.clear();
    m_resto.lugarEntrega.clear();
    m_estado->clear();

    SesionFacturacion::AbroCabecera(controles(), m_comprobante);
    m_cobro->Limpio();
    HabilitoCobro();

    // MuestroTotales disables four of these once a voucher has value, and a header's habilitados
    // may disable others, so they are opened again for the new voucher.
    for (const char *nombre :
         {"COMCondCompra", "COMVendedor", "COMOperacion", "TXTBonif1", "TXTBonif2"})
        Control(QString::fromLatin1(nombre))->setEnabled(true);
    // Options 9, 12 and 13 close the issue date, the code and the applied voucher to this user.
    // They are applied again for each voucher, so a state left by the last one does not carry
    // over.
    const QString &o = m_comprobante.opciones;
    Control(QStringLiteral("TXTFecEmision"))->setEnabled(!Barrada(o, 9));
    Control(QStringLiteral("COMCodMovimiento"))->setEnabled(!Barrada(o, 12));
    for (const char *nombre : {"TXTAplicacionS", "TXTAplicacion"})
        Control(QString::fromLatin1(nombre))->setEnabled(!Barrada(o, 13));
    m_fiscal.Limpio();
    RutinasDorsel::FijoVendedorUsuario(*control<ComboMultiColumna>("COMVendedor"));
    SesionFacturacion::RestauroNumeracion();
    m_consultas->Cierro();
}

// Starts from m_resto, so that what has no control survives, and then overwrites every field that
// has one: for those the window is the authority, not the stored copy.
SesionFacturacion::Cabecera FRMFacturacionMostrador::Leo() const
{
    SesionFacturacion::Cabecera c = m_resto;
    // The enabled states are instructions for a single Muestro. Carried over, they would be
    // applied again by the next one and could reopen, for example, a condition that MuestroTotales
    // has since locked.
    c.habilitados.clear();
    const auto combo = [this](const char *nombre) {
        return control<ComboMultiColumna>(nombre)->Valor().trimmed();
    };
    const auto texto = [this](const char *nombre) { return control<QLineEdit>(nombre)->text(); };
    c.codigo = combo("COMCodMovimiento");
    c.sucursal = combo("COMSucursal");
    c.cliente = texto("TXTProveedor");
    c.fechaEmision = control<EditFecha>("TXTFecEmision")->Valor();
    c.fechaVencimiento = control<EditFecha>("TXTFecVencimiento")->Valor();
    c.aplicacionS = texto("TXTAplicacionS");
    c.aplicacion = texto("TXTAplicacion");
    c.condicion = combo("COMCondCompra");
    c.vendedor = combo("COMVendedor");
    c.operacion = combo("COMOperacion");
    c.bonif1 = control<EditNumero>("TXTBonif1")->Valor();
    c.bonif2 = control<EditNumero>("TXTBonif2")->Valor();
    c.nombreCliente = findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text();
    return c;
}

void FRMFacturacionMostrador::Muestro(const SesionFacturacion::Cabecera &c)
{
    // The whole header is kept, including what no control shows, since the next Leo starts from
    // this copy.
    m_resto = c;
    // What the work set is shown as it stands; the change handlers of the lists run only when
    // the user chooses.
    SesionFacturacion::CajasCabecera cajas([this](const QString &n) { return Control(n); });
    const auto combo = [&cajas](const char *nombre, const QString &valor) {
        cajas.Combo(nombre, valor);
    };
    const auto texto = [&cajas](const char *nombre, const QString &valor) {
        cajas.Texto(nombre, valor);
    };
    combo("COMCodMovimiento", c.codigo);
    combo("COMSucursal", c.sucursal);
    texto("TXTProveedor", c.cliente);
    control<EditFecha>("TXTFecEmision")->setValor(c.fechaEmision);
    control<EditFecha>("TXTFecVencimiento")->setValor(c.fechaVencimiento);
    texto("TXTAplicacionS", c.aplicacionS);
    texto("TXTAplicacion", c.aplicacion);
    combo("COMCondCompra", c.condicion);
    combo("COMVendedor", c.vendedor);
    combo("COMOperacion", c.operacion);
    control<EditNumero>("TXTBonif1")->setValor(c.bonif1);
    control<EditNumero>("TXTBonif2")->setValor(c.bonif2);
    findChild<QLabel *>(QStringLiteral("LBLTexto0"))->setText(c.nombreCliente);
    // The header work is shared, so a name it lists that has no control in this window is passed
    // over. Controls it does not list keep their present state.
    for (auto it = c.habilitados.cbegin(); it != c.habilitados.cend(); ++it)
        if (QWidget *w = Control(it.key()))
            w->setEnabled(it.value());
}

// An empty choice changes nothing. Otherwise the suggested branch goes into its list before the
// code is read, so that a header taken from the window at that point already carries it.
void FRMFacturacionMostrador::CambioCodigo()
{
    const QString valor = control<ComboMultiColumna>("COMCodMovimiento")->Valor().trimmed();
    if (valor.isEmpty())
        return;
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMSucursal"),
                                  RutinasDorsel::LeoSucursalSugerida(valor));
    Corro([this](SesionFacturacion::Cabecera &c) { return m_lectura.LeoCodigoMovimiento(c); });
}

void FRMFacturacionMostrador::CambioCondicion()
{
    Corro([this](SesionFacturacion::Cabecera &c) {
        m_lectura.CambioCondicion(c);
        return true;
    });
    // Has to follow the reading: HabilitoCobro asks m_lectura for the condition, which the change
    // above brings up to date first.
    HabilitoCobro();
}

// Three cases: with no code read the tab is closed and gives no reason; with a reason from
// SinFormaDePago it is closed and shows it as its tooltip; with a code and no reason it is open.
void FRMFacturacionMostrador::HabilitoCobro()
{
    const SesionFacturacion::CondicionVenta &condicion = m_lectura.Condicion();
    const QString &tipo = m_comprobante.codigo.tipo;
    // A tab closed once a code is read says why, and what would open it.
    const QString motivo =
        tipo.trimmed().isEmpty()
            ? QString()
            : SesionFacturacion::SinFormaDePago(
                  control<ComboMultiColumna>("COMCondCompra")->Valor(), condicion, tipo);
    const bool cobra = !tipo.trimmed().isEmpty() && motivo.isEmpty();
    // DatosDelComprobante reads this tab whether it is enabled or not. Payments typed under an
    // earlier condition would still reach the posting if they were only hidden and not cleared.
    if (!cobra)
        m_cobro->Limpio();
    m_cobro->setEnabled(cobra);
    // The collection code needs more than an open tab: a condition whose saldoCero is "S" keeps it
    // closed while the rest of the payment can be entered.
    m_cobro->COMCodigoRC()->setEnabled(cobra && condicion.saldoCero != QLatin1String("S"));
    const int pestania = TBLDatos->indexOf(m_cobro);
    TBLDatos->setTabEnabled(pestania, cobra);
    TBLDatos->setTabToolTip(pestania, motivo);
}

void FRMFacturacionMostrador::Continuo()
{
    SesionFacturacion::Cabecera c = Leo();
    // A refused header ends here, before the payment tab is prepared, the items are entered or
    // Accept is enabled. The last function shows the header in the window as the shared acceptance
    // changes it.
    if (!SesionFacturacion::AceptoCabecera(
            m_lectura, c, controles(),
            [this](const SesionFacturacion::Cabecera &m) { Muestro(m); }))
        return;
    HabilitoCobro();
    m_cobro->Preparo(c.cotizacion, c.monedaOrigen, c.sucursal, c.fechaEmision);
    // The bond currencies the code takes.
    const QString bonos =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI581V") + c.codigo + QStringLiteral("MM"));
    for (auto [posicion, combo] :
         {std::pair{0, m_cobro->COMMoneda1()}, std::pair{1, m_cobro->COMMoneda2()}})
        if (const QString moneda = bonos.mid(posicion, 1).trimmed(); !moneda.isEmpty())
            RutinasGenerales::AsignoCombo(*combo, moneda);
    m_estado->setText(m_lectura.TextoEstado(c));
    m_items->Entro(c);
    // Besides allowing confirmation, this button's state is what CMDCancelar_Click hands to
    // ConfirmoDescarte, so it also tells that the header was accepted.
    CMDAceptar->setEnabled(true);
    TBLDatos->setCurrentIndex(0);
    m_items->Tabla()->Vista()->setFocus(Qt::OtherFocusReason);
}

void FRMFacturacionMostrador::MuestroTotales()
{
    const SesionFacturacion::TotalesComprobante &t = m_items->Totales();
    m_totales->Muestro(t);
    m_cobro->setTotal(t.Cajas[9]);
    // The lock below is applied once. A first line worth 100 gives a positive first box, so the
    // controls are disabled and the state becomes 2. If that line is deleted the box returns to 0
    // and the method leaves here, with the totals refreshed and the controls still locked.
    if (t.Cajas[0] <= 0 || m_comprobante.estadoDatosCabeza == 2)
        return;
    // Every line shares the sale condition, the seller and the discounts: once the voucher
    // has a value they stay, even if its lines are deleted.
    for (const char *nombre : {"COMCondCompra", "COMVendedor", "TXTBonif1", "TXTBonif2"})
        Control(QString::fromLatin1(nombre))->setEnabled(false);
    m_comprobante.estadoDatosCabeza = 2;
}

void FRMFacturacionMostrador::CambioPestania(int pestania)
{
    // The currency can change with the header while another tab is in front, so the captions are
    // set each time this one is opened.
    if (TBLDatos->widget(pestania) == m_totales)
        m_totales->RotuloMonedas(m_resto.monedaOrigen == QLatin1String("E"));
}

// Decides what Enter does on a control. The tests go from the narrowest to the widest: a running
// operation, the grids, the header boxes with work of their own, the header's Accept button, and
// for whatever remains a plain step to the next control.
EfectoEnter FRMFacturacionMostrador::AlEnter(QWidget *control)
{
    // While a confirmation or a cancellation runs, Enter is the control's own.
    if (!CMDCancelar->isEnabled())
        return EfectoEnter::DelControl;
    // The grids take Enter themselves: the lookup chooses, the items and values open a line.
    BrowseGrid *consulta = m_consultas->Tabla();
    if (control == consulta || consulta->isAncestorOf(control) || m_items->isAncestorOf(control) ||
        control == m_cobro->TBLCobro()->Vista())
        return EfectoEnter::DelControl;
    // An empty answer means the control is not one the header treats specially, and the tests go
    // on. Any other answer is final, whether or not it moves the focus.
    if (const std::optional<EfectoEnter> e = SesionFacturacion::EnterDeCabecera(
            control, cliente(), Control(QStringLiteral("TXTFecEmision")), *m_consultas, m_lectura,
            [this](const std::function<bool(SesionFacturacion::Cabecera &)> &l) {
                return Corro(l);
            }))
        return *e;
    if (control == Control(QStringLiteral("CMDContinuar"))) {
        // Continuo places the focus itself, on the items grid when the header is accepted.
        // Answering Siguiente would then move it away from there.
        Continuo();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

bool FRMFacturacionMostrador::eventFilter(QObject *objeto, QEvent *evento)
{
    // A double click puts the working date.
    if (evento->type() == QEvent::MouseButtonDblClick &&
        objeto == Control(QStringLiteral("TXTFecEmision"))) {
        control<EditFecha>("TXTFecEmision")->setValor(DatosGenerales.FechaTrabajo);
        // The date is settled by the double click, so the focus moves on, and answering true keeps
        // the box from handling the click as well.
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    return false;
}

// Builds the posting data from the window at the moment of the call and changes nothing in it. The
// items supply the base from a fresh Leo, and the payment tab fills the cobro part.
SesionFacturacion::DatosPosteo FRMFacturacionMostrador::DatosDelComprobante() const
{
    SesionFacturacion::DatosPosteo d = m_items->Datos(Leo());
    SesionFacturacion::CobroContado &cobro = d.cobro;
    const CobroFacturacion::Cobro &pago = m_cobro->Cobro();
    cobro.codigoCobranza = m_cobro->COMCodigoRC()->Valor().trimmed();
    cobro.importeCobrado = m_cobro->Totales().cobrado;
    cobro.efectivoML = pago.efectivoML;
    cobro.efectivoME = pago.efectivoME;
    cobro.bonosNacionales = m_cobro->BonoNacLocal();
    cobro.bonosProvinciales = m_cobro->BonoProvLocal();
    cobro.importeNC = pago.importeNC;
    // The first character of each list, joined in order: lists standing at X and Y give "XY".
    cobro.monedas = m_cobro->COMMoneda1()->Valor().trimmed().left(1) +
                    m_cobro->COMMoneda2()->Valor().trimmed().left(1);
    // The payment is kept whole next to the fields taken from it, because CMDAceptar_Click
    // compares this copy with the tab after the confirmation.
    cobro.tab = pago;
    // The payment grid's blank lines stay in m_renglones and are dropped only here, so the posting
    // gets just the lines filled in, in grid order.
    for (const RenglonDeCobro &r : m_renglones)
        if (!r.Vacio())
            cobro.valores.push_back({.codigo = r.codigo,
                                     .numero = r.numero,
                                     .talon = r.talon,
                                     .clearingCuotas = r.clearing,
                                     .tarjeta = r.tarjeta,
                                     .autorizacion = r.autorizacion,
                                     .banco = r.banco,
                                     .vencimiento = r.vencimiento,
                                     .local = r.local,
                                     .extranjero = r.extranjero,
                                     .tipo = r.tipo,
                                     .moneda = r.moneda});
    return d;
}

void FRMFacturacionMostrador::CMDAceptar_Click()
{
    using SesionFacturacion::FinConfirmacion;
    // The data are gathered inside the function, when the confirmation really runs, and not when
    // the button is pressed.
    SesionFacturacion::AceptoEnVentana(*this, *m_confirmacion, m_comprobante, controles(), [this] {
        SesionFacturacion::DatosPosteo d = DatosDelComprobante();
        const FinConfirmacion fin =
            SesionFacturacion::ConfirmoEnVentana(*m_confirmacion, d, m_comprobante, m_lectura);
        // The cash the payment checks filled or lowered stays in the tab.
        if (fin == FinConfirmacion::Detenida &&
            d.cobro.tab.efectivoML != m_cobro->Cobro().efectivoML) {
            m_cobro->TXTEfectivoML()->setValor(d.cobro.tab.efectivoML);
            m_cobro->Calculo(0, 0, 1);
        }
        return fin;
    });
}

// A series of gates, each of which can end the click with the voucher untouched by the
// cancellation: the window's own checks, the question about discarding, the authorization and the
// confirmation's consent. Only after all of them is the voucher cancelled and the window cleared.
void FRMFacturacionMostrador::CMDCancelar_Click()
{
    if (!SesionFacturacion::CanceloEnVentana(*this, m_comprobante,
                                             m_consultas->Tabla()->isVisible(), *cliente(),
                                             [this] { m_consultas->Cierro(); }))
        return;
    if (!SesionFacturacion::ConfirmoDescarte(windowTitle(), CMDAceptar->isEnabled(),
                                             *m_confirmacion, m_items->Lineas())) {
        CMDCancelar->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Read before anything is disabled or cleared, since both the authorization and the
    // cancellation work on the voucher as it stands in the window.
    SesionFacturacion::DatosPosteo d = DatosDelComprobante();
    // The order counts: Cancelo is not reached unless the authorization was given. Either refusal
    // returns the focus to Cancel so the user can try again.
    if (!SesionFacturacion::AutorizoCancelacion(d, m_cancelacion) ||
        !m_confirmacion->Cancelo(windowTitle())) {
        CMDCancelar->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Nothing may be changed or started twice while the printer is at work. The disabled Cancel
    // button is also the sign by which AlEnter knows an operation is running.
    TBLDatos->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDCancelar->setEnabled(false);
    bool sigueAbierto = false;
    {
        // The hourglass lasts as long as this block, so it is gone before the window takes the
        // focus again.
        Sistema::RelojDeArena reloj;
        sigueAbierto = SesionFacturacion::CanceloComprobante(
                           d, m_fiscal, SesionFacturacion::DriverFiscal(m_salida), m_cancelacion)
                           .sigueAbierto;
    }
    // Enabled again whatever the outcome: left disabled, it would give no way to retry, and
    // AlEnter would go on treating the cancellation as running.
    CMDCancelar->setEnabled(true);
    if (sigueAbierto) {
        // The printer still holds the voucher: the window stays on it, only Cancel left.
        CMDCancelar->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The customer's box gets the focus even where ClienteSeQueda keeps its code, so the code can
    // be accepted again or replaced.
    InicializoComprobante();
    cliente()->setFocus(Qt::OtherFocusReason);
}

void FRMFacturacionMostrador::closeEvent(QCloseEvent *evento)
{
    // A voucher numbered and not posted is accepted or cancelled here, never left for another
    // window to post without this one's steps.
    if (SesionFacturacion::CierreRetenido(*m_confirmacion, windowTitle())) {
        evento->ignore();
        return;
    }
    // Every close of a voucher in hand is the user's close box: the main window closes none that
    // is open, and the window closes itself only with no customer.
    if (SesionFacturacion::CierrePideAprobacion(
            m_comprobante, cliente()->text(),
            SesionFacturacion::ControlaQueHayaItems(m_items->Lineas()))) {
        // Both texts have to be in place before the password window opens. If the password is not
        // accepted the close is ignored and the voucher stays in hand.
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("C");
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("MO");
        if (!FRMContrasenia::Muestro(this)) {
            evento->ignore();
            return;
        }
    }
    // Reached only when the close goes ahead. The refusals above return earlier, so a window that
    // stays open keeps what m_lectura has loaded.
    m_lectura.Descargo();
    QWidget::closeEvent(evento);
}
