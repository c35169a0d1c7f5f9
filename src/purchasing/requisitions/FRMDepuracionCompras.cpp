/*
 * Purges requisitions up to a date the user chooses, showing progress in a label. Accepting first
 * asks DepuracionPedida, then hands the purge to m_corrida with one callback for progress and
 * another that tells whether cancellation was requested.
 */
#include "FRMDepuracionCompras.h"

#include "DepuracionRequerimientos.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

FRMDepuracionCompras::FRMDepuracionCompras(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMDepuracionCompras"),
                     DepuracionRequerimientos::kTitulo, QStringLiteral("PANEL")),
      TXTFechaVencimiento(new EditFecha), m_progreso(new QLabel)
{
    TXTFechaVencimiento->setObjectName(QStringLiteral("TXTFechaVencimiento"));
    m_progreso->setObjectName(QStringLiteral("LABEL_1"));
    m_progreso->setMinimumWidth(220);
    QGroupBox *fecha = MarcoHastaFecha(TXTFechaVencimiento);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    (new QFormLayout(proceso))->addRow(QStringLiteral("Depurando"), m_progreso);
    Disposicion({fecha}, {proceso});
    RutinasGenerales::InicializoFormulario(this);

    // The proposed limit is thirty days back: on 31 March it shows 1 March.
    TXTFechaVencimiento->setValor(QDate::currentDate().addDays(-30));
    RutinasGenerales::PreparoFecha(*this, *TXTFechaVencimiento, m_cancelar,
                                   Dialogos::Icono::Exclamacion);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionCompras::Acepto);
}

void FRMDepuracionCompras::Acepto()
{
    if (!DepuracionPedida({TXTFechaVencimiento}))
        return;
    const QDate hasta = TXTFechaVencimiento->Valor();
    // The limit is captured by reference, so Corro must finish the work before Acepto returns. The
    // date goes to the purge both as a value and as the text shown.
    m_corrida.Corro([this, &hasta](const std::function<bool()> &cancelacionPedida) {
        DepuracionRequerimientos::DepuroRequerimientos(
            hasta, TXTFechaVencimiento->Texto(),
            {[this](const QString &texto) { m_progreso->setText(texto); }, cancelacionPedida});
    });
    m_cancelar->setFocus();
}
