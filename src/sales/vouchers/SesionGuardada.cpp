/*
 * Turns a whole DatosPosteo into JSON text and back, so that a voucher ready to post can be kept
 * and taken up again. Each record has one visito function naming its values; Escritura walks it to
 * append text, Lectura walks it to look the same names up in a parsed object. The templates
 * escribo and deJson choose the JSON form by the value's C++ type and call visito again for nested
 * records, so the two must stay matched branch by branch. SesionEnTexto and SesionDeTexto are the
 * ends of that path. Reading is all or nothing: one failure anywhere reaches the top and no
 * voucher is returned.
 */
#include "SesionGuardada.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>

namespace SesionFacturacion {

namespace {

// Each record is described once, by the values it holds under their names; the writer and the
// reader walk the same description, so that nothing written is left unread.
template <class V> void visito(V &v, CodigoMovimiento &c)
{
    // The names are the keys of the written text. Renaming one makes texts already written
    // unreadable, because the reader fails on a name it does not find. The order of the lines only
    // sets the order of writing, since reading goes by name.
    v("nombre", c.nombre);
    v("tipo", c.tipo);
    v("tipoImpresion", c.tipoImpresion);
    v("formato", c.formato);
    v("numerador", c.numerador);
    v("entradaSalida", c.entradaSalida);
    v("comisionVentas", c.comisionVentas);
    v("diferenciaPrecio", c.diferenciaPrecio);
    v("grupoFacturas", c.grupoFacturas);
    v("estado", c.estado);
    v("noDiscriminaIva", c.noDiscriminaIva);
    v("signo", c.signo);
    v("monedaOrigen", c.monedaOrigen);
    v("deposito", c.deposito);
    v("condicionVenta", c.condicionVenta);
}

template <class V> void visito(V &v, DocumentoFacturado &d)
{
    // Used for each element of a Comprobante's `documentos`. That list may be lacking as a whole,
    // but once it is there every element needs both values.
    v("numero", d.numero);
    v("depura", d.depura);
}

// The flag `procesando` is not described here, so it is not written and a voucher read back has it
// at its default, false. A field added to Comprobante is lost in the same way until it gets a line
// here; unless that line uses opcional, texts written earlier are refused.
template <class V> void visito(V &v, Comprobante &c)
{
    v.opcional("variante", c.variante);
    v("opciones", c.opciones);
    v("codigo", c.codigo);
    v("estadoCargaItems", c.estadoCargaItems);
    v("estadoDatosCabeza", c.estadoDatosCabeza);
    v("ultimoItem", c.ultimoItem);
    v("codigoAplicado", c.codigoAplicado);
    v("tipoPedido", c.tipoPedido);
    v("depuraPedido", c.depuraPedido);
    v("congelaPrecios", c.congelaPrecios);
    v("congelaCotizacion", c.congelaCotizacion);
    v("numeroPedido", c.numeroPedido);
    v("numeroRemito", c.numeroRemito);
    v("pedidoDelRemito", c.pedidoDelRemito);
    v("numeroAplicado", c.numeroAplicado);
    v("comentario", c.comentario);
    v("comentarioCliente", c.comentarioCliente);
    v("fillerPedido", c.fillerPedido);
    v("percepcionIvaAplicada", c.percepcionIvaAplicada);
    v("percepcionIibbAplicada", c.percepcionIibbAplicada);
    v("decimalesImporte", c.decimalesImporte);
    v("decimalesPrecio", c.decimalesPrecio);
    v("comprobanteElectronico", c.comprobanteElectronico);
    v("datosOcasionalPedidos", c.datosOcasionalPedidos);
    v("comentarioPedido", c.comentarioPedido);
    v("origenItems", c.origenItems);
    v("fechaPedido", c.fechaPedido);
    v("codigoPedido", c.codigoPedido);
    v("tipoAplicado", c.tipoAplicado);
    v("fechaAplicado", c.fechaAplicado);
    v("caiAplicado", c.caiAplicado);
    v("cabezaAplicadaLeida", c.cabezaAplicadaLeida);
    v("maximoItems", c.maximoItems);
    v("datosFiscales", c.datosFiscales);
    // Lacking these, a text reads as a voucher with no batch documents and with the flags false,
    // the defaults of Comprobante. One that is present but of the wrong kind still fails the
    // reading.
    v.opcional("documentos", c.documentos);
    v.opcional("confirmaNumeroImpreso", c.confirmaNumeroImpreso);
    v.opcional("acumulaDocumentos", c.acumulaDocumentos);
    v.opcional("imprimeDocumentos", c.imprimeDocumentos);
    v.opcional("acumulaArticulos", c.acumulaArticulos);
    v.opcional("impresionResumida", c.impresionResumida);
}

// Nothing here is optional: a text without `bonif2`, for one, is refused whole even if all the
// rest is there.
template <class V> void visito(V &v, Cabecera &c)
{
    v("codigo", c.codigo);
    v("sucursal", c.sucursal);
    v("cliente", c.cliente);
    v("fechaEmision", c.fechaEmision);
    v("fechaVencimiento", c.fechaVencimiento);
    v("pedidoS", c.pedidoS);
    v("pedido", c.pedido);
    v("remitoS", c.remitoS);
    v("remito", c.remito);
    v("aplicacionS", c.aplicacionS);
    v("aplicacion", c.aplicacion);
    v("condicion", c.condicion);
    v("vendedor", c.vendedor);
    v("transporte", c.transporte);
    v("operacion", c.operacion);
    v("fiscal", c.fiscal);
    v("tipoExportacion", c.tipoExportacion);
    v("incoterms", c.incoterms);
    v("paisEntrega", c.paisEntrega);
    v("pmp", c.pmp);
    v("bonif1", c.bonif1);
    v("bonif2", c.bonif2);
    v("cotizacion", c.cotizacion);
    v("comision", c.comision);
    v("tipoFacturacion", c.tipoFacturacion);
    v("referencia", c.referencia);
    v("lugarEntrega", c.lugarEntrega);
    v("lugParami", c.lugParami);
    v("monedaOrigen", c.monedaOrigen);
    v("monedaImpresion", c.monedaImpresion);
    v("monedaOrigenLibre", c.monedaOrigenLibre);
    v("nombreCliente", c.nombreCliente);
    v("letraMostrada", c.letraMostrada);
}

// `paisEntrega` is a name in Cabecera too; the two do not clash, because each record is written as
// a JSON object of its own under its own key.
template <class V> void visito(V &v, DatosCliente &c)
{
    v("impuesto", c.impuesto);
    v("letra", c.letra);
    v("condicionIvaAfip", c.condicionIvaAfip);
    v("cuenta", c.cuenta);
    v("razonSocial", c.razonSocial);
    v("direccion", c.direccion);
    v("localidad", c.localidad);
    v("codPostal", c.codPostal);
    v("cuit", c.cuit);
    v("ingresosBrutos", c.ingresosBrutos);
    v("provincia", c.provincia);
    v("direccionEntrega", c.direccionEntrega);
    v("localidadEntrega", c.localidadEntrega);
    v("codPostalEntrega", c.codPostalEntrega);
    v("provinciaEntrega", c.provinciaEntrega);
    v("paisEntrega", c.paisEntrega);
    v("agenteRetencion", c.agenteRetencion);
    v("provinciaPais", c.provinciaPais);
    v("monedaEmision", c.monedaEmision);
    v("email", c.email);
    v("emailFE", c.emailFE);
    v("calculoPercepciones", c.calculoPercepciones);
    v("inhabilitado", c.inhabilitado);
    v("vencimientoIva", c.vencimientoIva);
    v("auxiliar4", c.auxiliar4);
    v("limiteCredito", c.limiteCredito);
    v("saldoML", c.saldoML);
    v("saldoME", c.saldoME);
    v("valoresML", c.valoresML);
    v("valoresME", c.valoresME);
    v("bonificaciones", c.bonificaciones);
}

template <class V> void visito(V &v, CondicionVenta &c)
{
    v("nombre", c.nombre);
    v("saldoCero", c.saldoCero);
    v("ingresaFormaPago", c.ingresaFormaPago);
    v("documento", c.documento);
    v("noControlaCredito", c.noControlaCredito);
    v("vencimientoBaseCuotas", c.vencimientoBaseCuotas);
    v("diasAlternativos", c.diasAlternativos);
    v("descuentosAlternativos", c.descuentosAlternativos);
    v("diasMaximoCuotas", c.diasMaximoCuotas);
}

template <class V> void visito(V &v, ValoresItem &i)
{
    v("Unidades", i.Unidades);
    v("Bultos", i.Bultos);
    v("Precio", i.Precio);
    v("PrecioIm", i.PrecioIm);
    v("PrecioNeto", i.PrecioNeto);
    v("PrecioOriginal", i.PrecioOriginal);
    v("Total", i.Total);
    v("GravT1", i.GravT1);
    v("NoGravT1", i.NoGravT1);
    v("IvaT1", i.IvaT1);
    v("IvaNoIT1", i.IvaNoIT1);
    v("ImpInt", i.ImpInt);
    v("PercIva", i.PercIva);
    v("PercIb", i.PercIb);
    v("DescArt", i.DescArt);
    v("RecFin", i.RecFin);
    v("Bonific", i.Bonific);
    v("Comision", i.Comision);
    v("DescuentoItem", i.DescuentoItem);
    v("Tasa", i.Tasa);
    v("ItemPed", i.ItemPed);
    // The only value of a line that a text may lack; the field then keeps what a newly made line
    // holds.
    v.opcional("Pedido", i.Pedido);
    v("Lista", i.Lista);
    v("Despacho", i.Despacho);
    v("Partida", i.Partida);
    v("Cumplido", i.Cumplido);
    v("Series", i.Series);
    v("CantidadExtra", i.CantidadExtra);
    v("TextoItem1", i.TextoItem1);
}

template <class V> void visito(V &v, FilaItem &f)
{
    // Walks the base part with the same visitor, so its values and `Talles` land in one flat JSON
    // object instead of a nested one. A name used in both parts would be written twice, so the
    // names have to differ.
    visito(v, static_cast<ValoresItem &>(f));
    v("Talles", f.Talles);
}

template <class V> void visito(V &v, TasasComprobante &t)
{
    v("Bonificacion", t.Bonificacion);
    v("TasaBonificacion", t.TasaBonificacion);
    v("TasaRecargo", t.TasaRecargo);
}

// The decimals and the applied perceptions also stand in Comprobante. Both copies are written and
// each is read back to its own place; nothing here checks that they agree.
template <class V> void visito(V &v, ReglasComprobante &r)
{
    v.opcional("variante", r.variante);
    v("tasas", r.tasas);
    v("decimalesImporte", r.decimalesImporte);
    v("decimalesPrecio", r.decimalesPrecio);
    v("monedaExtranjera", r.monedaExtranjera);
    v("cotizacion", r.cotizacion);
    v("comisionVentas", r.comisionVentas);
    v("condicionIvaAfip", r.condicionIvaAfip);
    v("notaAplicada", r.notaAplicada);
    v("percepcionIvaAplicada", r.percepcionIvaAplicada);
    v("percepcionIibbAplicada", r.percepcionIibbAplicada);
    v("comisionTecleada", r.comisionTecleada);
    v("impuestoCliente", r.impuestoCliente);
    v("nombreMonedaLocal", r.nombreMonedaLocal);
    v("nombreMonedaExtranjera", r.nombreMonedaExtranjera);
}

template <class V> void visito(V &v, ImpuestosComprobante &i)
{
    v("letras", i.letras);
    v("tasas", i.tasas);
}

template <class V> void visito(V &v, TotalesComprobante &t)
{
    v("TotalLinea", t.TotalLinea);
    v("SubtotalNeto", t.SubtotalNeto);
    v("TotalDescArt", t.TotalDescArt);
    v("TotalRecFin", t.TotalRecFin);
    v("TotalBonific", t.TotalBonific);
    v("TotalPercIva", t.TotalPercIva);
    v("TotalComision", t.TotalComision);
    v("TotalRecalculado", t.TotalRecalculado);
    v("TotalComprobante", t.TotalComprobante);
    v("BaseLineaCuatro", t.BaseLineaCuatro);
    v("TasaComision", t.TasaComision);
    v("Cajas", t.Cajas);
    v("TotalAmbasMonedas", t.TotalAmbasMonedas);
}

template <class V> void visito(V &v, ConfirmacionComprobante::FacturaCredito &f)
{
    v("numero", f.numero);
    v("vencimiento", f.vencimiento);
    v("importe", f.importe);
}

template <class V> void visito(V &v, ConfirmacionComprobante &c)
{
    v("numeroComprobante", c.numeroComprobante);
    v("numeroHasta", c.numeroHasta);
    v("cai", c.cai);
    v("vencimientoCai", c.vencimientoCai);
    v("codigoBarrasFiscal", c.codigoBarrasFiscal);
    v("transporteML", c.transporteML);
    v("reimpresiones", c.reimpresiones);
    v("facturasCredito", c.facturasCredito);
    v("transporteDatos", c.transporteDatos);
    v("imprimeRemito", c.imprimeRemito);
    v("comentarioExportacion", c.comentarioExportacion);
}

template <class V> void visito(V &v, ValorCobrado &c)
{
    v("codigo", c.codigo);
    v("numero", c.numero);
    v("talon", c.talon);
    v("clearingCuotas", c.clearingCuotas);
    v("tarjeta", c.tarjeta);
    v("autorizacion", c.autorizacion);
    v("banco", c.banco);
    v("vencimiento", c.vencimiento);
    v("local", c.local);
    v("extranjero", c.extranjero);
    v("tipo", c.tipo);
    v("moneda", c.moneda);
}

template <class V> void visito(V &v, CobroContado &c)
{
    v("codigoCobranza", c.codigoCobranza);
    v("importeCobrado", c.importeCobrado);
    v("efectivoML", c.efectivoML);
    v("efectivoME", c.efectivoME);
    v("bonosNacionales", c.bonosNacionales);
    v("bonosProvinciales", c.bonosProvinciales);
    // The amount and the currencies may be absent from a text, while `valores`, just below, has to
    // be there even when it is empty, as [].
    v.opcional("importeNC", c.importeNC);
    v.opcional("monedas", c.monedas);
    v("valores", c.valores);
}

// The root record: its names are the top-level keys of the text. A missing part, or a failure deep
// inside one, refuses the whole.
template <class V> void visito(V &v, DatosPosteo &d)
{
    v("comprobante", d.comprobante);
    v("cabecera", d.cabecera);
    v("cliente", d.cliente);
    v("condicion", d.condicion);
    v("percepciones", d.percepciones);
    v("lineas", d.lineas);
    v("reglas", d.reglas);
    v("impuestos", d.impuestos);
    v("totales", d.totales);
    v("tasasML", d.tasasML);
    v("tasasME", d.tasasME);
    v("confirmacion", d.confirmacion);
    v("cobro", d.cobro);
    v("despachoExportacion", d.despachoExportacion);
    v("titulo", d.titulo);
}

// Tells escribo and deJson which types are JSON arrays. Only std::array and std::vector say true;
// another container would fall to the last branch of both and not compile without a visito of its
// own.
template <class T> struct EsSecuencia : std::false_type
{
};
template <class T, std::size_t N> struct EsSecuencia<std::array<T, N>> : std::true_type
{
};
template <class T> struct EsSecuencia<std::vector<T>> : std::true_type
{
};

} // namespace

// The text is written as the records are walked, straight into its bytes: a voucher makes
// hundreds of values, and building a JSON document of them first, then writing it, cost a fifth
// of a batch run. What it writes is what that document wrote (the same names, nesting and kinds
// of value), so that the reader takes both alike.
void EscriboTextoJson(QByteArray &t, const QString &valor)
{
    // Most texts need no escape at all: the bytes between two that do go in at once.
    const QByteArray u = valor.toUtf8();
    const char *const bytes = u.constData();
    // Start of the bytes not yet copied. For a"b the quote at index 1 sends out "a", moves this to
    // 2 and adds the escaped quote; the append after the loop then sends out "b".
    qsizetype tramo = 0;
    t += '"';
    for (qsizetype i = 0; i < u.size(); ++i) {
        const char c = bytes[i];
        // The cast matters where char is signed: the bytes of an accented letter are 0x80 or more
        // and would compare as negative, below 0x20, and be escaped one by one, breaking the
        // UTF-8.
        if (static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\')
            continue;
        t.append(bytes + tramo, i - tramo);
        tramo = i + 1;
        switch (c) {
        case '"':
            t += "\\\"";
            break;
        case '\\':
            t += "\\\\";
            break;
        case '\n':
            t += "\\n";
            break;
        case '\r':
            t += "\\r";
            break;
        case '\t':
            t += "\\t";
            break;
        default: {
            static const char digitos[] = "0123456789abcdef";
            t += "\\u00";
            t += digitos[(c >> 4) & 0xF];
            t += digitos[c & 0xF];
        }
        }
    }
    t.append(bytes + tramo, u.size() - tramo);
    t += '"';
}

void EscriboFilasJson(QByteArray &t, const ArregloLineas &lineas)
{
    // Without rows this writes [], and a row without columns gives an inner []. The width is not
    // recoverable from an empty list, so escribo writes the column count beside it.
    t += '[';
    for (int f = 0; f < lineas.Filas(); ++f) {
        t += f == 0 ? "[" : ",[";
        for (int c = 0; c < lineas.Columnas(); ++c) {
            if (c > 0)
                t += ',';
            EscriboTextoJson(t, lineas(f, c));
        }
        t += ']';
    }
    t += ']';
}

// Numbers keep every digit a double holds: JSON's numbers are doubles. One that is not finite
// has no JSON form: it is written as null, which the reader refuses. Most of a voucher's numbers
// are whole and short (the zeros of every line's unused amounts, its counts): their shortest
// form is their digits, written here straight, without a number's text made for each.
void EscriboNumeroJson(QByteArray &t, double valor)
{
    // Not-a-number fails these comparisons and infinity fails the bounds, so both go on to the
    // finite test. The bounds also keep the conversion to int in range.
    if (valor > -100000 && valor < 100000 && valor == std::trunc(valor)) {
        // The longest text is -99999, six characters, so to_chars cannot run out of room and its
        // error code need not be looked at. It adds no terminating zero, hence the append by
        // length.
        char digitos[8];
        const char *fin =
            std::to_chars(digitos, digitos + sizeof digitos, static_cast<int>(valor)).ptr;
        t.append(digitos, fin - digitos);
    } else if (qIsFinite(valor)) {
        t += QByteArray::number(valor, 'g', QLocale::FloatingPointShortest);
    } else {
        t += "null";
    }
}

namespace {

// Declared ahead because the two call each other: Escritura hands every value to escribo, which
// makes a new Escritura for a nested record.
template <class T> void escribo(QByteArray &t, T &valor);

// Writes one JSON object into the shared text. One is made per record, since `primero` tells
// whether its opening brace is still due. After the walk cierro has to be called, or the object
// stays open.
struct Escritura
{
    QByteArray &texto;
    bool primero = true;
    template <class T> void operator()(const char *nombre, T &valor)
    {
        texto += primero ? '{' : ',';
        primero = false;
        // The name goes in as it is, without escaping, so the names given in visito must hold no
        // quotes, backslashes or control characters.
        texto += '"';
        texto += nombre;
        texto += "\":";
        escribo(texto, valor);
    }
    // Optional only for the reader: the writer puts the value in every time, so a newly written
    // text has all the names.
    template <class T> void opcional(const char *nombre, T &valor) { (*this)(nombre, valor); }
    // If no value was visited the opening brace was never written, so both braces are added here.
    void cierro() { texto += primero ? "{}" : "}"; }
};

template <class T> void escriboSecuencia(QByteArray &t, T &valores)
{
    t += '[';
    bool primero = true;
    for (auto &v : valores) {
        // exchange gives back the old value, so the first element goes without a comma and each
        // later one gets it: three elements give [a,b,c].
        if (!std::exchange(primero, false))
            t += ',';
        escribo(t, v);
    }
    t += ']';
}

// The type of `valor` picks the branch at compile time. A type that matches none is taken as a
// record and needs a visito; a branch added here needs its counterpart in deJson.
template <class T> void escribo(QByteArray &t, T &valor)
{
    if constexpr (std::is_same_v<T, QString>) {
        EscriboTextoJson(t, valor);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Has to come before the arithmetic branch, because bool is an arithmetic type too: there
        // it would be written as 1 or 0, which the reader's isBool refuses.
        t += valor ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        EscriboNumeroJson(t, double(valor));
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations are kept by number, so reordering or inserting enumerators changes what
        // texts already written mean.
        EscriboNumeroJson(t, double(static_cast<int>(valor)));
    } else if constexpr (std::is_same_v<T, QDate>) {
        // A date that is not set becomes an empty text, which deJson turns back into an unset
        // QDate; a set one is written as year-month-day, such as 2024-03-05.
        EscriboTextoJson(t, valor.isValid() ? valor.toString(Qt::ISODate) : QString());
    } else if constexpr (std::is_same_v<T, ArregloLineas>) {
        t += "{\"columnas\":";
        EscriboNumeroJson(t, valor.Columnas());
        t += ",\"filas\":";
        EscriboFilasJson(t, valor);
        t += '}';
    } else if constexpr (std::is_same_v<T, LineasComprobante>) {
        // Only the rows up to the last one in use hold anything; the rest stay empty.
        t += '[';
        // With `UltimoItem` at -1 the loop does not run and [] is written, from which the reader
        // gets -1 again as size minus one. With 2, three rows are written.
        for (int f = 0; f <= valor.UltimoItem; ++f) {
            t += f == 0 ? "{\"matriz\":[" : ",{\"matriz\":[";
            for (int c = 0; c < kColumnasItems; ++c) {
                if (c > 0)
                    t += ',';
                EscriboTextoJson(t, valor.MatrizItems(f, c));
            }
            // The cells are bare arrays without names, so their place is their column. Changing
            // either column count makes texts written before fail the reader's size check.
            t += "],\"datos\":[";
            for (int c = 0; c < kColumnasDatosItems; ++c) {
                if (c > 0)
                    t += ',';
                EscriboTextoJson(t, valor.DatosItems(f, c));
            }
            t += "],\"valores\":";
            escribo(t, valor.FilasItems[std::size_t(f)]);
            t += '}';
        }
        t += ']';
    } else if constexpr (EsSecuencia<T>::value) {
        escriboSecuencia(t, valor);
    } else {
        // The nested object gets its own Escritura over the same bytes, so its first value opens a
        // new brace whatever was written before it.
        Escritura e{t};
        visito(e, valor);
        e.cierro();
    }
}

// A value missing or of another kind leaves the reading failed; the caller then refuses the
// whole text rather than post a voucher with a value lost.
template <class T> bool deJson(const QJsonValue &j, T &valor);

// Reads one JSON object through the same visito calls. A failure clears `bien` and nothing sets it
// again; the walk goes on over the remaining values, so the flag has to be tested once visito
// returns.
struct Lectura
{
    QJsonObject objeto;
    bool bien = true;
    template <class T> void operator()(const char *nombre, T &valor)
    {
        const auto i = objeto.constFind(QLatin1String(nombre));
        if (i == objeto.constEnd() || !deJson(*i, valor))
            bien = false;
    }
    // A value that a text written before it was kept may lack: the default stands.
    template <class T> void opcional(const char *nombre, T &valor)
    {
        // Absence is tested first and leaves `valor` untouched. A name that is there goes through
        // the strict reading, so a null under it still fails.
        if (objeto.contains(QLatin1String(nombre)))
            (*this)(nombre, valor);
    }
};

// On false `valor` may be partly filled: an array already resized, a record with some fields read.
// Callers must drop it, as SesionDeTexto does.
template <class T> bool deJson(const QJsonValue &j, T &valor)
{
    if constexpr (std::is_same_v<T, QString>) {
        if (!j.isString())
            return false;
        valor = j.toString();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.isBool())
            return false;
        valor = j.toBool();
    } else if constexpr (std::is_arithmetic_v<T>) {
        // The null written for a number that was not finite stops here. Whole numbers come as JSON
        // doubles as well and are converted back to T below.
        if (!j.isDouble())
            return false;
        valor = T(j.toDouble());
    } else if constexpr (std::is_enum_v<T>) {
        if (!j.isDouble())
            return false;
        valor = static_cast<T>(j.toInt());
    } else if constexpr (std::is_same_v<T, QDate>) {
        if (!j.isString())
            return false;
        valor = j.toString().isEmpty() ? QDate() : QDate::fromString(j.toString(), Qt::ISODate);
    } else if constexpr (std::is_same_v<T, ArregloLineas>) {
        const QJsonObject o = j.toObject();
        const QJsonArray filas = o.value(QStringLiteral("filas")).toArray();
        // The default -1 stands for a missing or non-numeric count, and for a value that was no
        // object at all. Zero is a proper width.
        const int columnas = o.value(QStringLiteral("columnas")).toInt(-1);
        if (columnas < 0)
            return false;
        // The size is set before the cells are assigned. The check of each row's length then
        // ensures that a short or long row fails instead of being read out of step.
        valor.Redimensiono(int(filas.size()), columnas);
        for (int f = 0; f < filas.size(); ++f) {
            const QJsonArray fila = filas.at(f).toArray();
            if (fila.size() != columnas)
                return false;
            for (int c = 0; c < columnas; ++c)
                valor(f, c) = fila.at(c).toString();
        }
    } else if constexpr (std::is_same_v<T, LineasComprobante>) {
        const QJsonArray filas = j.toArray();
        // The limit is tested before anything is reserved, so the row count in the text cannot ask
        // for more than kFilasItemsMaximas rows.
        if (!j.isArray() || filas.size() > kFilasItemsMaximas)
            return false;
        // The capacity only grows: 30 rows against a capacity of 20 raise it to 30, against 50 it
        // stays. This and the reservation come before the loop, which indexes the rows.
        valor.Capacidad = std::max(valor.Capacidad, int(filas.size()));
        valor.Reservo(int(filas.size()));
        valor.UltimoItem = int(filas.size()) - 1;
        for (int f = 0; f <= valor.UltimoItem; ++f) {
            const QJsonObject fila = filas.at(f).toObject();
            const QJsonArray matriz = fila.value(QStringLiteral("matriz")).toArray();
            const QJsonArray datos = fila.value(QStringLiteral("datos")).toArray();
            // Both sizes are checked before the cells are copied by index further down, and the
            // line's amounts are read by the same condition, so a bad row ends the reading at
            // once.
            if (matriz.size() != kColumnasItems || datos.size() != kColumnasDatosItems ||
                !deJson(fila.value(QStringLiteral("valores")), valor.FilasItems[std::size_t(f)]))
                return false;
            for (int c = 0; c < kColumnasItems; ++c)
                valor.MatrizItems(f, c) = matriz.at(c).toString();
            for (int c = 0; c < kColumnasDatosItems; ++c)
                valor.DatosItems(f, c) = datos.at(c).toString();
        }
    } else if constexpr (EsSecuencia<T>::value) {
        if (!j.isArray())
            return false;
        const QJsonArray a = j.toArray();
        // A vector takes the size found in the text. An std::array has a fixed size and must match
        // it: `datosFiscales` holds six texts, so a list of five is refused.
        if constexpr (std::is_same_v<T, std::vector<typename T::value_type>>)
            valor.resize(std::size_t(a.size()));
        else if (std::size_t(a.size()) != valor.size())
            return false;
        for (std::size_t i = 0; i < valor.size(); ++i)
            if (!deJson(a.at(qsizetype(i)), valor[i]))
                return false;
    } else {
        if (!j.isObject())
            return false;
        Lectura l{j.toObject()};
        visito(l, valor);
        // Hands the nested record's outcome up: the caller's Lectura clears its own flag on false,
        // and so on to the root.
        return l.bien;
    }
    return true;
}

} // namespace

QByteArray SesionEnTexto(const DatosPosteo &datos)
{
    QByteArray texto;
    // Room set aside at the start saves repeated growth while the many small pieces are appended;
    // a longer text still grows past it.
    texto.reserve(16 * 1024);
    // The descriptions of the records serve the reader too, which fills them: the writer only
    // reads what they name.
    escribo(texto, const_cast<DatosPosteo &>(datos));
    return texto;
}

std::optional<DatosPosteo> SesionDeTexto(const QByteArray &texto)
{
    const QJsonDocument documento = QJsonDocument::fromJson(texto);
    // Text that does not parse gives a null document, which is no object, so broken JSON and a
    // top-level array are both refused here.
    if (!documento.isObject())
        return std::nullopt;
    // Freshly made for each reading, so the values that opcional leaves alone are the defaults and
    // not those of an earlier voucher.
    DatosPosteo datos;
    if (!deJson(QJsonValue(documento.object()), datos))
        return std::nullopt;
    return datos;
}

} // namespace SesionFacturacion
