/*
 * Lists the user, department and sector relations in a grid and edits one user and department pair
 * at a time, with its sectors as a multiple selection. Procesar() receives a mode letter from the
 * key filter or from the grid's callback, and opens or closes the head panel (the pair) and the
 * data panel (the sectors). A new relation passes through Continuar(), which fixes the pair before
 * the sectors open; a modification goes straight to the sectors. Aceptar() saves according to
 * m_modo and m_leidas, the state that these steps share.
 */
#include "FRMRelacionUsuarioDepartamentos.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "ListaDeSeleccion.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RelacionUsuarioDepartamento.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "VentanaLista.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// The head controls are children of m_cabeza and the sector list is a child of m_datos, both
// inherited from the base. Enabling or disabling a panel therefore switches all that it holds, and
// the methods below rely on it.
FRMRelacionUsuarioDepartamentos::FRMRelacionUsuarioDepartamentos(QWidget *parent)
    : VentanaFichas(parent), m_leidas(RelacionUsuarioDepartamento::Filas()),
      m_usuario(new QComboBox(m_cabeza)), m_departamento(new ComboMultiColumna(m_cabeza)),
      m_continuar(new QPushButton(QStringLiteral("C&ontinuar"), m_cabeza)),
      m_sectores(new ListaDeSeleccion(m_datos)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMRelacionUsuarioDepartamentos"));
    setWindowTitle(QStringLiteral("Relación Usuario/Departamento"));
    m_usuario->setObjectName(QStringLiteral("COMUsuario"));
    m_departamento->setObjectName(QStringLiteral("COMDepartamento"));
    m_sectores->setObjectName(QStringLiteral("LSTSectores"));
    // In this mode a plain click toggles one item and leaves the rest selected.
    m_sectores->setSelectionMode(QAbstractItemView::MultiSelection);
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_departamento->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);

    // The second text of each pair must be a column of the query below, where DESDEP and DESSECTOR
    // are aliases. The order matters too: actual() reads the user from column 0 and the department
    // from column 1.
    const char *const columnas[][2] = {{"Usuario", "USUARIO"},
                                       {"Departamento", "DEPARTAMENTO"},
                                       {"Descripción", "DESDEP"},
                                       {"Sector", "SECTOR"},
                                       {"Descripción", "DESSECTOR"}};
    for (const auto &c : columnas)
        m_grilla->AgregoColumna(
            {.DataField = QString::fromLatin1(c[1]), .Caption = QString::fromUtf8(c[0])});
    auto *gc = new QGridLayout(m_cabeza);
    gc->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Usuario"), m_usuario, m_cabeza), 0, 0);
    gc->addWidget(m_usuario, 0, 1);
    gc->addWidget(
        RutinasGenerales::Rotulo(QStringLiteral("&Departamento"), m_departamento, m_cabeza), 1, 0);
    gc->addWidget(m_departamento, 1, 1);
    gc->addWidget(m_continuar, 1, 2);
    auto *gd = new QVBoxLayout(m_datos);
    gd->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Sectores"), m_sectores, m_datos));
    gd->addWidget(m_sectores);
    VentanaLista::Armo(*this, *m_tabs, *m_grilla, QStringLiteral("&Relación Usuario/Departamento"),
                       *m_cabeza, *m_datos, *m_aceptar, *m_cancelar);

    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    // The locks read here are the ones Procesar() consults before a new, delete or modify
    // operation.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("PA"), PerfilUsuario);
    RutinasGenerales::CargoComboUsuarios(m_usuario, true, false, false, false);
    RutinasDorsel::CargoComboTablas(*m_departamento, QStringLiteral("78"), 5, 30, QString());
    Recordset rst;
    Gestion().OpenRecordset(QStringLiteral("SELECT CLAVE, ALFA01 FROM TABLAS WHERE CLAVE>=? AND "
                                           "CLAVE<=? ORDER BY CLAVE"),
                            {RutinasBaseDatos::ValorTexto(QStringLiteral("SI751")),
                             RutinasBaseDatos::ValorTexto(QStringLiteral("SI752"))},
                            rst, 3, 2);
    // The key is a five-character prefix followed by the code. "SI75110" gives "10", padded to "10
    // ", then a blank and the description. muestro() and Aceptar() depend on this layout, because
    // they take the code back from the first five characters of the item. If the query did not
    // open, the list stays empty.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        m_sectores->addItem(rst.Texto(QStringLiteral("CLAVE")).mid(5, 5).leftJustified(5) + u' ' +
                            rst.Texto(QStringLiteral("ALFA01")).trimmed());

    m_estado.grilla = m_grilla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = QStringLiteral("RELACION USUARIO DEPARTAMENTOS");
    // Each description is looked up by joining the table prefix and the code: department "10"
    // looks for the key "SI78110". Being subqueries and not joins, they keep a relation in the
    // grid when its code has no description; that cell is then null.
    m_estado.select =
        QStringLiteral("SELECT RUDITEMS.*,(SELECT TABLAS.ALFA01 FROM TABLAS WHERE CLAVE=") +
        RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI781'"),
                                       QStringLiteral("RUDITEMS.DEPARTAMENTO")) +
        QStringLiteral(") AS DESDEP,(SELECT TABLAS.ALFA01 FROM TABLAS WHERE CLAVE=") +
        RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI751'"),
                                       QStringLiteral("RUDITEMS.SECTOR")) +
        QStringLiteral(") AS DESSECTOR FROM RUDITEMS ");
    m_estado.orden =
        QStringLiteral(" ORDER BY RUDITEMS.USUARIO,RUDITEMS.DEPARTAMENTO,RUDITEMS.SECTOR");
    RutinasGrilla::AbroGrilla(*this, m_estado);

    // The window starts on the grid with nothing to edit: both panels and the accept button wait
    // for Procesar() to open them.
    m_aceptar->setEnabled(false);
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(false);
    // The filter sees the keys before the grid's view handles them.
    m_grilla->Vista()->installEventFilter(this);
    connect(m_continuar, &QPushButton::clicked, this, [this] { Continuar(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    VentanaLista::ConectoGrilla(*this, *m_tabs, m_estado,
                                [this](const QString &modo) { Procesar(modo); });
}

FRMRelacionUsuarioDepartamentos::~FRMRelacionUsuarioDepartamentos() = default;

// Reads the pair from the text of the grid, trimmed. An empty user is how Procesar() learns that
// there is no current row.
QPair<QString, QString> FRMRelacionUsuarioDepartamentos::actual() const
{
    const int fila = m_grilla->FilaActual();
    if (fila < 0 || fila >= m_grilla->CantidadFilas())
        return {};
    return {m_grilla->Texto(fila, 0).trimmed(), m_grilla->Texto(fila, 1).trimmed()};
}

// Gives an empty text when no entry is selected, which Continuar() takes as a missing answer.
QString FRMRelacionUsuarioDepartamentos::usuarioElegido() const
{
    return m_usuario->currentIndex() >= 0 ? m_usuario->currentText().trimmed() : QString();
}

QString FRMRelacionUsuarioDepartamentos::departamentoElegido() const
{
    return m_departamento->currentIndex() >= 0 ? m_departamento->Valor().trimmed() : QString();
}

// Puts a relation into the controls. Its sectors are read through m_leidas, the same object that
// Aceptar() later hands to the save, so a modification has to pass through here first.
void FRMRelacionUsuarioDepartamentos::muestro(const QString &usuario, const QString &departamento)
{
    m_sectores->clearSelection();
    // The match ignores case. A user who is not in the combo gives index -1, which leaves it with
    // no selection.
    m_usuario->setCurrentIndex(m_usuario->findText(usuario, Qt::MatchFixedString));
    m_departamento->setValor(departamento);
    const QStringList sectores = RelacionUsuarioDepartamento::Leo(m_leidas, usuario, departamento);
    // An item such as "10    Description" is compared as "10", without the padding. Sectors that
    // do not belong to the relation are explicitly unselected.
    for (int i = 0; i < m_sectores->count(); ++i)
        m_sectores->item(i)->setSelected(sectores.contains(m_sectores->List(i).left(5).trimmed()));
}

// All the checks come before m_modo changes, so a refused operation leaves the previous mode in
// force. Only "N" may go on without a current row.
void FRMRelacionUsuarioDepartamentos::Procesar(const QString &modo)
{
    const auto [usuario, departamento] = actual();
    if (modo != QLatin1String("N") && usuario.isEmpty())
        return;
    // Number of the lock to consult: "E" gives 2, for instance. Viewing gives 0 and skips the
    // check.
    const int posicion = modo == QLatin1String("N")   ? 1
                         : modo == QLatin1String("E") ? 2
                         : modo == QLatin1String("M") ? 3
                                                      : 0;
    if (posicion > 0 && RutinasGenerales::VerificoInhabilitacion(posicion, m_bloqueos))
        return;
    // The relation is looked up again because the grid may be older than the table: another
    // workstation can have deleted it. Viewing returns without a message; modifying and deleting
    // say so.
    const bool existe = modo == QLatin1String("N") ||
                        !RelacionUsuarioDepartamento::Sectores(usuario, departamento).isEmpty();
    if (!existe) {
        if (modo != QLatin1String("V"))
            Dialogos::MsgBox(QStringLiteral("No se encontró la Relación"),
                             Dialogos::Icono::Exclamacion, windowTitle());
        return;
    }
    m_modo = modo;
    if (modo == QLatin1String("N")) {
        // Drops the sectors of the relation shown before, so that they are not taken for rows of
        // the new one.
        m_leidas.Olvido();
        m_sectores->clearSelection();
        m_tabs->setCurrentIndex(1);
        // The grid's page stays disabled during the edit; Cancelar() reads this state to tell
        // leaving an edit from closing the window.
        m_tabs->setTabEnabled(0, false);
        m_aceptar->setEnabled(true);
        m_cabeza->setEnabled(true);
        // The sectors remain closed until Continuar() has accepted the pair.
        m_datos->setEnabled(false);
        m_usuario->setFocus();
    } else if (modo == QLatin1String("M")) {
        // The combos are filled although the head stays disabled, since Aceptar() takes the user
        // and the department from them.
        muestro(usuario, departamento);
        m_tabs->setCurrentIndex(1);
        m_tabs->setTabEnabled(0, false);
        m_aceptar->setEnabled(true);
        m_datos->setEnabled(true);
        m_cabeza->setEnabled(false);
        m_sectores->setFocus();
    } else if (modo == QLatin1String("E")) {
        // "No" is the default answer, so a careless Enter deletes nothing.
        if (Dialogos::MsgBox(QStringLiteral("Desea eliminar la Relación del Departamento ") +
                                 departamento + QStringLiteral("\npara el Usuario ") + usuario,
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
            RelacionUsuarioDepartamento::Elimino(usuario, departamento);
            RutinasGrilla::RefrescoGrilla(m_estado);
        }
        m_grilla->Vista()->setFocus();
    } else {
        // Viewing fills the controls with both panels disabled and does not change the page.
        m_cabeza->setEnabled(false);
        m_datos->setEnabled(false);
        muestro(usuario, departamento);
    }
}

// Second step of a new relation: both parts of the key are required and the pair must not exist
// yet.
void FRMRelacionUsuarioDepartamentos::Continuar()
{
    if (usuarioElegido().isEmpty())
        return m_usuario->setFocus();
    if (departamentoElegido().isEmpty())
        return m_departamento->setFocus();
    if (!RelacionUsuarioDepartamento::Sectores(usuarioElegido(), departamentoElegido()).isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Ya existe la Relacion Usuario/Departamento"),
                         Dialogos::Icono::Exclamacion, windowTitle());
        return m_usuario->setFocus();
    }
    // A new relation: no row of it is known.
    m_leidas.Olvido();
    // With the head closed, the pair just checked cannot be changed while its sectors are being
    // chosen.
    m_cabeza->setEnabled(false);
    m_datos->setEnabled(true);
    m_aceptar->setEnabled(true);
    m_sectores->setFocus();
}

// Saves the chosen sectors. At least one is required, so a relation cannot be emptied here;
// removing it is the delete operation of Procesar().
void FRMRelacionUsuarioDepartamentos::Aceptar()
{
    QStringList sectores;
    // The code keeps its padding to five characters here, "10   " and not "10" as in muestro().
    for (int i = 0; i < m_sectores->count(); ++i)
        if (m_sectores->Selected(i))
            sectores << m_sectores->List(i).left(5);
    if (sectores.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se ha seleccionado Ningún Sector."),
                         Dialogos::Icono::Informacion, windowTitle());
        return m_sectores->setFocus();
    }
    const QString usuario = usuarioElegido();
    const QString departamento = departamentoElegido();
    // Continuar() already checked this, but another workstation may have created the same pair
    // while the sectors were being chosen.
    if (m_modo == QLatin1String("N") &&
        !RelacionUsuarioDepartamento::Sectores(usuario, departamento).isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Ya existe la Relación."), Dialogos::Icono::Exclamacion,
                         windowTitle());
        return m_cancelar->setFocus();
    }
    GrabacionRegistro::Resultado r;
    {
        const Sistema::RelojDeArena reloj;
        r = RelacionUsuarioDepartamento::Grabo(usuario, departamento, sectores, m_modo, m_leidas);
    }
    // Refused, what was chosen stays to be saved again, or the relation as it is now when the
    // user asked to read it again.
    if (!r) {
        if (r.releer())
            muestro(usuario, departamento);
        return m_sectores->setFocus();
    }
    // A modification ends in the grid. A new one stays on this page with m_modo still "N", ready
    // for another pair: the head opens again, and accepting waits for Continuar(). The sectors
    // stay selected, so they can serve the next user or department.
    if (m_modo == QLatin1String("M")) {
        vuelvoAGrilla();
        return;
    }
    m_cabeza->setEnabled(true);
    m_datos->setEnabled(false);
    m_aceptar->setEnabled(false);
    m_usuario->setFocus();
}

void FRMRelacionUsuarioDepartamentos::vuelvoAGrilla()
{
    VentanaLista::VuelvoAGrilla(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, m_estado);
}

// Closes the window only from the grid's page while that page is enabled. During an edit, or from
// the data page after viewing, it goes back to the grid.
void FRMRelacionUsuarioDepartamentos::Cancelar()
{
    if (m_tabs->isTabEnabled(0) && m_tabs->currentIndex() == 0) {
        close();
        return;
    }
    vuelvoAGrilla();
}

// A key that stands for an operation is consumed here, even if Procesar() then refuses it. The
// other keys go on to the grid.
bool FRMRelacionUsuarioDepartamentos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress) {
        const QString modo =
            VentanaLista::OperacionDeTecla(static_cast<QKeyEvent *>(evento)->key());
        if (!modo.isEmpty()) {
            Procesar(modo);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
