/*
 * Turns the fixed-width rows of the general data into the fields of a DatosGenerales object and a
 * few globals. PongoValoresIniciales gives defaults, the row loaders overwrite them, and
 * AjustoDatosGenerales then derives country labels and display masks, so it has to run after the
 * rows. Row order matters too: rows 04 and 25 use the country of row 00, and row 11 uses the price
 * decimals of row 06. The code-completion routines read the level structures kept from rows 08 to
 * 10 and share the level globals, which hold one structure at a time.
 */
#include "DatosGenerales.h"

#include "Dialogos.h"
#include "FilasDatosGenerales.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesTextos.h"

#include <QStringList>

#include <cmath>

// The variable has the name of its type and hides it, which is why the signatures below have to
// say "struct DatosGenerales".
struct DatosGenerales DatosGenerales;

QString RutaImagenes;
QString EtiquetaJurisdiccion;
QString EtiquetaIdTributaria;
QString EtiquetaIngresosBrutos;
bool MostrarTiempoGrillas = false;
qint32 VersionExcel = 0;
qint32 VersionWord = 0;

// The level globals describe the structure that LeoEstructuraNiveles read last, whether of
// articles, clients or suppliers. Levels count from 1 and entry 0 of the arrays is not used.
qint16 CantidadNiveles = 0;
std::array<qint16, 11> DigitosNivel{};
qint16 LongitudNiveles = 0;
std::array<QString, 11> NombreNivel;

namespace RutinasSarvel {

namespace {

namespace L = FilasDatosGenerales;

constexpr QLatin1String kSi("S");
constexpr QLatin1String kNo("N");

// Positions are 1-based, as the rows are laid out.
QString texto(const QString &f, int desde, int ancho)
{
    // The result has the full width even when the row ends earlier, so a blank field comes back as
    // blanks and not as an empty text. Code that tests for emptiness must trim first.
    return f.mid(desde - 1, ancho).leftJustified(ancho, QLatin1Char(' '));
}

QString caracter(const QString &f, int posicion)
{
    return texto(f, posicion, 1);
}

qint16 digito(const QString &f, int posicion)
{
    // The position must lie inside the text, since at() does not check it in release builds;
    // callers pad their rows to 100 characters first. A blank or a letter reads as 0.
    const char16_t c = f.at(posicion - 1).unicode();
    return c >= u'0' && c <= u'9' ? static_cast<qint16>(c - u'0') : 0;
}

double importe(const QString &f, int desde, int ancho)
{
    return RutinasGenerales::ConviertoNumeroPunto(texto(f, desde, ancho));
}

qint16 entero(const QString &f, int desde, int ancho)
{
    // A fraction is cut, not rounded. The number must be within the range of qint16, because
    // converting a larger double is undefined.
    return static_cast<qint16>(importe(f, desde, ancho));
}

QDate fecha(const QString &f, int desde)
{
    // Any order other than "D" reads the year first: "20240315" is 15 March 2024. A blank field
    // gives the null date.
    return RutinasGenerales::ConviertoFecha(texto(f, desde, 8), QStringLiteral("A"));
}

// The same, by the field of the rows' layout that the general-data editor writes.
using FilasDatosGenerales::Campo;
QString texto(const QString &f, const Campo &c)
{
    return texto(f, c.posicion, c.ancho);
}
QString caracter(const QString &f, const Campo &c)
{
    return caracter(f, c.posicion);
}
qint16 digito(const QString &f, const Campo &c)
{
    return digito(f, c.posicion);
}
double importe(const QString &f, const Campo &c)
{
    return importe(f, c.posicion, c.ancho);
}
qint16 entero(const QString &f, const Campo &c)
{
    return entero(f, c.posicion, c.ancho);
}
QDate fecha(const QString &f, const Campo &c)
{
    // The width of the field is not used: a date takes eight characters from its position.
    return fecha(f, c.posicion);
}

// Blank takes the other value.
QString oBien(const QString &valor, const QString &siVacio)
{
    // Trimming serves the test only; a value that is kept keeps its padding.
    return valor.trimmed().isEmpty() ? siVacio : valor;
}

// "N" stays "N", anything else is "S".
QString noOSi(const QString &valor)
{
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
    const QString digitos = RutinasGenerales::DejoSoloDigitos(identificador, pais);
    // "0" stands in for an identifier without digits, so the numeric form is never an empty text.
    return digitos.isEmpty() ? QStringLiteral("0") : digitos;
}

// Four dates of eight characters follow the two-character prefix without gaps, up to position 34.
// Positions 35 to 40 are not read here; the funds row has its own flags there.
void cargoPeriodo(PeriodoArea &p, const QString &f)
{
    p.Prefijo = texto(f, 1, 2);
    p.IngresoDesde = fecha(f, 3);
    p.IngresoHasta = fecha(f, 11);
    p.AsientoDesde = fecha(f, 19);
    p.AsientoHasta = fecha(f, 27);
    p.Incluye8888 = caracter(f, 41);
}

void cargoFirma(struct DatosGenerales &d, int fila, const QString &f)
{
    switch (fila) {
    case 0:
        d.NombreEmpresa = texto(f, L::NombreEmpresa);
        // Kept untrimmed, in capitals, because esModificacionConocida compares the whole text with
        // its codes.
        d.NMOD = texto(f, L::Nmod).toUpper();
        d.NroMovMatPedidos = caracter(f, 65).toUpper();
        d.PAIS = caracter(f, L::Pais).toUpper();
        break;
    case 1:
        d.Direccion = texto(f, L::Direccion);
        d.Actividad = texto(f, L::Actividad);
        d.DominioEmails = texto(f, L::DominioEmails);
        break;
    case 2:
        d.Cp = texto(f, L::Cp);
        d.Localidad = texto(f, L::Localidad);
        break;
    case 3:
        d.Provincia = texto(f, L::Provincia);
        d.CodigoProvincia = texto(f, L::CodigoProvincia).trimmed();
        d.InscAgenteRetIB = texto(f, L::InscAgenteRetIB);
        // A blank second registration takes the first one of the same row, so the first must be
        // read before it. IngBrutosP below follows the same rule.
        d.InscAgenteRetIBP = oBien(texto(f, L::InscAgenteRetIBP), d.InscAgenteRetIB);
        break;
    case 4: {
        d.CodImpuesto = texto(f, L::CodImpuesto);
        d.Cuit = texto(f, L::Cuit);
        // Argentina's identifier is always eleven digits, also when typed short.
        const QString digitos = RutinasGenerales::DejoSoloDigitos(d.Cuit, d.PAIS);
        // A blank country means Argentina, so row 00 must be loaded before this one. Short numbers
        // get zeros on the left and longer ones keep their last eleven digits: "20-1234567-8" has
        // ten digits and becomes "02012345678".
        d.CuitNumero = d.PAIS.trimmed().isEmpty()
                           ? digitos.rightJustified(11, QLatin1Char('0')).right(11)
                           : numeroFiscal(d.Cuit, d.PAIS);
        d.Telefonos = texto(f, L::Telefonos);
        d.IngBrutos = texto(f, L::IngBrutos);
        d.IngBrutosP = oBien(texto(f, L::IngBrutosP), d.IngBrutos);
        break;
    }
    case 5:
        d.Firmante = texto(f, L::Firmante);
        d.Cargo = texto(f, L::Cargo);
        break;
    default:
        break;
    }
}

void cargoOpciones(struct DatosGenerales &d, const QString &f)
{
    d.DecimalCantidadesImp = digito(f, 14);
    d.DecimalImporteImp = digito(f, 16);
    d.DecimalPreciosImp = digito(f, 17);
    // Read without digito, which answers 0 for a blank as well as for "0". Here "0" stays 0, while
    // a blank or a digit above 4 becomes 2.
    const char16_t me = f.at(L::DecimalPreciosME.posicion - 1).unicode();
    d.DecimalPreciosME = me >= u'0' && me <= u'4' ? static_cast<qint16>(me - u'0') : 2;
    d.CalcularRetenciones = caracter(f, L::CalcularRetenciones);
    d.DecimalComposiciones = digito(f, L::DecimalComposiciones);
    d.DecimalImporte = digito(f, L::DecimalImporte);
    d.DecimalPrecios = digito(f, L::DecimalPrecios);
    d.DecimalCantidades = digito(f, L::DecimalCantidades);
    d.DecimalBultos = digito(f, L::DecimalBultos);
    d.FormulasComposiciones = digito(f, L::FormulasComposiciones);
    d.FactNum = caracter(f, L::FactNum);
    d.ImpProv = caracter(f, L::ImpProv);
    d.StockFact = caracter(f, L::StockFact);
    d.Credito = caracter(f, L::Credito);
    d.VariosPPP = caracter(f, L::VariosPPP);
    d.StockSoloDepositos = caracter(f, L::StockSoloDepositos);
    d.VariosPre = caracter(f, L::VariosPre).toUpper();
    // The "Defecto" fields keep the value as the row has it, for the options whose working copy
    // may change later. AjustoDatosGenerales, for one, can turn Autoimpresor to "N" without
    // touching AutoimpresorDefecto.
    d.VariosPreDefecto = d.VariosPre;
    d.Sucursal = texto(f, L::Sucursal);
    d.VariosUnica = caracter(f, L::VariosUnica).toUpper();
    d.VariosUnicaDefecto = d.VariosUnica;
    d.CCosto = digito(f, L::CCosto);
    d.TotalAst = caracter(f, L::TotalAst);
    d.ANegoc = digito(f, L::ANegoc);
    d.Autoimpresor = caracter(f, L::Autoimpresor);
    d.AutoimpresorDefecto = d.Autoimpresor;
    d.Control = caracter(f, L::Control);
    // Just a capital "S" switches it on; a blank or any other letter is false. DatosAudit follows
    // the same rule.
    d.Audit = caracter(f, L::Audit) == kSi;
    d.CentralSucursal = caracter(f, L::CentralSucursal);
    d.DatosAudit = caracter(f, L::DatosAudit) == kSi;
    d.FacturaStock = caracter(f, L::FacturaStock);
    d.DepTotal = caracter(f, L::DepTotal);
    d.DepSinFecha = caracter(f, L::DepSinFecha);
    d.HistorialSerie = caracter(f, L::HistorialSerie);
    d.Comentario = caracter(f, L::Comentario);
    d.Orden = caracter(f, L::Orden);
    d.PrecioUltCpra = caracter(f, L::PrecioUltCpra);
    d.Numeracion = caracter(f, L::Numeracion);
    d.RCOP = caracter(f, L::RCOP);
    // Takes four characters from the position of Depositados, whatever the width of that field,
    // and pads them to ten.
    d.SaldoValores = texto(f, L::Depositados.posicion, 4).leftJustified(10, QLatin1Char(' '));
    d.Sugerir1 = caracter(f, L::Sugerir1);
    d.FacSoloPedidos = caracter(f, L::FacSoloPedidos);
    d.ValidarCobrador = caracter(f, L::ValidarCobrador);
    d.DomEntrega = caracter(f, L::DomEntrega);
    // Trimmed first, so that a blank position gives "*" and not a blank wildcard.
    d.Comodin = oBien(caracter(f, L::Comodin).trimmed(), QStringLiteral("*"));
}

void cargoMonedas(struct DatosGenerales &d, const QString &f)
{
    d.RecargoFin = importe(f, L::RecargoFin);
    d.MonedaLocal = texto(f, L::MonedaLocal);
    d.MonedaExt = texto(f, L::MonedaExt);
    // "C" takes the day's rate instead of a fixed amount, so CotizacionDia must be set before this
    // row is loaded.
    d.MontoCred = texto(f, L::MontoCred).trimmed() == QLatin1String("C") ? d.CotizacionDia
                                                                         : importe(f, L::MontoCred);
    // Zero, from a blank field or a rate not yet set, becomes 1, so the field never stays at zero.
    if (d.MontoCred == 0)
        d.MontoCred = 1;
    d.NCRExt = texto(f, L::NCRExt);
    d.NDRExt = texto(f, L::NDRExt);
    d.NCOExt = texto(f, L::NCOExt);
    d.NDOExt = texto(f, L::NDOExt);
    d.StockPedidos = caracter(f, L::StockPedidos);
    d.VariosFact = caracter(f, L::VariosFact);
    d.IngresaSucursal = caracter(f, L::IngresaSucursal);
    d.OpEmi = caracter(f, L::OpEmi);
    d.OpCarta = entero(f, L::OpCarta);
    // A blank or zero field takes 36.
    if (d.OpCarta == 0)
        d.OpCarta = 36;
    // The two defaults differ: a blank ValidarRetenciones counts as "S", while RG2682 is "N"
    // unless the row says "S".
    d.ValidarRetenciones = oBien(caracter(f, L::ValidarRetenciones), kSi);
    d.RG2682 = caracter(f, L::RG2682) == kSi ? kSi : kNo;
    d.SalidaKit = texto(f, L::SalidaKit);
    d.EntradaKit = texto(f, L::EntradaKit);
}

void cargoMinimosYRedondeo(struct DatosGenerales &d, const QString &f)
{
    d.MinimoPerc = importe(f, L::MinimoPerc);
    d.MinimoIVARG212 = importe(f, L::MinimoIVARG212);
    d.MinimoFACRG615 = importe(f, L::MinimoFACRG615);
    d.URML = importe(f, L::URML);
    // Without a rounding unit, one unit of the last price decimal is used: 0.01 with two decimals,
    // 1 with none. DecimalPrecios comes from row 06, which must be loaded earlier; URME below
    // depends on DecimalPreciosME in the same way.
    if (d.URML == 0)
        d.URML = 1 / std::pow(10.0, d.DecimalPrecios);
    d.RetIVAProporcional = caracter(f, L::RetIVAProporcional);
    d.FRML = formaDeRedondeo(caracter(f, L::FRML));
    d.URME = importe(f, L::URME);
    if (d.URME == 0)
        d.URME = 1 / std::pow(10.0, d.DecimalPreciosME);
    d.FRME = formaDeRedondeo(caracter(f, L::FRME));
    d.MinimoFACRG1575 = importe(f, L::MinimoFACRG1575);
    d.MinimoRG1769 = importe(f, L::MinimoRG1769);
    d.PorcentajeRG1769 = importe(f, L::PorcentajeRG1769);
}

void cargoDiferencias(struct DatosGenerales &d, const QString &f)
{
    d.NCRLocal = texto(f, L::NCRLocal);
    d.NDRLocal = texto(f, L::NDRLocal);
    d.NCOLocal = texto(f, L::NCOLocal);
    d.NDOLocal = texto(f, L::NDOLocal);
    d.SolicitaCnfRC = caracter(f, L::SolicitaCnfRC);
    d.SolicitaCnfOP = caracter(f, L::SolicitaCnfOP);
    const QString suc8888 = caracter(f, L::Suc8888OP).trimmed();
    // Blank counts as "S" and any other character as "N", so the field holds one of these two
    // values.
    d.Suc8888OP = suc8888.isEmpty() || suc8888 == kSi ? kSi : kNo;
    d.MPVNCR = importe(f, L::MPVNCR);
    d.MPVNDR = importe(f, L::MPVNDR);
    d.MinimoRG1784 = importe(f, L::MinimoRG1784);
    d.PorcentajeRG1784 = importe(f, L::PorcentajeRG1784);
}

// This row is read by literal positions, not through the shared layout, so a change to the row's
// form has to be made here by hand.
void cargoFacturaElectronica(struct DatosGenerales &d, const QString &f)
{
    d.SucursalFE = texto(f, 1, 4);
    d.HabilitarFE = caracter(f, 5);
    // A blank reads as "S" here and in the next field, matching their initial values, whereas
    // HabilitarFE and UsarWS keep the character as it stands.
    d.PrestacionServiciosFE = noOSi(caracter(f, 6));
    d.AcumularArticulosFE = noOSi(caracter(f, 7));
    d.UsarWS = caracter(f, 8);
    d.WSModo = caracter(f, 9);
    d.WSCambioHorario = entero(f, 10, 2);
    d.SucursalFEX = texto(f, 12, 4);
}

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
        // These three flags lie in the positions that cargoPeriodo leaves unread.
        d.PeriodoFondos.TipoContab = caracter(f, 35);
        d.PeriodoFondos.AsientoDirecto = caracter(f, 37);
        d.PeriodoFondos.AsientoTransitorio = caracter(f, 39);
        break;
    case 53:
        cargoPeriodo(d.PeriodoStock, f);
        break;
    // Reached for row 54 alone, since the caller passes rows 50 to 54 and the others have their
    // own case.
    default:
        cargoPeriodo(d.PeriodoImportaciones, f);
        break;
    }
}

// "#########,##0" with two decimals is "#########,##0.00"; without decimals some masks
// take a wider base.
QString mascara(const QString &sinDecimales, const QString &conDecimales, qint16 decimales)
{
    return decimales > 0 ? conDecimales + QString(decimales, QLatin1Char('0')) : sinDecimales;
}

QString mascaraComun(qint16 decimales)
{
    return mascara(QStringLiteral("#########,##0"), QStringLiteral("#########,##0."), decimales);
}

// The installation customisations that the program knows; any other code is no code.
bool esModificacionConocida(const QString &nmod)
{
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
    // The comparison is exact, so a code in small letters or with blanks around it is not found.
    // The list is built once, at the first call.
    return conocidas.contains(nmod);
}

struct Pais
{
    QString letra;
    QString jurisdiccion;
    QString idTributaria;
    QString ingresosBrutos;
};

// Sets the labels and masks of the country and brings PAIS to its final form.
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
    // Used when no letter matches; its own letter is empty.
    static const Pais argentina = {QString(), QStringLiteral("Provincia"),
                                   QStringLiteral("C.U.I.T."), QStringLiteral("Ingresos Brutos")};

    // The common masks are set first at each call, so a company of another country does not
    // inherit those of the one opened before.
    d.MascaraComprobante = QStringLiteral("&&&&-&&&&&&&&");
    d.MascaraSucursal = QStringLiteral("&&&&");
    const Pais *pais = &argentina;
    for (const Pais &p : paises)
        if (p.letra == d.PAIS)
            pais = &p;
    // A blank or unlisted letter becomes the empty text here, so later code can test PAIS for
    // Argentina by emptiness. A second call gives the same result.
    d.PAIS = pais->letra;
    EtiquetaJurisdiccion = pais->jurisdiccion;
    EtiquetaIdTributaria = pais->idTributaria;
    EtiquetaIngresosBrutos = pais->ingresosBrutos;
    if (d.PAIS == QLatin1String("P")) {
        d.MascaraComprobante = QStringLiteral("&&-&&-&&&&&&&&");
        d.MascaraSucursal = QStringLiteral("&&-&&");
    } else if (d.PAIS == QLatin1String("B")) {
        // Only the voucher mask differs for "B"; the branch keeps the common "&&&&".
        d.MascaraComprobante = QStringLiteral("&&&&&&&&&&&&");
    }
}

// Builds the display patterns from the decimals loaded by row 06. A change to a decimal count
// shows in them only after AjustoDatosGenerales runs again.
void armoMascaras(struct DatosGenerales &d)
{
    // Without decimals the pattern has one more "#" than with them. Two decimals give
    // "##########,##0.00", the same text as FormatoImportes2, which stays at two whatever the
    // company uses.
    d.FormatoImportes = mascara(QStringLiteral("###########,##0"),
                                QStringLiteral("##########,##0."), d.DecimalImporte);
    d.FormatoImportes2 = QStringLiteral("##########,##0.00");
    d.FormatoPrecios = mascaraComun(d.DecimalPrecios);
    d.FormatoPreciosME = mascaraComun(d.DecimalPreciosME);
    // The pattern with more decimals of the two, so that a price in either currency shows all of
    // its own.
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

// Gives values to fields whose rows may be absent from the table. It must run before the rows are
// loaded, because it would overwrite what they set. It is not a full reset: a field not named here
// keeps what it held.
void PongoValoresIniciales(struct DatosGenerales &d)
{
    d.PeriodoFondos.IngresoDesde = QDate(1990, 1, 1);
    d.PeriodoFondos.IngresoHasta = QDate(1999, 12, 31);
    d.PeriodoFondos.Incluye8888 = kNo;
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
    // Token, signature, expiry, identifier and service are emptied together, so that no part of an
    // earlier session is left beside a new one.
    d.WSToken.clear();
    d.WSSign.clear();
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

// Loads one row, chosen by its two-character selector. Call it once for each row, in ascending
// order, because later rows use fields of earlier ones.
void CargoFilaDatosGenerales(struct DatosGenerales &d, const QString &selector,
                             const QString &funcion)
{
    bool ok = false;
    const int fila = selector.toInt(&ok);
    // A selector that is not a number or not two characters long is ignored without notice: "06"
    // loads the options, "6" does nothing.
    if (!ok || selector.size() != 2)
        return;
    // The loaders read fixed positions up to the end of the row, and digito needs them to exist.
    // Longer rows are not cut.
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
        // Rows 08 to 10 are kept whole and parsed only when CompletoCodigo needs one of them.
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
        // Goes to the global and not to the object passed in, so loading a row into a second
        // object changes it for the whole program.
        RutaImagenes = f.trimmed();
        break;
    case 13:
        cargoDiferencias(d, f);
        break;
    case 14:
        d.MinimoFC = importe(f, L::MinimoFC);
        d.FechaCierreIVA = fecha(f, L::FechaCierreIVA);
        // A fixed term of 30, set with this row and not read from it.
        d.PlazoFC = 30;
        d.CodDoc = texto(f, L::CodDoc).trimmed();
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
        d.NombreRL = texto(f, L::NombreRL);
        d.CUITRL = texto(f, L::CUITRL);
        // Uses the country of row 00 to decide whether letters stay. Unlike the company's own
        // number, this one is not padded to eleven digits.
        d.CUITRLNumero = numeroFiscal(d.CUITRL, d.PAIS);
        d.Exportador = caracter(f, L::Exportador);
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

// Takes the rows of another set, whose selectors "01" and "02" also exist among the general data
// with other contents, so the two loaders must not be exchanged. Other selectors are ignored.
void CargoFilaMinimos(struct DatosGenerales &d, const QString &selector, const QString &funcion)
{
    const QString f = funcion.leftJustified(100, QLatin1Char(' '));
    if (selector == QLatin1String("01")) {
        // Goods first, services after them, as the tax editor writes the row.
        d.MinimoAnualBienes = importe(f, 1, 14);
        d.MinimoAnualServicios = importe(f, 15, 14);
    } else if (selector == QLatin1String("02")) {
        // The rate takes positions 11 to 20 and the regime the three after it.
        d.AlicuotaRetIVA = importe(f, 11, 10);
        d.RegimenRetIVA = texto(f, 21, 3).trimmed();
    }
}

// Applies the rules that depend on several rows at once, so it runs after the last of them.
// Running it again on the same data changes nothing.
void AjustoDatosGenerales(struct DatosGenerales &d)
{
    // Numbers are always taken at printing; serial numbers always keep their history.
    d.FactNum = kNo;
    d.HistorialSerie = kSi;
    // A self-printer numbers its own vouchers: with pre-printed numbering it cannot be one.
    if (d.VariosPre != kSi && d.Autoimpresor == kSi)
        d.Autoimpresor = kNo;
    // An unknown code becomes four blanks, the width of a real one, so comparisons with the known
    // codes simply fail.
    if (!esModificacionConocida(d.NMOD))
        d.NMOD = QStringLiteral("    ");
    aplicoPais(d);
    armoMascaras(d);
}

// Reads a level structure into the globals. Position 1 holds the number of levels, the next ones
// the digits of each level, and the names take ten characters each from position 10 on. A
// structure that begins with "234" has two levels of 3 and 4 digits and a total length of 7.
void LeoEstructuraNiveles(const QString &estructura)
{
    const QString e = estructura.leftJustified(100, QLatin1Char(' '));
    // A single digit, so at most 9 levels: the indexes below stay inside the arrays of 11 entries.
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

QString CompletoDominio(const QString &direccion)
{
    // Only a text that ends in "@" is completed, so a full address or a plain name comes back
    // unchanged. The domain is trimmed because its field carries padding blanks.
    return direccion.endsWith(QLatin1Char('@')) ? direccion + DatosGenerales.DominioEmails.trimmed()
                                                : direccion;
}

// Splits the typed text at its points and pads each piece with zeros to the digits of its level.
// With levels of 3 and 4 digits, "1.25" gives "001" and "0025", so "0010025", while "25" without a
// point fills the first level alone and gives "025". As a side effect the level globals now
// describe the structure of this type.
QString CompletoCodigo(const QString &texto, const QString &tipo)
{
    // Any type other than "A" or "C" uses the structure of the suppliers.
    const QString &estructura = tipo == QLatin1String("A")   ? DatosGenerales.EstructuraArticulos
                                : tipo == QLatin1String("C") ? DatosGenerales.EstructuraClientes
                                                             : DatosGenerales.EstructuraProveedores;
    LeoEstructuraNiveles(estructura);

    std::array<QString, 12> piezas;
    QString resto = texto.trimmed();
    int ultimo = 0;
    for (int i = 1; i <= CantidadNiveles; ++i) {
        const qsizetype punto = resto.indexOf(QLatin1Char('.'));
        // The text left over no longer changes once it has no point, so the remaining rounds do
        // nothing.
        if (punto < 0)
            continue;
        piezas[i] = resto.left(punto);
        resto = resto.mid(punto + 1);
        ultimo = i;
    }
    // What follows the last point used is the piece of the next level. With 9 levels this is entry
    // 10, which is why the array has 12 entries.
    piezas[ultimo + 1] = resto;

    QString codigo;
    for (int i = 1; i <= ultimo + 1; ++i) {
        // A level beyond the count has 0 digits, so its piece is added without padding. Pieces
        // longer than their level are not cut either: with levels of 3 and 4, "1.2.3" gives
        // "00100023", eight characters for a length of 7, which CompletoCodigoNiveles refuses.
        const qint16 ancho = i <= 10 ? DigitosNivel[i] : 0;
        codigo += piezas[i].rightJustified(ancho, QLatin1Char('0'));
    }
    return codigo.trimmed();
}

// The checked form of CompletoCodigo, for typed input. Nothing is returned after the message has
// been shown, so the caller needs no message of its own.
std::optional<QString> CompletoCodigoNiveles(const QString &texto, const QString &tipo)
{
    // An empty text is a valid answer and returns before the level globals are touched.
    if (texto.trimmed().isEmpty())
        return texto;
    const QString codigo = CompletoCodigo(texto, tipo);
    // LongitudNiveles belongs to the structure that the call above has just read, so the
    // comparison must come after it. A code shorter than the full length is accepted, as happens
    // when the last levels are left out.
    if (codigo.size() <= LongitudNiveles)
        return codigo;
    const QString entidad = tipo == QLatin1String("A")   ? QStringLiteral("Artículo")
                            : tipo == QLatin1String("C") ? QStringLiteral("Cliente")
                                                         : QStringLiteral("Proveedor");
    Dialogos::MsgBox(QStringLiteral("La cantidad de caracteres ingresados supera la longitud "
                                    "definida en Datos Generales Niveles."),
                     Dialogos::Icono::Informacion, QStringLiteral("Número de ") + entidad);
    return std::nullopt;
}

} // namespace RutinasSarvel
