/*
 * Converts statistics, groups and auxiliary fields between their structs and the fixed-position
 * text rows of the coded table, and reads, saves and deletes those rows. A read builds the entry's
 * keys, fetches a row per key, hands the rows as read to the caller when asked, and cuts the
 * fields out by position. A save builds the same keys, takes the rows it writes over from baseDe,
 * overwrites the known positions and passes the whole set to grabo in one call. Deletes go through
 * eliminoPrefijo to that same call. No state is kept between calls, so a window that wants its
 * changes checked must pass back the Leidas it got from the read.
 */
#include "DefinicionesOtros.h"

#include "Dialecto.h"
#include "Dialogos.h"
#include "FuncionTablas.h"
#include "GrabacionFilas.h"
#include "TablasFilas.h"

#include <QRegularExpression>

namespace DefinicionesOtros {

namespace {

using namespace FuncionTablas;
using GrabacionFilas::OperacionPara;

// Pads with a zero and keeps the last two characters: 7 gives "07", 20 gives "20", 123 gives "23".
// Callers must check the range first where losing the leading digit matters, as
// GraboCamposAuxiliares does.
QString dosCifras(int valor)
{
    return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')).right(2);
}

// A spin's value as stored: the number when it lies in the spin's range, else its minimum.
int valorSpin(const QString &texto, int minimo, int maximo)
{
    // Blank or non-numeric text leaves ok false and so reads as the minimum, which is how blanked
    // levels come back as 0 digits. With the range 0 to 20, "07" gives 7 and "25" gives 0: a value
    // out of range is not clamped to the nearer end.
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok && valor >= minimo && valor <= maximo ? valor : minimo;
}

// Makes the code exactly two characters wide, so that the row digit after it falls at a fixed
// place in the key: "5" gives " 5", and the final true cuts "123" to "12".
QString derechaEnDos(const QString &codigo)
{
    return codigo.trimmed().rightJustified(2, QLatin1Char(' '), true);
}

// Anything else, a blank included, counts as no operation and ends the list of formulas in
// ArmoEstadistica.
bool esOperacion(const QString &o)
{
    return o == QLatin1String("+") || o == QLatin1String("-") || o == QLatin1String("*") ||
           o == QLatin1String("/");
}

using GrabacionFilas::Tramo;

// The rows an entry is written over: as the window read them (a row it did not read as read
// missing), or as they are now.
struct Base
{
    // One text per key, in the order of the keys given to baseDe; empty for a missing row.
    QStringList almacenadas;
    // Set when the caller gave the rows it had read, even if none of them is in the entry; grabo
    // tells the two ways of saving apart by whether this has a value, not by whether it is empty.
    std::optional<GrabacionFilas::Leidas> vistas;
};

// Collects the rows for the given keys from one source, never a mix: the caller's rows when there
// are some to use, else a fresh read of the table. The rows an entry is built on and the rows it
// is checked against are therefore the same.
Base baseDe(const QStringList &claves, const GrabacionFilas::Leidas *leidas)
{
    Base b;
    if (leidas != nullptr)
        b.vistas.emplace();
    for (const QString &clave : claves) {
        // The key has to be normalised here exactly as recuerdo does it, or the lookup in leidas
        // would miss and a row that was read would count as missing.
        const QString k = Dialecto::SinBlancosFinales(clave);
        if (leidas == nullptr) {
            b.almacenadas << RutinasPemrin::LeoFuncionTablas(k);
            continue;
        }
        // A key absent from leidas yields an empty text, and that empty text is recorded in vistas
        // too, so the row is declared as read missing instead of being left out of the check.
        b.almacenadas << leidas->value(k);
        b.vistas->insert(k, b.almacenadas.last());
    }
    return b;
}

// Joins the parallel lists into one row per key. almacenadas and funciones must have at least as
// many items as claves, because they are indexed directly; tramos may be shorter, and a row
// without an item there gets no field positions. The operation is chosen from the stored row, not
// from the new text.
QList<GrabacionFilas::Fila> filasPara(const QStringList &claves, const QStringList &almacenadas,
                                      const QStringList &funciones,
                                      const QList<QList<Tramo>> &tramos)
{
    QList<GrabacionFilas::Fila> filas;
    for (int r = 0; r < claves.size(); ++r)
        filas.append(
            {OperacionPara(almacenadas[r]), claves[r], funciones[r], {}, {}, tramos.value(r)});
    return filas;
}

// The single way out to the table for saves and deletes alike. The pointer handed over points
// inside b, so b has to outlive the call.
bool grabo(const QList<GrabacionFilas::Fila> &filas, const Base &b, const QString &titulo,
           const QString &aviso, const QString &registro, bool *releer)
{
    return GrabacionFilas::Grabo(filas, titulo, aviso, b.vistas ? &*b.vistas : nullptr, registro,
                                 releer);
}

// The entry's rows, and whatever else begins with its prefix. Given the rows as read, those
// the window read are deleted only while they are still so, and one another workstation made
// meanwhile refuses the delete.
bool eliminoPrefijo(const QString &prefijo, const QStringList &claves, const QString &titulo,
                    const QString &registro, const GrabacionFilas::Leidas *leidas, bool *releer)
{
    QList<GrabacionFilas::Fila> filas;
    // Without rows as read, an empty key list is passed so that nothing is fetched from the table;
    // the prefix delete alone then does the work.
    const Base b = baseDe(leidas != nullptr ? claves : QStringList(), leidas);
    if (leidas != nullptr)
        for (const QString &clave : claves)
            filas.append({QStringLiteral("D"), clave, {}});
    // The prefix delete goes after the deletes by key, so those still find their rows to compare
    // with what the window read.
    filas.append({QStringLiteral("L"), prefijo, {}});
    return grabo(filas, b, titulo,
                 QStringLiteral("No se eliminó \"") + prefijo.trimmed() +
                     QStringLiteral("\": todas sus filas se conservan."),
                 registro, releer);
}

// The positions of the fields of each row of a statistic and of a group.
QList<QList<Tramo>> tramosEstadistica()
{
    // Position and width of each field, in the order of the four rows. These must match the
    // positions ArmoEstadistica writes: the amount fields take 12 characters each (1 to 60), the
    // levels 10 each (1 to 60) and the formulas 5 each (1 to 25). The first items, {61, 40} and
    // {26, 75}, are the tails up to position 100 that ArmoEstadistica may blank, so they have to
    // be listed as well.
    QList<Tramo> campos, niveles{{61, 40}}, formulas{{26, 75}};
    for (int k = 0; k < 5; ++k) {
        campos << Tramo{12 * k + 1, 1} << Tramo{12 * k + 2, 11};
        formulas << Tramo{5 * k + 1, 5};
    }
    for (int k = 0; k < 6; ++k)
        niveles << Tramo{10 * k + 1, 2} << Tramo{10 * k + 3, 8};
    return {{{1, 30}}, campos, niveles, formulas};
}

// The header row first, then six equal column rows, matching what ArmoGrupo writes. Position 4 of
// a column row, between the limit (1 to 3) and the title (5 to 20), belongs to no field.
QList<QList<Tramo>> tramosGrupo()
{
    QList<QList<Tramo>> tramos{{{1, 30}, {31, 1}}};
    for (int n = 1; n <= 6; ++n)
        tramos.append({{1, 3}, {5, 16}});
    return tramos;
}

// The three letters of the prefix and the row digit: "V", "M" and "A" give "SI301VMA0" to
// "SI301VMA3". The index of a key is also the index of its row in the arrays.
QStringList clavesEstadistica(const Estadistica &e)
{
    QStringList claves;
    for (int r = 0; r < 4; ++r)
        claves << PrefijoEstadistica(e) + QString::number(r);
    return claves;
}

// Takes the complete prefix from PrefijoGrupo. Row 0 is the header and rows 1 to 6 are the
// columns, so column n of the entry sits at index n - 1 of Grupo::columnas.
QStringList clavesGrupo(const QString &prefijo)
{
    QStringList claves;
    for (int r = 0; r <= 6; ++r)
        claves << prefijo + QString::number(r);
    return claves;
}

// The numbers in the keys start at 01 while the index starts at 0: field k of the array is stored
// under k + 1.
QStringList clavesAuxiliares(const QString &entidad)
{
    QStringList claves;
    for (int k = 0; k < 4; ++k)
        claves << QStringLiteral("SI511") + entidad + dosCifras(k + 1);
    return claves;
}

// mid(5) drops "SI301" and leaves the three letters, so the user reads "la estadística VMA de" and
// the window's title.
QString nombreEstadistica(const Estadistica &e, const QString &titulo)
{
    return QStringLiteral("la estadística ") + PrefijoEstadistica(e).mid(5) +
           QStringLiteral(" de ") + titulo;
}

QString nombreGrupo(const QString &codigo, const QString &titulo)
{
    return QStringLiteral("el grupo ") + codigo.trimmed() + QStringLiteral(" de ") + titulo;
}

QString nombreAuxiliares(const QString &entidad, const QString &titulo)
{
    return QStringLiteral("los campos auxiliares ") + entidad + QStringLiteral(" de ") + titulo;
}

// The rows read, by key, for a window to keep.
void recuerdo(GrabacionFilas::Leidas *leidas, const QStringList &claves, const QStringList &filas)
{
    // Callers that do not want the rows pass nullptr. Otherwise the map is emptied first, so that
    // rows of an entry shown before cannot be taken for rows of this one.
    if (leidas == nullptr)
        return;
    leidas->clear();
    for (int r = 0; r < claves.size(); ++r)
        leidas->insert(Dialecto::SinBlancosFinales(claves[r]), filas.value(r));
}

} // namespace

// ---- statistics ----

QStringList CodigosImporte(const QString &pais)
{
    // Code, then the description of other countries, of "C", "M", "B" and "P", of "Z", of "U"
    // and of "R": "=" the first description, nullptr no such field in that country.
    struct Codigo
    {
        const char *codigo, *otros, *cmbp, *z, *u, *r;
    };
    static const Codigo kCodigos[] = {
        {" ", "Sin Uso", "=", "=", "=", "="},
        {"1", "Contador Unitario", "=", "=", "=", "="},
        {"2", "Cantidad de Bultos", "=", "=", "=", "="},
        {"3", "Cantidad de Unidades", "=", "=", "=", "="},
        {"4", "SubTotal (4)", "=", "=", "=", "="},
        {"5", "Descuento Articulo (5)", "=", "=", "=", "="},
        {"6", "Recargo Financiero (6)", nullptr, nullptr, nullptr, nullptr},
        {"7", "SubTotal (4-5+6)", "SubTotal (4-5)", "SubTotal (4-5)", "SubTotal (4-5)",
         "SubTotal (4-5)"},
        {"8", "Bonificacion", "=", "=", "=", "="},
        {"9", "Neto Gravado+No Gravado", "=", "Base Calculo", "=", "="},
        {"A", "I.V.A.", "=", "I.C.M.S.", "=", "I.G.V."},
        {"B", "I.V.A. No Inscripto", nullptr, nullptr, "C.O.F.I.S.", nullptr},
        {"C", "Impuestos Internos", nullptr, nullptr, nullptr, "I.S.C."},
        {"D", "Total", "=", "=", "=", "="},
        {"E", "Comision", "=", "=", "=", "="},
        {"Q", "Precio Prom.Pond.", "=", "=", "=", "="},
        {"R", "Precio Ult.Cpa.", "=", "=", "=", "="},
        {"F", "SubTotal en M.Extr. (F)", "=", "=", "=", "="},
        {"G", "Descuento Articulo en M.Extr. (G)", "=", "=", "=", "="},
        {"H", "Recargo Financiero en M.Extr. (H)", nullptr, nullptr, nullptr, nullptr},
        {"I", "SubTotal en M.Extr. (F-G+H)", "SubTotal en M.Extr. (F-G)",
         "SubTotal en M.Extr. (F-G)", "SubTotal en M.Extr. (F-G)", "SubTotal en M.Extr. (F-G)"},
        {"J", "Bonificacion en M.Extr.", "=", "=", "=", "="},
        {"K", "Neto Gravado+No Gravado en M.Extr.", "=", "Base Calculo en M.Extr.", "=", "="},
        {"L", "I.V.A. en M.Extr.", "=", "I.C.M.S. en M.Extr.", "=", "I.G.V. en M.Extr."},
        {"M", "I.V.A. No Inscripto en M.Extr.", nullptr, nullptr, "C.O.F.I.S. en M.Extr.", nullptr},
        {"N", "Impuestos Internos en M.Extr.", nullptr, nullptr, nullptr, "I.S.C. en M.Extr."},
        {"O", "Total en M.Extr.", "=", "=", "=", "="},
        {"P", "Comision en M.Extr.", "=", "=", "=", "="},
        {"S", "Precio Prom.Pond. en M.Extr.", "=", "=", "=", "="},
        {"T", "Precio Ult.Cpa. en M.Extr.", "=", "=", "=", "="},
    };
    QStringList lista;
    for (const Codigo &c : kCodigos) {
        // The first description column has no nullptr, so a country outside the letters tested
        // below gets the whole list.
        const char *texto = c.otros;
        if (pais == QLatin1String("C") || pais == QLatin1String("M") ||
            pais == QLatin1String("B") || pais == QLatin1String("P"))
            texto = c.cmbp;
        else if (pais == QLatin1String("Z"))
            texto = c.z;
        else if (pais == QLatin1String("U"))
            texto = c.u;
        else if (pais == QLatin1String("R"))
            texto = c.r;
        // A field the country lacks is left out altogether. This must come before the text is
        // built, since a null text would give an item with a code and no description. For "R",
        // code "6" is skipped, code "A" gives "I.G.V.;A" and code "8", marked "=", gives
        // "Bonificacion;8".
        if (texto == nullptr)
            continue;
        if (qstrcmp(texto, "=") == 0)
            texto = c.otros;
        lista << QString::fromLatin1(texto) + QLatin1Char(';') + QLatin1String(c.codigo);
    }
    return lista;
}

// Takes one character from each part. None of the three may be empty: the key would become shorter
// and the row digit would move one place to the left.
QString PrefijoEstadistica(const Estadistica &e)
{
    return QStringLiteral("SI301") + e.tipo.left(1) + e.periodicidad.left(1) + e.agrupacion.left(1);
}

std::array<QString, 4> ArmoEstadistica(const Estadistica &e,
                                       const std::array<QString, 4> &almacenadas)
{
    // Starts from the stored rows, not from blank ones, so positions that belong to no field, such
    // as those after 30 in the title row, keep what they held.
    std::array<QString, 4> f;
    for (int r = 0; r < 4; ++r)
        f[r] = Completo(almacenadas[r]);
    EscriboTexto(f[0], 1, 30, e.titulo);
    for (int k = 0; k < 5; ++k) {
        EscriboTexto(f[1], 12 * k + 1, 1, e.campos[k].codigo);
        EscriboTexto(f[1], 12 * k + 2, 11, e.campos[k].titulo);
    }
    bool fin = false;
    for (int k = 0; k < 6; ++k) {
        // Once a level has 0 digits, fin stays true for the rest: digits 3, 0, 5 store "03" with
        // its title and then blanks, and the third level is dropped although it has digits.
        fin = fin || e.niveles[k].digitos == 0;
        EscriboTexto(f[2], 10 * k + 1, 2, fin ? QString() : dosCifras(e.niveles[k].digitos));
        EscriboTexto(f[2], 10 * k + 3, 8, fin ? QString() : e.niveles[k].titulo);
    }
    // The tail is blanked when the levels stop early; with all six in use, positions 61 to 100
    // keep their stored content.
    if (fin)
        EscriboTexto(f[2], 61, 40, {});
    fin = false;
    for (int k = 0; k < 5; ++k) {
        const Formula &o = e.formulas[k];
        fin = fin || !esOperacion(o.operacion);
        // Five characters: result, first operand, operation, second operand and the totals mark.
        // Result 1, operands 2 and 3, "+" and totals ticked give "12+3T". The remainder by 10
        // keeps each number to one character, so the places after it cannot shift; the spins'
        // range of 1 to 5 is not altered by it.
        const QString texto = fin ? QString()
                                  : QString::number(o.resultado % 10) +
                                        QString::number(o.operando1 % 10) + o.operacion +
                                        QString::number(o.operando2 % 10) +
                                        (o.porTotales ? QStringLiteral("T") : QStringLiteral(" "));
        EscriboTexto(f[3], 5 * k + 1, 5, texto);
    }
    if (fin)
        EscriboTexto(f[3], 26, 75, {});
    return f;
}

// The inverse of ArmoEstadistica, with no access to the table. Blanked levels come back with 0
// digits and blanked formulas with no operation, so writing the result again ends both lists at
// the same place.
Estadistica LeoEstadistica(const QString &tipo, const QString &periodicidad,
                           const QString &agrupacion, const std::array<QString, 4> &filas)
{
    Estadistica e;
    e.tipo = tipo;
    e.periodicidad = periodicidad;
    e.agrupacion = agrupacion;
    std::array<QString, 4> f;
    for (int r = 0; r < 4; ++r)
        f[r] = Completo(filas[r]);
    e.titulo = Leo(f[0], 1, 30).trimmed();
    // The code is not trimmed, because a single blank is itself the code of "Sin Uso"; the title
    // is.
    for (int k = 0; k < 5; ++k)
        e.campos[k] = {Leo(f[1], 12 * k + 1, 1), Leo(f[1], 12 * k + 2, 11).trimmed()};
    for (int k = 0; k < 6; ++k)
        e.niveles[k] = {valorSpin(Leo(f[2], 10 * k + 1, 2), kMinimoDigitos, kMaximoDigitos),
                        Leo(f[2], 10 * k + 3, 8).trimmed()};
    for (int k = 0; k < 5; ++k) {
        const QString o = Leo(f[3], 5 * k + 1, 5);
        Formula &formula = e.formulas[k];
        formula.resultado = valorSpin(o.mid(0, 1), kMinimoCampo, kMaximoCampo);
        formula.operando1 = valorSpin(o.mid(1, 1), kMinimoCampo, kMaximoCampo);
        formula.operacion = esOperacion(o.mid(2, 1)) ? o.mid(2, 1) : QStringLiteral(" ");
        formula.operando2 = valorSpin(o.mid(3, 1), kMinimoCampo, kMaximoCampo);
        formula.porTotales = o.mid(4, 1) == QLatin1String("T");
    }
    return e;
}

// True when at least one of the four rows has content. The entry is filled in either case: with no
// rows it gets the blank title, 0 digits and minimum values that the other overload reads from
// blank text.
bool LeoEstadistica(const QString &tipo, const QString &periodicidad, const QString &agrupacion,
                    Estadistica &e, GrabacionFilas::Leidas *leidas)
{
    Estadistica clave;
    clave.tipo = tipo;
    clave.periodicidad = periodicidad;
    clave.agrupacion = agrupacion;
    const QStringList claves = clavesEstadistica(clave);
    std::array<QString, 4> filas;
    bool alguna = false;
    for (int r = 0; r < 4; ++r) {
        filas[r] = RutinasPemrin::LeoFuncionTablas(claves[r]);
        alguna = alguna || !filas[r].isEmpty();
    }
    recuerdo(leidas, claves, QStringList(filas.begin(), filas.end()));
    e = LeoEstadistica(tipo, periodicidad, agrupacion, filas);
    return alguna;
}

// Writes all four rows, also those whose fields are blank. The text is built on the rows of
// baseDe, and the same rows go along for the check, so a field left as shown carries the value the
// window read.
bool GraboEstadistica(const Estadistica &e, const QString &titulo,
                      const GrabacionFilas::Leidas *leidas, bool *releer)
{
    const QStringList claves = clavesEstadistica(e);
    const Base b = baseDe(claves, leidas);
    std::array<QString, 4> guardadas;
    for (int r = 0; r < 4; ++r)
        guardadas[r] = b.almacenadas[r];
    const std::array<QString, 4> f = ArmoEstadistica(e, guardadas);
    return grabo(filasPara(claves, b.almacenadas, {f[0], f[1], f[2], f[3]}, tramosEstadistica()), b,
                 titulo,
                 QStringLiteral("No se grabó la estadística: ninguna de sus filas quedó escrita."),
                 nombreEstadistica(e, titulo), releer);
}

// The prefix has no row digit, so the delete covers the four known rows and any other row under
// the same three letters.
bool EliminoEstadistica(const Estadistica &e, const QString &titulo,
                        const GrabacionFilas::Leidas *leidas, bool *releer)
{
    return eliminoPrefijo(PrefijoEstadistica(e), clavesEstadistica(e), titulo,
                          nombreEstadistica(e, titulo), leidas, releer);
}

// ---- projection and aging groups ----

QString PrefijoGrupo(const QString &familia, const QString &codigo)
{
    return familia + derechaEnDos(codigo);
}

// Checks and builds in one pass, stopping at the first wrong limit. On false, filas may be partly
// filled and must not be used.
bool ArmoGrupo(const Grupo &g, const std::array<QString, 7> &almacenadas,
               std::array<QString, 7> &filas, QString &error)
{
    static const QRegularExpression tresCifras(QStringLiteral("^[0-9]{0,3}$"));
    filas[0] = Completo(almacenadas[0]);
    EscriboTexto(filas[0], 1, 30, g.descripcion);
    EscriboCasilla(filas[0], 31, g.calendario);
    for (int n = 1; n <= 6; ++n) {
        const Columna &c = g.columnas[n - 1];
        const QString limite = c.limite.trimmed();
        if (!tresCifras.match(limite).hasMatch()) {
            // The typed limit is inserted last, so a "%" in it is not taken for a place to fill.
            error = QStringLiteral("Los días de la %1º Columna (%2) deben ser un número de hasta "
                                   "3 cifras.")
                        .arg(n)
                        .arg(limite);
            return false;
        }
        filas[n] = Completo(almacenadas[n]);
        // An empty limit is stored as blanks, not as "000", which keeps "no limit" apart from a
        // limit of zero; "30" is stored as "030".
        EscriboTexto(filas[n], 1, 3,
                     limite.isEmpty() ? QString() : limite.rightJustified(3, QLatin1Char('0')));
        EscriboTexto(filas[n], 5, 16, c.titulo);
    }
    return true;
}

// The result depends on the header row alone: column rows without a header still fill g and are
// remembered in leidas, but the group counts as not found. A missing column row leaves that column
// empty.
bool LeoGrupo(const QString &familia, const QString &codigo, Grupo &g,
              GrabacionFilas::Leidas *leidas)
{
    const QStringList claves = clavesGrupo(PrefijoGrupo(familia, codigo));
    QStringList filas;
    for (const QString &clave : claves)
        filas << RutinasPemrin::LeoFuncionTablas(clave);
    recuerdo(leidas, claves, filas);
    const QString &cabecera = filas[0];
    g = {};
    g.codigo = codigo.trimmed();
    g.descripcion = Leo(Completo(cabecera), 1, 30).trimmed();
    g.calendario = LeoCasilla(Completo(cabecera), 31);
    for (int n = 1; n <= 6; ++n)
        if (const QString &f = filas[n]; !f.isEmpty())
            g.columnas[n - 1] = {Leo(f, 1, 3).trimmed(), Leo(f, 5, 16).trimmed()};
    return !cabecera.isEmpty();
}

bool GraboGrupo(const QString &familia, const Grupo &g, const QString &titulo,
                const GrabacionFilas::Leidas *leidas, bool *releer)
{
    // A blank code would turn into two blanks in PrefijoGrupo and make a valid-looking key, so it
    // is refused before any key is built, without a message.
    if (g.codigo.trimmed().isEmpty())
        return false;
    const QStringList claves = clavesGrupo(PrefijoGrupo(familia, g.codigo));
    const Base b = baseDe(claves, leidas);
    std::array<QString, 7> guardadas;
    for (int r = 0; r <= 6; ++r)
        guardadas[r] = b.almacenadas[r];
    std::array<QString, 7> f;
    QString error;
    // The limits are checked before anything is sent to the table, so a refused group leaves its
    // rows as they were and releer untouched.
    if (!ArmoGrupo(g, guardadas, f, error)) {
        Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    return grabo(filasPara(claves, b.almacenadas, QStringList(f.begin(), f.end()), tramosGrupo()),
                 b, titulo,
                 QStringLiteral("No se grabó el grupo ") + g.codigo.trimmed() +
                     QStringLiteral(": ninguna de sus filas quedó escrita."),
                 nombreGrupo(g.codigo, titulo), releer);
}

bool EliminoGrupo(const QString &familia, const QString &codigo, const QString &titulo,
                  const GrabacionFilas::Leidas *leidas, bool *releer)
{
    // As in the save, and more needed here: a blank code would make a prefix of the family and two
    // blanks, and delete what is stored under it.
    if (codigo.trimmed().isEmpty())
        return false;
    const QString prefijo = PrefijoGrupo(familia, codigo);
    return eliminoPrefijo(prefijo, clavesGrupo(prefijo), titulo, nombreGrupo(codigo, titulo),
                          leidas, releer);
}

// ---- auxiliary fields ----

ReglaTipo AplicoReglaTipo(CampoAuxiliar &c)
{
    // Changes the field as well as returning what may be edited, in the order digits, decimals,
    // table. "N" loses its table, "A" its decimals, "F" is fixed at 8 digits, and "B" or any type
    // not tested here at 1 digit. The decimals are cleared after the "N" case has returned, since
    // numbers keep theirs.
    if (c.tipo == QLatin1String("N")) {
        c.tabla.clear();
        return {true, true, false};
    }
    c.decimales = 0;
    if (c.tipo == QLatin1String("A"))
        return {true, false, true};
    c.tabla.clear();
    c.digitos = c.tipo == QLatin1String("F") ? 8 : 1;
    return {false, false, false};
}

std::array<CampoAuxiliar, 4> LeoCamposAuxiliares(const QString &entidad,
                                                 GrabacionFilas::Leidas *leidas)
{
    const QStringList claves = clavesAuxiliares(entidad);
    QStringList filas;
    for (const QString &clave : claves)
        filas << RutinasPemrin::LeoFuncionTablas(clave);
    recuerdo(leidas, claves, filas);
    std::array<CampoAuxiliar, 4> campos{};
    for (int k = 0; k < 4; ++k) {
        const QString &f = filas[k];
        // A missing row leaves the default field with its empty name, at its own index; closing
        // the gap would make the next save store later fields under other numbers.
        if (f.isEmpty())
            continue;
        CampoAuxiliar &c = campos[k];
        c.leyenda = Leo(f, 1, 14).trimmed();
        c.tipo = Leo(f, 21, 1);
        c.digitos = int(LeoNumero(f, 22, 2));
        c.decimales = int(LeoNumero(f, 24, 1));
        c.tabla = Leo(f, 25, 2).trimmed();
        // Called for its effect on the field: stored values that do not fit the type are corrected
        // as they are read, for instance decimals left on a text field. The returned permissions
        // are not needed here.
        AplicoReglaTipo(c);
    }
    return campos;
}

bool GraboCamposAuxiliares(const QString &entidad, const std::array<CampoAuxiliar, 4> &campos,
                           const QString &titulo, const GrabacionFilas::Leidas *leidas,
                           bool *releer)
{
    // Runs over the named text fields before any row is read or built. A length of 25 warns and
    // goes on, 31 stops the save, and 20 passes in silence.
    for (const CampoAuxiliar &c : campos) {
        if (c.leyenda.trimmed().isEmpty() || c.tipo != QLatin1String("A"))
            continue;
        if (c.digitos > 30) {
            Dialogos::MsgBox(QStringLiteral("La longitud del campo auxiliar no\npuede exceder "
                                            "los 30 caracteres."),
                             Dialogos::Icono::Exclamacion, titulo);
            return false;
        }
        if (c.digitos > 20)
            Dialogos::MsgBox(QStringLiteral("Verifique la longitud del campo auxiliar en la base "
                                            "de datos\nya que la misma viene definida "
                                            "originalmente con 20 caracteres."),
                             Dialogos::Icono::Exclamacion, titulo);
    }
    const QStringList claves = clavesAuxiliares(entidad);
    const Base b = baseDe(claves, leidas);
    QList<GrabacionFilas::Fila> filas;
    for (int k = 0; k < 4; ++k) {
        const CampoAuxiliar &c = campos[k];
        const QString &clave = claves[k];
        if (c.leyenda.trimmed().isEmpty()) {
            // A field without a name is deleted by key, and its other values are not checked. It
            // goes in the same set as the writes, so the deletes and the saves succeed or fail
            // together.
            filas.append({QStringLiteral("D"), clave, {}});
            continue;
        }
        // Digits have two positions and decimals one. Without this check dosCifras would store 123
        // as "23". Returning from inside the loop is harmless to the table, as the rows have only
        // been gathered so far.
        if (c.digitos < 0 || c.digitos > 99 || c.decimales < 0 || c.decimales > 9) {
            Dialogos::MsgBox(QStringLiteral("Los dígitos del campo auxiliar %1 deben ir de 0 a 99 "
                                            "y los decimales de 0 a 9.")
                                 .arg(k + 1),
                             Dialogos::Icono::Exclamacion, titulo);
            return false;
        }
        const QString &almacenada = b.almacenadas[k];
        // Positions 15 to 20, between the name and the type, are not written and keep the stored
        // content. The position list given to filas.append below must follow any change to these
        // writes.
        QString f = Completo(almacenada);
        EscriboTexto(f, 1, 14, c.leyenda);
        EscriboTexto(f, 21, 1, c.tipo);
        EscriboTexto(f, 22, 2, dosCifras(c.digitos));
        EscriboTexto(f, 24, 1, QString::number(c.decimales));
        EscriboTexto(f, 25, 2, c.tabla);
        filas.append({OperacionPara(almacenada),
                      clave,
                      f,
                      {},
                      {},
                      {{1, 14}, {21, 1}, {22, 2}, {24, 1}, {25, 2}}});
    }
    return grabo(filas, b, titulo,
                 QStringLiteral("No se grabaron los campos auxiliares: ninguno quedó escrito."),
                 nombreAuxiliares(entidad, titulo), releer);
}

// Deletes by entity, not by field: all four numbers go, along with any other row whose key begins
// with "SI511" and the entity. The entity must therefore be complete, since a shorter one would
// also match the keys of others that begin with it.
bool EliminoCamposAuxiliares(const QString &entidad, const QString &titulo,
                             const GrabacionFilas::Leidas *leidas, bool *releer)
{
    return eliminoPrefijo(QStringLiteral("SI511") + entidad, clavesAuxiliares(entidad), titulo,
                          nombreAuxiliares(entidad, titulo), leidas, releer);
}

} // namespace DefinicionesOtros
