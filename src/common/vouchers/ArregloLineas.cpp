/*
 * Keeps the grid rectangular: each row is created with m_columnas texts, and later changes replace
 * or blank texts without altering that width.
 */
#include "ArregloLineas.h"

#include <QJsonValue>

#include <algorithm>

void ArregloLineas::Redimensiono(int filas, int columnas)
{
    // Set before the rows, which are built to this width; negative sizes count as 0.
    m_columnas = std::max(columnas, 0);
    m_filas.assign(std::size_t(std::max(filas, 0)), QStringList(m_columnas, QString()));
}

void ArregloLineas::AmplioFilas(int filas)
{
    if (filas > Filas())
        m_filas.resize(std::size_t(filas), QStringList(m_columnas, QString()));
}

void ArregloLineas::VacioFila(int fila)
{
    for (QString &celda : m_filas[std::size_t(fila)])
        celda.clear();
}

void ArregloLineas::MuevoFila(int desde, int hasta)
{
    // The two lines must differ: a line moved onto itself would end up blank.
    m_filas[std::size_t(hasta)] = m_filas[std::size_t(desde)];
    VacioFila(desde);
}

QJsonArray ArregloLineas::EnJson() const
{
    QJsonArray filas;
    for (int fila = 0; fila < Filas(); ++fila) {
        QJsonArray celdas;
        for (int c = 0; c < Columnas(); ++c)
            celdas.append((*this)(fila, c));
        filas.append(celdas);
    }
    return filas;
}

void ArregloLineas::DeJson(const QJsonValue &valor)
{
    const QJsonArray filas = valor.toArray();
    // The first line sets the width: lines of 3, 5 and 2 texts give 3 columns, cutting two texts
    // and leaving one blank.
    const int columnas = filas.isEmpty() ? Columnas() : int(filas.first().toArray().size());
    Redimensiono(int(filas.size()), columnas);
    for (int fila = 0; fila < filas.size(); ++fila) {
        const QJsonArray celdas = filas[fila].toArray();
        for (int c = 0; c < celdas.size() && c < columnas; ++c)
            (*this)(fila, c) = celdas[c].toString();
    }
}
