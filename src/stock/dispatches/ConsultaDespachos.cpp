/*
 * Turns the lookup's fixed-width request into the parts of a grouped query over dispatches and
 * their stock. LeoPedido cuts the text and Lista builds selection, condition, order and values
 * from the result, running nothing itself.
 */
#include "ConsultaDespachos.h"

#include "RutinasBaseDatos.h"

namespace ConsultaDespachos {

Pedido LeoPedido(const QString &texto)
{
    // Columns 0-19, 20-21 and 22; a text that ends early leaves the remaining fields empty, which
    // means every deposit and an entry.
    return {texto.left(20).trimmed(), texto.mid(20, 2).trimmed(), texto.mid(22, 1)};
}

MovimientosStock::ConsultaLista Lista(const Pedido &pedido, bool contraPedidos)
{
    MovimientosStock::ConsultaLista c;
    c.seleccion = QStringLiteral(
        "SELECT DESPACHO.DESPACHO,DESPACHO.PARTIDA,DESPACHO.ORIGEN,DESPACHO.ADUANA,"
        "DESPACHO.EMBARQUE,DESPACHO.FECHAVTO,DESPACHO.OBSER,DESPACHO.FECENTRADA,"
        "STOCK.DEPOSITO AS REGISTRO,SUM(STOCK.BULTOS) AS BULTO,SUM(STOCK.UNIDADES) AS UNIDAD "
        "FROM DESPACHO LEFT JOIN STOCK ON DESPACHO.ARTICULO=STOCK.ARTICULO AND "
        "DESPACHO.DESPACHO=STOCK.DESPACHO AND DESPACHO.PARTIDA=STOCK.PARTIDA ");
    c.condicion = QStringLiteral(" WHERE DESPACHO.ARTICULO = ?");
    c.valores = {RutinasBaseDatos::ValorTexto(pedido.articulo)};
    // A condition on STOCK also drops the dispatches that the left join found no stock for, as
    // their deposit is NULL.
    if (!pedido.deposito.isEmpty()) {
        c.condicion += QStringLiteral(" AND STOCK.DEPOSITO = ?");
        c.valores << RutinasBaseDatos::ValorTexto(pedido.deposito);
    }
    QString existencia;
    // Without stock the sum is NULL, which ">0" rejects; the wider form has to admit it by name.
    // An entry gets no HAVING, so negative balances are listed too.
    if (pedido.sentido == u"S" || pedido.sentido == u"T")
        existencia = contraPedidos && pedido.deposito.isEmpty()
                         ? QStringLiteral("HAVING (SUM(STOCK.UNIDADES)>=0 OR SUM(STOCK.UNIDADES) "
                                          "IS NULL) ")
                         : QStringLiteral("HAVING SUM(STOCK.UNIDADES)>0 ");
    // The grouping stands in the order part, where the grid toolkit looks for it and a filter
    // still goes before it.
    c.orden = QStringLiteral(" GROUP BY DESPACHO.DESPACHO,DESPACHO.PARTIDA,DESPACHO.ORIGEN,"
                             "DESPACHO.ADUANA,DESPACHO.EMBARQUE,DESPACHO.FECHAVTO,DESPACHO.OBSER,"
                             "DESPACHO.FECENTRADA,STOCK.DEPOSITO ") +
              existencia +
              QStringLiteral("ORDER BY DESPACHO.FECHAVTO,DESPACHO.FECENTRADA,DESPACHO.DESPACHO,"
                             "DESPACHO.PARTIDA,STOCK.DEPOSITO");
    return c;
}

} // namespace ConsultaDespachos
