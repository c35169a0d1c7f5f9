/*
 * Keeps purchase orders in the database: a header row in OCCABEZA, item rows in OCITEMS and, for
 * one installation, item texts in SULD, all tied by supplier and number. A new order is first
 * inserted under a transitional number, its items are saved against that header, and
 * NumeroDefinitivo later moves the rows to the number chosen. Lleno and Muestro carry the header
 * between the screen's structure and the record. AsignoNumeroDefinitivo and EliminoOrden open no
 * transaction themselves and count on their caller's; the deletion, fulfilment and reordering of
 * items each open their own and roll it back on failure.
 */
#include "SesionOrdenesCompra.h"

#include "AccionesOrdenCompra.h"
#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "ClsOccabeza.h"
#include "ClsOcitems.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "GrabacionRegistro.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselDuplicados.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace OrdenesCompra {

namespace {

const QString kCabeza = QStringLiteral("OCCABEZA");
// How many numbers InsertoTransitoria tries before giving up: when the fiftieth is also taken, it
// stops.
constexpr int kIntentosTransitorio = 50;

void aviso(const QString &texto, Dialogos::Icono icono = Dialogos::Icono::Informacion)
{
    Dialogos::MsgBox(texto, icono, kTitulo);
}

// Zero-fills on the left without ever cutting, and leaves a blank text blank: " 123 " to 8 gives
// "00000123", while "" stays "" and does not become a row of zeros.
QString relleno(const QString &texto, int largo)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? t : t.rightJustified(largo, QLatin1Char('0'));
}

// A delivery-note or invoice number typed in two parts, as stored: 4 and 8 digits.
QString dosPartes(const QString &sucursal, const QString &numero)
{
    // With a number present the branch always fills four places, even when blank, because Muestro
    // splits the stored text after the fourth character. So "" and "123" give "000000000123", "2"
    // and "" give "0002", and two blanks give an empty text.
    const QString n = relleno(numero, 8);
    return (n.isEmpty() ? relleno(sucursal, 4)
                        : sucursal.trimmed().rightJustified(4, QLatin1Char('0'))) +
           n;
}

// The code is compared with the connection's NMOD. "SULD" is used both as such a code and as the
// name of the texts table, which is touched only when this test holds.
bool esInstalacion(const clsConexion &cn, const char *codigo)
{
    return cn.NMOD.trimmed() == QLatin1String(codigo);
}

QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// The header as it stands in the database now, read inside the caller's transaction; false,
// told, when it is gone.
bool leoCabeza(clsConexion &cn, ClsOccabeza &cabeza, const QString &proveedor,
               const QString &numero)
{
    cabeza.setConexionActiva(cn);
    return cabeza.Leer(proveedor, numero, true);
}

} // namespace

// Only fills the record; writing it is left to the caller's Grabar. The users who cancelled or
// approved the order are not among the fields set, so an update keeps whatever the record holds
// for them. A new header field must be added here and in Muestro alike.
void Lleno(ClsOccabeza &r, const Cabecera &c)
{
    r.setPROVEEDOR(c.proveedor);
    r.setNUMERO(c.Numero());
    r.setCODIGO(c.codigo);
    r.setFECEMISION(c.emision);
    r.setFECRECEP(c.recepcion);
    r.setCONDCOMPRA(c.condicion);
    r.setACTUALIZA(float(c.actualiza));
    r.setBONIFICA1(float(c.bonificacion1));
    r.setBONIFICA2(float(c.bonificacion2));
    r.setTRANSPORTE(c.transporte);
    r.setREFERENCIA(c.referencia);
    r.setCOMENTARIO(c.comentario);
    r.setCONGELA(sn(c.congelaPrecio));
    r.setENTREGA(c.entrega);
    r.setMONEDAINGR(c.monedaOrigen);
    r.setMONEDAEMIS(c.monedaImpresion);
    r.setOPERACION(c.operacion);
    r.setREMITO(dosPartes(c.remitoS, c.remito));
    r.setFACTURA(dosPartes(c.facturaS, c.factura));
    r.setRAZONSOC(c.razonSocial);
    r.setDIRECCION(c.direccion);
    r.setLOCALIDAD(c.localidad);
    r.setCODPOSTAL(c.codPostal);
    r.setPROVINCIA(c.provincia);
    r.setPAIS(c.pais);
    r.setCUIT(c.cuit);
    r.setIGRBRT(c.ingresosBrutos);
    r.setCONGELACOT(sn(c.congelaCotizacion));
    r.setCOTIZACION(c.cotizacion);
    // Only the installation's state lives in the spare column; elsewhere it keeps what it holds.
    if (esInstalacion(Gestion(), "SULD"))
        r.setFILLER(c.estado.left(1) + r.FILLER().mid(1));
    r.setPORACEP(float(c.porAcep));
}

// The way back from Lleno. The number is cut after its fourth character, so "000100000023" shows
// as "0001" and "00000023".
void Muestro(const ClsOccabeza &r, Cabecera &c)
{
    c.proveedor = r.PROVEEDOR().trimmed();
    c.sucursal = r.NUMERO().left(4);
    c.numero = r.NUMERO().mid(4);
    c.codigo = r.CODIGO();
    c.emision = r.FECEMISION();
    c.recepcion = r.FECRECEP();
    c.condicion = r.CONDCOMPRA();
    c.actualiza = r.ACTUALIZA();
    c.bonificacion1 = r.BONIFICA1();
    c.bonificacion2 = r.BONIFICA2();
    c.transporte = r.TRANSPORTE();
    c.referencia = r.REFERENCIA().trimmed();
    c.comentario = r.COMENTARIO();
    // Anything but "S", an empty column included, reads as not frozen.
    c.congelaPrecio = r.CONGELA() == QLatin1String("S");
    c.entrega = r.ENTREGA().trimmed();
    c.monedaOrigen = r.MONEDAINGR();
    c.monedaImpresion = r.MONEDAEMIS();
    c.operacion = r.OPERACION().trimmed();
    c.remitoS = r.REMITO().left(4).trimmed();
    c.remito = r.REMITO().mid(4).trimmed();
    c.facturaS = r.FACTURA().left(4).trimmed();
    c.factura = r.FACTURA().mid(4).trimmed();
    c.congelaCotizacion = r.CONGELACOT() == QLatin1String("S");
    c.cotizacion = r.COTIZACION();
    c.razonSocial = r.RAZONSOC().trimmed();
    c.direccion = r.DIRECCION().trimmed();
    c.localidad = r.LOCALIDAD().trimmed();
    c.codPostal = r.CODPOSTAL().trimmed();
    c.provincia = r.PROVINCIA().trimmed();
    c.pais = r.PAIS().trimmed();
    c.cuit = r.CUIT().trimmed();
    c.ingresosBrutos = r.IGRBRT().trimmed();
    // Taken in every installation, whereas Lleno puts it back only where the column is used for
    // it.
    c.estado = r.FILLER().left(1).trimmed();
    c.porAcep = r.PORACEP();
}

// Returns nothing when the header is acceptable, otherwise the name of the control to receive the
// focus, the message having been shown already. The checks stop at the first failure, so the user
// sees one message at a time. The date range is checked only for new orders, so an old one can
// still be changed after its period.
std::optional<QString> ControloCabecera(const Cabecera &c, const ContextoCabecera &contexto)
{
    const auto falla = [](const char *texto, const char *foco,
                          Dialogos::Icono icono = Dialogos::Icono::Informacion,
                          const char *queDefinir = nullptr) {
        QString mensaje = QString::fromUtf8(texto);
        if (queDefinir != nullptr)
            mensaje += QStringLiteral("\n\n") + QString::fromUtf8(queDefinir);
        aviso(mensaje, icono);
        return std::optional<QString>(QString::fromLatin1(foco));
    };
    // Gives the extra advice only when the list to choose from is empty, since asking for a choice
    // would then not help. With entries in the list it returns null and falla adds nothing.
    const auto sinLista = [](bool hay, const char *queDefinir) {
        return hay ? nullptr : queDefinir;
    };
    // The supplier and stock areas' date ranges; the routine tells its own message.
    if (contexto.nuevo &&
        !RutinasDorsel::ControloFechaEmision(c.emision, false, true, false, true, true))
        return QStringLiteral("TXTEmision");
    // An invalid date means the supplier is not disabled. The comparison is strict: disabled on
    // the 10th, an order issued on the 10th passes and one issued on the 11th is refused.
    if (contexto.inhabilitacion.isValid() && contexto.inhabilitacion < c.emision)
        return falla("Proveedor Inhabilitado, la fecha de inhabilitación es inferior a la fecha "
                     "de emisión del comprobante.",
                     "TXTEmision", Dialogos::Icono::Critico);
    const auto informacion = Dialogos::Icono::Informacion;
    if (c.codigo.trimmed().isEmpty())
        return falla("Movimiento erroneo", "COMCodMov", informacion,
                     sinLista(contexto.hayCodigos,
                              "No hay códigos de movimiento para las órdenes de compra: defina "
                              "en Opciones > Comprobantes > Códigos de Comprobantes uno de Tipo "
                              "FP con Stock de Entrada."));
    if (c.condicion.trimmed().isEmpty())
        return falla("Condicion de Compra erronea", "COMCondicionCpa", informacion,
                     sinLista(contexto.hayCondiciones,
                              "No hay condiciones de compra: defina una en Opciones > "
                              "Comprobantes > Condiciones Compra-Venta."));
    if (c.transporte.trimmed().isEmpty())
        return falla("Transporte erroneo", "COMTransporte", informacion,
                     sinLista(contexto.hayTransportes,
                              "No hay transportes: defina uno en Opciones > Provincias, "
                              "Transportes, Aduanas y Países > Transportes."));
    // A discount of exactly 100 is accepted.
    if (c.bonificacion1 > 100 || c.bonificacion2 > 100)
        return falla("Bonificación erronea", "TXTBonificacion1");
    // The rate matters only when it is frozen; zero is then refused, as is a value that is not a
    // number.
    if (c.congelaCotizacion && !(c.cotizacion > 0))
        return falla("Cotización erronea", "TXTCotizacion");
    return std::nullopt;
}

// Proposes the number after the highest transitional one of this supplier, so each supplier has
// its own sequence. The highest is found by value and not taken from the first row, because the
// order of the rows is that of texts. With 00000007 and 0000000A stored it gives 00000008, and
// with none 00000001. It reserves nothing: that depends on the table held by InsertoTransitoria.
QString NumeroTransitorio(clsConexion &cn, const QString &proveedor)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT NUMERO FROM OCCABEZA WHERE PROVEEDOR = ? AND NUMERO LIKE ?") +
            QLatin1String(Dialecto::kEscapeLike) + QStringLiteral(" ORDER BY NUMERO DESC"),
        {RutinasBaseDatos::ValorTexto(proveedor),
         QVariant(Dialecto::PrefijoLike(kSucursalTransitoria))},
        0, 0, cn);
    // Rows other writers left with letters in the number do not count.
    qint64 mayor = 0;
    for (; !rst.Eof(); rst.MoveNext()) {
        bool ok = false;
        const qint64 n = rst.Texto(QStringLiteral("NUMERO")).trimmed().mid(4).toLongLong(&ok);
        if (ok && n > mayor)
            mayor = n;
    }
    // The cut to eight digits turns the number after 99999999 into 00000000, from where
    // InsertoTransitoria looks for a free one.
    return QString::number(mayor + 1).rightJustified(8, QLatin1Char('0')).right(8);
}

bool InsertoTransitoria(clsConexion &cn, ClsOccabeza &registro, Cabecera &c)
{
    // The table is held before the highest number is read, so that on engines that hold it no
    // other workstation can insert between that reading and this insertion.
    if (!RutinasBaseDatos::SostengoTablas(cn, {kCabeza}, kTitulo))
        return false;
    c.sucursal = kSucursalTransitoria;
    c.numero = NumeroTransitorio(cn, c.proveedor);
    // Where the engine holds no table, a number another workstation took meanwhile is passed
    // over for the next one, a bounded number of times.
    ClsOccabeza otra;
    otra.setConexionActiva(cn);
    for (int intento = 1; otra.Existe(c.proveedor, c.Numero(), false); ++intento) {
        if (intento == kIntentosTransitorio) {
            aviso(QStringLiteral("No se pudo tomar un número transitorio para la Orden de "
                                 "Compra."),
                  Dialogos::Icono::Critico);
            return false;
        }
        // c itself is advanced, so the next test and the row finally inserted use the same number.
        c.numero = QString::number(c.numero.toLongLong() + 1).rightJustified(8, QLatin1Char('0'));
    }
    registro.setConexionActiva(cn);
    // Cleared first because Lleno does not set every column, and a record used before could bring
    // along data of another order.
    registro.Limpiar();
    Lleno(registro, c);
    return registro.Grabar(QStringLiteral("I"));
}

// Option "A" inserts under a transitional number and leaves no audit entry; "M" updates the
// existing row and audits it; any other option is refused before anything starts. An order just
// completed comes as "M" with confirmaNuevo, which audits it as "N" instead of a change.
bool GraboCabecera(clsConexion &cn, ClsOccabeza &registro, const QString &opcion, Cabecera &c,
                   bool confirmaNuevo)
{
    const bool alta = opcion == QLatin1String("A");
    if (!alta && opcion != QLatin1String("M"))
        return false;
    GrabacionRegistro grabacion(
        cn, QStringLiteral("la Orden de Compra ") + c.proveedor + QLatin1Char(' ') + c.Numero(),
        kTitulo);
    grabacion.Sigo(registro);
    // InsertoTransitoria changes the branch and number in c before the row is written. The copy
    // lets a failed save give the caller its header back, without a number that no row holds.
    const Cabecera antes = c;
    grabacion.Sigo([&c, antes] { c = antes; });
    bool bien = grabacion.Iniciada();
    if (alta)
        return bool(grabacion.Termino(bien && InsertoTransitoria(cn, registro, c)));
    Lleno(registro, c);
    // A confirmed new order has no earlier version worth comparing, so its audit entry carries no
    // differences.
    const QString detalles = confirmaNuevo ? QString() : registro.Diferencias();
    bien = bien && registro.Grabar(QStringLiteral("U"));
    if (bien)
        RutinasSarvel::GraboAuditoria(QStringLiteral("OC"),
                                      confirmaNuevo ? QStringLiteral("N") : QStringLiteral("M"),
                                      c.proveedor + c.Numero(), detalles, kCabeza);
    return bool(grabacion.Termino(bien));
}

// A fixed-width key of 20 characters: the letter, 7 for the supplier and 12 for the number, each
// padded with spaces or cut. Supplier "123" is followed by four spaces before the number starts,
// so the parts keep their positions.
QString ClaveTextos(const QString &proveedor, const QString &numero)
{
    return QLatin1Char('O') + proveedor.trimmed().leftJustified(7, u' ', true) +
           numero.trimmed().leftJustified(12, u' ', true);
}

// Turns the item's three-digit form into the two-digit key of the texts: "007" becomes "07". From
// 100 on the result has three digits, so GraboItem first compares the item with
// kUltimoItemConTextos. A text that is not a number gives "00".
QString ItemTextos(const QString &item)
{
    return QString::number(item.trimmed().toInt()).rightJustified(2, QLatin1Char('0'));
}

// The database decides between inserting and updating: when the item's row exists it is updated,
// otherwise tipeado is inserted. mostrado is the item as the user first saw it, needed to tell the
// user's changes from those made elsewhere. Only updates are audited, and only when audito asks
// for it.
Grabacion GraboItem(clsConexion &cn, const ClsOcitems &mostrado, ClsOcitems &tipeado, bool audito,
                    const TextosItem &textos)
{
    const QString proveedor = tipeado.PROVEEDOR();
    const QString numero = tipeado.NUMERO();
    const QString item = tipeado.ITEM();
    GrabacionRegistro grabacion(cn,
                                QStringLiteral("el Item ") + item +
                                    QStringLiteral(" de la Orden de Compra ") + proveedor +
                                    QLatin1Char(' ') + numero,
                                kTitulo);
    bool bien = grabacion.Iniciada();
    ClsOccabeza cabeza;
    cabeza.setConexionActiva(cn);
    if (bien && !cabeza.Existe(proveedor, numero, false)) {
        // The write is ended before the message, so it does not stay open while the user reads.
        grabacion.Termino(false);
        aviso(QStringLiteral("Orden de Compra Inexistente."));
        return Grabacion::OrdenInexistente;
    }
    ClsOcitems fila;
    fila.setConexionActiva(cn);
    if (bien && fila.Leer(proveedor, numero, item, false)) {
        // What a reception wrote meanwhile stays: only the user's changes go onto the row.
        bien = fila.TomoCambios(mostrado, tipeado);
        // TomoCambios refuses when the user's changes cannot go onto the row as it stands now; the
        // user is told and nothing is written.
        if (!bien)
            GrabacionRegistro::AvisoCambioAjeno(cn, kTitulo, {});
        bien = bien && fila.Grabar(QStringLiteral("U"));
        if (bien && audito)
            RutinasSarvel::GraboAuditoria(QStringLiteral("OC"), QStringLiteral("M"),
                                          proveedor + numero + item, fila.Diferencias(),
                                          QStringLiteral("OCITEMS"));
    } else if (bien) {
        // Followed only when inserting, since here tipeado itself is written; an update works on
        // fila and leaves tipeado alone.
        grabacion.Sigo(tipeado);
        tipeado.setConexionActiva(cn);
        bien = tipeado.Grabar(QStringLiteral("I"));
    }
    // The texts go with the item, a failed write leaves neither; a later item has no key there.
    if (bien && esInstalacion(cn, "SULD") && item.toInt() <= kUltimoItemConTextos) {
        // GraboTextosItem takes no arguments: the key and the lines reach it through these shared
        // arrays, so they must be filled just before the call. The "O" is the TIPO that the other
        // statements on SULD look for.
        auto &p = RutinasGenerales::ParametrosTexto;
        p[1] = QStringLiteral("O");
        p[2] = proveedor;
        p[3] = numero;
        p[4] = ItemTextos(item);
        std::copy(textos.begin(), textos.end(), LineasTexto.begin());
        LineasTexto[kLineasTexto].clear();
        bien = Modificaciones::GraboTextosItem();
    }
    // Termino has the last word: even when every write succeeded, the item counts as saved only if
    // it returns true.
    return grabacion.Termino(bien) ? Grabacion::Grabado : Grabacion::Rechazado;
}

// Moves the items, their texts and the header from one number to the other. It must run inside a
// transaction, because a stop halfway would leave items under a number without a header.
bool AsignoNumeroDefinitivo(clsConexion &cn, const QString &proveedor, const QString &desde,
                            const QString &hacia)
{
    // The three statements share these values, so their placeholders must stay in the order new
    // number, supplier, old number.
    const QVariantList valores{QVariant(hacia), RutinasBaseDatos::ValorTexto(proveedor),
                               QVariant(desde)};
    bool bien = RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE OCITEMS SET NUMERO = ? WHERE PROVEEDOR = ? AND NUMERO = ?"), valores,
        cn, QStringLiteral("Actualizando Items"));
    if (bien && esInstalacion(cn, "SULD"))
        bien = RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE SULD SET ORDENCOMPRA = ? WHERE TIPO = 'O' AND PROVEEDOR = ? "
                           "AND ORDENCOMPRA = ?"),
            valores, cn, QStringLiteral("Actualizando Textos"));
    return bien && RutinasBaseDatos::EjecutoUnRegistro(
                       QStringLiteral("UPDATE OCCABEZA SET NUMERO = ? WHERE PROVEEDOR = ? AND "
                                      "NUMERO = ?"),
                       valores, cn, QStringLiteral("Actualizando Orden de Compra"));
}

// Asks for a number until one is taken, the user cancels or a write fails. numero comes in as the
// order's present number and changes only on success, so after a cancellation or failure it still
// names the existing rows.
Numeracion NumeroDefinitivo(clsConexion &cn, const QString &proveedor, QString &numero,
                            const PidoNumero &pido)
{
    using NumeracionSugerida::Toma;
    for (;;) {
        std::optional<NumeracionSugerida::Eleccion> elegido = pido();
        if (!elegido || elegido->numero.trimmed().isEmpty())
            return Numeracion::Cancelada;
        // Joined as given, without zero-filling, so the dialog must deliver both parts at their
        // stored widths.
        const QString nuevo = elegido->sucursal.trimmed() + elegido->numero.trimmed();
        ClsOccabeza cabeza;
        cabeza.setConexionActiva(cn);
        // The duplicate test and the renumbering are passed as functions, so that TomoNumero
        // decides when each one runs. A duplicate is reported here and asked again; any outcome
        // other than taken, duplicate or failure also goes back to the dialog.
        const Toma toma = NumeracionSugerida::TomoNumero(
            *elegido, [&] { return cabeza.Existe(proveedor, nuevo, false); },
            [&] { return AsignoNumeroDefinitivo(cn, proveedor, numero, nuevo); });
        if (toma == Toma::Tomado) {
            numero = nuevo;
            return Numeracion::Numerada;
        }
        if (toma == Toma::Duplicado)
            aviso(QStringLiteral("Orden de Compra Existente."), Dialogos::Icono::Exclamacion);
        else if (toma == Toma::Falla)
            return Numeracion::Falla;
        // Told; the dialog suggests again from the row as it stands.
    }
}

bool EliminoOrden(clsConexion &cn, const QString &proveedor, const QString &numero)
{
    ClsOccabeza cabeza;
    cabeza.setConexionActiva(cn);
    // The item texts go with it: a later order of the supplier may take its number again.
    return cabeza.Eliminar(proveedor, numero) &&
           (!esInstalacion(cn, "SULD") ||
            RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("DELETE FROM SULD WHERE TIPO = 'O' AND PROVEEDOR = ? AND "
                               "ORDENCOMPRA = ?"),
                {RutinasBaseDatos::ValorTexto(proveedor), QVariant(numero)}, cn,
                QStringLiteral("Eliminando Textos")));
}

// Gives EliminoOrden the transaction it needs, so header and texts go together or not at all. A
// commit that fails counts as a failure and is rolled back too.
bool AbandonoOrden(clsConexion &cn, const QString &proveedor, const QString &numero)
{
    Transaccion t(cn);
    bool bien = t.Iniciada() && EliminoOrden(cn, proveedor, numero);
    bien = bien && t.commit();
    if (!bien)
        t.rollback();
    return bien;
}

// An empty list means all the items of the order, so a caller with nothing selected must not call
// it. Several items are deleted as a whole: if one fails, those before it come back with the
// rollback.
bool EliminoItems(clsConexion &cn, const QString &proveedor, const QString &numero,
                  const QStringList &items, bool audito)
{
    Transaccion t(cn);
    ClsOccabeza cabeza;
    // The header is read again with the table held, so a cancellation or approval made on another
    // workstation since the screen was loaded still stops the deletion.
    bool bien = t.Iniciada() && RutinasBaseDatos::SostengoTablas(cn, {kCabeza}, kTitulo) &&
                leoCabeza(cn, cabeza, proveedor, numero);
    // Cancellation is tested first, so an order both cancelled and approved gets just that
    // message.
    if (bien && !cabeza.USRANULACION().trimmed().isEmpty()) {
        aviso(QStringLiteral("La Orden de Compra ") + numero +
              QStringLiteral(" está Anulada, No se pueden eliminar items."));
        bien = false;
    } else if (bien && !cabeza.USRAPROB().trimmed().isEmpty()) {
        aviso(QStringLiteral("La Orden de Compra ") + numero +
              QStringLiteral(" está Aprobada, No se pueden eliminar items."));
        bien = false;
    }
    ClsOcitems fila;
    fila.setConexionActiva(cn);
    const auto auditoria = [&](const QString &item) {
        if (audito)
            RutinasSarvel::GraboAuditoria(QStringLiteral("OC"), QStringLiteral("E"),
                                          proveedor + numero + item, {}, QStringLiteral("OCITEMS"));
    };
    // The installation's texts of the item, or of every item, go with it.
    const auto textos = [&](const QString &item) {
        // Answers true where there are no such texts, so the chain of conditions goes on.
        if (!esInstalacion(cn, "SULD"))
            return true;
        QVariantList valores{RutinasBaseDatos::ValorTexto(proveedor), QVariant(numero)};
        QString sentencia = QStringLiteral(
            "DELETE FROM SULD WHERE TIPO = 'O' AND PROVEEDOR = ? AND ORDENCOMPRA = ?");
        if (!item.isEmpty()) {
            sentencia += QStringLiteral(" AND ITEM = ?");
            valores << ItemTextos(item);
        }
        return RutinasBaseDatos::EjecutoSentencia(sentencia, valores, cn,
                                                  QStringLiteral("Eliminando Textos"));
    };
    if (bien && items.isEmpty()) {
        // The two asterisks stand in the audit key, in the item's place, for a deletion of all the
        // items.
        auditoria(QStringLiteral("**"));
        bien = fila.Eliminar(proveedor, numero, {}) && textos({});
    }
    for (const QString &item : items) {
        if (!bien)
            break;
        auditoria(item);
        bien = fila.Eliminar(proveedor, numero, item) && textos(item);
    }
    bien = bien && t.commit();
    if (!bien)
        t.rollback();
    return bien;
}

// Marks the items as fulfilled, all of them or none. Only a cancelled order is refused; an
// approved one is accepted, unlike in EliminoItems.
bool DoyPorCumplido(clsConexion &cn, const QString &proveedor, const QString &numero,
                    const QStringList &items)
{
    const QString titulo = QStringLiteral("Dar por Cumplido Item Orden de Compra");
    Transaccion t(cn);
    ClsOccabeza cabeza;
    bool bien = t.Iniciada() && RutinasBaseDatos::SostengoTablas(cn, {kCabeza}, kTitulo) &&
                leoCabeza(cn, cabeza, proveedor, numero);
    if (bien && !cabeza.USRANULACION().trimmed().isEmpty()) {
        aviso(QStringLiteral("La Orden de Compra ") + numero + QStringLiteral(" está Anulada."));
        bien = false;
    }
    for (const QString &item : items) {
        if (!bien)
            break;
        // An item another workstation fulfilled meanwhile touches no row and is refused.
        qint32 filas = 0;
        // The null test is needed because in SQL a null compared with 'S' is not true, and an item
        // never marked would then look already fulfilled. The count of rows touched, and not an
        // earlier reading, tells whether this call made the change.
        bien = RutinasBaseDatos::EjecutoContando(
            QStringLiteral("UPDATE OCITEMS SET CUMPLIDO = 'S' WHERE PROVEEDOR = ? AND "
                           "NUMERO = ? AND ITEM = ? AND (CUMPLIDO IS NULL OR CUMPLIDO <> 'S')"),
            {RutinasBaseDatos::ValorTexto(proveedor), QVariant(numero), QVariant(item)}, cn, titulo,
            filas);
        if (bien && filas == 0) {
            aviso(QStringLiteral("El Item ") + item + QStringLiteral(" ya está Cumplido."));
            bien = false;
        }
        if (bien)
            RutinasSarvel::GraboAuditoria(QStringLiteral("OC"), QStringLiteral("C"),
                                          proveedor + numero + item, {}, QStringLiteral("OCITEMS"));
    }
    // An empty list is not a success: it rolls back and returns false, and no notice goes out.
    bien = bien && !items.isEmpty() && t.commit();
    if (!bien) {
        t.rollback();
        return false;
    }
    // Sent only after the commit, so nobody is told of a change that was rolled back.
    AvisosDeEventos::Aviso(QStringLiteral("2050113"), TextoAviso(proveedor, numero));
    return true;
}

// Renumbers the items from 001 in order of article, those of the same article keeping their former
// order. One item with goods received, in quantity or packages, refuses the whole reordering. An
// order without items simply commits and returns true.
bool Ordeno(clsConexion &cn, const QString &proveedor, const QString &numero)
{
    const QVariantList orden{RutinasBaseDatos::ValorTexto(proveedor), QVariant(numero)};
    Transaccion t(cn);
    bool bien =
        t.Iniciada() && RutinasBaseDatos::SostengoTablas(cn, {QStringLiteral("OCITEMS")}, kTitulo);
    Recordset rst;
    if (bien) {
        RutinasBaseDatos::LeoEnGrabacion(
            rst,
            QStringLiteral("SELECT ITEM, CANTREC, BULTREC FROM OCITEMS WHERE PROVEEDOR = ? AND "
                           "NUMERO = ? ORDER BY ARTICULO, ITEM"),
            orden, cn, kTitulo);
        bien = !cn.Fallo();
    }
    QStringList items;
    for (; bien && !rst.Eof(); rst.MoveNext()) {
        if (rst.Fields(QStringLiteral("CANTREC")).toDouble() != 0 ||
            rst.Fields(QStringLiteral("BULTREC")).toDouble() != 0) {
            // Rolled back before the message, so the table is not held while it is on screen.
            t.rollback();
            aviso(QStringLiteral("No se pueden ordenar items con cantidades recibidas."));
            return false;
        }
        items << rst.Texto(QStringLiteral("ITEM")).trimmed();
    }
    // The numbers are already copied into items, so the reading can be closed before its rows are
    // changed.
    rst.Close();
    // Through numbers no item holds (501 up), so that no two rows ever share one.
    for (int pasada = 0; pasada < 2 && bien; ++pasada)
        for (int n = 0; n < items.size() && bien; ++n) {
            // Say 003 comes first by article and 001 second. The first pass makes them 501 and
            // 502, the second 001 and 002. Going straight from 003 to 001 would clash with the row
            // still holding 001, so the first pass must finish for all items before the second
            // starts.
            const QString desde = pasada == 0 ? items[n] : QString::number(501 + n);
            const QString hacia = pasada == 0
                                      ? QString::number(501 + n)
                                      : QString::number(n + 1).rightJustified(3, QLatin1Char('0'));
            const QVariantList valores{QVariant(hacia), orden[0], orden[1], QVariant(desde)};
            bien = RutinasBaseDatos::EjecutoUnRegistro(
                QStringLiteral("UPDATE OCITEMS SET ITEM = ? WHERE PROVEEDOR = ? AND NUMERO = ? "
                               "AND ITEM = ?"),
                valores, cn, QStringLiteral("Ordenando Items"));
            // The installation's item texts follow their items, through two-character keys of
            // their own that no item number takes.
            if (bien && esInstalacion(cn, "SULD")) {
                // The position gives a letter for the tens and a digit for the units: 0 is "A0"
                // and 13 is "B3". The letter keeps these keys apart from the numeric ones while
                // both exist.
                const QString temporal = QChar(u'A' + n / 10) + QString::number(n % 10);
                const QString desdeTexto = pasada == 0 ? ItemTextos(desde) : temporal;
                const QString haciaTexto = pasada == 0 ? temporal : ItemTextos(hacia);
                bien = RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("UPDATE SULD SET ITEM = ? WHERE TIPO = 'O' AND PROVEEDOR = ? "
                                   "AND ORDENCOMPRA = ? AND ITEM = ?"),
                    {QVariant(haciaTexto), orden[0], orden[1], QVariant(desdeTexto)}, cn,
                    QStringLiteral("Ordenando Textos"));
            }
        }
    bien = bien && t.commit();
    if (!bien)
        t.rollback();
    return bien;
}

} // namespace OrdenesCompra
