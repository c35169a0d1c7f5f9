/*
 * Totals the line arrays behind several grids into their footers, and also prepares, pastes into
 * and deletes from such arrays. Sums are read from the ArregloLineas and not from the grid, so a
 * footer shows the array as it was at the last call. Of the functions that change an array, only
 * PreparoGrillaRetenciones totals again; after a paste or a deletion the caller has to do it.
 */
#include "RutinasDorselTotales.h"

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesNumeros.h"

#include <QApplication>
#include <QClipboard>
#include <QTableView>

using RutinasGenerales::ConviertoNumero;
using RutinasGenerales::FormateoPatron;

namespace RutinasDorsel {

namespace {

// A column the array does not have counts as zero, so totals also work on narrower arrays. The row
// is not checked: callers keep it below Filas().
double celda(const ArregloLineas &a, int fila, int columna)
{
    return columna < a.Columnas() ? ConviertoNumero(a(fila, columna)) : 0;
}

// A cell of blanks only, or in a column the array lacks, is not filled.
bool llena(const ArregloLineas &a, int fila, int columna)
{
    return columna < a.Columnas() && !a(fila, columna).trimmed().isEmpty();
}

} // namespace

void TotalizoMediosPago(Grilla &grilla, const ArregloLineas &arreglo)
{
    const auto d = RutinasGenerales::DecimalesDeLaEmpresa();
    double local = 0;
    double extranjero = 0;
    for (int f = 0; f < arreglo.Filas(); ++f) {
        if (arreglo.Vacia(f))
            continue;
        // Rounding after each addition keeps binary residue from piling up over many lines: with
        // two decimals, 0.1 + 0.2 goes on as 0.3. The local amount uses the company's decimals,
        // the foreign one always two.
        local = RutinasGenerales::RedondeoImportes(local + celda(arreglo, f, 8), d);
        extranjero = RutinasGenerales::RedondeoDosDecimales(extranjero + celda(arreglo, f, 9));
    }
    grilla.PongoPie(8, FormateoPatron(local, DatosGenerales.FormatoImportes));
    grilla.PongoPie(9, FormateoPatron(extranjero, DatosGenerales.FormatoImportes2));
    grilla.PongoRotulo(5, QStringLiteral("Totales"));
}

void TotalizoRetenciones(Grilla &grilla, const ArregloLineas &arreglo)
{
    const auto d = RutinasGenerales::DecimalesDeLaEmpresa();
    double importe = 0;
    double segundo = 0;
    for (int f = 0; f < arreglo.Filas(); ++f) {
        importe = RutinasGenerales::RedondeoImportes(importe + celda(arreglo, f, 4), d);
        segundo = RutinasGenerales::RedondeoDosDecimales(segundo + celda(arreglo, f, 5));
    }
    grilla.PongoPie(4, FormateoPatron(importe, DatosGenerales.FormatoImportes));
    grilla.PongoPie(5, FormateoPatron(segundo, DatosGenerales.FormatoCantidades));
    grilla.PongoRotulo(2, QStringLiteral("Total"));
}

// The balances go back to the caller as numbers through the two references, besides being written
// as text in the footers.
void TotalizoImputaciones(Grilla &grilla, const ArregloLineas &arreglo, double &saldoLocal,
                          double &saldoExtranjero)
{
    SaldosImputaciones(arreglo, saldoLocal, saldoExtranjero);
    grilla.PongoPie(5, FormateoPatron(saldoLocal, DatosGenerales.FormatoImportes));
    grilla.PongoPie(6, FormateoPatron(saldoExtranjero, DatosGenerales.FormatoImportes2));
    grilla.PongoRotulo(1, QStringLiteral("Saldo del Asiento"));
}

void TotalizoMovimientosStock(Grilla &grilla, const ArregloLineas &arreglo, const QString &tipo)
{
    const auto d = RutinasGenerales::DecimalesDeLaEmpresa();
    double entradas = 0;
    double salidas = 0;
    double importe = 0;
    // The type decides which lines bring in amounts: E and T those with column 3 filled, S those
    // with column 4 filled. With any other type the amount stays at zero while quantities are
    // still added.
    const bool entranImportes = tipo == QLatin1String("E") || tipo == QLatin1String("T");
    const bool salenImportes = tipo == QLatin1String("S");
    for (int f = 0; f < arreglo.Filas(); ++f) {
        if (arreglo.Vacia(f))
            continue;
        // Columns 3 and 4 only tell the direction; the quantity is in column 5. Lines of 10 with
        // column 3 filled, 4 with column 4 filled and 2 with both give 12 in, 6 out and a
        // difference of 6. The two tests are independent, so the last line counts on both sides,
        // but its amount is added once at most.
        if (llena(arreglo, f, 3)) {
            entradas += celda(arreglo, f, 5);
            if (entranImportes)
                importe = RutinasGenerales::RedondeoImportes(importe + celda(arreglo, f, 7), d);
        }
        if (llena(arreglo, f, 4)) {
            salidas += celda(arreglo, f, 5);
            if (salenImportes)
                importe = RutinasGenerales::RedondeoImportes(importe + celda(arreglo, f, 7), d);
        }
        entradas = RedondeoCantidades(entradas, d);
        salidas = RedondeoCantidades(salidas, d);
    }
    grilla.PongoRotulo(2, QStringLiteral("Totales"));
    // The quantities in and out stand under the columns that mark the direction, and their
    // difference under the quantity itself, negative when more goes out than comes in.
    grilla.PongoPie(3, FormateoPatron(entradas, DatosGenerales.FormatoCantidades), 5);
    grilla.PongoPie(4, FormateoPatron(salidas, DatosGenerales.FormatoCantidades), 5);
    grilla.PongoPie(5, FormateoPatron(entradas - salidas, DatosGenerales.FormatoCantidades), 5);
    grilla.PongoPie(7, FormateoPatron(importe, DatosGenerales.FormatoImportes));
}

void TotalizoColumnasGrilla(Grilla &grilla, const ArregloLineas &arreglo, qint16 primera)
{
    // A negative first column starts the sums at column 0.
    for (int c = std::max<int>(primera, 0); c < arreglo.Columnas(); ++c) {
        double suma = 0;
        for (int f = 0; f < arreglo.Filas(); ++f)
            suma += celda(arreglo, f, c);
        // An array may be wider than its grid; the extra columns have no footer to write.
        if (c < grilla.CantidadColumnas()) {
            // Fifteen significant digits hide binary residue, so 0.1 + 0.2 shows as 0.3.
            // QString::number writes a point whatever the locale, hence the replacement.
            const QString formato = grilla.Columna(c).NumberFormat;
            // A column without a format shows the sum as it is, with the regional mark.
            grilla.PongoPie(c, formato.isEmpty()
                                   ? QString::number(suma, 'g', 15)
                                         .replace(QLatin1Char('.'),
                                                  RutinasGenerales::MarcasRegionales().decimal)
                                   : FormateoPatron(suma, formato));
        }
    }
    // The label goes just left of the sums: with primera 3 it is in column 2.
    grilla.PongoRotulo(primera - 1, QStringLiteral("Totales"));
}

// Puts the first two tab-separated fields of each clipboard line into free pairs of cells and
// answers how many lines found no room. Zero also means that there was nothing to paste or that
// the array is too narrow.
int PegoDesdePortapapeles(ArregloLineas &arreglo)
{
    const QString texto = QApplication::clipboard()->text().trimmed();
    // Only the first 20 rows receive pasted lines, even in a longer array.
    const int filas = std::min(arreglo.Filas(), 20);
    // Each row holds two pairs, in columns 0-1 and 2-3, so four columns are needed.
    if (texto.isEmpty() || arreglo.Columnas() < 4)
        return 0;
    int omitidas = 0;
    for (const QString &linea : texto.split(QStringLiteral("\r\n"))) {
        if (linea.trimmed().isEmpty())
            continue;
        const QStringList campos = linea.split(QLatin1Char('\t'));
        const auto limpio = [](QString v) {
            v = v.trimmed();
            v.remove(QLatin1Char('\r'));
            v.remove(QLatin1Char('\n'));
            v.remove(QLatin1Char('\t'));
            return v;
        };
        const QString primero = limpio(campos.value(0));
        const QString segundo = limpio(campos.size() > 1 ? campos.at(1) : QString());
        if (primero.isEmpty() && segundo.isEmpty())
            continue;
        bool puesto = false;
        // The search starts at the top for every line and takes the left pair before the right
        // one. In an empty array three lines go to row 0 left, row 0 right and row 1 left. A pair
        // counts as free when its first cell is blank, so filled ones are kept.
        for (int f = 0; f < filas && !puesto; ++f)
            for (int par : {0, 2})
                if (arreglo(f, par).trimmed().isEmpty()) {
                    arreglo(f, par) = primero;
                    arreglo(f, par + 1) = segundo;
                    puesto = true;
                    break;
                }
        // The loop goes on once the array is full, so that every remaining line is counted.
        if (!puesto)
            ++omitidas;
    }
    return omitidas;
}

void PreparoGrillaRetenciones(ArregloLineas &arreglo, Grilla &grilla)
{
    const bool argentina = DatosGenerales.PAIS.trimmed().isEmpty();
    // The array takes its size before the totals at the end, which walk its rows.
    arreglo.Redimensiono(argentina ? 31 : 11, 8);
    // Hides a column instead of removing it, so the fixed column numbers used here and in
    // TotalizoRetenciones stay valid.
    const auto muestro = [&grilla](int c, bool visible) {
        if (c >= grilla.CantidadColumnas())
            return;
        ColumnaGrilla col = grilla.Columna(c);
        col.Visible = visible;
        grilla.setColumna(c, col);
    };
    if (!argentina) {
        muestro(1, false);
        muestro(3, false);
    }
    muestro(5, DatosGenerales.PAIS == QLatin1String("P"));
    grilla.Refresco();
    TotalizoRetenciones(grilla, arreglo);
}

void PreparoGrillaMails(const QString &tipo, ArregloLineas &arreglo, Grilla &grilla)
{
    arreglo.Redimensiono(6, 2);
    if (grilla.CantidadColumnas() == 0)
        return;
    ColumnaGrilla c = grilla.Columna(0);
    c.ListaDesplegable = true;
    c.FilasDesplegables = 12;
    // Emptied first, so that a second call replaces the list instead of adding to it.
    c.ValueItems.clear();
    // Only "P" gets the supplier documents; any other type gets those of customers.
    const bool proveedor = tipo == QLatin1String("P");
    static const std::array<std::pair<const char *, const char *>, 5> kClientes{{
        {"PD", "Pedidos"},
        {"CO", "Comprobantes"},
        {"PR", "Presupuestos"},
        {"FE", "Comprobante Electrónico"},
        {"RC", "Recibos"},
    }};
    static const std::array<std::pair<const char *, const char *>, 3> kProveedores{{
        {"AP", "Aviso de Pago"},
        {"PC", "Pedidos de Cotización"},
        {"OC", "Ordenes de Compra"},
    }};
    // Generic because the two tables differ in length and so in type. The texts are read as UTF-8
    // for their accents.
    const auto agrego = [&c](const auto &tabla) {
        for (const auto &[codigo, texto] : tabla)
            c.ValueItems.append({QString::fromLatin1(codigo), QString::fromUtf8(texto)});
    };
    if (proveedor)
        agrego(kProveedores);
    else
        agrego(kClientes);
    grilla.setColumna(0, c);
    grilla.Refresco();
}

} // namespace RutinasDorsel

namespace RutinasSarvel {

void EliminoRenglonesGrilla(Grilla &grilla, ArregloLineas &arreglo, ArregloLineas *paralela,
                            const QString &paralelo)
{
    // The current row decides whether anything happens: when it is empty or outside the array, the
    // function ends without asking, whatever rows are selected.
    const int actual = grilla.FilaActual();
    if (actual < 0 || actual >= arreglo.Filas() || arreglo.Vacia(actual))
        return;
    // The second array follows only with "S" and a pointer that is not null.
    const bool conParalela = paralelo == QLatin1String("S") && paralela != nullptr;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el(los) item(s) "
                                        "seleccionado(s) ?"),
                         Dialogos::Icono::Pregunta, QStringLiteral("Eliminar Renglónes"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
        // Rows are emptied first and moved only afterwards, so the selected row numbers stay valid
        // throughout this loop.
        for (int f : grilla.FilasSeleccionadas()) {
            if (f < 0 || f >= arreglo.Filas())
                continue;
            arreglo.VacioFila(f);
            if (conParalela && f < paralela->Filas())
                paralela->VacioFila(f);
        }
        // Closes the gaps, keeping the order and the array's size: each empty row takes the next
        // filled one. With A, empty, C, empty, E, row 1 takes C, row 2, now vacated, takes E, and
        // the result is A, C, E and two empty rows. Gaps that were there before the deletion close
        // too.
        for (int f = 0; f < arreglo.Filas() - 1; ++f) {
            if (!arreglo.Vacia(f))
                continue;
            int siguiente = f + 1;
            while (siguiente < arreglo.Filas() && arreglo.Vacia(siguiente))
                ++siguiente;
            // No filled row is left below, so all the remaining rows are already empty.
            if (siguiente >= arreglo.Filas())
                break;
            arreglo.MuevoFila(siguiente, f);
            // The same move in the second array keeps row n of both on the same item, as far as
            // that array reaches.
            if (conParalela && siguiente < paralela->Filas() && f < paralela->Filas())
                paralela->MuevoFila(siguiente, f);
        }
        grilla.Refresco();
    }
    // The focus returns to the grid whether the answer was yes or no.
    RutinasGenerales::DoyFoco(grilla.Control());
}

} // namespace RutinasSarvel
