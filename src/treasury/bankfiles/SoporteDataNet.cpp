/*
 * Builds one file of supplier transfers: a header describing the paying account, followed by a
 * payment record for each row. Linea checks and formats a row and adds it to a buffer in memory;
 * Completo makes the header, puts it in front and writes the whole in one go. Genero sets up the
 * run and the listing and hands the writer to SoporteBancos::Corro. The total in cents is kept
 * beside the records and is not part of the file.
 */
#include "SoporteDataNet.h"

#include "ArchivosDeSalida.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"

#include <QIODevice>

#include <cmath>

namespace SoporteDataNet {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

// Each field starts where the one before it ends, and the last, at 102 with 139 characters, closes
// the 240. The title is 38 characters long and is padded to 60, so that it reaches the field at
// 96. Completo gives its values in this same order, with empty ones for the constants.
const RF::Tabla &Cabecera()
{
    static const RF::Tabla t{240,
                             {RF::Constante(1, QStringLiteral("*U*")), RF::Texto(4, 3), // bank code
                              RF::Texto(7, 2), // account type
                              RF::Texto(9, 17), RF::Constante(26, QStringLiteral("D")),
                              RF::Fecha(27, 8, QStringLiteral("yyyyMMdd")),
                              RF::Texto(35, 1), // consolidated batch: "S" or "N"
                              RF::Constante(36, QStringLiteral("Transferencias a Proveedores - "
                                                               "DataNet")
                                                    .leftJustified(60)),
                              RF::Texto(96, 1), RF::Constante(97, QStringLiteral("000")),
                              RF::Texto(100, 2), // DataNet account number
                              RF::Texto(102, 139)}};
    return t;
}

// Same length as the header, 240, the last field running from 190 to the end. Text fields without
// a value in Linea, such as those at 103, 143 and 157, still need their empty place in its list,
// or the values after them would move to the wrong field.
const RF::Tabla &Pago()
{
    static const RF::Tabla t{
        240,
        {RF::Constante(1, QStringLiteral("*M*")), RF::Texto(4, 22), // the supplier's CBU
         RF::Centavos(26, 17), RF::Texto(43, 60), RF::Texto(103, 14),
         RF::Texto(117, 2),  // movement code
         RF::Texto(119, 12), // voucher number
         RF::Texto(131, 12), // supplier number
         RF::Texto(143, 2), RF::Constante(145, QString(12, u'0')), RF::Texto(157, 12),
         RF::Constante(169, QString(10, u'0')), RF::Texto(179, 11), // tax id, zero-filled
         RF::Texto(190, 51)}};
    return t;
}

namespace {

// Holds the payment records until the header can be put before them. It needs no preparation step:
// the account data in the parameters is used for the first time in Completo.
class EscrituraDataNet final : public SoporteBancos::EscrituraBanco<Parametros>
{
public:
    using EscrituraBanco::EscrituraBanco;

    // Returns the row's line for the listing, or nullopt if the row cannot be sent; records and
    // total change only once the record has been made.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        // Filled with zeros to 11 digits; the result is empty when there are more than 11, which
        // is tested below together with the C.B.U.
        const std::optional<QString> cuit = RutinasSoporte::Ceros(
            RutinasGenerales::DejoSoloDigitos(texto("CUIT"), DatosGenerales.PAIS), 11);
        const QString cbu =
            RutinasGenerales::DejoSoloDigitos(texto("CUENTAP"), DatosGenerales.PAIS);
        // A CBU cut to its field would name another account.
        if (!cuit || cbu.size() > 22) {
            // One message is given per row: if both numbers are too long, the C.U.I.T. is the one
            // named.
            m_c.NoCabe(&rst, false,
                       !cuit ? QStringLiteral("la C.U.I.T. tiene más de 11 dígitos.")
                             : QStringLiteral("la C.B.U. del proveedor tiene más de 22 dígitos."));
            return std::nullopt;
        }
        // Rounded before use, so that the record, the total and the listing agree on the amount.
        const double importe =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble());
        // The movement code, the voucher number and the supplier number fill 117, 119 and 131. The
        // four empty values after them stand for 143 to 178, so that the tax id lands at 179.
        // Dereferencing cuit is possible because the test above has already returned when it was
        // empty.
        const std::optional<QByteArray> r = m_c.Registro(Pago(),
                                                         {{},
                                                          cbu,
                                                          importe,
                                                          texto("RAZONSOC"),
                                                          {},
                                                          texto("CODIGO"),
                                                          QString(texto("CASA") + texto("NUMERO")),
                                                          texto("CTAASOC").trimmed(),
                                                          {},
                                                          {},
                                                          {},
                                                          {},
                                                          *cuit},
                                                         rst);
        if (!r)
            return std::nullopt;
        m_registros += *r;
        // Added as whole cents, so the sum stays exact; llround matters because a product such as
        // 0.29 * 100 falls just below 29.
        m_centavos += std::llround(importe * 100);
        // The listing shows the account as stored, cut to 22 characters, while the record carries
        // only its digits. The payment order number is not padded here, so the columns after it
        // keep their place under the heading as long as it takes 13 characters.
        return QString(
            rst.Fields(QStringLiteral("FECHA")).toDate().toString(QStringLiteral("dd/MM/yyyy")) +
            QLatin1Char(' ') +
            RutinasDorsel::FormateoNumeroComprobante(texto("CASA") + texto("NUMERO"),
                                                     DatosGenerales.PAIS) +
            QStringLiteral("  ") + texto("CTAASOC").left(7).leftJustified(7) + QLatin1Char(' ') +
            texto("RAZONSOC").left(40).leftJustified(40) + QLatin1Char(' ') +
            texto("CUENTAP").left(22).leftJustified(22) + QLatin1Char(' ') +
            RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 16));
    }

    // The header before the records, the whole file written.
    bool Completo()
    {
        // The date is the request's own, not that of a payment, and loteConsolidado becomes the
        // letter "S" or "N". If the header cannot be made, the file is not opened at all.
        const std::optional<QByteArray> cabecera = m_c.Registro(
            Cabecera(), {{},
                         m_p.banco,
                         m_p.tipoCuenta,
                         m_p.cuenta,
                         {},
                         m_c.pedido().fecha,
                         m_p.loteConsolidado ? QStringLiteral("S") : QStringLiteral("N"),
                         {},
                         {},
                         {},
                         m_p.cuentaDataNet});
        if (!cabecera)
            return false;
        // The request's carpeta is opened as the file itself, with no file name joined to it, so
        // for this run it has to hold the full path.
        QIODevice *archivo = m_c.archivos().Abro(m_c.pedido().carpeta.trimmed());
        if (archivo == nullptr)
            return false;
        // The header goes first although it is built last. A write that takes fewer bytes than
        // given counts as a failure.
        const QByteArray todo = *cabecera + m_registros;
        return archivo->write(todo) == todo.size();
    }

    // The only conversion back from cents: 12345 gives 123.45.
    double Total() const { return static_cast<double>(m_centavos) / 100; }

private:
    // Payment records in the order of the rows, without the header.
    QByteArray m_registros;
    qint64 m_centavos = 0;
};

} // namespace

Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida)
{
    // The request is moved away here, so the writer reads its date and path through the run. envio
    // comes before datanet because the writer works on the run it holds.
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("AB"), QStringLiteral("AC")});
    EscrituraDataNet datanet(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del archivo de envio a DataNet"),
        {QStringLiteral("Cuenta : ") + parametros.banco + QLatin1Char(' ') + parametros.tipoCuenta +
         QLatin1Char(' ') + parametros.cuenta},
        QStringLiteral("Fecha      Orden de Pago  Provdor Razon Social                             "
                       "CBU                             Importe"));
    // Linea reads the supplier's account under the alias CUENTAP, so the name has to stay the same
    // in both places.
    const SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        datanet,
        QStringLiteral("MOVFDOSI.CODCOMP,MOVFDOSI.IMPLOCAL,PROVEEDO.RAZONSOC,PROVEEDO.FORMAPAGO,"
                       "PROVEEDO.CUIT,PROVEEDO.CUENTA AS CUENTAP"),
        91);
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

} // namespace SoporteDataNet
