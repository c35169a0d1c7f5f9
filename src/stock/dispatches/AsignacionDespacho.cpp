/*
 * Gives a dispatch and lot to the movements of an article that have neither, and rebuilds its
 * stock to match. Asigno drives the work inside one transaction: it locks the article, updates the
 * items, has SaldosStock recompute the stock from them, then updates the serial numbers and the
 * article's flags and inserts the dispatch row. The order matters, because the stock is summed
 * from items that must already carry the new numbers. Any step that fails returns before the
 * commit.
 */
#include "AsignacionDespacho.h"

#include "ClsDespacho.h"
#include "ClsStock.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesRedondeo.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QMap>

#include <array>

namespace AsignacionDespacho {

namespace {

// Sizes are numbered 0 to 14, in the column names as in the array of Saldo.
constexpr int kTalles = 15;

// Builds a size column's name with a two-digit number: "CANTALLE" and 3 give "CANTALLE03".
QString talle(const char *prefijo, int n)
{
    return QString::fromLatin1(prefijo) + QString::number(n).rightJustified(2, u'0');
}

// Running totals of one stock row. The zero initialisers matter, since SaldosStock adds straight
// into an entry that the map has just created.
struct Saldo
{
    double unidades = 0;
    double bultos = 0;
    std::array<double, kTalles> talles{};
};

// A dispatch or lot as the stock table keys it.
QString enStock(const QVariant &v)
{
    const QString t = v.toString().trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// The items of the article that have neither dispatch nor lot, in one of its tables.
bool asignoSinDatos(clsConexion &cn, const QString &tabla, const Asignacion &a,
                    const QString &despacho, const QString &partida, const QString &titulo)
{
    // Both columns must be blank for an item to be touched: one with a lot but no dispatch keeps
    // what it has. The table name is joined into the text, so it must come from a literal, as the
    // callers do.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE ") + tabla +
            QStringLiteral(" SET DESPACHO=?,PARTIDA=? WHERE ARTICULO=? AND (DESPACHO IS NULL OR "
                           "DESPACHO='') AND (PARTIDA IS NULL OR PARTIDA='')"),
        {despacho, partida, RutinasBaseDatos::ValorTexto(a.articulo.trimmed())}, cn, titulo);
}

// Sets one flag of the article to "S"; the column is joined into the statement and must be a fixed
// name, never user input.
bool marcoArticulo(clsConexion &cn, const QString &columna, const QString &articulo)
{
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE ARTICULO SET ") + columna + QStringLiteral("='S' WHERE NUMERO=?"),
        {RutinasBaseDatos::ValorTexto(articulo)}, cn, QStringLiteral("Actualizando Articulo"));
}

} // namespace

QString Normalizado(const QString &numero)
{
    const QString t = numero.trimmed();
    // Starts true, so an empty text counts as all zeros: "" and "000" both give the no-data
    // number, while "0012" stays as typed.
    bool ceros = true;
    for (const QChar c : t)
        ceros = ceros && c == u'0';
    return ceros ? QString::fromLatin1(ClsDespacho::kSinDato) : t;
}

bool SaldosStock(clsConexion &cn, const QString &articulo)
{
    const QString art = articulo.trimmed();
    // SIGNO turns each quantity into an entry or an exit, so a plain sum is the balance.
    QString sumas = QStringLiteral("SUM(PIEZAS*SIGNO) AS BULTOS,SUM(UNIDADES*SIGNO) AS CANTIDAD");
    for (int n = 0; n < kTalles; ++n)
        sumas += QStringLiteral(",SUM(") + talle("CANTALLE", n) + QStringLiteral("*SIGNO) AS ") +
                 talle("CANTIDADT", n);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ARTICULO,REGISTRO,DESPACHO,PARTIDA,") + sumas +
            QStringLiteral(" FROM ITITEMS WHERE ARTICULO=? GROUP BY ARTICULO,REGISTRO,DESPACHO,"
                           "PARTIDA ORDER BY ARTICULO,REGISTRO,DESPACHO,PARTIDA"),
        {RutinasBaseDatos::ValorTexto(art)}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    const qint16 cantidades = DatosGenerales.DecimalCantidades;
    const qint16 bultos = DatosGenerales.DecimalBultos;
    const auto redondeo = RutinasGenerales::RedondeoDecimales;
    // An empty and a NULL dispatch of one deposit are the same stock row.
    QMap<QStringList, Saldo> saldos;
    for (; !rst.Eof(); rst.MoveNext()) {
        Saldo grupo;
        // Rounding to the configured decimals removes the binary residue of sums of doubles;
        // without it the comparisons with 0 below could miss a balance that is really nil.
        grupo.unidades = redondeo(rst.Fields(QStringLiteral("CANTIDAD")).toDouble(), cantidades);
        grupo.bultos = redondeo(rst.Fields(QStringLiteral("BULTOS")).toDouble(), bultos);
        // A group without units or packages is dropped along with its sizes.
        if (grupo.unidades == 0 && grupo.bultos == 0)
            continue;
        // Groups that SQL keeps apart, such as a NULL and an empty dispatch, meet here under the
        // same key "0" and are added up.
        Saldo &s = saldos[{rst.Texto(QStringLiteral("REGISTRO")).trimmed(),
                           enStock(rst.Fields(QStringLiteral("DESPACHO"))),
                           enStock(rst.Fields(QStringLiteral("PARTIDA")))}];
        s.unidades = redondeo(s.unidades + grupo.unidades, cantidades);
        s.bultos = redondeo(s.bultos + grupo.bultos, bultos);
        for (int n = 0; n < kTalles; ++n) {
            auto &t = s.talles[static_cast<std::size_t>(n)];
            t = redondeo(t + rst.Fields(talle("CANTIDADT", n)).toDouble(), cantidades);
        }
    }
    // The old rows go before the new ones are inserted, which also clears combinations the items
    // no longer have. With no balance left, the article ends without stock rows.
    if (!RutinasBaseDatos::EjecutoSentencia(
            cn.DeleteFrom + QStringLiteral(" STOCK WHERE ARTICULO=?"),
            {RutinasBaseDatos::ValorTexto(art)}, cn, QStringLiteral("Eliminado Registros Stock")))
        return false;
    for (auto s = saldos.cbegin(); s != saldos.cend(); ++s) {
        // Tested again after merging: a NULL group of 5 units and an empty one of -5 each pass the
        // first test but add up to 0.
        if (s->unidades == 0 && s->bultos == 0)
            continue;
        ClsStock fila;
        fila.setConexionActiva(cn);
        fila.setArticulo(art);
        fila.setDeposito(s.key().value(0));
        fila.setDESPACHO(s.key().value(1));
        fila.setPartida(s.key().value(2));
        fila.setUNIDADES(s->unidades);
        fila.setBULTOS(s->bultos);
        for (int n = 0; n < kTalles; ++n)
            fila.setTalle(n, s->talles[static_cast<std::size_t>(n)]);
        if (!fila.Grabar(QStringLiteral("I")))
            return false;
    }
    return true;
}

bool Asigno(clsConexion &cn, const Asignacion &a,
            const std::function<void(const QString &)> &progreso)
{
    const QString articulo = a.articulo.trimmed();
    const QString despacho = Normalizado(a.despacho);
    const QString partida = Normalizado(a.partida);
    const QString sinDato = QString::fromLatin1(ClsDespacho::kSinDato);
    // The callback is optional, and calling an empty std::function would throw. The texts are read
    // as UTF-8 because some carry accents.
    const auto paso = [&progreso](const char *texto) {
        if (progreso)
            progreso(QString::fromUtf8(texto));
    };
    Transaccion transaccion(cn);
    if (!transaccion.Iniciada())
        return false;
    // A posting of the article meanwhile waits for the stock rebuilt here.
    if (!RutinasDorsel::BloqueoArticulosDistintos({articulo}, cn,
                                                  QStringLiteral("Asignar Despacho/Partida")))
        return false;
    paso("Actualizando Despacho/Partida en Items de Stock");
    if (!asignoSinDatos(cn, QStringLiteral("ITITEMS"), a, despacho, partida,
                        QStringLiteral("Actualizando Items")))
        return false;
    // Must follow the update of the items; run earlier, it would file the balance under the blank
    // dispatch and lot.
    paso("Recalculando Saldos de Stock");
    if (!SaldosStock(cn, articulo))
        return false;
    paso("Actualizando Despacho/Partida en Números de Serie");
    if (!asignoSinDatos(cn, QStringLiteral("NROSERIE"), a, despacho, partida,
                        QStringLiteral("Actualizando NroSerie")))
        return false;
    // A flag is only ever switched on here: when just a lot is assigned, the article's dispatch
    // flag is left as it was.
    if (despacho != sinDato) {
        paso("Actualizando Despacho en Artículo");
        if (!marcoArticulo(cn, QStringLiteral("DESPACHO"), articulo))
            return false;
    }
    if (partida != sinDato) {
        paso("Actualizando Partida en Artículo");
        if (!marcoArticulo(cn, QStringLiteral("PARTIDA"), articulo))
            return false;
    }
    paso("Insertando Despacho/Partida");
    ClsDespacho fila;
    fila.setConexionActiva(cn);
    // Keyed with the same normalised numbers that were written to the items, so that the row and
    // its movements match.
    fila.setClave(articulo, despacho, partida);
    fila.setOrigen(a.origen);
    fila.setADUANA(a.aduana);
    fila.setFECENTRADA(QDate::currentDate());
    fila.setOBSER(QStringLiteral("Asignación Despacho/Partida"));
    fila.setFECHADESP(a.fechaDespacho);
    fila.setANIODESP(a.anio);
    // The commit is attempted only once the dispatch row is in.
    return fila.Grabar(QStringLiteral("I")) && transaccion.commit();
}

} // namespace AsignacionDespacho
