/*
 * Lays out the purge window in code and runs the purge once it is accepted. The public constructor
 * takes the mode from the menu's parameter and passes it to the private one, which builds the
 * range fields, the date and the two progress labels. Acepto gathers the fields into one request
 * and gives it to the run object with two callbacks: one writes the customer and number under way
 * into the labels, the other tells the purge whether a stop was asked for.
 */
#include "FRMDepuracionPedidosRemitos.h"

#include "Botonera.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "NumerosYParametros.h"
#include "RangoCodigos.h"
#include "RutinasGeneralesFormularios.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Reading the parameter also empties it, so a window opened later without one does not inherit
// this mode. A parameter ModoDe does not know gives mode "P"; that fallback is dereferenced on
// each call, so "P" has to stay a known mode.
DepuracionPedidos::Modo modoPedido()
{
    return DepuracionPedidos::ModoDe(std::exchange(ParametroFormulario, QString()))
        .value_or(*DepuracionPedidos::ModoDe(QStringLiteral("P")));
}

} // namespace

FRMDepuracionPedidosRemitos::FRMDepuracionPedidosRemitos(QWidget *padre)
    : FRMDepuracionPedidosRemitos(padre, modoPedido())
{
}

// The base is built first and reads modo.titulo; only then is modo moved into m_modo, which the
// body uses from there on.
FRMDepuracionPedidosRemitos::FRMDepuracionPedidosRemitos(QWidget *padre,
                                                         DepuracionPedidos::Modo modo)
    : VentanaCorrida(padre, QStringLiteral("FRMDepuracionPedidosRemitos"), modo.titulo,
                     QStringLiteral("PANEL")),
      m_modo(std::move(modo)), TXTCampo{new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit},
      TXTFecha(new EditFecha), LABEL{new QLabel, new QLabel}
{
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    // Pair 0 is fields 0 and 1, pair 1 is fields 2 and 3; the even one is the lower bound.
    for (int par : {0, 1}) {
        auto *marco =
            new QGroupBox(par == 0 ? QStringLiteral("Cliente") : QStringLiteral("Número"));
        auto *filas = new QFormLayout(marco);
        for (int n : {2 * par, 2 * par + 1}) {
            TXTCampo[n]->setObjectName(QStringLiteral("TXTCampo_%1").arg(n));
            TXTCampo[n]->setMaxLength(par == 0 ? RangoCodigos::LongitudCodigo(QStringLiteral("C"))
                                               : 12);
            filas->addRow(n % 2 == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"),
                          TXTCampo[n]);
        }
        datos->addWidget(marco);
    }
    TXTFecha->setObjectName(QStringLiteral("TXTFecha"));
    TXTFecha->setValor(DatosGenerales.PeriodoClientes.AsientoHasta);
    auto *fecha = new QFormLayout;
    fecha->addRow(QStringLiteral("&Depurar hasta la fecha de entrega"), TXTFecha);
    datos->addLayout(fecha);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *progreso = new QFormLayout(proceso);
    for (int n : {0, 1}) {
        LABEL[n]->setObjectName(QStringLiteral("LABEL_%1").arg(n + 2));
        LABEL[n]->setMinimumWidth(220);
        progreso->addRow(n == 0 ? QStringLiteral("Cliente") : m_modo.documento, LABEL[n]);
    }
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);

    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionPedidosRemitos::Acepto);
    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1],
                                   {QStringLiteral("C"), QStringLiteral("FRMConsulta")}, true);
    CorridaListado::CopioDesde(*this, *TXTCampo[2], *TXTCampo[3]);
}

void FRMDepuracionPedidosRemitos::Acepto()
{
    if (!DepuracionConfirmada())
        return;
    const DepuracionPedidos::Pedido p{TXTCampo[0]->text(), TXTCampo[1]->text(), TXTCampo[2]->text(),
                                      TXTCampo[3]->text(), TXTFecha->Valor()};
    // The lambda holds p by reference, so the purge has to end before Acepto returns.
    m_corrida.Corro([this, &p](const std::function<bool()> &cancelacionPedida) {
        DepuracionPedidos::Depuro(m_modo, p,
                                  {[this](const QString &cliente, const QString &numero) {
                                       LABEL[0]->setText(cliente);
                                       LABEL[1]->setText(numero);
                                   },
                                   cancelacionPedida});
    });
}
