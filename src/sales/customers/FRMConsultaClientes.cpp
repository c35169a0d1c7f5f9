#include "FRMConsultaClientes.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ConsultaClientes.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "MDIMenuPrincipal.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesTeclado.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaMaestros.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kSeccion = QStringLiteral("Consulta Clientes\\");
} // namespace

FRMConsultaClientes::FRMConsultaClientes(QWidget *padre)
    : QDialog(padre), TabDatos(new QTabWidget), m_tabla(new BrowseGrid),
      CHKPedirRangos(new QCheckBox(QStringLiteral("&Solicitar Rango"))), FRARango(new QGroupBox),
      CMDContinuar(new QPushButton(QStringLiteral("Ac&eptar"))),
      LBLTexto(new QLabel(QStringLiteral("Solo los facturables"))),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConsultaClientes"));
    setWindowTitle(QStringLiteral("Consulta de Clientes"));
    setSizeGripEnabled(true);
    m_multiple = std::exchange(CodigoConsulta, QString()).trimmed() == QLatin1String("V");
    m_filtro = SubtipoConsulta.trimmed();

    TabDatos->setObjectName(QStringLiteral("TabDatos"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    CHKPedirRangos->setObjectName(QStringLiteral("CHKPedirRangos"));
    CMDContinuar->setObjectName(QStringLiteral("CMDContinuar"));
    LBLTexto->setObjectName(QStringLiteral("LBLTexto"));
    QFont negrita = LBLTexto->font();
    negrita.setBold(true);
    LBLTexto->setFont(negrita);
    LBLTexto->setVisible(m_filtro == QLatin1String("F"));
    ArmoMarcoRango(*FRARango, TXTDHCliente, *CMDContinuar);
    for (QLineEdit *caja : TXTDHCliente)
        caja->setMaxLength(7);
    m_rango = std::make_unique<RangoDeCodigos>(*this, *TXTDHCliente[0], *TXTDHCliente[1],
                                               *CMDCancelar, QStringLiteral("C"));
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(CHKPedirRangos);
    arriba->addWidget(FRARango, 1);
    arriba->addWidget(LBLTexto);
    TabDatos->addTab(PaginaGrilla(arriba, m_tabla), QStringLiteral("C&lientes"));
    m_pestanas = new PestanasCuentaValores(
        *this, *TabDatos,
        {.boton = QStringLiteral("Ac&tualizar"),
         .selectCuenta = QStringLiteral(
             "SELECT CABEZA,CODCABEZA,LETRA,NROREAL,FECEMISION,FECVENC,VENDEDOR,TOTALML,SALDOML,"
             "TOTALME,SALDOME,MONEDAORIG,COTIZACION FROM CTACLI"),
         .ordenCuenta = QStringLiteral(" ORDER BY CLIENTE,CABEZA,CODCABEZA"),
         .importeLocal = "Importe.M.Local",
         .nombre = QStringLiteral("Consulta Clientes")},
        [this] { return MenuABM::CodigoActual(*m_tabla); }, CMDCancelar);

    QHBoxLayout *botones = Botonera(CMDAceptar, CMDCancelar, {CMDContinuar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TabDatos, 1);
    todo->addLayout(botones);
    resize(780, 460);
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::LeoPosicionVentana(this, kSeccion);
    RutinasGenerales::LeoSolicitudRango(*CHKPedirRangos, kSeccion);

    const std::pair<const char *, const char *> clientes[] = {
        {"NUMERO", "Número"},           {"RAZONSOC", "Razón Social"},   {"DIRECCION", "Dirección"},
        {"LOCALIDAD", "Localidad"},     {"CODPOSTAL", "Código Postal"}, {"PROVINCIA", "Provincia"},
        {"CUIT", "C.U.I.T."},           {"AGRUPA", "Agrupamiento"},     {"IMPUESTO", "Impuesto"},
        {"FECINHAB", "Inhabilitación"}, {"AUXILIAR1", "Auxiliar 1"},    {"AUXILIAR2", "Auxiliar 2"},
        {"AUXILIAR3", "Auxiliar 3"},    {"AUXILIAR4", "Auxiliar 4"},    {"TELEFONOS", "Teléfonos"}};
    for (const auto &[campo, titulo] : clientes)
        m_tabla->AgregoColumna(
            {.DataField = QString::fromLatin1(campo), .Caption = QString::fromUtf8(titulo)});
    if (!EtiquetaIdTributaria.isEmpty()) {
        ColumnaGrilla cuit = m_tabla->Columna(6);
        cuit.Caption = EtiquetaIdTributaria;
        m_tabla->setColumna(6, cuit);
    }
    RutinasGrilla::PongoTitulosAuxiliares(QLatin1Char('C'), *m_tabla);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, QStringLiteral("Consulta Clientes"));
    m_tabla->Vista()->setSelectionMode(m_multiple ? QAbstractItemView::MultiSelection
                                                  : QAbstractItemView::SingleSelection);
    const auto preparo = [](EstadoGrilla &e, BrowseGrid *grilla, const char *select,
                            const char *orden, const char *nombre) {
        e.grilla = grilla;
        e.conexion = ConexionGestionData.get();
        e.select = QString::fromLatin1(select);
        e.orden = QString::fromLatin1(orden);
        e.nombre = QString::fromLatin1(nombre);
    };
    preparo(m_estado, m_tabla,
            "SELECT NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,CUIT,AGRUPA,IMPUESTO,"
            "FECINHAB,TELEFONOS,AUXILIAR1,AUXILIAR2,AUXILIAR3,AUXILIAR4 FROM CLIENTES ",
            " ORDER BY NUMERO", "Consulta Clientes");
    m_estado.where = ConsultaClientes::WhereClientes(m_filtro);
    FRARango->setEnabled(CHKPedirRangos->isChecked());
    if (!CHKPedirRangos->isChecked())
        RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);

    connect(CHKPedirRangos, &QCheckBox::toggled, FRARango, &QWidget::setEnabled);
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMConsultaClientes::AbroRango);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMConsultaClientes::Elijo);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, &FRMConsultaClientes::Elijo);
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuImagenes(*m_tabla, QStringLiteral("C"));
    });
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, &FRMConsultaClientes::CambioCliente);
    m_tabla->Vista()->installEventFilter(this);
}

FRMConsultaClientes::~FRMConsultaClientes() = default;

bool FRMConsultaClientes::DesdeCampo(QWidget *ventana, QLineEdit &campo,
                                     Qt::KeyboardModifiers teclas, const QString &filtro)
{
    if (teclas & Qt::ShiftModifier) {
        MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
        QAction *maestro = principal != nullptr ? principal->Item(32, 1) : nullptr;
        if (maestro != nullptr && maestro->isEnabled())
            Ventanas::AbroHija(principal->Area(), QStringLiteral("FRMClientes"),
                               {.variante = QStringLiteral("NUEVO")});
        return false;
    }
    CodigoConsulta = QStringLiteral("C");
    SubtipoConsulta = filtro;
    campo.setEnabled(false);
    Ventanas::AbroDialogo(ventana, QStringLiteral("FRMConsultaClientes"));
    campo.setEnabled(true);
    SubtipoConsulta.clear();
    const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
    campo.setFocus(Qt::OtherFocusReason);
    if (codigo.isEmpty() || codigo == QLatin1String("C"))
        return false;
    campo.setText(codigo);
    return true;
}

void FRMConsultaClientes::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (std::exchange(m_activada, true))
        return;
    QTimer::singleShot(0, this, &FRMConsultaClientes::AccionInicial);
}

void FRMConsultaClientes::AccionInicial()
{
    // The function key's action of the caller: the filter or the find dialog on the code or the
    // name column; nothing while a range is asked for.
    const QString accion = std::exchange(AccionConsulta, QString());
    if (!CHKPedirRangos->isChecked())
        RutinasGrilla::AccionDeConsulta(*this, m_estado, accion, u"ND");
}

std::optional<FRMConsultaClientes::Eleccion>
FRMConsultaClientes::Consulto(QWidget *padre, bool varios, bool soloFacturables)
{
    CodigoConsulta = varios ? QStringLiteral("V") : QString();
    SubtipoConsulta = soloFacturables ? QStringLiteral("F") : QString();
    FRMConsultaClientes consulta(padre);
    const bool elegido = consulta.exec() == QDialog::Accepted;
    CodigoConsulta.clear();
    if (!elegido)
        return std::nullopt;
    return consulta.m_eleccion;
}

void FRMConsultaClientes::Elijo()
{
    if (m_multiple) {
        Sistema::RelojDeArena reloj;
        m_eleccion = {};
        for (int fila : m_tabla->FilasEnOrdenDeSeleccion())
            m_eleccion.codigos << m_tabla->Texto(fila, 0).trimmed();
        CodigoConsulta = ConsultaClientes::RespuestaMultiple(m_eleccion.codigos);
        accept();
        return;
    }
    const QString codigo = MenuABM::CodigoActual(*m_tabla);
    if (codigo.isEmpty())
        return;
    m_eleccion = {{codigo}, m_tabla->Texto(m_tabla->FilaActual(), 1).trimmed()};
    CodigoConsulta = codigo;
    RutinasGenerales::ParametrosTexto[0] = m_eleccion.razonSocial;
    accept();
}

void FRMConsultaClientes::AbroRango()
{
    RutinasGrilla::LimpioFiltroGrilla(*m_tabla, m_estado.filtro, m_estado.valoresFiltro);
    const ConsultaClientes::Parte rango =
        ConsultaClientes::WhereRango(TXTDHCliente[0]->text(), TXTDHCliente[1]->text(), m_filtro);
    m_estado.where = rango.where;
    m_estado.valoresWhere = rango.valores;
    RutinasGrilla::AbroGrilla(*this, m_estado);
    m_tabla->setFocus();
}

void FRMConsultaClientes::CambioCliente()
{
    m_pestanas->Vacio(true);
}

bool FRMConsultaClientes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (RutinasGenerales::TeclaDeListaConsulta(objeto, evento, *m_tabla, [this] { Elijo(); }) ||
        m_rango->Evento(objeto, evento))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

void FRMConsultaClientes::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        m_rango->Enter();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMConsultaClientes::done(int resultado)
{
    if (resultado != QDialog::Accepted)
        CodigoConsulta.clear();
    RutinasGenerales::GraboPosicionVentana(this, kSeccion);
    RutinasGenerales::GraboSolicitudRango(*CHKPedirRangos, kSeccion);
    SubtipoConsulta.clear();
    QDialog::done(resultado);
}
