/*
 * Builds the three-tab window of the cash-flow projection, turns its fields into a request and
 * starts the run. The constructor declares the fields, fills and wires their controls, and then
 * loads the saved concepts. The grid is bound to m_conceptos, so loading, editing, the Delete key
 * and saving all work on one table. The request carries the path of the concepts file and not the
 * rows, which is why Aceptar saves the table before it prints the projection.
 */
#include "FRMCashFlow.h"

#include "ComboMultiColumna.h"
#include "ConceptosCashFlow.h"
#include "CorridaListado.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "GrillaArreglo.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

namespace {

// Also the title of the messages shown while the concepts are read or saved.
const QString kTituloCashFlow = QStringLiteral("Cash-Flow");
// These texts identify the tabs as well as label them: the fields name their tab with them, and
// both Muestro and the tab-change handler compare them with tabText. The "&" and the leading blank
// of the second one are part of the match, so use the constants and never a retyped text.
const QString kPestaniaRangos = QStringLiteral("&Rangos");
const QString kPestaniaOtros = QStringLiteral(" &Otros Conceptos");
const QString kPestaniaSeleccion = QString::fromUtf8("&Selección");

// The items of the selection list, in the order of the projection's sections.
const char *const kSeccionesCashFlow[] = {"Cuenta Corriente Deudora",
                                          "Cuenta Corriente Deudora Documentada",
                                          "Cuenta Corriente Acreedora",
                                          "Cuenta Corriente Acreedora Documentada",
                                          "Valores",
                                          "Cuentas de Bancos y Efectivo (Fondos)",
                                          "Otros Conceptos"};

} // namespace

// The grid and the list are created before the body runs because the field table asks for them
// through the `crear` functions. ArmoCampos has to come before every search by name, since it is
// what builds the controls that Campos().Control then finds. The grid is prepared before the
// concepts are read, because reading them refreshes it.
FRMCashFlow::FRMCashFlow(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMCashFlow"), kTituloCashFlow),
      m_conceptos(ConceptosCashFlow::kFilas, ConceptosCashFlow::kColumnas),
      m_grilla(new GrillaArreglo), m_seleccion(new QListWidget)
{
    using Campos::Tipo;
    std::vector<Campos::Campo> campos;
    // The number is the first of a pair of fields: 2 makes TXTCampo2 and TXTCampo3 for the
    // customers, 0 makes TXTCampo0 and TXTCampo1 for the suppliers. The customers come first in
    // the list although their numbers are higher, so go by the number and not by the position.
    const std::pair<const char *, int> rangos[] = {{"Número de Cliente", 2},
                                                   {"Número de Proveedor", 0}};
    for (const auto &[marco, primero] : rangos) {
        campos.push_back({.nombre = QStringLiteral("TXTCampo%1").arg(primero),
                          .etiqueta = QStringLiteral("&Desde"),
                          .largo = 7,
                          .alLado = primero == 0,
                          .marco = QString::fromUtf8(marco),
                          .pestania = kPestaniaRangos});
        campos.push_back({.nombre = QStringLiteral("TXTCampo%1").arg(primero + 1),
                          .etiqueta = QStringLiteral("&Hasta"),
                          .largo = 7,
                          .marco = QString::fromUtf8(marco),
                          .pestania = kPestaniaRangos});
    }
    // The level field comes ready made; it is taken as a copy so that its tab can be set before it
    // joins the others.
    Campos::Campo nivel = CampoNivel();
    nivel.pestania = kPestaniaRangos;
    ArmoCampos({campos,
                {{.nombre = QStringLiteral("OPTOrden"),
                  .etiqueta = QStringLiteral("O&rdenado Por"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("NRA"),
                  .pestania = kPestaniaRangos},
                 {.nombre = QStringLiteral("COMAnalisis"),
                  .etiqueta = QString::fromUtf8("&Tipo de Análisis"),
                  .tipo = Tipo::Combo,
                  .pestania = kPestaniaRangos},
                 nivel,
                 {.nombre = QStringLiteral("OPTMoneda"),
                  .etiqueta = QString::fromUtf8("&Moneda Impresión"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("12"),
                  .pestania = kPestaniaRangos},
                 {.nombre = QStringLiteral("TXTFechaRef"),
                  .etiqueta = QStringLiteral("&Fecha de Referencia"),
                  .tipo = Tipo::Fecha,
                  .pestania = kPestaniaRangos},
                 {.nombre = QStringLiteral("CHKAnticipo"),
                  .etiqueta = QStringLiteral("To&mar Anticipos"),
                  .tipo = Tipo::Casilla,
                  .pestania = kPestaniaRangos},
                 {.nombre = QStringLiteral("Table1"),
                  .tipo = Tipo::Propio,
                  .pestania = kPestaniaOtros,
                  .crear = [this] { return static_cast<QWidget *>(m_grilla); }},
                 {.nombre = QStringLiteral("LSTSeleccion"),
                  .tipo = Tipo::Propio,
                  .pestania = kPestaniaSeleccion,
                  .crear = [this] { return static_cast<QWidget *>(m_seleccion); }}}});
    TABDatos()->setObjectName(QStringLiteral("TABDatos"));
    // The texts follow the order of the letters declared for the field, "NRA": the first option
    // answers N, the second R and the third A. Adding or moving an option means changing both
    // places, because Pedido passes on the letter and not the position.
    LlenoOpciones(QStringLiteral("OPTOrden"),
                  {QString::fromUtf8("Número"), QString::fromUtf8("Razón Social"),
                   QStringLiteral("Agrupamiento")});
    // Here the letters are "12", and Pedido takes "2", the second option, as foreign currency.
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extranjera")});
    PreparoNivel(QStringLiteral("SPNNivel"), 5);
    auto *analisis = Campos().Control<ComboMultiColumna>(QStringLiteral("COMAnalisis"));
    RutinasDorsel::CargoComboTablas(*analisis, QStringLiteral("22"), 2, 30, QString());
    auto &referencia = *Campos().Control<EditFecha>(QStringLiteral("TXTFechaRef"));
    // Set after the field is built, so the window opens with a valid reference date.
    referencia.setValor(QDate::currentDate());
    // A double click puts today and moves on.
    RutinasGenerales::PreparoFecha(*this, referencia, m_cancelar, Dialogos::Icono::Exclamacion);
    // The first numbers must agree with those of `rangos` above and with the indexes read in
    // Pedido; a swap would give the supplier fields the customers' code handling.
    const std::pair<int, const CorridaListado::ClaseDeCodigo *> partes[] = {
        {0, &CorridaListado::kProveedores}, {2, &CorridaListado::kClientes}};
    for (const auto &[primero, clase] : partes)
        CorridaListado::PreparoCodigos(
            *this, *Campos().Control<EditTexto>(QStringLiteral("TXTCampo%1").arg(primero)),
            *Campos().Control<EditTexto>(QStringLiteral("TXTCampo%1").arg(primero + 1)), *clase,
            true);
    PreparoGrilla();
    PreparoSeleccion();
    // Showing the concepts or the selection tab puts the focus straight into its grid or list, so
    // the keyboard works there at once. The ranges tab has no case here.
    connect(TABDatos(), &QTabWidget::currentChanged, this, [this](int) {
        const QString pestania = TABDatos()->tabText(TABDatos()->currentIndex());
        if (pestania == kPestaniaOtros)
            m_grilla->Vista()->setFocus();
        else if (pestania == kPestaniaSeleccion)
            m_seleccion->setFocus();
    });
    RutinasGenerales::InicializoFormulario(this);
    LeoConceptos();
    connect(m_aceptar, &QPushButton::clicked, this, &FRMCashFlow::Aceptar);
}

FRMCashFlow::~FRMCashFlow() = default;

QTabWidget *FRMCashFlow::TABDatos() const
{
    return Campos().Pestanias();
}

// The table is filled behind the grid's back, hence the refresh. Damaged lines are reported after
// the readable concepts are in place, so the window stays usable; the table then holds only what
// could be read, and that is what Aceptar writes back.
void FRMCashFlow::LeoConceptos()
{
    const ConceptosCashFlow::Lectura l =
        ConceptosCashFlow::Leo(ConceptosCashFlow::Ruta(), kTituloCashFlow);
    ConceptosCashFlow::LlenoTabla(l, m_conceptos);
    m_grilla->Refresco();
    if (l.danadas > 0)
        Dialogos::MsgBox(QStringLiteral("El archivo de otros conceptos ") +
                             ConceptosCashFlow::Ruta() +
                             QString::fromUtf8(" tiene %1 línea(s) dañada(s), que no se leyeron.")
                                 .arg(l.danadas),
                         Dialogos::Icono::Exclamacion, kTituloCashFlow);
}

// Columns are added in the order of ConceptosCashFlow::Columna, concept, date and amount, because
// the cell check compares the grid's column number with kFecha. A new column needs its place in
// both.
void FRMCashFlow::PreparoGrilla()
{
    m_grilla->setObjectName(QStringLiteral("Table1"));
    // The grid fits the tab: the amount, right-aligned, in sight beside the concept and date.
    const struct
    {
        const char *titulo;
        int ancho;
        Qt::Alignment alineacion;
    } columnas[] = {{"Concepto", 2600, Qt::AlignLeft},
                    {"Fecha", 1200, Qt::AlignLeft},
                    {"Importe", 1400, Qt::AlignRight}};
    for (const auto &c : columnas)
        m_grilla->AgregoColumna(
            {.Caption = QLatin1String(c.titulo), .Width = c.ancho, .Alignment = c.alineacion});
    // The grid gets a pointer to the member table, not a table of its own; code that changes
    // m_conceptos directly has to call Refresco, as LeoConceptos and eventFilter do.
    m_grilla->Enlazo(&m_conceptos);
    // A date typed must be one; the check says why it is not.
    m_grilla->setControlCelda([](int, int columna, QString &texto) {
        // Concepts, amounts and a blank date pass without a check: a concept may go without a
        // date, and the file reader accepts an empty one too.
        if (columna != ConceptosCashFlow::kFecha || texto.trimmed().isEmpty())
            return true;
        bool valida = false;
        qint16 codigo = 0;
        RutinasGenerales::ValidoFecha(texto.trimmed(), valida, codigo);
        // `texto` is a reference, so the accepted date is handed back without the blanks typed
        // around it. A rejected one stays as typed.
        if (valida)
            texto = texto.trimmed();
        return valida;
    });
    // Keys pressed in the grid reach eventFilter of this window before the view handles them.
    m_grilla->Vista()->installEventFilter(this);
}

void FRMCashFlow::PreparoSeleccion()
{
    m_seleccion->setObjectName(QStringLiteral("LSTSeleccion"));
    m_seleccion->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const char *item : kSeccionesCashFlow)
        m_seleccion->addItem(QLatin1String(item));
    // Every section starts selected, so a run without touching this tab projects them all. Item
    // positions matter, since Pedido copies them by index.
    m_seleccion->selectAll();
    // NoUpdate moves the current row to the first item without changing the selection just made.
    m_seleccion->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

bool FRMCashFlow::eventFilter(QObject *objeto, QEvent *evento)
{
    // Delete empties the three cells of the current row; a cell being typed has the key itself.
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Delete) {
        // With no current cell the index is invalid and its row is -1, which the range test below
        // turns away.
        const int fila = m_grilla->Vista()->currentIndex().row();
        if (fila >= 0 && fila < m_conceptos.Filas()) {
            m_conceptos.VacioFila(fila);
            m_grilla->Refresco();
        }
        // The key is consumed even when no row was emptied, so the view never acts on Delete by
        // itself.
        return true;
    }
    return VentanaListado::eventFilter(objeto, evento);
}

// The tab changes first and the focus is set last, because changing the tab fires the handler
// connected in the constructor, which may set a focus of its own. When no tab has that text the
// current one stays and only the focus moves.
void FRMCashFlow::Muestro(const QString &pestania, QWidget *foco)
{
    for (int i = 0; i < TABDatos()->count(); ++i)
        if (TABDatos()->tabText(i) == pestania)
            TABDatos()->setCurrentIndex(i);
    foco->setFocus();
}

// Takes a picture of the fields as they stand, with codes and analysis type trimmed, and checks
// nothing; Aceptar does the checks on the result.
ProyeccionCashFlow::Pedido FRMCashFlow::Pedido() const
{
    ProyeccionCashFlow::Pedido p;
    const auto texto = [this](int campo) {
        return Campos().Valor(QStringLiteral("TXTCampo%1").arg(campo)).toString().trimmed();
    };
    p.proveedorDesde = texto(0);
    p.proveedorHasta = texto(1);
    p.clienteDesde = texto(2);
    p.clienteHasta = texto(3);
    p.orden = Campos().Letra(QStringLiteral("OPTOrden"));
    p.analisis = Campos().Valor(QStringLiteral("COMAnalisis")).toString().trimmed();
    p.nivel = Campos().Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    p.extranjera = Campos().Letra(QStringLiteral("OPTMoneda")) == QLatin1String("2");
    p.referencia = Campos().Valor(QStringLiteral("TXTFechaRef")).toDate();
    p.anticipos = Campos().Valor(QStringLiteral("CHKAnticipo")).toBool();
    // The list row is the index of the section: "Valores", the fifth item, sets secciones[4]. The
    // list's order and length must therefore stay in step with the projection's sections.
    for (int i = 0; i < m_seleccion->count(); ++i)
        p.secciones[std::size_t(i)] = m_seleccion->item(i)->isSelected();
    p.conceptos = ConceptosCashFlow::Ruta();
    return p;
}

// Each early return leaves the window open with nothing saved or printed. The checks run from
// cheap to costly: the fields first, then the output question, then the columns.
void FRMCashFlow::Aceptar()
{
    const ProyeccionCashFlow::Pedido p = Pedido();
    // No message is shown here: the ranges tab comes forward with the focus on the empty combo.
    if (p.analisis.isEmpty()) {
        Muestro(kPestaniaRangos, Campos().Control(QStringLiteral("COMAnalisis")));
        return;
    }
    if (m_seleccion->selectedItems().isEmpty()) {
        Muestro(kPestaniaSeleccion, m_seleccion);
        return;
    }
    ProyeccionSaldos::Cubetas columnas;
    // The output is asked for first, and a refusal skips Columnas altogether. When both succeed,
    // `columnas` is filled for the print step below.
    if (!CorridaListado::PidoSalida(*this) || !ProyeccionCashFlow::Columnas(p, columnas))
        return;
    // Cancelar takes the focus for the run, and the cell being typed goes into the table with it,
    // before the table is saved.
    m_cancelar->setFocus();
    // The function handed over uses `p` and `columnas` by reference, so it has to be called before
    // Aceptar returns. Saving comes before printing because the projection takes the concepts from
    // the path in `p`.
    CorridaListado::Listo(*this, m_corrida,
                          [&](RegistroListado &r, const std::function<bool()> &cancelo) {
                              // A file that cannot be written leaves the old one: the run goes
                              // on with what it holds.
                              ConceptosCashFlow::Grabo(p.conceptos, m_conceptos, kTituloCashFlow);
                              ProyeccionCashFlow::Imprimo(r, p, columnas, cancelo);
                          });
}
