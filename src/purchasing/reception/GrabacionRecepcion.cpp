/*
 * Posts a confirmed goods reception to the database and, for installation GISP, passes it to the
 * web service. PosteoDe packs the work as two writers for the posting frame: a duplicate check,
 * then GraboRecepcion. GraboRecepcion checks the order, writes the header, walks the rows and
 * hands the amounts gathered on the way to GraboCtaCte, which writes the supplier's account
 * voucher. The session is the shared state: s.actual and s.calculo serve one row after another, so
 * the steps inside the loop depend on their order. A false from a checked step is passed straight
 * up and ends the posting.
 */
#include "GrabacionRecepcion.h"

#include "AsientoRecepcion.h"
#include "Auditoria.h"
#include "CabeceraRecepcion.h"
#include "ClaveRecepcion.h"
#include "ClsArticulo.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "ClsOccabeza.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "ImportesProveedor.h"
#include "ModificacionesServicioWeb.h"
#include "PerfilUsuario.h"
#include "PosteoProveedor.h"
#include "RecepcionRetenida.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCostos.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselStock.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelStock.h"
#include "clsConexion.h"

#include <memory>
#include <optional>

namespace Recepcion {

namespace {

using RutinasGenerales::RedondeoDecimales;

// One connection serves the SQL of this file, so a later Fallo() on it tells whether a statement
// issued through it failed, and its reads see what the same transaction has already written.
clsConexion &cnRecepcion()
{
    return *ConexionGestion;
}

// The order's rows held in key order before anything is written, so that two receptions of one
// order follow each other, and the order read again under them.
bool controloOrden(const SesionRecepcion &s, const QString &titulo)
{
    // The rows fetched here are not used; the statement is run for the locking clause that
    // Dialecto::Bloqueando appends for the database type. ORDER BY ITEM makes two postings of one
    // order ask for the rows in the same sequence.
    const Cabecera &c = s.cabecera;
    Recordset rst;
    RutinasBaseDatos::LeoEnGrabacion(
        rst,
        QStringLiteral(
            "SELECT ITEM FROM OCITEMS WHERE PROVEEDOR = ? AND NUMERO = ? ORDER BY ITEM") +
            Dialecto::Bloqueando(cnRecepcion().TipoDeBase),
        {c.proveedor, c.Orden()}, cnRecepcion(), titulo);
    // The row count is ignored, so an order without items passes this point; whether the order
    // exists is decided by reading its header below.
    if (cnRecepcion().Fallo())
        return false;
    ClsOccabeza orden;
    // The header is read on the posting's connection and after the row query, so an annulment or a
    // lost approval committed while this posting waited can still refuse it.
    orden.setConexionActiva(cnRecepcion());
    if (!orden.Leer(c.proveedor, c.Orden()))
        return RechazoEnPosteo(QStringLiteral("La Orden de Compra ") + c.Orden() +
                                   QStringLiteral(" ya no existe."),
                               titulo);
    if (!orden.USRANULACION().trimmed().isEmpty())
        return RechazoEnPosteo(QStringLiteral("La Orden de Compra está Anulada"), titulo);
    if (orden.USRAPROB().trimmed().isEmpty() && !RecibeNoAprobadas())
        return RechazoEnPosteo(QStringLiteral("La Orden de Compra No está Aprobada"), titulo);
    // Types other than FP are accepted without looking for open rows; for FP at least one row must
    // be unfulfilled and have BULTPED above BULTREC.
    if (c.tipo.tipo != QLatin1String("FP"))
        return true;
    // Zero rows and no failure means nothing is left to receive. Fallo() is tested along with the
    // count so that a failed query is not reported to the user as a fulfilled order; that case
    // returns false at the end.
    Recordset abiertas;
    if (RutinasBaseDatos::LeoEnGrabacion(
            abiertas,
            QStringLiteral("SELECT ITEM FROM OCITEMS WHERE PROVEEDOR = ? AND NUMERO = ? AND "
                           "CUMPLIDO <> 'S' AND BULTPED > BULTREC"),
            {c.proveedor, c.Orden()}, cnRecepcion(), titulo) == 0 &&
        !cnRecepcion().Fallo())
        return RechazoEnPosteo(QStringLiteral("La orden de compra esta totalmente cumplida."),
                               titulo);
    return !cnRecepcion().Fallo();
}

// Fills and inserts the voucher's header row. EmpiezoFila comes first with the four key values
// (date, movement code, number and letter), the same four that sinDuplicados looks up and
// graboItem puts on the item rows.
bool graboCabeza(const SesionRecepcion &s)
{
    const Cabecera &c = s.cabecera;
    ClsItcabeza h;
    EmpiezoFila(h, c.contable, c.codigoMovimiento, c.numero, c.letra);
    h.setCLIENTE(c.proveedor);
    h.setTRANSPORTE(c.transporte);
    h.setFECVENC(c.vencimiento);
    h.setCONDVENTA(c.condicion);
    h.setACTUALIZA(float(c.actualizacion));
    h.setBONIFICA(float(s.reglas.tasas.Bonificacion));
    // TasaRecargo is held as a fraction and stored as a percentage: 0.05 is written as 5.
    h.setRECFINAN(float(s.reglas.tasas.TasaRecargo * 100));
    h.setNROREF(c.referencia);
    // A blank application or order number is stored as an empty QString, so a value made up of
    // spaces does not reach the row.
    h.setAPLICADO(c.Aplicacion().trimmed().isEmpty() ? QString() : c.Aplicacion());
    h.setCOTIZACION(c.cotizacion);
    h.setNROPEDIDO(c.Orden().trimmed().isEmpty() ? QString() : c.Orden());
    h.setMONEDAORIG(c.monedaOrigen);
    h.setMONEDAIMP(c.monedaImpresion);
    h.setLEYENDA(c.lugarEntrega);
    h.setNROCOMPROV(c.nroRealS + c.nroReal);
    h.setNROREMITO(c.remitoS + c.remito);
    h.setUSUARIO(PerfilUsuario.left(8));
    if (c.diferenciaPrecio == QLatin1String("S"))
        h.setOPERACION(QStringLiteral("DPR"));
    // Supplier codes beginning with 99 take name, address and tax data from what was entered on
    // this reception. For other codes these columns are not set here.
    if (c.proveedor.startsWith(QLatin1String("99"))) {
        h.setRAZONSOC(c.razonSocial);
        h.setDIRECCION(c.direccion);
        h.setLOCALIDAD(c.localidad);
        h.setCODPOSTAL(c.codPostal);
        h.setCUIT(c.cuit);
        h.setIGRBRT(c.ingresosBrutos);
    }
    if (DatosGenerales.NMOD == QLatin1String("LOSK"))
        h.setFILLER(c.centroCostos);
    h.setCOMENTARIO(c.comentario);
    return h.Grabar(QStringLiteral("I"));
}

// Fills and inserts one item row. The caller keeps the filled record, because the stock, cost and
// serial updates that follow work from it. CalculoItemMonedas must already have run on item, since
// its amounts are copied from there.
bool graboItem(const SesionRecepcion &s, const FilaRecepcion &f,
               const SesionFacturacion::ItemActual &item, const ClsArticulo &articulo,
               const QString &numeroItem, ClsItitems &it)
{
    const Cabecera &c = s.cabecera;
    EmpiezoFila(it, c.contable, c.codigoMovimiento, c.numero, c.letra);
    it.setITEM(numeroItem);
    it.setARTICULO(f.articulo);
    if (articulo.MODIFDESCR() == QLatin1String("S"))
        it.setDESCART(f.descripcion);
    it.setREGISTRO(f.deposito);
    it.setES(c.tipo.mercaderia);
    it.setPRESENTA(f.presentacion);
    it.setDESCUENTO(f.DescuentoItem);
    it.setDESPACHO(item.Despacho);
    it.setPARTIDA(item.Partida);
    if (c.diferenciaPrecio == QLatin1String("S"))
        it.setOPERACION(QStringLiteral("DPR"));
    it.setTASA(QString::number(f.Tasa));
    it.setBULTOS(f.Bultos);
    it.setUNIDADES(f.Unidades);
    // Articles with DOBLEMED "S" also record the package count as pieces, so BULTOS and PIEZAS
    // hold the same figure for them.
    if (articulo.DOBLEMED() == QLatin1String("S"))
        it.setPIEZAS(f.Bultos);
    it.setITEMPED(f.ItemPed);
    if (cnRecepcion().Talle)
        for (int t = 0; t < ClsItitems::kTalles; ++t)
            it.setCANTALLE(t, double(f.Talles[std::size_t(t)]));
    // These are the amounts CalculoItemMonedas left in item for both currencies; called before
    // that calculation, the row would take whatever the calculation object held earlier.
    SesionFacturacion::ImportesEnItem(item, it);
    // The four costs are the article's figures before this row changes them, because the caller
    // runs ActualizoStockCostos after this insert. For an article repeated in the reception they
    // already include the earlier row.
    it.setPPPML(articulo.PPPML());
    it.setPUCML(articulo.PRULTCPAML());
    it.setPPPME(articulo.PPPME());
    it.setPUCME(articulo.PRULTCPAME());
    it.setDEPARTAMENTO(f.departamento);
    it.setNROREQ(f.requisicion);
    it.setITEMREQ(f.itemRequisicion);
    it.setPLANILLA(f.planilla);
    const QString &nmod = DatosGenerales.NMOD;
    if (nmod == QLatin1String("KOLM"))
        it.setFILLER(f.codigoInventario);
    if (nmod == QLatin1String("DULI")) {
        it.setPropiedad(QStringLiteral("Humedad"), double(f.humedad));
        it.setPropiedad(QStringLiteral("DifPeso"), double(f.difPeso));
    }
    if (nmod == QLatin1String("ZAPU"))
        it.setNPI(f.npi);
    return it.Grabar(QStringLiteral("I"));
}

// Numbered before the transaction, the reception's own number and the supplier voucher's are
// checked again under it: another workstation may have written either meanwhile.
bool sinDuplicados(const SesionRecepcion &s, const QString &titulo)
{
    // The checks go from the reception's own key to the supplier's numbers. The second part is
    // left out for a voucher that makes no account movement, as it will not write one.
    const Cabecera &c = s.cabecera;
    ClsItcabeza cabeza;
    cabeza.setConexionActiva(cnRecepcion());
    if (cabeza.Existe(c.contable, c.codigoMovimiento, c.numero, c.letra))
        return RechazoEnPosteo(QStringLiteral("El Comprobante ") + c.numero +
                                   QStringLiteral(" ya fue registrado por otro puesto."),
                               titulo);
    if (!c.generaCtaCte)
        return true;
    const NumerosCtaCte n = ArmoNumerosCtaCte(c);
    // Two separate questions, either of which refuses: whether the account number built by
    // ArmoNumerosCtaCte is taken, and whether the supplier's real number is already recorded for
    // the original type and letter.
    if (RutinasDorsel::ControloNumeroDuplicado(QStringLiteral("P"), c.proveedor, n.propio,
                                               c.codigoMovimiento, c.Aplicacion(), c.codigoAplicado,
                                               c.proveedor, QDate(), c.letra, c.tipo.tipo, false,
                                               DatosGenerales.PAIS) ||
        RutinasDorsel::ControloNumeroRealDuplicado(c.proveedor, c.nroRealS + c.nroReal,
                                                   c.tipo.tipoOriginal, c.letra, false))
        return RechazoEnPosteo(QStringLiteral("El Comprobante del Proveedor ") + c.nroRealS +
                                   c.nroReal + QStringLiteral(" ya fue registrado."),
                               titulo);
    return true;
}

} // namespace

// The rows' items and serials as the client's web service takes a reception.
Modificaciones::ItemsServicioWeb ItemsServicio(const SesionRecepcion &s)
{
    Modificaciones::ItemsServicioWeb w;
    // ultimaFila is the index of the last row, not a count, hence the <=. Rows without an article
    // are blank lines of the grid and are not sent.
    for (int f = 0; f <= s.items.ultimaFila; ++f) {
        const FilaRecepcion &fila = s.items.filas[std::size_t(f)];
        if (fila.articulo.trimmed().isEmpty())
            continue;
        w.AgregoFilaRecepcion(fila.item, fila.articulo, fila.descripcion, fila.deposito,
                              fila.Unidades, fila.Precio, s.cabecera.despacho, fila.Partida,
                              fila.Series);
    }
    return w;
}

// Builds the account numbers in one place so that the duplicate check, the voucher and the ledger
// entry agree. Supplier branch 3 and number 1234 give propio 000300001234. Applied to branch 1,
// number 50, the head becomes 000100000050 with that voucher's code, and propio moves to aplicado;
// applied to none, propio is itself the head and aplicado is kSinAplicar.
NumerosCtaCte ArmoNumerosCtaCte(const Cabecera &c)
{
    NumerosCtaCte n;
    // An empty number and eight zeros both count as no supplier number, and the reception's own
    // number is used instead.
    const QString numero = c.nroReal.trimmed();
    n.propio = numero.isEmpty() || numero == QLatin1String("00000000")
                   ? c.numero
                   : ConCeros(c.nroRealS, 4) + ConCeros(c.nroReal, 8);
    const bool aplicada = !c.aplicacion.trimmed().isEmpty();
    n.cabeza = aplicada ? ConCeros(c.aplicacionS, 4) + ConCeros(c.aplicacion, 8) : n.propio;
    n.codigoCabeza = aplicada ? c.codigoAplicado : c.codigoMovimiento;
    n.aplicado = aplicada ? n.propio : CtaCteProveedores::kSinAplicar;
    n.codigoAplicado = c.codigoMovimiento;
    return n;
}

// Adds one row's quantities to its purchase order row. Signo() gives the direction: receiving 10
// units adds 10 to CANTREC, while a voucher with negative sign takes 10 off. The update is
// relative to the stored value, so earlier receptions are kept.
bool ActualizoItemOrden(const SesionRecepcion &s, const FilaRecepcion &fila, const QString &titulo)
{
    const Cabecera &c = s.cabecera;
    const int signo = c.Signo();
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    QString item = fila.ItemPed.trimmed();
    if (item.isEmpty()) {
        // A row added by hand moves one row of its article: the first still open.
        Recordset rst;
        // A positive movement looks for a row with something left to receive. A negative one must
        // also be able to reach rows already complete, so the condition is dropped for it.
        const QString abierta = signo > 0 ? QStringLiteral(" AND BULTPED > BULTREC") : QString();
        // No matching order row is not an error: the article was added by hand and is not on the
        // order, so nothing is updated and the posting goes on. A failed query returns false.
        if (RutinasBaseDatos::LeoEnGrabacion(
                rst,
                QStringLiteral("SELECT ITEM FROM OCITEMS WHERE PROVEEDOR = ? AND NUMERO = ? AND "
                               "ARTICULO = ?") +
                    abierta + QStringLiteral(" ORDER BY ITEM"),
                {c.proveedor, c.Orden(), fila.articulo}, cnRecepcion(), titulo) == 0)
            return !cnRecepcion().Fallo();
        item = rst.Texto(QStringLiteral("ITEM")).trimmed();
    }
    QStringList partes;
    QVariantList valores;
    // The fulfilled mark is taken from rows that came from the order. A row added by hand does not
    // close the order row it was matched to.
    if (!fila.ItemPed.trimmed().isEmpty() && fila.Cumplido == QLatin1String("S"))
        partes << QStringLiteral("CUMPLIDO = 'S'");
    // Adds one column to the SET list and its amount to the bound values in the same step, which
    // keeps placeholders and values in the same order. CUMPLIDO is a literal with no placeholder,
    // so it does not shift them.
    const auto suma = [&](const QString &columna, double cantidad, int decimales) {
        partes << QStringLiteral("%1 = ROUND(%1 + ?, %2)").arg(columna).arg(decimales);
        valores << cantidad * signo;
    };
    // The size columns carry a two-digit index counted from zero: index 3 updates CANTRECT03.
    if (cnRecepcion().Talle)
        for (int t = 0; t < ClsItitems::kTalles; ++t)
            suma(QStringLiteral("CANTRECT%1").arg(t, 2, 10, QLatin1Char('0')),
                 double(fila.Talles[std::size_t(t)]), dec.DecimalCantidades);
    suma(QStringLiteral("BULTREC"), fila.Bultos, dec.DecimalBultos);
    suma(QStringLiteral("CANTREC"), fila.Unidades, dec.DecimalCantidades);
    qint32 filas = 0;
    // ARTICULO in the WHERE clause is what detects a changed order: if the item now belongs to
    // another article, no row matches, filas stays 0 and the posting is refused below instead of
    // adding to the wrong article.
    if (!RutinasBaseDatos::EjecutoContando(
            QStringLiteral("UPDATE OCITEMS SET ") + partes.join(QStringLiteral(", ")) +
                QStringLiteral(" WHERE PROVEEDOR = ? AND NUMERO = ? AND ITEM = ? AND ARTICULO = ?"),
            valores + QVariantList{c.proveedor, c.Orden(), item, fila.articulo}, cnRecepcion(),
            QStringLiteral("Actualiza Items Orden Compra"), filas))
        return false;
    if (filas == 1)
        return true;
    return RechazoEnPosteo(QStringLiteral("El item ") + item +
                               QStringLiteral(" de la Orden de Compra ") + c.Orden() +
                               QStringLiteral(" ya no es del artículo ") + fila.articulo +
                               QStringLiteral(": la orden cambió en otro puesto."),
                           titulo);
}

// Walks the supplier's open order rows and fills them one by one, measured in packages. With 10
// packages received and rows open for 4 and 8, the first takes 4 and the second the remaining 6.
// What is left after the last open row is not assigned to an order, and that is not a failure.
bool DistribuyoRecepcion(const SesionRecepcion &s, const FilaRecepcion &fila, const QString &titulo)
{
    const Cabecera &c = s.cabecera;
    if (fila.Unidades == 0 || c.tipo.mercaderia != QLatin1String("E"))
        return true;
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    const std::optional<std::vector<QVariantMap>> abiertas = RutinasBaseDatos::FilasEnGrabacion(
        QStringLiteral("SELECT * FROM OCITEMS WHERE PROVEEDOR = ? AND ARTICULO = ? AND "
                       "BULTPED > BULTREC ORDER BY PROVEEDOR, NUMERO, ITEM"),
        {c.proveedor, fila.articulo}, cnRecepcion(), titulo);
    // An empty optional means the read failed; an empty list means there is nothing open, and the
    // loop simply does not run.
    if (!abiertas)
        return false;
    double bultos = fila.Bultos;
    double unidades = fila.Unidades;
    for (const QVariantMap &r : *abiertas) {
        if (bultos <= 0)
            break;
        // The subtraction is rounded to the company's package decimals so that floating-point
        // residue is not taken for an open quantity or carried to the next row.
        const double abiertos =
            RutinasDorsel::RedondeoBultos(r.value(QStringLiteral("BULTPED")).toDouble() -
                                              r.value(QStringLiteral("BULTREC")).toDouble(),
                                          dec);
        double tomaBultos = bultos, tomaUnidades = unidades;
        // A row that cannot hold everything is completed with its own open packages and its own
        // open units. The row that can hold the rest receives all the remaining units, even if its
        // proportion of units to packages differs.
        if (abiertos < bultos) {
            tomaBultos = abiertos;
            tomaUnidades =
                RutinasDorsel::RedondeoCantidades(r.value(QStringLiteral("CANTPED")).toDouble() -
                                                      r.value(QStringLiteral("CANTREC")).toDouble(),
                                                  dec);
        }
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE OCITEMS SET BULTREC = ROUND(BULTREC + ?, %1), CANTREC = "
                               "ROUND(CANTREC + ?, %2) WHERE PROVEEDOR = ? AND NUMERO = ? AND "
                               "ITEM = ?")
                    .arg(dec.DecimalBultos)
                    .arg(dec.DecimalCantidades),
                {tomaBultos, tomaUnidades, c.proveedor, r.value(QStringLiteral("NUMERO")),
                 r.value(QStringLiteral("ITEM"))},
                cnRecepcion(), QStringLiteral("Actualiza Items Orden Compra")))
            return false;
        bultos = RutinasDorsel::RedondeoBultos(bultos - tomaBultos, dec);
        unidades = RutinasDorsel::RedondeoCantidades(unidades - tomaUnidades, dec);
    }
    return true;
}

// Runs inside the caller's transaction and changes the session it is given, which is why PosteoDe
// passes a copy. The order is checked before the header insert, the first write here.
bool GraboRecepcion(SesionRecepcion &s, const QString &titulo)
{
    Cabecera &c = s.cabecera;
    // The screen's decimals (two amount decimals in foreign currency) give way to the company's.
    s.reglas.decimalesImporte = DatosGenerales.DecimalImporte;
    s.reglas.decimalesPrecio = DatosGenerales.DecimalPrecios;
    const bool conOrden = !c.Orden().trimmed().isEmpty();
    if (conOrden && !controloOrden(s, titulo))
        return false;
    if (!graboCabeza(s))
        return false;
    // A price-difference voucher, marked "S", leaves clearance and lot blank on its items and is
    // not spread over open orders.
    const bool diferencia = c.diferenciaPrecio == QLatin1String("S");
    const bool distribuye = (DatosGenerales.NMOD == QLatin1String("KOFN") ||
                             DatosGenerales.NMOD == QLatin1String("BOTP")) &&
                            !conOrden && !diferencia;
    // When Barrada(12) holds, both flags handed to ActualizoStockCostos are "N" whatever the
    // voucher type says; otherwise the type decides about last purchase price and average cost.
    const bool recibeFactura = !c.Barrada(12);
    const QString ultimaCompra = recibeFactura ? c.tipo.actualizaPrecio : QStringLiteral("N");
    const QString costoPromedio = recibeFactura ? c.tipo.actualizaCosto : QStringLiteral("N");
    // The totals and the two rate tables grow row by row through CalculoItemMonedas and are
    // consumed by GraboCtaCte at the end. The tables have to be set up before the first row.
    SesionFacturacion::AcumuladosComprobante acumulados;
    ArregloLineas tasasML, tasasME;
    RutinasDorsel::ArmoTablaTasas(tasasML);
    RutinasDorsel::ArmoTablaTasas(tasasME);
    // The rows' articles read in one statement after the posting locked them, each the row its
    // stock and cost update work from; a later row of an article met before reads it again,
    // after the earlier row wrote it.
    QStringList codigos;
    // Blank codes are included here; the loop below skips those rows before asking for their
    // article.
    for (int f = 0; f <= s.items.ultimaFila; ++f)
        codigos << s.items.filas[std::size_t(f)].articulo;
    RutinasDorsel::ArticulosDeFilas articulos(cnRecepcion(), &ClsArticulo::LeerParaStock);
    if (!articulos.Leo(codigos, titulo))
        return false;
    // Counts the rows really written, so items are numbered without gaps: if the second of three
    // rows is blank, the others become 0001 and 0002.
    int posteados = 0;
    for (int f = 0; f <= s.items.ultimaFila; ++f) {
        if (s.items.filas[std::size_t(f)].articulo.trimmed().isEmpty())
            continue;
        // From here the row is read through s.actual and calculated in s.calculo. fila is a
        // reference into the session, so it must not be kept beyond this turn of the loop.
        s.CargoItem(f);
        const FilaRecepcion &fila = s.actual;
        ClsArticulo *leido = articulos.De(fila.articulo);
        // An article gone since it was entered would leave its amounts in the totals without
        // its item: the posting is refused.
        if (leido == nullptr)
            return RechazoEnPosteo(QStringLiteral("El artículo ") + fila.articulo +
                                       QStringLiteral(" del item ") + fila.item +
                                       QStringLiteral(" ya no existe."),
                                   titulo);
        ClsArticulo &articulo = *leido;
        // A stocked article with no units is left out before the calculation, so it adds nothing
        // to the totals and uses up no item number. An article outside inventory may be posted
        // with zero units.
        if (articulo.INVENTARIO() == QLatin1String("S") && fila.Unidades == 0)
            continue;
        SesionFacturacion::ItemActual &item = s.calculo;
        // s.calculo is one object for all rows. Clearing both fields keeps a previous row's
        // clearance or lot from appearing on an article that uses neither.
        item.Despacho.clear();
        item.Partida.clear();
        if (!diferencia && (articulo.DESPACHO() == QLatin1String("S") ||
                            articulo.PARTIDA() == QLatin1String("S"))) {
            // Once an article uses either clearance or lot, a missing value becomes twelve zeros
            // instead of blank. An article with PARTIDA "S" and DESPACHO "N" gets its lot, and
            // zeros as clearance.
            const QString vacio(12, QLatin1Char('0'));
            item.Despacho =
                articulo.DESPACHO() == QLatin1String("N") || c.despacho.trimmed().isEmpty()
                    ? vacio
                    : c.despacho.trimmed();
            item.Partida =
                articulo.PARTIDA() == QLatin1String("N") || fila.Partida.trimmed().isEmpty()
                    ? vacio
                    : fila.Partida.trimmed();
            // Installation BILT puts the last four digits of the reception number before the lot:
            // number 000100001234 and lot 77 give 123477. The zero lot is left as it is.
            if (DatosGenerales.NMOD == QLatin1String("BILT") && item.Partida != vacio)
                item.Partida = c.numero.right(4) + item.Partida;
        }
        // Calculates the row in both currencies and adds it to the running totals and rate tables.
        // It must come before graboItem, which copies its results, and run once per posted row, or
        // the supplier voucher would differ from its items.
        SesionFacturacion::CalculoItemMonedas(item, s.reglas, acumulados, tasasML, tasasME);
        ClsItitems it;
        if (!graboItem(s, fila, item, articulo,
                       QString::number(++posteados).rightJustified(4, u'0'), it))
            return false;
        if (conOrden && !ActualizoItemOrden(s, fila, titulo))
            return false;
        if (distribuye && !DistribuyoRecepcion(s, fila, titulo))
            return false;
        const RutinasSarvel::DatosDespacho despacho{
            c.origen,
            c.aduana,
            c.embarque,
            fila.vencimientoDespacho,
            c.fechaDespacho.isValid() ? c.fechaDespacho.toString(QStringLiteral("ddMMyyyy"))
                                      : QString(),
            c.anioDespacho,
            c.proveedor,
            c.razonSocial};
        // Stock and costs come after the item insert because they work from the filled it; serial
        // numbers follow and are not attempted if the stock update fails.
        if (!RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), ultimaCompra, costoPromedio,
                                                 despacho, articulo, it, true) ||
            !RutinasDorsel::GraboNumerosSerie(QStringLiteral("R"), fila.Series,
                                              fila.vencimientosSeries, fila.ItemPed, c.proveedor,
                                              c.razonSocial, articulo, it))
            return false;
    }
    // The service is called after all the rows have been posted without failure, and a false from
    // it fails the whole reception.
    if (DatosGenerales.NMOD == QLatin1String("GISP") &&
        !Modificaciones::EnvioRecepcionServicioWeb(c.contable, c.codigoMovimiento, c.numero,
                                                   c.letra, c.lugarEntrega, ItemsServicio(s)))
        return false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("IR"), QStringLiteral("N"),
                                  c.contable.toString(QStringLiteral("dd/MM/yyyy")) +
                                      c.codigoMovimiento + c.numero + c.letra,
                                  {}, QStringLiteral("ITCABEZA"));
    // A voucher that makes no account movement is complete at this point; the amounts gathered in
    // the loop are not needed.
    if (!c.generaCtaCte)
        return true;
    return GraboCtaCte(s, acumulados, tasasML, tasasME);
}

CtaCteProveedores::ComprobanteProveedor ComprobanteDe(const SesionRecepcion &s)
{
    const Cabecera &c = s.cabecera;
    const NumerosCtaCte n = ArmoNumerosCtaCte(c);
    CtaCteProveedores::ComprobanteProveedor v;
    v.accion =
        n.aplicado == CtaCteProveedores::kSinAplicar ? QStringLiteral("N") : QStringLiteral("A");
    v.proveedor = c.proveedor;
    v.razonSocial = c.razonSocial;
    v.cuit = c.cuit;
    v.codigo = c.codigoMovimiento;
    v.tipo = c.tipo;
    v.letra = c.letra;
    v.fiscal = c.fiscal;
    // Relies on the layout made by ArmoNumerosCtaCte, four branch digits followed by the number:
    // 000300001234 splits into 0003 and 00001234.
    v.numeroS = n.propio.left(4);
    v.numero = n.propio.mid(4);
    // The real number is taken from the same value, so a reception without a supplier number shows
    // its own number there too.
    v.nroRealS = v.numeroS;
    v.nroReal = v.numero;
    // The sheet shows the zero application under the movement code of a voucher applied to none.
    v.codigoAplicado = n.codigoCabeza;
    // An unapplied voucher leaves aplicado as it was constructed; it is not given the voucher's
    // own number, although cabeza holds it.
    if (n.aplicado != CtaCteProveedores::kSinAplicar)
        v.aplicado = n.cabeza;
    v.condicion = c.condicion;
    v.saldoCero = c.contado;
    v.contable = c.contable;
    v.emision = c.emision;
    v.vencimiento = c.vencimiento;
    v.vencimientoCAI = c.vencimientoCai;
    v.referencia = c.referencia;
    v.monedaOrigen = c.monedaOrigen;
    v.monedaImpresion = c.monedaImpresion;
    // The order is copied as a pair or not at all, so a branch does not appear without its number.
    if (!c.Orden().trimmed().isEmpty()) {
        v.ordenCompraS = c.ordenS;
        v.ordenCompra = c.orden;
    }
    v.remitoS = c.remitoS;
    v.remito = c.remito;
    v.retencionGanancias = c.retencionGanancias;
    v.operacion = c.operacion;
    v.clasificacion = c.clasificacion;
    v.cai = c.cai;
    v.despacho = c.despacho;
    v.origen = c.origen;
    v.aduana = c.aduana;
    v.fechaDespacho = c.fechaDespacho;
    v.anioDespacho = c.anioDespacho;
    return v;
}

// Joins two sources: the item sums gathered in a, already in both currencies, and the boxes of the
// totals, which are in the voucher's currency and are converted here. The rounding adjustment then
// works on the complete set, and the voucher is written from the result.
bool GraboCtaCte(const SesionRecepcion &s, const SesionFacturacion::AcumuladosComprobante &a,
                 const ArregloLineas &tasasML, const ArregloLineas &tasasME)
{
    using namespace CtaCteProveedores;
    const Cabecera &c = s.cabecera;
    const Cajas &cajas = s.Totales();
    const NumerosCtaCte n = ArmoNumerosCtaCte(c);
    ImportesProveedor importes;
    importes.tasasML = tasasML;
    importes.tasasME = tasasME;
    importes.cotizacion = c.cotizacion;
    const auto aOtra = [&](RecorridoImpuestos::Moneda destino, double valor) {
        return RecorridoImpuestos::AOtraMoneda(destino, valor, c.cotizacion);
    };
    const bool extranjera = c.Extranjera();
    // Puts a value in the voucher's currency into both columns and converts just the other one. In
    // a foreign-currency voucher a box of 100 goes unchanged to me, and ml receives its conversion
    // at the voucher's rate; in a local one it is the reverse.
    const auto enAmbas = [&](double propio, double &ml, double &me) {
        ml = extranjera ? aOtra(RecorridoImpuestos::Moneda::Local, propio) : propio;
        me = extranjera ? propio : aOtra(RecorridoImpuestos::Moneda::Extranjera, propio);
    };
    auto &ml = importes.ml;
    auto &me = importes.me;
    enAmbas(cajas[kCajaTotal], ml[kTotal], me[kTotal]);
    enAmbas(c.percepcionAduana, ml[kPercepcionAduana], me[kPercepcionAduana]);
    // What the totals dropped (a VAT perception under its minimum, gross-income lines under
    // theirs) is not charged on the voucher either.
    enAmbas(cajas[kCajaIngresosBrutos], ml[kPercepcionIB], me[kPercepcionIB]);
    // The box acts as a switch here: when it is not zero, the amounts come from the items' sums,
    // not from the box itself.
    if (cajas[kCajaPercepcionIva] == 0) {
        ml[kPercepcionIva] = 0;
        me[kPercepcionIva] = 0;
    } else {
        ml[kPercepcionIva] = a.PercepcionIvaML;
        me[kPercepcionIva] = a.PercepcionIvaME;
    }
    ml[kGravado] = a.GravadoML;
    me[kGravado] = a.GravadoME;
    ml[kNoGravado] = a.NoGravadoML;
    me[kNoGravado] = a.NoGravadoME;
    ml[kIva] = a.IvaML;
    me[kIva] = a.IvaME;
    ml[kNoInscripto] = a.IvaNoInscriptoML;
    me[kNoInscripto] = a.IvaNoInscriptoME;
    ml[kInternos] = a.ImpuestoInternoML;
    me[kInternos] = a.ImpuestoInternoME;
    ml[kRecargo] = a.RecargoFinancieroML;
    me[kRecargo] = a.RecargoFinancieroME;
    ml[kDescuento] = a.DescuentoArticuloML;
    me[kDescuento] = a.DescuentoArticuloME;
    ml[kBonificacion] = a.BonificacionML;
    me[kBonificacion] = a.BonificacionME;
    // This installation's internal taxes and perceptions are what its boxes show, typed over
    // or not.
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("SUMO")) {
        // This must follow the assignments from a, because it replaces the internal taxes and VAT
        // perception stored there; placed earlier, the item sums would overwrite the boxes.
        enAmbas(cajas[kCajaInternos], ml[kInternos], me[kInternos]);
        enAmbas(cajas[kCajaPercepcionIva], ml[kPercepcionIva], me[kPercepcionIva]);
        enAmbas(cajas[kCajaAduana], ml[kPercepcionAduana], me[kPercepcionAduana]);
    }
    // Each perception line in both currencies.
    importes.percepciones = s.percepciones;
    for (int k = 0; k < importes.percepciones.Filas(); ++k) {
        // propio is a reference to the cell: it holds the voucher-currency amount when read and
        // the local amount once written back. Both conversions are therefore made before the cell
        // is assigned.
        QString &propio = importes.percepciones(k, RutinasDorsel::kPercImporte);
        double lineaML = 0, lineaME = 0;
        enAmbas(propio.toDouble(), lineaML, lineaME);
        propio = QString::number(lineaML);
        importes.percepciones(k, RutinasDorsel::kPercImporteME) = QString::number(lineaME);
    }
    // Filled by position, so the sequence must match the members of ComponentesComprobante; the
    // same holds for cme.
    RutinasDorsel::ComponentesComprobante cml{
        ml[kTotal],         ml[kGravado],      ml[kNoGravado],
        ml[kIva],           ml[kNoInscripto],  ml[kInternos],
        ml[kPercepcionIva], ml[kPercepcionIB], ml[kPercepcionAduana]};
    RutinasDorsel::ComponentesComprobante cme{
        me[kTotal],         me[kGravado],      me[kNoGravado],
        me[kIva],           me[kNoInscripto],  me[kInternos],
        me[kPercepcionIva], me[kPercepcionIB], me[kPercepcionAduana]};
    // Receives both rate tables and both sets of components and may change them. Taxed and untaxed
    // amounts are copied back right after, so the voucher agrees with its rate lines.
    RutinasDorsel::AjustoRedondeoTasas(importes.tasasML, importes.tasasME, cml, cme);
    ml[kGravado] = cml.gravado;
    ml[kNoGravado] = cml.noGravado;
    me[kGravado] = cme.gravado;
    me[kNoGravado] = cme.noGravado;
    // Has to come after the adjusted amounts are copied back. It is their sum: taxed 100.10 and
    // untaxed 20.05 give 120.15. Local currency is rounded to the company's decimals, foreign
    // currency to two.
    ml[kGravadoGanancias] =
        RedondeoDecimales(ml[kGravado] + ml[kNoGravado], DatosGenerales.DecimalImporte);
    me[kGravadoGanancias] = RedondeoDecimales(me[kGravado] + me[kNoGravado], 2);

    const ComprobanteProveedor v = ComprobanteDe(s);
    OpcionesMovimiento opciones;
    opciones.cuentaPrimero = true;
    opciones.comentario = c.comentario;
    // GraboRecepcion has already written the audit row for this posting before calling here.
    opciones.auditoria = false;
    if (!GrabaMovimiento(v, importes, opciones))
        return false;
    if (!RutinasDorsel::ActualizoUltVentaCliProv(QStringLiteral("P"), c.tipo.tipoOriginal,
                                                 c.proveedor, {}, c.emision))
        return false;
    // The ledger entry comes last and is identified by propio, the supplier's number, not by the
    // reception's. Where ConAsiento says there is none, the posting ends well without it.
    return !ConAsiento(c) || AsientoGraba(s.asiento, c.proveedor, n.propio, c.codigoMovimiento);
}

// The whole session is stored as text with the voucher's key and state, which is what allows
// ReanudoPendientes to rebuild and post it later.
ComprobantePendiente::Datos Pendiente(const SesionRecepcion &s, const QString &estado)
{
    const Cabecera &c = s.cabecera;
    return FilaPendiente(c.numero, c.codigoMovimiento, c.letra, estado, s.SesionEnTexto());
}

PosteoDocumento::Posteo PosteoDe(const SesionRecepcion &s, const QString &titulo)
{
    PosteoDocumento::Posteo p;
    p.titulo = titulo;
    // The lambdas run after this function has returned, so they share ownership of a constant copy
    // and do not depend on the caller's session staying alive or unchanged.
    auto original = std::make_shared<const SesionRecepcion>(s);
    // Gives the codes row by row, blanks and repetitions included.
    p.articulos = [original] {
        QStringList articulos;
        for (int f = 0; f <= original->items.ultimaFila; ++f)
            articulos << original->items.filas[std::size_t(f)].articulo;
        return articulos;
    };
    // Every attempt writes from the session as it was confirmed.
    p.escritores = {[original, titulo] { return sinDuplicados(*original, titulo); },
                    [original, titulo] {
                        // GraboRecepcion changes decimals and the current item. Without this copy
                        // a retry would start from the state left by the failed attempt.
                        SesionRecepcion copia = *original;
                        return GraboRecepcion(copia, titulo);
                    }};
    return p;
}

// A normal posting and a resumed one both use PosteoDe, so a writer added there applies to both.
PosteoDocumento::Fin Registro(const SesionRecepcion &s, ComprobantePendiente *pendiente,
                              const QString &titulo)
{
    return PosteoDocumento::Registro(PosteoDe(s, titulo), pendiente);
}

// Each restored session goes through the same duplicate check as a new one, so a reception whose
// number was posted meanwhile is refused, not written twice.
int ReanudoPendientes(const QString &titulo)
{
    return PosteoDocumento::ReanudoSesiones<SesionRecepcion>(
        ComprobantePendiente::Recepcion, titulo, QStringLiteral("al abrir de nuevo la recepción"),
        [](const SesionRecepcion &s, const QString &t) { return PosteoDe(s, t); });
}

} // namespace Recepcion
