/*
 * Selects the open vouchers that enter a projection and prepares their amounts and due dates.
 * `Columnas` gives the columns of the statement, `LeoFila` reads a row by position, `Califico`
 * rejects it or makes a `Comprobante` of it, and `Sumo` adds the total of a further row to one
 * already made. The rules come in `Reglas`, and the codes and conditions are looked up in the
 * general tables.
 */
#include "AbiertosProyeccion.h"

#include "Recordset.h"
#include "RutinasDorselCredito.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"

#include <cmath>

namespace AbiertosProyeccion {

// The order is a contract with `LeoFila`, which reads positions 0 to 12; these columns must come
// first in the statement. The prefix is put before each name as given, so it brings its own dot.
QString Columnas(const QString &prefijo)
{
    QStringList columnas{
        QStringLiteral("CABEZA"),     QStringLiteral("CODCABEZA"),  QStringLiteral("CODAPLICAD"),
        QStringLiteral("CONDCOMPRA"), QStringLiteral("FECEMISION"), QStringLiteral("NROREAL"),
        QStringLiteral("FECVENC"),    QStringLiteral("MONEDAORIG"), QStringLiteral("LETRA"),
        QStringLiteral("TOTALML"),    QStringLiteral("SALDOML"),    QStringLiteral("TOTALME"),
        QStringLiteral("SALDOME")};
    for (QString &c : columnas)
        c.prepend(prefijo);
    return columnas.join(QLatin1Char(','));
}

Fila LeoFila(const Recordset &rst, bool local, int decimales)
{
    Fila f;
    f.cabeza = rst.Fields(0).toString();
    f.codCabeza = rst.Fields(1).toString();
    f.codAplicado = rst.Fields(2).toString().trimmed();
    f.condicion = rst.Fields(3).toString().trimmed();
    f.emision = rst.Fields(4).toDate();
    f.nroReal = rst.Fields(5).toString().trimmed();
    f.vencimiento = rst.Fields(6).toDate();
    f.moneda = rst.Fields(7).toString().trimmed();
    f.letra = rst.Fields(8).toString().trimmed();
    // Both balances are kept unrounded because `Califico` judges the voucher in its own currency,
    // whatever the listing's.
    f.saldoML = rst.Fields(10).toDouble();
    f.saldoME = rst.Fields(12).toDouble();
    f.total = RutinasGenerales::RedondeoDecimales(rst.Fields(local ? 9 : 11).toDouble(),
                                                  qint16(decimales));
    f.saldo = RutinasGenerales::RedondeoDecimales(local ? f.saldoML : f.saldoME, qint16(decimales));
    return f;
}

std::optional<Comprobante> Califico(const Fila &f, const Reglas &r)
{
    // The limits apply to the balance in the voucher's currency. With `saldosMayores` 100, a
    // balance of -150 passes if `anticipos` is set, while -50 is left out either way.
    const double propio = f.moneda == QLatin1String("E")
                              ? RutinasGenerales::RedondeoDosDecimales(f.saldoME)
                              : RutinasGenerales::RedondeoImportes(f.saldoML);
    const QString codigo = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + f.codAplicado);
    const QString clase = codigo.mid(15, 2);
    // With `conSigno` the code must also carry a sign at position 59; without it, being in the
    // table is enough.
    const bool valido = r.conSigno ? !codigo.mid(59, 1).trimmed().isEmpty() : !codigo.isEmpty();
    if ((!r.sucursal.isEmpty() && f.cabeza.left(4) != r.sucursal) || propio == 0 ||
        (propio < 0 && !r.anticipos) || std::abs(propio) < r.saldosMayores || !valido ||
        (r.cuentas == QLatin1String("D") && clase != r.documentada) ||
        (r.cuentas == QLatin1String("C") && clase == r.documentada))
        return std::nullopt;
    Comprobante c;
    c.codigo = codigo;
    c.totalPropio = f.total;
    ProyeccionSaldos::Abierto &a = c.abierto;
    a.total = f.total;
    a.saldo = f.saldo;
    a.emision = f.emision;
    a.vencimiento = f.vencimiento;
    a.documentado =
        clase == r.documentada ||
        (r.ambosDocumentados && (clase == QLatin1String("DA") || clase == QLatin1String("DC")));
    c.condicion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + f.condicion);
    a.baseVencimiento = c.condicion.mid(36, 1) == QLatin1String("S");
    RutinasSarvel::LeoCuotasCondicion(f.condicion, a.dias, a.cuotas);
    // A single instalment for the whole amount gets its real due date: issued on 10 March with 30
    // days, 9 April, or counted from the due date when the condition says "S". It relies on
    // `documentado`, `baseVencimiento` and the plan being set above. The share is a double, hence
    // the tolerance.
    if (r.unaCuotaEnSuPlan && !a.documentado && std::abs(a.cuotas[1] - 1.0) < 1e-9 &&
        r.sinCuotas.contains(clase))
        a.vencimiento = (a.baseVencimiento ? f.vencimiento : f.emision).addDays(qint64(a.dias[1]));
    return c;
}

void Sumo(Comprobante &c, const Fila &g, const Reglas &r)
{
    const QString otro = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + g.codAplicado);
    if (g.condicion.isEmpty() || g.vencimiento == g.emision ||
        (otro.isEmpty() && !r.sinCodigoSuma) || r.sinCuotas.contains(otro.mid(15, 2)))
        return;
    // Anything but "-" adds, including a code not found when `sinCodigoSuma` lets it in. A total
    // of 1000 and a row of 200 with "-" leave 800; the balance and `totalPropio` do not change.
    const int signo = otro.mid(59, 1) == QLatin1String("-") ? -1 : 1;
    c.abierto.total =
        RutinasGenerales::RedondeoDecimales(c.abierto.total + g.total * signo, qint16(r.decimales));
}

} // namespace AbiertosProyeccion
