#pragma once

#include "ArregloLineas.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <array>
#include <optional>

class ControlDeLista;
class Recordset;

// The services the credit check needs of the folders above this one: a supervisor's approval
// through the password prompt and the mail of an audited event. The security folder installs
// them at start; with none installed nobody approves and nothing is mailed.
namespace ServiciosCredito {

class Interfaz
{
public:
    virtual ~Interfaz() = default;
    // The user who approved a credit excess in the context ("F", "M", "P", "C"); nothing when
    // the prompt was cancelled.
    virtual std::optional<QString> AprueboExceso(const QString &contexto) = 0;
    // The notification mail of an audited event; its failures stay there.
    virtual void EnvioCorreoEvento(const QString &codigo, const QString &texto) = 0;
};

void instalar(Interfaz *interfaz);

} // namespace ServiciosCredito

// The current accounts shared by the customer and supplier windows: live applications, the
// subledger date of a settled supplier voucher, a customer's balances and the cheques that
// still carry his risk, the credit check, the instalments of a payment condition and the
// currencies of a collection or payment. The side is "P" for a supplier, anything else a
// customer.
namespace RutinasSarvel {

// True when the voucher has application rows; also when they cannot be read (the change is
// then refused).
bool TieneAplicaciones(const QString &lado, const QString &tercero, const QString &nroInterno,
                       const QString &codigo);
// Whether a current-account row (the recordset's current row) may be treated as free of
// applications: never a cancelled one; always an application row; a head row when all its
// applications are cancelled or there are none. False when the rows cannot be read.
bool VerificoSinAplicaciones(const QString &lado, const Recordset &fila);
// Whether a voucher (the current row of CTACLICOMP or CTAPROCOMP) may be changed: not when
// cancelled, nor when its head row has live applications.
bool VerificoComprobanteLibre(const QString &lado, const Recordset &comprobante);

// Up to 42 instalments of the condition in places 1 to 50 (place 0 unused): days and shares. A
// condition without rows is one instalment of share 1 at 0 days.
void LeoCuotasCondicion(const QString &condicion, std::array<float, 51> &dias,
                        std::array<double, 51> &cuotas);

} // namespace RutinasSarvel

namespace RutinasDorsel {

// A supplier application row, as the ledger's record class holds it.
struct AplicacionProveedor
{
    QString PROVEEDOR;
    QString CABEZA;
    QString CODCABEZA;
    QString APLICADO;
    QDate FECCONTAB;
};
// Dates the settled voucher in its subledger with the application's accounting date when both
// fall in one month and the voucher's balance is zero. False when the update fails.
bool AsignoFechaSubdiario(const AplicacionProveedor &aplicacion);

void CalculoSaldoCliente(const QString &cliente, double &saldoML, double &saldoME);
// The statement that sums `columna` of the customer's account rows in `moneda` ("L" or "E"),
// the customer named as ValoresCliente names him; the values it binds are added to `valores`.
QString SaldoCliente(const char *columna, const char *moneda, const QString &cliente,
                     QVariantList &valores);
// The customer's cheques and values that still carry his risk at the date (today when not
// valid, which is then set), as the company's four values options say.
void CalculoValoresCliente(const QString &cliente, QDate &fecha, double &valoresML,
                           double &valoresME);
// The statement that sums `columna` of those values in `moneda` ("L" or "E") for the customer
// that `cliente` names: a marker the caller binds, or a column of an outer statement this one
// stands in as a subquery. The values it binds are added to `valores`.
QString ValoresCliente(const char *columna, const char *moneda, const QString &cliente,
                       const QDate &fecha, QVariantList &valores);
// Both of the above, unless the customer is occasional, has no limit or the company controls
// no credit; then the outputs are left as they were.
void CalculoSaldosCredito(const QString &cliente, double limite, const QString &opcionCredito,
                          double &saldoML, double &saldoME, QDate &fecha, double &valoresML,
                          double &valoresME);

// The credit check of a voucher: 6 to go on, 7 to stop. Within the limit it asks nothing;
// above it the user decides (approval "N") or a supervisor approves, and the event of the
// context is mailed.
struct ExposicionCredito
{
    double saldoML = 0;
    double saldoME = 0;
    double valoresML = 0;
    double valoresME = 0;
};
int ControloCredito(const QString &monedaComprobante, double limite,
                    const ExposicionCredito &exposicion, double cotizacion, double importe,
                    const QString &aprobacion, const QString &cliente, const QString &contexto);

// "E" when the entry window's values (cell 0 the code, 3 the currency, 4 the amount) are all in
// foreign currency, else "L".
QString DeterminoMonedaValores(const ArregloLineas &valores);
// Remembers the two currencies last used with a voucher code's funds key.
bool GraboMonedasCodigo(const QString &claveFondos, const QString &monedas);
// The currencies, each with its rate on the date (the second rate when asked for with 2) and
// that rate multiplied by the factor.
void CargoComboMonedas(ControlDeLista &combo, const QString &fecha, double factor, int cotizacion);

// The credit-invoice state of a customer voucher that does not settle at once: the customer's
// "S" or "V", and "S" for a "V" customer's voucher due more than 30 days after its issue for a
// total (local currency) above the general data's minimum; "N" otherwise.
QString EstadoFacturaCredito(const QString &generaFC, int signoSaldo, const QDate &emision,
                             const QDate &vencimiento, double totalLocal);

} // namespace RutinasDorsel
