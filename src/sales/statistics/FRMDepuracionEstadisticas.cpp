/*
 * Lets the user purge the selected statistics over a date range: Acepto passes the choice to
 * DepuroEstadisticas through m_corrida and then updates the list from what was really purged.
 */
#include "FRMDepuracionEstadisticas.h"

#include "DepuracionEstadisticas.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

FRMDepuracionEstadisticas::FRMDepuracionEstadisticas(QWidget *padre)
    : VentanaEstadisticas(padre, QStringLiteral("FRMDepuracionEstadisticas"),
                          DepuracionEstadisticas::kTitulo,
                          QStringLiteral("&Estadísticas a Depurar"), {},
                          {{QStringLiteral("LBLDepurando"), QStringLiteral("Depurando")}})
{
    Campos().setValor(QStringLiteral("TXTDesdeFecha"), QDate::currentDate());
    Campos().setValor(QStringLiteral("TXTHastaFecha"), QDate::currentDate());
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionEstadisticas::Acepto);
}

void FRMDepuracionEstadisticas::Acepto()
{
    QStringList elegidas;
    // The short circuit keeps the confirmation from being asked when Elegidas has already refused
    // the selection.
    if (!Elegidas(elegidas) || !DepuracionConfirmada())
        return;
    QStringList depuradas;
    QLabel &rotulo = Rotulo(QStringLiteral("LBLDepurando"));
    // Removes the name left by an earlier run.
    rotulo.clear();
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        DepuracionEstadisticas::DepuroEstadisticas(
            Lado(), elegidas, Desde(), Hasta(),
            {[&rotulo](const QString &texto) { rotulo.setText(texto); }, cancelacionPedida},
            &depuradas);
    });
    // After a failure or a cancel depuradas is empty, so the selection stays as it was for another
    // try. Items are matched by their whole text, the same text that was sent.
    for (int i = 0; i < Lista().count(); ++i)
        if (depuradas.contains(Lista().item(i)->text()))
            Lista().item(i)->setSelected(false);
}
