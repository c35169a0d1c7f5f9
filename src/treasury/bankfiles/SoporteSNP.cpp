/*
 * Splits the payments by due date and writes one file for each date, with a header, its payment
 * records and a footer. Preparo first checks and pads the firm's own data, which the headers and
 * footers repeat. Linea then adds each row to the group of its due date, and Completo writes the
 * groups at the end, since a header carries a total known only after the last row. Linea looks
 * only at the latest group, so the rows must come sorted by due date, which Genero sees to.
 */
#include "SoporteSNP.h"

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

namespace SoporteSNP {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

namespace {

// One format for the dates inside the records and the one in the file's name.
const QString kDia = QStringLiteral("yyyyMMdd");

} // namespace

const RF::Tabla &Cabecera()
{
    // Built once, on the first call. Completo passes the values by position, with an empty one for
    // each constant and none for the closing filler.
    static const RF::Tabla t{
        150,
        {RF::Constante(1, QStringLiteral("*CP")), RF::Texto(4, 6), // company code, zero-filled
         RF::Texto(10, 11), // the company's tax id, zero-filled
         RF::Constante(21, QStringLiteral("C")), RF::Constante(22, QStringLiteral("1")),
         RF::Texto(23, 12), // the firm's account, zero-filled
         RF::Texto(35, 26), // the firm's CBU, right-aligned
         RF::Centavos(61, 10), RF::Fecha(71, 8, kDia), RF::Texto(79, 72)}};
    return t;
}

const RF::Tabla &Pago()
{
    // Linea leaves the account at column 38 and the field at column 89 empty; the supplier's
    // account travels only as the CBU at column 50.
    static const RF::Tabla t{150,
                             {RF::Texto(1, 16), RF::Texto(17, 11), // tax id, zero-filled
                              RF::Fecha(28, 8, kDia), RF::Constante(36, QStringLiteral("C")),
                              RF::Constante(37, QStringLiteral("1")), RF::Texto(38, 12),
                              RF::Texto(50, 26), // the supplier's CBU widened, zero-filled
                              RF::Constante(76, QStringLiteral("32")),
                              RF::Constante(78, QStringLiteral("2")), RF::Centavos(79, 10),
                              RF::Texto(89, 15), RF::Texto(104, 22), // voucher number
                              RF::Texto(126, 25)}};
    return t;
}

const RF::Tabla &Pie()
{
    // The number at column 9 counts payment records only, without the header and the footer.
    static const RF::Tabla t{150,
                             {RF::Constante(1, QStringLiteral("*F")), RF::Texto(3, 6),
                              RF::Ceros(9, 7), RF::Texto(16, 135)}};
    return t;
}

// The due date is the only part that varies, so two groups with the same date would share a name.
QString Archivo(const QDate &vence)
{
    return QStringLiteral("SNP") + vence.toString(kDia) + QStringLiteral(".txt");
}

namespace {

class EscrituraSNP final : public SoporteBancos::EscrituraBanco<Parametros>
{
public:
    using EscrituraBanco::EscrituraBanco;

    // Has to succeed before Completo, which uses the padded copies it leaves in the members.
    // Returns false at the first value that doesn't fit.
    bool Preparo()
    {
        const QString cbu = RutinasSoporte::CBUa26Carateres(m_p.cbu);
        if (cbu.size() > 26) {
            m_c.NoCabe(nullptr, false, QStringLiteral("La C.B.U. tiene más de 26 caracteres."));
            return false;
        }
        // Filled with blanks on the left, whereas the supplier's CBU in Linea is filled with
        // zeros.
        m_cbu = cbu.rightJustified(26);
        // Each call leaves its zero-filled result in the last argument, and && stops at the first
        // that fails, so later members may remain empty. The tax id is reduced to digits first, so
        // its hyphens don't count towards the 11.
        return m_c.CerosParametro(m_p.empresa, 6, "El código de empresa", m_empresa) &&
               m_c.CerosParametro(m_p.cuenta, 12, "La cuenta en el banco", m_cuenta) &&
               m_c.CerosParametro(
                   RutinasGenerales::DejoSoloDigitos(DatosGenerales.Cuit, DatosGenerales.PAIS), 11,
                   "La C.U.I.T. de la empresa", m_cuit);
    }

    // Adds the row's record to its due date's group and returns its line for the listing, or
    // nullopt when the row can't be written.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const QDate vence = rst.Fields(QStringLiteral("FVTO")).toDate();
        const std::optional<QString> cuit = RutinasSoporte::Ceros(
            RutinasGenerales::DejoSoloDigitos(texto("CUIT"), DatosGenerales.PAIS), 11);
        // The order matters: separators are dropped first, the digits are then widened to the
        // 26-character form, and the zeros fill whatever is still short.
        const std::optional<QString> cbu =
            RutinasSoporte::Ceros(RutinasSoporte::CBUa26Carateres(RutinasGenerales::DejoSoloDigitos(
                                      texto("CUENTAP"), DatosGenerales.PAIS)),
                                  26);
        // When both are too long, the message speaks of the tax id.
        if (!cuit || !cbu) {
            m_c.NoCabe(&rst, false,
                       !cuit ? QStringLiteral("la C.U.I.T. tiene más de 11 dígitos.")
                             : QStringLiteral("la C.B.U. del proveedor tiene más de 26 dígitos."));
            return std::nullopt;
        }
        // Rows due on the 5th, 5th and 8th make two groups, of two payments and one. Were they to
        // come as 5th, 8th and 5th, the last would open a third group with the first one's file
        // name.
        if (m_fechas.empty() || m_fechas.back().vence != vence)
            m_fechas.push_back({vence, {}, 0, 0});
        // Taken after the push_back, which may move the groups in memory and would leave an
        // earlier reference dangling.
        Fecha &f = m_fechas.back();
        const double importe =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble());
        const std::optional<QByteArray> r = m_c.Registro(Pago(),
                                                         {texto("RAZONSOC"),
                                                          *cuit,
                                                          vence,
                                                          {},
                                                          {},
                                                          {},
                                                          *cbu,
                                                          {},
                                                          {},
                                                          importe,
                                                          {},
                                                          QString(texto("CASA") + texto("NUMERO"))},
                                                         rst);
        if (!r)
            return std::nullopt;
        // The text, the count and the sums change together and only once the record exists, so the
        // header and footer match the records between them.
        f.registros += *r;
        ++f.cantidad;
        f.centavos += std::llround(importe * 100);
        // The group's sum goes to its header; this one runs over all the dates, for Total.
        m_centavos += std::llround(importe * 100);
        return QString(
            vence.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
            RutinasDorsel::FormateoNumeroComprobante(texto("CASA") + texto("NUMERO"),
                                                     DatosGenerales.PAIS) +
            QStringLiteral("  ") + texto("CTAASOC").left(7).leftJustified(7) + QLatin1Char(' ') +
            texto("RAZONSOC").left(40).leftJustified(40) + QLatin1Char(' ') +
            texto("CUENTAP").left(26).leftJustified(26) + QLatin1Char(' ') +
            RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 16));
    }

    // Each due date's file: its header, its records and its footer.
    bool Completo()
    {
        for (const Fecha &f : m_fechas) {
            // Payments of 1500.50 and 99.50 are held as 160000 cents and go into the header as
            // 1600.00.
            const std::optional<QByteArray> cabecera =
                m_c.Registro(Cabecera(), {{},
                                          m_empresa,
                                          m_cuit,
                                          {},
                                          {},
                                          m_cuenta,
                                          m_cbu,
                                          static_cast<double>(f.centavos) / 100,
                                          f.vence});
            const std::optional<QByteArray> pie =
                m_c.Registro(Pie(), {{}, m_empresa, qint64(f.cantidad)});
            // Header and footer are checked before opening, so a failure in either creates no file
            // for this date. Files of earlier dates have already been written by then.
            if (!cabecera || !pie)
                return false;
            QIODevice *archivo = m_c.archivos().Abro(m_c.Ruta(Archivo(f.vence)));
            const QByteArray todo = *cabecera + f.registros + *pie;
            // The null test must come first, as the write uses the pointer. A short write also
            // counts as a failure.
            if (archivo == nullptr || archivo->write(todo) != todo.size())
                return false;
        }
        return true;
    }

    double Total() const { return static_cast<double>(m_centavos) / 100; }

    // Uses the parameters as they were typed, not the padded members, so Genero can call it before
    // Preparo has run.
    QString LineaCuenta() const
    {
        return QStringLiteral("Codigo Empresa : ") + m_p.empresa.trimmed() +
               QStringLiteral(" Cuenta : ") + m_p.cuenta.trimmed() + QStringLiteral("  CBU : ") +
               m_p.cbu.trimmed();
    }

private:
    // One due date's payments: their records already as text, how many there are and their sum in
    // cents.
    struct Fecha
    {
        QDate vence;
        QByteArray registros;
        qint32 cantidad = 0;
        qint64 centavos = 0;
    };

    QString m_empresa, m_cuenta, m_cuit, m_cbu;
    // In the order the rows brought them, the last being the one still open.
    std::vector<Fecha> m_fechas;
    qint64 m_centavos = 0;
};

} // namespace

Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida)
{
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("AB"), QStringLiteral("AC")});
    EscrituraSNP snp(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del archivo de envio al S.N.P."), {snp.LineaCuenta()},
        QStringLiteral("Fecha      Orden de Pago  Provdor Razon Social                             "
                       "CBU                                 Importe"));
    // Not const, because its order is replaced below.
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        snp,
        QStringLiteral("MOVFDOSI.FVTO,MOVFDOSI.CODCOMP,MOVFDOSI.IMPLOCAL,PROVEEDO.RAZONSOC,"
                       "PROVEEDO.FORMAPAGO,PROVEEDO.CUIT,PROVEEDO.CUENTA AS CUENTAP"),
        95);
    // The due date must stay first, as Linea's grouping depends on it. The remaining columns keep
    // each supplier's vouchers together within a date.
    e.orden = QStringLiteral(" ORDER BY MOVFDOSI.FVTO,MOVFDOSI.CTAASOC,MOVFDOSI.CODIGO,"
                             "MOVFDOSI.CASA,MOVFDOSI.NUMERO,MOVFDOSI.RNG");
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

} // namespace SoporteSNP
