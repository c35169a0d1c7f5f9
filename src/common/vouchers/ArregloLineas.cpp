#include "ArregloLineas.h"

#include <algorithm>

void ArregloLineas::Redimensiono(int filas, int columnas)
{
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
    m_filas[std::size_t(hasta)] = m_filas[std::size_t(desde)];
    VacioFila(desde);
}
