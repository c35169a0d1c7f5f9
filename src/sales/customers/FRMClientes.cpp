/*
 * Edits customer records: the first tab lists a range of customers and four property tabs show one
 * of them. The fields are described as data, built by Campos::Tabla and tied to m_cliente by
 * column name. MaestroPartes drives the list and the modes, and calls back into this window to
 * read, show, enable or empty a record. MuestroDatos takes the record to the screen; Acepto takes
 * it back through AsignoPropiedades, then has GrabacionCliente check and save it. Mails,
 * jurisdictions, sellers, password and special discounts lie outside the field table, so each
 * needs its own step in both directions.
 */
#include "FRMClientes.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "CamposAuxiliares.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConsultasTablas.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMConsultaClientes.h"
#include "FRMRiesgoCrediticio.h"
#include "GrillaArreglo.h"
#include "GrillaClientes.h"
#include "GrillasDeParte.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "MODBonificacionesKurvel.h"
#include "MaestroPartes.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "RiesgoCrediticio.h"
#include "RutinasDorselCampos.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselPercepcionesGrilla.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTeclado.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablasCombos.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Campos::Tipo;
using CampoGrabacion = GrabacionCliente::Campo;

// Describes a text field: nombre is the key by which Control finds it later, largo its limit in
// characters and columna the record column it is shown from and saved to.
Campos::Campo T(const char *nombre, const QString &etiqueta, int largo, const char *columna)
{
    return {.nombre = QString::fromLatin1(nombre),
            .etiqueta = etiqueta,
            .tipo = Tipo::Texto,
            .largo = largo,
            .columna = QString::fromLatin1(columna)};
}

// The counterpart of T for fields that are not plain text. It sets no length, and only the
// percentages pass a mascara.
Campos::Campo C(const char *nombre, const QString &etiqueta, Tipo tipo, const char *columna,
                const char *mascara = "")
{
    return {.nombre = QString::fromLatin1(nombre),
            .etiqueta = etiqueta,
            .tipo = tipo,
            .mascara = QString::fromLatin1(mascara),
            .columna = QString::fromLatin1(columna)};
}

// The labels hold accented letters in UTF-8. Read as Latin-1, as the field names are, an "ó" would
// come out as two characters.
QString U(const char *texto)
{
    return QString::fromUtf8(texto);
}

bool EnParaguay()
{
    return DatosGenerales.PAIS == QLatin1String("P");
}

bool ConBonificaciones()
{
    return DatosGenerales.NMOD == QLatin1String("KURV");
}

// Takes a zero-based index and names a one-based column: index 0 gives KURVELBON01. The zero is
// fixed text, so the name keeps two digits only up to index 8.
QString Bonificacion(std::size_t i)
{
    return QStringLiteral("KURVELBON0") + QString::number(i + 1);
}

// The accounting fields of the two currencies, line by line: each local one beside its
// foreign one, and what their lookup offers ("CTA" accounts, "CC" cost centres, "AN" business
// areas).
const ConsultasTablas::ParContable kImputaciones[] = {
    {"TXTImputacML", "TXTImputacME", "CTA"},  {"TXTCCostosML", "TXTCCostosME", "CC"},
    {"TXTANegocioML", "TXTANegocioME", "AN"}, {"TXTImputacRML", "TXTImputacRME", "CTA"},
    {"TXTCCostosRML", "TXTCCostosRME", "CC"}, {"TXTANegocioRML", "TXTANegocioRME", "AN"}};

} // namespace

// The order of construction matters. The master builds the list tab first, m_campos then adds the
// property tabs, the combos are loaded next, and the signals are connected after that.
// LimpioCampos comes near the end because it writes to the fields, the grids, the sellers list and
// the auxiliary fields, all of which must exist by then.
FRMClientes::FRMClientes(QWidget *padre)
    : QWidget(padre), m_mails(6, 2), TabDatos(new QTabWidget), m_tabla(new BrowseGrid),
      CMDContinuar(new QPushButton(QStringLiteral("Ac&eptar"))), TBLMails(new GrillaArreglo),
      TBLProvincias(new GrillaArreglo), LSTVendedores(new ListaDeSeleccion),
      TXTClavePersonal(new QLineEdit), LBLDisponible(new QLabel),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMClientes"));
    setWindowTitle(GrabacionCliente::kTitulo);
    m_cliente.setConexionActiva(*ConexionGestion);
    // The callbacks capture this and look controls up only when called, which is why they can be
    // written before the fields exist. The email one dereferences TXTEMail, so it may run only
    // once m_campos is built.
    m_maestro = new MaestroPartes(
        *this, *m_tabla,
        {.tipo = QStringLiteral("C"),
         .seccion = QStringLiteral("CLIENTES"),
         .formulario = QStringLiteral("CL"),
         .barraRenumerar = 10,
         .barraMail = 9,
         .opcionSaldo = QStringLiteral("10")},
        {.continuo = [this] { Continuo(); },
         .email =
             [this] {
                 return qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTEMail")))->text();
             },
         .existe =
             [](const QString &codigo) {
                 // Uses a record of its own, so that looking for a code leaves m_cliente, the
                 // customer being edited, as it is.
                 ClsClientes c;
                 c.setConexionActiva(*ConexionGestion);
                 return c.Existe(codigo);
             },
         .elimino = [this](const QString &codigo) { GrabacionCliente::Elimino(m_cliente, codigo); },
         .auditoRenumeracion = GrabacionCliente::AuditoRenumeracion,
         .esSaldo = GrillaClientes::EsSaldo,
         .select = [](bool verSaldo) { return GrillaClientes::Select(verSaldo); },
         // The credit risk as the user's rights leave the main menu's item for it.
         .menuPropio =
             [](QMenu &menu, const QString &codigo) {
                 // Both the main window and its item may be null. Either case leaves the entry
                 // disabled, as does a blank code, so the menu is still built.
                 const MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
                 const QAction *riesgo = principal != nullptr ? principal->Item(32, 4) : nullptr;
                 menu.addAction(QStringLiteral("Riesgo Crediticio"))
                     ->setEnabled(!codigo.isEmpty() && riesgo != nullptr && riesgo->isEnabled());
             },
         .accionPropia =
             [this](const QString &accion, const QString &codigo) {
                 // True tells the caller that the action was handled here; every code other than
                 // "8" is turned down with false.
                 if (accion != QLatin1String("8"))
                     return false;
                 Sistema::RelojDeArena reloj;
                 FRMRiesgoCrediticio::AbroPara(this, codigo);
                 return true;
             },
         .habilito = [this] { HabilitarCampos(); },
         .leo = [this](const QString &codigo,
                       bool modificar) { return m_cliente.Leer(codigo, modificar); },
         .muestro = [this] { MuestroDatos(); },
         .nuevo = [this](bool copia) { Nuevo(copia); },
         .sinEditar =
             [this] {
                 // Both flags belong to the two grids and are raised when they are edited. They
                 // travel in m_datos to the check and the save, so a record opened afterwards must
                 // not inherit them.
                 m_datos.mailsEditados = false;
                 m_datos.provinciasEditadas = false;
             },
         .codigo = [this] { return m_cliente.NUMERO(); }});
    TabDatos->setObjectName(QStringLiteral("TabDatos"));

    // Tab 0: the range and the grid.
    QWidget *lista = m_maestro->Lista(TXTDHCliente, QStringLiteral("TXTDHCliente"), 7,
                                      *CMDContinuar, [this](int i) { ConsultoRango(i); });
    TabDatos->addTab(lista, QStringLiteral("C&lientes"));
    m_maestro->Columnas(GrillaClientes::Columnas());

    // Tab 1.
    const QString cuit = EtiquetaIdTributaria.isEmpty() ? U("C.U.I.T.") : EtiquetaIdTributaria;
    // Like cuit above, these two names come from the configured labels and fall back to the
    // Argentine ones when blank. region serves twice, for the fiscal address and for the delivery
    // address.
    const QString region = EtiquetaJurisdiccion.isEmpty() ? U("Provincia") : EtiquetaJurisdiccion;
    const QString segundo =
        EtiquetaIngresosBrutos.isEmpty() ? U("Ingresos Brutos") : EtiquetaIngresosBrutos;
    std::vector<Campos::Campo> campos;
    // Stamps the page title on each field before collecting it. The title is also the key of the
    // page, since debajo asks for a page by the text of its tab, so all fields of one page must
    // carry exactly the same string.
    const auto en = [&campos](const QString &pestania, std::vector<Campos::Campo> pagina) {
        for (Campos::Campo &c : pagina) {
            c.pestania = pestania;
            campos.push_back(std::move(c));
        }
    };
    en(U("&Propiedades &1 de 4"),
       {T("TXTNumero", U("&Número"), 7, "NUMERO"),
        T("TXTRazonSocial", U("&Razón Social"), 40, "RAZONSOC"),
        // The address columns hold 30 characters: the fields take no more.
        T("TXTDireccion", U("D&irección"), 30, "DIRECCION"),
        T("TXTLocalidad", U("L&ocalidad"), 30, "LOCALIDAD"),
        T("TXTCodPostal", U("Código &Postal"), 8, "CODPOSTAL"),
        C("COMProvincia", region, Tipo::Combo, "PROVINCIA"),
        C("COMPais", U("&País"), Tipo::Combo, "CODPAIS"),
        C("COMCodImpuesto", U("Código &Impuesto"), Tipo::Combo, "IMPUESTO"),
        T("TXTCuit", cuit, 15, "CUIT"),
        C("COMCodCuit", U("Código ") + cuit, Tipo::Combo, "CODIGOCUIT"),
        T("TXTIngrBrutos", segundo, 15, "IGRBRT"),
        T("TXTTelefonos", U("&Teléfono(s)"), 20, "TELEFONOS"),
        C("TXTDescuento", U("&Bonificación"), Tipo::Numero, "DESCUENTO", "##0.00"),
        C("COMCodFactura", U("Código &Factura"), Tipo::Combo, "CODFACT"),
        C("COMCondVenta", U("Condición &Venta"), Tipo::Combo, "CONDVTA"),
        C("COMTransporte", U("&Transporte"), Tipo::Combo, "TRANSPORTE"),
        C("TXTFechaUltVta", U("Última &Venta"), Tipo::Fecha, "FECULTVTA"),
        T("TXTAgrupamiento", U("A&grupamiento"), 7, "AGRUPA"),
        C("SPNConstancia", U("Constancia ") + cuit, Tipo::Giro, "CONSTANCIA"),
        C("COMVendedor", U("&Vendedor"), Tipo::Combo, "VENDEDOR"),
        C("COMCobrador", U("Co&brador"), Tipo::Combo, "COBRADOR"),
        C("TXTFecInhab", U("&Inhabilitación"), Tipo::Fecha, "FECINHAB"),
        C("COMPrecios", U("L&ista"), Tipo::Combo, "LISTAPREC"),
        C("SPNFacturas", U("Copias &Facturas"), Tipo::Giro, "COPIASFACT"),
        C("SPNRemitos", U("Copias &Remitos"), Tipo::Giro, "COPIASREM"),
        T("TXTNumeroCtaCte", U("&Número Cta.Cte."), 7, "NUMCTACTE"),
        T("TXTCodOtrSis", U("Código Otro &Sistema"), 12, "CODOTRSIS"),
        C("OPTMonEm", U("&Moneda Emisión"), Tipo::Opciones, "MONEMISION"),
        C("CHKFacturable", U("&Facturable"), Tipo::Casilla, "FACTURABLE"),
        C("CHKGeneraEst", U("&Genera Estadísticas"), Tipo::Casilla, "GENERAEST")});

    // Tab 2.
    std::vector<Campos::Campo> segunda = {
        T("TXTEntrega", U("L&ugar de Entrega"),
          DatosGenerales.NMOD == QLatin1String("GOPV") ? 120 : 40, "DOMENTREGA"),
        T("TXTContacto", U("Co&ntacto"), 40, "CONTACTO"),
        T("TXTDiaCobra", U("H&orarios Cobro"), 40, "COBRANZAS"),
        T("TXTLugarCobro", U("&Lugar de Cobro"), 40, "LUGARCOB"),
        T("TXTLLamados", U("H&orarios LLamados"), 40, "LLAMADOS"),
        C("OPTFacCred", U("&Factura de Crédito"), Tipo::Opciones, "GENERAFC"),
        C("CHKAgteRet", U("Agente de &retención"), Tipo::Casilla, "AGENTERET"),
        C("CHKDifCambio", U("No Generar Diferencias de Cambio si cumple las condiciones definidas"),
          Tipo::Casilla, "DIFCAMBIO"),
        C("TXTFecCredito", U("&Fecha"), Tipo::Fecha, "FECCREDITO"),
        C("TXTImpCredito", U("&Importe"), Tipo::Moneda, "IMPCREDITO"),
        C("TXTIvaLiberado", U("% &Liberado"), Tipo::Numero, "IVALIBERAD", "##0.00"),
        C("TXTPercIVA", U("% &Percepción"), Tipo::Numero, "PERCEPIVA", "##0.00"),
        C("TXTFecVtoIVA", U("&Vencimiento Percepción"), Tipo::Fecha, "FECVTOIVA")};
    // Twelve fields that differ only in name, column and label. Their names are used elsewhere:
    // kImputaciones pairs the local with the foreign ones by full name, and LimpioCampos
    // recognises them by the prefixes TXTImputac, TXTCCostos and TXTANegocio. A renamed field has
    // to be changed in those places too.
    for (const auto &[nombre, columna, etiqueta] :
         {std::tuple{"TXTImputacML", "IMPUTACML", "Débito M.L. C&uenta"},
          std::tuple{"TXTCCostosML", "CCOSTOSML", "Débito M.L. Centro C&ostos"},
          std::tuple{"TXTANegocioML", "ANEGOCIOML", "Débito M.L. &Area Negocio"},
          std::tuple{"TXTImputacRML", "IMPUTACRML", "Crédito M.L. C&uenta"},
          std::tuple{"TXTCCostosRML", "CCOSTOSRML", "Crédito M.L. Centro C&ostos"},
          std::tuple{"TXTANegocioRML", "ANEGOCIORML", "Crédito M.L. &Area Negocio"},
          std::tuple{"TXTImputacME", "IMPUTACME", "Débito M.E. C&uenta"},
          std::tuple{"TXTCCostosME", "CCOSTOSME", "Débito M.E. Centro C&ostos"},
          std::tuple{"TXTANegocioME", "ANEGOCIOME", "Débito M.E. &Area Negocio"},
          std::tuple{"TXTImputacRME", "IMPUTACRME", "Crédito M.E. C&uenta"},
          std::tuple{"TXTCCostosRME", "CCOSTOSRME", "Crédito M.E. Centro C&ostos"},
          std::tuple{"TXTANegocioRME", "ANEGOCIORME", "Crédito M.E. &Area Negocio"}})
        segunda.push_back(T(nombre, U(etiqueta), 12, columna));
    en(U("&Propiedades &2 de 4"), std::move(segunda));

    // Tab 3.
    en(U("&Propiedades &3 de 4"),
       {T("TXTEMail", U("E-&Mail"), 50, "EMAIL"), T("TXTWEB", U("&WEB"), 50, "WEB"),
        C("COMFormaCalc", U("Situación"), Tipo::Combo, "CALCPIBPR"),
        T("TXTDireEnt", U("D&irección"), 30, "DIREENT"),
        T("TXTlocEnt", U("L&ocalidad"), 30, "LOCENT"),
        T("TXTCPOEnt", U("Código &Postal"), 8, "CPOENT"),
        C("COMProEnt", region, Tipo::Combo, "PROENT"),
        C("COMPaisEnt", U("&País"), Tipo::Combo, "PAISENT"),
        C("CHKConfEnt", U("&Permitir Modificar en las Opciones de Facturación y Pedidos."),
          Tipo::Casilla, "CONFENT")});

    // Tab 4.
    en(U("&Propiedades &4 de 4"),
       {C("COMCategoria", U("Ca&tegoría del Cliente"), Tipo::Combo, "CATEGORIA"),
        C("COMTipoExportacion", U("&Tipo de Exportación"), Tipo::Combo, "TIPOEXPORTACION"),
        C("COMMonedaExportacion", U("&Moneda de Exportación"), Tipo::Combo, "MONEDAEXPORTACION"),
        C("COMIdiomaComp", U("&Idioma del Comprobante"), Tipo::Combo, "IDIOMACOMP"),
        C("COMIncoterms", U("Cláusula de &Venta (Incoterms)"), Tipo::Combo, "INCOTERMS"),
        T("TXTIDTributaria1", U("Identificación Tributaria 1"), 20, "IDTRIBUTARIA1"),
        T("TXTIDTributaria2", U("Identificación Tributaria 2"), 20, "IDTRIBUTARIA2")});
    for (Campos::Campo &c : campos) {
        // One letter for each option, in the order in which the texts are added further down: L
        // Local, E Extranjera, O Según M.Origen, and N No Emitir, S Emitir Siempre, V Emitir Según
        // Vencimiento. Reordering only one of the two lists would pair a stored letter with the
        // wrong text.
        if (c.nombre == QLatin1String("OPTMonEm"))
            c.letras = QStringLiteral("LEO");
        else if (c.nombre == QLatin1String("OPTFacCred"))
            c.letras = QStringLiteral("NSV");
        // In Paraguay the credit-invoice option and the withholding box are not kept.
        if (EnParaguay() &&
            (c.nombre == QLatin1String("OPTFacCred") || c.nombre == QLatin1String("CHKAgteRet")))
            c.columna.clear();
    }
    // From here on Control finds fields; until now it answers null for every name. The vector is
    // moved away, so later code reads the descriptions through Definiciones.
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos), TabDatos);
    RutinasGenerales::LimitoAColumnas(*m_campos, QStringLiteral("CLIENTES"));
    // Adds a control below the fields of a page. The number is the tab index, and since tab 0 is
    // the list, 1 to 4 are the property pages.
    const auto debajo = [this](int pagina, QWidget *control) {
        m_campos->Pagina(TabDatos->tabText(pagina))->layout()->addWidget(control);
    };
    LBLDisponible->setObjectName(QStringLiteral("LBLDisponible"));
    // A QLabel does not paint its Window colour by itself; without this the red or green set by
    // MuestroDisponible would not show.
    LBLDisponible->setAutoFillBackground(true);
    debajo(2, LBLDisponible);
    TBLMails->setObjectName(QStringLiteral("TBLMails"));
    TBLProvincias->setObjectName(QStringLiteral("TBLProvincias"));
    debajo(3, TBLMails);
    debajo(3, TBLProvincias);
    LSTVendedores->setObjectName(QStringLiteral("LSTVendedores"));
    // Lets several rows be marked at once with plain clicks, as VendedoresMarcados expects when it
    // collects them.
    LSTVendedores->setSelectionMode(QAbstractItemView::MultiSelection);
    TXTClavePersonal->setObjectName(QStringLiteral("TXTClavePersonal"));
    // The personal password is never shown: the field only says whether one is kept, and a
    // new one is made by a double click (or typed) and saved in its stored form.
    TXTClavePersonal->setEchoMode(QLineEdit::Password);
    TXTClavePersonal->setMaxLength(10);
    TXTClavePersonal->setToolTip(U("Haga doble click para generar una clave personal al azar"));
    // The filter makes a new password on a double click and picks up a typed one on key release.
    TXTClavePersonal->installEventFilter(this);
    auto *vendedores = new QLabel(U("Vendedor Principal y Alternativos"));
    vendedores->setObjectName(QStringLiteral("LBLVendedores"));
    debajo(4, vendedores);
    debajo(4, LSTVendedores);
    auto *clave = new QLabel(U("Clave &Personal"));
    // Besides giving Alt+P its target, the buddy link is how HabilitarCampos finds this label when
    // the password is to be hidden; the label has no object name.
    clave->setBuddy(TXTClavePersonal);
    debajo(4, clave);
    debajo(4, TXTClavePersonal);
    m_auxiliares = new CamposAuxiliares(QStringLiteral("C"));
    debajo(4, m_auxiliares);

    QHBoxLayout *botones = Botonera(CMDAceptar, CMDCancelar, {CMDContinuar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TabDatos, 1);
    todo->addLayout(botones);
    RutinasGenerales::InicializoFormulario(this);

    // The lists of the fields.
    const auto combo = [this](const char *nombre) {
        return qobject_cast<ComboMultiColumna *>(Control(QString::fromLatin1(nombre)));
    };
    // Each row holds the control's name and then the arguments of CargoComboTablas, in the order
    // of the call below. A combo that is not found is skipped.
    const std::tuple<const char *, const char *, int, int, const char *> familias[] = {
        {"COMProvincia", "03", 2, 20, ""},        {"COMPais", "28", 3, 30, ""},
        {"COMCodImpuesto", "02", 2, 15, "IC"},    {"COMCodCuit", "21", 2, 15, ""},
        {"COMCodFactura", "12", 2, 15, "CF"},     {"COMCondVenta", "08", 2, 20, "V"},
        {"COMTransporte", "07", 3, 30, ""},       {"COMPrecios", "20", 2, 15, ""},
        {"COMMonedaExportacion", "33", 3, 30, ""}};
    for (const auto &[nombre, familia, codigo, texto, filtro] : familias)
        if (ComboMultiColumna *c = combo(nombre))
            RutinasDorsel::CargoComboTablas(*c, QString::fromLatin1(familia), codigo, texto,
                                            QString::fromLatin1(filtro));
    // The delivery combos are copies, so this has to come after the loop that loads their sources.
    // "Sin Definir" is added after the copy and so reaches only COMProEnt: a delivery address may
    // lack a province of its own.
    RutinasDorsel::CopioCombo(*combo("COMProvincia"), *combo("COMProEnt"));
    combo("COMProEnt")->AddItem(QStringLiteral(";Sin Definir"));
    RutinasDorsel::CopioCombo(*combo("COMPais"), *combo("COMPaisEnt"));
    RutinasSarvel::CargoComboVendedores(*combo("COMVendedor"));
    RutinasSarvel::CargoComboVendedores(*combo("COMCobrador"));
    RutinasSarvel::CargoListaVendedores(*LSTVendedores);
    RutinasDorsel::CargoComboCalculoPercepcion(*combo("COMFormaCalc"));
    RutinasDorsel::CargoComboIncoterms(*combo("COMIncoterms"));
    RutinasDorsel::CargoComboTipoExportacion(*combo("COMTipoExportacion"));
    // Entries are written as code, semicolon, text. The code is what Valor returns and setValor
    // looks for: porCategoria compares it with "D" and "V", and LimpioCampos sets "C".
    for (const char *c : {"C;Cliente", "D;Distribuidor", "V;Vendedor"})
        combo("COMCategoria")->AddItem(QString::fromLatin1(c));
    combo("COMCategoria")->setListIndex(0);
    for (const char *i : {"E;Español", "I;Inglés", "P;Portugues"})
        combo("COMIdiomaComp")->AddItem(QString::fromUtf8(i));
    combo("COMIdiomaComp")->setListIndex(0);
    for (const auto &[nombre, textos] :
         {std::pair{"OPTMonEm", QStringList{U("Local"), U("Extranjera"), U("Según M.Origen")}},
          std::pair{"OPTFacCred", QStringList{U("No Emitir"), U("Emitir Siempre"),
                                              U("Emitir Según Vencimiento")}}})
        if (auto *o = qobject_cast<ListaOpciones *>(Control(QString::fromLatin1(nombre)))) {
            for (const QString &t : textos)
                o->AddItem(t);
            o->setListIndex(0);
        }
    // Credit invoices and withholding agents do not apply in Paraguay; the VAT data and the
    // gross-income perceptions only in Argentina, where the tax ids take only their own
    // characters.
    if (EnParaguay())
        for (const char *nombre : {"OPTFacCred", "CHKAgteRet"})
            m_campos->Oculto(QString::fromLatin1(nombre));
    if (!GrabacionCliente::EnArgentina()) {
        for (const char *nombre : {"TXTIvaLiberado", "TXTPercIVA", "TXTFecVtoIVA", "COMFormaCalc"})
            m_campos->Oculto(QString::fromLatin1(nombre));
        TBLProvincias->setVisible(false);
    }
    RutinasDorsel::ConfiguroCampoCUIT(
        *qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTCuit"))), DatosGenerales.PAIS);
    RutinasDorsel::ConfiguroCampoIIBB(
        *qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTIngrBrutos"))), DatosGenerales.PAIS);
    // The mail callback reads the field when it is called, so it gives the address as typed so far
    // and not the one last saved.
    GrillasDeParte::Preparo(
        *this, QStringLiteral("C"), *TBLMails, m_mails, m_datos.mailsEditados, *TBLProvincias,
        m_datos.provincias, m_datos.provinciasEditadas,
        [this] { return qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTEMail")))->text(); });
    // Sets the starting country from the letter in PAIS: "U" gives 225, and a letter missing from
    // the list gives 200. This is done just once, since LimpioCampos keeps COMPais; a new customer
    // therefore starts with the country last on screen.
    if (auto *pais = combo("COMPais")) {
        const std::pair<const char *, const char *> codigos[] = {
            {"B", "202"}, {"Z", "203"}, {"C", "208"}, {"M", "218"},
            {"P", "221"}, {"R", "222"}, {"U", "225"}};
        QString codigo = QStringLiteral("200");
        for (const auto &[letra, c] : codigos)
            if (DatosGenerales.PAIS == QLatin1String(letra))
                codigo = QString::fromLatin1(c);
        pais->setValor(codigo);
    }

    m_maestro->Conecto(*TabDatos, *CMDAceptar, *Control(QStringLiteral("TXTNumero")),
                       *Control(QStringLiteral("TXTRazonSocial")));
    // The keys arrive at the inner view and not at the grid around it, so the filter goes on the
    // view; eventFilter compares with the same object.
    TBLProvincias->Vista()->installEventFilter(this);
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMClientes::Continuo);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMClientes::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, m_maestro, &MaestroPartes::Cancelo);
    // The available balance follows the limit as it is typed. Filling the field from code fires
    // this as well, which is why the balances must be set before the field is.
    if (auto *credito = qobject_cast<EditNumero *>(Control(QStringLiteral("TXTImpCredito"))))
        connect(credito, &QLineEdit::textChanged, this, &FRMClientes::MuestroDisponible);
    // The double clicks, the completion of codes, the copying of addresses and the discount window
    // are all handled in eventFilter. A field left out of this list would take no part in them,
    // whatever that method says about it.
    for (const char *nombre :
         {"TXTNumero", "TXTEMail", "TXTWEB", "TXTNumeroCtaCte", "TXTCodOtrSis", "TXTDireccion",
          "TXTLocalidad", "TXTCodPostal", "COMProvincia", "COMPais", "TXTDireEnt", "TXTDescuento"})
        Control(QString::fromLatin1(nombre))->installEventFilter(this);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, CMDCancelar);
    // The discount is a percentage.
    RutinasGenerales::ControloRango(
        *this, *qobject_cast<EditNumero *>(Control(QStringLiteral("TXTDescuento"))), 0, 100,
        CMDCancelar);
    // The fields' lookups: the customers' business lines on the code, the customers on the
    // current-account code, the accounting on the accounts, cost centres and business areas.
    auto *numero = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTNumero")));
    AlClicDerecho(numero, [numero](Qt::KeyboardModifiers) {
        if (numero->isEnabled())
            RutinasPemrin::ConsultoTablas(*numero, QStringLiteral("SI821"), 6, 20);
    });
    auto *cuenta = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTNumeroCtaCte")));
    AlClicDerecho(cuenta, [cuenta](Qt::KeyboardModifiers) {
        if (cuenta->isEnabled())
            RutinasPemrin::ConsultoGeneral(*cuenta, QStringLiteral("C"));
    });
    ConsultasTablas::ConConsultasContables(kImputaciones, [this](const QString &nombre) {
        return qobject_cast<QLineEdit *>(Control(nombre));
    });
    // The keyboard goes on from tab to tab; to the order data only while a customer is edited.
    RutinasGenerales::PestaniasSiguenAlFoco(
        *TabDatos, [this](int pagina) { return pagina != 4 || !TabDatos->isTabEnabled(0); });
    // The sellers list is for distributors and sellers; the provinces for a perception form.
    auto *categoria = qobject_cast<ComboMultiColumna *>(Control(QStringLiteral("COMCategoria")));
    auto *rotuloVendedores = findChild<QLabel *>(QStringLiteral("LBLVendedores"));
    // Enables the sellers and their label together. Only the widgets change: the marks stay, so
    // going back to "D" or "V" finds them as they were.
    const auto porCategoria = [this, categoria, rotuloVendedores] {
        const bool conVendedores = QStringList{"D", "V"}.contains(categoria->Valor());
        LSTVendedores->setEnabled(conVendedores);
        rotuloVendedores->setEnabled(conVendedores);
    };
    // A right click on the sellers marks them all, or none when the first one was marked.
    AlClicDerecho(LSTVendedores, [this](Qt::KeyboardModifiers) {
        if (LSTVendedores->isEnabled())
            RutinasDorsel::AlternoSeleccionLista(*LSTVendedores);
    });
    connect(categoria, &QComboBox::currentIndexChanged, this, porCategoria);
    auto *forma = qobject_cast<ComboMultiColumna *>(Control(QStringLiteral("COMFormaCalc")));
    // The provinces can be used with any form except "N" and blank; blank also covers a combo with
    // no row chosen.
    const auto porForma = [this, forma] {
        const QString valor = forma->Valor().trimmed();
        TBLProvincias->setEnabled(!valor.isEmpty() && valor != QLatin1String("N"));
    };
    connect(forma, &QComboBox::currentIndexChanged, this, porForma);
    // Both are run once by hand, because the combos received their first values before the
    // connections were made and no signal has set these states yet.
    porCategoria();
    porForma();
    CMDAceptar->setEnabled(false);
    LimpioCampos();
    TabDatos->setCurrentIndex(0);
}

FRMClientes::~FRMClientes() = default;

// Names are plain strings that the compiler cannot check, and many callers use the result without
// testing it. Renaming a field means changing every place that spells its name.
QWidget *FRMClientes::Control(const QString &nombre) const
{
    // The range's fields filter their events before the tabs' fields are built.
    return m_campos != nullptr ? m_campos->Control(nombre) : nullptr;
}

bool FRMClientes::VerSaldo() const
{
    return m_maestro->VerSaldo();
}

const EstadoGrilla &FRMClientes::Estado() const
{
    return m_maestro->Estado();
}

void FRMClientes::Continuo()
{
    m_maestro->Continuo(TXTDHCliente[0]->text(), TXTDHCliente[1]->text());
}

void FRMClientes::ProcesoOpcion(const QString &codigo)
{
    m_maestro->Accion(codigo);
}

const QString &FRMClientes::Modo() const
{
    return m_maestro->Modo();
}

// Prepares the screen for a new customer, either empty or starting from the one shown. In both
// cases the record is emptied last, so that whatever is saved comes from the fields and not from
// the earlier customer.
void FRMClientes::Nuevo(bool copia)
{
    if (copia) {
        // What belongs to one customer alone: its codes, its last sale, its disabling date and,
        // just below, its password. The other fields, the mails, the provinces and the marked
        // sellers are left on screen as the start of the copy.
        for (const char *nombre :
             {"TXTNumero", "TXTNumeroCtaCte", "TXTCodOtrSis", "TXTFechaUltVta", "TXTFecInhab"})
            m_campos->setValor(QString::fromLatin1(nombre), QVariant());
        TXTClavePersonal->clear();
        TXTClavePersonal->setPlaceholderText({});
        m_claveNueva.clear();
    } else {
        LimpioCampos();
    }
    // What the copy keeps of the customer shown stays in the fields; the record starts anew.
    m_cliente.Limpiar();
}

// Applies the blocks kept for this form. It only takes away, by disabling or hiding, and never
// enables, so whatever is to be usable must have been enabled before it runs.
void FRMClientes::HabilitarCampos()
{
    // The number is the one-based position of the block in the text. One position can bar several
    // fields: 8 covers the credit date and amount, and 14 all the export fields listed here.
    const std::pair<int, const char *> bloqueables[] = {
        {4, "TXTDescuento"},     {5, "COMPrecios"},          {6, "TXTFecInhab"},
        {7, "COMCondVenta"},     {8, "TXTFecCredito"},       {8, "TXTImpCredito"},
        {11, "COMCategoria"},    {14, "COMTipoExportacion"}, {14, "COMMonedaExportacion"},
        {14, "COMIdiomaComp"},   {14, "COMIncoterms"},       {14, "TXTIDTributaria1"},
        {14, "TXTIDTributaria2"}};
    const auto barrado = [this](int posicion) {
        // With blocks "NNNS", position 4 reads "S" and bars the discount. A text shorter than the
        // position yields an empty piece, which counts as not barred.
        return m_maestro->Bloqueos().mid(posicion - 1, 1) == QLatin1String("S");
    };
    for (const auto &[posicion, nombre] : bloqueables)
        if (barrado(posicion))
            Control(QString::fromLatin1(nombre))->setEnabled(false);
    if (barrado(12))
        TXTClavePersonal->setEnabled(false);
    // Position 12 leaves the password in view but disabled, while 13 removes it altogether. Its
    // label must go too, or a caption with no field would remain.
    if (barrado(13)) {
        TXTClavePersonal->setVisible(false);
        for (QLabel *etiqueta : findChildren<QLabel *>())
            if (etiqueta->buddy() == TXTClavePersonal)
                etiqueta->setVisible(false);
    }
}

void FRMClientes::LimpioCampos()
{
    // The balances go first: clearing TXTImpCredito below can fire MuestroDisponible, which would
    // otherwise subtract the previous customer's debt.
    m_saldoML = m_saldoME = m_valoresML = m_valoresME = 0;
    // The fields that keep what was shown before: the lists and boxes of the customer's
    // classification, its accounts and its export data.
    static const QStringList kSeQuedan = {
        "COMProvincia",         "COMPais",       "COMCodImpuesto", "COMCodFactura",
        "COMCondVenta",         "COMTransporte", "COMPrecios",     "COMVendedor",
        "COMCobrador",          "OPTMonEm",      "CHKFacturable",  "CHKGeneraEst",
        "OPTFacCred",           "CHKAgteRet",    "CHKDifCambio",   "CHKConfEnt",
        "COMCodCuit",           "COMProEnt",     "COMPaisEnt",     "COMTipoExportacion",
        "COMMonedaExportacion", "COMIncoterms"};
    for (const Campos::Campo &c : m_campos->Definiciones()) {
        if (kSeQuedan.contains(c.nombre) || c.nombre.startsWith(QLatin1String("TXTImputac")) ||
            c.nombre.startsWith(QLatin1String("TXTCCostos")) ||
            c.nombre.startsWith(QLatin1String("TXTANegocio")))
            continue;
        // The counters start at 1 and the rest are blanked. Combos are passed over because those
        // not in the list above, COMFormaCalc, COMCategoria and COMIdiomaComp, get their own
        // defaults right after the loop. A combo added to the tabs needs either an entry in the
        // list or a default there.
        if (c.tipo == Tipo::Giro)
            m_campos->setValor(c.nombre, 1);
        else if (c.tipo != Tipo::Combo)
            m_campos->setValor(c.nombre, QVariant());
    }
    // When this changes the choice, porForma runs and disables the provinces; the category below
    // does the same to the sellers through porCategoria.
    m_campos->setValor(QStringLiteral("COMFormaCalc"), QStringLiteral("N"));
    m_campos->setValor(QStringLiteral("COMCategoria"), QStringLiteral("C"));
    m_campos->setValor(QStringLiteral("COMIdiomaComp"), QStringLiteral("E"));
    TXTClavePersonal->clear();
    TXTClavePersonal->setPlaceholderText({});
    m_claveNueva.clear();
    MarcoVendedores({});
    GrillasDeParte::Vacio(*TBLMails, m_mails, *TBLProvincias, m_datos.provincias);
    m_auxiliares->Limpio();
    m_bonificaciones.fill(0);
    MuestroDisponible();
}

// Takes the record just read to the screen. The balances are worked out before the fields are
// filled, because writing the credit limit fires MuestroDisponible, which uses them. The closing
// call is still needed: when two customers have the same limit the text does not change and no
// signal comes.
void FRMClientes::MuestroDatos()
{
    const QString numero = m_cliente.NUMERO().trimmed();
    RutinasDorsel::CalculoSaldoCliente(numero, m_saldoML, m_saldoME);
    // Despite its name this is a null QDate when it is passed, not the current day.
    QDate hoy;
    RutinasDorsel::CalculoValoresCliente(numero, hoy, m_valoresML, m_valoresME);
    m_campos->Muestro(m_cliente);
    // Kept from the record before the user can touch the combo, so the check and the save can tell
    // the tax code that was shown from the one chosen.
    m_datos.impuestoMostrado = m_cliente.IMPUESTO();
    // A category outside the three known ones is shown as "C". The record itself changes only when
    // AsignoPropiedades reads the field back.
    if (!QStringList{"C", "D", "V"}.contains(m_cliente.CATEGORIA()))
        m_campos->setValor(QStringLiteral("COMCategoria"), QStringLiteral("C"));
    // The password stays unknown to the window: it only says that one is kept.
    m_claveNueva.clear();
    TXTClavePersonal->clear();
    TXTClavePersonal->setPlaceholderText(
        m_cliente.Propiedad(QStringLiteral("CLAVEPERSONAL")).toString().trimmed().isEmpty()
            ? QString()
            : U("(asignada)"));
    RutinasDorsel::GrillaMails mails{};
    RutinasDorsel::LeoMailsCliProv(numero, mails, m_datos.mailsLeidos);
    // Six rows by two columns, the size given to m_mails in the constructor and used again when
    // AsignoPropiedades copies the other way. The three places have to change together.
    for (int f = 0; f < 6; ++f)
        for (int c = 0; c < 2; ++c)
            m_mails(f, c) = mails[std::size_t(f)][std::size_t(c)];
    TBLMails->Refresco();
    // Emptied before reading, so that nothing of the customer shown earlier remains in the rows
    // the new one does not fill.
    GrillasDeParte::VacioJurisdicciones(m_datos.provincias);
    RutinasDorsel::LeoJurisdiccionesPercepcion(numero, m_datos.provincias,
                                               m_datos.provinciasLeidas);
    TBLProvincias->Refresco();
    RutinasDorsel::TotalizoProvincias(*TBLProvincias, m_datos.provincias);
    MarcoVendedores(GrabacionCliente::VendedoresAlternativos(numero, m_cliente.CATEGORIA(),
                                                             m_datos.vendedoresLeidos));
    m_auxiliares->Muestro(m_cliente);
    // Without these discounts the array keeps the zeros from LimpioCampos, and neither this method
    // nor AsignoPropiedades touches the KURVELBON columns.
    if (ConBonificaciones())
        for (std::size_t i = 0; i < m_bonificaciones.size(); ++i)
            m_bonificaciones[i] = m_cliente.Propiedad(Bonificacion(i)).toDouble();
    MuestroDisponible();
}

// False when a typed personal password cannot be stored: nothing is saved without it.
bool FRMClientes::AsignoPropiedades()
{
    m_campos->Tomo(m_cliente);
    // The field table saves the country's code in CODPAIS; its name goes to a separate property,
    // taken from the second column and cut to 20 characters. With no row chosen the name is
    // emptied, so an old one does not stay beside a missing code.
    if (auto *pais = qobject_cast<ComboMultiColumna *>(Control(QStringLiteral("COMPais"))))
        m_cliente.setPAIS(pais->currentIndex() >= 0
                              ? pais->Columna(pais->currentIndex(), 1).trimmed().left(20)
                              : QString());
    m_auxiliares->Asigno(m_cliente);
    if (ConBonificaciones())
        for (std::size_t i = 0; i < m_bonificaciones.size(); ++i)
            m_cliente.setPropiedad(Bonificacion(i), m_bonificaciones[i]);
    // Empty means that no password was typed or generated, and the stored one is left alone. A
    // failure returns before m_datos is filled: m_cliente already has the new field values by
    // then, so the caller must not go on to save.
    if (!m_claveNueva.isEmpty()) {
        const auto forma = GrabacionCliente::CodificoClave(m_claveNueva);
        if (!forma)
            return false;
        m_cliente.setPropiedad(QStringLiteral("CLAVEPERSONAL"), *forma);
    }
    m_datos.modo = Modo();
    m_datos.codigoCuitOfrecido = Control(QStringLiteral("COMCodCuit"))->isVisibleTo(this) &&
                                 Control(QStringLiteral("COMCodCuit"))->isEnabled();
    m_datos.vendedores = VendedoresMarcados();
    for (int f = 0; f < 6; ++f)
        for (int c = 0; c < 2; ++c)
            m_datos.mails[std::size_t(f)][std::size_t(c)] = m_mails(f, c);
    return true;
}

// Marks exactly the sellers given and unmarks the rest; an empty list just clears. The rows read
// as code, " - ", name, so "12 - Norte" is compared as "12".
void FRMClientes::MarcoVendedores(const QStringList &codigos)
{
    LSTVendedores->clearSelection();
    bool primero = true;
    for (int i = 0; i < LSTVendedores->ListCount(); ++i) {
        const QString codigo =
            LSTVendedores->List(i).section(QStringLiteral(" - "), 0, 0).trimmed();
        if (codigos.contains(codigo)) {
            LSTVendedores->setSelected(i, true);
            // exchange returns true only the first time, so the first marked row becomes the
            // current one and later matches leave it there.
            if (std::exchange(primero, false))
                LSTVendedores->setListIndex(i);
        }
    }
}

QStringList FRMClientes::VendedoresMarcados() const
{
    QStringList codigos;
    // Undoes what MarcoVendedores does. A marked row without the separator is skipped, because
    // section would return its whole text as if it were a code.
    for (int i = 0; i < LSTVendedores->ListCount(); ++i)
        if (LSTVendedores->Selected(i) && LSTVendedores->List(i).contains(QStringLiteral(" - ")))
            codigos << LSTVendedores->List(i).section(QStringLiteral(" - "), 0, 0).trimmed();
    return codigos;
}

// Works out what the customer can still buy and colours the label by it. It runs on every change
// of the limit and after the balances are loaded or cleared, so it relies on the stored balances
// and does not query them again.
void FRMClientes::MuestroDisponible()
{
    const auto *credito = qobject_cast<EditNumero *>(Control(QStringLiteral("TXTImpCredito")));
    const double cotizacion = DatosGenerales.CotizacionDia;
    // Foreign amounts are converted at the day's rate. If LimiteLocal gives 1000, with 200 of
    // local account, 100 of local values and 10 foreign at a rate of 50, then 1000 - 200 - 100 -
    // 500 leaves 200. A missing limit field counts as 0.
    const double disponible = RutinasGenerales::RedondeoImportes(
        RiesgoCrediticio::LimiteLocal(credito ? credito->Valor() : 0) - m_saldoML - m_valoresML -
        (m_saldoME + m_valoresME) * cotizacion);
    const auto formato = [](double v) {
        return RutinasGenerales::FormateoPatron(RutinasGenerales::RedondeoImportes(v),
                                                DatosGenerales.FormatoImportes)
            .trimmed();
    };
    LBLDisponible->setText(U("Saldo Disponible ") + formato(disponible));
    LBLDisponible->setToolTip(U("Saldo CtaCte: ") + formato(m_saldoML + m_saldoME * cotizacion) +
                              U("  Saldo Valores: ") +
                              formato(m_valoresML + m_valoresME * cotizacion));
    // Exactly 0 already counts as used up and shows red. The normal text colour is taken from the
    // window's palette, since the label's own may still hold the white of an earlier red state.
    QPalette paleta = LBLDisponible->palette();
    paleta.setColor(QPalette::Window,
                    disponible <= 0 ? QColor(0xFF, 0, 0) : QColor(0x80, 0xFF, 0x80));
    paleta.setColor(QPalette::WindowText,
                    disponible <= 0 ? QColor(Qt::white) : palette().color(QPalette::WindowText));
    LBLDisponible->setPalette(paleta);
}

// Turns the field named by the check into the control that gets the focus. The provinces and the
// sellers are answered apart because they are not in the field table, where Control looks. Any
// value without a row falls back to the customer's code, so a new value of the enumeration needs
// its row here.
QWidget *FRMClientes::Campo(GrabacionCliente::Campo campo) const
{
    static const std::pair<CampoGrabacion, const char *> kCampos[] = {
        {CampoGrabacion::Numero, "TXTNumero"},
        {CampoGrabacion::RazonSocial, "TXTRazonSocial"},
        {CampoGrabacion::Cuit, "TXTCuit"},
        {CampoGrabacion::Transporte, "COMTransporte"},
        {CampoGrabacion::Provincia, "COMProvincia"},
        {CampoGrabacion::Pais, "COMPais"},
        {CampoGrabacion::CodImpuesto, "COMCodImpuesto"},
        {CampoGrabacion::CodFactura, "COMCodFactura"},
        {CampoGrabacion::CondVenta, "COMCondVenta"},
        {CampoGrabacion::Precios, "COMPrecios"},
        {CampoGrabacion::Vendedor, "COMVendedor"},
        {CampoGrabacion::Cobrador, "COMCobrador"},
        {CampoGrabacion::CodCuit, "COMCodCuit"},
        {CampoGrabacion::NumeroCtaCte, "TXTNumeroCtaCte"},
        {CampoGrabacion::IngrBrutos, "TXTIngrBrutos"}};
    if (campo == CampoGrabacion::Provincias)
        return TBLProvincias;
    if (campo == CampoGrabacion::Vendedores)
        return LSTVendedores;
    for (const auto &[c, nombre] : kCampos)
        if (c == campo)
            return Control(QString::fromLatin1(nombre));
    return Control(QStringLiteral("TXTNumero"));
}

// Three steps, each reached only if the one before succeeds: fields to record, check, save. The
// button is disabled during them so that a second press cannot start another save, and every way
// out has to enable it again.
void FRMClientes::Acepto()
{
    CMDAceptar->setEnabled(false);
    // The password could not be encoded. Its tab is brought forward before the focus is set,
    // because a control on a hidden page cannot take it.
    if (!AsignoPropiedades()) {
        CMDAceptar->setEnabled(true);
        TabDatos->setCurrentIndex(4);
        TXTClavePersonal->setFocus();
        return;
    }
    // An empty answer means that everything passed. Otherwise it carries the tab and the field to
    // correct, and nothing is saved.
    if (const auto foco = GrabacionCliente::Controlo(m_cliente, m_datos)) {
        CMDAceptar->setEnabled(true);
        TabDatos->setCurrentIndex(foco->pestania);
        Campo(foco->campo)->setFocus();
        return;
    }
    GrabacionRegistro::Resultado grabado;
    {
        // The inner block ends this object as soon as the save returns, before Grabado acts on the
        // result.
        Sistema::RelojDeArena reloj;
        grabado = GrabacionCliente::Grabo(m_cliente, m_datos);
    }
    CMDAceptar->setEnabled(true);
    m_maestro->Grabado(grabado);
}

void FRMClientes::GeneroClave()
{
    // Set directly because setText causes no key release, the event by which eventFilter picks up
    // a typed password. Nothing reaches the record until AsignoPropiedades encodes it.
    m_claveNueva = GrabacionCliente::GeneroClave();
    TXTClavePersonal->setText(m_claveNueva);
    // Shown once, for the user to pass it on; only its stored form is kept.
    Dialogos::MsgBox(U("La nueva Clave Personal del cliente es:\n\n") + m_claveNueva +
                         U("\n\nComuníquela al cliente: no volverá a mostrarse."),
                     Dialogos::Icono::Informacion, windowTitle());
}

EfectoEnter FRMClientes::AlEnter(QWidget *control)
{
    // In the grids Enter is left to the grid itself.
    if (control == m_tabla->Vista() || control == TBLMails->Vista() ||
        control == TBLProvincias->Vista())
        return EfectoEnter::DelControl;
    auto *numero = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTNumero")));
    // The code is completed here because its FocusOut comes only once the focus moves, too late
    // for this test. The search then runs on the full code, and a code already in use keeps the
    // user in the field.
    if (control == numero && Modo() == QLatin1String("N")) {
        RutinasSarvel::CompletoCodigoNiveles(*numero, QStringLiteral("C"));
        if (m_cliente.Existe(numero->text(), true))
            return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Gathers the special behaviour of the fields. Double clicks that are handled return true, so the
// line edit does not also select a word. The rules for leaving a field let the event go on,
// because the field still has to process its own loss of focus. One event can therefore meet
// several of the rules below: leaving the code, for instance, passes the completion, the address
// copy and the discount test.
bool FRMClientes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TBLProvincias->Vista() && evento->type() == QEvent::KeyPress)
        return TeclaProvincias(*static_cast<QKeyEvent *>(evento));
    auto *campo = qobject_cast<QLineEdit *>(objeto);
    const bool codigo = campo == TXTDHCliente[0] || campo == TXTDHCliente[1] ||
                        campo == Control(QStringLiteral("TXTNumero")) ||
                        campo == Control(QStringLiteral("TXTNumeroCtaCte"));
    // The focus has already moved when this event arrives. Going to the cancel button leaves the
    // code as typed, and a blank one is not completed.
    if (codigo && evento->type() == QEvent::FocusOut && !CMDCancelar->hasFocus() &&
        !campo->text().trimmed().isEmpty())
        RutinasSarvel::CompletoCodigoNiveles(*campo, QStringLiteral("C"));
    if (evento->type() == QEvent::MouseButtonDblClick && campo != nullptr) {
        const auto *numero = qobject_cast<QLineEdit *>(Control(QStringLiteral("TXTNumero")));
        // Tab 0 is disabled while a customer is being edited, so a double click makes a new
        // password only then and not while browsing.
        if (campo == TXTClavePersonal && TXTClavePersonal->isEnabled() &&
            !TabDatos->isTabEnabled(0)) {
            GeneroClave();
            return true;
        }
        if (campo == TXTDHCliente[1]) {
            campo->setText(TXTDHCliente[0]->text());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        // Customers often keep their own number in these two fields, so a double click copies the
        // code into them, replacing what they held.
        if (campo == Control(QStringLiteral("TXTNumeroCtaCte")) ||
            campo == Control(QStringLiteral("TXTCodOtrSis"))) {
            campo->setText(numero->text());
            return true;
        }
        // Proposes the next code from the one typed. An empty proposal leaves the text as it was,
        // but the double click is used up either way.
        if (campo == numero && numero->isEnabled()) {
            const QString propuesto = RutinasDorsel::PropongoProximoCodigo(
                QStringLiteral("C"), numero->text(), m_cliente.NUMERO());
            if (!propuesto.isEmpty())
                campo->setText(propuesto);
            return true;
        }
        // Runs the same action as the option "7" of the master. With a blank address the event
        // goes on as an ordinary double click.
        if (campo == Control(QStringLiteral("TXTEMail")) && !campo->text().trimmed().isEmpty()) {
            ProcesoOpcion(QStringLiteral("7"));
            return true;
        }
        if (campo == Control(QStringLiteral("TXTWEB"))) {
            RutinasGenerales::AbroPaginaWeb(campo->text());
            return true;
        }
    }
    // Gets the plain object and not campo, since the province and country combos also count here
    // and campo is null for them.
    if (evento->type() == QEvent::FocusOut && !CMDCancelar->hasFocus())
        CopioDomicilio(objeto);
    if (evento->type() == QEvent::MouseButtonDblClick &&
        objeto == Control(QStringLiteral("TXTDireEnt"))) {
        CopioEntrega();
        return true;
    }
    // On release the field already contains the key just typed. Erasing the whole text leaves
    // m_claveNueva empty, which AsignoPropiedades takes as no change to the stored password.
    if (campo == TXTClavePersonal && evento->type() == QEvent::KeyRelease)
        m_claveNueva = TXTClavePersonal->text().trimmed();
    // Two flags keep the discount window from reopening by itself. m_bonificando covers the time
    // it is open, when the field loses and regains the focus because of it; m_bonificacionesVistas
    // says that it was already shown in this visit to the field. A real departure clears the
    // second, so that coming back asks again.
    if (objeto == Control(QStringLiteral("TXTDescuento")) && ConBonificaciones()) {
        if (evento->type() == QEvent::FocusIn && !m_bonificacionesVistas && !m_bonificando)
            // After the focus has settled, not inside its change.
            QTimer::singleShot(0, this, &FRMClientes::PidoBonificaciones);
        else if (evento->type() == QEvent::FocusOut && !m_bonificando)
            m_bonificacionesVistas = false;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Asks for the separate discounts and turns them into the single percentage of TXTDescuento. The
// focus entering the field schedules it.
void FRMClientes::PidoBonificaciones()
{
    QWidget *descuento = Control(QStringLiteral("TXTDescuento"));
    // Tested again because the call was queued: meanwhile the focus may have left, or an earlier
    // queued call may have shown the window already.
    if (!descuento->hasFocus() || m_bonificacionesVistas || m_bonificando)
        return;
    // Both flags are raised before the window opens, because opening it takes the focus away and
    // triggers the filter at once.
    m_bonificacionesVistas = true;
    m_bonificando = true;
    // The global array is how the window receives and returns its values: it is filled before and
    // read after. The result of exec is not looked at, so whatever the window leaves there is
    // taken.
    BonificacionesKurvel = m_bonificaciones;
    {
        MODBonificacionesKurvel dialogo(this);
        dialogo.exec();
    }
    m_bonificaciones = BonificacionesKurvel;
    m_bonificando = false;
    m_campos->setValor(QStringLiteral("TXTDescuento"),
                       GrabacionCliente::DescuentoBonificaciones(m_bonificaciones));
    // The focus goes back to the field first so that the step to the next control starts from it.
    // m_bonificando is already false here, and it is m_bonificacionesVistas that stops this return
    // from opening the window again.
    RutinasGenerales::DoyFoco(descuento);
    RutinasGenerales::PasoSiguienteControl(this);
    // Moved on while the window was not yet active again, the field hears no focus leaving.
    if (window()->focusWidget() != descuento)
        m_bonificacionesVistas = false;
}

// Spreads the address as the user leaves each of its fields, to spare typing it again. It is
// called for every object that loses the focus under the filter, and does nothing for those not
// named here.
void FRMClientes::CopioDomicilio(QObject *dejado)
{
    const auto texto = [this](const char *nombre) {
        return qobject_cast<QLineEdit *>(Control(QString::fromLatin1(nombre)));
    };
    // Fills only a destination that is blank, so whatever the user wrote there stays.
    const auto lleno = [&texto](const char *destino, const QLineEdit *origen) {
        QLineEdit *d = texto(destino);
        if (d->text().trimmed().isEmpty())
            d->setText(origen->text());
    };
    const auto combo = [this](const char *nombre) {
        return qobject_cast<ComboMultiColumna *>(Control(QString::fromLatin1(nombre)));
    };
    // The place of delivery and the place of collection are completed in any mode, but the
    // separate delivery address only for a new customer: an existing one may have it blank on
    // purpose.
    if (dejado == texto("TXTDireccion")) {
        if (Modo() == QLatin1String("N"))
            lleno("TXTDireEnt", texto("TXTDireccion"));
        lleno("TXTEntrega", texto("TXTDireccion"));
        lleno("TXTLugarCobro", texto("TXTDireccion"));
    }
    if (Modo() != QLatin1String("N"))
        return;
    // The texts fill blanks only, while the two combos are copied over whatever they held, because
    // they always show some choice and have no blank to test. Leaving the province again repeats
    // the copy.
    if (dejado == texto("TXTLocalidad"))
        lleno("TXTlocEnt", texto("TXTLocalidad"));
    else if (dejado == texto("TXTCodPostal"))
        lleno("TXTCPOEnt", texto("TXTCodPostal"));
    else if (dejado == combo("COMProvincia"))
        combo("COMProEnt")->setValor(combo("COMProvincia")->Valor());
    else if (dejado == combo("COMPais"))
        combo("COMPaisEnt")->setValor(combo("COMPais")->Valor());
}

// The copy made on request, by a double click on the delivery address. Unlike CopioDomicilio it
// replaces all five fields without looking at what they hold, and in any mode.
void FRMClientes::CopioEntrega()
{
    for (const auto &[origen, destino] :
         {std::pair{"TXTDireccion", "TXTDireEnt"}, std::pair{"TXTLocalidad", "TXTlocEnt"},
          std::pair{"TXTCodPostal", "TXTCPOEnt"}})
        qobject_cast<QLineEdit *>(Control(QString::fromLatin1(destino)))
            ->setText(qobject_cast<QLineEdit *>(Control(QString::fromLatin1(origen)))->text());
    for (const auto &[origen, destino] :
         {std::pair{"COMProvincia", "COMProEnt"}, std::pair{"COMPais", "COMPaisEnt"}})
        qobject_cast<ComboMultiColumna *>(Control(QString::fromLatin1(destino)))
            ->setValor(
                qobject_cast<ComboMultiColumna *>(Control(QString::fromLatin1(origen)))->Valor());
}

// Fills one end of the list's range, 0 for the lower and 1 for the upper, from the customer
// lookup.
void FRMClientes::ConsultoRango(int extremo)
{
    QLineEdit *campo = TXTDHCliente[extremo];
    // The grid is disabled only while the lookup is open. It is enabled again before the test for
    // an empty answer, so that giving up the lookup does not leave it dead.
    m_tabla->setEnabled(false);
    const auto eleccion = FRMConsultaClientes::Consulto(this);
    m_tabla->setEnabled(true);
    RutinasGenerales::DoyFoco(campo);
    // Giving up and choosing nothing both leave the field as it was. Of several chosen codes only
    // the first is used, as a range end holds just one.
    if (!eleccion || eleccion->codigos.isEmpty())
        return;
    campo->setText(eleccion->codigos.first());
    RutinasGenerales::PasoSiguienteControl(this);
}

// Decides which keys the provinces grid gets to see: true swallows the key, false lets the view
// handle it and start editing.
bool FRMClientes::TeclaProvincias(const QKeyEvent &tecla)
{
    const QModelIndex actual = TBLProvincias->Vista()->currentIndex();
    // Arrows, Enter, Tab and control combinations carry no printable text and pass on, so moving
    // about the grid works in every column. The test for empty text must precede at(0).
    if (!actual.isValid() || tecla.text().isEmpty() || !tecla.text().at(0).isPrint())
        return false;
    const int columna = actual.column();
    // The space bar switches the mark without opening an editor. The edited flag is raised here
    // because CambioMarca is not given it.
    if (columna == RutinasDorsel::kProvMarca && tecla.key() == Qt::Key_Space) {
        GrillasDeParte::CambioMarca(*TBLProvincias, m_datos.provincias, actual);
        m_datos.provinciasEditadas = true;
        return true;
    }
    // The rates and coefficients take numbers; the name, the mark and the situation no typing.
    if (columna == RutinasDorsel::kProvAlicuota || columna == RutinasDorsel::kProvCoeficiente) {
        // The answer is reversed: a key that fits a number gives false and goes on. Thus "5" and
        // "," reach the cell, while "a" is swallowed.
        const QChar c = tecla.text().at(0);
        return !(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') ||
                 c == QLatin1Char('-'));
    }
    return true;
}
