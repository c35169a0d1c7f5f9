#pragma once

#include "Grilla.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QWidget>

#include <vector>

class QStandardItemModel;
class QTableView;

// A grid bound to the rows of a table, in the order of its key column, as the browse grids of
// the grid toolkit are: it shows the rows, and searches them with a statement whose pattern is
// a bound value, never over the rows it shows.
class GrillaDeConsulta final : public QWidget, public Grilla
{
public:
    GrillaDeConsulta(QSqlDatabase base, QString tabla, QStringList campos, QString comodin,
                     QWidget *parent = nullptr);

    QWidget *Control() override { return this; }
    QTableView *Vista() const override { return m_vista; }
    int CantidadColumnas() const override { return int(m_columnas.size()); }
    ColumnaGrilla Columna(int indice) const override;
    void setColumna(int indice, const ColumnaGrilla &columna) override;
    void QuitoColumna(int indice) override;
    QString Texto(int fila, int columna) const override;
    QList<int> FilasSeleccionadas() const override { return {}; }
    bool EnlazadaADatos() const override { return true; }
    int BuscoPorInicio(const QString &campo, const QString &inicio, int desde) override;
    void Refresco() override;

    void setColumnaActual(int columna);
    // The statements the searches ran, and the patterns bound to them.
    QStringList sentencias;
    QStringList patrones;

private:
    QSqlDatabase m_base;
    QString m_tabla;
    QString m_comodin;
    std::vector<ColumnaGrilla> m_columnas;
    QStandardItemModel *m_modelo;
    QTableView *m_vista;
};
