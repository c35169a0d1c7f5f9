/*
 * Rewrites the ASIGNAPD table from the item rows of a listing and describes that table to the
 * schema. Grabo works out the customer totals first, then empties the table and inserts the item
 * rows followed by the total rows inside one retried transaction. The insert statement, the values
 * bound in inserto and the columns in describoTablas follow the same column order and have to
 * change together.
 */
#include "AsignacionPedidos.h"

#include "Conexiones.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QVariantList>

#include <algorithm>
#include <numeric>

namespace AsignacionPedidos {

namespace {

QString columnaTalle(int n)
{
    // Two digits with a leading zero: 3 gives CANT03 and 14 gives CANT14.
    return QStringLiteral("CANT") + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

const QString &sentenciaInsercion()
{
    // Built on the first call and kept: 6 leading columns, 15 sizes and the price make 22 columns
    // with 22 marks, which inserto fills by position.
    static const QString s = []() -> QString {
        QString columnas = QStringLiteral("ARTICULO,CLIENTE,PEDIDO,ITEM,FECEMISION,FECITEM");
        QString marcas = QStringLiteral("?,?,?,?,?,?");
        for (int n = 0; n < 15; ++n) {
            columnas += QLatin1Char(',') + columnaTalle(n);
            marcas += QStringLiteral(",?");
        }
        return QStringLiteral("INSERT INTO ASIGNAPD (") + columnas +
               QStringLiteral(",PRECIO) VALUES (") + marcas + QStringLiteral(",?)");
    }();
    return s;
}

QVariant fecha(const QDate &d)
{
    // An invalid date is bound as a null of date type, so the column stays empty instead of
    // holding a made-up day.
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

bool inserto(const Fila &f, clsConexion &cn, const QString &titulo)
{
    QVariantList valores{f.articulo, f.cliente,        f.pedido,
                         f.item,     fecha(f.emision), fecha(f.fechaItem)};
    for (double t : f.talles)
        valores << t;
    valores << f.precio;
    return RutinasBaseDatos::EjecutoSentencia(sentenciaInsercion(), valores, cn, titulo);
}

// One row per customer, in the order of the customers' items: the sum of each item's sizes
// times its price, the running total rounded after each item.
std::vector<Fila> totales(std::vector<Fila> items)
{
    // Rows of one customer have to be neighbours, since the loop below compares with the last
    // total row alone.
    std::stable_sort(items.begin(), items.end(), [](const Fila &a, const Fila &b) {
        return std::tie(a.cliente, a.pedido, a.item) < std::tie(b.cliente, b.pedido, b.item);
    });
    std::vector<Fila> filas;
    for (const Fila &i : items) {
        const QString cliente = i.cliente.trimmed();
        // The z-filled article, order and item make the total row sort after the customer's items.
        // Its price column carries the amount: 3 units at 10 and then 2 at 5 leave 30 and then 40.
        if (filas.empty() || filas.back().cliente != cliente)
            filas.push_back({.articulo = QString(20, QLatin1Char('z')),
                             .cliente = cliente,
                             .pedido = QString(12, QLatin1Char('z')),
                             .item = QStringLiteral("zzz")});
        const double unidades = std::accumulate(i.talles.begin(), i.talles.end(), 0.0);
        filas.back().precio =
            RutinasGenerales::RedondeoImportes(filas.back().precio + unidades * i.precio);
    }
    return filas;
}

void describoTablas()
{
    using Esquema::De;
    using Esquema::Texto;
    using Esquema::Tipo;
    std::vector<Esquema::Columna> columnas{
        Texto("ARTICULO", 20), Texto("CLIENTE", 7),           Texto("PEDIDO", 12),
        Texto("ITEM", 3),      De("FECEMISION", Tipo::Fecha), De("FECITEM", Tipo::Fecha)};
    for (int n = 0; n < 15; ++n)
        columnas.push_back(De(columnaTalle(n), Tipo::Doble));
    columnas.push_back(De("PRECIO", Tipo::Doble));
    Esquema::Registro({{QStringLiteral("ASIGNAPD"),
                        std::move(columnas),
                        Esquema::Nombres({"CLIENTE", "PEDIDO", "ITEM", "ARTICULO"}),
                        {}}});
}

} // namespace

void RegistroTablas()
{
    Esquema::RegistroDiferido(&describoTablas);
}

bool Grabo(const std::vector<Fila> &items, bool conTotales)
{
    clsConexion &cn = Gestion();
    // Worked out before the transaction because the block below can run more than once. It begins
    // with the DELETE, so a repeat does not add rows to those of the attempt before.
    const std::vector<Fila> porCliente = conTotales ? totales(items) : std::vector<Fila>{};
    return Transaccion::Reintentando(cn, 3, [&] {
        if (!RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM ASIGNAPD"), cn,
                                                QStringLiteral("Grabando Asignación Pedidos")))
            return false;
        for (const Fila &f : items)
            if (!inserto(f, cn, QStringLiteral("Grabando Asignación Pedidos")))
                return false;
        for (const Fila &f : porCliente)
            if (!inserto(f, cn, QStringLiteral("Grabando Asignación Totales")))
                return false;
        return true;
    });
}

} // namespace AsignacionPedidos
