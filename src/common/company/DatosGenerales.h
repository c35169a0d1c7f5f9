#pragma once

#include <QDate>
#include <QString>

#include <optional>

#include <array>

// The open company's parameters, shared by every subsystem for as long as the program runs.
// Fixed-width texts hold their slice of the coded-table row as cut (blank-padded to their
// width); flags and codes hold their one character; digits and integers are numbers.

// The date controls and the last accounting export of one area (customers, suppliers, stock,
// imports).
struct PeriodoArea
{
    QString Prefijo; // 2
    QDate IngresoDesde;
    QDate IngresoHasta;
    QDate AsientoDesde;
    QDate AsientoHasta;
    QString Incluye8888;
};

// The funds area also says how its entries are exported.
struct PeriodoFondosArea : PeriodoArea
{
    QString TipoContab; // "N" none, "C" common, "B" bimonetary
    QString AsientoDirecto;
    QString AsientoTransitorio;
};

struct DatosGenerales
{
    // The firm.
    QString NombreEmpresa; // 40
    QString NMOD;          // 4: installation code, blank unless accepted
    QString NroMovMatPedidos;
    QString PAIS;          // blank Argentina, "P", "B", "R", "U", "Z", "M", "C"
    QString Direccion;     // 35
    QString Actividad;     // 20
    QString DominioEmails; // 30
    QString Cp;            // 8
    QString Localidad;     // 20
    QString Provincia;     // 30
    QString CodigoProvincia;
    QString InscAgenteRetIB;  // 15
    QString InscAgenteRetIBP; // 15
    QString CodImpuesto;      // 2
    QString Cuit;             // 15, as typed
    QString CuitNumero;
    QString Telefonos;  // 20
    QString IngBrutos;  // 15
    QString IngBrutosP; // 15
    QString Firmante;   // 40
    QString Cargo;      // 40

    // Decimals and options.
    qint16 DecimalCantidadesImp = 0;
    qint16 DecimalImporteImp = 0;
    qint16 DecimalPreciosImp = 0;
    qint16 DecimalPreciosME = 0;
    QString CalcularRetenciones;
    qint16 DecimalComposiciones = 0;
    qint16 DecimalImporte = 0;
    qint16 DecimalPrecios = 0;
    qint16 DecimalCantidades = 0;
    qint16 DecimalBultos = 0;
    qint16 FormulasComposiciones = 0;
    QString FactNum;
    QString ImpProv; // "N", "T" parameters, "C" chart of accounts
    QString StockFact;
    QString Credito;
    QString VariosPPP;
    QString StockSoloDepositos;
    // Forms change the working copies per voucher and restore them from the stored copies.
    QString VariosPre;
    QString VariosPreDefecto;
    QString Sucursal; // 4
    QString VariosUnica;
    QString VariosUnicaDefecto;
    qint16 CCosto = 0;
    QString TotalAst;
    qint16 ANegoc = 0;
    QString Autoimpresor;
    QString AutoimpresorDefecto;
    QString Control;
    bool Audit = false;
    QString CentralSucursal;
    bool DatosAudit = false;
    QString FacturaStock;
    QString DepTotal;
    QString DepSinFecha;
    QString HistorialSerie;
    QString Comentario;
    QString Orden;
    QString PrecioUltCpra;
    QString Numeracion;
    QString RCOP;
    QString SaldoValores; // 10, four flags first
    QString Sugerir1;
    QString FacSoloPedidos;
    QString ValidarCobrador;
    QString DomEntrega;
    QString Comodin;

    // Currencies, exchange-difference notes, withholding certificates, kits.
    double RecargoFin = 0;
    QString MonedaLocal; // 10
    QString MonedaExt;   // 10
    double MontoCred = 0;
    QString NCRExt, NDRExt, NCOExt, NDOExt; // 2 each, blank: no note
    QString StockPedidos;
    QString VariosFact;
    QString IngresaSucursal;
    QString OpEmi;
    qint16 OpCarta = 0;
    QString ValidarRetenciones;
    QString RG2682;
    QString SalidaKit, EntradaKit; // 2 each

    // Code-level structures, 100 characters each.
    QString EstructuraArticulos;
    QString EstructuraClientes;
    QString EstructuraProveedores;

    // Minimums and price rounding.
    double MinimoPerc = 0;
    double MinimoIVARG212 = 0;
    double MinimoFACRG615 = 0;
    double URML = 0;
    QString RetIVAProporcional;
    QString FRML; // "+" up, "-" down
    double URME = 0;
    QString FRME;
    double MinimoFACRG1575 = 0;
    double MinimoRG1769 = 0;
    double PorcentajeRG1769 = 0;

    // Exchange differences in local currency and withholdings.
    QString NCRLocal, NDRLocal, NCOLocal, NDOLocal; // 2 each
    QString SolicitaCnfRC;
    QString SolicitaCnfOP;
    QString Suc8888OP;
    double MPVNCR = 0;
    double MPVNDR = 0;
    double MinimoRG1784 = 0;
    double PorcentajeRG1784 = 0;

    // Credit invoices.
    double MinimoFC = 0;
    QDate FechaCierreIVA;
    qint16 PlazoFC = 0;
    QString CodDoc;

    // Electronic invoicing and the tax authority's web service.
    QString SucursalFE; // 4
    QString HabilitarFE;
    QString PrestacionServiciosFE;
    QString AcumularArticulosFE;
    QString UsarWS;
    QString WSModo; // "T" test endpoints, anything else production
    qint16 WSCambioHorario = 0;
    QString SucursalFEX; // 4
    QString WSCertificado;
    QString WSCertificadoPassword; // never shown nor logged
    QString WSToken;
    QString WSSign;
    QDate WSExpiracion;
    qint32 WSUniqueId = 0;
    QString WSServicio;

    // Import costing.
    QString ValorAtribuible1, ValorAtribuible2, ValorAtribuible3, ValorAtribuible4;
    QString ArtSinDespacho;

    // The legal representative.
    QString NombreRL; // 50
    QString CUITRL;   // 20
    QString CUITRLNumero;
    QString Exportador;

    QString LlaveDosificacion;

    PeriodoArea PeriodoClientes;
    PeriodoArea PeriodoProveedores;
    PeriodoFondosArea PeriodoFondos;
    PeriodoArea PeriodoStock;
    PeriodoArea PeriodoImportaciones;

    // Yearly purchase limits and VAT withholding.
    double MinimoAnualServicios = 0;
    double MinimoAnualBienes = 0;
    double AlicuotaRetIVA = 0;
    QString RegimenRetIVA; // 3

    // From no row.
    QDate FechaTrabajo;
    bool SincronizaFecha = false;
    double CotizacionDia = 0;
    double CotizacionDia2 = 0;
    QString SucursalInicial;
    qint16 UltimasEmpresas = 0;
    QString CongelaPrecios;
    QString CongelaCotizacion;
    qint16 MaxIndiceSerie = 0;
    QString MascaraComprobante;
    QString MascaraSucursal;

    // Number masks, rebuilt at every load from the decimals.
    QString FormatoImportes;
    QString FormatoImportes2;
    QString FormatoPrecios;
    QString FormatoPreciosME;
    QString FormatoPreciosMayor;
    QString FormatoCantidades;
    QString FormatoBultos;
    QString FormatoComposiciones;
    QString FormatoImportesImp;
    QString FormatoPreciosImp;
    QString FormatoCantidadesImp;
};

// The one record of the open company. It keeps the last company's values until the next load.
extern struct DatosGenerales DatosGenerales;

// Companion values that the loader fills outside the record.
extern QString RutaImagenes;
extern QString EtiquetaJurisdiccion;
extern QString EtiquetaIdTributaria;
extern QString EtiquetaIngresosBrutos;
extern bool MostrarTiempoGrillas;
extern qint32 VersionExcel;
extern qint32 VersionWord;

// The code-level structure last parsed by RutinasSarvel::LeoEstructuraNiveles; the arrays
// are indexed 1 to 10.
extern qint16 CantidadNiveles;
extern std::array<qint16, 11> DigitosNivel;
extern qint16 LongitudNiveles;
extern std::array<QString, 11> NombreNivel;

namespace RutinasSarvel {

// The defaults that every load starts from; fields without a default keep their value.
void PongoValoresIniciales(struct DatosGenerales &datos);

// Fills the fields of one general-data row ("SI001" + selector, FUNCION as stored). Rows
// that belong to other forms are skipped. Rows are given in key order, so that the country and
// the price decimals of earlier rows are known. The images folder goes to RutaImagenes.
void CargoFilaDatosGenerales(struct DatosGenerales &datos, const QString &selector,
                             const QString &funcion);
// The same for the rows "SI541" + selector (yearly minimums and VAT withholding).
void CargoFilaMinimos(struct DatosGenerales &datos, const QString &selector,
                      const QString &funcion);

// What follows the rows: the numbering rules, the accepted installation code, the country
// with its masks and labels, and the number masks.
void AjustoDatosGenerales(struct DatosGenerales &datos);

// Parses a structure text into CantidadNiveles, DigitosNivel, LongitudNiveles, NombreNivel.
void LeoEstructuraNiveles(const QString &estructura);

// A code typed with points between levels, completed to the levels of the structure of the
// kind ("A" article, "C" customer, anything else supplier).
QString CompletoCodigo(const QString &texto, const QString &tipo);
// The full code of a code typed (an empty text stays empty); nothing, with a message, when it
// is longer than the structure allows.
std::optional<QString> CompletoCodigoNiveles(const QString &texto, const QString &tipo);

// Completes a mail address typed as a name ending in "@" with the company's mail domain.
QString CompletoDominio(const QString &direccion);

} // namespace RutinasSarvel
