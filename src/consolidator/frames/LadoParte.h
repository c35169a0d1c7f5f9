#pragma once

#include <QString>

namespace Consolidador {

// The customer side or the supplier side of the party steps: the master table, its two
// companions with the column that names the party in them, and the words and code structure
// each side shows. The two sides move alike and differ only here.
struct LadoParte
{
    bool clientes;
    QString tabla;        // CLIENTES, PROVEEDO
    QString percepciones; // CLTESPERCEP, PROVPERCEP
    QString correos;      // EMAILSCLTE, EMAILSPROV
    QString columna;      // CLIENTE, PROVEEDOR: the party in the companions
    QString titulo;       // "Clientes", "Proveedores": saves and the listing's title
    QString fase;         // "Generando Clientes"
    QString tipoConsulta; // the lookup kind of the range boxes: "C", "P"
    QString nombre;       // "Clientes", "Proveedores": the windows' names end so
    QString singular;     // "Cliente", "Proveedor": the import's labels and the listing column

    static const LadoParte &Clientes();
    static const LadoParte &Proveedores();

    // The total length of the side's code structure, as the general data give it.
    int LongitudCodigo() const;
};

} // namespace Consolidador
