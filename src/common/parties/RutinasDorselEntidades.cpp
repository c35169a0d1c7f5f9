/*
 * Turns a typed code into a loaded record through one shared template; the three overloads differ
 * in the record class and in the entity letter handed to the level completion.
 */
#include "RutinasDorselEntidades.h"

#include "ClsArticulo.h"
#include "ClsClientes.h"
#include "ClsProveedo.h"
#include "DatosGenerales.h"

namespace RutinasDorsel {

namespace {

template <class Registro>
bool busco(Registro &registro, QString &codigo, const QString &entidad, bool mensaje)
{
    const QString texto = codigo.trimmed();
    if (texto.isEmpty())
        return false;
    bool hallado = false;
    // Compiled in just for a record class whose Buscar takes the text; for the others the
    // completed code is the first read.
    if constexpr (requires { registro.Buscar(texto); })
        hallado = registro.Buscar(texto);
    if (!hallado) {
        const std::optional<QString> completo =
            RutinasSarvel::CompletoCodigoNiveles(texto, entidad);
        if (!completo)
            return false;
        hallado = registro.Leer(*completo, mensaje);
    }
    // The caller's code is rewritten on success alone, so after a failure it still holds what was
    // typed.
    if (hallado)
        codigo = registro.NUMERO().trimmed();
    return hallado;
}

} // namespace

bool BuscoCodigoEntidad(ClsArticulo &articulo, QString &codigo, bool mensaje)
{
    return busco(articulo, codigo, QStringLiteral("A"), mensaje);
}

bool BuscoCodigoEntidad(ClsClientes &cliente, QString &codigo, bool mensaje)
{
    return busco(cliente, codigo, QStringLiteral("C"), mensaje);
}

bool BuscoCodigoEntidad(ClsProveedo &proveedor, QString &codigo, bool mensaje)
{
    return busco(proveedor, codigo, QStringLiteral("P"), mensaje);
}

} // namespace RutinasDorsel
