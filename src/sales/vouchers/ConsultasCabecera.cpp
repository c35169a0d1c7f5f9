/*
 * Fills the customer box and the applied-voucher boxes of a sales window from lookups. The search
 * by description opens a hidden grid under the customer box; Enter or a double click on a row
 * copies its code into the box, closes the grid and runs the window's callback, whose answer
 * decides whether the focus advances. The voucher picker exchanges its request and answer through
 * shared globals, so these are set or cleared before its dialog opens.
 */
#include "ConsultasCabecera.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "FRMConsultaClientes.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrillaMaestros.h"
#include "Ventanas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>

#include <utility>

ConsultasCabecera::ConsultasCabecera(QWidget &ventana, QLineEdit &cliente,
                                     std::function<bool()> alElegir)
    : QObject(&ventana), m_ventana(ventana), m_cliente(cliente), m_alElegir(std::move(alElegir)),
      m_tabla(new BrowseGrid(&ventana))
{
    m_tabla->setObjectName(QStringLiteral("TablaConsulta"));
    m_tabla->hide();
    m_tabla->resize(520, 220);
    m_consulta.grilla = m_tabla;
    m_consulta.conexion = &Gestion();
    // The filter sits on the inner view because that is the widget that receives the Enter key and
    // the loss of focus.
    m_tabla->Vista()->installEventFilter(this);
    connect(m_tabla->Vista(), &QAbstractItemView::doubleClicked, this, [this] { Elijo(); });
}

bool ConsultasCabecera::Busco()
{
    // The position is passed in window coordinates, so the box's lower left corner is mapped from
    // the box to the window.
    const QPoint abajo = m_cliente.mapTo(&m_ventana, QPoint(0, m_cliente.height()));
    return RutinasGrilla::BuscoPorDescripcion(m_ventana, m_consulta, QLatin1Char('C'), m_cliente,
                                              QStringLiteral("FC"), abajo.x(), abajo.y());
}

void ConsultasCabecera::Cierro()
{
    m_tabla->hide();
    m_tabla->TomoModelo();
}

void ConsultasCabecera::Elijo()
{
    const int fila = m_tabla->FilaActual();
    const QString numero = fila >= 0 ? m_tabla->Texto(fila, 0).trimmed() : QString();
    if (numero.isEmpty())
        return;
    // A disabled box would refuse the focus given below, so it is enabled first.
    m_cliente.setEnabled(true);
    m_cliente.setText(numero);
    Cierro();
    m_cliente.setFocus(Qt::OtherFocusReason);
    if (m_alElegir())
        RutinasGenerales::PasoSiguienteControl(&m_ventana);
}

void ConsultasCabecera::ConsultoClientes(Qt::KeyboardModifiers teclas)
{
    if (FRMConsultaClientes::DesdeCampo(&m_ventana, m_cliente, teclas, QStringLiteral("F")) &&
        m_alElegir())
        RutinasGenerales::PasoSiguienteControl(&m_ventana);
}

void ConsultasCabecera::ConsultoAplicacion(QLineEdit &sucursal, QLineEdit &numero,
                                           const QString &cuenta, QString &codigo)
{
    // The customer-account lookup lives with the current account; without it nothing opens.
    if (!Ventanas::Registrado(QStringLiteral("FRMMovProvCli")))
        return;
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("C");
    RutinasGenerales::ParametrosTexto[1] = cuenta;
    CodigoConsulta.clear();
    // Both boxes stay disabled while the dialog runs and are enabled again before the focus
    // returns.
    sucursal.setEnabled(false);
    numero.setEnabled(false);
    Ventanas::AbroDialogo(&m_ventana, QStringLiteral("FRMMovProvCli"));
    sucursal.setEnabled(true);
    numero.setEnabled(true);
    // The exchange reads the answer and empties the global in one step, so a later lookup cannot
    // take it for its own.
    const QString respuesta = std::exchange(CodigoConsulta, QString());
    numero.setFocus(Qt::OtherFocusReason);
    if (respuesta.trimmed().isEmpty())
        return;
    // The answer is cut by position: "00010000123406" gives branch "0001", number "00001234" and
    // code "06".
    sucursal.setText(respuesta.left(4));
    numero.setText(respuesta.mid(4, 8));
    codigo = respuesta.mid(12, 2);
    RutinasGenerales::PasoSiguienteControl(&m_ventana);
}

bool ConsultasCabecera::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != m_tabla->Vista())
        return false;
    if (evento->type() == QEvent::KeyPress && RutinasGenerales::EsEnter(evento)) {
        Elijo();
        return true;
    }
    // Focus that moves to another widget inside the grid leaves it open; anywhere else closes it.
    if (evento->type() == QEvent::FocusOut && !m_tabla->isAncestorOf(QApplication::focusWidget()))
        Cierro();
    return false;
}

void EnfocoControl(QWidget *control)
{
    if (control == nullptr)
        return;
    // The tab page comes forward first, because a widget on a hidden page cannot show the focus.
    RutinasGenerales::MuestroPaginaDe(control);
    control->setFocus(Qt::OtherFocusReason);
}
