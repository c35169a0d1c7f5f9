#pragma once

#include "ConfirmacionRecibo.h"
#include "DeclaracionControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "SesionRecibo.h"

#include <QWidget>

#include <array>
#include <memory>

namespace RutinasGrilla {
class ConsultaRapida;
} // namespace RutinasGrilla

// "Recibos": one customer receipt after another. The header (customer, voucher code, date,
// rate, collector, branch, cash-flow concept) is accepted with "Continuar"; then the tabs take
// the means of payment, the cash, the vouchers applied (or, for the occasional customer, the
// funds credits) and the retentions suffered, and the footer shows what is to collect, what is
// assigned and the balance. The receipt's state is SesionRecibo's; the window shows it and
// hands it what is typed.
class FRMRecibos final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMRecibos(QWidget *padre = nullptr);
    ~FRMRecibos() override;

    // The tabs, by the index the receipt gives them.
    enum Pestania { Medios = 0, Efectivo = 1, Comprobantes = 2, Creditos = 3, Retenciones = 4 };

    void LimpiaCampos();
    // The customer typed read; the collector takes the customer's when asked.
    bool LeoCliente(bool pisoCobrador);
    // The header accepted: every check in order, the first failing one focusing its field.
    void Continuar();
    void Cancelar();
    // The confirmation: the receipt checked, numbered, printed and posted, then the window
    // cleared; a receipt printed but not posted stays, locked, for the next Accept to post.
    void Aceptar();
    void LabelsTotales();
    // The occasional customer's data for the printout, edited in the occasional-party dialog.
    void TomaDatos99();

    // The grids' actions: "N" new, "M" the current row, "E" the selected rows, "C" all, and
    // the vouchers' "6" (several of the account) and "7" (all unpaid), the means' "I" (credit
    // invoices).
    void ProcesarComprobantes(const QString &accion);
    void Imputaciones(const QString &accion);
    void ProcesarMediosCobro(const QString &accion);
    void ProcesarRetenciones(const QString &accion);
    // A double click (or F5) on a single amount field: the amount that settles the receipt.
    void PropongoImporte(QWidget *campo);

    EfectoEnter AlEnter(QWidget *control) override;

    SesionRecibo &Sesion() { return m_sesion; }
    QWidget *Control(const QString &nombre) const;
    QTabWidget *TabDatos() const { return m_pestanias; }
    GrillaArreglo *Tabla1() const { return m_grillas[0]; }
    GrillaArreglo *Tabla2() const { return m_grillas[1]; }
    GrillaArreglo *TDBImputaciones() const { return m_grillas[2]; }
    GrillaArreglo *TDBRetenciones() const { return m_grillas[3]; }
    BrowseGrid *TablaConsulta() const { return m_tablaConsulta; }
    QWidget *PNLCabeza() const { return m_panelCabeza; }
    QLabel *LBLTexto() const { return m_nombre; }
    QLabel *LBLApagar() const { return m_aCobrar; }
    QLabel *LBLAsignado() const { return m_asignado; }
    QLabel *LBLSaldo() const { return m_saldo; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }
    void armoGrillas();
    void cargoCombos();
    void conecto();
    void cambioCodigo();
    void cambioMoneda(int cual);
    void enfoco(const char *nombre, int pestania = -1);
    SesionRecibo::Efectivo efectivo() const;
    void consultaClientes();
    // The main window's shared grid menu for a grid; the action chosen, empty for none.
    QString menuGrilla(int grilla);
    void accionGrilla(int grilla, const QString &accion);
    // The array behind a grid and whether its current row is in use.
    bool filaEnUso(int grilla) const;
    void refrescoGrillas();
    // The receipt with the single fields of the tabs, as the confirmation takes it.
    ReciboAceptado reciboAceptado() const;
    // Nothing of a receipt held may change; only Accept stays.
    void bloqueo(bool bloqueado);
    // The numbering dialog over the window and the receipt's print.
    static ConfirmacionDeRecibo::Servicios ServiciosConVentanas();
    // A receipt this computer left printed and not posted, taken up when the window opens.
    void reanudo();

    SesionRecibo m_sesion;
    ConfirmacionDeRecibo::ConfirmacionRecibo m_confirmacion{ServiciosConVentanas()};
    bool m_reanudado = false;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    std::unique_ptr<Campos::Tabla> m_datos;
    EstadoGrilla m_consulta;
    BrowseGrid *m_tablaConsulta;
    RutinasGrilla::ConsultaRapida *m_consultaRapida = nullptr;
    QWidget *m_panelCabeza;
    QWidget *m_contenido = nullptr;
    QTabWidget *m_pestanias;
    // Tabla1 (vouchers), Tabla2 (means), TDBImputaciones, TDBRetenciones.
    std::array<GrillaArreglo *, 4> m_grillas{};
    QLabel *m_nombre;
    QLabel *m_letra;
    QLabel *m_aCobrar;
    QLabel *m_asignado;
    QLabel *m_saldo;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
