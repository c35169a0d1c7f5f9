#pragma once

#include <QLatin1String>
#include <QString>

#include <span>

// The layout of the seventeen general-data rows of the coded table ("SI00100" to "SI00114",
// "SI00125", "SI00127"): where each value of the general-data editor lies in FUNCION and how it
// is written. The loader reads the record by the same positions, so that the writer and the
// reader of a row cannot drift apart. Positions are 1-based in a FUNCION of 100 characters.
namespace FilasDatosGenerales {

enum class Codificacion {
    Texto,           // left-aligned, blank-padded, cut at the width
    Marca,           // "S" checked, "N" not
    MarcaInvertida,  // "N" checked, "S" not
    Digito,          // digits "0" to "9", zero-padded to the width
    Letra,           // a one-character option as chosen
    NumeroIzquierda, // plain decimal text, left-aligned
    NumeroDerecha,   // plain decimal text, right-aligned
    CodigoDerecha,   // a code of another family, blank-padded on the left
    Fecha,           // "YYYYMMDD"
    Llave,           // a text whose line breaks are removed, trimmed, left-aligned
    Estructura,      // a code-level structure (rows SI00108 to SI00110)
};

struct Campo
{
    QLatin1String control; // the editor's control, by which the writer is given the value
    int posicion;
    int ancho;
    Codificacion codificacion;
};

struct Fila
{
    QLatin1String clave;
    std::span<const Campo> campos;
};

using enum Codificacion;

// SI00100: company identity.
inline constexpr Campo NombreEmpresa{QLatin1String("TXTNombreEmpresa"), 1, 40, Texto};
inline constexpr Campo Nmod{QLatin1String("TXTNmod"), 61, 4, Texto};
inline constexpr Campo Pais{QLatin1String("IMGBandera"), 70, 1, Letra};
// SI00101.
inline constexpr Campo Direccion{QLatin1String("TXTDireccion"), 1, 35, Texto};
inline constexpr Campo Actividad{QLatin1String("TXTActividad"), 41, 20, Texto};
inline constexpr Campo DominioEmails{QLatin1String("TXTDominioEmails"), 61, 30, Texto};
// SI00102.
inline constexpr Campo Cp{QLatin1String("TXTCp"), 1, 8, Texto};
inline constexpr Campo Localidad{QLatin1String("TXTLocalidad"), 11, 20, Texto};
// SI00103: the province's name and code both come from its list.
inline constexpr Campo Provincia{QLatin1String("COMProvinciaNombre"), 1, 30, Texto};
inline constexpr Campo CodigoProvincia{QLatin1String("COMProvincia"), 31, 2, Texto};
inline constexpr Campo InscAgenteRetIB{QLatin1String("TXTInscAgenteRetIB"), 46, 15, Texto};
inline constexpr Campo InscAgenteRetIBP{QLatin1String("TXTInscAgenteRetIBP"), 66, 15, Texto};
// SI00104.
inline constexpr Campo CodImpuesto{QLatin1String("COMCodImpuesto"), 1, 2, Texto};
inline constexpr Campo Cuit{QLatin1String("TXTCuit"), 3, 15, Texto};
inline constexpr Campo Telefonos{QLatin1String("TXTTelefonos"), 20, 20, Texto};
inline constexpr Campo IngBrutos{QLatin1String("TXTIngBrutos"), 46, 15, Texto};
inline constexpr Campo IngBrutosP{QLatin1String("TXTIngBrutosP"), 66, 15, Texto};
// SI00105.
inline constexpr Campo Firmante{QLatin1String("TXTFirmante"), 1, 40, Texto};
inline constexpr Campo Cargo{QLatin1String("TXTCargo"), 41, 40, Texto};
// SI00106: positions 14, 16 and 17 belong to the import-tables editor.
inline constexpr Campo DecimalPreciosME{QLatin1String("SPNDecimalPreciosME"), 18, 1, Digito};
inline constexpr Campo CalcularRetenciones{QLatin1String("CHKCalcularRetenciones"), 19, 1, Marca};
inline constexpr Campo DecimalComposiciones{QLatin1String("SPNDecimalComposiciones"), 20, 1,
                                            Digito};
inline constexpr Campo DecimalImporte{QLatin1String("SPNDecimalImporte"), 21, 1, Digito};
inline constexpr Campo DecimalPrecios{QLatin1String("SPNDecimalPrecios"), 22, 1, Digito};
inline constexpr Campo DecimalCantidades{QLatin1String("SPNDecimalCantidades"), 23, 1, Digito};
inline constexpr Campo DecimalBultos{QLatin1String("SPNDecimalBultos"), 24, 1, Digito};
inline constexpr Campo FormulasComposiciones{QLatin1String("SPNFormulasComposiciones"), 25, 1,
                                             Digito};
inline constexpr Campo FactNum{QLatin1String("CHKFactNum"), 32, 1, Marca};
inline constexpr Campo ImpProv{QLatin1String("OPTImpProv"), 38, 1, Letra};
inline constexpr Campo StockFact{QLatin1String("OPTStockFact"), 39, 1, Letra};
inline constexpr Campo Credito{QLatin1String("OPTCredito"), 40, 1, Letra};
inline constexpr Campo VariosPPP{QLatin1String("CHKVariosPPP"), 41, 1, Marca};
inline constexpr Campo StockSoloDepositos{QLatin1String("CHKStockSoloDepositos"), 42, 1, Marca};
inline constexpr Campo VariosPre{QLatin1String("CHKVariosPre"), 55, 1, MarcaInvertida};
inline constexpr Campo Sucursal{QLatin1String("TXTSucursal"), 56, 4, Texto};
inline constexpr Campo VariosUnica{QLatin1String("CHKVariosUnica"), 60, 1, Marca};
inline constexpr Campo CCosto{QLatin1String("SPNCCosto"), 61, 1, Digito};
inline constexpr Campo TotalAst{QLatin1String("CHKTotalAst"), 62, 1, Marca};
inline constexpr Campo ANegoc{QLatin1String("SPNANegoc"), 63, 1, Digito};
inline constexpr Campo Autoimpresor{QLatin1String("CHKAutoimpresor"), 65, 1, Marca};
inline constexpr Campo Control{QLatin1String("CHKControl"), 68, 1, Marca};
inline constexpr Campo Audit{QLatin1String("CHKAudit"), 69, 1, Marca};
inline constexpr Campo CentralSucursal{QLatin1String("COMCentralSucursal"), 70, 1, Letra};
inline constexpr Campo DatosAudit{QLatin1String("CHKDatosAudit"), 71, 1, Marca};
inline constexpr Campo FacturaStock{QLatin1String("CHKFacturaStock"), 72, 1, Marca};
inline constexpr Campo DepTotal{QLatin1String("CHKDepTotal"), 73, 1, Marca};
inline constexpr Campo DepSinFecha{QLatin1String("CHKDepSinFecha"), 74, 1, Marca};
inline constexpr Campo HistorialSerie{QLatin1String("CHKHistorialSerie"), 75, 1, Marca};
inline constexpr Campo Comentario{QLatin1String("CHKComentario"), 76, 1, Marca};
inline constexpr Campo Orden{QLatin1String("COMOrden"), 77, 1, Letra};
inline constexpr Campo PrecioUltCpra{QLatin1String("COMPrecioUltCpra"), 78, 1, Letra};
inline constexpr Campo Numeracion{QLatin1String("CHKNumeracion"), 79, 1, Marca};
inline constexpr Campo RCOP{QLatin1String("CHKRCOP"), 80, 1, Marca};
// Positions 81 to 84 are read together as the values balance.
inline constexpr Campo Depositados{QLatin1String("CHKDepositados"), 81, 1, Marca};
inline constexpr Campo Entregados{QLatin1String("CHKEntregados"), 82, 1, Marca};
inline constexpr Campo Entregados48{QLatin1String("CHKEntregados48"), 83, 1, Marca};
inline constexpr Campo FVto{QLatin1String("CHKFVto"), 84, 1, Marca};
inline constexpr Campo Sugerir1{QLatin1String("CHKSugerir1"), 85, 1, Marca};
inline constexpr Campo FacSoloPedidos{QLatin1String("CHKFacSoloPedidos"), 86, 1, Marca};
inline constexpr Campo ValidarCobrador{QLatin1String("CHKValidarCobrador"), 87, 1, Marca};
inline constexpr Campo DomEntrega{QLatin1String("COMDomEntrega"), 88, 1, Letra};
inline constexpr Campo Comodin{QLatin1String("TXTComodin"), 89, 1, Texto};
// SI00107.
inline constexpr Campo RecargoFin{QLatin1String("TXTRecargoFin"), 4, 7, NumeroIzquierda};
inline constexpr Campo MonedaLocal{QLatin1String("TXTMonedaLocal"), 11, 10, Texto};
inline constexpr Campo MonedaExt{QLatin1String("TXTMonedaExt"), 21, 10, Texto};
// "C" (the day's exchange rate) or a factor.
inline constexpr Campo MontoCred{QLatin1String("TXTMontoCred"), 31, 10, NumeroIzquierda};
inline constexpr Campo NCRExt{QLatin1String("COMNCRExt"), 41, 2, Texto};
inline constexpr Campo NDRExt{QLatin1String("COMNDRExt"), 43, 2, Texto};
inline constexpr Campo NCOExt{QLatin1String("COMNCOExt"), 45, 2, Texto};
inline constexpr Campo NDOExt{QLatin1String("COMNDOExt"), 47, 2, Texto};
inline constexpr Campo StockPedidos{QLatin1String("OPTStockPedidos"), 49, 1, Letra};
inline constexpr Campo VariosFact{QLatin1String("CHKVariosFact"), 50, 1, Marca};
inline constexpr Campo IngresaSucursal{QLatin1String("CHKSucursal"), 51, 1, Marca};
inline constexpr Campo OpEmi{QLatin1String("CHKOpEmi"), 52, 1, Marca};
inline constexpr Campo OpCarta{QLatin1String("TXTOpCarta"), 54, 2, Digito};
inline constexpr Campo ValidarRetenciones{QLatin1String("CHKValidarRetenciones"), 71, 1, Marca};
inline constexpr Campo RG2682{QLatin1String("CHKRG2682"), 72, 1, Marca};
inline constexpr Campo SalidaKit{QLatin1String("COMSalidaKit"), 73, 2, CodigoDerecha};
inline constexpr Campo EntradaKit{QLatin1String("COMEntradaKit"), 75, 2, CodigoDerecha};
// SI00108 to SI00110: the whole structure in one value each.
inline constexpr Campo EstructuraArticulos{QLatin1String("EstructuraArticulos"), 1, 49, Estructura};
inline constexpr Campo EstructuraClientes{QLatin1String("EstructuraClientes"), 1, 49, Estructura};
inline constexpr Campo EstructuraProveedores{QLatin1String("EstructuraProveedores"), 1, 49,
                                             Estructura};
// SI00111.
inline constexpr Campo MinimoPerc{QLatin1String("TXTMinimoPerc"), 1, 10, NumeroDerecha};
inline constexpr Campo MinimoIVARG212{QLatin1String("TXTMinimoIVARG212"), 11, 10, NumeroDerecha};
inline constexpr Campo MinimoFACRG615{QLatin1String("TXTMinimoFACRG615"), 21, 10, NumeroDerecha};
inline constexpr Campo URML{QLatin1String("TXTURML"), 31, 10, NumeroDerecha};
inline constexpr Campo RetIVAProporcional{QLatin1String("CHKRetIVAProporcional"), 41, 1, Marca};
inline constexpr Campo FRML{QLatin1String("COMFRML"), 45, 1, Letra};
inline constexpr Campo URME{QLatin1String("TXTURME"), 51, 10, NumeroDerecha};
inline constexpr Campo FRME{QLatin1String("COMFRME"), 65, 1, Letra};
inline constexpr Campo MinimoFACRG1575{QLatin1String("TXTMinimoFACRG1575"), 71, 10, NumeroDerecha};
inline constexpr Campo MinimoRG1769{QLatin1String("TXTMinimoRG1769"), 81, 10, NumeroDerecha};
inline constexpr Campo PorcentajeRG1769{QLatin1String("TXTPorcentajeRG1769"), 91, 5, NumeroDerecha};
// SI00112.
inline constexpr Campo PathImagen{QLatin1String("TXTPathImagen"), 1, 100, Texto};
// SI00113.
inline constexpr Campo NCRLocal{QLatin1String("COMNCRLocal"), 41, 2, Texto};
inline constexpr Campo NDRLocal{QLatin1String("COMNDRLocal"), 43, 2, Texto};
inline constexpr Campo NCOLocal{QLatin1String("COMNCOLocal"), 45, 2, Texto};
inline constexpr Campo NDOLocal{QLatin1String("COMNDOLocal"), 47, 2, Texto};
inline constexpr Campo SolicitaCnfRC{QLatin1String("COMSolicitaCnfRC"), 50, 1, Letra};
inline constexpr Campo SolicitaCnfOP{QLatin1String("COMSolicitaCnfOP"), 51, 1, Letra};
inline constexpr Campo Suc8888OP{QLatin1String("CHKSuc8888OP"), 52, 1, Marca};
inline constexpr Campo MPVNCR{QLatin1String("TXTMPVNCR"), 61, 5, NumeroIzquierda};
inline constexpr Campo MPVNDR{QLatin1String("TXTMPVNDR"), 66, 5, NumeroIzquierda};
inline constexpr Campo MinimoRG1784{QLatin1String("TXTMinimoRG1784"), 81, 10, NumeroDerecha};
inline constexpr Campo PorcentajeRG1784{QLatin1String("TXTPorcentajeRG1784"), 91, 5, NumeroDerecha};
// SI00114.
inline constexpr Campo MinimoFC{QLatin1String("TXTMinimoFC"), 1, 9, NumeroIzquierda};
inline constexpr Campo FechaCierreIVA{QLatin1String("TXTFechaCierreIVA"), 11, 8, Fecha};
inline constexpr Campo CodDoc{QLatin1String("COMCodDoc"), 21, 2, Texto};
// SI00125.
inline constexpr Campo NombreRL{QLatin1String("TXTNombreRL"), 1, 50, Texto};
inline constexpr Campo CUITRL{QLatin1String("TXTCUITRL"), 51, 20, Texto};
inline constexpr Campo Exportador{QLatin1String("CHKExportador"), 71, 1, Marca};
// SI00127.
inline constexpr Campo LlaveDosificacion{QLatin1String("TXTLlave"), 1, 100, Llave};

// The rows in the order the editor writes them.
std::span<const Fila> Filas();

// The field of that control in any row, or nullptr.
const Campo *BuscoCampo(const QString &control);

// The text of the field as the row holds it (a FUNCION shorter than the field reads blank).
QString TextoDe(const QString &funcion, const Campo &campo);

// A number in the rows' plain form: "-" when negative, no thousands marks, "." before the
// decimals, no zero before the point below 1, no trailing zeros (1234.5, .5, -.25, 0).
QString NumeroPlano(double valor);

} // namespace FilasDatosGenerales
