#pragma once

#include <QDate>
#include <QString>

#include <optional>

// One item handed by a purchasing window (requisitions, quotations) to its item dialog and back:
// what the dialog shows, and what it leaves when accepted.
struct ItemCompra
{
    QString departamento;
    QDate emision;
    bool restringido = false; // approved: only the description, due date and own codes change
    QString articulo, descripcion, desAdic, presentacion;
    double bultos = 0, cantidad = 0;
    QDate vencimiento;
    QString proveedor, razonSocial, sector, comprador, solicitante;
    QString imputacion, ccostos, anegocio;
    QString bienUso, afe, npi;
    // A line of a request for quotation: its requisition, and the supplier's answer.
    QString numero, condCompra;
    double precio = 0;
    QString entrega; // the date field's text, "DD/MM/YYYY"
    QString moneda;
};

// The checks of an item before the dialog hands it back, apart from any widget.
namespace ControlesItemCompra {

// The description with the AFE's tag (" AFE=" and the code) added, or every tag of that AFE
// taken off with the blank before it, so that taking off undoes adding; nothing for a blank
// AFE.
QString ConAFE(const QString &descripcion, const QString &afe);
QString SinAFE(const QString &descripcion, const QString &afe);

// What the accept asks of the account: none given, found and postable, and whether its lines
// need a cost centre and a business area.
struct Cuenta
{
    bool valida = true;
    QString nombre;
    bool exigeCentro = false, exigeArea = false;
};
Cuenta LeoCuenta(QString &cuenta);

// The item checked in the dialog's order, each refusal after its message (titled `titulo`):
// the control to put the focus on, none when the item may go back. `conAfe` tells that the
// account offers AFE codes to choose from; `bloqueos` are the user's barred operations of "RQ".
// Fills the names read (article, supplier) and clears the cost centre or business area that
// the account does not take.
std::optional<QString> Controlo(ItemCompra &item, bool conAfe, const QString &bloqueos,
                                const QString &titulo);

} // namespace ControlesItemCompra
