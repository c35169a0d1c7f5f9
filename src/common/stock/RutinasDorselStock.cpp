/*
 * Works out how many units of an article are in stock, promised or expected, and decides whether a
 * voucher row may take the quantity asked. ControloStockDisponible gathers those figures for a
 * deposit and then for the whole article, and controloStock judges each set and talks to the user.
 * The sums are SQL texts with their values collected alongside in a list, run by leoSumas and
 * turned into Cantidades by sumasDeFila. What the voucher's other rows take comes from the shared
 * ItemsComprobante, which must be filled before a check runs. A save locks its articles first and
 * reads sums in a way that leaves a failure on its connection, so it has to ask Fallo() before
 * trusting a figure.
 */
#include "RutinasDorselStock.h"

#include "ApoyoRutinas.h"
#include "AvisosDeEventos.h"
#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"

#include <array>

// Shared state of the voucher being entered. SumoCantidadOtrosItems compares a position in this
// vector with the caller's filaPropia, so entry i must be the row the caller numbers i, counting
// from 0. Entries with a blank article are skipped and can hold the place of empty rows.
std::vector<ItemComprobante> ItemsComprobante;

namespace RutinasDorsel {

namespace {

const QString kTituloControl = QStringLiteral("Control de Stock");

// The number is padded with zeros on the left and not cut when longer: prefix "CANTPEDT" with 3
// and two digits gives "CANTPEDT03".
QString numerado(const QString &prefijo, int n, int digitos)
{
    return prefijo + QString::number(n).rightJustified(digitos, QLatin1Char('0'));
}

// The deposits of a deposit argument: one code, or 2-character codes one after another.
QStringList listaDepositos(const QString &depositos)
{
    QStringList lista;
    // The length is taken before trimming, so one or two characters are a single code. Longer
    // texts are cut by position, which needs each code padded to two characters: "0102" gives 01
    // and 02, and "1 02" gives 1 and 02. Blank pairs are dropped, and a blank argument gives an
    // empty list.
    if (depositos.size() < 3) {
        if (!depositos.trimmed().isEmpty())
            lista << depositos.trimmed();
        return lista;
    }
    for (qsizetype i = 0; i < depositos.size(); i += 2) {
        const QString par = depositos.mid(i, 2).trimmed();
        if (!par.isEmpty())
            lista << par;
    }
    return lista;
}

// " AND column IN (?, ...)" over the deposits, nothing for every deposit.
QString condicionDepositos(const QString &columna, const QString &depositos, QVariantList &valores)
{
    const QStringList lista = listaDepositos(depositos);
    if (lista.isEmpty())
        return {};
    QStringList marcas;
    // Values are added in the order of their marks. The returned text must therefore go into the
    // statement after the conditions whose values are already in the list, and before those whose
    // values come later.
    for (const QString &d : lista) {
        marcas << QStringLiteral("?");
        valores << d;
    }
    return QStringLiteral(" AND ") + columna + QStringLiteral(" IN (") +
           marcas.join(QLatin1Char(',')) + QLatin1Char(')');
}

// A blank value adds no condition at all, so it means any dispatch or lot and not the rows where
// that column is blank.
QString condicionTexto(const QString &columna, const QString &valor, QVariantList &valores)
{
    if (valor.trimmed().isEmpty())
        return {};
    valores << valor.trimmed();
    return QStringLiteral(" AND ") + columna + QStringLiteral(" = ?");
}

// How a sum is read: as any read, whose failure ends the program, or as a save reads between
// its writes, whose failure leaves Fallo() set on the connection for the save to roll back.
enum class LecturaDeSumas { Fatal, EnGrabacion };

// A row of sums read as quantities; 0 for NULL. `nombres` are the row's column names.
Cantidades sumasDeFila(const Recordset &rst, const QStringList &nombres, bool sinNegativos)
{
    Cantidades c;
    // The sum is rounded before its sign is tested, and the test is made on each figure alone:
    // with sinNegativos a size at -2 becomes 0 without changing the units or the other sizes.
    const auto leo = [&](int indice) {
        const double v = ApoyoRutinas::Cantidad(rst.Fields(indice).toDouble());
        return sinNegativos && v < 0 ? 0.0 : v;
    };
    static const std::array<QString, 15> talles = [] {
        std::array<QString, 15> nombres;
        for (int n = 0; n < 15; ++n)
            nombres[static_cast<std::size_t>(n)] = numerado(QStringLiteral("T"), n, 2);
        return nombres;
    }();
    // Names are compared without regard to case because database engines may fold the case of an
    // alias that is not quoted.
    const auto es = [&nombres](qsizetype i, const QString &nombre) {
        return i < nombres.size() && nombres[i].compare(nombre, Qt::CaseInsensitive) == 0;
    };
    const auto indice = [&](const QString &nombre) -> qsizetype {
        for (qsizetype i = 0; i < nombres.size(); ++i)
            if (es(i, nombre))
                return i;
        return -1;
    };
    // Units are found by alias since their position varies: first in a sum of units alone, second
    // after the packages, third when the article leads the row. Every query read here must name a
    // column U.
    c.unidades = leo(static_cast<int>(indice(QStringLiteral("U"))));
    // The sizes follow one another as sumasTalles writes them: each is looked for where the
    // one before it ends, not by name among all the columns. A size the query does not sum
    // stays 0.
    qsizetype siguiente = 0;
    // With columns B, U, T00, T01 the walk starts at B, which is not T00, so T00 is searched by
    // name and found at 2. The next position, 3, is then T01 at the first try. In a sum of units
    // alone each search fails and the fifteen sizes keep their 0.
    for (std::size_t n = 0; n < talles.size(); ++n) {
        const qsizetype i = es(siguiente, talles[n]) ? siguiente : indice(talles[n]);
        if (i < 0)
            continue;
        c.talles[n] = leo(static_cast<int>(i));
        siguiente = i + 1;
    }
    // The package total is read and left at 0, as every caller has always received it.
    c.bultos = RedondeoBultos(0, RutinasGenerales::DecimalesDeLaEmpresa());
    return c;
}

// The names of a read's columns, taken once: each name asked of the recordset copies its
// field, and a sum of units alone (read once per posted item) would otherwise be asked fifteen
// times for sizes it does not have.
QStringList nombresDe(const Recordset &rst)
{
    QStringList nombres;
    nombres.reserve(rst.FieldCount());
    for (int i = 0; i < rst.FieldCount(); ++i)
        nombres << rst.FieldName(i);
    return nombres;
}

// The one row of sums that a query gives, read as quantities; 0 for NULL or no row.
Cantidades leoSumas(const QString &sentencia, const QVariantList &valores, bool sinNegativos,
                    clsConexion &cn = Gestion(), LecturaDeSumas lectura = LecturaDeSumas::Fatal)
{
    Recordset rst;
    const qint16 conFilas =
        lectura == LecturaDeSumas::EnGrabacion
            ? RutinasBaseDatos::LeoEnGrabacion(rst, sentencia, valores, cn, kTituloControl)
            : RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                              cn.UbicacionCursor, cn);
    // A SUM without GROUP BY gives one row even when nothing matches, holding NULL, which reads as
    // 0. No row gives the same zeros, so the figures cannot tell missing stock from a failed read;
    // a caller inside a save has to ask Fallo() on the connection.
    if (conFilas == 0)
        return {};
    return sumasDeFila(rst, nombresDe(rst), sinNegativos);
}

// "SUM(expr) AS Tnn" for the fifteen sizes.
QString sumasTalles(const std::function<QString(int)> &expresion)
{
    // The expression receives 0 to 14 and the alias follows that same number, whatever numbering
    // the table uses for its own columns. sumasDeFila relies on these aliases and on their order.
    QStringList partes;
    for (int n = 0; n < 15; ++n)
        partes << QStringLiteral("SUM(") + expresion(n) + QStringLiteral(") AS ") +
                      numerado(QStringLiteral("T"), n, 2);
    return partes.join(QStringLiteral(", "));
}

// The sums still to deliver (or receive) on the open items of `tabla`, with the condition that
// picks the items given first in `filtro` and its values in `valores`; `porArticulo`, a row of
// sums for each article, the article first.
QString sentenciaPendiente(const QString &tabla, const QString &entregado,
                           const QString &columnaDeposito, const QString &filtro,
                           const QString &depositos, const QDate &limite, bool soloPedidos,
                           QVariantList &valores, bool porArticulo = false)
{
    // The delivered columns are built from `entregado`: "REM" gives CANTPED-CANTREM for the units
    // and CANTPEDT00-CANTREMT00 for the first size. The marks stand in the order filter, deposits,
    // date, so `valores` must arrive holding just the filter's values; the rest are added here in
    // that order.
    QString sentencia =
        QStringLiteral("SELECT ") + (porArticulo ? QStringLiteral("ARTICULO, ") : QString()) +
        QStringLiteral("SUM(BULTPED-BULT") + entregado +
        QStringLiteral(") AS B, SUM(CANTPED-CANT") + entregado + QStringLiteral(") AS U, ") +
        sumasTalles([&](int n) -> QString {
            return numerado(QStringLiteral("CANTPEDT"), n, 2) + QLatin1Char('-') +
                   numerado(QStringLiteral("CANT") + entregado + QLatin1Char('T'), n, 2);
        }) +
        QStringLiteral(" FROM ") + tabla + QStringLiteral(" WHERE ") + filtro;
    if (soloPedidos)
        sentencia += QStringLiteral(" AND TIPO = 'P'");
    sentencia += condicionDepositos(columnaDeposito, depositos, valores);
    // An item counts as open by its packages, not by its units: with 10 packages ordered and 10
    // delivered it drops out of every sum, whatever its units say. Items marked as fulfilled or
    // carrying an annulling user are left out too, with NULL and blank both read as not marked.
    sentencia += QStringLiteral(" AND BULTPED > BULT") + entregado +
                 QStringLiteral(" AND (CUMPLIDO = 'N' OR CUMPLIDO = '' OR CUMPLIDO IS NULL)"
                                " AND (USRANULACION IS NULL OR USRANULACION = '')");
    // An invalid date sets no limit. With a valid one, items whose FECRECEP is NULL are left out,
    // since the comparison does not hold for them.
    if (limite.isValid()) {
        sentencia += QStringLiteral(" AND FECRECEP <= ?");
        valores << limite;
    }
    if (porArticulo)
        sentencia += QStringLiteral(" GROUP BY ARTICULO");
    return sentencia;
}

// Negative totals are read as 0, so an excess delivered does not turn into stock or demand of the
// opposite sign. The clamp acts on the total and not on each item: differences of 4 and -3 still
// give 1.
Cantidades pendiente(const QString &tabla, const QString &entregado, const QString &columnaDeposito,
                     const QString &articulo, const QString &depositos, const QDate &limite,
                     bool soloPedidos)
{
    QVariantList valores{articulo.trimmed()};
    const QString sentencia =
        sentenciaPendiente(tabla, entregado, columnaDeposito, QStringLiteral("ARTICULO = ?"),
                           depositos, limite, soloPedidos, valores);
    return leoSumas(sentencia, valores, true);
}

// Reads the settings kept for each deposit. Several deposits are added together, and a blank
// argument adds those of all the article's deposits.
double sumaDepositos(const QString &columna, const QString &articulo, const QString &depositos)
{
    QVariantList valores{articulo.trimmed()};
    const QString sentencia = QStringLiteral("SELECT SUM(") + columna +
                              QStringLiteral(") AS U FROM DEPOSITOS WHERE ARTICULO = ?") +
                              condicionDepositos(QStringLiteral("DEPOSITO"), depositos, valores);
    return leoSumas(sentencia, valores, false).unidades;
}

// The figures of one check, for a deposit or for the whole article. It is filled by position in
// the order of its fields, and five of them are plain doubles, so changing that order would swap
// figures without an error from the compiler.
struct Pasada
{
    // Placed inside the messages after "en el", so it has to read as the end of that phrase.
    QString etiqueta;
    double stock = 0;
    double aEntregar = 0; // on customer orders
    double aRecibir = 0;  // on purchase orders
    double minimo = 0;
    double demanda = 0;
};

// How a shortage is treated, shared by the deposit check and the whole article check of one row.
struct Politica
{
    QString tipo;
    // The article named in the event notice; controloKit replaces it with each component.
    QString codigo;
    bool estricta = false; // stock may not go below zero
    // "C" measures what is left against zero; other values measure it against the minimum. "N"
    // skips the control altogether unless it is strict.
    QString modo;
    // "N" asks whether to go on, "S" shows the message and refuses, and any other value shows the
    // message and accepts.
    QString opcionUsuario;
};

// Example: stock 10, to receive 5, to deliver 8 and demand 6 leave 7 available and a rest of 1.
// That passes the strict test and passes mode "C", whose limit is 0. Against a minimum of 3 it
// falls short by 2, and that 2 is the figure shown. A rest equal to the limit passes.
bool controloStock(const Pasada &p, const Politica &politica)
{
    const double disponible = ApoyoRutinas::Cantidad(p.stock + p.aRecibir - p.aEntregar);
    const double minimo = ApoyoRutinas::Cantidad(p.minimo);
    const double resto = ApoyoRutinas::Cantidad(disponible - p.demanda);
    // The strict test comes first and has no question attached, so no user option can let the
    // stock go below zero under it.
    if (resto < 0 && politica.estricta) {
        Dialogos::MsgBox(QStringLiteral("Excede Stock debajo de Cero en el ") + p.etiqueta +
                             QStringLiteral(" en: ") + QLatin1Char(' ') +
                             CantidadEnTexto(qAbs(resto)),
                         Dialogos::Icono::Critico, kTituloControl);
        return false;
    }
    const bool contraCero = politica.modo == QLatin1String("C");
    const double limite = contraCero ? 0 : minimo;
    if (resto >= limite)
        return true;
    const QString faltante = CantidadEnTexto(qAbs(ApoyoRutinas::Cantidad(limite - resto)));
    const QString mensaje = (contraCero ? QStringLiteral("Excede Stock en Cero en el ")
                                        : QStringLiteral("Excede Stock Mínimo en el ")) +
                            p.etiqueta + QStringLiteral(" en: ") + faltante;
    if (politica.opcionUsuario != QLatin1String("N")) {
        Dialogos::MsgBox(mensaje, Dialogos::Icono::Critico, kTituloControl);
        return politica.opcionUsuario != QLatin1String("S");
    }
    // No is the default answer, so pressing Enter without reading refuses the quantity.
    if (Dialogos::MsgBox(mensaje + QStringLiteral("\n\nDesea Continuar ?"),
                         Dialogos::Icono::Pregunta, kTituloControl, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    // Reached once the user has agreed to exceed the limit. Types other than "F" and "P" leave the
    // code empty, and then no notice is sent.
    const QString evento = politica.tipo == QLatin1String("F")   ? QStringLiteral("4010109")
                           : politica.tipo == QLatin1String("P") ? QStringLiteral("4050121")
                                                                 : QString();
    if (!evento.isEmpty())
        AvisosDeEventos::Aviso(evento, QStringLiteral("Artículo: ") + politica.codigo +
                                           QStringLiteral("\r\nCantidad Excedida: ") +
                                           QLatin1Char(' ') + faltante);
    return true;
}

// A kit is judged by its components, not by any stock of its own. They are read in SECUENCIA order
// and the first one refused ends the check, so that order decides which message the user meets
// first. A kit without components passes.
bool controloKit(const ClsArticulo &kit, const QString &deposito, int filaPropia, double pedida,
                 Politica politica)
{
    Recordset rst;
    clsConexion &cn = Gestion();
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT MATPRIMA, CANTIDAD FROM COMPOSIC WHERE PRODUCTO = ? ORDER BY "
                       "SECUENCIA"),
        {kit.NUMERO().trimmed()}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    const bool soloDeposito = DatosGenerales.StockSoloDepositos == QLatin1String("S");
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const QString componente = rst.Texto(QStringLiteral("MATPRIMA")).trimmed();
        const double porUnidad = rst.Fields(QStringLiteral("CANTIDAD")).toDouble();
        ClsArticulo articulo;
        articulo.setConexionActiva(cn);
        // A component that cannot be read, or that does not keep inventory, sets no limit on the
        // kit.
        if (!articulo.Leer(componente) || articulo.INVENTARIO() != QLatin1String("S"))
            continue;
        // The policy came by value, so the change stays within this check and a notice names the
        // component and not the kit.
        politica.codigo = componente;
        // Pending orders stay at 0, as they do for single articles of type "F", the one type that
        // brings a kit here. The minimum is the deposit's own, while the whole article check below
        // takes it from the article.
        Pasada enDeposito{QStringLiteral("Depósito del Artículo ") + componente,
                          SumoStockArticulo(componente, {}, {}, deposito).unidades,
                          0,
                          0,
                          SumoStockMinimo(componente, deposito),
                          ApoyoRutinas::Cantidad(
                              porUnidad * (SumoCantidadOtrosItems(QStringLiteral("D"), componente,
                                                                  deposito, {}, {}, filaPropia) +
                                           pedida))};
        if (!controloStock(enDeposito, politica))
            return false;
        if (soloDeposito)
            continue;
        Pasada total{
            QStringLiteral("Artículo ") + componente,
            SumoStockArticulo(componente, {}, {}, {}).unidades,
            0,
            0,
            articulo.STKMINIMO(),
            ApoyoRutinas::Cantidad(
                porUnidad *
                (SumoCantidadOtrosItems({}, componente, {}, {}, {}, filaPropia) + pedida))};
        if (!controloStock(total, politica))
            return false;
    }
    return true;
}

} // namespace

// With three decimals 12.500 becomes "12.5" and 12.000 becomes "12". Zeros are stripped just when
// there is a decimal point; otherwise 100 with no decimals would end up as "1". A negative setting
// counts as no decimals.
QString CantidadEnTexto(double valor)
{
    QString t = QString::number(valor, 'f', qMax<qint16>(DatosGenerales.DecimalCantidades, 0));
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

Cantidades SumoStockArticulo(const QString &articulo, const QString &despacho,
                             const QString &partida, const QString &depositos)
{
    return SumoStockArticulo(articulo, despacho, partida, depositos, Gestion());
}

namespace {

// Whether a sum reads the fifteen sizes or the units alone: a caller that keeps no sizes reads
// two sums of the seventeen.
enum class SumaDe { UnidadesYTalles, Unidades };

// A blank article gives zeros without a read. The article's value goes in first because its mark
// is already in the fixed body; dispatch, lot and deposits follow in the order they are appended.
Cantidades sumoStockDeArticulo(const QString &articulo, const QString &despacho,
                               const QString &partida, const QString &depositos, clsConexion &cn,
                               LecturaDeSumas lectura, SumaDe suma = SumaDe::UnidadesYTalles)
{
    if (articulo.trimmed().isEmpty())
        return {};
    QVariantList valores{articulo.trimmed()};
    // Every posted item sums its article's stock: the statement's body is made once.
    static const QString conTalles =
        QStringLiteral("SELECT SUM(BULTOS) AS B, SUM(UNIDADES) AS U, ") +
        sumasTalles([](int n) -> QString { return numerado(QStringLiteral("TALLE"), n, 2); }) +
        QStringLiteral(" FROM STOCK WHERE ARTICULO = ?");
    static const QString unidades =
        QStringLiteral("SELECT SUM(UNIDADES) AS U FROM STOCK WHERE ARTICULO = ?");
    // A copy, because the conditions are appended to it and the two static texts are shared by all
    // calls.
    QString sentencia = suma == SumaDe::Unidades ? unidades : conTalles;
    sentencia += condicionTexto(QStringLiteral("DESPACHO"), despacho, valores);
    sentencia += condicionTexto(QStringLiteral("PARTIDA"), partida, valores);
    sentencia += condicionDepositos(QStringLiteral("DEPOSITO"), depositos, valores);
    return leoSumas(sentencia, valores, false, cn, lectura);
}

// Works back from the present: today's stock less the signed movements issued after the date. With
// 20 in stock, a later entry of 8 and a later exit of 3, the later movements sum to 5 and the
// stock at the date was 15. Movements of the date itself are included in the result.
Cantidades sumoStockHastaFecha(const QString &articulo, const QString &despacho,
                               const QString &partida, const QString &depositos, const QDate &fecha,
                               clsConexion &cn, LecturaDeSumas lectura,
                               SumaDe suma = SumaDe::UnidadesYTalles)
{
    Cantidades c = sumoStockDeArticulo(articulo, despacho, partida, depositos, cn, lectura, suma);
    // A failed sum stops here: the next read would clear the failure the caller looks for.
    if (articulo.trimmed().isEmpty() || cn.Fallo())
        return c;
    QVariantList valores{articulo.trimmed()};
    static const QString conTalles =
        QStringLiteral("SELECT SUM(PIEZAS*SIGNO) AS B, SUM(UNIDADES*SIGNO) AS U, ") +
        sumasTalles([](int n) -> QString {
            return numerado(QStringLiteral("CANTALLE"), n, 2) + QStringLiteral("*SIGNO");
        }) +
        QStringLiteral(" FROM ITITEMS WHERE ARTICULO = ?");
    static const QString unidades =
        QStringLiteral("SELECT SUM(UNIDADES*SIGNO) AS U FROM ITITEMS WHERE ARTICULO = ?");
    QString sentencia = suma == SumaDe::Unidades ? unidades : conTalles;
    sentencia += condicionTexto(QStringLiteral("DESPACHO"), despacho, valores);
    sentencia += condicionTexto(QStringLiteral("PARTIDA"), partida, valores);
    // In ITITEMS the deposit is matched on REGISTRO, where STOCK uses DEPOSITO.
    sentencia += condicionDepositos(QStringLiteral("REGISTRO"), depositos, valores);
    sentencia += QStringLiteral(" AND FECEMISION > ?");
    valores << fecha;
    // Negatives must be kept here. With 2 in stock and a later exit of 5 the later sum is -5 and
    // the result 7; reading it as 0 would lose that exit. This second read can fail too, so a save
    // asks Fallo() again before using the result.
    const Cantidades posteriores = leoSumas(sentencia, valores, false, cn, lectura);
    c.unidades = ApoyoRutinas::Cantidad(c.unidades - posteriores.unidades);
    for (std::size_t n = 0; n < c.talles.size(); ++n)
        c.talles[n] = ApoyoRutinas::Cantidad(c.talles[n] - posteriores.talles[n]);
    return c;
}

} // namespace

// Takes a connection but still reads as fatal: a failure ends the program and is not left for the
// caller to roll back. Between a save's writes, SumoUnidadesStock and the SumoStockAFecha that
// takes a connection are the ones that leave it to the caller.
Cantidades SumoStockArticulo(const QString &articulo, const QString &despacho,
                             const QString &partida, const QString &depositos, clsConexion &cn)
{
    return sumoStockDeArticulo(articulo, despacho, partida, depositos, cn, LecturaDeSumas::Fatal);
}

// Adds every deposit, dispatch and lot of the article. A return of 0 may also follow a failed
// read, so the save checks Fallo() on `cn` before using it.
double SumoUnidadesStock(const QString &articulo, clsConexion &cn)
{
    if (articulo.trimmed().isEmpty())
        return 0;
    return leoSumas(QStringLiteral("SELECT SUM(UNIDADES) AS U FROM STOCK WHERE ARTICULO = ?"),
                    {articulo.trimmed()}, false, cn, LecturaDeSumas::EnGrabacion)
        .unidades;
}

Cantidades SumoStockAFecha(const QString &articulo, const QString &despacho, const QString &partida,
                           const QString &depositos, const QDate &fecha)
{
    return sumoStockHastaFecha(articulo, despacho, partida, depositos, fecha, Gestion(),
                               LecturaDeSumas::Fatal);
}

// The connection is not the sole difference from the overload without it: here a failure is left
// in Fallo() and the caller must look for it.
Cantidades SumoStockAFecha(const QString &articulo, const QString &despacho, const QString &partida,
                           const QString &depositos, const QDate &fecha, clsConexion &cn)
{
    return sumoStockHastaFecha(articulo, despacho, partida, depositos, fecha, cn,
                               LecturaDeSumas::EnGrabacion);
}

double SumoUnidadesAFecha(const QString &articulo, const QString &despacho, const QString &partida,
                          const QString &depositos, const QDate &fecha)
{
    return sumoStockHastaFecha(articulo, despacho, partida, depositos, fecha, Gestion(),
                               LecturaDeSumas::Fatal, SumaDe::Unidades)
        .unidades;
}

// The date's mark lies in the select list, so this must be called before the values of the outer
// query's WHERE are added. The column name is put into the text twice as it stands, and it has to
// be a column of the outer query. UnidadesAFecha reads the two aliases back.
QString ColumnasUnidadesAFecha(const QString &columnaArticulo, const QDate &fecha,
                               QVariantList &valores)
{
    valores << fecha;
    // Compared as stored, so that each engine finds the rows by its index of the code.
    return QStringLiteral("(SELECT SUM(STOCK.UNIDADES) FROM STOCK WHERE STOCK.ARTICULO = ") +
           columnaArticulo +
           QStringLiteral(") AS UNIDADESSTOCK, (SELECT SUM(ITITEMS.UNIDADES*ITITEMS.SIGNO) FROM "
                          "ITITEMS WHERE ITITEMS.ARTICULO = ") +
           columnaArticulo + QStringLiteral(" AND ITITEMS.FECEMISION > ?) AS UNIDADESPOSTERIORES");
}

// The row must come from a query built with ColumnasUnidadesAFecha for the same date. The date
// given here serves just the codes summed on their own, so a different one would mix two dates in
// one listing.
double UnidadesAFecha(const Recordset &rst, const QString &articulo, const QDate &fecha)
{
    // A code stored with blanks around it names rows by its trimmed code, which the sums of the
    // row did not compare: it is summed on its own, as is a blank code (no stock at all).
    if (articulo.isEmpty() || articulo.trimmed().size() != articulo.size())
        return SumoUnidadesAFecha(articulo, {}, {}, {}, fecha);
    using ApoyoRutinas::Cantidad;
    // Each sum is rounded before the subtraction and the difference again after it, as
    // sumoStockHastaFecha does, so both ways give the same figure. Articles without stock or later
    // movements give NULL, read as 0.
    return Cantidad(Cantidad(rst.Fields(QStringLiteral("UNIDADESSTOCK")).toDouble()) -
                    Cantidad(rst.Fields(QStringLiteral("UNIDADESPOSTERIORES")).toDouble()));
}

// Codes are compared as given, so callers trim them first. Reading in NUMERO order helps saves
// that share articles to take their locks in the same sequence, which lowers the chance of a
// deadlock. A code with no row is not reported: true means that the read did not fail, not that
// every article exists.
bool BloqueoArticulos(const QStringList &articulos, const QString &columnas, Recordset &rst,
                      clsConexion &cn, const QString &titulo)
{
    // An empty IN list is not valid SQL in most engines; with nothing to lock, `rst` is left as it
    // came.
    if (articulos.isEmpty())
        return true;
    QStringList marcas;
    QVariantList valores;
    for (const QString &articulo : articulos) {
        marcas << QStringLiteral("?");
        valores << articulo;
    }
    RutinasBaseDatos::LeoEnGrabacion(
        rst,
        QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ARTICULO WHERE NUMERO IN (") +
            marcas.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY NUMERO") +
            Dialecto::Bloqueando(cn.TipoDeBase),
        valores, cn, titulo);
    return !cn.Fallo();
}

namespace {

// The codes as the lock takes them: trimmed, blanks and repeats left out.
QStringList distintos(QStringList articulos)
{
    // Trimming comes first so that " A1" and "A1" become one code and blank texts become empty and
    // are removed. Codes that differ in case both stay, and the IN still gives each row once.
    for (QString &articulo : articulos)
        articulo = articulo.trimmed();
    articulos.removeAll(QString());
    articulos.removeDuplicates();
    return articulos;
}

// The lock of BloqueoArticulosDistintos reading `columnas`, its rows kept by the connection to
// answer the keyed read `lectura` of the same columns.
bool bloqueoRetenido(QStringList articulos, clsConexion &cn, const QString &titulo,
                     const QString &columnas, const QString &lectura)
{
    // Without a locking clause for the engine nothing is read or kept, and the result is still
    // true.
    if (Dialecto::Bloqueando(cn.TipoDeBase).isEmpty())
        return true;
    Recordset rst;
    if (!BloqueoArticulos(distintos(std::move(articulos)), columnas, rst, cn, titulo))
        return false;
    // The rows are kept under the text of `lectura`, so `columnas` must be the columns that
    // statement selects. Changing one of the pair without the other would answer that read with
    // the wrong fields.
    cn.RetengoBloqueadas(lectura, rst);
    return true;
}

} // namespace

// Reads just the code, for callers that need the lock and not the article's data; nothing is kept
// on the connection.
bool BloqueoArticulosDistintos(QStringList articulos, clsConexion &cn, const QString &titulo)
{
    if (Dialecto::Bloqueando(cn.TipoDeBase).isEmpty())
        return true;
    Recordset rst;
    return BloqueoArticulos(distintos(std::move(articulos)), QStringLiteral("NUMERO"), rst, cn,
                            titulo);
}

bool BloqueoArticulosDeVenta(QStringList articulos, clsConexion &cn, const QString &titulo)
{
    return bloqueoRetenido(std::move(articulos), cn, titulo, ClsArticulo::ColumnasDeVenta(),
                           ClsArticulo::LecturaDeVenta());
}

bool BloqueoArticulosDeStock(QStringList articulos, clsConexion &cn, const QString &titulo)
{
    return bloqueoRetenido(std::move(articulos), cn, titulo, ClsArticulo::ColumnasParaStock(),
                           ClsArticulo::LecturaParaStock());
}

// Unlike the other locking functions it also reads on engines without a locking clause, because
// the caller needs the rows themselves. The map is emptied before the read, so after a failure it
// holds nothing from an earlier call. Columns given by the caller must include NUMERO, which
// supplies the key.
bool LeoArticulosParaStock(QStringList articulos, clsConexion &cn, const QString &titulo,
                           ArticulosParaStock &leidos, const QString &columnas)
{
    leidos.clear();
    Recordset rst;
    if (!BloqueoArticulos(distintos(std::move(articulos)),
                          columnas.isEmpty() ? ClsArticulo::ColumnasParaStock() : columnas, rst, cn,
                          titulo))
        return false;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        // The key is the trimmed code with its case folded. ArticulosDeFilas::De builds its key in
        // the same way, and the two must stay alike or the articles read here would not be found.
        ClsArticulo &articulo =
            leidos.try_emplace(Dialecto::SinCaso(rst.Texto(QStringLiteral("NUMERO")).trimmed()))
                .first->second;
        articulo.setConexionActiva(cn);
        articulo.LeerDeRecordset(rst);
    }
    return true;
}

bool ArticulosDeFilas::Leo(const QStringList &articulos, const QString &titulo,
                           const QString &columnas)
{
    // Forgetting what was handed out lets each article of the new read be given once more.
    m_tomados.clear();
    return LeoArticulosParaStock(articulos, m_cn, titulo, m_leidos, columnas);
}

// The first row that asks for an article gets the copy read by Leo. A later row of the same
// article, or one that Leo did not find, gets a new read, so it does not work on figures taken
// before the earlier row was posted. The result is null when that read finds nothing.
ClsArticulo *ArticulosDeFilas::De(const QString &articulo)
{
    const QString clave = Dialecto::SinCaso(articulo.trimmed());
    const auto leido = m_leidos.find(clave);
    const bool primero = leido != m_leidos.end() && !m_tomados.contains(clave);
    m_tomados.insert(clave);
    if (primero)
        return &leido->second;
    // One object serves all the repeated reads, and emplace destroys the previous one. A pointer
    // obtained from a repeated read is therefore valid until the next repeated read.
    m_releido.emplace();
    m_releido->setConexionActiva(m_cn);
    return (*m_releido.*m_releo)(articulo) ? &*m_releido : nullptr;
}

// Counts rows of TIPO 'P' and matches the deposits on DEPSALIDA, the side the goods leave from.
Cantidades SumoPendientePedidos(const QString &articulo, const QString &depositos,
                                const QDate &limite)
{
    return pendiente(QStringLiteral("PDITEMS"), QStringLiteral("REM"), QStringLiteral("DEPSALIDA"),
                     articulo, depositos, limite, true);
}

// Gives in one query what SumoPendientePedidos gives per article, without a date limit. Articles
// with nothing open have no entry, so a caller must take a missing key as zero. The range's values
// enter the list before those of the deposits, as their marks do in the statement.
std::map<QString, Cantidades> SumoPendientePedidosPorArticulo(const QString &desde,
                                                              const QString &hasta,
                                                              const QString &depositos)
{
    QVariantList valores;
    const QString rango = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("ARTICULO"), desde, hasta,
                                                           QStringLiteral(" WHERE"), valores);
    // The range comes as a further condition of a WHERE that has one already.
    const QString sentencia = sentenciaPendiente(
        QStringLiteral("PDITEMS"), QStringLiteral("REM"), QStringLiteral("DEPSALIDA"),
        QStringLiteral("1 = 1") + rango, depositos, {}, true, valores, true);
    std::map<QString, Cantidades> sumas;
    Recordset rst;
    clsConexion &cn = Gestion();
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor, cn.UbicacionCursor,
                                    cn);
    const QStringList nombres = nombresDe(rst);
    // Column 0 is the article, which the grouped statement puts first; its code is trimmed, so
    // look-ups need the trimmed code as well.
    for (; !rst.Eof(); rst.MoveNext())
        sumas[rst.Fields(0).toString().trimmed()] = sumasDeFila(rst, nombres, true);
    return sumas;
}

// Purchase items count whatever their TIPO, and the deposits are matched on DEPENTRADA, where the
// goods come in.
Cantidades SumoPendienteCompras(const QString &articulo, const QString &depositos,
                                const QDate &limite)
{
    return pendiente(QStringLiteral("OCITEMS"), QStringLiteral("REC"), QStringLiteral("DEPENTRADA"),
                     articulo, depositos, limite, false);
}

// Open here is judged by units, APRODUCIR above UTILIZADO, and not by packages as in the order
// sums. The size columns count from 1, so n = 0 gives AUTILT1-UTILIT1 under the alias T00. Rows
// with ITEM '0000' and rows with a closing date are left out.
Cantidades SumoPendienteProduccion(const QString &articulo, const QString &depositos)
{
    QVariantList valores{articulo.trimmed()};
    const QString sentencia =
        QStringLiteral("SELECT SUM(APRODUCIR-UTILIZADO) AS U, ") +
        sumasTalles(
            [](int n) -> QString { return QStringLiteral("AUTILT%1-UTILIT%1").arg(n + 1); }) +
        QStringLiteral(" FROM ORDPROD WHERE ARTICULO = ?") +
        condicionDepositos(QStringLiteral("DEPOSITO"), depositos, valores) +
        QStringLiteral(" AND ITEM <> '0000' AND FECCIERRE IS NULL AND APRODUCIR > UTILIZADO");
    return leoSumas(sentencia, valores, true);
}

// This is the minimum set on the deposits, separate from the article's own STKMINIMO that the
// whole article check uses.
double SumoStockMinimo(const QString &articulo, const QString &depositos)
{
    return sumaDepositos(QStringLiteral("STKMINIMO"), articulo, depositos);
}

double SumoStockMaximo(const QString &articulo, const QString &depositos)
{
    return sumaDepositos(QStringLiteral("STKMAXIMO"), articulo, depositos);
}

// Mode "P" matches article, deposit, dispatch and lot, "D" article and deposit, and any other the
// article alone. With A1 at deposit 01 for 4 in row 0, A1 at 02 for 5 in row 1 and row 2 being
// edited, "D" for deposit 01 gives 4 and a blank mode gives 9. The edited row is left out because
// its new quantity reaches the check separately.
double SumoCantidadOtrosItems(const QString &modo, const QString &articulo, const QString &deposito,
                              const QString &despacho, const QString &partida, int filaPropia)
{
    const auto clave = [&modo](const QString &a, const QString &d, const QString &de,
                               const QString &p) -> QString {
        if (modo == QLatin1String("P"))
            return a.trimmed() + d.trimmed() + de.trimmed() + p.trimmed();
        if (modo == QLatin1String("D"))
            return a.trimmed() + d.trimmed();
        return a.trimmed();
    };
    const QString buscada = clave(articulo, deposito, despacho, partida);
    double suma = 0;
    for (std::size_t i = 0; i < ItemsComprobante.size(); ++i) {
        const ItemComprobante &fila = ItemsComprobante[i];
        if (fila.articulo.trimmed().isEmpty() || static_cast<int>(i) == filaPropia)
            continue;
        if (clave(fila.articulo, fila.deposito, fila.despacho, fila.partida) == buscada)
            suma += fila.cantidad;
    }
    return ApoyoRutinas::Cantidad(suma);
}

// Runs from the cheapest decision to the dearest: mode, kit, inventory, deposit, whole article.
// Dispatch and lot take no part in it. True means that the row may go on, be it for enough stock,
// for no control being due or for the user agreeing to exceed it.
bool ControloStockDisponible(const QString &tipo, const ClsArticulo &articulo,
                             const QString &deposito, const QString & /*despacho*/,
                             const QString & /*partida*/, int filaPropia, double pedida,
                             const QString &controlEstricto, const QString &modo,
                             const QString &sinStockNegativo, const QString &opcionUsuario)
{
    // Either setting alone makes the control strict, and a strict control runs even in mode "N".
    const bool estricta =
        controlEstricto == QLatin1String("S") || sinStockNegativo == QLatin1String("S");
    if (modo == QLatin1String("N") && !estricta)
        return true;
    const QString codigo = articulo.NUMERO().trimmed();
    Politica politica{tipo, codigo, estricta, modo, opcionUsuario};
    // Tested before INVENTARIO, so a kit is checked by its components even when it keeps no
    // inventory itself. In types other than "F" a kit follows the path of a single article.
    if (articulo.KIT() == QLatin1String("S") && tipo == QLatin1String("F"))
        return controloKit(articulo, deposito, filaPropia, pedida, politica);
    if (articulo.INVENTARIO() != QLatin1String("S"))
        return true;

    // Types "F" and "M" add what the voucher's other rows take; "P" and "C" count open customer
    // and purchase orders instead. For type "F" with 4 in other rows and 3 asked, the demand is 7
    // and the pending figures are 0. Any other type weighs the quantity asked against the stock
    // alone.
    const bool cuentaOtras = tipo == QLatin1String("F") || tipo == QLatin1String("M");
    const bool cuentaPendientes = tipo == QLatin1String("P") || tipo == QLatin1String("C");
    const auto pasada = [&](const QString &etiqueta, const QString &modoOtras,
                            const QString &depositos, double minimo) {
        const double otras =
            cuentaOtras ? SumoCantidadOtrosItems(modoOtras, codigo, depositos, {}, {}, filaPropia)
                        : 0;
        return Pasada{etiqueta,
                      SumoStockArticulo(codigo, {}, {}, depositos).unidades,
                      cuentaPendientes ? SumoPendientePedidos(codigo, depositos).unidades : 0,
                      cuentaPendientes ? SumoPendienteCompras(codigo, depositos).unidades : 0,
                      minimo,
                      ApoyoRutinas::Cantidad(otras + pedida)};
    };
    // The deposit is checked first, and a refusal there ends the control without a second message.
    // When the user agrees to exceed it, the whole article check still runs and may ask again.
    if (!controloStock(pasada(QStringLiteral("Depósito del Artículo ") + codigo,
                              QStringLiteral("D"), deposito, SumoStockMinimo(codigo, deposito)),
                       politica))
        return false;
    if (DatosGenerales.StockSoloDepositos == QLatin1String("S"))
        return true;
    // Blank deposits make the sums cover all of them, and the blank mode makes the other rows
    // count by article alone.
    return controloStock(pasada(QStringLiteral("Artículo ") + codigo, {}, {}, articulo.STKMINIMO()),
                         politica);
}

} // namespace RutinasDorsel

namespace Modificaciones {

double SumoUnidadesArticulo(const QString &articulo)
{
    return RutinasDorsel::SumoStockArticulo(articulo, {}, {}, {}).unidades;
}

// Takes the first two characters, so a text that goes on after the code still names a single
// deposit. A blank one sums every deposit.
double SumoUnidadesDeposito(const QString &articulo, const QString &deposito)
{
    return RutinasDorsel::SumoStockArticulo(articulo, {}, {}, deposito.left(2)).unidades;
}

// Covers every deposit and gives 0 when more was received than ordered in total.
double SumoPendienteOrdenesCompra(const QString &articulo)
{
    return RutinasDorsel::SumoPendienteCompras(articulo, {}).unidades;
}

} // namespace Modificaciones
