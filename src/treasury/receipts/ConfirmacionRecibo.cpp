/*
 * Carries a receipt from acceptance to the books: it is checked, totalled, numbered, printed and
 * posted, and any notes left over are printed last. Confirmo drives these steps in that order, and
 * each relies on the one before. The whole receipt is also stored as JSON in a pending row, whose
 * state is "N" once numbered, "I" once printed and kNotas when just notes remain. m_retenido,
 * m_pendiente, m_estado, m_impreso and m_numeracion describe that one held receipt together;
 * Reanudo fills them from a stored row and Suelto empties them. A later Confirmo then goes on from
 * the step reached.
 */
#include "ConfirmacionRecibo.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ImpresionNotasRecibo.h"
#include "NumerosYParametros.h"
#include "PosteoDocumento.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace ConfirmacionDeRecibo {

namespace {

using Col = SesionRecibo;
using RutinasGenerales::RedondeoImportes;

double numeroConfirmacion(const QString &texto)
{
    return RutinasGenerales::ConviertoNumero(texto);
}

// A date as the whole days the weighted due date is worked out in.
qint64 serial(const QDate &fecha)
{
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2. QDate::daysTo returns 0 when a date
    // is invalid, so an invalid date counts as day 0 and raises no error.
    static const QDate cero(1899, 12, 30);
    return cero.daysTo(fecha);
}

} // namespace

// The function object is a local static returned by reference, so assigning to the result installs
// it for the whole process. It starts empty, and calling an empty std::function throws, which is
// why Confirmo tests it first.
std::function<void(const ReciboAceptado &)> &ResumenDeCuentaPorMail()
{
    static std::function<void(const ReciboAceptado &)> resumen;
    return resumen;
}

// Writes just the totals and counts of the receipt and reads the rest. It must run before
// CalculoVencimiento, which divides by totalAplicado, and before the number is taken, because the
// pending row stores these figures.
void CalculoTotales(ReciboAceptado &r)
{
    const SesionRecibo &s = r.sesion;
    const SesionRecibo::Efectivo &e = r.efectivo;
    const double c = s.Cotizacion;
    const ArregloLineas &mc = s.MatrizComprobantes;
    const ArregloLineas &v = s.MatrizValores;
    double aplicado = 0;
    // With an account, the applied amount is the sum of the vouchers. An occasional receipt counts
    // as applied whatever was paid in: deposit, other means and values. Both loops stop at the
    // first empty row, so rows must be filled from the top without gaps.
    if (!s.Ocasional()) {
        for (int fila = 0; fila < SesionRecibo::kFilas && !mc.Vacia(fila); ++fila) {
            const double importe = numeroConfirmacion(mc(fila, Col::CImporte));
            // Row n of MatrizDatosComprobantes describes row n of MatrizComprobantes, so the two
            // must stay aligned. An amount in "L" counts as it is; any other is multiplied by its
            // own row's rate, so 100 at a rate of 950.50 adds 95050.
            const double factor =
                mc(fila, Col::CMoneda) == QLatin1String("L")
                    ? 1
                    : numeroConfirmacion(s.MatrizDatosComprobantes(fila, Col::DCotizacion));
            aplicado = RedondeoImportes(aplicado + importe * factor);
        }
    } else {
        aplicado = RedondeoImportes(r.DepositoML() + r.OtrosMedios());
        for (int fila = 0; fila < SesionRecibo::kFilas && !v.Vacia(fila); ++fila)
            aplicado = RedondeoImportes(aplicado + numeroConfirmacion(v(fila, Col::VImporteML)));
    }
    r.totalAplicado = RedondeoImportes(aplicado);
    r.cantidadComprobantes = r.cantidadItems = 0;
    for (int fila = 0; fila < mc.Filas(); ++fila)
        r.cantidadComprobantes += mc.Vacia(fila) ? 0 : 1;
    double valores = 0;
    for (int fila = 0; fila < v.Filas(); ++fila) {
        if (!v.Vacia(fila))
            ++r.cantidadItems;
        valores = RedondeoImportes(valores + numeroConfirmacion(v(fila, Col::VImporteML)));
    }
    // Each means of payment with an amount counts as one item on top of the value rows: three
    // values, local cash and a deposit make five.
    for (double medio : {e.localML, e.extranjeroME, e.moneda1, e.moneda2, e.deposito})
        r.cantidadItems += medio != 0 ? 1 : 0;
    r.totalValores = RedondeoImportes(valores + r.DepositoML());
    // The two additional currencies are converted twice, first by their own rate and then by the
    // receipt's. With moneda1 at 10, CotizacionMoneda1 at 1.1 and Cotizacion at 1000, the term is
    // 11000.
    r.totalOtros =
        RedondeoImportes(e.localML + e.extranjeroME * c + e.moneda1 * s.CotizacionMoneda1 * c +
                         e.moneda2 * s.CotizacionMoneda2 * c);
}

// The due date is the average of the payment days weighted by amount, with cash and deposit
// counted on the issue day. If 100 falls due 30 days after issue and 100 is cash, with 200
// applied, the result is 15 days after issue.
void CalculoVencimiento(ReciboAceptado &r)
{
    const SesionRecibo &s = r.sesion;
    const ArregloLineas &v = s.MatrizValores;
    const qint64 emision = serial(s.Emision);
    double suma = 0;
    for (int fila = 0; fila < SesionRecibo::kFilas && !v.Vacia(fila); ++fila) {
        const QString texto = v(fila, Col::VVencimiento).trimmed();
        const QDate vencimiento =
            texto.isEmpty() ? QDate()
                            : RutinasGenerales::ConviertoFecha(texto, QStringLiteral("D"));
        // A value with no date, an unreadable one or one before the issue counts on the issue day,
        // so an old cheque can't pull the average back.
        const qint64 dia = vencimiento.isValid() ? std::max(serial(vencimiento), emision) : emision;
        suma += static_cast<double>(dia) * numeroConfirmacion(v(fila, Col::VImporteML));
    }
    const double otros = RedondeoImportes(r.OtrosMedios() + r.DepositoML());
    double retenciones = 0;
    for (int fila = 0; fila < s.MatrizRetenciones.Filas(); ++fila)
        retenciones += numeroConfirmacion(s.MatrizRetenciones(fila, Col::RImporteML));
    // Withholdings have no part in the weighted sum, so they leave the divisor too. With 220
    // applied and 20 withheld, the 200 in values and cash is divided by 200. A divisor of zero
    // leaves the issue date as the due date.
    const double divisor = RedondeoImportes(r.totalAplicado - retenciones);
    r.vencimiento = s.Emision;
    // Adding 0.5 before floor rounds to the nearest whole day, halves upwards: an average 14.5
    // days after issue gives 15. The issue day is then subtracted because addDays wants an offset,
    // not a serial day.
    if (divisor != 0)
        r.vencimiento =
            s.Emision.addDays(static_cast<qint64>(std::floor(
                                  (suma + otros * static_cast<double>(emision)) / divisor + 0.5)) -
                              emision);

    // Stays a null date unless NMOD is DAST. In that case it starts as the issue date, which
    // remains the answer when no voucher gives a usable date or weight.
    r.entrega = QDate();
    if (DatosGenerales.NMOD != QLatin1String("DAST"))
        return;
    r.entrega = s.Emision;
    const ArregloLineas &mc = s.MatrizComprobantes;
    const ArregloLineas &md = s.MatrizDatosComprobantes;
    // Text in yyyyMMdd form sorts in date order, so a plain string comparison finds the earliest
    // due date. The starting value is above every real date and is not one itself, so when no row
    // has a due date the parse fails and the function returns.
    QString primera = QStringLiteral("99999999");
    for (int fila = 0; fila < mc.Filas(); ++fila) {
        const QString vto = md(fila, Col::DVencimiento).trimmed();
        if (!vto.isEmpty() && vto < primera)
            primera = vto;
    }
    const QDate desde = QDate::fromString(primera, QStringLiteral("yyyyMMdd"));
    if (!desde.isValid())
        return;
    // Days are counted from the earliest due date and weighted by voucher amount. With 100 due on
    // 1 March and 300 due on 11 March, peso is 400 and dias 3000; 7.5 rounds up to 8 and gives 9
    // March.
    double peso = 0, dias = 0;
    for (int fila = 0; fila < mc.Filas(); ++fila) {
        const QDate vto =
            QDate::fromString(md(fila, Col::DVencimiento).trimmed(), QStringLiteral("yyyyMMdd"));
        // A row without a readable date is left out of both sums, so its amount doesn't dilute the
        // average.
        if (!vto.isValid())
            continue;
        const double importe = numeroConfirmacion(mc(fila, Col::CImporte));
        peso += importe;
        dias += static_cast<double>(desde.daysTo(vto)) * importe;
    }
    if (peso != 0)
        r.entrega = desde.addDays(static_cast<qint64>(std::floor(dias / peso + 0.5)));
}

ConfirmacionRecibo::ConfirmacionRecibo(Servicios servicios) : m_servicios(std::move(servicios))
{
}

namespace {

// An invalid date is stored as empty text, which ReciboDeTexto parses back into an invalid date,
// so "not given" survives the round trip.
QString fechaEnTexto(const QDate &f)
{
    return f.isValid() ? f.toString(Qt::ISODate) : QString();
}

// The texts of a receipt by name, both ways: one list, so that writing and reading never
// disagree on a field.
template <class R, class F> void textosRecibo(R &r, F &&campo)
{
    // R is const when writing and mutable when reading, so campo receives const or writable
    // pointers from the same list.
    auto &s = r.sesion;
    auto &k = s.CodigoRecibo;
    // The position in these two lists is the storage format: the values are saved in a plain array
    // with no names. Inserting, removing or reordering an entry makes rows already stored load
    // into the wrong fields. An entry added at the very end reads as empty text from an older row.
    for (auto *p :
         {&k.codigo, &k.nombre, &k.tipo, &k.casilla, &k.formato, &k.subdiario, &k.comisionVentas,
          &k.comisionCobranza, &k.opcionMoneda, &k.sinIva, &k.opcionFondos, &k.signo, &k.concepto})
        campo(p);
    for (auto *p : {&s.Cobrador,
                    &s.OpcionesUsuario,
                    &s.Referencia,
                    &s.ClienteCuenta,
                    &s.ClienteReal,
                    &s.NombreCliente,
                    &s.Provincia,
                    &s.NombreProvincia,
                    &s.CondicionAfip,
                    &s.LetraCliente,
                    &s.DifCambio,
                    &s.MailRecibos,
                    &s.CobradorCliente,
                    &s.LetraRecibo,
                    &s.SucursalRecibo,
                    &s.FacturaRecibo,
                    &s.CodigoFacturaRecibo,
                    &r.banco,
                    &r.valorDeposito,
                    &r.comprobanteDeposito,
                    &r.sucursalOP,
                    &r.numeroOP,
                    &r.moneda1,
                    &r.moneda2,
                    &r.nombreMoneda1,
                    &r.nombreMoneda2,
                    &r.nombreBanco,
                    &r.conceptoEfe,
                    &r.sucursalCombo,
                    &r.concepto,
                    &r.clienteTipeado,
                    &r.titulo,
                    &r.numero,
                    &r.control})
        campo(p);
}

// The numeric counterpart, with the same rule: position is the only link between a stored number
// and its field. A position beyond the end of the stored array reads as 0.
template <class R, class F> void numerosRecibo(R &r, F &&campo)
{
    auto &s = r.sesion;
    auto &e = r.efectivo;
    for (auto *p :
         {&s.Cotizacion, &s.CotizacionMoneda1, &s.CotizacionMoneda2, &s.SaldoRecibo,
          &s.TotalAplicadoML, &s.TotalAplicadoME, &s.ComisionTarjetas, &e.localML, &e.extranjeroME,
          &e.moneda1, &e.moneda2, &e.deposito, &r.totalAplicado, &r.totalValores, &r.totalOtros})
        campo(p);
}

} // namespace

// Whatever isn't written here is lost when a receipt is resumed, so a new field of the receipt has
// to be added both here, or in the two shared lists, and in ReciboDeTexto.
QByteArray ReciboEnTexto(const ReciboAceptado &r)
{
    QJsonArray textos, numeros;
    textosRecibo(r, [&](const QString *p) { textos.append(*p); });
    numerosRecibo(r, [&](const double *p) { numeros.append(*p); });
    const SesionRecibo &s = r.sesion;
    QJsonObject o;
    // Marks the text as a receipt in this layout; ReciboDeTexto refuses any other value.
    o[QStringLiteral("recibo")] = 1;
    o[QStringLiteral("textos")] = textos;
    o[QStringLiteral("numeros")] = numeros;
    o[QStringLiteral("cuentas")] = QJsonArray::fromStringList(s.CuentasCodigo);
    o[QStringLiteral("notas")] = QJsonArray::fromStringList(r.notasHechas);
    o[QStringLiteral("comprobantes")] = s.MatrizComprobantes.EnJson();
    o[QStringLiteral("datos")] = s.MatrizDatosComprobantes.EnJson();
    o[QStringLiteral("valores")] = s.MatrizValores.EnJson();
    o[QStringLiteral("retenciones")] = s.MatrizRetenciones.EnJson();
    o[QStringLiteral("imputaciones")] = s.MatrizImputaciones.EnJson();
    // Read back by index, so the order is fixed: issue, deposit, payment order, due date,
    // delivery.
    o[QStringLiteral("fechas")] =
        QJsonArray{fechaEnTexto(s.Emision), fechaEnTexto(r.fechaDeposito), fechaEnTexto(r.fechaOP),
                   fechaEnTexto(r.vencimiento), fechaEnTexto(r.entrega)};
    o[QStringLiteral("cantidades")] =
        QJsonArray{r.cantidadComprobantes, r.cantidadItems, r.efectivo.depositoExtranjero};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Text that isn't JSON parses to an empty object, whose "recibo" reads as 0, so damaged or foreign
// text gives nothing instead of a blank receipt. Past that check, missing parts load as empty,
// zero or invalid values without an error.
std::optional<ReciboAceptado> ReciboDeTexto(const QByteArray &texto)
{
    const QJsonObject o = QJsonDocument::fromJson(texto).object();
    if (o.value(QStringLiteral("recibo")).toInt() != 1)
        return std::nullopt;
    ReciboAceptado r;
    const QJsonArray textos = o.value(QStringLiteral("textos")).toArray();
    const QJsonArray numeros = o.value(QStringLiteral("numeros")).toArray();
    // One counter walks the stored array in step with the field list; it goes back to 0 for the
    // numbers because they have an array of their own.
    int i = 0;
    textosRecibo(r, [&](QString *p) { *p = textos.at(i++).toString(); });
    i = 0;
    numerosRecibo(r, [&](double *p) { *p = numeros.at(i++).toDouble(); });
    SesionRecibo &s = r.sesion;
    s.CuentasCodigo.clear();
    for (const QJsonValue &c : o.value(QStringLiteral("cuentas")).toArray())
        s.CuentasCodigo << c.toString();
    for (const QJsonValue &n : o.value(QStringLiteral("notas")).toArray())
        r.notasHechas << n.toString();
    s.MatrizComprobantes.DeJson(o.value(QStringLiteral("comprobantes")));
    s.MatrizDatosComprobantes.DeJson(o.value(QStringLiteral("datos")));
    s.MatrizValores.DeJson(o.value(QStringLiteral("valores")));
    s.MatrizRetenciones.DeJson(o.value(QStringLiteral("retenciones")));
    s.MatrizImputaciones.DeJson(o.value(QStringLiteral("imputaciones")));
    const QJsonArray fechas = o.value(QStringLiteral("fechas")).toArray();
    const auto fecha = [&](int n) {
        return QDate::fromString(fechas.at(n).toString(), Qt::ISODate);
    };
    s.Emision = fecha(0);
    r.fechaDeposito = fecha(1);
    r.fechaOP = fecha(2);
    r.vencimiento = fecha(3);
    r.entrega = fecha(4);
    const QJsonArray cantidades = o.value(QStringLiteral("cantidades")).toArray();
    r.cantidadComprobantes = cantidades.at(0).toInt();
    r.cantidadItems = cantidades.at(1).toInt();
    r.efectivo.depositoExtranjero = cantidades.at(2).toBool();
    return r;
}

// Builds the content of the pending row from the receipt and m_numeracion, so that key must
// already be set. numero assigns it before it lets the row be written.
ComprobantePendiente::Datos ConfirmacionRecibo::datosPendiente(const ReciboAceptado &r,
                                                               const QString &estado) const
{
    const SesionRecibo &s = r.sesion;
    ComprobantePendiente::Datos d;
    d.clave = m_numeracion;
    d.casilla = s.CodigoRecibo.casilla.toInt();
    d.numero = r.Interno();
    d.codigo = s.CodigoRecibo.codigo;
    d.letra = s.LetraRecibo;
    d.estado = estado;
    d.control = r.control;
    d.sesion = ReciboEnTexto(r);
    return d;
}

bool ConfirmacionRecibo::pendiente(const ReciboAceptado &r, const QString &estado)
{
    const ComprobantePendiente::Datos d = datosPendiente(r, estado);
    // The state in memory moves on even when the write below fails. Confirmo relies on this: in
    // this window the receipt counts as printed whatever the stored row says.
    m_estado = estado;
    Transaccion t(Gestion());
    return t.Iniciada() && m_pendiente && m_pendiente->Actualizo(d, r.titulo) && t.commit();
}

bool ConfirmacionRecibo::Reanudo(const QString &titulo)
{
    using PosteoDocumento::Reanudado;
    // A receipt already held takes precedence, and no stored row is read.
    if (m_retenido)
        return true;
    PosteoDocumento::Documento documento;
    documento.origen = ComprobantePendiente::Recibo;
    documento.titulo = titulo;
    // The window holds one receipt at a time and tells the one it takes up; the others wait,
    // untold, for its next opening.
    documento.informo = [](const QStringList &, const QStringList &) {};
    PosteoDocumento::ReanudoPendientes(documento, [&](std::unique_ptr<ComprobantePendiente> &p) {
        // Once one receipt is taken up, the remaining rows answer Queda and stay stored, as does a
        // row whose text can't be read.
        std::optional<ReciboAceptado> r =
            m_retenido ? std::nullopt : ReciboDeTexto(p->Leido().sesion);
        if (!r)
            return Reanudado::Queda;
        r->titulo = titulo;
        m_estado = p->Leido().estado;
        // The row its number was raised on, as the dialog resolves it: a row written
        // before the receipts' rows lost their letter keeps a key that names no row, and
        // locking it would hold nothing.
        const SesionRecibo &s = r->sesion;
        m_numeracion = NumeracionSugerida::ClaveQueNumera(s.CodigoRecibo.tipo, s.SucursalRecibo,
                                                          s.LetraRecibo);
        // Both states come after printing, so Confirmo won't print the receipt again. A row still
        // in "N" may or may not have reached the printer, and is printed.
        m_impreso = m_estado == QLatin1String("I") || m_estado == kNotas;
        // Moved last because s refers into r: the key above has to be worked out before the
        // receipt leaves it.
        m_retenido = std::move(r);
        m_pendiente = std::move(p);
        return Reanudado::Retomado;
    });
    return m_retenido.has_value();
}

// Forgets the held receipt in memory and lets go of its row object. It doesn't call Borro, so a
// caller that wants the stored row gone must delete it first, as dejoNumero and imprimoNotas do.
void ConfirmacionRecibo::Suelto()
{
    m_retenido.reset();
    m_impreso = false;
    m_estado.clear();
    m_numeracion.clear();
    if (m_pendiente)
        m_pendiente->Suelto();
    m_pendiente.reset();
}

// Records the control and tab where the window should put the user. A null name with tab -1 points
// nowhere, and Confirmo starts with that so a place left by an earlier attempt doesn't linger.
Fin ConfirmacionRecibo::detengo(const char *foco, int pestania)
{
    m_foco = foco != nullptr ? QLatin1String(foco) : QString();
    m_pestania = pestania;
    return Fin::Detenido;
}

// Checks run one after another and the first failure ends them, so the user is told one thing at a
// time. No number has been taken yet, so a refusal here leaves nothing to annul.
bool ConfirmacionRecibo::controlo(ReciboAceptado &r)
{
    SesionRecibo &s = r.sesion;
    const QString &titulo = r.titulo;
    s.LabelsTotales(r.efectivo);
    if (s.SaldoRecibo != 0) {
        Dialogos::MsgBox(QStringLiteral("El Saldo del recibo no es Cero."),
                         Dialogos::Icono::Informacion, titulo);
        detengo("Tabla2", 0);
        return false;
    }
    // Only a deposit asks for its bank and value code.
    if (r.efectivo.deposito != 0 && r.banco.trimmed().isEmpty()) {
        detengo("COMBanco", 1);
        return false;
    }
    if (r.efectivo.deposito != 0 && r.valorDeposito.trimmed().isEmpty()) {
        detengo("COMValor", 1);
        return false;
    }
    double retenciones = 0;
    for (int fila = 0; fila < s.MatrizRetenciones.Filas(); ++fila)
        retenciones += numeroConfirmacion(s.MatrizRetenciones(fila, Col::RImporteML));
    // The payment order's number and date are asked for only when withholdings add up to something
    // other than zero after rounding.
    if (RedondeoImportes(retenciones) != 0) {
        const bool sinSucursal = r.sucursalOP.trimmed().isEmpty();
        if (sinSucursal || r.numeroOP.trimmed().isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("No se ingreso el número de Orden de Pago."),
                             Dialogos::Icono::Informacion, titulo);
            // The branch comes first when both fields are blank; otherwise the focus goes to
            // whichever is missing.
            detengo(sinSucursal ? "TXTOrdenPagoS" : "TXTOrdenPago", 4);
            return false;
        }
        // Day 100 is 9 April 1900, so a date before it is refused along with an invalid one.
        if (!r.fechaOP.isValid() || serial(r.fechaOP) < 100) {
            Dialogos::MsgBox(QStringLiteral("Fecha de emisión de la Orden de Pago inválida."),
                             Dialogos::Icono::Informacion, titulo);
            detengo("TXTFecODP", 4);
            return false;
        }
    }
    s.LeoFactura();
    if (!s.VerificaFC(titulo)) {
        detengo(nullptr, -1);
        return false;
    }
    // What the posting would refuse on every retry stops the receipt before it takes a number.
    if (s.LetraRecibo.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("El cliente no tiene letra de comprobante: revise su "
                                        "categoría de IVA antes de emitir el recibo."),
                         Dialogos::Icono::Informacion, titulo);
        detengo(nullptr, -1);
        return false;
    }
    // The service is optional: without it, or when it returns empty text, the check passes. Any
    // text it returns is the message shown.
    if (const QString sinCopias = m_servicios.SinCopias ? m_servicios.SinCopias(r) : QString();
        !sinCopias.isEmpty()) {
        Dialogos::MsgBox(sinCopias, Dialogos::Icono::Critico, titulo);
        detengo(nullptr, -1);
        return false;
    }
    // A voucher collected by another workstation since it was loaded is told now, before the
    // receipt takes a number; the posting checks it again under its locks.
    if (const QString cobrado = ComprobanteCobradoPorOtro(s); !cobrado.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Otro puesto cobró el comprobante ") + cobrado +
                             QStringLiteral(" después de cargarlo en el recibo: su saldo ya no "
                                            "es el cargado. Elimínelo, cárguelo de nuevo y "
                                            "acepte otra vez."),
                         Dialogos::Icono::Informacion, titulo);
        detengo("Tabla2", 0);
        return false;
    }
    // Tried on a temporary writer before numbering, because an entry that doesn't balance would
    // otherwise come to light after the receipt was printed.
    if (!PosteoRecibo(r).FondosBalancean()) {
        Dialogos::MsgBox(QStringLiteral("El asiento de fondos del recibo no balancea."),
                         Dialogos::Icono::Critico, QStringLiteral("Asiento de Fondos"));
        detengo("Tabla2", 0);
        return false;
    }
    return true;
}

// True means the number is free by both checks. They run in order and the second is skipped when
// the first fails, so at most one of them can warn. Callers inside a transaction pass avisa as
// false, so that no message box holds locks while it waits for the user.
bool ConfirmacionRecibo::sinDuplicados(const ReciboAceptado &r, bool avisa)
{
    const SesionRecibo &s = r.sesion;
    return s.VerificaDup(r.numero, r.titulo, avisa) &&
           !RutinasDorsel::ControloNumeroRealDuplicado(s.ClienteCuenta, r.Interno(),
                                                       s.CodigoRecibo.tipo, s.LetraRecibo, avisa);
}

// Asks for a number and stores the receipt under it. True means m_pendiente holds the row in state
// "N"; after every false return m_numeracion is empty, so no key is left from a number that wasn't
// taken.
bool ConfirmacionRecibo::numero(ReciboAceptado &r)
{
    using NumeracionSugerida::Toma;
    detengo(nullptr, -1);
    for (;;) {
        std::optional<NumeracionSugerida::Eleccion> elegido =
            m_servicios.PidoNumero ? m_servicios.PidoNumero(r) : std::nullopt;
        if (!elegido || elegido->numero.trimmed().isEmpty()) {
            m_numeracion.clear();
            return false;
        }
        // The choice goes into the receipt before anything is checked, since both the duplicate
        // check and the pending row read the number from there.
        r.sesion.SucursalRecibo = elegido->sucursal.trimmed();
        r.numero = elegido->numero.trimmed();
        m_numeracion = elegido->sugerencia.clave;
        auto fila = std::make_unique<ComprobantePendiente>(ComprobantePendiente::Recibo);
        // The pending row's lock file made first: its failure is told before the counter row
        // is locked.
        if (!fila->Preparo(r.titulo)) {
            m_numeracion.clear();
            return false;
        }
        // The first callback answers whether the number is used, hence the negation; the second
        // writes the pending row with the receipt under its new number.
        const Toma toma = NumeracionSugerida::TomoNumero(
            *elegido, [&] { return !sinDuplicados(r, false); },
            [&] { return fila->Escribo(datosPendiente(r, QStringLiteral("N")), r.titulo); });
        switch (toma) {
        case Toma::Tomado:
            // The row becomes the window's own only when the number was taken. In the other
            // outcomes the local pointer drops it.
            m_pendiente = std::move(fila);
            m_estado = QStringLiteral("N");
            return true;
        case Toma::Cambiado:
            continue; // told; the dialog suggests again from the row as it now stands
        case Toma::Duplicado:
            m_numeracion.clear();
            // Told now that the transaction has let go. The number is used: the counter still
            // rises to it, as the dialog's acceptance raises it, so that the next receipt is
            // offered the one after.
            sinDuplicados(r, true);
            // Without a key the suggestion came from no counter row, so there is nothing to raise.
            if (!elegido->sugerencia.clave.isEmpty())
                NumeracionSugerida::Elevo(elegido->sugerencia, elegido->casilla, elegido->valor,
                                          true);
            return false;
        case Toma::Falla:
            m_numeracion.clear();
            return false;
        }
    }
}

// Queues the writers in the order the posting needs and hands them to Registro. On false, text in
// anulado means the printed number can't be used any more; empty text means the same receipt may
// be tried again.
bool ConfirmacionRecibo::posteo(ReciboAceptado &r, QString &anulado, QStringList &avisos)
{
    clsConexion &cn = Gestion();
    // Built by the second writer and used by the two after it. It stays empty when the first
    // writer refuses, which is why the warnings are read from it conditionally.
    std::optional<PosteoRecibo> escritor;
    bool notas = false;
    // Asked before the transaction: no row waits on the user's answer.
    RutinasSarvel::RespuestasDiferencia respuestas =
        PosteoRecibo::PreguntoDiferencias(m_retenido ? *m_retenido : r);
    PosteoDocumento::Posteo posteo;
    posteo.titulo = r.titulo;
    posteo.escritores.emplace_back([&] {
        // Every attempt starts from the receipt as it was printed: the posting's writes change
        // its totals and notes.
        if (m_retenido)
            r = *m_retenido;
        anulado.clear();
        escritor.reset();
        // The receipt's numbering row held first: another workstation posting the same number
        // waits here, and then finds it used.
        if (!m_numeracion.isEmpty())
            RutinasPemrin::LeoFuncionTablasBloqueando(m_numeracion);
        // A failed read must not pass for a used number. The connection is tested here and again
        // after the duplicate check, so anulado is filled only when the database really answered;
        // a lost connection leaves the receipt to be retried.
        if (cn.Fallo())
            return false;
        if (sinDuplicados(r, false))
            return true;
        if (!cn.Fallo())
            anulado = QStringLiteral("El número ") + r.Interno() +
                      QStringLiteral(" ya fue usado por otro puesto: el recibo impreso con él "
                                     "queda sin efecto. Acepte de nuevo para numerarlo e "
                                     "imprimirlo con otro número.");
        return false;
    });
    posteo.escritores.emplace_back([&] {
        escritor.emplace(r);
        if (escritor->GraboCuentaCorriente(respuestas))
            return true;
        // Only a voucher collected elsewhere voids the printed receipt. Any other failure leaves
        // anulado empty, and Confirmo keeps the receipt under its number.
        if (!escritor->CobradoPorOtro().isEmpty())
            anulado = QStringLiteral("Otro puesto cobró el comprobante ") +
                      escritor->CobradoPorOtro() +
                      QStringLiteral(" mientras tanto y su saldo ya no es el cargado: el recibo "
                                     "impreso con el número ") +
                      r.Interno() +
                      QStringLiteral(" queda sin efecto. Revise los comprobantes y acepte de "
                                     "nuevo.");
        return false;
    });
    posteo.escritores.emplace_back([&] { return escritor->GraboFondos(); });
    posteo.escritores.emplace_back([&] { return escritor->GraboNotasDescuento(); });
    posteo.escritores.emplace_back([&] { return RutinasDorsel::BorroControl(r.control); });
    // The pending row stays with the notes still to print when there are any.
    posteo.sigue = [&]() -> std::optional<ComprobantePendiente::Datos> {
        // The answer is kept in notas as well, because m_estado may change to kNotas only after
        // Registro reports success.
        notas = ImpresionNotasRecibo::QuedanNotas(r);
        if (!notas)
            return std::nullopt;
        return datosPendiente(r, kNotas);
    };
    const PosteoDocumento::Fin fin = PosteoDocumento::Registro(posteo, m_pendiente.get());
    avisos = escritor ? escritor->Avisos() : QStringList();
    // Shown after Registro has returned, so the posting doesn't wait on the user. The next Accept
    // puts the questions again through PreguntoDiferencias.
    if (respuestas.Falto())
        Dialogos::MsgBox(QStringLiteral("La diferencia de cambio de un comprobante cambió "
                                        "mientras se grababa el recibo: acepte otra vez."),
                         Dialogos::Icono::Exclamacion, r.titulo);
    if (fin != PosteoDocumento::Fin::Registrado)
        return false;
    if (notas)
        m_estado = kNotas;
    return true;
}

// Gives up a printed number that can no longer be posted, and tells the user why.
void ConfirmacionRecibo::dejoNumero(const ReciboAceptado &r, const QString &motivo)
{
    // The receipt stays held, to be voided on the next Accept, unless its rows are gone; its
    // printed number goes into the account as annulled with them, so that it leaves no hole.
    {
        Transaccion t(Gestion());
        // The chain stops at the first step that fails and returns before the commit and before
        // Suelto, so m_retenido is still there for the next Accept. The inner block closes the
        // transaction before the message box opens.
        if (!t.Iniciada() || (m_pendiente && !m_pendiente->Borro(r.titulo)) ||
            !RutinasDorsel::BorroControl(r.control) || !GraboReciboAnulado(r) || !t.commit())
            return;
    }
    Suelto();
    Dialogos::MsgBox(motivo, Dialogos::Icono::Exclamacion, r.titulo);
}

// Detenido means the user has something to correct or a number to choose again, Retenido that the
// numbered receipt is kept for another Accept, and Registrado that it is in the books.
Fin ConfirmacionRecibo::Confirmo(ReciboAceptado &r)
{
    detengo(nullptr, -1);
    if (m_retenido) {
        // The held copy replaces what the window passed in, so changes made on screen after
        // numbering have no effect on a receipt already tied to its number.
        r = *m_retenido;
        // In this state the posting is already done. Going further down would post the receipt
        // twice, so only the notes are printed.
        if (m_estado == kNotas) {
            imprimoNotas(r);
            return Fin::Registrado;
        }
    } else {
        if (!controlo(r))
            return Fin::Detenido;
        // Worked out before the number, so that the pending row that holds it keeps the
        // receipt as it is printed.
        CalculoTotales(r);
        CalculoVencimiento(r);
        // The number is kept with the receipt before anything is printed under it.
        if (!numero(r))
            return Fin::Detenido;
        // From here on an interrupted attempt leaves the receipt held, and the next Accept skips
        // the checks and the numbering.
        m_retenido = r;
    }
    // False for a receipt just numbered or one resumed in state "N"; a retry after a failed
    // posting finds it true and goes straight to posting.
    if (!m_impreso) {
        if (m_servicios.Imprimo)
            m_servicios.Imprimo(r);
        m_impreso = true;
        m_retenido = r;
        // A row that cannot be rewritten still holds the receipt as numbered: a receipt
        // resumed from it is printed again rather than lost.
        pendiente(r, QStringLiteral("I"));
    }
    // The posting works on a copy, so that a retry starts from the receipt as it was printed.
    QString anulado;
    QStringList avisos;
    const bool registrado = posteo(r, anulado, avisos);
    // Told once the posting's locks are let go, so that no workstation waits on the reading.
    for (const QString &aviso : avisos)
        Dialogos::MsgBox(aviso, Dialogos::Icono::Critico, QStringLiteral("Asiento de Fondos"));
    if (!registrado) {
        if (!anulado.isEmpty()) {
            dejoNumero(*m_retenido, anulado);
            return Fin::Detenido;
        }
        // Read before Suelto, which drops m_pendiente and the answer with it.
        const bool otroPuesto = m_pendiente && m_pendiente->PorOtroPuesto();
        // The writers may have changed totals and notes in r, so the caller gets back the receipt
        // as printed.
        r = *m_retenido;
        if (!otroPuesto)
            return Fin::Retenido;
        Dialogos::MsgBox(QStringLiteral("El recibo ya fue registrado por otra ventana."),
                         Dialogos::Icono::Informacion, r.titulo);
        Suelto();
        // The receipt is in the books, though another window put it there, so the caller sees the
        // same result as for its own posting.
        return Fin::Registrado;
    }
    // Both branches end with the receipt released, because imprimoNotas calls Suelto itself.
    if (m_estado == kNotas)
        imprimoNotas(r);
    else
        Suelto();
    // Reached only by the call that posts the receipt: the path that resumes notes returns
    // earlier, so a summary isn't sent a second time.
    if (ResumenDeCuentaPorMail())
        ResumenDeCuentaPorMail()(r);
    return Fin::Registrado;
}

// Needs m_pendiente, which it uses without a test. This holds because m_retenido is filled only
// after numero or Reanudo has set the row.
void ConfirmacionRecibo::imprimoNotas(ReciboAceptado &r)
{
    bool quedan = false;
    if (m_servicios.ImprimoNotas)
        quedan = m_servicios.ImprimoNotas(r, [&](const QString &codigo, const QString &interno) {
            // The note marked done with its completion, so that a resumed print skips it.
            ReciboAceptado hecho = r;
            // The mark is the code followed directly by the internal number: code "ND" with
            // "000100000012" is stored as "ND000100000012".
            hecho.notasHechas << codigo + interno;
            return m_pendiente->Actualizo(datosPendiente(hecho, kNotas), r.titulo);
        });
    // Notes the user chose not to print are not kept; those the service or the printer left
    // are, for the next opening of the window.
    if (quedan && ImpresionNotasRecibo::QuedanNotas(r) &&
        m_pendiente->Actualizo(datosPendiente(r, kNotas), r.titulo)) {
        // The row stays stored in state kNotas and just the memory is emptied, so a later Reanudo
        // finds the receipt and prints what is left.
        Suelto();
        return;
    }
    {
        // No notes are to be kept, so the row goes. The block ends the transaction before Suelto
        // drops the row object it works on.
        Transaccion t(Gestion());
        if (t.Iniciada() && m_pendiente->Borro(r.titulo))
            t.commit();
    }
    Suelto();
}

} // namespace ConfirmacionDeRecibo
