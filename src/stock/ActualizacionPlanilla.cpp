/*
 * Loads prices or discounts from a spreadsheet into the price lists, one row at a time. Cargo
 * opens a transaction, records the audit entry, then finds the article, client and list of each
 * row through ClsListas and updates or inserts it. The commit comes only after the last row, so
 * every earlier exit leaves without it. The list's currency and tax setting are carried from row
 * to row until the list changes.
 */
#include "ActualizacionPlanilla.h"

#include "Auditoria.h"
#include "ClsListas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"

namespace ActualizacionPlanilla {

// Two blank columns are equal as well, so this also demands that at least one of price and
// discount be given.
bool ColumnasValidas(const Columnas &c)
{
    return c.precio.trimmed() != c.descuento.trimmed();
}

Resultado Cargo(const QString &ruta, const Columnas &c, const QDate &hoy, const Avisos &avisos)
{
    Resultado r;
    clsConexion &cn = Gestion();
    ClsListas listas;
    listas.setConexionActiva(cn);
    // Always a real transaction, so that cancelling discards everything, as the question says.
    Transaccion transaccion(cn);
    Recordset hoja;
    QString nombreHoja;
    if (!transaccion.Iniciada() || !RutinasBaseDatos::AbroPlanillaExcel(hoja, ruta, nombreHoja, {}))
        return r;
    if (!RutinasSarvel::GraboAuditoria(QStringLiteral("LP"), QStringLiteral("A"), {},
                                       QStringLiteral("Actualizacion Automatica de Precios"),
                                       QStringLiteral("LISTAS")))
        return r;
    const auto decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    QString listaAnterior;
    bool primera = true;
    QString moneda = QStringLiteral("L");
    QString incluyeImp = QStringLiteral("N");
    for (; hoja.Abierto() && !hoja.Eof(); hoja.MoveNext()) {
        // The confirmation is asked only once a cancellation was requested, and a refusal lets the
        // load go on. If either callback is missing, the load cannot be cancelled.
        if (avisos.cancelacionPedida && avisos.cancelacionPedida() && avisos.confirmoCancelacion &&
            avisos.confirmoCancelacion())
            return r;
        const QString articulo = RutinasBaseDatos::LeoColumnaPlanilla(hoja, c.articulo);
        const QString lista = RutinasBaseDatos::LeoColumnaPlanilla(hoja, c.lista);
        // A row without article or list is counted and passed over; it does not stop the load.
        if (articulo.isEmpty() || lista.isEmpty()) {
            ++r.omitidas;
            continue;
        }
        // The text is kept beside the number because an empty cell and a cell with 0 both give
        // price 0, yet the update below treats them differently.
        const QString textoPrecio = c.precio.trimmed().isEmpty()
                                        ? QString()
                                        : RutinasBaseDatos::LeoColumnaPlanilla(hoja, c.precio);
        double precio = RutinasGenerales::ConviertoNumero(textoPrecio);
        QString cliente = c.cliente.trimmed().isEmpty()
                              ? QString()
                              : RutinasBaseDatos::LeoColumnaPlanilla(hoja, c.cliente);
        double descuento = c.descuento.trimmed().isEmpty()
                               ? 0
                               : RutinasGenerales::ConviertoNumero(
                                     RutinasBaseDatos::LeoColumnaPlanilla(hoja, c.descuento));
        if (avisos.progreso)
            avisos.progreso(articulo);
        // Read again only when the list differs from the previous row's: lists 1, 1, 2, 1 cost
        // three reads, so a sheet ordered by list loads with the fewest.
        if (primera || lista != listaAnterior) {
            QString nombre;
            QString funcion;
            RutinasSarvel::LeoListaPrecios(lista, nombre, moneda, incluyeImp, false, funcion);
            listaAnterior = lista;
            primera = false;
        }
        // Rounded before the comparisons with zero, so a price that rounds to 0 is treated as no
        // price.
        precio = moneda == QLatin1String("L") ? RutinasDorsel::RedondeoPrecios(precio, decimales)
                                              : RutinasDorsel::RedondeoPreciosME(precio, decimales);
        descuento = RutinasGenerales::RedondeoDecimales(descuento, 2);
        // Rows for no particular client are looked up and stored under client "0".
        if (cliente.isEmpty())
            cliente = QStringLiteral("0");
        // A price wins over a discount: 150 with 10 % stores 150 and no discount.
        if (precio != 0)
            descuento = 0;
        bool ok = true;
        if (listas.Leer(articulo, cliente, lista, false)) {
            listas.setMONEDA(moneda);
            listas.setINCLUYEIMP(incluyeImp);
            listas.setFECULTACT(hoy);
            if (precio != 0) {
                listas.setPrecio(precio);
                listas.setDESCTO(0);
            } else if (descuento != 0) {
                // A discount replaces the price, so an entry holds one or the other.
                listas.setPrecio(0);
                listas.setDESCTO(static_cast<float>(descuento));
            } else if (c.preciosCero) {
                // Clears both values only when the caller asked for zero prices; otherwise the
                // entry keeps the price and discount it was read with.
                listas.setPrecio(0);
                listas.setDESCTO(0);
            }
            // With no discount and an empty price cell nothing is written, even with preciosCero.
            // A cell holding 0 is written: without preciosCero it changes only the currency, tax
            // setting and date.
            if (descuento != 0 || !textoPrecio.isEmpty())
                ok = listas.Grabar(QStringLiteral("U"));
        } else {
            // An entry that does not exist is inserted even when price and discount are both 0.
            listas.setArticulo(articulo);
            listas.setCLIENTE(cliente);
            listas.setLista(lista);
            listas.setMONEDA(moneda);
            listas.setINCLUYEIMP(incluyeImp);
            listas.setFECULTACT(hoy);
            listas.setPrecio(precio);
            listas.setDESCTO(static_cast<float>(descuento));
            ok = listas.Grabar(QStringLiteral("I"));
        }
        // One failed write ends the whole load before the commit.
        if (!ok)
            return r;
    }
    hoja.Close();
    // `terminado` is set from the commit's own result, so reaching the end of the sheet is not
    // enough to report success.
    r.terminado = transaccion.commit();
    return r;
}

} // namespace ActualizacionPlanilla
