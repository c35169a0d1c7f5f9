/*
 * Stores titled comments of four lines, and legends by type, as rows of the general table, where
 * the key carries the structure and FUNCION the text. A comment is found by its title: Numero
 * turns the title into a two-digit number, and reading, saving and deleting build their keys from
 * it. Legends need no such search, as their type is part of the key. The remaining routines split
 * and join texts and hand a legend back through the shared parameters.
 */
#include "Comentarios.h"

#include "NumerosYParametros.h"
#include "Recordset.h"
#include "TablasFilas.h"

namespace Comentarios {

namespace {

// Comment keys are "SI111", two digits of number and, for a text line, a digit from 0 to 3:
// "SI11107" holds the title of comment 07 and "SI111072" its third line.
const QString kComentarios = QStringLiteral("SI111");
const QString kLeyendas = QStringLiteral("SI291");
const QString kSalto = QStringLiteral("\r\n");

// Titles count only up to 15 characters, so two that differ later are the same comment.
QString tituloDe(const QString &texto)
{
    return texto.left(15).trimmed();
}

// A title's key ends after the number, so position 7 is blank; a line has its digit there.
bool esTitulo(const QString &clave)
{
    return clave.mid(7, 1).trimmed().isEmpty();
}

// Cuts only the right end, so the indentation of a legend's line survives.
QString rtrim(const QString &texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1).isSpace())
        --n;
    return texto.left(n);
}

// Inserts or updates the row, with the shared row buffer cleared.
void grabo(const QString &clave, const QString &funcion)
{
    RutinasGenerales::LimpioParametros();
    const bool existe = !RutinasPemrin::LeoFuncionTablas(clave).isEmpty();
    RutinasDorsel::GraboTablas(existe ? QStringLiteral("U") : QStringLiteral("I"), clave, funcion);
}

} // namespace

QStringList Titulos()
{
    QStringList titulos;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), kComentarios);
    for (; !rst.Eof(); rst.MoveNext())
        if (esTitulo(rst.Texto(QStringLiteral("CLAVE"))))
            titulos << tituloDe(rst.Texto(QStringLiteral("FUNCION")));
    return titulos;
}

// Compares without regard to case and returns the number as text, "07" for instance; empty means
// that no title matches.
QString Numero(const QString &titulo)
{
    const QString buscado = tituloDe(titulo);
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), kComentarios);
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        if (esTitulo(clave) &&
            tituloDe(rst.Texto(QStringLiteral("FUNCION"))).compare(buscado, Qt::CaseInsensitive) ==
                0)
            return clave.mid(5, 2);
    }
    return {};
}

Lineas Leo(const QString &titulo)
{
    Lineas lineas;
    const QString numero = Numero(titulo);
    if (numero.isEmpty())
        return lineas;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), kComentarios + numero);
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString linea = rst.Texto(QStringLiteral("CLAVE")).mid(7, 1).trimmed();
        // The title row comes with the same key start and gives an empty digit here, so it is
        // skipped. The range check also keeps the index within the four lines.
        if (linea.size() == 1 && linea >= QLatin1String("0") && linea <= QLatin1String("3"))
            lineas[linea.toInt()] = rst.Texto(QStringLiteral("FUNCION")).trimmed();
    }
    return lineas;
}

bool Grabo(const QString &titulo, const Lineas &lineas)
{
    QString numero = Numero(titulo);
    // A new title takes the first number whose title row reads empty: with 00 and 01 in use it
    // gets 02. With all hundred in use the save returns false and writes nothing.
    for (int n = 0; numero.isEmpty() && n < 100; ++n) {
        const QString candidato = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        if (RutinasPemrin::LeoFuncionTablas(kComentarios + candidato).isEmpty())
            numero = candidato;
    }
    if (numero.isEmpty())
        return false;
    grabo(kComentarios + numero, tituloDe(titulo));
    // Blank lines are passed on too, so that a line the user emptied replaces its old text.
    for (int i = 0; i < 4; ++i)
        grabo(kComentarios + numero + QString::number(i), lineas[i].trimmed());
    return true;
}

void Borro(const QString &titulo)
{
    const QString numero = Numero(titulo);
    // Without this stop the key would be the bare "SI111", the start of every comment's key.
    if (numero.isEmpty())
        return;
    RutinasGenerales::LimpioParametros();
    RutinasDorsel::GraboTablas(QStringLiteral("L"), kComentarios + numero, {});
}

QStringList Separo(const QString &texto)
{
    return texto.split(kSalto);
}

QString Uno(const Lineas &lineas)
{
    QString todo;
    for (const QString &l : lineas) {
        // Blank lines are dropped only before the first text; later ones stay as line breaks. The
        // lines "", "A", "", "B" give "A", an empty line and "B".
        if (l.trimmed().isEmpty() && todo.isEmpty())
            continue;
        if (!todo.isEmpty())
            todo += kSalto;
        todo += l.trimmed();
    }
    return todo;
}

QString CargoLeyenda(const QString &tipo, int lineas)
{
    QStringList texto;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), kLeyendas + tipo);
    for (; !rst.Eof() && texto.size() < lineas; rst.MoveNext()) {
        // Row "00" holds the automatic-load mark, not text, and does not count towards the limit.
        // Reading it at position 6 relies on a type of one character.
        if (rst.Texto(QStringLiteral("CLAVE")).mid(6, 2) == QLatin1String("00"))
            continue;
        texto << rtrim(rst.Texto(QStringLiteral("FUNCION")).left(70));
    }
    return texto.join(kSalto);
}

bool CargaAutomatica(const QString &tipo)
{
    return RutinasPemrin::LeoFuncionTablas(kLeyendas + tipo + QStringLiteral("00")).left(1) ==
           QLatin1String("S");
}

// The old rows are deleted before the new ones go in, numbered from "01" so that "00" stays free
// for the mark. Pieces past the 99th are not saved, as the number has two digits. An empty text
// still splits into one empty piece, so row "01" is inserted for it.
void GraboLeyenda(const QString &tipo, const QString &texto)
{
    RutinasGenerales::LimpioParametros();
    RutinasDorsel::GraboTablas(QStringLiteral("L"), kLeyendas + tipo, {});
    const QStringList piezas = Separo(texto);
    for (int i = 0; i < piezas.size() && i < 99; ++i)
        RutinasDorsel::GraboTablas(QStringLiteral("I"),
                                   kLeyendas + tipo +
                                       QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                   rtrim(piezas[i]));
}

// Inserts without checking for an existing mark, so it belongs after GraboLeyenda, which first
// deletes under the type's key.
void MarcoCargaAutomatica(const QString &tipo)
{
    RutinasGenerales::LimpioParametros();
    RutinasDorsel::GraboTablas(QStringLiteral("I"), kLeyendas + tipo + QStringLiteral("00"),
                               QStringLiteral("S"));
}

// Zero or less means 20 lines, and 5 is the minimum: 0 gives 20, 3 gives 5 and 30 stays 30.
int CantidadLineas(int pedida)
{
    const int n = pedida <= 0 ? 20 : pedida;
    return n < 5 ? 5 : n;
}

void DevuelvoLeyenda(const QString &texto, int lineas)
{
    auto &p = RutinasGenerales::ParametrosTexto;
    const QStringList piezas = Separo(texto);
    RutinasGenerales::ParametrosEntero[0] = lineas;
    const int hasta =
        std::min<int>(std::max<int>(lineas, int(piezas.size())), RutinasGenerales::kParametros - 1);
    // Texts go from slot 1 on. With 5 lines asked and 3 pieces, slots 1 to 3 get text and 4 and 5
    // are emptied; with 8 pieces all 8 are passed, as far as the array reaches. Slots beyond that
    // keep their old content.
    for (int k = 0; k < hasta; ++k)
        p[k + 1] = k < piezas.size() ? piezas[k].left(200) : QString();
}

} // namespace Comentarios
