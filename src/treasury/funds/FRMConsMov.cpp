/*
 * Shows fund movements or bank statements for a range of dates, headers on one tab and the lines
 * of the current header on the other, and lets the user pick one. The mode, the dates and an
 * optional key arrive in global parameters that the constructor reads, so they must be set before
 * the window is built. Leaving a date field queries the headers again and marks the lines as
 * stale; the lines are read when their tab is opened. The choice goes back through the same
 * globals, with Encontrado telling whether there was one.
 */
#include "FRMConsMov.h"

#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "ControlesFondos.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "FilasGrilla.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesVentanas.h"
#include "Sistema.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kImporteMov = QStringLiteral("###############,##0.00");

// Builds one read-only style of grid from caption and field pairs. Format and alignment follow
// from the field name, so a column of the same name looks alike in all the grids built here.
BrowseGrid *grillaMov(QWidget *padre, const char *nombre,
                      std::initializer_list<std::pair<const char *, const char *>> columnas)
{
    auto *g = new BrowseGrid(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    g->setProperty("Tag", QStringLiteral("TABLA"));
    for (const auto &[caption, campo] : columnas) {
        // Captions contain accents ("Código") and are decoded as UTF-8; the field names are plain
        // ASCII.
        ColumnaGrilla c{.DataField = QString::fromLatin1(campo),
                        .Caption = QString::fromUtf8(caption)};
        const QString &f = c.DataField;
        if (f == QLatin1String("IMPLOCAL") || f == QLatin1String("IMPEXTR") ||
            f == QLatin1String("SALDOANT") || f == QLatin1String("SALDOACT") ||
            f == QLatin1String("IMPORTE")) {
            c.NumberFormat = kImporteMov;
            c.Alignment = Qt::AlignRight;
        } else if (f == QLatin1String("COTIZACION")) {
            c.NumberFormat = QStringLiteral("#########,##0.0000");
            c.Alignment = Qt::AlignRight;
        } else if (f == QLatin1String("CASA") || f == QLatin1String("SUCCOMP")) {
            c.NumberFormat = QStringLiteral("&&&&");
        } else if (f == QLatin1String("NROREAL")) {
            c.NumberFormat = QStringLiteral("&&&&-&&&&&&&&");
        }
        g->AgregoColumna(c);
    }
    // One whole row at a time, which fits the rest of the window: the lines and the accepted
    // choice are both taken from a single current row.
    g->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->Vista()->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

} // namespace

// The mode is fixed here for the life of the window. The four grids are built in either mode and
// the pair that does not apply is hidden further down, so code that handles all of them needs no
// null checks.
FRMConsMov::FRMConsMov(QWidget *padre)
    : QDialog(padre), m_movimientos(ContextoConsultaMov == QLatin1String("MOV")),
      m_tabs(new QTabWidget(this)), m_cabezasMov(grillaMov(this, "Table1",
                                                           {{"Fecha", "FECHA"},
                                                            {"Código", "CODIGO"},
                                                            {"Casa", "CASA"},
                                                            {"Número", "NUMERO"},
                                                            {"Letra", "LETRA"},
                                                            {"Texto", "TEXTO"},
                                                            {"Orig.", "ORIGMOV"},
                                                            {"Cód.", "COD"}})),
      m_renglonesMov(grillaMov(
          this, "Table2",
          {{"Renglón", "RNG"},         {"Cuenta", "CUENTA"},         {"Nombre", "NOMCUENTA"},
           {"C.Costo", "CCOSTO"},      {"A.Negocio", "ANEGOC"},      {"DH", "DH"},
           {"Importe ML", "IMPLOCAL"}, {"Importe ME", "IMPEXTR"},    {"Cód.", "CODCOMP"},
           {"Suc.", "SUCCOMP"},        {"Nro.Comp.", "NROCOMP"},     {"CP", "COPASOC"},
           {"Cta. Asoc.", "CTAASOC"},  {"Talón", "TALON"},           {"Banco", "BANCO"},
           {"Clearing", "CLEARING"},   {"Emisión", "FECEMISION"},    {"Vencimiento", "FVTO"},
           {"Cuotas", "CANTCUOTAS"},   {"Autorización", "AUTORIZ"},  {"Origen Destino", "ORIGDEST"},
           {"Concepto", "CONCEPTO"},   {"Cotización", "COTIZACION"}, {"Conciliación", "FECCONCIL"},
           {"Tarjeta", "NUMTARJ"},     {"Número Real", "NROREAL"}})),
      m_cabezasExt(grillaMov(this, "Table3",
                             {{"Fecha", "FECHA"},
                              {"Cuenta", "CUENTA"},
                              {"Nombre", "NOMCUENTA"},
                              {"Saldo Anterior", "SALDOANT"},
                              {"Saldo Actual", "SALDOACT"},
                              {"Texto", "TEXTO"}})),
      m_renglonesExt(grillaMov(this, "Table4",
                               {{"Renglón", "RNG"},
                                {"Fecha Renglón", "FECHARNG"},
                                {"Cod. Extracto", "CODEXT"},
                                {"Cod. Contable", "CODCONT"},
                                {"Comprobante", "NROCOMP"},
                                {"DH", "DH"},
                                {"Importe", "IMPORTE"}})),
      m_desde(new EditFecha(this)), m_hasta(new EditFecha(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    // Lives until the constructor returns, so the wait cursor also covers the first query of the
    // headers.
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConsMov"));
    setWindowTitle(QStringLiteral("Consulta de Movimientos de Fondos y Extractos Bancarios"));
    setSizeGripEnabled(true);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_desde->setObjectName(QStringLiteral("TXTFechaD"));
    m_hasta->setObjectName(QStringLiteral("TXTFechaH"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancel"));
    // Push buttons in a QDialog are auto-default, so Enter could press one of them. Here Enter
    // belongs to the header grid, through eventFilter.
    m_aceptar->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);

    auto *fechas = new QHBoxLayout;
    for (EditFecha *campo : {m_desde, m_hasta}) {
        auto *rotulo = new QLabel(
            campo == m_desde ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"), this);
        // With the buddy set, Alt+D and Alt+H move the focus to the date fields.
        rotulo->setBuddy(campo);
        fechas->addWidget(rotulo);
        fechas->addWidget(campo);
    }
    fechas->addStretch();
    auto *cabezas = new QWidget(m_tabs);
    auto *enCabezas = new QVBoxLayout(cabezas);
    auto *renglones = new QWidget(m_tabs);
    auto *enRenglones = new QVBoxLayout(renglones);
    // The grids were created as children of the dialog; they move to the tab pages here, each page
    // holding the grid of both modes.
    for (BrowseGrid *g : {m_cabezasMov, m_cabezasExt}) {
        g->setParent(cabezas);
        enCabezas->addWidget(g);
    }
    for (BrowseGrid *g : {m_renglonesMov, m_renglonesExt}) {
        g->setParent(renglones);
        enRenglones->addWidget(g);
    }
    m_tabs->addTab(cabezas,
                   m_movimientos ? QStringLiteral("&Movimientos") : QStringLiteral("&Extractos"));
    m_tabs->addTab(renglones, QStringLiteral("&Renglones"));
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(m_aceptar);
    pie->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(fechas);
    todo->addWidget(m_tabs, 1);
    todo->addLayout(pie);
    resize(900, 480);

    RutinasGenerales::InicializoFormulario(this);
    // Read under the same name that done() saves to, which differs between the two modes.
    RutinasGenerales::LeoPosicionVentana(this, posicion());
    // Both modes share the two pages, so this is what decides which grid each page shows.
    for (BrowseGrid *g : {m_cabezasMov, m_renglonesMov})
        g->setVisible(m_movimientos);
    for (BrowseGrid *g : {m_cabezasExt, m_renglonesExt})
        g->setVisible(!m_movimientos);
    m_estadoCabezas.grilla = Cabezas();
    m_estadoRenglones.grilla = Renglones();
    m_estadoCabezas.conexion = m_estadoRenglones.conexion = ConexionGestionData.get();
    // Sets the parts of the queries that stay the same. The conditions are added at each query by
    // ConsultoCabezas and cargoRenglones.
    if (m_movimientos) {
        m_estadoCabezas.nombre = QStringLiteral("Consulta Mov. de Fondos Cabezas");
        m_estadoRenglones.nombre = QStringLiteral("Consulta Mov. de Fondos Items");
        m_estadoCabezas.select = QStringLiteral("SELECT * FROM MOVFDOSC");
        m_estadoCabezas.orden = QStringLiteral(" ORDER BY FECHA,CODIGO,CASA,NUMERO,LETRA");
        m_estadoRenglones.orden = QStringLiteral(" ORDER BY FECHA,CODIGO,CASA,NUMERO,LETRA,RNG");
        setWindowTitle(QStringLiteral("Consulta de Movimientos de Fondos"));
        const QString clave = RutinasGenerales::ParametrosTexto[0].trimmed();
        // A key narrows the headers to one movement, and only when the range is a single day. It
        // is 15 characters long, the sum of code 2, house 4, number 8 and letter 1.
        if (FechaDesdeParametro == FechaHastaParametro && clave.size() == 15) {
            m_filtroClave =
                QStringLiteral(" AND CODIGO = ? AND CASA = ? AND NUMERO = ? AND LETRA = ?");
            // "RC000100001234A" is cut into "RC", "0001", "00001234" and "A", in the order of the
            // question marks in the filter.
            m_valoresClave = {clave.mid(0, 2), clave.mid(2, 4), clave.mid(6, 8), clave.mid(14, 1)};
        }
    } else {
        m_estadoCabezas.nombre = QStringLiteral("Consulta Extractos Cabezas");
        m_estadoRenglones.nombre = QStringLiteral("Consulta Extractos Items");
        // The two tables are listed without a join condition; ConsultoCabezas supplies it in the
        // WHERE, and without it every statement would be paired with every account.
        m_estadoCabezas.select =
            QStringLiteral("SELECT EXTRACTC.*,PLANCTAS.NOMCUENTA FROM EXTRACTC,PLANCTAS");
        m_estadoCabezas.orden = QStringLiteral(" ORDER BY FECHA,CUENTA");
        m_estadoRenglones.orden = QStringLiteral(" ORDER BY FECHA,CUENTA,RNG");
        setWindowTitle(QStringLiteral("Consulta de Extractos Bancarios"));
    }
    for (EstadoGrilla *e : {&m_estadoCabezas, &m_estadoRenglones}) {
        ConfiguracionGrilla::CargoConfiguracionGrilla(*e->grilla, e->nombre);
        RutinasGrilla::ConectoGrilla(*this, *e);
        // Installed on both views, because Enter is handled on the headers and the Control key on
        // either grid.
        e->grilla->Vista()->installEventFilter(this);
    }
    // Moving through the headers only marks the lines as stale, so browsing costs no query per
    // row.
    connect(Cabezas(), &BrowseGrid::FilaActualCambiada, this, [this] { m_recargar = true; });
    // The dates are set before the first query, which reads them from the fields, and before the
    // handlers for leaving a field are connected.
    m_desde->setValor(FechaDesdeParametro);
    m_hasta->setValor(FechaHastaParametro);
    ConsultoCabezas();

    for (EditFecha *campo : {m_desde, m_hasta}) {
        // The field pointer is captured by value, so each handler keeps its own field after the
        // loop variable has moved on.
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            RutinasGenerales::AbroCalendario(this, *campo);
        });
        RutinasGenerales::AlDejarCampo(*campo, [this, campo] {
            // DejoFecha also returns true when the focus has gone to the cancel button. The second
            // test keeps a cancelled window from running one more query.
            if (RutinasPemrin::DejoFecha(*campo, m_cancelar) && !m_cancelar->hasFocus())
                ConsultoCabezas();
        });
    }
    // Index 1 is the lines tab, from the order in which the pages were added. Returning to the
    // headers puts the focus in their grid, where Enter accepts.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int pestana) {
        if (pestana == 1)
            cargoRenglones();
        else
            RutinasGenerales::DoyFoco(Cabezas()->Vista());
    });
    connect(Cabezas()->Vista(), &QTableView::doubleClicked, this, &FRMConsMov::Aceptar);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMConsMov::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMConsMov::Cancelar);
}

FRMConsMov::~FRMConsMov() = default;

// Runs the window modally in movements mode and returns the chosen movement, or nothing when it
// was closed without a choice. It overwrites the shared parameters, so callers must not rely on
// their earlier contents.
std::optional<FRMConsMov::Movimiento> FRMConsMov::Elijo(QWidget *padre, const QDate &desde,
                                                        const QDate &hasta, const QString &clave)
{
    ContextoConsultaMov = QStringLiteral("MOV");
    FechaDesdeParametro = desde;
    FechaHastaParametro = hasta;
    RutinasGenerales::ParametrosTexto[0] = clave;
    // Reset because an earlier search may have left it true.
    Encontrado = false;
    {
        // The window lives in its own block and is destroyed before the results are read, which
        // works because Aceptar leaves them in globals and not in the window.
        FRMConsMov ventana(padre);
        ventana.exec();
    }
    if (!Encontrado)
        return std::nullopt;
    const auto &t = RutinasGenerales::ParametrosTexto;
    // The date is no longer the start of the range: Aceptar has replaced it with that of the
    // chosen row.
    return Movimiento{FechaDesdeParametro, t[0].trimmed(), t[1].trimmed(), t[2].trimmed(),
                      t[3].trimmed()};
}

QString FRMConsMov::posicion() const
{
    return m_movimientos ? QStringLiteral("Consulta Mov.Fondos\\")
                         : QStringLiteral("Consulta Extractos\\");
}

// Rebuilds the condition from the two date fields each time. Dates are written into the text by
// FechaSQL, while the parts of the key travel as bound values.
void FRMConsMov::ConsultoCabezas()
{
    const QString rango = QStringLiteral("FECHA BETWEEN ") +
                          RutinasBaseDatos::FechaSQL(m_desde->Valor()) + QStringLiteral(" AND ") +
                          RutinasBaseDatos::FechaSQL(m_hasta->Valor());
    if (m_movimientos) {
        // The filter and its values are set together in the constructor or both left empty, so the
        // question marks and the values agree in number.
        m_estadoCabezas.where = QStringLiteral(" WHERE ") + rango + m_filtroClave;
        m_estadoCabezas.valoresWhere = m_valoresClave;
    } else {
        // CUENTA = NROCUENTA joins each statement to its account to obtain the name. This
        // condition has no question marks, so no values are set.
        m_estadoCabezas.where = QStringLiteral(" WHERE CUENTA = NROCUENTA AND ") + rango;
    }
    RutinasGrilla::AbroGrilla(*this, m_estadoCabezas);
    // Set explicitly because the new result may leave the current row at the same index while the
    // header in it is another one.
    m_recargar = true;
}

// Reads the lines of the current header, at most once per change: returning to the tab without
// having moved in the headers finds the mark cleared and keeps the grid as it is.
void FRMConsMov::cargoRenglones()
{
    if (!m_recargar)
        return;
    m_recargar = false;
    ++m_lecturas;
    const BrowseGrid &cabezas = *Cabezas();
    const int fila = cabezas.FilaActual();
    const ModeloGrilla *m = cabezas.Modelo();
    // The row index is checked against the model because the grid may have no model, no current
    // row, or fewer rows than before.
    const bool hay = m != nullptr && fila >= 0 && fila < m->Cantidad();
    const auto campo = [&](const char *nombre) {
        return FilasGrilla::Campo(cabezas, fila, QString::fromLatin1(nombre));
    };
    // Values from an earlier load would not match a query without question marks, such as the one
    // used when there is no header.
    m_estadoRenglones.valoresWhere.clear();
    // Without a header the query is replaced, not skipped: returning here would leave the lines of
    // the previous header on view.
    if (!hay) {
        m_estadoRenglones.select = m_movimientos ? QStringLiteral("SELECT * FROM MOVFDOSI")
                                                 : QStringLiteral("SELECT * FROM EXTRACTI");
        m_estadoRenglones.where = QStringLiteral(" WHERE CUENTA=''");
    } else if (m_movimientos) {
        const QString base = RutinasBaseDatos::Base().BASE;
        // The accounts tables hold branch and number as one value, so the two columns of the line
        // are joined to compare with it: "0001" and "00001234" become "000100001234".
        const QString numeroInterno = RutinasBaseDatos::ConcatenoSQL(
            QStringLiteral("MOVFDOSI.SUCCOMP"), QStringLiteral("MOVFDOSI.NROCOMP"));
        // Builds a subquery that depends on the line being read. It finds the real number of the
        // associated document by account, internal number and voucher code, in the customer or the
        // supplier table.
        const auto sub = [&](const char *tabla, const char *parte) -> QString {
            return QStringLiteral("(SELECT NROREAL FROM ") + QString::fromLatin1(tabla) +
                   QStringLiteral(" WHERE ") + QString::fromLatin1(parte) +
                   QStringLiteral("=MOVFDOSI.CTAASOC AND NROINTERNO=") + numeroInterno +
                   QStringLiteral(" AND CODIGO=MOVFDOSI.CODCOMP)");
        };
        QString real;
        // Access SQL has IIF and no CASE, so the same choice is written twice. COPASOC "C" looks
        // among customers, "P" among suppliers, and any other value gives an empty text.
        if (base == QLatin1String("ACCESS") || base == QLatin1String("ACCESS ATACHADO"))
            real = QStringLiteral(",IIF(MOVFDOSI.COPASOC='C',") + sub("CTACLICOMP", "CLIENTE") +
                   QStringLiteral(",IIF(MOVFDOSI.COPASOC='P',") + sub("CTAPROCOMP", "PROVEEDOR") +
                   QStringLiteral(",'')) AS NROREAL");
        else
            real = QStringLiteral(",CASE WHEN MOVFDOSI.COPASOC='C' THEN ") +
                   sub("CTACLICOMP", "CLIENTE") +
                   QStringLiteral(" ELSE CASE WHEN MOVFDOSI.COPASOC='P' THEN ") +
                   sub("CTAPROCOMP", "PROVEEDOR") + QStringLiteral(" ELSE ('') END END AS NROREAL");
        QString desde;
        QString donde;
        // Both forms are outer joins, so a line whose account is not in PLANCTAS still appears,
        // without a name. The Oracle form puts the join in the WHERE, hence the trailing AND that
        // lets the date condition follow in either case.
        if (base == QLatin1String("ORACLE")) {
            desde = QStringLiteral(" FROM MOVFDOSI, PLANCTAS");
            donde = QStringLiteral(" WHERE MOVFDOSI.CUENTA = PLANCTAS.NROCUENTA(+) AND");
        } else {
            desde = QStringLiteral(" FROM MOVFDOSI LEFT JOIN PLANCTAS ON MOVFDOSI.CUENTA = "
                                   "PLANCTAS.NROCUENTA");
            donde = QStringLiteral(" WHERE");
        }
        m_estadoRenglones.select =
            QStringLiteral("SELECT MOVFDOSI.*,PLANCTAS.NOMCUENTA") + real + desde;
        m_estadoRenglones.where =
            donde + QStringLiteral(" FECHA = ") +
            RutinasBaseDatos::FechaSQL(m->Valor(fila, QStringLiteral("FECHA")).toDate()) +
            QStringLiteral(" AND CODIGO = ? AND CASA = ? AND NUMERO = ? AND LETRA = ?");
        // The order must follow the question marks: code, house, number, letter.
        m_estadoRenglones.valoresWhere = {campo("CODIGO"), campo("CASA"), campo("NUMERO"),
                                          campo("LETRA")};
    } else {
        m_estadoRenglones.select = QStringLiteral("SELECT * FROM EXTRACTI");
        m_estadoRenglones.where =
            QStringLiteral(" WHERE FECHA = ") +
            RutinasBaseDatos::FechaSQL(m->Valor(fila, QStringLiteral("FECHA")).toDate()) +
            QStringLiteral(" AND CUENTA = ? ");
        m_estadoRenglones.valoresWhere = {campo("CUENTA")};
    }
    // The flag is global, so it is switched off for this query alone and then given back its
    // former value, which std::exchange returned.
    const bool tiempo = std::exchange(MostrarTiempoGrillas, false);
    RutinasGrilla::AbroGrilla(*this, m_estadoRenglones);
    MostrarTiempoGrillas = tiempo;
}

// Reached from the button, a double click and Enter. With no current row it does nothing and the
// window stays open.
void FRMConsMov::Aceptar()
{
    const BrowseGrid &cabezas = *Cabezas();
    const int fila = cabezas.FilaActual();
    const ModeloGrilla *m = cabezas.Modelo();
    if (m == nullptr || fila < 0 || fila >= m->Cantidad())
        return;
    auto &t = RutinasGenerales::ParametrosTexto;
    FechaDesdeParametro = m->Valor(fila, QStringLiteral("FECHA")).toDate();
    // A movement fills four slots, in the order Elijo reads them. A statement is identified by its
    // date and account, so it fills the first slot and leaves the others as they were.
    if (m_movimientos) {
        t[0] = FilasGrilla::Campo(cabezas, fila, QStringLiteral("CODIGO"));
        t[1] = FilasGrilla::Campo(cabezas, fila, QStringLiteral("CASA"));
        t[2] = FilasGrilla::Campo(cabezas, fila, QStringLiteral("NUMERO"));
        t[3] = FilasGrilla::Campo(cabezas, fila, QStringLiteral("LETRA"));
    } else {
        t[0] = FilasGrilla::Campo(cabezas, fila, QStringLiteral("CUENTA"));
    }
    // Set before accept(), which closes the window through done(); done() keeps the mark for an
    // accepted result and clears it for any other.
    Encontrado = true;
    accept();
}

void FRMConsMov::Cancelar()
{
    Encontrado = false;
    reject();
}

bool FRMConsMov::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // Return and the keypad's Enter both accept, but not with Shift held. Returning true
        // consumes the key, so neither the grid nor the dialog acts on it again.
        if (objeto == Cabezas()->Vista() &&
            (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            !(tecla->modifiers() & Qt::ShiftModifier)) {
            Aceptar();
            return true;
        }
        // Applies to the Control key itself being pressed, on either grid, and not to combinations
        // in which another key follows.
        if (tecla->key() == Qt::Key_Control &&
            (objeto == Cabezas()->Vista() || objeto == Renglones()->Vista())) {
            ModoOperacion = QStringLiteral("DESC");
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// accept() and reject() both end here, which makes it the one place where the position is saved
// for every outcome.
void FRMConsMov::done(int resultado)
{
    // The close box and Esc act as "&Cancelar".
    if (resultado != QDialog::Accepted)
        Encontrado = false;
    // Saved before QDialog::done hides the window, while it is still on screen with the size the
    // user gave it.
    RutinasGenerales::GraboPosicionVentana(this, posicion());
    QDialog::done(resultado);
}
