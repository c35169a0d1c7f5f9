/*
 * Lets the user pick import orders from a list and group them into a new order number and
 * sequence. The constructor builds the list, the detail tabs and the two fields; Acepto checks the
 * input, runs the grouping with progress shown in two labels and refreshes the list. Rows travel
 * as FilaOrden values read from the grid's model by fila, for the selection, the reference row and
 * the detail tabs alike. The current row and the selected rows are distinct: the current one is
 * the reference and feeds the detail, while the selection is what gets grouped.
 */
#include "FRMAgrupacion.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ClsOicabeza.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DetalleOrdenImportacion.h"
#include "Dialogos.h"
#include "FRMConsultaOrdenes.h"
#include "ListaOrdenesImportacion.h"
#include "ModeloGrilla.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using AgrupacionOrdenesImportacion::FilaOrden;

// Names the list's layout and also begins the names of the three detail layouts, so changing it
// would part the window from layouts stored under it.
const QString kDiseno = QStringLiteral("Agrupacion Ordenes");

// The list shows the header up to the grouping mark, some captions as this window writes them.
void columnasLista(BrowseGrid &grilla)
{
    OrdenesImportacion::ColumnasCabeza(grilla, false);
    const struct
    {
        const char *campo, *titulo;
    } propios[] = {{"HISTORICO", "Historico"},
                   {"ORIGENMERC", "Origen Mercaderia"},
                   {"CARTACRED", "Carta Credito"},
                   {"OBLIGACION", "Obligacion"},
                   {"POLIZA", "Poliza"}};
    // Goes from the last column back, so that removing one does not shift those still to be
    // visited. AGRUPACION itself stays; the shared columns must include it, or the loop would
    // remove them all.
    for (int c = grilla.CantidadColumnas() - 1; c >= 0; --c) {
        ColumnaGrilla columna = grilla.Columna(c);
        if (columna.DataField == QLatin1String("AGRUPACION"))
            break;
        grilla.QuitoColumna(c);
    }
    for (int c = 0; c < grilla.CantidadColumnas(); ++c) {
        // A local copy is changed, so setColumna has to put it back.
        ColumnaGrilla columna = grilla.Columna(c);
        for (const auto &p : propios)
            if (columna.DataField == QLatin1String(p.campo)) {
                columna.Caption = QString::fromLatin1(p.titulo);
                grilla.setColumna(c, columna);
            }
    }
}

} // namespace

FRMAgrupacion::FRMAgrupacion(QWidget *padre)
    : QDialog(padre), m_pestanias(new QTabWidget), m_tabla(new BrowseGrid),
      m_detalle(std::make_unique<DetalleOrdenImportacion>(*this, kDiseno)),
      TXTNumero(new QLineEdit), TXTSecuencia(new QLineEdit), m_orden(new QLabel),
      m_paso(new QLabel), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMAgrupacion"));
    setWindowTitle(AgrupacionOrdenesImportacion::kTitulo);
    Sistema::RelojDeArena reloj;
    m_pestanias->setObjectName(QStringLiteral("TABDatos"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    TXTNumero->setObjectName(QStringLiteral("TXTNumero"));
    // Eight here and two for the sequence are the widths Acepto pads to, so padded text fits the
    // fields.
    TXTNumero->setMaxLength(8);
    TXTSecuencia->setObjectName(QStringLiteral("TXTSecuencia"));
    TXTSecuencia->setMaxLength(2);
    m_orden->setObjectName(QStringLiteral("LBLOrden"));
    m_paso->setObjectName(QStringLiteral("LBLPaso"));
    m_orden->setMinimumWidth(160);
    m_paso->setMinimumWidth(160);
    // The list must be tab 0: rechazo returns to that index, and the detail tabs then fall on 1 to
    // 3, the numbers Cargo expects.
    m_pestanias->addTab(m_tabla, QStringLiteral("&Ordenes de Importación"));
    m_detalle->AgregoPestanias(*m_pestanias);
    columnasLista(*m_tabla);

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Agrupar en &Número"), TXTNumero);
    campos->addRow(QStringLiteral("&Secuencia"), TXTSecuencia);
    auto *proceso = new QVBoxLayout;
    proceso->addWidget(m_orden);
    proceso->addWidget(m_paso);
    auto *pie = new QHBoxLayout;
    pie->addLayout(campos);
    pie->addLayout(proceso);
    pie->addLayout(Botonera(m_aceptar, m_cancelar));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_pestanias, 1);
    todo->addLayout(pie);
    resize(900, 560);
    RutinasGenerales::InicializoFormulario(this);

    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, kDiseno);
    // The list reads through ConexionGestionData when it is set and through Gestion() otherwise.
    m_estado = {.grilla = m_tabla,
                .conexion = ConexionGestionData ? ConexionGestionData.get() : &Gestion(),
                .select = QStringLiteral("SELECT * FROM OICABEZA"),
                .orden = QStringLiteral(" ORDER BY ORDENIMP,SECUENCIA,HISTORICO"),
                .nombre = kDiseno};
    RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado);
    // Both are watched because mouse events reach the viewport while key presses reach the view
    // itself.
    m_tabla->Vista()->installEventFilter(this);
    m_tabla->Vista()->viewport()->installEventFilter(this);

    // Connected after the tabs are in place, since adding the first tab to an empty QTabWidget
    // already emits currentChanged.
    connect(m_pestanias, &QTabWidget::currentChanged, this, &FRMAgrupacion::cargoPestania);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMAgrupacion::Acepto);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit *campo : {TXTNumero, TXTSecuencia})
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { consultoOrden(campo); });
}

// Defined here, where DetalleOrdenImportacion is a complete type, as destroying it through its
// unique_ptr requires.
FRMAgrupacion::~FRMAgrupacion() = default;

// Gives a blank FilaOrden when there is no model or the position is out of range, so callers can
// pass the current row unchecked and recognise the lack of a row by its empty order.
FilaOrden FRMAgrupacion::fila(int posicion) const
{
    const ModeloGrilla *m = m_tabla->Modelo();
    if (m == nullptr || posicion < 0 || posicion >= m->Cantidad())
        return {};
    const auto texto = [m, posicion](const char *columna) {
        return m->Valor(posicion, QLatin1String(columna)).toString().trimmed();
    };
    const auto numero = [m, posicion](const char *columna) {
        return m->Valor(posicion, QLatin1String(columna)).toDouble();
    };
    // The values fill the members by position, so their order must follow the declaration of
    // FilaOrden.
    return {texto("ORDENIMP"),   texto("SECUENCIA"), texto("HISTORICO"), texto("MONEDA"),
            texto("TIPOPRECIO"), numero("COTIZ1"),   numero("COTIZ2")};
}

// Keeps the order in which the rows were selected, and leaves out those without an order number.
std::vector<FilaOrden> FRMAgrupacion::elegidas() const
{
    std::vector<FilaOrden> filas;
    for (int f : m_tabla->FilasEnOrdenDeSeleccion()) {
        FilaOrden o = fila(f);
        if (!o.orden.isEmpty())
            filas.push_back(std::move(o));
    }
    return filas;
}

void FRMAgrupacion::rechazo(const QString &texto, QWidget *foco, bool error)
{
    Dialogos::MsgBox(texto, error ? Dialogos::Icono::Critico : Dialogos::Icono::Informacion,
                     windowTitle());
    // The list tab comes forward before the focus moves, because a view on a hidden tab could not
    // take it.
    m_pestanias->setCurrentIndex(0);
    RutinasGenerales::DoyFoco(foco);
}

// Checks go from the cheap ones to those that need data: selection, blank fields, an existing
// target, and then the rules in Controles. Each refusal leaves before anything has been grouped.
void FRMAgrupacion::Acepto()
{
    m_orden->clear();
    m_paso->clear();
    const std::vector<FilaOrden> seleccion = elegidas();
    if (seleccion.empty())
        return rechazo(QStringLiteral("No se ha seleccionado ninguna orden."), m_tabla->Vista());
    if (TXTNumero->text().trimmed().isEmpty())
        return rechazo(QStringLiteral("Falta ingresar el número de orden."), TXTNumero);
    if (TXTSecuencia->text().trimmed().isEmpty())
        return rechazo(QStringLiteral("Falta ingresar la secuencia."), TXTSecuencia);
    // Padding follows the blank tests, as a blank number would otherwise become "00000000". "123"
    // becomes "00000123" and sequence "1" becomes "01"; the fields show the padded text, which
    // both the existence test and the grouping then use.
    TXTNumero->setText(TXTNumero->text().trimmed().rightJustified(8, u'0'));
    TXTSecuencia->setText(TXTSecuencia->text().trimmed().rightJustified(2, u'0'));
    ClsOicabeza existente;
    existente.setConexionActiva(Gestion());
    if (existente.Existe(TXTNumero->text(), TXTSecuencia->text(), QStringLiteral("00")))
        return rechazo(QStringLiteral("La Orden de Importación en la cual quiere agrupar ya "
                                      "existe, seleccione otro número."),
                       TXTNumero, true);
    // The row is remembered by position so that VoyAFila can return to it once the checks have
    // passed.
    const int actual = m_tabla->FilaActual();
    const FilaOrden referencia = fila(actual);
    if (const auto mal = AgrupacionOrdenesImportacion::Controles(referencia, seleccion))
        return rechazo(*mal, m_tabla->Vista(), true);
    m_tabla->VoyAFila(actual);

    // The list, its detail tabs and both buttons are shut while the grouping runs. The disabled
    // accept button is also what eventFilter tests, so Enter or a double click cannot start a
    // second run.
    for (QWidget *w : {static_cast<QWidget *>(m_pestanias), static_cast<QWidget *>(m_aceptar),
                       static_cast<QWidget *>(m_cancelar)})
        w->setEnabled(false);
    const bool hecho = AgrupacionOrdenesImportacion::Agrupa(
        referencia, seleccion, TXTNumero->text(), TXTSecuencia->text(),
        {[this](const QString &orden, const QString &paso) {
            m_orden->setText(orden);
            m_paso->setText(paso);
            // Painted at once: the grouping runs inside this call, and a normal update would wait
            // until control returned to the event loop.
            m_orden->repaint();
            m_paso->repaint();
        }});
    for (QWidget *w : {static_cast<QWidget *>(m_pestanias), static_cast<QWidget *>(m_aceptar),
                       static_cast<QWidget *>(m_cancelar)})
        w->setEnabled(true);
    // Refreshed whatever the outcome, before the closing message.
    RutinasGrilla::RefrescoGrilla(m_estado);
    // A run rolled back says so: its new order is not there.
    Dialogos::MsgBox(hecho ? QStringLiteral("Proceso Terminado.")
                           : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Informacion, windowTitle());
}

void FRMAgrupacion::consultoOrden(QLineEdit *campo)
{
    campo->setEnabled(false);
    // CodigoConsulta is shared between windows, so it is emptied before the search to avoid taking
    // an old answer, then copied and emptied again so that none is left for the next reader.
    CodigoConsulta.clear();
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaOrdenes"));
    campo->setEnabled(true);
    const QString respuesta = CodigoConsulta;
    CodigoConsulta.clear();
    // A blank answer means nothing was chosen: both fields keep their text and the focus returns
    // to the one that asked.
    if (respuesta.trimmed().isEmpty()) {
        RutinasGenerales::DoyFoco(campo);
        return;
    }
    const auto clave = OrdenesImportacion::ClaveOrden::De(respuesta);
    // Both fields are filled whichever one was clicked.
    TXTNumero->setText(clave.orden);
    TXTSecuencia->setText(clave.secuencia);
    RutinasGenerales::DoyFoco(m_aceptar);
}

void FRMAgrupacion::cargoPestania(int pestania)
{
    // With no current row the key is blank, and on tab 0 Cargo returns without reading.
    const FilaOrden o = fila(m_tabla->FilaActual());
    m_detalle->Cargo(pestania, o.orden, o.secuencia, o.historico);
}

// A double click on the list, or Enter in it, accepts.
bool FRMAgrupacion::eventFilter(QObject *objeto, QEvent *evento)
{
    const bool enLista = objeto == m_tabla->Vista() || objeto == m_tabla->Vista()->viewport();
    if (enLista && evento->type() == QEvent::MouseButtonDblClick && m_aceptar->isEnabled()) {
        Acepto();
        // Returning true ends the event here, so the view does not also act on it. With the accept
        // button disabled the event goes on to the base class instead.
        return true;
    }
    if (enLista && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && m_aceptar->isEnabled()) {
            Acepto();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Enter in a field moves to the next control.
void FRMAgrupacion::keyPressEvent(QKeyEvent *evento)
{
    // Handled before QDialog sees it, as QDialog would answer Enter by pressing its default
    // button.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}
