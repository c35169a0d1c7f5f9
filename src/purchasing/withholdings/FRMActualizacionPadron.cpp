/*
 * Serves four kinds of list with one window: the kind passed to the constructor settles the name,
 * title, file filter, captions and whether the due-date box exists. Accepting gathers a request
 * from the controls, opens the output and passes both to ActualizacionPadrones::Proceso within
 * m_corrida's run. Progress comes back through callbacks that write to the labels and the bar, and
 * these are blanked once the run returns.
 */
#include "FRMActualizacionPadron.h"

#include "Botonera.h"
#include "CorridaListado.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "FRMSalida.h"
#include "ListasDeArchivos.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Takes the kind as an argument because it is called while the base class is being built, before
// m_lista has a value.
const char *nombreVentanaPadron(ActualizacionPadrones::Lista lista)
{
    using L = ActualizacionPadrones::Lista;
    switch (lista) {
    case L::Regimenes:
        return "FRMActualizacionRegimenes";
    case L::ExcGanancias:
        return "FRMActualizacionExcGanancias";
    case L::ExcRetIVA:
        return "FRMActualizacionExcRetIVA";
    case L::AgenteRetIVA:
        return "FRMActualizacionAgenteRetIVA";
    }
    // Reached only by a value outside the four cases; with no default label, a compiler that
    // checks switches can report a new kind left without a name.
    return "";
}

} // namespace

FRMActualizacionPadron::FRMActualizacionPadron(ActualizacionPadrones::Lista lista, QWidget *padre)
    : VentanaCorrida(padre, QString::fromLatin1(nombreVentanaPadron(lista)),
                     ActualizacionPadrones::Titulo(lista), QStringLiteral("PANEL")),
      m_lista(lista), Drive1(new QComboBox), Dir1(new QTreeView), File1(new QListView),
      ProgressBar1(new QProgressBar), Label1_0(new QLabel), Label1_1(new QLabel)
{
    using L = ActualizacionPadrones::Lista;
    // Only the captions depend on this: the other two kinds show a number or CUIT in the first row
    // and leave the second row's caption empty.
    const bool regimen = lista == L::Regimenes || lista == L::AgenteRetIVA;

    QGroupBox *archivo = ListasDeArchivos::Marco(*Drive1, *Dir1, *File1);
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(archivo, 1);
    if (lista == L::Regimenes) {
        CHKFecVto = new QCheckBox(QStringLiteral("Actualizar &Fecha de Vencimiento"));
        CHKFecVto->setObjectName(QStringLiteral("CHKFecVto"));
        auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
        (new QVBoxLayout(opciones))->addWidget(CHKFecVto);
        datos->addWidget(opciones);
    }
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    filas->addRow(ProgressBar1);
    filas->addRow(regimen ? QStringLiteral("Proveedor") : QStringLiteral("Número/C.U.I.T."),
                  Label1_0);
    filas->addRow(regimen ? QStringLiteral("C.U.I.T.") : QString(), Label1_1);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel, 1);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    const std::pair<QWidget *, const char *> nombres[] = {
        {Drive1, "Drive1"},     {Dir1, "Dir1"},
        {File1, "File1"},       {ProgressBar1, "ProgressBar1"},
        {Label1_0, "Label1_0"}, {Label1_1, "Label1_1"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));
    RutinasGenerales::InicializoFormulario(this);
    // Room for a list's full path.
    setMinimumWidth(520);
    ProgressBar1->setValue(0);

    // The lists open on the company's folder; the file list shows the files of the list kind.
    const QFileInfo empresa(DirectorioEmpresaActual);
    // Acepto reads m_listas, which has no initialiser, so it is set before the button is
    // connected. A filter such as "a;;b" gives the two patterns "a" and "b"; if the company's
    // folder is missing, the lists open on the current directory.
    m_listas = new ListasDeArchivos(
        *this, *Drive1, *Dir1, *File1,
        ActualizacionPadrones::Filtro(m_lista).split(QLatin1Char(';'), Qt::SkipEmptyParts),
        empresa.isDir() ? empresa.absoluteFilePath() : QDir::currentPath());
    connect(m_aceptar, &QPushButton::clicked, this, &FRMActualizacionPadron::Acepto);
}

void FRMActualizacionPadron::Acepto()
{
    ActualizacionPadrones::Pedido p;
    p.archivo = m_listas->ArchivoElegido();
    if (p.archivo.isEmpty()) {
        File1->setFocus();
        return;
    }
    p.lista = m_lista;
    // The box is created for L::Regimenes alone, so the pointer is tested first and stays null for
    // the other kinds.
    p.actualizoVencimiento = CHKFecVto != nullptr && CHKFecVto->isChecked();
    // Set before AbroSalida, which is where the output is chosen.
    SalidaPreseleccionada = QStringLiteral("EE");
    RegistroListado r;
    if (!CorridaListado::AbroSalida(*this, r))
        return;
    // The lambda holds p and r by reference, so both must live until the run ends; the resets
    // below likewise count on Corro returning only then.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        ActualizacionPadrones::Proceso(
            p, r,
            {[this](const QString &primero, const QString &segundo) {
                 Label1_0->setText(primero);
                 Label1_1->setText(segundo);
             },
             [this](qint64 hecho, qint64 total) {
                 // The bar takes int, so both figures are capped at 1 << 30 (1073741824). With a
                 // total of 3000000000 the maximum becomes 1073741824 and the bar is full from
                 // that point on. The maximum goes first because QProgressBar ignores a value
                 // outside its range.
                 ProgressBar1->setMaximum(int(std::min<qint64>(total, 1 << 30)));
                 ProgressBar1->setValue(int(std::min<qint64>(hecho, 1 << 30)));
             },
             cancelacionPedida});
    });
    Label1_0->clear();
    Label1_1->clear();
    ProgressBar1->setValue(0);
}
