/*
 * Checks, numbers and posts supplier vouchers. The checks stop at the first problem and name the
 * tab and field to return to, but they also complete the voucher they are given (padded numbers,
 * authorisation data, the wish to update the supplier), and the posting relies on those values.
 * Posteo puts its questions to the user first, holds a new number through a pending row, and then
 * runs its writers in one transaction, where the first failure undoes the rest. A number whose
 * posting did not succeed stays with the voucher until it is posted or given back to its counter.
 */
#include "PosteoProveedor.h"

#include "Auditoria.h"
#include "ClsArticulo.h"
#include "ClsCuentaCorriente.h"
#include "ClsItitems.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "ErrorBaseDatos.h"
#include "ImpresionProveedor.h"
#include "ModificacionesControles.h"
#include "NumeracionSugerida.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RegistroBase.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselStock.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelDiferenciaCambio.h"
#include "RutinasSarvelStock.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace CtaCteProveedores {

namespace {

using Dialogos::Botones;
using Dialogos::Icono;
using Dialogos::Respuesta;
using RutinasGenerales::RedondeoDecimales;

// Looked up at each call, so the connection pointer must be set before anything here runs; every
// statement of a posting has to go through this same connection to belong to its transaction.
clsConexion &cnPosteo()
{
    return *ConexionGestion;
}

// Compares exactly: case counts and nothing is trimmed, so "A " does not match "A".
bool esUnoPosteo(const QString &v, std::initializer_list<const char *> opciones)
{
    return std::any_of(opciones.begin(), opciones.end(),
                       [&](const char *o) { return v == QLatin1String(o); });
}

// The user's barred operation at the position (1-based) holds the letter.
bool bloqueoEs(const QString &bloqueos, int posicion, QChar letra)
{
    // A text too short to reach the position counts as not barred. Position 19 reads index 18, so
    // an 18-character text gives false.
    return bloqueos.size() >= posicion && bloqueos.at(posicion - 1) == letra;
}

// Anything other than Yes counts as a refusal, so closing the question does not let the voucher
// through.
bool preguntoPosteo(const QString &texto, const QString &titulo)
{
    return Dialogos::MsgBox(texto, Icono::Pregunta, titulo, Botones::SiNo, Respuesta::No) ==
           Respuesta::Si;
}

void avisoPosteo(const QString &texto, const QString &titulo, Icono icono = Icono::Exclamacion)
{
    Dialogos::MsgBox(texto, icono, titulo);
}

const QString kDosLineas = QStringLiteral("\r\n\r\n");

// The Argentine authorisation-code rules, new and applied vouchers of the kinds that carry it.
std::optional<ParadaProveedor> controloCaiArgentina(ComprobanteProveedor &c, const QString &titulo)
{
    const ParadaProveedor enVencimiento{kFichaDatos, QStringLiteral("TXTVTOCAI")};
    const ParadaProveedor enCai{kFichaDatos, QStringLiteral("TXTCAI")};
    // Written as yyyyMMdd, dates order the same as texts: "20040101" is greater than "20031231",
    // so the first of January 2004 already requires the code while the day before does not. An
    // invalid date gives an empty text, which compares lower than both limits used below.
    const QString emision = c.emision.toString(QStringLiteral("yyyyMMdd"));
    const QString sinCai = QStringLiteral("No se ha ingresado el CAI/CAE.");
    const QString vencidoAntes = QStringLiteral(
        "La fecha de vencimiento del CAI/CAE es menor que la fecha de emisión del comprobante.");
    if (c.fiscal == QLatin1String("N")) {
        // Suppliers numbered from 99 are the occasional ones, named on each voucher, so there is
        // no lasting supplier data to compare the expiry with.
        if (!c.proveedor.startsWith(QLatin1String("99")) &&
            c.vencimientoCaiProveedor != c.vencimientoCAI) {
            const QString texto = QStringLiteral(
                "La fecha de vencimiento del CAI/CAE es distinta a la definida en el proveedor.");
            // With "S" at position 19 the user may not override the difference: the notice is
            // shown and the check stops without offering to continue.
            if (bloqueoEs(c.bloqueos, 19, QLatin1Char('S'))) {
                avisoPosteo(texto, titulo);
                return enVencimiento;
            }
            if (!preguntoPosteo(texto + kDosLineas + QStringLiteral("Desea Continuar ?"), titulo))
                return enVencimiento;
            // A No here does not stop the voucher. A Yes only marks the wish; the supplier's row
            // is written later, inside the posting, by ActualizoCaiProveedor.
            if (preguntoPosteo(
                    QStringLiteral(
                        "Desea Actualizar el CAI/CAE y la fecha de vencimiento en el Proveedor ?"),
                    titulo))
                c.actualizoProveedor = true;
        }
        // The expiry is optional at this point: an invalid date skips the comparison, and one
        // equal to the issue date is accepted.
        if (c.vencimientoCAI.isValid() && c.vencimientoCAI < c.emision) {
            avisoPosteo(vencidoAntes, titulo);
            return enVencimiento;
        }
        if (c.cai.trimmed().isEmpty() && emision > QLatin1String("20031231")) {
            avisoPosteo(sinCai, titulo);
            return enCai;
        }
    } else if ((c.fiscal == QLatin1String("C") || c.fiscal == QLatin1String("E")) &&
               c.letra == QLatin1String("A")) {
        // The expiry is made equal to the issue date, so for this fiscal kind the comparison
        // further down cannot fail; it matters for "E", whose typed expiry is kept.
        if (c.fiscal == QLatin1String("C"))
            c.vencimientoCAI = c.emision;
        if (c.cai.trimmed().isEmpty() && emision > QLatin1String("20041231")) {
            avisoPosteo(sinCai, titulo);
            return enCai;
        }
        if (c.vencimientoCAI.isValid() && c.vencimientoCAI < c.emision) {
            avisoPosteo(vencidoAntes, titulo);
            return enVencimiento;
        }
    }
    return std::nullopt;
}

std::optional<ParadaProveedor> controloCaiParaguay(ComprobanteProveedor &c, const QString &titulo)
{
    // Both the number and the expiry must be on the supplier's record for the check to apply; with
    // either one blank the voucher passes as it was typed.
    if (c.caiProveedor.trimmed().isEmpty() || !c.vencimientoCaiProveedor.isValid())
        return std::nullopt;
    const ParadaProveedor enCai{kFichaDatos, QStringLiteral("TXTCAI")};
    const QString sinNumero = QStringLiteral("No se ha ingresado el Nº de Timbrado.");
    if (c.fiscal == QLatin1String("N")) {
        if (c.vencimientoCAI.isValid() && c.vencimientoCAI < c.emision) {
            avisoPosteo(QStringLiteral("La fecha de vencimiento del Timbrado es menor que la "
                                       "fecha de emisión del comprobante."),
                        titulo);
            return ParadaProveedor{kFichaDatos, QStringLiteral("TXTVTOCAI")};
        }
        if (c.cai.trimmed().isEmpty()) {
            avisoPosteo(sinNumero, titulo);
            return enCai;
        }
        // No question is asked here, unlike the Argentine check. ActualizoCaiProveedor adds its
        // own condition on the voucher's type before it writes anything.
        c.actualizoProveedor = true;
    } else if (c.fiscal == QLatin1String("F")) {
        // Letters other than "A" carry no number of this kind, so whatever was typed is wiped
        // before the voucher is stored. Letter "A" takes its issue date as the expiry and needs
        // the number from 2007 on.
        if (c.letra != QLatin1String("A")) {
            c.cai.clear();
            c.vencimientoCAI = {};
            c.nroOrden.clear();
        } else {
            c.vencimientoCAI = c.emision;
            if (c.cai.trimmed().isEmpty() &&
                c.emision.toString(QStringLiteral("yyyyMMdd")) > QLatin1String("20061231")) {
                avisoPosteo(sinNumero, titulo);
                return enCai;
            }
        }
    }
    return std::nullopt;
}

std::optional<ParadaProveedor> controloCaiBolivia(ComprobanteProveedor &c, const QString &titulo)
{
    if (c.caiProveedor.trimmed().isEmpty() || !c.vencimientoCaiProveedor.isValid())
        return std::nullopt;
    const ParadaProveedor enVencimiento{kFichaDatos, QStringLiteral("TXTVTOCAI")};
    // Compares in one direction only: a voucher expiry of 30 June against a supplier's 31 May
    // raises the question, while one of 30 April goes on to the next check. As in the Argentine
    // check, position 19 turns the question into a stop.
    if (c.vencimientoCAI.isValid() && c.vencimientoCAI > c.vencimientoCaiProveedor) {
        const QString texto = QStringLiteral("La fecha de vencimiento del Nº de Autorización es "
                                             "mayor que la definida en el proveedor.");
        if (bloqueoEs(c.bloqueos, 19, QLatin1Char('S'))) {
            avisoPosteo(texto, titulo);
            return enVencimiento;
        }
        if (!preguntoPosteo(texto + kDosLineas + QStringLiteral("Desea Continuar ?"), titulo))
            return enVencimiento;
        if (preguntoPosteo(QStringLiteral("Desea Actualizar la fecha de vencimiento del Nº de "
                                          "Autorización en el Proveedor ?"),
                           titulo))
            c.actualizoProveedor = true;
    }
    if (c.vencimientoCAI.isValid() && c.vencimientoCAI < c.emision) {
        avisoPosteo(QStringLiteral("La fecha de vencimiento del Nº de Autorización es menor que "
                                   "la fecha de emisión del comprobante."),
                    titulo);
        return enVencimiento;
    }
    if (c.cai.trimmed().isEmpty()) {
        avisoPosteo(QStringLiteral("No se ha ingresado el Nº de Autorización."), titulo);
        return ParadaProveedor{kFichaDatos, QStringLiteral("TXTCAI")};
    }
    // In this country `nroOrden` holds the control code; ActualizoCaiProveedor stores it on the
    // supplier together with the expiry or the authorisation number.
    if (c.fiscal == QLatin1String("C") && c.nroOrden.trimmed().isEmpty()) {
        avisoPosteo(QStringLiteral("No se ha ingresado el Código de Control."), titulo);
        return ParadaProveedor{kFichaDatos, QStringLiteral("TXTNOrden")};
    }
    return std::nullopt;
}

std::optional<ParadaProveedor> controloCai(ComprobanteProveedor &c, const QString &titulo)
{
    // Kinds without amounts carry no authorisation data, so typed remains are cleared here instead
    // of being stored. This comes before the test for a modification, so it reaches modified
    // vouchers too.
    if (!c.tipo.ConImportes()) {
        c.cai.clear();
        c.vencimientoCAI = {};
        c.nroOrden.clear();
        return std::nullopt;
    }
    // A modification keeps the data it was accepted with; the rules by country are for new and
    // applied vouchers.
    if (c.accion == QLatin1String("M"))
        return std::nullopt;
    // An empty country code stands for Argentina. The letter is a condition for Argentina and
    // Paraguay, but not for Bolivia, where vouchers of every letter are checked.
    const QString &pais = DatosGenerales.PAIS;
    const bool letraConCai = esUnoPosteo(c.letra, {"A", "B", "M"});
    if (pais.isEmpty() && letraConCai)
        return controloCaiArgentina(c, titulo);
    if (pais == QLatin1String("P") && letraConCai)
        return controloCaiParaguay(c, titulo);
    if (pais == QLatin1String("B"))
        return controloCaiBolivia(c, titulo);
    return std::nullopt;
}

// The withholding bases and percentages of the tab, when it is offered.
std::optional<ParadaProveedor> controloRetenciones(const ComprobanteProveedor &c,
                                                   const ImportesProveedor &m,
                                                   const QString &titulo)
{
    if (!c.conRetenciones)
        return std::nullopt;
    const auto en = [](const char *campo) {
        return ParadaProveedor{3, QString::fromLatin1(campo)};
    };
    // The result is true when the user declines to continue, so it can close a condition that ends
    // in a stop. It must stay last in that condition: the && then asks the question only when the
    // base really is zero.
    const auto sinBase = [&](const char *retencion) {
        return !preguntoPosteo(QStringLiteral("No se ha ingresado la Base Imponible para la "
                                              "Retención de ") +
                                   QString::fromUtf8(retencion) + QLatin1Char('.') + kDosLineas +
                                   QStringLiteral("Desea Continuar ?."),
                               titulo);
    };
    const auto sinPorcentaje = [&](const char *retencion) {
        avisoPosteo(QStringLiteral("Falta ingresar el Porcentaje para la Retención de ") +
                        QString::fromUtf8(retencion) + QLatin1Char('.'),
                    titulo);
    };
    // Index 0 is for temporary services, 1 and 3 for construction and 2 for cleaning;
    // GrabaMovimiento stores them by the same positions.
    const auto &base = m.basesRetencion;
    const auto &porcentaje = m.porcentajesRetencion;
    if (c.retencionGanancias.isEmpty()) {
        avisoPosteo(QStringLiteral("Falta ingresar el Código de Retención de Ganancias."), titulo);
        return en("COMCodRetGan");
    }
    if (c.retieneServicios == QLatin1String("S") && base[0] == 0 && sinBase("Servicios Eventuales"))
        return en("TXTOtrasRet(0)");
    // A zero base can be accepted by the user, but a base with no percentage cannot: there is no
    // question here, just a stop.
    if (base[0] != 0 && porcentaje[0] == 0) {
        sinPorcentaje("Servicios Eventuales");
        return en("TXTPorcRet(0)");
    }
    if (c.retieneConstruccion == QLatin1String("S")) {
        // Either of the two construction bases is enough to avoid the question. The percentage is
        // required for base 1 alone, and not at all when the company's RG2682 setting is "S".
        if (base[1] + base[3] == 0 && sinBase("Constructoras"))
            return en("TXTOtrasRet(1)");
        if (DatosGenerales.RG2682 != QLatin1String("S") && base[1] != 0 && porcentaje[1] == 0) {
            sinPorcentaje("Constructoras");
            return en("TXTPorcRet(1)");
        }
    }
    if (c.retieneLimpieza == QLatin1String("S") && base[2] == 0 && sinBase("Limpieza"))
        return en("TXTOtrasRet(2)");
    if (base[2] != 0 && porcentaje[2] == 0) {
        sinPorcentaje("Limpieza");
        return en("TXTPorcRet(2)");
    }
    return std::nullopt;
}

// The customs dispatch of an import voucher, when its tab is offered.
std::optional<ParadaProveedor> controloDespacho(const ComprobanteProveedor &c,
                                                const QString &titulo)
{
    if (!c.conDespacho)
        return std::nullopt;
    const auto en = [](const char *campo) {
        return ParadaProveedor{5, QString::fromLatin1(campo)};
    };
    // Without a dispatch number the rest of the tab is not looked at. Letters "E" and "Z" must
    // have one; other letters pass with the tab empty.
    if (c.despacho.trimmed().isEmpty()) {
        if (!esUnoPosteo(c.letra, {"E", "Z"}))
            return std::nullopt;
        avisoPosteo(QStringLiteral("No se ha ingresado información del despacho."), titulo);
        return en("TXTDespacho");
    }
    // Once a dispatch number is typed its other data become compulsory. These stops show no
    // notice: the caller just receives the field to go to.
    if (c.origen.isEmpty())
        return en("COMOrigen");
    if (c.aduana.isEmpty())
        return en("COMAduana");
    if (c.destinacion.isEmpty())
        return en("COMDestinacion");
    if (!c.fechaDespacho.isValid())
        return en("TXTFechaDespacho");
    if (c.anioDespacho.trimmed().isEmpty())
        return en("TXTAnio");
    return std::nullopt;
}

// Pads on the left without cutting: "12" to 4 gives "0012", and "123456" to 4 stays as it is. An
// empty text becomes all zeros, which is how ControloComprobante recognises a number that was not
// typed.
QString ceros(const QString &texto, int largo)
{
    const QString t = texto.trimmed();
    return t.size() >= largo ? t : QString(largo - t.size(), QLatin1Char('0')) + t;
}

// Pass `mostrar` as false inside a transaction, where a message box would keep locks held while
// the user reads it; the callers there repeat the call with the message once the transaction has
// ended.
bool duplicadoPosteo(const ComprobanteProveedor &c, bool mostrar = true)
{
    return RutinasDorsel::ControloNumeroDuplicado(
        QStringLiteral("P"), c.proveedor, c.Interno(), c.codigo, c.aplicado, c.codigoAplicado,
        QString(), QDate(), c.letra, c.tipo.tipo, mostrar, DatosGenerales.PAIS);
}

// The numbering row the internal number of a new voucher is drawn from.
QString claveNumeracion(const ComprobanteProveedor &c)
{
    // Code "10", branch "0001" and letter "A" give "SI091100001A". The key depends on the branch,
    // so the voucher's number must be set before this is called.
    return QStringLiteral("SI091") + c.codigo + c.numeroS + c.letra;
}

QString numeroALeer(const QString &interno)
{
    return RutinasDorsel::FormateoNumeroComprobante(interno, DatosGenerales.PAIS);
}

// The pending row found gone (taken up and given back by another window): the user is told and
// the voucher lets its number go, so that the next Accept asks a new one. Told after the
// transaction that found it has ended.
void pendienteDesaparecido(ComprobanteProveedor &c, const QString &titulo)
{
    if (!c.pendiente || !c.pendiente->PorOtroPuesto())
        return;
    // The number is read from the pending row, so the notice has to come before the row is let go
    // and reset below.
    avisoPosteo(QStringLiteral("El número ") + numeroALeer(c.pendiente->Leido().numero) +
                    QStringLiteral(" que reservaba el comprobante fue liberado por otra ventana: "
                                   "al aceptar se pedirá un número nuevo."),
                titulo);
    c.pendiente->Suelto();
    c.pendiente.reset();
    c.numeroS.clear();
    c.numero.clear();
}

// A number whose counter has moved on cannot go back: the user is told of the gap it leaves.
void avisoNumeroNoDevuelto(const QString &numero, const QString &titulo)
{
    avisoPosteo(QStringLiteral("El número ") + numeroALeer(numero) +
                    QStringLiteral(" no pudo devolverse a su numeración porque ya se numeraron "
                                   "otros comprobantes: queda sin usar."),
                titulo);
}

// An invalid date becomes a null that still carries the date type, so it is bound as an empty date
// column and not as a value of unknown type.
QVariant fechaONula(const QDate &fecha)
{
    return fecha.isValid() ? QVariant(fecha) : QVariant(QMetaType(QMetaType::QDate));
}

QVariant textoONulo(const QString &texto)
{
    return texto.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(texto);
}

// The order note a voucher of installation ZALK names (in `obra`, zero-filled here): it must
// exist, be approved, not be due before the voucher and be in its currency, and its balance
// must bear the voucher's net amount (a modification's stored amount counted back first).
std::optional<ParadaProveedor> controloNotaPedido(ComprobanteProveedor &c,
                                                  const ImportesProveedor &importes,
                                                  const QString &titulo)
{
    if (!c.tipo.ConImportes()) {
        c.obra.clear();
        return std::nullopt;
    }
    // The padded number is left in the voucher: the posting stores it in XFILLER, and
    // ActualizoSaldoNotaPedido finds the order note by that column.
    c.obra = ceros(c.obra, 8);
    const ParadaProveedor enObra{kFichaDatos, QStringLiteral("TXTObra")};
    Recordset rst;
    if (RutinasBaseDatos::LeoEnGrabacion(
            rst,
            QStringLiteral("SELECT FECHAVENCIMIENTO,ESTADO,MONEDAORIG,SALDO FROM NOTAPEDIDO "
                           "WHERE PROVEEDOR=? AND NUMERO=?"),
            {c.proveedor, c.obra}, cnPosteo(), titulo) <= 0) {
        avisoPosteo(QStringLiteral("No existe la nota de pedido del proveedor."), titulo);
        return enObra;
    }
    // A note with no due date has no limit, and a voucher issued on the due date itself is still
    // accepted.
    const QDate vence = rst.Fields(QStringLiteral("FECHAVENCIMIENTO")).toDate();
    if (vence.isValid() && c.emision > vence) {
        avisoPosteo(QStringLiteral("La fecha de emisión del comprobante es mayor a la fecha de "
                                   "vencimiento de la nota de pedido."),
                    titulo);
        return enObra;
    }
    if (rst.Texto(QStringLiteral("ESTADO")).trimmed() != QLatin1String("A")) {
        avisoPosteo(QStringLiteral("La nota de pedido no está aprobada."), titulo);
        return enObra;
    }
    if (rst.Texto(QStringLiteral("MONEDAORIG")).trimmed() != c.monedaOrigen) {
        avisoPosteo(QStringLiteral("La moneda de origen de la nota de pedido no coincide con la "
                                   "del comprobante que se esta ingresando o modificando."),
                    titulo);
        return enObra;
    }
    const bool extranjera = c.monedaOrigen == QLatin1String("E");
    // The check works in one currency, the voucher's own, which the comparison above has just
    // matched with the note's.
    const auto &m = extranjera ? importes.me : importes.ml;
    double saldo = rst.Fields(QStringLiteral("SALDO")).toDouble() -
                   (m[kGravado] + m[kNoGravado] + m[kInternos] + m[kPercepcionIva]) * c.tipo.signo;
    // The note's balance already has the stored voucher taken from it. With a balance of 1000, a
    // new amount of 300 and a stored one of 250, both with sign 1, the result is 1000 - 300 + 250
    // = 950.
    if (!c.Nuevo()) {
        ClsCtaprocomp guardado;
        guardado.setConexionActiva(cnPosteo());
        if (guardado.Leer(c.proveedor, c.Interno(), c.codigo)) {
            const QString sufijo = extranjera ? QStringLiteral("ME") : QStringLiteral("ML");
            double antes = 0;
            for (const char *columna : {"GRAVT1", "NOGRAVT1", "GRAVT2", "NOGRAVT2"})
                antes += guardado.Propiedad(QLatin1String(columna) + sufijo).toDouble();
            saldo += antes * guardado.Signo();
        }
    }
    // Rounded before the comparison, so that a residue such as -0.0000001 left by the sums does
    // not refuse a voucher that uses up the balance exactly.
    if (RedondeoDecimales(saldo, qint16(extranjera ? 2 : DatosGenerales.DecimalImporte)) < 0) {
        avisoPosteo(QStringLiteral("El SALDO de la nota de pedido quedaria en negativo con este "
                                   "movimiento."),
                    titulo);
        return enObra;
    }
    return std::nullopt;
}

// The legend lines of the first copy of the voucher's print format that prints a legend
// (position 16 "S"): positions 19-20, or 46-47 for letter "B"; nothing when no copy prints one.
std::optional<int> lineasDeLeyenda(const ComprobanteProveedor &c)
{
    // The keys share a prefix made of the type and the print format, and the wildcard brings one
    // row per copy. They are read in key order, so the first copy that prints a legend decides.
    Recordset rst;
    if (RutinasBaseDatos::LeoEnGrabacion(
            rst,
            QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE LIKE ? ORDER BY CLAVE"),
            QVariantList{QString(QStringLiteral("SI141") + c.tipo.tipo + c.tipo.formato.trimmed() +
                                 cnPosteo().WildCard)},
            cnPosteo(), QStringLiteral("Leyenda")) <= 0)
        return std::nullopt;
    for (; !rst.Eof(); rst.MoveNext()) {
        // The text is padded to 100 characters so that the fixed positions exist even when the
        // stored value is short. A blank count converts to 0, which is still a value: Posteo then
        // opens the legend dialog with zero lines, whereas no value at all skips it.
        const QString f = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100, QLatin1Char(' '));
        if (f.mid(15, 1) == QLatin1String("S"))
            return f.mid(c.letra == QLatin1String("B") ? 45 : 18, 2).trimmed().toInt();
    }
    return std::nullopt;
}

// What the voucher keeps in XFILLER by installation; nothing for the installations that keep
// nothing there, whose stored text a modification leaves as it is.
std::optional<QString> xfillerPosteo(const ComprobanteProveedor &c)
{
    // An empty text and no value differ here: the empty one overwrites the stored column, as for
    // KOSP, while no value makes GrabaMovimiento leave the column alone.
    const QString &nmod = DatosGenerales.NMOD;
    if (esUnoPosteo(nmod, {"GUXO", "TUGA", "LOFZ", "ZALK", "WELO"}))
        return c.obra.trimmed().toUpper();
    if (nmod == QLatin1String("FUSK"))
        return c.obra.trimmed();
    // Two fixed fields of six characters each, cut or padded: "AB" and "XYZ" are stored as "AB",
    // four spaces, "XYZ" and three spaces.
    if (nmod == QLatin1String("BOMU"))
        return c.obra.left(6).leftJustified(6) + c.destinatario.left(6).leftJustified(6);
    if (nmod == QLatin1String("KOSP"))
        return QString();
    return std::nullopt;
}

// The pending balances of the supplier's ledger row of the key given (party, head and its code,
// application and its code), 0 when there is none, read as a posting reads between its writes:
// false when the read failed (a deadlock among the causes), for the posting to roll back and be
// made again instead of ending the program.
bool leoSaldosCtapro(const QStringList &clave, double &saldoML, double &saldoME)
{
    // Zeroed first, so a ledger row that does not exist gives 0 with a true result. The result
    // comes from the connection's error state and not from the number of rows, which keeps "no
    // row" apart from "read failed".
    saldoML = saldoME = 0;
    QVariantList valores;
    for (const QString &k : clave)
        valores << RutinasBaseDatos::ValorTexto(k);
    Recordset rst;
    if (RutinasBaseDatos::LeoEnGrabacion(
            rst,
            QStringLiteral("SELECT SALDOML,SALDOME FROM CTAPRO WHERE PROVEEDOR=? AND CABEZA=? AND "
                           "CODCABEZA=? AND APLICADO=? AND CODAPLICAD=?"),
            valores, cnPosteo(), QStringLiteral("Cuenta Corriente")) > 0) {
        saldoML = rst.Fields(QStringLiteral("SALDOML")).toDouble();
        saldoME = rst.Fields(QStringLiteral("SALDOME")).toDouble();
    }
    return !cnPosteo().Fallo();
}

} // namespace

// Runs the checks in a fixed order and returns the first stop, or nothing when the voucher may be
// posted. The order matters where one step prepares another: amounts are checked before the entry
// built on them, and the real number is padded before it is tested for zeros and duplicates. Some
// stops come from a refused question, so they say nothing wrong about the field they name.
std::optional<ParadaProveedor> ControloComprobante(ComprobanteProveedor &c,
                                                   const ImportesProveedor &importes,
                                                   const AsientoProveedor &asiento,
                                                   const QString &titulo)
{
    const auto decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    // Each currency's rates are checked with its own rounding: the company's decimals for the
    // local one, two for the foreign one.
    if (!RutinasDorsel::ControloIvaTasas(importes.tasasML, decimales.DecimalImporte,
                                         QStringLiteral("I.V.A."), QStringLiteral("Neto Gravado")))
        return ParadaProveedor{kFichaLocal, QStringLiteral("TDBTasasML")};
    if (!RutinasDorsel::ControloIvaTasas(importes.tasasME, 2, QStringLiteral("I.V.A."),
                                         QStringLiteral("Neto Gravado")))
        return ParadaProveedor{kFichaExtranjera, QStringLiteral("TDBTasasME")};

    const double totalML = importes.ml[kTotal];
    const double totalME = importes.me[kTotal];
    const bool origenLocal = c.monedaOrigen == QLatin1String("L");
    // With no exchange rate the total in the other currency cannot be worked out, so it has to be
    // zero. Taking this case apart also keeps the division below from dividing by zero.
    if (importes.cotizacion == 0) {
        if (totalME != 0 && origenLocal) {
            avisoPosteo(QStringLiteral("Los Importes en Moneda Extranjera deben ser Cero porque "
                                       "la Cotización es Cero y la Moneda de Origen es Local."),
                        titulo);
            return ParadaProveedor{kFichaExtranjera, QStringLiteral("TDBTasasME")};
        }
        if (totalML != 0 && !origenLocal) {
            avisoPosteo(QStringLiteral("Los Importes en Moneda Local deben ser Cero porque la "
                                       "Cotización es Cero y la Moneda de Origen es Extranjera."),
                        titulo);
            return ParadaProveedor{kFichaLocal, QStringLiteral("TDBTasasML")};
        }
    } else {
        // The difference is measured in foreign currency and up to one unit is tolerated. A local
        // total of 100000 at 950 gives 105.2632: against 105.26 the difference rounds to 0 and
        // passes, against 103 it is 2.26 and the user is asked.
        const double diferencia =
            RedondeoDecimales(RedondeoDecimales(totalML / importes.cotizacion, 4) - totalME, 2);
        if (std::abs(diferencia) > 1) {
            const bool sigo = preguntoPosteo(
                QStringLiteral("El Total del Comprobante en Moneda Local no coincide con el "
                               "Total del Comprobante en Moneda Extranjera por la Cotización. "
                               "Haga Click sobre el botón Recalcular o Corrija los Importes "
                               "Manualmente.") +
                    kDosLineas + QStringLiteral("Desea Continuar sin Modificar los Importes ?."),
                titulo);
            if (!sigo) {
                avisoPosteo(QStringLiteral("El Total del Comprobate en Moneda Local no coincide "
                                           "con el Total del Comprobate en Moneda Extranjera por "
                                           "la Cotización. Haga Click sobre el botón "
                                           "Recalcular."),
                            titulo);
                // The stop lands on the recalculate button of the currency that is not the
                // voucher's own, since that is the side to be derived again.
                return origenLocal
                           ? ParadaProveedor{kFichaExtranjera, QStringLiteral("CMDRecalculoME")}
                           : ParadaProveedor{kFichaLocal, QStringLiteral("CMDRecalculoML")};
            }
        }
    }

    const ParadaProveedor enContable{kFichaDatos, QStringLiteral("TXTFecContabilizacion")};
    // Applies to new vouchers only; a modification may keep a posting date earlier than its issue
    // date.
    if (c.Nuevo() && c.contable < c.emision) {
        avisoPosteo(QStringLiteral("La Fecha de Contabilización es menor que la de Emisión."),
                    titulo);
        return enContable;
    }
    // A supplier with a disabling date still accepts vouchers posted up to and including that day.
    // The posting date decides here, not the issue date.
    if (c.inhabilitado.isValid() && c.contable > c.inhabilitado) {
        avisoPosteo(QStringLiteral("Proveedor Inhabilitado, la fecha de inhabilitación es "
                                   "inferior a la fecha de contabilizacion del comprobante."),
                    titulo, Icono::Critico);
        return enContable;
    }
    if (!RutinasDorsel::ControloFechaEmision(c.contable, false, true, false, false, true))
        return enContable;
    if (c.vencimiento.isValid() && c.vencimiento < c.emision) {
        avisoPosteo(QStringLiteral("La Fecha de Vencimiento es Menor a la de Emisión."), titulo);
        return ParadaProveedor{kFichaDatos, QStringLiteral("TXTFecVencimiento")};
    }
    // This stop and the next show no notice; the caller just gets the field left empty.
    if (c.conOperacion && c.operacion.isEmpty())
        return ParadaProveedor{kFichaDatos, QStringLiteral("COMOperacion")};
    if (c.conClasificacion && c.clasificacion.isEmpty())
        return ParadaProveedor{kFichaDatos, QStringLiteral("COMClasificacion")};
    if (c.tipo.tipo == QLatin1String("CP") && c.fiscal == QLatin1String("L")) {
        avisoPosteo(
            QStringLiteral("Las Notas de Crédito NO pueden ser Comprobantes de Liquidación."),
            titulo);
        return ParadaProveedor{kFichaDatos, QStringLiteral("COMFiscal")};
    }
    // Letter "M" brings a reminder that the withholding code depends on the amount. Cancelling it
    // leads to that code's field on tab 3; accepting goes on with the checks.
    if (c.tipo.ConImportes() && DatosGenerales.PAIS.trimmed().isEmpty() &&
        c.letra == QLatin1String("M") &&
        Dialogos::MsgBox(QStringLiteral("Recuerde que el Código de Retención de Ganancias "
                                        "dependera del importe del comprobante."),
                         Icono::Informacion, titulo,
                         Dialogos::Botones::AceptarCancelar) != Dialogos::Respuesta::Aceptar)
        return ParadaProveedor{3, QStringLiteral("COMCodRetGan")};
    if (DatosGenerales.NMOD == QLatin1String("PELN") &&
        !Modificaciones::ValidoContrato(c.referencia.trimmed(), true))
        return ParadaProveedor{kFichaDatos, QStringLiteral("TXTReferencia")};
    // This step can change the voucher as well as refuse it: it may clear or complete the
    // authorisation data and mark the supplier for updating.
    if (auto parada = controloCai(c, titulo))
        return parada;

    if (auto parada = controloRetenciones(c, importes, titulo))
        return parada;
    // The entry is compared with the amounts after those have passed their own checks, so a stop
    // here points to the allocations tab.
    if (!AsientoCheck(asiento, c.tipo, importes, titulo))
        return ParadaProveedor{kFichaImputaciones, QStringLiteral("TDBImputaciones")};
    // Asked when both currencies are zero. Refusing returns a stop that names no field, which is
    // still a stop for the caller, unlike an empty result.
    if (totalML == 0 && totalME == 0 &&
        !preguntoPosteo(QStringLiteral("El Total del Comprobante es cero.") + kDosLineas +
                            QStringLiteral("Desea Continuar ?."),
                        titulo))
        return ParadaProveedor{};

    if (auto parada = controloDespacho(c, titulo))
        return parada;
    // Padded before the tests below and left that way in the voucher: branch "1" and number "123"
    // become "0001" and "00000123".
    c.nroRealS = ceros(c.nroRealS, 4);
    c.nroReal = ceros(c.nroReal, 8);
    // An empty number was padded to "00000000": eight zeros in eight characters, so it is refused.
    // Types that do not go to the VAT book may have a number of zeros.
    if (c.tipo.libroIva == QLatin1String("S") &&
        c.nroReal.count(QLatin1Char('0')) == c.nroReal.size()) {
        avisoPosteo(QStringLiteral("El Número de Comprobante es erroneo."), titulo);
        return ParadaProveedor{kFichaDatos, QStringLiteral("TXTNroReal")};
    }
    // A modification would find its own stored number, so the search is made for new vouchers
    // alone.
    if (c.Nuevo() && RutinasDorsel::ControloNumeroRealDuplicado(c.proveedor, c.NroReal(),
                                                                c.tipo.tipoOriginal, c.letra, true))
        return ParadaProveedor{kFichaDatos, QStringLiteral("TXTNroRealS")};
    // A code whose print format has no copies would be numbered and stored unprinted.
    if (c.Nuevo() && c.Interno().trimmed().isEmpty() && !NumeraConCopias(c, titulo))
        return ParadaProveedor{-1, QStringLiteral("COMCodMov")};
    // Applies to the installations that use `obra` as a film number; for the others the call
    // returns true at once.
    if (!ControloPelicula(c.obra, titulo))
        return ParadaProveedor{};
    // Left for the end because it reads the database and needs the final amounts. It returns its
    // own result, so a check added after it would be skipped in this installation.
    if (DatosGenerales.NMOD == QLatin1String("ZALK"))
        return controloNotaPedido(c, importes, titulo);
    return std::nullopt;
}

bool ControloPelicula(const QString &obra, const QString &titulo)
{
    if (!esUnoPosteo(DatosGenerales.NMOD, {"GUXO", "WELO"}))
        return true;
    // The search uses the first eight characters in upper case, so " abc123456 " is looked up as
    // "ABC12345".
    const QString pelicula = obra.trimmed().toUpper().left(8);
    if (Modificaciones::ExisteNumeracionPelicula(pelicula))
        return true;
    avisoPosteo(QStringLiteral("No existe numeración predefinida para la película ") + pelicula,
                titulo);
    return false;
}

// Returns whether the receptions are to be updated. The caller's choice comes back unchanged when
// there is nothing to ask; the question can turn a true into a false, but not the other way round.
bool ConfirmoRecepciones(const ComprobanteProveedor &c, const std::vector<ItemRecibido> &items,
                         bool actualizaRecepciones, const QString &titulo)
{
    if (!actualizaRecepciones || DatosGenerales.NMOD == QLatin1String("QELM") ||
        c.tipo.mercaderia.trimmed().isEmpty() || items.empty())
        return actualizaRecepciones;
    // The month of its year: December of another year is another month.
    const QDate recepcion = items.front().item->FECEMISION();
    // The first item speaks for all of them. Items received on 30 April against a voucher posted
    // on 2 May raise the question, although only two days lie between them.
    if (recepcion.year() == c.contable.year() && recepcion.month() == c.contable.month())
        return true;
    return preguntoPosteo(
        QStringLiteral("El mes de la fecha de los ítems recibidos no coincide con el mes de la "
                       "fecha de contabilización del comprobante del proveedor. Desea actualizar "
                       "los precios de la recepción y recalcular el Precio Promedio Ponderado ?"),
        titulo);
}

namespace {

// Whether the voucher is a payment applied to a voucher, which may bring an exchange note.
bool conDiferencia(const ComprobanteProveedor &c)
{
    return c.accion == QLatin1String("A") && c.tipo.tipo == QLatin1String("OP") &&
           c.aplicado != kSinAplicar;
}

// A new voucher's ledger row by its key: its own head, or the row under the head it applies to.
void claveNueva(ClsCtapro &l, const ComprobanteProveedor &c)
{
    // An applied voucher is stored under the head it applies to, and its own pending balances are
    // set to zero because the head's row carries them. A voucher on its own becomes a head,
    // recognised by kSinAplicar in APLICADO. leoSaldosCtapro and Posteo rebuild these same two key
    // forms, so a change here must reach them too.
    const QString interno = c.Interno();
    if (c.aplicado != kSinAplicar) {
        l.setCabeza(c.aplicado);
        l.setCODCABEZA(c.codigoAplicado);
        l.setAPLICADO(interno);
        l.setCODAPLICAD(c.codigo);
        l.setSALDOML(0);
        l.setSALDOME(0);
    } else {
        l.setCabeza(interno);
        l.setCODCABEZA(c.codigo);
        l.setAPLICADO(kSinAplicar);
        l.setCODAPLICAD(c.codigo);
    }
    // The voucher's own number goes here in both forms, which lets LeerPorInterno and
    // ActualizoFechaContable find the row without knowing its head.
    l.setNROINTERNO(interno);
}

// The ledger row's columns the voucher gives.
void llenoLibro(ClsCtapro &l, const ComprobanteProveedor &c, const ImportesProveedor &importes)
{
    // Shared by preguntoDiferencia and GrabaMovimiento, so the exchange question is put on a row
    // filled in the same way as the one later posted.
    l.setProveedor(c.proveedor);
    l.setNroReal(c.NroReal());
    l.setCONDCOMPRA(c.condicion);
    l.setFECCONTAB(c.contable);
    l.setFECEMISION(c.emision);
    l.setFECVENC(c.vencimiento);
    l.setCotizacion(importes.cotizacion);
    l.setRAZSOCIAL(c.razonSocial);
    l.setSigno(c.tipo.signo);
    l.setSIGNOSALDO(c.saldoCero ? 0 : 1);
    l.setTOTALML(importes.ml[kTotal]);
    l.setTOTALME(importes.me[kTotal]);
    l.setREFERENCIA(c.referencia);
    l.setLetra(c.letra);
    l.setMONEDAORIG(c.monedaOrigen);
}

// The question of the exchange note a new payment applied to a voucher will write, asked
// before the posting opens its transaction on the head's balances as they stand.
RutinasSarvel::RespuestasDiferencia preguntoDiferencia(const ComprobanteProveedor &c,
                                                       const ImportesProveedor &importes)
{
    // Returned as created, with no question put, when the voucher is not a new payment applied to
    // another one or when the head's balances could not be read.
    RutinasSarvel::RespuestasDiferencia respuestas;
    double saldoML = 0, saldoME = 0;
    if (!c.Nuevo() || !conDiferencia(c) ||
        !leoSaldosCtapro({c.proveedor, c.aplicado, c.codigoAplicado, kSinAplicar, c.codigoAplicado},
                         saldoML, saldoME))
        return respuestas;
    // This row is built in memory to put the question and is not saved; the posting builds its
    // own.
    ClsCtapro l;
    l.setConexionActiva(cnPosteo());
    claveNueva(l, c);
    llenoLibro(l, c, importes);
    respuestas.Pregunto(QStringLiteral("P"), l, saldoML, saldoME);
    return respuestas;
}

} // namespace

// Writes the voucher, its ledger row, its rates and perceptions, the audit line and the exchange
// note, stopping at the first failure. It opens no transaction of its own, so the caller must hold
// one: a false can come after some of the rows are already written, and they have to be rolled
// back.
bool GrabaMovimiento(const ComprobanteProveedor &c, const ImportesProveedor &importes,
                     const OpcionesMovimiento &opciones)
{
    clsConexion &cn = cnPosteo();
    const QString interno = c.Interno();
    const bool aplicado = c.aplicado != kSinAplicar;
    const int signoSaldo = c.saldoCero ? 0 : 1;
    const std::optional<QString> xfiller = xfillerPosteo(c);

    ClsCtaprocomp k;
    k.setConexionActiva(cn);
    const bool notaPedido = DatosGenerales.NMOD == QLatin1String("ZALK");
    if (!c.Nuevo()) {
        if (!k.Leer(c.proveedor, interno, c.codigo, true))
            return false;
        // The order note gets back what the voucher as stored took from it.
        if (notaPedido && !ActualizoSaldoNotaPedido(k, true))
            return false;
        // Must follow the order note's give-back, which works from the stored amounts just read
        // into this record.
        if (c.comprobanteLeido)
            k.VuelvoA(*c.comprobanteLeido);
    }
    k.setProveedor(c.proveedor);
    k.setNROINTERNO(interno);
    k.setCODIGO(c.codigo);
    k.setNroReal(c.NroReal());
    k.setCONDCOMPRA(c.condicion);
    k.setLetra(c.letra);
    k.setMONEDAIMP(c.monedaImpresion);
    k.setMONEDAORIG(c.monedaOrigen);
    k.setFECCONTAB(c.contable);
    k.setFECEMISION(c.emision);
    k.setFECVENC(c.vencimiento);
    k.setCotizacion(importes.cotizacion);
    k.setRAZSOCIAL(c.razonSocial);
    k.setCuit(c.cuit);
    k.setSigno(c.tipo.signo);
    k.setSIGNOSALDO(signoSaldo);
    k.setORDENCPRA(c.ordenCompraS + c.ordenCompra);
    k.setREMITO(c.remitoS + c.remito);
    k.setREFERENCIA(c.referencia);
    k.setConcepto(c.concepto);
    // The index pairs each column name with its amount in both currencies, so the order of
    // kColumnasImporte and that of the amounts must stay the same; kBonificacion is the last one
    // stored this way.
    for (int i = 0; i <= kBonificacion; ++i) {
        const QString columna = QString::fromLatin1(kColumnasImporte[i]);
        k.setPropiedad(columna + QStringLiteral("ML"), importes.ml[i]);
        k.setPropiedad(columna + QStringLiteral("ME"), importes.me[i]);
    }
    // Same positions as in controloRetenciones. Base 3 is the second construction base and has no
    // percentage stored for it.
    k.setRETSERVPOR(float(importes.porcentajesRetencion[0]));
    k.setRETSERV(importes.basesRetencion[0]);
    k.setRETCONSPOR(float(importes.porcentajesRetencion[1]));
    k.setRETCONS(importes.basesRetencion[1]);
    k.setRETCONSARQ(importes.basesRetencion[3]);
    k.setRETLIMPPOR(float(importes.porcentajesRetencion[2]));
    k.setRETLIMP(importes.basesRetencion[2]);
    k.setCODRETGAN(c.retencionGanancias);
    k.setOPERACION(c.operacion);
    k.setCLASIFICACION(c.clasificacion);
    k.setCai(c.cai);
    // An invalid expiry is not assigned, so the column keeps the value the record already has.
    if (c.vencimientoCAI.isValid())
        k.setVTOCAI(c.vencimientoCAI);
    k.setNROORDEN(c.nroOrden);
    k.setFISCAL(c.fiscal);
    k.setHojas(c.hojas);
    // The dispatch columns go together: with no dispatch number none of them is touched.
    if (!c.despacho.trimmed().isEmpty()) {
        k.setDESPACHO(c.despacho);
        k.setOrigen(c.origen);
        k.setADUANA(c.aduana);
        k.setFECHADESP(c.fechaDespacho);
        k.setANIODESP(c.anioDespacho);
        k.setDESTINACION(c.destinacion);
        k.setIMPADUANERA(c.impAduanera);
    }
    if (DatosGenerales.NMOD == QLatin1String("SOVU")) {
        k.setFILLERX1L(importes.ml[kExtra1]);
        k.setFILLERX2L(importes.ml[kExtra2]);
        k.setFILLERX1E(importes.me[kExtra1]);
        k.setFILLERX2E(importes.me[kExtra2]);
    }
    // No value means that this installation keeps nothing here, and the text read from the stored
    // voucher survives the modification.
    if (xfiller)
        k.setXFILLER(*xfiller);
    if (DatosGenerales.NMOD == QLatin1String("YELB"))
        k.setFECDEVENG(c.devengamiento);
    if (opciones.comentario)
        k.setPropiedad(QStringLiteral("COMENTARIO"), *opciones.comentario);
    const QString opcion = c.Nuevo() ? QStringLiteral("I") : QStringLiteral("U");
    // With the give-back made earlier, a modification moves the order note by the difference: a
    // stored net of 250 is returned and a new one of 300 taken, so the balance falls by 50.
    const auto graboComprobante = [&] {
        return k.Grabar(opcion) && (!notaPedido || ActualizoSaldoNotaPedido(k, false));
    };
    // `cuentaPrimero` chooses which row is saved first, the voucher or the ledger; the voucher is
    // saved here or after the ledger row below, once in either case.
    if (!opciones.cuentaPrimero && !graboComprobante())
        return false;

    ClsCtapro l;
    l.setConexionActiva(cn);
    double saldoML = 0, saldoME = 0;
    if (c.Nuevo()) {
        // The head's pending balances before this application, for the exchange note.
        if (aplicado && !leoSaldosCtapro({c.proveedor, c.aplicado, c.codigoAplicado, kSinAplicar,
                                          c.codigoAplicado},
                                         saldoML, saldoME))
            return false;
        // The key is set for new vouchers alone; a modified row keeps the head and the application
        // it was read with.
        claveNueva(l, c);
    } else if (!l.LeerPorInterno(c.proveedor, interno, c.codigo, true)) {
        return false;
    }
    llenoLibro(l, c, importes);
    // Copied from the voucher's record and not from the new value, so that the ledger also gets
    // the stored text when the installation gives none.
    l.setXFILLER(k.XFILLER());
    // Taken after the row is filled and before it is saved; the text goes to the audit line
    // further down. A new voucher has no earlier state to compare.
    const QString diferencias = c.Nuevo() ? QString() : l.Diferencias();
    if (!l.Grabar(opcion) || (opciones.cuentaPrimero && !graboComprobante()))
        return false;
    if (!RutinasDorsel::GraboTasasComprobante(QStringLiteral("P"), c.proveedor, interno, c.codigo,
                                              importes.tasasML, importes.tasasME, QString()) ||
        !RutinasDorsel::GraboPercepcionesComprobante(QStringLiteral("P"), c.proveedor, interno,
                                                     c.codigo, importes.percepciones))
        return false;
    // The audit identifies the row by its whole ledger key: supplier, head and its code,
    // application and its code.
    const QString clave =
        l.Proveedor() + l.Cabeza() + l.CODCABEZA() + l.APLICADO() + l.CODAPLICAD();
    if (opciones.auditoria)
        RutinasSarvel::GraboAuditoria(QStringLiteral("CP"),
                                      c.Nuevo() ? QStringLiteral("N") : c.accion, clave,
                                      diferencias, QStringLiteral("CTAPRO"));
    // Comes last because the note starts from the ledger row just saved. The balances passed are
    // those of the head before this payment, read above, and the answers were given before the
    // transaction, so nothing is asked here.
    if (conDiferencia(c)) {
        int decision = RutinasSarvel::DecisionDiferencia::kSinDecidir;
        QString letra;
        double notaML = 0, notaME = 0;
        return RutinasSarvel::GeneroDiferenciaCambio(decision, QStringLiteral("P"), l, letra,
                                                     saldoML, saldoME, notaML, notaME,
                                                     opciones.respuestas);
    }
    return true;
}

// Looks for the goods voucher in two steps: first by its exact key, with the real number, the
// letter and the date; then by the supplier and the number noted on the goods voucher, taking the
// latest. With no match the key comes back unfilled, with an invalid date.
ClaveItems BuscoClaveItems(const QString &proveedor, const QString &nroReal, const QString &codigo,
                           const QString &letra, const QDate &fecha)
{
    ClaveItems clave;
    clsConexion &cn = *ConexionGestion;
    const auto leo = [&](const QString &sentencia, const QVariantList &valores) {
        Recordset rst;
        // A read that fails and one that finds nothing both give false, so the second search is
        // tried after either.
        if (!cn.OpenRecordset(sentencia, valores, rst, cn.TipoDeCursor, cn.UbicacionCursor) ||
            rst.Eof())
            return false;
        clave.numero = rst.Texto(QStringLiteral("NROCOMP")).trimmed();
        clave.letra = rst.Texto(QStringLiteral("LETRA")).trimmed();
        clave.fecha = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        return true;
    };
    if (!leo(QStringLiteral("SELECT FECEMISION,NROCOMP,LETRA FROM ITCABEZA WHERE FECEMISION=? "
                            "AND CODMOV=? AND NROCOMP=? AND LETRA=?"),
             {fecha, codigo, nroReal, letra}))
        leo(QStringLiteral("SELECT FECEMISION,NROCOMP,LETRA FROM ITCABEZA WHERE CLIENTE=? AND "
                           "CODMOV=? AND NROCOMPROV=? ORDER BY FECEMISION DESC,CODMOV,NROCOMP,"
                           "LETRA"),
            {proveedor, codigo, nroReal});
    return clave;
}

bool CorrijoITCabeza(const ComprobanteProveedor &c)
{
    // Needed after a modification alone, since a changed real number or reference would leave the
    // goods voucher pointing to the old one. With an invalid date there is no goods voucher to
    // correct, and that counts as success.
    if (c.accion != QLatin1String("M") || c.tipo.mercaderia.trimmed().isEmpty() ||
        !c.items.fecha.isValid())
        return true;
    // The goods voucher's reference holds 8 characters.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE ITCABEZA SET NROCOMPROV=?,NROREF=? WHERE FECEMISION=? AND "
                       "CODMOV=? AND NROCOMP=? AND LETRA=?"),
        {c.NroReal(), c.referencia.trimmed().left(8), c.items.fecha, c.codigo, c.items.numero,
         c.items.letra},
        cnPosteo(), QStringLiteral("Actualiza Items Cabeza"));
}

// Works from the values the record holds at the moment of the call: GrabaMovimiento calls it to
// give back before it changes the record, and to take once the new values are saved.
bool ActualizoSaldoNotaPedido(const ClsCtaprocomp &k, bool devuelvo)
{
    const bool extranjera = k.MONEDAORIG() == QLatin1String("E");
    const int decimales = extranjera ? 2 : DatosGenerales.DecimalImporte;
    const QString m = extranjera ? QStringLiteral("ME") : QStringLiteral("ML");
    const double neto = k.Propiedad(QStringLiteral("GRAVT1") + m).toDouble() +
                        k.Propiedad(QStringLiteral("NOGRAVT1") + m).toDouble();
    // The amount is subtracted in the statement, so giving back needs it negative: a net of 250
    // with sign 1 gives -250 and the balance rises by 250; taking gives 250 and the balance falls.
    // A voucher of sign -1 does the reverse.
    const double importe =
        RedondeoDecimales(neto * (devuelvo ? -k.Signo() : k.Signo()), qint16(decimales));
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE NOTAPEDIDO SET SALDO=ROUND(SALDO-?,") + QString::number(decimales) +
            QStringLiteral(") WHERE PROVEEDOR=? AND NUMERO=?"),
        {importe, k.Proveedor(), k.Propiedad(QStringLiteral("XFILLER")).toString().trimmed()},
        cnPosteo(), QStringLiteral("Saldo Nota Pedido"));
}

// Updates the supplier's authorisation data from a new voucher, by the rules of each country.
// Having nothing to update returns true, since a false would undo the whole posting.
bool ActualizoCaiProveedor(const ComprobanteProveedor &c)
{
    if (!c.Nuevo() || !c.tipo.ConImportes() || c.proveedor.startsWith(QLatin1String("99")))
        return true;
    clsConexion &cn = cnPosteo();
    const QString titulo = QStringLiteral("Actualiza Proveedor");
    const QString &pais = DatosGenerales.PAIS;
    const bool letraConCai = esUnoPosteo(c.letra, {"A", "B", "M"});
    const bool caiVoucher = !c.cai.trimmed().isEmpty();
    const bool caiProveedor = !c.caiProveedor.trimmed().isEmpty();
    // `conOrden` also stores the control code, for Bolivia. The text and the number of values are
    // chosen by the same flag and must stay matched.
    const auto vencimiento = [&](bool conOrden) {
        return RutinasBaseDatos::EjecutoSentencia(
            conOrden ? QStringLiteral("UPDATE PROVEEDO SET VTOCAI=?,NROORDEN=? WHERE NUMERO=?")
                     : QStringLiteral("UPDATE PROVEEDO SET VTOCAI=? WHERE NUMERO=?"),
            conOrden
                ? QVariantList{fechaONula(c.vencimientoCAI), textoONulo(c.nroOrden), c.proveedor}
                : QVariantList{fechaONula(c.vencimientoCAI), c.proveedor},
            cn, titulo);
    };
    const auto codigo = [&](bool conOrden) {
        return RutinasBaseDatos::EjecutoSentencia(
            conOrden ? QStringLiteral("UPDATE PROVEEDO SET CAI=?,NROORDEN=? WHERE NUMERO=?")
                     : QStringLiteral("UPDATE PROVEEDO SET CAI=? WHERE NUMERO=?"),
            conOrden ? QVariantList{textoONulo(c.cai), textoONulo(c.nroOrden), c.proveedor}
                     : QVariantList{textoONulo(c.cai), c.proveedor},
            cn, titulo);
    };
    // Written when the user asked for it, or when the supplier had no expiry and the voucher
    // brings one. An expiry already stored is not replaced without that wish; the same holds for
    // the number on the next lines.
    const bool nuevoVencimiento = c.actualizoProveedor || (!c.vencimientoCaiProveedor.isValid() &&
                                                           c.vencimientoCAI.isValid());
    const bool nuevoCodigo = c.actualizoProveedor || (caiVoucher && !caiProveedor);
    if (pais.isEmpty() && letraConCai && c.fiscal == QLatin1String("N")) {
        if (nuevoVencimiento && !vencimiento(false))
            return false;
        return !nuevoCodigo || codigo(false);
    }
    if (pais == QLatin1String("P") && letraConCai && c.fiscal == QLatin1String("N") &&
        c.tipo.tipo == QLatin1String("FP")) {
        // Here a later expiry is enough, with no wish needed: a voucher valid to December replaces
        // a supplier's June.
        if (!c.actualizoProveedor && !(c.vencimientoCAI > c.vencimientoCaiProveedor))
            return true;
        if (!vencimiento(false))
            return false;
        // A blank number is written only when the update was asked for; otherwise the supplier
        // keeps the one it has.
        return !(caiVoucher || c.actualizoProveedor) || codigo(false);
    }
    // When both statements run, each writes the same control code, so it is stored whichever of
    // the two applies.
    if (pais == QLatin1String("B")) {
        if (nuevoVencimiento && !vencimiento(true))
            return false;
        return !nuevoCodigo || codigo(true);
    }
    return true;
}

bool ActualizoFechaContable(const ComprobanteProveedor &c)
{
    // New vouchers get their posting date from llenoLibro; this is for a modification whose date
    // was changed. The condition leaves out the head, so every ledger row with this number and
    // code takes the new date, not just the one GrabaMovimiento saved.
    if (c.accion != QLatin1String("M") || !c.fechaContableCambiada)
        return true;
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE CTAPRO SET FECCONTAB=? WHERE PROVEEDOR=? AND NROINTERNO=? AND "
                       "CODAPLICAD=?"),
        {c.contable, c.proveedor, c.Interno(), c.codigo}, cnPosteo(),
        QStringLiteral("Actualizando Fecha"));
}

namespace {

// Article codes compared as the database compares them, without telling case apart: the item's
// code finds its article's row however each is written.
struct CodigoSinMayusculas
{
    // Two codes with neither below the other count as one: "ab1" and "AB1" share a single entry in
    // the set and in the map.
    bool operator()(const QString &a, const QString &b) const
    {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }
};

// Whether each locked article's internal tax is fixed, by its code.
using InternoFijo = std::map<QString, bool, CodigoSinMayusculas>;

// Every article's row of the selected items locked in one statement, in the database's order of
// article codes, as the stock recalculation takes them, with whether its internal tax is fixed:
// two postings of shared articles then follow each other instead of waiting on each other, and
// neither walks the lines without the other's. Taken before any line of the articles is
// written, so that a posting holds no line that the one walking meanwhile must rewrite.
bool bloqueoArticulosRecibidos(const std::vector<ItemRecibido> &items, InternoFijo &internoFijo)
{
    clsConexion &cn = cnPosteo();
    // The set removes repeats and fixes the order, so an article received on three lines is locked
    // once.
    std::set<QString, CodigoSinMayusculas> articulos;
    for (const ItemRecibido &r : items)
        if (r.seleccionado)
            articulos.insert(r.item->ARTICULO().trimmed());
    if (articulos.empty())
        return true;
    QStringList codigos;
    for (const QString &articulo : articulos) {
        codigos << articulo;
        // Starts as not fixed, so an article whose row does not come back still has an entry for
        // RecalculoPPP to read.
        internoFijo[articulo] = false;
    }
    Recordset rst;
    if (!RutinasDorsel::BloqueoArticulos(codigos, QStringLiteral("NUMERO,INTERNOFIJO"), rst, cn,
                                         QStringLiteral("Bloqueo de Artículos")))
        return false;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        internoFijo[rst.Texto(QStringLiteral("NUMERO")).trimmed()] =
            rst.Texto(QStringLiteral("INTERNOFIJO")).trimmed() == QLatin1String("S");
    // An error while moving through the rows ends the loop just like the last row does, so the
    // connection is asked before the locks are taken as complete.
    return !cn.Fallo();
}

// A reception line that another workstation deleted or invoiced since it was listed: the posting
// stops as at any other row changed meanwhile, and the user is told once it has let go.
bool lineaCambiadaPorOtroPuesto(clsConexion &cn, const QString &titulo, const QString &sentencia)
{
    // Puts the change on the connection's error state, which Posteo reads to tell this case from
    // other failures. The function returns false on every path, so a caller can return its result
    // directly.
    cn.InformoFilaCambiada(titulo, sentencia);
    if (!cn.MostrarErrores && !cn.ClaseServidora)
        cn.MuestroFueraDeTransaccion([titulo] {
            Dialogos::MsgBox(QStringLiteral("Los datos han sido cambiados por otra terminal. "
                                            "Oprima ACEPTAR para volver a intentar."),
                             Icono::Informacion, titulo);
        });
    return false;
}

// Invoices the reception line by its key, when it is still as it was listed (not invoiced, or
// invoiced as the reception showed it) or already carries this voucher (a posting made again);
// else nothing is written and the posting stops.
bool facturoLinea(const QString &asignaciones, QVariantList valores, const ClsItitems &i,
                  const QString &claveItem, const QVariantList &clave, const QString &nroReal,
                  const QString &titulo)
{
    clsConexion &cn = cnPosteo();
    // The values must follow the order of the placeholders: assignments, key, the condition on the
    // invoice as listed, and this voucher's number at the end. ComoSeLeyo receives the list to add
    // what its condition needs, so the key has to be in it before that call.
    valores += clave;
    const QString sentencia =
        QStringLiteral("UPDATE ITITEMS SET ") + asignaciones + claveItem +
        QStringLiteral(" AND (") +
        RegistroBase::ComoSeLeyo({.nombre = QStringLiteral("FACTURA")}, i.FACTURA(), valores) +
        QStringLiteral(" OR FACTURA=?)");
    valores << nroReal;
    qint32 afectados = 0;
    if (!RutinasBaseDatos::EjecutoContando(sentencia, valores, cn, titulo, afectados))
        return false;
    // No row touched means that the key is gone or that the line now carries another invoice, and
    // the posting must stop in either case.
    return afectados > 0 || lineaCambiadaPorOtroPuesto(cn, titulo, sentencia);
}

// The average cost and last purchase price of the items' articles, their rows locked already:
// every goods line of each article from the day of its item on rewritten with the values carried.
bool RecalculoPPP(const std::vector<ItemRecibido> &items, InternoFijo &internoFijo);

} // namespace

// Carries the invoice to the received goods: locks the articles, updates the goods voucher's
// header, then its selected lines, and lastly recalculates average costs. Having nothing to update
// counts as success. It belongs inside the posting's transaction, which holds the article locks
// until the end.
bool ActualizoItems(const ComprobanteProveedor &c, double cotizacion,
                    const std::vector<ItemRecibido> &items, bool actualizaRecepciones)
{
    if (!actualizaRecepciones || c.tipo.mercaderia.trimmed().isEmpty() || items.empty())
        return true;
    clsConexion &cn = cnPosteo();
    const QString nroReal = c.NroReal();
    const QString tituloItems = QStringLiteral("Actualiza Items Items");
    const QString claveCabeza = QStringLiteral(" WHERE FECEMISION=? AND CODMOV=? AND NROCOMP=? "
                                               "AND LETRA=?");
    // A header is found by four fields and a line by the same four plus its item, so one function
    // serves both conditions.
    const auto clave = [](const ClsItitems &i, bool conItem) {
        QVariantList v{i.FECEMISION(), i.CODMOV(), i.NROCOMP(), i.LETRA()};
        if (conItem)
            v << i.ITEM();
        return v;
    };
    const QString claveItem = claveCabeza + QStringLiteral(" AND ITEM=?");
    // This installation just marks the lines as invoiced: no prices, no header, no average cost,
    // and therefore no article locks.
    if (DatosGenerales.NMOD == QLatin1String("QELM")) {
        for (const ItemRecibido &r : items) {
            if (r.seleccionado &&
                !facturoLinea(QStringLiteral("FACTURA=?"), {nroReal}, *r.item, claveItem,
                              clave(*r.item, true), nroReal, tituloItems))
                return false;
        }
        return true;
    }
    InternoFijo internoFijo;
    if (!bloqueoArticulosRecibidos(items, internoFijo))
        return false;
    const ItemRecibido &primero = items.front();
    // The header is updated only when the voucher names a delivery note. The first item gives its
    // key and its discounts, whether or not that item is selected.
    if (HayRemito(c.remito)) {
        QString columnas;
        QVariantList valores;
        if (c.aplicado != kSinAplicar) {
            // The optional column goes first in the text and its value first in the list; both
            // must keep that place.
            columnas = QStringLiteral("APLICADO=?,");
            valores << c.aplicado;
        }
        columnas += QStringLiteral(
            "BONIFICA=?,COTIZACION=?,NROCOMPROV=?,CONDVENTA=?,MONEDAORIG=?,RECFINAN=?");
        valores << DescuentoCombinado(primero.bonif1, primero.bonif2) << cotizacion << nroReal
                << c.condicion << c.monedaOrigen << primero.recFinan;
        if (!RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE ITCABEZA SET ") + columnas +
                                                    claveCabeza,
                                                valores + clave(*primero.item, false), cn,
                                                QStringLiteral("Actualiza Cabeza Items")))
            return false;
    }
    // The same list writes the assignments and collects the values, which keeps them paired. A
    // column added here has to be a property of the item as well.
    static const char *const kColumnasItem[] = {
        "DESCUENTO",  "PRECIOML",   "PRECIOIMML", "TOTALML",    "GRAVT1ML",  "NOGRAVT1ML",
        "IVAT1ML",    "IVANOIT1ML", "BONIFICML",  "PERCIBML",   "PERCIVAML", "IMPINTML",
        "DESCARTML",  "RECFINML",   "PRECIOME",   "PRECIOIMME", "TOTALME",   "GRAVT1ME",
        "NOGRAVT1ME", "IVAT1ME",    "IVANOIT1ME", "BONIFICME",  "PERCIBME",  "PERCIVAME",
        "IMPINTME",   "DESCARTME",  "RECFINME"};
    const bool davr = DatosGenerales.NMOD == QLatin1String("DAVR");
    QString columnas;
    for (const char *columna : kColumnasItem)
        columnas += QString::fromLatin1(columna) + QStringLiteral("=?,");
    columnas += QStringLiteral("FACTURA=?");
    if (davr)
        columnas += QStringLiteral(",BULTOS=?,UNIDADES=?");
    for (const ItemRecibido &r : items) {
        if (!r.seleccionado)
            continue;
        const ClsItitems &i = *r.item;
        // Installation DAVR invoices the units too: the stock of the line as stored is taken
        // back, and posted again once the line holds the invoiced units. The line is the one read
        // inside the posting, on its connection.
        std::optional<ClsItitems> guardado;
        if (davr) {
            Recordset rst;
            const QString lectura = QStringLiteral("SELECT * FROM ITITEMS") + claveItem;
            RutinasBaseDatos::LeoEnGrabacion(rst, lectura, clave(i, true), cn, tituloItems);
            // A failed read and a deleted line are told apart: the first stops as an error, the
            // second as a change made by another workstation.
            if (cn.Fallo())
                return false;
            if (!rst.Abierto() || rst.Eof())
                return lineaCambiadaPorOtroPuesto(cn, tituloItems, lectura);
            guardado.emplace();
            guardado->setConexionActiva(cn);
            guardado->LeerDeRecordset(rst);
            // Runs before the line is updated, while the copy still holds the stored units. Taken
            // back later, the stock would be reduced by the invoiced units and not by those that
            // had been posted.
            if (!RutinasSarvel::ActualizoStockItem(QStringLiteral("B"), *guardado))
                return false;
        }
        QVariantList valores;
        for (const char *columna : kColumnasItem)
            valores << i.Propiedad(QString::fromLatin1(columna)).toDouble();
        // Appended in the order the text was built above: the amounts, the invoice, and then the
        // packages and units.
        valores << nroReal;
        if (davr)
            valores << i.BULTOS() << i.UNIDADES();
        if (!facturoLinea(columnas, valores, i, claveItem, clave(i, true), nroReal, tituloItems))
            return false;
        if (guardado) {
            // The copy keeps everything else as it was stored, so only the invoiced quantities
            // change between taking the stock back and posting it again.
            guardado->setBULTOS(i.BULTOS());
            guardado->setUNIDADES(i.UNIDADES());
            if (!RutinasSarvel::ActualizoStockItem(QStringLiteral("A"), *guardado))
                return false;
        }
    }
    // Left until all the lines are written: the recalculation reads amounts and units from the
    // table, not from these items.
    return RecalculoPPP(items, internoFijo);
}

namespace {

// A goods line of the walk.
struct LineaPPP
{
    // The date and the texts other than `es` form the row's key. They are kept as read, without
    // trimming, so that the update finds the same row again.
    QDate fecha;
    QString es, codmov, nrocomp, letra, item;
    double unidades = 0;
    int signo = 1;
    double gravML = 0, noGravML = 0, gravME = 0, noGravME = 0;
    double precioML = 0, precioME = 0, internoML = 0, internoME = 0;
};

double numeroPPP(const Recordset &r, const char *columna)
{
    return r.Fields(QString::fromLatin1(columna)).toDouble();
}

// For each selected item, takes the article's stock, average cost and last price at the end of the
// day before, then goes through every later line in order, carrying the values forward and writing
// them on each. An article on several items is walked once for each, from that item's own date.
bool RecalculoPPP(const std::vector<ItemRecibido> &items, InternoFijo &internoFijo)
{
    clsConexion &cn = cnPosteo();
    const auto dec = RutinasGenerales::DecimalesDeLaEmpresa();
    // Character 72 says what the last purchase price is made of: "C" for the cost, "I" for the
    // cost plus internal tax, anything else for the price on the line.
    const QString ultimoPrecio =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).mid(71, 1);
    const bool zeta = DatosGenerales.PAIS == QLatin1String("Z");
    const QString tituloLectura = QStringLiteral("Leyendo Items");
    // Kept outside the loops, so the settings of a movement code are read again only when the code
    // changes from one line to the next.
    QString codigoAnterior;
    bool actualizaCosto = false, actualizaPrecio = false;

    for (const ItemRecibido &r : items) {
        if (!r.seleccionado)
            continue;
        const QString articulo = r.item->ARTICULO().trimmed();
        // For an item of 15 March the starting values are those of 14 March, and the walk takes in
        // every line of the 15th, including those before the item itself.
        const QDate corte = r.item->FECEMISION().addDays(-1);
        double stock = RutinasDorsel::SumoStockAFecha(articulo, {}, {}, {}, corte, cn).unidades;
        if (cn.Fallo())
            return false;
        double pppML = 0, pppME = 0, pucML = 0, pucME = 0;
        {
            Recordset rst;
            // The descending order puts the latest entry first, and just that row is used. An
            // article with no earlier entry starts from zero values.
            RutinasBaseDatos::LeoEnGrabacion(
                rst,
                QStringLiteral("SELECT PPPML,PPPME,PUCML,PUCME FROM ITITEMS WHERE ARTICULO=? AND "
                               "FECEMISION<=? AND ES='E' ORDER BY FECEMISION DESC,CODMOV DESC,"
                               "NROCOMP DESC,LETRA DESC,ITEM DESC"),
                {articulo, corte}, cn, tituloLectura);
            if (cn.Fallo())
                return false;
            if (rst.Abierto() && !rst.Eof()) {
                pppML = numeroPPP(rst, "PPPML");
                pppME = numeroPPP(rst, "PPPME");
                pucML = numeroPPP(rst, "PUCML");
                pucME = numeroPPP(rst, "PUCME");
            }
        }
        std::vector<LineaPPP> lineas;
        {
            Recordset rst;
            // On one day "E" sorts before "S", so entries are counted before exits and an exit
            // does not find the stock short of goods received that day. The lines are copied to
            // memory first, and the updates come after this read has ended.
            RutinasBaseDatos::LeoEnGrabacion(
                rst,
                QStringLiteral("SELECT FECEMISION,ES,CODMOV,NROCOMP,LETRA,ITEM,UNIDADES,SIGNO,"
                               "GRAVT1ML,NOGRAVT1ML,GRAVT1ME,NOGRAVT1ME,IVAT1ML,IVAT1ME,PRECIOML,"
                               "PRECIOME,IMPINTML,IMPINTME FROM ITITEMS WHERE ARTICULO=? AND "
                               "FECEMISION>? ORDER BY FECEMISION,ES,CODMOV,NROCOMP,LETRA,ITEM"),
                {articulo, corte}, cn, tituloLectura);
            if (cn.Fallo())
                return false;
            for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
                LineaPPP l;
                l.fecha = rst.Fields(QStringLiteral("FECEMISION")).toDate();
                l.es = rst.Texto(QStringLiteral("ES")).trimmed();
                l.codmov = rst.Texto(QStringLiteral("CODMOV"));
                l.nrocomp = rst.Texto(QStringLiteral("NROCOMP"));
                l.letra = rst.Texto(QStringLiteral("LETRA"));
                l.item = rst.Texto(QStringLiteral("ITEM"));
                l.unidades = numeroPPP(rst, "UNIDADES");
                l.signo = int(numeroPPP(rst, "SIGNO"));
                l.gravML = numeroPPP(rst, "GRAVT1ML");
                l.gravME = numeroPPP(rst, "GRAVT1ME");
                // For this country code the taxed amount has the line's VAT taken off, so that the
                // tax does not enter the cost.
                if (zeta) {
                    l.gravML -= numeroPPP(rst, "IVAT1ML");
                    l.gravME -= numeroPPP(rst, "IVAT1ME");
                }
                l.noGravML = numeroPPP(rst, "NOGRAVT1ML");
                l.noGravME = numeroPPP(rst, "NOGRAVT1ME");
                l.precioML = numeroPPP(rst, "PRECIOML");
                l.precioME = numeroPPP(rst, "PRECIOME");
                l.internoML = numeroPPP(rst, "IMPINTML");
                l.internoME = numeroPPP(rst, "IMPINTME");
                lineas.push_back(l);
            }
        }
        for (const LineaPPP &l : lineas) {
            double costoML = 0, costoME = 0;
            // A line without units has no unit cost; it stays at zero and the division is avoided.
            // Otherwise 600 taxed plus 50 untaxed over 5 units gives 130.
            if (l.unidades != 0) {
                costoML = RutinasDorsel::RedondeoPrecios((l.gravML + l.noGravML) / l.unidades, dec);
                costoME =
                    RutinasDorsel::RedondeoPreciosME((l.gravME + l.noGravME) / l.unidades, dec);
            }
            if (l.codmov != codigoAnterior) {
                codigoAnterior = l.codmov;
                const QString funcion =
                    RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + l.codmov);
                // Two settings of the movement code, at positions 23 and 24: whether it changes
                // the average cost and whether it changes the last purchase price. The stock is
                // carried forward whatever they say.
                actualizaCosto = funcion.mid(22, 1) == QLatin1String("S");
                actualizaPrecio = funcion.mid(23, 1) == QLatin1String("S");
            }
            const double internoML = InternoPorUnidad(l.internoML, l.unidades);
            const double internoME = InternoPorUnidad(l.internoME, l.unidades);
            QString columnas;
            QVariantList valores;
            // Other kinds of line change neither the stock nor the prices; they still receive the
            // carried values below.
            if (l.es == QLatin1String("E") || l.es == QLatin1String("S")) {
                const int direccion = l.es == QLatin1String("E") ? 1 : -1;
                // Ten units at 100 are worth 1000. An entry of 5 at 130 adds 650, so the stock is
                // 15, the value 1650 and the new average 110. The value must be taken with the old
                // stock and average, before the next lines change them. Quantity follows the
                // line's sign, while value follows the direction given by `es`.
                const double antesML = RedondeoDecimales(pppML * stock, dec.DecimalImporte);
                const double antesME = RedondeoDecimales(pppME * stock, 2);
                stock = RutinasDorsel::RedondeoCantidades(stock + l.unidades * l.signo, dec);
                const double despuesML = RedondeoDecimales(
                    antesML + l.unidades * costoML * direccion, dec.DecimalImporte);
                const double despuesME =
                    RedondeoDecimales(antesME + l.unidades * costoME * direccion, 2);
                if (actualizaCosto) {
                    // With no stock left, or a negative value before the line, an average would
                    // mean nothing or divide by zero, so it starts again from this line's own
                    // cost.
                    if (stock <= 0 || antesML < 0 || antesME < 0) {
                        pppML = costoML;
                        pppME = costoME;
                    } else {
                        pppML = RutinasDorsel::RedondeoPrecios(despuesML / stock, dec);
                        pppME = RutinasDorsel::RedondeoPreciosME(despuesME / stock, dec);
                    }
                    // These assignments are for the article's row. Each line writes them again, so
                    // the article ends up with the values of the last line that changes them.
                    columnas = QStringLiteral("PPPML=?,PPPME=?");
                    valores << pppML << pppME;
                }
                if (actualizaPrecio) {
                    if (ultimoPrecio == QLatin1String("C")) {
                        pucML = costoML;
                        pucME = costoME;
                    } else if (ultimoPrecio == QLatin1String("I")) {
                        pucML = costoML + internoML;
                        pucME = costoME + internoME;
                    } else {
                        pucML = l.precioML;
                        pucME = l.precioME;
                    }
                    pucML = RutinasDorsel::RedondeoPrecios(pucML, dec);
                    pucME = RutinasDorsel::RedondeoPreciosME(pucME, dec);
                    // Either setting may be on without the other, so the comma is needed only when
                    // the cost columns are already there.
                    if (!columnas.isEmpty())
                        columnas += QLatin1Char(',');
                    columnas +=
                        QStringLiteral("FECULTCPA=?,CANTULTCPA=?,PRULTCPAML=?,PRULTCPAME=?");
                    valores << l.fecha << l.unidades << pucML << pucME;
                }
            }
            // Every line is rewritten, even one that changes nothing, because a later
            // recalculation takes its starting values from the entry lines stored before its date.
            if (!RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("UPDATE ITITEMS SET PPPML=?,PPPME=?,PUCML=?,PUCME=? WHERE "
                                   "FECEMISION=? AND CODMOV=? AND NROCOMP=? AND LETRA=? AND "
                                   "ITEM=?"),
                    {pppML, pppME, pucML, pucME, l.fecha, l.codmov, l.nrocomp, l.letra, l.item}, cn,
                    QStringLiteral("Actualizando Items")))
                return false;
            const QString tituloArticulo = QStringLiteral("Actualizando Artículo");
            // The article's number is appended as the last value, for the placeholder of the
            // condition; with no setting on there is nothing to write and the statement is
            // skipped.
            if (!columnas.isEmpty() && !RutinasBaseDatos::EjecutoSentencia(
                                           QStringLiteral("UPDATE ARTICULO SET ") + columnas +
                                               QStringLiteral(" WHERE NUMERO=?"),
                                           valores << articulo, cn, tituloArticulo))
                return false;
            // Only articles with a fixed internal tax keep its value per unit. As the lines run in
            // date order, the latest one with a tax is the one that stays.
            if (l.internoML > 0 && internoFijo[articulo] &&
                !RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("UPDATE ARTICULO SET INTERNOVALOR=? WHERE NUMERO=?"),
                    {internoML, articulo}, cn, tituloArticulo))
                return false;
        }
    }
    return true;
}

} // namespace

// Asks first, writes afterwards: the occasional supplier, the legend, the number and the exchange
// note are settled before the posting's transaction opens. Registrado means the voucher stands;
// Ajeno that another workstation changed a row; Detenido covers cancellations and the other
// failures. After a failure the voucher normally keeps its number and its pending row for the next
// attempt.
FinPosteo Posteo(ComprobanteProveedor &c, const ImportesProveedor &importes,
                 const AsientoProveedor &asiento, const std::vector<ItemRecibido> &items,
                 bool actualizaRecepciones, const DialogosPosteo &dialogos, const QString &titulo)
{
    // An occasional supplier is named on each voucher.
    if (c.proveedor.startsWith(QLatin1String("99")) && dialogos.PidoOcasional)
        dialogos.PidoOcasional(c);
    // The legend: with a print format, as many lines as the copy that prints one holds; without,
    // the typed lines of the kinds that carry one.
    std::optional<int> cantidad;
    QStringList propuestas;
    QString tituloLeyenda;
    if (!c.tipo.formato.trimmed().isEmpty()) {
        // No value means that no copy prints a legend, so the dialog below is skipped and the
        // concept stays as it is.
        cantidad = lineasDeLeyenda(c);
        tituloLeyenda = c.tipo.descripcion.trimmed();
        // A modification's legend, or the one accepted by a new voucher's failed posting.
        if (!c.concepto.isEmpty())
            propuestas = c.concepto.split(QStringLiteral("\r\n"));
    } else if (c.tipo.ConImportes()) {
        // An empty concept still splits into one empty line, so the user is offered at least one
        // line to type.
        propuestas = c.concepto.split(QStringLiteral("\r\n"));
        cantidad = int(propuestas.size());
    }
    if (cantidad && dialogos.PidoLeyenda) {
        const auto lineas = dialogos.PidoLeyenda(propuestas, *cantidad, tituloLeyenda);
        // Cancelling the legend stops here, before any number has been taken.
        if (!lineas)
            return FinPosteo::Detenido;
        QStringList llenas;
        // Spaces at the end are cut, those at the start are kept as indentation, and blank lines
        // are dropped: "  uno  ", "" and "dos" become "  uno" and "dos".
        for (const QString &linea : *lineas) {
            QString t = linea;
            while (!t.isEmpty() && t.back().isSpace())
                t.chop(1);
            if (!t.trimmed().isEmpty())
                llenas << t;
        }
        c.concepto = llenas.join(QStringLiteral("\r\n"));
    }
    // The number, for new vouchers; a number already used is asked again.
    // A voucher numbered by an Accept whose posting failed keeps its number: the counter was
    // raised for it already, and a second number would leave a gap.
    const bool pidoNumero = c.Nuevo() && (c.Interno().trimmed().isEmpty() || duplicadoPosteo(c));
    // The number taken is held by a pending row from now until the posting deletes it. The
    // dialog only chooses: its counter is raised in the short transaction that writes that row,
    // with no window open, so that a workstation that ends between the two leaves neither and
    // no lock is held while the user answers. A held number found used by another voucher is
    // no gap: its row is swapped for one holding the new number (its key follows the branch
    // the dialog gave), so that the row alone says what this voucher holds.
    if (c.Nuevo() && (!c.pendiente || pidoNumero)) {
        // Off when the voucher already has a usable number and merely needs a pending row to hold
        // it; a duplicate found on the way turns it on.
        bool pido = pidoNumero;
        for (;;) {
            NumeracionSugerida::Eleccion elegido;
            if (pido) {
                // A dialog that was not supplied counts as cancelled, just like a blank number.
                const auto eleccion = dialogos.PidoNumero ? dialogos.PidoNumero(c) : std::nullopt;
                if (!eleccion || eleccion->numero.trimmed().isEmpty())
                    return FinPosteo::Detenido;
                elegido = *eleccion;
                // Set on the voucher at once because the key, the pending row and the duplicate
                // check below all read the number from it.
                c.numeroS = elegido.sucursal;
                c.numero = elegido.numero;
            }
            // A voucher that already holds a row uses the same object again; the row is deleted
            // and written anew with the new number.
            auto fila =
                c.pendiente
                    ? c.pendiente
                    : std::make_shared<ComprobantePendiente>(ComprobantePendiente::Proveedores);
            ComprobantePendiente::Datos datos;
            // The key and the counter's slot are stored with the number so that DevuelvoNumero and
            // DevuelvoHuerfanos can return it without the voucher.
            datos.clave = claveNumeracion(c);
            datos.casilla = c.tipo.contador;
            datos.numero = c.Interno();
            datos.codigo = c.codigo;
            datos.letra = c.letra;
            datos.estado = QStringLiteral("N");
            using NumeracionSugerida::Toma;
            // The pending row's lock file made first: its failure is told before the counter
            // row is locked.
            const Toma toma = !fila->Preparo(titulo)
                                  ? Toma::Falla
                                  : NumeracionSugerida::TomoNumero(
                                        elegido, [&c] { return duplicadoPosteo(c, false); },
                                        [&] {
                                            // Deleting the old row and writing the new one belong
                                            // to the same step as raising the counter, so a
                                            // failure in either leaves the number not taken.
                                            return (!c.pendiente || c.pendiente->Borro(titulo)) &&
                                                   fila->Escribo(datos, titulo);
                                        });
            // Only now does the voucher own the row; until here a new one belonged to this turn of
            // the loop and would go with it.
            if (toma == Toma::Tomado) {
                c.pendiente = std::move(fila);
                break;
            }
            if (toma == Toma::Duplicado) {
                // Told now that the transaction has let go.
                duplicadoPosteo(c);
                pido = true;
                continue;
            }
            // Goes round again with the same intention: the dialog opens once more if the number
            // was being asked for, or the number already held is tried again.
            if (toma == Toma::Cambiado)
                continue;
            pendienteDesaparecido(c, titulo);
            // A number just chosen was not secured by any row, so it is taken off the voucher. One
            // held from before is left in place.
            if (pido) {
                c.numeroS.clear();
                c.numero.clear();
            }
            return FinPosteo::Detenido;
        }
    }
    // Asked before the transaction: no row waits on the user's answer.
    RutinasSarvel::RespuestasDiferencia respuestas = preguntoDiferencia(c, importes);
    OpcionesMovimiento opciones;
    // The answers are passed by pointer, so they must outlive the posting; they are also read
    // after it, to see whether they still fitted.
    opciones.respuestas = &respuestas;
    double saldoML = 0;
    bool duplicado = false;
    bool ajeno = false;
    // One real transaction, its pending row deleted first, made again from the beginning a few
    // times at most when the server gives it up for another workstation's (a deadlock): its
    // rollback leaves the voucher and its pending row as they were before it.
    PosteoDocumento::Posteo posteo;
    posteo.titulo = titulo;
    // This may run more than once, so it sets its flags afresh each time and adds nothing up from
    // one attempt to the next.
    posteo.escritores.emplace_back([&] {
        // Checked again inside: another workstation may have posted the number meanwhile.
        // It is told once this transaction has let go of what it holds.
        duplicado = c.Nuevo() && duplicadoPosteo(c, false);
        // The chain stops at the first writer that fails, and the ones after it are not called.
        // The received goods come last, after the voucher, its entry and its dates are in place.
        bool bien = !duplicado && GrabaMovimiento(c, importes, opciones) &&
                    ActualizoCaiProveedor(c) && CorrijoITCabeza(c) &&
                    AsientoGraba(asiento, c.proveedor, c.Interno(), c.codigo) &&
                    ActualizoFechaContable(c) &&
                    ActualizoItems(c, importes.cotizacion, items, actualizaRecepciones);
        // Read before the rollback, which leaves the connection's error behind.
        ajeno = !bien && cnPosteo().ErrNumber() == NumeroError::kFilaCambiada;
        // The balance is read inside the transaction, from the row just written, for the notice
        // sent at the end. If the read fails the posting fails with it and is rolled back.
        if (bien && c.Nuevo() && c.tipo.tipo == QLatin1String("FP")) {
            // Its own row by its key: a head, or the row under the head it was applied to.
            const bool aplicada = c.accion == QLatin1String("A");
            double saldoME = 0;
            bien = leoSaldosCtapro({c.proveedor, aplicada ? c.aplicado : c.Interno(),
                                    aplicada ? c.codigoAplicado : c.codigo,
                                    aplicada ? c.Interno() : kSinAplicar, c.codigo},
                                   saldoML, saldoME);
        }
        return bien;
    });
    // A modification has no pending row and passes a null pointer. The voucher keeps ownership, so
    // the row is still there if the posting fails.
    const PosteoDocumento::Fin fin = PosteoDocumento::Registro(posteo, c.pendiente.get());
    if (duplicado)
        duplicadoPosteo(c);
    // The exchange difference no longer matched the question answered before the transaction;
    // accepting again puts the question on the current balances.
    if (respuestas.Falto())
        avisoPosteo(QStringLiteral("La diferencia de cambio del comprobante aplicado cambió "
                                   "mientras se grababa: acepte otra vez."),
                    titulo);
    if (fin != PosteoDocumento::Fin::Registrado) {
        // Tells the user if the pending row turned out to be gone, and in that case drops the
        // number too.
        pendienteDesaparecido(c, titulo);
        return ajeno ? FinPosteo::Ajeno : FinPosteo::Detenido;
    }
    // Dropped after success only: the posting has deleted the stored row, and the number now
    // belongs to the voucher.
    c.pendiente.reset();
    // The notice goes once the voucher stands, never for one rolled back.
    if (c.Nuevo() && c.tipo.tipo == QLatin1String("FP") && saldoML != 0 &&
        !bloqueoEs(c.bloqueos, 17, QLatin1Char('N')))
        FRMMailWinsock::SendMail(
            QStringLiteral("5020103"),
            QStringLiteral("Proveedor: ") + c.proveedor + QStringLiteral("\r\nComprobante: ") +
                RutinasDorsel::FormateoNumeroComprobante(c.Interno(), DatosGenerales.PAIS) +
                QStringLiteral("\r\nCódigo: ") + c.codigo);
    return FinPosteo::Registrado;
}

// Gives back the number of a voucher that will not be posted. True also covers having nothing to
// give back and a counter that has moved on; false means the number is still held, or that its row
// was found gone.
bool DevuelvoNumero(ComprobanteProveedor &c, const QString &titulo)
{
    if (!c.pendiente)
        return true;
    // Copied before the row is deleted, since the key, the slot and the number are needed
    // afterwards, the last one even after the row is released.
    ComprobantePendiente::Datos fila = c.pendiente->Leido();
    bool devuelto = false;
    {
        Transaccion t(cnPosteo());
        if (!t.Iniciada() || !c.pendiente->Borro(titulo)) {
            // Rolled back before the notice, so that no lock waits while the user reads it.
            t.rollback();
            pendienteDesaparecido(c, titulo);
            return false;
        }
        // A false here is not a failure: later numbers were already given out. The deletion of the
        // row is still committed, and the user hears of the gap after the transaction.
        devuelto = RutinasDorsel::DevuelvoNumero(fila.clave, fila.casilla, fila.numero, 0);
        if (cnPosteo().Fallo() || !t.commit())
            return false;
    }
    // Reached after the commit only; an earlier release would let go of a row that a rollback
    // brings back.
    c.pendiente->Suelto();
    c.pendiente.reset();
    c.numeroS.clear();
    c.numero.clear();
    if (!devuelto)
        avisoNumeroNoDevuelto(fila.numero, titulo);
    return true;
}

// Returns the numbers held by pending rows that no window owns any more. Each has its own
// transaction, so one that cannot be deleted or committed is left for another time and the rest go
// on.
void DevuelvoHuerfanos(const QString &titulo)
{
    for (auto &fila : ComprobantePendiente::Huerfanos(ComprobantePendiente::Proveedores)) {
        ComprobantePendiente::Datos datos = fila->Leido();
        bool devuelto = false;
        {
            Transaccion t(cnPosteo());
            if (!t.Iniciada() || !fila->Borro(titulo))
                continue;
            // Uses the row's own data, as there is no voucher here: the key, the slot and the
            // number were saved in it when the number was taken.
            devuelto = RutinasDorsel::DevuelvoNumero(datos.clave, datos.casilla, datos.numero, 0);
            if (cnPosteo().Fallo() || !t.commit())
                continue;
        }
        fila->Suelto();
        // Shown outside the block above, when the transaction of this row has already ended.
        if (!devuelto)
            avisoNumeroNoDevuelto(datos.numero, titulo);
    }
}

} // namespace CtaCteProveedores
