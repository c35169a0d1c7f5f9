/*
 * Saves a list of coded-table rows in a single transaction. Without the texts the window read,
 * Grabo writes the rows as given. With them it opens a GrabacionRegistro, reads those rows again
 * and compares three texts for each: as read, as typed and as stored now. Combino merges them or
 * finds a conflict, and escribo hands the outcome to the row writer through shared parameter
 * arrays.
 */
#include "GrabacionFilas.h"

#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "GrabacionRegistro.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <algorithm>
#include <vector>

namespace GrabacionFilas {

namespace {

QString completa(const QString &funcion, qsizetype largo)
{
    return funcion.leftJustified(largo, QLatin1Char(' '));
}

QString claveDe(const QString &clave)
{
    // The keys of Leidas have to be in this same form, without trailing blanks; otherwise the row
    // is taken as one the window never read.
    return Dialecto::SinBlancosFinales(clave);
}

// The same FUNCION, trailing blanks aside; a missing row is not a blank one.
bool igual(const QString &a, const QString &b)
{
    return a.isEmpty() == b.isEmpty() &&
           Dialecto::SinBlancosFinales(a) == Dialecto::SinBlancosFinales(b);
}

bool consultada(const Fila &f, const Leidas &leidas)
{
    return f.operacion != QLatin1String("L") && leidas.contains(claveDe(f.clave));
}

// The rows the window read as the database holds them now, by key, read between the save's
// writes and held until it ends (SQLite's transaction holds the whole database from its begin);
// a missing row as empty. Nothing when the read failed (reported, so that the save rolls back).
std::optional<Leidas> releo(const QList<Fila> &filas, const Leidas &leidas, const QString &titulo)
{
    Leidas ahora;
    QVariantList claves;
    for (const Fila &f : filas)
        if (consultada(f, leidas)) {
            claves << RutinasBaseDatos::ValorTexto(f.clave);
            // Each key starts as missing and only a row that comes back replaces it, so a deleted
            // row ends as an empty text.
            ahora.insert(claveDe(f.clave), QString());
        }
    if (claves.isEmpty())
        return ahora;
    Recordset rst;
    RutinasBaseDatos::LeoEnGrabacion(
        rst,
        QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE IN (") +
            QStringList(claves.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
            QLatin1Char(')') + Dialecto::Bloqueando(Gestion().TipoDeBase),
        claves, Gestion(), titulo);
    // Tested before the rows are used: otherwise a failed read would look as if every row had been
    // deleted.
    if (Gestion().Fallo())
        return std::nullopt;
    for (; !rst.Eof(); rst.MoveNext())
        ahora[claveDe(rst.Texto(QStringLiteral("CLAVE")))] =
            RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100);
    return ahora;
}

bool escribo(const Fila &f, const QString &operacion, const QString &funcion)
{
    // The parameter arrays are shared, so they are cleared first to keep the previous row's values
    // out of this one. Their slots are filled from 1.
    RutinasGenerales::LimpioParametros();
    const QStringList alfa = f.alfaDe ? f.alfaDe(funcion) : f.alfa;
    for (int n = 0; n < alfa.size(); ++n)
        RutinasGenerales::ParametrosTexto[n + 1] = alfa[n];
    for (int n = 0; n < f.nume.size(); ++n)
        RutinasGenerales::ParametrosNumero[n + 1] = f.nume[n];
    return RutinasDorsel::GraboTablas(operacion, f.clave, Dialecto::SinBlancosFinales(funcion));
}

} // namespace

QString OperacionPara(const QString &almacenada)
{
    return almacenada.isEmpty() ? QStringLiteral("I") : QStringLiteral("U");
}

std::optional<QString> Combino(const QString &leida, const QString &tipeada, const QString &ahora,
                               const QList<Tramo> &tramos)
{
    // All three texts are padded to one length, at least 100, so that trailing blanks make no
    // difference and the same positions can be cut from each.
    const qsizetype largo = std::max({qsizetype(100), leida.size(), tipeada.size(), ahora.size()});
    const QString base = completa(leida, largo);
    const QString mia = completa(tipeada, largo);
    QString resultado = completa(ahora, largo);
    if (mia == base)
        return ahora;
    if (resultado == base || resultado == mia)
        return tipeada;
    if (tramos.isEmpty())
        return std::nullopt;
    // Each field is taken whole from the side that changed it; a position no field covers is
    // a field of its own.
    std::vector<bool> cubierta(static_cast<std::size_t>(largo), false);
    const auto tomo = [&](qsizetype desde, qsizetype ancho) {
        const QString m = mia.mid(desde, ancho);
        const QString b = base.mid(desde, ancho);
        const QString t = resultado.mid(desde, ancho);
        // Example with two fields of width 1: read AB, typed XB, stored AY. The first was typed
        // over and is unchanged in the table, so X goes in; the second was not typed over, so Y
        // stays, giving XY. Had the table held ZY, Z would differ from both A and X, and the merge
        // is refused.
        if (m == b || t == m)
            return true;
        if (t != b)
            return false;
        resultado.replace(desde, ancho, m);
        return true;
    };
    for (const Tramo &t : tramos) {
        // Turns the 1-based position into an index and trims the field to the text: in a length of
        // 100, position 99 and width 5 give index 98 and width 2.
        const qsizetype desde = std::clamp(qsizetype(t.posicion - 1), qsizetype(0), largo);
        const qsizetype ancho = std::clamp(qsizetype(t.ancho), qsizetype(0), largo - desde);
        if (!tomo(desde, ancho))
            return std::nullopt;
        std::fill_n(cubierta.begin() + desde, ancho, true);
    }
    for (qsizetype i = 0; i < largo; ++i)
        if (!cubierta[static_cast<std::size_t>(i)] && !tomo(i, 1))
            return std::nullopt;
    return resultado;
}

bool Grabo(const QList<Fila> &filas, const QString &titulo, const QString &aviso,
           const Leidas *leidas, const QString &registro, bool *releer)
{
    return Grabo(
        filas, titulo, [&aviso] { return aviso; }, leidas, registro, releer);
}

bool Grabo(const QList<Fila> &filas, const QString &titulo, const std::function<QString()> &aviso,
           const Leidas *leidas, const QString &registro, bool *releer)
{
    if (releer != nullptr)
        *releer = false;
    if (leidas == nullptr) {
        Transaccion transaccion(Gestion());
        const bool escrito = std::all_of(filas.cbegin(), filas.cend(), [](const Fila &f) {
            return escribo(f, f.operacion, f.funcion);
        });
        if (!escrito || !transaccion.commit()) {
            const QString texto = aviso();
            // The rollback comes before the message, so the transaction is not left open while the
            // user reads it.
            transaccion.rollback();
            Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
            return false;
        }
        return true;
    }
    GrabacionRegistro grabacion(Gestion(), registro.isEmpty() ? titulo : registro, titulo);
    // If the transaction did not start nothing is read; that and a failed read both leave this
    // empty, which skips the writes and ends in Termino(false).
    const std::optional<Leidas> ahora =
        grabacion.Iniciada() ? releo(filas, *leidas, titulo) : std::nullopt;
    bool escrito = ahora.has_value();
    for (const Fila &f : filas) {
        if (!escrito)
            break;
        QString operacion = f.operacion;
        QString funcion = f.funcion;
        if (consultada(f, *leidas)) {
            const QString leida = leidas->value(claveDe(f.clave));
            const QString hoy = ahora->value(claveDe(f.clave));
            // A deletion may go on when the row is already gone or still as read. A row the window
            // saw as missing but that exists now goes to Combino with an empty base.
            const bool baja = operacion == QLatin1String("D");
            // A row another workstation deleted is not made again unasked, and one it
            // changed is not deleted.
            const std::optional<QString> combinada =
                baja ? (hoy.isEmpty() || igual(hoy, leida) ? std::optional<QString>(QString())
                                                           : std::nullopt)
                     : (!leida.isEmpty() && hoy.isEmpty()
                            ? std::nullopt
                            : Combino(leida, f.funcion, hoy, f.tramos));
            if (!combinada) {
                // This marks the save opened above, so Termino itself asks the user about reading
                // again and the general warning further down is skipped.
                GrabacionRegistro::AvisoCambioAjeno(Gestion(), titulo, f.clave);
                escrito = false;
                break;
            }
            // What the window left as shown is not written again: another workstation's
            // change of it stays.
            if (baja ? hoy.isEmpty() : !leida.isEmpty() && igual(f.funcion, leida))
                continue;
            // The operation follows the table, not the caller: a row given as "I" that another
            // workstation inserted meanwhile becomes "U", with the merged text.
            if (!baja) {
                operacion = OperacionPara(hoy);
                funcion = *combinada;
            }
        }
        escrito = escribo(f, operacion, funcion);
    }
    const QString texto = escrito ? QString() : aviso();
    const GrabacionRegistro::Resultado resultado = grabacion.Termino(escrito);
    if (!resultado && !resultado.porOtroPuesto())
        Dialogos::MsgBox(escrito ? aviso() : texto, Dialogos::Icono::Critico, titulo);
    if (releer != nullptr)
        *releer = resultado.releer();
    return static_cast<bool>(resultado);
}

} // namespace GrabacionFilas
