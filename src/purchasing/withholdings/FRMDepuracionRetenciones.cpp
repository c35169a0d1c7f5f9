#include "FRMDepuracionRetenciones.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "ListaOpciones.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QGroupBox *marcoDepuracion(const QString &titulo, QWidget *control)
{
    auto *marco = new QGroupBox(titulo);
    (new QVBoxLayout(marco))->addWidget(control);
    return marco;
}

// The rows of open vouchers named in the warning: enough to recognise them.
constexpr int kFilasAdvertidas = 20;

} // namespace

FRMDepuracionRetenciones::FRMDepuracionRetenciones(QWidget *padre)
    : QDialog(padre), PANEL(new QWidget), COMTipo(new ComboMultiColumna),
      OPTControl(new ListaOpciones), TXTHastaFecha(new EditFecha),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(PANEL, CMDAceptar, CMDCancelar)
{
    setObjectName(QStringLiteral("FRMDepuracionRetenciones"));
    setWindowTitle(QStringLiteral("Depuración de Retenciones"));
    PANEL->setObjectName(QStringLiteral("PANEL"));
    COMTipo->setObjectName(QStringLiteral("COMTipo"));
    OPTControl->setObjectName(QStringLiteral("OPTControl"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    for (const char *item : {"Con Fecha Depósito", "Sin Fecha Depósito", "Ambos"})
        OPTControl->AddItem(QString::fromUtf8(item));
    OPTControl->setListIndex(2);

    auto *datos = new QVBoxLayout(PANEL);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(marcoDepuracion(QStringLiteral("&Tipo de Retención"), COMTipo));
    datos->addWidget(marcoDepuracion(QStringLiteral("Control de &Depuración"), OPTControl));
    datos->addWidget(marcoDepuracion(QStringLiteral("&Hasta Fecha"), TXTHastaFecha));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(PANEL);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);
    RutinasDorsel::CargoComboTiposRetencion(*COMTipo, true);
    COMTipo->setListIndex(0);
    TXTHastaFecha->setValor(DatosGenerales.PeriodoProveedores.AsientoHasta);

    connect(CMDAceptar, &QPushButton::clicked, this, &FRMDepuracionRetenciones::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMDepuracionRetenciones::Cancelo);
    TXTHastaFecha->installEventFilter(this);
    AlClicDerecho(TXTHastaFecha, [this](Qt::KeyboardModifiers) {
        RutinasGenerales::AbroCalendario(this, *TXTHastaFecha);
    });
    RutinasGenerales::AlDejarCampo(*TXTHastaFecha, [this] {
        if (TXTHastaFecha->Completa() && !TXTHastaFecha->Valor().isValid() &&
            !CMDCancelar->hasFocus()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             windowTitle());
            TXTHastaFecha->setFocus();
        }
    });
}

DepuracionRetenciones::Pedido FRMDepuracionRetenciones::Pedido() const
{
    DepuracionRetenciones::Pedido p;
    p.tipo = COMTipo->Valor().trimmed();
    p.control = QString(QStringLiteral("CSA").at(std::clamp(OPTControl->ListIndex(), 0, 2)));
    p.hasta = TXTHastaFecha->Valor();
    return p;
}

bool FRMDepuracionRetenciones::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TXTHastaFecha && evento->type() == QEvent::MouseButtonDblClick) {
        TXTHastaFecha->setValor(DatosGenerales.PeriodoProveedores.AsientoHasta);
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMDepuracionRetenciones::Acepto()
{
    const DepuracionRetenciones::Pedido p = Pedido();
    if (!p.hasta.isValid()) {
        Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                         windowTitle());
        TXTHastaFecha->setFocus();
        return;
    }
    QString pregunta;
    QString titulo = windowTitle();
    if (RutinasDorsel::ConfirmoDepuracion(pregunta, titulo) != 6) {
        CMDCancelar->setFocus();
        return;
    }
    // A row that marks an open voucher as withheld is kept unless the user says otherwise:
    // without it the voucher's next payment would withhold it again.
    bool incluyoAbiertos = true;
    const QStringList abiertos = DepuracionRetenciones::RetencionesDeComprobantesAbiertos(p);
    if (!abiertos.isEmpty()) {
        QString lista = abiertos.mid(0, kFilasAdvertidas).join(u'\n');
        if (abiertos.size() > kFilasAdvertidas)
            lista += QStringLiteral("\n...");
        incluyoAbiertos =
            Dialogos::MsgBox(QStringLiteral("Las siguientes retenciones son de comprobantes con "
                                            "saldo pendiente; si se depuran, esos comprobantes "
                                            "podrán volver a retenerse:\n") +
                                 lista + QStringLiteral("\n\nDesea continuar ?"),
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    }
    const QString fecha = TXTHastaFecha->text();
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        const bool hecho = DepuracionRetenciones::Depuro(p, incluyoAbiertos, cancelacionPedida);
        Dialogos::MsgBox(hecho ? QStringLiteral("Proceso Terminado.")
                               : QStringLiteral("Proceso Cancelado."),
                         Dialogos::Icono::Informacion, windowTitle());
        // Announced only once the rows are gone: a purge rolled back tells no one.
        if (hecho)
            FRMMailWinsock::SendMail(QStringLiteral("5120105"),
                                     QStringLiteral("Hasta Fecha: ") + fecha);
    });
}

void FRMDepuracionRetenciones::Cancelo()
{
    if (m_corrida.Cancelo())
        QDialog::reject();
}

void FRMDepuracionRetenciones::reject()
{
    Cancelo();
}
