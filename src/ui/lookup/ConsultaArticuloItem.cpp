/*
 * Gives an article box two lookups, a list under the box and a modal picker. Both report a choice
 * through `m_elegido`. The picker exchanges its data through shared variables, which are set just
 * before it opens and emptied after.
 */
#include "ConsultaArticuloItem.h"

#include "BrowseGrid.h"
#include "ClicDerecho.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrillaMaestros.h"
#include "Ventanas.h"

#include <QLineEdit>

#include <utility>

// The window and the box are kept by reference and the click handler captures this object, so all
// three have to live together. The list is a child of the window, which deletes it.
ConsultaArticuloItem::ConsultaArticuloItem(QWidget &ventana, QLineEdit &articulo, QString contexto,
                                           std::function<Pedido()> pedido,
                                           std::function<void()> elegido)
    : m_ventana(ventana), m_articulo(articulo), m_contexto(std::move(contexto)),
      m_pedido(std::move(pedido)), m_elegido(std::move(elegido)), m_lista(new BrowseGrid(&ventana))
{
    m_rapida = &RutinasGrilla::PreparoConsultaRapida(ventana, *m_lista, m_estado, articulo);
    m_rapida->AlElegir(m_elegido);
    AlClicDerecho(&articulo, [this](Qt::KeyboardModifiers) { Consulto(); });
}

bool ConsultaArticuloItem::Busco()
{
    // The list opens at the box's lower left corner in window coordinates: a box 24 high at (10,
    // 40) gives (10, 64).
    const QPoint abajo = m_articulo.mapTo(&m_ventana, QPoint(0, m_articulo.height()));
    return RutinasGrilla::BuscoPorDescripcion(m_ventana, m_estado, QLatin1Char('A'), m_articulo,
                                              m_contexto, abajo.x(), abajo.y());
}

bool ConsultaArticuloItem::Cancelo()
{
    return m_rapida->CierroSiAbierta();
}

void ConsultaArticuloItem::Consulto()
{
    if (!m_articulo.isEnabled())
        return;
    const Pedido pedido = m_pedido();
    m_articulo.setFocus(Qt::OtherFocusReason);
    // While the box is disabled, the test at the top turns away a second call.
    m_articulo.setEnabled(false);
    CodigoConsulta = pedido.codigo;
    SubtipoConsulta = pedido.subtipo;
    RutinasGenerales::ParametrosNumero[0] = pedido.cotizacion;
    Ventanas::AbroDialogo(&m_ventana, QStringLiteral("FRMConsultaArticulos"));
    SubtipoConsulta.clear();
    const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
    // Enabled before the focus is set, since a disabled widget cannot take it.
    m_articulo.setEnabled(true);
    m_articulo.setFocus(Qt::OtherFocusReason);
    if (codigo.isEmpty())
        return;
    m_articulo.setText(codigo);
    m_elegido();
    // A window that is no `VentanaConEnter` moves straight on; one that is moves on only if its
    // `AlEnter` answers `Siguiente`.
    auto *conEnter = dynamic_cast<VentanaConEnter *>(&m_ventana);
    if (conEnter == nullptr || conEnter->AlEnter(&m_articulo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(&m_ventana);
}
