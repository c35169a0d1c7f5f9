#include "FRMDepuracionCtaCte.h"

#include "ClicDerecho.h"
#include "DepuracionCtaCte.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

FRMDepuracionCtaCte::FRMDepuracionCtaCte(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMDepuracionCtaCte"), DepuracionCtaCte::kTitulo,
                     QStringLiteral("Panel")),
      m_proveedores(std::exchange(ParametroFormulario, QString()) != QLatin1String("C")),
      TXTHastaFecha(new EditFecha), OPTControl(new ListaOpciones), LABEL0(new QLabel),
      LABEL2(new QLabel), LABEL3(new QLabel),
      LABEL5(new QLabel(m_proveedores ? QStringLiteral("Proveedor") : QStringLiteral("Cliente")))
{
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    OPTControl->setObjectName(QStringLiteral("OPTControl"));
    for (auto &[etiqueta, nombre] : {std::pair{LABEL0, "LABEL0"}, std::pair{LABEL2, "LABEL2"},
                                     std::pair{LABEL3, "LABEL3"}, std::pair{LABEL5, "LABEL5"}})
        etiqueta->setObjectName(QString::fromLatin1(nombre));

    QGroupBox *fecha = MarcoHastaFecha(TXTHastaFecha);
    OPTControl->AddItem(QStringLiteral("Contra Moneda Origen"));
    OPTControl->AddItem(QStringLiteral("Contra Ambas Monedas"));
    OPTControl->setListIndex(0);
    auto *control = new QGroupBox(QStringLiteral("C&ontrol de Cancelación"));
    (new QVBoxLayout(control))->addWidget(OPTControl);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    filas->addRow(LABEL5, LABEL2);
    filas->addRow(QStringLiteral("Comprobante"), LABEL3);
    Disposicion({fecha, control}, {proceso, LABEL0});
    RutinasGenerales::InicializoFormulario(this);
    TXTHastaFecha->setValor(DepuracionCtaCte::FechaLimite(m_proveedores));

    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionCtaCte::Acepto);
    TXTHastaFecha->installEventFilter(this);
    RutinasGenerales::FechaConCalendario(*this, *TXTHastaFecha, m_cancelar);
}

bool FRMDepuracionCtaCte::eventFilter(QObject *objeto, QEvent *evento)
{
    // A double click puts back the side's last accounting date.
    if (objeto == TXTHastaFecha && evento->type() == QEvent::MouseButtonDblClick) {
        TXTHastaFecha->setValor(DepuracionCtaCte::FechaLimite(m_proveedores));
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMDepuracionCtaCte::Acepto()
{
    const QDate hasta = TXTHastaFecha->Valor();
    if (!DepuracionCtaCte::FechaAdmitida(m_proveedores, hasta)) {
        Dialogos::MsgBox(DepuracionCtaCte::kFechaMayor, Dialogos::Icono::Exclamacion,
                         windowTitle());
        TXTHastaFecha->setFocus();
        return;
    }
    if (!DepuracionConfirmada())
        return;
    LABEL0->clear();
    LABEL2->clear();
    LABEL3->clear();
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        DepuracionCtaCte::Proceso({m_proveedores, hasta,
                                   OPTControl->ListIndex() == 1
                                       ? DepuracionCtaCte::Control::AmbasMonedas
                                       : DepuracionCtaCte::Control::MonedaOrigen},
                                  {[this](const QString &estado) { LABEL0->setText(estado); },
                                   [this](const QString &parte, const QString &cabeza) {
                                       LABEL2->setText(parte);
                                       LABEL3->setText(cabeza);
                                   },
                                   cancelacionPedida});
    });
    LABEL0->clear();
}
