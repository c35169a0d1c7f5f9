/*
 * Splits one run's payments into two fixed-width files, cheques and transfers, each gathered in
 * its own buffer with its own count and total. Genero gives an EscrituraMariva to the shared
 * SoporteBancos run; Preparo checks the firm's account data, Linea sends each payment to one
 * buffer by the supplier's payment form, and Completo writes the buffers that have records. The
 * account data goes into both the file names and the records, so Preparo has to succeed before the
 * rest. After a completed run, Resumo reports the files.
 */
#include "SoporteMariva.h"

#include "ArchivosDeSalida.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "ResumenArchivos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"

#include <QIODevice>

#include <cmath>

namespace SoporteMariva {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

namespace {

// Used by the cheque file only; the transfer header writes its date as yyyyMMdd.
const QString kDia = QStringLiteral("ddMMyyyy");

} // namespace

// Linea's values match these fields by place: the constants in between take an empty {}, and the
// one after the tax id is left out. The two dates differ: 119 is the request's date, 142 the
// payment date.
const RF::Tabla &Cheque()
{
    static const RF::Tabla t{
        196,
        {RF::Constante(1, QStringLiteral("D")),
         RF::Texto(2, 10), // account, check digit and branch's last two
         RF::Texto(12, 7), RF::Texto(19, 50), RF::Texto(69, 50),                  // payee
         RF::Fecha(119, 8, kDia), RF::Centavos(127, 15), RF::Fecha(142, 8, kDia), // payment date
         RF::Constante(150, QString(10, u'0')), RF::Constante(160, QStringLiteral("AA")),
         RF::Ceros(162, 10), // the cheque's number in the file
         RF::Constante(172, QStringLiteral("00")), RF::Texto(174, 11), // tax id, zero-filled
         RF::Constante(185, QString(12, u'0'))}};
    return t;
}

// Keeps the cheque record's length and columns, so the total stands at 127, where each cheque has
// its amount. It carries no count of cheques.
const RF::Tabla &PieCheques()
{
    static const RF::Tabla t{
        196,
        {RF::Constante(1, QStringLiteral("T")), RF::Texto(2, 10), RF::Texto(12, 107),
         RF::Fecha(119, 8, kDia), RF::Centavos(127, 15), RF::Constante(142, QString(8, u'0')),
         RF::Constante(150, QString(10, u'0')), RF::Texto(160, 2),
         RF::Constante(162, QString(10, u'0')), RF::Constante(172, QStringLiteral("00")),
         RF::Constante(174, QString(11, u'0')), RF::Constante(185, QString(12, u'0'))}};
    return t;
}

// Account, branch and account type are separate fields here, unlike the joined ten characters of
// the cheque file. The total has eleven positions, no more than a single transfer's amount.
const RF::Tabla &CabeceraTransferencias()
{
    static const RF::Tabla t{
        121,
        {RF::Constante(1, QStringLiteral("C")), RF::Texto(2, 7), RF::Texto(9, 4), RF::Texto(13, 1),
         RF::Constante(14, QStringLiteral("PP")), RF::Fecha(16, 8, QStringLiteral("yyyyMMdd")),
         RF::Centavos(24, 11), RF::Texto(35, 87)}};
    return t;
}

// Holds no payment date of its own; the date is in the file's header.
const RF::Tabla &Transferencia()
{
    static const RF::Tabla t{
        121,
        {RF::Constante(1, QStringLiteral("D")), RF::Texto(2, 11), // tax id, zero-filled
         RF::Texto(13, 30), RF::Texto(43, 22),                    // CBU, zero-filled
         RF::Centavos(65, 11), RF::Texto(76, 15), // the voucher's number for display
         RF::Constante(91, QStringLiteral("73")), RF::Constante(93, QString(29, u'0'))}};
    return t;
}

namespace {

class EscrituraMariva final : public SoporteBancos::EscrituraBanco<Parametros>
{
public:
    using EscrituraBanco::EscrituraBanco;

    // Stops at the first value that does not fit. The widths are relied on later: 7 of account, 1
    // of check digit and 2 of the branch fill the ten positions that cuentaB supplies.
    bool Preparo()
    {
        return m_c.CerosParametro(m_p.tipoCuenta, 1, "El tipo de cuenta", m_tipo) &&
               m_c.CerosParametro(m_p.sucursal, 4, "La sucursal", m_sucursal) &&
               m_c.CerosParametro(m_p.cuenta, 7, "El número de cuenta", m_cuenta) &&
               m_c.CerosParametro(m_p.digito, 1, "El dígito verificador", m_digito);
    }

    // Returns the listing line, or nullopt when the payment cannot be recorded. Buffers, counts
    // and totals change only after the record is built, so a refused payment leaves them as they
    // were.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        // Thirteen characters are enough for a number with its dashes: 20-12345678-9 gives the
        // eleven digits 20123456789.
        const std::optional<QString> cuit = RutinasSoporte::Ceros(
            RutinasGenerales::DejoSoloDigitos(texto("CUIT").left(13), DatosGenerales.PAIS), 11);
        if (!cuit) {
            m_c.NoCabe(&rst, false, QStringLiteral("la C.U.I.T. tiene más de 11 dígitos."));
            return std::nullopt;
        }
        // Used as the C.B.U. of a transfer and shown in the listing for both kinds; its length is
        // checked only for a transfer.
        const QString cuenta =
            RutinasGenerales::DejoSoloDigitos(texto("CUENTAP").trimmed(), DatosGenerales.PAIS);
        // Rounded once, before use, so that the record, the total and the listing show the same
        // amount.
        const double importe =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble());
        const QDate hoy = m_c.pedido().fecha;
        // Genero asks for the forms SB and AB only, so whatever is not AB is treated as a cheque.
        const bool cheque = texto("FORMAPAGO").trimmed() != QLatin1String("AB");
        QString beneficiario;
        QDate pago = hoy;
        // The payee is the name given for the cheque or, if that is blank, the supplier's own
        // name. For a transfer it stays empty and its column in the listing is blank.
        if (cheque) {
            beneficiario =
                texto("ORDENCHEQF").trimmed().isEmpty() ? texto("RAZONSOC") : texto("ORDENCHEQF");
            // The request's first value code marks a normal cheque; any other code counts as
            // deferred.
            const bool normal =
                texto("CODCOMP").trimmed() == m_c.pedido().codigos.value(0).trimmed();
            const QDate vence = rst.Fields(QStringLiteral("FVTO")).toDate();
            // A deferred cheque is paid on its due date if that is after the request's date;
            // everything else is paid the day after the request. For a request of 10/03, a
            // deferred cheque due 15/03 is paid 15/03, one due 10/03 or with no due date is paid
            // 11/03, and a normal one due 15/03 is also paid 11/03.
            pago = !normal && vence > hoy ? vence : hoy.addDays(1);
            const std::optional<QByteArray> r = m_c.Registro(Cheque(),
                                                             {{},
                                                              cuentaB(),
                                                              texto("CTAASOC").trimmed(),
                                                              texto("RAZONSOC"),
                                                              beneficiario,
                                                              hoy,
                                                              importe,
                                                              pago,
                                                              {},
                                                              {},
                                                              qint64(m_cheques + 1),
                                                              {},
                                                              *cuit},
                                                             rst);
            if (!r)
                return std::nullopt;
            m_registrosCheques += *r;
            // Raised after the record is accepted; the record itself took m_cheques + 1, so
            // numbering starts at 1 in each file.
            ++m_cheques;
            // Totals are kept in whole cents, so adding many payments gathers no floating-point
            // error.
            m_centavosCheques += std::llround(importe * 100);
        } else {
            // Shorter accounts are zero-filled to 22 digits; a longer one is refused, not cut.
            const std::optional<QString> cbu = RutinasSoporte::Ceros(cuenta, 22);
            if (!cbu) {
                m_c.NoCabe(&rst, false,
                           QStringLiteral("la C.B.U. del proveedor tiene más de 22 dígitos."));
                return std::nullopt;
            }
            const std::optional<QByteArray> r =
                m_c.Registro(Transferencia(),
                             {{},
                              *cuit,
                              texto("RAZONSOC"),
                              *cbu,
                              importe,
                              RutinasDorsel::FormateoNumeroComprobante(
                                  texto("CASA") + texto("NUMERO"), DatosGenerales.PAIS)},
                             rst);
            if (!r)
                return std::nullopt;
            m_registrosTransferencias += *r;
            ++m_transferencias;
            m_centavosTransferencias += std::llround(importe * 100);
        }
        return QString(
            texto("CUIT").left(13).leftJustified(13) + QLatin1Char(' ') +
            texto("RAZONSOC").left(25).leftJustified(25) + QLatin1Char(' ') +
            beneficiario.left(35).leftJustified(35) + QStringLiteral("  ") +
            (cheque ? QStringLiteral("CH") : QStringLiteral("TB")) + QStringLiteral("  ") +
            pago.toString(QStringLiteral("dd/MM/yyyy")) +
            RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 13) +
            QLatin1Char(' ') + cuenta);
    }

    // The cheques closed by their trailer, the transfers opened by their header.
    bool Completo()
    {
        // The trailer and the header both need totals known only after the last payment, so
        // nothing is written before this point. A kind without payments produces no file.
        const QDate hoy = m_c.pedido().fecha;
        if (m_cheques > 0) {
            const std::optional<QByteArray> pie =
                m_c.Registro(PieCheques(), {{}, cuentaB(), {}, hoy, centavos(m_centavosCheques)});
            if (!pie || !escribo(Cheques(), m_registrosCheques + *pie))
                return false;
        }
        if (m_transferencias > 0) {
            const std::optional<QByteArray> cabecera = m_c.Registro(
                CabeceraTransferencias(),
                {{}, m_cuenta, m_sucursal, m_tipo, {}, hoy, centavos(m_centavosTransferencias)});
            if (!cabecera || !escribo(Transferencias(), *cabecera + m_registrosTransferencias))
                return false;
        }
        return true;
    }

    double Total() const { return centavos(m_centavosCheques + m_centavosTransferencias); }

    // Tests the same counts as Completo, so the summary names just the files that were written.
    void Resumo(ResumenArchivos &resumen) const
    {
        if (m_cheques > 0)
            resumen.Agrego(Cheques(), QStringLiteral("Cheques"), m_cheques);
        if (m_transferencias > 0)
            resumen.Agrego(Transferencias(), QStringLiteral("Transferencia Bancaria"),
                           m_transferencias);
    }

    // Shows the values as typed, from m_p: Genero calls this while setting up the listing, before
    // Preparo has filled m_cuenta and the others.
    QStringList LineasCuenta() const
    {
        return {QStringLiteral("Cuenta     : ") + m_p.cuenta.trimmed(),
                QStringLiteral("DV         : ") + m_p.digito.trimmed(),
                QStringLiteral("Tipo Cuenta: ") + m_p.tipoCuenta.trimmed(),
                QStringLiteral("Sucursal   : ") + m_p.sucursal.trimmed()};
    }

private:
    static double centavos(qint64 c) { return static_cast<double>(c) / 100; }

    // The firm's account, its check digit and the last two digits of its branch.
    QString cuentaB() const { return m_cuenta + m_digito + m_sucursal.right(2); }
    // The file names depend on the members filled by Preparo. With branch 0012, account 0345678
    // and digit 9, the cheques go to MS1001203456789.DAT and the transfers to SN1001203456789.DAT,
    // while cuentaB gives 0345678912.
    QString Cheques() const { return QStringLiteral("MS1") + nombre(); }
    QString Transferencias() const { return QStringLiteral("SN1") + nombre(); }
    QString nombre() const { return m_sucursal + m_cuenta + m_digito + QStringLiteral(".DAT"); }

    bool escribo(const QString &archivo, const QByteArray &contenido)
    {
        QIODevice *f = m_c.archivos().Abro(m_c.Ruta(archivo));
        // A short write counts as a failure, as does an error, for which write returns -1.
        return f != nullptr && f->write(contenido) == contenido.size();
    }

    QString m_tipo, m_sucursal, m_cuenta, m_digito;
    QByteArray m_registrosCheques, m_registrosTransferencias;
    qint32 m_cheques = 0, m_transferencias = 0;
    qint64 m_centavosCheques = 0, m_centavosTransferencias = 0;
};

} // namespace

Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida, ResumenArchivos &resumen)
{
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("SB"), QStringLiteral("AB")});
    EscrituraMariva mariva(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco Mariva"), mariva.LineasCuenta(),
        QStringLiteral("C.U.I.T.      Razon Social              Orden del Cheque                 "
                       "    FP  Vencimiento     Importe C.B.U."));
    // Linea reads the columns by these names, so the aliases ORDENCHEQF and CUENTAP must match the
    // ones used there.
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        mariva,
        QStringLiteral("MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,MOVFDOSI.CODCOMP,"
                       "MOVFDOSI.ORDENCHEQ AS ORDENCHEQF,PROVEEDO.RAZONSOC,PROVEEDO.CUIT,"
                       "PROVEEDO.CUENTA AS CUENTAP,PROVEEDO.FORMAPAGO"),
        81);
    e.totalPositivo = true;
    const Resultado resultado =
        SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
    // Any other result leaves the summary untouched.
    if (resultado == Resultado::Hecho)
        mariva.Resumo(resumen);
    return resultado;
}

} // namespace SoporteMariva
