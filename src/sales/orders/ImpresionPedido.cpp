/*
 * Prints an order or quotation: the free functions pick the copies, the order of the items and how
 * many fit, and a document object answers the print run field by field. Impresion decides whether
 * anything prints, prepares the rates and hands that object to CorridaComprobante::Imprimo. The
 * object reads its texts and totals the items once, when built, and each copy then works from
 * them. Within a copy the calls depend on each other: EmpiezoCopia resets the sums and the factor,
 * CamposItem works out a line, AcumuloItem adds it, and CamposPie prints what was added.
 */
#include "ImpresionPedido.h"

#include "ClsArticulo.h"
#include "ClsVendedor.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RegistroListado.h"
#include "RutinasDorselDescuentos.h"
#include "RutinasDorselImpresion.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QDateTime>

#include <algorithm>

namespace SesionPedidos {

namespace {

using CorridaComprobante::FilaCopia;

using RutinasDorsel::FechaCorta;
using RutinasDorsel::NombreMonedaImpresa;
using RutinasDorsel::OtraMoneda;

// An item as it prints: its row and what the totals' pass worked out for it.
struct ItemImpreso
{
    // Points into the document's own rows, so those must not be added to, removed or moved while
    // this object lives.
    const FilaPedido *fila = nullptr;
    // A copy, because the next item's pass through the totals replaces the last result.
    SesionFacturacion::ItemActual calculo;
    double unidadesPorBulto = 0;
    QString presentacion;
};

// The order or quotation as the print run sees it.
class DocumentoImpreso final : public CorridaComprobante::Documento
{
public:
    // Keeps a reference to the document, which must outlive this object, and refills its totals
    // through cargoItems.
    explicit DocumentoImpreso(DocumentoPedido &d) : m_d(d)
    {
        const Cabecera &c = d.cabecera;
        m_copias = CodigoCopias(d);
        // Anything but "E" counts as "L", so the rest of the class has just two printing
        // currencies to tell apart.
        m_impresion =
            c.monedaImpresion == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("L");
        m_email = d.cliente
                      .LeerEmail(d.modo.letra == QLatin1String("E") ? QStringLiteral("PR")
                                                                    : QStringLiteral("PD"))
                      .trimmed();
        QString postal, funcion;
        // The transport's third field is its tax identifier, as the invoice prints it.
        RutinasSarvel::LeoTransporte(c.transporte, m_transporte, m_domicilioTransporte,
                                     m_cuitTransporte, postal, false, funcion);
        RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), d.cliente, m_auxiliares);
        // Splits at CR LF only; a bare line feed stays inside its line. The fields take the first
        // four lines and further ones don't print.
        m_comentario = c.comentario.split(QStringLiteral("\r\n"));
        QString marca;
        RutinasSarvel::LeoCondicion(c.condicion, m_condicion, marca, false, funcion);
        // Pads a shorter text with blanks to 100 characters and leaves a longer one whole, so the
        // foot always hands over at least 100.
        m_plazos = funcion.leftJustified(100);
        ClsVendedor vendedor;
        vendedor.setConexionActiva(Gestion());
        // When the seller can't be read the name stays empty, while the header still prints the
        // code.
        if (vendedor.Leer(c.vendedor, false))
            m_vendedor = vendedor.APEYNOM().trimmed();
        // Taken once here, so all copies of a run carry the same time even if printing takes a
        // while.
        m_hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        m_fecha = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        cargoItems();
    }

    CorridaComprobante::CopiasDocumento Copias() const override { return CopiasDe(m_d); }
    QString Titulo() const override { return m_d.modo.titulo; }
    void PreparoSalida(const FilaCopia &fila, RegistroListado &r) override
    {
        // Mail data and the PDF name are set for action "N" alone; for other actions the record is
        // left as it came.
        if (m_d.accion != QLatin1String("N"))
            return;
        r.DatosMail[0] = fila.nombre;
        r.MailDestinatarios = m_email;
        r.PDFArchivo = m_d.modo.menuAuditoria + m_d.cabecera.cliente + QLatin1Char('-') +
                       m_d.cabecera.NroPed();
    }
    void EmpiezoCopia(const FilaCopia &fila) override
    {
        // Kept as a pointer to the caller's row: it must stay valid until the copy's foot is done,
        // and the header and foot use it without a null check, so this call comes first.
        m_fila = &fila;
        // A copy marked "N" multiplies its amounts by 0, while packages and units skip the factor
        // and still print.
        m_factor = fila.copia.valorizada == QLatin1String("N") ? 0 : 1;
        // Without this reset a second copy would start from the sums of the first.
        m_sumas = {};
    }
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &t, QList<double> &) override
    {
        const Cabecera &c = m_d.cabecera;
        const auto k = [this](const char *columna) {
            return m_d.cliente.Propiedad(QString::fromLatin1(columna)).toString().trimmed();
        };
        // Makes 71 empty texts, so slots 0 to 70 can be assigned directly and those not set print
        // blank.
        t = QStringList(71);
        QString funcion;
        t[0] = DatosGenerales.NombreEmpresa.left(40).trimmed();
        t[1] = c.cliente;
        t[2] = c.razonSocial;
        t[3] = k("DIRECCION");
        t[4] = k("CODPOSTAL");
        t[5] = k("LOCALIDAD");
        RutinasSarvel::LeoProvincia(k("PROVINCIA"), t[6], funcion);
        t[7] = k("CUIT");
        t[8] = k("IGRBRT");
        // value() gives an empty text past the end of a shorter list, where an index would be out
        // of range.
        for (int i = 0; i < 4; ++i)
            t[10 + i] = m_auxiliares.value(i);
        t[14] = m_fila->nombre;
        t[15] = RutinasDorsel::FormateoNumeroComprobante(c.NroPed(), DatosGenerales.PAIS);
        t[16] = m_condicion;
        t[17] = FechaCorta(c.emision);
        t[18] = FechaCorta(c.entrega);
        t[24] = c.referencia;
        t[25] = c.vendedor;
        t[26] = m_vendedor;
        t[27] = NombreMonedaImpresa(m_impresion);
        t[28] = QStringLiteral("X");
        t[29] = c.lugarEntrega;
        for (int i = 0; i < 4; ++i)
            t[30 + i] = m_comentario.value(i);
        t[34] = m_transporte;
        t[35] = m_domicilioTransporte;
        t[36] = m_cuitTransporte;
        t[37] = m_fila->copia.leyenda;
        t[44] = k("CONTACTO");
        t[45] = k("TELEFONOS");
        t[46] = m_hora;
        t[63] = c.estado;
        t[64] =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI041") + c.estado).left(30).trimmed();
        t[66] = m_fecha;
        // A conversion isn't marked as a reprint even though its action may differ from "N".
        if (m_d.accion != QLatin1String("N") && !m_d.convirtiendo)
            t[67] = QStringLiteral("** REIMPRESION **");
    }
    int CantidadItems() const override { return int(m_items.size()); }
    // Also stores the item's taxed and untaxed amounts in m_gravados, which AcumuloItem reads, so
    // it must run before it for the same item.
    void CamposItem(int item, QStringList &t, QList<double> &n) override
    {
        const ItemImpreso &i = m_items[std::size_t(item)];
        const FilaPedido &f = *i.fila;
        const SesionFacturacion::ItemActual &a = i.calculo;
        t = QStringList(71);
        n = QList<double>(31, 0);
        t[1] = f.articulo;
        t[2] = f.descripcion;
        t[3] = i.presentacion;
        if (m_factor != 0) {
            t[10] = NombreMonedaImpresa(m_impresion);
            t[11] = NombreMonedaImpresa(OtraMoneda(m_impresion));
        }
        t[12] = f.item;
        t[13] = f.entrega.isValid() ? f.entrega.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        t[32] = f.deposito;
        t[35] = f.lista;
        n[1] = a.Bultos;
        n[2] = a.Unidades;
        n[3] = i.unidadesPorBulto;
        const auto &tasas = m_d.totales.impuestos.tasas;
        // The rate is held as a fraction: 0.21 prints as 21.
        n[4] = tasas[SesionFacturacion::kSlotCliente][1] * 100 * m_factor;
        n[5] = double(f.descuento) * m_factor;
        // The line is extended in the document's currency and converted afterwards, not built from
        // the converted price. With a price of 10, 3 units and a rate of 3, a local document
        // printed in "E" shows a price of 3.33 but a line of 10.00, not 9.99.
        const double importe = RutinasGenerales::RedondeoImportes(a.PrecioIm * a.Unidades);
        const double neto = RutinasGenerales::RedondeoImportes(a.PrecioNeto * a.Unidades);
        const auto [precio, precioOtra] = convierto(a.PrecioIm);
        const auto [precioNeto, netoOtra] = convierto(a.PrecioNeto);
        const auto [bruto, brutoOtra] = convierto(importe);
        const auto [total, totalOtra] = convierto(neto);
        n[6] = precio * m_factor;
        n[7] = precioNeto * m_factor;
        n[8] = bruto * m_factor;
        n[10] = total * m_factor;
        // Slot 9 is the difference of two already converted amounts, so the printed gross,
        // discount and net agree to the cent. It needs slots 8 and 10 filled first.
        n[9] = n[8] - n[10];
        n[11] = precioOtra * m_factor;
        n[12] = netoOtra * m_factor;
        n[13] = brutoOtra * m_factor;
        n[15] = totalOtra * m_factor;
        n[14] = n[13] - n[15];
        const double iva = a.IvaT1 + a.IvaNoIT1 + a.ImpInt;
        n[20] = convierto(neto + iva).first * m_factor;
        n[21] = convierto(neto + iva).second * m_factor;
        // Stored without the copy's factor, which AcumuloItem applies when adding.
        m_gravados[std::size_t(item)] = {convierto(a.GravT1).first, convierto(a.NoGravT1).first};
    }
    // Adds the printed, already converted values, so the foot's net equals the sum of the column
    // above it: three lines of 3.33 give 9.99.
    void AcumuloItem(int item, const QList<double> &n) override
    {
        m_sumas.neto += n.value(10);
        m_sumas.netoOtra += n.value(15);
        m_sumas.bultos += n.value(1);
        m_sumas.unidades += n.value(2);
        m_sumas.gravado += m_gravados[std::size_t(item)].first * m_factor;
        m_sumas.noGravado += m_gravados[std::size_t(item)].second * m_factor;
    }
    void CamposTransporte(QStringList &t, QList<double> &n) override
    {
        RutinasDorsel::TransporteNeto(m_sumas.neto, m_sumas.netoOtra, t, n);
    }
    void CamposPie(QStringList &t, QList<double> &n) override
    {
        const Cabecera &c = m_d.cabecera;
        t = QStringList(71);
        // The foot needs 71 numbers where an item has 31, since it fills slots up to 50.
        n = QList<double>(71, 0);
        t[0] = DatosGenerales.NombreEmpresa.left(40).trimmed();
        t[1] = m_condicion;
        t[2] = FechaCorta(c.emision);
        t[3] = FechaCorta(c.entrega);
        if (m_factor != 0) {
            t[6] = NombreMonedaImpresa(m_impresion);
            t[7] = NombreMonedaImpresa(OtraMoneda(m_impresion));
        }
        t[8] = m_transporte;
        t[23] = m_domicilioTransporte;
        t[24] = m_cuitTransporte;
        for (int i = 0; i < 4; ++i)
            t[9 + i] = m_auxiliares.value(i);
        t[16] = c.lugarEntrega;
        for (int i = 0; i < 4; ++i)
            t[17 + i] = m_comentario.value(i);
        t[25] = m_fila->copia.leyenda;
        t[40] = RutinasDorsel::FormateoBonificaciones(c.bonificacion1 * m_factor,
                                                      c.bonificacion2 * m_factor);

        const auto e = m_d.totales.Etiquetas();
        // Takes an amount in the document's currency and writes it in the printing currency in one
        // slot and in the other currency in the second, both times the copy's factor.
        const auto pongo = [&](int slot, int otraSlot, double importe) {
            const auto [uno, dos] = convierto(importe);
            n[slot] = uno * m_factor;
            if (otraSlot > 0)
                n[otraSlot] = dos * m_factor;
        };
        // The net sums are already converted and multiplied by the factor, so they bypass pongo,
        // which would do both again.
        n[1] = m_sumas.neto;
        n[13] = m_sumas.netoOtra;
        pongo(2, 14, e[2]);
        pongo(4, 16, e[3]);
        pongo(6, 18, e[4]);
        pongo(7, 19, e[5]);
        pongo(8, 20, e[6]);
        pongo(9, 21, e[7]);
        pongo(10, 22, e[9]);
        n[11] = m_sumas.gravado;
        n[12] = m_sumas.noGravado;
        n[23] = convierto(m_sumas.gravado).second;
        n[24] = convierto(m_sumas.noGravado).second;
        CorridaComprobante::SubtotalesPie(n);
        n[40] = m_sumas.bultos;
        n[42] = m_d.tasas.cotizacion * m_factor;
        n[43] = m_d.tasas.bonificacion * m_factor;
        n[44] = m_d.tasas.recargo * 100 * m_factor;
        n[50] = m_sumas.unidades;
        // Stricter than the factor, which is 0 only for "N": a copy with any other mark than "S"
        // or "N" prints its amounts but no terms and no total in words.
        if (m_fila->copia.valorizada != QLatin1String("S"))
            return;
        // The condition's three alternative terms, and the total in words.
        RutinasDorsel::PlazosAlternativos(m_plazos, c.emision, t, n);
        // The copy's format key ("SI641" and its character) names the lengths of the foot's
        // three lines of words.
        RutinasDorsel::ImporteEnLetrasFormato(
            n[10], NombreMonedaImpresa(m_impresion), QStringLiteral("E"),
            m_fila->copia.formato + QLatin1Char('P'), "262728", t, 26, 3);
    }

    const QString &Email() const { return m_email; }

private:
    // An amount of the document's currency in the printing currency and in the other one.
    std::pair<double, double> convierto(double importe) const
    {
        // A missing rate of 0 counts as 1, which also keeps the divisions below from dividing by
        // zero.
        const double r = m_d.tasas.cotizacion == 0 ? 1 : m_d.tasas.cotizacion;
        const bool origenExtranjero = m_d.cabecera.monedaOrigen == QLatin1String("E");
        const auto R = [](double v) { return RutinasGenerales::RedondeoDecimales(v, 2); };
        // The side in the document's own currency is returned unrounded. At a rate of 1000, 5 from
        // an "E" document printed in "L" gives 5000 and 5; a local 5000 printed in "E" gives 5 and
        // 5000.
        if (m_impresion == QLatin1String("L"))
            return origenExtranjero ? std::pair{R(importe * r), importe}
                                    : std::pair{importe, R(importe / r)};
        return origenExtranjero ? std::pair{importe, R(importe * r)}
                                : std::pair{R(importe / r), importe};
    }
    // The items that print, each through the totals' pass, with the totals left as the
    // document's.
    void cargoItems()
    {
        // The rows are entered again below, so amounts left from before would be counted twice.
        m_d.LimpioTotales();
        for (int f : OrdenoItemsImpresion(m_d)) {
            const FilaPedido &fila = m_d.items.filas[std::size_t(f)];
            if (fila.articulo.trimmed().isEmpty())
                continue;
            ClsArticulo articulo;
            articulo.setConexionActiva(Gestion());
            // A row whose article can't be read is left out of both the print and the totals.
            if (!articulo.Leer(fila.articulo, false))
                continue;
            // Runs before the units test because that test reads the units this pass works out.
            m_d.TotalizoItem(Operacion::Alta, fila);
            const SesionFacturacion::ItemActual &a = m_d.totales.Ultimo();
            // An article marked "S" prints even with no units, so a row can serve as plain text;
            // for others, units of 0 or less drop the line.
            if (articulo.MODIFDESCR().trimmed() != QLatin1String("S") && !(a.Unidades > 0))
                continue;
            ItemImpreso impreso{&fila, a, 0, {}};
            QString funcion;
            RutinasSarvel::LeoPresentacion(fila.presentacion, impreso.presentacion,
                                           impreso.unidadesPorBulto, false, funcion);
            m_items.push_back(std::move(impreso));
        }
        // One pair for each printing item, so both vectors share the index and CamposItem can
        // write a pair again for every copy.
        m_gravados.assign(m_items.size(), {});
    }

    DocumentoPedido &m_d;
    QString m_copias, m_impresion, m_email;
    QString m_transporte, m_domicilioTransporte, m_cuitTransporte;
    QStringList m_auxiliares, m_comentario;
    QString m_condicion, m_plazos, m_vendedor, m_hora, m_fecha;
    std::vector<ItemImpreso> m_items;
    std::vector<std::pair<double, double>> m_gravados;
    const FilaCopia *m_fila = nullptr;
    double m_factor = 1;
    struct Sumas
    {
        // In the printing currency, except netoOtra, and with the factor applied to the amounts;
        // bultos and unidades are plain quantities.
        double neto = 0, netoOtra = 0, bultos = 0, unidades = 0, gravado = 0, noGravado = 0;
    } m_sumas;
};

} // namespace

QString CodigoCopias(const DocumentoPedido &d)
{
    return RutinasDorsel::LetraDeCopias(d.codigoMovimiento.formato, d.cabecera.monedaOrigen,
                                        d.cabecera.monedaImpresion);
}

// Shared by the print run and NumeraConCopias, so both look at the same set of copies.
CorridaComprobante::CopiasDocumento CopiasDe(const DocumentoPedido &d)
{
    return {
        d.modo.menuAuditoria, CodigoCopias(d), QStringLiteral("X"), {}, d.codigoMovimiento.nombre};
}

// Mode "R" and conversions answer true at once, without looking at the copies.
bool NumeraConCopias(const DocumentoPedido &d)
{
    return d.modo.letra == QLatin1String("R") || d.convirtiendo ||
           CorridaComprobante::NumeraConCopias(CopiasDe(d), d.cabecera.codigo, d.modo.titulo);
}

void Impresion(DocumentoPedido &d)
{
    const QString copias = CodigoCopias(d);
    if (copias.isEmpty() || d.modo.letra == QLatin1String("R") ||
        !RutinasDorsel::ExistenCopiasComprobante(d.modo.menuAuditoria, copias))
        return;
    // Only action "M" asks, with No as the default, and any answer but Yes prints nothing. Other
    // actions go straight to printing.
    if (d.accion == QLatin1String("M") &&
        Dialogos::MsgBox(QStringLiteral("Desea Reimprimir el Comprobante."),
                         Dialogos::Icono::Pregunta, d.modo.titulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // Must come before the document is built: its amounts are converted with these rates.
    d.PreparoTasas();
    DocumentoImpreso documento(d);
    CorridaComprobante::Imprimo(documento, documento.Email());
}

// Returns indexes into items.filas in printing order, for rows in use only. Keys compare as text,
// so "10" sorts before "9" unless the item numbers are padded to one width.
std::vector<int> OrdenoItemsImpresion(const DocumentoPedido &d)
{
    const bool porAuxiliar = DatosGenerales.NMOD == QLatin1String("MOBO");
    std::vector<std::pair<QString, int>> claves;
    for (int f = 0; f <= d.items.ultimaFila; ++f) {
        if (!d.items.EnUso(f))
            continue;
        const FilaPedido &fila = d.items.filas[std::size_t(f)];
        QString clave = fila.item;
        if (porAuxiliar) {
            ClsArticulo articulo;
            articulo.setConexionActiva(Gestion());
            // An article that can't be read gets an empty key and sorts first; cargoItems then
            // skips it.
            clave = articulo.Leer(fila.articulo, false) ? articulo.AUXILIAR1() + articulo.NUMERO()
                                                        : QString();
        }
        claves.emplace_back(std::move(clave), f);
    }
    // Stable, so rows with equal keys keep the order in which they were entered.
    std::stable_sort(claves.begin(), claves.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<int> filas;
    filas.reserve(claves.size());
    for (const auto &[clave, f] : claves)
        filas.push_back(f);
    return filas;
}

// With no copies, in mode "R" or on a fiscal ticket printer there is no form to fit, so 999 is
// returned without consulting the copies' formats.
int ItemsAUtilizar(const DocumentoPedido &d, bool impresoraFiscalDeTicket)
{
    const QString copias = CodigoCopias(d);
    if (copias.isEmpty() || d.modo.letra == QLatin1String("R") || impresoraFiscalDeTicket)
        return 999;
    // Copies for mail print no items on paper.
    return RutinasDorsel::ItemsDeCopias(d.modo.menuAuditoria, copias, 42, [](const QString &f) {
        // Position 70 counts from zero, so this is the 71st character. A shorter format yields an
        // empty text, which differs from "S", and its copy is counted.
        return f.mid(70, 1) != QLatin1String("S");
    });
}

} // namespace SesionPedidos
