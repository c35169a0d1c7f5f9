/*
 * Turns an entry of a coded table into its key and fixed-position rows and back, and writes or
 * deletes those rows together. ClaveDe builds the key, while ArmoFila and LeoFilas convert between
 * field values and FUNCION text. Grabo locks and reads the rows, merges what changed since the
 * entry was shown, packs them, and calls LlenoRanuras to fill the shared parameter buffer just
 * before each write. Lineas and LeoLinea must agree on column widths, because a list line is cut
 * back into key parts by position. Row r of an entry is its key plus sufijos[r].
 */
#include "TablasCodificadas.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "FuncionTablas.h"
#include "GrabacionFilas.h"
#include "GrabacionRegistro.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"

#include <algorithm>

namespace TablasCodificadas {

namespace {

using FuncionTablas::OrdenFecha;

// ArmoFila asks this for inactive fields: a number is then stored as zero, where other packings
// are blanked.
bool esNumero(const Campo &c)
{
    return c.empaque == Empaque::Numero || c.empaque == Empaque::NumeroIzquierda;
}

// Any packing other than the two special boxes falls through to Normal, so the answer means
// something only for box packings.
FuncionTablas::Casilla claseCasilla(Empaque e)
{
    if (e == Empaque::CasillaInvertida)
        return FuncionTablas::Casilla::Invertida;
    if (e == Empaque::CasillaBlancoEsSi)
        return FuncionTablas::Casilla::BlancoEsSi;
    return FuncionTablas::Casilla::Normal;
}

// The text a key part takes from its field.
QString textoDeParte(const Familia &familia, const ParteClave &parte, const Valores &valores)
{
    const Valor v = valores.value(parte.campo);
    const Campo *c = CampoDe(familia, parte.campo);
    // The date enters the key year first, and LeoLinea parses it back in the same order; changing
    // one side alone would make stored keys unreadable.
    if (c != nullptr && c->control == Control::Fecha)
        return FuncionTablas::TextoFecha(v.fecha, OrdenFecha::AnioPrimero);
    return v.texto;
}

QString noCabe(const Campo &c, const QString &valor)
{
    return QStringLiteral("El valor %1 de \"%2\" no cabe en los %3 caracteres de su campo.")
        .arg(valor, NombreVisible(c))
        .arg(c.ancho);
}

// Lineas pads the code to this width and LeoLinea cuts at it, so both must take it from here. A
// list width of zero means the code's own width.
int anchoEnLista(const Familia &familia)
{
    return familia.anchoCodigoEnLista > 0 ? familia.anchoCodigoEnLista : familia.anchoCodigo;
}

// A row of a multi-row family that is not the entry's first: a character after the code.
bool esFilaSiguiente(const Familia &familia, const QString &codigo)
{
    // With key parts adding up to 3 and several suffixes, "ABC2" is a further row because index 3
    // holds "2", while "ABC" and "ABC " are first rows. A family with a single suffix has no
    // further rows.
    const int largo = LargoClave(familia);
    return familia.sufijos.size() > 1 && codigo.size() > largo &&
           codigo.at(largo) != QLatin1Char(' ');
}

// A code where blanks are a code, from its list column: the stored key lost its trailing
// blanks, so the code is the column without them, or the column's blanks when that leaves
// nothing; either gives the stored key again.
QString codigoEnBlanco(const QString &columna)
{
    QString codigo = columna;
    while (codigo.endsWith(QLatin1Char(' ')))
        codigo.chop(1);
    // "A " gives "A", but two blanks stay two blanks, since an empty text would be taken for a
    // missing key part.
    return codigo.isEmpty() ? columna : codigo;
}

void avisoFallo(const Familia &familia, const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Critico, familia.titulo);
}

// The entry as the message of another workstation's change names it.
QString nombreDe(const Familia &familia, const QString &clave)
{
    return QStringLiteral("la entrada ") + clave.mid(Prefijo(familia).size()).trimmed() +
           QStringLiteral(" de ") + familia.titulo;
}

} // namespace

// The pointer looks into familia.campos, so it lasts only as long as that family does. Callers
// must handle null, because a key part may name something that is not a field.
const Campo *CampoDe(const Familia &familia, const QString &nombre)
{
    for (const Campo &c : familia.campos)
        if (c.nombre == nombre)
            return &c;
    return nullptr;
}

// Messages call the field by what the user sees: the label without its "&" shortcut mark, preceded
// by the line's label if there is one. A field without a label goes by its internal name.
QString NombreVisible(const Campo &campo)
{
    if (campo.etiqueta.isEmpty())
        return campo.nombre;
    const QString etiqueta = QString(campo.etiqueta).remove(QLatin1Char('&'));
    return campo.renglon.isEmpty() ? etiqueta : campo.renglon + QLatin1Char(' ') + etiqueta;
}

// Sums the declared widths, not the length of an actual key; a part of width zero adds nothing.
int LargoClave(const Familia &familia)
{
    int largo = 0;
    for (const ParteClave &p : familia.clave)
        largo += p.ancho;
    return largo;
}

QString Prefijo(const Familia &familia)
{
    return QStringLiteral("SI") + familia.familia + QLatin1Char('1');
}

QString ClaveDe(const Familia &familia, const Valores &valores, QString &error)
{
    error.clear();
    QString codigo;
    for (const ParteClave &parte : familia.clave) {
        QString t = textoDeParte(familia, parte, valores);
        // A missing part gives an empty key with `error` also empty, which is how callers tell an
        // unfinished entry, left without a message, from a code that is too long.
        if (FaltaParte(parte, t) && !parte.puedeFaltar)
            return {};
        const Campo *c = CampoDe(familia, parte.campo);
        // Blanks around the text are dropped before measuring, so they do not count against the
        // width, except in parts kept as typed, where they belong to the code.
        if (parte.normalizacion != Normalizacion::ComoSeEscribe)
            t = t.trimmed();
        // A width of zero sets no limit on the part.
        if (parte.ancho > 0 && t.size() > parte.ancho) {
            error = QStringLiteral("El código \"%1\" de \"%2\" tiene más de %3 caracteres.")
                        .arg(t, c != nullptr ? NombreVisible(*c) : parte.campo)
                        .arg(parte.ancho);
            return {};
        }
        // In a width of 4, "7" becomes "7   " with Espacios, "0007" with Ceros and "   7" with
        // Derecha. The padding keeps the following parts at the offsets where LeoLinea cuts them.
        if (parte.normalizacion == Normalizacion::Espacios)
            t = t.leftJustified(parte.ancho, QLatin1Char(' '));
        else if (parte.normalizacion == Normalizacion::Ceros)
            t = t.rightJustified(parte.ancho, QLatin1Char('0'));
        else if (parte.normalizacion == Normalizacion::Derecha)
            t = t.rightJustified(parte.ancho, QLatin1Char(' '));
        codigo += t;
    }
    return Prefijo(familia) + codigo;
}

QString ArmoFila(const Familia &familia, int fila, const Valores &valores,
                 const QString &almacenada, QString &error)
{
    error.clear();
    // Packing starts from the stored text, so characters that no field of this row covers survive
    // the save.
    QString f = FuncionTablas::Completo(almacenada);
    for (const Campo &c : familia.campos) {
        if (c.fila != fila || c.posicion <= 0 || c.empaque == Empaque::Ninguno)
            continue;
        const Valor v = valores.value(c.nombre);
        // An inactive field that is to be conserved is skipped, leaving its stored characters in
        // place; this test must come before the one that blanks inactive fields.
        if (!v.activo && c.conservaSiInactivo)
            continue;
        // An inactive number gets past this test and is written as zero below, unless the family
        // wants it blank when hidden. Inactive text, boxes and dates become blanks.
        if (!v.activo && (!esNumero(c) || c.ocultoEnBlanco)) {
            FuncionTablas::EscriboTexto(f, c.posicion, c.ancho, {});
            continue;
        }
        const double numero = v.activo ? v.numero : 0;
        bool cabe = true;
        switch (c.empaque) {
        case Empaque::Texto:
            FuncionTablas::EscriboTexto(f, c.posicion, c.ancho, v.texto);
            break;
        case Empaque::TextoDerecha:
            // Right-aligned text and numbers report whether they fit; the other packings set no
            // error here.
            cabe = FuncionTablas::EscriboTextoDerecha(f, c.posicion, c.ancho, v.texto);
            if (!cabe)
                error = noCabe(c, v.texto.trimmed());
            break;
        case Empaque::Numero:
        case Empaque::NumeroIzquierda:
            cabe = c.empaque == Empaque::Numero
                       ? FuncionTablas::EscriboNumero(f, c.posicion, c.ancho, numero)
                       : FuncionTablas::EscriboNumeroIzquierda(f, c.posicion, c.ancho, numero);
            if (!cabe)
                error = noCabe(c, FuncionTablas::TextoStr(numero).trimmed());
            break;
        case Empaque::Casilla:
        case Empaque::CasillaInvertida:
        case Empaque::CasillaBlancoEsSi:
            FuncionTablas::EscriboCasilla(f, c.posicion, v.marcado, claseCasilla(c.empaque));
            break;
        case Empaque::FechaDiaPrimero:
            FuncionTablas::EscriboFecha(f, c.posicion, v.fecha, OrdenFecha::DiaPrimero);
            break;
        case Empaque::Ninguno:
            break;
        }
        // The half-packed row is dropped. Callers look at `error`, because an empty text alone
        // does not say why.
        if (!cabe)
            return {};
    }
    // Blanked ranges come after the fields, so where the two overlap the blanks win.
    for (const Blanco &b : familia.blancos)
        if (b.fila == fila)
            FuncionTablas::EscriboTexto(f, b.posicion, b.ancho, {});
    return f;
}

// The parameter arrays are global and are emptied first, so values of one row do not leak into the
// next. Whatever is put here must be used by the write that follows, before anything else clears
// or fills the arrays.
void LlenoRanuras(const Familia &familia, int fila, const Valores &valores)
{
    using RutinasGenerales::ParametrosNumero;
    using RutinasGenerales::ParametrosTexto;
    RutinasGenerales::LimpioParametros();
    for (const Campo &c : familia.campos) {
        if (c.ranura.tipo == 0 || c.ranura.fila != fila)
            continue;
        const Valor v = valores.value(c.nombre);
        // A slot type of 'N' goes to the numeric array and any other nonzero type to the text
        // array. An inactive number goes as zero, an inactive text slot as an empty text, even for
        // a box.
        if (c.ranura.tipo == 'N') {
            ParametrosNumero[c.ranura.numero] = v.activo ? v.numero : 0;
            continue;
        }
        QString texto;
        if (!v.activo)
            texto.clear();
        else if (c.control == Control::Casilla)
            texto = (c.empaque == Empaque::CasillaInvertida ? !v.marcado : v.marcado)
                        ? QStringLiteral("S")
                        : QStringLiteral("N");
        else if (c.control == Control::Fecha)
            texto = FuncionTablas::TextoFecha(v.fecha, OrdenFecha::AnioPrimero);
        else
            texto = v.texto;
        ParametrosTexto[c.ranura.numero] = texto;
    }
    // Constants are set last, so one that shares a slot number with a field replaces the field's
    // value.
    for (const Constante &k : familia.constantes)
        if (k.fila == fila)
            ParametrosTexto[k.alfa] = k.texto;
}

// Adds to `valores` without clearing it: values whose fields have no stored position, such as key
// parts already set by LeoLinea, stay as they are. The active flag is not read from the rows
// either.
void LeoFilas(const Familia &familia, const QStringList &funciones, Valores &valores)
{
    for (const Campo &c : familia.campos) {
        if (c.posicion <= 0 || c.empaque == Empaque::Ninguno)
            continue;
        // A row index beyond the list reads as a blank row, so a caller may pass fewer rows than
        // the family has.
        const QString f =
            FuncionTablas::Completo(c.fila < funciones.size() ? funciones.at(c.fila) : QString());
        Valor &v = valores[c.nombre];
        switch (c.empaque) {
        case Empaque::Texto:
        case Empaque::TextoDerecha:
            v.texto = FuncionTablas::Leo(f, c.posicion, c.ancho).trimmed();
            break;
        case Empaque::Numero:
        case Empaque::NumeroIzquierda:
            v.numero = FuncionTablas::LeoNumero(f, c.posicion, c.ancho);
            break;
        case Empaque::Casilla:
        case Empaque::CasillaInvertida:
        case Empaque::CasillaBlancoEsSi:
            v.marcado = FuncionTablas::LeoCasilla(f, c.posicion, claseCasilla(c.empaque));
            break;
        case Empaque::FechaDiaPrimero:
            v.fecha = FuncionTablas::LeoFecha(f, c.posicion, OrdenFecha::DiaPrimero);
            break;
        case Empaque::Ninguno:
            break;
        }
    }
}

namespace {

// Surrounding blanks do not make a text different, but a changed active flag does, so a field
// enabled or disabled since it was shown counts as touched by the user.
bool mismoValor(const Valor &a, const Valor &b)
{
    return a.activo == b.activo && a.texto.trimmed() == b.texto.trimmed() && a.numero == b.numero &&
           a.marcado == b.marcado && a.fecha == b.fecha;
}

// The list has one element per suffix, in suffix order, and an empty element stands for a row that
// is not stored. Grabo relies on both when it picks insert or update by index.
QStringList filasGuardadas(const Familia &familia, const QString &clave)
{
    QStringList filas;
    for (const QString &sufijo : familia.sufijos)
        filas << RutinasPemrin::LeoFuncionTablas(clave + sufijo);
    return filas;
}

} // namespace

Leida LeoEntrada(const Familia &familia, const Valores &mostrados)
{
    QString error;
    // A reason for a failed key is dropped here. The empty key then matches none that Grabo or
    // Elimino works with, so they go on without comparing.
    const QString clave = ClaveDe(familia, mostrados, error);
    return {clave, clave.isEmpty() ? QStringList() : filasGuardadas(familia, clave), mostrados};
}

Grabacion Grabo(const Familia &familia, const Valores &tipeados, const Leida *leida)
{
    QString error;
    const QString clave = ClaveDe(familia, tipeados, error);
    if (!error.isEmpty())
        Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, familia.titulo);
    if (clave.isEmpty())
        return {};

    GrabacionRegistro grabacion(Gestion(), nombreDe(familia, clave), familia.titulo);
    // What another workstation changed since the entry was shown stays: the fields the user
    // left as shown take what is stored now; one that both changed cannot be chosen between.
    Valores valores = tipeados;
    // The entry's rows are held from here to the commit, so that no other workstation writes
    // them between this reading and the write (SQLite's transaction holds the whole database).
    if (const QString bloqueo = Dialecto::Bloqueando(Gestion().TipoDeBase); !bloqueo.isEmpty()) {
        QVariantList claves;
        for (const QString &sufijo : familia.sufijos)
            claves << QString(clave + sufijo);
        // One marker per key: three suffixes give "?,?,?".
        const QString marcas = QStringList(claves.size(), QStringLiteral("?")).join(',');
        Recordset rst;
        // A result of 0 is not enough to give up, since a new entry has no rows to lock; the
        // connection must also report a failure.
        if (RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE IN (") + marcas +
                    QLatin1Char(')') + bloqueo,
                claves, Gestion().TipoDeCursor, Gestion().UbicacionCursor, Gestion()) == 0 &&
            Gestion().Fallo()) {
            grabacion.Termino(false);
            return {};
        }
    }
    // Read after the lock, because these texts decide the merge, the insert or update of each row
    // and the characters that are kept. An earlier reading could be out of date by the write.
    const QStringList ahora = filasGuardadas(familia, clave);
    const auto vacias = [](const QStringList &filas) {
        return std::all_of(filas.cbegin(), filas.cend(),
                           [](const QString &f) { return f.isEmpty(); });
    };
    // An entry another workstation deleted since it was shown is not made again unasked.
    if (leida != nullptr && leida->clave == clave && !vacias(leida->filas) && vacias(ahora)) {
        GrabacionRegistro::AvisoCambioAjeno(Gestion(), familia.titulo, clave);
        return {false, false, grabacion.Termino(false).releer()};
    }
    // The raw rows are compared first. If they differ only where no field reads, the loop below
    // finds nothing to merge and ArmoFila still keeps the new characters, as it packs over
    // `ahora`.
    if (leida != nullptr && leida->clave == clave && ahora != leida->filas) {
        Valores antes;
        Valores guardados;
        LeoFilas(familia, leida->filas, antes);
        LeoFilas(familia, ahora, guardados);
        for (auto g = guardados.cbegin(); g != guardados.cend(); ++g) {
            // Nobody else changed this field, so what the user typed stands.
            if (mismoValor(g.value(), antes.value(g.key())))
                continue;
            // Shown 10, stored now 12: if the user left 10, 12 is saved; if the user typed 11, the
            // save is refused. Typing 12 is refused too, since the typed value is compared with
            // the shown one and not with the stored one. A field that was not shown takes the
            // stored value.
            if (!leida->mostrados.contains(g.key()) ||
                mismoValor(tipeados.value(g.key()), leida->mostrados.value(g.key()))) {
                Valor v = g.value();
                // LeoFilas does not set the active flag, so it comes from the window; ArmoFila
                // needs it to choose between writing, blanking and conserving.
                v.activo = tipeados.value(g.key()).activo;
                valores[g.key()] = v;
            } else {
                GrabacionRegistro::AvisoCambioAjeno(Gestion(), familia.titulo, clave);
                return {false, false, grabacion.Termino(false).releer()};
            }
        }
    }

    // Every row is packed before the first is written, so that a value that does not fit
    // leaves the entry as it was.
    QStringList claves;
    QStringList filas;
    QStringList operaciones;
    for (int r = 0; r < familia.sufijos.size(); ++r) {
        claves << clave + familia.sufijos.at(r);
        const QString &almacenada = ahora.at(r);
        // Decided row by row: an entry whose first row exists and whose second is missing gives
        // "U" and then "I".
        operaciones << (almacenada.isEmpty() ? QStringLiteral("I") : QStringLiteral("U"));
        filas << ArmoFila(familia, r, valores, almacenada, error);
        if (!error.isEmpty()) {
            Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, familia.titulo);
            return {};
        }
    }

    for (int r = 0; r < filas.size(); ++r) {
        // Filled inside the loop and not beforehand, because each row has its own slots and the
        // buffer holds one row at a time.
        LlenoRanuras(familia, r, valores);
        if (!RutinasDorsel::GraboTablas(operaciones.at(r), claves.at(r), filas.at(r))) {
            const auto resultado = grabacion.Termino(false);
            // When the write failed because of another workstation, the general failure message is
            // left out and the user's answer about reading again is passed on.
            if (resultado.porOtroPuesto())
                return {false, false, resultado.releer()};
            avisoFallo(familia, QStringLiteral("No se grabó \"") + claves.first().trimmed() +
                                    QStringLiteral("\": ninguna de sus filas quedó escrita."));
            return {};
        }
    }
    // The writes count only once this succeeds; a commit that fails is reported as a save that did
    // not happen.
    if (!grabacion.Termino(true)) {
        avisoFallo(familia, QStringLiteral("No se grabó \"") + claves.first().trimmed() +
                                QStringLiteral("\": la base de datos no confirmó sus filas."));
        return {};
    }
    // The first row decides whether the entry is new; adding a missing further row to an existing
    // entry is audited as a change, "M".
    const bool insertada = operaciones.first() == QLatin1String("I");
    if (!familia.detalleAuditoria.isEmpty())
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("TA"), insertada ? QStringLiteral("N") : QStringLiteral("M"),
            clave.trimmed(), familia.detalleAuditoria, QStringLiteral("TABLAS"));
    return {true, insertada};
}

bool Elimino(const Familia &familia, const Valores &valores, const Leida *leida, bool *releer)
{
    // Cleared before the early returns, so the caller never sees an answer left from a former
    // call.
    if (releer != nullptr)
        *releer = false;
    QString error;
    const QString clave = ClaveDe(familia, valores, error);
    if (!error.isEmpty())
        Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, familia.titulo);
    if (clave.isEmpty())
        return false;
    // The rows as shown are deleted only while they are still so; a family deleted by prefix
    // then takes whatever else begins with the key.
    const bool comoSeMostro = leida != nullptr && leida->clave == clave;
    QList<GrabacionFilas::Fila> filas;
    GrabacionFilas::Leidas mostradas;
    // Without the shown rows, a family deleted by prefix needs no row-by-row deletes, as the
    // prefix delete below covers them.
    if (comoSeMostro || !familia.eliminoPorPrefijo)
        for (int r = 0; r < familia.sufijos.size(); ++r) {
            filas.append({QStringLiteral("D"), clave + familia.sufijos.at(r), {}});
            // A row that was missing when shown goes in as an empty text, so that one created
            // since can be noticed.
            if (comoSeMostro)
                mostradas.insert(filas.last().clave, leida->filas.value(r));
        }
    // The prefix delete goes last; ahead of the others it would remove the rows before they could
    // be compared with what was shown.
    if (familia.eliminoPorPrefijo)
        filas.append({QStringLiteral("L"), clave, {}});
    if (!GrabacionFilas::Grabo(filas, familia.titulo,
                               QStringLiteral("No se eliminó \"") + clave.trimmed() +
                                   QStringLiteral("\": todas sus filas se conservan."),
                               comoSeMostro ? &mostradas : nullptr, nombreDe(familia, clave),
                               releer))
        return false;
    // Reached only when the delete succeeded, so a refused or failed one leaves no audit entry.
    if (!familia.detalleAuditoria.isEmpty())
        RutinasSarvel::GraboAuditoria(QStringLiteral("TA"), QStringLiteral("E"), clave.trimmed(),
                                      familia.detalleAuditoria, QStringLiteral("TABLAS"));
    return true;
}

QStringList Lineas(const Familia &familia)
{
    QStringList lineas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), Prefijo(familia));
    for (; !rst.Eof(); rst.MoveNext()) {
        // Skips the five characters of the prefix, which supposes a family code of two characters.
        const QString codigo = rst.Texto(QStringLiteral("CLAVE")).mid(5);
        if (!familia.todasLasFilas && esFilaSiguiente(familia, codigo))
            continue;
        // Pads or cuts to exactly the code's width, so the family's own conversion gets a text of
        // fixed length.
        QString enLista = codigo.leftJustified(familia.anchoCodigo, QLatin1Char(' '), true);
        if (familia.codigoEnLista)
            enLista = familia.codigoEnLista(enLista);
        // A code shown wider than the key's puts every line's FUNCION at one column.
        enLista = enLista.leftJustified(anchoEnLista(familia), QLatin1Char(' '));
        // The line carries at most this many characters of FUNCION, and LeoLinea takes the first
        // row from the line unless filaEnCodigo is set.
        QString funcion = FuncionTablas::Completo(rst.Texto(QStringLiteral("FUNCION")))
                              .left(familia.anchoFuncionEnLista);
        while (funcion.endsWith(QLatin1Char(' ')))
            funcion.chop(1);
        lineas << enLista + QLatin1Char(' ') + funcion;
    }
    if (familia.descendente)
        std::reverse(lineas.begin(), lineas.end());
    return lineas;
}

std::optional<Valores> LeoLinea(const Familia &familia, const QString &linea)
{
    const int ancho = anchoEnLista(familia);
    // A line shorter than the code column is padded, so that cutting by position below works on
    // the full width.
    QString codigo = linea.left(ancho).leftJustified(ancho, QLatin1Char(' '));
    if (familia.codigoDeLista)
        codigo = familia.codigoDeLista(codigo);
    // Only families that list every row can show such a line. With filaEnCodigo it is accepted,
    // because the entry's rows are then read by key.
    if (familia.todasLasFilas && !familia.filaEnCodigo && esFilaSiguiente(familia, codigo))
        return std::nullopt;
    Valores valores;
    int desde = 0;
    for (std::size_t i = 0; i < familia.clave.size(); ++i) {
        const ParteClave &parte = familia.clave[i];
        const bool ultima = i + 1 == familia.clave.size();
        // With one suffix the last part takes the rest of the code, even past its width. With
        // several it stops at its width: parts of 2 and 3 turn "AB1232" into "AB" and "123",
        // leaving the suffix "2" out.
        const QString t = ultima && familia.sufijos.size() == 1 ? codigo.mid(desde)
                                                                : codigo.mid(desde, parte.ancho);
        desde += parte.ancho;
        Valor &v = valores[parte.campo];
        const Campo *c = CampoDe(familia, parte.campo);
        if (c != nullptr && c->control == Control::Fecha)
            v.fecha = FuncionTablas::FechaDeTexto(t, OrdenFecha::AnioPrimero);
        else if (parte.blancoEsCodigo)
            v.texto = codigoEnBlanco(t);
        else
            v.texto = t.trimmed();
    }
    QString error;
    const QString clave = ClaveDe(familia, valores, error);
    // A line of any row stands for its entry: every row is read by its key, so that a row
    // missing or listed out of place never lends another entry's fields.
    QStringList funciones{
        familia.filaEnCodigo
            ? (clave.isEmpty() ? QString()
                               : RutinasPemrin::LeoFuncionTablas(clave + familia.sufijos.first()))
            : linea.mid(ancho + 1)};
    for (int r = 1; r < familia.sufijos.size(); ++r)
        funciones << (clave.isEmpty()
                          ? QString()
                          : RutinasPemrin::LeoFuncionTablas(clave + familia.sufijos.at(r)));
    LeoFilas(familia, funciones, valores);
    // Removing the value lets the caller tell a further row that is not stored from one stored
    // with blanks. Fields of the first row are not removed.
    for (const Campo &c : familia.campos)
        if (c.conservaSiFalta && c.fila > 0 && funciones.value(c.fila).isEmpty())
            valores.remove(c.nombre);
    return valores;
}

} // namespace TablasCodificadas
