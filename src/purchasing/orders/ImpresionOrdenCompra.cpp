/*
 * Prints a purchase order, or its legend, by handing a document object to the CorridaComprobante
 * print run, which calls back for the header, the items and the foot. The order's own document
 * re-totals its rows while it is constructed, so the item lines and the foot are filled from one
 * calculation. State that belongs to one copy (its row, its amount factor and its running sums) is
 * set in EmpiezoCopia, which has to run before the field methods. Both documents take their shared
 * header and foot slots from the same two helpers, and the entry functions at the end decide
 * whether anything prints at all.
 */
#include "ImpresionOrdenCompra.h"

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "DocumentoOrdenCompra.h"
#include "ModificacionesTextos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselCompras.h"
#include "RutinasDorselDescuentos.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselStock.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "TextoComentario.h"

#include <QDateTime>
#include <QRegularExpression>

namespace OrdenesCompra {

namespace {

// The copy rows the order prints on: "OC" and its print letter.
CorridaComprobante::CopiasDocumento copiasOrden(const DocumentoOrdenCompra &d)
{
    return {QStringLiteral("OC"), LetraCopias(d), QStringLiteral("A"), {}, d.codigo.nombre};
}

using CorridaComprobante::FilaCopia;

// The copy rows of an order's legend.
const QString kCopiasLeyenda = QStringLiteral("9");
using SesionFacturacion::Operacion;

using RutinasDorsel::FechaCorta;
using RutinasDorsel::NombreMonedaImpresa;
using RutinasDorsel::OtraMoneda;

// What the order's header and foot print besides its fields, read once for a print.
struct DatosOrden
{
    // Reads every description through its lookup table up front, so that the header and foot
    // helpers only copy strings, however many copies and sheets are printed.
    explicit DatosOrden(const DocumentoOrdenCompra &d)
    {
        const Cabecera &c = d.cabecera;
        // Every value other than "E", a blank one included, prints as "L", so the rest of the
        // print has just two cases to handle.
        impresion =
            c.monedaImpresion == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("L");
        QString postal, funcion;
        // The postal code and funcion are results this call has to receive but the print does not
        // use; the same goes for marca below.
        RutinasSarvel::LeoTransporte(c.transporte, transporte, domicilioTransporte, cuitTransporte,
                                     postal, false, funcion);
        RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("P"), d.proveedor, auxiliares);
        QString marca;
        RutinasSarvel::LeoCondicion(c.condicion, condicion, marca, false, plazos);
        // The cut comes before the trim, so a description longer than 30 characters that breaks at
        // a space does not end in a blank.
        condicion = condicion.left(30).trimmed();
        RutinasSarvel::LeoProvincia(c.provincia, provincia, funcion);
        // The supplier's tax code completes the table key: a code "1" is looked up as "SI021P1".
        // The first 15 characters of the row found are the text that prints.
        condicionImpuesto = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021P") +
                                                            d.proveedor.IMPUESTO().trimmed())
                                .left(15)
                                .trimmed();
    }

    QString impresion; // the print currency, "L" or "E"
    QString transporte, domicilioTransporte, cuitTransporte;
    QStringList auxiliares;
    QString condicion, plazos, provincia, condicionImpuesto;
};

// The header slots every print of the order fills alike.
void cabeceraOrden(const DocumentoOrdenCompra &d, const DatosOrden &o, const FilaCopia &fila,
                   QStringList &t)
{
    const Cabecera &c = d.cabecera;
    // A new list each time, so nothing stays from the previous sheet or copy. The index is the
    // slot number the print format knows, up to 70, and slots not assigned here stay empty for the
    // caller to fill.
    t = QStringList(71);
    t[0] = DatosGenerales.NombreEmpresa.left(40).trimmed();
    t[1] = c.proveedor;
    t[2] = c.razonSocial;
    t[3] = c.direccion;
    t[4] = c.codPostal;
    t[5] = c.localidad;
    t[6] = o.provincia;
    t[7] = c.cuit;
    t[8] = c.ingresosBrutos;
    t[9] = o.condicionImpuesto;
    // value() gives an empty string past the end of the list, so fewer than four auxiliary fields
    // leave blank slots instead of reading out of range.
    for (int i = 0; i < 4; ++i)
        t[10 + i] = o.auxiliares.value(i);
    t[14] = fila.nombre;
    t[15] = RutinasDorsel::FormateoNumeroComprobante(c.Numero(), DatosGenerales.PAIS);
    t[16] = o.condicion;
    t[17] = FechaCorta(c.emision);
    t[18] = FechaCorta(c.recepcion);
    t[24] = c.referencia;
    t[27] = NombreMonedaImpresa(o.impresion);
    t[28] = QStringLiteral("X");
    t[29] = c.entrega;
    t[34] = o.transporte;
    t[35] = o.domicilioTransporte;
    t[36] = o.cuitTransporte;
    t[37] = fila.copia.leyenda;
    t[45] = d.proveedor.TELEFONOS().trimmed();
}

// The foot slots every print of the order fills alike; the currency names only on a copy with
// amounts.
void pieOrden(const DocumentoOrdenCompra &d, const DatosOrden &o, const FilaCopia &fila,
              QStringList &t)
{
    const Cabecera &c = d.cabecera;
    // The foot has its own numbering: the condition is slot 16 in the header but slot 1 here, so
    // the two helpers cannot share indexes.
    t = QStringList(71);
    t[0] = DatosGenerales.NombreEmpresa.left(40).trimmed();
    t[1] = o.condicion;
    t[2] = FechaCorta(c.emision);
    t[3] = FechaCorta(c.recepcion);
    if (fila.copia.valorizada != QLatin1String("N")) {
        t[6] = NombreMonedaImpresa(o.impresion);
        t[7] = NombreMonedaImpresa(OtraMoneda(o.impresion));
    }
    t[8] = o.transporte;
    for (int i = 0; i < 4; ++i)
        t[9 + i] = o.auxiliares.value(i);
    t[16] = c.entrega;
    t[23] = o.domicilioTransporte;
    t[24] = o.cuitTransporte;
    t[25] = fila.copia.leyenda;
}

// An item as it prints: its row, what the totals' pass worked out for it and what its article
// gives the print; or, without a row, one of the texts installation SULD keeps for the item
// above it.
struct ItemImpreso
{
    // Null marks a text line, which is how CamposItem tells the two kinds apart. Otherwise it
    // points into the order's own rows, so these must stay in place while the document is in use.
    const FilaOrden *fila = nullptr;
    QString texto;
    // A copy of the row's figures, kept because the totals go on to the next row.
    SesionFacturacion::ItemActual calculo;
    double unidadesPorBulto = 0;
    QString presentacion, marca, origen;
    QStringList auxiliares;
    QString codigoBarras, fabricante, equivalencia, impCompra, curva;
    double stock = 0, stockDeposito = 0, stockMinimo = 0;
    // Kept here because they have no slot among the item's numbers; AcumuloItem adds them to the
    // foot's sums.
    double gravado = 0, noGravado = 0; // in the print currency
};

// The order itself as the print run sees it. The item list is built once, in the constructor, and
// is read again for each copy; only the row, the factor and the sums change from copy to copy.
class DocumentoImpreso final : public CorridaComprobante::Documento
{
public:
    // m_impresion is a reference to a member of m_o, so m_o must stay declared before it, and a
    // copied document would still refer to the one it was copied from.
    DocumentoImpreso(DocumentoOrdenCompra &d, QStringList comentarioExtra)
        : m_d(d), m_o(d), m_impresion(m_o.impresion), m_comentarioExtra(std::move(comentarioExtra))
    {
        m_email = d.emails.trimmed();
        // The comment is split on "\r\n" alone; the header and the foot each show its first four
        // lines.
        m_comentario = d.cabecera.comentario.split(QStringLiteral("\r\n"));
        // Time and date are taken once, so all sheets and copies of one print carry the same stamp
        // even if the run takes a while.
        m_hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        m_fecha = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        // Has to come before cargoItems, which totals the rows and converts their amounts with the
        // order's rates.
        d.PreparoDatos();
        cargoItems();
    }

    CorridaComprobante::CopiasDocumento Copias() const override { return copiasOrden(m_d); }
    QString Titulo() const override { return kTitulo; }
    CorridaComprobante::Paginacion Hojas() const override
    {
        return CorridaComprobante::Paginacion::AreaFija;
    }
    CorridaComprobante::Cierre CierreCopia() const override
    {
        return CorridaComprobante::Cierre::EnBlanco;
    }
    void PreparoSalida(const FilaCopia &fila, RegistroListado &r) override
    {
        // Mail data and the PDF name are set only for a newly saved order; for a changed or
        // reprinted one the record is left as it came.
        if (m_d.accion != QLatin1String("N"))
            return;
        r.DatosMail[0] = fila.nombre;
        r.MailDestinatarios = m_email;
        // Codes may hold any character: the name stays inside the PDF folder.
        r.PDFArchivo =
            RutinasGenerales::NombreArchivoSeguro(QStringLiteral("OC") + m_d.cabecera.proveedor +
                                                  QLatin1Char('-') + m_d.cabecera.Numero());
    }
    void EmpiezoCopia(const FilaCopia &fila) override
    {
        // Only the address is kept, so the row must outlive the copy. The header, the foot and the
        // amounts all read it.
        m_fila = &fila;
        // The factor is 0 on a copy without amounts and 1 on any other. Amounts are multiplied by
        // it, so one code path serves both kinds of copy; quantities are left out of that and
        // print on both.
        m_factor = fila.copia.valorizada == QLatin1String("N") ? 0 : 1;
        // Without this reset a second copy would start with the net and quantities of the first
        // and print them doubled.
        m_sumas = {};
    }
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &t, QList<double> &) override
    {
        cabeceraOrden(m_d, m_o, *m_fila, t);
        for (int i = 0; i < 4; ++i)
            t[30 + i] = m_comentario.value(i);
        t[46] = m_hora;
        t[66] = m_fecha;
        // The mark depends on the action not being "N", so an order printed again after a change
        // carries it as well as one reprinted from the list.
        if (m_d.accion != QLatin1String("N"))
            t[67] = QStringLiteral("** REIMPRESION **");
    }
    int CantidadItems() const override { return int(m_items.size()); }
    void CamposItem(int item, QStringList &t, QList<double> &n) override
    {
        // Both lists are rebuilt for each item, so a slot that is skipped below prints blank or
        // zero and never repeats the item above.
        const ItemImpreso &i = m_items[std::size_t(item)];
        t = QStringList(71);
        n = QList<double>(31, 0);
        // A text line fills only the description slot. Its numbers stay 0, so AcumuloItem can
        // treat it like any other line without altering the sums.
        if (i.fila == nullptr) {
            t[2] = i.texto;
            return;
        }
        const FilaOrden &f = *i.fila;
        const SesionFacturacion::ItemActual &a = i.calculo;
        const QString nmod = DatosGenerales.NMOD;
        t[1] = f.articulo;
        t[2] = f.descripcion;
        t[3] = i.presentacion;
        t[4] = i.marca;
        t[5] = i.origen;
        for (int k = 0; k < 4; ++k)
            t[6 + k] = i.auxiliares.value(k);
        if (m_factor != 0) {
            t[10] = NombreMonedaImpresa(m_impresion);
            t[11] = NombreMonedaImpresa(OtraMoneda(m_impresion));
        }
        // With grouped items the number is left blank, and further down the additional description
        // and the requisition data, which belong to a single item, are skipped too.
        if (!m_d.itemsAgrupados)
            t[12] = f.item;
        t[13] =
            f.recepcion.isValid() ? f.recepcion.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        // What is still to receive of each size, under the article's curve.
        if (Gestion().Talle && !i.curva.isEmpty()) {
            // The difference is taken size by size: 10 ordered and 4 received leave 6 under that
            // size.
            std::array<double, 15> pendientes{};
            for (std::size_t k = 0; k < pendientes.size(); ++k)
                pendientes[k] = f.tallesPedidos[k] - f.tallesRecibidos[k];
            RutinasDorsel::CargoTallesImpresion(i.curva, t, pendientes);
        }
        if (m_d.descripcionAdicional && !m_d.itemsAgrupados) {
            // Texts 19 to 29: those after hold the article's own data.
            const QStringList lineas =
                f.desadic.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
            // At most 11 lines fit: the last goes to slot 19 + 10 = 29, and slot 30 belongs to the
            // bar code.
            for (int k = 0; k < std::min<int>(int(lineas.size()), 11); ++k)
                t[19 + k] = lineas[k];
        }
        // Placed after the additional description on purpose of order: on this installation the
        // filler takes slot 19 even when a description line was put there.
        if (nmod == QLatin1String("YELB"))
            t[19] = f.filler;
        t[30] = i.codigoBarras;
        t[31] = i.fabricante;
        t[32] = nmod == QLatin1String("FURN") ? i.impCompra : f.deposito;
        t[33] = i.equivalencia;
        RutinasDorsel::CargoDescripcionCliProv(t, QStringLiteral("N"), QStringLiteral("P"),
                                               m_d.cabecera.proveedor);
        if (!m_d.itemsAgrupados)
            RutinasDorsel::CargoDatosRequerimiento(t, m_d.cabecera.proveedor, m_d.cabecera.Numero(),
                                                   f.item);
        // Packages print as the plain difference, while units are held at zero or above, so an
        // item received in excess prints 0 units and no amount.
        n[1] = PendienteBultos(f);
        n[2] = std::max(0.0, Pendiente(f));
        n[3] = i.unidadesPorBulto;
        const auto &tasas = m_d.totales.impuestos.tasas;
        // The rate is held as a fraction and prints as a percentage, so 0.21 becomes 21.
        n[4] = tasas[SesionFacturacion::kSlotCliente][1] * 100 * m_factor;
        n[5] = double(f.descuento) * m_factor;
        // Amounts are rounded in the order's currency first and converted afterwards. With a price
        // of 10.50, a net price of 9.45 and 3 units pending, the gross is 31.50 and the net 28.35.
        const double bruto = RutinasGenerales::RedondeoImportes(a.PrecioIm * n[2]);
        const double neto = RutinasGenerales::RedondeoImportes(a.PrecioNeto * n[2]);
        const std::pair<double, double> precio = convierto(a.PrecioIm);
        const std::pair<double, double> precioNeto = convierto(a.PrecioNeto);
        const std::pair<double, double> importe = convierto(bruto);
        const std::pair<double, double> total = convierto(neto);
        n[6] = precio.first;
        n[7] = precioNeto.first;
        n[8] = importe.first;
        n[10] = total.first;
        n[11] = precio.second;
        n[12] = precioNeto.second;
        n[13] = importe.second;
        n[15] = total.second;
        // Slots 6 to 8 and 10 belong to the print currency, 11 to 13 and 15 to the other one.
        // Slots 9 and 14 are still 0 here.
        for (int k = 6; k <= 15; ++k)
            n[k] *= m_factor;
        // The discount is the difference between the two amounts that print, so the line adds up
        // on paper: 31.50 less 28.35 gives 3.15. It needs no factor, both terms having had theirs.
        n[9] = n[8] - n[10];
        n[14] = n[13] - n[15];
        if (nmod == QLatin1String("DAST"))
            n[16] = i.stock;
        if (nmod == QLatin1String("GOVM")) {
            n[18] = i.stockDeposito;
            n[19] = i.stockMinimo;
        }
        // The taxes are added to the rounded net before converting, so the sum is converted once
        // instead of term by term.
        const std::pair<double, double> conImpuestos =
            convierto(neto + a.IvaT1 + a.IvaNoIT1 + a.ImpInt);
        n[20] = conImpuestos.first * m_factor;
        n[21] = conImpuestos.second * m_factor;
    }
    // Sums the slots CamposItem filled, so the carried amount and the foot agree with the lines
    // above them. Net amounts arrive with the copy's factor already applied.
    void AcumuloItem(int item, const QList<double> &n) override
    {
        const ItemImpreso &i = m_items[std::size_t(item)];
        m_sumas.neto += n.value(10);
        m_sumas.netoOtra += n.value(15);
        m_sumas.bultos += n.value(1);
        m_sumas.unidades += n.value(2);
        // These two come from the item and not from its slots, so the factor has to be applied
        // here.
        m_sumas.gravado += i.gravado * m_factor;
        m_sumas.noGravado += i.noGravado * m_factor;
    }
    void CamposTransporte(QStringList &t, QList<double> &n) override
    {
        RutinasDorsel::TransporteNeto(m_sumas.neto, m_sumas.netoOtra, t, n);
    }
    // Fills the foot in a fixed order: amounts first, then perceptions and discounts, then the
    // copy's factor, and last the subtotals, rates and words that are worked out from the finished
    // slots.
    void CamposPie(QStringList &t, QList<double> &n) override
    {
        const Cabecera &c = m_d.cabecera;
        pieOrden(m_d, m_o, *m_fila, t);
        n = QList<double>(71, 0);
        for (int i = 0; i < 4; ++i)
            t[17 + i] = m_comentario.value(i);
        t[40] = RutinasDorsel::FormateoBonificaciones(c.bonificacion1 * m_factor,
                                                      c.bonificacion2 * m_factor);

        // Each total goes to its slot in the print currency and 12 slots further on in the other
        // one: e[9] fills slots 10 and 22.
        const auto e = m_d.totales.Etiquetas();
        for (const auto &[slot, total] :
             {std::pair{2, e[2]}, std::pair{4, e[3]}, std::pair{6, e[4]}, std::pair{7, e[5]},
              std::pair{8, e[6]}, std::pair{9, e[7]}, std::pair{10, e[9]}})
            std::tie(n[slot], n[slot + 12]) = convierto(total);
        // The net comes from the lines accumulated during this copy, not from the order's totals;
        // slots 1 and 13 keep the same distance of 12.
        n[1] = m_sumas.neto;
        n[13] = m_sumas.netoOtra;
        n[11] = m_sumas.gravado;
        n[12] = m_sumas.noGravado;
        n[23] = convierto(m_sumas.gravado).second;
        n[24] = convierto(m_sumas.noGravado).second;
        if (m_d.totales.Percepciones().Filas() > 0)
            RutinasDorsel::CargoPercepcionesImpresion(
                c.monedaOrigen, m_impresion, m_d.totales.Percepciones(), m_d.tasas.cotizacion,
                m_factor, n, t, QStringLiteral("N"));
        RutinasDorsel::DesglosoDescuentos(m_impresion, m_factor, n, c.bonificacion1,
                                          c.bonificacion2, QStringLiteral("N"),
                                          RutinasGenerales::DecimalesDeLaEmpresa());
        // Some of these slots already carry the factor. Applying it twice is harmless only because
        // it is 0 or 1; another value would be squared.
        for (int k = 1; k <= 24; ++k)
            n[k] *= m_factor;
        // Needs the slots after the factor, so that a copy without amounts gets its subtotals from
        // zeros.
        CorridaComprobante::SubtotalesPie(n);
        const bool uruguay = DatosGenerales.PAIS == QLatin1String("U");
        // Packages here and units in slot 50 lie outside the factor loop, so a copy without
        // amounts still shows its quantities.
        n[40] = m_sumas.bultos;
        n[42] = m_d.tasas.cotizacion * m_factor;
        // The two header discounts combined, as the totals apply them.
        n[43] = m_d.tasas.tasas.Bonificacion * m_factor;
        n[44] = m_d.tasas.tasas.TasaRecargo * 100 * m_factor;
        // The base of this rate is slot 9 in Uruguay and the taxed amount in slot 11 elsewhere.
        n[45] = RutinasDorsel::CalculoTasa(n[6], uruguay ? n[9] : n[11]);
        n[46] = RutinasDorsel::CalculoTasa(n[7], n[11]);
        n[50] = m_sumas.unidades;
        // Due dates and the amount in words would reveal figures, so a copy without amounts skips
        // both. The words spell slot 10, which is final by now.
        if (m_fila->Valorizada()) {
            RutinasDorsel::PlazosAlternativos(m_o.plazos, c.emision, t, n);
            // The words wrap over the widths the copy's format gives its foot's three lines.
            RutinasDorsel::ImporteEnLetrasFormato(
                n[10], NombreMonedaImpresa(m_impresion), QStringLiteral("E"),
                m_fila->copia.formato + QLatin1Char('P'), "262728", t, 26);
        }
        // The first item's requisition names its sector, buyer and approvers; installation SULD
        // keeps its own comment lines there.
        if (DatosGenerales.NMOD == QLatin1String("SULD"))
            for (int i = 0; i < 8; ++i)
                t[29 + i] = m_comentarioExtra.value(i);
        else if (!m_items.empty())
            RutinasDorsel::CargoAprobadoresOrden(t, c.proveedor, c.Numero(),
                                                 m_d.itemsAgrupados ? QStringLiteral("001")
                                                                    : m_items.front().fila->item);
    }

    const QString &Email() const { return m_email; }

private:
    // An amount of the order's currency in the print currency and in the other one.
    std::pair<double, double> convierto(double importe) const
    {
        return RutinasDorsel::ImporteEnMonedas(importe, m_d.cabecera.monedaOrigen, m_impresion,
                                               m_d.tasas.cotizacion);
    }
    // The rows that print, each through the totals' pass, with the totals left as the order's:
    // rows without article, or whose article is gone, are left out of both.
    void cargoItems()
    {
        // Totalling adds to what is there, so the totals are emptied first; otherwise amounts
        // counted before the print would be included again in the foot.
        m_d.LimpioTotales();
        const bool suld = DatosGenerales.NMOD == QLatin1String("SULD");
        // Loads the texts of the whole document once into the shared TextosItems, from which
        // cargoTextos picks those of each item.
        if (suld)
            Modificaciones::LeoTextosPorItem(
                ClaveTextos(m_d.cabecera.proveedor, m_d.cabecera.Numero()));
        const ItemsOrdenCompra &items = m_d.items;
        for (int f = 0; f <= items.ultimaFila; ++f) {
            if (!items.EnUso(f))
                continue;
            const FilaOrden &fila = items.filas[std::size_t(f)];
            ClsArticulo articulo;
            articulo.setConexionActiva(Gestion());
            // The order of the tests matters: TotalizoItem changes the totals, so it runs last,
            // only for a row whose article was found. A row it refuses is not listed either.
            if (fila.articulo.trimmed().isEmpty() || !articulo.Leer(fila.articulo, false) ||
                !m_d.TotalizoItem(Operacion::Alta, fila))
                continue;
            ItemImpreso i;
            i.fila = &fila;
            // Has to be read straight after TotalizoItem, before the next row is totalled.
            i.calculo = m_d.totales.Ultimo();
            QString funcion;
            RutinasSarvel::LeoPresentacion(fila.presentacion, i.presentacion, i.unidadesPorBulto,
                                           false, funcion);
            RutinasSarvel::LeoMarca(articulo.MARCA(), i.marca, false, funcion);
            RutinasSarvel::LeoOrigen(articulo.ORIGEN(), i.origen, false, funcion);
            RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("A"), articulo, i.auxiliares);
            i.codigoBarras = articulo.CODBARRAS().trimmed();
            i.fabricante = articulo.FABRICANTE().trimmed();
            i.equivalencia = articulo.EQUIVALENC().trimmed();
            i.impCompra = articulo.IMPCOMPRA().trimmed();
            i.curva = articulo.CODTALLE().trimmed();
            if (DatosGenerales.NMOD == QLatin1String("DAST"))
                i.stock = Modificaciones::SumoUnidadesArticulo(fila.articulo);
            if (DatosGenerales.NMOD == QLatin1String("GOVM")) {
                i.stockDeposito =
                    Modificaciones::SumoUnidadesDeposito(fila.articulo, fila.deposito);
                i.stockMinimo = articulo.STKMINIMO();
            }
            // Converted once here, without the factor, because the list serves copies with and
            // without amounts.
            i.gravado = convierto(i.calculo.GravT1).first;
            i.noGravado = convierto(i.calculo.NoGravT1).first;
            // The item goes in before its texts, which places them under it. It also means the
            // first entry of the list always has a row, which the foot relies on when it asks for
            // that row's item number.
            m_items.push_back(std::move(i));
            if (suld)
                cargoTextos(fila.item);
        }
    }
    // The texts kept for the item, by its number, each that is not blank as a line of its own.
    void cargoTextos(const QString &item)
    {
        // The number is the index into TextosItems, so "012" reads entry 12. Text that is not a
        // number gives 0.
        const int numero = item.trimmed().toInt();
        // Items numbered past the end of the buffer simply print without texts.
        if (numero < 0 || std::size_t(numero) >= TextosItems.size())
            return;
        for (int l = 0; l < kLineasTexto; ++l) {
            const QString &texto = TextosItems[std::size_t(numero)][std::size_t(l)];
            if (!texto.trimmed().isEmpty()) {
                ItemImpreso renglon;
                renglon.texto = texto;
                m_items.push_back(std::move(renglon));
            }
        }
    }

    // Not const, since the constructor prepares the order and totals it again; the caller's order
    // must outlive the document.
    DocumentoOrdenCompra &m_d;
    const DatosOrden m_o;
    const QString &m_impresion;
    QString m_email;
    QStringList m_comentario;
    const QStringList m_comentarioExtra; // installation SULD
    QString m_hora, m_fecha;
    std::vector<ItemImpreso> m_items;
    // Null until EmpiezoCopia runs.
    const FilaCopia *m_fila = nullptr;
    double m_factor = 1;
    struct Sumas
    {
        double neto = 0, netoOtra = 0, bultos = 0, unidades = 0, gravado = 0, noGravado = 0;
    } m_sumas;
};

// The legend of a new order as a document of its own: the order's header, one legend line per
// line of the row's item area (blank past the legend) and the order's foot.
class DocumentoLeyenda final : public CorridaComprobante::Documento
{
public:
    // Takes the order as const: the legend shows no items or totals, so nothing is prepared or
    // calculated.
    DocumentoLeyenda(const DocumentoOrdenCompra &d, QStringList leyenda)
        : m_d(d), m_o(d), m_leyenda(std::move(leyenda))
    {
    }

    CorridaComprobante::CopiasDocumento Copias() const override
    {
        return {QStringLiteral("OC"), kCopiasLeyenda, QStringLiteral("B"), {},
                m_d.codigo.nombre,    false};
    }
    QString Titulo() const override { return kTitulo; }
    void EmpiezoCopia(const FilaCopia &fila) override { m_fila = &fila; }
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &t, QList<double> &) override
    {
        cabeceraOrden(m_d, m_o, *m_fila, t);
    }
    // The count is that of the copy's item area, not of the legend: a 3-line legend on a row with
    // 20 lines gives 3 lines and 17 blank ones.
    int CantidadItems() const override { return m_fila->copia.lineasItems; }
    void CamposItem(int item, QStringList &t, QList<double> &n) override
    {
        t = QStringList(71);
        n = QList<double>(31, 0);
        // The same text goes to two slots, and value() gives an empty string once the legend has
        // run out.
        t[2] = t[39] = m_leyenda.value(item);
    }
    // One print line per legend line, an empty one in its place too.
    QList<int> LineasItem(int, const RutinasDorsel::LineasImpresion &, int) const override
    {
        return {1};
    }
    void CamposPie(QStringList &t, QList<double> &n) override
    {
        pieOrden(m_d, m_o, *m_fila, t);
        // All amounts stay at zero, since only the text slots of the foot are filled.
        n = QList<double>(71, 0);
    }

private:
    const DocumentoOrdenCompra &m_d;
    const DatosOrden m_o;
    QStringList m_leyenda;
    const FilaCopia *m_fila = nullptr;
};

} // namespace

std::optional<PedidoLeyenda> LeyendaAPedir(const DocumentoOrdenCompra &d)
{
    if (LetraCopias(d).isEmpty() ||
        !RutinasDorsel::ExistenCopiasComprobante(QStringLiteral("OC"), kCopiasLeyenda))
        return std::nullopt;
    Recordset rst;
    // The key is the constant prefix plus the legend's copy letter, "SI141OC9". Only the first row
    // found is read, and with none the title falls back to the movement code's name and the count
    // to 0.
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("FUNCION"),
                                   QStringLiteral("SI141OC") + kCopiasLeyenda);
    const QString primera = rst.Eof() ? QString() : rst.Texto(QStringLiteral("FUNCION"));
    const QString nombre = primera.left(15).trimmed();
    // mid() counts from 0, so 18 is the nineteenth character. " 6" there gives 6 lines, while
    // blanks or other text give 0.
    return PedidoLeyenda{nombre.isEmpty() ? d.codigo.nombre : nombre,
                         primera.mid(18, 2).trimmed().toInt()};
}

void ImprimoLeyenda(const DocumentoOrdenCompra &d, const QStringList &leyenda)
{
    QStringList lineas;
    for (const QString &l : leyenda) {
        QString linea = l;
        // Only the right end is trimmed, so the indentation the user typed survives. A line of
        // blanks becomes empty but keeps its place in the legend.
        while (!linea.isEmpty() && linea.back().isSpace())
            linea.chop(1);
        lineas << linea;
    }
    DocumentoLeyenda documento(d, lineas);
    CorridaComprobante::ImprimoEnPapel(documento);
}

QString LetraCopias(const DocumentoOrdenCompra &d)
{
    return RutinasDorsel::LetraDeCopias(d.codigo.formatoMoneda, d.cabecera.monedaOrigen,
                                        d.cabecera.monedaImpresion);
}

bool NumeraConCopias(const DocumentoOrdenCompra &d)
{
    return CorridaComprobante::NumeraConCopias(copiasOrden(d), d.cabecera.codigo, kTitulo);
}

void ImprimoOrden(DocumentoOrdenCompra &d, const PidoComentario &comentario)
{
    const QString letra = LetraCopias(d);
    // Tested before any question, so the user is not asked to confirm or comment on something that
    // cannot print.
    if (letra.isEmpty() || !RutinasDorsel::ExistenCopiasComprobante(QStringLiteral("OC"), letra))
        return;
    // Only "M" asks, and No is the default answer; any reply but Yes leaves without printing.
    if (d.accion == QLatin1String("M") &&
        Dialogos::MsgBox(QStringLiteral("Desea Reimprimir el Comprobante ?."),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    QStringList extra;
    // Two rounds of four lines give the eight the foot expects. They are collected before the
    // document is built, because it takes the list when constructed.
    if (DatosGenerales.NMOD == QLatin1String("SULD"))
        for (int vez = 0; vez < 2; ++vez) {
            // Each comment starts empty, so that the second is never the first again.
            TextoComentario = {};
            // The callback may be left out, and calling an empty std::function throws; without one
            // the eight lines are simply blank.
            if (comentario)
                comentario();
            for (int i = 0; i < 4; ++i)
                extra << TextoComentario[std::size_t(i)];
        }
    DocumentoImpreso documento(d, extra);
    CorridaComprobante::Imprimo(documento, documento.Email());
}

} // namespace OrdenesCompra
