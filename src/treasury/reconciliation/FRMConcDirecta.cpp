/*
 * Shows the book lines of one account in a grid and turns the user's gestures into calls to
 * ConciliacionDirecta. The constructor fills m_estado with the query and its values, and the grid
 * is opened and later refreshed from it. A double click or Enter goes to Actualiza and the popup
 * menu to Menu; both rebuild the lines from the grid rows with linea, except for the two "all"
 * items, which query the table again. Since the stamp sent is the one on the screen, a change made
 * elsewhere since the last refresh is noticed when the line is written.
 */
#include "FRMConcDirecta.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "EditFecha.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablasCombos.h"

#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kImporteConciliacion = QStringLiteral("###############,##0.00");

} // namespace

FRMConcDirecta::FRMConcDirecta(QWidget *padre, const QDate &fecha, const QString &cuenta)
    : QDialog(padre), m_fecha(fecha), m_cuenta(cuenta.trimmed()), m_fechaD(new EditFecha(this)),
      m_banco(new QLineEdit(this)), m_grilla(new BrowseGrid(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConcDirecta"));
    setWindowTitle(ConciliacionDirecta::kTitulo);
    m_fechaD->setObjectName(QStringLiteral("TXTFechaD"));
    m_banco->setObjectName(QStringLiteral("TXTBanco"));
    m_grilla->setObjectName(QStringLiteral("Table1"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    // A QDialog gives Enter to its auto-default button; here Enter belongs to the grid and must
    // not close the window.
    m_aceptar->setAutoDefault(false);
    // Date and account are display only: the query values are computed once from m_fecha and
    // m_cuenta, so an edit here would not reach the grid.
    m_fechaD->setEnabled(false);
    m_banco->setEnabled(false);
    const std::pair<const char *, const char *> columnas[] = {{"Fecha", "FECHA"},
                                                              {"F.Concil.", "FECCONCIL"},
                                                              {"DH", "DH"},
                                                              {"Imp.M.Local", "IMPLOCAL"},
                                                              {"Imp.M.Extr.", "IMPEXTR"},
                                                              {"CC", "CODCOMP"},
                                                              {"Nro.Comp.", "NROCOMP"},
                                                              {"F.Vto.", "FVTO"},
                                                              {"Cód.", "CODIGO"},
                                                              {"Casa", "CASA"},
                                                              {"Número", "NUMERO"},
                                                              {"L.", "LETRA"},
                                                              {"Rng.", "RNG"},
                                                              {"C.Costo", "CCOSTO"},
                                                              {"Orig./Dest.", "ORIGDEST"},
                                                              {"Concepto", "CONCEPTO"}};
    for (const auto &[titulo, campo] : columnas) {
        ColumnaGrilla c;
        c.Caption = QString::fromUtf8(titulo);
        c.DataField = QString::fromLatin1(campo);
        // The prefix picks out IMPLOCAL and IMPEXTR; the other columns keep their default format
        // and alignment. A new amount column gets the format by having a field name that starts
        // the same way.
        const bool importe = c.DataField.startsWith(QLatin1String("IMP"));
        if (importe) {
            c.NumberFormat = kImporteConciliacion;
            c.Alignment = Qt::AlignRight;
        }
        c.Locked = true;
        m_grilla->AgregoColumna(c);
    }

    auto *datos = new QGridLayout;
    auto *rotuloFecha = new QLabel(QStringLiteral("&Desde Fecha"), this);
    rotuloFecha->setBuddy(m_fechaD);
    auto *rotuloBanco = new QLabel(QStringLiteral("Cuenta &Banco"), this);
    rotuloBanco->setBuddy(m_banco);
    datos->addWidget(rotuloFecha, 0, 0);
    datos->addWidget(m_fechaD, 0, 1);
    datos->addWidget(rotuloBanco, 0, 2);
    datos->addWidget(m_banco, 0, 3);
    // The empty fifth column takes the spare width, which keeps the two fields together at the
    // left.
    datos->setColumnStretch(4, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_aceptar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addWidget(m_grilla, 1);
    todo->addLayout(botones);
    resize(960, 560);

    RutinasGenerales::InicializoFormulario(this);
    // Must be filled before ConectoGrilla and AbroGrilla, which work from it. The values have to
    // keep the order of the placeholders in the where part, and `nombre` is also the name under
    // which the grid's configuration is loaded just below.
    m_estado = {.grilla = m_grilla,
                .conexion = ConexionGestionData.get(),
                .select = ConciliacionDirecta::Select(),
                .where = ConciliacionDirecta::Where(),
                .orden = ConciliacionDirecta::Orden(),
                .valoresWhere = ConciliacionDirecta::ValoresWhere(m_fecha, m_cuenta),
                .nombre = QStringLiteral("Conciliacion Directa")};
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_grilla, m_estado.nombre);
    m_grilla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected for the menu's "Conciliar &Seleccionados"; Actualiza still
    // works on the current row alone.
    m_grilla->Vista()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_fechaD->setValor(m_fecha);
    m_banco->setText(m_cuenta);
    RespuestaConsulta.clear();
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);
    connect(m_grilla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            return;
        using MenuABM::Opcion;
        // The menu's own items stay hidden; these three answer their places, 7 to 9.
        std::vector<Opcion> opciones(6, Opcion{.visible = false});
        opciones.push_back({.titulo = QStringLiteral("&Conciliar todos")});
        opciones.push_back({.titulo = QStringLiteral("&Desconciliar todos")});
        opciones.push_back({.titulo = QStringLiteral("Conciliar &Seleccionados")});
        // Menu acts on "7", "8" and "9" only, so any other answer changes nothing. Adding or
        // removing one of the hidden items would shift these numbers and break the match.
        Menu(MenuABM::MuestroOpciones(QCursor::pos(), opciones));
    });
    connect(m_grilla->Vista(), &QTableView::doubleClicked, this, [this] { Actualiza(); });
    // The view has the keyboard focus and receives the keys first, so they are caught on it and
    // not in the dialog.
    m_grilla->Vista()->installEventFilter(this);
    connect(m_aceptar, &QPushButton::clicked, this, &QDialog::accept);
    // Left for last, when columns, configuration and connections are in place.
    RutinasGrilla::AbroGrilla(*this, m_estado);
}

bool FRMConcDirecta::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<const QKeyEvent *>(evento);
        // Covers both the main Enter and the one on the numeric keypad. Returning true stops the
        // key here, so the view and the dialog do not act on it as well.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            Actualiza();
            return true;
        }
        // The key press goes no further, but Ctrl+click still adds rows to the selection, because
        // a mouse event carries its own modifiers.
        if (tecla->key() == Qt::Key_Control) {
            ModoOperacion = QStringLiteral("DESC");
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

ConciliacionDirecta::Linea FRMConcDirecta::linea(int fila) const
{
    const ModeloGrilla &m = *m_grilla->Modelo();
    const auto texto = [&](const char *campo) {
        return m.Valor(fila, QString::fromLatin1(campo)).toString().trimmed();
    };
    return {{m.Valor(fila, QStringLiteral("FECHA")).toDate(), texto("CODIGO"), texto("CASA"),
             texto("NUMERO"), texto("LETRA"), texto("RNG")},
            m.Valor(fila, QStringLiteral("FECCONCIL")).toDate()};
}

void FRMConcDirecta::Actualiza()
{
    const ModeloGrilla *m = m_grilla->Modelo();
    const int fila = m_grilla->FilaActual();
    // Covers a grid without a model, one without a current row and an empty one.
    if (m == nullptr || fila < 0 || fila >= m->Cantidad())
        return;
    if (ConciliacionDirecta::Alterno(linea(fila), m_fecha) == ConciliacionDirecta::Resultado::Hecho)
        RutinasGrilla::RefrescoGrilla(m_estado);
}

void FRMConcDirecta::Menu(const QString &item)
{
    using ConciliacionDirecta::Resultado;
    const ModeloGrilla *m = m_grilla->Modelo();
    if (m == nullptr || m->Cantidad() == 0)
        return;
    // Starting from SinCambios means that an unknown item falls through to the end without a
    // refresh.
    Resultado r = Resultado::SinCambios;
    if (item == QLatin1String("7") || item == QLatin1String("8")) {
        // The comparison supplies `concilio`: true for "7", which stamps, and false for "8", which
        // clears.
        r = ConciliacionDirecta::Todos(m_fecha, m_cuenta, item == QLatin1String("7"));
        if (r == Resultado::Hecho)
            m_grilla->setFilaActual(0);
    } else if (item == QLatin1String("9")) {
        std::vector<ConciliacionDirecta::Linea> lineas;
        // Rows outside the model are skipped. Stamped rows may be passed along, as Seleccionados
        // drops them: of three rows with one already stamped, two are written.
        for (int fila : m_grilla->FilasEnOrdenDeSeleccion())
            if (fila >= 0 && fila < m->Cantidad())
                lineas.push_back(linea(fila));
        r = ConciliacionDirecta::Seleccionados(lineas, m_fecha);
    }
    // Refreshed after a failure or another workstation's change too, so the next attempt starts
    // from the stamps now in the table.
    if (r != Resultado::SinCambios)
        RutinasGrilla::RefrescoGrilla(m_estado);
}
