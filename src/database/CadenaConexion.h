#pragma once

#include <QList>
#include <QPair>
#include <QString>

// How the connection settings of a connection object become a connection string and provider
// properties, as the data-access layer is given them: the strings that installations write
// into their base ini name providers and ODBC data sources in this form.
namespace CadenaConexion {

struct Datos
{
    QString Provider;
    QString DataSource;
    QString InitialCatalog;
    QString UserID;
    QString Password;
    QString ConnectionString;
    QString SystemMdw;
    QString ComputerName;
};

struct Resultado
{
    QString proveedor; // "MSDASQL" (the ODBC bridge) unless a provider remains
    QString cadena;    // the connection string, empty when there is none
    bool odbc = false; // the string names an ODBC data source
    QList<QPair<QString, QString>> propiedades; // provider properties, in the order set
};

Resultado Armo(const Datos &datos);

// A value as a connection string holds it: between braces (closing braces doubled) when it
// has a character that would end or open an item, so that it can never add items of its own.
QString Valor(const QString &valor);

// The same text with the value of every password item replaced, for anything that is shown
// or written down.
QString SinClave(const QString &cadena);

} // namespace CadenaConexion
