/*
 * Collects the ranges and the date of the purge and starts it; choosing and deleting the rows is
 * left to DepuracionDespachos. The base class VentanaCorrida supplies the panel, the buttons and
 * m_corrida, which runs the work and hands it the test for a requested cancel. Acepto copies the
 * fields into a Pedido before the run, and the run reports back through a function that fills the
 * three labels.
 */
#include "FRMDepuracionDespachos.h"

#include "Botonera.h"
#include "DatosGenerales.h"
#include "DepuracionDespachos.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used twice: for the date shown at the start, and as the function handed to PreparoFecha, which
// can thus ask for the value again later instead of keeping a copy.
QDate fechaPorDefecto()
{
    return DatosGenerales.PeriodoStock.AsientoHasta;
}

} // namespace

FRMDepuracionDespachos::FRMDepuracionDespachos(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMDepuracionDespachos"), DepuracionDespachos::kTitulo,
                     QStringLiteral("PANEL")),
      TXTCampo{}, TXTFecha(new EditFecha), m_proceso{new QLabel, new QLabel, new QLabel}
{
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    const char *const marcos[] = {"Número de Artículo", "Número de Despacho", "Número de Partida"};
    for (int par = 0; par < 3; ++par) {
        auto *marco = new QGroupBox(QString::fromUtf8(marcos[par]));
        auto *filas = new QFormLayout(marco);
        // Pair par owns the fields 2*par and 2*par+1, so the dispatches (par 1) are TXTCampo 2 and
        // 3. "From" is the even index and "to" the odd one; eventFilter and Acepto rely on this
        // order.
        for (int n : {2 * par, 2 * par + 1}) {
            auto *campo = new QLineEdit;
            campo->setObjectName(QStringLiteral("TXTCampo_%1").arg(n));
            // Articles take 20 characters, dispatches and lots 12.
            campo->setMaxLength(par == 0 ? 20 : 12);
            filas->addRow(n % 2 == 0 ? QStringLiteral("&Desde") : QStringLiteral("&Hasta"), campo);
            TXTCampo[std::size_t(n)] = campo;
        }
        datos->addWidget(marco);
    }
    TXTFecha->setObjectName(QStringLiteral("TXTFecha"));
    auto *fecha = new QGroupBox(QStringLiteral("&Stock en Cero a la Fecha"));
    (new QVBoxLayout(fecha))->addWidget(TXTFecha);
    datos->addWidget(fecha);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    const char *const rotulos[] = {"Artículo", "Despacho", "Partida"};
    for (std::size_t r = 0; r < m_proceso.size(); ++r) {
        m_proceso[r]->setObjectName(QStringLiteral("LBLProceso_%1").arg(r));
        m_proceso[r]->setMinimumWidth(200);
        filas->addRow(QString::fromUtf8(rotulos[r]), m_proceso[r]);
    }
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(proceso);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);
    TXTFecha->setValor(fechaPorDefecto());

    connect(m_aceptar, &QPushButton::clicked, this, &FRMDepuracionDespachos::Acepto);
    // The articles' lookup lists those that carry a dispatch or lot; the dispatch and lot
    // fields have none.
    PreparoRangoConConsulta(this, TXTCampo[0], TXTCampo[1], m_cancelar, QStringLiteral("A"),
                            QStringLiteral("D"));
    // Indexes 3 and 5 are the "to" of the dispatch and of the lot; eventFilter must test the same
    // two.
    for (std::size_t hasta : {3U, 5U})
        TXTCampo[hasta]->installEventFilter(this);
    RutinasGenerales::PreparoFecha(*this, *TXTFecha, m_cancelar, Dialogos::Icono::Exclamacion,
                                   fechaPorDefecto);
}

// A double click on the dispatch's or the lot's "to" copies its "from" and moves on.
bool FRMDepuracionDespachos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick)
        for (std::size_t hasta : {3U, 5U})
            if (objeto == TXTCampo[hasta]) {
                // The "from" sits one index before its "to", so 3 copies from 2 and 5 from 4.
                TXTCampo[hasta]->setText(TXTCampo[hasta - 1]->text());
                RutinasGenerales::PasoSiguienteControl(this);
                return true;
            }
    return VentanaCorrida::eventFilter(objeto, evento);
}

void FRMDepuracionDespachos::Acepto()
{
    // Nothing is read from the fields until the date has been checked and the purge confirmed.
    if (!DepuracionPedida({TXTFecha}))
        return;
    const QDate fecha = TXTFecha->Valor();
    const DepuracionDespachos::Pedido p{TXTCampo[0]->text(),
                                        TXTCampo[1]->text(),
                                        TXTCampo[2]->text(),
                                        TXTCampo[3]->text(),
                                        TXTCampo[4]->text(),
                                        TXTCampo[5]->text(),
                                        fecha};
    // p is captured by reference and lives in this method, so the run has to end before Corro
    // returns. The purge's result is not used here, since DepuroDespachos ends with its own
    // message.
    m_corrida.Corro([this, &p](const std::function<bool()> &cancelacionPedida) {
        DepuracionDespachos::DepuroDespachos(
            p, {[this](const QString &articulo, const QString &despacho, const QString &partida) {
                    m_proceso[0]->setText(articulo);
                    m_proceso[1]->setText(despacho);
                    m_proceso[2]->setText(partida);
                    // repaint() draws at once; setText() alone would wait for the event loop,
                    // which gets no regular turn while rows are being deleted.
                    for (QLabel *l : m_proceso)
                        l->repaint();
                },
                cancelacionPedida});
    });
}
