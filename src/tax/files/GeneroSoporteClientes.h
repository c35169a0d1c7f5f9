#pragma once

#include "SoporteClientes.h"

#include <QString>
#include <QStringList>

class ArchivosDeSalida;
class ResumenArchivos;

// What the customer-side tax files window asks of its type and jurisdiction, and the run of the
// type chosen, apart from the window.
namespace SoporteClientes {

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

// Reads the period's vouchers or withholdings and writes the type's files (for "P" and "B" the
// jurisdiction's); any jurisdiction of type "P" the others do not take writes Buenos Aires'.
Resultado GeneroSoporte(const QString &tipo, const QString &jurisdiccion, const Pedido &pedido,
                        ArchivosDeSalida &archivos, ResumenArchivos &resumen, const Avance &avance);

} // namespace SoporteClientes
