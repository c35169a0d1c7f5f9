#pragma once

#include "ArregloLineas.h"
#include "CabeceraRecepcion.h"
#include "ConfirmacionRecepcion.h"
#include "RutinasGeneralesFormularios.h"
#include "SesionRecepcion.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class GrillaArreglo;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

// "Recepción de Stock": the goods a supplier delivers, against a purchase order or without
// one, entered on the header strip, accepted, filled in on the tabs of its data, items, totals
// and entry, and confirmed: checked, numbered, printed and posted all or nothing. The reception
// itself is a SesionRecepcion; the window shows it and takes its fields back. A reception whose
// posting failed stays on screen under its number for the next "&Aceptar".
class FRMRecepcion final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMRecepcion(QWidget *padre = nullptr);
    ~FRMRecepcion() override;

    // The item dialog over a line, answering "Aceptar", "Cancelar" or empty; the numbering and
    // authorisation dialogs; the comment dialog of the print. The window's own unless a test
    // answers them.
    std::function<QString(RegistroItemRecepcion &)> ArtRecCarga;
    std::function<std::optional<NumeracionSugerida::Eleccion>(const Recepcion::SesionRecepcion &)>
        Numera;
    std::function<std::optional<Recepcion::Cai>(const Recepcion::PedidoCai &)> PidoCai;
    std::function<void()> PidoComentario;

    Recepcion::SesionRecepcion &Sesion() { return m_s; }
    QWidget *Control(const QString &nombre) const;
    GrillaArreglo *Tabla() const { return m_tabla; }
    QTabWidget *Pestanias() const { return TBLDatos; }

    // The header strip's "Ac&eptar": the tabs open on the header read; false (the focus on the
    // field to mend) when refused.
    bool AceptoCabecera();
    // The items grid's keys: Enter, Insert, Delete and the menu key, on the grid's current row.
    void TeclaItems(int tecla);
    // "&Aceptar": the confirmation; "&Cancelar": the reception given up (the window closes
    // when there is none).
    void Confirmo();
    void Cancelo();

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }
    void cargoCombos();
    void limpioPantalla();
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
    void vuelvoA(int pestania, const QString &foco);
    Recepcion::ServiciosConfirmacion servicios();

    Recepcion::SesionRecepcion m_s;
    std::unique_ptr<Recepcion::Confirmacion> m_confirmacion;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    std::unique_ptr<Campos::Tabla> m_datos;
    QFrame *PNLCabeza;
    QLabel *LBLTexto;
    QTabWidget *TBLDatos;
    ArregloLineas m_lineas;
    GrillaArreglo *m_tabla;
    ArregloLineas m_imputaciones;
    GrillaArreglo *m_asiento;
    std::array<QLabel *, Recepcion::kCajas> m_titulos{};
    std::array<QLabel *, Recepcion::kCajas> m_totales{};
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    bool m_itemsCargados = false;
    bool m_factoresPendientes = false;
    bool m_ocupado = false;
    int m_pestania = 0;
};
