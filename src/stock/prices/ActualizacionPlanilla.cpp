/*
 * Loads prices and discounts from a workbook into LISTAS row by row, inside one transaction. Each
 * row goes through the same stages: read the cells, refuse what a column cannot hold, look up the
 * list's currency and tax flag, round, then update or insert by article, client and list. A price
 * and a discount exclude each other, and the price wins. The early returns of Cargo leave before
 * the commit with terminado still false, so its counters may be filled although the load did not
 * finish.
 */
#include "ActualizacionPlanilla.h"

#include "Auditoria.h"
#include "ClsListas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QHash>

#include <cmath>
#include <limits>
#include <utility>

namespace ActualizacionPlanilla {

namespace {

// What keeps a cell from being written to its LISTAS column, checked before anything is: a
// text longer than the column, or a number beyond what the column holds. Empty when it fits.
class Control final
{
public:
    // The lengths are gathered once per load. Without a LISTAS entry in the schema the table stays
    // empty, and texto then lets any text through.
    Control()
    {
        if (const Esquema::Tabla *t = Esquema::Busco(QStringLiteral("LISTAS")))
            for (const Esquema::Columna &c : t->columnas)
                m_largos.insert(c.nombre, c.largo);
    }

    QString texto(const QString &valor, const QString &columna) const
    {
        const int largo = m_largos.value(columna);
        // A column not in the table answers 0, taken as no known limit. With a limit of 4, a text
        // of 4 characters passes and one of 5 is refused.
        if (largo > 0 && valor.size() > largo)
            return QStringLiteral("tiene %1 caracteres y la columna %2 admite %3")
                .arg(valor.size())
                .arg(columna)
                .arg(largo);
        return {};
    }

    // The number a cell reads as (a text that is none reads 0) within what the column holds.
    static QString numero(const QString &valor, const QString &columna, double maximo)
    {
        const double n = RutinasGenerales::ConviertoNumero(valor);
        // The limit is the caller's because the discount is narrowed to float when saved: 1e39
        // fits a double but not a float, so it is refused for DESCTO and accepted for PRECIO.
        if (!std::isfinite(n) || std::abs(n) > maximo)
            return valor + QStringLiteral(" no cabe en la columna ") + columna;
        return {};
    }

private:
    QHash<QString, int> m_largos;
};

} // namespace

bool ColumnasValidas(const Columnas &c)
{
    // One of the two may be blank, as in the default columns, which load prices alone; "D" and "
    // D" count as the same column.
    return c.precio.trimmed() != c.descuento.trimmed();
}

Resultado Cargo(const QString &ruta, const Columnas &c, const QDate &hoy, const Avisos &avisos)
{
    Resultado r;
    clsConexion &cn = Gestion();
    ClsListas listas;
    listas.setConexionActiva(cn);
    // Always a real transaction, so that cancelling discards everything, as the question says.
    // Written whole or not at all: on PostgreSQL its writes need no savepoint each, which would
    // hold every other session of the server on the subtransactions' log while a long load goes.
    const clsConexion::Entera entera(cn);
    Transaccion transaccion(cn);
    Recordset hoja;
    QString nombreHoja;
    if (!transaccion.Iniciada() || !RutinasBaseDatos::AbroPlanillaExcel(hoja, ruta, nombreHoja, {}))
        return r;
    RutinasSarvel::GraboAuditoria(QStringLiteral("LP"), QStringLiteral("A"), {},
                                  QStringLiteral("Actualizacion Automatica de Precios"),
                                  QStringLiteral("LISTAS"));
    const auto decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    QString listaAnterior;
    bool primera = true;
    QString moneda = QStringLiteral("L");
    QString incluyeImp = QStringLiteral("N");
    const Control control;
    // The headings take the sheet's first row.
    int numeroFila = 1;
    for (; hoja.Abierto() && !hoja.Eof(); hoja.MoveNext()) {
        // Counted before any continue, so skipped rows still count and the messages match the
        // sheet: its first data row is number 2.
        ++numeroFila;
        if (avisos.cancelacionPedida && avisos.cancelacionPedida() && avisos.confirmoCancelacion &&
            avisos.confirmoCancelacion())
            return r;
        const QString articulo = RutinasBaseDatos::LeoColumnaPlanilla(hoja, c.articulo);
        const QString lista = RutinasBaseDatos::LeoColumnaPlanilla(hoja, c.lista);
        if (articulo.isEmpty() || lista.isEmpty()) {
            ++r.omitidas;
            continue;
        }
        // The text is kept beside its number because an empty cell and a 0 both read as 0, yet
        // they part ways when an existing row is saved.
        const QString textoPrecio = c.precio.trimmed().isEmpty()
                                        ? QString()
                                        : RutinasBaseDatos::LeoColumnaPlanilla(hoja, c.precio);
        double precio = RutinasGenerales::ConviertoNumero(textoPrecio);
        QString cliente = c.cliente.trimmed().isEmpty()
                              ? QString()
                              : RutinasBaseDatos::LeoColumnaPlanilla(hoja, c.cliente);
        const QString textoDescuento =
            c.descuento.trimmed().isEmpty()
                ? QString()
                : RutinasBaseDatos::LeoColumnaPlanilla(hoja, c.descuento);
        QString motivo;
        QString letra;
        // All five cells are checked before anything of the row is written, and the first problem
        // found is the one reported. A column not informed gives an empty text, which passes.
        for (const auto &[columna, problema] :
             {std::pair{c.articulo, control.texto(articulo, QStringLiteral("ARTICULO"))},
              std::pair{c.lista, control.texto(lista, QStringLiteral("LISTA"))},
              std::pair{c.cliente, control.texto(cliente, QStringLiteral("CLIENTE"))},
              std::pair{c.precio, Control::numero(textoPrecio, QStringLiteral("PRECIO"),
                                                  std::numeric_limits<double>::max())},
              std::pair{c.descuento, Control::numero(textoDescuento, QStringLiteral("DESCTO"),
                                                     std::numeric_limits<float>::max())}})
            if (motivo.isEmpty() && !problema.isEmpty()) {
                motivo = problema;
                letra = columna.trimmed();
            }
        if (!motivo.isEmpty()) {
            if (!avisos.omitoFila ||
                !avisos.omitoFila(
                    QStringLiteral("Fila %1, columna %2: %3.").arg(numeroFila).arg(letra, motivo)))
                return r;
            ++r.rechazadas;
            continue;
        }
        if (avisos.progreso)
            avisos.progreso(articulo);
        // Looked up again only when the code changes from the row before: lists 01, 01, 02, 01
        // take three lookups. Moneda and incluyeImp carry over in between.
        if (primera || lista != listaAnterior) {
            QString nombre;
            QString funcion;
            RutinasSarvel::LeoListaPrecios(lista, nombre, moneda, incluyeImp, false, funcion);
            listaAnterior = lista;
            primera = false;
        }
        double descuento = RutinasGenerales::ConviertoNumero(textoDescuento);
        precio = moneda == QLatin1String("L") ? RutinasDorsel::RedondeoPrecios(precio, decimales)
                                              : RutinasDorsel::RedondeoPreciosME(precio, decimales);
        descuento = RutinasGenerales::RedondeoDecimales(descuento, 2);
        if (cliente.isEmpty())
            cliente = QStringLiteral("0");
        // Tested after rounding: a price of 120 with a discount of 10 is stored as 120 and 0,
        // while a price that rounds to 0 leaves the discount in force.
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
                listas.setPrecio(0);
                listas.setDESCTO(static_cast<float>(descuento));
            } else if (c.preciosCero) {
                // Without preciosCero, a row with neither price nor discount keeps the amounts
                // Leer brought.
                listas.setPrecio(0);
                listas.setDESCTO(0);
            }
            // An empty price cell with no discount leaves the existing row unsaved, its date
            // included.
            if (descuento != 0 || !textoPrecio.isEmpty())
                ok = listas.Grabar(QStringLiteral("U"));
        } else {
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
        if (!ok)
            return r;
    }
    hoja.Close();
    // Reached only when the rows ran out with no failed write, so terminado means that the commit
    // itself succeeded.
    r.terminado = transaccion.commit();
    return r;
}

} // namespace ActualizacionPlanilla
