/*
 * Builds the dialog that edits the catalog's settings, background picture and messages, and runs
 * the generation with them. The constructor prepares one connection, builds and wires the fields
 * and loads what the catalog holds; loading opens the connection and closes it again. From then on
 * the edits live in the widgets, m_mensajes and m_ajustes. Acepto reads them back, checks them,
 * packs them into a PedidoGeneracion and hands it to GeneracionCatalogo, whose progress returns
 * through avance. m_catalogoAbierto and m_corriendo decide when a run may start and when the
 * window may close.
 */
#include "FRMGeneracionCatalogoPedidos.h"

#include "ArchivosCatalogo.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ClsClientes.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConsultasCabecera.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "EsquemaCatalogo.h"
#include "GeneracionCatalogo.h"
#include "GrillaArreglo.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "MenuABM.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselTotales.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Configuración y Generación del Catálogo de Productos");
// Used in both directions: messages are written to the grid with it and Acepto parses them back
// with it. The two uses must stay the same, or the dates come back invalid. Seconds are the finest
// part it keeps.
const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// Each entry is the text shown, a semicolon and the code. The code is what the combo's Valor() is
// compared with and what the settings carry, so "ftp;F" shows "ftp" and gives "F".
const QStringList kProtocolos = {QStringLiteral("http;H"), QStringLiteral("ftp;F"),
                                 QStringLiteral("Inhabilitar la opción de descarga;N")};
const QStringList kDestinos = {QStringLiteral("Todas las Categorías;T"),
                               QStringLiteral("Solo para la Categoría Cliente;C"),
                               QStringLiteral("Solo para la Categoría Vendedor;V"),
                               QStringLiteral("Solo para la Categoría Distribuidor;D"),
                               QStringLiteral("Mensaje Individual;P")};
// The position is the stored value: "Imagen en Mosaico" is FORMA 2. Reordering these entries would
// change the meaning of catalogs already saved.
const QStringList kFormas = {QStringLiteral("Sin Imagen"), QStringLiteral("Imagen Centrada"),
                             QStringLiteral("Imagen en Mosaico"),
                             QStringLiteral("Imagen Estirada")};
// The catalog columns a new catalog shows.
const QStringList kVisiblesDeInicio = {QStringLiteral("Código"), QStringLiteral("Descripción"),
                                       QStringLiteral("Marca"),
                                       QStringLiteral("Alícuota de I.V.A."),
                                       QStringLiteral("Precio de Venta")};

// The text of a destination code; empty for an individual message.
QString textoDestino(const QString &codigo)
{
    // "C" gives "Solo para la Categoría Cliente". "P" is left out because an individual message
    // shows its customer's name instead; an unknown code gives an empty text as well.
    for (const QString &d : kDestinos)
        if (d.section(QLatin1Char(';'), 1) == codigo && codigo != QLatin1String("P"))
            return d.section(QLatin1Char(';'), 0, 0);
    return {};
}

// The separator and columns are set before the entries are added, so that each entry is split as
// it comes in. The code column gets width 0, and the first entry is selected, so the combos start
// at "H" and "T".
void llenoCombo(ComboMultiColumna &combo, const QStringList &items)
{
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    combo.setColWidths(QStringLiteral("1;0"));
    for (const QString &item : items)
        combo.AddItem(item);
    combo.setListIndex(0);
}

} // namespace

// The order of the steps matters. armoCampos creates the widgets that every later step uses, the
// column and price lists are filled before abroCatalogo because loading marks entries that must
// already exist, and the habilito calls come last, when the final values are in place.
FRMGeneracionCatalogoPedidos::FRMGeneracionCatalogoPedidos(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FRMGeneracionCatalogoPedidos"));
    setWindowTitle(kTitulo);
    // This only prepares the connection; CargoConfiguracion opens it once the file is known to
    // exist.
    ArchivosCatalogo::PreparoConexion(m_catalogo, DirectorioEmpresaActual, Gestion().ArchivoDeLog,
                                      RutinasBaseDatos::NombreUsuarioRed(),
                                      RutinasBaseDatos::NombreComputadora());
    armoCampos();
    // Centred at the size its fields take.
    adjustSize();
    RutinasGenerales::InicializoFormulario(this);
    conecto();
    m_pestanias->setCurrentIndex(0);

    // The entries depend on NMOD. Their positions are the indexes of camposVisibles, both when
    // muestro marks them and when enPantalla reads them, so the list must keep this order.
    const QStringList columnas = AjustesCatalogoFilas::ColumnasCatalogo(DatosGenerales.NMOD);
    for (const QString &c : columnas) {
        m_lstCampos->AddItem(c);
        // These marks are what the user sees when no catalog could be loaded; otherwise muestro
        // replaces them with the stored ones.
        m_lstCampos->setSelected(m_lstCampos->ListCount() - 1, kVisiblesDeInicio.contains(c));
    }
    m_lstCampos->setListIndex(0);
    RutinasDorsel::CargoComboTablas(*m_lstListas, QStringLiteral("20"), 2, 15, {});
    abroCatalogo();
    // Called directly because a combo or a checkbox signals only a change: a value equal to the
    // one already set would leave the dependent fields as they were built.
    habilitoProtocolo();
    habilitoDestino();
    habilitoPorCatalogo();
    // Stays off until the user goes to the generation tab, where the currentChanged handler turns
    // it on if the catalog was loaded.
    m_aceptar->setEnabled(false);
}

FRMGeneracionCatalogoPedidos::~FRMGeneracionCatalogoPedidos() = default;

QWidget *FRMGeneracionCatalogoPedidos::control(const char *nombre) const
{
    return m_campos->Control(QLatin1String(nombre));
}

// Describes the fields as a list of Campos::Campo and lets Campos::Tabla build them from it.
// Widgets of their own kind are created first, since the class keeps pointers to them, and enter
// the list through propio. Nothing may look a field up by name until m_campos exists.
void FRMGeneracionCatalogoPedidos::armoCampos()
{
    using Campos::Tipo;
    m_pestanias = new QTabWidget(this);
    m_pestanias->setObjectName(QStringLiteral("SSIndexTab1"));
    const QString p0 = QStringLiteral("Configuración 1 de 3");
    const QString p1 = QStringLiteral("Configuración 2 de 3");
    const QString p2 = QStringLiteral("Configuración 3 de 3");
    const QString p3 = QStringLiteral("Mensajes");
    // conecto and corro recognise this tab by its index, 4. A tab placed before it means changing
    // the number in both.
    const QString p4 = QStringLiteral("Generación del Catálogo");
    const QString visibles = QStringLiteral("Columnas Visibles del Catálogo");
    const QString archivo = QStringLiteral("Campos y Orden del Archivo txt de Pedidos");
    const QString fondo = QStringLiteral("Imagen de Fondo para el Menú Principal");

    m_lstCampos = new ListaDeSeleccion(this);
    m_lstColumnas = new ListaDeSeleccion(this);
    m_lstListas = new ListaDeSeleccion(this);
    m_imagen = new QLabel(this);
    m_imagen->setMinimumSize(240, 160);
    m_imagen->setAlignment(Qt::AlignCenter);
    m_imagen->setFrameShape(QFrame::Box);
    m_destinatario = new QLabel(this);
    m_texto = new QPlainTextEdit(this);
    m_texto->setMaximumHeight(90);
    m_tablaMensajes = new GrillaArreglo(this);
    // Puts an already created widget into the field list: crear hands back that same widget
    // instead of making another. The object name is set to the field's name, so both kinds of
    // search find it. Designated initialisers have to follow the order in which Campo declares its
    // members.
    const auto propio = [](const char *nombre, const QString &etiqueta, QWidget *w,
                           const QString &pestania, const QString &marco = {}) {
        w->setObjectName(QLatin1String(nombre));
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = etiqueta,
                             .tipo = Tipo::Propio,
                             .marco = marco,
                             .pestania = pestania,
                             .crear = [w] { return w; }};
    };
    // The length matters for typed text; combos and dates pass 0. The type defaults to plain text,
    // so only the exceptions name one.
    const auto texto = [](const char *nombre, const QString &etiqueta, int largo,
                          const QString &pestania, Tipo tipo = Tipo::Texto) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = etiqueta,
                             .tipo = tipo,
                             .largo = largo,
                             .pestania = pestania};
    };
    const auto casilla = [](const char *nombre, const QString &etiqueta, const QString &pestania) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = etiqueta,
                             .tipo = Tipo::Casilla,
                             .pestania = pestania};
    };
    const auto boton = [](const char *nombre, const QString &etiqueta, const QString &pestania,
                          bool alLado, const QString &marco = {}) {
        return Campos::Campo{.nombre = QLatin1String(nombre),
                             .etiqueta = etiqueta,
                             .tipo = Tipo::Boton,
                             .alLado = alLado,
                             .marco = marco,
                             .pestania = pestania};
    };
    // The names are the keys that control(), Valor() and setValor() use all over this class. They
    // are plain strings, so a renamed field is not caught by the compiler and has to be changed at
    // each use.
    std::vector<Campos::Campo> campos{
        texto("TXTContacto", QStringLiteral("Contacto"), 50, p0),
        texto("TXTEmailContacto", QStringLiteral("E-Mail"), 75, p0),
        texto("TXTTelefonos", QStringLiteral("Teléfonos"), 25, p0),
        texto("TXTFax", QStringLiteral("Fax"), 25, p0),
        texto("TXTWebSite", QStringLiteral("Web-Site"), 50, p0),
        texto("COMProtocolo", QStringLiteral("Protocolo"), 0, p0, Tipo::Combo),
        texto("TXTHTTPDownload", QStringLiteral("Link http"), 160, p0),
        texto("TXTFTPServidor", QStringLiteral("Servidor ftp"), 40, p0),
        texto("TXTFTPCarpeta", QStringLiteral("Carpeta ftp"), 40, p0),
        texto("TXTFTPUsuario", QStringLiteral("Usuario"), 40, p0),
        // Shown as typed nowhere: the companion's download password.
        texto("TXTFTPPassword", QStringLiteral("Contraseña"), 36, p0, Tipo::Clave),
        casilla("CHKEstadisticasClientes",
                QStringLiteral("Habilitar las Estadísticas a los Clientes"), p1),
        casilla("CHKEstadisticasVendedores",
                QStringLiteral("Habilitar las Estadísticas a los Vendedores y Distribuidores"),
                p1),
        {.nombre = QStringLiteral("TXTArchivo"),
         .etiqueta = QStringLiteral("Archivo de la Imagen de Fondo para el Menú Principal"),
         .largo = 255,
         .marco = fondo,
         .pestania = p1},
        boton("CMDExaminar", QStringLiteral("..."), p1, true, fondo),
        propio("Picture1", {}, m_imagen, p1, fondo),
        {.nombre = QStringLiteral("OPTForma"),
         .etiqueta = QStringLiteral("Forma de Presentación"),
         .tipo = Tipo::Opciones,
         .marco = fondo,
         .pestania = p1},
        propio("LSTCampos", {}, m_lstCampos, p2, visibles),
        propio("LSTColumnas", {}, m_lstColumnas, p2, archivo),
        boton("CMDSubirBajar_0", QStringLiteral("Subir"), p2, false, archivo),
        boton("CMDSubirBajar_1", QStringLiteral("Bajar"), p2, true, archivo),
        casilla("CHKTitulosColumnas", QStringLiteral("Incluir los nombres de los campos"), p2),
        texto("TXTPrefijo", QStringLiteral("Prefijo del Archivo txt de Pedidos a Recibir "), 20,
              p2),
        texto("COMDestino", QStringLiteral("Destino"), 0, p3, Tipo::Combo),
        texto("TXTCliente", QStringLiteral("Destinatario"), 10, p3),
        propio("LBLTexto", {}, m_destinatario, p3),
        propio("TXTTexto", {}, m_texto, p3, QStringLiteral("Texto")),
        boton("CMDAgregarMensaje", QStringLiteral("&Aceptar"), p3, false),
        propio("TablaMensajes", {}, m_tablaMensajes, p3),
        casilla("CHKCatalogo", QStringLiteral("Generar el Catálogo de Productos"), p4),
        casilla("CHKIncluirDescuento", QStringLiteral("Incluir el Descuento del Artículo"), p4),
        casilla("CHKIncluirImagen", QStringLiteral("Incluir la Imagen de los Productos"), p4),
        casilla("CHKClientes", QStringLiteral("Generar la Ficha de Clientes"), p4),
        casilla("CHKIncluirBonificacion", QStringLiteral("Incluir la Bonificación del Cliente"),
                p4),
        casilla("CHKPermitirClientes",
                QStringLiteral("Permitir Modificar el Descuento a los Clientes"), p4),
        casilla("CHKPermitirVendedores",
                QStringLiteral("Permitir Modificar el Descuento a los Vendedores y "
                               "Distribuidores"),
                p4),
        casilla("CHKListaClientes", QStringLiteral("Permitir Seleccionar la lista a los Clientes"),
                p4),
        casilla("CHKListaVendedores",
                QStringLiteral("Permitir Seleccionar la lista a los Vendedores y Distribuidores"),
                p4),
        propio("LSTListas", {}, m_lstListas, p4, QStringLiteral("Listas de Precios")),
        texto("TXTVersion", QStringLiteral("Número o Versión del Catálogo :"), 30, p4),
        texto("TXTCatalogoVigencia", QStringLiteral("Vigencia del Catálogo :"), 0, p4,
              Tipo::Fecha),
        texto("TXTFechaVigencia",
              QStringLiteral("Obligar a Actualizar el Catálogo el :\nEn blanco no obliga."), 0,
              p4, Tipo::Fecha),
        {.nombre = QStringLiteral("TXTDias"),
         .etiqueta = QStringLiteral("Obligar a Actualizar el Catálogo Cada :\nExpresar el valor "
                                    "en \"días\". Cero días no obliga."),
         .tipo = Tipo::Numero,
         .mascara = QStringLiteral("###0"),
         .pestania = p4},
    };
    // The list is moved into the table, so campos must not be used after this line.
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos), m_pestanias);
    // Nothing here is bound to a record: every field takes typing.
    m_campos->Habilito(Campos::Nuevo);

    // Filled before conecto runs, so selecting the first entry here triggers none of the window's
    // handlers.
    llenoCombo(*m_campos->Control<ComboMultiColumna>(QStringLiteral("COMProtocolo")), kProtocolos);
    llenoCombo(*m_campos->Control<ComboMultiColumna>(QStringLiteral("COMDestino")), kDestinos);
    auto *forma = m_campos->Control<ListaOpciones>(QStringLiteral("OPTForma"));
    for (const QString &f : kFormas)
        forma->AddItem(f);
    forma->setListIndex(0);
    // What a generation is for, unless the user leaves it out.
    for (const char *c : {"CHKCatalogo", "CHKClientes"})
        m_campos->Control<QCheckBox>(QLatin1String(c))->setChecked(true);
    m_campos->Control<QPushButton>(QStringLiteral("CMDSubirBajar_0"))
        ->setToolTip(QStringLiteral("Sube un renglón el campo seleccionado "));
    m_campos->Control<QPushButton>(QStringLiteral("CMDSubirBajar_1"))
        ->setToolTip(QStringLiteral("Baja un renglón el campo seleccionado "));
    m_texto->setToolTip(QStringLiteral(
        "Presione ENTER o RETURN para pasar a la siguiente línea o renglón."));

    // The grid is for reading: a message is changed through the fields above it, which
    // ModificoMensaje fills and AgregoMensaje stores.
    m_tablaMensajes->setSoloLectura(true);
    m_tablaMensajes->AgregoColumna({.DataField = QStringLiteral("FECHA"),
                                    .Caption = QStringLiteral("Fecha y Hora"),
                                    .Width = 2200});
    m_tablaMensajes->AgregoColumna({.DataField = QStringLiteral("DESTINATARIO"),
                                    .Caption = QStringLiteral("Destinatario"),
                                    .Width = 3000});
    m_tablaMensajes->AgregoColumna({.DataField = QStringLiteral("MENSAJE"),
                                    .Caption = QStringLiteral("Texto del Mensaje"),
                                    .Width = 5000});
    // The grid has three columns while m_mensajes has six. The customer's code, the message's
    // number and the destination code travel in the array without being shown.
    m_tablaMensajes->Enlazo(&m_mensajes);

    // The lookup works on the customer field and gets ValidoClienteMensaje as its callback, so a
    // customer chosen there goes through the same check as one typed in.
    m_consulta = std::make_unique<ConsultasCabecera>(
        *this, *m_campos->Control<QLineEdit>(QStringLiteral("TXTCliente")),
        [this] { return ValidoClienteMensaje(); });

    // The progress group sits outside the tabs, so it stays enabled and readable while corro
    // disables them during a run.
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"), this);
    m_progreso = new QProgressBar(proceso);
    m_progreso->setObjectName(QStringLiteral("ProgressBar1"));
    m_progreso->setValue(0);
    m_actividad = new QLabel(proceso);
    m_actividad->setObjectName(QStringLiteral("LABEL_2"));
    auto *enProceso = new QVBoxLayout(proceso);
    enProceso->addWidget(m_progreso);
    enProceso->addWidget(m_actividad);

    m_aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addWidget(m_pestanias);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
}

// Needs the widgets of armoCampos. The choices made there came before these connections, which is
// why the constructor calls the habilito methods once itself.
void FRMGeneracionCatalogoPedidos::conecto()
{
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, m_cancelar);
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    // Cancel goes through reject(), as the Escape key does in a QDialog, so both obey the same
    // rules about a run in course and an open lookup.
    connect(m_cancelar, &QPushButton::clicked, this, [this] { reject(); });
    // Acceptance needs three things at once: the generation tab, a loaded catalog and no run in
    // course. corro applies the same condition when a run ends.
    connect(m_pestanias, &QTabWidget::currentChanged, this, [this](int pestania) {
        m_aceptar->setEnabled(pestania == 4 && m_catalogoAbierto && !m_corriendo);
    });
    connect(m_campos->Control<QCheckBox>(QStringLiteral("CHKCatalogo")), &QCheckBox::toggled,
            this, [this] { habilitoPorCatalogo(); });
    connect(m_campos->Control<QCheckBox>(QStringLiteral("CHKClientes")), &QCheckBox::toggled, this,
            [this] { habilitoPorCatalogo(); });
    connect(m_campos->Control<ComboMultiColumna>(QStringLiteral("COMProtocolo")),
            &QComboBox::currentIndexChanged, this, [this] { habilitoProtocolo(); });
    connect(m_campos->Control<ComboMultiColumna>(QStringLiteral("COMDestino")),
            &QComboBox::currentIndexChanged, this, [this] { habilitoDestino(); });
    // The row also changes while the list is being emptied and refilled, so the handler has to
    // cope with a list that has no entries.
    connect(m_lstColumnas, &QListWidget::currentRowChanged, this,
            [this] { habilitoSubirBajar(); });
    connect(m_campos->Control<QPushButton>(QStringLiteral("CMDSubirBajar_0")),
            &QPushButton::clicked, this, [this] { muevoColumna(-1); });
    connect(m_campos->Control<QPushButton>(QStringLiteral("CMDSubirBajar_1")),
            &QPushButton::clicked, this, [this] { muevoColumna(1); });
    connect(m_campos->Control<QPushButton>(QStringLiteral("CMDExaminar")), &QPushButton::clicked,
            this, [this] { examino(); });
    connect(m_campos->Control<QPushButton>(QStringLiteral("CMDAgregarMensaje")),
            &QPushButton::clicked, this, [this] { AgregoMensaje(); });
    // The double click may fall on an empty row; ModificoMensaje drops it.
    connect(m_tablaMensajes->Vista(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { ModificoMensaje(i.row()); });
    connect(m_tablaMensajes, &GrillaArreglo::ClicDerecho, this, [this] { menuMensajes(); });
    // Enter and Delete in the grid are taken by eventFilter, as is the double click on the version
    // field below.
    m_tablaMensajes->Vista()->installEventFilter(this);
    auto *cliente = m_campos->Control<QLineEdit>(QStringLiteral("TXTCliente"));
    // The grid is disabled just while the lookup is being opened. The field is enabled again
    // explicitly at the end, whatever the lookup left.
    AlClicDerecho(cliente, [this, cliente](Qt::KeyboardModifiers teclas) {
        m_tablaMensajes->setEnabled(false);
        m_consulta->ConsultoClientes(teclas);
        m_tablaMensajes->setEnabled(true);
        cliente->setEnabled(true);
    });
    m_campos->Control(QStringLiteral("TXTVersion"))->installEventFilter(this);
}

// Ends in one of two states. Either CargoConfiguracion is called, for a catalog that was there or
// has just been made, or the column list is rebuilt without a catalog because the user declined or
// the creation failed. Existence is all that is tested here; whether the file opens is found out
// in CargoConfiguracion.
void FRMGeneracionCatalogoPedidos::abroCatalogo()
{
    if (ArchivosCatalogo::Existe(m_catalogo.DirectorioEmpresa, ArchivosCatalogo::kCatalogo)) {
        CargoConfiguracion();
        return;
    }
    Dialogos::MsgBox(QStringLiteral("No se Encontró el Catálogo de Productos y Precios.\n\nCopie "
                                    "el archivo 'Kpar7Cat.mdb' a la carpeta:\n\n") +
                         m_catalogo.DirectorioEmpresa,
                     Dialogos::Icono::Critico, kTitulo);
    // Without the companion's empty catalog at hand, one with every table can be made here.
    if (Dialogos::MsgBox(QStringLiteral("¿Desea crear un Catálogo de Productos y Precios vacío en "
                                        "esa carpeta?"),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        rearmoColumnas({});
        return;
    }
    // The returned text is the reason for the failure, so an empty one means success.
    const QString error = EsquemaCatalogo::CreoCatalogoVacio(m_catalogo.DirectorioEmpresa);
    if (!error.isEmpty()) {
        Dialogos::MsgBox(error, Dialogos::Icono::Critico, kTitulo);
        rearmoColumnas({});
        return;
    }
    // A catalog just made has no rows in PARAMETROS, so the settings are read from an empty list.
    CargoConfiguracion();
}

// Reads everything the window needs while the connection is open: the settings, the picture and
// the messages. Additions that an older catalog lacks are made on the way, each before the query
// that depends on it.
void FRMGeneracionCatalogoPedidos::CargoConfiguracion()
{
    // Cleared first, so that the early return below leaves acceptance disabled and the column list
    // empty.
    m_catalogoAbierto = false;
    // A catalog that does not open has been told of by the layer; the window keeps its defaults.
    if (!ArchivosCatalogo::Abro(m_catalogo)) {
        rearmoColumnas({});
        return;
    }
    QList<ParametrosCatalogo::Fila> filas;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst, QStringLiteral("SELECT PARAMETRO, FUNCION FROM PARAMETROS ORDER BY PARAMETRO"), {}, 0,
        0, m_catalogo);
    // A query that failed leaves the recordset closed, and the loop then runs no turn; the
    // settings come from an empty list, as with a new catalog.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        filas.append({rst.Texto(QStringLiteral("PARAMETRO")), rst.Texto(QStringLiteral("FUNCION"))});
    rst.Close();
    const AjustesCatalogo ajustes = AjustesCatalogoFilas::Leo(filas);
    muestro(ajustes);
    // Has to be set before rearmoColumnas at the end, which lists nothing while it is false.
    m_catalogoAbierto = true;
    EsquemaCatalogo::AgregoCamposClientesCatalogo(m_catalogo);
    CargaImagen();
    CargoMensajes();
    // Closed as soon as the data is in memory, so the file is not held open while the user edits.
    // Acepto later hands this same connection to the generation.
    RutinasBaseDatos::CierroConexion(m_catalogo);
    rearmoColumnas(ajustes.camposArchivo);
}

// Needs the catalog open. The preview and the form start blank, so a catalog without the table or
// without row 1 shows no picture and "Sin Imagen".
void FRMGeneracionCatalogoPedidos::CargaImagen()
{
    m_imagen->clear();
    m_campos->Control<ListaOpciones>(QStringLiteral("OPTForma"))->setListIndex(0);
    if (!EsquemaCatalogo::AgregoTablaImagenes(m_catalogo) ||
        !m_catalogo.ExisteTabla(QStringLiteral("IMAGENES")))
        return;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst, QStringLiteral("SELECT IMAGEN, FORMA FROM IMAGENES WHERE NUMERO = 1"), {}, 0, 0,
        m_catalogo);
    if (!rst.Abierto() || rst.Eof())
        return;
    // Read in memory: a scratch file in the shared company folder is every workstation's.
    QImage imagen;
    // NULL, or bytes that do not decode, leave the image null; the preview then stays empty and
    // the null image is what the property holds.
    const QVariant bytes = rst.Fields(QStringLiteral("IMAGEN"));
    if (!bytes.isNull() && imagen.loadFromData(bytes.toByteArray()))
        m_imagen->setPixmap(QPixmap::fromImage(imagen).scaled(
            m_imagen->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The label shows a copy scaled to its minimum size, while the property keeps the image at
    // full size. Acepto sends the one in the property, so the picture does not shrink with each
    // generation.
    m_imagen->setProperty("imagen", imagen);
    const int forma = rst.Fields(QStringLiteral("FORMA")).toInt();
    // Only 1 to 3 are taken as stored. NULL reads as 0, and a value such as 7 also falls back to
    // 0, "Sin Imagen".
    m_campos->Control<ListaOpciones>(QStringLiteral("OPTForma"))
        ->setListIndex(forma >= 1 && forma <= 3 ? forma : 0);
}

// Fills the array with the newest messages, up to its kMensajes rows, so row 0 is the latest. The
// number breaks the tie between messages of the same second.
void FRMGeneracionCatalogoPedidos::CargoMensajes()
{
    m_mensajes.Redimensiono(kMensajes, 6);
    // The query below names DESTINO, so the column must be there before it runs.
    EsquemaCatalogo::AgregoDestinoMensajes(m_catalogo);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT ID, CLIENTE, MENSAJE, FECHA, DESTINO "
                                                   "FROM MENSAJES ORDER BY FECHA DESC, ID DESC"),
                                    {}, 0, 0, m_catalogo);
    ClsClientes clientes;
    // The names come from the company's database, not from the catalog that holds the messages.
    clientes.setConexionActiva(Gestion());
    // The row and the recordset advance together, and the loop ends at whichever runs out first.
    // As the order is newest first, what does not fit is the oldest.
    for (int fila = 0; rst.Abierto() && !rst.Eof() && fila < kMensajes; rst.MoveNext(), ++fila) {
        const QString cliente = rst.Texto(QStringLiteral("CLIENTE")).trimmed();
        const QString destino = rst.Texto(QStringLiteral("DESTINO")).trimmed();
        QString destinatario = textoDestino(destino);
        // A customer's code takes precedence over the destination's text. A "T" message without
        // customer shows "Todas las Categorías"; one with a customer shows the name, or nothing
        // when that customer can no longer be read.
        if (!cliente.isEmpty())
            destinatario = clientes.Leer(cliente) ? clientes.RAZONSOC().trimmed() : QString();
        m_mensajes(fila, kFecha) =
            rst.Fields(QStringLiteral("FECHA")).toDateTime().toString(kFormatoFecha);
        m_mensajes(fila, kDestinatario) = destinatario;
        m_mensajes(fila, kTexto) = rst.Texto(QStringLiteral("MENSAJE")).trimmed();
        m_mensajes(fila, kCliente) = cliente;
        m_mensajes(fila, kId) = rst.Texto(QStringLiteral("ID")).trimmed();
        m_mensajes(fila, kDestino) = destino;
    }
    m_tablaMensajes->Refresco();
}

// Puts the settings into the widgets; enPantalla is its counterpart, so a setting added to one
// usually has to be added to the other.
void FRMGeneracionCatalogoPedidos::muestro(const AjustesCatalogo &a)
{
    // The whole set is kept because enPantalla starts from it: values that have no field in the
    // window are carried over to the next generation unchanged.
    m_ajustes = a;
    // The pairs of one braced list must all have the same type, so the texts go in this loop, the
    // yes/no values in the next, and the dates and the number are set one by one.
    for (const auto &[nombre, valor] :
         {std::pair{"TXTContacto", a.contacto}, std::pair{"TXTEmailContacto", a.emailContacto},
          std::pair{"TXTTelefonos", a.telefonos}, std::pair{"TXTFax", a.fax},
          std::pair{"TXTWebSite", a.webSite}, std::pair{"TXTHTTPDownload", a.httpDownload},
          std::pair{"TXTFTPServidor", a.ftpServidor}, std::pair{"TXTFTPCarpeta", a.ftpCarpeta},
          std::pair{"TXTFTPUsuario", a.ftpUsuario}, std::pair{"TXTFTPPassword", a.ftpPassword},
          std::pair{"TXTPrefijo", a.prefijo}, std::pair{"TXTVersion", a.version}})
        m_campos->setValor(QLatin1String(nombre), valor);
    for (const auto &[nombre, valor] :
         {std::pair{"CHKEstadisticasClientes", a.estadisticasClientes},
          std::pair{"CHKEstadisticasVendedores", a.estadisticasVendedores},
          std::pair{"CHKTitulosColumnas", a.titulosColumnas},
          std::pair{"CHKIncluirDescuento", a.incluirDescuento},
          std::pair{"CHKIncluirBonificacion", a.incluirBonificacion},
          std::pair{"CHKIncluirImagen", a.incluirImagen},
          std::pair{"CHKPermitirClientes", a.permitirClientes},
          std::pair{"CHKPermitirVendedores", a.permitirVendedores},
          std::pair{"CHKListaClientes", a.listaClientes},
          std::pair{"CHKListaVendedores", a.listaVendedores}})
        m_campos->Control<QCheckBox>(QLatin1String(nombre))->setChecked(valor);
    m_campos->setValor(QStringLiteral("TXTCatalogoVigencia"), a.catalogoVigencia);
    m_campos->setValor(QStringLiteral("TXTFechaVigencia"), a.fechaVigencia);
    m_campos->Control<EditNumero>(QStringLiteral("TXTDias"))->setValor(a.dias);
    // Stops at the shorter of the two. With 20 entries and 18 stored marks, the last two keep the
    // marks the constructor gave them.
    for (int n = 0; n < m_lstCampos->ListCount() && n < a.camposVisibles.size(); ++n)
        m_lstCampos->setSelected(n, a.camposVisibles.at(n));
    m_lstCampos->setListIndex(0);
    // The match is on the first two characters, the list's code, so a list whose description
    // changed is still found. A stored code that is no longer in the list is simply not marked.
    for (int n = 0; n < m_lstListas->ListCount(); ++n)
        m_lstListas->setSelected(n, a.listas.contains(m_lstListas->List(n).left(2)));
    m_lstListas->setListIndex(0);
    m_campos->Control<ComboMultiColumna>(QStringLiteral("COMProtocolo"))->setValor(a.protocolo);
    // Called directly because the combo sends no signal when the stored protocol is the one
    // already selected.
    habilitoProtocolo();
}

// Rebuilds the order file's columns: the chosen ones first, selected and in their stored order,
// then the rest unselected. With four names and {2, 0} chosen, the list shows 2, 0, 1, 3. Without
// a loaded catalog it is left empty.
void FRMGeneracionCatalogoPedidos::rearmoColumnas(const QList<int> &elegidas)
{
    const QStringList nombres = AjustesCatalogoFilas::CamposArchivoPedidos();
    m_lstColumnas->Clear();
    if (m_catalogoAbierto) {
        for (const int indice : elegidas) {
            // Every index must lie within the names, as QList::at() does not tolerate one outside
            // its range.
            m_lstColumnas->AddItem(nombres.at(indice));
            m_lstColumnas->setSelected(m_lstColumnas->ListCount() - 1, true);
        }
        for (int n = 0; n < nombres.size(); ++n)
            if (!elegidas.contains(n))
                m_lstColumnas->AddItem(nombres.at(n));
    }
    if (m_lstColumnas->ListCount() > 0)
        m_lstColumnas->setListIndex(0);
    // An empty list may bring no row change, so the buttons are brought up to date directly.
    habilitoSubirBajar();
}

// Reads the widgets back into a copy of m_ajustes, leaving the member itself untouched. Acepto can
// so refuse the values without losing the last accepted ones.
AjustesCatalogo FRMGeneracionCatalogoPedidos::enPantalla() const
{
    AjustesCatalogo a = m_ajustes;
    // Trimmed, so a field holding only spaces counts as empty in Acepto's checks.
    const auto texto = [this](const char *nombre) {
        return m_campos->Valor(QLatin1String(nombre)).toString().trimmed();
    };
    const auto si = [this](const char *nombre) {
        return m_campos->Control<QCheckBox>(QLatin1String(nombre))->isChecked();
    };
    a.contacto = texto("TXTContacto");
    a.emailContacto = texto("TXTEmailContacto");
    a.telefonos = texto("TXTTelefonos");
    a.fax = texto("TXTFax");
    a.webSite = texto("TXTWebSite");
    a.protocolo = protocolo();
    a.httpDownload = texto("TXTHTTPDownload");
    a.ftpServidor = texto("TXTFTPServidor");
    a.ftpCarpeta = texto("TXTFTPCarpeta");
    a.ftpUsuario = texto("TXTFTPUsuario");
    a.ftpPassword = texto("TXTFTPPassword");
    a.estadisticasClientes = si("CHKEstadisticasClientes");
    a.estadisticasVendedores = si("CHKEstadisticasVendedores");
    // The copy already carries the previous marks, so they are cleared before appending. One mark
    // is added for every entry, selected or not, because the position says which column it belongs
    // to.
    a.camposVisibles.clear();
    for (int n = 0; n < m_lstCampos->ListCount(); ++n)
        a.camposVisibles.append(m_lstCampos->Selected(n));
    const QStringList nombres = AjustesCatalogoFilas::CamposArchivoPedidos();
    a.camposArchivo.clear();
    // The order on the screen becomes the order in the file, and the name is turned back into its
    // index, the reverse of rearmoColumnas. This relies on the names being distinct.
    for (int n = 0; n < m_lstColumnas->ListCount(); ++n)
        if (m_lstColumnas->Selected(n))
            a.camposArchivo.append(static_cast<int>(nombres.indexOf(m_lstColumnas->List(n))));
    a.titulosColumnas = si("CHKTitulosColumnas");
    a.prefijo = texto("TXTPrefijo");
    a.incluirDescuento = si("CHKIncluirDescuento");
    a.incluirBonificacion = si("CHKIncluirBonificacion");
    a.incluirImagen = si("CHKIncluirImagen");
    a.permitirClientes = si("CHKPermitirClientes");
    a.permitirVendedores = si("CHKPermitirVendedores");
    a.listaClientes = si("CHKListaClientes");
    a.listaVendedores = si("CHKListaVendedores");
    a.listas.clear();
    for (const QString &entrada : listasElegidas())
        a.listas.append(entrada.left(2));
    // The default list is the first one ticked: with "02" and "05" ticked it is "02". With none
    // ticked, value(0) gives an empty text instead of reading outside the list.
    a.listaDefecto = a.listas.value(0);
    a.version = texto("TXTVersion");
    // A date left blank arrives as an invalid QDate, which Acepto takes as "not set".
    a.catalogoVigencia = m_campos->Valor(QStringLiteral("TXTCatalogoVigencia")).toDate();
    a.fechaVigencia = m_campos->Valor(QStringLiteral("TXTFechaVigencia")).toDate();
    a.dias = static_cast<int>(m_campos->Valor(QStringLiteral("TXTDias")).toDouble());
    return a;
}

// Gives the whole entries, not just the codes: the generation receives them as they are, and
// callers that need the code cut the first two characters.
QStringList FRMGeneracionCatalogoPedidos::listasElegidas() const
{
    QStringList elegidas;
    for (int n = 0; n < m_lstListas->ListCount(); ++n)
        if (m_lstListas->Selected(n))
            elegidas.append(m_lstListas->List(n));
    return elegidas;
}

QString FRMGeneracionCatalogoPedidos::protocolo() const
{
    const QString p =
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMProtocolo"))->Valor();
    // With nothing selected the answer is "N", the choice that disables the download, so callers
    // need not deal with an empty code.
    return p.isEmpty() ? QStringLiteral("N") : p;
}

QString FRMGeneracionCatalogoPedidos::destino() const
{
    return m_campos->Control<ComboMultiColumna>(QStringLiteral("COMDestino"))->Valor();
}

// "H" enables the link, "F" the four ftp fields, and "N" neither. A disabled field keeps its text,
// and enPantalla still reads it, so changing the protocol does not lose the other one's data.
void FRMGeneracionCatalogoPedidos::habilitoProtocolo()
{
    const QString p = protocolo();
    const auto habilito = [this](const char *nombre, bool si) {
        control(nombre)->setEnabled(si);
        // A field may have no label, hence the test.
        if (QLabel *etiqueta = m_campos->Etiqueta(QLatin1String(nombre)))
            etiqueta->setEnabled(si);
    };
    habilito("TXTHTTPDownload", p == QLatin1String("H"));
    for (const char *c : {"TXTFTPServidor", "TXTFTPCarpeta", "TXTFTPUsuario", "TXTFTPPassword"})
        habilito(c, p == QLatin1String("F"));
}

void FRMGeneracionCatalogoPedidos::habilitoDestino()
{
    const bool individual = destino() == QLatin1String("P");
    control("TXTCliente")->setEnabled(individual);
    if (QLabel *etiqueta = m_campos->Etiqueta(QStringLiteral("TXTCliente")))
        etiqueta->setEnabled(individual);
    // For an individual message the name stays blank until a customer is validated. Callers that
    // want a name shown must therefore set it after calling this method.
    m_destinatario->setText(individual ? QString() : textoDestino(destino()));
}

// The two checkboxes rule separate groups: the product catalog governs discounts and price lists,
// the customer file governs the customer's bonus. Unticking one leaves the other's fields alone.
void FRMGeneracionCatalogoPedidos::habilitoPorCatalogo()
{
    const bool catalogo = m_campos->Control<QCheckBox>(QStringLiteral("CHKCatalogo"))->isChecked();
    for (const char *c : {"CHKIncluirDescuento", "CHKPermitirClientes", "CHKPermitirVendedores",
                          "LSTListas", "CHKListaClientes", "CHKListaVendedores"})
        control(c)->setEnabled(catalogo);
    control("CHKIncluirBonificacion")
        ->setEnabled(m_campos->Control<QCheckBox>(QStringLiteral("CHKClientes"))->isChecked());
}

void FRMGeneracionCatalogoPedidos::habilitoSubirBajar()
{
    // The index is -1 when no row is current, which disables both buttons. In a list of three, row
    // 0 can only go down, row 2 only up, and row 1 both ways.
    const int actual = m_lstColumnas->ListIndex();
    const int total = m_lstColumnas->ListCount();
    control("CMDSubirBajar_0")->setEnabled(total > 0 && actual > 0);
    control("CMDSubirBajar_1")->setEnabled(total > 0 && actual >= 0 && actual < total - 1);
}

void FRMGeneracionCatalogoPedidos::muevoColumna(int paso)
{
    const int desde = m_lstColumnas->ListIndex();
    const int hasta = desde + paso;
    // Checked before anything is taken out, because takeItem hands the entry over to the caller
    // and it has to be inserted again.
    if (desde < 0 || hasta < 0 || hasta >= m_lstColumnas->ListCount())
        return;
    // Each entry keeps its selection as it moves.
    const bool elegida = m_lstColumnas->Selected(desde);
    // The target needs no correction in either direction, since the entry has left the list before
    // it is inserted. Moving A of A, B, C down takes it out, leaving B, C, and inserts it at 1: B,
    // A, C.
    m_lstColumnas->insertItem(hasta, m_lstColumnas->takeItem(desde));
    // The selection belongs to the list and not to the entry, so it is lost with takeItem and set
    // again here. It matters because it tells enPantalla which columns go in the file.
    m_lstColumnas->setSelected(hasta, elegida);
    m_lstColumnas->setListIndex(hasta);
    habilitoSubirBajar();
}

// Loads a picture for the background. What the generation takes is the decoded image kept in the
// label's property; the path in TXTArchivo is for the user to see.
void FRMGeneracionCatalogoPedidos::examino()
{
    const Dialogos::Eleccion e{kTitulo,
                               m_catalogo.DirectorioEmpresa,
                               {},
                               QStringLiteral("Todas las imágenes(*.bmp;*.jpg;*.gif;*.wmf) "
                                              "(*.bmp *.jpg *.gif *.wmf)")};
    const auto archivo = Dialogos::ElijoArchivo(e);
    // Nothing was chosen, so the picture stays as it was.
    if (!archivo)
        return;
    m_campos->setValor(QStringLiteral("TXTArchivo"), *archivo);
    QImageReader lector(*archivo);
    const QImage imagen = lector.read();
    // An image that cannot be read leaves the preview and the stored image untouched.
    if (imagen.isNull()) {
        Dialogos::MsgBox(QStringLiteral("No se pudo leer la imagen ") + *archivo +
                             QStringLiteral(": ") + lector.errorString(),
                         Dialogos::Icono::Exclamacion, kTitulo);
        return;
    }
    m_imagen->setProperty("imagen", imagen);
    m_imagen->setPixmap(QPixmap::fromImage(imagen).scaled(
        m_imagen->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    control("OPTForma")->setFocus();
}

// Checks the customer of the message being written and shows the name. The lookup, the Enter key
// and AgregoMensaje all pass through here. A true answer means either that no customer is needed
// or that the one given was found.
bool FRMGeneracionCatalogoPedidos::ValidoClienteMensaje()
{
    if (destino() != QLatin1String("P"))
        return true;
    QString codigo = m_campos->Valor(QStringLiteral("TXTCliente")).toString().trimmed();
    ClsClientes cliente;
    cliente.setConexionActiva(Gestion());
    if (!RutinasDorsel::BuscoCodigoEntidad(cliente, codigo, true))
        return false;
    // The code is written back because the search receives it as a variable and may leave it in
    // another form than it was typed.
    m_campos->setValor(QStringLiteral("TXTCliente"), codigo);
    // AgregoMensaje copies the recipient's column of the grid from this label.
    m_destinatario->setText(cliente.RAZONSOC().trimmed());
    return true;
}

// Stores the message being written, as a new row or over the one being edited. It changes the
// array and not the catalog; Acepto passes the messages on with the next generation.
void FRMGeneracionCatalogoPedidos::AgregoMensaje()
{
    // Checked again because the button can be pressed without having left the customer field with
    // Enter.
    if (!ValidoClienteMensaje()) {
        control("TXTCliente")->setFocus();
        return;
    }
    const QString texto = m_texto->toPlainText().trimmed();
    if (texto.isEmpty()) {
        m_texto->setFocus();
        return;
    }
    int fila = -1;
    // No number means a new message, which goes to row 0 so that the newest stays on top. The rows
    // move down from the bottom up: starting at the top would copy row 0 over all of them. The
    // array does not grow, so the last row gives way to the one above it.
    if (m_mensajeEditado.isEmpty()) {
        for (int n = kMensajes - 1; n > 0; --n)
            m_mensajes.MuevoFila(n - 1, n);
        fila = 0;
    } else {
        // The row is found by its number and not by its position, since rows can move or be
        // deleted while a message is being edited.
        for (int n = 0; n < kMensajes && fila < 0; ++n)
            if (m_mensajes(n, kId) == m_mensajeEditado)
                fila = n;
    }
    if (fila >= 0) {
        // An edited message also gets the present time, though it keeps its row until the messages
        // are loaded again.
        m_mensajes(fila, kFecha) = QDateTime::currentDateTime().toString(kFormatoFecha);
        m_mensajes(fila, kDestinatario) = m_destinatario->text();
        m_mensajes(fila, kTexto) = texto;
        m_mensajes(fila, kCliente) = m_campos->Valor(QStringLiteral("TXTCliente")).toString().trimmed();
        m_mensajes(fila, kDestino) = destino();
    }
    m_tablaMensajes->Refresco();
    m_destinatario->clear();
    m_texto->clear();
    m_campos->setValor(QStringLiteral("TXTCliente"), QString());
    // Back to writing a new message; otherwise the next one stored would overwrite the row just
    // edited.
    m_mensajeEditado.clear();
    habilitoDestino();
    control("TXTCliente")->setFocus();
}

void FRMGeneracionCatalogoPedidos::ModificoMensaje(int fila)
{
    // The row is -1 when the grid has no current one, and the array's unused rows are empty.
    if (fila < 0 || fila >= kMensajes || m_mensajes.Vacia(fila))
        return;
    // The destination goes first: it and habilitoDestino reset the recipient's label, so setting
    // the name before them would lose it.
    m_campos->Control<ComboMultiColumna>(QStringLiteral("COMDestino"))
        ->setValor(m_mensajes(fila, kDestino));
    habilitoDestino();
    m_campos->setValor(QStringLiteral("TXTCliente"), m_mensajes(fila, kCliente));
    m_destinatario->setText(m_mensajes(fila, kDestinatario));
    m_texto->setPlainText(m_mensajes(fila, kTexto));
    // A message not yet written to the catalog has no number: stored again, it is a new one.
    m_mensajeEditado = m_mensajes(fila, kId);
    m_texto->setFocus();
}

void FRMGeneracionCatalogoPedidos::EliminoTodosLosMensajes()
{
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar TODOS los mensajes ?."),
                         Dialogos::Icono::Pregunta, QStringLiteral("Mensajes"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // Resizing is how the array is emptied here. The messages in the catalog are not touched by
    // this method.
    m_mensajes.Redimensiono(kMensajes, 6);
    m_tablaMensajes->Refresco();
}

void FRMGeneracionCatalogoPedidos::menuMensajes()
{
    const int fila = m_tablaMensajes->Vista()->currentIndex().row();
    const bool conFecha = fila >= 0 && !m_mensajes.Vacia(fila);
    const QString eleccion = MenuABM::MuestroOpciones(
        QCursor::pos(), {{.titulo = QStringLiteral("Nuevo"), .visible = false},
                         {.titulo = QStringLiteral("Eliminar"), .habilitado = conFecha},
                         {.titulo = QStringLiteral("Modificar"), .habilitado = conFecha},
                         {.titulo = QStringLiteral("Eliminar Todo")},
                         {.titulo = QStringLiteral("Imagenes o Adjuntos"), .visible = false}});
    // "E" deletes rows, "M" edits the current one and "C" empties the list, after its own
    // confirmation. Any other answer changes nothing.
    if (eleccion == QLatin1String("E"))
        RutinasSarvel::EliminoRenglonesGrilla(*m_tablaMensajes, m_mensajes, nullptr,
                                              QStringLiteral("N"));
    else if (eleccion == QLatin1String("M"))
        ModificoMensaje(fila);
    else if (eleccion == QLatin1String("C"))
        EliminoTodosLosMensajes();
}

// Returning true stops the event here. Enter in the grid would otherwise go on to the dialog,
// where it can press the default button.
bool FRMGeneracionCatalogoPedidos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_tablaMensajes->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        const int fila = m_tablaMensajes->Vista()->currentIndex().row();
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            ModificoMensaje(fila);
            return true;
        }
        // The key is consumed even on an empty row, so it has no other effect in the grid.
        if (tecla->key() == Qt::Key_Delete) {
            if (fila >= 0 && !m_mensajes.Vacia(fila))
                RutinasSarvel::EliminoRenglonesGrilla(*m_tablaMensajes, m_mensajes, nullptr,
                                                      QStringLiteral("N"));
            return true;
        }
    }
    // A double click raises a whole number by one: "41" becomes "42". A version such as "3.2" does
    // not convert and stays as typed.
    if (objeto == control("TXTVersion") && evento->type() == QEvent::MouseButtonDblClick) {
        bool numero = false;
        const qlonglong version =
            m_campos->Valor(QStringLiteral("TXTVersion")).toString().trimmed().toLongLong(&numero);
        if (numero)
            m_campos->setValor(QStringLiteral("TXTVersion"), QString::number(version + 1));
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Compares every ticked price list with the first one: 0 when they agree or none is ticked, 1 for
// a different currency, 2 for a different treatment of taxes. It stops at the first difference, so
// if the second list differs in taxes and the third in currency, the answer is 2.
int FRMGeneracionCatalogoPedidos::ControlMonedaIVAListas() const
{
    const QStringList elegidas = listasElegidas();
    if (elegidas.isEmpty())
        return 0;
    // LeoListaPrecios delivers through its reference parameters; only the currency and the tax
    // code are kept for the comparison.
    const auto definicion = [](const QString &lista) {
        QString nombre, moneda, impuestos, funcion;
        RutinasSarvel::LeoListaPrecios(lista, nombre, moneda, impuestos, false, funcion);
        return std::pair{moneda, impuestos};
    };
    const auto defecto = definicion(elegidas.first().left(2));
    for (const QString &entrada : elegidas) {
        const auto otra = definicion(entrada.left(2));
        if (otra.first != defecto.first)
            return 1;
        if (otra.second != defecto.second)
            return 2;
    }
    return 0;
}

// Decides what Enter does in each field: go to the next one, stay, or be left to the control.
EfectoEnter FRMGeneracionCatalogoPedidos::AlEnter(QWidget *campo)
{
    // The message text needs Enter for a new line, and the two grids handle it on their rows.
    if (campo == m_tablaMensajes->Vista() || campo == m_texto ||
        campo == m_consulta->Tabla()->Vista())
        return EfectoEnter::DelControl;
    if (campo == control("TXTCliente")) {
        // The lookup has the first word: while it deals with the key the focus stays. Otherwise
        // the focus leaves only once the customer is valid.
        if (m_consulta->Busco())
            return EfectoEnter::Queda;
        return ValidoClienteMensaje() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    }
    // The focus stays on the button, so the same entry can be moved several places in a row.
    if (campo == control("CMDSubirBajar_0") || campo == control("CMDSubirBajar_1"))
        return EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}

// Returns void, which lets Acepto write "return rechazo(...)" and leave in the same statement. The
// focus is given after the box is closed, so it ends on the field to correct.
void FRMGeneracionCatalogoPedidos::rechazo(const QString &mensaje, QWidget *control,
                                           bool informacion)
{
    Dialogos::MsgBox(mensaje,
                     informacion ? Dialogos::Icono::Informacion : Dialogos::Icono::Exclamacion,
                     kTitulo);
    EnfocoControl(control);
}

// Confirms, reads the window once, checks, packs the request and runs it. Each failed check
// returns before m_ajustes or the catalog is touched, and takes the user to the field concerned.
void FRMGeneracionCatalogoPedidos::Acepto()
{
    if (Dialogos::MsgBox(QStringLiteral("Está Seguro que Desea Generar Catálogo de Productos y "
                                        "Precios ?."),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        m_aceptar->setFocus();
        return;
    }
    const AjustesCatalogo a = enPantalla();
    const QDate hoy = QDate::currentDate();
    if (a.protocolo == QLatin1String("H") && a.httpDownload.isEmpty())
        return rechazo(QStringLiteral("No se ha Ingresado el Link http."),
                       control("TXTHTTPDownload"));
    if (a.protocolo == QLatin1String("F") && a.ftpServidor.isEmpty())
        return rechazo(QStringLiteral("No se ha Ingresado el Servidor ftp."),
                       control("TXTFTPServidor"));
    if (a.protocolo == QLatin1String("F") && a.ftpCarpeta.isEmpty())
        return rechazo(QStringLiteral("No se ha Ingresado la Carpeta ftp."),
                       control("TXTFTPCarpeta"));
    // Today is refused as well, so the first date accepted is tomorrow. A blank date is invalid
    // and passes, since it means no obligation to update. The catalog's own validity below follows
    // the same rule.
    if (a.fechaVigencia.isValid() && a.fechaVigencia <= hoy)
        return rechazo(QStringLiteral("La Fecha de Actualización del Catálogo es Menor que la del "
                                      "Día."),
                       control("TXTFechaVigencia"));
    if (a.catalogoVigencia.isValid() && a.catalogoVigencia <= hoy)
        return rechazo(QStringLiteral("La Fecha de Vigencia del Catálogo es Menor que la del Día."),
                       control("TXTCatalogoVigencia"));
    // The prefix is needed only when the order file has columns; with none chosen it may stay
    // blank.
    if (!a.camposArchivo.isEmpty() && a.prefijo.isEmpty())
        return rechazo(QStringLiteral("No se ha Seleccionado el Prefijo del Archívo txt."),
                       control("TXTPrefijo"));
    switch (ControlMonedaIVAListas()) {
    case 1:
        return rechazo(QStringLiteral("Todas las listas de precios seleccionadas deben ser de la "
                                      "misma moneda."),
                       m_lstListas, true);
    case 2:
        return rechazo(QStringLiteral("Todas las listas de precios seleccionadas deben incluir o "
                                      "no impuestos."),
                       m_lstListas, true);
    default:
        break;
    }

    // Replaced only now that every check has passed, and the generation works from this copy.
    m_ajustes = a;
    PedidoGeneracion pedido;
    pedido.conCatalogo = m_campos->Control<QCheckBox>(QStringLiteral("CHKCatalogo"))->isChecked();
    pedido.clientes = m_campos->Control<QCheckBox>(QStringLiteral("CHKClientes"))->isChecked();
    pedido.incluirBonificacion = a.incluirBonificacion;
    // Without a folder of their own, the product images are looked for in the company's folder.
    pedido.carpetaImagenes = RutaImagenes.trimmed().isEmpty() ? DirectorioEmpresaActual
                                                              : RutaImagenes.trimmed();
    pedido.entradasListas = listasElegidas();
    // Oldest first, so that the numbers the catalog gives them keep the order they were entered
    // in, which the window reads them back by among those of one second.
    for (int n = kMensajes - 1; n >= 0; --n)
        if (!m_mensajes.Vacia(n))
            pedido.mensajes.append(
                {QDateTime::fromString(m_mensajes(n, kFecha), kFormatoFecha),
                 m_mensajes(n, kCliente), m_mensajes(n, kTexto), m_mensajes(n, kDestino)});
    pedido.forma = m_campos->Control<ListaOpciones>(QStringLiteral("OPTForma"))->ListIndex();
    // Without a picture the property gives a null QImage.
    pedido.imagen = m_imagen->property("imagen").value<QImage>();
    // Filled by position, so the order must follow the members of the structure. Several
    // neighbours are numbers of decimals, and swapping two of them would compile without
    // complaint.
    pedido.empresa = {DatosGenerales.NombreEmpresa,   DatosGenerales.DecimalBultos,
                      DatosGenerales.DecimalCantidades, DatosGenerales.DecimalPrecios,
                      DatosGenerales.DecimalPreciosME,  DatosGenerales.DecimalImporte,
                      DatosGenerales.NMOD,             DatosGenerales.MonedaLocal,
                      DatosGenerales.MonedaExt};
    // The day taken at the start is passed on, so a run that crosses midnight works with the same
    // date the checks used.
    pedido.hoy = hoy;

    corro(true);
    // Genero runs in this thread and returns at the end; meanwhile it reports through this
    // callback, which keeps the window painted.
    GeneracionCatalogo generacion(Gestion(), m_catalogo,
                                  [this](const QString &texto, int valor, int maximo) {
                                      avance(texto, valor, maximo);
                                  });
    const bool bien = generacion.Genero(m_ajustes, pedido);
    corro(false);
    if (bien)
        Dialogos::MsgBox(QStringLiteral("Proceso Terminado."), Dialogos::Icono::Informacion,
                         kTitulo);
    else
        Dialogos::MsgBox(QStringLiteral("Proceso Interumpido."), Dialogos::Icono::Exclamacion,
                         kTitulo);
    // Works because corro(false) has already enabled the button: a disabled widget does not take
    // the focus.
    m_cancelar->setFocus();
}

// Must be called in pairs, true before the run and false after it. The override cursor is a stack,
// so a missing second call would leave the wait cursor on, and the window would refuse to close.
void FRMGeneracionCatalogoPedidos::corro(bool enCurso)
{
    m_corriendo = enCurso;
    if (enCurso)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    m_aceptar->setEnabled(!enCurso && m_pestanias->currentIndex() == 4 && m_catalogoAbierto);
    m_cancelar->setEnabled(!enCurso);
    m_pestanias->setEnabled(!enCurso);
}

void FRMGeneracionCatalogoPedidos::avance(const QString &texto, int valor, int maximo)
{
    // A maximum of 0 or less keeps the previous one. Passing 0 to a bar that starts at 0 would
    // turn it into a busy indicator without a percentage.
    if (maximo > 0)
        m_progreso->setMaximum(maximo);
    m_progreso->setValue(valor);
    m_actividad->setText(texto);
    // Lets the window repaint in the middle of the run, but also delivers clicks and keys. That is
    // why corro disables the tabs and buttons, and why reject and closeEvent look at m_corriendo.
    QCoreApplication::processEvents();
}

// Handles Cancel and Escape in three steps: ignored during a run, closing just the lookup when it
// is open, and closing the dialog otherwise.
void FRMGeneracionCatalogoPedidos::reject()
{
    if (m_corriendo)
        return;
    if (m_consulta->Tabla()->isVisible()) {
        m_consulta->Cierro();
        // Leaving the lookup drops what was typed and returns to an empty, enabled customer field,
        // ready for another code.
        auto *cliente = m_campos->Control<QLineEdit>(QStringLiteral("TXTCliente"));
        cliente->clear();
        cliente->setEnabled(true);
        cliente->setFocus();
        return;
    }
    QDialog::reject();
}

void FRMGeneracionCatalogoPedidos::closeEvent(QCloseEvent *evento)
{
    // The run goes on to its end: its steps write the catalog one after the other.
    if (m_corriendo) {
        evento->ignore();
        return;
    }
    // QDialog's own handler goes through reject(), so closing the window with the lookup open
    // shuts the lookup first and keeps the dialog.
    QDialog::closeEvent(evento);
}
