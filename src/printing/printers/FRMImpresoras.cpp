/*
 * Dialog that lists the logical printers and edits one definition at a time, of Windows, direct or
 * fiscal kind. CargaGrilla fills m_filas and the grid's array from the stored rows and this
 * workstation's registry; choosing a row makes PoneDatos load that definition into the controls.
 * AbreEdicion sets m_modo, N for new or M for modify, and Navego locks the list; Acepto gathers
 * the controls with tomo, checks them and saves. The enabled state of the first tab is the flag
 * that tells browsing from editing. Lists that depend on a device, brand or font must be filled
 * before a stored value is selected in them.
 */
#include "FRMImpresoras.h"

#include "ComboMultiColumna.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "GrillaArreglo.h"
#include "ImpresoraFiscal.h"
#include "ImpresorasEstacion.h"
#include "ListaOpciones.h"
#include "MenuABM.h"
#include "MenusPorDerechos.h"
#include "PanelFiscal.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrillaArreglo.h"
#include "Sistema.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Campos::Campo;
using Campos::Tipo;

const QString kTitulo = QStringLiteral("Impresoras Lógicas");
const QString kHabilitar = QStringLiteral("Habilitar la impresora en esta terminal");

// Base of the row builders below, which call it and change only what differs. Rows given the same
// marco share one frame, and CambioModelo later finds that frame by the same text, so the names
// must stay equal in both places.
Campo C(const char *nombre, const QString &etiqueta, Tipo tipo, int largo = 0,
        const QString &marco = {})
{
    Campo c;
    c.nombre = QLatin1String(nombre);
    c.etiqueta = etiqueta;
    c.tipo = tipo;
    c.largo = largo;
    c.modos = Campos::kSiempre;
    c.marco = marco;
    return c;
}

// The same in the second block of columns.
Campo derecha(Campo c)
{
    c.bloque = 1;
    return c;
}

// The widget is made by the given function and not by the table. A function that captures this can
// also keep the pointer in a member, as the two labels of the Windows panel do.
Campo propio(const char *nombre, const QString &etiqueta, std::function<QWidget *()> crear)
{
    Campo c = C(nombre, etiqueta, Tipo::Propio);
    c.crear = std::move(crear);
    return c;
}

// The letters stand for the list's items by position: the item at index 0 is the first letter. The
// AddItem calls in the constructor must therefore follow the order of these letters.
Campo opciones(const char *nombre, const QString &etiqueta, const char *letras)
{
    Campo c = C(nombre, etiqueta, Tipo::Opciones);
    c.letras = QLatin1String(letras);
    return c;
}

Campo numero(const char *nombre, const QString &etiqueta)
{
    Campo c = C(nombre, etiqueta, Tipo::Numero);
    c.mascara = QStringLiteral("#0");
    return c;
}

// A list whose entries are text;value, showing the text.
void comoTextoValor(ComboMultiColumna *c)
{
    c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    c->setColWidths(QStringLiteral("1;0"));
}

QString letraDe(const ListaOpciones *o, const QString &letras)
{
    // With the letters MT, index 1 gives T. No choice, or an index past the letters, gives an
    // empty text, which the callers treat as nothing chosen.
    const int i = o->ListIndex();
    return i >= 0 && i < letras.size() ? letras.mid(i, 1) : QString();
}

void pongoLetra(ListaOpciones *o, const QString &letras, const QString &letra)
{
    // The reverse of letraDe: with the letters 68, the value 8 asks for index 1. Only the first
    // character of the value counts, and an empty or unknown one asks for index -1.
    const qsizetype i = letra.isEmpty() ? -1 : letras.indexOf(letra.left(1));
    o->setListIndex(static_cast<int>(i));
}

// A size as the size lists give it: "." before the decimals, two of them when there are any.
QString textoTamano(double tamano)
{
    // 10 comes out as "10.00" and is cut to "10", while 10.5 stays "10.50" and 8.25 stays "8.25".
    // The stored size is looked up in the list as text, so a different form here would no longer
    // match sizes already saved.
    QString t = QString::number(tamano, 'f', 2);
    if (t.endsWith(QLatin1String(".00")))
        t.chop(3);
    return t;
}

// The stored value chosen in the list, else its first entry.
void eligoOPrimero(ComboMultiColumna *c, const QString &valor)
{
    // A value that the list does not hold shows as a negative index, and then the first entry is
    // taken. On an empty list nothing is selected.
    c->setValor(valor);
    if (c->ListIndex() < 0 && c->ListCount() > 0)
        c->setListIndex(0);
}

QString usuario()
{
    return PerfilUsuario.left(8).trimmed();
}

} // namespace

// The order here matters: the panels are built, then their lists are filled, then the signals are
// connected, and only then is the printer list loaded, because loading it selects a row and needs
// each control and connection in place.
FRMImpresoras::FRMImpresoras(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FRMImpresoras"));
    setWindowTitle(kTitulo);
    Sistema::RelojDeArena reloj;

    TABDatos = new QTabWidget(this);
    TABDatos->setObjectName(QStringLiteral("TABDatos"));

    // The list, on the grid toolkit: each user's layout of it, its menu with Shift.
    Tabla = new GrillaArreglo(this);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    // CargaGrilla fills the columns of m_lineas in this same order. The last one, captioned
    // Observaciones, carries the state text: not enabled, not found, the device, or the fiscal
    // brand and model.
    for (const auto &[campo, titulo, ancho] :
         {std::tuple{"Codigo", "Cod.", 600}, std::tuple{"Descripcion", "Descripción", 3900},
          std::tuple{"Tipo", "Tipo", 1200}, std::tuple{"Observaciones", "Observaciones", 3300}})
        Tabla->AgregoColumna({.DataField = QLatin1String(campo),
                              .Caption = QString::fromUtf8(titulo),
                              .Width = ancho});
    Tabla->setSoloLectura(true);
    Tabla->Enlazo(&m_lineas);
    Tabla->Vista()->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabla->Vista()->verticalHeader()->hide();
    Tabla->Vista()->horizontalHeader()->setStretchLastSection(true);
    // Printers this workstation cannot use stand out.
    Tabla->setColorFila([this](int fila) {
        // A row outside m_filas gives a default entry with no state, so it takes no colour. The
        // two texts compared here are the ones that CargaGrilla writes, and a change of wording
        // there would turn the red off.
        const QString estado = m_filas.value(fila).estado;
        return estado == QLatin1String("No Habilitada") || estado == QLatin1String("No Encontrada")
                   ? QColor(Qt::red)
                   : QColor();
    });
    // The layout is loaded once the columns exist. The menu connected further down is given the
    // same layout name, so the two texts must stay equal.
    ConfiguracionGrilla::CargoConfiguracionGrilla(*Tabla, QStringLiteral("Grilla Impresoras"));
    Tabla->Vista()->installEventFilter(this);
    TABDatos->addTab(Tabla, QStringLiteral("&Impresoras"));

    // The definition: code, description and kind, then the panel of the kind.
    auto *propiedades = new QWidget;
    auto *vertical = new QVBoxLayout(propiedades);
    m_panelCodigo = new QWidget(propiedades);
    Campo codigo = C("TXTCodigo", QStringLiteral("&Código"), Tipo::Texto, 2);
    // The same check runs again in Acepto for a new printer. It shows its own message and returns
    // the focus to the code when it fails.
    codigo.control = [this](QWidget &) { return CodigoValido(); };
    m_codigo = std::make_unique<Campos::Tabla>(
        m_panelCodigo,
        std::vector<Campo>{codigo,
                           C("TXTDescripcion", QStringLiteral("&Descripción"), Tipo::Texto, 30),
                           opciones("OPTImpresora", QStringLiteral("&Tipo de Impresora"), "WDF")});
    m_panelCodigo->setLayout(m_codigo->Disposicion());
    vertical->addWidget(m_panelCodigo);

    // One kind's panel at a time.
    m_paneles = new QStackedWidget;
    m_panelWindows = new QWidget(propiedades);
    m_windows = std::make_unique<Campos::Tabla>(
        m_panelWindows,
        std::vector<Campo>{
            C("COMImpresora", QStringLiteral("&Impresoras"), Tipo::Combo),
            [this] {
                // The label is kept in a member because the code writes to it directly:
                // CargaImpresora puts the queue's location there, and tomo takes that text back as
                // the definition's port.
                Campo c = propio("LBLPuerto", {}, [this] {
                    LBLPuerto = new QLabel;
                    return LBLPuerto;
                });
                c.alLado = true;
                return c;
            }(),
            C("COMAlimentacion", QStringLiteral("&Alimentación"), Tipo::Combo),
            C("COMTamanos", QStringLiteral("Tamaño de &Hoja"), Tipo::Combo),
            numero("TXTLineas0", QStringLiteral("&Cantidad Líneas")),
            derecha(C("COMFontNormal", QStringLiteral("Font &Normal"), Tipo::Combo)),
            derecha(C("COMSizeNormal", QStringLiteral("Font Size &Normal"), Tipo::Combo)),
            derecha(C("COMFontComprimida", QStringLiteral("Font &Comprimida"), Tipo::Combo)),
            derecha(C("COMSizeComprimida", QStringLiteral("Font Size &Comprimida"), Tipo::Combo)),
            derecha(opciones("OPTTipo", QStringLiteral("Tipo"), "MT")),
            derecha(opciones("OPTOrientacion", QStringLiteral("&Orientación"), "PL")),
            derecha(opciones("OPTCarro0", QStringLiteral("&Carro"), "AL")),
            derecha(opciones("OPTSalto", QStringLiteral("&Salto Renglón"), "68")),
            propio("LBLDriver", {},
                   [this] {
                       // Only informative: it shows the driver found on this workstation, which
                       // may differ from the one the definition was saved with. CambioTipo hides
                       // it for the other kinds.
                       LBLDriver = new QLabel;
                       return LBLDriver;
                   }),
            C("CHKHabilitar2", kHabilitar, Tipo::Casilla)});
    m_panelWindows->setLayout(m_windows->Disposicion());
    m_paneles->addWidget(m_panelWindows);

    const QString ascii = QStringLiteral("Códigos &ASCII");
    m_panelDirecta = new QWidget(propiedades);
    m_directa = std::make_unique<Campos::Tabla>(
        m_panelDirecta,
        std::vector<Campo>{
            C("COMPort1", QStringLiteral("&Port"), Tipo::Combo),
            numero("TXTLineas1", QStringLiteral("Cantidad &Líneas")),
            opciones("OPTCarro1", QStringLiteral("&Carro"), "AL"),
            C("CHKSaltoAutomatico", QStringLiteral("Salto Automático"), Tipo::Casilla),
            C("TXTReducida0", QStringLiteral("&Reducida ON"), Tipo::Texto, 35, ascii),
            C("TXTReducida1", QStringLiteral("&Reducida OFF"), Tipo::Texto, 35, ascii),
            C("TXTResaltada0", QStringLiteral("&Resaltada ON"), Tipo::Texto, 35, ascii),
            C("TXTResaltada1", QStringLiteral("&Resaltada OFF"), Tipo::Texto, 35, ascii),
            C("TXTSalto0", QStringLiteral("Salto 1/8"), Tipo::Texto, 35, ascii),
            C("TXTSalto1", QStringLiteral("Salto 1/6"), Tipo::Texto, 35, ascii),
            C("CHKHabilitar1", kHabilitar, Tipo::Casilla)});
    m_panelDirecta->setLayout(m_directa->Disposicion());
    m_paneles->addWidget(m_panelDirecta);

    const QString marcoOpciones = QStringLiteral("Opciones");
    const QString marcoCopias = QStringLiteral("Cantidad Máxima de Copias");
    m_panelFiscal = new QWidget(propiedades);
    m_fiscal = std::make_unique<Campos::Tabla>(
        m_panelFiscal,
        std::vector<Campo>{
            C("COMMarca", QStringLiteral("&Marca"), Tipo::Combo),
            C("COMModelo", QStringLiteral("M&odelo"), Tipo::Combo),
            [] {
                // Digits alone: the point of sale heads every number the printer gives.
                Campo c = C("TXTPV", QStringLiteral("Punto de &Venta"), Tipo::Texto, 4);
                c.mascara = QStringLiteral("0000");
                return c;
            }(),
            C("COMPort0", QStringLiteral("&Port"), Tipo::Combo),
            C("COMFiscal", QStringLiteral("&Tipo de Comprobante"), Tipo::Combo),
            C("COMCPI", QStringLiteral("Caracteres por Pulgada (CPI)"), Tipo::Combo),
            derecha(C("TXTLeyendaAlPie", QStringLiteral("Leyenda Fija al Pie"), Tipo::Texto, 50)),
            derecha(C("SPNLinea", QStringLiteral("Número de Linea"), Tipo::Giro)),
            derecha(C("CHKLeyendaAC", QStringLiteral("Comprobantes A o C"), Tipo::Casilla)),
            derecha(C("CHKLeyendaB", QStringLiteral("Comprobantes B"), Tipo::Casilla)),
            C("CHKRecuadro", QStringLiteral("Imprimir Recuadro"), Tipo::Casilla, 0, marcoOpciones),
            C("CMDCargarLogo", QStringLiteral("Cargar Logo"), Tipo::Boton, 0, marcoOpciones),
            C("CMDBorrarLogo", QStringLiteral("Borrar Logo"), Tipo::Boton, 0, marcoOpciones),
            C("SPNCopias", QStringLiteral("Cantidad"), Tipo::Giro, 0, marcoCopias),
            C("CMDActualizar", QStringLiteral("Actualizar"), Tipo::Boton, 0, marcoCopias),
            derecha(C("CMDProbar", QStringLiteral("Probar Impresora"), Tipo::Boton)),
            C("CHKHabilitar0", kHabilitar, Tipo::Casilla)});
    m_panelFiscal->setLayout(m_fiscal->Disposicion());
    m_paneles->addWidget(m_panelFiscal);
    vertical->addWidget(Campos::Desplazable(m_paneles), 1);
    TABDatos->addTab(propiedades, QStringLiteral("&Propiedades"));

    // The pages are addressed by number in the rest of the class: 0 the list, 1 the definition and
    // 2 this one. Adding a page before them would shift those numbers.
    m_paginaPdf = new QWidget;
    m_pdf = std::make_unique<Campos::Tabla>(
        m_paginaPdf,
        std::vector<Campo>{
            C("CHKGenerarPDF",
              QStringLiteral("&Guardar el Archivo Automáticamente (Si no guarda el archivo no se "
                             "podrá enviar por E-Mail)"),
              Tipo::Casilla),
            C("TXTPathPDF",
              QStringLiteral("&Ubicación de los archivos (si se deja en blanco asumirá la carpeta "
                             "de imágenes)"),
              Tipo::Texto),
            [] {
                Campo c = C("CMDPathPDF", QStringLiteral("...."), Tipo::Boton);
                c.alLado = true;
                return c;
            }(),
            C("CHKEnviarMail", QStringLiteral("&Enviar el archivo PDF por E-Mail"), Tipo::Casilla),
            C("CHKUsarDriverPDF",
              QStringLiteral("&Usar el Servicio de Generación del PDF para Enviar el E-Mail"),
              Tipo::Casilla),
            C("TXTPara", QStringLiteral("&Para"), Tipo::Texto),
            C("TXTConCopia", QStringLiteral("Co&n Copia"), Tipo::Texto),
            C("TXTConCopiaOculta", QStringLiteral("Con Copia &Oculta"), Tipo::Texto),
            C("TXTAsunto", QStringLiteral("A&sunto"), Tipo::Texto),
            propio("TXTTexto", QStringLiteral("&Texto"), [] { return new QPlainTextEdit; })});
    m_paginaPdf->setLayout(m_pdf->Disposicion());
    TABDatos->addTab(m_paginaPdf, QStringLiteral("Archivo PDF"));

    CMDDesinstalar = new QPushButton(QStringLiteral("In&habilitar"), this);
    CMDDesinstalar->setObjectName(QStringLiteral("CMDDesinstalar"));
    CMDAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter in a field would
    // press one of these three. Turning that off keeps a typed Enter from saving or cancelling the
    // definition.
    for (QPushButton *b : {CMDDesinstalar, CMDAceptar, CMDCancelar})
        b->setAutoDefault(false);
    LBLPie = new QLabel(this);
    LBLPie->setObjectName(QStringLiteral("LBLPie"));
    auto *botones = new QHBoxLayout;
    botones->addWidget(LBLPie, 1);
    botones->addWidget(CMDDesinstalar);
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TABDatos);
    todo->addLayout(botones);

    // The lists the panels offer.
    auto *tipo = m_codigo->Control<ListaOpciones>(QStringLiteral("OPTImpresora"));
    tipo->AddItem(QStringLiteral("Windows"));
    tipo->AddItem(QStringLiteral("D.O.S."));
    // Fiscal printers are of the country's own tax rules alone.
    if (DatosGenerales.PAIS.trimmed().isEmpty())
        tipo->AddItem(QStringLiteral("Fiscal"));
    // Each pair follows its letters in letraDe and pongoLetra: Común and True Type are M and T,
    // Portrait and Landscape P and L, Angosto and Largo A and L, 1/6 and 1/8 are 6 and 8.
    for (const auto &[lista, textos] :
         {std::pair{"OPTTipo", QStringList{QStringLiteral("Común"), QStringLiteral("True Type")}},
          std::pair{"OPTOrientacion",
                    QStringList{QStringLiteral("Portrait"), QStringLiteral("Landscape")}},
          std::pair{"OPTCarro0", QStringList{QStringLiteral("Angosto"), QStringLiteral("Largo")}},
          std::pair{"OPTSalto", QStringList{QStringLiteral("1/6"), QStringLiteral("1/8")}}})
        for (const QString &t : textos)
            m_windows->Control<ListaOpciones>(QLatin1String(lista))->AddItem(t);
    for (const QString &t : {QStringLiteral("Angosto"), QStringLiteral("Largo")})
        m_directa->Control<ListaOpciones>(QStringLiteral("OPTCarro1"))->AddItem(t);
    LBLPie->setText(QStringLiteral("Cargando Ports"));
    for (int i = 1; i <= 9; ++i)
        m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMPort0"))
            ->AddItem(QStringLiteral("COM") + QString::number(i));
    auto *puertos = m_directa->Control<ComboMultiColumna>(QStringLiteral("COMPort1"));
    for (int i = 1; i <= 3; ++i)
        puertos->AddItem(QStringLiteral("LPT") + QString::number(i));
    // A print queue of the system takes what a port would.
    for (const QString &cola : QPrinterInfo::availablePrinterNames())
        puertos->AddItem(cola);
    // A port is chosen from the start, so a new definition does not begin with that field blank.
    for (auto *c : {m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMPort0")), puertos})
        c->setListIndex(0);
    for (const QString &m : PanelFiscal::Marcas())
        m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMMarca"))->AddItem(m);
    auto *cpi = m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMCPI"));
    comoTextoValor(cpi);
    for (const char *c : {"10 CPI;10", "12 CPI;12", "17 CPI;17"})
        cpi->AddItem(QLatin1String(c));
    // Index 1 is 12 CPI. CargaModelos, called a few lines below, replaces it with the model's
    // default when the brand is not EPSON.
    cpi->setListIndex(1);
    // The column layout is set before CargaModelos, which fills this list, so that its entries are
    // split into text and value.
    comoTextoValor(m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMFiscal")));
    m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMMarca"))->setListIndex(0);
    // Selecting the brand from code does not emit activated, so the models that belong to it have
    // to be loaded by hand here.
    CargaModelos();
    // PoneDatos reads these limits back from the control to decide whether a stored line number
    // can be shown.
    m_fiscal->Control<QSpinBox>(QStringLiteral("SPNLinea"))->setRange(1, 99);
    m_fiscal->Control<QSpinBox>(QStringLiteral("SPNCopias"))->setRange(0, 9);
    m_fiscal->Control<QSpinBox>(QStringLiteral("SPNCopias"))
        ->setToolTip(QStringLiteral("El valor 0 se usa para papel con copia carbónica."));
    m_fiscal->Control<QLineEdit>(QStringLiteral("TXTLeyendaAlPie"))
        ->setToolTip(QStringLiteral("Leyenda fija al pie, máximo 50 caracteres."));
    m_fiscal->Control<QCheckBox>(QStringLiteral("CHKLeyendaAC"))
        ->setToolTip(QStringLiteral(
            "Tildado indíca que se imprime la leyenda fija en los comprobantes A o C"));
    m_fiscal->Control<QCheckBox>(QStringLiteral("CHKLeyendaB"))
        ->setToolTip(
            QStringLiteral("Tildado indíca que se imprime la leyenda fija en los comprobantes B"));
    LBLPie->setText(QStringLiteral("Cargando Impresoras"));
    auto *windows = m_windows->Control<ComboMultiColumna>(QStringLiteral("COMImpresora"));
    for (const QString &d : RutinasImpresion::ImpresorasInstaladas())
        windows->AddItem(d);
    // These two lists stay empty for now. CargaImpresora fills them for a given device, and the
    // layout must be set before it does.
    comoTextoValor(m_windows->Control<ComboMultiColumna>(QStringLiteral("COMTamanos")));
    comoTextoValor(m_windows->Control<ComboMultiColumna>(QStringLiteral("COMAlimentacion")));
    LBLPie->clear();

    // What the user does.
    connect(tipo, &ListaOpciones::Cambio, this, [this](int) { CambioTipo(); });
    // For these combos activated is emitted only by the user's own choice, so filling or selecting
    // from code does not start the handlers. PoneDatos relies on this and calls the loaders
    // itself, in the order it needs.
    connect(m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMMarca")), &QComboBox::activated,
            this, [this](int) { CargaModelos(); });
    connect(m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMModelo")),
            &QComboBox::activated, this, [this](int) { CambioModelo(); });
    connect(windows, &QComboBox::activated, this,
            [this, windows](int) { CargaImpresora(windows->Valor()); });
    connect(m_windows->Control<ListaOpciones>(QStringLiteral("OPTTipo")), &ListaOpciones::Cambio,
            this, [this](int) {
                // With M the page returns to Portrait, the orientation, sizes and spacing are
                // disabled and CargaFontSize leaves both size lists empty. With T they are enabled
                // and the lists are filled for the fonts chosen at that moment.
                const bool t = letraDe(m_windows->Control<ListaOpciones>(QStringLiteral("OPTTipo")),
                                       QStringLiteral("MT")) == QLatin1String("T");
                if (!t)
                    pongoLetra(m_windows->Control<ListaOpciones>(QStringLiteral("OPTOrientacion")),
                               QStringLiteral("PL"), QStringLiteral("P"));
                for (const char *n :
                     {"OPTOrientacion", "COMSizeNormal", "COMSizeComprimida", "OPTSalto"})
                    m_windows->Control(QLatin1String(n))->setEnabled(t);
                CargaFontSize(QStringLiteral("COMSizeNormal"),
                              m_windows->Valor(QStringLiteral("COMFontNormal")).toString());
                CargaFontSize(QStringLiteral("COMSizeComprimida"),
                              m_windows->Valor(QStringLiteral("COMFontComprimida")).toString());
            });
    // Each font list refreshes only its own sizes. The name of the size list is copied into the
    // lambda because the loop variables are gone when the user chooses.
    for (const auto &[fuente, tamano] : {std::pair{"COMFontNormal", "COMSizeNormal"},
                                         std::pair{"COMFontComprimida", "COMSizeComprimida"}}) {
        auto *combo = m_windows->Control<ComboMultiColumna>(QLatin1String(fuente));
        const QString lista = QLatin1String(tamano);
        connect(combo, &QComboBox::activated, this,
                [this, combo, lista](int) { CargaFontSize(lista, combo->Valor()); });
    }
    // A double click with no current printer opens a new definition, and otherwise it modifies the
    // current one.
    connect(Tabla->Vista(), &QTableView::doubleClicked, this, [this] {
        Proceso(codigoActual().isEmpty() ? QStringLiteral("N") : QStringLiteral("M"));
    });
    // The connection belongs to the selection model that the view has at this moment. A view given
    // another model later gets another selection model, without this connection, so the array has
    // to be bound before this line.
    connect(Tabla->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { FilaElegida(); });
    RutinasGrilla::ConectoMenuGrilla(*this, *Tabla, QStringLiteral("Grilla Impresoras"),
                                     [this] { MenuDeLista(); });
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { Cancelo(); });
    connect(CMDDesinstalar, &QPushButton::clicked, this, [this] { Inhabilito(); });
    // The button's own name is the command that ComandoFiscal compares, so renaming a control here
    // also needs the change there.
    for (const char *comando : {"CMDProbar", "CMDActualizar", "CMDCargarLogo", "CMDBorrarLogo"}) {
        const QString nombre = QLatin1String(comando);
        connect(m_fiscal->Control<QPushButton>(nombre), &QPushButton::clicked, this,
                [this, nombre] { ComandoFiscal(nombre); });
    }
    auto *generar = m_pdf->Control<QCheckBox>(QStringLiteral("CHKGenerarPDF"));
    auto *enviar = m_pdf->Control<QCheckBox>(QStringLiteral("CHKEnviarMail"));
    auto *servicio = m_pdf->Control<QCheckBox>(QStringLiteral("CHKUsarDriverPDF"));
    // The boxes form a chain: without the automatic file everything else on the page is disabled,
    // and without the mail its fields are. With the mail sent by the service, the recipient and
    // subject stay open but both copies and the text are closed. Disabled fields keep their
    // values, and tomo still saves them.
    const auto pdf = [this, generar, enviar, servicio] {
        for (const char *n : {"TXTPathPDF", "CMDPathPDF", "CHKEnviarMail"})
            m_pdf->Control(QLatin1String(n))->setEnabled(generar->isChecked());
        const bool mail = generar->isChecked() && enviar->isChecked();
        for (const char *n : {"CHKUsarDriverPDF", "TXTPara", "TXTAsunto"})
            m_pdf->Control(QLatin1String(n))->setEnabled(mail);
        for (const char *n : {"TXTConCopia", "TXTConCopiaOculta", "TXTTexto"})
            m_pdf->Control(QLatin1String(n))->setEnabled(mail && !servicio->isChecked());
    };
    for (QCheckBox *c : {generar, enviar, servicio})
        connect(c, &QCheckBox::toggled, this, pdf);
    // The toggled signal comes only when a box changes, so the first state is set by this direct
    // call.
    pdf();
    connect(m_pdf->Control<QPushButton>(QStringLiteral("CMDPathPDF")), &QPushButton::clicked, this,
            [this] {
                // A cancelled choice gives no value, and the folder already written stays.
                if (const std::optional<QString> carpeta =
                        Dialogos::ElijoCarpeta(kTitulo, DirectorioEmpresaActual))
                    m_pdf->setValor(QStringLiteral("TXTPathPDF"), *carpeta);
            });

    // However the window ends (its button, Escape, the frame's close).
    connect(this, &QDialog::finished, this, [this](int) { alTerminar(); });

    RutinasGenerales::InicializoFormulario(this);
    TABDatos->setTabEnabled(2, false);
    // Filling the list ends by making a row current, which through FilaElegida already loads that
    // printer. Navego follows so that the window is also in its browsing state when the list is
    // empty, as FilaElegida then returns before reaching it.
    CargaGrilla();
    Navego(false);
    resize(820, 600);
    Campos::AjustoAPantalla(*this);
}

// Defaulted here, where Campos::Tabla is a complete type, as its unique_ptr members need in order
// to delete it.
FRMImpresoras::~FRMImpresoras() = default;

QString FRMImpresoras::codigoActual() const
{
    // The grid's row is checked against m_filas because CargaGrilla refills that list before the
    // grid is refreshed. An empty result means no printer, and the commands test it before they
    // act.
    const int fila = Tabla->FilaActual();
    return fila >= 0 && fila < m_filas.size() ? m_filas.at(fila).codigo : QString();
}

bool FRMImpresoras::driverDistinto() const
{
    // Without a loaded definition, for another kind, or with no driver saved there is nothing to
    // compare, so no warning is given.
    if (!m_definicion || m_definicion->tipo != QLatin1String("W") || m_driverGuardado.isEmpty())
        return false;
    // Rows keep the driver's first eight characters, the workstation its whole name.
    const QString actual = RutinasImpresion::DriverImpresora(m_definicion->dispositivo);
    // With "Estandar" saved, a local "Estandar A4" counts as the same driver and "Generico A4" as
    // another. A local driver that cannot be found does not count as different.
    return !actual.isEmpty() && !actual.startsWith(m_driverGuardado);
}

QString FRMImpresoras::tipoElegido() const
{
    return letraDe(m_codigo->Control<ListaOpciones>(QStringLiteral("OPTImpresora")),
                   QStringLiteral("WDF"));
}

void FRMImpresoras::CargaGrilla()
{
    LBLPie->setText(QStringLiteral("Cargando Impresoras Logicas"));
    const QStringList instaladas = RutinasImpresion::ImpresorasInstaladas();
    // The row is remembered before the list is emptied and brought within bounds at the end. After
    // the last of five printers is deleted, row 4 becomes row 3, and with no earlier row, -1
    // becomes 0.
    const int antes = Tabla->FilaActual();
    m_filas.clear();
    for (const RutinasImpresion::ImpresoraLogica &i : RutinasImpresion::LeoImpresorasLogicas()) {
        Fila f;
        f.codigo = i.codigo.trimmed();
        // The stored row is read by position: the first 30 characters are the description, and the
        // character at offset 35 is the digit that gives the kind. A kind other than D or F is
        // shown as Windows.
        f.descripcion = i.funcion.mid(0, 30).trimmed();
        const QString tipo = RutinasImpresion::TipoDeDigito(i.funcion.mid(35, 1));
        f.tipo = tipo == QLatin1String("D")   ? QStringLiteral("DOS")
                 : tipo == QLatin1String("F") ? QStringLiteral("Fiscal")
                                              : QStringLiteral("Windows");
        // The read without a value name serves twice: an empty answer means that this workstation
        // has not enabled the printer, and otherwise it is the description kept here, which
        // replaces the shared one in the list.
        const QString marcador = RutinasImpresion::LeoRegistroImpresora(f.codigo, {});
        if (marcador.isEmpty()) {
            // The state texts are also logic: the row colour, Navego and the list's menu compare
            // them literally, so their wording has to change in all of them together.
            f.estado = QStringLiteral("No Habilitada");
        } else {
            f.descripcion = marcador;
            f.estado = QStringLiteral("Habilitada");
            if (tipo == QLatin1String("F")) {
                // A fiscal printer is not looked for among the installed devices. Its state shows
                // the brand and model kept on this workstation.
                f.estado =
                    RutinasImpresion::LeoRegistroImpresora(f.codigo, QStringLiteral("Marca")) +
                    QStringLiteral(" / ") +
                    RutinasImpresion::LeoRegistroImpresora(f.codigo, QStringLiteral("Modelo"));
            } else if (tipo != QLatin1String("D")) {
                const QString d = RutinasImpresion::DispositivoDe(i);
                // The device is looked up in the names read once before the loop. One that is
                // missing turns the row red, though the printer still counts as enabled and can
                // therefore be disabled.
                f.estado = instaladas.contains(d) ? d : QStringLiteral("No Encontrada");
            }
        }
        m_filas << f;
    }
    // The array is sized and filled completely before Refresco, so the grid does not show a row
    // that is only half written.
    m_lineas.Redimensiono(static_cast<int>(m_filas.size()), 4);
    for (int r = 0; r < m_filas.size(); ++r) {
        const Fila &f = m_filas.at(r);
        m_lineas(r, 0) = f.codigo;
        m_lineas(r, 1) = f.descripcion;
        m_lineas(r, 2) = f.tipo;
        m_lineas(r, 3) = f.estado;
    }
    Tabla->Refresco();
    // Setting the cell makes FilaElegida load the printer when the list tab is enabled. During
    // Acepto that tab is still disabled, and the row moves without a load.
    if (!m_filas.isEmpty())
        Tabla->setCeldaActual(qBound(0, antes, static_cast<int>(m_filas.size()) - 1), 0);
    LBLPie->clear();
}

// Switches the window between browsing and editing. It does not touch m_modo, so the callers set
// or clear that themselves. With true it enables all the panels, and AbreEdicion then calls
// CambioTipo to leave open only the panel of the chosen kind.
void FRMImpresoras::Navego(bool editando)
{
    TABDatos->setTabEnabled(0, !editando);
    CMDAceptar->setEnabled(editando);
    // The PDF settings shown while browsing are the printer's as saved: a change there would be
    // thrown away by the next load, so it is taken only once the definition is opened.
    for (QWidget *p : {m_panelCodigo, m_panelWindows, m_panelDirecta, m_panelFiscal, m_paginaPdf})
        p->setEnabled(editando);
    if (!editando) {
        TABDatos->setCurrentIndex(0);
        const int fila = Tabla->FilaActual();
        // The button needs a printer that this workstation has enabled. One whose device is not
        // found still qualifies, because its registry entry exists and can be removed.
        CMDDesinstalar->setEnabled(fila >= 0 && fila < m_filas.size() &&
                                   m_filas.at(fila).estado != QLatin1String("No Habilitada"));
        Tabla->setFocus();
    }
}

void FRMImpresoras::FilaElegida()
{
    // While a definition is open the list may still change its row, as when Acepto reloads it.
    // Loading here would then overwrite what the user typed.
    if (!TABDatos->isTabEnabled(0))
        return;
    // The current row shows selected, and the current column stays for the letter search.
    Tabla->Vista()->selectionModel()->select(Tabla->Vista()->currentIndex(),
                                             QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    // The mode is cleared before PoneDatos because that ends in CambioTipo, which enables the
    // panels whenever a mode is set.
    m_modo.clear();
    // The PDF page is closed until the new printer proves to be a PDF one. With an empty list the
    // method returns next and the page stays closed.
    TABDatos->setTabEnabled(2, false);
    if (codigoActual().isEmpty())
        return;
    PoneDatos();
    // This comes after the load so that the panels end up disabled whatever the signals of the
    // controls did on the way.
    Navego(false);
    // A definition made for another driver may not suit this one.
    if (driverDistinto()) {
        Dialogos::MsgBox(QStringLiteral("          !!! Atención !!!\n\nLos datos definidos (Font "
                                        "Name,Font Size,Etc) para esta Impresora\ncorresponden a "
                                        "un Driver diferente al que usted tiene instalado.\nPuede "
                                        "ser que estos datos no sean compatibles con su Driver."),
                         Dialogos::Icono::Critico, kTitulo);
        Tabla->setFocus();
    }
}

// Run for the user's choice of a brand, at start-up and by PoneDatos. It leaves the first model
// selected and refills the list of voucher kinds, so a caller with stored values must select the
// model and the kind afterwards.
void FRMImpresoras::CargaModelos()
{
    auto *modelos = m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMModelo"));
    const QString marca = m_fiscal->Valor(QStringLiteral("COMMarca")).toString();
    modelos->Clear();
    for (const QString &m : PanelFiscal::Modelos(marca))
        modelos->AddItem(m);
    modelos->setListIndex(modelos->ListCount() > 0 ? 0 : -1);
    auto *fiscal = m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMFiscal"));
    RutinasDorsel::CargoComboTipoFiscal(*fiscal, false, DatosGenerales.PAIS);
    // The CPI can be chosen only for this brand. For the others CambioModelo sets the model's
    // default, and tomo applies the same rule when it gathers the definition.
    const bool epson = marca == QLatin1String("EPSON");
    m_fiscal->Control(QStringLiteral("COMCPI"))->setEnabled(epson);
    if (QLabel *l = m_fiscal->Etiqueta(QStringLiteral("COMCPI")))
        l->setEnabled(epson);
    // Selecting the first model from code does not emit activated, so the options that depend on
    // the model are adjusted here.
    CambioModelo();
}

void FRMImpresoras::CambioModelo()
{
    const QString modelo = m_fiscal->Valor(QStringLiteral("COMModelo")).toString();
    const bool logo = PanelFiscal::ConLogo(modelo);
    const bool recuadro = PanelFiscal::ConRecuadro(modelo);
    if (QGroupBox *opciones = m_fiscal->Marco(QStringLiteral("Opciones")))
        opciones->setEnabled(recuadro);
    // The box is unticked as well as disabled, because tomo reads a disabled box like any other
    // and would save a frame that the model does not print.
    if (!recuadro)
        m_fiscal->setValor(QStringLiteral("CHKRecuadro"), false);
    m_fiscal->Control(QStringLiteral("CMDCargarLogo"))->setEnabled(logo);
    m_fiscal->Control(QStringLiteral("CMDBorrarLogo"))->setEnabled(logo);
    // The number of copies has no test of its own: its frame follows the same answer as the logo
    // commands.
    if (QGroupBox *copias = m_fiscal->Marco(QStringLiteral("Cantidad Máxima de Copias")))
        copias->setEnabled(logo);
    auto *cpi = m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMCPI"));
    // An EPSON printer keeps the CPI already selected and takes the default only when none is. The
    // other brands are given the model's default each time.
    if (m_fiscal->Valor(QStringLiteral("COMMarca")).toString() != QLatin1String("EPSON") ||
        cpi->ListIndex() < 0)
        cpi->setValor(PanelFiscal::CpiPorDefecto(modelo));
}

// Shows the panel of the chosen kind and decides what can be edited. It reads m_modo and the
// selected device, so it has to run after both are set; PoneDatos and AbreEdicion call it as a
// late step for that reason.
void FRMImpresoras::CambioTipo()
{
    const QString t = tipoElegido();
    // Without a kind the Windows panel is shown, but none of the three is enabled, because the
    // lines below compare the exact letter.
    m_paneles->setCurrentWidget(t == QLatin1String("D")   ? m_panelDirecta
                                : t == QLatin1String("F") ? m_panelFiscal
                                                          : m_panelWindows);
    const bool editando = !m_modo.isEmpty();
    m_panelWindows->setEnabled(editando && t == QLatin1String("W"));
    m_panelDirecta->setEnabled(editando && t == QLatin1String("D"));
    m_panelFiscal->setEnabled(editando && t == QLatin1String("F"));
    LBLDriver->setVisible(t == QLatin1String("W"));
    // The PDF page opens only for a Windows printer whose selected device is a PDF one. It is
    // opened while browsing too, where Navego keeps its content disabled.
    TABDatos->setTabEnabled(2,
                            t == QLatin1String("W") &&
                                RutinasImpresion::EsImpresoraPDF(
                                    m_windows->Valor(QStringLiteral("COMImpresora")).toString()));
}

// Rebuilds one of the two size lists for a font and leaves its first size selected. A caller with
// a stored size has to select it after this call.
void FRMImpresoras::CargaFontSize(const QString &lista, const QString &fuente)
{
    auto *combo = m_windows->Control<ComboMultiColumna>(lista);
    combo->Clear();
    const bool t = letraDe(m_windows->Control<ListaOpciones>(QStringLiteral("OPTTipo")),
                           QStringLiteral("MT")) == QLatin1String("T");
    // Type M takes no size, so the list stays empty, and so it does without a font.
    if (fuente.trimmed().isEmpty() || !t)
        return;
    LBLPie->setText(QStringLiteral("Cargando Font Size ") + fuente);
    if (QFontDatabase::isSmoothlyScalable(fuente)) {
        // A scalable font is offered from 4 to 40 points in quarters, 145 sizes in all. The step
        // 0.25 is exact in binary, so the sum does not drift and 40 is included.
        for (double s = 4; s <= 40; s += 0.25)
            combo->AddItem(textoTamano(s));
    } else {
        // A font that does not scale is offered only in its own sizes within the same limits,
        // which can leave the list empty.
        for (const int s : QFontDatabase::pointSizes(fuente))
            if (s >= 4 && s <= 40)
                combo->AddItem(QString::number(s));
    }
    combo->setListIndex(combo->ListCount() > 0 ? 0 : -1);
    LBLPie->clear();
}

// Fills everything that depends on the device: location, trays, paper sizes, fonts, font sizes and
// driver text. It puts defaults in all the lists, so PoneDatos calls it first and then selects the
// stored values over them.
void FRMImpresoras::CargaImpresora(const QString &dispositivo)
{
    LBLPie->setText(QStringLiteral("Seteando Predeterminada"));
    const QPrinterInfo info = QPrinterInfo::printerInfo(dispositivo);
    // A name that is not an installed printer gives a null record, and the label is emptied
    // instead of keeping the previous printer's location.
    LBLPuerto->setText(info.isNull() ? QString() : info.location());
    auto *tamanos = m_windows->Control<ComboMultiColumna>(QStringLiteral("COMTamanos"));
    auto *bandejas = m_windows->Control<ComboMultiColumna>(QStringLiteral("COMAlimentacion"));
    LBLPie->setText(QStringLiteral("Cargando Alimentación"));
    bandejas->Clear();
    for (const QString &b : RutinasImpresion::BandejasImpresora(dispositivo))
        bandejas->AddItem(b);
    LBLPie->setText(QStringLiteral("Cargando Tipos de Hojas"));
    tamanos->Clear();
    for (const QString &t : RutinasImpresion::TamanosImpresora(dispositivo))
        tamanos->AddItem(t);
    // The entry with the value 000 is preferred for both lists. A device that does not offer it
    // gets its first entry.
    for (auto *c : {tamanos, bandejas}) {
        c->setValor(QStringLiteral("000"));
        if (c->ListIndex() < 0)
            c->setListIndex(0);
    }
    LBLPie->setText(QStringLiteral("Cargando Fonts de Impresora"));
    // The fonts are those of the system and not of the printer, so both lists are equal whatever
    // the device.
    for (const char *n : {"COMFontNormal", "COMFontComprimida"}) {
        auto *c = m_windows->Control<ComboMultiColumna>(QLatin1String(n));
        c->Clear();
        for (const QString &f : QFontDatabase::families())
            c->AddItem(f);
    }
    // The default fonts depend on the type: Courier New for both letters with T, and two separate
    // Courier names, of 10 and 17 cpi, with M. When the system lacks the name, its first font is
    // taken.
    const bool t = letraDe(m_windows->Control<ListaOpciones>(QStringLiteral("OPTTipo")),
                           QStringLiteral("MT")) == QLatin1String("T");
    eligoOPrimero(m_windows->Control<ComboMultiColumna>(QStringLiteral("COMFontNormal")),
                  t ? QStringLiteral("Courier New") : QStringLiteral("Courier 10cpi"));
    eligoOPrimero(m_windows->Control<ComboMultiColumna>(QStringLiteral("COMFontComprimida")),
                  t ? QStringLiteral("Courier New") : QStringLiteral("Courier 17cpi"));
    // The sizes are loaded only now because they belong to the fonts selected just above.
    CargaFontSize(QStringLiteral("COMSizeNormal"),
                  m_windows->Valor(QStringLiteral("COMFontNormal")).toString());
    CargaFontSize(QStringLiteral("COMSizeComprimida"),
                  m_windows->Valor(QStringLiteral("COMFontComprimida")).toString());
    LBLDriver->setText(QStringLiteral("Driver local: ") +
                       RutinasImpresion::DriverImpresora(dispositivo));
    LBLPie->clear();
    TABDatos->setTabEnabled(2, tipoElegido() == QLatin1String("W") &&
                                   RutinasImpresion::EsImpresoraPDF(dispositivo));
}

void FRMImpresoras::PoneDatos()
{
    Sistema::RelojDeArena reloj;
    // The definition is kept in the member because driverDistinto compares it later. Both the
    // listing and the opening for changes read it again from storage, so what is shown does not
    // come from an earlier visit to the row.
    m_definicion = RutinasImpresion::LeoDefinicionImpresora(codigoActual());
    // A printer deleted meanwhile gives no definition, and the controls keep what they had.
    if (!m_definicion)
        return;
    const DefinicionImpresora &d = *m_definicion;
    m_codigo->setValor(QStringLiteral("TXTCodigo"), d.codigo);
    // The description comes from the list and not from the definition, so an enabled printer shows
    // the one kept on this workstation.
    m_codigo->setValor(QStringLiteral("TXTDescripcion"),
                       m_filas.value(Tabla->FilaActual()).descripcion);
    pongoLetra(m_codigo->Control<ListaOpciones>(QStringLiteral("OPTImpresora")),
               QStringLiteral("WDF"), d.tipo);
    // Kept apart from the label of the local driver: tomo saves this one again when this
    // workstation cannot tell the device's driver.
    m_driverGuardado = d.driver;
    if (d.tipo == QLatin1String("W")) {
        auto *combo = m_windows->Control<ComboMultiColumna>(QStringLiteral("COMImpresora"));
        combo->setValor(d.dispositivo);
        if (combo->ListIndex() >= 0) {
            // The device's lists are filled before the stored tray, paper and fonts are looked up
            // in them. In the opposite order this call would replace the stored choices with
            // defaults.
            CargaImpresora(d.dispositivo);
            // The type goes first because CargaFontSize, further down, reads it from the control
            // to decide whether there are sizes to offer.
            pongoLetra(m_windows->Control<ListaOpciones>(QStringLiteral("OPTTipo")),
                       QStringLiteral("MT"), d.forma);
            pongoLetra(m_windows->Control<ListaOpciones>(QStringLiteral("OPTOrientacion")),
                       QStringLiteral("PL"), d.orientacion);
            pongoLetra(m_windows->Control<ListaOpciones>(QStringLiteral("OPTSalto")),
                       QStringLiteral("68"), d.saltoRenglon);
            eligoOPrimero(m_windows->Control<ComboMultiColumna>(QStringLiteral("COMAlimentacion")),
                          d.alimentacion);
            eligoOPrimero(m_windows->Control<ComboMultiColumna>(QStringLiteral("COMTamanos")),
                          d.hoja);
            eligoOPrimero(
                m_windows->Control<ComboMultiColumna>(QStringLiteral("COMFontComprimida")),
                d.fuenteComprimida);
            eligoOPrimero(m_windows->Control<ComboMultiColumna>(QStringLiteral("COMFontNormal")),
                          d.fuenteNormal);
            // The fonts are set by now. Each size list is filled for its font, and the stored size
            // can be selected only after that.
            CargaFontSize(QStringLiteral("COMSizeNormal"),
                          m_windows->Valor(QStringLiteral("COMFontNormal")).toString());
            CargaFontSize(QStringLiteral("COMSizeComprimida"),
                          m_windows->Valor(QStringLiteral("COMFontComprimida")).toString());
            // For type M both size lists are empty, so there is nothing to select.
            if (d.forma == QLatin1String("T")) {
                eligoOPrimero(
                    m_windows->Control<ComboMultiColumna>(QStringLiteral("COMSizeNormal")),
                    d.tamanoNormal);
                eligoOPrimero(
                    m_windows->Control<ComboMultiColumna>(QStringLiteral("COMSizeComprimida")),
                    d.tamanoComprimida);
            }
        } else {
            // Not installed here: nothing of its lists can be offered.
            LBLPuerto->clear();
            for (const char *n : {"COMAlimentacion", "COMTamanos", "COMFontNormal",
                                  "COMFontComprimida", "COMSizeNormal", "COMSizeComprimida"})
                m_windows->Control<ComboMultiColumna>(QLatin1String(n))->Clear();
            pongoLetra(m_windows->Control<ListaOpciones>(QStringLiteral("OPTTipo")),
                       QStringLiteral("MT"), d.forma);
        }
        // Stored as text of at least two digits: "07" becomes 7 here and tomo pads it again. A
        // blank text becomes 0, which Acepto refuses for a direct printer.
        m_windows->setValor(QStringLiteral("TXTLineas0"), d.lineas.toInt());
        pongoLetra(m_windows->Control<ListaOpciones>(QStringLiteral("OPTCarro0")),
                   QStringLiteral("AL"), d.carro);
    } else if (d.tipo == QLatin1String("D")) {
        m_directa->setValor(QStringLiteral("CHKSaltoAutomatico"),
                            d.saltoAutomatico == QLatin1String("S"));
        pongoLetra(m_directa->Control<ListaOpciones>(QStringLiteral("OPTCarro1")),
                   QStringLiteral("AL"), d.carro);
        m_directa->setValor(QStringLiteral("TXTLineas1"), d.lineas.toInt());
        auto *puerto = m_directa->Control<ComboMultiColumna>(QStringLiteral("COMPort1"));
        puerto->setValor(d.puerto);
        // A port or print queue that this workstation does not have is replaced on screen by the
        // first port, and accepting the definition would save that one.
        if (puerto->ListIndex() < 0)
            puerto->setListIndex(0);
        m_directa->setValor(QStringLiteral("TXTReducida0"), d.reducidaOn);
        m_directa->setValor(QStringLiteral("TXTReducida1"), d.reducidaOff);
        m_directa->setValor(QStringLiteral("TXTResaltada0"), d.resaltadaOn);
        m_directa->setValor(QStringLiteral("TXTResaltada1"), d.resaltadaOff);
        m_directa->setValor(QStringLiteral("TXTSalto0"), d.salto18);
        m_directa->setValor(QStringLiteral("TXTSalto1"), d.salto16);
    } else {
        auto *puerto = m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMPort0"));
        puerto->setValor(d.puerto);
        if (puerto->ListIndex() < 0)
            puerto->setListIndex(0);
        // The brand decides the models, so the list has to be reloaded between the two selections.
        // Selecting the brand from code does not start that by itself.
        m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMMarca"))->setValor(d.marca);
        CargaModelos();
        m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMModelo"))->setValor(d.modelo);
        m_fiscal->setValor(QStringLiteral("TXTPV"), d.puntoVenta);
        m_fiscal->setValor(QStringLiteral("CHKRecuadro"), d.recuadro == QLatin1String("1"));
        // This follows CargaModelos, which may have set the first model's default. An empty stored
        // CPI leaves that default.
        if (!d.cpi.isEmpty())
            m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMCPI"))->setValor(d.cpi);
        auto *fiscal = m_fiscal->Control<ComboMultiColumna>(QStringLiteral("COMFiscal"));
        // A definition without a voucher kind is shown as C.
        fiscal->setValor(d.comprobante.isEmpty() ? QStringLiteral("C") : d.comprobante);
        m_fiscal->setValor(QStringLiteral("TXTLeyendaAlPie"), d.leyenda);
        auto *linea = m_fiscal->Control<QSpinBox>(QStringLiteral("SPNLinea"));
        const int n = d.lineaLeyenda.toInt();
        // A number outside the control's limits becomes the minimum: a blank text gives 0 and so
        // 1, and 120 gives 1 as well, where the control left to itself would stop at 99.
        linea->setValue(n >= linea->minimum() && n <= linea->maximum() ? n : linea->minimum());
        // The letters are saved as AC for the first box and B for the second, so A alone is enough
        // to recognise the first one.
        m_fiscal->setValor(QStringLiteral("CHKLeyendaAC"),
                           d.letrasLeyenda.contains(QLatin1Char('A')));
        m_fiscal->setValor(QStringLiteral("CHKLeyendaB"),
                           d.letrasLeyenda.contains(QLatin1Char('B')));
        // CargaModelos adjusted the options for the first model of the brand. They are adjusted
        // again for the stored model, which also unticks the frame when that model has none.
        CambioModelo();
    }
    // The page is emptied for each printer before it is filled, so the mail settings of the
    // previous one do not remain when this one is not a PDF printer.
    for (const char *n : {"CHKGenerarPDF", "CHKEnviarMail", "CHKUsarDriverPDF"})
        m_pdf->setValor(QLatin1String(n), false);
    for (const char *n : {"TXTPathPDF", "TXTPara", "TXTConCopia", "TXTConCopiaOculta", "TXTAsunto"})
        m_pdf->setValor(QLatin1String(n), QString());
    m_pdf->Control<QPlainTextEdit>(QStringLiteral("TXTTexto"))->clear();
    if (d.tipo == QLatin1String("W") && RutinasImpresion::EsImpresoraPDF(d.dispositivo)) {
        m_pdf->setValor(QStringLiteral("CHKGenerarPDF"), d.pdfAutomatico);
        m_pdf->setValor(QStringLiteral("CHKEnviarMail"), d.enviarMail);
        m_pdf->setValor(QStringLiteral("CHKUsarDriverPDF"), d.usarServicioPDF);
        m_pdf->setValor(QStringLiteral("TXTPathPDF"), d.pdfCarpeta);
        m_pdf->setValor(QStringLiteral("TXTPara"), d.para);
        m_pdf->setValor(QStringLiteral("TXTConCopia"), d.conCopia);
        m_pdf->setValor(QStringLiteral("TXTConCopiaOculta"), d.conCopiaOculta);
        m_pdf->setValor(QStringLiteral("TXTAsunto"), d.asunto);
        m_pdf->Control<QPlainTextEdit>(QStringLiteral("TXTTexto"))->setPlainText(d.texto);
    }
    // The last step, since it needs both the kind and the device to decide whether the PDF page
    // opens.
    CambioTipo();
}

void FRMImpresoras::CamposLimpio()
{
    m_codigo->setValor(QStringLiteral("TXTCodigo"), QString());
    // Each panel has its own enable box, numbered 0 for fiscal, 1 for direct and 2 for Windows,
    // and each is cleared through the table that holds it.
    for (const auto &[tabla, casilla] :
         {std::pair{m_fiscal.get(), "CHKHabilitar0"}, std::pair{m_directa.get(), "CHKHabilitar1"},
          std::pair{m_windows.get(), "CHKHabilitar2"}})
        tabla->setValor(QLatin1String(casilla), false);
}

void FRMImpresoras::AbreEdicion(const QString &modo)
{
    if (modo == QLatin1String("M")) {
        // The definition is read again from storage, so the change starts from what is saved now
        // and not from what was read when the row was chosen.
        PoneDatos();
        m_modo = modo;
        TABDatos->setCurrentIndex(1);
        Navego(true);
        // The code identifies the stored definition, so it cannot change here. This has to follow
        // Navego, and the state lasts until the branch for a new printer enables the field again.
        m_codigo->Control(QStringLiteral("TXTCodigo"))->setEnabled(false);
        const QString t = tipoElegido();
        if (driverDistinto())
            Dialogos::MsgBox(
                QStringLiteral("   !!! Atención !!!\n\nLos datos definidos (Font Name,Font "
                               "Size,Etc) para esta Impresora\ncorresponden a un Driver "
                               "diferente al que usted tiene instalado.\nAsegúrese que los "
                               "Drivers o los datos sean compatibles ya que\npuede "
                               "desconfigurar la impresora para otras terminales."),
                Dialogos::Icono::Critico, kTitulo);
        // The box of the printer's kind is ticked each time, also when this workstation had not
        // enabled the printer. Accepting the change therefore enables it here unless the user
        // unticks the box.
        m_fiscal->setValor(QStringLiteral("CHKHabilitar0"), t == QLatin1String("F"));
        m_directa->setValor(QStringLiteral("CHKHabilitar1"), t == QLatin1String("D"));
        m_windows->setValor(QStringLiteral("CHKHabilitar2"), t == QLatin1String("W"));
        // Navego enabled the three panels. With the mode now set, this call closes the two that do
        // not belong to the printer's kind.
        CambioTipo();
        RutinasGenerales::DoyFoco(m_codigo->Control(QStringLiteral("TXTDescripcion")));
        return;
    }
    // A new printer starts from the selected one's settings; only the code and the enable
    // boxes start empty.
    CamposLimpio();
    m_modo = QStringLiteral("N");
    // The button acts on the list's current row and not on the printer being typed, so it is
    // closed while a new one is open.
    CMDDesinstalar->setEnabled(false);
    TABDatos->setCurrentIndex(1);
    Navego(true);
    m_codigo->Control(QStringLiteral("TXTCodigo"))->setEnabled(true);
    // With an empty list no definition has been loaded and no kind is chosen. The first one,
    // Windows, is taken so that a panel can be filled in.
    if (tipoElegido().isEmpty())
        m_codigo->Control<ListaOpciones>(QStringLiteral("OPTImpresora"))->setListIndex(0);
    CambioTipo();
    RutinasGenerales::DoyFoco(m_codigo->Control(QStringLiteral("TXTCodigo")));
}

void FRMImpresoras::Proceso(const QString &opcion)
{
    // N and C do the same, because a new definition already starts as a copy of the current one. M
    // without a current printer also opens a new one, E deletes, and other letters do nothing.
    if (opcion == QLatin1String("N") || opcion == QLatin1String("C"))
        AbreEdicion(QStringLiteral("N"));
    else if (opcion == QLatin1String("M") && !codigoActual().isEmpty())
        AbreEdicion(QStringLiteral("M"));
    else if (opcion == QLatin1String("M"))
        AbreEdicion(QStringLiteral("N"));
    else if (opcion == QLatin1String("E"))
        EliminaImpresora();
}

bool FRMImpresoras::CodigoValido()
{
    // A printer being changed keeps its code, which naturally already exists, so only a new one is
    // checked.
    if (m_modo != QLatin1String("N"))
        return true;
    auto *campo = m_codigo->Control<QLineEdit>(QStringLiteral("TXTCodigo"));
    const QString codigo = campo->text().trimmed();
    QString mensaje;
    if (codigo.isEmpty())
        mensaje =
            QStringLiteral("El código no puede estar en blanco. Seleccione un código válido.");
    else if (RutinasImpresion::LeoDefinicionImpresora(codigo))
        mensaje = QStringLiteral(
            "Ya existe una impresora con el código elegido. Seleccione otro código.");
    if (mensaje.isEmpty()) {
        // The trimmed text goes back to the field, so what is saved is the code that was looked
        // up.
        campo->setText(codigo);
        return true;
    }
    Dialogos::MsgBox(mensaje, Dialogos::Icono::Ninguno, kTitulo);
    campo->setFocus();
    return false;
}

// Gathers the controls into a definition without checking them. Only the fields of the chosen kind
// are filled and the rest keep their defaults, so nothing typed in another kind's panel reaches
// the save.
DefinicionImpresora FRMImpresoras::tomo() const
{
    DefinicionImpresora d;
    d.codigo = m_codigo->Valor(QStringLiteral("TXTCodigo")).toString().trimmed();
    d.descripcion = m_codigo->Valor(QStringLiteral("TXTDescripcion")).toString().trimmed();
    d.tipo = tipoElegido();
    if (d.tipo == QLatin1String("W")) {
        d.dispositivo = m_windows->Valor(QStringLiteral("COMImpresora")).toString();
        const QString driver = RutinasImpresion::DriverImpresora(d.dispositivo);
        // A workstation that cannot tell the device's driver saves the one read before, instead of
        // erasing it.
        d.driver = driver.isEmpty() ? m_driverGuardado : driver;
        d.forma = letraDe(m_windows->Control<ListaOpciones>(QStringLiteral("OPTTipo")),
                          QStringLiteral("MT"));
        d.orientacion = letraDe(m_windows->Control<ListaOpciones>(QStringLiteral("OPTOrientacion")),
                                QStringLiteral("PL"));
        d.saltoRenglon = letraDe(m_windows->Control<ListaOpciones>(QStringLiteral("OPTSalto")),
                                 QStringLiteral("68"));
        d.carro = letraDe(m_windows->Control<ListaOpciones>(QStringLiteral("OPTCarro0")),
                          QStringLiteral("AL"));
        // 7 lines become "07" and 66 stay "66". Text that is not a number becomes "00", so Acepto
        // can test the value with toInt.
        d.lineas = QString::number(m_windows->Valor(QStringLiteral("TXTLineas0")).toInt())
                       .rightJustified(2, QLatin1Char('0'));
        d.hoja = m_windows->Valor(QStringLiteral("COMTamanos")).toString();
        d.alimentacion = m_windows->Valor(QStringLiteral("COMAlimentacion")).toString();
        d.fuenteNormal = m_windows->Valor(QStringLiteral("COMFontNormal")).toString();
        d.fuenteComprimida = m_windows->Valor(QStringLiteral("COMFontComprimida")).toString();
        // With type M the sizes stay empty, as their lists are.
        if (d.forma == QLatin1String("T")) {
            d.tamanoNormal = m_windows->Valor(QStringLiteral("COMSizeNormal")).toString();
            d.tamanoComprimida = m_windows->Valor(QStringLiteral("COMSizeComprimida")).toString();
        }
        d.puerto = LBLPuerto->text();
        d.pdfAutomatico = m_pdf->Valor(QStringLiteral("CHKGenerarPDF")).toBool();
        d.enviarMail = m_pdf->Valor(QStringLiteral("CHKEnviarMail")).toBool();
        d.usarServicioPDF = m_pdf->Valor(QStringLiteral("CHKUsarDriverPDF")).toBool();
        d.pdfCarpeta = m_pdf->Valor(QStringLiteral("TXTPathPDF")).toString().trimmed();
        // The folder is saved with a final separator: "C:/pdf" becomes "C:/pdf/", and one that
        // already ends in either bar is kept. A blank folder stays blank, which the page offers as
        // the images folder.
        if (!d.pdfCarpeta.isEmpty() && !d.pdfCarpeta.endsWith(QLatin1Char('/')) &&
            !d.pdfCarpeta.endsWith(QLatin1Char('\\')))
            d.pdfCarpeta += QLatin1Char('/');
        d.para = m_pdf->Valor(QStringLiteral("TXTPara")).toString();
        d.conCopia = m_pdf->Valor(QStringLiteral("TXTConCopia")).toString();
        d.conCopiaOculta = m_pdf->Valor(QStringLiteral("TXTConCopiaOculta")).toString();
        d.asunto = m_pdf->Valor(QStringLiteral("TXTAsunto")).toString();
        d.texto = m_pdf->Control<QPlainTextEdit>(QStringLiteral("TXTTexto"))->toPlainText();
    } else if (d.tipo == QLatin1String("D")) {
        d.puerto = m_directa->Valor(QStringLiteral("COMPort1")).toString();
        d.lineas = QString::number(m_directa->Valor(QStringLiteral("TXTLineas1")).toInt())
                       .rightJustified(2, QLatin1Char('0'));
        d.carro = letraDe(m_directa->Control<ListaOpciones>(QStringLiteral("OPTCarro1")),
                          QStringLiteral("AL"));
        d.saltoAutomatico = m_directa->Valor(QStringLiteral("CHKSaltoAutomatico")).toBool()
                                ? QStringLiteral("S")
                                : QStringLiteral("N");
        d.reducidaOn = m_directa->Valor(QStringLiteral("TXTReducida0")).toString();
        d.reducidaOff = m_directa->Valor(QStringLiteral("TXTReducida1")).toString();
        d.resaltadaOn = m_directa->Valor(QStringLiteral("TXTResaltada0")).toString();
        d.resaltadaOff = m_directa->Valor(QStringLiteral("TXTResaltada1")).toString();
        d.salto18 = m_directa->Valor(QStringLiteral("TXTSalto0")).toString();
        d.salto16 = m_directa->Valor(QStringLiteral("TXTSalto1")).toString();
    } else if (d.tipo == QLatin1String("F")) {
        d.marca = m_fiscal->Valor(QStringLiteral("COMMarca")).toString();
        d.modelo = m_fiscal->Valor(QStringLiteral("COMModelo")).toString();
        d.puerto = m_fiscal->Valor(QStringLiteral("COMPort0")).toString();
        // The zeros go in front and the last four characters are kept: "5" becomes "0005", "12"
        // becomes "0012" and a blank field "0000".
        d.puntoVenta = QString(QStringLiteral("0000") +
                               m_fiscal->Valor(QStringLiteral("TXTPV")).toString().trimmed())
                           .right(4);
        d.recuadro = m_fiscal->Valor(QStringLiteral("CHKRecuadro")).toBool() ? QStringLiteral("1")
                                                                             : QStringLiteral("0");
        d.comprobante = m_fiscal->Valor(QStringLiteral("COMFiscal")).toString();
        d.cpi = m_fiscal->Valor(QStringLiteral("COMCPI")).toString();
        // The control of another brand is disabled but may still hold a value, so the model's own
        // CPI is saved.
        if (d.marca != QLatin1String("EPSON"))
            d.cpi = PanelFiscal::CpiPorDefecto(d.modelo);
        d.leyenda = m_fiscal->Valor(QStringLiteral("TXTLeyendaAlPie")).toString().trimmed();
        d.lineaLeyenda =
            QString::number(m_fiscal->Control<QSpinBox>(QStringLiteral("SPNLinea"))->value());
        // Both boxes give "ACB", and neither gives an empty text. PoneDatos looks for A and B
        // separately to tick them again.
        if (m_fiscal->Valor(QStringLiteral("CHKLeyendaAC")).toBool())
            d.letrasLeyenda += QStringLiteral("AC");
        if (m_fiscal->Valor(QStringLiteral("CHKLeyendaB")).toBool())
            d.letrasLeyenda += QLatin1Char('B');
        // A line number without a legend has no use. Cleared, it is shown as the first line the
        // next time the definition is loaded.
        if (d.leyenda.isEmpty())
            d.lineaLeyenda.clear();
    }
    return d;
}

void FRMImpresoras::Acepto()
{
    // A refusal names what is missing, by its caption when no message is given: a definition
    // that does not save without a word leaves the user nothing to mend.
    const auto falta = [this](QWidget *control, QString mensaje = {}) {
        // The fields are on the definition page, so it is shown before the message and before the
        // focus is given.
        TABDatos->setCurrentIndex(1);
        // The control is looked for in each table until one knows it and gives its caption. Once
        // there is a message the remaining tables are skipped. The mnemonic sign is taken out, so
        // "&Marca" is named as "Marca".
        for (const Campos::Tabla *t :
             {m_codigo.get(), m_windows.get(), m_directa.get(), m_fiscal.get()})
            if (const Campo *c = mensaje.isEmpty() ? t->Definicion(control) : nullptr;
                c != nullptr && !c->etiqueta.isEmpty())
                mensaje = QStringLiteral("Falta completar \"") +
                          QString(c->etiqueta).remove(QLatin1Char('&')) +
                          QStringLiteral("\" de la impresora.");
        if (!mensaje.isEmpty())
            Dialogos::MsgBox(mensaje, Dialogos::Icono::Exclamacion, kTitulo);
        RutinasGenerales::DoyFoco(control);
    };
    // The checks below work on this one copy, and the same copy is saved, so nothing changes
    // between the check and the save.
    const DefinicionImpresora d = tomo();
    if (d.codigo.isEmpty())
        return falta(m_codigo->Control(QStringLiteral("TXTCodigo")),
                     QStringLiteral("Falta el código de la impresora"));
    if (d.descripcion.isEmpty())
        return falta(m_codigo->Control(QStringLiteral("TXTDescripcion")),
                     QStringLiteral("Falta la descripión de la impresora"));
    // The code is looked up once more just before the save, as another workstation may have
    // created it meanwhile. CodigoValido has already shown its message.
    if (m_modo == QLatin1String("N") && !CodigoValido())
        return;
    bool habilitar = false;
    if (d.tipo == QLatin1String("D")) {
        // Zero, blank and negative amounts are all refused, since toInt gives 0 for text that is
        // not a number.
        if (d.lineas.toInt() <= 0)
            return falta(m_directa->Control(QStringLiteral("TXTLineas1")));
        if (d.puerto.isEmpty())
            return falta(m_directa->Control(QStringLiteral("COMPort1")));
        if (d.carro.isEmpty())
            return falta(m_directa->Control(QStringLiteral("OPTCarro1")));
        habilitar = m_directa->Valor(QStringLiteral("CHKHabilitar1")).toBool();
    } else if (d.tipo == QLatin1String("W")) {
        // The first blank value in this order is the one named to the user. The names are those of
        // the controls, so that falta can find each caption and place the focus.
        const std::pair<const char *, QString> pasos[] = {
            {"COMImpresora", d.dispositivo},
            {"COMAlimentacion", d.alimentacion},
            {"COMTamanos", d.hoja},
            {"COMFontNormal", d.fuenteNormal},
            {"COMFontComprimida", d.fuenteComprimida}};
        for (const auto &[nombre, valor] : pasos)
            if (valor.isEmpty())
                return falta(m_windows->Control(QLatin1String(nombre)));
        // The sizes are required only with True Type fonts, as type M disables them and leaves
        // them blank.
        if (d.forma == QLatin1String("T")) {
            if (d.tamanoNormal.isEmpty())
                return falta(m_windows->Control(QStringLiteral("COMSizeNormal")));
            if (d.tamanoComprimida.isEmpty())
                return falta(m_windows->Control(QStringLiteral("COMSizeComprimida")));
        }
        if (d.carro.isEmpty())
            return falta(m_windows->Control(QStringLiteral("OPTCarro0")));
        if (d.forma.isEmpty())
            return falta(m_windows->Control(QStringLiteral("OPTTipo")));
        // Orientation and line spacing are also required only with T, because the user cannot
        // choose them with M.
        if (d.forma == QLatin1String("T") && d.orientacion.isEmpty())
            return falta(m_windows->Control(QStringLiteral("OPTOrientacion")));
        if (d.forma == QLatin1String("T") && d.saltoRenglon.isEmpty())
            return falta(m_windows->Control(QStringLiteral("OPTSalto")));
        // TrueType fonts must fit the line spacing, or the user says so.
        if (d.forma == QLatin1String("T")) {
            // There are 1440 twips to the inch, so a line takes 240 at 1/6 and 180 at 1/8. A
            // letter that measures 200 passes at 1/6 and needs the user's consent at 1/8.
            const double salto = 1440.0 / (d.saltoRenglon == QLatin1String("8") ? 8 : 6);
            const std::pair<const char *, std::pair<QString, QString>> letras[] = {
                {"normal", {d.fuenteNormal, d.tamanoNormal}},
                {"comprimida", {d.fuenteComprimida, d.tamanoComprimida}}};
            // The size is read with the C locale because the lists write it with a point, as in
            // "10.50", whatever the language of the system. Both fonts are tested, and any answer
            // other than yes leaves the definition open without saving.
            for (const auto &[cual, fuente] : letras)
                if (RutinasImpresion::AlturaEnTwips(fuente.first,
                                                    QLocale::c().toDouble(fuente.second)) > salto &&
                    Dialogos::MsgBox(
                        QStringLiteral("El tamaño (Font Size) para la letra ") +
                            QLatin1String(cual) +
                            QStringLiteral(" excede el salto del renglón.\nSi opta por "
                                           "este valor puede ser que el salto de hoja "
                                           "no se realice correctamente.\nDesea "
                                           "seleccionar este valor?."),
                        Dialogos::Icono::Informacion, kTitulo, Dialogos::Botones::SiNo,
                        Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
                    return;
        }
        habilitar = m_windows->Valor(QStringLiteral("CHKHabilitar2")).toBool();
    } else if (d.tipo == QLatin1String("F")) {
        if (d.marca.isEmpty())
            return falta(m_fiscal->Control(QStringLiteral("COMMarca")));
        if (d.modelo.isEmpty())
            return falta(m_fiscal->Control(QStringLiteral("COMModelo")));
        if (d.puerto.isEmpty())
            return falta(m_fiscal->Control(QStringLiteral("COMPort0")));
        if (d.comprobante.isEmpty())
            return falta(m_fiscal->Control(QStringLiteral("COMFiscal")));
        habilitar = m_fiscal->Valor(QStringLiteral("CHKHabilitar0")).toBool();
    } else {
        // No kind was chosen, so none of the panels could be checked and the choice itself is
        // asked for.
        return falta(m_codigo->Control(QStringLiteral("OPTImpresora")));
    }
    {
        Sistema::RelojDeArena reloj;
        // A refused save has said why and left everything as it was: the definition stays
        // open as typed.
        if (!RutinasImpresion::GraboDefinicionImpresora(d, m_modo == QLatin1String("N"), habilitar))
            return;
    }
    m_modo.clear();
    // The list tab is still disabled, so the row changes made by this reload and by the loop below
    // do not load another printer over the definition just saved.
    CargaGrilla();
    // The printer is found by its code, since a new one can take any place in the reloaded list
    // and the previous row number may now be another printer.
    for (int r = 0; r < m_filas.size(); ++r)
        if (m_filas.at(r).codigo == d.codigo)
            Tabla->setCeldaActual(r, 0);
    Navego(false);
}

void FRMImpresoras::Cancelo()
{
    // While browsing, the button closes the window. With a definition open it only abandons the
    // changes.
    if (TABDatos->isTabEnabled(0)) {
        close();
        return;
    }
    m_modo.clear();
    // The list tab has to be enabled before FilaElegida, which otherwise returns at once.
    // FilaElegida then loads the stored definition over what was typed.
    Navego(false);
    FilaElegida();
}

void FRMImpresoras::EliminaImpresora()
{
    const QString codigo = codigoActual();
    if (codigo.isEmpty())
        return;
    // The name compared is the trimmed first eight characters of the user's profile. The refusal
    // comes before the confirmation, so nobody is asked about something that will not be done.
    if (usuario() != QLatin1String("SUPER")) {
        Dialogos::MsgBox(
            QStringLiteral("Esta opción sólo está habilitada para el Supervisor (Usuario SUPER)."),
            Dialogos::Icono::Critico, kTitulo);
        Tabla->setFocus();
        return;
    }
    // No is the default answer, as deletion affects each workstation that uses the printer.
    if (Dialogos::MsgBox(QStringLiteral("Si elimina la impresora ") +
                             m_filas.value(Tabla->FilaActual()).descripcion +
                             QStringLiteral("\nNinguna terminal podra utilizarla.\n\nEstá seguro "
                                            "que desea eliminar la impresora ?"),
                         Dialogos::Icono::Exclamacion, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    RutinasImpresion::EliminoImpresora(codigo);
    // The reload keeps the position, or moves to the last row when the deleted printer was at the
    // end.
    CargaGrilla();
    Navego(false);
}

void FRMImpresoras::Inhabilito()
{
    const QString codigo = codigoActual();
    if (codigo.isEmpty())
        return;
    if (Dialogos::MsgBox(QStringLiteral("Esta opción deshabilita para esta computadora la\n"
                                        "impresora lógica seleccionada.\nSi usted continua con "
                                        "este proceso no tendrá habilitada\nla impresora lógica en "
                                        "el sistema para esta computadora."),
                         Dialogos::Icono::Informacion, kTitulo, Dialogos::Botones::AceptarCancelar,
                         Dialogos::Respuesta::Cancelar) != Dialogos::Respuesta::Aceptar)
        return;
    // Only this workstation's registry entry is removed. The shared definition is left alone, so
    // the printer stays in the list as not enabled and can be enabled again by opening and
    // accepting it.
    RutinasImpresion::BorroRegistroImpresora(codigo);
    CargaGrilla();
    Navego(false);
}

void FRMImpresoras::ComandoFiscal(const QString &comando)
{
    // The first of the three that is blank receives the focus and the command ends without a
    // message.
    for (const char *n : {"COMMarca", "COMModelo", "COMPort0"})
        if (m_fiscal->Valor(QLatin1String(n)).toString().isEmpty()) {
            RutinasGenerales::DoyFoco(m_fiscal->Control(QLatin1String(n)));
            return;
        }
    // The record is made from what the panel shows and not from the saved definition, so a brand,
    // model or port can be tried before it is accepted.
    RegistroListado r =
        PanelFiscal::Registro(m_fiscal->Valor(QStringLiteral("COMMarca")).toString(),
                              m_fiscal->Valor(QStringLiteral("COMModelo")).toString(),
                              m_fiscal->Valor(QStringLiteral("COMPort0")).toString(),
                              m_fiscal->Valor(QStringLiteral("COMFiscal")).toString());
    // The warning is shared by the two logo commands, which ask for it before they do anything
    // else.
    const QString atencion =
        QStringLiteral("                   !!! ATENCION !!!\n\nEste comando sólo puede ser "
                       "ejecutado inmediatamente\ndespués de emitido el comando de cierre de "
                       "jornada fiscal.\n\n\nDesea continuar ?");
    if (comando == QLatin1String("CMDProbar")) {
        const QString titulo = QStringLiteral("Prueba Impresora Fiscal");
        Dialogos::MsgBox(QStringLiteral("Esta opción sólo controla la comunicación entre la "
                                        "computadora y la impresora fiscal, no se imprimirá ningún "
                                        "comprobante."),
                         Dialogos::Icono::Informacion, titulo);
        bool bien = false;
        {
            // The inner block ends this object before the result is shown, so it does not last
            // while the message box waits.
            Sistema::RelojDeArena reloj;
            bien = PanelFiscal::Pruebo(r);
        }
        // Only success is announced here.
        if (bien)
            Dialogos::MsgBox(QStringLiteral("La prueba ha sido satisfactoria"),
                             Dialogos::Icono::Informacion, titulo);
    } else if (comando == QLatin1String("CMDActualizar")) {
        const QString titulo = QStringLiteral("Cantidad Máxima de Copias");
        if (Dialogos::MsgBox(QStringLiteral("Esta seguro que desea cambiar la cantidad maxima de "
                                            "copias, si selecciona un valor incorrecto puede ser "
                                            "que la impresora no funcione correctamente."),
                             Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return;
        auto *boton = m_fiscal->Control(QStringLiteral("CMDActualizar"));
        // The button is disabled while the printer is given the order, so a second click cannot
        // start it again. It is enabled again whatever the result.
        boton->setEnabled(false);
        if (PanelFiscal::CambioCopias(
                r, m_fiscal->Control<QSpinBox>(QStringLiteral("SPNCopias"))->value()))
            Dialogos::MsgBox(QStringLiteral("Se ha cambiado la cantidad máxima de copias."),
                             Dialogos::Icono::Informacion, titulo);
        boton->setEnabled(true);
    } else if (comando == QLatin1String("CMDCargarLogo")) {
        const QString titulo = QStringLiteral("Cargar Logo");
        if (Dialogos::MsgBox(atencion, Dialogos::Icono::Informacion, titulo,
                             Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return;
        Dialogos::Eleccion eleccion;
        eleccion.titulo = titulo;
        eleccion.carpeta = DirectorioEmpresaActual;
        eleccion.filtro = QStringLiteral("Archivos COD (*.cod)");
        const std::optional<QString> archivo = Dialogos::ElijoArchivo(eleccion);
        // The user left the file choice without a file, and nothing is sent to the printer.
        if (!archivo)
            return;
        QString error;
        // A failure that brings a text is shown here, and one with an empty text ends without a
        // message from this window.
        if (!PanelFiscal::CargoLogo(r, *archivo, error) && !error.isEmpty())
            Dialogos::MsgBox(QStringLiteral("Error Nº: 53\n\n") + error, Dialogos::Icono::Critico,
                             titulo);
    } else if (comando == QLatin1String("CMDBorrarLogo")) {
        if (Dialogos::MsgBox(atencion, Dialogos::Icono::Informacion, QStringLiteral("Borrar Logo"),
                             Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return;
        PanelFiscal::BorroLogo(r);
    }
}

void FRMImpresoras::MenuDeLista()
{
    const QString codigo = codigoActual();
    // A printer whose device is not found still counts as enabled, as in Navego, so it can be
    // disabled from the menu too.
    const bool habilitada = Tabla->FilaActual() >= 0 && m_filas.value(Tabla->FilaActual()).estado !=
                                                            QLatin1String("No Habilitada");
    // At the mouse when it is over the list, else (the menu key) at the current row.
    QTableView *vista = Tabla->Vista();
    QPoint donde = vista->viewport()->mapFromGlobal(QCursor::pos());
    if (!vista->viewport()->rect().contains(donde))
        donde = vista->visualRect(vista->currentIndex()).center();
    const QString opcion = MenuABM::Muestro(
        vista->viewport()->mapToGlobal(donde), !codigo.isEmpty(), [&](QMenu &menu) {
            const QList<QAction *> items = menu.actions();
            if (items.size() > 4) {
                items.at(4)->setText(QStringLiteral("Inhabilitar"));
                items.at(4)->setVisible(true);
                items.at(4)->setEnabled(!codigo.isEmpty() && habilitada);
            }
        });
    // Disabling exists only here and in its button, so it does not go through Proceso. An empty
    // answer means that nothing was chosen.
    if (opcion == QLatin1String("I"))
        Inhabilito();
    else if (!opcion.isEmpty())
        Proceso(opcion);
}

bool FRMImpresoras::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only keys pressed in the list are taken. Returning true keeps the view and the dialog from
    // handling the same key again.
    if (objeto == Tabla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // A letter or a digit: the next printer whose current column begins with it.
        if (!(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
            tecla->text().size() == 1 && tecla->text().at(0).isLetterOrNumber()) {
            // This runs before the special keys, which do not give a letter or a digit as their
            // text and so reach the switch. Shift is not among the excluded modifiers, so capitals
            // search too.
            RutinasGrilla::BuscoPorInicial(tecla->text().at(0), *Tabla);
            return true;
        }
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With an empty list Proceso turns this into a new printer, as the double click does.
            Proceso(QStringLiteral("M"));
            return true;
        case Qt::Key_Insert:
            Proceso(QStringLiteral("N"));
            return true;
        case Qt::Key_Delete:
            // The deletion itself checks the user and asks for confirmation, so the key needs no
            // test here.
            Proceso(QStringLiteral("E"));
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMImpresoras::alTerminar()
{
    // What this workstation can print on may have changed: the fiscal printer is looked for
    // again and the menus follow.
    ImpresoraFiscalTerminal = FISCAL::BuscoImpresoraFiscal();
    ConstantesInicio::HabilitoMenus(usuario());
}
