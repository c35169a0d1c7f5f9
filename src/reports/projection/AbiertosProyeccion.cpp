#include "AbiertosProyeccion.h"

#include "RutinasDorselCredito.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"

#include <cmath>

namespace AbiertosProyeccion {

std::optional<Comprobante> Califico(const Fila &f, const Reglas &r)
{
    const double propio = f.moneda == QLatin1String("E")
                              ? RutinasGenerales::RedondeoDosDecimales(f.saldoME)
                              : RutinasGenerales::RedondeoImportes(f.saldoML);
    const QString codigo = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + f.codAplicado);
    const QString clase = codigo.mid(15, 2);
    const bool valido = r.conSigno ? !codigo.mid(59, 1).trimmed().isEmpty() : !codigo.isEmpty();
    if ((!r.sucursal.isEmpty() && f.cabeza.left(4) != r.sucursal) || propio == 0 ||
        std::abs(propio) < r.saldosMayores || !valido ||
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
    a.documentado = clase == r.documentada;
    c.condicion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + f.condicion);
    a.baseVencimiento = c.condicion.mid(36, 1) == QLatin1String("S");
    RutinasSarvel::LeoCuotasCondicion(f.condicion, a.dias, a.cuotas);
    return c;
}

void Sumo(Comprobante &c, const Fila &g, const Reglas &r)
{
    const QString otro = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + g.codAplicado);
    if (g.condicion.isEmpty() || g.vencimiento == g.emision || otro.isEmpty() ||
        otro.mid(15, 2) == r.sinCuotas)
        return;
    const int signo = otro.mid(59, 1) == QLatin1String("-") ? -1 : 1;
    c.abierto.total =
        RutinasGenerales::RedondeoDecimales(c.abierto.total + g.total * signo, qint16(r.decimales));
}

} // namespace AbiertosProyeccion
