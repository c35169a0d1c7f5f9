#include "TablasContabilidad.h"

#include "ClsOcitems.h"
#include "ClsReqitems.h"
#include "ClsReqprov.h"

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
    columnas.push_back(De("FECALTA", Tipo::Fecha));
    columnas.push_back(Texto("USUARIO", 8));
    columnas.push_back(De("FECMODI", Tipo::Fecha));
    columnas.push_back(Texto("USRMODI", 8));
}

Tabla cabecera(const char *nombre)
{
    std::vector<Columna> c{
        De("FECHA", Tipo::Fecha), Texto("ASIENTO", 6),         Texto("CODIGO", 2),
        Texto("CASA", 4),         Texto("NUMERO", 8),          Texto("TEXTO", 50),
        Texto("CODTEXT", 3),      Texto("REVERSION", 1),       Texto("REPETICION", 2),
        Texto("ORIGEN", 2),       De("FECHAMOV", Tipo::Fecha), Texto("LETRA", 1),
        Texto("CLTEPROV", 7)};
    agregoAltaYModificacion(c);
    c.push_back(Texto("FILLER", 50));
    return {QString::fromLatin1(nombre), c, Nombres({"FECHA", "ASIENTO"}), {}};
}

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
    for (const char *impuesto : {"NETOGRAVADO", "NOGRAVADO", "IMPINTERNO", "IVA", "IVANOINS",
                                 "PRECIVA", "PERCIBTOS", "RETIVA"})
        c.push_back(De(impuesto, Tipo::Doble));
    c.push_back(De("FECEMISION", Tipo::Fecha));
    c.push_back(De("TASAIVA", Tipo::Doble));
    c.push_back(De("FAJUSTE", Tipo::Fecha));
    agregoAltaYModificacion(c);
    return {QString::fromLatin1(nombre), c, Nombres({"FECHA", "ASIENTO", "RNG"}), {}};
}

// Cost centres and business areas share one layout.
Tabla centros(const char *nombre)
{
    std::vector<Columna> c{
        Texto("CCOSTO", 12),         Texto("NOMBRE", 30),        Texto("CTACONT", 12),
        Texto("CTAPRES", 12),        De("SALDOML", Tipo::Doble), De("SALDOME", Tipo::Doble),
        Texto("IMPUTABLE", 1),       Texto("IMPUTABLEO", 1),     De("SALDOMLP", Tipo::Doble),
        De("SALDOMEP", Tipo::Doble), Texto("CONTCTA", 1),        Texto("CONTCTP", 1)};
    agregoAltaYModificacion(c);
    c.push_back(Texto("FILLER", 50));
    return {QString::fromLatin1(nombre), c, Nombres({"CCOSTO"}), {}};
}

Tabla cuentas()
{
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

const std::vector<Tabla> &Tablas()
{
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

namespace {

void describoEmpresa()
{
    Esquema::Registro(
        {{QStringLiteral("IMPUTAC"),
          {Texto("PROVEEDOR", 7), Texto("NROINTERNO", 12), Texto("CODIGO", 2), Texto("RENGLON", 3),
           Texto("IMPUTACION", 12), Texto("CCOSTOS", 12), Texto("ANEGOCIO", 12), Texto("DH", 1),
           De("IMPORTEML", Tipo::Doble), De("IMPORTEME", Tipo::Doble), Texto("CONCEPTO", 50)},
          Nombres({"PROVEEDOR", "NROINTERNO", "CODIGO", "RENGLON"}),
          {}},
         // The supplier's accounts that its entries take.
         {QStringLiteral("PROVEEDO"),
          {Texto("IMPUTACML", 12), Texto("CCOSTOSML", 12), Texto("ANEGOCIOML", 12),
           Texto("IMPUTACME", 12), Texto("CCOSTOSME", 12), Texto("ANEGOCIOME", 12),
           Texto("IMPUTACRML", 12), Texto("CCOSTOSRML", 12), Texto("ANEGOCIORML", 12),
           Texto("IMPUTACRME", 12), Texto("CCOSTOSRME", 12), Texto("ANEGOCIORME", 12)},
          {},
          {}},
         // The requisition an order item came from, its allocation and its approvers.
         ClsOcitems::Descripcion(),
         ClsReqitems::Descripcion(),
         ClsReqprov::Descripcion()});
}

} // namespace

void RegistroEmpresa()
{
    Esquema::RegistroDiferido(&describoEmpresa);
}

bool CreoTablasFaltantes(clsConexion &cn)
{
    return Esquema::CreoTablasFaltantes(cn, Tablas());
}

} // namespace TablasContabilidad
