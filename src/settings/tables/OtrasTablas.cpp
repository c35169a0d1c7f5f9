/*
 * Converts four kinds of coded-table rows (order states, add-on commands, branches and printing
 * authorisations) between structs and the 100-character FUNCION text, and stores them. Each kind
 * has a function that builds its key, one that composes the text, one that reads it back and one
 * that saves it. A save takes the row's earlier text from `base`, composes over it so that
 * positions it does not own survive, and ends in `grabo`. The optional Lectura holds the rows as
 * the window read them and is passed on to the writer; without it the row is read again at that
 * moment.
 */
#include "OtrasTablas.h"

#include "Dialecto.h"
#include "Dialogos.h"
#include "FuncionTablas.h"
#include "GrabacionFilas.h"
#include "TablasFilas.h"

#include <QRegularExpression>

namespace OtrasTablas {

namespace {

using namespace FuncionTablas;
using GrabacionFilas::OperacionPara;

QString derecha(const QString &codigo, int ancho)
{
    // The last argument cuts a longer code to its first characters: for width 2, "5" becomes " 5"
    // and "123" becomes "12".
    return codigo.trimmed().rightJustified(ancho, QLatin1Char(' '), true);
}

QString letraDe(const QString &valor, const QString &si)
{
    // Used both when writing and when reading, so an unexpected or blank letter becomes "N" in
    // either direction.
    return valor == si ? si : QStringLiteral("N");
}

// What the row is composed over: as the window read it when it says, else as stored now.
QString base(const QString &clave, const Lectura *lectura)
{
    // A key absent from the window's reading gives an empty text, which makes the save an insert.
    return lectura != nullptr ? lectura->leidas.value(Dialecto::SinBlancosFinales(clave))
                              : RutinasPemrin::LeoFuncionTablas(clave);
}

bool grabo(const QString &clave, const QString &almacenada, const QString &funcion,
           const QStringList &alfa, const QString &titulo, Lectura *lectura,
           bool *insertada = nullptr)
{
    if (insertada)
        *insertada = almacenada.isEmpty();
    // A map of just this row, handed over only when the window supplied its reading; it lives
    // until the call returns.
    const GrabacionFilas::Leidas leida{{clave, almacenada}};
    return GrabacionFilas::Grabo(
        {{OperacionPara(almacenada), clave, funcion, alfa}}, titulo,
        QStringLiteral("No se grabó \"") + clave.trimmed() + QStringLiteral("\"."),
        lectura != nullptr ? &leida : nullptr,
        QStringLiteral("el código ") + clave.mid(5).trimmed() + QStringLiteral(" de ") + titulo,
        lectura != nullptr ? &lectura->releer : nullptr);
}

// The leading numeric value of what was typed ("12x" is 12), in `cifras` digits; empty when
// the value has more digits.
QString cifrasDe(const QString &texto, int cifras)
{
    static const QRegularExpression inicio(QStringLiteral("^\\s*([0-9]*)"));
    QString digitos = inicio.match(texto).captured(1);
    // Zeros on the left go before the length is checked, so "0000000012" fits in 8 digits as
    // "00000012"; the last digit stays, so "0" remains a number.
    while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0')))
        digitos.remove(0, 1);
    // An empty result can only mean too many digits, since text without leading digits is padded
    // to all zeros.
    if (digitos.size() > cifras)
        return {};
    return digitos.rightJustified(cifras, QLatin1Char('0'));
}

} // namespace

// ---- order states ----

QString ClaveEstado(const QString &codigo)
{
    return QStringLiteral("SI041") + derecha(codigo, 2);
}

QString ArmoEstado(const EstadoPedido &e, const QString &almacenada)
{
    // Starting from the stored text keeps positions 38 to 100, which this kind of row does not
    // write.
    QString f = Completo(almacenada);
    EscriboTexto(f, 1, 30, e.descripcion);
    EscriboTexto(f, 31, 1, letraDe(e.facturar, QStringLiteral("F")));
    EscriboTexto(f, 32, 1, letraDe(e.remitir, QStringLiteral("R")));
    EscriboTexto(f, 33, 1, letraDe(e.depurar, QStringLiteral("D")));
    EscriboTexto(f, 34, 1, letraDe(e.incondicional, QStringLiteral("I")));
    EscriboTexto(f, 35, 1, letraDe(e.depurarFacturar, QStringLiteral("S")));
    EscriboCasilla(f, 36, e.bloqueaModificacion);
    EscriboCasilla(f, 37, e.bloqueaEliminacion);
    return f;
}

EstadoPedido LeoEstado(const QString &codigo, const QString &funcion)
{
    const QString f = Completo(funcion);
    EstadoPedido e;
    e.codigo = codigo;
    e.descripcion = Leo(f, 1, 30).trimmed();
    e.facturar = letraDe(Leo(f, 31, 1), QStringLiteral("F"));
    e.remitir = letraDe(Leo(f, 32, 1), QStringLiteral("R"));
    e.depurar = letraDe(Leo(f, 33, 1), QStringLiteral("D"));
    e.incondicional = letraDe(Leo(f, 34, 1), QStringLiteral("I"));
    e.depurarFacturar = letraDe(Leo(f, 35, 1), QStringLiteral("S"));
    e.bloqueaModificacion = LeoCasilla(f, 36);
    e.bloqueaEliminacion = LeoCasilla(f, 37);
    return e;
}

bool GraboEstado(const EstadoPedido &e, const QString &titulo, Lectura *lectura)
{
    if (e.codigo.trimmed().isEmpty())
        return false;
    const QString clave = ClaveEstado(e.codigo);
    const QString almacenada = base(clave, lectura);
    const QString f = ArmoEstado(e, almacenada);
    QStringList alfa{e.descripcion};
    // ALFA01 is the description, and positions 31 to 37 go to ALFA02 to ALFA08. They are copied
    // from the composed text, so the columns hold the normalised letters and not the values as
    // received; mid counts from 0, hence p - 1.
    for (int p = 31; p <= 37; ++p)
        alfa << f.mid(p - 1, 1);
    return grabo(clave, almacenada, f, alfa, titulo, lectura);
}

// ---- add-on commands ----

QString ClaveComplemento(const QString &secuencia)
{
    return QStringLiteral("SI461") + derecha(secuencia, 2);
}

QString ArmoComplemento(const Complemento &c, const QString &almacenada)
{
    QString f = Completo(almacenada);
    EscriboTexto(f, 1, 30, c.leyenda);
    // The two fields fill all 100 positions, so nothing of the stored text survives here; it still
    // decides between insert and update.
    EscriboTexto(f, 31, 70, c.programa);
    return f;
}

Complemento LeoComplemento(const QString &secuencia, const QString &funcion)
{
    const QString f = Completo(funcion);
    return {secuencia, Leo(f, 1, 30).trimmed(), Leo(f, 31, 70).trimmed()};
}

bool GraboComplemento(const Complemento &c, const QString &titulo, Lectura *lectura)
{
    // A blank sequence is refused without a message, so the caller has to explain it if needed.
    if (c.secuencia.trimmed().isEmpty())
        return false;
    const QString clave = ClaveComplemento(c.secuencia);
    const QString almacenada = base(clave, lectura);
    return grabo(clave, almacenada, ArmoComplemento(c, almacenada), {}, titulo, lectura);
}

// ---- branches ----

QString CodigoSucursal(const QString &codigo)
{
    // Pads and cuts from the left: "7" gives "0007", "12345" gives "2345" and a blank code gives
    // "0000".
    return QString(QStringLiteral("0000") + codigo.trimmed()).right(4);
}

QString ClaveSucursal(const QString &codigo)
{
    return QStringLiteral("SI261") + CodigoSucursal(codigo);
}

QString ArmoSucursal(const Sucursal &s, const QString &almacenada)
{
    // Positions 31 to 34 and those after 36 stay as they were stored.
    QString f = Completo(almacenada);
    EscriboTexto(f, 1, 30, s.descripcion);
    EscriboCasilla(f, 35, s.claseAyB);
    EscriboCasilla(f, 36, s.claseE);
    return f;
}

Sucursal LeoSucursal(const QString &codigo, const QString &funcion)
{
    const QString f = Completo(funcion);
    return {codigo, Leo(f, 1, 30).trimmed(), LeoCasilla(f, 35), LeoCasilla(f, 36)};
}

bool GraboSucursal(const Sucursal &s, const QString &titulo, bool &insertada, Lectura *lectura)
{
    // Cleared first, so each early refusal leaves it false.
    insertada = false;
    // The check has to look at the typed code, because the key builder would turn a blank into
    // branch "0000".
    if (s.codigo.trimmed().isEmpty())
        return false;
    // The two classes exclude each other, but a branch may have neither.
    if (s.claseAyB && s.claseE) {
        Dialogos::MsgBox(QStringLiteral("La sucursal no puede estar asignada para ambas clases de "
                                        "comprobantes."),
                         Dialogos::Icono::Informacion, titulo);
        return false;
    }
    const QString clave = ClaveSucursal(s.codigo);
    const QString almacenada = base(clave, lectura);
    return grabo(clave, almacenada, ArmoSucursal(s, almacenada), {}, titulo, lectura, &insertada);
}

// ---- printing authorisation codes ----

QString ClaveAutorizacion(const Autorizacion &a)
{
    const QString secuencia = a.secuencia.trimmed();
    // The parts have fixed widths (2, 4, 1 and 1 after the family) because LeoAutorizacion cuts
    // the key by position. Type "1", branch "3", letter "A" and no sequence give "SI2711 0003A0";
    // a longer sequence keeps its last character.
    return QStringLiteral("SI271") + a.tipo.leftJustified(2, QLatin1Char(' '), true) +
           CodigoSucursal(a.sucursal) + a.letra.leftJustified(1, QLatin1Char(' '), true) +
           (secuencia.isEmpty() ? QStringLiteral("0") : secuencia.right(1));
}

std::optional<QString> ArmoAutorizacion(const Autorizacion &a, const QString &almacenada,
                                        const QString &pais, QString &error)
{
    // The row is composed in a local text, so a refusal at any check returns only the error and no
    // half-built row.
    if (!a.vencimiento.isValid()) {
        error = QStringLiteral("Falta la fecha de vencimiento.");
        return std::nullopt;
    }
    const QString desde = cifrasDe(a.desde, 8);
    const QString hasta = cifrasDe(a.hasta, 8);
    // Only a number with more than 8 digits is refused; a blank limit has already become
    // "00000000" and passes.
    if (desde.isEmpty() || hasta.isEmpty()) {
        error = QStringLiteral("Los números del rango no pueden pasar de 8 cifras.");
        return std::nullopt;
    }
    QString f = Completo(almacenada);
    EscriboTexto(f, 1, 8, desde);
    EscriboTexto(f, 11, 8, hasta);
    if (pais == QLatin1String("B")) {
        // An empty code matches too, and leaves the field blank.
        static const QRegularExpression autorizacion(QStringLiteral("^[0-9-]{0,15}$"));
        if (!autorizacion.match(a.codigo.trimmed()).hasMatch()) {
            error = QStringLiteral("El número de autorización lleva hasta 15 cifras o guiones.");
            return std::nullopt;
        }
        EscriboTexto(f, 21, 15, a.codigo.trimmed());
    } else {
        // The code keeps its last 14 digits, as the field does when one more is typed.
        static const QRegularExpression inicio(QStringLiteral("^\\s*([0-9]*)"));
        // Reading stops at the first character that is not a digit, so "12-34" counts as "12",
        // stored as fourteen digits with zeros on the left.
        const QString digitos = inicio.match(a.codigo).captured(1).right(14);
        EscriboTexto(f, 21, 14, digitos.rightJustified(14, QLatin1Char('0')));
    }
    // This date carries its slashes and takes 10 positions, unlike the eight-digit dates of
    // FuncionTablas; reader and writer must share the format.
    EscriboTexto(f, 41, 10, a.vencimiento.toString(QStringLiteral("dd/MM/yyyy")));
    return f;
}

Autorizacion LeoAutorizacion(const QString &clave, const QString &funcion, const QString &pais)
{
    const QString f = Completo(funcion);
    Autorizacion a;
    // The offsets mirror ClaveAutorizacion, counted from 0: type at 5, branch at 7, letter at 11,
    // sequence at 12.
    a.tipo = clave.mid(5, 2).trimmed();
    a.sucursal = clave.mid(7, 4).trimmed();
    a.letra = clave.mid(11, 1);
    a.secuencia = clave.mid(12, 1);
    a.desde = Leo(f, 1, 8).trimmed();
    a.hasta = Leo(f, 11, 8).trimmed();
    // The country decides how many final characters are shown: "00000123456789" reads as
    // "123456789" for "P" and in full for those other than "B" and "P".
    a.codigo = Leo(f, 21, 15).trimmed().right(pais == QLatin1String("B")   ? 15
                                              : pais == QLatin1String("P") ? 9
                                                                           : 14);
    // A blank or malformed field gives an invalid date, which ArmoAutorizacion refuses until a
    // valid one is entered.
    a.vencimiento = QDate::fromString(Leo(f, 41, 10), QStringLiteral("dd/MM/yyyy"));
    return a;
}

bool GraboAutorizacion(const Autorizacion &a, const QString &pais, const QString &titulo,
                       Lectura *lectura)
{
    const QString clave = ClaveAutorizacion(a);
    // The earlier text is needed before composing, both to keep the gaps between fields and to
    // choose insert or update.
    const QString almacenada = base(clave, lectura);
    QString error;
    const std::optional<QString> f = ArmoAutorizacion(a, almacenada, pais, error);
    if (!f) {
        Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    return grabo(clave, almacenada, *f, {}, titulo, lectura);
}

bool Elimino(const QString &clave, const QString &titulo, Lectura *lectura)
{
    // The trimmed key serves both the delete and the map of what was read, so the two match.
    const QString sinBlancos = Dialecto::SinBlancosFinales(clave);
    const GrabacionFilas::Leidas leida{{sinBlancos, base(clave, lectura)}};
    return GrabacionFilas::Grabo(
        {{QStringLiteral("D"), sinBlancos, {}}}, titulo,
        QStringLiteral("No se eliminó \"") + clave.trimmed() + QStringLiteral("\"."),
        lectura != nullptr ? &leida : nullptr,
        QStringLiteral("el código ") + clave.mid(5).trimmed() + QStringLiteral(" de ") + titulo,
        lectura != nullptr ? &lectura->releer : nullptr);
}

} // namespace OtrasTablas
