/*
 * Cancels, reprints and purges rows of FACCRED. The cancelling and reprinting actions first check
 * the selection, and every action asks for a confirmation before it acts. Writes go as bound
 * statements through one transaction; reprints rebuild their documents from the stored row, its
 * invoice and its customer. The purge builds its condition once and uses it both for the counts it
 * tells the user and for the deletion.
 */
#include "ProcesoFacturasCredito.h"

#include "CamposFacturaCredito.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace ProcesoFacturasCredito {

namespace {

// No is passed as the default answer, and anything other than Yes counts as a refusal.
bool Confirmo(const QString &texto, Dialogos::Icono icono, const QString &titulo)
{
    return Dialogos::MsgBox(texto, icono, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

void Aviso(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTitulo);
}

// Every statement in one transaction: all of them or none.
bool EnTransaccion(const std::vector<std::pair<QString, QVariantList>> &sentencias,
                   const QString &titulo)
{
    // No rollback is called here: a failed statement leaves the function without reaching commit,
    // and undoing the earlier ones rests on the end of this object's scope.
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada())
        return false;
    for (const auto &[sentencia, valores] : sentencias)
        if (!RutinasBaseDatos::EjecutoSentencia(sentencia, valores, *ConexionGestion, titulo))
            return false;
    return transaccion.commit();
}

// Ends in AND, so each use must append the rest of the condition, and the customer must be the
// first value bound.
const QString kAnulo = QStringLiteral("UPDATE FACCRED SET ESTADO='ANULADA' WHERE CLIENTE=? AND ");
const QString kTituloAnulacion = QStringLiteral("Anular Facturas de Crédito");

// Begins with a blank and ends with the full stop, because the questions it completes carry
// neither.
QString DeLaFactura(const Fila &f)
{
    return QStringLiteral(" correspondientes a la Factura ") + f.factura +
           QStringLiteral(" del Cliente ") + f.razonSocial + QLatin1Char('.');
}

// 0 stands both for no matching rows and for a query that did not open.
int Cuenta(const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 0, 0, *ConexionGestion);
    return rst.Abierto() && !rst.Eof() ? rst.Fields(0).toInt() : 0;
}

const QString kTituloReimpresion = QStringLiteral("Reimpresion");

// The credit invoices of one invoice, or the one of its number, with what their print shows;
// those that cannot be printed are left out.
std::vector<CamposFacturaCredito::Documento> Imprimibles(const Fila &f, bool unaSola)
{
    // These three values, in this order, serve both the MAX query and the query by invoice, whose
    // places are in the same order.
    const QVariantList factura{f.cliente.trimmed(), f.factura.trimmed(), f.codFactura.trimmed()};
    Recordset maximo;
    RutinasBaseDatos::AbroRecordset(
        maximo,
        QStringLiteral("SELECT MAX(CUOTA) AS MCUOTA FROM FACCRED WHERE CLIENTE=? AND FACTURA=? "
                       "AND CODFACTURA=?"),
        factura, 0, 0, *ConexionGestion);
    // The highest CUOTA of the invoice is printed as its number of instalments. It is looked up by
    // invoice even when a single credit invoice is reprinted, so the second of three still tells
    // three. ESTADO is not looked at, so cancelled rows count too.
    const QString cuotas = maximo.Abierto() && !maximo.Eof()
                               ? maximo.Texto(QStringLiteral("MCUOTA")).trimmed()
                               : QString();
    Recordset rst;
    if (unaSola)
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT * FROM FACCRED WHERE CLIENTE=? AND NUMERO=? ORDER BY "
                           "CLIENTE,NUMERO"),
            {f.cliente.trimmed(), f.numero.trimmed()}, 0, 0, *ConexionGestion);
    else
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT * FROM FACCRED WHERE CLIENTE=? AND FACTURA=? AND "
                           "CODFACTURA=? ORDER BY CLIENTE,NUMERO"),
            factura, 0, 0, *ConexionGestion);
    const QString local = DatosGenerales.MonedaLocal.trimmed();
    const QString extranjera = DatosGenerales.MonedaExt.trimmed();
    std::vector<CamposFacturaCredito::Documento> documentos;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)).trimmed(); };
        const auto numero = [&rst](const char *c) {
            return rst.Fields(QLatin1String(c)).toDouble();
        };
        CamposFacturaCredito::Documento d(
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + texto("CODIGO")), kTitulo);
        const QString codigoFactura =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + texto("CODFACTURA"));
        // Skipping with continue still moves to the next row, so one unprintable credit invoice
        // does not hold back the others. The text of the invoice's code is needed further down,
        // where its first fifteen characters become the description.
        if (!d.Imprime() || codigoFactura.isEmpty())
            continue;
        Recordset comprobante;
        // FACTURA of the credit invoice is matched with the invoice's NROINTERNO, while the number
        // printed is its NROREAL. An open that returns 0 is taken as the invoice being gone.
        if (RutinasBaseDatos::AbroRecordset(
                comprobante,
                QStringLiteral("SELECT * FROM CTACLICOMP WHERE CLIENTE=? AND NROINTERNO=? AND "
                               "CODIGO=?"),
                {texto("CLIENTE"), texto("FACTURA"), texto("CODFACTURA")}, 0, 0,
                *ConexionGestion) == 0)
            continue;
        const auto deFactura = [&comprobante](const char *c) {
            return comprobante.Texto(QLatin1String(c)).trimmed();
        };
        CamposFacturaCredito::Valores &v = d.valores;
        // The customer comes from the invoice's NROREALCLI, not from the CLIENTE of the credit
        // invoice. The call goes before the other assignments so that nothing it writes into the
        // values can replace them.
        if (!CamposFacturaCredito::LlenoCliente(deFactura("NROREALCLI"), v))
            continue;
        // Only the issue blanks a withholding agent's amounts.
        v.agenteRetencion = false;
        // Leaves out the first four characters of the stored number: "000100000123" is printed as
        // "00000123".
        v.numero = texto("NUMERO").mid(4);
        v.emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        v.vencimiento = rst.Fields(QStringLiteral("FECVENC")).toDate();
        v.cuotas = cuotas;
        v.cuota = texto("CUOTA");
        // Here only "L" counts as local. The flag picks one column of each pair, so for "L" the
        // total is TOTALML and the total in the other currency TOTALME, both as stored and not
        // worked out again from the rate.
        const bool enLocal = texto("MONEDAIMP") == QLatin1String("L");
        v.moneda = enLocal ? local : extranjera;
        v.otraMoneda = enLocal ? extranjera : local;
        v.total = numero(enLocal ? "TOTALML" : "TOTALME");
        v.totalOtraMoneda = numero(enLocal ? "TOTALME" : "TOTALML");
        v.importe = numero(enLocal ? "IMPORTEML" : "IMPORTEME");
        v.anticipo = numero(enLocal ? "ANTICIPOML" : "ANTICIPOME");
        v.letra = deFactura("LETRA");
        v.factura = deFactura("NROREAL");
        v.descripcionFactura = codigoFactura.left(15).trimmed();
        QString condicion, marca, funcion;
        RutinasSarvel::LeoCondicion(deFactura("CONDCOMPRA"), condicion, marca, false, funcion);
        v.condicionVenta = condicion.trimmed();
        v.monedaFactura = deFactura("MONEDAORIG") == QLatin1String("E") ? extranjera : local;
        v.emisionFactura = comprobante.Fields(QStringLiteral("FECEMISION")).toDate();
        v.cotizacion = comprobante.Fields(QStringLiteral("COTIZACION")).toDouble();
        v.importeFactura =
            comprobante.Fields(enLocal ? QStringLiteral("TOTALML") : QStringLiteral("TOTALME"))
                .toDouble();
        // v refers into d, so neither may be used once d has been moved into the list.
        documentos.push_back(std::move(d));
    }
    return documentos;
}

// The credit invoices of the row, each copy row on an output of its own, until the user says
// they came out right.
bool Impresion(const Fila &f, bool unaSola)
{
    // The documents are read once, before the printing starts, so a repeated round prints the same
    // data without going back to the database.
    std::vector<CamposFacturaCredito::Documento> documentos = Imprimibles(f, unaSola);
    // Nothing printable counts as success, which lets a run over several chosen rows go on to the
    // next one.
    if (documentos.empty())
        return true;
    using CorridaComprobante::Final;
    // Each round goes through all the documents from the first, and the first output that does not
    // end correctly cuts the round short and hands its outcome to Repito.
    return CorridaComprobante::Repito(kTituloReimpresion, [&documentos] {
               for (CamposFacturaCredito::Documento &d : documentos) {
                   CorridaComprobante::Resultado resultado;
                   if (const Final final = CorridaComprobante::ImprimoPasada(d, resultado);
                       final != Final::Correcta)
                       return final;
               }
               return Final::Correcta;
           }) == Final::Correcta;
}

} // namespace

// Builds the WHERE text and its values together: each place added to the text has its value added
// at the same step, so callers can append the text to any statement on FACCRED and bind the values
// as they are.
Condicion CondicionDe(const Rango &rango)
{
    Condicion c;
    // The upper customer is filled with "z" and cut to seven characters: "12" becomes "12zzzzz",
    // which takes in the longer codes that begin with 12, and a blank one becomes "zzzzzzz".
    c.texto = RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("CLIENTE"), rango.clienteDesde.trimmed(),
        QString(rango.clienteHasta.trimmed() + QStringLiteral("zzzzzzz")).left(7), {}, c.valores);
    // An invalid date sets no bound on its side, so a range may be open at either end. Both bounds
    // are inclusive.
    for (const auto &[fecha, operador] : {std::pair{rango.desde, ">=?"}, {rango.hasta, "<=?"}}) {
        if (!fecha.isValid())
            continue;
        // The customer part may have come back empty, so the first condition written has to open
        // with WHERE and later ones with AND.
        c.texto += (c.texto.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                   QStringLiteral("FECEMISION") + QLatin1String(operador);
        c.valores << fecha;
    }
    return c;
}

bool AnuloSeleccionadas(const std::vector<Fila> &elegidas)
{
    if (elegidas.empty()) {
        Aviso(QStringLiteral("No se ha seleccionado ningúna Factura de Crédito."));
        return false;
    }
    if (!Confirmo(QStringLiteral("Está seguro que desea Anular las Facturas de Crédito "
                                 "Seleccionadas."),
                  Dialogos::Icono::Pregunta, kTitulo))
        return false;
    // One UPDATE per chosen row, found by customer and number. They share a transaction, so if the
    // third fails the first two are not committed either.
    std::vector<std::pair<QString, QVariantList>> sentencias;
    for (const Fila &f : elegidas)
        sentencias.push_back(
            {kAnulo + QStringLiteral("NUMERO=?"), {f.cliente.trimmed(), f.numero.trimmed()}});
    return EnTransaccion(sentencias, kTituloAnulacion);
}

bool AnuloPorFactura(const std::vector<Fila> &elegidas)
{
    if (elegidas.empty()) {
        Aviso(QStringLiteral("No se ha seleccionado ningúna Factura."));
        return false;
    }
    if (elegidas.size() > 1) {
        Aviso(QStringLiteral("Se ha seleccionado mas de una Factura para Anular, seleccione sólo "
                             "una."));
        return false;
    }
    const Fila &f = elegidas.front();
    if (!Confirmo(QStringLiteral("Está seguro que desea Anular las Facturas de Crédito") +
                      DeLaFactura(f),
                  Dialogos::Icono::Pregunta, kTitulo))
        return false;
    // A single UPDATE reaches every credit invoice of that customer, invoice and invoice code, not
    // just the row that was chosen. The customer goes first because kAnulo already holds its
    // place.
    return EnTransaccion({{kAnulo + QStringLiteral("FACTURA=? AND CODFACTURA=?"),
                           {f.cliente.trimmed(), f.factura.trimmed(), f.codFactura.trimmed()}}},
                         kTituloAnulacion);
}

bool ReimprimoSeleccionadas(const std::vector<Fila> &elegidas)
{
    if (elegidas.empty()) {
        Aviso(QStringLiteral("No se ha seleccionado ningúna Factura de Crédito."));
        return false;
    }
    if (!Confirmo(QStringLiteral("Está seguro que desea Reimprimir las Facturas de Crédito "
                                 "Seleccionadas."),
                  Dialogos::Icono::Pregunta, kTitulo))
        return false;
    // Each row is a print run of its own, with its own question about the result. The first that
    // fails ends the loop, and the rows printed before it are not taken back.
    for (const Fila &f : elegidas)
        if (!Impresion(f, true))
            return false;
    return true;
}

bool ReimprimoPorFactura(const std::vector<Fila> &elegidas)
{
    if (elegidas.empty()) {
        Aviso(QStringLiteral("No se ha seleccionado ningúna Factura."));
        return false;
    }
    if (elegidas.size() > 1) {
        Aviso(QStringLiteral("Se ha seleccionado mas de una Factura para Reimprimir, seleccione "
                             "sólo una."));
        return false;
    }
    const Fila &f = elegidas.front();
    if (!Confirmo(QStringLiteral("Está seguro que desea Reimprimir las Facturas de Crédito") +
                      DeLaFactura(f),
                  Dialogos::Icono::Pregunta, kTitulo))
        return false;
    // With false the chosen row serves only to identify the invoice, and all its credit invoices
    // are printed in one run.
    return Impresion(f, false);
}

bool Depuro(const Rango &leido)
{
    // The same condition feeds both counts and the DELETE, so the figures in the question speak of
    // the rows that the deletion will look for.
    const Condicion c = CondicionDe(leido);
    const int todas = Cuenta(QStringLiteral("SELECT COUNT(*) FROM FACCRED") + c.texto, c.valores);
    // The two states are written in the text instead of being bound, which is why this count can
    // use the same values as the first.
    const int vivas =
        Cuenta(QStringLiteral("SELECT COUNT(*) FROM FACCRED") + c.texto +
                   (c.texto.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                   QStringLiteral("ESTADO IN ('EMITIDA','FIRMADA')"),
               c.valores);
    // The user is told what goes before the answer: a purge cannot be undone, and credit
    // invoices still issued or signed are ones that can yet be collected.
    if (!Confirmo(QStringLiteral("Está seguro que desea depurar las Facturas de Crédito "
                                 "seleccionadas en el rango Desde/Hasta Cliente y Desde/Hasta "
                                 "Fecha, si ejecuta el proceso de depuración no podrá emitir "
                                 "los listados correspondientes ya que la información será "
                                 "eliminada de la base de datos.\n\nSe depurarán ") +
                      QString::number(todas) + QStringLiteral(" Facturas de Crédito, ") +
                      QString::number(vivas) +
                      QStringLiteral(" de ellas todavía EMITIDAS o FIRMADAS."),
                  Dialogos::Icono::Informacion, QStringLiteral("Depurar ") + kTitulo))
        return false;
    // An empty condition would leave the DELETE without a WHERE and take the whole table; the
    // first count, made with the same text, would then have told the total of the table.
    const bool bien = EnTransaccion(
        {{ConexionGestion->DeleteFrom + QStringLiteral(" FACCRED") + c.texto, c.valores}},
        kTituloDepuracion);
    // Shown for success and failure alike; a refused question has already returned without this
    // message.
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Exclamacion, kTituloDepuracion);
    return bien;
}

} // namespace ProcesoFacturasCredito
