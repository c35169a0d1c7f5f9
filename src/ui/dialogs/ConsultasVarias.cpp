/*
 * Builds the SQL of the document pickers and packs the rows chosen in them into fixed-width answer
 * texts. ArmoConsulta and ArmoSeleccion refill the caller's EstadoGrilla, keeping the bound values
 * in the order of the question marks in the where text. ArmoConsulta also returns the Pedido that
 * CambioTipo and RespuestaUna need later, so that Pedido and its EstadoGrilla belong together
 * while the picker is in use. No query runs here: the functions work on their arguments alone.
 */
#include "ConsultasVarias.h"

#include "RutinasBaseDatos.h"

namespace ConsultasVarias {

namespace {

// Gives exactly `ancho` characters, padding with blanks or cutting the excess: in width 7, "123"
// gets four blanks and "12345678" becomes "1234567". The fixed-position answers below depend on
// the cut as much as on the padding.
QString relleno(const QString &texto, int ancho)
{
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}

// Needs p.tipo already set, since the captions and the layout name are chosen by it. Any letter
// other than "P" takes the second branch, which leaves conOpcion false.
void ordenes(Pedido &p)
{
    p.grilla = 0;
    if (p.tipo == QLatin1String("P")) {
        p.titulo = QStringLiteral("Consulta de Pedidos");
        p.nombre = QStringLiteral("CONSULTA PEDIDOS");
        p.titulo17 = QStringLiteral("Remito");
        p.conOpcion = true;
    } else {
        p.titulo = QStringLiteral("Consulta de Remitos");
        p.nombre = QStringLiteral("CONSULTA REMITOS");
        p.titulo17 = QStringLiteral("Pedido");
    }
}

} // namespace

Pedido ArmoConsulta(const QString &modo, const QString &codigo, const QString &seleccion,
                    bool facturarContraPedidos, EstadoGrilla &estado)
{
    Pedido p;
    // Every part is emptied first, because the caller's state may still hold an earlier request.
    // An unknown mode then leaves with an empty statement and grilla at -1.
    estado.select.clear();
    estado.where.clear();
    estado.filtro.clear();
    estado.orden.clear();
    estado.valoresWhere.clear();
    estado.valoresFiltro.clear();
    const QString m = modo.trimmed().toUpper();
    if (m == QLatin1String("PEDREM")) {
        p.modo = Modo::Pedidos;
        // The request is the type letter followed by the customer: "P00123" gives type "P" and
        // customer "00123". The type has to stay the first bound value, as CambioTipo overwrites
        // that position.
        p.tipo = codigo.left(1);
        ordenes(p);
        estado.select = QStringLiteral("SELECT * FROM PDCABEZA");
        estado.where = QStringLiteral(" WHERE TIPO=? AND CLIENTE=?");
        estado.valoresWhere = {p.tipo, RutinasBaseDatos::ValorTexto(codigo.mid(1).trimmed())};
        estado.orden = QStringLiteral(" ORDER BY TIPO,CLIENTE,NROPED");
    } else if (m == QLatin1String("PEDREMCS")) {
        p.modo = Modo::PedidosPendientes;
        p.tipo = codigo.left(1);
        ordenes(p);
        // The join with PDITEMS yields one row per matching item, so without DISTINCT an order
        // with three pending items would be listed three times.
        estado.select = QStringLiteral(
            "SELECT DISTINCT PDCABEZA.NROPED,PDCABEZA.RAZONSOC,PDCABEZA.CODIGO,PDCABEZA.FECEMISION"
            ",PDCABEZA.FECRECEP,PDCABEZA.CONDVENTA,PDCABEZA.ACTUALIZA,PDCABEZA.BONIFICA1"
            ",PDCABEZA.BONIFICA2,PDCABEZA.VENDEDOR,PDCABEZA.TRANSPORTE,PDCABEZA.REFERENCIA"
            ",PDCABEZA.CONGELA,PDCABEZA.ENTREGA,PDCABEZA.MONEDAINGR,PDCABEZA.MONEDAEMIS"
            ",PDCABEZA.ESTADO,PDCABEZA.PEDREM,PDCABEZA.FACTURA,PDCABEZA.CONGELACOT"
            ",PDCABEZA.COTIZACION,PDCABEZA.USRANULACION,PDCABEZA.FECANULACION FROM "
            "PDCABEZA,PDITEMS");
        // An order is listed when at least one of its items is pending. With BULTPED 10, BULTFAC
        // 10 and BULTREM 4, an item counts as pending only for type "P" with facturarContraPedidos
        // on; otherwise only BULTFAC is compared. The OR pair keeps its own parentheses so that
        // the AND conditions around it still apply to both halves.
        estado.where =
            QStringLiteral(" WHERE PDCABEZA.TIPO=? AND PDCABEZA.CLIENTE=?"
                           " AND (PDCABEZA.FECANULACION IS NULL)"
                           " AND (PDCABEZA.TIPO=PDITEMS.TIPO AND PDCABEZA.CLIENTE=PDITEMS.CLIENTE"
                           " AND PDCABEZA.NROPED=PDITEMS.NROPED)") +
            (p.tipo == QLatin1String("P") && facturarContraPedidos
                 ? QStringLiteral(" AND ((PDITEMS.BULTPED>PDITEMS.BULTFAC) OR "
                                  "(PDITEMS.BULTPED>PDITEMS.BULTREM))")
                 : QStringLiteral(" AND (PDITEMS.BULTPED>PDITEMS.BULTFAC)")) +
            QStringLiteral(" AND (PDITEMS.CUMPLIDO<>'S')");
        estado.valoresWhere = {p.tipo, RutinasBaseDatos::ValorTexto(codigo.mid(1).trimmed())};
        estado.orden = QStringLiteral(" ORDER BY PDCABEZA.NROPED");
    } else if (m == QLatin1String("OC")) {
        p.modo = Modo::OrdenesCompra;
        p.grilla = 3;
        p.titulo = QStringLiteral("Consulta de Ordenes de Compra");
        p.nombre = QStringLiteral("CONSULTA ORDENES COMPRAS");
        estado.select = QStringLiteral("SELECT * FROM OCCABEZA");
        estado.where = QStringLiteral(" WHERE PROVEEDOR=?");
        estado.valoresWhere = {RutinasBaseDatos::ValorTexto(codigo)};
        estado.orden = QStringLiteral(" ORDER BY PROVEEDOR,NUMERO");
    } else if (m == QLatin1String("MOTOS")) {
        p.modo = Modo::Motos;
        p.grilla = 4;
        p.titulo = QStringLiteral("Consulta de Cuadros y Motores");
        p.nombre = QStringLiteral("CONSULTA CUADROS Y MOTORES");
        estado.select =
            QStringLiteral("SELECT GARANTIAS.*,ARTICULO.DESCRIP FROM GARANTIAS, ARTICULO");
        // MODELO=NUMERO joins the two tables. The first character of the request picks the rows:
        // "E" those with a FECHAVENTA, any other those without; the next 20 characters are the
        // model.
        estado.where =
            QStringLiteral(" WHERE MODELO=NUMERO  AND MODELO=?") +
            (codigo.left(1) == QLatin1String("E") ? QStringLiteral(" AND FECHAVENTA IS NOT NULL")
                                                  : QStringLiteral(" AND FECHAVENTA IS NULL"));
        estado.valoresWhere = {RutinasBaseDatos::ValorTexto(codigo.mid(1, 20).trimmed())};
        estado.orden = QStringLiteral(" ORDER BY MODELO,Cuadro,Motor");
    } else if (m == QLatin1String("SERIE")) {
        p.modo = Modo::Serie;
        p.multiple = seleccion.trimmed() == QLatin1String("SM");
        p.grilla = 2;
        p.titulo = QStringLiteral("Consulta de Números de Serie");
        p.nombre = QStringLiteral("CONSULTA SERIE");
        // The request has fixed positions counted from 0: movement at 0, a flag at 1, the article
        // at 2 to 21, DEPOSITO at 22 and 23, the kind of party at 24 and its code at 25 to 31.
        // mid() past the end gives an empty string, so a shorter request simply carries no deposit
        // or party condition.
        const QString movimiento = codigo.mid(0, 1);
        const QString deposito = codigo.mid(22, 2).trimmed();
        const QString parte = codigo.mid(24, 1);
        const QString codigoParte = codigo.mid(25, 7).trimmed();
        estado.select = QStringLiteral("SELECT * FROM NROSERIE");
        estado.where = QStringLiteral(" WHERE ARTICULO=?");
        estado.valoresWhere = {RutinasBaseDatos::ValorTexto(codigo.mid(2, 20).trimmed())};
        // Three outcomes: a movement other than "E" lists numbers without FECSALIDA, "EF" those
        // with one, and "E" followed by anything else lists both.
        if (movimiento != QLatin1String("E"))
            estado.where += QStringLiteral(" AND FECSALIDA IS NULL");
        else if (codigo.mid(1, 1) == QLatin1String("F"))
            estado.where += QStringLiteral(" AND FECSALIDA IS NOT NULL");
        // Each condition is added together with its value, which keeps question marks and values
        // in step. Deposit "01" with party "C" and code "123" ends as ARTICULO, DEPOSITO, CLIENTE
        // and three values in that order.
        if (!deposito.isEmpty()) {
            estado.where += QStringLiteral(" AND DEPOSITO=?");
            estado.valoresWhere << deposito;
        }
        // A party code counts only with the letter "C" or "P" before it, and a letter with a blank
        // code adds nothing.
        if (!codigoParte.isEmpty() &&
            (parte == QLatin1String("C") || parte == QLatin1String("P"))) {
            estado.where += parte == QLatin1String("C") ? QStringLiteral(" AND CLIENTE=?")
                                                        : QStringLiteral(" AND PROVEEDOR=?");
            estado.valoresWhere << codigoParte;
        }
        estado.orden = QStringLiteral(" ORDER BY ARTICULO,NUMERO");
    }
    estado.nombre = p.nombre;
    return p;
}

// Any type but "P" is taken as "E". The SQL text stays as it was and only the bound value changes,
// so this is for the order modes alone: in the others the first value is a supplier, a model or an
// article, and it would be overwritten.
QString CambioTipo(Pedido &pedido, const QString &tipo, EstadoGrilla &estado)
{
    // The type is the first value of the where part in both order modes.
    pedido.tipo = tipo == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("E");
    estado.filtro.clear();
    estado.valoresFiltro.clear();
    if (!estado.valoresWhere.isEmpty())
        estado.valoresWhere[0] = pedido.tipo;
    return pedido.tipo == QLatin1String("P") ? QStringLiteral("Consulta de Pedidos")
                                             : QStringLiteral("Consulta de Presupuestos");
}

QString RespuestaUna(const Pedido &pedido, const std::function<QString(const QString &)> &valor)
{
    // Indexed by Pedido::grilla. Position 1 is a placeholder, and the test below rejects it along
    // with the -1 of an unknown mode before the array is read.
    static const char *const primeras[] = {"NROPED", "", "NUMERO", "NUMERO", "Modelo"};
    if (pedido.grilla < 0 || pedido.grilla > 4 || pedido.grilla == 1)
        return {};
    const QString primera = valor(QString::fromLatin1(primeras[pedido.grilla]));
    if (primera.trimmed().isEmpty())
        return {};
    // The type goes in front of the number as stored: "P" and "000000000123" answer
    // "P000000000123".
    if (pedido.grilla == 0)
        return pedido.tipo + primera;
    // Answers 60 characters: Cuadro at 0, Motor at 24 and Despacho at 48. Modelo was read only to
    // tell whether the row is blank.
    if (pedido.grilla == 4)
        return relleno(valor(QStringLiteral("Cuadro")), 24) +
               relleno(valor(QStringLiteral("Motor")), 24) +
               relleno(valor(QStringLiteral("Despacho")), 12);
    return primera;
}

// The reader can cut the text every 15 characters: "A1" and "B22" give 30, the second starting at
// 15. An empty list gives an empty text.
QString RespuestaVarias(const QStringList &numeros)
{
    QString respuesta;
    for (const QString &n : numeros)
        respuesta += relleno(n, 15);
    return respuesta;
}

Seleccion ArmoSeleccion(const QString &tipo, const QString &clienteDesde,
                        const QString &clienteHasta, const QString &numeroDesde,
                        const QString &numeroHasta, bool cantidadAFacturar, EstadoGrilla &estado)
{
    Seleccion s;
    s.tipo = tipo.trimmed();
    const QString cliente1 = clienteDesde.trimmed();
    // Filling with "z" lets the upper bound take in longer codes with the same beginning: "12"
    // becomes "12zzzzz". An empty bound becomes "zzzzzzz", which `rango` then leaves out.
    const QString cliente2 = clienteHasta.trimmed().leftJustified(7, QLatin1Char('z'), true);
    // Numbers are compared as text, so both bounds are brought to 12 characters with leading
    // zeros: "123" becomes "000000000123". An empty lower bound would turn into twelve zeros,
    // which is why the call below tests the original text instead.
    const QString numero1 = numeroDesde.trimmed().rightJustified(12, QLatin1Char('0'), true);
    const QString tope =
        numeroHasta.trimmed().isEmpty() ? QStringLiteral("zzzzzzzzzzzz") : numeroHasta.trimmed();
    const QString numero2 = tope.rightJustified(12, QLatin1Char('0'), true);
    if (s.tipo == QLatin1String("P")) {
        s.titulo = QStringLiteral("Selección Multiple de Pedidos");
        s.nombre = QStringLiteral("SELECCION PEDIDOS");
    } else {
        s.titulo = QStringLiteral("Selección Multiple de Remitos");
        s.nombre = QStringLiteral("SELECCION REMITOS");
    }
    estado.select = QStringLiteral(
        "SELECT DISTINCT PDCABEZA.BONIFICA1,PDCABEZA.BONIFICA2,PDCABEZA.CLIENTE,PDCABEZA.CODIGO"
        ",PDCABEZA.CONDVENTA,PDCABEZA.CONGELA,PDCABEZA.ACTUALIZA,PDCABEZA.VENDEDOR"
        ",PDCABEZA.ENTREGA,PDCABEZA.ESTADO"
        ",PDCABEZA.FECEMISION,PDCABEZA.FECRECEP,PDCABEZA.MONEDAEMIS,PDCABEZA.MONEDAINGR"
        ",PDCABEZA.NROPED,PDCABEZA.RAZONSOC,PDCABEZA.REFERENCIA"
        ",PDCABEZA.TRANSPORTE FROM PDCABEZA,PDITEMS,TABLAS");
    estado.where = QStringLiteral(" WHERE PDCABEZA.TIPO=?");
    estado.valoresWhere = {RutinasBaseDatos::ValorTexto(s.tipo)};
    // A bound left empty, or an upper bound of "z" letters only, is no bound.
    const auto rango = [&estado](const QString &columna, const QString &desde,
                                 const QString &hasta) {
        if (!desde.trimmed().isEmpty()) {
            estado.where += QStringLiteral(" AND ") + columna + QStringLiteral(">=?");
            estado.valoresWhere << desde;
        }
        if (!hasta.trimmed().isEmpty() &&
            hasta.trimmed().toUpper() != QString(hasta.trimmed().size(), QLatin1Char('Z'))) {
            estado.where += QStringLiteral(" AND ") + columna + QStringLiteral("<=?");
            estado.valoresWhere << hasta;
        }
    };
    rango(QStringLiteral("PDCABEZA.CLIENTE"), cliente1, cliente2);
    // Padded with zeros, an upper bound given as "z" letters still reads as no bound.
    rango(QStringLiteral("PDCABEZA.NROPED"), numeroDesde.trimmed().isEmpty() ? QString() : numero1,
          tope.toUpper() == QString(tope.size(), QLatin1Char('Z')) ? QString() : numero2);
    estado.where +=
        QStringLiteral(" AND (PDCABEZA.FECANULACION IS NULL)"
                       " AND (PDCABEZA.TIPO=PDITEMS.TIPO AND PDCABEZA.CLIENTE=PDITEMS.CLIENTE"
                       " AND PDCABEZA.NROPED=PDITEMS.NROPED)"
                       " AND (PDITEMS.BULTPED>PDITEMS.BULTFAC)"
                       " AND (PDITEMS.CUMPLIDO<>'S')");
    if (s.tipo == QLatin1String("P") && cantidadAFacturar)
        estado.where += QStringLiteral(" AND (PDITEMS.BULTFRE>0)");
    // Ties each order to the TABLAS row whose key is SI041 followed by its ESTADO, and keeps it
    // only if that row has ALFA02 'F'; an order whose state has no such row drops out. The inner
    // quotes are needed because the first argument is an SQL literal, while the second is a
    // column.
    estado.where += QStringLiteral(" AND TABLAS.CLAVE=") +
                    RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI041'"),
                                                   QStringLiteral("PDCABEZA.ESTADO")) +
                    QStringLiteral(" AND TABLAS.ALFA02='F'");
    estado.filtro.clear();
    estado.valoresFiltro.clear();
    estado.orden = QStringLiteral(" ORDER BY PDCABEZA.CLIENTE,PDCABEZA.NROPED");
    estado.nombre = s.nombre;
    return s;
}

// Always 21 characters, with "$" at position 7 and "#" at position 20, since both fields are
// padded or cut to their width.
QString RenglonSeleccion(const QString &cliente, const QString &numero)
{
    return relleno(cliente, 7) + QLatin1Char('$') + relleno(numero, 12) + QLatin1Char('#');
}

} // namespace ConsultasVarias
