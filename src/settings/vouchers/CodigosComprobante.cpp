#include "CodigosComprobante.h"

#include "NumerosYParametros.h"
#include "RutinasDorselDuplicados.h"
#include "TablasFilas.h"

#include <QStringList>

namespace CodigosComprobante {

namespace {

constexpr QLatin1String kPrefijo("SI121");

bool es(const QString &tipo, const char *tipos)
{
    return QString::fromLatin1(tipos).split(QLatin1Char(' ')).contains(tipo);
}

QString marca(bool valor)
{
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

QString opcion(const QString &valor)
{
    return valor.left(1).leftJustified(1, QLatin1Char(' '));
}

void pongo(QString &f, int posicion, int ancho, const QString &valor)
{
    f.replace(posicion - 1, ancho, valor.left(ancho).leftJustified(ancho, QLatin1Char(' ')));
}

} // namespace

Aplicables AplicablesDe(const QString &tipo, const QString &movimientoStock, const QString &pais,
                        bool subdiarioIva)
{
    Aplicables a{};
    a.estadoPedido = es(tipo, "FC NC RP RE DR FO");
    a.movimientoStock = es(tipo, "FC TQ ND NC RP RE DR VM AI VP FP DP CP RF FO");
    a.actualizaPPP = a.movimientoStock;
    a.actualizaUltimaCompra = es(tipo, "VM AI VP FP DP CP RF");
    a.costoSalida = es(tipo, "FC TQ ND NC RP RE DR VM AI VP FO");
    a.subdiarioIva = es(tipo, "FC TQ ND NC RC FP DP CP RF FF RR FO FN");
    a.subdiarioClientes = es(tipo, "FC TQ ND NC RC FP DP CP OP RF FF RR FO FN");
    a.diferenciaPrecio = es(tipo, "ND NC DP CP");
    a.grupoFacturas = es(tipo, "FC TQ ND NC FO");
    a.condicionVenta = a.grupoFacturas;
    a.estadisticas = es(tipo, "FC TQ ND NC RE FP DP CP RF FF FO FN");
    a.moneda = es(tipo, "FC TQ ND NC RC DC RP RE DR FP DP CP OP DA RF FR RR FD FO");
    a.asiento = es(tipo, "FC TQ ND NC RC DC RP RE DR VM AI VP FP DP CP OP DA BD CF DF RF FR RR "
                         "FD FO");
    a.imputacion = es(tipo, "FC TQ ND NC RC DC VM AI VP FP DP CP OP DA RF FF FR RR FD FO FN");
    a.comisionVentas = a.grupoFacturas;
    a.comisionCobranzas = es(tipo, "RC RR");
    a.fondosYValor = tipo == QLatin1String("BD");
    a.numeracionCertificados = tipo == QLatin1String("OP");
    a.noDiscriminaIva = pais == QLatin1String("P") && es(tipo, "FC NC ND TQ FP CP DP FO");
    const bool conIva = a.subdiarioIva && subdiarioIva;
    if (pais.trimmed().isEmpty())
        a.tipoDocumento = conIva && es(tipo, "FC TQ ND NC CP DP FP RF FF FN FO");
    else
        a.tipoDocumento = conIva && pais == QLatin1String("R");

    // The stock movement then decides the deposits and the three stock switches, whatever the
    // kind's own row said of the switches.
    const QString movimiento = a.movimientoStock ? movimientoStock : QStringLiteral(" ");
    if (movimiento == QLatin1String("E")) {
        a.depositoEntrada = true;
        a.actualizaPPP = a.actualizaUltimaCompra = a.costoSalida = true;
    } else if (movimiento == QLatin1String("S")) {
        a.depositoSalida = true;
        a.actualizaPPP = tipo == QLatin1String("CP") || tipo == QLatin1String("VM");
        a.actualizaUltimaCompra = false;
        a.costoSalida = true;
    } else if (movimiento == QLatin1String("T")) {
        a.depositoEntrada = a.depositoSalida = true;
        a.actualizaPPP = a.actualizaUltimaCompra = a.costoSalida = false;
    } else {
        a.actualizaPPP = a.actualizaUltimaCompra = a.costoSalida = false;
    }
    return a;
}

QString SignoCuenta(const QString &tipo)
{
    return QStringLiteral("NC/RC/CP/OP/RR/FN").split(QLatin1Char('/')).contains(tipo)
               ? QStringLiteral("-")
               : QStringLiteral("+");
}

QString ArmoFuncion(const Codigo &c, const QString &almacenada, const QString &pais)
{
    const Aplicables a = AplicablesDe(c.tipo, c.movimientoStock, pais, c.subdiarioIva);
    QString f = almacenada.leftJustified(100, QLatin1Char(' '), true);
    const QString vacio;
    pongo(f, 1, 15, c.descripcion);
    pongo(f, 16, 2, c.tipo);
    const int contador = c.numeracion >= 1 && c.numeracion <= 8 ? c.numeracion : 1;
    pongo(f, 19, 1, QString::number(contador));
    pongo(f, 20, 1,
          a.numeracionCertificados && c.numeracionCertificados >= 1 && c.numeracionCertificados <= 8
              ? QString::number(c.numeracionCertificados)
              : QStringLiteral(" "));
    pongo(f, 21, 1, opcion(c.impresion));
    pongo(f, 22, 1, a.movimientoStock ? opcion(c.movimientoStock) : QStringLiteral(" "));
    pongo(f, 23, 1, marca(a.actualizaPPP && c.actualizaPPP));
    pongo(f, 24, 1, marca(a.actualizaUltimaCompra && c.actualizaUltimaCompra));
    pongo(f, 25, 1, marca(a.costoSalida && c.costoSalida));
    pongo(f, 26, 1, marca(a.subdiarioIva && c.subdiarioIva));
    pongo(f, 27, 1, a.comisionVentas ? opcion(c.comisionVentas) : QStringLiteral(" "));
    pongo(f, 28, 1, a.comisionCobranzas ? opcion(c.comisionCobranzas) : QStringLiteral(" "));
    pongo(f, 29, 2, a.tipoDocumento ? c.tipoDocumento : vacio);
    pongo(f, 39, 1, marca(a.diferenciaPrecio && c.diferenciaPrecio));
    pongo(f, 40, 1, marca(a.grupoFacturas && c.grupoFacturas));
    pongo(f, 41, 2, a.estadisticas ? c.grupoEstadisticas : vacio);
    pongo(f, 43, 1, a.estadisticas ? opcion(c.direccionEstadisticas) : QStringLiteral(" "));
    pongo(f, 45, 2, a.estadoPedido ? c.estadoPedido : vacio);
    pongo(f, 48, 1, a.moneda ? opcion(c.moneda) : QStringLiteral(" "));
    pongo(f, 49, 1, a.noDiscriminaIva && c.noDiscriminaIva ? QStringLiteral("B") : vacio);
    pongo(f, 50, 1, a.asiento ? opcion(c.asiento) : QStringLiteral(" "));
    pongo(f, 51, 2, a.asiento ? c.codigoAsiento : vacio);
    pongo(f, 54, 2, a.depositoEntrada ? c.depositoEntrada : vacio);
    pongo(f, 56, 2, a.depositoSalida ? c.depositoSalida : vacio);
    pongo(f, 60, 1, SignoCuenta(c.tipo));
    pongo(f, 61, 1, vacio);
    pongo(f, 62, 2, a.condicionVenta ? c.condicionVenta : vacio);
    pongo(f, 65, 1, marca(a.subdiarioClientes && c.subdiarioClientes));
    pongo(f, 71, 12, a.imputacion ? c.imputacion : vacio);
    pongo(f, 83, 3, c.flujoEfectivo);
    pongo(f, 86, 12, a.fondosYValor ? c.cuentaFondos : vacio);
    pongo(f, 99, 2, a.fondosYValor ? c.codigoValor : vacio);
    return f;
}

bool Grabo(const Codigo &c, const QString &pais)
{
    const QString clave = kPrefijo + c.codigo;
    const QString almacenada = RutinasPemrin::LeoFuncionTablas(clave);
    const bool nuevo = almacenada.isEmpty();
    const QString f = ArmoFuncion(c, almacenada, pais);
    const auto en = [&f](int posicion, int ancho) { return f.mid(posicion - 1, ancho); };

    RutinasGenerales::LimpioParametros();
    auto &alfa = RutinasGenerales::ParametrosTexto;
    alfa[1] = c.descripcion;
    alfa[2] = en(16, 2);
    alfa[3] = en(22, 1);
    alfa[4] = en(25, 1);
    alfa[5] = en(26, 1);
    alfa[6] = en(27, 1);
    alfa[7] = en(28, 1);
    alfa[8] = en(43, 1);
    alfa[9] = en(50, 1);
    alfa[10] = en(51, 2);
    alfa[11] = en(60, 1);
    alfa[12] = en(71, 12);
    alfa[13] = en(65, 1);
    alfa[14] = en(29, 2);
    const QString direccion = en(43, 1);
    RutinasGenerales::ParametrosNumero[1] = direccion == QLatin1String("+")   ? 1
                                            : direccion == QLatin1String("-") ? -1
                                                                              : 0;
    RutinasGenerales::ParametrosNumero[2] = en(60, 1) == QLatin1String("-") ? -1 : 1;
    return RutinasDorsel::GraboTablas(nuevo ? QStringLiteral("I") : QStringLiteral("U"), clave, f);
}

bool Elimino(const QString &codigo)
{
    if (!RutinasDorsel::ControloCodigoEnUso(QStringLiteral("SI12"), codigo))
        return false;
    return RutinasDorsel::GraboTablas(QStringLiteral("D"), kPrefijo + codigo, {});
}

} // namespace CodigosComprobante
