/*
 * Turns one line of a print format into its coded-table row and back, and saves, deletes and
 * copies such rows. Grabo builds the two keys, lets ArmoFuncion validate and pack the line, then
 * hands the header row and the line together to GrabacionFilas; LeoFuncion is the way back for
 * display. Refusals travel in a Rechazo, filled where the check fails and shown by Grabo. The key
 * layout is shared: format at offset 5, sector at 6, sequence from 7, so ClaveLinea, LeoFuncion,
 * Elimino and Copio must change together.
 */
#include "LineasFormato.h"

#include "Dialogos.h"
#include "FilaFormato.h"
#include "FuncionTablas.h"
#include "GrabacionFilas.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <QStringList>

namespace LineasFormato {

namespace {

using FuncionTablas::Leo;

constexpr int kLargoLiteral = FilaFormato::kLargoTexto;

// Used by ArmoFuncion for its counts: EscriboCifras supplies the message and this adds the field
// to return to, so both halves of the refusal are set together.
bool cifras(QString &f, int posicion, int ancho, int valor, const QString &campo, Campo donde,
            Rechazo &rechazo)
{
    if (FuncionTablas::EscriboCifras(f, posicion, ancho, valor, campo, rechazo.mensaje))
        return true;
    rechazo.campo = donde;
    return false;
}

} // namespace

QString ClaveCabeza(const QString &formato)
{
    return FilaFormato::Clave(formato, u'A', 0);
}

// Format "X", sector "I" and sequence "7" give "SI641XI007". The padding does not shorten, so a
// sequence of more than three digits would make a longer key that LeoFuncion cuts back to three.
QString ClaveLinea(const QString &formato, const QString &sector, const QString &secuencia)
{
    return FilaFormato::Prefijo(formato) + sector.left(1) +
           secuencia.trimmed().rightJustified(3, QLatin1Char('0'));
}

// A blank datum counts as a literal too, which is why ArmoFuncion stores "L" instead of copying
// the datum.
bool EsLiteral(const QString &dato)
{
    return dato.trimmed().isEmpty() || dato.startsWith(QLatin1Char('L'));
}

bool EsTexto(const QString &dato)
{
    return dato.startsWith(QLatin1Char('A'));
}

// Only "DC" and "FR" are restricted, and to the header: "DC" with "I" gets the message, "FC" with
// "I" gets nullopt.
std::optional<QString> SectorErroneo(const QString &tipo, const QString &sector)
{
    if ((tipo == QLatin1String("DC") || tipo == QLatin1String("FR")) &&
        sector != QLatin1String("C"))
        return QStringLiteral("Sector Erroneo");
    return std::nullopt;
}

bool AdmiteForzar(const QString &tipo, const QString &sector, const QString &dato)
{
    return EsLiteral(dato) && sector == QLatin1String("P") &&
           QStringLiteral("FC NC ND RE RS FO").split(QLatin1Char(' ')).contains(tipo);
}

// Changes the caller's line when it derives the length; nullopt means that `rechazo` holds the
// message and the field. The first failing check wins, so their order decides which message the
// user sees.
std::optional<QString> ArmoFuncion(Linea &l, const QString &tipo, Rechazo &rechazo)
{
    const bool literal = EsLiteral(l.dato);
    QString texto = l.literal;
    // Only trailing blanks go. Leading ones are part of the printed text and count in the length.
    while (texto.endsWith(QLatin1Char(' ')))
        texto.chop(1);
    // With no length given, "TOTAL  " is trimmed to "TOTAL" and gets length 5. A length typed by
    // the user is kept.
    if (literal && l.longitud == 0)
        l.longitud = int(texto.size());
    // Applies to data other than literals that carry a legend: column 15 is refused and 16 passes.
    // Without a legend any column gets through here.
    if (!literal && !texto.trimmed().isEmpty() && l.columna < 16) {
        rechazo = {QStringLiteral("La posición del dato NO puede ser menor a 16 cuando se le "
                                  "antepone un literal o leyenda al dato a imprimir."),
                   Campo::Columna};
        return std::nullopt;
    }
    if (l.sector == QLatin1String("I") &&
        (tipo == QLatin1String("RC") || tipo == QLatin1String("OP")) &&
        l.linea != QLatin1String("1")) {
        rechazo = {QStringLiteral("El número de linea debe ser 1"), Campo::Linea};
        return std::nullopt;
    }
    if (texto.size() > kLargoLiteral) {
        rechazo = {QStringLiteral("El literal o leyenda no puede tener más de %1 caracteres.")
                       .arg(kLargoLiteral),
                   Campo::Literal};
        return std::nullopt;
    }
    // The counts are checked as the stored digits take them; the row itself is the codec's.
    QString f = FuncionTablas::Completo({});
    // The column has three digits at position 2 and the length two at position 8. `f` serves only
    // for this test and is then dropped; the row returned is built from `e`.
    if (!cifras(f, 2, 3, l.columna, QStringLiteral("Posición del Dato"), Campo::Columna, rechazo) ||
        !cifras(f, 8, 2, l.longitud, QStringLiteral("Longitud del Dato"), Campo::Longitud, rechazo))
        return std::nullopt;
    FilaFormato::Elemento e;
    e.linea = FilaFormato::LineaDe(l.linea.isEmpty() ? QChar(u' ') : l.linea.at(0), 60);
    e.columna = l.columna;
    e.codigo = literal ? QStringLiteral("L") : l.dato;
    // A force mark that AdmiteForzar does not allow is stored as "N" without a message, for
    // example one left checked on a line of sector "I".
    e.transporte = literal && l.forzar && AdmiteForzar(tipo, l.sector, l.dato) ? u'S' : u'N';
    e.longitud = l.longitud;
    // Only numeric data keep their decimals; for texts and literals the position is blank whatever
    // the window holds.
    e.decimales = l.dato.startsWith(QLatin1Char('N')) && !l.decimales.isEmpty() ? l.decimales.at(0)
                                                                                : QChar(u' ');
    // One position of the row serves two meanings: alignment "D" or "I" for texts, separators "S"
    // or "N" for the rest. LeoFuncion needs the datum code to tell them apart, so both sides must
    // use EsTexto.
    if (EsTexto(l.dato))
        e.marca = l.alineacion == QLatin1String("D") ? u'D' : u'I';
    else
        e.marca = l.separadores ? u'S' : u'N';
    e.texto = texto;
    return FuncionTablas::Completo(FilaFormato::Armo(e));
}

// Format, sector and sequence come from the key, everything else from FUNCION.
Linea LeoFuncion(const QString &clave, const QString &funcion)
{
    const QString f = FuncionTablas::Completo(funcion);
    const FilaFormato::Elemento e = FilaFormato::Desarmo(f, 60);
    Linea l;
    l.formato = clave.mid(5, 1);
    l.sector = clave.mid(6, 1);
    l.secuencia = clave.mid(7, 3);
    // Read straight from position 1 because Linea keeps the character itself, while the codec
    // works with the value LineaDe makes of it.
    l.linea = Leo(f, 1, 1).trimmed();
    l.columna = std::max(e.columna, 0);
    // A row without a datum code is shown as a literal, matching what EsLiteral says of a blank
    // one.
    l.dato = e.esLiteral() || e.codigo.isEmpty() ? QStringLiteral("L") : e.codigo;
    l.forzar = e.esLiteral() && e.transporte == u'S';
    l.longitud = e.longitud;
    l.decimales = QString(e.decimales);
    l.alineacion = EsTexto(l.dato) && e.marca == u'D' ? QStringLiteral("D") : QStringLiteral("I");
    l.separadores = !EsTexto(l.dato) && e.marca == u'S';
    l.literal = e.texto;
    return l;
}

QString FuncionCabeza(const QString &tipo, const QString &nombre)
{
    return FilaFormato::FuncionCabeza(tipo, nombre);
}

// Takes the two characters from position 2 of the header row's FUNCION.
QString TipoDelFormato(const QString &formato)
{
    const QString tipo = Leo(RutinasPemrin::LeoFuncionTablas(ClaveCabeza(formato)), 2, 2).trimmed();
    return tipo.isEmpty() ? QStringLiteral("FC") : tipo;
}

bool Grabo(Linea &l, const QString &tipo, const QString &nombreTipo, const QString &titulo,
           Rechazo &rechazo, const QString *leida, bool *releer)
{
    // Cleared first, so that the silent exit below leaves no field from an earlier attempt for the
    // window to go back to.
    rechazo = {};
    if (l.dato.trimmed().isEmpty() || l.linea.trimmed().isEmpty() ||
        l.formato.trimmed().isEmpty() || l.secuencia.trimmed().isEmpty())
        return false;
    const QString clave = ClaveLinea(l.formato, l.sector, l.secuencia);
    // The row as the window read it takes precedence over a fresh read; reading again here would
    // hide a change made meanwhile.
    const QString almacenada = leida != nullptr ? *leida : RutinasPemrin::LeoFuncionTablas(clave);
    const std::optional<QString> f = ArmoFuncion(l, tipo, rechazo);
    if (!f) {
        Dialogos::MsgBox(rechazo.mensaje, Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    const QString cabeza = ClaveCabeza(l.formato);
    // The header row takes the kind and its name as the window has them; only the line is
    // checked against what the window read.
    const GrabacionFilas::Leidas leidas{{clave, almacenada}};
    // The header goes along with each line saved, so the first line of a new format also creates
    // its header. The list of read rows is passed only when the caller gave `leida`; otherwise
    // nothing is compared.
    return GrabacionFilas::Grabo(
        {{GrabacionFilas::OperacionPara(RutinasPemrin::LeoFuncionTablas(cabeza)),
          cabeza,
          FuncionCabeza(tipo, nombreTipo),
          {tipo}},
         {GrabacionFilas::OperacionPara(almacenada), clave, *f}},
        titulo, QStringLiteral("La línea del formato no fue grabada."),
        leida != nullptr ? &leidas : nullptr,
        QStringLiteral("la línea ") + clave.mid(5).trimmed() + QStringLiteral(" del formato"),
        releer);
}

bool Elimino(const QString &clave, bool todo, const QString &titulo)
{
    if (clave.size() < 6)
        return false;
    return GrabacionFilas::Grabo(
        {{todo ? QStringLiteral("L") : QStringLiteral("D"), todo ? clave.left(6) : clave, {}}},
        titulo, QStringLiteral("El formato no fue eliminado."));
}

bool Copio(const QString &formato, const QString &nuevo, const QString &titulo)
{
    // The code takes one position of the key, so only the first character of what was typed
    // counts.
    const QString codigo = nuevo.trimmed().left(1);
    if (codigo.isEmpty() || formato.trimmed().isEmpty())
        return false;
    Recordset rst;
    // True means that rows were found under the new code. Even a lone header or background row
    // stops the copy, so the inserts below do not run into existing keys.
    if (RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"),
                                       FilaFormato::Prefijo(codigo))) {
        Dialogos::MsgBox(QStringLiteral("Hay registros para el nuevo código de formato"),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    rst.Close();
    QList<GrabacionFilas::Fila> filas;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   FilaFormato::Prefijo(formato));
    for (; !rst.Eof(); rst.MoveNext()) {
        QString clave = rst.Texto(QStringLiteral("CLAVE"));
        // Only the format's position changes: copying "X" to "Y" turns "SI641XI007" into
        // "SI641YI007". FUNCION is carried over as it is.
        clave.replace(5, 1, codigo);
        filas.append({QStringLiteral("I"), clave, rst.Texto(QStringLiteral("FUNCION"))});
    }
    // A format without rows gives false with no message.
    if (filas.isEmpty())
        return false;
    return GrabacionFilas::Grabo(filas, titulo,
                                 QStringLiteral("El formato no fue copiado: no se grabó ninguna "
                                                "de sus filas."));
}

} // namespace LineasFormato
