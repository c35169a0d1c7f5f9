/*
 * Reads a voucher code's row into a CodigoMovimiento and derives from it, together with the user's
 * option string, which kinds may be issued, which document boxes are open and whether closing
 * needs consent. The coded row and the option string are both fixed-position texts counted from 1,
 * taken apart by En and Barrada. No state is kept between calls: the caller owns the Comprobante
 * and the Cajas, while DatosGenerales supplies the installation code and the decimals.
 * LeoCodigoMovimiento has to succeed before CajasDelCodigo, which works on the kind and
 * price-difference mark it fills.
 */
#include "SesionFacturacion.h"

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "TablasFilas.h"

namespace SesionFacturacion {

namespace {

// Disabled and emptied together, so that nothing typed under the previous code lingers in a box
// that is now out of reach.
constexpr Caja kCerrada{false, true};

} // namespace

bool EsUno(const QString &valor, std::initializer_list<const char *> valores)
{
    for (const char *v : valores)
        if (valor == QLatin1String(v))
            return true;
    return false;
}

bool InstalacionEs(std::initializer_list<const char *> codigos)
{
    return EsUno(DatosGenerales.NMOD, codigos);
}

bool Barrada(const QString &opciones, int posicion)
{
    // Past the end mid gives an empty text, so an option string shorter than the position bars
    // nothing: with ten characters, position 26 reads as allowed.
    return opciones.mid(posicion - 1, 1) == QLatin1String("S");
}

QString En(const QString &funcion, int posicion, int largo)
{
    return funcion.mid(posicion - 1, largo);
}

QString TiposPermitidos(const QString &opciones)
{
    struct Tipo
    {
        const char *tipos;
        int posicion;
    };
    // FC and FO share position 9, so one "S" there removes both and, with no other mark, leaves
    // "NC/ND/RE/RP/DR/TQ/".
    static constexpr Tipo kTipos[] = {{"FC/FO/", 9}, {"NC/", 12}, {"ND/", 13}, {"RE/", 14},
                                      {"RP/", 15},   {"DR/", 16}, {"TQ/", 18}};
    QString permitidos;
    for (const Tipo &t : kTipos)
        if (!Barrada(opciones, t.posicion))
            permitidos += QLatin1String(t.tipos);
    return permitidos;
}

bool LeoCodigoMovimiento(const QString &codigo, CodigoMovimiento &leido)
{
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed());
    if (f.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Código de Movimiento Inexistente"),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Facturación Mayorista"));
        return false;
    }
    CodigoMovimiento c;
    c.nombre = En(f, 1, 15);
    c.tipo = En(f, 16, 2);
    c.tipoImpresion = c.tipo == QLatin1String("RP") || c.tipo == QLatin1String("DR")
                          ? QStringLiteral("RE")
                          : c.tipo;
    // The trim turns a blank at position 21 into the empty text that CierrePideAprobacion takes as
    // no print format; a kept space would count as one.
    c.formato = En(f, 21).trimmed();
    c.numerador = En(f, 19).toInt();
    c.entradaSalida = En(f, 22);
    c.comisionVentas = En(f, 27);
    c.diferenciaPrecio = En(f, 39);
    c.grupoFacturas = En(f, 40);
    c.estado = En(f, 45, 2);
    c.monedaOrigen = En(f, 48);
    c.noDiscriminaIva = En(f, 49);
    // The row carries two values for this: an "E" code takes characters 54 and 55, any other 56
    // and 57.
    c.deposito = c.entradaSalida == QLatin1String("E") ? En(f, 54, 2) : En(f, 56, 2);
    c.signo = En(f, 60);
    c.condicionVenta = En(f, 62, 2).trimmed();
    leido = c;
    return true;
}

Cajas CajasDelCodigo(const Cajas &antes, const CodigoMovimiento &codigo, const QString &opciones,
                     bool contraPedidos)
{
    Cajas c = antes;
    const QString &t = codigo.tipo;
    const auto abierta = [](bool habilitada) { return Caja{habilitada, false}; };
    if (t == QLatin1String("FC") || t == QLatin1String("FO")) {
        c.pedido = abierta(!Barrada(opciones, 10));
        c.remito = abierta(!Barrada(opciones, 11) && !contraPedidos);
    } else if (t == QLatin1String("NC")) {
        c.pedido = abierta(true);
        c.remito = abierta(!contraPedidos);
    } else if (t == QLatin1String("RE")) {
        c.pedido = kCerrada;
        c.remito = kCerrada;
    } else if (t == QLatin1String("RP")) {
        c.pedido = abierta(!Barrada(opciones, 15));
        c.remito = kCerrada;
    } else if (t == QLatin1String("DR")) {
        // Exactly one of the two boxes ends enabled and both are emptied: with `contraPedidos`
        // true, the order gets {true, true} and the delivery note {false, true}.
        c.pedido = {contraPedidos, true};
        c.remito = {!contraPedidos, true};
    } else if (t == QLatin1String("TQ")) {
        c.pedido = abierta(!Barrada(opciones, 10));
        c.remito = kCerrada;
    }
    // A debit note, and any other kind, leaves the order and delivery-note boxes as they were.
    const bool aplica = t == QLatin1String("FC") || t == QLatin1String("NC") ||
                        t == QLatin1String("ND") || t == QLatin1String("TQ") ||
                        t == QLatin1String("FO");
    c.aplicacion = aplica ? abierta(!Barrada(opciones, 26)) : kCerrada;
    // Must follow the branches by kind, because it overrides them: an NC has just opened the order
    // box, and a price-only note closes it again. The applied-voucher box keeps what was set
    // above.
    if ((t == QLatin1String("NC") || t == QLatin1String("ND")) &&
        codigo.diferenciaPrecio == QLatin1String("S")) {
        c.pedido = kCerrada;
        c.remito = kCerrada;
    }
    return c;
}

QString Titulo(Variante variante)
{
    switch (variante) {
    case Variante::Mostrador:
        return QString::fromUtf8("Facturación Mostrador");
    case Variante::Batch:
        return QString::fromUtf8("Facturación de Pedidos/Remitos en Batch");
    case Variante::Servicios:
        return QString::fromUtf8("Facturación e Impresión");
    case Variante::Recepcion:
        return QString::fromUtf8("Recepción de Stock");
    case Variante::Mayorista:
        break;
    }
    return QString::fromUtf8("Facturación Mayorista");
}

void LimpioComprobante(Comprobante &comprobante)
{
    // A field not copied below falls back to its default, such as -1 for `ultimoItem`, so one that
    // must last from voucher to voucher needs its own line here.
    Comprobante limpio;
    limpio.variante = comprobante.variante;
    limpio.opciones = comprobante.opciones;
    limpio.codigo = comprobante.codigo;
    limpio.decimalesImporte = DatosGenerales.DecimalImporte;
    limpio.decimalesPrecio = DatosGenerales.DecimalPrecios;
    comprobante = limpio;
}

bool CierrePideAprobacion(const Comprobante &comprobante, const QString &cliente, bool hayItems)
{
    if (comprobante.variante == Variante::Mostrador)
        return !cliente.trimmed().isEmpty() && hayItems && Barrada(comprobante.opciones, 19);
    return !cliente.trimmed().isEmpty() && hayItems && !comprobante.codigo.formato.isEmpty() &&
           Barrada(comprobante.opciones, 33);
}

} // namespace SesionFacturacion
