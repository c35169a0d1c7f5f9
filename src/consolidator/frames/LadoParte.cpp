/*
 * Holds one constant description per side, handed out by reference, while the code length is
 * worked out again on each call from the general data instead of being stored with the side.
 */
#include "LadoParte.h"

#include "DatosGenerales.h"

namespace Consolidador {

const LadoParte &LadoParte::Clientes()
{
    // The values fill the struct by position, in the order its fields are declared; nearly all are
    // QString, so two swapped texts would still compile. Built on the first call and kept until
    // the program ends, so the reference stays valid.
    static const LadoParte lado{true,
                                QStringLiteral("CLIENTES"),
                                QStringLiteral("CLTESPERCEP"),
                                QStringLiteral("EMAILSCLTE"),
                                QStringLiteral("CLIENTE"),
                                QStringLiteral("Clientes"),
                                QStringLiteral("Generando Clientes"),
                                QStringLiteral("C"),
                                QStringLiteral("Clientes"),
                                QStringLiteral("Cliente")};
    return lado;
}

const LadoParte &LadoParte::Proveedores()
{
    // The leading false is what makes LongitudCodigo take the suppliers' structure.
    static const LadoParte lado{false,
                                QStringLiteral("PROVEEDO"),
                                QStringLiteral("PROVPERCEP"),
                                QStringLiteral("EMAILSPROV"),
                                QStringLiteral("PROVEEDOR"),
                                QStringLiteral("Proveedores"),
                                QStringLiteral("Generando Proveedores"),
                                QStringLiteral("P"),
                                QStringLiteral("Proveedores"),
                                QStringLiteral("Proveedor")};
    return lado;
}

int LadoParte::LongitudCodigo() const
{
    // The length is not returned here but read from LongitudNiveles, which lives outside this
    // object, so this call must come right before that read.
    RutinasSarvel::LeoEstructuraNiveles(clientes ? DatosGenerales.EstructuraClientes
                                                 : DatosGenerales.EstructuraProveedores);
    return LongitudNiveles;
}

} // namespace Consolidador
