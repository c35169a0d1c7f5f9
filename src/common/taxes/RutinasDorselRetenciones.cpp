/*
 * Turns the one-letter retention codes of the company's country into the lists, combos and tables
 * that windows and receipts use, and reads, sums, numbers and deletes retentions. The country in
 * DatosGenerales.PAIS steers nearly all of it: one helper picks the type list, another adds the
 * catch-all type "O", and the lists and the loaded voucher take their names from the result.
 * Loading a voucher fills the table that the sum by type then reads, so the load has to come
 * first. Database work goes through the main connection.
 */
#include "RutinasDorselRetenciones.h"

#include "Conexiones.h"
#include "ControlDeLista.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"

#include <utility>
#include <vector>

namespace RutinasDorsel {

namespace {

using Tipo = std::pair<const char *, const char *>; // code, name

// The order here is the order shown, because the lists and combos add the types as they stand.
const std::vector<Tipo> kArgentina = {{"G", "Ganancias"},
                                      {"I", "I.V.A."},
                                      {"B", "Ingresos Brutos"},
                                      {"S", "Constructoras"},
                                      {"N", "Personal Eventual"},
                                      {"L", "Servicio de Limpieza"},
                                      {"D", "Servicio de Seguridad"},
                                      {"T", "General de Contribuciones"}};
// Kept apart from the country lists so that tiposConOtras can add it last whatever the country is.
const Tipo kOtras = {"O", "Otras Retenciones"};

// The types of the company's country; the Argentine ones for a country without its own.
std::vector<Tipo> tiposDelPais()
{
    // The comparisons are exact: a blank code, or one other than P, R, B and C, falls through to
    // the Argentine list.
    const QString &pais = DatosGenerales.PAIS;
    if (pais == QLatin1String("P"))
        return {{"G", "Ganancias"}, {"I", "I.V.A."}, {"S", "Cont.Public.Art 41"}};
    if (pais == QLatin1String("R"))
        return {{"G", "4ta.Categoria"}, {"B", "Solidaridad"}};
    if (pais == QLatin1String("B"))
        return {{"G", "IBE"}, {"B", "IT"}};
    if (pais == QLatin1String("C"))
        return {{"G", "Rentas"}};
    return kArgentina;
}

// "O" goes last, after the country's own types, so that the positions of those types stay the same
// with or without it.
std::vector<Tipo> tiposConOtras()
{
    std::vector<Tipo> tipos = tiposDelPais();
    tipos.push_back(kOtras);
    return tipos;
}

// True in the same cases in which tiposDelPais falls back to kArgentina. Both test the same four
// codes, so a country given its own list there has to be added here too, or ArmoMatrizRetenciones
// would still print the Argentine rows for it.
bool conListaArgentina()
{
    const QString &pais = DatosGenerales.PAIS;
    return pais != QLatin1String("R") && pais != QLatin1String("P") && pais != QLatin1String("B") &&
           pais != QLatin1String("C");
}

// The codes match the JURISDICCION column as LeoRetencionesRecibo trims it. The names are plain
// ASCII, which is why they can go through QLatin1String while the type names are read as UTF-8.
const std::pair<const char *, const char *> kJurisdicciones[] = {{"BA", "BUENOS AIRES"},
                                                                 {"CA", "CATAMARCA"},
                                                                 {"CB", "CORDOBA"},
                                                                 {"CF", "CAPITAL FEDERAL"},
                                                                 {"CH", "CHACO"},
                                                                 {"CO", "CORRIENTES"},
                                                                 {"CU", "CHUBUT"},
                                                                 {"ER", "ENTRE RIOS"},
                                                                 {"FO", "FORMOSA"},
                                                                 {"JU", "JUJUY"},
                                                                 {"LP", "LA PAMPA"},
                                                                 {"LR", "LA RIOJA"},
                                                                 {"ME", "MENDOZA"},
                                                                 {"MI", "MISIONES"},
                                                                 {"NE", "NEUQUEN"},
                                                                 {"RN", "RIO NEGRO"},
                                                                 {"SC", "SANTA CRUZ"},
                                                                 {"SF", "SANTA FE"},
                                                                 {"SG", "SANTIAGO DEL ESTERO"},
                                                                 {"SJ", "SAN JUAN"},
                                                                 {"SL", "SAN LUIS"},
                                                                 {"ST", "SALTA"},
                                                                 {"TF", "TIERRA DEL FUEGO"},
                                                                 {"TU", "TUCUMAN"}};

} // namespace

// The payment order and the date are overwritten row by row, so the last retention read decides
// them. A voucher without retentions leaves the table, nroOP and fechaRetencion as the caller
// passed them.
void LeoRetencionesRecibo(const QString &cliente, const QString &nroInterno, const QString &codigo,
                          double cotizacion, ArregloLineas &tabla, QString &nroOP,
                          QDate &fechaRetencion)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT * FROM CTACLIRETEN WHERE CLIENTE=? AND NROINTERNO=? AND CODIGO=? "
                       "ORDER BY TIPO,JURISDICCION"),
        {RutinasBaseDatos::ValorTexto(cliente), RutinasBaseDatos::ValorTexto(nroInterno),
         RutinasBaseDatos::ValorTexto(codigo)},
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
    // Built once before the loop, since the list depends on the country and not on the row. "O" is
    // included so that those retentions get a name too.
    const std::vector<Tipo> tipos = tiposConOtras();
    // Narrower than conListaArgentina: jurisdiction names are filled in for a blank country code
    // alone, while an unlisted code gets the Argentine type names but no jurisdiction names.
    const bool argentina = DatosGenerales.PAIS.trimmed().isEmpty();
    for (int k = 0; !rst.Eof(); rst.MoveNext(), ++k) {
        // The width is checked before any cell is written, since the columns up to
        // kRetJurisdiccion are filled below and the caller may hand over a narrower table.
        if (tabla.Columnas() < kColumnasRetenciones)
            tabla.Redimensiono(tabla.Filas(), kColumnasRetenciones);
        tabla.AmplioFilas(k + 1);
        nroOP = rst.Texto(QStringLiteral("NROOP"));
        // A null date does not erase the date taken from an earlier row or given by the caller.
        if (!rst.Fields(QStringLiteral("FECRETEN")).isNull())
            fechaRetencion = rst.Fields(QStringLiteral("FECRETEN")).toDate();
        const QString tipo = rst.Texto(QStringLiteral("TIPO")).trimmed();
        const QString jurisdiccion = rst.Texto(QStringLiteral("JURISDICCION")).trimmed();
        const double importe = rst.Fields(QStringLiteral("IMPRETEN")).toDouble();
        tabla(k, kRetCarta) = rst.Texto(QStringLiteral("CARTA")).trimmed();
        tabla(k, kRetRegimen) = rst.Texto(QStringLiteral("REGIMEN")).trimmed();
        tabla(k, kRetTipo) = tipo;
        tabla(k, kRetJurisdiccion) = jurisdiccion;
        // QString::number writes a decimal point whatever the locale, and SumoRetencionesTipo
        // reads the cell back with ConviertoNumeroPunto.
        tabla(k, kRetImporte) = QString::number(importe, 'f', -1);
        // A zero exchange rate skips the division and leaves the foreign cell as it was. With 1500
        // at a rate of 3 the cell gets 500.
        if (cotizacion != 0)
            tabla(k, kRetImporteME) = RutinasGenerales::TextoNumero(
                RutinasGenerales::RedondeoDosDecimales(importe / cotizacion));
        // A type that is not in the country's list leaves the name cell untouched; the code itself
        // is still stored in kRetTipo.
        for (const Tipo &t : tipos)
            if (tipo == QLatin1String(t.first))
                tabla(k, kRetNombreTipo) = QString::fromUtf8(t.second);
        if (argentina)
            for (const auto &j : kJurisdicciones)
                if (jurisdiccion == QLatin1String(j.first))
                    tabla(k, kRetNombreJurisdiccion) = QLatin1String(j.second);
    }
}

// The jurisdiction counts for type "B" and is ignored for the others. With B rows of 100 for CF,
// 40 for BA and 60 for SF, asking for "BA" gives 40 and asking with a blank jurisdiction gives 40
// + 60 = 100.
double SumoRetencionesTipo(const ArregloLineas &tabla, const QString &tipo,
                           const QString &jurisdiccion)
{
    const bool ingresosBrutos = tipo == QLatin1String("B");
    const QString j = jurisdiccion.trimmed();
    double suma = 0;
    // The column test in the loop condition makes a table that is too narrow, such as one not yet
    // loaded, sum to 0 instead of being read past its last column.
    for (int f = 0; f < tabla.Filas() && tabla.Columnas() >= kColumnasRetenciones; ++f) {
        if (tabla(f, kRetTipo) != tipo)
            continue;
        // The two branches work in opposite directions: a blank jurisdiction skips the CF rows, a
        // given one skips the rows that differ from it.
        if (ingresosBrutos && (j.isEmpty() ? tabla(f, kRetJurisdiccion) == QLatin1String("CF")
                                           : tabla(f, kRetJurisdiccion) != j))
            continue;
        suma += RutinasGenerales::ConviertoNumeroPunto(tabla(f, kRetImporte));
    }
    return RutinasGenerales::RedondeoImportes(suma);
}

// Row i of the table describes item i of the list, so a caller can go from a selected position to
// its code in column 1. Both are filled in the same loop to keep that match.
void CargoListaRetenciones(ControlDeLista &lista, ArregloLineas &tabla)
{
    const std::vector<Tipo> tipos = tiposConOtras();
    tabla.Redimensiono(int(tipos.size()), 2);
    lista.Clear();
    for (int i = 0; i < int(tipos.size()); ++i) {
        const QString nombre = QString::fromUtf8(tipos[std::size_t(i)].second);
        tabla(i, 0) = nombre;
        tabla(i, 1) = QLatin1String(tipos[std::size_t(i)].first);
        lista.AddItem(nombre);
        lista.setSelected(i, true);
    }
    if (lista.ListCount() > 0)
        lista.setListIndex(0);
}

// Row order and row count depend on the country, so rows are best found by the type code in column
// 5. Columns 2 to 4 are sized but not filled here.
void ArmoMatrizRetenciones(ArregloLineas &tabla)
{
    std::vector<Tipo> filas;
    if (conListaArgentina()) {
        // "B" is missing from these eight rows because it is added below as 33 rows of its own.
        // The table then has 41 rows, with Ingresos Brutos in rows 8 to 40.
        filas = {{"G", "Ganancias"},
                 {"I", "I.V.A."},
                 {"S", "Constructoras"},
                 {"N", "Personal Eventual"},
                 {"L", "Servicio Limpieza"},
                 {"D", "Servicio Seguridad"},
                 {"T", "General de Contribuciones"},
                 kOtras};
        // One row per jurisdiction that a receipt may list.
        filas.insert(filas.end(), 33, {"B", "Ingresos Brutos"});
    } else {
        // Other countries get one row per type: for "P" that makes four, G, I, S and O.
        filas = tiposConOtras();
    }
    tabla.Redimensiono(int(filas.size()), 6);
    for (int i = 0; i < int(filas.size()); ++i) {
        const Tipo &t = filas[std::size_t(i)];
        tabla(i, 0) = QString::fromUtf8(t.second);
        const bool porJurisdiccion =
            conListaArgentina() && QLatin1String(t.first) == QLatin1String("B");
        // The country is tested along with the code because "B" also exists in the lists of "R"
        // and "B", where it is an ordinary single row and takes "00".
        tabla(i, 1) = porJurisdiccion ? QString() : QStringLiteral("00");
        tabla(i, 5) = QLatin1String(t.first);
    }
}

void CargoComboRetencionesSufridas(ControlDeLista &combo)
{
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    // The names are shown, the codes are the value.
    combo.setColWidths(QStringLiteral("0;15"));
    // Each item is code and name joined by the separator set above, such as "G;Ganancias".
    for (const Tipo &t : tiposConOtras())
        combo.AddItem(QLatin1String(t.first) + QLatin1Char(';') + QString::fromUtf8(t.second));
}

// Keeps its own lists instead of calling tiposDelPais: "O" is not offered, "P" has no type "S",
// and an unlisted country code gets no types rather than the Argentine ones.
void CargoComboTiposRetencion(ControlDeLista &combo, bool todas)
{
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    // The part before the separator is empty, so choosing this item yields an empty code rather
    // than a type.
    if (todas)
        combo.AddItem(QStringLiteral(";Todas"));
    const QString &pais = DatosGenerales.PAIS;
    std::vector<Tipo> tipos;
    if (pais == QLatin1String("R"))
        tipos = {{"G", "4ta.Categoria"}, {"B", "Solidaridad"}};
    else if (pais == QLatin1String("P"))
        tipos = {{"G", "Ganancias"}, {"I", "I.V.A."}};
    else if (pais == QLatin1String("B"))
        tipos = {{"G", "IBE"}, {"B", "IT"}};
    else if (pais == QLatin1String("C"))
        tipos = {{"G", "Rentas"}};
    else if (pais.trimmed().isEmpty()) {
        // Copied into a local vector, so the extra type below does not reach the shared kArgentina
        // list.
        tipos = kArgentina;
        if (DatosGenerales.NMOD == QLatin1String("KALV") ||
            DatosGenerales.NMOD == QLatin1String("RENK"))
            tipos.push_back({"Z", "Cereales"});
    }
    for (const Tipo &t : tipos)
        combo.AddItem(QLatin1String(t.first) + QLatin1Char(';') + QString::fromUtf8(t.second));
    // Selects "Todas" when it was asked for and otherwise the first type. An empty combo is left
    // without a selection.
    if (combo.ListCount() > 0)
        combo.setListIndex(0);
}

// The key is "SI091C", the type, the point of sale and, for "B", the jurisdiction, so each
// combination counts separately. Type B, point 0003 and jurisdiction CF give "SI091CB0003CF".
QString ObtengoNumeroCertificado(const QString &tipo, const QString &puntoVenta, int casilla,
                                 const QString &jurisdiccion, QString *motivo)
{
    // For "P" the caller's puntoVenta is not used; the branch suggested for "C" plus the type
    // takes its place, and it is the one returned in the certificate number.
    const QString punto = DatosGenerales.PAIS == QLatin1String("P")
                              ? LeoSucursalSugerida(QStringLiteral("C") + tipo)
                              : puntoVenta;
    QString clave = QStringLiteral("SI091C") + tipo + punto;
    if (tipo == QLatin1String("B"))
        clave += jurisdiccion;
    const QString numero = ObtengoProximoNumero(clave, casilla, 0, motivo);
    // An empty number means that none could be taken, and the empty result passes that on instead
    // of returning a bare point of sale.
    if (numero.isEmpty())
        return {};
    // Position 7 follows the six letters of "SI091C" and the type, so the type must be one
    // character and the point of sale four. "SI091CB0003CF" with number 00000012 returns
    // "000300000012".
    return clave.mid(7, 4) + numero;
}

} // namespace RutinasDorsel

namespace RutinasSarvel {

// Deletes the supplier's rows that match both the date and the payment order, which may be
// several. The values are bound as parameters, and the result is that of the statement.
bool EliminoRetenciones(const QString &proveedor, const QDate &fechaRetencion, const QString &nroOP)
{
    clsConexion &cn = *ConexionGestion;
    return RutinasBaseDatos::EjecutoSentencia(
        cn.DeleteFrom + QStringLiteral(" RETENCIO WHERE PROVEEDOR=? AND FECRETEN=? AND NROOP=?"),
        {RutinasBaseDatos::ValorTexto(proveedor), fechaRetencion,
         RutinasBaseDatos::ValorTexto(nroOP)},
        cn, QStringLiteral("Eliminando Retención"));
}

} // namespace RutinasSarvel
