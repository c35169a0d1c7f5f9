/*
 * Edits a voucher format on three section sheets (header, items, foot) and a background sheet, and
 * previews or test prints it before it is saved. Signals from the canvases and key presses become
 * text commands that end in Procesar, which changes m_modelo and redraws the panels; a panel's
 * index is its element's index in the model. m_seccion and m_seleccion say which sheet and canvas
 * a command acts on, so they are set before Procesar is called. Font marks sit in a narrow canvas
 * beside each section, with origin L, and fields on the wide one, with origin C. Aceptar writes
 * the model out, while Cancelar empties it and returns to the list.
 */
#include "FRMFormato.h"

#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "EncriptaBarras.h"
#include "FRMFormatoLetra.h"
#include "FRMSalida.h"
#include "ImpresionWindows.h"
#include "LienzoFormato.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasDorselCamposFormato.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselImpresion.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "Twips.h"
#include "VentanasDelSistema.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

const QString kTituloPrueba = QStringLiteral("Prueba de Impresión");
// The tax authority's barcode the test print samples: tax id, voucher type, point of sale,
// authorisation code, expiry and check digit.
const QString kBarrasDeMuestra = QStringLiteral("1111111111101222233333333333333201112315");
// The voucher types whose test print may carry the barcode; for any other type the current barcode
// font is cleared before printing.
const QStringList kConBarras{QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("ND"),
                             QStringLiteral("FO")};
// Index of the last tab. The sheets take tabs 1 to 4, so the same number serves as the sheet count
// for EntroEdicion and VuelvoALista.
constexpr int kPestaniaFondo = 4;
// The columns over every canvas, counted in fives and tens.
const QString kReglaColumnas = QStringLiteral(
    "    5   10    5   20    5   30    5   40    5   50    5   60    5   70    5   80"
    "    5   90    5   100   5   110   5   120   5   130");
constexpr int kLineasRegla = 72;

int numeroDe(const QLineEdit *campo)
{
    // The cast cuts any decimals instead of rounding them.
    return static_cast<int>(RutinasGenerales::ConviertoNumero(campo->text()));
}

} // namespace

// Builds the tabs in their final order, list 0, sections 1 to 3 and background 4, then connects
// the signals, and last loads the list and enters browsing through Cancelar.
FRMFormato::FRMFormato(QWidget *padre)
    : DisenadorFormato(QStringLiteral("FRMFormato"), QStringLiteral("Formato de Comprobante"),
                       {PanelFormato::Clase::Prefijo, PanelFormato::Clase::Numerico,
                        PanelFormato::Clase::Alfanumerico, PanelFormato::Clase::Literal},
                       padre),
      m_formato(new QLineEdit), m_tipo(new ComboMultiColumna), m_imagen(new QLineEdit),
      m_x(new QLineEdit), m_y(new QLineEdit), m_copias(new QComboBox),
      m_cargarImagen(new QPushButton(QStringLiteral("Cargar Imagen"))),
      m_cargarComprobante(new QPushButton(QStringLiteral("Cargar Comprobante"))),
      m_imprimirComprobante(new QPushButton(QStringLiteral("Imprimir Comprobante")))
{
    m_lista->setHeaderLabels({QStringLiteral("Formato"), QStringLiteral("Comprobante")});
    m_formato->setObjectName(QStringLiteral("TXTFormato"));
    // One character is the whole code of a format; controloCodigo cuts the text to the same
    // length.
    m_formato->setMaxLength(1);
    m_tipo->setObjectName(QStringLiteral("COMTipoComp"));
    // The types must be in the combo before refrescoLista runs at the end, because selecting the
    // first row sets the combo's value.
    RutinasDorsel::CargoComboClaseFormato(*m_tipo);

    auto *datos = new QFormLayout;
    datos->addRow(QStringLiteral("Comprobantes Existentes"), m_lista);
    datos->addRow(QStringLiteral("Formato"), m_formato);
    datos->addRow(QStringLiteral("Tipo de Comprobante"), m_tipo);
    AgregoPaginaLista(datos, {Boton::Nuevo, Boton::Modificar, Boton::Eliminar, Boton::Copiar},
                      QStringLiteral("Comprobante"), [this](const QTreeWidgetItem &item) {
                          m_formato->setText(item.text(0));
                          // The second column starts with the two-letter voucher type, which is
                          // the value the combo works with.
                          m_tipo->setValor(item.text(1).left(2));
                      });

    const QString pestanias[] = {QStringLiteral("Cabeza"), QStringLiteral("Items"),
                                 QStringLiteral("Pié")};
    for (int s = 0; s < 3; ++s) {
        auto *pagina = new QWidget;
        auto *fila = new QHBoxLayout(pagina);
        // One column wide but with as many lines as the section's main canvas, so that both scroll
        // over the same range.
        m_letras[s] = new LienzoFormato(1, DisenoFormato::MaximoLineas(s));
        m_letras[s]->setObjectName(QStringLiteral("LBLSectorLetra%1").arg(s));
        // This canvas shows no scroll bars; its hidden vertical bar is moved by the connection to
        // the main canvas's bar.
        m_letras[s]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_letras[s]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lienzos[s] = new LienzoFormato(FilaFormato::kColumnas, DisenoFormato::MaximoLineas(s));
        m_lienzos[s]->setObjectName(QStringLiteral("LBLSector%1").arg(s));
        auto *reglaLetra = new QLabel(QStringLiteral("Letra"));
        reglaLetra->setObjectName(QStringLiteral("LBLReglaLetra%1").arg(s));
        auto *grilla = new QGridLayout;
        grilla->setSpacing(0);
        grilla->addWidget(reglaLetra, 0, 0);
        grilla->addWidget(m_letras[s], 1, 0);
        // Column 0 of the grid holds the font canvas, so the ruler and the main canvas start at
        // column 1. The background sheet has no font canvas and passes 0.
        agregoConReglas(grilla, s, 1);
        fila->addLayout(grilla, 1);
        // The font column scrolls with its section's lines.
        connect(m_lienzos[s]->verticalScrollBar(), &QScrollBar::valueChanged,
                m_letras[s]->verticalScrollBar(), &QScrollBar::setValue);
        // The list page already took index 0, so section s lands on tab s + 1. Aceptar and the tab
        // handler count on this offset.
        m_pestanias->addTab(pagina, pestanias[s]);
    }
    auto *fondo = new QWidget;
    auto *imagen = new QFormLayout;
    m_imagen->setObjectName(QStringLiteral("TXTImagen"));
    m_x->setObjectName(QStringLiteral("TXTUbicacionX"));
    m_y->setObjectName(QStringLiteral("TXTUbicacionY"));
    m_copias->setObjectName(QStringLiteral("COMCopiasComprobante"));
    m_cargarComprobante->setObjectName(QStringLiteral("CMDCargarComprobante"));
    m_imprimirComprobante->setObjectName(QStringLiteral("CMDImprimirComprobante"));
    auto *examinar = new QPushButton(QStringLiteral("...."));
    examinar->setObjectName(QStringLiteral("CMDExaminar"));
    QPushButton *cargarImagen = m_cargarImagen;
    cargarImagen->setObjectName(QStringLiteral("CMDCargarImagen"));
    auto *archivo = new QHBoxLayout;
    archivo->addWidget(m_imagen, 1);
    archivo->addWidget(examinar);
    imagen->addRow(QStringLiteral("Archivo"), archivo);
    imagen->addRow(QStringLiteral("Ubicación en X"), m_x);
    imagen->addRow(QStringLiteral("Ubicación en Y"), m_y);
    imagen->addRow(QString(), cargarImagen);
    imagen->addRow(QStringLiteral("Copia"), m_copias);
    auto *prueba = new QHBoxLayout;
    prueba->addWidget(m_cargarComprobante);
    prueba->addWidget(m_imprimirComprobante);
    imagen->addRow(QString(), prueba);
    // The fourth canvas has no font canvas beside it: m_letras has entries 0 to 2, which is why
    // several places test for section 3 or cap the section at 2.
    m_lienzos[3] = new LienzoFormato(FilaFormato::kColumnas, DisenoFormato::MaximoLineas(3));
    m_lienzos[3]->setObjectName(QStringLiteral("LBLSector3"));
    auto *filaFondo = new QHBoxLayout(fondo);
    filaFondo->addLayout(imagen);
    auto *grillaFondo = new QGridLayout;
    grillaFondo->setSpacing(0);
    agregoConReglas(grillaFondo, 3, 0);
    filaFondo->addLayout(grillaFondo, 1);
    m_pestanias->addTab(fondo, QStringLiteral("Fondo"));

    ArmoPie();
    // Connected after the last tab is added, because adding the first page to a tab widget already
    // changes the current tab, and the handler needs all canvases to exist.
    connect(m_pestanias, &QTabWidget::currentChanged, this, [this](int pestania) {
        deselecciono();
        // Tab 0 and tab 1 both give section 0, and tab 4 gives 3, the background. cargoCampos then
        // reads this section to choose its catalogue.
        m_seccion = std::max(pestania - 1, 0);
        cargoCampos();
    });
    connect(examinar, &QPushButton::clicked, this, [this] {
        const std::optional<QString> elegido = Dialogos::ElijoArchivo(
            {windowTitle(),
             DirectorioEmpresaActual,
             {},
             QStringLiteral("Mapa de bits de Windows (*.bmp)|*.bmp|Formato JPEG (*.jpg)|*.jpg|"
                            "Todos los Archivos (*.bmp,*.jpg)|*.jpg;*.bmp|Todos los Archivos "
                            "(*.*)|*.*")});
        // A cancelled chooser keeps the file already typed. Setting the text fires the handler
        // below, which enables the image controls.
        if (elegido)
            m_imagen->setText(*elegido);
    });
    // Runs only when the text really changes, so code that sets a text which may be equal to the
    // old one has to set the enabled state itself.
    connect(m_imagen, &QLineEdit::textChanged, this, [this, cargarImagen](const QString &texto) {
        const bool hay = !texto.trimmed().isEmpty();
        cargarImagen->setEnabled(hay);
        m_x->setEnabled(hay);
        m_y->setEnabled(hay);
    });
    connect(cargarImagen, &QPushButton::clicked, this, &FRMFormato::CargarImagen);
    connect(m_cargarComprobante, &QPushButton::clicked, this, &FRMFormato::CargarComprobante);
    connect(m_imprimirComprobante, &QPushButton::clicked, this, &FRMFormato::ImprimirComprobante);
    for (int s = 0; s < 4; ++s) {
        // The background has no font canvas; its empty slot is skipped by the null test.
        std::array<LienzoFormato *, 2> propios{m_lienzos[s], s < 3 ? m_letras[s] : nullptr};
        for (LienzoFormato *l : propios) {
            if (l == nullptr)
                continue;
            // Origin C marks the field canvas and L the font canvas. The lambdas capture it by
            // value and pass it on, so the handlers know which of the model's two lists to change.
            const QChar origen = l == m_lienzos[s] ? QChar(u'C') : QChar(u'L');
            // Keeps a single selection across the seven canvases: the six others are deselected
            // before this one is recorded.
            connect(l, &LienzoFormato::Seleccion, this, [this, l] {
                for (LienzoFormato *otro : m_lienzos)
                    if (otro != l)
                        otro->Deselecciono();
                for (LienzoFormato *otro : m_letras)
                    if (otro != l)
                        otro->Deselecciono();
                m_seleccion = l;
            });
            connect(l, &LienzoFormato::Deseleccion, this, [this] { deselecciono(); });
            connect(l, &LienzoFormato::MenuPedido, this,
                    [this, origen, s](QPoint global, int linea, int columna) {
                        // Must be set before the menu is built, as both ArmoMenu and Procesar
                        // choose their canvas from m_seccion.
                        m_seccion = s;
                        // The position is captured by reference, which holds because EjecutoMenu
                        // returns only after the command has run.
                        EjecutoMenu(ArmoMenu(origen, this), global,
                                    [&](const QString &c) { Procesar(origen, c, linea, columna); });
                    });
            connect(l, &LienzoFormato::Propiedades, this, [this, l, origen](int indice) {
                // Procesar applies "M" to the selected panel, so the panel is selected and its
                // canvas recorded first.
                l->Selecciono(indice);
                m_seleccion = l;
                Procesar(origen, QStringLiteral("M"));
            });
            connect(l, &LienzoFormato::Coordenadas, this,
                    [this, origen](const QString &texto, bool fuera) {
                        // A font mark shows no coordinates, so the label is emptied for origin L.
                        MuestroCoordenadas(origen == u'C' ? texto : QString(), fuera);
                    });
            connect(l, &LienzoFormato::Soltado, this,
                    [this, origen, s, l](int indice, int linea, int columna, int ancho) {
                        if (origen == u'L') {
                            // Only the line of a font mark changes; ColocoLetra then places it
                            // again from the model, whatever column it was dropped at. Index 0 is
                            // not a mark.
                            if (indice > 0 && indice < m_modelo.Letras.size()) {
                                m_modelo.Letras[indice].linea = linea;
                                l->ColocoLetra(indice, m_modelo.Letras.at(indice));
                            }
                            return;
                        }
                        // A panel dropped on the background is not written to the model: that
                        // sheet is a preview whose rows come from the spacing of a copy, not from
                        // the element's own line.
                        if (s < 3)
                            SueltoElemento(m_modelo.Elementos, l, indice, linea, columna, ancho);
                    });
        }
    }
    // Only the section canvases get the keyboard commands; the background sheet is left out.
    for (int s = 0; s < 3; ++s) {
        m_lienzos[s]->installEventFilter(this);
        m_letras[s]->installEventFilter(this);
    }
    resize(1000, 640);
    RutinasGenerales::InicializoFormulario(this);
    // Sets the geometry of canvases and rulers before the first panels are placed.
    inicializoSegunRenglon();
    refrescoLista();
    // The window is hidden and "Aceptar" is still enabled, so this does not close anything; it
    // runs the whole return to the list and leaves the designer browsing.
    Cancelar();
}

FRMFormato::~FRMFormato() = default;

QString FRMFormato::nombreTipo() const
{
    const int i = m_tipo->currentIndex();
    // The last three characters of the combo's row are cut off, so each row needs at least three.
    // With no type chosen the name is empty.
    return i < 0 ? QString() : m_tipo->List(i).chopped(3);
}

void FRMFormato::refrescoLista()
{
    QList<QStringList> filas;
    // The order of the two fields matters: code in column 0, voucher text in column 1, as the
    // other methods read them from the item.
    for (const DisenoFormato::FormatoListado &f : DisenoFormato::ListoFormatos())
        filas.append({f.codigo, f.comprobante});
    LlenoLista(filas);
}

void FRMFormato::agregoConReglas(QGridLayout *grilla, int seccion, int columna)
{
    LienzoFormato *lienzo = m_lienzos[seccion];
    // The canvas of this section must exist already. The rulers are kept by section so that
    // inicializoSegunRenglon can change their fonts later.
    m_reglasHorizontales[seccion] = ReglaLienzo::Horizontal(lienzo, kReglaColumnas);
    m_reglasHorizontales[seccion]->setObjectName(
        QStringLiteral("LBLReglaHorizontal%1").arg(seccion));
    m_reglasVerticales[seccion] = ReglaLienzo::Vertical(lienzo, kLineasRegla);
    m_reglasVerticales[seccion]->setObjectName(QStringLiteral("LBLReglaVertical%1").arg(seccion));
    ConReglas(grilla, lienzo, m_reglasHorizontales[seccion], m_reglasVerticales[seccion], columna);
}

// Recomputes the size of a character cell from the model's font and the line height, then redraws
// all. Needed after a format is loaded and after the font or the line height changes.
void FRMFormato::inicializoSegunRenglon()
{
    // A column is the width of "A" in the element font.
    QFont letra(m_modelo.Fuente.nombre);
    // QFont accepts only sizes above 0; without one, the font keeps its default size.
    if (m_modelo.Fuente.puntos > 0)
        letra.setPointSizeF(m_modelo.Fuente.puntos);
    // Measured in bold whatever Fuente.negrita says, so switching bold alone does not change the
    // column width.
    letra.setBold(true);
    const int dpi = m_lienzos[0]->Dpi();
    // Converted to twips, 1440 to the inch: an "A" 8 pixels wide at 96 dpi gives 8 * 1440 / 96 =
    // 120. The minimum of 1 keeps a font without a measurable "A" from giving columns of no width.
    const int ancho = std::max(
        1, Twips::DePixeles(QFontMetrics(letra).horizontalAdvance(QStringLiteral("A")), dpi));
    for (LienzoFormato *l : m_lienzos)
        l->setGeometria(ancho, m_altoLinea);
    QFont numeros = font();
    numeros.setBold(true);
    // The digits must fit the line. A point is 20 twips, so 10.52 points take about 210 of the 240
    // twips of a line, and 7 points take 140 of 180.
    numeros.setPointSizeF(m_altoLinea == 240 ? 10.52 : 7);
    for (int s = 0; s < 4; ++s) {
        m_reglasHorizontales[s]->setFont(letra);
        m_reglasVerticales[s]->setFont(numeros);
        // Tells the layout that the ruler's size hint may have changed with its font.
        m_reglasHorizontales[s]->updateGeometry();
        m_reglasVerticales[s]->updateGeometry();
    }
    // The font column is wide enough for "I-F".
    for (LienzoFormato *l : m_letras) {
        l->setGeometria(3 * ancho, m_altoLinea);
        // Adds 50 twips of slack and the frame on both sides. With a column of 120 twips that is
        // 410, about 27 pixels at 96 dpi, plus the two frame widths.
        l->setFixedWidth(Twips::APixeles(3 * ancho + 50, dpi) + 2 * l->frameWidth());
    }
    // Panels placed with the old cell size would be out of step, so all are placed again from the
    // model; nothing unsaved in the model is lost.
    colocoTodo();
}

void FRMFormato::cargoCampos()
{
    // The starting choice, one literal and no numeric field, remains when there is no type, on the
    // list tab or on the background.
    m_textos = {QStringLiteral("Literal;L")};
    m_numericos.clear();
    const QString tipo = m_tipo->Valor();
    if (tipo.isEmpty() || m_pestanias->currentIndex() == 0 || m_seccion > 2)
        return;
    QStringList catalogo;
    RutinasDorsel::CargoCamposFormato(tipo, QString(DisenoFormato::LetraSeccion(m_seccion)),
                                      catalogo);
    // The starting literal goes too: from here the menu offers just what the catalogue holds.
    m_textos.clear();
    // An entry whose second field starts with N is numeric and any other is alphanumeric, so
    // "Literal;L" goes to m_textos. The menu commands number the entries by their position after
    // this split.
    for (const QString &entrada : std::as_const(catalogo)) {
        if (entrada.isEmpty())
            continue;
        (entrada.section(u';', 1).startsWith(u'N') ? m_numericos : m_textos) << entrada;
    }
}

bool FRMFormato::controloCodigo(QString &codigo)
{
    // Without a type the combo gets the focus and no message is shown.
    if (m_tipo->Valor().isEmpty()) {
        m_tipo->setFocus();
        return false;
    }
    codigo = m_formato->text().trimmed().left(1);
    if (codigo.isEmpty())
        return RechazoCodigo(m_formato, QStringLiteral("Ingrese el Formato"));
    // A free code gives true at once. For a used one the right side shows the message and its
    // false becomes the result.
    return !DisenoFormato::ExisteFormato(codigo) ||
           RechazoCodigo(m_formato,
                         QStringLiteral("Ya existe el Formato de Comprobante ") + codigo);
}

void FRMFormato::blanqueoModelo()
{
    m_modelo.BlanqueoVector();
}

void FRMFormato::cargoCopia(const QString &origen)
{
    // The type comes from the combo, which choosing a row sets but the user may change afterwards;
    // the source's own type is not read here.
    AvisoSuperposiciones(m_modelo.CargoComprobante(origen, m_tipo->Valor()));
}

void FRMFormato::Modificar()
{
    const QTreeWidgetItem *item = m_lista->currentItem();
    if (item == nullptr)
        return;
    // The code comes from the chosen row, not from the text box, so no check for duplicates
    // applies.
    m_codigo = item->text(0);
    // The user may have changed the combo since choosing the row. It is put back to the row's type
    // before the load and entroEdicion read it.
    m_tipo->setValor(item->text(1).left(2));
    AvisoSuperposiciones(m_modelo.CargoComprobante(m_codigo, m_tipo->Valor()));
    entroEdicion();
}

void FRMFormato::Eliminar()
{
    const QTreeWidgetItem *item = m_lista->currentItem();
    if (item == nullptr)
        return;
    if (ConfirmoEliminar(
            QStringLiteral("Está seguro que desea eliminar el Formato del Comprobante "),
            item->text(0))) {
        // The item is used up to here only: refrescoLista clears the list and destroys it.
        DisenoFormato::EliminoFormato(item->text(0), windowTitle());
        refrescoLista();
    }
    m_lista->setFocus();
}

void FRMFormato::entroEdicion()
{
    // Freezes the type for the whole editing session. New elements, the save and the test print
    // use this copy, not the combo.
    m_tipoEditado = m_tipo->Valor();
    EntroEdicion(kPestaniaFondo, nombreTipo());
    // Delivery notes and shipping forms have a header only.
    const bool soloCabeza =
        m_tipoEditado == QLatin1String("DC") || m_tipoEditado == QLatin1String("FR");
    // Set in both directions, because a format edited earlier may have left these canvases
    // disabled. Their tabs can still be opened.
    for (int s = 1; s < 3; ++s) {
        m_lienzos[s]->setEnabled(!soloCabeza);
        m_letras[s]->setEnabled(!soloCabeza);
    }
    m_imagen->setText(m_modelo.Fondo.imagen);
    // Set by hand because textChanged does not fire when the new image text equals the old one.
    // These controls make sense only with an image named.
    for (QWidget *w : std::initializer_list<QWidget *>{m_cargarImagen, m_x, m_y})
        w->setEnabled(!m_modelo.Fondo.imagen.trimmed().isEmpty());
    m_x->setText(QString::number(m_modelo.Fondo.x));
    m_y->setText(QString::number(m_modelo.Fondo.y));
    m_copias->clear();
    // Copies are looked up by code; a format without any cannot be previewed or test printed,
    // hence the two buttons below.
    m_copias->addItems(DisenoFormato::CargoCopiasComprobantes(m_codigo));
    m_cargarComprobante->setEnabled(m_copias->count() > 0);
    m_imprimirComprobante->setEnabled(m_copias->count() > 0);
    cargoCampos();
    // Takes the font just loaded with the format and draws all its panels through colocoTodo.
    inicializoSegunRenglon();
}

void FRMFormato::colocoElemento(int indice)
{
    const DisenoFormato::ElementoFormato &e = m_modelo.Elementos.at(indice);
    const int s = DisenoFormato::SeccionDeLetra(e.seccion);
    // An element whose letter belongs to no section gives a negative number and is not drawn.
    if (s >= 0)
        m_lienzos[s]->Coloco(indice, e);
}

void FRMFormato::colocoTodo()
{
    // Empties the background canvas as well, and nothing here refills it: the preview comes back
    // only through CargarComprobante.
    for (LienzoFormato *l : m_lienzos)
        l->Limpio();
    for (LienzoFormato *l : m_letras)
        l->Limpio();
    // Entry 0 is skipped because numbering starts at 1, and free entries hold no element. The
    // index passed on ties the panel to its entry in the model.
    for (qsizetype i = 1; i < m_modelo.Elementos.size(); ++i)
        if (!m_modelo.Elementos.at(i).libre())
            colocoElemento(static_cast<int>(i));
    for (qsizetype i = 1; i < m_modelo.Letras.size(); ++i) {
        const DisenoFormato::LetraFormato &l = m_modelo.Letras.at(i);
        const int s = DisenoFormato::SeccionDeLetra(l.seccion);
        // Entries without a valid section letter are left out by this test.
        if (s >= 0)
            m_letras[s]->ColocoLetra(static_cast<int>(i), l);
    }
}

void FRMFormato::deselecciono()
{
    for (LienzoFormato *l : m_lienzos)
        l->Deselecciono();
    for (LienzoFormato *l : m_letras)
        l->Deselecciono();
    // Procesar compares this pointer with the canvas it works on, so null means that no panel is
    // selected anywhere.
    m_seleccion = nullptr;
    m_coordenadas->clear();
}

bool FRMFormato::Aceptar()
{
    deselecciono();
    // The first rejection stops the save, opens the sheet at fault (section 1 is tab 2) and keeps
    // the window in editing.
    if (const std::optional<DisenoFormato::Rechazo> r = m_modelo.Controles()) {
        Dialogos::MsgBox(r->mensaje, Dialogos::Icono::Critico, windowTitle());
        m_pestanias->setCurrentIndex(r->seccion + 1);
        return false;
    }
    // The boxes reach the model only here, after the checks. Until then the preview and the test
    // print read the boxes directly.
    m_modelo.Fondo.imagen = m_imagen->text().trimmed();
    m_modelo.Fondo.x = numeroDe(m_x);
    m_modelo.Fondo.y = numeroDe(m_y);
    // Must come before TerminoGrabacion, whose Cancelar empties the model. If the save fails,
    // everything stays on screen for another try.
    if (!m_modelo.Grabo(m_codigo, m_tipoEditado, nombreTipo(), windowTitle()))
        return false;
    TerminoGrabacion();
    return true;
}

// Serves three moments: the end of the constructor, the button, and the end of a save through
// TerminoGrabacion.
void FRMFormato::Cancelar()
{
    deselecciono();
    // When browsing in a visible window this has closed it, and there is nothing to reset.
    if (CierroSiNoEdita())
        return;
    VuelvoALista(kPestaniaFondo);
    m_modelo.BlanqueoVector();
    // Drops the copied field and mark, so "Pegar" does not carry anything from one editing session
    // to the next.
    m_elementoCopiado.reset();
    m_letraCopiada.reset();
    m_imagen->clear();
    m_cargarImagen->setEnabled(false);
    m_x->clear();
    m_y->clear();
    m_copias->clear();
    m_cargarComprobante->setEnabled(false);
    m_imprimirComprobante->setEnabled(false);
    // With the model emptied, this removes the panels from all canvases.
    colocoTodo();
    m_lista->setFocus();
}

// Builds a menu for the canvas under the pointer. The background gets just the display switches,
// the line height and the font; the font canvas gets just its "Nuevo" and the editing commands.
QMenu *FRMFormato::ArmoMenu(QChar origen, QWidget *padre)
{
    auto *menu = new QMenu(QStringLiteral("PopUpCampo"), padre);
    const bool fondo = m_seccion == 3;
    // The cap at 2 keeps the index within m_letras, which has no entry for the background.
    LienzoFormato *superficie =
        origen == u'L' ? m_letras[std::min(m_seccion, 2)] : m_lienzos[m_seccion];
    // A panel selected on another canvas does not count, so the editing commands cannot act on
    // something outside the canvas clicked.
    const bool seleccion = !fondo && m_seleccion == superficie && superficie->Seleccionado() > 0;
    if (!fondo && origen == u'C')
        MenuNuevo(menu, m_textos, m_numericos);
    if (!fondo && origen == u'L')
        Accion(menu, QStringLiteral("Nuevo"), QStringLiteral("N"));
    // A bool is passed in both cases, so "Pegar" is always listed here and enabled once something
    // of the same kind has been copied.
    if (!fondo)
        MenuEdicion(menu, seleccion,
                    origen == u'L' ? m_letraCopiada.has_value() : m_elementoCopiado.has_value(),
                    !superficie->Indices().isEmpty());
    // Shifting moves a whole section, so it is offered only while no single panel is selected.
    if (!fondo && origen == u'C')
        MenuDesplazar(menu, !seleccion);
    if (origen == u'C') {
        // The header canvas stands for all six section canvases, which are switched together. The
        // background is switched alone and shows its own state.
        MenuAspecto(menu, *m_lienzos[fondo ? 3 : 0]);
        menu->addSeparator();
        QMenu *renglon = menu->addMenu(QStringLiteral("Renglón"));
        // Heights in twips: 1440 / 6 = 240 and 1440 / 8 = 180. The tick goes to the height now in
        // m_altoLinea.
        for (const auto &[rotulo, comando, alto] :
             {std::tuple{"Alto 1/6\"", "R6", 240}, {"Alto 1/8\"", "R8", 180}}) {
            QAction *a = Accion(renglon, QString::fromLatin1(rotulo), QString::fromLatin1(comando));
            a->setCheckable(true);
            a->setChecked(m_altoLinea == alto);
        }
        Accion(menu, QStringLiteral("Letra"), QStringLiteral("15"));
    }
    return menu;
}

// Carries out a command on the canvas given by origen and m_seccion. "C", "E" and "M" with nothing
// selected fall through to CambioAspecto, which ignores them.
void FRMFormato::Procesar(QChar origen, const QString &comando, int linea, int columna)
{
    const QChar letraSeccion = DisenoFormato::LetraSeccion(std::min(m_seccion, 2));
    LienzoFormato *superficie =
        origen == u'L' ? m_letras[std::min(m_seccion, 2)] : m_lienzos[m_seccion];
    // Becomes 0 when the selection is on another canvas, and the branches that need a panel test
    // for more than 0.
    const int seleccionado = m_seleccion == superficie ? superficie->Seleccionado() : 0;
    const auto creo = [this](const DisenoFormato::ElementoFormato &e) {
        // CreoCampo has already told the user about a failure when it returns 0, so there is
        // nothing to draw and nothing more to say.
        if (const int i = CreoCampo(m_modelo, e); i > 0)
            colocoElemento(i);
    };
    const auto creoLetra = [&](const DisenoFormato::LetraFormato *copia) {
        QString error;
        const int i = m_modelo.CreaLetra(letraSeccion, linea, error);
        if (i == 0) {
            AvisoNoCreado(error);
            return;
        }
        if (copia != nullptr) {
            // A pasted mark takes only the start and end from the copy; its section and line are
            // those of the place where it is pasted.
            m_modelo.Letras[i].inicio = copia->inicio;
            m_modelo.Letras[i].fin = copia->fin;
        }
        superficie->ColocoLetra(i, m_modelo.Letras.at(i));
    };
    if (comando == QLatin1String("N")) {
        // The old selection is dropped before creating, so no panel selected earlier stays marked
        // beside the new one.
        deselecciono();
        if (origen == u'L')
            creoLetra(nullptr);
        else
            creo(DisenoFormato::ModeloFormato::LiteralNuevo(m_tipoEditado, letraSeccion, linea,
                                                            columna));
    } else if (EsDelCatalogo(comando)) {
        deselecciono();
        // A number outside the list gives null and creates nothing.
        if (const QString *entrada = EntradaPedida(comando, m_textos, m_numericos))
            creo(DisenoFormato::ModeloFormato::CampoDelCatalogo(*entrada, m_tipoEditado,
                                                                letraSeccion, linea, columna));
    } else if (comando == QLatin1String("C") && seleccionado > 0) {
        // Stored by value, so the original can be changed or deleted and still be pasted as it
        // was. Marks and fields have separate copies, and neither replaces the other.
        if (origen == u'L')
            m_letraCopiada = m_modelo.Letras.at(seleccionado);
        else
            m_elementoCopiado = m_modelo.Elementos.at(seleccionado);
    } else if (comando == QLatin1String("P")) {
        if (origen == u'L' && m_letraCopiada)
            creoLetra(&*m_letraCopiada);
        else if (origen == u'C' && m_elementoCopiado)
            creo(DisenoFormato::ModeloFormato::Pegado(*m_elementoCopiado, m_tipoEditado,
                                                      letraSeccion, linea, columna));
    } else if (comando == QLatin1String("E") && seleccionado > 0) {
        // The index was read at the top, so it still names the right entry in the model after the
        // panel has left the canvas. The canvas and the model must both drop it to stay in step.
        superficie->Quito(seleccionado);
        if (origen == u'L')
            m_modelo.EliminoLetra(seleccionado);
        else
            m_modelo.EliminoCampo(seleccionado);
        deselecciono();
    } else if (comando == QLatin1String("M") && seleccionado > 0) {
        if (origen == u'L') {
            FRMFormatoLetra dialogo(m_modelo.Letras, seleccionado, this);
            // The mark is drawn again only after acceptance.
            if (dialogo.exec() == QDialog::Accepted)
                superficie->ColocoLetra(seleccionado, m_modelo.Letras.at(seleccionado));
        } else {
            if (EditoPropiedades(m_modelo.Elementos, seleccionado))
                colocoElemento(seleccionado);
        }
    } else if (comando == QLatin1String("7")) {
        deselecciono();
        // Aligning is a full redraw: each panel returns to the exact cell its element has in the
        // model.
        colocoTodo();
        // colocoTodo has just emptied the background canvas, so the preview has to be loaded
        // again.
        if (m_seccion == 3)
            CargarComprobante();
    } else if (const std::optional<DisenoFormato::Direccion> d = Desplazamiento(comando)) {
        if (m_seccion == 3)
            return;
        // The check comes before anything moves. If it returns a message, the whole shift is
        // refused and no element changes.
        if (const std::optional<QString> m = m_modelo.ControlDesplazar(m_seccion, *d)) {
            Dialogos::MsgBox(*m, Dialogos::Icono::Critico, windowTitle());
            return;
        }
        m_modelo.Desplazar(m_seccion, *d);
        colocoTodo();
    } else if (comando == QLatin1String("R6") || comando == QLatin1String("R8")) {
        // inicializoSegunRenglon then recomputes rulers, fonts and panels for the new height.
        m_altoLinea = comando == QLatin1String("R6") ? 240 : 180;
        inicializoSegunRenglon();
    } else if (comando == QLatin1String("15")) {
        deselecciono();
        QFont actual(m_modelo.Fuente.nombre);
        // The dialog opens on the format's present font, with the default size if none is set.
        if (m_modelo.Fuente.puntos > 0)
            actual.setPointSizeF(m_modelo.Fuente.puntos);
        actual.setBold(m_modelo.Fuente.negrita);
        const std::optional<QFont> elegida = Dialogos::ElijoFuente(actual);
        if (elegida && !elegida->family().isEmpty()) {
            // pointSizeF gives -1 for a font sized in pixels; the tests for more than 0 then fall
            // back to the default size.
            m_modelo.Fuente = {elegida->family(), elegida->bold(), elegida->pointSizeF()};
            inicializoSegunRenglon();
        }
    } else {
        // The display switches act on the background alone, or on every section's canvases.
        CambioAspecto(comando, m_seccion == 3 ? QList<LienzoFormato *>{m_lienzos[3]}
                                              : QList<LienzoFormato *>{m_lienzos[0], m_lienzos[1],
                                                                       m_lienzos[2], m_letras[0],
                                                                       m_letras[1], m_letras[2]});
    }
}

void FRMFormato::CargarImagen()
{
    LienzoFormato *fondo = m_lienzos[3];
    fondo->Limpio();
    // items() returns a list of its own, so deleting during the loop does not disturb it. Deleting
    // an item also takes it out of the scene, and thus the previous picture goes before the new
    // one is read.
    for (QGraphicsItem *item : fondo->scene()->items())
        if (item->type() == QGraphicsPixmapItem::Type)
            delete item;
    // Packing and unpacking the name with the company directory gives the same path as the test
    // print uses. The zeros do not matter, as only the image name is read from the result.
    const FilaFormato::Fondo f = FilaFormato::DesarmoFondo(
        FilaFormato::FuncionFondo({m_imagen->text(), 0, 0}, DirectorioEmpresaActual),
        DirectorioEmpresaActual);
    QImageReader lector(f.imagen);
    const QImage imagen = lector.read();
    // An unreadable or missing file ends with the reader's error and an empty background.
    if (imagen.isNull()) {
        Dialogos::MsgBox(QStringLiteral("Error Nº: ") + QString::number(lector.error()) +
                             QStringLiteral("\n\n") + lector.errorString(),
                         Dialogos::Icono::Critico, QStringLiteral("Cargar Imagen de Fondo"));
        return;
    }
    auto *pintada = fondo->scene()->addPixmap(QPixmap::fromImage(imagen));
    // One picture pixel a screen pixel, at the offsets in twips.
    const double escala = Twips::kPorPulgada / fondo->Dpi();
    // The scene is measured in twips, so at 96 dpi each picture pixel covers 1440 / 96 = 15 units.
    pintada->setScale(escala);
    pintada->setPos(numeroDe(m_x), numeroDe(m_y));
    // Keeps the picture behind the items at the default depth of 0.
    pintada->setZValue(-1);
}

// Shows the model as it stands, saved or not, on the background sheet, spaced as the chosen copy
// prints it.
void FRMFormato::CargarComprobante()
{
    LienzoFormato *fondo = m_lienzos[3];
    // Cleared before the early returns, so that an old preview does not remain when there is no
    // copy or no spacing for it.
    fondo->Limpio();
    if (m_copias->currentIndex() < 0)
        return;
    // The copy is identified by the text before the first semicolon of its row.
    const std::optional<DisenoFormato::Espaciado> espaciado =
        DisenoFormato::EspaciadoDeCopia(m_copias->currentText().section(u';', 0, 0), m_codigo);
    if (!espaciado)
        return;
    // The last header line lets FilaEnVista turn an element's line within its section into a row
    // of the whole page. The element itself is not changed.
    const int ultima = m_modelo.UltimaLineaCabeza();
    for (qsizetype i = 1; i < m_modelo.Elementos.size(); ++i) {
        const DisenoFormato::ElementoFormato &e = m_modelo.Elementos.at(i);
        if (!e.libre())
            fondo->Coloco(static_cast<int>(i), e,
                          DisenoFormato::FilaEnVista(e, ultima, *espaciado));
    }
}

// Prints one or two sample vouchers from the model as edited, asking first for the output. It
// repeats until the user says the print is right or cancels.
void FRMFormato::ImprimirComprobante()
{
    if (m_copias->currentIndex() < 0)
        return;
    m_imprimirComprobante->setEnabled(false);
    // Enables the button again on each way out, including the early returns. It is disabled
    // meanwhile because the dialogs keep processing events and a second click could start another
    // print.
    struct Habilito
    {
        QPushButton *b;
        ~Habilito() { b->setEnabled(true); }
    } habilito{m_imprimirComprobante};
    const QString imagen = m_imagen->text().trimmed();
    int comprobantes = 1;
    if (Dialogos::MsgBox(QStringLiteral("Desea imprimir dos comprobantes para controlar el salto "
                                        "de pagina."),
                         Dialogos::Icono::Pregunta, kTituloPrueba,
                         Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si) {
        comprobantes = 2;
        // Asked only for two vouchers with an image. Any answer but "Aceptar" ends the test before
        // anything is printed.
        if (!imagen.isEmpty() &&
            Dialogos::MsgBox(QStringLiteral("Si desea controlar el salto de pagina se recomienda "
                                            "hacerlo sin la imagen de fondo, una vez terminada "
                                            "las pruebas agregue la imagen de fondo al formato "
                                            "del comprobante."),
                             Dialogos::Icono::Informacion, kTituloPrueba,
                             Dialogos::Botones::AceptarCancelar,
                             Dialogos::Respuesta::Cancelar) != Dialogos::Respuesta::Aceptar)
            return;
    }
    // Two conditions: no country is set in DatosGenerales, and the type is one of the four in
    // kConBarras. The sample text and the barcode slots below depend on both.
    const bool barras =
        DatosGenerales.PAIS.trimmed().isEmpty() && kConBarras.contains(m_tipoEditado);
    if (barras)
        Dialogos::MsgBox(QStringLiteral("Para simular la impresión del Código de Barras de la "
                                        "AFIP, si se incluyo en el comprobante, se asumirá el "
                                        "valor:\n\n") +
                             kBarrasDeMuestra +
                             QStringLiteral("\n\nCUIT=11111111111\nTipo de Comprobante=01\n"
                                            "Sucursal=2222\nCAI/CAE=33333333333333\n"
                                            "Vencimiento CAI/CAE=31/12/2011\nDígito "
                                            "Verificador=5"),
                         Dialogos::Icono::Informacion, kTituloPrueba);
    // The global works as a mailbox: it is set before the dialog and holds "ACEPTAR" afterwards if
    // the user went ahead. Any other value ends the test.
    CodigoConsulta = QStringLiteral("Y");
    {
        FRMSalida salida(this);
        salida.exec();
    }
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    // A copy, so the page numbers reset below do not reach ListadoGlobal.
    RegistroListado r = ListadoGlobal;
    // A test voucher prints whole, from its first page.
    r.HojaActual = 0;
    r.DesdeHoja = 0;
    // Only the image path is taken from here; the position is read from the boxes when each
    // voucher is printed.
    const FilaFormato::Fondo fondo = FilaFormato::DesarmoFondo(
        FilaFormato::FuncionFondo({imagen, 0, 0}, DirectorioEmpresaActual),
        DirectorioEmpresaActual);
    const std::optional<DisenoFormato::Espaciado> espaciado =
        DisenoFormato::EspaciadoDeCopia(m_copias->currentText().section(u';', 0, 0), m_codigo);
    if (!espaciado)
        return;
    RutinasDorsel::FormatoComprobante formato;
    // Turns the rows of the unsaved model into the structure the line builder needs, with the
    // number of lines of each section.
    RutinasDorsel::InterpretoFormato(m_modelo.FilasDePrueba(), formato);
    if (!kConBarras.contains(m_tipoEditado))
        EncriptaBarras::FuenteBarrasActual.clear();
    const QString textoBarras =
        barras
            ? EncriptaBarras::ArmoTextoBarras(kBarrasDeMuestra, EncriptaBarras::FuenteBarrasActual,
                                              DatosGenerales.PAIS, DatosGenerales.NMOD)
            : QString();
    // Narrower than kConBarras: "FO" can carry a barcode but gets no reason legend.
    const bool leyenda =
        QStringList{QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("ND")}.contains(
            m_tipoEditado);
    do {
        // Each pass opens the listing anew, so a repeat prints a complete test.
        RutinasImpresion::AbroListado(r);
        if (r.Cancelado)
            return;
        bool conNombre = false;
        const auto imprimo = [&](const QString &linea, const QString &antes,
                                 const QString &despues) {
            // Notes whether any line printed so far holds the sample company name; the line after
            // the foot depends on it.
            conNombre = conNombre || linea.contains(QLatin1String("Nombre de la Empresa"));
            return RutinasImpresion::ImprimoLineaFormato(r, linea, antes, despues);
        };
        const auto blancas = [&](int cuantas) {
            // A zero or negative count prints nothing and succeeds, which matters where the count
            // is a difference.
            for (int i = 0; i < cuantas; ++i)
                if (!imprimo({}, {}, {}))
                    return false;
            return true;
        };
        // Prints one section from sample values and reports in impresas how many lines came out.
        // False means a line could not be printed, and the voucher stops there.
        const auto seccion = [&](QChar letra, int hasta, bool soloConTexto, int &impresas) {
            QStringList etiquetas;
            QList<double> numeros;
            m_modelo.ValoresDeMuestra(letra, etiquetas, numeros);
            // The items section has neither legend nor barcode; both belong to the header and the
            // foot.
            if (letra != u'I' && leyenda)
                RutinasDorsel::CargoLeyendaMotivo(QStringLiteral("10"), QString(letra), etiquetas);
            if (barras && letra != u'I')
                etiquetas[letra == u'C' ? 48 : 31] = textoBarras;
            QString nombre(letra);
            const qsizetype cantidad = letra == u'C'   ? formato.Cabeza.size()
                                       : letra == u'I' ? formato.Items.size()
                                                       : formato.Pie.size();
            RutinasDorsel::LineasImpresion salida;
            RutinasDorsel::ArmoLineasImpresion(static_cast<int>(cantidad), nombre, formato, salida,
                                               numeros, numeros, etiquetas);
            impresas = 0;
            // Lines are numbered from 1, in step with the two control lists printed before and
            // after each.
            for (int n = 1; n <= hasta; ++n) {
                // Used for the items: blank lines are neither printed nor counted, and the caller
                // fills the rest of the section with blank lines.
                if (soloConTexto && salida.Lineas[n].trimmed().isEmpty())
                    continue;
                if (!imprimo(salida.Lineas[n], salida.Control[1][n], salida.Control[2][n]))
                    return false;
                ++impresas;
            }
            return true;
        };
        for (int v = 0; v < comprobantes && !r.Cancelado; ++v) {
            RutinasImpresion::ImprimoImagenFondo(r, fondo.imagen, numeroDe(m_x), numeroDe(m_y));
            int impresas = 0;
            // Reset for each voucher, so that the second one decides for itself whether the
            // company name is missing.
            conNombre = false;
            // The parts run in paper order and the first failure stops the rest. With room for 20
            // items and 3 printed, 17 blank lines follow. The line after the foot, the company
            // name or a blank, is the first of the gap before the next header, so a gap of 6
            // leaves 5 more.
            if (!seccion(u'C', formato.MaximoCabeza, false, impresas) ||
                !blancas(espaciado->cabezaItems) ||
                !seccion(u'I', formato.MaximoItems, true, impresas) ||
                !blancas(espaciado->items - impresas) ||
                !seccion(u'P', formato.MaximoPie, false, impresas) ||
                !imprimo(conNombre ? QString() : DatosGenerales.NombreEmpresa.trimmed(), {}, {}) ||
                !blancas(espaciado->pieCabeza - 1))
                break;
        }
        // Comes after all vouchers of the pass and may itself set Cancelado, in which case the
        // user is not asked about the result.
        RutinasImpresion::PreparoImpresoraWindows(r, false);
        if (r.Cancelado)
            return;
    } while (!RutinasDorsel::PreguntoImpresionCorrecta(kTituloPrueba));
}

// Gives the six section canvases their keyboard commands. Keys with no meaning here go on to the
// dialog's normal handling.
bool FRMFormato::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    for (int s = 0; s < 3; ++s)
        for (LienzoFormato *l : {m_lienzos[s], m_letras[s]}) {
            if (objeto != l)
                continue;
            const QChar origen = l == m_lienzos[s] ? QChar(u'C') : QChar(u'L');
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            const bool enter = RutinasGenerales::EsEnter(evento);
            // Procesar picks its canvas from m_seccion, so it has to match the canvas that
            // received the key.
            m_seccion = s;
            // On a panel, Enter opens its properties and Delete deletes it; on the canvas,
            // Enter and Insert make a new one at line 1, column 1.
            if (m_seleccion == l && l->Seleccionado() > 0 && (enter || tecla == Qt::Key_Delete)) {
                // Returning true consumes the key; an Enter that reached the dialog could press
                // its default button instead.
                Procesar(origen, enter ? QStringLiteral("M") : QStringLiteral("E"));
                return true;
            }
            // Delete without a selected panel matches neither test and is passed on.
            if (enter || tecla == Qt::Key_Insert) {
                Procesar(origen, QStringLiteral("N"));
                return true;
            }
        }
    return QDialog::eventFilter(objeto, evento);
}
