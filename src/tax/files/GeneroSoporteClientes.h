#pragma once

#include "SoporteClientes.h"

#include <QString>
#include <QStringList>

#include <memory>

class ArchivosDeSalida;
class ControlSoporte;
class ResumenArchivos;
struct RegistroListado;

// What the customer-side tax files window asks of its type and jurisdiction, and the run of the
// type chosen, apart from the window.
namespace SoporteClientes {

// The types of file, each its text and its code after ";", in the order the window offers them.
const QStringList &TiposDeArchivo();

// The frames a type and jurisdiction leave open.
struct Habilitacion
{
    bool regimen = false;
    bool jurisdiccion = false;
    bool concepto = false; // Chaco's activity concept
};

Habilitacion Habilito(const QString &tipo, const QString &jurisdiccion);

// The jurisdictions offered to a type, each "code;name".
QStringList Jurisdicciones(const QString &tipo);

// The regime proposed when the type changes, and when the jurisdiction changes; nothing when
// a jurisdiction change leaves the typed regime as it is.
QString RegimenDelTipo(const QString &tipo, const QString &jurisdiccion);
std::optional<QString> RegimenDeLaJurisdiccion(const QString &tipo, const QString &jurisdiccion);

// The folder the tax authority's program reads the VAT sales and purchases files (type "A" of
// both sides) from: parameter row "CARPETADGI", else the company folder's "DGI/".
QString CarpetaDGI();

// The control listing of a run of the type on the opened output `listado` (none when null): the
// type's title and column heading, the range and the jurisdiction or the regime on its first
// page.
std::unique_ptr<ControlSoporte> ControlDelTipo(const QString &tipo, const QString &jurisdiccion,
                                               const Pedido &pedido, RegistroListado *listado);

// Writes the type's files (for "P" and "B" the jurisdiction's) of the period's vouchers, read as
// they are written, or of its withholdings; any jurisdiction of type "P" the others do not take
// writes Buenos Aires'.
Resultado GeneroSoporte(const QString &tipo, const QString &jurisdiccion, const Pedido &pedido,
                        ArchivosDeSalida &archivos, ResumenArchivos &resumen, const Avance &avance);

} // namespace SoporteClientes
