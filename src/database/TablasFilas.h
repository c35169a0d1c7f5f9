#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>

class RegistroBase;
class Recordset;

// Single rows of the coded table TABLAS, read and written by key on the company connection.

namespace RutinasPemrin {

// FUNCION of the row padded with blanks to exactly 100 characters; empty when no row has the
// key (a row with an empty FUNCION gives 100 blanks).
QString LeoFuncionTablas(const QString &clave);
// The same, read inside a transaction and held until it ends (PostgreSQL's row lock; SQLite's
// transaction holds the database), for a write computed from what was read.
QString LeoFuncionTablasBloqueando(const QString &clave);

// While one lives, a row read by LeoFuncionTablas whose key begins with one of its prefixes, or
// found missing, is asked of the database once: a posting that looks up the same tax and
// price-list rows for every item reads each of them once. It is meant to live for one transaction,
// so that the next one reads another workstation's change; a row written through GraboFuncionTablas
// or GraboTablas meanwhile is read again. Locked reads always go to the database, and what they
// read is kept in place of the older row. A statement that writes TABLAS directly, without
// these writers, forgets nothing: it must not write a key of a kept family while a posting's
// scope lives. A scope made while another lives keeps its own families, and a key of one only
// a scope around it keeps is kept by that one: a run may hold some rows for its length and each
// of its documents others for its own.
// On PostgreSQL, where every read is a round trip to the server, the first key asked of a kept
// family reads the rows of all the families in one statement, and a key not among them is known
// missing; families holding more than kFilasDeUnaLectura rows between them are read a key at a
// time instead. SQLite reads a key at a time, which costs it no round trip. Keys are kept blind
// to the case of ASCII letters, as both engines compare them.
class FilasTablasRetenidas
{
public:
    static constexpr int kFilasDeUnaLectura = 500;

    explicit FilasTablasRetenidas(QStringList prefijos);
    ~FilasTablasRetenidas();
    FilasTablasRetenidas(const FilasTablasRetenidas &) = delete;
    FilasTablasRetenidas &operator=(const FilasTablasRetenidas &) = delete;

    // The row kept for the key (an empty text when it is known missing), when the key is one
    // this scope keeps and it was read; null when the database must be asked.
    const QString *Retenida(const QString &clave);
    void Retengo(const QString &clave, const QString &funcion);
    // Forgets every row kept, here and in the scopes around it, after a write to the table.
    void Olvido();

private:
    enum class Familias { SinLeer, Leidas, PorClave };

    bool retiene(const QString &clave) const;
    void leoFamilias();

    QStringList m_prefijos;
    QHash<QString, QString> m_filas;
    Familias m_familias;
    FilasTablasRetenidas *m_anterior;
};

// Writes FUNCION alone: "U" when the row existed, "I" when it was inserted; empty when the
// statement failed (reported), so that a caller never takes a write that did not happen as made.
QString GraboFuncionTablas(const QString &clave, const QString &funcion);

// Writes `texto` over the row's FUNCION from the 1-based `posicion` (the FUNCION padded to 100
// first; the row inserted when none has the key), the rest as it stands: read locked and
// written in one transaction, so another workstation's change to the rest of the row is never
// lost. False when it could not be written (the connection has reported why).
bool GraboPosicionTablas(const QString &clave, int posicion, const QString &texto);

// Inserts the row unless one has the key: a row another workstation inserts at the same moment
// is taken as made, never a failed insert shown to the user (PostgreSQL and SQLite say so in the
// statement; other engines insert only when no row is there). False when the statement failed
// and no row has the key (reported, titled `titulo`).
bool CreoFilaTablasSiFalta(const QString &clave, const QString &funcion, const QString &titulo);

// The rows whose key begins with the prefix, in key order, with the columns named (a "%" or
// "_" of the prefix stands for itself). A failure is fatal, as every read of the wrappers.
bool AbroFilasTablas(Recordset &rst, const QString &columnas, const QString &prefijo);

// The value as text, left-aligned, filled with blanks or cut to exactly the width.
QString CompletoEspacios(const QString &valor, int ancho);

} // namespace RutinasPemrin

namespace RutinasDorsel {

// The full-row writer: "I" insert, "U" update, "D" delete the key, "L" delete every row whose
// key begins with the prefix given. ALFA01-ALFA15 and NUME01-NUME10 come from the shared
// parameter arrays, which are cleared afterwards whatever the outcome. An update whose row is
// gone (another workstation deleted it) answers false after saying "El registro ya no existe".
bool GraboTablas(const QString &opcion, const QString &clave, const QString &funcion);

// Whether a voucher kind has copy rows for a copy code.
bool ExistenCopiasComprobante(const QString &tipo, const QString &copia);

// The most items a voucher may hold by its copy rows ("SI141" + kind + copy code): the smallest
// count above zero of the two digits at `posicion` (from 1) of the rows `cuenta` keeps (their
// FUNCION, 100 characters); 999, no limit, when none gives one.
int ItemsDeCopias(const QString &tipo, const QString &copia, int posicion,
                  const std::function<bool(const QString &fila)> &cuenta);

// The print lengths of the numeric lines of a format for a list of two-digit field numbers:
// element n (1-based) receives the length of the n-th field of the list.
void LeoLongitudCampos(const QString &prefijo, const QString &campos, QList<int> &longitudes);

// The print widths of up to four two-digit field numbers of a format, in the list's order
// (element 0 for the first field); a field the format does not print is 0.
std::array<qint16, 4> AnchosCampos(const QString &prefijo, const QString &campos);

// The largest number of days among the instalments of a payment condition.
int MaximoDiasCuotas(const QString &condicion);

// The values of an entity's up to four auxiliary fields, dates shown as DD/MM/YYYY.
void CargoCamposAuxiliares(const QString &entidad, const RegistroBase &registro,
                           QStringList &valores);

} // namespace RutinasDorsel

namespace RutinasGenerales {

// The trimmed FUNCION of the general-data parameter row "SI" + key; empty when missing.
QString LeoParametro(const QString &clave);
void GraboParametro(const QString &clave, const QString &texto);

} // namespace RutinasGenerales
