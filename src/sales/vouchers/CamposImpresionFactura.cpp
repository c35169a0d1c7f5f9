/*
 * Turns a voucher's posted data into the numbered text and number slots of its printed header,
 * lines and foot. PreparoContexto gathers once what the copies share, and LlenoCabecera needs only
 * that and the copy. For the lines, EmpiezoItems clears the copy's sums, LlenoItem fills the slots
 * of a line and AcumuloItem adds its numbers up; LlenoPie then reads those sums, so it has to come
 * last. Within each filler the general values go in first, and the rules of a country or an
 * installation overwrite them afterwards, so the order of the blocks decides what is printed.
 */
#include "CamposImpresionFactura.h"

#include "ClsArticulo.h"
#include "ClsDespacho.h"
#include "ClsPditems.h"
#include "ClsVendedor.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "EncriptaBarras.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselDescuentos.h"
#include "RutinasDorselIdentificadores.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QTime>

#include <cmath>

namespace SesionFacturacion {

namespace {

using RutinasBaseDatos::ValorTexto;
using RutinasGenerales::RedondeoDecimales;

QString fechaCorta(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yy")) : QString();
}

QString fechaLarga(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString numeroImpreso(const QString &numero)
{
    return RutinasDorsel::FormateoNumeroComprobante(numero.trimmed(), DatosGenerales.PAIS);
}

// The batch invoice prints as the wholesale one.
bool mayorista(const DatosPosteo &d)
{
    return d.comprobante.variante == Variante::Mayorista ||
           d.comprobante.variante == Variante::Batch;
}

bool batch(const DatosPosteo &d)
{
    return d.comprobante.variante == Variante::Batch;
}

// The fields an installation prints of its own, which only the wholesale voucher has: the
// counter's format prints none but the guide number of "SARP".
bool propioDe(const DatosPosteo &d, std::initializer_list<const char *> codigos)
{
    return mayorista(d) && InstalacionEs(codigos);
}

// The counter issues no export voucher: its letters "E" and "Z" print as any other.
bool exportacion(const DatosPosteo &d)
{
    return mayorista(d) && EsUno(d.cliente.letra, {"E", "Z"});
}

QString propiedad(const ClsClientes &cliente, const char *nombre)
{
    return cliente.Propiedad(QString::fromLatin1(nombre)).toString().trimmed();
}

QString nombreMoneda(const DatosPosteo &d, bool local)
{
    const QString &nombre = local ? d.reglas.nombreMonedaLocal : d.reglas.nombreMonedaExtranjera;
    // A currency name set in the rules wins over the company's; one made of blanks counts as not
    // set.
    if (!nombre.trimmed().isEmpty())
        return nombre.trimmed();
    return (local ? DatosGenerales.MonedaLocal : DatosGenerales.MonedaExt).trimmed();
}

// The name of the print currency (first) and of the other one.
std::pair<QString, QString> nombresMonedas(const DatosPosteo &d)
{
    // Any code other than "L" puts the foreign currency's name first.
    const bool local = d.cabecera.monedaImpresion == QLatin1String("L");
    return {nombreMoneda(d, local), nombreMoneda(d, !local)};
}

QString funcionRecortada(const QString &clave, int largo)
{
    return RutinasPemrin::LeoFuncionTablas(clave).left(largo).trimmed();
}

// The printing authorisation of a voucher not authorised on line: the range that holds its
// number and, in Paraguay, the timbrado of a company that does not print its own.
void autorizacion(const DatosPosteo &d, const QString &tipo, const QString &numero,
                  const QString &letra, QString &cai, QString &vencimiento)
{
    RutinasDorsel::BuscoCAIComprobante(tipo, numero, letra, cai, vencimiento,
                                       d.cabecera.fechaEmision, true, DatosGenerales.PAIS);
    if (DatosGenerales.PAIS == QLatin1String("P") && cai.trimmed().isEmpty() &&
        DatosGenerales.Autoimpresor != QLatin1String("S"))
        RutinasDorsel::BuscoTimbrado(tipo, numero, letra, cai, vencimiento, d.cabecera.sucursal,
                                     DatosGenerales.PAIS);
}

// The authorisation of the copy: the on-line one of an electronic voucher on a priced copy, the
// voucher's range on a priced copy, the delivery note's on a delivery-note copy.
std::pair<QString, QString> autorizacionDeCopia(const ContextoImpresion &contexto,
                                                const CopiaEnCurso &copia)
{
    const DatosPosteo &d = *contexto.datos;
    QString cai, vencimiento;
    // The on-line authorisation returns at once, so an electronic voucher's priced copy does not
    // look up a number range, even when the confirmation holds an empty code.
    if (copia.valorizada && d.comprobante.comprobanteElectronico)
        return {d.confirmacion.cai, fechaLarga(d.confirmacion.vencimientoCai)};
    if (copia.valorizada) {
        autorizacion(d, d.comprobante.codigo.tipoImpresion, d.confirmacion.numeroComprobante,
                     d.cliente.letra, cai, vencimiento);
    } else {
        // A voucher that is itself a delivery note carries its own confirmed number; for another
        // kind, the number is that of the delivery note printed with it, kept in the context.
        const QString numero = d.comprobante.codigo.tipoImpresion == QLatin1String("RE")
                                   ? d.confirmacion.numeroComprobante
                                   : contexto.numeroRemito;
        autorizacion(d, QStringLiteral("RE"), numero, contexto.letraRemito, cai, vencimiento);
    }
    return {cai, vencimiento};
}

// The export fields header and foot share, from the first of seven places.
void camposExportacion(const ContextoImpresion &contexto, QStringList &textos, int primero)
{
    // LlenoCabecera passes 70 and fills 70 to 76; LlenoPie passes 50 and fills 50 to 56. Adding a
    // field here would take slot 77 in the header and 57 in the foot.
    const DatosPosteo &d = *contexto.datos;
    textos[primero] = propiedad(contexto.cliente, "IDTRIBUTARIA1");
    textos[primero + 1] = propiedad(contexto.cliente, "IDTRIBUTARIA2");
    textos[primero + 2] = funcionRecortada(QStringLiteral("SI281") + d.cabecera.paisEntrega, 30);
    textos[primero + 3] = d.cabecera.incoterms;
    textos[primero + 4] = d.despachoExportacion;
    textos[primero + 5] = funcionRecortada(
        QStringLiteral("SI331") + propiedad(contexto.cliente, "MONEDAEXPORTACION"), 30);
    // The first two characters of the export type are dropped and only the text after them prints.
    textos[primero + 6] = d.cabecera.tipoExportacion.mid(2).trimmed();
}

// The text laid over a mask whose "&" each take the next character.
QString conMascara(const QString &texto, const QString &mascara)
{
    // With the mask "&&&.&&&.&&&", "123456789" gives "123.456.789" and "1234" gives "123.4". The
    // text "123" gives "123.", because the dot is copied before the next "&" finds nothing left.
    // An empty text stays empty, and characters beyond the mask's last "&" are dropped.
    QString resultado;
    qsizetype i = 0;
    for (QChar c : mascara) {
        if (c != QLatin1Char('&')) {
            resultado += c;
            continue;
        }
        if (i >= texto.size())
            break;
        resultado += texto.at(i++);
    }
    return resultado;
}

// Brazil: the identifiers in their own layouts, the operation's nature and code, and on the
// wholesale voucher the instalments of the sale condition with their numbers and due dates.
void cabeceraBrasil(const ContextoImpresion &contexto, const CopiaEnCurso &copia,
                    QStringList &textos, QList<double> &numeros)
{
    // Slots 15 and 62 are read here and 7, 8, 48 and 49 are overwritten, so LlenoCabecera has to
    // call this after filling them.
    const DatosPosteo &d = *contexto.datos;
    textos[7] =
        RutinasDorsel::FormateoCuit(d.cliente.cuit, propiedad(contexto.cliente, "CODIGOCUIT"));
    textos[8] = conMascara(d.cliente.ingresosBrutos.trimmed(), QStringLiteral("&&&.&&&.&&&"));
    // The padding gives slot 48 a fixed width of 20 characters and slot 49 one of 6, even when the
    // operation's text is short or empty.
    const QString operacion = textos[62].leftJustified(100);
    textos[48] = operacion.left(20);
    textos[49] = operacion.mid(20, 6);
    if (!mayorista(d))
        return;
    std::array<float, 51> dias{};
    std::array<double, 51> partes{};
    RutinasSarvel::LeoCuotasCondicion(d.cabecera.condicion, dias, partes);
    // The last part that is not zero sets the end, so a gap does not stop the list: with parts in
    // places 1 and 3, ultima is 3 and place 2 is skipped below. Six instalments at most are
    // printed, because their numbers take slots 50 to 55 and their dates 56 to 61.
    int ultima = 0;
    for (int k = 1; k <= 50; ++k)
        if (partes[std::size_t(k)] != 0)
            ultima = k;
    const QString numero = textos[15];
    for (int k = 1; k <= std::min(ultima, 6); ++k) {
        numeros[k] = copia.valorizada
                         ? RedondeoDecimales(d.totales.TotalRecalculado * partes[std::size_t(k)],
                                             DatosGenerales.DecimalImporte)
                         : 0;
        // An instalment of zero gets neither number nor date. On an unpriced copy each amount was
        // just set to 0, so that copy shows no instalments at all.
        if (numeros[k] == 0)
            continue;
        // The characters at positions 5 and 6 are left out to shorten the number: a printed
        // "0001-00012345" becomes "0001-012345/2" for the second instalment.
        if (!numero.isEmpty())
            textos[49 + k] = numero.left(5) + numero.mid(7) + QLatin1Char('/') + QString::number(k);
        textos[55 + k] = fechaCorta(d.cabecera.fechaEmision.addDays(qint64(dias[std::size_t(k)])));
    }
}

QString codigoBarras(const DatosPosteo &d)
{
    return EncriptaBarras::ArmoTextoBarras(d.confirmacion.codigoBarrasFiscal,
                                           EncriptaBarras::FuenteBarrasActual, DatosGenerales.PAIS,
                                           DatosGenerales.NMOD);
}

QString nombreProvincia(const QString &codigo)
{
    QString nombre, funcion;
    RutinasSarvel::LeoProvincia(codigo, nombre, funcion);
    return nombre.trimmed();
}

// A value of the voucher's currency in the print currency (first) and in the other one; a rate
// of 0 gives 0 where it divides.
std::pair<double, double> convierto(const DatosPosteo &d, double valor)
{
    return RutinasDorsel::ImporteEnMonedas(valor, d.cabecera.monedaOrigen,
                                           d.cabecera.monedaImpresion, d.cabecera.cotizacion);
}

// The serial numbers recorded for the line of the delivery note the voucher comes from, at most
// `hasta`; empty when none are recorded.
QStringList seriesDelRemito(const DatosPosteo &d, const QString &articulo, const QString &itemPed,
                            const QString &letraRemito, int hasta)
{
    const Cabecera &c = d.cabecera;
    const QString remito = c.remitoS + c.remito;
    Recordset rst;
    // The history table is searched by the line's item and also accepts rows without one. The
    // other table is searched without the item, so it gives the article's serial numbers for the
    // whole delivery note, tied to it by customer, date and number.
    if (DatosGenerales.HistorialSerie == QLatin1String("S"))
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT NROSERIE AS NUMERO FROM ITSERIE WHERE FECEMISION = ? AND "
                           "CODMOV = ? AND NROCOMP = ? AND LETRA = ? AND ARTICULO = ? AND "
                           "(ITEMPED = ? OR ITEMPED = '' OR ITEMPED IS NULL) ORDER BY NROSERIE"),
            {d.comprobante.fechaPedido, ValorTexto(d.comprobante.codigoPedido), ValorTexto(remito),
             ValorTexto(letraRemito), ValorTexto(articulo), ValorTexto(itemPed)});
    else
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT NUMERO FROM NROSERIE WHERE ARTICULO = ? AND FECSALIDA = ? AND "
                           "CLIENTE = ? AND COMSALIDA = ? ORDER BY ARTICULO,NUMERO"),
            {ValorTexto(articulo), d.comprobante.fechaPedido, ValorTexto(c.cliente),
             ValorTexto(remito)});
    QStringList series;
    // Padding or cutting to exactly 15 characters gives these the same size as the serial numbers
    // typed on the line, which coloco relies on to fit four in a field.
    for (; !rst.Eof() && series.size() < hasta; rst.MoveNext())
        series << rst.Texto(QStringLiteral("NUMERO")).leftJustified(15, QLatin1Char(' '), true);
    return series;
}

// Whether the item prints its serial numbers: an article that has them, on a line that moves
// goods.
bool imprimeSeries(const DatosPosteo &d, const ItemActual &item, const ClsArticulo &articulo)
{
    return d.comprobante.codigo.diferenciaPrecio != QLatin1String("S") &&
           articulo.NROSERIE() == QLatin1String("S") && item.Unidades != 0;
}

// The serial numbers of the item: those the delivery note the voucher comes from recorded for
// its line, else those typed on the line.
QStringList seriesDelItem(const ContextoImpresion &contexto, const ItemActual &item,
                          const QString &articulo)
{
    const DatosPosteo &d = *contexto.datos;
    QStringList series;
    // The line's units, cut to a whole number, limit how many serial numbers are taken: 3 units
    // take three at most. With negative units none are taken and the typed ones are used.
    if (EsUno(d.comprobante.origenItems, {"FR", "DRF"}))
        series =
            seriesDelRemito(d, articulo, item.ItemPed, contexto.letraRemito, int(item.Unidades));
    // The typed serial numbers lie one after another in cells of 15 characters. Blank cells are
    // skipped and a shorter remainder is not read: a text of 40 characters holds the cells at 0
    // and 15, and its last 10 characters are ignored.
    if (series.isEmpty())
        for (qsizetype i = 0; i + 15 <= item.Series.size(); i += 15)
            if (!item.Series.mid(i, 15).trimmed().isEmpty())
                series << item.Series.mid(i, 15);
    return series;
}

// The serial numbers four to a field from A19 to A28, the last before the lot's A29: each
// followed by a blank on the wholesale voucher, after one on the counter's. How many found a
// field.
int coloco(const DatosPosteo &d, const QStringList &series, QStringList &textos)
{
    int campo = 19;
    int puestas = 0;
    for (const QString &serie : series) {
        // Each serial number takes 16 characters with its blank, so a field with four holds 64 and
        // the next one moves on. The ten fields take 40 in total; with 45 serial numbers, 40 are
        // placed and SeriesSinLugar answers 5.
        if (textos[campo].size() > 63) {
            if (campo == 28)
                break;
            ++campo;
        }
        textos[campo] +=
            mayorista(d) ? QString(serie + QLatin1Char(' ')) : QLatin1Char(' ') + serie;
        ++puestas;
    }
    return puestas;
}

void despachoDelItem(const ItemActual &item, const ClsArticulo &articulo, QStringList &textos)
{
    const bool despachos = articulo.DESPACHO() == QLatin1String("S");
    const bool partidas = articulo.PARTIDA() == QLatin1String("S");
    if (!despachos && !partidas)
        return;
    // One record serves both controls. The customs slots are filled only for an article with
    // DESPACHO and the lot's slot only for one with PARTIDA, while the due date and the year in
    // slots 36 and 44 are filled for either. When the record is not found, all of them stay empty.
    ClsDespacho despacho;
    despacho.setConexionActiva(Gestion());
    if (!despacho.Leer(articulo.Propiedad(QStringLiteral("NUMERO")).toString(), item.Despacho,
                       item.Partida))
        return;
    const auto columna = [&despacho](const char *nombre) {
        return despacho.Propiedad(QString::fromLatin1(nombre)).toString().trimmed();
    };
    if (despachos) {
        textos[13] = item.Despacho;
        QString descripcion;
        RutinasSarvel::DescripcionAduana(columna("ADUANA"), descripcion);
        textos[14] = descripcion.trimmed();
        textos[34] = columna("EMBARQUE");
        QString nombre, funcion;
        RutinasSarvel::LeoOrigen(columna("ORIGEN"), nombre, false, funcion);
        textos[15] = nombre.trimmed();
    }
    if (partidas)
        textos[29] = item.Partida;
    textos[36] = fechaLarga(despacho.Propiedad(QStringLiteral("FECHAVTO")).toDate());
    textos[44] = columna("ANIODESP");
}

// The item's numbers from N06 to N15 in the print currency and in the other one.
void importesDelItem(const DatosPosteo &d, const ItemActual &item, QList<double> &n)
{
    // The quantity has to be in n[2] already, since the gross amounts below are made from it.
    // Prices and net amount come from the item in the voucher's currency and are converted
    // separately.
    const qint16 decimales = d.reglas.decimalesImporte;
    const auto [precio, precioOtra] = convierto(d, item.PrecioIm);
    const auto [neto, netoOtra] = convierto(d, item.PrecioNeto);
    auto [importe, importeOtra] = convierto(d, item.Neto);
    const bool origenLocal = d.cabecera.monedaOrigen != QLatin1String("E");
    const bool impresionLocal = d.cabecera.monedaImpresion != QLatin1String("E");
    // Only a voucher in foreign currency gets its local amount from a conversion, so only then is
    // that amount rounded to the company's decimals. It is the first of the pair when the print
    // currency is local and the second when it is foreign.
    if (impresionLocal && !origenLocal)
        importe = RedondeoDecimales(importe, DatosGenerales.DecimalImporte);
    if (!impresionLocal && !origenLocal)
        importeOtra = RedondeoDecimales(importeOtra, DatosGenerales.DecimalImporte);
    n[6] = precio;
    n[7] = neto;
    // The discount is what lies between gross and net, so n[10] is set before n[9]: a price of 10
    // for 3 units with a net of 27 gives a gross of 30 and a discount of 3. The same holds below
    // for n[15] and n[14], which are left unrounded.
    n[8] = RedondeoDecimales(n[6] * n[2], decimales);
    n[10] = importe;
    n[9] = RedondeoDecimales(n[8] - n[10], decimales);
    n[11] = precioOtra;
    n[12] = netoOtra;
    n[13] = n[11] * n[2];
    n[15] = importeOtra;
    n[14] = n[13] - n[15];
}

// Country "P": the exempt and per-rate amounts of the item.
void importesParaguay(const DatosPosteo &d, const ItemActual &item, QList<double> &n)
{
    // The line's amounts in n[10] and n[15] are read here, so importesDelItem has to run first.
    // Even places hold the print currency and odd ones the other: 16 and 17 exempt, 18 and 19 the
    // first rate, 20 and 21 the other rate, 22 and 23 the taxed amount at either rate.
    const auto [exento, exentoOtra] = convierto(d, item.NoGravT1);
    n[16] = exento;
    n[17] = exentoOtra;
    // A line without taxable amount or without VAT counts as exempt for its whole amount, not just
    // for its exempt part. When it has no exempt amount either, the converted zeros above stand.
    if (item.GravT1 == 0 || item.IvaT1 == 0) {
        if (item.NoGravT1 == 0 && item.GravT1 == 0)
            return;
        n[16] = n[10];
        n[17] = n[15];
        n[18] = n[19] = n[20] = n[21] = 0;
        return;
    }
    // The taxed amount is the line's amount less its exempt part. With an amount of 110 and 10
    // exempt, 100 goes to n[18] when the line has rate 1 and to n[20] otherwise.
    const double gravado = n[10] - n[16];
    const double gravadoOtra = n[15] - n[17];
    const bool primera = item.Tasa == 1;
    n[18] = primera ? gravado : 0;
    n[19] = primera ? gravadoOtra : 0;
    n[20] = primera ? 0 : gravado;
    n[21] = primera ? 0 : gravadoOtra;
    n[22] = gravado;
    n[23] = gravadoOtra;
}

ItemActual itemDeFila(const DatosPosteo &d, int fila)
{
    const LineasComprobante &l = d.lineas;
    ItemActual item;
    CargoItemActual(l.FilasItems[std::size_t(fila)], l.MatrizItems(fila, kItemPresentacion),
                    l.MatrizItems(fila, kItemDeposito), d.reglas.decimalesImporte, item);
    // Prices are rounded before they are converted or multiplied, so the gross agrees with the
    // price in print: at two decimals, 1.236 becomes 1.24 and 100 units come to 124. The item's
    // net amount is not recalculated from them.
    item.PrecioIm = RedondeoDecimales(item.PrecioIm, d.reglas.decimalesPrecio);
    item.PrecioNeto = RedondeoDecimales(item.PrecioNeto, d.reglas.decimalesPrecio);
    return item;
}

} // namespace

int SeriesSinLugar(const ContextoImpresion &contexto, int fila, const ClsArticulo &articulo)
{
    const DatosPosteo &d = *contexto.datos;
    const ItemActual item = itemDeFila(d, fila);
    if (!imprimeSeries(d, item, articulo))
        return 0;
    const QStringList series =
        seriesDelItem(contexto, item, d.lineas.MatrizItems(fila, kItemArticulo).trimmed());
    // The serial numbers are laid out on a spare list with the same routine that prints them, so
    // this count follows a change in the fields or their size without being touched.
    QStringList textos(kTextosImpresion + 1);
    return int(series.size()) - coloco(d, series, textos);
}

void PreparoContexto(ContextoImpresion &contexto, const DatosPosteo &d, const QString &numeroRemito)
{
    // Only the address of the data is kept, so the data has to outlive the context and the copies
    // printed from it.
    contexto.datos = &d;
    contexto.numeroRemito = numeroRemito;
    // The session's letter for delivery notes is used when there is one; otherwise it is looked
    // up. autorizacionDeCopia, the header and the search for serial numbers use this same letter.
    contexto.letraRemito =
        LetraRemito.isEmpty() ? RutinasDorsel::ObtengoLetraRemito() : LetraRemito;
    contexto.cliente.setConexionActiva(Gestion());
    contexto.cliente.Leer(d.cabecera.cliente);
    const Cabecera &c = d.cabecera;

    // The carrier's second row holds its tax id where others keep a town, and its number.
    QString nombre, direccion, cuit, numero, funcion;
    RutinasSarvel::LeoTransporte(c.transporte, nombre, direccion, cuit, numero, false, funcion);
    contexto.nombreTransporte = nombre.trimmed();
    contexto.direccionTransporte = direccion.trimmed();
    contexto.cuitTransporte = cuit.trimmed();
    contexto.numeroTransporte = RutinasGenerales::ConviertoNumeroPunto(numero);

    contexto.auxiliaresCliente = QStringList(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), contexto.cliente,
                                         contexto.auxiliaresCliente);
    ClsVendedor vendedor;
    vendedor.setConexionActiva(Gestion());
    // A blank or unknown seller leaves the name in the context as it was.
    if (!c.vendedor.trimmed().isEmpty() && vendedor.Leer(c.vendedor))
        contexto.nombreVendedor = vendedor.APEYNOM().trimmed();
    // The time is taken once here, so the copies printed from this context show the same one.
    contexto.hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

void CopiaEnCurso::EmpiezoItems()
{
    // LlenoItem and AcumuloItem only add to these sums. Without this reset before a copy's first
    // line, its foot would include the lines of the copy before. The copy's name, kind and sheet
    // numbers are not touched.
    acumulados = {};
    tasa1 = {};
    tasa2 = {};
    gravado = noGravado = flete = seguro = peso = volumen = sumaAuxiliar = sumaExtra = 0;
}

std::pair<double, double> EnMonedas(const DatosPosteo &datos, double total)
{
    return convierto(datos, total);
}

void LlenoCabecera(const ContextoImpresion &contexto, const CopiaEnCurso &copia,
                   QStringList &textos, QList<double> &numeros)
{
    const DatosPosteo &d = *contexto.datos;
    const Cabecera &c = d.cabecera;
    const DatosCliente &cl = d.cliente;
    const Comprobante &k = d.comprobante;
    const QString &tipoImpresion = k.codigo.tipoImpresion;
    // The lists have one place more than the highest field number, so a field's number is its
    // index, and index 0 carries the company's name. New lists also clear what the previous sheet
    // left.
    textos = QStringList(kTextosImpresion + 1);
    numeros = QList<double>(kNumerosItemImpresion + 1, 0.0);

    textos[0] = DatosGenerales.NombreEmpresa.trimmed();
    textos[1] = c.cliente;
    textos[2] = cl.razonSocial;
    textos[3] = cl.direccion;
    textos[4] = cl.codPostal;
    textos[5] = cl.localidad;
    textos[6] = nombreProvincia(cl.provincia);
    textos[7] = cl.cuit;
    textos[8] = cl.ingresosBrutos;
    textos[9] = d.impuestos.letras[kSlotCliente][0].trimmed();
    for (int i = 0; i < 4; ++i)
        textos[10 + i] = contexto.auxiliaresCliente.value(i);

    textos[14] = copia.nombre;
    if (copia.valorizada) {
        // A number given for the sheet replaces the voucher's own on a priced copy, for a voucher
        // that uses one number per sheet.
        textos[15] = numeroImpreso(copia.numeroHoja.isEmpty() ? d.confirmacion.numeroComprobante
                                                              : copia.numeroHoja);
        textos[22] = numeroImpreso(contexto.numeroRemito);
        textos[28] = cl.letra;
        textos[38] = k.numeroAplicado;
    } else {
        textos[15] =
            numeroImpreso(tipoImpresion == QLatin1String("RE") ? d.confirmacion.numeroComprobante
                                                               : contexto.numeroRemito);
        // A copy of a delivery note printed with another voucher names that voucher in slot 23. A
        // voucher that is itself a delivery note already has its number in slot 15.
        if (tipoImpresion != QLatin1String("RE"))
            textos[23] = numeroImpreso(d.confirmacion.numeroComprobante);
        textos[28] = contexto.letraRemito;
    }
    std::tie(textos[50], textos[51]) = autorizacionDeCopia(contexto, copia);
    if (copia.valorizada && k.comprobanteElectronico)
        RutinasDorsel::CargoLeyendaMotivo(contexto.motivoElectronico.left(2), QStringLiteral("C"),
                                          textos);

    textos[16] = d.condicion.nombre;
    textos[17] = fechaCorta(c.fechaEmision);
    textos[18] = fechaCorta(c.fechaVencimiento);
    RutinasDorsel::MarcoContadoCtaCte(textos);
    textos[19] = propiedad(contexto.cliente, "COBRANZAS");
    textos[20] = propiedad(contexto.cliente, "DOMENTREGA");
    // The counter's voucher follows no order and has no reference.
    if (mayorista(d)) {
        if (!k.numeroPedido.trimmed().isEmpty())
            textos[21] = numeroImpreso(k.numeroPedido);
        // This comes second so that it wins: when both orders are known, slot 21 shows the one
        // behind the delivery note.
        if (!k.pedidoDelRemito.trimmed().isEmpty())
            textos[21] = numeroImpreso(k.pedidoDelRemito);
        textos[24] = c.referencia;
    }
    textos[25] = c.vendedor;
    textos[26] = contexto.nombreVendedor;
    textos[27] = nombresMonedas(d).first;
    textos[29] = c.lugarEntrega;
    // PreparoContexto does not set the comment, so the caller has to point the context at one
    // before the header or the foot is filled. The header takes its first four lines.
    for (int i = 0; i < 4; ++i)
        textos[30 + i] = (*contexto.comentario)[std::size_t(i)];
    textos[34] = contexto.nombreTransporte;
    textos[35] = contexto.direccionTransporte;
    textos[36] = contexto.cuitTransporte;
    textos[37] = copia.leyenda;
    textos[39] = CorridaComprobante::TextoHoja(copia.hoja, copia.hojas);
    textos[40] = c.fechaEmision.toString(QStringLiteral("dd"));
    textos[41] = RutinasGenerales::NombreMes(c.fechaEmision.month());
    textos[42] = c.fechaEmision.toString(QStringLiteral("yy"));
    // The date of the one document the voucher comes from; several have none.
    if (mayorista(d) && EsUno(k.origenItems, {"FR", "FP", "RP"}) && !k.acumulaDocumentos)
        textos[43] = fechaCorta(k.fechaPedido);
    textos[44] = propiedad(contexto.cliente, "CONTACTO");
    textos[45] = propiedad(contexto.cliente, "TELEFONOS");
    textos[46] = contexto.hora;
    textos[47] =
        contexto.numeroControl + QLatin1Char('/') + QString::number(contexto.reimpresiones);
    textos[48] = codigoBarras(d);
    textos[49] = RutinasDorsel::ObtengoCodigoAFIP(c.codigo, cl.letra, DatosGenerales.PAIS);
    textos[54] = cl.direccionEntrega;
    textos[55] = cl.codPostalEntrega;
    textos[56] = cl.localidadEntrega;
    textos[57] = nombreProvincia(cl.provinciaEntrega);
    if (!c.operacion.trimmed().isEmpty())
        textos[62] = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI241") + c.operacion);
    textos[65] = propiedad(contexto.cliente, "PAIS");
    // Slots 15 and 62, which the Brazilian header cuts up, are complete at this point; its own
    // slots 7, 8, 48 and 49 replace the ones set above.
    if (DatosGenerales.PAIS == QLatin1String("Z"))
        cabeceraBrasil(contexto, copia, textos, numeros);
    if (exportacion(d))
        camposExportacion(contexto, textos, 70);
    if (propioDe(d, {"TOLN"}) && cl.letra == QLatin1String("E")) {
        // The nine comment lines take slots 40 to 48 and replace the date parts, the contact, the
        // time and the barcode. The ninth is then copied to 49, in place of the tax authority's
        // code, so that the barcode can return to 48.
        const auto &lista = contexto.comentarioExportacion[0];
        for (int i = 0; i < 9; ++i)
            textos[40 + i] = lista[std::size_t(i)];
        textos[49] = lista[8];
        textos[48] = codigoBarras(d);
    }
    // These four texts replace the barcode, the voucher's code and the authorisation with its due
    // date in slots 48 to 51, so the block has to stay after them.
    if (propioDe(d, {"DEZU"}))
        for (int i = 0; i < 4; ++i)
            textos[48 + i] = d.confirmacion.transporteDatos[std::size_t(i)];
}

CargoExportacion CargoDeExportacion(const DatosPosteo &datos, int fila)
{
    if (!exportacion(datos))
        return CargoExportacion::Ninguno;
    // The line's typed description decides, whatever its article: "Flete interno" becomes "FLETE
    // INTERNO" and counts as freight. The word has to open the text, so "Costo de flete" is an
    // ordinary line.
    const QString descripcion =
        datos.lineas.MatrizItems(fila, kItemDescripcion).trimmed().toUpper();
    if (descripcion.startsWith(QLatin1String("FLETE")))
        return CargoExportacion::Flete;
    if (descripcion.startsWith(QLatin1String("SEGURO")))
        return CargoExportacion::Seguro;
    return CargoExportacion::Ninguno;
}

void LlenoItem(const ContextoImpresion &contexto, CopiaEnCurso &copia, int fila, int posicion,
               const ClsArticulo &articulo, QStringList &textos, QList<double> &n)
{
    const DatosPosteo &d = *contexto.datos;
    const LineasComprobante &l = d.lineas;
    const bool diferenciaPrecio = d.comprobante.codigo.diferenciaPrecio == QLatin1String("S");
    // Besides filling the slots, this method adds to the copy's weight, volume, per-rate sums and
    // the sums of some installations. It has to run once for each line of a copy; a second call
    // for the same line would count it twice in the foot.
    textos = QStringList(kTextosImpresion + 1);
    n = QList<double>(kNumerosItemImpresion + 1, 0.0);

    const ItemActual item = itemDeFila(d, fila);
    const FilaItem &filaItem = l.FilasItems[std::size_t(fila)];
    const QString codigo = l.MatrizItems(fila, kItemArticulo).trimmed();
    // The article's taxes are read into a copy, because the posted voucher's own taxes also serve
    // the header and the other lines.
    ImpuestosComprobante impuestos = d.impuestos;
    LeeImpArt(articulo.IMPUESTOS().trimmed(), d.cliente.provinciaPais, impuestos);
    QString nombrePresentacion, funcion;
    double unidadesPorBulto = 1;
    RutinasSarvel::LeoPresentacion(item.Presentacion, nombrePresentacion, unidadesPorBulto, false,
                                   funcion);

    // Customs and lot data belong to goods that move, so a line without units or a voucher for a
    // price difference leaves those slots empty.
    if (item.Unidades != 0 && !diferenciaPrecio)
        despachoDelItem(item, articulo, textos);
    if (ConexionGestion && ConexionGestion->Talle) {
        std::array<double, 15> cantidades{};
        for (std::size_t i = 0; i < cantidades.size(); ++i)
            cantidades[i] = filaItem.Talles[i];
        RutinasDorsel::CargoTallesImpresion(articulo.CODTALLE().trimmed(), textos, cantidades);
    }
    if (imprimeSeries(d, item, articulo))
        coloco(d, seriesDelItem(contexto, item, codigo), textos);

    // The counter numbers its lines in two digits, the wholesale voucher in three or by the
    // order's item.
    if (!mayorista(d))
        textos[12] = QStringLiteral("%1").arg(posicion % 100, 2, 10, QLatin1Char('0'));
    else if (d.comprobante.numeroPedido.trimmed().isEmpty())
        textos[12] = QStringLiteral("%1").arg(posicion, 3, 10, QLatin1Char('0'));
    else
        textos[12] = item.ItemPed;
    textos[1] = codigo;
    textos[2] = l.MatrizItems(fila, kItemDescripcion).trimmed();
    textos[3] = nombrePresentacion.trimmed();
    textos[30] = articulo.CODBARRAS().trimmed();
    textos[31] = articulo.FABRICANTE().trimmed();
    textos[32] = item.Deposito.trimmed();
    textos[33] = articulo.EQUIVALENC().trimmed();
    textos[35] = item.Lista.trimmed();
    if (copia.valorizada)
        textos[37] = impuestos.letras[kSlotArticulo][0].trimmed();
    RutinasDorsel::CargoDescripcionCliProv(textos, articulo.MODIFDESCR(), QStringLiteral("C"),
                                           d.cabecera.cliente);

    // Five characters of the code print, ending at the configured length: with a length of 12,
    // "ABCDEFG12345" prints as "12345".
    if (propioDe(d, {"DIDD"}))
        textos[1] = codigo.mid(contexto.longitudCodigo - 5, 5);
    // The order line's reception date and the deposit's name replace the customs office in slots
    // 13 and 14 that despachoDelItem may have filled. Without an order or an item number the order
    // is not read and slot 13 keeps what it had.
    if (propioDe(d, {"KURV"})) {
        const QString &pedido = d.comprobante.numeroPedido;
        ClsPditems itemPedido;
        itemPedido.setConexionActiva(Gestion());
        if (!pedido.trimmed().isEmpty() && !item.ItemPed.trimmed().isEmpty() &&
            itemPedido.Leer(d.comprobante.tipoPedido, d.cabecera.cliente, pedido, item.ItemPed))
            textos[13] = fechaCorta(itemPedido.FECRECEP());
        QString deposito;
        RutinasSarvel::LeoDeposito(item.Deposito, deposito, false, funcion);
        textos[14] = deposito.trimmed();
    }
    if (propioDe(d, {"VEXI", "BUDU", "RAGZ", "QOTU"}))
        textos[16] = item.TextoItem1;
    if (propioDe(d, {"BROX"}))
        textos[3] = item.TextoItem1;
    // The installation alone is tested here, without the wholesale condition of propioDe, so the
    // counter's voucher prints the guide too. It replaces the dispatch year in slot 44.
    if (InstalacionEs({"SARP"}))
        textos[44] = l.DatosItems(fila, kDatoNumeroGuia);
    // What another routine once left in these six fields has nothing to do with the item.
    if (propioDe(d, {"VINP"}))
        for (int i = 19; i <= 24; ++i)
            textos[i].clear();

    QStringList auxiliares(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("A"), articulo, auxiliares);
    for (int i = 0; i < 4; ++i)
        textos[6 + i] = auxiliares.value(i);
    if (copia.valorizada)
        std::tie(textos[10], textos[11]) = nombresMonedas(d);
    QString nombre;
    RutinasSarvel::LeoOrigen(articulo.ORIGEN().trimmed(), nombre, false, funcion);
    textos[5] = nombre.trimmed();
    nombre.clear();
    RutinasSarvel::LeoMarca(articulo.MARCA().trimmed(), nombre, false, funcion);
    textos[4] = nombre.trimmed();
    textos[45] = articulo.NOMMERCOSUR().trimmed();
    // The first auxiliary field of the article is read as a number per package: 4 packages with a
    // field of 3 add 12. LlenoPie prints the sum for these two installations.
    if (propioDe(d, {"SKEW", "RAGA"}))
        copia.sumaAuxiliar += item.Bultos * RutinasGenerales::ConviertoNumero(auxiliares.value(0));

    n[1] = item.Bultos;
    n[2] = item.Unidades;
    // The quantity is replaced for a moment, so that importesDelItem multiplies the price by it:
    // 10 units with an extra quantity of 2.5 count as 25, and at a price of 4 the gross is 100.
    // The end of the method puts the 10 back in n[2] and the 2.5 in n[16].
    if (propioDe(d, {"ZOBE"}))
        n[2] =
            RedondeoDecimales(item.Unidades * item.CantidadExtra, DatosGenerales.DecimalCantidades);
    n[3] = propioDe(d, {"POGS"}) ? item.CantidadExtra : unidadesPorBulto;
    if (copia.valorizada) {
        // The tax rate is kept as a fraction, so 0.21 prints as 21.
        n[4] = impuestos.tasas[kSlotArticulo][1] * 100;
        n[5] = item.DescuentoItem;
    }
    importesDelItem(d, item, n);
    if (DatosGenerales.PAIS == QLatin1String("P"))
        importesParaguay(d, item, n);
    if (!copia.valorizada) {
        // Chile prints a delivery note's prices.
        const bool chile = DatosGenerales.PAIS == QLatin1String("C");
        // The amounts are worked out first and then cleared, so the sums AcumuloItem makes from
        // them are zero as well. Chile keeps 6, 7, 11 and 12, the list and net unit prices in both
        // currencies, but not the line's amounts.
        for (int i = 6; i <= 30; ++i)
            if (!chile || (i != 6 && i != 7 && i != 11 && i != 12))
                n[i] = 0;
    }
    // The per-rate sums grow on unpriced copies too; LlenoPie multiplies them by zero there.
    RutinasDorsel::AcumuloItemImpresion(
        item.Tasa, d.cabecera.monedaOrigen, d.cabecera.monedaImpresion, d.cabecera.cotizacion,
        item.GravT1, item.IvaT1, item.IvaNoIT1, copia.tasa1, copia.tasa2);
    // Weight and volume are set after the amounts were cleared, since places 25 to 28 lie in the
    // cleared range and a delivery note has to show them. The totals are per package, not per
    // unit: 4 packages of 2.5 weigh 10.
    n[25] = articulo.PESO();
    n[26] = n[25] * n[1];
    n[27] = articulo.VOLUMEN();
    n[28] = n[27] * n[1];
    copia.peso += n[26];
    copia.volumen += n[28];
    // The extra quantity takes the place of the net amount in the other currency. As this follows
    // the clearing, it shows on unpriced copies too.
    if (propioDe(d, {"RABZ"})) {
        n[15] = item.CantidadExtra;
        copia.sumaExtra += item.CantidadExtra;
    }
    if (propioDe(d, {"ZOBE"})) {
        n[2] = item.Unidades;
        n[16] = item.CantidadExtra;
    }
}

void AcumuloItem(const ContextoImpresion &contexto, CopiaEnCurso &copia, int fila,
                 const QList<double> &numeros)
{
    const DatosPosteo &d = *contexto.datos;
    const FilaItem &item = d.lineas.FilasItems[std::size_t(fila)];
    // On an export voucher freight and insurance are set apart and leave before the sums below, so
    // the foot's goods total does not include them and LlenoPie can show each in its own place.
    switch (CargoDeExportacion(d, fila)) {
    case CargoExportacion::Flete:
        copia.flete += itemDeFila(d, fila).Neto;
        return;
    case CargoExportacion::Seguro:
        copia.seguro += itemDeFila(d, fila).Neto;
        return;
    case CargoExportacion::Ninguno:
        break;
    }
    // The numbers have to be those LlenoItem left for this same line, after its clearing and its
    // installation rules. The second condition only guards against a shorter list.
    for (int i = 1; i <= kNumerosItemImpresion && i < numeros.size(); ++i)
        copia.acumulados[std::size_t(i)] += numeros.at(i);
    // These two are added in the voucher's currency, not in the print currency; LlenoPie converts
    // the sums.
    copia.gravado += item.GravT1;
    copia.noGravado += item.NoGravT1;
}

void ImporteEnLetras(const ContextoImpresion &contexto, const CopiaEnCurso &copia, double total,
                     QStringList &textos)
{
    // The amount in words takes the three slots 26 to 28. The text "262728" names the same slots
    // as the last two arguments, so they have to change together if the fields move.
    RutinasDorsel::ImporteEnLetrasFormato(
        total, QString(), propiedad(contexto.cliente, "IDIOMACOMP"),
        copia.claveFormato + QLatin1Char('P'), "262728", textos, 26, 3);
}

void LlenoPie(const ContextoImpresion &contexto, CopiaEnCurso &copia, QStringList &textos,
              QList<double> &n)
{
    const DatosPosteo &d = *contexto.datos;
    const Cabecera &c = d.cabecera;
    const DatosCliente &cl = d.cliente;
    const TotalesComprobante &t = d.totales;
    // Amounts are multiplied by f to clear them on an unpriced copy, and by 1 - f when they are
    // meant for that copy alone.
    const double f = copia.valorizada ? 1 : 0;
    textos = QStringList(kTextosImpresion + 1);
    n = QList<double>(kNumerosImpresion + 1, 0.0);

    textos[0] = DatosGenerales.NombreEmpresa.trimmed();
    textos[1] = d.condicion.nombre;
    textos[2] = fechaCorta(c.fechaEmision);
    textos[3] = fechaCorta(c.fechaVencimiento);
    textos[4] = propiedad(contexto.cliente, "COBRANZAS");
    textos[5] = propiedad(contexto.cliente, "DOMENTREGA");
    if (copia.valorizada)
        std::tie(textos[6], textos[7]) = nombresMonedas(d);
    textos[8] = contexto.nombreTransporte;
    for (int i = 0; i < 4; ++i)
        textos[9 + i] = contexto.auxiliaresCliente.value(i);
    textos[16] = c.lugarEntrega;
    for (int i = 0; i < 4; ++i)
        textos[17 + i] = (*contexto.comentario)[std::size_t(i)];
    textos[21] = copia.nombre;
    textos[22] = numeroImpreso(d.confirmacion.numeroComprobante);
    textos[23] = contexto.direccionTransporte;
    textos[24] = contexto.cuitTransporte;
    textos[25] = copia.leyenda;

    // Paraguay shows the item discounts as line 2 and, for a code that does not itemise VAT,
    // the VAT of both rates as line 1; the window's own totals stay as the posting needs them.
    std::array<double, kLineasImpuesto + 1> lineas = t.TotalLinea;
    const bool paraguay = DatosGenerales.PAIS == QLatin1String("P");
    if (paraguay) {
        lineas[2] = t.TotalDescArt;
        if (d.comprobante.codigo.noDiscriminaIva == QLatin1String("B"))
            lineas[1] = copia.tasa1[1] + copia.tasa2[1];
    }

    // Totals of the voucher, each with its twin in the other currency 12 places on.
    const std::pair<int, double> totales[] = {
        {2, t.TotalRecFin},       {4, t.TotalBonific}, {6, lineas[1]},
        {7, lineas[2]},           {8, lineas[3]},      {9, lineas[4]},
        {10, t.TotalRecalculado}, {11, copia.gravado}, {12, copia.noGravado}};
    // The amount in the print currency goes to the listed place and its twin 12 places on, so the
    // voucher's total is in n[10] and n[22].
    for (const auto &[campo, total] : totales)
        std::tie(n[campo], n[campo + 12]) = convierto(d, total);

    RutinasDorsel::CargoPercepcionesImpresion(c.monedaOrigen, c.monedaImpresion, d.percepciones,
                                              c.cotizacion, f, n, textos, QStringLiteral("N"));
    const RutinasGenerales::DecimalesEmpresa decimales{
        DatosGenerales.DecimalImporte, DatosGenerales.DecimalPrecios,
        DatosGenerales.DecimalPreciosME, DatosGenerales.DecimalCantidades,
        DatosGenerales.DecimalBultos};
    RutinasDorsel::DesglosoDescuentos(c.monedaImpresion, f, n, c.bonif1, c.bonif2,
                                      QStringLiteral("N"), decimales);
    // Freight replaces the fourth tax line in n[9] and n[21], so this has to come after the loop
    // that fills them.
    if (exportacion(d)) {
        std::tie(n[9], n[21]) = convierto(d, copia.flete);
        std::tie(n[61], n[62]) = convierto(d, copia.seguro);
    }

    // The goods total comes from the printed lines, places 10 and 15 of their numbers, and not
    // from the voucher's totals. The sums of packages and units go to n[40] and n[50], outside the
    // range cleared below, and so they print on delivery notes.
    n[1] = copia.acumulados[10];
    n[13] = copia.acumulados[15];
    n[40] = copia.acumulados[1];
    n[50] = copia.acumulados[2];
    // Both have to be taken before the loop below clears n[10] to n[12]. On an unpriced copy of a
    // voucher for 121, n[41] keeps 121 while n[10] becomes 0; on a priced copy n[41] and n[49] are
    // 0.
    n[41] = (1 - f) * n[10];
    n[49] = (1 - f) * (n[11] + n[12]);
    for (int i = 1; i <= 24; ++i)
        n[i] *= f;
    // The subtotals build on one another, so n[3] goes before n[5]: goods of 100 with a charge of
    // 10 make 110, and a discount of 5 leaves 105. Places 15 and 17 repeat this in the other
    // currency.
    n[3] = n[1] + n[2];
    n[5] = n[3] - n[4];
    n[15] = n[13] + n[14];
    n[17] = n[15] - n[16];
    // The charge and subtotal places are reused for the exempt sum, the first rate's and the other
    // rate's. As n[3] no longer holds a subtotal, n[5] is worked out again straight from the goods
    // total less the discount.
    if (paraguay) {
        const auto &a = copia.acumulados;
        n[2] = a[16];
        n[14] = a[17];
        n[3] = a[18];
        n[15] = a[19];
        n[8] = a[20];
        n[20] = a[21];
        n[5] = n[1] - n[4];
        n[17] = n[13] - n[16];
    }
    const bool uruguay = DatosGenerales.PAIS == QLatin1String("U");
    // Uruguay adds the second tax line to the discounted subtotal, and the tax rate in n[45] is
    // later worked out on that figure, so this has to come before it.
    if (uruguay) {
        n[9] = n[5] + n[7];
        n[21] = n[17] + n[19];
    }

    n[42] = c.cotizacion * f;
    n[43] = d.reglas.tasas.Bonificacion * f;
    // The surcharge rate is a fraction and prints as a percentage, 0.05 as 5, while the discount
    // above prints as it is stored.
    n[44] = d.reglas.tasas.TasaRecargo * 100 * f;
    n[45] = n[46] = 0;
    n[47] *= f;
    n[48] *= f;
    for (int i = 0; i < 3; ++i) {
        n[51 + i] = copia.tasa1[std::size_t(i)] * f;
        n[56 + i] = copia.tasa2[std::size_t(i)] * f;
    }
    n[35] *= f;
    n[36] *= f;
    // When the first tax line shows nothing, the breakdown by rate is cleared too, so that it does
    // not reveal a tax the foot leaves out. It has to happen before the rates in n[54], n[55],
    // n[59] and n[60] are worked out from these places.
    if (n[6] == 0)
        for (int i : {51, 52, 53, 56, 57, 58})
            n[i] = 0;
    n[45] = RutinasDorsel::CalculoTasa(n[6], uruguay ? n[9] : n[11]);
    n[46] = RutinasDorsel::CalculoTasa(n[7], n[11]);
    n[54] = RutinasDorsel::CalculoTasa(n[52], n[51]);
    n[55] = RutinasDorsel::CalculoTasa(n[53], n[51]);
    n[59] = RutinasDorsel::CalculoTasa(n[57], n[56]);
    n[60] = RutinasDorsel::CalculoTasa(n[58], n[56]);

    n[71] = copia.peso;
    n[72] = copia.volumen;
    textos[29] = c.cliente;
    textos[30] = cl.razonSocial;
    textos[31] = codigoBarras(d);
    textos[40] = RutinasDorsel::FormateoBonificaciones(c.bonif1 * f, c.bonif2 * f);
    textos[41] = cl.direccionEntrega;
    textos[42] = cl.codPostalEntrega;
    textos[43] = cl.localidadEntrega;
    textos[44] = nombreProvincia(cl.provinciaEntrega);

    // Brazil prints no customer code at the foot: the wholesale voucher puts who pays the
    // freight there, and the seller's commission in N61.
    if (DatosGenerales.PAIS == QLatin1String("Z")) {
        textos[29] = mayorista(d) ? contexto.flete : QString();
        if (mayorista(d))
            n[61] = c.comision;
    }
    // The customer's six discounts take places 34 to 39 and replace whatever the steps above left
    // there.
    if (propioDe(d, {"KURV"}))
        for (int i = 0; i < 6; ++i)
            n[34 + i] = cl.bonificaciones[std::size_t(i)] * f;
    if (copia.valorizada)
        for (int k = 0; k < 3; ++k) {
            // Up to three early payment offers print; one without days and without percentage is
            // skipped. On a total of 1000, an offer of 5 percent at 10 days shows the issue date
            // plus 10 days, 5 in n[25], 50 in n[28] and 950 to pay in n[31].
            const double dias = d.condicion.diasAlternativos[std::size_t(k)];
            const double porcentaje = d.condicion.descuentosAlternativos[std::size_t(k)];
            if (dias + porcentaje == 0)
                continue;
            textos[13 + k] = fechaCorta(c.fechaEmision.addDays(qint64(dias)));
            n[25 + k] = porcentaje;
            n[28 + k] = n[10] * porcentaje / 100;
            n[31 + k] = n[10] - n[28 + k];
        }

    if (copia.valorizada && d.comprobante.comprobanteElectronico)
        RutinasDorsel::CargoLeyendaMotivo(contexto.motivoElectronico.left(2), QStringLiteral("P"),
                                          textos);
    std::tie(textos[38], textos[39]) = autorizacionDeCopia(contexto, copia);
    // The words are made from n[10], so they name the total in the print currency and agree with
    // the figure beside them.
    if (copia.valorizada)
        ImporteEnLetras(contexto, copia, n[10], textos);
    if (exportacion(d))
        camposExportacion(contexto, textos, 50);

    if (propioDe(d, {"NABO"}))
        textos[31] = cl.direccion;
    // Twenty instalments take text slots 29 to 48 and numbers 13 to 32, whether used or not. They
    // replace the customer, the delivery address, the authorisation, the totals in the other
    // currency and most early payment figures, so the block has to follow the steps that read
    // those numbers.
    if (propioDe(d, {"JOFT"})) {
        std::array<float, 51> dias{};
        std::array<double, 51> partes{};
        RutinasSarvel::LeoCuotasCondicion(c.condicion, dias, partes);
        for (int k = 1; k <= 20; ++k) {
            textos[28 + k].clear();
            n[12 + k] = 0;
            if (copia.valorizada && partes[std::size_t(k)] != 0) {
                textos[28 + k] = fechaCorta(c.fechaEmision.addDays(qint64(dias[std::size_t(k)])));
                n[12 + k] = n[10] * partes[std::size_t(k)];
            }
        }
        // Slot 31 holds the third due date at this point. It moves to 49 so that the barcode can
        // go back to its usual slot.
        textos[49] = textos[31];
        textos[31] = codigoBarras(d);
    }
    if (propioDe(d, {"SKEW"}))
        n[22] = copia.sumaAuxiliar;
    // The copy's sum prints in n[49] on each kind of copy. An unpriced one also shows it
    // multiplied by the carrier's number: a sum of 12 with a number of 3 gives 36 in n[41], in
    // place of the voucher's total.
    if (propioDe(d, {"RAGA"})) {
        n[41] = (1 - f) * copia.sumaAuxiliar * contexto.numeroTransporte;
        n[49] = copia.sumaAuxiliar;
    }
    if (propioDe(d, {"RABZ"}))
        n[14] = copia.sumaExtra;
    // Nine comment lines take slots 29 to 37. The third falls on 31, so it moves to 38, over the
    // authorisation, and the barcode returns to 31.
    if ((propioDe(d, {"TOLN"}) && cl.letra == QLatin1String("E")) || propioDe(d, {"BEFU"})) {
        const auto &lista = contexto.comentarioExportacion[1];
        for (int i = 0; i < 9; ++i)
            textos[29 + i] = lista[std::size_t(i)];
        textos[38] = textos[31];
        textos[31] = codigoBarras(d);
    }
    // The movement prints without its sign, so -8 shows as 8. With no material in the context the
    // places keep their general values.
    if (propioDe(d, {"DULI"}) && contexto.material) {
        n[34] = contexto.saldoMaterial;
        n[35] = std::abs(contexto.movimientoMaterial);
        n[48] = contexto.ultimaEntregaMaterial;
        textos[29] = contexto.diaUltimaEntregaMaterial;
    }
    if (propioDe(d, {"NANS"}))
        textos[29] = d.comprobante.fillerPedido;
    // Lines five to eight of the comment replace the customer's auxiliary fields, so the comment
    // has to hold at least eight lines.
    if (batch(d) && InstalacionEs({"ZOBE"}) && !contexto.acumulado)
        for (int i = 0; i < 4; ++i)
            textos[9 + i] = (*contexto.comentario)[std::size_t(4 + i)];
    if (batch(d) && InstalacionEs({"KEFE"}))
        textos[36] = CodigoPagoKefe(d.confirmacion.numeroComprobante, c.monedaImpresion, n[10],
                                    c.fechaVencimiento);
}

QString CodigoPagoKefe(const QString &numero, const QString &moneda, double total,
                       const QDate &vencimiento)
{
    // The amount goes in cents, without sign and with zeros up to 12 digits: 1234.56 gives
    // "000000123456". Rounding matters because 19.99 times 100 falls just short of 1999 in
    // floating point and cutting it would lose a cent. Padding does not shorten a longer amount,
    // and an invalid due date adds no digits.
    const QString codigo =
        QStringLiteral("1096") + numero.trimmed() +
        (moneda == QLatin1String("L") ? QLatin1Char('0') : QLatin1Char('1')) +
        QString::number(std::llround(std::abs(total) * 100)).rightJustified(12, QLatin1Char('0')) +
        vencimiento.toString(QStringLiteral("yyMMdd"));
    // The check digit is worked out over the whole text, the fixed prefix included, so a new part
    // has to be added before this line.
    return codigo + RutinasDorsel::CalculoDigitoVerificador(codigo);
}

} // namespace SesionFacturacion
