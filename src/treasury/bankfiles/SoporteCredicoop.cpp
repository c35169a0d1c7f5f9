/*
 * Sorts the rows of a supplier transfer run into two sets of fixed-width records, one for accounts
 * at the bank and one for accounts elsewhere, and writes each set to its own file. Linea picks the
 * set by the supplier's payment form and keeps the records in memory; Completo then cuts them
 * apart again by their fixed length and writes them by number. Genero starts the run and, only if
 * it was completed, has Resumo report the files and remove the one without records. Both sets
 * share one total.
 */
#include "SoporteCredicoop.h"

#include "ArchivosDeSalida.h"
#include "ClsEmailsprov.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "ResumenArchivos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"

#include <QFile>
#include <QIODevice>

#include <cmath>

namespace SoporteCredicoop {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

// Both tables leave out the carriage return that ends each record, its last character.
const RF::Tabla &Interdepositos()
{
    // The fields end at 170 + 50 - 1 = 219. The carriage return added by Registro makes 220
    // characters, the length Completo uses to step through the records.
    static const RF::Tabla t{219,
                             {RF::Texto(1, 22), // CBU, zero-filled
                              RF::Centavos(23, 10), RF::Texto(33, 22), RF::Texto(55, 40),
                              RF::Texto(95, 60), // "Orden de Pago: " and its number
                              RF::Constante(155, QStringLiteral("004")),
                              RF::Constante(158, QStringLiteral("Factura     ")),
                              RF::Texto(170, 50)}};
    return t;
}

const RF::Tabla &Transferencias()
{
    // The fields end at 142 + 50 - 1 = 191, or 192 with the carriage return. The account is spread
    // over the fields at 1, 5 and 15.
    static const RF::Tabla t{191,
                             {RF::Texto(1, 1), // account type
                              RF::Constante(2, QStringLiteral("191")),
                              RF::Texto(5, 10), // branch, number and check digit
                              RF::Texto(15, 1), RF::Centavos(16, 15), RF::Texto(31, 40),
                              RF::Texto(71, 11), RF::Texto(82, 60), RF::Texto(142, 50)}};
    return t;
}

namespace {

// Keeps a buffer and a count for each file, which Linea always moves on together; Completo looks
// at the buffers and Resumo at the counts, so the two have to agree.
class EscrituraCredicoop final
{
public:
    explicit EscrituraCredicoop(SoporteBancos::Corrida &c) : m_c(c) {}

    // Adds one record to the buffer of the row's form and returns the line for the listing, or
    // nullopt if the account or the record does not fit. Count and total change only after the
    // record has been made.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const QString cuit =
            RutinasGenerales::DejoSoloDigitos(texto("CUIT").left(13), DatosGenerales.PAIS);
        const QString cuenta =
            RutinasGenerales::DejoSoloDigitos(texto("CUENTAP").trimmed(), DatosGenerales.PAIS);
        // Rounded once here, so that the record, the total and the listing all work from the same
        // amount.
        const double importe =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble());
        ClsEmailsprov correos;
        // The lookup needs the connection set first, and ConexionGestion is dereferenced, so it
        // has to be open before a run starts.
        correos.setConexionActiva(*ConexionGestion);
        const QString correo =
            correos.LeerEmail(texto("CTAASOC").trimmed(), QStringLiteral("AP")).trimmed();
        const QString referencia = QStringLiteral("Orden de Pago: ") +
                                   RutinasDorsel::FormateoNumeroComprobante(
                                       texto("CASA") + texto("NUMERO"), DatosGenerales.PAIS);
        std::optional<QByteArray> r;
        // Whatever is not "AB" takes the other branch; this relies on Genero asking for the forms
        // AC and AB alone.
        if (texto("FORMAPAGO").trimmed() == QLatin1String("AB")) {
            // A short number is filled with zeros to 22 digits, while a longer one stops the run,
            // since cutting it would name another account.
            const std::optional<QString> cbu = RutinasSoporte::Ceros(cuenta, 22);
            if (!cbu) {
                m_c.NoCabe(&rst, false,
                           QStringLiteral("la C.B.U. del proveedor tiene más de 22 dígitos."));
                return std::nullopt;
            }
            r = m_c.Registro(Interdepositos(),
                             {*cbu, importe, cuit, texto("RAZONSOC"), referencia, {}, {}, correo},
                             rst, RF::Forma::Fijo, RF::FinLinea::CR);
            if (!r)
                return std::nullopt;
            m_interdepositos += *r;
            ++m_cantInterdepositos;
        } else {
            // The account's digits are dealt out by place: 12345678906 gives "1", then
            // "2345678906", then "6", its eleventh digit again in a field of its own.
            r = m_c.Registro(Transferencias(),
                             {cuenta.left(1),
                              {},
                              cuenta.mid(1, 10),
                              cuenta.mid(10, 1),
                              importe,
                              texto("RAZONSOC"),
                              cuit,
                              referencia,
                              correo},
                             rst, RF::Forma::Fijo, RF::FinLinea::CR);
            if (!r)
                return std::nullopt;
            m_transferencias += *r;
            ++m_cantTransferencias;
        }
        m_centavos += std::llround(importe * 100);
        return QString(
            texto("CUIT").left(13).leftJustified(13) + QLatin1Char(' ') +
            texto("RAZONSOC").left(30).leftJustified(30) + QStringLiteral("  ") +
            RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 13) +
            QLatin1Char(' ') + cuenta);
    }

    // The files of the forms paid, each record at its number.
    bool Completo()
    {
        // The + 1 is the carriage return, which the tables do not count in largo. If the first
        // file fails, the second is not tried.
        return escribo(kTransferencias, m_transferencias, Transferencias().largo + 1) &&
               escribo(kInterdepositos, m_interdepositos, Interdepositos().largo + 1);
    }

    double Total() const { return static_cast<double>(m_centavos) / 100; }

    // The files written, in the bank's order, and the one not written removed.
    void Resumo(ResumenArchivos &resumen) const
    {
        // A file is removed when its count is zero because escribo does not open it in that case,
        // and one left by an earlier run would still be there. For that reason this must run only
        // after a completed run.
        const auto anoto = [&](const QString &nombre, const char *descripcion, qint32 cantidad) {
            if (cantidad > 0)
                resumen.Agrego(nombre, QString::fromUtf8(descripcion), cantidad);
            else
                QFile::remove(m_c.Ruta(nombre));
        };
        anoto(kTransferencias, "Transferencia Cuentas Banco Credicoop", m_cantTransferencias);
        anoto(kInterdepositos, "Transferencia Cuentas de Otros Bancos", m_cantInterdepositos);
    }

private:
    // Writes the buffer record by record. It holds records of equal length end to end, so with a
    // length of 192 the record numbered 2 starts at byte 192; a wrong length would shift every
    // record after the first. An empty buffer counts as success and opens nothing.
    bool escribo(const QString &nombre, const QByteArray &registros, int largo)
    {
        if (registros.isEmpty())
            return true;
        QIODevice *archivo = m_c.archivos().Abro(m_c.Ruta(nombre));
        if (archivo == nullptr)
            return false;
        for (qint64 i = 0; i * largo < registros.size(); ++i)
            if (!GraboRegistroNumerado(*archivo, i + 1, registros.mid(i * largo, largo)))
                return false;
        return true;
    }

    // Held by reference: the run has to outlive this object, so Genero declares envio first.
    SoporteBancos::Corrida &m_c;
    QByteArray m_transferencias, m_interdepositos;
    qint32 m_cantTransferencias = 0, m_cantInterdepositos = 0;
    // Total of both files, in whole cents.
    qint64 m_centavos = 0;
};

} // namespace

Resultado Genero(SoporteBancos::Pedido pedido, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida, ResumenArchivos &resumen)
{
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("AC"), QStringLiteral("AB")});
    EscrituraCredicoop credicoop(envio.corrida());
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco Credicoop"), {},
        QStringLiteral("C.U.I.T.      Razon Social                          Importe Cuenta o "
                       "C.B.U."));
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        credicoop,
        QStringLiteral("MOVFDOSI.IMPLOCAL,PROVEEDO.RAZONSOC,PROVEEDO.CUIT,"
                       "PROVEEDO.CUENTA AS CUENTAP,PROVEEDO.FORMAPAGO"),
        36);
    // Has to be set before Corro, as it is what holds back a run whose total is zero or less.
    e.totalPositivo = true;
    const Resultado resultado =
        SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
    // A run that failed or was cancelled reaches neither the summary nor the removal of files.
    if (resultado == Resultado::Hecho)
        credicoop.Resumo(resumen);
    return resultado;
}

} // namespace SoporteCredicoop
