/*
 * Keeps a purchase order in memory while it is edited: the rows in use (items), the same rows as
 * last read or stored (guardados) and the running totals. Cargo fills the header first, then what
 * depends on it, and the items last. A change to the rows goes to the database first and reaches
 * memory and totals only when that succeeds. Totals then move by taking the old row out and
 * putting the new one in, while RecalculoItems rebuilds them from nothing. Grabo ends the work by
 * storing the header and, for an order under the temporary branch, obtaining its definitive
 * number.
 */
#include "DocumentoOrdenCompra.h"

#include "AccionesOrdenCompra.h"
#include "AvisosDeEventos.h"
#include "ClsArticulo.h"
#include "ClsOcitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ImpresionOrdenCompra.h"
#include "NumerosYParametros.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselPercepciones.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <algorithm>

namespace OrdenesCompra {

using SesionFacturacion::Operacion;

namespace {

void aviso(const char *texto)
{
    // The literals carry accented UTF-8 text, hence the explicit decoding.
    Dialogos::MsgBox(QString::fromUtf8(texto), Dialogos::Icono::Informacion, kTitulo);
}

QString en(const QString &funcion, int posicion, int largo = 1)
{
    // Positions count from 1: en(funcion, 16, 2) reads characters 16 and 17. Beyond the end of the
    // string it gives an empty piece instead of failing.
    return funcion.mid(posicion - 1, largo);
}

} // namespace

DocumentoOrdenCompra::DocumentoOrdenCompra() : percepciones(0, RutinasDorsel::kColumnasPercepciones)
{
    registro.setConexionActiva(Gestion());
    proveedor.setConexionActiva(Gestion());
    totales.reglas.lado = QStringLiteral("P");
    cabecera.emision = cabecera.recepcion =
        DatosGenerales.FechaTrabajo.isValid() ? DatosGenerales.FechaTrabajo : QDate::currentDate();
    cabecera.sucursal = DatosGenerales.Sucursal;
    // Rates and decimals are set before the totals are cleared, the same order RecalculoItems
    // follows, so a new order can take items at once.
    PreparoDatos();
    LimpioTotales();
}

bool DocumentoOrdenCompra::LeoProveedor(const QString &codigoTecleado, bool avisos)
{
    QString numero = codigoTecleado.trimmed();
    // A stored order's code is the supplier's own, not one typed to complete.
    if (avisos ? !RutinasDorsel::BuscoCodigoEntidad(proveedor, numero, true)
               : !proveedor.Leer(numero, false))
        return false;
    cabecera.proveedor = numero;
    // Only a new order takes the supplier's defaults; on a stored one they would overwrite the
    // terms saved with it.
    if (Nuevo()) {
        cabecera.codigo = proveedor.CODFACT().trimmed();
        cabecera.condicion = proveedor.CONDCPA().trimmed();
        cabecera.transporte = proveedor.TRANSPORTE().trimmed();
        cabecera.bonificacion1 = proveedor.DESCUENTO();
    }
    // An occasional supplier keeps the data typed with the order.
    if (!numero.startsWith(QLatin1String("99")) || cabecera.razonSocial.isEmpty()) {
        // For codes that do not start with "99" this data is refreshed at each read, stored orders
        // included.
        cabecera.razonSocial = proveedor.RAZONSOC().trimmed();
        cabecera.direccion = proveedor.DIRECCION().trimmed();
        cabecera.localidad = proveedor.LOCALIDAD().trimmed();
        cabecera.codPostal = proveedor.CODPOSTAL().trimmed();
        cabecera.cuit = proveedor.Cuit().trimmed();
        cabecera.ingresosBrutos = proveedor.IGRBRT().trimmed();
    }
    cabecera.provincia = proveedor.PROVINCIA().trimmed();
    cabecera.pais = proveedor.PAIS().trimmed();
    QString letra;
    QString funcion;
    RutinasSarvel::LeoImpuesto(QStringLiteral("P") + proveedor.IMPUESTO().trimmed(), letra,
                               totales.impuestos.letras, totales.impuestos.tasas, true, funcion);
    // Encontrado tells how the latest lookup went, so it must be read before LeoProvincia runs. A
    // missing tax is told but does not stop the supplier, unlike a missing province.
    if (!Encontrado && avisos)
        aviso("Impuesto Inexistente.");
    totales.reglas.impuestoCliente = proveedor.IMPUESTO().trimmed();
    QString provincia;
    RutinasSarvel::LeoProvincia(proveedor.PROVINCIA(), provincia, funcion);
    if (!Encontrado && avisos) {
        aviso("Provincia Inexistente.");
        return false;
    }
    RutinasDorsel::ArmoPercepcionesTercero(QStringLiteral("P"), numero, proveedor.CALCPIBPR(),
                                           percepciones);
    emails = proveedor.LeerEmail(QStringLiteral("OC"));
    return true;
}

bool DocumentoOrdenCompra::LeoCodigo()
{
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + cabecera.codigo.trimmed());
    if (cabecera.codigo.trimmed().isEmpty() || funcion.isEmpty())
        return false;
    // The table row is a fixed layout cut by position, so these numbers must match the way the row
    // is stored.
    codigo.nombre = en(funcion, 1, 15).trimmed();
    codigo.tipo = en(funcion, 16, 2);
    // A blank or non-numeric character converts to 0 and is raised to 1.
    codigo.numerador = std::max(1, en(funcion, 19).toInt());
    codigo.formatoMoneda = en(funcion, 21).trimmed();
    codigo.deposito = en(funcion, 54, 2).trimmed();
    const QString moneda = en(funcion, 48);
    // Only "L" and "E" fix the currency; with anything else monedaFija stays empty and the header
    // keeps its own.
    codigo.monedaFija =
        moneda == QLatin1String("L") || moneda == QLatin1String("E") ? moneda : QString();
    // The decimals and the exchange rate depend on this currency, so PreparoDatos has to run after
    // a change here; Cargo gets there through CargoItems.
    if (!codigo.monedaFija.isEmpty())
        cabecera.monedaOrigen = codigo.monedaFija;
    QString caracter18;
    QString fila;
    RutinasSarvel::LeoImpuesto(QStringLiteral("I08"), caracter18, totales.impuestos.letras,
                               totales.impuestos.tasas, false, fila);
    return true;
}

void DocumentoOrdenCompra::LeoCondicion()
{
    // The days feed the rates of PreparoDatos, so this goes before it. A blank condition counts as
    // 0 days without a lookup.
    diasCuotas = cabecera.condicion.trimmed().isEmpty()
                     ? 0
                     : RutinasDorsel::MaximoDiasCuotas(cabecera.condicion.trimmed());
}

void DocumentoOrdenCompra::PreparoDatos()
{
    const Cabecera &c = cabecera;
    // The rates are a snapshot of the header: after a change in discounts, currency, quotation or
    // date, the rows keep their old totals until RecalculoItems runs.
    tasas = OrdenesCompra::PreparoDatos(c.bonificacion1, c.bonificacion2, DatosGenerales.RecargoFin,
                                        diasCuotas, c.actualiza, c.congelaCotizacion, c.cotizacion,
                                        c.emision);
    SesionFacturacion::ReglasComprobante &r = totales.reglas;
    const bool extranjera = c.monedaOrigen == QLatin1String("E");
    r.tasas = tasas.tasas;
    r.cotizacion = tasas.cotizacion;
    r.monedaExtranjera = extranjera;
    // Amounts in foreign currency take 2 decimals whatever the company's setting, while prices
    // follow a setting in both currencies.
    r.decimalesImporte = extranjera ? 2 : DatosGenerales.DecimalImporte;
    r.decimalesPrecio =
        extranjera ? DatosGenerales.DecimalPreciosME : DatosGenerales.DecimalPrecios;
    r.nombreMonedaLocal = DatosGenerales.MonedaLocal.trimmed();
    r.nombreMonedaExtranjera = DatosGenerales.MonedaExt.trimmed();
    totales.actualizacion = c.actualiza;
}

void DocumentoOrdenCompra::LimpioTotales()
{
    totales.LimpioTotales(percepciones);
}

bool DocumentoOrdenCompra::TotalizoItem(Operacion operacion, const FilaOrden &fila)
{
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    articulo.Leer(fila.articulo, false);
    const QString provincia =
        DatosGenerales.PAIS == QLatin1String("Z") ? cabecera.provincia : QString();
    // Loads the rates of this row's tax code into totales.impuestos, which the totals read next,
    // so it has to be repeated for each row. When it fails, the totals stay untouched.
    if (!SesionFacturacion::LeeImpArt(fila.impuestos, provincia, totales.impuestos,
                                      QStringLiteral("P")))
        return false;
    totales.TotalizoItem(operacion, LineaDe(fila), articulo);
    return true;
}

void DocumentoOrdenCompra::RecalculoItems()
{
    PreparoDatos();
    LimpioTotales();
    for (int f = 0; f <= items.ultimaFila; ++f) {
        // Deleting items leaves gaps among the rows, so ultimaFila is a limit for the loop and not
        // a count.
        if (!items.EnUso(f))
            continue;
        FilaOrden &fila = items.filas[std::size_t(f)];
        // The row's own total is redone with the present discount rate before it enters the
        // order's totals.
        CalculoTotal(fila, tasas.tasas.TasaBonificacion);
        TotalizoItem(Operacion::Alta, fila);
    }
}

void DocumentoOrdenCompra::CargoItems()
{
    OrdenesCompra::CargoItems(Gestion(), cabecera.proveedor, cabecera.Numero(), items,
                              accion == QLatin1String("C"));
    // Copied before the recalculation, so guardados holds the rows as the table gave them;
    // GraboFila later presents them as what the user was shown.
    guardados = items;
    RecalculoItems();
}

bool DocumentoOrdenCompra::Cargo(const QString &proveedor, const QString &numero, bool mensaje,
                                 bool avisos)
{
    // A failed read returns before anything in the header or the items is replaced.
    if (!registro.Leer(proveedor, numero, mensaje))
        return false;
    // The calls below take the code and the condition from cabecera, so it is filled first.
    // CargoItems comes last because it computes with the taxes, currency and days they leave
    // behind.
    Muestro(registro, cabecera);
    LeoProveedor(proveedor, avisos);
    LeoCodigo();
    LeoCondicion();
    CargoItems();
    return true;
}

bool DocumentoOrdenCompra::GraboFila(int fila, FilaOrden nueva, bool &inexistente)
{
    inexistente = false;
    const bool alta = !items.EnUso(fila);
    if (alta) {
        // A new item goes after the last row, whatever row was asked for, so gaps left by
        // deletions are not filled here.
        fila = items.ultimaFila + 1;
        if (fila >= kFilasOrden)
            return false;
        nueva.item = items.NumeroNuevo();
        // Item numbers run from 001 to 399: with all of them in use no number is left.
        if (nueva.item.isEmpty() || nueva.item.toInt() >= kFilasOrden) {
            aviso("No hay números de item libres en la orden.");
            return false;
        }
    }
    // The installation's table of texts numbers items in two digits: texts of a later item
    // would have nowhere to go.
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("SULD") &&
        nueva.item.toInt() > kUltimoItemConTextos &&
        std::any_of(nueva.textos.begin(), nueva.textos.end(),
                    [](const QString &t) { return !t.trimmed().isEmpty(); })) {
        aviso("Los textos sólo se guardan hasta el item 99: el item no se grabó.");
        return false;
    }
    // An article deleted while the dialog was open: told, and the row stays as it was.
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    if (!articulo.Leer(nueva.articulo, true))
        return false;
    // The tax data is taken again from the article just read, replacing what the row carried from
    // the dialog.
    nueva.impuestos = articulo.IMPUESTOS().trimmed();
    nueva.internoFijo = articulo.INTERNOFIJO().trimmed();
    nueva.internoValor = articulo.INTERNOVALOR();
    nueva.modificaDescripcion = articulo.MODIFDESCR().trimmed();
    ClsOcitems mostrado;
    ClsOcitems tipeado;
    for (ClsOcitems *r : {&mostrado, &tipeado}) {
        r->setConexionActiva(Gestion());
        r->setPROVEEDOR(cabecera.proveedor);
        r->setNUMERO(cabecera.Numero());
    }
    // The earlier version comes from guardados and not from items. For a new item, mostrado
    // carries just the order's key.
    if (!alta)
        DeFila(guardados.filas[std::size_t(fila)], mostrado);
    DeFila(nueva, tipeado);
    const Grabacion g = GraboItem(Gestion(), mostrado, tipeado, !alta && Modifica(), nueva.textos);
    // Lets the caller tell an order that no longer exists from any other refusal. Up to here
    // neither the rows nor the totals have changed.
    inexistente = g == Grabacion::OrdenInexistente;
    if (g != Grabacion::Grabado)
        return false;
    // Must run while items still holds the old row. Changing a line from 100 to 120 takes 100 out
    // here and adds 120 at the end.
    if (!alta)
        TotalizoItem(Operacion::Baja, items.filas[std::size_t(fila)]);
    CalculoTotal(nueva, tasas.tasas.TasaBonificacion);
    items.filas[std::size_t(fila)] = nueva;
    items.Tomo(fila, nueva.item);
    // The stored copy advances too; otherwise the next change to this row would be posted against
    // outdated values.
    guardados.filas[std::size_t(fila)] = nueva;
    guardados.Tomo(fila, nueva.item);
    TotalizoItem(Operacion::Alta, nueva);
    return true;
}

bool DocumentoOrdenCompra::EliminoFilas(const QList<int> &filas)
{
    QStringList numeros;
    for (int f : filas)
        if (items.EnUso(f))
            numeros << items.filas[std::size_t(f)].item;
    // An empty list must stop here, because EliminoItems reads it as the whole order, which is how
    // EliminoTodos calls it.
    if (numeros.isEmpty() ||
        !EliminoItems(Gestion(), cabecera.proveedor, cabecera.Numero(), numeros, Modifica()))
        return false;
    for (int f : filas) {
        if (!items.EnUso(f))
            continue;
        // The row is taken out of the totals before it is blanked, since its amounts are needed
        // for that.
        TotalizoItem(Operacion::Baja, items.filas[std::size_t(f)]);
        // Rows are emptied in place and not shifted, so the remaining indices in filas still point
        // at the right items.
        items.filas[std::size_t(f)] = FilaOrden{};
        guardados.filas[std::size_t(f)] = FilaOrden{};
    }
    return true;
}

bool DocumentoOrdenCompra::EliminoTodos()
{
    if (!EliminoItems(Gestion(), cabecera.proveedor, cabecera.Numero(), {}, Modifica()))
        return false;
    items.Limpio();
    guardados.Limpio();
    LimpioTotales();
    return true;
}

bool DocumentoOrdenCompra::Ordeno()
{
    if (!OrdenesCompra::Ordeno(Gestion(), cabecera.proveedor, cabecera.Numero()))
        return false;
    // The sorting is done in the tables, so the rows in memory are outdated until they are read
    // again.
    CargoItems();
    return true;
}

DocumentoOrdenCompra::Fin
DocumentoOrdenCompra::Grabo(const PidoNumero &pido,
                            const std::function<QString(const QString &)> &comento)
{
    bool hay = false;
    for (int f = 0; f <= items.ultimaFila && !hay; ++f)
        hay = items.EnUso(f);
    // The question defaults to No, so an order without items is stored only on an explicit yes.
    if (!hay && Dialogos::MsgBox(QStringLiteral("No se ha ingresado ningún Item Desea continuar ?"),
                                 Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                                 Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return Fin::Detenida;
    // Kept in a variable because the numbering below replaces cabecera.sucursal, and the final
    // notice still has to know that the order was new.
    const bool temporal = cabecera.sucursal == kSucursalTransitoria;
    // A code whose print letter has no copy rows would be numbered and stored unprinted.
    if (temporal && !NumeraConCopias(*this))
        return Fin::SinCopias;
    if (comento)
        cabecera.comentario = comento(cabecera.comentario);
    // The header is stored while the order still has its temporary number; the definitive one is
    // requested only if this succeeds.
    if (!GraboCabecera(Gestion(), registro, QStringLiteral("M"), cabecera, temporal))
        return Fin::Detenida;
    if (temporal) {
        QString numero = cabecera.Numero();
        const Numeracion n = NumeroDefinitivo(Gestion(), cabecera.proveedor, numero, pido);
        // A cancelled numbering answers Sigue, and any other failure Detenida; in both cases
        // cabecera keeps the temporary number.
        if (n != Numeracion::Numerada)
            return n == Numeracion::Cancelada ? Fin::Sigue : Fin::Detenida;
        // The first four characters are the branch and the rest the number: "000100001234" splits
        // into "0001" and "00001234".
        cabecera.sucursal = numero.left(4);
        cabecera.numero = numero.mid(4);
        // The record is read again under its new key, so that registro stands for the order as it
        // is now numbered.
        registro.Leer(cabecera.proveedor, numero);
    }
    // Told once the order stands: a new one (2050101) or a change (2050102).
    AvisosDeEventos::Aviso(temporal ? QStringLiteral("2050101") : QStringLiteral("2050102"),
                           TextoAviso(cabecera.proveedor, cabecera.Numero()));
    return Fin::Grabada;
}

} // namespace OrdenesCompra
