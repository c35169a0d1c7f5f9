/*
 * Posts one import-order reception as a chain of writes over a single connection, stopping at the
 * first failure. PosteoDe gives the posting frame three writers in order: MarcoOrden claims the
 * order, GraboRecepcion writes the voucher header and then takes each row through item, order
 * line, purchase orders, article, stock and serial numbers, and the last one calls the web service
 * where the installation uses it. Registro runs a new posting and ReanudoPendientes the ones left
 * numbered; both build it with PosteoDe, so they follow the same path.
 */
#include "GrabacionRecepcionOrden.h"

#include "Auditoria.h"
#include "ClaveRecepcion.h"
#include "ClsArticulo.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "PerfilUsuario.h"
#include "RecepcionRetenida.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelStock.h"
#include "TablasOrdenImportacion.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace RecepcionImportacion {

namespace {

// Dereferenced at each call, so ConexionGestion must be set before the first statement here runs.
// The posting's statements have to share this connection, or they would fall outside the
// transaction that rolls them back.
clsConexion &cnRecepcionOrden()
{
    return *ConexionGestion;
}

const QString kSinDespacho(12, QLatin1Char('0'));

// The row's supplier: its own, or the order's without a purchase order.
struct ProveedorFila
{
    QString proveedor, razonSocial, ordenCompra;
};
// A row with a blank supplier falls back to the order's supplier and drops any purchase order
// number it carries, so the result never joins the order's supplier to a row's purchase order.
ProveedorFila proveedorDe(const Cabecera &c, const Fila &f)
{
    if (f.proveedor.trimmed().isEmpty())
        return {c.proveedor, c.razonSocial, QString()};
    return {f.proveedor.trimmed(), f.razonSocial, f.ordenCompra.trimmed()};
}

bool graboCabezaOrden(const SesionRecepcionOrden &s)
{
    const Cabecera &c = s.cabecera;
    ClsItcabeza h;
    Recepcion::EmpiezoFila(h, c.contable, c.movimiento.codigo, c.numero, c.letra);
    h.setCLIENTE(c.proveedor);
    h.setTRANSPORTE(c.transporte);
    h.setFECVENC(c.contable);
    h.setORDENIMP(c.Clave());
    h.setCOTIZACION(c.cotizacion);
    h.setMONEDAORIG(QStringLiteral("L"));
    h.setMONEDAIMP(QStringLiteral("L"));
    h.setLEYENDA(c.leyenda);
    h.setCUENTA(c.cuenta);
    h.setCCOSTOS(c.centroCostos);
    h.setANEGOCIO(c.areaNegocio);
    h.setNROCOMPROV(c.nroRealS + c.nroReal);
    h.setCOMENTARIO(c.comentario);
    h.setUSUARIO(PerfilUsuario.left(8));
    return h.Grabar(QStringLiteral("I"));
}

// Fills and inserts one voucher item. The parameter it is an output too: GraboRecepcion passes the
// same filled row on to the stock update and the serial numbers, so a field set here is what those
// steps see.
bool graboItemOrden(const SesionRecepcionOrden &s, const Fila &f, const ClsArticulo &articulo,
                    const Precios &p, const QString &despacho, const QString &partida,
                    const QString &numeroItem, ClsItitems &it)
{
    const Cabecera &c = s.cabecera;
    Recepcion::EmpiezoFila(it, c.contable, c.movimiento.codigo, c.numero, c.letra);
    it.setITEM(numeroItem);
    it.setARTICULO(f.articulo);
    if (articulo.MODIFDESCR() == QLatin1String("S"))
        it.setDESCART(f.descripcion);
    it.setREGISTRO(f.deposito);
    it.setES(c.movimiento.entradaSalida);
    it.setPRESENTA(f.presentacion);
    it.setDESPACHO(despacho);
    it.setPARTIDA(partida);
    it.setTASA(QStringLiteral("1"));
    it.setBULTOS(f.bultos);
    it.setUNIDADES(f.cantidad);
    if (articulo.DOBLEMED() == QLatin1String("S"))
        it.setPIEZAS(f.bultos);
    it.setITEMPED(f.itemOrden);
    // The bound is the voucher's count of sizes but the index goes into the row's array, so
    // ClsItitems::kTalles must not exceed the row's kTalles.
    for (int t = 0; t < ClsItitems::kTalles; ++t)
        it.setCANTALLE(t, f.talles[std::size_t(t)]);
    // Both totals start from the unit prices CalculoPrecios has already rounded and are then
    // rounded separately, so one need not equal the other times the rate. A foreign price of 3.333
    // for 3 units gives 9.999, stored as 10.00.
    const double totalML = RutinasGenerales::RedondeoImportes(p.local * f.cantidad);
    const double totalME = RutinasGenerales::RedondeoDosDecimales(p.extranjero * f.cantidad);
    it.setPRECIOML(p.local);
    it.setPRECIOIMML(p.local);
    it.setTOTALML(totalML);
    it.setNOGRAVT1ML(totalML);
    it.setPRECIOME(p.extranjero);
    it.setPRECIOIMME(p.extranjero);
    it.setTOTALME(totalME);
    it.setNOGRAVT1ME(totalME);
    // These four cost figures are the article's before this row's ActualizoStockCostos, which
    // GraboRecepcion calls only after the item is written.
    it.setPPPML(articulo.PPPML());
    it.setPUCML(articulo.PRULTCPAML());
    it.setPPPME(articulo.PPPME());
    it.setPUCME(articulo.PRULTCPAME());
    return it.Grabar(QStringLiteral("I"));
}

// The article's tariff position and FOB price from the row.
bool actualizaArt(const Fila &f, ClsArticulo &articulo)
{
    // A blank position or a zero FOB leaves the article's own value alone. With neither given, the
    // article is not written and the result is true, so the posting goes on.
    bool cambia = false;
    if (!f.posicion.trimmed().isEmpty()) {
        articulo.setPOSICIONARAN(f.posicion.trimmed());
        cambia = true;
    }
    if (f.fob != 0) {
        articulo.setFOB(f.fob);
        cambia = true;
    }
    return !cambia || articulo.Grabar(QStringLiteral("U"));
}

// Adds to a column in the statement, rounded there to the column's decimals.
struct SumaColumnas
{
    // The two lists must keep the same order, since each placeholder in partes is bound by
    // position to its entry in valores. The caller adds the values of its remaining placeholders
    // after these.
    QStringList partes;
    QVariantList valores;
    void sumo(const QString &columna, double cantidad, int decimales)
    {
        // The addition is done by the database on the value stored at that moment. With CANTREC, 5
        // and 2 this adds CANTREC = ROUND(CANTREC + ?, 2) and binds 5.
        partes << QStringLiteral("%1 = ROUND(%1 + ?, %2)").arg(columna).arg(decimales);
        valores << cantidad;
    }
    QString Set() const { return partes.join(QStringLiteral(", ")); }
};

double numeroDe(const QVariantMap &fila, const QString &columna)
{
    return fila.value(columna).toDouble();
}

} // namespace

// The row's price is in the currency of the order's entry and the other price is derived from it
// with cotizacion. For a foreign order, 10 at a rate of 1000 gives local 10000; for a local one,
// 5000 at 1000 gives foreign 5. The voucher item and the order's INGRESADO both come from here, so
// a change in rounding reaches both.
Precios CalculoPrecios(const Cabecera &c, const Fila &f)
{
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    Precios p;
    if (c.Extranjera()) {
        p.extranjero = f.precio;
        p.local = RutinasDorsel::RedondeoPrecios(p.extranjero * c.cotizacion, dec);
    } else {
        p.local = f.precio;
        p.extranjero =
            c.cotizacion == 0 ? 0 : RutinasDorsel::RedondeoPreciosME(p.local / c.cotizacion, dec);
    }
    // Starts from the foreign price already rounded: foreign 5 with cotizacion1 1.25 gives 4. A
    // zero rate yields a zero price, here as above, in place of a division by zero.
    p.orden = c.cotizacion1 == 0
                  ? 0
                  : RutinasImportacion::Redondeo(p.extranjero / c.cotizacion1,
                                                 RutinasImportacion::Clase::PreciosImp);
    return p;
}

namespace {

// Still approved and unreceived: the condition of the order's mark.
const QString kPorRecibir = QStringLiteral(
    "ORDENIMP = ? AND SECUENCIA = ? AND HISTORICO = ? AND FECHAREC IS NULL AND (COMPREC IS NULL "
    "OR TRIM(COMPREC) = '') AND APROBADA IS NOT NULL AND TRIM(APROBADA) <> ''");

// Tests the same condition MarcoOrden writes under, so the two cannot disagree on which orders are
// open.
bool porRecibir(const Cabecera &c)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst, QStringLiteral("SELECT ORDENIMP FROM OICABEZA WHERE ") + kPorRecibir,
        {c.orden, c.secuencia, c.historico}, cnRecepcionOrden().TipoDeCursor,
        cnRecepcionOrden().UbicacionCursor, cnRecepcionOrden());
    return !rst.Eof();
}

} // namespace

// Check and write are one UPDATE: the WHERE carries kPorRecibir, and the count of changed rows
// tells whether the order was still open. A SELECT beforehand would leave a gap in which another
// workstation could mark it.
bool MarcoOrden(const SesionRecepcionOrden &s, const QString &titulo)
{
    const Cabecera &c = s.cabecera;
    // The customs data of an order that had no dispatch are the reception's.
    const auto sinDespacho = [](const char *columna) {
        return QStringLiteral("%1 = CASE WHEN DESPACHO IS NULL OR TRIM(DESPACHO) = '' THEN ? "
                              "ELSE %1 END")
            .arg(QLatin1String(columna));
    };
    // DESPACHO is assigned last because the other three columns test its old value. On an engine
    // that applies assignments from left to right, setting it earlier would make those tests see
    // the new dispatch and keep the old customs data.
    const QString sentencia = QStringLiteral("UPDATE OICABEZA SET FECHAREC = ?, COMPREC = ?, ") +
                              QStringList{sinDespacho("ADUANA"), sinDespacho("EMBARQUE"),
                                          sinDespacho("FECHADESP"), sinDespacho("DESPACHO")}
                                  .join(QStringLiteral(", ")) +
                              QStringLiteral(" WHERE ") + kPorRecibir;
    const QVariant fechaDespacho =
        c.fechaDespacho.isValid() ? QVariant(c.fechaDespacho) : QVariant();
    qint32 filas = 0;
    if (!RutinasBaseDatos::EjecutoContando(
            sentencia,
            {c.contable, c.numero, RutinasBaseDatos::ValorTexto(c.aduana),
             RutinasBaseDatos::ValorTexto(c.embarque), fechaDespacho,
             RutinasBaseDatos::ValorTexto(c.despacho.trimmed()), c.orden, c.secuencia, c.historico},
            cnRecepcionOrden(), titulo, filas))
        return false;
    // No changed row means the order no longer meets the condition. That is a refusal and not a
    // database error, so it gets its own message, and as this is the first writer no voucher has
    // been written yet.
    if (filas == 1)
        return true;
    return Recepcion::RechazoEnPosteo(
        QStringLiteral("Los datos han sido cambiados por otra terminal. "
                       "Oprima ACEPTAR para volver a intentar."),
        titulo);
}

// The received quantities accumulate on the order's line, whereas INGRESADO is overwritten: if two
// rows share an itemOrden, the later one's price stays.
bool ActualizoItemsOrden(const SesionRecepcionOrden &s, const Fila &f)
{
    const Cabecera &c = s.cabecera;
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    SumaColumnas suma;
    for (int t = 0; t < kTalles; ++t)
        suma.sumo(QStringLiteral("CANTRECT%1").arg(t + 1, 2, 10, QLatin1Char('0')),
                  f.talles[std::size_t(t)], dec.DecimalCantidades);
    suma.sumo(QStringLiteral("BULTREC"), f.bultos, dec.DecimalBultos);
    suma.sumo(QStringLiteral("CANTREC"), f.cantidad, dec.DecimalCantidades);
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE OIITEMS SET ") + suma.Set() +
            QStringLiteral(", INGRESADO = ? WHERE ORDENIMP = ? AND SECUENCIA = ? AND "
                           "HISTORICO = ? AND ITEM = ?"),
        suma.valores + QVariantList{CalculoPrecios(c, f).orden, c.orden, c.secuencia, c.historico,
                                    f.itemOrden},
        cnRecepcionOrden(), QStringLiteral("Actualiza Items Orden Importación"));
}

bool ActOrdenCompra(const SesionRecepcionOrden &s, const Fila &f, const QString &titulo)
{
    // A row without a supplier of its own has no purchase order to update, which counts as
    // success.
    if (f.proveedor.trimmed().isEmpty())
        return true;
    const ProveedorFila p = proveedorDe(s.cabecera, f);
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    double bultos = RutinasDorsel::RedondeoBultos(f.bultos, dec);
    double cantidad = RutinasDorsel::RedondeoCantidades(f.cantidad, dec);
    std::array<double, kTalles> talles = f.talles;
    // A named order takes the whole row, whatever its packages: spread over its pending lines
    // of the article, each but the last taking only what it lacks, the last the rest. An
    // order-less row is spread over the supplier's pending lines while packages remain.
    const bool nombrada = !p.ordenCompra.isEmpty();
    if (!nombrada && bultos <= 0)
        return true;
    QString sentencia = QStringLiteral("SELECT * FROM OCITEMS WHERE ARTICULO = ? AND PROVEEDOR = "
                                       "? AND BULTPED > BULTREC");
    QVariantList valores{f.articulo, p.proveedor};
    if (nombrada) {
        sentencia += QStringLiteral(" AND NUMERO = ? AND (CUMPLIDO IS NULL OR CUMPLIDO <> 'S')");
        valores << p.ordenCompra;
    }
    sentencia += QStringLiteral(" ORDER BY PROVEEDOR, NUMERO, ITEM");
    // An empty optional is a failed read and stops the posting. An empty list is a valid answer:
    // the loop does not run and the goods are received without changing a purchase order.
    const std::optional<std::vector<QVariantMap>> lineas =
        RutinasBaseDatos::FilasEnGrabacion(sentencia, valores, cnRecepcionOrden(), titulo);
    if (!lineas)
        return false;
    // Each pass gives a line its share and takes it off what remains of the row. For 10 packages
    // without a named order and lines lacking 4 and 8, the first takes 4 and the second 6. If they
    // lacked 4 and 3, 3 packages would stay unassigned, whereas on a named order the last line
    // would take 6.
    for (std::size_t n = 0; n < lineas->size(); ++n) {
        const QVariantMap &l = (*lineas)[n];
        const bool resto = nombrada && n + 1 == lineas->size();
        const double pedidos =
            RutinasDorsel::RedondeoBultos(numeroDe(l, QStringLiteral("BULTPED")), dec);
        const double recibidos =
            RutinasDorsel::RedondeoBultos(numeroDe(l, QStringLiteral("BULTREC")), dec);
        const double tomaBultos =
            resto ? bultos
                  : std::min(bultos, RutinasDorsel::RedondeoBultos(pedidos - recibidos, dec));
        // Packages decide whether a line is completed, and both sides of that comparison are
        // rounded by RedondeoBultos so that equality is meaningful. With 10 ordered, 6 received
        // and 4 taken the line is complete, and it takes its whole pending quantity even if the
        // row brings slightly less.
        const double pendiente = RutinasDorsel::RedondeoCantidades(
            numeroDe(l, QStringLiteral("CANTPED")) - numeroDe(l, QStringLiteral("CANTREC")), dec);
        // A line that is completed takes its whole pending quantity; none takes less than 0.
        const double tomaCantidad =
            resto ? cantidad
                  : std::max(0.0,
                             RutinasDorsel::RedondeoBultos(recibidos + tomaBultos, dec) == pedidos
                                 ? pendiente
                                 : std::min(cantidad, pendiente));
        SumaColumnas suma;
        std::array<double, kTalles> tomaTalles{};
        for (int t = 0; t < kTalles; ++t) {
            const QString sufijo = QStringLiteral("%1").arg(t, 2, 10, QLatin1Char('0'));
            tomaTalles[std::size_t(t)] =
                resto
                    ? talles[std::size_t(t)]
                    : std::max(0.0, std::min(talles[std::size_t(t)],
                                             numeroDe(l, QStringLiteral("CANTPEDT") + sufijo) -
                                                 numeroDe(l, QStringLiteral("CANTRECT") + sufijo)));
            suma.sumo(QStringLiteral("CANTRECT") + sufijo, tomaTalles[std::size_t(t)],
                      dec.DecimalCantidades);
        }
        suma.sumo(QStringLiteral("BULTREC"), tomaBultos, dec.DecimalBultos);
        suma.sumo(QStringLiteral("CANTREC"), tomaCantidad, dec.DecimalCantidades);
        // The line is found by its own key as read, since without a named order the lines may
        // belong to several orders.
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE OCITEMS SET ") + suma.Set() +
                    QStringLiteral(" WHERE PROVEEDOR = ? AND NUMERO = ? AND ITEM = ?"),
                suma.valores + QVariantList{l.value(QStringLiteral("PROVEEDOR")),
                                            l.value(QStringLiteral("NUMERO")),
                                            l.value(QStringLiteral("ITEM"))},
                cnRecepcionOrden(), QStringLiteral("Actualiza Items Orden de Compra")))
            return false;
        bultos = RutinasDorsel::RedondeoBultos(bultos - tomaBultos, dec);
        cantidad = RutinasDorsel::RedondeoCantidades(cantidad - tomaCantidad, dec);
        for (int t = 0; t < kTalles; ++t)
            talles[std::size_t(t)] = RutinasDorsel::RedondeoCantidades(
                talles[std::size_t(t)] - tomaTalles[std::size_t(t)], dec);
        // Without a named order, running out of packages ends the spread. A named one goes on
        // until quantity and sizes are used up too, so that a later line can still take a
        // remainder that has no packages.
        const bool quedanTalles =
            std::any_of(talles.begin(), talles.end(), [](double t) { return t > 0; });
        if (bultos <= 0 && (!nombrada || (cantidad <= 0 && !quedanTalles)))
            break;
    }
    return true;
}

// Runs after MarcoOrden in the same transaction, and a false from a step leaves the rows already
// written for the frame to roll back. Within a row the item comes first, because the stock and
// serial-number steps take it filled.
bool GraboRecepcion(const SesionRecepcionOrden &s, const QString &titulo)
{
    const Cabecera &c = s.cabecera;
    // An order with nothing left to receive takes a voucher without items all the same, and
    // is marked received: an approved order whose goods never came is closed so.
    if (!graboCabezaOrden(s))
        return false;
    // The rows' articles read in one statement after the posting locked them, each the row its
    // import data, stock and cost update work from; a later row of an article met before reads
    // it again, after the earlier row wrote it.
    QStringList codigos;
    for (const Fila &f : s.filas)
        if (!f.Vacia())
            codigos << f.articulo;
    RutinasDorsel::ArticulosDeFilas articulos(cnRecepcionOrden(),
                                              &ClsArticulo::LeerParaImportacion);
    if (!articulos.Leo(codigos, titulo, ClsArticulo::ColumnasParaImportacion()))
        return false;
    // Counts items written, not rows seen, so the item numbers have no gaps: if the second of
    // three rows is skipped, the others become 0001 and 0002.
    int posteados = 0;
    for (const Fila &f : s.filas) {
        if (f.Vacia())
            continue;
        ClsArticulo *leido = articulos.De(f.articulo);
        if (leido == nullptr)
            continue;
        ClsArticulo &articulo = *leido;
        if (articulo.INVENTARIO() == QLatin1String("S") && f.cantidad == 0)
            continue;
        // An article that tracks neither leaves both texts empty. If it tracks one, both are
        // filled: with DESPACHO S and PARTIDA N, the first takes the order's dispatch and the
        // second the filler. A tracked number left blank also becomes the filler.
        QString despacho, partida;
        if (articulo.DESPACHO() == QLatin1String("S") || articulo.PARTIDA() == QLatin1String("S")) {
            despacho = articulo.DESPACHO() == QLatin1String("N") || c.despacho.trimmed().isEmpty()
                           ? kSinDespacho
                           : c.despacho.trimmed();
            partida = articulo.PARTIDA() == QLatin1String("N") || f.partida.trimmed().isEmpty()
                          ? kSinDespacho
                          : f.partida.trimmed();
        }
        const ProveedorFila proveedor = proveedorDe(c, f);
        const Precios precios = CalculoPrecios(c, f);
        ClsItitems it;
        if (!graboItemOrden(s, f, articulo, precios, despacho, partida,
                            QString::number(++posteados).rightJustified(4, u'0'), it) ||
            !ActualizoItemsOrden(s, f) || !ActOrdenCompra(s, f, titulo) ||
            !actualizaArt(f, articulo))
            return false;
        const RutinasSarvel::DatosDespacho datos{
            c.origen,
            c.aduana,
            c.embarque,
            f.vencimientoDespacho,
            c.fechaDespacho.isValid() ? c.fechaDespacho.toString(QStringLiteral("ddMMyyyy"))
                                      : QString(),
            c.anioDespacho,
            proveedor.proveedor,
            proveedor.razonSocial};
        if (!RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), c.movimiento.ultimaCompra,
                                                 c.movimiento.costoPromedio, datos, articulo, it,
                                                 true) ||
            !RutinasDorsel::GraboNumerosSerie(QStringLiteral("R"), f.series, f.vencimientosSeries,
                                              f.itemOrden, proveedor.proveedor,
                                              proveedor.razonSocial, articulo, it))
            return false;
    }
    RutinasSarvel::GraboAuditoria(QStringLiteral("IR"), QStringLiteral("N"), c.Clave(), {},
                                  QStringLiteral("ITCABEZA"));
    return true;
}

// Prices go out as entered in the row, not as CalculoPrecios converts them, and the header's
// dispatch is repeated on each item.
Modificaciones::ItemsServicioWeb ItemsServicio(const SesionRecepcionOrden &s)
{
    Modificaciones::ItemsServicioWeb w;
    for (const Fila &f : s.filas) {
        if (f.Vacia())
            continue;
        w.AgregoFilaRecepcion(f.item, f.articulo, f.descripcion, f.deposito, f.cantidad, f.precio,
                              s.cabecera.despacho, f.partida, f.series);
    }
    return w;
}

// The whole session is stored as text in the pending row, which is what lets ReanudoPendientes
// rebuild the reception later.
ComprobantePendiente::Datos Pendiente(const SesionRecepcionOrden &s, const QString &estado)
{
    const Cabecera &c = s.cabecera;
    return Recepcion::FilaPendiente(c.numero, c.movimiento.codigo, c.letra, estado,
                                    s.SesionEnTexto());
}

PosteoDocumento::Posteo PosteoDe(const SesionRecepcionOrden &s, const QString &titulo)
{
    PosteoDocumento::Posteo p;
    p.titulo = titulo;
    // The lambdas share one const copy of the session, so they can run after the caller's object
    // has changed or gone, and the writers work from the same data.
    auto original = std::make_shared<const SesionRecepcionOrden>(s);
    p.articulos = [original] {
        QStringList articulos;
        for (const Fila &f : original->filas)
            articulos << f.articulo;
        return articulos;
    };
    p.escritores = {[original, titulo] { return MarcoOrden(*original, titulo); },
                    [original, titulo] { return GraboRecepcion(*original, titulo); },
                    [original] {
                        // Told last, once every local write has been made: a refusal rolls
                        // them all back.
                        const Cabecera &c = original->cabecera;
                        return DatosGenerales.NMOD != QLatin1String("GISP") ||
                               Modificaciones::EnvioRecepcionServicioWeb(
                                   c.contable, c.movimiento.codigo, c.numero, c.letra, c.leyenda,
                                   ItemsServicio(*original));
                    }};
    return p;
}

PosteoDocumento::Fin Registro(const SesionRecepcionOrden &s, ComprobantePendiente *pendiente,
                              const QString &titulo)
{
    const PosteoDocumento::Fin fin = PosteoDocumento::Registro(PosteoDe(s, titulo), pendiente);
    // An order another workstation received, or whose approval was withdrawn, can never take
    // this reception: its pending row goes, so that no later opening tries it again.
    if (fin == PosteoDocumento::Fin::Fallido && pendiente && pendiente->Tiene() &&
        !porRecibir(s.cabecera)) {
        // Deleting the pending row needs a transaction of its own, apart from the posting that
        // failed. Suelto comes only after the commit, so if the delete or the commit fails the
        // object still holds its row. When the order is still open, the failure had another cause
        // and the row stays for a later attempt.
        Transaccion t(cnRecepcionOrden());
        if (t.Iniciada() && pendiente->Borro(titulo) && t.commit())
            pendiente->Suelto();
    }
    return fin;
}

// Each stored session goes through the same PosteoDe as a new one, so MarcoOrden still refuses an
// order that was received in the meantime.
int ReanudoPendientes(const QString &titulo)
{
    return PosteoDocumento::ReanudoSesiones<SesionRecepcionOrden>(
        ComprobantePendiente::RecepcionImportacion, titulo,
        QStringLiteral("al abrir de nuevo la recepción de órdenes de importación"),
        [](const SesionRecepcionOrden &s, const QString &t) { return PosteoDe(s, t); });
}

} // namespace RecepcionImportacion
