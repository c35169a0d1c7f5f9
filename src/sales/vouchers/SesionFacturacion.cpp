#include "SesionFacturacion.h"

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "TablasFilas.h"

namespace SesionFacturacion {

namespace {

// Position 1 upward of the user's options: "S" bars the operation.
bool barrada(const QString &opciones, int posicion)
{
    return opciones.mid(posicion - 1, 1) == QLatin1String("S");
}

QString en(const QString &funcion, int posicion, int largo = 1)
{
    return funcion.mid(posicion - 1, largo);
}

constexpr Caja kCerrada{false, true};

} // namespace

QString TiposPermitidos(const QString &opciones)
{
    struct Tipo
    {
        const char *tipos;
        int posicion;
    };
    static constexpr Tipo kTipos[] = {{"FC/FO/", 9}, {"NC/", 12}, {"ND/", 13}, {"RE/", 14},
                                      {"RP/", 15},   {"DR/", 16}, {"TQ/", 18}};
    QString permitidos;
    for (const Tipo &t : kTipos)
        if (!barrada(opciones, t.posicion))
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
    c.nombre = en(f, 1, 15);
    c.tipo = en(f, 16, 2);
    c.tipoImpresion = c.tipo == QLatin1String("RP") || c.tipo == QLatin1String("DR")
                          ? QStringLiteral("RE")
                          : c.tipo;
    c.formato = en(f, 21).trimmed();
    c.numerador = en(f, 19).toInt();
    c.entradaSalida = en(f, 22);
    c.comisionVentas = en(f, 27);
    c.diferenciaPrecio = en(f, 39);
    c.grupoFacturas = en(f, 40);
    c.estado = en(f, 45, 2);
    c.monedaOrigen = en(f, 48);
    c.noDiscriminaIva = en(f, 49);
    c.deposito = c.entradaSalida == QLatin1String("E") ? en(f, 54, 2) : en(f, 56, 2);
    c.signo = en(f, 60);
    c.condicionVenta = en(f, 62, 2).trimmed();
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
        c.pedido = abierta(!barrada(opciones, 10));
        c.remito = abierta(!barrada(opciones, 11) && !contraPedidos);
    } else if (t == QLatin1String("NC")) {
        c.pedido = abierta(true);
        c.remito = abierta(!contraPedidos);
    } else if (t == QLatin1String("RE")) {
        c.pedido = kCerrada;
        c.remito = kCerrada;
    } else if (t == QLatin1String("RP")) {
        c.pedido = abierta(!barrada(opciones, 15));
        c.remito = kCerrada;
    } else if (t == QLatin1String("DR")) {
        c.pedido = {contraPedidos, true};
        c.remito = {!contraPedidos, true};
    } else if (t == QLatin1String("TQ")) {
        c.pedido = abierta(!barrada(opciones, 10));
        c.remito = kCerrada;
    }
    // A debit note, and any other kind, leaves the order and delivery-note boxes as they were.
    const bool aplica = t == QLatin1String("FC") || t == QLatin1String("NC") ||
                        t == QLatin1String("ND") || t == QLatin1String("TQ") ||
                        t == QLatin1String("FO");
    c.aplicacion = aplica ? abierta(!barrada(opciones, 26)) : kCerrada;
    if ((t == QLatin1String("NC") || t == QLatin1String("ND")) &&
        codigo.diferenciaPrecio == QLatin1String("S")) {
        c.pedido = kCerrada;
        c.remito = kCerrada;
    }
    return c;
}

void LimpioComprobante(Comprobante &comprobante)
{
    Comprobante limpio;
    limpio.opciones = comprobante.opciones;
    limpio.codigo = comprobante.codigo;
    limpio.decimalesImporte = DatosGenerales.DecimalImporte;
    limpio.decimalesPrecio = DatosGenerales.DecimalPrecios;
    comprobante = limpio;
}

bool CierrePideAprobacion(const Comprobante &comprobante, const QString &cliente)
{
    return !cliente.trimmed().isEmpty() && comprobante.ultimoItem >= 0 &&
           !comprobante.codigo.formato.isEmpty() && barrada(comprobante.opciones, 33);
}

} // namespace SesionFacturacion
