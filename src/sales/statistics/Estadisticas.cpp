/*
 * Turns vouchers and items into the pieces a statistic row is made of, without touching the
 * database. ClavePeriodo gives the period key and ClaveAgrupacion the grouping key, while
 * ValoresDe computes the amounts that IndiceValor finds by their one-character code. LeoFormulas
 * parses a definition's formulas and AplicoFormulas works them out over five values, on single
 * rows or again on totals. The functions share no state; what ties them together is the fixed
 * layout of the keys, the value codes and the formula text.
 */
#include "Estadisticas.h"

#include "RutinasGeneralesRedondeo.h"

#include <QStringList>

namespace Estadisticas {

namespace {

// The zero padding keeps both parts at two characters, without which "9" would sort after "10" and
// the range comparison on period keys would break.
QString dosCifras(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// A text right-aligned in two characters, its last two when longer.
QString enDos(const QString &texto)
{
    return texto.size() > 2 ? texto.right(2) : texto.rightJustified(2);
}

bool esUna(QChar letra, QLatin1StringView letras)
{
    return letras.contains(letra);
}

} // namespace

// The unused parts stay at 00. For 31/05/2024 the keys are "20240531" for D, "20240504" for W,
// "20240502" for Q, "20240500" for M, "20240200" for T, "20240100" for S and "20240000" for A.
QString ClavePeriodo(const QDate &fecha, QChar periodicidad)
{
    if (!fecha.isValid())
        return {};
    const int d = fecha.day();
    const int m = fecha.month();
    int p = 0;
    int s = 0;
    switch (periodicidad.unicode()) {
    case u'D':
        p = m;
        s = d;
        break;
    case u'W':
        p = m;
        // Weeks are counted from the first of the month in blocks of seven days. Days 29 to 31
        // would make a fifth block, (31 - 1) / 7 + 1 = 5, and are folded into the fourth.
        s = std::min((d - 1) / 7 + 1, 4);
        break;
    case u'Q':
        p = m;
        s = d <= 15 ? 1 : 2;
        break;
    case u'M':
        p = m;
        break;
    case u'T':
        // Integer division groups the months by three: May gives (5 - 1) / 3 + 1 = 2.
        p = (m - 1) / 3 + 1;
        break;
    case u'S':
        p = m <= 6 ? 1 : 2;
        break;
    case u'A':
        break;
    default:
        return {};
    }
    return QString::number(fecha.year()).rightJustified(4, u'0') + dosCifras(p) + dosCifras(s);
}

// Works in two steps: first it decides whether the letter applies to this kind of record, then it
// picks the components and their order. The order matters, as it decides how the keys sort and
// which part can be cut off as a leading level; G and L hold the same two parts the other way
// round. A purchase item is refused the voucher letters because ventas is false.
std::optional<QString> ClaveAgrupacion(QChar letra, Origen origen, bool ventas,
                                       const Componentes &c, const QString &instalacion)
{
    const bool item = origen == Origen::Item;
    // The letters each kind of record feeds: a customer voucher also the seller's and the
    // delivery's, a sales item the voucher letters as well as the article ones.
    const bool deComprobante = origen == Origen::ComprobanteCliente
                                   ? esUna(letra, QLatin1StringView("ABCDEQSU"))
                                   : (origen == Origen::ComprobanteProveedor
                                          ? esUna(letra, QLatin1StringView("ABDEQU"))
                                          : ventas && esUna(letra, QLatin1StringView("ABCDEQSU")));
    const bool deItem = item && esUna(letra, QLatin1StringView("FGHIJKLMNOPRTV"));
    QStringList partes;
    if (deComprobante || deItem) {
        switch (letra.unicode()) {
        case u'A':
            partes = {c.parte};
            break;
        case u'B':
            partes = {c.provincia, c.codigoPostal};
            break;
        case u'C':
            partes = {c.vendedor, c.parte};
            break;
        case u'D':
            partes = {c.condicion};
            break;
        case u'E':
            partes = {c.tipo, c.codigo};
            break;
        case u'F':
            partes = {c.articulo};
            break;
        case u'G':
            partes = {c.articulo, c.parte};
            break;
        case u'H':
            partes = {c.articulo, c.deposito};
            break;
        case u'I':
            partes = {c.articulo, c.vendedor};
            break;
        case u'J':
            partes = {c.articulo, c.codigo};
            break;
        case u'K':
            partes = {c.deposito, c.articulo};
            break;
        case u'L':
            partes = {c.parte, c.articulo};
            break;
        case u'M':
            partes = {c.vendedor, c.articulo};
            break;
        case u'N':
            partes = {c.provincia, c.tipoArticulo};
            break;
        case u'O':
            partes = {c.marca, c.articulo};
            break;
        case u'P':
            partes = {c.marca, c.parte};
            break;
        case u'Q':
            partes = {c.provincia, c.parte};
            break;
        case u'R':
            partes = {enDos(c.presentacion)};
            break;
        case u'S':
            partes = {c.provinciaEntrega, c.codigoPostalEntrega};
            break;
        case u'T':
            partes = {c.provinciaEntrega, c.tipoArticulo};
            break;
        case u'U':
            partes = {c.sucursal, c.parte};
            break;
        case u'V':
            partes = {c.sucursal, c.articulo};
            break;
        default:
            return std::nullopt;
        }
    } else if (item && instalacion == QLatin1String("ETOQ") &&
               esUna(letra, QLatin1StringView("XYZ"))) {
        if (letra == u'X')
            partes = {enDos(c.auxiliarArticulo), c.articulo};
        else if (letra == u'Y')
            partes = {c.codigo, c.articulo};
        else
            partes = {enDos(c.presentacion), c.articulo};
    } else if (letra == u'Z' && instalacion == QLatin1String("QOTU") &&
               origen != Origen::ComprobanteProveedor) {
        const QString &auxiliar = item ? c.auxiliarArticulo : c.auxiliarComprobante;
        // A blank auxiliary leaves the record out, instead of gathering such records under the
        // bare province.
        if (auxiliar.trimmed().isEmpty())
            return std::nullopt;
        partes = {c.provincia, auxiliar};
    } else {
        return std::nullopt;
    }
    // The parts are joined with no separator, so a leading part has to come at its full width or
    // the boundary between two parts is lost. Trailing blanks alone are removed: "007" and "C12  "
    // give "007C12". If the parts are blank throughout, the result is an empty key, which is not
    // the same as no key.
    QString clave = partes.join(QString());
    while (clave.endsWith(u' '))
        clave.chop(1);
    return clave;
}

// Places follow the order of kCodigosValor: "1" is 1, "9" is 9, "A" is 10 and "U" is 30. An
// unknown code falls on place 0, whose value is 0, so it adds nothing.
int IndiceValor(QChar codigo)
{
    const qsizetype i = kCodigosValor.indexOf(codigo);
    return codigo == u' ' || i < 0 ? 0 : int(i) + 1;
}

// Starts with zeros throughout and fills places by code, so a value that does not apply to the
// kind of record reads as 0. The same column names serve both currencies, with the suffix ML or ME
// added.
Valores ValoresDe(Origen origen, const Columna &columna, const ReglasValores &reglas)
{
    Valores v{};
    const auto lugar = [](char codigo) { return IndiceValor(QChar::fromLatin1(codigo)); };
    const bool item = origen == Origen::Item;
    v[lugar('1')] = 1;
    if (item) {
        v[lugar('2')] = columna(QStringLiteral("BULTOS"));
        v[lugar('3')] = columna(QStringLiteral("UNIDADES"));
    }
    // The same eleven amounts in local currency (values 4 to E) and in foreign (F to P).
    const auto importes = [&](const QString &m, char desde) {
        const auto col = [&](const char *nombre) { return columna(QLatin1String(nombre) + m); };
        // The eleven results go to consecutive places from the base: 4 to 14 for code "4" and 15
        // to 25 for "F". Inserting an amount in the middle would shift the codes after it.
        const int base = lugar(desde);
        const double descuento = col("DESCART");
        const double recargo = col("RECFIN");
        // The subtotal undoes the discount and the surcharge. With a taxed amount of 100, no
        // untaxed amount or bonus, a discount of 10 and a surcharge of 5, it is 105; base + 3 then
        // applies them again and gives 105 - 10 + 5 = 100.
        const double subtotal =
            col("GRAVT1") + col("NOGRAVT1") + col("BONIFIC") + descuento - recargo;
        const double iva = col("IVAT1");
        v[base] = subtotal;
        v[base + 1] = descuento;
        v[base + 2] = recargo;
        v[base + 3] = subtotal - descuento + recargo;
        v[base + 4] = col("BONIFIC");
        v[base + 5] = col("GRAVT1") + col("NOGRAVT1") - (reglas.paisZ ? iva : 0.0);
        v[base + 6] = iva;
        v[base + 7] = col("IVANOIT1");
        v[base + 8] = col("IMPINT");
        v[base + 9] = col("TOTAL");
        v[base + 10] = origen == Origen::ComprobanteProveedor ? 0.0 : col("COMISION");
    };
    importes(QStringLiteral("ML"), '4');
    importes(QStringLiteral("ME"), 'F');
    if (item) {
        // The units are taken before the price-difference step below sets their place to 0. The
        // unit costs are multiplied first and rounded afterwards, in local currency to the
        // configured decimals and in foreign currency to 2.
        const double unidades = v[lugar('3')];
        using RutinasGenerales::RedondeoDecimales;
        const auto decimales = qint16(reglas.decimalesImporte);
        v[lugar('Q')] = RedondeoDecimales(columna(QStringLiteral("PPPML")) * unidades, decimales);
        v[lugar('R')] = RedondeoDecimales(columna(QStringLiteral("PUCML")) * unidades, decimales);
        v[lugar('S')] = RedondeoDecimales(columna(QStringLiteral("PPPME")) * unidades, 2);
        v[lugar('T')] = RedondeoDecimales(columna(QStringLiteral("PUCME")) * unidades, 2);
    }
    // Runs last because it overwrites the quantities and costs computed above; the counter and the
    // amounts keep their values.
    if (reglas.diferenciaPrecio)
        for (const char codigo : {'2', '3', 'Q', 'R', 'S', 'T'})
            v[lugar(codigo)] = 0;
    return v;
}

// A formula takes five characters: result, first operand, operation, second operand and a "T" if
// it also applies to totals. "31/2T" means field 3 = field 1 / field 2. The padding to 25 lets a
// short row be indexed; its missing formulas get field 0, where AplicoFormulas stops.
Formulas LeoFormulas(const QString &fila)
{
    const QString f = fila.leftJustified(25);
    Formulas formulas;
    const auto campo = [](QChar c) { return c.isDigit() ? c.digitValue() : 0; };
    for (int k = 0; k < 5; ++k) {
        const QString o = f.mid(5 * k, 5);
        formulas[k] = {campo(o[0]), campo(o[1]), campo(o[3]), o[2], o[4] == u'T'};
    }
    return formulas;
}

void AplicoFormulas(std::array<double, 5> &valores, const Formulas &formulas, bool totales)
{
    const auto valido = [](int campo) { return campo >= 1 && campo <= 5; };
    for (const Formula &f : formulas) {
        // The fields are checked before the totals mark, so an invalid formula ends the list on
        // totals too, even when it is not marked.
        if (!valido(f.resultado) || !valido(f.operando1) || !valido(f.operando2))
            return;
        if (totales && !f.porTotales)
            continue;
        // Fields are numbered from 1 and the array from 0. With "31/2T", a row of 10 and 4 gives
        // 2.5 and one of 2 and 4 gives 0.5; on their totals, 12 and 8, it gives 1.5 and not the
        // sum 3.
        const double a = valores[f.operando1 - 1];
        const double b = valores[f.operando2 - 1];
        double r = 0;
        switch (f.operacion.unicode()) {
        case u'+':
            r = a + b;
            break;
        case u'-':
            r = a - b;
            break;
        case u'*':
            r = a * b;
            break;
        case u'/':
            // A zero divisor gives 0, so no infinity or NaN enters the sums. An unknown operation
            // also stores 0 in its result field.
            r = b == 0 ? 0 : a / b;
            break;
        default:
            break;
        }
        valores[f.resultado - 1] = r;
    }
}

} // namespace Estadisticas
