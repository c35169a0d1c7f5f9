/*
 * Collects the ranges and the condition for a purge of import orders and hands them over as one
 * request. The constructor builds the frames, loads the combos and sets the starting values. Right
 * and double clicks only help to fill the fields; nothing is purged until Acepto has passed its
 * confirmation. Acepto then runs the purge inside m_corrida, which supplies the cancellation test,
 * while a callback writes each progress text into m_progreso.
 */
#include "FRMDepuracionOrdenesImportacion.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "DepuracionOrdenesImportacion.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMConsultaOrdenes.h"
#include "ParametrosConsulta.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Handed to PreparoFecha as a function rather than as a date, so the period is read from
// DatosGenerales at the moment of the call and not when the window is built.
QDate periodoDesde()
{
    return DatosGenerales.PeriodoImportaciones.AsientoDesde;
}

QDate periodoHasta()
{
    return DatosGenerales.PeriodoImportaciones.AsientoHasta;
}

} // namespace

FRMDepuracionOrdenesImportacion::FRMDepuracionOrdenesImportacion(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMDepuracionOrdenesImportacion"),
                     DepuracionOrdenesImportacion::kTitulo, QStringLiteral("PANEL")),
      TXTDesdeFecha(new EditFecha),
      TXTHastaFecha(new EditFecha), TXTCampo{new QLineEdit, new QLineEdit},
      COMDesdeEstado(new ComboMultiColumna), COMHastaEstado(new ComboMultiColumna),
      OPTCondicion(new ComboMultiColumna), m_progreso(new QLabel)
{
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    for (std::size_t n = 0; n < TXTCampo.size(); ++n) {
        TXTCampo[n]->setObjectName(QStringLiteral("TXTCampo_%1").arg(n));
        TXTCampo[n]->setMaxLength(8);
    }
    COMDesdeEstado->setObjectName(QStringLiteral("COMDesdeEstado"));
    COMHastaEstado->setObjectName(QStringLiteral("COMHastaEstado"));
    OPTCondicion->setObjectName(QStringLiteral("OPTCondicion"));
    m_progreso->setObjectName(QStringLiteral("LBLProceso"));
    QFont negrita = m_progreso->font();
    negrita.setBold(true);
    m_progreso->setFont(negrita);
    // The label starts out empty, so the minimum width keeps room for the texts the run will
    // write.
    m_progreso->setMinimumWidth(220);

    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(
        MarcoDesdeHasta(QStringLiteral("Fecha de Emisión"), TXTDesdeFecha, TXTHastaFecha));
    datos->addWidget(
        MarcoDesdeHasta(QStringLiteral("Número Orden de Importación"), TXTCampo[0], TXTCampo[1]));
    datos->addWidget(MarcoDesdeHasta(QStringLiteral("Estado"), COMDesdeEstado, COMHastaEstado));
    auto *condicion = new QFormLayout;
    condicion->addRow(QStringLiteral("C&ondición"), OPTCondicion);
    datos->addLayout(condicion);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    (new QVBoxLayout(proceso))->addWidget(m_progreso);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);

    for (ComboMultiColumna *estado : {COMDesdeEstado, COMHastaEstado})
        RutinasDorsel::CargoComboTablas(*estado, QStringLiteral("65"), 2, 20, {});
    // The upper bound starts on the last state loaded. With an empty table ListCount() - 1 is -1,
    // so no state is chosen.
    COMHastaEstado->setListIndex(COMHastaEstado->ListCount() - 1);
    for (const char *c : {"R;Recepcionadas", "N;No Recepcionadas", "A;Ambas"})
        OPTCondicion->AddItem(QString::fromUtf8(c));
    // Entry 0 is R, so the window starts on received versions only, not on both kinds.
    OPTCondicion->setListIndex(0);
    TXTDesdeFecha->setValor(periodoDesde());
    TXTHastaFecha->setValor(periodoHasta());

    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionOrdenesImportacion::Acepto);
    // A double click on a date puts back its end of the import entry period.
    RutinasGenerales::PreparoFecha(*this, *TXTDesdeFecha, m_cancelar, Dialogos::Icono::Exclamacion,
                                   periodoDesde);
    RutinasGenerales::PreparoFecha(*this, *TXTHastaFecha, m_cancelar, Dialogos::Icono::Exclamacion,
                                   periodoHasta);
    TXTCampo[1]->installEventFilter(this);
    for (QLineEdit *campo : TXTCampo)
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) { consultoOrden(campo); });
}

// Fills one number field from the order lookup. The answer comes back through the global
// CodigoConsulta, which is cleared before the dialog opens so that closing it without a choice
// reads as blank and leaves the field's text as it was.
void FRMDepuracionOrdenesImportacion::consultoOrden(QLineEdit *campo)
{
    campo->setEnabled(false);
    CodigoConsulta.clear();
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaOrdenes"));
    // The field is enabled again before DoyFoco, because a disabled widget cannot take the focus.
    campo->setEnabled(true);
    // Reads the answer and empties the global in one step, so no later lookup can pick up this
    // choice.
    const QString respuesta = std::exchange(CodigoConsulta, QString());
    RutinasGenerales::DoyFoco(campo);
    if (respuesta.trimmed().isEmpty())
        return;
    // The answer is parsed as an order key, and only its order number belongs in this field.
    campo->setText(OrdenesImportacion::ClaveOrden::De(respuesta).orden);
    RutinasGenerales::PasoSiguienteControl(this);
}

// A double click on the "to" number copies the "from" one.
bool FRMDepuracionOrdenesImportacion::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TXTCampo[1] && evento->type() == QEvent::MouseButtonDblClick) {
        TXTCampo[1]->setText(TXTCampo[0]->text());
        return true;
    }
    return VentanaCorrida::eventFilter(objeto, evento);
}

void FRMDepuracionOrdenesImportacion::Acepto()
{
    // Both date fields go to the confirmation step; when it answers false nothing has been changed
    // or run.
    if (!DepuracionPedida({TXTDesdeFecha, TXTHastaFecha}))
        return;
    // A blank "to" shows the bound the run takes.
    if (TXTCampo[1]->text().trimmed().isEmpty())
        TXTCampo[1]->setText(DepuracionOrdenesImportacion::HastaNumero({}));
    // The fields are gathered once, before the run. The lambda below captures p by reference, so p
    // has to stay alive until Corro has finished with it.
    const DepuracionOrdenesImportacion::Pedido p{TXTCampo[0]->text(),     TXTCampo[1]->text(),
                                                 TXTDesdeFecha->Valor(),  TXTHastaFecha->Valor(),
                                                 COMDesdeEstado->Valor(), COMHastaEstado->Valor(),
                                                 OPTCondicion->Valor()};
    m_corrida.Corro([this, &p](const std::function<bool()> &cancelacionPedida) {
        DepuracionOrdenesImportacion::DepuroOrdenes(p, {[this](const QString &version) {
                                                            m_progreso->setText(version);
                                                            // repaint draws at once, while update would wait for
                                                            // the next pass of the event loop and could leave an
                                                            // old text on screen during the run.
                                                            m_progreso->repaint();
                                                        },
                                                        cancelacionPedida});
    });
}
