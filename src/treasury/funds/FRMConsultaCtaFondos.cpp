/*
 * Shows the funds accounts with the balances of the current one, reads that account's ledger when
 * its tab is opened, and hands the choice back through the global RespuestaConsulta. That global
 * carries the request in and the answer out, so a caller must set it before constructing the
 * dialog and read it after closing. Moving the cursor runs cambioCuenta, which reopens the
 * balances and marks the ledger as unread; Mayor reads it on demand. A single choice passes
 * through Elegir and Cancelar and ends in reject(), so the dialog's result code does not tell
 * whether an account was chosen.
 */
#include "FRMConsultaCtaFondos.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "FilasGrilla.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PestanaCuentas.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesVentanas.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The constructor's read and the write in done() share this key; the stored position is found
// again because both use the same text.
const QString kPosicionCuentas = QStringLiteral("Consulta Cta Fondos\\");

// Adds the columns in the order given, which fixes the indexes accionPendiente relies on. A field
// listed in conFormato gets formato and right alignment: IMPLOCAL in the ledger does, FECHA does
// not.
void columnas(BrowseGrid &grilla, std::initializer_list<std::pair<const char *, const char *>> cs,
              const QString &formato, std::initializer_list<const char *> conFormato)
{
    for (const auto &[caption, campo] : cs) {
        ColumnaGrilla c{.DataField = QString::fromLatin1(campo),
                        .Caption = QString::fromUtf8(caption)};
        for (const char *f : conFormato)
            if (c.DataField == QLatin1String(f)) {
                c.NumberFormat = formato;
                c.Alignment = Qt::AlignRight;
            }
        // Tested after the conFormato loop, so for these two fields the four-character mask would
        // win over formato.
        if (c.DataField == QLatin1String("CASA") || c.DataField == QLatin1String("SUCCOMP"))
            c.NumberFormat = QStringLiteral("&&&&");
        grilla.AgregoColumna(c);
    }
}

} // namespace

// The order matters: the grid states are filled and connected first, then the mode is read, and
// the accounts are opened once cambioCuenta is listening.
FRMConsultaCtaFondos::FRMConsultaCtaFondos(QWidget *padre)
    : QDialog(padre), m_tabs(new QTabWidget(this)), m_cuentas(new BrowseGrid(this)),
      m_saldos(new BrowseGrid(this)), m_mayor(new BrowseGrid(this)),
      m_ayuda(new QLabel(QStringLiteral("Mantenga presionada CTRL para selección múltiple"), this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConsultaCtaFondos"));
    setWindowTitle(QStringLiteral("Consulta de Cuentas"));
    setSizeGripEnabled(true);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_cuentas->setObjectName(QStringLiteral("Table1"));
    m_saldos->setObjectName(QStringLiteral("Table2"));
    m_mayor->setObjectName(QStringLiteral("Table3"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // In a QDialog an auto-default button answers Enter; here Enter belongs to the grids, where
    // eventFilter turns it into a choice.
    m_aceptar->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);
    QFont letra = m_ayuda->font();
    letra.setBold(true);
    letra.setItalic(true);
    m_ayuda->setFont(letra);

    PestanaCuentas::Armo(*m_tabs, *m_cuentas, *m_saldos);
    m_tabs->addTab(m_mayor, QStringLiteral("&Mayor"));
    auto *pie = new QHBoxLayout;
    pie->addWidget(m_ayuda);
    pie->addStretch();
    pie->addWidget(m_aceptar);
    pie->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabs, 1);
    todo->addLayout(pie);
    resize(900, 520);

    columnas(*m_cuentas,
             {{"Cuenta", "NROCUENTA"},
              {"Tipo", "TIPOCUENTA"},
              {"Nombre", "NOMCUENTA"},
              {"Cta. Contable", "CTCONTABLE"},
              {"Moneda", "CODMONEDA"},
              {"Gen. C.Costo", "GENCCOSTO"},
              {"Modelo Cheque", "MODELOCHEQ"},
              {"Equivalencia", "EQUIVALENC"},
              {"Imputable", "IMPUTABLE"},
              {"Gen. A.Neg.", "GENANEGOC"}},
             {}, {});
    columnas(*m_mayor,
             {{"Fecha", "FECHA"},
              {"Cód.", "CODIGO"},
              {"Casa", "CASA"},
              {"Número", "NUMERO"},
              {"Letra", "LETRA"},
              {"CCosto", "CCOSTO"},
              {"A.Negocio", "ANEGOC"},
              {"DH", "DH"},
              {"Importe Local", "IMPLOCAL"},
              {"Importe Extr.", "IMPEXTR"},
              {"CC", "CODCOMP"},
              {"Suc.", "SUCCOMP"},
              {"Nro. Comp.", "NROCOMP"},
              {"CP", "COPASOC"},
              {"Cta. Asoc.", "CTAASOC"},
              {"Talón", "TALON"},
              {"Banco", "BANCO"},
              {"CL", "CLEARING"},
              {"Vencimiento", "FVTO"},
              {"Cuotas", "CANTCUOTAS"},
              {"Concepto", "CONCEPTO"},
              {"Conciliación", "FECCONCIL"},
              {"Tarjeta", "NUMTARJ"}},
             QStringLiteral("#################0.00"), {"IMPLOCAL", "IMPEXTR"});

    RutinasGenerales::InicializoFormulario(this);
    // Comes after resize(900, 520), so that default size does not override a stored position.
    RutinasGenerales::LeoPosicionVentana(this, kPosicionCuentas);
    PestanaCuentas::PreparoSaldos(m_estadoSaldos, *m_saldos, "CONSULTA FONDOS 3");
    const std::pair<EstadoGrilla *, BrowseGrid *> grillas[] = {
        {&m_estadoCuentas, m_cuentas}, {&m_estadoSaldos, m_saldos}, {&m_estadoMayor, m_mayor}};
    // Parallel to grillas, and not in numeric order: accounts use 2, balances 3 and the ledger 1.
    // Reordering one array alone would give a grid another grid's configuration. The balances'
    // name must also match the one passed to PreparoSaldos.
    const char *const nombres[] = {"CONSULTA FONDOS 2", "CONSULTA FONDOS 3", "CONSULTA FONDOS 1"};
    for (int i = 0; i < 3; ++i) {
        EstadoGrilla &e = *grillas[i].first;
        e.grilla = grillas[i].second;
        e.conexion = ConexionGestionData.get();
        e.nombre = QString::fromLatin1(nombres[i]);
        ConfiguracionGrilla::CargoConfiguracionGrilla(*e.grilla, e.nombre);
        RutinasGrilla::ConectoGrilla(*this, e);
        e.grilla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Key presses go to the inner table view that has the focus, not to the BrowseGrid around
        // it, so the filter sits on the view.
        e.grilla->Vista()->installEventFilter(this);
    }
    m_tabs->setCurrentIndex(0);

    // Read before the clear on the next statement. Clearing at once means that closing without a
    // choice leaves an empty answer instead of the request "SV".
    m_multiple = RespuestaConsulta == QLatin1String("SV");
    RespuestaConsulta.clear();
    m_elegida = false;
    m_cuentas->Vista()->setSelectionMode(m_multiple ? QAbstractItemView::ExtendedSelection
                                                    : QAbstractItemView::SingleSelection);
    m_ayuda->setVisible(m_multiple);
    m_aceptar->setVisible(m_multiple);

    m_estadoCuentas.select = QStringLiteral("SELECT * FROM PLANCTAS ");
    m_estadoCuentas.orden = QStringLiteral(" ORDER BY NROCUENTA");
    m_estadoMayor.select = QStringLiteral("SELECT * FROM MOVFDOSI ");
    m_estadoMayor.orden = QStringLiteral(" ORDER BY FECHA, CODIGO, CASA, NUMERO, LETRA, RNG");
    // Connected before the accounts are opened, so a row change raised by the opening already
    // loads the balances.
    connect(m_cuentas, &BrowseGrid::FilaActualCambiada, this, &FRMConsultaCtaFondos::cambioCuenta);
    RutinasGrilla::AbroGrilla(*this, m_estadoCuentas);

    // Connected after setCurrentIndex(0), so building the window does not trigger it. Index 1 is
    // the ledger, read on entering its tab.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int pestana) {
        if (pestana == 1)
            Mayor();
        else
            RutinasGenerales::DoyFoco(m_cuentas->Vista());
    });
    for (BrowseGrid *g : {m_cuentas, m_mayor})
        connect(g->Vista(), &QTableView::doubleClicked, this, &FRMConsultaCtaFondos::Elegir);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMConsultaCtaFondos::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMConsultaCtaFondos::Cancelar);
    // A right click on a ledger line shows its movement; with Shift, the grid's own menu.
    disconnect(m_mayor, &BrowseGrid::MenuPedido, nullptr, nullptr);
    // The disconnect drops all receivers of the signal, so this handler has to be connected after
    // it.
    connect(m_mayor, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (conShift)
            RutinasGrilla::ProcesoMenuGrilla(*this, m_estadoMayor);
        else
            abroMovimiento();
    });
}

FRMConsultaCtaFondos::~FRMConsultaCtaFondos() = default;

// Splits the answer into blocks of 12 characters. With "100" and "200" chosen the answer has 24
// characters, and mid(0, 12) and mid(12, 12) trim back to the two numbers. An empty answer never
// enters the loop and gives nullopt.
std::optional<QStringList> FRMConsultaCtaFondos::Elijo(QWidget *padre, bool multiple)
{
    RespuestaConsulta = multiple ? QStringLiteral("SV") : QString();
    {
        FRMConsultaCtaFondos ventana(padre);
        // The result of exec() is ignored because Elegir closes through reject() even when an
        // account was chosen.
        ventana.exec();
    }
    QStringList cuentas;
    for (qsizetype i = 0; i < RespuestaConsulta.size(); i += 12)
        cuentas << RespuestaConsulta.mid(i, 12).trimmed();
    if (cuentas.isEmpty())
        return std::nullopt;
    return cuentas;
}

QString FRMConsultaCtaFondos::cuentaActual() const
{
    return FilasGrilla::CampoActual(*m_cuentas, QStringLiteral("NROCUENTA"));
}

// Runs on cursor changes. The ledger is marked unread before the early return, so it is read again
// on the next visit even if the account is the same; the balances are kept in that case.
void FRMConsultaCtaFondos::cambioCuenta()
{
    m_mayorLeido = false;
    const QString cuenta = cuentaActual();
    if (cuenta == m_cuentaSaldos && m_saldos->Modelo() != nullptr)
        return;
    m_cuentaSaldos = cuenta;
    m_estadoSaldos.where = QStringLiteral(" WHERE CUENTA = ?");
    m_estadoSaldos.valoresWhere = {cuenta};
    // This opening follows the cursor, so the global is switched off for it alone and then put
    // back to whatever it was.
    const bool tiempo = std::exchange(MostrarTiempoGrillas, false);
    RutinasGrilla::AbroGrilla(*this, m_estadoSaldos);
    MostrarTiempoGrillas = tiempo;
}

void FRMConsultaCtaFondos::Mayor()
{
    const QString cuenta = cuentaActual();
    if (m_mayorLeido || cuenta.isEmpty())
        return;
    // The dates go into the text through FechaSQL while the account is bound to the single
    // question mark, so valoresWhere must hold exactly one value. BETWEEN includes both end dates.
    m_estadoMayor.where = QStringLiteral(" WHERE CUENTA = ? AND FECHA BETWEEN ") +
                          RutinasBaseDatos::FechaSQL(DatosGenerales.PeriodoFondos.IngresoDesde) +
                          QStringLiteral(" AND ") +
                          RutinasBaseDatos::FechaSQL(DatosGenerales.PeriodoFondos.IngresoHasta);
    m_estadoMayor.valoresWhere = {cuenta};
    RutinasGrilla::AbroGrilla(*this, m_estadoMayor);
    m_mayorLeido = true;
    ++m_lecturasMayor;
}

// Answers with the current account alone, also in mode "SV", where a multiple selection is taken
// by Aceptar.
void FRMConsultaCtaFondos::Elegir()
{
    if (cuentaActual().isEmpty())
        return;
    m_elegida = true;
    Cancelar();
}

// Serves both ways out. With m_elegida set it writes the answer, "1001" becoming 12 characters
// with eight spaces; otherwise the answer stays empty as the constructor left it.
void FRMConsultaCtaFondos::Cancelar()
{
    if (m_elegida)
        RespuestaConsulta = RutinasPemrin::CompletoEspacios(cuentaActual(), 12);
    reject();
}

// Joins the selected accounts without a separator, since the fixed width of 12 is what lets the
// reader split them. With nothing selected the answer is empty although the dialog is accepted.
void FRMConsultaCtaFondos::Aceptar()
{
    const Sistema::RelojDeArena reloj;
    RespuestaConsulta.clear();
    for (int fila : m_cuentas->FilasEnOrdenDeSeleccion())
        RespuestaConsulta += RutinasPemrin::CompletoEspacios(
            FilasGrilla::Campo(*m_cuentas, fila, QStringLiteral("NROCUENTA")), 12);
    accept();
}

// Hands the ledger line to FRMConsMov through globals. Both dates are equal, which asks for one
// movement, and the key is 2 + 4 + 8 + 1 = 15 characters, so a short value must be padded or the
// later parts would shift.
void FRMConsultaCtaFondos::abroMovimiento()
{
    const int fila = m_mayor->FilaActual();
    const ModeloGrilla *m = m_mayor->Modelo();
    if (m == nullptr || fila < 0 || fila >= m->Cantidad())
        return;
    const auto campo = [&](const char *nombre, int ancho) {
        return RutinasPemrin::CompletoEspacios(
            FilasGrilla::Campo(*m_mayor, fila, QString::fromLatin1(nombre)), ancho);
    };
    ContextoConsultaMov = QStringLiteral("MOV");
    FechaDesdeParametro = m->Valor(fila, QStringLiteral("FECHA")).toDate();
    FechaHastaParametro = FechaDesdeParametro;
    RutinasGenerales::ParametrosTexto[0] =
        campo("CODIGO", 2) + campo("CASA", 4) + campo("NUMERO", 8) + campo("LETRA", 1);
    m_mayor->setEnabled(false);
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsMov"));
    m_mayor->setEnabled(true);
    // Disabling the grid during the dialog took the focus from it, so it is given back once the
    // grid is enabled again.
    RutinasGenerales::DoyFoco(m_mayor->Vista());
}

void FRMConsultaCtaFondos::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // A zero timer runs the action from the event loop, after this show event has finished, so a
    // filter or search does not start in the middle of showing the window.
    QTimer::singleShot(0, this, &FRMConsultaCtaFondos::accionPendiente);
}

// AccionConsulta holds two letters: F filters or B searches, and D as the second picks column 2,
// the name; another second letter picks column 0, the number. So "FD" filters by name. The
// exchange empties it first, so showing the window again does not repeat the action.
void FRMConsultaCtaFondos::accionPendiente()
{
    const QString accion = std::exchange(AccionConsulta, QString());
    if (accion.size() != 2)
        return;
    // Set before the search, because BuscoEnGrilla receives no column.
    m_cuentas->setColumnaActual(accion[1] == QLatin1Char('D') ? 2 : 0);
    if (accion[0] == QLatin1Char('F'))
        RutinasGrilla::AbroFiltroGrilla(*this, m_estadoCuentas,
                                        accion[1] == QLatin1Char('D') ? 2 : 0);
    else if (accion[0] == QLatin1Char('B'))
        RutinasGrilla::BuscoEnGrilla(*m_cuentas);
}

bool FRMConsultaCtaFondos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress &&
        (objeto == m_cuentas->Vista() || objeto == m_mayor->Vista())) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            !(tecla->modifiers() & Qt::ShiftModifier)) {
            Elegir();
            return true;
        }
        // Swallowing the key press does not spoil a CTRL click, as mouse events carry their own
        // modifiers.
        if (tecla->key() == Qt::Key_Control) {
            ModoOperacion = QStringLiteral("DESC");
            return true;
        }
        // Quick search works on the accounts alone. Consuming the key keeps the table view's own
        // keyboard search from running too; a letter with Shift goes on to the view.
        if (objeto == m_cuentas->Vista() && !tecla->text().isEmpty() &&
            tecla->modifiers() == Qt::NoModifier && tecla->text().at(0).isLetterOrNumber()) {
            RutinasGenerales::BuscoPorLetra(tecla->text().at(0), *m_cuentas);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// accept() and reject() both end here, so the position is saved whichever way the dialog closes.
void FRMConsultaCtaFondos::done(int resultado)
{
    RutinasGenerales::GraboPosicionVentana(this, kPosicionCuentas);
    QDialog::done(resultado);
}
