/*
 * Fixes the party data of a transitory payment order and writes its header and rows to the
 * database. TomaDatos99 has to run before Grabo, because it fills the name, address and tax fields
 * of the accepted order that Grabo then copies into the header. Grabo opens the save, writes a
 * fresh header or updates the loaded one, inserts the rows and ends with an audit row. Each step
 * runs only if the one before it succeeded, and the single flag they share decides how the
 * transaction ends.
 */
#include "GrabacionTransitoria.h"

#include "Auditoria.h"
#include "ClsOpcabeza.h"
#include "ClsOpitems.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstadoOrdenPago.h"
#include "FRMDatos99.h"
#include "GrabacionRegistro.h"
#include "NumerosYParametros.h"
#include "PosteoOrdenPago.h"
#include "RutinasDorselControl.h"
#include "RutinasSarvelTiposComprobante.h"

#include <QDate>

namespace GrabacionTransitoria {

namespace {

QString columnaTransitoria(const ClsProveedo &p, const char *columna)
{
    return p.Propiedad(QLatin1String(columna)).toString().trimmed();
}

// The header's columns that a save writes, new or modified alike.
void cabeceraTransitoria(ClsOpcabeza &k, const PosteoOrdenPago::OrdenAceptada &o,
                         const EstadoOrdenPago &e, const QString &provincia)
{
    // Supplier, number and approvals are not set here: Grabo gives them to a new header itself,
    // while a modified one keeps those it was read with.
    k.setCodMov(o.codMov);
    k.setCotizacion(o.cotizacion);
    k.setFECEMISION(o.emision);
    k.setConcepto(o.concepto);
    k.setRETGAN(o.codRetGan);
    k.setRetencion(e.Retenciones.RetencionGanancias);
    k.setIMPUTACION(o.imputacion);
    k.setRAZSOC(o.razonSocial);
    k.setDIRECCION(o.direccion);
    k.setLOCALIDAD(o.localidad);
    k.setCODPOSTAL(o.codigoPostal);
    k.setCuit(o.cuit);
    k.setINGBRT(o.numeroIB);
    k.setPROVINCIA(provincia);
    // The arrays count from 0 and the numbered columns from 1, so element 0 goes to jurisdiction
    // 1.
    for (int j = 0; j < EstadoOrdenPago::kJurisdicciones; ++j) {
        k.setJURISDICCION(j + 1, e.Jurisdicciones[std::size_t(j)]);
        k.setCODIGOIB(j + 1, e.CodigosIB[std::size_t(j)]);
    }
    // In other installations FILLER is left untouched: blank in a new header, as read in a
    // modified one.
    if (e.Instalaciones.testAnyFlags(InstalacionOrdenPago::Guxo | InstalacionOrdenPago::Welo))
        k.setFILLER(o.partida.trimmed().toUpper());
}

// Approved up to the last level the author may approve, without gaps.
void aprobacionesTransitoria(ClsOpcabeza &k, const EstadoOrdenPago &e)
{
    const QDate hoy = QDate::currentDate();
    // Set before the first early return, so an order that stops at any lower level stays "N". With
    // only the second level barred, the first user and date are filled, the third level is never
    // looked at, and the order is not authorized.
    k.setAUTORIZADA(QStringLiteral("N"));
    if (e.Barrada(OpcionOrdenPago::AprobarPrimerNivel))
        return;
    k.setUSRAUTORIZO1(e.Usuario);
    k.setFECAUTORIZO1(hoy);
    if (e.Barrada(OpcionOrdenPago::AprobarSegundoNivel))
        return;
    k.setUSRAUTORIZO2(e.Usuario);
    k.setFECAUTORIZO2(hoy);
    if (e.Barrada(OpcionOrdenPago::AprobarTercerNivel))
        return;
    // The third level uses the columns without a number, and reaching it is what turns the order
    // to "S".
    k.setUSRAUTORIZO(e.Usuario);
    k.setFECAUTORIZO(hoy);
    k.setAUTORIZADA(QStringLiteral("S"));
}

// Inserts the rows from the grid that applies: imputations for an occasional party, vouchers
// otherwise. A false return leaves the rows already inserted for the caller's transaction to undo.
bool renglonesTransitoria(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e)
{
    const ArregloLineas &filas = e.Ocasional() ? e.Imputaciones : e.Comprobantes;
    // The first blank row ends the list, so anything below a gap is not saved.
    for (int i = 0; i < filas.Filas() && !filas.Vacia(i); ++i) {
        ClsOpitems r;
        r.setConexionActiva(Gestion());
        r.Limpiar();
        r.setProveedor(o.proveedor);
        r.setNUMERO(o.Interno());
        // A leading 1 and the row index padded to three digits: row 0 is "1000", row 12 is "1012".
        r.setITEM(QStringLiteral("1%1").arg(i, 3, 10, QLatin1Char('0')));
        if (e.Ocasional()) {
            const ArregloLineas &m = e.Imputaciones;
            r.setMONEDA(QStringLiteral("L"));
            r.setCuenta(m(i, 0).trimmed());
            r.setCCOSTO(m(i, 2).trimmed());
            r.setANEGOCIO(m(i, 3).trimmed());
            r.setDH(m(i, 4).trimmed());
            r.setIMPORTEML(RutinasGenerales::ConviertoNumero(m(i, 5)));
            r.setIMPORTEME(RutinasGenerales::ConviertoNumero(m(i, 6)));
            r.setConcepto(m(i, 7).trimmed());
        } else {
            const ArregloLineas &c = e.Comprobantes;
            r.setCodMov(o.codMov);
            r.setNROCOMP(c(i, 2).trimmed());
            // DatosComprobantes runs parallel to the voucher grid, so the same index must mean the
            // same voucher in both.
            r.setCodComp(e.DatosComprobantes(i, 0).trimmed());
            r.setMONEDA(c(i, 3).trimmed());
            r.setImporte(RutinasGenerales::ConviertoNumero(c(i, 4)));
            r.setBASEIMP(RutinasGenerales::ConviertoNumero(c(i, 5)));
            r.setIMPUESTOS(RutinasGenerales::ConviertoNumeroPunto(e.DatosComprobantes(i, 7)));
        }
        if (!r.Grabar(QStringLiteral("I")))
            return false;
    }
    return true;
}

} // namespace

void TomaDatos99(PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e, const ClsProveedo &p,
                 const ClsOpcabeza &leida, const std::function<void(DatosOcasional &)> &pido)
{
    o.razonSocial = columnaTransitoria(p, "RAZONSOC");
    o.direccion = columnaTransitoria(p, "DIRECCION");
    o.localidad = columnaTransitoria(p, "LOCALIDAD");
    o.codigoPostal = columnaTransitoria(p, "CODPOSTAL");
    o.cuit = columnaTransitoria(p, "CUIT");
    o.numeroIB = columnaTransitoria(p, "IGRBRT");
    // A regular supplier stops here, so its data come from its own record and the dialog is never
    // called.
    if (!o.proveedor.startsWith(QLatin1String("99")))
        return;
    // An occasional party's data are the order's own: those typed when it was saved.
    if (e.ModoProceso == u"M" || e.ModoProceso == u"C") {
        o.razonSocial = leida.RAZSOC().trimmed();
        o.direccion = leida.DIRECCION().trimmed();
        o.localidad = leida.LOCALIDAD().trimmed();
        o.codigoPostal = leida.CODPOSTAL().trimmed();
        o.cuit = leida.Cuit().trimmed();
        o.numeroIB = leida.INGBRT().trimmed();
    }
    // Without a dialog the data stand as gathered above.
    if (!pido)
        return;
    DatosOcasional d;
    d.Codigo = o.proveedor;
    d.RazonSocial = o.razonSocial;
    d.Direccion = o.direccion;
    d.Localidad = o.localidad;
    d.CodPostal = o.codigoPostal;
    d.Cuit = o.cuit;
    d.IngrBrutos = o.numeroIB;
    pido(d);
    // The code is passed in for the dialog but not taken back, so the order's supplier cannot
    // change here.
    o.razonSocial = d.RazonSocial;
    o.direccion = d.Direccion;
    o.localidad = d.Localidad;
    o.codigoPostal = d.CodPostal;
    o.cuit = d.Cuit;
    o.numeroIB = d.IngrBrutos;
}

GrabacionRegistro::Resultado Grabo(const PosteoOrdenPago::OrdenAceptada &o,
                                   const EstadoOrdenPago &e, ClsOpcabeza &leida,
                                   const QString &provincia, const QString &titulo)
{
    clsConexion &cn = Gestion();
    // Always a real transaction: the header never stands without its rows. A rolled-back
    // modification puts back the header as it was read, so the next Accept still finds it.
    GrabacionRegistro grabacion(
        cn,
        QStringLiteral("la Orden de Pago Transitoria ") +
            RutinasDorsel::FormateoNumeroCorto(o.Interno(), DatosGenerales.PAIS.trimmed()),
        titulo);
    if (!grabacion.Iniciada())
        return grabacion.Termino(false);
    // Every mode but "M" inserts, "C" included: there the loaded order is only a source of data
    // and its header is not written.
    const bool nueva = e.ModoProceso != u"M";
    bool bien = false;
    if (nueva) {
        ClsOpcabeza k;
        k.setConexionActiva(cn);
        k.Limpiar();
        k.setProveedor(o.proveedor);
        k.setNUMERO(o.Interno());
        cabeceraTransitoria(k, o, e, provincia);
        aprobacionesTransitoria(k, e);
        // The control row goes only once the header is in, and a failure of either stops the rows
        // from being written.
        bien = k.Grabar(QStringLiteral("I")) && RutinasDorsel::BorroControl(o.control);
    } else {
        // Handed over before cabeceraTransitoria changes it, while it still holds the values that
        // a rollback has to restore.
        grabacion.Sigo(leida);
        leida.setConexionActiva(cn);
        cabeceraTransitoria(leida, o, e, provincia);
        ClsOpitems viejos;
        viejos.setConexionActiva(cn);
        // The old rows go first because the new ones are numbered again from "1000". If an order
        // went from five rows to three, "1003" and "1004" would otherwise remain.
        bien = leida.Grabar(QStringLiteral("U")) && viejos.EliminarItems(o.proveedor, o.Interno());
    }
    bien = bien && renglonesTransitoria(o, e);
    // Written before Termino so that the audit row shares the fate of the order.
    if (bien)
        RutinasSarvel::GraboAuditoria(QStringLiteral("PT"), e.ModoProceso,
                                      o.proveedor + o.Interno(), {}, QStringLiteral("OPCABEZA"));
    return grabacion.Termino(bien);
}

} // namespace GrabacionTransitoria
