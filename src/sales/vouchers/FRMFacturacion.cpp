/*
 * Runs the wholesale invoicing window and defines the steps of SesionFacturacion that work through
 * windows. A voucher starts with its header open and its tabs disabled; accepting the header swaps
 * the two, and then items, totals and confirmation follow. Leo takes the boxes into a Cabecera,
 * the reading code works on that copy, and Muestro puts it back. Most dialogs exchange data
 * through the global parameter buffers, so each call fills them, runs the dialog and reads them at
 * once. Cancelling, or a registered voucher, leads back to an empty header.
 */
#include "FRMFacturacion.h"

#include "ImpresionFacturaConVentanas.h"

#include "BrowseGrid.h"
#include "BusquedaFiscal.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConsultasCabecera.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMArtFacCarga.h"
#include "FRMCAI.h"
#include "FRMCobranza.h"
#include "FRMComentario.h"
#include "FRMConsVarias.h"
#include "FRMContrasenia.h"
#include "FRMDatos99.h"
#include "FRMMuestraNumero.h"
#include "FRMNumera.h"
#include "FRMPercepcionIIBBConfirma.h"
#include "GrabacionCliente.h"
#include "GrillaArreglo.h"
#include "ImpresoraFiscal.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "MODBonificacionesKurvel.h"
#include "MODComentarioTessolin.h"
#include "MODTransporteDezu.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "PanelTotales.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "ProcesoFiscal.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselTasas.h"
#include "RutinasDorselTextos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TextoComentario.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace {

using Campos::Tipo;

// Captions carry accented letters, so they are decoded as UTF-8; the control names are plain ASCII
// and go through the Latin-1 conversions.
QString U(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Describes one box that is present in every mode. What is not named here, such as the block, the
// frame or the tab, keeps the default of Campos::Campo until the caller sets it.
Campos::Campo C(const char *nombre, const char *etiqueta, Tipo tipo, const char *mascara = "")
{
    return {.nombre = QString::fromLatin1(nombre),
            .etiqueta = U(etiqueta),
            .tipo = tipo,
            .mascara = QString::fromLatin1(mascara),
            .modos = Campos::kSiempre};
}

// A text box of limited length. With alLado it goes beside the box before it, which is how a
// branch of 4 characters and a number of 8 share one caption: the second box of each pair is given
// an empty one.
Campos::Campo T(const char *nombre, const char *etiqueta, int largo, bool alLado = false)
{
    Campos::Campo c = C(nombre, etiqueta, Tipo::Texto);
    c.largo = largo;
    c.alLado = alLado;
    return c;
}

// The customer's code in Paraguay stays for the next voucher.
bool EnParaguay()
{
    return DatosGenerales.PAIS == QLatin1String("P");
}

// The client comment dialog over the parameter texts: `lineas` handed in and taken back.
void PidoLineasComentario(QWidget *padre, MODComentarioTessolin::Grupos grupos,
                          std::span<QString> lineas)
{
    // The buffers are shared by the whole program, so they are emptied before use; otherwise the
    // dialog would find values of an earlier call in the slots that lineas does not fill.
    RutinasGenerales::LimpioParametros();
    std::copy(lineas.begin(), lineas.end(), RutinasGenerales::ParametrosTexto.begin());
    {
        // The inner block destroys the dialog before the texts are read back. Its result is not
        // looked at: whatever the buffers hold after it closes becomes the new text.
        MODComentarioTessolin dialogo(padre, grupos);
        dialogo.exec();
    }
    // As many texts come back as were handed in, so lineas must not be longer than the parameter
    // array.
    std::copy_n(RutinasGenerales::ParametrosTexto.begin(), lineas.size(), lineas.begin());
    RutinasGenerales::LimpioParametros();
}

// One operation of the fiscal printer over the voucher's fiscal data, with empty print arrays.
bool OperacionFiscal(const char *operacion, const SesionFacturacion::Comprobante &comprobante,
                     RegistroListado &salida)
{
    QList<double> totales;
    QList<double> valores;
    QStringList textos;
    // The fiscal data are copied into a list of their own, so nothing the printer routine does to
    // that list reaches the voucher, which is const here.
    QStringList datos(comprobante.datosFiscales.begin(), comprobante.datosFiscales.end());
    bool resultado = false;
    // The operation counts as done only when the call returns true and also raises its result
    // flag. The call stands on the left of the && because it is what sets that flag.
    return FISCAL::ProcesoImpresoraFiscal(QLatin1String(operacion), totales, valores, textos, datos,
                                          resultado, salida) &&
           resultado;
}

} // namespace

// Completes a set of services: each one the caller left empty gets a version that works with real
// windows and the printer, and those already supplied are kept. Some of the functions hold
// comprobante and salida by reference and ventana by pointer, so all three must outlive the
// returned set.
SesionFacturacion::Servicios SesionFacturacion::ConServicios(Servicios s, QWidget *ventana,
                                                             const Comprobante &comprobante,
                                                             RegistroListado &salida)
{
    if (!s.controloCopias)
        s.controloCopias = [&salida](const QString &tipoImpresion, const QString &formato,
                                     const QString &letra) {
            return FISCAL::ControloCopiasFiscal(tipoImpresion, formato, letra, salida);
        };
    if (!s.abroImpresoraFiscal)
        s.abroImpresoraFiscal = [&comprobante, &salida](QString &tipoFiscal) {
            Sistema::RelojDeArena reloj;
            // When the printer does not answer, tipoFiscal is left as the caller had it; it is
            // taken from salida only after a successful operation.
            if (!OperacionFiscal("S", comprobante, salida))
                return false;
            tipoFiscal = salida.ComprobanteFiscal;
            return true;
        };
    if (!s.impresoraPrimerGrupo)
        s.impresoraPrimerGrupo = [] { return ImpresoraFiscalHojaSuelta; };
    if (!s.cierroImpresoraFiscal)
        s.cierroImpresoraFiscal = [&comprobante, &salida] {
            // A handle of -1 means that nothing is open, and then no closing operation is sent to
            // the printer.
            if (salida.ManejadorFiscal != -1)
                OperacionFiscal("P", comprobante, salida);
        };
    if (!s.confirmoPercepciones)
        s.confirmoPercepciones = [ventana](ArregloLineas &lineas) {
            return FRMPercepcionIIBBConfirma::CargoPercepciones(lineas, ventana);
        };
    if (!s.vendedorConContrasenia)
        s.vendedorConContrasenia = [ventana, &comprobante] {
            // The first text goes in as the kind of operation and comes out as the seller's code.
            // The second tells the counter window, "MO", from the wholesale one, "MA", and is
            // worked out at each call from the voucher's variant.
            RutinasGenerales::ParametrosTexto[0] = QStringLiteral("V");
            RutinasGenerales::ParametrosTexto[1] = comprobante.variante == Variante::Mostrador
                                                       ? QStringLiteral("MO")
                                                       : QStringLiteral("MA");
            Encontrado = false;
            const bool aprobado = FRMContrasenia::Muestro(ventana);
            // A refused password gives an empty seller, so the caller needs no second flag to tell
            // the two results apart.
            const QString vendedor =
                aprobado ? RutinasGenerales::ParametrosTexto[0].trimmed() : QString();
            // Cleared only after the answer was copied, so that the next window using the buffer
            // does not find the seller's code in it.
            RutinasGenerales::ParametrosTexto[0].clear();
            return vendedor;
        };
    return s;
}

SesionFacturacion::ServiciosCancelacion
SesionFacturacion::CancelacionConVentanas(QWidget *ventana, const Comprobante &comprobante)
{
    using RutinasGenerales::ParametrosNumero;
    using RutinasGenerales::ParametrosTexto;
    SesionFacturacion::ServiciosCancelacion s;
    // The area is worked out once and the functions below keep a copy of it, so they hold no
    // reference to comprobante. They do keep the ventana pointer and must not be called after that
    // window is gone.
    const QString area =
        comprobante.variante == Variante::Mostrador ? QStringLiteral("MO") : QStringLiteral("MA");
    // Asks for a password for operation "C" in the given area. The operation is wiped from the
    // buffer whether or not it was approved.
    s.autorizo = [ventana, area] {
        ParametrosTexto[0] = QStringLiteral("C");
        ParametrosTexto[1] = area;
        const bool aprobado = FRMContrasenia::Muestro(ventana);
        ParametrosTexto[0].clear();
        return aprobado;
    };
    // Hands the dialog the kind, letter, fiscal kind, code and expiry, and reads back the last
    // two. They use the same slots in both directions, text 5 and number 1, so a value the dialog
    // does not touch comes back as it went in, apart from trimming.
    s.pidoCai = [ventana](const QString &tipo, const QString &letra, const QString &fiscal,
                          QString &cai, QDate &vencimiento) {
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = QStringLiteral("C");
        ParametrosTexto[2] = tipo;
        ParametrosTexto[3] = letra;
        ParametrosTexto[4] = fiscal;
        ParametrosTexto[5] = cai;
        // The number buffer cannot hold a date, so the expiry travels as a serial and DeSerial
        // turns it back afterwards.
        ParametrosNumero[1] = FRMCAI::Serial(vencimiento);
        {
            FRMCAI dialogo(ventana);
            dialogo.exec();
        }
        cai = ParametrosTexto[5].trimmed();
        vencimiento = FRMCAI::DeSerial(ParametrosNumero[1]);
        RutinasGenerales::LimpioParametros();
    };
    return s;
}

// The order matters here: the boxes are created, the lists loaded, the first values set, and only
// then most handlers connected. Connected earlier, they would run for each value set while
// loading, over a header that is not complete.
FRMFacturacion::FRMFacturacion(QWidget *padre, SesionFacturacion::Servicios servicios)
    : VentanaDeFacturacion(padre, std::move(servicios)), LabelX(new QLabel)
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMFacturacion"));
    setWindowTitle(U("Facturación Mayorista"));
    LabelX->setObjectName(QStringLiteral("LabelX"));

    // The code, branch, customer and date on the left; the documents the voucher follows and
    // the acceptance beside them; the fiscal kind on the right.
    const auto derecha = [](Campos::Campo c, int bloque) {
        // Blocks are the columns of the panel: fields left at the default go on the left, 1 is the
        // column beside it and 2 the one on the right.
        c.bloque = bloque;
        return c;
    };
    Campos::Campo fiscal = derecha(C("COMFiscal", "", Tipo::Combo), 2);
    fiscal.marco = QStringLiteral("Comprobante");
    std::vector<Campos::Campo> cabeza = {
        C("COMCodMovimiento", "Có&digo", Tipo::Combo),
        C("COMSucursal", "&Sucursal", Tipo::Combo),
        T("TXTProveedor", "C&liente", 7),
        C("TXTFecEmision", "&Fecha de Emisión", Tipo::Fecha),
        derecha(T("TXTNumeroS", "&Pedido", 4), 1),
        derecha(T("TXTNumero", "", 8, true), 1),
        derecha(T("TXTRemitoS", "&Remito", 4), 1),
        derecha(T("TXTRemito", "", 8, true), 1),
        derecha(T("TXTAplicacionS", "Ap&licación", 4), 1),
        derecha(T("TXTAplicacion", "", 8, true), 1),
        derecha(C("CMDContinuar", "Ac&eptar", Tipo::Boton), 1),
        std::move(fiscal),
    };
    // From here on the header boxes exist and control can find them by name; the lookups created
    // next already need the customer box.
    m_cabeza = std::make_unique<Campos::Tabla>(PNLCabeza, std::move(cabeza));
    // The lookup gets a function that plays Enter on the customer box, so a customer chosen from
    // the list is read exactly as a typed one. It returns true only when that reading lets the
    // focus move on.
    m_consultas = new ConsultasCabecera(
        *this, *m_cabeza->Control<QLineEdit>(QStringLiteral("TXTProveedor")),
        [this] { return AlEnter(control<QLineEdit>("TXTProveedor")) == EfectoEnter::Siguiente; });
    auto *panel = new QVBoxLayout(PNLCabeza);
    panel->addLayout(m_cabeza->Disposicion());
    auto *nombre = new QLabel;
    nombre->setObjectName(QStringLiteral("LBLTexto0"));
    auto *letra = new QHBoxLayout;
    letra->addWidget(nombre, 1);
    letra->addWidget(LabelX);
    panel->addLayout(letra);

    const auto moneda = [](Campos::Campo c) {
        c.marco = QStringLiteral("Moneda");
        return c;
    };
    // The extra text has a caption of its own, which some installations set.
    Campos::Campo lugParami = derecha(T("TXTLugParami", "", 40), 1);
    lugParami.etiqueta = QStringLiteral(" ");
    std::vector<Campos::Campo> pestanias = {
        moneda(C("OPTMonedaO", "&Origen", Tipo::Opciones)),
        moneda(C("OPTMonedaImp", "I&mpresión", Tipo::Opciones)),
        C("TXTCotizacion", "Coti&zación", Tipo::Numero, "#####0.0000"),
        C("COMCondCompra", "C&ondición de Venta", Tipo::Combo),
        C("TXTFecVencimiento", "Fecha de &Vencimiento", Tipo::Fecha),
        C("COMVendedor", "&Vendedor", Tipo::Combo),
        C("TXTComision", "% C&omision", Tipo::Numero, "##0.00"),
        C("COMTransporte", "T&ransporte", Tipo::Combo),
        C("COMOperacion", "Tipo de &Operación", Tipo::Combo),
        derecha(C("TXTPMP", "% Act&ualización", Tipo::Numero, "##0.00"), 1),
        derecha(C("TXTBonif1", "&Bonificación 1", Tipo::Numero, "##0.00"), 1),
        derecha(C("TXTBonif2", "&Bonificación 2", Tipo::Numero, "##0.00"), 1),
        derecha(T("TXTNroReferencia", "&Número Referencia", 20), 1),
        derecha(T("TXTLugarEnt", "&Lugar de Entrega", 40), 1),
        std::move(lugParami),
        derecha(C("OPTTipoFacturacion", "Tipo de Facturación", Tipo::Opciones), 1),
        derecha(C("OPTFlete", "Frete por conta", Tipo::Opciones), 1),
    };
    for (Campos::Campo &c : pestanias)
        c.pestania = U("Datos de &Cabecera");
    for (Campos::Campo c :
         {C("COMTipoExportacion", "&Tipo de Exportación", Tipo::Combo),
          C("COMIncoterms", "Cláusula de &Venta", Tipo::Combo),
          T("TXTDespacho", "Código de Despacho o Permiso de Embarque", 20),
          C("COMPaisEnt", "País de destino de la mercadería", Tipo::Combo),
          C("CMDVerificarPermiso", "Verificar el Permiso de Embarque", Tipo::Boton)}) {
        // This caption also identifies the page: Muestro looks for the export tab by comparing its
        // text, so both places must keep the same string, the ampersand included.
        c.pestania = U("E&xportación");
        pestanias.push_back(std::move(c));
    }
    m_datos = std::make_unique<Campos::Tabla>(this, std::move(pestanias), TBLDatos);
    // Needs the pages just made by m_datos, because it inserts the items and totals pages at fixed
    // positions among them.
    PreparoPestanias();

    // This window has no status widget, hence the null; ArmoVentana then fills the space with a
    // stretch.
    SesionFacturacion::ArmoVentana(*this, PNLCabeza, TBLDatos, nullptr, CMDAceptar, CMDCancelar);

    for (const auto &[opcion, textos] :
         {std::pair{"OPTMonedaO", QStringList{U("Local"), U("Extranjera")}},
          std::pair{"OPTMonedaImp", QStringList{U("Local"), U("Extranjera")}},
          std::pair{"OPTTipoFacturacion", QStringList{U("Mano de Obra"), U("Venta")}},
          std::pair{"OPTFlete", QStringList{U("Emitente"), U("Destinatario")}}}) {
        auto *o = m_datos->Control<ListaOpciones>(QString::fromLatin1(opcion));
        for (const QString &t : textos)
            o->AddItem(t);
        // Starts each group on its first option. The position is what Leo translates, so the order
        // of the texts is part of the meaning: 0 is local currency and 1 foreign.
        o->setListIndex(0);
    }
    // These four start hidden, and the country or installation captions show again the ones they
    // use. Hidden boxes still exist, so Leo and Muestro handle them without asking.
    for (const char *oculto : {"TXTComision", "TXTLugParami", "OPTTipoFacturacion", "OPTFlete"})
        m_datos->Oculto(QString::fromLatin1(oculto));
    RutinasGenerales::PongoAyudaBusqueda(
        QStringLiteral("C"), *m_cabeza->Control<QLineEdit>(QStringLiteral("TXTProveedor")));

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // The options are a string of positional flags. They are read before the permitted types and
    // the first reset, since both of these depend on them.
    m_comprobante.opciones =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("FC"), PerfilUsuario);

    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMTransporte"),
                                    QStringLiteral("07"), 3, 30, QString());
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMCondCompra"),
                                    QStringLiteral("08"), 2, 20, QStringLiteral("V"));
    RutinasSarvel::CargoComboVendedores(*control<ComboMultiColumna>("COMVendedor"));
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMOperacion"),
                                    QStringLiteral("24"), 2, 20, QString());
    RutinasDorsel::CargoComboIncoterms(*control<ComboMultiColumna>("COMIncoterms"));
    RutinasDorsel::CargoComboTipoExportacion(*control<ComboMultiColumna>("COMTipoExportacion"));
    auto *sucursal = control<ComboMultiColumna>("COMSucursal");
    RutinasDorsel::CargoComboTablas(
        *sucursal, QStringLiteral("26"), 4, 20,
        DatosGenerales.HabilitarFE == QLatin1String("S") ? QString() : QStringLiteral("NFE"));
    RutinasDorsel::QuitoItemsRestringidos(*sucursal, QStringLiteral("S"), 4);
    sucursal->setEnabled(DatosGenerales.IngresaSucursal == QLatin1String("S"));

    auto *codigo = control<ComboMultiColumna>("COMCodMovimiento");
    // The permitted types pass through the global RespuestaConsulta, so it is filled just before
    // the code list is loaded and emptied right after, or a later query would find them there.
    RespuestaConsulta = SesionFacturacion::TiposPermitidos(m_comprobante.opciones);
    RutinasDorsel::CargoComboTablas(*codigo, QStringLiteral("12"), 2, 15, QStringLiteral("FAC"));
    RutinasDorsel::QuitoItemsRestringidos(*codigo, QStringLiteral("C"), 2);
    RespuestaConsulta.clear();

    // The fiscal kind is kept by its letter, after the caption; the whole list, since the
    // voucher may be a non-fiscal or an electronic one.
    auto *tipoFiscal = control<ComboMultiColumna>("COMFiscal");
    // The columns are set before loading, because they decide which part of each entry counts as
    // its value.
    tipoFiscal->ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    RutinasDorsel::CargoComboTipoFiscal(*tipoFiscal, true, DatosGenerales.PAIS);
    RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>("COMPaisEnt"), QStringLiteral("28"),
                                    3, 30, QString());

    const QDate trabajo = DatosGenerales.FechaTrabajo;
    // The issue date starts on the program's working date, which may differ from today, while the
    // due date starts on the computer's own date.
    control<EditFecha>("TXTFecEmision")->setValor(trabajo);
    control<EditFecha>("TXTFecVencimiento")->setValor(QDate::currentDate());
    double cotizacion = 0;
    double segunda = 0;
    QString funcion;
    // The rate is looked up for the working date, the one just shown as issue date. Only the first
    // of the two rates goes to the box.
    RutinasSarvel::BuscoCotizacionFecha(trabajo.toString(QStringLiteral("yyyyMMdd")), cotizacion,
                                        segunda, funcion);
    control<EditNumero>("TXTCotizacion")->setValor(cotizacion);

    // Runs once the lists are loaded, because it selects entries in the fiscal kind and seller
    // lists. The captions come after it, so what they show or rename is the last word on those
    // boxes.
    LimpioComprobante();
    CaptionsDelPais();
    CaptionsDeLaInstalacion();

    // Each code chosen brings its branch and its boxes; the first one, selected as the window
    // loads, does so too.
    connect(codigo, &QComboBox::currentIndexChanged, this, [this] { CambioCodigo(); });
    // The list was filled before the signal was connected, so the entry already selected has
    // triggered nothing and is handled by hand. An empty list has index -1 and is skipped.
    if (codigo->ListIndex() >= 0)
        CambioCodigo();
    // A reading can change the voucher code while it works on its own header copy. That copy is
    // shown first, the new code's effects are applied to the boxes, and everything is read back,
    // so the reading goes on with what the window now holds. CambioCodigo is called directly
    // because Muestro silences the lists.
    m_lectura.alCambiarCodigo = [this](SesionFacturacion::Cabecera &c) {
        Muestro(c);
        CambioCodigo();
        c = Leo();
    };
    // Connected after the first values are in place, so the condition, seller and currency
    // handlers answer to later changes and not to the loading above.
    PreparoConsultas();
    SesionFacturacion::ServiciosImpresionFactura impresion =
        SesionFacturacion::ImpresionConVentanas();
    SesionFacturacion::ConImpresoraFiscal(impresion, m_fiscal,
                                          SesionFacturacion::DriverFiscal(m_salida));
    // Copied before the next statement moves impresion away: the pending vouchers taken up below
    // need a complete set of services too.
    const SesionFacturacion::ServiciosImpresionFactura reanudacion = impresion;
    m_confirmacion = std::make_unique<SesionFacturacion::ConfirmacionFactura>(std::move(impresion),
                                                                              dialogosPropios());
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMFacturacion::CMDAceptar_Click);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMFacturacion::CMDCancelar_Click);
    // What a crash of this workstation left numbered and not posted is taken up first.
    SesionFacturacion::ConfirmacionFactura::ReanudoPendientes(dialogosPropios(), reanudacion);
    resize(1000, 600);
}

FRMFacturacion::~FRMFacturacion() = default;

// Brings the boxes in line with the chosen code: suggested branch, data of the code, and which of
// the order, delivery note and application boxes can be used. It runs from the list's signal and
// from direct calls.
void FRMFacturacion::CambioCodigo()
{
    auto *codigo = control<ComboMultiColumna>("COMCodMovimiento");
    const QString valor = codigo->Valor().trimmed();
    if (valor.isEmpty())
        return;
    // The suggested branch is set before Leo, so the header handed to the code reading already
    // carries it.
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMSucursal"),
                                  RutinasDorsel::LeoSucursalSugerida(valor));
    SesionFacturacion::Cabecera c = Leo();
    // When the code cannot be read, the local header is dropped and the boxes stay as they are,
    // except for the branch set above.
    if (!m_lectura.LeoCodigoMovimiento(c))
        return;
    Muestro(c);
    // The new states are worked out from the current ones, so calling this twice may start from
    // boxes that the first call disabled.
    AplicoCajas(SesionFacturacion::CajasDelCodigo(
        CajasActuales(), m_comprobante.codigo, m_comprobante.opciones,
        DatosGenerales.FacSoloPedidos == QLatin1String("S")));
}

// Looks at the number box of each pair only, since AplicoCajas gives the branch box the same
// state. The second member, the request to empty the box, starts false. In Qt isEnabled is also
// false when a parent is disabled, so the answer makes sense while the header panel is open.
SesionFacturacion::Cajas FRMFacturacion::CajasActuales() const
{
    const auto caja = [this](const char *nombre) {
        return SesionFacturacion::Caja{control<QLineEdit>(nombre)->isEnabled(), false};
    };
    return {caja("TXTNumero"), caja("TXTRemito"), caja("TXTAplicacion")};
}

// Applies each state to both boxes of a pair, so a branch is never left usable beside a disabled
// number. A box can be disabled and still keep its text: it is emptied only when vaciada says so.
void FRMFacturacion::AplicoCajas(const SesionFacturacion::Cajas &cajas)
{
    const auto aplico = [this](const SesionFacturacion::Caja &caja, const char *sucursal,
                               const char *numero) {
        for (const char *nombre : {sucursal, numero}) {
            auto *campo = control<QLineEdit>(nombre);
            if (caja.vaciada)
                campo->clear();
            campo->setEnabled(caja.habilitada);
        }
    };
    aplico(cajas.pedido, "TXTNumeroS", "TXTNumero");
    aplico(cajas.remito, "TXTRemitoS", "TXTRemito");
    aplico(cajas.aplicacion, "TXTAplicacionS", "TXTAplicacion");
}

// Takes the window back to the start of a voucher. It serves the constructor and the end of a
// cancellation, so whatever a voucher disables or fills in has to be undone here, or the next one
// inherits it.
void FRMFacturacion::LimpioComprobante()
{
    if (!EnParaguay())
        control<QLineEdit>("TXTProveedor")->clear();
    for (const char *nombre :
         {"TXTNumeroS", "TXTNumero", "TXTAplicacionS", "TXTAplicacion", "TXTRemitoS", "TXTRemito",
          "TXTLugarEnt", "TXTNroReferencia", "TXTDespacho", "TXTLugParami"})
        control<QLineEdit>(nombre)->clear();
    for (const char *nombre : {"TXTPMP", "TXTBonif1", "TXTBonif2"})
        control<EditNumero>(nombre)->setValor(0);
    control<ListaOpciones>("OPTMonedaO")->setListIndex(0);
    control<ListaOpciones>("OPTMonedaImp")->setListIndex(0);
    // The print currency list can be disabled apart from its frame, so it is enabled on its own
    // here, and the frame a few lines below.
    control<ListaOpciones>("OPTMonedaImp")->setEnabled(true);
    LabelX->clear();
    findChild<QLabel *>(QStringLiteral("LBLTexto0"))->clear();

    // Opens the header, disables the tabs and empties the voucher and its items. The boxes on
    // those tabs can still be set afterwards, because a disabled parent does not stop values from
    // being assigned.
    SesionFacturacion::AbroCabecera(controles(), m_comprobante);
    m_datos->Marco(QStringLiteral("Moneda"))->setEnabled(true);

    // The tabs are disabled at this point, so this only lifts each box's own lock, such as the one
    // MuestroTotales sets. The boxes become usable when the header is accepted and the tabs are
    // enabled.
    for (const char *nombre : {"COMCondCompra", "OPTMonedaO", "TXTBonif1", "TXTBonif2", "TXTPMP",
                               "TXTCotizacion", "COMVendedor", "COMOperacion", "COMFiscal"})
        Control(QString::fromLatin1(nombre))->setEnabled(true);
    const QString &o = m_comprobante.opciones;
    // Options are read by position, counted from 0: an "S" in the 22nd character locks the issue
    // date, and one in the 23rd the due date. For a string of 20 characters mid returns an empty
    // text, so both dates stay open.
    control<EditFecha>("TXTFecEmision")->setEnabled(o.mid(21, 1) != QLatin1String("S"));
    control<EditFecha>("TXTFecVencimiento")->setEnabled(o.mid(22, 1) != QLatin1String("S"));
    // Each voucher starts with fiscal kind "N", and the reading of its data may change that later.
    RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMFiscal"), QStringLiteral("N"));
    RutinasDorsel::FijoVendedorUsuario(*control<ComboMultiColumna>("COMVendedor"));
    SesionFacturacion::RestauroNumeracion();
    m_consultas->Cierro();
}

// Adapts totals and boxes to the country, once, when the window is built. It only hides, renames
// and shows, so it has no way back to the first captions.
void FRMFacturacion::CaptionsDelPais()
{
    const QString &pais = DatosGenerales.PAIS;
    if (pais.isEmpty())
        return;
    // The totals of the taxes each country has, under its own names.
    m_totales->AplicoPais({{"CPMB", {2, 5, 6, 7, 8}, {}},
                           {"U", {2, 6, 7, 8}, {{5, "C.O.F.I.S."}}},
                           {"R", {2, 5, 7, 8}, {{4, "I.G.V."}, {6, "I.S.C."}}},
                           {"Z", {2, 5, 6, 8}, {{4, "I.C.M.S."}, {7, "I.C.M.S. Substit."}}}});
    // An empty code would pass this test, since every string contains the empty one; the early
    // return above keeps such a setup out of this part.
    if (!QStringLiteral("PMBURZ").contains(pais))
        return;
    // Outside Argentina and Chile no fiscal kind is chosen: the letter takes its place.
    m_cabeza->Oculto(QStringLiteral("COMFiscal"));
    if (pais == QLatin1String("Z")) {
        // Here the commission box holds a number of packages instead of a percentage, hence the
        // new caption and no decimals. The value still travels in the comision field of the
        // header.
        auto *volumenes = control<EditNumero>("TXTComision");
        m_datos->Etiqueta(QStringLiteral("TXTComision"))->setText(U("Quantidade Volumes"));
        volumenes->setFmtDecDigits(0);
        volumenes->show();
        m_datos->Etiqueta(QStringLiteral("TXTComision"))->show();
        control<ListaOpciones>("OPTFlete")->show();
        m_datos->Etiqueta(QStringLiteral("OPTFlete"))->show();
    }
}

// Each installation has its own use for the spare boxes, and at most one branch applies. One that
// is not listed keeps the boxes as the constructor and the country left them. It runs after
// CaptionsDelPais, so its captions win where both touch the same box.
void FRMFacturacion::CaptionsDeLaInstalacion()
{
    const QString &m = DatosGenerales.NMOD;
    QLabel *comision = m_datos->Etiqueta(QStringLiteral("TXTComision"));
    QLabel *extra = m_datos->Etiqueta(QStringLiteral("TXTLugParami"));
    auto *lugParami = control<QLineEdit>("TXTLugParami");
    // A caption is a separate widget from its box, so the two are shown together; showing only the
    // box would leave it without a name.
    const auto muestro = [](QWidget *a, QWidget *b) {
        a->show();
        b->show();
    };
    if (m == QLatin1String("BOKS")) {
        // The commission field carries a whole number of packages for this installation, so code
        // that reads it must not take it for a percentage there.
        comision->setText(QStringLiteral("Cantidad de Paquetes"));
        control<EditNumero>("TXTComision")->setFmtDecDigits(0);
        muestro(comision, Control(QStringLiteral("TXTComision")));
    } else if (m == QLatin1String("KURV")) {
        // The second discount is only hidden: it is still reset to 0 and still read with the
        // header.
        m_datos->Oculto(QStringLiteral("TXTBonif2"));
        m_datos->Etiqueta(QStringLiteral("TXTBonif1"))->setText(U("Bonificación"));
    } else if (m == QLatin1String("SKEW")) {
        muestro(extra, lugParami);
    } else if (m == QLatin1String("QOTU")) {
        muestro(comision, Control(QStringLiteral("TXTComision")));
    } else if (m == QLatin1String("GOPV")) {
        // Widens the delivery place from the 40 characters given when the box was built.
        control<QLineEdit>("TXTLugarEnt")->setMaxLength(120);
    } else if (m == QLatin1String("SUSF")) {
        extra->setText(QStringLiteral("Leyenda"));
        lugParami->setMaxLength(15);
        muestro(extra, lugParami);
    } else if (m == QLatin1String("DULI")) {
        muestro(m_datos->Etiqueta(QStringLiteral("OPTTipoFacturacion")),
                Control(QStringLiteral("OPTTipoFacturacion")));
    } else if (m == QLatin1String("MEGO")) {
        // The customer's telephones go there, only to be read.
        extra->setText(QStringLiteral("Telefonos"));
        lugParami->setReadOnly(true);
        muestro(extra, lugParami);
    }
}

// Two checks can stop the closing, and ignoring the event is what keeps the window open. The
// retained voucher is tested first, because a password must not be a way around it.
void FRMFacturacion::closeEvent(QCloseEvent *evento)
{
    // A voucher numbered and not posted is accepted or cancelled here, never left for another
    // window to post without this one's steps.
    if (SesionFacturacion::CierreRetenido(*m_confirmacion, windowTitle())) {
        evento->ignore();
        return;
    }
    // An ultimoItem of 0 already means one item, since an empty voucher has a negative value;
    // hence the comparison with >= 0.
    if (SesionFacturacion::CierrePideAprobacion(m_comprobante,
                                                control<QLineEdit>("TXTProveedor")->text(),
                                                m_comprobante.ultimoItem >= 0)) {
        // Operation and area for the password window. The area is fixed as "MA", the code the
        // other functions use for any variant but the counter one.
        RutinasGenerales::ParametrosTexto[0] = QStringLiteral("C");
        RutinasGenerales::ParametrosTexto[1] = QStringLiteral("MA");
        if (!FRMContrasenia::Muestro(this)) {
            evento->ignore();
            return;
        }
    }
    // Done only once nothing can stop the closing any more; a refusal above leaves with the
    // reading still intact.
    m_lectura.Descargo();
    QWidget::closeEvent(evento);
}

// Takes a snapshot of all the header boxes and changes none of them. Code that alters the result
// has to pass it to Muestro, or the change is lost.
SesionFacturacion::Cabecera FRMFacturacion::Leo() const
{
    SesionFacturacion::Cabecera c;
    // The value of a list is its trimmed code. Texts are taken as typed, spaces included, so
    // whoever compares them must trim them first.
    const auto combo = [this](const char *nombre) {
        return control<ComboMultiColumna>(nombre)->Valor().trimmed();
    };
    const auto texto = [this](const char *nombre) { return control<QLineEdit>(nombre)->text(); };
    const auto numero = [this](const char *nombre) { return control<EditNumero>(nombre)->Valor(); };
    // Only the second option is foreign. With nothing selected the index is -1, which gives "L" as
    // the first option does.
    const auto moneda = [this](const char *nombre) {
        return control<ListaOpciones>(nombre)->ListIndex() == 1 ? QStringLiteral("E")
                                                                : QStringLiteral("L");
    };
    c.codigo = combo("COMCodMovimiento");
    c.sucursal = combo("COMSucursal");
    c.cliente = texto("TXTProveedor");
    c.fechaEmision = control<EditFecha>("TXTFecEmision")->Valor();
    c.fechaVencimiento = control<EditFecha>("TXTFecVencimiento")->Valor();
    c.pedidoS = texto("TXTNumeroS");
    c.pedido = texto("TXTNumero");
    c.remitoS = texto("TXTRemitoS");
    c.remito = texto("TXTRemito");
    c.aplicacionS = texto("TXTAplicacionS");
    c.aplicacion = texto("TXTAplicacion");
    c.condicion = combo("COMCondCompra");
    c.vendedor = combo("COMVendedor");
    c.transporte = combo("COMTransporte");
    c.operacion = combo("COMOperacion");
    c.fiscal = combo("COMFiscal");
    c.tipoExportacion = combo("COMTipoExportacion");
    c.incoterms = combo("COMIncoterms");
    c.paisEntrega = combo("COMPaisEnt");
    c.pmp = numero("TXTPMP");
    c.bonif1 = numero("TXTBonif1");
    c.bonif2 = numero("TXTBonif2");
    c.cotizacion = numero("TXTCotizacion");
    c.comision = numero("TXTComision");
    // Index 0 gives "M" and 1 gives "V". With nothing selected the index is -1, and value returns
    // an empty string instead of failing; Muestro turns that string back into -1.
    static const QStringList tiposFacturacion = {QStringLiteral("M"), QStringLiteral("V")};
    c.tipoFacturacion =
        tiposFacturacion.value(control<ListaOpciones>("OPTTipoFacturacion")->ListIndex());
    c.referencia = texto("TXTNroReferencia");
    c.lugarEntrega = texto("TXTLugarEnt");
    c.lugParami = texto("TXTLugParami");
    c.monedaOrigen = moneda("OPTMonedaO");
    c.monedaImpresion = moneda("OPTMonedaImp");
    // Its own state, whatever the tab around it: the header data stay disabled until accepted.
    c.monedaOrigenLibre =
        !Control(QStringLiteral("OPTMonedaO"))->testAttribute(Qt::WA_ForceDisabled);
    // The customer's name and the letter live in labels and in no member of their own, so they are
    // read from the screen like the rest.
    c.nombreCliente = findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text();
    c.letraMostrada = LabelX->text();
    return c;
}

// The counterpart of Leo: a field added to one must be added to the other, or a reading that goes
// through both would lose it. Boxes get the whole header even when only one value changed.
void FRMFacturacion::Muestro(const SesionFacturacion::Cabecera &c)
{
    // What the work set is shown as it stands; the change handlers of the lists run only when
    // the user chooses.
    SesionFacturacion::CajasCabecera cajas([this](const QString &n) { return Control(n); });
    // The helper lives until the end of the method and keeps every list it has touched silent
    // until then. So a half-shown header never starts the code, condition or seller handlers.
    const auto combo = [&cajas](const char *nombre, const QString &valor) {
        cajas.Combo(nombre, valor);
    };
    const auto texto = [&cajas](const char *nombre, const QString &valor) {
        cajas.Texto(nombre, valor);
    };
    const auto numero = [this](const char *nombre, double valor) {
        control<EditNumero>(nombre)->setValor(valor);
    };
    const auto moneda = [this](const char *nombre, const QString &valor) {
        control<ListaOpciones>(nombre)->setListIndex(valor == QLatin1String("E") ? 1 : 0);
    };
    combo("COMCodMovimiento", c.codigo);
    combo("COMSucursal", c.sucursal);
    texto("TXTProveedor", c.cliente);
    control<EditFecha>("TXTFecEmision")->setValor(c.fechaEmision);
    control<EditFecha>("TXTFecVencimiento")->setValor(c.fechaVencimiento);
    texto("TXTNumeroS", c.pedidoS);
    texto("TXTNumero", c.pedido);
    texto("TXTRemitoS", c.remitoS);
    texto("TXTRemito", c.remito);
    texto("TXTAplicacionS", c.aplicacionS);
    texto("TXTAplicacion", c.aplicacion);
    combo("COMCondCompra", c.condicion);
    combo("COMVendedor", c.vendedor);
    combo("COMTransporte", c.transporte);
    combo("COMOperacion", c.operacion);
    combo("COMFiscal", c.fiscal);
    combo("COMTipoExportacion", c.tipoExportacion);
    combo("COMIncoterms", c.incoterms);
    combo("COMPaisEnt", c.paisEntrega);
    numero("TXTPMP", c.pmp);
    numero("TXTBonif1", c.bonif1);
    numero("TXTBonif2", c.bonif2);
    numero("TXTCotizacion", c.cotizacion);
    numero("TXTComision", c.comision);
    // Any value other than "M" or "V" clears the selection, so an empty kind survives a round trip
    // through Leo.
    control<ListaOpciones>("OPTTipoFacturacion")
        ->setListIndex(c.tipoFacturacion == QLatin1String("M")   ? 0
                       : c.tipoFacturacion == QLatin1String("V") ? 1
                                                                 : -1);
    texto("TXTNroReferencia", c.referencia);
    texto("TXTLugarEnt", c.lugarEntrega);
    texto("TXTLugParami", c.lugParami);
    // Origin goes before print: the handler on the origin list may copy its option to the print
    // list, and the value set last is the one that stays.
    moneda("OPTMonedaO", c.monedaOrigen);
    moneda("OPTMonedaImp", c.monedaImpresion);
    // Leo takes this from the box's own disabled flag and not from isEnabled. The latter is false
    // while the tabs are closed, and writing it back here would leave the box locked after they
    // open.
    Control(QStringLiteral("OPTMonedaO"))->setEnabled(c.monedaOrigenLibre);
    findChild<QLabel *>(QStringLiteral("LBLTexto0"))->setText(c.nombreCliente);
    LabelX->setText(c.letraMostrada);
    // Holds only the boxes whose state the work decided on; a box with no entry keeps its present
    // state.
    for (auto it = c.habilitados.cbegin(); it != c.habilitados.cend(); ++it) {
        // The export page is no control of the window, so this name is handled apart and the page
        // is found by its caption.
        if (it.key() == QLatin1String("TabExportacion")) {
            for (int i = 0; i < TBLDatos->count(); ++i)
                if (TBLDatos->tabText(i) == U("E&xportación"))
                    TBLDatos->setTabEnabled(i, it.value());
        } else if (QWidget *w = Control(it.key())) {
            // Reached only for a name that matches a control; others are passed over.
            w->setEnabled(it.value());
        }
    }
}

// Accepts the header, from a click on the button or from Enter on it. When it is refused,
// AceptoCabecera has already shown the data and placed the focus, so nothing is left to do here.
void FRMFacturacion::Continuo()
{
    SesionFacturacion::Cabecera c = Leo();
    if (!SesionFacturacion::AceptoCabecera(
            m_lectura, c, controles(),
            [this](const SesionFacturacion::Cabecera &m) { Muestro(m); }))
        return;
    // The first page is brought forward and given the focus, so that the step to the next control
    // starts from there and not from the header, which has just been disabled.
    TBLDatos->setCurrentIndex(0);
    TBLDatos->setFocus(Qt::OtherFocusReason);
    RutinasGenerales::PasoSiguienteControl(this);
}

// Decides what Enter does on a control: Siguiente moves on, Queda stays, and DelControl leaves the
// key to the widget. Lookups call it too, to process a value they have just written, so a reading
// must not depend on a real key press.
EfectoEnter FRMFacturacion::AlEnter(QWidget *control)
{
    // While a confirmation or a cancellation runs, Enter is the control's own.
    if (!CMDCancelar->isEnabled())
        return EfectoEnter::DelControl;
    // The lists take Enter themselves: the lookup chooses, the items grid opens its line.
    BrowseGrid *consulta = m_consultas->Tabla();
    // The lookup is compared itself as well as its children, because isAncestorOf is false for the
    // widget itself.
    if (control == consulta || consulta->isAncestorOf(control) || m_items->isAncestorOf(control))
        return EfectoEnter::DelControl;
    using SesionFacturacion::Cabecera;
    // The customer and date boxes follow shared rules. An empty answer means that the control is
    // neither of them, and the tests below go on.
    if (const std::optional<EfectoEnter> e = SesionFacturacion::EnterDeCabecera(
            control, Control(QStringLiteral("TXTProveedor")),
            Control(QStringLiteral("TXTFecEmision")), *m_consultas, m_lectura,
            [this](const std::function<bool(Cabecera &)> &l) { return Corro(l); }))
        return *e;
    // The order is read when its number is entered, not its branch, since both parts are needed.
    // If the reading fails, the focus stays so that the number can be corrected.
    if (control == Control(QStringLiteral("TXTNumero")))
        return Corro([this](Cabecera &c) { return m_lectura.LeoPedido(c); })
                   ? EfectoEnter::Siguiente
                   : EfectoEnter::Queda;
    if (control == Control(QStringLiteral("TXTRemito")))
        return Corro([this](Cabecera &c) { return m_lectura.LeoRemito(c); })
                   ? EfectoEnter::Siguiente
                   : EfectoEnter::Queda;
    if (control == Control(QStringLiteral("CMDContinuar"))) {
        // Enter on the button must not also advance the focus: Continuo moves it when the header
        // is accepted, and the refusal places it on the box at fault.
        Continuo();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Connects what answers to the user: list changes, dates and numbers, leaving a box, right clicks.
// It is called once from the constructor; a second call would connect every handler twice.
void FRMFacturacion::PreparoConsultas()
{
    using SesionFacturacion::Cabecera;

    connect(qobject_cast<QPushButton *>(Control(QStringLiteral("CMDContinuar"))),
            &QPushButton::clicked, this, [this] { Continuo(); });
    connect(control<ComboMultiColumna>("COMCondCompra"), &QComboBox::currentIndexChanged, this,
            [this] {
                // The change cannot be refused, so the function always returns true and Corro
                // receives a reading that succeeded.
                Corro([this](Cabecera &c) {
                    m_lectura.CambioCondicion(c);
                    return true;
                });
            });
    connect(control<ComboMultiColumna>("COMVendedor"), &QComboBox::currentIndexChanged, this,
            [this] {
                Corro([this](Cabecera &c) {
                    m_lectura.CambioVendedor(c);
                    return true;
                });
            });
    auto *despacho = control<QLineEdit>("TXTDespacho");
    auto *verificar = Control(QStringLiteral("CMDVerificarPermiso"));
    // The box is still empty and has sent no textChanged, so the button is disabled by hand. After
    // that it follows the text, and blanks alone do not enable it.
    verificar->setEnabled(false);
    connect(despacho, &QLineEdit::textChanged, this, [verificar](const QString &texto) {
        verificar->setEnabled(!texto.trimmed().isEmpty());
    });
    // For customers whose issue currency is "O" the voucher prints in its currency of origin, so
    // the print list follows each change. The customer is looked up at that moment, so the rule is
    // that of the last one read.
    connect(control<ListaOpciones>("OPTMonedaO"), &ListaOpciones::Cambio, this, [this] {
        if (m_lectura.Cliente().monedaEmision == QLatin1String("O"))
            control<ListaOpciones>("OPTMonedaImp")
                ->setListIndex(control<ListaOpciones>("OPTMonedaO")->ListIndex());
    });

    RutinasGenerales::PreparoFechasYNumeros(*this, *m_cabeza, CMDCancelar);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_datos, CMDCancelar);
    for (const char *nombre :
         {"TXTFecEmision", "TXTFecVencimiento", "TXTCotizacion", "COMTipoExportacion"})
        Control(QString::fromLatin1(nombre))->installEventFilter(this);
    auto *cotizacion = control<EditNumero>("TXTCotizacion");
    RutinasGenerales::AlDejarCampo(*cotizacion, [this, cotizacion] {
        // A zero rate is let through when the focus went to Cancel; otherwise the message would
        // send the user back to this box each time they tried to leave the voucher.
        if (cotizacion->Valor() != 0 || CMDCancelar->hasFocus())
            return;
        Dialogos::MsgBox(QStringLiteral("La cotizacion no puede ser cero"),
                         Dialogos::Icono::Exclamacion, windowTitle());
        // The box sits on the first page, which has to be in front before the box can take the
        // focus.
        TBLDatos->setCurrentIndex(0);
        cotizacion->setFocus(Qt::OtherFocusReason);
    });

    AlClicDerecho(control<QLineEdit>("TXTProveedor"),
                  [this](Qt::KeyboardModifiers teclas) { m_consultas->ConsultoClientes(teclas); });
    // Both boxes of a pair open the same lookup, which fills the two of them whichever one was
    // clicked.
    for (const char *nombre : {"TXTNumeroS", "TXTNumero"})
        AlClicDerecho(control<QLineEdit>(nombre),
                      [this](Qt::KeyboardModifiers) { ConsultaPedidos("P"); });
    for (const char *nombre : {"TXTRemitoS", "TXTRemito"})
        AlClicDerecho(control<QLineEdit>(nombre),
                      [this](Qt::KeyboardModifiers) { ConsultaPedidos("R"); });
    for (const char *nombre : {"TXTAplicacionS", "TXTAplicacion"})
        AlClicDerecho(control<QLineEdit>(nombre), [this](Qt::KeyboardModifiers) {
            // The account and the applied code are read at the click, so the lookup uses the
            // customer and the voucher code in force then, not those of the moment it was
            // connected.
            m_consultas->ConsultoAplicacion(
                *control<QLineEdit>("TXTAplicacionS"), *control<QLineEdit>("TXTAplicacion"),
                m_lectura.Cliente().cuenta, m_comprobante.codigoAplicado);
        });
    if (DatosGenerales.NMOD == QLatin1String("PELN")) {
        auto *referencia = control<QLineEdit>("TXTNroReferencia");
        AlClicDerecho(referencia, [this, referencia](Qt::KeyboardModifiers) {
            const bool elegido = RutinasPemrin::ConsultoGeneral(*referencia, QStringLiteral("K"));
            referencia->setFocus(Qt::OtherFocusReason);
            // The focus goes back to the box in either case, and moves on from there only when
            // something was chosen.
            if (elegido)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
}

// Lets the user pick an order ("P") or a delivery note ("R") and then acts as if its number had
// been typed. The boxes are overwritten only when something was chosen.
void FRMFacturacion::ConsultaPedidos(const char *tipo)
{
    const bool esPedido = *tipo == 'P';
    auto *sucursal = control<QLineEdit>(esPedido ? "TXTNumeroS" : "TXTRemitoS");
    auto *numero = control<QLineEdit>(esPedido ? "TXTNumero" : "TXTRemito");
    const QString &t = m_comprobante.codigo.tipo;
    // Only for these four voucher types is the list asked for under the name "PEDREMCS"; the rest
    // use "PEDREM".
    const bool pendientes = t == QLatin1String("FC") || t == QLatin1String("FO") ||
                            t == QLatin1String("RP") || t == QLatin1String("TQ");
    const QString respuesta = FRMConsVarias::EligoDocumento(
        this, *sucursal, *numero,
        pendientes ? QStringLiteral("PEDREMCS") : QStringLiteral("PEDREM"),
        control<QLineEdit>("TXTProveedor")->text().trimmed() + QLatin1String(tipo));
    if (respuesta.trimmed().isEmpty())
        return;
    // The answer has fixed positions: the type in the first character, the branch in the next four
    // and the number after them. "A000100001234" gives type "A", branch "0001" and number
    // "00001234". The type is kept only for orders, so a delivery note leaves tipoPedido as it
    // was.
    if (esPedido)
        m_comprobante.tipoPedido = respuesta.left(1);
    sucursal->setText(respuesta.mid(1, 4));
    numero->setText(respuesta.mid(5).trimmed());
    // Both boxes must be filled by now, because AlEnter reads the document from them. The focus
    // moves on only if that reading accepts it.
    if (AlEnter(numero) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

// Serves the double clicks on the boxes it was installed on. Returning false lets any other event
// through to its widget; returning true stops the double click there, as it has already been used.
bool FRMFacturacion::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::MouseButtonDblClick)
        return false;
    // The quick fills: the working date, today and the day's rate.
    if (objeto == Control(QStringLiteral("TXTFecEmision"))) {
        control<EditFecha>("TXTFecEmision")->setValor(DatosGenerales.FechaTrabajo);
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    if (objeto == Control(QStringLiteral("TXTFecVencimiento"))) {
        control<EditFecha>("TXTFecVencimiento")->setValor(QDate::currentDate());
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    if (objeto == Control(QStringLiteral("TXTCotizacion"))) {
        double primera = 0;
        double segunda = 0;
        QString funcion;
        // Uses the issue date shown in the box and not the working date, so a voucher dated on
        // another day gets that day's rate. The date is passed in year, month, day order without
        // separators.
        RutinasSarvel::BuscoCotizacionFecha(
            control<EditFecha>("TXTFecEmision")->Valor().toString(QStringLiteral("yyyyMMdd")),
            primera, segunda, funcion);
        control<EditNumero>("TXTCotizacion")->setValor(primera);
        // Unlike the two dates, the rate keeps the focus, so it can be looked at or corrected
        // before going on.
        return true;
    }
    return false;
}

// Creates the items and totals pages and ties them to the window. It must run after the data pages
// exist and before anything uses m_items or m_totales, the resets included.
void FRMFacturacion::PreparoPestanias()
{
    m_items = new PestaniaItems(
        m_comprobante, m_lectura, [this] { return Leo(); },
        [this](SesionFacturacion::RegistroItem &registro) {
            // ArtFacCarga is a replaceable function and may be empty; the item load then counts as
            // not done instead of calling nothing.
            return ArtFacCarga && ArtFacCarga(registro);
        });
    // Positions count from 0, so the items page lands right after the header data and the totals
    // page follows it, which pushes the export page to the end.
    TBLDatos->insertTab(1, m_items, QStringLiteral("&Items"));

    m_totales = new PanelTotales;
    TBLDatos->insertTab(2, m_totales, QStringLiteral("&Totales"));

    connect(m_items, &PestaniaItems::TotalesCambiados, this, &FRMFacturacion::MuestroTotales);
    connect(TBLDatos, &QTabWidget::currentChanged, this, &FRMFacturacion::CambioPestania);
    RutinasGenerales::TraigoFichaConFoco(*TBLDatos, {m_items->Tabla()});
    if (DatosGenerales.NMOD == QLatin1String("KURV"))
        PidoBonificacionesAlEntrar(
            *control<EditNumero>("TXTBonif1"),
            [this]() -> std::array<double, 6> & { return m_lectura.Cliente().bonificaciones; });
}

// Runs on every page change, including those made by code. Only the items and totals pages need
// work on entry, and they are recognised by widget or name, so moving them would not break this.
void FRMFacturacion::CambioPestania(int pestania)
{
    if (pestania == TBLDatos->indexOf(m_items)) {
        // The items page checks the header first and returns the name of the box that prevents
        // entry, or an empty string when it can be used.
        const QString foco = m_items->Entro(Leo());
        if (!foco.isEmpty()) {
            // Going back to the first page calls this method again, but page 0 matches neither
            // branch, so it ends there. The box is focused afterwards, once its page is visible.
            TBLDatos->setCurrentIndex(0);
            Enfoco(foco);
            return;
        }
        m_items->Tabla()->Vista()->setFocus(Qt::OtherFocusReason);
        // Accept becomes available on reaching the items page, and CMDCancelar_Click reads the
        // button's state as the sign that a voucher is under way.
        CMDAceptar->setEnabled(true);
    } else if (QWidget *pagina = TBLDatos->widget(pestania);
               pagina != nullptr && pagina->objectName() == QLatin1String("PestaniaTotales")) {
        // The currency is read from its boxes on each visit, so the headings follow a change made
        // on the first page since the last one.
        m_totales->RotuloMonedas(Leo().monedaOrigen == QLatin1String("E"));
    }
}

// Shows the totals each time the items change and, the first time the first total is above zero,
// locks the shared header data.
void FRMFacturacion::MuestroTotales()
{
    const SesionFacturacion::TotalesComprobante &t = m_items->Totales();
    m_totales->Muestro(t);
    // A state of 2 means already locked, so the locking below runs once per voucher. A total of
    // zero or less leaves the boxes open.
    if (t.Cajas[0] <= 0 || m_comprobante.estadoDatosCabeza == 2)
        return;
    // Every line of the voucher shares one sale condition, seller, currency, discount and
    // surcharge: once it has a value they stay as they are, even if its lines are deleted.
    if (DatosGenerales.RecargoFin != 0)
        Control(QStringLiteral("TXTFecVencimiento"))->setEnabled(false);
    for (const char *nombre : {"COMCondCompra", "COMVendedor", "TXTBonif1", "TXTBonif2", "TXTPMP"})
        Control(QString::fromLatin1(nombre))->setEnabled(false);
    m_datos->Marco(QStringLiteral("Moneda"))->setEnabled(false);
    // Set last, as the mark that the boxes are locked; a later total, even one that falls to zero,
    // does not open them again.
    m_comprobante.estadoDatosCabeza = 2;
}

// Builds the dialogs that any invoicing window needs while confirming. The variant is read now,
// while ventana is kept and used at each call, so the window must outlive the returned object.
// Dialogs of one window only, such as the collection, are added by that window.
SesionFacturacion::DialogosConfirmacion
SesionFacturacion::DialogosConVentanas(QWidget *ventana, const Comprobante &comprobante)
{
    using namespace SesionFacturacion;
    DialogosConfirmacion d;
    d.PidoDatosOcasional = [](DatosPosteo &p, const QString &contexto) {
        DatosCliente &c = p.cliente;
        // The values are matched by position, so this order must follow the members of
        // DatosOcasional; two texts swapped here would still compile.
        DatosOcasional datos{c.razonSocial,
                             c.direccion,
                             c.localidad,
                             c.codPostal,
                             c.cuit,
                             c.ingresosBrutos,
                             p.cabecera.cliente,
                             p.cabecera.vendedor,
                             c.direccionEntrega,
                             c.localidadEntrega,
                             c.codPostalEntrega,
                             c.provinciaEntrega,
                             p.cabecera.paisEntrega};
        RutinasDorsel::PidoDatosOcasional(contexto, datos);
        // The edited values go back one by one. The customer code and the seller were handed over
        // only as information and are not copied back.
        c.razonSocial = datos.RazonSocial;
        c.direccion = datos.Direccion;
        c.localidad = datos.Localidad;
        c.codPostal = datos.CodPostal;
        c.cuit = datos.Cuit;
        c.ingresosBrutos = datos.IngrBrutos;
        c.direccionEntrega = datos.DireEnt;
        c.localidadEntrega = datos.LocEnt;
        c.codPostalEntrega = datos.CPOEnt;
        c.provinciaEntrega = datos.Provincia;
        // The country is kept in two places, customer and header, and both are updated so that
        // they cannot disagree.
        p.cabecera.paisEntrega = c.paisEntrega = datos.Pais;
    };
    // Asks for the voucher number. Text 4 has two uses, carrying the group flag on the way in and
    // the number on the way out, and text 3 carries the branch both ways.
    d.PidoNumero = [ventana](const DatosPosteo &p,
                             bool paginas) -> std::optional<DialogosConfirmacion::NumeroElegido> {
        using RutinasGenerales::ParametrosEntero;
        using RutinasGenerales::ParametrosTexto;
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = p.comprobante.codigo.tipoImpresion;
        ParametrosTexto[2] = p.cliente.letra;
        ParametrosTexto[3] = p.cabecera.sucursal;
        ParametrosTexto[4] = p.comprobante.codigo.grupoFacturas == QLatin1String("S")
                                 ? QStringLiteral("S")
                                 : QStringLiteral("N");
        ParametrosEntero[0] = p.comprobante.codigo.numerador;
        ParametrosEntero[1] = paginas ? 1 : 0;
        {
            FRMNumera numera(ventana);
            numera.exec();
        }
        // Copied, like the rest of the answer, before LimpioParametros empties the buffers.
        const QString numero = ParametrosTexto[4].trimmed();
        // Builds twelve characters, four of branch and eight of number, padded with zeros: "1" and
        // "1234" give "000100001234". Padding does not cut, so longer texts would make a longer
        // result.
        DialogosConfirmacion::NumeroElegido elegido{
            ParametrosTexto[3].trimmed().rightJustified(4, QLatin1Char('0')) +
                numero.rightJustified(8, QLatin1Char('0')),
            ParametrosTexto[5].trimmed()};
        RutinasGenerales::LimpioParametros();
        // Tested on the number as typed, because the padded one is never empty: no number at all
        // would become eight zeros.
        if (numero.isEmpty())
            return std::nullopt;
        return elegido;
    };
    d.PidoComentario = [ventana](QString &comentario) {
        RutinasDorsel::LimpioComentario();
        // This dialog works on a buffer of its own, the comment lines, and the voucher's comment
        // uses the entry at index 50 in both directions.
        TextoComentario[50] = comentario;
        {
            FRMComentario dialogo(ventana);
            dialogo.exec();
        }
        comentario = TextoComentario[50];
    };
    d.PidoCai = [ventana](DatosPosteo &p, const QDate &fecha) {
        using RutinasGenerales::ParametrosNumero;
        using RutinasGenerales::ParametrosTexto;
        RutinasGenerales::LimpioParametros();
        // The slots match those of the cancellation's request, but no earlier code is handed over
        // here, only the date proposed for the expiry.
        ParametrosTexto[1] = QStringLiteral("C");
        ParametrosTexto[2] = p.comprobante.codigo.tipoImpresion;
        ParametrosTexto[3] = p.cliente.letra;
        ParametrosTexto[4] = p.cabecera.fiscal;
        ParametrosNumero[1] = FRMCAI::Serial(fecha);
        {
            FRMCAI dialogo(ventana);
            dialogo.exec();
        }
        p.confirmacion.cai = ParametrosTexto[5].trimmed();
        p.confirmacion.vencimientoCai = FRMCAI::DeSerial(ParametrosNumero[1]);
        RutinasGenerales::LimpioParametros();
    };
    // The number display is handed the kind, the letter and the number, and whether it waits
    // for a button (1) or shows the electronic wait (the second integer).
    const auto preparoNumero = [](const DatosPosteo &p, bool espera) {
        // Fills the buffers that the number display reads. The two integers are opposites, so
        // exactly one of the two ways of showing it is on.
        RutinasGenerales::ParametrosTexto[0] = p.comprobante.codigo.tipoImpresion;
        RutinasGenerales::ParametrosTexto[1] = p.cliente.letra;
        RutinasGenerales::ParametrosTexto[2] = p.confirmacion.numeroComprobante;
        RutinasGenerales::ParametrosEntero[0] = espera ? 1 : 0;
        RutinasGenerales::ParametrosEntero[1] = espera ? 0 : 1;
    };
    d.ConfirmoNumero = [ventana, preparoNumero](const DatosPosteo &p) {
        preparoNumero(p, true);
        {
            FRMMuestraNumero muestra(ventana);
            muestra.Muestro();
        }
        // The answer comes in the global CodigoConsulta, not in a result of the dialog; anything
        // but "Aceptar" counts as a refusal.
        return CodigoConsulta == QLatin1String("Aceptar");
    };
    // Two functions share one window: one opens it and the other closes it. A std::function must
    // be copyable and a unique_ptr is not, so the window is kept behind a shared_ptr that both of
    // them hold.
    auto numero = std::make_shared<std::unique_ptr<FRMMuestraNumero>>();
    d.MuestroNumero = [ventana, numero, preparoNumero](const DatosPosteo &p) {
        preparoNumero(p, false);
        *numero = std::make_unique<FRMMuestraNumero>(ventana);
        (*numero)->Muestro();
    };
    // Destroys the display. Calling it with none open does no harm, since resetting an empty
    // pointer does nothing.
    d.CierroNumero = [numero] { numero->reset(); };
    const QString area =
        comprobante.variante == Variante::Mostrador ? QStringLiteral("MO") : QStringLiteral("MA");
    // The operation letter comes from the confirmation, while the area was fixed when the dialogs
    // were built. The letter is cleared whatever the answer.
    d.ApruebaSuperior = [ventana, area](const QString &operacion) {
        RutinasGenerales::ParametrosTexto[0] = operacion;
        RutinasGenerales::ParametrosTexto[1] = area;
        const bool aprobado = FRMContrasenia::Muestro(ventana);
        RutinasGenerales::ParametrosTexto[0].clear();
        return aprobado;
    };
    return d;
}

// Runs the confirmation over d and returns to the window's own state what the dialogs changed in
// it. Without that, a second attempt after a stop would ask for the same data again.
SesionFacturacion::FinConfirmacion
SesionFacturacion::ConfirmoEnVentana(ConfirmacionFactura &confirmacion, DatosPosteo &d,
                                     Comprobante &comprobante, CabeceraFacturacion &lectura)
{
    const FinConfirmacion fin = confirmacion.Confirmo(d);
    // These three go back whatever the outcome, since they may have been answered before the
    // confirmation stopped.
    comprobante.datosOcasionalPedidos = d.comprobante.datosOcasionalPedidos;
    comprobante.comentarioPedido = d.comprobante.comentarioPedido;
    comprobante.comentario = d.comprobante.comentario;
    // The customer goes back only when the voucher stays open for correction; Cliente gives a
    // reference, so this replaces the data the reading holds.
    if (fin == FinConfirmacion::Detenida)
        lectura.Cliente() = d.cliente;
    return fin;
}

// Wraps one attempt to confirm: it shuts the window, runs the work given as a function and then
// shows its outcome. Windows differ in that function, and the guards are the same for all.
void SesionFacturacion::AceptoEnVentana(QWidget &ventana, const ConfirmacionFactura &confirmacion,
                                        Comprobante &comprobante,
                                        const ControlesConfirmacion &controles,
                                        const std::function<FinConfirmacion()> &confirmo)
{
    // A second click or key could arrive while a dialog of the confirmation processes events. The
    // disabled window turns it away here, so the voucher is not confirmed twice.
    if (!ventana.isEnabled() || !controles.aceptar->isEnabled())
        return;
    ventana.setEnabled(false);
    FinConfirmacion fin = FinConfirmacion::Detenida;
    {
        Sistema::RelojDeArena reloj;
        fin = confirmo();
    }
    // Enabled again before the outcome is shown, because that step hands out the focus and a
    // widget in a disabled window cannot take it.
    ventana.setEnabled(true);
    MuestroFinConfirmacion(fin, confirmacion, comprobante, controles);
}

// Returns true when the voucher may be dropped. The question appears only when one is under way,
// it is not retained and it has items; in the other cases there is nothing to ask here.
bool SesionFacturacion::ConfirmoDescarte(const QString &titulo, bool enCurso,
                                         const ConfirmacionFactura &confirmacion,
                                         const LineasComprobante &lineas)
{
    if (!enCurso || confirmacion.Retenido() || !ControlaQueHayaItems(lineas))
        return true;
    // No is the default answer, so a stray Enter keeps the voucher.
    return Dialogos::MsgBox(QStringLiteral("¿Descarta el comprobante en curso? Se perderán sus "
                                           "items."),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// Settles the small uses of Cancel and returns true only when a real cancellation of the voucher
// has to follow. So a false does not mean failure, but that nothing is left for the caller to do.
bool SesionFacturacion::CanceloEnVentana(QWidget &ventana, const Comprobante &comprobante,
                                         bool busquedaVisible, QLineEdit &cliente,
                                         const std::function<void()> &alVaciar)
{
    switch (QueHaceCancelar(comprobante.procesando, ventana.isEnabled(), busquedaVisible,
                            cliente.text())) {
    case AccionCancelar::Ninguna:
        return false;
    case AccionCancelar::VacioCliente:
        // The extra step is optional, and windows that need none leave the function empty. It runs
        // before the customer box is cleared.
        if (alVaciar)
            alVaciar();
        // Enabled first, as a disabled box would not take the focus given two lines below.
        cliente.setEnabled(true);
        cliente.clear();
        cliente.setFocus(Qt::OtherFocusReason);
        return false;
    case AccionCancelar::CierroVentana:
        // Goes through the window's closeEvent, which can still refuse, so the window may remain
        // open after this.
        ventana.close();
        return false;
    case AccionCancelar::Cancelo:
        break;
    }
    return true;
}

// Puts a window in its first stage: header open, tabs and Accept disabled, Cancel available.
// AceptoCabecera makes the opposite change, and the two must stay in step.
void SesionFacturacion::AbroCabecera(const ControlesConfirmacion &k, Comprobante &comprobante)
{
    k.cabeza->setEnabled(true);
    k.pestanias->setCurrentIndex(0);
    k.pestanias->setEnabled(false);
    k.aceptar->setEnabled(false);
    k.cancelar->setEnabled(true);
    // The voucher's data are emptied before the item grid, which belongs to a page built over that
    // same voucher.
    LimpioComprobante(comprobante);
    k.items->Limpio();
}

// Checks the header and, if it is accepted, moves the window to its second stage. It returns false
// when the user has to correct something, and the header then stays open.
bool SesionFacturacion::AceptoCabecera(CabeceraFacturacion &lectura, Cabecera &c,
                                       const ControlesConfirmacion &k,
                                       const std::function<void(const Cabecera &)> &muestro)
{
    const Resultado r = lectura.Acepto(c);
    // Shown before looking at the result, so what the check filled in or corrected is visible
    // after a refusal too.
    muestro(c);
    if (!r.aceptada) {
        // A refusal may name no box, and then the focus stays where it was.
        if (!r.foco.isEmpty())
            k.enfoco(r.foco);
        return false;
    }
    // The header is closed while the tabs are in use, so customer and code cannot change under
    // items already entered.
    k.cabeza->setEnabled(false);
    k.pestanias->setEnabled(true);
    return true;
}

// Holds the Enter rules shared by the windows, which pass in their own customer and date boxes.
// The functions handed to corro use lectura by reference, so corro has to run them before it
// returns.
std::optional<EfectoEnter> SesionFacturacion::EnterDeCabecera(
    QWidget *control, QWidget *cliente, QWidget *fecha, ConsultasCabecera &consultas,
    CabeceraFacturacion &lectura,
    const std::function<bool(const std::function<bool(Cabecera &)> &)> &corro)
{
    const auto efecto = [](bool leido) {
        return leido ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    };
    if (control == cliente) {
        // The search goes first: when it takes over the Enter, the text is not yet a customer to
        // be read, so the focus stays.
        if (consultas.Busco())
            return EfectoEnter::Queda;
        return efecto(corro([&lectura](Cabecera &c) { return lectura.LeoCliente(c, true); }));
    }
    if (control == fecha)
        return efecto(corro([&lectura](Cabecera &c) { return lectura.VerificoFecha(c); }));
    // An empty result is different from Queda: it says that no rule applied and leaves the control
    // to the window's own tests.
    return std::nullopt;
}

// Stacks header, tabs and buttons. The layout is installed on the window, and Qt makes that window
// the parent of the widgets added, so they are destroyed with it.
void SesionFacturacion::ArmoVentana(QWidget &ventana, QWidget *cabeza, QTabWidget *pestanias,
                                    QWidget *estado, QPushButton *aceptar, QPushButton *cancelar)
{
    auto *botones = new QHBoxLayout;
    // Either the status widget or an empty stretch takes the free width, which keeps the two
    // buttons at the right edge.
    if (estado != nullptr)
        botones->addWidget(estado, 1);
    else
        botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto *todo = new QVBoxLayout(&ventana);
    todo->addWidget(cabeza);
    // The stretch of 1 gives the spare height to the tabs, and the header keeps its natural size.
    todo->addWidget(pestanias, 1);
    todo->addLayout(botones);
}

// Receives a way to find a box by name, so the class can serve any window. An object of it should
// last only as long as one showing of the header.
SesionFacturacion::CajasCabecera::CajasCabecera(std::function<QWidget *(const QString &)> control)
    : m_control(std::move(control))
{
}

// Destroying the object also destroys its blockers, and that is what lets the lists send their
// signals again.
SesionFacturacion::CajasCabecera::~CajasCabecera() = default;

// Selects a value in a list without waking its handlers. The name must be that of a
// ComboMultiColumna in the window.
void SesionFacturacion::CajasCabecera::Combo(const char *nombre, const QString &valor)
{
    auto *lista = qobject_cast<ComboMultiColumna *>(m_control(QString::fromLatin1(nombre)));
    // Blocked before the change, and kept in a member: a blocker local to this method would end
    // here, while the other boxes are still being set.
    m_bloqueos.push_back(std::make_unique<QSignalBlocker>(lista));
    // Compared without surrounding blanks, so "01 " and "01" count as the same and the list is
    // left alone.
    if (lista->Valor().trimmed() != valor.trimmed())
        RutinasGenerales::AsignoCombo(*lista, valor);
}

void SesionFacturacion::CajasCabecera::Texto(const char *nombre, const QString &valor)
{
    auto *campo = qobject_cast<QLineEdit *>(m_control(QString::fromLatin1(nombre)));
    // Assigning a text, even an equal one, moves the cursor to the end and drops the selection and
    // the undo history, so an unchanged box is not touched. Unlike the lists, text boxes are not
    // silenced.
    if (campo->text() != valor)
        campo->setText(valor);
}

// Leaves the window in the state that each outcome calls for. Three outcomes end inside the
// switch, and only a stopped confirmation goes on to the lines after it, which take the user to
// what must be corrected.
void SesionFacturacion::MuestroFinConfirmacion(FinConfirmacion fin,
                                               const ConfirmacionFactura &confirmacion,
                                               Comprobante &comprobante,
                                               const ControlesConfirmacion &k)
{
    switch (fin) {
    case FinConfirmacion::Registrada:
        // The header lock and the items are cleared before the cancel step is called, so the
        // registered voucher no longer looks like one with items to lose.
        comprobante.estadoDatosCabeza = 0;
        k.items->Limpio();
        k.cancelo();
        return;
    case FinConfirmacion::Retenida:
        // Numbered and kept: nothing of it may change until it is posted or cancelled.
        k.cabeza->setEnabled(false);
        k.pestanias->setEnabled(false);
        k.aceptar->setEnabled(true);
        k.cancelar->setEnabled(true);
        k.aceptar->setFocus(Qt::OtherFocusReason);
        return;
    case FinConfirmacion::SoloCancelar:
        // Everything but Cancel is closed, so the voucher can be neither changed nor accepted
        // again.
        k.pestanias->setEnabled(false);
        k.aceptar->setEnabled(false);
        k.cancelar->setEnabled(true);
        k.cancelar->setFocus(Qt::OtherFocusReason);
        return;
    case FinConfirmacion::Detenida:
        break;
    }
    // A negative page means that none was named. The page goes before the focus because a box on a
    // hidden page cannot take it.
    if (confirmacion.Pestania() >= 0)
        k.pestanias->setCurrentIndex(confirmacion.Pestania());
    // "Tabla" is no box but a reserved name for the item grid. Any other name goes to the window's
    // own focus function, and with none the focus returns to Accept, ready for another try.
    if (const QString &foco = confirmacion.Foco(); foco == QLatin1String("Tabla"))
        k.items->Tabla()->Vista()->setFocus(Qt::OtherFocusReason);
    else if (!foco.isEmpty())
        k.enfoco(foco);
    else
        k.aceptar->setFocus(Qt::OtherFocusReason);
}

// Returns true when the closing has to be refused, and it has then already told the user why. It
// changes nothing itself; ignoring the event is up to the window.
bool SesionFacturacion::CierreRetenido(const ConfirmacionFactura &confirmacion,
                                       const QString &titulo)
{
    if (!confirmacion.Retenido())
        return false;
    Dialogos::MsgBox(QStringLiteral("El comprobante quedó numerado y no se registró: acéptelo o "
                                    "cancélelo antes de cerrar la ventana."),
                     Dialogos::Icono::Exclamacion, titulo);
    return true;
}

// Runs the collection dialog for the voucher and puts the answer in p.cobro. It returns false,
// with p untouched, when the dialog was not accepted.
bool SesionFacturacion::PidoCobroConVentana(QWidget *ventana, DatosPosteo &p)
{
    using namespace SesionFacturacion;
    using RutinasGenerales::ParametrosNumero;
    using RutinasGenerales::ParametrosTexto;
    RutinasGenerales::LimpioParametros();
    // Number slots change meaning on the way back: 0 goes in as the rate and comes out as the
    // amount collected, 1 goes in as the total and comes out as cash in local currency. Only text
    // 6, the collection code, means the same both ways.
    ParametrosNumero[0] = p.cabecera.cotizacion;
    ParametrosNumero[1] = p.totales.TotalRecalculado;
    ParametrosTexto[0] = p.cabecera.monedaOrigen;
    ParametrosTexto[1] = p.cabecera.sucursal;
    ParametrosTexto[2] = p.condicion.saldoCero;
    ParametrosTexto[3] = p.cabecera.cliente;
    ParametrosTexto[4] = p.cliente.letra;
    ParametrosTexto[5] = p.confirmacion.numeroComprobante;
    ParametrosTexto[6] = p.cobro.codigoCobranza;
    ParametroFecha = p.cabecera.fechaEmision;
    bool aceptado = false;
    {
        FRMCobranza cobranza(ventana);
        aceptado = cobranza.exec() == QDialog::Accepted;
    }
    // Only its Accept answers: closed otherwise, the buffers still hold what it was handed.
    if (aceptado) {
        CobroContado &c = p.cobro;
        c.codigoCobranza = ParametrosTexto[6];
        c.importeCobrado = ParametrosNumero[0];
        c.efectivoML = ParametrosNumero[1];
        c.efectivoME = ParametrosNumero[2];
        c.bonosNacionales = ParametrosNumero[3];
        c.bonosProvinciales = ParametrosNumero[4];
        // Emptied first, so a collection entered again replaces the earlier values instead of
        // adding to them.
        c.valores.clear();
        // The matrix has blank rows, and these are skipped: with rows 0 and 2 filled, the voucher
        // gets two values, one after the other.
        for (const RenglonDeCobro &r : MatrizCobros)
            if (!r.Vacio())
                c.valores.push_back({r.codigo, r.numero, r.talon, r.clearing, r.tarjeta,
                                     r.autorizacion, r.banco, r.vencimiento, r.local, r.extranjero,
                                     r.tipo, r.moneda});
    }
    RutinasGenerales::LimpioParametros();
    // The date is a separate global, so it is reset on its own besides the parameter buffers.
    ParametroFecha = {};
    return aceptado;
}

// Takes the shared dialogs and adds the four that this window alone offers. The added functions
// keep this, so the result must not be used once the window is destroyed; m_confirmacion holds one
// set for as long as the window lives.
SesionFacturacion::DialogosConfirmacion FRMFacturacion::dialogosPropios()
{
    using namespace SesionFacturacion;
    DialogosConfirmacion d = DialogosConVentanas(this, m_comprobante);
    d.PidoTransporte = [this](std::array<QString, 4> &transporte) {
        RutinasGenerales::LimpioParametros();
        // The same count drives both copies, so kDatos must not exceed the four texts of the
        // array.
        for (int i = 0; i < MODTransporteDezu::kDatos; ++i)
            RutinasGenerales::ParametrosTexto[std::size_t(i)] = transporte[std::size_t(i)];
        {
            MODTransporteDezu dialogo(this);
            dialogo.exec();
        }
        for (int i = 0; i < MODTransporteDezu::kDatos; ++i)
            transporte[std::size_t(i)] = RutinasGenerales::ParametrosTexto[std::size_t(i)];
        RutinasGenerales::LimpioParametros();
    };
    d.PidoComentarioExportacion = [this](std::array<std::array<QString, 9>, 2> &lineas) {
        // One flat array carries both groups because the dialog handles them together: entries 0
        // to 8 are the heading and 9 to 17 the foot. So kLineas has to be at least 18.
        std::array<QString, MODComentarioTessolin::kLineas> todas;
        std::copy(lineas[0].begin(), lineas[0].end(), todas.begin());
        std::copy(lineas[1].begin(), lineas[1].end(), todas.begin() + 9);
        PidoLineasComentario(this, MODComentarioTessolin::Grupos::EncabezamientoYPie, todas);
        // Split back at the same point, 9, where the two groups were joined; the two pairs of
        // copies must agree.
        std::copy_n(todas.begin(), 9, lineas[0].begin());
        std::copy_n(todas.begin() + 9, 9, lineas[1].begin());
    };
    d.PidoComentarioPie = [this](std::array<QString, 9> &lineas) {
        PidoLineasComentario(this, MODComentarioTessolin::Grupos::Pie, lineas);
    };
    d.PidoCobro = [this](DatosPosteo &p) { return PidoCobroConVentana(this, p); };
    return d;
}

// Joins the header as it stands now with the items. The dispatch code is added here because Leo
// does not read that box, so a header alone lacks it.
SesionFacturacion::DatosPosteo FRMFacturacion::DatosDelComprobante() const
{
    SesionFacturacion::DatosPosteo d = m_items->Datos(Leo());
    d.despachoExportacion = control<QLineEdit>("TXTDespacho")->text().trimmed();
    return d;
}

void FRMFacturacion::CMDAceptar_Click()
{
    using SesionFacturacion::FinConfirmacion;
    // All the work is inside the function, so it runs only if the window accepts the click, and
    // runs while the window is disabled.
    SesionFacturacion::AceptoEnVentana(*this, *m_confirmacion, m_comprobante, controles(), [this] {
        // The voucher goes under the sale condition its box shows now.
        m_lectura.LeoCondicionVenta(Leo().condicion);
        // Collected after the sale condition is read again, so that the data go to the
        // confirmation with the condition just loaded. It is a copy, and what must survive is
        // written back afterwards.
        SesionFacturacion::DatosPosteo d = DatosDelComprobante();
        const FinConfirmacion fin =
            SesionFacturacion::ConfirmoEnVentana(*m_confirmacion, d, m_comprobante, m_lectura);
        // The occasional customer dialog may have changed the country. The list is brought up to
        // date only when the voucher stays open, since the next attempt reads the country from
        // there again.
        if (fin == FinConfirmacion::Detenida)
            RutinasGenerales::AsignoCombo(*control<ComboMultiColumna>("COMPaisEnt"),
                                          d.cabecera.paisEntrega);
        return fin;
    });
}

// Cancels the voucher through a row of questions, each of which can stop it with the voucher
// intact. The fiscal printer is dealt with only after all of them have passed.
void FRMFacturacion::CMDCancelar_Click()
{
    auto *cliente = control<QLineEdit>("TXTProveedor");
    if (!SesionFacturacion::CanceloEnVentana(*this, m_comprobante,
                                             m_consultas->Tabla()->isVisible(), *cliente))
        return;
    // Accept being enabled is taken as the sign of a voucher under way, so this has to be asked
    // before the button is disabled below.
    if (!SesionFacturacion::ConfirmoDescarte(windowTitle(), CMDAceptar->isEnabled(),
                                             *m_confirmacion, m_items->Lineas())) {
        CMDCancelar->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Gathered while the window still holds the voucher, as the steps below and the printer need
    // it and the reset at the end wipes it.
    SesionFacturacion::DatosPosteo d = DatosDelComprobante();
    const SesionFacturacion::ServiciosCancelacion servicios =
        SesionFacturacion::CancelacionConVentanas(this, m_comprobante);
    // The order counts: without authorisation the right side of the || is not evaluated... so
    // Cancelo runs only for an approved cancellation, and a refusal leaves the voucher as it was.
    if (!SesionFacturacion::AutorizoCancelacion(d, servicios) ||
        !m_confirmacion->Cancelo(windowTitle())) {
        CMDCancelar->setFocus(Qt::OtherFocusReason);
        return;
    }
    TBLDatos->setEnabled(false);
    TBLDatos->raise();
    CMDAceptar->setEnabled(false);
    // Cancel is disabled as well, which stops a second cancellation and also makes AlEnter leave
    // Enter to the controls while this one runs.
    CMDCancelar->setEnabled(false);
    bool sigueAbierto = false;
    {
        Sistema::RelojDeArena reloj;
        // The inner block ends the hourglass before the outcome is handled. Only whether the
        // voucher is still open matters here.
        sigueAbierto = SesionFacturacion::CanceloComprobante(
                           d, m_fiscal, SesionFacturacion::DriverFiscal(m_salida), servicios)
                           .sigueAbierto;
    }
    if (sigueAbierto) {
        // The printer still holds the voucher: the window stays on it, only Cancel left.
        CMDCancelar->setEnabled(true);
        CMDCancelar->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The reset empties the item grid and refreshes it.
    LimpioComprobante();
    // Comes after the reset, because the header panel may have been disabled until then and its
    // customer box could not have taken the focus.
    Enfoco(QStringLiteral("TXTProveedor"));
}
