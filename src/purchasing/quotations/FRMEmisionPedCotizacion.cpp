/*
 * Collects an assignment date range, a grouping flag and four comment lines, and hands them to the
 * run that issues the quotation requests. The constructor fills the inherited panel with its own
 * fields and places the inherited accept and cancel buttons under it. Acepto then checks the
 * period, copies the screen into one Emision and lets m_corrida drive EmitoPedidos, passing on the
 * callback through which the run learns that a cancel was asked for.
 */
#include "FRMEmisionPedCotizacion.h"

#include "AprobacionRequerimientos.h"
#include "Botonera.h"
#include "CorridaListado.h"
#include "EditFecha.h"
#include "EmisionPedidosCotizacion.h"
#include "ImpresionPedidoCotizacion.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMEmisionPedCotizacion::FRMEmisionPedCotizacion(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMEmisionPedCotizacion"), PedidosCotizacion::kTitulo,
                     QStringLiteral("Panel")),
      TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha),
      CHKAgrupar(new QCheckBox(QString::fromUtf8("A&grupar Artículos Iguales"))),
      TXTComentario{new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit}
{
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    CHKAgrupar->setObjectName(QStringLiteral("CHKAgrupar"));
    QGroupBox *fechas = MarcoDesdeHasta(QString::fromUtf8("Fecha de Alta Asignación"),
                                        TXTDesdeFecha, TXTHastaFecha);
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    (new QVBoxLayout(opciones))->addWidget(CHKAgrupar);
    auto *comentario = new QGroupBox(QStringLiteral("C&omentario"));
    auto *lineas = new QVBoxLayout(comentario);
    // The names run from TXTComentario_0 to TXTComentario_3, matching the index each line takes in
    // Emision::comentarios.
    for (std::size_t i = 0; i < TXTComentario.size(); ++i) {
        TXTComentario[i]->setObjectName(QStringLiteral("TXTComentario_%1").arg(i));
        TXTComentario[i]->setMinimumWidth(380);
        lineas->addWidget(TXTComentario[i]);
    }
    auto *datos = new QVBoxLayout(m_panel);
    datos->setContentsMargins(0, 0, 0, 0);
    datos->addWidget(fechas);
    datos->addWidget(opciones);
    datos->addWidget(comentario);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);
    // Both dates start as today, so accepting untouched covers a single day. They are set after
    // InicializoFormulario so that nothing it does to the fields can replace them.
    TXTDesdeFecha->setValor(QDate::currentDate());
    TXTHastaFecha->setValor(QDate::currentDate());
    for (EditFecha *f : {TXTDesdeFecha, TXTHastaFecha})
        RutinasGenerales::PreparoFecha(*this, *f, m_cancelar, Dialogos::Icono::Exclamacion);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMEmisionPedCotizacion::Acepto);
}

// A period refused by ControloPeriodo ends here, before anything is read or run.
void FRMEmisionPedCotizacion::Acepto()
{
    if (!CorridaListado::ControloPeriodo(*this, *TXTDesdeFecha, *TXTHastaFecha))
        return;
    PedidosCotizacion::Emision e;
    e.desde = TXTDesdeFecha->Valor();
    e.hasta = TXTHastaFecha->Valor();
    e.agrupar = CHKAgrupar->isChecked();
    for (std::size_t i = 0; i < TXTComentario.size(); ++i)
        e.comentarios[i] = TXTComentario[i]->text();
    e.usuario = AprobacionRequerimientos::UsuarioActual();
    // The lambda holds e by reference, so the run has to finish before Acepto returns.
    // ImprimoPedido goes in as a function, which leaves EmitoPedidos to decide when each request
    // is printed.
    m_corrida.Corro([&e](const std::function<bool()> &cancelacionPedida) {
        PedidosCotizacion::EmitoPedidos(e, cancelacionPedida, PedidosCotizacion::ImprimoPedido);
    });
}
