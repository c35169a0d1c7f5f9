/*
 * Gathers the filters for printing stored withholding certificates again and runs the print as a
 * cancellable batch. The type governs the window: it decides which of the regime and jurisdiction
 * frames are enabled and where the regime codes are loaded from, and for type "B" the jurisdiction
 * reloads them too. Accepting passes CorridaListado::Corro a check and a print step, and the print
 * step reads the controls through Pedido. Every way of closing the dialog by rejecting it goes
 * through Cancelar, so a run in progress has its say first.
 */
#include "FRMEmisionCertificados.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Members are initialised in the order the class declares them, and m_corrida is declared last
// because it is built from PANEL and the two buttons. Declared any earlier, it would receive
// pointers not yet set.
FRMEmisionCertificados::FRMEmisionCertificados(QWidget *padre)
    : QDialog(padre), PANEL(new QWidget), TXTDesdeFecha(new EditFecha),
      TXTHastaFecha(new EditFecha), COMTipo(new ComboMultiColumna), SPNNivel(new QSpinBox),
      COMCodRetGan(new ComboMultiColumna), COMJurisdiccion(new ComboMultiColumna),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(PANEL, CMDAceptar, CMDCancelar)
{
    setObjectName(QStringLiteral("FRMEmisionCertificados"));
    setWindowTitle(QStringLiteral("Emisión Certificados"));
    PANEL->setObjectName(QStringLiteral("PANEL"));
    for (int i = 0; i < 2; ++i) {
        TXTCampo[i] = new QLineEdit;
        TXTCampo[i]->setObjectName(QStringLiteral("TXTCampo") + QString::number(i));
    }
    // The pair is handled as a supplier code range: TXTCampo[0] is the lower end and TXTCampo[1]
    // the upper, the same order in which Pedido reads them.
    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1], CorridaListado::kProveedores,
                                   true);
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    COMTipo->setObjectName(QStringLiteral("COMTipo"));
    SPNNivel->setObjectName(QStringLiteral("SPNNivel"));
    // From 0 to 9 copies can be asked for; the starting value of 1 matches the default of
    // Pedido::copias.
    SPNNivel->setRange(0, 9);
    SPNNivel->setValue(1);
    COMCodRetGan->setObjectName(QStringLiteral("COMCodRetGan"));
    COMJurisdiccion->setObjectName(QStringLiteral("COMJurisdiccion"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    CMDCancelar->setProperty("Tag", QStringLiteral("EXIT"));

    const auto rotulado = [](const char *texto, QWidget *control) {
        return RutinasGenerales::Rotulo(QString::fromUtf8(texto), control);
    };
    FRARegimen = Campos::MarcoEnFila(QStringLiteral("Códi&go de Retención"), {COMCodRetGan});
    FRAJurisdiccion = Campos::MarcoEnFila(QStringLiteral("&Jurisdicción"), {COMJurisdiccion});
    auto *enPanel = new QGridLayout(PANEL);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("Número de Proveedor"),
                                           {rotulado("&Desde", TXTCampo[0]), TXTCampo[0],
                                            rotulado("&Hasta", TXTCampo[1]), TXTCampo[1]}),
                       0, 0, 1, 2);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("Fecha"),
                                           {rotulado("&Desde", TXTDesdeFecha), TXTDesdeFecha,
                                            rotulado("&Hasta", TXTHastaFecha), TXTHastaFecha}),
                       1, 0, 1, 2);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Tipo de Retención"), {COMTipo}), 2, 0);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("Copias"),
                                           {rotulado("Ca&ntidad de Copias", SPNNivel), SPNNivel}),
                       2, 1);
    enPanel->addWidget(FRAJurisdiccion, 3, 0);
    enPanel->addWidget(FRARegimen, 3, 1);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(PANEL);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));

    RutinasGenerales::InicializoFormulario(this);
    // No type is selected by this constructor, so Controlo has to cope with an empty one.
    RutinasDorsel::CargoComboTiposRetencion(*COMTipo, false);
    RutinasDorsel::CargoComboJurisdicciones(*COMJurisdiccion, false, false, false);
    // The first jurisdiction is selected only when the list has rows, since an empty combo has no
    // row 0.
    if (COMJurisdiccion->ListCount() > 0)
        COMJurisdiccion->setListIndex(0);
    // With country "P" the frame is hidden, yet its combo remains loaded and Pedido still reads
    // it.
    FRAJurisdiccion->setVisible(DatosGenerales.PAIS != u"P");
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    for (EditFecha *f : {TXTDesdeFecha, TXTHastaFecha})
        RutinasGenerales::PreparoFecha(*this, *f, CMDCancelar, Dialogos::Icono::Exclamacion);
    // The signals are connected further down, so filling the combos above triggers no handler.
    // This call puts the frames and the regime codes in step with the starting type.
    CambioTipo();

    connect(COMTipo, &QComboBox::currentIndexChanged, this, &FRMEmisionCertificados::CambioTipo);
    connect(COMJurisdiccion, &QComboBox::currentIndexChanged, this,
            &FRMEmisionCertificados::CambioJurisdiccion);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMEmisionCertificados::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMEmisionCertificados::Cancelar);
}

void FRMEmisionCertificados::CambioTipo()
{
    const QString tipo = COMTipo->Valor().trimmed();
    // Type "G" enables the regime alone, "B" enables regime and jurisdiction, and any other type
    // disables both.
    FRARegimen->setEnabled(tipo == u"G" || tipo == u"B");
    FRAJurisdiccion->setEnabled(tipo == u"B");
    // For "B" the codes depend on the jurisdiction, so loading is left to CambioJurisdiccion;
    // every other type gets the codes of table "49". The combo is cleared first so that codes of
    // the former type do not linger.
    if (tipo == u"B") {
        CambioJurisdiccion();
    } else {
        COMCodRetGan->Clear();
        RutinasDorsel::CargoComboTablas(*COMCodRetGan, QStringLiteral("49"), 1, 15, {});
    }
}

void FRMEmisionCertificados::CambioJurisdiccion()
{
    // The jurisdiction can change while another type is selected; without this test the codes
    // loaded for that type would be replaced by gross-income regimes.
    if (COMTipo->Valor().trimmed() != u"B")
        return;
    COMCodRetGan->Clear();
    RutinasDorsel::CargoComboRegimenesIIBB(COMJurisdiccion->Valor().trimmed(), *COMCodRetGan);
}

// Codes are trimmed so that padding does not become part of a filter; the dates and the copies go
// as the controls hold them.
EmisionCertificados::Pedido FRMEmisionCertificados::Pedido() const
{
    EmisionCertificados::Pedido p;
    p.tipo = COMTipo->Valor().trimmed();
    p.codRet = COMCodRetGan->Valor().trimmed();
    p.jurisdiccion = COMJurisdiccion->Valor().trimmed();
    p.desdeProveedor = TXTCampo[0]->text().trimmed();
    p.hastaProveedor = TXTCampo[1]->text().trimmed();
    p.desde = TXTDesdeFecha->Valor();
    p.hasta = TXTHastaFecha->Valor();
    p.copias = SPNNivel->value();
    return p;
}

bool FRMEmisionCertificados::Controlo()
{
    const QString tipo = COMTipo->Valor().trimmed();
    if (tipo.isEmpty()) {
        RutinasGenerales::DoyFoco(COMTipo);
        return false;
    }
    // Only "G" insists on a regime; a "B" request passes with the code empty. A refusal shows no
    // message here and just puts the focus on the combo to fill in.
    if (tipo == u"G" && COMCodRetGan->Valor().trimmed().isEmpty()) {
        RutinasGenerales::DoyFoco(COMCodRetGan);
        return false;
    }
    return true;
}

void FRMEmisionCertificados::Aceptar()
{
    CorridaListado::Corro(
        *this, *TXTDesdeFecha, *TXTHastaFecha, m_corrida,
        [this](RegistroListado &r, const std::function<bool()> &cancelo) {
            // Pedido() is evaluated when the print step runs, not at the click, so the controls
            // must still hold the user's choices then. The number of certificates returned is not
            // used.
            EmisionCertificados::Imprimo(r, Pedido(), cancelo);
        },
        [this] { return Controlo(); }, QStringLiteral("PWI"));
}

void FRMEmisionCertificados::Cancelar()
{
    // The window closes only if m_corrida agrees; otherwise it stays open. The base reject is
    // named in full because a plain reject() would call the override below, which calls Cancelar
    // again without end.
    if (m_corrida.Cancelo())
        QDialog::reject();
}

// Qt calls this for the Escape key and for the window's close button, so both obey the same rule
// as "&Cancelar".
void FRMEmisionCertificados::reject()
{
    Cancelar();
}
