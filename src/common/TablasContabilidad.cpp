/*
 * Describes the accounting tables as data: a name, the columns in order, the columns that identify
 * a row and a last list that stays empty here. Local builders produce these descriptions, and
 * tables with the same layout come from one builder called with different names, so a change to
 * that builder reaches both tables of the pair. Tablas gathers the results once into a static
 * list, and CreoTablasFaltantes passes that list to Esquema with the caller's connection. No SQL
 * is written here, so names, types, widths and column order are what a maintainer edits.
 */
#include "TablasContabilidad.h"

namespace TablasContabilidad {

namespace {

using Esquema::Columna;
using Esquema::De;
using Esquema::Nombres;
using Esquema::Tabla;
using Esquema::Texto;
using Esquema::Tipo;

// The columns that say who made and last changed a row, and when.
void agregoAltaYModificacion(std::vector<Columna> &columnas)
{
    // Appends to the caller's own vector, so the place of the call decides where these four
    // columns fall in the table. The header, centre and account builders call it just before
    // FILLER; the line builder calls it last.
    columnas.push_back(De("FECALTA", Tipo::Fecha));
    columnas.push_back(Texto("USUARIO", 8));
    columnas.push_back(De("FECMODI", Tipo::Fecha));
    columnas.push_back(Texto("USRMODI", 8));
}

// Serves both ASIENTOC and ASIENTTC, which differ in nothing but the name. A column added for one
// of them is therefore added to the other as well.
Tabla cabecera(const char *nombre)
{
    std::vector<Columna> c{
        De("FECHA", Tipo::Fecha), Texto("ASIENTO", 6),         Texto("CODIGO", 2),
        Texto("CASA", 4),         Texto("NUMERO", 8),          Texto("TEXTO", 50),
        Texto("CODTEXT", 3),      Texto("REVERSION", 1),       Texto("REPETICION", 2),
        Texto("ORIGEN", 2),       De("FECHAMOV", Tipo::Fecha), Texto("LETRA", 1),
        Texto("CLTEPROV", 7)};
    agregoAltaYModificacion(c);
    // Pushed after the call above so that FILLER stays the last column, as in the centre and
    // account tables.
    c.push_back(Texto("FILLER", 50));
    // A header is identified by date and number together, so the same ASIENTO can appear again
    // under another FECHA.
    return {QString::fromLatin1(nombre), c, Nombres({"FECHA", "ASIENTO"}), {}};
}

// Serves ASIENTOI and ASIENTTI. FECHA and ASIENTO are declared exactly as in the header builder,
// because a line finds its header through them; a type or width changed in one builder has to
// change in the other.
Tabla renglones(const char *nombre)
{
    std::vector<Columna> c{De("FECHA", Tipo::Fecha),
                           Texto("ASIENTO", 6),
                           De("RNG", Tipo::Entero),
                           Texto("CUENTA", 12),
                           Texto("CCOSTO", 12),
                           Texto("ANEGOC", 12),
                           Texto("CODIGO", 2),
                           Texto("CASA", 4),
                           Texto("NUMERO", 8),
                           Texto("DH", 1),
                           De("IMPLOCAL", Tipo::Doble),
                           De("IMPEXTR", Tipo::Doble),
                           De("IMPSLOCAL", Tipo::Doble),
                           De("IMPSEXTR", Tipo::Doble),
                           De("COTIZACION", Tipo::Doble),
                           Texto("CONCEPTO", 30),
                           Texto("LETRA", 1),
                           De("IMPORTE", Tipo::Doble),
                           De("FECHAMOV", Tipo::Fecha),
                           Texto("SUBDIARIO", 12)};
    // Gives these eight names a Doble column in the order of the list, between SUBDIARIO and
    // FECEMISION. Another amount of the same kind needs just its name here.
    for (const char *impuesto : {"NETOGRAVADO", "NOGRAVADO", "IMPINTERNO", "IVA", "IVANOINS",
                                 "PRECIVA", "PERCIBTOS", "RETIVA"})
        c.push_back(De(impuesto, Tipo::Doble));
    c.push_back(De("FECEMISION", Tipo::Fecha));
    c.push_back(De("TASAIVA", Tipo::Doble));
    c.push_back(De("FAJUSTE", Tipo::Fecha));
    agregoAltaYModificacion(c);
    // The lines of one entry share their FECHA and ASIENTO, and RNG tells them apart, so a number
    // may not repeat within an entry.
    return {QString::fromLatin1(nombre), c, Nombres({"FECHA", "ASIENTO", "RNG"}), {}};
}

// Cost centres and business areas share one layout.
Tabla centros(const char *nombre)
{
    // The code column is called CCOSTO in both tables built here, CCOSTOS and CCOSTO2, so
    // statements on either use the same column names.
    std::vector<Columna> c{
        Texto("CCOSTO", 12),         Texto("NOMBRE", 30),        Texto("CTACONT", 12),
        Texto("CTAPRES", 12),        De("SALDOML", Tipo::Doble), De("SALDOME", Tipo::Doble),
        Texto("IMPUTABLE", 1),       Texto("IMPUTABLEO", 1),     De("SALDOMLP", Tipo::Doble),
        De("SALDOMEP", Tipo::Doble), Texto("CONTCTA", 1),        Texto("CONTCTP", 1)};
    agregoAltaYModificacion(c);
    c.push_back(Texto("FILLER", 50));
    return {QString::fromLatin1(nombre), c, Nombres({"CCOSTO"}), {}};
}

// Takes no name because a single table has this layout, unlike the builders above.
Tabla cuentas()
{
    // NROCUENTA is 12 characters wide, the same as CUENTA in the entry lines and CTACONT in the
    // centres. A wider account number here would not fit in those columns unless they grow too.
    std::vector<Columna> c{
        Texto("NROCUENTA", 12),        Texto("NOMCUENTA", 50),        Texto("CODAJUSTE", 2),
        Texto("EQUIVALEN", 12),        De("SALDOLOCAL", Tipo::Doble), De("SALDOEXTR", Tipo::Doble),
        Texto("IMPUTABLE", 1),         De("SALAJUSANT", Tipo::Doble), De("SALAJUSACT", Tipo::Doble),
        De("SALEJERANT", Tipo::Doble), Texto("NROCTAREI", 12),        Texto("GENCCOSTO", 1),
        Texto("CODMONEDA", 1),         Texto("CCOSTO", 12),           Texto("GENANEGOC", 1),
        Texto("ANEGOC", 12),           Texto("NROCTATRAS", 12),       Texto("COTIZTRAS", 1),
        Texto("CTAPRESUP", 12),        Texto("SUBDIARIO", 12),        Texto("IMPUTABLEO", 1),
        Texto("CTAAJUSTE", 12)};
    agregoAltaYModificacion(c);
    c.push_back(Texto("FILLER", 50));
    return {QStringLiteral("CUENTAS"), c, Nombres({"NROCUENTA"}), {}};
}

} // namespace

// The list is built at the first call and lives until the program ends, so a caller may keep the
// returned reference. It is const because its callers share the one copy.
const std::vector<Tabla> &Tablas()
{
    // TABLASC is written out in place: it has two text columns and lacks the four change-tracking
    // columns that the builders append.
    static const std::vector<Tabla> tablas{cuentas(),
                                           centros("CCOSTOS"),
                                           centros("CCOSTO2"),
                                           {QStringLiteral("TABLASC"),
                                            {Texto("CLAVE", 20), Texto("FUNCION", 100)},
                                            Nombres({"CLAVE"}),
                                            {}},
                                           cabecera("ASIENTOC"),
                                           renglones("ASIENTOI"),
                                           cabecera("ASIENTTC"),
                                           renglones("ASIENTTI")};
    return tablas;
}

void RegistroEmpresa()
{
    Esquema::Registro(
        {{QStringLiteral("IMPUTAC"),
<<<<<<< HEAD
          {Texto("PROVEEDOR", 10), Texto("NROINTERNO", 12), Texto("CODIGO", 2), Texto("RENGLON", 3),
           Texto("IMPUTACION", 12), Texto("CCOSTOS", 12), Texto("ANEGOCIO", 12), Texto("DH", 1),
           De("IMPORTEML", Tipo::Doble), De("IMPORTEME", Tipo::Doble), Texto("CONCEPTO", 50)},
          Nombres({"PROVEEDOR", "NROINTERNO", "CODIGO", "RENGLON"}),
=======
          {texto("PROVEEDOR", 10), texto("NROINTERNO", 12), texto("CODIGO", 2), texto("RENGLON", 3),
           texto("IMPUTACION", 12), texto("CCOSTOS", 12), texto("ANEGOCIO", 12), texto("DH", 1),
           de("IMPORTEML", Tipo::Doble), de("IMPORTEME", Tipo::Doble), texto("CONCEPTO", 50)},
          nombres({"PROVEEDOR", "NROINTERNO", "CODIGO", "RENGLON"}),
          {}},
         // The supplier's accounts that its entries take.
         {QStringLiteral("PROVEEDO"),
          {texto("IMPUTACML", 12), texto("CCOSTOSML", 12), texto("ANEGOCIOML", 12),
           texto("IMPUTACME", 12), texto("CCOSTOSME", 12), texto("ANEGOCIOME", 12),
           texto("IMPUTACRML", 12), texto("CCOSTOSRML", 12), texto("ANEGOCIORML", 12),
           texto("IMPUTACRME", 12), texto("CCOSTOSRME", 12), texto("ANEGOCIORME", 12)},
          {},
          {}},
         // The requisition an order item came from, its allocation and its approvers.
         {QStringLiteral("OCITEMS"),
          {texto("DEPARTAMENTO", 8), texto("NROREQ", 12), texto("ITEMREQ", 4),
           texto("PLANILLA", 12), texto("DESADIC", 1000)},
          {},
          {}},
         {QStringLiteral("REQITEMS"),
          {texto("SECTOR", 20), texto("COMPRADOR", 20), texto("IMPUTACION", 12),
           texto("CCOSTOS", 12), texto("ANEGOCIO", 12)},
          {},
          {}},
         {QStringLiteral("REQPROV"),
          {texto("DEPARTAMENTO", 8), texto("NUMERO", 12), texto("ITEM", 4), texto("PROVEEDOR", 6),
           texto("USRAPROB1", 8), texto("USRAPROB2", 8), texto("USRAPROB3", 8)},
          nombres({"DEPARTAMENTO", "NUMERO", "ITEM", "PROVEEDOR"}),
>>>>>>> conta2
          {}}});
}

// Delegates to the two-argument function of the same name in Esquema and returns its result
// unchanged, so a false here means whatever it means there.
bool CreoTablasFaltantes(clsConexion &cn)
{
    return Esquema::CreoTablasFaltantes(cn, Tablas());
}

} // namespace TablasContabilidad
