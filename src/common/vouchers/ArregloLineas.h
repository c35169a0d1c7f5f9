#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <vector>

// The lines of an entry window: texts by line and column, both from 0. A line whose column 0
// is blank is an empty line.
class ArregloLineas final
{
public:
    ArregloLineas(int filas = 0, int columnas = 0) { Redimensiono(filas, columnas); }

    // Lines 0 to filas - 1 and columns 0 to columnas - 1, every text empty.
    void Redimensiono(int filas, int columnas);
    // Adds empty lines up to `filas`, keeping the lines there are; never shrinks.
    void AmplioFilas(int filas);
    int Filas() const { return int(m_filas.size()); }
    int Columnas() const { return m_columnas; }

    QString &operator()(int fila, int columna) { return m_filas[std::size_t(fila)][columna]; }
    const QString &operator()(int fila, int columna) const
    {
        return m_filas[std::size_t(fila)][columna];
    }
    bool Vacia(int fila) const { return (*this)(fila, 0).trimmed().isEmpty(); }
    void VacioFila(int fila);
    // Moves a line into another (which it replaces) and empties it.
    void MuevoFila(int desde, int hasta);

    // The lines as a JSON array of arrays of texts, as a pending voucher keeps them, and back:
    // the lines and columns read replace these (no lines keep the columns there are).
    QJsonArray EnJson() const;
    void DeJson(const QJsonValue &valor);

private:
    std::vector<QStringList> m_filas;
    int m_columnas = 0;
};
