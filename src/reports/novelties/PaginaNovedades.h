#pragma once

#include "PaginasListado.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

class Recordset;
struct RegistroListado;

// What the novelties listings of both sides print alike: the amounts of a voucher as debits and
// credits in both currencies, in columns of 12; the lines with their export cells; the total
// lines; the imputation block under a voucher; the names of accounts, cost centres and business
// areas, each read once; and the two nested groups of the listings by date and code.
namespace MarcoNovedades {

// Debit and credit in local currency, then in foreign currency.
using Cuatro = std::array<double, 4>;

void Sumo(Cuatro &a, const Cuatro &b);
// The amounts on their side; with `enSuMoneda`, only those of the voucher's own currency
// (`local` or not).
Cuatro Montos(bool debe, double ml, double me, bool enSuMoneda = false, bool local = true);
// The columns of `tabla`, each named with it, joined by commas.
QString ColumnasDe(const QString &tabla, std::initializer_list<const char *> columnas);
// The period on the date column as the first condition of a statement, its bounds bound.
QString PeriodoWhere(const QString &fecha, const QDate &desde, const QDate &hasta,
                     QVariantList &valores);
// The order of a listing by date and code (`porFecha`) or by code and date, then by the
// voucher's letter and number and by `resto`, the rest of the table's key.
QString OrdenFechaCodigo(bool porFecha, const QString &fecha, const QString &codigo,
                         const QString &tabla, const QString &resto);
// The text padded with blanks, or cut, to `ancho`.
QString Ajustado(const QString &texto, int ancho);
// "dd/MM/yyyy" and "dd/MM/yy"; blanks of their width when there is no date.
QString Larga(const QDate &f);
QString Corta(const QDate &f);
// The name of a listing's kind on both sides: "C" by code and date, "I" by imputation, "P" the
// gross-income perceptions, by date and code otherwise.
QString Caption(const QString &tipo);
// Whether an imputation listing's order ("I", "C", "M" or "A") takes the business area in the
// cost centre's place, and whether it puts the account before the centre.
bool PorArea(const QString &orden);
bool CuentaPrimero(const QString &orden);
// The heading of the two key columns of an imputation listing in that order, 25 wide.
QString ClavesImputacion(const QString &orden);

// What every row of a novelties listing says of its voucher, as its statement names it: the
// internal number, the code, the letter, the number as printed and the issue date; and the
// trimmed text, the date and the number of any other column.
struct ComprobanteNovedad
{
    QString interno, codigo, letra, numero;
    QDate emision;

    void LeoComprobante(const Recordset &rst);
    static QString Texto(const Recordset &rst, const char *columna);
    static QDate Fecha(const Recordset &rst, const char *columna);
    static double Numero(const Recordset &rst, const char *columna);
};

// One line of a voucher's entry: the account, its cost centre (or business area) and its
// amounts on their sides.
struct LineaImputacion
{
    QString cuenta, centro;
    Cuatro montos{};
};

// Whether the lines' debits and credits are equal, at the company's decimals, in both currencies.
bool Balanceadas(const std::vector<LineaImputacion> &lineas);

// The pages of a novelties listing.
class Pagina final
{
public:
    Pagina(RegistroListado &r, QString titulo, std::function<void(bool)> encabezado);

    PaginasListado &Paginas() { return m_pag; }
    QString Raya() const { return m_pag.raya(); }
    // An amount right-aligned in `ancho`: local with the company's decimals, foreign with 2;
    // without thousands marks unless `miles`; a zero as blanks.
    static QString Importe(double v, bool local, int ancho = 12, bool miles = false);
    // The four amounts, each in 12 columns.
    static QString Columnas(const Cuatro &m);
    // A line with its cells (from cell 1), after the room for it unless `sinLugar`: a new page
    // takes its head before the cells are set, so that they stay with this line.
    bool Linea(const QString &texto, const std::vector<CeldaListado> &celdas = {},
               bool sinLugar = false);
    // A totals line: the label padded to 83 and the four amounts; with `celdas`, the trimmed
    // label in cell 1 and the amounts from cell `celda` on.
    bool Total(const QString &rotulo, const Cuatro &m, std::size_t celda, bool celdas,
               bool sinLugar = false);
    // The lines of a voucher's entry under it, in both currencies whatever the listing shows,
    // after an empty line, and their sums under a rule; nothing when there is no line. With
    // `blancoFinal`, an empty line closes the block.
    bool Imputaciones(const std::vector<LineaImputacion> &lineas, bool area, bool blancoFinal);
    // The names, cut to 30, read once each; empty for an empty code.
    QString NombreCuenta(const QString &cuenta);
    QString NombreCentro(const QString &centro, bool area);

    bool Impreso() const { return m_pag.impreso(); }
    bool UltimaHoja() const { return m_pag.ultimaHoja(); }

private:
    PaginasListado m_pag;
    QHash<QString, QString> m_cuentas, m_centros, m_areas;
};

// What the two groups of a listing by date and code print, and how.
struct FormaGrupos
{
    bool porFecha = true;       // "F": the date outside, the code inside; "C" the other way
    bool totalInterno = true;   // the inner group's total
    bool totalExterno = true;   // the outer group's total
    bool rayaInterno = false;   // a rule before the inner group's total
    bool rayaTrasTotal = true;  // a rule after every total
    bool celdas = true;         // the totals' export cells
    bool totalSinLugar = false; // totals printed without a page check
    std::size_t celda = 11;     // the first cell of the totals' amounts
};

// The vouchers of a listing by date and code as they come in order: the totals of the code and
// the date they close, and at the end the general total. The groups' sums restart at each
// change whether or not their line printed.
class GruposComprobantes final
{
public:
    GruposComprobantes(Pagina &pagina, FormaGrupos forma) : m_pagina(pagina), m_forma(forma) {}

    // A voucher of the date ("dd/MM/yyyy") and code enters with its amounts: the groups it
    // ends are closed first. False when the listing must end.
    bool Entro(const QString &fecha, const QString &codigo, const QString &descripcion,
               const Cuatro &m);
    bool Alguno() const { return m_alguno; }
    // The last groups and the general total; false when none entered or the output failed.
    bool Termino();

private:
    bool cierro(bool exterior);
    QString rotuloCodigo() const;
    QString rotuloFecha() const;

    Pagina &m_pagina;
    FormaGrupos m_forma;
    bool m_alguno = false;
    QString m_fecha, m_codigo, m_descripcion;
    Cuatro m_interno{}, m_externo{}, m_general{};
};

} // namespace MarcoNovedades
