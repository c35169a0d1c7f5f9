#pragma once

#include "ComprobantePendiente.h"
#include "GrabacionComprobante.h"
#include "ServiciosImpresionFactura.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ClsCtacliWSFE;

// The acceptance of a wholesale voucher apart from its window: the checks, the data still
// missing, the number in one of five ways, the electronic authorisation, the print, the
// payment of a cash sale and the posting. Nothing numbered or authorised is lost: where the
// voucher gets its number, one short transaction also writes a pending row that holds the
// voucher as it stands; the posting deletes that row in its own transaction, so that a crash
// at any point leaves the row for the next opening to resume, and two workstations never post
// the same one. A voucher numbered but not posted stays with its confirmation, which takes it
// up at the first step not done.
namespace SesionFacturacion {

// True when a row has an article and a quantity other than 0.
bool ControlaQueHayaItems(const LineasComprobante &lineas);

// The first serial typed in two rows of one article: rows taken in entry order, the first
// pair found has the smallest second row. Nothing when none repeats.
struct SerieRepetida
{
    QString serie;
    int fila = 0;     // the earlier row (i)
    int repetida = 0; // the row the serial repeats in (j)
};
std::optional<SerieRepetida> BuscoSerieRepetida(const LineasComprobante &lineas);

// The rows in the order they print and travel in the authorisation request: by article code
// ("N"), description ("D"), equivalence code ("E") or entry, as the general data say; a batch
// invoice that accumulates articles by article, dispatch and lot ("A").
std::vector<int> OrdenoItems(const LineasComprobante &lineas, const QString &orden);

// How the voucher gets its number.
enum class ModoNumeracion {
    Fiscal,      // the fiscal printer gives it when it prints
    TomadoAhora, // the next number of the numbering row, before printing
    Pedido,      // asked in the suggested-numbering dialog before printing
    AlImprimir,  // the print run takes it
    Tecleado     // a code without a format: typed in the suggested-numbering dialog
};
ModoNumeracion ModoDeNumeracion(const QString &formato, bool impresoraFiscal,
                                const QString &preimpresa, const QString &tipoComprobante,
                                const QString &pais, const QString &pideNumero);

// The numbering row of the voucher: "SI091" + kind + branch + letter.
QString ClaveNumeracion(const DatosPosteo &d);

// The electronic authorisation of the voucher by the tax authority's service (the export one
// for letters "E" and "Z"), its code, expiry and observations then in the confirmation. `motivo`
// takes the observations; `rechazado` tells a refusal from a service that did not answer.
bool ObtenerCAE(DatosPosteo &d, QString &motivo, bool &rechazado);
// The request record filled as both services take it.
void LlenoPedidoCAE(const DatosPosteo &d, ClsCtacliWSFE &registro);
// A voucher numbered by hand registered for its authorisation later.
void RegistroWSFE(const DatosPosteo &d);

// The dialogs the acceptance shows, each answered by the window (or a test); an empty one
// asks nothing and takes the values as they are.
struct DialogosConfirmacion
{
    // Installation "DEZU": the carrier of a delivery note (name, document, chassis and
    // semi-trailer), edited in place.
    std::function<void(std::array<QString, 4> &transporte)> PidoTransporte;
    // The occasional customer's data and, with context "CE", the delivery address.
    std::function<void(DatosPosteo &, const QString &contexto)> PidoDatosOcasional;
    // The voucher's comment, edited in place.
    std::function<void(QString &comentario)> PidoComentario;
    // Installation "TOLN": the client comment dialog's nine header and nine footer lines of an
    // export voucher, edited in place.
    std::function<void(std::array<std::array<QString, 9>, 2> &lineas)> PidoComentarioExportacion;
    // Installation "BEFU": the client dialog's nine lines printed at the voucher's foot, edited
    // in place.
    std::function<void(std::array<QString, 9> &lineas)> PidoComentarioPie;
    // The suggested-numbering dialog: kind, letter, branch, group, counter slot and whether it
    // offers the page count; the branch and number chosen (12) and the last number of a range,
    // or nothing when cancelled.
    struct NumeroElegido
    {
        QString numero, hasta;
    };
    std::function<std::optional<NumeroElegido>(const DatosPosteo &, bool paginas)> PidoNumero;
    // Installation "GISP": the number taken shown until the user accepts it (true) or cancels
    // it, which gives it back.
    std::function<bool(const DatosPosteo &)> ConfirmoNumero;
    // The number display while the authorisation is asked ("Solicitando el CAE y enviando el
    // mail, espere ..."), and its closing.
    std::function<void(const DatosPosteo &)> MuestroNumero;
    std::function<void()> CierroNumero;
    // The printed-voucher authorisation code and its expiry, asked with the date given.
    std::function<void(DatosPosteo &, const QDate &fecha)> PidoCai;
    // The payment of a cash sale, into the voucher's payment; false when the dialog was not
    // accepted.
    std::function<bool(DatosPosteo &)> PidoCobro;
    // A supervisor's approval of the operation given of the window's area (at the counter "INC",
    // a credit-note amount taken as payment by a user barred from it); false when refused.
    std::function<bool(const QString &operacion)> ApruebaSuperior;
};

// How a run of the acceptance ended.
enum class FinConfirmacion {
    Detenida,    // a check or a dialog stopped it; nothing is taken, the window stays open
    Registrada,  // posted: the window is reset for the next voucher
    Retenida,    // numbered (printed, authorised) but not posted: the voucher stays, locked
    SoloCancelar // the fiscal printer failed: the voucher can only be cancelled
};

class ConfirmacionFactura final
{
public:
    // `variante` the window's: the counter's checks its header, its payment tab and its funds
    // accounts before the number, and keeps its vouchers pending under its own origin; the
    // batch run's asks nothing but the payment (before the number) and keeps its own origin.
    ConfirmacionFactura(ServiciosImpresionFactura impresion, DialogosConfirmacion dialogos,
                        Variante variante = Variante::Mayorista);
    ~ConfirmacionFactura();

    // The run from the first step not done. While a voucher is held, `d` is replaced by the
    // voucher as it was numbered: what was numbered, authorised or printed is not changed.
    FinConfirmacion Confirmo(DatosPosteo &d);
    // The step the voucher in hand reached: none while no number was taken.
    bool Retenido() const { return m_etapa != Etapa::Libre; }
    // The voucher held let go.
    void Suelto();
    // Cancel on the voucher in hand. One only numbered gives its number back with its pending
    // row and is let go; one whose authorisation went unanswered is asked again, and only a
    // refusal gives its number back; one printed or authorised has used its number, so it
    // stays held for the next Accept to post, and the user is told. True when nothing is held
    // any longer.
    bool Cancelo(const QString &titulo);
    // The focus the last stop asked for, and the tab first; empty for the Accept button.
    const QString &Foco() const { return m_foco; }
    int Pestania() const { return m_pestania; }

    // The pending rows any workstation left whose owner is gone (its window closed, its program
    // ended or crashed), one taker at a time; a row a live confirmation holds, here or on
    // another workstation, is left alone. A voucher only numbered
    // gives its number back while its counter still holds it; one whose authorisation was
    // asked is asked again for the same number, and only a refusal gives it back; one that
    // waits for its payment takes it in `dialogos.PidoCobro` or stays; one not printed yet is
    // printed through `impresion` first; every other is posted as it was left. What was posted
    // and what stays is told; how many were posted.
    static int ReanudoPendientes(const DialogosConfirmacion &dialogos = {},
                                 const ServiciosImpresionFactura &impresion = {},
                                 Variante variante = Variante::Mayorista);

private:
    enum class Etapa { Libre, Numerado, Autorizado, Impreso, ConFacturasCredito, ConCai, Cobrado };
    bool controlo(DatosPosteo &d);
    // The counter's payment tab: the cash a zero-balance sale leaves to fill or the change it
    // takes back, what was not collected, the credit-note amount of a barred user; the payment
    // then taken from it. False when the run stops.
    bool cobroMostrador(DatosPosteo &d);
    bool mostrador() const { return m_variante == Variante::Mostrador; }
    bool batch() const { return m_variante == Variante::Batch; }
    // The counter's and the batch run's checks before the number: every article still there,
    // the payment taken by `cobro`, the funds accounts its movement needs.
    bool articulosYFondos(DatosPosteo &d, const std::function<bool(DatosPosteo &)> &cobro);
    bool controloBatch(DatosPosteo &d);
    // The tab of the items grid: the counter's first, after the wholesale window's header.
    int pestaniaItems() const { return mostrador() ? 0 : 1; }
    void pidoDatos(DatosPosteo &d);
    // False when the run stops; `fin` then holds how.
    bool numero(DatosPosteo &d, ModoNumeracion modo, FinConfirmacion &fin);
    bool imprimo(DatosPosteo &d, ModoNumeracion modo, FinConfirmacion &fin);
    // Whether a delivery note prints with the invoice, and its number where it is taken before
    // printing; false when the run must end.
    bool remitoConFactura(DatosPosteo &d);
    // The number taken given back with its pending row; false (the voucher then held) when
    // either cannot be written.
    bool devuelvo(DatosPosteo &d);
    // The electronic authorisation of the number taken; a refusal gives the number back.
    bool autorizo(DatosPosteo &d, FinConfirmacion &fin);
    void armoCodigoBarras(DatosPosteo &d);
    void pidoCai(DatosPosteo &d);
    void umbralesPercepcion(DatosPosteo &d);
    ComprobantePendiente::Datos filaPendiente(const DatosPosteo &d, const QString &clave,
                                              int casilla, const QString &estado) const;
    bool actualizoPendiente(const DatosPosteo &d, const QString &estado);
    // The voucher printed kept in its pending row (with the counter raised to the fiscal
    // printer's number); retried by the next Accept until it is written.
    bool guardoImpreso(DatosPosteo &d, ModoNumeracion modo);
    FinConfirmacion registro(DatosPosteo &d);
    // The voucher's pending row found gone: told, and the voucher let go.
    void otroPuesto(const DatosPosteo &d);
    // How a run that stopped ends: the voucher held as it stands, or let go when another
    // window posted it.
    FinConfirmacion termino(const DatosPosteo &d, FinConfirmacion fin);
    FinConfirmacion detengo(const char *foco = nullptr, int pestania = -1);

    ServiciosImpresionFactura m_impresion;
    DialogosConfirmacion m_dialogos;
    Etapa m_etapa = Etapa::Libre;
    DatosPosteo m_retenido;
    Variante m_variante;
    ComprobantePendiente m_fila;
    QString m_control; // the control row the print wrote
    QString m_clave;   // the numbering row the number came from, as resolved
    int m_casilla = 1;
    bool m_prorrateo = false;
    bool m_impresoGuardado = false;
    // Its authorisation asked (and perhaps granted): the number goes back only on a refusal.
    bool m_solicitado = false;
    bool m_registradoPorOtro = false;
    QString m_foco;
    int m_pestania = -1;
};

} // namespace SesionFacturacion
