/*
 * Checks, rates, numbers and stores the header of an order, quotation or delivery note, with the
 * Modo from ModoDe deciding the record type, titles and audit code. ControloCabecera stops at the
 * first failing field and uses PreparoDatos for the combined discount. GraboCabeza copies the
 * header into the record through lleno and writes it in one of three ways, putting header and
 * record back if the write does not go through. A new document first gets a number under the
 * transitory branch, which NumeroTransitorio may read only while the table is held. ControlaEstado
 * works apart from these, from the stored row.
 */
#include "SesionPedidos.h"

#include "Auditoria.h"
#include "ClsPdcabeza.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrabacionRegistro.h"
#include "ModificacionesControles.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselDescuentos.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

namespace SesionPedidos {

namespace {

const QString kTabla = QStringLiteral("PDCABEZA");

// A message of the window: information unless told otherwise.
void aviso(const char *texto, const QString &titulo,
           Dialogos::Icono icono = Dialogos::Icono::Informacion)
{
    Dialogos::MsgBox(QString::fromUtf8(texto), icono, titulo);
}

QString relleno(const QString &texto, int largo)
{
    // Blank stays blank instead of turning into zeros, and a text longer than `largo` is not cut:
    // "12" at 4 gives "0012", "12345" stays as it is.
    const QString t = texto.trimmed();
    return t.isEmpty() ? t : t.rightJustified(largo, QLatin1Char('0'));
}

void lleno(ClsPdcabeza &r, const Cabecera &c, const Modo &modo)
{
    // Type, customer and number identify the row, so the header must carry its final branch and
    // number before this runs.
    r.setTIPO(modo.letra);
    r.setCLIENTE(c.cliente);
    r.setNROPED(c.NroPed());
    r.setCODIGO(c.codigo);
    r.setFECEMISION(c.emision);
    r.setFECRECEP(c.entrega);
    r.setCONDVENTA(c.condicion);
    r.setACTUALIZA(float(c.actualiza));
    r.setBONIFICA1(float(c.bonificacion1));
    r.setBONIFICA2(float(c.bonificacion2));
    r.setTRANSPORTE(c.transporte);
    r.setREFERENCIA(c.referencia);
    r.setCONGELA(c.congelaPrecio ? QStringLiteral("S") : QStringLiteral("N"));
    r.setENTREGA(c.lugarEntrega);
    r.setMONEDAINGR(c.monedaOrigen);
    r.setMONEDAEMIS(c.monedaImpresion);
    r.setVENDEDOR(c.vendedor);
    r.setESTADO(c.estado);
    r.setOPERACION(c.operacion);
    r.setPEDREM(SucursalYNumero(c.remitoS, c.remito));
    r.setFACTURA(SucursalYNumero(c.facturaS, c.factura));
    r.setRAZONSOC(c.razonSocial);
    r.setCOMENTARIO(c.comentario);
    r.setCONGELACOT(c.congelaCotizacion ? QStringLiteral("S") : QStringLiteral("N"));
    r.setCOTIZACION(c.cotizacion);
    // Elsewhere these columns are not touched and the record keeps what it held for them.
    if (DatosGenerales.NMOD == QLatin1String("KURV")) {
        r.setKURVELCOMEN(c.comentarioKurvel);
        // Property names count from one: index 0 goes to KURVELBON01 and index 5 to KURVELBON06.
        for (std::size_t i = 0; i < c.bonificacionesKurvel.size(); ++i)
            r.setPropiedad(QStringLiteral("KURVELBON0%1").arg(i + 1), c.bonificacionesKurvel[i]);
    }
    if (DatosGenerales.NMOD == QLatin1String("SKEW"))
        r.setFILLER(c.filler);
    const Cabecera::Ocasional &o = c.ocasional;
    // For other customers the party columns stay as the record has them: blank after Limpiar, or
    // as read when updating.
    if (c.cliente.startsWith(QLatin1String("99"))) {
        r.setDIRECCION(o.direccion);
        r.setLOCALIDAD(o.localidad);
        r.setCODPOSTAL(o.codPostal);
        r.setCUIT(o.cuit);
        r.setIGRBRT(o.ingresosBrutos);
    }
    // The delivery address, unlike the party data, is stored for regular customers too.
    r.setDIREENT(o.direccionEntrega);
    r.setLOCENT(o.localidadEntrega);
    r.setCPOENT(o.postalEntrega);
    r.setPROENT(o.provinciaEntrega);
}

} // namespace

std::optional<Modo> ModoDe(const QString &letra)
{
    // The comparison is exact, so a lower-case or padded letter gives no mode.
    if (letra == QLatin1String("P"))
        return Modo{letra,
                    QStringLiteral("Pedidos"),
                    405,
                    QStringLiteral("PD"),
                    QStringLiteral("PE"),
                    QStringLiteral("PED"),
                    true};
    if (letra == QLatin1String("R"))
        return Modo{letra,
                    QStringLiteral("Remitos"),
                    408,
                    QStringLiteral("RE"),
                    QStringLiteral("RE"),
                    QStringLiteral("REM"),
                    false};
    if (letra == QLatin1String("E"))
        return Modo{letra,
                    QStringLiteral("Presupuestos"),
                    412,
                    QStringLiteral("PS"),
                    QStringLiteral("PS"),
                    QStringLiteral("PED"),
                    true};
    return std::nullopt;
}

double RecargoFinanciero(double tasaMensual, int diasMaximos)
{
    // A rate of 3 and a longest term of 60 days give 180 / 3000 = 0.06, a fraction and not a
    // percentage.
    return tasaMensual * diasMaximos / 3000;
}

double CotizacionDocumento(bool congelada, double tasaCongelada, const QDate &emision)
{
    // The typed rate is also the starting value for the lookup, and remains if the lookup sets
    // nothing.
    double cotizacion = tasaCongelada;
    if (!congelada) {
        double segunda = 0;
        QString funcion;
        RutinasSarvel::BuscoCotizacionFecha(emision.toString(QStringLiteral("yyyyMMdd")),
                                            cotizacion, segunda, funcion);
    }
    // Zero becomes 1 for a frozen rate as well, so amounts converted with it are neither wiped out
    // nor divided by zero.
    return cotizacion == 0 ? 1 : cotizacion;
}

QString SucursalYNumero(const QString &sucursal, const QString &numero)
{
    // "3" and "125" give "000300000125"; a blank branch with "125" gives "000000000125"; "3" with
    // no number gives just "0003", and two blanks give an empty text.
    const QString n = relleno(numero, 8);
    // A number typed pads its branch too, so that the number stays at its place.
    const QString s =
        n.isEmpty() ? relleno(sucursal, 4) : sucursal.trimmed().rightJustified(4, QLatin1Char('0'));
    return s + n;
}

Tasas PreparoDatos(const Cabecera &c, const ContextoCabecera &contexto)
{
    Tasas t;
    t.bonificacion = RutinasDorsel::BonificacionCombinada(c.bonificacion1, c.bonificacion2);
    // The discount is kept both as a percentage and as a fraction: 15 and 0.15.
    t.tasaBonificacion = t.bonificacion / 100;
    t.recargo = RecargoFinanciero(contexto.tasaMensual, contexto.diasCuotas);
    t.cotizacion = CotizacionDocumento(c.congelaCotizacion, c.cotizacion, c.emision);
    return t;
}

std::optional<QString> ControloCabecera(const Cabecera &c, const ContextoCabecera &contexto,
                                        const QString &titulo, bool alConfirmar)
{
    // Shows the message and returns the name of the control to mend, so each check can end the
    // function in one statement.
    const auto falla = [&](const char *texto, const char *foco,
                           Dialogos::Icono icono = Dialogos::Icono::Informacion) {
        aviso(texto, titulo, icono);
        return std::optional<QString>(QString::fromLatin1(foco));
    };
    if (c.codigo.trimmed().isEmpty())
        return falla("Movimiento erroneo\n\nElija el código de Movimiento: los pedidos y los "
                     "presupuestos se hacen con los códigos de facturas y notas que mueven stock "
                     "y no son de diferencia de precio, los remitos con los de remitos (Opciones "
                     "> Comprobantes, pestaña Códigos de Comprobantes).",
                     "COMCodMov");
    // No user is exempt from the date controls here.
    if (contexto.nuevo &&
        !RutinasDorsel::ControloFechaEmision(c.emision, true, false, false, true, false))
        return QStringLiteral("TXTEmision");
    // The confirmation asks for the sale condition before it looks at the customer's
    // disabling; leaving the tab, the other way round.
    const bool sinCondicion = c.condicion.trimmed().isEmpty();
    // Only the order of the two checks differs between the modes of calling; a missing condition
    // is refused in both, here or after the disabling check.
    if (alConfirmar && sinCondicion)
        return falla("Condicion de Venta erronea", "COMCondicionVta");
    // Validity is tested first because an invalid QDate compares below a real one, and a customer
    // with no disabling date would be refused. A document issued on the disabling date itself
    // still passes.
    if (contexto.inhabilitacion.isValid() && contexto.inhabilitacion < c.emision)
        return falla("Cliente Inhabilitado, la fecha de inhabilitación es inferior a la fecha de "
                     "emisión del comprobante.",
                     "TXTEmision", Dialogos::Icono::Critico);
    if (sinCondicion)
        return falla("Condicion de Venta erronea", "COMCondicionVta");
    if (c.vendedor.trimmed().isEmpty())
        return falla("Vendedor erroneo", "COMVendedor");
    if (c.estado.trimmed().isEmpty())
        return falla("Estado erroneo\n\nElija el Estado del documento; los estados, y si "
                     "permiten facturar y remitir, se definen en Opciones > Otros, pestaña "
                     "Estados Pedido.",
                     "COMEstado");
    if (c.transporte.trimmed().isEmpty())
        return falla("Transporte erroneo", "COMTransporte");
    if (c.operacion.trimmed().isEmpty())
        return falla("Tipo de Operación erronea", "COMOperacion");
    // Exactly 100 passes this check; the seller's ceiling further down may still refuse it.
    if (c.bonificacion1 > 100)
        return falla("Bonificación erronea", "TXTBonificacion1");
    if (c.bonificacion2 > 100)
        return falla("Bonificación erronea", "TXTBonificacion2");
    // Written as a negation so that a rate that is not a number is refused along with zero and
    // negatives. A rate that is not frozen is not looked at, since the day's rate replaces it.
    if (c.congelaCotizacion && !(c.cotizacion > 0))
        return falla("Cotización erronea", "TXTCotizacion");
    // Installation PELN confirms only a document whose reference is one of its contracts.
    if (alConfirmar && DatosGenerales.NMOD == QLatin1String("PELN") &&
        !Modificaciones::ValidoContrato(c.referencia, true))
        return QStringLiteral("TXTReferencia");
    // With no seller read the ceiling is 0, so a combined discount above zero is refused. The
    // combined figure is what counts, not each discount alone.
    const double maximo = contexto.hayVendedor ? contexto.maximoDescuento : 0;
    if (PreparoDatos(c, contexto).bonificacion > maximo)
        return falla("La Bonificación Excede el Maximo Descuento del Vendedor.",
                     "TXTBonificacion1");
    return std::nullopt;
}

QString NumeroTransitorio(clsConexion &cn, const QString &tipo, const QString &cliente)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT NROPED FROM PDCABEZA WHERE TIPO = ? AND CLIENTE = ? AND "
                       "NROPED LIKE ? ORDER BY NROPED DESC"),
        {RutinasBaseDatos::ValorTexto(tipo), RutinasBaseDatos::ValorTexto(cliente),
         QVariant(kSucursalTransitoria + QLatin1Char('%'))},
        0, 0, cn);
    // Rows other writers left with letters in the number do not count.
    qint64 mayor = 0;
    // The order is by text, where a number with letters can come before the highest real one, so
    // the rows are all walked instead of trusting the first.
    for (; !rst.Eof(); rst.MoveNext()) {
        bool ok = false;
        // Skips the four characters of the branch: "888800000012" is read as 12.
        const qint64 n = rst.Texto(QStringLiteral("NROPED")).trimmed().mid(4).toLongLong(&ok);
        if (ok && n > mayor)
            mayor = n;
    }
    // A highest number of 12 gives "00000013"; with no usable row `mayor` is still 0 and the
    // result is "00000001".
    return QString::number(mayor + 1).rightJustified(8, QLatin1Char('0')).right(8);
}

bool GraboCabeza(clsConexion &cn, ClsPdcabeza &registro, const QString &opcion, Cabecera &c,
                 const Modo &modo, bool confirmaNuevo)
{
    // "A" numbers and inserts, "I" inserts under the number given, "M" updates; another option is
    // refused before a transaction is begun.
    const bool alta = opcion == QLatin1String("A");
    const bool numerada = opcion == QLatin1String("I");
    if (!alta && !numerada && opcion != QLatin1String("M"))
        return false;
    // Dropping the title's last letter makes the singular for the text, "Pedidos" becoming
    // "Pedido". A document being added appears with the number it had before the transitory one.
    GrabacionRegistro grabacion(cn,
                                QStringLiteral("el ") + modo.titulo.chopped(1) + QLatin1Char(' ') +
                                    c.cliente + QLatin1Char(' ') + c.NroPed(),
                                modo.titulo);
    grabacion.Sigo(registro);
    // The copy must be taken before "A" changes branch and number, so that an undone write gives
    // the header back as the caller passed it.
    const Cabecera antes = c;
    grabacion.Sigo([&c, antes] { c = antes; });
    bool bien = grabacion.Iniciada();
    if (alta) {
        // The table is held before the highest number is read; otherwise two workstations could
        // read the same one and both insert it.
        bien = bien && RutinasBaseDatos::SostengoTablas(cn, {kTabla}, modo.titulo);
        if (bien) {
            // Saved only while the header still has a real branch; a header already under "8888"
            // would otherwise overwrite the user's choice with it.
            if (c.sucursal != kSucursalTransitoria)
                c.sucursalElegida = c.sucursal.trimmed();
            c.sucursal = kSucursalTransitoria;
            c.numero = NumeroTransitorio(cn, modo.letra, c.cliente);
            // Cleared so that nothing of a document handled earlier reaches the new row, and
            // filled only now that the number is known.
            registro.Limpiar();
            lleno(registro, c, modo);
            bien = registro.Grabar(QStringLiteral("I"));
        }
        return bool(grabacion.Termino(bien));
    }
    // Numbering and table holding are the caller's here, and neither this insert nor that of "A"
    // writes an audit row.
    if (numerada) {
        registro.Limpiar();
        lleno(registro, c, modo);
        return bool(grabacion.Termino(bien && registro.Grabar(QStringLiteral("I"))));
    }
    // The record is not cleared for an update: columns that lleno skips keep the values read, and
    // the row read is what the changes are measured against.
    lleno(registro, c, modo);
    // Taken before the update, while the record still differs from the stored row. A first
    // confirmation has no earlier version to compare, so its details stay empty.
    const QString detalles = confirmaNuevo ? QString() : registro.Diferencias();
    bien = bien && registro.Grabar(QStringLiteral("U"));
    if (bien)
        RutinasSarvel::GraboAuditoria(modo.menuAuditoria,
                                      confirmaNuevo ? QStringLiteral("N") : QStringLiteral("M"),
                                      c.cliente + c.NroPed(), detalles, kTabla);
    return bool(grabacion.Termino(bien));
}

bool ControlaEstado(const QString &operacion, const Modo &modo, const QString &cliente,
                    const QString &nroped)
{
    // The state is read again from the database into a record of its own, so an unsaved change of
    // state in the window does not count.
    ClsPdcabeza cabeza;
    cabeza.setConexionActiva(Gestion());
    // A document with no stored row has no state to forbid anything, so the operation is allowed;
    // the same goes for a state without a function text.
    if (!cabeza.Leer(modo.letra, cliente, nroped, false))
        return true;
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI041") + cabeza.ESTADO().trimmed());
    if (funcion.isEmpty())
        return true;
    // The 36th character bars modifying and the 37th deleting, when it is "S". A shorter text
    // yields an empty piece and bars nothing: one of 36 characters ending in "S" refuses "M" but
    // lets "E" through.
    if (operacion == QLatin1String("M") && funcion.mid(35, 1) == QLatin1String("S")) {
        aviso("Estado no habilitado para Modificar.", modo.titulo);
        return false;
    }
    if (operacion == QLatin1String("E") && funcion.mid(36, 1) == QLatin1String("S")) {
        aviso("Estado no habilitado para Eliminar.", modo.titulo);
        return false;
    }
    // An operation other than "M" or "E" also ends here and is allowed.
    return true;
}

} // namespace SesionPedidos
