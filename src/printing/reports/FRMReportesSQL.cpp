/*
 * Keeps the SQL reports of a user in three tabs: the list, the definition of one report and its
 * run over a period. The report in hand lives in m_reporte; the list row, the definition fields
 * and the run all load it or read it from there, and nothing typed reaches the database until
 * Aceptar saves it. The enabled tabs tell which stage the window is in: editing or running
 * disables the list tab, and vuelvoALaLista puts everything back. The small dialog edits one line
 * of the report, with its wildcards window beside it.
 */
#include "FRMReportesSQL.h"

#include "Bloqueos.h"
#include "Botonera.h"
#include "BrowseGrid.h"
#include "ComodinesSQL.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMReportesSQLComodines.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrillaArreglo.h"
#include "Sistema.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The title serves the windows and nearly all the messages. SUPER is the profile that lists the
// reports of every user and may pick the owner of a new one. The last two are the names under
// which the layouts of the two grids are kept, so changing one cuts a grid off from the layout
// already stored for it.
const QString kTituloReportes = QStringLiteral("Reportes SQL");
const QString kSuper = QStringLiteral("SUPER");
const QString kDisenoLista = QStringLiteral("REPORTES SQL");
const QString kDisenoLineas = QStringLiteral("REPORTES SQL ITEMS");

// Builds an empty, read-only table that selects whole rows. One column is made for each title, so
// the list of titles alone fixes the width; the parent given owns the table.
QTableWidget *tablaReportes(const QString &nombre, const QStringList &titulos, QWidget *padre)
{
    auto *t = new QTableWidget(0, int(titulos.size()), padre);
    t->setObjectName(nombre);
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// A cell never written has no item, so the first text creates it and the table takes ownership.
// Later texts reuse the item, which keeps its tooltip and colour: that is why Ejecutar clears both
// by hand before a new run.
void pongoCelda(QTableWidget &t, int fila, int columna, const QString &texto)
{
    auto *item = t.item(fila, columna);
    if (item == nullptr)
        t.setItem(fila, columna, new QTableWidgetItem(texto));
    else
        item->setText(texto);
}

} // namespace

// Works on copies of the line's texts: the report changes only when the caller takes Resultado
// after an accepted dialog, so Cancelar needs to undo nothing.
FRMReportesSQLItems::FRMReportesSQLItems(const ReportesSQL::Linea &linea, QWidget *parent)
    : QDialog(parent), m_concepto(new QLineEdit(this)), m_sql1(new QPlainTextEdit(this)),
      m_sql2(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("FRMReportesSQLItems"));
    setWindowTitle(kTituloReportes);
    m_concepto->setObjectName(QStringLiteral("TXTConcepto"));
    m_sql1->setObjectName(QStringLiteral("TXTSQL1"));
    m_sql2->setObjectName(QStringLiteral("TXTSQL2"));
    m_concepto->setText(linea.concepto.trimmed());
    m_sql1->setPlainText(linea.sql1.trimmed());
    m_sql2->setPlainText(linea.sql2.trimmed());
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *g = new QGridLayout(this);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("Concepto"), m_concepto, this), 0, 0);
    g->addWidget(m_concepto, 0, 1, 1, 2);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("Sentencia 1"), m_sql1, this), 1, 0);
    g->addWidget(m_sql1, 1, 1, 1, 2);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("Sentencia 2"), m_sql2, this), 2, 0);
    g->addWidget(m_sql2, 2, 1, 1, 2);
    g->addWidget(aceptar, 3, 1);
    g->addWidget(cancelar, 3, 2);
    connect(aceptar, &QPushButton::clicked, this, &FRMReportesSQLItems::Aceptar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    RutinasGenerales::InicializoFormulario(this);
    // The wildcards window is handed the three editors themselves, so they must exist before it is
    // made. It is a child of the dialog, which frees it, and it closes on finished, which Qt emits
    // for both accept and reject.
    m_comodines = new FRMReportesSQLComodines(m_concepto, m_sql1, m_sql2,
                                              DatosGenerales.DecimalImporte, this);
    connect(this, &QDialog::finished, m_comodines, &QWidget::close);
}

// The wildcards window comes up with the dialog and not in the constructor, so a dialog built but
// not yet shown leaves nothing on the screen.
void FRMReportesSQLItems::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    m_comodines->show();
}

// Trims before cutting, so leading blanks do not use up the length allowed for the concept. The
// two statements are trimmed but not cut here.
ReportesSQL::Linea FRMReportesSQLItems::Resultado() const
{
    return {m_concepto->text().trimmed().left(ReportesSQL::kLargoConcepto),
            m_sql1->toPlainText().trimmed(), m_sql2->toPlainText().trimmed()};
}

// A line with its three texts blank is not accepted: the dialog stays open with the focus on the
// concept. One text is enough, so a line with only a concept, such as a heading, passes.
void FRMReportesSQLItems::Aceptar()
{
    const ReportesSQL::Linea l = Resultado();
    if (l.concepto.isEmpty() && l.sql1.isEmpty() && l.sql2.isEmpty()) {
        m_concepto->setFocus();
        return;
    }
    accept();
}

// One hook shared by all the windows, held in a static local so that it exists from the first call
// on. EditoLinea calls it with the dialog already built and just before exec, which blocks; an
// empty function is skipped, so by default nothing happens.
std::function<void(FRMReportesSQLItems &)> &FRMReportesSQL::AlAbrirLinea()
{
    static std::function<void(FRMReportesSQLItems &)> alAbrir;
    return alAbrir;
}

// Builds the three tabs first, then connects, then loads rights, period and layouts, and fills the
// list last. The final vuelvoALaLista opens the query in m_estado, so its select, order and filter
// must be set before it.
FRMReportesSQL::FRMReportesSQL(QWidget *parent) : QWidget(parent), m_tabs(new QTabWidget(this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMReportesSQL"));
    setWindowTitle(kTituloReportes);
    m_tabs->setObjectName(QStringLiteral("TABDatos"));

    m_lista = new BrowseGrid(m_tabs);
    m_lista->setObjectName(QStringLiteral("Tabla"));
    // leoActual and hayReporte read the user from column 0 and the number from column 1, so these
    // columns go in this order.
    m_lista->AgregoColumna(
        {.DataField = QStringLiteral("USUARIO"), .Caption = QStringLiteral("Usuario")});
    m_lista->AgregoColumna(
        {.DataField = QStringLiteral("REPORTE"), .Caption = QStringLiteral("Número")});
    m_lista->AgregoColumna(
        {.DataField = QStringLiteral("TITULO"), .Caption = QStringLiteral("Título")});
    m_tabs->addTab(m_lista, QStringLiteral("&Reportes"));

    auto *definicion = new QWidget(m_tabs);
    m_usuario = new QComboBox(definicion);
    m_usuario->setObjectName(QStringLiteral("COMUsuario"));
    m_numero = new QLineEdit(definicion);
    m_numero->setObjectName(QStringLiteral("TXTNumero"));
    m_numero->setReadOnly(true);
    m_titulo = new QLineEdit(definicion);
    m_titulo->setObjectName(QStringLiteral("TXTTitulo"));
    m_lineas = new GrillaArreglo(definicion);
    m_lineas->setObjectName(QStringLiteral("Tabla1"));
    for (const char *titulo : {"Concepto", "Sentencia 1", "Sentencia 2"})
        m_lineas->AgregoColumna({.Caption = QString::fromLatin1(titulo), .Width = 3000});
    m_lineas->setSoloLectura(true);
    // The grid is bound to this member array and not to m_reporte. Its size is fixed at kLineas
    // rows by concept and two statements; muestroLineas rewrites the texts in place and asks for a
    // refresh.
    m_textosLineas.Redimensiono(ReportesSQL::kLineas, 3);
    m_lineas->Enlazo(&m_textosLineas);
    auto *g = new QGridLayout(definicion);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Usuario"), m_usuario, definicion), 0, 0);
    g->addWidget(m_usuario, 0, 1);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("Número"), m_numero, definicion), 0, 2);
    g->addWidget(m_numero, 0, 3);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Título"), m_titulo, definicion), 1, 0);
    g->addWidget(m_titulo, 1, 1, 1, 3);
    g->addWidget(m_lineas, 2, 0, 1, 4);
    m_tabs->addTab(definicion, QStringLiteral("&Definición"));

    auto *ejecucion = new QWidget(m_tabs);
    m_resultados = tablaReportes(
        QStringLiteral("Tabla2"),
        {QStringLiteral("Concepto"), QStringLiteral("Resultado 1"), QStringLiteral("Resultado 2")},
        ejecucion);
    m_desde = new EditFecha(ejecucion);
    m_desde->setObjectName(QStringLiteral("TXTDesdeFecha"));
    m_hasta = new EditFecha(ejecucion);
    m_hasta->setObjectName(QStringLiteral("TXTHastaFecha"));
    auto *v = new QVBoxLayout(ejecucion);
    auto *fechas = new QHBoxLayout;
    fechas->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Desde Fecha"), m_desde, ejecucion));
    fechas->addWidget(m_desde);
    fechas->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Hasta Fecha"), m_hasta, ejecucion));
    fechas->addWidget(m_hasta);
    fechas->addStretch();
    v->addLayout(fechas);
    v->addWidget(m_resultados, 1);
    m_tabs->addTab(ejecucion, QStringLiteral("E&jecución"));

    m_aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_ejecutar = new QPushButton(QStringLiteral("&Ejecutar"), this);
    m_ejecutar->setObjectName(QStringLiteral("CMDEjecutar"));
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *botones = FilaALaDerecha({m_ejecutar, m_aceptar, m_cancelar});
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(m_tabs, 1);
    principal->addLayout(botones);

    connect(m_aceptar, &QPushButton::clicked, this, &FRMReportesSQL::Aceptar);
    connect(m_ejecutar, &QPushButton::clicked, this, &FRMReportesSQL::Ejecutar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMReportesSQL::Cancelar);
    // The list is filtered on the widget itself and the lines on their inner view. eventFilter
    // compares against these same two objects, so a change here needs the matching one there.
    m_lista->installEventFilter(this);
    m_lineas->Vista()->installEventFilter(this);
    connect(m_lineas->Vista(), &QTableView::doubleClicked, this, [this] { EditoLinea(false); });
    connect(m_lista->Vista(), &QTableView::doubleClicked, this, [this] {
        if (hayReporte())
            Modificar();
    });
    connect(m_lista, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            menuDeLaLista();
    });
    RutinasGrilla::ConectoMenuGrilla(*this, *m_lineas, kDisenoLineas,
                                     [this] { menuDeLasLineas(); });
    // Moving along the list shows the report in the definition tab. The test on tab 0 protects the
    // work in progress: while a report is edited or run that tab is disabled, and a row change
    // must not replace m_reporte.
    connect(m_lista, &BrowseGrid::FilaActualCambiada, this, [this] {
        ReportesSQL::Reporte r;
        if (m_tabs->isTabEnabled(0) && leoActual(r)) {
            m_reporte = r;
            muestroReporte();
        }
    });

    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::CargoComboUsuarios(m_usuario, true, true, true, false);
    QString usuario;
    m_derechos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("RP"), PerfilUsuario);
    // The period starts as the company's data-entry one, which a double click puts back.
    const auto desdeIngreso = [] {
        // Functions and not fixed dates, so each call reads the period as it stands then. Either
        // end falls back to today on its own when the company's date is not valid.
        return DatosGenerales.PeriodoClientes.IngresoDesde.isValid()
                   ? DatosGenerales.PeriodoClientes.IngresoDesde
                   : QDate::currentDate();
    };
    const auto hastaIngreso = [] {
        return DatosGenerales.PeriodoClientes.IngresoHasta.isValid()
                   ? DatosGenerales.PeriodoClientes.IngresoHasta
                   : QDate::currentDate();
    };
    m_desde->setValor(desdeIngreso());
    m_hasta->setValor(hastaIngreso());
    RutinasGenerales::PreparoFecha(*this, *m_desde, m_cancelar, Dialogos::Icono::Exclamacion,
                                   desdeIngreso);
    RutinasGenerales::PreparoFecha(*this, *m_hasta, m_cancelar, Dialogos::Icono::Exclamacion,
                                   hastaIngreso);
    m_estado.grilla = m_lista;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = kDisenoLista;
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_lista, kDisenoLista);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_lineas, kDisenoLineas);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);
    // DISTINCT leaves one row for each user, number and title, however many rows of the table
    // share them.
    m_estado.select = QStringLiteral("SELECT DISTINCT USUARIO,REPORTE,TITULO FROM REPORTESSQL ");
    m_estado.orden = QStringLiteral("ORDER BY USUARIO,REPORTE");
    // Anyone but the supervisor lists only his own reports. The user travels as a bound value and
    // not inside the text, so the where and its values must be changed together.
    if (usuarioActual() != kSuper) {
        m_estado.where = QStringLiteral("WHERE USUARIO=? ");
        m_estado.valoresWhere = {usuarioActual()};
    }
    vuelvoALaLista();
}

FRMReportesSQL::~FRMReportesSQL() = default;

// Only the first 8 characters of the profile count as the user, without the padding: "SUPER   01"
// gives "SUPER". Aceptar cuts the chosen owner the same way, so both compare alike.
QString FRMReportesSQL::usuarioActual() const
{
    return PerfilUsuario.left(8).trimmed();
}

void FRMReportesSQL::refrescoLista()
{
    RutinasGrilla::AbroGrilla(*this, m_estado);
}

// Reads the whole report again from the database by the user and number of the current row, and
// returns false with no row or when the read fails. Callers pass a local report and copy it to
// m_reporte only on success, so a failed read does not spoil the one in hand.
bool FRMReportesSQL::leoActual(ReportesSQL::Reporte &reporte)
{
    const int fila = m_lista->FilaActual();
    if (fila < 0)
        return false;
    return ReportesSQL::Leo(m_lista->Texto(fila, 0).trimmed(), m_lista->Texto(fila, 1).toInt(),
                            reporte);
}

// Text that is not a number converts to 0, so a blank row counts as no report.
bool FRMReportesSQL::hayReporte() const
{
    const int fila = m_lista->FilaActual();
    return fila >= 0 && fila < m_lista->CantidadFilas() && m_lista->Texto(fila, 1).toInt() > 0;
}

// Copies all kLineas rows and not just those in use, so that texts of a longer report shown before
// do not stay behind.
void FRMReportesSQL::muestroLineas()
{
    for (int i = 0; i < ReportesSQL::kLineas; ++i) {
        const ReportesSQL::Linea &l = m_reporte.lineas[std::size_t(i)];
        m_textosLineas(i, 0) = l.concepto;
        m_textosLineas(i, 1) = l.sql1;
        m_textosLineas(i, 2) = l.sql2;
    }
    m_lineas->Refresco();
}

void FRMReportesSQL::menuDeLaLista()
{
    const bool hay = hayReporte();
    const QString opcion = MenuABM::Muestro(QCursor::pos(), hay, [hay](QMenu &menu) {
        // The pictures item has no meaning here; the separator leads to the window's own run.
        const QList<QAction *> items = menu.actions();
        // The items are touched by position, so this depends on the order in which MenuABM builds
        // its menu. "Ejecutar" is added at the end and comes back as "7" below.
        items.at(4)->setVisible(false);
        items.at(5)->setVisible(true);
        menu.addAction(QStringLiteral("Ejecutar"))->setEnabled(hay);
    });
    if (opcion == QLatin1String("N"))
        Nuevo();
    else if (opcion == QLatin1String("E"))
        Eliminar();
    else if (opcion == QLatin1String("M"))
        Modificar();
    else if (opcion == QLatin1String("C"))
        Copiar();
    else if (opcion == QLatin1String("7"))
        AbroEjecucion();
}

// Nothing opens while the lines are disabled, that is, outside an edition. The first statement
// decides whether the row counts as filled: a filled one offers to modify or delete, and only an
// unfilled one leaves the new item enabled.
void FRMReportesSQL::menuDeLasLineas()
{
    if (!m_lineas->isEnabled())
        return;
    const int fila = m_lineas->FilaActual();
    const bool conSentencia =
        fila >= 0 && !m_reporte.lineas[std::size_t(fila)].sql1.trimmed().isEmpty();
    const QString opcion =
        MenuABM::Muestro(QCursor::pos(), conSentencia, [conSentencia](QMenu &menu) {
            const QList<QAction *> items = menu.actions();
            items.at(0)->setEnabled(!conSentencia);
            items.at(3)->setVisible(false);
            items.at(4)->setVisible(false);
        });
    if (opcion == QLatin1String("N"))
        EditoLinea(true);
    else if (opcion == QLatin1String("E"))
        EliminoLineas();
    else if (opcion == QLatin1String("M"))
        EditoLinea(false);
}

// A number of 0 shows as blank, the look of a report not yet saved. The user is looked for without
// regard to case; one not in the combo gives -1, which leaves nothing selected.
void FRMReportesSQL::muestroReporte()
{
    m_titulo->setText(m_reporte.titulo);
    m_numero->setText(m_reporte.numero > 0 ? QString::number(m_reporte.numero) : QString());
    m_usuario->setCurrentIndex(m_usuario->findText(m_reporte.usuario, Qt::MatchFixedString));
    muestroLineas();
}

void FRMReportesSQL::vuelvoALaLista()
{
    m_aceptar->setEnabled(false);
    m_ejecutar->setEnabled(false);
    m_lineas->setEnabled(false);
    m_usuario->setEnabled(false);
    // The first two tabs are enabled before the third is disabled, so Qt has somewhere to go when
    // the run tab was the current one. The report is cleared before the refresh and not after,
    // because a row change during the refresh may load the current row into m_reporte.
    m_tabs->setTabEnabled(0, true);
    m_tabs->setTabEnabled(1, true);
    m_tabs->setTabEnabled(2, false);
    m_tabs->setCurrentIndex(0);
    m_reporte = ReportesSQL::Reporte();
    muestroReporte();
    refrescoLista();
}

// Opens the definition on what m_reporte already holds, so the caller fills it first. "cargado"
// says the report exists already: its owner then stays fixed even for the supervisor, who chooses
// one only for a new report or a copy.
void FRMReportesSQL::empiezoDefinicion(bool cargado)
{
    m_tabs->setTabEnabled(1, true);
    // The definition becomes current before the list is disabled; disabling the current tab would
    // make Qt choose another one by itself.
    m_tabs->setCurrentIndex(1);
    m_tabs->setTabEnabled(0, false);
    m_lineas->setEnabled(true);
    m_aceptar->setEnabled(true);
    const bool super = usuarioActual() == kSuper;
    m_usuario->setEnabled(super && !cargado);
    muestroReporte();
    if (m_usuario->isEnabled())
        m_usuario->setFocus();
    else
        m_titulo->setFocus();
}

void FRMReportesSQL::Nuevo()
{
    if (RutinasGenerales::VerificoInhabilitacion(1, m_derechos))
        return;
    m_reporte = ReportesSQL::Reporte();
    m_reporte.usuario = usuarioActual();
    empiezoDefinicion(false);
}

// A copy counts as a new report, so it asks for the same right as Nuevo. The number goes back to 0
// and the owner to the current user, so that the save does not go out under the identity of the
// report copied.
void FRMReportesSQL::Copiar()
{
    ReportesSQL::Reporte r;
    if (RutinasGenerales::VerificoInhabilitacion(1, m_derechos) || !leoActual(r))
        return;
    m_reporte = r;
    m_reporte.numero = 0;
    m_reporte.usuario = usuarioActual();
    empiezoDefinicion(false);
}

void FRMReportesSQL::Modificar()
{
    // A user who may run but not modify runs the report instead.
    if (m_derechos.mid(2, 1) == QLatin1String("S") && m_derechos.mid(3, 1) != QLatin1String("S")) {
        AbroEjecucion();
        return;
    }
    if (RutinasGenerales::VerificoInhabilitacion(3, m_derechos))
        return;
    ReportesSQL::Reporte r;
    // A row still listed may have no report behind it any more; the message names it by the user
    // and number the grid shows. With no current row there is nothing to say.
    if (!leoActual(r)) {
        const int fila = m_lista->FilaActual();
        if (fila >= 0)
            Dialogos::MsgBox(ReportesSQL::Inexistente(m_lista->Texto(fila, 0).trimmed(),
                                                      m_lista->Texto(fila, 1).toInt()),
                             Dialogos::Icono::Exclamacion, QStringLiteral("Leyendo Reporte SQL"));
        return;
    }
    m_reporte = r;
    empiezoDefinicion(true);
}

// Reads the report before asking, so the question and the deletion both use what is stored and not
// the text of the grid. The default answer is No.
void FRMReportesSQL::Eliminar()
{
    ReportesSQL::Reporte r;
    if (RutinasGenerales::VerificoInhabilitacion(2, m_derechos) || !leoActual(r))
        return;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el Reporte SQL ") +
                             QString::number(r.numero) + QStringLiteral(" del Usuario ") +
                             r.usuario,
                         Dialogos::Icono::Pregunta, kTituloReportes, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    ReportesSQL::Elimino(r);
    refrescoLista();
}

// A new line opens on the first row past those in use, and with all kLineas taken it does nothing.
// Changes stay in m_reporte until Aceptar.
void FRMReportesSQL::EditoLinea(bool nueva)
{
    const int fila = nueva ? m_reporte.cantidad : m_lineas->FilaActual();
    if (fila < 0 || fila >= ReportesSQL::kLineas)
        return;
    FRMReportesSQLItems dialogo(m_reporte.lineas[std::size_t(fila)], this);
    if (AlAbrirLinea())
        AlAbrirLinea()(dialogo);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const ReportesSQL::Linea &actual = m_reporte.lineas[std::size_t(fila)];
    // Taken before the line is overwritten, since it decides both the place and the count. With 3
    // lines in use, editing a blank row 7 stores the text in row 3, raises the count to 4 and
    // moves to row 4, ready for the next; editing filled row 1 stores it there and stays on it.
    const bool tenia = !(actual.concepto.trimmed().isEmpty() && actual.sql1.trimmed().isEmpty() &&
                         actual.sql2.trimmed().isEmpty());
    const int destino = tenia ? fila : m_reporte.cantidad;
    if (destino >= ReportesSQL::kLineas)
        return;
    m_reporte.lineas[std::size_t(destino)] = dialogo.Resultado();
    if (!tenia)
        ++m_reporte.cantidad;
    muestroLineas();
    m_lineas->setFilaActual(std::min(destino + (tenia ? 0 : 1), ReportesSQL::kLineas - 1));
}

// Needs a first statement on the current row. The lines are blanked in place, so the others keep
// their positions, and the database is untouched until the report is saved.
void FRMReportesSQL::EliminoLineas()
{
    const int fila = m_lineas->FilaActual();
    if (fila < 0 || m_reporte.lineas[std::size_t(fila)].sql1.trimmed().isEmpty())
        return;
    if (Dialogos::MsgBox(
            QStringLiteral("Está seguro que desea eliminar el(los) item(s) seleccionado(s) ?"),
            Dialogos::Icono::Pregunta, kTituloReportes, Dialogos::Botones::SiNo,
            Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // The current row goes first and the selected ones are added without repeating it, so it is
    // emptied even when it is not part of the selection.
    QList<int> filas{fila};
    for (int f : m_lineas->FilasSeleccionadas())
        if (!filas.contains(f))
            filas << f;
    for (int f : filas)
        m_reporte.lineas[std::size_t(f)] = {};
    muestroLineas();
}

// Both the owner and the title are required. When one is missing, the focus goes to its field and
// nothing is saved.
void FRMReportesSQL::Aceptar()
{
    // Only the supervisor chooses the owner of a new report; anyone else owns his own.
    if (m_usuario->isEnabled())
        m_reporte.usuario = m_usuario->currentText().left(8).trimmed();
    m_reporte.titulo = m_titulo->text().trimmed();
    if (m_reporte.usuario.isEmpty()) {
        m_tabs->setCurrentIndex(1);
        m_usuario->setFocus();
        return;
    }
    if (m_reporte.titulo.isEmpty()) {
        m_tabs->setCurrentIndex(1);
        m_titulo->setFocus();
        return;
    }
    // The lines emptied in place count no longer.
    int usadas = 0;
    for (int i = 0; i < ReportesSQL::kLineas; ++i)
        if (!m_reporte.lineas[std::size_t(i)].concepto.trimmed().isEmpty())
            usadas = i + 1;
    m_reporte.cantidad = std::max(m_reporte.cantidad, usadas);
    bool releer = false;
    if (ReportesSQL::Grabo(m_reporte, &releer)) {
        vuelvoALaLista();
        return;
    }
    // A refused save keeps what was typed, unless the user asked for the report as it is now
    // (gone meanwhile, the list shows that it is).
    if (!releer)
        return;
    ReportesSQL::Reporte actual;
    if (!ReportesSQL::Leo(m_reporte.usuario, m_reporte.numero, actual)) {
        vuelvoALaLista();
        return;
    }
    m_reporte = actual;
    muestroReporte();
}

// Shows the report ready to run, with "Ejecutar" in each cell whose statement will be run. It
// reads the report again, so the run uses what is stored and not an edition left unsaved.
void FRMReportesSQL::AbroEjecucion()
{
    ReportesSQL::Reporte r;
    if (RutinasGenerales::VerificoInhabilitacion(4, m_derechos) || !leoActual(r))
        return;
    m_reporte = r;
    // Going through 0 rows drops the old items, and with them the results, tooltips and colours of
    // the report run before.
    m_resultados->setRowCount(0);
    m_resultados->setRowCount(r.cantidad);
    for (int i = 0; i < r.cantidad; ++i) {
        const ReportesSQL::Linea &l = r.lineas[std::size_t(i)];
        pongoCelda(*m_resultados, i, 0, l.concepto);
        pongoCelda(*m_resultados, i, 1,
                   ReportesSQL::SeEjecuta(l.sql1) ? QStringLiteral("Ejecutar") : QString());
        pongoCelda(*m_resultados, i, 2,
                   ReportesSQL::SeEjecuta(l.sql2) ? QStringLiteral("Ejecutar") : QString());
    }
    m_resultados->setWindowTitle(r.titulo);
    m_tabs->setTabEnabled(2, true);
    m_tabs->setCurrentIndex(2);
    m_tabs->setTabEnabled(0, false);
    m_tabs->setTabEnabled(1, false);
    m_ejecutar->setEnabled(true);
    m_ejecutar->setFocus();
}

void FRMReportesSQL::Ejecutar()
{
    // The wildcards count the period from its first day: a reversed one is not run.
    if (!RutinasGenerales::ControloRangoFechas(m_desde->Valor(), m_hasta->Valor())) {
        RutinasGenerales::DoyFoco(m_hasta);
        return;
    }
    // Events are processed during the run, so the button stays disabled until the end to keep a
    // second run from starting inside this one. m_ejecutando makes Cancelar ask for a stop instead
    // of leaving the tab.
    m_ejecutar->setEnabled(false);
    m_ejecutando = true;
    m_pedidoDeParar = false;
    const QDate desde = m_desde->Valor(), hasta = m_hasta->Valor();
    // First pass: puts every row back to pending before anything runs, so that no result of an
    // earlier run mixes with the new ones. The wildcards of the concept are replaced only when the
    // line has something to run; otherwise it shows as written.
    for (int i = 0; i < m_reporte.cantidad; ++i) {
        const ReportesSQL::Linea &l = m_reporte.lineas[std::size_t(i)];
        const bool alguna = ReportesSQL::SeEjecuta(l.sql1) || ReportesSQL::SeEjecuta(l.sql2);
        pongoCelda(*m_resultados, i, 0,
                   alguna ? ComodinesSQL::Sustituyo(l.concepto, ComodinesSQL::Destino::Titulo,
                                                    desde, hasta, QDate::currentDate())
                          : l.concepto);
        for (int c = 1; c <= 2; ++c) {
            pongoCelda(*m_resultados, i, c,
                       ReportesSQL::SeEjecuta(c == 1 ? l.sql1 : l.sql2) ? QStringLiteral("Ejecutar")
                                                                        : QString());
            // pongoCelda has just made sure the item exists. An earlier error would otherwise
            // leave its tooltip and its red here.
            m_resultados->item(i, c)->setToolTip({});
            m_resultados->item(i, c)->setForeground(palette().text());
        }
    }
    bool interrumpido = false;
    int linea = 0;
    for (; linea < m_reporte.cantidad; ++linea) {
        // Lets the window repaint and the Cancelar click arrive. The request is looked at only
        // between lines, so a line already started finishes both its statements before the
        // question appears.
        Sistema::DejoProcesarEventos();
        if (m_pedidoDeParar) {
            if (Dialogos::ConfirmoCancelarProceso(kTituloReportes)) {
                interrumpido = true;
                break;
            }
            // The user chose to go on: without clearing the request, the question would come back
            // on every line.
            m_pedidoDeParar = false;
        }
        const ReportesSQL::Linea &l = m_reporte.lineas[std::size_t(linea)];
        for (int c = 1; c <= 2; ++c) {
            const QString &s = c == 1 ? l.sql1 : l.sql2;
            if (!ReportesSQL::SeEjecuta(s))
                continue;
            pongoCelda(*m_resultados, linea, c, QStringLiteral("Ejecutando"));
            m_resultados->setCurrentCell(linea, c);
            QString error;
            const std::optional<double> valor =
                ReportesSQL::Ejecuto(s, desde, hasta, DatosGenerales.DecimalImporte, error);
            QTableWidgetItem *item = m_resultados->item(linea, c);
            // Three outcomes: a value is shown with 2 decimals in the user's locale, so 1234.5 may
            // read "1.234,50"; an error turns the cell red with its text in the tooltip; neither
            // leaves it blank. An error does not stop the run, and the next statement follows.
            if (valor) {
                item->setText(QLocale().toString(*valor, 'f', 2));
            } else if (!error.isEmpty()) {
                item->setText(QStringLiteral("Error"));
                item->setToolTip(error);
                item->setForeground(Qt::red);
            } else {
                item->setText({});
            }
        }
    }
    // "linea" is the first line not run. Stopped at 2 out of 5, rows 0 and 1 keep their results
    // and the pending cells of rows 2 to 4 become "Cancelado"; cells with nothing to run stay
    // blank.
    if (interrumpido)
        for (int i = linea; i < m_reporte.cantidad; ++i)
            for (int c = 1; c <= 2; ++c)
                if (m_resultados->item(i, c)->text() == QLatin1String("Ejecutar"))
                    m_resultados->item(i, c)->setText(QStringLiteral("Cancelado"));
    m_ejecutando = false;
    Dialogos::MsgBox(interrumpido ? QStringLiteral("Proceso Interrumpido")
                                  : QStringLiteral("Proceso Terminado"),
                     Dialogos::Icono::Informacion, kTituloReportes);
    m_ejecutar->setEnabled(true);
}

// The same button has three meanings: during a run it only leaves a request, which Ejecutar picks
// up at the next line; on the list it closes the window; in the other tabs it goes back to the
// list, dropping what was not saved.
void FRMReportesSQL::Cancelar()
{
    if (m_ejecutando) {
        m_pedidoDeParar = true;
        return;
    }
    if (m_tabs->currentIndex() == 0) {
        close();
        return;
    }
    vuelvoALaLista();
}

// Insert, Enter and Delete do on each grid what its menu offers. A key used here returns true so
// that the grid does not act on it as well; the rest follow their normal way.
bool FRMReportesSQL::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (objeto == m_lista) {
        if (tecla == Qt::Key_Insert)
            Nuevo();
        else if (enter)
            Modificar();
        else if (tecla == Qt::Key_Delete)
            Eliminar();
        else
            return QWidget::eventFilter(objeto, evento);
        return true;
    }
    if (objeto == m_lineas->Vista()) {
        if (tecla == Qt::Key_Insert)
            EditoLinea(true);
        else if (enter)
            EditoLinea(false);
        else if (tecla == Qt::Key_Delete)
            EliminoLineas();
        else
            return QWidget::eventFilter(objeto, evento);
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
