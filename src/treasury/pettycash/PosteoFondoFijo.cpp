/*
 * Loads, saves, deletes and renumbers petty cash renderings: a MOVFDOSC header, its MOVFDOSI lines
 * and, for lines with a supplier, a voucher in CTAPROCOMP, CTAPRO and CTAPROTASAS. Saving does not
 * edit lines in place: it stamps the header, notes the reconciled lines, deletes every line with
 * its voucher, inserts them again and puts the reconciliation stamps back. The line with the
 * highest RNG is the counterpart that balances the rest, so it is written after the others and
 * split off on loading. Saving, deleting and renumbering hand ordered lists of writers to
 * PosteoDocumento::Registro, and a writer that returns false reports failure. All of it shares the
 * ConexionGestion connection.
 */
#include "PosteoFondoFijo.h"

#include "Auditoria.h"
#include "ClsCuentaCorriente.h"
#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrabacionRegistro.h"
#include "MovimientoFondos.h"
#include "PerfilUsuario.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace FondoFijo {

namespace {

// The APLICADO value given to a voucher's own entry in CTAPRO. BajaRenglonesFF takes an entry with
// any other value as an application and refuses to delete the voucher, so the writing and the
// search must go on using this one constant.
const QString kSinAplicar = QStringLiteral("000000000000");

// The user as the stamps carry it: at most eight characters, cut first and trimmed after.
QString usuario()
{
    return PerfilUsuario.left(8).trimmed();
}

// The key of a line record or of the header record.
template <class Registro> void pongoClave(Registro &r, const Clave &c)
{
    r.setFecha(c.fecha);
    r.setCODIGO(c.codigo.trimmed());
    r.setCASA(c.casa.trimmed());
    r.setNUMERO(c.numero.trimmed());
    r.setLetra(c.letra.trimmed());
}

// The order is that of the key's placeholders in the WHERE clauses: date, code, house, number,
// letter. Callers put the SET values before these and any further condition, such as RNG, after
// them. The texts are trimmed just as pongoClave trims them, so a search finds what was written.
QVariantList valoresClave(const Clave &c)
{
    return {c.fecha, c.codigo.trimmed(), c.casa.trimmed(), c.numero.trimmed(), c.letra.trimmed()};
}

// The stamps the table carries for a line, written over those the insert gave it: a rewritten
// rendering keeps who created each line and when.
bool sellosRenglon(const Clave &c, const QString &rng, const QDateTime &alta,
                   const QString &usuarioAlta, const QDateTime &modi, const QString &usuarioModi)
{
    // Runs after the line's insert, since it updates the row by key and RNG. An invalid date is
    // stored as null, and the values must keep the order of the statement: four stamps, then the
    // key, then RNG.
    QVariantList v{
        alta.isValid() ? QVariant(alta) : QVariant(), RutinasBaseDatos::ValorTexto(usuarioAlta),
        modi.isValid() ? QVariant(modi) : QVariant(), RutinasBaseDatos::ValorTexto(usuarioModi)};
    v << valoresClave(c) << rng;
    return ConexionGestion->Execute(
        QStringLiteral("UPDATE MOVFDOSI SET FECALTA = ?, USUARIO = ?, FECMODI = ?, USRMODI = ?") +
            MovimientoFondos::DondeClave() + QStringLiteral(" AND RNG = ?"),
        v, kTitulo);
}

// "-" at position 60 of the voucher code's row: the voucher counts against the supplier.
int signoDelCodigo(const QString &codigo)
{
    // mid counts from zero, so 59 is the 60th character. A text shorter than that gives an empty
    // piece, which is not "-", and the sign is 1.
    return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed()).mid(59, 1) ==
                   QLatin1String("-")
               ? -1
               : 1;
}

// The one column of the supplier a line takes: a rendering reads it for each of its lines,
// and the supplier's whole row would cost most of the rendering's reading.
QString retencionGanancias(const QString &proveedor)
{
    // A supplier that is not found and a read that fails both give an empty text, and the voucher
    // is then written with an empty CODRETGAN rather than refused.
    Recordset rst;
    if (RutinasBaseDatos::LeoEnGrabacion(
            rst, QStringLiteral("SELECT RETGAN FROM PROVEEDO WHERE NUMERO = ?"),
            {RutinasBaseDatos::ValorTexto(proveedor.trimmed())}, *ConexionGestion,
            QStringLiteral("Lee Proveedor")) <= 0)
        return QString();
    return rst.Texto(QStringLiteral("RETGAN"));
}

// Writes one line's voucher: the CTAPROCOMP row, its own entry in the CTAPRO account, and one or
// two CTAPROTASAS rows. The later records copy their key and totals from the first so that they
// cannot differ, and the first insert that fails ends it with false.
bool graboComprobante(const Rendicion &r, const Fila &f, const Contexto &contexto)
{
    // The voucher row holds both rates added together, while the split lives only in the
    // CTAPROTASAS rows. With 1000 taxed at rate 1 and 500 at rate 2, GRAVT1ML takes 1500 and the
    // rate rows take 1000 and 500.
    const double gravML = RedondeoML(Importe(f[kGravadoML]) + Importe(f[kGravado2ML]));
    const double ivaML = RedondeoML(Importe(f[kIvaML]) + Importe(f[kIva2ML]));
    const double gravME = Redondeo2(Importe(f[kGravadoME]) + Importe(f[kGravado2ME]));
    const double ivaME = Redondeo2(Importe(f[kIvaME]) + Importe(f[kIva2ME]));

    ClsCtaprocomp c;
    c.setConexionActiva(*ConexionGestion);
    c.setProveedor(f[kProveedor].trimmed());
    c.setLetra(f[kLetra]);
    c.setCODIGO(f[kCodigo].trimmed());
    // The voucher's number is branch and number joined: "0001" and "00000123" give "000100000123".
    // The loading join, the removal and the renumbering rebuild this text from the line's SUCCOMP
    // and NROCOMP, so a change of format here has to be made there too.
    c.setNROINTERNO(f[kSucursal] + f[kNumero]);
    c.setNroReal(f[kSucursal] + f[kNroReal]);
    c.setCONDCOMPRA(contexto.condCompra);
    c.setMONEDAIMP(f[kMoneda]);
    c.setMONEDAORIG(f[kMoneda]);
    // The accounting date is the rendering's, not the voucher's. BajaRenglonesFF deletes the
    // CTAPRO entry by this date and Renumero moves it along with the rendering, so it has to stay
    // equal to the date in the key.
    c.setFECCONTAB(r.clave.fecha);
    const QDate emision = FechaDeTexto(f[kEmision]);
    c.setFECEMISION(emision);
    c.setFECSUB(emision);
    c.setFECVENC(emision);
    c.setSigno(signoDelCodigo(f[kCodigo]));
    // The voucher leaves nothing owed to the supplier: the balance sign is zero here and both
    // balances are zero in the account entry below. This goes with the purchase condition from
    // LeoCondCompra, which is one that generates a zero balance.
    c.setSIGNOSALDO(0);

    c.setGRAVT1ML(gravML);
    c.setNOGRAVT1ML(Importe(f[kNoGravadoML]));
    c.setIVAT1ML(ivaML);
    c.setIVANOIT1ML(Importe(f[kIvaNoInscML]));
    c.setPERCIVAML(Importe(f[kPercIvaML]));
    c.setPERCIBML(Importe(f[kPercIBML]));
    // The base for this column is the taxed amounts of both rates plus the untaxed one, with no
    // IVA and no perceptions: 1000 taxed, 200 untaxed and 500 at rate 2 give 1700.
    c.setGRAVGANML(
        RedondeoML(Importe(f[kGravadoML]) + Importe(f[kNoGravadoML]) + Importe(f[kGravado2ML])));
    // The sum reads back values set on the record just above, so those setters must run first.
    // Before rounding, 1500 taxed, 200 untaxed, 262.50 IVA, no non-registered IVA and perceptions
    // of 30 and 15 give 2007.50.
    c.setTOTALML(RedondeoML(gravML + c.NOGRAVT1ML() + ivaML + c.IVANOIT1ML() + c.PERCIVAML() +
                            c.PERCIBML()));

    c.setGRAVT1ME(gravME);
    c.setNOGRAVT1ME(Importe(f[kNoGravadoME]));
    c.setIVAT1ME(ivaME);
    c.setIVANOIT1ME(Importe(f[kIvaNoInscME]));
    c.setPERCIVAME(Importe(f[kPercIvaME]));
    c.setPERCIBME(Importe(f[kPercIBME]));
    c.setGRAVGANME(
        Redondeo2(Importe(f[kGravadoME]) + Importe(f[kNoGravadoME]) + Importe(f[kGravado2ME])));
    c.setTOTALME(
        Redondeo2(gravME + c.NOGRAVT1ME() + ivaME + c.IVANOIT1ME() + c.PERCIVAME() + c.PERCIBME()));

    c.setCotizacion(Importe(f[kCotizacion]));
    c.setCODRETGAN(retencionGanancias(c.Proveedor()));
    c.setCLASIFICACION(f[kClasificacion]);
    c.setRAZSOCIAL(f[kRazonSocial]);
    c.setCuit(f[kCuit]);
    c.setOPERACION(f[kOperacion]);
    c.setCai(f[kCai]);
    // Without a CAI the due date is left invalid, whatever the row still holds in that column.
    c.setVTOCAI(f[kCai].trimmed().isEmpty() ? QDate() : FechaDeTexto(f[kVtoCai]));
    c.setFISCAL(f[kFiscal]);
    c.setHojas(1);
    // CargaGrillaI reads the column back under this same country test, so both have to change
    // together.
    if (DatosGenerales.PAIS.trimmed() == QLatin1String("B"))
        c.setNROORDEN(f[kControl]);
    c.setREFERENCIA(f[kReferencia]);
    if (!c.Grabar(QStringLiteral("I")))
        return false;

    // The voucher's own entry in the supplier's account. It is its own head: CABEZA equals
    // NROINTERNO and CODCABEZA equals CODAPLICAD. BajaRenglonesFF finds it through the head
    // columns, Renumero through the other two.
    ClsCtapro h;
    h.setConexionActiva(*ConexionGestion);
    h.setProveedor(c.Proveedor());
    h.setCabeza(c.NROINTERNO());
    h.setCODCABEZA(c.CODIGO());
    h.setAPLICADO(kSinAplicar);
    h.setCODAPLICAD(c.CODIGO());
    h.setNROINTERNO(c.NROINTERNO());
    h.setLetra(c.Letra());
    h.setNroReal(c.NroReal());
    h.setCONDCOMPRA(c.CONDCOMPRA());
    h.setMONEDAORIG(c.MONEDAORIG());
    h.setFECCONTAB(c.FECCONTAB());
    h.setFECEMISION(c.FECEMISION());
    h.setFECVENC(c.FECVENC());
    h.setSigno(c.Signo());
    h.setSIGNOSALDO(c.SIGNOSALDO());
    h.setTOTALML(c.TOTALML());
    h.setTOTALME(c.TOTALME());
    h.setCotizacion(c.Cotizacion());
    h.setRAZSOCIAL(c.RAZSOCIAL());
    h.setSALDOML(0);
    h.setSALDOME(0);
    if (!h.Grabar(QStringLiteral("I")))
        return false;

    // Rate 1 is written even when its amounts are zero. It takes the row's own rate 1 amounts, not
    // the sums kept in the voucher, and it alone carries the untaxed and non-registered amounts,
    // by which cargoTasas knows it again.
    ClsCtaprotasas t1;
    t1.setConexionActiva(*ConexionGestion);
    t1.setProveedor(c.Proveedor());
    t1.setNROINTERNO(c.NROINTERNO());
    t1.setCODIGO(c.CODIGO());
    t1.setTASA(f[kTasa1]);
    t1.setAlicuota(static_cast<float>(contexto.tasas.De(f[kTasa1])));
    t1.setGRAVADOML(Importe(f[kGravadoML]));
    t1.setNOGRAVADOML(c.NOGRAVT1ML());
    t1.setIVAML(Importe(f[kIvaML]));
    t1.setIVANOIML(c.IVANOIT1ML());
    t1.setGRAVADOME(Importe(f[kGravadoME]));
    t1.setNOGRAVADOME(c.NOGRAVT1ME());
    t1.setIVAME(Importe(f[kIvaME]));
    t1.setIVANOIME(c.IVANOIT1ME());
    if (!t1.Grabar(QStringLiteral("I")))
        return false;

    // Rate 2 gets a row only if one of its four amounts is not zero. A rate 2 code chosen with no
    // amounts is therefore not stored, and the voucher loads back with a single rate.
    if (Importe(f[kGravado2ML]) == 0 && Importe(f[kIva2ML]) == 0 && Importe(f[kGravado2ME]) == 0 &&
        Importe(f[kIva2ME]) == 0)
        return true;
    ClsCtaprotasas t2;
    t2.setConexionActiva(*ConexionGestion);
    t2.setProveedor(c.Proveedor());
    t2.setNROINTERNO(c.NROINTERNO());
    t2.setCODIGO(c.CODIGO());
    t2.setTASA(f[kTasa2]);
    t2.setAlicuota(static_cast<float>(contexto.tasas.De(f[kTasa2])));
    t2.setGRAVADOML(Importe(f[kGravado2ML]));
    t2.setIVAML(Importe(f[kIva2ML]));
    t2.setGRAVADOME(Importe(f[kGravado2ME]));
    t2.setIVAME(Importe(f[kIva2ME]));
    return t2.Grabar(QStringLiteral("I"));
}

// The sides a line of the table takes: signed amounts follow "D" and "H".
void importes(ClsMovfdosi &l, const QString &dh, double local, double extranjero)
{
    // The plain amounts and the signed ones are stored side by side: "H" with 500 gives IMPLOCAL
    // 500 and IMPSLOCAL -500, while "D" gives 500 in both. A side other than "D" is signed
    // negative.
    l.setDH(dh);
    l.setIMPLOCAL(local);
    l.setIMPEXTR(extranjero);
    const double signo = dh == QLatin1String("D") ? 1 : -1;
    l.setIMPSLOCAL(signo * local);
    l.setIMPSEXTR(signo * extranjero);
}

bool graboContrapartida(const Rendicion &r, ClsMovfdosi &l)
{
    const Contrapartida &c = r.contrapartida;
    const Totales t = CalculoTotales(r.renglones);
    // The number after the last line keeps the counterpart at the end when reading by RNG, which
    // is how CargaGrillaI tells it from the others.
    l.setRNG(NumeroRenglon(r.renglones.Ultima() + 1));
    l.setCuenta(c.cuenta.trimmed());
    l.setCCOSTO(c.ccosto.trimmed());
    l.setANEGOC(c.anegoc.trimmed());
    // The local total alone picks the side, and zero falls on "D". A local total of -150 with a
    // foreign one of -10 is stored as "H" with 150 and 10, signed -150 and -10.
    importes(l, t.local >= 0 ? QStringLiteral("D") : QStringLiteral("H"), std::abs(t.local),
             std::abs(t.extranjero));
    // The value's due date, clearing, issue date and number go only with an account of type "B".
    // For other types they stay as GraboRenglonFF left the record, while the cheque's order and
    // CODEFE below are stored for all.
    if (c.tipoCuenta == QLatin1String("B")) {
        l.setFVto(c.valorVencimiento);
        l.setCLEARING(QStringLiteral("01"));
        l.setFECEMISION(r.clave.fecha);
        l.setCodComp(c.valorCodigo.trimmed());
        l.setSUCCOMP(c.valorSucursal.trimmed());
        l.setNROCOMP(c.valorNumero.trimmed());
    }
    l.setORDENCHEQ(c.ordenCheque);
    l.setCODEFE(c.codEfe.trimmed());
    const double local = std::abs(t.local);
    const double extranjero = std::abs(t.extranjero);
    // The rate is the one the totals imply, to four decimals: 1000 local over 3 foreign gives
    // 333.3333. With no foreign total the rate is 0, which avoids the division.
    l.setCotizacion(extranjero != 0 ? RutinasGenerales::RedondeoDecimales(local / extranjero, 4)
                                    : 0);
    // The creation stamps are those the counterpart was loaded with, and a missing date stays
    // null. The modification stamps are always the present moment and user, because the
    // counterpart is worked out anew at each save.
    return l.Grabar(QStringLiteral("I")) &&
           sellosRenglon(r.clave, l.RNG(), c.fecAlta.isValid() ? c.fecAlta : QDateTime(),
                         c.usuarioAlta, RutinasBaseDatos::AhoraAlSegundo(), usuario());
}

// Writes a line and, if it names a supplier, its voucher first, so that a voucher that fails
// leaves its line unwritten.
bool graboRenglon(const Rendicion &r, const Fila &f, ClsMovfdosi &l, const Contexto &contexto)
{
    l.setRNG(f[kRng]);
    l.setCuenta(f[kCuenta].trimmed());
    l.setCCOSTO(f[kCCosto].trimmed());
    l.setANEGOC(f[kANegoc].trimmed());
    importes(l, f[kDH], Importe(f[kImporteML]), Importe(f[kImporteME]));
    l.setConcepto(f[kConcepto]);
    l.setCotizacion(Importe(f[kCotizacion]));
    if (!f[kProveedor].trimmed().isEmpty()) {
        // This mark together with CTAASOC is what loading, removal and renumbering look for to
        // know that the line has a voucher behind it.
        l.setCOPASOC(QStringLiteral("P"));
        l.setCodComp(f[kCodigo].trimmed());
        l.setNROCOMP(f[kNumero].trimmed());
        l.setSUCCOMP(f[kSucursal].trimmed());
        l.setCTAASOC(f[kProveedor].trimmed());
        // Only the first 20 characters of the name go on the line. Loading takes the full name
        // from the voucher's row instead.
        l.setORIGDEST(f[kRazonSocial].left(20));
        // Branch and number together are the voucher's key, so a line with both blank is refused
        // before anything of its voucher is written.
        if (f[kSucursal].trimmed().isEmpty() && f[kNumero].trimmed().isEmpty()) {
            Aviso(QStringLiteral("No puede guardarse un comprobante sin número de cabeza.\n"
                                 "Modifique el renglón ") +
                      f[kRng] + QStringLiteral(" para igresar el mismo."),
                  Dialogos::Icono::Exclamacion, QStringLiteral("Error"));
            return false;
        }
        if (!graboComprobante(r, f, contexto))
            return false;
    }
    // The line keeps its own creation and modification stamps from the grid, where CargaGrillaI
    // stored the dates as serial texts. FechaDeSerial turns them back into dates here.
    return l.Grabar(QStringLiteral("I")) &&
           sellosRenglon(r.clave, l.RNG(), FechaDeSerial(f[kFecAlta]), f[kUsuario],
                         FechaDeSerial(f[kFecModi]), f[kUsrModi]);
}

// Fills a rate's code and percentage together. The code is looked up from the percentage stored
// with the voucher, so it follows the rate table now in use.
void ponoTasa(Fila &f, const Tasas &tasas, double alicuota, int columnaCodigo, int columnaAlicuota)
{
    f[columnaCodigo] = tasas.CodigoDe(alicuota);
    f[columnaAlicuota] = TextoImporte(alicuota, 2);
}

// The voucher's rate rows into the row. The rows come back in no order of their own: rate 1 is
// the row with untaxed or non-registered amounts (only rate 1 carries them), else the lower
// rate code, so that a reloaded voucher is written back as it was.
void cargoTasas(Fila &f, const Tasas &tasas)
{
    // The supplier, branch, number and code of the row must already be filled, since they are the
    // search key. CargaGrillaI calls this only for lines linked to a voucher.
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT TASA, ALICUOTA, GRAVADOML, NOGRAVADOML, IVAML, IVANOIML, "
                       "GRAVADOME, NOGRAVADOME, IVAME, IVANOIME FROM CTAPROTASAS WHERE "
                       "PROVEEDOR = ? AND NROINTERNO = ? AND CODIGO = ? ORDER BY TASA"),
        QVariantList{f[kProveedor], QString(f[kSucursal] + f[kNumero]), f[kCodigo]},
        ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor, *ConexionGestion);
    struct Tasa
    {
        double alicuota;
        // Columns 2 to 9 of the query in their order: taxed, untaxed, IVA and non-registered IVA
        // in local currency at 0 to 3, then the same four in foreign currency at 4 to 7.
        std::array<double, 8> importes;
    };
    std::vector<Tasa> leidas;
    for (; !rst.Eof(); rst.MoveNext()) {
        Tasa t{rst.Fields(1).toDouble(), {}};
        for (int i = 0; i < 8; ++i)
            t.importes[static_cast<size_t>(i)] = rst.Fields(2 + i).toDouble();
        leidas.push_back(t);
    }
    rst.Close();
    // A voucher with no rate rows leaves the row as it was loaded, with the zeros CargaGrillaI
    // gave to rate 2.
    if (leidas.empty())
        return;
    // Places 1, 3, 5 and 7 are the untaxed and non-registered amounts. If the first row read has
    // none and the second has 200 untaxed, the second becomes rate 1 and the first rate 2. If
    // neither has any, the first read, with the lower code, is rate 1.
    auto primera = std::find_if(leidas.begin(), leidas.end(), [](const Tasa &t) {
        return t.importes[1] != 0 || t.importes[3] != 0 || t.importes[5] != 0 || t.importes[7] != 0;
    });
    if (primera == leidas.end())
        primera = leidas.begin();
    // A copy, not a reference: the erase that follows invalidates the iterator and shifts the
    // elements, and the amounts are still needed below.
    const Tasa t1 = *primera;
    leidas.erase(primera);
    ponoTasa(f, tasas, t1.alicuota, kTasa1, kAlicuota1);
    // Local amounts are shown with the configured number of decimals, foreign ones always with
    // two.
    const int dec = DatosGenerales.DecimalImporte;
    f[kGravadoML] = TextoImporte(t1.importes[0], dec);
    f[kNoGravadoML] = TextoImporte(t1.importes[1], dec);
    f[kIvaML] = TextoImporte(t1.importes[2], dec);
    f[kIvaNoInscML] = TextoImporte(t1.importes[3], dec);
    f[kGravadoME] = TextoImporte(t1.importes[4], 2);
    f[kNoGravadoME] = TextoImporte(t1.importes[5], 2);
    f[kIvaME] = TextoImporte(t1.importes[6], 2);
    f[kIvaNoInscME] = TextoImporte(t1.importes[7], 2);
    if (leidas.empty())
        return;
    // graboComprobante writes at most two rate rows, so what remains after taking out rate 1 is
    // rate 2.
    const Tasa &t2 = leidas.front();
    ponoTasa(f, tasas, t2.alicuota, kTasa2, kAlicuota2);
    f[kGravado2ML] = TextoImporte(t2.importes[0], dec);
    f[kIva2ML] = TextoImporte(t2.importes[2], dec);
    f[kGravado2ME] = TextoImporte(t2.importes[4], 2);
    f[kIva2ME] = TextoImporte(t2.importes[6], 2);
}

// The header's modification stamp moved on, only while it is the one read when the rendering
// was opened: two workstations that opened one rendering may both leave its texts as they
// were, and the stamp is what tells the second that the first accepted it meanwhile.
bool selloCabeza(const ClsMovfdosc &cabeza)
{
    // Stored to the second: a stamp that always moves on, so that two acceptances within one
    // second do not leave the one the other read.
    QDateTime sello = RutinasBaseDatos::AhoraAlSegundo();
    // If the header was read with a stamp ending in second 05 and the clock still says 05, or an
    // earlier time, the new stamp is 06. A header with no stamp yet simply takes the present time.
    if (cabeza.FECMODI().isValid() && sello <= cabeza.FECMODI())
        sello = cabeza.FECMODI().addSecs(1);
    // The values follow the statement: the two that are set, the key, and last the FECMODI
    // condition, which is why ComoSeLeyo receives the list once the key is in it.
    QVariantList valores{RutinasBaseDatos::ValorTexto(usuario()), sello};
    valores << valoresClave(
        {cabeza.Fecha(), cabeza.CODIGO(), cabeza.CASA(), cabeza.NUMERO(), cabeza.Letra()});
    const QString sentencia = QStringLiteral("UPDATE MOVFDOSC SET USRMODI = ?, FECMODI = ?") +
                              MovimientoFondos::DondeClave() + QStringLiteral(" AND ") +
                              RegistroBase::ComoSeLeyo({.nombre = QStringLiteral("FECMODI"),
                                                        .tipo = RegistroBase::Tipo::FechaHora},
                                                       cabeza.FECMODI(), valores);
    // An UPDATE that matches no row is not an error, so success of Execute is not enough. Only a
    // count of one proves that the header still carried the stamp that was read.
    qint32 tocadas = 0;
    if (!ConexionGestion->Execute(sentencia, valores, kTitulo, &tocadas))
        return false;
    if (tocadas == 1)
        return true;
    // Inside the save the change is told by the save itself, naming the rendering.
    GrabacionRegistro::AvisoCambioAjeno(*ConexionGestion, kTitulo, sentencia);
    return false;
}

QString claveAuditoria(const Clave &c)
{
    return MovimientoFondos::ClaveAuditoria(
        {c.fecha, c.codigo.trimmed(), c.casa.trimmed(), c.numero.trimmed(), c.letra.trimmed()});
}

// A stored line the reconciliation stamped, as the bank's statement matched it.
struct Conciliada
{
    // The texts are kept trimmed and the amount rounded, ready to be compared. The line number
    // serves only to name the line in the message.
    QString rng, cuenta, dh, codComp, sucComp, nroComp;
    double local = 0;
    QDate fecha;

    // RNG is left out of the comparison because a rewrite may give the same line another number.
    // Both amounts pass through RedondeoML, so that comparing the doubles with == does not trip on
    // tiny differences in the stored value.
    bool Coincide(const Recordset &linea) const
    {
        const auto texto = [&linea](const char *c) {
            return linea.Texto(QLatin1String(c)).trimmed();
        };
        return texto("CUENTA") == cuenta && texto("DH") == dh && texto("CODCOMP") == codComp &&
               texto("SUCCOMP") == sucComp && texto("NROCOMP") == nroComp &&
               RedondeoML(linea.Fields(QStringLiteral("IMPLOCAL")).toDouble()) == local;
    }
};

const QString kLineasConciliacion = QStringLiteral(
    "SELECT RNG, CUENTA, DH, IMPLOCAL, CODCOMP, SUCCOMP, NROCOMP, FECCONCIL FROM MOVFDOSI");

// The rendering's reconciled lines as stored, read before they are replaced.
bool leoConciliadas(const Clave &clave, std::vector<Conciliada> &conciliadas)
{
    // The list belongs to Acepto and outlives one attempt. If the writers run again after a
    // deadlock, lines gathered before would otherwise be there twice and the second of each pair
    // would find no match.
    conciliadas.clear();
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst,
                                    kLineasConciliacion + MovimientoFondos::DondeClave() +
                                        QStringLiteral(" AND FECCONCIL IS NOT NULL ORDER BY RNG"),
                                    valoresClave(clave), ConexionGestion->TipoDeCursor,
                                    ConexionGestion->UbicacionCursor, *ConexionGestion);
    for (; !rst.Eof(); rst.MoveNext()) {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)).trimmed(); };
        conciliadas.push_back({texto("RNG"), texto("CUENTA"), texto("DH"), texto("CODCOMP"),
                               texto("SUCCOMP"), texto("NROCOMP"),
                               RedondeoML(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble()),
                               rst.Fields(QStringLiteral("FECCONCIL")).toDate()});
    }
    // A read that breaks off can end the loop just as the last row does. Without this test the
    // save would go on with part of the list and lose the other reconciliation stamps.
    return !rst.Fallo();
}

// The rewritten rendering keeps each reconciliation stamp on the line that stands as the
// reconciled one did (account, side, amount and value); a reconciled line the rewrite changed is
// told and stops it, for the bank's statement no longer matches it.
bool reconcilio(const Clave &clave, const std::vector<Conciliada> &conciliadas)
{
    if (conciliadas.empty())
        return true;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst, kLineasConciliacion + MovimientoFondos::DondeClave() + QStringLiteral(" ORDER BY RNG"),
        valoresClave(clave), ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor,
        *ConexionGestion);
    // Numbers of the new lines already matched, so that each one answers for one reconciled line
    // only. Two reconciled lines alike in account, side, amount and value need two such lines
    // after the rewrite; if just one remains, the second counts as changed and stops the save.
    std::vector<QString> tomadas;
    std::vector<std::pair<QString, QDate>> sellos;
    for (const Conciliada &c : conciliadas) {
        bool hallada = false;
        // The new lines are gone through from the start for every reconciled line, since their
        // order may have changed.
        for (rst.MoveFirst(); !rst.Eof(); rst.MoveNext()) {
            const QString rng = rst.Texto(QStringLiteral("RNG")).trimmed();
            if (c.Coincide(rst) &&
                std::find(tomadas.begin(), tomadas.end(), rng) == tomadas.end()) {
                tomadas.push_back(rng);
                sellos.emplace_back(rng, c.fecha);
                hallada = true;
                break;
            }
        }
        if (!hallada) {
            Aviso(QStringLiteral("El renglón ") + c.rng + QStringLiteral(" de la cuenta ") +
                  c.cuenta + QStringLiteral(" está conciliado al ") +
                  c.fecha.toString(QStringLiteral("dd/MM/yyyy")) +
                  QStringLiteral(".\nPrimero quite su conciliación."));
            return false;
        }
    }
    if (rst.Fallo())
        return false;
    rst.Close();
    // The stamps are written only once every reconciled line has found its match and the reading
    // has been closed. The deletion removed the dates along with the old rows, so they come from
    // the list read before it.
    for (const auto &[rng, fecha] : sellos) {
        QVariantList valores{fecha};
        valores << valoresClave(clave) << rng;
        if (!ConexionGestion->Execute(QStringLiteral("UPDATE MOVFDOSI SET FECCONCIL = ?") +
                                          MovimientoFondos::DondeClave() +
                                          QStringLiteral(" AND RNG = ?"),
                                      valores, kTitulo))
            return false;
    }
    return true;
}

// Blanks around the texts do not count: "A " and "A" are the same key, as they are when the key is
// written or searched.
bool mismaClave(const Clave &a, const Clave &b)
{
    return a.fecha == b.fecha && a.codigo.trimmed() == b.codigo.trimmed() &&
           a.casa.trimmed() == b.casa.trimmed() && a.numero.trimmed() == b.numero.trimmed() &&
           a.letra.trimmed() == b.letra.trimmed();
}

} // namespace

void Aviso(const QString &texto, Dialogos::Icono icono, const QString &titulo)
{
    Dialogos::MsgBox(texto, icono, titulo);
}

QString LeoCondCompra()
{
    // Looks through the SI081 rows for the purchase condition that generates a zero balance. It
    // returns an empty text, after telling the user, when no row is marked or the marked row has
    // no code.
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI081"));
    bool hallada = false;
    QString codigo;
    for (; !rst.Eof(); rst.MoveNext()) {
        // The mark is an "S" in the 31st character of FUNCION, as mid counts from zero.
        if (rst.Texto(QStringLiteral("FUNCION")).mid(30, 1) != QLatin1String("S"))
            continue;
        hallada = true;
        // The code is the two characters after the five of the table's name: "SI08107" gives "07".
        // The loop goes on after a match, so with several marked rows the last one read is taken.
        codigo = rst.Texto(QStringLiteral("CLAVE")).mid(5, 2).trimmed();
    }
    rst.Close();
    if (!hallada) {
        Aviso(QStringLiteral("No se encontró una Condición de Compra que\ngenere Saldo Cero en "
                             "Cuenta Corriente.\nSólo se permitirá la consulta."),
              Dialogos::Icono::Critico);
        return {};
    }
    if (codigo.isEmpty())
        Aviso(QStringLiteral("La Condición de Compra encontrada no es válida."),
              Dialogos::Icono::Critico);
    return codigo;
}

// Fills the rendering from its stored lines. The rows are gathered apart, and r is not touched
// until the whole read has succeeded, so a failed read leaves it as it was. Both joins are LEFT
// joins, so a line with no voucher, or whose account is not in PLANCTAS, still appears.
bool CargaGrillaI(Rendicion &r, const Tasas &tasas)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    const qint16 abierto = RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral(
            "SELECT I.RNG, I.CUENTA, P.NOMCUENTA, P.TIPOCUENTA, I.CCOSTO, I.ANEGOC, I.DH, "
            "I.IMPLOCAL, I.IMPEXTR, I.CONCEPTO, I.COTIZACION, I.COPASOC, I.CTAASOC, I.CODCOMP, "
            "I.SUCCOMP, I.NROCOMP, I.FVTO, I.ORDENCHEQ, I.CODEFE, I.FECALTA, I.USUARIO, "
            "I.FECMODI, I.USRMODI, C.RAZSOCIAL, C.CUIT, C.LETRA AS LETRACOMP, C.MONEDAORIG, "
            "C.FECEMISION, C.OPERACION, C.CAI, C.VTOCAI, C.FISCAL, C.NROREAL, C.REFERENCIA, "
            "C.NROORDEN, C.CLASIFICACION, C.PERCIVAML, C.PERCIBML, C.PERCIVAME, C.PERCIBME "
            "FROM MOVFDOSI I LEFT JOIN PLANCTAS P ON I.CUENTA = P.NROCUENTA "
            "LEFT JOIN CTAPROCOMP C ON I.CTAASOC = C.PROVEEDOR AND ") +
            cn.Concatenar(QStringLiteral("I.SUCCOMP"), QStringLiteral("I.NROCOMP")) +
            QStringLiteral(" = C.NROINTERNO AND I.CODCOMP = C.CODIGO WHERE I.FECHA = ? AND "
                           "I.CODIGO = ? AND I.CASA = ? AND I.NUMERO = ? AND I.LETRA = ? "
                           "ORDER BY I.RNG"),
        valoresClave(r.clave), cn.TipoDeCursor, cn.UbicacionCursor, cn);
    if (abierto < 0 || rst.Fallo())
        return false;
    struct Leida
    {
        // The row as it will stand in the grid, with a mark beside it telling that its voucher's
        // rates must still be read. That is done after the main reading is closed, since
        // cargoTasas opens a query of its own for each voucher.
        Fila fila;
        bool vinculada = false;
    };
    std::vector<Leida> lineas;
    Contrapartida contrapartida;
    const int dec = DatosGenerales.DecimalImporte;
    for (; !rst.Eof(); rst.MoveNext()) {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)).trimmed(); };
        const auto fecha = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDate(); };
        const auto momento = [&rst](const char *c) {
            return rst.Fields(QLatin1String(c)).toDateTime();
        };
        // Every row may be the last, which is the counterpart.
        contrapartida = {};
        contrapartida.cuenta = texto("CUENTA");
        contrapartida.tipoCuenta = texto("TIPOCUENTA");
        contrapartida.ccosto = texto("CCOSTO");
        contrapartida.anegoc = texto("ANEGOC");
        contrapartida.valorCodigo = texto("CODCOMP");
        contrapartida.valorSucursal = texto("SUCCOMP");
        contrapartida.valorNumero = texto("NROCOMP");
        contrapartida.valorVencimiento = fecha("FVTO");
        contrapartida.ordenCheque = texto("ORDENCHEQ");
        contrapartida.codEfe = texto("CODEFE");
        // Only the creation stamps are kept for the counterpart, as graboContrapartida gives it a
        // new modification stamp at every save.
        contrapartida.fecAlta = momento("FECALTA");
        contrapartida.usuarioAlta = texto("USUARIO");

        Leida l;
        Fila &f = l.fila;
        f[kRng] = texto("RNG");
        f[kCuenta] = texto("CUENTA");
        f[kNombreCuenta] = texto("NOMCUENTA");
        f[kCCosto] = texto("CCOSTO");
        f[kANegoc] = texto("ANEGOC");
        f[kDH] = texto("DH");
        f[kImporteML] = TextoImporte(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble(), dec);
        f[kImporteME] = TextoImporte(rst.Fields(QStringLiteral("IMPEXTR")).toDouble(), 2);
        f[kConcepto] = texto("CONCEPTO");
        f[kCotizacion] = TextoImporte(rst.Fields(QStringLiteral("COTIZACION")).toDouble(), 4);
        // Both are needed: an associated account, and the "P" that marks it as a supplier. Without
        // them the voucher columns of the row stay empty, and graboRenglon writes no voucher.
        l.vinculada = !texto("CTAASOC").isEmpty() && texto("COPASOC") == QLatin1String("P");
        if (l.vinculada) {
            f[kProveedor] = texto("CTAASOC");
            f[kRazonSocial] = texto("RAZSOCIAL");
            f[kCuit] = texto("CUIT");
            f[kLetra] = texto("LETRACOMP");
            f[kCodigo] = texto("CODCOMP");
            f[kSucursal] = texto("SUCCOMP");
            f[kNumero] = texto("NROCOMP");
            // The real number is stored with the branch in front, so its last eight characters are
            // taken: "000100000456" gives "00000456". graboComprobante puts the branch back before
            // it.
            f[kNroReal] = texto("NROREAL").right(8);
            f[kMoneda] = texto("MONEDAORIG");
            f[kEmision] = TextoFecha(fecha("FECEMISION"));
            f[kOperacion] = texto("OPERACION");
            f[kCai] = texto("CAI");
            f[kVtoCai] = TextoFecha(fecha("VTOCAI"));
            f[kFiscal] = texto("FISCAL").isEmpty() ? QStringLiteral("N") : texto("FISCAL");
            if (DatosGenerales.PAIS.trimmed() == QLatin1String("B"))
                f[kControl] = texto("NROORDEN");
            f[kReferencia] = texto("REFERENCIA");
            f[kClasificacion] = texto("CLASIFICACION");
            f[kPercIvaML] = TextoImporte(rst.Fields(QStringLiteral("PERCIVAML")).toDouble(), dec);
            f[kPercIBML] = TextoImporte(rst.Fields(QStringLiteral("PERCIBML")).toDouble(), dec);
            f[kPercIvaME] = TextoImporte(rst.Fields(QStringLiteral("PERCIVAME")).toDouble(), 2);
            f[kPercIBME] = TextoImporte(rst.Fields(QStringLiteral("PERCIBME")).toDouble(), 2);
            // Rate 2 starts at zero because cargoTasas fills it only when the voucher has a second
            // rate row.
            for (const int c : {kGravado2ML, kIva2ML, kGravado2ME, kIva2ME})
                f[c] = QStringLiteral("0");
            f[kAlicuota2] = QStringLiteral("0");
        }
        f[kFecAlta] = SerialDeFecha(momento("FECALTA"));
        f[kUsuario] = texto("USUARIO");
        f[kFecModi] = SerialDeFecha(momento("FECMODI"));
        f[kUsrModi] = texto("USRMODI");
        lineas.push_back(std::move(l));
    }
    if (rst.Fallo())
        return false;
    rst.Close();

    // After the loop the variable holds the last row by RNG, which is the counterpart. With no
    // rows at all the rendering gets an empty one.
    r.contrapartida = lineas.empty() ? Contrapartida{} : contrapartida;
    // A single row is the counterpart alone, so there are no lines to show, and the load still
    // counts as good.
    if (lineas.size() <= 1) {
        r.renglones.Vacio();
        return true;
    }
    // The counterpart leaves the list here: it is kept in r.contrapartida and worked out again on
    // saving, and left in the grid it would be counted in the totals.
    lineas.pop_back();
    r.renglones.Dimensiono(static_cast<int>(lineas.size()));
    for (size_t i = 0; i < lineas.size(); ++i) {
        Fila &f = r.renglones[static_cast<int>(i)];
        f = lineas[i].fila;
        if (lineas[i].vinculada)
            cargoTasas(f, tasas);
    }
    return true;
}

// Writes the line at the given index, or the counterpart when the index is negative. Both start
// from the same key and connection.
bool GraboRenglonFF(const Rendicion &r, int indice, const Contexto &contexto)
{
    ClsMovfdosi l;
    l.setConexionActiva(*ConexionGestion);
    pongoClave(l, r.clave);
    // Set here because not every path gives them later: an ordinary line sets no issue date, nor
    // does a counterpart whose account is not of type "B".
    l.setCotizacion(0);
    l.setFECEMISION({});
    if (indice < 0)
        return graboContrapartida(r, l);
    return graboRenglon(r, r.renglones[indice], l, contexto);
}

// Deletes all lines of a rendering, counterpart included, with the vouchers behind them. A voucher
// with applications stops it with a message. Lines before it in the loop are by then already
// deleted, so callers run this as a writer of a posting and never alone.
bool BajaRenglonesFF(const Clave &clave)
{
    struct Vinculo
    {
        // An empty supplier marks a line with no voucher to remove. The joined branch and number
        // in interno is the voucher's key, as graboComprobante formed it.
        QString rng, proveedor, interno, codigo;
    };
    std::vector<Vinculo> lineas;
    {
        // The recordset lives in its own block, so it is gone before the deletions start on the
        // same table and connection.
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT RNG, COPASOC, CTAASOC, CODCOMP, SUCCOMP, NROCOMP FROM "
                           "MOVFDOSI") +
                MovimientoFondos::DondeClave() + QStringLiteral(" ORDER BY RNG"),
            valoresClave(clave), ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor,
            *ConexionGestion);
        for (; !rst.Eof(); rst.MoveNext()) {
            const QString proveedor = rst.Texto(QStringLiteral("CTAASOC")).trimmed();
            const bool vinculada =
                !proveedor.isEmpty() &&
                rst.Texto(QStringLiteral("COPASOC")).trimmed() == QLatin1String("P");
            lineas.push_back({rst.Texto(QStringLiteral("RNG")), vinculada ? proveedor : QString(),
                              rst.Texto(QStringLiteral("SUCCOMP")).trimmed() +
                                  rst.Texto(QStringLiteral("NROCOMP")).trimmed(),
                              rst.Texto(QStringLiteral("CODCOMP")).trimmed()});
        }
        if (rst.Fallo())
            return false;
    }
    // The placeholders match the order of valores below. The date confines the deletion to account
    // entries dated on the rendering's day.
    const QString condicion =
        QStringLiteral(" WHERE PROVEEDOR = ? AND FECCONTAB = ? AND CABEZA = ? AND CODCABEZA = ?");
    for (const Vinculo &v : lineas) {
        if (!v.proveedor.isEmpty()) {
            const QVariantList valores{v.proveedor, clave.fecha, v.interno, v.codigo};
            // An application is sought whatever day it was made on: one made after the
            // rendering would otherwise be left under a voucher that is gone.
            Recordset apl;
            RutinasBaseDatos::AbroRecordset(
                apl,
                QStringLiteral("SELECT CODCABEZA, CABEZA FROM CTAPRO WHERE PROVEEDOR = ? AND "
                               "CABEZA = ? AND CODCABEZA = ? AND APLICADO <> ? ORDER BY "
                               "PROVEEDOR, CABEZA, CODCABEZA, APLICADO, CODAPLICAD"),
                QVariantList{v.proveedor, v.interno, v.codigo, kSinAplicar},
                ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor, *ConexionGestion);
            // A failed read could look like one that found no applications, and the voucher would
            // then be deleted with its applications still there. It has to be ruled out before Eof
            // is trusted.
            if (apl.Fallo())
                return false;
            if (!apl.Eof()) {
                Aviso(QStringLiteral("El comprobante ") +
                      apl.Texto(QStringLiteral("CODCABEZA")).trimmed() + QLatin1Char(' ') +
                      apl.Texto(QStringLiteral("CABEZA")).trimmed() +
                      QStringLiteral(" tiene aplicaciones.\nPrimero elimine o reaplique las "
                                     "mismas."));
                return false;
            }
            apl.Close();
            if (!ConexionGestion->Execute(QStringLiteral("DELETE FROM CTAPRO") + condicion, valores,
                                          QStringLiteral("Eliminando Cuenta Corriente")))
                return false;
            ClsCtaprocomp comprobante;
            comprobante.setConexionActiva(*ConexionGestion);
            if (!comprobante.Eliminar(v.proveedor, v.interno, v.codigo))
                return false;
        }
        ClsMovfdosi linea;
        linea.setConexionActiva(*ConexionGestion);
        if (!linea.Eliminar(clave.fecha, clave.codigo.trimmed(), clave.casa.trimmed(),
                            clave.numero.trimmed(), clave.letra.trimmed(), v.rng))
            return false;
    }
    return true;
}

// Saves the rendering as a whole and says how it ended. The order of the writers matters: the
// header's stamp comes first, so a rendering changed elsewhere is found out before its lines are
// touched; the reconciled lines are read before the deletion that takes their dates; and these are
// put back last, when the counterpart too is in place to be matched.
Aceptacion Acepto(const Rendicion &r, ClsMovfdosc &cabeza, const Contexto &contexto)
{
    const RegistroBase::Conocido conocido = cabeza.LoConocido();
    // Declared outside the writers so that it survives them. It tells afterwards whether the
    // header's save failed because the record had changed or for some other reason.
    GrabacionRegistro::Estado cambio = GrabacionRegistro::Estado::Grabado;
    std::vector<Conciliada> conciliadas;
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTitulo;
    posteo.escritores = {
        [&] {
            // An attempt made again after a deadlock starts from the header as it was read.
            cabeza.VuelvoA(conocido);
            cabeza.setTexto(r.texto);
            cabeza.setCod(r.cod.trimmed());
            cabeza.setORIGMOV(kOrigen);
            cabeza.setLetra(r.clave.letra.trimmed());
            // The texts only: the stamp is written apart, as the rendering's version.
            cabeza.setFILLER(QStringLiteral("NOMOD"));
            GrabacionRegistro grabacion(
                *ConexionGestion,
                QStringLiteral("el Fondo Fijo ") + r.clave.codigo.trimmed() + QLatin1Char(' ') +
                    r.clave.casa.trimmed() + QLatin1Char('-') + r.clave.numero.trimmed(),
                kTitulo);
            // The conditions run from left to right: the texts are written only if the save could
            // begin and the stamp was still the one read. Termino then turns the outcome into the
            // state that is kept.
            const auto hecho = grabacion.Termino(grabacion.Iniciada() && selloCabeza(cabeza) &&
                                                 cabeza.Grabar(QStringLiteral("U")));
            cambio = hecho.estado;
            return static_cast<bool>(hecho);
        },
        [&] { return leoConciliadas(r.clave, conciliadas); },
        [&] { return BajaRenglonesFF(r.clave); },
        [&] {
            // A rendering with no lines still gets its counterpart from the writer after this one.
            if (r.renglones.Vacia())
                return true;
            for (int i = 0; i <= r.renglones.Ultima(); ++i)
                if (!GraboRenglonFF(r, i, contexto))
                    return false;
            return true;
        },
        [&] { return GraboRenglonFF(r, -1, contexto); },
        [&] { return reconcilio(r.clave, conciliadas); },
    };
    // Committed, the header is read again: its stamp is now this acceptance's, and another
    // acceptance of the same rendering from this window starts from it.
    posteo.registrado = [&] {
        cabeza.Leer(r.clave.fecha, r.clave.codigo.trimmed(), r.clave.casa.trimmed(),
                    r.clave.numero.trimmed(), r.clave.letra.trimmed());
    };
    if (PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado)
        return Aceptacion::Aceptada;
    // The failed attempt changed the header in memory. It goes back to what was read, so that
    // another try checks against the stored version and not against texts that were never saved.
    cabeza.VuelvoA(conocido);
    // These two ends go back to the caller without the general message below, which is left for
    // the remaining failures.
    if (cambio == GrabacionRegistro::Estado::Releer)
        return Aceptacion::Releer;
    if (cambio == GrabacionRegistro::Estado::Ajeno)
        return Aceptacion::CambioAjeno;
    Aviso(QStringLiteral("No se pudo guardar el movimiento."), Dialogos::Icono::Exclamacion);
    return Aceptacion::Fallo;
}

// Deletes the lines with their vouchers, then the header, and records the removal last, so that
// the audit entry is reached only when both deletions went through. A voucher with applications
// makes the first writer fail and the rendering stays.
bool Elimino(const Clave &clave)
{
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTitulo;
    posteo.escritores = {
        [&] { return BajaRenglonesFF(clave); },
        [&] {
            ClsMovfdosc cabeza;
            cabeza.setConexionActiva(*ConexionGestion);
            return cabeza.Eliminar(clave.fecha, clave.codigo.trimmed(), clave.casa.trimmed(),
                                   clave.numero.trimmed(), clave.letra.trimmed());
        },
        [&] {
            RutinasSarvel::GraboAuditoria(kOrigen, QStringLiteral("E"), claveAuditoria(clave), {},
                                          QStringLiteral("MOVFDOSC"));
            return true;
        },
    };
    return PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado;
}

// Moves a rendering to another key. The header is moved first, then the vouchers follow if the
// date changed, then the audit entry is made under the new key. The result keeps an unchanged key,
// a key already taken and a failure apart.
Renumeracion Renumero(const Clave &anterior, const Clave &nueva)
{
    if (mismaClave(anterior, nueva)) {
        Aviso(QStringLiteral("No se ha modificado"));
        return Renumeracion::SinCambios;
    }
    // Set inside the first writer and read after the posting, to tell a key already taken from any
    // other reason for the false.
    bool existente = false;
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTitulo;
    posteo.escritores = {
        [&] {
            // The headers are held so that no other workstation takes the new key between the
            // check and the move.
            if (!RutinasBaseDatos::SostengoTablas(*ConexionGestion, {QStringLiteral("MOVFDOSC")},
                                                  kTitulo))
                return false;
            ClsMovfdosc otra;
            otra.setConexionActiva(*ConexionGestion);
            existente = otra.Existe(nueva.fecha, nueva.codigo.trimmed(), nueva.casa.trimmed(),
                                    nueva.numero.trimmed(), nueva.letra.trimmed());
            if (existente)
                return false;
            ClsMovfdosc cabeza;
            cabeza.setConexionActiva(*ConexionGestion);
            return cabeza.Leer(anterior.fecha, anterior.codigo.trimmed(), anterior.casa.trimmed(),
                               anterior.numero.trimmed(), anterior.letra.trimmed(), true) &&
                   cabeza.Renumerar(anterior.fecha, anterior.codigo.trimmed(),
                                    anterior.casa.trimmed(), anterior.numero.trimmed(),
                                    anterior.letra.trimmed(), nueva.fecha, nueva.codigo.trimmed(),
                                    nueva.casa.trimmed(), nueva.numero.trimmed(),
                                    nueva.letra.trimmed());
        },
        [&] {
            // Of the rendering's key the vouchers hold only the date, as FECCONTAB. A change of
            // code, house, number or letter leaves them as they are.
            if (anterior.fecha == nueva.fecha)
                return true;
            Recordset rst;
            RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT CTAASOC, CODCOMP, SUCCOMP, NROCOMP FROM MOVFDOSI") +
                    MovimientoFondos::DondeClave() +
                    QStringLiteral(" AND COPASOC = 'P' AND CTAASOC IS NOT NULL AND CTAASOC <> ''"),
                valoresClave(nueva), ConexionGestion->TipoDeCursor,
                ConexionGestion->UbicacionCursor, *ConexionGestion);
            const QVariant fecha = nueva.fecha.isValid() ? QVariant(nueva.fecha) : QVariant();
            const QString titulo = QStringLiteral("Renumerando Facturas Proveedores");
            for (; !rst.Eof(); rst.MoveNext()) {
                const QString proveedor = rst.Texto(QStringLiteral("CTAASOC")).trimmed();
                const QString interno = rst.Texto(QStringLiteral("SUCCOMP")).trimmed() +
                                        rst.Texto(QStringLiteral("NROCOMP")).trimmed();
                const QString codigo = rst.Texto(QStringLiteral("CODCOMP")).trimmed();
                // Both updates also ask for the old date, so an entry of the voucher with another
                // accounting date is not moved. In CTAPRO the voucher is found by NROINTERNO and
                // CODAPLICAD, which graboComprobante filled with its own number and code.
                if (!ConexionGestion->Execute(
                        QStringLiteral("UPDATE CTAPROCOMP SET FECCONTAB = ? WHERE PROVEEDOR = ? "
                                       "AND NROINTERNO = ? AND CODIGO = ? AND FECCONTAB = ?"),
                        {fecha, proveedor, interno, codigo, anterior.fecha}, titulo) ||
                    !ConexionGestion->Execute(
                        QStringLiteral("UPDATE CTAPRO SET FECCONTAB = ? WHERE PROVEEDOR = ? AND "
                                       "NROINTERNO = ? AND CODAPLICAD = ? AND FECCONTAB = ?"),
                        {fecha, proveedor, interno, codigo, anterior.fecha}, titulo))
                    return false;
            }
            // A reading cut short would leave some vouchers on the old date, where a later removal
            // by the new date would not find their account entries. It therefore counts as a
            // failure.
            return !rst.Fallo();
        },
        [&] {
            RutinasSarvel::GraboAuditoria(kOrigen, QStringLiteral("U"), claveAuditoria(nueva), {},
                                          QStringLiteral("MOVFDOSC"));
            return true;
        },
    };
    if (PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado)
        return Renumeracion::Hecha;
    if (existente) {
        Aviso(QStringLiteral("Ya existe un movimiento con esa numeración"));
        return Renumeracion::Existente;
    }
    return Renumeracion::Fallo;
}

} // namespace FondoFijo
