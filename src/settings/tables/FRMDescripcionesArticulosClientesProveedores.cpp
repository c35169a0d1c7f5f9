#include "FRMDescripcionesArticulosClientesProveedores.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DescripcionesArticulos.h"
#include "Dialogos.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesTeclado.h"
#include "RutinasGeneralesVentanas.h"
#include "Sistema.h"
#include "VentanaLista.h"
#include "Ventanas.h"

#include <QAction>
#include <QCursor>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>

namespace {

const QString kDisenoDescripciones = QStringLiteral("DESCRIPCIONES ARTICULOS/CLIENTES-PROVEEDORES");
// The computed column, which the grid can neither sort nor filter by.
const QString kRazonSocial = QStringLiteral("RAZONSOCIAL");

// The box keeps lines apart by LF; the table, by CR LF.
QString deCaja(const QPlainTextEdit &caja)
{
    return caja.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

FRMDescripcionesArticulosClientesProveedores::FRMDescripcionesArticulosClientesProveedores(
    QWidget *parent)
    : VentanaFichas(parent), m_registro(std::make_unique<ClsDescripciones>()),
      m_articulo(new QLineEdit(m_cabeza)), m_tipo(new ComboMultiColumna(m_cabeza)),
      m_rotuloParte(new QLabel(m_cabeza)), m_cliente(new QLineEdit(m_cabeza)),
      m_texto(new QLabel(m_cabeza)), m_razon(new QLabel(m_cabeza)),
      m_continuar(new QPushButton(QStringLiteral("C&ontinuar"), m_cabeza)),
      m_numero(new QLineEdit(m_datos)), m_descripcion(new QPlainTextEdit(m_datos)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMDescripcionesArticulosClientesProveedores"));
    setWindowTitle(QStringLiteral("Descripciones Artículos/Clientes-Proveedores"));
    for (RegistroBase *r : std::initializer_list<RegistroBase *>{m_registro.get(), &m_clsArticulo,
                                                                 &m_clsCliente, &m_clsProveedor})
        r->setConexionActiva(Gestion());
    const std::pair<QWidget *, const char *> nombres[] = {
        {m_cabeza, "PNLCabeza"},     {m_datos, "PNLDatos"},
        {m_articulo, "TXTArticulo"}, {m_tipo, "COMTipo"},
        {m_cliente, "TXTCliente"},   {m_texto, "LBLTexto"},
        {m_razon, "LBLRazon"},       {m_continuar, "CMDConti"},
        {m_numero, "TXTNumero"},     {m_descripcion, "TXTDescripcion"},
        {m_aceptar, "CMDAceptar"},   {m_cancelar, "CMDCancelar"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));

    const struct
    {
        const char *titulo, *campo;
        int ancho; // twips
    } columnas[] = {{"Artículo", "ARTICULO", 1500},
                    {"Descripción", "DESCRIP", 3000},
                    {"Tipo", "TIPO", 600},
                    {"Cliente/Proveedor", "CLIPROV", 1600},
                    {"Razón Social", "RAZONSOCIAL", 3000},
                    {"Número Artículo", "NUMERO", 1600},
                    {"Descripción Adicional", "DESCRIPCION", 4500}};
    for (const auto &c : columnas)
        m_grilla->AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                                 .Caption = QString::fromUtf8(c.titulo),
                                 .Width = c.ancho});
    // The article's image key, for the attachments.
    m_grilla->AgregoColumna({.DataField = QStringLiteral("IMAGEN"),
                             .Caption = QStringLiteral("Imagen"),
                             .Visible = false});

    m_tipo->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    m_tipo->setColumnasVisibles(1);
    auto *gc = new QGridLayout(m_cabeza);
    auto *rotuloArticulo = new QLabel(QStringLiteral("A&rtículo"), m_cabeza);
    rotuloArticulo->setBuddy(m_articulo);
    auto *rotuloTipo = new QLabel(QStringLiteral("&Tipo"), m_cabeza);
    rotuloTipo->setBuddy(m_tipo);
    m_rotuloParte->setBuddy(m_cliente);
    gc->addWidget(rotuloArticulo, 0, 0);
    gc->addWidget(m_articulo, 0, 1);
    gc->addWidget(m_texto, 0, 2, 1, 2);
    gc->addWidget(rotuloTipo, 1, 0);
    gc->addWidget(m_tipo, 1, 1);
    gc->addWidget(m_rotuloParte, 2, 0);
    gc->addWidget(m_cliente, 2, 1);
    gc->addWidget(m_razon, 2, 2);
    gc->addWidget(m_continuar, 2, 3);
    gc->setColumnStretch(2, 1);

    auto *gd = new QGridLayout(m_datos);
    auto *rotuloNumero = new QLabel(QStringLiteral("&Número"), m_datos);
    rotuloNumero->setBuddy(m_numero);
    auto *rotuloDescripcion = new QLabel(QStringLiteral("D&escripción"), m_datos);
    rotuloDescripcion->setBuddy(m_descripcion);
    const QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto *regla =
        new QLabel(QStringLiteral("----+----1----+----2----+----3----+----4----+----5"), m_datos);
    regla->setFont(fija);
    m_descripcion->setFont(fija);
    // The ruler stands over the box's first column.
    regla->setContentsMargins(
        m_descripcion->frameWidth() + int(m_descripcion->document()->documentMargin()), 0, 0, 0);
    m_descripcion->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_descripcion->setMinimumWidth(QFontMetrics(fija).horizontalAdvance(QString(52, u'x')) + 24);
    gd->addWidget(rotuloNumero, 0, 0);
    gd->addWidget(m_numero, 0, 1);
    gd->addWidget(regla, 1, 1);
    gd->addWidget(rotuloDescripcion, 2, 0, Qt::AlignTop);
    gd->addWidget(m_descripcion, 2, 1);
    gd->addWidget(new QLabel(QStringLiteral("Recuerde presionar <ENTER> en cada línea"), m_datos),
                  3, 1);

    VentanaLista::Armo(*this, *m_tabs, *m_grilla, QStringLiteral("&Descripciones"), *m_cabeza,
                       *m_datos, *m_aceptar, *m_cancelar);

    RutinasGenerales::InicializoFormulario(this);
    m_tipo->AddItem(QStringLiteral("Cliente;C"));
    m_tipo->AddItem(QStringLiteral("Proveedor;P"));
    m_tipo->setCurrentIndex(0);
    muestroTipo();
    OpcionMenuContextual.clear();
    QString usuario;
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("DA"), PerfilUsuario);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla, kDisenoDescripciones);

    const DescripcionesArticulos::SentenciaGrilla sentencia =
        DescripcionesArticulos::Grilla(ConexionGestionData->TipoDeBase);
    m_estado.grilla = m_grilla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = kDisenoDescripciones;
    m_estado.select = sentencia.select;
    m_estado.where = sentencia.where;
    m_estado.orden = sentencia.orden;
    RutinasGrilla::AbroGrilla(*this, m_estado);

    m_aceptar->setEnabled(false);
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(false);
    for (QObject *o : std::initializer_list<QObject *>{
             m_grilla->Vista(), m_grilla->Vista()->viewport(), m_articulo, m_cliente})
        o->installEventFilter(this);
    connect(m_grilla->Vista(), &QAbstractItemView::doubleClicked, this,
            [this] { Procesar(QStringLiteral("M")); });
    connect(m_tipo, &QComboBox::currentIndexChanged, this, [this] { muestroTipo(); });
    connect(m_continuar, &QPushButton::clicked, this, [this] { Continuar(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    connect(m_grilla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estado);
        else
            menuContextual();
    });
    const auto calculada = [this](int columna) {
        return m_grilla->Columna(columna).DataField == kRazonSocial;
    };
    connect(m_grilla, &BrowseGrid::ColumnaAgrupada, this,
            [this, calculada](int columna, bool &cancelar) {
                cancelar = calculada(columna) || RutinasGrilla::OrdenoPorColumna(*this, m_estado);
            });
    connect(m_grilla, &BrowseGrid::BotonFiltro, this, [this, calculada](int columna) {
        if (!calculada(columna))
            RutinasGrilla::AbroFiltroGrilla(*this, m_estado, columna);
    });
    connect(m_grilla, &BrowseGrid::FiltroConfirmado, this, [this] {
        m_grilla->setFilterText(m_grilla->ColumnaDe(kRazonSocial), QString());
        RutinasGrilla::AplicoFiltroGrilla(*this, m_estado, QStringLiteral("F"));
    });
    if (QItemSelectionModel *modelo = m_grilla->Vista()->selectionModel())
        connect(modelo, &QItemSelectionModel::currentRowChanged, this, [this] {
            if (m_tabs->isTabEnabled(0) && !deFila("ARTICULO").isEmpty())
                Procesar(QStringLiteral("V"));
        });
}

FRMDescripcionesArticulosClientesProveedores::~FRMDescripcionesArticulosClientesProveedores() =
    default;

QString FRMDescripcionesArticulosClientesProveedores::deFila(const char *campo) const
{
    const int fila = m_grilla->FilaActual();
    const int columna = m_grilla->ColumnaDe(QString::fromLatin1(campo));
    if (fila < 0 || fila >= m_grilla->CantidadFilas() || columna < 0)
        return {};
    return m_grilla->Texto(fila, columna).trimmed();
}

QString FRMDescripcionesArticulosClientesProveedores::tipoElegido() const
{
    return m_tipo->Valor().trimmed();
}

void FRMDescripcionesArticulosClientesProveedores::muestroTipo()
{
    m_rotuloParte->setText(tipoElegido() == QLatin1String(ClsDescripciones::kCliente)
                               ? QStringLiteral("C&liente")
                               : QStringLiteral("Pro&veedor"));
}

void FRMDescripcionesArticulosClientesProveedores::lleno()
{
    m_articulo->setText(m_registro->Articulo().trimmed());
    m_tipo->setValor(m_registro->TIPO().trimmed());
    muestroTipo();
    m_cliente->setText(m_registro->CLIPROV().trimmed());
    m_numero->setText(m_registro->NUMERO().trimmed());
    m_descripcion->setPlainText(
        m_registro->Descripcion().trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_texto->setText(deFila("DESCRIP"));
    m_razon->setText(deFila("RAZONSOCIAL"));
}

void FRMDescripcionesArticulosClientesProveedores::Procesar(const QString &codigo)
{
    static const QString kCodigos = QStringLiteral("NCEMIV67");
    if (codigo.size() != 1 || !kCodigos.contains(codigo))
        return;
    m_operacion = codigo;
    const QString articulo = deFila("ARTICULO");
    if (codigo != QLatin1String("N") && articulo.isEmpty())
        return;
    const int posicion = QStringLiteral("NCEM67").indexOf(codigo);
    static const int kPosiciones[] = {1, 1, 2, 3, 4, 5};
    if (posicion >= 0 &&
        RutinasGenerales::VerificoInhabilitacion(kPosiciones[posicion], m_bloqueos))
        return;

    if (codigo == QLatin1String("N") || codigo == QLatin1String("C")) {
        if (codigo == QLatin1String("N")) {
            for (QLineEdit *campo : {m_articulo, m_cliente})
                campo->clear();
            m_texto->clear();
            m_razon->clear();
        }
        m_numero->clear();
        m_descripcion->clear();
        m_registro->Limpiar();
        m_operacion = QStringLiteral("N");
        m_tabs->setCurrentIndex(1);
        m_tabs->setTabEnabled(0, false);
        m_cabeza->setEnabled(true);
        m_datos->setEnabled(false);
        m_aceptar->setEnabled(false);
        m_articulo->setFocus();
        return;
    }
    const auto alaGrilla = [this] { RutinasGenerales::DoyFoco(m_grilla->Vista()); };
    if (codigo == QLatin1String("I")) {
        const QString imagen = deFila("IMAGEN");
        RutinasGenerales::AbroImagenesAdjuntos(QStringLiteral("A") +
                                               (imagen.isEmpty() ? articulo : imagen));
        return alaGrilla();
    }

    const QString tipo = deFila("TIPO");
    const QString parte = deFila("CLIPROV");
    Encontrado = m_registro->Leer(articulo, tipo, parte, codigo != QLatin1String("V"));
    if (!Encontrado)
        return alaGrilla();
    const auto confirmo = [this](const QString &pregunta) {
        return Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, windowTitle(),
                                Dialogos::Botones::SiNo,
                                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    };
    // The row read, shown read-only.
    const auto muestro = [this] {
        m_cabeza->setEnabled(false);
        m_datos->setEnabled(false);
        lleno();
    };
    if (codigo == QLatin1String("M")) {
        lleno();
        if (controloArticulo() && controloParte()) {
            m_tabs->setCurrentIndex(1);
            m_tabs->setTabEnabled(0, false);
            m_aceptar->setEnabled(true);
            m_cabeza->setEnabled(false);
            m_datos->setEnabled(true);
            m_numero->setFocus();
            return;
        }
    } else if (codigo == QLatin1String("E")) {
        if (confirmo(QStringLiteral("Está seguro que desea eliminar la Descripción para el "
                                    "Cliente/Proveedor ") +
                     deFila("RAZONSOCIAL") + QStringLiteral("\ny el Artículo ") +
                     deFila("DESCRIP") + QStringLiteral("."))) {
            const GrabacionRegistro::Resultado r =
                DescripcionesArticulos::Elimino(*m_registro, articulo, tipo, parte);
            RutinasGrilla::RefrescoGrilla(m_estado);
            // After another workstation's change, asked to, the row is shown as it is now.
            if (r.releer() && m_registro->Leer(articulo, tipo, parte, true))
                muestro();
        }
    } else if (codigo == QLatin1String("6")) {
        if (confirmo((tipo == QLatin1String(ClsDescripciones::kCliente)
                          ? QStringLiteral("Está seguro que desea eliminar la Descripción para "
                                           "TODOS los Artículos del Cliente ")
                          : QStringLiteral("Está seguro que desea eliminar la Descripción para "
                                           "TODOS los Artículos del Proveedor ")) +
                     deFila("RAZONSOCIAL"))) {
            DescripcionesArticulos::EliminoDeParte(*m_registro, tipo, parte);
            RutinasGrilla::RefrescoGrilla(m_estado);
        }
    } else if (codigo == QLatin1String("7")) {
        if (confirmo(QStringLiteral("Está seguro que desea eliminar la Descripción del Artículo ") +
                     deFila("DESCRIP") +
                     QStringLiteral("\npara TODOS los Clientes y Proveedores."))) {
            DescripcionesArticulos::EliminoDeArticulo(*m_registro, articulo);
            RutinasGrilla::RefrescoGrilla(m_estado);
        }
    } else {
        muestro();
    }
    alaGrilla();
}

bool FRMDescripcionesArticulosClientesProveedores::controloArticulo()
{
    QString codigo = m_articulo->text();
    Encontrado = RutinasDorsel::BuscoCodigoEntidad(m_clsArticulo, codigo, true);
    m_articulo->setText(codigo);
    if (!Encontrado) {
        m_texto->clear();
        return false;
    }
    m_texto->setText(m_clsArticulo.DESCRIP().trimmed());
    if (m_clsArticulo.FACTURABLE().trimmed() != QLatin1String("S")) {
        Dialogos::MsgBox(QStringLiteral("Articulo No Facturable"), Dialogos::Icono::Exclamacion,
                         windowTitle());
        Encontrado = false;
    }
    return Encontrado;
}

bool FRMDescripcionesArticulosClientesProveedores::controloParte()
{
    const bool cliente = tipoElegido() == QLatin1String(ClsDescripciones::kCliente);
    QString codigo = m_cliente->text().trimmed();
    if (codigo == QLatin1String("0")) {
        m_razon->setText(cliente ? QStringLiteral("Cliente Genérico")
                                 : QStringLiteral("Proveedor Genérico"));
        Encontrado = true;
        return true;
    }
    Encontrado = cliente ? RutinasDorsel::BuscoCodigoEntidad(m_clsCliente, codigo, true)
                         : RutinasDorsel::BuscoCodigoEntidad(m_clsProveedor, codigo, true);
    m_cliente->setText(codigo);
    m_razon->setText(!Encontrado ? QString()
                     : cliente   ? m_clsCliente.RAZONSOC().trimmed()
                                 : m_clsProveedor.RAZONSOC().trimmed());
    return Encontrado;
}

void FRMDescripcionesArticulosClientesProveedores::Continuar()
{
    if (!controloArticulo())
        return m_articulo->setFocus();
    if (m_clsArticulo.MODIFDESCR().trimmed() == QLatin1String("S")) {
        Dialogos::MsgBox(QStringLiteral("El articulo seleccionado tiene indicado que Modifica la "
                                        "descripción, no se puede ingresar descripciones "
                                        "especiales."),
                         Dialogos::Icono::Exclamacion, windowTitle());
        return m_articulo->setFocus();
    }
    if (tipoElegido().isEmpty())
        return m_tipo->setFocus();
    if (!controloParte() || m_registro->Existe(m_articulo->text().trimmed(), tipoElegido(),
                                               m_cliente->text().trimmed(), true))
        return m_cliente->setFocus();
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(true);
    m_aceptar->setEnabled(true);
    m_numero->setFocus();
}

bool FRMDescripcionesArticulosClientesProveedores::ControloLineasDescripcion()
{
    const QString mensaje = DescripcionesArticulos::ControloLineas(deCaja(*m_descripcion));
    if (mensaje.isEmpty())
        return true;
    Dialogos::MsgBox(mensaje, Dialogos::Icono::Informacion, windowTitle());
    m_tabs->setCurrentIndex(1);
    m_descripcion->setFocus();
    return false;
}

void FRMDescripcionesArticulosClientesProveedores::Aceptar()
{
    if (!ControloLineasDescripcion())
        return;
    const bool nueva = m_operacion == QLatin1String("N");
    bool grabada = false;
    {
        const Sistema::RelojDeArena reloj;
        // A new row is compared with nothing, whatever the record read or saved before.
        if (nueva) {
            m_registro = std::make_unique<ClsDescripciones>();
            m_registro->setConexionActiva(Gestion());
        }
        m_registro->setArticulo(m_articulo->text().trimmed());
        m_registro->setTIPO(tipoElegido());
        m_registro->setCLIPROV(m_cliente->text().trimmed());
        m_registro->setNUMERO(m_numero->text().trimmed());
        m_registro->setDescripcion(deCaja(*m_descripcion));
        const GrabacionRegistro::Resultado r = DescripcionesArticulos::Grabo(*m_registro, nueva);
        grabada = bool(r);
        // After another workstation's change, asked to, the row is shown as it is now.
        if (r.releer() && m_registro->Leer(m_registro->Articulo(), m_registro->TIPO(),
                                           m_registro->CLIPROV(), true))
            lleno();
    }
    // A save that failed has been reported and rolled back: what was typed stays, to be saved
    // again or cancelled.
    if (!grabada)
        return m_numero->setFocus();
    if (!nueva)
        return vuelvoAGrilla();
    m_numero->clear();
    m_descripcion->clear();
    m_cabeza->setEnabled(true);
    m_datos->setEnabled(false);
    m_aceptar->setEnabled(false);
    m_articulo->setFocus();
}

void FRMDescripcionesArticulosClientesProveedores::Cancelar()
{
    if (m_tabs->isTabEnabled(0)) {
        close();
        return;
    }
    vuelvoAGrilla();
}

void FRMDescripcionesArticulosClientesProveedores::vuelvoAGrilla()
{
    VentanaLista::VuelvoAGrilla(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, m_estado);
}

void FRMDescripcionesArticulosClientesProveedores::preparoMenu(QMenu &menu) const
{
    const bool conArticulo = !deFila("ARTICULO").isEmpty();
    QList<QAction *> items = menu.actions();
    for (qsizetype i = 1; i < std::min<qsizetype>(items.size(), 5); ++i)
        items[i]->setEnabled(conArticulo);
    while (items.size() < 7)
        items << menu.addAction(QString());
    items[5]->setSeparator(false);
    items[5]->setText(deFila("TIPO") == QLatin1String(ClsDescripciones::kCliente)
                          ? QStringLiteral("Eliminar por Cliente")
                          : QStringLiteral("Eliminar por Proveedor"));
    items[5]->setData(QStringLiteral("6"));
    items[6]->setText(QStringLiteral("Eliminar por Articulo"));
    items[6]->setData(QStringLiteral("7"));
    for (QAction *item : {items[5], items[6]}) {
        item->setVisible(true);
        item->setEnabled(conArticulo);
    }
}

void FRMDescripcionesArticulosClientesProveedores::menuContextual()
{
    OpcionMenuContextual.clear();
    MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    QMenu *menu =
        principal != nullptr ? principal->MenuContextual(QStringLiteral("PopUpABM")) : nullptr;
    if (menu == nullptr)
        return;
    preparoMenu(*menu);
    menu->exec(QCursor::pos());
    RutinasGenerales::RestablezcoMenuContextual();
    Procesar(OpcionMenuContextual);
}

void FRMDescripcionesArticulosClientesProveedores::consulto(QLineEdit *campo,
                                                            const QString &entidad,
                                                            const QString &filtro)
{
    CodigoConsulta = entidad;
    SubtipoConsulta = filtro;
    campo->setEnabled(false);
    const bool abierta = Ventanas::AbroDialogo(this, QStringLiteral("FRMConsulta"));
    Sistema::DejoProcesarEventos();
    campo->setEnabled(true);
    RutinasGenerales::DoyFoco(campo);
    const QString codigo = abierta ? CodigoConsulta.trimmed() : QString();
    CodigoConsulta.clear();
    SubtipoConsulta.clear();
    if (codigo.isEmpty())
        return;
    campo->setText(codigo);
    AlEnter(campo);
}

EfectoEnter FRMDescripcionesArticulosClientesProveedores::AlEnter(QWidget *control)
{
    if (control == m_articulo) {
        if (controloArticulo())
            m_tipo->setFocus();
        return EfectoEnter::Queda;
    }
    if (control == m_cliente) {
        if (controloParte())
            Continuar();
        return EfectoEnter::Queda;
    }
    if (control == m_descripcion || RutinasGenerales::GrillaDe(control) != nullptr)
        return EfectoEnter::DelControl;
    return EfectoEnter::Siguiente;
}

bool FRMDescripcionesArticulosClientesProveedores::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        const QString codigo = VentanaLista::OperacionDeTecla(tecla->key());
        if (!codigo.isEmpty()) {
            Procesar(codigo);
            return true;
        }
        if (tecla->text().size() == 1 && tecla->text().at(0).isLetterOrNumber()) {
            RutinasGenerales::BuscoPorLetra(tecla->text().at(0), *m_grilla);
            return true;
        }
    } else if (objeto == m_grilla->Vista()->viewport() && evento->type() == QEvent::ToolTip) {
        // Only the additional description, which its column rarely shows whole, has a tip.
        const auto *ayuda = static_cast<QHelpEvent *>(evento);
        const QModelIndex celda = m_grilla->Vista()->indexAt(ayuda->pos());
        const QString texto = celda.isValid() && m_grilla->Columna(celda.column()).DataField ==
                                                     QLatin1String("DESCRIPCION")
                                  ? m_grilla->Texto(celda.row(), celda.column())
                                  : QString();
        if (texto.trimmed().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(ayuda->globalPos(), texto, m_grilla->Vista());
        return true;
    } else if ((objeto == m_articulo || objeto == m_cliente) &&
               evento->type() == QEvent::ContextMenu) {
        if (objeto == m_articulo)
            consulto(m_articulo, QStringLiteral("A"), QStringLiteral("E"));
        else
            consulto(m_cliente, tipoElegido(), {});
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
