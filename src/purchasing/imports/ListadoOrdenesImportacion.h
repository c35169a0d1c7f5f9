#pragma once

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The listing of import order versions: one line per version with its expense total, grouped
// and subtotalled by the key it is ordered by, optionally followed by the version's containers,
// items and expenses, and a summary of the expenses by concept over every version listed.
namespace ListadoOrdenesImportacion {

inline const QString kTitulo = QStringLiteral("Listado Ordenes de Importacion");

struct Pedido
{
    QString desdeNumero, hastaNumero; // as typed
    QDate desdeEmision, hastaEmision;
    QDate desdeVencimiento, hastaVencimiento;
    QString desdeProveedor, hastaProveedor;     // as typed
    QString desdeDespachante, hastaDespachante; // as typed
    QString desdeEstado, hastaEstado;
    QString desdeBanco, hastaBanco;
    QString condicion = QStringLiteral("A"); // "R" received, "N" not received, "A" both
    QString orden = QStringLiteral("N");     // "N", "E", "V", "P", "B", "S", "D"
    int nivel = 4; // up to 2 totals only, 3 the versions, 4 the subtotals too
    bool contenedores = false, articulos = false, gastos = false, resumen = false;
    QString cantidades = QStringLiteral("P"); // "P" ordered, "A" to receive, "R" received
};

// The listing on the opened output, asking `cancelo` before each version; the listing is closed
// (given up when nothing was listed or it was cut short). True when what it printed stands.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoOrdenesImportacion
