/*
 * Fills a reception's header from the database and decides whether the window may go on.
 * AceptoCabecera drives the other readings in a fixed order over one shared SesionRecepcion:
 * supplier defaults, movement code, purchase order, applied voucher and its goods voucher, so that
 * a later source can overwrite what an earlier one proposed. A reading that refuses returns false,
 * and AceptoCabecera turns that into the name of the field to mend. Several checks look at the
 * global Encontrado straight after the lookup they depend on, so no other lookup may be put
 * between the two.
 */
#include "CabeceraRecepcion.h"

#include "CabeceraProveedor.h"
#include "ClsCuentaCorriente.h"
#include "ClsOccabeza.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasDorselPercepciones.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

namespace Recepcion {

namespace {

// Returns false so that a reading can tell its refusal and leave in one statement; callers that
// let the case through ignore the result.
bool informo(const QString &texto, const QString &titulo,
             Dialogos::Icono icono = Dialogos::Icono::Informacion)
{
    Dialogos::MsgBox(texto, icono, titulo);
    return false;
}

} // namespace

bool LeoCodigoMovimiento(SesionRecepcion &s, bool &monedaFija, const QString &titulo)
{
    Cabecera &c = s.cabecera;
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + c.codigoMovimiento);
    if (funcion.trimmed().isEmpty())
        return informo(QStringLiteral("Código de Movimiento Inexistente"), titulo,
                       Dialogos::Icono::Exclamacion);
    // Fills c.tipo, which the deposit, the currency and the updates below depend on, so it must
    // come before them.
    CtaCteProveedores::LeoCodMovimiento(c.codigoMovimiento, c.tipo);
    // The row is read by fixed columns counted from 0. Padding it to 100 makes a short row read as
    // blanks: with 40 characters, column 48 gives a space, which trims to an empty VAT mark.
    const QString f = funcion.leftJustified(100);
    c.diferenciaPrecio =
        f.mid(38, 1) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    c.marcaIva = f.mid(48, 1).trimmed();
    // Two deposits stand side by side in the row: columns 53-54 for a code whose goods mark is
    // "E", columns 55-56 for the others.
    c.depositoPropuesto =
        (c.tipo.mercaderia == QLatin1String("E") ? f.mid(53, 2) : f.mid(55, 2)).trimmed();
    monedaFija = c.tipo.moneda == QLatin1String("L") || c.tipo.moneda == QLatin1String("E");
    if (monedaFija)
        c.monedaOrigen = c.tipo.moneda;
    // A price-difference code receives no order. Clearing the number here, before AceptoCabecera
    // reaches LeoOrdenCompra, makes that reading find it empty and accept.
    if (c.diferenciaPrecio == QLatin1String("S")) {
        c.ordenS.clear();
        c.orden.clear();
    }
    QString caracter18, leida;
    RutinasSarvel::LeoImpuesto(QStringLiteral("I08"), caracter18, s.impuestos.letras,
                               s.impuestos.tasas, false, leida);
    if (!Encontrado) {
        // Without its row the internal slot lets every line through as the others decide.
        s.impuestos.letras[1][0] = QStringLiteral("USO INTERNO");
        s.impuestos.tasas[1][0] = 1;
        // Positions 1 to 5 get letter "A" and rate 0; position 0 was given the name and a 1 just
        // above. The whole slot is written because an earlier code may have left its own values in
        // the session.
        for (int l = 1; l <= 5; ++l) {
            s.impuestos.letras[1][std::size_t(l)] = QStringLiteral("A");
            s.impuestos.tasas[1][std::size_t(l)] = 0;
        }
    }
    // Comes after LeoCodMovimiento so that the user's bar wins over the updates the code itself
    // asks for.
    if (c.Barrada(12)) {
        c.tipo.actualizaCosto = QStringLiteral("N");
        c.tipo.actualizaPrecio = QStringLiteral("N");
    }
    return true;
}

// Must run again whenever the condition or the issue date changes, since the due date is derived
// from both. Issued on 10 March with a longest term of 30 days, the voucher falls due on 9 April.
// A condition without a row gives a term of 0, so it falls due on the issue date; without a valid
// issue date the due date stays as it was.
void LeoCondicionCompra(SesionRecepcion &s)
{
    Cabecera &c = s.cabecera;
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + c.condicion);
    c.nombreCondicion = f.left(30).trimmed();
    c.contado = f.mid(30, 1) == QLatin1String("S");
    c.plazo = f.trimmed().isEmpty() ? 0 : RutinasDorsel::MaximoDiasCuotas(c.condicion);
    if (c.emision.isValid())
        c.vencimiento = c.emision.addDays(c.plazo);
}

bool RecibeNoAprobadas()
{
    QString usuario;
    // Fills `usuario`, which then forms part of the key of the options row read below.
    RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("IR"), PerfilUsuario);
    if (usuario.trimmed() == QLatin1String("SUPER"))
        return false;
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(kPrefijoBloqueos + usuario + QStringLiteral("IR"));
    // Option 16, "Recepcionar Ordenes de Compra No Aprobadas".
    return !funcion.trimmed().isEmpty() && !OpcionBarrada(funcion, 16);
}

// An empty number is accepted, as a reception without order. Otherwise the checks come first and
// the copying last, so a refused order changes nothing in the header but the padding of its
// number. The supplier must already be in the header, since it is part of the order's key.
bool LeoOrdenCompra(SesionRecepcion &s, bool &cotizacionFija, const QString &titulo)
{
    Cabecera &c = s.cabecera;
    cotizacionFija = false;
    if (c.orden.trimmed().isEmpty()) {
        c.ordenS.clear();
        c.orden.clear();
        return true;
    }
    // The number is padded before it serves as a key, here and in OCCumplida: "1" and "25" become
    // "0001" and "00000025".
    c.ordenS = ConCeros(c.ordenS, 4);
    c.orden = ConCeros(c.orden, 8);
    ClsOccabeza o;
    o.setConexionActiva(*ConexionGestion);
    if (!o.Leer(c.proveedor, c.Orden(), true))
        return false;
    if (!o.USRANULACION().trimmed().isEmpty())
        return informo(QStringLiteral("La Orden de Compra está Anulada"), titulo);
    if (o.USRAPROB().trimmed().isEmpty() && !RecibeNoAprobadas())
        return informo(QStringLiteral("La Orden de Compra No está Aprobada"), titulo);
    if (OCCumplida(s, titulo))
        return false;
    c.condicion = o.CONDCOMPRA().trimmed();
    c.operacion = o.OPERACION().trimmed();
    c.actualizacion = double(o.ACTUALIZA());
    c.bonificacion1 = double(o.BONIFICA1());
    c.bonificacion2 = double(o.BONIFICA2());
    c.transporte = o.TRANSPORTE().trimmed();
    c.referencia = o.REFERENCIA().trimmed();
    c.lugarEntrega = o.ENTREGA().trimmed();
    // A currency left blank in the order keeps the one the header already has, from the movement
    // code or an earlier choice.
    c.monedaOrigen = o.MONEDAINGR().trimmed().isEmpty() ? c.monedaOrigen : o.MONEDAINGR().trimmed();
    c.monedaImpresion =
        o.MONEDAEMIS().trimmed().isEmpty() ? c.monedaImpresion : o.MONEDAEMIS().trimmed();
    c.congela = o.CONGELA() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    c.congelaCotizacion =
        o.CONGELACOT() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    // The raised flag keeps AceptoCabecera from replacing this rate with the one of the day.
    if (c.congelaCotizacion == QLatin1String("S")) {
        c.cotizacion = o.COTIZACION();
        cotizacionFija = true;
    }
    // For supplier codes that begin with "99" the name, address and tax identifiers come from the
    // order itself. They replace those LeoDatosProveedor copied from the supplier's row, which is
    // why that reading has to come first.
    if (c.proveedor.startsWith(QLatin1String("99"))) {
        const auto texto = [&o](const char *columna) {
            return o.Propiedad(QLatin1String(columna)).toString().trimmed();
        };
        c.razonSocial = texto("RAZONSOC");
        c.direccion = texto("DIRECCION");
        c.localidad = texto("LOCALIDAD");
        c.codPostal = texto("CODPOSTAL");
        c.cuit = texto("CUIT");
        c.ingresosBrutos = texto("IGRBRT");
    }
    return true;
}

// Counts the order's items still open: not marked fulfilled and with more packages ordered than
// received. An item of 10 ordered and 8 received counts, one of 10 and 10 does not. A count of 0
// means fulfilled and true tells the caller to refuse; voucher types other than "FP" are never
// checked.
bool OCCumplida(const SesionRecepcion &s, const QString &titulo)
{
    const Cabecera &c = s.cabecera;
    if (c.tipo.tipo != QLatin1String("FP"))
        return false;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM OCITEMS WHERE PROVEEDOR = ? AND NUMERO "
                       "= ? AND CUMPLIDO <> 'S' AND BULTPED > BULTREC"),
        {c.proveedor, c.Orden()}, ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor,
        *ConexionGestion);
    if (rst.Eof() || rst.Fields(QStringLiteral("CANTIDAD")).toInt() != 0)
        return false;
    informo(QStringLiteral("La orden de compra esta totalmente cumplida."), titulo);
    return true;
}

// An empty number is accepted, as a reception applied to nothing, and takes back the VAT
// perception left by an earlier application. Otherwise the head row in CTAPRO gives the voucher's
// code, and with that code the full voucher can be read.
bool LeoAplicacion(SesionRecepcion &s, const QString &titulo)
{
    Cabecera &c = s.cabecera;
    if (c.aplicacion.trimmed().isEmpty()) {
        c.aplicacionS.clear();
        c.aplicacion.clear();
        c.percepcionIvaAplicada = 0;
        return true;
    }
    c.aplicacionS = ConCeros(c.aplicacionS, 4);
    c.aplicacion = ConCeros(c.aplicacion, 8);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CODCABEZA FROM CTAPRO WHERE PROVEEDOR = ? AND CABEZA = ? AND "
                       "APLICADO = '000000000000'"),
        {c.proveedor, c.Aplicacion()}, ConexionGestion->TipoDeCursor,
        ConexionGestion->UbicacionCursor, *ConexionGestion);
    if (rst.Eof())
        return informo(QStringLiteral("Aplicación Inexistente."), titulo,
                       Dialogos::Icono::Exclamacion);
    c.codigoAplicado = rst.Texto(QStringLiteral("CODCABEZA")).trimmed();
    ClsCtaprocomp k;
    k.setConexionActiva(*ConexionGestion);
    if (!k.Leer(c.proveedor, c.Aplicacion(), c.codigoAplicado, true))
        return false;
    // The accounting date, the applied code and the letter stored here are the key with which
    // LeoCabezaItems later finds the goods voucher.
    c.contableAplicado = k.FECCONTAB();
    c.condicion = k.CONDCOMPRA().trimmed();
    c.operacion = k.OPERACION().trimmed();
    c.monedaImpresion = k.MONEDAIMP().trimmed();
    c.monedaOrigen = k.MONEDAORIG().trimmed();
    c.cotizacion = k.Cotizacion();
    c.percepcionAduana = c.Extranjera() ? k.PERCADUME() : k.PERCADUML();
    c.letra = k.Letra().trimmed();
    c.percepcionIvaAplicada = k.PERCIVAML();
    c.generaCtaCte = true;
    return true;
}

void LeoCabezaItems(SesionRecepcion &s)
{
    Cabecera &c = s.cabecera;
    // Cleared before any return, so that a goods voucher found in an earlier acceptance does not
    // stay when the header no longer applies to it.
    c.itemsAplicados.clear();
    if (c.tipo.tipo != QLatin1String("CP") || c.diferenciaPrecio == QLatin1String("S") ||
        c.aplicacion.trimmed().isEmpty() || !c.orden.trimmed().isEmpty())
        return;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT TRANSPORTE, NROREF, BONIFICA, LEYENDA, NROCOMP FROM ITCABEZA WHERE "
                       "CLIENTE = ? AND FECEMISION = ? AND CODMOV = ? AND NROCOMPROV = ? AND "
                       "LETRA = ?"),
        {c.proveedor, c.contableAplicado, c.codigoAplicado, c.Aplicacion(), c.letra},
        ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor, *ConexionGestion);
    if (rst.Eof())
        return;
    c.transporte = rst.Texto(QStringLiteral("TRANSPORTE")).trimmed();
    c.referencia = rst.Texto(QStringLiteral("NROREF")).trimmed();
    c.bonificacion1 = rst.Fields(QStringLiteral("BONIFICA")).toDouble();
    c.lugarEntrega = rst.Texto(QStringLiteral("LEYENDA")).trimmed();
    c.congela = QStringLiteral("S");
    c.itemsAplicados = rst.Texto(QStringLiteral("NROCOMP")).trimmed();
}

bool LeoDatosProveedor(SesionRecepcion &s, const QString &tecleado, bool proponeCodigo,
                       const QString &titulo)
{
    Cabecera &c = s.cabecera;
    ClsProveedo p;
    p.setConexionActiva(*ConexionGestion);
    QString codigo = tecleado.trimmed();
    // Here the typed text is a tax id, unless it equals the code already in the header. That
    // exception lets a supplier already resolved be read again by its code.
    if (DatosGenerales.NMOD == QLatin1String("VORP") && codigo != c.proveedor) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT NUMERO FROM PROVEEDO WHERE CUIT = ?"), {codigo},
            ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor, *ConexionGestion);
        if (rst.Eof())
            return informo(QStringLiteral("Proveedor Inexistente para el R.U.C. ") + codigo,
                           QStringLiteral("Leyendo Proveedor"), Dialogos::Icono::Exclamacion);
        codigo = rst.Texto(QStringLiteral("NUMERO")).trimmed();
    }
    // The search may change `codigo` when an alternate code was typed, so the header takes the
    // code only after it.
    if (codigo.isEmpty() || !RutinasDorsel::BuscoCodigoEntidad(p, codigo, true))
        return false;
    c.proveedor = codigo;
    QString nombre, funcion;
    RutinasSarvel::LeoProvincia(p.PROVINCIA().left(2), nombre, funcion);
    if (!Encontrado)
        informo(QStringLiteral("Provincia Inexistente."), titulo);
    QString letra;
    RutinasSarvel::LeoImpuesto(QStringLiteral("P") + p.IMPUESTO().left(2).trimmed(), letra,
                               s.impuestos.letras, s.impuestos.tasas, true, funcion);
    if (!Encontrado)
        informo(QStringLiteral("Impuesto Inexistente."), titulo);
    c.letraProveedor = letra.trimmed();
    // The supplier's defaults; one the supplier lacks leaves what the header holds.
    const auto propongo = [](QString &campo, const QString &defecto) {
        if (!defecto.trimmed().isEmpty())
            campo = defecto.trimmed();
    };
    // AceptoCabecera passes false, so accepting the header keeps the movement code the user chose
    // instead of going back to the supplier's usual one.
    if (proponeCodigo)
        propongo(c.codigoMovimiento, p.CODFACT());
    propongo(c.condicion, p.CONDCPA());
    propongo(c.transporte, p.TRANSPORTE());
    c.bonificacion1 = double(p.DESCUENTO());
    c.razonSocial = p.RAZONSOC().trimmed();
    c.direccion = p.DIRECCION().trimmed();
    c.localidad = p.LOCALIDAD().trimmed();
    c.codPostal = p.CODPOSTAL().trimmed();
    c.cuit = p.Cuit().trimmed();
    c.ingresosBrutos = p.IGRBRT().trimmed();
    c.cai = p.Cai().trimmed();
    c.vencimientoCai = p.VTOCAI();
    c.fiscal = p.FISCAL().trimmed();
    c.calculoPercepciones = p.CALCPIBPR().trimmed();
    c.inhabilitado = p.FECINHAB();
    return true;
}

// Stops at the first refusal, with the earlier readings already in the session; accepting again
// runs the whole sequence from the start. The order of steps matters: the order and the
// application need the supplier and the voucher type, and the due date needs the final condition.
std::optional<QString>
AceptoCabecera(SesionRecepcion &s, const QString &proveedorTecleado, CabeceraAceptada &aceptada,
               const std::function<bool(const QString &)> &pregunto, const QString &titulo,
               const std::function<bool(ArregloLineas &)> &confirmoPercepciones)
{
    Cabecera &c = s.cabecera;
    aceptada = {};
    if (!LeoDatosProveedor(s, proveedorTecleado, false, titulo))
        return QStringLiteral("TXTProveedor");
    if (!LeoCodigoMovimiento(s, aceptada.monedaFija, titulo))
        return QStringLiteral("COMCodMovimiento");
    if (c.sucursal.trimmed().isEmpty())
        return QStringLiteral("COMSucursal");
    // The disabling date itself still passes: a supplier disabled on 15 May can be posted on 15
    // May but not on 16 May.
    if (c.inhabilitado.isValid() && c.contable > c.inhabilitado) {
        informo(QStringLiteral("Proveedor Inhabilitado, la fecha de inhabilitación es inferior a "
                               "la fecha de contabilización del comprobante."),
                titulo, Dialogos::Icono::Critico);
        return QStringLiteral("TXTProveedor");
    }
    if (!RutinasDorsel::ControloFechaEmision(c.contable, false, false, false, true, false))
        return QStringLiteral("TXTFecContabilizacion");
    RutinasDorsel::ArmoPercepcionesTercero(QStringLiteral("P"), c.proveedor, c.calculoPercepciones,
                                           s.percepciones);
    if (!LeoOrdenCompra(s, aceptada.cotizacionFija, titulo))
        return QStringLiteral("TXTNumero");
    if (!LeoAplicacion(s, titulo))
        return QStringLiteral("TXTAplicacion");
    if (c.tipo.tipo == QLatin1String("CP") && c.calculoPercepciones != QLatin1String("N")) {
        if (!c.aplicacion.trimmed().isEmpty()) {
            // A credit note computes its own perceptions on the applied voucher's lines.
            RutinasDorsel::LeoPercepcionesComprobante(QStringLiteral("P"), c.proveedor,
                                                      c.Aplicacion(), c.codigoAplicado,
                                                      s.percepciones, QStringLiteral("N"));
            // The applied voucher supplies the perception lines, but its amounts are set to zero
            // in both currencies so that they are not carried over into the credit note.
            for (int k = 0; k < s.percepciones.Filas(); ++k) {
                s.percepciones(k, RutinasDorsel::kPercImporte) = QStringLiteral("0");
                s.percepciones(k, RutinasDorsel::kPercImporteME) = QStringLiteral("0");
            }
        }
        bool jurisdicciones = false;
        for (int k = 0; k < s.percepciones.Filas(); ++k)
            jurisdicciones =
                jurisdicciones ||
                !s.percepciones(k, RutinasDorsel::kPercJurisdiccion).trimmed().isEmpty();
        // Asked when at least one line has a jurisdiction. Without a callback the lines are
        // accepted as they stand.
        if (jurisdicciones && confirmoPercepciones && !confirmoPercepciones(s.percepciones))
            return QStringLiteral("CMDContinuar");
    }
    // The rate of the issue date is taken unless the order froze its own. It also replaces the
    // rate LeoAplicacion copied from the applied voucher.
    if (!aceptada.cotizacionFija && c.congelaCotizacion != QLatin1String("S"))
        c.cotizacion = CtaCteProveedores::CotizacionDelDia(c.emision);
    // Has to stay before the letter is assigned below: it searches by the applied voucher's
    // letter, which c.letra still holds here.
    LeoCabezaItems(s);
    if (c.tipo.opcionAsiento == QLatin1String("P"))
        c.generaCtaCte = true;
    c.letra = CtaCteProveedores::LetraDeIndice(CtaCteProveedores::IndiceLetra(c.letraProveedor));
    // Comes after LeoAplicacion and the entry option, both of which may tick the supplier voucher,
    // so that the user's bar has the last word. Discounts and the customs perception go to zero as
    // well.
    if (c.Barrada(12)) {
        c.generaCtaCte = false;
        c.actualizacion = c.bonificacion1 = c.bonificacion2 = c.percepcionAduana = 0;
    }
    // Left until here because the supplier, the order and the application can each have changed
    // the condition.
    LeoCondicionCompra(s);
    if (DatosGenerales.PAIS == QLatin1String("P")) {
        c.preciosConIva = pregunto && pregunto(QStringLiteral("Ingresa los Precios con I.V.A. "
                                                              "Incluido?"))
                              ? QStringLiteral("S")
                              : QStringLiteral("N");
        // The code's VAT mark replaces just the first character, and only where it is "A" or "B":
        // with mark "C", "A" becomes "C". Other letters, or a code without a mark, leave the slot
        // unchanged.
        const QString primera = s.impuestos.letras[2][1].left(1);
        if (!c.marcaIva.isEmpty() &&
            (primera == QLatin1String("A") || primera == QLatin1String("B")))
            s.impuestos.letras[2][1].replace(0, 1, c.marcaIva);
    }
    return std::nullopt;
}

} // namespace Recepcion
