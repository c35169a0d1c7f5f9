/*
 * Runs the dialog that maintains eight families of voucher settings, one per tab, all stored as
 * key and text rows of one table. The tab index drives everything: it picks the key prefix, the
 * list, the fields to clear and the routine that saves or deletes. CargoLista reads a family into
 * m_filas and the list, muestroFila spreads the chosen row over the controls, and Acepto collects
 * them again through grabo. Saves hand over the row as it was read, so that a change made
 * meanwhile by another workstation is noticed; releoFila then shows the new state.
 */
#include "FRMComprobantes.h"

#include "Auditoria.h"
#include "Bloqueos.h"
#include "CajaDeTexto.h"
#include "CodigosComprobante.h"
#include "CodigosEstadisticas.h"
#include "ComboMultiColumna.h"
#include "CondicionesVenta.h"
#include "Conexiones.h"
#include "ConsultaCuentasFondos.h"
#include "CopiasComprobante.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "FRMSalida.h"
#include "ImpresionWindows.h"
#include "LineasFormato.h"
#include "ListasTablas.h"
#include "Numeraciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RestriccionesUsuarios.h"
#include "RutinasDorselCamposFormato.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselFormatos.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinFondos.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

namespace {

// What the list needs to know of one tab's rows: which keys to ask for and how to show them. Keys
// are the five characters of the prefix followed by the code, and the code below cuts them at
// offset 5.
struct Familia
{
    const char *prefijo;
    int anchoClave; // key characters after the prefix that the list shows
    int altoLista;  // pixels
};
// Indexed by the tab's position, so the order must be that of the addTab calls in the constructor.
// The key widths are the sums of the code's parts: "SI091" has kind 2, branch 4 and letter or
// jurisdiction up to 2, which makes 8; "SI641" has format 1, sector 1 and sequence 3, which makes
// 5.
constexpr Familia kFamilias[] = {{"SI081", 2, 94},  {"SI121", 2, 94},  {"SI181", 3, 214},
                                 {"SI091", 8, 169}, {"SI641", 5, 109}, {"SI141", 4, 109},
                                 {"SI241", 2, 214}, {"SI251", 2, 214}};

// Shared by the tab's caption and by messages that belong to the codes whichever routine raises
// them.
const QString kTituloCodigos = QStringLiteral("Códigos de Comprobantes");

// Hands the control back with its own type, so that creating, naming and storing it fit in one
// expression. `indice` tells apart the members of a repeated group, such as the 36 instalment
// fields.
template <class T> T *nombrado(T *control, const QString &nombre, int indice = -1)
{
    control->setObjectName(NombreIndice(nombre, indice));
    return control;
}

// A text field of `largo` characters; `patron` limits what may be typed (digits, a sign ...).
EditTexto *campo(QWidget *padre, const QString &nombre, int largo, const QString &patron = {},
                 int indice = -1)
{
    // The length limit and the pattern work together: the pattern says which characters and in
    // what order, the length how many in total. The validator is a child of the field and is
    // destroyed with it.
    auto *t = nombrado(new EditTexto(padre), nombre, indice);
    t->setMaxLength(largo);
    if (!patron.isEmpty())
        t->setValidator(new QRegularExpressionValidator(QRegularExpression(patron), t));
    return t;
}

// cifras(3) gives "[0-9]{0,3}"; the lower bound of 0 lets the field be left blank.
QString cifras(int largo)
{
    return QStringLiteral("[0-9]{0,%1}").arg(largo);
}

// Takes "12", "-5,25" or "100.00", and also a blank. With the sign, three digits and two decimals
// a value could reach 7 characters, but its fields stop at 6, so "-100.0" is the longest form of
// that discount.
const QString kPorcentaje = QStringLiteral("-?[0-9]{0,3}([.,][0-9]{0,2})?");

QCheckBox *casilla(QWidget *padre, const QString &nombre, const QString &titulo)
{
    return nombrado(new QCheckBox(titulo, padre), nombre);
}

double numero(const EditTexto *t)
{
    QString texto = t->text().trimmed();
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return texto.toDouble();
}

// The inverse of numero for display: 12.5 goes through "12.50" to "12.5" and 10 through "10.00" to
// "10". The pattern is tied to the end of the text, so the zeros of "100" before the point stay.
// Zero shows as a blank field, which numero reads back as 0.
QString textoNumero(double valor)
{
    return valor == 0 ? QString()
                      : QString::number(valor, 'f', 2)
                            .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// Disabling also empties the control, so that a value that does not apply is neither shown nor
// saved. Enabling it again does not bring the old value back. Emptying a check box or a combo
// emits its change signal, so the slots connected to it run inside this call.
void habilito(QWidget *w, bool si)
{
    w->setEnabled(si);
    if (si)
        return;
    if (auto *c = qobject_cast<QCheckBox *>(w))
        c->setChecked(false);
    else if (auto *e = qobject_cast<EditTexto *>(w))
        e->clear();
    else if (auto *l = qobject_cast<ComboMultiColumna *>(w))
        l->setValor(QStringLiteral(" "));
}

using Campos::Tipo;

// A field of a page: on the inner page and in the frame named, beside the field before it.
Campos::Campo en(Tipo tipo, const char *nombre, const char *etiqueta = "", int largo = 0,
                 const QString &marco = {}, const QString &pestania = {}, bool alLado = false)
{
    // Labels are read as UTF-8 because they carry accents, while control names are plain ASCII.
    // Members not named here keep the defaults of Campos::Campo.
    return Campos::Campo{.nombre = QLatin1String(nombre),
                         .etiqueta = QString::fromUtf8(etiqueta),
                         .tipo = tipo,
                         .largo = largo,
                         .alLado = alLado,
                         .marco = marco,
                         .pestania = pestania};
}

// A control of the window's own among the fields, over the rows of its block.
Campos::Campo propio(const QString &nombre, const QString &pestania,
                     std::function<QWidget *()> crear, int bloque = 0)
{
    return Campos::Campo{.nombre = nombre,
                         .tipo = Tipo::Propio,
                         .bloque = bloque,
                         .pestania = pestania,
                         .crear = std::move(crear)};
}

// The table's combo of "text;value" entries, the value in the second column.
ComboMultiColumna *listo(const Campos::Tabla &t, const QString &nombre,
                         const QStringList &entradas = {})
{
    // Most entries end in a one-character value, and a blank one stands for "none" or "both": "No
    // Mueve; " has the value " ". Without entries nothing is selected and the caller fills the
    // combo afterwards.
    auto *c = t.Control<ComboMultiColumna>(nombre);
    c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    c->setColumnasVisibles(1);
    for (const QString &e : entradas)
        c->AddItem(e);
    c->setCurrentIndex(entradas.isEmpty() ? -1 : 0);
    return c;
}

// The table's text field, limited to what `patron` lets be typed.
EditTexto *valido(const Campos::Tabla &t, const QString &nombre, const QString &patron)
{
    // The length given in the field's description still applies; the pattern comes on top of it.
    auto *e = t.Control<EditTexto>(nombre);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(patron), e));
    return e;
}

// A panel that is a tab page keeps the page's margins.
Campos::Panel *pagina(Campos::Panel *panel)
{
    panel->layout()->unsetContentsMargins();
    return panel;
}

// The fields of each inner page stand at its top.
void alTope(const Campos::Tabla &t, const QTabWidget &pestanias)
{
    // The stretch goes after what the page's layout already holds, so this has to run once the
    // table has placed its fields. Pages are found by their tab caption, the same text the fields
    // name as their page.
    for (int i = 0; i < pestanias.count(); ++i)
        if (QWidget *pagina = t.Pagina(pestanias.tabText(i)))
            if (auto *v = qobject_cast<QBoxLayout *>(pagina->layout()))
                v->addStretch();
}

} // namespace

// Builds the pages first, then the common frame around them, and loads data last. The window's own
// slots are connected at the very end, so filling the tabs and the first list does not run them;
// cambioTab is called by hand instead to show the first tab.
FRMComprobantes::FRMComprobantes(QWidget *parent)
    : QDialog(parent), ListasTablas::Controles(this, QStringLiteral("SSTab1")),
      m_probar(new QPushButton(QStringLiteral("&Probar Formato"), this)),
      m_copiar(new QPushButton(QStringLiteral("Copiar &Formato"), this)),
      m_asistente(new QPushButton(QStringLiteral("A&sistente"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMComprobantes"));
    setWindowTitle(QStringLiteral("Comprobantes"));
    nombrado(m_probar, QStringLiteral("CMDProbar"));
    nombrado(m_copiar, QStringLiteral("CMDCopiar"));
    nombrado(m_asistente, QStringLiteral("CMDAsistente"));

    // Each family's fields scroll within their page, so that the tallest fits a laptop's screen
    // with the list and the buttons.
    const auto pagina = [this](QWidget *campos, const QString &titulo) {
        m_tabs->addTab(Campos::Desplazable(campos), titulo);
    };
    // The order of these eight calls fixes the tab indexes that kFamilias, the tab constants and
    // the user's blocking options rely on. A page inserted in the middle would shift all three.
    pagina(armoCondiciones(), QStringLiteral("Condiciones Compra-Venta"));
    pagina(armoCodigos(), kTituloCodigos);
    pagina(armoEstadisticas(), QStringLiteral("Actualización de Estadísticas"));
    pagina(armoNumeraciones(), QStringLiteral("Numeraciones"));
    pagina(armoFormatos(), QStringLiteral("Formato de Comprobantes"));
    pagina(armoCopias(), QStringLiteral("Copias de Comprobantes"));
    pagina(armoOperacion(m_venta, OperacionVenta), QStringLiteral("Tipo de Operación Venta"));
    pagina(armoOperacion(m_compra, OperacionCompra), QStringLiteral("Tipo de Operación Compra"));

    Armo(*this, {m_probar, m_copiar, m_asistente});

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // Padding gives the text at least kLargoBloqueos characters even when the user has no stored
    // options or a shorter set, so that the position of a tab can be looked up in it.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("TT"), PerfilUsuario)
                     .leftJustified(kLargoBloqueos, QLatin1Char('N'));
    // The condition combo of the codes tab is not refilled on a tab change; it is loaded here and
    // again after a condition is saved or deleted.
    CargoCondVenta();
    cambioTab();
    // The tallest family's fields and list scroll on a laptop's screen, the buttons in view.
    Campos::AjustoAPantalla(*this);

    // From here on a tab change clears and reloads by itself, and moving through the list fills
    // the fields.
    connect(m_tabs, &QTabWidget::currentChanged, this, &FRMComprobantes::cambioTab);
    connect(m_lista, &QListWidget::currentRowChanged, this, &FRMComprobantes::muestroFila);
    connect(m_lista, &QListWidget::itemDoubleClicked, this,
            [this] { RutinasGenerales::PasoSiguienteControl(this); });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMComprobantes::Acepto);
    connect(m_eliminar, &QPushButton::clicked, this, &FRMComprobantes::Elimino);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_probar, &QPushButton::clicked, this, &FRMComprobantes::Listado);
    connect(m_copiar, &QPushButton::clicked, this, &FRMComprobantes::CopioFormato);
    // The assistant works on the same format rows, so the list is read again when its dialog
    // reports success.
    connect(m_asistente, &QPushButton::clicked, this, [this] {
        if (Ventanas::AbroDialogo(this, QStringLiteral("FRMFormato")))
            CargoLista();
    });
}

// Describes the fields as data, lets Campos::Tabla create them and then fetches each control by
// its name. A name must therefore be the same in the description and in the Control call. The
// instalments and the alternative payments are grids built by their own methods and handed in as
// functions.
QWidget *FRMComprobantes::armoCondiciones()
{
    Condicion &c = m_cond;
    auto *p = new QWidget(m_tabs);
    c.paginas = nombrado(new QTabWidget(p), QStringLiteral("SSTabCuotas"));
    const QString basicos = QStringLiteral("Datos Básicos");
    // The table is a member and not a local, because it is consulted after this method returns.
    // The 36 instalments are split as 0 to 23 on the first page and 24 to 35 on the second; the
    // upper bounds are exclusive.
    m_camposCondicion = std::make_unique<Campos::Tabla>(
        p,
        std::vector<Campos::Campo>{
            en(Tipo::Texto, "TXTCodigoCond", "Código", 2, {}, basicos),
            en(Tipo::Texto, "TXTDescripcionCond", "Descripción", 30, {}, basicos),
            en(Tipo::Casilla, "CHKSaldoCero", "Generar Saldo Cero en Cuenta Corriente", 0, {},
               basicos),
            en(Tipo::Casilla, "CHKFormaPago", "Ingresa Forma de Pago", 0, {}, basicos),
            en(Tipo::Combo, "COMDocumentacion", "Documentación", 0, {}, basicos),
            en(Tipo::Giro, "SPNCuotasDocumentadas", "Cantidad de Cuotas", 0, {}, basicos),
            en(Tipo::Casilla, "CHKNoControla", "No Controlar Crédito", 0, {}, basicos),
            en(Tipo::Combo, "COMTipoCondicion", "Tipo de condición", 0, {}, basicos),
            en(Tipo::Casilla, "CHKRetencionIva",
               "Condición de compra contado para la retención de IVA", 0, {}, basicos),
            en(Tipo::Texto, "TXTRecargo", "Recargo o Descuento Global", 6, {}, basicos),
            propio(QStringLiteral("FRAPagoAlternativo"), basicos,
                   [this] { return armoAlternativo(); }),
            propio(QStringLiteral("PNLCuotas1"), QStringLiteral("Cuotas 1 de 2"),
                   [this] { return armoCuotas(0, 24, true); }),
            propio(QStringLiteral("PNLCuotas2"), QStringLiteral("Cuotas 2 de 2"),
                   [this] { return armoCuotas(24, 36, false); })},
        c.paginas);
    auto *v = new QVBoxLayout(p);
    v->addWidget(c.paginas);
    // Every field is on an inner page: the table's own grid stays empty.
    v->addLayout(m_camposCondicion->Disposicion());
    alTope(*m_camposCondicion, *c.paginas);
    const Campos::Tabla &t = *m_camposCondicion;
    c.codigo = t.Control<EditTexto>(QStringLiteral("TXTCodigoCond"));
    c.descripcion = t.Control<EditTexto>(QStringLiteral("TXTDescripcionCond"));
    c.saldoCero = t.Control<QCheckBox>(QStringLiteral("CHKSaldoCero"));
    c.formaPago = t.Control<QCheckBox>(QStringLiteral("CHKFormaPago"));
    // The values after the semicolon are the characters the condition's row stores, so an entry
    // may be reworded but its value may not change.
    c.documentacion =
        listo(t, "COMDocumentacion",
              {QStringLiteral("No Documentado; "), QStringLiteral("Varios Documentos;C"),
               QStringLiteral("Un Solo Documento;D")});
    c.documentadas = t.Control<QSpinBox>(QStringLiteral("SPNCuotasDocumentadas"));
    c.documentadas->setRange(0, CondicionesVenta::kCuotas);
    c.noControla = t.Control<QCheckBox>(QStringLiteral("CHKNoControla"));
    c.tipo =
        listo(t, "COMTipoCondicion",
              {QStringLiteral("Venta;V"), QStringLiteral("Compra;C"), QStringLiteral("Ambas; ")});
    c.retencionIva = t.Control<QCheckBox>(QStringLiteral("CHKRetencionIva"));
    c.recargo = valido(t, "TXTRecargo", kPorcentaje);
    c.recargo->setToolTip(QStringLiteral("El signo negativo (-) indicará un descuento"));
    // The keyboard goes through the instalments as if the three pages were one: Tab alone
    // would pass over the fields of the pages behind.
    RutinasGenerales::PestaniasSiguenAlFoco(*c.paginas);

    // A condition that is not documented has no instalment count, so the count goes to 0 before
    // the box is disabled. `c` refers to the member m_cond, not to a local, and so outlives this
    // method.
    connect(c.documentacion, &QComboBox::currentIndexChanged, this, [&c] {
        const bool documentado = c.documentacion->Valor() != QLatin1String(" ");
        if (!documentado)
            c.documentadas->setValue(0);
        c.documentadas->setEnabled(documentado);
    });
    const bool paraguay = DatosGenerales.PAIS == QLatin1String("P");
    c.retencionIva->setVisible(paraguay);
    // The withholding switch concerns purchases: choosing "Venta" disables and clears it, while
    // "Compra" and "Ambas" leave it available.
    connect(c.tipo, &QComboBox::currentIndexChanged, this,
            [&c] { habilito(c.retencionIva, c.tipo->Valor() != QLatin1String("V")); });
    return p;
}

// The alternative payments: three numbered rows of days and discount under their headings, a
// grid the kit has no rows of captions for.
QWidget *FRMComprobantes::armoAlternativo()
{
    // The widgets are kept in m_cond, where LimpioCampos, muestroFila and graboCondicion reach
    // them by index. The index runs from 0 to 2 and the caption beside it from 1 to 3.
    Condicion &c = m_cond;
    auto *alternativo = new QGroupBox(QStringLiteral("Pago Alternativo"));
    auto *ga = new QGridLayout(alternativo);
    ga->addWidget(new QLabel(QStringLiteral("Días"), alternativo), 0, 1);
    ga->addWidget(new QLabel(QStringLiteral("Descuento"), alternativo), 0, 2);
    for (int a = 0; a < 3; ++a) {
        c.diasAlt[a] = campo(alternativo, QStringLiteral("TXTDiasAlt"), 3, cifras(3), a);
        c.descuentoAlt[a] =
            campo(alternativo, QStringLiteral("TXTDescuentoAlt"), 6, kPorcentaje, a);
        ga->addWidget(new QLabel(QString::number(a + 1), alternativo), a + 1, 0);
        ga->addWidget(c.diasAlt[a], a + 1, 1);
        ga->addWidget(c.descuentoAlt[a], a + 1, 2);
    }
    return alternativo;
}

// The instalments from `desde` to `hasta`: numbered rows of days and percentage, six to a
// column under their headings, a grid the kit has no rows of captions for; the first page
// with the automatic load.
QWidget *FRMComprobantes::armoCuotas(int desde, int hasta, bool conCarga)
{
    // Fills the slots of m_cond.dias and m_cond.porcentaje from `desde` up to but not including
    // `hasta`. Both calls together must cover all 36, since clearing, showing and saving go
    // through the whole arrays without checking for a missing field.
    Condicion &c = m_cond;
    auto *pagina = new QWidget;
    auto *g = new QGridLayout(pagina);
    g->setContentsMargins(0, 0, 0, 0);
    // Adding 5 before dividing rounds up, so a partly filled column still gets its headings: 24
    // instalments give 29 / 6 = 4 columns and 12 give 17 / 6 = 2. Each column takes three cells of
    // the grid: number, days and percentage.
    for (int columna = 0; columna < (hasta - desde + 5) / 6; ++columna) {
        g->addWidget(new QLabel(QStringLiteral("Días"), pagina), 0, columna * 3 + 1);
        g->addWidget(new QLabel(QStringLiteral("Porcentaje"), pagina), 0, columna * 3 + 2);
    }
    for (int i = desde; i < hasta; ++i) {
        const int k = i - desde;
        // Instalment index 31 on the second page has k = 7, so it falls on row 1 of the second
        // block, whose cells start at grid column 3; its caption reads 32. Row 0 of the grid holds
        // the headings, hence the + 1 below.
        const int fila = k % 6, columna = (k / 6) * 3;
        c.dias[i] = campo(pagina, QStringLiteral("TXTDias"), 3, cifras(3), i);
        c.porcentaje[i] = campo(pagina, QStringLiteral("TXTPorcentaje"), 6, kPorcentaje, i);
        // Lets eventFilter catch the double click that puts the remaining share into the field.
        c.porcentaje[i]->installEventFilter(this);
        g->addWidget(new QLabel(QString::number(i + 1), pagina), fila + 1, columna);
        g->addWidget(c.dias[i], fila + 1, columna + 1);
        g->addWidget(c.porcentaje[i], fila + 1, columna + 2);
    }
    if (conCarga) {
        c.vencimiento =
            casilla(pagina, QStringLiteral("CHKVencimiento"),
                    QStringLiteral("Tomar la fecha de vencimiento como base para las cuotas"));
        c.cantidad = campo(pagina, QStringLiteral("TXTCargaAutomatica"), 2, cifras(2));
        auto *ejecutar = nombrado(new QPushButton(QStringLiteral("&Ejecutar"), pagina),
                                  QStringLiteral("CMDEjecutar"));
        // In a dialog a push button is an automatic default, so Enter in a field could run the
        // automatic load and overwrite the instalments.
        ejecutar->setAutoDefault(false);
        connect(ejecutar, &QPushButton::clicked, this, &FRMComprobantes::cargaAutomatica);
        auto *carga = new QHBoxLayout;
        carga->addWidget(new QLabel(QStringLiteral("Carga Automática"), pagina));
        carga->addWidget(c.cantidad);
        carga->addWidget(ejecutar);
        carga->addStretch();
        // The six instalment rows end at grid row 6. The span of 12 cells is the width of the
        // first page's four columns of three.
        g->addWidget(c.vencimiento, 8, 0, 1, 12);
        g->addLayout(carga, 9, 0, 1, 12);
    }
    // An empty row takes the spare height, which keeps the instalment rows together at the top.
    g->setRowStretch(10, 1);
    return pagina;
}

QWidget *FRMComprobantes::armoCodigos()
{
    // Same scheme as the conditions page: the description creates the fields and the Control calls
    // collect them in m_cod. Several labels and some fields depend on the country code, read once
    // at the start. The signals connected at the end let the voucher kind and the stock movement
    // decide which options can be used.
    Codigo &c = m_cod;
    const QString pais = DatosGenerales.PAIS;
    auto *p = new QWidget(m_tabs);
    c.paginas = nombrado(new QTabWidget(p), QStringLiteral("SSTabCodigos"));
    const QString uno = QStringLiteral("&Comprobantes 1 de 2");
    const QString dos = QStringLiteral("&Comprobantes 2 de 2");
    // The document type is asked for a blank country code and for "R"; for other countries the
    // combo is created all the same, so that m_cod.tipoDocumento is valid, and hidden below.
    const bool conDocumento = pais.trimmed().isEmpty() || pais == QLatin1String("R");
    m_camposCodigo = std::make_unique<Campos::Tabla>(
        p,
        std::vector<Campos::Campo>{
            en(Tipo::Texto, "TXTCodigo", "Código", 2, {}, uno),
            en(Tipo::Texto, "TXTDescripcion", "Descripción", 15, {}, uno),
            en(Tipo::Combo, "COMTipo", "Tipo", 0, {}, uno),
            en(Tipo::Giro, "SPNNumeracion", "Numeración", 0, {}, uno),
            en(Tipo::Giro, "SPNCertificados", "Numeración certificados de retención", 0, {}, uno),
            en(Tipo::Texto, "TXTImpresion", "Impresión", 1, {}, uno),
            en(Tipo::Combo, "COMStock", "Stock", 0, {}, uno),
            en(Tipo::Casilla, "CHKPPP", "Actualizar P.P.P.", 0, {}, uno),
            en(Tipo::Casilla, "CHKUltimaCompra", "Actualizar Precio Ultima Compra", 0, {}, uno),
            en(Tipo::Casilla, "CHKCostoSalida", "Incluir en Listado de Costo de Salida", 0, {},
               uno),
            en(Tipo::Casilla, "CHKSubdiarioIva",
               pais == QLatin1String("R") ? "Incluir en Registro Vtas/Cpras"
                                          : "Incluir en Subdiario de I.V.A.",
               0, {}, uno),
            en(Tipo::Casilla, "CHKSubdiarioClientes", "Incluir en Subdiario Clientes/Proveedores",
               0, {}, uno),
            en(Tipo::Casilla, "CHKDiferencia", "NC o ND por Diferencia de Precio", 0, {}, uno),
            en(Tipo::Casilla, "CHKGrupoFacturas", "Grupo de Facturas", 0, {}, uno),
            en(Tipo::Casilla, "CHKNoDiscrimina", "No Discriminar I.V.A. en el Comprobante", 0, {},
               uno),
            en(Tipo::Texto, "TXTEstadoPedido", "Estado del Pedido", 2, {}, uno),
            en(Tipo::Combo, "COMTipoDocumento",
               pais.trimmed().isEmpty() ? "Tipo Comprobante" : "Tipo Documento", 0, {}, uno),
            en(Tipo::Combo, "COMCondVenta", "Condición Venta", 0, {}, uno),
            en(Tipo::Boton, "CMDOtrosSistemas", "Códigos otros Sistemas", 0, {}, uno),
            en(Tipo::Combo, "COMDireccionEst", "Actualización Estadísticas", 0, {}, dos),
            en(Tipo::Texto, "TXTGrupoEst", "Código", 2, {}, dos),
            en(Tipo::Texto, "TXTCodigoValor", "Código de valor", 2, {}, dos),
            en(Tipo::Texto, "TXTCuentaFondos", "Cuenta", 12, {}, dos),
            en(Tipo::Texto, "TXTImputacion", "Imputación", 12, {}, dos),
            en(Tipo::Combo, "COMAsiento", "Generación de Asiento", 0, {}, dos),
            en(Tipo::Texto, "TXTCodigoAsiento", "Código", 2, {}, dos),
            en(Tipo::Combo, "COMComisionVentas", "Comisiones por Ventas", 0, {}, dos),
            en(Tipo::Combo, "COMComisionCobranzas", "Comisiones por Cobranzas", 0, {}, dos),
            en(Tipo::Combo, "COMMoneda", "Moneda de Origen", 0, {}, dos),
            en(Tipo::Texto, "TXTDepEntrada", "Depósitos: Entrada", 2, {}, dos),
            en(Tipo::Texto, "TXTDepSalida", "Depósitos: Salida", 2, {}, dos),
            en(Tipo::Combo, "COMFlujo", "Código Estado de Flujo Efectivo", 0, {}, dos)},
        c.paginas);
    auto *v = new QVBoxLayout(p);
    v->addWidget(c.paginas);
    v->addLayout(m_camposCodigo->Disposicion());
    alTope(*m_camposCodigo, *c.paginas);
    Campos::Tabla &t = *m_camposCodigo;
    c.codigo = t.Control<EditTexto>(QStringLiteral("TXTCodigo"));
    c.descripcion = t.Control<EditTexto>(QStringLiteral("TXTDescripcion"));
    c.tipo = listo(t, "COMTipo");
    RutinasSarvel::CargoComboTiposComprobante(*c.tipo, 2);
    c.numeracion = t.Control<QSpinBox>(QStringLiteral("SPNNumeracion"));
    c.certificados = t.Control<QSpinBox>(QStringLiteral("SPNCertificados"));
    for (QSpinBox *s : {c.numeracion, c.certificados})
        s->setRange(1, 8);
    c.impresion = t.Control<EditTexto>(QStringLiteral("TXTImpresion"));
    c.stock = listo(t, "COMStock",
                    {QStringLiteral("No Mueve; "), QStringLiteral("Transferencia;T"),
                     QStringLiteral("Entrada;E"), QStringLiteral("Salida;S")});
    c.ppp = t.Control<QCheckBox>(QStringLiteral("CHKPPP"));
    c.ultimaCompra = t.Control<QCheckBox>(QStringLiteral("CHKUltimaCompra"));
    c.costoSalida = t.Control<QCheckBox>(QStringLiteral("CHKCostoSalida"));
    c.subdiarioIva = t.Control<QCheckBox>(QStringLiteral("CHKSubdiarioIva"));
    c.subdiarioClientes = t.Control<QCheckBox>(QStringLiteral("CHKSubdiarioClientes"));
    c.diferencia = t.Control<QCheckBox>(QStringLiteral("CHKDiferencia"));
    c.grupoFacturas = t.Control<QCheckBox>(QStringLiteral("CHKGrupoFacturas"));
    c.noDiscrimina = t.Control<QCheckBox>(QStringLiteral("CHKNoDiscrimina"));
    c.noDiscrimina->setVisible(pais == QLatin1String("P"));
    c.estadoPedido = t.Control<EditTexto>(QStringLiteral("TXTEstadoPedido"));
    c.tipoDocumento = listo(t, "COMTipoDocumento", CodigosComprobante::TiposDocumento(pais));
    // graboCodigo tests the combo's visibility before demanding a choice, so hiding it also lifts
    // that requirement.
    if (!conDocumento)
        t.Oculto(QStringLiteral("COMTipoDocumento"));
    c.condVenta = listo(t, "COMCondVenta");
    connect(t.Control<QPushButton>(QStringLiteral("CMDOtrosSistemas")), &QPushButton::clicked, this,
            [this] { Ventanas::AbroDialogo(this, QStringLiteral("FRMCodigosOtrosSist")); });
    c.direccionEst = listo(
        t, "COMDireccionEst",
        {QStringLiteral("No Actualizar; "), QStringLiteral("Sumar;+"), QStringLiteral("Restar;-")});
    c.grupoEst = t.Control<EditTexto>(QStringLiteral("TXTGrupoEst"));
    c.codigoValor = t.Control<EditTexto>(QStringLiteral("TXTCodigoValor"));
    c.cuentaFondos = t.Control<EditTexto>(QStringLiteral("TXTCuentaFondos"));
    c.imputacion = t.Control<EditTexto>(QStringLiteral("TXTImputacion"));
    c.asiento = listo(t, "COMAsiento",
                      {QStringLiteral("No Genera; "), QStringLiteral("Proveedores;P"),
                       QStringLiteral("Fondos;F"), QStringLiteral("Ventas;V"),
                       QStringLiteral("Proveedores y Fondos;O"),
                       QStringLiteral("Ventas y Fondos;Q"), QStringLiteral("Stock;S")});
    c.codigoAsiento = t.Control<EditTexto>(QStringLiteral("TXTCodigoAsiento"));
    const QStringList comisiones{QStringLiteral("No Calcula; "),
                                 QStringLiteral("Fecha de Emisión;E"),
                                 QStringLiteral("Fecha de Vencimiento;V")};
    c.comVentas = listo(t, "COMComisionVentas", comisiones);
    c.comCobranzas = listo(t, "COMComisionCobranzas", comisiones);
    c.moneda = listo(t, "COMMoneda",
                     {QStringLiteral("Local;L"), QStringLiteral("Extranjera;E"),
                      QStringLiteral("Pide al Ingresar; ")});
    c.depEntrada = t.Control<EditTexto>(QStringLiteral("TXTDepEntrada"));
    c.depSalida = t.Control<EditTexto>(QStringLiteral("TXTDepSalida"));
    c.flujo = listo(t, "COMFlujo");
    // Here the value comes in the first column, not in the second as in the other combos of the
    // page, so the columns are configured again after the load and both are shown. The blank code
    // is three characters wide, the form muestroFila falls back to.
    RutinasDorsel::CargoComboTablas(*c.flujo, QStringLiteral("91"), 3, 30, {});
    c.flujo->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    c.flujo->setColumnasVisibles(2);
    c.flujo->AddItem(QStringLiteral("   ;Ingreso Libre"));
    c.flujo->setCurrentIndex(0);

    // A new voucher kind decides all the options of the matrix; a new stock movement decides just
    // the switches and deposits that hang on stock.
    connect(c.tipo, &QComboBox::currentIndexChanged, this, &FRMComprobantes::AplicoMatrizOpciones);
    connect(c.stock, &QComboBox::currentIndexChanged, this, &FRMComprobantes::HabilitoDepositos);
    // `clicked` reacts to the user alone. The setChecked calls made while clearing or showing a
    // row do not come through here; those paths apply the whole matrix at their end.
    connect(c.subdiarioIva, &QCheckBox::clicked, this, [this] {
        const bool aplica = CodigosComprobante::MatrizDe(m_cod.tipo->Valor(), DatosGenerales.PAIS,
                                                         m_cod.subdiarioIva->isChecked())
                                .tipoDocumento;
        m_cod.tipoDocumento->setEnabled(aplica);
        if (!aplica)
            m_cod.tipoDocumento->setCurrentIndex(-1);
    });
    // The statistics code makes sense just with a direction, "+" or "-". When the matrix disables
    // the direction and so blanks it, this slot clears the code as well.
    connect(c.direccionEst, &QComboBox::currentIndexChanged, this, [&c] {
        habilito(c.grupoEst,
                 c.direccionEst->isEnabled() && c.direccionEst->Valor() != QLatin1String(" "));
    });
    // These four controls need events that a signal does not give: a right click opens a query for
    // the first three, and gaining the focus brings the inner page of the last one forward.
    for (QWidget *w :
         {static_cast<QWidget *>(c.codigoValor), static_cast<QWidget *>(c.cuentaFondos),
          static_cast<QWidget *>(c.imputacion), static_cast<QWidget *>(c.direccionEst)})
        w->installEventFilter(this);
    return p;
}

QWidget *FRMComprobantes::armoEstadisticas()
{
    // The list of statistics depends on the type, so it is refilled when the type changes. The
    // first load uses "V" because the type combo starts on its first entry, sales.
    auto *p = pagina(new Campos::Panel({en(Tipo::Texto, "TXTCodigoEst", "Código", 3),
                                        en(Tipo::Combo, "COMTipoEst", "Tipo"),
                                        en(Tipo::Combo, "COMPeriodicidad", "Periodicidad"),
                                        en(Tipo::Combo, "COMEstadistica", "Tipo de Estadística")}));
    const Campos::Tabla &t = p->TablaCampos();
    m_codEst = t.Control<EditTexto>(QStringLiteral("TXTCodigoEst"));
    m_tipoEst = listo(t, "COMTipoEst", {QStringLiteral("Ventas;V"), QStringLiteral("Compras;C")});
    m_periodicidad = listo(t, "COMPeriodicidad");
    RutinasDorsel::CargoComboPeriodicidad(*m_periodicidad);
    m_estadistica = listo(t, "COMEstadistica");
    RutinasDorsel::CargoComboEstadisticas(QStringLiteral("V"), *m_estadistica, false);
    connect(m_tipoEst, &QComboBox::currentIndexChanged, this, [this] {
        RutinasDorsel::CargoComboEstadisticas(m_tipoEst->Valor(), *m_estadistica, false);
    });
    return p;
}

QWidget *FRMComprobantes::armoNumeraciones()
{
    auto *p = pagina(new Campos::Panel(
        {en(Tipo::Combo, "COMTipoNumeracion", "Tipo de comprobante"),
         en(Tipo::Texto, "TXTSucursal", "Sucursal", 4), en(Tipo::Combo, "COMLetra", "Letra"),
         en(Tipo::Combo, "COMJurisdiccion", "Jurisdicción"),
         propio(QStringLiteral("PNLContadores"), {}, [this] { return armoContadores(); })}));
    const Campos::Tabla &t = p->TablaCampos();
    m_numTipo = listo(t, "COMTipoNumeracion");
    RutinasSarvel::CargoComboTiposComprobante(*m_numTipo, 1);
    // Kinds that have numbering rows of their own are appended after the loaded ones; the two
    // characters after the semicolon become the start of the row's key.
    for (const char *extra :
         {"REQUERIMIENTO;RQ", "PEDIDO DE COTIZACION;CO", "PLANILLA DE COMPRAS;PC",
          "REMITO ELECTRONICO;EE", "SOPORTE MAGNETICO RECE;CE", "ORDEN DE IMPORTACION;OI"})
        m_numTipo->AddItem(QString::fromLatin1(extra));
    m_numSucursal = valido(t, "TXTSucursal", cifras(4));
    m_letra = listo(
        t, "COMLetra",
        {QStringLiteral("Letra A;A"), QStringLiteral("Letra B;B"), QStringLiteral("Letra C;C"),
         QStringLiteral("Letra M;M"), QStringLiteral("Letra E;E"), QStringLiteral("Letra R;R"),
         QStringLiteral("Letra X;X"), QStringLiteral("Letra Z;Z"), QStringLiteral("Sin Letra; ")});
    m_jurisdiccion = t.Control<ComboMultiColumna>(QStringLiteral("COMJurisdiccion"));
    // Code first and name second, both shown, as in the cash flow combo.
    m_jurisdiccion->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    RutinasDorsel::CargoComboJurisdicciones(*m_jurisdiccion, false, false, true);
    m_jurisdiccion->setColumnasVisibles(2);
    // The kind decides whether the key ends in a letter or in a jurisdiction, so the two combos
    // follow it.
    connect(m_numTipo, &QComboBox::currentIndexChanged, this,
            &FRMComprobantes::aplicoLetraNumeracion);
    return p;
}

// The eight counters, numbered above each: a grid the kit has no rows of captions for.
QWidget *FRMComprobantes::armoContadores()
{
    // The fields land in m_contadores in the order the row stores them, so index 0 is the counter
    // captioned 1.
    auto *panel = new QWidget;
    auto *g = new QGridLayout(panel);
    g->setContentsMargins(0, 0, 0, 0);
    for (int n = 0; n < 8; ++n) {
        m_contadores[n] = campo(panel, QStringLiteral("TXTNumero"), 8, cifras(8), n);
        m_contadores[n]->setToolTip(QStringLiteral("Número del último comprobante ingresado."));
        // Two bands of four, each a row of captions over a row of fields: counter index 5 has its
        // caption at row 2, column 1 and its field at row 3, column 1.
        g->addWidget(new QLabel(QString::number(n + 1) + QStringLiteral("º"), panel), (n / 4) * 2,
                     n % 4);
        g->addWidget(m_contadores[n], (n / 4) * 2 + 1, n % 4);
    }
    return panel;
}

QWidget *FRMComprobantes::armoFormatos()
{
    // The type and code frames in a column beside the printed datum's frame.
    const QString tipo = QStringLiteral("Tipo de Comprobante");
    const QString codigo = QStringLiteral("Código");
    const QString linea = QStringLiteral("Dato a Imprimir");
    // Two nested panels stand side by side, the second one in block 1. The frames inside them are
    // what the page switches on and off as the user goes from choosing a format line to editing
    // it.
    auto *p = pagina(new Campos::Panel(
        {propio(QStringLiteral("PNLFormatoCodigo"), {},
                [tipo, codigo] {
                    return new Campos::Panel(
                        {en(Tipo::Combo, "COMTipoFormato", "", 0, tipo),
                         en(Tipo::Texto, "TXTFormato", "Formato", 1, codigo),
                         en(Tipo::Combo, "COMSector", "Sector", 0, codigo),
                         en(Tipo::Texto, "TXTSecuencia", "Secuencia", 3, codigo),
                         en(Tipo::Boton, "CMDContinuar", "&Continuar", 0, codigo)});
                }),
         propio(
             QStringLiteral("PNLFormatoLinea"), {},
             [linea] {
                 return new Campos::Panel(
                     {en(Tipo::Texto, "TXTLinea", "Número de Línea", 1, linea),
                      en(Tipo::Texto, "TXTColumna", "Posición del Dato", 3, linea),
                      en(Tipo::Combo, "COMDato", "Dato a Imprimir", 0, linea),
                      en(Tipo::Casilla, "CHKForzar", "Forzar la impresión en el transporte", 0,
                         linea),
                      en(Tipo::Texto, "TXTLongitud", "Longitud del Dato", 2, linea),
                      en(Tipo::Combo, "COMDecimales", "Decimales", 0, linea),
                      en(Tipo::Combo, "COMAlineacion", "Alineación", 0, linea),
                      en(Tipo::Casilla, "CHKSeparadores", "Separadores de Miles/Repetición", 0,
                         linea),
                      en(Tipo::Texto, "TXTLiteral", "Literal o Leyenda", 60, linea)});
             },
             1)}));
    // The controls belong to the nested panels' tables, so they are looked up there and not in the
    // outer one. `t` and `l` below are the tables of the left and the right panel.
    const auto tabla = [p](const char *panel) -> const Campos::Tabla & {
        return p->TablaCampos().Control<Campos::Panel>(QLatin1String(panel))->TablaCampos();
    };
    const Campos::Tabla &t = tabla("PNLFormatoCodigo");
    const Campos::Tabla &l = tabla("PNLFormatoLinea");
    // The datum's column takes the room the type and code leave.
    p->TablaCampos().Disposicion()->setColumnStretch(1, 0);
    // The three frames are kept as members for habilitoMarcosFormato, which enables or disables
    // all the fields of a step at once.
    m_marcoTipo = nombrado(t.Marco(tipo), QStringLiteral("FRATipo"));
    m_fmtTipo = listo(t, "COMTipoFormato");
    RutinasDorsel::CargoComboClaseFormato(*m_fmtTipo);
    m_marcoCodigo = nombrado(t.Marco(codigo), QStringLiteral("FRACodigo"));
    m_formato = t.Control<EditTexto>(QStringLiteral("TXTFormato"));
    m_sector =
        listo(t, "COMSector",
              {QStringLiteral("Cabeza;C"), QStringLiteral("Items;I"), QStringLiteral("Pie;P")});
    m_secuencia = valido(t, "TXTSecuencia", cifras(3));
    m_marcoLinea = nombrado(l.Marco(linea), QStringLiteral("FRALinea"));
    // One character names the line: digits 1 to 9, then "A" to "Z" and "a" to "y", which makes 9 +
    // 26 + 25 = 60 values. "0" and "z" cannot be typed.
    m_linea = valido(l, "TXTLinea", QStringLiteral("[1-9A-Za-y]"));
    m_columna = valido(l, "TXTColumna", cifras(3));
    m_dato = listo(l, "COMDato");
    m_forzar = l.Control<QCheckBox>(QStringLiteral("CHKForzar"));
    m_longitud = valido(l, "TXTLongitud", cifras(2));
    m_decimales = listo(l, "COMDecimales",
                        {QStringLiteral("; "), QStringLiteral("Bultos;B"),
                         QStringLiteral("Cantidades;C"), QStringLiteral("Precios;P"),
                         QStringLiteral("Importes;I"), QStringLiteral("Sin Decimales;0"),
                         QStringLiteral("Un Decimal;1"), QStringLiteral("Dos Decimales;2"),
                         QStringLiteral("Tres Decimales;3"), QStringLiteral("Cuatro Decimales;4")});
    m_alineacion =
        listo(l, "COMAlineacion", {QStringLiteral("Izquierda;I"), QStringLiteral("Derecha;D")});
    m_separadores = l.Control<QCheckBox>(QStringLiteral("CHKSeparadores"));
    m_literal = l.Control<EditTexto>(QStringLiteral("TXTLiteral"));
    // The focus events of these two fields adjust the datum and the room for the literal; see
    // eventFilter.
    m_literal->installEventFilter(this);
    m_columna->installEventFilter(this);

    connect(t.Control<QPushButton>(QStringLiteral("CMDContinuar")), &QPushButton::clicked, this,
            &FRMComprobantes::Continuo);
    // Formats of kind "DC" and "FR" are put on the header sector. Moving the sector refills the
    // datum list through its own signal, but the call below is still needed for the case where the
    // sector was "C" already and no signal comes.
    connect(m_fmtTipo, &QComboBox::currentIndexChanged, this, [this] {
        const QString tipo = m_fmtTipo->Valor();
        if (tipo == QLatin1String("DC") || tipo == QLatin1String("FR"))
            m_sector->setValor(QStringLiteral("C"));
        CargoDatosImprimibles();
    });
    connect(m_sector, &QComboBox::currentIndexChanged, this,
            &FRMComprobantes::CargoDatosImprimibles);
    connect(m_dato, &QComboBox::currentIndexChanged, this, &FRMComprobantes::aplicoDato);
    // For a literal this box means repetition, so a single character is enough and the rest of the
    // text is cut: "---" becomes "-".
    connect(m_separadores, &QCheckBox::toggled, this, [this] {
        if (LineasFormato::EsLiteral(m_dato->Valor()) && m_separadores->isChecked())
            m_literal->setText(m_literal->text().left(1));
    });
    return p;
}

// The print settings of one half of the letters, as fields of a frame.
std::vector<Campos::Campo> FRMComprobantes::camposMitad(const QString &titulo, int indice)
{
    // Both groups share these descriptions; the index in the name tells their controls apart. The
    // first field of group 1 is marked to lie beside what precedes it, which puts the letter B
    // frame next to the other one instead of below.
    const auto fila = [&](Tipo tipo, const char *nombre, const char *etiqueta, int largo = 0) {
        Campos::Campo c = en(tipo, nombre, etiqueta, largo, titulo);
        c.nombre = NombreIndice(c.nombre, indice);
        c.alLado = indice == 1 && c.nombre.startsWith(QLatin1String("TXTLineasCabeza"));
        return c;
    };
    return {fila(Tipo::Texto, "TXTLineasCabeza", "Líneas entre Cabeza y 1º item", 2),
            fila(Tipo::Texto, "TXTCantidadItems", "Cantidad de Items", 2),
            fila(Tipo::Texto, "TXTLineasPie", "Líneas entre Pie y Cabeza", 2),
            fila(Tipo::Texto, "TXTCantidadComprobantes", "Cantidad de Comprobantes", 1),
            fila(Tipo::Texto, "TXTFormatoCopia", "Formato de Comprobante", 1),
            fila(Tipo::Texto, "TXTImpresora", "Impresora", 2),
            fila(Tipo::Casilla, "CHKContinuo", "Formulario Contínuo"),
            fila(Tipo::Texto, "TXTLeyenda", "Leyenda Auxiliar", 15),
            fila(Tipo::Texto, "TXTItemsIngresar", "Items a Ingresar", 2)};
}

// Collects the controls that camposMitad described. `titulo` and `indice` must be those given
// there, since the frame is found by its title and the fields by their indexed names.
void FRMComprobantes::tomoMitad(Mitad &m, const Campos::Tabla &t, const QString &titulo, int indice)
{
    const auto caja = [&](const char *nombre) {
        return t.Control<EditTexto>(NombreIndice(QLatin1String(nombre), indice));
    };
    m.marco = nombrado(t.Marco(titulo), QStringLiteral("FRALetras"), indice);
    m.cabeza = caja("TXTLineasCabeza");
    m.items = caja("TXTCantidadItems");
    m.pie = caja("TXTLineasPie");
    m.cantidad = caja("TXTCantidadComprobantes");
    m.formato = caja("TXTFormatoCopia");
    m.impresora = caja("TXTImpresora");
    m.continuo = t.Control<QCheckBox>(NombreIndice(QStringLiteral("CHKContinuo"), indice));
    m.leyenda = caja("TXTLeyenda");
    m.ingresar = caja("TXTItemsIngresar");
    // The number of digits comes from the length already set on the field, so the widths are
    // written once, in camposMitad: 2 for the lines and items, 1 for the number of forms.
    for (EditTexto *e : {m.cabeza, m.items, m.pie, m.cantidad, m.ingresar})
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(cifras(e->maxLength())), e));
    // A double click on the frame copies the settings of the other group into this one.
    m.marco->installEventFilter(this);
}

QWidget *FRMComprobantes::armoCopias()
{
    const QString otras = QStringLiteral("Letras A, C, M, E, R, X y Z");
    const QString b = QStringLiteral("Letra B");
    std::vector<Campos::Campo> campos = {en(Tipo::Combo, "COMTipoCopia", "Tipo"),
                                         en(Tipo::Texto, "TXTImpresionCopia", "Impresión", 1),
                                         en(Tipo::Texto, "TXTSecuenciaCopia", "Secuencia", 1),
                                         en(Tipo::Texto, "TXTDescripcionCopia", "Descripción", 15),
                                         en(Tipo::Casilla, "CHKValorizado", "Valorizado"),
                                         en(Tipo::Casilla, "CHKMail", "Enviar por Mail")};
    // The groups are appended in index order, 0 for the other letters and 1 for letter B.
    // tomoMitad below uses the same pairs of title and index.
    for (auto [titulo, indice] : {std::pair{otras, 0}, std::pair{b, 1}})
        for (Campos::Campo &c : camposMitad(titulo, indice))
            campos.push_back(std::move(c));
    auto *p = pagina(new Campos::Panel(std::move(campos)));
    const Campos::Tabla &t = p->TablaCampos();
    m_copTipo = listo(t, "COMTipoCopia");
    RutinasSarvel::CargoComboTiposComprobante(*m_copTipo, 3);
    for (const char *extra :
         {"REQUERIMIENTO;RQ", "PEDIDO DE COTIZACION;CO", "COMPROBANTE ELECTRONICO;CE"})
        m_copTipo->AddItem(QString::fromLatin1(extra));
    m_copImpresion = t.Control<EditTexto>(QStringLiteral("TXTImpresionCopia"));
    m_copSecuencia = t.Control<EditTexto>(QStringLiteral("TXTSecuenciaCopia"));
    m_copDescripcion = t.Control<EditTexto>(QStringLiteral("TXTDescripcionCopia"));
    m_valorizado = t.Control<QCheckBox>(QStringLiteral("CHKValorizado"));
    m_mail = t.Control<QCheckBox>(QStringLiteral("CHKMail"));
    tomoMitad(m_otras, t, otras, 0);
    tomoMitad(m_letraB, t, b, 1);
    m_otras.marco->setToolTip(
        QStringLiteral("Haga Doble Click para copiar los parámetros del cuadro ") + b +
        QStringLiteral(" a este"));
    m_letraB.marco->setToolTip(
        QStringLiteral("Haga Doble Click para copiar los parametros del cuadro ") + otras +
        QStringLiteral(" a este"));
    // Both the kind and the mail box affect whether printers may be edited. aplicoMail can itself
    // uncheck the box, which calls it once more; the second run finds it unchecked and changes
    // nothing further.
    connect(m_copTipo, &QComboBox::currentIndexChanged, this, &FRMComprobantes::aplicoMail);
    connect(m_mail, &QCheckBox::toggled, this, &FRMComprobantes::aplicoMail);
    return p;
}

// Serves the sales and the purchases tab with the same fields. The suffix keeps the object names
// of the two pages apart, and the controls go to the structure the caller passes, m_venta or
// m_compra.
QWidget *FRMComprobantes::armoOperacion(Operacion &o, int tab)
{
    const QString sufijo =
        tab == OperacionVenta ? QStringLiteral("Venta") : QStringLiteral("Compra");
    const auto con = [&sufijo](Campos::Campo c) {
        c.nombre += sufijo;
        return c;
    };
    auto *p = pagina(new Campos::Panel({con(en(Tipo::Texto, "TXTCodigoOp", "Código", 2)),
                                        con(en(Tipo::Texto, "TXTDescripcionOp", "Descripción", 20)),
                                        con(en(Tipo::Texto, "TXTCfop", "C.F.O.P.", 6))}));
    Campos::Tabla &t = p->TablaCampos();
    o.codigo = valido(t, QStringLiteral("TXTCodigoOp") + sufijo, cifras(2));
    o.descripcion = t.Control<EditTexto>(QStringLiteral("TXTDescripcionOp") + sufijo);
    o.cfop = t.Control<EditTexto>(QStringLiteral("TXTCfop") + sufijo);
    // The field exists for all countries, so that o.cfop is valid when the tab is cleared or
    // saved, and is shown for "Z", Brazil.
    if (DatosGenerales.PAIS != QLatin1String("Z"))
        t.Oculto(QStringLiteral("TXTCfop") + sufijo);
    return p;
}

int FRMComprobantes::tab() const
{
    return m_tabs->currentIndex();
}

// The tab's caption doubles as the title of the message boxes raised while working on it.
QString FRMComprobantes::titulo() const
{
    return m_tabs->tabText(tab());
}

// Prepares the window for the tab just entered: list height, buttons, empty fields and the
// family's rows. What was typed on the tab before and not accepted is not asked about.
void FRMComprobantes::cambioTab()
{
    QCoreApplication::processEvents();
    m_lista->setFixedHeight(kFamilias[tab()].altoLista);
    // The codes tab is to open on its first inner page, whichever one was in front when it was
    // left.
    m_cod.paginas->setCurrentIndex(0);
    for (QPushButton *b : {m_probar, m_copiar, m_asistente})
        b->setVisible(tab() == Formatos);
    m_asistente->setEnabled(Ventanas::Registrado(QStringLiteral("FRMFormato")));
    LimpioCampos();
    // m_filas still holds the former tab's rows at this point. Dropping the selection first means
    // that no row of one family is shown with the field layout of another.
    m_lista->setCurrentRow(-1);
    CargoLista();
}

// Puts the fields of the current tab, and of no other, into the state for a new row. Besides
// emptying them it has to restore which ones are enabled, so most branches end by calling the
// routine that decides this.
void FRMComprobantes::LimpioCampos()
{
    switch (tab()) {
    case Condiciones: {
        Condicion &c = m_cond;
        for (EditTexto *t : {c.codigo, c.descripcion, c.recargo})
            t->clear();
        c.saldoCero->setChecked(false);
        c.vencimiento->setChecked(false);
        c.documentacion->setCurrentIndex(0);
        c.documentadas->setValue(0);
        for (int a = 0; a < 3; ++a) {
            c.diasAlt[a]->clear();
            c.descuentoAlt[a]->clear();
        }
        for (int i = 0; i < CondicionesVenta::kCuotas; ++i) {
            c.dias[i]->clear();
            c.porcentaje[i]->clear();
        }
        break;
    }
    case Codigos: {
        Codigo &c = m_cod;
        for (EditTexto *t :
             {c.codigo, c.descripcion, c.grupoEst, c.impresion, c.imputacion, c.estadoPedido,
              c.cuentaFondos, c.codigoValor, c.codigoAsiento, c.depEntrada, c.depSalida})
            t->clear();
        {
            // Without the blocker the matrix would run against a half-cleared page; it is applied
            // explicitly once the other fields are reset.
            const QSignalBlocker quieto(c.tipo);
            c.tipo->setCurrentIndex(c.tipo->count() > 0 ? 0 : -1);
        }
        c.numeracion->setValue(1);
        c.certificados->setValue(1);
        for (ComboMultiColumna *o :
             {c.stock, c.direccionEst, c.asiento, c.comVentas, c.comCobranzas})
            o->setValor(QStringLiteral(" "));
        c.moneda->setValor(QStringLiteral("L"));
        for (QCheckBox *b : {c.ppp, c.ultimaCompra, c.costoSalida, c.subdiarioIva,
                             c.subdiarioClientes, c.diferencia, c.grupoFacturas, c.noDiscrimina})
            b->setChecked(false);
        // The order matters: the kind's matrix may disable and blank the stock movement, and the
        // second call then decides deposits and stock switches from the value that remains.
        AplicoMatrizOpciones();
        HabilitoDepositos();
        break;
    }
    case Estadisticas:
        m_codEst->clear();
        break;
    case Numeraciones:
        m_numTipo->setCurrentIndex(m_numTipo->count() > 0 ? 0 : -1);
        m_numSucursal->setText(QStringLiteral("0000"));
        m_letra->setValor(QStringLiteral("A"));
        for (EditTexto *t : m_contadores)
            t->clear();
        // The kind may have been the first one already, in which case setCurrentIndex gives no
        // signal and the letter would not be adjusted to it.
        aplicoLetraNumeracion();
        break;
    case Formatos:
        for (EditTexto *t : {m_formato, m_secuencia, m_linea, m_columna, m_longitud, m_literal})
            t->clear();
        m_fmtTipo->setCurrentIndex(-1);
        m_sector->setValor(QStringLiteral("P"));
        m_forzar->setChecked(false);
        m_separadores->setChecked(false);
        m_decimales->setValor(QStringLiteral(" "));
        // Forgotten after the kind and sector were reset, because their signals refill the datum
        // list and would try to select the remembered datum again.
        m_datoActual.clear();
        m_dato->setCurrentIndex(-1);
        // Back to the first step: the kind and code can be typed, the line's data not until
        // Continuo has checked them.
        habilitoMarcosFormato(true, false);
        break;
    case Copias:
        m_copTipo->setCurrentIndex(m_copTipo->count() > 0 ? 0 : -1);
        for (EditTexto *t : {m_copImpresion, m_copSecuencia, m_copDescripcion})
            t->clear();
        m_valorizado->setChecked(false);
        m_mail->setChecked(false);
        for (Mitad *m : {&m_otras, &m_letraB}) {
            // The same starting values as CopiasComprobante::Mitad gives a new copy; the two sets
            // should change together.
            m->cabeza->setText(QStringLiteral("00"));
            m->items->setText(QStringLiteral("10"));
            m->pie->setText(QStringLiteral("00"));
            m->cantidad->setText(QStringLiteral("1"));
            m->formato->setText(QStringLiteral("1"));
            m->impresora->setText(QStringLiteral("1"));
            m->continuo->setChecked(true);
            m->leyenda->clear();
            m->ingresar->setText(QStringLiteral("00"));
        }
        aplicoMail();
        break;
    case OperacionVenta:
    case OperacionCompra: {
        const Operacion &o = tab() == OperacionVenta ? m_venta : m_compra;
        for (EditTexto *t : {o.codigo, o.descripcion, o.cfop})
            t->clear();
        break;
    }
    }
}

// Reads the current family again and rebuilds the list. Line n of the list and element n of
// m_filas are the same row, which is why a row that is skipped is left out of both. Saving and
// deleting later take the row "as listed" from m_filas, so this call also renews what they compare
// against.
void FRMComprobantes::CargoLista()
{
    const Familia &familia = kFamilias[tab()];
    m_filas.clear();
    QStringList lineas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   QLatin1String(familia.prefijo));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        // The designer's background rows are not lines of the format.
        if (tab() == Formatos && clave.mid(6, 1) == QLatin1String("B"))
            continue;
        QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        // Trailing blanks go from the kept text; code that reads it by position pads it again, as
        // muestroFila does for the counters with 100 characters.
        while (funcion.endsWith(QLatin1Char(' ')))
            funcion.chop(1);
        m_filas.append({clave, funcion});
        // The code is padded to the family's width, so that the text starts at the same column in
        // all lines and Elimino can cut the key back out of the line. A numbering "FC0001A" of 7
        // characters is shown with one blank more to make 8.
        lineas << clave.mid(5, familia.anchoClave).leftJustified(familia.anchoClave) +
                      QLatin1Char(' ') + funcion;
    }
    rst.Close();
    if (tab() == Formatos) {
        // Testing and copying need a format to work on, and no row has been shown yet; muestroFila
        // enables both.
        m_probar->setEnabled(false);
        m_copiar->setEnabled(false);
    }
    ListasTablas::Relleno(*m_lista, lineas, [this](int fila) { muestroFila(fila); });
}

// Spreads a listed row over the controls of the current tab. A row number outside the list changes
// nothing. In several branches the order of the assignments matters, because setting one control
// runs slots that enable, clear or refill others.
void FRMComprobantes::muestroFila(int fila)
{
    const std::optional<ListasTablas::FilaListada> listada = ListasTablas::FilaDe(m_filas, fila);
    if (!listada)
        return;
    const auto &[clave, funcion, codigo] = *listada;
    switch (tab()) {
    case Condiciones: {
        CondicionesVenta::Condicion v;
        // The listed text covers the main row alone, so all seven rows are read from the database
        // here. They stay in m_condicionLeida as the state that graboCondicion hands over for
        // comparison.
        CondicionesVenta::Leo(codigo, v, &m_condicionLeida);
        Condicion &c = m_cond;
        c.codigo->setText(v.codigo);
        c.descripcion->setText(v.descripcion);
        c.saldoCero->setChecked(v.saldoCero);
        c.formaPago->setChecked(v.formaPago);
        // Set before the count: the slot of this combo enables the count or resets it to 0, and
        // would undo a count set earlier.
        c.documentacion->setValor(v.documentacion);
        c.documentadas->setValue(v.cuotasDocumentadas);
        c.noControla->setChecked(v.noControlaCredito);
        c.vencimiento->setChecked(v.vencimientoBase);
        c.tipo->setValor(v.tipo);
        // The condition type was set just above and has already enabled or disabled this box. A
        // switch stored for a sales condition is therefore not shown.
        c.retencionIva->setChecked(v.contadoRetencionIva && c.retencionIva->isEnabled());
        c.recargo->setText(textoNumero(v.recargo));
        for (int a = 0; a < 3; ++a) {
            c.diasAlt[a]->setText(
                v.alternativos[a].dias == 0 ? QString() : QString::number(v.alternativos[a].dias));
            c.descuentoAlt[a]->setText(textoNumero(v.alternativos[a].descuento));
        }
        for (int i = 0; i < CondicionesVenta::kCuotas; ++i) {
            // A slot without days shows blank, but 0 days shows "0": the two are different in the
            // row and graboCondicion tells them apart again. The percentages make no such
            // difference, and 0 shows blank.
            c.dias[i]->setText(v.cuotas[i].dias ? QString::number(*v.cuotas[i].dias) : QString());
            c.porcentaje[i]->setText(textoNumero(v.cuotas[i].porcentaje));
        }
        break;
    }
    case Codigos: {
        const CodigosComprobante::Codigo v = CodigosComprobante::LeoFuncion(codigo, funcion);
        Codigo &c = m_cod;
        {
            // Both matrix routines read several controls, so they wait until the whole row is on
            // the page.
            const QSignalBlocker quieto1(c.tipo), quieto2(c.stock);
            c.tipo->setValor(v.tipo);
            c.stock->setValor(v.movimientoStock);
        }
        c.codigo->setText(v.codigo);
        c.descripcion->setText(v.descripcion);
        c.numeracion->setValue(v.numeracion);
        c.certificados->setValue(v.numeracionCertificados);
        c.impresion->setText(v.impresion.trimmed());
        c.ppp->setChecked(v.actualizaPPP);
        c.ultimaCompra->setChecked(v.actualizaUltimaCompra);
        c.costoSalida->setChecked(v.costoSalida);
        c.subdiarioIva->setChecked(v.subdiarioIva);
        c.subdiarioClientes->setChecked(v.subdiarioClientes);
        c.diferencia->setChecked(v.diferenciaPrecio);
        c.grupoFacturas->setChecked(v.grupoFacturas);
        c.noDiscrimina->setChecked(v.noDiscriminaIva);
        c.estadoPedido->setText(v.estadoPedido);
        c.tipoDocumento->setValor(v.tipoDocumento);
        c.condVenta->setValor(v.condicionVenta);
        c.direccionEst->setValor(v.direccionEstadisticas);
        c.grupoEst->setText(v.grupoEstadisticas);
        c.codigoValor->setText(v.codigoValor);
        c.cuentaFondos->setText(v.cuentaFondos);
        c.imputacion->setText(v.imputacion);
        c.asiento->setValor(v.asiento);
        c.codigoAsiento->setText(v.codigoAsiento);
        c.comVentas->setValor(v.comisionVentas);
        c.comCobranzas->setValor(v.comisionCobranzas);
        c.moneda->setValor(v.moneda);
        c.depEntrada->setText(v.depositoEntrada);
        c.depSalida->setText(v.depositoSalida);
        c.flujo->setValor(v.flujoEfectivo);
        // A stored code that is no longer in the list falls back to the blank entry, "Ingreso
        // Libre".
        if (c.flujo->currentIndex() < 0)
            c.flujo->setValor(QStringLiteral("   "));
        // Applied over the loaded values: an option the row holds but its kind does not admit is
        // disabled and blanked, so accepting the row again saves it without that option.
        AplicoMatrizOpciones();
        HabilitoDepositos();
        break;
    }
    case Estadisticas: {
        const CodigosEstadisticas::Estadistica e = CodigosEstadisticas::LeoFuncion(codigo, funcion);
        m_codEst->setText(codigo);
        // If the type differs from the one on screen its slot refills the statistics; if it is the
        // same no signal comes. The explicit load covers both, and the statistic is chosen after
        // it because a refill replaces the entries.
        m_tipoEst->setValor(e.tipo);
        RutinasDorsel::CargoComboEstadisticas(e.tipo, *m_estadistica, false);
        m_periodicidad->setValor(e.periodicidad);
        m_estadistica->setValor(e.estadistica);
        break;
    }
    case Numeraciones: {
        // For "FC0001A" this gives kind "FC", branch "0001" and letter "A". With kind "CB" the two
        // characters from offset 6 are a jurisdiction instead.
        const QString tipo = codigo.left(2).trimmed();
        m_numTipo->setValor(tipo);
        m_numSucursal->setText(codigo.mid(2, 4));
        if (tipo == QLatin1String("CB"))
            m_jurisdiccion->setValor(codigo.mid(6, 2).leftJustified(2));
        else if (Numeraciones::LlevaLetra(tipo))
            m_letra->setValor(codigo.mid(6, 1).leftJustified(1));
        // Runs after the value was set, so that the combo that does not belong to the kind is
        // disabled and reset.
        aplicoLetraNumeracion();
        const QString f = funcion.leftJustified(100);
        for (int n = 0; n < 8; ++n) {
            // Eight counters of 8 characters each: the third one, n = 2, lies at offsets 16 to 23.
            // The padding above lets a shortened text be cut without special cases. A blank or
            // zero counter shows as an empty field.
            const qint64 valor = f.mid(8 * n, 8).trimmed().toLongLong();
            m_contadores[n]->setText(valor == 0 ? QString() : QString::number(valor));
        }
        break;
    }
    case Formatos: {
        const QString formato = codigo.left(1);
        m_formato->setText(formato);
        // An "A" after the format's character marks the row that stands for the format as a whole.
        // It carries the voucher kind at offsets 1 and 2 of its text, taken as "FC" when blank,
        // and has no line data to show.
        if (codigo.mid(1, 1) == QLatin1String("A")) {
            const QString tipo = funcion.mid(1, 2).trimmed();
            m_fmtTipo->setValor(tipo.isEmpty() ? QStringLiteral("FC") : tipo);
            for (EditTexto *t : {m_secuencia, m_linea, m_columna, m_longitud, m_literal})
                t->clear();
            m_datoActual.clear();
            m_dato->setCurrentIndex(-1);
            // Neither step is open for such a row: it can be tested, copied or deleted, the last
            // of these with the whole format.
            habilitoMarcosFormato(false, false);
        } else {
            const LineasFormato::Linea l = LineasFormato::LeoFuncion(clave, funcion);
            {
                // Each of the two signals would refill the datum list and call aplicoDato before
                // the line's own datum and column are in place. A single refill follows below.
                const QSignalBlocker quieto1(m_fmtTipo), quieto2(m_sector);
                m_fmtTipo->setValor(LineasFormato::TipoDelFormato(formato));
                m_sector->setValor(l.sector);
            }
            m_secuencia->setText(l.secuencia);
            m_linea->setText(l.linea);
            m_columna->setText(QString::number(l.columna).rightJustified(3, QLatin1Char('0')));
            // The wanted datum is stored first because CargoDatosImprimibles selects whatever
            // m_datoActual names once the list is filled.
            m_datoActual = l.dato;
            CargoDatosImprimibles();
            // These follow the refill, which ends in aplicoDato and may clear the force and
            // separator boxes according to the datum and the column.
            m_forzar->setChecked(l.forzar);
            m_longitud->setText(QString::number(l.longitud).rightJustified(2, QLatin1Char('0')));
            m_decimales->setValor(l.decimales);
            m_alineacion->setValor(l.alineacion);
            m_separadores->setChecked(l.separadores);
            // Last, since checking the separators box for a literal cuts the text on screen to one
            // character.
            m_literal->setText(l.literal);
            // The line's data are shown but stay closed until Continuo, so that kind, sector and
            // sequence are confirmed before an edit.
            habilitoMarcosFormato(true, false);
        }
        m_probar->setEnabled(true);
        m_copiar->setEnabled(true);
        break;
    }
    case Copias: {
        const CopiasComprobante::Copia c = CopiasComprobante::LeoFuncion(clave, funcion);
        m_copTipo->setValor(c.tipo);
        m_copImpresion->setText(c.impresion.trimmed());
        m_copSecuencia->setText(c.secuencia.trimmed());
        m_copDescripcion->setText(c.descripcion);
        m_valorizado->setChecked(c.valorizado);
        m_mail->setChecked(c.mail);
        // Each pair joins a group's controls with the values read for it, so both groups share one
        // set of assignments.
        for (const auto &[m, v] :
             {std::pair{&m_otras, &c.otras}, std::pair{&m_letraB, &c.letraB}}) {
            m->cabeza->setText(
                QString::number(v->lineasCabeza).rightJustified(2, QLatin1Char('0')));
            m->items->setText(QString::number(v->items).rightJustified(2, QLatin1Char('0')));
            m->pie->setText(QString::number(v->lineasPie).rightJustified(2, QLatin1Char('0')));
            m->cantidad->setText(QString::number(v->comprobantes));
            m->formato->setText(v->formato);
            m->impresora->setText(v->impresora);
            m->continuo->setChecked(v->continuo);
            m->leyenda->setText(v->leyenda);
            m->ingresar->setText(
                QString::number(v->itemsIngresar).rightJustified(2, QLatin1Char('0')));
        }
        // The mail box may have kept its state, in which case no signal adjusted the printers to
        // this row.
        aplicoMail();
        break;
    }
    case OperacionVenta:
    case OperacionCompra: {
        const bool brasil = DatosGenerales.PAIS == QLatin1String("Z");
        const CodigosEstadisticas::Operacion o =
            CodigosEstadisticas::LeoOperacion(codigo, funcion, brasil);
        const Operacion &v = tab() == OperacionVenta ? m_venta : m_compra;
        v.codigo->setText(o.codigo);
        v.descripcion->setText(o.descripcion);
        v.cfop->setText(o.cfop);
        break;
    }
    }
    QCoreApplication::processEvents();
}

// Fills the sale condition combo of the codes tab from the condition rows and keeps the current
// choice when it still exists. The choice is picked up before the combo is emptied, and the first
// entry is taken if it has gone.
void FRMComprobantes::CargoCondVenta()
{
    ComboMultiColumna &c = *m_cod.condVenta;
    const QString anterior = c.Valor();
    c.Clear();
    Recordset rst;
    if (RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                       QStringLiteral("SI081")))
        for (; !rst.Eof(); rst.MoveNext()) {
            const QString f = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100);
            // Offset 37 of the text holds the condition's type. Purchase conditions, "C", are left
            // out; "V" and the blank that means both stay in.
            if (f.mid(37, 1) == QLatin1String("C"))
                continue;
            c.AddItem(f.left(20).trimmed() + QLatin1Char(';') +
                      rst.Texto(QStringLiteral("CLAVE")).mid(5, 2));
        }
    // These fixed choices share the two-character width of real codes but start with a blank: two
    // blanks, " C" and " R". aplicoMatriz uses the two blanks when no condition applies.
    for (const char *libre : {"Ingreso Libre;  ", "Cualquier Contado; C", "Cualquier Credito; R"})
        c.AddItem(QString::fromLatin1(libre));
    c.setValor(anterior);
    if (c.currentIndex() < 0)
        c.setCurrentIndex(0);
}

// Enables the options that the voucher kind admits and empties the rest. With `conStock` it
// decides the three stock switches and the two deposits from the movement as well; without it, all
// the other options from the kind. The two public wrappers name these two passes.
void FRMComprobantes::aplicoMatriz(bool conStock)
{
    Codigo &c = m_cod;
    const QString tipo = c.tipo->Valor();
    // Reported in one of the two passes only, so that a page that runs both does not show the
    // message twice. An empty kind is let through in silence, as happens when the combo has no
    // entries.
    if (!conStock && !tipo.isEmpty() && !CodigosComprobante::TipoConocido(tipo)) {
        Dialogos::MsgBox(QStringLiteral("No se ha encontrado el Código de Comprobante en la tabla"),
                         Dialogos::Icono::Exclamacion, kTituloCodigos);
        return;
    }
    const QString pais = DatosGenerales.PAIS;
    const CodigosComprobante::Aplicables a =
        conStock ? CodigosComprobante::AplicablesDe(tipo, c.stock->Valor(), pais,
                                                    c.subdiarioIva->isChecked())
                 : CodigosComprobante::MatrizDe(tipo, pais, c.subdiarioIva->isChecked());
    if (conStock) {
        // The stock movement makes the three stock switches editable again, then decides.
        for (const auto &[w, si] : {std::pair<QWidget *, bool>{c.ppp, a.actualizaPPP},
                                    {c.ultimaCompra, a.actualizaUltimaCompra},
                                    {c.costoSalida, a.costoSalida},
                                    {c.depEntrada, a.depositoEntrada},
                                    {c.depSalida, a.depositoSalida}})
            habilito(w, si);
        return;
    }
    // The order counts for the stock entry: blanking it emits its change signal, which runs the
    // stock pass inside this loop. The three switches after it are then set again from the kind's
    // matrix. Deposits are not in the list because they belong to the stock pass.
    for (const auto &[w, si] : {std::pair<QWidget *, bool>{c.estadoPedido, a.estadoPedido},
                                {c.stock, a.movimientoStock},
                                {c.ppp, a.actualizaPPP},
                                {c.ultimaCompra, a.actualizaUltimaCompra},
                                {c.costoSalida, a.costoSalida},
                                {c.subdiarioIva, a.subdiarioIva},
                                {c.subdiarioClientes, a.subdiarioClientes},
                                {c.diferencia, a.diferenciaPrecio},
                                {c.grupoFacturas, a.grupoFacturas},
                                {c.direccionEst, a.estadisticas},
                                {c.moneda, a.moneda},
                                {c.asiento, a.asiento},
                                {c.codigoAsiento, a.asiento},
                                {c.imputacion, a.imputacion},
                                {c.comVentas, a.comisionVentas},
                                {c.comCobranzas, a.comisionCobranzas},
                                {c.cuentaFondos, a.fondosYValor},
                                {c.codigoValor, a.fondosYValor},
                                {c.noDiscrimina, a.noDiscriminaIva}})
        habilito(w, si);
    // Handled apart from the loop because this combo's neutral value is two blanks, where habilito
    // would look for one.
    c.condVenta->setEnabled(a.condicionVenta);
    if (!a.condicionVenta)
        c.condVenta->setValor(QStringLiteral("  "));
    // The number stays on screen when it does not apply; graboCodigo saves 0 for a disabled box.
    c.certificados->setEnabled(a.numeracionCertificados);
    // No selection, rather than a blank entry, marks a missing document type; graboCodigo insists
    // on a choice while the combo is enabled and visible.
    c.tipoDocumento->setEnabled(a.tipoDocumento);
    if (!a.tipoDocumento)
        c.tipoDocumento->setCurrentIndex(-1);
    // Two conditions at once: the kind must admit statistics and a direction must be chosen. With
    // the direction at " " the code is closed even for a kind that updates statistics.
    habilito(c.grupoEst, a.estadisticas && c.direccionEst->Valor() != QLatin1String(" "));
}

// Runs when the voucher kind changes and after the page has been cleared or loaded.
void FRMComprobantes::AplicoMatrizOpciones()
{
    aplicoMatriz(false);
}

// Runs when the stock movement changes, and after AplicoMatrizOpciones when the page is cleared or
// loaded.
void FRMComprobantes::HabilitoDepositos()
{
    aplicoMatriz(true);
}

// Opens the letter or the jurisdiction, or neither, according to the kind. "CB" is numbered by
// jurisdiction; for the rest Numeraciones::LlevaLetra decides, and a kind without a letter gets
// the blank one.
void FRMComprobantes::aplicoLetraNumeracion()
{
    const QString tipo = m_numTipo->Valor();
    const bool cb = tipo == QLatin1String("CB");
    const bool letra = !cb && Numeraciones::LlevaLetra(tipo);
    m_letra->setEnabled(letra);
    if (!letra)
        m_letra->setValor(QStringLiteral(" "));
    else if (m_letra->Valor() == QLatin1String(" ") && m_letra->currentIndex() < 0)
        m_letra->setValor(QStringLiteral("A"));
    // Outside "CB" the combo goes back to its first entry, so that a jurisdiction chosen for an
    // earlier row does not linger on screen.
    m_jurisdiccion->setEnabled(cb);
    if (!cb)
        m_jurisdiccion->setCurrentIndex(0);
}

// Brings the mail box and both printers into line with the kind and with each other. The box is
// unchecked before it is disabled, since a disabled but checked box would still be saved as mail.
void FRMComprobantes::aplicoMail()
{
    const bool admite = CopiasComprobante::AdmiteMail(m_copTipo->Valor());
    if (!admite)
        m_mail->setChecked(false);
    m_mail->setEnabled(admite);
    // While the copy goes by mail the printers stay as typed, but cannot be changed.
    for (const Mitad *m : {&m_otras, &m_letraB})
        m->impresora->setEnabled(!m_mail->isChecked());
}

// Overwrites one group's fields with the other's on screen; the row is not touched until the user
// accepts. The texts are copied as typed, and a printer field that is disabled for mail receives
// its text all the same.
void FRMComprobantes::copioMitad(const Mitad &desde, const Mitad &hacia)
{
    for (const auto &[d, h] : {std::pair{desde.cabeza, hacia.cabeza},
                               {desde.items, hacia.items},
                               {desde.pie, hacia.pie},
                               {desde.cantidad, hacia.cantidad},
                               {desde.formato, hacia.formato},
                               {desde.impresora, hacia.impresora},
                               {desde.leyenda, hacia.leyenda},
                               {desde.ingresar, hacia.ingresar}})
        h->setText(d->text());
    hacia.continuo->setChecked(desde.continuo->isChecked());
}

// The format page has three states: kind and code open (true, false), the line's data open after
// Continuo (false, true), and everything closed for the row of a whole format (false, false).
void FRMComprobantes::habilitoMarcosFormato(bool tipoYCodigo, bool linea)
{
    m_marcoTipo->setEnabled(tipoYCodigo);
    m_marcoCodigo->setEnabled(tipoYCodigo);
    m_marcoLinea->setEnabled(linea);
}

// Refills the data that can be printed for the current kind and sector, then selects m_datoActual
// again. The datum survives a change of sector that way, provided the new list has it.
void FRMComprobantes::CargoDatosImprimibles()
{
    // Adding the first entry to an empty combo makes it current. Without the blocker aplicoDato
    // would take that entry for the user's choice and overwrite m_datoActual before it is used
    // below.
    const QSignalBlocker quieto(m_dato);
    m_dato->Clear();
    QStringList campos;
    RutinasDorsel::CargoCamposFormato(m_fmtTipo->Valor(), m_sector->Valor(), campos);
    for (const QString &entrada : campos) {
        // The last semicolon separates the code, so a description may contain others. Entries that
        // are blank or have no semicolon are passed over.
        const qsizetype corte = entrada.lastIndexOf(QLatin1Char(';'));
        if (entrada.trimmed().isEmpty() || corte < 0)
            continue;
        // A code is up to three characters, such as "N05": a type letter and an index. All codes
        // beginning with "L" become plain "L", the value eventFilter selects for control columns.
        QString codigo = entrada.mid(corte + 1, 3);
        if (codigo.startsWith(QLatin1Char('L')))
            codigo = QStringLiteral("L");
        m_dato->AddItem(entrada.left(corte) + QLatin1Char(';') + codigo);
    }
    m_dato->setValor(m_datoActual);
    // Called by hand because the blocker is still in force.
    aplicoDato();
}

// Adapts the line's options to the chosen datum, the column and the sector. It is called after
// each refill of the list, when the datum changes and when the column loses the focus.
void FRMComprobantes::aplicoDato()
{
    const QString dato = m_dato->Valor();
    // With nothing selected the remembered datum is kept, so a datum the present sector lacks
    // returns when the user goes back to the sector that has it.
    if (m_dato->currentIndex() >= 0)
        m_datoActual = dato;
    const int columna = m_columna->text().trimmed().toInt();
    // Columns 0 and 999 mark a control line, not a printing position. toInt also gives 0 for a
    // blank field, so the blank is ruled out first.
    const bool control = !m_columna->text().trimmed().isEmpty() && (columna == 0 || columna == 999);
    const bool texto = LineasFormato::EsTexto(dato);
    // Separators are for numbers and for repeating a literal; they close for other text and for
    // control lines. The alignment does the reverse and opens just for text.
    habilito(m_separadores, !control && !texto);
    m_alineacion->setEnabled(texto);
    // Data whose code starts with "N" are numbers and may have decimals; for the others the combo
    // returns to its blank value.
    m_decimales->setEnabled(dato.startsWith(QLatin1Char('N')));
    if (!m_decimales->isEnabled())
        m_decimales->setValor(QStringLiteral(" "));
    habilito(m_forzar,
             !control && LineasFormato::AdmiteForzar(m_fmtTipo->Valor(), m_sector->Valor(), dato));
}

// Moves from choosing a format line to editing it, once kind, sector, format and sequence are
// acceptable. A wrong sector gets a message; a blank format or sequence just gets the focus.
void FRMComprobantes::Continuo()
{
    if (const auto error = LineasFormato::SectorErroneo(m_fmtTipo->Valor(), m_sector->Valor())) {
        Dialogos::MsgBox(*error, Dialogos::Icono::Critico, titulo());
        return;
    }
    if (m_formato->text().trimmed().isEmpty()) {
        RutinasGenerales::DoyFoco(m_formato);
        return;
    }
    if (m_secuencia->text().trimmed().isEmpty()) {
        RutinasGenerales::DoyFoco(m_secuencia);
        return;
    }
    // Padded to the three digits the key uses: "5" becomes "005".
    m_secuencia->setText(m_secuencia->text().trimmed().rightJustified(3, QLatin1Char('0')));
    // Refilled before the line's frame opens, so that the data on offer match the kind and sector
    // just confirmed.
    CargoDatosImprimibles();
    habilitoMarcosFormato(false, true);
    RutinasGenerales::DoyFoco(m_linea);
}

// Replaces the instalments on screen with computed ones; nothing is saved here. When the amount is
// refused the fields stay as they were and the focus returns to the number of instalments.
void FRMComprobantes::cargaAutomatica()
{
    QString error;
    const auto cuotas = CondicionesVenta::CargaAutomatica(m_cond.cantidad->text().toInt(), error);
    if (!cuotas) {
        Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, titulo());
        RutinasGenerales::DoyFoco(m_cond.cantidad);
        return;
    }
    // Goes through all 36 slots, not just the computed ones, so that those beyond the requested
    // number are blanked instead of keeping earlier terms.
    for (int i = 0; i < CondicionesVenta::kCuotas; ++i) {
        const CondicionesVenta::Cuota &c = (*cuotas)[i];
        m_cond.dias[i]->setText(c.dias ? QString::number(*c.dias) : QString());
        m_cond.porcentaje[i]->setText(textoNumero(c.porcentaje));
    }
}

// Collects the page into a condition and saves its rows. A blank code is refused without a
// message. True means the rows were written, and the condition combo of the codes tab has then
// been refilled.
bool FRMComprobantes::graboCondicion()
{
    const Condicion &c = m_cond;
    if (c.codigo->text().trimmed().isEmpty())
        return false;
    CondicionesVenta::Condicion v;
    v.codigo = c.codigo->text();
    v.descripcion = c.descripcion->text();
    v.saldoCero = c.saldoCero->isChecked();
    v.formaPago = c.formaPago->isChecked();
    v.documentacion = c.documentacion->Valor();
    v.cuotasDocumentadas = c.documentadas->value();
    v.noControlaCredito = c.noControla->isChecked();
    v.vencimientoBase = c.vencimiento->isChecked();
    v.tipo = c.tipo->Valor();
    v.contadoRetencionIva = c.retencionIva->isChecked();
    v.recargo = numero(c.recargo);
    for (int a = 0; a < 3; ++a)
        v.alternativos[a] = {c.diasAlt[a]->text().toInt(), numero(c.descuentoAlt[a])};
    // A blank field leaves the days unset, while "0" is stored as 0 days. The percentage is taken
    // even when the days are blank, so it counts towards the 100 that Grabo requires.
    for (int i = 0; i < CondicionesVenta::kCuotas; ++i) {
        if (!c.dias[i]->text().trimmed().isEmpty())
            v.cuotas[i].dias = c.dias[i]->text().toInt();
        v.cuotas[i].porcentaje = numero(c.porcentaje[i]);
    }
    bool releer = false;
    if (!CondicionesVenta::Grabo(v, titulo(), &m_condicionLeida, &releer)) {
        // Three outcomes of a refusal: the user asked to read the condition again, so what was
        // typed gives way to the stored rows; the shares do not reach 100, so the first of them
        // gets the focus; or another reason, already told by Grabo.
        if (releer)
            releoFila(QStringLiteral("SI081") + v.codigo);
        else if (CondicionesVenta::UltimoPorcentaje(v.cuotas) != 0) {
            // Inner page 1 holds instalments 1 to 24. It has to be in front before one of its
            // fields can take the focus.
            c.paginas->setCurrentIndex(1);
            RutinasGenerales::DoyFoco(c.porcentaje[0]);
        }
        return false;
    }
    CargoCondVenta();
    return true;
}

// Checks the page, collects it and saves the code together with its restrictions and audit row.
// The checks that can refuse come first and bring forward the inner page of the field at fault.
// True is returned after the commit has succeeded, and not before.
bool FRMComprobantes::graboCodigo()
{
    const Codigo &c = m_cod;
    if (c.codigo->text().trimmed().isEmpty())
        return false;
    const QString cuenta = c.cuentaFondos->text().trimmed();
    // A blank account is allowed; another one must verify with 0.
    if (!cuenta.isEmpty() && RutinasPemrin::VerificoCuentaFondos(cuenta) != 0) {
        c.paginas->setCurrentIndex(1);
        RutinasGenerales::DoyFoco(c.cuentaFondos);
        return false;
    }
    // isVisibleTo is used because the combo may lie on the inner page behind, where isVisible
    // would give false and skip the check. It still gives false when the combo itself was hidden
    // for the country.
    if (c.tipoDocumento->isVisibleTo(this) && c.tipoDocumento->isEnabled() &&
        c.tipoDocumento->currentIndex() < 0) {
        c.paginas->setCurrentIndex(0);
        RutinasGenerales::DoyFoco(c.tipoDocumento);
        return false;
    }
    const QString valor = c.codigoValor->text().trimmed();
    if (!valor.isEmpty()) {
        // RechazoCodigoValor returns the reason when the value code is refused and nothing when it
        // is accepted. A blank code is not asked about.
        if (const auto rechazo = CodigosComprobante::RechazoCodigoValor(valor)) {
            Dialogos::MsgBox(*rechazo, Dialogos::Icono::Critico, titulo());
            c.paginas->setCurrentIndex(1);
            RutinasGenerales::DoyFoco(c.codigoValor);
            return false;
        }
    }
    CodigosComprobante::Codigo v;
    v.codigo = c.codigo->text();
    v.descripcion = c.descripcion->text();
    v.tipo = c.tipo->Valor();
    v.numeracion = c.numeracion->value();
    // A disabled box still holds a number from 1 to 8, so 0 is written to say that certificates
    // are not numbered for this kind.
    v.numeracionCertificados = c.certificados->isEnabled() ? c.certificados->value() : 0;
    v.impresion = c.impresion->text();
    v.movimientoStock = c.stock->Valor();
    v.actualizaPPP = c.ppp->isChecked();
    v.actualizaUltimaCompra = c.ultimaCompra->isChecked();
    v.costoSalida = c.costoSalida->isChecked();
    v.subdiarioIva = c.subdiarioIva->isChecked();
    v.comisionVentas = c.comVentas->Valor();
    v.comisionCobranzas = c.comCobranzas->Valor();
    v.tipoDocumento = c.tipoDocumento->Valor();
    v.diferenciaPrecio = c.diferencia->isChecked();
    v.grupoFacturas = c.grupoFacturas->isChecked();
    v.grupoEstadisticas = c.grupoEst->text();
    v.direccionEstadisticas = c.direccionEst->Valor();
    v.estadoPedido = c.estadoPedido->text();
    v.moneda = c.moneda->Valor();
    v.noDiscriminaIva = c.noDiscrimina->isChecked();
    v.asiento = c.asiento->Valor();
    v.codigoAsiento = c.codigoAsiento->text();
    v.depositoEntrada = c.depEntrada->text();
    v.depositoSalida = c.depSalida->text();
    v.condicionVenta = c.condVenta->Valor();
    v.subdiarioClientes = c.subdiarioClientes->isChecked();
    v.imputacion = c.imputacion->text();
    v.flujoEfectivo = c.flujo->Valor();
    // The trimmed texts that passed the checks above are saved, not the fields' raw contents.
    v.cuentaFondos = cuenta;
    v.codigoValor = valor;
    // Whatever is asked is asked before anything is written: the code, its restriction rows and
    // its audit row are one transaction, so that no code is left without its restrictions.
    const QString clave = QStringLiteral("SI121") + v.codigo;
    // Decided before the save, because afterwards the code exists in either case. It governs the
    // question to the user, the restriction rows and the letter of the audit row.
    const bool nuevo = !CodigosComprobante::Existe(v.codigo);
    const bool todos =
        nuevo &&
        ListasTablas::AbiertoATodos(
            this, QStringLiteral("C"),
            QStringLiteral("Desea Habilitar este Código para TODOS los usuarios."), kTituloCodigos);
    // The code is written over its row as the list showed it, so that another workstation's
    // change of it since then is not undone.
    const QString leida = ListasTablas::Leida(m_filas, clave);
    bool releer = false;
    Transaccion transaccion(*ConexionGestion);
    // The chain stops at the first step that fails. Restriction rows are touched for a new code
    // alone, so editing an existing one leaves its users' permissions as they are.
    bool grabado = transaccion.Iniciada() &&
                   CodigosComprobante::Grabo(v, DatosGenerales.PAIS, &leida, titulo(), &releer) &&
                   (!nuevo || RutinasDorsel::ActualizoRestriccionesUsuarios(
                                  todos ? QStringLiteral("B") : QStringLiteral("A"),
                                  QStringLiteral("C"), v.codigo));
    if (grabado) {
        // Recorded inside the transaction, "N" for a new code and "M" for a changed one, so the
        // audit row is committed with the change it describes. The commit's own result is what the
        // method reports.
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("TA"), nuevo ? QStringLiteral("N") : QStringLiteral("M"), clave,
            QStringLiteral("Opciones Codigos Comprobantes"), QStringLiteral("TABLAS"));
        grabado = transaccion.commit();
    }
    // The transaction is closed before the list is read again, so that the reading stands outside
    // the refused save.
    if (releer) {
        transaccion.rollback();
        releoFila(clave);
    }
    return grabado;
}

// Used when a save or a deletion found the row changed and the user chose to see it as it is now.
// The whole list is renewed first, since m_filas must hold the new text for the next save to
// compare against.
void FRMComprobantes::releoFila(const QString &clave)
{
    CargoLista();
    ListasTablas::MuestroClave(*m_lista, m_filas, clave, [this](int fila) { muestroFila(fila); });
}

// Collects the line on the page and leaves the rules to LineasFormato::Grabo, which names the
// field at fault in `rechazo`. The voucher kind and its name travel beside the line because they
// belong to the format as a whole.
bool FRMComprobantes::graboFormato()
{
    LineasFormato::Linea l;
    l.formato = m_formato->text().trimmed();
    l.sector = m_sector->Valor();
    l.secuencia = m_secuencia->text();
    l.linea = m_linea->text();
    l.columna = m_columna->text().toInt();
    l.dato = m_dato->currentIndex() < 0 ? QString() : m_dato->Valor();
    // A blank column would have been read as 0 just above, which is the mark of a control line, so
    // it is refused here before it can be saved as one.
    if (m_columna->text().trimmed().isEmpty())
        return false;
    l.forzar = m_forzar->isChecked();
    l.longitud = m_longitud->text().toInt();
    l.decimales = m_decimales->Valor().isEmpty() ? QStringLiteral(" ") : m_decimales->Valor();
    l.alineacion = m_alineacion->Valor();
    l.separadores = m_separadores->isChecked();
    l.literal = m_literal->text();
    LineasFormato::Rechazo rechazo;
    const QString tipo = m_fmtTipo->Valor();
    // Columna with no selection has no row to read, so the name stays empty.
    const QString nombre = m_fmtTipo->currentIndex() < 0
                               ? QString()
                               : m_fmtTipo->Columna(m_fmtTipo->currentIndex(), 0);
    // The key built from the typed format, sector and sequence decides which listed row is
    // compared. It need not be the row selected in the list: changing the sequence addresses
    // another line.
    const QString clave = LineasFormato::ClaveLinea(l.formato, l.sector, l.secuencia);
    const QString leida = ListasTablas::Leida(m_filas, clave);
    bool releer = false;
    if (LineasFormato::Grabo(l, tipo, nombre, titulo(), rechazo, &leida, &releer))
        return true;
    // A reread replaces what was typed, so there is no field left to send the user back to.
    if (releer) {
        releoFila(clave);
        return false;
    }
    // Puts the cursor on the field the rules rejected; with Ninguno the focus is left where it is.
    switch (rechazo.campo) {
    case LineasFormato::Campo::Columna:
        RutinasGenerales::DoyFoco(m_columna);
        break;
    case LineasFormato::Campo::Linea:
        RutinasGenerales::DoyFoco(m_linea);
        break;
    case LineasFormato::Campo::Longitud:
        RutinasGenerales::DoyFoco(m_longitud);
        break;
    case LineasFormato::Campo::Literal:
        RutinasGenerales::DoyFoco(m_literal);
        break;
    case LineasFormato::Campo::Ninguno:
        break;
    }
    return false;
}

// Saves the current tab and returns true when its row was written, which is Acepto's signal to
// clear the fields. The branches share a pattern: build the key, look up the row as listed, save,
// and reread it if the user asked for that.
bool FRMComprobantes::grabo()
{
    switch (tab()) {
    case Condiciones:
        return graboCondicion();
    case Codigos:
        return graboCodigo();
    case Estadisticas: {
        if (m_codEst->text().trimmed().isEmpty())
            return false;
        const int ip = m_periodicidad->currentIndex(), ie = m_estadistica->currentIndex();
        // The initialisers follow the member order: code, the three stored values, then the two
        // descriptions read from the first column of their combos. A combo without a selection
        // contributes an empty text.
        const CodigosEstadisticas::Estadistica e{
            m_codEst->text(),
            m_tipoEst->Valor(),
            m_periodicidad->Valor(),
            m_estadistica->Valor(),
            ip < 0 ? QString() : m_periodicidad->Columna(ip, 0),
            ie < 0 ? QString() : m_estadistica->Columna(ie, 0)};
        const QString clave = QLatin1String(kFamilias[Estadisticas].prefijo) + e.codigo;
        const QString leida = ListasTablas::Leida(m_filas, clave);
        bool releer = false;
        const bool grabado = CodigosEstadisticas::Grabo(e, &leida, titulo(), &releer);
        if (releer)
            releoFila(clave);
        return grabado;
    }
    case Numeraciones: {
        std::array<qint64, 8> contadores{};
        // Blank counters count as 0, the value muestroFila shows as blank.
        for (int n = 0; n < 8; ++n)
            contadores[n] = m_contadores[n]->text().toLongLong();
        // Built from the same four values that Grabo receives below, so that the listed row and
        // the row to be written are the same one.
        const QString clave = Numeraciones::ArmoClave(m_numTipo->Valor(), m_numSucursal->text(),
                                                      m_letra->Valor(), m_jurisdiccion->Valor());
        const QString leida = ListasTablas::Leida(m_filas, clave);
        bool releer = false;
        if (Numeraciones::Grabo(m_numTipo->Valor(), m_numSucursal->text(), m_letra->Valor(),
                                m_jurisdiccion->Valor(), contadores, titulo(), &leida, &releer))
            return true;
        if (releer) {
            releoFila(clave);
            return false;
        }
        RutinasGenerales::DoyFoco(m_lista);
        return false;
    }
    case Formatos:
        return graboFormato();
    case Copias: {
        CopiasComprobante::Copia c;
        c.tipo = m_copTipo->Valor();
        c.impresion = m_copImpresion->text();
        c.secuencia = m_copSecuencia->text();
        c.descripcion = m_copDescripcion->text();
        c.valorizado = m_valorizado->isChecked();
        c.mail = m_mail->isChecked();
        // The reverse of the assignments in muestroFila, with the same pairing of controls and
        // values. A blank number becomes 0.
        for (const auto &[m, v] :
             {std::pair{&m_otras, &c.otras}, std::pair{&m_letraB, &c.letraB}}) {
            v->lineasCabeza = m->cabeza->text().toInt();
            v->items = m->items->text().toInt();
            v->lineasPie = m->pie->text().toInt();
            v->comprobantes = m->cantidad->text().toInt();
            v->formato = m->formato->text();
            v->impresora = m->impresora->text();
            v->continuo = m->continuo->isChecked();
            v->leyenda = m->leyenda->text();
            v->itemsIngresar = m->ingresar->text().toInt();
        }
        const QString clave = CopiasComprobante::Clave(c.tipo, c.impresion, c.secuencia);
        // For a copy that is not in the list this is empty, which Grabo takes as a new row; if
        // another workstation has created it meanwhile, the save is refused.
        const QString leida = ListasTablas::Leida(m_filas, clave);
        bool releer = false;
        if (CopiasComprobante::Grabo(c, titulo(), &leida, &releer))
            return true;
        if (releer)
            releoFila(clave);
        else if (c.mail)
            RutinasGenerales::DoyFoco(m_mail);
        return false;
    }
    case OperacionVenta:
    case OperacionCompra: {
        const bool ventas = tab() == OperacionVenta;
        const Operacion &o = ventas ? m_venta : m_compra;
        // The code in its normal form goes back into the field, because the row to save and the
        // key to reread are both taken from there. A code that cannot be normalised is left as
        // typed.
        if (const auto codigo = CodigosEstadisticas::CodigoOperacion(o.codigo->text()))
            o.codigo->setText(*codigo);
        // Here all the listed rows are handed over instead of a single one, and GraboOperacion
        // looks up what it needs.
        const GrabacionFilas::Leidas leidas = ListasTablas::Leidas(m_filas);
        bool releer = false;
        const bool grabado = CodigosEstadisticas::GraboOperacion(
            ventas, {o.codigo->text(), o.descripcion->text(), o.cfop->text()},
            DatosGenerales.PAIS == QLatin1String("Z"), titulo(), &leidas, &releer);
        if (releer)
            releoFila(CodigosEstadisticas::PrefijoOperacion(ventas) + o.codigo->text());
        return grabado;
    }
    }
    return false;
}

// Saves the current tab if the user may change it, then leaves it ready for the next row.
bool FRMComprobantes::Acepto()
{
    // The options text counts tabs from 1, so the first tab looks at position 1. The same test
    // opens Elimino, CopioFormato and Listado.
    if (RutinasGenerales::VerificoInhabilitacion(tab() + 1, m_bloqueos))
        return false;
    RutinasGenerales::LimpioParametros();
    // A refusal or a write the database refused keeps what was typed.
    if (!grabo())
        return false;
    // The list is read again after a save, so that it shows the new row and m_filas holds the text
    // just written.
    LimpioCampos();
    CargoLista();
    return true;
}

// Deletes what the current tab shows, after a confirmation whose default is No. Depending on the
// tab the row is named by the typed code or by the selected line, so `clave` and the fields may
// refer to different rows if the code was edited after selecting.
bool FRMComprobantes::Elimino()
{
    if (RutinasGenerales::VerificoInhabilitacion(tab() + 1, m_bloqueos))
        return false;
    // The key is put together again from the line's first characters. It carries the padding
    // CargoLista added: "FC0001A" comes back with a trailing blank.
    const QListWidgetItem *linea = m_lista->currentItem();
    const QString clave = linea == nullptr ? QString()
                                           : QLatin1String(kFamilias[tab()].prefijo) +
                                                 linea->text().left(kFamilias[tab()].anchoClave);
    // Numberings get a check of their own before the question, so that the user is not asked to
    // confirm a deletion that is going to be refused.
    if (tab() == Numeraciones && !Numeraciones::PuedoEliminar(clave, titulo()))
        return false;
    // Offset 6 of the key is the character after the format's code. "A" there is the row of the
    // format as a whole, and deleting it takes all its lines along, which the question says.
    const bool todoElFormato = tab() == Formatos && clave.mid(6, 1) == QLatin1String("A");
    if (Dialogos::MsgBox(todoElFormato
                             ? QStringLiteral("Confirma la eliminación de todo el formato ?")
                             : QStringLiteral("Confirma la eliminación ?"),
                         Dialogos::Icono::Pregunta, titulo(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        CargoLista();
        return false;
    }
    bool eliminado = false;
    // A single row is deleted only while it is as the list showed it.
    OtrasTablas::Lectura lectura{ListasTablas::Leidas(m_filas)};
    switch (tab()) {
    case Condiciones:
        if (m_cond.codigo->text().trimmed().isEmpty())
            return false;
        // The typed code is used here, and the codes tab's combo is refilled at once so that it no
        // longer offers the condition.
        eliminado = CondicionesVenta::Elimino(m_cond.codigo->text(), titulo());
        if (eliminado)
            CargoCondVenta();
        break;
    case Codigos: {
        const QString codigo = m_cod.codigo->text();
        if (codigo.trimmed().isEmpty())
            return false;
        // The code, its audit row and its users' restriction rows go together.
        Transaccion transaccion(*ConexionGestion);
        eliminado =
            transaccion.Iniciada() && CodigosComprobante::Elimino(codigo, titulo(), &lectura);
        // Written between the deletion and the commit, so that undoing the transaction undoes the
        // audit row too.
        if (eliminado)
            RutinasSarvel::GraboAuditoria(
                QStringLiteral("TA"), QStringLiteral("E"), QStringLiteral("SI121") + codigo,
                QStringLiteral("Opciones Codigos Comprobantes"), QStringLiteral("TABLAS"));
        eliminado = eliminado &&
                    RutinasDorsel::ActualizoRestriccionesUsuarios(QStringLiteral("B"),
                                                                  QStringLiteral("C"), codigo) &&
                    transaccion.commit();
        // Any failed step, the commit included, undoes the three parts. The row is shown again
        // just when the deletion found it changed and the user asked for it.
        if (!eliminado) {
            transaccion.rollback();
            if (lectura.releer)
                releoFila(clave);
            return false;
        }
        break;
    }
    case Estadisticas:
        eliminado = CodigosEstadisticas::Elimino(m_codEst->text(), titulo(), &lectura);
        break;
    case Numeraciones:
        if (linea == nullptr)
            return false;
        // The stored key has no padding, so the blanks added for the list are removed before it is
        // looked for.
        eliminado = Numeraciones::Elimino(Dialecto::SinBlancosFinales(clave), titulo());
        break;
    case Formatos:
        if (linea == nullptr)
            return false;
        eliminado = LineasFormato::Elimino(clave, todoElFormato, titulo());
        break;
    case Copias:
        eliminado = CopiasComprobante::Elimino(m_copTipo->Valor(), m_copImpresion->text(),
                                               m_copSecuencia->text());
        break;
    case OperacionVenta:
    case OperacionCompra:
        eliminado = CodigosEstadisticas::EliminoOperacion(
            tab() == OperacionVenta, (tab() == OperacionVenta ? m_venta : m_compra).codigo->text(),
            titulo(), &lectura);
        break;
    }
    // Covers the tabs that received `lectura`; the codes tab has already dealt with this inside
    // its own branch.
    if (!eliminado && lectura.releer) {
        releoFila(clave);
        return false;
    }
    // On these four tabs a failed deletion leaves list and fields as they are. On the others the
    // list is read again even then.
    if (!eliminado && (tab() == Estadisticas || tab() == Copias || tab() == OperacionVenta ||
                       tab() == OperacionCompra))
        return false;
    CargoLista();
    return eliminado;
}

// Copies the format on the page under a new code. Cancelling the question gives no value and
// accepting it blank gives an empty one; both end here without a message. After the copy the list
// is renewed so that the new format appears.
bool FRMComprobantes::CopioFormato()
{
    if (RutinasGenerales::VerificoInhabilitacion(tab() + 1, m_bloqueos))
        return false;
    const std::optional<QString> nuevo =
        Dialogos::InputBox(QStringLiteral("Ingrese el nuevo código de formato"),
                           QStringLiteral("Formato de comprobantes"), {});
    if (!nuevo || nuevo->trimmed().isEmpty())
        return false;
    if (!LineasFormato::Copio(m_formato->text(), *nuevo, titulo()))
        return false;
    LimpioCampos();
    CargoLista();
    return true;
}

// Prints one sample voucher of the format on the page: header, items and footer, filled with
// invented data that show which field lands where. `r` must be open already; its Cancelado flag is
// looked at as the lines go out, and printing stops as soon as it is set.
void FRMComprobantes::imprimoPrueba(RegistroListado &r)
{
    RutinasDorsel::FormatoComprobante formato;
    const QString formatoCodigo = m_formato->text().trimmed().left(1);
    // The format is read from its stored rows and not from the page, so changes not yet accepted
    // do not appear in the test.
    RutinasDorsel::LeoFormatoComprobante(QStringLiteral("SI641") + formatoCodigo, formato);
    const QString tipo = LineasFormato::TipoDelFormato(formatoCodigo);
    const bool pantalla = r.Destino == QLatin1String("P");
    bool conNombre = false;
    // All output passes through here, which is how conNombre learns whether some line contained
    // the sample text.
    const auto imprimo = [&r, &conNombre](const QString &linea) {
        conNombre = conNombre || linea.contains(QLatin1String("Nombre de la Empresa"));
        r.Linea = linea;
        RutinasImpresion::ImprimoLinea(r);
    };
    // A sector's letter, as the format's keys use it, with the number of lines the format gives
    // it.
    struct Sector
    {
        const char *letra;
        int cantidad;
    };
    const Sector sectores[] = {
        {"C", formato.MaximoCabeza}, {"I", formato.MaximoItems}, {"P", formato.MaximoPie}};
    for (const Sector &s : sectores) {
        QString seccion = QString::fromLatin1(s.letra);
        // Sample values: every text or literal its own name, every number its own index.
        QStringList campos;
        RutinasDorsel::CargoCamposFormato(tipo, seccion, campos);
        // One element more than the highest index, because the indexes are used as they come,
        // without subtracting 1; element 0 takes the company's name below.
        QStringList etiquetas(RutinasDorsel::kUltimoCampoFormato + 1);
        QList<double> numeros(RutinasDorsel::kUltimoCampoFormato + 1, 0);
        for (const QString &entrada : campos) {
            const qsizetype corte = entrada.lastIndexOf(QLatin1Char(';'));
            if (corte < 0)
                continue;
            const QString codigo = entrada.mid(corte + 1);
            // The index is the two characters after the type letter: "N05" gives 5, and that
            // number is printed as the sample value 5. A code without a usable number gives 0, and
            // one beyond the last field is passed over, since it would fall outside the lists.
            const int indice = codigo.mid(1, 2).trimmed().toInt();
            if (indice < 0 || indice > RutinasDorsel::kUltimoCampoFormato)
                continue;
            if (codigo.startsWith(QLatin1Char('N')))
                numeros[indice] = indice;
            else
                etiquetas[indice] = entrada.left(corte);
        }
        // Items have no company name or reason legend, so their element 0 keeps whatever the loop
        // put there.
        if (seccion != QLatin1String("I")) {
            etiquetas[0] = DatosGenerales.NombreEmpresa;
            if (QStringLiteral("FC NC ND").split(QLatin1Char(' ')).contains(tipo))
                RutinasDorsel::CargoLeyendaMotivo(QStringLiteral("10"), seccion, etiquetas);
        }
        RutinasDorsel::LineasImpresion salida;
        RutinasDorsel::ArmoLineasImpresion(s.cantidad, seccion, formato, salida, numeros, numeros,
                                           etiquetas);
        // A sample of at most 15 item lines is enough to judge the layout, even if the format has
        // room for 40. Header and footer are printed in full because their line positions matter.
        const int hasta = seccion == QLatin1String("I") ? std::min(s.cantidad, 15) : s.cantidad;
        // Lines are numbered from 1, so element 0 is unused and the size is one above the maximum.
        std::vector<std::array<QString, 2>> atributos(RutinasDorsel::kLineasFormato + 1);
        std::vector<QString> lineas(RutinasDorsel::kLineasFormato + 1);
        for (int n = 1; n <= hasta; ++n) {
            const QString linea = salida.Lineas[n];
            // Empty item lines are dropped. In the header and the footer they are printed, as they
            // keep the lines below at their place.
            if (seccion == QLatin1String("I") && linea.trimmed().isEmpty())
                continue;
            if (pantalla) {
                imprimo(linea);
                continue;
            }
            // The line's printer attributes frame it, and on the Windows printer are undone.
            atributos[n] = {salida.Control[1][n], salida.Control[2][n]};
            lineas[n] = linea;
            RutinasImpresion::AplicoAtributosCampo(QStringLiteral("C"), r, atributos, n, lineas);
            // AplicoAtributosCampo leaves its result in this shared variable, so the line must be
            // printed before the next call replaces it.
            imprimo(RutinasImpresion::LineaConAtributos);
            if (r.Destino == QLatin1String("I"))
                RutinasImpresion::AplicoAtributosCampo(QStringLiteral("F"), r, atributos, n,
                                                       lineas);
            if (r.Cancelado)
                return;
        }
        // A blank line separates the header from the items and the items from the footer.
        if (seccion != QLatin1String("P"))
            imprimo({});
        if (r.Cancelado)
            return;
    }
    // The company's name closes the test when no printed line held the sample text; otherwise a
    // blank line takes its place.
    imprimo(conNombre ? QString() : DatosGenerales.NombreEmpresa);
    imprimo({});
}

// Asks for the destination and prints the test, repeating it on paper until the user says that it
// came out right. The choice of destination comes back through shared variables: CodigoConsulta
// tells whether it was accepted and ListadoGlobal how to print.
void FRMComprobantes::Listado()
{
    if (RutinasGenerales::VerificoInhabilitacion(tab() + 1, m_bloqueos))
        return;
    CodigoConsulta = QStringLiteral("PI");
    {
        FRMSalida salida(this);
        salida.SinOpcionesDeHoja();
        salida.exec();
    }
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    // Works on a copy, so that what the printing routines change in the listing does not alter the
    // shared settings. The page limits are reset for this run.
    m_listado = ListadoGlobal;
    m_listado.HojaActual = 0;
    m_listado.DesdeHoja = 0;
    // The test reads the format's code from the page while it prints, so the tabs are closed
    // meanwhile. The exits of the loop are all breaks and lead to the line that opens them again.
    m_tabs->setEnabled(false);
    for (;;) {
        RutinasImpresion::AbroListado(m_listado);
        if (m_listado.Cancelado)
            break;
        // Set before each pass and compared further down: if a pass to the screen leaves it at 80,
        // no line has moved it, and CodigoConsulta is set to "FIN".
        m_listado.LineaActual = 80;
        const bool pantalla = m_listado.Destino == QLatin1String("P");
        if (pantalla)
            RutinasImpresion::ImprimoEncabezado(m_listado);
        imprimoPrueba(m_listado);
        if (m_listado.Cancelado)
            break;
        if (pantalla && m_listado.LineaActual == 80)
            CodigoConsulta = QStringLiteral("FIN");
        RutinasImpresion::CierroListado(m_listado);
        // The screen needs one pass. On paper a No to the question opens the listing again and
        // prints once more.
        if (pantalla || RutinasDorsel::PreguntoImpresionCorrecta(titulo()))
            break;
    }
    m_tabs->setEnabled(true);
}

// accept and reject both end in done, so the letter is refreshed however the window is closed. It
// is done before the dialog finishes, and callers find the new value on return.
void FRMComprobantes::done(int resultado)
{
    // The numbering routines number delivery notes by the letter their rows use.
    LetraRemito = RutinasDorsel::ObtengoLetraRemito();
    QDialog::done(resultado);
}

// Handles the mouse and focus behaviour of the fields that were registered with
// installEventFilter. Returning true consumes the event; the focus branches do not, so that the
// field still receives its focus. The list's keys are offered to ListasTablas first.
bool FRMComprobantes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (ListasTablas::TeclaDeLista(objeto, evento, *m_lista, *m_eliminar, this))
        return true;
    const QEvent::Type tipo = evento->type();
    // The copy goes into the frame that was clicked, from the other one, as the tooltips say.
    if (tipo == QEvent::MouseButtonDblClick && objeto == m_otras.marco) {
        copioMitad(m_letraB, m_otras);
        return true;
    } else if (tipo == QEvent::MouseButtonDblClick && objeto == m_letraB.marco) {
        copioMitad(m_otras, m_letraB);
        return true;
    } else if (tipo == QEvent::MouseButtonDblClick) {
        // A double click on a share puts the remaining share into it.
        for (EditTexto *p : m_cond.porcentaje)
            if (objeto == p) {
                // Set to 0 first so that the field's old share is not counted in the sum. With 50
                // and 20 in the other fields, the clicked one gets 30; when the others already
                // reach 100 it is left blank.
                p->setText(QStringLiteral("0"));
                std::array<CondicionesVenta::Cuota, CondicionesVenta::kCuotas> cuotas{};
                for (int i = 0; i < CondicionesVenta::kCuotas; ++i)
                    cuotas[i].porcentaje = numero(m_cond.porcentaje[i]);
                p->setText(textoNumero(CondicionesVenta::UltimoPorcentaje(cuotas)));
                return true;
            }
    } else if (tipo == QEvent::FocusIn && objeto == m_cod.direccionEst) {
        // The statistics direction lies on the second inner page, so reaching it with the keyboard
        // brings that page forward.
        m_cod.paginas->setCurrentIndex(1);
    } else if (tipo == QEvent::FocusOut && objeto == m_columna) {
        // Columns 0 and 999 are control lines, whose datum is the literal "L". A blank column also
        // converts to 0 and is excluded by the test on the text.
        const int columna = m_columna->text().trimmed().toInt();
        if (!m_columna->text().trimmed().isEmpty() && (columna == 0 || columna == 999))
            m_dato->setValor(QStringLiteral("L"));
        // Needed even if the datum did not change, since the column by itself can close or open
        // the separator and force boxes.
        aplicoDato();
    } else if (tipo == QEvent::FocusIn && objeto == m_literal) {
        const QString dato = m_dato->Valor();
        const int columna = m_columna->text().toInt();
        // A datum that is not a literal has room for a legend just when its column lies beyond 15.
        // Otherwise the legend is cleared and the focus moves on to the accept button.
        if (!LineasFormato::EsLiteral(dato) && columna <= 15) {
            m_literal->clear();
            RutinasGenerales::DoyFoco(m_aceptar);
        } else {
            const int longitud = m_longitud->text().toInt();
            // The allowed length follows the use: 15 for a legend beside a datum, 1 for a repeated
            // character, the line's own length for a literal, and 60 when that length is 0 or 999.
            // Lowering the maximum also cuts text that is already longer.
            m_literal->setMaxLength(!LineasFormato::EsLiteral(dato)    ? 15
                                    : m_separadores->isChecked()       ? 1
                                    : longitud != 0 && longitud != 999 ? longitud
                                                                       : 60);
        }
    } else if (tipo == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton) {
        if (objeto == m_cod.codigoValor) {
            // The query dialog takes its parameters from shared variables: which table prefix to
            // list and how to show it. They must be set before it is opened.
            CodigoConsulta = QStringLiteral("G");
            SubtipoConsulta = QStringLiteral("CC");
            RutinasGenerales::ParametrosTexto[0] = QStringLiteral("SI341");
            RutinasGenerales::ParametrosEntero[0] = 2;
            RutinasGenerales::ParametrosEntero[1] = 18;
        } else if (objeto == m_cod.imputacion) {
            // Where the accounts window is not available the click is consumed and nothing opens.
            if (!Ventanas::Registrado(QStringLiteral("FRMConsultaCtaCC")))
                return true;
            CodigoConsulta = QStringLiteral("CTA");
        } else if (objeto == m_cod.cuentaFondos) {
            // The funds account has a query routine of its own and answers through
            // RespuestaConsulta, so this case finishes here. An empty answer leaves the field
            // unchanged.
            if (RutinasPemrin::ConsultoCuentasFondos(m_cod.cuentaFondos) &&
                !RespuestaConsulta.isEmpty()) {
                m_cod.cuentaFondos->setText(RespuestaConsulta);
                RutinasGenerales::PasoSiguienteControl(this);
            }
            return true;
        } else {
            return QDialog::eventFilter(objeto, evento);
        }
        // Just codigoValor and imputacion get this far, and both are EditTexto, which the cast
        // relies on.
        auto *campoConsulta = static_cast<EditTexto *>(objeto);
        // Closed while the query is open and opened again before the answer is written and the
        // focus moves on.
        campoConsulta->setEnabled(false);
        Ventanas::AbroDialogo(this, objeto == m_cod.codigoValor
                                        ? QStringLiteral("FRMConsulta")
                                        : QStringLiteral("FRMConsultaCtaCC"));
        campoConsulta->setEnabled(true);
        // The query returns the chosen code in the same variable that carried the request. An
        // empty one leaves the field as it was.
        if (!CodigoConsulta.isEmpty()) {
            campoConsulta->setText(CodigoConsulta);
            RutinasGenerales::PasoSiguienteControl(this);
        }
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
