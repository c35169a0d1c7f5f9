#pragma once

#include <QString>

#include <functional>

class ArregloLineas;
class GrillaArreglo;
class QModelIndex;
class QObject;

// The e-mail and jurisdiction grids that the customer and supplier master windows show alike:
// the e-mail addresses by kind, and the jurisdictions of the gross-income perceptions with their
// mark, rate, coefficient and situation.
namespace GrillasDeParte {

// Each grid's columns over its array: the kinds of mail of the side ("C", "P"); the
// jurisdictions of the coded table with their situations. Only what the user edits in them
// raises their change flags (`mailsEditados`, `provinciasEditadas`, which totals the
// jurisdictions again); a double click on an address of the enabled e-mail grid puts there the
// address of the window's e-mail field (`email`). `contexto` is the window.
void Preparo(QObject &contexto, const QString &tipo, GrillaArreglo &grillaMails,
             ArregloLineas &mails, bool &mailsEditados, GrillaArreglo &grillaProvincias,
             ArregloLineas &provincias, bool &provinciasEditadas, std::function<QString()> email);
// Every jurisdiction's mark, rate, coefficient and situation cleared, as a new party starts;
// the grid is not refreshed.
void VacioJurisdicciones(ArregloLineas &provincias);
// The jurisdictions cleared and totalled, and the six e-mail rows emptied, both grids shown
// again.
void Vacio(GrillaArreglo &grillaMails, ArregloLineas &mails, GrillaArreglo &grillaProvincias,
           ArregloLineas &provincias);
// Space on a jurisdiction's row: its mark on or off, the grid shown and totalled again on the
// same cell.
void CambioMarca(GrillaArreglo &grillaProvincias, ArregloLineas &provincias,
                 const QModelIndex &actual);

} // namespace GrillasDeParte
