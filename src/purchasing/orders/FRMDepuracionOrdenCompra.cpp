/*
 * Lays out four range fields and two progress labels, and runs the purge over the typed ranges
 * once it is confirmed. The fields are built in loops, so the index fixes the meaning in the
 * layout, in the helpers attached to the fields and in the Pedido that Acepto fills. During the
 * run Depuro reports through one callback, which writes into the labels, and asks through another
 * whether to stop.
 */
#include "FRMDepuracionOrdenCompra.h"

#include "Botonera.h"
#include "CorridaListado.h"
#include "DepuracionOrdenesCompra.h"
#include "RangoCodigos.h"
#include "RutinasGeneralesFormularios.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The fields and labels are created without a parent; the layouts they are added to below give
// them one, and with it an owner.
FRMDepuracionOrdenCompra::FRMDepuracionOrdenCompra(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMDepuracionOrdenCompra"),
                     DepuracionOrdenesCompra::kTitulo, QStringLiteral("Panel")),
      TXTCampo{new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit}, LABEL{new QLabel,
                                                                                  new QLabel}
{
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    for (int par : {0, 1}) {
        auto *marco = new QGroupBox(par == 0 ? QStringLiteral("Proveedor")
                                             : QStringLiteral("Orden de Compra"));
        auto *filas = new QFormLayout(marco);
        // With par 0 this gives fields 0 and 1, with par 1 fields 2 and 3; the even one of each
        // pair is the lower end.
        for (int n : {2 * par, 2 * par + 1}) {
            TXTCampo[n]->setObjectName(QStringLiteral("TXTCampo_%1").arg(n));
            TXTCampo[n]->setMaxLength(par == 0 ? RangoCodigos::LongitudCodigo(QStringLiteral("P"))
                                               : 12);
            filas->addRow(n % 2 == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"),
                          TXTCampo[n]);
        }
        datos->addWidget(marco);
    }
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *progreso = new QFormLayout(proceso);
    for (int n : {0, 1}) {
        LABEL[n]->setObjectName(QStringLiteral("LABEL_%1").arg(n + 2));
        // Keeps room for the running texts while the labels are still empty.
        LABEL[n]->setMinimumWidth(220);
        progreso->addRow(n == 0 ? QStringLiteral("Proveedor") : QStringLiteral("Orden de Compra"),
                         LABEL[n]);
    }
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);

    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionOrdenCompra::Acepto);
    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1],
                                   {QStringLiteral("P"), QStringLiteral("FRMConsulta")}, true);
    CorridaListado::CopioDesde(*this, *TXTCampo[2], *TXTCampo[3]);
}

void FRMDepuracionOrdenCompra::Acepto()
{
    // Asked before anything is read or run, so declining leaves the window as it was.
    if (!DepuracionConfirmada())
        return;
    // Filled by position: the order of these four texts has to follow the order of the members of
    // Pedido.
    const DepuracionOrdenesCompra::Pedido p{TXTCampo[0]->text(), TXTCampo[1]->text(),
                                            TXTCampo[2]->text(), TXTCampo[3]->text()};
    m_corrida.Corro([this, &p](const std::function<bool()> &cancelacionPedida) {
        // The first text goes to the supplier's label and the second to the order's. The request p
        // is captured by reference, being a local that lives until Corro returns.
        DepuracionOrdenesCompra::Depuro(p, {[this](const QString &primero, const QString &segundo) {
                                                LABEL[0]->setText(primero);
                                                LABEL[1]->setText(segundo);
                                            },
                                            cancelacionPedida});
    });
}
