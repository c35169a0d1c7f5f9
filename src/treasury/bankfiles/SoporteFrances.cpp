/*
 * Builds fixed-width payment files for one bank in three formats, started by GeneroSistema7,
 * GeneroSistema7Plus and GeneroCash. Each of them sets up an Envio, a run object and a listing,
 * and hands them to SoporteBancos::Corro: Linea turns a payment line into records held in memory,
 * and Completo opens and writes the output files at the end. The first format sorts its records
 * into batches and numbers payments from a stored counter; the other two share CorridaPorArchivos,
 * which gathers records by kind and payment date between a header and a trailer. The table
 * functions hold the layouts, and the value lists given to Registro match their fields by
 * position, so a table and its lists have to change together.
 */
#include "SoporteFrances.h"

#include "ArchivosDeSalida.h"
#include "ClsEmailsprov.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "ParametrosBancos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSoporte.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QDir>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cmath>

namespace SoporteFrances {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

namespace {

// Opens the "MI", "MD" and "CL" records and, through prefijoCash, follows the record type in the
// CASH ones. Its four characters are why the company's number starts at column 5 in the former and
// at column 12 in the latter.
const QString kCuitRotulo = QStringLiteral("CUIT");

} // namespace

// Columns count from 1 and each field starts where the one before ends. Two pieces of code lean on
// these positions with offsets from 0: Linea reads columns 27 to 41 and 50 to 62 back from the
// written record for the check value, and Completo overwrites columns 21 to 26 with the line
// number. Moving any of these fields means moving those offsets too.
const RF::Tabla &Pago()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference or its address. The other tables work the same way.
    static const RF::Tabla t{
        311,
        {RF::Constante(1, kCuitRotulo), RF::Ceros(5, 13), RF::Constante(18, QStringLiteral("MI ")),
         RF::Ceros(21, 6),                        // line number within the batch
         RF::Ceros(27, 15),                       // supplier's tax id
         RF::Ceros(42, 8),                        // payment number
         RF::Centavos(50, 13), RF::Texto(63, 14), // income-tax withholding certificate
         RF::Texto(77, 30), RF::Centavos(107, 13), RF::Texto(120, 59),
         RF::Constante(179, QString(8, u'0')), RF::Constante(187, QStringLiteral("NN")),
         RF::Texto(189, 1), // "S": credit to another bank
         RF::Constante(190, QString(13, u'0')), RF::Texto(203, 40), RF::Texto(243, 14),
         RF::Texto(257, 4), // the cheque's branch
         RF::Texto(261, 51)}};
    return t;
}

// Shares its width of 311 and the place of its line number, columns 21 to 26, with the payment
// record, because Completo numbers both kinds of record with the same replacement. The voucher's
// amount goes in twice, at columns 77 and 115.
const RF::Tabla &Documento()
{
    static const RF::Tabla t{
        311,
        {RF::Constante(1, kCuitRotulo), RF::Ceros(5, 13), RF::Constante(18, QStringLiteral("MD ")),
         RF::Ceros(21, 6), RF::Texto(27, 2), RF::Fecha(29, 8, QStringLiteral("ddMMyyyy")),
         RF::Texto(37, 25), // the voucher type's name
         RF::Texto(62, 2),  // "DB" or "CR"
         RF::Texto(64, 1), RF::Texto(65, 12), RF::Centavos(77, 13),
         RF::Texto(90, 2), // "GA" with a withholding
         RF::Constante(92, QStringLiteral("00000")), RF::Constante(97, QString(13, u'0')),
         RF::Constante(110, QStringLiteral("00000")), RF::Centavos(115, 13), RF::Texto(128, 184)}};
    return t;
}

// Heads a batch in the payment file and is wider than the records under it, 320 against 311. The
// field at column 41 takes 26 characters: today twice (16), the payment date (8) and the kind (2),
// which is the sort key cut before the payment number. The total at column 28 is a plain number
// field, so it is given whole cents, while the amount fields of the other records are given the
// amount itself.
const RF::Tabla &Lote()
{
    static const RF::Tabla t{
        320,
        {RF::Constante(1, kCuitRotulo), RF::Ceros(5, 13), RF::Constante(18, QStringLiteral("CL ")),
         RF::Constante(21, QStringLiteral("000000")), RF::Constante(27, QStringLiteral("0")),
         RF::Ceros(28, 13), // the batch's total in cents
         RF::Texto(41, 26), // its key: today twice, the payment date and the kind
         RF::Constante(67, QStringLiteral("10017")), RF::Texto(72, 4), RF::Texto(76, 2),
         RF::Texto(78, 1), RF::Texto(79, 9), RF::Ceros(88, 7), // its payments
         RF::Ceros(95, 11),                                    // their check values
         RF::Constante(106, QString(10, u'0')), RF::Texto(116, 205)}};
    return t;
}

// The one record of the ".BEN" file. The supplier's tax number goes in twice, in 15 digits at
// column 32 and in 11 at column 51. The account at column 109 is made of "0017" and 14 digits,
// which fill its 18 characters exactly.
const RF::Tabla &Beneficiario()
{
    static const RF::Tabla t{532,
                             {RF::Ceros(1, 13),
                              RF::Constante(14, QStringLiteral("ARS")),
                              RF::Texto(17, 15),
                              RF::Ceros(32, 15),
                              RF::Texto(47, 1),
                              RF::Texto(48, 3), // "DNI" or "CUI"
                              RF::Ceros(51, 11),
                              RF::Texto(62, 40),
                              RF::Texto(102, 4),
                              RF::Constante(106, QStringLiteral("01N")),
                              RF::Texto(109, 18), // a same-bank account, else zeros
                              RF::Constante(127, QString(15, u'0')),
                              RF::Texto(142, 22), // another bank's account, else blanks
                              RF::Texto(164, 11),
                              RF::Texto(175, 24),
                              RF::Texto(199, 5),
                              RF::Texto(204, 5),
                              RF::Texto(209, 28),
                              RF::Texto(237, 5), // the postal code, right-aligned
                              RF::Texto(242, 2),
                              RF::Texto(244, 115),
                              RF::Constante(359, QStringLiteral("00")),
                              RF::Texto(361, 31),
                              RF::Constante(392, QStringLiteral("00")),
                              RF::Texto(394, 139)}};
    return t;
}

QString NombreBase()
{
    // Drops the two-digit prefix and the check digit of an 11-digit CUIT: "30123456789" gives
    // "12345678". This counts on the CUIT being stored as bare digits, as the toLongLong calls on
    // it do too. A shorter one is filled with zeros on the left, so the name keeps its 8
    // characters.
    return DatosGenerales.CuitNumero.mid(2, 8).rightJustified(8, u'0');
}

namespace {

qint64 numeroDe(const QString &funcion)
{
    // The counter takes characters 61 to 68 of the table row, the same place given to
    // ContadorEnTablas as 61 and 8 when it is saved. A blank or unreadable counter gives 0, so the
    // first payment then gets number 1.
    return funcion.mid(60, 8).trimmed().toLongLong();
}

// A record of the payment file with the key it is sorted by.
struct Registro
{
    // Its parts are 16 + 8 + 2 + 8 + 1 = 35 digits of fixed width, so comparing the keys as text
    // also orders them by date and number. The last digit puts the payment ("1") ahead of its
    // vouchers ("2").
    QString clave;    // today twice, the payment date, the kind, the payment number, "1" or "2"
    QByteArray linea; // without its line end
    // Zero in a voucher's record, as is the check value; a batch's totals are taken from the
    // records whose key ends in "1".
    qint64 centavos = 0;
    int control = 0; // the payment's check value
    QString detalle; // the payment's listing line
};

// The run of the first format. Linea collects the payment and voucher records with their sort
// keys, and the beneficiary records in a buffer of their own; Completo sorts, groups, numbers and
// writes them. It keeps references to the run, the parameters and the listing, so all three have
// to outlive it.
class Corrida final
{
public:
    Corrida(SoporteBancos::Corrida &c, const Parametros &p, SoporteBancos::ListadoSoporte &l)
        : m_c(c), m_p(p), m_listado(l), m_fila(RutinasPemrin::LeoFuncionTablas(kClave)),
          m_numero(numeroDe(m_fila))
    {
    }

    bool Preparo()
    {
        m_cuit = DatosGenerales.CuitNumero.toLongLong();
        // The two parameters are checked before any payment is read. A false here ends the
        // preparation, with the account and currency below left unset.
        if (!m_c.CerosParametro(m_p.sucursal, 4, "La sucursal", m_sucursal) ||
            !m_c.CerosParametro(m_p.tipoCuenta, 2, "El tipo de cuenta", m_tipo))
            return false;
        // Keeps the last 9 characters, the width of the account field in the batch header.
        // GeneroSistema7 cuts it the same way for the listing's heading, so the two show the same
        // account.
        m_cuenta = m_p.cuenta.trimmed().right(9);
        // In this format the account digit parameter carries the currency of the account, and its
        // last character is what the header takes.
        m_moneda = m_p.digitoCuenta.trimmed().right(1);
        return true;
    }

    // Returns nothing when a record does not fit, after the user has been told. Success is an
    // empty string rather than a listing line, because the listing is written by Completo in the
    // sorted order.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const QString pais = DatosGenerales.PAIS;
        const QString proveedor = texto("CTAASOC").trimmed();
        const QString forma = texto("FORMAPAGO").trimmed();
        const QString cuit = RutinasGenerales::DejoSoloDigitos(texto("CUIT"), pais);
        const QString cuenta = texto("CUENTAP").trimmed();
        // For a cheque the last four characters of the supplier's account give the branch, so an
        // account "00120345" gives "0345"; credits carry "0000".
        const QString sucursal = forma == QLatin1String("SB")
                                     ? ParametrosBancos::Ceros(cuenta.right(4), 4)
                                     : QStringLiteral("0000");
        // A beneficiary record is written when the supplier differs from the line before, so
        // having one record per supplier depends on the lines coming grouped by supplier.
        if (proveedor != m_proveedor) {
            m_proveedor = proveedor;
            if (!beneficiario(rst, cuit, sucursal))
                return std::nullopt;
        }
        // The number is raised before it is used, so the first payment gets the stored counter
        // plus one. The limit keeps it at 8 digits: a ninth would overflow the record's field and
        // the counter's place, and would shift the end of the sort key.
        if (++m_numero > 99999999) {
            m_c.NoCabe(&rst, false, QStringLiteral("el número de pago pasa de 8 dígitos."));
            return std::nullopt;
        }
        const QDate hoy = m_c.pedido().fecha;
        const QDate fecha = rst.Fields(QStringLiteral("FECHA")).toDate();
        const QDate vence = rst.Fields(QStringLiteral("FVTO")).toDate();
        // A line counts as deferred when its code is not the first of the requested ones. Only
        // then does its due date matter; any other line is paid on the default date.
        const bool diferido = texto("CODCOMP").trimmed() != m_c.pedido().codigos.value(0).trimmed();
        const bool credito = forma == QLatin1String("AC") || forma == QLatin1String("AB");
        const QString clase = credito ? QStringLiteral("42") : QStringLiteral("36");
        // A cheque is issued for tomorrow at the soonest; a credit can be made today.
        QDate pago = credito ? hoy : hoy.addDays(1);
        // With today the 10th, a deferred cheque due on the 10th goes out for the 11th and one due
        // on the 15th for the 15th, while a deferred credit due on the 10th stays on the 10th. A
        // missing or past due date falls back to the default.
        if (diferido && vence.isValid() && (credito ? vence >= hoy : vence > hoy))
            pago = vence;
        const double importe =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble());
        // Rounded, not cut: 0.29 * 100 is 28.999999999999996 as a double, and a plain cast would
        // lose a cent. Totals are kept as whole cents so that adding many payments does not drift.
        const qint64 centavos = std::llround(importe * 100);
        // Looked up as the order number of the withholding. It is joined without trimming, so its
        // inner and outer blanks have to agree with those of the stored number.
        const QString voucher = texto("CASA") + texto("NUMERO");

        // The payment's income-tax withholding.
        QString certificado, concepto;
        double retenido = 0;
        // No withholding leaves the certificate and concept empty and the amount at zero. The
        // vouchers are marked "GA" by the amount, not by the lookup, so a withholding of zero
        // sends its certificate without the mark.
        if (const Ganancia *g = ganancia(proveedor, fecha, voucher)) {
            // Four characters, the year and six characters fill the field's 14: a letter
            // "000100001234" of an order dated in 2020 becomes "00012020001234".
            certificado = g->carta.left(4) + QString::number(fecha.year()) + g->carta.right(6);
            concepto = g->concepto;
            retenido = g->retenido;
        }
        const QString beneficiario =
            texto("ORDENCHEQF").trimmed().isEmpty() ? texto("RAZONSOC") : texto("ORDENCHEQF");
        // The key starts with the same 26 characters the batch header sends, then adds the payment
        // number so that a payment stays together with its vouchers after the sort.
        const QString clave = hoy.toString(QStringLiteral("yyyyMMdd")).repeated(2) +
                              pago.toString(QStringLiteral("yyyyMMdd")) + clase +
                              QString::number(m_numero).rightJustified(8, u'0');
        // The values follow the fields of Pago one by one. Constants and fields without data still
        // take an empty entry, since leaving one out would shift the rest; only the fields after
        // the last value given can be dropped. The line number goes in as 0 and is set by
        // Completo.
        const std::optional<QByteArray> mi =
            m_c.Registro(Pago(),
                         {{},
                          m_cuit,
                          {},
                          qint64(0),
                          cuit.toLongLong(),
                          m_numero,
                          importe,
                          certificado,
                          concepto,
                          retenido,
                          {},
                          {},
                          {},
                          forma == QLatin1String("AB") ? QStringLiteral("S") : QStringLiteral("N"),
                          {},
                          beneficiario,
                          {},
                          sucursal},
                         rst);
        if (!mi)
            return std::nullopt;
        // The record is stored without its two line-end characters, which Completo puts back. The
        // offsets 26 and 49 are columns 27 and 50 of Pago, the supplier's tax number and the
        // amount.
        m_registros.push_back(
            {clave + u'1', mi->chopped(2), centavos,
             // Over the record's tax id and amount as written.
             RutinasSoporte::Modulo9713(QString::fromLatin1(mi->mid(26, 15)),
                                        QString::fromLatin1(mi->mid(49, 13))),
             QString(
                 cuit.left(15).leftJustified(15) + QStringLiteral("  ") +
                 beneficiario.left(40).leftJustified(40) + QStringLiteral("  ") + clase +
                 QStringLiteral("   ") + pago.toString(QStringLiteral("dd/MM/yy")) +
                 RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 14))});
        m_centavos += centavos;
        // The vouchers carry the payment's key with a final "2", which sorts them right after it
        // and ahead of the next payment.
        if (!documentos(rst, clave + u'2', retenido != 0))
            return std::nullopt;
        // Not the same as std::nullopt: the line went well and has nothing to list yet.
        return QString();
    }

    // The batches in order, each under its header, listed as they are written.
    bool Completo()
    {
        // Vouchers of one payment have equal keys, so the sort has to be a stable one to keep them
        // in the order they were read.
        std::stable_sort(m_registros.begin(), m_registros.end(),
                         [](const Registro &a, const Registro &b) { return a.clave < b.clave; });
        QByteArray todo;
        // Each round takes one batch, from i up to but not including fin, and the next starts at
        // fin. The inner loop accepts at least the record at i, so the loop advances.
        for (std::size_t i = 0; i < m_registros.size();) {
            std::size_t fin = i;
            qint64 centavos = 0, pagos = 0, control = 0;
            // The first 34 characters run through the payment number, which no two payments of a
            // run share. A batch is therefore one payment with its vouchers, even though the
            // header shows only the first 26 of them.
            while (fin < m_registros.size() &&
                   m_registros[fin].clave.left(34) == m_registros[i].clave.left(34)) {
                // Vouchers are left out of the amount, the count and the check sum; they explain
                // the payment and add nothing to it.
                if (m_registros[fin].clave.endsWith(u'1')) {
                    centavos += m_registros[fin].centavos;
                    ++pagos;
                    control += m_registros[fin].control;
                }
                ++fin;
            }
            // The header goes ahead of its records but holds their totals, so it can be built only
            // after the inner loop has walked the batch.
            const std::optional<QByteArray> lote =
                m_c.Registro(Lote(), {{},
                                      m_cuit,
                                      {},
                                      {},
                                      {},
                                      centavos,
                                      m_registros[i].clave.left(26),
                                      {},
                                      m_sucursal,
                                      m_tipo,
                                      m_moneda,
                                      m_cuenta,
                                      pagos,
                                      control});
            if (!lote)
                return false;
            todo += *lote;
            for (std::size_t j = i; j < fin; ++j) {
                QByteArray linea = m_registros[j].linea;
                // Offset 20 is column 21, where both kinds of record keep their line number. It
                // starts again in each batch: the payment gets 000001 and its first voucher
                // 000002, under a header that carries 000000.
                linea.replace(20, 6, QByteArray::number(qint64(j - i + 1)).rightJustified(6, '0'));
                todo += linea + "\r\n";
                // Only the payment has a listing line. Listing here, after the sort, makes the
                // printed order match the file's.
                if (m_registros[j].clave.endsWith(u'1') &&
                    !m_listado.Detalle(m_registros[j].detalle))
                    return false;
            }
            i = fin;
        }
        // Nothing is opened before this point, so a record that does not fit ends the run with
        // neither file touched by this method. The second file is opened only when the first one
        // was, which is why testing ben alone covers both below.
        QIODevice *pag = m_c.archivos().Abro(m_c.Ruta(NombreBase() + QStringLiteral(".PAG")));
        QIODevice *ben = pag != nullptr
                             ? m_c.archivos().Abro(m_c.Ruta(NombreBase() + QStringLiteral(".BEN")))
                             : nullptr;
        // A write counts as good only when the whole buffer was taken; an error returns -1 and a
        // short write a smaller number, and both make the run fail.
        return ben != nullptr && pag->write(todo) == todo.size() &&
               ben->write(m_beneficiarios) == m_beneficiarios.size();
    }

    double Total() const { return static_cast<double>(m_centavos) / 100; }

    SoporteBancos::Contador Contador()
    {
        // The function passed in reads m_numero when it is called, not now, so it gives the last
        // number used by the run. It holds this object's address, so the Corrida has to live as
        // long as the counter does.
        return SoporteBancos::ContadorEnTablas(m_c, kClave, 61, 8, m_fila,
                                               [this] { return QString::number(m_numero); });
    }

private:
    // Adds the supplier's record to the ".BEN" buffer, taking the form of payment, the account and
    // the branch from the first line of the supplier.
    bool beneficiario(const Recordset &rst, const QString &cuit, const QString &sucursal)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const QString forma = texto("FORMAPAGO").trimmed();
        const QString cuenta = texto("CUENTAP").trimmed();
        // Only an "AC" account has to fit in 14 characters. For the other forms the zeros just let
        // the check below pass, as the record then takes 18 zeros of its own.
        const std::optional<QString> propia = forma == QLatin1String("AC")
                                                  ? RutinasSoporte::Ceros(cuenta, 14)
                                                  : std::optional<QString>(QString(14, u'0'));
        if (!propia) {
            m_c.NoCabe(&rst, false,
                       QStringLiteral("la cuenta del proveedor tiene más de 14 caracteres."));
            return false;
        }
        QString anexo, provincia;
        const QString direccion = texto("DIRECCION");
        // The account goes to one of two fields by the form: column 109 after "0017" for "AC",
        // column 142 as it is for "AB", and neither for a cheque. A tax number of fewer than 11
        // digits is sent as "DNI". The address is split into 24 and 5 characters, and what lies
        // beyond 29 is dropped. A postal code "1636" becomes " 1636".
        const std::optional<QByteArray> r = m_c.Registro(
            Beneficiario(),
            {m_cuit,
             {},
             {},
             cuit.toLongLong(),
             {},
             cuit.size() < 11 ? QStringLiteral("DNI") : QStringLiteral("CUI"),
             cuit.toLongLong(),
             texto("RAZONSOC"),
             sucursal,
             {},
             forma == QLatin1String("AC") ? QStringLiteral("0017") + *propia : QString(18, u'0'),
             {},
             forma == QLatin1String("AB") ? cuenta : QString(),
             {},
             direccion.left(24),
             direccion.mid(24, 5),
             {},
             texto("LOCALIDAD"),
             texto("CODPOSTAL").trimmed().right(5).rightJustified(5),
             RutinasDorsel::TraduzcoCodigoProvincia(texto("PROVINCIA"), anexo, provincia,
                                                    QStringLiteral("A"))},
            rst);
        if (!r)
            return false;
        // Kept in memory and written whole by Completo, in the order the suppliers came; the sort
        // of the payment file does not touch it.
        m_beneficiarios += *r;
        m_c.AnotoProveedor(texto("CTAASOC"), m_c.pedido().hasta);
        return true;
    }

    // The payment's own voucher and each one it settles.
    bool documentos(const Recordset &linea, const QString &clave, bool retencion)
    {
        // Amounts are sent without their sign, since the "DB" or "CR" of the voucher already tells
        // it. With no vouchers the payment record stands alone in its batch.
        for (const SoporteBancos::ComprobantePagado &d : m_c.Comprobantes(linea)) {
            const std::optional<QByteArray> md =
                m_c.Registro(Documento(),
                             {{},
                              m_cuit,
                              {},
                              qint64(0),
                              {},
                              d.emision,
                              d.descripcion,
                              d.signo,
                              d.letra,
                              d.numero,
                              std::abs(d.total),
                              retencion ? QStringLiteral("GA") : QString(),
                              {},
                              {},
                              {},
                              std::abs(d.total)},
                             linea);
            if (!md)
                return false;
            // The zeros and the empty listing line mark nothing by themselves; it is the final "2"
            // of the key that keeps this record out of the totals and the listing.
            m_registros.push_back({clave, md->chopped(2), 0, 0, {}});
        }
        return true;
    }

    // An order's first income-tax withholding by its number, as its record sends it.
    struct Ganancia
    {
        QString carta, concepto;
        double retenido = 0;
    };

    static QString claveGanancia(const QString &proveedor, const QDate &fecha, const QString &orden)
    {
        // The separator keeps neighbouring parts from running together: without it, supplier "A1"
        // with day 2 would read like supplier "A" with day 12. The date goes in as a day number,
        // free of any format. Both the stored rows and the lookups have to build their key here,
        // or they would not meet.
        return Dialecto::SinCaso(proveedor.trimmed() + QChar(0x1f) +
                                 QString::number(fecha.toJulianDay()) + QChar(0x1f) + orden);
    }

    // The withholding of the supplier's order of that day. Those of the request's period are
    // read once, on the first line: a statement per line cost the run more than the line's
    // records. Read by their key alone: limited to the lines' suppliers by a list of them, the
    // statement took most of the run on PostgreSQL.
    const Ganancia *ganancia(const QString &proveedor, const QDate &fecha, const QString &orden)
    {
        // The optional tells "not read yet" from "read and found none", so a period without
        // withholdings is not queried again on every line.
        if (!m_ganancias) {
            clsConexion &cn = *ConexionGestion;
            Recordset ret;
            ret.UnSoloRecorrido();
            // The dates of the request bound the read, so a line dated outside them finds no
            // withholding. The order by NRORETEN within a supplier and day is what makes "the
            // first" below a fixed choice.
            RutinasBaseDatos::AbroRecordset(
                ret,
                QStringLiteral("SELECT PROVEEDOR,FECRETEN,NROOP,CARTA,CONCEPTO,IMPRETEN FROM "
                               "RETENCIO WHERE TIPO = 'G' AND FECRETEN BETWEEN ? AND ? ORDER BY "
                               "TIPO,PROVEEDOR,FECRETEN,NRORETEN"),
                {m_c.pedido().desde, m_c.pedido().hasta}, 0, cn.UbicacionCursor, cn);
            // Set only after the query has been opened, and filled in full before the first
            // lookup.
            m_ganancias.emplace();
            for (; !ret.Eof(); ret.MoveNext()) {
                const QString clave = claveGanancia(ret.Texto(QStringLiteral("PROVEEDOR")),
                                                    ret.Fields(QStringLiteral("FECRETEN")).toDate(),
                                                    ret.Texto(QStringLiteral("NROOP")));
                // The first of an order's, in the key's order, is the one it sends.
                if (!m_ganancias->contains(clave))
                    m_ganancias->insert(clave, {ret.Texto(QStringLiteral("CARTA")).trimmed(),
                                                ret.Texto(QStringLiteral("CONCEPTO")).trimmed(),
                                                ret.Fields(QStringLiteral("IMPRETEN")).toDouble()});
            }
        }
        // The pointer leads into the map itself. It stays good for the rest of the run because the
        // map is not changed after it has been filled.
        const auto g = m_ganancias->constFind(claveGanancia(proveedor, fecha, orden));
        return g == m_ganancias->cend() ? nullptr : &g.value();
    }

    SoporteBancos::Corrida &m_c;
    const Parametros &m_p;
    SoporteBancos::ListadoSoporte &m_listado;
    // Has to stay declared ahead of m_numero: members are initialized in the order of declaration,
    // and m_numero is read out of this row.
    const QString m_fila; // the counter's row as the run began
    qint64 m_numero;
    qint64 m_cuit = 0;
    QString m_sucursal, m_tipo, m_cuenta, m_moneda;
    // The supplier of the line before; empty at the start, so the first supplier counts as a
    // change.
    QString m_proveedor;
    std::optional<QHash<QString, Ganancia>> m_ganancias; // by supplier, date and order
    std::vector<Registro> m_registros;
    QByteArray m_beneficiarios;
    qint64 m_centavos = 0;
};

} // namespace

qint64 UltimoPago()
{
    // Reads the stored row afresh, so it shows the last number saved; the next run starts at this
    // plus one.
    return numeroDe(RutinasPemrin::LeoFuncionTablas(kClave));
}

Resultado GeneroSistema7(SoporteBancos::Pedido pedido, const Parametros &parametros,
                         RegistroListado &r, const std::function<bool()> &cancelacionPedida)
{
    // The three forms of payment the run selects. Linea tells them apart by these same codes: "SB"
    // is the cheque, "AC" and "AB" are the credits.
    SoporteBancos::Envio envio(std::move(pedido),
                               {QStringLiteral("SB"), QStringLiteral("AC"), QStringLiteral("AB")});
    const QStringList cuenta{
        QStringLiteral("Sucursal         : ") + parametros.sucursal.trimmed(),
        QStringLiteral("Cuenta de debito : ") + parametros.cuenta.trimmed().right(9),
        QStringLiteral("Moneda Cuenta    : ") + parametros.digitoCuenta.trimmed().right(1),
        QStringLiteral("Tipo de Cuenta   : ") + parametros.tipoCuenta.trimmed()};
    // The heading's account and currency are cut as Preparo cuts them, so the listing shows what
    // the batch header sends.
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco Frances Sistema Siete"), cuenta,
        QStringLiteral("Nro.Beneficiario Orden del Cheque                          FP  Fecha "
                       "Pago      Importe"));
    // Built before the Escritor, which holds calls into it, and so destroyed after it.
    Corrida frances(envio.corrida(), parametros, listado);
    // A field that Linea or beneficiario starts to read has to be added here. The aliases
    // ORDENCHEQF and CUENTAP are the names the code asks for. CTAASOC, FECHA, CASA and NUMERO are
    // read too without being in this list.
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        frances,
        QStringLiteral("MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,MOVFDOSI.CODCOMP,"
                       "MOVFDOSI.ORDENCHEQ AS ORDENCHEQF,PROVEEDO.RAZONSOC,PROVEEDO.CUIT,"
                       "PROVEEDO.DIRECCION,PROVEEDO.LOCALIDAD,PROVEEDO.CODPOSTAL,"
                       "PROVEEDO.PROVINCIA,PROVEEDO.CUENTA AS CUENTAP,PROVEEDO.FORMAPAGO"),
        63);
    e.totalPositivo = true;
    // Goes with Linea returning empty strings: the detail lines come from Completo, once the
    // payments are sorted.
    e.listaAlCompletar = true;
    e.contador = frances.Contador();
    // These have to be the same two names that Completo opens.
    e.vaciosSinEnvio = {NombreBase() + QStringLiteral(".PAG"),
                        NombreBase() + QStringLiteral(".BEN")};
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

// ---- Sistema Siete+ ----

namespace {

// The prefix of every record: "0306", its type, a blank, the company's CUIT and five blanks.
std::vector<RF::Campo> prefijo(const char *tipo, std::vector<RF::Campo> resto)
{
    // These are five fields, so a value list for any of these records starts with five entries, of
    // which only the fourth, the company's CUIT, is filled. They end at column 24, and the fields
    // passed in start at 25.
    std::vector<RF::Campo> c{RF::Constante(1, QStringLiteral("0306")),
                             RF::Constante(5, QLatin1String(tipo)), RF::Texto(8, 1),
                             RF::Ceros(9, 11), RF::Texto(20, 5)};
    c.insert(c.end(), resto.begin(), resto.end());
    return c;
}

// Ten characters per date, so the header's 40-character field holds exactly four of them.
const QString kIso = QStringLiteral("yyyy-MM-dd");

// The files of Siete+ and BBVA CASH go by form and due date: the lines are read in that order.
const QString kOrdenPorFormaYVencimiento = QStringLiteral(
    " ORDER BY PROVEEDO.FORMAPAGO,MOVFDOSI.FVTO,MOVFDOSI.CTAASOC,MOVFDOSI.FECHA,MOVFDOSI.CODIGO,"
    "MOVFDOSI.CASA,MOVFDOSI.NUMERO,MOVFDOSI.RNG,MOVFDOSI.LETRA");

// A file of the Siete+ and BBVA CASH runs: its kind and payment date, its name, and what it holds
// so far.
struct ArchivoDelPago
{
    // Together with the payment date this decides which file a payment belongs to. In the Siete+
    // files it is "2" for credits and "6" for cheques; in the CASH ones, "AB" and "CH".
    QString clase;
    QDate pago;
    QString nombre;
    QByteArray registros;
    // detalles counts records and pagos counts payments. Neither includes the header or the
    // trailer, so the trailers add 2 to the records. The counts start at zero even when a file is
    // created with only its first members given.
    qint64 detalles = 0, pagos = 0, centavos = 0;
};

using Registros = std::vector<std::pair<const RF::Tabla *, std::vector<RF::Valor>>>;

// The files of a Siete+ or BBVA CASH run, in the order the selection first gave them, and the
// run's total.
class ArchivosDelPago
{
public:
    std::vector<ArchivoDelPago> lista;

    // The records of a payment of the line added to its file, the payment counted with its
    // amount in the file and in the run; false when one does not fit (told).
    bool Agrego(SoporteBancos::Corrida &c, ArchivoDelPago &a, const Registros &registros,
                const Recordset &linea, double importe)
    {
        // Records go in one by one, so a failure midway leaves the earlier ones in the file's
        // buffer while the payment stays uncounted. The caller has to stop the run on false, as
        // the Linea methods do by returning nothing.
        for (const auto &[tabla, valores] : registros) {
            const std::optional<QByteArray> r = c.Registro(*tabla, valores, linea);
            if (!r)
                return false;
            a.registros += *r;
            ++a.detalles;
        }
        ++a.pagos;
        // Rounded for each payment and then added as whole cents, so the file totals add up
        // exactly to the run's total.
        a.centavos += std::llround(importe * 100);
        m_centavos += std::llround(importe * 100);
        return true;
    }

    // A file's header or trailer record; nothing when it does not fit (told).
    using Registro = std::function<std::optional<QByteArray>(const ArchivoDelPago &)>;

    // Each file written between its header and its trailer.
    bool Escribo(SoporteBancos::Corrida &c, const Registro &cabecera, const Registro &pie) const
    {
        for (const ArchivoDelPago &a : lista) {
            // Both records are made before the file is opened, so one that does not fit leaves
            // that file unopened. The trailer is tried only when the header went well, and testing
            // the trailer alone then covers both.
            const std::optional<QByteArray> primero = cabecera(a);
            const std::optional<QByteArray> ultimo = primero ? pie(a) : std::nullopt;
            if (!ultimo)
                return false;
            QIODevice *f = c.archivos().Abro(c.Ruta(a.nombre));
            const QByteArray todo = *primero + a.registros + *ultimo;
            // The file goes out in one write, and a partial one counts as a failure.
            if (f == nullptr || f->write(todo) != todo.size())
                return false;
        }
        return true;
    }

    double Total() const { return static_cast<double>(m_centavos) / 100; }

private:
    qint64 m_centavos = 0;
};

// Who the cheque or credit goes to: the payee the payment names, else the supplier.
QString beneficiarioDe(const Recordset &linea)
{
    const QString orden = linea.Texto(QStringLiteral("ORDENCHEQF")).trimmed();
    return orden.isEmpty() ? linea.Texto(QStringLiteral("RAZONSOC")).trimmed() : orden;
}

// The listing line of a payment of Siete+ or BBVA CASH.
QString detalleDelPago(const Recordset &linea, const QString &beneficiario, const QString &clase,
                       const QDate &pago, double importe, const QString &cuenta)
{
    // Up to the amount this is 13 + 1 + 40 + 2 + the kind + 3 + 10 characters: 70 with a
    // one-character kind and 71 with a two-character one. The blanks ahead of the total, 60 and
    // 61, differ by that same character.
    return linea.Texto(QStringLiteral("CUIT")).left(13).leftJustified(13) + QLatin1Char(' ') +
           beneficiario.left(40).leftJustified(40) + QStringLiteral("  ") + clase +
           QStringLiteral("   ") + pago.toString(QStringLiteral("dd/MM/yyyy")) +
           RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 13) +
           QStringLiteral("  ") + cuenta;
}

// What the Siete+ and BBVA CASH runs share: the company's CUIT, the run's files, a payment's
// records added to its file, and each file written between its header and its trailer.
class CorridaPorArchivos : public SoporteBancos::EscrituraBanco<Parametros>
{
public:
    bool Completo()
    {
        // The virtual cabecera and pie are called here, once all the payments are in, because the
        // header carries totals known only then.
        return m_archivos.Escribo(
            m_c, [this](const ArchivoDelPago &a) { return cabecera(a); },
            [this](const ArchivoDelPago &a) { return pie(a); });
    }

    double Total() const { return m_archivos.Total(); }

protected:
    CorridaPorArchivos(SoporteBancos::Corrida &c, const Parametros &p) : EscrituraBanco(c, p) {}
    // Protected, so a run cannot be deleted through this base; the entry points hold theirs as
    // local objects.
    virtual ~CorridaPorArchivos() = default;

    virtual std::optional<QByteArray> cabecera(const ArchivoDelPago &a) const = 0;
    virtual std::optional<QByteArray> pie(const ArchivoDelPago &a) const = 0;

    // The payment's records added to its file: the payment's listing line, nothing when one
    // did not fit (told).
    std::optional<QString> agrego(ArchivoDelPago &a, const Registros &registros,
                                  const Recordset &rst, double importe, const QString &beneficiario,
                                  const QString &clase, const QDate &pago, const QString &cuenta)
    {
        if (!m_archivos.Agrego(m_c, a, registros, rst, importe))
            return std::nullopt;
        return detalleDelPago(rst, beneficiario, clase, pago, importe, cuenta);
    }

    // Left at 0 until the derived class sets it in its Preparo, so every derived run has to do
    // that before its first record.
    qint64 m_cuit = 0;
    ArchivosDelPago m_archivos;
};

// A Siete+ or BBVA CASH run: the tab's parameters checked, then the selection's payments in the
// order of their form and due date, their total listed as a positive amount.
template <class Escritura>
Resultado CorroPorArchivos(SoporteBancos::Corrida &base, Escritura &escritura,
                           SoporteBancos::ListadoSoporte &listado, const QString &columnas,
                           int blancosTotal, const std::function<bool()> &cancelacionPedida)
{
    // A template and not a function on the base class, because Preparo and Linea belong to the
    // derived runs and the base does not declare them.
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(escritura, columnas, blancosTotal);
    // GeneroCash needs this order: its Linea compares a payment only with the last file opened, so
    // lines out of order would spread one kind and date over several files.
    e.orden = kOrdenPorFormaYVencimiento;
    e.totalPositivo = true;
    return SoporteBancos::Corro(base, listado, e, cancelacionPedida);
}

} // namespace

// Columns 122 to 137 read together as a name: the client code (5), the month and day of payment
// (4) and "001.CHE" (7). It is not the name the file gets on disk, which ArchivoPlus makes. The
// total at column 101 takes whole cents.
const RF::Tabla &CabeceraPlus()
{
    static const RF::Tabla t{
        250,
        prefijo("010",
                {RF::Constante(25, QStringLiteral("0017")), RF::Texto(29, 4), RF::Texto(33, 10),
                 RF::Texto(43, 2), RF::Texto(45, 2), RF::Texto(47, 1), // kind
                 RF::Texto(48, 40),                                    // today four times
                 RF::Fecha(88, 10, kIso), RF::Constante(98, QStringLiteral("ARS")),
                 RF::Ceros(101, 13), RF::Ceros(114, 7), RF::Constante(121, QStringLiteral("0")),
                 RF::Texto(122, 5), RF::Fecha(127, 2, QStringLiteral("MM")),
                 RF::Fecha(129, 2, QStringLiteral("dd")),
                 RF::Constante(131, QStringLiteral("001.CHE")), RF::Texto(138, 113)})};
    return t;
}

// The supplier's tax number at column 25 and the payment's number within the file at column 40 are
// repeated in the three record types that follow, and tie a payment's records together.
const RF::Tabla &PagoPlus()
{
    static const RF::Tabla t{
        250, prefijo("020", {RF::Ceros(25, 15), RF::Ceros(40, 8), RF::Centavos(48, 13),
                             RF::Constante(61, QStringLiteral("000000")),
                             RF::Constante(67, QStringLiteral("00000")),
                             RF::Constante(72, QString(13, u'0')),
                             RF::Constante(85, QStringLiteral("0")), RF::Texto(86, 165)})};
    return t;
}

// The account at column 109 is 22 characters wide; Linea fills it with zeros for a cheque and
// gives the branch at column 155 instead. The payee's name is not sent here: it goes in the
// address record.
const RF::Tabla &BeneficiarioPlus()
{
    static const RF::Tabla t{
        250, prefijo("030", {RF::Ceros(25, 15), RF::Ceros(40, 8), RF::Texto(48, 40),
                             RF::Fecha(88, 10, kIso), RF::Constante(98, QStringLiteral("1")),
                             RF::Fecha(99, 10, kIso),
                             RF::Texto(109, 22), // a credit's account, zero-filled
                             RF::Fecha(131, 10, kIso), RF::Constante(141, QStringLiteral("CUI")),
                             RF::Ceros(144, 11), RF::Texto(155, 4), // a cheque's branch
                             RF::Texto(159, 92)})};
    return t;
}

// Carries the payee's name at column 48, and the e-mail at column 160.
const RF::Tabla &DomicilioPlus()
{
    static const RF::Tabla t{
        250, prefijo("031", {RF::Ceros(25, 15), RF::Ceros(40, 8), RF::Texto(48, 40),
                             RF::Texto(88, 29), RF::Texto(117, 5), RF::Texto(122, 28),
                             RF::Constante(150, QStringLiteral("00")), RF::Texto(152, 8),
                             RF::Texto(160, 40), RF::Texto(200, 51)})};
    return t;
}

// Used both for the vouchers a payment settles and for the extra line that covers what they leave
// over.
const RF::Tabla &ComprobantePlus()
{
    static const RF::Tabla t{
        250, prefijo("060", {RF::Ceros(25, 15), RF::Ceros(40, 8), RF::Texto(48, 2),
                             RF::Fecha(50, 10, kIso), RF::Texto(60, 25), RF::Texto(85, 2),
                             RF::Texto(87, 1), RF::Texto(88, 12), RF::Centavos(100, 13),
                             RF::Texto(113, 2), RF::Constante(115, QStringLiteral("00000")),
                             RF::Constante(120, QString(13, u'0')),
                             RF::Constante(133, QStringLiteral("00000")),
                             RF::Constante(138, QString(13, u'0')), RF::Texto(151, 100)})};
    return t;
}

// Total in cents, then the payments, then the records including the header and this one.
const RF::Tabla &PiePlus()
{
    static const RF::Tabla t{250, prefijo("090", {RF::Ceros(25, 13), RF::Ceros(38, 10),
                                                  RF::Ceros(48, 10), RF::Texto(58, 193)})};
    return t;
}

QString ArchivoPlus(const QDate &pago, const QString &clase)
{
    // The kind and the date are the same pair by which CorridaPlus::archivo tells files apart, so
    // two files of one run cannot get the same name.
    return QStringLiteral("BF") + pago.toString(QStringLiteral("yyyyMMdd")) + clase +
           QStringLiteral(".CHE");
}

namespace {

class CorridaPlus final : public CorridaPorArchivos
{
public:
    CorridaPlus(SoporteBancos::Corrida &c, const Parametros &p) : CorridaPorArchivos(c, p) {}

    bool Preparo()
    {
        m_cuit = DatosGenerales.CuitNumero.toLongLong();
        m_cliente = m_p.codCliente.trimmed();
        // The checks stop at the first parameter that does not fit. The client code is only
        // trimmed, with no check and no zeros added.
        return m_c.CerosParametro(m_p.sucursal, 4, "La sucursal", m_sucursal) &&
               m_c.CerosParametro(m_p.cuenta, 10, "El número de cuenta", m_cuenta) &&
               m_c.CerosParametro(m_p.digitoCuenta, 2, "El dígito de la cuenta", m_digito) &&
               m_c.CerosParametro(m_p.tipoCuenta, 2, "El tipo de cuenta", m_tipo);
    }

    // Makes all the records of a payment first and adds them to its file at the end through
    // agrego, which also returns the listing line.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const QString pais = DatosGenerales.PAIS;
        const QString forma = texto("FORMAPAGO").trimmed();
        const bool credito = forma == QLatin1String("AC") || forma == QLatin1String("AB");
        const QString clase = credito ? QStringLiteral("2") : QStringLiteral("6");
        const QDate hoy = m_c.pedido().fecha;
        // Today being the 10th, a cheque due on the 10th or with no due date goes out for the
        // 12th, one due on the 11th for the 11th, and one due on the 15th for the 15th. A credit
        // is paid today whatever its due date.
        const QDate vence = rst.Fields(QStringLiteral("FVTO")).toDate();
        // A cheque due already is issued two days on.
        const QDate pago =
            credito || !vence.isValid() || vence <= hoy ? (credito ? hoy : hoy.addDays(2)) : vence;
        // A reference into the vector of files, good until another file is added. Nothing below
        // adds one.
        ArchivoDelPago &a = archivo(clase, pago);
        // Numbers start at 1 in each file. The count goes up only in agrego, so the number stays
        // the same through all the records of this payment.
        const qint64 numero = a.pagos + 1;
        // Thirteen characters are enough for a CUIT written with its dashes, such as
        // "30-12345678-9", and leave its 11 digits.
        const qint64 cuit =
            RutinasGenerales::DejoSoloDigitos(texto("CUIT").left(13), pais).toLongLong();
        const QString cuenta = RutinasGenerales::DejoSoloDigitos(texto("CUENTAP").trimmed(), pais);
        // Both kinds of credit have to fit in 22 digits here; a shorter account is filled with
        // zeros. A cheque's account is not checked, since only its last four digits are sent.
        std::optional<QString> destino =
            credito ? RutinasSoporte::Ceros(cuenta, 22) : std::optional<QString>(QString(22, u'0'));
        if (!destino) {
            m_c.NoCabe(&rst, false,
                       QStringLiteral("la cuenta del proveedor tiene más de 22 dígitos."));
            return std::nullopt;
        }
        const QString beneficiario = beneficiarioDe(rst);
        // Looked up for each payment by the supplier's account and the type "AP", and sent in the
        // address record.
        ClsEmailsprov correos;
        correos.setConexionActiva(*ConexionGestion);
        const QString email =
            correos.LeerEmail(texto("CTAASOC").trimmed(), QStringLiteral("AP")).trimmed();
        const double importe =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble());
        const RF::Valor sinValor;
        // The order of this list is the order in the file: payment, beneficiary, address and then
        // the vouchers. The pointers are to the static tables, which outlive the list.
        Registros registros{
            {&PagoPlus(), {sinValor, sinValor, sinValor, m_cuit, sinValor, cuit, numero, importe}},
            {&BeneficiarioPlus(),
             {sinValor, sinValor, sinValor, m_cuit, sinValor, cuit, numero, sinValor, hoy, sinValor,
              hoy, *destino, hoy, sinValor, cuit,
              credito ? QStringLiteral("0000") : ParametrosBancos::Ceros(cuenta.right(4), 4)}},
            {&DomicilioPlus(),
             {sinValor, sinValor, sinValor, m_cuit, sinValor, cuit, numero, beneficiario,
              texto("DIRECCION").trimmed(), sinValor, texto("LOCALIDAD").trimmed(), sinValor,
              texto("CODPOSTAL").trimmed(), email}}};
        // What the vouchers leave of the payment goes as its withholdings.
        double resto = importe;
        // Starts from the amount paid and takes away each voucher, or adds it when marked "DB". A
        // payment of 900.00 that settles an invoice of 1000.00 leaves 900 - 1000 = -100.
        for (const SoporteBancos::ComprobantePagado &d : m_c.Comprobantes(rst)) {
            // Rounded at every step so that the test against zero below holds: unrounded doubles
            // leave traces such as 0.1 + 0.2 - 0.3, which is not zero, and would add a record of
            // no cents.
            resto = RutinasGenerales::RedondeoImportes(d.signo == QLatin1String("DB")
                                                           ? resto + std::abs(d.total)
                                                           : resto - std::abs(d.total));
            registros.push_back(
                {&ComprobantePlus(),
                 {sinValor, sinValor, sinValor, m_cuit, sinValor, cuit, numero, sinValor, d.emision,
                  d.descripcion, d.signo, d.letra, d.numero, std::abs(d.total)}});
        }
        // In the example of 900.00 against 1000.00 the rest of -100 becomes a "DB" of 100.00, so
        // vouchers and rest add up to the payment: 1000 - 100 = 900. A positive rest goes as "CR".
        if (resto != 0)
            registros.push_back(
                {&ComprobantePlus(),
                 {sinValor, sinValor, sinValor, m_cuit, sinValor, cuit, numero, sinValor,
                  rst.Fields(QStringLiteral("FECHA")).toDate(), QStringLiteral("Retenciones"),
                  resto < 0 ? QStringLiteral("DB") : QStringLiteral("CR"), QStringLiteral(" "),
                  QString(texto("CASA") + texto("NUMERO")), std::abs(resto)}});
        return agrego(a, registros, rst, importe, beneficiario, clase, pago, cuenta);
    }

private:
    // Each file in the order the selection first gave it.
    std::optional<QByteArray> cabecera(const ArchivoDelPago &a) const override
    {
        const RF::Valor sinValor;
        // The payment date goes in three times: whole at column 88, and as the month and the day
        // inside the name at columns 127 and 129.
        return m_c.Registro(
            CabeceraPlus(),
            {sinValor, sinValor,  sinValor,   m_cuit,
             sinValor, sinValor,  m_sucursal, m_cuenta,
             m_digito, m_tipo,    a.clase,    m_c.pedido().fecha.toString(kIso).repeated(4),
             a.pago,   sinValor,  a.centavos, a.pagos,
             sinValor, m_cliente, a.pago,     a.pago});
    }

    std::optional<QByteArray> pie(const ArchivoDelPago &a) const override
    {
        const RF::Valor sinValor;
        // The 2 stands for the header and this trailer, which detalles leaves out.
        return m_c.Registro(PiePlus(), {sinValor, sinValor, sinValor, m_cuit, sinValor, a.centavos,
                                        a.pagos, a.detalles + 2});
    }

    // The file of that kind and date, whichever lines came between.
    ArchivoDelPago &archivo(const QString &clase, const QDate &pago)
    {
        // Searches all the files, so a kind and date met again later joins its first file instead
        // of opening a second one under the same name.
        for (ArchivoDelPago &a : m_archivos.lista)
            if (a.clase == clase && a.pago == pago)
                return a;
        // Adding a file may move the others in memory, so a reference returned earlier must not be
        // kept from one line to the next.
        m_archivos.lista.push_back({clase, pago, ArchivoPlus(pago, clase), {}});
        return m_archivos.lista.back();
    }

    QString m_sucursal, m_cuenta, m_digito, m_tipo, m_cliente;
};

} // namespace

Resultado GeneroSistema7Plus(SoporteBancos::Pedido pedido, const Parametros &parametros,
                             RegistroListado &r, const std::function<bool()> &cancelacionPedida)
{
    SoporteBancos::Envio envio(std::move(pedido),
                               {QStringLiteral("SB"), QStringLiteral("AC"), QStringLiteral("AB")});
    CorridaPlus frances(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco Frances"),
        {QStringLiteral("Sucursal         : ") + parametros.sucursal.trimmed(),
         QStringLiteral("Cuenta de debito : ") + parametros.cuenta.trimmed(),
         QStringLiteral("Digito Cuenta    : ") + parametros.digitoCuenta.trimmed(),
         QStringLiteral("Tipo Cuenta CBU  : ") + parametros.tipoCuenta.trimmed(),
         QStringLiteral("Codigo de Cliente: ") + parametros.codCliente.trimmed()},
        QStringLiteral("C.U.I.T.      Razon Social                              FP  Fecha Pago   "
                       "   Importe  CBU"));
    // Every field that CorridaPlus::Linea reads from the supplier has to be in this list, and both
    // aliases are the names that Linea and beneficiarioDe ask for.
    return CorroPorArchivos(
        envio.corrida(), frances, listado,
        QStringLiteral("MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,MOVFDOSI.ORDENCHEQ AS ORDENCHEQF,"
                       "PROVEEDO.RAZONSOC,PROVEEDO.CUIT,PROVEEDO.DIRECCION,PROVEEDO.LOCALIDAD,"
                       "PROVEEDO.CODPOSTAL,PROVEEDO.CUENTA AS CUENTAP,PROVEEDO.FORMAPAGO"),
        60, cancelacionPedida);
}

// ---- BBVA CASH ----

namespace {

// The prefix of every record: "0306", its type, "CUIT" and the company's CUIT.
std::vector<RF::Campo> prefijoCash(const char *tipo, std::vector<RF::Campo> resto)
{
    // Four fields here, one less than in prefijo, so the value lists start with four entries and
    // the CUIT comes last. The fields passed in start at column 25 again, where each record
    // carries its sequence number.
    std::vector<RF::Campo> c{RF::Constante(1, QStringLiteral("0306")),
                             RF::Constante(5, QLatin1String(tipo)), RF::Constante(8, kCuitRotulo),
                             RF::Ceros(12, 13)};
    c.insert(c.end(), resto.begin(), resto.end());
    return c;
}

const QString kCompacta = QStringLiteral("yyyyMMdd");

} // namespace

// The zeros at column 25 take the place of the sequence number, so the records under the header
// start at 1. A name such as "AB0001.txt" has 10 characters and gets two blanks in front at column
// 113.
const RF::Tabla &CabeceraCash()
{
    static const RF::Tabla t{
        850,
        prefijoCash("010", {RF::Constante(25, QStringLiteral("000000")),
                            RF::Constante(31, QStringLiteral("0")), RF::Ceros(32, 13),
                            RF::Texto(45, 2), RF::Constante(47, QStringLiteral("000")),
                            RF::Fecha(50, 8, kCompacta), RF::Fecha(58, 8, kCompacta),
                            RF::Fecha(66, 8, kCompacta), RF::Constante(74, QStringLiteral("0017")),
                            RF::Texto(78, 16), // the paying account, zero-filled
                            RF::Ceros(94, 7), RF::Texto(101, 12),
                            RF::Texto(113, 12), // the file's name, right-aligned
                            RF::Fecha(125, 8, kCompacta), RF::Texto(133, 718)})};
    return t;
}

// The file's own name goes in at column 168, 15 characters wide, so each payment is bound to the
// file it was written in.
const RF::Tabla &PagoCash()
{
    static const RF::Tabla t{
        850, prefijoCash("020", {RF::Ceros(25, 6),
                                 RF::Ceros(31, 15),
                                 RF::Texto(46, 8), // the payment's number, zero-filled
                                 RF::Centavos(54, 13),
                                 RF::Texto(67, 44),
                                 RF::Constante(111, QString(13, u'0')),
                                 RF::Texto(124, 44),
                                 RF::Texto(168, 15),
                                 RF::Texto(183, 8),
                                 RF::Constante(191, QStringLiteral("N")),
                                 RF::Texto(192, 1),
                                 RF::Texto(193, 1), // "S": to another bank
                                 RF::Constante(194, QString(13, u'0')),
                                 RF::Texto(207, 40),
                                 RF::Constante(247, QStringLiteral("CUI")),
                                 RF::Ceros(250, 11),
                                 RF::Texto(261, 4),
                                 RF::Constante(265, QString(16, u'0')),
                                 RF::Texto(281, 2),
                                 RF::Constante(283, QString(22, u'0')),
                                 RF::Texto(305, 546)})};
    return t;
}

const RF::Tabla &ComprobanteCash()
{
    static const RF::Tabla t{
        850, prefijoCash("040", {RF::Ceros(25, 6), RF::Texto(31, 2), RF::Fecha(33, 8, kCompacta),
                                 RF::Texto(41, 25), RF::Texto(66, 2), RF::Texto(68, 1),
                                 RF::Texto(69, 12), RF::Centavos(81, 13), RF::Texto(94, 2),
                                 RF::Constante(96, QStringLiteral("00000")),
                                 RF::Constante(101, QString(13, u'0')),
                                 RF::Constante(114, QStringLiteral("00000")),
                                 RF::Constante(119, QString(13, u'0')), RF::Texto(132, 719)})};
    return t;
}

// Closes the records of a payment. The payment's number at column 625 and the file's name at
// column 31 are the same as in its payment record.
const RF::Tabla &BeneficiarioCash()
{
    static const RF::Tabla t{
        850, prefijoCash("090", {RF::Ceros(25, 6),
                                 RF::Texto(31, 15),
                                 RF::Ceros(46, 15),
                                 RF::Constante(61, QStringLiteral("1")),
                                 RF::Constante(62, QStringLiteral("CUI")),
                                 RF::Ceros(65, 11),
                                 RF::Texto(76, 40),
                                 RF::Texto(116, 3),
                                 RF::Constante(119, QString(15, u'0')),
                                 RF::Texto(134, 22), // another bank's account, else zeros
                                 RF::Texto(156, 11),
                                 RF::Texto(167, 24),
                                 RF::Texto(191, 43),
                                 RF::Constante(234, QStringLiteral("01")),
                                 RF::Constante(236, QStringLiteral("080")),
                                 RF::Texto(239, 112),
                                 RF::Constante(351, QStringLiteral("00")),
                                 RF::Texto(353, 31),
                                 RF::Constante(384, QStringLiteral("00")),
                                 RF::Texto(386, 59),
                                 RF::Constante(445, QString(8, u'0')),
                                 RF::Texto(453, 28),
                                 RF::Constante(481, QString(8, u'0')),
                                 RF::Texto(489, 28),
                                 RF::Constante(517, QString(8, u'0')),
                                 RF::Texto(525, 100),
                                 RF::Texto(625, 8), // the payment's number
                                 RF::Texto(633, 218)})};
    return t;
}

// Takes a sequence number like the other records, then the total in cents, the payments and the
// count of records.
const RF::Tabla &PieCash()
{
    static const RF::Tabla t{
        850, prefijoCash("095", {RF::Ceros(25, 6), RF::Ceros(31, 13), RF::Ceros(44, 7),
                                 RF::Ceros(51, 10), RF::Texto(61, 790)})};
    return t;
}

namespace {

class CorridaCash final : public CorridaPorArchivos
{
public:
    CorridaCash(SoporteBancos::Corrida &c, const Parametros &p) : CorridaPorArchivos(c, p) {}

    bool Preparo()
    {
        m_cuit = DatosGenerales.CuitNumero.toLongLong();
        // In this format the client code parameter carries the account that pays the cheques,
        // while the account parameter is the one that pays the transfers; cabecera picks between
        // them by the file's kind.
        return m_c.CerosParametro(m_p.cuenta, 16, "La cuenta de pago con acreditación",
                                  m_credito) &&
               m_c.CerosParametro(m_p.codCliente, 16, "La cuenta de pago con cheques", m_cheque);
    }

    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const QString pais = DatosGenerales.PAIS;
        const QString forma = texto("FORMAPAGO").trimmed();
        const bool cheque = forma == QLatin1String("SB");
        const QString clase = cheque ? QStringLiteral("CH") : QStringLiteral("AB");
        const QDate hoy = m_c.pedido().fecha;
        const QDate manana = hoy.addDays(1);
        // Today being the 10th, transfers go for the 11th. Cheques due on the 9th, on the 11th or
        // with no date go for the 12th, together with those due on the 12th; one due on the 13th
        // opens another file.
        const QDate vence = rst.Fields(QStringLiteral("FVTO")).toDate();
        // A transfer goes tomorrow; a cheque due by then, two days on.
        const QDate pago =
            !cheque ? manana : (!vence.isValid() || vence <= manana ? hoy.addDays(2) : vence);
        std::vector<ArchivoDelPago> &lista = m_archivos.lista;
        // Looks only at the last file, which works because the lines come ordered by form and due
        // date. "AB" and "AC" lines share a kind and a date, so they end up in one file.
        if (lista.empty() || lista.back().clase != clase || lista.back().pago != pago) {
            // Transfers and cheques are numbered apart, each from 1. The limit keeps four digits
            // in the name, which the 12 characters in the header and the name patterns in
            // GeneroCash count on.
            const int numero = ++m_numeros[cheque ? 1 : 0];
            if (numero > 9999) {
                m_c.NoCabe(&rst, false,
                           QStringLiteral("los archivos de ") + clase +
                               QStringLiteral(" pasan de 9999."));
                return std::nullopt;
            }
            lista.push_back(
                {clase,
                 pago,
                 clase + QString::number(numero).rightJustified(4, u'0') + QStringLiteral(".txt"),
                 {}});
        }
        // Taken after any new file was added, since adding one can move the vector's contents.
        ArchivoDelPago &a = lista.back();
        const qint64 cuit =
            RutinasGenerales::DejoSoloDigitos(texto("CUIT").left(13), pais).toLongLong();
        const QString cuenta = RutinasGenerales::DejoSoloDigitos(texto("CUENTAP").trimmed(), pais);
        const std::optional<QString> numero = RutinasSoporte::Ceros(texto("NUMERO"), 8);
        // Only an "AB" payment sends the supplier's account; the rest carry 22 zeros and pass the
        // check below.
        const std::optional<QString> destino = forma == QLatin1String("AB")
                                                   ? RutinasSoporte::Ceros(cuenta, 22)
                                                   : std::optional<QString>(QString(22, u'0'));
        if (!numero || !destino) {
            m_c.NoCabe(&rst, false,
                       !numero ? QStringLiteral("el número del pago tiene más de 8 caracteres.")
                               : QStringLiteral("la cuenta del proveedor tiene más de 22 "
                                                "dígitos."));
            return std::nullopt;
        }
        const QString beneficiario = beneficiarioDe(rst);
        const double importe =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble());
        const QString nombre = a.nombre.rightJustified(15);
        const RF::Valor sinValor;
        // The sequence number follows the records already in the file. detalles does not move
        // until agrego, so the records after this one add the size of this list: with 10 records
        // in the file the payment is 11 and its first voucher 10 + 1 + 1 = 12.
        Registros registros{
            {&PagoCash(),
             {sinValor,
              sinValor,
              sinValor,
              m_cuit,
              a.detalles + 1,
              cuit,
              *numero,
              importe,
              sinValor,
              sinValor,
              sinValor,
              nombre,
              sinValor,
              sinValor,
              sinValor,
              forma == QLatin1String("AB") ? QStringLiteral("S") : QString(),
              sinValor,
              sinValor,
              sinValor,
              cuit,
              cheque ? ParametrosBancos::Ceros(cuenta.right(4), 4) : QStringLiteral("8569")}}};
        // The vouchers, and any difference from the payment as its withholdings.
        double suma = 0;
        for (const SoporteBancos::ComprobantePagado &d : m_c.Comprobantes(rst)) {
            // Here "DB" subtracts and the rest adds, so the sum is what the vouchers come to and
            // can be compared with the payment. Rounding at each step keeps the comparison below
            // exact to the cent.
            suma = RutinasGenerales::RedondeoImportes(d.signo == QLatin1String("DB")
                                                          ? suma - std::abs(d.total)
                                                          : suma + std::abs(d.total));
            registros.push_back({&ComprobanteCash(),
                                 {sinValor, sinValor, sinValor, m_cuit,
                                  a.detalles + qint64(registros.size()) + 1, sinValor, d.emision,
                                  d.descripcion, d.signo, d.letra, d.numero, std::abs(d.total)}});
        }
        // An invoice of 1000.00 paid with 900.00 gives 100.00, and one more voucher record; when
        // the two agree there is none.
        const double resto = std::abs(RutinasGenerales::RedondeoImportes(suma - importe));
        if (resto != 0)
            registros.push_back(
                {&ComprobanteCash(),
                 {sinValor, sinValor, sinValor, m_cuit, a.detalles + qint64(registros.size()) + 1,
                  sinValor, rst.Fields(QStringLiteral("FECHA")).toDate(),
                  QStringLiteral("Retenciones"), QStringLiteral("DB"), QStringLiteral(" "),
                  QString(texto("CASA").trimmed() + texto("NUMERO").trimmed()), resto}});
        // Has to be added last, as its sequence number counts the payment and all the vouchers
        // before it. The run of fourteen empty entries after the address covers the fields from
        // column 191 to 525; one more or one less would put the payment's number in the wrong
        // field.
        registros.push_back({&BeneficiarioCash(),
                             {sinValor,
                              sinValor,
                              sinValor,
                              m_cuit,
                              a.detalles + qint64(registros.size()) + 1,
                              nombre,
                              cuit,
                              sinValor,
                              sinValor,
                              cuit,
                              beneficiario,
                              sinValor,
                              sinValor,
                              *destino,
                              sinValor,
                              texto("DIRECCION").trimmed(),
                              sinValor,
                              sinValor,
                              sinValor,
                              sinValor,
                              sinValor,
                              sinValor,
                              sinValor,
                              sinValor,
                              sinValor,
                              sinValor,
                              sinValor,
                              sinValor,
                              sinValor,
                              sinValor,
                              *numero}});
        return agrego(a, registros, rst, importe, beneficiario, clase, pago, cuenta);
    }

    QStringList Nombres() const
    {
        // The names this run created, empty when it had no payments. GeneroCash keeps these and
        // removes the other numbered files.
        QStringList l;
        for (const ArchivoDelPago &a : m_archivos.lista)
            l << a.nombre;
        return l;
    }

private:
    std::optional<QByteArray> cabecera(const ArchivoDelPago &a) const override
    {
        const RF::Valor sinValor;
        const QDate hoy = m_c.pedido().fecha;
        // Holds today, tomorrow and the file's payment date one after another. For transfers the
        // last two are the same day.
        return m_c.Registro(CabeceraCash(),
                            {sinValor, sinValor, sinValor, m_cuit, sinValor, sinValor, a.centavos,
                             a.clase, sinValor, hoy, hoy.addDays(1), a.pago, sinValor,
                             a.clase == QLatin1String("AB") ? m_credito : m_cheque, a.pagos,
                             sinValor, a.nombre.rightJustified(12), hoy});
    }

    std::optional<QByteArray> pie(const ArchivoDelPago &a) const override
    {
        const RF::Valor sinValor;
        // A file with one payment, two vouchers and its beneficiary has 4 records: they are
        // numbered 1 to 4, this trailer is 5, and the count is 4 + 2 = 6 with the header.
        return m_c.Registro(PieCash(), {sinValor, sinValor, sinValor, m_cuit, a.detalles + 1,
                                        a.centavos, a.pagos, a.detalles + 2});
    }

    QString m_credito, m_cheque;
    // The braces start both at zero, and a new run object starts again from there; nothing is kept
    // between runs.
    std::array<int, 2> m_numeros{}; // the files given of each kind: transfers, cheques
};

} // namespace

Resultado GeneroCash(SoporteBancos::Pedido pedido, const Parametros &parametros, RegistroListado &r,
                     const std::function<bool()> &cancelacionPedida)
{
    // Copied before the request is moved into the Envio, as the folder is needed again once the
    // run has ended.
    const QString carpeta = pedido.carpeta;
    SoporteBancos::Envio envio(std::move(pedido),
                               {QStringLiteral("SB"), QStringLiteral("AC"), QStringLiteral("AB")});
    // Still needed after the run, for Nombres, so it has to stay a local of this function.
    CorridaCash frances(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco Frances (BBVA CASH)"),
        {QStringLiteral("Cuenta Pago con Cheques     : ") + parametros.codCliente.trimmed(),
         QStringLiteral("Cuenta Pago con Acreditacion: ") + parametros.cuenta.trimmed()},
        QStringLiteral("C.U.I.T.      Razon Social                              FP   Fecha Pago  "
                       "    Importe  CBU"));
    // Only the address is asked for from the supplier's location data, since the CASH records send
    // no town or postal code; a new field in Linea needs its column here. The 61 blanks are one
    // more than in Siete+ because the kind takes two characters.
    const Resultado resultado = CorroPorArchivos(
        envio.corrida(), frances, listado,
        QStringLiteral("MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,MOVFDOSI.ORDENCHEQ AS ORDENCHEQF,"
                       "PROVEEDO.RAZONSOC,PROVEEDO.CUIT,PROVEEDO.DIRECCION,"
                       "PROVEEDO.CUENTA AS CUENTAP,PROVEEDO.FORMAPAGO"),
        61, cancelacionPedida);
    // The numbering starts again every run: a numbered file of an earlier run left beside the new
    // ones would be sent with them, and one left after a run with nothing to send would be sent
    // again. They go only once the run has ended, so that a run cancelled or stopped leaves the
    // earlier run's files as they were.
    if (resultado == Resultado::Hecho || resultado == Resultado::SinPagos) {
        // After a run with no payments this list is empty, so every file that matches the patterns
        // goes.
        const QStringList nuevos = frances.Nombres();
        QDir d(carpeta);
        // The patterns follow the names Linea makes: the kind, four digits and ".txt". Other files
        // in the folder do not match and stay. A change to those names has to be made here too.
        for (const QString &viejo : d.entryList({QStringLiteral("AB[0-9][0-9][0-9][0-9].txt"),
                                                 QStringLiteral("CH[0-9][0-9][0-9][0-9].txt")},
                                                QDir::Files))
            if (!nuevos.contains(viejo))
                d.remove(viejo);
    }
    return resultado;
}

} // namespace SoporteFrances
