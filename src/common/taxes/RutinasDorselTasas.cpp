/*
 * Keeps a voucher's tax amounts broken down by rate in two parallel tables, one in local and one
 * in foreign currency, where the same row stands for the same rate. The rows come either from the
 * article tax codes or from the voucher's stored lines; amounts are then added by rate, rounding
 * differences are pushed into one row, the tax is checked against its base, and the result
 * replaces the stored lines. The rate numbers must be in place before amounts are added by number,
 * as an amount without a matching row is not kept. DatosGenerales.PAIS changes the arithmetic in
 * several places.
 */
#include "RutinasDorselTasas.h"

#include "ApoyoRutinas.h"
#include "Conexiones.h"
#include "ControlDeLista.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAlicuotasVigentes.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace RutinasDorsel {

namespace {

using RutinasGenerales::ConviertoNumero;
using RutinasGenerales::RedondeoDecimales;
using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;
using RutinasGenerales::TextoNumero;

// The loops below reach the four amounts as kPrimerImporte + 0 to 3, meaning taxed, untaxed, tax
// and surcharge. The columns must therefore stay adjacent and in that order, matching kColumnasML,
// kColumnasME and the arrays built from ImportesTasa.
constexpr int kPrimerImporte = kTasaGravado;
constexpr int kUltimoImporte = kTasaNoInscripto;

// A row is in use when it has a rate number; a row with amounts but no number counts as free.
bool conTasa(const ArregloLineas &tabla, int fila)
{
    return !tabla(fila, kTasaNumero).trimmed().isEmpty();
}

// An article tax code: its rate number (position 61) and percentage (positions 26 to 32).
struct CodigoArticulo
{
    QString tasa;
    double alicuota = 0;
};

// Reads the codes from the database on each call, in the order the query returns them. Several
// codes may share one rate number, which ArmoTablaTasas sorts out.
std::vector<CodigoArticulo> codigosArticulos()
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("FUNCION"), QStringLiteral("SI021A"));
    std::vector<CodigoArticulo> codigos;
    for (; !rst.Eof(); rst.MoveNext()) {
        // The positions given for the struct count from 1 and mid() counts from 0, hence 60 and
        // 25. A text shorter than 61 characters gives an empty rate number, which the callers pass
        // over.
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        codigos.push_back({funcion.mid(60, 1).trimmed(),
                           RutinasGenerales::ConviertoNumeroPunto(funcion.mid(25, 7))});
    }
    return codigos;
}

const QString kTituloInconsistencia = QStringLiteral("Tasas y Alicuotas");

struct TablaDelLado
{
    QString tabla;
    QString tercero;
};

// Only the exact "P" selects the supplier table. The names go straight into the SQL text, which
// works because they come from these constants, while the caller's values are bound as parameters.
TablaDelLado tablaDelLado(const QString &lado)
{
    if (lado == QLatin1String("P"))
        return {QStringLiteral("CTAPROTASAS"), QStringLiteral("PROVEEDOR")};
    return {QStringLiteral("CTACLITASAS"), QStringLiteral("CLIENTE")};
}

// Same order as the amount columns of the tables. These lists also build the SELECT and the
// INSERT, so changing the order in one place alone would store amounts under the wrong column.
const QStringList kColumnasML = {QStringLiteral("GRAVADOML"), QStringLiteral("NOGRAVADOML"),
                                 QStringLiteral("IVAML"), QStringLiteral("IVANOIML")};
const QStringList kColumnasME = {QStringLiteral("GRAVADOME"), QStringLiteral("NOGRAVADOME"),
                                 QStringLiteral("IVAME"), QStringLiteral("IVANOIME")};

// The voucher's stored rows in rate order.
void abroTasasComprobante(Recordset &rst, const QString &lado, const QString &tercero,
                          const QString &nroInterno, const QString &codigo)
{
    const TablaDelLado t = tablaDelLado(lado);
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ") + ColumnasTasasComprobante() + QStringLiteral(" FROM ") +
            t.tabla + QStringLiteral(" WHERE ") + t.tercero +
            QStringLiteral("=? AND NROINTERNO=? AND CODIGO=? ORDER BY TASA"),
        {RutinasBaseDatos::ValorTexto(tercero), RutinasBaseDatos::ValorTexto(nroInterno),
         RutinasBaseDatos::ValorTexto(codigo)},
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
}

// Clears the contents but keeps the number of rows, so rows beyond those loaded afterwards stay
// blank and read as free.
void vacio(ArregloLineas &tabla)
{
    for (int f = 0; f < tabla.Filas(); ++f)
        tabla.VacioFila(f);
}

// A table row for each stored row, the table grown when the voucher has more rows than it:
// the same row of an earlier read of the rate number, else the next new one.
int filaPara(ArregloLineas &local, ArregloLineas &extranjera, const QString &tasa, int &nuevas,
             bool juntoRepetidas)
{
    // The search stops at the rows given out in this load, which are the first `nuevas` ones.
    if (juntoRepetidas)
        for (int f = 0; f < nuevas; ++f)
            if (local(f, kTasaNumero) == tasa)
                return f;
    // `nuevas` is both the count of rows given out and the index of the next one. Both tables grow
    // together so that the index is valid in each.
    const int fila = nuevas++;
    local.AmplioFilas(fila + 1);
    extranjera.AmplioFilas(fila + 1);
    return fila;
}

// Declared ahead because the overload below opens the voucher's recordset and then hands over to
// this one, which is defined after it.
void cargoFilas(TramoRecordset filas, ArregloLineas &local, ArregloLineas &extranjera,
                const double *factorML, const double *factorME);

void cargoFilas(const QString &lado, const QString &tercero, const QString &nroInterno,
                const QString &codigo, ArregloLineas &local, ArregloLineas &extranjera,
                const double *factorML, const double *factorME)
{
    Recordset rst;
    abroTasasComprobante(rst, lado, tercero, nroInterno, codigo);
    cargoFilas({rst}, local, extranjera, factorML, factorME);
}

// The factors come as a pair: both null to copy the stored amounts, both set to multiply them.
// Only factorML is tested, so passing it without factorME would dereference a null pointer.
void cargoFilas(TramoRecordset filas, ArregloLineas &local, ArregloLineas &extranjera,
                const double *factorML, const double *factorME)
{
    vacio(local);
    vacio(extranjera);
    Recordset &rst = filas.rst;
    const bool conFactor = factorML != nullptr;
    // When factors are given and the voucher has no stored rows, the tables get the rates of the
    // article codes with blank amounts, ready for adding to. A plain read leaves them blank
    // instead.
    if (conFactor && !filas.Hay()) {
        ArmoTablaTasas(local);
        ArmoTablaTasas(extranjera);
        return;
    }
    int nuevas = 0;
    for (; filas.Hay(); rst.MoveNext()) {
        const QString tasa = rst.Texto(QStringLiteral("TASA")).trimmed();
        const int fila = filaPara(local, extranjera, tasa, nuevas, conFactor);
        // Number and percentage go into both tables, so each can be searched without the other.
        for (ArregloLineas *tabla : {&local, &extranjera}) {
            (*tabla)(fila, kTasaNumero) = tasa;
            (*tabla)(fila, kTasaAlicuota) =
                ApoyoRutinas::Texto(rst.Fields(QStringLiteral("ALICUOTA")));
        }
        for (int i = 0; i < 4; ++i) {
            const QVariant ml = rst.Fields(kColumnasML.at(i));
            const QVariant me = rst.Fields(kColumnasME.at(i));
            // With a factor the amounts are multiplied and rounded, the local ones to the amount
            // decimals and the foreign ones to two: 1000 with a factor of 0.5 becomes 500. Without
            // one the stored value is copied as text, unrounded.
            if (conFactor) {
                local(fila, kPrimerImporte + i) =
                    TextoNumero(RedondeoImportes(ml.toDouble() * *factorML));
                extranjera(fila, kPrimerImporte + i) =
                    TextoNumero(RedondeoDosDecimales(me.toDouble() * *factorME));
            } else {
                local(fila, kPrimerImporte + i) = ApoyoRutinas::Texto(ml);
                extranjera(fila, kPrimerImporte + i) = ApoyoRutinas::Texto(me);
            }
        }
    }
}

} // namespace

ArregloLineas TablaTasasVacia()
{
    return ArregloLineas(kFilasTasas, kColumnasTasas);
}

// Fills the rows the table already has and does not grow it, so rates beyond the last row are left
// out. Codes with rates 2, 1 and 1 give row 0 for rate 1 and row 1 for rate 2. Old contents are
// not cleared, so the table should come in blank.
void ArmoTablaTasas(ArregloLineas &tabla)
{
    std::vector<CodigoArticulo> codigos = codigosArticulos();
    // By rate number, and by key within one number: the row of a number met again is always the
    // last one filled.
    std::stable_sort(
        codigos.begin(), codigos.end(),
        [](const CodigoArticulo &a, const CodigoArticulo &b) { return a.tasa < b.tasa; });
    int llenas = 0;
    for (const CodigoArticulo &codigo : codigos) {
        // Codes without a rate number, or with number 0, get no row.
        if (codigo.tasa.isEmpty() || codigo.tasa == QLatin1String("0") || llenas >= tabla.Filas())
            continue;
        // Sorting has put equal numbers together, so looking at the last filled row is enough to
        // find a repeat. If its percentage differs the user is warned, and the percentage met
        // first stays.
        if (llenas > 0 && tabla(llenas - 1, kTasaNumero) == codigo.tasa) {
            if (ApoyoRutinas::Numero(tabla, llenas - 1, kTasaAlicuota) != codigo.alicuota)
                Dialogos::MsgBox(
                    QStringLiteral("Existen inconsistencias en los números de tasas y las "
                                   "alicuotas, verifique la definición de los mismos en Opciones "
                                   "--> Impuestos para los códigos de impuestos de los "
                                   "artículos.\n\nSi no corrige estas inconsistencias puede ser "
                                   "que el sistema no funcione correctamente."),
                    Dialogos::Icono::Critico, kTituloInconsistencia);
            continue;
        }
        tabla(llenas, kTasaNumero) = codigo.tasa;
        tabla(llenas, kTasaAlicuota) = TextoNumero(codigo.alicuota);
        ++llenas;
    }
}

// Clears from the first amount column to the last column and leaves the rate number and
// percentage, so the same rows can be filled again without rebuilding them.
void LimpioImportesTasas(ArregloLineas &local, ArregloLineas &extranjera)
{
    for (int f = 0; f < local.Filas(); ++f)
        for (ArregloLineas *tabla : {&local, &extranjera})
            if (f < tabla->Filas())
                for (int c = kPrimerImporte; c < tabla->Columnas(); ++c)
                    (*tabla)(f, c).clear();
}

// Adds to the row whose number equals `tasa` exactly, as text. A rate without a row changes
// nothing, so the table has to be built first, and the foreign table needs at least as many rows
// as the local one.
void AcumuloTasa(const QString &tasa, ArregloLineas &local, ArregloLineas &extranjera,
                 const ImportesTasa &importesML, const ImportesTasa &importesME)
{
    for (int f = 0; f < local.Filas(); ++f) {
        if (local(f, kTasaNumero) != tasa)
            continue;
        // Listed in the order of the amount columns, because the loop pairs element i with column
        // kPrimerImporte + i.
        const double ml[] = {importesML.gravado, importesML.noGravado, importesML.iva,
                             importesML.noInscripto};
        const double me[] = {importesME.gravado, importesME.noGravado, importesME.iva,
                             importesME.noInscripto};
        for (int i = 0; i < 4; ++i) {
            const int c = kPrimerImporte + i;
            // The cells hold text, so each addition reads the number, adds, rounds and writes it
            // back; the running total is thus already rounded after each call.
            local(f, c) = TextoNumero(RedondeoImportes(ApoyoRutinas::Numero(local, f, c) + ml[i]));
            extranjera(f, c) =
                TextoNumero(RedondeoDosDecimales(ApoyoRutinas::Numero(extranjera, f, c) + me[i]));
        }
        return;
    }
}

// Rate 0 is a special request, not a rate number. With rate 1 holding 1000 taxed and 210 tax, and
// rate 3 holding 500 taxed and no tax, (1, "IV") gives 210 and (0, "SI") gives 500. The sum is not
// rounded.
double SumoTasa(qint16 numeroTasa, const ArregloLineas &tabla, const QString &tipo)
{
    const QString clase = tipo.toUpper();
    int columna = -1;
    // A class outside these four leaves the column at -1, and with a rate number other than 0 the
    // sum is then 0.
    if (clase == QLatin1String("GR"))
        columna = kTasaGravado;
    else if (clase == QLatin1String("NG"))
        columna = kTasaNoGravado;
    else if (clase == QLatin1String("IV"))
        columna = kTasaIva;
    else if (clase == QLatin1String("NI"))
        columna = kTasaNoInscripto;
    double suma = 0;
    for (int f = 0; f < tabla.Filas(); ++f) {
        if (!conTasa(tabla, f))
            continue;
        // For "SI" the taxed amounts of rows without tax are added; for other classes the untaxed
        // column of the rows in use is added, whatever their number.
        if (numeroTasa == 0) {
            if (clase != QLatin1String("SI"))
                suma += ApoyoRutinas::Numero(tabla, f, kTasaNoGravado);
            else if (ApoyoRutinas::Numero(tabla, f, kTasaIva) == 0)
                suma += ApoyoRutinas::Numero(tabla, f, kTasaGravado);
        } else if (columna >= 0 && ApoyoRutinas::Numero(tabla, f, kTasaNumero) == numeroTasa) {
            suma += ApoyoRutinas::Numero(tabla, f, columna);
        }
    }
    return suma;
}

// Each column is summed in full and rounded once at the end, so roundings do not pile up from row
// to row. Rows without a rate number count as well, unlike in SumoTasa.
ImportesTasa TotalizoTasas(const ArregloLineas &tabla, qint16 decimales)
{
    return {RedondeoDecimales(SumoColumnaTabla(tabla, kTasaGravado), decimales),
            RedondeoDecimales(SumoColumnaTabla(tabla, kTasaNoGravado), decimales),
            RedondeoDecimales(SumoColumnaTabla(tabla, kTasaIva), decimales),
            RedondeoDecimales(SumoColumnaTabla(tabla, kTasaNoInscripto), decimales)};
}

double SumoColumnaTabla(const ArregloLineas &tabla, qint16 columna)
{
    double suma = 0;
    // A column outside the table gives 0 instead of an invalid read.
    if (columna < 0 || columna >= tabla.Columnas())
        return suma;
    for (int f = 0; f < tabla.Filas(); ++f)
        suma += ApoyoRutinas::Numero(tabla, f, columna);
    return suma;
}

// Compares the number as text, so the spelling has to be the same. A result of 0 may mean a rate
// of 0 % or a number that was not found.
double BuscoAlicuotaTasa(const QString &tasa, const ArregloLineas &tabla)
{
    for (int f = 0; f < tabla.Filas(); ++f)
        if (tabla(f, kTasaNumero) == tasa)
            return ApoyoRutinas::Numero(tabla, f, kTasaAlicuota);
    return 0;
}

// Compares by value, so a cell with "01" matches 1, which the text search above would miss. Rows
// not in use are left out of the comparison.
double BuscoAlicuotaNumero(qint16 numeroTasa, const ArregloLineas &tabla)
{
    for (int f = 0; f < tabla.Filas(); ++f)
        if (conTasa(tabla, f) && ApoyoRutinas::Numero(tabla, f, kTasaNumero) == numeroTasa)
            return ApoyoRutinas::Numero(tabla, f, kTasaAlicuota);
    return 0;
}

// Looks in the stored article codes rather than in a voucher's table. Empty text means not found,
// which a caller can tell apart from a percentage of 0. An empty `tasa` is refused so that it does
// not match a code without a number.
QString LeoAlicuotaTasa(const QString &tasa)
{
    for (const CodigoArticulo &codigo : codigosArticulos())
        if (codigo.tasa == tasa && !tasa.isEmpty())
            return TextoNumero(codigo.alicuota);
    return {};
}

// Makes the components add up to the total by recomputing one of them and moving the difference
// into the tables. With total 121.00, tax 21.01 and taxed amount 100.00, the taxed amount becomes
// 99.99 and -0.01 goes to the table. `ml` and `me` are changed in place.
void AjustoRedondeoTasas(ArregloLineas &local, ArregloLineas &extranjera,
                         ComponentesComprobante &ml, ComponentesComprobante &me)
{
    if (DatosGenerales.PAIS == QLatin1String("Z"))
        return;
    // The components that have no column in the rate tables; they are taken off the total in both
    // branches below.
    const auto otros = [](const ComponentesComprobante &c) {
        return c.impuestoInterno + c.percepcionIva + c.percepcionIngresosBrutos +
               c.cuartoComponente;
    };
    int columna = 0;
    double diferenciaML = 0;
    double diferenciaME = 0;
    // The local taxed amount chooses the branch for both currencies, so that the same column is
    // corrected in both tables.
    if (ml.gravado != 0) {
        columna = kTasaGravado;
        const double nuevoML =
            RedondeoImportes(ml.total - ml.iva - ml.noGravado - ml.noInscripto - otros(ml));
        const double nuevoME =
            RedondeoDosDecimales(me.total - me.iva - me.noGravado - me.noInscripto - otros(me));
        diferenciaML = RedondeoImportes(nuevoML - ml.gravado);
        diferenciaME = RedondeoDosDecimales(nuevoME - me.gravado);
        ml.gravado = nuevoML;
        me.gravado = nuevoME;
    } else {
        // Without a taxed amount the untaxed one absorbs the difference: it becomes the total less
        // the other components.
        columna = kTasaNoGravado;
        const double nuevoML = RedondeoImportes(ml.total - otros(ml));
        const double nuevoME = RedondeoDosDecimales(me.total - otros(me));
        diferenciaML = RedondeoImportes(nuevoML - ml.noGravado);
        diferenciaME = RedondeoDosDecimales(nuevoME - me.noGravado);
        ml.noGravado = nuevoML;
        me.noGravado = nuevoME;
    }
    if (diferenciaML == 0 && diferenciaME == 0)
        return;
    // The row with the largest local amount takes the difference, where a few cents weigh least.
    // The foreign table uses the same row to stay parallel. If no row in use has a positive
    // amount, row 0 is taken.
    int destino = 0;
    double mayor = 0;
    for (int f = 0; f < local.Filas(); ++f)
        if (conTasa(local, f) && ApoyoRutinas::Numero(local, f, columna) > mayor) {
            mayor = ApoyoRutinas::Numero(local, f, columna);
            destino = f;
        }
    // Protects against empty tables and against a foreign table shorter than the local one.
    if (destino >= local.Filas() || destino >= extranjera.Filas())
        return;
    local(destino, columna) =
        TextoNumero(RedondeoImportes(ApoyoRutinas::Numero(local, destino, columna) + diferenciaML));
    extranjera(destino, columna) = TextoNumero(
        RedondeoDosDecimales(ApoyoRutinas::Numero(extranjera, destino, columna) + diferenciaME));
}

// Adds a difference already known to the largest amount of one column. With 100, 700 and 200 and a
// difference of 0.01, the second row becomes 700.01. Blank cells are not candidates, and without a
// positive amount row 0 takes it.
void AjustoDiferenciaTasa(ArregloLineas &tabla, qint16 decimales, qint16 columna, double diferencia)
{
    if (columna < 0 || columna >= tabla.Columnas() || tabla.Filas() == 0)
        return;
    int destino = 0;
    double mayor = 0;
    for (int f = 0; f < tabla.Filas(); ++f)
        if (!tabla(f, columna).trimmed().isEmpty() &&
            ApoyoRutinas::Numero(tabla, f, columna) > mayor) {
            mayor = ApoyoRutinas::Numero(tabla, f, columna);
            destino = f;
        }
    tabla(destino, columna) = TextoNumero(
        RedondeoDecimales(ApoyoRutinas::Numero(tabla, destino, columna) + diferencia, decimales));
}

// For amounts that come without a rate number: the percentage is worked out from tax and base, and
// the amounts go to the row that fits it.
void AcumuloTasaPorAlicuota(ArregloLineas &local, ArregloLineas &extranjera, const QString &moneda,
                            double cotizacion, const ImportesTasa &importes)
{
    const double dados[] = {importes.gravado, importes.noGravado, importes.iva,
                            importes.noInscripto};
    double ml[4];
    double me[4];
    for (int i = 0; i < 4; ++i) {
        // "L" means that the amounts are local and are divided by the exchange rate; otherwise
        // they are foreign and are multiplied by it. A zero rate gives foreign amounts of 0
        // instead of a division by zero.
        if (moneda == QLatin1String("L")) {
            ml[i] = RedondeoImportes(dados[i]);
            me[i] = cotizacion == 0 ? 0 : RedondeoDosDecimales(dados[i] / cotizacion);
        } else {
            me[i] = RedondeoDosDecimales(dados[i]);
            ml[i] = RedondeoImportes(dados[i] * cotizacion);
        }
    }
    // Tax over base in percent: 210 on 1000 gives 21. The foreign amounts are used when the local
    // base is 0, and with no base in either currency the percentage stays 0.
    double alicuota = 0;
    if (ml[0] != 0)
        alicuota = RedondeoDecimales(ml[2] / ml[0] * 100, 2);
    else if (me[0] != 0)
        alicuota = RedondeoDecimales(me[2] / me[0] * 100, 2);

    int destino = -1;
    int libre = 0;
    for (int f = 0; f < local.Filas(); ++f) {
        if (!conTasa(local, f)) {
            libre = f;
            continue;
        }
        // Two points of margin absorb rounding in the amounts: 20.5 joins a 21 row, while 10.5
        // does not. The first row that fits is taken, even if a later one is nearer.
        if (destino < 0 && std::fabs(ApoyoRutinas::Numero(local, f, kTasaAlicuota) - alicuota) <= 2)
            destino = f;
    }
    const bool nueva = destino < 0;
    if (nueva)
        destino = libre;
    if (destino >= local.Filas() || destino >= extranjera.Filas())
        return;
    for (int i = 0; i < 4; ++i) {
        const int c = kPrimerImporte + i;
        local(destino, c) =
            TextoNumero(RedondeoImportes(ApoyoRutinas::Numero(local, destino, c) + ml[i]));
        extranjera(destino, c) =
            TextoNumero(RedondeoDosDecimales(ApoyoRutinas::Numero(extranjera, destino, c) + me[i]));
    }
    // A row that already existed keeps its own number and percentage. A new one gets number 4 and
    // the derived percentage in both tables, so that it counts as in use from then on.
    if (nueva)
        for (ArregloLineas *tabla : {&local, &extranjera}) {
            (*tabla)(destino, kTasaNumero) = QStringLiteral("4");
            (*tabla)(destino, kTasaAlicuota) = TextoNumero(alicuota);
        }
}

// Recomputes the tax of one row from its base after a change. The row's rate is a percentage while
// `tasaClase` is a fraction: 0.05 stands for 5 %. A row outside the table, or country "B", changes
// nothing.
void RecalculoIvaTasa(ArregloLineas &tabla, const QString &letraClase, double tasaClase,
                      qint16 decimales, int fila)
{
    if (fila < 0 || fila >= tabla.Filas() || DatosGenerales.PAIS == QLatin1String("B"))
        return;
    const double alicuota = ApoyoRutinas::Numero(tabla, fila, kTasaAlicuota);
    const double base = ApoyoRutinas::Numero(tabla, fila, kTasaGravado);
    if (DatosGenerales.PAIS == QLatin1String("U")) {
        // Uruguay charges the tax on the base plus the surcharge.
        const double recargo = RedondeoDecimales(base * tasaClase, decimales);
        // With a base of 1000, a fraction of 0.05 and a rate of 22, the surcharge is 50 and the
        // tax 22 % of 1050, which is 231.
        tabla(fila, kTasaNoInscripto) = TextoNumero(recargo);
        tabla(fila, kTasaIva) =
            TextoNumero(RedondeoDecimales((base + recargo) * alicuota / 100, decimales));
        return;
    }
    tabla(fila, kTasaIva) = TextoNumero(RedondeoDecimales(base * alicuota / 100, decimales));
    // For class letter "C" the surcharge cell keeps what it held; it is not set to 0.
    if (letraClase != QLatin1String("C"))
        tabla(fila, kTasaNoInscripto) = TextoNumero(RedondeoDecimales(base * tasaClase, decimales));
}

// Splits a typed tax-included total into base and tax, writes them to the row and returns the base
// as text to replace what was typed. For a row outside the table the typed text comes back
// unchanged.
QString DesglosoTotalTasa(ArregloLineas &tabla, qint16 decimales, int fila, const QString &tecleado)
{
    if (fila < 0 || fila >= tabla.Filas())
        return tecleado;
    const double total = ConviertoNumero(tecleado);
    const double alicuota = ApoyoRutinas::Numero(tabla, fila, kTasaAlicuota);
    double base = 0;
    if (DatosGenerales.PAIS == QLatin1String("B")) {
        // Bolivia's percentage applies to the tax-included amount.
        const double iva = RedondeoDecimales(total * alicuota / 100, decimales);
        // At 13 %, a total of 100 gives tax 13 and base 87.
        base = RedondeoDecimales(total - iva, decimales);
        tabla(fila, kTasaIva) = TextoNumero(iva);
    } else {
        // At 21 %, a total of 121 gives a base of 100. The tax is then the remainder, 21, rather
        // than a second product, so that base and tax add up to the typed total.
        base = RedondeoDecimales(total / ((100 + alicuota) / 100), decimales);
        // For "P" only the base is written, and the tax cell keeps its earlier value.
        if (DatosGenerales.PAIS != QLatin1String("P"))
            tabla(fila, kTasaIva) = TextoNumero(RedondeoDecimales(total - base, decimales));
    }
    tabla(fila, kTasaGravado) = TextoNumero(base);
    return tabla(fila, kTasaGravado);
}

bool ControloIvaTasas(const ArregloLineas &tabla, qint16 decimales, const QString &tituloColumnaIva,
                      const QString &tituloColumnaGravado)
{
    // Countries "Z" and "B" skip the check. For "B" the percentage is taken on the tax-included
    // amount, so tax and base times rate would not agree.
    if (DatosGenerales.PAIS == QLatin1String("Z") || DatosGenerales.PAIS == QLatin1String("B"))
        return true;
    // Five units of the last decimal: 0.05 with two decimals, 5 with none.
    const double tolerancia = RedondeoDecimales(5 / std::pow(10.0, decimales), decimales);
    for (int f = 0; f < tabla.Filas(); ++f) {
        if (!conTasa(tabla, f))
            continue;
        const double esperado =
            RedondeoDecimales(ApoyoRutinas::Numero(tabla, f, kTasaGravado) *
                                  ApoyoRutinas::Numero(tabla, f, kTasaAlicuota) / 100,
                              decimales);
        // The difference is rounded before comparing, so that binary noise does not turn one of
        // exactly 0.05 into a mismatch.
        if (RedondeoDecimales(std::fabs(ApoyoRutinas::Numero(tabla, f, kTasaIva) - esperado),
                              decimales) <= tolerancia)
            continue;
        // The user is asked for each row that does not agree, with No as the default. An answer
        // other than Yes ends the check with false; the table is not corrected here.
        const Dialogos::Respuesta r = Dialogos::MsgBox(
            QStringLiteral("El Importe del ") + tituloColumnaIva +
                QStringLiteral(" no se corresponde con el ") + tituloColumnaGravado +
                QStringLiteral(" por la Alícuota\npara la Tasa ") + tabla(f, kTasaNumero) +
                QStringLiteral(".\n\nDesea Continuar ?"),
            Dialogos::Icono::Informacion, QStringLiteral("Control de Alicuotas"),
            Dialogos::Botones::SiNo, Dialogos::Respuesta::No);
        if (r != Dialogos::Respuesta::Si)
            return false;
    }
    return true;
}

bool EliminoTasasComprobante(const QString &lado, const QString &tercero, const QString &nroInterno,
                             const QString &codigo)
{
    const TablaDelLado t = tablaDelLado(lado);
    return RutinasBaseDatos::EjecutoSentencia(
        ConexionGestion->DeleteFrom + QLatin1Char(' ') + t.tabla + QStringLiteral(" WHERE ") +
            t.tercero + QStringLiteral("=? AND NROINTERNO=? AND CODIGO=?"),
        {RutinasBaseDatos::ValorTexto(tercero), RutinasBaseDatos::ValorTexto(nroInterno),
         RutinasBaseDatos::ValorTexto(codigo)},
        *ConexionGestion, QStringLiteral("Eliminando Tasas"));
}

// Replaces the voucher's rows: the old ones are deleted first, then the rows in use are inserted.
// No transaction is opened here, so a false result may come after the delete and some of the
// inserts, and the caller has to undo them.
bool GraboTasasComprobante(const QString &lado, const QString &tercero, const QString &nroInterno,
                           const QString &codigo, const ArregloLineas &local,
                           const ArregloLineas &extranjera, const QString &tasasConservadas)
{
    if (!EliminoTasasComprobante(lado, tercero, nroInterno, codigo))
        return false;
    const TablaDelLado t = tablaDelLado(lado);
    // Thirteen values: five for party, internal number, code, rate and percentage, then four local
    // and four foreign amounts. The loop below appends the amounts in that same order.
    const QString insercion = QStringLiteral("INSERT INTO ") + t.tabla + QLatin1Char('(') +
                              t.tercero + QStringLiteral(",NROINTERNO,CODIGO,TASA,ALICUOTA,") +
                              kColumnasML.join(QLatin1Char(',')) + QLatin1Char(',') +
                              kColumnasME.join(QLatin1Char(',')) +
                              QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (int f = 0; f < local.Filas(); ++f) {
        const QString tasa = local(f, kTasaNumero).trimmed();
        if (tasa.isEmpty())
            continue;
        QVariantList importes;
        bool todoCero = true;
        for (const ArregloLineas *tabla : {&local, &extranjera})
            for (int c = kPrimerImporte; c <= kUltimoImporte; ++c) {
                // A foreign table shorter than the local one supplies 0 for the rows it lacks.
                const double v = f < tabla->Filas() ? ApoyoRutinas::Numero(*tabla, f, c) : 0;
                todoCero = todoCero && v == 0;
                importes << v;
            }
        // Rows with all eight amounts at 0 are not stored unless their rate is listed in
        // `tasasConservadas`. The list is searched as plain text, so "13" keeps rates 1 and 3.
        if (todoCero && (tasasConservadas.isEmpty() || !tasasConservadas.contains(tasa)))
            continue;
        QVariantList valores = {RutinasBaseDatos::ValorTexto(tercero),
                                RutinasBaseDatos::ValorTexto(nroInterno),
                                RutinasBaseDatos::ValorTexto(codigo), tasa,
                                ApoyoRutinas::Numero(local, f, kTasaAlicuota)};
        valores << importes;
        if (!RutinasBaseDatos::EjecutoSentencia(insercion, valores, *ConexionGestion,
                                                QStringLiteral("Graba Tasas Cuenta Corriente")))
            return false;
    }
    return true;
}

void LeoTasasComprobante(const QString &lado, const QString &tercero, const QString &nroInterno,
                         const QString &codigo, ArregloLineas &local, ArregloLineas &extranjera)
{
    // Null factors mean a plain read: the amounts are copied as stored, and repeated rates keep
    // separate rows.
    cargoFilas(lado, tercero, nroInterno, codigo, local, extranjera, nullptr, nullptr);
}

bool TramoRecordset::Hay() const
{
    // `hasta` is an exclusive limit on the bookmark: with 5, the row at bookmark 4 is the last one
    // taken. A negative value reads to the end, and a closed recordset has no rows.
    return rst.Abierto() && !rst.Eof() && (hasta < 0 || rst.Bookmark() < hasta);
}

void LeoTasasComprobante(TramoRecordset filas, ArregloLineas &local, ArregloLineas &extranjera)
{
    // For a caller that has already opened the rows, perhaps of several vouchers. They must
    // include the columns of ColumnasTasasComprobante, since the load reads its fields by name.
    cargoFilas(filas, local, extranjera, nullptr, nullptr);
}

// Used by the query in this file and available to callers that build their own, so that both bring
// the fields cargoFilas needs.
QString ColumnasTasasComprobante()
{
    return QStringLiteral("TASA,ALICUOTA,") + kColumnasML.join(QLatin1Char(',')) +
           QLatin1Char(',') + kColumnasME.join(QLatin1Char(','));
}

void CargoTasasConFactor(const QString &lado, const QString &tercero, const QString &nroInterno,
                         const QString &codigo, ArregloLineas &local, ArregloLineas &extranjera,
                         double factorML, double factorME)
{
    cargoFilas(lado, tercero, nroInterno, codigo, local, extranjera, &factorML, &factorME);
}

// Finds the percentage that a tax and its base imply and, where possible, returns the listed rate
// near it. A tax of 104 on 500 gives 20.8, so a listed 21 falls within the range 19.8 to 21.8 and
// is returned. A zero base gives 0.
double CalculoTasa(double impuesto, double base)
{
    if (base == 0)
        return 0;
    double e = impuesto / base * 100;
    // For "B" the percentage is taken on tax plus base: 13 on 87 gives 13 / 100, or 13 %. The sum
    // is tested because a negative tax can cancel the base.
    if (DatosGenerales.PAIS == QLatin1String("B"))
        e = impuesto + base == 0 ? 0 : impuesto / (impuesto + base) * 100;
    const double hasta = RedondeoDecimales(e + 1, 2);
    // The first listed rate in the range wins, so the order of AlicuotasVigentes matters when two
    // lie close together.
    for (const AlicuotaVigente &a : AlicuotasVigentes)
        if (a.valor >= e - 1 && a.valor <= hasta)
            return a.valor;
    // With no listed rate in range, the computed percentage itself is returned, rounded to two
    // decimals.
    return RedondeoDecimales(e, 2);
}

// Each item is a two-letter code and its description, split at the separator. The texts hold
// accents, so they are read as UTF-8. No item is selected here.
void CargoComboClasificacionCompra(ControlDeLista &combo)
{
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    for (const char *fila :
         {"BU;Bien de Uso o Activo Fijo", "BC;Bienes de Cambio o Materia Prima", "SE;Servicios",
          "SP;Servicios Públicos", "LO;Locaciones", "GV;Gastos Varios", "OT;Otros"})
        combo.AddItem(QString::fromUtf8(fila));
}

} // namespace RutinasDorsel
