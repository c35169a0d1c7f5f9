/*
 * Two dialogs that write a C.I.T.I. file over a range of dates, built on a common base.
 * VentanaCITI lays out the dates, the path, the progress label and the buttons, and its Aceptar
 * checks the input, keeps the path, runs the subclass's Genero under m_corrida and opens the
 * summary. A subclass constructor sets m_parametro and m_preguntaCancelar, adds its own controls
 * to the grid and then calls Preparo, which reads the parameter row. Genero only gathers the
 * window's values and hands them to SoporteCITI.
 */
#include "VentanasCITI.h"

#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "SoporteCITI.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

// m_corrida takes the panel and both buttons, so it must stay declared after them. Preparo is not
// called here because the parameter row is still unset while the base is being built.
VentanaCITI::VentanaCITI(QWidget *parent, const QString &nombre, const QString &titulo)
    : QDialog(parent), m_panel(new QWidget(this)), m_rejilla(new QGridLayout(m_panel)),
      m_desde(new EditFecha(m_panel)), m_hasta(new EditFecha(m_panel)),
      m_archivo(new QLineEdit(m_panel)), m_proceso(new QLabel(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this)),
      m_corrida(m_panel, m_aceptar, m_cancelar)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    m_panel->setObjectName(QStringLiteral("Panel"));
    m_desde->setObjectName(QStringLiteral("TXTDesdeFecha"));
    m_hasta->setObjectName(QStringLiteral("TXTHastaFecha"));
    m_archivo->setObjectName(QStringLiteral("TXTArchivo"));
    m_proceso->setObjectName(QStringLiteral("LBLProceso"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));

    auto *fechas = new QGroupBox(QStringLiteral("Fecha"), m_panel);
    auto *f = new QHBoxLayout(fechas);
    f->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Desde"), m_desde, fechas));
    f->addWidget(m_desde);
    f->addWidget(RutinasGenerales::Rotulo(QStringLiteral("&Hasta"), m_hasta, fechas));
    f->addWidget(m_hasta);
    auto *archivo = new QGroupBox(QStringLiteral("A&rchivo"), m_panel);
    (new QHBoxLayout(archivo))->addWidget(m_archivo);
    // The base takes rows 0 and 1 across both columns; the subclass's controls start at row 2.
    m_rejilla->addWidget(fechas, 0, 0, 1, 2);
    m_rejilla->addWidget(archivo, 1, 0, 1, 2);
    // Child of the dialog and not of m_panel, the widget handed to m_corrida, so the progress
    // label stays apart from the input fields.
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"), this);
    (new QHBoxLayout(proceso))->addWidget(m_proceso);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto *v = new QVBoxLayout(this);
    v->addWidget(m_panel);
    v->addWidget(proceso);
    v->addLayout(botones);
    connect(m_aceptar, &QPushButton::clicked, this, &VentanaCITI::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &VentanaCITI::Cancelar);
    for (EditFecha *d : {m_desde, m_hasta})
        RutinasGenerales::PreparoFecha(*this, *d, m_cancelar, Dialogos::Icono::Exclamacion);
}

void VentanaCITI::Preparo(const QString &nombrePorDefecto)
{
    RutinasGenerales::InicializoFormulario(this);
    const QString ruta = RutinasGenerales::LeoParametro(m_parametro);
    // The default name is appended directly, so the company folder has to end in its separator. A
    // kept path made only of blanks counts as none.
    m_archivo->setText(ruta.trimmed().isEmpty() ? DirectorioEmpresaActual + nombrePorDefecto
                                                : ruta);
    RutinasDorsel::PropongoMesAnterior(*m_desde, *m_hasta);
}

// The function holds `this` and must not be called once the window is gone.
std::function<void(const QString &)> VentanaCITI::muestro()
{
    return [this](const QString &texto) { m_proceso->setText(texto); };
}

void VentanaCITI::Aceptar()
{
    if (!RutinasGenerales::ControloRangoFechas(m_desde->Valor(), m_hasta->Valor())) {
        m_hasta->setFocus();
        return;
    }
    // A blank path is refused without a message; only the focus moves to the field.
    if (m_archivo->text().trimmed().isEmpty()) {
        m_archivo->setFocus();
        return;
    }
    // Kept before the run, so the path is remembered even when the run fails or is cancelled.
    RutinasGenerales::GraboParametro(m_parametro, m_archivo->text());
    SoporteCITI::Resultado resultado;
    bool bien = false;
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        // The question appears only once a stop was requested, as && skips it otherwise. "No" is
        // the default answer, and any answer but "Si" lets the run go on.
        const auto cancelo = [&] {
            return cancelacionPedida() &&
                   Dialogos::MsgBox(m_preguntaCancelar, Dialogos::Icono::Pregunta, windowTitle(),
                                    Dialogos::Botones::SiNo,
                                    Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
        };
        // A cancelled run may still come back true from Genero, so the flag is checked too; either
        // way no summary is shown.
        bien = Genero(cancelo, resultado) && !resultado.cancelado;
    });
    m_proceso->clear();
    if (bien) {
        // The summary dialog reads the shared form parameters, which are filled just before it
        // opens and cleared when it returns.
        resultado.resumen.LlenoParametros();
        Ventanas::AbroDialogo(this, QStringLiteral("FRMSoporteMagneticoResumen"));
        RutinasGenerales::LimpioParametros();
    }
}

// The window closes only when m_corrida allows it; otherwise the click is left to the run and the
// dialog stays open.
void VentanaCITI::Cancelar()
{
    if (m_corrida.Cancelo())
        reject();
}

FRMCITIVentas::FRMCITIVentas(QWidget *parent)
    : VentanaCITI(parent, QStringLiteral("FRMCITIVentas"),
                  QStringLiteral("C.I.T.I. Ventas - R.G.1672/2004 Versión 1.0"))
{
    // Both members must be set before Preparo, which looks up the kept path by m_parametro.
    m_parametro = QStringLiteral("00145");
    m_preguntaCancelar = QStringLiteral("Está seguro que desea cancelar el Proceso ?");
    Preparo(QStringLiteral("CITIVTA.TXT"));
}

bool FRMCITIVentas::Genero(const std::function<bool()> &cancelo, SoporteCITI::Resultado &resultado)
{
    // The path is trimmed here, at its use; the field and the parameter row keep it as typed.
    return SoporteCITI::GeneroVentas(m_archivo->text().trimmed(), m_desde->Valor(),
                                     m_hasta->Valor(), cancelo, resultado, muestro());
}

// std::exchange empties the global parameter as it reads it, so the next form does not inherit it.
// Only "C", blanks around it aside, selects purchases; an empty or different value gives "V". The
// side decides just which row keeps the path: Genero does not look at it.
FRMCITI::FRMCITI(QWidget *parent)
    : VentanaCITI(parent, QStringLiteral("FRMCITI"), QStringLiteral("C.I.T.I. - R.G. 781/2000")),
      m_lado(std::exchange(ParametroFormulario, QString()).trimmed() == QLatin1String("C")
                 ? QStringLiteral("C")
                 : QStringLiteral("V")),
      m_clientes(new QCheckBox(QStringLiteral("C&lientes"), m_panel)),
      m_proveedores(new QCheckBox(QStringLiteral("&Proveedores"), m_panel)),
      m_notas(new QCheckBox(QStringLiteral("&Incluir NC de Proveedores"), m_panel)),
      m_ivaCero(new QCheckBox(QStringLiteral("&Generar Movimientos Con I.V.A.= 0"), m_panel)),
      m_version(new QComboBox(m_panel)),
      m_emision(new QRadioButton(QStringLiteral("Fecha de Emisión"), m_panel)),
      m_contable(new QRadioButton(QStringLiteral("Fecha de Contabilización"), m_panel))
{
    m_clientes->setObjectName(QStringLiteral("CHKCli"));
    m_proveedores->setObjectName(QStringLiteral("CHKPro"));
    m_notas->setObjectName(QStringLiteral("CHKCP"));
    m_ivaCero->setObjectName(QStringLiteral("CHKIVA0"));
    m_version->setObjectName(QStringLiteral("COMVersion"));
    // Both radio buttons share one object name, so a search by name cannot tell them apart; the
    // accessors in the class can.
    m_emision->setObjectName(QStringLiteral("OPTFecha"));
    m_contable->setObjectName(QStringLiteral("OPTFecha"));
    m_rejilla->addWidget(m_clientes, 2, 0);
    m_rejilla->addWidget(m_proveedores, 2, 1);
    m_rejilla->addWidget(m_notas, 3, 1);
    m_rejilla->addWidget(m_ivaCero, 4, 0, 1, 2);
    m_rejilla->addWidget(m_version, 5, 0);
    m_rejilla->addWidget(m_emision, 6, 0);
    m_rejilla->addWidget(m_contable, 6, 1);
    // The position in this list is cast to SoporteCITI::Version in Genero: the order must follow
    // that enumeration.
    m_version->addItems({QStringLiteral("Versión 2.0"), QStringLiteral("Versión 2.1"),
                         QStringLiteral("Versión 3.0 y 4.0")});
    // Chosen before the signal is connected, so the handler does not run for it; the date options
    // start enabled, as position 2 requires.
    m_version->setCurrentIndex(2);
    m_emision->setChecked(true);
    m_clientes->setChecked(true);
    m_proveedores->setChecked(true);
    // The date option means nothing to version 2.0, which writes both dates.
    connect(m_version, &QComboBox::currentIndexChanged, this, [this](int indice) {
        m_emision->setEnabled(indice != 0);
        m_contable->setEnabled(indice != 0);
    });
    // Unticking the suppliers only disables the credit notes box and leaves its tick, which Genero
    // still reads.
    connect(m_proveedores, &QCheckBox::toggled, m_notas, &QCheckBox::setEnabled);
    // Each side remembers its own path, though both start from the same default name below.
    m_parametro = m_lado == QLatin1String("C") ? QStringLiteral("00135") : QStringLiteral("00136");
    m_preguntaCancelar = QStringLiteral("Está seguro que desea cancelar el proceso ?");
    Preparo(QStringLiteral("CITI.TXT"));
}

bool FRMCITI::Genero(const std::function<bool()> &cancelo, SoporteCITI::Resultado &resultado)
{
    SoporteCITI::OpcionesCompras o;
    o.clientes = m_clientes->isChecked();
    o.proveedores = m_proveedores->isChecked();
    o.notasProveedores = m_notas->isChecked();
    o.ivaCero = m_ivaCero->isChecked();
    o.version = SoporteCITI::Version(m_version->currentIndex());
    // One flag stands for the pair: the buttons share a parent and exclude each other, so false
    // means the accounting date. It is passed for version 2.0 as well, with the buttons disabled.
    o.fechaEmision = m_emision->isChecked();
    return SoporteCITI::GeneroCompras(m_archivo->text().trimmed(), m_desde->Valor(),
                                      m_hasta->Valor(), o, cancelo, resultado, muestro());
}
