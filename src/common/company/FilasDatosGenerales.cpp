#include "FilasDatosGenerales.h"

#include "FormaPlana.h"

#include <QLocale>

#include <array>

namespace FilasDatosGenerales {

namespace {

constexpr Campo kFila00[] = {NombreEmpresa, Nmod, Pais};
constexpr Campo kFila01[] = {Direccion, Actividad, DominioEmails};
constexpr Campo kFila02[] = {Cp, Localidad};
constexpr Campo kFila03[] = {Provincia, CodigoProvincia, InscAgenteRetIB, InscAgenteRetIBP};
constexpr Campo kFila04[] = {CodImpuesto, Cuit, Telefonos, IngBrutos, IngBrutosP};
constexpr Campo kFila05[] = {Firmante, Cargo};
constexpr Campo kFila06[] = {DecimalPreciosME,
                             CalcularRetenciones,
                             DecimalComposiciones,
                             DecimalImporte,
                             DecimalPrecios,
                             DecimalCantidades,
                             DecimalBultos,
                             FormulasComposiciones,
                             FactNum,
                             ImpProv,
                             StockFact,
                             Credito,
                             VariosPPP,
                             StockSoloDepositos,
                             VariosPre,
                             Sucursal,
                             VariosUnica,
                             CCosto,
                             TotalAst,
                             ANegoc,
                             Autoimpresor,
                             Control,
                             Audit,
                             CentralSucursal,
                             DatosAudit,
                             FacturaStock,
                             DepTotal,
                             DepSinFecha,
                             HistorialSerie,
                             Comentario,
                             Orden,
                             PrecioUltCpra,
                             Numeracion,
                             RCOP,
                             Depositados,
                             Entregados,
                             Entregados48,
                             FVto,
                             Sugerir1,
                             FacSoloPedidos,
                             ValidarCobrador,
                             DomEntrega,
                             Comodin};
constexpr Campo kFila07[] = {
    RecargoFin, MonedaLocal,  MonedaExt,  MontoCred,       NCRExt, NDRExt,  NCOExt,
    NDOExt,     StockPedidos, VariosFact, IngresaSucursal, OpEmi,  OpCarta, ValidarRetenciones,
    RG2682,     SalidaKit,    EntradaKit};
constexpr Campo kFila08[] = {EstructuraArticulos};
constexpr Campo kFila09[] = {EstructuraClientes};
constexpr Campo kFila10[] = {EstructuraProveedores};
constexpr Campo kFila11[] = {
    MinimoPerc, MinimoIVARG212, MinimoFACRG615,  URML,         RetIVAProporcional, FRML,
    URME,       FRME,           MinimoFACRG1575, MinimoRG1769, PorcentajeRG1769};
constexpr Campo kFila12[] = {PathImagen};
constexpr Campo kFila13[] = {NCRLocal,      NDRLocal,      NCOLocal,        NDOLocal,
                             SolicitaCnfRC, SolicitaCnfOP, Suc8888OP,       MPVNCR,
                             MPVNDR,        MinimoRG1784,  PorcentajeRG1784};
constexpr Campo kFila14[] = {MinimoFC, FechaCierreIVA, CodDoc};
constexpr Campo kFila25[] = {NombreRL, CUITRL, Exportador};
constexpr Campo kFila27[] = {LlaveDosificacion};

constexpr std::array<Fila, 17> kFilas{{
    {QLatin1String("SI00100"), kFila00},
    {QLatin1String("SI00101"), kFila01},
    {QLatin1String("SI00102"), kFila02},
    {QLatin1String("SI00103"), kFila03},
    {QLatin1String("SI00104"), kFila04},
    {QLatin1String("SI00105"), kFila05},
    {QLatin1String("SI00106"), kFila06},
    {QLatin1String("SI00107"), kFila07},
    {QLatin1String("SI00108"), kFila08},
    {QLatin1String("SI00109"), kFila09},
    {QLatin1String("SI00110"), kFila10},
    {QLatin1String("SI00111"), kFila11},
    {QLatin1String("SI00112"), kFila12},
    {QLatin1String("SI00113"), kFila13},
    {QLatin1String("SI00114"), kFila14},
    {QLatin1String("SI00125"), kFila25},
    {QLatin1String("SI00127"), kFila27},
}};

} // namespace

std::span<const Fila> Filas()
{
    return kFilas;
}

const Campo *BuscoCampo(const QString &control)
{
    for (const Fila &fila : kFilas)
        for (const Campo &campo : fila.campos)
            if (campo.control == control)
                return &campo;
    return nullptr;
}

QString TextoDe(const QString &funcion, const Campo &campo)
{
    return funcion.mid(campo.posicion - 1, campo.ancho)
        .leftJustified(campo.ancho, QLatin1Char(' '));
}

QString NumeroPlano(double valor)
{
    // Up to ten decimals, the most any amount of the rows carries; no exponent.
    QString texto = FormaPlana::SinCerosFinales(QLocale::c().toString(valor, 'f', 10));
    if (texto.startsWith(QLatin1String("0.")))
        texto.remove(0, 1);
    else if (texto.startsWith(QLatin1String("-0.")))
        texto.remove(1, 1);
    return texto;
}

} // namespace FilasDatosGenerales
