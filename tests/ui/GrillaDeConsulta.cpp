/*
 * Copies the rows of one table into an item model as text and shows them in a table view. The
 * column list drives the SQL: its field names build the SELECT, and its first entry is the key for
 * sorting, searching and matching. A search runs in the database, not over the model, and the key
 * it returns is then turned into a row number.
 */
#include "GrillaDeConsulta.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

GrillaDeConsulta::GrillaDeConsulta(QSqlDatabase base, QString tabla, QStringList campos,
                                   QString comodin, QWidget *parent)
    : QWidget(parent), m_base(std::move(base)), m_tabla(std::move(tabla)),
      m_comodin(std::move(comodin)), m_modelo(new QStandardItemModel(this)),
      m_vista(new QTableView(this))
{
    // The caption keeps the first letter and lowers the rest: NOMBRE becomes Nombre. A field name
    // needs at least one character for at(0).
    for (const QString &campo : campos)
        m_columnas.push_back({.DataField = campo, .Caption = campo.at(0) + campo.mid(1).toLower()});
    m_vista->setModel(m_modelo);
    setFocusProxy(m_vista);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(m_vista);
    // Needs m_columnas filled, since the SELECT is built from it.
    Refresco();
}

ColumnaGrilla GrillaDeConsulta::Columna(int indice) const
{
    return indice >= 0 && indice < CantidadColumnas() ? m_columnas[std::size_t(indice)]
                                                      : ColumnaGrilla{};
}

void GrillaDeConsulta::setColumna(int indice, const ColumnaGrilla &columna)
{
    // Only the description changes here; a new DataField reaches the rows at the next Refresco.
    if (indice >= 0 && indice < CantidadColumnas())
        m_columnas[std::size_t(indice)] = columna;
}

void GrillaDeConsulta::QuitoColumna(int indice)
{
    if (indice >= 0 && indice < CantidadColumnas())
        m_columnas.erase(m_columnas.begin() + indice);
    // Model columns match m_columnas by position, so the rows are read again. Removing column 0
    // makes the next column the key.
    Refresco();
}

void GrillaDeConsulta::setColumnaActual(int columna)
{
    // A negative current row is raised to 0, so a column can be chosen before a row is.
    m_vista->setCurrentIndex(m_modelo->index(std::max(FilaActual(), 0), columna));
}

QString GrillaDeConsulta::Texto(int fila, int columna) const
{
    // The model gives null for a cell outside its range, which reads as empty text.
    const QStandardItem *item = m_modelo->item(fila, columna);
    return item == nullptr ? QString() : item->text();
}

int GrillaDeConsulta::BuscoPorInicio(const QString &campo, const QString &inicio, int desde)
{
    // The rows are in the order of the first column, the key; the next one after the current
    // key whose field is like the pattern.
    const QString clave = m_columnas.front().DataField;
    // Placeholders can stand only for values, so field and table names are joined into the text
    // and must be valid SQL names.
    const QString sentencia = QStringLiteral("SELECT ") + clave + QStringLiteral(" FROM ") +
                              m_tabla + QStringLiteral(" WHERE ") + campo +
                              QStringLiteral(" LIKE ? AND ") + clave +
                              QStringLiteral(" > ? ORDER BY ") + clave;
    QSqlQuery q(m_base);
    q.prepare(sentencia);
    const QString patron = inicio + m_comodin;
    q.addBindValue(patron);
    q.addBindValue(desde >= 0 ? Texto(desde, 0) : QString());
    // Recorded before exec, so a failing search is listed too.
    sentencias.append(sentencia);
    patrones.append(patron);
    // A search that fails is the test's failure, never a key that is not there.
    if (!q.exec()) {
        ADD_FAILURE() << sentencia.toStdString() << ": " << q.lastError().text().toStdString();
        return -1;
    }
    if (!q.next())
        return -1;
    const QString encontrada = q.value(0).toString();
    // Both sides are the toString form of the key, so they compare as text. A key stored since the
    // last Refresco has no row yet and gives -1.
    for (int fila = 0; fila < CantidadFilas(); ++fila)
        if (Texto(fila, 0) == encontrada)
            return fila;
    return -1;
}

void GrillaDeConsulta::Refresco()
{
    QStringList campos;
    for (const ColumnaGrilla &c : m_columnas)
        campos.append(c.DataField);
    // Cleared before the query, so a failed read leaves no old rows on show.
    m_modelo->clear();
    QSqlQuery q(m_base);
    if (!q.exec(QStringLiteral("SELECT ") + campos.join(QLatin1Char(',')) +
                QStringLiteral(" FROM ") + m_tabla + QStringLiteral(" ORDER BY ") +
                campos.constFirst())) {
        ADD_FAILURE() << "no se pudo leer " << m_tabla.toStdString() << ": "
                      << q.lastError().text().toStdString();
        return;
    }
    while (q.next()) {
        QList<QStandardItem *> fila;
        for (int i = 0; i < campos.size(); ++i)
            fila.append(new QStandardItem(q.value(i).toString()));
        // The model takes ownership of the items.
        m_modelo->appendRow(fila);
    }
}
