/*
 * Maintains prices and discounts per article, customer and list, browsed in a grid on one tab and
 * edited in two panels on the other. Menu, keys and double click meet in Procesar, which checks
 * the user's bars and then shows, deletes or opens a row for editing. A new row passes through two
 * phases: Continuo checks the key panel and unlocks the amounts, then Acepto saves them. Whether
 * the grid tab is enabled tells browsing from editing, and both the row handler and Cancelo depend
 * on it. m_operacion tells Acepto whether the row is new.
 */
#include "FRMPreciosArticulosClientes.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "ConfiguracionGrilla.h"
#include "Conexiones.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "MenuABM.h"
#include "PerfilUsuario.h"
#include "PreciosClientes.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesOpciones.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The grid's columns, in the order of its statement.
enum Columna { kArticulo, kDescripcion, kCliente, kRazonSocial, kLista, kImagen = 10 };

QLabel *rotulo(const char *nombre)
{
    auto *l = new QLabel;
    // The object name has to be set here, because the constructor's helper for ready-made labels
    // uses it as the name of the panel field.
    l->setObjectName(QLatin1String(nombre));
    l->setMinimumWidth(260);
    return l;
}

// The code of the field completed and found, its name beside it; one that cannot be invoiced is
// told and is no valid code.
template <class Registro, class Descripcion, class Facturable>
bool validoCodigo(QLineEdit &campo, QLabel &nombre, Registro &registro, Descripcion descripcion,
                  Facturable facturable, const char *noFacturable)
{
    // The old name is cleared before anything else, so a code that is empty or not found never
    // stands beside the name of an earlier one. The lookup receives the local copy, and the field
    // is rewritten only on success.
    QString codigo = campo.text().trimmed();
    nombre.clear();
    if (codigo.isEmpty() || !RutinasDorsel::BuscoCodigoEntidad(registro, codigo, true))
        return false;
    campo.setText(codigo);
    // The name goes in before the check below, so a code refused as not invoiceable still shows
    // whose it is.
    nombre.setText((registro.*descripcion)().trimmed());
    if ((registro.*facturable)().trimmed() != QLatin1String("S")) {
        Dialogos::MsgBox(QLatin1String(noFacturable), Dialogos::Icono::Exclamacion,
                         PreciosClientes::kTitulo);
        return false;
    }
    return true;
}

} // namespace

FRMPreciosArticulosClientes::FRMPreciosArticulosClientes(QWidget *padre)
    : QWidget(padre), m_pestanias(new QTabWidget), m_tabla(new BrowseGrid),
      LBLTexto(rotulo("LBLTexto")), LBLRazon(rotulo("LBLRazon")), LBLMoneda(rotulo("LBLMoneda")),
      LBLIncluyeImpuestos(rotulo("LBLIncluyeImpuestos")),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMPreciosArticulosClientes"));
    setWindowTitle(PreciosClientes::kTitulo);
    // The three records get their connection before anything can read through them. The grid's
    // statement runs on a different one, ConexionGestionData, set further down.
    for (RegistroBase *r : std::initializer_list<RegistroBase *>{&m_precio, &m_articulo,
                                                                 &m_cliente})
        r->setConexionActiva(*ConexionGestion);
    using Campos::Tipo;
    // Wraps a label that already exists as a panel field. The pointer is captured by value because
    // the panel calls the inner function after this one has returned.
    const auto propio = [](QLabel *l) {
        return Campos::Campo{.nombre = l->objectName(),
                             .tipo = Tipo::Propio,
                             .alLado = true,
                             .crear = [l] { return l; }};
    };
    m_cabeza = new Campos::Panel({
        {.nombre = QStringLiteral("TXTArticulo"),
         .etiqueta = QStringLiteral("A&rtículo"),
         .largo = 20},
        propio(LBLTexto),
        {.nombre = QStringLiteral("TXTCliente"),
         .etiqueta = QStringLiteral("C&liente"),
         .largo = 15},
        propio(LBLRazon),
        {.nombre = QStringLiteral("COMLista"), .etiqueta = QStringLiteral("&Lista"),
         .tipo = Tipo::Combo},
        {.nombre = QStringLiteral("CMDConti"),
         .etiqueta = QStringLiteral("C&ontinuar"),
         .tipo = Tipo::Boton,
         .alLado = true},
    });
    m_cabeza->setObjectName(QStringLiteral("PNLCabeza"));
    m_datos = new Campos::Panel({
        {.nombre = QStringLiteral("TXTPrecio"),
         .etiqueta = QStringLiteral("Pr&ecio"),
         .tipo = Tipo::Numero,
         .mascara = QStringLiteral("##########0.0000")},
        propio(LBLMoneda),
        propio(LBLIncluyeImpuestos),
        {.nombre = QStringLiteral("TXTDescto"),
         .etiqueta = QStringLiteral("&Descuento"),
         .tipo = Tipo::Numero,
         .mascara = QStringLiteral("##0.00")},
        {.nombre = QStringLiteral("TXTFechaVto"),
         .etiqueta = QStringLiteral("&Fecha Ultima Actualización"),
         .tipo = Tipo::Fecha},
    });
    m_datos->setObjectName(QStringLiteral("PNLDatos"));
    for (Campos::Panel *p : {m_cabeza, m_datos})
        p->TablaCampos().Habilito(Campos::Nuevo);
    const Campos::Tabla &cabeza = m_cabeza->TablaCampos();
    const Campos::Tabla &datos = m_datos->TablaCampos();
    TXTArticulo = cabeza.Control<QLineEdit>(QStringLiteral("TXTArticulo"));
    TXTCliente = cabeza.Control<QLineEdit>(QStringLiteral("TXTCliente"));
    COMLista = cabeza.Control<ComboMultiColumna>(QStringLiteral("COMLista"));
    TXTPrecio = datos.Control<EditNumero>(QStringLiteral("TXTPrecio"));
    TXTDescto = datos.Control<EditNumero>(QStringLiteral("TXTDescto"));
    TXTFechaVto = datos.Control<EditFecha>(QStringLiteral("TXTFechaVto"));

    m_tabla->setObjectName(QStringLiteral("Tabla"));
    auto *propiedades = new QWidget;
    auto *paneles = new QVBoxLayout(propiedades);
    paneles->addWidget(m_cabeza);
    paneles->addWidget(m_datos);
    paneles->addStretch();
    m_pestanias->setObjectName(QStringLiteral("TabDatos"));
    m_pestanias->addTab(m_tabla, QStringLiteral("Prec&ios"));
    m_pestanias->addTab(propiedades, QStringLiteral("&Propiedades"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_pestanias, 1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));

    // The order must match both the enum Columna and the select below. These ten columns take
    // positions 0 to 9, so the hidden IMAGEN added afterwards lands on 10, the value of kImagen. A
    // column inserted in the middle shifts every later position.
    const struct
    {
        const char *campo, *titulo;
        QString formato;
    } columnas[] = {{"ARTICULO", "Articulo", {}},
                    {"DESCRIP", "Descripción", {}},
                    {"CLIENTE", "Cliente", {}},
                    {"RAZONSOC", "Razón Social", {}},
                    {"LISTA", "Lista", {}},
                    {"MONEDA", "Moneda", {}},
                    {"INCLUYEIMP", "Impuestos", {}},
                    {"PRECIO", "Precio", DatosGenerales.FormatoPreciosMayor},
                    {"DESCTO", "Descuento", QStringLiteral("##0.00")},
                    {"FECULTACT", "Ultima Actualización", {}}};
    for (const auto &c : columnas)
        m_tabla->AgregoColumna({.DataField = QLatin1String(c.campo),
                                .Caption = QString::fromUtf8(c.titulo),
                                .NumberFormat = c.formato});
    // What the images of a row are kept under.
    m_tabla->AgregoColumna(
        {.DataField = QStringLiteral("IMAGEN"), .Caption = QStringLiteral("Imagen"), .Visible = false});

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("LP"), PerfilUsuario);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla,
                                                  QStringLiteral("PRECIOS ARTICULOS/CLIENTES"));
    RutinasDorsel::CargoComboTablas(*COMLista, QStringLiteral("20"), 2, 15, {});
    // Called by hand because the combo's signal is connected only further down. Without it the
    // currency, the tax flag and their labels would have no values until the list first changed.
    cambioLista();
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = QStringLiteral("PRECIOS ARTICULOS/CLIENTES");
    // A row whose customer or article is gone still shows, to be deleted.
    m_estado.select = QStringLiteral(
        "SELECT LISTAS.ARTICULO, ARTICULO.DESCRIP, LISTAS.CLIENTE, CLIENTES.RAZONSOC, "
        "LISTAS.LISTA, LISTAS.MONEDA, LISTAS.INCLUYEIMP, LISTAS.PRECIO, LISTAS.DESCTO, "
        "LISTAS.FECULTACT, ARTICULO.IMAGEN FROM LISTAS LEFT JOIN CLIENTES ON CLIENTES.NUMERO = "
        "LISTAS.CLIENTE LEFT JOIN ARTICULO ON ARTICULO.NUMERO = LISTAS.ARTICULO ");
    // Rows with customer '0' are kept out of this grid, and so are rows with a null customer, for
    // which the comparison is not true.
    m_estado.where = QStringLiteral("WHERE LISTAS.CLIENTE <> '0' ");
    m_estado.orden = QStringLiteral("ORDER BY LISTAS.ARTICULO, LISTAS.CLIENTE, LISTAS.LISTA");
    // The grid is opened before the row handler is connected, so this first load does not run "V"
    // on a form still being set up. The refresh at the end of the constructor comes after the
    // connections.
    RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);

    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            return;
        const bool fila = !actual(kArticulo).isEmpty();
        // The three mass deletions stand at places 7, 8 and 9 when the separator is counted as 6,
        // and Procesar takes them under those digits. Moving or adding an entry above them changes
        // the places.
        const QString opcion = MenuABM::MuestroOpciones(
            QCursor::pos(), {{.titulo = QStringLiteral("Nuevo")},
                             {.titulo = QStringLiteral("Eliminar"), .habilitado = fila},
                             {.titulo = QStringLiteral("Modificar"), .habilitado = fila},
                             {.titulo = QStringLiteral("Copiar"), .habilitado = fila},
                             {.titulo = QStringLiteral("Imagenes o Adjuntos"), .habilitado = fila},
                             {.separador = true},
                             {.titulo = QStringLiteral("Eliminar por Lista"), .habilitado = fila},
                             {.titulo = QStringLiteral("Eliminar por Cliente"), .habilitado = fila},
                             {.titulo = QStringLiteral("Eliminar por Articulo"),
                              .habilitado = fila}});
        if (!opcion.isEmpty())
            Procesar(opcion);
    });
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, [this] {
        // While a row is being edited the grid tab is disabled, and while rows are being deleted
        // the grid itself is. Loading the current row at those moments would overwrite the fields
        // in use or read rows that are going away.
        if (m_pestanias->isTabEnabled(0) && m_tabla->isEnabled())
            Procesar(QStringLiteral("V"));
    });
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this,
            [this] { Procesar(QStringLiteral("M")); });
    m_tabla->Vista()->installEventFilter(this);
    connect(COMLista, &QComboBox::currentIndexChanged, this, [this] { cambioLista(); });
    connect(TXTPrecio, &QLineEdit::textChanged, this, [this] { cambioPrecio(); });
    connect(cabeza.Control<QPushButton>(QStringLiteral("CMDConti")), &QPushButton::clicked, this,
            [this] { Continuo(); });
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { Cancelo(); });
    // The code chosen in the lookup is taken as if typed and Enter pressed.
    AlClicDerecho(TXTArticulo, [this](Qt::KeyboardModifiers) {
        CorridaListado::ConsultoCodigo(*this, *TXTArticulo,
                                       {QStringLiteral("A"), QStringLiteral("FRMConsulta")});
        // Run whatever the lookup did, so the name beside the field always matches the code now in
        // it. The result is not needed, since Continuo checks again.
        validoArticulo();
    });
    AlClicDerecho(TXTCliente, [this](Qt::KeyboardModifiers) {
        CorridaListado::ConsultoCodigo(*this, *TXTCliente,
                                       {QStringLiteral("C"), QStringLiteral("FRMConsulta")});
        validoCliente();
    });
    for (EditNumero *campo : {TXTPrecio, TXTDescto})
        AlClicDerecho(campo, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    RutinasGenerales::PreparoFechasYNumeros(*this, datos, CMDCancelar);
    // Starts the window in its browsing state, with both panels locked, the accept button off and
    // the grid freshly loaded.
    vuelvoALaGrilla();
}

FRMPreciosArticulosClientes::~FRMPreciosArticulosClientes() = default;

QString FRMPreciosArticulosClientes::actual(int columna) const
{
    // With no current row the answer is an empty text, which is what the menu and Procesar test to
    // learn that there is nothing to work on.
    const int fila = m_tabla->FilaActual();
    return fila < 0 ? QString() : m_tabla->Texto(fila, columna).trimmed();
}

void FRMPreciosArticulosClientes::Procesar(const QString &operacion)
{
    const QString articulo = actual(kArticulo);
    // Only "N" makes sense without a row, for instance in an empty grid. Every other operation
    // takes its key from the current one.
    if (operacion != QLatin1String("N") && articulo.isEmpty())
        return;
    // Each operation with its position in the user's list of bars. New and copy share position 1,
    // so barring one bars both. "V" and "I" are not in the table and are never stopped here.
    const std::pair<const char *, int> barradas[] = {{"N", 1}, {"C", 1}, {"E", 2}, {"M", 3},
                                                      {"7", 4}, {"8", 5}, {"9", 6}};
    for (const auto &[letra, posicion] : barradas)
        if (operacion == QLatin1String(letra) &&
            RutinasGenerales::VerificoInhabilitacion(posicion, m_bloqueos))
            return;
    if (operacion == QLatin1String("N") || operacion == QLatin1String("C")) {
        // A copy differs from a new row only in that article, customer and their names stay as
        // last shown. Price and discount start at zero and the date at today in both cases, and
        // both are saved as new.
        limpioImportes();
        if (operacion == QLatin1String("N")) {
            TXTArticulo->clear();
            TXTCliente->clear();
            LBLTexto->clear();
            LBLRazon->clear();
        }
        m_precio.Limpiar();
        m_operacion = QStringLiteral("N");
        editando(true);
        TXTArticulo->setFocus();
    } else if (operacion == QLatin1String("M")) {
        // The row is read again by its whole key, since the grid may be showing data that has
        // changed or gone since it was loaded.
        if (!m_precio.Leer(articulo, actual(kCliente), actual(kLista), true)) {
            m_tabla->setFocus();
            return;
        }
        muestroRegistro();
        // A row whose article or customer no longer exists or cannot be invoiced is shown but not
        // opened for change. The grid tab is still enabled at this point, so returning leaves the
        // window browsing.
        if (!validoArticulo() || !validoCliente()) {
            m_tabla->setFocus();
            return;
        }
        m_operacion = operacion;
        editando(false);
        TXTPrecio->setFocus();
    } else if (operacion == QLatin1String("V")) {
        // If the row cannot be read, the panels keep the previous contents.
        if (m_precio.Leer(articulo, actual(kCliente), actual(kLista))) {
            muestroRegistro();
            m_cabeza->setEnabled(false);
            m_datos->setEnabled(false);
        }
    } else if (operacion == QLatin1String("I")) {
        const QString imagen = actual(kImagen);
        // The key is the letter A followed by the image code, or by the article when there is
        // none: image "X12" gives "AX12", and an empty one on article "100" gives "A100".
        RutinasGenerales::AbroImagenesAdjuntos(QLatin1Char('A') +
                                               (imagen.isEmpty() ? articulo : imagen));
        m_tabla->setFocus();
    } else if (operacion == QLatin1String("E")) {
        eliminoSeleccionadas();
    } else if (operacion == QLatin1String("7") || operacion == QLatin1String("8") ||
               operacion == QLatin1String("9")) {
        eliminoPor(operacion);
    }
}

void FRMPreciosArticulosClientes::editando(bool cabeza)
{
    // True opens the key panel and false the amounts panel, never both, so the key cannot change
    // once it has been checked. Accept works only in the second phase.
    m_pestanias->setCurrentIndex(1);
    m_pestanias->setTabEnabled(0, false);
    CMDAceptar->setEnabled(!cabeza);
    m_cabeza->setEnabled(cabeza);
    m_datos->setEnabled(!cabeza);
}

void FRMPreciosArticulosClientes::vuelvoALaGrilla()
{
    CMDAceptar->setEnabled(false);
    // The tab is enabled before the refresh, so that a change of current row during it is taken by
    // the row handler and shown in the panels.
    m_pestanias->setTabEnabled(0, true);
    m_pestanias->setCurrentIndex(0);
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(false);
    m_operacion.clear();
    RutinasGrilla::RefrescoGrilla(m_estado);
}

void FRMPreciosArticulosClientes::limpioImportes()
{
    TXTPrecio->setValor(0);
    TXTDescto->setValor(0);
    TXTFechaVto->setValor(QDate::currentDate());
}

void FRMPreciosArticulosClientes::muestroRegistro()
{
    TXTArticulo->setText(m_precio.Articulo().trimmed());
    TXTCliente->setText(m_precio.CLIENTE().trimmed());
    COMLista->setValor(m_precio.Lista().trimmed());
    // The discount goes in before the price. A price other than zero that changes the field runs
    // cambioPrecio, which sets the discount back to zero; in the opposite order a stored discount
    // could remain beside a price.
    TXTDescto->setValor(m_precio.DESCTO());
    TXTPrecio->setValor(m_precio.Precio());
    TXTFechaVto->setValor(m_precio.FECULTACT());
    // The names come from the grid's current row and not from the record, so that row must be the
    // one just read.
    LBLTexto->setText(actual(kDescripcion));
    LBLRazon->setText(actual(kRazonSocial));
    // Setting the combo to the value it already has sends no signal, so the currency, decimals and
    // tax label are brought up to date here in any case.
    cambioLista();
}

void FRMPreciosArticulosClientes::cambioLista()
{
    // Currency and tax flag belong to the list and are not typed by the user. They are kept in
    // members because Acepto writes them into the row.
    const PreciosClientes::Lista l = PreciosClientes::DefinicionDe(COMLista->Valor());
    m_moneda = l.moneda;
    m_incluyeImpuestos = l.incluyeImpuestos;
    const bool extranjera = m_moneda == QLatin1String("E");
    LBLMoneda->setText(extranjera ? QStringLiteral("Moneda Extranjera")
                                  : QStringLiteral("Moneda Local"));
    TXTPrecio->setFmtDecDigits(extranjera ? DatosGenerales.DecimalPreciosME
                                          : DatosGenerales.DecimalPrecios);
    LBLIncluyeImpuestos->setText(m_incluyeImpuestos == QLatin1String("S")
                                     ? QStringLiteral("Incluye Impuestos")
                                     : QStringLiteral("No Incluye Impuestos"));
}

void FRMPreciosArticulosClientes::cambioPrecio()
{
    // A price of its own leaves no room for a discount on the list's.
    const bool sinPrecio = TXTPrecio->Valor() == 0;
    // Typing a price of 12.50 over a discount of 5 sets the discount to 0 and locks it. Going back
    // to a price of 0 unlocks the field, but the 5 does not return.
    if (!sinPrecio)
        TXTDescto->setValor(0);
    TXTDescto->setEnabled(sinPrecio);
}

bool FRMPreciosArticulosClientes::validoArticulo()
{
    return validoCodigo(*TXTArticulo, *LBLTexto, m_articulo, &ClsArticulo::DESCRIP,
                        &ClsArticulo::FACTURABLE, "Articulo No Facturable");
}

bool FRMPreciosArticulosClientes::validoCliente()
{
    return validoCodigo(*TXTCliente, *LBLRazon, m_cliente, &ClsClientes::RAZONSOC,
                        &ClsClientes::Facturable, "Cliente No Facturable");
}

void FRMPreciosArticulosClientes::Continuo()
{
    // Both codes are checked again even if Enter already did so, because the button can be pressed
    // without passing through the fields.
    if (!validoArticulo()) {
        TXTArticulo->setFocus();
        return;
    }
    if (!validoCliente()) {
        TXTCliente->setFocus();
        return;
    }
    // A list must be chosen and the combination of article, customer and list must not exist yet.
    // Otherwise the key panel stays open with the focus on the list.
    if (COMLista->Valor().isEmpty() ||
        m_precio.Existe(TXTArticulo->text(), TXTCliente->text(), COMLista->Valor(), true)) {
        COMLista->setFocus();
        return;
    }
    editando(false);
    TXTPrecio->setFocus();
}

void FRMPreciosArticulosClientes::Acepto()
{
    // Copies count as new too, since Procesar stores "N" for them.
    const bool nuevo = m_operacion == QLatin1String("N");
    m_precio.setArticulo(TXTArticulo->text().trimmed());
    m_precio.setCLIENTE(TXTCliente->text().trimmed());
    m_precio.setLista(COMLista->Valor());
    m_precio.setPrecio(TXTPrecio->Valor());
    m_precio.setDESCTO(static_cast<float>(TXTDescto->Valor()));
    // These two come from the list's present definition, so modifying an old row also replaces the
    // currency and tax flag it was stored with.
    m_precio.setMONEDA(m_moneda);
    m_precio.setINCLUYEIMP(m_incluyeImpuestos);
    m_precio.setFECULTACT(TXTFechaVto->Valor());
    GrabacionRegistro::Resultado grabado;
    {
        Sistema::RelojDeArena reloj;
        grabado = PreciosClientes::Grabo(m_precio, nuevo);
    }
    // When the result asks for a reread, the stored row replaces what was typed and the window
    // stays in editing. This comes before the test for failure, which would leave the typed values
    // on screen.
    if (grabado.releer() &&
        m_precio.Leer(m_precio.Articulo(), m_precio.CLIENTE(), m_precio.Lista(), true)) {
        muestroRegistro();
        return;
    }
    // A failed save keeps what was typed, for the user to mend.
    if (!grabado)
        return;
    // A modification ends the editing, while a new row leads straight to the next one. m_operacion
    // stays "N" between them, and the grid shows the added rows only after Cancelar, when
    // vuelvoALaGrilla refreshes it.
    if (!nuevo) {
        vuelvoALaGrilla();
        return;
    }
    // Ready for the next row of the same article, customer and list.
    limpioImportes();
    m_precio.Limpiar();
    editando(true);
    TXTArticulo->setFocus();
}

void FRMPreciosArticulosClientes::Cancelo()
{
    // An enabled grid tab means nothing is being edited, so the button closes the window. During
    // editing the same button drops the typed values and goes back to the grid.
    if (m_pestanias->isTabEnabled(0)) {
        close();
        return;
    }
    vuelvoALaGrilla();
}

void FRMPreciosArticulosClientes::eliminoSeleccionadas()
{
    // Disabled until the end of the method, refresh included, so the row handler does not load
    // rows while they are being removed.
    m_tabla->setEnabled(false);
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el(los) renglon(es) "
                                        "seleccionado(s) ?"),
                         Dialogos::Icono::Pregunta, PreciosClientes::kTitulo,
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
        QList<PreciosClientes::Clave> filas;
        QList<int> elegidas = m_tabla->FilasEnOrdenDeSeleccion();
        // With nothing marked, the current row is the one deleted. It exists, because Procesar has
        // already found an article in it.
        if (elegidas.isEmpty())
            elegidas = {m_tabla->FilaActual()};
        for (const int fila : elegidas)
            filas.append({m_tabla->Texto(fila, kArticulo), m_tabla->Texto(fila, kCliente),
                          m_tabla->Texto(fila, kLista)});
        {
            Sistema::RelojDeArena reloj;
            PreciosClientes::EliminoFilas(filas);
        }
        RutinasGrilla::RefrescoGrilla(m_estado);
    }
    m_tabla->setEnabled(true);
    m_tabla->setFocus();
}

void FRMPreciosArticulosClientes::eliminoPor(const QString &operacion)
{
    // Nothing is asked or deleted if the current row can no longer be read. This matters because
    // the row only supplies the code, and the deletion reaches far beyond it.
    if (!m_precio.Leer(actual(kArticulo), actual(kCliente), actual(kLista), true))
        return;
    QString pregunta;
    QString opcion;
    QString codigo;
    if (operacion == QLatin1String("9")) {
        pregunta = QStringLiteral("Está seguro que desea eliminar para el Artículo ") +
                   actual(kDescripcion) + QStringLiteral("\nTODAS sus Listas y Clientes.");
        opcion = QStringLiteral("A");
        codigo = actual(kArticulo);
    } else if (operacion == QLatin1String("8")) {
        pregunta = QStringLiteral("Está seguro que desea eliminar para el Cliente ") +
                   actual(kRazonSocial) + QStringLiteral("\nTODAS sus Listas y Artículos.");
        opcion = QStringLiteral("C");
        codigo = actual(kCliente);
    } else {
        // What remains here is "7", as Procesar passes on no other code. For a row of list 3 it
        // removes that list for all customers and articles, not just the pair on the row.
        pregunta = QStringLiteral("Está seguro que desea eliminar la Lista ") + actual(kLista) +
                   QStringLiteral("\npara TODOS los Clientes y Artículos.");
        opcion = QStringLiteral("L");
        codigo = actual(kLista);
    }
    // No is the default answer, so pressing Enter without reading deletes nothing.
    if (Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, PreciosClientes::kTitulo,
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    {
        Sistema::RelojDeArena reloj;
        PreciosClientes::EliminoPor(opcion, codigo);
    }
    RutinasGrilla::RefrescoGrilla(m_estado);
}

EfectoEnter FRMPreciosArticulosClientes::AlEnter(QWidget *control)
{
    // Enter in the grid is left to the grid's own key handling and does not move the focus.
    if (control == m_tabla->Vista())
        return EfectoEnter::DelControl;
    if (control == TXTArticulo)
        return validoArticulo() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (control == TXTCliente)
        return validoCliente() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (control == COMLista) {
        // Continuo places the focus itself, on the price or on the field at fault, so Enter must
        // not move it once more.
        Continuo();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

bool FRMPreciosArticulosClientes::eventFilter(QObject *objeto, QEvent *evento)
{
    // The type is tested before the cast, which is valid only for key events. A key used up by the
    // menu stops here, and the rest go on to the grid as usual.
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress &&
        MenuABM::Tecla(*static_cast<QKeyEvent *>(evento), *m_tabla,
                       [this](const QString &codigo) { Procesar(codigo); }))
        return true;
    return QWidget::eventFilter(objeto, evento);
}
