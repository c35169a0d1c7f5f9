/*
 * Runs a modal picker over the FACCRED rows in state EMITIDA for one customer and hands the choice
 * back through the globals CodigoConsulta and Encontrado. The constructor takes the filter from
 * ParametrosTexto, clears the answer and opens the grid, so the caller must set the parameters
 * before creating the dialog. Aceptar packs the selected rows into text with Respuesta, and a
 * double click ends in that same path. Both ways out pass through done, which saves the window
 * position.
 */
#include "FRMConsultaFC.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "Dialogos.h"
#include "FilasGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrillaMaestros.h"
#include "Sistema.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// One key for the window position (with a backslash added), the grid configuration and the grid
// state; changing it separates users from the settings saved under it.
const QString kNombreConsultaFC = u"Consulta Facturas Credito"_s;
} // namespace

FRMConsultaFC::FRMConsultaFC(QWidget *padre)
    : QDialog(padre), m_tabla(new BrowseGrid), m_etiqueta(new QLabel),
      m_aceptar(new QPushButton(u"&Aceptar"_s)), m_cancelar(new QPushButton(u"&Cancelar"_s))
{
    Sistema::RelojDeArena reloj;
    setObjectName(u"FRMConsultaFC"_s);
    setWindowTitle(u"Consulta Facturas de Crédito"_s);
    m_tabla->setObjectName(u"Table1"_s);
    m_etiqueta->setObjectName(u"LABEL"_s);
    m_aceptar->setObjectName(u"CMDAceptar"_s);
    m_cancelar->setObjectName(u"CMDCancel"_s);
    QFont negrita = m_etiqueta->font();
    negrita.setBold(true);
    m_etiqueta->setFont(negrita);
    m_etiqueta->setText(u"Seleccione las Facturas de Crédito que recibe"_s);
    auto *botones = new QHBoxLayout;
    botones->addWidget(m_etiqueta, 1);
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabla, 1);
    todo->addLayout(botones);
    resize(720, 380);

    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::LeoPosicionVentana(this, kNombreConsultaFC + u'\\');
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, kNombreConsultaFC);
    const auto &t = RutinasGenerales::ParametrosTexto;
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = kNombreConsultaFC;
    m_estado.select = u"SELECT * FROM FACCRED"_s;
    m_estado.where = u"WHERE CLIENTE=? AND ESTADO='EMITIDA'"_s;
    m_estado.valoresWhere = {t[0].trimmed()};
    // The invoice condition and its value are added together, because the values are matched to
    // the question marks by position: customer first, then invoice.
    if (!t[1].trimmed().isEmpty()) {
        m_estado.where += u" AND FACTURA=?"_s;
        m_estado.valoresWhere << t[1].trimmed();
    }
    // The customer and number tell every row apart, as the pages need.
    m_estado.orden = u" ORDER BY FACTURA,NUMERO,CLIENTE"_s;
    // Cleared before the user can act, so a dialog closed without Aceptar leaves no earlier answer
    // for the caller to read.
    CodigoConsulta.clear();
    m_tabla->Vista()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    RutinasGrilla::AbroGrilla(*this, m_estado);
    // Qt delivers mouse events of an item view to its viewport, so the double click has to be
    // caught there and not on the view.
    m_tabla->Vista()->viewport()->installEventFilter(this);
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    Encontrado = false;
}

FRMConsultaFC::~FRMConsultaFC() = default;

// Pads or cuts every part to its width, so a reader can split the text by position: ("A", "123")
// gives "A", one space, "123" and nine spaces, 14 characters. An empty list gives an empty string.
QString FRMConsultaFC::Respuesta(const QList<QPair<QString, QString>> &elegidas)
{
    QString respuesta;
    for (const auto &[codigo, numero] : elegidas)
        respuesta += codigo.leftJustified(2, u' ', true) + numero.leftJustified(12, u' ', true);
    return respuesta;
}

void FRMConsultaFC::Aceptar()
{
    Sistema::RelojDeArena reloj;
    QList<QPair<QString, QString>> elegidas;
    for (const int fila : m_tabla->FilasEnOrdenDeSeleccion())
        elegidas.append({FilasGrilla::Campo(*m_tabla, fila, u"CODIGO"_s),
                         FilasGrilla::Campo(*m_tabla, fila, u"NUMERO"_s)});
    CodigoConsulta = Respuesta(elegidas);
    Encontrado = true;
    accept();
}

void FRMConsultaFC::Cancelar()
{
    CodigoConsulta.clear();
    Encontrado = false;
    reject();
}

void FRMConsultaFC::ElijoConDobleClic()
{
    const int fila = m_tabla->FilaActual();
    // An empty CLIENTE is taken as having no current row, as in a grid without results; the dialog
    // then stays open.
    if (FilasGrilla::Campo(*m_tabla, fila, u"CLIENTE"_s).isEmpty()) {
        Dialogos::MsgBox(u"No hay registros para seleccionar"_s, Dialogos::Icono::Informacion,
                         windowTitle());
        return;
    }
    if (!m_tabla->FilasEnOrdenDeSeleccion().contains(fila))
        m_tabla->Vista()->selectRow(fila);
    Aceptar();
}

void FRMConsultaFC::done(int resultado)
{
    RutinasGenerales::GraboPosicionVentana(this, kNombreConsultaFC + u'\\');
    QDialog::done(resultado);
}

bool FRMConsultaFC::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_tabla->Vista()->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        ElijoConDobleClic();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
