#pragma once

#include "ConsultaEnLista.h"
#include "ConsultaOrdenesProduccion.h"
#include "RutinasGeneralesFormularios.h"

#include <functional>

// "Consulta Ordenes de Producción": the production order headers to choose one from, filtered
// by the user's view options (turned on the list's menu and kept when the lookup closes), with
// the raw materials of the current order under them. The number chosen comes back in the shared
// lookup text, empty when nothing was chosen.
class FRMConsultaOrdProd final : public ConsultaEnLista
{
    Q_OBJECT
public:
    explicit FRMConsultaOrdProd(QWidget *padre = nullptr);

    BrowseGrid *Tabla2() const { return m_items; }
    const ConsultaOrdenesProduccion::Vista &Vista() const { return m_vista; }
    // A menu entry chosen (1 to 3): its option turned and the list built again.
    void Alterno(int entrada);

    void done(int resultado) override;

    // This lookup from the order number field `numero` of `ventana`, when the field is on and
    // the lookup is installed: the focus back on the field, and the order chosen, if any, typed
    // into it by `pongo` and taken as Enter takes it (on to the next control when Enter moves).
    static void ElijoPara(QWidget &ventana, VentanaConEnter &enter, QWidget &numero,
                          const std::function<void(const QString &)> &pongo);

protected:
    // A letter or digit typed on either list moves to the next row whose current column starts
    // with it.
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The list built by the options as they stand.
    void Ordenes();
    void Menu();
    // The current order's raw materials.
    void Items();

    BrowseGrid *m_items;
    EstadoGrilla m_estadoItems;
    ConsultaOrdenesProduccion::Vista m_vista;
};
