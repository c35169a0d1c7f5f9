/*
 * Turns an article into a unit value on the base chosen for a run. The constructor settles the
 * base and its starting decimals; Unitario then reads a two-character price list or picks one of
 * the article's own prices. For base "G" it multiplies the last purchase price by factor, which
 * keeps the latest month's result so that consecutive articles bought in one month share an index
 * read. The decimals are kept state too: reading a price list replaces them for the calls that
 * follow.
 */
#include "ValorizacionProduccion.h"

#include "ClsArticulo.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"
#include "clsConexion.h"

namespace ValorizacionProduccion {

const QStringList &Bases()
{
    static const QStringList bases{
        QStringLiteral("Sin Valorizar;A"),    QStringLiteral("P.P.P. M.Loc.;B"),
        QStringLiteral("P.P.P. M.Ext.;C"),    QStringLiteral("Ult.Cpra. M.Loc.;D"),
        QStringLiteral("Ult.Cpra. M.Ext.;E"), QStringLiteral("Precio Reposición;F"),
        QStringLiteral("Ult.Cpra. Act.;G"),   QStringLiteral("Precio Standard;H")};
    return bases;
}

std::optional<double> IndiceDelMes(const QDate &mes)
{
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI551") +
                                                         mes.toString(QStringLiteral("yyyyMM")));
    if (fila.isEmpty())
        return std::nullopt;
    return RutinasGenerales::ConviertoNumeroPunto(fila.left(15).trimmed());
}

// A blank base becomes "A", so m_base is never empty and Unitario can take its first character.
Valorizador::Valorizador(QString base, double indiceCierre, RedondeoActualizado redondeo,
                         clsConexion &cn)
    : m_base(base.trimmed().isEmpty() ? QStringLiteral("A") : base.trimmed()),
      m_indiceCierre(indiceCierre), m_redondeo(redondeo),
      m_cn(cn), m_decimales{DatosGenerales.DecimalImporte, DatosGenerales.DecimalPrecios}
{
    if (m_base == QLatin1String("C") || m_base == QLatin1String("E"))
        m_decimales = {2, DatosGenerales.DecimalPreciosME};
}

double Valorizador::factor(const QDate &compra)
{
    if (!compra.isValid())
        return 0;
    const QString mes = compra.toString(QStringLiteral("yyyyMM"));
    if (mes != m_mesFactor) {
        const auto indice = IndiceDelMes(compra);
        m_mesFactor = mes;
        // With a closing index of 150 and a purchase month's of 120 the factor is 1.25, so a last
        // purchase at 100 is valued at 125. The test for 0 also keeps the division from having a
        // zero divisor.
        m_factor = indice && *indice != 0 ? m_indiceCierre / *indice : 0;
    }
    return m_factor;
}

double Valorizador::Unitario(const ClsArticulo &articulo, const QString &codigo,
                             DecimalesValor &decimales)
{
    decimales = m_decimales;
    if (m_base.size() == 2) {
        Recordset rst;
        // An open that answers 0 values the article at 0 and leaves the decimals as the previous
        // call had them.
        if (RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT PRECIO, MONEDA FROM LISTAS WHERE ARTICULO = ? AND "
                               "CLIENTE = '0' AND LISTA = ?"),
                {RutinasBaseDatos::ValorTexto(codigo), RutinasBaseDatos::ValorTexto(m_base)},
                m_cn.TipoDeCursor, m_cn.UbicacionCursor, m_cn) == 0)
            return 0;
        // The list's currency sets the decimals from here on.
        m_decimales =
            rst.Texto(QStringLiteral("MONEDA")).trimmed() == QLatin1String("E")
                ? DecimalesValor{2, DatosGenerales.DecimalPreciosME}
                : DecimalesValor{DatosGenerales.DecimalImporte, DatosGenerales.DecimalPrecios};
        decimales = m_decimales;
        return rst.Fields(QStringLiteral("PRECIO")).toDouble();
    }
    switch (m_base.at(0).unicode()) {
    case u'B':
        return articulo.PPPML();
    case u'C':
        return articulo.PPPME();
    case u'D':
        return articulo.PRULTCPAML();
    case u'E':
        return articulo.PRULTCPAME();
    case u'F':
        return articulo.PRECIOREP();
    case u'G':
        return RutinasGenerales::RedondeoDecimales(
            articulo.PRULTCPAML() * factor(articulo.FECULTCPA()),
            m_redondeo == RedondeoActualizado::Precios ? decimales.precios : decimales.importe);
    case u'H':
        return articulo.PRECIOSTD();
    // Base "A" ends here, as does a code outside "B" to "H" that is not two characters long.
    default:
        return 0;
    }
}

} // namespace ValorizacionProduccion
