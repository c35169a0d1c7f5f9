/*
 * Builds, fills and saves a seven-page window over a company's general data and the settings of
 * the workstation. The pages are declared as lists of fields, which Campos::Tabla turns into
 * controls; from then on every step finds a control by its object name, so the name in a field
 * list, in the stored rows and in the code below has to be the same. The constructor goes in a
 * fixed order: build the controls, prepare them, fill the lists, read the stored values, then
 * apply the country's rules. Acepto checks the fields, gathers them through valores() and
 * puesto(), and writes the company's rows before the workstation's values. The country is the one
 * value that changes outside the controls: switching the flag writes DatosGenerales.PAIS at once,
 * and closeEvent puts the initial one back unless a save went through.
 */
#include "FRMDatosGenerales.h"

#include "Auditoria.h"
#include "CargaDatosGenerales.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesPrograma.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "FilasDatosGenerales.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasSarvelIdentificadores.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCabeceras.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace EdicionDatosGenerales;
using FilasDatosGenerales::Codificacion;

const QString kTituloDatosGenerales = QStringLiteral("Datos Generales");
// The code before the semicolon is empty, so choosing this item gives an empty value while the
// list still has a current row. valores() tells the two apart: this item is gathered as one blank,
// a list with nothing chosen as an empty string.
const QString kNoGenerar = QStringLiteral(";No Generar");

// Names a control and hands back the same pointer with its own type, so that it can be created,
// named and placed in one expression. The name is what findChild and the later lookups go by.
template <class T> T *nombrado(T *control, const QString &nombre)
{
    control->setObjectName(nombre);
    return control;
}

using Campos::Tipo;

// The base of the field builders below. Names are plain ASCII literals, while captions arrive as
// QString because they carry accents. `pestania` stays empty for fields that go inside a
// Campos::Panel, which has no pages of its own.
Campos::Campo campo(const char *nombre, const QString &etiqueta, Tipo tipo, const QString &pestania,
                    const QString &marco = {}, bool alLado = false, int bloque = 0, int largo = 0)
{
    return Campos::Campo{.nombre = QLatin1String(nombre),
                         .etiqueta = etiqueta,
                         .tipo = tipo,
                         .largo = largo,
                         .alLado = alLado,
                         .bloque = bloque,
                         .marco = marco,
                         .pestania = pestania};
}

// Captions go through fromUtf8 since the literals hold accented letters; reading them as Latin-1
// would garble them. `largo` has no default here, so each text field has to state its length.
Campos::Campo texto(const char *nombre, const char *etiqueta, const QString &pestania, int largo,
                    const QString &marco = {}, bool alLado = false)
{
    return campo(nombre, QString::fromUtf8(etiqueta), Tipo::Texto, pestania, marco, alLado, 0,
                 largo);
}

Campos::Campo casilla(const char *nombre, const char *titulo, const QString &pestania,
                      const QString &marco = {}, bool alLado = false)
{
    return campo(nombre, QString::fromUtf8(titulo), Tipo::Casilla, pestania, marco, alLado);
}

// The builder carries no range: preparoCampos sets the limits of each spin box by name, so a new
// one declared with this needs its entry in that table too.
Campos::Campo giro(const char *nombre, const char *etiqueta, const QString &pestania,
                   const QString &marco = {}, bool alLado = false)
{
    return campo(nombre, QString::fromUtf8(etiqueta), Tipo::Giro, pestania, marco, alLado);
}

// A number of `decimales` decimals and as many integer digits as its box takes.
Campos::Campo numero(const char *nombre, const char *etiqueta, const QString &pestania,
                     const QString &marco = {}, bool alLado = false, int decimales = 2)
{
    Campos::Campo c =
        campo(nombre, QString::fromUtf8(etiqueta), Tipo::Numero, pestania, marco, alLado);
    // The mask is a point followed by one zero per decimal: 2 gives ".00" and 4 gives ".0000".
    c.mascara = QLatin1Char('.') + QString(decimales, QLatin1Char('0'));
    return c;
}

// A control of the window's own among the fields, over `filas` rows of its block.
Campos::Campo propio(const QString &nombre, const QString &pestania,
                     std::function<QWidget *()> crear, int bloque = 0, int filas = 1)
{
    // `crear` is kept and called when the table needs the widget. Some of these functions also set
    // members of the window, such as m_registro, m_tabla and the flags, so those members can be
    // used only after the table has been built.
    return Campos::Campo{.nombre = nombre,
                         .tipo = Tipo::Propio,
                         .bloque = bloque,
                         .filas = filas,
                         .pestania = pestania,
                         .crear = std::move(crear)};
}

// The page's tab order by the fields' names, when it is not the order they are declared in.
void enTabulacion(std::vector<Campos::Campo> &campos, std::initializer_list<const char *> orden)
{
    // Places start at 1 because the constructor takes an `orden` of 0 as "none given" and falls
    // back on the position in the list.
    int lugar = 0;
    for (const char *nombre : orden)
        for (Campos::Campo &c : campos)
            if (c.nombre == QLatin1String(nombre))
                c.orden = ++lugar;
    // In a debug build this stops when the count of matched names differs from the count of
    // fields, as after adding a field to a page and leaving it out of its order list. A release
    // build checks nothing, and the forgotten field takes its place from its position.
    Q_ASSERT(lugar == int(campos.size()));
}

// A text that takes digits only, refusing anything else as typed.
void cifras(QLineEdit *t)
{
    // The limit comes from the box's own length, so that has to be set first: a length of 2 gives
    // [0-9]{0,2}. A validator acts on typing and not on setText, so a stored value still reaches
    // the box as it is. The box owns the validator.
    t->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(t->maxLength())), t));
}

// A combo of "text;value" items (value column 1) or, with `columnaValor` 0, "code;name" ones.
void configuroCombo(ComboMultiColumna *c, const QStringList &elementos, int columnaValor = 1)
{
    // With value column 1, "Central;C" shows "Central" and is worth "C". With value column 0 both
    // columns are shown and the code in front is the value.
    c->ConfiguroColumnas(QStringLiteral(";"), columnaValor, false, 0);
    c->setColumnasVisibles(columnaValor == 1 ? 1 : 2);
    for (const QString &e : elementos)
        c->AddItem(e);
    // A list that is still empty gets -1, nothing chosen; the ones configured without items here
    // are filled later by llenoCombos.
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

// The voucher codes of a kind, the "none" item first and chosen.
void llenoCodigos(ComboMultiColumna *c, const QString &tipo, std::optional<QChar> movimiento,
                  const QString &ninguno)
{
    // Clears and configures the list before filling it. Without `ninguno` the first code found
    // becomes the choice, and if there are no codes either, the list is left at -1. An empty
    // `movimiento` sets no condition on the stock movement.
    c->Clear();
    c->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    c->setColumnasVisibles(2);
    if (!ninguno.isEmpty())
        c->AddItem(ninguno);
    for (const QString &codigo : CodigosDeTipo(tipo, movimiento))
        c->AddItem(codigo);
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

// The letter after each semicolon is the stored value. The first item is not the default:
// llenoCombos chooses "C" before the stored value is read.
const QStringList kSolicita = {
    QStringLiteral("Generar Sin Confirmar;G"), QStringLiteral("Solicitar Confirmación;C"),
    QStringLiteral("Solicitar Confirmación en Cada Comprobante;D"),
    QStringLiteral("Según el Usuario;U"), QStringLiteral("Según el Usuario en Cada Comprobante;V")};
const QStringList kRedondeo = {QStringLiteral("Para Arriba;+"), QStringLiteral("Para Abajo;-")};
const QStringList kCongela = {
    QStringLiteral("Si, Sin Confirmar;S"), QStringLiteral("No, Sin Confirmar;N"),
    QStringLiteral("Si, A Confirmar;SC"), QStringLiteral("No, A Confirmar;NC")};

// The lists whose default stands for a stored value they do not hold.
const QStringList kConValorPorDefecto = {
    QStringLiteral("COMSolicitaCnfRC"), QStringLiteral("COMSolicitaCnfOP"),
    QStringLiteral("COMDomEntrega"),    QStringLiteral("COMFRML"),
    QStringLiteral("COMFRME"),          QStringLiteral("COMCentralSucursal")};

// The eight exchange-difference combos: name, kind, caption.
struct Diferencia
{
    // Has to match the name that armoNotas puts together for the same combo.
    const char *nombre;
    // The voucher kind whose codes fill the list.
    const char *tipo;
};
// The names follow armoNotas: "COM" + "NC" + "R" + "Local" gives COMNCRLocal. Receipt combos take
// the kinds NC and ND, payment order ones CP and DP. Three steps go through this table, the
// configuring, the filling and the check in Acepto, so a combo missing here would stay empty and
// unchecked.
constexpr Diferencia kDiferencias[] = {
    {"COMNCRLocal", "NC"}, {"COMNCRExt", "NC"}, {"COMNDRLocal", "ND"}, {"COMNDRExt", "ND"},
    {"COMNCOLocal", "CP"}, {"COMNCOExt", "CP"}, {"COMNDOLocal", "DP"}, {"COMNDOExt", "DP"}};

// The three structures: name prefix of the panels, of the names and digits.
struct Marco
{
    const char *titulo;
    // Prefix of the panels' object names; the index of the digit, from 0, completes it.
    const char *paneles;
    // Prefix of the four level-name boxes, completed by an index from 0 to 3. These boxes are read
    // and filled through m_niveles and not through the table of fields.
    const char *nombres;
    // Count of digit panels. It has to agree with the size given to the matching Niveles in the
    // constructor, since each panel's index is passed straight to it.
    int digitos;
};
// Indexed by Estructura, like m_niveles, so the rows must stay in the order articles, clients,
// suppliers.
constexpr Marco kMarcosNiveles[] = {{"Artículos", "LBLNivArtic", "TXTDescNivArt", 20},
                                    {"Clientes", "LBLNivClientes", "TXTDescNivCli", 7},
                                    {"Proveedores", "LBLNivProv", "TXTDescNivProv", 7}};

// Compares the first eight characters of the profile without their padding. "SUPER   01" is cut to
// "SUPER   " and matches; "SUPERVISOR" is cut to "SUPERVIS" and does not.
bool esSuper()
{
    return PerfilUsuario.left(8).trimmed() == QLatin1String("SUPER");
}

} // namespace

// The order of the steps matters. Controls must exist before preparoCampos looks them up, lists
// must be full before a stored value can be chosen in them, and the country's rules come after the
// reading so that they have the last word on what is shown.
FRMDatosGenerales::FRMDatosGenerales(QWidget *parent)
    : QWidget(parent), m_paginas(new QTabWidget(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this)), m_niveles{Niveles(20),
                                                                                Niveles(7),
                                                                                Niveles(7)}
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMDatosGenerales"));
    setWindowTitle(kTituloDatosGenerales);
    m_paginas->setObjectName(QStringLiteral("TABDatos"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));

    // The pages' fields in one table, each page scrolling its fields on a screen too short
    // for them, the buttons staying in view; the tab order is the one each page always had.
    std::vector<Campos::Campo> campos;
    // voyA and setCurrentIndex address a page by its Pagina number, so the order of the tabs and
    // that enum have to be changed together. `pagina` is a copy of each list, which is why its
    // fields can be renumbered and then moved out below.
    for (std::vector<Campos::Campo> pagina :
         {camposEmpresa(), camposOpciones(), camposControles(), camposNiveles(), camposMinimos(),
          camposDiferencias(), camposRegistro()}) {
        const int desde = int(campos.size());
        // Turns each page's own order into one running order over the whole window. The first two
        // pages have 15 and 14 fields, so the third starts after 29: COMSalidaKit, with order 1,
        // becomes 30, and CHKControl, declared third but visited ninth, becomes 38.
        for (std::size_t i = 0; i < pagina.size(); ++i)
            pagina[i].orden = desde + (pagina[i].orden > 0 ? pagina[i].orden : int(i) + 1);
        std::move(pagina.begin(), pagina.end(), std::back_inserter(campos));
    }
    // Tied to m_paginas, which gets its pages from the fields' `pestania`. From here on the
    // controls can be found by name, which preparoCampos depends on.
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos), m_paginas);
    preparoCampos();

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton *b : {m_aceptar, m_cancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_paginas);
    todo->addLayout(botones);
    // Every field is on a page: the table's own grid stays empty.
    todo->addLayout(m_campos->Disposicion());

    RutinasGenerales::InicializoFormulario(this);
    // Makes the rows and their branch lists, without any stored branch yet. leoDatosGenerales
    // chooses in those lists by row, so this has to run first.
    armoGrilla();
    // This box takes the decimals in force for amounts instead of the two its mask declares.
    Control<EditNumero>(QStringLiteral("TXTMinimoFACRG615"))
        ->setFmtDecDigits(DatosGenerales.DecimalImporte);

    auto *audit = Control<QCheckBox>(QStringLiteral("CHKAudit"));
    auto *datosAudit = Control<QCheckBox>(QStringLiteral("CHKDatosAudit"));
    // Connected before the stored values are read, so ticking or unticking during the reading
    // obeys the rule as well. Without the audit file there is nothing for the modified data to be
    // kept in, so that box is cleared and locked.
    connect(audit, &QCheckBox::toggled, this, [datosAudit](bool si) {
        if (!si)
            datosAudit->setChecked(false);
        datosAudit->setEnabled(si);
    });
    audit->setEnabled(ControlDeClaves);
    if (!ControlDeClaves)
        audit->setChecked(false);
    auto *pre = Control<QCheckBox>(QStringLiteral("CHKVariosPre"));
    auto *autoimpresor = Control<QCheckBox>(QStringLiteral("CHKAutoimpresor"));
    // Pre-printed numbering and the self-printer exclude each other, with the first one ruling:
    // while it is ticked the other is cleared and disabled. When it is unticked the other is only
    // enabled again, not restored.
    connect(pre, &QCheckBox::toggled, this, [autoimpresor](bool si) {
        if (si)
            autoimpresor->setChecked(false);
        autoimpresor->setEnabled(!si);
    });
    auto *entregados = Control<QCheckBox>(QStringLiteral("CHKEntregados"));
    auto *entregados48 = Control<QCheckBox>(QStringLiteral("CHKEntregados48"));
    // The pair behaves like option buttons that may both be off: ticking one clears the other.
    // Clearing emits toggled(false), which neither slot acts on, so the two connections do not
    // chase each other.
    connect(entregados, &QCheckBox::toggled, this, [entregados48](bool si) {
        if (si)
            entregados48->setChecked(false);
    });
    connect(entregados48, &QCheckBox::toggled, this, [entregados](bool si) {
        if (si)
            entregados->setChecked(false);
    });
    auto *montoCred = Control<EditNumero>(QStringLiteral("TXTMontoCred"));
    // While the box is ticked there is no amount of its own: it is set to 0 and locked, and
    // valores() stores the letter "C" in its place.
    connect(Control<QCheckBox>(QStringLiteral("CHKCotizacion")), &QCheckBox::toggled, this,
            [montoCred](bool si) {
                if (si)
                    montoCred->setValor(0);
                montoCred->setEnabled(!si);
            });

    // Nothing in this class enables these two again. valores() does not look at whether a control
    // is enabled, so the value read for them is still gathered if a stored row names them.
    Control<QCheckBox>(QStringLiteral("CHKFactNum"))->setEnabled(false);
    Control<QSpinBox>(QStringLiteral("SPNDecimalBultos"))->setEnabled(false);
    // The frames answer to these names only since preparoCampos named them. Disabling a frame
    // disables the fields in it, whatever their own state.
    if (!esSuper())
        for (const char *f : {"FRAAuditoria", "FRAFondos"})
            Control<QGroupBox>(QLatin1String(f))->setEnabled(false);
    // Has to come before the reading: a value can be chosen only in a list that already holds it.
    llenoCombos();
    leoDatosGenerales();
    aplicoPais();
    // Falls back on the first flag, the one with no letter, when the country matches none. A
    // country stored as a blank is trimmed to an empty text and matches that same flag.
    int bandera = 0;
    for (int i = 0; i < 8; ++i)
        if (m_banderas[i]->property("pais").toString() == DatosGenerales.PAIS.trimmed())
            bandera = i;
    MuestraBandera(bandera);

    // Taken after MuestraBandera, which has just written the flag's letter into PAIS. This is what
    // closeEvent restores, so it must be read before the user can switch the flag.
    m_paisInicial = DatosGenerales.PAIS;

    QString usuario;
    const QString bloqueos =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("DG"), PerfilUsuario)
            .leftJustified(kLargoBloqueos, QLatin1Char('N'));
    // The options are padded with "N" up to their full length, so the first letter can be read
    // even when the user has none stored. An "S" there leaves the window for consulting only, and
    // Acepto returns at once while the button is disabled.
    m_aceptar->setEnabled(bloqueos.at(0) != QLatin1Char('S'));

    const ReglasPais reglas = ReglasDe(DatosGenerales.PAIS);
    // Runs after the reading so that a stored mark is taken off too; a box that was only hidden
    // would still be gathered as ticked when saving.
    if (!reglas.autoimpresor) {
        autoimpresor->setChecked(false);
        autoimpresor->hide();
    }
    // The same flag decides whether the field is shown here and is passed to GraboPuesto when
    // saving, so both always go by the code read at opening.
    m_puestoVenta = DatosGenerales.NMOD.trimmed() == QLatin1String("LURV");
    muestro(QStringLiteral("TXTPuestoVenta"), m_puestoVenta);
    m_paginas->setCurrentIndex(Empresa);
    m_registro->setCurrentIndex(0);

    // A control that takes the focus brings its page forward.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ahora) {
        // The signal belongs to the whole application, so focus that goes to another window, or to
        // none, is ignored here.
        if (!ahora || !isAncestorOf(ahora))
            return;
        // Outer pages first, then the workstation's: a field of "Registro 2 de 3" that takes the
        // focus brings forward the "Registro" page and then its own inner page.
        for (QTabWidget *t : {m_paginas, m_registro})
            for (int i = 0; i < t->count(); ++i)
                if (t->widget(i)->isAncestorOf(ahora))
                    t->setCurrentIndex(i);
    });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMDatosGenerales::Acepto);
    connect(m_cancelar, &QPushButton::clicked, this, &QWidget::close);
}

std::vector<Campos::Campo> FRMDatosGenerales::camposEmpresa()
{
    // The company's own data on the left, one field to a row; its country and tax numbers on
    // the right, in a table of their own over as many rows.
    const QString p = QStringLiteral("Empresa");
    // The fourteen fields on the left give the 14 rows that PNLIdentificacion spans beside them;
    // adding or removing one calls for changing that count as well.
    return {
        texto("TXTNombreEmpresa", "Nombre de la Empresa", p, 40),
        texto("TXTDireccion", "Dirección", p, 35),
        texto("TXTLocalidad", "Localidad", p, 20),
        texto("TXTCp", "Código Postal", p, 8),
        campo("COMProvincia", EtiquetaJurisdiccion, Tipo::Combo, p),
        texto("TXTTelefonos", "Teléfono(s)", p, 20),
        campo("COMCodImpuesto", QStringLiteral("Código de Impuesto"), Tipo::Combo, p),
        campo("TXTCuit", QStringLiteral("Nº de ") + EtiquetaIdTributaria, Tipo::Texto, p, {}, false,
              0, 15),
        texto("TXTActividad", "Actividad", p, 20),
        campo("COMCentralSucursal", QStringLiteral("Tipo de Casa"), Tipo::Combo, p),
        texto("TXTNmod", "Código de Instalación", p, 4),
        texto("TXTDominioEmails", "Dominio E-Mails", p, 30),
        texto("TXTFirmante", "Firmante Certificados", p, 40),
        texto("TXTCargo", "Cargo", p, 40),
        propio(
            QStringLiteral("PNLIdentificacion"), p, [this] { return armoIdentificacion(); }, 1, 14),
    };
}

// These fields sit in a panel with a table of its own, so m_campos knows the panel but not what is
// in it. tablas() is what brings such inner tables into the searches for frames and captions.
QWidget *FRMDatosGenerales::armoIdentificacion()
{
    // The frame titles double as keys: preparoCampos finds each frame by its exact title and gives
    // it the name that aplicoPais uses. A title changed here has to be changed there too.
    const QString ib = QStringLiteral("Nº de Ingresos Brutos");
    const QString agente = QStringLiteral("Nº Agente de Retención Ingresos Brutos");
    const QString representante = QStringLiteral("Representante Legal");
    return new Campos::Panel({
        propio(QStringLiteral("PNLPais"), {}, [this] { return armoPais(); }),
        campo("TXTInscAgenteRetIB", QStringLiteral("Provincia"), Tipo::Texto, {}, agente, false, 0,
              15),
        campo("TXTInscAgenteRetIBP", QStringLiteral("Capital"), Tipo::Texto, {}, agente, false, 0,
              15),
        campo("TXTIngBrutos", QStringLiteral("Provincia"), Tipo::Texto, {}, ib, false, 0, 15),
        campo("TXTIngBrutosP", QStringLiteral("Capital"), Tipo::Texto, {}, ib, false, 0, 15),
        campo("TXTNombreRL", QStringLiteral("Apellidos y Nombres"), Tipo::Texto, {}, representante,
              false, 0, 50),
        campo("TXTCUITRL", QStringLiteral("Nº de R.U.C."), Tipo::Texto, {}, representante, false, 0,
              20),
        casilla("CHKExportador", "Libro de Compras Exportadores", {}, representante),
        propio(QStringLiteral("FRALlave"), {}, [] { return armoLlave(); }),
    });
}

// The flags: one label per country, only the current one shown; a double-click on it (the
// super user's) switches the country. Labels, not fields: the kit has no place for them.
QWidget *FRMDatosGenerales::armoPais()
{
    auto *panel = new QWidget;
    auto *pais = new QHBoxLayout(panel);
    pais->setContentsMargins(0, 0, 0, 0);
    pais->addWidget(new QLabel(QStringLiteral("País"), panel));
    // Starts empty, so the first flag stands for the country without a letter. Each following one
    // asks PaisSiguiente for the letter after the previous one, so the order of the flags is the
    // order in which a double-click goes through them.
    QString letra;
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            letra = PaisSiguiente(letra);
        auto *b = nombrado(new QLabel(panel), NombreIndice(QStringLiteral("IMGBandera"), i));
        // The letter travels with the label: MuestraBandera copies it into PAIS, and the searches
        // for the current country compare against it.
        b->setProperty("pais", letra);
        b->setText(NombrePais(letra));
        b->setToolTip(NombrePais(letra));
        b->setFrameShape(QFrame::Panel);
        b->setFrameShadow(QFrame::Raised);
        b->setMargin(4);
        // A QLabel has no double-click signal, so eventFilter catches the event and recognises the
        // label by finding it in m_banderas.
        b->installEventFilter(this);
        // All start hidden; the constructor shows one through MuestraBandera once the country is
        // known.
        b->hide();
        pais->addWidget(b);
        // The panel owns the labels; the array only points at them. Its position is the index
        // MuestraBandera takes.
        m_banderas[i] = b;
    }
    pais->addStretch();
    return panel;
}

// The dosage key: several lines of text under its caption, which no kind of the kit takes.
QWidget *FRMDatosGenerales::armoLlave()
{
    auto *llave = new QWidget;
    auto *fl = new QVBoxLayout(llave);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->addWidget(new QLabel(QStringLiteral("Llave de Dosificación"), llave));
    // A QPlainTextEdit is not a QLineEdit, so both the reading and the gathering of values have a
    // branch for this class.
    auto *textoLlave = nombrado(new QPlainTextEdit(llave), QStringLiteral("TXTLlave"));
    textoLlave->setMaximumHeight(60);
    fl->addWidget(textoLlave);
    return llave;
}

std::vector<Campos::Campo> FRMDatosGenerales::camposOpciones()
{
    // Three columns of frames over rows of their own heights, the switches below.
    const QString p = QStringLiteral("Opciones");
    const QString fac = QStringLiteral("Facturación");
    const QString rec = QStringLiteral("Recepción");
    const QString op = QStringLiteral("Ordenes de Pago");
    const QString dec = QStringLiteral("Decimales");
    const QString var = QStringLiteral("Varios");
    const QString mon = QStringLiteral("Nombre de las Monedas");
    const QString lon = QStringLiteral("Longitud Agrupamiento");
    const QString dom = QStringLiteral("Modificar Domicilio de Entrega");
    // The last argument of each column is its block, 0 to 2 from left to right. The fields inside
    // carry an empty page because they belong to the column's panel and not to the tab.
    std::vector<Campos::Campo> c = {
        columna(QStringLiteral("PNLOpciones1"), p,
                {casilla("CHKFactNum", "Pedir numeración antes de imprimir", {}, fac),
                 casilla("CHKComentario", "Comentario Mostrador", {}, fac),
                 campo("COMOrden", QStringLiteral("Impresión ordenada por"), Tipo::Combo, {}, fac),
                 campo("COMPrecioUltCpra",
                       QStringLiteral("Forma de actualización del precio de última compra"),
                       Tipo::Combo, {}, rec),
                 casilla("CHKRG2682", "Aplicar RG 2682/09", {}, op),
                 casilla("CHKValidarRetenciones", "Validar Código Retención", {}, op),
                 casilla("CHKCalcularRetenciones", "Calcular Ret. en OPT", {}, op),
                 casilla("CHKOpEmi", "Formato Certificado AFIP", {}, op),
                 texto("TXTOpCarta", "Líneas por Certificado", {}, 2, op)},
                0),
        columna(QStringLiteral("PNLOpciones2"), p,
                {giro("SPNDecimalImporte", "Importes M.L.", {}, dec),
                 giro("SPNDecimalPrecios", "Precios M.L.", {}, dec),
                 giro("SPNDecimalPreciosME", "Precios M.E.", {}, dec),
                 giro("SPNDecimalCantidades", "Unidades", {}, dec),
                 giro("SPNDecimalBultos", "Bultos", {}, dec),
                 giro("SPNDecimalComposiciones", "Composiciones", {}, dec),
                 giro("SPNFormulasComposiciones", "Fórmulas Internas Composiciones", {}, dec),
                 giro("SPNCCosto", "Centro de Costos", {}, lon),
                 giro("SPNANegoc", "Area de Negocios", {}, lon)},
                1),
        columna(QStringLiteral("PNLOpciones3"), p,
                {texto("TXTMonedaLocal", "Local", {}, 10, mon),
                 texto("TXTMonedaExt", "Extranjera", {}, 10, mon),
                 campo("COMDomEntrega", {}, Tipo::Combo, {}, dom),
                 campo("CMDElectronicos", QStringLiteral("Comprobantes Electrónicos ..."),
                       Tipo::Boton, {})},
                2),
    };
    // The eleven switches two to a row.
    const std::pair<const char *, const char *> varios[] = {
        {"CHKVariosPPP", "Control Estricto del P.P.P."},
        {"CHKVariosUnica", "Numeración Unica"},
        {"CHKVariosPre", "Numeración Pre-Impresa"},
        {"CHKVariosFact", "Cant. A Facturar/Remitir"},
        {"CHKFacturaStock", "No Facturar con Stock<0"},
        {"CHKHistorialSerie", "Historial Nros de Serie"},
        {"CHKNumeracion", "Controlar Duplicación"},
        {"CHKSugerir1", "Sugerir 1 en Facturación"},
        {"CHKFacSoloPedidos", "Facturar Contra Pedidos"},
        {"CHKValidarCobrador", "Validar Cobrador Recibos"},
        {"CHKAutoimpresor", "Auto-Impresor"}};
    int n = 0;
    // The odd positions go beside the previous switch: CHKVariosPPP (0) opens a row and
    // CHKVariosUnica (1) joins it. The eleventh, at position 10, is left alone on its row.
    for (auto [nombre, titulo] : varios)
        c.push_back(casilla(nombre, titulo, p, var, n++ % 2 == 1));
    return c;
}

// A column of frames beside the others, on a panel of its own: the kit puts frames below its
// blocks of fields, so that frames side by side over rows of their own heights need a table
// each.
Campos::Campo FRMDatosGenerales::columna(const QString &nombre, const QString &pestania,
                                         std::vector<Campos::Campo> campos, int bloque, int filas)
{
    // The fields are moved into the function, which keeps them until the table asks for the panel;
    // by then the vector passed to this method is gone. The panel is built from that stored list
    // without emptying it.
    return propio(
        nombre, pestania, [campos = std::move(campos)] { return new Campos::Panel(campos); },
        bloque, filas);
}

std::vector<Campos::Campo> FRMDatosGenerales::camposControles()
{
    const QString p = QStringLiteral("Controles");
    const QString kit = QStringLiteral("Facturación Kit - Código Entrada/Salida");
    const QString aud = QStringLiteral("Auditoría");
    const QString stock = QStringLiteral("Control de Stock");
    const QString pedidos = QStringLiteral("Control de Stock en Pedidos");
    const QString fondos = QStringLiteral("Fondos");
    const QString imput = QStringLiteral("Control de Imputaciones");
    const QString credito = QStringLiteral("Control de Crédito");
    const QString saldo = QStringLiteral("Saldo Valores");
    // A `true` on the first field of a frame places the frame beside the previous one. The
    // declared order therefore follows the layout, not the order in which the fields are visited.
    std::vector<Campos::Campo> c = {
        campo("COMSalidaKit", QStringLiteral("Salida"), Tipo::Combo, p, kit),
        campo("COMEntradaKit", QStringLiteral("Entrada"), Tipo::Combo, p, kit),
        casilla("CHKControl", "Generar Archivo de Control", p, aud, true),
        casilla("CHKAudit", "Generar Archivo de Auditoría", p, aud),
        casilla("CHKDatosAudit", "Guardar los datos modificados", p, aud),
        campo("OPTStockFact", {}, Tipo::Opciones, p, stock),
        casilla("CHKStockSoloDepositos", "Controlar Solo por Depósito", p, stock),
        campo("OPTStockPedidos", {}, Tipo::Opciones, p, pedidos, true),
        casilla("CHKRCOP", "Control Movim.originados por RC/OP/FF", p, fondos, true),
        casilla("CHKDepTotal", "Depuración total permitida", p, fondos),
        casilla("CHKDepSinFecha", "Depuración sin fecha conciliación", p, fondos),
        campo("OPTImpProv", {}, Tipo::Opciones, p, imput),
        casilla("CHKTotalAst", "Controlar Total del Asiento", p, imput),
        campo("OPTCredito", {}, Tipo::Opciones, p, credito, true),
        casilla("CHKDepositados", "Depositados por 48 horas", p, saldo, true),
        casilla("CHKEntregados", "Entregados no vencidos", p, saldo),
        casilla("CHKEntregados48", "Entregados no vencidos por 48 horas", p, saldo),
        casilla("CHKFVto", "F.Vto.", p, saldo),
    };
    // Goes through the kit, stock, imputation and credit fields first, and then the audit, fund
    // and balance ones. All eighteen fields are named, as the check in enTabulacion requires.
    enTabulacion(c, {"COMSalidaKit", "COMEntradaKit", "OPTStockFact", "CHKStockSoloDepositos",
                     "OPTStockPedidos", "OPTImpProv", "CHKTotalAst", "OPTCredito", "CHKControl",
                     "CHKAudit", "CHKDatosAudit", "CHKRCOP", "CHKDepTotal", "CHKDepSinFecha",
                     "CHKDepositados", "CHKEntregados", "CHKEntregados48", "CHKFVto"});
    return c;
}

std::vector<Campos::Campo> FRMDatosGenerales::camposNiveles()
{
    const QString p = QStringLiteral("Niveles");
    std::vector<Campos::Campo> c;
    // `e` is captured by value because each function is called after the loop has moved on; it is
    // the index into both kMarcosNiveles and m_niveles.
    for (int e = 0; e < 3; ++e)
        c.push_back(propio(NombreIndice(QStringLiteral("FRANiveles"), e), p,
                           [this, e] { return armoNiveles(static_cast<Estructura>(e)); }));
    // One character at most. When none is stored, the reading puts "*" in the box, so the next
    // save writes that one.
    c.push_back(texto("TXTComodin", "Caracter Comodín para las Consultas", p, 1));
    return c;
}

// A structure's digit panels, pressed in where a level ends, with the count of levels and
// the levels' names: a row of panels the kit has no kind for.
QWidget *FRMDatosGenerales::armoNiveles(Estructura e)
{
    const Marco &m = kMarcosNiveles[e];
    auto *g = new QGroupBox(QString::fromUtf8(m.titulo));
    auto *grilla = new QGridLayout(g);
    for (int k = 0; k < m.digitos; ++k) {
        // The name counts from 0 and the text on the panel from 1: the panel that reads "1" is
        // index 0, which is also what ClicNivel passes on.
        auto *panel = nombrado(new QToolButton(g), NombreIndice(QLatin1String(m.paneles), k));
        panel->setText(QString::number(k + 1));
        panel->setCheckable(true);
        panel->setFixedSize(28, 24);
        // A panel that ends a level looks pressed in.
        panel->setStyleSheet(QStringLiteral(
            "QToolButton:checked { background: #4a6fa5; color: white; border: 2px inset "
            "#2f4a70; }"));
        // Uses clicked and not toggled: clicked is emitted for the user's action and not by
        // setChecked, so muestroNiveles can redraw the panels without coming back here.
        connect(panel, &QToolButton::clicked, this, [this, e, k] { ClicNivel(e, k); });
        grilla->addWidget(panel, 0, k);
    }
    auto *cuenta = new QHBoxLayout;
    cuenta->addStretch();
    cuenta->addWidget(new QLabel(QStringLiteral("Niveles:"), g));
    cuenta->addWidget(nombrado(new QLabel(QStringLiteral("0"), g),
                               NombreIndice(QStringLiteral("LBLNiveles"), e)));
    // Column 20 is the first one free after the twenty digits of the articles, which take 0 to 19.
    // The shorter structures use the same column, and the row of names below spans 22 columns to
    // reach the end of this one.
    grilla->addLayout(cuenta, 0, 20, 1, 2);
    auto *nombres = new QHBoxLayout;
    nombres->addWidget(new QLabel(QStringLiteral("Descripciones Niveles"), g));
    for (int i = 0; i < 4; ++i) {
        nombres->addWidget(new QLabel(QStringLiteral("%1º Nivel").arg(i + 1), g));
        auto *nombre = nombrado(new EditTexto(g), NombreIndice(QLatin1String(m.nombres), i));
        nombre->setMaxLength(10);
        // textEdited is emitted for typing and not for setText, so filling the boxes from
        // m_niveles does not write back into it. The names are saved from m_niveles, which makes
        // this connection the way a typed name gets there.
        connect(nombre, &QLineEdit::textEdited, this,
                [this, e, i](const QString &t) { m_niveles[e].setNombre(i, t); });
        nombres->addWidget(nombre);
    }
    grilla->addLayout(nombres, 1, 0, 1, 22);
    return g;
}

std::vector<Campos::Campo> FRMDatosGenerales::camposMinimos()
{
    const QString p = QStringLiteral("Mínimos y Otros");
    const QString recargo = QStringLiteral("% Recargo Financiero");
    const QString credito = QStringLiteral("Monto de Crédito");
    const QString percepcion = QStringLiteral("Mínimo Percepción I.V.A.");
    const QString rg212 = QStringLiteral("Mínimo Perc.IVA RG 212/98");
    const QString rg615 = QStringLiteral("Mínimo Facturas RG 615/99");
    const QString rg1575 = QStringLiteral("Mínimo Facturas RG 1575/03");
    const QString fc = QStringLiteral("Facturas de Crédito");
    const QString redondeo = QStringLiteral("Redondeo Actualización de Precios");
    const QString rg1769 = QStringLiteral("RG 1769/04 Emp.Seguridad");
    const QString rg1784 = QStringLiteral("RG 1784/04 S.U.S.S.");
    const Campos::Campo monto = numero("TXTMontoCred", "", p, credito, true, 4);
    // Several amounts have an empty caption because the frame's title already says what they are;
    // tituloDe falls back on that title when a message has to name the field. preparoCampos finds
    // the frames by these titles, so both places have to agree.
    std::vector<Campos::Campo> c = {
        numero("TXTRecargoFin", "", p, recargo),
        casilla("CHKCotizacion", "Cotización", p, credito, true),
        monto,
        numero("TXTMinimoPerc", "", p, percepcion, true),
        numero("TXTMinimoIVARG212", "", p, rg212),
        numero("TXTMinimoFACRG615", "", p, rg615, true),
        casilla("CHKRetIVAProporcional", "Retener el IVA en forma proporcional al pago", p, rg615),
        numero("TXTMinimoFACRG1575", "", p, rg1575, true),
        numero("TXTMinimoFC", "Mínimo de Emisión", p, fc),
        campo("TXTFechaCierreIVA", QStringLiteral("Fecha Cierre del Período Fiscal"), Tipo::Fecha,
              p, fc),
        campo("COMCodDoc", QStringLiteral("Generar en Facturación"), Tipo::Combo, p, fc),
        numero("TXTURML", "Unidad de Redondeo en Moneda Local", p, redondeo, true, 4),
        campo("COMFRML", QStringLiteral("Forma de Redondeo en Moneda Local"), Tipo::Combo, p,
              redondeo),
        numero("TXTURME", "Unidad de Redondeo en Moneda Extranjera", p, redondeo, false, 4),
        campo("COMFRME", QStringLiteral("Forma de Redondeo en Moneda Extranjera"), Tipo::Combo, p,
              redondeo),
        numero("TXTMinimoRG1769", "Mín. Base de Cálculo", p, rg1769),
        numero("TXTPorcentajeRG1769", "Porcentaje", p, rg1769),
        numero("TXTMinimoRG1784", "Mínimo Retención", p, rg1784, true),
        numero("TXTPorcentajeRG1784", "Porcentaje", p, rg1784),
        texto("TXTPuestoVenta", "Puesto de Venta", p, 20),
        texto("TXTPathImagen",
              "Ubicación archivos de Imágenes  (si se deja en blanco asumirá la carpeta de la "
              "empresa)",
              p, 100),
        campo("CMDExaminarImagen", QStringLiteral("...."), Tipo::Boton, p, {}, true),
    };
    // Differs from the layout: the credit amount comes before its checkbox, the RG 1575 minimum
    // after the rounding fields, and the point of sale at the very end.
    enTabulacion(c, {"TXTRecargoFin",
                     "TXTMontoCred",
                     "CHKCotizacion",
                     "TXTMinimoPerc",
                     "TXTMinimoIVARG212",
                     "TXTMinimoFACRG615",
                     "CHKRetIVAProporcional",
                     "TXTMinimoFC",
                     "TXTFechaCierreIVA",
                     "COMCodDoc",
                     "TXTURML",
                     "COMFRML",
                     "TXTURME",
                     "COMFRME",
                     "TXTMinimoFACRG1575",
                     "TXTMinimoRG1769",
                     "TXTPorcentajeRG1769",
                     "TXTMinimoRG1784",
                     "TXTPorcentajeRG1784",
                     "TXTPathImagen",
                     "CMDExaminarImagen",
                     "TXTPuestoVenta"});
    return c;
}

std::vector<Campos::Campo> FRMDatosGenerales::camposDiferencias()
{
    const QString p = QStringLiteral("Diferencias de Cambio");
    // A QLabel of its own rather than a caption, so that the long text can wrap over several
    // lines.
    Campos::Campo aclaracion = propio(QStringLiteral("LBLAclaracion"), p, [] {
        auto *l = new QLabel(
            QStringLiteral("ACLARACIÓN: La leyenda Local/Extranjera corresponde a la moneda de "
                           "origen o moneda de emisión con la cual se generará la Nota de "
                           "Crédito/Débito por diferencias de cambio."));
        l->setWordWrap(true);
        return l;
    });
    // The same method builds both frames, with `true` for the credit notes and `false` for the
    // debit ones.
    return {
        propio(QStringLiteral("FRANotasCredito"), p, [this] { return armoNotas(true); }),
        propio(QStringLiteral("FRANotasDebito"), p, [this] { return armoNotas(false); }),
        campo("COMSolicitaCnfRC", QStringLiteral("Solicitar Confirmación en Recibo"), Tipo::Combo,
              p),
        campo("COMSolicitaCnfOP", QStringLiteral("Solicitar Confirmación en Orden de Pago"),
              Tipo::Combo, p),
        casilla("CHKSuc8888OP",
                "Usar Sucursal 8888 para la Generación de las Diferencias de Cambio en las "
                "Ordenes de Pago.",
                p),
        aclaracion,
    };
}

// The credit or debit notes for exchange differences: a frame holding the receipts' and the
// payment orders' frames side by side, in a table of its own (the kit nests no frames).
QWidget *FRMDatosGenerales::armoNotas(bool credito)
{
    auto *externo = new QGroupBox(credito ? QStringLiteral("Notas de Crédito")
                                          : QStringLiteral("Notas de Débito"));
    const QString recibo = QStringLiteral("Recibo");
    const QString orden = QStringLiteral("Orden de Pago");
    // Puts together the names listed in kDiferencias: for credit, "O" and "Ext" give COMNCOExt;
    // for debit, COMNDOExt. A change on either side leaves a combo that the rest of the window
    // cannot find.
    const auto nombre = [credito](const char *movimiento, const char *moneda) -> QString {
        return QStringLiteral("COM") + (credito ? QStringLiteral("NC") : QStringLiteral("ND")) +
               QLatin1String(movimiento) + QLatin1String(moneda);
    };
    const auto combo = [](const QString &n, const char *etiqueta, const QString &marco,
                          bool alLado = false) {
        return Campos::Campo{.nombre = n,
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = Tipo::Combo,
                             .alLado = alLado,
                             .marco = marco};
    };
    // Starts as a combo to reuse the name, caption and frame, and is then turned into a number
    // with two decimals. It stays in the receipts' frame only; the payment orders have no such
    // field.
    Campos::Campo variacion =
        combo(credito ? QStringLiteral("TXTMPVNCR") : QStringLiteral("TXTMPVNDR"),
              "Máximo Porcentaje de variación", recibo);
    variacion.tipo = Tipo::Numero;
    variacion.mascara = QStringLiteral(".00");
    auto *notas = new Campos::Panel({combo(nombre("R", "Local"), "Local", recibo),
                                     combo(nombre("R", "Ext"), "Extranjera", recibo), variacion,
                                     combo(nombre("O", "Local"), "Local", orden, true),
                                     combo(nombre("O", "Ext"), "Extranjera", orden)});
    (new QVBoxLayout(externo))->addWidget(notas);
    return externo;
}

std::vector<Campos::Campo> FRMDatosGenerales::camposRegistro()
{
    const QString p = QStringLiteral("Registro");
    return {
        propio(QStringLiteral("LBLRegistro"), p,
               [this] {
                   // The note shows where the settings are kept on this machine, as reported by
                   // Registry::RutaAlmacen when the page is built.
                   m_nota = new QLabel;
                   m_nota->setWordWrap(true);
                   m_nota->setText(QStringLiteral("Esta información corresponde a la "
                                                  "configuración de esta PC y se encuentra en: ") +
                                   Registry::RutaAlmacen() +
                                   QStringLiteral(", si usted modifica alguno de estos valores "
                                                  "DEBERA salir y volver a entrar al sistema."));
                   return m_nota;
               }),
        propio(QStringLiteral("TabRegistry"), p, [this] { return armoRegistro(); }),
    };
}

// This workstation's settings, on three pages of their own.
QWidget *FRMDatosGenerales::armoRegistro()
{
    // Created here, while m_campos is being built, because the table below needs it to hang its
    // pages on. The constructor and voyA use it later to choose the inner page.
    m_registro = new QTabWidget;
    const QString r1 = QStringLiteral("Registro 1 de 3");
    const QString r2 = QStringLiteral("Registro 2 de 3");
    const QString r3 = QStringLiteral("Registro 3 de 3");
    const QString cierre = QStringLiteral("Cierre de Ordenes de Producción");
    const QString remitos = QStringLiteral("Valores Sugeridos Remitos");
    const auto boton = [&r1](const char *nombre) {
        return campo(nombre, QStringLiteral("...."), Tipo::Boton, r1, {}, true);
    };
    // A second table belonging to the window and not to a Panel, so tablas() adds it explicitly.
    // Its controls are still found by name like the others, since they are descendants of the
    // window.
    m_camposRegistro = std::make_unique<Campos::Tabla>(
        this,
        std::vector<Campos::Campo>{
            campo("TXTEmpresas",
                  QStringLiteral("Ubicación del archivo para la selección de empresas (") +
                      ConstantesInicio::ArchivoEmpresas + QLatin1Char(')'),
                  Tipo::Texto, r1, {}, false, 0, 255),
            boton("CMDExaminar"),
            giro("SPNEmpresas", "Cantidad de Empresas Usadas Recientemente", r1),
            texto("TXTEditor", "Editor Archivo de Textos", r1, 255),
            boton("CMDEditor"),
            texto("TXTAccess", "Ubicación de Access", r1, 255),
            boton("CMDAccess"),
            campo("OPTExcelVersion", QStringLiteral("Versión Excel"), Tipo::Opciones, r1),
            campo("OPTWordVersion", QStringLiteral("Versión Word"), Tipo::Opciones, r1),
            casilla("CHKTiempo", "Mostrar Tiempo de las Grillas", r1),
            texto("TXTSucursal", "Sucursal asignada a esta Terminal", r2, 4),
            casilla("CHKSucursal", "Ingresa Sucursal", r2),
            propio(QStringLiteral("Tabla2"), r2, [this] { return armoTabla2(); }),
            campo("COMValorizacion", QStringLiteral("Valorización"), Tipo::Combo, r3, cierre),
            campo("COMCantidad", QStringLiteral("Cantidad"), Tipo::Combo, r3, cierre),
            campo("COMCongelaPrecios", QStringLiteral("Congela Precios"), Tipo::Combo, r3, remitos),
            campo("COMCongelaCotizacion", QStringLiteral("Congela Cotización"), Tipo::Combo, r3,
                  remitos),
            casilla("CHKSincronizarFechaServidor",
                    "Sincronizar la Fecha de esta PC con la del Servidor", r3),
            casilla("CHKMultiplesInstancias", "Permitir Múltiples Instancias para esta Aplicación",
                    r3),
            casilla("CHKMaximizado", "Iniciar la Aplicación Maximizada", r3),
        },
        m_registro);
    // Pending events, paints among them, are handled before the change of page returns to whoever
    // asked for it.
    connect(m_registro, &QTabWidget::currentChanged, this,
            [] { QCoreApplication::processEvents(); });
    return m_registro;
}

// The suggested branch per voucher code: a grid of its own (a list to pick from in each row).
QWidget *FRMDatosGenerales::armoTabla2()
{
    // Starts without rows: their number depends on the voucher codes, which armoGrilla obtains
    // once the pages are built.
    m_tabla = new QTableWidget(0, 3);
    m_tabla->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"),
                                        QStringLiteral("Sucursal Sugerida")});
    m_tabla->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_tabla->setColumnWidth(0, 70);
    m_tabla->setColumnWidth(2, 170);
    m_tabla->verticalHeader()->hide();
    return m_tabla;
}

// What the kit leaves to the window: the lists' items and values, the numbers' decimals and
// ranges, the frames' names the window and its callers know them by, the buttons' work.
void FRMDatosGenerales::preparoCampos()
{
    // Goes over the controls once, between their creation and the first reading. The constructor,
    // aplicoPais and leoDatosGenerales count on what is left here: the lists' value columns, the
    // spin boxes' ranges and the frames' names.
    const auto combo = [this](const char *nombre, const QStringList &elementos,
                              int columnaValor = 1) {
        configuroCombo(Control<ComboMultiColumna>(QLatin1String(nombre)), elementos, columnaValor);
    };
    // These show code and name, and their items come from tables, so they are only configured
    // here; llenoCombos fills them.
    for (const char *c :
         {"COMProvincia", "COMCodImpuesto", "COMSalidaKit", "COMEntradaKit", "COMCodDoc"})
        combo(c, {}, 0);
    for (const Diferencia &d : kDiferencias)
        combo(d.nombre, {}, 0);
    combo("COMCentralSucursal", {QStringLiteral("Central;C"), QStringLiteral("Sucursal;S")});
    // The value of the first item is a single blank and not an empty text. A stored blank that was
    // trimmed before the search would no longer be that value, which is why the reading leaves
    // fields encoded as a letter untrimmed.
    combo("COMOrden", {QStringLiteral("Según Ingreso; "), QStringLiteral("Número;N"),
                       QStringLiteral("Descripción;D"), QStringLiteral("Equivalencia;E")});
    combo("COMPrecioUltCpra", {QStringLiteral("Precio Sin Descuentos (Bruto); "),
                               QStringLiteral("Precio Con Descuentos (Neto);C"),
                               QStringLiteral("Precio Con Descuentos + Impuestos Internos;I")});
    combo("COMDomEntrega",
          {QStringLiteral("Según el Cliente;C"), QStringLiteral("Confirmar Siempre;S"),
           QStringLiteral("No Confirmar;N")});
    combo("COMFRML", kRedondeo);
    combo("COMFRME", kRedondeo);
    combo("COMSolicitaCnfRC", kSolicita);
    combo("COMSolicitaCnfOP", kSolicita);
    // Left empty on purpose: llenoCombos adds the fixed choices and then those that come from the
    // lists.
    combo("COMValorizacion", {});
    combo("COMCantidad", {QStringLiteral("Selección Libre;0"), QStringLiteral("A Utilizar;1"),
                          QStringLiteral("Utilizado;2"), QStringLiteral("Utilizado Parcial;3")});
    combo("COMCongelaPrecios", kCongela);
    combo("COMCongelaCotizacion", kCongela);

    // Option lists are written the other way round from the combos, value first: "M;Contra Mínimo"
    // keeps "M" as the value and shows "Contra Mínimo".
    const auto lista = [this](const char *nombre, const QStringList &items) {
        auto *l = Control<ListaOpciones>(QLatin1String(nombre));
        QStringList valoresLista;
        for (const QString &i : items) {
            valoresLista << i.section(QLatin1Char(';'), 0, 0);
            l->AddItem(i.section(QLatin1Char(';'), 1));
        }
        // The control knows only positions, so the values are kept apart in the same order: with
        // the stock choices, position 1 is "M". Items must not be added to or removed from a list
        // without changing this one.
        m_valoresOpciones[QLatin1String(nombre)] = valoresLista;
    };
    const QStringList stock = {QStringLiteral("N;No Controlar"), QStringLiteral("M;Contra Mínimo"),
                               QStringLiteral("C;Contra Cero")};
    lista("OPTStockFact", stock);
    lista("OPTStockPedidos", stock);
    lista("OPTImpProv", {QStringLiteral("N;No Controla"), QStringLiteral("T;Contra Parámetros"),
                         QStringLiteral("C;Contra Plan de Cuentas de Contabilidad")});
    lista("OPTCredito", {QStringLiteral("N;No Controla"), QStringLiteral("C;Contra Saldo Cta.Cte."),
                         QStringLiteral("V;Contra Saldo Cta.Cte y Valores")});
    const QStringList versiones = {QStringLiteral("0;No Está Instalado"),
                                   QStringLiteral("95;Versión 95"),
                                   QStringLiteral("97;Versión 97 - 2000 - XP")};
    lista("OPTExcelVersion", versiones);
    lista("OPTWordVersion", versiones);

    // The reading takes its limits from the boxes themselves, so the ranges must be set before it.
    // None goes above 9, which keeps each setting to a single digit.
    for (auto [nombre, minimo, maximo] :
         {std::tuple{"SPNDecimalImporte", 0, 3}, std::tuple{"SPNDecimalPrecios", 0, 4},
          std::tuple{"SPNDecimalPreciosME", 0, 4}, std::tuple{"SPNDecimalCantidades", 0, 4},
          std::tuple{"SPNDecimalBultos", 0, 4}, std::tuple{"SPNDecimalComposiciones", 0, 8},
          std::tuple{"SPNFormulasComposiciones", 0, 9}, std::tuple{"SPNCCosto", 1, 4},
          std::tuple{"SPNANegoc", 1, 4}, std::tuple{"SPNEmpresas", 0, 9}})
        Control<QSpinBox>(QLatin1String(nombre))->setRange(minimo, maximo);
    // These two are ordinary text boxes, so the digits-only rule has to be added by hand; their
    // declared lengths, 2 and 4, become the limits.
    cifras(Control<QLineEdit>(QStringLiteral("TXTOpCarta")));
    cifras(Control<QLineEdit>(QStringLiteral("TXTSucursal")));
    Control<EditFecha>(QStringLiteral("TXTFechaCierreIVA"))->installEventFilter(this);

    // Each page's fields stand at its top; the workstation's pages fill theirs.
    const Campos::Tabla &t = *m_campos;
    // Goes through both tables and both sets of tabs, and a page is handled only by a table that
    // knows its title. The page that contains m_registro is passed over so that the inner tabs can
    // fill it, and a layout with more than one item is left alone, so no page gets a second
    // stretch.
    for (const Campos::Tabla *tabla : {m_campos.get(), m_camposRegistro.get()})
        for (QTabWidget *pestanias : {m_paginas, m_registro})
            for (int i = 0; i < pestanias->count(); ++i)
                if (QWidget *pagina = tabla->Pagina(pestanias->tabText(i));
                    pagina != nullptr && !pagina->isAncestorOf(m_registro))
                    if (auto *v = qobject_cast<QBoxLayout *>(pagina->layout());
                        v != nullptr && v->count() == 1)
                        v->addStretch();

    // The frames by the names the window shows and hides them by.
    for (auto [titulo, nombre] :
         {std::pair{"Ordenes de Pago", "FRAOrdenesPago"}, std::pair{"Auditoría", "FRAAuditoria"},
          std::pair{"Fondos", "FRAFondos"},
          std::pair{"Nº Agente de Retención Ingresos Brutos", "FRAAgenteRetencion"},
          std::pair{"Nº de Ingresos Brutos", "FRAIngresosBrutos"},
          std::pair{"Representante Legal", "FRARepresentante"}})
        for (const Campos::Tabla *tabla : tablas())
            if (QGroupBox *marco = tabla->Marco(QString::fromUtf8(titulo)))
                marco->setObjectName(QLatin1String(nombre));
    // The order the options' fields were always visited in, across their columns.
    const char *const opciones[] = {"CHKFactNum",
                                    "CHKComentario",
                                    "COMOrden",
                                    "COMPrecioUltCpra",
                                    "CHKRG2682",
                                    "CHKValidarRetenciones",
                                    "CHKCalcularRetenciones",
                                    "CHKOpEmi",
                                    "TXTOpCarta",
                                    "SPNDecimalImporte",
                                    "SPNDecimalPrecios",
                                    "SPNDecimalPreciosME",
                                    "SPNDecimalCantidades",
                                    "SPNDecimalBultos",
                                    "SPNDecimalComposiciones",
                                    "SPNFormulasComposiciones",
                                    "CHKVariosPPP",
                                    "CHKVariosUnica",
                                    "CHKVariosPre",
                                    "CHKVariosFact",
                                    "CHKFacturaStock",
                                    "CHKHistorialSerie",
                                    "CHKNumeracion",
                                    "CHKSugerir1",
                                    "CHKFacSoloPedidos",
                                    "CHKValidarCobrador",
                                    "CHKAutoimpresor",
                                    "TXTMonedaLocal",
                                    "TXTMonedaExt",
                                    "SPNCCosto",
                                    "SPNANegoc",
                                    "COMDomEntrega",
                                    "CMDElectronicos"};
    // The options are spread over three panels with tables of their own, so no single table can
    // order them all. The pairs are chained from first to last, each control following the one
    // before it.
    for (std::size_t i = 1; i < std::size(opciones); ++i)
        QWidget::setTabOrder(Control<QWidget>(QLatin1String(opciones[i - 1])),
                             Control<QWidget>(QLatin1String(opciones[i])));
    // The numbers have gaps and are the same ones aplicoPais goes through to show or hide each
    // frame. The pointer is used without a check, so each title has to be spelled exactly as in
    // camposMinimos.
    for (auto [titulo, n] :
         {std::pair{"% Recargo Financiero", 0}, std::pair{"Monto de Crédito", 1},
          std::pair{"Mínimo Percepción I.V.A.", 2}, std::pair{"Mínimo Facturas RG 615/99", 6},
          std::pair{"Mínimo Perc.IVA RG 212/98", 7}, std::pair{"Facturas de Crédito", 8},
          std::pair{"Redondeo Actualización de Precios", 9},
          std::pair{"Mínimo Facturas RG 1575/03", 10}, std::pair{"RG 1769/04 Emp.Seguridad", 11},
          std::pair{"RG 1784/04 S.U.S.S.", 12}})
        t.Marco(QString::fromUtf8(titulo))->setObjectName(NombreIndice(QStringLiteral("Frame"), n));

    auto *electronicos = Control<QPushButton>(QStringLiteral("CMDElectronicos"));
    // The button works only where that window has been registered; otherwise it stays visible but
    // disabled.
    electronicos->setEnabled(Ventanas::Registrado(QStringLiteral("FRMComprobantesElectronicos")));
    connect(electronicos, &QPushButton::clicked, this,
            [this] { Ventanas::AbroDialogo(this, QStringLiteral("FRMComprobantesElectronicos")); });
    const auto elijo = [this](const char *caja, const QString &modo, const QString &filtro,
                              const QString &inicio) {
        auto *campo = Control<QLineEdit>(QLatin1String(caja));
        QString valor = campo->text();
        // The box changes only when a file was chosen. The box's own length is passed along as the
        // limit, and after a choice the focus moves on to the next field.
        if (RutinasGenerales::ElijoArchivo(modo, valor, inicio, filtro, campo->maxLength())) {
            campo->setText(valor);
            focusNextChild();
        }
    };
    const auto alClic = [this](const char *boton, std::function<void()> accion) {
        // The action is moved into the connection, so each button keeps its own copy of `elijo`
        // after preparoCampos has returned.
        connect(Control<QPushButton>(QLatin1String(boton)), &QPushButton::clicked, this,
                std::move(accion));
    };
    // The current company's folder is read when the button is pressed, not when the window is
    // built.
    alClic("CMDExaminarImagen", [elijo] {
        elijo("TXTPathImagen", QStringLiteral("C"), QStringLiteral("Todos los Archivos (*.*)|*.*"),
              DirectorioEmpresaActual);
    });
    alClic("CMDExaminar", [elijo] {
        const QString archivo = ConstantesInicio::ArchivoEmpresas;
        elijo("TXTEmpresas", QStringLiteral("C"),
              QStringLiteral("Archivo de Empresas (") + archivo + QStringLiteral(")|") + archivo +
                  QStringLiteral("|Todos los dat (*.dat)|*.dat"),
              QCoreApplication::applicationDirPath() + QStringLiteral("/../"));
    });
    alClic("CMDEditor", [elijo] {
        elijo("TXTEditor", QStringLiteral("A"),
              QStringLiteral("Editores de Texto|*|Todos los Archivos (*.*)|*.*"),
              QStringLiteral("/"));
    });
    alClic("CMDAccess", [elijo] {
        elijo("TXTAccess", QStringLiteral("C"), QStringLiteral("Todos los Archivos (*.*)|*.*"),
              QStringLiteral("/"));
    });
}

QList<const Campos::Tabla *> FRMDatosGenerales::tablas() const
{
    // The list is put together on each call, so it includes whatever panels exist at that moment.
    // The window keeps ownership; the pointers are good for as long as it lives.
    QList<const Campos::Tabla *> todas{m_campos.get(), m_camposRegistro.get()};
    for (const Campos::Panel *p : findChildren<Campos::Panel *>())
        todas << &p->TablaCampos();
    return todas;
}

QLabel *FRMDatosGenerales::etiquetaDe(const QString &nombre) const
{
    // The first table with a caption for that name wins, so field names have to be unique across
    // the whole window and not just within a page.
    for (const Campos::Tabla *t : tablas())
        if (QLabel *l = t->Etiqueta(nombre))
            return l;
    // Reached for names without a caption; callers have to allow for null.
    return nullptr;
}

// Hides or shows a field together with its caption; hiding the control alone would leave the text
// standing by an empty space. Fields without a caption are handled too.
void FRMDatosGenerales::muestro(const QString &nombre, bool visible)
{
    Control<QWidget>(nombre)->setVisible(visible);
    if (QLabel *l = etiquetaDe(nombre))
        l->setVisible(visible);
}

void FRMDatosGenerales::armoGrilla()
{
    // The rows depend on the country in force when the window opens. Position i ties together
    // m_grilla[i], the row of the table and the name of its branch list, so none of them may be
    // reordered on its own.
    m_grilla = ArmoGrilla(DatosGenerales.PAIS);
    const QStringList sucursales = Sucursales();
    m_tabla->setRowCount(static_cast<int>(m_grilla.size()));
    for (int i = 0; i < m_grilla.size(); ++i) {
        for (int c = 0; c < 2; ++c) {
            auto *item =
                new QTableWidgetItem(c == 0 ? m_grilla[i].codigo : m_grilla[i].descripcion);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_tabla->setItem(i, c, item);
        }
        // The branch is picked from the list only: nothing can be typed into it.
        auto *lista = nombrado(new QComboBox(m_tabla),
                               NombreIndice(QStringLiteral("COMSucursalSugerida"), i));
        lista->setMaxVisibleItems(12);
        // An empty branch means that none is suggested for this code and the terminal's own is
        // used.
        lista->addItem(QStringLiteral("Según Terminal"), QString());
        for (const QString &s : sucursales)
            lista->addItem(s, s);
        m_tabla->setCellWidget(i, 2, lista);
        // Connected once the list is full, so adding items does not write anything back. From here
        // m_grilla follows the user's choice, and Acepto saves it without looking at the table
        // again.
        connect(lista, &QComboBox::currentIndexChanged, this,
                [this, i, lista] { m_grilla[i].sucursal = lista->currentData().toString(); });
    }
}

void FRMDatosGenerales::llenoCombos()
{
    // Both lists are compulsory: Acepto refuses to save while either of them has nothing chosen.
    RutinasDorsel::CargoComboTablas(*Control<ComboMultiColumna>(QStringLiteral("COMProvincia")),
                                    QStringLiteral("03"), 2, 20, QString());
    RutinasDorsel::CargoComboTablas(*Control<ComboMultiColumna>(QStringLiteral("COMCodImpuesto")),
                                    QStringLiteral("02"), 2, 15, QStringLiteral("IC"));
    // The outgoing kit code has no "none" item, so with codes available one is always proposed;
    // the incoming one below can be left as not generated.
    llenoCodigos(Control<ComboMultiColumna>(QStringLiteral("COMSalidaKit")), QStringLiteral("VP"),
                 QLatin1Char('S'), {});
    llenoCodigos(Control<ComboMultiColumna>(QStringLiteral("COMEntradaKit")), QStringLiteral("VM"),
                 QLatin1Char('E'), QStringLiteral(";No Generar Entrada"));
    // Credit invoices are listed whatever stock they move.
    llenoCodigos(Control<ComboMultiColumna>(QStringLiteral("COMCodDoc")), QStringLiteral("FR"),
                 std::nullopt, kNoGenerar);
    for (const Diferencia &d : kDiferencias)
        llenoCodigos(Control<ComboMultiColumna>(QLatin1String(d.nombre)), QLatin1String(d.tipo),
                     QLatin1Char(' '), kNoGenerar);
    // Sets the default ahead of the reading. Both names are in kConValorPorDefecto, so an unknown
    // stored value comes back to "C", ask for confirmation, and not to the first item, which
    // generates without asking.
    for (const char *c : {"COMSolicitaCnfRC", "COMSolicitaCnfOP"})
        Control<ComboMultiColumna>(QLatin1String(c))->setValor(QStringLiteral("C"));
    auto *valorizacion = Control<ComboMultiColumna>(QStringLiteral("COMValorizacion"));
    for (const char *v : {"Selección Libre;0", "PPP;B", "Ultima Compra;D", "Precio de Reposición;F",
                          "Precio Standard;G"})
        valorizacion->AddItem(QString::fromUtf8(v));
    RutinasSarvel::CargoComboListas(*valorizacion);
    valorizacion->setCurrentIndex(0);
    // Keeps the value of every choice, fixed or loaded. LeoPuesto receives this list with each
    // reading, so it must be complete before leoDatosGenerales runs.
    for (int i = 0; i < valorizacion->count(); ++i)
        m_valorizaciones << valorizacion->Columna(i, 1);
}

// Fills the controls from the stored rows in three passes: first each field by its class and
// encoding, then the exceptions and the rules between fields, and last the workstation's values.
// Acepto calls it again when a save fails and asks for a new reading, which replaces what was on
// screen.
void FRMDatosGenerales::leoDatosGenerales()
{
    // Kept in a member because the save receives these same rows along with the new values.
    m_leidas = LeoFilas();
    const std::map<QString, QString> &filas = m_leidas;
    const auto campo = [&filas](const QString &control) { return TextoCampo(filas, control); };
    for (const FilasDatosGenerales::Fila &fila : FilasDatosGenerales::Filas())
        for (const FilasDatosGenerales::Campo &c : fila.campos) {
            const QString nombre(c.control);
            const QString t = campo(nombre);
            QWidget *w = findChild<QWidget *>(nombre);
            // Some rows name values that are not controls, such as the structures of levels; those
            // are handled apart.
            if (!w)
                continue;
            // The class of the control decides how its text is read. The number and date boxes are
            // tried before the plain QLineEdit, so that one built on it is not taken for simple
            // text. An inverted mark is ticked by "N", in either case; the others need exactly
            // "S".
            if (auto *k = qobject_cast<QCheckBox *>(w)) {
                k->setChecked(c.codificacion == Codificacion::MarcaInvertida
                                  ? t.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0
                                  : t == QLatin1String("S"));
            } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
                // The limits are those preparoCampos gave the box, so a stored text outside them
                // cannot push the setting out of range.
                s->setValue(DigitoEnRango(t, s->minimum(), s->maximum()));
            } else if (auto *n = qobject_cast<EditNumero *>(w)) {
                n->setValor(NumeroDeFila(t));
            } else if (auto *f = qobject_cast<EditFecha *>(w)) {
                // Expects eight digits, year first. Any other text gives an invalid date, which
                // Acepto then refuses to save.
                f->setValor(QDate::fromString(t, QStringLiteral("yyyyMMdd")));
            } else if (auto *l = qobject_cast<QLineEdit *>(w)) {
                l->setText(t.trimmed());
            } else if (auto *m = qobject_cast<ComboMultiColumna *>(w)) {
                // A stored value outside the list leaves the list unchosen, so that the save
                // stops on it or keeps the stored value; only the lists of fixed choices fall
                // back to their default.
                const int antes = m->currentIndex();
                // A field encoded as a letter is searched for as stored, since a blank may be one
                // of its choices; the others are searched for without their padding.
                m->setValor(c.codificacion == Codificacion::Letra ? t : t.trimmed());
                if (m->currentIndex() < 0 && kConValorPorDefecto.contains(nombre))
                    m->setCurrentIndex(antes);
            } else if (auto *o = qobject_cast<ListaOpciones *>(w)) {
                // A value that is not in the list gives -1, which leaves no option chosen rather
                // than picking one.
                o->setListIndex(static_cast<int>(m_valoresOpciones[nombre].indexOf(t)));
            } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
                p->setPlainText(t.trimmed());
            }
        }
    // The fields whose reading differs from their encoding.
    Control<QCheckBox>(QStringLiteral("CHKControl"))
        ->setChecked(campo(QStringLiteral("CHKControl")) != QLatin1String("N"));
    // A blank counts as yes here, so a setting that was never written behaves as if the code were
    // being validated; the general rule would have shown it unticked.
    const QString validar = campo(QStringLiteral("CHKValidarRetenciones"));
    Control<QCheckBox>(QStringLiteral("CHKValidarRetenciones"))
        ->setChecked(validar == QLatin1String(" ") || validar == QLatin1String("S"));
    // Ticked unless an "N" is stored, which makes this setting on by default.
    Control<QCheckBox>(QStringLiteral("CHKSuc8888OP"))
        ->setChecked(campo(QStringLiteral("CHKSuc8888OP")) != QLatin1String("N"));
    // The amount's row holds either a number or the letter "C". Ticking the box runs the slot
    // connected in the constructor, which sets the amount to 0 and locks it.
    const bool cotizacion = campo(QStringLiteral("TXTMontoCred")).trimmed() == QLatin1String("C");
    Control<QCheckBox>(QStringLiteral("CHKCotizacion"))->setChecked(cotizacion);
    auto *opCarta = Control<QLineEdit>(QStringLiteral("TXTOpCarta"));
    // Brings the text to a number from 0 to 99 and shows it with two digits, so "5" appears as
    // "05". valores() turns it back into the number 5.
    opCarta->setText(
        QString::number(DigitoEnRango(opCarta->text(), 0, 99)).rightJustified(2, QLatin1Char('0')));
    auto *comodin = Control<QLineEdit>(QStringLiteral("TXTComodin"));
    if (comodin->text().isEmpty())
        comodin->setText(QStringLiteral("*"));
    // The flags that depend on another read after it: the row order must not undo the rule.
    if (auto *audit = Control<QCheckBox>(QStringLiteral("CHKAudit")); !audit->isChecked()) {
        auto *datosAudit = Control<QCheckBox>(QStringLiteral("CHKDatosAudit"));
        datosAudit->setChecked(false);
        // Has to be done by hand: a box that was unticked from the start emits no toggled signal,
        // so the slot that would lock this one has not run.
        datosAudit->setEnabled(false);
    }
    if (Control<QCheckBox>(QStringLiteral("CHKVariosPre"))->isChecked()) {
        auto *autoimpresor = Control<QCheckBox>(QStringLiteral("CHKAutoimpresor"));
        autoimpresor->setChecked(false);
        autoimpresor->setEnabled(false);
    }
    // Without an accounting database imputations are checked against the parameters only.
    if (!(ConexionContabilidad && ConexionContabilidad->State() == 1)) {
        auto *imputaciones = Control<ListaOpciones>(QStringLiteral("OPTImpProv"));
        // Moves the third choice, the check against the chart of accounts, to the second before
        // disabling it; otherwise a disabled option would remain chosen. A later save then stores
        // the second one.
        if (imputaciones->ListIndex() == 2)
            imputaciones->setListIndex(1);
        imputaciones->setItemEnabled(2, false);
    }
    // The structures are loaded from their whole rows and not through a control. A missing row is
    // passed as an empty text, here and in the next two.
    m_niveles[Articulos].Cargo(filas.contains(QStringLiteral("SI00108"))
                                   ? filas.at(QStringLiteral("SI00108"))
                                   : QString());
    m_niveles[Clientes].Cargo(filas.contains(QStringLiteral("SI00109"))
                                  ? filas.at(QStringLiteral("SI00109"))
                                  : QString());
    m_niveles[Proveedores].Cargo(filas.contains(QStringLiteral("SI00110"))
                                     ? filas.at(QStringLiteral("SI00110"))
                                     : QString());
    for (int e = 0; e < 3; ++e) {
        // The names are shown from m_niveles after loading. setText does not emit textEdited, so
        // nothing is written back while they are filled.
        for (int i = 0; i < 4; ++i)
            Control<QLineEdit>(QLatin1String(kMarcosNiveles[e].nombres), i)
                ->setText(m_niveles[e].Nombre(i));
        muestroNiveles(static_cast<Estructura>(e));
    }

    // This workstation's values, over the company's defaults.
    auto *sucursal = Control<QLineEdit>(QStringLiteral("TXTSucursal"));
    auto *ingresa = Control<QCheckBox>(QStringLiteral("CHKSucursal"));
    // The branch and its checkbox already hold the company's values from the rows above and go in
    // as defaults, so this has to come after that pass. The results overwrite both controls
    // further down.
    const Puesto p =
        LeoPuesto(EmpresaActual, sucursal->text(), ingresa->isChecked(), m_valorizaciones);
    Control<QLineEdit>(QStringLiteral("TXTEmpresas"))->setText(p.directorio);
    // Turns a version number into its position in the list: 95 is position 1 and 97 position 2. An
    // unlisted number leaves nothing chosen, and puesto() then keeps the stored one.
    const auto elijo = [this](const char *lista, int valor) {
        Control<ListaOpciones>(QLatin1String(lista))
            ->setListIndex(static_cast<int>(
                m_valoresOpciones[QLatin1String(lista)].indexOf(QString::number(valor))));
    };
    elijo("OPTExcelVersion", p.excel);
    elijo("OPTWordVersion", p.word);
    Control<QCheckBox>(QStringLiteral("CHKTiempo"))->setChecked(p.tiempo);
    Control<QSpinBox>(QStringLiteral("SPNEmpresas"))->setValue(p.ultimasEmpresas);
    Control<QLineEdit>(QStringLiteral("TXTEditor"))->setText(p.editor);
    Control<QLineEdit>(QStringLiteral("TXTAccess"))->setText(p.access);
    Control<QCheckBox>(QStringLiteral("CHKMultiplesInstancias"))->setChecked(p.multiplesInstancias);
    Control<QCheckBox>(QStringLiteral("CHKMaximizado"))->setChecked(p.maximizado);
    Control<QCheckBox>(QStringLiteral("CHKSincronizarFechaServidor"))
        ->setChecked(p.sincronizarFecha);
    sucursal->setText(p.sucursal);
    ingresa->setChecked(p.ingresaSucursal);
    for (auto [nombre, valor] :
         {std::pair{"COMCongelaPrecios", p.congelaPrecios},
          std::pair{"COMCongelaCotizacion", p.congelaCotizacion},
          std::pair{"COMValorizacion", p.valorizacion}, std::pair{"COMCantidad", p.cantidad}})
        Control<ComboMultiColumna>(QLatin1String(nombre))->setValor(valor);
    Control<QLineEdit>(QStringLiteral("TXTPuestoVenta"))->setText(p.puestoVenta);
    // Puts the stored branches into m_grilla; the loop below only carries them over to the lists.
    CargoGrilla(EmpresaActual, m_grilla);
    for (int i = 0; i < m_grilla.size(); ++i) {
        auto *lista = Control<QComboBox>(QStringLiteral("COMSucursalSugerida"), i);
        int indice = lista->findData(m_grilla[i].sucursal);
        // A stored branch that is no longer among the listed ones is added as an item of its own,
        // so opening and saving the window does not lose it.
        if (indice < 0) {
            lista->addItem(m_grilla[i].sucursal, m_grilla[i].sucursal);
            indice = lista->count() - 1;
        }
        lista->setCurrentIndex(indice);
    }
}

// Shows or hides what the country calls for. It runs from the constructor only, so switching the
// flag changes the country but leaves the fields on screen as they were.
void FRMDatosGenerales::aplicoPais()
{
    const ReglasPais r = ReglasDe(DatosGenerales.PAIS);
    Control<QWidget>(QStringLiteral("CHKRetIVAProporcional"))->setVisible(r.retIVAProporcional);
    Control<QWidget>(QStringLiteral("CHKOpEmi"))->setVisible(r.opEmi);
    Control<QWidget>(QStringLiteral("CHKRG2682"))->setVisible(r.rg2682);
    auto *brutos = Control<QGroupBox>(QStringLiteral("FRAIngresosBrutos"));
    brutos->setVisible(r.ingresosBrutos);
    // The titles can change here because the frames are now found by object name; preparoCampos
    // already searched for them by their declared titles.
    brutos->setTitle(r.tituloIngresosBrutos);
    Control<QWidget>(QStringLiteral("FRAAgenteRetencion"))->setVisible(r.agenteRetencion);
    // These have captions beside them and go through muestro, while frames and checkboxes carry
    // their own text and can be hidden directly.
    muestro(QStringLiteral("TXTFirmante"), r.firmante);
    muestro(QStringLiteral("TXTCargo"), r.firmante);
    Control<QWidget>(QStringLiteral("FRAOrdenesPago"))->setVisible(r.ordenesDePago);
    Control<QWidget>(QStringLiteral("FRARepresentante"))->setVisible(r.representante);
    Control<QWidget>(QStringLiteral("FRALlave"))->setVisible(r.llave);
    // The same numbers preparoCampos handed out. One that is missing here would stay visible
    // whatever the country's rules say.
    for (int n : {0, 1, 2, 6, 7, 8, 9, 10, 11, 12})
        Control<QWidget>(QStringLiteral("Frame"), n)->setVisible(!r.marcosOcultos.contains(n));
    auto *marco6 = Control<QGroupBox>(QStringLiteral("Frame"), 6);
    marco6->setTitle(r.tituloMarco6);
    Control<QWidget>(QStringLiteral("TXTMinimoFACRG615"))->setToolTip(r.ayudaMarco6);
}

void FRMDatosGenerales::MuestraBandera(int indice)
{
    for (int i = 0; i < 8; ++i)
        m_banderas[i]->setVisible(i == indice);
    // The country changes for the whole program at once, before anything is saved; closeEvent is
    // what undoes it when the window closes without a save.
    DatosGenerales.PAIS = m_banderas[indice]->property("pais").toString();
}

void FRMDatosGenerales::CambioBandera()
{
    if (!esSuper())
        return;
    for (int i = 0; i < 8; ++i)
        if (m_banderas[i]->property("pais").toString() == DatosGenerales.PAIS.trimmed()) {
            // Goes round the eight flags: after index 7 comes (7 + 1) % 8 = 0, the one without a
            // letter.
            MuestraBandera((i + 1) % 8);
            // Leaving the loop here is essential. MuestraBandera has just changed the country, so
            // the next turn would find the new flag as the current one and move on again, until
            // the loop ran out.
            return;
        }
}

// Niveles decides what a click means. The button has already toggled itself by then, so all the
// panels are set again from the structure, along with the count and the names that may be typed.
void FRMDatosGenerales::ClicNivel(Estructura estructura, int k)
{
    m_niveles[estructura].Clic(k);
    muestroNiveles(estructura);
}

// Copies the state of one structure to its controls and changes nothing in it, so it can be called
// after a load, a click or a check.
void FRMDatosGenerales::muestroNiveles(Estructura estructura)
{
    const Marco &m = kMarcosNiveles[estructura];
    const Niveles &n = m_niveles[estructura];
    for (int k = 0; k < m.digitos; ++k)
        Control<QToolButton>(QLatin1String(m.paneles), k)->setChecked(n.Presionado(k));
    Control<QLabel>(QStringLiteral("LBLNiveles"), estructura)
        ->setText(QString::number(n.Cantidad()));
    // Only the names of levels that exist can be edited, as the structure reports them.
    for (int i = 0; i < 4; ++i)
        Control<QWidget>(QLatin1String(m.nombres), i)->setEnabled(n.NombreHabilitado(i));
}

// Takes the user to the field that stopped the save. It returns false in every case, so that
// Acepto can show the field and give up in one statement.
bool FRMDatosGenerales::voyA(Pagina pagina, const QString &control, int registro)
{
    m_paginas->setCurrentIndex(pagina);
    // The default leaves the inner page as it is; only fields of the workstation's pages need to
    // give one.
    if (registro >= 0)
        m_registro->setCurrentIndex(registro);
    // The page is changed first because a control on a hidden page does not count as visible. One
    // hidden or disabled by the country's rules is left without focus, and only its page is shown.
    if (auto *w = findChild<QWidget *>(control); w && w->isVisible() && w->isEnabled())
        w->setFocus();
    return false;
}

// Finds the words the user knows a field by, for the messages of the save: the checkbox's own
// text, then its caption, then the title of the nearest frame around it. TXTMinimoPerc, which has
// no caption, is named "Mínimo Percepción I.V.A.".
QString FRMDatosGenerales::tituloDe(const QString &control) const
{
    QWidget *w = findChild<QWidget *>(control);
    if (!w)
        return control;
    QString titulo;
    if (auto *k = qobject_cast<QCheckBox *>(w))
        titulo = k->text();
    if (const QLabel *etiqueta = etiquetaDe(control); titulo.isEmpty() && etiqueta)
        titulo = etiqueta->text();
    for (QWidget *p = w->parentWidget(); titulo.isEmpty() && p; p = p->parentWidget())
        if (auto *g = qobject_cast<QGroupBox *>(p))
            titulo = g->title();
    // The ampersands that mark keyboard shortcuts are taken out of the title. A field with no
    // title at all is named by its control.
    return QLatin1Char('"') + (titulo.isEmpty() ? control : titulo.remove(QLatin1Char('&'))) +
           QLatin1Char('"');
}

// Gathers the controls under their names, each value with the type of its control: bool, int,
// number, date or text. The encoding into the stored form is left to the save. The order of the
// class tests mirrors the one in leoDatosGenerales and has to change with it.
GrabacionDatosGenerales::Valores FRMDatosGenerales::valores() const
{
    GrabacionDatosGenerales::Valores v;
    for (const FilasDatosGenerales::Fila &fila : FilasDatosGenerales::Filas())
        for (const FilasDatosGenerales::Campo &c : fila.campos) {
            const QString nombre(c.control);
            QWidget *w = findChild<QWidget *>(nombre);
            if (!w)
                continue;
            if (auto *k = qobject_cast<QCheckBox *>(w))
                v[nombre] = k->isChecked();
            else if (auto *s = qobject_cast<QSpinBox *>(w))
                v[nombre] = s->value();
            else if (auto *n = qobject_cast<EditNumero *>(w))
                v[nombre] = n->Valor();
            else if (auto *f = qobject_cast<EditFecha *>(w))
                v[nombre] = f->Valor();
            else if (auto *l = qobject_cast<QLineEdit *>(w))
                v[nombre] = l->text();
            else if (auto *m = qobject_cast<ComboMultiColumna *>(w))
                // "No generar" clears a code; a blank option is stored as a blank.
                v[nombre] = m->currentIndex() < 0  ? QString()
                            : m->Valor().isEmpty() ? QStringLiteral(" ")
                                                   : m->Valor();
            else if (auto *o = qobject_cast<ListaOpciones *>(w))
                v[nombre] = m_valoresOpciones.at(nombre).value(o->ListIndex());
            else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
                v[nombre] = p->toPlainText();
        }
    // The province's name goes along with its code, taken from the second column of the chosen
    // row. Acepto has already checked that there is one.
    auto *provincia = Control<ComboMultiColumna>(QStringLiteral("COMProvincia"));
    v[QStringLiteral("COMProvinciaNombre")] = provincia->Columna(provincia->currentIndex(), 1);
    // A country without a letter is gathered as one blank instead of an empty text.
    v[QStringLiteral("IMGBandera")] =
        DatosGenerales.PAIS.trimmed().isEmpty() ? QStringLiteral(" ") : DatosGenerales.PAIS;
    // Replaces the amount gathered by the loop, which is 0 while this box is ticked.
    if (Control<QCheckBox>(QStringLiteral("CHKCotizacion"))->isChecked())
        v[QStringLiteral("TXTMontoCred")] = QStringLiteral("C");
    // Replaces the text with its number, so "05" goes as 5 and an empty box as 0.
    v[QStringLiteral("TXTOpCarta")] =
        Control<QLineEdit>(QStringLiteral("TXTOpCarta"))->text().toInt();
    // The structures are kept in m_niveles and have no control of their own, so the loop above
    // cannot gather them.
    v[QStringLiteral("EstructuraArticulos")] =
        QVariant::fromValue(m_niveles[Articulos].Estructura());
    v[QStringLiteral("EstructuraClientes")] = QVariant::fromValue(m_niveles[Clientes].Estructura());
    v[QStringLiteral("EstructuraProveedores")] =
        QVariant::fromValue(m_niveles[Proveedores].Estructura());
    return v;
}

Puesto FRMDatosGenerales::puesto() const
{
    Puesto p;
    // With no option chosen, the position is -1 and the value comes out empty; the version already
    // stored is then returned, so a number the list does not hold survives the save.
    const auto valorDe = [this](const char *lista, int actual) {
        const QString v = m_valoresOpciones.at(QLatin1String(lista))
                              .value(Control<ListaOpciones>(QLatin1String(lista))->ListIndex());
        return v.isEmpty() ? actual : v.toInt();
    };
    // Read again only for the two versions above, so the defaults for the branch and its checkbox
    // do not matter here.
    const Puesto leido = LeoPuesto(EmpresaActual, {}, false, m_valorizaciones);
    p.directorio = Control<QLineEdit>(QStringLiteral("TXTEmpresas"))->text();
    p.excel = valorDe("OPTExcelVersion", leido.excel);
    p.word = valorDe("OPTWordVersion", leido.word);
    p.tiempo = Control<QCheckBox>(QStringLiteral("CHKTiempo"))->isChecked();
    p.ultimasEmpresas = Control<QSpinBox>(QStringLiteral("SPNEmpresas"))->value();
    p.editor = Control<QLineEdit>(QStringLiteral("TXTEditor"))->text();
    p.access = Control<QLineEdit>(QStringLiteral("TXTAccess"))->text();
    p.multiplesInstancias =
        Control<QCheckBox>(QStringLiteral("CHKMultiplesInstancias"))->isChecked();
    p.maximizado = Control<QCheckBox>(QStringLiteral("CHKMaximizado"))->isChecked();
    p.sincronizarFecha =
        Control<QCheckBox>(QStringLiteral("CHKSincronizarFechaServidor"))->isChecked();
    p.sucursal = Control<QLineEdit>(QStringLiteral("TXTSucursal"))->text();
    p.ingresaSucursal = Control<QCheckBox>(QStringLiteral("CHKSucursal"))->isChecked();
    p.congelaPrecios = Control<ComboMultiColumna>(QStringLiteral("COMCongelaPrecios"))->Valor();
    p.congelaCotizacion =
        Control<ComboMultiColumna>(QStringLiteral("COMCongelaCotizacion"))->Valor();
    p.valorizacion = Control<ComboMultiColumna>(QStringLiteral("COMValorizacion"))->Valor();
    p.cantidad = Control<ComboMultiColumna>(QStringLiteral("COMCantidad"))->Valor();
    p.puestoVenta = Control<QLineEdit>(QStringLiteral("TXTPuestoVenta"))->text();
    return p;
}

// Checks, saves and closes, and returns true only when the company's rows were written. The checks
// run in the order of the pages for the most part, and the first that fails leaves the window open
// with nothing saved.
bool FRMDatosGenerales::Acepto()
{
    // The button's state is the permission to save, so a direct call to this method is refused
    // just as a click would be.
    if (!m_aceptar->isEnabled())
        return false;
    // A stored province that is no longer listed leaves the list without a choice, and the save
    // stops here instead of writing an empty code.
    if (Control<QComboBox>(QStringLiteral("COMProvincia"))->currentIndex() < 0)
        return voyA(Empresa, QStringLiteral("COMProvincia"));
    if (Control<QComboBox>(QStringLiteral("COMCodImpuesto"))->currentIndex() < 0)
        return voyA(Empresa, QStringLiteral("COMCodImpuesto"));
    auto *sucursal = Control<QLineEdit>(QStringLiteral("TXTSucursal"));
    sucursal->setText(CompletoSucursal(sucursal->text()));
    auto *empresas = Control<QLineEdit>(QStringLiteral("TXTEmpresas"));
    auto *imagenes = Control<QLineEdit>(QStringLiteral("TXTPathImagen"));
    empresas->setText(empresas->text().trimmed());
    imagenes->setText(imagenes->text().trimmed());
    // Tested on the trimmed text, so spaces alone count as empty. The images' folder has no such
    // check, since a blank one is allowed.
    if (empresas->text().isEmpty())
        return voyA(Registro, QStringLiteral("TXTEmpresas"), 0);
    empresas->setText(CompletoCarpeta(empresas->text()));
    imagenes->setText(CompletoCarpeta(imagenes->text()));
    // The check digit is verified only for the country without a letter and only when a number was
    // given; just the result 2 stops the save.
    const QString cuit = Control<QLineEdit>(QStringLiteral("TXTCuit"))->text().trimmed();
    if (DatosGenerales.PAIS.trimmed().isEmpty() && !cuit.isEmpty() &&
        RutinasSarvel::ValidoDigitoCuit(cuit, DatosGenerales.PAIS) == 2)
        return voyA(Empresa, QStringLiteral("TXTCuit"));
    // A half-typed date and an impossible one are both refused, and so is an empty box.
    auto *cierre = Control<EditFecha>(QStringLiteral("TXTFechaCierreIVA"));
    if (!cierre->Completa() || !cierre->Valor().isValid())
        return voyA(Minimos, QStringLiteral("TXTFechaCierreIVA"));
    // "No Generar" counts as a choice. What stops the save is a list with nothing selected, as
    // happens when the stored code no longer exists.
    for (const Diferencia &d : kDiferencias)
        if (Control<QComboBox>(QLatin1String(d.nombre))->currentIndex() < 0)
            return voyA(Diferencias, QLatin1String(d.nombre));
    const bool niveles =
        ValidoNiveles(m_niveles[Articulos], m_niveles[Clientes], m_niveles[Proveedores]);
    // Drawn again before the result is looked at, so the panels show the structures as they stand
    // after the check, whether it passed or not.
    muestroNiveles(Clientes);
    muestroNiveles(Proveedores);
    if (!niveles)
        return false;

    // Keeps the fields and buttons from being used while the save is under way, so that the values
    // cannot change halfway and a second save cannot start.
    m_paginas->setEnabled(false);
    m_aceptar->setEnabled(false);
    m_cancelar->setEnabled(false);
    const auto habilito = [this] {
        m_paginas->setEnabled(true);
        m_aceptar->setEnabled(true);
        m_cancelar->setEnabled(true);
    };
    // The rows go in one transaction; the workstation's values only once they are in.
    bool releer = false;
    // A false result means the workstation's values are not touched either, and the window stays
    // open with its controls enabled again.
    if (!GrabacionDatosGenerales::GraboDatosGenerales(
            valores(), [this](const QString &control) { return tituloDe(control); }, &m_leidas,
            &releer)) {
        // The save can ask for the rows to be read again; m_leidas and the controls are then
        // renewed together, so the next attempt starts from what is stored.
        if (releer)
            leoDatosGenerales();
        habilito();
        return false;
    }
    // A failure here only informs: the company's rows are already in, so the rest of the steps go
    // on and the window closes as saved.
    if (!GraboPuesto(EmpresaActual, puesto(), m_puestoVenta))
        Dialogos::MsgBox(MensajeRegistroNoGrabado(), Dialogos::Icono::Informacion, windowTitle());
    GraboGrilla(EmpresaActual, m_grilla);
    {
        // The braces end this object's life right after the tables are created, before the general
        // data are loaded again.
        const Sistema::RelojDeArena reloj;
        RutinasDorsel::CreoCabecerasTablas();
    }
    // Loads the program's general data again, so that the rest of it works with the values just
    // saved.
    RutinasSarvel::CargoDatosGenerales();
    // Has to be set before close(): closeEvent would otherwise put the old country back over the
    // one just saved.
    m_grabado = true;
    habilito();
    close();
    return true;
}

// Covers every way of closing without a save, the Cancel button and the window's own close alike.
// Only the country needs undoing, since the other values live in the controls until they are
// saved.
void FRMDatosGenerales::closeEvent(QCloseEvent *evento)
{
    if (!m_grabado)
        DatosGenerales.PAIS = m_paisInicial;
    QWidget::closeEvent(evento);
}

bool FRMDatosGenerales::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only the labels kept in m_banderas are taken into account; the event is consumed whether or
    // not the user is allowed to change the country.
    if (evento->type() == QEvent::MouseButtonDblClick &&
        std::find(m_banderas.begin(), m_banderas.end(), objeto) != m_banderas.end()) {
        CambioBandera();
        return true;
    }
    // The filter was installed on this control by preparoCampos, which found it as an EditFecha,
    // so the cast below goes by the name alone.
    if (objeto->objectName() == QLatin1String("TXTFechaCierreIVA")) {
        auto *cierre = static_cast<EditFecha *>(objeto);
        // The right button opens the calendar on press, and consuming that press keeps the box
        // from acting on it.
        if (evento->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton) {
            RutinasGenerales::AbroCalendario(this, *cierre);
            return true;
        }
        if (evento->type() == QEvent::MouseButtonDblClick && cierre->Valor().isValid()) {
            // Moves the date one month on. addMonths keeps to the length of the month reached: 31
            // January becomes the last day of February, and the next double-click gives the 28th
            // or 29th of March, not the 31st.
            cierre->setValor(cierre->Valor().addMonths(1));
            return true;
        }
        // Complains only about a complete date that does not exist; one left half-typed waits for
        // Acepto. Leaving towards the Cancel button is let through, so a wrong date cannot hold
        // the user in the window.
        if (evento->type() == QEvent::FocusOut && cierre->Completa() &&
            !cierre->Valor().isValid() && QApplication::focusWidget() != m_cancelar) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             windowTitle());
            // The page comes first, since the focus may have left by way of another tab and the
            // box has to be on view to take it back. The event itself is not consumed and goes on
            // to the box as usual.
            m_paginas->setCurrentIndex(Minimos);
            cierre->setFocus();
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
