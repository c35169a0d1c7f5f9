#pragma once

#include "RegistroListado.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

class Recordset;

// The pieces the 131-column listings build their lines and cells from: numbers cut to their
// column, dates as lines and cells show them, the names of coded-table rows read only when the
// code changes, and the size curves a listing with sizes prints its quantities under.
namespace LineasListado {

inline constexpr int kTalles = 15;
using Talles = std::array<double, kTalles>;

// What the order documents of both sides (customer orders, purchase orders) keep alike in their
// headers and their listings print: the voucher code, the carrier, the reference, whether the
// prices are frozen, the delivery place and date, the currencies, the update, the two discounts
// as one and the rate the prices take: the one frozen in the order, else today's; 1 for none.
struct CabeceraPedido
{
    QString codigo, transporte, referencia, congela, lugar, monedaIngreso, monedaEmision;
    QDate emision, entrega;
    double actualiza = 0;
    double bonificacion = 0;
    double cotizacion = 1;

    void Leo(const Recordset &rst, double cotizacionHoy);
};

// The text of the entry of `codigo` among entries "code;text" (as the option combos take them);
// empty when none has it.
QString TextoDeCodigo(const QStringList &entradas, const QString &codigo);

// What an item, a document, an article, a group or a listing adds up: the amount, the units and
// packages ordered, delivered against the order (invoiced, received) and listed, and the sizes
// listed with their total.
struct SumaListado
{
    double importe = 0;
    double pedidas = 0, entregadas = 0, listadas = 0;
    double bPedidos = 0, bEntregados = 0, bListados = 0;
    Talles talles{};
    double totalTalles = 0;

    // Adds another's; the amount sum is rounded to `decimalesImporte` when it is not negative.
    void Sumo(const SumaListado &otra, int decimalesImporte = -1);
};

// A number as the layouts print it: blanks for zero, formatted in 16 (with at most `grupos`
// thousands marks, as FormateoImporte takes them) and right-aligned in its column; one wider
// than its column fills it with "*".
QString Cifra(int decimales, double valor, int ancho, int grupos = 0);
// The whole length of a code of the structure given (the company's article or supplier codes).
int LargoNiveles(const QString &estructura);
// A date on a printed line, DDMMYY; six blanks when there is none.
QString FechaCorta(const QDate &fecha);
// A date on a printed line, DDMMYYYY; blanks when there is none.
QString FechaLinea(const QDate &fecha);
// A date on a printed line, DD/MM/YYYY; ten blanks when there is none.
QString FechaLarga(const QDate &fecha);
// A text padded with blanks or cut to its column.
QString Ajustado(const QString &texto, int ancho);
// A cell holding a number, "." before its decimals and a blank before a positive one.
CeldaListado Numerica(double valor, int decimales);
// A cell holding a number as it stands, in plain notation with "." before its decimals.
CeldaListado Plana(double valor);
// A cell holding a date, DD/MM/YYYY; an empty text when there is none.
CeldaListado Fechada(const QDate &fecha);
// A cell holding a text.
CeldaListado Textual(const QString &texto);
// Cell `n` of the current line.
void Celda(int n, CeldaListado valor);
void VacioCeldas();

// The columns of a read, named once for the read: a long listing's rows then read their fields
// by position instead of by name, field by field, row by row.
class ColumnasLeidas
{
public:
    explicit ColumnasLeidas(const Recordset &rst);
    // The first column of the name, blind to case, as a read by name finds it; -1 when the read
    // has none.
    int operator()(const char *nombre) const;

private:
    QStringList m_nombres;
};

// The rows of one family of the coded table, read in one statement before a long walk: a
// code looked up for every row would cost a lookup a row, and a statement run while a forward
// read is pending makes the connection fetch the rest of that read. Keys are blind to the case
// of ASCII letters, as both engines compare them.
class FilasDeFamilia
{
public:
    explicit FilasDeFamilia(const QString &prefijo);
    // FUNCION of the row of the prefix and the code as they stand; empty when there is none.
    const QString &Funcion(const QString &codigo) const;

private:
    static QString Clave(QString clave);

    QString m_prefijo;
    QHash<QString, QString> m_funciones;
};

// A code of the coded table read only when it changes: its row's FUNCION, empty when missing.
class NombreTablas
{
public:
    explicit NombreTablas(QString prefijo) : m_prefijo(std::move(prefijo)) {}
    const QString &Funcion(const QString &codigo);
    // The start of the row, `largo` wide; `faltante` when there is no row.
    QString Nombre(const QString &codigo, int largo, const QString &faltante);

private:
    QString m_prefijo;
    QString m_codigo;
    QString m_funcion;
    bool m_leido = false;
};

// The coded-table names an order listing shows, each read only when its code changes: voucher
// codes, transports, sale conditions, deposits and presentations.
struct NombresDeOrden
{
    NombreTablas codigos{QStringLiteral("SI121")};
    NombreTablas transportes{QStringLiteral("SI071")};
    NombreTablas condiciones{QStringLiteral("SI081")};
    NombreTablas depositos{QStringLiteral("SI151")};
    NombreTablas presentaciones{QStringLiteral("SI011")};
};

// "** INEXISTENTE", `largo` wide: the name of a code without its row.
QString Inexistente(int largo);

// The size curves of the company, loaded once for a listing with sizes.
class CurvasTalles
{
public:
    // Loaded only when `talles`.
    explicit CurvasTalles(bool talles);

    int Cantidad() const { return m_cantidad; }
    // The position of the article's curve among those loaded; not above 0 when it is none of them.
    int Posicion(const QString &codigoTalle) const;
    // The curve's 60-character row of labels; blanks for no curve.
    QString Etiquetas(int curva) const;
    // Size `s` (0 to 14) of the curve, trimmed.
    QString Talle(int curva, int s) const;
    // The head line of an article in the listings by article: with the sizes, its code and
    // description before its curve's labels, each size's caption in its cell from 20 on;
    // without, its code and description before the quantities given (pending, in stock,
    // committed, minimum and maximum) to `decimales`.
    QString LineaArticulo(bool talles, const QString &codigo, const QString &descripcion, int curva,
                          int decimales, const std::array<double, 5> &cantidades) const;
    // The curve's number in 2 characters; blanks for no curve.
    static QString Numero(int curva);
    // The quantities of the 15 sizes, each `ancho` wide (after a blank when `separado`).
    static QString Linea(const Talles &talles, int decimales, int ancho, bool separado);

private:
    int m_cantidad = 0;
    QStringList m_etiquetas;
};

} // namespace LineasListado
