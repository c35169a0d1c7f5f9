/*
 * Turns the rows of a payment run into four tab-separated buffers and a printed listing. Genero
 * ties a run, a listing and a row writer together and hands them to SoporteBancos::Corro. For a
 * row, the writer first closes the previous payment if the key changed, then records a new
 * supplier if needed, then adds the payment order. Vouchers need the payment's full total, so they
 * are written one payment late, and the last payment's in Completo. The output files are opened
 * there too, once the buffers are finished.
 */
#include "SoporteAbnAmro.h"

#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QIODevice>

#include <cmath>

namespace SoporteAbnAmro {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

namespace {

// A line of tab-separated fields of these widths (a field cut at its width, not filled), the
// dates among them by their pattern.
RF::Tabla tabulada(std::initializer_list<std::pair<int, bool>> campos)
{
    // Positions run on from the widths: 10, 13 and 35 start at 1, 11 and 24. The record length is
    // the sum of the widths, so a table is changed by editing its width list alone.
    RF::Tabla t;
    int posicion = 1;
    for (const auto &[ancho, fecha] : campos) {
        t.campos.push_back(fecha ? RF::Fecha(posicion, ancho, QStringLiteral("dd/MM/yyyy"))
                                 : RF::Texto(posicion, ancho));
        posicion += ancho;
    }
    t.largo = posicion - 1;
    return t;
}

constexpr std::pair<int, bool> texto(int ancho)
{
    return {ancho, false};
}
constexpr std::pair<int, bool> kFecha{10, true};

} // namespace

const RF::Tabla &Proveedor()
{
    // Built on the first call and then shared by reference. The order of the widths must match the
    // list of values given to Registro: supplier, CUIT, name, branch, an empty field and the
    // action, 66 characters in total.
    static const RF::Tabla t =
        tabulada({texto(10), texto(13), texto(35), texto(6), texto(1), texto(1)});
    return t;
}

const RF::Tabla &Beneficiario()
{
    // Supplier code, beneficiary code, cheque payee, document type, document number and action.
    // The writer puts the same code in the first two.
    static const RF::Tabla t =
        tabulada({texto(10), texto(10), texto(35), texto(10), texto(20), texto(1)});
    return t;
}

const RF::Tabla &Orden()
{
    // Payment key, supplier, beneficiary, deferred flag, branch, issue date, payment date and
    // amount. The 12 of the last width is also the limit Linea passes to ImporteDecimal; the two
    // must change together.
    static const RF::Tabla t =
        tabulada({texto(40), texto(10), texto(10), texto(1), texto(6), kFecha, kFecha, texto(12)});
    return t;
}

const RF::Tabla &Comprobante()
{
    // Payment key, voucher kind, number, issue date, days to the due date and amount. The key has
    // the same 40 characters as in Orden, which is what links a voucher to its order. The amount's
    // 10 is repeated in comprobantes.
    static const RF::Tabla t =
        tabulada({texto(40), texto(5), texto(16), kFecha, texto(3), texto(10)});
    return t;
}

namespace {

// The kind of a voucher another one settles, as the bank names it.
QString claseBanco(const QString &clase)
{
    if (clase == QLatin1String("FP"))
        return QStringLiteral("FA");
    if (clase == QLatin1String("DP"))
        return QStringLiteral("ND");
    if (clase == QLatin1String("CP"))
        return QStringLiteral("NC");
    if (clase == QLatin1String("OP"))
        return clase;
    // Fits the 5-character kind field exactly.
    return QStringLiteral("OTROS");
}

// Holds the open payment, the current supplier and the four buffers between rows. Linea is to be
// called row by row and Completo once after the last; rows of one payment must come together,
// since a payment that reappeared later would be taken as a new one and have its vouchers written
// again.
class EscrituraAbnAmro final
{
public:
    EscrituraAbnAmro(SoporteBancos::Corrida &c, QString sucursal)
        : m_c(c), m_sucursal(std::move(sucursal))
    {
    }

    // Answers the listing's line for the row, or nullopt when a step failed.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const QString proveedor = texto("CTAASOC").trimmed();
        const QDate fecha = rst.Fields(QStringLiteral("FECHA")).toDate();
        const QString clave = QString(fecha.toString(QStringLiteral("yyyyMMdd")) + texto("CODIGO") +
                                      texto("CASA") + texto("NUMERO"))
                                  .left(40);
        if (clave + proveedor != m_pago.clave + m_pago.proveedor) {
            // The previous payment must be closed before m_pago is replaced, because comprobantes
            // reads its key, supplier and total. An empty key means no payment is open yet, as on
            // the first row.
            if (!m_pago.clave.isEmpty() && !comprobantes())
                return std::nullopt;
            m_pago = {clave, proveedor, texto("CODIGO"), texto("CASA"), texto("NUMERO"), fecha, 0};
        }
        if (proveedor != m_proveedor) {
            // Set before the call, since beneficiario writes m_proveedor into both of its records.
            m_proveedor = proveedor;
            if (!beneficiario(rst))
                return std::nullopt;
        }
        // Any value code other than the request's first counts as deferred and is paid on the
        // row's FVTO; the first is paid on the voucher's own date.
        const bool diferido = texto("CODCOMP").trimmed() != m_c.pedido().codigos.value(0).trimmed();
        const QDate pago = diferido ? rst.Fields(QStringLiteral("FVTO")).toDate() : fecha;
        const double importe = rst.Fields(QStringLiteral("IMPLOCAL")).toDouble();
        const std::optional<QString> monto = RutinasSoporte::ImporteDecimal(importe, 12);
        if (!monto) {
            m_c.NoCabe(&rst, true, {});
            return std::nullopt;
        }
        const std::optional<QByteArray> r = m_c.Registro(
            Orden(),
            {clave, proveedor, proveedor, diferido ? QStringLiteral("1") : QStringLiteral("0"),
             m_sucursal, fecha, pago, *monto},
            rst, RF::Forma::Tabulado);
        if (!r)
            return std::nullopt;
        m_ordenes += *r;
        // Rounded line by line, so the payment's total adds the same kind of figures as the
        // vouchers it is compared with.
        const double redondeado = RutinasGenerales::RedondeoImportes(importe);
        m_pago.total += redondeado;
        // Whole cents keep the run's total free of accumulated binary error. llround matters
        // because a product such as 1.15 * 100 can fall just under 115, which truncation would
        // turn into 114.
        m_centavos += std::llround(redondeado * 100);
        // Fixed columns for the listing. The payment date is padded because an invalid date prints
        // as empty text and would shift the amount to the left.
        return QString(
            proveedor.left(10).leftJustified(10) + texto("RAZONSOC").left(30).leftJustified(30) +
            QLatin1Char(' ') + texto("ORDENCHEQF").left(35).leftJustified(35) + QLatin1Char(' ') +
            RutinasDorsel::FormateoNumeroComprobante(texto("CASA") + texto("NUMERO"),
                                                     DatosGenerales.PAIS)
                .leftJustified(13) +
            QLatin1Char(' ') + (diferido ? u'1' : u'0') + QStringLiteral("   ") +
            fecha.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
            pago.toString(QStringLiteral("dd/MM/yyyy")).leftJustified(10) +
            RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 14));
    }

    // The last payment's vouchers, then the four files written.
    bool Completo()
    {
        // No later row closes the last payment, so it is closed here, before m_comprobantes is
        // written. With no rows at all the step is skipped and the files are still opened, with
        // nothing to write.
        if (!m_pago.clave.isEmpty() && !comprobantes())
            return false;
        for (const auto &[nombre, bytes] :
             {std::pair{kProveedores, &m_proveedores}, std::pair{kBeneficiarios, &m_beneficiarios},
              std::pair{kOrdenes, &m_ordenes}, std::pair{kComprobantes, &m_comprobantes}}) {
            QIODevice *f = m_c.archivos().Abro(m_c.Ruta(nombre));
            // A partial write counts as a failure and stops the remaining files.
            if (f == nullptr || f->write(*bytes) != bytes->size())
                return false;
        }
        return true;
    }

    double Total() const { return static_cast<double>(m_centavos) / 100; }

private:
    // The payment being written: its key, its voucher's and the sum of its lines.
    struct Pago
    {
        // An empty clave marks that no payment is open.
        QString clave, proveedor, codigo, casa, numero;
        QDate fecha;
        double total = 0;
    };

    // Tells that an amount of the payment's vouchers does not fit its field.
    void noCabe(const QString &que) const
    {
        m_c.Informo(QStringLiteral("El importe ") + que + QStringLiteral(" del pago ") +
                    m_pago.codigo.trimmed() + QLatin1Char(' ') +
                    RutinasDorsel::FormateoNumeroComprobante(m_pago.casa + m_pago.numero,
                                                             DatosGenerales.PAIS) +
                    QStringLiteral(" del proveedor ") + m_pago.proveedor +
                    QStringLiteral(" no cabe en el archivo."));
    }

    bool beneficiario(const Recordset &rst)
    {
        // A supplier with no news for the bank adds nothing to either file and is not noted as
        // sent.
        const SoporteBancos::Novedad novedad = SoporteBancos::AccionBeneficiario(rst, m_c.pedido());
        if (novedad == SoporteBancos::Novedad::Ninguna)
            return true;
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const QString accion =
            novedad == SoporteBancos::Novedad::Alta ? QStringLiteral("A") : QStringLiteral("M");
        const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI211") +
                                                             texto("CODIGOCUIT").trimmed());
        // Without a row in the table the type falls back to "CUIT"; otherwise it is the row's
        // first 10 characters, the width of the field in Beneficiario.
        const QString tipo =
            fila.isEmpty() ? QStringLiteral("CUIT") : fila.left(10).trimmed().toUpper();
        const QString cuit = texto("CUIT").trimmed();
        const std::optional<QByteArray> p = m_c.Registro(
            Proveedor(), {m_proveedor, cuit, texto("RAZONSOC").trimmed(), m_sucursal, {}, accion},
            rst, RF::Forma::Tabulado);
        // Both records are built before either buffer grows, so a supplier is never added without
        // its beneficiary. Testing b alone below covers a failure of p too.
        const std::optional<QByteArray> b =
            p ? m_c.Registro(
                    Beneficiario(),
                    {m_proveedor, m_proveedor, texto("ORDENCHEQP").trimmed(), tipo, cuit, accion},
                    rst, RF::Forma::Tabulado)
              : std::nullopt;
        if (!b)
            return false;
        m_proveedores += *p;
        m_beneficiarios += *b;
        m_c.AnotoProveedor(m_proveedor, m_c.pedido().hasta);
        return true;
    }

    // The vouchers of the payment: its own head row and each one it settles, as the supplier's
    // account keeps them; then what the vouchers leave of the payment, as "OTROS" when the
    // payment is larger and "RET" (the withholdings) when it is smaller.
    bool comprobantes()
    {
        const QString voucher = m_pago.casa + m_pago.numero;
        double aplicado = 0;
        for (const SoporteBancos::ComprobantePagado &c :
             SoporteBancos::ComprobantesDelPago(m_pago.proveedor, m_pago.codigo, voucher)) {
            // Added before the skip below, so a voucher that is not sent still counts as paid:
            // with 1000 paid against 700 sent and 300 unsent, no "OTROS" line appears. Rounding
            // after each sum keeps the remainder comparable with zero.
            aplicado = RutinasGenerales::RedondeoImportes(
                aplicado + RutinasGenerales::RedondeoImportes(c.total));
            // A settled voucher whose head row is gone, or of a type without its row, is not
            // sent.
            if (!c.conTipo)
                continue;
            const QString numero = c.numero.trimmed();
            const double total = c.total;
            const std::optional<QString> monto = RutinasSoporte::ImporteDecimal(total, 10);
            if (!monto) {
                noCabe(QStringLiteral("del comprobante ") + numero);
                return false;
            }
            // Days from issue to due date, 0 when either is missing; 30 is written as "030".
            const qint64 dias =
                c.emision.isValid() && c.vence.isValid() ? c.emision.daysTo(c.vence) : 0;
            // A voucher's kind is translated only when it belongs to another voucher than the
            // payment itself; the payment's own row keeps its kind.
            const std::optional<QByteArray> r =
                m_c.Registro(Comprobante(),
                             {m_pago.clave, c.deOtro ? claseBanco(c.clase) : c.clase, numero,
                              c.emision, QString::number(dias).rightJustified(3, u'0'), *monto},
                             RF::Forma::Tabulado);
            if (!r)
                return false;
            m_comprobantes += *r;
        }
        // Paying 1000 against vouchers of 1050 leaves -50, written as "RET" with 50.
        // ImporteDecimal drops the sign, so the kind alone tells the two cases apart.
        const double resto = RutinasGenerales::RedondeoImportes(m_pago.total - aplicado);
        if (resto == 0)
            return true;
        const std::optional<QString> monto = RutinasSoporte::ImporteDecimal(resto, 10);
        if (!monto) {
            noCabe(QStringLiteral("que sus comprobantes no cancelan"));
            return false;
        }
        // The remainder has no voucher of its own, so it carries the payment's number and date,
        // with zero days.
        const std::optional<QByteArray> r =
            m_c.Registro(Comprobante(),
                         {m_pago.clave, resto > 0 ? QStringLiteral("OTROS") : QStringLiteral("RET"),
                          RutinasDorsel::FormateoNumeroComprobante(voucher, DatosGenerales.PAIS),
                          m_pago.fecha, QStringLiteral("000"), *monto},
                         RF::Forma::Tabulado);
        if (!r)
            return false;
        m_comprobantes += *r;
        return true;
    }

    // Held by reference: the run must outlive the writer.
    SoporteBancos::Corrida &m_c;
    QString m_sucursal;
    QString m_proveedor;
    Pago m_pago;
    // The files' contents, kept in memory until Completo.
    QByteArray m_proveedores, m_beneficiarios, m_ordenes, m_comprobantes;
    qint64 m_centavos = 0;
};

} // namespace

Resultado Genero(SoporteBancos::Pedido pedido, const QString &sucursal, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida)
{
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("SB")});
    // Cut to the 6 characters of the branch field, while the listing shows the branch uncut. The
    // writer refers to the run inside envio, which is therefore declared first and destroyed last.
    EscrituraAbnAmro abn(envio.corrida(), sucursal.trimmed().left(6));
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco ABN-AMRO"),
        {QStringLiteral("Sucursal: ") + sucursal.trimmed()},
        QStringLiteral("Proveedor Razon Social                   Orden Del Cheque                "
                       "    Orden de Pago FP Fec.Emision Fecha Pago       Importe"));
    // Both tables have an ORDENCHEQ, so the aliases must stay distinct: ORDENCHEQF, from the
    // payment line, goes to the listing, and ORDENCHEQP, from the supplier, to the beneficiary
    // record. A column that Linea or beneficiario starts to read has to reach the row through this
    // query.
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        abn,
        QStringLiteral("MOVFDOSI.CODCOMP,MOVFDOSI.FVTO,MOVFDOSI.IMPLOCAL,"
                       "MOVFDOSI.ORDENCHEQ AS ORDENCHEQF,PROVEEDO.CODIGOCUIT,PROVEEDO.FECINFBCO,"
                       "PROVEEDO.FECMOD,PROVEEDO.CUIT,PROVEEDO.RAZONSOC,"
                       "PROVEEDO.ORDENCHEQ AS ORDENCHEQP"),
        107);
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

} // namespace SoporteAbnAmro
