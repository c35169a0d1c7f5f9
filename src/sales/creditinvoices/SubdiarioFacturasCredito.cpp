/*
 * Lists the credit invoices of a range of issue dates and customers, with totals per day and
 * overall. One query ordered by date feeds a single pass that adds each row to a day's sum and a
 * general sum and closes the day when the date changes. The level decides what is written: 1 gives
 * rows and day totals, 2 only day totals, and above that just the general total. Each line goes to
 * the page, and its values also go to the shared export cells.
 */
#include "SubdiarioFacturasCredito.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QVariantList>

#include <vector>

namespace SubdiarioFacturasCredito {

namespace {

using RutinasImpresion::FormateoImporte;
using RutinasPemrin::CompletoEspacios;

// 131 is the full width of a detail line, the sum of its columns and the blanks between them.
const QString kRaya(131, QLatin1Char('-'));

struct Importes
{
    double local = 0, extranjero = 0;
    void sumo(const Importes &o)
    {
        local += o.local;
        extranjero += o.extranjero;
    }
};

// Eight characters, the width of the date columns; an invalid date gives an empty text.
QString Corta(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yy"));
}

class Subdiario final : public CorridaPaginada
{
public:
    // The base is built before the members, so the heading callback must not run until
    // construction is over: encabezado reads m_p and m_hasta.
    Subdiario(RegistroListado &r, const Pedido &p)
        : CorridaPaginada(r, kTitulo, [this](bool primera) { encabezado(primera); }), m_p(p),
          m_hasta(QString(p.clienteHasta.trimmed() + QStringLiteral("zzzzzzz")).left(7)),
          m_decimales(qint16(DatosGenerales.DecimalImporte)), m_pais(DatosGenerales.PAIS)
    {
    }

    bool corro(const std::function<bool()> &cancelo)
    {
        // The values must follow the order of the places in the text: the two dates, then the
        // codes, then the customer range. A condition added to the query has to add its values at
        // the same point.
        QVariantList valores{m_p.desde, m_p.hasta};
        QString sentencia = QStringLiteral("SELECT FACCRED.*,CLIENTES.RAZONSOC,CLIENTES.CUIT FROM "
                                           "FACCRED,CLIENTES WHERE FACCRED.FECEMISION>=? AND "
                                           "FACCRED.FECEMISION<=? AND ") +
                            RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("FACCRED.CODIGO"),
                                                                 m_p.codigos, valores);
        // The join leaves out credit invoices whose NROREALCLI has no row in CLIENTES. FECEMISION
        // must stay first in the order, since the day totals depend on equal dates coming
        // together.
        sentencia += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("FACCRED.NROREALCLI"),
                                                      m_p.clienteDesde.trimmed(), m_hasta,
                                                      sentencia, valores) +
                     QStringLiteral(" AND FACCRED.NROREALCLI=CLIENTES.NUMERO ORDER BY "
                                    "FACCRED.FECEMISION,FACCRED.NUMERO,FACCRED.LETRA,"
                                    "FACCRED.CLIENTE");
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 0, 0, *ConexionGestion);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            // Asked before each row; a stop leaves at once, without closing the day or writing the
            // general total.
            if (cancelo())
                return false;
            const QString numero = RutinasDorsel::FormateoNumeroComprobante(
                rst.Texto(QStringLiteral("NUMERO")).trimmed(), m_pais);
            // The branch is compared with the start of the formatted number, so it is tested here
            // and not in the query. It comes before the sums, so a row of another branch neither
            // counts in a total nor opens a day. A blank branch lets every row through.
            if (!m_p.sucursal.trimmed().isEmpty() && !numero.startsWith(m_p.sucursal.trimmed()))
                continue;
            const QDate fecha = rst.Fields(QStringLiteral("FECEMISION")).toDate();
            // m_listado keeps the first row from closing a day that never began. The old day is
            // closed before m_dia changes, because cierroDia prints m_dia and m_delDia: with rows
            // of the 3rd, 3rd and 4th, the third row writes the total of the 3rd.
            if (m_listado && fecha != m_dia && !cierroDia())
                return false;
            m_dia = fecha;
            m_listado = true;
            const Importes i = importes(rst);
            // Added before the level is looked at, so totals are the same whether or not the rows
            // are listed.
            m_delDia.sumo(i);
            m_general.sumo(i);
            if (m_p.nivel == 1 && !(m_pag.lugar() && detalle(rst, numero, i)))
                return false;
        }
        // With no row accepted there is no day to close, and the run ends well without any total.
        if (!m_listado)
            return true;
        // No change of date follows the last day, so it is closed here, ahead of the general
        // total.
        return cierroDia() && total(QStringLiteral(" TOTAL GENERAL"), m_general) &&
               m_pag.linea(kRaya);
    }

private:
    Importes importes(const Recordset &rst) const
    {
        // Amounts are net of the withholding, so 1000 with 20 withheld lists 980. Each row is
        // rounded before it is added, so the totals match the sum of the rows listed.
        Importes i{RutinasGenerales::RedondeoImportes(
                       rst.Fields(QStringLiteral("TOTALML")).toDouble() -
                       rst.Fields(QStringLiteral("RETENCIONML")).toDouble()),
                   RutinasGenerales::RedondeoDosDecimales(
                       rst.Fields(QStringLiteral("TOTALME")).toDouble() -
                       rst.Fields(QStringLiteral("RETENCIONME")).toDouble())};
        // Keeps only the amount in the currency of origin and zeroes the other, so each total
        // column then adds only the credit invoices that originate in its currency. Anything but
        // "L" counts as foreign.
        if (m_p.monedaOrigen) {
            if (rst.Texto(QStringLiteral("MONEDAORIG")).trimmed() != QLatin1String("L"))
                i.local = 0;
            else
                i.extranjero = 0;
        }
        return i;
    }

    // Shared by rows and totals so that both write the amounts with the same widths and decimals.
    QString cifras(const Importes &i) const
    {
        return FormateoImporte(m_decimales, i.local, 12) + QLatin1Char(' ') +
               FormateoImporte(2, i.extranjero, 12);
    }

    bool detalle(const Recordset &rst, const QString &numero, const Importes &i)
    {
        const QDate emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        const QDate vencimiento = rst.Fields(QStringLiteral("FECVENC")).toDate();
        const QDate deFactura = rst.Fields(QStringLiteral("FECFACTURA")).toDate();
        const QString cliente = rst.Texto(QStringLiteral("NROREALCLI")).trimmed();
        const QString nombre = rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
        const QString cuit = rst.Texto(QStringLiteral("CUIT")).trimmed();
        const QString letra = rst.Texto(QStringLiteral("LETRA")).trimmed();
        const QString factura = RutinasDorsel::FormateoNumeroComprobante(
            rst.Texto(QStringLiteral("FACTURA")).trimmed(), m_pais);
        // The order must match the column headings set in encabezado, and the two amounts must
        // stay eighth and ninth, where total puts its own. Cells take the whole name and CUIT,
        // which the printed line cuts to 26 and 13 characters.
        const std::vector<CeldaListado> celdas{
            LineasListado::Fechada(emision),
            LineasListado::Textual(numero),
            LineasListado::Fechada(vencimiento),
            LineasListado::Textual(cliente),
            LineasListado::Textual(nombre),
            LineasListado::Textual(cuit),
            LineasListado::Textual(rst.Texto(QStringLiteral("MONEDAORIG")).trimmed()),
            LineasListado::Numerica(i.local, m_decimales),
            LineasListado::Numerica(i.extranjero, 2),
            LineasListado::Textual(letra),
            LineasListado::Textual(factura),
            LineasListado::Fechada(deFactura)};
        // The cells are filled before the line is written, as in total, and are numbered from 1
        // while the vector counts from 0.
        LineasListado::VacioCeldas();
        for (std::size_t c = 0; c < celdas.size(); ++c)
            LineasListado::Celda(int(c) + 1, celdas[c]);
        return m_pag.linea(
            CompletoEspacios(Corta(emision), 8) + QLatin1Char(' ') + CompletoEspacios(numero, 13) +
            QLatin1Char(' ') + CompletoEspacios(Corta(vencimiento), 8) + QLatin1Char(' ') +
            CompletoEspacios(cliente, 8) + CompletoEspacios(nombre.left(26), 26) +
            QLatin1Char(' ') + CompletoEspacios(cuit.left(13), 13) + QLatin1Char(' ') + cifras(i) +
            QLatin1Char(' ') + CompletoEspacios(letra, 1) + QLatin1Char(' ') +
            CompletoEspacios(factura, 13) + QLatin1Char(' ') + Corta(deFactura));
    }

    // A total line, with its cells when totals are exported.
    bool total(const QString &texto, const Importes &i)
    {
        if (m_registro.ExportarTotales != 0) {
            LineasListado::VacioCeldas();
            LineasListado::Celda(1, LineasListado::Textual(texto.trimmed()));
            LineasListado::Celda(8, LineasListado::Numerica(i.local, m_decimales));
            LineasListado::Celda(9, LineasListado::Numerica(i.extranjero, 2));
        }
        // 81 is the width of a detail line up to its amounts (8+1+13+1+8+1+8+26+1+13+1), so totals
        // fall under their columns. A change to those columns has to change this number and kRaya
        // as well.
        return m_pag.lugar() && m_pag.linea(CompletoEspacios(texto, 81) + cifras(i));
    }

    // The day ended: its total at levels 1 and 2, between dashes at level 1.
    bool cierroDia()
    {
        bool bien = true;
        if (m_p.nivel == 1)
            bien = m_pag.lugar() && m_pag.linea(kRaya);
        if (bien && m_p.nivel <= 2)
            bien = total(QStringLiteral(" TOTAL FECHA ") +
                             m_dia.toString(QStringLiteral("dd/MM/yyyy")),
                         m_delDia) &&
                   m_pag.linea(kRaya);
        // Cleared at every level, even where no day total is written, so that the next day starts
        // from zero.
        m_delDia = {};
        return bien;
    }

    void encabezado(bool primera)
    {
        // The ranges and the column names for the cells are given once, while the dashes and
        // printed titles below come with every heading.
        if (primera) {
            m_pag.linea(QStringLiteral("Desde-Hasta Cliente   : ") + m_p.clienteDesde.trimmed() +
                        QStringLiteral(" - ") + m_hasta);
            m_pag.linea(QStringLiteral("Desde-Hasta Fecha     : ") +
                        m_p.desde.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
                        m_p.hasta.toString(QStringLiteral("dd/MM/yyyy")));
            PongoCeldas({QStringLiteral("Fecha Emision"), QStringLiteral("Numero"),
                         QStringLiteral("Fecha Vencimiento"), QStringLiteral("Cliente"),
                         QStringLiteral("Razon Social"), QStringLiteral("C.U.I.T."),
                         QStringLiteral("Moneda Origen"), QStringLiteral("Importe M.L."),
                         QStringLiteral("Importe M.E."), QStringLiteral("Letra"),
                         QStringLiteral("Comprobante"), QStringLiteral("Fecha Emision")});
        }
        m_pag.linea(kRaya);
        m_pag.linea(QStringLiteral("Emision  Fac.Credito   Fec.Vto  Cliente Razon Social           "
                                   "    C.U.I.T.       Importe M.L. Importe M.E. Comprobante    "
                                   "Emision"));
        m_pag.linea(kRaya);
    }

    // Held by reference, so the Pedido must outlive this object, as it does within Imprimo.
    const Pedido &m_p;
    // The upper customer filled with "z" to seven characters, used both in the query and in the
    // heading, where a blank one therefore shows as "zzzzzzz".
    const QString m_hasta;
    const qint16 m_decimales;
    const QString m_pais;
    QDate m_dia;
    Importes m_delDia, m_general;
};

} // namespace

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    // Twelve columns numbered from 1 need thirteen places; the one at index 0 is not written here.
    CeldasListado.assign(13, CeldaListado());
    Subdiario subdiario(r, p);
    // A false from corro covers both a stop by the user and a line that could not be written.
    return PaginasListado::Termino(r, subdiario.Bien(subdiario.corro(cancelo)));
}

} // namespace SubdiarioFacturasCredito
