#include "TablasContabilidad.h"

namespace TablasContabilidad {

namespace {

using Esquema::Columna;
using Esquema::Tabla;
using Esquema::Tipo;

Columna texto(const char *nombre, int largo)
{
    return Columna{QString::fromLatin1(nombre), Tipo::Texto, largo, {}, false};
}

Columna de(const char *nombre, Tipo tipo)
{
    return Columna{QString::fromLatin1(nombre), tipo, 0, {}, false};
}

QStringList nombres(std::initializer_list<const char *> lista)
{
    QStringList salida;
    for (const char *n : lista)
        salida << QString::fromLatin1(n);
    return salida;
}

// The columns that say who made and last changed a row, and when.
void agregoAltaYModificacion(std::vector<Columna> &columnas)
{
    columnas.push_back(de("FECALTA", Tipo::Fecha));
    columnas.push_back(texto("USUARIO", 8));
    columnas.push_back(de("FECMODI", Tipo::Fecha));
    columnas.push_back(texto("USRMODI", 8));
}

Tabla cabecera(const char *nombre)
{
    std::vector<Columna> c{
        de("FECHA", Tipo::Fecha), texto("ASIENTO", 6),         texto("CODIGO", 2),
        texto("CASA", 4),         texto("NUMERO", 8),          texto("TEXTO", 50),
        texto("CODTEXT", 3),      texto("REVERSION", 1),       texto("REPETICION", 2),
        texto("ORIGEN", 2),       de("FECHAMOV", Tipo::Fecha), texto("LETRA", 1),
        texto("CLTEPROV", 7)};
    agregoAltaYModificacion(c);
    c.push_back(texto("FILLER", 50));
    return {QString::fromLatin1(nombre), c, nombres({"FECHA", "ASIENTO"}), {}};
}

Tabla renglones(const char *nombre)
{
    std::vector<Columna> c{de("FECHA", Tipo::Fecha),
                           texto("ASIENTO", 6),
                           de("RNG", Tipo::Entero),
                           texto("CUENTA", 12),
                           texto("CCOSTO", 12),
                           texto("ANEGOC", 12),
                           texto("CODIGO", 2),
                           texto("CASA", 4),
                           texto("NUMERO", 8),
                           texto("DH", 1),
                           de("IMPLOCAL", Tipo::Doble),
                           de("IMPEXTR", Tipo::Doble),
                           de("IMPSLOCAL", Tipo::Doble),
                           de("IMPSEXTR", Tipo::Doble),
                           de("COTIZACION", Tipo::Doble),
                           texto("CONCEPTO", 30),
                           texto("LETRA", 1),
                           de("IMPORTE", Tipo::Doble),
                           de("FECHAMOV", Tipo::Fecha),
                           texto("SUBDIARIO", 12)};
    for (const char *impuesto : {"NETOGRAVADO", "NOGRAVADO", "IMPINTERNO", "IVA", "IVANOINS",
                                 "PRECIVA", "PERCIBTOS", "RETIVA"})
        c.push_back(de(impuesto, Tipo::Doble));
    c.push_back(de("FECEMISION", Tipo::Fecha));
    c.push_back(de("TASAIVA", Tipo::Doble));
    c.push_back(de("FAJUSTE", Tipo::Fecha));
    agregoAltaYModificacion(c);
    return {QString::fromLatin1(nombre), c, nombres({"FECHA", "ASIENTO", "RNG"}), {}};
}

// Cost centres and business areas share one layout.
Tabla centros(const char *nombre)
{
    std::vector<Columna> c{
        texto("CCOSTO", 12),         texto("NOMBRE", 30),        texto("CTACONT", 12),
        texto("CTAPRES", 12),        de("SALDOML", Tipo::Doble), de("SALDOME", Tipo::Doble),
        texto("IMPUTABLE", 1),       texto("IMPUTABLEO", 1),     de("SALDOMLP", Tipo::Doble),
        de("SALDOMEP", Tipo::Doble), texto("CONTCTA", 1),        texto("CONTCTP", 1)};
    agregoAltaYModificacion(c);
    c.push_back(texto("FILLER", 50));
    return {QString::fromLatin1(nombre), c, nombres({"CCOSTO"}), {}};
}

Tabla cuentas()
{
    std::vector<Columna> c{
        texto("NROCUENTA", 12),        texto("NOMCUENTA", 50),        texto("CODAJUSTE", 2),
        texto("EQUIVALEN", 12),        de("SALDOLOCAL", Tipo::Doble), de("SALDOEXTR", Tipo::Doble),
        texto("IMPUTABLE", 1),         de("SALAJUSANT", Tipo::Doble), de("SALAJUSACT", Tipo::Doble),
        de("SALEJERANT", Tipo::Doble), texto("NROCTAREI", 12),        texto("GENCCOSTO", 1),
        texto("CODMONEDA", 1),         texto("CCOSTO", 12),           texto("GENANEGOC", 1),
        texto("ANEGOC", 12),           texto("NROCTATRAS", 12),       texto("COTIZTRAS", 1),
        texto("CTAPRESUP", 12),        texto("SUBDIARIO", 12),        texto("IMPUTABLEO", 1),
        texto("CTAAJUSTE", 12)};
    agregoAltaYModificacion(c);
    c.push_back(texto("FILLER", 50));
    return {QStringLiteral("CUENTAS"), c, nombres({"NROCUENTA"}), {}};
}

} // namespace

const std::vector<Tabla> &Tablas()
{
    static const std::vector<Tabla> tablas{cuentas(),
                                           centros("CCOSTOS"),
                                           centros("CCOSTO2"),
                                           {QStringLiteral("TABLASC"),
                                            {texto("CLAVE", 20), texto("FUNCION", 100)},
                                            nombres({"CLAVE"}),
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
          {}}});
}

bool CreoTablasFaltantes(clsConexion &cn)
{
    return Esquema::CreoTablasFaltantes(cn, Tablas());
}

} // namespace TablasContabilidad
