/*
 * Builds a customer's statement of open vouchers as plain text and mails it once a receipt is
 * done. PorMail gathers the addressee from the receipt's session and the customer record, and
 * Texto turns the account rows into fixed-width lines. Texto walks CTACLI on two levels, the open
 * head rows and under each the rows applied to it, and both levels share the same subselect and
 * column helpers. An empty text means there is nothing to send, and PorMail stops on it.
 */
#include "ResumenDeCuenta.h"

#include "ClsClientes.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EnvioMailMAPI.h"
#include "PosteoRecibo.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "clsConexion.h"

namespace ResumenDeCuenta {

namespace {

const QString kFinDeLinea = QStringLiteral("\r\n");

QString importeResumen(double valor)
{
    return RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, valor, 14);
}

QString numeroResumen(const QVariant &numero)
{
    return RutinasDorsel::FormateoNumeroComprobante(numero.toString().trimmed(),
                                                    DatosGenerales.PAIS);
}

QString fechaResumen(const QVariant &fecha)
{
    // A null date comes out as ten blanks, because an invalid QDate gives an empty text that is
    // then padded, so the columns after it stay aligned.
    return fecha.toDate().toString(QStringLiteral("dd/MM/yyyy")).leftJustified(10);
}

// The voucher code's name: the first 15 characters of its row of the coded table.
QString descripcionResumen(const Recordset &rst)
{
    return rst.Texto(QStringLiteral("FUNSI12")).left(15).leftJustified(15);
}

// Internal and real number, issue and due date and description of a row, each followed by a
// blank but the description.
QString principioResumen(const Recordset &rst, const QString &interno)
{
    const QChar b = QLatin1Char(' ');
    return numeroResumen(rst.Fields(interno)) + b +
           numeroResumen(rst.Fields(QStringLiteral("NROREAL"))) + b +
           fechaResumen(rst.Fields(QStringLiteral("FECEMISION"))) + b +
           fechaResumen(rst.Fields(QStringLiteral("FECVENC"))) + b + descripcionResumen(rst);
}

double totalResumen(const Recordset &rst)
{
    // SIGNO gives the stored total its direction: 100.00 with sign -1 prints as -100.00.
    return rst.Fields(QStringLiteral("TOTALML")).toDouble() *
           rst.Fields(QStringLiteral("SIGNO")).toDouble();
}

QString funcionDelCodigo()
{
    // The text opens with a comma, so it must follow the last column of a SELECT over CTACLI. The
    // alias FUNSI12 is the name descripcionResumen reads, so the two change together.
    return QStringLiteral(",(SELECT FUNCION FROM TABLAS WHERE CLAVE=") +
           RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                          QStringLiteral("CTACLI.CODAPLICAD")) +
           QStringLiteral(") AS FUNSI12");
}

bool abroResumen(Recordset &rst, const QString &sentencia, const QVariantList &valores)
{
    clsConexion &cn = Gestion();
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                           cn.UbicacionCursor, cn) != 0;
}

} // namespace

QString Texto(const Destinatario &cliente)
{
    const QVariant cuenta = RutinasBaseDatos::ValorTexto(cliente.cuenta);
    Recordset abiertos;
    if (!abroResumen(abiertos,
                     QStringLiteral("SELECT CABEZA,CODCABEZA,FECEMISION,NROREAL,FECVENC,TOTALML,"
                                    "SALDOML,SIGNO") +
                         funcionDelCodigo() +
                         // The head rows only: an application is shown under its voucher.
                         QStringLiteral(" FROM CTACLI WHERE CLIENTE = ? AND SALDOML <> 0"
                                        " AND APLICADO = '000000000000'"
                                        " ORDER BY CABEZA,CODCABEZA"),
                     {cuenta}))
        return {};
    const QString ocho(8, QLatin1Char(' '));
    const QString simbolo = DatosGenerales.MonedaLocal.trimmed();
    QStringList l;
    l << QStringLiteral(" ") << QStringLiteral("Sr(es): ") + cliente.nombre
      << ocho + cliente.direccion
      << ocho + cliente.codigoPostal.trimmed() + QStringLiteral(" - ") + cliente.localidad.trimmed()
      << ocho + cliente.provincia + QStringLiteral("     Cliente Nro.: ") + cliente.cuenta
      << QString() << QString() << QStringLiteral("DE NUESTRA CONSIDERACION :")
      << QString(26, QLatin1Char(' ')) +
             QStringLiteral("Nos dirigimos a usted(s) con el objeto de enviarle(s)")
      << QStringLiteral("un resumen de vuestra cuenta corriente.") << QString()
      << QStringLiteral("Nro. Interno  Comprobante    Emision  Vencimiento Descripción ") +
             QString(QStringLiteral("IMPORTE ") + simbolo).rightJustified(17) +
             QString(QStringLiteral("SALDO ") + simbolo).rightJustified(18)
      << QString(97, QLatin1Char('-'));
    // Adds SALDOML as the row holds it; SIGNO is applied to the printed totals, not to the
    // balances.
    double saldo = 0;
    for (; !abiertos.Eof(); abiertos.MoveNext()) {
        const double saldoML = abiertos.Fields(QStringLiteral("SALDOML")).toDouble();
        l << principioResumen(abiertos, QStringLiteral("CABEZA")) +
                 importeResumen(totalResumen(abiertos)) + QString(4, QLatin1Char(' ')) +
                 importeResumen(saldoML);
        Recordset aplicaciones;
        // Number and code together pick the voucher. The all-zero APLICADO is excluded because
        // that row is the head just printed. An application line shows its total and has no
        // balance column.
        if (abroResumen(aplicaciones,
                        QStringLiteral("SELECT APLICADO,FECEMISION,NROREAL,FECVENC,TOTALML,SIGNO") +
                            funcionDelCodigo() +
                            QStringLiteral(" FROM CTACLI WHERE CLIENTE = ? AND CABEZA = ? AND "
                                           "CODCABEZA = ? AND APLICADO <> '000000000000'"
                                           " ORDER BY APLICADO,CODAPLICAD"),
                        {cuenta, abiertos.Fields(QStringLiteral("CABEZA")),
                         abiertos.Fields(QStringLiteral("CODCABEZA"))}))
            for (; !aplicaciones.Eof(); aplicaciones.MoveNext())
                l << principioResumen(aplicaciones, QStringLiteral("APLICADO")) +
                         importeResumen(totalResumen(aplicaciones));
        l << QString();
        // Rounding after each addition keeps binary remainders from building up over a long
        // account.
        saldo = RutinasGenerales::RedondeoImportes(saldo + saldoML);
    }
    // The 64 blanks, the 19 characters of the label and a 14-character amount make 97, the width
    // of the rules above and below.
    l << QString(97, QLatin1Char('='))
      << QString(64, QLatin1Char(' ')) + QStringLiteral("  T O T A L  ==>   ") +
             importeResumen(saldo)
      << QString(97, QLatin1Char('=')) << QString()
      << QStringLiteral("Sin otro particular, lo(s) saludamos muy atentamente.");
    // The join puts CR LF between lines, so one more is added to end the last.
    return l.join(kFinDeLinea) + kFinDeLinea;
}

void PorMail(const ReciboAceptado &recibo)
{
    const SesionRecibo &s = recibo.sesion;
    if (DatosGenerales.NMOD != QLatin1String("MEGO") || s.MailRecibos.trimmed().isEmpty())
        return;
    // The address fields start empty and are filled from the customer record below. The account
    // read is ClienteCuenta, which may belong to another customer than ClienteReal, whose address
    // is used.
    Destinatario d{s.ClienteCuenta, s.NombreCliente, {}, {}, {}, s.NombreProvincia};
    ClsClientes cliente;
    cliente.setConexionActiva(Gestion());
    // A customer that cannot be read does not stop the mail: the statement goes out with the
    // address lines blank.
    if (cliente.Leer(s.ClienteReal)) {
        d.direccion = cliente.DIRECCION().trimmed();
        d.codigoPostal = cliente.CODPOSTAL().trimmed();
        d.localidad = cliente.LOCALIDAD().trimmed();
    }
    const QString texto = Texto(d);
    if (texto.isEmpty())
        return;
    QString error;
    // A result other than zero is a failure, with its reason left in `error`.
    if (RutinasGenerales::EnvioMailMAPI(s.MailRecibos, QStringLiteral("Resúmen de Cuenta"), texto,
                                        false, error, {}) != 0)
        Dialogos::MsgBox(error, Dialogos::Icono::Critico,
                         QStringLiteral("Enviar Resúmen de Cuenta por E-Mail"));
}

} // namespace ResumenDeCuenta
