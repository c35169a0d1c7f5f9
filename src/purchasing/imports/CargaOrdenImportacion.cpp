/*
 * Builds the item rows and header of an import order from stored purchase orders or from the
 * balance of an earlier version. LlenoDeCompra turns one purchase line into one row, and both
 * ItemsDeCompra and AgregoItemsDeCompra go through it, with prices from PrecioDeCompra.
 * ItemsPorSaldo fills its rows from the stored import items instead. A row for which Vacio() holds
 * is free, and adding items relies on that to reuse or drop rows. Results go into the tables and
 * header record handed in or returned. CotizacionEnCero is the check for rates that would
 * otherwise turn prices into 0.
 */
#include "CargaOrdenImportacion.h"

#include "ClsOcitems.h"
#include "ClsOicabeza.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "IntercambioOrdenImportacion.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

namespace OrdenesImportacion {

using RutinasImportacion::Clase;
using RutinasImportacion::Redondeo;

namespace {

const QString kTituloCarga = QStringLiteral("Ordenes de Importación");
const QString kProveedorInexistente = QStringLiteral("** Proveedor Inexistente **");

// Pads to two digits but does not cut: 7 gives "07" and 100 stays "100". It serves both the
// numbered size columns and the version number.
QString talleDeDos(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

QString razonSocialDe(const QString &proveedor)
{
    Recordset rst;
    // A false answer yields the placeholder text, so the row shows that the supplier is missing
    // instead of a blank name.
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst, QStringLiteral("SELECT RAZONSOC FROM PROVEEDO WHERE NUMERO = ?"),
            {RutinasBaseDatos::ValorTexto(proveedor)}))
        return kProveedorInexistente;
    return rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
}

// The company keeps its imported articles by customs dispatch: only such articles are loaded.
bool conReglaDespacho()
{
    // Only "N" lifts the rule; a blank setting or another value keeps it.
    return DatosGenerales.ArtSinDespacho.trimmed() != QLatin1String("N");
}

} // namespace

// The discounts apply one after the other, not as a sum. For example, 1000 in local currency with
// rate 2 at 10 and rate 1 at 2 is 50; a line discount of 10 makes it 45, and order discounts of 10
// and 5 make it 40.5 and then 38.475. Only the final figure is rounded.
double PrecioDeCompra(double precio, double descuento, const CondicionesCompra &condiciones,
                      double cotizacion1, double cotizacion2)
{
    double p = precio;
    if (condiciones.monedaIngreso.trimmed() == QLatin1String("L"))
        p = cotizacion2 != 0 ? p / cotizacion2 : 0;
    p = cotizacion1 != 0 ? p / cotizacion1 : 0;
    p = p * (1 - descuento / 100) * (1 - condiciones.bonifica1 / 100) *
        (1 - condiciones.bonifica2 / 100);
    return Redondeo(p, Clase::PreciosImp);
}

int CotizacionEnCero(double cotizacion1, double cotizacion2, const QString &monedaIngreso)
{
    int campo = 0;
    // Rate 1 is tested first, so when both are zero the answer is 1. Rate 2 at zero passes unless
    // the currency is "L", since PrecioDeCompra uses it in that case only.
    if (cotizacion1 == 0)
        campo = 1;
    else if (cotizacion2 == 0 && monedaIngreso.trimmed() == QLatin1String("L"))
        campo = 2;
    if (campo != 0)
        Dialogos::MsgBox(QStringLiteral("La Cotización %1 No puede ser Cero.").arg(campo),
                         Dialogos::Icono::Exclamacion, kTituloCarga);
    return campo;
}

CabeceraCompra LeoCabeceraCompra(const QString &proveedor, const QString &numero)
{
    CabeceraCompra c;
    // This default matters when the order is not found: CotizacionEnCero then demands rate 2 as
    // well.
    c.condiciones.monedaIngreso = QStringLiteral("L");
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst, QStringLiteral("SELECT * FROM OCCABEZA WHERE PROVEEDOR = ? AND NUMERO = ?"),
            {RutinasBaseDatos::ValorTexto(proveedor), RutinasBaseDatos::ValorTexto(numero)}))
        return c;
    c.encontrada = true;
    c.proveedor = proveedor;
    c.numero = numero;
    c.condicionCompra = rst.Texto(QStringLiteral("CONDCOMPRA")).trimmed();
    c.transporte = rst.Texto(QStringLiteral("TRANSPORTE")).trimmed();
    c.recepcion = rst.Fields(QStringLiteral("FECRECEP")).toDate();
    // The currency is stored untrimmed here and in LeoCondicionesCompra, so whoever compares it
    // has to trim it, as PrecioDeCompra and CotizacionEnCero do.
    c.condiciones = {rst.Texto(QStringLiteral("MONEDAINGR")),
                     rst.Fields(QStringLiteral("BONIFICA1")).toDouble(),
                     rst.Fields(QStringLiteral("BONIFICA2")).toDouble()};
    return c;
}

std::optional<CondicionesCompra> LeoCondicionesCompra(const QString &proveedor,
                                                      const QString &numero)
{
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT MONEDAINGR, BONIFICA1, BONIFICA2 FROM OCCABEZA WHERE "
                           "PROVEEDOR = ? AND NUMERO = ?"),
            {RutinasBaseDatos::ValorTexto(proveedor), RutinasBaseDatos::ValorTexto(numero)}))
        return std::nullopt;
    return CondicionesCompra{rst.Texto(QStringLiteral("MONEDAINGR")),
                             rst.Fields(QStringLiteral("BONIFICA1")).toDouble(),
                             rst.Fields(QStringLiteral("BONIFICA2")).toDouble()};
}

bool LlenoDeCompra(ArticuloImportacion &fila, std::size_t numeroFila, const QString &proveedor,
                   const QString &numero, const QString &item, const CondicionesCompra &condiciones,
                   double cotizacion1, double cotizacion2)
{
    // The row is reset before anything can fail, so each early return leaves it empty and nothing
    // of its former content survives.
    fila = ArticuloImportacion{};
    ClsOcitems linea;
    linea.setConexionActiva(Gestion());
    if (!linea.Leer(proveedor, numero, item))
        return false;
    Recordset art;
    QString sentencia = QStringLiteral("SELECT MODIFDESCR, DESCRIP, CODTALLE, EQUIVALENC, "
                                       "FABRICANTE, POSICIONARAN FROM ARTICULO WHERE NUMERO = ?");
    // The rule is part of the query, so an article without the dispatch mark fails exactly like
    // one that does not exist.
    if (conReglaDespacho())
        sentencia += QStringLiteral(" AND DESPACHO = 'S'");
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            art, sentencia, {RutinasBaseDatos::ValorTexto(linea.ARTICULO().trimmed())}))
        return false;
    const auto deArticulo = [&art](const char *columna) {
        return art.Texto(QString::fromLatin1(columna)).trimmed();
    };
    const double precio =
        PrecioDeCompra(linea.PRECIO(), linea.DESCUENTO(), condiciones, cotizacion1, cotizacion2);
    // Kept unrounded for the total, while the row shows it rounded. With 100 ordered, 30 received
    // and a price of 2.5, the pending 70 gives a total of 175.
    const double pendiente = linea.CANTPED() - linea.CANTREC();
    // The item number follows the row's position, not the purchase order's item: row 0 is "001". A
    // reused row therefore gets the number of its place.
    fila.item = QString::number(numeroFila + 1).rightJustified(3, u'0');
    fila.articulo = linea.ARTICULO().trimmed();
    fila.presentacion = linea.PRESENTA().trimmed();
    fila.bultosARecibir = Redondeo(linea.BULTPED() - linea.BULTREC(), Clase::Bultos);
    fila.cantidadARecibir = Redondeo(pendiente, Clase::Cantidades);
    fila.precio = precio;
    fila.total = Redondeo(pendiente * precio, Clase::ImportesImp);
    fila.calculado = 0;
    RutinasImportacion::CalculoCostoItem(fila);
    fila.equivalencia = deArticulo("EQUIVALENC");
    fila.articuloProveedor = deArticulo("FABRICANTE");
    // Ordered starts equal to what is to be received, so what the purchase order already took in
    // does not count in the import order.
    fila.bultosPedidos = fila.bultosARecibir;
    fila.cantidadPedida = fila.cantidadARecibir;
    fila.proveedor = proveedor;
    fila.ordenCompra = numero;
    const QString propia = linea.DESCART().trimmed();
    // The line's own description wins only when it is not blank and the article allows changed
    // descriptions with "S"; otherwise the article's stands.
    fila.descripcion = !propia.isEmpty() && deArticulo("MODIFDESCR") == QLatin1String("S")
                           ? propia
                           : deArticulo("DESCRIP");
    fila.posicion = deArticulo("POSICIONARAN");
    const TasasPosicion tasas = TasasDePosicion(fila.posicion);
    fila.derecho = Redondeo(tasas.derecho, Clase::Tasas);
    fila.estadistica = Redondeo(tasas.estadistica, Clase::Tasas);
    // The purchase order numbers its sizes from 00, the import order from 01.
    for (int n = 1; n <= RutinasImportacion::kTalles; ++n) {
        const auto t = static_cast<std::size_t>(n - 1);
        const double q = Redondeo(linea.CANTPEDT(n - 1) - linea.CANTRECT(n - 1), Clase::Cantidades);
        fila.talles[t] = q;
        fila.tallesARecibir[t] = q;
        // The row starts with nothing received in any size, whatever the purchase line had
        // received.
        fila.tallesRecibidos[t] = 0;
    }
    fila.curva = deArticulo("CODTALLE");
    fila.razonSocial = razonSocialDe(proveedor);
    return true;
}

// The table is sized first and a failed line is ignored, so positions match the chosen list. If
// the second of three lines is missing, the rows are "001", an empty one and "003"; callers must
// expect such gaps.
VectorArticulos ItemsDeCompra(const QString &proveedor, const QString &numero,
                              const QStringList &items, const CondicionesCompra &condiciones,
                              double cotizacion1, double cotizacion2)
{
    VectorArticulos articulos(static_cast<std::size_t>(items.size()));
    for (std::size_t i = 0; i < articulos.size(); ++i)
        LlenoDeCompra(articulos[i], i, proveedor, numero, items[qsizetype(i)], condiciones,
                      cotizacion1, cotizacion2);
    return articulos;
}

// Answers an index, not a reference, because growing the vector may move its rows: references
// taken before the call may no longer hold. A gap in the middle is used before the table grows, so
// new items need not come last.
std::size_t BuscarLibre(VectorArticulos &articulos)
{
    for (std::size_t i = 0; i < articulos.size(); ++i)
        if (articulos[i].Vacio())
            return i;
    articulos.emplace_back();
    return articulos.size() - 1;
}

// Adds to the existing table in place. Empty rows at its end are dropped afterwards, including
// those that were there before the call, while gaps further up stay.
int AgregoItemsDeCompra(VectorArticulos &articulos, const QString &proveedor, const QString &numero,
                        const QStringList &items, const CondicionesCompra &condiciones,
                        double cotizacion1, double cotizacion2)
{
    int agregados = 0;
    for (const QString &item : items) {
        // The search is repeated for each item. After a failed line its row is still empty, so the
        // next item takes the same row and leaves no gap.
        const std::size_t r = BuscarLibre(articulos);
        if (LlenoDeCompra(articulos[r], r, proveedor, numero, item, condiciones, cotizacion1,
                          cotizacion2))
            ++agregados;
    }
    // A row grown for a line that was not found stays out of the table.
    while (!articulos.empty() && articulos.back().Vacio())
        articulos.pop_back();
    return agregados;
}

// Rows are numbered anew in the stored item order: if only items 002 and 005 have a balance, they
// become 001 and 002. The item numbers therefore need not match those of the version read.
VectorArticulos ItemsPorSaldo(const QString &orden, const QString &secuencia,
                              const QString &historico)
{
    VectorArticulos articulos;
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT * FROM OIITEMS WHERE ORDENIMP = ? AND SECUENCIA = ? AND "
                       "HISTORICO = ? AND CANTIDAD > CANTAREC ORDER BY ITEM"),
        RutinasImportacion::ClaveVersion(orden, secuencia, historico));
    const auto texto = [&rst](const char *columna) {
        return rst.Texto(QString::fromLatin1(columna)).trimmed();
    };
    const auto numero = [&rst](const char *columna) {
        return rst.Fields(QString::fromLatin1(columna)).toDouble();
    };
    for (; !rst.Eof(); rst.MoveNext()) {
        ArticuloImportacion &a = articulos.emplace_back();
        // The row has already been added, so the size is its number counted from 1.
        a.item = QString::number(articulos.size()).rightJustified(3, u'0');
        a.articulo = texto("ARTICULO");
        a.descripcion = texto("DESCART");
        a.presentacion = texto("PRESENTA");
        a.bultosARecibir = Redondeo(numero("BULTOS") - numero("BULTAREC"), Clase::Bultos);
        // The unrounded balance is used for the total, as in LlenoDeCompra, and the rounded one is
        // what the row shows.
        const double saldo = numero("CANTIDAD") - numero("CANTAREC");
        a.cantidadARecibir = Redondeo(saldo, Clase::Cantidades);
        // The stored price is already in the order's currency.
        a.precio = Redondeo(numero("PRECIO"), Clase::PreciosImp);
        a.total = Redondeo(a.precio * saldo, Clase::ImportesImp);
        RutinasImportacion::CalculoCostoItem(a);
        // The columns start at 2: slot 0 reads VALORATR2, slot 1 reads VALORATR3, and so on to the
        // end of the array.
        for (std::size_t v = 0; v < a.valorAtribuible.size(); ++v)
            a.valorAtribuible[v] =
                Redondeo(rst.Fields(QStringLiteral("VALORATR") + QString::number(v + 2)).toDouble(),
                         Clase::CantidadesImp);
        a.posicion = texto("POSICION");
        a.derecho = Redondeo(numero("DERECHOS"), Clase::Tasas);
        a.estadistica = Redondeo(numero("ESTADISTICAS"), Clase::Tasas);
        a.observaciones = texto("OBSERVACIONES");
        a.bultosPedidos = a.bultosARecibir;
        a.cantidadPedida = a.cantidadARecibir;
        a.proveedor = texto("PROVEEDOR");
        a.ordenCompra = texto("ORDENCPRA");
        // Column numbers start at 01 and array slots at 0, so TALLE01 less CANTARECT01 goes to
        // slot 0.
        for (int n = 1; n <= RutinasImportacion::kTalles; ++n) {
            const auto t = static_cast<std::size_t>(n - 1);
            const double q =
                Redondeo(rst.Fields(QStringLiteral("TALLE") + talleDeDos(n)).toDouble() -
                             rst.Fields(QStringLiteral("CANTARECT") + talleDeDos(n)).toDouble(),
                         Clase::Cantidades);
            a.talles[t] = q;
            a.tallesARecibir[t] = q;
        }
        Recordset art;
        if (RutinasBaseDatos::AbroRecordsetGestion(
                art,
                QStringLiteral("SELECT MODIFDESCR, DESCRIP, CODTALLE, EQUIVALENC, FABRICANTE "
                               "FROM ARTICULO WHERE NUMERO = ?"),
                {RutinasBaseDatos::ValorTexto(a.articulo)})) {
            // The same choice as in LlenoDeCompra, turned round: the stored description is
            // replaced when it is blank or the article does not allow changed ones.
            if (a.descripcion.isEmpty() ||
                art.Texto(QStringLiteral("MODIFDESCR")).trimmed() != QLatin1String("S"))
                a.descripcion = art.Texto(QStringLiteral("DESCRIP")).trimmed();
            a.curva = art.Texto(QStringLiteral("CODTALLE")).trimmed();
            a.equivalencia = art.Texto(QStringLiteral("EQUIVALENC")).trimmed();
            a.articuloProveedor = art.Texto(QStringLiteral("FABRICANTE")).trimmed();
        } else {
            // Unlike LlenoDeCompra, a missing article does not discard the row: its balance stays,
            // marked in the description.
            a.descripcion = QStringLiteral("** Articulo Inexistente **");
        }
        // Without this test, an item with no supplier would be looked up with a blank key and
        // could show the missing-supplier text.
        if (!a.proveedor.isEmpty())
            a.razonSocial = razonSocialDe(a.proveedor);
    }
    return articulos;
}

// "00" gives "01" and "09" gives "10". Blank or non-numeric text counts as 0 and also gives "01".
QString HistoricoSiguiente(const QString &historico)
{
    return talleDeDos(historico.trimmed().toInt() + 1);
}

void CabeceraDeCompra(ClsOicabeza &cabeza, const CabeceraCompra &compra, const QDate &hoy,
                      const QString &primerEstado)
{
    // This must run first: it sets FECHAVTO to today, and the purchase order's reception date
    // replaces it further down. If the order was not found, today's date stays.
    CabeceraPorSaldo(cabeza, hoy, primerEstado);
    for (const auto setter :
         {&ClsOicabeza::setCLIENTE, &ClsOicabeza::setPEDIDO, &ClsOicabeza::setCIANAVIERA,
          &ClsOicabeza::setOBSERVACION, &ClsOicabeza::setIMPUTACION, &ClsOicabeza::setCCOSTOS,
          &ClsOicabeza::setANEGOCIO})
        (cabeza.*setter)({});
    if (compra.encontrada) {
        cabeza.setCONDCOMPRA(compra.condicionCompra);
        cabeza.setTRANSPORTE(compra.transporte);
        cabeza.setFECHAVTO(compra.recepcion);
    }
    // Written even when the order was not found; both are then empty and wipe what the header had.
    cabeza.setProveedor(compra.proveedor);
    cabeza.setPEDIDOPROV(compra.numero);
}

// Fields not named here keep their values, among them the order, sequence and historic, so
// advancing the version is up to the caller.
void CabeceraPorSaldo(ClsOicabeza &cabeza, const QDate &hoy, const QString &primerEstado)
{
    cabeza.setFECHAVTO(hoy);
    cabeza.setFECEMISION(hoy);
    cabeza.setEstado(primerEstado);
    cabeza.setFECHAEST(hoy);
    // The empty braces pass each setter a default value. One list can only hold setters of the
    // same signature, which is why the dates go in a list of their own.
    for (const auto setter :
         {&ClsOicabeza::setCARTACRED, &ClsOicabeza::setOBLIGACION, &ClsOicabeza::setFACTURA,
          &ClsOicabeza::setPOLIZA, &ClsOicabeza::setFOLIO, &ClsOicabeza::setCONOCTOBL,
          &ClsOicabeza::setBARCOEMB, &ClsOicabeza::setBARCOLLEG, &ClsOicabeza::setPUERTOEMB,
          &ClsOicabeza::setPUERTODEST, &ClsOicabeza::setDESPACHO, &ClsOicabeza::setADUANA,
          &ClsOicabeza::setEMBARQUE, &ClsOicabeza::setCOMPREC})
        (cabeza.*setter)({});
    for (const auto setter :
         {&ClsOicabeza::setFECHAFAC, &ClsOicabeza::setFECEMBEST, &ClsOicabeza::setFECEMBREAL,
          &ClsOicabeza::setFECARREST, &ClsOicabeza::setFECARRREAL, &ClsOicabeza::setFECHADESP,
          &ClsOicabeza::setFECHAREC})
        (cabeza.*setter)({});
}

void CabeceraCopia(ClsOicabeza &cabeza, bool nuevaOrden)
{
    // A new sequence or version skips this whole block and keeps its key, parties and shipment
    // data.
    if (nuevaOrden) {
        cabeza.setORDENIMP({});
        cabeza.setSECUENCIA(QStringLiteral("01"));
        cabeza.setHISTORICO(QStringLiteral("00"));
        for (const auto setter :
             {&ClsOicabeza::setProveedor, &ClsOicabeza::setPEDIDOPROV, &ClsOicabeza::setCLIENTE,
              &ClsOicabeza::setPEDIDO, &ClsOicabeza::setCARTACRED, &ClsOicabeza::setOBLIGACION,
              &ClsOicabeza::setPOLIZA, &ClsOicabeza::setCONOCTOBL, &ClsOicabeza::setCIANAVIERA,
              &ClsOicabeza::setOBSERVACION, &ClsOicabeza::setBARCOEMB, &ClsOicabeza::setDESPACHO,
              &ClsOicabeza::setBARCOLLEG, &ClsOicabeza::setADUANA, &ClsOicabeza::setPUERTOEMB,
              &ClsOicabeza::setPUERTODEST, &ClsOicabeza::setEMBARQUE})
            (cabeza.*setter)({});
        for (const auto setter :
             {&ClsOicabeza::setFECHAVTO, &ClsOicabeza::setFECEMBEST, &ClsOicabeza::setFECEMBREAL,
              &ClsOicabeza::setFECARREST, &ClsOicabeza::setFECARRREAL, &ClsOicabeza::setFECHADESP})
            (cabeza.*setter)({});
    }
    // Outside the condition because both kinds of copy must start unreceived; SinRecibido does the
    // same for the items.
    cabeza.setFECHAREC({});
    cabeza.setCOMPREC({});
}

// Clears only the received figures and the price entered with them; ordered and to-receive amounts
// stay as they are.
void SinRecibido(VectorArticulos &articulos)
{
    for (ArticuloImportacion &a : articulos) {
        a.bultosRecibidos = 0;
        a.cantidadRecibida = 0;
        a.precioIngresado = 0;
        a.tallesRecibidos.fill(0);
    }
}

} // namespace OrdenesImportacion
