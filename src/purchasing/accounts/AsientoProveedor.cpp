/*
 * Moves a supplier voucher's entry between the grid's resizable lines and the fixed table on which
 * the RutinasDorsel routines work. A suggestion first lays the voucher's amounts out by model
 * slot, has the model routine fill a table from them, then copies that table into the lines;
 * received goods take the same path with one set of slots per item. The sugerido flag ties the
 * steps together: AsientoSugiere does nothing while it is on, and AsientoCheck refuses an entry
 * with an option while it is off. Of the functions here only AsientoDeItems totals the balances,
 * so after the other ways of filling the lines they must be totalled before AsientoCheck reads
 * them.
 */
#include "AsientoProveedor.h"

#include "ApoyoRutinas.h"
#include "CabeceraProveedor.h"
#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ImportesProveedor.h"
#include "ItemsRecibidos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCompras.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"

namespace CtaCteProveedores {

using namespace RutinasDorsel::Imputacion;
using RutinasDorsel::TablaImputaciones;

namespace {

// Both sizes bound the copy: cells the lines do not reach keep the blank value of t{}, and rows
// past kFilas are not carried over.
TablaImputaciones tablaDeLineas(const ArregloLineas &lineas)
{
    TablaImputaciones t{};
    for (int f = 0; f < kFilas && f < lineas.Filas(); ++f)
        for (int c = 0; c < kCeldas && c < lineas.Columnas(); ++c)
            t[std::size_t(f)][std::size_t(c)] = lineas(f, c);
    return t;
}

void lineasDeTabla(const TablaImputaciones &t, ArregloLineas &lineas)
{
    // The lines take the table's full size first, so the writes below stay in range whatever size
    // they had before.
    lineas.Redimensiono(kFilas, kCeldas);
    for (int f = 0; f < kFilas; ++f)
        for (int c = 0; c < kCeldas; ++c)
            lineas(f, c) = t[std::size_t(f)][std::size_t(c)];
}

bool esInstalacionAsiento(const char *codigo)
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String(codigo);
}

} // namespace

AsientoProveedor::AsientoProveedor() : lineas(kFilas, kCeldas)
{
}

void AsientoProveedor::Limpio()
{
    lineas.Redimensiono(kFilas, kCeldas);
    sugerido = false;
    // AsientoCheck reads these balances without recomputing them, so they must not outlive the
    // lines they were totalled from.
    saldoML = 0;
    saldoME = 0;
}

RutinasDorsel::CasillasModelo CasillasDelComprobante(const ImportesProveedor &importes)
{
    // Zeroed at the start: slots not assigned below must read as 0, and the rate slots are built
    // up with +=.
    RutinasDorsel::CasillasModelo c{};
    const bool sovu = esInstalacionAsiento("SOVU");
    for (const int m : {0, 1}) {
        const auto &v = m == 0 ? importes.ml : importes.me;
        auto &s = c[std::size_t(m)];
        const auto de = [&v](int importe) { return v[std::size_t(importe)]; };
        s[1] = de(kGravado);
        s[2] = de(kNoGravado);
        s[3] = de(kIva);
        s[4] = de(kNoInscripto);
        s[9] = de(kInternos);
        s[10] = de(kPercepcionIva);
        s[11] = de(kPercepcionAduana);
        s[12] = de(kPercepcionIB);
        s[13] = de(kTotal);
        s[14] = de(kRecargo);
        s[15] = de(kDescuento);
        s[16] = de(kBonificacion);
        // These two extra amounts enter the entry only in this installation; elsewhere their slots
        // stay at 0.
        s[17] = sovu ? de(kExtra1) : 0;
        s[18] = sovu ? de(kExtra2) : 0;
        s[32] = de(kPercepcionVales);
        s[33] = de(kPercepcionOtras);
        // The rate lines by their rate number 1 to 4: tax, taxed base and untaxed amount.
        const ArregloLineas &t = m == 0 ? importes.tasasML : importes.tasasME;
        for (int f = 0; f < t.Filas(); ++f) {
            // A rate number outside 1 to 4 would fall on another amount's slot: 5 would add its
            // tax to slot 9, which holds the internal taxes.
            const int tasa = int(ApoyoRutinas::Numero(t, f, RutinasDorsel::kTasaNumero));
            if (tasa < 1 || tasa > 4)
                continue;
            // Added, not assigned, so that two lines with the same rate sum up. Rate 2, for
            // example, goes to slots 6 (tax), 39 (taxed base) and 43 (untaxed).
            s[std::size_t(4 + tasa)] += ApoyoRutinas::Numero(t, f, RutinasDorsel::kTasaIva);
            s[std::size_t(37 + tasa)] += ApoyoRutinas::Numero(t, f, RutinasDorsel::kTasaGravado);
            s[std::size_t(41 + tasa)] += ApoyoRutinas::Numero(t, f, RutinasDorsel::kTasaNoGravado);
        }
        // Unlike the rates, which have a table per currency, the perceptions share one table with
        // a column for each currency.
        const int columna = m == 0 ? RutinasDorsel::kPercImporte : RutinasDorsel::kPercImporteME;
        // The slot follows the row's position: rows 0 to 4 fill slots 46 to 50, and later rows
        // have no slot of their own.
        for (int f = 0; f < 5 && f < importes.percepciones.Filas(); ++f)
            s[std::size_t(46 + f)] = ApoyoRutinas::Numero(importes.percepciones, f, columna);
    }
    return c;
}

void AsientoSugiere(AsientoProveedor &asiento, const TipoComprobante &tipo,
                    const ImportesProveedor &importes, const DatosAsiento &datos)
{
    // Protects lines the user may have edited, and those of a stored voucher; the flag has to be
    // turned off before a new suggestion can replace them.
    if (asiento.sugerido)
        return;
    // Cleared before the tests below, so a voucher that gets no suggestion is not left with old
    // lines. The flag stays off on that early return, and a later call with amounts tries again.
    asiento.lineas.Redimensiono(kFilas, kCeldas);
    if (tipo.opcionAsiento.trimmed().isEmpty() ||
        (importes.ml[kTotal] == 0 && importes.me[kTotal] == 0))
        return;
    // The test for items being present must come before they are dereferenced below. When any of
    // these conditions fails, the suggestion is made from the voucher's totals instead.
    if (!esInstalacionAsiento("QELM") && datos.actualizaRecepciones && datos.items != nullptr &&
        !tipo.mercaderia.trimmed().isEmpty()) {
        AsientoSugiereItems(asiento, tipo, importes, *datos.items, datos);
        return;
    }
    if (esInstalacionAsiento("ZALK")) {
        // The order note's account and cost centre stand for the voucher's main account.
        RutinasGenerales::ParametrosTexto[1].clear();
        RutinasGenerales::ParametrosTexto[2].clear();
        Recordset rst;
        if (tipo.ConImportes() &&
            ApoyoRutinas::Abro(rst,
                               QStringLiteral("SELECT IMPUTACION, COSTOS FROM NOTAPEDIDO WHERE "
                                              "PROVEEDOR=? AND NUMERO=?"),
                               {RutinasBaseDatos::ValorTexto(datos.proveedor),
                                RutinasBaseDatos::ValorTexto(datos.obra.trimmed())})) {
            RutinasGenerales::ParametrosTexto[1] = rst.Texto(QStringLiteral("IMPUTACION"));
            RutinasGenerales::ParametrosTexto[2] = rst.Texto(QStringLiteral("COSTOS"));
        }
    }
    RutinasDorsel::CasillasModelo casillas = CasillasDelComprobante(importes);
    TablaImputaciones tabla{};
    RutinasDorsel::ArmoImputacionesModelo(
        tipo.modeloAsiento, tipo.signo < 0 ? QStringLiteral("-") : QStringLiteral("+"),
        tipo.cuentaImputacion, tabla, casillas, asiento.parcial, importes.monedaOrigen,
        RutinasDorsel::CuentasDeProveedor(datos.proveedor));
    lineasDeTabla(tabla, asiento.lineas);
    // The balances are not totalled on this path, unlike in AsientoDeItems.
    asiento.sugerido = true;
}

// The conditions tested by AsientoSugiere are not repeated here, so a direct call replaces the
// lines even when a suggestion already stands.
void AsientoSugiereItems(AsientoProveedor &asiento, const TipoComprobante &tipo,
                         const ImportesProveedor &importes, const std::vector<ItemRecibido> &items,
                         const DatosAsiento &datos)
{
    asiento.lineas.Redimensiono(kFilas, kCeldas);
    const RutinasDorsel::CasillasModelo delComprobante = CasillasDelComprobante(importes);
    std::vector<RutinasDorsel::ItemModelo> modelo;
    ClsArticulo articulo;
    articulo.setConexionActiva(*ConexionGestion);
    for (const ItemRecibido &i : items) {
        // The article is read only for selected items, and a successful read leaves it loaded in
        // articulo, where the texto lambda below takes its accounts from.
        if (!i.seleccionado || !articulo.Leer(i.item->ARTICULO().trimmed(), false))
            continue;
        RutinasDorsel::ItemModelo m;
        const auto texto = [&articulo](const char *columna) {
            return articulo.Propiedad(QString::fromLatin1(columna)).toString();
        };
        m.compra = {texto("IMPCOMPRA"), texto("CCCOMPRA"), texto("ANCOMPRA")};
        // The article's accounts are loaded first because this call receives them by name and may
        // put the requisition's in their place.
        RutinasDorsel::LeoImputacionRequerimiento(m.compra.cuenta, m.compra.centro, m.compra.area,
                                                  i.item->DEPARTAMENTO(), i.item->NROREQ(),
                                                  i.item->ITEMREQ());
        m.costoVenta = {texto("IMPCOSTVTA"), texto("COSCOSTVTA"), texto("ANCOSTVTA")};
        const QString tasa = i.item->TASA().trimmed();
        // A blank or unknown rate counts as rate 1, which keeps t between 1 and 4 and the slot
        // numbers below in range.
        const int t =
            tasa == QLatin1String("2") || tasa == QLatin1String("3") || tasa == QLatin1String("4")
                ? tasa.toInt()
                : 1;
        // Judged by the items already accepted and not by the loop position: if the first item is
        // unselected, the second one carries the voucher's own amounts.
        const bool primero = modelo.empty();
        for (const int c : {0, 1}) {
            const QString sufijo = c == 0 ? QStringLiteral("ML") : QStringLiteral("ME");
            // The column name is joined with the currency suffix, so GRAVT1 is read as GRAVT1ML
            // and then as GRAVT1ME.
            const auto importe = [&i, &sufijo](const char *columna) {
                return i.item->Importe(QString::fromLatin1(columna) + sufijo);
            };
            auto &s = m.importes[std::size_t(c)];
            // The source columns are the same for every item and only the slot depends on its
            // rate: with rate 3 the tax goes to slot 7, the taxed base to 40 and the untaxed
            // amount to 44.
            s[std::size_t(4 + t)] = importe("IVAT1");
            s[1] = importe("GRAVT1");
            s[2] = importe("NOGRAVT1");
            s[std::size_t(37 + t)] = s[1];
            s[std::size_t(41 + t)] = s[2];
            s[15] = importe("DESCART");
            s[16] = importe("BONIFIC");
            // The voucher's own taxes, perceptions and totals, once.
            if (primero) {
                // Slots filled from the item itself, such as 1, 2, 15 and 16, are left out of this
                // list so that the voucher's amounts do not overwrite them.
                for (const int v : {3, 4, 9, 10, 11, 12, 13, 14, 46, 47, 48, 49, 50})
                    s[std::size_t(v)] = delComprobante[std::size_t(c)][std::size_t(v)];
            }
        }
        modelo.push_back(std::move(m));
    }
    // This also runs when no item was accepted, and the entry then still ends up marked as
    // suggested.
    AsientoDeItems(asiento, tipo, modelo, importes.monedaOrigen, datos.proveedor);
}

void AsientoDeItems(AsientoProveedor &asiento, const TipoComprobante &tipo,
                    std::vector<RutinasDorsel::ItemModelo> &items, const QString &moneda,
                    const QString &proveedor, bool juntoTodas)
{
    TablaImputaciones tabla{};
    RutinasDorsel::ArmoImputacionesItems(
        tipo.modeloAsiento, tipo.signo < 0 ? QStringLiteral("-") : QStringLiteral("+"), tabla,
        items, asiento.parcial, moneda, RutinasDorsel::CuentasDeProveedor(proveedor), juntoTodas);
    lineasDeTabla(tabla, asiento.lineas);
    // Totalled from the lines and not from the table, so it has to come after the copy.
    RutinasDorsel::SaldosImputaciones(asiento.lineas, asiento.saldoML, asiento.saldoME);
    asiento.sugerido = true;
}

void AsientoLee(AsientoProveedor &asiento, const QString &proveedor, const QString &nroInterno,
                const QString &codigo)
{
    TablaImputaciones tabla{};
    RutinasDorsel::LeoImputaciones(proveedor, nroInterno, codigo, tabla);
    lineasDeTabla(tabla, asiento.lineas);
    // Set whatever the reading brought back, so AsientoSugiere will not fill in the model over a
    // stored voucher, even one without lines. The balances keep their earlier values.
    asiento.sugerido = true;
}

// Nothing is checked here, so AsientoCheck has to be called first; the result of the storing
// routine is handed back for the caller to act on.
bool AsientoGraba(const AsientoProveedor &asiento, const QString &proveedor,
                  const QString &nroInterno, const QString &codigo)
{
    return RutinasDorsel::GraboImputaciones(proveedor, nroInterno, codigo,
                                            tablaDeLineas(asiento.lineas));
}

bool AsientoCheck(const AsientoProveedor &asiento, const TipoComprobante &tipo,
                  const ImportesProveedor &importes, const QString &titulo)
{
    if (tipo.opcionAsiento.trimmed().isEmpty())
        return true;
    if (!asiento.sugerido)
        return false;
    // Returns false so that each refusal can show its message and leave in a single statement.
    const auto informo = [&titulo](const QString &texto) {
        Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
        return false;
    };
    // There is no tolerance: 0.01 left over in either currency is enough to refuse the entry.
    if (asiento.saldoML != 0 || asiento.saldoME != 0)
        return informo(QStringLiteral("El Asiento NO Balancea."));
    const ArregloLineas &l = asiento.lineas;
    // Rows with a blank account are passed over, so a mark left behind on one of them does not
    // block the voucher.
    for (int f = 0; f < l.Filas(); ++f)
        if (!l.Vacia(f) && l(f, MarcaCuenta) == QLatin1String("CI"))
            return informo(QStringLiteral("Cuenta ") + l(f, Cuenta).trimmed() +
                           QStringLiteral(" Inexistente."));
    // A separate pass, so accounts are reported before cost centres: a missing account on row 5 is
    // announced ahead of a missing centre on row 2.
    for (int f = 0; f < l.Filas(); ++f)
        if (!l.Vacia(f) && l(f, MarcaCentro) == QLatin1String("CI"))
            return informo(QStringLiteral("Centro de Costos ") + l(f, CCosto).trimmed() +
                           QStringLiteral(" Inexistente para la cuenta ") + l(f, Cuenta).trimmed());
    // Left for last, once the entry is known to balance and to have no marked account or centre.
    return RutinasDorsel::ControloImputaciones(tablaDeLineas(l), importes.ml[kTotal],
                                               importes.me[kTotal]);
}

void AjustoRedondeo(ArregloLineas &lineas)
{
    // The routine works only on the fixed table, so the lines are copied out, adjusted and written
    // back.
    TablaImputaciones tabla = tablaDeLineas(lineas);
    RutinasDorsel::AjustoRedondeoImputaciones(tabla);
    // In place: the lines keep however many rows they hold.
    for (int f = 0; f < kFilas && f < lineas.Filas(); ++f)
        for (int c = 0; c < kCeldas && c < lineas.Columnas(); ++c)
            lineas(f, c) = tabla[std::size_t(f)][std::size_t(c)];
}

int PrimeraLineaLibre(const ArregloLineas &lineas)
{
    // A gap between lines is returned before the end of the entry: with rows 0, 1 and 3 in use the
    // answer is 2.
    for (int f = 0; f < lineas.Filas(); ++f)
        if (lineas.Vacia(f))
            return f;
    return -1;
}

} // namespace CtaCteProveedores
