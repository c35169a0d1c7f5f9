#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class ArregloLineas;
struct RegistroListado;

// The customer vouchers of a period by issue date: by date and code ("F") or code and date
// ("C"), each voucher a debit or a credit of the account in local and foreign currency, from the
// vouchers or, detailed, from every row of the account ledger, with the voucher's suggested
// entry under it when asked (only the unbalanced ones, if so asked); the retentions customers
// made on their payments ("R"), by receipt or certificate date; and the gross-income
// perceptions charged ("P"); and the lines of the entries the vouchers suggest ("I"), by account
// and cost centre or business area and date. Nothing is written.
namespace ListadosNovedadesClientes {

inline const QString kTitulo = QStringLiteral("Novedades");

// The detail level goes from 1 to 6: from 3 on a line per voucher, from 4 the inner group's
// totals, from 5 the next group's; the general total always.
struct Pedido
{
    QString tipo = QStringLiteral("F"); // "F", "C", "I", "R" or "P"
    bool detallado = false;             // F and C: from the account ledger's rows
    // R: "R" by the receipt's date, "E" the certificate's; I: "I" account and cost centre, "C"
    // cost centre and account, "M" account and business area, "A" business area and account.
    QString orden = QStringLiteral("R");
    QString moneda = QStringLiteral("1"); // "1" the voucher's own currency, "2" both
    QString desdeCliente, hastaCliente;   // as completed (`Completo`)
    QDate desde, hasta;
    QString sucursal; // empty: every branch
    QString usuario = QStringLiteral("Todos");
    QStringList codigos; // the voucher codes chosen; none lists nothing
    QString leyendaCodigos = QStringLiteral("Todos");
    QStringList retenciones;          // R: the retention types chosen; none lists nothing
    QString desdeCuenta, hastaCuenta; // I: the accounts, as completed
    QString desdeCentro, hastaCentro; // I: the cost centres or business areas, the same
    bool listaImputaciones = false;   // F and C: each voucher's entry under it
    bool sinBalanceo = false;         // with it: only vouchers whose entry does not balance
    int nivel = 6;

    // The ranges as the listing reads them: the lower bound trimmed, the upper one trimmed and
    // filled with "z" to the code's length, so that an empty one has no bound.
    void Completo();
};

// The caption of each type, as the window offers it.
QString Caption(const QString &tipo);

// Adds the amount to the summary row of the retention type (for "B", the first row of the
// jurisdiction or still without one, which takes it); the row's name, empty when none took it.
QString AcumularRetencion(ArregloLineas &tabla, const QString &tipo, const QString &jurisdiccion,
                          double importe);
// Adds the amount to the province of the code; its name, empty when there is none.
QString AcumularPercepcion(ArregloLineas &provincias, const QString &jurisdiccion, double importe);

// Prints on the opened output, asking `cancelo` before each row, and ends the output (dropped
// when no row was listed, it was cancelled or aborted). True when it printed anything and ran
// to its end or to the last page asked for.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo = {});

// The entry lines the imputation listing holds at the most, and what it says beyond them.
inline constexpr int kMaximoImputaciones = 20001;
inline const QString kSinLugar =
    QStringLiteral("Insuficiente Lugar en Vector Interno. Seleccione un Rango menor.");

} // namespace ListadosNovedadesClientes
