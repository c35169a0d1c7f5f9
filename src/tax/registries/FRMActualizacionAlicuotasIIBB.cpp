/*
 * Builds the window of a gross-income rate update and drives its run. The constructor takes from
 * DatosDe whatever differs between the four members, so one class serves them all. Acepto gathers
 * the choices into a Pedido, has the file checked, opens the listing, asks for the confirmation
 * and hands everything to Proceso inside m_corrida. Proceso reports back through the Avance
 * callbacks, which write to the labels and the bar. The member's end window opens only after a
 * committed run.
 */
#include "FRMActualizacionAlicuotasIIBB.h"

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
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

FRMActualizacionAlicuotasIIBB::FRMActualizacionAlicuotasIIBB(
    ActualizacionAlicuotasIIBB::Miembro miembro, QWidget *padre)
    : VentanaCorrida(padre,
                     QString::fromLatin1(ActualizacionAlicuotasIIBB::DatosDe(miembro).ventana),
                     QString::fromUtf8(ActualizacionAlicuotasIIBB::DatosDe(miembro).titulo),
                     QStringLiteral("PANEL")),
      m_miembro(miembro), Drive1(new QComboBox), Dir1(new QTreeView), File1(new QListView),
      m_opcion(new ComboMultiColumna), Label1_0(new QLabel), Label1_1(new QLabel)
{
    const ActualizacionAlicuotasIIBB::Datos &d = ActualizacionAlicuotasIIBB::DatosDe(miembro);
    m_opcion->setObjectName(d.clientes ? QStringLiteral("COMProvincia")
                                       : QStringLiteral("COMIngresosBrutos"));
    m_opcion->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    auto *filasOpciones = new QFormLayout(opciones);
    filasOpciones->addRow(QString::fromUtf8(d.etiqueta), m_opcion);
    // The box exists for the City's customers alone. For the other three members the pointer stays
    // null, which is why Acepto tests it before reading it.
    if (d.clientes && d.ciudad) {
        CHKActualizarAlicuota = new QCheckBox(
            QStringLiteral("Si el cliente no existe en el padrón actualizarlo con la alícuota "
                           "general "));
        CHKActualizarAlicuota->setObjectName(QStringLiteral("CHKActualizarAlicuota"));
        filasOpciones->addRow(CHKActualizarAlicuota);
    }
    auto *datos = new QVBoxLayout;
    datos->addWidget(ListasDeArchivos::Marco(*Drive1, *Dir1, *File1), 1);
    datos->addWidget(opciones);
    auto *enProceso = new QWidget;
    auto *filas = new QFormLayout(enProceso);
    filas->setContentsMargins(0, 0, 0, 0);
    filas->addRow(d.clientes ? QStringLiteral("Cliente") : QStringLiteral("Proveedor"), Label1_1);
    filas->addRow(QStringLiteral("Número"), Label1_0);
    ProgressBar1 = DisposicionConAvance(datos, enProceso);
    const std::pair<QWidget *, const char *> nombres[] = {
        {Drive1, "Drive1"},         {Dir1, "Dir1"},         {File1, "File1"},
        {Label1_0, "Label1_0"},     {Label1_1, "Label1_1"}, {m_aceptar, "CMDAceptar"},
        {m_cancelar, "CMDCancelar"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));
    RutinasGenerales::InicializoFormulario(this);
    setMinimumWidth(520);

    // Customers get a jurisdiction already proposed, set after the combo is loaded so that the
    // value has a row to match. Suppliers get the regimes of their fixed jurisdiction, with none
    // selected here.
    if (d.clientes) {
        RutinasDorsel::CargoComboTablas(*m_opcion, QStringLiteral("03"), 2, 20, {});
        m_opcion->setValor(QString::fromLatin1(d.jurisdiccion));
    } else {
        RutinasDorsel::CargoComboRegimenesIIBB(QString::fromLatin1(d.jurisdiccion), *m_opcion);
    }

    // The lists start in the company's folder when it exists, else in the current directory, and
    // show only *.txt files.
    const QFileInfo empresa(DirectorioEmpresaActual);
    m_listas =
        new ListasDeArchivos(*this, *Drive1, *Dir1, *File1, {QStringLiteral("*.txt")},
                             empresa.isDir() ? empresa.absoluteFilePath() : QDir::currentPath());
    connect(m_aceptar, &QPushButton::clicked, this, &FRMActualizacionAlicuotasIIBB::Acepto);
}

// The steps go from the cheapest to the most costly, and each refusal returns before the next
// begins. The listing is opened only once the file and the option are accepted, and nothing is
// written before the confirmation.
void FRMActualizacionAlicuotasIIBB::Acepto()
{
    namespace AA = ActualizacionAlicuotasIIBB;
    AA::Pedido p;
    p.miembro = m_miembro;
    p.archivo = m_listas->ArchivoElegido();
    // A missing file or option gives no message: the focus moves to the control that still needs a
    // choice.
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
    // Set before AbroSalida, as the output preselected for the listing.
    SalidaPreseleccionada = QStringLiteral("EE");
    RegistroListado r;
    if (!CorridaListado::AbroSalida(*this, r))
        return;
    QString pregunta;
    QString titulo = windowTitle();
    // Only the answer 6 goes on; any other one abandons the run.
    if (RutinasDorsel::ConfirmoActualizacion(pregunta, titulo) != 6) {
        // The listing opened for a run that does not take place is thrown away.
        PaginasListado::Termino(r, false);
        m_cancelar->setFocus();
        return;
    }
    bool confirmada = false;
    // The callbacks hold references to p, r and confirmada, locals of this method, so they must
    // not be kept beyond this call.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        confirmada = AA::Proceso(p, r,
                                 {[this](const QString &numero, const QString &nombre) {
                                      Label1_0->setText(numero);
                                      Label1_1->setText(nombre);
                                  },
                                  [this](qint64 hecho, qint64 total) {
                                      // The 64-bit counts are capped at 1073741824 before they are
                                      // narrowed to qint32, which they could otherwise overflow.
                                      // Smaller ones pass unchanged: 5000 of 20000 stays 5000 of
                                      // 20000.
                                      RutinasDorsel::AvanzoProgreso(
                                          *ProgressBar1, qint32(std::min<qint64>(total, 1 << 30)),
                                          qint32(std::min<qint64>(hecho, 1 << 30)));
                                  },
                                  cancelacionPedida});
    });
    // The window is left ready for another run, whether this one was committed or rolled back.
    Label1_0->clear();
    Label1_1->clear();
    ProgressBar1->setValue(0);
    if (confirmada)
        Ventanas::AbroDialogo(this, QString::fromLatin1(AA::DatosDe(m_miembro).ventanaFinal));
}
