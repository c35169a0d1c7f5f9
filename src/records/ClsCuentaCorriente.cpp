#include "ClsCuentaCorriente.h"

#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

enum class Lado { Cliente, Proveedor };

QString parte(Lado lado)
{
    return lado == Lado::Cliente ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR");
}

void textos(std::vector<Campo> &c, std::initializer_list<std::pair<const char *, int>> lista)
{
    for (const auto &[nombre, largo] : lista)
        c.push_back({QString::fromLatin1(nombre), T::Texto, largo});
}

void fechas(std::vector<Campo> &c, std::initializer_list<const char *> lista)
{
    for (const char *nombre : lista)
        c.push_back({QString::fromLatin1(nombre), T::Fecha});
}

// Every amount held in local and in foreign currency.
void importes(std::vector<Campo> &c, std::initializer_list<const char *> lista)
{
    for (const char *nombre : lista)
        for (const char *moneda : {"ML", "ME"})
            c.push_back({QString::fromLatin1(nombre) + QString::fromLatin1(moneda), T::Doble});
}

std::vector<Campo> camposComprobante(Lado lado)
{
    std::vector<Campo> c{{parte(lado), T::Texto, 15, true},
                         {QStringLiteral("NROINTERNO"), T::Texto, 12, true},
                         {QStringLiteral("CODIGO"), T::Texto, 2, true}};
    textos(c, {{"NROREAL", 12},
               {"REFERENCIA", 30},
               {"LETRA", 1},
               {"RAZSOCIAL", 60},
               {"CUIT", 15},
               {"OPERACION", 2},
               {"REMITO", 12},
               {"DESPACHO", 16},
               {"USOINTERNO", 14},
               {"CONCEPTO", 60},
               {"FISCAL", 1},
               {"MONEDAIMP", 1},
               {"MONEDAORIG", 1},
               {"IMPUTACION", 12},
               {"CCOSTOS", 12},
               {"ANEGOCIO", 12}});
    fechas(c, {"FECEMISION", "FECVENC", "FECANULACION"});
    c.push_back({QStringLiteral("SIGNO"), T::Doble});
    c.push_back({QStringLiteral("SIGNOSALDO"), T::Doble});
    c.push_back({QStringLiteral("COTIZACION"), T::Doble});
    importes(c, {"GRAVT1", "NOGRAVT1", "IVAT1", "IVANOIT1", "PERCIB", "PERCIVA", "IMPINT", "TOTAL",
                 "RECFIN", "DESCART", "BONIFIC"});
    if (lado == Lado::Cliente) {
        textos(c, {{"VENDEDOR", 3},
                   {"INGBRT", 15},
                   {"IMPUESTO", 3},
                   {"PEDIDO", 12},
                   {"NROREALCLI", 15},
                   {"TIPOEXPORTACION", 1},
                   {"INCOTERMS", 3},
                   {"CONDCOMPRA", 3},
                   {"CAI", 14}});
        fechas(c, {"FECENTREGA", "FECLIQCOM"});
        importes(c, {"COMISION"});
    } else {
        textos(c, {{"CODRETGAN", 3},
                   {"ORDENCPRA", 12},
                   {"ORIGEN", 3},
                   {"ADUANA", 3},
                   {"DESTINACION", 4},
                   {"ANIODESP", 4},
                   {"CLASIFICACION", 1}});
        fechas(c, {"FECCONTAB", "FECHADESP", "FECSUB"});
        importes(c, {"PERCADU", "GRAVGAN", "PERCVA", "PERCOTR"});
    }
    return c;
}

std::vector<Campo> camposCuenta(Lado lado)
{
    std::vector<Campo> c{{parte(lado), T::Texto, 15, true},
                         {QStringLiteral("CABEZA"), T::Texto, 12, true},
                         {QStringLiteral("CODCABEZA"), T::Texto, 2, true},
                         {QStringLiteral("APLICADO"), T::Texto, 12, true},
                         {QStringLiteral("CODAPLICAD"), T::Texto, 2, true}};
    textos(c, {{"NROINTERNO", 12},
               {"NROREAL", 12},
               {"LETRA", 1},
               {"RAZSOCIAL", 60},
               {"USOINTERNO", 14},
               {"REFERENCIA", 30},
               {"MONEDAORIG", 1}});
    fechas(c, {"FECEMISION", "FECVENC", "FECANULACION"});
    for (const char *numero : {"SIGNO", "SIGNOSALDO", "COTIZACION"})
        c.push_back({QString::fromLatin1(numero), T::Doble});
    importes(c, {"TOTAL", "SALDO"});
    if (lado == Lado::Cliente)
        textos(c, {{"VENDEDOR", 3}, {"NROREALCLI", 15}});
    else
        fechas(c, {"FECCONTAB"});
    return c;
}

// Constant-initialised: test programs register the tables while statics are still being built.
constexpr QLatin1StringView kCtaclicomp("CTACLICOMP");
constexpr QLatin1StringView kCtaprocomp("CTAPROCOMP");
constexpr QLatin1StringView kCtacli("CTACLI");
constexpr QLatin1StringView kCtapro("CTAPRO");

} // namespace

ClsCtaclicomp::ClsCtaclicomp()
    : RegistroBase(kCtaclicomp, QStringLiteral("Comprobante"),
                   DescripcionTabla::Columnas(camposComprobante(Lado::Cliente)))
{
}

Esquema::Tabla ClsCtaclicomp::Descripcion()
{
    // A seller's deletion asks whether any voucher names the seller.
    return DescripcionTabla::Tabla(kCtaclicomp, camposComprobante(Lado::Cliente), false,
                                   {{QStringLiteral("VENDEDOR")}});
}

bool ClsCtaclicomp::Leer(const QString &IDCliente, const QString &IDNroInterno,
                         const QString &IDCodigo, bool MensajeInexistente, const QString &Clausula)
{
    return LeerPorClave({IDCliente, IDNroInterno, IDCodigo}, MensajeInexistente, Clausula);
}

bool ClsCtaclicomp::Existe(const QString &IDCliente, const QString &IDNroInterno,
                           const QString &IDCodigo, bool MensajeExistente)
{
    return ExistePorClave({IDCliente, IDNroInterno, IDCodigo}, MensajeExistente);
}

ClsCtaprocomp::ClsCtaprocomp()
    : RegistroBase(kCtaprocomp, QStringLiteral("Comprobante"),
                   DescripcionTabla::Columnas(camposComprobante(Lado::Proveedor)))
{
}

Esquema::Tabla ClsCtaprocomp::Descripcion()
{
    return DescripcionTabla::Tabla(kCtaprocomp, camposComprobante(Lado::Proveedor), false);
}

bool ClsCtaprocomp::Existe(const QString &IDProveedor, const QString &IDNroInterno,
                           const QString &IDCodigo, bool MensajeExistente)
{
    return ExistePorClave({IDProveedor, IDNroInterno, IDCodigo}, MensajeExistente);
}

ClsCtacli::ClsCtacli()
    : RegistroBase(kCtacli, QStringLiteral("Aplicación"),
                   DescripcionTabla::Columnas(camposCuenta(Lado::Cliente)))
{
}

Esquema::Tabla ClsCtacli::Descripcion()
{
    return DescripcionTabla::Tabla(kCtacli, camposCuenta(Lado::Cliente), false);
}

ClsCtapro::ClsCtapro()
    : RegistroBase(kCtapro, QStringLiteral("Aplicación"),
                   DescripcionTabla::Columnas(camposCuenta(Lado::Proveedor)))
{
}

Esquema::Tabla ClsCtapro::Descripcion()
{
    return DescripcionTabla::Tabla(kCtapro, camposCuenta(Lado::Proveedor), false);
}
