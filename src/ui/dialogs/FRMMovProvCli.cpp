#include "FRMMovProvCli.h"

#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "Sistema.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Consulta");
const QString kSeleccionMultiple = QStringLiteral("Selección múltiple");

// Local amounts with the company's decimals, foreign ones always with 2.
QString formatoImporte(int decimales)
{
    return QStringLiteral("##############,##0") +
           (decimales > 0 ? QLatin1Char('.') + QString(decimales, QLatin1Char('0')) : QString());
}

} // namespace

FRMMovProvCli::FRMMovProvCli(QWidget *padre)
    : QDialog(padre), m_proveedores(new BrowseGrid(this)), m_clientes(new BrowseGrid(this)),
      m_desde(new EditFecha(this)), m_hasta(new EditFecha(this)), m_titulo(new QLabel(this)),
      m_ayuda(new QLabel(
          QStringLiteral("Mantenga presionada la tecla CONTROL para la selección múltiple"), this)),
      m_continuar(new QPushButton(QStringLiteral("Ac&eptar"), this)),
      m_todos(new QPushButton(QStringLiteral("&Seleccionar Todos"), this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMMovProvCli"));
    setWindowTitle(kTitulo);
    setSizeGripEnabled(true);
    m_proveedores->setObjectName(QStringLiteral("Tabla1"));
    m_clientes->setObjectName(QStringLiteral("Tabla2"));
    m_desde->setObjectName(QStringLiteral("TXTDesde"));
    m_hasta->setObjectName(QStringLiteral("TXTHasta"));
    m_titulo->setObjectName(QStringLiteral("LABEL0"));
    m_ayuda->setObjectName(QStringLiteral("LABEL1"));
    m_continuar->setObjectName(QStringLiteral("CMDContinuar"));
    m_todos->setObjectName(QStringLiteral("CMDTodos"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    for (QPushButton *b : {m_continuar, m_todos, m_aceptar, m_cancelar})
        b->setAutoDefault(false);

    auto *fechas = new QHBoxLayout;
    fechas->addWidget(m_titulo, 1);
    for (const auto &[caption, campo] :
         {std::pair{"&Desde", m_desde}, std::pair{"&Hasta", m_hasta}}) {
        auto *rotulo = new QLabel(QString::fromUtf8(caption), this);
        rotulo->setBuddy(campo);
        fechas->addWidget(rotulo);
        fechas->addWidget(campo);
    }
    fechas->addWidget(m_continuar);
    auto *pie = new QHBoxLayout;
    pie->addWidget(m_ayuda, 1);
    pie->addWidget(m_todos);
    pie->addWidget(m_aceptar);
    pie->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(fechas);
    todo->addWidget(m_proveedores, 1);
    todo->addWidget(m_clientes, 1);
    todo->addLayout(pie);
    resize(1000, 480);

    RutinasGenerales::InicializoFormulario(this);
    // Bold once the window's controls have taken their regional format.
    for (QLabel *l : {m_titulo, m_ayuda}) {
        QFont negrita = l->font();
        negrita.setBold(true);
        l->setFont(negrita);
    }
    m_pedido = MovimientosCuenta::PedidoDeParametros();
    const bool clientes = m_pedido.clientes();
    const bool nans = ConexionGestion != nullptr && ConexionGestion->NMOD == QLatin1String("NANS");
    BrowseGrid *grilla = Grilla();
    for (BrowseGrid *g : {m_proveedores, m_clientes}) {
        g->setVisible(g == grilla);
        g->setEnabled(g == grilla);
    }
    for (const MovimientosCuenta::Columna &c : MovimientosCuenta::Columnas(clientes, nans)) {
        ColumnaGrilla columna{.DataField = QString::fromLatin1(c.campo),
                              .Caption = QString::fromUtf8(c.caption)};
        if (columna.DataField == QLatin1String("CABEZA") ||
            columna.DataField == QLatin1String("NROREAL")) {
            columna.NumberFormat = QStringLiteral("&&&&-&&&&&&&&");
            columna.Width = 1700;
        }
        if (columna.DataField == QLatin1String("REFERENCIA"))
            columna.Width = 2200;
        if (columna.DataField.startsWith(QLatin1String("TOTAL")) ||
            columna.DataField.startsWith(QLatin1String("SALDO"))) {
            columna.NumberFormat = formatoImporte(columna.DataField.endsWith(QLatin1String("ML"))
                                                      ? DatosGenerales.DecimalImporte
                                                      : 2);
            columna.Alignment = Qt::AlignRight;
        }
        grilla->AgregoColumna(columna);
        m_campos << columna.DataField;
    }
    const QString nombre = MovimientosCuenta::NombreGrilla(clientes);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*grilla, nombre);
    RutinasGenerales::LeoPosicionVentana(this, nombre + QLatin1Char('\\'));
    m_titulo->setText(MovimientosCuenta::Titulo(m_pedido));

    const bool varios = m_pedido.maximo > 1;
    grilla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla->Vista()->setSelectionMode(varios ? QAbstractItemView::ExtendedSelection
                                             : QAbstractItemView::SingleSelection);
    m_ayuda->setVisible(varios);
    m_todos->setVisible(varios);
    m_todos->setEnabled(varios);
    m_desde->setValor(m_pedido.desde);
    m_hasta->setValor(m_pedido.hasta);

    m_estado.grilla = grilla;
    m_estado.conexion = ConexionGestionData.get();
    // The toolkit's menu starts with no descending sort pending.
    connect(grilla, &BrowseGrid::MenuPedido, this, [] { ModoOperacion.clear(); });
    RutinasGrilla::ConectoGrilla(*this, m_estado);
    for (EditFecha *campo : {m_desde, m_hasta}) {
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            RutinasGenerales::AbroCalendario(this, *campo);
        });
        campo->installEventFilter(this);
    }
    connect(m_continuar, &QPushButton::clicked, this, &FRMMovProvCli::Continuar);
    connect(m_todos, &QPushButton::clicked, this, &FRMMovProvCli::SeleccionarTodos);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMMovProvCli::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMMovProvCli::Cancelar);
    grilla->Vista()->installEventFilter(this);
    // On the rows' area, so that a list without rows still answers a double click.
    grilla->Vista()->viewport()->installEventFilter(this);

    Continuar();
    CodigoConsulta.clear();
    Encontrado = false;
}

FRMMovProvCli::~FRMMovProvCli() = default;

std::optional<QList<FRMMovProvCli::Cabeza>>
FRMMovProvCli::Elijo(QWidget *padre, const MovimientosCuenta::Pedido &pedido)
{
    using RutinasGenerales::ParametrosTexto;
    ParametrosTexto[0] = pedido.clientes() ? QStringLiteral("C") : QStringLiteral("P");
    ParametrosTexto[1] = pedido.parte;
    ParametrosTexto[2] = pedido.nombre;
    ParametrosTexto[3] = pedido.modo;
    ParametrosTexto[4] = pedido.vendedor;
    ParametrosTexto[5] = pedido.clienteReal;
    RutinasGenerales::ParametrosEntero[0] = pedido.maximo;
    FechaDesdeParametro = pedido.desde;
    FechaHastaParametro = pedido.hasta;
    {
        FRMMovProvCli ventana(padre);
        ventana.exec();
    }
    if (!Encontrado)
        return std::nullopt;
    QList<Cabeza> cabezas;
    for (qsizetype i = 0; i + 14 <= CodigoConsulta.size(); i += 14)
        cabezas.append(
            {CodigoConsulta.mid(i, 12).trimmed(), CodigoConsulta.mid(i + 12, 2).trimmed()});
    return cabezas;
}

void FRMMovProvCli::Continuar()
{
    MovimientosCuenta::ArmoConsulta(m_pedido, m_desde->Valor(), m_hasta->Valor(), m_campos,
                                    DatosGenerales.DecimalImporte,
                                    DatosGenerales.ValidarCobrador == QLatin1String("S"), m_estado);
    if (m_estado.conexion != nullptr)
        RutinasGrilla::AbroGrilla(*this, m_estado);
}

QPair<QString, QString> FRMMovProvCli::cabezaDeFila(int fila) const
{
    const ModeloGrilla *m = Grilla()->Modelo();
    if (m == nullptr || fila < 0 || fila >= m->Cantidad())
        return {};
    return {m->Valor(fila, QStringLiteral("CABEZA")).toString().trimmed(),
            m->Valor(fila, QStringLiteral("CODCABEZA")).toString().trimmed()};
}

void FRMMovProvCli::Aceptar()
{
    const Sistema::RelojDeArena reloj;
    QList<QPair<QString, QString>> elegidas;
    if (m_pedido.maximo <= 1) {
        const auto cabeza = cabezaDeFila(Grilla()->FilaActual());
        if (!cabeza.first.isEmpty())
            elegidas.append(cabeza);
    } else {
        for (int fila : Grilla()->FilasEnOrdenDeSeleccion())
            elegidas.append(cabezaDeFila(fila));
    }
    const MovimientosCuenta::Respuesta r = MovimientosCuenta::Respondo(elegidas, m_pedido.maximo);
    if (r.recortada)
        Dialogos::MsgBox(QStringLiteral("Sólo se pasarán los primeros ") +
                             QString::number(m_pedido.maximo) +
                             QStringLiteral(" movimientos seleccionados"),
                         Dialogos::Icono::Informacion, kSeleccionMultiple);
    CodigoConsulta = r.texto;
    Encontrado = true;
    accept();
}

void FRMMovProvCli::SeleccionarTodos()
{
    const ModeloGrilla *m = Grilla()->Modelo();
    const int actual = Grilla()->FilaActual();
    if (m == nullptr || actual < 0 || actual >= m->Cantidad())
        return;
    if (m->Cantidad() > m_pedido.maximo)
        Dialogos::MsgBox(QStringLiteral("Se han seleccionado ") + QString::number(m->Cantidad()) +
                             QStringLiteral(" comprobantes, sólo se pasarán los primeros ") +
                             QString::number(m_pedido.maximo) +
                             QStringLiteral(" movimientos seleccionados"),
                         Dialogos::Icono::Informacion, kSeleccionMultiple);
    QList<QPair<QString, QString>> elegidas;
    for (int fila = actual; fila < m->Cantidad() && elegidas.size() < m_pedido.maximo; ++fila)
        elegidas.append(cabezaDeFila(fila));
    CodigoConsulta = MovimientosCuenta::Respondo(elegidas, m_pedido.maximo).texto;
    Encontrado = true;
    accept();
}

void FRMMovProvCli::ElijoConDobleClic()
{
    BrowseGrid *g = Grilla();
    const int fila = g->FilaActual();
    if (cabezaDeFila(fila).first.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No hay registros para seleccionar"),
                         Dialogos::Icono::Informacion, windowTitle());
        return;
    }
    QList<int> filas = g->FilasEnOrdenDeSeleccion();
    if (!filas.contains(fila))
        g->SeleccionoFilas(filas << fila);
    Aceptar();
}

void FRMMovProvCli::Cancelar()
{
    CodigoConsulta.clear();
    Encontrado = false;
    reject();
}

void FRMMovProvCli::dejoFecha(EditFecha *campo)
{
    // A box or the calendar over the window took the focus: that is no leaving.
    const QWidget *modal = QApplication::activeModalWidget();
    if (campo->hasFocus() || m_cancelar->hasFocus() || (modal != nullptr && modal != this))
        return;
    const bool vacia = !campo->Texto().contains(QRegularExpression(QStringLiteral("[0-9]")));
    if (vacia || campo->Valor().isValid())
        return;
    Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion, windowTitle());
    campo->setFocus(Qt::OtherFocusReason);
}

bool FRMMovProvCli::eventFilter(QObject *objeto, QEvent *evento)
{
    for (EditFecha *campo : {m_desde, m_hasta}) {
        if (objeto != campo)
            continue;
        if (evento->type() == QEvent::MouseButtonDblClick) {
            // The date the caller opened the window with, and on to the next control.
            campo->setValor(campo == m_desde ? m_pedido.desde : m_pedido.hasta);
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        if (evento->type() == QEvent::FocusOut)
            QTimer::singleShot(0, this, [this, campo] { dejoFecha(campo); });
        return false;
    }
    if (objeto == Grilla()->Vista()->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        ElijoConDobleClic();
        return true;
    }
    if (objeto == Grilla()->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // Ctrl makes the next sort by a heading descending.
        if (tecla->key() == Qt::Key_Control) {
            ModoOperacion = QStringLiteral("DESC");
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMMovProvCli::keyPressEvent(QKeyEvent *evento)
{
    // Enter moves on from the fields; it never closes the window by itself.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        if (!Grilla()->Vista()->hasFocus())
            RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMMovProvCli::done(int resultado)
{
    RutinasGenerales::GraboPosicionVentana(
        this, MovimientosCuenta::NombreGrilla(m_pedido.clientes()) + QLatin1Char('\\'));
    QDialog::done(resultado);
}
