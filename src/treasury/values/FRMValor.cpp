/*
 * Shows a list of VALOR records on one tab and a form for a single record on the other, split into
 * a key panel and a details panel. Procesar receives a one-letter action from the menu, the
 * keyboard or a double-click, sets m_modo and opens the right panel. For a new record Continuar
 * must accept the key before the details open; Aceptar then moves the fields into m_valor and
 * hands it to MantenimientoValores::Grabar. DejoCampo checks and completes each field as the focus
 * leaves it. Many lookups answer through globals such as Encontrado and ValorClase, so their
 * results must be read right after the call.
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
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"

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

using namespace Qt::StringLiterals;

namespace {

// Besides the window title, this text names the grid when its configuration is loaded, names
// m_estado and heads some messages, so changing it affects more than the caption.
const QString kTituloValores = QStringLiteral("Valores");
// Each letter stands at the position of its option in the list the constructor fills: L and E for
// Local and Extranjera, C, D and E for Cartera, Depositado and Entregado, and C, D and T for
// Cheque, Documento and Tarjeta. Reordering either side alone would store the wrong letter.
const QString kMonedasValor = QStringLiteral("LE");
const QString kEstadosValor = QStringLiteral("CDE");
const QString kTiposValor = QStringLiteral("CDT");
// The key's "Continuar" and "Cancelar" stand at the row's end, after a column of room.
constexpr int kColumnaBotonesClave = 8;

// Turns the chosen position into its letter: position 2 in "CDT" gives "T". With nothing chosen,
// or a position past the end of the letters, the result is an empty string.
QString letraDeOpcion(const ListaOpciones *lista, const QString &letras)
{
    const int i = lista->ListIndex();
    return i >= 0 && i < letras.size() ? QString(letras.at(i)) : QString();
}

// The reverse of letraDeOpcion. Only the first character of the letter counts, so "T" in "CDT"
// gives position 2; an empty or unknown letter gives -1.
void pongoLetraOpcion(ListaOpciones *lista, const QString &letras, const QString &letra)
{
    const qsizetype i = letra.isEmpty() ? -1 : letras.indexOf(letra.at(0));
    lista->setListIndex(int(i));
}

// A number text filled with zeros on the left to its width; an empty one stays empty.
QString conCerosValor(const QString &texto, int ancho)
{
    // The width is a minimum, not a limit: "12" to width 4 becomes "0012", while "12345" stays
    // whole because rightJustified does not cut unless told to.
    const QString t = texto.trimmed();
    return t.isEmpty() ? t : t.rightJustified(ancho, QLatin1Char('0'));
}

// Builds a button outside the field tables, which the constructor must therefore place in a layout
// itself. With salida set it carries the "EXIT" tag, the same mark the constructor later puts on
// the lookup buttons and the key's cancel button.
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

// Aceptar checks these dates before saving and uses the result of Fecha directly, so each name
// must belong to a date field of the details table.
constexpr const char *kFechasValor[] = {"TXTFecha", "TXTFechaSal", "TXTFecEmision", "TXTWFVto",
                                        "TXTWFDEN"};

using Campos::Tipo;

// Leaving columna empty means the window deals with the value itself: TXTWCLCU has two possible
// columns, which CamposPone and tomoCampos choose between, and TXTWCotiz only serves the
// conversion in DejoCampo.
Campos::Campo campoValor(const QString &nombre, const QString &etiqueta, Tipo tipo, int largo = 0,
                         const QString &columna = {})
{
    return {
        .nombre = nombre, .etiqueta = etiqueta, .tipo = tipo, .largo = largo, .columna = columna};
}

// Beside the field before it: over `celdas` columns, at the column given; or a field without a
// label in the cell after it.
Campos::Campo alLado(Campos::Campo c, int celdas = 1, int enColumna = -1)
{
    c.alLado = true;
    c.celdas = celdas;
    c.enColumna = enColumna;
    return c;
}
// Passes through alLado with its defaults, so the field takes one cell and no fixed column.
Campos::Campo enCelda(Campos::Campo c)
{
    c.enCelda = true;
    return alLado(std::move(c));
}

// The key: the code and its lookup, the branch and the number with theirs, and the panel's
// buttons at the row's end.
std::vector<Campos::Campo> camposClave()
{
    // The first field opens the row and the others are placed beside it in this order. The lengths
    // 4 and 8 of branch and number are the widths to which Continuar and DejoCampo fill them with
    // zeros.
    return {
        campoValor(u"TXTWCodValor"_s, u"&Cód."_s, Tipo::Texto, 2, u"CODVALOR"_s),
        alLado(campoValor(u"CMDWLupaC"_s, u"...."_s, Tipo::Boton)),
        enCelda(campoValor(u"TXTWSucValor"_s, {}, Tipo::Texto, 4, u"SUCVALOR"_s)),
        alLado(campoValor(u"TXTWNroValor"_s, u"&Nro."_s, Tipo::Texto, 8, u"NROVALOR"_s)),
        alLado(campoValor(u"CMDWLupaN"_s, u"...."_s, Tipo::Boton)),
        alLado(campoValor(u"CMDWCont"_s, u"&Continuar"_s, Tipo::Boton), 1, kColumnaBotonesClave),
        alLado(campoValor(u"CMDWCancel"_s, u"&Cancelar"_s, Tipo::Boton))};
}

// The details: the entry and exit vouchers under the heading of their columns, the value's
// data in two columns of pairs, its origin and destination.
std::vector<Campos::Campo> camposDetalle()
{
    std::vector<Campos::Campo> c;
    const std::pair<QString, QString> encabezado[] = {
        {u"LBLFecha"_s, u"Fecha"_s},       {u"LBLCodigo"_s, u"Código"_s},
        {u"LBLSucursal"_s, u"Sucursal"_s}, {u"LBLLetra"_s, u"Letra"_s},
        {u"LBLNumero"_s, u"Número"_s},     {u"LBLReng"_s, u"Reng."_s}};
    // The first heading is built without alLado so that it starts the row, at column 1; the others
    // follow beside it. An empty vector is what tells the first one apart.
    for (const auto &[nombre, caption] : encabezado)
        c.push_back(c.empty() ? Campos::Campo{.nombre = nombre,
                                              .etiqueta = caption,
                                              .tipo = Tipo::Rotulo,
                                              .enColumna = 1}
                              : alLado(campoValor(nombre, caption, Tipo::Rotulo)));
    // One pass builds the entry row and the other the exit row. The suffix goes on the control
    // name as "Sal" and on the column in capitals, so TXTCodigo maps to CODIGO and TXTCodigoSal to
    // CODIGOSAL. consultoMovimiento builds the names with the same suffix and depends on this.
    for (const QString &s : {QString(), u"Sal"_s}) {
        const QString columna = s.toUpper();
        c.push_back(campoValor(u"TXTFecha"_s + s, s.isEmpty() ? u"&Entrada"_s : u"&Salida"_s,
                               Tipo::Fecha, 0, u"FECHA"_s + columna));
        const std::tuple<QString, int, QString> comprobante[] = {{u"TXTCodigo"_s, 2, u"CODIGO"_s},
                                                                 {u"TXTCasa"_s, 4, u"CASA"_s},
                                                                 {u"TXTLetra"_s, 1, u"LETRA"_s},
                                                                 {u"TXTNumero"_s, 8, u"NUMERO"_s},
                                                                 {u"TXTWRng"_s, 4, u"RNG"_s}};
        for (const auto &[nombre, largo, de] : comprobante)
            c.push_back(enCelda(campoValor(nombre + s, {}, Tipo::Texto, largo, de + columna)));
        c.push_back(alLado(campoValor(u"CMDLupaC"_s + s, u"...."_s, Tipo::Boton)));
    }
    // The value's data, a pair over two columns at the left and one over three at the right.
    const auto par = [&c](Campos::Campo izquierda, Campos::Campo derecha) {
        // Left and right are pushed in one call, so the order of the calls to par below is also
        // the order of the rows.
        izquierda.celdas = 2;
        c.push_back(std::move(izquierda));
        c.push_back(alLado(std::move(derecha), 3, 4));
    };
    // The letters given here must be the same constants that letraDeOpcion and pongoLetraOpcion
    // use for that list, or the table and the window would disagree about the meaning of a
    // position.
    const auto opciones = [](const QString &nombre, const QString &etiqueta, const QString &columna,
                             const QString &letras) {
        Campos::Campo o = campoValor(nombre, etiqueta, Tipo::Opciones, 0, columna);
        o.letras = letras;
        return o;
    };
    par(campoValor(u"TXTFecEmision"_s, u"F.&Emisión"_s, Tipo::Fecha, 0, u"FECEMISION"_s),
        campoValor(u"TXTWTalon"_s, u"&Talón/Cupón"_s, Tipo::Texto, 12, u"TALON"_s));
    par(campoValor(u"TXTWLocal"_s, u"&Importe M. Local"_s, Tipo::Moneda, 0, u"IMPLOCAL"_s),
        campoValor(u"TXTWBco"_s, u"&Bco/Tarjeta"_s, Tipo::Texto, 3, u"BANCO"_s));
    // The clearing or the instalments, by the kind: the window's own.
    par(campoValor(u"TXTWExtr"_s, u"&Importe M. Extr."_s, Tipo::Moneda, 0, u"IMPEXTR"_s),
        campoValor(u"TXTWCLCU"_s, u"&Clear./Cuot."_s, Tipo::Texto, 2));
    // The rate has no column: it is not kept with the record, but used to work out the foreign
    // amount from the local one.
    par(campoValor(u"TXTWCotiz"_s, u"&Cotización"_s, Tipo::Numero),
        campoValor(u"TXTWFVto"_s, u"&F.Vto./Present."_s, Tipo::Fecha, 0, u"FVTO"_s));
    par(opciones(u"OPTMoneda"_s, u"&Moneda"_s, u"MONEDA"_s, kMonedasValor),
        campoValor(u"TXTWAutor"_s, u"&Autorización"_s, Tipo::Texto, 6, u"AUTORIZ"_s));
    par(opciones(u"OPTWCDE"_s, u"&Cart/Dep/Ent."_s, u"CDE"_s, kEstadosValor),
        campoValor(u"TXTWTarjeta"_s, u"&Nro.Tarj./Firm."_s, Tipo::Texto, 16, u"NUMTARJ"_s));
    par(opciones(u"OPTWCDT"_s, u"&Ch/Doc/Tarj."_s, u"CDT"_s, kTiposValor),
        campoValor(u"TXTCuit"_s,
                   (EtiquetaIdTributaria.isEmpty() ? u"CUIT"_s : EtiquetaIdTributaria) +
                       u" &Firm."_s,
                   Tipo::Texto, 15, u"CUITFIRM"_s));
    // The origin and the destination: party kind, account, name.
    for (const bool destino : {false, true}) {
        // Origin comes first, then destination, with parallel names: TXTWCOR, TXTWNOR and TXTWDOR
        // against TXTWCCA, TXTWNCA and TXTWDCA. DejoCampo and the account lookups pair the
        // controls by these names, and the 20 characters of the last field are also where
        // DejoCampo cuts a name it fills in.
        const QString cual = destino ? u"Destino"_s : u"Orígen"_s;
        c.push_back(campoValor(destino ? u"TXTWCCA"_s : u"TXTWCOR"_s, cual, Tipo::Texto, 1,
                               destino ? u"COPDESTINO"_s : u"COPORIGEN"_s));
        c.push_back(alLado(campoValor(destino ? u"TXTWNCA"_s : u"TXTWNOR"_s, u"&Cta.Asoc."_s,
                                      Tipo::Texto, 7, destino ? u"CTADESTINO"_s : u"CTAORIGEN"_s)));
        c.push_back(alLado(campoValor(destino ? u"TXTWDCA"_s : u"TXTWDOR"_s, u"&"_s + cual,
                                      Tipo::Texto, 20, destino ? u"DESTINO"_s : u"ORIGEN"_s),
                           3));
    }
    par(campoValor(u"TXTWDH"_s, u"&Rech."_s, Tipo::Texto, 1, u"CODRECH"_s),
        campoValor(u"TXTWFDEN"_s, u"&F.Depos./Ent."_s, Tipo::Fecha, 0, u"FECDEN"_s));
    return c;
}

// The fields whose last accepted value a double-click takes back.
constexpr const char *kRecuperablesValor[] = {
    "TXTWCodValor", "TXTLetra",  "TXTNumero", "TXTWRng",     "TXTLetraSal",   "TXTNumeroSal",
    "TXTWRngSal",   "TXTWTalon", "TXTWBco",   "TXTWCLCU",    "TXTWAutor",     "TXTWTarjeta",
    "TXTCuit",      "TXTWCOR",   "TXTWNOR",   "TXTWDOR",     "TXTWCCA",       "TXTWNCA",
    "TXTWDCA",      "TXTWDH",    "TXTFecha",  "TXTFechaSal", "TXTFecEmision", "TXTWFVto",
    "TXTWFDEN",     "TXTWLocal", "TXTWExtr"};

// The tab order: the texts (key and details), the dates, the amounts and options, the
// buttons.
constexpr const char *kOrdenValor[] = {
    "TXTWCodValor", "TXTWSucValor", "TXTWNroValor", "TXTCodigo",   "TXTCasa",       "TXTLetra",
    "TXTNumero",    "TXTWRng",      "TXTCodigoSal", "TXTCasaSal",  "TXTLetraSal",   "TXTNumeroSal",
    "TXTWRngSal",   "TXTWTalon",    "TXTWBco",      "TXTWCLCU",    "TXTWAutor",     "TXTWTarjeta",
    "TXTCuit",      "TXTWCOR",      "TXTWNOR",      "TXTWDOR",     "TXTWCCA",       "TXTWNCA",
    "TXTWDCA",      "TXTWDH",       "TXTFecha",     "TXTFechaSal", "TXTFecEmision", "TXTWFVto",
    "TXTWFDEN",     "TXTWLocal",    "TXTWExtr",     "TXTWCotiz",   "OPTMoneda",     "OPTWCDE",
    "OPTWCDT",      "CMDWLupaC",    "CMDWLupaN",    "CMDWCont",    "CMDWCancel",    "CMDLupaC",
    "CMDLupaCSal",  "CMDWAcepta",   "CMDWCancela"};

} // namespace

// The order of the steps matters. The field tables must exist before a control is looked up by
// name, the general data must be loaded before decimals and period are taken from it, and m_estado
// must be filled before the grid is connected. The first query comes last, when all it uses is
// ready.
FRMValor::FRMValor(QWidget *padre)
    : QWidget(padre), m_tabs(new QTabWidget(this)), m_grilla(new BrowseGrid(this)),
      m_desde(new EditFecha(this)), m_hasta(new EditFecha(this))
{
    // Given first because moving to a row of the grid already reads a record through m_valor.
    m_valor.setConexionActiva(*ConexionGestion);
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMValor"));
    setWindowTitle(kTituloValores);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_grilla->setObjectName(QStringLiteral("Table1"));
    m_grilla->setProperty("Tag", QStringLiteral("TABLA"));
    m_desde->setObjectName(QStringLiteral("TXTDesde"));
    m_hasta->setObjectName(QStringLiteral("TXTHasta"));

    // The list. Its filter bar stays by hand: the grid's filters side by side, no record's fields.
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
        // Positions 1 and 2, Depositado and Entregado, start unticked and the other five ticked.
        // HabilitaGrilla reads the boxes by the same positions, so the order of the table above
        // cannot change on its own.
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

    // One value: the key and the details, each panel a table of fields.
    auto *propiedades = new QWidget(m_tabs);
    m_clave = new QGroupBox(propiedades);
    m_clave->setObjectName(QStringLiteral("PNLClave"));
    m_detalles = new QGroupBox(propiedades);
    m_detalles->setObjectName(QStringLiteral("FRADetalles"));
    m_camposClave = std::make_unique<Campos::Tabla>(m_clave, camposClave());
    m_camposDetalle = std::make_unique<Campos::Tabla>(m_detalles, camposDetalle());
    m_clave->setLayout(m_camposClave->Disposicion());
    // Column 7 takes the spare width, which pushes the two buttons that start at column 8 to the
    // right edge.
    m_camposClave->Disposicion()->setColumnStretch(kColumnaBotonesClave - 1, 1);
    // m_textos collects only text and date fields. Amounts, the rate, options and buttons stay
    // out, and for those names Campo returns null; they have to be reached through their own
    // members or through Control.
    for (const Campos::Tabla *t : {m_camposClave.get(), m_camposDetalle.get()})
        for (const Campos::Campo &c : t->Definiciones())
            if (c.tipo == Campos::Tipo::Texto || c.tipo == Campos::Tipo::Fecha)
                m_textos.append(t->Control<QLineEdit>(c.nombre));
    // One letter of the set or nothing. Small letters are let in because the handler below turns
    // them into capitals; without them in the pattern the validator would refuse the key before it
    // could be converted.
    static const QRegularExpression letras(QStringLiteral("[ABCEFRXabcefrx]?"));
    for (const char *l : {"TXTLetra", "TXTLetraSal"}) {
        QLineEdit *campo = Campo(QString::fromLatin1(l));
        campo->setValidator(new QRegularExpressionValidator(letras, campo));
        // textEdited fires only for what the user types, not for setText, so writing the capital
        // letter back does not call this handler again.
        connect(campo, &QLineEdit::textEdited, campo,
                [campo](const QString &t) { campo->setText(t.toUpper()); });
    }
    const Campos::Tabla &d = *m_camposDetalle;
    m_local = d.Control<EditMoneda>(QStringLiteral("TXTWLocal"));
    m_extr = d.Control<EditMoneda>(QStringLiteral("TXTWExtr"));
    m_cotiz = d.Control<EditNumero>(QStringLiteral("TXTWCotiz"));
    m_cotiz->setFmtDecDigits(4);
    m_moneda = d.Control<ListaOpciones>(QStringLiteral("OPTMoneda"));
    m_cde = d.Control<ListaOpciones>(QStringLiteral("OPTWCDE"));
    m_cdt = d.Control<ListaOpciones>(QStringLiteral("OPTWCDT"));
    // The items are added in the order of the letters in kMonedasValor, kEstadosValor and
    // kTiposValor.
    for (const auto &[opciones, textos] :
         {std::pair{m_moneda, QStringList{u"Local"_s, u"Extranjera"_s}},
          std::pair{m_cde, QStringList{u"Cartera"_s, u"Depositado"_s, u"Entregado"_s}},
          std::pair{m_cdt, QStringList{u"Cheque"_s, u"Documento"_s, u"Tarjeta"_s}}})
        for (const QString &t : textos)
            opciones->AddItem(t);
    const Campos::Tabla &k = *m_camposClave;
    m_lupaC = k.Control<QPushButton>(QStringLiteral("CMDWLupaC"));
    m_lupaN = k.Control<QPushButton>(QStringLiteral("CMDWLupaN"));
    for (QPushButton *b : {m_lupaC, m_lupaN})
        b->setToolTip(QStringLiteral("Consulta Valores"));
    m_continuar = k.Control<QPushButton>(QStringLiteral("CMDWCont"));
    m_cancelClave = k.Control<QPushButton>(QStringLiteral("CMDWCancel"));
    m_lupaEntrada = d.Control<QPushButton>(QStringLiteral("CMDLupaC"));
    m_lupaSalida = d.Control<QPushButton>(QStringLiteral("CMDLupaCSal"));
    for (QPushButton *b : {m_lupaEntrada, m_lupaSalida})
        b->setToolTip(QStringLiteral("Consulta Movimientos"));
    m_acepta = botonValor(m_detalles, "CMDWAcepta", "&Aceptar");
    m_cancela = botonValor(m_detalles, "CMDWCancela", "&Cancelar", true);
    // What moves the focus to another panel or out of the window needs no check of the field.
    for (QPushButton *b : {m_lupaC, m_lupaN, m_cancelClave, m_lupaEntrada, m_lupaSalida})
        b->setProperty("Tag", QStringLiteral("EXIT"));
    auto *pieDetalles = new QHBoxLayout;
    pieDetalles->addStretch();
    pieDetalles->addWidget(m_acepta);
    pieDetalles->addWidget(m_cancela);
    // These two buttons are not in the field table, so the panel needs an outer layout with the
    // table's grid above and the button row below, whereas the key panel takes its table's layout
    // directly.
    auto *enDetalles = new QVBoxLayout(m_detalles);
    enDetalles->addLayout(m_camposDetalle->Disposicion());
    enDetalles->addLayout(pieDetalles);
    // The tab order is the window's own, across both panels.
    QWidget *anterior = nullptr;
    for (const char *n : kOrdenValor) {
        QWidget *w = Control(QString::fromLatin1(n));
        // The accept and cancel buttons of the details are made by botonValor and are unknown to
        // Control, hence the search by object name. Each name in kOrdenValor has to be found one
        // way or the other.
        if (w == nullptr)
            w = m_detalles->findChild<QPushButton *>(QString::fromLatin1(n));
        // Each call places a control right after the previous one, so the chain comes out right
        // only if the pairs are set in order from first to last.
        if (anterior != nullptr)
            QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
    auto *enPropiedades = new QVBoxLayout(propiedades);
    enPropiedades->addWidget(m_clave);
    enPropiedades->addWidget(m_detalles, 1);
    m_tabs->addTab(propiedades, QStringLiteral("&Propiedades"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabs);
    resize(980, 600);

    // The position of a column counts: CUITFIRM is the last, at index 36, and its caption is
    // replaced by that index further down. CODVALOR, SUCVALOR and NROVALOR are read from the
    // current row by other methods and must remain in the list.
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
    // The string holds one permission per position. barrada tests positions 1 to 4 for the actions
    // of Procesar, while the characters at offsets 4 and 5 are read directly: "S" there closes the
    // amounts, or the kind, state and deposit date.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("VA"), PerfilUsuario);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla, kTituloValores);
    RutinasSarvel::CargoDatosGenerales();
    if (!EtiquetaIdTributaria.isEmpty()) {
        // Index 36 is CUITFIRM, the last column added above. A column inserted before it would
        // move this caption to the wrong place.
        ColumnaGrilla firmante = m_grilla->Columna(36);
        firmante.Caption = EtiquetaIdTributaria + QStringLiteral(" Firmante");
        m_grilla->setColumna(36, firmante);
    }
    // This and the two period dates come from DatosGenerales, so they have to follow the call to
    // CargoDatosGenerales.
    m_local->setFmtDecDigits(DatosGenerales.DecimalImporte);
    m_desde->setValor(DatosGenerales.PeriodoFondos.IngresoDesde);
    m_hasta->setValor(DatosGenerales.PeriodoFondos.IngresoHasta);
    // Holds the fixed part of the query. HabilitaGrilla adds the condition and its values to the
    // same structure before the grid is opened.
    m_estado = {.grilla = m_grilla,
                .conexion = ConexionGestionData.get(),
                .select = QStringLiteral("SELECT * FROM VALOR"),
                .orden = QStringLiteral(" ORDER BY CODVALOR, NROVALOR"),
                .nombre = kTituloValores};
    // The actions work on the current row alone, so just one whole row can be selected.
    m_grilla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grilla->Vista()->setSelectionMode(QAbstractItemView::SingleSelection);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);
    connect(m_grilla, &BrowseGrid::FilaActualCambiada, this, &FRMValor::cambioFila);
    // With Shift the common grid menu appears; without it, the menu of actions on the record.
    connect(m_grilla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estado);
        else
            menuDeLaLista();
    });
    connect(m_grilla->Vista(), &QTableView::doubleClicked, this, [this] {
        // A double-click on an empty list starts a new record, since there is none to modify.
        Procesar(codigoActual().isEmpty() ? QStringLiteral("N") : QStringLiteral("M"));
    });
    m_grilla->Vista()->installEventFilter(this);
    // Neither panel accepts input until Procesar opens one, although the second tab can be looked
    // at and follows the current row.
    HabilitoPaneles(false, false);
    m_acepta->setEnabled(false);

    // The list's filters.
    for (QCheckBox *c : m_casillas)
        connect(c, &QCheckBox::clicked, this, [this] {
            // Connected to clicked rather than toggled, so a box changed by the program does not
            // run the query again.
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
    for (QLineEdit *campo : std::as_const(m_textos))
        campo->installEventFilter(this);
    // The amounts, the rate and the kind are not in m_textos and need the filter separately: the
    // rate for double-click and Escape, the amounts for double-click, and the kind for the check
    // when it loses the focus.
    for (QWidget *w : std::initializer_list<QWidget *>{m_local, m_extr, m_cotiz, m_cdt}) {
        w->installEventFilter(this);
    }
    // Leaving one of these runs DejoCampo. m_cdt is not a line edit and is checked from
    // eventFilter instead.
    for (QLineEdit *campo : m_textos + QList<QLineEdit *>{m_desde, m_hasta, m_cotiz})
        RutinasGenerales::AlDejarCampo(*campo, [this, campo] { DejoCampo(campo); });
    const auto consultoTabla = [this](const char *nombre, const char *prefijo, int codigo,
                                      int texto) {
        QLineEdit *campo = Campo(QString::fromLatin1(nombre));
        AlClicDerecho(campo, [this, campo, prefijo, codigo, texto](Qt::KeyboardModifiers) {
            // The lookup takes the focus from the field, and m_consultando keeps that from
            // counting as leaving it. The flag is lowered before DejoCampo is called, so the
            // chosen code does get a real check, and the focus moves on only if it passes.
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
    // A right-click on these number fields replaces the number shown with the next one.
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
        // The kind of party typed in the field before decides which accounts are offered;
        // consultoParte does nothing without it.
        consultoParte(Campo(QStringLiteral("TXTWCOR")), Campo(QStringLiteral("TXTWNOR")));
    });
    AlClicDerecho(Campo(QStringLiteral("TXTWNCA")), [this](Qt::KeyboardModifiers) {
        consultoParte(Campo(QStringLiteral("TXTWCCA")), Campo(QStringLiteral("TXTWNCA")));
    });
    connect(m_lupaC, &QPushButton::clicked, this, [this] {
        QLineEdit *codigo = Campo(QStringLiteral("TXTWCodValor"));
        // Same use of the flag as in the table lookups: raised while the list is open, lowered
        // before DejoCampo checks the code taken from it. Encontrado must be read at once, as the
        // next lookup writes it again.
        m_consultando = true;
        RutinasPemrin::ConsultoValores(this, kEstadosValor, kTiposValor);
        m_consultando = false;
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
        // Inside an MDI area the frame around the window is what gets closed; elsewhere the window
        // closes itself.
        if (QWidget *marco = parentWidget(); marco != nullptr && marco->inherits("QMdiSubWindow"))
            marco->close();
        else
            close();
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int pestana) {
        // exchange stores the new tab and yields the one just left, so the handler can tell a
        // return from the form. It must run on each change, before the early return, or the next
        // one would compare against a stale tab.
        const int anterior = std::exchange(m_pestanaAnterior, pestana);
        if (pestana != 0)
            return;
        m_acepta->setEnabled(false);
        // Covers the return from a new record, including CancelarClave, which does not refresh the
        // grid itself. Procesar sets m_modo before it changes the tab, so the mode is already
        // right when this runs.
        if (m_modo == QLatin1String("N") && anterior == 1)
            RutinasGrilla::RefrescoGrilla(m_estado);
    });
    m_tabs->setCurrentIndex(0);
    HabilitaGrilla();
}

// Defined here, where Campos::Tabla is a complete type, as destroying it through a unique_ptr
// requires.
FRMValor::~FRMValor() = default;

// Looks in the key table first and then in the details, so a name repeated in both would reach the
// key's control. Null when neither has it.
QWidget *FRMValor::Control(const QString &nombre) const
{
    QWidget *w = m_camposClave->Control(nombre);
    return w != nullptr ? w : m_camposDetalle->Control(nombre);
}

// Answers only for the fields gathered in m_textos, the texts and dates, and returns null for
// others even if they are line edits. Callers mostly use the result without testing it, so the
// name must be one of those fields.
QLineEdit *FRMValor::Campo(const QString &nombre) const
{
    auto *campo = qobject_cast<QLineEdit *>(Control(nombre));
    return m_textos.contains(campo) ? campo : nullptr;
}

EditFecha *FRMValor::Fecha(const QString &nombre) const
{
    return qobject_cast<EditFecha *>(Control(nombre));
}

// An empty code is taken throughout the window to mean that there is no current row.
QString FRMValor::codigoActual() const
{
    return FilasGrilla::CampoActual(*m_grilla, QStringLiteral("CODVALOR"));
}

// Positions in use: 1 for new and copy, 2 for delete, 3 for modify and 4 for purge.
bool FRMValor::barrada(int posicion) const
{
    return RutinasGenerales::VerificoInhabilitacion(posicion, m_bloqueos);
}

// Rebuilds the condition from the filter bar and opens the grid with it. It runs at the end of the
// constructor, after a click on a box and when one of the two dates is left.
void FRMValor::HabilitaGrilla()
{
    // The filter the user put on the grid is dropped first, so that it does not combine with the
    // new conditions.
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

// Keeps the form in step with the list by reading the record of each row reached. If the read
// fails, the fields stay as they were; valorDeLaFila notices the difference before an action uses
// them.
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
    // All three parts of the key must match, since records may share a code and differ in branch
    // or number. When they do, the record is already in m_valor and is not read again.
    if (m_valor.CodValor() == codigoActual() && m_valor.SucValor() == sucursal &&
        m_valor.NroValor() == numero)
        return true;
    if (!m_valor.Leer(codigoActual(), sucursal, numero, true))
        return false;
    CamposPone();
    return true;
}

// Moves m_valor into the fields of both panels; tomoCampos is its counterpart.
void FRMValor::CamposPone()
{
    m_camposClave->Muestro(m_valor);
    m_camposDetalle->Muestro(m_valor);
    // One field serves two columns: for kind "T" it shows CANTCUOTAS, for the others CLEARING. It
    // is filled apart because its definition names no column.
    Campo(QStringLiteral("TXTWCLCU"))
        ->setText(m_valor.CDT() == QLatin1String("T") ? m_valor.CANTCUOTAS() : m_valor.CLEARING());
}

void FRMValor::tomoCampos(ClsValor &v) const
{
    m_camposClave->Tomo(v);
    m_camposDetalle->Tomo(v);
    const QString cuotas = Campo(QStringLiteral("TXTWCLCU"))->text().trimmed();
    // The kind is read after both tables have been taken, so it is the one now chosen in the form
    // and not the one the record had. The column that does not apply is emptied: with kind "T" and
    // "06" in the field, CANTCUOTAS gets "06" and CLEARING nothing.
    const bool tarjeta = v.CDT() == QLatin1String("T");
    v.setCLEARING(tarjeta ? QString() : cuotas);
    v.setCANTCUOTAS(tarjeta ? cuotas : QString());
}

// Depends on m_modo, so a caller that changes the mode must do so before calling this.
void FRMValor::HabilitoPaneles(bool clave, bool detalles)
{
    m_clave->setEnabled(clave);
    m_detalles->setEnabled(detalles);
    // A user barred from changing kind, state and deposit date modifies the rest only.
    const bool fijos =
        m_modo == QLatin1String("M") && m_bloqueos.mid(5, 1) == QLatin1String("S") && detalles;
    // Set again on each call, because in Qt a control disabled by itself stays so when its panel
    // is enabled. Without this, a restriction from a modification would remain for the next new
    // record.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_cdt, m_cde, Campo(QStringLiteral("TXTWFDEN"))})
        w->setEnabled(!fijos);
}

// Opens the fields that make sense for the kind. "C" opens TXTWTalon, TXTWBco and TXTWCLCU but not
// TXTWAutor, "T" opens all four, and "D" closes them all.
void FRMValor::habilitoPorTipo(const QString &tipo)
{
    const bool conBanco = tipo != QLatin1String("D");
    for (const char *n : {"TXTWTalon", "TXTWBco", "TXTWCLCU"})
        Campo(QString::fromLatin1(n))->setEnabled(conBanco);
    Campo(QStringLiteral("TXTWAutor"))->setEnabled(tipo == QLatin1String("T"));
}

// Runs one action by its letter: N new, C copy, M modify, E delete and 7 purge; other letters do
// nothing. A copy is handled as a new record whose fields start from the current row, and both
// work in mode "N".
void FRMValor::Procesar(const QString &GWKMenu)
{
    const QString &accion = GWKMenu;
    // Only a new record can be started without a current row; this also holds for the purge.
    if (accion != QLatin1String("N") && codigoActual().isEmpty())
        return;
    if (accion == QLatin1String("N") || accion == QLatin1String("C")) {
        // The row is verified just for a copy, as a new record takes nothing from it. If it can no
        // longer be read, the copy is dropped before a field or the mode changes.
        if (barrada(1) || (accion == QLatin1String("C") && !valorDeLaFila()))
            return;
        if (accion == QLatin1String("N")) {
            for (QLineEdit *campo : std::as_const(m_textos)) {
                const QString n = campo->objectName();
                // The card number and TXTCuit keep what they show when a new record is started.
                if (n != QLatin1String("TXTWTarjeta") && n != QLatin1String("TXTCuit"))
                    campo->clear();
            }
            m_local->clear();
            m_extr->clear();
            pongoLetraOpcion(m_cde, kEstadosValor, QStringLiteral("C"));
            pongoLetraOpcion(m_cdt, kTiposValor, QStringLiteral("C"));
            pongoLetraOpcion(m_moneda, kMonedasValor, QStringLiteral("L"));
        }
        // A copy keeps its code but must be given another branch and number, or it would repeat
        // the key of the original. The copied data waits in the fields, from which tomoCampos
        // takes it at saving.
        Campo(QStringLiteral("TXTWSucValor"))->clear();
        Campo(QStringLiteral("TXTWNroValor"))->clear();
        m_valor.Limpiar();
        // A number proposed for an earlier entry must not be claimed from its counter on behalf of
        // this one.
        m_propuestaTomada = false;
        // Set before the tab and the panels change, since both the tab handler and HabilitoPaneles
        // look at it.
        m_modo = QStringLiteral("N");
        m_tabs->setCurrentIndex(1);
        m_acepta->setEnabled(true);
        HabilitoPaneles(true, false);
        // A modification by a user barred from changing amounts may have left these disabled.
        m_local->setEnabled(true);
        m_extr->setEnabled(true);
        RutinasGenerales::DoyFoco(Campo(QStringLiteral("TXTWCodValor")));
        return;
    }
    if (accion == QLatin1String("M")) {
        if (barrada(3) || !valorDeLaFila())
            return;
        m_modo = QStringLiteral("M");
        // Shown again even if valorDeLaFila had nothing to read, because an edit given up earlier
        // can have left other text in the fields.
        CamposPone();
        m_tabs->setCurrentIndex(1);
        m_acepta->setEnabled(true);
        HabilitoPaneles(false, true);
        QString funcion;
        // Called for the globals it leaves behind: DejoCampo compares the chosen kind with
        // ValorClase, which must belong to this record's code and not to the last one typed.
        RutinasSarvel::LeoCodigoValor(m_valor.CodValor(), funcion);
        habilitoPorTipo(letraDeOpcion(m_cdt, kTiposValor));
        // Offset 4, the fifth character: "S" closes both amounts while the rest can still be
        // modified.
        const bool importes = m_bloqueos.mid(4, 1) != QLatin1String("S");
        m_local->setEnabled(importes);
        m_extr->setEnabled(importes);
        RutinasGenerales::DoyFoco(Campo(QStringLiteral("TXTFecEmision")));
        return;
    }
    if (accion == QLatin1String("E")) {
        if (barrada(2))
            return;
        // The key goes straight from the grid row, without passing through m_valor. The outcome is
        // not examined here; the list is refreshed either way.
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
        // An unknown action leaves without moving the focus; delete and purge go on to return it
        // to the list.
        return;
    }
    RutinasGenerales::DoyFoco(m_grilla->Vista());
}

void FRMValor::Depura()
{
    m_modo = QStringLiteral("R");
    const Sistema::RelojDeArena reloj;
    // Only the two dates of the filter bar are passed: the ticked boxes do not narrow the purge.
    MantenimientoValores::Depurar(m_desde->Valor(), m_hasta->Valor());
}

// Runs on a double-click on the number. It relies on ValorContador and ValorNumeracion, so it
// works for the value code looked up last.
void FRMValor::ProponoNumero()
{
    // Zero means there is no counter to take a number from.
    if (ValorContador == 0)
        return;
    const QString sucursal = Campo(QStringLiteral("TXTWSucValor"))->text().trimmed();
    const std::optional<MantenimientoValores::Propuesta> p =
        MantenimientoValores::Propongo(ValorNumeracion, ValorContador, conCerosValor(sucursal, 4));
    if (!p)
        return;
    Campo(QStringLiteral("TXTWNroValor"))->setText(p->numero);
    // The number is only shown for now. Continuar claims it with TomoNumero, and just when
    // deContador says that it came from a counter, so abandoning the key uses none up.
    m_propuesta = *p;
    m_propuestaTomada = p->deContador;
}

void FRMValor::SiguienteEn(QLineEdit *campo)
{
    if (campo->text().trimmed().isEmpty())
        return;
    const QString siguiente = MantenimientoValores::Siguiente(campo->text());
    // An empty answer means no next number could be worked out, and what was typed is kept.
    if (!siguiente.isEmpty())
        campo->setText(siguiente);
}

// Checks the key from the cheapest test to the last: all three parts given, code known, proposed
// number claimed, record not yet present. Each failure leaves the key panel open; only when all
// pass do the details open.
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
    // Filled here as well, since DejoCampo leaves the text alone when the focus goes to an exit
    // button. The comparison with the proposal and the search for an existing key need the full
    // width: "12" as a number becomes "00000012".
    sucursal->setText(conCerosValor(sucursal->text(), 4));
    numero->setText(conCerosValor(numero->text(), 8));
    // TomoNumero stands last so that it runs only if the number is still the proposed one. A
    // number the user typed over it does not touch the counter.
    if (m_propuestaTomada && numero->text() == m_propuesta.numero &&
        !MantenimientoValores::TomoNumero(m_propuesta)) {
        // Kept up: "Continuar" again tries the counter again, as the message offers.
        RutinasGenerales::DoyFoco(numero);
        return;
    }
    // Whether claimed or replaced, the proposal is settled; a second "Continuar" must not claim it
    // again.
    m_propuestaTomada = false;
    // A separate object does the search, so that m_valor is not disturbed by it. It needs its own
    // connection for that.
    ClsValor existente;
    existente.setConexionActiva(*ConexionGestion);
    if (existente.Existe(codigo->text().trimmed(), sucursal->text(), numero->text())) {
        Dialogos::MsgBox(QStringLiteral("El Valor Ya Existe"), Dialogos::Icono::Exclamacion,
                         kTituloValores);
        RutinasGenerales::DoyFoco(m_cancelClave);
        return;
    }
    // The key closes as the details open, so the key just checked cannot be changed afterwards.
    HabilitoPaneles(false, true);
    habilitoPorTipo(letraDeOpcion(m_cdt, kTiposValor));
    RutinasGenerales::DoyFoco(Campo(QStringLiteral("TXTFecEmision")));
}

void FRMValor::CancelarClave()
{
    // Changing the tab is enough to refresh the list, as the tab handler does it when leaving a
    // new record.
    m_tabs->setCurrentIndex(0);
    HabilitoPaneles(false, false);
    RutinasGenerales::DoyFoco(m_grilla->Vista());
}

// Saves the form. Nothing is written if part of the key is missing or a date is rejected;
// otherwise the result of Grabar decides whether the form stays open and where the focus goes.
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
    // From here on m_valor holds what is on the screen and no longer what was read from the table.
    tomoCampos(m_valor);
    MantenimientoValores::Grabacion r;
    {
        // The inner block ends the wait cursor as soon as the save is over, before its result is
        // dealt with.
        const Sistema::RelojDeArena reloj;
        r = MantenimientoValores::Grabar(m_valor, m_modo == QLatin1String("N"));
    }
    // The first three results send the focus to the field that needs attention. Inconsistente and
    // CambioAjeno leave the form as it is, with what was typed still there.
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
        // Reading the record again and showing it replaces the user's changes with the stored
        // data; the form remains open to enter them anew.
        if (m_valor.Leer(m_valor.CodValor(), m_valor.SucValor(), m_valor.NroValor(), true))
            CamposPone();
        return;
    case MantenimientoValores::Grabacion::Grabado:
    case MantenimientoValores::Grabacion::Fallo:
        break;
    }
    // Reached by Grabado and by Fallo alike: both remember the field texts and close the details.
    guardoUltimos();
    CancelarDetalles();
}

void FRMValor::guardoUltimos()
{
    for (const char *n : kRecuperablesValor) {
        const QString nombre = QString::fromLatin1(n);
        // Cast from Control instead of calling Campo, because the list includes the two amounts,
        // which are not in m_textos and would come back null.
        auto *campo = qobject_cast<QLineEdit *>(Control(nombre));
        const auto *fecha = qobject_cast<const EditFecha *>(campo);
        // A date that is empty or not valid is not stored, so the last good one remains available.
        // Other fields are stored even when empty.
        if (fecha == nullptr || fecha->Valor().isValid())
            m_ultimos.insert(nombre, campo->text());
    }
}

// Puts back the text the field had at the last save. Nothing happens for controls that are not
// line edits or before a first text has been stored.
void FRMValor::RecuperoUltimo(QWidget *campo)
{
    auto *texto = qobject_cast<QLineEdit *>(campo);
    if (texto == nullptr || !m_ultimos.contains(campo->objectName()))
        return;
    texto->setText(m_ultimos.value(campo->objectName()));
}

// Also the normal end of Aceptar, not just the cancel button.
void FRMValor::CancelarDetalles()
{
    HabilitoPaneles(false, false);
    m_tabs->setCurrentIndex(0);
    // Needed for a modification: the tab handler refreshes the list only in mode "N".
    RutinasGrilla::RefrescoGrilla(m_estado);
}

// Fills the entry or the exit voucher from a movement picked in a list that opens at the voucher's
// date. The "Sal" suffix selects the row of fields; with nothing picked they are left alone.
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
    // The lookup answers through positions 0 to 3: code, branch, number and letter, in that order,
    // which is not the order of the fields on the screen.
    codigo->setText(RutinasGenerales::ParametrosTexto[0].trimmed());
    Campo(QStringLiteral("TXTCasa") + sufijo)
        ->setText(RutinasGenerales::ParametrosTexto[1].trimmed());
    Campo(QStringLiteral("TXTNumero") + sufijo)
        ->setText(RutinasGenerales::ParametrosTexto[2].trimmed());
    Campo(QStringLiteral("TXTLetra") + sufijo)
        ->setText(RutinasGenerales::ParametrosTexto[3].trimmed());
    // Raised again on purpose: the code came from the list, and DejoCampo consumes the flag to
    // skip one check when the focus leaves the field.
    m_consultando = true;
    RutinasGenerales::DoyFoco(codigo);
}

// Looks up an account for the party kind typed beside it. Only "C" and "P" have a list; with the
// field empty or holding something else there is nothing to open.
void FRMValor::consultoParte(QLineEdit *tipo, QLineEdit *cuenta)
{
    const QString t = tipo->text().trimmed();
    if (t != QLatin1String("C") && t != QLatin1String("P"))
        return;
    m_consultando = true;
    const bool elegido = RutinasPemrin::ConsultoGeneral(*cuenta, t);
    m_consultando = false;
    // Moving on takes the focus from the account, the step at which DejoCampo validates it and
    // fills the name.
    if (elegido)
        RutinasGenerales::PasoSiguienteControl(this);
}

// Decides by object name what to check or complete. True means the focus may go on; false means
// the value was refused and the focus is already back on it, so callers must not move it. Unknown
// comprobante and bank codes only bring a message and still return true, while a wrong value code,
// party kind, date or kind is refused.
bool FRMValor::DejoCampo(QWidget *campo)
{
    const QString n = campo->objectName();
    // Null when the field is m_cdt, which is not a line edit; the branches that use it are those
    // for text names.
    auto *texto = qobject_cast<QLineEdit *>(campo);
    if (auto *fecha = qobject_cast<EditFecha *>(campo)) {
        // For TXTWFVto and TXTWFDEN a wrong date is refused even when the focus goes to an exit
        // button. The remaining dates are let go in that case, so the user can cancel with a
        // half-typed one.
        const bool conExit = n != QLatin1String("TXTWFVto") && n != QLatin1String("TXTWFDEN");
        if ((conExit && RutinasGenerales::FocoEnSalida()) ||
            RutinasPemrin::ValidoFechaMascara(*fecha) == 0) {
            // Only the two filter dates run the query again, and not when the user is on the way
            // out.
            if ((fecha == m_desde || fecha == m_hasta) && !RutinasGenerales::FocoEnSalida())
                HabilitaGrilla();
            return true;
        }
        // The tab is brought forward first, because a control on a hidden page cannot take the
        // focus.
        m_tabs->setCurrentIndex(fecha == m_desde || fecha == m_hasta ? 0 : 1);
        RutinasGenerales::DoyFoco(fecha);
        return false;
    }
    if (n == QLatin1String("TXTWCodValor")) {
        // exchange comes first so that the flag is used up whatever the other conditions say: it
        // excuses one departure and no more.
        if (std::exchange(m_consultando, false) || RutinasGenerales::FocoEnSalida() ||
            texto->text().trimmed().isEmpty())
            return true;
        QString funcion;
        RutinasSarvel::LeoCodigoValor(texto->text().trimmed(), funcion);
        if (!Encontrado) {
            Dialogos::MsgBox(QStringLiteral("Código No Existe"), Dialogos::Icono::Exclamacion,
                             QStringLiteral("Código de Valor"));
            // The wrong code is erased, and since an empty one is accepted, the user can then
            // leave the field without being asked again.
            texto->clear();
            RutinasGenerales::DoyFoco(texto);
            return false;
        }
        // The code decides the kind. ValorClase is what LeoCodigoValor has just set, and the same
        // value is later used to refuse another choice in m_cdt.
        pongoLetraOpcion(m_cdt, kTiposValor, ValorClase);
        habilitoPorTipo(ValorClase);
        // For kind "D" the three fields have just been closed by habilitoPorTipo, so they are
        // given zeros at their full widths of 12, 3 and 2.
        if (ValorClase == QLatin1String("D")) {
            Campo(QStringLiteral("TXTWTalon"))->setText(QStringLiteral("000000000000"));
            Campo(QStringLiteral("TXTWBco"))->setText(QStringLiteral("000"));
            Campo(QStringLiteral("TXTWCLCU"))->setText(QStringLiteral("00"));
        }
        return true;
    }
    if (n == QLatin1String("TXTWSucValor") || n == QLatin1String("TXTWNroValor")) {
        if (!RutinasGenerales::FocoEnSalida())
            texto->setText(
                conCerosValor(texto->text(), n == QLatin1String("TXTWSucValor") ? 4 : 8));
        return true;
    }
    if (n == QLatin1String("TXTCodigo") || n == QLatin1String("TXTCodigoSal")) {
        const bool salida = n == QLatin1String("TXTCodigoSal");
        // An empty exit code is accepted, since the exit voucher may not exist yet; an empty entry
        // code goes on to the lookup.
        if (std::exchange(m_consultando, false) || RutinasGenerales::FocoEnSalida() ||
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
    for (const auto &[nombre, ancho] : anchos)
        if (n == QLatin1String(nombre)) {
            // The entry voucher is always whole; the exit one only once it is given.
            const bool entrada = !n.endsWith(QLatin1String("Sal")) &&
                                 n != QLatin1String("TXTWTalon") && n != QLatin1String("TXTWCLCU");
            // With width 8, "15" becomes "00000015" in both vouchers, but an empty TXTNumero
            // becomes "00000000" while an empty TXTNumeroSal stays empty. TXTWTalon and TXTWCLCU
            // also stay empty.
            texto->setText(entrada ? texto->text().trimmed().rightJustified(ancho, QLatin1Char('0'))
                                   : conCerosValor(texto->text(), ancho));
            return true;
        }
    if (n == QLatin1String("TXTLetra")) {
        // An empty letter becomes "F" only on the entry voucher; TXTLetraSal has no branch here
        // and keeps its blank.
        if (texto->text().trimmed().isEmpty())
            texto->setText(QStringLiteral("F"));
        return true;
    }
    if (n == QLatin1String("TXTWBco")) {
        if (texto->text().trimmed().isEmpty())
            return true;
        texto->setText(conCerosValor(texto->text(), 3));
        QString nombre, c1, c2, funcion;
        // Only whether the bank exists matters; the name and the other data it returns are not
        // used.
        RutinasSarvel::LeoBanco(texto->text(), nombre, c1, c2, funcion);
        if (!Encontrado)
            Dialogos::MsgBox(QStringLiteral("Código No Existe"), Dialogos::Icono::Exclamacion,
                             QStringLiteral("Código de Banco"));
        return true;
    }
    if (n == QLatin1String("TXTWCOR") || n == QLatin1String("TXTWCCA")) {
        const QString t = texto->text().trimmed();
        // The comparison is exact, so a small "c" is refused. Empty is allowed and means that no
        // kind of party was given.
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
        // The name is filled in only if the account is valid and the field is still empty, so a
        // name typed by hand is never replaced. It is cut to the 20 characters of the field.
        if (!tipo.isEmpty() &&
            RutinasPemrin::ValidoClienteProveedor(tipo, texto->text().trimmed(), nombre) &&
            campoNombre->text().trimmed().isEmpty())
            campoNombre->setText(nombre.left(20));
        return true;
    }
    if (campo == m_cotiz) {
        // Escape on the rate asked to move on without converting; the request counts once.
        if (std::exchange(m_escapeCotizacion, false))
            return true;
        // Local amount divided by rate, rounded to two decimals: 1000 at a rate of 3 gives 333.33.
        // A rate of zero is skipped, which avoids dividing by it and leaves the foreign amount as
        // typed.
        if (m_cotiz->Valor() != 0)
            m_extr->setValor(
                RutinasGenerales::RedondeoDecimales(m_local->Valor() / m_cotiz->Valor(), 2));
        return true;
    }
    if (campo == m_cdt) {
        const QString tipo = letraDeOpcion(m_cdt, kTiposValor);
        // The kind must agree with the class of the value code. With a code of class "C", choosing
        // Tarjeta is refused and the focus returns to the options.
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
        // The items are reached by position, so a shorter menu is left as it came rather than read
        // past its end.
        if (items.size() < 6)
            return;
        // No images here; the separator leads to the purge this window adds.
        items[4]->setVisible(false);
        items[5]->setVisible(true);
        // Offered only when there is a row, in line with the same condition at the start of
        // Procesar.
        menu.addAction(QStringLiteral("&Depurar"))->setEnabled(hay);
    });
    if (opcion == QLatin1String("N") || opcion == QLatin1String("E") ||
        opcion == QLatin1String("M") || opcion == QLatin1String("C") ||
        opcion == QLatin1String("7"))
        Procesar(opcion);
}

bool FRMValor::event(QEvent *evento)
{
    // The event type is tested before the flag is exchanged, so other events do not use it up. The
    // list gets the focus the first time the window is shown or activated; later activations leave
    // it where the user had it.
    if ((evento->type() == QEvent::WindowActivate || evento->type() == QEvent::Show) &&
        !std::exchange(m_activada, true))
        RutinasGenerales::DoyFoco(m_grilla->Vista());
    return QWidget::event(evento);
}

// Handles what the list and the watched fields do beyond their own behaviour. Returning true stops
// the event there; falling out of the switch lets the control process it as usual.
bool FRMValor::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // Only notes the key in the global ModoOperacion; the event still reaches the grid.
        if (tecla->key() == Qt::Key_Control)
            ModoOperacion = QStringLiteral("DESC");
        else if (MenuABM::Tecla(*tecla, *m_grilla, [this](const QString &modo) {
                     // The same rule as the double-click: asking to modify with no row starts a
                     // new record.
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
        // An empty date still shows the slashes of its mask, so they are removed before testing
        // whether anything was typed.
        if (fecha == nullptr || !fecha->text().remove(QLatin1Char('/')).trimmed().isEmpty())
            break;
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
                // Tested when the delayed call runs, not when the focus left: by then the details
                // may have been closed, or the focus may have reached an exit button, and no check
                // is wanted.
                if (m_detalles->isEnabled() && m_cdt->isEnabled() &&
                    !RutinasGenerales::FocoEnSalida())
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
            // A click steps through the allowed values, blank included. The origin goes from empty
            // to C to P and back to empty; the destination takes P first and then C.
            const QString ciclo =
                n == QLatin1String("TXTWCOR") ? QStringLiteral(" CP") : QStringLiteral(" PC");
            const qsizetype i =
                ciclo.indexOf(texto->text().isEmpty() ? QStringLiteral(" ") : texto->text());
            // Traced for the origin: "P" is at position 2 of " CP", and (2 + 1) % 3 is 0, the
            // blank, which is stored as an empty text. Something not found gives -1, counted as 0,
            // so the next value is the first letter.
            const QChar siguiente = ciclo.at((std::max<qsizetype>(i, 0) + 1) % ciclo.size());
            texto->setText(siguiente == QLatin1Char(' ') ? QString() : QString(siguiente));
        } else if (n == QLatin1String("TXTWDH")) {
            // One click marks "R" and the next one clears the mark.
            texto->setText(texto->text().trimmed().isEmpty() ? QStringLiteral("R") : QString());
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (!w->isEnabled())
            break;
        if (n == QLatin1String("TXTWNroValor")) {
            ProponoNumero();
        } else if (n == QLatin1String("TXTWSucValor")) {
            Campo(n)->setText(NumeracionSugerida::CuatroCifras(DatosGenerales.Sucursal));
        } else if (w == m_desde) {
            // Restores the period's first date; moving on to the other date then counts as leaving
            // this one, which runs the query again.
            m_desde->setValor(DatosGenerales.PeriodoFondos.IngresoDesde);
            RutinasGenerales::DoyFoco(m_hasta);
        } else if (w == m_hasta) {
            m_hasta->setValor(DatosGenerales.PeriodoFondos.IngresoHasta);
            RutinasGenerales::PasoSiguienteControl(this);
        } else if (w == m_cotiz) {
            double uno = 0, dos = 0;
            QString funcion;
            const QDate entrada = Fecha(QStringLiteral("TXTFecha"))->Valor();
            // Asks for the rate of the entry date, or of today if that date is empty or invalid,
            // written like 20240131. Of the two rates returned only the first is used.
            RutinasSarvel::BuscoCotizacionFecha((entrada.isValid() ? entrada : QDate::currentDate())
                                                    .toString(QStringLiteral("yyyyMMdd")),
                                                uno, dos, funcion);
            m_cotiz->setValor(uno);
        } else {
            RecuperoUltimo(w);
        }
        // The double-click ends here, so the line edit does not also select the word under the
        // mouse.
        return true;
    case QEvent::KeyPress: {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() != Qt::Key_Escape)
            break;
        if (n == QLatin1String("TXTWCodValor") || n == QLatin1String("TXTWSucValor") ||
            n == QLatin1String("TXTWNroValor")) {
            // Escape moves the focus to the cancel button without pressing it, so the user still
            // has to confirm leaving.
            RutinasGenerales::DoyFoco(m_cancelClave);
            return true;
        }
        if (n == QLatin1String("TXTFecha") || n == QLatin1String("TXTFechaSal") ||
            n == QLatin1String("TXTFecEmision")) {
            RutinasGenerales::DoyFoco(m_cancela);
            return true;
        }
        if (w == m_cotiz) {
            // Set before the focus moves, because leaving the field calls DejoCampo, which would
            // otherwise overwrite the foreign amount with the converted one.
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
