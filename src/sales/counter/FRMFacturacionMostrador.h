#pragma once

#include "CabeceraFacturacion.h"
#include "CancelacionFactura.h"
#include "CobrosFacturacion.h"
#include "ConfirmacionFactura.h"
#include "FRMFacturacion.h"
#include "GrabacionComprobante.h"
#include "ImpresionFiscalFactura.h"
#include "PestaniaItems.h"
#include "RegistroListado.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "SesionFacturacion.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <functional>
#include <memory>

class BrowseGrid;
class ConsultasCabecera;
class QLineEdit;
class PanelCobro;
class PanelTotales;
class QLabel;
class QPushButton;
class QTabWidget;

// "Facturación Mostrador": a sale at the counter, paid at once or on account. The header panel
// takes the voucher code, branch, customer, dates, sale condition, seller, operation, the two
// discounts and the voucher a note applies to; once accepted, the tabs hold the items, the
// payment and the totals. The voucher's state is SesionFacturacion's, read and checked by the
// same header and items tab as the wholesale window's, with the counter's rules.
class FRMFacturacionMostrador final : public VentanaDeFacturacion
{
    Q_OBJECT
public:
    // The services of other subsystems the acceptance asks for; the window gives those it can
    // reach itself unless told others.
    explicit FRMFacturacionMostrador(QWidget *padre = nullptr,
                                     SesionFacturacion::Servicios servicios = {});
    ~FRMFacturacionMostrador() override;

    // A new voucher: the header open, the tabs closed, every amount and line emptied.
    void InicializoComprobante();
    // The header's acceptance ("Ac&eptar"): every check in order; the tabs opened when all pass.
    void Continuo();
    // "&Aceptar": the voucher checked, numbered, authorised or printed, and posted with its
    // payment; the window cleared for the next sale once posted, the voucher kept locked while
    // it is numbered and not posted.
    void CMDAceptar_Click();
    // "&Cancelar": the lookup closed, or the window closed when no customer is typed, or the
    // voucher in hand abandoned (a supervisor's password first where the user is barred; a
    // trace and the event mail once it reached a total) and the window reset.
    void CMDCancelar_Click() override;
    // The voucher in hand as the confirmation and the posting read it.
    SesionFacturacion::DatosPosteo DatosDelComprobante() const;

    PanelCobro *Cobro() const { return m_cobro; }
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    SesionFacturacion::Cabecera Leo() const override;
    void Muestro(const SesionFacturacion::Cabecera &c) override;
    const Campos::Tabla &CamposPropios() const override;
    void PreparoControles();
    void CargoCodigos();
    void CambioCodigo();
    void CambioCondicion();
    // The payment tab open when the sale condition asks for the means of payment of an
    // invoice, a ticket or an invoice-receipt; emptied and closed otherwise.
    void HabilitoCobro();
    void MuestroTotales();
    void CambioPestania(int pestania);
    QLineEdit *cliente() const;

    // What the header holds besides its boxes: the rate of the day, both currencies, the letter.
    SesionFacturacion::Cabecera m_resto;
    RenglonesDeCobro m_renglones{};
    SesionFacturacion::ServiciosCancelacion m_cancelacion;
    PanelCobro *m_cobro = nullptr;
    QLabel *m_estado;
};
