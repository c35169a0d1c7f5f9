/*
 * Reads a request from the shared parameters, builds the parts of the ledger query for one
 * customer or supplier and encodes the chosen heads as fixed-width text. PedidoDeParametros must
 * run before other code reuses the parameters; its Pedido then drives Titulo and ArmoConsulta. The
 * side splits the work in two: any lado but "P" counts as customers, which changes the table, the
 * party and date columns and the optional conditions.
 */
#include "MovimientosCuenta.h"

#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"

namespace MovimientosCuenta {

Pedido PedidoDeParametros()
{
    using RutinasGenerales::ParametrosTexto;
    Pedido p;
    p.lado = ParametrosTexto[0].trimmed().toUpper();
    p.parte = ParametrosTexto[1].trimmed();
    p.nombre = ParametrosTexto[2].trimmed();
    p.modo = ParametrosTexto[3].trimmed();
    p.vendedor = ParametrosTexto[4].trimmed();
    p.clienteReal = ParametrosTexto[5].trimmed();
    // A limit of 0 or -3 becomes 1, so at least one voucher can be chosen.
    p.maximo = std::max(1, static_cast<int>(RutinasGenerales::ParametrosEntero[0]));
    p.desde = FechaDesdeParametro;
    p.hasta = FechaHastaParametro;
    return p;
}

QList<Columna> Columnas(bool clientes, bool nans)
{
    QList<Columna> c{
        {"Cabeza", "CABEZA"},       {"Código", "CODCABEZA"},        {"Letra", "LETRA"},
        {"Número Real", "NROREAL"}, {"Cond. Compra", "CONDCOMPRA"}, {"Moneda", "MONEDAORIG"}};
    // Suppliers also show FECCONTAB, the date ArmoConsulta filters them by; customers are filtered
    // by FECEMISION.
    if (!clientes)
        c.append(Columna{"Contabilización", "FECCONTAB"});
    c.append({{"Emisión", "FECEMISION"}, {"Vencimiento", "FECVENC"}});
    if (clientes)
        c.append(Columna{"Vendedor", "VENDEDOR"});
    c.append({{"Total ML", "TOTALML"},
              {"SALDO ML", "SALDOML"},
              {"Total ME", "TOTALME"},
              {"SALDO ME", "SALDOME"},
              {"Referencia", "REFERENCIA"},
              {"Cotización", "COTIZACION"}});
    // Two columns then share the caption "Referencia"; only their fields, REFERENCIA and XFILLER,
    // tell them apart.
    if (clientes && nans)
        c.append({{"Usuario", "USUARIO"}, {"Referencia", "XFILLER"}});
    return c;
}

QString Titulo(const Pedido &pedido)
{
    return QStringLiteral("Movimientos Cabezas del ") +
           (pedido.clientes() ? QStringLiteral("Cliente") : QStringLiteral("Proveedor")) +
           QStringLiteral(": ") + pedido.parte + QLatin1Char(' ') + pedido.nombre;
}

QString NombreGrilla(bool clientes)
{
    return clientes ? QStringLiteral("Consultas Varias 2") : QStringLiteral("Consultas Varias 1");
}

// Heads are the rows whose APLICADO is twelve zeros. Those in 'L' are judged by SALDOML rounded to
// the given decimals, those in 'E' by SALDOME rounded to 2, so a leftover of 0.004 in 'E' counts
// as settled and is not listed.
void ArmoConsulta(const Pedido &pedido, const QDate &desde, const QDate &hasta,
                  const QStringList &campos, qint16 decimalesImporte, bool filtroVendedor,
                  EstadoGrilla &estado)
{
    const bool clientes = pedido.clientes();
    const QString parte = clientes ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR");
    // Column names cannot be bound and go into the text as they are, so campos must hold fields of
    // the chosen table.
    estado.select = QStringLiteral("SELECT ") + campos.join(QLatin1Char(',')) +
                    QStringLiteral(" FROM ") +
                    (clientes ? QStringLiteral("CTACLI") : QStringLiteral("CTAPRO"));
    // The decimals are the company's own number, never outside input.
    estado.where = QStringLiteral(" WHERE ") + parte +
                   QStringLiteral(" = ? AND APLICADO = '000000000000' AND ((MONEDAORIG='L' AND "
                                  "ROUND(SALDOML,") +
                   QString::number(decimalesImporte) +
                   QStringLiteral(") <> 0) OR (MONEDAORIG='E' AND ROUND(SALDOME,2) <> 0))");
    // Values meet their "?" by position, so each condition and its value must be added in the same
    // order: party, from, to, then the real customer and the seller.
    estado.valoresWhere = {RutinasBaseDatos::ValorTexto(pedido.parte)};
    const QString fecha = clientes ? QStringLiteral("FECEMISION") : QStringLiteral("FECCONTAB");
    estado.where += QStringLiteral(" AND ") + fecha + QStringLiteral(">=? AND ") + fecha +
                    QStringLiteral("<=?");
    // A date left empty is the earliest, as the literal of an empty date reads.
    estado.valoresWhere << (desde.isValid() ? desde : QDate(1900, 1, 1))
                        << (hasta.isValid() ? hasta : QDate(1900, 1, 1));
    if (clientes) {
        // A real customer equal to the party narrows nothing further and is treated like an empty
        // one.
        if (!pedido.clienteReal.isEmpty() && pedido.clienteReal != pedido.parte) {
            estado.where += QStringLiteral(" AND NROREALCLI=?");
            estado.valoresWhere << RutinasBaseDatos::ValorTexto(pedido.clienteReal);
        }
        if (filtroVendedor && !pedido.vendedor.isEmpty()) {
            estado.where += QStringLiteral(" AND VENDEDOR=?");
            estado.valoresWhere << RutinasBaseDatos::ValorTexto(pedido.vendedor);
        }
    } else if (pedido.modo == QLatin1String("S")) {
        // Reached for suppliers only; modo has no effect on a customer list.
        estado.where += QStringLiteral(" AND FECAPROB IS NOT NULL");
    }
    // The caller's estado may still hold the filter of an earlier query, whose text and values
    // would otherwise stay beside the new statement.
    estado.filtro.clear();
    estado.valoresFiltro.clear();
    estado.orden = QStringLiteral(" ORDER BY ") + parte + QStringLiteral(",CABEZA,CODCABEZA");
    estado.nombre = NombreGrilla(clientes);
}

QString Entrada(const QString &cabeza, const QString &codigo)
{
    // The true argument also cuts longer texts, so an entry is exactly 14 characters and can be
    // read by position: "123" and "A" give "123" with nine blanks, then "A" with one.
    return cabeza.leftJustified(12, QLatin1Char(' '), true) +
           codigo.leftJustified(2, QLatin1Char(' '), true);
}

Respuesta Respondo(const QList<QPair<QString, QString>> &elegidas, int maximo)
{
    Respuesta r;
    const int tope = std::max(1, maximo);
    for (const auto &[cabeza, codigo] : elegidas) {
        // Entries are 14 characters long, so the division counts those already added. With a
        // maximum of 2, a third head finds 28 / 14 = 2 and sets recortada; exactly two heads leave
        // it false.
        if (r.texto.size() / 14 >= tope) {
            r.recortada = true;
            break;
        }
        r.texto += Entrada(cabeza, codigo);
    }
    return r;
}

} // namespace MovimientosCuenta
