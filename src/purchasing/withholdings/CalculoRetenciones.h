#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

// What a payment order withholds from its supplier, computed in memory every time what the
// order pays changes, from one snapshot of the order: its header, the vouchers it pays with
// their supplier-account rows, the supplier's flags and factors, the regime rows of the voucher
// codes and jurisdictions, the general data's settings and the accumulations of the month and of
// the year read once when the header is confirmed. Nothing is written: the recording of a
// definitive order and the certificates read the result.
//
// The database is reached only through FuenteRetenciones: the register rows already recorded,
// the month's and the year's sums and the other transitory orders. The window hands in bound
// queries; the tests, a table.
namespace CalculoRetenciones {

// The construction withholding under R.G. 2682/09: from 400000 paid in the year, 1.2 % of the
// engineering base and 2.5 % of the architecture base.
inline constexpr double kTopeAnualConstruccion = 400000;
inline constexpr double kTasaIngenieria = 0.012;
inline constexpr double kTasaArquitectura = 0.025;
// A non-taxable minimum from this amount on means the income-tax regime never withholds.
inline constexpr double kSinRetencion = 9999999;
inline constexpr int kJurisdicciones = 6;
// The scales: up to seven income-tax steps and five gross-income steps; element 0 is 0.
inline constexpr int kPasosGanancias = 8;
inline constexpr int kPasosIIBB = 6;

inline const QString kEnCuenta = QStringLiteral("000000000000");

// The withholding kinds of the register.
namespace Tipo {
inline const QString Ganancias = QStringLiteral("G");
inline const QString IVA = QStringLiteral("I");
inline const QString IngresosBrutos = QStringLiteral("B");
inline const QString Construccion = QStringLiteral("S");
inline const QString Eventual = QStringLiteral("N");
inline const QString Limpieza = QStringLiteral("L");
inline const QString Seguridad = QStringLiteral("D");
inline const QString Contribuciones = QStringLiteral("T");
inline const QString Cereales = QStringLiteral("Z");
} // namespace Tipo

// One supplier voucher as the supplier account holds it (CTAPROCOMP), with the kind of its
// voucher code and whether its purchase condition is a cash one.
struct ComprobanteCuenta
{
    double GRAVT1ML = 0, GRAVGANML = 0, NOGRAVT1ML = 0, IVAT1ML = 0, TOTALML = 0, TOTALME = 0;
    double SIGNO = 1;
    double RETSERV = 0, RETSERVPOR = 0, RETLIMP = 0, RETLIMPPOR = 0;
    QString LETRA, CODRETGAN;
    QString clase; // characters 16-17 of its voucher-code row: "FP", "DP", "CP", "OP" …
    bool anulado = false;
    bool contado = false;
};

// One row of the voucher's applications (CTAPRO): the voucher itself first (APLICADO all
// zeros), then every voucher applied to it, with the amount applied and the applied voucher.
struct Aplicacion
{
    QString aplicado = kEnCuenta;
    QString codAplicad;
    double totalML = 0; // the amount applied, on an application row
    std::optional<ComprobanteCuenta> comprobante;
    bool Cabeza() const { return aplicado == kEnCuenta; }
};

// One voucher the order pays: the columns of the vouchers-to-pay and voucher-data arrays that
// the computation reads, and the voucher's account rows.
struct RenglonPago
{
    QString codigo;     // the voucher's code in the supplier account
    QString nroInterno; // branch and number; all zeros for an amount paid on account
    QString moneda = QStringLiteral("L");
    QString clase; // the voucher kind
    double importe = 0, sujeto = 0, totalComprobante = 0, ivaContenido = 0;
    double retconspor = 0, retcons = 0, retconsarq = 0;
    std::optional<ComprobanteCuenta> propio;
    std::vector<Aplicacion> aplicaciones;
    bool EnCuenta() const { return nroInterno == kEnCuenta; }
};

// A VAT (family 48) or cereal (family 47) regime row of a voucher code.
struct RegimenComprobante
{
    double minimo = 0;
    double tasa = 0; // percent
    QString base;    // "S" net price, "I" the VAT, any other the total
    QString codigo;  // the regime code, 3 characters
};

// The gross-income regime of one jurisdiction slot, as read, before the registry rates.
struct RegimenIIBB
{
    QString jurisdiccion, codigo, nombre;
    std::array<double, kPasosIIBB> importes{};
    std::array<double, kPasosIIBB> tasas{};
    double minimoBase = 0, minimoRetencion = 0;
    QString baseCalculo;  // "S" the subject part, otherwise the amount paid
    QString formaCalculo; // "A" accumulated over the month, "P" per payment
    bool Activo() const { return !jurisdiccion.isEmpty() && !codigo.isEmpty(); }
};

struct RegimenGanancias
{
    QString codigo; // the order's regime (blank: none)
    std::array<double, kPasosGanancias> importes{};
    std::array<double, kPasosGanancias> tasas{};
    double minimoNoImponible = 0, minimoRetencion = 0;
    QString letra = QStringLiteral("A"); // "P" per payment
};

struct Ajustes
{
    QString pais;        // blank Argentina, "P" Paraguay …
    QString instalacion; // the general data's NMOD
    bool calcularEnTransitorias = true;
    bool aplicar2682 = false;
    qint16 decimales = 2;
    double minimoFacturas = 0; // RG 615/99, in Paraguay RG 114/115 (negative: exporter)
    double minimoLetraM = 0;   // RG 1575/03
    bool ivaProporcional = false;
    double minimoBaseSeguridad = 0, porcentajeSeguridad = 0;
    double minimoSUSS = 0, porcentajeSUSS = 0;
    // The simplified regime's annual limits, its VAT rate and regime code.
    double topeServicios = 0, topeBienes = 0;
    double alicuotaMonotributo = 0;
    QString regimenMonotributo;
    bool Cereales() const;
};

struct Proveedor
{
    QString codigo;
    QString RETCONSTRU, RETSUS, RETLIM, RETSEGUR, RETSUSS, SERVICIOS;
    double RETIIBBBA = 0, RETIIBBCF = 0;
    QString retieneIVA = QStringLiteral("N"); // "1", "2" or "N"
    double factorGanancias = 1, factorIVA = 1;
    QString condicionImpositiva; // "06" the simplified regime
};

// The month's and the year's amounts read once per order.
struct Acumulados
{
    double PagadoMesGanancias = 0, RetenidoMesGanancias = 0, SujetoMesGanancias = 0;
    double BaseOtrasOPT = 0, RetenidoOtrasOPT = 0;
    std::array<double, kJurisdicciones> PagadoMesIIBB{}, RetenidoMesIIBB{}, SujetoMesIIBB{};
    double PagadoMesSeguridad = 0, RetenidoMesSeguridad = 0, SujetoMesSeguridad = 0;
    bool ExcedeTopeMonotributo = false;
    double PagadoAnualConstruccion = 0;
    std::array<double, 2> RetenidoAnualConstruccion{}, SujetoAnualConstruccion{};
};

struct Foto
{
    QString modoProceso; // "N", "M" transitory; "C", "7" definitive
    QString numeroOrden; // branch and number of the transitory order being modified
    QDate emision;
    double cotizacion = 0;
    bool hayLetraM = false;
    bool calculaSUSS = true;
    double totalDeducciones = 0;
    Ajustes ajustes;
    Proveedor proveedor;
    RegimenGanancias ganancias;
    std::array<RegimenIIBB, kJurisdicciones> iibb;
    std::map<QString, RegimenComprobante> regimenesIVA;      // by voucher code
    std::map<QString, RegimenComprobante> regimenesCereales; // by voucher code
    std::vector<RenglonPago> renglones;
    Acumulados acumulados;
    bool Transitoria() const { return modoProceso == u"N" || modoProceso == u"M"; }
    // Whether the order computes withholdings at all.
    bool Calcula() const;
};

// The per-voucher working values, in the voucher-data columns 10 to 16 and, kept apart so that
// an order may carry both, the cereal withholding of the voucher. Empty: not computed.
struct ColumnasRenglon
{
    QString eventual;   // 10
    QString iva;        // 11
    QString regimenIva; // 12
    QString baseIva;    // 13
    QString totalIva;   // 14
    QString limpieza;   // 15
    QString baseSUSS;   // 16
    QString cereal, regimenCereal, baseCereal, totalCereal;
};

struct Resultado
{
    double RetencionGanancias = 0, BaseGanancias = 0, SujetoGanancias = 0, ImpuestoGanancias = 0;
    double RetencionIVA = 0, BaseIVA = 0;
    QString RegimenIVA;
    double RetencionCereales = 0, BaseCereales = 0;
    QString RegimenCereales;
    bool HayRetencionCereales = false;
    std::array<double, 2> RetencionConstruccion{}, SujetoConstruccion{};
    double PagadoConstruccion = 0;
    double RetencionEventual = 0;
    double RetencionLimpieza = 0, SujetoLimpieza = 0, PagadoLimpieza = 0;
    std::array<double, kJurisdicciones> RetencionIIBB{}, SujetoIIBB{}, PagadoIIBB{};
    double RetencionSeguridad = 0, BaseSeguridad = 0, ImpuestoSeguridad = 0;
    double RetencionSUSS = 0;
    std::vector<ColumnasRenglon> columnas;

    // Slots 1 to 13 of the totals tab (element 0, the vouchers' gross, is the caller's): the
    // VAT slot holds the VAT and the cereal withholdings together.
    std::array<double, 14> Casilleros() const;
    // Every withholding of the order, the construction ones included.
    double Total() const;
};

// Sums of register rows.
struct Sumas
{
    double pagado = 0, retenido = 0, sujeto = 0;
};
// A row of the supplier's other transitory orders of the month.
struct OtraOrden
{
    QString numero;
    double retencion = 0;
    double baseImponible = 0;
    QString moneda;
};
// The year's construction rows of one regime code.
struct GrupoConstruccion
{
    QString codRet;
    double pagado = 0, retenido = 0, sujeto = 0;
};

// The database behind the computation. Every query leaves out annulled register rows.
class FuenteRetenciones
{
public:
    virtual ~FuenteRetenciones();
    // Whether a withholding of that kind is recorded for the voucher.
    virtual bool YaReteni(const QString &tipo, const QString &proveedor, const QString &cabeza,
                          const QString &codCabeza) = 0;
    // The register rows of a kind withheld from the supplier from `desde` (included) to
    // `hasta` (excluded); a regime code or a jurisdiction given narrows them.
    virtual Sumas LeeRet(const QString &tipo, const QString &proveedor, const QDate &desde,
                         const QDate &hasta, const std::optional<QString> &codRet,
                         const std::optional<QString> &jurisdiccion) = 0;
    // The rows of the supplier's transitory orders issued in the range under the regime, the
    // order `excluida` left out; ordered by number.
    virtual std::vector<OtraOrden> LeeRetOp(const QString &proveedor, const QDate &desde,
                                            const QDate &hasta, const QString &codRet,
                                            const QString &excluida) = 0;
    // The supplier's vouchers of the simplified regime's codes booked in the range (both
    // included): TOTALML × SIGNO summed.
    virtual double CalculoAcumuladoAnual(const QString &proveedor, const QDate &desde,
                                         const QDate &hasta) = 0;
    // The supplier's construction rows of the year, by regime code.
    virtual std::vector<GrupoConstruccion> CalculoAcumuladoAnualConst(const QString &proveedor,
                                                                      int anio) = 0;
};

// The gross-income regimes as the order uses them: in Argentina the supplier's registry rates
// for "BA" and "CF" replace the first step's.
void AplicoPadrones(Foto &foto);
// The month's and the year's accumulations, read once when the header is confirmed.
Acumulados LeoAcumulados(const Foto &foto, FuenteRetenciones &fuente);
// Every withholding of the order, in the fixed order of the regimes; false, `resultado` left
// as it was, when the order computes none (the occasional party, or a transitory order while
// the general data says so).
bool Retenciones(const Foto &foto, FuenteRetenciones &fuente, Resultado &resultado);

} // namespace CalculoRetenciones
