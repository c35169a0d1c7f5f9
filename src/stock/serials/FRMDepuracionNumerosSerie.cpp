/*
 * Builds the window that takes the limits of a serial number purge and starts it. The four range
 * boxes share one array, article bounds at 0 and 1 and serial bounds at 2 and 3, and both the
 * event filter and Acepto rely on that order. The filter supplies the shortcuts and completes
 * article codes; Acepto asks for confirmation, gathers the limits and hands the purge to
 * m_corrida.
 */
#include "FRMDepuracionNumerosSerie.h"

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "NumerosSerie.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

QDate FinSegundoRangoStock()
{
    return DatosGenerales.PeriodoStock.AsientoHasta;
}

} // namespace

FRMDepuracionNumerosSerie::FRMDepuracionNumerosSerie(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMDepuracionNumerosSerie"),
                     NumerosSerie::kTituloDepuracion, QStringLiteral("Panel")),
      TXTCampo{new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit},
      TXTHastaFecha(new EditFecha)
{
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    std::array<QGroupBox *, 2> marcos{};
    // Pair 0 makes boxes 0 and 1 for the article, 20 characters long, and pair 1 makes boxes 2 and
    // 3 for the serial, 15 long. Within a pair the even box is the lower bound.
    for (int par : {0, 1}) {
        auto *marco = marcos[std::size_t(par)] = new QGroupBox(
            par == 0 ? QStringLiteral("Número de Artículo") : QStringLiteral("Número de Serie"));
        auto *filas = new QFormLayout(marco);
        for (int n : {2 * par, 2 * par + 1}) {
            TXTCampo[n]->setObjectName(QStringLiteral("TXTCampo_%1").arg(n));
            TXTCampo[n]->setMaxLength(par == 0 ? 20 : 15);
            TXTCampo[n]->installEventFilter(this);
            filas->addRow(n % 2 == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"),
                          TXTCampo[n]);
        }
    }
    Disposicion({marcos[0], marcos[1], MarcoHastaFecha(TXTHastaFecha)});
    RutinasGenerales::InicializoFormulario(this);
    TXTHastaFecha->setValor(FinSegundoRangoStock());

    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionNumerosSerie::Acepto);
    TXTHastaFecha->installEventFilter(this);
    RutinasGenerales::FechaConCalendario(*this, *TXTHastaFecha, m_cancelar);
    // The article fields open the lookup of the articles that carry serial numbers.
    for (int n : {0, 1})
        ConsultaGeneralAlClicDerecho(this, TXTCampo[n], QStringLiteral("A"), QStringLiteral("S"));
}

bool FRMDepuracionNumerosSerie::eventFilter(QObject *objeto, QEvent *evento)
{
    // A double click on the date restores the end of the stock period; on an upper bound it copies
    // the box just before it in the array. Both move on and consume the event.
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (objeto == TXTHastaFecha) {
            TXTHastaFecha->setValor(FinSegundoRangoStock());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        for (int hasta : {1, 3})
            if (objeto == TXTCampo[hasta]) {
                TXTCampo[hasta]->setText(TXTCampo[hasta - 1]->text());
                RutinasGenerales::PasoSiguienteControl(this);
                return true;
            }
    }
    // Focus has already reached its new owner here, so leaving for the cancel button completes
    // nothing. A blank bound stays blank.
    if (evento->type() == QEvent::FocusOut && QApplication::focusWidget() != m_cancelar)
        for (int n : {0, 1})
            if (objeto == TXTCampo[n] && !TXTCampo[n]->text().trimmed().isEmpty())
                RutinasSarvel::CompletoCodigoNiveles(*TXTCampo[n], QStringLiteral("A"));
    return QDialog::eventFilter(objeto, evento);
}

void FRMDepuracionNumerosSerie::Acepto()
{
    if (!DepuracionConfirmada())
        return;
    const NumerosSerie::Depuracion d{TXTCampo[0]->text(), TXTCampo[1]->text(), TXTCampo[2]->text(),
                                     TXTCampo[3]->text(), TXTHastaFecha->Valor()};
    m_corrida.Corro([&d](const std::function<bool()> &cancelacionPedida) {
        NumerosSerie::Depuro(d, cancelacionPedida);
    });
}
