/*
 * Takes a payment order from its header to its open tabs in one pass that stops at the first thing
 * to correct. Continuo reads the supplier, then the voucher code, then the income-tax regime into
 * the shared EstadoOrdenPago, and later checks rely on those earlier reads. It writes normalised
 * codes back into the Cabecera, asks the user through Consultas, hands withholding and cheque work
 * to Ganchos, and ends in a Resultado. The supplier and voucher readers also report through the
 * global Encontrado, so a later read overwrites the answer of an earlier one.
 */
#include "ContinuacionOrdenPago.h"

#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EstadoOrdenPago.h"
#include "ModificacionesControles.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselEntidades.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

namespace ContinuacionOrdenPago {

namespace {

using O = OpcionOrdenPago;

QString titulo()
{
    return QStringLiteral("Ordenes de Pago");
}

void informo(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo());
}

QString texto(const ClsProveedo &p, const QString &columna)
{
    return p.Propiedad(columna).toString().trimmed();
}

// A validity date given that the issue date is past.
bool vencida(const ClsProveedo &p, const char *columna, const QDate &emision)
{
    // A blank or unreadable date is invalid and means no limit. The comparison is strict: with a
    // limit of 31 March, an order issued on 31 March passes and one issued on 1 April is past it.
    const QDate hasta = p.Propiedad(QLatin1String(columna)).toDate();
    return hasta.isValid() && emision > hasta;
}

// A default Resultado has neither abre nor cancela set, so a cancellation must be marked
// explicitly to be told apart from a plain stop.
Resultado cancelada()
{
    Resultado r;
    r.cancela = true;
    return r;
}

// Reads TipoImputacion, so it means something only after LeoCodMovimiento has run for the current
// code. Kind "O" counts here and also opens the imputations tab in PestaniasDe; kind "P" does only
// the latter.
bool imputaFondos(const EstadoOrdenPago &e)
{
    return e.TipoImputacion == u"F" || e.TipoImputacion == u"O";
}

} // namespace

// Works from the state alone. An ordinary supplier in mode "C" with kind "P" gets all five tabs
// and starts on 0; with kind "F" tab 4 stays shut. The occasional party in mode "N" gets tab 4
// alone, which is why the selection falls back to 4.
Pestanias PestaniasDe(const EstadoOrdenPago &e)
{
    Pestanias p;
    const bool ocasional = e.Ocasional();
    p.abiertas[0] = !ocasional;
    p.abiertas[1] = p.abiertas[2] = e.ModoDefinitivo();
    p.abiertas[3] = !ocasional;
    // A transitory order's rows hold vouchers or, for the occasional party, the funds it
    // debits, in whatever mode: an ordinary supplier's imputation cannot be stored in them, so
    // it opens only for an order about to be posted.
    p.abiertas[4] =
        ocasional || ((e.TipoImputacion == u"P" || e.TipoImputacion == u"O") && e.ModoDefinitivo());
    p.tituloImputaciones =
        ocasional ? QStringLiteral("&Débitos a Fondos") : QStringLiteral("&Imputaciones");
    p.seleccionada = p.abiertas[0] ? 0 : 4;
    return p;
}

// Fills the state only after the supplier is found and visible to the user, so a failed read
// leaves the previous supplier's data in place. Callers must go by the return value or Encontrado
// before using the state.
bool LeoProveedor(Cabecera &c, ClsProveedo &p, EstadoOrdenPago &e, bool reemplazo)
{
    // The lookup works on a trimmed copy, and the header takes the code back only once the
    // supplier is accepted.
    QString codigo = c.proveedor.trimmed();
    if (!RutinasDorsel::BuscoCodigoEntidad(p, codigo, true)) {
        Encontrado = false;
        return false;
    }
    // Where suppliers have confidentiality levels, one above the user's is as good as none.
    if ((e.Instalaciones & InstalacionOrdenPago::Kema) &&
        !p.VisibleParaNivel(PerfilUsuario.mid(8, 1))) {
        Dialogos::MsgBox(QStringLiteral("Proveedor Inexistente"), Dialogos::Icono::Exclamacion,
                         titulo());
        Encontrado = false;
        return false;
    }
    c.proveedor = codigo;
    e.Proveedor = codigo;
    e.EmailsAviso = p.LeerEmail(QStringLiteral("AP"));
    // These values can be edited after the supplier is chosen, so they are loaded only on request.
    // Continuo passes false, which keeps what the header and the jurisdictions already hold.
    if (reemplazo) {
        c.codRetGan = texto(p, QStringLiteral("RETGAN"));
        // The columns are numbered from 1 and the arrays from 0: index 0 takes JURISDICCION1 and
        // CODIGOIB1, index 5 takes JURISDICCION6 and CODIGOIB6.
        for (int i = 0; i < EstadoOrdenPago::kJurisdicciones; ++i) {
            e.Jurisdicciones[std::size_t(i)] =
                texto(p, QStringLiteral("JURISDICCION%1").arg(i + 1));
            e.CodigosIB[std::size_t(i)] = texto(p, QStringLiteral("CODIGOIB%1").arg(i + 1));
        }
        c.concepto = texto(p, QStringLiteral("RAZONSOC"));
        c.enviarPorMailHabilitado = c.enviarPorMail = !e.EmailsAviso.isEmpty();
    }
    e.OrdenCheque = texto(p, QStringLiteral("ORDENCHEQ"));
    e.OrdenBono = texto(p, QStringLiteral("ORDENBONO"));
    e.ImputacionML = texto(p, QStringLiteral("IMPUTACML"));
    e.ImputacionME = texto(p, QStringLiteral("IMPUTACME"));
    const QString retiva = texto(p, QStringLiteral("RETIVA"));
    // Only "1" and "2" are kept as they are; a blank or other value becomes "N".
    e.RetieneIVA = retiva == u"1" || retiva == u"2" ? retiva : QStringLiteral("N");
    // The exclusion percentage becomes the share still subject to withholding: 25 gives (100 - 25)
    // / 100 = 0.75, and a blank column reads as 0 and gives 1.
    e.FactorIVA = (100 - p.Propiedad(QStringLiteral("EXCLUSIONIVA")).toDouble()) / 100;
    e.FactorGanancias = (100 - p.Propiedad(QStringLiteral("EXCLUSIONGAN")).toDouble()) / 100;
    QString funcion;
    e.NombreProvincia.clear();
    RutinasSarvel::LeoProvincia(texto(p, QStringLiteral("PROVINCIA")), e.NombreProvincia, funcion);
    QString caracter18;
    RutinasSarvel::NombresImpuesto nombres;
    RutinasSarvel::FactoresImpuesto factores;
    RutinasSarvel::LeoImpuesto(QStringLiteral("P") + texto(p, QStringLiteral("IMPUESTO")),
                               caracter18, nombres, factores, true, funcion);
    e.CondicionImpositiva = funcion.mid(15, 2);
    Encontrado = true;
    return true;
}

// Clears the imputation kind and the suggested flow before looking anything up, so neither
// survives from a previous code. The other settings keep their old values when the code is blank
// or does not exist.
bool LeoCodMovimiento(const QString &codigo, EstadoOrdenPago &e)
{
    e.TipoImputacion.clear();
    e.FlujoSugerido.clear();
    Encontrado = true;
    if (codigo.trimmed().isEmpty())
        return true;
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo.trimmed());
    if (f.isEmpty()) {
        Encontrado = false;
        return false;
    }
    // The row is a fixed-position string and the offsets count from 0. A row too short for an
    // offset gives an empty string, and toInt turns that into 0.
    e.DescripcionMovimiento = f.left(15);
    e.ClaseComprobante = f.mid(15, 2);
    e.NumeracionComprobante = f.mid(18, 1).toInt();
    e.NumeracionSecundaria = f.mid(19, 1).toInt();
    // A secondary numbering of 0 means none of its own: with 3 as the primary and 0 here, both end
    // up as 3.
    if (e.NumeracionSecundaria == 0)
        e.NumeracionSecundaria = e.NumeracionComprobante;
    e.FormatoImpresion = f.mid(20, 1).trimmed();
    e.TipoImputacion = f.mid(49, 1);
    e.ModeloAsiento = f.mid(50, 2);
    e.SignoComprobante = f.mid(59, 1);
    e.CuentaAsiento = f.mid(70, 12);
    e.FlujoSugerido = f.mid(82, 3).trimmed();
    return true;
}

void CargaImpuestos(const QString &codigo, EstadoOrdenPago &e)
{
    // Everything is reset before the lookup, so a blank code cannot leave the previous regime's
    // scale or minimums in force.
    e.EscalaImportes = {};
    e.EscalaTasas = {};
    e.MinimoNoImponible = e.MinimoRetencion = 0;
    e.NombreRegimen.clear();
    e.LetraRegimen = QStringLiteral("A");
    e.CodigoRegimen = QStringLiteral("000");
    if (codigo.trimmed().isEmpty())
        return;
    QString funcion;
    RutinasSarvel::LeoRetencionGanancias(codigo.trimmed(), e.EscalaImportes, e.EscalaTasas,
                                         e.MinimoNoImponible, e.MinimoRetencion, e.NombreRegimen,
                                         e.LetraRegimen, e.CodigoRegimen, funcion);
}

// The checks run in a fixed order and the first failure returns at once. Nothing is rolled back:
// what was already read into the state or written to the header stays, and the next attempt reads
// it again. A Resultado with no tabs, no cancellation and no field means that a message was shown
// and the header simply stays as it was.
Resultado Continuo(Cabecera &c, ClsProveedo &p, EstadoOrdenPago &e, const Consultas &consultas,
                   const Ganchos &ganchos)
{
    // Shows the message, if there is one, before handing back the field. Without one the stop is
    // silent here, as when the function that failed has dealt with the user itself.
    const auto corrijo = [](Campo campo, const QString &mensaje = {}) {
        if (!mensaje.isEmpty())
            informo(mensaje);
        Resultado r;
        r.foco = campo;
        return r;
    };
    // This must come first: the tax identifier and the validity dates below are read from the
    // supplier record it loads.
    if (!LeoProveedor(c, p, e, false))
        return corrijo(Campo::Proveedor);
    // An empty callback skips the seizure check altogether.
    if (consultas.embargos && !consultas.embargos(p.Cuit(), c.emision))
        return corrijo(Campo::Proveedor);
    // Where orders may be paid in bonds, an order paid so withholds no income tax.
    if (e.Instalaciones & InstalacionOrdenPago::Hove) {
        // The answer is stored on each pass, so a "no" undoes an earlier "yes". The code "0" is
        // not blank, so it satisfies the check for a missing withholding code further down.
        e.PagaEnBonos = Dialogos::MsgBox(QStringLiteral("Paga la orden de pago en Bonos"),
                                         Dialogos::Icono::Pregunta, QStringLiteral("Orden de Pago"),
                                         Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si;
        if (e.PagaEnBonos)
            c.codRetGan = QStringLiteral("0");
    }
    struct Vigencia
    {
        const char *columna;
        const char *mensaje;
    };
    static const Vigencia kVigencias[] = {
        {"FECVTOGAN", "Hasta Fecha de la Retención de Ganancias supera la Fecha de Emisión del "
                      "comprobante."},
        {"FECVTOEXG", "Hasta Fecha del porcentaje de exclusión de Ganancias supera la fecha de "
                      "emisión del comprobante."},
        {"FECVTOIVA", "Hasta Fecha de la Retención de I.V.A. supera la Fecha de Emisión del "
                      "comprobante."},
        {"FECVTOEXI", "Hasta Fecha del porcentaje de exclusión de I.V.A. supera la fecha de "
                      "emisión del comprobante."},
        {"FECVTOSUSS", "Hasta Fecha de las Retenciones con destino al SUSS supera la Fecha de "
                       "Emisión del comprobante."},
    };
    // Only the first expired date is reported; the next one shows up on a later attempt, once this
    // one is corrected.
    for (const Vigencia &v : kVigencias)
        if (vencida(p, v.columna, c.emision))
            return corrijo(Campo::Proveedor, QString::fromUtf8(v.mensaje));
    // LeoCodMovimiento answers true for a blank code, so the blank has to be refused here.
    if (c.codMov.trimmed().isEmpty() || !LeoCodMovimiento(c.codMov, e))
        return corrijo(Campo::CodMov);
    if (c.sucursal.trimmed().isEmpty())
        return corrijo(Campo::Sucursal);
    if (c.cotizacion <= 0)
        return corrijo(Campo::Cotizacion, QStringLiteral("La cotización no puede ser Cero."));
    const PeriodoArea &rango = DatosGenerales.PeriodoProveedores;
    // A limit that is not set leaves its side of the range open, and both limits are themselves
    // allowed dates. An "S" at the user's ControlFechas position skips the refusal.
    if (((rango.IngresoDesde.isValid() && c.emision < rango.IngresoDesde) ||
         (rango.IngresoHasta.isValid() && c.emision > rango.IngresoHasta)) &&
        !e.Barrada(O::ControlFechas))
        return corrijo(Campo::FecEmision,
                       QStringLiteral("La fecha de emisión no se encuentra dentro del rango de "
                                      "fechas establecidas en parámetros."));
    if (c.codRetGanHabilitado && c.codRetGan.trimmed().isEmpty())
        return corrijo(Campo::CodRetGan);
    // Needed only by a definitive order that posts on funds, and it depends on the imputation kind
    // just read.
    if (c.efe.trimmed().isEmpty() && imputaFondos(e) && e.ModoDefinitivo())
        return corrijo(Campo::EFE);
    // Runs after the bond question, which may have replaced the code, so that the scale belongs to
    // the code finally in force.
    CargaImpuestos(c.codRetGan, e);
    // A minimum of 9999999 or more exempts the code from needing a regime. The default regime
    // "000" is not blank, so this stops only when the lookup itself left the regime empty.
    if (!c.codRetGan.trimmed().isEmpty() && e.MinimoNoImponible < 9999999 &&
        c.codRetGanHabilitado && e.CodigoRegimen.trimmed().isEmpty())
        return corrijo(Campo::CodRetGan,
                       QStringLiteral("Falta ingresar el Régimen para el código de retención de "
                                      "ganancias seleccionado, vaya a Opciones/Impuestos/"
                                      "Retención Ganancias."));
    if (e.Instalaciones & (InstalacionOrdenPago::Guxo | InstalacionOrdenPago::Welo)) {
        // The order stays on the header with the message alone: no field is named and the entry is
        // not cancelled.
        if (!Modificaciones::ExisteNumeracionPelicula(c.partida.trimmed())) {
            informo(QStringLiteral("No existe numeración predefinida para la película ") +
                    c.partida);
            return {};
        }
    }
    if ((e.Instalaciones & InstalacionOrdenPago::Gisp) &&
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI731") + c.partida.trimmed())
            .trimmed()
            .isEmpty())
        return corrijo(Campo::Partida);
    // An order about to post on funds needs the voucher code's funds accounts; their currencies
    // are proposed for the other currencies of the payment.
    e.MonedasPropuestas = {};
    if (imputaFondos(e) && e.ModoDefinitivo()) {
        QStringList cuentas;
        bool definidas = false;
        const QString clave = QStringLiteral("P") + c.codMov.trimmed();
        RutinasSarvel::LeoImputacionesFondos(clave, cuentas, definidas);
        if (!definidas) {
            informo(QStringLiteral("Faltan definir las cuentas de fondos en Opciones/Fondos."));
            return {};
        }
        // The first two characters of the row are the two proposed currencies, one each; a space
        // or a short row leaves that proposal empty.
        const QString monedas =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI581") + clave + QStringLiteral("MM"));
        e.MonedasPropuestas = {monedas.left(1).trimmed(), monedas.mid(1, 1).trimmed()};
    }
    // Cleared first, so that an account asking for neither does not inherit the choices of an
    // earlier attempt.
    e.CentroCostos.clear();
    e.AreaNegocio.clear();
    if (imputaFondos(e)) {
        Recordset rst;
        // The account must exist in whatever mode when the order imputes to funds; the cost centre
        // and area are asked only for a definitive one. The header takes the code back as the
        // chart of accounts holds it.
        if (RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT NROCUENTA,GENCCOSTO,GENANEGOC,IMPUTABLE FROM PLANCTAS "
                               "WHERE NROCUENTA = ?"),
                {RutinasBaseDatos::ValorTexto(c.imputacion.trimmed())},
                ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor,
                *ConexionGestion) == 0)
            return corrijo(Campo::Imputacion, QStringLiteral("Imputación Inexistente."));
        c.imputacion = rst.Texto(QStringLiteral("NROCUENTA")).trimmed();
        if (e.ModoDefinitivo()) {
            // Asked again for as long as nothing is chosen; false when no lookup can open, so
            // that the account can be changed instead.
            const auto pidoHasta = [&](QString &destino, const QString &clase,
                                       const QString &aviso) {
                // With no picker supplied the loop does not run and the answer is true, leaving
                // the target blank.
                while (consultas.centroOArea) {
                    const std::optional<QString> elegido = consultas.centroOArea(clase);
                    if (!elegido)
                        return false;
                    destino = elegido->trimmed();
                    if (!destino.isEmpty())
                        return true;
                    informo(aviso);
                }
                return true;
            };
            const QString sinCentro = QStringLiteral("Debe seleccionar un Centro de Costos");
            if (rst.Texto(QStringLiteral("GENCCOSTO")).trimmed() == u"S" &&
                !pidoHasta(e.CentroCostos, QStringLiteral("CC"), sinCentro))
                return corrijo(Campo::Imputacion, sinCentro);
            const QString sinArea = QStringLiteral("Debe seleccionar un Area de Negocio");
            // The business area needs two conditions: the account asks for it and the funds period
            // has accounting type "C".
            if (rst.Texto(QStringLiteral("GENANEGOC")).trimmed() == u"S" &&
                DatosGenerales.PeriodoFondos.TipoContab == u"C" &&
                !pidoHasta(e.AreaNegocio, QStringLiteral("AN"), sinArea))
                return corrijo(Campo::Imputacion, sinArea);
        }
    }
    // Runs once the header has passed its checks, and receives header and state by reference, so
    // it may change both before the tabs are worked out.
    if (ganchos.preparoRetenciones) {
        switch (ganchos.preparoRetenciones(c, e)) {
        case Preparacion::Cancelada:
            return cancelada();
        case Preparacion::CorrigeProveedor:
            return corrijo(Campo::Proveedor);
        case Preparacion::Lista:
            break;
        }
    }
    if (ganchos.labelApagar)
        ganchos.labelApagar();
    if (e.ModoProceso == u"C" && e.ConversionAutomatica && !e.Ocasional()) {
        // Asks only when nothing is stored yet, which lets one set of choices serve a run of
        // conversions. A blank answer or an absent callback gives false and cancels. Choices made
        // before the cancellation stay: with the value chosen and the bank refused, the next
        // attempt starts at the bank.
        const auto pido = [](QString &guardado, const std::function<QString()> &consulta) {
            if (guardado.isEmpty() && consulta)
                guardado = consulta().trimmed();
            return !guardado.isEmpty();
        };
        // Must be noted before the questions, which fill the account. Only an account chosen in
        // this pass replaces the header's imputation; on later orders the header keeps its own.
        const bool cuentaNueva = e.CuentaAutomatica.isEmpty();
        if (!pido(e.ValorAutomatico, consultas.valor) ||
            !pido(e.BancoAutomatico, consultas.banco) ||
            !pido(e.CuentaAutomatica, consultas.cuentaFondos))
            return cancelada();
        if (cuentaNueva)
            c.imputacion = e.CuentaAutomatica;
        if (ganchos.altaChequeAutomatico)
            ganchos.altaChequeAutomatico();
    }
    Resultado r;
    r.abre = true;
    r.pestanias = PestaniasDe(e);
    return r;
}

} // namespace ContinuacionOrdenPago
