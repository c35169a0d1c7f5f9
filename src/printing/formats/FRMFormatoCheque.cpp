/*
 * Lets the user pick a cheque model on a list page and lay out its elements on a sheet page. The
 * elements live in m_modelo, and m_lienzo shows one panel per entry in use under the same index,
 * so a change to the model has to be followed by the matching Coloco, Quito or colocoTodo. Index 0
 * stands for no selection and entries are placed from 1 on. Menu choices, double duty keys and
 * property requests all end in Procesar, which acts on the selected panel. Layout edits reach
 * storage only when Aceptar calls Grabo.
 */
#include "FRMFormatoCheque.h"

#include "Dialogos.h"
#include "LienzoFormato.h"
#include "RutinasDorselCamposFormato.h"
#include "RutinasGeneralesFormularios.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

constexpr int kAnchoColumnaCheque = 105;
constexpr int kAltoLineaCheque = 210;

} // namespace

FRMFormatoCheque::FRMFormatoCheque(QWidget *padre)
    : DisenadorFormato(QStringLiteral("FRMFormatoCheque"), QStringLiteral("Formato de Cheques"),
                       {PanelFormato::Clase::Numerico, PanelFormato::Clase::Alfanumerico,
                        PanelFormato::Clase::Literal},
                       padre),
      m_formato(new QLineEdit), m_nombre(new QLineEdit),
      m_lienzo(new LienzoFormato(FilaFormato::kColumnas, DisenoCheque::kLineas))
{
    m_formato->setObjectName(QStringLiteral("TXTFormato"));
    m_nombre->setObjectName(QStringLiteral("TXTNombreFormato"));
    m_nombre->setMaxLength(25);
    m_lienzo->setObjectName(QStringLiteral("LBLSector"));
    m_lienzo->setGeometria(kAnchoColumnaCheque, kAltoLineaCheque);
    m_lista->setHeaderLabels({QStringLiteral("Modelo"), QStringLiteral("Descripción")});

    auto *datos = new QFormLayout;
    datos->addRow(QStringLiteral("Modelos Existentes"), m_lista);
    datos->addRow(QStringLiteral("Modelo"), m_formato);
    datos->addRow(QStringLiteral("Descripción"), m_nombre);
    AgregoPaginaLista(datos, {Boton::Nuevo, Boton::Copiar, Boton::Modificar, Boton::Eliminar},
                      QStringLiteral("Modelos"), [this](const QTreeWidgetItem &item) {
                          m_formato->setText(item.text(0));
                          m_nombre->setText(item.text(1));
                      });
    // The column digits over the sheet, the line numbers beside it.
    auto *hoja = new QWidget;
    auto *grilla = new QGridLayout(hoja);
    grilla->setSpacing(0);
    // Fourteen repeats give 140 digits, cut to the 132 columns of the sheet, so the last column
    // shows a 2.
    m_reglaHorizontal =
        ReglaLienzo::Horizontal(m_lienzo, QStringLiteral("1234567890").repeated(14).left(132));
    m_reglaHorizontal->setObjectName(QStringLiteral("LBLReglaHorizontal"));
    m_reglaVertical = ReglaLienzo::Vertical(m_lienzo, DisenoCheque::kLineas);
    m_reglaVertical->setObjectName(QStringLiteral("LBLReglaVertical"));
    ConReglas(grilla, m_lienzo, m_reglaHorizontal, m_reglaVertical, 0);
    m_pestanias->addTab(hoja, QStringLiteral("Formato"));

    ArmoPie();
    // Changing page drops the selection, so no command acts later on an element picked before the
    // change.
    connect(m_pestanias, &QTabWidget::currentChanged, this, [this] { m_lienzo->Deselecciono(); });
    connect(m_lienzo, &LienzoFormato::MenuPedido, this,
            [this](QPoint global, int linea, int columna) {
                // The callback holds the line and column by reference, so EjecutoMenu has to call
                // it before this handler returns.
                EjecutoMenu(ArmoMenu(this), global,
                            [&](const QString &c) { Procesar(c, linea, columna); });
            });
    // Procesar("M") works on the selected element, so the one asked for is selected first.
    connect(m_lienzo, &LienzoFormato::Propiedades, this, [this](int indice) {
        m_lienzo->Selecciono(indice);
        Procesar(QStringLiteral("M"));
    });
    connect(m_lienzo, &LienzoFormato::Soltado, this,
            [this](int indice, int linea, int columna, int ancho) {
                SueltoElemento(m_modelo.Elementos, m_lienzo, indice, linea, columna, ancho);
            });
    connect(m_lienzo, &LienzoFormato::Coordenadas, this,
            [this](const QString &texto, bool fuera) { MuestroCoordenadas(texto, fuera); });
    // Keys pressed on the sheet go through eventFilter before the canvas sees them.
    m_lienzo->installEventFilter(this);

    QStringList catalogo;
    RutinasDorsel::CargoCamposFormato(QStringLiteral("CH"), QStringLiteral("C"), catalogo);
    // The class is the first letter after the first semicolon: "Literal;L  20" gives L and joins
    // the alphanumeric list. An entry of a class other than N, A or L is left out of both lists.
    // The order of the lists matters, because the "NA" and "NN" commands carry a number that picks
    // an item from them.
    for (const QString &entrada : std::as_const(catalogo)) {
        const QString clase = entrada.section(u';', 1).left(1);
        if (clase == QLatin1String("N"))
            m_numericos << entrada;
        else if (clase == QLatin1String("A") || clase == QLatin1String("L"))
            m_alfanumericos << entrada;
    }
    resize(900, 520);
    RutinasGenerales::InicializoFormulario(this);
    refrescoLista();
    Cancelar();
}

FRMFormatoCheque::~FRMFormatoCheque() = default;

void FRMFormatoCheque::refrescoLista()
{
    QList<QStringList> filas;
    for (const DisenoCheque::Listado &l : DisenoCheque::ListoModelos())
        filas.append({l.codigo, l.descripcion});
    LlenoLista(filas);
}

// The code is put in the form CodigoModelo gives and written back to its box before the lookup, so
// the check, the message and the caller all use the same spelling. An empty description refuses
// the code by moving the focus to its box.
bool FRMFormatoCheque::controloCodigo(QString &codigo)
{
    if (m_formato->text().trimmed().isEmpty())
        return RechazoCodigo(m_formato, QStringLiteral("Ingrese el Formato"));
    if (m_nombre->text().trimmed().isEmpty()) {
        m_nombre->setFocus();
        return false;
    }
    codigo = DisenoCheque::CodigoModelo(m_formato->text());
    m_formato->setText(codigo);
    return !DisenoCheque::ExisteModelo(codigo) ||
           RechazoCodigo(m_formato, QStringLiteral("Ya existe el Formato de Cheque ") + codigo);
}

void FRMFormatoCheque::blanqueoModelo()
{
    m_modelo.BlanqueoVector();
}

void FRMFormatoCheque::cargoCopia(const QString &origen)
{
    m_modelo.Cargo(origen);
}

// The model is loaded before entroEdicion, which draws whatever the model holds at that moment.
// m_codigo is the code under which Aceptar will save. Without a current row nothing happens.
void FRMFormatoCheque::Modificar()
{
    const QTreeWidgetItem *item = m_lista->currentItem();
    if (item == nullptr)
        return;
    m_formato->setText(item->text(0));
    m_nombre->setText(item->text(1));
    m_codigo = item->text(0);
    AvisoSuperposiciones(m_modelo.Cargo(m_codigo));
    entroEdicion();
}

// Works on the stored model named by the current row, with no editing session involved; the list
// is read again afterwards so that the deleted row goes away.
void FRMFormatoCheque::Eliminar()
{
    const QTreeWidgetItem *item = m_lista->currentItem();
    if (item == nullptr)
        return;
    if (!ConfirmoEliminar(QStringLiteral("Está seguro que desea eliminar el Formato del Cheque "),
                          item->text(0)))
        return;
    DisenoCheque::EliminoModelo(item->text(0), windowTitle());
    refrescoLista();
}

// The trimmed description is copied here, and this copy is what Aceptar saves. The sheet is
// emptied first because colocoTodo keeps panels whose index is still in use, and those would
// belong to the model edited before.
void FRMFormatoCheque::entroEdicion()
{
    m_descripcion = m_nombre->text().trimmed();
    m_lienzo->Limpio();
    EntroEdicion(1, m_descripcion);
    colocoTodo();
}

// Brings the sheet in line with the model in two passes: panels without a live entry go, then each
// entry in use is placed. With entries 1 and 3 in use and 2 free, panel 2 is removed and panels 1
// and 3 are put on their cells.
void FRMFormatoCheque::colocoTodo()
{
    // The panels of entries still in use stay the same panels, put back on their cells.
    for (int i : m_lienzo->Indices())
        if (i >= m_modelo.Elementos.size() || m_modelo.Elementos.at(i).libre())
            m_lienzo->Quito(i);
    for (qsizetype i = 1; i < m_modelo.Elementos.size(); ++i)
        if (!m_modelo.Elementos.at(i).libre())
            m_lienzo->Coloco(static_cast<int>(i), m_modelo.Elementos.at(i));
}

// A failed check shows its message and returns to the sheet page, and a failed save returns false;
// both leave the model and its panels as they are, so editing can go on. TerminoGrabacion runs
// only after a successful save.
bool FRMFormatoCheque::Aceptar()
{
    m_lienzo->Deselecciono();
    if (const std::optional<DisenoFormato::Rechazo> r = m_modelo.Controles()) {
        Dialogos::MsgBox(r->mensaje, Dialogos::Icono::Critico, windowTitle());
        m_pestanias->setCurrentIndex(1);
        return false;
    }
    if (!m_modelo.Grabo(m_codigo, m_descripcion, windowTitle()))
        return false;
    TerminoGrabacion();
    return true;
}

// When CierroSiNoEdita returns true there is nothing left to undo. Otherwise the model and the
// sheet are emptied together, so no panel is left pointing at an entry that has been blanked.
void FRMFormatoCheque::Cancelar()
{
    m_lienzo->Deselecciono();
    if (CierroSiNoEdita())
        return;
    VuelvoALista(1);
    m_modelo.BlanqueoVector();
    m_lienzo->Limpio();
    m_lista->setFocus();
}

// CreoCampo returns the index of the new entry; zero or less means none was created, and then no
// panel is placed.
void FRMFormatoCheque::colocoNuevo(const DisenoFormato::ElementoFormato &e)
{
    if (const int i = CreoCampo(m_modelo, e); i > 0)
        m_lienzo->Coloco(i, m_modelo.Elementos.at(i));
}

// Built anew for each request, since its entries depend on whether an element is selected and
// whether the sheet has panels. The parent owns the menu.
QMenu *FRMFormatoCheque::ArmoMenu(QWidget *padre)
{
    auto *menu = new QMenu(padre);
    MenuNuevo(menu, m_alfanumericos, m_numericos);
    const bool seleccion = m_lienzo->Seleccionado() > 0;
    MenuEdicion(menu, seleccion, std::nullopt, !m_lienzo->Indices().isEmpty());
    MenuDesplazar(menu, !seleccion);
    MenuAspecto(menu, *m_lienzo);
    return menu;
}

// The selected index is read before any branch clears the selection. "C", "E" and "M" match only
// while an element is selected.
void FRMFormatoCheque::Procesar(const QString &comando, int linea, int columna)
{
    const int seleccionado = m_lienzo->Seleccionado();
    if (EsDelCatalogo(comando)) {
        m_lienzo->Deselecciono();
        if (const QString *entrada = EntradaPedida(comando, m_alfanumericos, m_numericos))
            colocoNuevo(DisenoCheque::ModeloCheque::CampoDelCatalogo(*entrada, linea, columna));
    } else if (comando == QLatin1String("C") && seleccionado > 0) {
        // Taken by value, so that creating an entry in the same list cannot disturb the source
        // while it is being copied.
        DisenoFormato::ElementoFormato copia = m_modelo.Elementos.at(seleccionado);
        copia.linea = linea;
        copia.columna = columna;
        m_lienzo->Deselecciono();
        colocoNuevo(copia);
    } else if (comando == QLatin1String("E") && seleccionado > 0) {
        m_lienzo->Quito(seleccionado);
        m_modelo.EliminoCampo(seleccionado);
    } else if (comando == QLatin1String("M") && seleccionado > 0) {
        // The panel is redrawn only when the properties were accepted, as line, column or length
        // may have changed.
        if (EditoPropiedades(m_modelo.Elementos, seleccionado))
            m_lienzo->Coloco(seleccionado, m_modelo.Elementos.at(seleccionado));
    } else if (comando == QLatin1String("7")) {
        m_lienzo->Deselecciono();
        colocoTodo();
    } else if (const std::optional<DisenoFormato::Direccion> d = Desplazamiento(comando)) {
        // The whole shift is checked before anything moves, so a refused one leaves all the
        // elements where they were.
        if (const std::optional<QString> error = m_modelo.ControlDesplazar(*d)) {
            Dialogos::MsgBox(*error, Dialogos::Icono::Critico, windowTitle());
            return;
        }
        m_modelo.Desplazar(*d);
        // Only the model's coordinates have changed here; the panels follow through colocoTodo.
        colocoTodo();
    } else {
        CambioAspecto(comando, {m_lienzo});
    }
}

// With an element selected, Enter opens its properties and Delete removes it; with none, Enter or
// Insert adds a literal. Returning true consumes the key, which keeps Enter from going on to the
// dialog and its default button.
bool FRMFormatoCheque::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_lienzo && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        const bool enter = RutinasGenerales::EsEnter(evento);
        if (m_lienzo->Seleccionado() > 0 && (enter || tecla == Qt::Key_Delete)) {
            Procesar(enter ? QStringLiteral("M") : QStringLiteral("E"));
            return true;
        }
        if (m_lienzo->Seleccionado() == 0 && (enter || tecla == Qt::Key_Insert)) {
            DisenoFormato::ElementoFormato literal =
                DisenoCheque::ModeloCheque::CampoDelCatalogo(QStringLiteral("Literal;L  20"), 1, 1);
            literal.longitud = 10;
            colocoNuevo(literal);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
