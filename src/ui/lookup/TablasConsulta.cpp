#include "TablasConsulta.h"

#include "Esquema.h"

namespace TablasConsulta {

void Registro()
{
    using Esquema::Columna;
    using Esquema::Tipo;
    const auto texto = [](const char *nombre, int largo) {
        return Columna{QString::fromLatin1(nombre), Tipo::Texto, largo, {}, false};
    };
    const auto de = [](const char *nombre, Tipo tipo) {
        return Columna{QString::fromLatin1(nombre), tipo, 0, {}, false};
    };
    const auto marca = [&texto](const char *nombre) { return texto(nombre, 1); };
    const auto tabla = [](const char *nombre, std::vector<Columna> columnas,
                          std::initializer_list<const char *> clave) {
        QStringList c;
        for (const char *k : clave)
            c << QString::fromLatin1(k);
        return Esquema::Tabla{QString::fromLatin1(nombre), std::move(columnas), c, {}};
    };
    Esquema::Registro({
        tabla("ARTICULO",
              {texto("NUMERO", 20), texto("DESCRIP", 50), texto("AGRUPMIEN", 10),
               texto("EQUIVALENC", 20), texto("MARCA", 10), texto("PRESVENTA", 10),
               texto("PRESCOMPRA", 10), de("FECINHAB", Tipo::Fecha), marca("DESPACHO"),
               marca("PARTIDA"), marca("NROSERIE"), marca("INVENTARIO"), marca("FACTURABLE"),
               marca("MODIFDESCR")},
              {"NUMERO"}),
        tabla("PROVEEDO",
              {texto("NUMERO", 10), texto("RAZONSOC", 50), texto("DIRECCION", 40),
               texto("LOCALIDAD", 30), texto("CODPOSTAL", 8), texto("PROVINCIA", 2),
               texto("CUIT", 15), texto("AGRUPA", 10), texto("AUXILIAR1", 20)},
              {"NUMERO"}),
        tabla("NOTAPEDIDO",
              {texto("NUMERO", 12), de("FECHAEMISION", Tipo::Fecha),
               de("FECHAVENCIMIENTO", Tipo::Fecha), de("CANTIDAD", Tipo::Doble),
               de("PRECIO", Tipo::Doble), de("IMPORTE", Tipo::Doble), de("SALDO", Tipo::Doble),
               marca("ESTADO"), texto("AREA", 10), texto("NOMBRE", 40), texto("PROVEEDOR", 10),
               texto("MONEDAORIG", 1)},
              {"PROVEEDOR", "NUMERO"}),
        tabla("COMPOSIC", {texto("PRODUCTO", 20), texto("COMPONENTE", 20)},
              {"PRODUCTO", "COMPONENTE"}),
        tabla("MANIFC",
              {texto("MANIFIESTO", 12), texto("TIPOMANIF", 2), texto("CLIENTE", 10),
               texto("RAZONSOC", 50), texto("NROREQ", 12)},
              {"CLIENTE", "NROREQ"}),
        tabla("MANIFI",
              {texto("CLIENTE", 10), texto("NROREQ", 12), de("ITEM", Tipo::Entero),
               texto("ARTICULO", 20), de("CANTFRE", Tipo::Doble), de("BULTFRE", Tipo::Doble),
               marca("PROCESADO"), texto("REMITO", 13), de("FECHAREM", Tipo::Fecha),
               texto("CLIENTEREM", 10), texto("RAZONSOCREM", 50), texto("NROCERT", 12)},
              {"CLIENTE", "NROREQ", "ITEM"}),
        tabla("CONTRATOS",
              {texto("NUMERO", 10), texto("DESCRIPCION", 50), texto("CLIENTE", 10),
               texto("RAZONSOCIAL", 50)},
              {"NUMERO"}),
        tabla("SERVICIO", {texto("CLIENTE", 10), texto("SERVICIO", 10)}, {"CLIENTE", "SERVICIO"}),
        // The articles each buyer buys (buyers who buy every article need no rows), which the
        // buyers' code list reads.
        Esquema::Tabla{QStringLiteral("RCAITEMS"),
                       {texto("COMPRADOR", 8), texto("ARTICULO", 20)},
                       {QStringLiteral("COMPRADOR"), QStringLiteral("ARTICULO")},
                       {{QStringLiteral("ARTICULO")}}},
    });
}

} // namespace TablasConsulta
