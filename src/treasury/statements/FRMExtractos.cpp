/*
 * Runs the window in which bank statements are listed, created, modified, renumbered, deleted and
 * purged. Procesar starts an action on a statement and keeps its letter in m_modo; ProcesarRenglon
 * does the same for a statement line with m_modoRenglon. GestionExtractos and ImportacionExtracto
 * do the stored work, and the window then reloads from the database through CalculoDiferencia.
 * Lines are written as they are accepted, not when the statement is, so m_diferencia decides
 * whether the statement may be left by cancelling. Panels and tabs are enabled and disabled to
 * show which step is open, and other methods read that state to decide what to do.
 */
#include "FRMExtractos.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConsultaCuentasFondos.h"
#include "ConsultasFondos.h"
#include "ControlesFondos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "FilasGrilla.h"
#include "FormatoFecha.h"
#include "GestionExtractos.h"
#include "ImportacionExtracto.h"
#include "ListaOpciones.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasImpresionImportes.h"
#include "Secuencia.h"
#include "Sistema.h"
#include "TablasCombos.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using ControlesNombrados::Boton;
using ControlesNombrados::Nombrado;

using GestionExtractos::kTitulo;
using GestionExtractos::Resultado;

const QString kOrdenExtractos = QStringLiteral(" ORDER BY FECHA,CUENTA");
const QString kOrdenRenglonesExtracto = QStringLiteral(" ORDER BY FECHA,CUENTA,RNG");
const QString kImporte = QStringLiteral("###############,##0.00");

// Adds the columns in the order given. A field also named in importes gets the amount format and
// right alignment; the names are compared by content, since they are separate literals.
void columnas(BrowseGrid &grilla, std::initializer_list<std::pair<const char *, const char *>> cols,
              std::initializer_list<const char *> importes)
{
    for (const auto &[caption, campo] : cols) {
        bool importe = false;
        for (const char *i : importes)
            importe = importe || qstrcmp(i, campo) == 0;
        grilla.AgregoColumna({.DataField = QString::fromLatin1(campo),
                              .Caption = QString::fromUtf8(caption),
                              .Width = qstrcmp(campo, "TEXTO") == 0 ? 3600 : 1200,
                              .NumberFormat = importe ? kImporte : QString(),
                              .Alignment = importe ? Qt::AlignRight : Qt::AlignLeft});
    }
}

// Takes two grid columns, the label's and the next one. The label is the field's buddy, so its &
// shortcut moves the focus to the field; the field must already have its parent, which the label
// shares.
void rotulado(QGridLayout *g, int fila, int columna, const char *caption, QWidget *campo)
{
    auto *r = new QLabel(QString::fromUtf8(caption), campo->parentWidget());
    r->setBuddy(campo);
    g->addWidget(r, fila, columna);
    g->addWidget(campo, fila, columna + 1);
}

void informo(const QString &texto, const QString &titulo = kTitulo,
             Dialogos::Icono icono = Dialogos::Icono::Informacion)
{
    Dialogos::MsgBox(texto, icono, titulo);
}

} // namespace

// Builds the pages, prepares the two grids, connects the signals and lastly loads the list. The
// order matters: the connections need the widgets, and loading the list ends in cambioFila, which
// fills the detail fields and opens the line grid.
FRMExtractos::FRMExtractos(QWidget *padre)
    : VentanaFondos(QStringLiteral("FRMExtractos"), kTitulo, padre), m_tablaI(new BrowseGrid(this))
{
    const Sistema::RelojDeArena reloj;
    m_tablaI->setObjectName(QStringLiteral("TablaI"));
    m_tablaI->setProperty("Tag", QStringLiteral("TABLA"));
    m_cabeza.setConexionActiva(*ConexionGestion);

    // The order of these calls fixes the tab numbers used throughout: 0 the list, 1 the statement,
    // 2 the line.
    armoPestanaLista();
    armoPestanaDetalles();
    armoPestanaRenglon();
    Dispongo(900, 600);

    Inicializo(QStringLiteral("EX"), QStringLiteral("SELECT * FROM EXTRACTC"), kOrdenExtractos,
               QStringLiteral("Extractos"));
    // The line grid has its own state, with no condition yet; abroRenglones sets the condition
    // each time the grid is opened.
    m_estadoTablaI = {.grilla = m_tablaI,
                      .conexion = ConexionGestionData.get(),
                      .select = QStringLiteral("SELECT * FROM EXTRACTI"),
                      .orden = kOrdenRenglonesExtracto,
                      .nombre = QStringLiteral("Extractos Renglon")};
    ListaYDetalle::PreparoGrillas({&m_estadoTablaI});
    RutinasGrilla::ConectoGrilla(*this, m_estadoTablaI);
    MuestroPeriodo();
    m_panel1->setEnabled(false);
    m_panel2->setEnabled(false);
    m_tabs->setCurrentIndex(0);
    m_tabs->setTabEnabled(2, false);
    // Connected after the first tab is chosen, so the tab change handler does not run while the
    // window is being built.
    conecto();
    conectoRenglon();
    muestroDiferencia();
    ArmoGrillaExtractos();
}

void FRMExtractos::armoPestanaLista()
{
    ArmoPestanaLista(QStringLiteral("&Extractos"));
    columnas(*m_tabla,
             {{"Fecha", "FECHA"},
              {"Cuenta", "CUENTA"},
              {"Saldo Anter.", "SALDOANT"},
              {"Saldo Actual", "SALDOACT"},
              {"Texto", "TEXTO"}},
             {"SALDOANT", "SALDOACT"});
}

void FRMExtractos::armoPestanaDetalles()
{
    auto *pagina = new QWidget(m_tabs);
    m_panel1 = Nombrado<QWidget>(pagina, "Panel1");
    m_fecha = Nombrado<EditFecha>(m_panel1, "TXTFecha");
    m_codigo = Nombrado<QLineEdit>(m_panel1, "TXTCodigo");
    m_codigo->setMaxLength(12);
    m_lupa = Boton(m_panel1, "CMDLupaC", "....");
    m_lupa->setToolTip(QStringLiteral("Ver Extractos"));
    m_continuar = Boton(m_panel1, "CMDContinuar", "&Continuar");
    auto *clave = new QGridLayout(m_panel1);
    rotulado(clave, 0, 0, "&Fecha", m_fecha);
    rotulado(clave, 0, 2, "C&uenta", m_codigo);
    clave->addWidget(m_lupa, 0, 4);
    clave->addWidget(m_continuar, 0, 5);
    clave->setColumnStretch(6, 1);

    m_panel2 = Nombrado<QWidget>(pagina, "Panel2");
    m_texto = Nombrado<QLineEdit>(m_panel2, "TXTTexto");
    m_texto->setMaxLength(50);
    m_texto->setProperty("Tag", QStringLiteral("TEXTO"));
    m_salAnt = Nombrado<EditNumero>(m_panel2, "TXTSalAnt");
    m_salAct = Nombrado<EditNumero>(m_panel2, "TXTSalAct");
    // Balances are always keyed with 2 decimals; the amount of a line takes the account's decimals
    // instead.
    for (EditNumero *s : {m_salAnt, m_salAct})
        s->setFmtDecDigits(2);
    // Two labels share one object name: the first is the caption and the second shows the
    // difference.
    m_saldo.at(0) = Nombrado<QLabel>(m_panel2, "LBLSaldo");
    m_saldo.at(0)->setText(QStringLiteral("Saldo del Extracto"));
    m_saldo.at(1) = Nombrado<QLabel>(m_panel2, "LBLSaldo");
    m_saldo.at(1)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ArmoBotonesCabeza(m_panel2);
    m_rCancel->setProperty("Tag", QStringLiteral("EXIT"));
    columnas(*m_tablaI,
             {{"Rng.", "RNG"},
              {"Fecha", "FECHARNG"},
              {"Cód.Ext.", "CODEXT"},
              {"Cód.Cont.", "CODCONT"},
              {"Nro. Comprob.", "NROCOMP"},
              {"DH", "DH"},
              {"Importe", "IMPORTE"}},
             {"IMPORTE"});
    // The grid was created as a child of the window; under Panel2 it is enabled and disabled along
    // with the statement's fields.
    m_tablaI->setParent(m_panel2);
    auto *g = new QGridLayout(m_panel2);
    rotulado(g, 0, 0, "&Texto", m_texto);
    rotulado(g, 1, 0, "&Sdo.Ant.", m_salAnt);
    rotulado(g, 1, 2, "Sd&o.Act.", m_salAct);
    g->addWidget(m_tablaI, 2, 0, 1, 6);
    g->addWidget(m_saldo.at(0), 3, 0);
    g->addWidget(m_saldo.at(1), 3, 1);
    g->addWidget(m_rAcepta, 3, 4);
    g->addWidget(m_rCancel, 3, 5);
    g->setRowStretch(2, 1);

    auto *v = new QVBoxLayout(pagina);
    v->addWidget(m_panel1);
    v->addWidget(m_panel2, 1);
    m_tabs->addTab(pagina, QStringLiteral("&Detalles"));
}

// Connects the list and the statement tab. The checks made on leaving a field are skipped when the
// focus has gone to an exit control, so that a wrong value does not hold the user back.
void FRMExtractos::conecto()
{
    ConectoLista();
    // These widgets send their events through eventFilter, which handles keys, focus changes and
    // double clicks on them.
    for (QObject *o :
         std::initializer_list<QObject *>{m_tabla->Vista(), m_tablaI->Vista(), m_desde, m_hasta,
                                          m_fecha, m_salAnt, m_salAct, m_texto})
        o->installEventFilter(this);
    // Leaving either end of the range reloads the list. A date that fails the check brings back
    // the list tab and the focus, and the list keeps its rows.
    for (EditFecha *f : {m_desde, m_hasta}) {
        RutinasGenerales::AlDejarCampo(*f, [this, f] {
            if (RutinasGenerales::FocoEnSalida())
                return;
            if (RutinasPemrin::ValidoFechaMascara(*f) != 0) {
                m_tabs->setCurrentIndex(0);
                RutinasGenerales::DoyFoco(f);
                return;
            }
            ArmoGrillaExtractos();
        });
    }
    for (EditFecha *f : {m_desde, m_hasta, m_fecha})
        AlClicDerecho(
            f, [this, f](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalendario(this, *f); });
    for (EditNumero *n : {m_salAnt, m_salAct})
        AlClicDerecho(n, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    RutinasGenerales::AlDejarCampo(*m_fecha, [this] {
        if (!RutinasGenerales::FocoEnSalida())
            DejoFecha();
    });
    RutinasGenerales::AlDejarCampo(*m_codigo, [this] {
        // m_ocupado is set while the account query is open from this same field; losing the focus
        // to that window must not trigger the account check.
        if (!m_ocupado && !RutinasGenerales::FocoEnSalida())
            DejoCuenta();
    });
    AlClicDerecho(m_codigo, [this](Qt::KeyboardModifiers) {
        m_ocupado = true;
        // The answer comes back in the global RespuestaConsulta, and the field is changed only
        // when something was chosen.
        if (RutinasPemrin::ConsultoCuentasFondos(m_codigo) && !RespuestaConsulta.isEmpty()) {
            m_codigo->setText(RespuestaConsulta.trimmed());
            RutinasGenerales::PasoSiguienteControl(this);
        }
        m_ocupado = false;
    });
    connect(m_lupa, &QPushButton::clicked, this, [this] {
        // The query starts from the date in the field, so a missing one is first replaced by the
        // start of the entry period.
        if (!m_fecha->Valor().isValid())
            m_fecha->setValor(DatosGenerales.PeriodoFondos.IngresoDesde);
        RutinasPemrin::ConsultoMovimientosDesde(m_lupa, *m_fecha, QStringLiteral("EXT"));
        // The statement chosen comes back in globals: its date in FechaDesdeParametro and its
        // account in the first entry of ParametrosTexto.
        if (Encontrado) {
            m_fecha->setValor(FechaDesdeParametro);
            m_codigo->setText(RutinasGenerales::ParametrosTexto[0].trimmed());
        }
        RutinasGenerales::DoyFoco(m_fecha);
    });
    connect(m_continuar, &QPushButton::clicked, this, &FRMExtractos::Continuar);
    // The mode and the system together decide which code field is open, so a change in either runs
    // the same method.
    connect(m_optModo, &ListaOpciones::Cambio, this, &FRMExtractos::cambioSistema);
    connect(m_optSistema, &ListaOpciones::Cambio, this, &FRMExtractos::cambioSistema);
    for (EditFecha *f : {m_datanetD, m_datanetH})
        AlClicDerecho(
            f, [this, f](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalendario(this, *f); });
    connect(m_rAcepta, &QPushButton::clicked, this, &FRMExtractos::Aceptar);
    connect(m_rCancel, &QPushButton::clicked, this, &FRMExtractos::CancelarExtracto);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int pestana) {
        // The line tab is open only while a line is being keyed or imported.
        if (pestana != 2)
            m_tabs->setTabEnabled(2, false);
        ListaYDetalle::CambioPestania(detalle(), pestana, m_modo, m_estadoTabla);
    });
}

// An empty FECHA is taken as no current row, since a statement is identified by its date and
// account.
bool FRMExtractos::hayFila() const
{
    return !FilasGrilla::CampoActual(*m_tabla, QStringLiteral("FECHA")).isEmpty();
}

// Takes the date from the model rather than from the text shown, so it does not depend on the
// display format; null when there is no current row.
QDate FRMExtractos::fechaFila() const
{
    const ModeloGrilla *m = m_tabla->Modelo();
    const int fila = m_tabla->FilaActual();
    if (m == nullptr || fila < 0 || fila >= m->Cantidad())
        return {};
    return m->Valor(fila, QStringLiteral("FECHA")).toDate();
}

QString FRMExtractos::cuentaFila() const
{
    return FilasGrilla::CampoActual(*m_tabla, QStringLiteral("CUENTA")).trimmed();
}

// Reloads the list for the date range and drops the column filter, whose values would otherwise
// still apply to the new rows.
void FRMExtractos::ArmoGrillaExtractos()
{
    RutinasGrilla::LimpioFiltroGrilla(*m_tabla, m_estadoTabla.filtro, m_estadoTabla.valoresFiltro);
    const QDate desde = m_desde->Valor();
    const QDate hasta = m_hasta->Valor();
    m_estadoTabla.where = QStringLiteral(" WHERE FECHA BETWEEN ? AND ?");
    // An end left blank is replaced by a far date, because BETWEEN needs both values: a blank
    // start reads from the first day of 1900 and a blank end up to the last day of 2099.
    m_estadoTabla.valoresWhere = {desde.isValid() ? desde : QDate(1900, 1, 1),
                                  hasta.isValid() ? hasta : QDate(2099, 12, 31)};
    RutinasGrilla::AbroGrilla(*this, m_estadoTabla);
    // The current row may have changed with the reload, so the detail fields and the lines are
    // brought into step with it.
    cambioFila();
}

// Opens the line grid for one statement, or with the condition used for no statement when the date
// is null.
void FRMExtractos::abroRenglones(const QDate &fecha, const QString &cuenta)
{
    if (fecha.isValid()) {
        m_estadoTablaI.where = QStringLiteral(" WHERE FECHA = ? AND CUENTA = ?");
        m_estadoTablaI.valoresWhere = {fecha, cuenta.trimmed()};
    } else {
        m_estadoTablaI.where = QStringLiteral(" WHERE CUENTA = ''");
        // This condition has no question mark, so the values of an earlier statement have to go
        // with it.
        m_estadoTablaI.valoresWhere.clear();
    }
    m_estadoTablaI.orden = kOrdenRenglonesExtracto;
    // The time display of the grids is turned off for this opening and then put back as it was;
    // the line grid is reopened at each change of row, where it would get in the way.
    const bool tiempo = std::exchange(MostrarTiempoGrillas, false);
    RutinasGrilla::AbroGrilla(*this, m_estadoTablaI);
    MostrarTiempoGrillas = tiempo;
}

void FRMExtractos::cambioFila()
{
    // While a statement is being worked on, the detail fields hold what the user is typing, and a
    // change of row in the list must not overwrite them.
    if (!m_modo.isEmpty())
        return;
    if (!hayFila()) {
        abroRenglones({}, {});
        m_diferencia = 0;
        muestroDiferencia();
        return;
    }
    const ModeloGrilla *m = m_tabla->Modelo();
    const int fila = m_tabla->FilaActual();
    // The key and both balances go into the fields before CalculoDiferencia, which reads them from
    // there.
    m_fecha->setValor(fechaFila());
    m_codigo->setText(cuentaFila());
    m_salAnt->setValor(m->Valor(fila, QStringLiteral("SALDOANT")).toDouble());
    m_salAct->setValor(m->Valor(fila, QStringLiteral("SALDOACT")).toDouble());
    m_texto->setText(FilasGrilla::CampoActual(*m_tabla, QStringLiteral("TEXTO")).trimmed());
    CalculoDiferencia();
}

// Reloads the line grid and works out the difference again from the balances on screen and the
// stored lines. It has to be called after anything that changes the lines; a change in a balance
// field alone is followed by muevoSaldo.
void FRMExtractos::CalculoDiferencia()
{
    const QDate fecha = m_fecha->Valor();
    const QString cuenta = m_codigo->text().trimmed();
    abroRenglones(fecha, cuenta);
    // Without a valid date there is no statement to read, so the difference is taken over an empty
    // set of lines.
    m_diferencia =
        GestionExtractos::Diferencia(m_salAnt->Valor(), m_salAct->Valor(),
                                     fecha.isValid() ? GestionExtractos::LineasDe(fecha, cuenta)
                                                     : std::vector<GestionExtractos::Linea>{});
    muestroDiferencia();
}

void FRMExtractos::muestroDiferencia()
{
    m_saldo.at(1)->setText(RutinasImpresion::FormateoImporte(2, m_diferencia, 21, 0, true));
}

// Moves the difference by one value without going back to the database. The rounding to 2 decimals
// matters because CancelarExtracto compares the result with exactly zero: 0.1 + 0.2 - 0.3 in
// doubles leaves a tiny remainder.
void FRMExtractos::muevoSaldo(double valor, int signo)
{
    m_diferencia = RutinasGenerales::RedondeoDecimales(m_diferencia + signo * valor, 2);
    muestroDiferencia();
}

void FRMExtractos::muestroCabeza(const ClsExtractc &cabeza)
{
    m_fecha->setValor(cabeza.Fecha());
    m_codigo->setText(cabeza.Cuenta().trimmed());
    m_salAnt->setValor(cabeza.SALDOANT());
    m_texto->setText(cabeza.Texto().trimmed());
    m_salAct->setValor(cabeza.SALDOACT());
}

// Entry point for the keys and the menu of the list: N new, M modify, E delete, 7 renumber, 8
// purge. Deleting and purging finish here; the others open the statement tab and are completed by
// Continuar or Aceptar.
void FRMExtractos::Procesar(const QString &modo)
{
    static const QStringList kModos{QStringLiteral("N"), QStringLiteral("M"), QStringLiteral("E"),
                                    QStringLiteral("7"), QStringLiteral("8")};
    // Any other code is ignored, so the result of a menu or key can be passed on without checking
    // it first.
    if (!kModos.contains(modo))
        return;
    const bool nuevo = modo == QLatin1String("N");
    // Everything but a new statement works from the current row, the purge included.
    if (!nuevo && !hayFila())
        return;
    const QDate fila = fechaFila();
    const QString cuenta = cuentaFila();
    // The date of the row must lie in the open period, whatever is to be done with it.
    if (!nuevo && !GestionExtractos::EnPeriodo(fila)) {
        informo(QStringLiteral("Fecha Fuera de Rango"));
        return;
    }
    // The purge checks the user's bar itself, before its own range.
    static const QHash<QString, int> kPosiciones{{QStringLiteral("N"), 1},
                                                 {QStringLiteral("E"), 2},
                                                 {QStringLiteral("M"), 3},
                                                 {QStringLiteral("7"), 4}};
    if (modo != QLatin1String("8") &&
        RutinasGenerales::VerificoInhabilitacion(kPosiciones.value(modo), m_bloqueos))
        return;
    // The answer defaults to No, and the list is refreshed whether or not the statement was
    // deleted.
    if (modo == QLatin1String("E")) {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar todo el Extracto?"),
                             Dialogos::Icono::Informacion, kTitulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            GestionExtractos::Borro(fila, cuenta);
        vuelvoALaLista();
        return;
    }
    if (modo == QLatin1String("8")) {
        // The purge covers the date range of the list, not just the current row.
        GestionExtractos::Depuro(m_desde->Valor(), m_hasta->Valor(), m_bloqueos);
        vuelvoALaLista();
        return;
    }
    // Set before the tab changes, because the tab handler passes m_modo on and cambioFila uses it
    // to leave the fields alone.
    m_modo = modo;
    m_tabs->setCurrentIndex(1);
    if (modo == QLatin1String("M")) {
        // A modification goes straight to the lines, as the key of the statement is already known
        // and stays fixed.
        ListaYDetalle::AbroLineas(detalle());
        m_informa->setText(QStringLiteral("MODIFICAR"));
        if (!m_cabeza.Leer(fila, cuenta))
            return;
        muestroCabeza(m_cabeza);
        CalculoDiferencia();
        RutinasGenerales::DoyFoco(m_tablaI->Vista());
        return;
    }
    // A new statement and a renumbering need a key first, so just the header opens and Continuar
    // carries on from there.
    ListaYDetalle::AbroCabecera(detalle());
    m_continuar->setEnabled(true);
    if (nuevo) {
        m_informa->setText(QStringLiteral("NUEVO"));
        // The header object may still hold the statement last read, and its values must not pass
        // to the new one.
        m_cabeza.Limpiar();
        m_codigo->clear();
        m_salAnt->setValor(0);
        m_salAct->setValor(0);
        m_texto->clear();
        m_fecha->setValor(QDate::currentDate());
        // Nothing is stored yet under the new key, so the lines of the previous row are cleared
        // and the difference starts at zero.
        abroRenglones({}, {});
        m_diferencia = 0;
        muestroDiferencia();
    } else {
        m_informa->setText(QStringLiteral("RENUMERAR"));
        // The fields start with the present key, to be edited into the new one; the old key is
        // read again from the row by Continuar.
        m_fecha->setValor(fila);
        m_codigo->setText(cuenta);
    }
    RutinasGenerales::DoyFoco(m_fecha);
}

// True when the date passes the mask check and lies in the open period.
bool FRMExtractos::DejoFecha()
{
    if (RutinasPemrin::ValidoFechaMascara(*m_fecha) != 0)
        return false;
    const bool dentro = GestionExtractos::EnPeriodo(m_fecha->Valor());
    // The button follows the last date checked, so correcting the date enables it again.
    m_continuar->setEnabled(dentro);
    if (!dentro)
        informo(QStringLiteral("Fecha Fuera de Rango"), QStringLiteral("Fecha del Extracto"),
                Dialogos::Icono::Exclamacion);
    return dentro;
}

// ControloCuenta takes the account by reference and may rewrite it, so the field is filled again
// with the result. An empty optional means the account was refused.
bool FRMExtractos::DejoCuenta()
{
    QString cuenta = m_codigo->text();
    const bool bien = GestionExtractos::ControloCuenta(cuenta).has_value();
    m_codigo->setText(cuenta);
    // The focus is brought back here just when the check leaves the account empty; Continuar
    // places it itself after any refusal.
    if (!bien && cuenta.isEmpty())
        RutinasGenerales::DoyFoco(m_codigo);
    return bien;
}

// Completes the key step of a new statement or a renumbering. The account and the date are checked
// again here, because leaving a field towards an exit control skips its check.
void FRMExtractos::Continuar()
{
    const bool nuevo = m_modo == QLatin1String("N");
    if (!nuevo && m_modo != QLatin1String("7"))
        return;
    if (m_codigo->text().trimmed().isEmpty()) {
        informo(QStringLiteral("Falta Ingresar la Cuenta"));
        RutinasGenerales::DoyFoco(m_codigo);
        return;
    }
    if (!DejoCuenta()) {
        RutinasGenerales::DoyFoco(m_codigo);
        return;
    }
    // Read after DejoCuenta, which may have rewritten the account in the field.
    const QDate fecha = m_fecha->Valor();
    const QString cuenta = m_codigo->text().trimmed();
    if (!fecha.isValid() || !DejoFecha()) {
        RutinasGenerales::DoyFoco(m_fecha);
        return;
    }
    // The old key is that of the list's current row and the new one comes from the fields. Unless
    // the renumbering is done the key stays open for correction.
    if (!nuevo) {
        if (GestionExtractos::Renumero(fechaFila(), cuentaFila(), fecha, cuenta) ==
            Resultado::Hecho)
            vuelvoALaLista();
        return;
    }
    const Resultado r = GestionExtractos::Creo(fecha, cuenta);
    if (r == Resultado::Rechazado) {
        // The statement already there: its lines and difference are shown.
        if (m_cabeza.Leer(fecha, cuenta)) {
            m_salAnt->setValor(m_cabeza.SALDOANT());
            m_salAct->setValor(m_cabeza.SALDOACT());
        }
        // The fields now hold the existing statement's balances, which CalculoDiferencia needs;
        // the lines are not opened for editing and the key can still be changed.
        CalculoDiferencia();
        return;
    }
    // The header is read back after being created, so that m_cabeza stands for the stored row when
    // Aceptar later changes it.
    if (r != Resultado::Hecho || !m_cabeza.Leer(fecha, cuenta))
        return;
    muestroCabeza(m_cabeza);
    ListaYDetalle::AbroLineas(detalle());
    CalculoDiferencia();
    RutinasGenerales::DoyFoco(m_texto);
}

// Copies the fields into the header and passes it to Acepto with the current difference and the
// mode. Unless the result is Hecho the statement stays open with the focus on the button.
void FRMExtractos::Aceptar()
{
    if (m_modo != QLatin1String("N") && m_modo != QLatin1String("M"))
        return;
    m_cabeza.setFecha(m_fecha->Valor());
    m_cabeza.setCuenta(m_codigo->text().trimmed());
    m_cabeza.setTexto(m_texto->text().trimmed());
    m_cabeza.setSALDOANT(m_salAnt->Valor());
    m_cabeza.setSALDOACT(m_salAct->Valor());
    if (GestionExtractos::Acepto(m_cabeza, m_diferencia, m_modo) != Resultado::Hecho) {
        RutinasGenerales::DoyFoco(m_rAcepta);
        return;
    }
    vuelvoALaLista();
}

void FRMExtractos::CancelarExtracto()
{
    if (m_diferencia != 0) {
        informo(QStringLiteral("El Extracto No Balancea"));
        RutinasGenerales::DoyFoco(m_rCancel);
        return;
    }
    vuelvoALaLista();
}

// Common way back to the list. VuelvoALista comes first because cambioFila does nothing while
// m_modo is set; the refresh comes before cambioFila so that the fields are filled from the
// reloaded row.
void FRMExtractos::vuelvoALaLista()
{
    ListaYDetalle::VuelvoALista(detalle(), m_modo);
    RutinasGrilla::RefrescoGrilla(m_estadoTabla);
    cambioFila();
    RutinasGenerales::DoyFoco(m_tabla->Vista());
}

void FRMExtractos::menuLista()
{
    const bool conFila = hayFila();
    // With no current row the entries that need one are offered as disabled, and Procesar checks
    // for the row again.
    Procesar(RutinasGenerales::MenuDeLista(
        QStringLiteral("Eliminar"), conFila,
        {{QStringLiteral("Renumerar"), conFila}, {QStringLiteral("Depurar"), conFila}}));
}

// Escape undoes the innermost step open, which is told from the tab and from the panel enabled.
void FRMExtractos::EscapeEnDetalle()
{
    if (m_tabs->currentIndex() == 2) {
        // An enabled Panel3 means a line is being keyed; otherwise the line number is still being
        // chosen and there is nothing to clear.
        if (m_panel3->isEnabled())
            CancelarRenglon();
        else {
            m_tabs->setCurrentIndex(1);
            RutinasGenerales::DoyFoco(m_tablaI->Vista());
        }
    } else if (m_panel1->isEnabled())
        vuelvoALaLista();
    else if (m_panel2->isEnabled())
        CancelarExtracto();
    else
        m_tabs->setCurrentIndex(0);
}

// Returning true ends the event here. Focus events are acted on but then go on to the base class,
// so that the widget still receives them.
bool FRMExtractos::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type t = evento->type();
    if (objeto == m_tabla->Vista() && t == QEvent::KeyPress &&
        ProcesoTecla(*evento, hayFila(), [this](const QString &modo) { Procesar(modo); }))
        return true;
    if (objeto == m_tablaI->Vista() && t == QEvent::KeyPress &&
        ProcesoTecla(*evento, !rngFila().isEmpty(),
                     [this](const QString &modo) { ProcesarRenglon(modo); }))
        return true;
    // The line tab: each field proposes as it is entered, and a double click puts back what the
    // last line accepted had.
    if (t == QEvent::FocusIn) {
        // The next free number is proposed each time the field is entered, replacing what it held,
        // as long as the number is still being chosen.
        if (objeto == m_wRng && m_panel4->isEnabled())
            proponoRenglon();
        else if (objeto == m_wFecha && !m_wFecha->Valor().isValid())
            m_wFecha->setValor(m_fecha->Valor());
        else if (objeto == m_wNroComp) {
            // A number of zeros stands for no number and is removed so that it need not be deleted
            // before typing.
            if (m_wNroComp->text().trimmed() == QLatin1String("00000000"))
                m_wNroComp->clear();
            // With zero digits the current code takes no voucher number, so the focus moves on to
            // the amount.
            if (m_digitos == 0)
                RutinasGenerales::DoyFoco(m_wLocal);
        }
    }
    if (t == QEvent::MouseButtonDblClick) {
        if (objeto == m_wFecha) {
            m_wFecha->setValor(m_defecto.fecha);
            return true;
        }
        if (objeto == m_wNroComp) {
            m_wNroComp->setText(m_defecto.numero);
            return true;
        }
        if (objeto == m_wLocal) {
            m_wLocal->setValor(m_defecto.importe);
            return true;
        }
        if (objeto == m_wCodComp) {
            m_wCodComp->setValor(m_defecto.codigo);
            // Putting a code back must also bring its digits, accounting code and side, just as
            // when the user chooses it.
            aplicoCodigo();
            return true;
        }
    }
    if (objeto == m_wRng && t == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
        m_tabs->setCurrentIndex(1);
        RutinasGenerales::DoyFoco(m_tablaI->Vista());
        return true;
    }
    if (t == QEvent::MouseButtonDblClick && (objeto == m_desde || objeto == m_hasta)) {
        const PeriodoFondosArea &p = DatosGenerales.PeriodoFondos;
        static_cast<EditFecha *>(objeto)->setValor(objeto == m_desde ? p.IngresoDesde
                                                                     : p.IngresoHasta);
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    // The date is part of the statement's key, so the double click works on it just while the key
    // panel is open.
    if (t == QEvent::MouseButtonDblClick && objeto == m_fecha && m_panel1->isEnabled()) {
        m_fecha->setValor(DatosGenerales.PeriodoFondos.IngresoDesde);
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    // While the focus is in a balance field its value stands outside the difference, so that
    // the difference shown is what the field needs to balance the statement.
    if (objeto == m_salAnt || objeto == m_salAct) {
        auto *campo = static_cast<EditNumero *>(objeto);
        // The previous balance adds to the difference and the current one subtracts. With 100
        // before, lines of +50 and 150 now, the difference is 0; entering the current balance
        // shows 150, and leaving it with 140 typed shows 10.
        const int signo = objeto == m_salAnt ? 1 : -1;
        if (t == QEvent::FocusIn)
            muevoSaldo(campo->Valor(), -signo);
        else if (t == QEvent::FocusOut)
            muevoSaldo(campo->Valor(), signo);
        else if (t == QEvent::MouseButtonDblClick) {
            // Sets the value that balances the statement: the difference itself for the current
            // balance, its opposite for the previous one. Leaving the field then brings the
            // difference to zero.
            campo->setValor(signo * -m_diferencia);
            return true;
        }
    }
    if (objeto == m_texto && t == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // Both Enter keys go to the accept button; with Shift the key is left to its usual
        // handling.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            !tecla->modifiers().testFlag(Qt::ShiftModifier)) {
            RutinasGenerales::DoyFoco(m_rAcepta);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Panel4 asks for the line number and for manual or automatic entry, and Panel3 holds the line
// itself. Just one of the two is usable at a time, and eventFilter and EscapeEnDetalle rely on
// that.
void FRMExtractos::armoPestanaRenglon()
{
    auto *pagina = new QWidget(m_tabs);
    m_panel4 = Nombrado<QWidget>(pagina, "Panel4");
    m_wRng = Nombrado<QLineEdit>(m_panel4, "TXTWRng");
    m_wRng->setMaxLength(4);
    // The positions of the entries matter: for the mode 1 is automatic, and for the system 0, 1
    // and 2 are compared by number in codigoDelSistema and importoRenglones.
    m_optModo = Nombrado<ListaOpciones>(m_panel4, "OPTModo");
    m_optModo->AddItem(QStringLiteral("&Manual"));
    m_optModo->AddItem(QStringLiteral("Automático"));
    m_optSistema = Nombrado<ListaOpciones>(m_panel4, "OPTSistema");
    for (const char *s : {"Da&tanet", "Newnet", "Datacash"})
        m_optSistema->AddItem(QString::fromUtf8(s));
    m_dataNet = Nombrado<QLineEdit>(m_panel4, "TXTDataNet");
    m_newNet = Nombrado<QLineEdit>(m_panel4, "TXTNewNet");
    m_dataCash = Nombrado<QLineEdit>(m_panel4, "TXTDataCash");
    m_dataNet->setMaxLength(5);
    m_newNet->setMaxLength(3);
    m_dataCash->setMaxLength(2);
    m_datanetD = Nombrado<EditFecha>(m_panel4, "TXTDatanetD");
    m_datanetH = Nombrado<EditFecha>(m_panel4, "TXTDatanetH");
    m_wCont = Boton(m_panel4, "CMDWCont", "&Continuar");
    m_importando = Nombrado<QLabel>(pagina, "LBLImportando");
    m_importando->setText(QStringLiteral("Importando"));
    m_progreso = Nombrado<QProgressBar>(pagina, "PGBImportando");
    // The progress reported by ImportoExtracto is set on the bar unchanged, so it has to be on
    // this scale.
    m_progreso->setRange(0, 10000);
    m_importando->hide();
    m_progreso->hide();
    auto *g4 = new QGridLayout(m_panel4);
    rotulado(g4, 0, 0, "Nº Reng&lón", m_wRng);
    g4->addWidget(new QLabel(QStringLiteral("Modo"), m_panel4), 1, 0);
    g4->addWidget(m_optModo, 1, 1);
    g4->addWidget(new QLabel(QStringLiteral("Sistema"), m_panel4), 2, 0);
    g4->addWidget(m_optSistema, 2, 1);
    auto *codigos = new QLabel(
        QStringLiteral("Ingrese Código de Banco (3) y Nro. de cuenta corto (2)"), m_panel4);
    codigos->setBuddy(m_dataNet);
    g4->addWidget(codigos, 3, 0, 1, 2);
    auto *campos = new QHBoxLayout;
    for (QLineEdit *c : {m_dataNet, m_newNet, m_dataCash})
        campos->addWidget(c);
    g4->addLayout(campos, 4, 0, 1, 2);
    rotulado(g4, 5, 0, "De&sde", m_datanetD);
    rotulado(g4, 6, 0, "Ha&sta", m_datanetH);
    g4->addWidget(m_wCont, 7, 1);
    g4->setColumnStretch(2, 1);

    m_panel3 = Nombrado<QWidget>(pagina, "Panel3");
    m_wFecha = Nombrado<EditFecha>(m_panel3, "TXTWFecha");
    m_wCodComp = Nombrado<ComboMultiColumna>(m_panel3, "COMWCodComp");
    m_wCodCont = Nombrado<QLineEdit>(m_panel3, "TXTWCodCont");
    m_wCodCont->setMaxLength(2);
    m_wNroComp = Nombrado<QLineEdit>(m_panel3, "TXTWNroComp");
    m_wNroComp->setMaxLength(8);
    // Position 0 is stored as "D" and position 1 as "H".
    m_wDH = Nombrado<ListaOpciones>(m_panel3, "OPTWDH");
    m_wDH->AddItem(QStringLiteral("Débito"));
    m_wDH->AddItem(QStringLiteral("Crédito"));
    m_wLocal = Nombrado<EditNumero>(m_panel3, "TXTWLocal");
    m_wLocal->setFmtDecDigits(2);
    m_wAcepta = Boton(m_panel3, "CMDWAcepta", "&Aceptar");
    m_wCancela = Boton(m_panel3, "CMDWCancela", "&Cancelar");
    m_wCancela->setProperty("Tag", QStringLiteral("EXIT"));
    auto *g3 = new QGridLayout(m_panel3);
    rotulado(g3, 0, 0, "&Fecha", m_wFecha);
    g3->addWidget(m_wCodComp, 1, 0, 1, 2);
    rotulado(g3, 1, 2, "Códi&go", m_wCodCont);
    rotulado(g3, 2, 0, "&Número", m_wNroComp);
    rotulado(g3, 2, 2, "&Tipo", m_wDH);
    rotulado(g3, 3, 0, "&Importe", m_wLocal);
    g3->addWidget(m_wAcepta, 4, 2);
    g3->addWidget(m_wCancela, 4, 3);
    g3->setColumnStretch(4, 1);

    auto *v = new QVBoxLayout(pagina);
    v->addWidget(m_panel4);
    v->addWidget(m_panel3);
    v->addWidget(m_importando);
    v->addWidget(m_progreso);
    v->addStretch();
    m_tabs->addTab(pagina, QStringLiteral("&Renglón"));
    // Stays disabled until ContinuarRenglon has accepted a line number.
    m_panel3->setEnabled(false);
}

// Connects the line grid and the line tab, apart from the tab change itself, which conecto
// handles.
void FRMExtractos::conectoRenglon()
{
    connect(m_tablaI, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        RutinasGenerales::DoyFoco(m_tablaI->Vista());
        // With Shift the request just moves the focus to the grid.
        if (!conShift)
            menuRenglones();
    });
    connect(m_tablaI->Vista(), &QTableView::doubleClicked, this, [this] {
        // A double click on an empty grid starts a new line; on a row it modifies that line.
        ProcesarRenglon(rngFila().isEmpty() ? QStringLiteral("N") : QStringLiteral("M"));
    });
    for (QObject *o : std::initializer_list<QObject *>{m_tablaI->Vista(), m_wRng, m_wFecha,
                                                       m_wNroComp, m_wLocal, m_wCodComp})
        o->installEventFilter(this);
    connect(m_wCont, &QPushButton::clicked, this, &FRMExtractos::ContinuarRenglon);
    connect(m_wAcepta, &QPushButton::clicked, this, &FRMExtractos::AceptarRenglon);
    connect(m_wCancela, &QPushButton::clicked, this, &FRMExtractos::CancelarRenglon);
    RutinasGenerales::AlDejarCampo(
        *m_wRng, [this] { m_wRng->setText(GestionExtractos::RenglonConCeros(m_wRng->text())); });
    RutinasGenerales::AlDejarCampo(*m_wCodComp, [this] {
        if (!RutinasGenerales::FocoEnSalida())
            aplicoCodigo();
    });
    RutinasGenerales::AlDejarCampo(*m_wNroComp, [this] {
        // Uses the digits of the last code applied, so the code has to be settled before the
        // number.
        m_wNroComp->setText(GestionExtractos::NumeroComprobante(m_wNroComp->text(), m_digitos));
    });
    RutinasGenerales::AlDejarCampo(*m_wFecha, [this] {
        if (RutinasGenerales::FocoEnSalida() || RutinasPemrin::ValidoFechaMascara(*m_wFecha) == 0)
            return;
        // The focus may already have gone to another tab, so the line tab is brought back before
        // returning to the date.
        m_tabs->setCurrentIndex(2);
        RutinasGenerales::DoyFoco(m_wFecha);
    });
    AlClicDerecho(m_wFecha, [this](Qt::KeyboardModifiers) {
        RutinasGenerales::AbroCalendario(this, *m_wFecha);
    });
    AlClicDerecho(m_wLocal, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    AlClicDerecho(m_wNroComp, [this](Qt::KeyboardModifiers) {
        if (m_wNroComp->text().trimmed().isEmpty())
            return;
        // A right click moves the number on to the next of its sequence; when Sequence gives no
        // result the field stays as it is.
        if (const auto siguiente = Secuencia::Sequence(m_wNroComp->text().trimmed()))
            m_wNroComp->setText(*siguiente);
    });
}

// Empty when the grid has no current line, which the callers use as their test for one.
QString FRMExtractos::rngFila() const
{
    return FilasGrilla::CampoActual(*m_tablaI, QStringLiteral("RNG")).trimmed();
}

void FRMExtractos::menuRenglones()
{
    const bool conFila = !rngFila().isEmpty();
    ProcesarRenglon(RutinasGenerales::MenuDeLista(QStringLiteral("Eliminar Renglón"), conFila,
                                                  {{QStringLiteral("Eliminar Todo"), conFila}}));
}

void FRMExtractos::proponoRenglon()
{
    m_wRng->setText(GestionExtractos::ProximoRenglon(m_fecha->Valor(), m_codigo->text().trimmed()));
}

// Brings what the account defines for the code chosen: definition, digits, accounting code and
// side. A code not found leaves the earlier values, and a side other than D or H leaves the user's
// choice.
void FRMExtractos::aplicoCodigo()
{
    const auto codigo = GestionExtractos::LeoCodigoExtracto(m_codigo->text().trimmed(),
                                                            m_wCodComp->Valor().trimmed());
    if (!codigo)
        return;
    m_definicion = codigo->definicion;
    m_digitos = codigo->digitos;
    m_wCodCont->setText(codigo->codigoContable);
    if (codigo->dh == QLatin1String("D") || codigo->dh == QLatin1String("H"))
        m_wDH->setListIndex(codigo->dh == QLatin1String("H") ? 1 : 0);
}

void FRMExtractos::MostrarRng()
{
    m_wDH->setListIndex(m_renglon.DH().trimmed() == QLatin1String("H") ? 1 : 0);
    m_wLocal->setValor(m_renglon.Importe());
    m_wCodComp->setValor(m_renglon.CODEXT().trimmed());
    m_wNroComp->setText(m_renglon.NROCOMP().trimmed());
    m_wCodCont->setText(m_renglon.CODCONT().trimmed());
    m_wFecha->setValor(m_renglon.FECHARNG());
}

// The code and the side are not cleared; the next line starts from those of the last one accepted.
// A null date makes ContinuarRenglon put in the statement's date.
void FRMExtractos::LimpiaCampos()
{
    m_wCodCont->clear();
    m_wNroComp->clear();
    m_wLocal->setValor(0);
    m_wFecha->setValor({});
    m_ocupado = false;
}

// Entry point for the keys and the menu of the line grid: N new, M modify, E delete, and 7 to
// delete the whole statement. It works just while the statement's panel is open, since the key of
// the line comes from its fields.
void FRMExtractos::ProcesarRenglon(const QString &modo)
{
    static const QStringList kModos{QStringLiteral("N"), QStringLiteral("M"), QStringLiteral("E"),
                                    QStringLiteral("7")};
    if (!kModos.contains(modo) || !m_panel2->isEnabled())
        return;
    const QDate fecha = m_fecha->Valor();
    const QString cuenta = m_codigo->text().trimmed();
    m_modoRenglon = modo;
    const bool nuevo = modo == QLatin1String("N");
    m_renglon.setConexionActiva(*ConexionGestion);
    // Any action on an existing line reads it first; m_renglon then also serves as the base for
    // writing a modification.
    if (!nuevo && (rngFila().isEmpty() || !m_renglon.Leer(fecha, cuenta, rngFila()))) {
        informo(QStringLiteral("No se pudo leer el renglón."));
        return;
    }
    if (modo == QLatin1String("E")) {
        const QString rng = m_renglon.RNG().trimmed();
        if (Dialogos::MsgBox(QStringLiteral("Confirma la eliminación del renglón ") + rng,
                             Dialogos::Icono::Informacion, kTitulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            GestionExtractos::EliminoRenglon(fecha, cuenta, rng);
        CalculoDiferencia();
        return;
    }
    if (modo == QLatin1String("7")) {
        // Position 2 is the same bar that deleting a statement from the list checks.
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos) ||
            Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar todo el Extracto?"),
                             Dialogos::Icono::Informacion, kTitulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return;
        if (GestionExtractos::Borro(fecha, cuenta)) {
            // The difference has to be zero before CancelarExtracto, which would otherwise refuse
            // to leave a statement that no longer exists.
            m_diferencia = 0;
            muestroDiferencia();
            CancelarExtracto();
        }
        return;
    }
    // A copy, because ControloCuenta may rewrite its argument; what is wanted here is the
    // account's number of decimals for the amount.
    QString controlada = cuenta;
    if (const auto decimales = GestionExtractos::ControloCuenta(controlada))
        m_wLocal->setFmtDecDigits(*decimales);
    m_tabs->setTabEnabled(2, true);
    m_tabs->setCurrentIndex(2);
    // A modification closes the statement tab, and does so after the line tab is current, since Qt
    // moves away from a current tab that is disabled. A new line leaves it open until its number
    // is accepted.
    m_tabs->setTabEnabled(1, nuevo);
    // The codes are kept by account under "EXT" and the account padded to 12 characters: for 1101
    // the key is EXT1101 and 8 blanks.
    RutinasDorsel::CargoComboTablas(*m_wCodComp, QStringLiteral("71"), 2, 25,
                                    QStringLiteral("EXT") + cuenta.leftJustified(12, u' '));
    if (m_wCodComp->ListIndex() >= 0) {
        m_wCodComp->setListIndex(0);
        aplicoCodigo();
    }
    if (nuevo) {
        m_renglon.Limpiar();
        // A new line is typed unless the user turns to an import, whose defaults are ready.
        const ImportacionExtracto::Preparacion p =
            ImportacionExtracto::PreparoImportacion(fecha, cuenta);
        m_dataNet->setText(p.datanet);
        m_newNet->setText(p.newnet);
        m_dataCash->setText(p.datacash);
        m_datanetD->setValor(p.desde);
        m_datanetH->setValor(p.hasta);
        m_ultimaFecha = p.ultimaFecha;
        m_optModo->setListIndex(0);
        m_optSistema->setListIndex(0);
        // Called directly, because setting a list to the position it already has need not announce
        // a change.
        cambioSistema();
        m_panel4->setEnabled(true);
        m_wCont->setEnabled(true);
        proponoRenglon();
        RutinasGenerales::DoyFoco(m_wRng);
        return;
    }
    // Makes ContinuarRenglon skip the import and the test for an existing line, which a line being
    // modified would always fail.
    m_ocupado = true;
    m_wRng->setText(m_renglon.RNG().trimmed());
    ContinuarRenglon();
    // Comes after ContinuarRenglon, which fills in the defaults of the last line accepted; the
    // stored values have to replace them.
    MostrarRng();
    aplicoCodigo();
    m_ocupado = false;
}

void FRMExtractos::ContinuarRenglon()
{
    // A line being modified goes the manual way whatever the mode shows.
    if (!m_ocupado && m_optModo->ListIndex() == 1) {
        importoRenglones();
        return;
    }
    const QDate fecha = m_fecha->Valor();
    const QString cuenta = m_codigo->text().trimmed();
    // For a new line the number is padded as it will be stored and then looked up, so that an
    // existing line is not taken for a new one.
    if (!m_ocupado) {
        m_wRng->setText(GestionExtractos::RenglonConCeros(m_wRng->text()));
        ClsExtracti existente;
        existente.setConexionActiva(*ConexionGestion);
        if (existente.Leer(fecha, cuenta, m_wRng->text())) {
            informo(QStringLiteral("El renglón ya existe"));
            return;
        }
    }
    m_panel3->setEnabled(true);
    m_wAcepta->setEnabled(true);
    m_wCancela->setEnabled(true);
    // A line mostly shares the statement's date, so that is proposed while the field has none.
    if (!m_wFecha->Valor().isValid())
        m_wFecha->setValor(fecha);
    // The side and the code of the last line accepted are carried over; its number, date and
    // amount come back just on a double click.
    if (m_defecto.dh == QLatin1String("D") || m_defecto.dh == QLatin1String("H"))
        m_wDH->setListIndex(m_defecto.dh == QLatin1String("H") ? 1 : 0);
    if (!m_defecto.codigo.isEmpty()) {
        m_wCodComp->setValor(m_defecto.codigo);
        aplicoCodigo();
    }
    RutinasGenerales::DoyFoco(m_wFecha);
    m_wCont->setEnabled(false);
    m_panel4->setEnabled(false);
    // While a line is being keyed the other tabs are closed, so it has to be accepted or cancelled
    // before moving on.
    m_tabs->setTabEnabled(0, false);
    m_tabs->setTabEnabled(1, false);
    m_ocupado = false;
}

// Checks the line, writes it and prepares the next step. The panel is disabled during the work so
// that the button cannot be pressed twice, and vuelvo enables it again on each way out that keeps
// the line open.
void FRMExtractos::AceptarRenglon()
{
    const bool nuevo = m_modoRenglon == QLatin1String("N");
    if (!nuevo && m_modoRenglon != QLatin1String("M"))
        return;
    const Sistema::RelojDeArena reloj;
    m_panel3->setEnabled(false);
    const auto vuelvo = [this](QWidget *foco) {
        m_panel3->setEnabled(true);
        RutinasGenerales::DoyFoco(foco);
    };
    if (!m_wFecha->Valor().isValid()) {
        informo(QStringLiteral("Falta la Fecha del Renglón"));
        return vuelvo(m_wFecha);
    }
    // A modified line is written over the line as read, so that only what changed is written.
    ClsExtracti alta;
    alta.setConexionActiva(*ConexionGestion);
    // Bound to the empty line or to the one read, so the assignments below serve both cases.
    ClsExtracti &linea = nuevo ? alta : m_renglon;
    linea.setFecha(m_fecha->Valor());
    linea.setCuenta(m_codigo->text().trimmed());
    linea.setRNG(m_wRng->text().trimmed());
    linea.setDH(m_wDH->ListIndex() == 1 ? QStringLiteral("H") : QStringLiteral("D"));
    linea.setFILLER(QString());
    linea.setImporte(m_wLocal->Valor());
    // A stored code no longer among the account's codes stays as it was.
    if (m_wCodComp->ListIndex() >= 0)
        linea.setCODEXT(m_wCodComp->Valor().trimmed());
    linea.setCODCONT(m_wCodCont->text().trimmed());
    linea.setNROCOMP(m_wNroComp->text().trimmed());
    linea.setFECHARNG(m_wFecha->Valor());
    // Kept as the source of the next line's defaults and of what a double click puts back.
    m_defecto = {.fecha = linea.FECHARNG(),
                 .numero = linea.NROCOMP(),
                 .codigo = linea.CODEXT(),
                 .dh = linea.DH(),
                 .importe = linea.Importe()};
    // "I" inserts a new line and "U" updates the one read. On failure the typed values stay on
    // screen.
    if (!GestionExtractos::GraboRenglon(linea, nuevo ? QStringLiteral("I") : QStringLiteral("U")))
        return vuelvo(m_wAcepta);
    // Needed here for a new line, because CancelarRenglon recalculates just after a modification.
    CalculoDiferencia();
    // Also the normal end of an accepted line: it clears the fields and goes on to the next line
    // or back to the grid.
    CancelarRenglon();
}

// Position 0, and no selection at all, give the Datanet field, the same choice importoRenglones
// makes for the system.
QLineEdit *FRMExtractos::codigoDelSistema() const
{
    switch (m_optSistema->ListIndex()) {
    case 1:
        return m_newNet;
    case 2:
        return m_dataCash;
    default:
        return m_dataNet;
    }
}

// In manual mode the system and the three codes are closed; in automatic mode the code of the
// chosen system is the one open.
void FRMExtractos::cambioSistema()
{
    const bool automatico = m_optModo->ListIndex() == 1;
    m_optSistema->setEnabled(automatico);
    for (QLineEdit *c : {m_dataNet, m_newNet, m_dataCash})
        c->setEnabled(automatico && c == codigoDelSistema());
}

// Collects the request from the fields, has it checked, runs the import with the other tabs closed
// and then shows the statement with its new lines and balances.
void FRMExtractos::importoRenglones()
{
    ImportacionExtracto::Pedido p;
    p.fecha = m_fecha->Valor();
    p.cuenta = m_codigo->text().trimmed();
    p.sistema = m_optSistema->ListIndex() == 1   ? RegistroExtractoBanco::Sistema::Newnet
                : m_optSistema->ListIndex() == 2 ? RegistroExtractoBanco::Sistema::Datacash
                                                 : RegistroExtractoBanco::Sistema::Datanet;
    p.codigo = codigoDelSistema()->text().trimmed();
    p.desde = m_datanetD->Valor();
    p.hasta = m_datanetH->Valor();
    p.ultimaFecha = m_ultimaFecha;
    // The check answers with the field that needs correcting, which gets the focus; nothing has
    // been disabled yet at that point. Ninguno lets the import go on.
    switch (ImportacionExtracto::VerificoImportacion(p)) {
    case ImportacionExtracto::Campo::Codigo:
        RutinasGenerales::DoyFoco(codigoDelSistema());
        return;
    case ImportacionExtracto::Campo::Desde:
        RutinasGenerales::DoyFoco(m_datanetD);
        return;
    case ImportacionExtracto::Campo::Hasta:
        RutinasGenerales::DoyFoco(m_datanetH);
        return;
    case ImportacionExtracto::Campo::Ninguno:
        break;
    }
    m_panel4->setEnabled(false);
    m_tabs->setTabEnabled(0, false);
    m_tabs->setTabEnabled(1, false);
    m_importando->show();
    m_progreso->setValue(0);
    m_progreso->show();
    // The balances travel by variables that the import may change; they are put back into the
    // fields once it ends.
    double anterior = m_salAnt->Valor();
    double actual = m_salAct->Valor();
    ImportacionExtracto::ImportoExtracto(p, anterior, actual,
                                         [this](int avance) { m_progreso->setValue(avance); });
    m_importando->hide();
    m_progreso->setValue(0);
    m_progreso->hide();
    m_salAnt->setValor(anterior);
    m_salAct->setValor(actual);
    // A text typed by the user is kept; a blank one becomes "AUT. " and the statement's date.
    if (m_texto->text().trimmed().isEmpty())
        m_texto->setText(QStringLiteral("AUT. ") + p.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    // Comes after both balances are set, as it reads them from the fields along with the lines
    // just imported.
    CalculoDiferencia();
    // The statement tab is opened before moving to it, and leaving the line tab then closes that
    // one. The list tab stays closed because the statement is still being worked on.
    m_tabs->setTabEnabled(1, true);
    m_tabs->setCurrentIndex(1);
    RutinasGenerales::DoyFoco(m_tablaI->Vista());
}

// Leaves the line being keyed. After a modification the window returns to the grid; otherwise it
// stays on the line tab with the next number proposed, so that several lines can be entered in a
// row.
void FRMExtractos::CancelarRenglon()
{
    m_panel3->setEnabled(false);
    m_wCont->setEnabled(true);
    m_panel4->setEnabled(true);
    // The statement is still open, so the list stays out of reach until it is accepted or
    // cancelled.
    m_tabs->setTabEnabled(0, false);
    m_tabs->setTabEnabled(1, true);
    LimpiaCampos();
    if (m_modoRenglon == QLatin1String("M")) {
        // Reloads the grid and the difference from what is stored, whether the modification was
        // written or given up.
        CalculoDiferencia();
        m_tabs->setCurrentIndex(1);
        m_tabs->setTabEnabled(2, false);
        m_modoRenglon.clear();
        RutinasGenerales::DoyFoco(m_tablaI->Vista());
        return;
    }
    proponoRenglon();
    RutinasGenerales::DoyFoco(m_wRng);
}
