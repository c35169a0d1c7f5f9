/*
 * Reads size names and tariff rates out of the fixed-position text of function-table rows,
 * converts additional amounts between the two currencies, and looks an article up in a purchase
 * order. The functions share no state and can be called in any order. A missing row gives no names
 * or zero rates, and a zero exchange rate gives 0, so callers get a value they can test instead of
 * a division by zero.
 */
#include "IntercambioOrdenImportacion.h"

#include "ConsultaGestion.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"

namespace OrdenesImportacion {

std::optional<QStringList> RotulosDeCurva(const QString &curva)
{
    // The curve is padded or cut to exactly 5 characters so that the closing "1" keeps its
    // position in the key: "AB" gives "SI191", "AB", three spaces and "1".
    const QString funcion = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI191") + curva.trimmed().leftJustified(5, u' ', true) + QLatin1Char('1'));
    if (funcion.isEmpty())
        return std::nullopt;
    QStringList rotulos;
    // Each name takes 4 characters, so n = 2 reads positions 8 to 11. Past the end of a short row
    // mid() gives an empty text, and the list still has kTalles entries.
    for (int n = 0; n < RutinasImportacion::kTalles; ++n)
        rotulos << funcion.mid(4 * n, 4).trimmed();
    return rotulos;
}

TasasPosicion TasasDePosicion(const QString &posicion)
{
    if (posicion.trimmed().isEmpty())
        return {};
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI681") + posicion.trimmed());
    if (funcion.isEmpty())
        return {};
    return {RutinasGenerales::ConviertoNumeroPunto(funcion.mid(35, 5).trimmed()),
            RutinasGenerales::ConviertoNumeroPunto(funcion.mid(45, 5).trimmed())};
}

double ExtranjeraDeLocal(double local, double cotizacion)
{
    return cotizacion != 0 ? RutinasGenerales::RedondeoDosDecimales(local / cotizacion) : 0;
}

double LocalDeExtranjera(double extranjera, double cotizacion)
{
    return cotizacion != 0 ? RutinasGenerales::RedondeoImportes(extranjera * cotizacion) : 0;
}

double SinRecargo(double importe, QChar tecla, bool local)
{
    const QChar t = tecla.toUpper();
    if (t != u'I' && t != u'Y')
        return importe;
    // Divides instead of subtracting a percentage, which undoes a surcharge already included: 110
    // with "I" gives 100, not 99, and 105 with "Y" gives 100.
    const double sin = importe / (t == u'I' ? 1.1 : 1.05);
    return local ? RutinasGenerales::RedondeoImportes(sin)
                 : RutinasGenerales::RedondeoDosDecimales(sin);
}

QString RellenoCeros(const QString &texto, int digitos)
{
    // A blank text stays blank instead of turning into zeros, so "not given" can still be told
    // from a number. "12" with 4 digits gives "0012"; a text already longer is not cut.
    const QString t = texto.trimmed();
    return t.isEmpty() ? t : t.rightJustified(digitos, u'0');
}

bool ExisteEnOrdenCompra(const QString &proveedor, const QString &ordenCompra,
                         const QString &articulo)
{
    Recordset rst;
    return RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral(
            "SELECT ITEM FROM OCITEMS WHERE PROVEEDOR = ? AND NUMERO = ? AND ARTICULO = ?"),
        {RutinasBaseDatos::ValorTexto(proveedor.trimmed()),
         RutinasBaseDatos::ValorTexto(ordenCompra.trimmed()),
         RutinasBaseDatos::ValorTexto(articulo.trimmed())});
}

} // namespace OrdenesImportacion
