/*
 * Prints a reception by answering the print run's requests for the texts and numbers of header,
 * items, carried totals and foot. Two layouts share the class: movement type "FP" prints the
 * supplier's document and other types an internal one, and the same slot can mean different things
 * in each. The constructor reads supplier, transport and rows once; then, for each copy,
 * EmpiezoCopia clears the totals, AcumuloItem adds the items up, and the carried totals and the
 * foot print the sums. The factor m_valor, 1 or 0, turns amounts to zero on copies without prices.
 */
#include "ImpresionRecepcionOrden.h"

#include "ClsArticulo.h"
#include "ComprobanteRecibido.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "GrabacionRecepcionOrden.h"
#include "RegistroListado.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselCompras.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselTextos.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "TextoComentario.h"

#include <memory>
#include <vector>

namespace RecepcionImportacion {

namespace {

using CorridaComprobante::FilaCopia;

void lugarOrden(QStringList &textos, QList<double> &numeros)
{
    CorridaComprobante::LugarParaCampos(textos, numeros, 71);
}

class DocumentoRecepcionOrden final : public Recepcion::ComprobanteRecibido
{
public:
    // Keeps references to the session, not copies: it must outlive the document, and the comment
    // ImprimoRecepcion stores in it later is visible from here.
    explicit DocumentoRecepcionOrden(SesionRecepcionOrden &s)
        : ComprobanteRecibido(s.cabecera.monedaImpresion), m_s(s), m_c(s.cabecera),
          m_fp(s.cabecera.movimiento.tipo == QLatin1String("FP"))
    {
        leoDatos();
    }

    CorridaComprobante::CopiasDocumento Copias() const override { return CopiasDe(m_c); }
    QString Titulo() const override { return kTitulo; }
    void PreparoSalida(const FilaCopia &fila, RegistroListado &r) override
    {
        r.DatosMail[0] = fila.nombre;
        r.PDFArchivo = RutinasGenerales::NombreArchivoSeguro(NombreDocumentoOrden(m_c));
    }
    CorridaComprobante::Paginacion Hojas() const override
    {
        return CorridaComprobante::Paginacion::AreaFija;
    }
    void EmpiezoCopia(const FilaCopia &fila) override
    {
        // Only the address of the copy's row is kept, so it must stay alive while that copy
        // prints. The totals are cleared here because one document serves several copies, and the
        // second would otherwise start from the first one's sums.
        m_fila = &fila;
        m_valor = fila.copia.valorizada == QLatin1String("N") ? 0 : 1;
        m_cantidad = m_importe = m_bultos = m_total = m_totalOtra = 0;
    }
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &a,
                        QList<double> &n) override;
    void CamposItem(int item, QStringList &a, QList<double> &n) override;
    void AcumuloItem(int item, const QList<double> &n) override;
    void CamposTransporte(QStringList &a, QList<double> &n) override
    {
        lugarOrden(a, n);
        a[2] = a[39] = QStringLiteral("Transporte");
        // Carried totals use the slots CamposItem fills with the same figures, so they fall in the
        // same columns: 10 and 15 for FP, and 1, 3 and 4 otherwise.
        if (m_fp) {
            n[10] = m_total;
            n[15] = m_totalOtra;
        } else {
            n[1] = m_cantidad;
            n[3] = m_importe;
            n[4] = m_bultos;
        }
    }
    void CamposPie(QStringList &a, QList<double> &n) override;

private:
    void leoDatos();
    // The row's unit cost, in the origin currency, in the print currency and in the other one.
    double enImpresion(double v) const { return convierto(v, imprimeExtranjera()); }
    double enOtra(double v) const { return convierto(v, !imprimeExtranjera()); }
    // Converts only when the target differs from the order's currency. At a rate of 1000, a
    // foreign 10 becomes 10000 in local currency and a local 5000 becomes 5 in foreign; a local
    // amount without a rate gives 0.
    double convierto(double v, bool aExtranjera) const
    {
        if (aExtranjera == m_c.Extranjera())
            return v;
        if (m_c.Extranjera())
            return v * m_c.cotizacion;
        return m_c.cotizacion == 0 ? 0 : v / m_c.cotizacion;
    }
    static double redondeo(double v, bool extranjera)
    {
        return extranjera ? RutinasGenerales::RedondeoDosDecimales(v)
                          : RutinasGenerales::RedondeoImportes(v);
    }
    // What the header and the foot of an internal reception (not "FP") both print: date, copy,
    // number, legends and the account charged.
    void camposInternos(QStringList &a) const
    {
        a[1] = fecha(m_c.contable);
        a[2] = m_fila->nombre;
        a[3] = numeroImpreso(m_c.numero);
        a[6] = m_c.leyenda;
        a[7] = m_fila->copia.leyenda;
        a[18] = m_c.cuenta;
        a[20] = m_c.centroCostos;
        a[21] = m_c.nombreImputacion;
    }

    SesionRecepcionOrden &m_s;
    Cabecera &m_c;
    const bool m_fp;
    QString m_aduana;
    double m_cantidad = 0, m_importe = 0, m_bultos = 0, m_total = 0, m_totalOtra = 0;
};

void DocumentoRecepcionOrden::leoDatos()
{
    leoProveedor(m_c.proveedor);
    leoTransporte(m_c.transporte, m_c.origen);
    m_aduana = m_c.nombreAduana;
    if (m_aduana.isEmpty())
        RutinasSarvel::DescripcionAduana(m_c.aduana, m_aduana);
    // The rows the posting posts.
    for (int f = 0; f < int(m_s.filas.size()); ++f) {
        // The index f is handed over with the item because skipped empty rows can make a printed
        // position differ from the session's. CamposItem and AcumuloItem get back to the row
        // through it.
        const Fila &r = m_s.filas[std::size_t(f)];
        if (!r.Vacia())
            tomoItem(f, r.articulo, r.cantidad);
    }
}

void DocumentoRecepcionOrden::CamposCabecera(const CorridaComprobante::Hoja &, QStringList &a,
                                             QList<double> &n)
{
    lugarOrden(a, n);
    const Cabecera &c = m_c;
    a[0] = DatosGenerales.NombreEmpresa.trimmed();
    if (!m_fp) {
        camposInternos(a);
        for (int i = 0; i < 4; ++i)
            a[22 + i] = TextoComentario[std::size_t(i)];
        a[26] = c.orden + u'/' + c.secuencia + u'/' + c.historico;
        return;
    }
    a[1] = c.proveedor;
    a[2] = m_proveedor.RAZONSOC().trimmed();
    a[3] = m_proveedor.DIRECCION().trimmed();
    a[4] = m_proveedor.CODPOSTAL().trimmed();
    a[5] = m_proveedor.LOCALIDAD().trimmed();
    a[7] = m_proveedor.Cuit().trimmed();
    a[8] = m_proveedor.IGRBRT().trimmed();
    cabeceraProveedor(a, c.numero);
    a[17] = fecha(c.contable);
    a[29] = c.leyenda;
}

void DocumentoRecepcionOrden::CamposItem(int item, QStringList &a, QList<double> &n)
{
    lugarOrden(a, n);
    const ItemImpreso &it = m_impresos[std::size_t(item)];
    const Fila &r = m_s.filas[std::size_t(it.fila)];
    const ClsArticulo &art = *it.articulo;
    const Cabecera &c = m_c;
    a[1] = r.articulo;
    a[2] = r.descripcion;
    a[12] = r.itemOrden;
    const bool despacho = art.DESPACHO() == QLatin1String("S");
    const bool partida = art.PARTIDA() == QLatin1String("S");
    // Dispatch and partida details need both an article that tracks them and goods received, so a
    // row with quantity 0 prints none. The dispatch year appears if either is tracked.
    if (r.cantidad != 0 && (despacho || partida)) {
        if (despacho) {
            a[13] = c.despacho;
            a[14] = m_aduana.trimmed();
            a[15] = m_origen.trimmed();
            a[34] = c.embarque;
        }
        if (partida)
            a[29] = r.partida;
        a[44] = c.anioDespacho;
    }
    RutinasDorsel::CargoTallesImpresion(art.CODTALLE(), a, r.talles);
    if (r.cantidad != 0 && art.NROSERIE() == QLatin1String("S"))
        series(a, r.series);
    a[30] = art.CODBARRAS().trimmed();
    a[31] = art.FABRICANTE().trimmed();
    const double costo = enImpresion(r.precio);
    if (!m_fp) {
        QString funcion, marca, origen;
        RutinasSarvel::LeoMarca(art.MARCA(), marca, false, funcion);
        RutinasSarvel::LeoOrigen(art.ORIGEN(), origen, false, funcion);
        a[3] = marca.trimmed();
        a[4] = origen.trimmed();
        QString deposito;
        RutinasSarvel::LeoDeposito(r.deposito, deposito, false, funcion);
        a[c.movimiento.entradaSalida == QLatin1String("E") ? 5 : 6] = deposito.trimmed();
        a[7] = deposito.trimmed();
        QStringList auxiliares;
        RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("A"), art, auxiliares);
        for (int i = 0; i < 4 && i < auxiliares.size(); ++i)
            a[8 + i] = auxiliares.at(i);
        n[1] = r.cantidad;
        n[2] = costo * m_valor;
        // n[2] already carries m_valor, so on a copy without prices this is 0 and the sum in
        // m_importe stays 0 as well.
        n[3] = redondeo(n[1] * n[2], imprimeExtranjera());
        n[4] = r.bultos;
        return;
    }
    const double porBulto = articulo(a, art, r.presentacion);
    a[32] = r.deposito;
    a[33] = art.EQUIVALENC().trimmed();
    RutinasDorsel::CargoDescripcionCliProv(a, art.MODIFDESCR(), QStringLiteral("P"), c.proveedor);
    // CargoDescripcionCliProv may give the article's own code and description back.
    a[1] = r.articulo;
    a[2] = r.descripcion;
    n[1] = r.bultos;
    n[2] = r.cantidad;
    n[3] = porBulto;
    const double otra = enOtra(r.precio);
    n[6] = n[7] = costo;
    n[8] = costo * r.cantidad;
    n[11] = n[12] = otra;
    n[13] = otra * r.cantidad;
    // The total in local currency, the other from it; each to its currency's decimals.
    const double enOrigen = r.cantidad * r.precio;
    const bool extranjera = imprimeExtranjera();
    // Both totals come from the product in the order's currency and are rounded once, never from
    // the other rounded total. n[10] ends up in the print currency and n[15] in the other one.
    if (extranjera == c.Extranjera()) {
        n[10] = redondeo(enOrigen, extranjera);
        n[15] = redondeo(convierto(enOrigen, !extranjera), !extranjera);
    } else {
        n[10] = redondeo(convierto(enOrigen, extranjera), extranjera);
        n[15] = redondeo(enOrigen, !extranjera);
    }
    // What remains is the rounding difference: 3 units at 1.111, printed in the order's own
    // foreign currency, give n[8] 3.333, n[10] 3.33 and n[9] 0.003.
    n[9] = n[8] - n[10];
    n[14] = n[13] - n[15];
    // Only amounts are blanked; slots 1 to 3 keep packages, quantity and content per package on
    // unpriced copies.
    for (int k = 6; k <= 15; ++k)
        n[k] *= m_valor;
}

// Expects n as CamposItem left it, with m_valor applied. Packages and quantity come from the row
// because their slots differ between the two layouts.
void DocumentoRecepcionOrden::AcumuloItem(int item, const QList<double> &n)
{
    const Fila &r = m_s.filas[std::size_t(m_impresos[std::size_t(item)].fila)];
    m_bultos += r.bultos;
    m_cantidad += r.cantidad;
    m_importe += n[3];
    m_total += n[10];
    m_totalOtra += n[15];
}

void DocumentoRecepcionOrden::CamposPie(QStringList &a, QList<double> &n)
{
    lugarOrden(a, n);
    const Cabecera &c = m_c;
    a[0] = DatosGenerales.NombreEmpresa.trimmed();
    if (!m_fp) {
        camposInternos(a);
        a[8] = m_transporte.trimmed();
        a[9] = m_domicilioTransporte.trimmed();
        a[10] = m_localidadTransporte.trimmed();
        for (int i = 0; i < 4; ++i)
            a[11 + i] = TextoComentario[std::size_t(i)];
        n[1] = m_cantidad;
        n[2] = m_importe;
        n[4] = m_bultos;
        n[3] = c.cotizacion * m_valor;
        return;
    }
    a[2] = fecha(c.contable);
    pieProveedor(a, c.numero);
    a[16] = c.leyenda;
    n[1] = n[10] = m_total;
    // Converts the whole total at once, while m_totalOtra adds line totals rounded one by one, so
    // n[22] and n[13] can differ slightly.
    n[22] = imprimeExtranjera() ? m_total * c.cotizacion
                                : (c.cotizacion == 0 ? 0 : m_total / c.cotizacion);
    n[13] = m_totalOtra;
    for (int k = 1; k <= 24; ++k)
        n[k] *= m_valor;
    // Called after the m_valor loop so that it works on amounts already blanked. n[42] lies beyond
    // that loop and takes the factor itself.
    CorridaComprobante::SubtotalesPie(n);
    n[42] = c.cotizacion * m_valor;
}

} // namespace

// The numbering check, the test for copies and the document itself all use this, so they agree on
// which copies exist.
CorridaComprobante::CopiasDocumento CopiasDe(const Cabecera &c)
{
    return {c.movimiento.TipoNumeracion(),
            c.movimiento.copias,
            c.letra,
            {},
            c.movimiento.nombre,
            false};
}

bool NumeraConCopias(const Cabecera &c)
{
    return CorridaComprobante::NumeraConCopias(CopiasDe(c), c.movimiento.codigo, kTitulo);
}

QString NombreDocumentoOrden(const Cabecera &c)
{
    return RutinasDorsel::NombreDocumentoStock(c.contable, c.movimiento.codigo, c.numero, c.letra);
}

void ImprimoRecepcion(SesionRecepcionOrden &s, const std::function<void()> &pidoComentario)
{
    Cabecera &c = s.cabecera;
    // Leaves before asking for a comment when there is no copy to print.
    if (c.movimiento.copias.isEmpty() || !CorridaComprobante::HayCopias(CopiasDe(c)))
        return;
    DocumentoRecepcionOrden documento(s);
    // The answer replaces the session's comment, so the caller keeps it. TextoComentario is shared
    // state that the internal layout reads in header and foot, so it must be filled before
    // ImprimoEnPapel. A comment of two lines leaves the last two entries empty, and lines past the
    // fourth are not printed.
    c.comentario = RutinasDorsel::PidoComentario(c.comentario, pidoComentario);
    const QStringList lineas = c.comentario.split(QStringLiteral("\r\n"));
    for (int i = 0; i < 4; ++i)
        TextoComentario[std::size_t(i)] = lineas.value(i);
    CorridaComprobante::ImprimoEnPapel(documento);
}

} // namespace RecepcionImportacion
