/*
 * Turns the items of the import orders in a range into accounting entry lines and writes them to a
 * file that the accounting program can import. GeneroAsiento drives it: leoOrdenes walks orders,
 * expenses and items in step, has ArmoTablaImportes work out each item's amounts, and adds one
 * contribution per format line to Renglones, which merges those with the same key. The lines are
 * then balanced, turned to positive, sorted and relieved of rounding differences, in that order,
 * since each step relies on the state the previous one leaves. ArmoArchivo builds the records in
 * memory, and comprometo puts them on disk only when complete.
 */
#include "AsientoImportacion.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ListadoAsiento.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RegistroAsiento.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasPemrinAsientos.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QVarLengthArray>
#include <QVariantList>

#include <algorithm>
#include <optional>

namespace AsientoImportacion {

namespace {

using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;

const QString kTitulo = QStringLiteral("Asiento de Ordenes de Importación");

// Trimming first means that padding already stored with a code does not count towards the twelve
// characters.
QString aDoce(const QString &texto)
{
    return RutinasPemrin::CompletoEspacios(texto.trimmed(), 12);
}

// The account, cost centre and area that a marker takes from a party, the order or the article.
struct Imputacion
{
    QString cuenta, ccosto, anegocio;
};

// Local amounts follow the rounding set for amounts, foreign ones always two decimals.
double redondeoSuma(double a, double b, bool local)
{
    return local ? RedondeoImportes(a + b) : RedondeoDosDecimales(a + b);
}

// Pads but never cuts: "42" at width 8 gives "00000042", and a text already longer stays as it is.
QString ceros(const QString &texto, int ancho)
{
    return texto.trimmed().rightJustified(ancho, QLatin1Char('0'));
}

// The entry number: the prefix and the number after it zero-padded to the six characters.
QString numeroAsiento(const QString &prefijo, const QString &numero)
{
    // With prefix "IM" and number "7" the result is "IM0007"; with no prefix it is "000007".
    return prefijo + ceros(numero, 6 - int(prefijo.size()));
}

// The number that follows: the prefix and the value after it plus one.
QString siguienteAsiento(const QString &prefijo, const QString &asiento)
{
    // Only what follows the prefix is counted up: "IM0041" gives 42 and so "IM0042".
    const qint64 valor = asiento.mid(prefijo.size()).trimmed().toLongLong() + 1;
    return numeroAsiento(prefijo, QString::number(valor));
}

// Positions of the parameter row written, the row's other positions kept as they are.
void graboPosiciones(const QString &clave, const QList<std::pair<int, QString>> &piezas)
{
    // The row is padded to 100 characters so that a position beyond its stored end exists to be
    // replaced. Positions count from 1, hence the subtraction below.
    QString funcion = RutinasPemrin::LeoFuncionTablas(clave);
    funcion = funcion.leftJustified(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : piezas)
        funcion.replace(posicion - 1, texto.size(), texto);
    RutinasPemrin::GraboFuncionTablas(clave, funcion);
}

// The order numbers asked as the run compares them: zero-padded, a blank "to" every one on.
std::pair<QString, QString> rangoOrdenes(const Parametros &p)
{
    // "25" becomes "00000025" and a blank "from" becomes "00000000". The letters of the open end
    // sort after any digits.
    return {ceros(p.desdeNumero, 8), p.hastaNumero.trimmed().isEmpty() ? QStringLiteral("zzzzzzzz")
                                                                       : ceros(p.hastaNumero, 8)};
}

// The run's chance to be stopped, asked at each order and each line: the window's events (its
// "Cancelar") are let in at the first question and then every few milliseconds, since letting
// them in costs more than making a line.
class Cancelacion
{
public:
    // Holds a reference to the caller's function, not a copy, so that function must outlive this
    // object.
    explicit Cancelacion(const std::function<bool()> &cancelo) : m_cancelo(cancelo) {}

    bool Pedida()
    {
        // The timer is invalid until first started, which makes the first question let events in.
        // It restarts after the events are handled, so the time they took is not counted in the 20
        // ms.
        if (!m_reloj.isValid() || m_reloj.elapsed() >= 20) {
            QCoreApplication::processEvents();
            m_reloj.start();
        }
        // Asked on every call, even when no events were let in. An empty function never cancels.
        return m_cancelo && m_cancelo();
    }

private:
    const std::function<bool()> &m_cancelo;
    QElapsedTimer m_reloj;
};

} // namespace

// Builds one item's amounts by position: local at p and foreign at p + 50. Positions 1 to 4 come
// from the item itself, and expense concept c goes to c + 3, so concept 2 is at 5 and concept 40
// at 43. Positions without an amount stay 0.
TablaImportes ArmoTablaImportes(const ValoresItem &item, const std::array<double, 5> &totalesBases,
                                const std::vector<GastoOrden> &gastos, double cotiz1, double cotiz2)
{
    TablaImportes t{};
    const auto pongo = [&t](int p, double local, double extranjero) {
        t[std::size_t(p)] = RedondeoImportes(local);
        t[std::size_t(p + 50)] = RedondeoDosDecimales(extranjero);
    };
    // The first rate leads to the foreign amount and both together to the local one. A total of
    // 100 with rates 1.1 and 900 gives 110 foreign and 99000 local.
    pongo(1, item.total * cotiz1 * cotiz2, item.total * cotiz1);
    pongo(2, item.calculado * cotiz1 * cotiz2, item.calculado * cotiz1);
    pongo(3, item.ingresado * cotiz1 * cotiz2, item.ingresado * cotiz1);
    // Taken from the rounded positions 2 and 3, so these must be filled first; that way the three
    // amounts agree to the last decimal.
    pongo(4, t[2] - t[3], t[52] - t[53]);
    for (const GastoOrden &g : gastos) {
        if (g.concepto < 2 || g.concepto > 40)
            continue;
        // A base other than "1" to "5" has nothing to prorate on, as in the costing.
        const int base = g.atributo.trimmed().toInt();
        // The item's share of the expense: a base of 30 out of 120 for the whole order is 0.25, so
        // an expense of 1000 puts 250 on this item. When the order's base adds up to zero the
        // share stays 0 and the expense reaches no item.
        double parte = 0;
        if (base >= 1 && base <= 5 && totalesBases[std::size_t(base - 1)] != 0)
            parte = item.bases[std::size_t(base - 1)] / totalesBases[std::size_t(base - 1)];
        pongo(g.concepto + 3, g.totalML * parte, g.totalME * parte);
    }
    return t;
}

LineaFormato LineaFormato::De(const QString &funcion)
{
    // Padded so that every fixed position exists, however short the stored row is.
    const QString f = funcion.leftJustified(100, QLatin1Char(' '));
    LineaFormato l;
    // Left untrimmed, because leoOrdenes looks at its first character for a marker.
    l.cuenta = f.left(12);
    l.lado = f.mid(15, 1);
    l.selector = f.mid(16, 2).trimmed();
    const QString porcentaje = f.mid(20, 6).trimmed();
    // A blank percentage means the whole amount, while a written 0 stays 0 and yields no line.
    l.porcentaje = porcentaje.isEmpty() ? 100 : RutinasGenerales::ConviertoNumero(porcentaje);
    return l;
}

// Gives the index of the selector's amount in the table. Blank means 1; an unknown selector gives
// 0, since indexOf answers -1, and so does one of two characters. Upper and lower case are
// different selectors.
int LineaFormato::Posicion() const
{
    if (selector.isEmpty())
        return 1;
    if (selector.size() != 1)
        return 0;
    return int(kSelectores.indexOf(selector, 0, Qt::CaseSensitive)) + 1;
}

// Lines are the same when order, side, account, cost centre and area are. With the order first,
// sorting by this key also brings each order's lines together.
QString LineaAsiento::Clave() const
{
    // Made for every amount a format line adds: the parts padded one after another in place, and
    // the text made once, of what is left trimmed.
    QVarLengthArray<QChar, 64> clave;
    // The widths add up to 45, so parts that respect them fit the 64 characters held in place
    // without a heap allocation. A longer part is not cut.
    for (const auto &[parte, ancho] : {std::pair<const QString *, qsizetype>{&orden, 8},
                                       {&lado, 1},
                                       {&cuenta, 12},
                                       {&ccosto, 12},
                                       {&anegocio, 12}}) {
        clave.append(parte->constData(), parte->size());
        for (qsizetype i = parte->size(); i < ancho; ++i)
            clave.append(QLatin1Char(' '));
    }
    // In a summarized run the order is blank on every line, so all the keys lose the same leading
    // part and remain comparable.
    return QStringView(clave.constData(), clave.size()).trimmed().toString();
}

// Any side other than "D" counts as credit.
void Sumas::Sumo(const QString &lado, double local, double extranjero)
{
    const bool debe = lado == QLatin1String("D");
    double &ml = debe ? debeML : haberML;
    double &me = debe ? debeME : haberME;
    ml = redondeoSuma(ml, local, true);
    me = redondeoSuma(me, extranjero, false);
}

// Positive when the debits exceed the credits; Balanceo and absorbo depend on this sign.
double Sumas::DiferenciaML() const
{
    return RedondeoImportes(debeML - haberML);
}

double Sumas::DiferenciaME() const
{
    return RedondeoDosDecimales(debeME - haberME);
}

// Adds a contribution to the line with its key, creating the line if there is none. The running
// sums also take the contribution, and Balanceo later reads the difference from them.
void Renglones::Agrego(const LineaAsiento &aporte, bool balancea)
{
    const QString clave = aporte.Clave();
    auto it = m_indice.find(clave);
    if (it == m_indice.end()) {
        // A new line starts at zero so that its first amount goes through the same rounded
        // addition as later ones.
        LineaAsiento nueva = aporte;
        nueva.local = 0;
        nueva.extranjero = 0;
        m_lineas.push_back(nueva);
        it = m_indice.insert(clave, m_lineas.size() - 1);
    }
    // Taken only after the possible push_back, which may move the lines in memory.
    LineaAsiento &l = m_lineas[*it];
    l.local = redondeoSuma(l.local, aporte.local, true);
    l.extranjero = redondeoSuma(l.extranjero, aporte.extranjero, false);
    // The last contribution leaves its selector and date. The selector later decides whether the
    // line may absorb rounding, and the date reaches the file in runs that are not summarized.
    l.selector = aporte.selector;
    l.fecha = aporte.fecha;
    m_sumas.Sumo(aporte.lado, aporte.local, aporte.extranjero);
    // Each balancing contribution replaces the one remembered, so the last one's line is adjusted.
    if (balancea)
        m_balanceo = clave;
}

// Puts the whole difference between debits and credits on the remembered line. It must run before
// Enderezo, which changes sides, because both the key and the sums refer to the sides as
// contributed.
void Renglones::Balanceo()
{
    // Nothing is adjusted when no contribution was marked as balancing.
    const auto it = m_indice.constFind(m_balanceo);
    if (m_balanceo.isEmpty() || it == m_indice.constEnd())
        return;
    LineaAsiento &l = m_lineas[*it];
    // A credit line takes what the debits exceed the credits by; a debit line what they fall
    // short by, so that either side balances the entry.
    const double signo = l.lado == QLatin1String("D") ? -1 : 1;
    l.local = RedondeoImportes(l.local + signo * m_sumas.DiferenciaML());
    l.extranjero = RedondeoDosDecimales(l.extranjero + signo * m_sumas.DiferenciaME());
}

// Moves negative amounts to the other side as positives, which leaves the difference between the
// sides unchanged: a debit of -50 weighs the same as a credit of 50. The index is not updated
// here; Ordeno rebuilds it.
void Renglones::Enderezo()
{
    for (LineaAsiento &l : m_lineas) {
        // The local amount decides; the foreign one counts only when the local is zero.
        const bool gira = l.local < 0 || (l.local == 0 && l.extranjero < 0);
        if (!gira)
            continue;
        l.lado = l.lado == QLatin1String("D") ? QStringLiteral("H") : QStringLiteral("D");
        if (l.local < 0) {
            l.local = -l.local;
            // Both amounts change sign with the side, whatever sign the foreign one had, so that
            // each currency keeps its difference.
            l.extranjero = -l.extranjero;
        } else {
            l.extranjero = -l.extranjero;
        }
    }
}

// Sorts by key, which makes an order's lines contiguous; AbsorboRedondeo and ArmoArchivo both
// detect a new order by comparing neighbours. Lines that came to share a key when Enderezo changed
// a side are all kept, not merged.
void Renglones::Ordeno()
{
    // Each line's key built once: the sort compares every line with many others.
    std::vector<std::pair<QString, std::size_t>> claves;
    claves.reserve(m_lineas.size());
    for (std::size_t i = 0; i < m_lineas.size(); ++i)
        claves.emplace_back(m_lineas[i].Clave(), i);
    std::sort(claves.begin(), claves.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<LineaAsiento> ordenadas;
    ordenadas.reserve(m_lineas.size());
    // Every position changes, so the index is built anew along with the sorted list.
    m_indice.clear();
    for (auto &[clave, i] : claves) {
        m_indice.insert(clave, ordenadas.size());
        ordenadas.push_back(std::move(m_lineas[i]));
    }
    m_lineas = std::move(ordenadas);
}

void Renglones::AbsorboRedondeo(bool resumido, int decimales)
{
    // Without decimals in the local amounts each rounding can move more, hence the wider limit.
    const double limite = decimales == 0 ? 100 : 10;
    // A summarized run is a single entry, so all its lines are weighed together.
    if (resumido) {
        absorbo(0, m_lineas.size(), true, limite);
        return;
    }
    std::size_t desde = 0;
    // Goes one past the last line so that the final order's group is closed too; the size test
    // comes first and keeps that step from reading beyond the end.
    for (std::size_t i = 1; i <= m_lineas.size(); ++i)
        if (i == m_lineas.size() || m_lineas[i].orden != m_lineas[desde].orden) {
            absorbo(desde, i, false, limite);
            desde = i;
        }
}

// Corrects a small rounding difference among the lines from `desde` up to but not including
// `hasta`, by changing one of them. Without a suitable line, or with too large a difference, the
// lines stay as they are.
void Renglones::absorbo(std::size_t desde, std::size_t hasta, bool resumido, double limite)
{
    Sumas sumas;
    std::optional<std::size_t> candidata;
    for (std::size_t i = desde; i < hasta; ++i) {
        const LineaAsiento &l = m_lineas[i];
        sumas.Sumo(l.lado, l.local, l.extranjero);
        // The length is tested because contains looks for a substring: an empty text would always
        // match, and a longer one could match by chance.
        if (l.selector.size() != 1 || !kAbsorben.contains(l.selector))
            continue;
        // Within one order the last suitable line is taken; in a summary the one with the largest
        // positive local amount, and the first of these on a tie.
        if (!resumido)
            candidata = i;
        else if (l.local > 0 && (!candidata || l.local > m_lineas[*candidata].local))
            candidata = i;
    }
    const double difML = sumas.DiferenciaML();
    const double difME = sumas.DiferenciaME();
    // A thousandth of the smallest unit keeps 10.00 within the limit and 10.01 beyond it.
    if (!candidata || std::abs(difML) > limite + 1e-6)
        return;
    // The limit weighs only the local difference; the foreign one is corrected along with it. If
    // debits exceed credits by 0.03, a debit line loses 0.03 and a credit line gains 0.03.
    LineaAsiento &c = m_lineas[*candidata];
    const bool debe = c.lado == QLatin1String("D");
    // A debit line gives up what the debits exceed by, a credit line takes it.
    c.local = RedondeoImportes(c.local + (debe ? -difML : difML));
    c.extranjero = RedondeoDosDecimales(c.extranjero + (debe ? -difME : difME));
}

// Adds the lines up afresh because the running sums keep the contributions as they came and do not
// follow later corrections. The differences are rounded, so comparing them with exactly zero is
// sound.
bool Renglones::Balancea() const
{
    Sumas sumas;
    for (const LineaAsiento &l : m_lineas)
        sumas.Sumo(l.lado, l.local, l.extranjero);
    return sumas.DiferenciaML() == 0 && sumas.DiferenciaME() == 0;
}

// Builds the file's records from lines already sorted by order. A summarized run is one entry;
// otherwise each order gets its own entry number. `registros` is counted up from the caller's
// value, and `escrito`, when given, is called after each line and ends the run by answering false.
bool ArmoArchivo(const Parametros &p, const std::vector<LineaAsiento> &lineas, QByteArray &datos,
                 const std::function<bool(const LineaAsiento &, const QString &asiento,
                                          const QString &codigo, const QString &numero)> &escrito,
                 int &registros, QString &ultimoAsiento)
{
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    QString asiento = numeroAsiento(p.prefijo, p.numeroAsiento);
    const QString texto = p.texto.left(50);
    std::optional<QString> ordenAnterior;
    int renglon = 0;
    for (const LineaAsiento &l : lineas) {
        // Skipped before a new entry is detected, so an order with nothing but zero lines uses up
        // no entry number.
        if (l.local == 0 && l.extranjero == 0)
            continue;
        // The first line written always opens an entry; in a summarized run no other one does.
        const bool nuevo = !ordenAnterior || (!p.resumido && l.orden != *ordenAnterior);
        if (nuevo && ordenAnterior)
            asiento = siguienteAsiento(p.prefijo, asiento);
        ordenAnterior = l.orden;
        RutinasPemrin::LineaAsiento r;
        r.Fecha = p.fechaAsiento;
        r.Asiento = asiento;
        // The source document: a summary points to the one given in the parameters, otherwise each
        // entry points to its own order.
        if (p.resumido) {
            r.Codigo = ceros(p.codigoRng, 2);
            r.Casa = ceros(p.sucRng, 4);
            r.Numero = ceros(p.numeroRng, 8);
        } else {
            r.Codigo = p.formato;
            r.Casa = DatosGenerales.Sucursal;
            r.Numero = l.orden;
        }
        r.Texto = texto;
        r.Reversion = QStringLiteral("N");
        // Line numbers restart at 1 in each entry.
        if (nuevo) {
            renglon = 0;
            // Version 3 opens each entry with its header record.
            if (p.version <= 3 && !RutinasPemrin::GraboRegistroAsiento(buffer, p.version, r))
                return false;
        }
        r.Renglon = ++renglon;
        r.Cuenta = l.cuenta;
        r.CCosto = l.ccosto;
        r.ANegocio = l.anegocio;
        r.DH = l.lado;
        r.ImpLocal = l.local;
        r.ImpExtr = l.extranjero;
        r.CodigoAsiento = r.Codigo;
        r.CasaAsiento = r.Casa;
        r.NumeroAsiento = r.Numero;
        // A summarized line may join several orders, so its movement takes the entry's date;
        // otherwise it takes the order's issue date.
        if (p.version > 5) {
            r.Cotizacion = RutinasPemrin::CotizacionImplicita(l.local, l.extranjero);
            r.FechaMov = p.resumido ? p.fechaAsiento : l.fecha;
            r.FechaMovAsiento = r.FechaMov;
            r.FAjuste = p.fechaAsiento;
            r.Origen = QStringLiteral("IM");
        }
        if (!RutinasPemrin::GraboRegistroAsiento(buffer, p.version, r))
            return false;
        // Counts lines only, not the header records of the older versions, so zero means that
        // there was nothing to post.
        ++registros;
        ultimoAsiento = asiento;
        if (escrito && !escrito(l, asiento, r.Codigo, r.Numero))
            return false;
    }
    return true;
}

namespace {

// The run's reading of the orders into the entry's lines: false when it was cancelled.
// Three statements read every order of the range in the orders' order: their expenses, the
// orders with their parties' accounts, and their items with their articles' accounts. The items,
// many to an order, are walked forward once, one row kept, and nothing else is read meanwhile
// (the connection would fetch them ahead whole).
bool leoOrdenes(const Parametros &p, const std::function<bool()> &cancelo, Renglones &renglones,
                QStringList &invalidos)
{
    clsConexion &cn = *ConexionGestion;
    Cancelacion cancelacion(cancelo);
    std::vector<LineaFormato> formato;
    {
        Recordset filas;
        // The five fixed characters and two of the format make a prefix of seven, and the line's
        // sequence follows as the next two.
        RutinasPemrin::AbroFilasTablas(filas, QStringLiteral("CLAVE, FUNCION"),
                                       QStringLiteral("SI571") + p.formato.left(2));
        for (; !filas.Eof(); filas.MoveNext()) {
            const QString secuencia = filas.Texto(QStringLiteral("CLAVE")).mid(7, 2);
            // Removing the zeros leaves nothing of "00" or a blank, so those rows are not taken as
            // lines, while "10" leaves "1" and stays.
            if (QString(secuencia).remove(QLatin1Char('0')).trimmed().isEmpty())
                continue;
            formato.push_back(LineaFormato::De(filas.Texto(QStringLiteral("FUNCION"))));
        }
    }
    // Each format line's own account as the lines carry it, made once for every item.
    std::vector<QString> cuentasFormato;
    for (const LineaFormato &f : formato)
        cuentasFormato.push_back(aDoce(f.cuenta));
    const QString sinImputacion = aDoce({});

    QVariantList valores;
    const auto [desde, hasta] = rangoOrdenes(p);
    // Fills `valores` for the order range; the dates and states are appended after it to match the
    // order of the placeholders. The same list serves the three statements below because each
    // contains this condition once and no other parameter.
    QString where = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("OICABEZA.ORDENIMP"), desde,
                                                     hasta, {}, valores);
    where += (where.isEmpty() ? QStringLiteral(" WHERE") : QStringLiteral(" AND")) +
             QStringLiteral(" OICABEZA.FECEMISION >= ? AND OICABEZA.FECEMISION <= ? AND "
                            "OICABEZA.ESTADO >= ? AND OICABEZA.ESTADO <= ?");
    valores << p.desdeFecha << p.hastaFecha << p.desdeEstado << p.hastaEstado;
    // Any value other than "R" or "N" takes orders both received and not.
    if (p.condicion == QLatin1String("R"))
        where += QStringLiteral(" AND OICABEZA.FECHAREC IS NOT NULL");
    else if (p.condicion == QLatin1String("N"))
        where += QStringLiteral(" AND OICABEZA.FECHAREC IS NULL");
    // The three reads must share this order: their rows are matched by advancing together, never
    // by searching.
    const QString orden =
        QStringLiteral(" ORDER BY OICABEZA.ORDENIMP, OICABEZA.SECUENCIA, OICABEZA.HISTORICO");
    // The rows of an order's table that belong to the orders of the range, each under its
    // order's key as the orders' own read gives it: the engine joins and orders the keys without
    // regard to case, so a row's own text may differ from its order's and must not be what tells
    // the orders apart.
    const auto deLasOrdenes = [](const QString &tabla, const QString &columnas) -> QString {
        // The order's key takes columns 0 to 2, so the columns asked for by the caller start at 3.
        return QStringLiteral(
                   "SELECT OICABEZA.ORDENIMP, OICABEZA.SECUENCIA, OICABEZA.HISTORICO, ") +
               columnas + QStringLiteral(" FROM OICABEZA INNER JOIN ") + tabla +
               QStringLiteral(" ON ") + tabla +
               QStringLiteral(".ORDENIMP = OICABEZA.ORDENIMP AND ") + tabla +
               QStringLiteral(".SECUENCIA = OICABEZA.SECUENCIA AND ") + tabla +
               QStringLiteral(".HISTORICO = OICABEZA.HISTORICO");
    };

    Recordset gastosLeidos;
    gastosLeidos.UnSoloRecorrido();
    RutinasBaseDatos::AbroRecordset(
        gastosLeidos,
        deLasOrdenes(QStringLiteral("OIGASTOS"),
                     QStringLiteral("OIGASTOS.ITEM, OIGASTOS.ATRIBUTO, OIGASTOS.TOTALML, "
                                    "OIGASTOS.TOTALME")) +
            QStringLiteral(" AND OIGASTOS.ITEM > '01'") + where + orden +
            QStringLiteral(", OIGASTOS.ITEM"),
        valores, 0, 3, cn);
    if (cn.Fallo())
        return false;
    // Columns are read by position further on: 3 issue date, 4 and 5 supplier and forwarder, 6 and
    // 7 the rates, 8 to 10 the order's own account, cost centre and area, 11 to 13 the supplier's
    // and 14 to 16 the forwarder's. The left joins keep orders whose parties are not found.
    Recordset ordenes;
    ordenes.UnSoloRecorrido();
    RutinasBaseDatos::AbroRecordset(
        ordenes,
        QStringLiteral(
            "SELECT OICABEZA.ORDENIMP, OICABEZA.SECUENCIA, OICABEZA.HISTORICO, "
            "OICABEZA.FECEMISION, OICABEZA.PROVEEDOR, OICABEZA.DESPACHANTE, OICABEZA.COTIZ1, "
            "OICABEZA.COTIZ2, OICABEZA.IMPUTACION, OICABEZA.CCOSTOS, OICABEZA.ANEGOCIO, "
            "PROV.IMPUTACML, PROV.CCOSTOSML, PROV.ANEGOCIOML, DESP.IMPUTACML, DESP.CCOSTOSML, "
            "DESP.ANEGOCIOML FROM OICABEZA LEFT JOIN PROVEEDO PROV ON PROV.NUMERO = "
            "OICABEZA.PROVEEDOR LEFT JOIN PROVEEDO DESP ON DESP.NUMERO = OICABEZA.DESPACHANTE") +
            where + orden,
        valores, 0, 3, cn);
    if (cn.Fallo())
        return false;
    // Here 3 is the article, 4 to 6 its amounts, 7 to 10 the values 2 to 5 to prorate on, and 11
    // to 13 the article's account, cost centre and area. The left join keeps an item whose article
    // is not found.
    Recordset itemsLeidos;
    itemsLeidos.UnSoloRecorrido();
    RutinasBaseDatos::AbroRecordset(
        itemsLeidos,
        deLasOrdenes(QStringLiteral("OIITEMS"),
                     QStringLiteral("OIITEMS.ARTICULO, OIITEMS.TOTAL, OIITEMS.CALCULADO, "
                                    "OIITEMS.INGRESADO, OIITEMS.VALORATR2, OIITEMS.VALORATR3, "
                                    "OIITEMS.VALORATR4, OIITEMS.VALORATR5, ARTICULO.IMPCOMPRA, "
                                    "ARTICULO.CCCOMPRA, ARTICULO.ANCOMPRA")) +
            QStringLiteral(" LEFT JOIN ARTICULO ON ARTICULO.NUMERO = OIITEMS.ARTICULO") + where +
            orden + QStringLiteral(", OIITEMS.ITEM"),
        valores, 0, 3, cn);
    if (cn.Fallo())
        return false;

    // The account, cost centre and area read at `columna` of the row; a blank account is posted
    // to the code itself.
    const auto imputacion = [](const Recordset &rst, int columna, const QString &codigo) {
        Imputacion i{aDoce(rst.Fields(columna).toString()),
                     aDoce(rst.Fields(columna + 1).toString()),
                     aDoce(rst.Fields(columna + 2).toString())};
        if (i.cuenta.trimmed().isEmpty())
            i.cuenta = aDoce(codigo);
        return i;
    };
    // Whether a row of the expenses or the items is of the current order: both come in the
    // orders' order, an order's rows before the next order's.
    const auto deLaOrden = [&ordenes](const Recordset &rst) {
        // Tested first because past the last row there are no fields to compare.
        if (rst.Eof())
            return false;
        for (int c = 0; c < 3; ++c)
            if (rst.Fields(c).toString() != ordenes.Fields(c).toString())
                return false;
        return true;
    };

    // Stands for the order in a summarized run, so that contributions from different orders fall
    // on the same line.
    const QString blancos(8, QLatin1Char(' '));
    for (; !ordenes.Eof(); ordenes.MoveNext()) {
        if (cancelacion.Pedida())
            return false;
        const QString orden = ordenes.Fields(0).toString();
        const QDate emision = ordenes.Fields(3).toDate();
        const double cotiz1 = ordenes.Fields(6).toDouble();
        const double cotiz2 = ordenes.Fields(7).toDouble();
        const Imputacion deProveedor = imputacion(ordenes, 11, ordenes.Fields(4).toString());
        const Imputacion deDespachante = imputacion(ordenes, 14, ordenes.Fields(5).toString());
        Imputacion deOrden{aDoce(ordenes.Fields(8).toString()), aDoce(ordenes.Fields(9).toString()),
                           aDoce(ordenes.Fields(10).toString())};
        // An order without an account is posted to its own number, as the parties and articles are
        // to their codes.
        if (deOrden.cuenta.trimmed().isEmpty())
            deOrden.cuenta = aDoce(orden);

        std::vector<GastoOrden> gastos;
        // This walk and the one over the items must use up all of the order's rows before the next
        // order. A row left behind would match no later order and would stop both the remaining
        // expenses and items from being found.
        for (; deLaOrden(gastosLeidos); gastosLeidos.MoveNext())
            gastos.push_back({gastosLeidos.Fields(3).toString().trimmed().toInt(),
                              gastosLeidos.Fields(4).toString(), gastosLeidos.Fields(5).toDouble(),
                              gastosLeidos.Fields(6).toDouble()});

        struct Item
        {
            Imputacion imputacion;
            ValoresItem valores;
        };
        // The items are held until the order is complete, because prorating any one of them needs
        // the totals of all.
        std::vector<Item> items;
        std::array<double, 5> totales{};
        for (; deLaOrden(itemsLeidos); itemsLeidos.MoveNext()) {
            Item i;
            i.imputacion = imputacion(itemsLeidos, 11, itemsLeidos.Fields(3).toString());
            i.valores.total = itemsLeidos.Fields(4).toDouble();
            i.valores.calculado = itemsLeidos.Fields(5).toDouble();
            i.valores.ingresado = itemsLeidos.Fields(6).toDouble();
            // Base 1 is the item's total; bases 2 to 5 come from columns 7 to 10, so base 2 is
            // column 7 and goes to index 1.
            i.valores.bases[0] = i.valores.total;
            for (int b = 2; b <= 5; ++b)
                i.valores.bases[std::size_t(b - 1)] = itemsLeidos.Fields(5 + b).toDouble();
            for (std::size_t b = 0; b < 5; ++b)
                totales[b] += i.valores.bases[b];
            items.push_back(std::move(i));
        }

        for (const Item &item : items) {
            const TablaImportes t =
                ArmoTablaImportes(item.valores, totales, gastos, cotiz1, cotiz2);
            for (std::size_t n = 0; n < formato.size(); ++n) {
                const LineaFormato &f = formato[n];
                if (cancelacion.Pedida())
                    return false;
                const int posicion = f.Posicion();
                // An unknown selector is noted once and its format line skipped; GeneroAsiento
                // tells them all at the end.
                if (posicion == 0) {
                    if (!invalidos.contains(f.selector))
                        invalidos << f.selector;
                    continue;
                }
                LineaAsiento l;
                // The table's amount times the line's percentage: 200 at 50 gives 100. A line that
                // rounds to zero in both currencies is not added.
                l.local = RedondeoImportes(t[std::size_t(posicion)] * f.porcentaje / 100);
                l.extranjero =
                    RedondeoDosDecimales(t[std::size_t(posicion + 50)] * f.porcentaje / 100);
                if (l.local == 0 && l.extranjero == 0)
                    continue;
                const QChar marca = f.cuenta.isEmpty() ? QChar() : f.cuenta.at(0);
                // By default the format's own account is used, with blank cost centre and area.
                // The first character "/" takes the supplier's, "@" the forwarder's, "&" the
                // order's and "*" the article's.
                Imputacion imp{cuentasFormato[n], sinImputacion, sinImputacion};
                // Only lines posted to the supplier, the forwarder or the order may later take the
                // balancing difference.
                bool balancea = true;
                if (marca == u'/')
                    imp = deProveedor;
                else if (marca == u'@')
                    imp = deDespachante;
                else if (marca == u'&')
                    imp = deOrden;
                else {
                    balancea = false;
                    if (marca == u'*')
                        imp = item.imputacion;
                }
                l.orden = p.resumido ? blancos : orden;
                l.lado = f.lado;
                l.cuenta = imp.cuenta;
                l.ccosto = imp.ccosto;
                l.anegocio = imp.anegocio;
                // A blank selector is recorded as "1" because absorbo considers only selectors of
                // one character.
                l.selector = f.selector.isEmpty() ? QStringLiteral("1") : f.selector;
                l.fecha = emision;
                renglones.Agrego(l, balancea);
            }
        }
    }
    // A read that failed midway (told by the read) ends its walk early: the orders after it
    // would be written without their items or expenses.
    return !ordenes.Fallo() && !gastosLeidos.Fallo() && !itemsLeidos.Fallo();
}

// The file replaced by the new one when it is whole; nothing is left of a failed write.
bool comprometo(const QString &ruta, const QByteArray &datos)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves any earlier file as it was.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) {
        // The program's own message on a file that cannot be opened.
        qint16 numero = -1;
        qint32 largo = 0;
        const QString motivo =
            RutinasGenerales::AbroArchivo(ruta, QStringLiteral("A"), numero, largo, false, true);
        // No reason given means that this second opening worked, so the file is closed again and
        // the first error is told instead.
        if (motivo.isEmpty()) {
            RutinasGenerales::CierroArchivo(numero);
            Dialogos::MsgBox(QStringLiteral("No se puede grabar el archivo ") + ruta +
                                 QStringLiteral(": ") + archivo.errorString(),
                             Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
        }
        return false;
    }
    // A short write returns without committing, and the temporary file is discarded when the
    // object is destroyed.
    if (archivo.write(datos) != datos.size() || !archivo.commit()) {
        Dialogos::MsgBox(QStringLiteral("No se puede grabar el archivo ") + ruta +
                             QStringLiteral(": ") + archivo.errorString(),
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
        return false;
    }
    return true;
}

} // namespace

QString RangoFechas(const Parametros &p)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("Desde-Hasta Fecha  : ") + p.desdeFecha.toString(formato) +
           QStringLiteral(" - ") + p.hastaFecha.toString(formato);
}

QString RangoOrdenes(const Parametros &p)
{
    // Shows the range as the query uses it, zero-padded and with the open end in letters.
    const auto [desde, hasta] = rangoOrdenes(p);
    return QStringLiteral("Desde-Hasta Orden  : ") + desde + QStringLiteral(" - ") + hasta;
}

ListadoAsiento::Forma FormaListado(const Parametros &p)
{
    return {.titulo = kTitulo, .rangoFechas = RangoFechas(p), .rangoCodigos = RangoOrdenes(p)};
}

Resumen GeneroAsiento(const Parametros &p, const std::function<bool()> &cancelo,
                      ListadoAsiento *listado)
{
    Resumen s;
    Renglones renglones;
    // A failed read also counts as cancelled from here on, so no file is built from partial data.
    bool cancelado = !leoOrdenes(p, cancelo, renglones, s.selectoresInvalidos);
    QByteArray datos;
    if (!cancelado) {
        // Only a summary is balanced by force. The sides are then settled before the sort because
        // the side is part of the key, and rounding is absorbed last because it needs each order's
        // lines together.
        if (p.resumido)
            renglones.Balanceo();
        renglones.Enderezo();
        renglones.Ordeno();
        renglones.AbsorboRedondeo(p.resumido, DatosGenerales.DecimalImporte);
        const auto imprimo = [&](const LineaAsiento &l, const QString &asiento,
                                 const QString &codigo, const QString &numero) {
            // Without a listing it answers true, which lets ArmoArchivo go on.
            return !listado ||
                   listado->Imprimo({l.cuenta, l.ccosto, l.anegocio, l.lado, l.local, l.extranjero,
                                     p.fechaAsiento, asiento, codigo, numero, QString()});
        };
        if (!ArmoArchivo(p, renglones.Lineas(), datos, imprimo, s.registros, s.ultimoAsiento)) {
            // A value that does not fit was told; the listing that ended early or was stopped
            // counts as a cancelled run.
            cancelado = true;
        } else if (listado && s.registros > 0) {
            listado->Totales({p.fechaAsiento, s.ultimoAsiento, ceros(p.codigoRng, 2),
                              ceros(p.numeroRng, 8), p.archivo, p.texto});
        }
    }
    if (!cancelado) {
        // An unbalanced entry is told but still written to the file.
        s.balancea = renglones.Balancea();
        if (!s.balancea)
            Dialogos::MsgBox(p.resumido ? QStringLiteral("Asiento NO Balancea")
                                        : QStringLiteral("Asiento(s) NO Balancea(n)"),
                             Dialogos::Icono::Critico, kTitulo);
    }
    // `escrito` ends true only if the run succeeded as a whole, and `abierto` turns false only if
    // the file could not be put in place. Together they decide the result and the cleaning up
    // below.
    bool escrito = false;
    bool abierto = true;
    if (!cancelado && s.registros > 0) {
        if (!comprometo(p.archivo, datos)) {
            abierto = false;
        } else {
            escrito = true;
            // An unbalanced entry is never offered to the accounting program.
            if (s.balancea && DatosGenerales.PeriodoFondos.AsientoDirecto == QLatin1String("S") &&
                p.version > 4) {
                // From here success also requires a yes and a completed import. On a refusal or a
                // failed import the file just written is removed further down.
                escrito = Dialogos::MsgBox(QStringLiteral("Preparado para Importar en "
                                                          "Contabilidad.\n\nContinua Importación?"),
                                           Dialogos::Icono::Pregunta,
                                           QStringLiteral("Generación Asiento Contable"),
                                           Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si &&
                          RutinasPemrin::ImportoAsientosContables(QStringLiteral("IM"),
                                                                  QString::number(p.version),
                                                                  p.archivo, p.renumera);
                if (!escrito)
                    s.resultado = Resultado::NoImportado;
            }
        }
    }
    if (escrito) {
        s.resultado = Resultado::Escrito;
        // The dates take eight characters each, at positions 19 to 26 and 27 to 34. The copies in
        // memory are set as well, so the rest of the session sees the same range as the stored
        // row.
        graboPosiciones(QStringLiteral("SI00154"),
                        {{19, p.desdeFecha.toString(QStringLiteral("yyyyMMdd"))},
                         {27, p.hastaFecha.toString(QStringLiteral("yyyyMMdd"))}});
        DatosGenerales.PeriodoImportaciones.AsientoDesde = p.desdeFecha;
        DatosGenerales.PeriodoImportaciones.AsientoHasta = p.hastaFecha;
    } else {
        // The causes are tested by precedence: a file that could not be written, a cancelled run,
        // a refused or failed import, and lastly nothing to post.
        if (!abierto)
            s.resultado = Resultado::SinArchivo;
        else if (cancelado)
            s.resultado = Resultado::Cancelado;
        else if (s.resultado != Resultado::NoImportado)
            s.resultado = Resultado::SinRenglones;
        // After an unsuccessful run no file is left under this name, not even one from before.
        // When writing failed the path is not touched.
        if (abierto)
            QFile::remove(p.archivo);
    }
    // The file version is remembered even after a cancelled or empty run, though not when the file
    // could not be written.
    if (abierto)
        graboPosiciones(QStringLiteral("SI00113"), {{1, QString::number(p.version)}});
    // The listing is closed on every path, and counts as complete only if the run was not
    // cancelled and something was printed.
    if (listado)
        listado->Termino(!cancelado && listado->Impreso());
    if (!s.selectoresInvalidos.isEmpty())
        Dialogos::MsgBox(QStringLiteral("Los renglones del formato con selector ") +
                             s.selectoresInvalidos.join(QStringLiteral(", ")) +
                             QStringLiteral(" no tienen importe y no se tomaron."),
                         Dialogos::Icono::Exclamacion, kTitulo);
    return s;
}

} // namespace AsientoImportacion
