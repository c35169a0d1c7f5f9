#pragma once

#include "ConteoDocumentos.h"
#include "PasoImportacion.h"

#include <QString>
#include <QStringList>

class Recordset;

namespace Consolidador {

// Which current account an import brings: the customers' or the suppliers'.
struct LadoCuenta
{
    QString parte;        // the party column: "CLIENTE", "PROVEEDOR"
    QString comprobantes; // the voucher table
    QString libro;        // the application ledger
    QString tasas;
    QString percepciones;
    // The companion a voucher brings besides its rates and perceptions: the customer's
    // receipt its retentions, the supplier's voucher its expense allocations when asked.
    QString otra;
    QString otraTitulo;
    QString maestro;     // the party master
    QString inexistente; // the note of a party the company lacks
    QString ultimaVenta; // the kind ActualizoUltVentaCliProv takes: "C", "P"
    // Kinds whose missing condition is no fault.
    QStringList sinCondicion;
    // The kinds every box admits when all are ticked.
    QStringList tipos;
    QString que;          // the listing's subject
    QString cabecera;     // the listing's column heading
    QStringList columnas; // the spreadsheet's column titles
    int celdaTotales = 0;

    static const LadoCuenta &Clientes();
    static const LadoCuenta &Proveedores();
    // The tables the import reads, verified before the first voucher.
    QStringList Tablas() const;
};

// A current-account import: each intermediate voucher of an admitted kind that passes its
// checks is added to the company with its rates, perceptions, its side's other companion and
// ledger rows, and the balance of every head those rows touch is rebuilt. One voucher is one
// transaction of the company: the heads are locked first, in key order, and the duplicate check
// runs inside it, so a voucher arrives whole or not at all and is counted once committed.
class ActualizacionCuenta final : public ConteoDocumentos
{
public:
    explicit ActualizacionCuenta(const LadoCuenta &lado = LadoCuenta::Clientes());

    // The voucher kinds the ticked boxes admit.
    QStringList Tipos;
    // Suppliers: whether the expense allocations come with their vouchers.
    bool Imputaciones = true;

    PasoImportacion::Paso Paso();

    // The voucher's note: empty when it was added (or its kind is not admitted), else why it
    // was left out.
    QString Importo(const Recordset &fila, bool &detengo);

    // The listing's column heading, and a note's line: the party padded or cut to 7, the
    // internal number to 12 and the code to 2, each followed by a blank, then the note; its
    // cells the party, the number, the code and the note.
    QString Cabecera() const { return m_lado.cabecera; }
    QString LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas) const;

private:
    const LadoCuenta &m_lado;
};

} // namespace Consolidador
