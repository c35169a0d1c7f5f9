#pragma once

#include "ClsCuentaCorriente.h"
#include "ClsOpcabeza.h"
#include "ClsOpitems.h"
#include "ClsProveedo.h"
#include "ContinuacionOrdenPago.h"
#include "EstadoOrdenPago.h"
#include "PosteoOrdenPago.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <array>
#include <memory>

namespace AceptacionOrdenPago {
class Aceptacion;
struct Servicios;
} // namespace AceptacionOrdenPago
class BrowseGrid;
class ComboMultiColumna;
class EditNumero;
class GrillaArreglo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RangoDeCodigos;
namespace RutinasGrilla {
class ConsultaRapida;
} // namespace RutinasGrilla
namespace Campos {
class Tabla;
}

// "Ordenes de Pago": the list of transitory payment orders with the actions on them, and the
// entry of one order: its header, checked by "Co&ntinuar", then the tabs its mode opens. The
// approvals, deletions, checks and numbering are OrdenesTransitorias', ContinuacionOrdenPago's
// and NumeracionOrdenPago's; this window shows them. Its state is one EstadoOrdenPago.
class FRMOrdenPago final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMOrdenPago(QWidget *padre = nullptr);
    ~FRMOrdenPago() override;

    // Dispatches an action of the list: "N", "M", "E", "I", "6", "7", "8", "9", "10", "12",
    // "13", "15"; any other code only gives the list the focus.
    void Procesar(const QString &codigo);
    // Applies the list's ranges and reads the orders.
    void LlenoLista();
    void Continuar();
    void Cancelar();

    const EstadoOrdenPago &Estado() const { return m_estado; }
    Campos::Tabla &Cabecera() const { return *m_cabecera; }
    Campos::Tabla &Filtro() const { return *m_filtro; }
    BrowseGrid *Tabla() const { return m_tabla; }
    BrowseGrid *TablaI() const { return m_tablaI; }
    BrowseGrid *TablaConsulta() const { return m_consulta; }
    QTabWidget *TABDatos() const { return m_pestanias; }

    // Filled by the vouchers, withholdings and means tabs as they come to the window; while
    // empty, "Co&ntinuar" skips what they stand for.
    ContinuacionOrdenPago::Ganchos Ganchos;

    // One action on the vouchers paid: "N" new, "M" the current row, "E" the selected rows,
    // "C" every row, "6" several from the supplier's movements, "7" every unpaid one; any
    // other option only recomputes the amount to pay.
    void ProcesarComprobantes(const QString &opcion);
    GrillaArreglo *Tabla1() const { return m_comprobantes; }
    // The withholdings and the amount to pay recomputed, then shown.
    void LabelApagar();
    // The totals and the balance under the tabs and in the withholding slots.
    void PoneTotales();
    // Slot i of the totals tab: its caption and its amount.
    QLabel *LabelT(int i) const { return m_labelT[std::size_t(i)]; }
    QLineEdit *TXTRetencion(int i) const { return m_retencion[std::size_t(i)]; }

    // One action on the means rows: "E" the selected rows, "I" every row, "C" values taken from
    // the portfolio; any other only recomputes the amount assigned.
    void ProcesarMediosPago(const QString &accion);
    GrillaArreglo *Tabla2() const { return m_medios; }

    // One action on the imputation lines: "N" a new line, "M" the current one (both through
    // the line dialog), "E" the selected lines, "7" the proposed entry whole, "8" the proposed
    // entry without its empty lines, "9" every line; any other only recomputes the totals.
    void Imputaciones(const QString &opcion);
    GrillaArreglo *TDBImputaciones() const { return m_imputaciones; }

    // "&Aceptar" of the entry: the order shown saved by its mode; an order whose posting rolled
    // back stays, numbered, for the next press.
    void Aceptar();

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *ArmoLista();
    QWidget *ArmoEntrada();
    QWidget *ArmoTotales();
    QWidget *ArmoComprobantes();
    void MenuComprobantes();
    void MenuImputaciones();
    // One voucher through the voucher-to-pay dialog.
    void CargoUno(const QString &opcion);
    void PongoTitulos(const std::array<QString, 14> &titulos);
    // The film or text-code field of the installations that keep one.
    void PreparoPartida();
    // The calendar, today and the calculator on the dates and the rate.
    void PreparoFechas();
    // The quick search by name under the supplier field: its row chosen, or the search closed.
    ContinuacionOrdenPago::Preparacion PreparoRetenciones(ContinuacionOrdenPago::Cabecera &c);
    void LimpiaCampos();
    void LeoCotizacion();
    // The voucher code chosen read into the state, and the cash-flow item it proposes.
    bool CambioCodMov();
    // The funds accounts' lookup, opened by its form name.
    void ConsultoImputacion();
    void SugiereFlujoEfectivo(bool leido);
    // The header's funds account proposed by the voucher code, or the supplier's default.
    void SugieroImputacion();
    void MuestroEntrada(bool entrada);
    void MuestroMenu();
    void FilaCambiada();
    void CalcularTotalesOPTItems();
    void RefrescoLista();
    // Loads the order of the list's current row into the entry; false when it cannot open.
    bool LeeOPT();
    // The user's rights on the window, read from the database as they stand now.
    void LeoOpciones();
    void LeoProveedor(bool reemplazo);
    void AbroPestanias(const ContinuacionOrdenPago::Pestanias &pestanias);
    void EnfocoCampo(ContinuacionOrdenPago::Campo campo);
    QString ProveedorActual() const;
    QString NumeroActual() const;
    QString ColumnaActual(const QString &campo) const;
    ContinuacionOrdenPago::Cabecera CabeceraTipeada() const;
    void MuestroCabecera(const ContinuacionOrdenPago::Cabecera &c);

    // The order as the header and the state hold it, for the acceptance.
    PosteoOrdenPago::OrdenAceptada OrdenTipeada() const;
    AceptacionOrdenPago::Servicios ServiciosAceptacion();
    // The means, cash and imputation tabs and Accept's wiring.
    void ArmoPago();
    void ArmoGrillaPago(GrillaArreglo *&grilla, int pestania, const char *nombre,
                        ArregloLineas &arreglo,
                        std::initializer_list<std::pair<const char *, int>> columnas);
    // The amount the means assign, and the totals after it.
    void LabelAsignado();
    // An automatic conversion's own cheque for the whole balance.
    void AltaChequeAutomatico();
    // The imputation's balances and its grid's footer.
    void TotalizoImputacion();
    // The other currencies with their rates on the issue date, the proposed ones chosen.
    void CargoMonedas();
    void CambioMoneda(int cual);
    void MenuMediosPago();

    EstadoOrdenPago m_estado;
    std::unique_ptr<AceptacionOrdenPago::Aceptacion> m_aceptacion;
    PosteoOrdenPago::OrdenAceptada m_ordenRetenida;
    GrillaArreglo *m_medios = nullptr;
    GrillaArreglo *m_imputaciones = nullptr;
    EditNumero *m_difML = nullptr;
    EditNumero *m_difME = nullptr;
    ComboMultiColumna *m_moneda1 = nullptr;
    ComboMultiColumna *m_moneda2 = nullptr;
    std::unique_ptr<Campos::Tabla> m_efectivo; // the cash tab
    ClsProveedo m_proveedor;
    ClsOpcabeza m_opcabeza;
    ClsOpitems m_opitems;
    ClsCtaprocomp m_ctaprocomp;
    EstadoGrilla m_grillaOrdenes;
    EstadoGrilla m_grillaItems;
    EstadoGrilla m_estadoConsulta;
    std::unique_ptr<Campos::Tabla> m_filtro;
    std::unique_ptr<Campos::Tabla> m_cabecera;
    std::unique_ptr<RangoDeCodigos> m_rangoProveedores;
    QWidget *m_panelLista = nullptr;
    QWidget *m_panelEntrada = nullptr;
    QWidget *m_panelCabeza = nullptr;
    BrowseGrid *m_tabla = nullptr;
    BrowseGrid *m_tablaI = nullptr;
    BrowseGrid *m_consulta = nullptr;
    RutinasGrilla::ConsultaRapida *m_consultaRapida = nullptr;
    QTabWidget *m_pestanias = nullptr;
    QLabel *m_explicacion = nullptr;
    QLabel *m_nombre = nullptr;
    QLabel *m_sucursalOrden = nullptr;
    QLabel *m_numeroOrden = nullptr;
    QLabel *m_totalItems = nullptr;
    QLabel *m_aPagar = nullptr;
    QLabel *m_asignado = nullptr;
    QLabel *m_saldo = nullptr;
    QCheckBox *m_enviarPorMail = nullptr;
    QPushButton *m_continuar = nullptr;
    QPushButton *m_cancelarLista = nullptr;
    QPushButton *m_continua = nullptr;
    QPushButton *m_aceptar2 = nullptr;
    QPushButton *m_cancelar2 = nullptr;
    GrillaArreglo *m_comprobantes = nullptr;
    std::array<QLabel *, 14> m_labelT{};
    std::array<QLineEdit *, 14> m_retencion{};
};
