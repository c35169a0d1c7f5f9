/*
 * Turns the model rows of a voucher code into accounting lines. Amounts are first gathered into
 * numbered slots, from a voucher by ImportesComprobante or from an item by ImportesItem, with the
 * foreign amount of a slot kME places after the local one. LineaDeFila then reads a fixed-width
 * model row and picks account, side and slot from the Documento, so the amounts and accounts must
 * be filled in before it is called. ConMascaras resolves the marks left in an account, and
 * RenglonesAsiento adds up the lines that share a key. Several steps depend on the installation
 * code.
 */
#include "ModelosAsiento.h"

#include "ApoyoRutinas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelCuentas.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <cmath>

namespace ModelosAsiento {

namespace {

using RutinasDorsel::LeoTasasComprobante;
using RutinasDorsel::SumoTasa;
using RutinasDorsel::TablaTasasVacia;
using RutinasDorsel::TramoRecordset;
using RutinasGenerales::RedondeoDosDecimales;

// Width of an account at the start of a model row, in the masks and in the account of a sales
// condition; the three have to agree.
constexpr int kLargoCuenta = 12;

// The slots that voucher and item rows both hold, each from its column ending in "ML" and its
// foreign twin from the one ending in "ME".
constexpr struct
{
    // The order of this table also fixes the order of `montos`: the ColumnasImportes constructor
    // fills it and leoColumnas reads it with the same double loop, local before foreign. A new
    // entry needs room for two more elements there.
    int casilla;
    const char *columna;
} kColumnasMontos[] = {{1, "GRAVT1"},  {2, "NOGRAVT1"}, {3, "IVAT1"},   {4, "IVANOIT1"},
                       {9, "IMPINT"},  {10, "PERCIVA"}, {12, "PERCIB"}, {13, "TOTAL"},
                       {14, "RECFIN"}, {15, "DESCART"}, {16, "BONIFIC"}};

// Reads `montos` in step with the constructor: slot 1 takes the first two indexes, GRAVT1ML and
// GRAVT1ME, slot 2 the next two. Swapping the loops here alone would put amounts in the wrong
// slots.
void leoColumnas(const Recordset &rst, const ColumnasImportes &columnas, Importes &s)
{
    std::size_t n = 0;
    for (const auto &c : kColumnasMontos)
        for (const int desde : {0, kME})
            s[std::size_t(c.casilla + desde)] = rst.Fields(columnas.montos[n++]).toDouble();
}

double numeroColumna(const Recordset &rst, const QString &columna)
{
    return rst.Fields(columna).toDouble();
}

// The slot of every model row's two-character price list: the item's units at the list's
// price for the article, in the list's currency and converted to the other.
void importesLista(const Documento &f, const QString &lista, double &ml, double &me)
{
    // Both amounts start at zero, so a document without an item, or an article without a price in
    // the list, gives no amount and LineaDeFila then leaves the line out.
    ml = me = 0;
    if (!f.item)
        return;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT PRECIO FROM LISTAS WHERE ARTICULO = ? AND CLIENTE = ? AND "
                           "LISTA = ?"),
            {f.item->Texto(QStringLiteral("ARTICULO")), QStringLiteral("0"), lista}, 3, 3,
            Gestion()) == 0)
        return;
    const double unidades = f.item->Fields(QStringLiteral("UNIDADES")).toDouble();
    const double precio = rst.Fields(QStringLiteral("PRECIO")).toDouble();
    QString nombre, moneda, incluye, funcion;
    RutinasSarvel::LeoListaPrecios(lista, nombre, moneda, incluye, false, funcion);
    // With 10 units at 2.50 and a rate of 100, a list in currency "E" gives 25 foreign and 2500
    // local; any other list gives 25 local and 0.25 foreign. The second amount is converted from
    // the first one already rounded.
    if (moneda == QLatin1String("E")) {
        me = RedondeoDosDecimales(unidades * precio);
        ml = ApoyoRutinas::RedondeoML(me * f.cotizacion);
    } else {
        ml = ApoyoRutinas::RedondeoML(unidades * precio);
        // A rate of zero leaves the foreign amount at 0 instead of dividing by it.
        me = f.cotizacion == 0 ? 0 : RedondeoDosDecimales(ml / f.cotizacion);
    }
}

} // namespace

// Resolves column names to positions once, so that a loop over many rows does not look them up
// again. The positions hold just for recordsets with the same column layout as the one given here.
ColumnasImportes::ColumnasImportes(const Recordset &rst)
{
    std::size_t n = 0;
    for (const auto &c : kColumnasMontos)
        for (const char *moneda : {"ML", "ME"})
            montos[n++] = rst.Indice(QLatin1String(c.columna) + QLatin1String(moneda));
    cotizacion = rst.Indice(QStringLiteral("COTIZACION"));
    unidades = rst.Indice(QStringLiteral("UNIDADES"));
    pppML = rst.Indice(QStringLiteral("PPPML"));
    pucML = rst.Indice(QStringLiteral("PUCML"));
    pppME = rst.Indice(QStringLiteral("PPPME"));
    pucME = rst.Indice(QStringLiteral("PUCME"));
    tasa = rst.Indice(QStringLiteral("TASA"));
}

QString Instalacion()
{
    return DatosGenerales.NMOD.trimmed();
}

QString CambioLado(const QString &lado)
{
    // Any side other than "D", a blank one included, comes back as "D".
    return lado == QLatin1String("D") ? QStringLiteral("H") : QStringLiteral("D");
}

int Casilla(QChar selector)
{
    // A selector's place in this string is its slot: "1" is 1, "9" is 9, "A" is 10, "Z" is 35, "a"
    // is 36 and "o" is 50. Upper and lower case are different slots.
    static const QString selectores =
        QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmno");
    if (selector == QLatin1Char(' '))
        return 1;
    // An unknown character is not found, so -1 + 1 gives slot 0, which LineaDeFila treats as no
    // amount.
    return int(selectores.indexOf(selector)) + 1;
}

QStringList FilasModelo(const QString &modelo)
{
    QStringList filas;
    Recordset rst;
    // The model's code stands for itself in the pattern, whatever marks it holds.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE LIKE ?") +
            QLatin1String(Dialecto::kEscapeLike) + QStringLiteral(" ORDER BY CLAVE"),
        {Dialecto::PrefijoLike(QStringLiteral("SI561") + modelo)}, 3, 3, Gestion());
    // A recordset that did not open yields an empty list. The rows are padded to 100 characters
    // because they are read by position and stored texts may have lost their trailing spaces.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        filas << rst.Texto(QStringLiteral("FUNCION")).leftJustified(100);
    return filas;
}

std::optional<LineaModelo> LineaDeFila(const QString &funcion, const Documento &d)
{
    // Padded again because the row may come from elsewhere; without it an empty text would have no
    // first character to test below.
    const QString fila = funcion.leftJustified(100);
    const int moneda = d.extranjera ? 1 : 0;
    LineaModelo l;
    // Starts with the 12 characters as written, without centre or area. A first character not
    // handled below leaves this account as it is, with any marks for ConMascaras still inside.
    l.cuenta = {fila.left(kLargoCuenta), QString(), QString()};
    switch (fila.at(0).toLatin1()) {
    case '/':
        l.cuenta = d.propia[moneda];
        break;
    case '*':
        l.cuenta = d.compra[moneda];
        break;
    case '@':
        l.cuenta = d.venta[moneda];
        l.venta = true;
        break;
    case '&':
        l.cuenta = d.costo[moneda];
        break;
    case '^':
        // Elsewhere than at this installation a row starting with "^" keeps its literal account.
        if (Instalacion() == QLatin1String("GOPV"))
            l.cuenta = {d.cuentaCondicion, QString(), QString()};
        break;
    default:
        break;
    }
    // The purchase, sales and cost-of-sales triples keep their own cost centre.
    if (Instalacion() == QLatin1String("BABA") && l.cuenta.centro.trimmed().isEmpty() &&
        !QStringLiteral("*@&").contains(fila.at(0)))
        l.cuenta.centro = d.venta[moneda].centro;
    // Position 15 holds the side, 16 and 17 the selector, and 20 to 25 the percentage.
    l.lado = fila.mid(15, 1);
    // A document of sign -1 posts the same model with its sides exchanged, while the amounts keep
    // their sign.
    if (d.signo == -1)
        l.lado = CambioLado(l.lado);
    l.selector = fila.mid(16, 2).trimmed();
    // Two characters name a price list and one character a slot; a blank selector means slot 1.
    if (l.selector.size() == 2) {
        importesLista(d, l.selector, l.ml, l.me);
    } else {
        const int n = Casilla(l.selector.isEmpty() ? QLatin1Char(' ') : l.selector.at(0));
        l.ml = n == 0 ? 0 : d.importes[std::size_t(n)];
        l.me = n == 0 ? 0 : d.importes[std::size_t(n + kME)];
    }
    const QString porcentaje = fila.mid(20, 6).trimmed();
    // "50" becomes 0.5. It is just stored in the line: the amounts are not multiplied by it here,
    // and a blank field leaves the member's initial value.
    if (!porcentaje.isEmpty())
        l.porcentaje = RutinasGenerales::ConviertoNumeroPunto(porcentaje) / 100;
    if (l.ml == 0 && l.me == 0)
        return std::nullopt;
    return l;
}

void CentrosDelTercero(Documento &d)
{
    if (Instalacion() != QLatin1String("FURN"))
        return;
    // Goes through both currencies, local at 0 and foreign at 1, and gives the sales and cost
    // accounts the centre and area of the party's own account in the same currency. The purchase
    // accounts are left alone.
    for (int m = 0; m < 2; ++m)
        for (CuentaImputacion *x : {&d.venta[m], &d.costo[m]}) {
            x->centro = d.propia[m].centro;
            x->area = d.propia[m].area;
        }
}

// Every "?", "$", "#" and "%" of the account takes the character at its place in the sales,
// own local, own foreign or purchase account ("#" only on a document that has a foreign party
// account); then "&&" becomes the voucher code and a "&" left after it the code's last
// character.
QString ConMascaras(QString clave, int desde, const Documento &f)
{
    const struct
    {
        QChar marca;
        QString cuenta;
    } sustituciones[] = {{QLatin1Char('?'), f.venta[0].cuenta},
                         {QLatin1Char('$'), f.propia[0].cuenta},
                         {QLatin1Char('#'), f.propia[1].cuenta},
                         {QLatin1Char('%'), f.compra[0].cuenta}};
    const QString &codigo = f.codigo;
    // Stops at the end of the account or of the key, whichever comes first; the substitute is
    // padded to 12 so that a short account supplies spaces instead of an index out of range.
    for (int i = 0; i < kLargoCuenta && desde + i < clave.size(); ++i)
        for (const auto &s : sustituciones)
            if (clave[desde + i] == s.marca && (s.marca != QLatin1Char('#') || f.propiaExtranjera))
                clave[desde + i] = s.cuenta.leftJustified(kLargoCuenta)[i];
    // The double mark goes first, because the single search would otherwise take its first half.
    // With code "FC", "&&" becomes "FC" and a remaining "&" becomes "C". Both searches cover the
    // whole key, and each replaces one occurrence.
    const qsizetype doble = clave.indexOf(QStringLiteral("&&"));
    if (doble >= 0)
        clave.replace(doble, 2, codigo.leftJustified(2).left(2));
    const qsizetype simple = clave.indexOf(QLatin1Char('&'));
    if (simple >= 0 && !codigo.isEmpty())
        clave[simple] = codigo.back();
    return clave;
}

// Reads the rates and retentions from the database and leaves the calculation to the overloads
// below, which can also be given data already loaded.
void ImportesComprobante(const Recordset &comp, const QString &cliente, const QString &nroInterno,
                         const QString &codigo, Importes &s)
{
    ArregloLineas local = TablaTasasVacia();
    ArregloLineas extranjera = TablaTasasVacia();
    LeoTasasComprobante(QStringLiteral("C"), cliente, nroInterno, codigo, local, extranjera);
    Recordset ret;
    RutinasBaseDatos::AbroRecordset(
        ret,
        QStringLiteral("SELECT TIPO, JURISDICCION, IMPRETEN FROM CTACLIRETEN WHERE CLIENTE = ? AND "
                       "NROINTERNO = ? AND CODIGO = ? ORDER BY TIPO"),
        {cliente, nroInterno, codigo}, 3, 3, Gestion());
    // Declared outside the lambda because the TramoRecordset it returns refers to this recordset,
    // which has to outlive the call. The query itself runs just when the perceptions slot holds an
    // amount.
    Recordset per;
    ImportesComprobante(
        comp, local, extranjera, {ret},
        [&]() -> TramoRecordset {
            RutinasBaseDatos::AbroRecordset(
                per,
                QStringLiteral(
                    "SELECT IMPORTEML, IMPORTEME FROM CTACLIPERCEP WHERE CLIENTE = ? AND "
                    "NROINTERNO = ? AND CODIGO = ? ORDER BY JURISDICCION"),
                {cliente, nroInterno, codigo}, 3, 3, Gestion());
            return {per};
        },
        s);
}

void ImportesComprobante(const Recordset &comp, const ArregloLineas &local,
                         const ArregloLineas &extranjera, TramoRecordset retenciones,
                         const std::function<TramoRecordset()> &percepciones, Importes &s)
{
    // Resolves the column positions for this one voucher; a caller with many rows can keep its own
    // ColumnasImportes and use the next overload.
    ImportesComprobante(comp, ColumnasImportes(comp), local, extranjera, retenciones, percepciones,
                        s);
}

void ImportesComprobante(const Recordset &comp, const ColumnasImportes &columnas,
                         const ArregloLineas &local, const ArregloLineas &extranjera,
                         TramoRecordset retenciones,
                         const std::function<TramoRecordset()> &percepciones, Importes &s)
{
    Recordset &ret = retenciones.rst;
    leoColumnas(comp, columnas, s);

    // Rates 1 to 4 fill slots 5 to 8 with the "IV" sums, 38 to 41 with "GR" and 42 to 45 with
    // "NG". Rate 3, for instance, goes to 7, 40 and 44.
    for (qint16 tasa = 1; tasa <= 4; ++tasa) {
        const struct
        {
            int casilla;
            const char *tipo;
        } sumas[] = {{4 + tasa, "IV"}, {37 + tasa, "GR"}, {41 + tasa, "NG"}};
        for (const auto &suma : sumas) {
            s[std::size_t(suma.casilla)] = SumoTasa(tasa, local, QLatin1String(suma.tipo));
            s[std::size_t(suma.casilla + kME)] =
                SumoTasa(tasa, extranjera, QLatin1String(suma.tipo));
        }
    }

    // Retentions by type; the gross-income ones of the capital apart from the provinces'.
    for (; retenciones.Hay(); ret.MoveNext()) {
        const QString tipo = ret.Texto(QStringLiteral("TIPO")).trimmed();
        // Slot 25 collects the retentions whose type is blank or not recognised, so they still
        // count in the net total.
        int casilla = 25;
        if (tipo == QLatin1String("B"))
            casilla = ret.Texto(QStringLiteral("JURISDICCION")).trimmed() == QLatin1String("CF")
                          ? 19
                          : 24;
        else if (!tipo.isEmpty()) {
            static const QString tipos = QStringLiteral("IGSNLDT");
            static constexpr int casillas[] = {17, 18, 22, 23, 34, 35, 36};
            // The position in `tipos` picks the element of `casillas`, so the two must keep the
            // same length and order: "I" goes to 17, "G" to 18 and "T" to 36. The length test
            // keeps a longer type that merely starts with one of these letters in slot 25.
            const qsizetype i = tipos.indexOf(tipo.at(0));
            if (tipo.size() == 1 && i >= 0)
                casilla = casillas[i];
        }
        // Added rather than assigned, since several rows can share a type. Nothing here clears the
        // retention slots first, so the caller has to pass them at zero; a second call on the same
        // amounts would count the retentions twice.
        s[std::size_t(casilla)] += numeroColumna(ret, QStringLiteral("IMPRETEN"));
    }

    // Without perceptions in slot 12, in either currency, the callback is not called and slots 46
    // to 50 keep what they held. Otherwise up to five rows fill them in the order received, and a
    // sixth gets no slot.
    if (s[12] != 0 || s[12 + kME] != 0) {
        const TramoRecordset deLasPercepciones = percepciones();
        Recordset &per = deLasPercepciones.rst;
        for (int casilla = 46; casilla <= 50 && deLasPercepciones.Hay();
             ++casilla, per.MoveNext()) {
            s[std::size_t(casilla)] = numeroColumna(per, QStringLiteral("IMPORTEML"));
            s[std::size_t(casilla + kME)] = numeroColumna(per, QStringLiteral("IMPORTEME"));
        }
    }

    // The total net of retentions, and the retentions in foreign currency at the voucher's rate.
    static constexpr int deRetenciones[] = {17, 18, 19, 22, 23, 24, 25, 34, 35, 36};
    // A total of 1000 with retentions of 30 and 20 leaves 950 in slot 37; at a rate of 100 those
    // retentions are 0.30 and 0.20 foreign. The rounded figures are what is subtracted, so the
    // foreign net agrees with its slots. A new retention slot has to join the list above or it
    // will not be deducted.
    const double cotizacion = comp.Fields(columnas.cotizacion).toDouble();
    double neto = s[13];
    double netoME = s[13 + kME];
    for (int r : deRetenciones) {
        neto -= s[std::size_t(r)];
        s[std::size_t(r + kME)] =
            cotizacion == 0 ? 0 : RedondeoDosDecimales(s[std::size_t(r)] / cotizacion);
        netoME -= s[std::size_t(r + kME)];
    }
    s[37] = ApoyoRutinas::RedondeoML(neto);
    s[37 + kME] = RedondeoDosDecimales(netoME);

    // Comes after the net total because slots 22 to 25 are reused here: slot 37 has been worked
    // out with the retentions they held before.
    if (Instalacion() == QLatin1String("QUIB")) {
        const char *columnas[] = {"FillerX1", "FillerX2", "INGBRUTOS", "TINGBRUTOS"};
        for (int i = 0; i < 4; ++i) {
            const QString columna = QLatin1String(columnas[i]);
            // Looks for the amount under the name ending in "ML" and, when that gives zero, under
            // the one ending in "L"; the foreign pair works likewise with "ME" and "E".
            s[std::size_t(22 + i)] = numeroColumna(comp, columna + QStringLiteral("ML"));
            if (s[std::size_t(22 + i)] == 0)
                s[std::size_t(22 + i)] = numeroColumna(comp, columna + QStringLiteral("L"));
            // 72 is 22 + 50, the foreign twin of slot 22, so these literals rely on kME being 50.
            s[std::size_t(72 + i)] = numeroColumna(comp, columna + QStringLiteral("ME"));
            if (s[std::size_t(72 + i)] == 0)
                s[std::size_t(72 + i)] = numeroColumna(comp, columna + QStringLiteral("E"));
            // Taken out of the taxed amount because it now has a slot of its own and would
            // otherwise be posted twice by a model that uses both.
            s[1] -= s[std::size_t(22 + i)];
            s[1 + kME] -= s[std::size_t(72 + i)];
        }
    } else if (Instalacion() == QLatin1String("PIFI") || Instalacion() == QLatin1String("SOGA")) {
        // Replaces the retention held in slot 24, again after the net total has deducted it.
        s[24] = numeroColumna(comp, QStringLiteral("COMISIONML"));
        s[24 + kME] = numeroColumna(comp, QStringLiteral("COMISIONME"));
    }
}

void ImportesItem(const Recordset &it, Documento &f)
{
    // Looks up the column positions for every item; over many rows the overload below avoids that.
    ImportesItem(it, ColumnasImportes(it), f);
}

void ImportesItem(const Recordset &it, const ColumnasImportes &columnas, Documento &f)
{
    Importes &s = f.importes;
    // Every slot is cleared first, so nothing from the previous item or from the voucher remains;
    // the slots that this method does not fill stay at zero.
    s = {};
    leoColumnas(it, columnas, s);
    const auto de = [&it](int columna) { return it.Fields(columna).toDouble(); };
    const double unidades = de(columnas.unidades);
    // Slots 20 and 21 are the units times PPPML and PUCML, with the foreign twins taken from their
    // own columns instead of being converted.
    s[20] = ApoyoRutinas::RedondeoML(unidades * de(columnas.pppML));
    s[21] = ApoyoRutinas::RedondeoML(unidades * de(columnas.pucML));
    s[20 + kME] = RedondeoDosDecimales(unidades * de(columnas.pppME));
    s[21 + kME] = RedondeoDosDecimales(unidades * de(columnas.pucME));

    if (Instalacion() == QLatin1String("QUIB")) {
        const auto resto = [&](const QString &m) {
            double v = numeroColumna(it, QStringLiteral("TOTAL") + m);
            for (const char *c : {"IVAT1", "IVANOIT1", "PERCIB", "PERCIVA", "IMPINT"})
                v -= numeroColumna(it, QLatin1String(c) + m);
            return v;
        };
        // The remainder replaces the taxed slot, or the untaxed one when slot 1 is zero. A total
        // of 121 with 21 in IVAT1 and nothing else to deduct gives 100. This has to precede the
        // split by rate below, which copies both slots.
        const int destino = s[1] == 0 ? 2 : 1;
        s[std::size_t(destino)] = resto(QStringLiteral("ML"));
        s[std::size_t(destino + kME)] = resto(QStringLiteral("ME"));
    }

    const QString tasa = it.Fields(columnas.tasa).toString().trimmed();
    // Chooses the slots of the item's rate: "3" shifts by 2, so the tax goes to 7, the taxed
    // amount to 40 and the untaxed to 44. Any other text, a blank one included, counts as rate 1.
    const int desplazamiento = tasa == QLatin1String("2")   ? 1
                               : tasa == QLatin1String("3") ? 2
                               : tasa == QLatin1String("4") ? 3
                                                            : 0;
    for (int m : {0, kME}) {
        s[std::size_t(5 + desplazamiento + m)] = s[std::size_t(3 + m)];
        s[std::size_t(38 + desplazamiento + m)] = s[std::size_t(1 + m)];
        s[std::size_t(42 + desplazamiento + m)] = s[std::size_t(2 + m)];
    }

    if (Instalacion() == QLatin1String("GOPV")) {
        // The row of the sales condition holds a percentage at position 39 and an account at 84;
        // LineaDeFila uses that account for rows starting with "^".
        const QString condicion = RutinasPemrin::LeoFuncionTablas(
            QStringLiteral("SI081") + it.Texto(QStringLiteral("CONDVENTA")));
        const double porcentaje =
            condicion.isEmpty()
                ? 0
                : RutinasGenerales::ConviertoNumeroPunto(condicion.mid(39, 5)) / 100;
        const double n = s[1] + s[2];
        const double nME = s[1 + kME] + s[2 + kME];
        // Extracts the surcharge already included in the amount: 110 at 10% gives 110 - 110 / 1.10
        // = 10. Without a condition the percentage is 0 and so is the result.
        s[22] = ApoyoRutinas::RedondeoML(n - n / (1 + porcentaje));
        s[22 + kME] = RedondeoDosDecimales(nME - nME / (1 + porcentaje));
        f.cuentaCondicion = condicion.mid(84, kLargoCuenta);
    }
}

RenglonesAsiento::RenglonesAsiento(int maximo, const QString &mensaje, const QString &titulo)
    : m_maximo(maximo), m_mensaje(mensaje), m_titulo(titulo)
{
}

bool RenglonesAsiento::Agrego(const QString &clave, const QString &valor, double ml, double me,
                              const QString &tercero, const QString &nombre, const QDate &fecha)
{
    // Trailing spaces do not count, so "4110" and "4110  " add to the same line, while the line
    // keeps the key as it was first given.
    QString llave = clave;
    while (llave.endsWith(QLatin1Char(' ')))
        llave.chop(1);
    auto it = m_lineas.find(llave);
    if (it == m_lineas.end()) {
        // The limit applies to new keys alone: with the list full, amounts can still be added to a
        // line already there. On refusal the message is shown, nothing is stored and the caller
        // gets false.
        if (int(m_lineas.size()) >= m_maximo) {
            Dialogos::MsgBox(m_mensaje, Dialogos::Icono::Critico, m_titulo);
            return false;
        }
        it = m_lineas.emplace(llave, Renglon{clave, {}, ml, me, {}, {}, {}}).first;
    } else {
        // Rounded after each addition to keep binary residue out of the sums; the first amounts of
        // a line are stored as they come.
        it->second.ml = ApoyoRutinas::RedondeoML(it->second.ml + ml);
        it->second.me = RedondeoDosDecimales(it->second.me + me);
    }
    Renglon &r = it->second;
    // Amounts accumulate, but these four fields take the values of the latest call, so the order
    // of the calls decides which party, name and date a merged line shows.
    r.valor = valor;
    r.tercero = tercero;
    r.nombre = nombre;
    r.fechaComprobante = fecha;
    return true;
}

} // namespace ModelosAsiento
