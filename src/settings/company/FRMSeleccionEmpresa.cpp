/*
 * Shows the list of companies in a grid and, by its mode, takes one as the current company for
 * selection or consolidation, or removes one from the list behind the ADMIN password. The list
 * object holds the companies and their order; lleno() copies them to the grid's rows, so a change
 * to the list shows only after lleno() runs. The grid's current row is the index into that list,
 * and elegida() turns it into a company. The button, a double-click and Enter meet in aceptar(),
 * which branches by mode and leaves the outcome in Encontrado.
 */
#include "FRMSeleccionEmpresa.h"

#include "Dialogos.h"
#include "GrillaArreglo.h"
#include "GrillaEmpresas.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "UltimaEmpresaUsuario.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using RutinasGenerales::Empresa;

// The password box comes from m_campos, which is built on m_panelClave. Members are initialised in
// the order the class declares them, so the panel, the table and the box must keep that order
// there.
FRMSeleccionEmpresa::FRMSeleccionEmpresa(Modo modo, QWidget *parent)
    : QDialog(parent), m_modo(modo), m_filas(0, 2), m_grilla(new GrillaArreglo(this)),
      m_sube(new QToolButton(this)), m_baja(new QToolButton(this)),
      m_guardar(new QPushButton(QStringLiteral("&Guardar Orden"), this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this)),
      m_panelClave(new QWidget(this)),
      m_campos(std::make_unique<Campos::Tabla>(
          m_panelClave,
          std::vector<Campos::Campo>{{.nombre = QStringLiteral("TXTPasswordSUPER"),
                                      .etiqueta = QStringLiteral("C&ontraseña del ADMIN"),
                                      .tipo = Campos::Tipo::Clave}})),
      m_clave(m_campos->Control<QLineEdit>(QStringLiteral("TXTPasswordSUPER")))
{
    const Sistema::RelojDeArena reloj;
    const bool seleccion = m_modo == Modo::Seleccion;
    const bool consolidacion = m_modo == Modo::Consolidacion;
    setWindowTitle(seleccion       ? QStringLiteral("Seleccionar Empresa")
                   : consolidacion ? QStringLiteral("Selección de Empresa")
                                   : QStringLiteral("Eliminar Empresa"));

    GrillaEmpresas::Armo(*m_grilla, m_filas);
    QTableView *vista = m_grilla->Vista();
    vista->horizontalHeader()->setStretchLastSection(true);
    // Key presses go to the inner view and not to this dialog, so the search by initial in
    // eventFilter() needs the filter here.
    vista->installEventFilter(this);

    m_sube->setArrowType(Qt::UpArrow);
    m_sube->setToolTip(QStringLiteral("Sube un nivel"));
    m_baja->setArrowType(Qt::DownArrow);
    m_baja->setToolTip(QStringLiteral("Baja un nivel"));

    m_campos->Disposicion()->setContentsMargins(0, 0, 0, 0);
    m_panelClave->setLayout(m_campos->Disposicion());

    // Enter belongs to the grid and the password box, never to a default button.
    for (QPushButton *boton : {m_guardar, m_aceptar, m_cancelar})
        boton->setAutoDefault(false);

    auto *flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(m_sube);
    flechas->addWidget(m_baja);
    flechas->addStretch();
    auto *centro = new QHBoxLayout;
    centro->addWidget(m_grilla, 1);
    centro->addLayout(flechas);
    auto *botones = new QHBoxLayout;
    botones->addWidget(m_guardar);
    botones->addStretch();
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(centro, 1);
    todo->addWidget(m_panelClave);
    todo->addLayout(botones);
    resize(560, 360);
    RutinasGenerales::InicializoFormulario(this);

    m_sube->setVisible(seleccion);
    m_baja->setVisible(seleccion);
    m_guardar->setVisible(seleccion);
    m_panelClave->setVisible(m_modo == Modo::Eliminacion);
    if (consolidacion)
        vista->setToolTip(QStringLiteral("Haciendo Click en la columna de titulo se podra ordenar "
                                         "la lista por la columna seleccionada. "));

    connect(vista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { alCambiarFila(); });
    connect(vista->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int columna) { ordeno(columna); });
    // In removal a double-click only moves to the password box, since nothing may be removed
    // before the password is checked.
    connect(vista, &QTableView::doubleClicked, this, [this] {
        if (m_modo != Modo::Eliminacion)
            aceptar();
        else
            m_clave->setFocus();
    });
    connect(m_sube, &QToolButton::clicked, this, [this] { muevo(true); });
    connect(m_baja, &QToolButton::clicked, this, [this] { muevo(false); });
    connect(m_guardar, &QPushButton::clicked, this, [this] { GraboOrdenado(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, &FRMSeleccionEmpresa::reject);

    // Disabling the button is also the mark that aceptar() tests, because Enter and the
    // double-click reach it without the button.
    if (!m_lista.Cargo(m_modo != Modo::Eliminacion, ConstantesInicio::LeoUltimaEmpresa()))
        m_aceptar->setEnabled(false);
    lleno(0);
    Encontrado = false;
}

// Saves the order of the list and refills the grid. On failure it returns false and leaves the
// grid as it was.
bool FRMSeleccionEmpresa::GraboOrdenado()
{
    const Empresa *e = elegida();
    // A copy, because elegida() points into the list and the save may change it. If the company is
    // gone afterwards, indexOf gives -1 and lleno() sets no current cell.
    const Empresa actual = e != nullptr ? *e : Empresa{};
    if (!m_lista.GraboOrdenado())
        return false;
    // What another workstation added or removed meanwhile is in the list now: the grid shows
    // it, on the same company.
    lleno(int(m_lista.Empresas().indexOf(actual)));
    return true;
}

// Sets the name and the resolved folder of the current company together; without a valid row both
// keep their values.
void FRMSeleccionEmpresa::TomoEmpresaElegida()
{
    const Empresa *e = elegida();
    if (e == nullptr)
        return;
    EmpresaActual = e->Nombre;
    DirectorioEmpresaActual = RutinasGenerales::ResuelvoCarpetaEmpresa(e->Carpeta);
}

bool FRMSeleccionEmpresa::EliminoEmpresa()
{
    const Empresa *e = elegida();
    if (e == nullptr)
        return false;
    // The model folder is refused before the question is asked; the folder is resolved first, as
    // the list's text may not be the full path.
    if (RutinasGenerales::EsCarpetaModelo(RutinasGenerales::ResuelvoCarpetaEmpresa(e->Carpeta))) {
        Dialogos::MsgBox(QStringLiteral("No se puede eliminar el Directorio o Carpeta ") +
                             DirectorioModelo,
                         Dialogos::Icono::Exclamacion, windowTitle());
        return false;
    }
    const QString pregunta = QStringLiteral("Está seguro que desea eliminar la empresa:\n\n") +
                             e->Nombre + QStringLiteral("\n\nen el Directorio o Carpeta:\n\n") +
                             e->Carpeta +
                             QStringLiteral("\n\nNOTA: El Directorio o Carpeta y su contenido "
                                            "no serán eliminados.");
    // No is the default answer, so a stray Enter removes nothing.
    if (Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, windowTitle(),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    const int fila = m_grilla->FilaActual();
    if (!m_lista.Elimino(fila))
        return false;
    // The row that moves up into the gap becomes current. Removing row 4 of five leaves four, and
    // min(4, 3) picks row 3; removing the only one gives min(0, -1) = -1, which sets no cell.
    lleno(std::min(fila, int(m_lista.Empresas().size()) - 1));
    return true;
}

void FRMSeleccionEmpresa::reject()
{
    Encontrado = false;
    QDialog::reject();
}

// Enter accepts from the grid or the password box; elsewhere it does nothing, and the focus stays
// in either case.
EfectoEnter FRMSeleccionEmpresa::AlEnter(QWidget *control)
{
    if (control == m_grilla || control == m_grilla->Vista() || control == m_clave)
        aceptar();
    return EfectoEnter::Queda;
}

bool FRMSeleccionEmpresa::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress || objeto != m_grilla->Vista())
        return QDialog::eventFilter(objeto, evento);
    const QString texto = static_cast<QKeyEvent *>(evento)->text();
    // Arrows and function keys carry no printable text, so they pass on to the view.
    if (texto.size() == 1 && texto.at(0).isLetterOrNumber()) {
        const int fila = m_lista.SiguientePorInicial(m_grilla->ColumnaActual(),
                                                     m_grilla->FilaActual(), texto.at(0));
        if (fila >= 0)
            m_grilla->setCeldaActual(fila, m_grilla->ColumnaActual());
        // The key is consumed even without a match, or the view's own keyboard search would also
        // move the current row.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

FRMSeleccionEmpresa::~FRMSeleccionEmpresa() = default;

void FRMSeleccionEmpresa::lleno(int fila)
{
    const QList<Empresa> &empresas = m_lista.Empresas();
    GrillaEmpresas::Lleno(m_filas, empresas);
    {
        // Signals stay blocked while the rows are replaced, so alCambiarFila() does not run on a
        // half-updated grid; the call at the end brings the arrows and the selection up to date.
        const QSignalBlocker bloqueo(m_grilla->Vista()->selectionModel());
        m_grilla->Refresco();
        m_grilla->Vista()->clearSelection();
    }
    if (fila >= 0 && fila < empresas.size())
        m_grilla->setCeldaActual(fila, m_grilla->ColumnaActual());
    alCambiarFila();
}

void FRMSeleccionEmpresa::alCambiarFila()
{
    const int fila = m_grilla->FilaActual();
    const int filas = m_grilla->CantidadFilas();
    // With three rows, row 0 enables only the down arrow, row 2 only the up arrow and row 1 both.
    m_sube->setEnabled(fila > 0 && fila < filas);
    m_baja->setEnabled(fila < filas - 1);
    m_grilla->Vista()->selectRow(fila);
}

void FRMSeleccionEmpresa::muevo(bool haciaArriba)
{
    const int fila = m_grilla->FilaActual();
    lleno(haciaArriba ? m_lista.Subo(fila) : m_lista.Bajo(fila));
}

// The current row number is kept, not the company: after a sort, another company may stand on that
// row.
void FRMSeleccionEmpresa::ordeno(int columna)
{
    m_lista.OrdenoPorColumna(columna);
    lleno(m_grilla->FilaActual());
}

// The pointer leads into the list and holds only until the list changes; null means that the
// current row is outside it.
const Empresa *FRMSeleccionEmpresa::elegida() const
{
    const int fila = m_grilla->FilaActual();
    if (fila < 0 || fila >= m_lista.Empresas().size())
        return nullptr;
    return &m_lista.Empresas().at(fila);
}

void FRMSeleccionEmpresa::aceptar()
{
    // A list without companies (or a line without a name) offers nothing to take or remove.
    const Empresa *e = elegida();
    if (!m_aceptar->isEnabled() || e == nullptr || e->Nombre.isEmpty())
        return;
    // Set before the removal's checks; reject() puts it back to false if the user then cancels.
    Encontrado = true;
    if (m_modo == Modo::Seleccion) {
        ConstantesInicio::GraboUltimaEmpresa(e->Nombre);
        // The company is taken before the order is saved, because the save refills the grid and
        // may change the current row.
        TomoEmpresaElegida();
        if (m_lista.Cambiado() &&
            Dialogos::MsgBox(QStringLiteral("Se ha cambiado el orden de las Empresas en la "
                                            "Grilla y no se ha Guardado el Nuevo Orden.\n\n"
                                            "Desea Guardar el Nuevo Orden ?."),
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::Si) == Dialogos::Respuesta::Si)
            GraboOrdenado();
        accept();
        return;
    }
    if (m_modo == Modo::Consolidacion) {
        ConstantesInicio::GraboUltimaEmpresa(e->Nombre);
        TomoEmpresaElegida();
        // Only a sort changes the list here, and the user asked for it.
        if (m_lista.Cambiado())
            GraboOrdenado();
        accept();
        return;
    }
    const QString carpeta = RutinasGenerales::ResuelvoCarpetaEmpresa(e->Carpeta);
    // The password is checked against the folder of the company to be removed, not that of the
    // current company.
    if (!RutinasGenerales::ClaveAdminAceptada(carpeta, m_clave->text())) {
        Dialogos::MsgBox(QStringLiteral("Contraseña incorrecta"), Dialogos::Icono::Exclamacion,
                         windowTitle());
        m_clave->setFocus();
        return;
    }
    // A refusal, a No or a failed removal leaves the window open.
    if (EliminoEmpresa())
        accept();
}
