/*
 * Collects the settings of an automatic requisition run, from stock figures or from a file, and
 * launches it. The constructor builds and lays out the controls, then links the process type to
 * the frames it enables and the department to the list of sectors. Acepto copies the controls into
 * a request, gives up at the first missing or invalid value, opens the listing output if one is
 * wanted and runs the process through m_corrida, which supplies the check for a cancellation.
 */
#include "FRMAltaReq.h"

#include "AltaRequerimientos.h"
#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The widgets of the layout become children of the frame, so disabling the frame disables them
// all; habilitoProceso relies on this.
QGroupBox *marcoAltaReq(const QString &titulo, QLayout *contenido)
{
    auto *marco = new QGroupBox(titulo);
    marco->setLayout(contenido);
    return marco;
}

// An invalid or missing date gives an empty text; day 5 of month 3 gives a text that starts with
// 05/03.
QString textoDeFechaAltaReq(const EditFecha &fecha)
{
    return fecha.Valor().isValid() ? fecha.Valor().toString(QStringLiteral("dd/MM/yyyy"))
                                   : QString();
}

} // namespace

FRMAltaReq::FRMAltaReq(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMAltaReq"), AltaRequerimientos::kTitulo,
                     QStringLiteral("Panel")),
      OPTProceso(new ListaOpciones),
      OPTCondicion(new ListaOpciones), TXTCampo{new QLineEdit, new QLineEdit},
      TXTArchivo(new QLineEdit), CMDExaminar(new QPushButton(QStringLiteral("...."))),
      CHKListar(new QCheckBox(QStringLiteral("&Emitir Listado"))),
      CHKGenerar(new QCheckBox(QStringLiteral("&Generar Requisición"))),
      TXTFechaVencimiento(new EditFecha), COMDepartamento(new ComboMultiColumna),
      COMSector(new ComboMultiColumna), TXTFechaComp(new EditFecha), TXTFechaPend(new EditFecha),
      m_avance(new QLabel)
{
    const std::pair<QWidget *, const char *> nombres[] = {
        {OPTProceso, "OPTProceso"},
        {OPTCondicion, "OPTCondicion"},
        {TXTCampo[0], "TXTCampo0"},
        {TXTCampo[1], "TXTCampo1"},
        {TXTArchivo, "TXTArchivo"},
        {CMDExaminar, "CMDExaminar"},
        {CHKListar, "CHKListar"},
        {CHKGenerar, "CHKGenerar"},
        {TXTFechaVencimiento, "TXTFechaVencimiento"},
        {COMDepartamento, "COMDepartamento"},
        {COMSector, "COMSector"},
        {TXTFechaComp, "TXTFechaComp"},
        {TXTFechaPend, "TXTFechaPend"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QString::fromLatin1(nombre));
    // The order fixes the indexes: 0 is stock control and 1 the file, the value habilitoProceso
    // and Acepto test for.
    for (const char *item : {"Según Control Stock", "Según Archivo ASCII"})
        OPTProceso->AddItem(QString::fromUtf8(item));
    // Index 1 here becomes bajoCero in the request.
    for (const char *item : {"Mínimo", "<= Cero"})
        OPTCondicion->AddItem(QString::fromUtf8(item));
    // What a run most often is: the listing of the articles under their minimum, looked at
    // before anything is written.
    OPTProceso->setListIndex(0);
    OPTCondicion->setListIndex(0);
    CHKListar->setChecked(true);

    auto *rango = new QFormLayout;
    rango->addRow(QStringLiteral("&Desde"), TXTCampo[0]);
    rango->addRow(QStringLiteral("&Hasta"), TXTCampo[1]);
    m_marcoArticulos = marcoAltaReq(QStringLiteral("Número de Artículo"), rango);
    auto *archivo = new QHBoxLayout;
    archivo->addWidget(TXTArchivo, 1);
    archivo->addWidget(CMDExaminar);
    m_marcoArchivo = marcoAltaReq(QStringLiteral("A&rchivo"), archivo);
    auto *fechas = new QFormLayout;
    fechas->addRow(QStringLiteral("C&omprometido"), TXTFechaComp);
    fechas->addRow(QStringLiteral("&Pendiente"), TXTFechaPend);
    m_marcoFechas = marcoAltaReq(QStringLiteral("Calcular Hasta Fecha"), fechas);
    auto *vencimiento = new QVBoxLayout;
    vencimiento->addWidget(TXTFechaVencimiento);
    m_marcoVencimiento = marcoAltaReq(QStringLiteral("&Fecha Vencimiento"), vencimiento);
    auto *proceso = new QVBoxLayout;
    proceso->addWidget(OPTProceso);
    auto *condicion = new QVBoxLayout;
    condicion->addWidget(OPTCondicion);
    auto *departamento = new QVBoxLayout;
    departamento->addWidget(COMDepartamento);
    auto *sector = new QVBoxLayout;
    sector->addWidget(COMSector);

    // The progress label and the buttons are laid out outside this panel, so a change to the
    // panel's state does not reach them.
    auto *datos = new QGridLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(marcoAltaReq(QStringLiteral("&Tipo de Proceso"), proceso), 0, 0);
    datos->addWidget(marcoAltaReq(QStringLiteral("C&ondición Stock"), condicion), 0, 1);
    datos->addWidget(m_marcoArticulos, 1, 0);
    datos->addWidget(m_marcoFechas, 1, 1);
    // The file frame spans both columns.
    datos->addWidget(m_marcoArchivo, 2, 0, 1, 2);
    datos->addWidget(m_marcoVencimiento, 3, 0);
    auto *marcas = new QVBoxLayout;
    marcas->addWidget(CHKListar);
    marcas->addWidget(CHKGenerar);
    datos->addLayout(marcas, 3, 1);
    datos->addWidget(marcoAltaReq(QStringLiteral("&Departamento"), departamento), 4, 0);
    datos->addWidget(marcoAltaReq(QStringLiteral("&Sector"), sector), 4, 1);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    m_avance->setObjectName(QStringLiteral("LABEL"));
    todo->addWidget(m_avance);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);

    // Set after the form's standard load, so that the load cannot overwrite it.
    TXTFechaVencimiento->setValor(QDate::currentDate());
    RutinasDorsel::CargoComboTablas(*COMDepartamento, QStringLiteral("78"), 5, 30, {});
    // No department is chosen at the start, which Acepto reads as an empty text. This comes before
    // the connection below, so it loads no sectors.
    COMDepartamento->setListIndex(-1);
    // The sectors depend on the department and on the first eight characters of the user profile,
    // so they are loaded again at each change.
    connect(COMDepartamento, &QComboBox::currentIndexChanged, this, [this] {
        RutinasDorsel::CargoComboSectores(*COMSector, PerfilUsuario.left(8).trimmed(),
                                          COMDepartamento->Valor().trimmed());
    });
    connect(OPTProceso, &ListaOpciones::Cambio, this, &FRMAltaReq::habilitoProceso);
    // Called by hand once, because the process type was set before the connection existed. The
    // four frames must have been created by now.
    habilitoProceso();

    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1], CorridaListado::kArticulos,
                                   true);
    RutinasGenerales::PreparoFecha(*this, *TXTFechaVencimiento, m_cancelar,
                                   Dialogos::Icono::Exclamacion);
    RutinasGenerales::PreparoFecha(*this, *TXTFechaComp, m_cancelar, Dialogos::Icono::Exclamacion);
    // The committed date is passed as a function, so that its value is read when it is needed and
    // not fixed while the window is being built.
    RutinasGenerales::PreparoFecha(*this, *TXTFechaPend, m_cancelar, Dialogos::Icono::Exclamacion,
                                   [this] { return TXTFechaComp->Valor(); });
    connect(CMDExaminar, &QPushButton::clicked, this, [this] {
        const std::optional<QString> elegido = Dialogos::ElijoArchivo(
            {windowTitle(),
             DirectorioEmpresaActual,
             {},
             QStringLiteral("Archivos *.TXT (*.TXT *.txt);;Archivos *.XLS (*.XLS *.xls *.xlsx "
                            "*.XLSX);;Todos los archivos (*.*) (*)")});
        // Leaving the dialog without a choice keeps the file name already typed.
        if (!elegido)
            return;
        TXTArchivo->setText(*elegido);
        m_aceptar->setFocus();
    });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMAltaReq::Acepto);
}

void FRMAltaReq::habilitoProceso()
{
    // Whatever is not index 1 counts as stock control, the same test Acepto makes, so the enabled
    // frames and the request agree.
    const bool stock = OPTProceso->ListIndex() != 1;
    // The list's type is spelled out because it mixes frames with an option list, and the compiler
    // could not deduce a common type.
    for (QWidget *w : std::initializer_list<QWidget *>{m_marcoArticulos, OPTCondicion,
                                                       m_marcoVencimiento, m_marcoFechas})
        w->setEnabled(stock);
    m_marcoArchivo->setEnabled(!stock);
}

bool FRMAltaReq::fechaValida(EditFecha &fecha)
{
    // Refuses just a complete text that is no date, such as 31/02 of some year. A blank field
    // passes: once its slashes are removed and it is trimmed, nothing is left.
    if (!fecha.Completa() || fecha.Valor().isValid() ||
        fecha.Texto().remove(QLatin1Char('/')).trimmed().isEmpty())
        return true;
    Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion, windowTitle());
    fecha.setFocus();
    return false;
}

// The checks run before the output is opened, so a refused form leaves no listing begun. Each
// refusal puts the focus on the field concerned.
void FRMAltaReq::Acepto()
{
    AltaRequerimientos::Pedido p;
    p.porArchivo = OPTProceso->ListIndex() == 1;
    p.bajoCero = OPTCondicion->ListIndex() == 1;
    p.desde = TXTCampo[0]->text();
    p.hasta = TXTCampo[1]->text();
    p.archivo = TXTArchivo->text().trimmed();
    p.generar = CHKGenerar->isChecked();
    // Without a chosen row the request carries an empty text, whatever the combo would give as its
    // value.
    p.departamento =
        COMDepartamento->ListIndex() >= 0 ? COMDepartamento->Valor().trimmed() : QString();
    p.sector = COMSector->ListIndex() >= 0 ? COMSector->Valor().trimmed() : QString();
    // A department is demanded when stock control is to write requisitions; a run that just lists
    // can do without one.
    if (!p.porArchivo && p.generar && p.departamento.isEmpty()) {
        COMDepartamento->setFocus();
        return;
    }
    // The name was trimmed above, so one made of blanks counts as missing.
    if (p.porArchivo && p.archivo.isEmpty()) {
        TXTArchivo->setFocus();
        return;
    }
    // Stops at the first bad date, fechaValida having already told the user and moved the focus.
    for (EditFecha *f : {TXTFechaVencimiento, TXTFechaComp, TXTFechaPend})
        if (!fechaValida(*f))
            return;
    // The due date travels as text, empty when there is none, while the other two travel as dates.
    p.vencimiento = textoDeFechaAltaReq(*TXTFechaVencimiento);
    p.comprometido = TXTFechaComp->Valor();
    p.pendiente = TXTFechaPend->Valor();
    RegistroListado r;
    const bool listo = CHKListar->isChecked();
    // If the output is not opened, the run does not start, not even to write requisitions.
    if (listo && !CorridaListado::AbroSalida(*this, r))
        return;
    // The function refers to the local request and listing, so it must not be kept or called after
    // Acepto returns.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        AltaRequerimientos::Proceso(
            p, listo ? &r : nullptr,
            {[this](const QString &articulo) { m_avance->setText(articulo); }, cancelacionPedida});
    });
    m_avance->clear();
}
