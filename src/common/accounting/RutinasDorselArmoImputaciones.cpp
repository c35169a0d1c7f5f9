/*
 * Builds the lines of accounting entries in a table in memory, for stored customer vouchers and
 * for supplier models whose amounts the caller supplies. In both cases the rows of a model name an
 * account, a side and an amount, and an Asiento gathers them into table lines by a key of account,
 * centre, area and side. The customer's path has two ways in, one voucher by its own statements or
 * many in batches, and both hand their readings to armoCliente, which applies the model to the
 * voucher and then to its goods items. The batch path gives each finished table to a callback, in
 * the order of the list, and stops when that returns false. Each build ends with
 * AjustoRedondeoImputaciones, once all its amounts are in.
 */
#include "RutinasDorselArmoImputaciones.h"

#include "ModelosAsiento.h"

#include "ApoyoRutinas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelCuentas.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace RutinasDorsel {

namespace {

using namespace Imputacion;
using ModelosAsiento::Documento;
using ModelosAsiento::Importes;
using ModelosAsiento::kME;
using RutinasGenerales::RedondeoDosDecimales;

// Width of each of the three parts of a line's key, so the centre starts at 12, the area at 24 and
// the side stands at 36. The account in a supplier model row and the default account in a voucher
// code's row have the same width.
constexpr int kLargoCuenta = 12;

// The lines of an entry being built, found by their key (account, cost centre and area of 12
// characters each, and the side); the table's rows from the first one given.
class Asiento
{
public:
    // The keys start with `primera` empty entries, so that a key and its table row share one
    // index. Clearing covers the whole table, the rows before `primera` included, which then stay
    // blank.
    Asiento(TablaImputaciones &tabla, int primera)
        : m_tabla(tabla), m_primera(primera), m_siguiente(primera), m_claves(std::size_t(primera))
    {
        // Emptied cell by cell: a blank table assigned over it would be made, and dropped, for
        // every entry of a run.
        for (auto &fila : m_tabla)
            for (QString &celda : fila)
                celda.clear();
    }

    int primera() const { return m_primera; }
    // One past the last line in use: the lines of the entry are the rows from primera() up to but
    // not including this one.
    int siguiente() const { return m_siguiente; }

    // Pads or cuts each part to exactly 12 characters, which lets abroLinea take the key apart by
    // position. Blanks in front are kept and make a different key, so "1101" and " 1101" would not
    // share a line.
    static QString clave(const CuentaImputacion &c, const QString &lado)
    {
        return c.cuenta.leftJustified(kLargoCuenta, QLatin1Char(' '), true) +
               c.centro.leftJustified(kLargoCuenta, QLatin1Char(' '), true) +
               c.area.leftJustified(kLargoCuenta, QLatin1Char(' '), true) + lado.left(1);
    }

    // Gives the first line with the key. More than one can have it, because agrego opens a new
    // line without looking when `juntar` is off.
    int busco(const QString &clave) const
    {
        for (int i = m_primera; i < m_siguiente; ++i)
            if (m_claves[std::size_t(i)] == clave)
                return i;
        return -1;
    }

    // Adds the amounts into the line of that key, or into a new line when none has it (or when
    // `juntar` is off); the row, or -1 when the table is full (said once).
    int agrego(const QString &clave, double ml, double me, bool juntar)
    {
        int fila = juntar ? busco(clave) : -1;
        if (fila < 0) {
            // Only a new line can be refused: amounts whose key is already in the table still go
            // in when it is full. The caller has to test for -1 before it uses the row.
            if (m_siguiente >= kFilas) {
                if (!m_avisado)
                    Dialogos::MsgBox(QStringLiteral("El asiento tiene más de %1 renglones; los "
                                                    "siguientes no se agregan.")
                                         .arg(kFilas),
                                     Dialogos::Icono::Exclamacion, QStringLiteral("Asiento"));
                m_avisado = true;
                return -1;
            }
            fila = m_siguiente++;
            m_claves.resize(std::size_t(m_siguiente));
            // The full key is kept apart from the cells because abroLinea leaves out a centre or
            // area the account does not require. Two lines may therefore show the same cells and
            // still be separate, since their keys differ.
            m_claves[std::size_t(fila)] = clave;
            abroLinea(fila, clave);
        } else {
            // The running total is read back from the formatted cell, so it is a sum of amounts
            // already rounded. A foreign 0.004 added three times stays at 0.00, although 0.012
            // rounded once would give 0.01.
            ml += RutinasGenerales::ConviertoNumero(m_tabla[fila][ImporteML]);
            me += RutinasGenerales::ConviertoNumero(m_tabla[fila][ImporteME]);
        }
        escribo(fila, ml, me);
        return fila;
    }

    // Adds the amounts into a line already in the table.
    void sumo(int fila, double ml, double me)
    {
        // Goes by row and not by key, for a caller that kept the row agrego returned; the row must
        // not be -1.
        escribo(fila, ml + RutinasGenerales::ConviertoNumero(m_tabla[fila][ImporteML]),
                me + RutinasGenerales::ConviertoNumero(m_tabla[fila][ImporteME]));
    }

private:
    // Replaces both amounts of the line, rounded. Callers that want to add must pass the new
    // total.
    void escribo(int fila, double ml, double me)
    {
        m_tabla[fila][ImporteML] = RutinasGenerales::FormateoPatron(ApoyoRutinas::RedondeoML(ml),
                                                                    DatosGenerales.FormatoImportes);
        m_tabla[fila][ImporteME] =
            RutinasGenerales::FormateoPatron(RedondeoDosDecimales(me), ApoyoRutinas::kPatronME);
    }

    void abroLinea(int fila, const QString &clave)
    {
        // Fills the cells of a new line from the slices of its key. An account, centre or area
        // that is not found does not stop the line: it goes in with "CI" in its mark cell.
        auto &l = m_tabla[fila];
        QString cuenta = clave.left(kLargoCuenta);
        const RutinasSarvel::CuentaContable c = RutinasSarvel::LeoCuentaContable(cuenta);
        l[Cuenta] = cuenta;
        l[NombreCuenta] = c.Nombre;
        if (!c.Ok)
            l[MarcaCuenta] = QStringLiteral("CI");
        QString nombre;
        // The centre, and below it the area, are written and looked up only when the account
        // requires them. Both set the same mark cell, so the mark does not tell which of the two
        // was not found.
        if (c.ExigeCentro == QLatin1String("S")) {
            l[CCosto] = clave.mid(kLargoCuenta, kLargoCuenta);
            if (!RutinasSarvel::LeoCentroCostos(l[CCosto], nombre, false))
                l[MarcaCentro] = QStringLiteral("CI");
        }
        if (c.ExigeArea == QLatin1String("S")) {
            l[ANegocio] = clave.mid(2 * kLargoCuenta, kLargoCuenta);
            if (!RutinasSarvel::LeoAreaNegocio(l[ANegocio], nombre, false))
                l[MarcaCentro] = QStringLiteral("CI");
        }
        l[DH] = clave.mid(3 * kLargoCuenta, 1);
    }

    TablaImputaciones &m_tabla;
    // Fixed for the life of the object: 1 for customer entries, 0 for supplier ones.
    const int m_primera;
    int m_siguiente;
    // One key per table row, grown together with m_siguiente.
    std::vector<QString> m_claves;
    bool m_avisado = false;
};

CuentaImputacion cuentaDe(const Recordset &rst, const char *cuenta, const char *centro,
                          const char *area)
{
    return {rst.Texto(QLatin1String(cuenta)), rst.Texto(QLatin1String(centro)),
            rst.Texto(QLatin1String(area))};
}

// Works on its own copy. Trimming turns an account of blanks into an empty one, which is what the
// supplier rows test for before they use it.
CuentaImputacion recortada(CuentaImputacion c)
{
    c.cuenta = c.cuenta.trimmed();
    c.centro = c.centro.trimmed();
    c.area = c.area.trimmed();
    return c;
}

// ----- The customer's entry -----

struct Cliente
{
    Asiento asiento;
    QString codigo;
    int signo = 1;
    // Row of the sales line that takes the rounding remainder of the items; -1 while there is
    // none.
    int lineaVenta = -1;
    // Largest local amount, without its sign, that a single model row has put into a sales line.
    // It is not the line's accumulated total.
    double mayorVenta = 0;
};

void aplicoFilaCliente(const QString &funcion, const Documento &f, Cliente &c)
{
    // A row that names no amount adds nothing to a voucher's imputations.
    if (funcion.mid(16, 2).trimmed().isEmpty())
        return;
    // Nothing comes back for a row that gives no line for this document, and the row is then
    // passed over.
    const std::optional<ModelosAsiento::LineaModelo> l = ModelosAsiento::LineaDeFila(funcion, f);
    if (!l)
        return;
    // The masks are applied to the whole padded key before the line is looked for, so amounts are
    // gathered under the account that results from them and not under the one written in the
    // model.
    const QString clave = ModelosAsiento::ConMascaras(Asiento::clave(l->cuenta, l->lado), 0, f);
    const int fila = c.asiento.agrego(clave, l->ml, l->me, true);
    // With equal amounts the later row wins: sales of 100, 250 and 250 leave the third one's line.
    // The test on `fila` keeps a row refused by a full table from being remembered.
    if (l->venta && fila >= 0 && std::abs(l->ml) >= c.mayorVenta) {
        c.mayorVenta = std::abs(l->ml);
        c.lineaVenta = fila;
    }
}

void aplicoModelo(const QStringList &filas, const Documento &f, Cliente &c)
{
    // The order of the model's rows sets the order of new lines. Called again with the same
    // Cliente, as for the items, it adds into the lines already there.
    for (const QString &funcion : filas)
        aplicoFilaCliente(funcion, f, c);
}

// A line that came out negative moves to the other side with a positive amount.
void pasoLados(TablaImputaciones &tabla, int desde, int hasta)
{
    const qint16 decimales = DatosGenerales.DecimalImporte;
    for (int i = desde; i < hasta; ++i) {
        auto &l = tabla[i];
        const double ml = RutinasGenerales::ConviertoNumero(l[ImporteML]);
        const double me = RutinasGenerales::ConviertoNumero(l[ImporteME]);
        // The local amount decides, and the foreign one changes sign with it whatever its own
        // sign: -100 and -5 become 100 and 5 on the other side, while -100 and 5 become 100 and
        // -5.
        if (ml < 0) {
            l[DH] = ModelosAsiento::CambioLado(l[DH]);
            l[ImporteML] = RutinasGenerales::FormateoNumero(-ml, decimales);
            l[ImporteME] = RutinasGenerales::FormateoNumero(-me, 2);
        } else if (ml == 0 && me < 0) {
            // With no local amount the foreign one decides alone: 0 and -5 become 0 and 5 on the
            // other side.
            l[DH] = ModelosAsiento::CambioLado(l[DH]);
            l[ImporteME] = RutinasGenerales::FormateoNumero(-me, 2);
        }
    }
}

} // namespace

// Index 0 of each pair holds the local-currency account and index 1 the foreign one, the order by
// which the callers pick. It reads by bare column name, so it serves a row of suppliers as well as
// a voucher joined to its customer.
CuentasTercero LeoCuentasTercero(const Recordset &rst)
{
    CuentasTercero c;
    c.propia = {cuentaDe(rst, "IMPUTACML", "CCOSTOSML", "ANEGOCIOML"),
                cuentaDe(rst, "IMPUTACME", "CCOSTOSME", "ANEGOCIOME")};
    c.resultado = {cuentaDe(rst, "IMPUTACRML", "CCOSTOSRML", "ANEGOCIORML"),
                   cuentaDe(rst, "IMPUTACRME", "CCOSTOSRME", "ANEGOCIORME")};
    return c;
}

CuentasTercero CuentasDeProveedor(const QString &proveedor)
{
    Recordset rst;
    // With no supplier row all the accounts come back empty, and the model rows that ask for them
    // add no line unless a default account stands in.
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT IMPUTACML, CCOSTOSML, ANEGOCIOML, IMPUTACME, CCOSTOSME, "
                           "ANEGOCIOME, IMPUTACRML, CCOSTOSRML, ANEGOCIORML, IMPUTACRME, "
                           "CCOSTOSRME, ANEGOCIORME FROM PROVEEDO WHERE NUMERO = ?"),
            {proveedor.trimmed()}, 3, 3, Gestion()) == 0)
        return {};
    return LeoCuentasTercero(rst);
}

namespace {

// What a stored customer voucher's entry is built from besides its code: its row with the
// customer's accounts, its amounts by slot (from that row, its rate lines, retentions and
// perceptions), and its goods items with their articles' accounts (asked for only when the code
// moves goods).
struct LecturasCliente
{
    // Borrowed, and has to stand on the voucher's row during the whole build: accounts, currency
    // and rate are read from it.
    const Recordset &comp;
    std::function<void(ModelosAsiento::Importes &)> importes;
    std::function<TramoRecordset()> items;
    // Where the items' reading holds the columns of their slots, when it was found for more
    // vouchers than this one.
    const ModelosAsiento::ColumnasImportes *columnasItems = nullptr;
};

// The voucher code's row when it has a customer-side entry.
bool codigoConAsiento(const QString &tipo)
{
    // The empty test comes first because a code without a row gives an empty text, which has no
    // character at index 49.
    return !tipo.isEmpty() && (tipo[49] == QLatin1Char('V') || tipo[49] == QLatin1Char('Q'));
}

// The goods items of a voucher code that moves goods.
bool codigoPorItems(const QString &tipo)
{
    // Any character but a blank at index 21 counts as moving goods; armoCliente looks at which one
    // it is.
    return !tipo.mid(21, 1).trimmed().isEmpty();
}

// The statement that uses these columns must name the customers' table L. LeoCuentasTercero then
// finds them by name without the prefix.
const QString kColumnasCuentasCliente = QStringLiteral(
    "L.IMPUTACML, L.CCOSTOSML, L.ANEGOCIOML, L.IMPUTACME, L.CCOSTOSME, L.ANEGOCIOME, "
    "L.IMPUTACRML, L.CCOSTOSRML, L.ANEGOCIORML, L.IMPUTACRME, L.CCOSTOSRME, L.ANEGOCIORME");

// The statement must name the items I, their header H and the articles A. The header's currency
// and rate get names of their own so that no column of I.* can be taken for them.
const QString kColumnasItems = QStringLiteral(
    "I.*, H.MONEDAORIG AS MONEDA_CABEZA, H.COTIZACION AS COTIZACION_CABEZA, A.IMPCOMPRA, "
    "A.CCCOMPRA, A.ANCOMPRA, A.IMPVENTA, A.CCVENTAS, A.ANVENTAS, A.IMPCOSTVTA, A.COSCOSTVTA, "
    "A.ANCOSTVTA");

void armoCliente(const QString &codigo, const QString &tipo, const QStringList &modelo,
                 const LecturasCliente &leido, TablaImputaciones &tabla)
{
    // Lines start at row 1, so row 0 stays blank in a customer's entry. Making the Asiento also
    // clears what the table held from the voucher before.
    Cliente c{Asiento(tabla, 1), codigo};
    const Recordset &comp = leido.comp;
    const CuentasTercero delCliente = LeoCuentasTercero(comp);
    const CuentaImputacion propias[] = {delCliente.propia[0], delCliente.propia[1]};
    const auto propio = [&](const char *columna) {
        return comp.Texto(QLatin1String(columna)).trimmed();
    };
    // The voucher's own result account, else the customer's, else the code's default one.
    CuentasPorMoneda resultado = delCliente.resultado;
    const CuentaImputacion delComprobante{propio("IMPUTACION"), propio("CCOSTOS"),
                                          propio("ANEGOCIO")};
    // Account, centre and area are replaced one by one: a voucher that gives only a cost centre
    // keeps the customer's account and area. What the voucher gives applies to both currencies
    // alike.
    for (CuentaImputacion &r : resultado) {
        if (!delComprobante.cuenta.isEmpty())
            r.cuenta = delComprobante.cuenta;
        if (!delComprobante.centro.isEmpty())
            r.centro = delComprobante.centro;
        if (!delComprobante.area.isEmpty())
            r.area = delComprobante.area;
    }
    // The code's default account is taken from 12 characters at index 70 of its row. The local
    // account is the one tested, and the default then goes to both currencies.
    if (resultado[0].cuenta.trimmed().isEmpty())
        resultado[0].cuenta = resultado[1].cuenta = tipo.mid(70, kLargoCuenta);

    // Sets the accounts that the model rows can name for one document, the voucher or an item.
    // CentrosDelTercero goes last because it works on the accounts just set.
    const auto armoFase = [&](Documento &f, const CuentasPorMoneda &v, const CuentasPorMoneda &cp,
                              const CuentasPorMoneda &cv) {
        f.propia = {propias[0], propias[1]};
        f.venta = v;
        f.compra = cp;
        f.costo = cv;
        ModelosAsiento::CentrosDelTercero(f);
    };

    // Any character other than "-" at index 59 counts as plus.
    c.signo = tipo[59] == QLatin1Char('-') ? -1 : 1;
    const QString movimiento = tipo.mid(21, 1);
    const bool enSubdiario = tipo[25] == QLatin1Char('S');
    // A code that moves goods imputes its items one by one; but for a receipt the voucher's own
    // net still goes in with its total.
    const bool porItems = !movimiento.trimmed().isEmpty();
    const bool netoPorItems = porItems && tipo.mid(15, 2) != QLatin1String("RC");

    Documento comprobante;
    comprobante.codigo = codigo;
    comprobante.signo = c.signo;
    // Only a currency that starts with "L" is local, so a blank one counts as foreign.
    comprobante.extranjera = !comp.Texto(QStringLiteral("MONEDAORIG")).startsWith(QLatin1Char('L'));
    comprobante.cotizacion = comp.Fields(QStringLiteral("COTIZACION")).toDouble();
    armoFase(comprobante, resultado, resultado, resultado);
    // Slot n holds a local amount and slot n + kME the same amount in foreign currency. This is a
    // reference, so clearing slots below changes what the model sees.
    Importes &s = comprobante.importes;
    leido.importes(s);

    double netoComprobante = 0;
    double netoComprobanteME = 0;
    if (netoPorItems) {
        if (enSubdiario) {
            // The net has to be taken here, before the loop below clears slots 1 and 2. It is kept
            // to measure what the items fall short of or exceed.
            netoComprobante = ApoyoRutinas::RedondeoML((s[1] + s[2]) * c.signo);
            netoComprobanteME = RedondeoDosDecimales((s[1 + kME] + s[2 + kME]) * c.signo);
        }
        // The net, discounts and internal taxes come from the items.
        for (int n : {1, 2, 9, 14, 15, 16, 17, 18, 19, 38, 39, 40, 41, 42, 43, 44, 45}) {
            // No slot is both in this list and in the one cleared for each item, so the two passes
            // share the amounts out between them and do not impute one of these twice. Slots in
            // neither list stay as read in both passes.
            s[std::size_t(n)] = 0;
            s[std::size_t(n + kME)] = 0;
        }
    }
    aplicoModelo(modelo, comprobante, c);

    if (porItems) {
        // Forgets the sales line of the voucher's own pass, so that only a line touched by an item
        // can take the remainder. The lines themselves stay, and items with the same key add into
        // them.
        c.lineaVenta = -1;
        c.mayorVenta = 0;
        const TramoRecordset deLosItems = leido.items();
        Recordset &it = deLosItems.rst;
        // The columns of the items' slots, found once for all of them.
        std::optional<ModelosAsiento::ColumnasImportes> deEstosItems;
        // The columns are searched for here only when the caller has not done it for a whole
        // batch.
        if (leido.columnasItems == nullptr)
            deEstosItems.emplace(it);
        const ModelosAsiento::ColumnasImportes &columnasItems =
            deEstosItems ? *deEstosItems : *leido.columnasItems;
        double netoItems = 0;
        double netoItemsME = 0;
        // Hay() ends the loop at the last item of this voucher. In a batch the recordset goes on
        // with the items of the next one, so testing for the end of the recordset would mix them
        // in.
        for (; deLosItems.Hay(); it.MoveNext()) {
            Documento item;
            item.codigo = codigo;
            item.signo = c.signo;
            // Points to the shared cursor and not to a copy of the row, so the document is good
            // only until the next MoveNext.
            item.item = &it;
            item.extranjera =
                !it.Texto(QStringLiteral("MONEDA_CABEZA")).startsWith(QLatin1Char('L'));
            item.cotizacion = it.Fields(QStringLiteral("COTIZACION_CABEZA")).toDouble();
            const QString articulo = it.Texto(QStringLiteral("ARTICULO"));
            const auto delArticulo = [&](const char *cuenta, const char *centro, const char *area) {
                CuentaImputacion a = cuentaDe(it, cuenta, centro, area);
                // An article without an account of its own is imputed to its number, with the
                // centre and area it has. The same account serves both currencies.
                if (a.cuenta.trimmed().isEmpty())
                    a.cuenta = articulo;
                return CuentasPorMoneda{a, a};
            };
            CuentasPorMoneda costo = delArticulo("IMPCOSTVTA", "COSCOSTVTA", "ANCOSTVTA");
            // In this installation the local cost of sales takes the centre of the customer's own
            // local account instead of the article's.
            if (ModelosAsiento::Instalacion() == QLatin1String("VINP"))
                costo[0].centro = propias[0].centro;
            armoFase(item, delArticulo("IMPVENTA", "CCVENTAS", "ANVENTAS"),
                     delArticulo("IMPCOMPRA", "CCCOMPRA", "ANCOMPRA"), costo);
            ModelosAsiento::ImportesItem(it, columnasItems, item);
            // The voucher gave its taxes and total.
            for (int n : {3, 4, 5, 6, 7, 8, 10, 12, 13}) {
                // Clearing these keeps them from being imputed a second time, once for the voucher
                // and again for its items.
                item.importes[std::size_t(n)] = 0;
                item.importes[std::size_t(n + kME)] = 0;
            }
            // The skip stands before the net is added up, so such an item counts neither in the
            // lines nor in the remainder.
            if (movimiento == QLatin1String("T") &&
                it.Texto(QStringLiteral("ES")) == QLatin1String("E"))
                continue;
            if (enSubdiario) {
                // Rounds after each item, as the table's lines do, so that the remainder is
                // measured against amounts of the same precision. For codes without "S" at index
                // 25 both nets stay 0 and there is no remainder to place.
                netoItems = ApoyoRutinas::RedondeoML(
                    netoItems + (item.importes[1] + item.importes[2]) * c.signo);
                netoItemsME = RedondeoDosDecimales(
                    netoItemsME + (item.importes[1 + kME] + item.importes[2 + kME]) * c.signo);
            }
            aplicoModelo(modelo, item, c);
        }
        // What the items' rounding left of the voucher's net goes to the largest sales line.
        if (c.lineaVenta >= 0) {
            // With two decimals, a voucher net of 100.00 and three items of 33.33 leave 100.00 -
            // 99.99 = 0.01, which goes to the line of the item with the largest sale.
            double ml = ApoyoRutinas::RedondeoML(netoComprobante - netoItems);
            double me = RedondeoDosDecimales(netoComprobanteME - netoItemsME);
            if (tabla[c.lineaVenta][DH] == QLatin1String("D") && ml < 0) {
                ml = -ml;
                me = -me;
            }
            if (ml != 0 || me != 0)
                c.asiento.sumo(c.lineaVenta, ml, me);
        }
    }
    // Sides change only after the last amount is in. The keys in the Asiento keep the old side, so
    // anything added by key after this would go to a line that has since moved to the other one.
    pasoLados(tabla, c.asiento.primera(), c.asiento.siguiente());
    AjustoRedondeoImputaciones(tabla);
}

} // namespace

namespace {

// The vouchers whose rows one batch reads: a statement names each voucher's key in a part of its
// own (below), and SQLite takes up to 500 such parts.
constexpr std::size_t kLote = 400;

// The rows of one reading of a batch, each voucher's together (the statement's first column is
// the voucher's place in the batch, and orders it), with the bookmarks where they begin and end.
struct FilasDelLote
{
    Recordset rst;
    // One stretch per voucher, from its first bookmark up to but not including the second. An
    // equal pair means that the voucher has no rows.
    std::vector<std::pair<qint32, qint32>> tramos;

    bool tiene(std::size_t i) const { return tramos[i].first < tramos[i].second; }
    TramoRecordset de(std::size_t i)
    {
        // Moves the one cursor of this reading, so a stretch must be used up before another
        // voucher's is asked for. Stretches of different readings do not disturb each other.
        rst.setBookmark(tramos[i].first);
        return {rst, tramos[i].second};
    }
};

// False when the batch's rows could not be read (the read has told it): its vouchers would
// otherwise be taken for vouchers without lines.
bool leoLote(FilasDelLote &leido, const QString &sentencia, const QVariantList &valores,
             std::size_t cuantos)
{
    leido.tramos.assign(cuantos, {0, 0});
    RutinasBaseDatos::AbroRecordset(leido.rst, sentencia, valores, 3, 3, Gestion());
    // The count of rows that opening returns is not looked at, because a batch with no rates or no
    // retentions is a good result; only the connection's failure tells an error.
    if (Gestion().Fallo())
        return false;
    Recordset &rst = leido.rst;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const qlonglong i = rst.Fields(0).toLongLong();
        if (i < 0 || std::size_t(i) >= cuantos)
            continue;
        auto &tramo = leido.tramos[std::size_t(i)];
        // The pair is equal only until the voucher's first row is seen. Rows for places 0, 0, 2
        // with bookmarks 1, 2, 3 give 1-3 for place 0, nothing for place 1 and 3-4 for place 2.
        if (tramo.first == tramo.second)
            tramo.first = rst.Bookmark();
        // Widens the stretch up to the row just read. This holds only while a voucher's rows come
        // together, or rows of others would fall inside it.
        tramo.second = rst.Bookmark() + 1;
    }
    // The loop also ends when reading fails halfway, which must not pass for the end of the rows.
    return !rst.Fallo();
}

// A PostgreSQL array of texts as its literal writes it: each element quoted, a null one NULL.
QString arregloDeTextos(const QVariantList &elementos)
{
    QString a = QStringLiteral("{");
    for (const QVariant &e : elementos) {
        // A size above 1 means that an element follows the opening brace already, so a comma is
        // due.
        if (a.size() > 1)
            a += QLatin1Char(',');
        if (e.isNull()) {
            a += QStringLiteral("NULL");
            continue;
        }
        QString t = e.toString();
        // The server stores no NUL character: it gets the blank a bound text gets.
        t.replace(QChar(0), QLatin1Char(' '));
        // Backslashes are doubled before the quotes are escaped. The other way round, the
        // backslash put before a quote would be doubled too and the quote would close the element.
        // In this order a"b becomes a\"b.
        t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        t.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        a += QLatin1Char('"') + t + QLatin1Char('"');
    }
    return a + QLatin1Char('}');
}

// The batch's keys as a table K of the statement: N, the voucher's place, then CLIENTE,
// NROINTERNO and CODIGO, bound in that order, each value as `valor` gives it. Its first, empty
// part takes the columns' types from the vouchers' table and the parts after it take those types,
// so that each engine compares the keys as it compares the columns, by their indexes.
// PostgreSQL plans such a statement part by part, anew for each batch's values, and planning took
// longer than running it: there the keys are three arrays of the columns' type unnested, one
// part whatever the batch's size.
QString tablaDeClaves(const std::vector<const ComprobanteCliente *> &lote, QVariantList &valores,
                      const std::function<QVariant(const QString &)> &valor)
{
    // Both branches append to `valores`, so the caller must bind them in this order and start from
    // an empty list for each new set of keys.
    if (Dialecto::Motor(Gestion().TipoDeBase) == QLatin1String("POSTGRESQL")) {
        QVariantList clientes, internos, codigos;
        for (const ComprobanteCliente *c : lote) {
            clientes << valor(c->cliente);
            internos << valor(c->nroInterno);
            codigos << valor(c->codigo);
        }
        // The three arrays are filled in step, so element i of each belongs to the same voucher.
        valores << arregloDeTextos(clientes) << arregloDeTextos(internos)
                << arregloDeTextos(codigos);
        // WITH ORDINALITY counts from 1 while places in the batch count from 0, hence N - 1.
        return QStringLiteral("(SELECT U.N - 1 AS N, U.CLIENTE, U.NROINTERNO, U.CODIGO FROM "
                              "unnest(CAST(? AS CITEXT[]), CAST(? AS CITEXT[]), "
                              "CAST(? AS CITEXT[])) WITH ORDINALITY AS "
                              "U(CLIENTE, NROINTERNO, CODIGO, N)) K");
    }
    // This empty part adds one to the vouchers: a full batch of 400 makes 401 parts, still under
    // the limit of 500.
    QString k = QStringLiteral("(SELECT 0 AS N, K0.CLIENTE, K0.NROINTERNO, K0.CODIGO FROM "
                               "CTACLICOMP K0 WHERE 1 = 0");
    for (std::size_t i = 0; i < lote.size(); ++i) {
        // The place is a number made here and is written into the text; the key's values are
        // bound.
        k +=
            QStringLiteral(" UNION ALL SELECT ") + QString::number(i) + QStringLiteral(", ?, ?, ?");
        valores << valor(lote[i]->cliente) << valor(lote[i]->nroInterno) << valor(lote[i]->codigo);
    }
    return k + QStringLiteral(") K");
}

// False when a reading fails or the callback asks to stop. The callback gets each voucher of the
// batch, and a blank table for those without an entry, so that the caller's count stays in step.
bool armoLote(const std::vector<const ComprobanteCliente *> &lote, std::size_t primero,
              QHash<QString, QString> &tipos, QHash<QString, QStringList> &modelos,
              const std::function<bool(std::size_t, TablaImputaciones &)> &porComprobante)
{
    // The row of each code is looked up once, even when it comes back empty. The reference
    // returned points into the hash and is good only until another code is inserted.
    const auto tipoDe = [&tipos](const QString &codigo) -> const QString & {
        auto hallado = tipos.find(codigo);
        if (hallado == tipos.end())
            hallado = tipos.insert(
                codigo, RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo));
        return *hallado;
    };
    // Only the vouchers whose code has an entry are read.
    std::vector<const ComprobanteCliente *> leidos;
    // Place of each voucher among those read, which is the N of the statements; -1 when it is not
    // read. For a batch of one without entry, one with entry and one that also moves goods this
    // holds -1, 0, 1 and lugarItems holds -1, -1, 0.
    std::vector<std::size_t> lugar(lote.size(), std::size_t(-1));
    std::vector<const ComprobanteCliente *> conItems;
    // Place among the vouchers with items, numbered apart because their statement carries a
    // shorter table of keys.
    std::vector<std::size_t> lugarItems(lote.size(), std::size_t(-1));
    for (std::size_t i = 0; i < lote.size(); ++i) {
        const QString &tipo = tipoDe(lote[i]->codigo);
        if (!codigoConAsiento(tipo))
            continue;
        lugar[i] = leidos.size();
        leidos.push_back(lote[i]);
        if (codigoPorItems(tipo)) {
            lugarItems[i] = conItems.size();
            conItems.push_back(lote[i]);
        }
    }
    FilasDelLote comprobantes, tasas, retenciones, percepciones, items;
    if (!leidos.empty()) {
        const auto tal = [](const QString &t) { return QVariant(t); };
        // Joins a table to the keys by the full key of the voucher; the third party's column is a
        // parameter and the other two have the same name in each table.
        const auto porClave = [](const char *tabla, const char *tercero) -> QString {
            return QStringLiteral(" WHERE ") + QLatin1String(tabla) + QLatin1Char('.') +
                   QLatin1String(tercero) + QStringLiteral(" = K.CLIENTE AND ") +
                   QLatin1String(tabla) + QStringLiteral(".NROINTERNO = K.NROINTERNO AND ") +
                   QLatin1String(tabla) + QStringLiteral(".CODIGO = K.CODIGO");
        };
        QVariantList v;
        QString k = tablaDeClaves(leidos, v, tal);
        // SQLite keeps the order of tables joined with CROSS JOIN, so the keys lead and the others
        // are sought for each key. An annulled voucher, or one whose customer is not found, gives
        // no row and ends with a blank table.
        if (!leoLote(comprobantes,
                     QStringLiteral("SELECT K.N, C.*, ") + kColumnasCuentasCliente +
                         QStringLiteral(" FROM ") + k +
                         QStringLiteral(" CROSS JOIN CTACLICOMP C CROSS JOIN CLIENTES L") +
                         porClave("C", "CLIENTE") +
                         QStringLiteral(" AND C.FECANULACION IS NULL AND "
                                        "C.NROREALCLI = L.NUMERO"),
                     v, leidos.size()))
            return false;
        // Emptied because tablaDeClaves appends: the old values left in front would be bound to
        // the new statement's parameters.
        v.clear();
        k = tablaDeClaves(leidos, v, &RutinasBaseDatos::ValorTexto);
        if (!leoLote(tasas,
                     QStringLiteral("SELECT K.N, ") + ColumnasTasasComprobante() +
                         QStringLiteral(" FROM ") + k +
                         QStringLiteral(" CROSS JOIN CTACLITASAS T") + porClave("T", "CLIENTE") +
                         QStringLiteral(" ORDER BY K.N, T.TASA"),
                     v, leidos.size()))
            return false;
        v.clear();
        k = tablaDeClaves(leidos, v, tal);
        if (!leoLote(retenciones,
                     QStringLiteral("SELECT K.N, R.TIPO, R.JURISDICCION, "
                                    "R.IMPRETEN FROM ") +
                         k + QStringLiteral(" CROSS JOIN CTACLIRETEN R") +
                         porClave("R", "CLIENTE") + QStringLiteral(" ORDER BY K.N, R.TIPO"),
                     v, leidos.size()))
            return false;
        // Uses the keys and values of the retentions again, so `k` and `v` must not change between
        // the two statements.
        if (!leoLote(percepciones,
                     QStringLiteral("SELECT K.N, P.IMPORTEML, P.IMPORTEME FROM ") + k +
                         QStringLiteral(" CROSS JOIN CTACLIPERCEP P") + porClave("P", "CLIENTE") +
                         QStringLiteral(" ORDER BY K.N, P.JURISDICCION"),
                     v, leidos.size()))
            return false;
    }
    if (!conItems.empty()) {
        QVariantList v;
        const QString k = tablaDeClaves(conItems, v, [](const QString &t) { return QVariant(t); });
        // The voucher is joined again for its date and letter, which the key lacks and the goods
        // header needs. Items whose article or customer is not found are left out.
        if (!leoLote(
                items,
                QStringLiteral("SELECT K.N, ") + kColumnasItems + QStringLiteral(" FROM ") + k +
                    QStringLiteral(
                        " CROSS JOIN CTACLICOMP C CROSS JOIN ITCABEZA H CROSS JOIN ITITEMS I "
                        "CROSS JOIN ARTICULO A CROSS JOIN CLIENTES L WHERE "
                        "C.CLIENTE = K.CLIENTE AND C.NROINTERNO = K.NROINTERNO AND C.CODIGO = "
                        "K.CODIGO "
                        "AND H.FECEMISION = C.FECEMISION AND H.CODMOV = K.CODIGO AND "
                        "H.NROCOMP = K.NROINTERNO AND H.LETRA = C.LETRA AND H.FECANULACION IS NULL "
                        "AND "
                        "I.FECEMISION = H.FECEMISION AND I.CODMOV = H.CODMOV AND "
                        "I.NROCOMP = H.NROCOMP AND I.LETRA = H.LETRA AND H.CLIENTE = L.NUMERO AND "
                        "I.ARTICULO = A.NUMERO ORDER BY K.N, I.ITEM"),
                v, conItems.size()))
            return false;
    }
    // The columns of the slots, found once for each reading's rows rather than for each row.
    const ModelosAsiento::ColumnasImportes columnasComprobantes(comprobantes.rst);
    // Built after the readings are open, and passed on only for vouchers that have a place in
    // lugarItems.
    const ModelosAsiento::ColumnasImportes columnasItems(items.rst);
    // One table serves the whole batch. The callback has to take what it needs before it returns,
    // because the next voucher overwrites it.
    auto tabla = std::make_unique<TablaImputaciones>();
    for (std::size_t i = 0; i < lote.size(); ++i) {
        const std::size_t n = lugar[i];
        // armoCliente is not called here, so the table is cleared by hand; otherwise the callback
        // would see the entry of the voucher before.
        if (n == std::size_t(-1) || !comprobantes.tiene(n)) {
            *tabla = {};
        } else {
            const ComprobanteCliente &clave = *lote[i];
            const QString &tipo = tipoDe(clave.codigo);
            const QString modelo = tipo.mid(50, 2);
            auto filas = modelos.find(modelo);
            if (filas == modelos.end())
                filas = modelos.insert(modelo, ModelosAsiento::FilasModelo(modelo));
            // Called for its effect on the cursor: it sets the shared recordset on this voucher's
            // row, which armoCliente reads through `comp`.
            comprobantes.de(n);
            const std::size_t m = lugarItems[i];
            Recordset sinItems;
            const LecturasCliente leido{
                comprobantes.rst,
                [&](ModelosAsiento::Importes &s) {
                    // Runs inside armoCliente, when it asks for the amounts. The rates are first
                    // spread over a local and a foreign table, and the slots are then filled from
                    // these, the voucher's row, its retentions and its perceptions.
                    ArregloLineas local = TablaTasasVacia();
                    ArregloLineas extranjera = TablaTasasVacia();
                    LeoTasasComprobante(tasas.de(n), local, extranjera);
                    ModelosAsiento::ImportesComprobante(
                        comprobantes.rst, columnasComprobantes, local, extranjera,
                        retenciones.de(n), [&] { return percepciones.de(n); }, s);
                },
                [&]() -> TramoRecordset {
                    return m == std::size_t(-1) ? TramoRecordset{sinItems} : items.de(m);
                },
                m == std::size_t(-1) ? nullptr : &columnasItems};
            armoCliente(clave.codigo, tipo, *filas, leido, *tabla);
        }
        // The callback gets the voucher's index in the caller's whole list, not in the batch.
        if (!porComprobante(primero + i, *tabla))
            return false;
    }
    return true;
}

} // namespace

// The codes' rows and models, the accounts, centres and areas that the lines name.
struct ImputacionesClientes::Leidos
{
    RutinasPemrin::FilasTablasRetenidas retenidas{
        {QStringLiteral("SI121"), QStringLiteral("SI431"), QStringLiteral("SI441")}};
    // Rows by voucher code, and below them the model rows by the model's two characters. Both last
    // as long as the object, so later calls of Armo reuse them and do not see changes made to
    // those tables meanwhile.
    QHash<QString, QString> tipos;
    QHash<QString, QStringList> modelos;
};

ImputacionesClientes::ImputacionesClientes() : m_leidos(std::make_unique<Leidos>())
{
}

// Defined here and not in the header because unique_ptr needs the complete Leidos to destroy it.
ImputacionesClientes::~ImputacionesClientes() = default;

bool ImputacionesClientes::Armo(
    const std::vector<ComprobanteCliente> &comprobantes,
    const std::function<bool(std::size_t, TablaImputaciones &)> &porComprobante)
{
    // A list of 950 is read as 0-399, 400-799 and 800-949. When a later batch fails, the callback
    // has already had the vouchers of the earlier ones. An empty list gives true without a call.
    for (std::size_t desde = 0; desde < comprobantes.size(); desde += kLote) {
        std::vector<const ComprobanteCliente *> lote;
        for (std::size_t i = desde; i < std::min(comprobantes.size(), desde + kLote); ++i)
            lote.push_back(&comprobantes[i]);
        if (!armoLote(lote, desde, m_leidos->tipos, m_leidos->modelos, porComprobante))
            return false;
    }
    return true;
}

bool ArmoImputacionesClientes(
    const std::vector<ComprobanteCliente> &comprobantes,
    const std::function<bool(std::size_t, TablaImputaciones &)> &porComprobante)
{
    // The object lives for this call alone, so what it has read is not kept. A caller with several
    // lists gains by holding an ImputacionesClientes of its own.
    return ImputacionesClientes().Armo(comprobantes, porComprobante);
}

void ArmoImputacionesCliente(const QString &cliente, const QString &nroInterno,
                             const QString &codigo, TablaImputaciones &tabla)
{
    // Cleared before anything is tested, so each early return leaves a blank table: a code without
    // an entry, or a voucher that is annulled or not found.
    tabla = {};
    const QString tipo = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    if (!codigoConAsiento(tipo))
        return;
    Recordset comp;
    if (RutinasBaseDatos::AbroRecordset(
            comp,
            QStringLiteral("SELECT C.*, ") + kColumnasCuentasCliente +
                QStringLiteral(" FROM CTACLICOMP C, CLIENTES L WHERE C.CLIENTE = ? AND "
                               "C.NROINTERNO = ? AND C.CODIGO = ? AND C.FECANULACION IS NULL AND "
                               "C.NROREALCLI = L.NUMERO"),
            {cliente, nroInterno, codigo}, 3, 3, Gestion()) == 0)
        return;
    // Declared outside the function that opens it, because the stretch returned refers to it while
    // armoCliente goes through the items.
    Recordset it;
    const LecturasCliente leido{
        comp,
        [&](ModelosAsiento::Importes &s) {
            ModelosAsiento::ImportesComprobante(comp, cliente, nroInterno, codigo, s);
        },
        [&]() -> TramoRecordset {
            // Runs only if armoCliente asks for items, and takes the date and letter from the
            // voucher's row, on which `comp` still stands.
            RutinasBaseDatos::AbroRecordset(
                it,
                QStringLiteral("SELECT ") + kColumnasItems +
                    QStringLiteral(
                        " FROM ITCABEZA H, ITITEMS I, ARTICULO A, CLIENTES L WHERE "
                        "H.FECEMISION = ? AND H.CODMOV = ? AND H.NROCOMP = ? AND H.LETRA = ? AND "
                        "H.FECANULACION IS NULL AND I.FECEMISION = H.FECEMISION AND "
                        "I.CODMOV = H.CODMOV AND I.NROCOMP = H.NROCOMP AND I.LETRA = H.LETRA AND "
                        "H.CLIENTE = L.NUMERO AND I.ARTICULO = A.NUMERO ORDER BY I.ITEM"),
                {comp.Fields(QStringLiteral("FECEMISION")), codigo, nroInterno,
                 comp.Texto(QStringLiteral("LETRA"))},
                3, 3, Gestion());
            return {it};
        }};
    armoCliente(codigo, tipo, ModelosAsiento::FilasModelo(tipo.mid(50, 2)), leido, tabla);
}

namespace {

// The accounts a supplier model row's tokens name: "*" the main one, "&" the article's cost of
// sales (item entries only: elsewhere "&" is a code like any other), "/" the supplier's own.
struct CuentasFilaProveedor
{
    CuentaImputacion principal;
    std::optional<CuentaImputacion> costoVenta;
    CuentaImputacion propia;
};

void redondeoCasillas(CasillasModelo &importes)
{
    // Rounds in place, so the caller's amounts change. Slot 0 is left as it came; it is the one
    // that a model row with a blank selector reads.
    for (int n = 1; n < kCasillasModelo; ++n) {
        importes[0][std::size_t(n)] = ApoyoRutinas::RedondeoML(importes[0][std::size_t(n)]);
        importes[1][std::size_t(n)] = RedondeoDosDecimales(importes[1][std::size_t(n)]);
    }
}

void aplicoFilasProveedor(Asiento &asiento, TablaImputaciones &tabla, const QStringList &filas,
                          const QString &signo, const CuentasFilaProveedor &cuentas,
                          const CasillasModelo &importes, bool omitoCeros, bool juntoTodas = false)
{
    const bool lodo = ModelosAsiento::Instalacion() == QLatin1String("LODO");
    for (const QString &funcion : filas) {
        QString lado = funcion.mid(15, 1);
        // A minus sign swaps the side and leaves the amounts as they are, unlike the customer's
        // path, which works with a sign on them.
        if (signo == QLatin1String("-"))
            lado = ModelosAsiento::CambioLado(lado);
        const QString token = funcion.left(kLargoCuenta).trimmed();
        const QString textoPorcentaje = funcion.mid(20, 6).trimmed();
        // A blank percentage means the whole amount; "50" gives 0.5.
        const double porcentaje =
            textoPorcentaje.isEmpty()
                ? 1
                : RutinasGenerales::ConviertoNumeroPunto(textoPorcentaje) / 100;
        // A token without one of the marks below is itself the account code, with no centre or
        // area.
        CuentaImputacion cuenta{token, QString(), QString()};
        if (token.startsWith(QLatin1Char('*')))
            cuenta = cuentas.principal;
        else if (token.startsWith(QLatin1Char('&')) && cuentas.costoVenta)
            cuenta = *cuentas.costoVenta;
        else if (token.startsWith(QLatin1Char('/')))
            cuenta = cuentas.propia;
        cuenta = recortada(cuenta);
        // A row whose account ends up blank adds nothing, and no message tells of it.
        if (cuenta.cuenta.isEmpty())
            continue;
        const QChar selector = funcion.at(16);
        const int n = selector == QLatin1Char(' ') ? 0 : ModelosAsiento::Casilla(selector);
        // Each share is rounded by itself, so the shares of one slot may not add up to it. With
        // two decimals, three rows of 33.33 over 100.00 give 99.99.
        const double ml = ApoyoRutinas::RedondeoML(importes[0][std::size_t(n)] * porcentaje);
        const double me = RedondeoDosDecimales(importes[1][std::size_t(n)] * porcentaje);
        // Rows with a percentage other than 100 get a line of their own even when the key is
        // already there, unless `juntoTodas` is on. With `omitoCeros` off, rows whose two amounts
        // are 0 also open lines.
        if (ml != 0 || me != 0 || !omitoCeros)
            asiento.agrego(Asiento::clave(cuenta, lado), ml, me, juntoTodas || porcentaje == 1);
        if (lodo && asiento.siguiente() > asiento.primera()) {
            const QString ultima = tabla[asiento.siguiente() - 1][Cuenta].trimmed();
            if (CuentaNoImputableLodo(ultima))
                Dialogos::MsgBox(QStringLiteral("La cuenta ") + ultima +
                                     QStringLiteral(" es NO IMPUTABLE."),
                                 Dialogos::Icono::Informacion, QStringLiteral("Asiento"));
        }
    }
}

} // namespace

void ArmoImputacionesModelo(const QString &modelo, const QString &signo,
                            const QString &cuentaDefecto, TablaImputaciones &tabla,
                            CasillasModelo &importes, bool omitoCeros, const QString &moneda,
                            const CuentasTercero &proveedor)
{
    Asiento asiento(tabla, 0);
    redondeoCasillas(importes);
    // Anything but exactly "L" takes the accounts for foreign currency.
    const std::size_t m = moneda == QLatin1String("L") ? 0 : 1;
    CuentasFilaProveedor cuentas{proveedor.resultado[m], std::nullopt, proveedor.propia[m]};
    // Replaces the account alone; the centre and area stay those of the supplier's result account.
    if (!cuentaDefecto.trimmed().isEmpty())
        cuentas.principal.cuenta = cuentaDefecto;
    // A work order's account and cost centre, which the voucher window hands over.
    if (ModelosAsiento::Instalacion() == QLatin1String("ZALK")) {
        // Comes after the default account and so prevails over it. A blank parameter leaves the
        // value it would replace.
        if (!RutinasGenerales::ParametrosTexto[1].trimmed().isEmpty())
            cuentas.principal.cuenta = RutinasGenerales::ParametrosTexto[1];
        if (!RutinasGenerales::ParametrosTexto[2].trimmed().isEmpty())
            cuentas.principal.centro = RutinasGenerales::ParametrosTexto[2];
    }
    aplicoFilasProveedor(asiento, tabla, ModelosAsiento::FilasModelo(modelo), signo, cuentas,
                         importes, omitoCeros);
    AjustoRedondeoImputaciones(tabla);
}

void ArmoImputacionesItems(const QString &modelo, const QString &signo, TablaImputaciones &tabla,
                           std::vector<ItemModelo> &items, bool omitoCeros, const QString &moneda,
                           const CuentasTercero &proveedor, bool juntoTodas)
{
    // One Asiento for all the items, so rows of different items with the same key can share a
    // line.
    Asiento asiento(tabla, 0);
    const QStringList filas = ModelosAsiento::FilasModelo(modelo);
    const std::size_t m = moneda == QLatin1String("L") ? 0 : 1;
    for (ItemModelo &item : items) {
        redondeoCasillas(item.importes);
        // Here "*" stands for the item's purchase account and "&" for its cost of sales, while "/"
        // is still the supplier's own. No default account applies to items.
        aplicoFilasProveedor(asiento, tabla, filas, signo,
                             {item.compra, item.costoVenta, proveedor.propia[m]}, item.importes,
                             omitoCeros, juntoTodas);
    }
    // Once for the whole entry and not item by item, since the lines are shared between items.
    AjustoRedondeoImputaciones(tabla);
}

} // namespace RutinasDorsel
