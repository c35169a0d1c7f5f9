/*
 * Feeds the shared print run with the numbered text and number fields of one goods reception. The
 * document object reads the supplier, tables and printable rows once, when it is built, then
 * serves every copy from them. Starting a copy clears the running sums and sets the factor that
 * blanks amounts on unvalued copies. Each item's fields are computed first and then added to those
 * sums, which the carry-over line and the foot read. The public entry point asks for any
 * occasional supplier's data before building the document and for the comment after it.
 */
#include "ImpresionRecepcion.h"

#include "CabeceraProveedor.h"
#include "ClsArticulo.h"
#include "ClsOcitems.h"
#include "ComprobanteRecibido.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FRMDatos99.h"
#include "RegistroListado.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselCompras.h"
#include "RutinasDorselDescuentos.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasDorselTextos.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "TextoComentario.h"

#include <memory>
#include <vector>

namespace Recepcion {

namespace {

using CorridaComprobante::FilaCopia;
using RutinasGenerales::RedondeoDecimales;

// Every slot the sections may name.
void campos(QStringList &textos, QList<double> &numeros)
{
    // Must run before any indexed write: the sections assign directly up to a[45] and n[50], and
    // the helpers they call receive the same lists.
    CorridaComprobante::LugarParaCampos(textos, numeros, 81);
}

// Keeps references to the session and its header, not copies, so the session must outlive the
// print. The grid rows are read again for each item printed.
class DocumentoRecepcion final : public ComprobanteRecibido
{
public:
    explicit DocumentoRecepcion(SesionRecepcion &s)
        : ComprobanteRecibido(s.cabecera.monedaImpresion), m_s(s), m_c(s.cabecera)
    {
        // Runs inside the constructor, so the header must already hold its final supplier,
        // carrier, customs, cost centre and condition codes.
        leoDatos();
    }

    CorridaComprobante::CopiasDocumento Copias() const override { return Recepcion::Copias(m_c); }
    QString Titulo() const override { return kTitulo; }
    void PreparoSalida(const FilaCopia &fila, RegistroListado &r) override
    {
        r.DatosMail[0] = fila.nombre;
        // Without a number no file name is set here, and PDFArchivo keeps what it had.
        if (!m_c.numero.trimmed().isEmpty())
            r.PDFArchivo = RutinasGenerales::NombreArchivoSeguro(NombreDocumento(m_c));
    }
    void EmpiezoCopia(const FilaCopia &fila) override
    {
        // Only the address is kept: the row must stay alive until CamposPie reads its format.
        m_fila = &fila;
        // A factor of 1 or 0 that multiplies every amount. Packages and units are not multiplied
        // by it, so an unvalued copy still shows the quantities.
        m_valor = fila.Valorizada() ? 1 : 0;
        // One object prints every copy, so without this reset the second copy's foot would also
        // contain the first copy's items.
        m_subtotal = m_subtotalOtra = m_bultos = m_unidades = m_gravado = m_noGravado = 0;
        m_ivaItems = 0;
    }
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &a,
                        QList<double> &n) override;
    void CamposItem(int item, QStringList &a, QList<double> &n) override;
    void AcumuloItem(int item, const QList<double> &n) override;
    void CamposTransporte(QStringList &a, QList<double> &n) override
    {
        campos(a, n);
        a[2] = a[39] = QStringLiteral("Transporte");
        // m_subtotal was summed from fields already multiplied by m_valor. Multiplying again
        // changes nothing, since the factor is 0 or 1.
        n[10] = m_subtotal * m_valor;
        n[15] = m_subtotalOtra * m_valor;
    }
    void CamposPie(QStringList &a, QList<double> &n) override;

private:
    void leoDatos();
    // An amount of the voucher's currency in the print currency, and in the other one.
    double enImpresion(double v) const { return convierto(v, m_c.monedaImpresion) * m_valor; }
    // The other currency is "L" when printing in "E", and "E" in any other case.
    double enOtra(double v) const
    {
        return convierto(v, m_c.monedaImpresion == QLatin1String("E") ? QStringLiteral("L")
                                                                      : QStringLiteral("E")) *
               m_valor;
    }
    // Expects an amount in the voucher's currency. With a rate of 40, 10 in a foreign voucher
    // become 400 local, and 400 in a local voucher become 10 foreign. When the currency asked for
    // is the voucher's own, the amount returns untouched and the rate is not used.
    double convierto(double v, const QString &moneda) const
    {
        if (moneda == m_c.monedaOrigen)
            return v;
        if (m_c.Extranjera())
            return v * m_c.cotizacion;
        // A voucher without a rate gives 0 here instead of dividing by zero.
        return m_c.cotizacion == 0 ? 0 : v / m_c.cotizacion;
    }
    SesionRecepcion &m_s;
    // An alias of m_s.cabecera, so a change made through either is seen by both.
    Cabecera &m_c;
    QString m_provincia, m_impuesto, m_letraImpuesto;
    QString m_aduana;
    QString m_centro;
    CtaCteProveedores::CondicionCompra m_condicion;
    // The two subtotals add the printed lines, each already converted, instead of converting one
    // sum. The foot therefore agrees with the lines above it.
    double m_subtotal = 0, m_subtotalOtra = 0, m_bultos = 0, m_unidades = 0;
    // m_gravado and m_noGravado are in the print currency, but m_ivaItems stays in the voucher's
    // currency and is converted only at the foot.
    double m_gravado = 0, m_noGravado = 0, m_ivaItems = 0;
};

void DocumentoRecepcion::leoDatos()
{
    // When the supplier cannot be read, the province and tax texts stay empty and the rest of the
    // document is still prepared.
    if (leoProveedor(m_c.proveedor)) {
        QString funcion;
        RutinasSarvel::LeoProvincia(m_proveedor.PROVINCIA(), m_provincia, funcion);
        const QString impuesto = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021") +
                                                                 m_proveedor.IMPUESTO().trimmed());
        m_impuesto = impuesto.left(15).trimmed();
    }
    leoTransporte(m_c.transporte, m_c.origen);
    RutinasSarvel::DescripcionAduana(m_c.aduana, m_aduana);
    // m_centro is filled only for this NMOD. Elsewhere it stays empty, and that is what keeps
    // fields 25 and 26 of the header blank.
    if (DatosGenerales.NMOD == QLatin1String("LOSK") && !m_c.centroCostos.isEmpty()) {
        const QString fila =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI441") + m_c.centroCostos);
        m_centro = fila.left(30).trimmed();
    }
    m_condicion = CtaCteProveedores::LeoCondCompra(m_c.condicion);
    // Every row with an article, but a stock article without units.
    for (int f = 0; f <= m_s.items.ultimaFila; ++f) {
        const FilaRecepcion &r = m_s.items.filas[std::size_t(f)];
        if (!r.articulo.trimmed().isEmpty())
            tomoItem(f, r.articulo.trimmed(), r.Unidades);
    }
}

void DocumentoRecepcion::CamposCabecera(const CorridaComprobante::Hoja &, QStringList &a,
                                        QList<double> &n)
{
    campos(a, n);
    const Cabecera &c = m_c;
    a[0] = DatosGenerales.NombreEmpresa.trimmed();
    a[1] = c.proveedor;
    a[2] = c.razonSocial;
    a[3] = c.direccion;
    a[4] = c.codPostal;
    a[5] = c.localidad;
    a[6] = m_provincia.trimmed();
    a[7] = c.cuit;
    a[8] = c.ingresosBrutos;
    a[9] = m_impuesto;
    cabeceraProveedor(a, c.numero);
    a[16] = c.nombreCondicion.left(30);
    a[17] = fecha(c.contable);
    a[18] = fecha(c.vencimiento);
    a[21] = c.orden;
    // The number decides, not its prefix: a prefix alone prints nothing.
    if (!c.remito.trimmed().isEmpty())
        a[22] = numeroImpreso(c.remitoS + c.remito);
    if (!c.nroReal.trimmed().isEmpty())
        a[23] = numeroImpreso(c.nroRealS + c.nroReal);
    a[24] = c.referencia;
    if (!m_centro.isEmpty()) {
        a[25] = c.centroCostos;
        a[26] = m_centro;
    }
    a[27] = nombreMoneda(true);
    a[28] = c.letra;
    a[29] = c.lugarEntrega;
    a[38] = numeroImpreso(c.Aplicacion());
    if (DatosGenerales.NMOD == QLatin1String("YELB"))
        a[39] = c.codigoMovimiento;
}

void DocumentoRecepcion::CamposItem(int item, QStringList &a, QList<double> &n)
{
    campos(a, n);
    // item counts the printed items, while it.fila is the row in the grid. They differ once a row
    // is skipped: with articles in rows 0 and 2 only, item 1 leads to row 2.
    const ItemImpreso &it = m_impresos[std::size_t(item)];
    const FilaRecepcion &r = m_s.items.filas[std::size_t(it.fila)];
    const ClsArticulo &art = *it.articulo;
    const Cabecera &c = m_c;
    a[1] = r.articulo;
    a[2] = r.descripcion;
    const double porBulto = articulo(a, art, r.presentacion);
    // Without a purchase order the position in the grid serves as item number, two digits wide:
    // row index 4 prints "05". With an order, the order's own item number is printed.
    a[12] = c.Orden().trimmed().isEmpty()
                ? QString::number(it.fila + 1).rightJustified(2, u'0').right(2)
                : r.ItemPed;
    // Lot, customs and expiry fields are left out for rows without units and for price difference
    // receptions.
    const bool conDatos = r.Unidades != 0 && c.diferenciaPrecio != QLatin1String("S");
    if (conDatos && art.DESPACHO() == QLatin1String("S")) {
        a[13] = c.despacho;
        a[14] = m_aduana.trimmed();
        a[15] = m_origen.trimmed();
        a[34] = c.embarque;
    }
    if (conDatos && art.PARTIDA() == QLatin1String("S"))
        a[29] = r.Partida;
    if (conDatos && (art.PARTIDA() == QLatin1String("S") || art.DESPACHO() == QLatin1String("S"))) {
        const QString vence = r.vencimientoDespacho.trimmed();
        // Eight underscores are an empty date mask and count as no date. Text that does not form a
        // valid ddMMyyyy date also prints empty, because an invalid QDate formats to an empty
        // string.
        a[36] = vence.isEmpty() || vence == QLatin1String("________")
                    ? QString()
                    : QDate::fromString(vence, QStringLiteral("ddMMyyyy"))
                          .toString(QStringLiteral("dd/MM/yyyy"));
        a[44] = c.anioDespacho;
    }
    std::array<double, 15> talles{};
    for (std::size_t t = 0; t < talles.size(); ++t)
        talles[t] = r.Talles[t];
    RutinasDorsel::CargoTallesImpresion(art.CODTALLE(), a, talles);
    if (art.NROSERIE() == QLatin1String("S"))
        series(a, r.Series);
    a[30] = art.CODBARRAS().trimmed();
    a[31] = art.FABRICANTE().trimmed();
    a[33] = art.EQUIVALENC().trimmed();
    a[32] = DatosGenerales.NMOD == QLatin1String("FURN") ? art.IMPCOMPRA().trimmed() : r.deposito;
    RutinasDorsel::CargoDescripcionCliProv(a, art.MODIFDESCR(), QStringLiteral("P"), c.proveedor);
    if (!c.Orden().trimmed().isEmpty() && !r.ItemPed.trimmed().isEmpty()) {
        ClsOcitems o;
        o.setConexionActiva(Gestion());
        // The requirement's data is loaded only when the order item is found. The connection has
        // to be set before this read.
        if (o.Leer(c.proveedor, c.Orden(), r.ItemPed))
            RutinasDorsel::CargoDatosRequerimiento(a, c.proveedor, c.Orden(), r.ItemPed);
    }
    a[45] = art.NOMMERCOSUR().trimmed();

    // Called before n[4] takes its rate from m_s.impuestos, so that the rate belongs to this
    // item's article and not to one read earlier.
    m_s.LeeImpArt(art.IMPUESTOS().trimmed());
    const qint16 dec = m_s.reglas.decimalesImporte;
    // Only the net is rounded. With two decimals, a price of 3.33, 10% discount and 7 units give
    // 20.979, so 20.98, against a gross of 23.31.
    const double neto =
        RedondeoDecimales(r.Precio * (1 - double(r.DescuentoItem) / 100) * r.Unidades, dec);
    const double bruto = r.Precio * r.Unidades;
    n[1] = r.Bultos;
    n[2] = r.Unidades;
    n[3] = porBulto;
    n[4] = m_s.impuestos.tasas[3][1] * m_valor;
    n[5] = double(r.DescuentoItem) * m_valor;
    n[6] = enImpresion(r.Precio);
    n[7] = enImpresion(r.Precio * (1 - double(r.DescuentoItem) / 100));
    n[8] = enImpresion(bruto);
    n[10] = enImpresion(neto);
    // Filled after n[10] because it is the difference of the two: 23.31 - 20.98 = 2.33 when no
    // conversion applies. Gross less discount therefore matches the printed net.
    n[9] = n[8] - n[10];
    n[11] = enOtra(r.Precio);
    n[12] = enOtra(r.Precio * (1 - double(r.DescuentoItem) / 100));
    n[13] = enOtra(bruto);
    n[15] = enOtra(neto);
    n[14] = n[13] - n[15];
    n[25] = art.PESO();
    // Weight and volume are multiplied by packages, not units, and appear on unvalued copies too.
    n[26] = art.PESO() * r.Bultos;
    n[27] = art.Propiedad(QStringLiteral("VOLUMEN")).toDouble();
    n[28] = n[27] * r.Bultos;
}

void DocumentoRecepcion::AcumuloItem(int item, const QList<double> &n)
{
    const FilaRecepcion &r = m_s.items.filas[std::size_t(m_impresos[std::size_t(item)].fila)];
    // n must be the list CamposItem filled for this same item: slots 10 and 15 are its net in the
    // print currency and in the other one.
    m_subtotal += n[10];
    m_subtotalOtra += n[15];
    m_bultos += r.Bultos;
    m_unidades += r.Unidades;
    m_gravado += enImpresion(r.GravT1);
    m_noGravado += enImpresion(r.NoGravT1);
    m_ivaItems += r.IvaT1;
}

void DocumentoRecepcion::CamposPie(QStringList &a, QList<double> &n)
{
    campos(a, n);
    const Cabecera &c = m_c;
    const Cajas &t = m_s.Totales();
    const bool paraguay = DatosGenerales.PAIS == QLatin1String("P");
    const bool uruguay = DatosGenerales.PAIS == QLatin1String("U");
    a[0] = DatosGenerales.NombreEmpresa.trimmed();
    a[1] = c.nombreCondicion.left(30);
    a[2] = fecha(c.contable);
    pieProveedor(a, c.numero);
    a[16] = c.lugarEntrega;

    // The print currency's amounts in 1-12, the other's in 13-24.
    // A code that does not break VAT down prints the printed items' VAT, summed in the
    // voucher's currency like the boxes, so that each side converts it once.
    const double iva = paraguay && c.marcaIva == QLatin1String("B") ? m_ivaItems : t[4];
    const auto importes = [&](int desde, const std::function<double(double)> &en) {
        // The subtotals were converted item by item, so they skip `en`, which the boxes still
        // need.
        n[desde] = desde == 1 ? m_subtotal : m_subtotalOtra;
        n[desde + 1] = en(t[2]);
        n[desde + 2] = n[desde] + n[desde + 1];
        n[desde + 3] = en(t[3]);
        n[desde + 4] = n[desde + 2] - n[desde + 3];
        n[desde + 5] = en(iva);
        n[desde + 6] = en(t[5]);
        n[desde + 7] = en(t[6]);
        // In Uruguay this slot is computed from the slots just filled, the amount after the
        // deduction plus slot desde + 6, instead of being taken from its box. The order of these
        // assignments matters.
        n[desde + 8] = uruguay ? n[desde + 4] + n[desde + 6] : en(t[7]);
        n[desde + 9] = en(t[kCajaTotal]);
    };
    importes(1, [this](double v) { return enImpresion(v); });
    importes(13, [this](double v) { return enOtra(v); });
    n[11] = m_gravado;
    n[12] = m_noGravado;
    n[23] = enOtra(m_gravado);
    n[24] = enOtra(m_noGravado);
    if (m_valor != 0) {
        for (int p = 0; p < 3; ++p) {
            const int dias = m_condicion.diasPlazo[std::size_t(p)];
            const double porcentaje = m_condicion.porcentajePlazo[std::size_t(p)];
            // An unused term has neither days nor percentage. A term of 0 days with a percentage
            // is kept and falls due on the issue date.
            if (dias == 0 && porcentaje == 0)
                continue;
            a[13 + p] = fecha(c.emision.addDays(dias));
            n[25 + p] = porcentaje;
            // With a total of 1000 and a first term of 30% at 30 days, n[28] is 300 and n[31] is
            // 700: the total less this term alone. The total in n[10] must already be filled.
            n[28 + p] = n[10] * porcentaje / 100;
            n[31 + p] = n[10] - n[28 + p];
        }
        // The words wrap over the widths the copy's format gives its foot's three lines.
        RutinasDorsel::ImporteEnLetrasFormato(n[10], nombreMoneda(true), {},
                                              m_fila->copia.formato + QLatin1Char('P'), "262728", a,
                                              26);
    }
    n[40] = m_bultos;
    n[50] = m_unidades;
    n[42] = c.cotizacion * m_valor;
    n[43] = RutinasDorsel::BonificacionCombinada(c.bonificacion1, c.bonificacion2) * m_valor;
    // TasaRecargo is a fraction, printed as a percentage: 0.05 becomes 5.
    n[44] = m_s.reglas.tasas.TasaRecargo * 100 * m_valor;
    n[45] =
        uruguay ? RutinasDorsel::CalculoTasa(n[6], n[9]) : RutinasDorsel::CalculoTasa(n[6], n[11]);
    n[46] = RutinasDorsel::CalculoTasa(n[7], n[11]);
    RutinasDorsel::CargoPercepcionesImpresion(c.monedaOrigen, c.monedaImpresion, m_s.percepciones,
                                              c.cotizacion, m_valor, n, a, QString());
    a[40] = m_valor != 0 ? RutinasDorsel::FormateoBonificaciones(c.bonificacion1, c.bonificacion2)
                         : QString();
    RutinasDorsel::DesglosoDescuentos(c.monedaImpresion, m_valor, n, c.bonificacion1,
                                      c.bonificacion2, QStringLiteral("N"),
                                      RutinasGenerales::DecimalesDeLaEmpresa());
}

} // namespace

CorridaComprobante::CopiasDocumento Copias(const Cabecera &c)
{
    return {QStringLiteral("IR"), c.tipo.formato, c.letra, {}, c.tipo.descripcion, false};
}

QString NombreDocumento(const Cabecera &c)
{
    return RutinasDorsel::NombreDocumentoStock(c.contable, c.codigoMovimiento, c.numero, c.letra);
}

void ImprimoRecepcion(SesionRecepcion &s, const PreguntasImpresion &preguntas)
{
    Cabecera &c = s.cabecera;
    // Also asked when nothing will be printed but the code generates a current account entry.
    if ((!c.tipo.formato.trimmed().isEmpty() || c.generaCtaCte) &&
        c.proveedor.startsWith(QLatin1String("99")) && preguntas.PidoOcasional)
        preguntas.PidoOcasional(c);
    // Built after the question above, because the constructor reads the supplier from the header.
    DocumentoRecepcion documento(s);
    if (c.tipo.formato.trimmed().isEmpty() || !CorridaComprobante::HayCopias(documento.Copias()))
        return;
    c.comentario = RutinasDorsel::PidoComentario(c.comentario, preguntas.PidoComentario);
    const QStringList editadas = c.comentario.split(QStringLiteral("\r\n"));
    // value(i) gives an empty string past the end, so a shorter comment also clears lines left in
    // the global buffer. Lines after the fourth remain only in c.comentario.
    for (int i = 0; i < 4; ++i)
        TextoComentario[std::size_t(i)] = editadas.value(i);
    CorridaComprobante::ImprimoEnPapel(documento);
}

} // namespace Recepcion
