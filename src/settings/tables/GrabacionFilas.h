#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The writes of one entry that spans several rows of the coded table, made all or none.
namespace GrabacionFilas {

struct Fila
{
    QString operacion; // "I", "U", "D", or "L" for every row that begins with the key
    QString clave;
    QString funcion;      // written right-trimmed
    QStringList alfa{};   // ALFA01 onwards
    QList<double> nume{}; // NUME01 onwards
};

// "I" when the stored text is empty (no row), else "U".
QString OperacionPara(const QString &almacenada);

// Writes the rows in order in one transaction. When one is refused every row stays as it
// was and `aviso` is shown under `titulo` (the writer has already said why it failed).
bool Grabo(const QList<Fila> &filas, const QString &titulo, const QString &aviso);

} // namespace GrabacionFilas
