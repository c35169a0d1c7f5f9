/*
 * Resolves list prices from rows of LISTAS held in memory, checks the validity period of a list,
 * and loads and finds size curves kept as coded table rows. In PreciosDeListas, Cargo reads
 * articles by lists in chunks and notes the pairs in m_leidos; Busco then answers from m_filas and
 * loads a pair itself when it was not noted. Rows are stored and searched under keys built by
 * clave, so a change there affects both sides. The account holder may stay unknown until a lookup
 * needs it. CargoCurvasTalles must fill the curves before BuscoCurvaTalles can give an index into
 * them.
 */
#include "RutinasDorselPrecios.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <map>
#include <optional>

namespace RutinasDorsel {

namespace {

// Articles a statement names at most: the engines bound how many values one statement takes.
constexpr qsizetype kArticulosPorLectura = 500;

// The key of an article, list and party, their letters as the engines compare them: text
// columns compare without regard to the case of the ASCII letters only.
QString clave(const QString &articulo, const QString &lista, const QString &parte = {})
{
    // The separator keeps neighbouring parts from running together: article "A1" with list "2" and
    // article "A" with list "12" would otherwise share a key. Keys without a party are the ones
    // kept in m_leidos.
    QString k = articulo + QChar(0x1f) + lista + QChar(0x1f) + parte;
    for (QChar &c : k)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return k;
}

// One placeholder per value: three values, once joined by commas, give "?,?,?".
QStringList marcas(qsizetype cantidad)
{
    return QStringList(cantidad, QStringLiteral("?"));
}

// The customer that holds the account of a customer, when another one does: its account
// column names another.
QString titularDe(const QString &cliente, const QString &cuenta)
{
    // Only the account is trimmed here, so the customer must come trimmed. For customer "100", an
    // account of "100 " or a blank one gives no holder, and "250" gives "250".
    const QString titular = cuenta.trimmed();
    return titular == cliente ? QString() : titular;
}

QString titularLeido(const QString &cliente)
{
    // A customer without a row gives an empty text, which Busco keeps as "no holder" and so does
    // not ask again.
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst, QStringLiteral("SELECT NUMCTACTE FROM CLIENTES WHERE NUMERO = ?"), {cliente}))
        return {};
    return titularDe(cliente, rst.Texto(QStringLiteral("NUMCTACTE")));
}

// A list's date of DDMMYYYY digits; nothing when blank.
std::optional<QDate> fechaDeLista(const QString &texto)
{
    // Nothing is returned only for blank text, which lets the caller put its own date in place of
    // a missing limit; text that cannot be parsed gives an invalid date instead.
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    return QDate::fromString(texto, QStringLiteral("ddMMyyyy"));
}

} // namespace

PreciosDeListas::PreciosDeListas(const QString &cliente,
                                 const std::optional<QString> &cuentaDelCliente)
    : m_cliente(cliente.trimmed())
{
    // m_titular has three states: unset while the holder is unknown, empty when the customer holds
    // its own account, and otherwise the holder's number.
    if (cuentaDelCliente)
        m_titular = titularDe(m_cliente, *cuentaDelCliente);
    // Party "0" carries the general price of a list, so it is read along with the customer's rows.
    m_partes = {m_cliente, QStringLiteral("0")};
    if (m_titular && !m_titular->isEmpty())
        m_partes << *m_titular;
}

// Codes are trimmed and repeated ones dropped, so the statement binds each value once. The
// articles and lists accumulate over successive calls because a holder discovered later has to be
// read for them too.
void PreciosDeListas::Cargo(const QStringList &articulos, const QStringList &listas)
{
    QStringList arts;
    QStringList lis;
    for (const QString &a : articulos)
        if (const QString t = a.trimmed(); !arts.contains(t))
            arts << t;
    for (const QString &l : listas)
        if (const QString t = l.trimmed(); !lis.contains(t))
            lis << t;
    leoPorTramos(arts, lis, m_partes);
    for (const QString &a : arts)
        if (!m_articulos.contains(a))
            m_articulos << a;
    for (const QString &l : lis)
        if (!m_listas.contains(l))
            m_listas << l;
}

void PreciosDeListas::Cargo(Recordset &filas, const QString &campoArticulo,
                            const QString &campoLista)
{
    QStringList articulos;
    QStringList listas;
    // Articles and lists are gathered separately, so every article is read in every list and not
    // just in the combinations of the rows: 3 articles and 2 lists ask for 6 pairs.
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
        articulos << filas.Texto(campoArticulo);
        listas << filas.Texto(campoLista);
    }
    filas.MoveFirst();
    Cargo(articulos, listas);
}

void PreciosDeListas::leoPorTramos(const QStringList &articulos, const QStringList &listas,
                                   const QStringList &partes)
{
    // 1200 articles go out as statements of 500, 500 and 200. Lists and parties are repeated whole
    // in each one and add to its bound values.
    for (qsizetype desde = 0; desde < articulos.size(); desde += kArticulosPorLectura)
        leo(articulos.mid(desde, kArticulosPorLectura), listas, partes);
}

void PreciosDeListas::leo(const QStringList &articulos, const QStringList &listas,
                          const QStringList &partes)
{
    // The pairs are noted before the query, so one that has no row in LISTAS is not asked for
    // again at its next lookup.
    for (const QString &a : articulos)
        for (const QString &l : listas)
            m_leidos.insert(clave(a, l));
    // No list goes as NULL, which no row matches: a line without one asks nothing.
    const QStringList conLista = [&listas] {
        QStringList l;
        for (const QString &lista : listas)
            if (!lista.isNull())
                l << lista;
        return l;
    }();
    if (articulos.isEmpty() || conLista.isEmpty())
        return;
    // The values go in the order of the three IN groups below: articles, lists, parties. Changing
    // one order without the other would bind codes to the wrong column.
    QVariantList valores;
    for (const QStringList *v : {&articulos, &conLista, &partes})
        for (const QString &t : *v)
            valores << t;
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT ARTICULO, LISTA, CLIENTE, PRECIO, DESCTO FROM LISTAS WHERE "
                       "ARTICULO IN (") +
            marcas(articulos.size()).join(QLatin1Char(',')) + QStringLiteral(") AND LISTA IN (") +
            marcas(conLista.size()).join(QLatin1Char(',')) + QStringLiteral(") AND CLIENTE IN (") +
            marcas(partes.size()).join(QLatin1Char(',')) + QLatin1Char(')'),
        valores);
    for (; !rst.Eof(); rst.MoveNext())
        // Numbers as the engine gives them: their text has the engine's point, not the
        // regional mark. The key is the table's own, so each row comes once.
        m_filas.try_emplace(clave(rst.Texto(QStringLiteral("ARTICULO")).trimmed(),
                                  rst.Texto(QStringLiteral("LISTA")).trimmed(),
                                  rst.Texto(QStringLiteral("CLIENTE")).trimmed()),
                            Fila{rst.Fields(QStringLiteral("PRECIO")).toDouble(),
                                 rst.Fields(QStringLiteral("DESCTO")).toDouble()});
}

// Null means there is no row, which Busco treats differently from a row whose price is 0. The
// pointer stays valid while more rows are loaded, since std::map does not move its elements.
const PreciosDeListas::Fila *PreciosDeListas::fila(const QString &articulo, const QString &lista,
                                                   const QString &parte) const
{
    const auto f = m_filas.find(clave(articulo, lista, parte));
    return f == m_filas.end() ? nullptr : &f->second;
}

void PreciosDeListas::Busco(const QString &articulo, const QString &lista, double &descuento,
                            double &precio)
{
    // The price starts at 0 but the discount is left alone, so the caller must give it a value
    // before the call.
    precio = 0;
    const QString art = articulo.trimmed();
    const QString lis = lista.trimmed();
    if (!m_leidos.contains(clave(art, lis)))
        Cargo({art}, {lis});
    // A customer row with price 0 still counts as its own: the holder is consulted only when there
    // is no row at all.
    const Fila *propia = fila(art, lis, m_cliente);
    if (propia == nullptr) {
        // The account holder is read only when the customer's own row is missing and the
        // caller did not give it; its rows then come for every article read so far.
        if (!m_titular) {
            m_titular = titularLeido(m_cliente);
            if (!m_titular->isEmpty() && !m_partes.contains(*m_titular)) {
                // Later loads will bring the holder's rows together with the others.
                m_partes << *m_titular;
                leoPorTramos(m_articulos, m_listas, {*m_titular});
            }
        }
        if (!m_titular->isEmpty())
            propia = fila(art, lis, *m_titular);
    }
    // A row priced 120 answers 120 at once, without touching the discount. A row with price 0 and
    // discount 10, over a general price of 80, gives 80 with discount 10.
    if (propia != nullptr) {
        if (propia->precio != 0) {
            precio = propia->precio;
            return;
        }
        descuento = propia->descuento;
    }
    // Without a general row the price stays 0, though the discount may already have come from the
    // customer's row.
    const Fila *general = fila(art, lis, QStringLiteral("0"));
    if (general == nullptr)
        return;
    precio = general->precio;
    if (DatosGenerales.NMOD == QLatin1String("VORP"))
        descuento = general->descuento;
}

void BuscoPrecioLista(const QString &articulo, const QString &cliente, const QString &lista,
                      double &descuento, double &precio,
                      const std::optional<QString> &cuentaDelCliente)
{
    // The rows read are discarded with the temporary object, so each call queries again; a loop
    // over many lines is better served by one PreciosDeListas kept for all of them.
    PreciosDeListas(cliente, cuentaDelCliente).Busco(articulo, lista, descuento, precio);
}

bool ControloVigenciaLista(const QString &lista, const QDate &fecha)
{
    const QString titulo = QStringLiteral("Control Vigencia Lista de Precios");
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI201") + lista);
    if (funcion.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Lista de Precios ") + lista +
                             QStringLiteral(" Inexistente."),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    // The limits sit at offsets 20 and 30 of the text, 8 digits each. A blank limit becomes the
    // date being checked, which passes both comparisons, so that side of the period is open.
    const QDate desde = fechaDeLista(funcion.mid(20, 8)).value_or(fecha);
    const QDate hasta = fechaDeLista(funcion.mid(30, 8)).value_or(fecha);
    if (desde > fecha) {
        Dialogos::MsgBox(QStringLiteral("La Lista de Precios ") + lista +
                             QStringLiteral(" aun no Entro en Vigencia."),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    if (hasta < fecha) {
        Dialogos::MsgBox(QStringLiteral("La Lista de Precios ") + lista +
                             QStringLiteral(" ya no esta en Vigencia."),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    return true;
}

void CargoCurvasTalles(bool talles, int &cantidad, QStringList &curvas)
{
    // The list gets its full size before the early return, so indexes 0 to 50 exist even when no
    // curve is loaded.
    curvas = QStringList(kMaximoCurvasTalles + 1);
    cantidad = 0;
    if (!talles)
        return;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI191"));
    for (; !rst.Eof(); rst.MoveNext()) {
        // The key is "SI191", five characters of curve code and one more character at offset 10;
        // only rows with "1" there hold labels.
        if (rst.Texto(QStringLiteral("CLAVE")).mid(10, 1) != QLatin1String("1"))
            continue;
        // Reached on the 51st matching row: the user is told and the first 50 remain loaded.
        if (cantidad == kMaximoCurvasTalles) {
            Dialogos::MsgBox(
                QStringLiteral("La cantidad de códigos de talles excede el límite de ") +
                    QString::number(kMaximoCurvasTalles) + QStringLiteral(" elementos."),
                Dialogos::Icono::Informacion, QStringLiteral("Códigos de talles"));
            return;
        }
        // Padding before the cut makes each entry exactly 60 characters, 15 labels of 4, even when
        // the stored text is shorter.
        curvas[++cantidad] = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100).left(60);
    }
}

QStringList RotulosTalles(const QString &curva)
{
    // The code is padded or cut to five characters to fit the key: "AB" gives "SI191AB   1".
    const QString funcion = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI191") + curva.leftJustified(5, QLatin1Char(' '), true) +
        QLatin1Char('1'));
    if (funcion.trimmed().isEmpty())
        return {};
    QStringList rotulos;
    // Label 2 takes characters 8 to 11. Short text still gives 15 entries, the last ones empty.
    for (int t = 0; t < 15; ++t)
        rotulos << funcion.mid(4 * t, 4).trimmed();
    return rotulos;
}

int BuscoCurvaTalles(bool talles, const QStringList &curvas, const QString &codigoTalle)
{
    if (!talles)
        return 0;
    const QString funcion = RutinasPemrin::LeoFuncionTablas(
        QStringLiteral("SI191") + codigoTalle.leftJustified(5, QLatin1Char(' '), true) +
        QLatin1Char('1'));
    if (funcion.isEmpty())
        return -1;
    // The search goes by labels and not by code, so two codes with identical labels share the
    // index of the first one loaded.
    const QString etiquetas = funcion.left(60);
    for (int i = 1; i < curvas.size() && i <= kMaximoCurvasTalles; ++i)
        if (curvas.at(i) == etiquetas)
            return i;
    return -1;
}

} // namespace RutinasDorsel
