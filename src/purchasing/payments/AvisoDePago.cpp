/*
 * Composes the mail as a list of text lines, joins them and sends the result. EnviarAvisoDePago is
 * the way in: it decides whether a mail goes out and picks one of two composers, Cuerpo or
 * CuerpoNEBRO. Both build on the same helpers for the heading, the means without a row and the
 * documents with their withholdings, and each helper appends to the list in reading order, so the
 * order of the calls is the layout of the mail. The order, its state and the window's data come in
 * as const references; company name, currencies, decimals and installation code are read from the
 * global DatosGenerales.
 */
#include "AvisoDePago.h"

#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EnvioMailMAPI.h"
#include "EstadoOrdenPago.h"
#include "Instalacion.h"
#include "NumerosYParametros.h"
#include "PosteoOrdenPago.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include <QStringList>

namespace AvisoDePago {

namespace {

const QString kFinLineaAviso = QStringLiteral("\r\n");

// The formatter is given a width of 15, so its text is trimmed to let an amount follow its label
// after a single space.
QString importeAviso(double importe, int decimales)
{
    return RutinasImpresion::FormateoImporte(qint16(decimales), importe, 15, 0, true).trimmed();
}

// Local amounts take the configured number of decimals; foreign ones are written with two
// throughout this text, and exchange rates with four.
QString localAviso(double importe)
{
    return importeAviso(importe, DatosGenerales.DecimalImporte);
}

// Only "E" means foreign currency; any other mark, a blank one included, is named as local.
QString monedaAviso(const QString &moneda)
{
    return (moneda.trimmed() == u"E" ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal)
        .trimmed();
}

// A bond's name: its box's text up to " (".
QString bonoAviso(const QString &texto)
{
    // "Bono A (120,50)" gives "Bono A"; a text without " (" is kept whole, and an empty one stays
    // empty.
    const int corte = texto.indexOf(QLatin1String(" ("));
    return (corte < 0 ? texto : texto.left(corte)).trimmed();
}

// A means row holds its amount in one of two columns: 9 when the row's currency is "E", 8
// otherwise. The currency in column 7 must be looked at first, as it also settles the decimals.
QString importeMedioAviso(const ArregloLineas &m, int i)
{
    return m(i, 7).trimmed() == u"E" ? importeAviso(RutinasGenerales::ConviertoNumero(m(i, 9)), 2)
                                     : localAviso(RutinasGenerales::ConviertoNumero(m(i, 8)));
}

// The company, the order, its date line and the supplier, with the empty lines between.
QStringList encabezadoAviso(const PosteoOrdenPago::OrdenAceptada &o, const QString &orden,
                            const QString &fecha)
{
    // The + operator binds tighter than <<, so each sum is one line and each QString() an empty
    // one. `orden` and `fecha` arrive with their labels already written, which lets both composers
    // use this heading with different words.
    QStringList l;
    l << QStringLiteral("Empresa: ") + DatosGenerales.NombreEmpresa.trimmed() << QString();
    l << orden +
             RutinasDorsel::FormateoNumeroComprobante(o.Interno(), DatosGenerales.PAIS.trimmed());
    l << fecha;
    l << QStringLiteral("Proveedor: ") + o.proveedor + QStringLiteral(" - ") + o.razonSocial
      << QString();
    return l;
}

// The means that have no row of their own: cash in either currency, the bonds and the
// transfer on `banco`; then the empty line that ends the means.
void especialesAviso(QStringList &l, const PosteoOrdenPago::OrdenAceptada &o, const DatosAviso &d,
                     const QString &banco)
{
    const QString local = DatosGenerales.MonedaLocal.trimmed();
    const double rate = o.cotizacion;
    // Each means is tested against exactly zero, so a negative amount, such as a difference in
    // favour of the other side, is listed too.
    if (o.difML != 0)
        l << local + u' ' + localAviso(o.difML);
    if (o.difME != 0)
        l << DatosGenerales.MonedaExt.trimmed() + u' ' + importeAviso(o.difME, 2) +
                 QStringLiteral(" Cotizacion ") + importeAviso(rate, 4) +
                 QStringLiteral(" Equivale a ") + local + u' ' +
                 localAviso(RutinasGenerales::RedondeoImportes(o.difME * rate));
    // A bond is priced in two steps, price and then the order's rate, to reach local currency.
    // With 100 bonds, a price of 0.8 and a rate of 1000, the line quotes 800 and an equivalent of
    // 80000. The equivalent is rounded once, from the full product, and not from the quote shown
    // with four decimals, so the two printed figures need not multiply out exactly.
    const auto bono = [&](double cantidad, double precio, const QString &texto) {
        if (cantidad == 0)
            return;
        l << bonoAviso(texto) + u' ' + importeAviso(cantidad, 2) + QStringLiteral(" Cotizacion ") +
                 importeAviso(precio * rate, 4) + QStringLiteral(" Equivale a ") + local + u' ' +
                 localAviso(RutinasGenerales::RedondeoImportes(cantidad * precio * rate));
    };
    bono(o.bonoNac, o.cotizacionMoneda1, d.textoMoneda1);
    bono(o.bonoProv, o.cotizacionMoneda2, d.textoMoneda2);
    if (o.transfML != 0) {
        l << QStringLiteral("Deposito/Transferencia Comprobante: ") +
                 o.comprobanteTransferencia.trimmed();
        l << QStringLiteral("Banco: ") + banco;
        l << QStringLiteral(" Fecha ") +
                 o.fechaTransferencia.toString(QStringLiteral("dd/MM/yyyy"));
        l << QStringLiteral(" Moneda: ") +
                 (o.monedaDeposito ? DatosGenerales.MonedaExt.trimmed() : local);
        // transfML carries the transfer in the currency monedaDeposito selects, whatever its name
        // suggests. With the flag set, 500 at a rate of 1000 is printed as 500 foreign and then as
        // an equivalent of 500000 local; without it the amount is already local and no equivalent
        // follows.
        l << QStringLiteral(" Importe ") +
                 (o.monedaDeposito ? importeAviso(o.transfML, 2) : localAviso(o.transfML));
        if (o.monedaDeposito)
            l << QStringLiteral(" Equivale a ") + local + u' ' +
                     localAviso(RutinasGenerales::RedondeoImportes(o.transfML * rate));
    }
    l << QString();
}

// The vouchers under `titulo`, the withholdings (when any) and the net amount.
void documentosYRetencionesAviso(QStringList &l, const PosteoOrdenPago::OrdenAceptada &o,
                                 const EstadoOrdenPago &e, const DatosAviso &d,
                                 const QString &titulo)
{
    const bool definitiva = e.ModoDefinitivo();
    const QString pais = DatosGenerales.PAIS.trimmed();
    const QString local = DatosGenerales.MonedaLocal.trimmed();
    l << titulo;
    const ArregloLineas &c = e.Comprobantes;
    // The grid's used rows are contiguous and the first empty one ends the walk, so a row left
    // after a gap would not reach the mail.
    for (int i = 0; i < c.Filas() && !c.Vacia(i); ++i) {
        const QString cabeza = c(i, 2).trimmed();
        const bool extranjera = c(i, 3).trimmed() == u"E";
        // Twelve zeros as internal number mark an amount on account: there is no voucher to look
        // up, and this default text stands.
        QString documento = QStringLiteral("A Cuenta ");
        if (cabeza != u"000000000000") {
            const QString codigo = c(i, 0).trimmed();
            ClsCtapro h;
            h.setConexionActiva(Gestion());
            // The class comes from the companion grid, which shares the row index with
            // Comprobantes. Three classes are renamed for the supplier (FP, DP and CP become FC,
            // ND and NC); any other is printed as it is.
            QString clase = e.DatosComprobantes(i, 5).trimmed();
            clase = clase == u"FP"   ? QStringLiteral("FC")
                    : clase == u"DP" ? QStringLiteral("ND")
                    : clase == u"CP" ? QStringLiteral("NC")
                                     : clase;
            // The voucher's account head is the entry applied to twelve zeros with its own code
            // repeated, hence `codigo` twice. When it can't be read the line still goes out, with
            // 13 asterisks in place of the number, because currency and amount come from the grid
            // and not from this lookup.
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
    // The total is rounded before the test so that a residue below the smallest printed unit does
    // not bring up a heading. When it rounds to zero the whole block is left out, its title
    // included.
    if (RutinasGenerales::RedondeoImportes(r.Total()) != 0) {
        l << QString()
          << (definitiva ? QStringLiteral("Detalle de Retenciones Practicadas en ")
                         : QStringLiteral("Detalle de Retenciones a Practicar en ")) +
                 local;
        // `slot` is the index into the window's captions, where 0 is not used. A zero amount
        // prints no line, and an empty `tipo` prints the amount without a certificate.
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
        // The two parts of this withholding are added into one line, and no certificate is named
        // for it.
        retencion(3, r.RetencionConstruccion[0] + r.RetencionConstruccion[1], {}, {});
        retencion(4, r.RetencionEventual, o.cartas.eventual, QStringLiteral("N"));
        retencion(5, r.RetencionLimpieza, o.cartas.limpieza, QStringLiteral("L"));
        for (int j = 0; j < EstadoOrdenPago::kJurisdicciones; ++j) {
            const auto s = std::size_t(j);
            // Jurisdictions take the captions from slot 6 on, so j = 0 reads slot 6 and a seventh
            // one would land on slot 12, which belongs to the next withholding. For "CF" under a
            // blank PAIS the type becomes "G", which gives its certificate the form with the year.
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
}

} // namespace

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

QString Cuerpo(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
               const DatosAviso &d, const QString &comentario)
{
    const bool definitiva = e.ModoDefinitivo();
    QString fecha = d.fechaEmision;
    // In installation DREK the first means row with something in column 14 gives the date; when
    // none has it, the window's issue date remains.
    if (DatosGenerales.NMOD == u"DREK")
        for (int i = 0; i < e.MediosPago.Filas() && !e.MediosPago.Vacia(i); ++i)
            if (!e.MediosPago(i, 14).trimmed().isEmpty()) {
                fecha = e.MediosPago(i, 14).trimmed();
                break;
            }
    QStringList l = encabezadoAviso(o,
                                    definitiva ? QStringLiteral("Orden de Pago: ")
                                               : QStringLiteral("Orden de Pago Transitoria: "),
                                    QStringLiteral("Fecha de Emision: ") + fecha);
    // Counts grid rows only. Cash, bonds and the transfer do not add to it, and it decides further
    // down whether the way of collecting is told.
    int mediosListados = 0;
    if (definitiva) {
        l << QStringLiteral("Detalle de Medios de Pago");
        const ArregloLineas &m = e.MediosPago;
        for (int i = 0; i < m.Filas() && !m.Vacia(i); ++i) {
            ++mediosListados;
            // The lookup key joins column 12, a "1" and the code in column 0; the first 15
            // characters of the table row found are the name.
            const QString nombre =
                RutinasPemrin::LeoFuncionTablas(m(i, 12).trimmed() + u'1' + m(i, 0).trimmed())
                    .left(15)
                    .trimmed();
            l << nombre + u' ' + m(i, 5).trimmed() + QStringLiteral(" Numero: ") +
                     m(i, 1).trimmed() + QStringLiteral(" Vto/Deposito: ") + m(i, 3).trimmed() +
                     QStringLiteral(" Moneda: ") + monedaAviso(m(i, 7)) +
                     QStringLiteral(" Importe: ") + importeMedioAviso(m, i);
        }
        // Outside ULMA the bank's name is what follows the code in the box: "001 Banco Sur" from
        // position 4 gives "Banco Sur". The code must therefore stay three characters and a space.
        especialesAviso(l, o, d,
                        DatosGenerales.NMOD == u"ULMA" ? d.auxiliar3.trimmed()
                                                       : d.nombreBanco.mid(4).trimmed());
    }
    documentosYRetencionesAviso(l, o, e, d,
                                definitiva ? QStringLiteral("Detalle de Documentos Pagados")
                                           : QStringLiteral("Detalle de Documentos a Pagar"));
    const QString forma = d.formaPago.trimmed();
    // How to collect is told only for a definitive order with at least one means row and a
    // supplier who has a form of payment on record.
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
    // Trimming serves only to detect a blank comment; the text goes in as the user typed it, inner
    // line breaks included.
    if (!comentario.trimmed().isEmpty())
        l << QString() << comentario;
    // join() puts the separator between lines only, so one more is added to end the last line.
    return l.join(kFinLineaAviso) + kFinLineaAviso;
}

// Meant for definitive orders: its titles are fixed as paid, while the shared documents helper
// still reads the mode from the state for the withholdings and the net amount. Called on a
// transitory order, the two halves would contradict each other.
QString CuerpoNEBRO(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                    const DatosAviso &d)
{
    const ArregloLineas &m = e.MediosPago;
    // Only the first means row is told: how the supplier collects it.
    const bool conMedio = !m.Vacia(0);
    // The payment date is column 14 of the first row; with no row, or a blank there, the issue
    // date takes its place under the same label.
    QString fecha = conMedio ? m(0, 14).trimmed() : QString();
    if (fecha.isEmpty())
        fecha = d.fechaEmision;
    QStringList l = encabezadoAviso(o, QStringLiteral("Orden de Pago: "),
                                    QStringLiteral("Fecha de Pago: ") + fecha);
    l << QStringLiteral("Detalle de Medios de Pago");
    if (conMedio) {
        // Code "PI" is told as a bank transfer. Any other code is told as a cheque, with the bank
        // from column 5 of the row and the branch from the supplier's CUENTA.
        if (m(0, 0).trimmed() == u"PI")
            l << QStringLiteral("Interbanking - Transferencia Bancaria.") << QString();
        else
            l << QStringLiteral("El cheque se retira del banco ") + m(0, 5).trimmed() + u','
              << QStringLiteral("sucursal ") + d.cuenta.trimmed() << QString();
        l << QStringLiteral(" Moneda: ") + monedaAviso(m(0, 7))
          << QStringLiteral(" Importe: ") + importeMedioAviso(m, 0);
    }
    // Runs even when the grid has no means row, since an order may be paid wholly in cash, bonds
    // or a transfer.
    especialesAviso(l, o, d, d.nombreBanco.mid(4).trimmed());
    documentosYRetencionesAviso(l, o, e, d, QStringLiteral("Detalle de Documentos Pagados"));
    l << QString() << QString();
    // The closing block is the installation's own: a setting left blank leaves its line out.
    const QString telefono = Instalacion::valor(QStringLiteral("AvisoPago/TelefonoPagos"), {});
    const QString horario = Instalacion::valor(QStringLiteral("AvisoPago/HorarioPagos"), {});
    // Telephone and hours share one sentence, so a blank in either drops both.
    if (!telefono.trimmed().isEmpty() && !horario.trimmed().isEmpty())
        l << QStringLiteral("Consultas: Pagos a Proveedores, Tel. ") + telefono.trimmed() +
                 QStringLiteral(", de ") + horario.trimmed() + u'.';
    l << QString() << QStringLiteral("***Direcciones:");
    // The five settings are independent: a blank one is skipped without leaving an empty line, so
    // addresses need not be filled in from the first.
    for (int i = 1; i <= 5; ++i) {
        const QString direccion =
            Instalacion::valor(QStringLiteral("AvisoPago/Direccion%1").arg(i), {}).trimmed();
        if (!direccion.isEmpty())
            l << direccion;
    }
    l << QString() << QStringLiteral("Horario: bancario.");
    return l.join(kFinLineaAviso) + kFinLineaAviso;
}

void EnviarAvisoDePago(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                       const DatosAviso &d, const std::function<QString()> &comentario)
{
    // Tested before composing, so that the user is not asked for a comment, and no voucher is
    // looked up, for a mail that will not go out.
    if (e.EmailsAviso.trimmed().isEmpty() || !d.enviar)
        return;
    // Installation ZOBE tells a definitive order in its own words, with no comment asked.
    const QString cuerpo = DatosGenerales.NMOD == u"ZOBE" && e.ModoDefinitivo()
                               ? CuerpoNEBRO(o, e, d)
                               : Cuerpo(o, e, d, comentario ? comentario() : QString());
    QString error;
    // Any result other than 0 counts as a failure and its text is shown. Nothing is returned or
    // thrown from here, so the caller goes on the same way whether the mail left or not.
    if (RutinasGenerales::EnvioMailMAPI(e.EmailsAviso, QStringLiteral("Aviso de Pago"), cuerpo,
                                        false, error, {}) != 0)
        Dialogos::MsgBox(error, Dialogos::Icono::Informacion,
                         QStringLiteral("Enviar Aviso de Pago por E-Mail"));
}

} // namespace AvisoDePago
