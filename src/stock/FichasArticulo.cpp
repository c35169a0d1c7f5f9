/*
 * Loads what the tabs of an article show: its general prices, its deposits with limits and stock,
 * its supplier numbers and its substitutes. Prices and deposits take two steps: a Catalogo
 * function builds one row per coded-table entry, and the matching Carga function then resets those
 * rows and fills them for one article. Database rows whose code is not in the catalogue are passed
 * over. A query that does not open gives no error to the caller here, only rows left at their
 * reset values or an empty list. Two helpers give the day's exchange rate and convert a price with
 * it.
 */
#include "FichasArticulo.h"

#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "clsConexion.h"

namespace FichasArticulo {

namespace {

// The detail rows of a coded-table family, in key order, each with its code (characters 6 and
// 7 of the key) and its FUNCION padded to 100 characters.
template <class Fila> void familia(clsConexion &cn, const char *clave, Fila fila)
{
    Recordset rst;
    const QString desde = QString::fromLatin1(clave);
    // The last character becomes '2' to close the range: "SI201" reads the keys from "SI201" up to
    // but not including "SI202". This holds only for prefixes that end in 1.
    const QString hasta = desde.left(desde.size() - 1) + QLatin1Char('2');
    if (!RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE >= ? AND CLAVE < ? "
                           "ORDER BY CLAVE"),
            {desde, hasta}, cn.TipoDeCursor, cn.UbicacionCursor, cn))
        return;
    // A key "SI20103" gives the code "03". The padding lets the callers cut FUNCION at fixed
    // positions even when the stored text is short.
    for (; !rst.Eof(); rst.MoveNext())
        fila(rst.Texto(QStringLiteral("CLAVE")).mid(5, 2),
             rst.Texto(QStringLiteral("FUNCION")).leftJustified(100, QLatin1Char(' ')));
}

} // namespace

std::vector<GrabacionArticulo::PrecioLista> CatalogoListas(clsConexion &cn)
{
    std::vector<GrabacionArticulo::PrecioLista> listas;
    familia(cn, "SI201", [&](const QString &codigo, const QString &funcion) {
        GrabacionArticulo::PrecioLista l;
        l.lista = codigo;
        l.nombre = funcion.left(15).trimmed();
        // Counting from 0, the currency is character 16 and the tax mark character 18. In a short
        // row both come out as a space, not as an empty string.
        l.moneda = funcion.mid(16, 1);
        l.incluyeImpuestos = funcion.mid(18, 1);
        listas.push_back(l);
    });
    return listas;
}

void ListasCarga(clsConexion &cn, const QString &articulo,
                 std::vector<GrabacionArticulo::PrecioLista> &listas)
{
    // Reset before the query, so that a list without a price for this article does not keep that
    // of the article shown before.
    for (GrabacionArticulo::PrecioLista &l : listas) {
        l.fecha.clear();
        l.precio = l.precioLeido = 0;
    }
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT LISTA,PRECIO,FECULTACT FROM LISTAS WHERE ARTICULO = ? AND "
                           "CLIENTE = '0' ORDER BY LISTA"),
            {RutinasBaseDatos::ValorTexto(articulo.trimmed())}, cn.TipoDeCursor, cn.UbicacionCursor,
            cn))
        return;
    for (; !rst.Eof(); rst.MoveNext())
        for (GrabacionArticulo::PrecioLista &l : listas)
            if (l.lista == rst.Texto(QStringLiteral("LISTA")).trimmed()) {
                // Both take the value read, so they differ only once the price has been edited.
                l.precio = l.precioLeido = rst.Fields(QStringLiteral("PRECIO")).toDouble();
                const QDate fecha = rst.Fields(QStringLiteral("FECULTACT")).toDate();
                l.fecha =
                    fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
            }
}

double CotizacionDelDia(const QDate &dia)
{
    double primera = 0;
    double segunda = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(dia.toString(QStringLiteral("yyyyMMdd")), primera, segunda,
                                        funcion);
    // A missing rate counts as 1, which leaves converted prices unchanged and never makes a
    // divisor of 0.
    return primera == 0 ? 1 : primera;
}

double PrecioContrario(double precio, const QString &moneda, double cotizacion)
{
    // A price in "E" is multiplied and any other is divided: at a rate of 1000, 5 in "E" gives
    // 5000, and 5000 in another currency gives 5. Each direction rounds to its own number of
    // decimals.
    if (moneda == QLatin1String("E"))
        return RutinasGenerales::RedondeoDecimales(precio * cotizacion,
                                                   DatosGenerales.DecimalPrecios);
    return RutinasGenerales::RedondeoDecimales(precio / (cotizacion == 0 ? 1 : cotizacion),
                                               DatosGenerales.DecimalPreciosME);
}

std::vector<GrabacionArticulo::LimiteDeposito> CatalogoDepositos(clsConexion &cn)
{
    std::vector<GrabacionArticulo::LimiteDeposito> depositos;
    familia(cn, "SI151", [&](const QString &codigo, const QString &funcion) {
        GrabacionArticulo::LimiteDeposito d;
        d.deposito = codigo;
        d.nombre = funcion.left(15).trimmed();
        depositos.push_back(d);
    });
    return depositos;
}

void DepositosCarga(clsConexion &cn, const QString &articulo,
                    std::vector<GrabacionArticulo::LimiteDeposito> &depositos)
{
    for (GrabacionArticulo::LimiteDeposito &d : depositos)
        d.minimo = d.maximo = d.stock = 0;
    const QVariantList valor{RutinasBaseDatos::ValorTexto(articulo.trimmed())};
    // Runs one statement whose only parameter is the article and whose first column is the
    // deposit, and passes each row to `asigno` with the catalogue entry of the same code.
    const auto leo = [&](const QString &sentencia, auto asigno) {
        Recordset rst;
        if (!RutinasBaseDatos::AbroRecordset(rst, sentencia, valor, cn.TipoDeCursor,
                                             cn.UbicacionCursor, cn))
            return;
        for (; !rst.Eof(); rst.MoveNext())
            for (GrabacionArticulo::LimiteDeposito &d : depositos)
                if (d.deposito == rst.Fields(0).toString().trimmed())
                    asigno(d, rst);
    };
    // Limits and stock are read apart because a deposit may have either without the other;
    // whichever is missing stays at 0.
    leo(QStringLiteral("SELECT DEPOSITO,STKMINIMO,STKMAXIMO FROM DEPOSITOS WHERE ARTICULO = ?"),
        [](GrabacionArticulo::LimiteDeposito &d, const Recordset &r) {
            d.minimo = r.Fields(1).toDouble();
            d.maximo = r.Fields(2).toDouble();
        });
    leo(QStringLiteral("SELECT DEPOSITO,SUM(UNIDADES) FROM STOCK WHERE ARTICULO = ? GROUP BY "
                       "DEPOSITO"),
        [](GrabacionArticulo::LimiteDeposito &d, const Recordset &r) {
            d.stock = r.Fields(1).toDouble();
        });
}

QStringList NrosProveedorCarga(clsConexion &cn, const QString &articulo)
{
    QStringList numeros;
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT PROVART FROM RARTPROV WHERE ARTICULO = ? ORDER BY PROVART"),
            {RutinasBaseDatos::ValorTexto(articulo.trimmed())}, cn.TipoDeCursor, cn.UbicacionCursor,
            cn))
        return numeros;
    for (; !rst.Eof(); rst.MoveNext())
        numeros.append(rst.Fields(0).toString().trimmed());
    return numeros;
}

std::vector<std::pair<QString, QString>> SustitutosCarga(clsConexion &cn, const QString &articulo)
{
    std::vector<std::pair<QString, QString>> filas;
    Recordset rst;
    // The LEFT JOIN keeps a substitute that has no article row, with an empty description.
    if (!RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT SUSTITUTOS.SUSTITUTO,ARTICULO.DESCRIP FROM SUSTITUTOS LEFT JOIN "
                           "ARTICULO ON SUSTITUTOS.SUSTITUTO=ARTICULO.NUMERO WHERE "
                           "SUSTITUTOS.ARTICULO = ? ORDER BY SUSTITUTOS.SUSTITUTO"),
            {RutinasBaseDatos::ValorTexto(articulo.trimmed())}, cn.TipoDeCursor, cn.UbicacionCursor,
            cn))
        return filas;
    for (; !rst.Eof(); rst.MoveNext())
        filas.emplace_back(rst.Fields(0).toString().trimmed(), rst.Fields(1).toString().trimmed());
    return filas;
}

} // namespace FichasArticulo
