/*
 * Collects a withholding type, a deposit state and a limit date, and runs the purge they describe.
 * Pedido turns the controls into the request, and Acepto uses that one request both to look for
 * rows of open vouchers and to delete. The user's answer about those rows narrows the purge but
 * does not stop it. The run ends with a message for either outcome, and with the event mail only
 * on success.
 */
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
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The layout makes the control a child of the frame, so the frame owns it, and an "&" letter in
// the title moves the focus into it.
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
    : VentanaCorrida(padre, QStringLiteral("FRMDepuracionRetenciones"),
                     QStringLiteral("Depuración de Retenciones"), QStringLiteral("PANEL")),
      COMTipo(new ComboMultiColumna), OPTControl(new ListaOpciones), TXTHastaFecha(new EditFecha)
{
    COMTipo->setObjectName(QStringLiteral("COMTipo"));
    OPTControl->setObjectName(QStringLiteral("OPTControl"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    // The order of these items is tied to the letters in Pedido: index 0 gives C, 1 gives S and 2
    // gives A, so both must change together. The window starts on index 2, "Ambos".
    for (const char *item : {"Con Fecha Depósito", "Sin Fecha Depósito", "Ambos"})
        OPTControl->AddItem(QString::fromUtf8(item));
    OPTControl->setListIndex(2);

    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(marcoDepuracion(QStringLiteral("&Tipo de Retención"), COMTipo));
    datos->addWidget(marcoDepuracion(QStringLiteral("Control de &Depuración"), OPTControl));
    datos->addWidget(marcoDepuracion(QStringLiteral("&Hasta Fecha"), TXTHastaFecha));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);
    RutinasDorsel::CargoComboTiposRetencion(*COMTipo, true);
    COMTipo->setListIndex(0);
    TXTHastaFecha->setValor(DatosGenerales.PeriodoProveedores.AsientoHasta);

    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionRetenciones::Acepto);
    TXTHastaFecha->installEventFilter(this);
    RutinasGenerales::FechaConCalendario(*this, *TXTHastaFecha, m_cancelar);
}

DepuracionRetenciones::Pedido FRMDepuracionRetenciones::Pedido() const
{
    DepuracionRetenciones::Pedido p;
    p.tipo = COMTipo->Valor().trimmed();
    // QString::at needs an index within the string, so the list's index is held to 0..2: 1 gives
    // "S", while -1, the usual index for no selection, would become 0 and give "C".
    p.control = QString(QStringLiteral("CSA").at(std::clamp(OPTControl->ListIndex(), 0, 2)));
    p.hasta = TXTHastaFecha->Valor();
    return p;
}

bool FRMDepuracionRetenciones::eventFilter(QObject *objeto, QEvent *evento)
{
    // A double click restores the date the window opened with and moves on to the next control;
    // returning true keeps the event from the field itself.
    if (objeto == TXTHastaFecha && evento->type() == QEvent::MouseButtonDblClick) {
        TXTHastaFecha->setValor(DatosGenerales.PeriodoProveedores.AsientoHasta);
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMDepuracionRetenciones::Acepto()
{
    if (!DepuracionPedida({TXTHastaFecha}))
        return;
    // Taken once, so the vouchers named in the warning and the rows purged answer to the same
    // type, state and date even if a control changes in between.
    const DepuracionRetenciones::Pedido p = Pedido();
    // A row that marks an open voucher as withheld is kept unless the user says otherwise:
    // without it the voucher's next payment would withhold it again.
    bool incluyoAbiertos = true;
    const QStringList abiertos = DepuracionRetenciones::RetencionesDeComprobantesAbiertos(p);
    if (!abiertos.isEmpty()) {
        // With 25 open vouchers the first 20 are listed and "..." follows; with exactly 20 there
        // is no ellipsis.
        QString lista = abiertos.mid(0, kFilasAdvertidas).join(u'\n');
        if (abiertos.size() > kFilasAdvertidas)
            lista += QStringLiteral("\n...");
        // Any answer but Si leaves the flag false, and the purge still runs with those rows left
        // out. When there are no open vouchers nothing is asked and the flag stays true.
        incluyoAbiertos =
            Dialogos::MsgBox(QStringLiteral("Las siguientes retenciones son de comprobantes con "
                                            "saldo pendiente; si se depuran, esos comprobantes "
                                            "podrán volver a retenerse:\n") +
                                 lista + QStringLiteral("\n\nDesea continuar ?"),
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    }
    // The mail quotes the date as the field shows it, so the text is kept before the run starts.
    const QString fecha = TXTHastaFecha->text();
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        // A false result stands for a purge that did not go through: it gives the "Cancelado"
        // message and skips the mail.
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
