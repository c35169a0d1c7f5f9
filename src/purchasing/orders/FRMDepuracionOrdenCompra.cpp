#include "FRMDepuracionOrdenCompra.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "DepuracionOrdenesCompra.h"
#include "ParametrosConsulta.h"
#include "RangoCodigos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Ventanas.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
        for (int n : {2 * par, 2 * par + 1}) {
            TXTCampo[n]->setObjectName(QStringLiteral("TXTCampo_%1").arg(n));
            TXTCampo[n]->setMaxLength(par == 0 ? RangoCodigos::LongitudCodigo(QStringLiteral("P"))
                                               : 12);
            TXTCampo[n]->installEventFilter(this);
            filas->addRow(n % 2 == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"),
                          TXTCampo[n]);
        }
        datos->addWidget(marco);
    }
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *progreso = new QFormLayout(proceso);
    for (int n : {0, 1}) {
        LABEL[n]->setObjectName(QStringLiteral("LABEL_%1").arg(n + 2));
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
    for (int n : {0, 1})
        AlClicDerecho(TXTCampo[n], [this, n](Qt::KeyboardModifiers) {
            CodigoConsulta = QStringLiteral("P");
            TXTCampo[n]->setEnabled(false);
            Ventanas::AbroDialogo(this, QStringLiteral("FRMConsulta"));
            TXTCampo[n]->setEnabled(true);
            RutinasGenerales::DoyFoco(TXTCampo[n]);
            if (!CodigoConsulta.isEmpty()) {
                TXTCampo[n]->setText(CodigoConsulta);
                RutinasGenerales::PasoSiguienteControl(this);
            }
        });
}

bool FRMDepuracionOrdenCompra::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick)
        for (int hasta : {1, 3})
            if (objeto == TXTCampo[hasta]) {
                TXTCampo[hasta]->setText(TXTCampo[hasta - 1]->text());
                RutinasGenerales::PasoSiguienteControl(this);
                return true;
            }
    if (evento->type() == QEvent::FocusOut && QApplication::focusWidget() != m_cancelar)
        for (int n : {0, 1})
            if (objeto == TXTCampo[n] && !TXTCampo[n]->text().trimmed().isEmpty())
                RutinasSarvel::CompletoCodigoNiveles(*TXTCampo[n], QStringLiteral("P"));
    return QDialog::eventFilter(objeto, evento);
}

void FRMDepuracionOrdenCompra::Acepto()
{
    if (!DepuracionConfirmada())
        return;
    const DepuracionOrdenesCompra::Pedido p{TXTCampo[0]->text(), TXTCampo[1]->text(),
                                            TXTCampo[2]->text(), TXTCampo[3]->text()};
    m_corrida.Corro([this, &p](const std::function<bool()> &cancelacionPedida) {
        DepuracionOrdenesCompra::Depuro(p, {[this](const QString &primero, const QString &segundo) {
                                                LABEL[0]->setText(primero);
                                                LABEL[1]->setText(segundo);
                                            },
                                            cancelacionPedida});
    });
}
