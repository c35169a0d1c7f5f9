/*
 * Lets the user choose a text file of compositions, tick whether new ones are added and existing
 * ones updated, and run the load from a dialog. Aceptar() opens the optional listing output and
 * then hands the load to m_corrida, which supplies the test for a requested cancel. While it runs,
 * the load calls back into the window to confirm that cancel and to show the product in process.
 * The cancel button and the close box both ask m_corrida.Cancelo(), and the window closes only
 * when it answers true.
 */
#include "FRMAltaAutomComposiciones.h"

#include "AltaAutomaticaComposiciones.h"
#include "Botonera.h"
#include "Conexiones.h"
#include "CorridaListado.h"
#include "Dialogos.h"
#include "RegistroListado.h"
#include "RutinasGeneralesFormularios.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// m_corrida receives the panel and both buttons, so the header must keep it declared after them:
// members are built in declaration order, and an earlier m_corrida would get pointers not yet set.
FRMAltaAutomComposiciones::FRMAltaAutomComposiciones(QWidget *padre)
    : QDialog(padre), m_panel(new QWidget), m_archivo(new QLineEdit),
      m_elegir(new QPushButton(QStringLiteral("&Archivo..."))),
      m_opciones(new QGroupBox(QStringLiteral("Opciones"))),
      m_alta(new QCheckBox(QStringLiteral("Agregar &Nuevos"))),
      m_actualizo(new QCheckBox(QStringLiteral("Ac&tualizar"))),
      m_lista(new QCheckBox(QStringLiteral("&Listar Novedades"))), m_enProceso(new QLabel),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(m_panel, m_aceptar, m_cancelar)
{
    setObjectName(QStringLiteral("FRMAltaAutomComposiciones"));
    setWindowTitle(QStringLiteral("Alta Automática de Composiciones"));
    m_archivo->setObjectName(QStringLiteral("TXTArchivo"));
    m_elegir->setObjectName(QStringLiteral("CMDArchivo"));
    m_alta->setObjectName(QStringLiteral("CHKAlta"));
    m_actualizo->setObjectName(QStringLiteral("CHKMod"));
    m_lista->setObjectName(QStringLiteral("CHKLista"));
    m_enProceso->setObjectName(QStringLiteral("LBLComposicion"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // The user sets the path through the button's dialog, not by typing; Aceptar() itself only
    // checks that it is not blank.
    m_archivo->setReadOnly(true);
    m_alta->setChecked(true);
    m_actualizo->setChecked(true);

    auto *archivo = new QGroupBox(QStringLiteral("Archivo"));
    auto *enArchivo = new QHBoxLayout(archivo);
    enArchivo->addWidget(m_archivo, 1);
    enArchivo->addWidget(m_elegir);
    auto *enOpciones = new QVBoxLayout(m_opciones);
    enOpciones->addWidget(m_alta);
    enOpciones->addWidget(m_actualizo);
    enOpciones->addWidget(m_lista);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *enProceso = new QHBoxLayout(proceso);
    enProceso->addWidget(new QLabel(QStringLiteral("Composición")));
    enProceso->addWidget(m_enProceso, 1);
    // The panel given to m_corrida groups the file and the options. The progress label and the two
    // buttons stay outside it, so they do not follow what is done to the panel as a whole.
    auto *enPanel = new QVBoxLayout(m_panel);
    enPanel->setContentsMargins(0, 0, 0, 0);
    enPanel->addWidget(archivo);
    enPanel->addWidget(m_opciones);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(proceso);
    todo->addLayout(FilaALaDerecha({m_aceptar, m_cancelar}));

    connect(m_elegir, &QPushButton::clicked, this, &FRMAltaAutomComposiciones::ElijoArchivo);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMAltaAutomComposiciones::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMAltaAutomComposiciones::Cancelar);
    resize(560, 260);
    RutinasGenerales::InicializoFormulario(this);
}

FRMAltaAutomComposiciones::~FRMAltaAutomComposiciones() = default;

void FRMAltaAutomComposiciones::ElijoArchivo()
{
    const auto elegido = Dialogos::ElijoArchivo(
        {windowTitle(), {}, {}, QStringLiteral("Archivos de Texto (*.txt)")});
    // A dialog given up returns nothing, and the path chosen earlier stays.
    if (elegido)
        m_archivo->setText(*elegido);
}

void FRMAltaAutomComposiciones::Aceptar()
{
    // A second press while the file is loaded, through the events let through, starts nothing.
    if (m_corrida.EnProceso())
        return;
    if (m_archivo->text().trimmed().isEmpty()) {
        m_elegir->setFocus();
        return;
    }
    // The output asked first: given up, or not opened, nothing is loaded.
    RegistroListado listado;
    if (m_lista->isChecked() && !CorridaListado::AbroSalida(*this, listado))
        return;
    AltaAutomaticaComposiciones::Opciones opciones;
    opciones.agrego = m_alta->isChecked();
    opciones.actualizo = m_actualizo->isChecked();
    // The lambda refers to opciones and listado, which are locals here, so it must finish before
    // this method returns.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        AltaAutomaticaComposiciones::Proceso(
            m_archivo->text(), opciones, Gestion(), windowTitle(),
            m_lista->isChecked() ? &listado : nullptr,
            [this, &cancelacionPedida] {
                // The question appears only once a cancel has been requested, because && skips it
                // otherwise. Any answer but Si gives false and the load goes on.
                return cancelacionPedida() &&
                       Dialogos::MsgBox(
                           QStringLiteral("Está seguro que desea cancelar el proceso ?.\n\n"
                                          "Si cancela el proceso todas las actualizaciones se "
                                          "descartarán."),
                           Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                           Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
            },
            [this](const QString &producto) { m_enProceso->setText(producto); });
    });
}

void FRMAltaAutomComposiciones::Cancelar()
{
    if (m_corrida.Cancelo())
        reject();
}

void FRMAltaAutomComposiciones::closeEvent(QCloseEvent *evento)
{
    // While the file is loaded the close box asks to stop it, as "&Cancelar" does.
    if (!m_corrida.Cancelo()) {
        // A close event starts out accepted, so without ignore() the window would close with the
        // load still running.
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}
