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
class FRMFacturacionMostrador final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    // The services of other subsystems the acceptance asks for; the window gives those it can
    // reach itself unless told others.
    explicit FRMFacturacionMostrador(QWidget *padre = nullptr,
                                     SesionFacturacion::Servicios servicios = {});
    ~FRMFacturacionMostrador() override;

    // The confirmation of the voucher ("&Aceptar") on other printing services and dialogs than
    // the window's own; refused (false) while it holds a voucher numbered and not posted.
    bool InstaloConfirmacion(SesionFacturacion::ServiciosImpresionFactura impresion,
                             SesionFacturacion::DialogosConfirmacion dialogos);

    // The item dialog every line goes through; FRMArtFacCarga unless replaced.
    std::function<bool(SesionFacturacion::RegistroItem &)> ArtFacCarga;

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
    void CMDCancelar_Click();
    // The voucher in hand as the confirmation and the posting read it.
    SesionFacturacion::DatosPosteo DatosDelComprobante() const;

    const SesionFacturacion::Comprobante &Comprobante() const { return m_comprobante; }
    const SesionFacturacion::CabeceraFacturacion &Cabecera() const { return m_lectura; }
    QWidget *Control(const QString &nombre) const;
    BrowseGrid *TablaConsulta() const;
    PestaniaItems *Items() const { return m_items; }
    PanelCobro *Cobro() const { return m_cobro; }
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    SesionFacturacion::Cabecera Leo() const;
    void Muestro(const SesionFacturacion::Cabecera &c);
    bool Corro(const std::function<bool(SesionFacturacion::Cabecera &)> &lectura);
    void Enfoco(const QString &nombre);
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
    // The controls the acceptance and the reset set.
    SesionFacturacion::ControlesConfirmacion controles();
    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }

    SesionFacturacion::Comprobante m_comprobante;
    RegistroListado m_salida;
    SesionFacturacion::BuffersFiscales m_fiscal;
    SesionFacturacion::CabeceraFacturacion m_lectura;
    // What the header holds besides its boxes: the rate of the day, both currencies, the letter.
    SesionFacturacion::Cabecera m_resto;
    RenglonesDeCobro m_renglones{};
    std::unique_ptr<SesionFacturacion::ConfirmacionFactura> m_confirmacion;
    SesionFacturacion::ServiciosCancelacion m_cancelacion;
    ConsultasCabecera *m_consultas = nullptr;
    QWidget *PNLCabeza;
    QTabWidget *TBLDatos;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    PestaniaItems *m_items = nullptr;
    PanelCobro *m_cobro = nullptr;
    PanelTotales *m_totales = nullptr;
    QLabel *m_estado;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
