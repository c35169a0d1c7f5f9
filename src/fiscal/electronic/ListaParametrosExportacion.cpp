/*
 * Keeps the rows of an answer in a vector that Cargo fills, OrdenoPorColumna reorders in place and
 * Lleno copies as text to the grid's array. Row numbers mean the current order, so Codigo and
 * Descripcion agree with the row shown only if Lleno has run again after each sort.
 */
#include "ListaParametrosExportacion.h"

#include "ArregloLineas.h"
#include "Recordset.h"

#include <algorithm>

void ListaParametrosExportacion::Cargo(Recordset &rst)
{
    Vacio();
    for (rst.MoveFirst(); !rst.Eof(); rst.MoveNext())
        m_filas.push_back({rst.Texto(QStringLiteral("Codigo")),
                           rst.Texto(QStringLiteral("Descripcion")),
                           rst.Fields(QStringLiteral("Desde")).toDate(),
                           rst.Fields(QStringLiteral("Hasta")).toDate()});
}

void ListaParametrosExportacion::Vacio()
{
    m_filas.clear();
    m_descendente.fill(false);
}

void ListaParametrosExportacion::OrdenoPorColumna(int columna)
{
    if (columna < 0 || columna >= kColumnas)
        return;
    const bool descendente = m_descendente[std::size_t(columna)];
    // The flag holds the direction of the column's next sort: column 0 sorts ascending and leaves
    // true, then descending and leaves false. The other columns keep theirs, so a return to one
    // resumes its alternation.
    m_descendente[std::size_t(columna)] = !descendente;
    // A null date sorts before every date, as an empty text before every text.
    const auto compara = [columna](const Fila &a, const Fila &b) {
        switch (columna) {
        case 0:
            return a.codigo.compare(b.codigo, Qt::CaseInsensitive) < 0;
        case 1:
            return a.descripcion.compare(b.descripcion, Qt::CaseInsensitive) < 0;
        case 2:
            return a.desde.toJulianDay() < b.desde.toJulianDay();
        default:
            return a.hasta.toJulianDay() < b.hasta.toJulianDay();
        }
    };
    // Stable, so rows equal in this column keep the order they had: by code and then by
    // description leaves equal descriptions in code order. Swapping the arguments, rather than
    // negating the result, keeps equal rows equal, as the sort requires.
    std::stable_sort(m_filas.begin(), m_filas.end(), [&](const Fila &a, const Fila &b) {
        return descendente ? compara(b, a) : compara(a, b);
    });
}

void ListaParametrosExportacion::Lleno(ArregloLineas &arreglo) const
{
    const auto fecha = [](const QDate &f) {
        return f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    arreglo.Redimensiono(Filas(), kColumnas);
    for (int i = 0; i < Filas(); ++i) {
        const Fila &f = m_filas[std::size_t(i)];
        arreglo(i, 0) = f.codigo;
        arreglo(i, 1) = f.descripcion;
        arreglo(i, 2) = fecha(f.desde);
        arreglo(i, 3) = fecha(f.hasta);
    }
}

QString ListaParametrosExportacion::Codigo(int fila) const
{
    return fila >= 0 && fila < Filas() ? m_filas[std::size_t(fila)].codigo : QString();
}

QString ListaParametrosExportacion::Descripcion(int fila) const
{
    return fila >= 0 && fila < Filas() ? m_filas[std::size_t(fila)].descripcion : QString();
}
