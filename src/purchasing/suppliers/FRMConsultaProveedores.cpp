#include "FRMConsultaProveedores.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ConfiguracionGrilla.h"
#include "ConsultaProveedores.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PestanasCuentaValores.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaMaestros.h"
#include "Sistema.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kSeccionProveedores = QStringLiteral("Consulta Proveedores\\");

} // namespace

FRMConsultaProveedores::FRMConsultaProveedores(QWidget *padre)
    : QDialog(padre), TABDatos(new QTabWidget), m_tabla(new BrowseGrid),
      CHKPedirRangos(new QCheckBox(QStringLiteral("&Solicitar Rango"))), FRARango(new QGroupBox),
      CMDContinuar(new QPushButton(QStringLiteral("Ac&eptar"))),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConsultaProveedores"));
    setWindowTitle(QStringLiteral("Consulta de Proveedores"));
    setSizeGripEnabled(true);
    // A value a caller left here is no answer of this lookup.
    CodigoConsulta.clear();

    TABDatos->setObjectName(QStringLiteral("TABDatos"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    CHKPedirRangos->setObjectName(QStringLiteral("CHKPedirRangos"));
    CMDContinuar->setObjectName(QStringLiteral("CMDContinuar"));
    ArmoMarcoRango(*FRARango, TXTDHCliente, *CMDContinuar);
    m_rango = std::make_unique<RangoDeCodigos>(*this, *TXTDHCliente[0], *TXTDHCliente[1],
                                               *CMDCancelar, QStringLiteral("P"));
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(CHKPedirRangos);
    arriba->addWidget(FRARango, 1);
    TABDatos->addTab(PaginaGrilla(arriba, m_tabla), QStringLiteral("&Proveedores"));
    m_pestanas = new PestanasCuentaValores(
        *this, *TABDatos,
        {.lado = ConsultaCuentaValores::Lado::Proveedor,
         .boton = QStringLiteral("Ac&tualizar"),
         .selectCuenta = QStringLiteral(
             "SELECT CABEZA,CODCABEZA,LETRA,NROREAL,FECEMISION,FECVENC,FECCONTAB,TOTALML,"
             "SALDOML,TOTALME,SALDOME,MONEDAORIG,COTIZACION FROM CTAPRO"),
         .ordenCuenta = QStringLiteral(" ORDER BY PROVEEDOR,CABEZA,CODCABEZA"),
         .monedaPrimero = true,
         .importeLocal = "Importe M.Local",
         .nombre = QStringLiteral("Consulta Proveedores")},
        [this] { return MenuABM::CodigoActual(*m_tabla); }, CMDCancelar);

    QHBoxLayout *botones = Botonera(CMDAceptar, CMDCancelar, {CMDContinuar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TABDatos, 1);
    todo->addLayout(botones);
    resize(780, 460);
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::LeoPosicionVentana(this, kSeccionProveedores);
    RutinasGenerales::LeoSolicitudRango(*CHKPedirRangos, kSeccionProveedores);

    const std::pair<const char *, const char *> proveedores[] = {
        {"NUMERO", "Número"},         {"RAZONSOC", "Razón Social"},   {"DIRECCION", "Dirección"},
        {"LOCALIDAD", "Localidad"},   {"CODPOSTAL", "Código Postal"}, {"PROVINCIA", "Provincia"},
        {"CUIT", "C.U.I.T."},         {"AGRUPA", "Agrupamiento"},     {"IMPUESTO", "Impuesto"},
        {"AUXILIAR1", "Auxiliar 1"},  {"AUXILIAR2", "Auxiliar 2"},    {"AUXILIAR3", "Auxiliar 3"},
        {"AUXILIAR4", "Auxiliar 4"},  {"TELEFONOS", "Teléfonos"},     {"FECINHAB", "Inhabilitación"}};
    for (const auto &[campo, titulo] : proveedores)
        m_tabla->AgregoColumna(
            {.DataField = QString::fromLatin1(campo), .Caption = QString::fromUtf8(titulo)});
    if (!EtiquetaIdTributaria.isEmpty()) {
        ColumnaGrilla cuit = m_tabla->Columna(6);
        cuit.Caption = EtiquetaIdTributaria;
        m_tabla->setColumna(6, cuit);
    }
    RutinasGrilla::PongoTitulosAuxiliares(QLatin1Char('P'), *m_tabla);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla,
                                                  QStringLiteral("Consulta Proveedores"));
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.select = QStringLiteral(
        "SELECT NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,FECINHAB,CUIT,AGRUPA,"
        "IMPUESTO,TELEFONOS,AUXILIAR1,AUXILIAR2,AUXILIAR3,AUXILIAR4 FROM PROVEEDO ");
    m_estado.orden = QStringLiteral(" ORDER BY NUMERO");
    m_estado.nombre = QStringLiteral("Consulta Proveedores");
    const ConsultaProveedores::Parte lista = ConsultaProveedores::WhereProveedores();
    m_estado.where = lista.where;
    m_estado.valoresWhere = lista.valores;
    FRARango->setEnabled(CHKPedirRangos->isChecked());
    if (!CHKPedirRangos->isChecked())
        RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);

    connect(CHKPedirRangos, &QCheckBox::toggled, FRARango, &QWidget::setEnabled);
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMConsultaProveedores::AbroRango);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMConsultaProveedores::Elijo);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, &FRMConsultaProveedores::Elijo);
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuImagenes(*m_tabla, QStringLiteral("P"));
    });
    connect(m_tabla, &BrowseGrid::FilaActualCambiada, this, [this] { m_pestanas->Vacio(true); });
    connect(TABDatos, &QTabWidget::tabBarClicked, this, [this](int pestana) {
        if (pestana == 0)
            QTimer::singleShot(0, m_tabla, qOverload<>(&QWidget::setFocus));
    });
    m_tabla->Vista()->installEventFilter(this);
}

FRMConsultaProveedores::~FRMConsultaProveedores() = default;

void FRMConsultaProveedores::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (std::exchange(m_activada, true))
        return;
    QTimer::singleShot(0, this, &FRMConsultaProveedores::AccionInicial);
}

void FRMConsultaProveedores::AccionInicial()
{
    // The function key's action of the caller: the filter or the find dialog on the number or
    // the name column. While a range is asked for it waits, the list being still closed.
    if (CHKPedirRangos->isChecked())
        return;
    RutinasGrilla::AccionDeConsulta(*this, m_estado, std::exchange(AccionConsulta, QString()),
                                    u"ND");
}

void FRMConsultaProveedores::Elijo()
{
    const QString codigo = MenuABM::CodigoActual(*m_tabla);
    if (codigo.isEmpty())
        return;
    CodigoConsulta = codigo;
    RutinasGenerales::ParametrosTexto[0] = m_tabla->Texto(m_tabla->FilaActual(), 1).trimmed();
    accept();
}

void FRMConsultaProveedores::AbroRango()
{
    RutinasGrilla::LimpioFiltroGrilla(*m_tabla, m_estado.filtro, m_estado.valoresFiltro);
    const ConsultaProveedores::Parte rango =
        ConsultaProveedores::WhereRango(TXTDHCliente[0]->text(), TXTDHCliente[1]->text());
    m_estado.where = rango.where;
    m_estado.valoresWhere = rango.valores;
    RutinasGrilla::AbroGrilla(*this, m_estado);
    m_tabla->setFocus();
}

bool FRMConsultaProveedores::eventFilter(QObject *objeto, QEvent *evento)
{
    if (RutinasGenerales::TeclaDeListaConsulta(objeto, evento, *m_tabla, [this] { Elijo(); }) ||
        m_rango->Evento(objeto, evento))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

void FRMConsultaProveedores::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        m_rango->Enter();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMConsultaProveedores::done(int resultado)
{
    if (resultado != QDialog::Accepted)
        CodigoConsulta.clear();
    RutinasGenerales::GraboPosicionVentana(this, kSeccionProveedores);
    RutinasGenerales::GraboSolicitudRango(*CHKPedirRangos, kSeccionProveedores);
    SubtipoConsulta.clear();
    QDialog::done(resultado);
}
