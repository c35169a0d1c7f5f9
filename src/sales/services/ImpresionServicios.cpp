/*
 * Turns one worked-out service voucher into the numbered text and number slots that the print run
 * places on paper, mail or PDF. EmpiezoCopia has to come first for each copy: it keeps the copy's
 * row, which the header, the item count and the foot all dereference, and clears the running sums.
 * CamposItem then fills one concept slot, AcumuloItem adds its numbers to m_sumas, and CamposPie
 * reads those sums, so the foot is right only after the items of the same copy. The voucher itself
 * is held by reference and read, not changed, here.
 */
#include "ImpresionServicios.h"

#include "ClsClientes.h"
#include "DatosGenerales.h"
#include "EncriptaBarras.h"
#include "FacturacionServicios.h"
#include "NumerosYParametros.h"
#include "PieImpresion.h"
#include "RegistroListado.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselIdentificadores.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

namespace ImpresionServicios {

namespace {

// Slots are indexed directly, so 70 is the last valid text or number slot and 30 the last item
// number. kNumerosItem must not exceed the size of m_sumas (31), because AcumuloItem uses it as
// its bound.
constexpr int kTextos = 71;
constexpr int kNumeros = 71;
constexpr int kNumerosItem = 31;

bool paisEs(const char *pais)
{
    return DatosGenerales.PAIS.trimmed() == QLatin1String(pais);
}

QString fechaCorta(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString();
}

QString nombreMoneda(bool extranjera)
{
    return (extranjera ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal).trimmed();
}

// Positions count from 1, as in the fixed-width table rows: position 46 with length 3 reads the
// characters at indexes 45 to 47.
QString en(const QString &fila, int posicion, int largo)
{
    return fila.mid(posicion - 1, largo);
}

QString deCliente(const ClsClientes &c, const char *columna)
{
    return c.Propiedad(QLatin1String(columna)).toString().trimmed();
}

// The sale condition's three alternative terms: days and discount percentage.
struct Plazo
{
    int dias = 0;
    double porcentaje = 0;
};

// Each term takes eight characters, three of days and five of percentage, starting at positions
// 46, 54 and 62, so the last ends at 69, within the padded 70. Blank or non-numeric days read as
// 0.
std::array<Plazo, 3> plazos(const QString &condicion)
{
    const QString f = condicion.leftJustified(70);
    std::array<Plazo, 3> p;
    for (int k = 0; k < 3; ++k) {
        const int desde = 46 + 8 * k;
        p[std::size_t(k)] = {en(f, desde, 3).trimmed().toInt(),
                             RutinasGenerales::ConviertoNumero(en(f, desde + 3, 5))};
    }
    return p;
}

} // namespace

CorridaComprobante::CopiasDocumento DocumentoServicio::Copias() const
{
    return {m_c.electronico ? QStringLiteral("CE") : m_c.tipo,
            m_c.formato,
            m_c.letra,
            m_c.tipo,
            m_c.descripcion,
            true};
}

QString DocumentoServicio::Titulo() const
{
    return FacturacionServicios::kTitulo;
}

// The mail data and the document name use the internal number, which exists even while the printed
// one waits for confirmation. Account 123, number 000100000045 and code FA give the name
// CC123-000100000045-FA.
void DocumentoServicio::PreparoSalida(const CorridaComprobante::FilaCopia &fila, RegistroListado &r)
{
    if (!m_conDatos)
        return;
    r.DatosMail[0] = fila.nombre;
    r.DatosMail[1] = RutinasDorsel::FormateoNumeroComprobante(m_c.numero, DatosGenerales.PAIS);
    r.DatosMail[2] = fechaCorta(m_c.emision);
    r.DatosMail[3] = m_c.cliente->NUMERO();
    r.DatosMail[4] = deCliente(*m_c.cliente, "RAZONSOC");
    r.MailDestinatarios = m_c.correo;
    r.PDFArchivo = QStringLiteral("CC") + m_c.cuenta + QLatin1Char('-') + m_c.numero +
                   QLatin1Char('-') + m_c.codigo;
}

// A blank or non-numeric customer value becomes 0 here; no minimum is applied.
int DocumentoServicio::VecesPorCopia(const CorridaComprobante::FilaCopia &) const
{
    return deCliente(*m_c.cliente, "COPIASFACT").toInt();
}

// Only the address of the row is kept, so the row must outlive the copy. Without the reset, the
// second copy of a voucher with items of 1000 would show 2000 in its foot.
void DocumentoServicio::EmpiezoCopia(const CorridaComprobante::FilaCopia &fila)
{
    m_fila = &fila;
    m_sumas.fill(0);
}

QString DocumentoServicio::nombreCopia() const
{
    return m_fila->nombre.trimmed().isEmpty() ? m_c.descripcion : m_fila->nombre;
}

QStringList DocumentoServicio::auxiliares() const
{
    QStringList a(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), *m_c.cliente, a);
    return a;
}

// Tells whether the foot shows the taxes apart. In Paraguay the voucher letter decides; elsewhere
// it is the 19th character of the customer's tax row. The padding makes a shorter row read as
// blank there, which counts as true.
bool DocumentoServicio::discrimina() const
{
    if (paisEs("P"))
        return m_c.letra != QLatin1String("B");
    return en(m_c.condicionIva.leftJustified(19), 19, 1) != QLatin1String("B");
}

// Gives the authorization code and its due date as text. An electronic voucher carries its own;
// for the others it is looked up by printed number, letter and issue date, and that number is
// empty while it is still to be confirmed.
std::pair<QString, QString> DocumentoServicio::autorizacion() const
{
    if (m_c.electronico)
        return {m_c.cae, m_c.vencimientoCae.isValid()
                             ? m_c.vencimientoCae.toString(QStringLiteral("dd/MM/yyyy"))
                             : QString()};
    QString cai, vencimiento;
    RutinasDorsel::BuscoCAIComprobante(m_c.tipo, m_c.NumeroImpreso(), m_c.letra, cai, vencimiento,
                                       m_c.emision, false, DatosGenerales.PAIS);
    return {cai, vencimiento};
}

void DocumentoServicio::CamposCabecera(const CorridaComprobante::Hoja &, QStringList &t,
                                       QList<double> &n)
{
    t = QStringList(kTextos);
    n = QList<double>(kNumeros, 0.0);
    const ClsClientes &k = *m_c.cliente;
    const QString condicionIva = m_c.condicionIva.left(15).trimmed();
    t[0] = DatosGenerales.NombreEmpresa.leftJustified(40).left(40);
    t[1] = k.NUMERO().left(7);
    t[2] = deCliente(k, "RAZONSOC").left(40);
    t[3] = deCliente(k, "DIRECCION").left(30);
    t[4] = deCliente(k, "CODPOSTAL").left(5);
    t[5] = deCliente(k, "LOCALIDAD").left(20);
    t[6] = m_c.provincia;
    // A customer without a tax number shows the tax condition in its place, so this slot can
    // repeat slot 9.
    t[7] = deCliente(k, "CUIT").isEmpty() ? condicionIva : deCliente(k, "CUIT").left(15);
    t[8] = deCliente(k, "IGRBRT").left(15);
    t[9] = condicionIva;
    const QStringList aux = auxiliares();
    for (int i = 0; i < 4; ++i)
        t[10 + i] = aux.value(i);
    t[14] = nombreCopia();
    t[15] = m_c.numeroDespues ? QString()
                              : RutinasDorsel::FormateoNumeroComprobante(m_c.NumeroImpreso(),
                                                                         DatosGenerales.PAIS);
    t[16] = m_c.condicionVenta.left(30).trimmed();
    t[17] = fechaCorta(m_c.emision);
    t[18] = fechaCorta(m_c.vencimiento);
    t[19] = deCliente(k, "COBRANZAS");
    t[20] = deCliente(k, "DOMENTREGA");
    t[24] = m_c.referencia;
    t[25] = m_c.vendedor;
    t[26] = m_c.nombreVendedor;
    t[27] = nombreMoneda(m_c.EnMonedaExtranjera());
    t[28] = m_c.letra;
    for (int i = 0; i < 4; ++i)
        t[30 + i] = m_c.comentarios[std::size_t(i)];
    t[37] = m_fila->copia.leyenda;
    t[39] = CorridaComprobante::TextoHoja(1, 1);
    t[40] = m_c.emision.toString(QStringLiteral("dd"));
    t[41] = RutinasGenerales::NombreMes(m_c.emision.month());
    t[42] = m_c.emision.toString(QStringLiteral("yy"));
    t[44] = deCliente(k, "CONTACTO");
    t[45] = deCliente(k, "TELEFONOS");
    t[46] = m_c.hora;
    t[48] = EncriptaBarras::ArmoTextoBarras(m_c.control, EncriptaBarras::FuenteBarrasActual,
                                            DatosGenerales.PAIS, DatosGenerales.NMOD);
    t[49] = RutinasDorsel::ObtengoCodigoAFIP(m_c.codigo, m_c.letra, DatosGenerales.PAIS);
    std::tie(t[50], t[51]) = autorizacion();
    if (m_c.electronico)
        RutinasDorsel::CargoLeyendaMotivo(m_c.motivo, QStringLiteral("C"), t);
    RutinasDorsel::MarcoContadoCtaCte(t);
}

// The count follows the copy row, not the voucher: a row with 30 item lines gives 20, one with 12
// gives 12, even for a single concept. CamposItem therefore has to accept slots past the last
// concept.
int DocumentoServicio::CantidadItems() const
{
    return std::min(m_fila->copia.lineasItems, kConceptos);
}

QList<int> DocumentoServicio::LineasItem(int, const RutinasDorsel::LineasImpresion &,
                                         int maximo) const
{
    QList<int> lineas;
    for (int n = 1; n <= maximo; ++n)
        lineas << n;
    return lineas;
}

void DocumentoServicio::CamposItem(int item, QStringList &t, QList<double> &n)
{
    t = QStringList(kTextos);
    n = QList<double>(kNumerosItem, 0.0);
    // A slot past the last concept keeps its blank texts and zeros, so it adds nothing to the
    // sums.
    if (item >= int(m_c.renglones.size()))
        return;
    const Renglon &r = m_c.renglones[std::size_t(item)];
    const bool extranjera = m_c.EnMonedaExtranjera();
    t[2] = t[39] = r.texto;
    n[4] = r.tasaIva;
    // Slots 8 and 10 carry the printed currency, 13 and 15 the other one; the foot relies on this
    // split when it picks its sums.
    const double impreso = extranjera ? r.importeME : r.importeML;
    const double otro = extranjera ? r.importeML : r.importeME;
    n[8] = n[10] = impreso;
    n[13] = n[15] = otro;
    if (!paisEs("P"))
        return;
    // Paraguay prints its item amounts with the VAT of their taxed share.
    const double factor = (1 - r.tasaNoInscripto / 100) * r.tasaIva / 100;
    // With a net of 100000, a rate of 10 and an untaxed share of 50, the factor is 0.5 * 0.10 =
    // 0.05 and the item prints 105000.
    n[8] = n[10] = RutinasGenerales::RedondeoImportes(impreso + impreso * factor);
    n[13] = n[15] = RutinasGenerales::RedondeoDosDecimales(otro + otro * factor);
    n[16] = extranjera ? r.noGravadoME : r.noGravadoML;
    n[17] = extranjera ? r.noGravadoML : r.noGravadoME;
    // The taxed part, VAT included, goes to slots 18 and 19 for rate number 1 and to 20 and 21 for
    // any other; 22 and 23 take it whatever the rate. In the example above, 105000 less 50000
    // untaxed leaves 55000.
    const int tasa = r.numeroTasa == 1 ? 18 : 20;
    n[tasa] = n[22] = n[10] - n[16];
    n[tasa + 1] = n[23] = n[15] - n[17];
}

// Adds every slot but 0, rates included, though the foot reads only 10 and 15 to 21.
void DocumentoServicio::AcumuloItem(int, const QList<double> &numeros)
{
    for (int k = 1; k < kNumerosItem && k < numeros.size(); ++k)
        m_sumas[std::size_t(k)] += numeros[k];
}

void DocumentoServicio::CamposPie(QStringList &t, QList<double> &n)
{
    t = QStringList(kTextos);
    n = QList<double>(kNumeros, 0.0);
    const bool p = paisEs("P");
    const auto suma = [this](int k) { return m_sumas[std::size_t(k)]; };
    // The twelve amounts of a currency from slot `base` + 1 on; `otra` picks the item sums of
    // the other currency.
    for (const auto &[montos, base, otra] :
         {std::tuple{&m_c.Impresos(), 0, 0}, std::tuple{&m_c.Otros(), 12, 1}}) {
        // The printed currency fills slots 1 to 12 and the other 13 to 24, slots 4 and 16 staying
        // at zero. From 16 on the item sums go in pairs, even for the printed currency and odd for
        // the other, hence the `otra` offset. Outside Paraguay there are no untaxed or per-rate
        // sums, so slots 1, 3 and 5 show the same net.
        n[base + 1] = suma(otra == 0 ? 10 : 15);
        n[base + 2] = p ? suma(16 + otra) : 0;
        n[base + 3] = p ? suma(18 + otra) : n[base + 1] + n[base + 2];
        n[base + 5] = p ? n[base + 1] : n[base + 3];
        n[base + 6] = montos->iva;
        n[base + 7] = montos->noInscripto;
        n[base + 8] = p ? suma(20 + otra) : montos->internos;
        n[base + 9] = montos->percepcionIva;
        n[base + 10] = montos->total;
        n[base + 11] = montos->gravado;
        n[base + 12] = montos->noGravado;
    }
    const std::array<Plazo, 3> alternativos = plazos(m_c.condicionVenta);
    for (int k = 0; k < 3; ++k) {
        const Plazo &a = alternativos[std::size_t(k)];
        // An empty term leaves its amounts at zero and its date blank, instead of printing the
        // full total due on the issue date.
        if (a.dias == 0 && a.porcentaje == 0)
            continue;
        // Needs the total already in slot 10. A total of 1000 with 5 percent at 10 days puts 5 in
        // slot 25, a discount of 50 in 28, 950 to pay in 31 and the date ten days after issue in
        // text 13.
        n[25 + k] = a.porcentaje;
        n[28 + k] = RutinasGenerales::RedondeoImportes(n[10] * a.porcentaje / 100);
        n[31 + k] = n[10] - n[28 + k];
        t[13 + k] = m_c.emision.addDays(a.dias).toString(QStringLiteral("dd/MM/yyyy"));
    }
    // The perception labels go to a list of their own, since its numbering is not that of the
    // foot's texts; only slots 32 to 36 are copied across below.
    QStringList etiquetas(kTextos);
    RutinasDorsel::CargoPercepcionesImpresion(m_c.monedaOrigen, m_c.monedaImpresion,
                                              m_c.percepciones, m_c.cotizacion, 1, n, etiquetas,
                                              QStringLiteral("S"));
    n[42] = m_c.cotizacion;
    PieImpresion::CargoTasas(n, m_c.EnMonedaExtranjera() ? m_c.tasasME : m_c.tasasML,
                             discrimina() ? 1 : 0);

    t[0] = DatosGenerales.NombreEmpresa.leftJustified(40).left(40);
    t[1] = m_c.condicionVenta.left(30).trimmed();
    t[2] = fechaCorta(m_c.emision);
    t[3] = fechaCorta(m_c.vencimiento);
    t[6] = nombreMoneda(m_c.EnMonedaExtranjera());
    t[7] = nombreMoneda(!m_c.EnMonedaExtranjera());
    const QStringList aux = auxiliares();
    for (int i = 0; i < 4; ++i)
        t[9 + i] = aux.value(i);
    for (int i = 0; i < 4; ++i)
        t[17 + i] = m_c.comentarios[std::size_t(i)];
    t[21] = nombreCopia();
    // Drops the four-character branch and leaves the eight digits: 000200000045 prints as
    // 00000045. It stays empty while the number is to be confirmed.
    t[22] = m_c.NumeroImpreso().mid(4);
    t[25] = m_fila->copia.leyenda;
    // The words are made from slot 10, the total in the printed currency, so the amounts must be
    // filled before this call.
    RutinasDorsel::ImporteEnLetrasFormato(n[10], QString(), deCliente(*m_c.cliente, "IDIOMACOMP"),
                                          m_fila->copia.formato + QLatin1Char('P'), "262728", t, 26,
                                          3);
    t[29] = paisEs("Z") ? QString() : m_c.cliente->NUMERO().left(7);
    t[30] = deCliente(*m_c.cliente, "RAZONSOC").left(40);
    t[31] = EncriptaBarras::ArmoTextoBarras(m_c.control, EncriptaBarras::FuenteBarrasActual,
                                            DatosGenerales.PAIS, DatosGenerales.NMOD);
    for (int k = 32; k <= 36; ++k)
        t[k] = etiquetas.value(k);
    std::tie(t[38], t[39]) = autorizacion();
    if (m_c.electronico)
        RutinasDorsel::CargoLeyendaMotivo(m_c.motivo, QStringLiteral("P"), t);
}

} // namespace ImpresionServicios
