#pragma once

#include "CabeceraFacturacion.h"
#include "CancelacionFactura.h"
#include "ConfirmacionFactura.h"
#include "ImpresionFiscalFactura.h"
#include "PestaniaItems.h"
#include "RegistroListado.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "SesionFacturacion.h"
#include "TablaDeCampos.h"
#include "VentanaDeFacturacion.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class BrowseGrid;
class ConsultasCabecera;
class PanelTotales;
class QLabel;
class QLineEdit;
class QPushButton;
class QSignalBlocker;
class QTabWidget;

namespace SesionFacturacion {
// The services of the header's acceptance that a sales window reaches itself, where the caller
// gave none: the copies check and the opening of the fiscal printer over the window's output
// record, the perception confirmation and the seller's password of the window's area.
Servicios ConServicios(Servicios servicios, QWidget *ventana, const Comprobante &comprobante,
                       RegistroListado &salida);
// What the cancel of a sales window asks through its dialogs: the password prompt in mode "C"
// for the window's area ("MA" wholesale, "MO" counter) and the authorisation-code dialog.
ServiciosCancelacion CancelacionConVentanas(QWidget *ventana, const Comprobante &comprobante);
// The dialogs of the confirmation both invoicing windows show: the occasional customer's data,
// the number asked or shown, the comment, the printed-voucher authorisation code and a
// supervisor's approval of the window's area.
DialogosConfirmacion DialogosConVentanas(QWidget *ventana, const Comprobante &comprobante);
// The payment of a cash sale in the payment dialog (FRMCobranza), into the voucher's payment;
// false when the dialog was not accepted.
bool PidoCobroConVentana(QWidget *ventana, DatosPosteo &p);
// The voucher in hand confirmed; what its dialogs answered (the occasional customer's data,
// the comment) stays with the window's voucher so that the next Accept does not ask again.
FinConfirmacion ConfirmoEnVentana(ConfirmacionFactura &confirmacion, DatosPosteo &d,
                                  Comprobante &comprobante, CabeceraFacturacion &lectura);
// The controls of an invoicing window that the end of its Accept sets.
struct ControlesConfirmacion
{
    ControlesConfirmacion(QWidget *cabeza, QTabWidget *pestanias, QPushButton *aceptar,
                          QPushButton *cancelar, PestaniaItems *items,
                          std::function<void(const QString &)> enfoco,
                          std::function<void()> cancelo)
        : cabeza(cabeza), pestanias(pestanias), aceptar(aceptar), cancelar(cancelar), items(items),
          enfoco(std::move(enfoco)), cancelo(std::move(cancelo))
    {
    }
    QWidget *cabeza;
    QTabWidget *pestanias;
    QPushButton *aceptar, *cancelar;
    PestaniaItems *items;
    std::function<void(const QString &)> enfoco;
    std::function<void()> cancelo; // the window's Cancel, pressed by program
};
// The window as its Accept left it: a voucher held locked with only Accept and Cancel, one the
// fiscal printer failed with only Cancel, a stop on the tab and box it asked for; one posted
// leaves no items and no header reached, and Cancel pressed then only clears the window.
void MuestroFinConfirmacion(FinConfirmacion fin, const ConfirmacionFactura &confirmacion,
                            Comprobante &comprobante, const ControlesConfirmacion &controles);
// Whether the user discards the voucher in hand: asked ("¿Descarta el comprobante en curso?",
// No the default) only of one still being entered (`enCurso`: its Accept open) whose lines hold
// items and that is not held numbered; a held voucher's Cancel asks its own questions, and one
// a fiscal printer left open has Cancel as its only way out.
bool ConfirmoDescarte(const QString &titulo, bool enCurso, const ConfirmacionFactura &confirmacion,
                      const LineasComprobante &lineas);
// A window that holds a voucher numbered and not posted refuses to close, and says so.
bool CierreRetenido(const ConfirmacionFactura &confirmacion, const QString &titulo);
// An invoicing window's Accept: a click while a run is under way is ignored; the window is
// disabled under the hourglass while `confirmo` confirms the voucher, then left as the end
// says.
void AceptoEnVentana(QWidget &ventana, const ConfirmacionFactura &confirmacion,
                     Comprobante &comprobante, const ControlesConfirmacion &controles,
                     const std::function<FinConfirmacion()> &confirmo);
// What an invoicing window's Cancel does before it cancels the voucher in hand: true when it is
// to be cancelled; otherwise done here (the customer box emptied and given the focus, `alVaciar`
// run first, or the window closed).
bool CanceloEnVentana(QWidget &ventana, const Comprobante &comprobante, bool busquedaVisible,
                      QLineEdit &cliente, const std::function<void()> &alVaciar = {});
// An invoicing window ready for the next voucher's header: the header open, the tabs closed on
// their first, only Cancel to press, the voucher and its items emptied.
void AbroCabecera(const ControlesConfirmacion &controles, Comprobante &comprobante);
// The header's acceptance ("Ac&eptar") in an invoicing window: every check in order, the header
// shown as the checks left it (`muestro`), the focus on the box a refusal names; accepted, the
// header closes and the tabs open.
bool AceptoCabecera(CabeceraFacturacion &lectura, Cabecera &c, const ControlesConfirmacion &k,
                    const std::function<void(const Cabecera &)> &muestro);
// Enter on an invoicing window's customer box (the customer search's choice while it finds,
// the customer read otherwise) or issue-date box (the date checked), each read run through the
// window's `corro`; none for any other control.
std::optional<EfectoEnter>
EnterDeCabecera(QWidget *control, QWidget *cliente, QWidget *fecha, ConsultasCabecera &consultas,
                CabeceraFacturacion &lectura,
                const std::function<bool(const std::function<bool(Cabecera &)> &)> &corro);
// An invoicing window's layout: the header panel over the tabs, and below them Accept and
// Cancel, after `estado` (a status line) or a gap.
void ArmoVentana(QWidget &ventana, QWidget *cabeza, QTabWidget *pestanias, QWidget *estado,
                 QPushButton *aceptar, QPushButton *cancelar);
// The header's values shown on an invoicing window's boxes as the session holds them: the
// lists' change handlers stay quiet (they run only when the user chooses), and a box already
// showing its value is left alone.
class CajasCabecera
{
public:
    // `control` finds a box of the window by name.
    explicit CajasCabecera(std::function<QWidget *(const QString &)> control);
    ~CajasCabecera();
    void Combo(const char *nombre, const QString &valor);
    void Texto(const char *nombre, const QString &valor);

private:
    std::function<QWidget *(const QString &)> m_control;
    std::vector<std::unique_ptr<QSignalBlocker>> m_bloqueos;
};
} // namespace SesionFacturacion

// "Facturación Mayorista": one sales document at a time for one customer. The header panel
// takes the voucher code, branch, customer, issue date and the documents the voucher follows;
// the tabs below hold the header data. The voucher's state is SesionFacturacion's; the window
// shows it and hands it what is typed.
class FRMFacturacion final : public VentanaDeFacturacion
{
    Q_OBJECT
public:
    // The services of other subsystems the acceptance asks for; the window gives those it can
    // reach itself (the perception confirmation, the seller's password) unless told others.
    explicit FRMFacturacion(QWidget *padre = nullptr, SesionFacturacion::Servicios servicios = {});
    ~FRMFacturacion() override;

    // Prepares the window for the next voucher; the code, the branch, both dates and the
    // exchange rate stay as they are.
    void LimpioComprobante();

    // The header's acceptance ("Ac&eptar"): every check in order, the body opened when all pass.
    void Continuo();
    // The voucher's acceptance ("&Aceptar"): checked, numbered, printed and posted, and the
    // window reset for the next; a voucher numbered but not posted stays, locked, for the next
    // click to take up where it stopped.
    void CMDAceptar_Click();
    // "&Cancelar": the voucher in hand abandoned (another user's password first where the user
    // is barred; annulled on the fiscal printer when open there; a trace and the event mail
    // once it reached a total) and the window prepared for the next; with the customer search
    // open it only empties the customer, with no customer typed it closes the window. Also the
    // reset after every posting. A voucher held numbered gives its number back; one printed or
    // authorised is kept for Accept to post.
    void CMDCancelar_Click() override;
    // The voucher in hand as the posting reads it.
    SesionFacturacion::DatosPosteo DatosDelComprobante() const;
    bool ComprobanteRetenido() const { return m_confirmacion->Retenido(); }
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    SesionFacturacion::Cabecera Leo() const override;
    void Muestro(const SesionFacturacion::Cabecera &c) override;
    const Campos::Tabla &CamposPropios() const override { return *m_datos; }
    void PreparoConsultas();
    void ConsultaPedidos(const char *tipo);
    // The code chosen: its suggested branch, its row read and the document boxes it leaves.
    void CambioCodigo();
    void AplicoCajas(const SesionFacturacion::Cajas &cajas);
    SesionFacturacion::Cajas CajasActuales() const;
    void CaptionsDelPais();
    void CaptionsDeLaInstalacion();
    // The items and totals tabs, after the header data.
    void PreparoPestanias();
    void CambioPestania(int pestania);
    // The totals panel as the lines left it; a positive subtotal freezes the header data the
    // lines depend on.
    void MuestroTotales();
    SesionFacturacion::DialogosConfirmacion dialogosPropios();

    std::unique_ptr<Campos::Tabla> m_datos;
    QLabel *LabelX;
};
