/*
 * Shows the rows of the CONTROL table in a grouped grid with a filter bar, latest date first, and
 * deletes the selected ones or all of them after a question. The constructor defines the columns,
 * fills m_estado with the connection, query and order, and opens the grid from it; the same
 * m_estado refreshes or reopens the grid after a deletion. The context menu and the Delete key
 * both lead to ProcesoOpcion, the one place that deletes.
 */
#include "FRMNumeroControl.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "Dialogos.h"
#include "NumerosControl.h"
#include "RutinasGeneralesFormularios.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Used twice in the constructor, for m_estado and for loading the grid's configuration; both must
// carry the same name to mean the same layout.
const QString kDisenoNumerosControl = QStringLiteral("NUMEROS CONTROL");

} // namespace

FRMNumeroControl::FRMNumeroControl(QWidget *padre)
    : QWidget(padre), m_tabla(new BrowseGrid(this)),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMNumeroControl"));
    setWindowTitle(QStringLiteral("Números de Control"));
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // Each entry is caption, field and number format. CONTROL has to stay first: NumeroActual
    // reads column 0 as the control number, while ProcesoOpcion looks the column up by field name.
    // Captions go through fromUtf8 because of their accents.
    static const char *const columnas[][3] = {{"Número Control", "CONTROL", ""},
                                              {"Fecha de Proceso", "FECHA", ""},
                                              {"Usuario", "USUARIO", ""},
                                              {"Código Movimiento", "CODIGO", ""},
                                              {"Descripción", "DESCRIPCION", ""},
                                              {"Opción ", "OPCION", ""},
                                              {"Fecha Emisión", "FECHAEMISION", ""},
                                              {"Tipo", "TIPO", ""},
                                              {"Letra", "LETRA", ""},
                                              {"Comprobante", "COMPROBANTE", "&&&&-&&&&&&&&"},
                                              {"Hasta", "HASTA", ""},
                                              {"Clte/Prov.", "NUMERO", ""},
                                              {"Razón Social", "RAZONSOCIAL", ""},
                                              {"Total ML", "TOTALML", ""},
                                              {"Total ME", "TOTALME", ""},
                                              {"Computadora", "COMPUTADORA", ""}};
    for (const auto &d : columnas) {
        ColumnaGrilla c;
        c.Caption = QString::fromUtf8(d[0]);
        c.DataField = QString::fromLatin1(d[1]);
        c.NumberFormat = QString::fromLatin1(d[2]);
        c.Width = 1500;
        m_tabla->AgregoColumna(c);
    }
    m_tabla->setFilterBar(true);
    m_tabla->setVistaAgrupada(true);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabla, 1);
    // The button was created without a parent; placing its row in the window's layout makes the
    // window its owner.
    todo->addLayout(FilaALaDerecha({CMDCancelar}));
    resize(900, 480);
    RutinasGenerales::InicializoFormulario(this);
    ModoOperacion.clear();
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.select = QStringLiteral("SELECT * FROM CONTROL ");
    m_estado.orden = QStringLiteral("ORDER BY FECHA DESC");
    m_estado.nombre = kDisenoNumerosControl;
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, kDisenoNumerosControl);
    // Without a connection the grid is left unopened, but the window still comes up with its
    // columns and handlers.
    if (m_estado.conexion != nullptr)
        RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            MenuPropio();
    });
    connect(CMDCancelar, &QPushButton::clicked, this, &QWidget::close);
    // Keys reach the inner table view, not this window, so the filter has to sit on the view for
    // Delete to be seen.
    m_tabla->Vista()->installEventFilter(this);
}

FRMNumeroControl::~FRMNumeroControl() = default;

// An empty result means there is nothing to act on, either because the grid has no rows or because
// the current row has a blank number. The menu and ProcesoOpcion both rely on that.
QString FRMNumeroControl::NumeroActual() const
{
    return m_tabla->CantidadFilas() == 0 ? QString()
                                         : m_tabla->Texto(m_tabla->FilaActual(), 0).trimmed();
}

void FRMNumeroControl::MenuPropio()
{
    ModoOperacion.clear();
    const bool conFila = !NumeroActual().isEmpty();
    QMenu menu(this);
    QAction *eliminar = menu.addAction(QStringLiteral("Eliminar"));
    QAction *todos = menu.addAction(QStringLiteral("Eliminar Todos"));
    eliminar->setEnabled(conFila);
    todos->setEnabled(conFila);
    // A dismissed menu returns null, which matches neither action, so an empty option is passed
    // and ProcesoOpcion returns without asking.
    const QAction *elegida = menu.exec(QCursor::pos());
    ProcesoOpcion(elegida == eliminar ? QStringLiteral("E")
                                      : (elegida == todos ? QStringLiteral("M") : QString()));
}

void FRMNumeroControl::ProcesoOpcion(const QString &opcion)
{
    // The current row needs a number even for "M", so deleting everything also requires a valid
    // current row.
    if (NumeroActual().isEmpty() || (opcion != QLatin1String("E") && opcion != QLatin1String("M")))
        return;
    if (opcion == QLatin1String("E")) {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el(los) Número(s) de "
                                            "Control seleccionado(s) ?"),
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
            // The numbers are collected before the deletion, because row positions stop being
            // meaningful once the grid is refreshed.
            QList<qint64> numeros;
            const int columna = m_tabla->ColumnaDe(QStringLiteral("CONTROL"));
            for (const int fila : m_tabla->FilasEnOrdenDeSeleccion())
                numeros << m_tabla->Texto(fila, columna).toLongLong();
            NumerosControl::Elimino(numeros);
            RutinasGrilla::RefrescoGrilla(m_estado);
        }
    } else if (Dialogos::MsgBox(
                   QStringLiteral("Está seguro que desea eliminar TODOS los Números de Control ?."),
                   Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                   Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
        NumerosControl::EliminoTodos();
        RutinasGrilla::AbroGrilla(*this, m_estado);
    }
    // Reached after a No as well, so the keyboard goes on working on the grid.
    m_tabla->setFocus();
}

// Returning true keeps the view from handling the key itself. Delete starts the same deletion as
// the menu; Control just leaves "DESC" in ModoOperacion, which MenuPropio clears again. Other keys
// take the normal path.
bool FRMNumeroControl::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_tabla->Vista() && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Delete) {
            ModoOperacion = QStringLiteral("E");
            ProcesoOpcion(ModoOperacion);
            return true;
        }
        if (tecla == Qt::Key_Control) {
            ModoOperacion = QStringLiteral("DESC");
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
