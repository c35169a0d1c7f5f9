/*
 * Turns five from-to ranges and an order letter into a parameterised query on PLANCTAS, then
 * prints one line for each account with its two balances. Imprimo drives it: ArmoSeleccion builds
 * the query, the page object calls Encabezado for the headings, and each account goes out both as
 * fixed-width text and as cells in the shared CeldasListado. The cells must be filled before the
 * line they belong to is printed. How the loop ends decides whether totals follow and whether the
 * output is kept.
 */
#include "ListadoCuentasFondos.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "PaginasListado.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasPemrinFondos.h"
#include "TablasFilas.h"
#include "clsConexion.h"

namespace ListadoCuentasFondos {

namespace {

using RutinasPemrin::CompletoEspacios;

// These three tables run in parallel: index par gives the column, the filler length and the field
// width of the pair typed in campos[par * 2] and campos[par * 2 + 1]. A new range needs an entry
// in each, at the same position.
const char *const kColumnas[] = {"NROCUENTA", "NOMCUENTA", "CTCONTABLE", "TIPOCUENTA",
                                 "EQUIVALENC"};
// The upper bound's filler: a "Hasta" takes every value that begins with it.
const int kRelleno[] = {12, 30, 12, 1, 9};
// The name field takes 20 characters while its filler reaches 30, so a full 20-character "Hasta"
// still covers longer names that begin with it.
const int kLargos[] = {12, 20, 12, 1, 9};

// Contable, type and equivalence can repeat between accounts, so NROCUENTA settles ties and keeps
// the listing in a steady order. An unknown letter falls back to account number, as "N" does.
QString ordenDe(const QString &letra)
{
    if (letra == QLatin1String("A"))
        return QStringLiteral(" ORDER BY NOMCUENTA");
    if (letra == QLatin1String("C"))
        return QStringLiteral(" ORDER BY CTCONTABLE,NROCUENTA");
    if (letra == QLatin1String("T"))
        return QStringLiteral(" ORDER BY TIPOCUENTA,NROCUENTA");
    if (letra == QLatin1String("E"))
        return QStringLiteral(" ORDER BY EQUIVALENC,NROCUENTA");
    return QStringLiteral(" ORDER BY NROCUENTA");
}

// Must branch on the same letters as ordenDe, because the listing's title states the order the
// query used.
QString captionDe(const QString &letra)
{
    if (letra == QLatin1String("A"))
        return QStringLiteral("Alfabético");
    if (letra == QLatin1String("C"))
        return QStringLiteral("Cuenta Contable");
    if (letra == QLatin1String("T"))
        return QStringLiteral("Tipo Cuenta");
    if (letra == QLatin1String("E"))
        return QStringLiteral("Equivalencia");
    return QStringLiteral("Número");
}

// An empty value becomes one blank, so a one-letter column keeps its width and the columns after
// it stay in place.
QString primera(const QString &texto)
{
    return texto.isEmpty() ? QStringLiteral(" ") : texto.left(1);
}

// The listing's own heading lines: the ranges on the first page, the column headings.
void Encabezado(PaginasListado &pag, const Pedido &p, bool primeraHoja)
{
    if (primeraHoja) {
        const auto rango = [&](const char *texto, int par) {
            pag.linea(QString::fromLatin1(texto) + p.campos[std::size_t(par * 2)].trimmed() +
                      QStringLiteral(" - ") + p.campos[std::size_t(par * 2 + 1)].trimmed());
        };
        rango("Desde-Hasta Numero       : ", 0);
        rango("Desde-Hasta Nombre       : ", 1);
        rango("Desde-Hasta Cta Contable : ", 2);
    }
    const QString raya(131, QLatin1Char('-'));
    pag.linea(raya);
    if (primeraHoja) {
        const char *const titulos[] = {"Numero",
                                       "Descripcion de la Cuenta",
                                       "Tipo",
                                       "Cta.Contable",
                                       "Equivalencia",
                                       "Moneda",
                                       "Costos",
                                       "Imputable",
                                       "Modelo Cheque",
                                       "Saldo Moneda Local",
                                       "Saldo Moneda Extranjera",
                                       "Centro de Costo",
                                       "Gen.A.N.",
                                       "A.Negocio",
                                       "E.F.E."};
        // Titles go to cells 1 to 15, the positions that Imprimo fills for each account;
        // reordering one list means reordering the other.
        for (int c = 0; c < 15; ++c)
            CeldasListado[std::size_t(c + 1)] = QString::fromLatin1(titulos[c]);
    }
    pag.linea(QStringLiteral("Nro.de Cta   Descripcion de la Cuenta       T Cta.Contable "
                             "Equivaln. M C I Mdl     Saldo Mon.Local     Saldo Mon.Extr. "
                             "Ctro.Costo"));
    pag.linea(raya);
}

} // namespace

// par must be 0 to 4; the index is not checked.
int Largo(int par)
{
    return kLargos[par];
}

int RangoInvertido(const Pedido &p)
{
    // Bounds are compared as text, not as numbers: "9" to "10" in the first pair counts as
    // inverted, because "1" sorts before "9", and gives index 1. A pair with either side blank is
    // open and is skipped.
    for (int par = 0; par < 5; ++par) {
        const QString desde =
            CompletoEspacios(p.campos[std::size_t(par * 2)].trimmed(), Largo(par));
        const QString hasta =
            CompletoEspacios(p.campos[std::size_t(par * 2 + 1)].trimmed(), Largo(par));
        if (!desde.trimmed().isEmpty() && !hasta.trimmed().isEmpty() && hasta < desde)
            return par * 2 + 1;
    }
    return -1;
}

Seleccion ArmoSeleccion(const Pedido &p)
{
    Seleccion s{QStringLiteral("SELECT * FROM PLANCTAS"), {}};
    QStringList condiciones;
    for (int par = 0; par < 5; ++par) {
        const QString columna = QString::fromLatin1(kColumnas[par]);
        const QString desde = p.campos[std::size_t(par * 2)].trimmed();
        // Filling with "z" turns the bound into a prefix: "12" for the account number becomes
        // "12zzzzzzzzzz", so "1205" still passes the <= test. For the one-character account type
        // the cut leaves the letter typed, an exact limit.
        const QString hasta = QString(p.campos[std::size_t(par * 2 + 1)].trimmed() +
                                      QString(kRelleno[par], QLatin1Char('z')))
                                  .left(kRelleno[par]);
        // Each value is added together with its "?", which keeps the list in the order of the
        // placeholders. A blank "Desde" adds neither.
        if (!desde.isEmpty()) {
            condiciones << columna + QStringLiteral(">=?");
            s.valores << desde;
        }
        // A blank "Hasta" ends up as nothing but filler, which is recognised here as no upper
        // limit.
        if (hasta != QString(kRelleno[par], QLatin1Char('z'))) {
            condiciones << columna + QStringLiteral("<=?");
            s.valores << hasta;
        }
    }
    if (!condiciones.isEmpty())
        s.sentencia += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    s.sentencia += ordenDe(p.orden);
    return s;
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    // Starts with 17 empty cells so that the direct indexes used below, up to 15, exist and
    // nothing remains from an earlier listing.
    CeldasListado.assign(17, QString());
    const Seleccion s = ArmoSeleccion(p);
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, s.sentencia, s.valores, cn.TipoDeCursor,
                                    cn.UbicacionCursor, cn);
    // The heading callback captures the page object itself by reference, so headings go through
    // the same pages as the detail lines.
    PaginasListado imp(r,
                       QStringLiteral("Listado de Cuentas ordenado por ") +
                           RutinasImpresion::QuitoAcentos(captionDe(p.orden)),
                       [&](bool primeraHoja) { Encabezado(imp, p, primeraHoja); });
    double totalLocal = 0;
    double totalExtr = 0;
    // terminado stays true only when the loop reaches the last account. ultimaHoja separates a
    // stop at the last requested page, whose output is kept, from a cancellation or failed line,
    // whose output is discarded.
    bool terminado = true;
    bool ultimaHoja = false;
    const qint16 decimales = DatosGenerales.DecimalImporte;
    for (; !rst.Eof(); rst.MoveNext()) {
        if (cancelo()) {
            terminado = false;
            break;
        }
        const auto campo = [&rst](const char *nombre, int ancho) {
            return CompletoEspacios(rst.Texto(QString::fromLatin1(nombre)).trimmed(), ancho);
        };
        const auto letra = [&rst](const char *nombre) {
            return primera(rst.Texto(QString::fromLatin1(nombre)).trimmed());
        };
        // Both balances restart at zero for each account, so nothing carries over from the
        // previous one.
        double local = 0;
        double extranjero = 0;
        RutinasPemrin::CalculoSaldoCuentaFondos(
            QDate(3099, 12, 31), rst.Texto(QStringLiteral("NROCUENTA")), local, extranjero,
            rst.Texto(QStringLiteral("TIPOCUENTA")));
        // Room is asked for before the account's cells are filled, because the first page's
        // heading writes its titles into the same cells and would overwrite them.
        if (!imp.lugar()) {
            // The last page asked for ends the listing as it stands; an abort discards it.
            ultimaHoja = imp.ultimaHoja();
            terminado = false;
            break;
        }
        const QString sp(1, QLatin1Char(' '));
        // The fields take 120 characters and the 11 separators bring the line to 131, the length
        // of the ruled lines. Changing a width also means changing the column heading and the
        // padding of the total line.
        const QString detalle =
            campo("NROCUENTA", 12) + sp + campo("NOMCUENTA", 30) + sp + campo("TIPOCUENTA", 1) +
            sp + campo("CTCONTABLE", 12) + sp + campo("EQUIVALENC", 9) + sp + letra("CODMONEDA") +
            sp + letra("GENCCOSTO") + sp + letra("IMPUTABLE") + sp + campo("MODELOCHEQ", 3) + sp +
            RutinasImpresion::FormateoImporte(decimales, local, 19, 0, true) + sp +
            RutinasImpresion::FormateoImporte(2, extranjero, 19, 0, true) + sp +
            campo("CHKCCOSTO", 12);
        // Rounding after each addition keeps binary remainders of the doubles from building up
        // over a long listing.
        totalLocal = RutinasGenerales::RedondeoImportes(totalLocal + local);
        totalExtr = RutinasGenerales::RedondeoDecimales(totalExtr + extranjero, 2);
        // Text cells carry a "$" prefix and amounts a "#". QString::number writes a decimal point
        // whatever the locale, unlike the formatted amounts meant for the printed line.
        const QString celdas[] = {QStringLiteral("$") + campo("NROCUENTA", 12).trimmed(),
                                  QStringLiteral("$") + campo("NOMCUENTA", 30).trimmed(),
                                  QStringLiteral("$") + letra("TIPOCUENTA"),
                                  QStringLiteral("$") + campo("CTCONTABLE", 12).trimmed(),
                                  QStringLiteral("$") + campo("EQUIVALENC", 9).trimmed(),
                                  QStringLiteral("$") + letra("CODMONEDA"),
                                  QStringLiteral("$") + letra("GENCCOSTO"),
                                  QStringLiteral("$") + letra("IMPUTABLE"),
                                  QStringLiteral("$") + campo("MODELOCHEQ", 3).trimmed(),
                                  QStringLiteral("#") + QString::number(local, 'f', decimales),
                                  QStringLiteral("#") + QString::number(extranjero, 'f', 2),
                                  QStringLiteral("$") + campo("CHKCCOSTO", 12).trimmed(),
                                  QStringLiteral("$") + letra("GENANEGOC"),
                                  QStringLiteral("$") + campo("CHKANEGOC", 12).trimmed(),
                                  QStringLiteral("$") + letra("CTAEFE")};
        for (int c = 0; c < 15; ++c)
            CeldasListado[std::size_t(c + 1)] = celdas[c];
        if (!imp.linea(detalle)) {
            terminado = false;
            break;
        }
    }
    // Totals are printed only after a full pass that printed something; a listing cut at its last
    // requested page ends without them, since its sums would be partial.
    if (terminado && imp.impreso()) {
        const QString raya(131, QLatin1Char('-'));
        imp.linea(raya);
        if (r.ExportarTotales != 0) {
            CeldasListado[1] = QStringLiteral("$TOTAL");
            // Cells 10 and 11 are the ones that hold the local and foreign balances in the account
            // rows.
            CeldasListado[10] = QStringLiteral("#") + QString::number(totalLocal, 'f', decimales);
            CeldasListado[11] = QStringLiteral("#") + QString::number(totalExtr, 'f', 2);
        }
        // 13 blanks, the 5 letters of TOTAL and 61 blanks make 79 characters, exactly what
        // precedes the local balance in a detail line, so both totals fall under their columns.
        imp.linea(QString(13, QLatin1Char(' ')) + QStringLiteral("TOTAL") +
                  QString(61, QLatin1Char(' ')) +
                  RutinasImpresion::FormateoImporte(decimales, totalLocal, 19, 0, true) +
                  QLatin1Char(' ') + RutinasImpresion::FormateoImporte(2, totalExtr, 19, 0, true));
        imp.linea(raya);
    }
    // Termino runs on every path out of the loop, so the output is closed even after a
    // cancellation. Its flag also needs something printed and r.Cancelado unset.
    return PaginasListado::Termino(r, (terminado || ultimaHoja) && imp.impreso() && !r.Cancelado);
}

} // namespace ListadoCuentasFondos
