/*
 * Builds the plain-text payment notice of a payment order and mails it to the addresses kept in
 * the order's state. EnviarAvisoDePago decides whether a mail goes out, obtains the comment and
 * hands the text made by Cuerpo to the mail routine. Cuerpo gathers the lines of each section in
 * one list and joins them at the end, so the order of its statements is the order of the mail.
 * Definitive and provisional orders follow the same path, but means of payment, certificate
 * numbers and way of payment appear only for a definitive one. Country, currency names and
 * decimals come from the shared DatosGenerales.
 */
#include "AvisoDePago.h"

#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EnvioMailMAPI.h"
#include "EstadoOrdenPago.h"
#include "NumerosYParametros.h"
#include "PosteoOrdenPago.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

namespace AvisoDePago {

namespace {

// Serves both as the separator between lines and as the close of the last one.
const QString kFinLineaAviso = QStringLiteral("\r\n");

// Trimmed because the amounts are set inside sentences, where padding from the fixed width would
// leave gaps.
QString importeAviso(double importe, int decimales)
{
    return RutinasImpresion::FormateoImporte(qint16(decimales), importe, 15, 0, true).trimmed();
}

QString localAviso(double importe)
{
    return importeAviso(importe, DatosGenerales.DecimalImporte);
}

// Only the code E, once trimmed, selects the foreign currency. A blank or any other code reads as
// local.
QString monedaAviso(const QString &moneda)
{
    return (moneda.trimmed() == u"E" ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal)
        .trimmed();
}

// A bond's name: its box's text up to " (".
QString bonoAviso(const QString &texto)
{
    // "Bono A (12.50)" gives "Bono A". A text without the mark is used whole, since indexOf then
    // returns -1.
    const int corte = texto.indexOf(QLatin1String(" ("));
    return (corte < 0 ? texto : texto.left(corte)).trimmed();
}

} // namespace

// Returns an empty text for a provisional order or a blank number, so the caller can append the
// result without checking it.
QString NumeroCertificadoEmail(const QString &numero, const QString &tipo, bool definitiva,
                               const QDate &emision)
{
    if (!definitiva || numero.trimmed().isEmpty())
        return {};
    const QString pais = DatosGenerales.PAIS.trimmed();
    if ((tipo == u"G" || tipo == u"I") && pais.isEmpty())
        return QStringLiteral("Certificado: ") + numero.left(4) + u'-' +
               QString::number(emision.year()) + u'-' + numero.mid(6);
    return QStringLiteral("Certificado: ") + RutinasDorsel::FormateoNumeroComprobante(numero, pais);
}

// Changes neither the order nor the state, apart from database reads it works from memory. An
// empty string added to the list is a blank line in the mail.
QString Cuerpo(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
               const DatosAviso &d, const QString &comentario)
{
    const bool definitiva = e.ModoDefinitivo();
    const QString pais = DatosGenerales.PAIS.trimmed();
    const QString local = DatosGenerales.MonedaLocal.trimmed();
    const double rate = o.cotizacion;
    QStringList l;
    l << QStringLiteral("Empresa: ") + DatosGenerales.NombreEmpresa.trimmed() << QString();
    l << (definitiva ? QStringLiteral("Orden de Pago: ")
                     : QStringLiteral("Orden de Pago Transitoria: ")) +
             RutinasDorsel::FormateoNumeroComprobante(o.Interno(), pais);
    QString fecha = d.fechaEmision;
    // In this installation the date comes from column 14 of the first means of payment that has
    // one. If no row has it, the issue date received in d stays.
    if (DatosGenerales.NMOD == u"DREK")
        for (int i = 0; i < e.MediosPago.Filas() && !e.MediosPago.Vacia(i); ++i)
            if (!e.MediosPago(i, 14).trimmed().isEmpty()) {
                fecha = e.MediosPago(i, 14).trimmed();
                break;
            }
    l << QStringLiteral("Fecha de Emision: ") + fecha;
    l << QStringLiteral("Proveedor: ") + o.proveedor + QStringLiteral(" - ") + o.razonSocial
      << QString();

    // Counts the rows really listed. The way of payment near the end is printed only when there
    // was at least one.
    int mediosListados = 0;
    if (definitiva) {
        l << QStringLiteral("Detalle de Medios de Pago");
        const ArregloLineas &m = e.MediosPago;
        // The first empty row ends the table, so the rows must be filled from the top without
        // gaps.
        for (int i = 0; i < m.Filas() && !m.Vacia(i); ++i) {
            ++mediosListados;
            // The table key is column 12, the digit 1 and column 0 run together. The name found is
            // cut to 15 characters before trimming.
            const QString nombre =
                RutinasPemrin::LeoFuncionTablas(m(i, 12).trimmed() + u'1' + m(i, 0).trimmed())
                    .left(15)
                    .trimmed();
            // A foreign row prints column 9 with two decimals, a local one column 8 with the
            // decimals set for local amounts.
            const bool extranjera = m(i, 7).trimmed() == u"E";
            l << nombre + u' ' + m(i, 5).trimmed() + QStringLiteral(" Numero: ") +
                     m(i, 1).trimmed() + QStringLiteral(" Vto/Deposito: ") + m(i, 3).trimmed() +
                     QStringLiteral(" Moneda: ") + monedaAviso(m(i, 7)) +
                     QStringLiteral(" Importe: ") +
                     (extranjera ? importeAviso(RutinasGenerales::ConviertoNumero(m(i, 9)), 2)
                                 : localAviso(RutinasGenerales::ConviertoNumero(m(i, 8))));
        }
        if (o.difML != 0)
            l << local + u' ' + localAviso(o.difML);
        // The foreign amount also shows its local value, rounded after multiplying: 100 at a rate
        // of 2.5 is shown as equivalent to 250.
        if (o.difME != 0)
            l << DatosGenerales.MonedaExt.trimmed() + u' ' + importeAviso(o.difME, 2) +
                     QStringLiteral(" Cotizacion ") + importeAviso(rate, 4) +
                     QStringLiteral(" Equivale a ") + local + u' ' +
                     localAviso(RutinasGenerales::RedondeoImportes(o.difME * rate));
        // The price is multiplied by the order's rate to give the printed quotation. With 10
        // units, a price of 0.5 and a rate of 4, the quotation is 2 and the equivalent 20. The
        // equivalent uses the unrounded factors, so it may differ slightly from quantity times
        // printed quotation.
        const auto bono = [&](double cantidad, double precio, const QString &texto) {
            if (cantidad == 0)
                return;
            l << bonoAviso(texto) + u' ' + importeAviso(cantidad, 2) +
                     QStringLiteral(" Cotizacion ") + importeAviso(precio * rate, 4) +
                     QStringLiteral(" Equivale a ") + local + u' ' +
                     localAviso(RutinasGenerales::RedondeoImportes(cantidad * precio * rate));
        };
        bono(o.bonoNac, o.cotizacionMoneda1, d.textoMoneda1);
        bono(o.bonoProv, o.cotizacionMoneda2, d.textoMoneda2);
        if (o.transfML != 0) {
            l << QStringLiteral("Deposito/Transferencia Comprobante: ") +
                     o.comprobanteTransferencia.trimmed();
            // The bank's text loses its first four characters, except in the installation that
            // takes the name from auxiliar3.
            l << QStringLiteral("Banco: ") + (DatosGenerales.NMOD == u"ULMA"
                                                  ? d.auxiliar3.trimmed()
                                                  : d.nombreBanco.mid(4).trimmed());
            l << QStringLiteral(" Fecha ") +
                     o.fechaTransferencia.toString(QStringLiteral("dd/MM/yyyy"));
            l << QStringLiteral(" Moneda: ") +
                     (o.monedaDeposito ? DatosGenerales.MonedaExt.trimmed() : local);
            l << QStringLiteral(" Importe ") +
                     (o.monedaDeposito ? importeAviso(o.transfML, 2) : localAviso(o.transfML));
            // A local deposit is already in the currency of the equivalent, so only a foreign one
            // gets this line.
            if (o.monedaDeposito)
                l << QStringLiteral(" Equivale a ") + local + u' ' +
                         localAviso(RutinasGenerales::RedondeoImportes(o.transfML * rate));
        }
        l << QString();
    }

    l << (definitiva ? QStringLiteral("Detalle de Documentos Pagados")
                     : QStringLiteral("Detalle de Documentos a Pagar"));
    const ArregloLineas &c = e.Comprobantes;
    for (int i = 0; i < c.Filas() && !c.Vacia(i); ++i) {
        const QString cabeza = c(i, 2).trimmed();
        const bool extranjera = c(i, 3).trimmed() == u"E";
        QString documento = QStringLiteral("A Cuenta ");
        // A head of twelve zeros is a payment on account: there is no document to look up, and the
        // initial text stays.
        if (cabeza != u"000000000000") {
            const QString codigo = c(i, 0).trimmed();
            // A new record object for each row, so nothing read for an earlier document can show
            // up in this one.
            ClsCtapro h;
            h.setConexionActiva(Gestion());
            // The class comes from the same row number of another table, so DatosComprobantes must
            // stay in step with Comprobantes.
            QString clase = e.DatosComprobantes(i, 5).trimmed();
            // FP, DP and CP are shown as FC, ND and NC. Other classes pass unchanged.
            clase = clase == u"FP"   ? QStringLiteral("FC")
                    : clase == u"DP" ? QStringLiteral("ND")
                    : clase == u"CP" ? QStringLiteral("NC")
                                     : clase;
            // If the document can't be read, its line still appears with asterisks for the number,
            // so its amount is not missing from the detail.
            if (h.Leer(o.proveedor, cabeza, codigo, QStringLiteral("000000000000"), codigo))
                documento = clase + u' ' + h.Letra().trimmed() + u' ' +
                            RutinasDorsel::FormateoNumeroComprobante(h.NroReal().trimmed(), pais);
            else
                documento = clase + QStringLiteral(" * ") + QString(13, u'*');
        }
        const double importe = RutinasGenerales::ConviertoNumero(c(i, 4));
        l << documento + QStringLiteral(" Moneda: ") + monedaAviso(c(i, 3)) +
                 QStringLiteral(" Importe: ") +
                 (extranjera ? importeAviso(importe, 2) : localAviso(importe));
    }

    const CalculoRetenciones::Resultado &r = e.Retenciones;
    // The rounded total decides, so a residue that rounds to zero does not open the section.
    if (RutinasGenerales::RedondeoImportes(r.Total()) != 0) {
        l << QString()
          << (definitiva ? QStringLiteral("Detalle de Retenciones Practicadas en ")
                         : QStringLiteral("Detalle de Retenciones a Practicar en ")) +
                 local;
        // The slot picks the title in d.titulos, so the numbers passed below must match the order
        // of that table. Zero amounts give no line, and an empty type means a line without
        // certificate.
        const auto retencion = [&](int slot, double importe, const QString &numero,
                                   const QString &tipo) {
            if (importe == 0)
                return;
            QString linea =
                d.titulos[std::size_t(slot)].trimmed() + QStringLiteral(": ") + localAviso(importe);
            if (!tipo.isEmpty())
                linea += u' ' + NumeroCertificadoEmail(numero, tipo, definitiva, o.emision);
            l << linea;
        };
        retencion(1, r.RetencionGanancias, o.cartas.ganancias, QStringLiteral("G"));
        retencion(2, r.RetencionIVA, o.cartas.iva, QStringLiteral("I"));
        // Both parts are added into a single line, which carries no certificate because number and
        // type are empty.
        retencion(3, r.RetencionConstruccion[0] + r.RetencionConstruccion[1], {}, {});
        retencion(4, r.RetencionEventual, o.cartas.eventual, QStringLiteral("N"));
        retencion(5, r.RetencionLimpieza, o.cartas.limpieza, QStringLiteral("L"));
        for (int j = 0; j < EstadoOrdenPago::kJurisdicciones; ++j) {
            const auto s = std::size_t(j);
            // With no country set, jurisdiction CF passes type G and so gets the certificate
            // format with the year. The others pass B and get the ordinary format.
            const bool capital = pais.isEmpty() && e.Jurisdicciones[s].trimmed() == u"CF";
            retencion(6 + j, r.RetencionIIBB[s], o.cartas.iibb[s],
                      capital ? QStringLiteral("G") : QStringLiteral("B"));
        }
        retencion(12, r.RetencionSeguridad, o.cartas.seguridad, QStringLiteral("D"));
        retencion(13, r.RetencionSUSS, o.cartas.contribuciones, QStringLiteral("T"));
    }
    l << QString();
    l << (definitiva ? QStringLiteral("Neto Pagado en ") : QStringLiteral("Neto a Pagar en ")) +
             local + QStringLiteral(": ") + localAviso(e.ImporteAPagar);
    const QString forma = d.formaPago.trimmed();
    if (definitiva && mediosListados > 0 && !forma.isEmpty()) {
        l << QString() << QStringLiteral("Forma de Pago");
        if (forma == u"SC")
            l << QStringLiteral("Retira en la empresa");
        else if (forma == u"CB")
            l << QStringLiteral("Retira en Casa Central del Banco");
        else if (forma == u"SB")
            l << QStringLiteral("Retira en Sucursal del Banco");
        else if (forma == u"CO")
            l << QStringLiteral("Retira en Sucursal de Correo Privado");
        else if (forma == u"AC" || forma == u"AB")
            l << QStringLiteral("Acreditación en Cuenta");
    }
    l << QString();
    if (!comentario.trimmed().isEmpty())
        l << QString() << comentario;
    // The join puts breaks only between lines, so the last one gets its own here.
    return l.join(kFinLineaAviso) + kFinLineaAviso;
}

// Does nothing when the state has no addresses or the caller's data has sending switched off.
void EnviarAvisoDePago(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                       const DatosAviso &d, const std::function<QString()> &comentario)
{
    if (e.EmailsAviso.trimmed().isEmpty() || !d.enviar)
        return;
    // Asked for only after those checks, so no comment is requested for a mail that won't go out.
    // The test is needed because calling an empty std::function throws.
    const QString texto = comentario ? comentario() : QString();
    QString error;
    // Any result other than zero counts as a failure and shows the error text. Nothing is
    // returned, so the caller continues in either case.
    if (RutinasGenerales::EnvioMailMAPI(e.EmailsAviso, QStringLiteral("Aviso de Pago"),
                                        Cuerpo(o, e, d, texto), false, error, {}) != 0)
        Dialogos::MsgBox(error, Dialogos::Icono::Informacion,
                         QStringLiteral("Enviar Aviso de Pago por E-Mail"));
}

} // namespace AvisoDePago
