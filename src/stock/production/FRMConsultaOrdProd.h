#pragma once

#include "ConsultaEnLista.h"
#include "ConsultaOrdenesProduccion.h"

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
