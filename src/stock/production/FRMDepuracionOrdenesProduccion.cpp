/*
 * Purges closed production orders within a range of numbers and up to a closing date. The
 * constructor fills the shared run window with the two number fields and the date, and eventFilter
 * adds double-click shortcuts to them. Acepto turns the fields into one request and hands it to
 * the run object, which gives the purge a function to poll for cancellation. The order lookup
 * answers through the shared CodigoConsulta, so that text is emptied around each call.
 */
#include "FRMDepuracionOrdenesProduccion.h"

#include "ClicDerecho.h"
#include "DatosGenerales.h"
#include "DepuracionOrdenesProduccion.h"
#include "EditFecha.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Ventanas.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

QDate FechaPropuesta()
{
    return DatosGenerales.PeriodoStock.AsientoHasta;
}

} // namespace

FRMDepuracionOrdenesProduccion::FRMDepuracionOrdenesProduccion(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMDepuracionOrdenesProduccion"),
                     DepuracionOrdenesProduccion::kTitulo, QStringLiteral("Panel")),
      TXTCampo{new QLineEdit, new QLineEdit}, TXTHastaFecha(new EditFecha)
{
    auto *numero = new QGroupBox(QStringLiteral("Número"));
    auto *filas = new QFormLayout(numero);
    for (int n : {0, 1}) {
        TXTCampo[n]->setObjectName(QStringLiteral("TXTCampo_%1").arg(n));
        TXTCampo[n]->setMaxLength(8);
        TXTCampo[n]->installEventFilter(this);
        filas->addRow(n == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"), TXTCampo[n]);
        // The production order lookup puts the number chosen in the field.
        AlClicDerecho(TXTCampo[n], [this, n](Qt::KeyboardModifiers) {
            // Cleared first so that a code left by an earlier lookup is not taken as this one's
            // choice; the exchange below empties it again for the next user.
            CodigoConsulta.clear();
            Ventanas::AbroDialogo(this, QStringLiteral("FRMConsultaOrdProd"));
            const QString elegida = std::exchange(CodigoConsulta, QString()).trimmed();
            RutinasGenerales::DoyFoco(TXTCampo[n]);
            if (!elegida.isEmpty()) {
                TXTCampo[n]->setText(elegida);
                RutinasGenerales::PasoSiguienteControl(this);
            }
        });
    }
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    Disposicion({numero, MarcoHastaFecha(TXTHastaFecha)});
    RutinasGenerales::InicializoFormulario(this);
    TXTHastaFecha->setValor(FechaPropuesta());

    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionOrdenesProduccion::Acepto);
    TXTHastaFecha->installEventFilter(this);
    RutinasGenerales::FechaConCalendario(*this, *TXTHastaFecha, m_cancelar);
}

bool FRMDepuracionOrdenesProduccion::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (objeto == TXTHastaFecha) {
            TXTHastaFecha->setValor(FechaPropuesta());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        // A double click on the upper bound copies the lower one, to purge a single order: 120 in
        // "Desde" gives the range 120 to 120.
        if (objeto == TXTCampo[1]) {
            TXTCampo[1]->setText(TXTCampo[0]->text());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMDepuracionOrdenesProduccion::Acepto()
{
    if (!DepuracionConfirmada())
        return;
    // The bounds are shown as the purge reads them.
    TXTCampo[0]->setText(DepuracionOrdenesProduccion::Desde(TXTCampo[0]->text()));
    // Both bounds are written back before the request is built, so what the user sees is what the
    // purge receives.
    TXTCampo[1]->setText(DepuracionOrdenesProduccion::Hasta(TXTCampo[1]->text()));
    const DepuracionOrdenesProduccion::Depuracion d{TXTCampo[0]->text(), TXTCampo[1]->text(),
                                                    TXTHastaFecha->Valor()};
    // The request is a local captured by reference, so this relies on Corro finishing the work
    // before it returns.
    m_corrida.Corro([&d](const std::function<bool()> &cancelacionPedida) {
        DepuracionOrdenesProduccion::Depuro(d, cancelacionPedida);
    });
}
