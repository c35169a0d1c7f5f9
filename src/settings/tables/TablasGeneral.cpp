/*
 * Lists, saves, deletes and prints the general tables, where a family is a four-character prefix.
 * A "0" in the fifth character of a key marks the family's header row, with its name and argument
 * length, and a "1" marks an entry. Saves and deletes check their input, clear the shared
 * parameters, describe their rows and hand them to escribo, which has GrabacionFilas::Grabo write
 * them. Given the rows as listed, sobre narrows them to the keys being written, so that a change
 * made since can be detected. The listing prints through the shared state of RutinasImpresion.
 */
#include "TablasGeneral.h"

#include "DatosGenerales.h"
#include "Dialecto.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"

namespace TablasGeneral {

namespace {

// Trims the right end only; leading blanks of FUNCION are kept because its fields go by position.
QString rtrim(const QString &texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1).isSpace())
        --n;
    return texto.left(n);
}

// The listed rows that a write is made over: the row written counts as read missing when it was
// not listed (nothing without the listed rows).
std::optional<GrabacionFilas::Leidas> sobre(const GrabacionFilas::Leidas *leidas,
                                            const QStringList &claves)
{
    // Without listed rows the write is made with no comparison, which is different from an empty
    // list, where every row counts as missing.
    if (leidas == nullptr)
        return std::nullopt;
    GrabacionFilas::Leidas vistas;
    for (const QString &clave : claves) {
        // Looked up and stored without trailing blanks, so that a key typed with padding still
        // finds its listed row.
        const QString k = Dialecto::SinBlancosFinales(clave);
        vistas.insert(k, leidas->value(k));
    }
    return vistas;
}

QString nombreFamilia(const QString &prefijo)
{
    return QStringLiteral("la Tabla ") + prefijo;
}

Resultado escribo(const QList<GrabacionFilas::Fila> &filas, const QString &aviso,
                  const std::optional<GrabacionFilas::Leidas> &leidas, const QString &registro)
{
    // The writer of the rows tells the user why a write was refused, under the window's title.
    Resultado r;
    // A refusal from the writer leaves only `hecho` false, with no text set here, while the checks
    // made before calling this return their own text.
    r.hecho = GrabacionFilas::Grabo(filas, QStringLiteral("Tablas Generales"), aviso,
                                    leidas ? &*leidas : nullptr, registro, &r.releer);
    return r;
}

// Both the family and the first two characters of the argument must match; other arguments of
// "SI09" are not covered.
bool deNumeracion(const QString &prefijo, const QString &argumento)
{
    return prefijo == QLatin1String("SI09") && (argumento.startsWith(QStringLiteral("FC")) ||
                                                argumento.startsWith(QStringLiteral("NC")) ||
                                                argumento.startsWith(QStringLiteral("ND")));
}

} // namespace

std::vector<Familia> Familias()
{
    std::vector<Familia> familias;
    Recordset rst;
    // The empty prefix opens the whole table, so the header rows are picked out in the loop.
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), {});
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        if (clave.mid(4, 1) != QLatin1String("0"))
            continue;
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        // Padded to 22 so that a short row can still be cut. "Clientes", twelve blanks and "06"
        // give the name in 20 characters and a length of 6; a length that is not a number reads as
        // 0.
        const QString campos = funcion.leftJustified(22);
        familias.push_back(
            {clave.left(4), campos.left(20), campos.mid(20, 2).toInt(), clave, funcion});
    }
    return familias;
}

// The columns are fixed: prefix at 0, name at 20 characters from 5, length in two digits at 26. A
// longer name is cut so that the length does not move.
QString LineaFamilia(const Familia &f)
{
    return f.prefijo.leftJustified(4) + QLatin1Char(' ') + f.nombre.leftJustified(20, u' ', true) +
           QLatin1Char(' ') + QStringLiteral("%1").arg(f.largo, 2, 10, QLatin1Char('0'));
}

// When asked for, `filas` is emptied and then filled in step with the lines, so the same index
// gives a line and its full key and untrimmed FUNCION.
QStringList LineasArgumentos(const QString &prefijo, int largo,
                             QList<std::pair<QString, QString>> *filas)
{
    QStringList lineas;
    if (filas != nullptr)
        filas->clear();
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   prefijo + QLatin1Char('1'));
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        // The argument is cut or padded to the family's length, which puts FUNCION at one column
        // in every line; a key longer than that shows only its beginning here.
        lineas << clave.mid(5, largo).leftJustified(largo) + QLatin1Char(' ') + rtrim(funcion);
        if (filas != nullptr)
            filas->append({clave, funcion});
    }
    return lineas;
}

// Reads the switch from the database at each call: the 55th character of the row "SI00106". A
// missing or short row counts as off.
bool SinNumeracionPreImpresa()
{
    return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).mid(54, 1) ==
           QLatin1String("S");
}

bool EntradaProtegida(const QString &prefijo, const QString &argumento, bool alModificar)
{
    // With alModificar the protection holds only while PAIS is blank; without it, the country
    // makes no difference.
    return deNumeracion(prefijo, argumento) && SinNumeracionPreImpresa() &&
           (!alModificar || DatosGenerales.PAIS.trimmed().isEmpty());
}

bool FamiliaProtegida(const QString &prefijo)
{
    return prefijo == QLatin1String("SI09") && SinNumeracionPreImpresa();
}

Resultado GraboFamilia(const QString &prefijo, int largo, const QString &descripcion,
                       const GrabacionFilas::Leidas *leidas)
{
    // The three checks run before anything is read or cleared, so a refused family leaves the
    // database and the shared parameters as they were.
    if (prefijo.size() != 4)
        return {false, QStringLiteral("Tabla erronea")};
    if (largo < 1 || largo > 18)
        return {false, QStringLiteral("Longitud de Argumento erroneo")};
    if (descripcion.trimmed().isEmpty())
        return {false, QStringLiteral("Descripcion erronea")};
    // Nine zeros after the prefix give a 13-character key whose fifth character is the "0" that
    // Familias looks for.
    const QString clave = prefijo + QStringLiteral("000000000");
    const std::optional<GrabacionFilas::Leidas> vistas = sobre(leidas, {clave});
    // With listed rows, insert or update is decided by what the user saw, not by what is stored
    // now, so the write agrees with the comparison made over it. The key ends in "0", so it is the
    // same one under which sobre filed it.
    const QString almacenada =
        vistas ? vistas->value(clave) : RutinasPemrin::LeoFuncionTablas(clave);
    // The parameter arrays are shared, and values left by an earlier write must not travel with
    // this row.
    RutinasGenerales::LimpioParametros();
    // A name of 20 characters and two digits of length, the layout Familias cuts; the ranges name
    // columns 1 to 20 and 21 to 22.
    return escribo({{GrabacionFilas::OperacionPara(almacenada),
                     clave,
                     descripcion.leftJustified(20, u' ', true) +
                         QStringLiteral("%1").arg(largo, 2, 10, QLatin1Char('0')),
                     {},
                     {},
                     {{1, 20}, {21, 2}}}},
                   QStringLiteral("No se grabó la Tabla ") + prefijo + QLatin1Char('.'), vistas,
                   nombreFamilia(prefijo));
}

Resultado GraboEntrada(const QString &prefijo, const QString &argumento, const QString &funcion1,
                       const QString &funcion2, const GrabacionFilas::Leidas *leidas)
{
    // The key as the row writer stores it: a short argument typed with its blanks.
    const QString clave = Dialecto::SinBlancosFinales(prefijo + QLatin1Char('1') + argumento);
    // Existence is asked of the database now, not of the list, and the protection applies only to
    // an entry that exists; a new one is let through.
    const bool existe = !RutinasPemrin::LeoFuncionTablas(clave).isEmpty();
    if (existe && EntradaProtegida(prefijo, argumento, true))
        return {false, QStringLiteral("Argumento inhabilitado para Modificar")};
    const std::optional<GrabacionFilas::Leidas> vistas = sobre(leidas, {clave});
    RutinasGenerales::LimpioParametros();
    // Each half is padded or cut to 50, so the second always begins at column 51 even when the
    // first is short.
    return escribo(
        {{existe ? QStringLiteral("U") : QStringLiteral("I"),
          clave,
          funcion1.leftJustified(50, u' ', true) + funcion2.leftJustified(50, u' ', true),
          {},
          {},
          {{1, 50}, {51, 50}}}},
        QStringLiteral("No se grabó el Argumento ") + argumento.trimmed() + QLatin1Char('.'),
        vistas,
        QStringLiteral("el Argumento ") + argumento.trimmed() + QStringLiteral(" de ") +
            nombreFamilia(prefijo));
}

Resultado BorroFamilia(const QString &prefijo, const GrabacionFilas::Leidas *leidas)
{
    // The header row and the entry rows as listed, each by a key of its own (the row writer
    // deletes by a prefix only when it is longer than a family's); then whatever else the
    // family holds.
    const QString cabecera = prefijo + QStringLiteral("000000000");
    // `claves` goes in step with the exact deletes, since sobre needs the same keys to compare
    // each of those rows with its listed text.
    QStringList claves{cabecera};
    QList<GrabacionFilas::Fila> filas{{QStringLiteral("D"), cabecera, {}}};
    if (leidas != nullptr)
        for (auto it = leidas->cbegin(); it != leidas->cend(); ++it)
            if (it.key().startsWith(prefijo + QLatin1Char('1'))) {
                claves << it.key();
                filas.append({QStringLiteral("D"), it.key(), {}});
            }
    // Placed after the exact deletes so that the listed rows are compared before it removes them.
    // With no list given, the entries go by this prefix alone.
    filas.append({QStringLiteral("L"), prefijo + QLatin1Char('1'), {}});
    RutinasGenerales::LimpioParametros();
    return escribo(filas,
                   QStringLiteral("No se eliminó la Tabla ") + prefijo +
                       QStringLiteral(": todas sus filas se conservan."),
                   sobre(leidas, claves), nombreFamilia(prefijo));
}

Resultado BorroEntrada(const QString &prefijo, const QString &argumento,
                       const GrabacionFilas::Leidas *leidas)
{
    // Stripped as in GraboEntrada, so an argument padded with blanks names the same row that was
    // saved.
    const QString clave = Dialecto::SinBlancosFinales(prefijo + QLatin1Char('1') + argumento);
    RutinasGenerales::LimpioParametros();
    return escribo({{QStringLiteral("D"), clave, {}}},
                   QStringLiteral("No se eliminó el Argumento ") + argumento.trimmed() +
                       QLatin1Char('.'),
                   sobre(leidas, {clave}),
                   QStringLiteral("el Argumento ") + argumento.trimmed() + QStringLiteral(" de ") +
                       nombreFamilia(prefijo));
}

bool ImprimoListado(RegistroListado &r, const QStringList &prefijos,
                    const std::function<bool()> &cancelar)
{
    using namespace RutinasImpresion;
    CeldasListado.assign(2, QString());
    r.Cancelado = false;
    CodigoConsulta.clear();
    const QString rayas(131, QLatin1Char('-'));
    // 80 is a starting mark: with up to 86 lines to the page it opens a page at the first row, and
    // if it is still there at the end nothing was printed.
    r.LineaActual = 80;
    // Tells a cancelled listing, which returns false, from one ended by "FIN" at the page limit,
    // which can still count as printed.
    bool detenido = false;
    // Prints one line and returns false once cancelled, so calls joined with && stop at the first
    // cancelled line. Cells not given are emptied, or those of the previous line would go with
    // this one.
    const auto linea = [&r](const QString &texto, const QString &celda1 = {},
                            const QString &celda2 = {}) {
        r.Linea = texto;
        CeldasListado.assign({celda1, celda2});
        ImprimoLinea(r);
        return !r.Cancelado;
    };
    for (const QString &prefijo : prefijos) {
        Recordset rst;
        RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), prefijo);
        for (; !detenido && rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (cancelar && cancelar()) {
                detenido = true;
                break;
            }
            // Checked once per row, before printing it. The largest block, a family's heading,
            // takes five lines and so fits in the six kept at the foot.
            if (r.LineaActual >= r.Lineas - 6) {
                CierroPagina(r);
                if (CodigoConsulta == QLatin1String("FIN"))
                    break;
                // Zero means no page limit. With HastaHoja at 3, the listing ends when page 3 is
                // full and a further row is waiting.
                if (r.HastaHoja > 0 && r.HojaActual >= r.HastaHoja) {
                    CodigoConsulta = QStringLiteral("FIN");
                    break;
                }
                ImprimoEncabezado(r);
                const QString titulo = QStringLiteral("Listado Maestro de Tablas");
                linea(DatosGenerales.NombreEmpresa.left(40));
                linea(QString(QStringLiteral("Fecha : ") + r.Fecha).leftJustified(116) +
                      QStringLiteral("Hoja Nro:") +
                      QString::number(r.HojaActual).rightJustified(5));
                // The title has 25 characters, so (132 - 25) / 2 puts 53 blanks before it.
                linea(QString((132 - titulo.size()) / 2, QLatin1Char(' ')) + titulo);
            }
            if (CodigoConsulta == QLatin1String("FIN"))
                break;
            const QString clave = rst.Texto(QStringLiteral("CLAVE"));
            const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
            bool sigue;
            if (clave.mid(4, 1) == QLatin1String("0")) {
                const QString nombre = funcion.leftJustified(22).left(20);
                sigue =
                    linea(rayas) &&
                    linea(QStringLiteral("Tabla: ") + prefijo + QStringLiteral("  Descripcion: ") +
                          nombre + QStringLiteral("  Long.Argumento: ") +
                          funcion.leftJustified(22).mid(20, 2)) &&
                    linea(rayas) &&
                    linea(QStringLiteral("Argumento         Funcion"),
                          QStringLiteral("$Tabla: ") + prefijo,
                          QStringLiteral("$Descripcion: ") + nombre) &&
                    linea(rayas);
            } else {
                // The argument is cut to 17 and followed by a blank, which lines FUNCION up under
                // its heading at column 18. The cell gets the argument whole, even one of 18
                // characters.
                const QString argumento = clave.mid(5);
                sigue = linea(argumento.leftJustified(17, u' ', true) + QLatin1Char(' ') +
                                  funcion.trimmed(),
                              QLatin1Char('$') + argumento, QLatin1Char('$') + funcion.trimmed());
            }
            if (!sigue) {
                detenido = true;
                break;
            }
        }
        // The breaks above leave only the loop over rows; this one keeps the next family from
        // starting.
        if (detenido || CodigoConsulta == QLatin1String("FIN"))
            break;
    }
    // An empty listing counts as not printed, like a cancelled one. Both set "FIN" before closing,
    // and CierroListado runs in every case.
    const bool impreso = r.LineaActual != 80 && !detenido;
    if (!impreso)
        CodigoConsulta = QStringLiteral("FIN");
    CierroListado(r);
    return impreso;
}

} // namespace TablasGeneral
