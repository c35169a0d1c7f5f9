/*
 * Maintains supplier-article relation rows through a browse grid and a properties page that share
 * one record, m_relacion. Procesar starts each action: it reads the grid's current row into the
 * record, or empties it for a new one, and sets which fields can be edited. Acepto validates the
 * fields, copies them into the record and saves it, and VuelvoALaGrilla ends the edit. m_modo
 * tells a new row from a modified one while editing, and m_estado holds the query behind the grid.
 */
#include "FRMRelacionProvArt.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "FichasMaestro.h"
#include "MantenimientoRelacionProvArt.h"
#include "MenuABM.h"
#include "PerfilUsuario.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCursor>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Gives a numeric mask with a fixed number of decimals: 2 gives "#########0.00", while 0 gives
// "#########0" with no trailing point.
QString mascaraRelacion(int decimales)
{
    return QStringLiteral("#########0") +
           (decimales > 0 ? QStringLiteral(".") + QString(decimales, u'0') : QString());
}

// Ties each control to its column of the relation row, which is how Muestro and Tomo know what to
// move. The control names are also the keys the rest of the class uses to fetch the controls, so
// renaming one here means renaming it there. Label1 and Label2 have no column: they show the
// supplier's name and the article's description, filled by the Valido methods.
std::vector<Campos::Campo> camposRelacion()
{
    using Campos::Tipo;
    const auto campo = [](const char *nombre, const char *etiqueta, Tipo tipo, const char *columna,
                          const QString &mascara = {}) {
        return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                             .etiqueta = QString::fromUtf8(etiqueta),
                             .tipo = tipo,
                             .mascara = mascara,
                             .columna = QString::fromLatin1(columna)};
    };
    const auto rotulo = [](const char *nombre) { return Campos::RotuloPropio(nombre, "", true); };
    return {campo("TXTProveedor", "Pr&oveedor", Tipo::Texto, "PROVEEDOR"),
            rotulo("Label1"),
            campo("TXTArticulo", "A&rtículo", Tipo::Texto, "ARTICULO"),
            rotulo("Label2"),
            campo("TXTFechaEmision", "&Ultima Compra", Tipo::Fecha, "FECULTCPRA"),
            campo("TXTCantUltCpa", "Ca&ntidad", Tipo::Numero, "CANULTCPRA",
                  mascaraRelacion(DatosGenerales.DecimalCantidades)),
            campo("TXTPrecioUltCpaML", "&Precio", Tipo::Numero, "PRECIO",
                  mascaraRelacion(DatosGenerales.DecimalPrecios)),
            campo("COMMoneda", "&Moneda", Tipo::Combo, "MONEDA")};
}

} // namespace

FRMRelacionProvArt::FRMRelacionProvArt(QWidget *padre)
    : VentanaMaestro(QStringLiteral("FRMRelacionProvArt"), MantenimientoRelacionProvArt::kTitulo,
                     padre)
{
    // The three records get their connection first, because the view at the end of the constructor
    // already reads through them.
    for (RegistroBase *r :
         std::initializer_list<RegistroBase *>{&m_relacion, &m_articulo, &m_proveedor})
        r->setConexionActiva(*ConexionGestion);
    // The properties page is built through this callback, which creates m_campos and sets the
    // field pointers. The rest of the constructor uses them, so it has to come after this call.
    Dispongo(QString::fromUtf8("&Relación Proveedor/Artículos"),
             [this] { return ArmoPropiedades(); });

    const struct
    {
        const char *campo, *titulo;
        QString formato;
    } columnas[] = {{"SECUENCIA", "Secuencia", {}},
                    {"PROVEEDOR", "Proveedor", {}},
                    {"RAZONSOC", "Razón Social", {}},
                    {"ARTICULO", "Artículo", {}},
                    {"DESCRIP", "Descripción", {}},
                    {"FECULTCPRA", "Ultima Compra", {}},
                    {"CANULTCPRA", "Cantidad", DatosGenerales.FormatoCantidades},
                    {"PRECIO", "Precio", DatosGenerales.FormatoPrecios},
                    {"MONEDA", "Moneda", {}}};
    for (const auto &c : columnas)
        m_tabla->AgregoColumna({.DataField = QString::fromLatin1(c.campo),
                                .Caption = QString::fromUtf8(c.titulo),
                                .NumberFormat = c.formato});

    RutinasGenerales::InicializoFormulario(this);
    RutinasDorsel::CargoComboTablas(
        *m_campos->Control<ComboMultiColumna>(QStringLiteral("COMMoneda")), QStringLiteral("77"), 1,
        20, {});
    // The user's options for this screen are kept in m_bloqueos, which Procesar consults before a
    // new, modify or delete action.
    QString usuario;
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("PA"), PerfilUsuario);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla,
                                                  QStringLiteral("RELACION PROVEEDOR ARTICULO"));
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.select = QStringLiteral(
        "SELECT RPAITEMS.*,PROVEEDO.RAZONSOC,ARTICULO.DESCRIP FROM RPAITEMS,PROVEEDO,ARTICULO ");
    // Both joins are inner ones, so a relation row whose supplier or article code has no match in
    // its own table is not listed.
    m_estado.where = QStringLiteral(
        " WHERE RPAITEMS.PROVEEDOR=PROVEEDO.NUMERO AND RPAITEMS.ARTICULO=ARTICULO.NUMERO ");
    // The sequence last, so that the rows of one supplier, article and date keep one order.
    m_estado.orden = QStringLiteral(
        " ORDER BY RPAITEMS.PROVEEDOR,RPAITEMS.ARTICULO,RPAITEMS.FECULTCPRA,RPAITEMS.SECUENCIA");
    m_estado.nombre = QStringLiteral("RELACION PROVEEDOR ARTICULO");
    RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);

    FichasMaestro::Conecto(
        *this, *m_tabla, *TabDatos,
        [this] {
            // Deleting and modifying need a current row, the same condition on which Procesar
            // returns without acting. A new row can be started from an empty grid.
            const bool conFila = !MenuABM::CodigoActual(*m_tabla).isEmpty();
            return MenuABM::MuestroOpciones(
                QCursor::pos(),
                {{.titulo = QStringLiteral("Nuevo")},
                 {.titulo = QStringLiteral("Eliminar"), .habilitado = conFila},
                 {.titulo = QStringLiteral("Modificar"), .habilitado = conFila},
                 {.titulo = QStringLiteral("Copiar"), .visible = false},
                 {.titulo = QStringLiteral("Imagenes o Adjuntos"), .visible = false}});
        },
        [this](const QString &codigo) { Procesar(codigo); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMRelacionProvArt::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMRelacionProvArt::Cancelo);
    AlClicDerecho(TXTProveedor,
                  [this](Qt::KeyboardModifiers) { Consulto(*TXTProveedor, QStringLiteral("P")); });
    AlClicDerecho(TXTArticulo,
                  [this](Qt::KeyboardModifiers) { Consulto(*TXTArticulo, QStringLiteral("A")); });
    RutinasGenerales::PreparoFecha(*this,
                                   *m_campos->Control<EditFecha>(QStringLiteral("TXTFechaEmision")),
                                   CMDCancelar, Dialogos::Icono::Exclamacion);
    CMDAceptar->setEnabled(false);
    PNLCabeza->setEnabled(false);
    // The fields are emptied before the first view because that view returns at once when the grid
    // has no rows. The page then stays blank with today's date.
    LimpioCampos();
    Procesar(QStringLiteral("V"));
    TabDatos->setCurrentIndex(0);
}

FRMRelacionProvArt::~FRMRelacionProvArt() = default;

QWidget *FRMRelacionProvArt::ArmoPropiedades()
{
    auto *pagina = new QWidget;
    PNLCabeza = new QWidget(pagina);
    PNLCabeza->setObjectName(QStringLiteral("PNLCabeza"));
    m_campos = std::make_unique<Campos::Tabla>(PNLCabeza, camposRelacion());
    const Campos::Tabla &c = *m_campos;
    TXTProveedor = c.Control<QLineEdit>(QStringLiteral("TXTProveedor"));
    TXTArticulo = c.Control<QLineEdit>(QStringLiteral("TXTArticulo"));
    Label1 = c.Control<QLabel>(QStringLiteral("Label1"));
    Label2 = c.Control<QLabel>(QStringLiteral("Label2"));
    auto *cabeza = new QVBoxLayout(PNLCabeza);
    cabeza->addLayout(c.Disposicion());
    cabeza->addStretch();
    auto *todo = new QVBoxLayout(pagina);
    todo->addWidget(PNLCabeza);
    return pagina;
}

// Runs the action against the current row, whose code is the relation's SECUENCIA as text. Without
// a current row only "N" goes on, and a code other than the four handled does nothing. A disabled
// action returns before the mode, the fields or the tab are touched, so a refusal leaves the
// screen as it was. The action numbers checked are 1 for new, 2 for delete and 3 for modify.
void FRMRelacionProvArt::Procesar(const QString &codigo)
{
    const QString actual = MenuABM::CodigoActual(*m_tabla);
    if (codigo != QLatin1String("N") && actual.isEmpty())
        return;
    if (codigo == QLatin1String("N")) {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        m_modo = codigo;
        LimpioCampos();
        // The record is emptied along with the fields, so nothing of the row viewed before is
        // carried into the new one.
        m_relacion.Limpiar();
        FichasMaestro::Edito(*TabDatos, *CMDAceptar);
        PNLCabeza->setEnabled(true);
        TXTProveedor->setEnabled(true);
        TXTArticulo->setEnabled(true);
        TXTProveedor->setFocus();
    } else if (codigo == QLatin1String("M")) {
        if (RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos))
            return;
        // The row is read before the screen changes to editing. If the read fails, the focus
        // returns to the grid and m_modo keeps its value.
        if (!m_relacion.Leer(actual.toInt(), true)) {
            m_tabla->setFocus();
            return;
        }
        m_modo = codigo;
        FichasMaestro::Edito(*TabDatos, *CMDAceptar);
        PNLCabeza->setEnabled(true);
        // Supplier and article are disabled before MuestroDatos runs, because ValidoArticulo
        // chooses its way of reading the article by whether the field is enabled.
        TXTProveedor->setEnabled(false);
        TXTArticulo->setEnabled(false);
        MuestroDatos();
        m_campos->Control(QStringLiteral("TXTFechaEmision"))->setFocus();
    } else if (codigo == QLatin1String("E")) {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
            return;
        {
            // The inner block limits the wait cursor to the deletion, so it is gone before the
            // grid is refreshed.
            const Sistema::RelojDeArena reloj;
            MantenimientoRelacionProvArt::Elimino(m_relacion, actual.toInt());
        }
        RutinasGrilla::RefrescoGrilla(m_estado);
        m_tabla->setFocus();
    } else if (codigo == QLatin1String("V")) {
        if (m_relacion.Leer(actual.toInt())) {
            // Disabling the panel also disables the fields inside it, so ValidoArticulo, called
            // from MuestroDatos, reads the saved article as it stands even if the last edit was of
            // a new row.
            PNLCabeza->setEnabled(false);
            MuestroDatos();
        }
    }
}

// Leaves the page as a new row starts: blank codes and amounts, today as the purchase date and no
// currency chosen. The index of -1 is what Acepto refuses, so a currency has to be picked before
// saving.
void FRMRelacionProvArt::LimpioCampos()
{
    for (const char *nombre : {"TXTProveedor", "TXTArticulo", "TXTCantUltCpa", "TXTPrecioUltCpaML"})
        m_campos->setValor(QString::fromLatin1(nombre), {});
    m_campos->setValor(QStringLiteral("TXTFechaEmision"), QDate::currentDate());
    m_campos->Control<ComboMultiColumna>(QStringLiteral("COMMoneda"))->setListIndex(-1);
    Label1->clear();
    Label2->clear();
}

// Muestro has to go first: the two validations take the codes from the fields it fills, and are
// called here for the names they put in the labels, not for their results.
void FRMRelacionProvArt::MuestroDatos()
{
    m_campos->Muestro(m_relacion);
    ValidoProveedor();
    ValidoArticulo();
}

// Looks up the typed supplier and shows its name. A blank code counts as not found without a
// lookup, and a failure clears the label so that no earlier name stays beside a wrong code.
bool FRMRelacionProvArt::ValidoProveedor()
{
    QString codigo = TXTProveedor->text().trimmed();
    const bool hallado =
        !codigo.isEmpty() && RutinasDorsel::BuscoCodigoEntidad(m_proveedor, codigo, true);
    // The lookup works on the local variable, so its final value is written back and the field
    // shows the code that was found.
    if (hallado)
        TXTProveedor->setText(codigo);
    Label1->setText(hallado ? m_proveedor.RAZONSOC().trimmed() : QString());
    return hallado;
}

bool FRMRelacionProvArt::ValidoArticulo()
{
    QString codigo = TXTArticulo->text().trimmed();
    bool hallado = false;
    if (!codigo.isEmpty()) {
        // A saved row's article is read as it stands; a typed one is resolved as any code is.
        hallado = TXTArticulo->isEnabled()
                      ? RutinasDorsel::BuscoCodigoEntidad(m_articulo, codigo, true)
                      : m_articulo.Leer(codigo, true);
    }
    if (hallado)
        TXTArticulo->setText(codigo);
    Label2->setText(hallado ? m_articulo.DESCRIP().trimmed() : QString());
    return hallado;
}

// The context lookup works only while the field can be edited, so it cannot change the codes of a
// saved row or of one merely viewed. The validation that follows brings the label into line with
// the field.
void FRMRelacionProvArt::Consulto(QLineEdit &campo, const QString &tipo)
{
    if (!campo.isEnabled() || !PNLCabeza->isEnabled())
        return;
    CorridaListado::ConsultoCodigo(*this, campo, {tipo, QStringLiteral("FRMConsulta")});
    if (&campo == TXTProveedor)
        ValidoProveedor();
    else
        ValidoArticulo();
}

// Checks supplier, article and currency in that order. The first one that fails takes the focus
// and nothing is saved. The codes are validated again here because the button can be clicked
// without Enter having been pressed in the fields.
void FRMRelacionProvArt::Acepto()
{
    if (!ValidoProveedor()) {
        TXTProveedor->setFocus();
        return;
    }
    if (!ValidoArticulo()) {
        TXTArticulo->setFocus();
        return;
    }
    auto *moneda = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMMoneda"));
    if (moneda->ListIndex() < 0) {
        moneda->setFocus();
        return;
    }
    // Taken before the save, since VuelvoALaGrilla, one of the callbacks below, clears m_modo.
    const bool nuevo = m_modo == QLatin1String("N");
    // The fields are laid over the record Procesar prepared: one read from the table when
    // modifying, which brings its SECUENCIA, or an emptied one when creating.
    m_campos->Tomo(m_relacion);
    GrabacionRegistro::Resultado grabado;
    {
        const Sistema::RelojDeArena reloj;
        grabado = MantenimientoRelacionProvArt::Grabo(m_relacion, nuevo);
    }
    // TrasGrabar gets the result and three ways to go on: read the saved row again and show it,
    // empty the page for another new row, or return to the grid.
    FichasMaestro::TrasGrabar(
        grabado, nuevo,
        [this] {
            if (m_relacion.Leer(m_relacion.SECUENCIA(), true))
                MuestroDatos();
        },
        [this] {
            LimpioCampos();
            m_relacion.Limpiar();
            TXTProveedor->setFocus();
        },
        [this] { VuelvoALaGrilla(); });
}

// The common end of an edit, whether saved or cancelled: the mode is cleared and the panel locked
// before the grid comes back.
void FRMRelacionProvArt::VuelvoALaGrilla()
{
    m_modo.clear();
    PNLCabeza->setEnabled(false);
    FichasMaestro::Vuelvo(*TabDatos, *CMDAceptar, m_estado);
}

void FRMRelacionProvArt::Cancelo()
{
    FichasMaestro::Cancelo(*this, *TabDatos, [this] { VuelvoALaGrilla(); });
}

// Enter moves on from a code field only if its code is found; otherwise the focus stays there. The
// grid's view handles Enter itself.
EfectoEnter FRMRelacionProvArt::AlEnter(QWidget *control)
{
    if (control == m_tabla->Vista())
        return EfectoEnter::DelControl;
    if (control == TXTProveedor)
        return ValidoProveedor() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (control == TXTArticulo)
        return ValidoArticulo() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}
