/*
 * Takes the reception of an import order through three stages held in m_etapaCabecera: 0 while the
 * key is typed, 1 once Continuo accepts it, 2 once entroAItems has checked the basic data and
 * closed part of it. The session m_s is what the checks and the posting work on: the tomo methods
 * copy the controls into it and the muestro methods write it back, so a check needs its tomo call
 * first. The items are loaded on the first checked entry to their tab and then edited by
 * TeclaItems. Confirmo hands the session to m_confirmacion, whose result settles how the entry
 * ends.
 */
#include "FRMRecepcionOrden.h"

#include "CabeceraRecepcionOrden.h"
#include "CargaMovimiento.h"
#include "ClicDerecho.h"
#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ConsultaContable.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMArtRecOrdenCarga.h"
#include "FRMConsultaOrdenes.h"
#include "FRMNumera.h"
#include "GrabacionRecepcionOrden.h"
#include "GrillaArreglo.h"
#include "GrillasItem.h"
#include "ImpresionRecepcionOrden.h"
#include "ListaOpciones.h"
#include "ParametrosConsulta.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasSarvelCuentas.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "VentanaRecepcion.h"
#include "Ventanas.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace {

namespace RI = RecepcionImportacion;
using Campos::Tipo;

// A non-blank marco puts the field in the frame of that name. The name matters beyond the layout:
// the currency fields are closed and reopened as a group through Marco("Moneda"), so renaming the
// frame here means renaming it there.
Campos::Campo campoRecepcionOrden(const char *nombre, const char *etiqueta, Tipo tipo,
                                  int largo = 0, bool alLado = false, const char *marco = "")
{
    Campos::Campo c = Campos::Abierto(nombre, etiqueta, tipo, "", largo, alLado);
    c.marco = QString::fromUtf8(marco);
    return c;
}

std::vector<Campos::Campo> camposCabezaOrden()
{
    using C = Campos::Campo;
    std::vector<C> c = {
        campoRecepcionOrden("TXTOrdenImp", "Orden de &Importación", Tipo::Texto, 8),
        campoRecepcionOrden("TXTSecuencia", "", Tipo::Texto, 2, true),
        campoRecepcionOrden("TXTHistorico", "", Tipo::Texto, 2, true),
        campoRecepcionOrden("COMCodMovimiento", "Código de &Movimiento", Tipo::Combo, 0, true),
        campoRecepcionOrden("COMSucursal", "S&ucursal", Tipo::Combo, 0, true),
        campoRecepcionOrden("TXTFecContabilizacion", "&Fecha de Emisión", Tipo::Fecha, 0, true),
        campoRecepcionOrden("CMDContinuar", "Co&ntinuar", Tipo::Boton, 0, true)};
    return c;
}

std::vector<Campos::Campo> camposDatosOrden()
{
    std::vector<Campos::Campo> c = {
        campoRecepcionOrden("TXTCuenta", "C&uenta", Tipo::Texto, 20),
        campoRecepcionOrden("TXTCCosto", "C&entro de Costos", Tipo::Texto, 8, true),
        campoRecepcionOrden("TXTANegocio", "Area de &Negocio", Tipo::Texto, 8, true),
        campoRecepcionOrden("TXTLugarEnt", "C&oncepto", Tipo::Texto, 40),
        campoRecepcionOrden("TXTDespacho", "&Número", Tipo::Texto, 12, false, "Despacho"),
        campoRecepcionOrden("COMAduana", "Ad&uana", Tipo::Combo, 0, true, "Despacho"),
        campoRecepcionOrden("COMOrigen", "&Origen", Tipo::Combo, 0, true, "Despacho"),
        campoRecepcionOrden("TXTEmbarque", "&Embarque", Tipo::Texto, 12, false, "Despacho"),
        campoRecepcionOrden("TXTFechaDespacho", "&Fecha Despacho", Tipo::Fecha, 0, true,
                            "Despacho"),
        campoRecepcionOrden("TXTAnio", "Año D&espacho", Tipo::Texto, 4, true, "Despacho"),
        campoRecepcionOrden("TXTFecVtoDesp", "&Vencimiento", Tipo::Fecha, 0, false, "Despacho"),
        campoRecepcionOrden("TXTNroRealS", "&Número Comprobante Proveedor", Tipo::Texto, 4, true,
                            "Despacho"),
        campoRecepcionOrden("TXTNroReal", "", Tipo::Texto, 8, true, "Despacho"),
        campoRecepcionOrden("OPTMonedaO", "&Origen", Tipo::Opciones, 0, false, "Moneda"),
        campoRecepcionOrden("OPTMonedaImp", "I&mpresión", Tipo::Opciones, 0, true, "Moneda"),
        campoRecepcionOrden("TXTCotizacion", "Coti&zación", Tipo::Numero, 0, true, "Moneda"),
    };
    // The tab and the option letters are set in one pass over the finished list. "LE" ties
    // position 0 to L and position 1 to E, and must keep the order in which cargoCombos adds
    // "Local" and "Extranjera" and the 0 or 1 that muestroDatos sets.
    for (Campos::Campo &k : c) {
        k.pestania = QStringLiteral("&Datos Básicos");
        if (k.nombre.startsWith(QLatin1String("OPTMoneda")))
            k.letras = QStringLiteral("LE");
    }
    return c;
}

// Pads with zeros on the left and leaves a blank text blank, so an untouched field does not turn
// into a row of zeros. With a length of 8, "123" gives "00000123"; a text already longer than the
// length comes back whole, since rightJustified does not cut it by default.
QString ceros(const QString &texto, int largo)
{
    return texto.trimmed().isEmpty() ? QString() : texto.trimmed().rightJustified(largo, u'0');
}

} // namespace

// The order of the steps matters: the field tables are built first because control<>() finds the
// fields by name afterwards, the combos are filled before limpioPantalla sets values in them, and
// m_confirmacion exists before the pending receptions are taken up and the window can be used.
FRMRecepcionOrden::FRMRecepcionOrden(QWidget *padre)
    : Ventana(padre, QStringLiteral("FRMRecepcionOrden"), RI::kTitulo,
              QStringLiteral("TXTOrdenImp")),
      LBLOrden(new QLabel), m_lineas(0, 11)
{
    Sistema::RelojDeArena reloj;
    LBLOrden->setObjectName(QStringLiteral("LBLOrden"));

    m_cabeza = std::make_unique<Campos::Tabla>(PNLCabeza, camposCabezaOrden());
    (new QVBoxLayout(PNLCabeza))->addLayout(m_cabeza->Disposicion());
    m_datos = std::make_unique<Campos::Tabla>(this, camposDatosOrden(), TBLDatos);
    auto *items = new QWidget;
    auto *grillas = new QVBoxLayout(items);
    grillas->addWidget(m_tabla, 1);
    grillas->addWidget(m_grillaTalles);
    TBLDatos->addTab(items, QStringLiteral("&Items"));

    // The position in this array is the column number used everywhere else: muestroItems fills
    // m_lineas by the same 0 to 10, and the right alignment below picks 4 to 7, the packages,
    // quantity, price and total. A column added or moved here has to be changed there too, along
    // with the 11 given to m_lineas.
    const std::array<std::pair<const char *, int>, 11> columnas = {
        std::pair{"Item", 600}, {"Artículo", 1600},     {"Descripción", 3200},     {"DP", 400},
        {"Bultos", 900},        {"Cantidad", 1000},     {"Precio Unitario", 1500}, {"TOTAL", 1500},
        {"Proveedor", 1000},    {"Razón Social", 2500}, {"Orden de Compra", 1600}};
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        ColumnaGrilla k{.DataField = QStringLiteral("C%1").arg(c),
                        .Caption = QString::fromUtf8(columnas[c].first),
                        .Width = columnas[c].second};
        if (c >= 4 && c <= 7)
            k.Alignment = Qt::AlignRight | Qt::AlignVCenter;
        m_tabla->AgregoColumna(k);
    }
    // The grid holds a pointer to m_lineas and not the reception's rows. The matrix is only the
    // formatted picture of m_s.filas, so a change goes to m_s.filas first and reaches the screen
    // through muestroItems.
    m_tabla->Enlazo(&m_lineas);
    // The current row's sizes with their stock in its deposit, only looked at.
    armoTalles([this](int fila) -> std::optional<TallesFila> {
        // The grid has one row more than m_s.filas, and the current row is -1 when there is none,
        // so both ends are checked before indexing. A deleted row is still in the vector but is
        // Vacia(), and shows no sizes either.
        if (fila < 0 || fila >= int(m_s.filas.size()) || m_s.filas[std::size_t(fila)].Vacia())
            return std::nullopt;
        const RI::Fila &r = m_s.filas[std::size_t(fila)];
        return TallesFila{r.articulo, r.deposito, r.talles};
    });
    // Typing into the cells would change only the formatted texts and be lost at the next
    // muestroItems, so the rows are edited through ArtRecCarga.
    m_tabla->setSoloLectura(true);
    VentanaRecepcion::ConectoTeclasItems(
        *this, *m_tabla,
        [this](int fila) {
            return fila >= 0 && fila < int(m_s.filas.size()) &&
                   !m_s.filas[std::size_t(fila)].Vacia();
        },
        [this](int tecla) { TeclaItems(tecla); });

    // The order's rates and reception as read, under the header.
    armo(LBLOrden);

    RutinasGenerales::InicializoFormulario(this);
    cargoCombos();
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, QStringLiteral("Recepcion Items"));
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_cabeza, CMDCancelar);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_datos, CMDCancelar);
    // The dispatch's year follows its date.
    auto *fechaDespacho = control<EditFecha>("TXTFechaDespacho");
    RutinasGenerales::AlDejarCampo(*fechaDespacho, [this, fechaDespacho] {
        // An empty or invalid date leaves the year as it is, so a year typed by hand is not wiped
        // when the date is passed over.
        if (fechaDespacho->Valor().isValid())
            control<QLineEdit>("TXTAnio")->setText(QString::number(fechaDespacho->Valor().year()));
    });
    control<EditNumero>("TXTCotizacion")->setFmtDecDigits(4);
    // Double clicks fill the rate of the day and the dispatch's year.
    control<EditNumero>("TXTCotizacion")->installEventFilter(this);
    control<QLineEdit>("TXTAnio")->installEventFilter(this);
    // The supplier's voucher number takes its zeros when left.
    auto *sucursal = control<QLineEdit>("TXTNroRealS");
    auto *numero = control<QLineEdit>("TXTNroReal");
    RutinasGenerales::AlDejarCampo(*sucursal,
                                   [sucursal] { sucursal->setText(ceros(sucursal->text(), 4)); });
    RutinasGenerales::AlDejarCampo(*numero, [sucursal, numero] {
        // With no number the branch part is left alone. With one, a blank branch counts as 0: a
        // blank branch and "45" become "0000" and "00000045".
        if (numero->text().trimmed().isEmpty())
            return;
        sucursal->setText(
            ceros(sucursal->text().isEmpty() ? QStringLiteral("0") : sucursal->text(), 4));
        numero->setText(ceros(numero->text(), 8));
    });
    // The accounting lookup on the account, the cost centre and the business area; a code
    // chosen is checked as if typed.
    const struct
    {
        const char *campo;
        const char *clase;
    } imputaciones[] = {{"TXTCuenta", "CTA"}, {"TXTCCosto", "CC"}, {"TXTANegocio", "AN"}};
    for (const auto &i : imputaciones) {
        auto *campo = control<QLineEdit>(i.campo);
        const QString clase = QString::fromLatin1(i.clase);
        AlClicDerecho(campo, [this, campo, clase](Qt::KeyboardModifiers) {
            // The cost centre and the business area can be closed by the account's check, and all
            // three fields close once the items are entered; a right click must not write into
            // them then.
            if (!campo->isEnabled())
                return;
            const QString elegido = RutinasPemrin::ConsultoCuentasContables(clase, campo).trimmed();
            if (elegido.isEmpty())
                return;
            campo->setText(elegido);
            // AlEnter runs the same check as the Enter key and reads the text just set, so setText
            // has to come first. The focus moves on only when the check accepts the code.
            if (AlEnter(campo) == EfectoEnter::Siguiente)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
    // The order's key from the lookup of the orders that can be received.
    for (const char *nombre : {"TXTOrdenImp", "TXTSecuencia", "TXTHistorico"}) {
        auto *campo = control<QLineEdit>(nombre);
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { consultoOrden(campo); });
    }
    connect(control<QPushButton>("CMDContinuar"), &QPushButton::clicked, this,
            [this] { Continuo(); });
    connect(TBLDatos, &QTabWidget::currentChanged, this,
            [this](int pestania) { alCambiarPestania(pestania); });
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Confirmo(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { Cancelo(); });

    // ArtRecCarga, Numera and PreguntoAutomatica are replaceable functions, set here to the real
    // dialogs. Their callers test them for being empty before the call: without Numera no number
    // is given, and without PreguntoAutomatica the loading is not automatic.
    ArtRecCarga = [this](RegistroItemRecepcion &r) {
        return FRMArtRecOrdenCarga::Muestro(r, this);
    };
    Numera = [](const RI::SesionRecepcionOrden &s) {
        PedidoNumera p;
        p.codigo = s.cabecera.movimiento.TipoNumeracion();
        p.letra = s.cabecera.letra;
        p.sucursal = s.cabecera.sucursal;
        p.casilla = qint16(s.cabecera.movimiento.casilla.toInt());
        return EligoNumeracion(p);
    };
    PreguntoAutomatica = [] { return VentanaRecepcion::PreguntoAutomatica(RI::kTitulo); };
    RI::ServiciosRecepcion servicios;
    // The lambda looks at Numera when the number is asked for, not now, so a function put in its
    // place after construction is the one used. PidoComentario below is read late in the same way
    // and skipped when empty.
    servicios.PidoNumero = [this](const RI::SesionRecepcionOrden &s) {
        return Numera ? Numera(s) : std::nullopt;
    };
    servicios.Imprimo = [this](RI::SesionRecepcionOrden &s) {
        RI::ImprimoRecepcion(s, [this] {
            if (PidoComentario)
                PidoComentario();
        });
    };
    m_confirmacion = std::make_unique<RI::ConfirmacionRecepcionOrden>(std::move(servicios));
    // Clearing comes after the signals are connected and the combos filled, and also gives a new
    // window its starting values, so a fresh window and one cleared later begin in the same state.
    limpioPantalla();
    // What a crash of a workstation left numbered and not posted is taken up first.
    RI::ReanudoPendientes(RI::kTitulo);
    resize(1100, 640);
}

FRMRecepcionOrden::~FRMRecepcionOrden() = default;

void FRMRecepcionOrden::cargoCombos()
{
    const auto carga = [this](const char *nombre, const char *familia, int codigo, int descripcion,
                              const char *modo) {
        RutinasDorsel::CargoComboTablas(*control<ComboMultiColumna>(nombre), QLatin1String(familia),
                                        codigo, descripcion, QLatin1String(modo));
    };
    // The two integers are the code and description arguments of CargoComboTablas. The 2 and the 4
    // given to QuitoItemsRestringidos below are the code arguments of the same two combos, so they
    // change together. The removal must follow the load, as it works on the items already in the
    // combo.
    carga("COMCodMovimiento", "12", 2, 15, "ROI");
    carga("COMOrigen", "10", 2, 20, "");
    carga("COMAduana", "06", 2, 30, "");
    carga("COMSucursal", "26", 4, 20, "NFE");
    RutinasDorsel::QuitoItemsRestringidos(*control<ComboMultiColumna>("COMCodMovimiento"),
                                          QStringLiteral("C"), 2);
    RutinasDorsel::QuitoItemsRestringidos(*control<ComboMultiColumna>("COMSucursal"),
                                          QStringLiteral("S"), 4);
    for (const char *moneda : {"OPTMonedaO", "OPTMonedaImp"})
        for (const char *nombre : {"Local", "Extranjera"})
            control<ListaOpciones>(moneda)->AddItem(QString::fromLatin1(nombre));
}

void FRMRecepcionOrden::limpioPantalla()
{
    // A whole new session is assigned, so rows, number and header of the reception before cannot
    // leak into the next one. The defaults are set after it, and muestroDatos and muestroItems
    // come later still because they draw from the session.
    m_s = RI::SesionRecepcionOrden{};
    RI::Cabecera &c = m_s.cabecera;
    c.sucursal = DatosGenerales.Sucursal.left(4);
    c.contable = c.fechaDespacho = QDate::currentDate();
    c.anioDespacho = QString::number(QDate::currentDate().year());
    m_etapaCabecera = 0;
    m_itemsCargados = false;
    for (const char *nombre : {"TXTOrdenImp", "TXTSecuencia", "TXTHistorico"})
        control<QLineEdit>(nombre)->clear();
    control<ComboMultiColumna>("COMSucursal")->setValor(c.sucursal);
    control<EditFecha>("TXTFecContabilizacion")->setValor(c.contable);
    LBLOrden->clear();
    muestroDatos();
    // These are the seven controls entroAItems closes; the two lists have to match, or a field
    // would stay closed for the next order. The cost centre and business area may also have been
    // closed earlier by the account's check.
    for (const char *nombre : {"TXTCuenta", "TXTCCosto", "TXTANegocio", "TXTDespacho", "COMAduana",
                               "COMOrigen", "TXTEmbarque"})
        Control(QString::fromLatin1(nombre))->setEnabled(true);
    m_datos->Marco(QStringLiteral("Moneda"))->setEnabled(true);
    abroCabecera();
    muestroItems();
}

// Only the five key and posting fields are read. The movement code is not among them: Continuo
// reads its combo itself and passes it to ControloCampos as a separate argument.
void FRMRecepcionOrden::tomoCabecera()
{
    RI::Cabecera &c = m_s.cabecera;
    c.orden = control<QLineEdit>("TXTOrdenImp")->text().trimmed();
    c.secuencia = control<QLineEdit>("TXTSecuencia")->text().trimmed();
    c.historico = control<QLineEdit>("TXTHistorico")->text().trimmed();
    c.sucursal = control<ComboMultiColumna>("COMSucursal")->Valor().trimmed();
    c.contable = control<EditFecha>("TXTFecContabilizacion")->Valor();
}

// Overwrites the controls of the data tab with the session's values, so anything typed since the
// last tomoDatos is lost. Code that changes one value in the session and wants it shown, as
// AlEnter does for the account, calls tomoDatos first.
void FRMRecepcionOrden::muestroDatos()
{
    const RI::Cabecera &c = m_s.cabecera;
    Campos::Tabla &t = *m_datos;
    t.setValor(QStringLiteral("TXTCuenta"), c.cuenta);
    t.setValor(QStringLiteral("TXTCCosto"), c.centroCostos);
    t.setValor(QStringLiteral("TXTANegocio"), c.areaNegocio);
    t.setValor(QStringLiteral("TXTLugarEnt"), c.leyenda);
    t.setValor(QStringLiteral("TXTDespacho"), c.despacho);
    t.setValor(QStringLiteral("COMAduana"), c.aduana);
    t.setValor(QStringLiteral("COMOrigen"), c.origen);
    t.setValor(QStringLiteral("TXTEmbarque"), c.embarque);
    t.setValor(QStringLiteral("TXTFechaDespacho"), c.fechaDespacho);
    t.setValor(QStringLiteral("TXTAnio"), c.anioDespacho);
    // The session keeps the due date as eight digits, day, month and year; day 5 of month 3 begins
    // "0305" only if the order is swapped, so both this and tomoDatos must use ddMMyyyy. A blank
    // text gives an invalid date, which tomoDatos turns back into a blank.
    t.setValor(QStringLiteral("TXTFecVtoDesp"),
               QDate::fromString(c.vencimientoDespacho, QStringLiteral("ddMMyyyy")));
    t.setValor(QStringLiteral("TXTNroRealS"), c.nroRealS);
    t.setValor(QStringLiteral("TXTNroReal"), c.nroReal);
    t.setValor(QStringLiteral("OPTMonedaO"), c.Extranjera() ? 1 : 0);
    t.setValor(QStringLiteral("OPTMonedaImp"), c.monedaImpresion == QLatin1String("E") ? 1 : 0);
    t.setValor(QStringLiteral("TXTCotizacion"), c.cotizacion);
}

void FRMRecepcionOrden::tomoDatos()
{
    RI::Cabecera &c = m_s.cabecera;
    const Campos::Tabla &t = *m_datos;
    const auto texto = [&t](const char *nombre) {
        return t.Valor(QString::fromLatin1(nombre)).toString().trimmed();
    };
    c.cuenta = texto("TXTCuenta");
    c.centroCostos = texto("TXTCCosto");
    c.areaNegocio = texto("TXTANegocio");
    c.leyenda = texto("TXTLugarEnt");
    c.despacho = texto("TXTDespacho");
    c.aduana = texto("COMAduana");
    // The name comes from the text the combo shows, while aduana takes its code; both are read
    // together so that they speak of the same entry.
    c.nombreAduana = control<ComboMultiColumna>("COMAduana")->currentText().trimmed();
    c.origen = texto("COMOrigen");
    c.embarque = texto("TXTEmbarque");
    c.fechaDespacho = t.Valor(QStringLiteral("TXTFechaDespacho")).toDate();
    c.anioDespacho = texto("TXTAnio");
    const QDate vence = t.Valor(QStringLiteral("TXTFecVtoDesp")).toDate();
    c.vencimientoDespacho =
        vence.isValid() ? vence.toString(QStringLiteral("ddMMyyyy")) : QString();
    c.nroRealS = texto("TXTNroRealS");
    c.nroReal = texto("TXTNroReal");
    // Currencies and rate are fixed once the items are loaded in them.
    if (m_etapaCabecera < 2) {
        // Letra gives the letter of the option chosen, L or E, from the letters set in
        // camposDatosOrden. The last reading that counts is the one entroAItems makes at stage 1,
        // just before it moves to stage 2.
        c.monedaOrigen = t.Letra(QStringLiteral("OPTMonedaO"));
        c.monedaImpresion = t.Letra(QStringLiteral("OPTMonedaImp"));
        c.cotizacion = t.Valor(QStringLiteral("TXTCotizacion")).toDouble();
    }
}

bool FRMRecepcionOrden::Continuo()
{
    tomoCabecera();
    const QString codigo = control<ComboMultiColumna>("COMCodMovimiento")->Valor().trimmed();
    // A value returned means a refusal and names the control to correct; the stage and the open
    // header stay as they were. An empty result lets the order through.
    if (const std::optional<RI::FocoRecepcion> f = RI::ControloCampos(m_s.cabecera, codigo)) {
        RutinasGenerales::DoyFoco(Control(f->control));
        return false;
    }
    const RI::Cabecera &c = m_s.cabecera;
    muestroOrden(QStringLiteral("Proveedor: %1 %2").arg(c.proveedor, c.razonSocial));
    // Closing the header fixes the key the rest of the reception is built on, and it also stops
    // consultoOrden, which returns at once when this panel is disabled.
    PNLCabeza->setEnabled(false);
    TBLDatos->setEnabled(true);
    m_etapaCabecera = 1;
    RutinasGenerales::DoyFoco(Control(QStringLiteral("TXTCuenta")));
    return true;
}

void FRMRecepcionOrden::muestroOrden(const QString &mas)
{
    const RI::Cabecera &c = m_s.cabecera;
    control<QLineEdit>("TXTOrdenImp")->setText(c.orden);
    control<QLineEdit>("TXTSecuencia")->setText(c.secuencia);
    control<QLineEdit>("TXTHistorico")->setText(c.historico);
    // The free text goes in last on purpose: arg() replaces markers in the whole string, so a "%1"
    // inside a supplier's name would be taken as a marker by an arg() that followed. Continuo
    // builds its text with the two-value arg(), which replaces both at once for the same reason.
    LBLOrden->setText(QStringLiteral("Cotización 1: %1   Cotización 2: %2   %3")
                          .arg(c.cotizacion1)
                          .arg(c.cotizacion)
                          .arg(mas));
    muestroDatos();
}

bool FRMRecepcionOrden::leoOrden()
{
    tomoCabecera();
    // Noted before the read, which works on the session's header and may change it; the choice of
    // focus on failure must rest on what was typed. A blank third part sends the focus to itself,
    // a filled one back to the sequence.
    const bool conHistorico = !m_s.cabecera.historico.isEmpty();
    const std::optional<RI::OrdenLeida> o = RI::LeoOrdenImportacion(m_s.cabecera);
    if (!o) {
        // A blank key part has cleared what an order before had shown.
        muestroDatos();
        RutinasGenerales::DoyFoco(
            Control(QLatin1String(conHistorico ? "TXTSecuencia" : "TXTHistorico")));
        return false;
    }
    const QString fecha = o->fechaRecepcion.isValid()
                              ? o->fechaRecepcion.toString(QStringLiteral("dd/MM/yyyy"))
                              : QString();
    muestroOrden(QStringLiteral("Fecha Recepción: %1   Comprobante: %2")
                     .arg(fecha, o->comprobanteRecepcion));
    return true;
}

void FRMRecepcionOrden::consultoOrden(QLineEdit *campo)
{
    // The lookup is for an open header only, and needs its window registered under this name;
    // otherwise the click does nothing.
    if (!PNLCabeza->isEnabled() || !Ventanas::Registrado(QStringLiteral("FRMConsultaOrdenes")))
        return;
    // CodigoConsulta is shared with the lookup window and works both ways: "R" goes in and the
    // chosen key comes out. The exchange empties it as it is read, so the next lookup does not
    // find an old choice.
    CodigoConsulta = QStringLiteral("R");
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaOrdenes"));
    const QString elegido = std::exchange(CodigoConsulta, QString());
    if (elegido.trimmed().isEmpty()) {
        RutinasGenerales::DoyFoco(campo);
        return;
    }
    const OrdenesImportacion::ClaveOrden clave = OrdenesImportacion::ClaveOrden::De(elegido);
    control<QLineEdit>("TXTOrdenImp")->setText(clave.orden);
    control<QLineEdit>("TXTSecuencia")->setText(clave.secuencia);
    control<QLineEdit>("TXTHistorico")->setText(clave.historico);
    // From the order number the focus passes by the sequence, as the key is typed.
    if (campo == control<QLineEdit>("TXTOrdenImp"))
        RutinasGenerales::DoyFoco(Control(QStringLiteral("TXTSecuencia")));
    // When the order cannot be read, leoOrden has already put the focus on the part to correct, so
    // it is moved here only on success.
    if (leoOrden())
        RutinasGenerales::DoyFoco(Control(QStringLiteral("COMCodMovimiento")));
}

bool FRMRecepcionOrden::entroAItems()
{
    // Before the header is checked there is no order to load the items of.
    if (m_etapaCabecera == 0)
        return false;
    // Read on each entry at stage 1 or 2, because some fields, such as the concept and the
    // dispatch date, stay open after the items are loaded and may have changed. It must come
    // before the stage turns 2, while currencies and rate are still taken.
    tomoDatos();
    if (m_etapaCabecera == 1) {
        if (const std::optional<RI::FocoRecepcion> f = RI::ControloDatos(m_s.cabecera)) {
            // A refusal goes back to the data tab and leaves the stage at 1, so the next attempt
            // to enter the items runs the whole check again.
            vuelvoA(0, f->control);
            return false;
        }
        for (const char *nombre : {"TXTCuenta", "TXTCCosto", "TXTANegocio", "TXTDespacho",
                                   "COMAduana", "COMOrigen", "TXTEmbarque"})
            Control(QString::fromLatin1(nombre))->setEnabled(false);
        m_datos->Marco(QStringLiteral("Moneda"))->setEnabled(false);
        m_etapaCabecera = 2;
        CMDAceptar->setEnabled(true);
    }
    if (!m_itemsCargados) {
        // Marked before the question and the loading, which can open dialogs, so that coming into
        // this tab again meanwhile does not load the items twice. Leaving the tab and returning
        // keeps the rows as edited.
        m_itemsCargados = true;
        const bool automatica = PreguntoAutomatica && PreguntoAutomatica();
        RI::CargoItemsRecepcion(m_s, automatica, [this](RegistroItemRecepcion &r) {
            return ArtRecCarga ? ArtRecCarga(r) : QString();
        });
        muestroItems();
    }
    m_tabla->Vista()->setFocus(Qt::OtherFocusReason);
    return true;
}

void FRMRecepcionOrden::alCambiarPestania(int pestania)
{
    const int anterior = m_pestania;
    // Updated before entroAItems, since a refusal there goes back to tab 0 and can call this
    // method again from inside. Set afterwards, m_pestania would stay at 1 and the next entry to
    // the items would pass without a check.
    m_pestania = pestania;
    if (pestania == 1 && anterior != 1)
        entroAItems();
}

void FRMRecepcionOrden::muestroItems()
{
    // The currency of origin picks the patterns for price and total; packages and quantities use
    // the same ones in either currency.
    const bool extranjera = m_s.cabecera.Extranjera();
    const QString precios =
        extranjera ? DatosGenerales.FormatoPreciosME : DatosGenerales.FormatoPrecios;
    const QString importes =
        extranjera ? QStringLiteral("##,###,##0.00") : DatosGenerales.FormatoImportes;
    // One free row after the last used, for "Nuevo".
    m_lineas.Redimensiono(int(m_s.filas.size()) + 1, 11);
    for (std::size_t f = 0; f < m_s.filas.size(); ++f) {
        const RI::Fila &r = m_s.filas[f];
        const int i = int(f);
        for (int c = 0; c < 11; ++c)
            m_lineas(i, c).clear();
        // The item number is written before the test for an empty row, so a deleted row still
        // shows its number with the other columns blank.
        m_lineas(i, 0) = r.item;
        if (r.Vacia())
            continue;
        m_lineas(i, 1) = r.articulo;
        m_lineas(i, 2) = r.descripcion;
        m_lineas(i, 3) = r.deposito;
        m_lineas(i, 4) = RutinasGenerales::FormateoPatron(r.bultos, DatosGenerales.FormatoBultos);
        m_lineas(i, 5) =
            RutinasGenerales::FormateoPatron(r.cantidad, DatosGenerales.FormatoCantidades);
        m_lineas(i, 6) = RutinasGenerales::FormateoPatron(r.precio, precios);
        m_lineas(i, 7) = RutinasGenerales::FormateoPatron(r.total, importes);
        m_lineas(i, 8) = r.proveedor;
        m_lineas(i, 9) = r.razonSocial;
        // A purchase order of exactly 12 characters is shown split after the fourth,
        // "000100001234" as "0001-00001234"; any other length is shown as it is. The hyphen exists
        // only in the grid, not in the session.
        m_lineas(i, 10) = r.ordenCompra.size() == 12
                              ? r.ordenCompra.left(4) + u'-' + r.ordenCompra.mid(4)
                              : r.ordenCompra;
    }
    m_tabla->Refresco();
    // Called directly because an edit can change the sizes of the current row without the current
    // row changing.
    muestroTalles(m_tabla->Vista()->currentIndex().row());
}

void FRMRecepcionOrden::TeclaItems(int tecla)
{
    if (m_ocupado || m_etapaCabecera < 2)
        return;
    // The dialogs opened below run their own event loop, and the flag drops any key that arrives
    // here meanwhile. It is lowered on the last line, so a return added in between would leave the
    // item keys dead.
    m_ocupado = true;
    // With no current row the index is -1 and becomes 0. conArticulo is then false for an empty
    // list, for the free last row and for a deleted row, which keeps Enter and Delete from acting
    // on them.
    const int actual = qMax(0, m_tabla->Vista()->currentIndex().row());
    const bool conArticulo =
        actual < int(m_s.filas.size()) && !m_s.filas[std::size_t(actual)].Vacia();
    int destino = actual;
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && conArticulo) {
        // The dialog works on a separate record, and the row takes it back only when accepted, so
        // a cancelled edit changes nothing.
        RegistroItemRecepcion r = m_s.Registro(actual);
        if (ArtRecCarga && ArtRecCarga(r) == RegistroItemRecepcion::Aceptado)
            m_s.TomoRegistro(actual, r);
    } else if (tecla == Qt::Key_Insert) {
        if (!conArticulo) {
            Dialogos::MsgBox(QStringLiteral("Seleccione el item correspondiente para agregar"),
                             Dialogos::Icono::Informacion, RI::kTitulo);
        } else {
            // A new row of the same order item, without the serials of the one it comes from.
            RI::Fila nueva = m_s.filas[std::size_t(actual)];
            nueva.series.clear();
            nueva.vencimientosSeries.clear();
            // Deleting blanks a row without shortening the vector, so the size plus one goes on
            // past the rows already there: with three rows, one of them deleted, the new one is
            // "004".
            nueva.item = QString::number(m_s.filas.size() + 1).rightJustified(3, u'0');
            // The row is added before the dialog because Registro and TomoRegistro work by
            // position; a refusal takes it off again below.
            m_s.filas.push_back(nueva);
            const int fila = int(m_s.filas.size()) - 1;
            RegistroItemRecepcion r = m_s.Registro(fila);
            if (ArtRecCarga && ArtRecCarga(r) == RegistroItemRecepcion::Aceptado) {
                m_s.TomoRegistro(fila, r);
                // Moves to the free row after the new one. With three rows the new one is at 3 and
                // the target is 4, which exists because muestroItems, called before the index is
                // set, draws one row more than the session has.
                destino = fila + 1;
            } else {
                m_s.filas.pop_back();
            }
        }
    } else if (tecla == Qt::Key_Delete && conArticulo &&
               VentanaRecepcion::ConfirmoEliminacion(RI::kTitulo)) {
        // The whole selection is deleted after a single question, or the current row when nothing
        // is selected. The selection may include the free last row, which has no place in
        // m_s.filas and is skipped.
        QList<int> filas = m_tabla->FilasSeleccionadas();
        if (filas.isEmpty())
            filas = {actual};
        // A deleted row keeps its place and number.
        for (int f : filas)
            if (f < int(m_s.filas.size())) {
                const QString item = m_s.filas[std::size_t(f)].item;
                m_s.filas[std::size_t(f)] = RI::Fila{};
                m_s.filas[std::size_t(f)].item = item;
            }
    }
    muestroItems();
    m_tabla->Vista()->setCurrentIndex(m_tabla->Vista()->model()->index(destino, 1));
    m_tabla->Vista()->setFocus(Qt::OtherFocusReason);
    m_ocupado = false;
}

void FRMRecepcionOrden::Confirmo()
{
    tomoDatos();
    // The window is closed to input while the posting runs, so a second accept cannot start on the
    // same session. It is opened again before termino, as a disabled control cannot take the
    // focus.
    setEnabled(false);
    const RI::ConfirmacionRecepcionOrden::Fin fin = m_confirmacion->Acepto(m_s);
    setEnabled(true);
    // Refused or held under its number, the reception keeps what was typed.
    termino(fin == RI::ConfirmacionRecepcionOrden::Fin::Registrada, m_confirmacion->Destino());
}

void FRMRecepcionOrden::Cancelo()
{
    cancelo(control<QLineEdit>("TXTOrdenImp")->text().trimmed().isEmpty(),
            m_confirmacion->Retenida(), m_s.cabecera.numero);
}

// Queda holds the focus where it is, either because the check refused or because the focus was
// already placed; Siguiente lets it move on. The parameter hides the control<>() method of the
// same name, hence the this-> in the comparisons.
EfectoEnter FRMRecepcionOrden::AlEnter(QWidget *control)
{
    if (enGrilla(control))
        return EfectoEnter::DelControl;
    if (control == this->control<QPushButton>("CMDContinuar")) {
        Continuo();
        return EfectoEnter::Queda;
    }
    if (control == this->control<QLineEdit>("TXTHistorico"))
        return leoOrden() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (control == this->control<QLineEdit>("TXTCuenta")) {
        // ControloCuenta reads the session, so the typed account is brought in first; muestroDatos
        // afterwards shows what the check changed there.
        tomoDatos();
        const std::optional<RI::NecesidadesCuenta> n = RI::ControloCuenta(m_s.cabecera);
        if (!n)
            return EfectoEnter::Queda;
        // What the account does not need is cleared and closed.
        this->control<QLineEdit>("TXTCCosto")->setEnabled(n->centro);
        this->control<QLineEdit>("TXTANegocio")->setEnabled(n->area);
        muestroDatos();
        return EfectoEnter::Siguiente;
    }
    if (control == this->control<QLineEdit>("TXTCCosto")) {
        tomoDatos();
        RI::Cabecera &c = m_s.cabecera;
        return RutinasSarvel::LeoCentroCostos(c.centroCostos, c.nombreImputacion, true)
                   ? EfectoEnter::Siguiente
                   : EfectoEnter::Queda;
    }
    if (control == this->control<QLineEdit>("TXTANegocio")) {
        tomoDatos();
        RI::Cabecera &c = m_s.cabecera;
        return RutinasSarvel::LeoAreaNegocio(c.areaNegocio, c.nombreImputacion, true)
                   ? EfectoEnter::Siguiente
                   : EfectoEnter::Queda;
    }
    return m_datos->AlEnter(control);
}

bool FRMRecepcionOrden::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *campo = qobject_cast<QWidget *>(objeto);
    // Disabled fields are left to the default handling, so the rate cannot be replaced once
    // entroAItems has closed the currency frame with the field inside it.
    if (evento->type() != QEvent::MouseButtonDblClick || campo == nullptr || !campo->isEnabled())
        return QWidget::eventFilter(objeto, evento);
    if (campo == Control(QStringLiteral("TXTCotizacion"))) {
        // The first rate of the latest day's rates on or before the accounting date.
        double primera = 0;
        double segunda = 0;
        QString funcion;
        RutinasSarvel::BuscoCotizacionFecha(control<EditFecha>("TXTFecContabilizacion")
                                                ->Valor()
                                                .toString(QStringLiteral("yyyyMMdd")),
                                            primera, segunda, funcion);
        // Only the first rate is used; the second and funcion are there because the call asks for
        // them. primera starts at 0, so if the search leaves it untouched the field shows 0.
        control<EditNumero>("TXTCotizacion")->setValor(primera);
        return true;
    }
    if (campo == Control(QStringLiteral("TXTAnio"))) {
        const QDate despacho = control<EditFecha>("TXTFechaDespacho")->Valor();
        if (despacho.isValid())
            control<QLineEdit>("TXTAnio")->setText(QString::number(despacho.year()));
        // The double click is consumed even when the date is invalid and the year stays as it was,
        // so the field does not also select the word under the mouse.
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
