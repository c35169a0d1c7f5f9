/*
 * Runs the payment-order window: a filtered list of saved orders with their items, and an entry
 * panel with a header and five tabs, one of the two visible at a time. Procesar turns a menu code
 * into a mode kept in m_estado.ModoProceso and opens the entry, blank for a new order or loaded by
 * LeeOPT. Continuar has the header checked, locks it and opens the tabs, whose handlers edit the
 * arrays in m_estado and then refresh grids and totals. Aceptar gathers what is typed through
 * OrdenTipeada and hands it to an acceptance object that may hold a numbered order between
 * attempts. Several dialogs exchange values through shared globals (parameter arrays,
 * CodigoConsulta, Encontrado), so these are filled just before the call and read right after it.
 */
#include "FRMOrdenPago.h"

#include "AceptacionOrdenPago.h"
#include "ArchivoEmpresas.h"
#include "AvisoDePago.h"
#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "CajaDeTexto.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "ComprobantesOrdenPago.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ConsultaContable.h"
#include "ConsultaCuentasFondos.h"
#include "ConsultasRetenciones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "FRMDatos99.h"
#include "FRMMovProvCli.h"
#include "FRMNumeraOP.h"
#include "FRMSalida.h"
#include "GrillaArreglo.h"
#include "ImpresionOrdenPago.h"
#include "ImputacionOrdenPago.h"
#include "IntercambioMedio.h"
#include "MediosOrdenPago.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "OrdenesTransitorias.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RangoDeCodigos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RenglonImputacion.h"
#include "RetencionesOrdenPago.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselPadrones.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasPemrinConsultas.h"
#include "RutinasSarvelCuentas.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "TextoComentario.h"
#include "Twips.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace {

using ContinuacionOrdenPago::Campo;
using O = OpcionOrdenPago;

const QString kTituloOrdenPago = QStringLiteral("Ordenes de Pago");
// Names under which each grid's column layout is kept. The same constant goes to
// CargoConfiguracionGrilla and to ConectoMenuGrilla, so that the layout loaded and the grid's menu
// refer to one configuration.
const QString kDisenoComprobantes = QStringLiteral("Ordenes de Pago T1");
const QString kDisenoMedios = QStringLiteral("Ordenes de Pago T2");
const QString kDisenoImputaciones = QStringLiteral("Ordenes de Pago T3");
// The cash tab's amounts: each counts in the amount assigned and may take the balance.
constexpr const char *kImportesEfectivo[] = {"TXTDifML", "TXTDifME", "TXTBonoNac", "TXTBonoProv",
                                             "TXTTransfML"};
// The cash-tab fields that bring their tab forward as they take the focus.
constexpr const char *kEnfocanEfectivo[] = {"TXTTransfComp", "TXTDifML", "TXTDifME", "TXTBonoProv"};

// The vouchers' checks speak through the window's messages and questions.
ComprobantesOrdenPago::Avisos avisosOrdenPago()
{
    // Only an explicit Yes makes the question answer true; No is the default button, so a hasty
    // Enter on the box declines.
    ComprobantesOrdenPago::Avisos avisos;
    avisos.informo = [](const QString &texto) {
        Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTituloOrdenPago);
    };
    avisos.pregunto = [](const QString &texto) {
        return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, kTituloOrdenPago,
                                Dialogos::Botones::SiNo,
                                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    };
    return avisos;
}

// The field of the header each check sends the user back to.
QString nombreDeCampo(Campo campo)
{
    // The names returned are the object names given in camposCabecera, and EnfocoCampo looks the
    // control up by them. Ninguno ends in the empty string, which EnfocoCampo takes as leaving the
    // focus where it is. There is no default case, so a compiler can point out a Campo value added
    // without its name here.
    switch (campo) {
    case Campo::Proveedor:
        return QStringLiteral("TXTProveedor");
    case Campo::CodMov:
        return QStringLiteral("COMCodMov");
    case Campo::Sucursal:
        return QStringLiteral("COMSucursal");
    case Campo::Cotizacion:
        return QStringLiteral("TXTCotizacion");
    case Campo::FecEmision:
        return QStringLiteral("TXTFecEmision");
    case Campo::CodRetGan:
        return QStringLiteral("COMCodRetGan");
    case Campo::EFE:
        return QStringLiteral("COMEFE");
    case Campo::Partida:
        return QStringLiteral("TXTPartida");
    case Campo::Imputacion:
        return QStringLiteral("TXTImputacion");
    case Campo::Ninguno:
        break;
    }
    return {};
}

// The issue dates on one row, the suppliers' range on the next.
std::vector<Campos::Campo> camposFiltro()
{
    using Campos::Tipo;
    // Controls are fetched by these names throughout the window, so a rename has to be made at
    // each use too. The length of 7 for the supplier codes is the same width to which LlenoLista
    // pads the upper bound.
    return {
        {.nombre = QStringLiteral("TXTDesde"),
         .etiqueta = QStringLiteral("&Desde"),
         .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("TXTHasta"),
         .etiqueta = QStringLiteral("&Hasta"),
         .tipo = Tipo::Fecha,
         .alLado = true},
        {.nombre = QStringLiteral("TXTDHProveedor_0"),
         .etiqueta = QStringLiteral("&Desde"),
         .largo = 7},
        {.nombre = QStringLiteral("TXTDHProveedor_1"),
         .etiqueta = QStringLiteral("&Hasta"),
         .largo = 7,
         .alLado = true},
    };
}

std::vector<Campos::Campo> camposCabecera()
{
    using Campos::Tipo;
    // Names are plain Latin-1 identifiers, while the captions carry accents and are therefore
    // decoded as UTF-8; swapping the two conversions would garble labels such as "Imputación".
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo, int largo = 0,
                          bool alLado = false) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .largo = largo,
                             .alLado = alLado};
    };
    std::vector<Campos::Campo> c{
        campo("TXTProveedor", "&Proveedor", Tipo::Texto, 7),
        campo("COMCodMov", "&Movimiento", Tipo::Combo, 0, true),
        campo("TXTImputacion", "&Imputación", Tipo::Texto, 20),
        campo("TXTCotizacion", "Coti&zación", Tipo::Numero, 0, true),
        campo("TXTConcepto", "C&oncepto", Tipo::Texto, 60),
        campo("COMCodRetGan", "&Ganancias", Tipo::Combo, 0, true),
        campo("TXTFecEmision", "&Emisión", Tipo::Fecha),
        campo("COMSucursal", "&Sucursal", Tipo::Combo, 0, true),
        campo("COMEFE", "&Estado Flujo", Tipo::Combo),
        campo("TXTPartida", "&Partida P.", Tipo::Texto, 20, true),
    };
    // Index 3 is TXTCotizacion by its place in the list above; a field inserted before it would
    // hand the rate's mask to another field. The mask keeps four decimals, so a rate of 1234.5
    // reads 1234.5000.
    c[3].mascara = QStringLiteral("#####0.0000");
    return c;
}

// Leaving a date field without a valid date in it (a date partly typed is none), unless for the
// cancel button, says so, puts back the date given and keeps the focus there; a valid date
// finished runs what follows it. The line edit tells nothing of a partly filled mask being left,
// hence the check on the leaving itself.
void vigiloFecha(EditFecha *fecha, QPushButton *cancelar, std::function<QDate()> vuelta,
                 std::function<void()> despues = {})
{
    // The lambdas capture by copy because they run long after this function has returned; the two
    // callbacks are function objects and travel with them. The field and the button are captured
    // as pointers and belong to the same window.
    RutinasGenerales::AlDejarCampo(*fecha, [=] {
        // When the focus has gone to the cancel button the date is let through as it is; otherwise
        // a half-typed date would hold the user in the field and Cancel could not be reached.
        if (fecha->Valor().isValid() || cancelar->hasFocus())
            return;
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                         kTituloOrdenPago);
        // The replacement is written before the focus returns, so the field already holds a date
        // when it is next left and the message is not repeated for the same mistake.
        fecha->setValor(vuelta());
        RutinasGenerales::DoyFoco(fecha);
    });
    if (despues)
        QObject::connect(fecha, &QLineEdit::editingFinished, fecha, [=] {
            if (fecha->Valor().isValid())
                despues();
        });
}

} // namespace

// The order of the steps matters: both panels must exist before anything is looked up by name, the
// installation flags and user options must be read before fields are enabled by them, and the
// combos must be loaded before LimpiaCampos proposes values in them.
FRMOrdenPago::FRMOrdenPago(QWidget *padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("FRMOrdenPago"));
    setWindowTitle(kTituloOrdenPago);
    // The supplier, order header, order item and supplier-account records all work over the
    // management connection. It is set before the panels are built, ahead of any read that LeeOPT
    // or LeoProveedor makes through them.
    m_proveedor.setConexionActiva(*ConexionGestion);
    m_opcabeza.setConexionActiva(*ConexionGestion);
    m_opitems.setConexionActiva(*ConexionGestion);
    m_ctaprocomp.setConexionActiva(*ConexionGestion);
    // The list is built first: eventFilter compares objects with m_tabla and m_tablaI without a
    // null test, while the entry's grids and the cash tab are tested because they appear later.
    // Both panels share the layout and MuestroEntrada shows one of them.
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panelLista = ArmoLista(), 1);
    todo->addWidget(m_panelEntrada = ArmoEntrada(), 1);
    RutinasGenerales::InicializoFormulario(this);

    // PreparoPartida decides from these flags what the TXTPartida field is for, and LlenoLista and
    // LeeOPT consult them again later.
    m_estado.Instalaciones = EstadoOrdenPago::InstalacionesDe(DatosGenerales.NMOD);
    LeoOpciones();
    m_filtro->setValor(QStringLiteral("TXTDesde"), DatosGenerales.PeriodoProveedores.IngresoDesde);
    m_filtro->setValor(QStringLiteral("TXTHasta"), DatosGenerales.PeriodoProveedores.IngresoHasta);
    const auto combo = [this](const char *nombre) {
        return m_cabecera->Control<ComboMultiColumna>(QString::fromLatin1(nombre));
    };
    RutinasDorsel::CargoComboTablas(*combo("COMCodRetGan"), QStringLiteral("49"), 1, 15, {});
    RutinasDorsel::CargoComboTablas(*combo("COMEFE"), QStringLiteral("91"), 3, 30,
                                    QStringLiteral("FE"));
    RutinasDorsel::CargoComboTablas(*combo("COMCodMov"), QStringLiteral("12"), 2, 15,
                                    QStringLiteral("ABMRET"));
    RutinasDorsel::CargoComboTablas(*combo("COMSucursal"), QStringLiteral("26"), 4, 20,
                                    QStringLiteral("NFE"));
    // The issue date and the rate are opened or closed here by the user's rights. LimpiaCampos
    // does not touch their enabled state, so this setting lasts for the life of the window.
    m_cabecera->Control(QStringLiteral("TXTFecEmision"))
        ->setEnabled(!m_estado.Barrada(O::FechaEmision));
    m_cabecera->Control(QStringLiteral("TXTCotizacion"))
        ->setEnabled(!m_estado.Barrada(O::Cotizacion));
    PreparoPartida();
    PreparoFechas();
    // Where income tax has another name, the regime's label takes it too.
    const QString pais = DatosGenerales.PAIS.trimmed();
    // Element 1 of the titles is the income-tax caption, the same array that PongoTitulos spreads
    // over the totals tab, so header and totals use one name for the tax.
    if (pais == u"R" || pais == u"B" || pais == u"C")
        m_cabecera->Etiqueta(QStringLiteral("COMCodRetGan"))
            ->setText(RetencionesOrdenPago::Titulos(pais, false, {}, {})[1]);
    // A grid of the window itself, outside both panels, used for the supplier quick search.
    // AlEnter fills it when a description is typed in TXTProveedor, and Cancelar first closes it
    // if it is open.
    m_consulta = new BrowseGrid(this);
    m_consultaRapida = &RutinasGrilla::PreparoConsultaRapida(
        *this, *m_consulta, m_estadoConsulta,
        *m_cabecera->Control<QLineEdit>(QStringLiteral("TXTProveedor")));
    // The three hooks are what Continuo calls back while it prepares an entry. The first ignores
    // the state it receives, because PreparoRetenciones works on m_estado, the very object that
    // Continuar passes in.
    Ganchos.preparoRetenciones = [this](ContinuacionOrdenPago::Cabecera &c, EstadoOrdenPago &) {
        return PreparoRetenciones(c);
    };
    Ganchos.labelApagar = [this] { LabelApagar(); };
    Ganchos.altaChequeAutomatico = [this] { AltaChequeAutomatico(); };
    LimpiaCampos();
    MuestroEntrada(false);
    // What a window of this computer that is gone numbered and never posted is let go.
    AceptacionOrdenPago::Aceptacion::SueltoHuerfanas(kTituloOrdenPago);
}

// This body runs while the members still exist, but the child widgets are destroyed afterwards by
// the base class, when m_cabecera, m_filtro and m_efectivo are already gone. Their handlers read
// those tables, which is why signals are blocked here, on every descendant.
FRMOrdenPago::~FRMOrdenPago()
{
    // An order held numbered is let go with its window.
    if (m_aceptacion)
        m_aceptacion->Suelto(kTituloOrdenPago);
    // The fields go after the tables that describe them: a field that loses the focus as the
    // window closes must not run its handler over them.
    for (QObject *hijo : findChildren<QObject *>())
        hijo->blockSignals(true);
}

// One field serves two purposes. Guxo and Welo use it for a film, Gisp for a text code, and
// elsewhere it is hidden. If film and text flags are set together the caption is the film's, but
// the three-character limit and the table lookup still apply.
void FRMOrdenPago::PreparoPartida()
{
    const bool pelicula =
        bool(m_estado.Instalaciones & (InstalacionOrdenPago::Guxo | InstalacionOrdenPago::Welo));
    const bool texto = bool(m_estado.Instalaciones & InstalacionOrdenPago::Gisp);
    if (!pelicula && !texto) {
        m_cabecera->Oculto(QStringLiteral("TXTPartida"));
        return;
    }
    // The concept gives way to the film, or to the text code.
    auto *concepto = m_cabecera->Control(QStringLiteral("TXTConcepto"));
    // The width is given in twips, 1440 to the inch: 2055 is about 1.43 inches, or some 137 pixels
    // at 96 dots per inch. Using the control's own resolution keeps the proportion on other
    // screens.
    concepto->setFixedWidth(Twips::APixeles(2055, concepto->logicalDpiX()));
    QLabel *etiqueta = m_cabecera->Etiqueta(QStringLiteral("TXTPartida"));
    etiqueta->setText(pelicula ? QStringLiteral("  Película") : QStringLiteral(" Cod.Texto"));
    etiqueta->setAutoFillBackground(true);
    etiqueta->setBackgroundRole(QPalette::Button);
    if (!texto)
        return;
    auto *partida = m_cabecera->Control<QLineEdit>(QStringLiteral("TXTPartida"));
    // Three characters is also the code length handed to the lookup below; the two have to change
    // together.
    partida->setMaxLength(3);
    // After a successful lookup the field behaves as if Enter had been pressed: AlEnter decides
    // whether the focus may move on. A cancelled lookup leaves text and focus alone.
    AlClicDerecho(partida, [this, partida](Qt::KeyboardModifiers) {
        if (RutinasPemrin::ConsultoTablas(*partida, QStringLiteral("SI731"), 3, 30) &&
            AlEnter(partida) == EfectoEnter::Siguiente)
            RutinasGenerales::PasoSiguienteControl(this);
    });
}

// Needs the filter, the header and the cash tab already built, since it takes one or two dates
// from each; that is why the constructor calls it after both panels.
void FRMOrdenPago::PreparoFechas()
{
    // The right button opens the calendar on the dates and the calculator on the rate; a double
    // click on a date gives today, on the issue date the working date.
    for (EditFecha *fecha : {m_filtro->Control<EditFecha>(QStringLiteral("TXTDesde")),
                             m_filtro->Control<EditFecha>(QStringLiteral("TXTHasta")),
                             m_cabecera->Control<EditFecha>(QStringLiteral("TXTFecEmision")),
                             m_efectivo->Control<EditFecha>(QStringLiteral("TXTTransfFecha"))}) {
        AlClicDerecho(fecha, [this, fecha](Qt::KeyboardModifiers) {
            // The issue date can be closed to the user by a right, and the right button must not
            // become a way around it; eventFilter makes the same test before the double click.
            if (fecha->isEnabled())
                RutinasGenerales::AbroCalendario(this, *fecha);
        });
        // The double click is not handled here: this filter only routes it to eventFilter, which
        // writes the date.
        fecha->installEventFilter(this);
    }
    RutinasGenerales::CalculadoraConClicDerecho(
        {m_cabecera->Control(QStringLiteral("TXTCotizacion"))});
}

QWidget *FRMOrdenPago::ArmoLista()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("PANEL_0"));
    // The filter fields hang from the list panel, so they are hidden together with it when the
    // entry is shown.
    m_filtro = std::make_unique<Campos::Tabla>(panel, camposFiltro());
    m_continuar = new QPushButton(QStringLiteral("&Aceptar"));
    m_continuar->setObjectName(QStringLiteral("CMDContinuar"));
    m_cancelarLista = new QPushButton(QStringLiteral("&Cancelar"));
    m_cancelarLista->setObjectName(QStringLiteral("CMDCancelar"));
    m_tabla = new BrowseGrid;
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_tablaI = new BrowseGrid;
    m_tablaI->setObjectName(QStringLiteral("TablaI"));
    // These columns are also read back as data. ProveedorActual, NumeroActual and MuestroMenu take
    // the key and the approval users from the displayed row through ColumnaActual, which answers
    // an empty string for a column it does not find. Without USRAUTORIZO1, for example, every
    // order would look unapproved to the menu.
    const std::pair<const char *, const char *> columnas[] = {
        {"PROVEEDOR", "Proveedor"},
        {"RAZONSOC", "Razón Social"},
        {"NUMERO", "Número"},
        {"CODMOV", "Codigo"},
        {"COTIZACION", "Cotización"},
        {"FECEMISION", "Emisión"},
        {"CONCEPTO", "Concepto"},
        {"RETGAN", "Ganancias"},
        {"RETENCION", "Retención"},
        {"RAZSOC", "Razón Social"},
        {"DIRECCION", "Dirección"},
        {"LOCALIDAD", "Localidad"},
        {"CODPOSTAL", "Cod. Postal"},
        {"PROVINCIA", "Provincia"},
        {"CUIT", "C.U.I.T."},
        {"INGBRT", "Nro.Ing.Brutos"},
        {"IMPUTACION", "Imputación"},
        {"AUTORIZADA", "Aprobada"},
        {"USRAUTORIZO1", "Usuario 1er Nivel"},
        {"FECAUTORIZO1", "Fecha 1er Nivel"},
        {"USRAUTORIZO2", "Usuario 2do Nivel"},
        {"FECAUTORIZO2", "Fecha 2do Nivel"},
        {"USRAUTORIZO", "Usuario 3er Nivel"},
        {"FECAUTORIZO", "Fecha 3er Nivel"},
    };
    // The number masked, the withholding in the company's money format.
    const auto formatoLista = [](const char *campo) {
        // The mask splits the twelve-character key after the branch: 000100000123 is shown as
        // 0001-00000123. NumeroActual removes the hyphen again before the value is used as a key.
        return qstrcmp(campo, "NUMERO") == 0      ? QStringLiteral("&&&&-&&&&&&&&")
               : qstrcmp(campo, "RETENCION") == 0 ? DatosGenerales.FormatoImportes
                                                  : QString();
    };
    for (const auto &[campo, titulo] : columnas)
        m_tabla->AgregoColumna({.DataField = QString::fromLatin1(campo),
                                .Caption = QString::fromUtf8(titulo),
                                .NumberFormat = formatoLista(campo)});
    const QString formatoME = QStringLiteral("##########,##0.00");
    // The position of these columns is fixed by CalcularTotalesOPTItems, which writes its footers
    // in columns 3, 4 and 5, that is MONEDA, IMPORTE and BASEIMP. Inserting a column before them
    // means renumbering the footers.
    const std::tuple<const char *, const char *, bool> columnasItems[] = {
        {"ITEM", "Item", false},
        {"CODMOV", "Código", false},
        {"NROCOMP", "Comprobante", false},
        {"MONEDA", "Moneda", false},
        {"IMPORTE", "Importe", true},
        {"BASEIMP", "Base Imponible", true},
        {"CUENTA", "Cuenta", false},
        {"CCOSTO", "Centro Costos", false},
        {"ANEGOCIO", "Area Negocio", false},
        {"IMPORTEML", "Importe ML", false},
        {"IMPORTEME", "Importe ME", false},
        {"CONCEPTO", "Concepto", false},
    };
    for (const auto &[campo, titulo, importe] : columnasItems)
        m_tablaI->AgregoColumna({.DataField = QString::fromLatin1(campo),
                                 .Caption = QString::fromUtf8(titulo),
                                 .NumberFormat = importe ? formatoME : QString()});
    // The select of the orders is left unset on purpose: it stays empty until LlenoLista writes
    // it, and RefrescoLista takes an empty select as a list not asked for yet. The items have a
    // fixed select and order, and FilaCambiada supplies just their WHERE.
    m_grillaOrdenes.grilla = m_tabla;
    m_grillaOrdenes.conexion = ConexionGestionData.get();
    m_grillaOrdenes.nombre = QStringLiteral("Ordenes de Pago");
    m_grillaItems.grilla = m_tablaI;
    m_grillaItems.conexion = ConexionGestionData.get();
    m_grillaItems.nombre = QStringLiteral("Ordenes de Pago Items");
    m_grillaItems.select = QStringLiteral("SELECT * FROM OPITEMS ");
    m_grillaItems.orden = QStringLiteral(" ORDER BY PROVEEDOR,NUMERO,ITEM");
    // The saved layout is applied after the columns have been added, as there would be nothing to
    // apply it to before.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, m_grillaOrdenes.nombre);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tablaI, m_grillaItems.nombre);
    RutinasGrilla::ConectoGrilla(*this, m_grillaOrdenes, true);
    RutinasGrilla::ConectoGrilla(*this, m_grillaItems);
    RutinasGrilla::BloqueoGrilla(*m_tablaI);

    auto *filtro = new QHBoxLayout;
    filtro->addLayout(m_filtro->Disposicion(), 1);
    filtro->addWidget(m_continuar);
    filtro->addWidget(m_cancelarLista);
    auto *disposicion = new QVBoxLayout(panel);
    disposicion->addLayout(filtro);
    disposicion->addWidget(m_tabla, 3);
    disposicion->addWidget(m_tablaI, 2);

    connect(m_continuar, &QPushButton::clicked, this, &FRMOrdenPago::LlenoLista);
    connect(m_cancelarLista, &QPushButton::clicked, this, &QWidget::close);
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, &FRMOrdenPago::FilaCambiada);
    // Only the plain request opens the window's own menu; with Shift held the event is ignored
    // here.
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MuestroMenu();
    });
    // On a list without a current row the double click starts a new transitory order instead of
    // modifying one. Enter differs: in eventFilter it does nothing when there is no row.
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, [this] {
        Procesar(ProveedorActual().isEmpty() ? QStringLiteral("N") : QStringLiteral("M"));
    });
    // Keys arrive at the inner view and not at the grid widget around it, so the filter goes on
    // the view; the comparisons in eventFilter are made against Vista() for the same reason.
    m_tabla->Vista()->installEventFilter(this);
    m_tablaI->Vista()->installEventFilter(this);
    // An invalid date being left puts back the range's own bound.
    vigiloFecha(m_filtro->Control<EditFecha>(QStringLiteral("TXTDesde")), m_cancelarLista,
                [] { return DatosGenerales.PeriodoProveedores.IngresoDesde; });
    vigiloFecha(m_filtro->Control<EditFecha>(QStringLiteral("TXTHasta")), m_cancelarLista,
                [] { return DatosGenerales.PeriodoProveedores.IngresoHasta; });
    // The suppliers' range: codes completed as they are left, the lookup on the right button.
    auto *desde = m_filtro->Control<QLineEdit>(QStringLiteral("TXTDHProveedor_0"));
    auto *hasta = m_filtro->Control<QLineEdit>(QStringLiteral("TXTDHProveedor_1"));
    // Kept as a member because eventFilter forwards events to it for as long as the window lives.
    // It gets the cancel button as well as the two fields of the range.
    m_rangoProveedores = std::make_unique<RangoDeCodigos>(*this, *desde, *hasta, *m_cancelarLista,
                                                          QStringLiteral("P"));
    for (QLineEdit *campo : {desde, hasta})
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            // The list is disabled while the lookup is open and enabled again before the answer is
            // examined, so that a cancelled lookup also leaves it usable.
            m_tabla->setEnabled(false);
            const bool elegido = RutinasPemrin::ConsultoGeneral(
                *campo, QStringLiteral("P"), QStringLiteral("FRMConsultaProveedores"));
            m_tabla->setEnabled(true);
            if (elegido)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    return panel;
}

QWidget *FRMOrdenPago::ArmoEntrada()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("PANEL_1"));
    m_panelCabeza = new QWidget;
    m_panelCabeza->setObjectName(QStringLiteral("PNLCabeza"));
    m_cabecera = std::make_unique<Campos::Tabla>(m_panelCabeza, camposCabecera());
    auto *cabeza = new QVBoxLayout(m_panelCabeza);
    cabeza->addLayout(m_cabecera->Disposicion());
    m_nombre = new QLabel;
    m_nombre->setObjectName(QStringLiteral("LBLTexto"));
    m_sucursalOrden = new QLabel;
    m_sucursalOrden->setObjectName(QStringLiteral("LBLNumeroS"));
    m_numeroOrden = new QLabel;
    m_numeroOrden->setObjectName(QStringLiteral("LBLNumero"));
    auto *numero = new QHBoxLayout;
    numero->addWidget(m_nombre, 1);
    numero->addWidget(new QLabel(QStringLiteral("Número")));
    numero->addWidget(m_sucursalOrden);
    numero->addWidget(m_numeroOrden);
    cabeza->addLayout(numero);
    m_explicacion = new QLabel;
    m_explicacion->setObjectName(QStringLiteral("LBLExplicacion"));
    m_continua = new QPushButton(QStringLiteral("Co&ntinuar"));
    m_continua->setObjectName(QStringLiteral("CMDContinua"));
    m_enviarPorMail = new QCheckBox(QStringLiteral("&Enviar O.P. por E-Mail"));
    m_enviarPorMail->setObjectName(QStringLiteral("CHKEnviarPorMail"));
    m_aceptar2 = new QPushButton(QStringLiteral("&Aceptar"));
    m_cancelar2 = new QPushButton(QStringLiteral("&Cancelar"));
    m_pestanias = new QTabWidget;
    m_pestanias->setObjectName(QStringLiteral("TABDatos"));
    // The number of tabs already present is the index of the page about to be added: 0 builds the
    // vouchers, 3 the totals, and pages 1, 2 and 4 start blank. ArmoPago fills those later through
    // widget(1), widget(2) and widget(4), so the order of the captions cannot change on its own.
    for (const char *titulo :
         {"Comprobantes a &Pagar", "&Medios de Pago", "&Efectivo", "&Totales", "&Imputaciones"}) {
        auto *pagina = m_pestanias->count() == 0   ? ArmoComprobantes()
                       : m_pestanias->count() == 3 ? ArmoTotales()
                                                   : new QWidget;
        m_pestanias->addTab(pagina, QString::fromUtf8(titulo));
    }
    m_aPagar = new QLabel;
    m_aPagar->setObjectName(QStringLiteral("LBLApagar"));
    m_asignado = new QLabel;
    m_asignado->setObjectName(QStringLiteral("LBLAsignado"));
    m_saldo = new QLabel;
    m_saldo->setObjectName(QStringLiteral("LBLSaldo"));
    for (QLabel *l :
         {m_explicacion, m_sucursalOrden, m_numeroOrden, m_aPagar, m_asignado, m_saldo}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(m_explicacion, 1);
    arriba->addWidget(m_enviarPorMail);
    arriba->addWidget(m_continua);
    auto *totales = new QHBoxLayout;
    totales->addWidget(m_aPagar);
    totales->addWidget(m_asignado);
    totales->addWidget(m_saldo);
    totales->addStretch(1);
    auto *disposicion = new QVBoxLayout(panel);
    disposicion->addLayout(arriba);
    disposicion->addWidget(m_panelCabeza);
    disposicion->addWidget(m_pestanias, 1);
    disposicion->addLayout(totales);
    disposicion->addLayout(Botonera(m_aceptar2, m_cancelar2));
    // The entry's own pair, apart from the list's.
    m_aceptar2->setObjectName(QStringLiteral("CMDAceptar2"));
    m_cancelar2->setObjectName(QStringLiteral("CMDCancelar2"));

    connect(m_continua, &QPushButton::clicked, this, &FRMOrdenPago::Continuar);
    // Cancelar hangs from clicked, while ArmoPago connects the release of a held order to pressed
    // on the same button. A press is signalled before its click, so a held number is let go before
    // the entry is cleared.
    connect(m_cancelar2, &QPushButton::clicked, this, &FRMOrdenPago::Cancelar);
    // Must follow the creation of the tabs and of the Accept and Cancel buttons, all of which it
    // uses, and must precede PreparoFechas, which needs the cash tab's date.
    ArmoPago();
    auto *codMov = m_cabecera->Control<ComboMultiColumna>(QStringLiteral("COMCodMov"));
    // currentIndexChanged is also emitted when the program selects another item, so choosing a
    // code from LeeOPT runs CambioCodMov too, with its suggestions. Values read from a saved order
    // therefore have to be written after the code.
    connect(codMov, &ComboMultiColumna::currentIndexChanged, this, &FRMOrdenPago::CambioCodMov);
    // A valid issue date reads the rate again and replaces whatever rate was in the field,
    // including one typed by hand.
    vigiloFecha(
        m_cabecera->Control<EditFecha>(QStringLiteral("TXTFecEmision")), m_cancelar2,
        [] { return DatosGenerales.FechaTrabajo; }, [this] { LeoCotizacion(); });
    // The funds accounts' lookup, by its form name.
    AlClicDerecho(m_cabecera->Control(QStringLiteral("TXTImputacion")),
                  [this](Qt::KeyboardModifiers) { ConsultoImputacion(); });
    // A supplier chosen in the lookup goes through the same LeoProveedor(true) as one typed and
    // confirmed with Enter, so both bring the same proposals.
    AlClicDerecho(m_cabecera->Control(QStringLiteral("TXTProveedor")),
                  [this](Qt::KeyboardModifiers) {
                      if (RutinasPemrin::ConsultoGeneral(
                              *m_cabecera->Control<QLineEdit>(QStringLiteral("TXTProveedor")),
                              QStringLiteral("P"), QStringLiteral("FRMConsultaProveedores")))
                          LeoProveedor(true);
                  });
    return panel;
}

QWidget *FRMOrdenPago::ArmoComprobantes()
{
    auto *pagina = new QWidget;
    m_comprobantes = new GrillaArreglo;
    m_comprobantes->setObjectName(QStringLiteral("Tabla1"));
    // The seven columns are columns 0 to 6 of m_estado.Comprobantes, in that order, as LeeOPT and
    // CargoUno address them. The remaining data of each voucher is kept in DatosComprobantes under
    // the same row number and is not shown.
    const std::pair<const char *, int> columnas[] = {
        {"Código", 700},   {"Descripción", 2000},        {"Comprobante", 1500}, {"Moneda", 700},
        {"Importe", 1400}, {"Sujeto a Retención", 1600}, {"Número Real", 1500}};
    // CantidadColumnas is asked before the column is added, so it is the index of the one being
    // built; 4 and 5 are the amount and its subject part.
    for (const auto &[caption, ancho] : columnas) {
        ColumnaGrilla c;
        c.Caption = QString::fromUtf8(caption);
        c.Width = ancho;
        // The amount and its subject part, as numbers.
        if (m_comprobantes->CantidadColumnas() == 4 || m_comprobantes->CantidadColumnas() == 5)
            c.Alignment = Qt::AlignRight;
        m_comprobantes->AgregoColumna(c);
    }
    m_comprobantes->setSoloLectura(true);
    // The grid is tied to the array in the state and holds no rows of its own here. Code that
    // changes the array calls Refresco afterwards so that the view follows.
    m_comprobantes->Enlazo(&m_estado.Comprobantes);
    m_comprobantes->Vista()->installEventFilter(this);
    // Without a current row FilaActual may be negative; it is raised to 0, so the first row
    // decides between modifying a voucher and adding one.
    connect(m_comprobantes->Vista(), &QTableView::doubleClicked, this, [this] {
        ProcesarComprobantes(m_estado.Comprobantes.Vacia(std::max(0, m_comprobantes->FilaActual()))
                                 ? QStringLiteral("N")
                                 : QStringLiteral("M"));
    });
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_comprobantes, kDisenoComprobantes);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_comprobantes, kDisenoComprobantes,
                                     [this] { MenuComprobantes(); });
    (new QVBoxLayout(pagina))->addWidget(m_comprobantes);
    return pagina;
}

void FRMOrdenPago::MenuComprobantes()
{
    const bool enUso = !m_estado.Comprobantes.Vacia(std::max(0, m_comprobantes->FilaActual()));
    // The shared menu's first four items as they are, the fourth re-captioned; its fifth a
    // separator, its sixth shown for the supplier's movements and a seventh added.
    const QString opcion = MenuABM::Muestro(QCursor::pos(), enUso, [](QMenu &menu) {
        // The items are reached by position, so this relies on the shared menu having at least
        // six. ProcesarComprobantes receives the re-captioned fourth as C, the sixth as 6 and the
        // added seventh as 7.
        const QList<QAction *> items = menu.actions();
        items.at(3)->setText(QStringLiteral("Eliminar Todo"));
        items.at(4)->setSeparator(true);
        items.at(5)->setSeparator(false);
        items.at(5)->setText(QStringLiteral("Seleccionar Varios"));
        items.at(5)->setVisible(true);
        menu.addAction(QStringLiteral("Todos los Impagos"));
    });
    ProcesarComprobantes(opcion);
}

void FRMOrdenPago::ProcesarComprobantes(const QString &opcion)
{
    // While a transitory order is being converted its vouchers are frozen. The test comes before
    // any option is looked at, so it covers the keyboard, the double click and the menu alike.
    if (m_estado.ModoProceso == u"C") {
        Dialogos::MsgBox(QStringLiteral("Al encontrarse convirtiendo una O.P. transitoria en "
                                        "definitiva no permite agregar nuevos comprobantes a la "
                                        "O.P. como tampoco modificarlos."),
                         Dialogos::Icono::Informacion, kTituloOrdenPago);
        RutinasGenerales::DoyFoco(m_pestanias);
        return;
    }
    // Published before the option runs because code called from here may read the shared code;
    // CargoUno sets it again right before its dialog.
    CodigoConsulta = opcion;
    const ComprobantesOrdenPago::Avisos avisos = avisosOrdenPago();
    const QString regimen = m_cabecera->Valor(QStringLiteral("COMCodRetGan")).toString();
    if (opcion == u"E") {
        // The second array goes along so that a deleted voucher loses its hidden data too. If only
        // the visible rows moved up, each later voucher would be paired with another one's balance
        // and rates.
        RutinasSarvel::EliminoRenglonesGrilla(*m_comprobantes, m_estado.Comprobantes,
                                              &m_estado.DatosComprobantes, QStringLiteral("S"));
    } else if (opcion == u"C") {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar TODOS los "
                                            "Comprobantes"),
                             Dialogos::Icono::Pregunta, kTituloOrdenPago, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            ComprobantesOrdenPago::EliminoTodos(m_estado);
    } else if (opcion == u"6") {
        // Asks for the supplier's movements from 1990 up to the end of the entry period, which in
        // practice leaves out no older voucher. The mode S is set for a user barred from paying
        // unapproved vouchers, and the maximum is the last row the order admits.
        MovimientosCuenta::Pedido pedido;
        pedido.lado = QStringLiteral("P");
        pedido.parte = m_estado.Proveedor;
        pedido.nombre = m_nombre->text();
        pedido.modo = m_estado.Barrada(O::PagarNoAprobados) ? QStringLiteral("S") : QString();
        pedido.maximo = ComprobantesOrdenPago::UltimaFila();
        pedido.desde = QDate(1990, 1, 1);
        pedido.hasta = DatosGenerales.PeriodoProveedores.IngresoHasta;
        // A cancelled selection yields no value and leaves the order as it was.
        if (const auto elegidos = FRMMovProvCli::Elijo(this, pedido)) {
            QList<ComprobantesOrdenPago::Candidato> candidatos;
            for (const FRMMovProvCli::Cabeza &c : *elegidos)
                candidatos.append({c.numero, c.codigo});
            ComprobantesOrdenPago::CargoVarios(m_estado, regimen, candidatos, avisos);
        }
    } else if (opcion == u"7") {
        // Takes every unpaid voucher without showing a selection, through the same CargoVarios as
        // option 6, so both pass the same checks and messages.
        ComprobantesOrdenPago::CargoVarios(m_estado, regimen,
                                           ComprobantesOrdenPago::Impagos(m_estado), avisos);
    } else if (opcion == u"N" || opcion == u"M") {
        CargoUno(opcion);
    }
    // Reached by every option, even a dismissed menu or a declined question: repainting and
    // recalculating unchanged rows costs little, and no branch can forget it.
    m_comprobantes->Refresco();
    LabelApagar();
    RutinasGenerales::DoyFoco(m_comprobantes);
}

void FRMOrdenPago::CargoUno(const QString &opcion)
{
    using RutinasGenerales::ParametrosNumero;
    using RutinasGenerales::ParametrosTexto;
    // A new voucher goes to the first free row whatever row is selected; a modification stays on
    // the current one. PrimeraLibre runs past UltimaFila when there is no room, which the next
    // test turns into a message.
    const bool nueva = opcion == u"N";
    const int fila = nueva ? ComprobantesOrdenPago::PrimeraLibre(m_estado)
                           : std::max(0, m_comprobantes->FilaActual());
    if (fila > ComprobantesOrdenPago::UltimaFila()) {
        Dialogos::MsgBox(
            QStringLiteral("No se cargara el comprobante porque excede el limite de %1 "
                           "comprobantes.")
                .arg(ComprobantesOrdenPago::UltimaFila()),
            Dialogos::Icono::Informacion, kTituloOrdenPago);
        return;
    }
    const ArregloLineas &v = m_estado.Comprobantes;
    const ArregloLineas &d = m_estado.DatosComprobantes;
    // The parameter slots are shared by many dialogs. Clearing them keeps values of an earlier
    // call out of the slots not filled below, for instance the amounts of a new row.
    RutinasGenerales::LimpioParametros();
    // An empty row proposes the header's movement code, a number of zeros and local currency; if
    // accepted like that it is an amount on account.
    if (v.Vacia(fila)) {
        const QString codigo = m_cabecera->Valor(QStringLiteral("COMCodMov")).toString();
        ParametrosTexto[0] = codigo;
        ParametrosTexto[1] = m_estado.DescripcionMovimiento;
        ParametrosTexto[2] = QStringLiteral("0000");
        ParametrosTexto[3] = QStringLiteral("00000000");
        ParametrosTexto[4] = QStringLiteral("L");
    } else {
        for (int k = 0; k < 2; ++k)
            ParametrosTexto[std::size_t(k)] = v(fila, k);
        // The voucher number is stored as one text of branch and number: 000100000123 gives 0001
        // from the left and 00000123 from the right. Both parts are taken by length, so the stored
        // text must keep its zeros.
        ParametrosTexto[2] = v(fila, 2).left(4);
        ParametrosTexto[3] = v(fila, 2).right(8);
        ParametrosTexto[4] = v(fila, 3);
        ParametrosNumero[0] = RutinasGenerales::ConviertoNumero(v(fila, 4));
        ParametrosNumero[1] = RutinasGenerales::ConviertoNumero(v(fila, 5));
    }
    // The slots sent here come back in the same places and are read into r below. Column 0 of the
    // hidden data travels in text 5 and returns as codCabeza, and column 6 travels in number 7 and
    // returns as total. Changing a slot means changing both ends and the dialog.
    ParametrosTexto[5] = d(fila, 0);
    ParametrosTexto[6] = d(fila, 1);
    ParametrosTexto[7] = d(fila, 2);
    ParametrosTexto[9] = d(fila, 5);
    ParametrosNumero[3] = RutinasGenerales::ConviertoNumero(d(fila, 7));
    ParametrosNumero[5] = RutinasGenerales::ConviertoNumero(d(fila, 8));
    ParametrosNumero[6] = RutinasGenerales::ConviertoNumero(d(fila, 9));
    ParametrosNumero[9] = RutinasGenerales::ConviertoNumero(d(fila, 18));
    ParametrosNumero[7] = RutinasGenerales::ConviertoNumero(d(fila, 6));
    ParametrosNumero[8] = RutinasGenerales::ConviertoNumero(d(fila, 17));
    // Numbers 20 to 22 and texts 19 to 22 are context for the dialog and are not read back: the
    // rate, the order's balance, the minimum, the supplier, its side, the regime and the film or
    // text code.
    ParametrosNumero[20] = m_cabecera->Valor(QStringLiteral("TXTCotizacion")).toDouble();
    ParametrosNumero[21] = m_estado.SaldoOrden;
    ParametrosNumero[22] = m_estado.MinimoNoImponible;
    ParametrosTexto[19] = m_estado.Proveedor;
    ParametrosTexto[20] = QStringLiteral("P");
    ParametrosTexto[21] = m_cabecera->Valor(QStringLiteral("COMCodRetGan")).toString().trimmed();
    ParametrosTexto[22] = m_cabecera->Valor(QStringLiteral("TXTPartida")).toString();
    CodigoConsulta = opcion;
    // Cleared first so that a true left by an earlier lookup cannot pass for an acceptance; both
    // the dialog's result and this flag must be true to go on.
    Encontrado = false;
    if (!Ventanas::AbroDialogo(this, QStringLiteral("FRMOPCarga1")) || !Encontrado)
        return;
    // The answer is copied out of the shared slots at once, before Escribo shows any message or
    // runs lookups that could reuse them.
    ComprobantesOrdenPago::Respuesta r;
    r.codigo = ParametrosTexto[0];
    r.descripcion = ParametrosTexto[1];
    r.sucursal = ParametrosTexto[2];
    r.numero = ParametrosTexto[3];
    r.moneda = ParametrosTexto[4];
    r.codCabeza = ParametrosTexto[5];
    r.nroReal = ParametrosTexto[6];
    r.monedaOrigen = ParametrosTexto[7];
    r.letra = ParametrosTexto[8];
    r.clase = ParametrosTexto[9];
    r.importe = ParametrosNumero[0];
    r.sujeto = ParametrosNumero[1];
    r.ivaContenido = ParametrosNumero[3];
    r.retconspor = ParametrosNumero[5];
    r.retcons = ParametrosNumero[6];
    r.total = ParametrosNumero[7];
    r.cotizacion = ParametrosNumero[8];
    r.retconsarq = ParametrosNumero[9];
    // The two balances are not sent to the dialog; slots 10 and 11 hold what it read when the
    // voucher was accepted, and Escribo receives them with the rest.
    r.saldoML = ParametrosNumero[10];
    r.saldoME = ParametrosNumero[11];
    const ComprobantesOrdenPago::Avisos avisos = avisosOrdenPago();
    // Escribo may refuse the voucher; then the current row stays where it was, and
    // ProcesarComprobantes still refreshes the grid and totals.
    if (!ComprobantesOrdenPago::Escribo(m_estado, fila, nueva, r, avisos))
        return;
    m_comprobantes->Refresco();
    // After adding, the selection moves to the next row so that vouchers can be entered one after
    // another: a voucher written in row 3 selects row 4. On the last row, or after a modification,
    // it stays.
    const int siguiente = nueva && fila < ComprobantesOrdenPago::UltimaFila() ? fila + 1 : fila;
    m_comprobantes->setFilaActual(siguiente);
}

QWidget *FRMOrdenPago::ArmoTotales()
{
    auto *pagina = new QWidget;
    auto *rejilla = new QGridLayout(pagina);
    // Two columns of slots: 0 to 6 on the left, 7 to 13 on the right.
    for (int i = 0; i < 14; ++i) {
        auto *titulo = new QLabel;
        titulo->setObjectName(QStringLiteral("LabelT%1").arg(i));
        auto *importe = new QLineEdit;
        importe->setObjectName(QStringLiteral("TXTRetencion%1").arg(i));
        importe->setAlignment(Qt::AlignRight);
        // Always computed, never typed: read-only and out of the tab order.
        importe->setReadOnly(true);
        // A click can still give the field the focus, which matters to eventFilter: entering a
        // slot brings the totals tab forward and leaving it recalculates.
        importe->setFocusPolicy(Qt::ClickFocus);
        importe->installEventFilter(this);
        titulo->setBuddy(importe);
        m_labelT[std::size_t(i)] = titulo;
        m_retencion[std::size_t(i)] = importe;
        // The slot number gives the position: i modulo 7 is the row, and each half takes a caption
        // column and an amount column. Slot 9 lands on row 2, with its caption in column 2 and its
        // amount in column 3.
        rejilla->addWidget(titulo, i % 7, (i / 7) * 2);
        rejilla->addWidget(importe, i % 7, (i / 7) * 2 + 1);
    }
    rejilla->setRowStretch(7, 1);
    return pagina;
}

// The captions are more than decoration: PidoNumero, the printed texts and the payment notice read
// them back from these labels. They must be up to date for the supplier and country before an
// order is accepted.
void FRMOrdenPago::PongoTitulos(const std::array<QString, 14> &titulos)
{
    for (std::size_t i = 0; i < titulos.size(); ++i)
        m_labelT[i]->setText(titulos[i]);
}

// Hook called by Continuo once the header is known. It supplies the questions and lookups, lets
// RetencionesOrdenPago::Preparo fill m_estado.Retencion, and retitles the totals tab only when the
// preparation is complete; any other result goes back to the caller untouched.
ContinuacionOrdenPago::Preparacion
FRMOrdenPago::PreparoRetenciones(ContinuacionOrdenPago::Cabecera &c)
{
    RetencionesOrdenPago::Preguntas preguntas;
    preguntas.calculaSUSS = [] {
        return Dialogos::MsgBox(QStringLiteral("Calcula la Retención del SUSS RG 1784/04 de la "
                                               "A.F.I.P."),
                                Dialogos::Icono::Pregunta, QStringLiteral("Orden de Pago"),
                                Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si;
    };
    // The deductions travel in two runs of text slots, jurisdictions from 0 and codes from 6, with
    // the construction code in 12. Jurisdiction 2 therefore uses slots 2 and 8. The offset of 6
    // leaves room for six jurisdictions before the runs would overlap.
    preguntas.deducciones =
        [this](const RetencionesOrdenPago::Deducciones &d,
               const QString &retconstru) -> std::optional<RetencionesOrdenPago::Deducciones> {
        RutinasGenerales::LimpioParametros();
        for (std::size_t j = 0; j < d.jurisdicciones.size(); ++j) {
            RutinasGenerales::ParametrosTexto[j] = d.jurisdicciones[j];
            RutinasGenerales::ParametrosTexto[6 + j] = d.codigos[j];
        }
        RutinasGenerales::ParametrosTexto[12] = retconstru;
        Encontrado = false;
        // No value means the dialog was not accepted, which the caller can tell apart from an
        // accepted dialog with no deduction.
        if (!Ventanas::AbroDialogo(this, QStringLiteral("FRMDeducciones")) || !Encontrado)
            return std::nullopt;
        // The answer starts from a blank object and not from d, so it holds just what the dialog
        // left in the slots, with the amount in number 0.
        RetencionesOrdenPago::Deducciones vuelta;
        for (std::size_t j = 0; j < vuelta.jurisdicciones.size(); ++j) {
            vuelta.jurisdicciones[j] = RutinasGenerales::ParametrosTexto[j];
            vuelta.codigos[j] = RutinasGenerales::ParametrosTexto[6 + j];
        }
        vuelta.deduccion = RutinasGenerales::ParametrosNumero[0];
        return vuelta;
    };
    ConsultasRetenciones consultas(*ConexionGestion);
    const ContinuacionOrdenPago::Preparacion preparada = RetencionesOrdenPago::Preparo(
        m_estado, m_proveedor, c.codRetGan, c.emision, c.cotizacion, consultas, preguntas);
    if (preparada != ContinuacionOrdenPago::Preparacion::Lista)
        return preparada;
    // Read after Preparo, which leaves in the state the settings used for this supplier. The
    // titles then name its own jurisdictions instead of the general ones shown by LimpiaCampos.
    const CalculoRetenciones::Foto &f = m_estado.Retencion;
    PongoTitulos(RetencionesOrdenPago::Titulos(f.ajustes.pais, f.ajustes.aplicar2682,
                                               m_estado.CondicionImpositiva, f.iibb));
    return preparada;
}

// Recalculates what the order has to pay: withholdings first, totals from them, then the screen.
// Handlers that change vouchers end here, as does leaving a withholding slot. Changes in the means
// of payment use LabelAsignado, which does not recompute withholdings.
void FRMOrdenPago::LabelApagar()
{
    const double cotizacion = m_cabecera->Valor(QStringLiteral("TXTCotizacion")).toDouble();
    // An occasional party has no withholdings to recompute; its amount to pay comes from its
    // imputation lines.
    if (!m_estado.Ocasional()) {
        ConsultasRetenciones consultas(*ConexionGestion);
        RetencionesOrdenPago::Recalculo(m_estado, cotizacion, consultas);
    }
    // The callback is run only if the totals find the construction withholding above the payment.
    // Its default answer is No, so the withholding is adjusted just on an explicit Yes.
    RetencionesOrdenPago::Totales(m_estado, cotizacion, [] {
        return Dialogos::MsgBox(
                   QStringLiteral("La retención a Constructoras es mayor al importe del pago.\n\n"
                                  "Aplique un importe mayor al comprobante a pagar o si es el "
                                  "último pago seleccione 'Si' para ajustar la retención.\n\n"
                                  "Desea ajustar la retención al importe del pago ?."),
                   Dialogos::Icono::Pregunta, kTituloOrdenPago, Dialogos::Botones::SiNo,
                   Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    });
    PoneTotales();
}

// The one place where the balance is derived and the totals are painted. LabelApagar,
// LabelAsignado and Aceptar call it after changing one of the two amounts it starts from.
void FRMOrdenPago::PoneTotales()
{
    EstadoOrdenPago &e = m_estado;
    // With 1000 to pay and 750 assigned, the balance is 250. It is rounded to the company's money
    // decimals so that a binary remainder does not show or count as something still owed. The
    // dialogs for vouchers and means receive this value.
    e.SaldoOrden = RutinasGenerales::RedondeoImportes(e.ImporteAPagar - e.ImporteAsignado);
    // Works on a copy: slot 0 is replaced by the vouchers' total for display, while the
    // withholding results keep their own content.
    std::array<double, 14> casilleros = e.Retenciones.Casilleros();
    casilleros[0] = e.TotalComprobantesML;
    const QString &formato = DatosGenerales.FormatoImportes;
    for (std::size_t i = 0; i < casilleros.size(); ++i)
        m_retencion[i]->setText(RutinasGenerales::FormateoPatron(casilleros[i], formato));
    m_aPagar->setText(QStringLiteral("A Pagar: ") +
                      RutinasGenerales::FormateoPatron(e.ImporteAPagar, formato));
    m_asignado->setText(QStringLiteral("Asignado: ") +
                        RutinasGenerales::FormateoPatron(e.ImporteAsignado, formato));
    m_saldo->setText(QStringLiteral("Saldo: ") +
                     RutinasGenerales::FormateoPatron(e.SaldoOrden, formato));
}

// The focus is given only when going back to the list; on the way into the entry, Procesar chooses
// the field that suits the mode.
void FRMOrdenPago::MuestroEntrada(bool entrada)
{
    m_panelLista->setVisible(!entrada);
    m_panelEntrada->setVisible(entrada);
    if (!entrada)
        RutinasGenerales::DoyFoco(m_tabla);
}

// The answer comes in a shared global. It is emptied before the lookup so that an old answer is
// not taken for a new one, and emptied again on reading so that nothing is left for the next
// caller.
void FRMOrdenPago::ConsultoImputacion()
{
    auto *campo = m_cabecera->Control<QLineEdit>(QStringLiteral("TXTImputacion"));
    RespuestaConsulta.clear();
    if (RutinasPemrin::ConsultoCuentasFondos(campo) && !RespuestaConsulta.trimmed().isEmpty())
        campo->setText(std::exchange(RespuestaConsulta, {}).trimmed());
}

// Reads the movement code's settings into the state and applies what they suggest. The cash-flow
// field is updated even when the code could not be read, because it must then be closed; the
// account is proposed only for a code that was read.
bool FRMOrdenPago::CambioCodMov()
{
    const bool leido = ContinuacionOrdenPago::LeoCodMovimiento(
        m_cabecera->Valor(QStringLiteral("COMCodMov")).toString(), m_estado);
    SugiereFlujoEfectivo(leido);
    if (leido)
        SugieroImputacion();
    return leido;
}

void FRMOrdenPago::SugieroImputacion()
{
    // The state may decline to propose anything. In that case the field is left as it is, so an
    // account already typed is not blanked.
    const ImputacionOrdenPago::CuentaSugerida s = ImputacionOrdenPago::SugiereImputacion(
        m_estado, m_cabecera->Valor(QStringLiteral("COMCodMov")).toString());
    if (s.cambia)
        m_cabecera->setValor(QStringLiteral("TXTImputacion"), s.cuenta);
}

void FRMOrdenPago::SugiereFlujoEfectivo(bool leido)
{
    // A definitive order on funds whose voucher code proposes no cash-flow item asks for one.
    m_cabecera->setValor(QStringLiteral("COMEFE"), m_estado.FlujoSugerido);
    // All four conditions are needed to open the field: a funds imputation (F or O), no item
    // proposed by the code, a definitive mode and a code that was read. A code that proposes an
    // item shows it with the field closed.
    const bool fondos = m_estado.TipoImputacion == u"F" || m_estado.TipoImputacion == u"O";
    m_cabecera->Control(QStringLiteral("COMEFE"))
        ->setEnabled(fondos && m_estado.FlujoSugerido.isEmpty() && m_estado.ModoDefinitivo() &&
                     leido);
}

// Writes the rate for the date in TXTFecEmision over the one in the header, so the date has to be
// set before calling it. The first rate and the table row are outputs the lookup requires and are
// not used here.
void FRMOrdenPago::LeoCotizacion()
{
    // The second rate of the latest daily rate on or before the issue date; 0 when none.
    double cotizacion = 0;
    double segunda = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(
        m_cabecera->Valor(QStringLiteral("TXTFecEmision")).toDate().toString(u"yyyyMMdd"),
        cotizacion, segunda, funcion);
    m_cabecera->setValor(QStringLiteral("TXTCotizacion"), segunda);
}

// Returns the entry to its blank state and clears m_estado. The movement and regime combos keep
// their selection, so Procesar reads the code's settings again afterwards. Procesar and Cancelar
// also set ModoProceso after calling this.
void FRMOrdenPago::LimpiaCampos()
{
    m_estado.Limpio();
    PongoTitulos(RetencionesOrdenPago::Titulos(DatosGenerales.PAIS.trimmed(),
                                               DatosGenerales.RG2682 == u"S", {}, {}));
    for (QLineEdit *importe : m_retencion)
        importe->clear();
    const QString cero = RutinasGenerales::FormateoPatron(0, DatosGenerales.FormatoImportes);
    m_aPagar->setText(QStringLiteral("A Pagar: ") + cero);
    m_asignado->setText(QStringLiteral("Asignado: ") + cero);
    m_saldo->setText(QStringLiteral("Saldo: ") + cero);
    m_nombre->clear();
    m_sucursalOrden->clear();
    m_numeroOrden->clear();
    m_enviarPorMail->setChecked(false);
    m_enviarPorMail->setEnabled(false);
    m_aceptar2->setEnabled(false);
    // LeeOPT's path through Procesar closes these fields for a saved order; they must be open
    // again for the next one.
    for (const char *nombre : {"TXTProveedor", "COMCodMov", "COMCodRetGan", "COMSucursal"})
        m_cabecera->Control(QString::fromLatin1(nombre))->setEnabled(true);
    for (const char *nombre : {"TXTProveedor", "TXTConcepto", "TXTPartida", "TXTImputacion"})
        m_cabecera->setValor(QString::fromLatin1(nombre), QString());
    m_cabecera->setValor(QStringLiteral("TXTFecEmision"), DatosGenerales.FechaTrabajo);
    // The next order's transfer starts with no voucher, dated today, and no cash at all.
    m_efectivo->Control<QLineEdit>(QStringLiteral("TXTTransfComp"))->clear();
    m_efectivo->Control<EditFecha>(QStringLiteral("TXTTransfFecha"))
        ->setValor(QDate::currentDate());
    for (const char *nombre : kImportesEfectivo)
        m_efectivo->Control<EditNumero>(QLatin1String(nombre))->setValor(0);
    // Comes after the issue date has been set to the working date, since the rate is looked up by
    // that field.
    LeoCotizacion();
    // The branch is brought to exactly four characters: 1 becomes 0001, and from 00012 the last
    // four give 0012.
    m_cabecera->setValor(QStringLiteral("COMSucursal"),
                         DatosGenerales.Sucursal.right(4).rightJustified(4, u'0'));
    // Placed after the loop that opens the header fields, which would otherwise open the branch
    // for companies that do not let it be typed.
    m_cabecera->Control(QStringLiteral("COMSucursal"))
        ->setEnabled(DatosGenerales.IngresaSucursal == u"S");
    // Each tab is opened singly before the whole tab widget is closed, because AbroPestanias
    // closes tabs one by one for each order and the next order must not inherit that. The widget
    // stays closed until Continuar succeeds.
    for (int i = 0; i < m_pestanias->count(); ++i)
        m_pestanias->setTabEnabled(i, true);
    m_pestanias->setCurrentIndex(0);
    m_pestanias->setEnabled(false);
    m_panelCabeza->setEnabled(true);
}

void FRMOrdenPago::LlenoLista()
{
    // A new query drops the ordering and the filter the user had set on the earlier list, so the
    // fixed order given below applies and no rows stay hidden.
    RutinasGrilla::LimpioSeleccionGrilla(*m_tabla, m_grillaOrdenes.orden);
    RutinasGrilla::LimpioFiltroGrilla(*m_tabla, m_grillaOrdenes.filtro,
                                      m_grillaOrdenes.valoresFiltro);
    const QString desde = m_filtro->Valor(QStringLiteral("TXTDHProveedor_0")).toString().trimmed();
    const int largo = 7;
    // The upper bound is filled with z up to seven characters, so it takes in every code that
    // begins with what was typed: A12 becomes A12zzzz. An empty bound becomes zzzzzzz and closes
    // nothing off.
    const QString hasta = m_filtro->Valor(QStringLiteral("TXTDHProveedor_1"))
                              .toString()
                              .trimmed()
                              .leftJustified(largo, u'z', true);
    // The values are bound by position. Each piece of the WHERE that adds a placeholder has to
    // append its value in the same order: the supplier range, the two dates, then the level
    // condition.
    QVariantList valores;
    // The list joins the orders with their suppliers, so an order whose supplier is no longer in
    // PROVEEDO does not appear.
    QString where = QStringLiteral(" WHERE OPCABEZA.PROVEEDOR = PROVEEDO.NUMERO");
    where +=
        QLatin1Char(' ') + RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("OPCABEZA.PROVEEDOR"),
                                                            desde, hasta, where, valores);
    where += QStringLiteral(" AND FECEMISION BETWEEN ? AND ?");
    valores << m_filtro->Valor(QStringLiteral("TXTDesde")).toDate()
            << m_filtro->Valor(QStringLiteral("TXTHasta")).toDate();
    // This installation also limits the suppliers by a level, taken from the ninth character of
    // the user profile, the one after the eight that LeoOpciones takes as the user name.
    if (m_estado.Instalaciones & InstalacionOrdenPago::Kema)
        where +=
            QStringLiteral(" AND ") + ClsProveedo::CondicionNivel(PerfilUsuario.mid(8, 1), valores,
                                                                  QStringLiteral("PROVEEDO"));
    m_grillaOrdenes.select =
        QStringLiteral("SELECT OPCABEZA.*,PROVEEDO.RAZONSOC FROM OPCABEZA,PROVEEDO");
    m_grillaOrdenes.where = where;
    m_grillaOrdenes.valoresWhere = valores;
    m_grillaOrdenes.orden = QStringLiteral(" ORDER BY OPCABEZA.PROVEEDOR,OPCABEZA.NUMERO");
    RutinasGrilla::AbroGrilla(*this, m_grillaOrdenes);
    // Called directly so that the items and their footers also match when the new list has no
    // rows; the keys are then empty.
    FilaCambiada();
    RutinasGenerales::DoyFoco(m_tabla);
}

// Reads the text as displayed, with the column's mask applied. No current row or an unknown column
// gives an empty string, so callers can test for a missing row by asking whether the supplier is
// empty.
QString FRMOrdenPago::ColumnaActual(const QString &campo) const
{
    const int fila = m_tabla->Vista()->currentIndex().row();
    const int columna = m_tabla->ColumnaDe(campo);
    return fila < 0 || columna < 0 ? QString() : m_tabla->Texto(fila, columna).trimmed();
}

QString FRMOrdenPago::ProveedorActual() const
{
    return ColumnaActual(QStringLiteral("PROVEEDOR"));
}

QString FRMOrdenPago::NumeroActual() const
{
    // The column shows the number with its mask: the key is its digits.
    return ColumnaActual(QStringLiteral("NUMERO")).remove(u'-');
}

// Ties the items to the selected order: it binds the row's two-part key, reopens the lower grid
// and recomputes its footers. It runs at each change of row in the upper list.
void FRMOrdenPago::FilaCambiada()
{
    m_grillaItems.where = QStringLiteral(" WHERE PROVEEDOR = ? AND NUMERO = ?");
    m_grillaItems.valoresWhere = {ProveedorActual(), NumeroActual()};
    RutinasGrilla::AbroGrilla(*this, m_grillaItems);
    CalcularTotalesOPTItems();
}

void FRMOrdenPago::CalcularTotalesOPTItems()
{
    Recordset rst;
    // Both sums start at zero and stay so if the query does not open. For an order without items
    // SUM gives a null, which also converts to zero.
    double total = 0;
    double base = 0;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT SUM(IMPORTE) AS TOTAL,SUM(BASEIMP) AS BASETOTAL FROM OPITEMS "
                           "WHERE PROVEEDOR = ? AND NUMERO = ?"),
            {ProveedorActual(), NumeroActual()}, ConexionGestion->TipoDeCursor,
            ConexionGestion->UbicacionCursor, *ConexionGestion) != 0) {
        total = rst.Fields(QStringLiteral("TOTAL")).toDouble();
        base = rst.Fields(QStringLiteral("BASETOTAL")).toDouble();
    }
    const QString formato = QStringLiteral("##########,##0.00");
    m_tablaI->PongoPie(3, QStringLiteral("Totales"));
    m_tablaI->PongoPie(4, RutinasGenerales::FormateoPatron(total, formato));
    m_tablaI->PongoPie(5, RutinasGenerales::FormateoPatron(base, formato));
}

void FRMOrdenPago::MuestroMenu()
{
    const bool hayFila = !ProveedorActual().isEmpty();
    // The approval is taken from the row as displayed, in the order first level, second level,
    // third level and final state; MenuAcciones uses it with the user's options to decide which
    // actions are enabled.
    const OrdenesTransitorias::Aprobacion aprobacion{ColumnaActual(QStringLiteral("USRAUTORIZO1")),
                                                     ColumnaActual(QStringLiteral("USRAUTORIZO2")),
                                                     ColumnaActual(QStringLiteral("USRAUTORIZO")),
                                                     ColumnaActual(QStringLiteral("AUTORIZADA"))};
    const std::array<OrdenesTransitorias::ItemMenu, 15> items =
        OrdenesTransitorias::MenuAcciones(hayFila, aprobacion, m_estado);
    // The shared menu's six items take the first six of the window's, the rest are added; each
    // answers its position, which is the action's code.
    const QString opcion = MenuABM::Muestro(QCursor::pos(), hayFila, [&items](QMenu &menu) {
        // The list is a copy of the menu's actions, extended until it has as many entries as the
        // items. The loop after it can then treat the shared and the added ones alike, by
        // position.
        QList<QAction *> acciones = menu.actions();
        for (std::size_t i = acciones.size(); i < items.size(); ++i)
            acciones << (items[i].codigo.isEmpty() ? menu.addSeparator()
                                                   : menu.addAction(items[i].titulo));
        for (std::size_t i = 0; i < items.size(); ++i) {
            QAction *a = acciones.at(qsizetype(i));
            // An item with an empty code stands for a separator and takes no caption. It still
            // occupies a position, and since the answer is the position, removing one would shift
            // the codes that Procesar expects.
            a->setSeparator(items[i].codigo.isEmpty());
            // Shown explicitly because the shared menu may come with an item hidden.
            a->setVisible(true);
            if (!items[i].codigo.isEmpty())
                a->setText(items[i].titulo);
            a->setEnabled(items[i].habilitado);
        }
    });
    Procesar(opcion);
}

// Codes listed in kEntradas open the entry panel; the rest are deletion, approval or disapproval
// of the selected order and stay on the list. A dismissed menu matches neither group and ends with
// the focus back on the list.
void FRMOrdenPago::Procesar(const QString &codigo)
{
    m_estado.ModoProceso = codigo;
    const QString proveedor = ProveedorActual();
    const QString numero = NumeroActual();
    // Each code maps to the mode kept in the state and to the right it needs. Codes 12 and 13 are
    // both conversions, mode C, and differ in that 13 goes on by itself; code 15 is a new
    // definitive order, mode 7.
    static const QHash<QString, std::pair<QString, O>> kEntradas{
        {QStringLiteral("N"), {QStringLiteral("N"), O::NuevaTransitoria}},
        {QStringLiteral("M"), {QStringLiteral("M"), O::Modificar}},
        {QStringLiteral("12"), {QStringLiteral("C"), O::Convertir}},
        {QStringLiteral("13"), {QStringLiteral("C"), O::Convertir}},
        {QStringLiteral("15"), {QStringLiteral("7"), O::NuevaDefinitiva}},
    };
    if (const auto entrada = kEntradas.constFind(codigo); entrada != kEntradas.constEnd()) {
        const QString &modo = entrada->first;
        // Modifying and converting need a selected order. This is tested before the entry is
        // cleared.
        if ((modo == u"M" || modo == u"C") && proveedor.isEmpty()) {
            RutinasGenerales::DoyFoco(m_tabla);
            return;
        }
        LimpiaCampos();
        // Set after LimpiaCampos, which clears the state, and before CambioCodMov, whose cash-flow
        // field depends on the mode being definitive.
        m_estado.ModoProceso = modo;
        m_estado.ConversionAutomatica = codigo == u"13";
        // The movement combo keeps its selection through LimpiaCampos while the state loses what
        // was read for it. An unchanged combo emits no signal, so the code is read here
        // explicitly.
        CambioCodMov();
        // A true answer means that the user is barred from this action; the list is still the
        // visible panel at that point, so it only needs the focus back.
        if (RutinasGenerales::VerificoInhabilitacion(static_cast<int>(entrada->second),
                                                     m_estado.OpcionesUsuario)) {
            RutinasGenerales::DoyFoco(m_tabla);
            return;
        }
        MuestroEntrada(true);
        m_explicacion->setText(modo == u"C"   ? QStringLiteral("Convertir")
                               : modo == u"7" ? QStringLiteral("Definitiva")
                                              : QStringLiteral("Transitoria"));
        if (modo == u"N" || modo == u"7") {
            RutinasGenerales::DoyFoco(m_cabecera->Control(QStringLiteral("TXTProveedor")));
            return;
        }
        // Whichever way it is asked for, an order approved at any level is not changed: as it
        // was just read, since the list may be older than another workstation's approval.
        if (!LeeOPT() || (modo == u"M" && !OrdenesTransitorias::PuedeModificar(
                                              {m_opcabeza.USRAUTORIZO1(), {}, {}, {}}))) {
            // The entry was shown before the order was read, so an order that could not be read or
            // is already approved has to bring the list back.
            MuestroEntrada(false);
            return;
        }
        // Supplier, movement and regime identify what was saved and stay fixed in both modes.
        for (const char *nombre : {"TXTProveedor", "COMCodMov", "COMCodRetGan"})
            m_cabecera->Control(QString::fromLatin1(nombre))->setEnabled(false);
        // A modified order keeps its number, branch included, as OrdenTipeada takes both from the
        // saved record. A conversion receives a new number, so there its branch is left as
        // LimpiaCampos set it.
        if (modo == u"M")
            m_cabecera->Control(QStringLiteral("COMSucursal"))->setEnabled(false);
        // Without a notice address the box stays closed and unticked. With one, a conversion
        // proposes sending the notice, while a modification merely allows it.
        const bool conCorreo = !m_estado.EmailsAviso.isEmpty();
        m_enviarPorMail->setEnabled(conCorreo);
        m_enviarPorMail->setChecked(conCorreo && modo == u"C");
        RutinasGenerales::DoyFoco(m_continua);
        // The automatic conversion goes on as if Continuar had been pressed, once the account set
        // for it, if there is one, has replaced the saved account.
        if (m_estado.ConversionAutomatica) {
            if (!m_estado.CuentaAutomatica.isEmpty())
                m_cabecera->setValor(QStringLiteral("TXTImputacion"), m_estado.CuentaAutomatica);
            Continuar();
        }
        return;
    }
    if (!proveedor.isEmpty()) {
        // The menu that offered the action may be older than a change of the user's rights.
        LeoOpciones();
        // Starting from Cancelada means that a code not handled below, or a deletion turned down,
        // does not make the list read again.
        OrdenesTransitorias::Resultado r = OrdenesTransitorias::Resultado::Cancelada;
        if (codigo == u"E") {
            // An approval at the first level is enough to stop the deletion; the value is the one
            // displayed in the list.
            if (!ColumnaActual(QStringLiteral("USRAUTORIZO1")).isEmpty())
                Dialogos::MsgBox(QStringLiteral("No se puede eliminar una OPT Aprobada, debe "
                                                "Desaprobar todos los niveles."),
                                 Dialogos::Icono::Informacion, OrdenesTransitorias::kTitulo);
            else
                r = OrdenesTransitorias::Elimino(m_opcabeza, proveedor, numero, m_estado);
        } else if (OrdenesTransitorias::EsAprobacion(codigo) ||
                   OrdenesTransitorias::EsDesaprobacion(codigo)) {
            r = OrdenesTransitorias::Apruebo(codigo, proveedor, numero, m_estado);
        }
        // Outcomes other than these two refresh the list, even an unsuccessful one, because the
        // order may have been changed elsewhere in the meantime.
        if (r != OrdenesTransitorias::Resultado::Cancelada &&
            r != OrdenesTransitorias::Resultado::Barrada)
            RefrescoLista();
    }
    RutinasGenerales::DoyFoco(m_tabla);
}

// With reemplazo true the supplier was chosen by the user and its own proposals fill the header,
// account and mail box. With false it is being read for a saved order, whose own values LeeOPT
// writes next. If the supplier is not found the name is blanked and the header left as typed.
void FRMOrdenPago::LeoProveedor(bool reemplazo)
{
    ContinuacionOrdenPago::Cabecera c = CabeceraTipeada();
    const bool hay = ContinuacionOrdenPago::LeoProveedor(c, m_proveedor, m_estado, reemplazo);
    m_nombre->setText(hay ? m_proveedor.RAZONSOC().trimmed() : QString());
    if (!hay)
        return;
    MuestroCabecera(c);
    if (reemplazo) {
        SugieroImputacion();
        m_enviarPorMail->setEnabled(c.enviarPorMailHabilitado);
        m_enviarPorMail->setChecked(c.enviarPorMail);
    }
}

// The rights are kept as a string of options, and the user name is the first eight characters of
// the profile. Procesar calls this again before acting on a row.
void FRMOrdenPago::LeoOpciones()
{
    QString usuario;
    m_estado.OpcionesUsuario =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("OP"), PerfilUsuario);
    m_estado.Usuario = PerfilUsuario.left(8).trimmed();
}

// Loads the selected order into the header and the arrays. It answers false when the order, its
// supplier, its movement code, its regime or an account of an occasional party is no longer found,
// and Procesar then returns to the list. The order of the reads matters, since some fields propose
// values for others.
bool FRMOrdenPago::LeeOPT()
{
    const QString proveedor = ProveedorActual();
    const QString numero = NumeroActual();
    Encontrado = m_opcabeza.Leer(proveedor, numero, true);
    if (!Encontrado)
        return false;
    m_sucursalOrden->setText(m_opcabeza.NUMERO().left(4));
    m_numeroOrden->setText(m_opcabeza.NUMERO().right(8));
    m_cabecera->setValor(QStringLiteral("COMSucursal"), m_opcabeza.NUMERO().left(4));
    m_estado.NumeroOPT = m_opcabeza.NUMERO();
    m_estado.UsuarioAutorizo = m_opcabeza.USRAUTORIZO().trimmed();
    m_estado.FechaAutorizo = m_opcabeza.FECAUTORIZO();
    m_cabecera->setValor(QStringLiteral("TXTProveedor"), m_opcabeza.Proveedor().trimmed());
    // Called with false so that the supplier's usual values do not displace the saved ones; the
    // shared flag tested next tells whether the supplier was found.
    LeoProveedor(false);
    if (!Encontrado)
        return false;
    m_cabecera->setValor(QStringLiteral("COMCodMov"), m_opcabeza.CodMov());
    // A voucher code gone since the order was saved leaves nothing to number or post it by; it
    // is read as stored, since the list no longer offers it.
    const bool codigoLeido = ContinuacionOrdenPago::LeoCodMovimiento(m_opcabeza.CodMov(), m_estado);
    SugiereFlujoEfectivo(codigoLeido);
    if (!codigoLeido)
        return false;
    // A modification shows the rate and date saved with the order. A conversion keeps the working
    // date and its rate, already set by LimpiaCampos, because the definitive order is issued now.
    if (m_estado.ModoProceso != u"C") {
        m_cabecera->setValor(QStringLiteral("TXTCotizacion"), m_opcabeza.Cotizacion());
        m_cabecera->setValor(QStringLiteral("TXTFecEmision"), m_opcabeza.FECEMISION());
    }
    m_cabecera->setValor(QStringLiteral("TXTConcepto"), m_opcabeza.Concepto().trimmed());
    m_cabecera->setValor(QStringLiteral("COMCodRetGan"), m_opcabeza.RETGAN().trimmed());
    // The record counts jurisdictions from 1 and the state from 0.
    for (int i = 0; i < EstadoOrdenPago::kJurisdicciones; ++i) {
        m_estado.Jurisdicciones[std::size_t(i)] = m_opcabeza.JURISDICCION(i + 1).trimmed();
        m_estado.CodigosIB[std::size_t(i)] = m_opcabeza.CODIGOIB(i + 1).trimmed();
    }
    // A regime gone since the order was saved leaves nothing to withhold it by; an order saved
    // with none looks nothing up, so no earlier lookup's outcome may close it.
    ContinuacionOrdenPago::CargaImpuestos(m_opcabeza.RETGAN(), m_estado);
    if (!m_opcabeza.RETGAN().trimmed().isEmpty() && !Encontrado)
        return false;
    // Written after the supplier and the movement code, both of which may propose an account; in
    // the other order the proposal would replace the saved one.
    m_cabecera->setValor(QStringLiteral("TXTImputacion"), m_opcabeza.IMPUTACION().trimmed());
    if (m_estado.Instalaciones & (InstalacionOrdenPago::Guxo | InstalacionOrdenPago::Welo))
        m_cabecera->setValor(QStringLiteral("TXTPartida"), m_opcabeza.FILLER().trimmed().toUpper());
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT * FROM OPITEMS WHERE PROVEEDOR = ? AND NUMERO = ? ORDER BY ITEM"),
        {m_opcabeza.Proveedor(), m_opcabeza.NUMERO()}, ConexionGestion->TipoDeCursor,
        ConexionGestion->UbicacionCursor, *ConexionGestion);
    const QString formatoML = DatosGenerales.FormatoImportes;
    const QString formatoME = DatosGenerales.FormatoImportes2;
    bool cuentasLeidas = true;
    // Stops at the capacity of the arrays, so an item beyond kFilas is not loaded. A query that
    // did not open leaves the order without lines.
    for (int k = 0; rst.Abierto() && !rst.Eof() && k < EstadoOrdenPago::kFilas;
         ++k, rst.MoveNext()) {
        m_opitems.LeerDeRecordset(rst);
        if (m_estado.Ocasional()) {
            ArregloLineas &a = m_estado.Imputaciones;
            // For an occasional party the items are account lines and go to the imputations, in
            // the column order of that tab's grid; the voucher arrays stay empty.
            a(k, 0) = m_opitems.Cuenta().trimmed();
            const RutinasSarvel::CuentaContable cuenta = RutinasSarvel::LeoCuentaContable(a(k, 0));
            a(k, 1) = cuenta.Nombre.trimmed();
            // Any line whose account is gone keeps the order closed, not only the last one.
            if (cuenta.Nombre == u"INEXISTENTE")
                cuentasLeidas = false;
            a(k, 2) = m_opitems.Propiedad(QStringLiteral("CCOSTO")).toString().trimmed();
            a(k, 3) = m_opitems.ANEGOCIO().trimmed();
            a(k, 4) = m_opitems.DH();
            a(k, 5) = RutinasGenerales::FormateoPatron(m_opitems.IMPORTEML(), formatoML);
            a(k, 6) = RutinasGenerales::FormateoPatron(m_opitems.IMPORTEME(), formatoME);
            a(k, 7) = m_opitems.Concepto().trimmed();
            continue;
        }
        const bool extranjera = m_opitems.MONEDA() == u"E";
        ArregloLineas &v = m_estado.Comprobantes;
        v(k, 0) = m_opitems.CodComp();
        // The code's table row holds the description in its first fifteen characters and the
        // voucher class in the two that follow, which the hidden column 5 takes below.
        v(k, 1) = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + m_opitems.CodComp())
                      .left(15)
                      .trimmed();
        v(k, 2) = m_opitems.NROCOMP();
        v(k, 3) = m_opitems.MONEDA();
        v(k, 4) = RutinasGenerales::FormateoPatron(m_opitems.Importe(),
                                                   extranjera ? formatoME : formatoML);
        // A first value for the subject part, as saved. It stands for amounts on account and for
        // vouchers that cannot be read; for the others it is recomputed at the end of the loop.
        v(k, 5) = RutinasGenerales::FormateoPatron(m_opitems.BASEIMP(),
                                                   extranjera ? formatoME : formatoML);
        ArregloLineas &d = m_estado.DatosComprobantes;
        d(k, 0) = m_opitems.CodComp();
        // Twelve zeros mark an amount paid on account: there is no voucher to read, so the class
        // is set directly and the line ends here.
        if (m_opitems.NROCOMP() == u"000000000000") {
            d(k, 5) = QStringLiteral("OP");
            continue;
        }
        if (!m_ctaprocomp.Leer(m_opcabeza.Proveedor(), m_opitems.NROCOMP(), m_opitems.CodComp()))
            continue;
        // Has to follow Leer directly, as it takes the balance for row k while the voucher's
        // account record is the one just read.
        ComprobantesOrdenPago::TomoSaldo(m_estado, k);
        const auto columna = [this](const char *nombre) {
            return m_ctaprocomp.Propiedad(QString::fromLatin1(nombre));
        };
        v(k, 6) = d(k, 1) = columna("NROREAL").toString();
        d(k, 2) = columna("MONEDAORIG").toString();
        d(k, 5) = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + m_opitems.CodComp())
                      .mid(15, 2);
        // Formatted with f so that large amounts are written out in full: the default format would
        // turn 12345678 into an exponent and drop digits. The columns are the ones CargoUno reads
        // back as numbers.
        d(k, 6) = QString::number(columna(extranjera ? "TOTALME" : "TOTALML").toDouble(), 'f');
        d(k, 7) = QString::number(m_opitems.IMPUESTOS(), 'f');
        d(k, 8) = QString::number(columna("RETCONSPOR").toDouble(), 'f');
        d(k, 9) = QString::number(columna("RETCONS").toDouble(), 'f');
        d(k, 18) = QString::number(columna("RETCONSARQ").toDouble(), 'f');
        d(k, 17) = QString::number(columna("COTIZACION").toDouble(), 'f');
        // The share of the voucher's income-tax base that the amount paid covers.
        const double total = columna(extranjera ? "TOTALME" : "TOTALML").toDouble();
        const double gravado = columna(extranjera ? "GRAVGANME" : "GRAVGANML").toDouble();
        // For a voucher of 1210 with a taxable base of 1000, paying 605 gives 1000 x (605 / 1210)
        // = 500. A voucher with a zero total gives 0 instead of dividing by it.
        const double base = total == 0 ? 0 : gravado * (m_opitems.Importe() / total);
        // Foreign amounts are rounded to two decimals and local ones to the company's, each with
        // its matching format, so that the text in the grid equals the rounded number.
        v(k, 5) = extranjera ? RutinasGenerales::FormateoPatron(
                                   RutinasGenerales::RedondeoDosDecimales(base), formatoME)
                             : RutinasGenerales::FormateoPatron(
                                   RutinasGenerales::RedondeoImportes(base), formatoML);
        // The flag belongs to the whole order: a single voucher with letter M turns it on, and
        // later ones do not turn it off.
        if (columna("LETRA").toString().trimmed() == u"M")
            m_estado.HayLetraM = true;
    }
    // The lookups in the loop may leave any value in the shared flag, so it is set at the end to
    // agree with what is returned.
    Encontrado = cuentasLeidas;
    return cuentasLeidas;
}

// A snapshot of the header with the texts exactly as typed. LeoProveedor and Continuar pass it on
// to be completed and show it again with MuestroCabecera, while OrdenTipeada trims it for the
// posting.
ContinuacionOrdenPago::Cabecera FRMOrdenPago::CabeceraTipeada() const
{
    ContinuacionOrdenPago::Cabecera c;
    const auto texto = [this](const char *nombre) {
        return m_cabecera->Valor(QString::fromLatin1(nombre)).toString();
    };
    c.proveedor = texto("TXTProveedor");
    c.codMov = texto("COMCodMov");
    c.sucursal = texto("COMSucursal");
    c.codRetGan = texto("COMCodRetGan");
    c.codRetGanHabilitado = m_cabecera->Control(QStringLiteral("COMCodRetGan"))->isEnabled();
    c.efe = texto("COMEFE");
    c.imputacion = texto("TXTImputacion");
    c.partida = texto("TXTPartida");
    c.concepto = texto("TXTConcepto");
    c.cotizacion = m_cabecera->Valor(QStringLiteral("TXTCotizacion")).toDouble();
    c.emision = m_cabecera->Valor(QStringLiteral("TXTFecEmision")).toDate();
    return c;
}

// Puts back only the four fields that the checks complete; the others keep what the user typed.
void FRMOrdenPago::MuestroCabecera(const ContinuacionOrdenPago::Cabecera &c)
{
    m_cabecera->setValor(QStringLiteral("TXTProveedor"), c.proveedor);
    m_cabecera->setValor(QStringLiteral("COMCodRetGan"), c.codRetGan);
    m_cabecera->setValor(QStringLiteral("TXTConcepto"), c.concepto);
    m_cabecera->setValor(QStringLiteral("TXTImputacion"), c.imputacion);
}

void FRMOrdenPago::Continuar()
{
    // Each entry starts with no cash, before the automatic cheque takes the balance.
    for (const char *nombre : kImportesEfectivo)
        m_efectivo->Control<EditNumero>(QLatin1String(nombre))->setValor(0);
    // Taken once here: from this point the checks work on c and not on the controls, and what they
    // fill in is shown after Continuo returns.
    ContinuacionOrdenPago::Cabecera c = CabeceraTipeada();
    ContinuacionOrdenPago::Consultas consultas;
    consultas.embargos = [](const QString &cuit, const QDate &emision) {
        return RutinasDorsel::ControloPadronEmbargos(cuit, emision, DirectorioEmpresaActual,
                                                     DirectorioEmpresas);
    };
    // No value means the lookup is not available for that class, which the caller can tell apart
    // from a lookup that opened and returned an empty choice.
    consultas.centroOArea = [this](const QString &clase) -> std::optional<QString> {
        if (!RutinasPemrin::ConsultaContableAbre(clase))
            return std::nullopt;
        return RutinasPemrin::ConsultoCuentasContables(
            clase, m_cabecera->Control(QStringLiteral("TXTImputacion")));
    };
    // The automatic conversion's lookups answer in a field of their own, never shown.
    const auto porTabla = [this](const QString &prefijo, int largoCodigo, int largoNombre) {
        // A local field parented to the window: the lookup has a place to write its code and a
        // parent for its dialog, and the field is destroyed on return, after its text has been
        // copied out.
        QLineEdit campo(this);
        campo.hide();
        return RutinasPemrin::ConsultoTablas(campo, prefijo, largoCodigo, largoNombre)
                   ? campo.text().trimmed()
                   : QString();
    };
    consultas.valor = [porTabla] { return porTabla(QStringLiteral("SI341"), 2, 15); };
    consultas.banco = [porTabla] { return porTabla(QStringLiteral("SI351"), 3, 40); };
    consultas.cuentaFondos = [this] {
        RespuestaConsulta.clear();
        RutinasPemrin::ConsultoCuentasFondos(m_cabecera->Control(QStringLiteral("TXTImputacion")));
        return std::exchange(RespuestaConsulta, QString()).trimmed();
    };
    // Completes and checks the header, prepares the withholdings and, through Ganchos, comes back
    // into this window for the totals and the automatic cheque. It changes c and m_estado, so
    // grids, header and name are all repainted below whatever the outcome.
    const ContinuacionOrdenPago::Resultado r =
        ContinuacionOrdenPago::Continuo(c, m_proveedor, m_estado, consultas, Ganchos);
    // The grids over the arrays as the entry left them.
    m_medios->Refresco();
    m_imputaciones->Refresco();
    MuestroCabecera(c);
    m_nombre->setText(m_proveedor.RAZONSOC().trimmed());
    // Three outcomes: give up the entry, stay in the header at the field that needs attention, or
    // open the tabs. Giving up is tested first because then there is no field to go to.
    if (r.cancela) {
        Cancelar();
        return;
    }
    if (!r.abre) {
        EnfocoCampo(r.foco);
        return;
    }
    // The imputation balances and the currency rates are made ready while the tabs are still
    // closed. The rates depend on the issue date, which is fixed from here on, as AbroPestanias
    // locks the header.
    TotalizoImputacion();
    CargoMonedas();
    AbroPestanias(r.pestanias);
}

void FRMOrdenPago::EnfocoCampo(Campo campo)
{
    const QString nombre = nombreDeCampo(campo);
    if (!nombre.isEmpty())
        RutinasGenerales::DoyFoco(m_cabecera->Control(nombre));
}

// Locks the header and opens the tabs that this order uses. The arrays were built for the
// supplier, date and rate shown, so from here the header can be changed only by cancelling and
// starting again.
void FRMOrdenPago::AbroPestanias(const ContinuacionOrdenPago::Pestanias &p)
{
    m_pestanias->setEnabled(true);
    m_panelCabeza->setEnabled(false);
    m_aceptar2->setEnabled(true);
    for (int i = 0; i < int(p.abiertas.size()); ++i)
        m_pestanias->setTabEnabled(i, p.abiertas[std::size_t(i)]);
    m_pestanias->setTabText(4, p.tituloImputaciones);
    // Selected after the single tabs have been opened or closed, as a closed page cannot be chosen
    // by the user. If this changes the page to the imputations, the currentChanged handler in
    // ArmoPago runs as well.
    m_pestanias->setCurrentIndex(p.seleccionada);
    RutinasGenerales::DoyFoco(m_pestanias->currentWidget());
}

// Works in steps. An open quick search is closed and nothing else happens. A new order with a
// supplier is cleared and the panel stays for another; with no supplier, or when modifying or
// converting, it returns to the list. Aceptar ends here too, so after registering a new order the
// user finds a blank one of the same mode.
void FRMOrdenPago::Cancelar()
{
    if (m_consultaRapida->CierroSiAbierta())
        return;
    // Saved because LimpiaCampos clears the state, and the next order must be of the same kind.
    const QString modo = m_estado.ModoProceso;
    if (!m_cabecera->Valor(QStringLiteral("TXTProveedor")).toString().trimmed().isEmpty() &&
        modo != u"M" && modo != u"C") {
        LimpiaCampos();
        m_estado.ModoProceso = modo;
        RutinasGenerales::DoyFoco(m_cabecera->Control(QStringLiteral("TXTProveedor")));
        return;
    }
    MuestroEntrada(false);
    RefrescoLista();
}

void FRMOrdenPago::RefrescoLista()
{
    // The list is read only once the user has asked for it.
    if (!m_grillaOrdenes.select.isEmpty())
        RutinasGrilla::RefrescoGrilla(m_grillaOrdenes);
}

// Tells what Enter does on each control: move on, stay, or be left to the control itself. The
// supplier advances only when it was found, and the grids keep Enter for the actions that
// eventFilter gives it.
EfectoEnter FRMOrdenPago::AlEnter(QWidget *control)
{
    if (control == m_cabecera->Control(QStringLiteral("TXTProveedor"))) {
        // A name typed with the quick-search character lists the suppliers under the field.
        const auto *proveedor = qobject_cast<QLineEdit *>(control);
        // The field's lower left corner in this window's coordinates, since the quick-search grid
        // is a child of the window and not of the header panel.
        const QPoint abajo = proveedor->mapTo(this, QPoint(0, proveedor->height()));
        if (RutinasGrilla::BuscoPorDescripcion(*this, m_estadoConsulta, QLatin1Char('P'),
                                               *proveedor, QStringLiteral("OP"), abajo.x(),
                                               abajo.y()))
            return EfectoEnter::Queda;
        // LeoProveedor returns nothing; whether the supplier exists is read from the shared flag
        // it leaves.
        LeoProveedor(true);
        return Encontrado ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    }
    // The lists and the grids whose Enter is an action of their own.
    if (control == m_tabla || control == m_tabla->Vista() || control == m_tablaI->Vista() ||
        control == m_consulta->Vista() ||
        (m_comprobantes != nullptr && control == m_comprobantes->Vista()) ||
        (m_imputaciones != nullptr && control == m_imputaciones->Vista()))
        return EfectoEnter::DelControl;
    return EfectoEnter::Siguiente;
}

// Gathers the keys, double clicks and focus changes of the whole window. The blocks run in order
// and one that returns true ends the event; the focus blocks just switch tabs or recalculate and
// let it go on to the base class.
bool FRMOrdenPago::eventFilter(QObject *objeto, QEvent *evento)
{
    // A letter or digit typed in either list moves to the next row that begins with it; Ctrl
    // makes the next sort descending.
    if (evento->type() == QEvent::KeyPress &&
        (objeto == m_tabla->Vista() || objeto == m_tablaI->Vista())) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // In the orders' list Enter, Insert and Delete are kept from the search so that they reach
        // the switch at the end. The items' list has no such actions and offers all its keys to
        // the search.
        const bool accion = objeto == m_tabla->Vista() &&
                            (RutinasGenerales::EsEnter(evento) || tecla->key() == Qt::Key_Insert ||
                             tecla->key() == Qt::Key_Delete);
        if (!accion && RutinasGenerales::TeclaDeBusqueda(
                           *tecla, objeto == m_tabla->Vista() ? *m_tabla : *m_tablaI))
            return true;
    }
    // Tested for null because filters are installed, and may receive events, before the range
    // object has been created.
    if (m_rangoProveedores != nullptr && m_rangoProveedores->Evento(objeto, evento))
        return true;
    if (evento->type() == QEvent::MouseButtonDblClick) {
        auto *fecha = qobject_cast<EditFecha *>(objeto);
        if (fecha != nullptr && fecha->isEnabled()) {
            const bool emision = fecha == m_cabecera->Control(QStringLiteral("TXTFecEmision"));
            fecha->setValor(emision ? DatosGenerales.FechaTrabajo : QDate::currentDate());
            // Setting the date from code does not emit editingFinished, so the rate is read here
            // for the new issue date.
            if (emision)
                LeoCotizacion();
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
    }
    // The cash fields typed first bring the cash tab forward.
    if (evento->type() == QEvent::FocusIn && m_efectivo != nullptr &&
        std::any_of(std::begin(kEnfocanEfectivo), std::end(kEnfocanEfectivo),
                    [objeto](const char *nombre) { return objeto->objectName() == nombre; }))
        m_pestanias->setCurrentIndex(2);
    // A double click on a cash-tab amount gives it what it takes to pay the balance without it.
    if (evento->type() == QEvent::MouseButtonDblClick && m_efectivo != nullptr &&
        std::any_of(std::begin(kImportesEfectivo), std::end(kImportesEfectivo),
                    [objeto](const char *nombre) { return objeto->objectName() == nombre; })) {
        auto *importe = static_cast<EditNumero *>(objeto);
        // The field is emptied and the totals recomputed so that the balance no longer counts its
        // own amount. With 1000 to pay and 700 assigned, 200 of them in this field, the balance
        // goes from 300 to 500 and the field receives 500, expressed in the field's own currency.
        // The last call counts it again.
        importe->setValor(0);
        LabelAsignado();
        importe->setValor(MediosOrdenPago::SaldoEnCampo(importe->objectName(), m_estado.SaldoOrden,
                                                        OrdenTipeada()));
        LabelAsignado();
        // Consumed, so that the line edit does not also select a word in the amount just written.
        return true;
    }
    // The vouchers and the imputation grids: Enter modifies a row in use and adds on an empty
    // one, Insert adds, Delete removes; each grid belongs to its tab.
    const struct
    {
        // Each entry ties a grid to its array, its tab and the method that carries out its
        // actions, so both grids share one key handler. The array is held by reference, hence a
        // row's use is judged on its present content.
        GrillaArreglo *grilla;
        const ArregloLineas &filas;
        int pestania;
        void (FRMOrdenPago::*accion)(const QString &);
    } grillasDeAccion[] = {
        {m_comprobantes, m_estado.Comprobantes, 0, &FRMOrdenPago::ProcesarComprobantes},
        {m_imputaciones, m_estado.Imputaciones, 4, &FRMOrdenPago::Imputaciones}};
    for (const auto &g : grillasDeAccion) {
        if (g.grilla == nullptr || objeto != g.grilla->Vista())
            continue;
        if (evento->type() == QEvent::KeyPress) {
            const bool enUso = !g.filas.Vacia(std::max(0, g.grilla->FilaActual()));
            switch (static_cast<QKeyEvent *>(evento)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                (this->*g.accion)(enUso ? QStringLiteral("M") : QStringLiteral("N"));
                return true;
            case Qt::Key_Insert:
                (this->*g.accion)(QStringLiteral("N"));
                return true;
            case Qt::Key_Delete:
                (this->*g.accion)(QStringLiteral("E"));
                return true;
            default:
                break;
            }
        }
        // The focus can reach a grid whose page is not in front; its tab is then selected so that
        // the user sees where the keys go.
        if (evento->type() == QEvent::FocusIn && m_pestanias->currentIndex() != g.pestania)
            m_pestanias->setCurrentIndex(g.pestania);
    }
    // The withholding slots belong to the totals tab; leaving one shows the computed amounts
    // again.
    if (std::find(m_retencion.begin(), m_retencion.end(), objeto) != m_retencion.end()) {
        // The recalculation on leaving is skipped while the tabs are closed. That happens when
        // LimpiaCampos empties the entry and while Aceptar is at work, and closing the tabs is
        // itself one way of taking the focus from the slot.
        if (evento->type() == QEvent::FocusIn)
            m_pestanias->setCurrentIndex(3);
        else if (evento->type() == QEvent::FocusOut && m_pestanias->isEnabled())
            LabelApagar();
    }
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter on a list with no current row does nothing but is still consumed, so it does
            // not start a new order; Insert is the key for that.
            if (!ProveedorActual().isEmpty())
                Procesar(QStringLiteral("M"));
            return true;
        case Qt::Key_Insert:
            Procesar(QStringLiteral("N"));
            return true;
        case Qt::Key_Delete:
            Procesar(QStringLiteral("E"));
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Receives the member pointer by reference and sets it, so the grid is usable as soon as this
// returns. The array is bound by its address and must outlive the grid's use of it, which holds
// for the arrays in m_estado.
void FRMOrdenPago::ArmoGrillaPago(GrillaArreglo *&grilla, int pestania, const char *nombre,
                                  ArregloLineas &arreglo,
                                  std::initializer_list<std::pair<const char *, int>> columnas)
{
    grilla = new GrillaArreglo;
    grilla->setObjectName(QLatin1String(nombre));
    for (const auto &[caption, ancho] : columnas) {
        ColumnaGrilla c;
        c.Caption = QString::fromUtf8(caption);
        c.Width = ancho;
        grilla->AgregoColumna(c);
    }
    grilla->setSoloLectura(true);
    grilla->Enlazo(&arreglo);
    (new QVBoxLayout(m_pestanias->widget(pestania)))->addWidget(grilla);
}

void FRMOrdenPago::ArmoPago()
{
    // The ten captions are columns 0 to 9 of MediosPago. ProcesarMediosPago also uses further
    // columns, such as 11, 14, 15, 17 and 18, that have no caption here and are not shown.
    ArmoGrillaPago(m_medios, 1, "Tabla2", m_estado.MediosPago,
                   {{"CV", 400},
                    {"Número", 1000},
                    {"Talón", 1000},
                    {"Vencimiento", 1100},
                    {"Banco", 500},
                    {"Nombre", 2000},
                    {"CL", 400},
                    {"M", 300},
                    {"Importe ML", 1300},
                    {"Importe ME", 1300}});
    // Same column order in which LeeOPT writes the account lines, from the account in 0 to the
    // concept in 7.
    ArmoGrillaPago(m_imputaciones, 4, "TDBImputaciones", m_estado.Imputaciones,
                   {{"Imputación", 1300},
                    {"Descripción", 2200},
                    {"Centro Costos", 1100},
                    {"Area Negocio", 1100},
                    {"D/H", 400},
                    {"Importe ML", 1300},
                    {"Importe ME", 1300},
                    {"Concepto", 2000}});
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_medios, kDisenoMedios);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_medios, kDisenoMedios, [this] { MenuMediosPago(); });
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_imputaciones, kDisenoImputaciones);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_imputaciones, kDisenoImputaciones,
                                     [this] { MenuImputaciones(); });
    m_imputaciones->Vista()->installEventFilter(this);
    connect(m_imputaciones->Vista(), &QTableView::doubleClicked, this, [this] {
        Imputaciones(m_estado.Imputaciones.Vacia(std::max(0, m_imputaciones->FilaActual()))
                         ? QStringLiteral("N")
                         : QStringLiteral("M"));
    });
    // The cash tab: local and foreign cash, one bank deposit or transfer, two bond currencies.
    using Campos::Tipo;
    // Derives the mask and length from the type, so amounts share one mask and texts one length of
    // 8. The last text, marco, is the title of the box: fields given the same title are grouped
    // together.
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo, const char *marco,
                          bool alLado = false) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .mascara = tipo == Tipo::Numero ? QStringLiteral("##########0.00")
                                                             : QString(),
                             .largo = tipo == Tipo::Texto ? 8 : 0,
                             .modos = Campos::kSiempre,
                             .alLado = alLado,
                             .marco = QString::fromUtf8(marco)};
    };
    constexpr const char *kDeposito = "Depósito o Transferencia Bancaria";
    constexpr const char *kOtras = "&Otras Monedas";
    QWidget *pagina = m_pestanias->widget(2);
    m_efectivo = std::make_unique<Campos::Tabla>(
        pagina,
        std::vector<Campos::Campo>{
            campo("TXTDifML", "Moneda &Local", Tipo::Numero, ""),
            campo("TXTDifME", "Moneda E&xtranjera", Tipo::Numero, ""),
            campo("TXTTransfML", "Imp&orte", Tipo::Numero, kDeposito),
            campo("CHKMonedaDeposito", "Moneda E&xtranjera", Tipo::Casilla, kDeposito, true),
            campo("COMBanco", "&Banco", Tipo::Combo, kDeposito),
            campo("TXTTransfFecha", "&Fecha", Tipo::Fecha, kDeposito),
            campo("TXTTransfComp", "C&omprobante", Tipo::Texto, kDeposito),
            campo("COMValor", "Có&digo de Valor", Tipo::Combo, kDeposito),
            campo("COMMoneda1", "", Tipo::Combo, kOtras),
            campo("TXTBonoNac", "", Tipo::Numero, kOtras, true),
            campo("COMMoneda2", "", Tipo::Combo, kOtras),
            campo("TXTBonoProv", "", Tipo::Numero, kOtras, true),
        });
    auto *efectivo = new QVBoxLayout(pagina);
    efectivo->addLayout(m_efectivo->Disposicion());
    efectivo->addStretch();
    m_difML = m_efectivo->Control<EditNumero>(QStringLiteral("TXTDifML"));
    m_difME = m_efectivo->Control<EditNumero>(QStringLiteral("TXTDifME"));
    m_moneda1 = m_efectivo->Control<ComboMultiColumna>(QStringLiteral("COMMoneda1"));
    m_moneda2 = m_efectivo->Control<ComboMultiColumna>(QStringLiteral("COMMoneda2"));
    auto *transferencia = m_efectivo->Control<EditNumero>(QStringLiteral("TXTTransfML"));
    // Local amounts take the company's decimals and the foreign cash and the two other currencies
    // always two. The transfer begins as local and changes with its currency box below.
    m_difML->setFmtDecDigits(DatosGenerales.DecimalImporte);
    transferencia->setFmtDecDigits(DatosGenerales.DecimalImporte);
    for (const char *nombre : {"TXTDifME", "TXTBonoNac", "TXTBonoProv"})
        m_efectivo->Control<EditNumero>(QLatin1String(nombre))->setFmtDecDigits(2);
    RutinasDorsel::CargoComboTablas(
        *m_efectivo->Control<ComboMultiColumna>(QStringLiteral("COMBanco")), QStringLiteral("35"),
        3, 30, QString());
    RutinasDorsel::CargoComboTablas(
        *m_efectivo->Control<ComboMultiColumna>(QStringLiteral("COMValor")), QStringLiteral("34"),
        2, 15, QStringLiteral("TP"));
    // The transfer's date left invalid is told and dated today again; its calendar and its
    // double click are the header's (PreparoFechas).
    vigiloFecha(m_efectivo->Control<EditFecha>(QStringLiteral("TXTTransfFecha")), m_cancelar2,
                [] { return QDate::currentDate(); });
    // A deposit in foreign currency is typed in that currency's two decimals.
    connect(m_efectivo->Control<QCheckBox>(QStringLiteral("CHKMonedaDeposito")),
            &QCheckBox::toggled, this, [transferencia](bool extranjera) {
                transferencia->setFmtDecDigits(extranjera ? 2 : DatosGenerales.DecimalImporte);
            });
    // Every amount listed gets the same three things: the totals follow when its editing ends,
    // eventFilter sees its double click, and the right button opens the calculator.
    for (const char *nombre : kImportesEfectivo) {
        auto *importe = m_efectivo->Control<EditNumero>(QLatin1String(nombre));
        connect(importe, &QLineEdit::editingFinished, this, &FRMOrdenPago::LabelAsignado);
        importe->installEventFilter(this);
        RutinasGenerales::CalculadoraConClicDerecho({importe});
    }
    // Not an amount, so it has no part in the totals; it is watched only to bring the cash tab
    // forward on focus.
    m_efectivo->Control(QStringLiteral("TXTTransfComp"))->installEventFilter(this);
    // activated is emitted for a choice by the user and not for one made by code, which is why
    // CargoMonedas calls CambioMoneda itself after proposing a currency.
    connect(m_moneda1, &QComboBox::activated, this, [this] { CambioMoneda(1); });
    connect(m_moneda2, &QComboBox::activated, this, [this] { CambioMoneda(2); });
    // The imputation is proposed the first time its tab is selected.
    connect(m_pestanias, &QTabWidget::currentChanged, this, [this](int pestania) {
        // The occasional party's lines are typed and nothing is proposed for them. For the others
        // the call is made on each selection of tab 4, so the limit to the first time is kept by
        // AsientoSugiere with the state it receives, not here.
        if (pestania != 4 || m_estado.Ocasional())
            return;
        ImputacionOrdenPago::AsientoSugiere(
            m_estado, m_cabecera->Valor(QStringLiteral("TXTCotizacion")).toDouble());
        m_imputaciones->Refresco();
        TotalizoImputacion();
    });
    connect(m_aceptar2, &QPushButton::clicked, this, &FRMOrdenPago::Aceptar);
    // The user's Cancel lets an order held numbered go: its printed documents stay void.
    connect(m_cancelar2, &QPushButton::pressed, this, [this] {
        // Hangs from pressed so that it precedes the click that runs Cancelar. When Aceptar calls
        // Cancelar itself, this does not run, and it releases the order on its own.
        if (m_aceptacion)
            m_aceptacion->Suelto(kTituloOrdenPago);
    });
}

void FRMOrdenPago::MenuImputaciones()
{
    const bool enUso = !m_estado.Imputaciones.Vacia(std::max(0, m_imputaciones->FilaActual()));
    const bool fondos = m_estado.Ocasional();
    const bool definitiva = m_estado.ModoDefinitivo();
    // The shared menu's first three items as they are, then the proposed entries of a
    // definitive order (not for the occasional party, whose lines are typed) and the removal of
    // every line.
    const QString opcion =
        MenuABM::Muestro(QCursor::pos(), enUso, [enUso, fondos, definitiva](QMenu &menu) {
            // Items 4 and 5 are hidden and not removed, so positions do not shift: the two
            // proposed entries and the removal of all lines answer 7, 8 and 9, which are the codes
            // Imputaciones tests.
            const QList<QAction *> items = menu.actions();
            items.at(3)->setVisible(false);
            items.at(4)->setVisible(false);
            items.at(5)->setVisible(!fondos);
            for (const char *caption :
                 {"Asiento &Pre-Definido (Total)", "Asiento &Pre-Definido (Parcial)"}) {
                QAction *a = menu.addAction(QString::fromUtf8(caption));
                a->setVisible(!fondos);
                a->setEnabled(definitiva);
            }
            menu.addAction(QStringLiteral("Eliminar Todo"))->setEnabled(enUso);
        });
    Imputaciones(opcion);
}

// Carries out one action on the account lines and then repaints, recomputes and returns the focus,
// whichever it was. An unknown or empty code just goes through those last steps.
void FRMOrdenPago::Imputaciones(const QString &opcion)
{
    ArregloLineas &l = m_estado.Imputaciones;
    const double cotizacion = m_cabecera->Valor(QStringLiteral("TXTCotizacion")).toDouble();
    if (opcion == u"N" || opcion == u"M") {
        // The line is offered with what is still needed to balance the entry, in both currencies;
        // TotalizoImputacion keeps those balances current after each change.
        RenglonImputacion::Pedido p;
        p.moneda = QStringLiteral("L");
        p.cuentasDeFondos = m_estado.Ocasional();
        p.cotizacion = cotizacion;
        p.saldoML = m_estado.SaldoAsientoML;
        p.saldoME = m_estado.SaldoAsientoME;
        RenglonImputacion::Cargo(*this, *m_imputaciones, l, opcion, p);
    } else if (opcion == u"E") {
        RutinasSarvel::EliminoRenglonesGrilla(*m_imputaciones, l, nullptr, {});
    } else if (opcion == u"7" || opcion == u"8") {
        // The mark must be cleared first, or the entry already proposed would count as done;
        // option 8 asks for the partial form and 7 for the total one.
        m_estado.AsientoGenerado = false;
        m_estado.AsientoParcial = opcion == u"8";
        ImputacionOrdenPago::AsientoSugiere(m_estado, cotizacion);
    } else if (opcion == u"9") {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar TODO el asiento"),
                             Dialogos::Icono::Pregunta, kTituloOrdenPago, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
            // Setting the array to its full size again empties every line. The mark is cleared
            // with it, so the entry can be proposed anew.
            l.Redimensiono(EstadoOrdenPago::kFilas, EstadoOrdenPago::kColumnasImputacion);
            m_estado.AsientoGenerado = false;
        }
    }
    m_imputaciones->Refresco();
    // The occasional party's lines are what it pays.
    if (m_estado.Ocasional())
        LabelApagar();
    TotalizoImputacion();
    RutinasGenerales::DoyFoco(m_imputaciones->Vista());
}

void FRMOrdenPago::MenuMediosPago()
{
    const bool enUso = !m_estado.MediosPago.Vacia(std::max(0, m_medios->FilaActual()));
    // The shared menu's first three items as they are, the fourth and fifth re-captioned; the
    // portfolio's values only for a user who may take them.
    const bool terceros = !m_estado.Barrada(OpcionOrdenPago::ValoresTerceros);
    const QString opcion = MenuABM::Muestro(QCursor::pos(), enUso, [terceros](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        items.at(3)->setText(QStringLiteral("Seleccionar Valores"));
        items.at(3)->setEnabled(terceros);
        items.at(4)->setText(QStringLiteral("Eliminar Todo"));
    });
    ProcesarMediosPago(opcion);
}

// Adds or modifies a mean of payment through the FRMOPCarga2 dialog, deletes one or all, or takes
// several values from the portfolio. All but the early returns end by totalling the grid and
// recomputing the amount assigned.
void FRMOrdenPago::ProcesarMediosPago(const QString &accion)
{
    using RutinasGenerales::ParametrosTexto;
    if (accion == u"N" || accion == u"M") {
        ArregloLineas &m = m_estado.MediosPago;
        const bool nueva = accion == u"N";
        int fila = m_medios->FilaActual();
        // A new mean goes to the first row without a code, whatever row is selected. If none is
        // free the search ends at Filas and the range test below returns without doing anything.
        if (nueva) {
            fila = 0;
            while (fila < m.Filas() && !m(fila, 0).trimmed().isEmpty())
                ++fila;
        }
        if (fila < 0 || fila >= m.Filas())
            return;
        // Column 11 holding C marks a third party's value, which can be deleted but not edited.
        if (!nueva && m(fila, 11).trimmed() == u"C") {
            Dialogos::MsgBox(QStringLiteral("No se puede modificar un medio de pago de terceros."),
                             Dialogos::Icono::Informacion, kTituloOrdenPago);
            RutinasGenerales::DoyFoco(m_medios);
            return;
        }
        const PosteoOrdenPago::OrdenAceptada o = OrdenTipeada();
        MedioIntercambio medio;
        // A new row below another is offered that one's code, currency, bank, clearing, dates
        // and payee.
        const int origen = nueva && fila > 0 && m(fila, 0).trimmed().isEmpty() ? fila - 1 : fila;
        medio.codigo = m(origen, 0);
        // Number, stub, amounts, authorisation and card come from the row itself and not from the
        // one above, as they are particular to each mean.
        medio.numero = m(fila, 1);
        medio.talon = m(fila, 2);
        medio.vencimiento = m(origen, 3);
        medio.moneda = m(origen, 7);
        medio.banco = m(origen, 4);
        medio.clearing = RutinasGenerales::ConviertoNumero(m(origen, 6));
        medio.importeML = RutinasGenerales::ConviertoNumero(m(fila, 8));
        medio.importeME = RutinasGenerales::ConviertoNumero(m(fila, 9));
        medio.emision = m(origen, 14);
        medio.orden = m(origen, 15);
        medio.autorizacion = m(fila, 17);
        medio.tarjeta = m(fila, 18);
        medio.parte = o.proveedor;
        medio.lado = QStringLiteral("P");
        medio.barraTerceros =
            m_estado.Barrada(OpcionOrdenPago::ValoresTerceros) ? QStringLiteral("S") : QString();
        medio.sucursal = o.sucursal;
        medio.claseComprobante =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + o.codMov).mid(15, 2);
        // Offered without sign, so an order assigned in excess by 100 proposes 100 and not -100.
        medio.saldo = qAbs(m_estado.SaldoOrden);
        medio.cotizacion = o.cotizacion;
        medio.nombreParte = m_nombre->text().trimmed();
        medio.ordenCheque = m_estado.OrdenCheque;
        // The bond's payee falls back on the cheque's when the supplier has none of its own.
        medio.ordenBono =
            m_estado.OrdenBono.trimmed().isEmpty() ? m_estado.OrdenCheque : m_estado.OrdenBono;
        medio.base = o.emision;
        // Defaults apply to new rows, and only where the row above gave nothing: local currency,
        // today's dates, the cheque's payee and one day of clearing. A modified mean is shown as
        // it was saved.
        if (nueva) {
            const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
            if (medio.moneda.trimmed().isEmpty())
                medio.moneda = QStringLiteral("L");
            if (medio.vencimiento.trimmed().isEmpty())
                medio.vencimiento = hoy;
            if (medio.emision.trimmed().isEmpty())
                medio.emision = hoy;
            if (medio.orden.trimmed().isEmpty())
                medio.orden = m_estado.OrdenCheque;
            if (medio.clearing == 0)
                medio.clearing = 1;
        }
        // From here to Leo the shared slots belong to the dialog; nothing in between may use them
        // for something else.
        IntercambioMedio::Escribo(medio);
        CodigoConsulta = accion;
        Encontrado = false;
        const bool aceptado = Ventanas::AbroDialogo(this, QStringLiteral("FRMOPCarga2"));
        // Cleared whether or not the dialog was accepted, so that the action's code does not reach
        // a later consultation.
        CodigoConsulta.clear();
        if (aceptado && Encontrado) {
            const MedioIntercambio r = IntercambioMedio::Leo();
            // Only a new mean is compared with the others, by code, branch and number. On a repeat
            // the message is shown and nothing is written, so the row stays free.
            if (nueva &&
                MediosOrdenPago::Duplicado(m_estado, fila, r.codigo, r.sucursal, r.numero)) {
                Dialogos::MsgBox(QStringLiteral("El medio de pago ") + r.codigo + u' ' + r.numero +
                                     QStringLiteral(" ya se encuentra cargado"),
                                 Dialogos::Icono::Informacion, kTituloOrdenPago);
            } else {
                MediosOrdenPago::EscriboMedio(m_estado, fila, r);
                m_medios->Refresco();
                if (nueva && fila + 1 < m.Filas())
                    m_medios->setFilaActual(fila + 1);
            }
        }
    } else if (accion == u"E") {
        RutinasSarvel::EliminoRenglonesGrilla(*m_medios, m_estado.MediosPago, nullptr, {});
    } else if (accion == u"I") {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar TODOS los Medios de "
                                            "Pagos"),
                             Dialogos::Icono::Pregunta, kTituloOrdenPago, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            m_estado.MediosPago.Redimensiono(EstadoOrdenPago::kFilas,
                                             EstadoOrdenPago::kColumnasMedios);
    } else if (accion == u"C") {
        // The values in portfolio, several at once.
        RutinasGenerales::LimpioParametros();
        // The filter texts and the class go in the first three slots, and the dates from 1990 to
        // 2050 are wide enough not to leave values out. The selection comes back in
        // RespuestaConsulta, which is why it is emptied first.
        ParametrosTexto[0] = QStringLiteral("'C','z','z'");
        ParametrosTexto[1] = QStringLiteral("'C','D','T'");
        ParametrosTexto[2] = QStringLiteral("SV");
        FechaDesdeParametro = QDate(1990, 1, 1);
        FechaHastaParametro = QDate(2050, 12, 31);
        RespuestaConsulta.clear();
        Encontrado = false;
        if (Ventanas::AbroDialogo(this, QStringLiteral("FRMConsValor")) && Encontrado)
            MediosOrdenPago::TomoDeCartera(m_estado, RespuestaConsulta, kTituloOrdenPago);
    }
    m_medios->Refresco();
    // The grid's own totals come first, then the amount assigned and the balance, which count the
    // cash tab as well.
    RutinasDorsel::TotalizoMediosPago(*m_medios, m_estado.MediosPago);
    LabelAsignado();
    RutinasGenerales::DoyFoco(m_medios);
}

// Recomputes only what has been assigned: the means, the cash and the transfer as typed at this
// moment. The amount to pay and the withholdings do not change, so this is cheaper than
// LabelApagar and raises no question.
void FRMOrdenPago::LabelAsignado()
{
    MediosOrdenPago::LabelAsignado(m_estado, OrdenTipeada());
    PoneTotales();
}

// Hook run by Continuo while the tabs are still closed. The cash fields are at zero by then, so
// the cheque is proposed for a balance that no cash has reduced.
void FRMOrdenPago::AltaChequeAutomatico()
{
    const PosteoOrdenPago::OrdenAceptada o = OrdenTipeada();
    MediosOrdenPago::AltaChequeAutomatico(m_estado, o,
                                          o.emision.toString(QStringLiteral("dd/MM/yyyy")));
    m_medios->Refresco();
    RutinasDorsel::TotalizoMediosPago(*m_medios, m_estado.MediosPago);
    LabelAsignado();
}

// The two balances passed are the ones Imputaciones offers to the next line, so this has to run
// after any change of the lines.
void FRMOrdenPago::TotalizoImputacion()
{
    RutinasDorsel::TotalizoImputaciones(*m_imputaciones, m_estado.Imputaciones,
                                        m_estado.SaldoAsientoML, m_estado.SaldoAsientoME);
}

// Fills both currency boxes for the issue date and rate, selects the currencies proposed in the
// state, and reads a rate for each. The second box is copied from the first, which saves a second
// query and keeps their lists equal.
void FRMOrdenPago::CargoMonedas()
{
    const QString fecha =
        m_cabecera->Valor(QStringLiteral("TXTFecEmision")).toDate().toString(u"yyyyMMdd");
    RutinasDorsel::CargoComboMonedas(
        *m_moneda1, fecha, m_cabecera->Valor(QStringLiteral("TXTCotizacion")).toDouble(), 2);
    const std::array<QString, 2> &propuestas = m_estado.MonedasPropuestas;
    if (!propuestas[0].isEmpty())
        m_moneda1->setValor(propuestas[0]);
    CambioMoneda(1);
    RutinasDorsel::CopioCombo(*m_moneda1, *m_moneda2);
    if (!propuestas[1].isEmpty())
        m_moneda2->setValor(propuestas[1]);
    CambioMoneda(2);
}

// Stores in the state the second rate of the chosen currency on the issue date; OrdenTipeada takes
// it from there. With no currency chosen the rate becomes 0, so that one from an earlier choice
// does not remain.
void FRMOrdenPago::CambioMoneda(int cual)
{
    const ComboMultiColumna *combo = cual == 1 ? m_moneda1 : m_moneda2;
    double primera = 0, segunda = 0;
    QString fila;
    if (!combo->Valor().trimmed().isEmpty())
        RutinasSarvel::BuscoCotizacionMoneda(
            combo->Valor().trimmed(),
            m_cabecera->Valor(QStringLiteral("TXTFecEmision")).toDate().toString(u"yyyyMMdd"),
            primera, segunda, fila);
    (cual == 1 ? m_estado.CotizacionMoneda1 : m_estado.CotizacionMoneda2) = segunda;
}

// Builds the order from the header, the cash tab and the rates in the state, without changing
// anything. It is called for each recalculation as well as for the final acceptance, so both see
// the same values.
PosteoOrdenPago::OrdenAceptada FRMOrdenPago::OrdenTipeada() const
{
    const ContinuacionOrdenPago::Cabecera c = CabeceraTipeada();
    PosteoOrdenPago::OrdenAceptada o;
    o.proveedor = c.proveedor.trimmed();
    o.codMov = c.codMov.trimmed();
    o.sucursal = c.sucursal.trimmed();
    o.concepto = c.concepto.trimmed();
    o.codRetGan = c.codRetGan.trimmed();
    o.emision = c.emision;
    o.cotizacion = c.cotizacion;
    o.imputacion = c.imputacion.trimmed();
    o.codEfe = c.efe.trimmed();
    o.partida = c.partida;
    o.difML = m_difML->Valor();
    o.difME = m_difME->Valor();
    o.moneda1 = m_moneda1->Valor().trimmed();
    o.moneda2 = m_moneda2->Valor().trimmed();
    o.cotizacionMoneda1 = m_estado.CotizacionMoneda1;
    o.cotizacionMoneda2 = m_estado.CotizacionMoneda2;
    const Campos::Tabla &caja = *m_efectivo;
    o.bonoNac = caja.Control<EditNumero>(QStringLiteral("TXTBonoNac"))->Valor();
    o.bonoProv = caja.Control<EditNumero>(QStringLiteral("TXTBonoProv"))->Valor();
    o.transfML = caja.Control<EditNumero>(QStringLiteral("TXTTransfML"))->Valor();
    o.monedaDeposito = caja.Control<QCheckBox>(QStringLiteral("CHKMonedaDeposito"))->isChecked();
    o.banco = caja.Control<ComboMultiColumna>(QStringLiteral("COMBanco"))->Valor().trimmed();
    o.valorTransferencia =
        caja.Control<ComboMultiColumna>(QStringLiteral("COMValor"))->Valor().trimmed();
    o.comprobanteTransferencia =
        caja.Control<QLineEdit>(QStringLiteral("TXTTransfComp"))->text().trimmed();
    o.fechaTransferencia = caja.Control<EditFecha>(QStringLiteral("TXTTransfFecha"))->Valor();
    // The supplier's voucher letter, from its tax code on the purchases side.
    QString funcion;
    RutinasSarvel::NombresImpuesto nombres;
    RutinasSarvel::FactoresImpuesto factores;
    // The tax code is looked up with the prefix of the purchases side. Names, factors and the row
    // are outputs the function requires; only the letter is kept, trimmed.
    RutinasSarvel::LeoImpuesto(
        QStringLiteral("P") +
            m_proveedor.Propiedad(QStringLiteral("IMPUESTO")).toString().trimmed(),
        o.letra, nombres, factores, false, funcion);
    o.letra = o.letra.trimmed();
    if (m_estado.ModoProceso == u"M") {
        // A modified transitory order keeps its number.
        o.sucursal = m_opcabeza.NUMERO().left(4);
        o.numero = m_opcabeza.NUMERO().mid(4);
    }
    return o;
}

// Gives the acceptance its access to the screen as a set of callbacks. They capture the window,
// and the object that keeps them is a member of it, so they do not outlive what they use. The
// values are read when each is called, not when this runs.
AceptacionOrdenPago::Servicios FRMOrdenPago::ServiciosAceptacion()
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero =
        [this](const QString &codigo) -> std::optional<AceptacionOrdenPago::NumeroElegido> {
        RutinasGenerales::LimpioParametros();
        ParametrosEntero[0] = qint16(m_estado.NumeracionComprobante);
        ParametrosTexto[0] = m_cabecera->Valor(QStringLiteral("COMCodMov")).toString().trimmed();
        ParametrosTexto[1] = codigo;
        ParametrosTexto[3] = m_cabecera->Valor(QStringLiteral("COMSucursal")).toString().trimmed();
        // Options are numbered from 1 and the string from 0, hence the minus one; the dialog gets
        // the single character of that option.
        ParametrosTexto[5] =
            m_estado.OpcionesUsuario.mid(int(OpcionOrdenPago::NumeroSugerido) - 1, 1);
        if (codigo == u"OP" && !m_estado.Ocasional()) {
            // The certificate kinds the order withholds, whose copies the dialog asks for.
            const CalculoRetenciones::Resultado &r = m_estado.Retenciones;
            ParametrosEntero[1] = r.RetencionGanancias != 0;
            ParametrosEntero[2] = r.RetencionIVA != 0;
            // One flag stands for several withholdings that share a kind of certificate: a SUSS
            // withholding of 120 with all the others at zero is enough to set it.
            ParametrosEntero[3] = r.RetencionConstruccion[0] + r.RetencionConstruccion[1] != 0 ||
                                  r.RetencionEventual != 0 || r.RetencionLimpieza != 0 ||
                                  r.RetencionSeguridad != 0 || r.RetencionSUSS != 0;
            for (int j = 0; j < EstadoOrdenPago::kJurisdicciones; ++j) {
                // Each jurisdiction has its flag from number 5 on and its caption from text 10 on,
                // the caption being taken from slots 6 onwards of the totals tab. Jurisdiction 1
                // uses number 6, text 11 and label 7.
                ParametrosEntero[std::size_t(5 + j)] = r.RetencionIIBB[std::size_t(j)] != 0;
                ParametrosTexto[std::size_t(10 + j)] = m_labelT[std::size_t(6 + j)]->text();
            }
        }
        // The dialog only chooses: the number is taken with the row that holds it, the order's
        // own or its pending row.
        FRMNumeraOP numera(this);
        // A dialog dismissed or a number left blank both mean that no number was chosen, and the
        // caller receives no value.
        if (numera.exec() != QDialog::Accepted || ParametrosTexto[4].trimmed().isEmpty())
            return std::nullopt;
        return AceptacionOrdenPago::NumeroElegido{ParametrosTexto[3].trimmed(),
                                                  ParametrosTexto[4].trimmed(), CodigoConsulta,
                                                  numera.Elegido()};
    };
    s.TextosImpresion = [this] {
        ImpresionOrdenPago::TextosVentana t;
        for (std::size_t j = 0; j < t.jurisdicciones.size(); ++j)
            t.jurisdicciones[j] = m_labelT[6 + j]->text();
        return t;
    };
    s.PidoDatosOcasional = [](DatosOcasional &d) {
        RutinasDorsel::PidoDatosOcasional(QStringLiteral("P"), d);
    };
    s.PidoReferencia = [] {
        QString referencia;
        // There is no way out but typing one.
        while (referencia.trimmed().isEmpty())
            referencia =
                Dialogos::InputBox(
                    QStringLiteral("Ingrese el numero de referencia (Maximo 6 caracteres)"),
                    kTituloOrdenPago, {})
                    .value_or(QString());
        return referencia;
    };
    // The output-options dialog for the certificates: a printer only, no cancel, the
    // workstation's certificate printer proposed.
    s.SalidaCertificados = [this] {
        CodigoConsulta = QStringLiteral("X");
        SalidaPreseleccionada = QStringLiteral("CR");
        FRMSalida::Muestro(this);
        SalidaPreseleccionada.clear();
        RegistroListado salida;
        // The dialog reports its acceptance by writing ACEPTAR over the X given to it. The choice
        // is then copied from the global listing and the copy's open output is dropped, so the
        // certificates do not write into it.
        if (CodigoConsulta == u"ACEPTAR") {
            salida = ListadoGlobal;
            salida.salida.reset();
        } else {
            // Closed without a choice: the first certificate asks for its printer itself.
            salida.Destino = QStringLiteral("I");
        }
        return salida;
    };
    s.Aviso = [this](const PosteoOrdenPago::OrdenAceptada &o) {
        AvisoDePago::DatosAviso d;
        d.enviar = m_enviarPorMail->isChecked();
        d.fechaEmision = o.emision.toString(QStringLiteral("dd/MM/yyyy"));
        // Starts at 1 because slot 0 is the vouchers' total and not a withholding.
        for (int i = 1; i < 14; ++i)
            d.titulos[std::size_t(i)] = m_labelT[std::size_t(i)]->text();
        d.formaPago = m_proveedor.Propiedad(QStringLiteral("FORMAPAGO")).toString();
        d.auxiliar3 = m_proveedor.Propiedad(QStringLiteral("AUXILIAR3")).toString();
        d.cuenta = m_proveedor.Propiedad(QStringLiteral("CUENTA")).toString();
        // The transfer's bank and the bonds as their boxes show them.
        d.nombreBanco =
            m_efectivo->Control<ComboMultiColumna>(QStringLiteral("COMBanco"))->currentText();
        d.textoMoneda1 = m_moneda1->currentText();
        d.textoMoneda2 = m_moneda2->currentText();
        AvisoDePago::EnviarAvisoDePago(o, m_estado, d, [this] {
            // Cleared first so that a dialog closed without text does not send an earlier comment.
            // Slot 49 carries the dialog's title and slot 50 brings the text back.
            TextoComentario.fill(QString());
            TextoComentario[49] = QStringLiteral("Comentario E-Mail Aviso de Pago");
            Ventanas::AbroDialogo(this, QStringLiteral("FRMComentario"));
            return TextoComentario[50];
        });
    };
    return s;
}

// Accepts the order as typed and acts on the outcome. The acceptance object is created at the
// first attempt and kept, because an order that was numbered but not posted stays held in it and a
// second attempt must go on with the same number.
void FRMOrdenPago::Aceptar()
{
    if (!m_aceptacion)
        m_aceptacion = std::make_unique<AceptacionOrdenPago::Aceptacion>(ServiciosAceptacion());
    PosteoOrdenPago::OrdenAceptada o = OrdenTipeada();
    // Without this a retry would arrive with no number of its own, while its certificates already
    // bear the one taken before.
    if (m_aceptacion->Retenida()) {
        // Held numbered: the same number, certificates and control row, the rest as typed now.
        o.sucursal = m_ordenRetenida.sucursal;
        o.numero = m_ordenRetenida.numero;
        o.cartas = m_ordenRetenida.cartas;
        o.control = m_ordenRetenida.control;
    }
    // What the means assign now, for the balance the definitive order is checked on.
    MediosOrdenPago::LabelAsignado(m_estado, o);
    PoneTotales();
    // Acepto shows dialogs and messages, during which the window still receives events. With the
    // tabs and both buttons closed, the order cannot be edited, accepted twice or cancelled
    // halfway.
    for (QWidget *w : std::initializer_list<QWidget *>{m_pestanias, m_aceptar2, m_cancelar2})
        w->setEnabled(false);
    const AceptacionOrdenPago::Fin fin =
        m_aceptacion->Acepto(o, m_estado, m_opcabeza, m_proveedor, kTituloOrdenPago);
    for (QWidget *w : std::initializer_list<QWidget *>{m_pestanias, m_aceptar2, m_cancelar2})
        w->setEnabled(true);
    // Kept after every outcome, since Acepto receives o by reference and may have numbered it;
    // Retenida decides at the next attempt whether these values are used.
    m_ordenRetenida = o;
    switch (fin) {
    case AceptacionOrdenPago::Fin::Registrado:
        // Released before Cancelar clears the entry, so the next order starts with no number held.
        m_aceptacion->Suelto(kTituloOrdenPago);
        Cancelar();
        return;
    case AceptacionOrdenPago::Fin::Retenido:
        // The order keeps its number and the entry stays open as it was; the number is shown so
        // that the user knows which one the next attempt will use.
        m_sucursalOrden->setText(o.sucursal);
        m_numeroOrden->setText(o.numero);
        return;
    case AceptacionOrdenPago::Fin::Releer:
        // Back to the list, read again, from which the order opens as it now stands.
        m_aceptacion->Suelto(kTituloOrdenPago);
        Cancelar();
        return;
    case AceptacionOrdenPago::Fin::Detenido:
        break;
    }
    // The acceptance was stopped by a check, which says where to go: a tab, a row of the vouchers
    // and a control by object name. A negative tab or row means that there is none to select.
    const AceptacionOrdenPago::Parada &p = m_aceptacion->Detencion();
    if (p.ficha >= 0)
        m_pestanias->setCurrentIndex(p.ficha);
    if (p.fila >= 0)
        m_comprobantes->setFilaActual(p.fila);
    // The tab is selected before this, as a control on a page that is not in front could not take
    // the focus. A name that matches no child gives a null pointer and the focus stays where it
    // is.
    if (QWidget *foco = p.foco == u"TABDatos" ? m_pestanias : findChild<QWidget *>(p.foco))
        RutinasGenerales::DoyFoco(foco);
}
