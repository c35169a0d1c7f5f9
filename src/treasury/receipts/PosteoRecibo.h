#pragma once

#include "ClsClientes.h"
#include "ClsCuentaCorriente.h"
#include "ClsVendedor.h"
#include "RutinasSarvelDiferenciaCambio.h"
#include "SesionRecibo.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class AsientoFondos;

// A receipt as its confirmation hands it to the postings: the session entered, the single
// fields of the cash, deposit and retentions tabs, and what the confirmation worked out (its
// number, totals, counts, weighted due date and the control row of its print).
struct ReciboAceptado
{
    SesionRecibo sesion;

    // The window's single fields.
    SesionRecibo::Efectivo efectivo;
    QString banco;               // the deposit's bank code
    QString valorDeposito;       // the value code chosen for the deposit
    QString comprobanteDeposito; // the deposit's document number
    QDate fechaDeposito;
    QString sucursalOP, numeroOP; // the customer's payment order of the retentions
    QDate fechaOP;
    QString moneda1, moneda2;             // the codes of the two other currencies chosen
    QString nombreMoneda1, nombreMoneda2; // and their items as the boxes show them
    QString nombreBanco;                  // the deposit's bank item as its box shows it
    QString conceptoEfe;                  // the cash-flow concept of the header
    QString sucursalCombo;                // the text of the header's branch box
    QString concepto;                     // the receipt's concept
    QString clienteTipeado;               // the customer code as typed
    QString titulo;

    // What the confirmation works out.
    QString numero; // eight digits; the internal number is the branch followed by it
    QString control;
    double totalAplicado = 0, totalValores = 0, totalOtros = 0;
    int cantidadComprobantes = 0, cantidadItems = 0;
    QDate vencimiento, entrega;
    // The notes of the receipt already printed and completed, each its code and internal
    // number, so that a print resumed does not print them again.
    QStringList notasHechas;

    QString Interno() const { return sesion.SucursalRecibo + numero; }
    // The other means (cash in both currencies and the two other currencies), each converted
    // term rounded, in local currency.
    double OtrosMedios() const;
    // The deposit in local currency.
    double DepositoML() const;
};

// The first voucher the receipt applies whose balance in the account is no longer the one its
// row was loaded with (another workstation collected it meanwhile); empty when there is none.
// Read without locks, for the confirmation to refuse before anything is numbered.
QString ComprobanteCobradoPorOtro(const SesionRecibo &s);

// A receipt voided after its number was printed, recorded as annulled in the customer's
// account: its voucher row and its head row with no amounts, dated annulled on its issue date,
// so that the printed number is accounted for. Inside the caller's transaction; false when a
// row cannot be written (told by the record class).
bool GraboReciboAnulado(const ReciboAceptado &r);

// The three postings of a confirmed receipt, each run inside the confirmation's transaction and
// answering False at the first row that cannot be written (the writer has shown why): the
// customer account (an application row per voucher or the advance head, the commissions, the
// exchange-difference notes, the receipt's voucher row, the credit invoices, the retentions),
// the fund movement (header, debit lines per means, credit lines per voucher, the values in
// portfolio, the customer documents received, the rounding) and the discount notes.
class PosteoRecibo final
{
public:
    explicit PosteoRecibo(ReciboAceptado &recibo);

    // The questions of the exchange notes the customer account's posting will write, asked
    // before it opens its transaction, voucher by voucher as its rows will meet them.
    static RutinasSarvel::RespuestasDiferencia PreguntoDiferencias(const ReciboAceptado &r);
    // With the answers asked before: a note nobody was asked about writes nothing and answers
    // False (`respuestas.Falto()`).
    bool GraboCuentaCorriente(RutinasSarvel::RespuestasDiferencia &respuestas);
    // Whether the fund movement the receipt would post balances, worked out from the same
    // lines the posting writes, before anything is numbered or written.
    bool FondosBalancean();
    bool GraboFondos();
    bool GraboNotasDescuento();

    // The collection commission of one voucher row added to its application row and to the
    // receipt's voucher row.
    void CalculoComisionCobranza(int fila, ClsCtacli &aplicacion);

    const ClsCtaclicomp &ComprobanteRecibo() const { return m_recibo; }
    // The voucher whose balance, read locked, is no longer the one its row was loaded with:
    // another workstation collected it meanwhile. Empty unless the posting stopped for that.
    const QString &CobradoPorOtro() const { return m_cobradoPorOtro; }
    // The fund movement's messages for the user (a blank funds account, an unbalanced entry),
    // kept to be shown once the posting's transaction has ended.
    const QStringList &Avisos() const { return m_avisos; }

private:
    struct Linea;
    // An application row built as the posting writes it, its row in the receipt, whether its
    // head was found and the head's balances before it; false stops the walk.
    using Aplicacion =
        std::function<bool(ClsCtacli &a, int fila, bool hallada, double saldoML, double saldoME)>;
    // Every application row of the receipt in order, the advance's own head when it applies
    // nothing, each handed to `aplicacion`; the heads read locked when `posteo`. False at a
    // read that fails, a head collected by another workstation meanwhile, or when
    // `aplicacion` answers false.
    bool recorroAplicaciones(bool posteo, const Aplicacion &aplicacion);
    Linea debito(double local, double extranjero, int casilla, const QString &tipo) const;
    // The default accounts of the customer in the slots the receipt left blank.
    void preparoCuentas();
    // Every line of the fund movement in order, each handed to `linea` with the row of the
    // values it comes from (-1 for the others); false as soon as `linea` answers false.
    bool recorroLineas(const std::function<bool(Linea &, int)> &linea);
    // The movement's header, its lines with the values and documents they bring, and the
    // rounding, through `asiento`.
    bool grabo(AsientoFondos &asiento);
    bool documentoCliente(int fila);
    QString cuenta(int casilla) const;
    QString centro(int casilla) const;
    QString area(int casilla) const;

    ReciboAceptado &m_r;
    ClsVendedor m_vendedor;
    ClsCtaclicomp m_recibo;
    ClsClientes m_cliente;
    int m_signo = 1;
    double m_comisionPendiente = 0;
    QString m_cobradoPorOtro;
    QStringList m_avisos;
};
