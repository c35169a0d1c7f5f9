/*
 * Maintains the service contracts: a grid to find them, two pages to edit them and a grid of
 * concept lines for each. Procesar receives a letter from the menu, the keyboard or a row change
 * and puts the window in the matching state, kept in m_letra and in which tabs and panels are
 * enabled. MuestroServicio carries a record to the screen and AsignoPropiedades carries it back.
 * The lines live in m_lineas, which the editor changes in memory until Acepto writes everything.
 * VuelvoALaGrilla closes each edit and refreshes the list.
 */
#include "FRMServicios.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "CamposServicios.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ConsultaContable.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasGrillaMaestros.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "VentanaLista.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;
using MantenimientoServicios::kLineas;

// Key under which the constructor reads the "Vencidos" option and closeEvent saves it; both must
// use the same one.
const QString kSeccionOpciones = QStringLiteral("Servicios");
// The frame titles also serve as keys: HabilitarCampos finds the frames to block with them.
const QString kMarcoFechas = QStringLiteral("Fechas");
const QString kMarcoOpciones = QStringLiteral("Opciones");

// The helpers from here on shorten the field list. columna names the record property tied to the
// control, which Muestro and Tomo use to move the value in each direction.
Campos::Campo Fecha(const char *nombre, const char *etiqueta, const char *columna)
{
    return {.nombre = QLatin1String(nombre),
            .etiqueta = QString::fromUtf8(etiqueta),
            .tipo = Tipo::Fecha,
            .columna = QLatin1String(columna),
            .marco = kMarcoFechas};
}

// A combo gets no label of its own; the frame around it carries the title.
Campos::Campo Combo(const char *nombre, const char *columna, const char *marco)
{
    return {.nombre = QLatin1String(nombre),
            .tipo = Tipo::Combo,
            .columna = QLatin1String(columna),
            .marco = QString::fromUtf8(marco)};
}

Campos::Campo Texto(const char *nombre, const char *etiqueta, const char *columna, int largo,
                    const QString &marco)
{
    return {.nombre = QLatin1String(nombre),
            .etiqueta = QString::fromUtf8(etiqueta),
            .largo = largo,
            .columna = QLatin1String(columna),
            .marco = marco};
}

// letras gives one letter per option by position, so the items added later must follow the same
// order.
Campos::Campo Opciones(const char *nombre, const char *etiqueta, const char *columna,
                       const char *letras, const QString &marco)
{
    return {.nombre = QLatin1String(nombre),
            .etiqueta = QString::fromUtf8(etiqueta),
            .tipo = Tipo::Opciones,
            .columna = QLatin1String(columna),
            .letras = QLatin1String(letras),
            .marco = marco};
}

// Fields of the contract, in the order of the window. TXTMAUltLiq has no column because the record
// keeps month and year apart; MuestroServicio joins them and AsignoPropiedades splits them again.
std::vector<Campos::Campo> CamposDelServicio()
{
    const QString cuentas = QStringLiteral("&Imputación / Costos / Area Negocio");
    const QString moneda = QStringLiteral("Moneda");
    // Three rows of frames side by side: the codes, the dates beside the options, the currencies
    // beside the accounts.
    const auto alLado = [](Campos::Campo c) {
        // c is a copy, so the flag can be added to the result of a helper without giving every
        // helper one more parameter.
        c.alLado = true;
        return c;
    };
    return {
        Combo("COMCodFactura", "CODMOV", "Có&digo de Movimiento"),
        alLado(Combo("COMCondVenta", "CONDVTA", "Condición de &Venta")),
        alLado(Combo("COMVendedor", "VENDEDOR", "&Vendedor")),
        Fecha("TXTFechaContrato", "C&ontrato", "FECCONTRAT"),
        Fecha("TXTFechaVto", "&Vencimiento", "FECVENC"),
        Fecha("TXTFechaInicio", "&Inicio", "FECINICIO"),
        Fecha("TXTFechaUltFac", "&Ultima Facturación", "FECULTFACT"),
        Fecha("TXTFechaUltAct", "U&ltima Actualización", "FECULTACT"),
        {.nombre = QStringLiteral("TXTMAUltLiq"),
         .etiqueta = QStringLiteral("&Mes/Año Ult.Liq."),
         .mascara = QStringLiteral("99/9999"),
         .marco = kMarcoFechas},
        alLado(Opciones("OPTForma", "Tipo &Liquidación", "FORMALIQ", "MV", kMarcoOpciones)),
        Texto("TXTReferencia", "&Nro.Ref.", "REFERENCIA", 10, kMarcoOpciones),
        Texto("TXTMesReferencia", "&Mes Referencia", "MESREF", 2, kMarcoOpciones),
        Texto("TXTPeriodicidad", "&Periodicidad", "PERIODICID", 2, kMarcoOpciones),
        Texto("TXTCanon", "&Número Canon", "NROCANON", 2, kMarcoOpciones),
        Texto("TXTTipo", "&Tipo de Servicio", "TIPOSERV", 10, kMarcoOpciones),
        {.nombre = QStringLiteral("COMOperacion"),
         .etiqueta = QStringLiteral("Operación"),
         .tipo = Tipo::Combo,
         .columna = QStringLiteral("OPERACION"),
         .marco = kMarcoOpciones},
        Opciones("OPTMonedaO", "&Origen", "MONEDAORIG", "LE", moneda),
        Opciones("OPTMonedaImp", "&Impresión", "MONEDAEMIS", "LE", moneda),
        alLado(Texto("TXTImputacion", "Imputación", "IMPUTACION", 12, cuentas)),
        Texto("TXTCostos", "Costos", "CCOSTOS", 12, cuentas),
        Texto("TXTANegocio", "Area Negocio", "ANEGOCIO", 12, cuentas),
    };
}

} // namespace

// The grids and buttons are created in the initializer list because the three Armo methods place
// them in pages. Those methods in turn create m_filtro, m_cabeza, m_datos and m_editor, so the
// combos, the defaults and the quick look-up on TXTCliente can only be prepared after them.
FRMServicios::FRMServicios(QWidget *padre)
    : QWidget(padre), m_leidas(MantenimientoServicios::Lineas()),
      m_lineas(kLineas, MantenimientoServicios::kColumnas), TABDatos(new QTabWidget),
      m_tabla(new BrowseGrid), m_conceptos(new BrowseGrid), m_consulta(new BrowseGrid(this)),
      m_lineasGrilla(new GrillaArreglo), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMServicios"));
    setWindowTitle(MantenimientoServicios::kTitulo);
    m_servicio.setConexionActiva(*ConexionGestion);
    m_cliente.setConexionActiva(*ConexionGestion);
    TABDatos->setObjectName(QStringLiteral("TABDatos"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // The rest of the class refers to the tabs by index: 0 is the grid, 1 the contract's data and
    // 2 its lines.
    TABDatos->addTab(ArmoServicios(), QStringLiteral("&Servicios"));
    // The contract's data scroll on a screen too short for them.
    TABDatos->addTab(Campos::Desplazable(ArmoPropiedades()),
                     QStringLiteral("&Propiedades &1 de 2"));
    TABDatos->addTab(ArmoConceptos(), QStringLiteral("&Propiedades &2 de 2"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TABDatos, 1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    resize(1000, 640);
    Campos::AjustoAPantalla(*this);

    RutinasGenerales::InicializoFormulario(this);
    RutinasGrilla::BloqueoGrilla(*m_conceptos);
    QString usuario;
    // A string of one flag per position, where "S" blocks. HabilitarCampos reads positions 4 to 6,
    // and Procesar asks about 1 for adding or copying, 2 for deleting and 3 for modifying.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("SE"), PerfilUsuario);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, QStringLiteral("SERVICIOS"));
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_lineasGrilla,
                                                  QStringLiteral("SERVICIOS CONCEPTOS"));
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_conceptos,
                                                  QStringLiteral("SERVICIOS CONCEPTOS"));
    const Campos::Tabla &d = *m_datos;
    RutinasDorsel::CargoComboTablas(*d.Control<ComboMultiColumna>(QStringLiteral("COMCodFactura")),
                                    QStringLiteral("12"), 2, 15, QStringLiteral("FS"));
    RutinasDorsel::CargoComboTablas(*d.Control<ComboMultiColumna>(QStringLiteral("COMCondVenta")),
                                    QStringLiteral("08"), 2, 20, QStringLiteral("V"));
    RutinasDorsel::CargoComboTablas(*d.Control<ComboMultiColumna>(QStringLiteral("COMOperacion")),
                                    QStringLiteral("24"), 2, 20, QString());
    RutinasSarvel::CargoComboVendedores(
        *d.Control<ComboMultiColumna>(QStringLiteral("COMVendedor")));
    RutinasDorsel::CargoComboTablas(
        *m_editor->Control<ComboMultiColumna>(QStringLiteral("COMCodImpuesto")),
        QStringLiteral("02"), 2, 15, QStringLiteral("IA"));
    m_filtro->setValor(
        QStringLiteral("CHKNoMostrarVencidos"),
        RutinasGenerales::LeoOpcionUsuario(kSeccionOpciones, QStringLiteral("Vencidos")));
    // Bolivia's lines always include their taxes.
    if (DatosGenerales.PAIS == QLatin1String("B")) {
        // Index 0 is "Si", the S of "SN". CargoLineaEnEditor forces the same answer for each line
        // shown, so the disabled control does not change with the data.
        m_editor->Control<ListaOpciones>(QStringLiteral("OPTImpuestos"))->setListIndex(0);
        m_editor->Control(QStringLiteral("OPTImpuestos"))->setEnabled(false);
    }
    auto *importe = m_editor->Control<EditNumero>(QStringLiteral("TXTImporte"));
    // These are the decimals of the local currency, the one selected at the start; the handler of
    // OPTMoneda changes them when the currency changes.
    importe->setFmtDecDigits(DatosGenerales.DecimalImporte);
    RutinasGenerales::CalculadoraConClicDerecho({importe});
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_datos, CMDCancelar,
                                            Dialogos::Icono::Exclamacion);

    // The query is kept in pieces. The condition is still empty here and is set by Continuo, so
    // opening the window runs no query on the contracts.
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.select = QStringLiteral("SELECT SERVICIO.CLIENTE,SERVICIO.ITEM,CLIENTES.RAZONSOC,"
                                     "SERVICIO.CODMOV,SERVICIO.PERIODICID,SERVICIO.TIPOSERV,"
                                     "SERVICIO.FECINICIO,SERVICIO.FECVENC,SERVICIO.NROCANON FROM "
                                     "SERVICIO INNER JOIN CLIENTES ON CLIENTES.NUMERO = "
                                     "SERVICIO.CLIENTE ");
    m_estado.orden = QStringLiteral("ORDER BY SERVICIO.CLIENTE,SERVICIO.ITEM");
    m_estado.nombre = QStringLiteral("SERVICIOS");
    m_estadoConceptos.grilla = m_conceptos;
    m_estadoConceptos.conexion = ConexionGestionData.get();
    m_estadoConceptos.select = QStringLiteral(
        "SELECT RENGLON,CONCEPTO,CODIMP,INCIMP,MONORIG,IMPORTE,CLIENTE,ITEM FROM SERVICIOIT ");
    m_estadoConceptos.orden = QStringLiteral("ORDER BY CLIENTE,ITEM,RENGLON");
    m_estadoConceptos.nombre = QStringLiteral("SERVICIOS CONCEPTOS");
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);
    m_consulta->setObjectName(QStringLiteral("TablaConsulta"));
    // Keeps the address of the object returned by reference, which Cancelo needs later to deal
    // with an open look-up.
    m_consultaRapida =
        &RutinasGrilla::PreparoConsultaRapida(*this, *m_consulta, m_estadoConsulta, *TXTCliente);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_lineasGrilla, QStringLiteral("SERVICIOS CONCEPTOS"),
                                     [this] { MenuLineas(); });
    RutinasGenerales::TraigoFichaConFoco(*TABDatos, {m_lineasGrilla->Vista()});

    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            return;
        const QString opcion = MenuABM::Muestro(QCursor::pos(), !ClienteActual().isEmpty());
        if (!opcion.isEmpty())
            Procesar(opcion);
    });
    // Moving through the grid shows each contract read-only. While a contract is being edited tab
    // 0 is disabled, and the handler leaves at once; otherwise a change of row would overwrite the
    // data on screen and the letter in m_letra.
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, [this] {
        if (!TABDatos->isTabEnabled(0))
            return;
        {
            // The block ends the hourglass before the lines grid is opened.
            Sistema::RelojDeArena reloj;
            Procesar(QStringLiteral("V"));
        }
        SigoConceptos();
    });
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this,
            [this] { Procesar(QStringLiteral("M")); });
    // The keys of both grids pass through eventFilter, which must see them before the views use
    // them.
    m_tabla->Vista()->installEventFilter(this);
    m_lineasGrilla->Vista()->installEventFilter(this);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMServicios::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMServicios::Cancelo);
    CMDAceptar->setEnabled(false);
    // Fields are cleared first and the window is then put in its resting state; with no condition
    // set yet, VuelvoALaGrilla does not refresh.
    LimpioCampos();
    VuelvoALaGrilla();
}

FRMServicios::~FRMServicios() = default;

QWidget *FRMServicios::ArmoServicios()
{
    auto *pagina = new QWidget;
    std::vector<Campos::Campo> campos = CamposServicios::RangoClientes(QStringLiteral("Cliente"));
    // The ready-made range is renamed because the heading of the contract has its own TXTCliente;
    // Continuo reads the bounds by these names. This relies on the range starting with the lower
    // and then the upper field.
    campos[0].nombre = QStringLiteral("TXTDHCliente0");
    campos[1].nombre = QStringLiteral("TXTDHCliente1");
    campos.push_back({.nombre = QStringLiteral("CHKNoMostrarVencidos"),
                      .etiqueta = QStringLiteral("E&xcluir Servicios Vencidos"),
                      .tipo = Tipo::Casilla,
                      .alLado = true});
    campos.push_back({.nombre = QStringLiteral("CMDContinuar"),
                      .etiqueta = QStringLiteral("Ac&eptar"),
                      .tipo = Tipo::Boton,
                      .alLado = true});
    m_filtro = std::make_unique<Campos::Tabla>(pagina, std::move(campos));
    m_filtro->Habilito(Campos::Nuevo);
    CorridaListado::PreparoCodigos(
        *this, *m_filtro->Control<EditTexto>(QStringLiteral("TXTDHCliente0")),
        *m_filtro->Control<EditTexto>(QStringLiteral("TXTDHCliente1")),
        {QStringLiteral("C"), QStringLiteral("FRMConsultaClientes")}, true);
    connect(m_filtro->Control<QPushButton>(QStringLiteral("CMDContinuar")), &QPushButton::clicked,
            this, &FRMServicios::Continuo);
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_conceptos->setObjectName(QStringLiteral("TablaConceptos"));
    // The first three columns must keep their places: MenuABM takes the code from the current row,
    // ItemActual reads column 1 and RazonSocialActual column 2.
    const struct
    {
        const char *campo, *titulo;
        int ancho;
    } columnas[] = {{"CLIENTE", "Cliente", 1000},        {"ITEM", "Item", 500},
                    {"RAZONSOC", "Razón Social", 3000},  {"CODMOV", "Código", 700},
                    {"PERIODICID", "Periodicidad", 900}, {"TIPOSERV", "Tipo", 600},
                    {"FECINICIO", "Inicio", 1100},       {"FECVENC", "Vencimiento", 1100},
                    {"NROCANON", "Canon", 600}};
    for (const auto &c : columnas)
        m_tabla->AgregoColumna({.DataField = QLatin1String(c.campo),
                                .Caption = QString::fromUtf8(c.titulo),
                                .Width = c.ancho});
    const struct
    {
        const char *campo, *titulo, *formato;
        int ancho;
    } lineas[] = {
        {"RENGLON", "Renglón", "", 700},       {"CONCEPTO", "Concepto", "", 4000},
        {"CODIMP", "Cód.Impuestos", "", 1100}, {"INCIMP", "Inc.Impuestos", "", 1100},
        {"MONORIG", "Moneda", "", 700},        {"IMPORTE", "Importe", "##########,##0.00", 1500}};
    // Each DataField must be among the columns selected in m_estadoConceptos. CLIENTE and ITEM are
    // selected there as well but not shown, as they are the same for all the lines displayed.
    for (const auto &c : lineas)
        m_conceptos->AgregoColumna({.DataField = QLatin1String(c.campo),
                                    .Caption = QString::fromUtf8(c.titulo),
                                    .Width = c.ancho,
                                    .NumberFormat = QLatin1String(c.formato)});
    auto *todo = new QVBoxLayout(pagina);
    todo->addLayout(m_filtro->Disposicion());
    todo->addWidget(m_tabla, 3);
    todo->addWidget(m_conceptos, 2);
    return pagina;
}

// Builds the page in two panels that are enabled in turn: PNLCabeza takes the key of a new
// contract, and PNLDatos its data once AceptoCabecera has accepted that key.
QWidget *FRMServicios::ArmoPropiedades()
{
    auto *pagina = new QWidget;
    PNLCabeza = new QWidget;
    PNLCabeza->setObjectName(QStringLiteral("PNLCabeza"));
    m_cabeza = std::make_unique<Campos::Tabla>(
        PNLCabeza, std::vector<Campos::Campo>{
                       {.nombre = QStringLiteral("TXTCliente"),
                        .etiqueta = QStringLiteral("C&liente"),
                        .largo = 7},
                       {.nombre = QStringLiteral("TXTItem"), .largo = 2, .alLado = true},
                       {.nombre = QStringLiteral("CMDAceptar2"),
                        .etiqueta = QStringLiteral("Ac&eptar"),
                        .tipo = Tipo::Boton,
                        .alLado = true}});
    m_cabeza->Habilito(Campos::Nuevo);
    TXTCliente = m_cabeza->Control<EditTexto>(QStringLiteral("TXTCliente"));
    TXTItem = m_cabeza->Control<EditTexto>(QStringLiteral("TXTItem"));
    auto *cabeza = new QVBoxLayout(PNLCabeza);
    cabeza->addLayout(m_cabeza->Disposicion());
    // The labels show the customer's name, address and postal code with town, filled by
    // MuestroCliente.
    for (int i = 0; i < 3; ++i) {
        LBLTexto[i] = new QLabel;
        LBLTexto[i]->setObjectName(QStringLiteral("LBLTexto") + QString::number(i));
        cabeza->addWidget(LBLTexto[i]);
    }
    PNLDatos = new QWidget;
    PNLDatos->setObjectName(QStringLiteral("PNLDatos"));
    m_datos = std::make_unique<Campos::Tabla>(PNLDatos, CamposDelServicio());
    m_datos->Habilito(Campos::Nuevo);
    (new QVBoxLayout(PNLDatos))->addLayout(m_datos->Disposicion());
    auto *todo = new QVBoxLayout(pagina);
    todo->addWidget(PNLCabeza);
    todo->addWidget(PNLDatos);
    todo->addStretch();

    // Both currencies use the letters "LE", so "Local" must be added before "Extranjera"; in
    // OPTForma the two texts answer M and V in that order.
    for (const char *o : {"OPTMonedaO", "OPTMonedaImp"})
        for (const char *t : {"Local", "Extranjera"})
            m_datos->Control<ListaOpciones>(QLatin1String(o))->AddItem(QLatin1String(t));
    for (const char *t : {"Mes Liquidación", "Mes Vencido"})
        m_datos->Control<ListaOpciones>(QStringLiteral("OPTForma"))->AddItem(QString::fromUtf8(t));
    connect(m_cabeza->Control<QPushButton>(QStringLiteral("CMDAceptar2")), &QPushButton::clicked,
            this, &FRMServicios::AceptoCabecera);
    AlClicDerecho(TXTCliente, [this](Qt::KeyboardModifiers) {
        // SubtipoConsulta is set just before the look-up opens, so that a value left by another
        // one does not apply.
        SubtipoConsulta = QStringLiteral("F");
        if (RutinasPemrin::ConsultoGeneral(*TXTCliente, QStringLiteral("C")))
            RutinasGenerales::PasoSiguienteControl(this);
    });
    // The accounting look-ups of their kind.
    for (const auto &[campo, clase] :
         {std::pair{"TXTImputacion", "CTA"}, std::pair{"TXTCostos", "CC"},
          std::pair{"TXTANegocio", "AN"}}) {
        QWidget *control = m_datos->Control(QLatin1String(campo));
        control->setToolTip(QStringLiteral("Haga click derecho para ver las Cuentas"));
        auto *texto = qobject_cast<EditTexto *>(control);
        AlClicDerecho(texto, [this, texto, clase = QLatin1String(clase)](Qt::KeyboardModifiers) {
            const QString elegido = RutinasPemrin::ConsultoCuentasContables(clase, texto).trimmed();
            // An empty answer means that nothing was chosen; the field then keeps its text and the
            // focus stays.
            if (!elegido.isEmpty()) {
                texto->setText(elegido);
                RutinasGenerales::PasoSiguienteControl(this);
            }
        });
    }
    // These four controls have special cases in eventFilter: the double click on the item, the
    // proposed start date, the change of page and the check of the month.
    TXTItem->installEventFilter(this);
    m_datos->Control(QStringLiteral("TXTFechaInicio"))->installEventFilter(this);
    m_datos->Control(QStringLiteral("COMOperacion"))->installEventFilter(this);
    m_datos->Control(QStringLiteral("TXTMAUltLiq"))->installEventFilter(this);
    return pagina;
}

// Builds the page of lines: a read-only grid on top and an editor below. Moving in the grid loads
// a line into the editor, and Aplico writes it back to the array.
QWidget *FRMServicios::ArmoConceptos()
{
    auto *pagina = new QWidget;
    m_lineasGrilla->setObjectName(QStringLiteral("TBLConceptos"));
    // The columns must follow those of m_lineas. The hidden first one holds the line number and
    // keeps the positions equal, which is why cells are selected elsewhere with column 1, the
    // first visible one.
    const struct
    {
        const char *titulo;
        int ancho;
        bool visible;
    } columnas[] = {{"Renglón", 0, false},         {"Concepto", 4500, true},
                    {"Cód.Impuestos", 1200, true}, {"Inc.Impuestos", 1200, true},
                    {"Moneda", 900, true},         {"Importe", 1500, true}};
    for (const auto &c : columnas)
        m_lineasGrilla->AgregoColumna(
            {.Caption = QString::fromUtf8(c.titulo), .Width = c.ancho, .Visible = c.visible});
    m_lineasGrilla->setSoloLectura(true);
    // The grid shows m_lineas itself, so code that changes the array has to call Refresco
    // afterwards.
    m_lineasGrilla->Enlazo(&m_lineas);
    m_marcoLineas = new QGroupBox;
    m_marcoLineas->setObjectName(QStringLiteral("Frame8"));
    m_editor = std::make_unique<Campos::Tabla>(
        m_marcoLineas, std::vector<Campos::Campo>{{.nombre = QStringLiteral("TXTConcepto"),
                                                   .etiqueta = QStringLiteral("C&oncepto"),
                                                   .largo = 50,
                                                   .celdas = 5},
                                                  {.nombre = QStringLiteral("COMCodImpuesto"),
                                                   .etiqueta = QStringLiteral("I&mpuestos"),
                                                   .tipo = Tipo::Combo},
                                                  {.nombre = QStringLiteral("OPTImpuestos"),
                                                   .etiqueta = QStringLiteral("&Incluye Impuestos"),
                                                   .tipo = Tipo::Opciones,
                                                   .letras = QStringLiteral("SN"),
                                                   .alLado = true},
                                                  {.nombre = QStringLiteral("OPTMoneda"),
                                                   .etiqueta = QStringLiteral("&Moneda Importe"),
                                                   .tipo = Tipo::Opciones,
                                                   .letras = QStringLiteral("LE")},
                                                  {.nombre = QStringLiteral("TXTImporte"),
                                                   .etiqueta = QStringLiteral("Im&porte"),
                                                   .tipo = Tipo::Moneda,
                                                   .mascara = QStringLiteral("###########0.00"),
                                                   .alLado = true},
                                                  {.nombre = QStringLiteral("CMDAplicar"),
                                                   .etiqueta = QStringLiteral("Aplica&r"),
                                                   .tipo = Tipo::Boton,
                                                   .alLado = true}});
    m_editor->Habilito(Campos::Nuevo);
    (new QVBoxLayout(m_marcoLineas))->addLayout(m_editor->Disposicion());
    for (const char *t : {"Si", "No"})
        m_editor->Control<ListaOpciones>(QStringLiteral("OPTImpuestos"))->AddItem(QLatin1String(t));
    for (const char *t : {"Local", "Extranjera"})
        m_editor->Control<ListaOpciones>(QStringLiteral("OPTMoneda"))->AddItem(QLatin1String(t));
    m_editor->Control<ListaOpciones>(QStringLiteral("OPTImpuestos"))->setListIndex(1);
    m_editor->Control<ListaOpciones>(QStringLiteral("OPTMoneda"))->setListIndex(0);
    connect(m_editor->Control<QPushButton>(QStringLiteral("CMDAplicar")), &QPushButton::clicked,
            this, &FRMServicios::Aplico);
    // Foreign amounts take 2 decimals and local ones those of the general settings. Selecting the
    // currency from code is meant to pass here too, and CargoLineaEnEditor sets it before the
    // amount.
    connect(m_editor->Control<ListaOpciones>(QStringLiteral("OPTMoneda")), &ListaOpciones::Cambio,
            this, [this] {
                m_editor->Control<EditNumero>(QStringLiteral("TXTImporte"))
                    ->setFmtDecDigits(m_editor->Letra(QStringLiteral("OPTMoneda")) ==
                                              QLatin1String("E")
                                          ? 2
                                          : DatosGenerales.DecimalImporte);
            });
    // Qt gives a view a new selection model each time its model is set, so this connection has to
    // come after the grid is bound.
    connect(m_lineasGrilla->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged,
            this, [this] { CargoLineaEnEditor(); });
    auto *todo = new QVBoxLayout(pagina);
    todo->addWidget(m_lineasGrilla, 1);
    todo->addWidget(m_marcoLineas);
    return pagina;
}

// An empty result means that no contract is current; the other methods use it as that test before
// reading the row.
QString FRMServicios::ClienteActual() const
{
    return MenuABM::CodigoActual(*m_tabla);
}

QString FRMServicios::ItemActual() const
{
    return ClienteActual().isEmpty() ? QString()
                                     : m_tabla->Texto(m_tabla->FilaActual(), 1).trimmed();
}

QString FRMServicios::RazonSocialActual() const
{
    return ClienteActual().isEmpty() ? QString()
                                     : m_tabla->Texto(m_tabla->FilaActual(), 2).trimmed();
}

// Rebuilds the condition from the filter fields and opens the grid. The old selection, column
// filter and values are dropped first, because the values must match the question marks of the new
// condition one by one.
void FRMServicios::Continuo()
{
    const Campos::Tabla &f = *m_filtro;
    m_tabla->SeleccionoFilas({});
    RutinasGrilla::LimpioFiltroGrilla(*m_tabla, m_estado.filtro, m_estado.valoresFiltro);
    m_estado.valoresWhere.clear();
    // The upper bound is filled with z up to seven characters so that it covers all the codes
    // beginning with it: "12" becomes "12zzzzz", and an empty bound becomes "zzzzzzz". Longer text
    // is cut to seven.
    QString where = RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("SERVICIO.CLIENTE"), f.Valor(QStringLiteral("TXTDHCliente0")).toString(),
        f.Valor(QStringLiteral("TXTDHCliente1")).toString().trimmed().leftJustified(7, u'z', true),
        {}, m_estado.valoresWhere);
    // A contract that expires today is still shown, since the comparison includes the date. The
    // word WHERE is added only if the range gave no condition, and the date goes after the values
    // of the range, as its question mark does.
    if (f.Valor(QStringLiteral("CHKNoMostrarVencidos")).toBool()) {
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                 QStringLiteral("SERVICIO.FECVENC >= ?");
        m_estado.valoresWhere << QDate::currentDate();
    }
    // The blank separates the condition from what follows, and also leaves the text non-empty when
    // no filter was given. VuelvoALaGrilla relies on that to know that the grid has been opened.
    m_estado.where = where + QLatin1Char(' ');
    RutinasGrilla::AbroGrilla(*this, m_estado);
    SigoConceptos();
}

// Shows the lines of the current contract in the lower grid. Without a current contract the grid
// is unbound, so that the lines of the previous one do not remain.
void FRMServicios::SigoConceptos()
{
    const QString cliente = ClienteActual();
    if (cliente.isEmpty()) {
        m_conceptos->Enlazo(nullptr);
        return;
    }
    m_estadoConceptos.where = QStringLiteral("WHERE CLIENTE = ? AND ITEM = ? ");
    m_estadoConceptos.valoresWhere = {cliente, ItemActual()};
    RutinasGrilla::AbroGrilla(*this, m_estadoConceptos);
}

QString FRMServicios::ItemCorrelativo() const
{
    return MantenimientoServicios::ItemCorrelativo(TXTCliente->text());
}

// Disables what the user's flags block, and never enables anything. Positions count from 1: with
// "NNNSNN" the fourth flag is S and the dates frame is disabled. A string too short gives an empty
// flag, which blocks nothing.
void FRMServicios::HabilitarCampos()
{
    const std::pair<int, QWidget *> bloqueables[] = {{4, m_datos->Marco(kMarcoFechas)},
                                                     {5, m_datos->Marco(kMarcoOpciones)},
                                                     {6, m_lineasGrilla},
                                                     {6, m_marcoLineas}};
    for (const auto &[posicion, control] : bloqueables)
        if (m_bloqueos.mid(posicion - 1, 1) == QLatin1String("S"))
            control->setEnabled(false);
}

// Starts the entry of a new contract at its key. The letter becomes N for a copy as well, so from
// here on Acepto treats both alike.
void FRMServicios::ModoCabecera()
{
    m_servicio.Limpiar();
    m_letra = QStringLiteral("N");
    TABDatos->setTabEnabled(1, true);
    TABDatos->setTabEnabled(2, true);
    TABDatos->setCurrentIndex(1);
    // Besides keeping the user on the edit pages, the disabled tab silences the row handler of the
    // grid.
    TABDatos->setTabEnabled(0, false);
    CMDAceptar->setEnabled(false);
    PNLCabeza->setEnabled(true);
    PNLDatos->setEnabled(false);
    TXTCliente->setFocus();
}

void FRMServicios::Procesar(const QString &letra)
{
    m_letra = letra;
    // A previous V may have left the lines disabled, so they are enabled first and the user's
    // blocks applied afterwards; the other order would undo the blocks.
    m_lineasGrilla->setEnabled(true);
    m_marcoLineas->setEnabled(true);
    HabilitarCampos();
    const QString cliente = ClienteActual();
    if (letra != QLatin1String("N") && cliente.isEmpty())
        return;
    if (letra == QLatin1String("N") || letra == QLatin1String("C")) {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        // A copy keeps on screen the data that viewing the row had loaded and only takes the next
        // item number for the customer shown in TXTCliente. A new contract starts from cleared
        // fields.
        if (letra == QLatin1String("C"))
            TXTItem->setText(ItemCorrelativo());
        else
            LimpioCampos();
        ModoCabecera();
        return;
    }
    if (letra == QLatin1String("E")) {
        // The conditions run from left to right and stop at the first that fails: permission,
        // reading the record, deleting it. The grid is refreshed only if the contract was really
        // deleted.
        if (!RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos) &&
            m_servicio.Leer(cliente, ItemActual(), true) &&
            MantenimientoServicios::Elimino(m_servicio, RazonSocialActual()))
            RutinasGrilla::RefrescoGrilla(m_estado);
    } else if (letra == QLatin1String("M")) {
        if (RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos))
            return;
        // The key panel is disabled here because the customer and item identify the record being
        // modified. If the reading fails, the window stays on the grid.
        if (m_servicio.Leer(cliente, ItemActual(), true)) {
            MuestroServicio();
            MuestroCliente();
            TABDatos->setTabEnabled(1, true);
            TABDatos->setTabEnabled(2, true);
            TABDatos->setCurrentIndex(1);
            TABDatos->setTabEnabled(0, false);
            CMDAceptar->setEnabled(true);
            PNLCabeza->setEnabled(false);
            PNLDatos->setEnabled(true);
            m_datos->Control(QStringLiteral("COMCodFactura"))->setFocus();
            return;
        }
    } else if (letra == QLatin1String("V")) {
        if (m_servicio.Leer(cliente, ItemActual())) {
            // Viewing fills the same controls as editing, with panels and lines disabled so that
            // nothing can be changed.
            PNLCabeza->setEnabled(false);
            PNLDatos->setEnabled(false);
            m_lineasGrilla->setEnabled(false);
            m_marcoLineas->setEnabled(false);
            MuestroServicio();
            MuestroCliente();
        }
    } else if (letra == QLatin1String("I")) {
        // Three keys are joined by semicolons, from the contract to the customer: for customer
        // 0000123 and item 01, "SR0000123-01;SR0000123;C0000123".
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("SR") + cliente + QLatin1Char('-') +
                                               ItemActual() + QStringLiteral(";SR") + cliente +
                                               QStringLiteral(";C") + cliente);
    } else {
        return;
    }
    m_tabla->setFocus();
}

// Clears what belongs to one contract and proposes today as contract and start date. Fields not
// named here, such as the combos, the periodicity and the accounts, keep their values for the next
// entry.
void FRMServicios::LimpioCampos()
{
    TXTCliente->clear();
    TXTItem->clear();
    for (const char *c : {"TXTFechaVto", "TXTFechaUltAct", "TXTFechaUltFac"})
        m_datos->setValor(QLatin1String(c), QDate());
    for (const char *c : {"TXTMAUltLiq", "TXTReferencia", "TXTCanon", "TXTMesReferencia"})
        m_datos->setValor(QLatin1String(c), QString());
    for (QLabel *l : LBLTexto)
        l->clear();
    m_datos->setValor(QStringLiteral("TXTFechaInicio"), QDate::currentDate());
    m_datos->setValor(QStringLiteral("TXTFechaContrato"), QDate::currentDate());
    // The lines and the record of what was read are dropped together, since Acepto passes both on
    // to be saved.
    m_lineas.Redimensiono(kLineas, MantenimientoServicios::kColumnas);
    m_leidas.Olvido();
    m_lineasGrilla->Refresco();
}

// Shows the record held in m_servicio, which must have been read before. Muestro fills the fields
// tied to a column; the key, the last period and the lines are handled one by one.
void FRMServicios::MuestroServicio()
{
    m_datos->Muestro(m_servicio);
    TXTCliente->setText(m_servicio.CLIENTE().trimmed());
    TXTItem->setText(m_servicio.ITEM().trimmed());
    const QString mes = m_servicio.MESULTLIQ().trimmed();
    const QString anio = m_servicio.ANOULTLIQ().trimmed();
    // Month and year are padded and joined to fit the mask: "3" and "2024" show as "03/2024". The
    // field stays empty only when both parts are.
    m_datos->setValor(QStringLiteral("TXTMAUltLiq"), mes.isEmpty() && anio.isEmpty()
                                                         ? QString()
                                                         : mes.rightJustified(2, u'0') +
                                                               QLatin1Char('/') +
                                                               anio.rightJustified(4, u'0'));
    MantenimientoServicios::LeoLineas(m_servicio.CLIENTE().trimmed(), m_servicio.ITEM().trimmed(),
                                      m_lineas, m_leidas);
    m_lineasGrilla->Refresco();
    m_lineasGrilla->Vista()->setCurrentIndex(m_lineasGrilla->Vista()->model()->index(0, 1));
    // Called directly because currentRowChanged is not emitted when row 0 was already current, and
    // the editor would keep a line of the previous contract.
    CargoLineaEnEditor();
}

// Completes the customer code, reads the customer and shows its data. It returns false for one
// that is not found, with the labels cleared, and for one that cannot be invoiced, with a message
// and the labels filled. Procesar ignores the result, while the key entry stops on it.
bool FRMServicios::MuestroCliente()
{
    if (!TXTCliente->text().trimmed().isEmpty())
        RutinasSarvel::CompletoCodigoNiveles(*TXTCliente, QStringLiteral("C"));
    if (!m_cliente.Leer(TXTCliente->text().trimmed(), true)) {
        for (QLabel *l : LBLTexto)
            l->clear();
        return false;
    }
    LBLTexto[0]->setText(m_cliente.RAZONSOC());
    LBLTexto[1]->setText(m_cliente.DIRECCION());
    LBLTexto[2]->setText(m_cliente.CODPOSTAL() + QStringLiteral(" - ") + m_cliente.LOCALIDAD());
    if (m_cliente.Facturable().trimmed() != QLatin1String("S")) {
        Dialogos::MsgBox(QStringLiteral("Cliente No Facturable."), Dialogos::Icono::Critico,
                         windowTitle());
        return false;
    }
    return true;
}

// Accepts the key of a new contract and opens its data. From here the key can no longer be edited,
// as its panel is disabled.
void FRMServicios::AceptoCabecera()
{
    if (!MuestroCliente()) {
        TXTCliente->setFocus();
        return;
    }
    // The customer's sale condition replaces the one on screen, also in a copy.
    m_datos->Control<ComboMultiColumna>(QStringLiteral("COMCondVenta"))
        ->setValor(m_cliente.CONDVTA().trimmed());
    // The item always has two digits, so "3" becomes "03"; it is padded before the search so that
    // the search uses the form that is saved.
    TXTItem->setText(TXTItem->text().trimmed().rightJustified(2, u'0'));
    // An existing contract sends the user back to the item, since this path only creates new ones.
    if (m_servicio.Existe(TXTCliente->text().trimmed(), TXTItem->text(), true)) {
        TXTItem->setFocus();
        return;
    }
    PNLCabeza->setEnabled(false);
    PNLDatos->setEnabled(true);
    CMDAceptar->setEnabled(true);
    m_datos->Control(QStringLiteral("COMCodFactura"))->setFocus();
}

// Copies the current line of the array into the editor. The view gives row -1 when it has no
// current cell, hence the range test before the array is touched.
void FRMServicios::CargoLineaEnEditor()
{
    const int fila = m_lineasGrilla->Vista()->currentIndex().row();
    if (fila < 0 || fila >= kLineas)
        return;
    using namespace MantenimientoServicios;
    Campos::Tabla &e = *m_editor;
    e.setValor(QStringLiteral("TXTConcepto"), m_lineas(fila, kConcepto).trimmed());
    e.Control<ComboMultiColumna>(QStringLiteral("COMCodImpuesto"))
        ->setValor(m_lineas(fila, kImpuesto));
    // Only "S" counts as tax included, so an empty line shows "No" except in Bolivia.
    const QString incluye =
        DatosGenerales.PAIS == QLatin1String("B") || m_lineas(fila, kIncluye) == QLatin1String("S")
            ? QStringLiteral("S")
            : QStringLiteral("N");
    e.Control<ListaOpciones>(QStringLiteral("OPTImpuestos"))
        ->setListIndex(incluye == QLatin1String("S") ? 0 : 1);
    e.Control<ListaOpciones>(QStringLiteral("OPTMoneda"))
        ->setListIndex(m_lineas(fila, kMoneda) == QLatin1String("E") ? 1 : 0);
    e.Control<EditNumero>(QStringLiteral("TXTImporte"))
        ->setValor(
            RutinasGenerales::ConviertoNumero(m_lineas(fila, MantenimientoServicios::kImporte)));
}

// Writes the editor into the current line, in memory only; the database is not touched until
// Acepto. A line without a tax code is refused and the focus returns to that combo.
void FRMServicios::Aplico()
{
    using namespace MantenimientoServicios;
    Campos::Tabla &e = *m_editor;
    const QString impuesto = e.Valor(QStringLiteral("COMCodImpuesto")).toString().trimmed();
    if (impuesto.isEmpty()) {
        e.Control(QStringLiteral("COMCodImpuesto"))->setFocus();
        return;
    }
    // With no current cell the row is -1, and the line goes to the first one.
    const int fila = std::max(0, m_lineasGrilla->Vista()->currentIndex().row());
    // The number comes from the position in the grid and not from a count of filled lines: row 4
    // is saved as "05" even if lines above are empty.
    m_lineas(fila, kRenglon) = QString::number(fila + 1).rightJustified(2, u'0');
    m_lineas(fila, kConcepto) =
        Dialecto::SinBlancosFinales(e.Control<EditTexto>(QStringLiteral("TXTConcepto"))->text());
    m_lineas(fila, kImpuesto) = impuesto;
    m_lineas(fila, kIncluye) = e.Letra(QStringLiteral("OPTImpuestos"));
    m_lineas(fila, kMoneda) = e.Letra(QStringLiteral("OPTMoneda"));
    m_lineas(fila, MantenimientoServicios::kImporte) =
        RutinasGenerales::TextoNumero(e.Control<EditNumero>(QStringLiteral("TXTImporte"))->Valor());
    m_lineasGrilla->Refresco();
    // Moving down loads the next line into the editor through currentRowChanged, ready for the
    // next entry. On the last line the selection stays where it is.
    if (fila < kLineas - 1)
        m_lineasGrilla->Vista()->setCurrentIndex(
            m_lineasGrilla->Vista()->model()->index(fila + 1, 1));
    e.Control(QStringLiteral("TXTConcepto"))->setFocus();
}

// Empties the chosen lines after a confirmation whose default answer is No. The lines below do not
// move up, so the others keep their positions and numbers.
void FRMServicios::EliminoLineasElegidas()
{
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el(los) item(s) "
                                        "seleccionado(s) ?"),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    QList<int> filas = m_lineasGrilla->FilasSeleccionadas();
    // Without a selection the current line is taken; it can be -1, which the test in the loop
    // leaves out.
    if (filas.isEmpty())
        filas << m_lineasGrilla->Vista()->currentIndex().row();
    for (const int f : filas)
        if (f >= 0 && f < kLineas)
            m_lineas.VacioFila(f);
    m_lineasGrilla->Refresco();
    m_lineasGrilla->setFocus();
}

void FRMServicios::NuevaLinea()
{
    // No line beyond the twentieth.
    const int fila = m_lineasGrilla->Vista()->currentIndex().row();
    if (fila >= kLineas - 1)
        return;
    // Moves on only if the current line is in use, and just one row; an empty current line is used
    // as it is.
    if (fila >= 0 && !m_lineas.Vacia(fila))
        m_lineasGrilla->Vista()->setCurrentIndex(
            m_lineasGrilla->Vista()->model()->index(fila + 1, 1));
    m_editor->Control(QStringLiteral("TXTConcepto"))->setFocus();
}

// Opens the menu for the lines at the pointer. The answer is compared with the letters N, E and M,
// so the hidden entries lead to no action here.
void FRMServicios::MenuLineas()
{
    const int fila = m_lineasGrilla->Vista()->currentIndex().row();
    const bool conLinea = fila >= 0 && !m_lineas.Vacia(fila);
    // A line is added on an empty row, removed or modified on one that holds a line; a line has
    // no copy nor attachments.
    const QString opcion = MenuABM::MuestroOpciones(
        QCursor::pos(), {{.titulo = QStringLiteral("Nuevo"), .habilitado = !conLinea},
                         {.titulo = QStringLiteral("Eliminar"), .habilitado = conLinea},
                         {.titulo = QStringLiteral("Modificar"), .habilitado = conLinea},
                         {.titulo = QStringLiteral("Copiar"), .visible = false},
                         {.titulo = QStringLiteral("Imagenes o Adjuntos"), .visible = false}});
    if (opcion == QLatin1String("N"))
        NuevaLinea();
    else if (opcion == QLatin1String("E"))
        EliminoLineasElegidas();
    else if (opcion == QLatin1String("M"))
        m_editor->Control(QStringLiteral("TXTConcepto"))->setFocus();
}

// Fills m_servicio from the screen. Tomo covers the fields tied to a column; the key and the last
// period have none and are set afterwards.
void FRMServicios::AsignoPropiedades()
{
    m_datos->Tomo(m_servicio);
    m_servicio.setCLIENTE(TXTCliente->text().trimmed());
    m_servicio.setITEM(TXTItem->text().trimmed());
    QString mesAnio = m_datos->Valor(QStringLiteral("TXTMAUltLiq")).toString();
    // The slash is removed first, so an empty mask counts as no period. "03/2024" becomes
    // "032024", which gives month "03" and year "2024".
    mesAnio.remove(QLatin1Char('/'));
    const bool conMes = !mesAnio.trimmed().isEmpty();
    m_servicio.setMESULTLIQ(conMes ? mesAnio.left(2) : QString());
    m_servicio.setANOULTLIQ(conMes ? mesAnio.mid(2, 4) : QString());
}

// Checks and saves the contract with its lines. A failed check or save leaves the window in edit
// with the data on screen. After a new contract it asks for the next key, and after a change it
// returns to the grid.
void FRMServicios::Acepto()
{
    using MantenimientoServicios::Campo;
    const bool nuevo = m_letra == QLatin1String("N");
    AsignoPropiedades();
    const std::optional<Campo> falla = MantenimientoServicios::Controlo(m_servicio);
    // The checks pad the canon, the periodicity and the reference month.
    for (const char *c : {"TXTCanon", "TXTPeriodicidad", "TXTMesReferencia"})
        m_datos->setValor(
            QLatin1String(c),
            m_servicio.Propiedad(m_datos->Definicion(m_datos->Control(QLatin1String(c)))->columna)
                .toString());
    if (falla) {
        // The position in this list is the numeric value of the Campo returned by Controlo. Both
        // must keep the same order, or the focus would go to the wrong field.
        static const char *const campos[] = {
            "COMCodFactura",    "COMCondVenta",  "COMVendedor", "TXTFechaVto", "TXTPeriodicidad",
            "TXTMesReferencia", "TXTImputacion", "TXTCostos",   "TXTANegocio", "COMOperacion"};
        // The rejected field is on this page, while the user may have accepted from the page of
        // lines; the page is shown before the field gets the focus.
        TABDatos->setCurrentIndex(1);
        m_datos->Control(QLatin1String(campos[static_cast<int>(*falla)]))->setFocus();
        return;
    }
    GrabacionRegistro::Resultado grabado;
    {
        Sistema::RelojDeArena reloj;
        grabado = MantenimientoServicios::Grabo(
            m_servicio, m_leidas, MantenimientoServicios::FilasDeLineas(m_lineas), nuevo);
    }
    // When the result asks for a new reading, the stored contract replaces what is on screen and
    // the edit goes on. This is tested before the plain failure, which would leave the old data in
    // place.
    if (grabado.releer() && m_servicio.Leer(m_servicio.CLIENTE(), m_servicio.ITEM(), true)) {
        MuestroServicio();
        return;
    }
    if (!grabado)
        return;
    if (nuevo) {
        LimpioCampos();
        ModoCabecera();
        return;
    }
    VuelvoALaGrilla();
}

// Returns to the resting state: the first tab usable and current, panels disabled and no action
// letter.
void FRMServicios::VuelvoALaGrilla()
{
    CMDAceptar->setEnabled(false);
    TABDatos->setTabEnabled(0, true);
    TABDatos->setCurrentIndex(0);
    PNLCabeza->setEnabled(false);
    PNLDatos->setEnabled(false);
    m_letra.clear();
    // The condition is empty only until the first Continuo; before that there is no open query to
    // refresh.
    if (!m_estado.where.isEmpty())
        RutinasGrilla::RefrescoGrilla(m_estado);
}

void FRMServicios::Cancelo()
{
    VentanaLista::Cancelo(*this, *TABDatos, *m_consultaRapida, [this] { VuelvoALaGrilla(); });
}

// Decides what Enter does in each control: leave it to the control, stay, or go on to the next
// one, which is the default.
EfectoEnter FRMServicios::AlEnter(QWidget *control)
{
    if (control == m_tabla->Vista())
        return EfectoEnter::DelControl;
    if (control == m_lineasGrilla->Vista()) {
        // Enter on a line goes to the editor, which already holds that line because the selection
        // loaded it.
        m_editor->Control(QStringLiteral("TXTConcepto"))->setFocus();
        return EfectoEnter::Queda;
    }
    if (control == TXTCliente) {
        // A text with the wildcard looks the customer up by name under the field.
        const QPoint abajo = TXTCliente->mapTo(this, QPoint(0, TXTCliente->height()));
        // The search by description comes first, because MuestroCliente would try to complete the
        // text as if it were a code.
        if (RutinasGrilla::BuscoPorDescripcion(*this, m_estadoConsulta, QLatin1Char('C'),
                                               *TXTCliente, QStringLiteral("SE"), abajo.x(),
                                               abajo.y()))
            return EfectoEnter::Queda;
        if (!MuestroCliente())
            return EfectoEnter::Queda;
        // As in AceptoCabecera, the customer's sale condition is proposed as soon as the customer
        // is known.
        m_datos->Control<ComboMultiColumna>(QStringLiteral("COMCondVenta"))
            ->setValor(m_cliente.CONDVTA().trimmed());
    }
    return EfectoEnter::Siguiente;
}

// Gathers the special keys and focus rules of several controls. Returning true consumes the event;
// the focus cases return nothing early, so the control still receives its own event.
bool FRMServicios::eventFilter(QObject *objeto, QEvent *evento)
{
    // The left-hand tests come first because the cast to QKeyEvent is valid only for a key press.
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress &&
        MenuABM::Tecla(*static_cast<QKeyEvent *>(evento), *m_tabla,
                       [this](const QString &letra) { Procesar(letra); }))
        return true;
    if (objeto == m_lineasGrilla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Insert) {
            NuevaLinea();
            return true;
        }
        if (tecla->key() == Qt::Key_Delete) {
            EliminoLineasElegidas();
            return true;
        }
        // A letter or digit goes to the next line whose column begins with it.
        if (const QString texto = tecla->text(); texto.size() == 1 && texto[0].isLetterOrNumber() &&
                                                 !(tecla->modifiers() & ~Qt::ShiftModifier)) {
            // Shift is the only modifier allowed, so that combinations with Ctrl or Alt keep their
            // usual meaning.
            RutinasGrilla::BuscoPorInicial(texto[0], *m_lineasGrilla);
            return true;
        }
    }
    if (objeto == TXTItem && evento->type() == QEvent::MouseButtonDblClick) {
        TXTItem->setText(ItemCorrelativo());
        return true;
    }
    // On entering an empty start date the contract date is proposed; a valid date is left alone.
    if (objeto == m_datos->Control(QStringLiteral("TXTFechaInicio")) &&
        evento->type() == QEvent::FocusIn &&
        !m_datos->Valor(QStringLiteral("TXTFechaInicio")).toDate().isValid())
        m_datos->setValor(QStringLiteral("TXTFechaInicio"),
                          m_datos->Valor(QStringLiteral("TXTFechaContrato")));
    if (objeto == m_datos->Control(QStringLiteral("COMOperacion")) &&
        evento->type() == QEvent::FocusIn)
        TABDatos->setCurrentIndex(1);
    // The period is checked on leaving the field, except when the focus goes to the cancel button,
    // so that an unfinished value does not prevent leaving the edit.
    if (objeto == m_datos->Control(QStringLiteral("TXTMAUltLiq")) &&
        evento->type() == QEvent::FocusOut && !CMDCancelar->hasFocus()) {
        QString t = m_datos->Valor(QStringLiteral("TXTMAUltLiq")).toString();
        const bool vacio = QString(t).remove(QLatin1Char('/')).trimmed().isEmpty();
        // A day is put in front so that QDate can judge the month: "03/2024" is read as
        // 01/03/2024, while "13/2024" gives an invalid date. A mask with nothing but the slash
        // counts as empty and is accepted.
        const QDate primero =
            QDate::fromString(QStringLiteral("01/") + t, QStringLiteral("dd/MM/yyyy"));
        if (!vacio && !primero.isValid()) {
            Dialogos::MsgBox(QStringLiteral("Mes/Año inválido"), Dialogos::Icono::Exclamacion,
                             windowTitle());
            m_datos->Control(QStringLiteral("TXTMAUltLiq"))->setFocus();
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Saves the choice about expired contracts as the window closes, for the constructor to restore
// next time.
void FRMServicios::closeEvent(QCloseEvent *evento)
{
    RutinasGenerales::GraboOpcionUsuario(
        kSeccionOpciones, QStringLiteral("Vencidos"),
        m_filtro->Valor(QStringLiteral("CHKNoMostrarVencidos")).toBool());
    QWidget::closeEvent(evento);
}
