/*
 * Lets the user launch the generation of statistics: the constructor declares what this window
 * adds to VentanaEstadisticas, and Acepto checks the input, packs it into a Pedido and runs it
 * through m_corrida, with two labels fed by callbacks.
 */
#include "FRMActualizacionEstadisticas.h"

#include "GeneracionEstadisticas.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QLabel>
#include <QPushButton>

FRMActualizacionEstadisticas::FRMActualizacionEstadisticas(QWidget *padre)
    : VentanaEstadisticas(padre, QStringLiteral("FRMActualizacionEstadisticas"),
                          GeneracionEstadisticas::kTitulo,
                          QStringLiteral("&Estadísticas a Generar "),
                          {{.nombre = QStringLiteral("CHKDepurar"),
                            .etiqueta = QStringLiteral("De&purar antes de generar"),
                            .tipo = Campos::Tipo::Casilla}},
                          {{QStringLiteral("LBLFecha"), QStringLiteral("Fecha")},
                           {QStringLiteral("LBLArchivo"), QStringLiteral("Archivo")}})
{
    VentanasEstadisticas::PongoMesAnterior(Campos());
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMActualizacionEstadisticas::Acepto);
}

// The checks go from range to selection to confirmation, so the purge question comes up once the
// rest is in order. A failed check returns with the window's data untouched.
void FRMActualizacionEstadisticas::Acepto()
{
    if (!RutinasGenerales::ControloRangoFechas(Desde(), Hasta())) {
        Campos().Control<QWidget>(QStringLiteral("TXTHastaFecha"))->setFocus();
        return;
    }
    QStringList elegidas;
    // Elegidas fills the list and its false result ends the request.
    if (!Elegidas(elegidas))
        return;
    const bool depurar = Campos().Valor(QStringLiteral("CHKDepurar")).toBool();
    if (depurar && !DepuracionConfirmada())
        return;
    const GeneracionEstadisticas::Pedido pedido{Lado(), elegidas, Desde(), Hasta(), depurar};
    // The callbacks write the phase to LBLArchivo and the date to LBLFecha; their order in the
    // braces is what tells them apart.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        GeneracionEstadisticas::GeneroEstadisticas(
            pedido,
            {[this](const QString &fase) { Rotulo(QStringLiteral("LBLArchivo")).setText(fase); },
             [this](const QString &fecha) { Rotulo(QStringLiteral("LBLFecha")).setText(fecha); },
             cancelacionPedida});
    });
}
