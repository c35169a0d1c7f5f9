/*
 * Offers two card listings, a financial projection and a presentation, and turns the fields into
 * one ListadosTarjetas::Pedido. Presentacion() tells which is chosen and steers the title, the
 * enabled frames and the checks. On accepting, CorroFondos receives Controlo as the check and a
 * function that prints; the two are joined only by m_pedido, which Controlo fills and the printing
 * reads.
 */
#include "FRMListTarjetas.h"

#include "CamposValores.h"
#include "CargaDatosGenerales.h"
#include "ClicDerecho.h"
#include "ConsultasFondos.h"
#include "ControlesFondos.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "HojasValores.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasPemrinConsultas.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

FRMListTarjetas::FRMListTarjetas(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListTarjetas"),
                     QStringLiteral("Listados de Tarjetas")),
      OPTListado(RutinasGenerales::ListaDeOpciones(
          "OPTListado", {"Proyección Financiera", "Listado de Presentación"})),
      OPTMoneda(RutinasGenerales::ListaDeOpciones("OPTMoneda", {"Local", "Extranjera"})),
      TXTFechaD(RutinasGenerales::CampoFecha("TXTFechaD")),
      TXTFechaH(RutinasGenerales::CampoFecha("TXTFechaH")),
      TXTCodD(RutinasGenerales::CampoTexto("TXTCodD", 3)),
      TXTCodH(RutinasGenerales::CampoTexto("TXTCodH", 3)),
      CMDLupCD(new QPushButton(QStringLiteral("...."))),
      CMDLupCH(new QPushButton(QStringLiteral("...."))), SPNNivel(new QSpinBox),
      TXTFechaRef(RutinasGenerales::CampoFecha("TXTFechaRef")),
      TXTAnalisis(RutinasGenerales::CampoTexto("TXTAnalisis", 2)),
      CHKDetalle(new QCheckBox(QStringLiteral("&Resumen")))
{
    CMDLupCD->setObjectName(QStringLiteral("CMDLupCD"));
    CMDLupCH->setObjectName(QStringLiteral("CMDLupCH"));
    for (QPushButton *b : {CMDLupCD, CMDLupCH})
        b->setAutoDefault(false);
    SPNNivel->setObjectName(QStringLiteral("SPNNivel"));
    // The spin box keeps the level between 1 and 3, so Controlo takes its value without a check.
    SPNNivel->setRange(1, 3);
    SPNNivel->setValue(1);
    CHKDetalle->setObjectName(QStringLiteral("CHKDetalle"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_cancelar->setProperty("Tag", QStringLiteral("EXIT"));

    const auto rotulado = [](const char *texto, QWidget *control) {
        return RutinasGenerales::Rotulo(QString::fromUtf8(texto), control);
    };
    FRAMoneda = Campos::MarcoEnFila(QStringLiteral("&Moneda"), {OPTMoneda});
    FRAFecha =
        Campos::MarcoEnFila(QStringLiteral("Fecha"), {rotulado("&Desde", TXTFechaD), TXTFechaD,
                                                      rotulado("&Hasta", TXTFechaH), TXTFechaH});
    FRAProyeccion = Campos::MarcoEnFila(QString::fromUtf8("Proyección"),
                                        {rotulado("&Fecha Refer.", TXTFechaRef), TXTFechaRef,
                                         rotulado("&Tipo Análisis", TXTAnalisis), TXTAnalisis});
    auto *enPanel = new QGridLayout(m_panel);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Listados"), {OPTListado}), 0, 0, 2, 1);
    enPanel->addWidget(FRAMoneda, 0, 1);
    enPanel->addWidget(FRAFecha, 1, 1);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("Tarjeta"),
                                           {rotulado("&Desde", TXTCodD), TXTCodD, CMDLupCD,
                                            rotulado("&Hasta", TXTCodH), TXTCodH, CMDLupCH}),
                       2, 1);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Nivel"), {SPNNivel}), 2, 0);
    enPanel->addWidget(FRAProyeccion, 3, 1);
    enPanel->addWidget(CHKDetalle, 3, 0);

    RutinasGenerales::InicializoFormulario(this);
    RutinasSarvel::CargoDatosGenerales();

    CamposValores::PreparoFechas(*this, {TXTFechaD, TXTFechaH, TXTFechaRef}, TXTFechaD, TXTFechaH,
                                 m_cancelar);
    CamposValores::PreparoTabla(*this, *TXTCodD, "SI351", 3, 40);
    CamposValores::PreparoTabla(*this, *TXTCodH, "SI351", 3, 40);
    CamposValores::PreparoAnalisis(*this, *TXTAnalisis);
    // Each button is paired with its field, which the handler copies because the loop's pair does
    // not outlive the loop. When nothing is chosen, the focus goes back to the field with its text
    // untouched.
    for (const auto &lupa : {std::pair{CMDLupCD, TXTCodD}, std::pair{CMDLupCH, TXTCodH}})
        connect(lupa.first, &QPushButton::clicked, this, [this, campo = lupa.second] {
            RutinasPemrin::ConsultoValores(campo, QStringLiteral("zzz"), QStringLiteral("Tzz"));
            if (Encontrado) {
                campo->setText(RutinasGenerales::ParametrosTexto[0].trimmed());
                RutinasGenerales::PasoSiguienteControl(this);
            } else {
                RutinasGenerales::DoyFoco(campo);
            }
        });
    CorridaListado::CopioDesde(*this, *TXTCodD, *TXTCodH);
    connect(CHKDetalle, &QCheckBox::clicked, this,
            [this] { RutinasGenerales::PasoSiguienteControl(this); });
    connect(OPTListado, &ListaOpciones::Cambio, this, &FRMListTarjetas::Habilito);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListTarjetas::Aceptar);
    // The connection above reports later changes only, so the first state is set by hand.
    Habilito();
    m_aceptar->setEnabled(true);
}

// Without a selected row the index is -1, which counts as the projection.
bool FRMListTarjetas::Presentacion() const
{
    return OPTListado->ListIndex() == 1;
}

// Builds a request holding only the kind, so that the text comes from the listing's own title
// routine and is not written a second time here.
QString FRMListTarjetas::Titulo() const
{
    ListadosTarjetas::Pedido p;
    p.presentacion = Presentacion();
    return ListadosTarjetas::Titulo(p);
}

// The two kinds use opposite frames: currency, reference date and analysis for the projection,
// period and summary mark for the presentation.
void FRMListTarjetas::Habilito()
{
    const bool presentacion = Presentacion();
    FRAMoneda->setEnabled(!presentacion);
    // The presentation lists the coupons in both currencies.
    if (presentacion)
        OPTMoneda->setListIndex(0);
    FRAFecha->setEnabled(presentacion);
    FRAProyeccion->setEnabled(!presentacion);
    CHKDetalle->setEnabled(presentacion);
}

bool FRMListTarjetas::Controlo()
{
    // The period is checked for both kinds, even while the date frame is disabled, so a refused
    // one stops the projection too.
    const auto periodo = CamposValores::Periodo(*TXTFechaD, *TXTFechaH, Titulo());
    if (!periodo)
        return false;
    // The request is built apart and stored only at the end; a refusal on the way leaves m_pedido
    // as it was.
    ListadosTarjetas::Pedido p;
    p.presentacion = Presentacion();
    p.desde = periodo->first;
    p.hasta = periodo->second;
    if (!p.presentacion) {
        // Currency, reference date and analysis are set for the projection alone; for the
        // presentation they keep the request's initial values.
        p.moneda = OPTMoneda->ListIndex() == 1 ? QStringLiteral("E") : QStringLiteral("L");
        if (!CamposValores::ControloProyeccion(*TXTFechaRef, *TXTAnalisis, Titulo()))
            return false;
        p.referencia = TXTFechaRef->Valor();
        p.analisis = TXTAnalisis->text();
    }
    p.tarjetaDesde = TXTCodD->text();
    p.tarjetaHasta = TXTCodH->text();
    p.nivel = SPNNivel->value();
    // The box keeps its tick while disabled, so the kind is tested as well: a summary ticked for
    // the presentation does not carry over to the projection.
    p.resumen = p.presentacion && CHKDetalle->isChecked();
    m_pedido = p;
    return true;
}

void FRMListTarjetas::Aceptar()
{
    // Foreign currency applies only to the projection with the second row chosen; the presentation
    // runs with "L".
    const QString moneda =
        !Presentacion() && OPTMoneda->ListIndex() == 1 ? QStringLiteral("E") : QStringLiteral("L");
    // Controlo has to succeed before the printing function is called, because that function prints
    // whatever m_pedido holds, which could otherwise be the previous run's request.
    CorroFondos(
        Titulo(), QStringLiteral("Listados"), moneda, [this] { return Controlo(); },
        [this](RegistroListado &r, const CorridaListado::ValoresFondos &,
               const std::function<bool()> &interrumpo) {
            ListadosTarjetas::Imprimo(r, m_pedido, interrumpo);
        });
}
