/*
 * Reads an analysis of the coded table into limit dates and sorts the unpaid instalments of a
 * voucher among them. A caller first fills a `Cubetas` with LeoCubetas and then passes it, with
 * one voucher at a time, to Reparto or AlgunaCuotaEnTermino. Both of these work on the same list
 * of pending instalments, so they agree on what is still owed, but they may count the due dates
 * differently. Nothing is kept between calls, and the arrays are used from element 1, element 0
 * staying empty.
 */
#include "ProyeccionSaldos.h"

#include "Recordset.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"

#include <cmath>

namespace ProyeccionSaldos {

namespace {

double redondeo(double v, int d)
{
    return RutinasGenerales::RedondeoDecimales(v, qint16(d));
}

bool antiguedad(const QString &tipo)
{
    return tipo == QLatin1String("A");
}

// The instalments of the base with the part paid taken off the first ones.
std::array<double, 51> cuotasPendientes(const Abierto &a, int decimales)
{
    // A balance above the total, or a negative one, is spread whole as it is, with no paid part to
    // take off.
    const double base = a.total < a.saldo || a.saldo < 0 ? a.saldo : a.total;
    std::array<double, 51> cuotas{};
    for (std::size_t k = 1; k < cuotas.size(); ++k)
        cuotas[k] = redondeo(base * a.cuotas[k], decimales);
    if (a.total > a.saldo && a.saldo >= 0) {
        // Total 300, balance 120, three instalments of 100: 180 is paid, so the first drops to 0,
        // the second to 20 and the third stays at 100.
        double pagado = redondeo(a.total - a.saldo, decimales);
        for (std::size_t k = 1; k < cuotas.size() && pagado > 0; ++k) {
            if (cuotas[k] >= pagado) {
                cuotas[k] = redondeo(cuotas[k] - pagado, decimales);
                pagado = 0;
            } else {
                pagado = redondeo(pagado - cuotas[k], decimales);
                cuotas[k] = 0;
            }
        }
    }
    return cuotas;
}

// The due date of instalment `k`: by the plan from its base date, or the voucher's own due date
// when it is documented or paid in one instalment.
QDate vencimientoCuota(const Abierto &a, std::size_t k, bool baseVencimiento)
{
    // The fractions are floating point, so a single instalment is recognised within a tolerance,
    // not by equality.
    const bool plazos = !a.documentado && std::abs(a.cuotas[1] - 1.0) > 1e-9;
    const QDate base = baseVencimiento ? a.vencimiento : a.emision;
    return plazos ? base.addDays(qint64(a.dias[k])) : a.vencimiento;
}

} // namespace

bool LeoCubetas(const QString &tipo, const QString &analisis, const QDate &referencia, Cubetas &c,
                const OpcionesCubetas &opciones)
{
    c = {};
    const QString familia = antiguedad(tipo) ? QStringLiteral("23") : QStringLiteral("22");
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   QStringLiteral("SI") + familia + QLatin1Char('1') +
                                       analisis.trimmed().leftJustified(2));
    // Known only once row "0" has been read, so that row has to come before the columns it
    // governs.
    bool meses = false;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Fields(0).toString();
        // Padded so that the fixed positions read below exist even when the stored text is short.
        const QString funcion = rst.Fields(1).toString().leftJustified(100);
        // The key prefix takes seven characters, so the eighth tells the heading row "0" from the
        // columns.
        if (clave.mid(7, 1) == QLatin1String("0")) {
            c.titulo = funcion.left(30).trimmed();
            meses = funcion.at(30) == QLatin1Char('S');
            continue;
        }
        // A column left empty in the analysis is a row of blanks.
        if (c.cantidad == 6 || funcion.left(3).trimmed().isEmpty())
            continue;
        int n = funcion.left(3).trimmed().toInt();
        if (!meses && n == 999 && opciones.todoElResto)
            n = 1999;
        // An aging looks back: 30 days become a limit 30 days before the reference date.
        if (antiguedad(tipo))
            n = -n;
        ++c.cantidad;
        c.rotulos[std::size_t(c.cantidad)] = funcion.mid(4, 16).trimmed();
        c.limites[std::size_t(c.cantidad)] = meses ? referencia.addMonths(n)
                                             : opciones.habiles && c.cantidad < 6
                                                 ? opciones.habiles(referencia, n)
                                                 : referencia.addDays(n);
    }
    return c.cantidad > 0;
}

std::array<double, 7> Reparto(const Abierto &a, const Cubetas &c, const QString &tipo,
                              int decimales)
{
    const std::array<double, 51> cuotas = cuotasPendientes(a, decimales);
    std::array<double, 7> cubetas{};
    for (std::size_t k = 1; k < cuotas.size(); ++k) {
        if (cuotas[k] == 0)
            continue;
        const QDate vence = vencimientoCuota(a, k, a.baseVencimiento);
        int cubeta = 0;
        // Aging limits run backward in time. With limits 31 May, 1 May and 1 April, an instalment
        // due 20 April goes to bucket 2, the farthest limit not before it. One due 10 June is
        // later than them all, and the second loop puts it in bucket 1.
        if (antiguedad(tipo)) {
            for (int b = c.cantidad; b >= 1 && cubeta == 0; --b)
                if (c.limites[std::size_t(b)] >= vence)
                    cubeta = b;
            for (int b = 1; b <= c.cantidad && cubeta == 0; ++b)
                if (c.limites[std::size_t(b)] <= vence)
                    cubeta = b;
        } else {
            // The nearest limit on or after the due date wins, so an instalment already overdue
            // lands in the first bucket.
            for (int b = 1; b <= c.cantidad && cubeta == 0; ++b)
                if (c.limites[std::size_t(b)] >= vence)
                    cubeta = b;
        }
        if (cubeta > 0)
            cubetas[std::size_t(cubeta)] =
                redondeo(cubetas[std::size_t(cubeta)] + cuotas[k], decimales);
    }
    return cubetas;
}

bool AlgunaCuotaEnTermino(const Abierto &a, const Cubetas &c, const QString &tipo, int decimales)
{
    const std::array<double, 51> cuotas = cuotasPendientes(a, decimales);
    for (std::size_t k = 1; k < cuotas.size(); ++k) {
        if (cuotas[k] == 0)
            continue;
        // The false sets aside the voucher's own `baseVencimiento`; a documented or
        // single-instalment voucher still answers with its due date.
        const QDate vence = vencimientoCuota(a, k, false);
        for (int b = 1; b <= c.cantidad; ++b) {
            const QDate &limite = c.limites[std::size_t(b)];
            if (antiguedad(tipo) ? vence >= limite : vence <= limite)
                return true;
        }
    }
    return false;
}

} // namespace ProyeccionSaldos
