#pragma once

#include <QString>

#include <functional>

// The print of a requisition on the copy rows "SI141RQ1" through the one print run: the header
// and foot with the department, number, comment and observations, one item per row with an
// article (names of its article, supplier, sector, buyer and accounts), "Transporte" between
// sheets of a fixed item area, and everything again after "Impresión Correcta ?" answered No,
// without asking the comment again.
namespace Requerimientos {

class SesionRequerimiento;

// The PDF name of a new requisition's copies: "RQ", the department, "-" and the number.
QString NombreDocumento(const QString &departamento, const QString &numero);

// Prints the requisition loaded in `s` as the window's mode says: saved new ("N") or reprinted
// ("C") at once, saved after a change ("M") only when the user asks ("Desea Reimprimir el
// Comprobante ?."). `pidoComentario` shows the comment dialog on the cleared comment buffer.
// Nothing, and nothing asked, without copy rows.
void ImprimoRequerimiento(const SesionRequerimiento &s, const QString &modo,
                          const std::function<void()> &pidoComentario);

} // namespace Requerimientos
