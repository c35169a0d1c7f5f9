/*
 * Keeps the last-sale dates of articles, customers and suppliers, and decides whether an item may
 * carry a given date. The two stamping functions filter by voucher code and then share one
 * conditional UPDATE, so the rule that a date only advances lives in its WHERE clause, with no
 * read beforehand. They answer true when the voucher stamps nothing. The date control looks at the
 * article's own fields first and queries ITITEMS only under strict control.
 */
#include "RutinasDorselCostos.h"

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"

namespace RutinasDorsel {

namespace {

// Stamps FECULTVTA of the party or article unless it already holds a later date.
bool estampo(const QString &tabla, const QString &numero, const QDate &fecha, const QString &titulo)
{
    // A date the program keeps as 0 compares as the first day of the calendar.
    const QDate condicion = fecha.isValid() ? fecha : QDate(1900, 1, 1);
    // With the 10th stored, a voucher of the 5th of that month matches no row and the later date
    // stays. The table name is joined into the text because a bound value cannot name a table; the
    // callers pass fixed literals.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE ") + tabla +
            QStringLiteral(" SET FECULTVTA = ? WHERE NUMERO = ? AND (FECULTVTA < ? OR FECULTVTA "
                           "IS NULL)"),
        {fecha, numero.trimmed(), condicion}, Gestion(), titulo);
}

bool esFactura(const QString &codigo)
{
    return codigo == QLatin1String("FC") || codigo == QLatin1String("TQ") ||
           codigo == QLatin1String("FO");
}

} // namespace

bool ActualizoUltVentaArticulo(const QString &codigo, const QString &articulo, const QDate &fecha)
{
    if (!esFactura(codigo))
        return true;
    return estampo(QStringLiteral("ARTICULO"), articulo, fecha,
                   QStringLiteral("Actualización Fecha Articulo"));
}

bool ActualizoUltVentaCliProv(const QString &tipo, const QString &codigo, const QString &parte,
                              const QString &segundoCliente, const QDate &fecha)
{
    if (tipo == QLatin1String("C")) {
        if (!esFactura(codigo))
            return true;
        const QString titulo = QStringLiteral("Actualización Fecha Cliente");
        if (!estampo(QStringLiteral("CLIENTES"), parte, fecha, titulo))
            return false;
        // The second customer is stamped only after the first went well.
        if (segundoCliente.trimmed() != parte.trimmed())
            return estampo(QStringLiteral("CLIENTES"), segundoCliente, fecha, titulo);
        return true;
    }
    if (tipo == QLatin1String("P")) {
        if (codigo != QLatin1String("FP") && codigo != QLatin1String("RF"))
            return true;
        return estampo(QStringLiteral("PROVEEDO"), parte, fecha,
                       QStringLiteral("Actualización Fecha Proveedor"));
    }
    return true;
}

bool ControloFechaPPP(const ClsArticulo &articulo, const QDate &emision)
{
    if (articulo.INVENTARIO() != QLatin1String("S"))
        return true;
    // An empty closing date compares lowest.
    const QString cierre = articulo.FECPPBATCH().isValid()
                               ? articulo.FECPPBATCH().toString(QStringLiteral("yyyyMMdd"))
                               : QString();
    // Year, month and day digits sort as text in date order. A closing on the 31st refuses an
    // emission on the 31st and accepts the next day; an invalid emission date gives empty text and
    // is refused.
    if (emision.toString(QStringLiteral("yyyyMMdd")) <= cierre) {
        Dialogos::MsgBox(QStringLiteral("La fecha de cierre del P.P.P. del artículo no puede ser "
                                        "mayor o igual a la fecha de emisión del comprobante."),
                         Dialogos::Icono::Critico, QStringLiteral("Control Fecha P.P.P."));
        return false;
    }
    if (DatosGenerales.VariosPPP != QLatin1String("S"))
        return true;
    Recordset rst;
    clsConexion &cn = Gestion();
    // The comparison is strict: movements of the emission day itself do not block the item.
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT ARTICULO FROM ITITEMS WHERE ARTICULO = ? AND FECEMISION > ?"),
            {articulo.NUMERO().trimmed(), emision}, cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0)
        return true;
    Dialogos::MsgBox(QStringLiteral("El artículo tiene movimientos con fecha posterior a la fecha "
                                    "de emisión del comprobante."),
                     Dialogos::Icono::Critico, QStringLiteral("Control Estricto P.P.P."));
    return false;
}

} // namespace RutinasDorsel
