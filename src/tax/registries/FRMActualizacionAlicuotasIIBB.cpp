#include "FRMActualizacionAlicuotasIIBB.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "EmpresaActual.h"
#include "ListasDeArchivos.h"
#include "PaginasListado.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

FRMActualizacionAlicuotasIIBB::FRMActualizacionAlicuotasIIBB(
    ActualizacionAlicuotasIIBB::Miembro miembro, QWidget *padre)
    : QDialog(padre), m_miembro(miembro), PANEL(new QWidget), Drive1(new QComboBox),
      Dir1(new QTreeView), File1(new QListView), m_opcion(new ComboMultiColumna),
      ProgressBar1(new QProgressBar), Label1_0(new QLabel), Label1_1(new QLabel),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(PANEL, CMDAceptar, CMDCancelar)
{
    const ActualizacionAlicuotasIIBB::Datos &d = ActualizacionAlicuotasIIBB::DatosDe(miembro);
    setObjectName(QString::fromLatin1(d.ventana));
    setWindowTitle(QString::fromUtf8(d.titulo));

    m_opcion->setObjectName(d.clientes ? QStringLiteral("COMProvincia")
                                       : QStringLiteral("COMIngresosBrutos"));
    m_opcion->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    auto *filasOpciones = new QFormLayout(opciones);
    filasOpciones->addRow(QString::fromUtf8(d.etiqueta), m_opcion);
    if (d.clientes && d.ciudad) {
        CHKActualizarAlicuota = new QCheckBox(
            QStringLiteral("Si el cliente no existe en el padrón actualizarlo con la alícuota "
                           "general "));
        CHKActualizarAlicuota->setObjectName(QStringLiteral("CHKActualizarAlicuota"));
        filasOpciones->addRow(CHKActualizarAlicuota);
    }
    auto *datos = new QVBoxLayout(PANEL);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(ListasDeArchivos::Marco(*Drive1, *Dir1, *File1), 1);
    datos->addWidget(opciones);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    filas->addRow(ProgressBar1);
    filas->addRow(d.clientes ? QStringLiteral("Cliente") : QStringLiteral("Proveedor"), Label1_1);
    filas->addRow(QStringLiteral("Número"), Label1_0);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(PANEL, 1);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    const std::pair<QWidget *, const char *> nombres[] = {{PANEL, "PANEL"},
                                                          {Drive1, "Drive1"},
                                                          {Dir1, "Dir1"},
                                                          {File1, "File1"},
                                                          {ProgressBar1, "ProgressBar1"},
                                                          {Label1_0, "Label1_0"},
                                                          {Label1_1, "Label1_1"},
                                                          {CMDAceptar, "CMDAceptar"},
                                                          {CMDCancelar, "CMDCancelar"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));
    RutinasGenerales::InicializoFormulario(this);
    setMinimumWidth(520);
    ProgressBar1->setValue(0);

    if (d.clientes) {
        RutinasDorsel::CargoComboTablas(*m_opcion, QStringLiteral("03"), 2, 20, {});
        m_opcion->setValor(QString::fromLatin1(d.jurisdiccion));
    } else {
        RutinasDorsel::CargoComboRegimenesIIBB(QString::fromLatin1(d.jurisdiccion), *m_opcion);
    }

    const QFileInfo empresa(DirectorioEmpresaActual);
    m_listas =
        new ListasDeArchivos(*this, *Drive1, *Dir1, *File1, {QStringLiteral("*.txt")},
                             empresa.isDir() ? empresa.absoluteFilePath() : QDir::currentPath());
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMActualizacionAlicuotasIIBB::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMActualizacionAlicuotasIIBB::Cancelo);
}

void FRMActualizacionAlicuotasIIBB::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FRMActualizacionAlicuotasIIBB::Acepto()
{
    namespace AA = ActualizacionAlicuotasIIBB;
    AA::Pedido p;
    p.miembro = m_miembro;
    p.archivo = m_listas->ArchivoElegido();
    if (p.archivo.trimmed().isEmpty()) {
        File1->setFocus();
        return;
    }
    if (m_opcion->ListIndex() < 0) {
        m_opcion->setFocus();
        return;
    }
    if (!AA::ControloArchivo(m_miembro, p.archivo)) {
        File1->setFocus();
        return;
    }
    p.codigo = m_opcion->Valor().trimmed();
    p.actualizoAlicuota = CHKActualizarAlicuota != nullptr && CHKActualizarAlicuota->isChecked();
    SalidaPreseleccionada = QStringLiteral("EE");
    RegistroListado r;
    if (!CorridaListado::AbroSalida(*this, r))
        return;
    QString pregunta;
    QString titulo = windowTitle();
    if (RutinasDorsel::ConfirmoActualizacion(pregunta, titulo) != 6) {
        // The listing opened for a run that does not take place is thrown away.
        PaginasListado::Termino(r, false);
        CMDCancelar->setFocus();
        return;
    }
    bool confirmada = false;
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        confirmada = AA::Proceso(p, r,
                                 {[this](const QString &numero, const QString &nombre) {
                                      Label1_0->setText(numero);
                                      Label1_1->setText(nombre);
                                  },
                                  [this](qint64 hecho, qint64 total) {
                                      RutinasDorsel::AvanzoProgreso(
                                          *ProgressBar1, qint32(std::min<qint64>(total, 1 << 30)),
                                          qint32(std::min<qint64>(hecho, 1 << 30)));
                                  },
                                  cancelacionPedida});
    });
    Label1_0->clear();
    Label1_1->clear();
    ProgressBar1->setValue(0);
    if (confirmada)
        Ventanas::AbroDialogo(this, QString::fromLatin1(AA::DatosDe(m_miembro).ventanaFinal));
}

void FRMActualizacionAlicuotasIIBB::Cancelo()
{
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void FRMActualizacionAlicuotasIIBB::reject()
{
    // The close box and Escape during a run ask to cancel it, as the button does.
    Cancelo();
}
