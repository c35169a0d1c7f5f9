/*
 * Describes a set of master and document tables, with columns, widths and keys, and hands them to
 * the schema module. Registro passes only a function pointer, and the descriptions are built when
 * the schema module calls it.
 */
#include "TablasConsulta.h"

#include "Esquema.h"

namespace TablasConsulta {

namespace {

void describo()
{
    using Esquema::Columna;
    using Esquema::De;
    using Esquema::Texto;
    using Esquema::Tipo;
    // A flag is a text column one character wide.
    const auto marca = [](const char *nombre) { return Texto(nombre, 1); };
    // Covers the tables whose fourth Tabla member stays empty; RCAITEMS needs a value there and is
    // therefore written out in full below.
    const auto tabla = [](const char *nombre, std::vector<Columna> columnas,
                          std::initializer_list<const char *> clave) {
        return Esquema::Tabla{
            QString::fromLatin1(nombre), std::move(columnas), Esquema::Nombres(clave), {}};
    };
    // Key order matters to whoever reads these rows. NOTAPEDIDO is keyed by supplier and then
    // number, so two suppliers may use the same number. MANIFI extends the CLIENTE and NROREQ key
    // of MANIFC with ITEM, which lets one manifest have many lines. Article codes are 20 wide in
    // ARTICULO, MANIFI and RCAITEMS alike; change those widths together, or a code that fits in
    // one table will not fit in another.
    Esquema::Registro({
        tabla("ARTICULO",
              {Texto("NUMERO", 20), Texto("DESCRIP", 50), Texto("AGRUPMIEN", 20),
               Texto("EQUIVALENC", 20), Texto("MARCA", 4), Texto("PRESVENTA", 2),
               Texto("PRESCOMPRA", 2), De("FECINHAB", Tipo::Fecha), marca("DESPACHO"),
               marca("PARTIDA"), marca("NROSERIE"), marca("INVENTARIO"), marca("FACTURABLE"),
               marca("MODIFDESCR")},
              {"NUMERO"}),
        tabla("PROVEEDO",
              {Texto("NUMERO", 7), Texto("RAZONSOC", 50), Texto("DIRECCION", 40),
               Texto("LOCALIDAD", 30), Texto("CODPOSTAL", 8), Texto("PROVINCIA", 2),
               Texto("CUIT", 15), Texto("AGRUPA", 10), Texto("AUXILIAR1", 50)},
              {"NUMERO"}),
        tabla("NOTAPEDIDO",
              {Texto("NUMERO", 12), De("FECHAEMISION", Tipo::Fecha),
               De("FECHAVENCIMIENTO", Tipo::Fecha), De("CANTIDAD", Tipo::Doble),
               De("PRECIO", Tipo::Doble), De("IMPORTE", Tipo::Doble), De("SALDO", Tipo::Doble),
               marca("ESTADO"), Texto("AREA", 10), Texto("NOMBRE", 40), Texto("PROVEEDOR", 10),
               Texto("MONEDAORIG", 1), Texto("IMPUTACION", 12), Texto("COSTOS", 12)},
              {"PROVEEDOR", "NUMERO"}),
        tabla("MANIFC",
              {Texto("MANIFIESTO", 12), Texto("TIPOMANIF", 2), Texto("CLIENTE", 10),
               Texto("RAZONSOC", 50), Texto("NROREQ", 12)},
              {"CLIENTE", "NROREQ"}),
        tabla("MANIFI",
              {Texto("CLIENTE", 10), Texto("NROREQ", 12), De("ITEM", Tipo::Entero),
               Texto("ARTICULO", 20), De("CANTFRE", Tipo::Doble), De("BULTFRE", Tipo::Doble),
               marca("PROCESADO"), Texto("REMITO", 13), De("FECHAREM", Tipo::Fecha),
               Texto("CLIENTEREM", 10), Texto("RAZONSOCREM", 50), Texto("NROCERT", 12)},
              {"CLIENTE", "NROREQ", "ITEM"}),
        tabla("CONTRATOS",
              {Texto("NUMERO", 10), Texto("DESCRIPCION", 50), Texto("CLIENTE", 10),
               Texto("RAZONSOCIAL", 50)},
              {"NUMERO"}),
        // The articles each buyer buys (buyers who buy every article need no rows), which the
        // buyers' code list reads.
        Esquema::Tabla{QStringLiteral("RCAITEMS"),
                       {Texto("COMPRADOR", 8), Texto("ARTICULO", 20)},
                       {QStringLiteral("COMPRADOR"), QStringLiteral("ARTICULO")},
                       {{QStringLiteral("ARTICULO")}}},
    });
}

} // namespace

void Registro()
{
    // The function is passed, not called, so registering costs almost nothing at this point.
    Esquema::RegistroDiferido(&describo);
}

} // namespace TablasConsulta
