#pragma once

#include <QList>
#include <QString>

#include <functional>

struct EstadoOrdenPago;

// The vouchers a payment order pays, without the window: the checks a voucher passes to enter
// the order, the loads of several at once (chosen in the supplier-movements picker, or every
// unpaid one), the removal of them all, and a voucher's row written from the voucher-to-pay dialog.
// The two arrays are the state's; each change is followed by the window's recomputation.
namespace ComprobantesOrdenPago {

// The messages and Yes/No questions (No the default) of the checks, titled by the window.
struct Avisos
{
    std::function<void(const QString &texto)> informo;
    std::function<bool(const QString &texto)> pregunto;
};

// A voucher named by its internal number (branch and number) and its code.
struct Candidato
{
    QString cabeza, codigo;
};

// The answer of the voucher-to-pay dialog, with the voucher's balances as the dialog read them
// (none for an amount on account).
struct Respuesta
{
    QString codigo, descripcion, sucursal, numero, moneda, codCabeza, nroReal, monedaOrigen;
    QString letra, clase;
    double importe = 0, sujeto = 0, ivaContenido = 0, retconspor = 0, retcons = 0, retconsarq = 0,
           total = 0, cotizacion = 0;
    double saldoML = 0, saldoME = 0;
};

// The last row a grid of the order may hold is row 400 (rows 0 to 400).
int UltimaFila();
int PrimeraLibre(const EstadoOrdenPago &estado);
// A voucher's number as the messages name it.
QString NumeroCorto(const QString &cabeza);

// The other transitory orders that already pay the voucher, one question each: true to go on.
bool OtrasTransitorias(const EstadoOrdenPago &estado, const QString &cabeza, const QString &codigo,
                       const Avisos &avisos);
// A letter-M voucher raises the order's flag; another letter is refused while it is up.
bool ReglaLetra(EstadoOrdenPago &estado, const QString &letra, const Avisos &avisos);

// Every unpaid voucher of the supplier, approved ones only when the user may pay no other.
QList<Candidato> Impagos(const EstadoOrdenPago &estado);
// The candidates loaded from the first free row, each through its checks and read from its
// account head and its voucher; one that is not there is skipped. The load stops at the limit.
void CargoVarios(EstadoOrdenPago &estado, const QString &codRetGan,
                 const QList<Candidato> &candidatos, const Avisos &avisos);
void EliminoTodos(EstadoOrdenPago &estado);
// The row's voucher balances as its account holds them now, kept with the row as loaded (a
// transitory order's rows, read back); nothing when its head is not there.
void TomoSaldo(EstadoOrdenPago &estado, int fila);
// The dialog's answer into the row: false, nothing written, when a check refuses it. A row
// modified keeps the balances of its loading unless it now names another voucher.
bool Escribo(EstadoOrdenPago &estado, int fila, bool nueva, const Respuesta &respuesta,
             const Avisos &avisos);

} // namespace ComprobantesOrdenPago
