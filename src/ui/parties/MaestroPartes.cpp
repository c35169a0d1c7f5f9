/*
 * Drives the browse grid and the edit tab of a party master window, calling the window back
 * through `m_propia` for whatever depends on its fields. Conecto has to run before the first
 * action, because it fills the tab, button and field pointers that start out null. The menu,
 * double clicks, grid keys, row changes and the quick-new tag all meet in Accion as a short text
 * code. Whether tab 0 is enabled doubles as the browsing flag: Edito turns it off, VuelvoALaGrilla
 * turns it on, and row changes, focus and Cancelo read it.
 */
#include "MaestroPartes.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "Conexiones.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EnvioMailMAPI.h"
#include "FRMMailMAPI.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RangoCodigos.h"
#include "Registro.h"
#include "RutinasDorselColumnas.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasGrillaMaestros.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

MaestroPartes::MaestroPartes(QWidget &ventana, BrowseGrid &tabla, Lado lado, Ventana propia)
    : QObject(&ventana), m_ventana(ventana), m_tabla(tabla), m_lado(std::move(lado)),
      m_propia(std::move(propia))
{
    // Anything but exactly "S" starts with the balances hidden.
    m_verSaldo =
        Registry::LeoRegistro(SeccionUsuario(), QStringLiteral("Ver Saldo")) == QLatin1String("S");
    ventana.installEventFilter(this);
}

QString MaestroPartes::SeccionUsuario() const
{
    // The first eight characters of the profile are the padded user name: "ANA     " gives the
    // section followed by "\ANA".
    return m_lado.seccion + QLatin1Char('\\') + PerfilUsuario.left(8).trimmed();
}

// The tab comes back without a parent, so the caller has to place it in one.
QWidget *MaestroPartes::Lista(QLineEdit *(&rango)[2], const QString &nombre, int largo,
                              QPushButton &continuar, const std::function<void(int)> &consulto)
{
    auto *lista = new QWidget;
    auto *fila = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        rango[i] = new QLineEdit;
        rango[i]->setObjectName(nombre + QLatin1Char('_') + QString::number(i));
        rango[i]->setMaxLength(largo);
        rango[i]->installEventFilter(&m_ventana);
        // `consulto` is captured by copy because the click comes long after this call has
        // returned.
        AlClicDerecho(rango[i], [consulto, i](Qt::KeyboardModifiers) { consulto(i); });
        fila->addWidget(RutinasGenerales::Rotulo(
            i == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"), rango[i]));
        fila->addWidget(rango[i]);
    }
    continuar.setObjectName(QStringLiteral("CMDContinuar"));
    fila->addWidget(&continuar);
    fila->addStretch();
    auto *todo = new QVBoxLayout(lista);
    todo->addLayout(fila);
    m_tabla.setObjectName(QStringLiteral("Tabla"));
    todo->addWidget(&m_tabla, 1);
    return lista;
}

void MaestroPartes::Columnas(const std::vector<ColumnaGrilla> &columnas)
{
    for (const ColumnaGrilla &c : columnas)
        m_tabla.AgregoColumna(c);
    RutinasDorsel::AdaptoColumnasGrilla(m_lado.tipo, DatosGenerales.PAIS, m_tabla);
}

void MaestroPartes::Conecto(QTabWidget &pestanas, QPushButton &aceptar, QWidget &numero,
                            QWidget &nombre)
{
    m_pestanas = &pestanas;
    m_aceptar = &aceptar;
    m_numero = &numero;
    m_nombre = &nombre;
    QString usuario;
    // Read once here, so a change in the user's barred operations is not seen by a window already
    // connected.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, m_lado.formulario, PerfilUsuario);
    // Takes the first letter of `tipo`, which therefore must not be empty.
    RutinasGrilla::PongoTitulosAuxiliares(m_lado.tipo.at(0), m_tabla);
    ConfiguracionGrilla::CargoConfiguracionGrilla(m_tabla, m_lado.seccion);
    m_estado.grilla = &m_tabla;
    // A borrowed pointer: the state does not keep the connection alive.
    m_estado.conexion = ConexionGestionData.get();
    m_estado.orden = QStringLiteral("ORDER BY NUMERO");
    m_estado.nombre = m_lado.seccion;
    RutinasGrilla::ConectoGrilla(m_ventana, m_estado, true);
    // The balances are the query's own: no sort takes them.
    connect(&m_tabla, &BrowseGrid::ColumnaAgrupada, this, [this](int columna, bool &cancelar) {
        if (m_propia.esSaldo(m_tabla.Columna(columna).DataField))
            cancelar = true;
    });
    connect(&m_tabla, &BrowseGrid::MenuPedido, this, [this](bool conShift) {
        if (!conShift)
            Menu();
    });
    connect(&m_tabla, &BrowseGrid::FilaActualCambiada, this, [this] {
        // While a party is being edited tab 0 is disabled, and a row change must not run "V": it
        // would read another party over what is being typed and replace the mode.
        if (m_pestanas->isTabEnabled(0)) {
            Sistema::RelojDeArena espera;
            Accion(QStringLiteral("V"));
        }
    });
    connect(m_tabla.Vista(), &QTableView::doubleClicked, this,
            [this] { Accion(QStringLiteral("M")); });
    m_tabla.Vista()->installEventFilter(this);
}

// Only a grid key that MenuABM::Tecla takes is swallowed; showing and closing go on to the window.
// The filter sees the close before the window does, so the flag is written even if the window then
// refuses to close.
bool MaestroPartes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == &m_ventana && evento->type() == QEvent::Show)
        AlMostrar();
    else if (objeto == &m_ventana && evento->type() == QEvent::Close)
        GraboVerSaldo();
    else if (objeto == m_tabla.Vista() && evento->type() == QEvent::KeyPress &&
             MenuABM::Tecla(*static_cast<QKeyEvent *>(evento), m_tabla,
                            [this](const QString &accion) { Accion(accion); }))
        return true;
    return QObject::eventFilter(objeto, evento);
}

void MaestroPartes::AlMostrar()
{
    // The exchange answers the old value while setting the flag, so later showings stop here.
    if (std::exchange(m_activada, true))
        return;
    if (m_ventana.property("Tag").toString().compare(QLatin1String("NUEVO"),
                                                     m_lado.etiquetaNuevo) == 0) {
        m_ventana.setProperty("Tag", QString());
        m_llamado = true;
        // Put off until the event loop runs again, so the show event is finished before tabs and
        // focus change. With `this` as context, nothing runs if the object is gone by then.
        QTimer::singleShot(0, this, [this] { Accion(QStringLiteral("N")); });
    }
}

void MaestroPartes::GraboVerSaldo() const
{
    Registry::GraboRegistro(SeccionUsuario(), QStringLiteral("Ver Saldo"),
                            m_verSaldo ? QStringLiteral("S") : QStringLiteral("N"));
}

void MaestroPartes::Continuo(const QString &desde, const QString &hasta)
{
    RutinasGrilla::LimpioSeleccionGrilla(m_tabla, m_estado.orden);
    RutinasGrilla::LimpioFiltroGrilla(m_tabla, m_estado.filtro, m_estado.valoresFiltro);
    // Condicion receives this list along with the condition it builds; emptying it first keeps the
    // previous range's values from staying beside the new placeholders.
    m_estado.valoresWhere.clear();
    m_estado.where = RangoCodigos::Condicion(m_lado.tipo, QStringLiteral("NUMERO"), desde, hasta,
                                             m_estado.valoresWhere);
    m_estado.select = m_propia.select(m_verSaldo);
    m_estado.orden = QStringLiteral("ORDER BY NUMERO");
    for (int c = 0; c < m_tabla.CantidadColumnas(); ++c) {
        // `columna` is a copy, so the new visibility reaches the grid only through setColumna.
        ColumnaGrilla columna = m_tabla.Columna(c);
        if (m_propia.esSaldo(columna.DataField)) {
            columna.Visible = m_verSaldo;
            m_tabla.setColumna(c, columna);
        }
    }
    RutinasGrilla::AbroGrilla(m_ventana, m_estado);
}

void MaestroPartes::Menu()
{
    const QString codigo = MenuABM::CodigoActual(m_tabla);
    // The window is asked about a party only when the grid has a current code.
    const bool existe = !codigo.isEmpty() && m_propia.existe(codigo);
    const QString email = m_propia.email().trimmed();
    const QString opcion = MenuABM::Muestro(QCursor::pos(), !codigo.isEmpty(), [&](QMenu &menu) {
        // The shared menu's sixth item, a hidden separator, becomes "Renumerar": the items
        // answer their place, and the actions count on "6" for it.
        QAction *renumerar = menu.actions().at(5);
        renumerar->setSeparator(false);
        renumerar->setText(QStringLiteral("Renumerar"));
        renumerar->setVisible(true);
        renumerar->setEnabled(existe);
        // Lands in the seventh place after "Renumerar", the "7" that Proceso takes as the mail.
        // The window's own items come after it so that they do not shift these two codes.
        menu.addAction(QStringLiteral("Enviar mail"))->setEnabled(existe && !email.isEmpty());
        if (m_propia.menuPropio)
            m_propia.menuPropio(menu, codigo);
        menu.addSeparator();
        // Each item added above moves this one's place, so `opcionSaldo` has to agree with what
        // `menuPropio` adds. The check mark only displays the flag; Proceso flips it.
        QAction *saldo = menu.addAction(QStringLiteral("Mostrar Saldo"));
        saldo->setCheckable(true);
        saldo->setChecked(m_verSaldo);
    });
    if (!opcion.isEmpty())
        Accion(opcion);
}

void MaestroPartes::Accion(const QString &accion)
{
    // Set before `habilito`, which can then already ask Modo() what is starting.
    m_modo = accion;
    m_propia.habilito();
    const QString actual = MenuABM::CodigoActual(m_tabla);
    if (!HayCodigo(accion, actual))
        return;
    if (accion == QLatin1String("N") || accion == QLatin1String("C")) {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        m_propia.nuevo(accion == QLatin1String("C"));
        // A copy calls `nuevo` with true and from here on counts as a new party, so Grabado
        // follows it with another new one instead of going back to the grid.
        m_modo = QStringLiteral("N");
        Edito(true);
    } else if (accion == QLatin1String("M")) {
        if (RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos))
            return;
        // The true asks for the record to be modified; "V" below passes false. If it cannot be
        // read, the tabs stay as they were.
        if (!m_propia.leo(actual, true)) {
            m_tabla.setFocus();
            return;
        }
        m_propia.muestro();
        Edito(false);
    } else if (accion == QLatin1String("V")) {
        if (m_propia.leo(actual, false)) {
            m_numero->setEnabled(false);
            m_propia.muestro();
        }
    } else if (!(m_propia.accionPropia && m_propia.accionPropia(accion, actual)) &&
               !Proceso(accion, actual)) {
        // Reached when Proceso refuses the action. `accionPropia` is asked first and may be left
        // unset; when it answers true, Proceso is not called.
        return;
    }
    // After an edit has opened, tab 0 is disabled and the focus stays in the fields. "V" is left
    // out because it follows the user from row to row and must not move the focus.
    if (m_pestanas->isTabEnabled(0) && accion != QLatin1String("V"))
        m_tabla.setFocus();
}

void MaestroPartes::Edito(bool nuevo)
{
    // The party's tab is made current before tab 0 is disabled; disabling the current tab would
    // leave Qt to pick the next one.
    m_pestanas->setCurrentIndex(1);
    m_pestanas->setTabEnabled(0, false);
    m_aceptar->setEnabled(true);
    m_numero->setEnabled(nuevo);
    (nuevo ? m_numero : m_nombre)->setFocus();
    m_propia.sinEditar();
}

void MaestroPartes::Grabado(const GrabacionRegistro::Resultado &grabado)
{
    // If the reread fails, control falls to the check below, and a refused save leaves the typed
    // fields alone.
    if (grabado.releer() && m_propia.leo(m_propia.codigo(), true)) {
        m_propia.muestro();
        m_propia.sinEditar();
        return;
    }
    if (!grabado)
        return;
    if (m_llamado) {
        m_ventana.close();
        return;
    }
    if (m_modo == QLatin1String("M")) {
        VuelvoALaGrilla();
        return;
    }
    // Tab 0 stays disabled and the mode unchanged, so the next party can be typed straight away.
    m_propia.nuevo(false);
    m_propia.sinEditar();
    m_pestanas->setCurrentIndex(1);
    m_numero->setFocus();
}

void MaestroPartes::VuelvoALaGrilla()
{
    m_aceptar->setEnabled(false);
    m_pestanas->setTabEnabled(0, true);
    m_pestanas->setCurrentIndex(0);
    // Emptied before the refresh, since a row change signalled during it runs "V" and sets the
    // mode anew.
    m_modo.clear();
    if (m_tabla.Modelo() != nullptr)
        RutinasGrilla::RefrescoGrilla(m_estado);
}

void MaestroPartes::Cancelo()
{
    if (m_pestanas->isTabEnabled(0) || m_llamado) {
        m_ventana.close();
        return;
    }
    VuelvoALaGrilla();
}

bool MaestroPartes::HayCodigo(const QString &accion, const QString &actual) const
{
    // With an empty grid "N" passes, so a first party can be added, while "M" or "E" does not.
    return accion == QLatin1String("N") || accion == m_lado.opcionSaldo || !actual.isEmpty();
}

bool MaestroPartes::Proceso(const QString &accion, const QString &actual)
{
    if (accion == QLatin1String("E")) {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
            return false;
        m_propia.elimino(actual);
        // `elimino` answers nothing, so the grid is refreshed whether or not the party was
        // deleted.
        RutinasGrilla::RefrescoGrilla(m_estado);
    } else if (accion == QLatin1String("I")) {
        RutinasGenerales::AbroImagenesAdjuntos(m_lado.tipo + actual);
    } else if (accion == QLatin1String("6")) {
        if (RutinasGenerales::VerificoInhabilitacion(m_lado.barraRenumerar, m_bloqueos))
            return false;
        Renumero(actual);
    } else if (accion == QLatin1String("7")) {
        if (RutinasGenerales::VerificoInhabilitacion(m_lado.barraMail, m_bloqueos))
            return false;
        EnvioMail();
    } else if (accion == m_lado.opcionSaldo) {
        // Flipped before the range runs again, because Continuo chooses the select and the visible
        // columns by it.
        m_verSaldo = !m_verSaldo;
        m_propia.continuo();
    }
    // A code unknown here also answers true; false is kept for refusals.
    return true;
}

// Talks to the dialog through shared parameters: 0 the kind, 1 the old code, 2 the text of grid
// column 1, and 3 the new code on return. They are read for the audit before being cleared.
void MaestroPartes::Renumero(const QString &codigo)
{
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosTexto[0] = m_lado.tipo;
    RutinasGenerales::ParametrosTexto[1] = codigo;
    RutinasGenerales::ParametrosTexto[2] = m_tabla.Texto(m_tabla.FilaActual(), 1);
    // Shared with other dialogs, so a true left by an earlier one must not pass for this one's
    // answer.
    Encontrado = false;
    Ventanas::AbroDialogo(&m_ventana, QStringLiteral("FRMRenumera"));
    if (Encontrado) {
        m_propia.auditoRenumeracion(RutinasGenerales::ParametrosTexto[1],
                                    RutinasGenerales::ParametrosTexto[3]);
        RutinasGrilla::RefrescoGrilla(m_estado);
    }
    RutinasGenerales::LimpioParametros();
}

void MaestroPartes::EnvioMail()
{
    const QString email = m_propia.email().trimmed();
    if (email.isEmpty())
        return;
    QString error;
    const qint32 resultado = m_lado.ventanaDeCorreo
                                 ? FRMMailMAPI::Send(email, {}, {}, true, error, {})
                                 : RutinasGenerales::EnvioMailMAPI(email, {}, {}, true, error, {});
    // A failure without a text is passed over silently.
    if (resultado != 0 && !error.isEmpty())
        Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, m_ventana.windowTitle());
}
