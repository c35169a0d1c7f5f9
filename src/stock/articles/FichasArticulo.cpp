/*
 * Reads one article's prices, deposits, supplier numbers and substitutes into plain rows, and does
 * the price and stock arithmetic. A catalogue function builds the rows with code and name, and the
 * matching load function then clears their figures and fills them by code, so the catalogue has to
 * come first. The size labels are needed before the deposits, because they decide which sizes of
 * the order quantities are kept. Rows that a save later rewrites go through FilasHijas objects,
 * which remember what was read.
 */
#include "FichasArticulo.h"

#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <cmath>

namespace FichasArticulo {

namespace {

// The detail rows of a coded-table family, in key order, each with its code (characters 6 and
// 7 of the key) and its FUNCION padded to 100 characters.
template <class Fila> void familia(clsConexion &cn, const char *clave, Fila fila)
{
    Recordset rst;
    const QString desde = QString::fromLatin1(clave);
    // The range ends at the key with its last character turned into '2': "SI201" reads from
    // "SI201" up to but not including "SI202". This holds only for a key that ends in '1'.
    const QString hasta = desde.left(desde.size() - 1) + QLatin1Char('2');
    if (!RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE >= ? AND CLAVE < ? "
                           "ORDER BY CLAVE"),
            {desde, hasta}, cn.TipoDeCursor, cn.UbicacionCursor, cn))
        return;
    // Positions count from zero, so mid(5, 2) is the code right after the five characters of the
    // family key. The padding lets callers cut FUNCION at fixed positions and get blanks when the
    // stored text is short.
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
        // FUNCION has a fixed layout, counted from zero: name in 0 to 14, currency letter at 16,
        // tax letter at 18.
        l.moneda = funcion.mid(16, 1);
        l.incluyeImpuestos = funcion.mid(18, 1);
        l.vigencia = Vigencia(funcion);
        listas.push_back(l);
    });
    return listas;
}

QString Vigencia(const QString &funcion)
{
    // Cuts eight characters and puts the slashes in, without checking that they form a date:
    // "01032024" becomes "01/03/2024".
    const auto fecha = [&funcion](int desde) -> QString {
        const QString f = funcion.mid(desde, 8);
        return f.mid(0, 2) + QLatin1Char('/') + f.mid(2, 2) + QLatin1Char('/') + f.mid(4, 4);
    };
    QString texto;
    if (!funcion.mid(20, 8).trimmed().isEmpty())
        texto = QStringLiteral("Desde ") + fecha(20);
    if (!funcion.mid(30, 8).trimmed().isEmpty())
        texto += QStringLiteral(" al ") + fecha(30);
    return texto;
}

void ListasCarga(clsConexion &cn, const QString &articulo,
                 std::vector<GrabacionArticulo::PrecioLista> &listas, FilasHijas &leidas)
{
    // The rows may still hold another article's figures, and the loop below does not touch a list
    // without a stored price.
    for (GrabacionArticulo::PrecioLista &l : listas) {
        l.fecha.clear();
        l.precio = l.precioLeido = 0;
    }
    leidas.Leo(cn, {articulo.trimmed(), QStringLiteral("0")});
    for (const FilasHijas::Fila &f : leidas.Leidas())
        for (GrabacionArticulo::PrecioLista &l : listas)
            if (l.lista == f.value(0).toString()) {
                // Columns follow the order declared in FilasListas: 0 is the list, 3 the price and
                // 4 its date. The second copy of the price lets ListasGraba tell whether the price
                // was changed.
                l.precio = l.precioLeido = f.value(3).toDouble();
                const QDate fecha = f.value(4).toDate();
                l.fecha = FormatoFecha::Texto(fecha);
            }
}

double CotizacionDelDia(const QDate &dia)
{
    double primera = 0;
    double segunda = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(dia.toString(QStringLiteral("yyyyMMdd")), primera, segunda,
                                        funcion);
    // A rate of 1 lets PrecioContrario leave the price as it is, apart from rounding.
    return primera == 0 ? 1 : primera;
}

double PrecioContrario(double precio, const QString &moneda, double cotizacion)
{
    // With a rate of 350, a price of 10 in "E" gives 3500, and 3500 in any other currency letter
    // gives 10. Only the division replaces a rate of 0 by 1.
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
                    std::vector<GrabacionArticulo::LimiteDeposito> &depositos,
                    const QStringList &etiquetas, FilasHijas *leidos)
{
    for (GrabacionArticulo::LimiteDeposito &d : depositos) {
        d.minimo = d.maximo = 0;
        d.stock = d.comprometido = d.pendiente = d.reservado = {};
    }
    const QVariantList valor{RutinasBaseDatos::ValorTexto(articulo.trimmed())};
    // Runs one grouped query and hands each row to the deposit of the same code. The article is
    // the only bound value, so a sentence passed here must have exactly one question mark.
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
    // The sums of one quantity by deposit: column 1 the total, columns 2 to 16 the sizes.
    const auto sumas = [](const char *deposito, const char *total, auto talle, const char *tabla,
                          const QString &condicion) -> QString {
        // For the stock this builds SELECT DEPOSITO,SUM(UNIDADES),SUM(TALLE00) and so on to
        // SUM(TALLE14). tomo reads the columns by position, so their order must stay. condicion
        // follows the article test directly and has to be empty or begin with " AND".
        QString s =
            QStringLiteral("SELECT %1,SUM(%2)").arg(QLatin1String(deposito), QLatin1String(total));
        for (int n = 0; n < 15; ++n)
            s += QStringLiteral(",SUM(") + talle(n) + QLatin1Char(')');
        return s + QStringLiteral(" FROM %1 WHERE ARTICULO = ?%2 GROUP BY %3")
                       .arg(QLatin1String(tabla), condicion, QLatin1String(deposito));
    };
    const auto dos = [](const char *prefijo, int n) -> QString {
        // Size columns built here run from 00 to 14, so "TALLE" and 3 give TALLE03. The production
        // orders number theirs from 1 without a leading zero and build their names apart.
        return QLatin1String(prefijo) + QString::number(n).rightJustified(2, QLatin1Char('0'));
    };
    const auto cifras = qint16(DatosGenerales.DecimalCantidades);
    // Stock as stored; the orders' figures rounded, with no size beyond the curve's labels.
    const auto tomo = [&](Cantidades &c, const Recordset &r, bool redondeo) {
        const auto cantidad = [&](int columna) {
            const double v = r.Fields(columna).toDouble();
            return redondeo ? RutinasGenerales::RedondeoDecimales(v, cifras) : v;
        };
        // The total comes from its own column and is not added up from the sizes, so it still
        // counts units of sizes that are set to 0 below.
        c.unidades = cantidad(1);
        for (int n = 0; n < 15; ++n)
            c.talles[std::size_t(n)] =
                !redondeo || (n < etiquetas.size() && !etiquetas.at(n).trimmed().isEmpty())
                    ? cantidad(2 + n)
                    : 0;
    };
    leo(sumas("DEPOSITO", "UNIDADES", [&](int n) -> QString { return dos("TALLE", n); }, "STOCK",
              {}),
        [&](GrabacionArticulo::LimiteDeposito &d, const Recordset &r) { tomo(d.stock, r, false); });
    // Serves when the caller gives no leidos: the limits are read all the same and the remembered
    // rows are dropped on return.
    FilasHijas limites = GrabacionArticulo::FilasDepositos();
    FilasHijas &leidas = leidos ? *leidos : limites;
    leidas.Leo(cn, {articulo.trimmed()});
    for (const FilasHijas::Fila &f : leidas.Leidas())
        for (GrabacionArticulo::LimiteDeposito &d : depositos)
            if (d.deposito == f.value(0).toString()) {
                d.minimo = f.value(1).toDouble();
                d.maximo = f.value(2).toDouble();
            }
    // Open order lines: not fulfilled and not cancelled.
    const QString abierto =
        QStringLiteral(" AND (CUMPLIDO = 'N' OR CUMPLIDO = '' OR CUMPLIDO IS NULL) AND "
                       "(USRANULACION IS NULL OR USRANULACION = '')");
    // Still to deliver on customer orders ("REM") or to receive on purchase orders ("REC").
    const auto pedidos = [&](const char *deposito, const char *hecho, const char *tabla,
                             const QString &condicion,
                             Cantidades GrabacionArticulo::LimiteDeposito::*destino) {
        const QString h = QLatin1String(hecho);
        // For "REM" the total is CANTPED-CANTREM and the first size CANTPEDT00-CANTREMT00, on
        // lines where BULTPED is above BULTREM. The joined byte array is a temporary that lives
        // until the whole statement ends, so its pointer stays valid while sumas copies the text.
        leo(sumas(
                deposito, QByteArray("CANTPED-CANT" + QByteArray(hecho)).constData(),
                [&](int n) -> QString {
                    return dos("CANTPEDT", n) + QStringLiteral("-CANT") + h + dos("T", n);
                },
                tabla, QStringLiteral(" AND BULTPED > BULT") + h + condicion + abierto),
            [&](GrabacionArticulo::LimiteDeposito &d, const Recordset &r) {
                tomo(d.*destino, r, true);
            });
    };
    pedidos("DEPSALIDA", "REM", "PDITEMS", QStringLiteral(" AND TIPO = 'P'"),
            &GrabacionArticulo::LimiteDeposito::comprometido);
    pedidos("DEPENTRADA", "REC", "OCITEMS", {}, &GrabacionArticulo::LimiteDeposito::pendiente);
    // Components of open production orders; line "0000" is the order's own product.
    leo(sumas(
            "DEPOSITO", "APRODUCIR-UTILIZADO",
            [](int n) -> QString { return QStringLiteral("AUTILT%1-UTILIT%1").arg(n + 1); },
            "ORDPROD",
            QStringLiteral(" AND ITEM <> '0000' AND FECCIERRE IS NULL AND APRODUCIR > UTILIZADO")),
        [&](GrabacionArticulo::LimiteDeposito &d, const Recordset &r) {
            tomo(d.reservado, r, true);
        });
}

std::optional<QStringList> EtiquetasTalle(const QString &curva)
{
    // The curve is padded to five characters because the key has a fixed layout: curve "A" is
    // looked up as SI191A, four blanks and a 1.
    const QString funcion = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI191") + curva.trimmed().leftJustified(5, QLatin1Char(' ')) +
        QLatin1Char('1'));
    if (funcion.isEmpty())
        return std::nullopt;
    QStringList etiquetas;
    // Each label takes four characters, sixty in all. Cutting past the end gives an empty text, so
    // the list has fifteen entries even when FUNCION is short.
    for (int n = 0; n < 15; ++n)
        etiquetas << funcion.mid(n * 4, 4).trimmed();
    return etiquetas;
}

double Disponible(double stock, double comprometido, double reservado, int decimales)
{
    // Whole ten-thousandths subtract exactly where doubles may not: 10.3 less 0.1 and 0.2 is
    // 103000 - 1000 - 2000 = 100000, which is 10.
    const auto fijo = [](double v) { return std::llround(v * 10000); };
    return RutinasGenerales::RedondeoDecimales(
        double(fijo(stock) - fijo(comprometido) - fijo(reservado)) / 10000, qint16(decimales));
}

QStringList NrosProveedorCarga(clsConexion &cn, const QString &articulo, FilasHijas &leidos)
{
    QStringList numeros;
    leidos.Leo(cn, {articulo.trimmed()});
    for (const FilasHijas::Fila &f : leidos.Leidas())
        numeros.append(f.value(0).toString());
    return numeros;
}

std::vector<std::pair<QString, QString>> SustitutosCarga(clsConexion &cn, const QString &articulo,
                                                         FilasHijas &leidos)
{
    std::vector<std::pair<QString, QString>> filas;
    leidos.Leo(cn, {articulo.trimmed()});
    for (const FilasHijas::Fila &f : leidos.Leidas()) {
        QString descripcion;
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordset(
                rst, QStringLiteral("SELECT DESCRIP FROM ARTICULO WHERE NUMERO = ?"),
                {RutinasBaseDatos::ValorTexto(f.value(0).toString())}, cn.TipoDeCursor,
                cn.UbicacionCursor, cn))
            descripcion = rst.Fields(0).toString().trimmed();
        filas.emplace_back(f.value(0).toString(), descripcion);
    }
    return filas;
}

} // namespace FichasArticulo
