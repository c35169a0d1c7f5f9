#pragma once

#include "ArregloLineas.h"
#include "CabeceraRecepcion.h"
#include "ConfirmacionRecepcion.h"
#include "SesionRecepcion.h"
#include "VentanaRecepcion.h"

#include <array>
#include <functional>
#include <memory>

namespace CtaCteProveedores {
class GrillaAsiento;
}
class EditNumero;
class GrillaArreglo;
class QLabel;

// "Recepción de Stock": the goods a supplier delivers, against a purchase order or without
// one, entered on the header strip, accepted, filled in on the tabs of its data, items, totals
// and entry, and confirmed: checked, numbered, printed and posted all or nothing. The reception
// itself is a SesionRecepcion; the window shows it and takes its fields back. A reception whose
// posting failed stays on screen under its number for the next "&Aceptar".
class FRMRecepcion final : public VentanaRecepcion::Ventana
{
    Q_OBJECT
public:
    explicit FRMRecepcion(QWidget *padre = nullptr);
    ~FRMRecepcion() override;

    // The numbering and authorisation dialogs; the window's own unless a test answers them.
    std::function<std::optional<NumeracionSugerida::Eleccion>(const Recepcion::SesionRecepcion &)>
        Numera;
    std::function<std::optional<Recepcion::Cai>(const Recepcion::PedidoCai &)> PidoCai;

    Recepcion::SesionRecepcion &Sesion() { return m_s; }

    // The header strip's "Ac&eptar": the tabs open on the header read; false (the focus on the
    // field to mend) when refused.
    bool AceptoCabecera();
    // The items grid's keys: Enter, Insert, Delete and the menu key, on the grid's current row.
    void TeclaItems(int tecla);
    // The entry tab's commands, as its grid's keys and menu give them: "N", "M", "E", "7", "8"
    // and "9".
    void Imputaciones(const QString &comando);
    GrillaArreglo *TDBImputaciones() const { return m_asiento; }
    // "&Aceptar": the confirmation; "&Cancelar": the reception given up (the window closes
    // when there is none).
    void Confirmo();
    void Cancelo();

    EfectoEnter AlEnter(QWidget *control) override;

private:
    void cargoCombos();
    void limpioPantalla() override;
    void suelto() override { m_confirmacion->Suelto(); }
    // The header's and the first tab's fields into the reception, and back.
    void tomoCabecera();
    void tomoDatos();
    void muestroDatos();
    void aplicoBloqueos();
    void alCambiarPestania(int pestania);
    bool entroAItems();
    void muestroItems();
    void muestroTotales();
    void muestroAsiento();
    Recepcion::ServiciosConfirmacion servicios();

    Recepcion::SesionRecepcion m_s;
    std::unique_ptr<Recepcion::Confirmacion> m_confirmacion;
    QLabel *LBLTexto;
    ArregloLineas m_lineas;
    CtaCteProveedores::GrillaAsiento *m_grillaAsiento = nullptr;
    GrillaArreglo *m_asiento;
    std::array<QLabel *, Recepcion::kCajas> m_titulos{};
    std::array<EditNumero *, Recepcion::kCajas> m_totales{};
    bool m_factoresPendientes = false;
};
