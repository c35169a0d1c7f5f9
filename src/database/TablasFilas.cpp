/*
 * Reads and writes rows of TABLAS and works out widths, limits and parameters from its fixed-width
 * FUNCION text. Lookups through funcionDeTablas ask the innermost FilasTablasRetenidas alive on
 * the thread, then the outer ones, and only then the database. The writers here drop the kept rows
 * so that a later lookup reads the table again. Reads by prefix through AbroFilasTablas, and
 * LeoParametro, go straight to the database. GraboTablas also takes its extra columns from the
 * global parameter arrays, which are filled before the call and cleared by it.
 */
#include "TablasFilas.h"

#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RegistroBase.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

using RutinasBaseDatos::ValorTexto;

// The callers take true to mean that at least one row was found.
bool abro(Recordset &rst, const QString &sentencia, const QVariantList &valores)
{
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, Gestion().TipoDeCursor,
                                           Gestion().UbicacionCursor, Gestion()) != 0;
}

// Small integer fields of a record: the plain value of their digits, blank being 0.
int valorDeCifras(const QString &campo)
{
    // Stops at the first character that is not a digit: "30D" gives 30, while "D30" has no leading
    // digits and gives 0.
    const QString t = campo.trimmed();
    qsizetype fin = 0;
    while (fin < t.size() && t[fin].isDigit())
        ++fin;
    return t.left(fin).toInt();
}

// Innermost scope of kept rows on this thread. Scopes chain through m_anterior, and the pointer
// does not own the object.
thread_local RutinasPemrin::FilasTablasRetenidas *g_filasRetenidas = nullptr;

// `bloqueando`: the row is held until the transaction ends (the lock clause is empty where the
// engine's transaction holds the whole database), and never taken from the rows kept; what it
// read replaces the kept row, so that a later read does not go back to an older value.
QString funcionDeTablas(const QString &clave, bool bloqueando)
{
    // The trimmed key is used for the query and for the kept rows alike, so that both speak of the
    // same row.
    const QString buscada = clave.trimmed();
    RutinasPemrin::FilasTablasRetenidas *retenidas = g_filasRetenidas;
    const QString bloqueo = bloqueando ? Dialecto::Bloqueando(Gestion().TipoDeBase) : QString();
    if (retenidas && !bloqueando)
        if (const QString *f = retenidas->Retenida(buscada))
            return *f;
    Recordset rst;
    // A row that is not there is kept too, as no text: a posting's lines mostly look up the
    // same missing rows (the spare tax slots, a blank price list) one after another.
    const QString funcion =
        abro(rst, QStringLiteral("SELECT TABLAS.FUNCION FROM TABLAS WHERE CLAVE = ?") + bloqueo,
             {ValorTexto(buscada)})
            ? RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100)
            : QString();
    // Stored after locked reads as well. The text of an existing row is 100 characters even when
    // it is all blanks, so an empty text means only that the row is absent.
    if (retenidas)
        retenidas->Retengo(buscada, funcion);
    return funcion;
}

void olvidoFilasRetenidas()
{
    if (g_filasRetenidas)
        g_filasRetenidas->Olvido();
}

} // namespace

namespace RutinasPemrin {

// On PostgreSQL the families are read whole at the first lookup; on other engines rows are kept
// one by one as they are asked for. The previous scope is remembered before this one takes its
// place.
FilasTablasRetenidas::FilasTablasRetenidas(QStringList prefijos)
    : m_prefijos(std::move(prefijos)),
      m_familias(Dialecto::Motor(Gestion().TipoDeBase) == QLatin1String("POSTGRESQL")
                     ? Familias::SinLeer
                     : Familias::PorClave),
      m_anterior(g_filasRetenidas)
{
    // Prefixes are folded once here, because retiene compares them with a folded key.
    for (QString &prefijo : m_prefijos)
        prefijo = Dialecto::SinCaso(prefijo);
    g_filasRetenidas = this;
}

FilasTablasRetenidas::~FilasTablasRetenidas()
{
    // Restores the outer scope, so scopes have to end in the reverse order of their creation and
    // on the thread that created them.
    g_filasRetenidas = m_anterior;
}

void FilasTablasRetenidas::Olvido()
{
    // Goes through the outer scopes too, since any of them may hold the row about to change.
    for (FilasTablasRetenidas *f = this; f; f = f->m_anterior) {
        f->m_filas.clear();
        // Without this, the emptied rows would still count as a complete reading and existing keys
        // would be answered as absent. A scope that works key by key stays that way, so a family
        // found too large is not read whole again.
        if (f->m_familias == Familias::Leidas)
            f->m_familias = Familias::SinLeer;
    }
}

bool FilasTablasRetenidas::retiene(const QString &clave) const
{
    const QString buscada = Dialecto::SinCaso(clave);
    return std::any_of(m_prefijos.cbegin(), m_prefijos.cend(),
                       [&](const QString &p) { return buscada.startsWith(p); });
}

// Has three answers: a text, an empty text for a row known to be absent, and null for a key that
// must be queried. A key outside this scope's prefixes is passed to the outer one. The pointer
// refers to the stored value, so it has to be copied before the kept rows change.
const QString *FilasTablasRetenidas::Retenida(const QString &clave)
{
    static const QString ausente;
    if (!retiene(clave))
        return m_anterior ? m_anterior->Retenida(clave) : nullptr;
    if (m_familias == Familias::SinLeer)
        leoFamilias();
    const auto f = m_filas.constFind(Dialecto::SinCaso(clave));
    if (f != m_filas.cend())
        return &f.value();
    // Only a complete reading proves that a key missing from it does not exist.
    return m_familias == Familias::Leidas ? &ausente : nullptr;
}

// Reached only after retiene has accepted a key, so there is at least one prefix and the condition
// is not empty.
void FilasTablasRetenidas::leoFamilias()
{
    const QString &tipo = Gestion().TipoDeBase;
    QStringList condiciones;
    QVariantList valores;
    for (const QString &prefijo : std::as_const(m_prefijos))
        condiciones << Dialecto::EmpiezaCon(tipo, QStringLiteral("CLAVE"), prefijo, valores);
    // One row past the bound tells families too large to hold from ones that just fill it.
    valores += Dialecto::ValoresPaginado(tipo, 0, kFilasDeUnaLectura + 1);
    Recordset rst;
    abro(rst,
         QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE ") +
             condiciones.join(QStringLiteral(" OR ")) + QStringLiteral(" ORDER BY CLAVE ") +
             Dialecto::Paginado(tipo),
         valores);
    QHash<QString, QString> leidas;
    for (int filas = 0; !rst.Eof(); rst.MoveNext()) {
        // Reaching the extra row means that the reading was cut short. What was read is discarded
        // and the scope goes over to single lookups, since a partial set would make existing rows
        // look absent.
        if (++filas > kFilasDeUnaLectura) {
            m_familias = Familias::PorClave;
            return;
        }
        const QString clave = rst.Texto(QStringLiteral("CLAVE"));
        // Filtered by the same test as the lookups, so that nothing is stored that Retenida would
        // not look for here.
        if (retiene(clave))
            leidas.insert(Dialecto::SinCaso(clave), RutinasPemrin::CompletoEspacios(
                                                        rst.Texto(QStringLiteral("FUNCION")), 100));
    }
    // A row kept from a locked read stays as that read found it.
    for (auto f = leidas.cbegin(); f != leidas.cend(); ++f)
        if (!m_filas.contains(f.key()))
            m_filas.insert(f.key(), f.value());
    m_familias = Familias::Leidas;
}

// Stores the row in the innermost scope whose prefixes cover it, the one Retenida will ask. A key
// that no scope covers is not kept.
void FilasTablasRetenidas::Retengo(const QString &clave, const QString &funcion)
{
    if (retiene(clave))
        m_filas.insert(Dialecto::SinCaso(clave), funcion);
    else if (m_anterior)
        m_anterior->Retengo(clave, funcion);
}

QString LeoFuncionTablas(const QString &clave)
{
    return funcionDeTablas(clave, false);
}

// Meant to be called inside a transaction, as GraboPosicionTablas does, because the lock lasts
// only as long as that.
QString LeoFuncionTablasBloqueando(const QString &clave)
{
    return funcionDeTablas(clave, true);
}

// Answers "I" for an inserted row, "U" for one that was there and an empty text when the write
// failed. An empty funcion for an existing row writes nothing and still answers "U".
QString GraboFuncionTablas(const QString &clave, const QString &funcion)
{
    // Makes the existence check read the table and not a kept row.
    olvidoFilasRetenidas();
    const bool existe = !LeoFuncionTablas(clave).isEmpty();
    bool grabo = true;
    if (!existe)
        grabo = RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral(" INSERT INTO TABLAS (CLAVE, FUNCION) VALUES (?, ?)"),
            {ValorTexto(clave), ValorTexto(funcion)}, Gestion(),
            QStringLiteral("Actualiza Tablas"));
    else if (!funcion.isEmpty())
        grabo = RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral(" UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = ?"),
            {ValorTexto(funcion), ValorTexto(clave)}, Gestion(),
            QStringLiteral("Actualiza Tablas"));
    // The existence check above kept the row as it was before the write.
    olvidoFilasRetenidas();
    if (!grabo)
        return {};
    return existe ? QStringLiteral("U") : QStringLiteral("I");
}

// Changes part of a row and keeps the rest. The read takes the lock, so a change made by another
// workstation to other positions is not overwritten with an older copy.
bool GraboPosicionTablas(const QString &clave, int posicion, const QString &texto)
{
    Transaccion t(Gestion());
    if (!t.Iniciada())
        return false;
    // An absent row starts as 100 blanks and gets created. Position 22 with "N" replaces the
    // character at index 21; the text should end within the 100 characters, or the row grows.
    QString funcion = LeoFuncionTablasBloqueando(clave).leftJustified(100, u' ');
    funcion.replace(posicion - 1, texto.size(), texto);
    return !GraboFuncionTablas(clave, funcion).isEmpty() && t.commit();
}

bool CreoFilaTablasSiFalta(const QString &clave, const QString &funcion, const QString &titulo)
{
    olvidoFilasRetenidas();
    const QString motor = Dialecto::Motor(Gestion().TipoDeBase);
    // Under PostgreSQL's read committed, two inserts guarded by NOT EXISTS both see no row and
    // the second fails on the key; ON CONFLICT waits for the first and leaves its row alone.
    const bool conConflicto =
        motor == QLatin1String("POSTGRESQL") || motor == QLatin1String("SQLITE");
    const bool bien =
        conConflicto
            ? RutinasBaseDatos::EjecutoSentencia(
                  QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?) "
                                 "ON CONFLICT (CLAVE) DO NOTHING"),
                  {ValorTexto(clave), ValorTexto(funcion)}, Gestion(), titulo)
            : RutinasBaseDatos::EjecutoSentencia(
                  QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) SELECT ?,? WHERE NOT EXISTS "
                                 "(SELECT CLAVE FROM TABLAS WHERE CLAVE=?)"),
                  {ValorTexto(clave), ValorTexto(funcion), ValorTexto(clave)}, Gestion(), titulo);
    olvidoFilasRetenidas();
    // A failed insert still counts as success if the row is there by now, for example because
    // another workstation created it between the check and the insert.
    return bien || !LeoFuncionTablas(clave).isEmpty();
}

// The column names become part of the statement, while EmpiezaCon adds to valores whatever its
// condition binds. Rows come in key order, which CargoCamposAuxiliares relies on to number them.
bool AbroFilasTablas(Recordset &rst, const QString &columnas, const QString &prefijo)
{
    QVariantList valores;
    const QString condicion =
        Dialecto::EmpiezaCon(Gestion().TipoDeBase, QStringLiteral("CLAVE"), prefijo, valores);
    return abro(rst,
                QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM TABLAS WHERE ") +
                    condicion + QStringLiteral(" ORDER BY CLAVE"),
                valores);
}

QString CompletoEspacios(const QString &valor, int ancho)
{
    // The last argument also cuts longer texts, so the result has exactly the width asked for: at
    // width 4, "AB" becomes "AB  " and "ABCDE" becomes "ABCD". Callers can then index fixed
    // positions directly.
    return valor.leftJustified(ancho, QLatin1Char(' '), true);
}

} // namespace RutinasPemrin

namespace RutinasDorsel {

// The option selects insert (I), update (U), deletion of one key (D) or deletion by prefix (L);
// any other does nothing and answers true. Each way out clears the parameter arrays, so that
// values filled for one row do not end up in the next.
bool GraboTablas(const QString &opcion, const QString &clave, const QString &funcion)
{
    // Once is enough here, since nothing is looked up between this point and the write.
    olvidoFilasRetenidas();
    using RutinasGenerales::ParametrosNumero;
    using RutinasGenerales::ParametrosTexto;
    QString sentencia;
    QVariantList valores;
    QString titulo;
    if (opcion == QLatin1String("I")) {
        valores << ValorTexto(clave) << ValorTexto(funcion);
        QStringList columnas{QStringLiteral("CLAVE"), QStringLiteral("FUNCION")};
        // The arrays are used from index 1, and the number is padded to two digits: ALFA01 to
        // ALFA15, then NUME01 to NUME10. Columns and values have to grow in the same order,
        // because the question marks are matched by position.
        for (int n = 1; n <= 15; ++n) {
            columnas << QStringLiteral("ALFA%1").arg(n, 2, 10, QLatin1Char('0'));
            valores << ValorTexto(ParametrosTexto[n]);
        }
        for (int n = 1; n <= 10; ++n) {
            columnas << QStringLiteral("NUME%1").arg(n, 2, 10, QLatin1Char('0'));
            valores << ParametrosNumero[n];
        }
        sentencia = QStringLiteral(" INSERT INTO TABLAS (") + columnas.join(QLatin1Char(',')) +
                    QStringLiteral(") VALUES (") +
                    QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                    QLatin1Char(')');
        titulo = QStringLiteral("Graba Tablas");
    } else if (opcion == QLatin1String("U")) {
        sentencia = QStringLiteral(" UPDATE TABLAS SET FUNCION=?");
        valores << ValorTexto(funcion);
        // All the extra columns are written, not only those that changed, so the caller has to
        // fill in the ones it wants to preserve.
        for (int n = 1; n <= 15; ++n) {
            sentencia += QStringLiteral(",ALFA%1=?").arg(n, 2, 10, QLatin1Char('0'));
            valores << ValorTexto(ParametrosTexto[n]);
        }
        for (int n = 1; n <= 10; ++n) {
            sentencia += QStringLiteral(",NUME%1=?").arg(n, 2, 10, QLatin1Char('0'));
            valores << ParametrosNumero[n];
        }
        sentencia += QStringLiteral(" WHERE CLAVE = ?");
        valores << ValorTexto(clave);
        titulo = QStringLiteral("Actualiza Tablas");
    } else if (opcion == QLatin1String("D")) {
        sentencia = Gestion().DeleteFrom + QStringLiteral(" TABLAS WHERE CLAVE=?");
        valores << ValorTexto(clave);
        titulo = QStringLiteral("Borrar Tablas");
    } else if (opcion == QLatin1String("L")) {
        titulo = QStringLiteral("Borrar Tablas");
        // Exactly the rows whose key begins with the prefix as given, blanks included: a
        // trimmed prefix with a wildcard would take a longer code's rows too ("VENTA" and
        // "VENTAS"), and a "%" or "_" in a code must match only itself. A prefix shorter than
        // a family's would reach other families, or the whole table.
        if (clave.size() < 5) {
            Dialogos::MsgBox(QStringLiteral("No se borraron filas: la clave \"") + clave +
                                 QStringLiteral("\" es más corta que el prefijo de una familia."),
                             Dialogos::Icono::Critico, titulo);
            RutinasGenerales::LimpioParametros();
            return false;
        }
        // The number of characters compared is the prefix's own length: "SI141FC" deletes the rows
        // whose first seven characters are equal to it.
        sentencia = Gestion().DeleteFrom + QStringLiteral(" TABLAS WHERE LEFT$(CLAVE,") +
                    QString::number(clave.size()) + QStringLiteral(")=?");
        valores << clave;
    } else {
        RutinasGenerales::LimpioParametros();
        return true;
    }
    // An update that finds no row met one another workstation deleted meanwhile: nothing was
    // written, and the caller's transaction must not go on as if it was. A deletion that finds
    // none leaves the row absent, as asked (entries delete their unused rows that way).
    const bool ok = opcion == QLatin1String("U")
                        ? RutinasBaseDatos::EjecutoUnRegistro(sentencia, valores, Gestion(), titulo)
                        : RutinasBaseDatos::EjecutoSentencia(sentencia, valores, Gestion(), titulo);
    RutinasGenerales::LimpioParametros();
    return ok;
}

// Both parts are trimmed, so a blank copy widens the question to any copy of that kind.
bool ExistenCopiasComprobante(const QString &tipo, const QString &copia)
{
    Recordset rst;
    return RutinasPemrin::AbroFilasTablas(
        rst, QStringLiteral("FUNCION"), QStringLiteral("SI141") + tipo.trimmed() + copia.trimmed());
}

// Finds the smallest line count among the rows that the callback accepts, reading two digits at
// posicion, counted from 1. The callback receives the row already padded to 100 characters.
int ItemsDeCopias(const QString &tipo, const QString &copia, int posicion,
                  const std::function<bool(const QString &fila)> &cuenta)
{
    // Answer when no row sets a limit. A two-digit field cannot reach it, so it does not clash
    // with a real count.
    int menor = 999;
    Recordset rst;
    if (!RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("FUNCION"),
                                        QStringLiteral("SI141") + tipo + copia))
        return menor;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString f =
            RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100);
        if (!cuenta(f))
            continue;
        const int lineas = f.mid(posicion - 1, 2).trimmed().toInt();
        // Blank, zero or non-numeric counts set no limit: with "  ", "25" and "18" the answer is
        // 18.
        if (lineas > 0 && lineas < menor)
            menor = lineas;
    }
    return menor;
}

// Leaves in longitudes[n] the length of the n-th code of campos; index 0 is not used. The list is
// not cleared first, so a field without a row keeps what it had.
void LeoLongitudCampos(const QString &prefijo, const QString &campos, QList<int> &longitudes)
{
    if (campos.trimmed().isEmpty())
        return;
    // "0102" becomes "01/02/". Each code then takes three characters, and the slash keeps a match
    // from straddling two codes.
    QString busqueda;
    for (qsizetype i = 0; i < campos.size(); i += 2)
        busqueda += campos.mid(i, 2) + QLatin1Char('/');
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("FUNCION"), prefijo);
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString f =
            RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100);
        if (f[4] != QLatin1Char('A'))
            continue;
        const qsizetype p = busqueda.indexOf(f.mid(5, 2) + QLatin1Char('/'));
        if (p < 0)
            continue;
        // In "01/02/" the code "02" is found at 3, and 3 / 3 + 1 gives element 2.
        const int elemento = static_cast<int>(p / 3) + 1;
        if (longitudes.size() <= elemento)
            longitudes.resize(elemento + 1);
        longitudes[elemento] = valorDeCifras(f.mid(7, 2));
    }
}

std::array<qint16, 4> AnchosCampos(const QString &prefijo, const QString &campos)
{
    QList<int> largos;
    LeoLongitudCampos(prefijo, campos, largos);
    std::array<qint16, 4> anchos{};
    // value answers 0 for an index that the list does not reach, so a field without a definition
    // gets width 0. Fields after the fourth are ignored.
    for (std::size_t i = 0; i < anchos.size(); ++i)
        anchos[i] = static_cast<qint16>(largos.value(qsizetype(i) + 1));
    return anchos;
}

int MaximoDiasCuotas(const QString &condicion)
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("TABLAS.FUNCION"),
                                   QStringLiteral("SI161") + condicion);
    int maximo = 0;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString f =
            RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100);
        // The text holds seven slots of nine characters, with the days in the first three of each;
        // the last slot starts at index 54. An empty slot counts as 0 and does not affect the
        // maximum.
        for (int i = 0; i < 7; ++i)
            maximo = qMax(maximo, valorDeCifras(f.mid(9 * i, 3)));
    }
    return maximo;
}

// Pairs the definitions by their order, not by a number inside them: the first row goes with
// AUXILIAR1, the second with AUXILIAR2, and so on up to four.
void CargoCamposAuxiliares(const QString &entidad, const RegistroBase &registro,
                           QStringList &valores)
{
    const qsizetype tamano = valores.size();
    // Blanks the old values but keeps the size, so entries without a definition come back empty
    // and do not show those of the previous record.
    valores = QStringList(tamano);
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("TABLAS.FUNCION"),
                                   QStringLiteral("SI511") + entidad);
    for (int n = 1; n <= 4 && !rst.Eof(); ++n, rst.MoveNext()) {
        const QString definicion =
            RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100);
        QString v = registro.Propiedad(QStringLiteral("AUXILIAR%1").arg(n)).toString().trimmed();
        // An "F" at position 21 asks for slashes: "ABCDEFGH" becomes "AB/CD/EFGH". An empty value
        // is left out, as it would turn into "//".
        if (definicion[20].toUpper() == QLatin1Char('F') && !v.isEmpty())
            v = v.mid(0, 2) + QLatin1Char('/') + v.mid(2, 2) + QLatin1Char('/') + v.mid(4, 4);
        if (valores.size() < n)
            valores.resize(n);
        valores[n - 1] = v;
    }
}

} // namespace RutinasDorsel

namespace RutinasGenerales {

// Does not use the kept rows. An empty answer can mean either an absent row or a blank one.
QString LeoParametro(const QString &clave)
{
    Recordset rst;
    if (!abro(rst, QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
              {ValorTexto(QStringLiteral("SI") + clave.trimmed())}))
        return {};
    return rst.Texto(QStringLiteral("FUNCION")).trimmed();
}

void GraboParametro(const QString &clave, const QString &texto)
{
    const QString completa = QStringLiteral("SI") + clave.trimmed();
    Recordset rst;
    // Asks for the key and not the text, because a blank parameter still has a row and needs an
    // update, not an insert.
    const bool existe =
        abro(rst, QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE=?"), {ValorTexto(completa)});
    rst.Close();
    // GraboTablas writes the extra columns from the parameter arrays, so leftovers from other code
    // would otherwise be stored with this parameter.
    LimpioParametros();
    RutinasDorsel::GraboTablas(existe ? QStringLiteral("U") : QStringLiteral("I"), completa,
                               texto.trimmed());
}

} // namespace RutinasGenerales
