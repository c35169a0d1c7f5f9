#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

class ArregloLineas;
class Recordset;

// A parameter list of the export service as the other-queries window shows it: the rows of the
// converted answer (code, description, validity from and to), sorted by one column at a time,
// each column first ascending and then alternately descending, the dates as dates. A new list
// forgets the order of the one before.
class ListaParametrosExportacion final
{
public:
    static constexpr int kColumnas = 4;

    // The rows of the recordset, from its first; every column's order starts ascending.
    void Cargo(Recordset &rst);
    void Vacio();
    int Filas() const { return int(m_filas.size()); }

    // Sorts by the column (0 to 3), ascending the first time, then the other way each time.
    void OrdenoPorColumna(int columna);

    // The texts the grid shows: the code, the description, the dates as DD/MM/YYYY (empty
    // when null).
    void Lleno(ArregloLineas &arreglo) const;

    QString Codigo(int fila) const;
    QString Descripcion(int fila) const;

private:
    struct Fila
    {
        QString codigo;
        QString descripcion;
        QDate desde;
        QDate hasta;
    };
    std::vector<Fila> m_filas;
    std::array<bool, kColumnas> m_descendente{};
};
