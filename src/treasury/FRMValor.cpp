/*
 * Shows the rows of VALOR in a grid and edits one of them on a second tab. Menu, keys and
 * double-click end in Procesar, which loads the row or empties the fields; a new value first
 * passes its key through Continuar, and Aceptar copies the fields into m_valor and has
 * MantenimientoValores save it. Field checks live in DejoCampo, reached when a field is left,
 * while eventFilter handles mouse and keyboard shortcuts. m_modo, m_consultando and the globals
 * Encontrado and ValorClase carry state between these steps, so each must be set before the step
 * that reads it.
 */
#include "FRMValor.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "CargaDatosGenerales.h"
#include "ClicDerecho.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ConsultasFondos.h"
#include "ControlesFondos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FilasGrilla.h"
#include "ListaOpciones.h"
#include "MenuABM.h"
#include "NumeracionSugerida.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablasBusquedas.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kTituloValores = QStringLiteral("Valores");
// A letter's position in these strings is the row of its option in the lists built by the
// constructor: Cartera, Depositado and Entregado are C, D and E in that order. Changing one side
// without the other would save the wrong letter.
const QString kMonedasValor = QStringLiteral("LE");
const QString kEstadosValor = QStringLiteral("CDE");
const QString kTiposValor = QStringLiteral("CDT");

// Row 1 of the state list with CDE gives D. No selection, or a row past the letters, gives an
// empty text.
QString letraDeOpcion(const ListaOpciones *lista, const QString &letras)
{
    const int i = lista->ListIndex();
    return i >= 0 && i < letras.size() ? QString(letras.at(i)) : QString();
}

// Inverse of letraDeOpcion, looking at the first character alone. An empty or unknown letter gives
// row -1, which letraDeOpcion turns back into an empty text.
void pongoLetraOpcion(ListaOpciones *lista, const QString &letras, const QString &letra)
{
    const qsizetype i = letra.isEmpty() ? -1 : letras.indexOf(letra.at(0));
    lista->setListIndex(int(i));
}

// A number text filled with zeros on the left to its width; an empty one stays empty.
QString conCerosValor(const QString &texto, int ancho)
{
    // Text already wider than the width is not cut: 12 at width 4 becomes 0012, 12345 stays as it
    // is.
    const QString t = texto.trimmed();
    return t.isEmpty() ? t : t.rightJustified(ancho, QLatin1Char('0'));
}

// salida marks the button with the Tag that saleAExit looks for: once the focus has gone to such a
// button, several checks in DejoCampo let the field go.
QPushButton *botonValor(QWidget *padre, const char *nombre, const char *caption,
                        bool salida = false)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    if (salida)
        b->setProperty("Tag", QStringLiteral("EXIT"));
    return b;
}

ListaOpciones *opcionesValor(QWidget *padre, const char *nombre,
                             std::initializer_list<const char *> textos)
{
    auto *l = new ListaOpciones(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    for (const char *t : textos)
        l->AddItem(QString::fromUtf8(t));
    return l;
}

// The detail fields that are plain texts: object name, column and limit.
struct TextoValor
{
    const char *nombre;
    int largo;
};
// The constructor creates one line edit per row and files it in m_campos under this name, which
// the rest of the class uses as a key. The widths agree with the zero filling done in DejoCampo,
// as with 8 for TXTNumero.
constexpr TextoValor kTextosValor[] = {
    {"TXTWCodValor", 2}, {"TXTWSucValor", 4}, {"TXTWNroValor", 8}, {"TXTCodigo", 2},
    {"TXTCasa", 4},      {"TXTLetra", 1},     {"TXTNumero", 8},    {"TXTWRng", 4},
    {"TXTCodigoSal", 2}, {"TXTCasaSal", 4},   {"TXTLetraSal", 1},  {"TXTNumeroSal", 8},
    {"TXTWRngSal", 4},   {"TXTWTalon", 12},   {"TXTWBco", 3},      {"TXTWCLCU", 2},
    {"TXTWAutor", 6},    {"TXTWTarjeta", 16}, {"TXTCuit", 15},     {"TXTWCOR", 1},
    {"TXTWNOR", 7},      {"TXTWDOR", 20},     {"TXTWCCA", 1},      {"TXTWNCA", 7},
    {"TXTWDCA", 20},     {"TXTWDH", 1}};
constexpr const char *kFechasValor[] = {"TXTFecha", "TXTFechaSal", "TXTFecEmision", "TXTWFVto",
                                        "TXTWFDEN"};

// The fields whose last accepted value a double-click takes back.
constexpr const char *kRecuperablesValor[] = {
    "TXTWCodValor", "TXTLetra",  "TXTNumero", "TXTWRng",     "TXTLetraSal",   "TXTNumeroSal",
    "TXTWRngSal",   "TXTWTalon", "TXTWBco",   "TXTWCLCU",    "TXTWAutor",     "TXTWTarjeta",
    "TXTCuit",      "TXTWCOR",   "TXTWNOR",   "TXTWDOR",     "TXTWCCA",       "TXTWNCA",
    "TXTWDCA",      "TXTWDH",    "TXTFecha",  "TXTFechaSal", "TXTFecEmision", "TXTWFVto",
    "TXTWFDEN",     "TXTWLocal", "TXTWExtr"};

} // namespace

FRMValor::FRMValor(QWidget *padre)
    : QWidget(padre), m_tabs(new QTabWidget(this)), m_grilla(new BrowseGrid(this)),
      m_desde(new EditFecha(this)), m_hasta(new EditFecha(this))
{
    m_valor.setConexionActiva(*ConexionGestion);
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMValor"));
    setWindowTitle(kTituloValores);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_grilla->setObjectName(QStringLiteral("Table1"));
    m_grilla->setProperty("Tag", QStringLiteral("TABLA"));
    m_desde->setObjectName(QStringLiteral("TXTDesde"));
    m_hasta->setObjectName(QStringLiteral("TXTHasta"));

    // The list.
    auto *lista = new QWidget(m_tabs);
    auto *filtros = new QHBoxLayout;
    for (const auto &[caption, campo] :
         {std::pair{"&Desde", m_desde}, std::pair{"&Hasta", m_hasta}}) {
        auto *rotulo = new QLabel(QString::fromUtf8(caption), lista);
        rotulo->setBuddy(campo);
        filtros->addWidget(rotulo);
        filtros->addWidget(campo);
    }
    const char *const casillas[][2] = {
        {"CHKCartera", "&Cartera"},     {"CHKDepositado", "&Depositado"},
        {"CHKEntregado", "&Entregado"}, {"CHKCheque", "&Cheque"},
        {"CHKDocumento", "&Documento"}, {"CHKTarjeta", "&Tarjeta"},
        {"CHKPorVto", "&Por Vto."}};
    for (int i = 0; i < 7; ++i) {
        m_casillas[i] = new QCheckBox(QString::fromUtf8(casillas[i][1]), lista);
        m_casillas[i]->setObjectName(QString::fromLatin1(casillas[i][0]));
        // Boxes 1 and 2, deposited and delivered, start unmarked; the others start marked.
        // HabilitaGrilla reads the boxes by these same positions, so the order of the table above
        // must not change on its own.
        m_casillas[i]->setChecked(i != 1 && i != 2);
        filtros->addWidget(m_casillas[i]);
    }
    filtros->addStretch();
    m_cancelar = botonValor(lista, "CMDCancelar", "&Cancelar", true);
    m_cancelar->setToolTip(QStringLiteral("Abandonar el formulario"));
    auto *pieLista = new QHBoxLayout;
    pieLista->addStretch();
    pieLista->addWidget(m_cancelar);
    auto *enLista = new QVBoxLayout(lista);
    enLista->addLayout(filtros);
    enLista->addWidget(m_grilla, 1);
    enLista->addLayout(pieLista);
    m_tabs->addTab(lista, QStringLiteral("&Valores"));

    // One value.
    auto *propiedades = new QWidget(m_tabs);
    m_clave = new QGroupBox(propiedades);
    m_clave->setObjectName(QStringLiteral("PNLClave"));
    m_detalles = new QGroupBox(propiedades);
    m_detalles->setObjectName(QStringLiteral("FRADetalles"));
    for (const TextoValor &t : kTextosValor) {
        const QString nombre = QString::fromLatin1(t.nombre);
        // The name decides the panel: TXTWCodValor, TXTWSucValor and TXTWNroValor go to the key
        // panel, while TXTWTalon or TXTCodigo go to the details. HabilitoPaneles opens the two
        // panels separately, so the name of a new text field has to be chosen with this in mind.
        const bool deClave =
            nombre.startsWith(QLatin1String("TXTW")) && nombre.endsWith(QLatin1String("Valor"));
        auto *campo = new QLineEdit(deClave ? m_clave : m_detalles);
        campo->setObjectName(nombre);
        campo->setMaxLength(t.largo);
        m_campos.insert(nombre, campo);
    }
    for (const char *f : kFechasValor) {
        auto *campo = new EditFecha(m_detalles);
        campo->setObjectName(QString::fromLatin1(f));
        m_campos.insert(campo->objectName(), campo);
    }
    // Lets through one of these letters in either case, or nothing. The handler below then raises
    // it to upper case; textEdited is not emitted by setText, so the handler does not call itself.
    static const QRegularExpression letras(QStringLiteral("[ABCEFRXabcefrx]?"));
    for (const char *l : {"TXTLetra", "TXTLetraSal"}) {
        QLineEdit *campo = Campo(QString::fromLatin1(l));
        campo->setValidator(new QRegularExpressionValidator(letras, campo));
        connect(campo, &QLineEdit::textEdited, campo,
                [campo](const QString &t) { campo->setText(t.toUpper()); });
    }
    // The two amounts and the rate are kept in members and not in m_campos, so loops over m_campos
    // miss them and they are named one by one where needed.
    m_local = new EditMoneda(m_detalles);
    m_local->setObjectName(QStringLiteral("TXTWLocal"));
    m_extr = new EditMoneda(m_detalles);
    m_extr->setObjectName(QStringLiteral("TXTWExtr"));
    m_cotiz = new EditNumero(m_detalles);
    m_cotiz->setObjectName(QStringLiteral("TXTWCotiz"));
    m_cotiz->setFmtDecDigits(4);
    m_moneda = opcionesValor(m_detalles, "OPTMoneda", {"Local", "Extranjera"});
    m_cde = opcionesValor(m_detalles, "OPTWCDE", {"Cartera", "Depositado", "Entregado"});
    m_cdt = opcionesValor(m_detalles, "OPTWCDT", {"Cheque", "Documento", "Tarjeta"});
    // The lookup buttons carry the exit mark like the cancel ones, so going to them from an
    // incomplete code does not raise the error for a missing code.
    m_lupaC = botonValor(m_clave, "CMDWLupaC", "....", true);
    m_lupaN = botonValor(m_clave, "CMDWLupaN", "....", true);
    for (QPushButton *b : {m_lupaC, m_lupaN})
        b->setToolTip(QStringLiteral("Consulta Valores"));
    m_continuar = botonValor(m_clave, "CMDWCont", "&Continuar");
    m_cancelClave = botonValor(m_clave, "CMDWCancel", "&Cancelar", true);
    m_lupaEntrada = botonValor(m_detalles, "CMDLupaC", "....", true);
    m_lupaSalida = botonValor(m_detalles, "CMDLupaCSal", "....", true);
    for (QPushButton *b : {m_lupaEntrada, m_lupaSalida})
        b->setToolTip(QStringLiteral("Consulta Movimientos"));
    m_acepta = botonValor(m_detalles, "CMDWAcepta", "&Aceptar");
    m_cancela = botonValor(m_detalles, "CMDWCancela", "&Cancelar", true);

    const auto rotulo = [](QWidget *padre, const QString &texto, QWidget *campo) {
        auto *r = new QLabel(texto, padre);
        r->setBuddy(campo);
        return r;
    };
    auto *gc = new QHBoxLayout(m_clave);
    gc->addWidget(rotulo(m_clave, QStringLiteral("&Cód."), Campo(QStringLiteral("TXTWCodValor"))));
    gc->addWidget(Campo(QStringLiteral("TXTWCodValor")));
    gc->addWidget(m_lupaC);
    gc->addWidget(Campo(QStringLiteral("TXTWSucValor")));
    gc->addWidget(rotulo(m_clave, QStringLiteral("&Nro."), Campo(QStringLiteral("TXTWNroValor"))));
    gc->addWidget(Campo(QStringLiteral("TXTWNroValor")));
    gc->addWidget(m_lupaN);
    gc->addStretch();
    gc->addWidget(m_continuar);
    gc->addWidget(m_cancelClave);

    auto *g = new QGridLayout(m_detalles);
    const char *const comprobante[] = {"Fecha", "Código", "Sucursal", "Letra", "Número", "Reng."};
    for (int c = 0; c < 6; ++c)
        g->addWidget(new QLabel(QString::fromUtf8(comprobante[c]), m_detalles), 0, c + 1);
    const char *const entrada[] = {"TXTFecha", "TXTCodigo", "TXTCasa",
                                   "TXTLetra", "TXTNumero", "TXTWRng"};
    const char *const salida[] = {"TXTFechaSal", "TXTCodigoSal", "TXTCasaSal",
                                  "TXTLetraSal", "TXTNumeroSal", "TXTWRngSal"};
    g->addWidget(rotulo(m_detalles, QStringLiteral("&Entrada"), Campo(QStringLiteral("TXTFecha"))),
                 1, 0);
    g->addWidget(
        rotulo(m_detalles, QStringLiteral("&Salida"), Campo(QStringLiteral("TXTFechaSal"))), 2, 0);
    for (int c = 0; c < 6; ++c) {
        g->addWidget(Campo(QString::fromLatin1(entrada[c])), 1, c + 1);
        g->addWidget(Campo(QString::fromLatin1(salida[c])), 2, c + 1);
    }
    g->addWidget(m_lupaEntrada, 1, 7);
    g->addWidget(m_lupaSalida, 2, 7);
    const auto fila = [&](int f, int c, const QString &caption, QWidget *campo) {
        g->addWidget(rotulo(m_detalles, caption, campo), f, c);
        g->addWidget(campo, f, c + 1, 1, c == 0 ? 2 : 3);
    };
    fila(3, 0, QStringLiteral("F.&Emisión"), Campo(QStringLiteral("TXTFecEmision")));
    fila(4, 0, QStringLiteral("&Importe M. Local"), m_local);
    fila(5, 0, QStringLiteral("&Importe M. Extr."), m_extr);
    fila(6, 0, QStringLiteral("&Cotización"), m_cotiz);
    fila(7, 0, QStringLiteral("&Moneda"), m_moneda);
    fila(8, 0, QStringLiteral("&Cart/Dep/Ent."), m_cde);
    fila(9, 0, QStringLiteral("&Ch/Doc/Tarj."), m_cdt);
    fila(3, 4, QStringLiteral("&Talón/Cupón"), Campo(QStringLiteral("TXTWTalon")));
    fila(4, 4, QStringLiteral("&Bco/Tarjeta"), Campo(QStringLiteral("TXTWBco")));
    fila(5, 4, QStringLiteral("&Clear./Cuot."), Campo(QStringLiteral("TXTWCLCU")));
    fila(6, 4, QStringLiteral("&F.Vto./Present."), Campo(QStringLiteral("TXTWFVto")));
    fila(7, 4, QStringLiteral("&Autorización"), Campo(QStringLiteral("TXTWAutor")));
    fila(8, 4, QStringLiteral("&Nro.Tarj./Firm."), Campo(QStringLiteral("TXTWTarjeta")));
    fila(9, 4,
         (EtiquetaIdTributaria.isEmpty() ? QStringLiteral("CUIT") : EtiquetaIdTributaria) +
             QStringLiteral(" &Firm."),
         Campo(QStringLiteral("TXTCuit")));
    const auto parte = [&](int f, const QString &titulo, const char *tipo, const char *cuenta,
                           const char *nombre, const QString &rotuloNombre) {
        g->addWidget(new QLabel(titulo, m_detalles), f, 0);
        g->addWidget(Campo(QString::fromLatin1(tipo)), f, 1);
        g->addWidget(
            rotulo(m_detalles, QStringLiteral("&Cta.Asoc."), Campo(QString::fromLatin1(cuenta))), f,
            2);
        g->addWidget(Campo(QString::fromLatin1(cuenta)), f, 3);
        g->addWidget(rotulo(m_detalles, rotuloNombre, Campo(QString::fromLatin1(nombre))), f, 4);
        g->addWidget(Campo(QString::fromLatin1(nombre)), f, 5, 1, 3);
    };
    parte(10, QStringLiteral("Orígen"), "TXTWCOR", "TXTWNOR", "TXTWDOR", QStringLiteral("&Orígen"));
    parte(11, QStringLiteral("Destino"), "TXTWCCA", "TXTWNCA", "TXTWDCA",
          QStringLiteral("&Destino"));
    fila(12, 0, QStringLiteral("&Rech."), Campo(QStringLiteral("TXTWDH")));
    fila(12, 4, QStringLiteral("&F.Depos./Ent."), Campo(QStringLiteral("TXTWFDEN")));
    auto *pieDetalles = new QHBoxLayout;
    pieDetalles->addStretch();
    pieDetalles->addWidget(m_acepta);
    pieDetalles->addWidget(m_cancela);
    g->addLayout(pieDetalles, 13, 0, 1, 8);
    auto *enPropiedades = new QVBoxLayout(propiedades);
    enPropiedades->addWidget(m_clave);
    enPropiedades->addWidget(m_detalles, 1);
    m_tabs->addTab(propiedades, QStringLiteral("&Propiedades"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabs);
    resize(980, 600);

    const char *const columnas[][2] = {{"C.V.", "CODVALOR"},
                                       {"Suc.Valor", "SUCVALOR"},
                                       {"Nro.Valor", "NROVALOR"},
                                       {"Talón", "TALON"},
                                       {"Banco", "BANCO"},
                                       {"Clear.", "CLEARING"},
                                       {"F.Vencto", "FVTO"},
                                       {"Cuotas", "CANTCUOTAS"},
                                       {"Imp.M.Local", "IMPLOCAL"},
                                       {"Imp.M.Ext.", "IMPEXTR"},
                                       {"CDE", "CDE"},
                                       {"CDT", "CDT"},
                                       {"Mon.", "MONEDA"},
                                       {"F.Dep./Ent.", "FECDEN"},
                                       {"Rech.", "CODRECH"},
                                       {"Autoriz.", "AUTORIZ"},
                                       {"Nro.Tarjeta", "NUMTARJ"},
                                       {"Emisión", "FECEMISION"},
                                       {"Fecha Ent.", "FECHA"},
                                       {"Cód. Ent.", "CODIGO"},
                                       {"Suc. Ent.", "CASA"},
                                       {"Nro.Comp. Ent.", "NUMERO"},
                                       {"L. Ent.", "LETRA"},
                                       {"Rng. Ent.", "RNG"},
                                       {"CP Orig.", "COPORIGEN"},
                                       {"Cta.Orig.", "CTAORIGEN"},
                                       {"Origen", "ORIGEN"},
                                       {"Fecha Sal.", "FECHASAL"},
                                       {"Cód. Sal.", "CODIGOSAL"},
                                       {"Suc. Sal.", "CASASAL"},
                                       {"Nro.Comp. Sal.", "NUMEROSAL"},
                                       {"L. Sal.", "LETRASAL"},
                                       {"Rng. Sal.", "RNGSAL"},
                                       {"CP Dest.", "COPDESTINO"},
                                       {"Cta.Dest.", "CTADESTINO"},
                                       {"Destino", "DESTINO"},
                                       {"CUIT Firmante", "CUITFIRM"}};
    for (const auto &c : columnas) {
        ColumnaGrilla columna{.DataField = QString::fromLatin1(c[1]),
                              .Caption = QString::fromUtf8(c[0])};
        if (columna.DataField == QLatin1String("IMPLOCAL") ||
            columna.DataField == QLatin1String("IMPEXTR")) {
            columna.NumberFormat = QStringLiteral("###############,##0.00");
            columna.Alignment = Qt::AlignRight;
        }
        m_grilla->AgregoColumna(columna);
    }

    // Load.
    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // A string of per-user restrictions read by position: barrada asks for 1 to 4, Procesar looks
    // at character 4 for the amounts and HabilitoPaneles at character 5 for kind, state and
    // deposit date.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("VA"), PerfilUsuario);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla, kTituloValores);
    RutinasSarvel::CargoDatosGenerales();
    if (!EtiquetaIdTributaria.isEmpty()) {
        // 36 is the zero-based position of CUITFIRM, the last of the columns added above; a column
        // inserted before it would shift this number.
        ColumnaGrilla firmante = m_grilla->Columna(36);
        firmante.Caption = EtiquetaIdTributaria + QStringLiteral(" Firmante");
        m_grilla->setColumna(36, firmante);
    }
    // This and the two dates below are read from DatosGenerales, so they stay after
    // CargoDatosGenerales. The dates also bound the first query made at the end of the
    // constructor.
    m_local->setFmtDecDigits(DatosGenerales.DecimalImporte);
    m_desde->setValor(DatosGenerales.PeriodoFondos.IngresoDesde);
    m_hasta->setValor(DatosGenerales.PeriodoFondos.IngresoHasta);
    m_estado = {.grilla = m_grilla,
                .conexion = ConexionGestionData.get(),
                .select = QStringLiteral("SELECT * FROM VALOR"),
                .orden = QStringLiteral(" ORDER BY CODVALOR, NROVALOR"),
                .nombre = kTituloValores};
    m_grilla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grilla->Vista()->setSelectionMode(QAbstractItemView::SingleSelection);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);
    connect(m_grilla, &BrowseGrid::FilaActualCambiada, this, &FRMValor::cambioFila);
    connect(m_grilla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estado);
        else
            menuDeLaLista();
    });
    connect(m_grilla->Vista(), &QTableView::doubleClicked, this, [this] {
        // On an empty list a double-click starts a new value, as there is no row to modify.
        Procesar(codigoActual().isEmpty() ? QStringLiteral("N") : QStringLiteral("M"));
    });
    m_grilla->Vista()->installEventFilter(this);
    HabilitoPaneles(false, false);
    m_acepta->setEnabled(false);

    // The list's filters.
    for (QCheckBox *c : m_casillas)
        connect(c, &QCheckBox::clicked, this, [this] {
            // clicked, unlike toggled, is not emitted by setChecked, so marking a box from code
            // does not run the query.
            HabilitaGrilla();
            RutinasGenerales::PasoSiguienteControl(this);
        });
    for (EditFecha *campo : {m_desde, m_hasta}) {
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            RutinasGenerales::AbroCalendario(this, *campo);
        });
        campo->installEventFilter(this);
    }

    // The fields of one value.
    for (QLineEdit *campo : std::as_const(m_campos))
        campo->installEventFilter(this);
    for (QWidget *w : std::initializer_list<QWidget *>{m_local, m_extr, m_cotiz, m_cdt}) {
        w->installEventFilter(this);
    }
    // The kind list m_cdt is missing here because it is no line edit; its check is started from
    // eventFilter. The two amounts have no check on leaving.
    for (QLineEdit *campo : m_campos.values() + QList<QLineEdit *>{m_desde, m_hasta, m_cotiz})
        RutinasGenerales::AlDejarCampo(*campo, [this, campo] { DejoCampo(campo); });
    const auto consultoTabla = [this](const char *nombre, const char *prefijo, int codigo,
                                      int texto) {
        QLineEdit *campo = Campo(QString::fromLatin1(nombre));
        // prefijo is kept as a bare pointer, which works because the callers pass string literals,
        // alive for the whole run.
        AlClicDerecho(campo, [this, campo, prefijo, codigo, texto](Qt::KeyboardModifiers) {
            // Raised while the lookup is open, since opening it can take the focus from the field
            // and run its check on an unfinished code. It is lowered before DejoCampo, which could
            // otherwise skip the check of the code just chosen.
            m_consultando = true;
            const bool elegido =
                RutinasPemrin::ConsultoTablas(*campo, QString::fromLatin1(prefijo), codigo, texto);
            m_consultando = false;
            if (elegido && DejoCampo(campo))
                RutinasGenerales::PasoSiguienteControl(this);
        });
    };
    consultoTabla("TXTWCodValor", "SI341", 2, 18);
    consultoTabla("TXTWBco", "SI351", 3, 40);
    consultoTabla("TXTCodigo", "SI121", 2, 17);
    consultoTabla("TXTCodigoSal", "SI121", 2, 17);
    for (const char *n : {"TXTWSucValor", "TXTWNroValor", "TXTNumero", "TXTNumeroSal"}) {
        QLineEdit *campo = Campo(QString::fromLatin1(n));
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { SiguienteEn(campo); });
    }
    for (const char *n : {"TXTFecha", "TXTFecEmision", "TXTFechaSal", "TXTWFVto"}) {
        EditFecha *campo = Fecha(QString::fromLatin1(n));
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            RutinasGenerales::AbroCalendario(this, *campo);
        });
    }
    for (QWidget *w : std::initializer_list<QWidget *>{m_local, m_extr, m_cotiz})
        AlClicDerecho(w, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    AlClicDerecho(Campo(QStringLiteral("TXTWNOR")), [this](Qt::KeyboardModifiers) {
        consultoParte(Campo(QStringLiteral("TXTWCOR")), Campo(QStringLiteral("TXTWNOR")));
    });
    AlClicDerecho(Campo(QStringLiteral("TXTWNCA")), [this](Qt::KeyboardModifiers) {
        consultoParte(Campo(QStringLiteral("TXTWCCA")), Campo(QStringLiteral("TXTWNCA")));
    });
    connect(m_lupaC, &QPushButton::clicked, this, [this] {
        QLineEdit *codigo = Campo(QStringLiteral("TXTWCodValor"));
        m_consultando = true;
        RutinasPemrin::ConsultoValores(this, kEstadosValor, kTiposValor);
        m_consultando = false;
        // The lookup answers through Encontrado and the first shared text. The focus goes to the
        // code before its check, so a rejected code leaves the user there; an accepted one moves
        // on to the branch.
        if (Encontrado) {
            codigo->setText(RutinasGenerales::ParametrosTexto[0].trimmed());
            RutinasGenerales::DoyFoco(codigo);
            if (DejoCampo(codigo))
                RutinasGenerales::DoyFoco(Campo(QStringLiteral("TXTWSucValor")));
        } else {
            RutinasGenerales::DoyFoco(codigo);
        }
    });
    connect(m_lupaN, &QPushButton::clicked, this, [this] {
        RutinasPemrin::ConsultoValores(this, kEstadosValor, kTiposValor);
        RutinasGenerales::DoyFoco(Campo(QStringLiteral("TXTWSucValor")));
    });
    connect(m_lupaEntrada, &QPushButton::clicked, this, [this] { consultoMovimiento(false); });
    connect(m_lupaSalida, &QPushButton::clicked, this, [this] { consultoMovimiento(true); });
    connect(m_continuar, &QPushButton::clicked, this, &FRMValor::Continuar);
    connect(m_cancelClave, &QPushButton::clicked, this, &FRMValor::CancelarClave);
    connect(m_acepta, &QPushButton::clicked, this, &FRMValor::Aceptar);
    connect(m_cancela, &QPushButton::clicked, this, &FRMValor::CancelarDetalles);
    connect(m_cancelar, &QPushButton::clicked, this, [this] {
        if (QWidget *marco = parentWidget(); marco != nullptr && marco->inherits("QMdiSubWindow"))
            marco->close();
        else
            close();
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int pestana) {
        // exchange remembers the tab just shown and returns the one before it. Coming back to the
        // list disables Aceptar, so a value page reopened by hand cannot save until Procesar runs
        // again; after a new value the list is read again too.
        const int anterior = std::exchange(m_pestanaAnterior, pestana);
        if (pestana != 0)
            return;
        m_acepta->setEnabled(false);
        if (m_modo == QLatin1String("N") && anterior == 1)
            RutinasGrilla::RefrescoGrilla(m_estado);
    });
    m_tabs->setCurrentIndex(0);
    HabilitaGrilla();
}

FRMValor::~FRMValor() = default;

// An unknown name gives null, and callers use the result without testing it, so names must be
// those of kTextosValor or kFechasValor. TXTWLocal, TXTWExtr and TXTWCotiz are not among them.
QLineEdit *FRMValor::Campo(const QString &nombre) const
{
    return m_campos.value(nombre);
}

EditFecha *FRMValor::Fecha(const QString &nombre) const
{
    return qobject_cast<EditFecha *>(m_campos.value(nombre));
}

QString FRMValor::codigoActual() const
{
    return FilasGrilla::CampoActual(*m_grilla, QStringLiteral("CODVALOR"));
}

// Positions as used by Procesar: 1 new and copy, 2 delete, 3 modify, 4 purge. True means the user
// may not do it.
bool FRMValor::barrada(int posicion) const
{
    return RutinasGenerales::VerificoInhabilitacion(posicion, m_bloqueos);
}

// Looks at the widget that has the focus now, so the answer is meaningful only once the focus has
// reached its destination. With no focused widget in the application it answers false and the
// field is checked.
bool FRMValor::saleAExit() const
{
    const QWidget *foco = QApplication::focusWidget();
    return foco != nullptr && foco->property("Tag").toString() == QLatin1String("EXIT");
}

// Rebuilds the whole condition from the dates and boxes and opens the grid with it. A filter set
// on the grid is dropped first, so it does not go on hiding rows that meet the new condition.
// Condition text and values are filled together and have to stay paired.
void FRMValor::HabilitaGrilla()
{
    RutinasGrilla::LimpioFiltroGrilla(*m_grilla, m_estado.filtro, m_estado.valoresFiltro);
    MantenimientoValores::Filtros f;
    f.desde = m_desde->Valor();
    f.hasta = m_hasta->Valor();
    f.cartera = m_casillas[0]->isChecked();
    f.depositado = m_casillas[1]->isChecked();
    f.entregado = m_casillas[2]->isChecked();
    f.cheque = m_casillas[3]->isChecked();
    f.documento = m_casillas[4]->isChecked();
    f.tarjeta = m_casillas[5]->isChecked();
    f.porVencimiento = m_casillas[6]->isChecked();
    MantenimientoValores::Condicion(f, m_estado.where, m_estado.valoresWhere);
    RutinasGrilla::AbroGrilla(*this, m_estado);
}

// Keeps the value tab in step with the current row. If the read fails the fields go on showing the
// previous value, which is why valorDeLaFila compares keys before a copy or a change.
void FRMValor::cambioFila()
{
    const QString codigo = codigoActual();
    if (codigo.isEmpty())
        return;
    if (m_valor.Leer(codigo, FilasGrilla::CampoActual(*m_grilla, QStringLiteral("SUCVALOR")),
                     FilasGrilla::CampoActual(*m_grilla, QStringLiteral("NROVALOR"))))
        CamposPone();
}

bool FRMValor::valorDeLaFila()
{
    // A row whose value could not be read (deleted at another workstation) leaves the object
    // with the value read before; it must not be shown, copied or saved as the row's.
    const QString sucursal = FilasGrilla::CampoActual(*m_grilla, QStringLiteral("SUCVALOR"));
    const QString numero = FilasGrilla::CampoActual(*m_grilla, QStringLiteral("NROVALOR"));
    // A matching key means the object already holds this row, and nothing is read again. Otherwise
    // one more read is tried; false makes Procesar stop before it copies or modifies.
    if (m_valor.CodValor() == codigoActual() && m_valor.SucValor() == sucursal &&
        m_valor.NroValor() == numero)
        return true;
    if (!m_valor.Leer(codigoActual(), sucursal, numero, true))
        return false;
    CamposPone();
    return true;
}

// Writes m_valor into the controls and is the counterpart of tomoCampos: a column added to one
// needs adding to the other, or saving would blank or ignore it. The rate is not part of the
// record and is left as it stands.
void FRMValor::CamposPone()
{
    const ClsValor &v = m_valor;
    // The one field TXTWCLCU shows two columns: the number of instalments for kind T, the clearing
    // for the others.
    const std::pair<const char *, QString> textos[] = {
        {"TXTWCodValor", v.CodValor()},
        {"TXTWSucValor", v.SucValor()},
        {"TXTWNroValor", v.NroValor()},
        {"TXTCodigo", v.CODIGO()},
        {"TXTCasa", v.CASA()},
        {"TXTLetra", v.Letra()},
        {"TXTNumero", v.NUMERO()},
        {"TXTWRng", v.RNG()},
        {"TXTCodigoSal", v.CODIGOSAL()},
        {"TXTCasaSal", v.CASASAL()},
        {"TXTLetraSal", v.LETRASAL()},
        {"TXTNumeroSal", v.NUMEROSAL()},
        {"TXTWRngSal", v.RNGSAL()},
        {"TXTWTalon", v.TALON()},
        {"TXTWBco", v.BANCO()},
        {"TXTWAutor", v.AUTORIZ()},
        {"TXTWTarjeta", v.NUMTARJ()},
        {"TXTCuit", v.CUITFIRM()},
        {"TXTWCOR", v.COPORIGEN()},
        {"TXTWNOR", v.CTAORIGEN()},
        {"TXTWDOR", v.Origen()},
        {"TXTWCCA", v.COPDESTINO()},
        {"TXTWNCA", v.CTADESTINO()},
        {"TXTWDCA", v.Destino()},
        {"TXTWDH", v.CODRECH()},
        {"TXTWCLCU", v.CDT() == QLatin1String("T") ? v.CANTCUOTAS() : v.CLEARING()}};
    for (const auto &[nombre, texto] : textos)
        Campo(QString::fromLatin1(nombre))->setText(texto);
    const std::pair<const char *, QDate> fechas[] = {{"TXTFecha", v.Fecha()},
                                                     {"TXTFechaSal", v.FECHASAL()},
                                                     {"TXTFecEmision", v.FECEMISION()},
                                                     {"TXTWFVto", v.FVto()},
                                                     {"TXTWFDEN", v.FECDEN()}};
    for (const auto &[nombre, fecha] : fechas)
        Fecha(QString::fromLatin1(nombre))->setValor(fecha);
    m_local->setValor(v.IMPLOCAL());
    m_extr->setValor(v.IMPEXTR());
    pongoLetraOpcion(m_moneda, kMonedasValor, v.MONEDA());
    pongoLetraOpcion(m_cde, kEstadosValor, v.CDE());
    pongoLetraOpcion(m_cdt, kTiposValor, v.CDT());
}

// Copies the controls into v, texts trimmed, whether or not they are enabled; so the zeros
// DejoCampo puts in the closed fields of a document are saved, as are values the user could not
// edit.
void FRMValor::tomoCampos(ClsValor &v) const
{
    const auto t = [this](const char *nombre) {
        return Campo(QString::fromLatin1(nombre))->text().trimmed();
    };
    const auto f = [this](const char *nombre) {
        return Fecha(QString::fromLatin1(nombre))->Valor();
    };
    v.setCodValor(t("TXTWCodValor"));
    v.setSucValor(t("TXTWSucValor"));
    v.setNroValor(t("TXTWNroValor"));
    v.setFECEMISION(f("TXTFecEmision"));
    v.setFecha(f("TXTFecha"));
    v.setCODIGO(t("TXTCodigo"));
    v.setCASA(t("TXTCasa"));
    v.setNUMERO(t("TXTNumero"));
    v.setLetra(t("TXTLetra"));
    v.setRNG(t("TXTWRng"));
    v.setFECHASAL(f("TXTFechaSal"));
    v.setCODIGOSAL(t("TXTCodigoSal"));
    v.setCASASAL(t("TXTCasaSal"));
    v.setNUMEROSAL(t("TXTNumeroSal"));
    v.setLETRASAL(t("TXTLetraSal"));
    v.setRNGSAL(t("TXTWRngSal"));
    v.setTALON(t("TXTWTalon"));
    v.setBANCO(t("TXTWBco"));
    // The kind picks the column for TXTWCLCU and the other is emptied: 06 with kind T is saved as
    // six instalments and no clearing, with kind C as clearing 06 and no instalments.
    const QString tipo = letraDeOpcion(m_cdt, kTiposValor);
    v.setCLEARING(tipo == QLatin1String("T") ? QString() : t("TXTWCLCU"));
    v.setCANTCUOTAS(tipo == QLatin1String("T") ? t("TXTWCLCU") : QString());
    v.setFVto(f("TXTWFVto"));
    v.setAUTORIZ(t("TXTWAutor"));
    v.setIMPLOCAL(m_local->Valor());
    v.setIMPEXTR(m_extr->Valor());
    v.setCOPORIGEN(t("TXTWCOR"));
    v.setCTAORIGEN(t("TXTWNOR"));
    v.setOrigen(t("TXTWDOR"));
    v.setCOPDESTINO(t("TXTWCCA"));
    v.setCTADESTINO(t("TXTWNCA"));
    v.setDestino(t("TXTWDCA"));
    v.setFECDEN(f("TXTWFDEN"));
    v.setCDE(letraDeOpcion(m_cde, kEstadosValor));
    v.setCODRECH(t("TXTWDH"));
    v.setCDT(tipo);
    v.setMONEDA(letraDeOpcion(m_moneda, kMonedasValor));
    v.setNUMTARJ(t("TXTWTarjeta"));
    v.setCUITFIRM(t("TXTCuit"));
}

// Opens the key panel while a new value is being identified, the details once it is, and neither
// while the list is in use. It reads m_modo, so callers set the mode first.
void FRMValor::HabilitoPaneles(bool clave, bool detalles)
{
    m_clave->setEnabled(clave);
    m_detalles->setEnabled(detalles);
    // A user barred from changing kind, state and deposit date modifies the rest only.
    const bool fijos =
        m_modo == QLatin1String("M") && m_bloqueos.mid(5, 1) == QLatin1String("S") && detalles;
    // Set in both directions, because a restricted modification leaves these three disabled and a
    // later new value needs them back. A child enabled inside a disabled panel still does not
    // respond.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_cdt, m_cde, Campo(QStringLiteral("TXTWFDEN"))})
        w->setEnabled(!fijos);
}

// Kind D closes stub, bank and clearing; kind T alone opens the authorization. With no kind
// selected the bank fields stay open and the authorization closed.
void FRMValor::habilitoPorTipo(const QString &tipo)
{
    const bool conBanco = tipo != QLatin1String("D");
    for (const char *n : {"TXTWTalon", "TXTWBco", "TXTWCLCU"})
        Campo(QString::fromLatin1(n))->setEnabled(conBanco);
    Campo(QStringLiteral("TXTWAutor"))->setEnabled(tipo == QLatin1String("T"));
}

// Single entry for the operations: N new, C copy, M modify, E delete, 7 purge. All but N need a
// current row, even the purge, and an unknown letter does nothing. N, C and M return after opening
// the value tab; E and 7 finish on the list.
void FRMValor::Procesar(const QString &GWKMenu)
{
    const QString &accion = GWKMenu;
    if (accion != QLatin1String("N") && codigoActual().isEmpty())
        return;
    if (accion == QLatin1String("N") || accion == QLatin1String("C")) {
        // A copy keeps what the fields show and needs the current row to be the loaded one; a new
        // value clears them instead. In both, the branch and number are emptied, since the key has
        // to be new.
        if (barrada(1) || (accion == QLatin1String("C") && !valorDeLaFila()))
            return;
        if (accion == QLatin1String("N")) {
            for (QLineEdit *campo : std::as_const(m_campos)) {
                const QString n = campo->objectName();
                // The card or signer number and the tax id carry over from the value shown before
                // into a new one.
                if (n != QLatin1String("TXTWTarjeta") && n != QLatin1String("TXTCuit"))
                    campo->clear();
            }
            m_local->clear();
            m_extr->clear();
            // Starting point of a new value: in hand (C), cheque (C), local currency (L).
            // DejoCampo replaces the kind as soon as a code is read.
            pongoLetraOpcion(m_cde, kEstadosValor, QStringLiteral("C"));
            pongoLetraOpcion(m_cdt, kTiposValor, QStringLiteral("C"));
            pongoLetraOpcion(m_moneda, kMonedasValor, QStringLiteral("L"));
        }
        Campo(QStringLiteral("TXTWSucValor"))->clear();
        Campo(QStringLiteral("TXTWNroValor"))->clear();
        m_valor.Limpiar();
        // A number proposed for an abandoned value must not be taken from the counter for this
        // one.
        m_propuestaTomada = false;
        // Set before HabilitoPaneles, which would otherwise go by the mode of the previous
        // operation.
        m_modo = QStringLiteral("N");
        m_tabs->setCurrentIndex(1);
        m_acepta->setEnabled(true);
        HabilitoPaneles(true, false);
        // A previous modification may have disabled the amounts for a restricted user; the lock
        // does not apply to new values.
        m_local->setEnabled(true);
        m_extr->setEnabled(true);
        RutinasGenerales::DoyFoco(Campo(QStringLiteral("TXTWCodValor")));
        return;
    }
    if (accion == QLatin1String("M")) {
        if (barrada(3) || !valorDeLaFila())
            return;
        m_modo = QStringLiteral("M");
        // Shown again even if the row was already loaded, because the fields may still hold
        // entries from an abandoned value.
        CamposPone();
        m_tabs->setCurrentIndex(1);
        m_acepta->setEnabled(true);
        HabilitoPaneles(false, true);
        QString funcion;
        // funcion is not used; the lookup matters for the globals it leaves, as DejoCampo later
        // compares the chosen kind with ValorClase.
        RutinasSarvel::LeoCodigoValor(m_valor.CodValor(), funcion);
        habilitoPorTipo(letraDeOpcion(m_cdt, kTiposValor));
        const bool importes = m_bloqueos.mid(4, 1) != QLatin1String("S");
        m_local->setEnabled(importes);
        m_extr->setEnabled(importes);
        RutinasGenerales::DoyFoco(Campo(QStringLiteral("TXTFecEmision")));
        return;
    }
    if (accion == QLatin1String("E")) {
        if (barrada(2))
            return;
        // Deletes by the key in the grid row and does not use m_valor, so it needs no previous
        // read. The list is refreshed whatever the outcome.
        MantenimientoValores::Eliminar(
            codigoActual(), FilasGrilla::CampoActual(*m_grilla, QStringLiteral("SUCVALOR")),
            FilasGrilla::CampoActual(*m_grilla, QStringLiteral("NROVALOR")));
        RutinasGrilla::RefrescoGrilla(m_estado);
    } else if (accion == QLatin1String("7")) {
        if (barrada(4))
            return;
        Depura();
        RutinasGrilla::RefrescoGrilla(m_estado);
    } else {
        return;
    }
    RutinasGenerales::DoyFoco(m_grilla->Vista());
}

// Purges between the two dates of the list and does not pass the check boxes on: a list narrowed
// to cheques does not narrow the purge. Mode R keeps a later tab change from being taken for the
// end of a new value.
void FRMValor::Depura()
{
    m_modo = QStringLiteral("R");
    const Sistema::RelojDeArena reloj;
    MantenimientoValores::Depurar(m_desde->Valor(), m_hasta->Valor());
}

// Proposes a number for the current code and branch; taking it from the counter is left to
// Continuar, through TomoNumero. A counter of 0 or no proposal leaves the field alone. The branch
// is padded first, so 3 asks for 0003.
void FRMValor::ProponoNumero()
{
    if (ValorContador == 0)
        return;
    const QString sucursal = Campo(QStringLiteral("TXTWSucValor"))->text().trimmed();
    const std::optional<MantenimientoValores::Propuesta> p =
        MantenimientoValores::Propongo(ValorNumeracion, ValorContador, conCerosValor(sucursal, 4));
    if (!p)
        return;
    Campo(QStringLiteral("TXTWNroValor"))->setText(p->numero);
    // Kept whole for Continuar, which takes the number only if it came from a counter and is still
    // the one in the field.
    m_propuesta = *p;
    m_propuestaTomada = p->deContador;
}

void FRMValor::SiguienteEn(QLineEdit *campo)
{
    if (campo->text().trimmed().isEmpty())
        return;
    const QString siguiente = MantenimientoValores::Siguiente(campo->text());
    if (!siguiente.isEmpty())
        campo->setText(siguiente);
}

// The checks run in this order: the key is complete, the code exists, a proposed number is taken
// from its counter, the value is not yet stored. Only then are the details opened and the key
// closed.
void FRMValor::Continuar()
{
    QLineEdit *codigo = Campo(QStringLiteral("TXTWCodValor"));
    QLineEdit *sucursal = Campo(QStringLiteral("TXTWSucValor"));
    QLineEdit *numero = Campo(QStringLiteral("TXTWNroValor"));
    if (codigo->text().trimmed().isEmpty() || sucursal->text().trimmed().isEmpty() ||
        numero->text().trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Falta el Código, la Sucursal o el Número"),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Nuevo Valor"));
        RutinasGenerales::DoyFoco(codigo);
        return;
    }
    QString funcion;
    RutinasSarvel::LeoCodigoValor(codigo->text().trimmed(), funcion);
    if (!Encontrado) {
        Dialogos::MsgBox(QStringLiteral("Código No Existe"), Dialogos::Icono::Exclamacion,
                         QStringLiteral("Código de Valor"));
        RutinasGenerales::DoyFoco(codigo);
        return;
    }
    // Padded before the comparisons below, because the proposal is matched as text and the key is
    // looked up in this form: 123 would not equal 00000123.
    sucursal->setText(conCerosValor(sucursal->text(), 4));
    numero->setText(conCerosValor(numero->text(), 8));
    if (m_propuestaTomada && numero->text() == m_propuesta.numero &&
        !MantenimientoValores::TomoNumero(m_propuesta)) {
        // Kept up: "Continuar" again tries the counter again, as the message offers.
        RutinasGenerales::DoyFoco(numero);
        return;
    }
    // The number has been taken by now, or was typed by hand; clearing the flag keeps a second
    // Continuar from taking it from the counter again.
    m_propuestaTomada = false;
    ClsValor existente;
    existente.setConexionActiva(*ConexionGestion);
    if (existente.Existe(codigo->text().trimmed(), sucursal->text(), numero->text())) {
        Dialogos::MsgBox(QStringLiteral("El Valor Ya Existe"), Dialogos::Icono::Exclamacion,
                         kTituloValores);
        RutinasGenerales::DoyFoco(m_cancelClave);
        return;
    }
    HabilitoPaneles(false, true);
    habilitoPorTipo(letraDeOpcion(m_cdt, kTiposValor));
    RutinasGenerales::DoyFoco(Campo(QStringLiteral("TXTFecEmision")));
}

// Does not refresh by itself: in mode N the change of tab does it in the currentChanged handler.
void FRMValor::CancelarClave()
{
    m_tabs->setCurrentIndex(0);
    HabilitoPaneles(false, false);
    RutinasGenerales::DoyFoco(m_grilla->Vista());
}

// Checks key and dates, copies the fields into m_valor and has it saved, telling Grabar whether
// the value is new. Once saved, the window returns to the list; when a field is refused, the
// details stay open for correction with the focus on it.
void FRMValor::Aceptar()
{
    for (const char *n : {"TXTWCodValor", "TXTWSucValor", "TXTWNroValor"})
        if (Campo(QString::fromLatin1(n))->text().trimmed().isEmpty()) {
            RutinasGenerales::DoyFoco(Campo(QString::fromLatin1(n)));
            return;
        }
    // A date typed whole that is not on the calendar is no empty date.
    for (const char *n : kFechasValor)
        if (RutinasPemrin::ValidoFechaMascara(*Fecha(QString::fromLatin1(n))) != 0) {
            RutinasGenerales::DoyFoco(Fecha(QString::fromLatin1(n)));
            return;
        }
    tomoCampos(m_valor);
    MantenimientoValores::Grabacion r;
    {
        // The block ends this object's life before the switch, so the hourglass is over by the
        // time the user is sent back to a field.
        const Sistema::RelojDeArena reloj;
        r = MantenimientoValores::Grabar(m_valor, m_modo == QLatin1String("N"));
    }
    switch (r) {
    case MantenimientoValores::Grabacion::SinEmision:
        RutinasGenerales::DoyFoco(Campo(QStringLiteral("TXTFecEmision")));
        return;
    case MantenimientoValores::Grabacion::SinVencimiento:
        RutinasGenerales::DoyFoco(Campo(QStringLiteral("TXTWFVto")));
        return;
    case MantenimientoValores::Grabacion::CuitRechazado:
        RutinasGenerales::DoyFoco(Campo(QStringLiteral("TXTCuit")));
        return;
    case MantenimientoValores::Grabacion::Inconsistente:
    case MantenimientoValores::Grabacion::CambioAjeno:
        return;
    case MantenimientoValores::Grabacion::Releer:
        // The stored value replaces what was typed, and the panel stays open for the change to be
        // made again on current data.
        if (m_valor.Leer(m_valor.CodValor(), m_valor.SucValor(), m_valor.NroValor(), true))
            CamposPone();
        return;
    case MantenimientoValores::Grabacion::Grabado:
    case MantenimientoValores::Grabacion::Fallo:
        break;
    }
    // Done before CancelarDetalles, whose refresh can load a row into the same fields and
    // overwrite what is to be remembered.
    guardoUltimos();
    CancelarDetalles();
}

// Remembers the texts of the accepted value by field name, for RecuperoUltimo to bring back on a
// double-click.
void FRMValor::guardoUltimos()
{
    for (const char *n : kRecuperablesValor) {
        const QString nombre = QString::fromLatin1(n);
        QLineEdit *campo = m_campos.value(nombre);
        if (campo == nullptr)
            campo =
                nombre == QLatin1String("TXTWLocal") ? static_cast<QLineEdit *>(m_local) : m_extr;
        const auto *fecha = qobject_cast<const EditFecha *>(campo);
        // An empty date does not replace the last valid one; for other fields an empty text is
        // remembered like any other.
        if (fecha == nullptr || fecha->Valor().isValid())
            m_ultimos.insert(nombre, campo->text());
    }
}

void FRMValor::RecuperoUltimo(QWidget *campo)
{
    auto *texto = qobject_cast<QLineEdit *>(campo);
    if (texto == nullptr || !m_ultimos.contains(campo->objectName()))
        return;
    texto->setText(m_ultimos.value(campo->objectName()));
}

// Leaves the value tab after saving as well as on cancel. The refresh here is needed for
// modifications, since the tab handler refreshes in mode N only.
void FRMValor::CancelarDetalles()
{
    HabilitoPaneles(false, false);
    m_tabs->setCurrentIndex(0);
    RutinasGrilla::RefrescoGrilla(m_estado);
}

// One routine for both vouchers: with salida the suffix Sal turns TXTCodigo into TXTCodigoSal and
// so on. A cancelled lookup leaves code, branch, number and letter as they were.
void FRMValor::consultoMovimiento(bool salida)
{
    EditFecha *fecha = Fecha(salida ? QStringLiteral("TXTFechaSal") : QStringLiteral("TXTFecha"));
    const QString sufijo = salida ? QStringLiteral("Sal") : QString();
    QLineEdit *codigo = Campo(QStringLiteral("TXTCodigo") + sufijo);
    m_consultando = true;
    RutinasPemrin::ConsultoMovimientosDesde(salida ? m_lupaSalida : m_lupaEntrada, *fecha,
                                            QStringLiteral("MOV"));
    m_consultando = false;
    if (!Encontrado)
        return;
    codigo->setText(RutinasGenerales::ParametrosTexto[0].trimmed());
    Campo(QStringLiteral("TXTCasa") + sufijo)
        ->setText(RutinasGenerales::ParametrosTexto[1].trimmed());
    Campo(QStringLiteral("TXTNumero") + sufijo)
        ->setText(RutinasGenerales::ParametrosTexto[2].trimmed());
    Campo(QStringLiteral("TXTLetra") + sufijo)
        ->setText(RutinasGenerales::ParametrosTexto[3].trimmed());
    // Left raised this time: the code just came from a voucher, and the next check of the field
    // uses up the flag and lets it pass without another lookup.
    m_consultando = true;
    RutinasGenerales::DoyFoco(codigo);
}

void FRMValor::consultoParte(QLineEdit *tipo, QLineEdit *cuenta)
{
    const QString t = tipo->text().trimmed();
    if (t != QLatin1String("C") && t != QLatin1String("P"))
        return;
    m_consultando = true;
    const bool elegido = RutinasPemrin::ConsultoGeneral(*cuenta, t);
    m_consultando = false;
    if (elegido)
        RutinasGenerales::PasoSiguienteControl(this);
}

// Check of a field being left, chosen by its object name. True lets the user go on; false means
// the focus has been put back on the field. For vouchers and banks not found it only warns and
// still returns true. It is also called after a lookup, to validate the chosen text.
bool FRMValor::DejoCampo(QWidget *campo)
{
    const QString n = campo->objectName();
    auto *texto = qobject_cast<QLineEdit *>(campo);
    if (auto *fecha = qobject_cast<EditFecha *>(campo)) {
        // Due date and deposit date are checked even when the user is heading for an exit button;
        // the other dates are let go unchecked in that case.
        const bool conExit = n != QLatin1String("TXTWFVto") && n != QLatin1String("TXTWFDEN");
        if ((conExit && saleAExit()) || RutinasPemrin::ValidoFechaMascara(*fecha) == 0) {
            if ((fecha == m_desde || fecha == m_hasta) && !saleAExit())
                HabilitaGrilla();
            return true;
        }
        // The tab is brought forward first, since a field on a hidden page cannot show the focus.
        m_tabs->setCurrentIndex(fecha == m_desde || fecha == m_hasta ? 0 : 1);
        RutinasGenerales::DoyFoco(fecha);
        return false;
    }
    if (n == QLatin1String("TXTWCodValor")) {
        // exchange comes first so that the flag is used up by one check, whichever of the
        // conditions lets the field go.
        if (std::exchange(m_consultando, false) || saleAExit() || texto->text().trimmed().isEmpty())
            return true;
        QString funcion;
        RutinasSarvel::LeoCodigoValor(texto->text().trimmed(), funcion);
        if (!Encontrado) {
            Dialogos::MsgBox(QStringLiteral("Código No Existe"), Dialogos::Icono::Exclamacion,
                             QStringLiteral("Código de Valor"));
            // Cleared so that the next exit finds an empty code and does not repeat the message;
            // Continuar still refuses an empty one.
            texto->clear();
            RutinasGenerales::DoyFoco(texto);
            return false;
        }
        pongoLetraOpcion(m_cdt, kTiposValor, ValorClase);
        habilitoPorTipo(ValorClase);
        // habilitoPorTipo has just closed these three fields for kind D, so they take zeros of
        // full width here, and tomoCampos saves them.
        if (ValorClase == QLatin1String("D")) {
            Campo(QStringLiteral("TXTWTalon"))->setText(QStringLiteral("000000000000"));
            Campo(QStringLiteral("TXTWBco"))->setText(QStringLiteral("000"));
            Campo(QStringLiteral("TXTWCLCU"))->setText(QStringLiteral("00"));
        }
        return true;
    }
    if (n == QLatin1String("TXTWSucValor") || n == QLatin1String("TXTWNroValor")) {
        if (!saleAExit())
            texto->setText(
                conCerosValor(texto->text(), n == QLatin1String("TXTWSucValor") ? 4 : 8));
        return true;
    }
    if (n == QLatin1String("TXTCodigo") || n == QLatin1String("TXTCodigoSal")) {
        const bool salida = n == QLatin1String("TXTCodigoSal");
        // An empty exit code is accepted without a lookup, whereas an empty entry code goes on to
        // it and can bring the warning.
        if (std::exchange(m_consultando, false) || saleAExit() ||
            (salida && texto->text().trimmed().isEmpty()))
            return true;
        QString funcion;
        RutinasSarvel::LeoCodigoComprobante(texto->text().trimmed(), funcion);
        if (!Encontrado)
            Dialogos::MsgBox(QStringLiteral("Código No Existe"), Dialogos::Icono::Exclamacion,
                             salida ? QStringLiteral("Código de Comprobante de Salida")
                                    : QStringLiteral("Código de Comprobante de Entrada"));
        return true;
    }
    const std::pair<const char *, int> anchos[] = {
        {"TXTCasa", 4},      {"TXTNumero", 8},  {"TXTWRng", 4},    {"TXTCasaSal", 4},
        {"TXTNumeroSal", 8}, {"TXTWRngSal", 4}, {"TXTWTalon", 12}, {"TXTWCLCU", 2}};
    // An empty TXTCasa becomes 0000 while an empty TXTCasaSal stays empty; a stub of 12 is filled
    // to twelve characters, 000000000012.
    for (const auto &[nombre, ancho] : anchos)
        if (n == QLatin1String(nombre)) {
            // The entry voucher is always whole; the exit one only once it is given.
            const bool entrada = !n.endsWith(QLatin1String("Sal")) &&
                                 n != QLatin1String("TXTWTalon") && n != QLatin1String("TXTWCLCU");
            texto->setText(entrada ? texto->text().trimmed().rightJustified(ancho, QLatin1Char('0'))
                                   : conCerosValor(texto->text(), ancho));
            return true;
        }
    if (n == QLatin1String("TXTLetra")) {
        if (texto->text().trimmed().isEmpty())
            texto->setText(QStringLiteral("F"));
        return true;
    }
    if (n == QLatin1String("TXTWBco")) {
        if (texto->text().trimmed().isEmpty())
            return true;
        // Padded before the lookup, so 7 is searched as 007. An unknown bank brings a warning and
        // is kept.
        texto->setText(conCerosValor(texto->text(), 3));
        QString nombre, c1, c2, funcion;
        RutinasSarvel::LeoBanco(texto->text(), nombre, c1, c2, funcion);
        if (!Encontrado)
            Dialogos::MsgBox(QStringLiteral("Código No Existe"), Dialogos::Icono::Exclamacion,
                             QStringLiteral("Código de Banco"));
        return true;
    }
    if (n == QLatin1String("TXTWCOR") || n == QLatin1String("TXTWCCA")) {
        const QString t = texto->text().trimmed();
        if (t.isEmpty() || t == QLatin1String("C") || t == QLatin1String("P"))
            return true;
        Dialogos::MsgBox(QStringLiteral("El Código No es C o P o En Blanco"),
                         Dialogos::Icono::Exclamacion, kTituloValores);
        RutinasGenerales::DoyFoco(texto);
        return false;
    }
    if (n == QLatin1String("TXTWNOR") || n == QLatin1String("TXTWNCA")) {
        if (std::exchange(m_consultando, false))
            return true;
        const bool origen = n == QLatin1String("TXTWNOR");
        const QString tipo =
            Campo(origen ? QStringLiteral("TXTWCOR") : QStringLiteral("TXTWCCA"))->text().trimmed();
        QString nombre;
        QLineEdit *campoNombre =
            Campo(origen ? QStringLiteral("TXTWDOR") : QStringLiteral("TXTWDCA"));
        // The account is validated even when a name is already there; that name is then kept,
        // since the last test lets only an empty field be filled. 20 is the length of the name
        // fields.
        if (!tipo.isEmpty() &&
            RutinasPemrin::ValidoClienteProveedor(tipo, texto->text().trimmed(), nombre) &&
            campoNombre->text().trimmed().isEmpty())
            campoNombre->setText(nombre.left(20));
        return true;
    }
    if (campo == m_cotiz) {
        // Escape in this field raised the flag to leave without converting; it is used up here so
        // the next exit converts again.
        if (std::exchange(m_escapeCotizacion, false))
            return true;
        // A rate of 0 cannot be divided by and leaves the foreign amount alone. Local 1500 at 1000
        // gives 1.50.
        if (m_cotiz->Valor() != 0)
            m_extr->setValor(
                RutinasGenerales::RedondeoDecimales(m_local->Valor() / m_cotiz->Valor(), 2));
        return true;
    }
    if (campo == m_cdt) {
        const QString tipo = letraDeOpcion(m_cdt, kTiposValor);
        // ValorClase is expected to hold the kind of the last code read, so this catches Tarjeta
        // chosen for a cheque code; the focus returns to the list of kinds.
        if (tipo != ValorClase) {
            Dialogos::MsgBox(QStringLiteral("El Código es Incorrecto"),
                             Dialogos::Icono::Exclamacion, QStringLiteral("Cheque/Docto/Tarjeta"));
            RutinasGenerales::DoyFoco(m_cdt);
            return false;
        }
        habilitoPorTipo(tipo);
    }
    return true;
}

void FRMValor::menuDeLaLista()
{
    const bool hay = !codigoActual().isEmpty();
    const QString opcion = MenuABM::Muestro(QCursor::pos(), hay, [hay](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        // Positions 4 and 5 are addressed below, so a shorter menu is left as it is, without the
        // purge.
        if (items.size() < 6)
            return;
        // No images here; the separator leads to the purge this window adds.
        items[4]->setVisible(false);
        items[5]->setVisible(true);
        menu.addAction(QStringLiteral("&Depurar"))->setEnabled(hay);
    });
    if (opcion == QLatin1String("N") || opcion == QLatin1String("E") ||
        opcion == QLatin1String("M") || opcion == QLatin1String("C") ||
        opcion == QLatin1String("7"))
        Procesar(opcion);
}

bool FRMValor::event(QEvent *evento)
{
    // exchange is reached only for these two events, so the grid takes the focus at the first of
    // them and later activations leave the focus where the user had it.
    if ((evento->type() == QEvent::WindowActivate || evento->type() == QEvent::Show) &&
        !std::exchange(m_activada, true))
        RutinasGenerales::DoyFoco(m_grilla->Vista());
    return QWidget::event(evento);
}

// Serves the grid's keys first, then the fields by event type. Returning true consumes the event;
// a break lets the control handle it as usual after the extra work.
bool FRMValor::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Control)
            ModoOperacion = QStringLiteral("DESC");
        else if (MenuABM::Tecla(*tecla, *m_grilla, [this](const QString &modo) {
                     Procesar(modo == QLatin1String("M") && codigoActual().isEmpty()
                                  ? QStringLiteral("N")
                                  : modo);
                 }))
            return true;
        return QWidget::eventFilter(objeto, evento);
    }
    auto *w = qobject_cast<QWidget *>(objeto);
    if (w == nullptr)
        return QWidget::eventFilter(objeto, evento);
    const QString n = w->objectName();
    switch (evento->type()) {
    case QEvent::FocusIn: {
        // An empty date takes the one the value most likely has.
        auto *fecha = qobject_cast<EditFecha *>(w);
        // The slashes of the mask are removed before testing, so a partly typed date counts as
        // filled and is left alone.
        if (fecha == nullptr || !fecha->text().remove(QLatin1Char('/')).trimmed().isEmpty())
            break;
        // With an entry date of 5 May, an empty issue or due date takes 5 May. Without one the
        // issue date takes today and the due date stays empty; the remaining dates get no
        // proposal.
        const QDate entrada = Fecha(QStringLiteral("TXTFecha"))->Valor();
        if (n == QLatin1String("TXTFecha"))
            fecha->setValor(QDate::currentDate());
        else if (n == QLatin1String("TXTFecEmision"))
            fecha->setValor(entrada.isValid() ? entrada : QDate::currentDate());
        else if (n == QLatin1String("TXTWFVto") && entrada.isValid())
            fecha->setValor(entrada);
        break;
    }
    case QEvent::FocusOut: {
        // Only the focus the user moves: a message box taking the window's focus is no leaving
        // (its own check would ask again). The check runs once the focus has arrived.
        const Qt::FocusReason razon = static_cast<QFocusEvent *>(evento)->reason();
        if (w == m_cdt && razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (m_detalles->isEnabled() && m_cdt->isEnabled() && !saleAExit())
                    DejoCampo(m_cdt);
            });
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto *raton = static_cast<QMouseEvent *>(evento);
        if (raton->button() != Qt::LeftButton || !w->isEnabled())
            break;
        auto *texto = qobject_cast<QLineEdit *>(w);
        if (n == QLatin1String("TXTWCOR") || n == QLatin1String("TXTWCCA")) {
            // Each click moves one step round the string: for TXTWCOR blank, C, P, blank; for
            // TXTWCCA blank, P, C, blank. From P in the first, index 2 plus 1 modulo 3 gives the
            // blank again.
            const QString ciclo =
                n == QLatin1String("TXTWCOR") ? QStringLiteral(" CP") : QStringLiteral(" PC");
            const qsizetype i =
                ciclo.indexOf(texto->text().isEmpty() ? QStringLiteral(" ") : texto->text());
            // Text outside the cycle gives -1, raised to 0, so it goes on to the first letter as a
            // blank would.
            const QChar siguiente = ciclo.at((std::max<qsizetype>(i, 0) + 1) % ciclo.size());
            texto->setText(siguiente == QLatin1Char(' ') ? QString() : QString(siguiente));
        } else if (n == QLatin1String("TXTWDH")) {
            texto->setText(texto->text().trimmed().isEmpty() ? QStringLiteral("R") : QString());
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (!w->isEnabled())
            break;
        // Several fields have their own proposal on double-click, and those without one take back
        // the last accepted text. The event is then consumed, so no word is selected.
        if (n == QLatin1String("TXTWNroValor")) {
            ProponoNumero();
        } else if (n == QLatin1String("TXTWSucValor")) {
            Campo(n)->setText(NumeracionSugerida::CuatroCifras(DatosGenerales.Sucursal));
        } else if (w == m_desde) {
            m_desde->setValor(DatosGenerales.PeriodoFondos.IngresoDesde);
            RutinasGenerales::DoyFoco(m_hasta);
        } else if (w == m_hasta) {
            m_hasta->setValor(DatosGenerales.PeriodoFondos.IngresoHasta);
            RutinasGenerales::PasoSiguienteControl(this);
        } else if (w == m_cotiz) {
            double uno = 0, dos = 0;
            QString funcion;
            const QDate entrada = Fecha(QStringLiteral("TXTFecha"))->Valor();
            // The rate is looked up for the entry date, or for today when there is none. Only uno
            // is shown; if the lookup sets nothing it is 0, which DejoCampo does not convert with.
            RutinasSarvel::BuscoCotizacionFecha((entrada.isValid() ? entrada : QDate::currentDate())
                                                    .toString(QStringLiteral("yyyyMMdd")),
                                                uno, dos, funcion);
            m_cotiz->setValor(uno);
        } else {
            RecuperoUltimo(w);
        }
        return true;
    case QEvent::KeyPress: {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() != Qt::Key_Escape)
            break;
        // Escape goes to the cancel button and does not press it. The button has the exit mark, so
        // the checks of the key fields let them go.
        if (n == QLatin1String("TXTWCodValor") || n == QLatin1String("TXTWSucValor") ||
            n == QLatin1String("TXTWNroValor")) {
            RutinasGenerales::DoyFoco(m_cancelClave);
            return true;
        }
        if (n == QLatin1String("TXTFecha") || n == QLatin1String("TXTFechaSal") ||
            n == QLatin1String("TXTFecEmision")) {
            RutinasGenerales::DoyFoco(m_cancela);
            return true;
        }
        if (w == m_cotiz) {
            // Raised before the focus moves, because leaving the field runs DejoCampo, which reads
            // the flag to skip the conversion.
            m_escapeCotizacion = true;
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}
