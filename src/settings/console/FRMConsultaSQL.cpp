/*
 * Builds the SQL console window and drives its five tabs: statement, history, table structure,
 * connected users and schema upgrade. A statement typed, picked from the history or composed from
 * the structure tab ends up in the same editor, and Ejecutar sends it either to consulto, which
 * shows rows under a read-only guard, or to cambio, which asks first and then runs it on the other
 * connection. The structure grids follow the selected table, and the table list is reloaded after
 * changes. The history is held in memory while the window is open and written when it closes. User
 * rights, read once at construction, disable buttons and tabs.
 */
#include "FRMConsultaSQL.h"

#include "BrowseGrid.h"
#include "ComodinesSQL.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "GrillaArreglo.h"
#include "LecturaSegura.h"
#include "MDIMenuPrincipal.h"
#include "MenuABM.h"
#include "ModeloGrilla.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrillaArreglo.h"
#include "Sistema.h"
#include "VersionesEsquema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Consultas SQL");
const QString kAgregar = QStringLiteral("Agregar Campos");

// A grid of texts over its lines, read-only, its columns as given.
GrillaArreglo *grillaDeTextos(const QString &nombre, const QStringList &titulos,
                              ArregloLineas &lineas, QWidget *padre)
{
    auto *g = new GrillaArreglo(padre);
    g->setObjectName(nombre);
    for (const QString &t : titulos)
        g->AgregoColumna({.Caption = t, .Width = 1800});
    g->setSoloLectura(true);
    g->Vista()->horizontalHeader()->setStretchLastSection(true);
    // No rows yet, but one column per title: lleno keeps this column count each time it resizes
    // the lines.
    lineas.Redimensiono(0, int(titulos.size()));
    g->Enlazo(&lineas);
    return g;
}

// The rows given into the grid's lines, shown.
void lleno(GrillaArreglo &g, ArregloLineas &lineas, const QList<QStringList> &filas)
{
    // The width comes from the lines and not from the rows given, so extra texts in a row are
    // ignored and missing ones leave blank cells. An empty list clears the grid.
    lineas.Redimensiono(int(filas.size()), lineas.Columnas());
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < filas[f].size() && c < lineas.Columnas(); ++c)
            lineas(f, c) = filas[f][c];
    // Bound again because the number of rows may have changed; the history grid, whose size is
    // fixed, gets by with a refresh.
    g.Enlazo(&lineas);
}

// The kind of a column as the structure tab names it.
QString tipoDeCampo(const QSqlField &f)
{
    // Judged by the Qt type the driver reports, not by the declared SQL type, so a column that the
    // driver delivers as text shows as Alfanumérico whatever its declaration. Auto-numbering is
    // looked at only for the signed integer types.
    switch (f.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return f.isAutoValue() ? QStringLiteral("Autonumérico") : QStringLiteral("Entero");
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return QStringLiteral("Entero sin signo");
    case QMetaType::Float:
        return QStringLiteral("Simple precisión");
    case QMetaType::Double:
        return QStringLiteral("Doble precisión");
    case QMetaType::Bool:
        return QStringLiteral("Boolean");
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return QStringLiteral("Fecha/Hora");
    case QMetaType::QString:
        return QStringLiteral("Alfanumérico");
    case QMetaType::QByteArray:
        return QStringLiteral("Binario longitud variable");
    default:
        return QStringLiteral("Indefinido");
    }
}

QString mensajeDeError(const ErrorBaseDatos &e)
{
    return QStringLiteral("Error Nº: ") + QString::number(e.Number) + QStringLiteral("\n\n") +
           e.Description;
}

} // namespace

// The order matters: the pages and date fields must exist before the signals are connected and the
// data loaded, and the rights are applied last, over the finished controls.
FRMConsultaSQL::FRMConsultaSQL(QWidget *parent) : QWidget(parent), m_tabs(new QTabWidget(this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConsultaSQL"));
    setWindowTitle(kTitulo);
    m_tabs->setObjectName(QStringLiteral("TABDatos"));
    // The order of these captions fixes the tab indexes used elsewhere: 0 is the page that
    // statements are sent back to, and aplicoDerechos matches tabs 1 to 4 with positions in the
    // rights string.
    const char *const titulos[] = {"&Sentencia SQL", "&Ultimas Sentencias",
                                   "&Tablas, Campos e Indices", "Usuari&os Conectados",
                                   "&Agregar Campos"};
    for (const char *t : titulos) {
        auto *pagina = new QWidget(m_tabs);
        m_tabs->addTab(pagina, QString::fromUtf8(t));
    }
    armoSentencia(m_tabs->widget(0));
    armoHistorial(m_tabs->widget(1));
    armoEstructura(m_tabs->widget(2));
    armoConectados(m_tabs->widget(3));
    armoAgregar(m_tabs->widget(4));

    m_fechas = new QWidget(this);
    m_fechas->setObjectName(QStringLiteral("PNLFechas"));
    m_desde = new EditFecha(m_fechas);
    m_desde->setObjectName(QStringLiteral("TXTDesdeFecha"));
    m_hasta = new EditFecha(m_fechas);
    m_hasta->setObjectName(QStringLiteral("TXTHastaFecha"));
    auto *fechas = new QHBoxLayout(m_fechas);
    fechas->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Desde Fecha"), m_desde, m_fechas));
    fechas->addWidget(m_desde);
    fechas->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Hasta Fecha"), m_hasta, m_fechas));
    fechas->addWidget(m_hasta);
    fechas->addStretch();
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *pie = new QHBoxLayout;
    pie->addWidget(m_fechas, 1);
    pie->addWidget(m_cancelar);
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(m_tabs, 1);
    principal->addLayout(pie);

    // Both dates start at today, so the period is a valid one-day range before the user touches
    // it.
    for (EditFecha *d : {m_desde, m_hasta}) {
        d->setValor(QDate::currentDate());
        RutinasGenerales::PreparoFecha(*this, *d, m_cancelar, Dialogos::Icono::Exclamacion);
    }
    connect(m_cancelar, &QPushButton::clicked, this, &QWidget::close);
    // Connected only after the pages were added, since adding the first page to an empty
    // QTabWidget already emits currentChanged. The dates serve statements alone, so they are
    // enabled just on tab 0. The table list is reloaded here when Agregar has marked it as out of
    // date.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        m_fechas->setEnabled(tab == 0);
        if (!m_tablasCargadas)
            CargoTablas();
    });

    RutinasGenerales::InicializoFormulario(this);
    // Leo fills the history slots and also hands back the text that was in the editor at the last
    // close, which becomes the starting text.
    QString ultima;
    m_historial.Leo(ultima);
    m_sql->setPlainText(ultima);
    muestroHistorial();
    CargoTablas();
    // The upgrade belongs to the program itself: the consolidator, which shares this window,
    // offers no versions.
    if (Sistema::aplicacionActual().EXEName.toUpper() == QLatin1String("TMOX7"))
        for (int i = 0; i < VersionesEsquema::kVersiones; ++i)
            m_versiones->addItem(VersionesEsquema::LineaVersion(i) +
                                 VersionesEsquema::ActualizacionControla(
                                     VersionesEsquema::Catalogo()[std::size_t(i)].codigo));
    CargoLasEmpresas();
    // With no versions listed there is nothing to run, so the whole upgrade page is disabled even
    // though the companies are still loaded.
    const bool conVersiones = m_versiones->count() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{m_versiones, m_empresas, m_agregar})
        w->setEnabled(conVersiones);
    aplicoDerechos();
}

FRMConsultaSQL::~FRMConsultaSQL() = default;

void FRMConsultaSQL::armoSentencia(QWidget *tab)
{
    m_sql = new QPlainTextEdit(tab);
    m_sql->setObjectName(QStringLiteral("TXTSQL"));
    m_tabla = new BrowseGrid(tab);
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_comodines = new QComboBox(tab);
    m_comodines->setObjectName(QStringLiteral("COMComodines"));
    // The item reads "code;title", the title without its first five characters. The part before
    // the ";" is what the editor's right click copies, so the separator has to stay.
    for (const ComodinesSQL::Comodin &c : ComodinesSQL::Comodines())
        m_comodines->addItem(c.codigo + QLatin1Char(';') + c.titulo.mid(5));
    m_ejecutar = new QPushButton(QStringLiteral("&Ejecutar"), tab);
    m_ejecutar->setObjectName(QStringLiteral("CMDEjecutar"));
    m_guardar = new QPushButton(QStringLiteral("&Guardar"), tab);
    m_guardar->setObjectName(QStringLiteral("CMDGuardar"));
    auto *g = new QGridLayout(tab);
    g->addWidget(m_sql, 0, 0, 1, 4);
    g->addWidget(RutinasGenerales::Rotulo(QStringLiteral("Comodines"), m_comodines, tab), 1, 0);
    g->addWidget(m_comodines, 1, 1);
    g->addWidget(m_ejecutar, 1, 2);
    g->addWidget(m_guardar, 1, 3);
    g->addWidget(m_tabla, 2, 0, 1, 4);
    g->setRowStretch(2, 1);
    m_estado.grilla = m_tabla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = QStringLiteral("Consultas SQL");
    connect(m_ejecutar, &QPushButton::clicked, this, &FRMConsultaSQL::Ejecutar);
    connect(m_guardar, &QPushButton::clicked, this, &FRMConsultaSQL::GuardoSQL);
    // The custom policy replaces the editor's standard context menu: a right click copies the
    // chosen wildcard to the clipboard, with a space on each side, and leaves the text as it is.
    // The user still has to paste it.
    m_sql->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_sql, &QWidget::customContextMenuRequested, this, [this] {
        const QString item = m_comodines->currentText();
        if (!item.isEmpty())
            QApplication::clipboard()->setText(
                QLatin1Char(' ') + item.section(QLatin1Char(';'), 0, 0) + QLatin1Char(' '));
    });
    connect(m_tabla, &BrowseGrid::MenuPedido, this, [this] {
        // The console mode object covers the whole menu action, as it does for the statement's own
        // run in consulto.
        ModoConsultaSQL consola;
        RutinasGrilla::ProcesoMenuGrilla(*this, m_estado);
    });
}

void FRMConsultaSQL::armoHistorial(QWidget *tab)
{
    m_ultimas = new GrillaArreglo(tab);
    m_ultimas->setObjectName(QStringLiteral("UltimasSQL"));
    m_ultimas->AgregoColumna({.Caption = QStringLiteral("Nro."), .Width = 600});
    m_ultimas->AgregoColumna({.Caption = QStringLiteral("Sentencia"), .Width = 9000});
    m_ultimas->setSoloLectura(true);
    m_ultimas->Vista()->horizontalHeader()->setStretchLastSection(true);
    // The history has a fixed number of rows, one per slot, blank ones included. The lines are
    // bound once here, and muestroHistorial only rewrites their texts, so a grid row number is
    // also the slot index.
    m_textosHistorial.Redimensiono(ConsolaSQL::Historial::kSlots, 2);
    m_ultimas->Enlazo(&m_textosHistorial);
    auto *rotulo = new QLabel(
        QStringLiteral("Con Doble Click sobre la fila deseada se podrá ejecutar la sentencia "),
        tab);
    auto *v = new QVBoxLayout(tab);
    v->addWidget(rotulo);
    v->addWidget(m_ultimas, 1);
    // A double click only loads the statement into the editor; running it stays a separate step.
    connect(m_ultimas->Vista(), &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { CargoDeHistorial(i.row()); });
    connect(m_ultimas, &GrillaArreglo::ClicDerecho, this, &FRMConsultaSQL::menuDelHistorial);
    // Lets eventFilter see Delete and Enter before the table view handles them.
    m_ultimas->Vista()->installEventFilter(this);
}

void FRMConsultaSQL::armoEstructura(QWidget *tab)
{
    m_tablas = grillaDeTextos(QStringLiteral("TBLTablas"), {QStringLiteral("Tablas")},
                              m_textosTablas, tab);
    m_campos = grillaDeTextos(QStringLiteral("TBLCampos"),
                              {QStringLiteral("Campo"), QStringLiteral("Tipo"),
                               QStringLiteral("Longitud"), QStringLiteral("Descripción")},
                              m_textosCampos, tab);
    // Several fields can be marked at once; ArmarSQL turns the marked rows into the column list.
    m_campos->Vista()->setSelectionMode(QAbstractItemView::MultiSelection);
    // Column 3 is the description, counting from 0.
    m_campos->setAyudaEnColumnas({3});
    m_indices = grillaDeTextos(
        QStringLiteral("TBLIndices"),
        {QStringLiteral("Indice"), QStringLiteral("Campo"), QStringLiteral("Primaria")},
        m_textosIndices, tab);
    m_rotuloTablas = new QLabel(QStringLiteral("Tablas:"), tab);
    m_rotuloTablas->setObjectName(QStringLiteral("Label1"));
    m_rotuloCampos = new QLabel(QStringLiteral("Campos:"), tab);
    m_rotuloCampos->setObjectName(QStringLiteral("Label2"));
    m_rotuloIndices = new QLabel(QStringLiteral("Indices:"), tab);
    m_rotuloIndices->setObjectName(QStringLiteral("Label3"));
    auto *g = new QGridLayout(tab);
    g->addWidget(m_rotuloTablas, 0, 0);
    g->addWidget(m_rotuloCampos, 0, 1);
    // The table list spans three rows, beside the fields, the index caption and the index grid.
    g->addWidget(m_tablas, 1, 0, 3, 1);
    g->addWidget(m_campos, 1, 1);
    g->addWidget(m_rotuloIndices, 2, 1);
    g->addWidget(m_indices, 3, 1);
    // The connection is made to the selection model the view has now. A Qt view creates a new one
    // when it is given another model, so this relies on later Enlazo calls leaving the view's
    // model in place.
    connect(m_tablas->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] {
                CargoCampos(tablaActual());
                CargoIndices(tablaActual());
            });
    // "O" asks ArmarSQL for every column of the table under the cursor.
    connect(m_tablas->Vista(), &QTableView::doubleClicked, this,
            [this] { ArmarSQL(QStringLiteral("O")); });
    // Both grids share one menu; the flag says whether its second item builds a count of rows
    // (tables) or a query of the marked columns (fields).
    connect(m_tablas, &GrillaArreglo::ClicDerecho, this, [this] { menuDeEstructura(false); });
    connect(m_campos, &GrillaArreglo::ClicDerecho, this, [this] { menuDeEstructura(true); });
    // A typed letter moves to the next name that starts with it.
    for (GrillaArreglo *g : {m_tablas, m_campos})
        g->Vista()->installEventFilter(this);
}

void FRMConsultaSQL::armoConectados(QWidget *tab)
{
    m_conectados = grillaDeTextos(QStringLiteral("TBLConectados"),
                                  {QStringLiteral("Computadora"), QStringLiteral("Usuario"),
                                   QStringLiteral("Conectado"), QStringLiteral("Estado")},
                                  m_textosConectados, tab);
    m_rotuloConectados = new QLabel(QStringLiteral("Conexiones:"), tab);
    m_rotuloConectados->setObjectName(QStringLiteral("Label5"));
    auto *refrescar = new QPushButton(QStringLiteral("&Refrescar"), tab);
    refrescar->setObjectName(QStringLiteral("CMDRefrescar"));
    auto *v = new QVBoxLayout(tab);
    v->addWidget(m_rotuloConectados);
    v->addWidget(m_conectados, 1);
    v->addWidget(refrescar, 0, Qt::AlignRight);
    // The list is filled only on request: nothing loads it when the window opens or the tab is
    // entered.
    connect(refrescar, &QPushButton::clicked, this, &FRMConsultaSQL::ReturnUserRoster);
}

void FRMConsultaSQL::armoAgregar(QWidget *tab)
{
    m_versiones = new QListWidget(tab);
    m_versiones->setObjectName(QStringLiteral("LSTCampos"));
    m_versiones->setSelectionMode(QAbstractItemView::MultiSelection);
    m_empresas = new QListWidget(tab);
    m_empresas->setObjectName(QStringLiteral("LSTEmpresas"));
    m_empresas->setSelectionMode(QAbstractItemView::MultiSelection);
    m_enProceso = new QLabel(tab);
    m_enProceso->setObjectName(QStringLiteral("LABEL6"));
    m_agregar = new QPushButton(QStringLiteral("A&gregar los campos seleccionados en la base de "
                                               "datos para las empresas seleccionadas"),
                                tab);
    m_agregar->setObjectName(QStringLiteral("CMDAgregar"));
    auto *v = new QVBoxLayout(tab);
    v->addWidget(new QLabel(QStringLiteral("Seleccione los campos a agregar a la base de datos "
                                           "según el concepto o versión del sistema."),
                            tab));
    v->addWidget(m_versiones, 1);
    v->addWidget(new QLabel(QStringLiteral("Seleccione las empresas a las cuales desea agregar "
                                           "los campos seleccionados."),
                            tab));
    v->addWidget(m_empresas, 1);
    v->addWidget(m_enProceso);
    v->addWidget(m_agregar);
    m_empresas->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click inverts the selection: with only the first of three companies selected, it
    // leaves the second and third selected. Done twice, it restores the original choice.
    connect(m_empresas, &QWidget::customContextMenuRequested, this, [this] {
        for (int i = 0; i < m_empresas->count(); ++i)
            m_empresas->item(i)->setSelected(!m_empresas->item(i)->isSelected());
    });
    connect(m_agregar, &QPushButton::clicked, this, &FRMConsultaSQL::Agregar);
}

// An "S" in a position of the rights string bars that action. The string is read when the window
// is built, for the company open at that time; the upgrade checks position 7 again inside each
// company it opens.
void FRMConsultaSQL::aplicoDerechos()
{
    QString usuario;
    const QString d =
        RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("CQ"), PerfilUsuario);
    // Positions count from 1: in "NNSNNNN" position 3 is index 2, so saving is barred. A position
    // beyond the end of the string reads as empty and bars nothing.
    const auto barrada = [&d](int posicion) {
        return d.mid(posicion - 1, 1) == QLatin1String("S");
    };
    m_sql->setReadOnly(barrada(1));
    m_ejecutar->setEnabled(!barrada(2));
    m_guardar->setEnabled(!barrada(3));
    // Tabs 1 to 4 answer to positions 4 to 7, hence the offset of 3. Tab 0 can't be disabled as a
    // whole; positions 1 to 3 act on its editor and buttons.
    for (int tab = 1; tab <= 4; ++tab)
        if (barrada(tab + 3))
            m_tabs->setTabEnabled(tab, false);
}

// Serves queries only. A changing text goes to EjecutoCambios as typed, because the replacement is
// done there for each statement after the split.
QString FRMConsultaSQL::AnalizaSentencia(const QString &sentencia) const
{
    return ComodinesSQL::Sustituyo(sentencia, ComodinesSQL::Destino::Sentencia, m_desde->Valor(),
                                   m_hasta->Valor(), QDate::currentDate());
}

void FRMConsultaSQL::Ejecutar()
{
    const QString texto = m_sql->toPlainText().trimmed();
    // The trimmed text goes back to the editor, so what the user sees is what is checked and run.
    m_sql->setPlainText(texto);
    // The wildcards count the period from its first day: a statement that uses them does not
    // run on a reversed one.
    if (ComodinesSQL::TieneComodines(texto) &&
        !RutinasGenerales::ControloRangoFechas(m_desde->Valor(), m_hasta->Valor())) {
        // The cursor goes to the end date for correction, and neither the grid nor the data has
        // been touched yet.
        RutinasGenerales::DoyFoco(m_hasta);
        return;
    }
    // The "@@" prefix alone chooses the path, so a DELETE typed without it goes to consulto and is
    // refused there.
    if (ConsolaSQL::EsCambio(texto))
        cambio(texto);
    else
        consulto(texto);
    m_sql->setFocus();
}

void FRMConsultaSQL::consulto(const QString &texto)
{
    // The check looks at the text as typed, before the wildcards are replaced.
    const QString rechazo = ConsolaSQL::ControloConsulta(texto);
    if (!rechazo.isEmpty()) {
        Dialogos::MsgBox(rechazo, Dialogos::Icono::Informacion, kTitulo);
        return;
    }
    const QString sentencia = AnalizaSentencia(texto);
    const Sistema::RelojDeArena reloj;
    clsConexion &cn = *ConexionGestionData;
    // A previous changing statement leaves the grid disabled, so each query enables it again.
    m_tabla->setEnabled(true);
    // The columns of the previous result are removed first, always the one at index 0 because the
    // rest move up. This happens before the new statement opens, so a failed query does not bring
    // the old columns back.
    while (m_tabla->CantidadColumnas() > 0)
        m_tabla->QuitoColumna(0);
    // What the user typed opens only while the connection refuses writes, whatever the
    // statement holds beyond the words refused above.
    ModoConsultaSQL consola;
    LecturaSegura::SoloLectura soloLectura(cn);
    // Without the read-only state the statement isn't opened at all.
    if (!soloLectura.Listo())
        return;
    auto modelo = std::make_unique<ModeloGrilla>(cn);
    modelo->setDesempate(std::nullopt);
    if (!modelo->Abro(sentencia)) {
        Dialogos::MsgBox(RutinasBaseDatos::MensajeError(cn.Error()), Dialogos::Icono::Critico,
                         QStringLiteral("Abrir Recordset"));
        return;
    }
    // Set only after the statement has opened, and with its wildcards already replaced, so the
    // grid's menu works from the text that produced the rows shown.
    m_estado.select = sentencia;
    // Ownership of the model passes to the grid.
    m_tabla->Enlazo(std::move(modelo));
}

void FRMConsultaSQL::cambio(const QString &texto)
{
    const QString pregunta = QString(17, QLatin1Char(' ')) +
                             QStringLiteral("!!! IMPORTANTE !!!\n\nEstá seguro que desea ejecutar "
                                            "esta sentencia, si la ejecuta los cambios realizados "
                                            "no podrán ser anulados.\n\nEsta sentencia no "
                                            "devuelve registros.\n");
    // No is the default answer, so pressing Enter by habit changes nothing.
    if (Dialogos::MsgBox(pregunta, Dialogos::Icono::Informacion, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // The grid releases its rows before the tables beneath them change, and stays disabled until
    // the next query, since this kind of statement returns none.
    m_tabla->Enlazo(nullptr);
    m_tabla->setEnabled(false);
    qint32 total = 0;
    bool bien = false;
    {
        const Sistema::RelojDeArena reloj;
        bien = ConsolaSQL::EjecutoCambios(texto, m_desde->Valor(), m_hasta->Valor(),
                                          *ConexionGestion, total);
        // Reloaded even when a statement failed: on the path without a transaction, statements
        // that ran before the failing one may already have created or dropped tables.
        CargoTablas();
    }
    // Nothing is said here on failure, because the failing statement has already shown its own
    // message. The number is the sum over all statements of the text.
    if (bien)
        Dialogos::MsgBox(QStringLiteral("Proceso Terminado.\n\nRegistros afectados = ") +
                             QString::number(total),
                         Dialogos::Icono::Informacion, kTitulo);
}

// Stores in memory only; the registry is written in closeEvent. A repeated or blank text changes
// nothing, and the grid is simply redrawn.
void FRMConsultaSQL::GuardoSQL()
{
    m_historial.Guardo(m_sql->toPlainText());
    muestroHistorial();
}

void FRMConsultaSQL::muestroHistorial()
{
    // Slots count from 0 and the numbers shown from 1, as in the registry names.
    for (int i = 0; i < ConsolaSQL::Historial::kSlots; ++i) {
        m_textosHistorial(i, 0) = QString::number(i + 1);
        m_textosHistorial(i, 1) = m_historial.Sentencia(i);
    }
    m_ultimas->Refresco();
    // Statements can hold several lines, so the row heights are fitted again after every change.
    m_ultimas->Vista()->resizeRowsToContents();
}

void FRMConsultaSQL::menuDelHistorial()
{
    const int fila = m_ultimas->FilaActual();
    // FilaActual may be outside the slots when no row is current, so the range is tested before
    // the slot is read.
    const bool hay = fila >= 0 && fila < ConsolaSQL::Historial::kSlots &&
                     !m_historial.Sentencia(fila).trimmed().isEmpty();
    // The menu is the common one with its first two items renamed; the answers keep that menu's
    // own letters, so "N" here means run and "E" delete.
    const QString opcion = MenuABM::Muestro(QCursor::pos(), hay, [hay](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        items.at(0)->setText(QStringLiteral("Ejecutar"));
        items.at(1)->setText(QStringLiteral("Eliminar"));
        // Assumes that the menu has at least five items; those from the third on are hidden, as
        // they have no meaning for a statement.
        for (int i = 0; i < 5; ++i) {
            items.at(i)->setEnabled(hay);
            items.at(i)->setVisible(i < 2);
        }
    });
    if (opcion == QLatin1String("N")) {
        // Ejecutar reads the editor, so the statement must be loaded there before it is called.
        CargoDeHistorial(fila);
        m_ejecutar->setFocus();
        Ejecutar();
    } else if (opcion == QLatin1String("E")) {
        EliminoDeHistorial(fila);
    }
}

void FRMConsultaSQL::CargoDeHistorial(int fila)
{
    // Blank slots are ignored, so a double click or Enter on an empty row does not wipe the text
    // in the editor.
    if (fila < 0 || fila >= ConsolaSQL::Historial::kSlots ||
        m_historial.Sentencia(fila).trimmed().isEmpty())
        return;
    m_sql->setPlainText(m_historial.Sentencia(fila));
    m_tabs->setCurrentIndex(0);
    m_sql->setFocus();
}

void FRMConsultaSQL::EliminoDeHistorial(int fila)
{
    if (fila < 0 || fila >= ConsolaSQL::Historial::kSlots ||
        m_historial.Sentencia(fila).trimmed().isEmpty())
        return;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar la sentencia"),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // The slot is emptied in place and the following ones don't move up, so the others keep their
    // numbers. Guardo will use the first such gap for the next new statement.
    m_historial.Elimino(fila);
    muestroHistorial();
    m_ultimas->setFocus();
}

void FRMConsultaSQL::menuDeEstructura(bool enCampos)
{
    MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    QMenu *menu =
        principal != nullptr ? principal->MenuContextual(QStringLiteral("PopUpGrilla")) : nullptr;
    // With no main window, or no such menu in it, a right click simply does nothing.
    if (menu == nullptr)
        return;
    // Decides which items are enabled: the whole-table items need a current table, while the item
    // for marked columns needs a current field row with a name.
    const bool hayTabla = !tablaActual().isEmpty();
    const int fila = m_campos->FilaActual();
    const bool hayCampo = fila >= 0 && fila < m_campos->CantidadFilas() &&
                          !m_campos->Texto(fila, 0).trimmed().isEmpty();
    // Only the first two items, re-captioned for the time the menu is open.
    const QList<QAction *> items = menu->actions();
    // The menu belongs to the main window and serves other grids, so its captions are kept here
    // and put back after it closes.
    QStringList textos;
    for (qsizetype i = 0; i < items.size(); ++i) {
        textos << items.at(i)->text();
        items.at(i)->setVisible(i < 2);
    }
    items.at(0)->setText(QStringLiteral("Armar SQL para todas las columnas"));
    items.at(0)->setEnabled(hayTabla);
    items.at(1)->setText(enCampos ? QStringLiteral("Armar SQL para las columnas seleccionadas")
                                  : QStringLiteral("Armar SQL para contar registros"));
    items.at(1)->setEnabled(enCampos ? hayCampo : hayTabla);
    // Cleared before the menu opens: if the user dismisses it, the value stays empty and no branch
    // below runs.
    OpcionMenuContextual.clear();
    menu->exec(QCursor::pos());
    // Restores the caption of each item and leaves all of them visible and enabled, whatever their
    // state was before.
    for (qsizetype i = 0; i < items.size(); ++i) {
        items.at(i)->setText(textos.at(i));
        items.at(i)->setVisible(true);
        items.at(i)->setEnabled(true);
    }
    // Takes the choice and empties the global in one step, so that it can't be taken for a later
    // menu's answer.
    const QString opcion = std::exchange(OpcionMenuContextual, QString());
    if (opcion == QLatin1String("O"))
        ArmarSQL(QStringLiteral("O"));
    else if (opcion == QLatin1String("B"))
        ArmarSQL(enCampos ? QStringLiteral("B") : QStringLiteral("C"));
}

void FRMConsultaSQL::CargoTablas()
{
    const Sistema::RelojDeArena reloj;
    // Emptied before reading, so the names of a previous load do not stay on screen while this one
    // runs.
    lleno(*m_tablas, m_textosTablas, {});
    // Set before the read and whatever its result, so a failed load is not repeated at each change
    // of tab.
    m_tablasCargadas = true;
    clsConexion &cn = *ConexionGestionData;
    QStringList nombres;
    if (Dialecto::Motor(cn.TipoDeBase) == QLatin1String("POSTGRESQL")) {
        // The server lists the tables of every schema: the company's are those of the schema
        // its connection works in.
        ModoConsultaSQL consola;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT table_name AS NOMBRE FROM information_schema.tables WHERE "
                           "table_schema = current_schema() ORDER BY table_name"),
            3, 3, cn);
        if (cn.Fallo())
            Dialogos::MsgBox(mensajeDeError(cn.Error()), Dialogos::Icono::Pregunta,
                             QStringLiteral("Cargando Tablas"));
        for (; !rst.Eof(); rst.MoveNext())
            nombres << rst.Texto(QStringLiteral("NOMBRE"));
    } else {
        const QSqlDatabase db = cn.ConexionActiva();
        // Views follow the tables in the same list and are included in the count shown as
        // "Tablas".
        nombres = db.tables(QSql::Tables) + db.tables(QSql::Views);
    }
    QList<QStringList> filas;
    for (const QString &n : nombres) {
        // Names are shown in capitals whatever the engine holds; the PostgreSQL lookups of fields
        // and indexes turn them back to lower case.
        const QString nombre = n.trimmed().toUpper();
        if (!nombre.isEmpty() && nombre != QLatin1String("DTPROPERTIES"))
            filas << QStringList{nombre};
    }
    lleno(*m_tablas, m_textosTablas, filas);
    m_rotuloTablas->setText(QString::number(filas.size()) + QStringLiteral(" Tablas"));
}

// Empty text stands for no current row, and callers test for that instead of a row number.
QString FRMConsultaSQL::tablaActual() const
{
    const int fila = m_tablas->FilaActual();
    return fila >= 0 && fila < m_tablas->CantidadFilas() ? m_tablas->Texto(fila, 0).trimmed()
                                                         : QString();
}

void FRMConsultaSQL::CargoCampos(const QString &tabla)
{
    const Sistema::RelojDeArena reloj;
    lleno(*m_campos, m_textosCampos, {});
    // The caption is cleared with the grid, so with no table selected no old count remains beside
    // an empty list.
    m_rotuloCampos->clear();
    if (tabla.isEmpty())
        return;
    // Read from the catalogue, which no statement of the window runs on: nothing here can end
    // the program.
    clsConexion &cn = *ConexionGestionData;
    const QSqlDatabase db = cn.ConexionActiva();
    QSqlRecord campos;
    // The descriptions a column keeps: PostgreSQL's comments on the columns (SQLite keeps
    // none).
    QHash<QString, QString> descripciones;
    if (Dialecto::Motor(cn.TipoDeBase) == QLatin1String("POSTGRESQL")) {
        ModoConsultaSQL consola;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst, QStringLiteral("SELECT current_schema() AS ESQUEMA"),
                                        3, 3, cn);
        // The name is qualified with the working schema and put in lower case, as PostgreSQL folds
        // unquoted names: CLIENTES in schema public is looked up as public.clientes.
        campos =
            db.record(rst.Texto(QStringLiteral("ESQUEMA")) + QLatin1Char('.') + tabla.toLower());
        Recordset comentarios;
        // Positive attnum values leave out PostgreSQL's system columns, and attisdropped those
        // already removed, which stay in the catalogue. The table name is bound as a parameter and
        // lowered by the server.
        RutinasBaseDatos::AbroRecordset(
            comentarios,
            QStringLiteral("SELECT a.attname AS CAMPO, col_description(a.attrelid, a.attnum) AS "
                           "DESCRIPCION FROM pg_attribute a JOIN pg_class t ON t.oid = "
                           "a.attrelid WHERE t.relname = LOWER(?) AND t.relnamespace = "
                           "current_schema()::regnamespace AND a.attnum > 0 AND NOT "
                           "a.attisdropped"),
            QVariantList{tabla}, 3, 3, cn);
        // Keyed in capitals to match the field names below, which are put in capitals too. A
        // column without a comment gets an empty description.
        for (; !comentarios.Eof(); comentarios.MoveNext())
            descripciones.insert(comentarios.Texto(QStringLiteral("CAMPO")).toUpper(),
                                 comentarios.Texto(QStringLiteral("DESCRIPCION")));
    } else {
        campos = db.record(tabla);
    }
    QList<QStringList> filas;
    for (int i = 0; i < campos.count(); ++i) {
        const QSqlField f = campos.field(i);
        const QString nombre = f.name().toUpper();
        // Qt reports a negative length when it is unknown, so only positive lengths are shown and
        // the cell is otherwise blank.
        filas << QStringList{nombre, tipoDeCampo(f),
                             f.length() > 0 ? QString::number(f.length()) : QString(),
                             descripciones.value(nombre)};
    }
    lleno(*m_campos, m_textosCampos, filas);
    m_rotuloCampos->setText(QString::number(filas.size()) + QStringLiteral(" Campos"));
}

void FRMConsultaSQL::CargoIndices(const QString &tabla)
{
    lleno(*m_indices, m_textosIndices, {});
    m_rotuloIndices->clear();
    if (tabla.isEmpty())
        return;
    clsConexion &cn = *ConexionGestionData;
    const QString motor = Dialecto::Motor(cn.TipoDeBase);
    QString consulta;
    // indkey holds the column numbers of an index in order, so array_position lists a composite
    // index in its key order and not in the table's. An expression has number 0 there, matches no
    // attribute and adds no row.
    if (motor == QLatin1String("POSTGRESQL"))
        consulta = QStringLiteral(
            "SELECT i.relname AS INDICE, a.attname AS CAMPO, CASE WHEN x.indisprimary THEN 1 "
            "ELSE 0 END AS PRIMARIA FROM pg_class t JOIN pg_index x ON t.oid = x.indrelid JOIN "
            "pg_class i ON i.oid = x.indexrelid JOIN pg_attribute a ON a.attrelid = t.oid AND "
            "a.attnum = ANY(x.indkey) WHERE t.relname = LOWER(?) AND t.relnamespace = "
            "current_schema()::regnamespace ORDER BY i.relname, array_position(x.indkey, "
            "a.attnum)");
    else if (motor == QLatin1String("SQLITE") || motor.startsWith(QLatin1String("ACCESS")))
        consulta = QStringLiteral(
            "SELECT l.name AS INDICE, c.name AS CAMPO, CASE WHEN l.origin = 'pk' THEN 1 ELSE 0 "
            "END AS PRIMARIA FROM pragma_index_list(?) l, pragma_index_info(l.name) c ORDER BY "
            "l.name, c.seqno");
    else
        return;
    ModoConsultaSQL consola;
    Recordset rst;
    // A result of 0 ends the load either way; the message appears only when the connection reports
    // an error.
    if (RutinasBaseDatos::AbroRecordset(rst, consulta, QVariantList{tabla}, 3, 3, cn) == 0) {
        if (cn.Fallo())
            Dialogos::MsgBox(mensajeDeError(cn.Error()), Dialogos::Icono::Critico,
                             QStringLiteral("Cargando Indices"));
        return;
    }
    // Index name and primary mark are written only on the first row of each index. An index PK1
    // over A and B gives "PK1, A, Si" and then a row with just B. This relies on both queries
    // ordering by index name.
    QString anterior;
    int cantidad = 0;
    QList<QStringList> filas;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString indice = rst.Texto(QStringLiteral("INDICE"));
        const bool primero = indice != anterior;
        // Counts indexes and not rows, so the two rows of PK1 add one.
        cantidad += primero ? 1 : 0;
        filas << QStringList{
            primero ? indice : QString(), rst.Texto(QStringLiteral("CAMPO")).toUpper(),
            primero ? (rst.Fields(QStringLiteral("PRIMARIA")).toInt() != 0 ? QStringLiteral("Si")
                                                                           : QStringLiteral("No"))
                    : QString()};
        anterior = indice;
    }
    lleno(*m_indices, m_textosIndices, filas);
    m_rotuloIndices->setText(QString::number(cantidad) + QStringLiteral(" Indices"));
}

void FRMConsultaSQL::ReturnUserRoster()
{
    // The old list and its count go first, so that a failure or an engine without this information
    // does not leave outdated connections on view.
    lleno(*m_conectados, m_textosConectados, {});
    m_rotuloConectados->setText(QStringLiteral("Conexiones:"));
    clsConexion &cn = *ConexionGestionData;
    if (Dialecto::Motor(cn.TipoDeBase) != QLatin1String("POSTGRESQL")) {
        // An embedded database keeps no list of the workstations that have it open.
        Dialogos::MsgBox(QStringLiteral("Error Nº: 0\n\nEl motor de la base de datos no informa "
                                        "las conexiones.\n\n"),
                         Dialogos::Icono::Informacion, QStringLiteral("Usuarios Conectados"));
        return;
    }
    ModoConsultaSQL consola;
    Recordset rst;
    // The host name is null unless the server resolves names, so the address comes next, and empty
    // text for local socket connections, which have neither. Only sessions on the current database
    // are listed, this program's own included.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT COALESCE(client_hostname, host(client_addr), '') AS COMPUTADORA, "
                       "usename AS USUARIO FROM pg_stat_activity WHERE datname = "
                       "current_database() ORDER BY pid"),
        3, 3, cn);
    if (cn.Fallo()) {
        Dialogos::MsgBox(mensajeDeError(cn.Error()) + QStringLiteral("\n\n"),
                         Dialogos::Icono::Informacion, QStringLiteral("Usuarios Conectados"));
        return;
    }
    QList<QStringList> filas;
    // The last two columns are fixed texts: a session found in pg_stat_activity is connected, and
    // no other state is read.
    for (; !rst.Eof(); rst.MoveNext())
        filas << QStringList{rst.Texto(QStringLiteral("COMPUTADORA")),
                             rst.Texto(QStringLiteral("USUARIO")), QStringLiteral("Si"),
                             QStringLiteral("Normal")};
    lleno(*m_conectados, m_textosConectados, filas);
    if (!filas.isEmpty())
        m_rotuloConectados->setText(QString::number(filas.size()) + QStringLiteral(" Conexiones"));
}

// Composes a statement for the current table: "O" selects all columns, "C" counts rows and any
// other value takes the marked fields. It replaces the editor's text but does not run it; the
// focus lands on the run button.
void FRMConsultaSQL::ArmarSQL(const QString &tipo)
{
    const QString t = tablaActual();
    if (t.isEmpty())
        return;
    QString sentencia;
    if (tipo == QLatin1String("O")) {
        sentencia = QStringLiteral("SELECT ") + t + QStringLiteral(".* FROM ") + t;
    } else if (tipo == QLatin1String("C")) {
        sentencia = QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM ") + t;
    } else {
        QStringList columnas;
        // The columns follow the order in which they were marked: NOMBRE and then CODIGO in
        // CLIENTES gives SELECT CLIENTES.NOMBRE,CLIENTES.CODIGO FROM CLIENTES.
        for (int fila : m_campos->FilasEnOrdenDeSeleccion())
            columnas << t + QLatin1Char('.') + m_campos->Texto(fila, 0).trimmed();
        // With no field marked, the editor keeps its text and the tab does not change.
        if (columnas.isEmpty())
            return;
        sentencia = QStringLiteral("SELECT ") + columnas.join(QLatin1Char(',')) +
                    QStringLiteral(" FROM ") + t;
    }
    m_sql->setPlainText(sentencia);
    m_tabs->setCurrentIndex(0);
    m_ejecutar->setFocus();
}

void FRMConsultaSQL::CargoLasEmpresas()
{
    // The entries and the list items are filled in the same order and must stay in step: Agregar
    // uses the item's row as the index into m_entradas, so sorting or filtering the list alone
    // would upgrade the wrong company.
    m_entradas = ActualizacionEmpresas::CargoLasEmpresas();
    m_empresas->clear();
    for (const ActualizacionEmpresas::Entrada &e : m_entradas)
        m_empresas->addItem(e.nombre);
    // Row 0 is the company that is open, so the default choice is to upgrade just that one.
    if (m_empresas->count() > 0) {
        m_empresas->setCurrentRow(0);
        m_empresas->item(0)->setSelected(true);
    }
}

void FRMConsultaSQL::Agregar()
{
    QList<int> versiones;
    // The catalogue index is recovered from the version code within the item's text, so the format
    // of the line and CodigoDeLinea have to agree.
    for (int i = 0; i < m_versiones->count(); ++i)
        if (m_versiones->item(i)->isSelected())
            versiones << VersionesEsquema::IndiceDe(
                VersionesEsquema::CodigoDeLinea(m_versiones->item(i)->text()));
    QList<ActualizacionEmpresas::Entrada> empresas;
    for (int i = 0; i < m_empresas->count(); ++i)
        if (m_empresas->item(i)->isSelected())
            empresas << m_entradas.at(i);
    if (versiones.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se han seleccionado los campos a agregar."),
                         Dialogos::Icono::Informacion, kAgregar);
        m_versiones->setFocus();
        return;
    }
    if (empresas.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se ha seleccionado la empresa."),
                         Dialogos::Icono::Informacion, kAgregar);
        m_empresas->setFocus();
        return;
    }
    const QString aviso =
        QString(37, QLatin1Char(' ')) +
        QStringLiteral("!!! IMPORTANTE !!!\n\nEs aconsejable que nadie esté trabajando con el "
                       "sistema para realizar este proceso. Avise a TODOS los USUARIOS que salgan "
                       "del sistema antes de ejecutar el proceso.\n\n");
    // No is the default here too; declining returns to the versions with both selections intact.
    if (Dialogos::MsgBox(aviso, Dialogos::Icono::Informacion, kAgregar, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        m_versiones->setFocus();
        return;
    }
    // Disabled for the whole run so that neither selection can change, nor a second run start,
    // while companies are being opened in turn.
    for (QWidget *w : std::initializer_list<QWidget *>{m_versiones, m_empresas, m_agregar})
        w->setEnabled(false);
    // Choosing this version marks the table list as out of date. It isn't reloaded at once but at
    // the next change of tab, where the handler set in the constructor tests the flag.
    if (versiones.contains(VersionesEsquema::IndiceDe(QStringLiteral("7.0.437"))))
        m_tablasCargadas = false;
    ActualizacionEmpresas::Agrego(versiones, empresas, [this](const QString &nombre) {
        m_enProceso->setText(QStringLiteral("Empresa en Proceso: ") + nombre);
        // The loop over the companies runs without returning to the event loop, so the label is
        // painted at once; a normal update could wait until the end.
        m_enProceso->repaint();
    });
    for (QWidget *w : std::initializer_list<QWidget *>{m_versiones, m_empresas, m_agregar})
        w->setEnabled(true);
}

bool FRMConsultaSQL::eventFilter(QObject *objeto, QEvent *evento)
{
    if ((objeto == m_tablas->Vista() || objeto == m_campos->Vista()) &&
        evento->type() == QEvent::KeyPress) {
        const QString texto = static_cast<QKeyEvent *>(evento)->text();
        // Arrows and function keys give no text, and Ctrl combinations no letter or digit, so
        // those keys go on to the view as usual.
        if (texto.size() == 1 && texto.at(0).isLetterOrNumber()) {
            RutinasGrilla::BuscoPorInicial(texto.at(0),
                                           objeto == m_tablas->Vista() ? *m_tablas : *m_campos);
            // Returning true keeps the key from the view, whose own keyboard search would
            // otherwise move the row as well.
            return true;
        }
    }
    if (objeto == m_ultimas->Vista() && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Delete) {
            // FilaActual may hold no valid row; both methods called here check the range and blank
            // slots themselves.
            EliminoDeHistorial(m_ultimas->FilaActual());
            return true;
        }
        // Qt tells the main Enter key from the one on the numeric pad, so both are tested.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            CargoDeHistorial(m_ultimas->FilaActual());
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void FRMConsultaSQL::closeEvent(QCloseEvent *evento)
{
    // The grid lets go of its model, and with it the query on the connection, before the window
    // closes.
    m_tabla->Enlazo(nullptr);
    // The one place in the window where the history is written. The editor's text goes along as
    // the last statement, to be shown at the next opening, unless it is blank or starts with "@@".
    m_historial.Grabo(m_sql->toPlainText().trimmed());
    evento->accept();
}
