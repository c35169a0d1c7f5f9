/*
 * Edits one version of an import order: header, containers, items and expenses, with the order
 * list on the first tab. m_sesion holds the record and row tables; the muestro methods copy them
 * to the screen, and pasoPantallaRegistro brings the header back before a save. IniciarEdicion
 * disables the list tab, and that disabled tab is the edit state until dejoEdicion enables it
 * again. Row edits work on a copy in a dialog and reach m_sesion only when accepted. m_modo and
 * the user's lock string m_bloqueos limit what can be changed.
 */
#include "FRMOrdenesImportacion.h"

#include "ClicDerecho.h"
#include "ClsClientes.h"
#include "ClsProveedo.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ConsultasTablas.h"
#include "CostoOrdenImportacion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FRMArticulosCarga.h"
#include "FRMConsVarias.h"
#include "FRMContenedoresCarga.h"
#include "FRMGastosCarga.h"
#include "FRMNumera.h"
#include "FRMSeleccionItemsOC.h"
#include "GrillaArreglo.h"
#include "GrillasOrdenImportacion.h"
#include "ListaOpciones.h"
#include "ListaOrdenesImportacion.h"
#include "MenuABM.h"
#include "PerfilUsuario.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaArreglo.h"
#include "RutinasPemrinConsultas.h"
#include "RutinasSarvelCuentas.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace OrdenesImportacion;

namespace {

// The item grid's last column, index 28, holds the purchase order and is addressed as
// kColumnasArticulos - 1, so a column added at the end would move it.
constexpr int kColumnasArticulos = 29;
constexpr int kColumnasGastos = 14;
const char *const kDatosGenerales = "&Datos Generales";
const char *const kOtrosDatos = "O&tros Datos";
constexpr int kLargoObservacion = 100;

// Binds a field to a tab and to a record column. A blank column marks fields that are not bound
// here: the price type and the observation are moved by hand in muestroCabecera and
// pasoPantallaRegistro.
Campos::Campo campoOI(const char *nombre, const char *etiqueta, Campos::Tipo tipo,
                      const char *pestania, const char *columna, bool alLado = false)
{
    Campos::Campo c = Campos::Abierto(nombre, etiqueta, tipo, "", 0, alLado);
    c.pestania = QString::fromUtf8(pestania);
    c.columna = QString::fromLatin1(columna);
    return c;
}

// The header's fields, tab by tab, bound to their columns; the price type is written by its
// text, the grouping is kept as the version was read.
std::vector<Campos::Campo> camposCabecera()
{
    using Campos::Tipo;
    const char *d = kDatosGenerales;
    const char *o = kOtrosDatos;
    std::vector<Campos::Campo> c = {
        campoOI("TXTNumero", "&Número", Tipo::Texto, d, "ORDENIMP"),
        campoOI("TXTSecuencia", "&Secuencia", Tipo::Texto, d, "SECUENCIA", true),
        campoOI("TXTHistorico", "&Histórico", Tipo::Texto, d, "HISTORICO", true),
        campoOI("TXTFecEmision", "&Fecha de Emisión", Tipo::Fecha, d, "FECEMISION"),
        campoOI("TXTProveedor", "&Proveedor", Tipo::Texto, d, "PROVEEDOR"),
        campoOI("TXTPedidoProv", "Pedido &Proveedor", Tipo::Texto, d, "PEDIDOPROV", true),
        campoOI("COMPaisOrigen", "&Pais Origen", Tipo::Combo, d, "PAISORIG"),
        campoOI("COMOrigenMercaderia", "&Origen Mercadería", Tipo::Combo, d, "ORIGENMERC", true),
        campoOI("TXTMoneda", "&Moneda", Tipo::Texto, d, "MONEDA"),
        campoOI("OPTTipoPrecio", "T&ipo de Precio", Tipo::Opciones, d, "", true),
        campoOI("COMBanco", "&Banco", Tipo::Combo, d, "BANCO"),
        campoOI("TXTCartaCredito", "Ca&rta Crédito", Tipo::Texto, d, "CARTACRED", true),
        campoOI("TXTObligacion", "O&bligación", Tipo::Texto, d, "OBLIGACION"),
        campoOI("COMCondCompra", "Co&ndición Compra", Tipo::Combo, d, "CONDCOMPRA", true),
        campoOI("TXTFecVencimiento", "Fecha &Vencimiento", Tipo::Fecha, d, "FECHAVTO"),
        campoOI("COMTransporte", "&Transporte", Tipo::Combo, d, "TRANSPORTE", true),
        campoOI("TXTCliente", "C&liente", Tipo::Texto, d, "CLIENTE"),
        campoOI("TXTPedido", "Pe&dido", Tipo::Texto, d, "PEDIDO", true),
        campoOI("TXTCotiz1", "Cotización &1", Tipo::Numero, d, "COTIZ1"),
        campoOI("TXTCotiz2", "Cotización &2", Tipo::Numero, d, "COTIZ2", true),
        campoOI("TXTDespachante", "D&espachante", Tipo::Texto, o, "DESPACHANTE"),
        campoOI("TXTFactura", "&Factura", Tipo::Texto, o, "FACTURA", true),
        campoOI("TXTFecFactura", "&Fecha Factura", Tipo::Fecha, o, "FECHAFAC", true),
        campoOI("COMEstado", "&Estado", Tipo::Combo, o, "ESTADO"),
        campoOI("TXTFecEstado", "&Fecha Estado", Tipo::Fecha, o, "FECHAEST", true),
        campoOI("TXTAseguradora", "Co&mpañia Aseguradora", Tipo::Texto, o, "CIASEGURO"),
        campoOI("TXTPoliza", "&Póliza", Tipo::Texto, o, "POLIZA", true),
        campoOI("TXTFolio", "&Folio/Carpeta", Tipo::Texto, o, "FOLIO"),
        campoOI("TXTConocimiento", "Conocimiento &B/L", Tipo::Texto, o, "CONOCTOBL", true),
        campoOI("TXTNaviera", "Compañía &Naviera", Tipo::Texto, o, "CIANAVIERA"),
        campoOI("TXTFecEstEmb", "&Fecha Embarque Estimada", Tipo::Fecha, o, "FECEMBEST"),
        campoOI("TXTFecRealEmb", "&Fecha Embarque Real", Tipo::Fecha, o, "FECEMBREAL", true),
        campoOI("TXTFecEstArr", "&Fecha Arribo Estimada", Tipo::Fecha, o, "FECARREST"),
        campoOI("TXTFecRealArr", "&Fecha Arribo Real", Tipo::Fecha, o, "FECARRREAL", true),
        campoOI("TXTBarcoEmbarque", "&Barco Embarque", Tipo::Texto, o, "BARCOEMB"),
        campoOI("TXTBarcoLlegada", "&Barco Llegada", Tipo::Texto, o, "BARCOLLEG", true),
        campoOI("TXTPuertoEmbarque", "&Puerto Embarque", Tipo::Texto, o, "PUERTOEMB"),
        campoOI("TXTPuertoDestino", "&Puerto Destino", Tipo::Texto, o, "PUERTODEST", true),
        campoOI("TXTDespacho", "D&espacho", Tipo::Texto, o, "DESPACHO"),
        campoOI("COMAduana", "Ad&uana", Tipo::Combo, o, "ADUANA", true),
        campoOI("TXTFecDespacho", "&Fecha Despacho", Tipo::Fecha, o, "FECHADESP"),
        campoOI("TXTEmbarque", "&Embarque", Tipo::Texto, o, "EMBARQUE", true),
        campoOI("RTLObservaciones", "Observación", Tipo::Rotulo, o, ""),
        campoOI("TXTObservaciones", "", Tipo::Propio, o, "", true),
        campoOI("TXTFechaRec", "&Fecha Recepción", Tipo::Fecha, o, "FECHAREC"),
        campoOI("TXTCompRec", "Co&mprobante", Tipo::Texto, o, "COMPREC", true),
        campoOI("TXTImputacion", "&Imputación", Tipo::Texto, o, "IMPUTACION"),
        campoOI("TXTCostos", "C&entro Costos", Tipo::Texto, o, "CCOSTOS", true),
        campoOI("TXTANegocio", "Area &Negocio", Tipo::Texto, o, "ANEGOCIO", true),
    };
    // Adjusts the few fields that need more than the table above can say: both rates get a mask
    // with four decimals, and the observation gets its own editor.
    for (Campos::Campo &campo : c) {
        if (campo.nombre == QLatin1String("TXTCotiz1") ||
            campo.nombre == QLatin1String("TXTCotiz2"))
            campo.mascara = QStringLiteral("#########0.0000");
        // The observation takes several lines, Enter among them, up to the column's 100
        // characters.
        if (campo.nombre == QLatin1String("TXTObservaciones")) {
            campo.celdas = 3;
            campo.enCelda = true;
            campo.crear = [] {
                auto *texto = new QPlainTextEdit;
                // Tab leaves the editor instead of typing a tab character, so the field behaves
                // like its neighbours although Enter stays inside it.
                texto->setTabChangesFocus(true);
                texto->setMaximumHeight(60);
                // QPlainTextEdit has no maximum length, so longer text is cut back after each
                // change. setPlainText raises textChanged again, but by then the size is exactly
                // 100, the test fails and the recursion ends there.
                QObject::connect(texto, &QPlainTextEdit::textChanged, texto, [texto] {
                    if (texto->toPlainText().size() > kLargoObservacion)
                        texto->setPlainText(texto->toPlainText().left(kLargoObservacion));
                });
                return texto;
            };
        }
    }
    return c;
}

// The number columns of the item and expense grids, right-aligned and blank at 0.
const QList<int> kNumerosArticulos = {4,  5,  6,  7,  8,  9,  10, 11, 12,
                                      13, 14, 15, 17, 18, 22, 23, 24, 25};
// These positions follow the order of the expense titles and decide alignment, width and which
// zeros are blanked. A column moved in the titles has to be moved here too.
const QList<int> kNumerosGastos = {3, 4, 5, 6, 7, 8, 9, 10, 13};

// Builds a read-only grid with one column per title, since rows are changed through dialogs and
// not in the cells. Columns listed in numeros are narrower and right-aligned; a grid without such
// a list gets text columns only.
GrillaArreglo *grillaOI(const char *nombre, const QStringList &titulos,
                        const QList<int> &numeros = {})
{
    auto *g = new GrillaArreglo;
    g->setObjectName(QString::fromLatin1(nombre));
    for (int i = 0; i < titulos.size(); ++i)
        g->AgregoColumna({.DataField = QStringLiteral("C%1").arg(i),
                          .Caption = titulos[i],
                          .Width = numeros.contains(i) ? 1300 : 1600,
                          .Alignment = numeros.contains(i) ? Qt::AlignRight : Qt::AlignLeft,
                          .FooterAlignment = Qt::AlignRight});
    g->setSoloLectura(true);
    return g;
}

// Writes the footers column by column, through a copy of each column's description. A column
// without an entry in pies gets a blank text, so a total from an earlier order cannot remain.
void piesOI(GrillaArreglo &g, const QHash<int, QString> &pies)
{
    for (int c = 0; c < g.CantidadColumnas(); ++c) {
        ColumnaGrilla col = g.Columna(c);
        col.FooterText = pies.value(c);
        g.setColumna(c, col);
    }
}

// A row's texts into its grid's table, the numbers of 0 left blank.
void filaOI(ArregloLineas &tabla, int fila, const QStringList &celdas, const QList<int> &numeros)
{
    // A number counts as 0 when it has no digit from 1 to 9, whatever its decimals or sign: 0.00
    // and -0.00 become blank, while 0.05 is kept. The pattern is static so it is built once and
    // not for each row.
    static const QRegularExpression distintoDeCero(QStringLiteral("[1-9]"));
    for (int c = 0; c < celdas.size(); ++c)
        tabla(fila, c) =
            numeros.contains(c) && !celdas[c].contains(distintoDeCero) ? QString() : celdas[c];
}

// Keeps only the selected rows that exist in the session's table. With 10 rows, a selection of 2,
// 9 and 10 gives 2 and 9. The test for negative values comes first because the cast would turn
// them into very large numbers.
QList<int> seleccionadasOI(const GrillaArreglo &g, std::size_t filas)
{
    QList<int> r;
    for (const int f : g.FilasSeleccionadas())
        if (f >= 0 && static_cast<std::size_t>(f) < filas)
            r << f;
    return r;
}

// No is the default button, so a hasty Enter does not confirm a deletion or any other question
// asked through here.
bool preguntoOI(const QString &texto)
{
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

} // namespace

// Builds the tabs first, then loads the combos, attaches the field handlers and ends with empty
// tables on the list tab. Handlers look up controls by name in m_cabeza, so none can be attached
// before that table exists.
FRMOrdenesImportacion::FRMOrdenesImportacion(QWidget *padre)
    : QWidget(padre), m_articulos(kFilasArticulos, kColumnasArticulos), m_talles(1, 16),
      m_contenedores(kFilasContenedores, 4),
      m_gastos(RutinasImportacion::kConceptos, kColumnasGastos), m_tabs(new QTabWidget),
      m_lista(new ListaOrdenesImportacion(*this)),
      m_grillaArticulos(
          grillaOI("TBLArticulos", RutinasImportacion::TitulosArticulos(), kNumerosArticulos)),
      m_grillaTalles(new GrillaArreglo),
      m_grillaContenedores(grillaOI("TBLContenedores", RutinasImportacion::TitulosContenedores())),
      m_grillaGastos(grillaOI("TBLGastos", RutinasImportacion::TitulosGastos(), kNumerosGastos)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_calcular(new QPushButton(QStringLiteral("Ca&lcular")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMOrdenesImportacion"));
    setWindowTitle(kTitulo);
    m_tabs->setObjectName(QStringLiteral("TABDatos"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_calcular->setObjectName(QStringLiteral("CMDCalcular"));
    m_grillaTalles->setObjectName(QStringLiteral("TBLTalles"));
    // The order in which the tabs are added fixes the indexes used in the rest of the class: 0 is
    // the list, 1 and 2 the two header tabs, 3 the containers, 4 the items and 5 the expenses.
    m_tabs->addTab(m_lista, QStringLiteral("&Ordenes de Importación"));
    m_cabeza = std::make_unique<Campos::Tabla>(this, camposCabecera(), m_tabs);
    auto *contenedores = new QWidget;
    (new QVBoxLayout(contenedores))->addWidget(m_grillaContenedores);
    m_tabs->addTab(contenedores, QStringLiteral("Con&tenedores"));
    auto *articulos = new QWidget;
    auto *disposicionArticulos = new QVBoxLayout(articulos);
    disposicionArticulos->addWidget(m_grillaArticulos, 4);
    disposicionArticulos->addWidget(m_grillaTalles, 1);
    m_tabs->addTab(articulos, QStringLiteral("A&rtículos"));
    auto *gastos = new QWidget;
    auto *disposicionGastos = new QVBoxLayout(gastos);
    disposicionGastos->addWidget(m_grillaGastos);
    auto *calculo = new QHBoxLayout;
    calculo->addStretch();
    calculo->addWidget(m_calcular);
    disposicionGastos->addLayout(calculo);
    m_tabs->addTab(gastos, QStringLiteral("&Gastos"));
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_cabeza->Disposicion());
    todo->addWidget(m_tabs);
    todo->addLayout(botones);
    // Called once the grids exist and have their place in the layout; it gives them data, menus
    // and event handling.
    armoGrillas();

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // One character per permission is read from this string by barrada, and S in a position blocks
    // that action or field.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("OI"), PerfilUsuario);
    // Each entry gives the combo, its table family, the code and description lengths and a mode.
    // Country of origin and origin of the goods use the same family and lengths, so they offer the
    // same list.
    const std::pair<const char *, std::tuple<const char *, int, int, const char *>> combos[] = {
        {"COMPaisOrigen", {"10", 2, 20, ""}},  {"COMOrigenMercaderia", {"10", 2, 20, ""}},
        {"COMCondCompra", {"08", 2, 25, "C"}}, {"COMBanco", {"35", 3, 20, ""}},
        {"COMTransporte", {"07", 3, 30, ""}},  {"COMEstado", {"65", 2, 20, ""}},
        {"COMAduana", {"06", 2, 30, ""}}};
    for (const auto &[nombre, c] : combos) {
        const auto &[familia, codigo, descripcion, modo] = c;
        RutinasDorsel::CargoComboTablas(
            *m_cabeza->Control<ComboMultiColumna>(QString::fromLatin1(nombre)),
            QString::fromLatin1(familia), codigo, descripcion, QString::fromLatin1(modo));
    }
    auto *tipoPrecio = m_cabeza->Control<ListaOpciones>(QStringLiteral("OPTTipoPrecio"));
    // FOB must stay at index 0 and CIF at index 1, because muestroCabecera and
    // pasoPantallaRegistro translate between these positions and the stored text.
    tipoPrecio->AddItem(QStringLiteral("FOB"));
    tipoPrecio->AddItem(QStringLiteral("CIF"));
    RutinasGenerales::LimitoAColumnas(*m_cabeza, QStringLiteral("OICABEZA"));
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_cabeza, m_cancelar);
    // The issue and due dates are never left blank.
    for (const char *f : {"TXTFecEmision", "TXTFecVencimiento"}) {
        auto *fecha = m_cabeza->Control<EditFecha>(QString::fromLatin1(f));
        // A blank or invalid date brings the focus back, except when the user is on the way to the
        // cancel button or no edit is open. Without those exceptions the message would block
        // leaving the edit.
        RutinasGenerales::AlDejarCampo(*fecha, [this, fecha] {
            if (fecha->Valor().isValid() || QApplication::focusWidget() == m_cancelar ||
                !Editando())
                return;
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             kTitulo);
            fecha->setFocus();
        });
        fecha->setValor(QDate::currentDate());
    }
    for (const auto &[campo, tipo] :
         {std::pair{"TXTProveedor", "P"}, std::pair{"TXTDespachante", "P"},
          std::pair{"TXTCliente", "C"}}) {
        auto *texto = m_cabeza->Control<QLineEdit>(QString::fromLatin1(campo));
        const QString t = QString::fromLatin1(tipo);
        // A partial code is completed as soon as the field is left; whether it exists is checked
        // later, by busco on Enter and by ValidoDatos on saving. A blank field is left alone.
        RutinasGenerales::AlDejarCampo(*texto, [texto, t] {
            if (!texto->text().trimmed().isEmpty())
                RutinasSarvel::CompletoCodigoNiveles(*texto, t);
        });
    }
    for (const char *campo : {"TXTSecuencia", "TXTHistorico"}) {
        auto *texto = m_cabeza->Control<QLineEdit>(QString::fromLatin1(campo));
        texto->installEventFilter(this);
        // Sequence and history are brought to their two-digit form when left, which is the form
        // the key is then checked and saved with. Leaving towards the cancel button skips this.
        RutinasGenerales::AlDejarCampo(*texto, [this, texto] {
            if (QApplication::focusWidget() != m_cancelar)
                texto->setText(DosDigitos(texto->text()));
        });
    }
    // The lookups by the right button: the parties by their windows, the accounting codes by the
    // accounting lookup; a code chosen moves on as Enter does.
    for (const auto &[campo, tipo, forma] :
         {std::tuple{"TXTProveedor", "P", "FRMConsultaProveedores"},
          std::tuple{"TXTDespachante", "P", "FRMConsultaProveedores"},
          std::tuple{"TXTCliente", "C", "FRMConsultaClientes"}}) {
        auto *texto = m_cabeza->Control<QLineEdit>(QString::fromLatin1(campo));
        AlClicDerecho(texto, [this, texto, t = QString::fromLatin1(tipo),
                              f = QString::fromLatin1(forma)](Qt::KeyboardModifiers) {
            // The chosen code passes through AlEnter just as a typed one does, so it is checked
            // and completed, and an answer of Queda keeps the focus in the field.
            if (RutinasPemrin::ConsultoGeneral(*texto, t, f) &&
                AlEnter(texto) != EfectoEnter::Queda)
                RutinasGenerales::PasoSiguienteControl(this);
        });
    }
    // The customer's orders, only with a customer given.
    auto *pedido = m_cabeza->Control<QLineEdit>(QStringLiteral("TXTPedido"));
    AlClicDerecho(pedido, [this, pedido](Qt::KeyboardModifiers) {
        // The customer is read at the moment of the click, so the lookup follows whatever the
        // field holds then. With no customer the click does nothing.
        const QString cliente = m_cabeza->Valor(QStringLiteral("TXTCliente")).toString().trimmed();
        if (cliente.isEmpty())
            return;
        pedido->setEnabled(false);
        const QString respuesta =
            FRMConsVarias::Consulto(this, QStringLiteral("PEDREM"), QStringLiteral("P") + cliente);
        pedido->setEnabled(true);
        if (respuesta.trimmed().isEmpty())
            return;
        // The answer's first character is skipped and the 12 after it are the order. An answer of
        // X followed by 000100000123 leaves 000100000123 in the field.
        pedido->setText(respuesta.mid(1, 12));
        pedido->setFocus(Qt::OtherFocusReason);
        RutinasGenerales::PasoSiguienteControl(this);
    });
    for (const auto &[campo, tipo] : {std::pair{"TXTImputacion", "CTA"},
                                      std::pair{"TXTCostos", "CC"}, std::pair{"TXTANegocio", "AN"}})
        ConsultasTablas::ConConsultaContable(
            m_cabeza->Control<QLineEdit>(QString::fromLatin1(campo)), QString::fromLatin1(tipo));
    RutinasGenerales::CalculadoraConClicDerecho({m_cabeza->Control(QStringLiteral("TXTCotiz1")),
                                                 m_cabeza->Control(QStringLiteral("TXTCotiz2"))});
    // textEdited is raised only by the user's typing and not by setText, so loading an order or
    // proposing a rate does not count as a changed rate. Connecting to textChanged would lose that
    // difference.
    connect(m_cabeza->Control<QLineEdit>(QStringLiteral("TXTCotiz1")), &QLineEdit::textEdited, this,
            [this] { m_sesion.marcas.cotizacion1 = true; });
    connect(m_cabeza->Control<QLineEdit>(QStringLiteral("TXTCotiz2")), &QLineEdit::textEdited, this,
            [this] { m_sesion.marcas.cotizacion2 = true; });
    // The list tab is refused while an edit is open, and every other tab is accepted.
    RutinasGenerales::PestaniasSiguenAlFoco(*m_tabs,
                                            [this](int p) { return p == 0 ? !Editando() : true; });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelo(); });
    connect(m_calcular, &QPushButton::clicked, this, [this] { Calculo(); });
    // Kept as a callable member that Acepto calls when the number is blank. A blank result means
    // no number was given, and the save is abandoned.
    PidoNumero = [] {
        return PidoNumeracion({.codigo = QStringLiteral("OI"),
                               .sucursal = DatosGenerales.Sucursal,
                               .casilla = 1})
            .numero;
    };
    // Stays disabled until IniciarEdicion opens an edit.
    m_aceptar->setEnabled(false);
    LimpiaVectores();
    m_tabs->setCurrentIndex(0);
    resize(1000, 640);
}

FRMOrdenesImportacion::~FRMOrdenesImportacion() = default;

QWidget *FRMOrdenesImportacion::Control(const QString &nombre) const
{
    return m_cabeza->Control(nombre);
}

// Positions count from 1. With NNNS, position 4 reads mid(3, 1), which is S, so it is barred. A
// position beyond the end of the string reads as blank and is therefore allowed.
bool FRMOrdenesImportacion::barrada(int posicion) const
{
    return m_bloqueos.mid(posicion - 1, 1) == QLatin1String("S");
}

// There is no separate flag for an open edit: the disabled list tab is the flag. Code that enables
// or disables tab 0 for another purpose would change what Acepto, Cancelo and the date checks do.
bool FRMOrdenesImportacion::Editando() const
{
    return !m_tabs->isTabEnabled(0);
}

void FRMOrdenesImportacion::armoGrillas()
{
    // The grids are bound to member tables, so the muestro methods only have to refill those
    // tables and call Refresco.
    m_grillaArticulos->Enlazo(&m_articulos);
    m_grillaContenedores->Enlazo(&m_contenedores);
    m_grillaGastos->Enlazo(&m_gastos);
    m_grillaTalles->AgregoColumna(
        {.DataField = QStringLiteral("T0"), .Caption = QStringLiteral("Talles"), .Width = 1000});
    // Size columns start hidden and without a caption, since both depend on the item under the
    // cursor. Column 0 is the row title, so size n sits in column n.
    for (int n = 1; n <= RutinasImportacion::kTalles; ++n)
        m_grillaTalles->AgregoColumna({.DataField = QStringLiteral("T%1").arg(n),
                                       .Width = 700,
                                       .Alignment = Qt::AlignRight,
                                       .Visible = false});
    m_grillaTalles->Enlazo(&m_talles);
    m_grillaTalles->setSoloLectura(true);
    // The user's layout is applied after the columns are defined, and the same key names the grid
    // again when its menu is connected.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grillaContenedores,
                                                  QStringLiteral("OI CONTENEDORES"));
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grillaArticulos,
                                                  QStringLiteral("OI ARTICULOS"));
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grillaGastos, QStringLiteral("OI GASTOS"));
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grillaArticulos, QStringLiteral("OI ARTICULOS"),
                                     [this] { MenuArticulos(); });
    RutinasGrilla::ConectoMenuGrilla(
        *this, *m_grillaContenedores, QStringLiteral("OI CONTENEDORES"), [this] {
            if (m_modo == QLatin1String("V") || barrada(7))
                return;
            // A row with a description can be deleted or modified, and one without can only be
            // added to, so Nuevo and the other two never apply together.
            const int f = m_grillaContenedores->FilaActual();
            const bool con = f >= 0 && f < int(m_sesion.contenedores.size()) &&
                             !m_sesion.contenedores[std::size_t(f)].descripcion.trimmed().isEmpty();
            const QString r = MenuABM::MuestroOpciones(
                QCursor::pos(), {{QStringLiteral("Nuevo"), !con},
                                 {QStringLiteral("Eliminar"), con},
                                 {QStringLiteral("Modificar"), con},
                                 {QStringLiteral("Copiar"), false},
                                 {QStringLiteral("Imagenes o Adjuntos"), false}});
            if (r == QLatin1String("N"))
                InsertoContenedor();
            else if (r == QLatin1String("E"))
                EliminoContenedores();
            else if (r == QLatin1String("M"))
                EditoContenedor();
        });
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grillaGastos, QStringLiteral("OI GASTOS"), [this] {
        // All conditions are tested before the menu opens, as OpcionesGasto needs an existing row
        // to decide what it can offer.
        const int f = m_grillaGastos->FilaActual();
        if (m_modo == QLatin1String("V") || barrada(9) || f < 0 || f >= int(m_sesion.gastos.size()))
            return;
        const QString r = MenuABM::MuestroOpciones(QCursor::pos(),
                                                   OpcionesGasto(m_sesion.gastos[std::size_t(f)]));
        if (r == QLatin1String("E"))
            EliminoGastos();
        else if (r == QLatin1String("M"))
            EditoGasto();
    });
    // The filter goes on the view inside each grid, because that is the object that receives the
    // keys and the one eventFilter compares with.
    for (GrillaArreglo *g : {m_grillaArticulos, m_grillaContenedores, m_grillaGastos})
        g->Vista()->installEventFilter(this);
    connect(m_grillaArticulos->Vista(), &QTableView::doubleClicked, this,
            [this] { EditoArticulo(); });
    connect(m_grillaContenedores->Vista(), &QTableView::doubleClicked, this,
            [this] { EditoContenedor(); });
    connect(m_grillaGastos->Vista(), &QTableView::doubleClicked, this, [this] { EditoGasto(); });
    // A Qt view gets a new selection model when its model is set, so this connection has to come
    // after the grid has been bound to its table. It keeps the size row in step with the current
    // item.
    connect(m_grillaArticulos->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged,
            this, [this](const QModelIndex &actual) { muestroTalles(actual.row()); });
}

// Redraws the whole item grid from the session, then its footers and the size row. It keeps grid
// row i equal to item i, also for empty items, because the edit methods use the grid's row number
// as an index into m_sesion.articulos.
void FRMOrdenesImportacion::muestroArticulos()
{
    const auto &tabla = m_sesion.articulos;
    m_articulos.Redimensiono(int(tabla.size()), kColumnasArticulos);
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const RutinasImportacion::ArticuloImportacion &a = tabla[i];
        if (a.Vacio())
            continue;
        // The last cell is replaced below before filaOI copies the row. A purchase order
        // 000100000123 is shown as 0001-00000123, and only the shown text changes, not the item.
        QStringList celdas = RutinasImportacion::FilaArticulo(a);
        // The purchase order under its mask: branch, a dash, number.
        if (!a.ordenCompra.isEmpty())
            celdas[kColumnasArticulos - 1] = a.ordenCompra.left(4) + u'-' + a.ordenCompra.mid(4);
        filaOI(m_articulos, int(i), celdas, kNumerosArticulos);
    }
    piesOI(*m_grillaArticulos, m_sesion.totalesItems.Pies());
    m_grillaArticulos->Refresco();
    // A current row is needed for the menu and the size row to work on, so the first one is taken
    // when there is none.
    if (m_grillaArticulos->FilaActual() < 0)
        m_grillaArticulos->setFilaActual(0);
    muestroTalles(m_grillaArticulos->FilaActual());
}

// Shows the quantities to receive per size for one item. The captions come from the item's size
// curve; a row out of range, or a curve without captions, hides every size column and leaves only
// the title.
void FRMOrdenesImportacion::muestroTalles(int fila)
{
    m_talles.Redimensiono(1, 16);
    m_talles(0, 0) = QStringLiteral("Cantidad");
    const bool hay = fila >= 0 && std::size_t(fila) < m_sesion.articulos.size();
    const std::optional<QStringList> rotulos =
        hay ? RotulosDeCurva(m_sesion.articulos[std::size_t(fila)].curva) : std::nullopt;
    for (int n = 1; n <= RutinasImportacion::kTalles; ++n) {
        ColumnaGrilla c = m_grillaTalles->Columna(n);
        // Captions and quantities count from 0 while the columns count from 1, so column 3 shows
        // caption 2 and quantity 2. Past the end of the list value gives a blank, and a blank
        // caption hides its column.
        c.Caption = rotulos ? rotulos->value(n - 1) : QString();
        c.Visible = !c.Caption.isEmpty();
        m_grillaTalles->setColumna(n, c);
        const double v =
            rotulos ? m_sesion.articulos[std::size_t(fila)].tallesARecibir[std::size_t(n - 1)] : 0;
        m_talles(0, n) = v != 0 ? RutinasGenerales::TextoNumero(v) : QString();
    }
    m_grillaTalles->Refresco();
}

void FRMOrdenesImportacion::muestroContenedores()
{
    const auto &tabla = m_sesion.contenedores;
    m_contenedores.Redimensiono(int(tabla.size()), 4);
    for (std::size_t i = 0; i < tabla.size(); ++i)
        filaOI(m_contenedores, int(i), RutinasImportacion::FilaContenedor(tabla[i]), {});
    m_grillaContenedores->Refresco();
}

void FRMOrdenesImportacion::muestroGastos()
{
    const auto &tabla = m_sesion.gastos;
    m_gastos.Redimensiono(int(tabla.size()), kColumnasGastos);
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const RutinasImportacion::GastoImportacion &g = tabla[i];
        // A concept without a code writes no cells, but its row number stays reserved so grid rows
        // and session rows still match.
        if (g.item.trimmed().isEmpty())
            continue;
        filaOI(m_gastos, int(i), RutinasImportacion::FilaGasto(g), kNumerosGastos);
    }
    piesOI(*m_grillaGastos, m_sesion.totalesGastos.Pies());
    m_grillaGastos->Refresco();
}

// Empties the session's tables first and redraws afterwards, because the grids show only what the
// session holds.
void FRMOrdenesImportacion::LimpiaVectores()
{
    m_sesion.LimpiaVectores();
    muestroContenedores();
    muestroArticulos();
    muestroGastos();
}

// Prepares the screen and the record for a new order, without starting the edit, which is left to
// IniciarEdicion. The screen comes first because the record is then refilled from it.
void FRMOrdenesImportacion::LimpioOrdenNueva()
{
    m_cabeza->setValor(QStringLiteral("TXTNumero"), QString());
    m_cabeza->setValor(QStringLiteral("TXTSecuencia"), QStringLiteral("01"));
    m_cabeza->setValor(QStringLiteral("TXTHistorico"), QStringLiteral("00"));
    // Only the fields listed here and below are emptied. Others, such as currency, customs agent,
    // insurer, the accounting codes and most combos, keep the last values shown and go into the
    // new record with them.
    for (const char *c :
         {"TXTProveedor", "TXTPedidoProv", "TXTCliente", "TXTPedido", "TXTCartaCredito",
          "TXTObligacion", "TXTPoliza", "TXTConocimiento", "TXTNaviera", "TXTBarcoEmbarque",
          "TXTBarcoLlegada", "TXTDespacho", "TXTPuertoEmbarque", "TXTPuertoDestino", "TXTEmbarque",
          "TXTFolio", "TXTCompRec", "TXTFactura"})
        m_cabeza->setValor(QString::fromLatin1(c), QString());
    for (const char *f : {"TXTFecEstEmb", "TXTFecRealEmb", "TXTFecEstArr", "TXTFecRealArr",
                          "TXTFecDespacho", "TXTFechaRec", "TXTFecFactura"})
        m_cabeza->setValor(QString::fromLatin1(f), QDate());
    m_cabeza->Control<QPlainTextEdit>(QStringLiteral("TXTObservaciones"))->clear();
    m_cabeza->Control<ComboMultiColumna>(QStringLiteral("COMAduana"))->setCurrentIndex(-1);
    m_cabeza->setValor(QStringLiteral("TXTFecEmision"), QDate::currentDate());
    m_cabeza->setValor(QStringLiteral("TXTFecVencimiento"), QDate::currentDate());
    // Rate 1 always starts at 1, even though the lookup below fills a value for it as well; only
    // rate 2 is taken from today's rates. If it stays at 0, Calculo refuses to run until one is
    // typed.
    m_cabeza->setValor(QStringLiteral("TXTCotiz1"), 1.0);
    double cotizacion1 = 0;
    double cotizacion2 = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
                                        cotizacion1, cotizacion2, funcion);
    m_cabeza->setValor(QStringLiteral("TXTCotiz2"), cotizacion2);
    // A new order starts from an empty record: nothing of the last one shown is kept but what
    // the tabs keep, which the loaders from purchase orders read (the rates first).
    m_sesion.cabeza.Limpiar();
    pasoPantallaRegistro();
    LimpiaVectores();
}

// Puts the record's header on screen. Observation and price type have no bound column, so they are
// set by hand, and a price type other than FOB or CIF leaves the option without a selection.
void FRMOrdenesImportacion::muestroCabecera()
{
    m_cabeza->Muestro(m_sesion.cabeza);
    m_cabeza->Control<QPlainTextEdit>(QStringLiteral("TXTObservaciones"))
        ->setPlainText(m_sesion.cabeza.OBSERVACION().trimmed());
    const QString tipo = m_sesion.cabeza.TIPOPRECIO().trimmed();
    m_cabeza->Control<ListaOpciones>(QStringLiteral("OPTTipoPrecio"))
        ->setListIndex(tipo == QLatin1String("FOB")   ? 0
                       : tipo == QLatin1String("CIF") ? 1
                                                      : -1);
}

void FRMOrdenesImportacion::muestroTablas()
{
    muestroContenedores();
    muestroArticulos();
    muestroGastos();
}

// Shows the version already read into m_sesion.cabeza. The session fills its tables from that
// header, so its call must come before the grids are drawn.
void FRMOrdenesImportacion::MuestroOrden()
{
    muestroCabecera();
    m_sesion.MuestroOrden();
    muestroTablas();
}

// Reads a version by its key and shows it. If it cannot be read, the answer is false and the
// screen stays as it was; if it can, the three key fields are disabled so the shown data and the
// key cannot drift apart.
bool FRMOrdenesImportacion::MuestroOrden(const QString &orden, const QString &secuencia,
                                         const QString &historico)
{
    if (!m_sesion.cabeza.Leer(orden, secuencia, historico))
        return false;
    for (const char *c : {"TXTNumero", "TXTSecuencia", "TXTHistorico"})
        m_cabeza->Control(QString::fromLatin1(c))->setEnabled(false);
    MuestroOrden();
    return true;
}

// Differs from MuestroOrden in where the rows come from: TablasComoQuedaron replaces the session's
// own MuestroOrden, so this is the one to use for showing tables as they were left.
void FRMOrdenesImportacion::MuestroCambios()
{
    muestroCabecera();
    m_sesion.TablasComoQuedaron();
    muestroTablas();
}

// Opens the edit in the mode already set. Foco::Secuencia also opens the sequence and history
// fields, as needed for a new version of an order; any other focus leaves them locked.
void FRMOrdenesImportacion::Edito(Foco foco)
{
    IniciarEdicion(m_modo, foco == Foco::Secuencia);
}

// Does nothing during an edit, when the list tab is disabled. Callers that end an edit must
// therefore enable that tab first.
void FRMOrdenesImportacion::FocoLista()
{
    if (Editando())
        return;
    m_tabs->setCurrentIndex(0);
    RutinasGenerales::DoyFoco(m_lista->Tabla()->Vista());
}

void FRMOrdenesImportacion::RefrescoLista()
{
    m_lista->Refresco();
}

void FRMOrdenesImportacion::MarcasEnCero()
{
    m_sesion.marcas = {};
}

// To be called after items change outside the item dialog. Both marks are set together: the items
// are different, and they have not been through the costing since.
void FRMOrdenesImportacion::ItemsCambiados()
{
    m_sesion.marcas.articulos = true;
    m_sesion.marcas.articulosSinCalculo = true;
}

std::optional<EleccionCompra> FRMOrdenesImportacion::EligoItemsCompra(const QString &proveedor,
                                                                      const QString &numero)
{
    return FRMSeleccionItemsOC::Elijo(proveedor, numero, this);
}

// Gives the value column of the first state, or a blank when the table has no states.
QString FRMOrdenesImportacion::PrimerEstado() const
{
    const auto *estado = m_cabeza->Control<ComboMultiColumna>(QStringLiteral("COMEstado"));
    return estado->ListCount() > 0 ? estado->Columna(0, estado->ColumnaValor()) : QString();
}

// With -1 the three fields are opened whatever the user's locks say. Any other action only closes
// the barred ones and opens none, so a field closed earlier stays closed until a call with -1.
void FRMOrdenesImportacion::HabilitarCampos(int accion)
{
    const std::pair<const char *, int> campos[] = {
        {"TXTCotiz1", 4}, {"TXTCotiz2", 5}, {"COMEstado", 6}};
    for (const auto &[campo, posicion] : campos) {
        QWidget *c = m_cabeza->Control(QString::fromLatin1(campo));
        if (accion == -1)
            c->setEnabled(true);
        else if (barrada(posicion))
            c->setEnabled(false);
    }
}

// Starts an edit. Disabling tab 0 is what makes Editando true, the number is never typed by hand,
// and sequence and history open only for a new sequence. The change marks are reset here, so they
// cover only what happens during this edit.
void FRMOrdenesImportacion::IniciarEdicion(const QString &modo, bool nuevaSecuencia)
{
    m_modo = modo;
    m_tabs->setTabEnabled(0, false);
    m_tabs->setCurrentIndex(1);
    m_aceptar->setEnabled(true);
    m_cabeza->Control(QStringLiteral("TXTNumero"))->setEnabled(false);
    for (const char *c : {"TXTSecuencia", "TXTHistorico"})
        m_cabeza->Control(QString::fromLatin1(c))->setEnabled(nuevaSecuencia);
    m_sesion.marcas = {};
    RutinasGenerales::DoyFoco(m_cabeza->Control(nuevaSecuencia ? QStringLiteral("TXTSecuencia")
                                                               : QStringLiteral("TXTFecEmision")));
}

// Takes the user to the field that stopped an operation. The tab is chosen before the focus, since
// a control on a hidden page cannot take it. A blank text shows no message, for checks that have
// given their own or need none.
void FRMOrdenesImportacion::avisoYFoco(const QString &texto, int pestania, const QString &campo)
{
    if (!texto.isEmpty())
        Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, kTitulo);
    m_tabs->setCurrentIndex(pestania);
    RutinasGenerales::DoyFoco(m_cabeza->Control(campo));
}

// A supplier ("P") or customer ("C") code resolved and completed in its field.
bool FRMOrdenesImportacion::busco(const QString &campo, const QString &tipo, bool mensaje)
{
    auto *texto = m_cabeza->Control<QLineEdit>(campo);
    QString codigo = texto->text().trimmed();
    // A blank code counts as valid, so the party is optional as far as this check goes.
    if (codigo.isEmpty())
        return true;
    bool hallado = false;
    if (tipo == QLatin1String("C")) {
        ClsClientes cliente;
        cliente.setConexionActiva(Gestion());
        hallado = RutinasDorsel::BuscoCodigoEntidad(cliente, codigo, mensaje);
    } else {
        ClsProveedo proveedor;
        proveedor.setConexionActiva(Gestion());
        hallado = RutinasDorsel::BuscoCodigoEntidad(proveedor, codigo, mensaje);
    }
    // The lookup may have changed codigo into its full form, and that form replaces what was
    // typed. A failed lookup leaves the field's text alone.
    if (hallado)
        texto->setText(codigo);
    return hallado;
}

// Checks the account and sets whether a cost centre and a business area apply. The result is kept
// in the enabled state of the two labels, which Acepto reads afterwards, so this method must run
// before those tests.
bool FRMOrdenesImportacion::ValidoImputacion()
{
    QLabel *costos = m_cabeza->Etiqueta(QStringLiteral("TXTCostos"));
    QLabel *area = m_cabeza->Etiqueta(QStringLiteral("TXTANegocio"));
    QString cuenta = m_cabeza->Valor(QStringLiteral("TXTImputacion")).toString().trimmed();
    // Without an account neither code has a meaning, so both are emptied and the check passes.
    if (cuenta.isEmpty()) {
        costos->setEnabled(false);
        area->setEnabled(false);
        m_cabeza->setValor(QStringLiteral("TXTCostos"), QString());
        m_cabeza->setValor(QStringLiteral("TXTANegocio"), QString());
        return true;
    }
    const RutinasSarvel::CuentaContable c = RutinasSarvel::LeoCuentaContable(cuenta);
    if (!c.Ok || c.Nombre == QLatin1String("INEXISTENTE")) {
        Dialogos::MsgBox(QStringLiteral("No Existe la Cuenta o es No Imputable."),
                         Dialogos::Icono::Exclamacion, kTitulo);
        return false;
    }
    // A code the account does not ask for is erased, so it cannot be saved from an earlier
    // account. Where it is required this method only enables the label; the code itself is checked
    // on Enter and in Acepto.
    costos->setEnabled(c.ExigeCentro == QLatin1String("S"));
    if (!costos->isEnabled())
        m_cabeza->setValor(QStringLiteral("TXTCostos"), QString());
    area->setEnabled(c.ExigeArea == QLatin1String("S"));
    if (!area->isEnabled())
        m_cabeza->setValor(QStringLiteral("TXTANegocio"), QString());
    return true;
}

// Stops at the first problem and shows the field on its tab. The checks follow the tabs, all of
// tab 1 before tab 2, so the user is not sent back and forth. Supplier, customer and customs agent
// may be blank, but a code that is given must exist.
bool FRMOrdenesImportacion::ValidoDatos()
{
    const auto elegido = [this](const char *combo) {
        return !m_cabeza->Valor(QString::fromLatin1(combo)).toString().trimmed().isEmpty();
    };
    const auto texto = [this](const char *campo) {
        return m_cabeza->Valor(QString::fromLatin1(campo)).toString().trimmed();
    };
    const struct
    {
        const char *combo, *mensaje;
        int pestania;
    } combos[] = {{"COMPaisOrigen", "Pais Origen No Seleccionado", 1},
                  {"COMOrigenMercaderia", "Origen Mercaderia No Seleccionada", 1},
                  {"COMCondCompra", "Condición de Compra No Seleccionada", 1},
                  {"COMBanco", "Banco No Seleccionado", 1},
                  {"COMTransporte", "Transporte No Seleccionado", 1}};
    for (const auto &c : combos)
        if (!elegido(c.combo)) {
            avisoYFoco(QString::fromUtf8(c.mensaje), c.pestania, QString::fromLatin1(c.combo));
            return false;
        }
    ClsProveedo proveedor;
    proveedor.setConexionActiva(Gestion());
    if (!texto("TXTProveedor").isEmpty() && !proveedor.Existe(texto("TXTProveedor"))) {
        avisoYFoco(QStringLiteral("Proveedor Inexistente"), 1, QStringLiteral("TXTProveedor"));
        return false;
    }
    ClsClientes cliente;
    cliente.setConexionActiva(Gestion());
    if (!texto("TXTCliente").isEmpty() && !cliente.Existe(texto("TXTCliente"))) {
        avisoYFoco(QStringLiteral("Cliente Inexistente"), 1, QStringLiteral("TXTCliente"));
        return false;
    }
    if (!elegido("COMEstado")) {
        avisoYFoco(QStringLiteral("Estado No Seleccionado"), 2, QStringLiteral("COMEstado"));
        return false;
    }
    // The customs agent is a supplier as well, so the same proveedor object serves for both
    // checks.
    if (!texto("TXTDespachante").isEmpty() && !proveedor.Existe(texto("TXTDespachante"))) {
        avisoYFoco(QStringLiteral("Despachante Inexistente"), 2, QStringLiteral("TXTDespachante"));
        return false;
    }
    return true;
}

// The counterpart of muestroCabecera. Tomo covers the bound columns; observation and price type
// are added by hand, and no selected price type is written as a blank.
void FRMOrdenesImportacion::pasoPantallaRegistro()
{
    ClsOicabeza &c = m_sesion.cabeza;
    m_cabeza->Tomo(c);
    c.setOBSERVACION(
        m_cabeza->Control<QPlainTextEdit>(QStringLiteral("TXTObservaciones"))->toPlainText());
    const int tipo = m_cabeza->Control<ListaOpciones>(QStringLiteral("OPTTipoPrecio"))->ListIndex();
    c.setTIPOPRECIO(tipo == 0   ? QStringLiteral("FOB")
                    : tipo == 1 ? QStringLiteral("CIF")
                                : QString());
}

// Saves the edit after a chain of checks, any of which returns with the edit still open. The cheap
// tests on the key come first, then the data, the accounting codes and the questions, and a new
// number is requested last.
void FRMOrdenesImportacion::Acepto()
{
    if (!Editando())
        return;
    const auto texto = [this](const char *campo) {
        return m_cabeza->Valor(QString::fromLatin1(campo)).toString().trimmed();
    };
    for (const char *campo : {"TXTSecuencia", "TXTHistorico"})
        if (texto(campo).isEmpty()) {
            avisoYFoco({}, 1, QString::fromLatin1(campo));
            return;
        }
    const bool nuevo = m_modo == QLatin1String("N");
    ClsOicabeza existente;
    existente.setConexionActiva(Gestion());
    // For a new version whose number is already known, an existing key is refused before the other
    // checks. Without a number there is no key to test yet, and the test is repeated below once
    // one is drawn.
    if (nuevo && !texto("TXTNumero").isEmpty() &&
        existente.Existe(texto("TXTNumero"), texto("TXTSecuencia"), texto("TXTHistorico"), true)) {
        RutinasGenerales::DoyFoco(m_aceptar);
        return;
    }
    if (!ValidoDatos())
        return;
    if (!ValidoImputacion()) {
        avisoYFoco({}, 2, QStringLiteral("TXTImputacion"));
        return;
    }
    // Both readers share one signature, so one helper serves them. They work on local copies: the
    // field is not rewritten here, and the name they return is not used.
    const auto leo = [this](const char *campo, bool (*lector)(QString &, QString &, bool)) {
        QString codigo = m_cabeza->Valor(QString::fromLatin1(campo)).toString();
        QString nombre;
        if (lector(codigo, nombre, true))
            return true;
        avisoYFoco({}, 2, QString::fromLatin1(campo));
        return false;
    };
    if (m_cabeza->Etiqueta(QStringLiteral("TXTCostos"))->isEnabled() &&
        !leo("TXTCostos", &RutinasSarvel::LeoCentroCostos))
        return;
    if (m_cabeza->Etiqueta(QStringLiteral("TXTANegocio"))->isEnabled() &&
        !leo("TXTANegocio", &RutinasSarvel::LeoAreaNegocio))
        return;
    // Only a modification asks about changes that have not been costed. The first No leads to the
    // calculate button on the expenses tab, and nothing has been saved or numbered by then.
    if (m_modo == QLatin1String("M"))
        for (const QString &pregunta : m_sesion.PreguntasSinCalculo())
            if (!preguntoOI(pregunta)) {
                m_tabs->setCurrentIndex(5);
                RutinasGenerales::DoyFoco(m_calcular);
                return;
            }
    // The number is drawn only after everything else has passed, so a form with errors does not
    // use one up.
    if (texto("TXTNumero").isEmpty()) {
        const QString numero = PidoNumero().trimmed();
        if (numero.isEmpty())
            return;
        m_cabeza->setValor(QStringLiteral("TXTNumero"), numero);
        // If the drawn number turns out to be taken, the field is emptied again, so the next
        // attempt draws another instead of stopping at the same one.
        if (existente.Existe(numero, texto("TXTSecuencia"), texto("TXTHistorico"), true)) {
            m_cabeza->setValor(QStringLiteral("TXTNumero"), QString());
            RutinasGenerales::DoyFoco(m_aceptar);
            return;
        }
    }
    GrabacionRegistro::Resultado r;
    {
        Sistema::RelojDeArena reloj;
        // Runs after the number is in its field, because the record takes its key from the screen
        // along with everything else.
        pasoPantallaRegistro();
        r = m_sesion.Grabo(nuevo);
    }
    // When the result asks for a reread and the record can be read again, the stored version
    // replaces what is on screen. The edit remains open, so the user goes on from the current
    // data.
    if (r.releer() && m_sesion.cabeza.Leer()) {
        MuestroOrden();
        return;
    }
    // A refused save stays in the edit with all that was typed and the number drawn: the next
    // "&Aceptar" saves it.
    if (!r)
        return;
    dejoEdicion();
}

// Ends the edit for both saving and cancelling. Tab 0 must be enabled before FocoLista, which
// returns at once while Editando is true, and the list is refreshed before it gets the focus.
void FRMOrdenesImportacion::dejoEdicion()
{
    m_aceptar->setEnabled(false);
    m_tabs->setTabEnabled(0, true);
    m_tabs->setCurrentIndex(0);
    RefrescoLista();
    FocoLista();
}

// The button has two meanings: during an edit it returns to the list without saving, and on the
// list it closes the window.
void FRMOrdenesImportacion::Cancelo()
{
    if (!Editando()) {
        close();
        return;
    }
    dejoEdicion();
}

// Runs the costing with the rates on screen, not with those of the record. Neither rate may be 0,
// and each failure leads to its field on tab 1.
void FRMOrdenesImportacion::Calculo()
{
    const double c1 = m_cabeza->Valor(QStringLiteral("TXTCotiz1")).toDouble();
    const double c2 = m_cabeza->Valor(QStringLiteral("TXTCotiz2")).toDouble();
    if (c1 == 0) {
        avisoYFoco(QStringLiteral("La Cotización 1 No puede ser Cero."), 1,
                   QStringLiteral("TXTCotiz1"));
        return;
    }
    if (c2 == 0) {
        avisoYFoco(QStringLiteral("La Cotización 2 No puede ser Cero."), 1,
                   QStringLiteral("TXTCotiz2"));
        return;
    }
    // The duty and statistics question is asked here, before the costing runs.
    const bool estimo = RutinasImportacion::OfrezcoEstimarDerechos(m_sesion.gastos) &&
                        preguntoOI(RutinasImportacion::PreguntaEstimoDerechos());
    // Set after the question, so the waiting cursor is not shown while the user is still deciding.
    Sistema::RelojDeArena reloj;
    m_sesion.Calculo(c1, c2, estimo);
    // Both grids are redrawn, since the session recalculates over expenses and items together.
    muestroGastos();
    muestroArticulos();
}

// Opens the current row in the item dialog, as a change if it holds an item and as a new one if it
// is empty. The dialog works on a copy, so cancelling leaves the session as it was.
void FRMOrdenesImportacion::EditoArticulo()
{
    // The guard is repeated in each method that edits or deletes rows, because keys and double
    // clicks reach them without passing through the menu.
    if (m_modo == QLatin1String("V") || barrada(8))
        return;
    const int r = m_grillaArticulos->FilaActual();
    if (r < 0 || std::size_t(r) >= m_sesion.articulos.size())
        return;
    ItemOrdenImportacion registro;
    const bool cambio = !m_sesion.articulos[std::size_t(r)].Vacio();
    if (cambio) {
        registro.item = m_sesion.articulos[std::size_t(r)];
        registro.modo = m_modo;
    } else {
        // Once there is a reception voucher no item can be added, though an existing one can still
        // be opened.
        if (!m_cabeza->Valor(QStringLiteral("TXTCompRec")).toString().trimmed().isEmpty())
            return;
        registro.modo = QStringLiteral("N");
        registro.item.proveedor =
            m_cabeza->Valor(QStringLiteral("TXTProveedor")).toString().trimmed();
    }
    registro.cotizacion1 = m_cabeza->Valor(QStringLiteral("TXTCotiz1")).toDouble();
    registro.cotizacion2 = m_cabeza->Valor(QStringLiteral("TXTCotiz2")).toDouble();
    if (FRMArticulosCarga::Muestro(registro, this) == QLatin1String("Aceptar")) {
        m_sesion.TomoArticulo(r, registro.item);
        muestroArticulos();
        // After a new item the cursor goes on to the next row, ready for another; after a change
        // it stays. Filling row 3 moves to row 4, and on the last row min keeps it there.
        const int siguiente = cambio ? r : std::min(r + 1, int(m_sesion.articulos.size()) - 1);
        m_grillaArticulos->setFilaActual(siguiente);
    }
    m_grillaArticulos->Vista()->setFocus();
}

void FRMOrdenesImportacion::InsertoArticulo()
{
    if (m_modo == QLatin1String("V") || barrada(8))
        return;
    // A negative result means that no row is free, and then nothing opens. Otherwise the free row
    // is made current, because EditoArticulo works on the grid's current row.
    const int r = SesionOrdenImportacion::BuscarLibre(m_sesion.articulos);
    if (r < 0)
        return;
    m_grillaArticulos->setFilaActual(r);
    EditoArticulo();
}

// Deletes every selected row, not just the current one, which only has to be valid for the
// question to be asked. A received order skips the question, and the grid is redrawn in either
// case.
void FRMOrdenesImportacion::EliminoArticulos()
{
    if (m_modo == QLatin1String("V") || barrada(8))
        return;
    const int r = m_grillaArticulos->FilaActual();
    if (m_cabeza->Valor(QStringLiteral("TXTCompRec")).toString().trimmed().isEmpty() && r >= 0 &&
        std::size_t(r) < m_sesion.articulos.size() &&
        preguntoOI(
            QStringLiteral("Está seguro que desea eliminar el(los) item(s) seleccionado(s) ?")))
        m_sesion.EliminoArticulos(seleccionadasOI(*m_grillaArticulos, m_sesion.articulos.size()));
    muestroArticulos();
    m_grillaArticulos->Vista()->setFocus();
}

void FRMOrdenesImportacion::BlanquearOC()
{
    Sistema::RelojDeArena reloj;
    m_sesion.BlanquearOC();
    muestroArticulos();
    m_grillaArticulos->Vista()->setFocus();
}

// The session does the grouping and only the item grid is redrawn, so the rows may have other
// positions afterwards.
void FRMOrdenesImportacion::AgruparArticulos()
{
    m_sesion.AgruparArticulos();
    muestroArticulos();
}

// Offers what fits the current row: an empty one can be added to, a filled one deleted or
// modified. On a received order only Modificar remains.
void FRMOrdenesImportacion::MenuArticulos()
{
    if (m_modo == QLatin1String("V") || barrada(8))
        return;
    const int r = m_grillaArticulos->FilaActual();
    const bool conArticulo = r >= 0 && std::size_t(r) < m_sesion.articulos.size() &&
                             !m_sesion.articulos[std::size_t(r)].articulo.trimmed().isEmpty();
    const bool recibida =
        !m_cabeza->Valor(QStringLiteral("TXTCompRec")).toString().trimmed().isEmpty();
    const QString opcion = MenuABM::MuestroOpciones(
        QCursor::pos(), {{QStringLiteral("Nuevo"), true, !recibida && !conArticulo},
                         {QStringLiteral("Eliminar"), true, !recibida && conArticulo},
                         {QStringLiteral("Modificar"), true, conArticulo},
                         {QStringLiteral("Cargar de Orden Compra"), true, !recibida},
                         {QStringLiteral("Blanquear Orden Compra"), true, !recibida},
                         {QStringLiteral("Agrupar Articulos"), true, !recibida}});
    if (opcion == QLatin1String("N"))
        InsertoArticulo();
    else if (opcion == QLatin1String("E"))
        EliminoArticulos();
    else if (opcion == QLatin1String("M"))
        EditoArticulo();
    else if (opcion == QLatin1String("C"))
        OrdenesImportacion::SeleccionItemsOC(*this);
    else if (opcion == QLatin1String("I"))
        BlanquearOC();
    else if (opcion == QLatin1String("6"))
        AgruparArticulos();
}

void FRMOrdenesImportacion::EditoContenedor()
{
    if (m_modo == QLatin1String("V") || barrada(7))
        return;
    const int r = m_grillaContenedores->FilaActual();
    if (r < 0 || std::size_t(r) >= m_sesion.contenedores.size())
        return;
    const auto &fila = m_sesion.contenedores[std::size_t(r)];
    // A row with an item code is a change and opens with its data; a row without one opens with an
    // empty record.
    const bool cambio = !fila.item.trimmed().isEmpty();
    ContenedorOrdenImportacion registro;
    if (cambio)
        registro = fila;
    if (FRMContenedoresCarga::Muestro(registro, this) == QLatin1String("Aceptar")) {
        m_sesion.TomoContenedor(r, registro);
        muestroContenedores();
        m_grillaContenedores->setFilaActual(
            cambio ? r : std::min(r + 1, int(m_sesion.contenedores.size()) - 1));
    }
    m_grillaContenedores->Vista()->setFocus();
}

void FRMOrdenesImportacion::InsertoContenedor()
{
    if (m_modo == QLatin1String("V") || barrada(7))
        return;
    // Works like InsertoArticulo: no free row means nothing happens, and otherwise the free row
    // becomes current before the dialog opens.
    const int r = SesionOrdenImportacion::BuscarLibre(m_sesion.contenedores);
    if (r < 0)
        return;
    m_grillaContenedores->setFilaActual(r);
    EditoContenedor();
}

void FRMOrdenesImportacion::EliminoContenedores()
{
    if (m_modo == QLatin1String("V") || barrada(7))
        return;
    const int r = m_grillaContenedores->FilaActual();
    if (r >= 0 && std::size_t(r) < m_sesion.contenedores.size() &&
        preguntoOI(
            QStringLiteral("Está seguro que desea eliminar el(los) item(s) seleccionado(s) ?")))
        m_sesion.EliminoContenedores(
            seleccionadasOI(*m_grillaContenedores, m_sesion.contenedores.size()));
    muestroContenedores();
    m_grillaContenedores->Vista()->setFocus();
}

// Opens the current expense concept over a copy. The concepts are a fixed set of rows, so there is
// no path for adding one, and the same row is current again after the redraw.
void FRMOrdenesImportacion::EditoGasto()
{
    if (m_modo == QLatin1String("V") || barrada(9))
        return;
    const int r = m_grillaGastos->FilaActual();
    if (r < 0 || std::size_t(r) >= m_sesion.gastos.size())
        return;
    GastoOrdenImportacion registro;
    registro.gasto = m_sesion.gastos[std::size_t(r)];
    // No concept takes a base below 0: a base of -1 would spread nothing without saying so.
    registro.minimoAtributo = 0;
    // The foreign rate comes from the screen, so the dialog converts with the rate as it stands,
    // saved or not.
    registro.cotizacion = m_cabeza->Valor(QStringLiteral("TXTCotiz2")).toDouble();
    if (FRMGastosCarga::Muestro(registro, this) == QLatin1String("Aceptar"))
        m_sesion.TomoGasto(r, registro.gasto);
    else
        m_sesion.totalesGastos = RutinasImportacion::TotalizoGastos(m_sesion.gastos);
    muestroGastos();
    m_grillaGastos->setFilaActual(r);
    m_grillaGastos->Vista()->setFocus();
}

// Selected concepts are handed to the session together after one question, which defaults to No.
void FRMOrdenesImportacion::EliminoGastos()
{
    if (m_modo == QLatin1String("V") || barrada(9))
        return;
    const int r = m_grillaGastos->FilaActual();
    if (r >= 0 && std::size_t(r) < m_sesion.gastos.size() &&
        preguntoOI(
            QStringLiteral("Está seguro que desea eliminar el(los) item(s) seleccionado(s) ?")))
        m_sesion.EliminoGastos(seleccionadasOI(*m_grillaGastos, m_sesion.gastos.size()));
    muestroGastos();
    m_grillaGastos->Vista()->setFocus();
}

// Only a concept with a total in at least one currency can be deleted; one with both at 0 has
// nothing to clear. Nuevo is never offered here.
std::vector<MenuABM::Opcion>
FRMOrdenesImportacion::OpcionesGasto(const RutinasImportacion::GastoImportacion &g)
{
    return {{QStringLiteral("Nuevo"), false},
            {QStringLiteral("Eliminar"), g.totalML != 0 || g.totalME != 0},
            {QStringLiteral("Modificar"), true},
            {QStringLiteral("Copiar"), false},
            {QStringLiteral("Imagenes o Adjuntos"), false}};
}

// Decides what Enter does by control: grids and the observation keep it, coded fields move on only
// if their code is good, and anything else moves on.
EfectoEnter FRMOrdenesImportacion::AlEnter(QWidget *control)
{
    // The grids and the list take Enter themselves: on the list it modifies the order.
    for (QWidget *g : std::initializer_list<QWidget *>{m_grillaArticulos, m_grillaContenedores,
                                                       m_grillaGastos, m_lista})
        if (g->isAncestorOf(control))
            return EfectoEnter::DelControl;
    if (control == m_cabeza->Control(QStringLiteral("TXTObservaciones")))
        return EfectoEnter::DelControl;
    // A null control gets a blank name, matches none of the fields and ends in Siguiente.
    const QString nombre = control != nullptr ? control->objectName() : QString();
    if (nombre == QLatin1String("TXTProveedor") || nombre == QLatin1String("TXTCliente"))
        return busco(nombre,
                     nombre == QLatin1String("TXTCliente") ? QStringLiteral("C")
                                                           : QStringLiteral("P"),
                     true)
                   ? EfectoEnter::Siguiente
                   : EfectoEnter::Queda;
    if (nombre == QLatin1String("TXTDespachante")) {
        // Searches without the lookup's own message, so the text shown below can name the customs
        // agent rather than a supplier.
        if (busco(nombre, QStringLiteral("P"), false))
            return EfectoEnter::Siguiente;
        Dialogos::MsgBox(QStringLiteral("Despachante Inexistente"), Dialogos::Icono::Exclamacion,
                         kTitulo);
        return EfectoEnter::Queda;
    }
    // The same check that Acepto makes, run early so the cost centre and area labels are already
    // right when the focus reaches them.
    if (nombre == QLatin1String("TXTImputacion"))
        return ValidoImputacion() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (nombre == QLatin1String("TXTCostos") || nombre == QLatin1String("TXTANegocio")) {
        QString codigo = m_cabeza->Valor(nombre).toString();
        QString descripcion;
        const bool bien = nombre == QLatin1String("TXTCostos")
                              ? RutinasSarvel::LeoCentroCostos(codigo, descripcion, true)
                              : RutinasSarvel::LeoAreaNegocio(codigo, descripcion, true);
        return bien ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    }
    if (control == m_aceptar) {
        // The focus must not move on here, as Acepto has already placed it on the list or on the
        // field that needs attention.
        Acepto();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Receives the double clicks of the sequence and history fields and the keys of the three grids.
// Returning true consumes the event; whatever is not handled goes to the base class, so arrows and
// other navigation keep working.
bool FRMOrdenesImportacion::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick) {
        const auto texto = [this](const char *c) {
            return m_cabeza->Valor(QString::fromLatin1(c)).toString().trimmed();
        };
        // A double click proposes the next sequence for the number on screen. The history below is
        // worked out from number and sequence, so the sequence should be settled first.
        if (objeto == m_cabeza->Control(QStringLiteral("TXTSecuencia"))) {
            m_cabeza->setValor(QStringLiteral("TXTSecuencia"),
                               ProximaSecuencia(texto("TXTNumero")));
            return true;
        }
        if (objeto == m_cabeza->Control(QStringLiteral("TXTHistorico"))) {
            m_cabeza->setValor(QStringLiteral("TXTHistorico"),
                               ProximoHistorico(texto("TXTNumero"), texto("TXTSecuencia")));
            return true;
        }
    }
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (objeto == m_grillaArticulos->Vista()) {
            // Enter has to be taken here because AlEnter leaves it to the grids, so without this
            // branch it would not open the row.
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
                EditoArticulo();
            else if (tecla == Qt::Key_Insert)
                InsertoArticulo();
            else if (tecla == Qt::Key_Delete)
                EliminoArticulos();
            else if (const QString t = static_cast<QKeyEvent *>(evento)->text();
                     t.size() == 1 && t.front().isLetterOrNumber())
                // A letter or digit moves to the next item whose cell in this column starts
                // with it.
                RutinasGrilla::BuscoPorInicial(t.front(), *m_grillaArticulos);
            else
                return QWidget::eventFilter(objeto, evento);
            return true;
        }
        if (objeto == m_grillaContenedores->Vista()) {
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
                EditoContenedor();
            else if (tecla == Qt::Key_Insert)
                InsertoContenedor();
            else if (tecla == Qt::Key_Delete)
                EliminoContenedores();
            else
                return QWidget::eventFilter(objeto, evento);
            return true;
        }
        // Expenses have no Insert key, in line with the menu that never offers a new concept;
        // Insert goes to the base class like any other key.
        if (objeto == m_grillaGastos->Vista()) {
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
                EditoGasto();
            else if (tecla == Qt::Key_Delete)
                EliminoGastos();
            else
                return QWidget::eventFilter(objeto, evento);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
