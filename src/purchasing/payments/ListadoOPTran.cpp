/*
 * Walks the suppliers of a range and prints the orders of each with their vouchers, adding the
 * amounts into a supplier's total and a general one. Imprimo prepares the request and the shared
 * row CeldasListado, then runs a Listado, whose imprimo opens the suppliers and calls proveedor
 * for each. The text goes out through linea, and the same data is put into CeldasListado just
 * before it. A line that is not written, or a cancelled row, returns false through proveedor and
 * imprimo and so ends the listing.
 */
#include "ListadoOPTran.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "PaginasListado.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QVariantList>

#include <map>

namespace ListadoOPTran {

namespace {

using RutinasImpresion::FormateoImporte;
using RutinasPemrin::CompletoEspacios;

const QString kRayaOPTran(131, QLatin1Char('-'));
const QString kOcasionalOPTran = QStringLiteral("9999999");

// The name of a coded row (its first 15 characters), read once per listing.
class NombresCodigos
{
public:
    // An unknown code prints as "Codigo Inexiste", the placeholder cut to 15 characters like any
    // other name.
    QString nombre(const QString &prefijo, const QString &codigo)
    {
        return fila(prefijo, codigo).left(15);
    }
    // Whether the movement code has a voucher-type row with its sign.
    bool conSigno(const QString &codigo)
    {
        // The sign is the 60th character of the row. An unknown code, a shorter row or a blank
        // there all give false, and proveedor then leaves the order out.
        const QString f = fila(QStringLiteral("SI121"), codigo);
        return f != kInexistente && f.size() >= 60 && f.at(59) != QLatin1Char(' ');
    }

private:
    // The reference stays valid while later codes are added, since a std::map does not move its
    // elements on insertion.
    const QString &fila(const QString &prefijo, const QString &codigo)
    {
        const QString clave = prefijo + codigo.trimmed();
        auto it = m_filas.find(clave);
        if (it == m_filas.end()) {
            QString f = RutinasPemrin::LeoFuncionTablas(clave);
            // A missing row is stored as the placeholder, so the table is not read again for a
            // code that does not exist.
            if (f.isEmpty())
                f = kInexistente;
            it = m_filas.emplace(clave, f).first;
        }
        return it->second;
    }
    const QString kInexistente = QStringLiteral("Codigo Inexistente");
    std::map<QString, QString> m_filas;
};

// Cell values carry a leading mark: "#" for numbers, "$" for texts and "|" for dates. With two
// decimals 1234.5 becomes "#1234.50", with a point whatever the locale, as QString::number writes
// it.
QString celdaNumero(double v, int decimales)
{
    return QStringLiteral("#") + QString::number(v, 'f', decimales);
}

// Only the columns given are written; the others keep what they held. The columns go up to 18, so
// Imprimo must have sized the row to 19 cells first.
void celdas(const std::map<int, QString> &valores)
{
    for (const auto &[columna, valor] : valores)
        CeldasListado[std::size_t(columna)] = valor;
}

// Keeps the state of one run: the pages, the name cache, the general total and the flags for
// titles and printed suppliers. It holds the request by reference, so the request must outlive it,
// and the heading callback captures this, so the object must stay where it was built.
class Listado
{
public:
    Listado(RegistroListado &r, const Pedido &p)
        : m_p(p), m_decimales(DatosGenerales.DecimalImporte),
          m_pag(r, QStringLiteral("Listado Ordenes de Pago Transitorias"),
                [this](bool completo) { encabezado(completo); })
    {
    }
    bool imprimo(const std::function<bool()> &cancelo);
    PaginasListado &paginas() { return m_pag; }
    bool alguno() const { return m_alguno; }

private:
    struct Totales
    {
        double items = 0, retencion = 0;
    };

    QString importe(double v, int ancho = 16) const
    {
        return FormateoImporte(static_cast<qint16>(m_decimales), v, static_cast<qint16>(ancho));
    }
    double redondeo(double v) const
    {
        return RutinasGenerales::RedondeoDecimales(v, static_cast<qint16>(m_decimales));
    }
    // Room is asked for before writing, and the text is not written when there is none. Callers
    // chain these calls with && or || so that the first failure stops the rest.
    bool linea(const QString &texto) { return m_pag.lugar() && m_pag.linea(texto); }
    void encabezado(bool)
    {
        // Written straight to m_pag, because linea() would ask for room again from inside the
        // heading.
        m_pag.linea(kRayaOPTran);
        m_pag.linea(QStringLiteral("Numero       CM Referencia      Gcias            Cambio   "
                                   "Fec.Emi.  Concepto                       Retencion Gcias"));
        m_pag.linea(QString(40, QLatin1Char(' ')) +
                    QStringLiteral("Factura      CM Referencia       M.O.        Importe"));
        // The column titles go into the cells with the first heading only; later pages repeat just
        // the printed text. They carry no leading mark, unlike the data.
        if (m_titulos) {
            m_titulos = false;
            celdas({{1, QStringLiteral("Proveedor")},
                    {2, QStringLiteral("Razon Social")},
                    {3, QStringLiteral("Telefono")},
                    {4, QStringLiteral("Numero")},
                    {5, QStringLiteral("Codigo Movimiento")},
                    {6, QStringLiteral("Descripcion")},
                    {7, QStringLiteral("Ret.Ganancias")},
                    {8, QStringLiteral("Descripcion")},
                    {11, QStringLiteral("Fecha Emision")},
                    {12, QStringLiteral("Concepto")},
                    {13, QStringLiteral("Retencion Ganancias")},
                    {14, QStringLiteral("Factura")},
                    {15, QStringLiteral("Codigo Movimiento")},
                    {16, QStringLiteral("Descripcion")},
                    {17, QStringLiteral("Moneda Origen")},
                    {18, QStringLiteral("Importe")}});
        }
        m_pag.linea(kRayaOPTran);
    }
    bool total(const QString &titulo, const Totales &t)
    {
        celdas({{1, QLatin1Char('$') + titulo.trimmed()},
                {13, celdaNumero(t.retencion, m_decimales)},
                {18, celdaNumero(t.items, m_decimales)}});
        // The title takes 76 characters so that the voucher total falls under the voucher amounts,
        // whose line also has 76 before the amount: 40 + 12 + 1 + 2 + 1 + 15 + 3 + 1 + 1.
        return linea(CompletoEspacios(titulo, 76) + importe(t.items) + QStringLiteral("  ") +
                     importe(t.retencion)) &&
               linea(kRayaOPTran);
    }
    bool proveedor(Recordset &proveedores, const std::function<bool()> &cancelo);

    const Pedido &m_p;
    int m_decimales;
    PaginasListado m_pag;
    NombresCodigos m_nombres;
    Totales m_general;
    bool m_titulos = true;
    bool m_alguno = false;
};

// Returns false only when the user stops or a line is not written. A supplier with nothing to
// print returns true, so that imprimo goes on to the next one.
bool Listado::proveedor(Recordset &proveedores, const std::function<bool()> &cancelo)
{
    clsConexion &cn = *ConexionGestion;
    const QString codigo = proveedores.Texto(QStringLiteral("NUMERO")).trimmed();
    const QString nombre = proveedores.Texto(QStringLiteral("RAZONSOC")).trimmed();
    const QString telefonos = proveedores.Texto(QStringLiteral("TELEFONOS")).trimmed();
    Recordset rst;
    // The join gives one row per voucher with the order's header repeated on each, and an order
    // without vouchers gives none. The sort by number keeps the rows of an order together, which
    // the change-of-number test below relies on.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT C.NUMERO, C.CODMOV, C.COTIZACION, C.FECEMISION, C.CONCEPTO, "
                       "C.RETGAN, C.RETENCION, I.ITEM, I.CODCOMP, I.NROCOMP, I.MONEDA, "
                       "I.IMPORTE, I.IMPORTEML, I.IMPORTEME FROM OPCABEZA C, OPITEMS I "
                       "WHERE C.PROVEEDOR = ? AND I.PROVEEDOR = C.PROVEEDOR AND "
                       "I.NUMERO = C.NUMERO AND C.FECEMISION >= ? AND C.FECEMISION <= ? "
                       "ORDER BY C.NUMERO, I.ITEM"),
        {RutinasBaseDatos::ValorTexto(codigo), m_p.desde, m_p.hasta}, cn.TipoDeCursor,
        cn.UbicacionCursor, cn);
    Totales suyo;
    QString anterior;
    bool primero = true;
    for (; !rst.Eof(); rst.MoveNext()) {
        // Asked before the filters, so the user can also stop during a long run of rows that print
        // nothing.
        if (cancelo())
            return false;
        const QString numero = rst.Texto(QStringLiteral("NUMERO")).trimmed();
        // An order's number begins with its branch, which Imprimo has padded to four characters:
        // "0001" keeps only the numbers that start with it.
        if (!m_p.sucursal.isEmpty() && !numero.startsWith(m_p.sucursal))
            continue;
        const QString codMov = rst.Texto(QStringLiteral("CODMOV")).trimmed();
        if (!m_nombres.conSigno(codMov))
            continue;
        // The supplier's heading waits for the first row that passes both filters, so a supplier
        // without one leaves neither heading nor total.
        if (primero) {
            primero = false;
            celdas({{1, QLatin1Char('$') + codigo},
                    {2, QLatin1Char('$') + nombre},
                    {3, QLatin1Char('$') + telefonos}});
            if (!linea(codigo + QStringLiteral(" - ") + nombre + QStringLiteral("  Tel.: ") +
                       telefonos) ||
                !linea({}))
                return false;
        }
        const double cotizacion = rst.Fields(QStringLiteral("COTIZACION")).toDouble();
        // The withholding belongs to the order and not to the voucher. An order with three
        // vouchers and a withholding of 100 arrives as three rows that each say 100, and it must
        // add 100, not 300.
        if (numero != anterior) {
            anterior = numero;
            const double retencion = rst.Fields(QStringLiteral("RETENCION")).toDouble();
            const QString retGan = rst.Texto(QStringLiteral("RETGAN")).trimmed();
            const QString fecha =
                rst.Fields(QStringLiteral("FECEMISION")).toDate().toString(u"dd/MM/yyyy");
            const QString concepto = rst.Texto(QStringLiteral("CONCEPTO")).trimmed();
            celdas({{4, QLatin1Char('$') + numero},
                    {5, QLatin1Char('$') + codMov},
                    {6, QLatin1Char('$') + m_nombres.nombre(QStringLiteral("SI121"), codMov)},
                    {7, QLatin1Char('$') + retGan},
                    {8, QLatin1Char('$') + m_nombres.nombre(QStringLiteral("SI491"), retGan)},
                    {11, QLatin1Char('|') + fecha},
                    {12, QLatin1Char('$') + concepto},
                    {13, celdaNumero(retencion, m_decimales)}});
            if (!linea({}) ||
                !linea(CompletoEspacios(numero, 12) + QLatin1Char(' ') +
                       CompletoEspacios(codMov, 2) + QLatin1Char(' ') +
                       CompletoEspacios(m_nombres.nombre(QStringLiteral("SI121"), codMov), 15) +
                       QStringLiteral("    ") + CompletoEspacios(retGan, 3) +
                       QString(9, QLatin1Char(' ')) + FormateoImporte(3, cotizacion, 10) +
                       QLatin1Char(' ') + fecha + QStringLiteral("  ") +
                       CompletoEspacios(concepto, 30) + importe(retencion)))
                return false;
            suyo.retencion += retencion;
            m_general.retencion += retencion;
        }
        const QString moneda = rst.Texto(QStringLiteral("MONEDA")).trimmed();
        const bool extranjera = moneda == QLatin1String("E");
        // The occasional supplier's items take the amount from the column of their own currency;
        // the items of other suppliers have it in IMPORTE.
        const double monto =
            codigo == kOcasionalOPTran
                ? rst.Fields(extranjera ? QStringLiteral("IMPORTEME") : QStringLiteral("IMPORTEML"))
                      .toDouble()
                : rst.Fields(QStringLiteral("IMPORTE")).toDouble();
        const QString nroComp = rst.Texto(QStringLiteral("NROCOMP")).trimmed();
        const QString codComp = rst.Texto(QStringLiteral("CODCOMP")).trimmed();
        celdas({{14, QLatin1Char('$') + nroComp},
                {15, QLatin1Char('$') + codComp},
                {16, QLatin1Char('$') + m_nombres.nombre(QStringLiteral("SI121"), codComp)},
                {17, QLatin1Char('$') + moneda},
                {18, celdaNumero(monto, m_decimales)}});
        if (!linea(QString(40, QLatin1Char(' ')) + CompletoEspacios(nroComp, 12) +
                   QLatin1Char(' ') + CompletoEspacios(codComp, 2) + QLatin1Char(' ') +
                   CompletoEspacios(m_nombres.nombre(QStringLiteral("SI121"), codComp), 15) +
                   QStringLiteral("   ") + CompletoEspacios(moneda, 1) + QLatin1Char(' ') +
                   importe(monto)))
            return false;
        // The line shows the voucher in its own currency, but the totals are local. Each voucher
        // is rounded before it is added: 100.00 foreign at 12.345 adds 1234.50 with two decimals.
        const double local = extranjera ? redondeo(monto * cotizacion) : monto;
        suyo.items += local;
        m_general.items += local;
    }
    if (primero)
        return true;
    // Set once the supplier's rows are through; it decides whether there is a general total and
    // whether the output counts as printed.
    m_alguno = true;
    return linea(kRayaOPTran) &&
           total(QStringLiteral(" TOTAL PROVEEDOR ") + codigo + QLatin1Char(' ') + nombre, suyo);
}

bool Listado::imprimo(const std::function<bool()> &cancelo)
{
    clsConexion &cn = *ConexionGestion;
    QString desde = m_p.desdeProveedor.trimmed();
    QString hasta = RangoCodigos::Hasta(QStringLiteral("P"), m_p.hastaProveedor);
    // The range must be settled before ArmoRangoWhere, which builds the condition and its bound
    // values from both ends.
    RutinasBaseDatos::AjustoRangoExistente(QStringLiteral("PROVEEDOR"), QStringLiteral("OPCABEZA"),
                                           desde, hasta, cn);
    QVariantList valores;
    const QString where =
        RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("NUMERO"), desde, hasta, {}, valores);
    // Any letter other than "R" or "A" sorts by code. NUMERO as second key gives a fixed order to
    // suppliers with the same name or group.
    const QString orden = m_p.orden == QLatin1String("R")   ? QStringLiteral("RAZONSOC, NUMERO")
                          : m_p.orden == QLatin1String("A") ? QStringLiteral("AGRUPA, NUMERO")
                                                            : QStringLiteral("NUMERO");
    Recordset proveedores;
    RutinasBaseDatos::AbroRecordset(
        proveedores,
        QStringLiteral("SELECT NUMERO, RAZONSOC, TELEFONOS, DIRECCION, LOCALIDAD, CODPOSTAL, "
                       "PROVINCIA FROM PROVEEDO") +
            where + QStringLiteral(" ORDER BY ") + orden,
        valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    for (; !proveedores.Eof(); proveedores.MoveNext())
        if (!proveedor(proveedores, cancelo))
            return false;
    // With no supplier printed there is no general total, and the run still counts as finished;
    // Imprimo sees from alguno() that it was empty.
    if (!m_alguno)
        return true;
    return total(QStringLiteral(" TOTAL GENERAL "), m_general);
}

} // namespace

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    CeldasListado.assign(19, QString());
    // Works on a copy, so the caller's request keeps the branch as typed while "1" becomes "0001"
    // here.
    Pedido pedido = p;
    if (!pedido.sucursal.trimmed().isEmpty())
        pedido.sucursal = pedido.sucursal.trimmed().rightJustified(4, QLatin1Char('0'));
    Listado listado(r, pedido);
    const bool terminado = listado.imprimo(cancelo);
    // Stopping at the last page asked for counts as an end like reaching the last supplier, but a
    // cancelled or empty listing does not.
    return PaginasListado::Termino(r, (terminado || listado.paginas().ultimaHoja()) &&
                                          listado.alguno() && listado.paginas().impreso() &&
                                          !r.Cancelado);
}

} // namespace ListadoOPTran
