/*
 * Turns fixed-width rows of general data into the fields of a DatosGenerales struct and a few
 * globals, and completes codes made of levels. PongoValoresIniciales gives the defaults, the two
 * CargoFila routines take one row per call, and AjustoDatosGenerales then derives labels and edit
 * masks from what was loaded. Some rows use fields of earlier ones: 04 and 25 need the country of
 * row 00, and 11 needs the decimals of row 06. CompletoCodigo works on the global DatosGenerales
 * object and leaves the level globals describing the structure it used last.
 */
#include "DatosGenerales.h"

#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesTextos.h"

#include <QLineEdit>
#include <QStringList>

#include <cmath>

// The object has the name of its type and hides it, so from here on the type has to be written as
// struct DatosGenerales.
struct DatosGenerales DatosGenerales;

// Filled from row 12 by CargoFilaDatosGenerales, whichever struct that call is loading.
QString RutaImagenes;
// The three labels are set by aplicoPais and stay empty until AjustoDatosGenerales has run.
QString EtiquetaJurisdiccion;
QString EtiquetaIdTributaria;
QString EtiquetaIngresosBrutos;
bool MostrarTiempoGrillas = false;
qint32 VersionExcel = 0;
qint32 VersionWord = 0;

// The level structure read last by LeoEstructuraNiveles; each call replaces it whole. Levels count
// from 1, so element 0 of both arrays is unused.
qint16 CantidadNiveles = 0;
std::array<qint16, 11> DigitosNivel{};
qint16 LongitudNiveles = 0;
std::array<QString, 11> NombreNivel;

namespace RutinasSarvel {

namespace {

constexpr QLatin1String kSi("S");
constexpr QLatin1String kNo("N");

// Positions are 1-based, as the rows are laid out.
QString texto(const QString &f, int desde, int ancho)
{
    // The result has exactly ancho characters even when the row ends early: from "ABC", position 3
    // and width 4 give "C" and three blanks. Comparisons with a blank field must therefore trim
    // first.
    return f.mid(desde - 1, ancho).leftJustified(ancho, QLatin1Char(' '));
}

QString caracter(const QString &f, int posicion)
{
    return texto(f, posicion, 1);
}

// One decimal digit, or 0 for a blank or any other character. The position must lie inside the
// row, since at() does not extend it; the callers pad their rows to 100 characters first.
qint16 digito(const QString &f, int posicion)
{
    const char16_t c = f.at(posicion - 1).unicode();
    return c >= u'0' && c <= u'9' ? static_cast<qint16>(c - u'0') : 0;
}

// The number written in a field of the row, converted from the padded slice.
double importe(const QString &f, int desde, int ancho)
{
    return RutinasGenerales::ConviertoNumeroPunto(texto(f, desde, ancho));
}

qint16 entero(const QString &f, int desde, int ancho)
{
    // The cast drops any fraction and needs a value that fits 16 bits; the fields read this way
    // are two characters wide.
    return static_cast<qint16>(importe(f, desde, ancho));
}

// A date field takes eight characters, so neighbouring dates start eight positions apart, as 3,
// 11, 19 and 27 do in cargoPeriodo.
QDate fecha(const QString &f, int desde)
{
    return RutinasGenerales::ConviertoFecha(texto(f, desde, 8), QStringLiteral("A"));
}

// Blank takes the other value.
QString oBien(const QString &valor, const QString &siVacio)
{
    // Trimming serves the test only: a value that is not blank comes back with its padding.
    return valor.trimmed().isEmpty() ? siVacio : valor;
}

// "N" stays "N", anything else is "S".
QString noOSi(const QString &valor)
{
    // A blank field thus counts as "S", the same value PongoValoresIniciales gives to the fields
    // read this way.
    return valor == kNo ? kNo : kSi;
}

// "+" or "-"; anything else rounds up.
QString formaDeRedondeo(const QString &valor)
{
    const QString v = valor.trimmed();
    return v == QLatin1String("-") ? v : QStringLiteral("+");
}

// The digits of a tax identifier (with letters in Paraguay); "0" when none is left.
QString numeroFiscal(const QString &identificador, const QString &pais)
{
    // The country decides which characters are kept, so PAIS must already be loaded when this is
    // called.
    const QString digitos = RutinasGenerales::DejoSoloDigitos(identificador, pais);
    return digitos.isEmpty() ? QStringLiteral("0") : digitos;
}

// The layout that the period rows of all areas share. Positions 35, 37 and 39 are left out here
// because only the funds row uses them; cargoPeriodoDeArea reads them.
void cargoPeriodo(PeriodoArea &p, const QString &f)
{
    p.Prefijo = texto(f, 1, 2);
    p.IngresoDesde = fecha(f, 3);
    p.IngresoHasta = fecha(f, 11);
    p.AsientoDesde = fecha(f, 19);
    p.AsientoHasta = fecha(f, 27);
    p.Incluye8888 = caracter(f, 41);
}

// Rows 00 to 05, the company's identity. Row 00 has to come before row 04, whose tax number
// depends on the country.
void cargoFirma(struct DatosGenerales &d, int fila, const QString &f)
{
    switch (fila) {
    case 0:
        d.NombreEmpresa = texto(f, 1, 40);
        // Upper case, because esModificacionConocida compares the code exactly.
        d.NMOD = texto(f, 61, 4).toUpper();
        d.NroMovMatPedidos = caracter(f, 65).toUpper();
        d.PAIS = caracter(f, 70).toUpper();
        break;
    case 1:
        d.Direccion = texto(f, 1, 35);
        d.Actividad = texto(f, 41, 20);
        d.DominioEmails = texto(f, 61, 30);
        break;
    case 2:
        d.Cp = texto(f, 1, 8);
        d.Localidad = texto(f, 11, 20);
        break;
    case 3:
        d.Provincia = texto(f, 1, 30);
        d.CodigoProvincia = texto(f, 31, 2).trimmed();
        d.InscAgenteRetIB = texto(f, 46, 15);
        // Falls back on the field read just above, so the two lines must keep this order;
        // IngBrutosP does the same in row 04.
        d.InscAgenteRetIBP = oBien(texto(f, 66, 15), d.InscAgenteRetIB);
        break;
    case 4: {
        d.CodImpuesto = texto(f, 1, 2);
        d.Cuit = texto(f, 3, 15);
        // Argentina's identifier is always eleven digits, also when typed short.
        const QString digitos = RutinasGenerales::DejoSoloDigitos(d.Cuit, d.PAIS);
        // A blank country means Argentina. The digits are filled with zeros on the left and the
        // last eleven kept: ten digits "2012345678" become "02012345678", and no digits at all
        // become eleven zeros. Other countries keep their own length.
        d.CuitNumero = d.PAIS.trimmed().isEmpty()
                           ? digitos.rightJustified(11, QLatin1Char('0')).right(11)
                           : numeroFiscal(d.Cuit, d.PAIS);
        d.Telefonos = texto(f, 20, 20);
        d.IngBrutos = texto(f, 46, 15);
        d.IngBrutosP = oBien(texto(f, 66, 15), d.IngBrutos);
        break;
    }
    case 5:
        d.Firmante = texto(f, 1, 40);
        d.Cargo = texto(f, 41, 40);
        break;
    default:
        break;
    }
}

// Row 06, mostly one-character options. Its decimals feed the rounding units of row 11 and the
// masks of armoMascaras, so it must be loaded before both.
void cargoOpciones(struct DatosGenerales &d, const QString &f)
{
    d.DecimalCantidadesImp = digito(f, 14);
    d.DecimalImporteImp = digito(f, 16);
    d.DecimalPreciosImp = digito(f, 17);
    // Index 17 is position 18. Only 0 to 4 are taken and anything else means 2, so digito does not
    // serve here: it would turn a blank into 0.
    const char16_t me = f.at(17).unicode();
    d.DecimalPreciosME = me >= u'0' && me <= u'4' ? static_cast<qint16>(me - u'0') : 2;
    d.CalcularRetenciones = caracter(f, 19);
    d.DecimalComposiciones = digito(f, 20);
    d.DecimalImporte = digito(f, 21);
    d.DecimalPrecios = digito(f, 22);
    d.DecimalCantidades = digito(f, 23);
    d.DecimalBultos = digito(f, 24);
    d.FormulasComposiciones = digito(f, 25);
    d.FactNum = caracter(f, 32);
    d.ImpProv = caracter(f, 38);
    d.StockFact = caracter(f, 39);
    d.Credito = caracter(f, 40);
    d.VariosPPP = caracter(f, 41);
    d.StockSoloDepositos = caracter(f, 42);
    d.VariosPre = caracter(f, 55).toUpper();
    // The Defecto copies keep the option as the row gave it, apart from the working field, which
    // can change afterwards.
    d.VariosPreDefecto = d.VariosPre;
    d.Sucursal = texto(f, 56, 4);
    d.VariosUnica = caracter(f, 60).toUpper();
    d.VariosUnicaDefecto = d.VariosUnica;
    d.CCosto = digito(f, 61);
    d.TotalAst = caracter(f, 62);
    d.ANegoc = digito(f, 63);
    d.Autoimpresor = caracter(f, 65);
    // AjustoDatosGenerales may turn Autoimpresor into "N"; this copy still holds what was read.
    d.AutoimpresorDefecto = d.Autoimpresor;
    d.Control = caracter(f, 68);
    // Only a capital "S" gives true; blank and any other character give false.
    d.Audit = caracter(f, 69) == kSi;
    d.CentralSucursal = caracter(f, 70);
    d.DatosAudit = caracter(f, 71) == kSi;
    d.FacturaStock = caracter(f, 72);
    d.DepTotal = caracter(f, 73);
    d.DepSinFecha = caracter(f, 74);
    d.HistorialSerie = caracter(f, 75);
    d.Comentario = caracter(f, 76);
    d.Orden = caracter(f, 77);
    d.PrecioUltCpra = caracter(f, 78);
    d.Numeracion = caracter(f, 79);
    d.RCOP = caracter(f, 80);
    // Four characters are read and widened with blanks to ten.
    d.SaldoValores = texto(f, 81, 4).leftJustified(10, QLatin1Char(' '));
    d.Sugerir1 = caracter(f, 85);
    d.FacSoloPedidos = caracter(f, 86);
    d.ValidarCobrador = caracter(f, 87);
    d.DomEntrega = caracter(f, 88);
    // The wildcard is never blank: an empty position gives "*", as in the initial values.
    d.Comodin = oBien(caracter(f, 89).trimmed(), QStringLiteral("*"));
}

// Row 07: currencies, codes of foreign-currency vouchers and several options.
void cargoMonedas(struct DatosGenerales &d, const QString &f)
{
    d.RecargoFin = importe(f, 4, 7);
    d.MonedaLocal = texto(f, 11, 10);
    d.MonedaExt = texto(f, 21, 10);
    // A lone "C" in the amount field means the day's rate, so CotizacionDia must be set before
    // this row is loaded. Otherwise the field holds the amount itself.
    d.MontoCred =
        texto(f, 31, 10).trimmed() == QLatin1String("C") ? d.CotizacionDia : importe(f, 31, 10);
    // Zero is replaced by 1, also when it came from a CotizacionDia of 0.
    if (d.MontoCred == 0)
        d.MontoCred = 1;
    // Four two-character codes in positions 41 to 48. Row 13 holds the local-currency ones in the
    // same positions; see cargoDiferencias.
    d.NCRExt = texto(f, 41, 2);
    d.NDRExt = texto(f, 43, 2);
    d.NCOExt = texto(f, 45, 2);
    d.NDOExt = texto(f, 47, 2);
    d.StockPedidos = caracter(f, 49);
    d.VariosFact = caracter(f, 50);
    d.IngresaSucursal = caracter(f, 51);
    d.OpEmi = caracter(f, 52);
    d.OpCarta = entero(f, 54, 2);
    // Zero counts as not given and becomes 36.
    if (d.OpCarta == 0)
        d.OpCarta = 36;
    // Only a blank becomes "S" here and other characters stay as they are, while RG2682 below
    // accepts "S" alone and turns the rest into "N".
    d.ValidarRetenciones = oBien(caracter(f, 71), kSi);
    d.RG2682 = caracter(f, 72) == kSi ? kSi : kNo;
    d.SalidaKit = texto(f, 73, 2);
    d.EntradaKit = texto(f, 75, 2);
}

// Row 11: minimum amounts, and the rounding unit and direction for the local currency (URML, FRML)
// and the other one (URME, FRME).
void cargoMinimosYRedondeo(struct DatosGenerales &d, const QString &f)
{
    d.MinimoPerc = importe(f, 1, 10);
    d.MinimoIVARG212 = importe(f, 11, 10);
    d.MinimoFACRG615 = importe(f, 21, 10);
    d.URML = importe(f, 31, 10);
    // Without a unit, prices round to their last decimal: with DecimalPrecios 2 the unit is 1 /
    // 100 = 0.01, with 0 it is 1. A DecimalPrecios not loaded yet would give the wrong unit.
    if (d.URML == 0)
        d.URML = 1 / std::pow(10.0, d.DecimalPrecios);
    d.RetIVAProporcional = caracter(f, 41);
    d.FRML = formaDeRedondeo(caracter(f, 45));
    d.URME = importe(f, 51, 10);
    // The same default, from the decimals of foreign-currency prices: 4 decimals give 0.0001.
    if (d.URME == 0)
        d.URME = 1 / std::pow(10.0, d.DecimalPreciosME);
    d.FRME = formaDeRedondeo(caracter(f, 65));
    d.MinimoFACRG1575 = importe(f, 71, 10);
    d.MinimoRG1769 = importe(f, 81, 10);
    d.PorcentajeRG1769 = importe(f, 91, 5);
}

// Row 13: local-currency voucher codes, confirmations and further minimums.
void cargoDiferencias(struct DatosGenerales &d, const QString &f)
{
    d.NCRLocal = texto(f, 41, 2);
    d.NDRLocal = texto(f, 43, 2);
    d.NCOLocal = texto(f, 45, 2);
    d.NDOLocal = texto(f, 47, 2);
    d.SolicitaCnfRC = caracter(f, 50);
    d.SolicitaCnfOP = caracter(f, 51);
    const QString suc8888 = caracter(f, 52).trimmed();
    // Blank and "S" give "S", anything else "N". This differs from noOSi, where an unexpected
    // character such as "X" would give "S".
    d.Suc8888OP = suc8888.isEmpty() || suc8888 == kSi ? kSi : kNo;
    d.MPVNCR = importe(f, 61, 5);
    d.MPVNDR = importe(f, 66, 5);
    d.MinimoRG1784 = importe(f, 81, 10);
    d.PorcentajeRG1784 = importe(f, 91, 5);
}

// Row 16, the electronic invoice. HabilitarFE, UsarWS and WSModo take the character as it stands,
// blank included, whereas the two options passed through noOSi end as "S" or "N".
void cargoFacturaElectronica(struct DatosGenerales &d, const QString &f)
{
    d.SucursalFE = texto(f, 1, 4);
    d.HabilitarFE = caracter(f, 5);
    d.PrestacionServiciosFE = noOSi(caracter(f, 6));
    d.AcumularArticulosFE = noOSi(caracter(f, 7));
    d.UsarWS = caracter(f, 8);
    d.WSModo = caracter(f, 9);
    d.WSCambioHorario = entero(f, 10, 2);
    d.SucursalFEX = texto(f, 12, 4);
}

// Rows 50 to 54, one for each area, all read by cargoPeriodo into a different period.
void cargoPeriodoDeArea(struct DatosGenerales &d, int fila, const QString &f)
{
    switch (fila) {
    case 50:
        cargoPeriodo(d.PeriodoClientes, f);
        break;
    case 51:
        cargoPeriodo(d.PeriodoProveedores, f);
        break;
    case 52:
        cargoPeriodo(d.PeriodoFondos, f);
        // These three positions have a meaning in the funds row only.
        d.PeriodoFondos.TipoContab = caracter(f, 35);
        d.PeriodoFondos.AsientoDirecto = caracter(f, 37);
        d.PeriodoFondos.AsientoTransitorio = caracter(f, 39);
        break;
    case 53:
        cargoPeriodo(d.PeriodoStock, f);
        break;
    // Stands for row 54, since the caller passes no number outside 50 to 54.
    default:
        cargoPeriodo(d.PeriodoImportaciones, f);
        break;
    }
}

// "#########,##0" with two decimals is "#########,##0.00"; without decimals some masks
// take a wider base.
QString mascara(const QString &sinDecimales, const QString &conDecimales, qint16 decimales)
{
    // conDecimales must end in the decimal point, because only zeros are added after it: 3
    // decimals add "000".
    return decimales > 0 ? conDecimales + QString(decimales, QLatin1Char('0')) : sinDecimales;
}

QString mascaraComun(qint16 decimales)
{
    return mascara(QStringLiteral("#########,##0"), QStringLiteral("#########,##0."), decimales);
}

// The installation customisations that the program knows; any other code is no code.
bool esModificacionConocida(const QString &nmod)
{
    // Built once, at the first call. The comparison regards case and length, so the code must
    // arrive as four capitals.
    static const QStringList conocidas = {
        QStringLiteral("QUOR"), QStringLiteral("NESK"), QStringLiteral("HOLV"),
        QStringLiteral("SOVU"), QStringLiteral("GISP"), QStringLiteral("BABA"),
        QStringLiteral("KOFN"), QStringLiteral("BOTP"), QStringLiteral("WELO"),
        QStringLiteral("TOLN"), QStringLiteral("XEDU"), QStringLiteral("DAPH"),
        QStringLiteral("MEBF"), QStringLiteral("NOIZ"), QStringLiteral("GIPT"),
        QStringLiteral("PIFI"), QStringLiteral("SOGA"), QStringLiteral("RELV"),
        QStringLiteral("ZOBE"), QStringLiteral("QOTU"), QStringLiteral("KEMA"),
        QStringLiteral("ZAPU"), QStringLiteral("PYLO"), QStringLiteral("ZALK"),
        QStringLiteral("ULMA"), QStringLiteral("RUMB"), QStringLiteral("CASP"),
        QStringLiteral("SKEW"), QStringLiteral("KURV"), QStringLiteral("POGS"),
        QStringLiteral("BROX"), QStringLiteral("KALV"), QStringLiteral("ZELM"),
        QStringLiteral("DRUV"), QStringLiteral("MEGO"), QStringLiteral("WERN"),
        QStringLiteral("MOBO"), QStringLiteral("PEPI"), QStringLiteral("PEMU"),
        QStringLiteral("DAVR"), QStringLiteral("ZIRM"), QStringLiteral("DOZE"),
        QStringLiteral("VORP"), QStringLiteral("ZEBS"), QStringLiteral("FUGG"),
        QStringLiteral("TEZV"), QStringLiteral("SOMN"), QStringLiteral("GOVM"),
        QStringLiteral("ZORN"), QStringLiteral("PELN"), QStringLiteral("KEFE")};
    return conocidas.contains(nmod);
}

// What changes with the country: the letter stored in PAIS and the three labels shown for it.
struct Pais
{
    QString letra;
    QString jurisdiccion;
    QString idTributaria;
    QString ingresosBrutos;
};

// Sets the country's labels and the voucher and branch masks, and reduces PAIS to a letter of the
// table or to empty text.
void aplicoPais(struct DatosGenerales &d)
{
    static const Pais paises[] = {
        {QStringLiteral("P"), QStringLiteral("Departamento"), QStringLiteral("R.U.C."),
         QStringLiteral("Nro. R.D.E.")},
        {QStringLiteral("B"), QStringLiteral("Departamento"), QStringLiteral("N.I.T."),
         QStringLiteral("Uso Particular")},
        {QStringLiteral("R"), QStringLiteral("Departamento"), QStringLiteral("R.U.C."),
         QStringLiteral("Uso Particular")},
        {QStringLiteral("U"), QStringLiteral("Departamento"), QStringLiteral("R.U.C."),
         QStringLiteral("Uso Particular")},
        {QStringLiteral("Z"), QStringLiteral("Estado"), QStringLiteral("C.N.P.T"),
         QStringLiteral("Inscricao Estadual")},
        {QStringLiteral("M"), QStringLiteral("Estado"), QStringLiteral("R.F.C."),
         QStringLiteral("Uso Particular")},
        {QStringLiteral("C"), QStringLiteral("Región"), QStringLiteral("R.U.T."),
         QStringLiteral("Uso Particular")},
    };
    static const Pais argentina = {QString(), QStringLiteral("Provincia"),
                                   QStringLiteral("C.U.I.T."), QStringLiteral("Ingresos Brutos")};

    // The masks are set again at each call, so those of a country applied earlier do not remain.
    d.MascaraComprobante = QStringLiteral("&&&&-&&&&&&&&");
    d.MascaraSucursal = QStringLiteral("&&&&");
    // Argentina stands unless a letter matches. The letters in the table are all different, so at
    // most one entry does, and the loop needs no early exit.
    const Pais *pais = &argentina;
    for (const Pais &p : paises)
        if (p.letra == d.PAIS)
            pais = &p;
    // A blank position arrives as " " and an unlisted letter as itself; both become empty here.
    // Code that runs later can test for Argentina with an empty PAIS.
    d.PAIS = pais->letra;
    EtiquetaJurisdiccion = pais->jurisdiccion;
    EtiquetaIdTributaria = pais->idTributaria;
    EtiquetaIngresosBrutos = pais->ingresosBrutos;
    if (d.PAIS == QLatin1String("P")) {
        d.MascaraComprobante = QStringLiteral("&&-&&-&&&&&&&&");
        d.MascaraSucursal = QStringLiteral("&&-&&");
    } else if (d.PAIS == QLatin1String("B")) {
        // Only the voucher mask loses its separators; the branch mask keeps the common four
        // positions.
        d.MascaraComprobante = QStringLiteral("&&&&&&&&&&&&");
    }
}

// Derives every edit mask from the decimals of row 06. A later change to those decimals has no
// effect on the masks until this runs again.
void armoMascaras(struct DatosGenerales &d)
{
    // Amounts have a base of their own, wider than that of mascaraComun.
    d.FormatoImportes = mascara(QStringLiteral("###########,##0"),
                                QStringLiteral("##########,##0."), d.DecimalImporte);
    // Two decimals whatever DecimalImporte says.
    d.FormatoImportes2 = QStringLiteral("##########,##0.00");
    d.FormatoPrecios = mascaraComun(d.DecimalPrecios);
    d.FormatoPreciosME = mascaraComun(d.DecimalPreciosME);
    // The mask with more decimals, for a column that holds prices in both currencies: with 2 and 4
    // decimals it is the one with four. When they are equal both masks are the same text.
    d.FormatoPreciosMayor =
        d.DecimalPrecios < d.DecimalPreciosME ? d.FormatoPreciosME : d.FormatoPrecios;
    d.FormatoCantidades = mascaraComun(d.DecimalCantidades);
    d.FormatoBultos = mascaraComun(d.DecimalBultos);
    d.FormatoComposiciones = mascaraComun(d.DecimalComposiciones);
    d.FormatoImportesImp = mascaraComun(d.DecimalImporteImp);
    d.FormatoPreciosImp = mascaraComun(d.DecimalPreciosImp);
    d.FormatoCantidadesImp = mascaraComun(d.DecimalCantidadesImp);
}

} // namespace

// Defaults for what the rows may not bring, to be set before loading because the rows overwrite
// them. Fields not named here keep whatever the struct held.
void PongoValoresIniciales(struct DatosGenerales &d)
{
    d.PeriodoFondos.IngresoDesde = QDate(1990, 1, 1);
    d.PeriodoFondos.IngresoHasta = QDate(1999, 12, 31);
    d.PeriodoFondos.Incluye8888 = kNo;
    // These four areas get no default dates; only the funds period above does.
    for (PeriodoArea *p :
         {&d.PeriodoClientes, &d.PeriodoProveedores, &d.PeriodoStock, &d.PeriodoImportaciones}) {
        p->Prefijo.clear();
        p->Incluye8888 = kNo;
    }
    d.CodDoc.clear();
    d.CodigoProvincia.clear();
    d.SucursalFE.clear();
    d.SucursalFEX.clear();
    d.WSCertificado.clear();
    d.WSCertificadoPassword.clear();
    d.DominioEmails.clear();
    d.NombreRL.clear();
    d.CUITRL.clear();
    d.LlaveDosificacion.clear();
    d.HabilitarFE = kNo;
    d.PrestacionServiciosFE = kSi;
    d.AcumularArticulosFE = kSi;
    d.UsarWS = kNo;
    d.WSModo = QStringLiteral("T");
    d.WSCambioHorario = 0;
    d.WSToken.clear();
    d.WSSign.clear();
    // A null date, so no expiry is recorded yet.
    d.WSExpiracion = QDate();
    d.WSUniqueId = 0;
    d.WSServicio.clear();
    d.CUITRLNumero = QStringLiteral("0");
    d.Comodin = QStringLiteral("*");
    d.ArtSinDespacho = kSi;
    d.Suc8888OP = kSi;
    d.RetIVAProporcional = kNo;
    d.MaxIndiceSerie = 39;
    d.RG2682 = kNo;
}

// Takes one row: the selector is its two-digit number and funcion its text. Selectors with no case
// here are ignored, so a whole table can be passed through row by row.
void CargoFilaDatosGenerales(struct DatosGenerales &d, const QString &selector,
                             const QString &funcion)
{
    bool ok = false;
    const int fila = selector.toInt(&ok);
    // "6" and "AB" are both ignored: the number must be written with two characters. "-1" does
    // pass, but cargoFirma has no case for it and changes nothing.
    if (!ok || selector.size() != 2)
        return;
    // Padding lets the loaders read fixed positions of a short or empty row without leaving the
    // string. A longer row is not cut.
    const QString f = funcion.leftJustified(100, QLatin1Char(' '));
    if (fila <= 5) {
        cargoFirma(d, fila, f);
        return;
    }
    switch (fila) {
    case 6:
        cargoOpciones(d, f);
        break;
    case 7:
        cargoMonedas(d, f);
        break;
    case 8:
        // The three structures are kept undecoded; LeoEstructuraNiveles splits one of them when a
        // code has to be completed.
        d.EstructuraArticulos = f;
        break;
    case 9:
        d.EstructuraClientes = f;
        break;
    case 10:
        d.EstructuraProveedores = f;
        break;
    case 11:
        cargoMinimosYRedondeo(d, f);
        break;
    case 12:
        RutaImagenes = f.trimmed();
        break;
    case 13:
        cargoDiferencias(d, f);
        break;
    case 14:
        d.MinimoFC = importe(f, 1, 9);
        d.FechaCierreIVA = fecha(f, 11);
        // A fixed term, set only when row 14 is present.
        d.PlazoFC = 30;
        d.CodDoc = texto(f, 21, 2).trimmed();
        break;
    case 16:
        cargoFacturaElectronica(d, f);
        break;
    case 18:
        d.WSCertificado = f.trimmed();
        break;
    case 20:
        d.ValorAtribuible1 = caracter(f, 3);
        d.ValorAtribuible2 = caracter(f, 4);
        d.ValorAtribuible3 = caracter(f, 5);
        d.ValorAtribuible4 = caracter(f, 6);
        d.ArtSinDespacho = caracter(f, 7);
        break;
    case 25:
        d.NombreRL = texto(f, 1, 50);
        d.CUITRL = texto(f, 51, 20);
        // Uses the country of row 00, like the company's own number in row 04.
        d.CUITRLNumero = numeroFiscal(d.CUITRL, d.PAIS);
        d.Exportador = caracter(f, 71);
        break;
    case 27:
        d.LlaveDosificacion = f.trimmed();
        break;
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
        cargoPeriodoDeArea(d, fila, f);
        break;
    default: // rows of other forms
        break;
    }
}

// Rows of a different set, which reuse the selectors: "01" and "02" here have nothing to do with
// rows 01 and 02 of CargoFilaDatosGenerales. Other selectors are ignored.
void CargoFilaMinimos(struct DatosGenerales &d, const QString &selector, const QString &funcion)
{
    const QString f = funcion.leftJustified(100, QLatin1Char(' '));
    if (selector == QLatin1String("01")) {
        d.MinimoAnualServicios = importe(f, 1, 14);
        d.MinimoAnualBienes = importe(f, 15, 14);
    } else if (selector == QLatin1String("02")) {
        d.AlicuotaRetIVA = importe(f, 11, 10);
        d.RegimenRetIVA = texto(f, 21, 3).trimmed();
    }
}

// The closing step, to be called once the rows are in: it overrides some options, and a row loaded
// afterwards would bring the raw values back and leave the masks out of date.
void AjustoDatosGenerales(struct DatosGenerales &d)
{
    // Numbers are always taken at printing; serial numbers always keep their history.
    d.FactNum = kNo;
    d.HistorialSerie = kSi;
    // A self-printer numbers its own vouchers: with pre-printed numbering it cannot be one.
    if (d.VariosPre != kSi && d.Autoimpresor == kSi)
        d.Autoimpresor = kNo;
    // Four blanks, the same as an empty field in row 00, so an unknown code and no code look alike
    // to the rest of the program.
    if (!esModificacionConocida(d.NMOD))
        d.NMOD = QStringLiteral("    ");
    aplicoPais(d);
    armoMascaras(d);
}

// Decodes a structure into the level globals: position 1 holds the number of levels, the positions
// after it the digits of each level, and ten-character names start at 10, 20, 30 and so on. A text
// starting "3224" means three levels of 2, 2 and 4 digits, 8 in total.
void LeoEstructuraNiveles(const QString &estructura)
{
    const QString e = estructura.leftJustified(100, QLatin1Char(' '));
    // A single digit, so there are at most nine levels, within the eleven elements of the arrays.
    CantidadNiveles = digito(e, 1);
    LongitudNiveles = 0;
    // Levels beyond the count are cleared, so that no level of an earlier structure remains.
    DigitosNivel.fill(0);
    NombreNivel.fill(QString());
    for (int i = 1; i <= CantidadNiveles; ++i) {
        DigitosNivel[i] = digito(e, i + 1);
        NombreNivel[i] = texto(e, 10 * i, 10).trimmed();
        LongitudNiveles += DigitosNivel[i];
    }
}

// Completes a code typed with points between its levels by filling each level with zeros. With
// levels of 2, 2 and 4 digits, "1.2.35" becomes "01" + "02" + "0035" = "01020035". A code without
// points is taken as the first level alone, so "5" becomes "05".
QString CompletoCodigo(const QString &texto, const QString &tipo)
{
    // Any type other than "A" and "C" uses the supplier structure.
    const QString &estructura = tipo == QLatin1String("A")   ? DatosGenerales.EstructuraArticulos
                                : tipo == QLatin1String("C") ? DatosGenerales.EstructuraClientes
                                                             : DatosGenerales.EstructuraProveedores;
    LeoEstructuraNiveles(estructura);

    // Twelve places suffice: at most nine levels are split off, and the remainder goes one place
    // further.
    std::array<QString, 12> piezas;
    QString resto = texto.trimmed();
    int ultimo = 0;
    for (int i = 1; i <= CantidadNiveles; ++i) {
        const qsizetype punto = resto.indexOf(QLatin1Char('.'));
        // Once no point is left the remainder stays the same, so the remaining turns do nothing
        // and ultimo keeps the last level that ended in a point.
        if (punto < 0)
            continue;
        piezas[i] = resto.left(punto);
        resto = resto.mid(punto + 1);
        ultimo = i;
    }
    // What follows the last point is the next level, even when empty: "1." gives "01" and then
    // "00". With more points than levels, the rest goes in here with its points.
    piezas[ultimo + 1] = resto;

    QString codigo;
    for (int i = 1; i <= ultimo + 1; ++i) {
        // A place beyond the defined levels has width 0, so its text is added without zeros. The
        // test on i keeps the index inside DigitosNivel.
        const qint16 ancho = i <= 10 ? DigitosNivel[i] : 0;
        // Filling never shortens: a piece longer than its level goes in whole and makes the code
        // longer, which CompletoCodigoNiveles relies on to detect it.
        codigo += piezas[i].rightJustified(ancho, QLatin1Char('0'));
    }
    return codigo.trimmed();
}

// Completes the code in the control and tells whether it fits the structure. On false the user has
// seen the message and the focus is back on the control, which keeps the completed text.
bool CompletoCodigoNiveles(QLineEdit &control, const QString &tipo)
{
    // An empty control is accepted and left untouched; completing it would fill the first level
    // with zeros.
    if (control.text().trimmed().isEmpty())
        return true;
    control.setText(CompletoCodigo(control.text(), tipo));
    // LongitudNiveles belongs to this type only because CompletoCodigo has just read its
    // structure, so the check must come after that call. With 2, 2 and 4 digits, "1.2.12345"
    // becomes "010212345", nine characters against eight, and is refused.
    if (control.text().size() <= LongitudNiveles)
        return true;
    const QString entidad = tipo == QLatin1String("A")   ? QStringLiteral("Artículo")
                            : tipo == QLatin1String("C") ? QStringLiteral("Cliente")
                                                         : QStringLiteral("Proveedor");
    Dialogos::MsgBox(QStringLiteral("La cantidad de caracteres ingresados supera la longitud "
                                    "definida en Datos Generales Niveles."),
                     Dialogos::Icono::Informacion, QStringLiteral("Número de ") + entidad);
    control.setFocus();
    return false;
}

} // namespace RutinasSarvel
