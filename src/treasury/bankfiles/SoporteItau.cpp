/*
 * Builds a fixed-width cheque file in memory while the shared SoporteBancos run goes through the
 * payment lines, then writes it in one go. Genero hands an EscrituraItau to that run: Preparo
 * readies the parts common to all records, Linea turns a payment into a record and a listing line,
 * and Completo puts the header in front. The running number starts from the kClave row, grows with
 * each accepted record and goes back through the counter given to the run.
 */
#include "SoporteItau.h"

#include "ArchivosDeSalida.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"
#include "TablasFilas.h"

#include <QIODevice>

#include <cmath>

namespace SoporteItau {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

// Completo supplies values for the count and the date only; the constant and the closing text
// field get none.
const RF::Tabla &Cabecera()
{
    static const RF::Tabla t{168,
                             {RF::Ceros(1, 5), RF::Fecha(6, 8, QStringLiteral("yyyyMMdd")),
                              RF::Constante(14, QStringLiteral("001")), RF::Texto(17, 152)}};
    return t;
}

// Linea's values match these fields by place, so a constant in the middle needs an empty {} there,
// while the fields from 128 on can go without. The fields leave no gaps: each starts where the one
// before ends, up to 140 + 29 - 1 = 168.
const RF::Tabla &Registro()
{
    static const RF::Tabla t{
        168,
        {RF::Texto(1, 11), // the firm's number, zero-filled
         RF::Ceros(12, 12), RF::Texto(24, 55), RF::Texto(79, 2),
         RF::Texto(81, 11), // the tax identifier's digits, zero-filled
         RF::Constante(92, QStringLiteral("R")), RF::Constante(93, QStringLiteral("1")),
         RF::Centavos(94, 10), RF::Fecha(104, 8, QStringLiteral("yyyyMMdd")),
         RF::Fecha(112, 8, QStringLiteral("yyyyMMdd")),
         RF::Texto(120, 4), // the delivering branch, zero-filled
         RF::Ceros(124, 1), RF::Texto(125, 3), RF::Constante(128, QStringLiteral("000000")),
         RF::Constante(134, QStringLiteral("000000")), RF::Texto(140, 29)}};
    return t;
}

namespace {

// Index 54 is position 55 of the row. A missing row or a field that is not a number converts to 0,
// and the next cheque is then number 1.
qint64 numeroDe(const QString &funcion)
{
    return funcion.mid(54, 12).trimmed().toLongLong();
}

// The supplier's document type by his tax-identifier code.
QString tipoDocumento(const QString &codigoCuit)
{
    // The order matters, as the digit is the index: 0 gives LE, 4 gives CI.
    static const QStringList tipos{QStringLiteral("LE"), QStringLiteral("LC"), QStringLiteral("DU"),
                                   QStringLiteral("PA"), QStringLiteral("CI")};
    const QString f =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI211") + codigoCuit.trimmed());
    // A row shorter than 21 characters leaves a null QChar, which fails the range test below and
    // gives CT, like any character outside 0 to 4.
    const QChar c = f.size() > 20 ? f.at(20) : QChar();
    return c >= u'0' && c <= u'4' ? tipos.at(c.digitValue()) : QStringLiteral("CT");
}

class EscrituraItau final : public SoporteBancos::EscrituraBanco<Parametros>
{
public:
    EscrituraItau(SoporteBancos::Corrida &c, const Parametros &p)
        : EscrituraBanco(c, p), m_fila(RutinasPemrin::LeoFuncionTablas(kClave)),
          m_numero(numeroDe(m_fila))
    {
    }

    // Has to run before the first Linea, which copies m_cliente and m_firmantes into the record.
    // It appends to m_firmantes, so a second call on the same object would make it longer than its
    // field.
    bool Preparo()
    {
        const std::optional<QString> cliente = RutinasSoporte::Ceros(m_p.nroCliente, 11);
        if (!cliente) {
            m_c.NoCabe(nullptr, false,
                       QStringLiteral("el número de cliente tiene más de 11 caracteres."));
            return false;
        }
        m_cliente = *cliente;
        // One character per signer, three in all, for positions 125-127: the codes "12", blank and
        // "3" give "203".
        for (const QString &f : m_p.codigosFirmante) {
            const QString t = f.trimmed();
            m_firmantes += t.isEmpty() ? QStringLiteral("0") : t.right(1);
        }
        return true;
    }

    // Returns the listing line, or nullopt when the payment cannot be recorded. The number, the
    // records and the total change only once the record is built, so a refused payment uses up no
    // number.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        QString nombre, cuit;
        SoporteBancos::DatosCtaCte(rst, nombre, cuit);
        const std::optional<QString> digitos =
            RutinasSoporte::Ceros(RutinasGenerales::DejoSoloDigitos(cuit, DatosGenerales.PAIS), 11);
        // The supplier's account field holds the delivering branch here; one that is too long is
        // refused, not cut.
        const std::optional<QString> sucursal = RutinasSoporte::Ceros(texto("CUENTAP"), 4);
        if (!digitos || !sucursal) {
            m_c.NoCabe(&rst, false,
                       !digitos ? QStringLiteral("la C.U.I.T. tiene más de 11 dígitos.")
                                : QStringLiteral("la sucursal del proveedor tiene más de 4 "
                                                 "caracteres."));
            return std::nullopt;
        }
        // Whole cents, rounded to the nearest: 0.29 * 100 falls just under 29 in floating point,
        // and truncating would give 28. The record, the total and the listing all use this value
        // and so agree.
        const qint64 centavos =
            std::llround(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble() * 100);
        const QDate emision = rst.Fields(QStringLiteral("FECHA")).toDate();
        const QDate pago = rst.Fields(QStringLiteral("FVTO")).toDate();
        const std::optional<QByteArray> r = m_c.Registro(Registro(),
                                                         {m_cliente,
                                                          m_numero + 1,
                                                          nombre,
                                                          tipoDocumento(texto("CODIGOCUIT")),
                                                          *digitos,
                                                          {},
                                                          {},
                                                          static_cast<double>(centavos) / 100,
                                                          emision,
                                                          pago,
                                                          *sucursal,
                                                          static_cast<qint64>(m_p.firmantes),
                                                          m_firmantes},
                                                         rst);
        if (!r)
            return std::nullopt;
        ++m_numero;
        m_registros += *r;
        m_centavos += centavos;
        return QString(emision.toString(QStringLiteral("dd/MM/yy")) + QLatin1Char(' ') +
                       pago.toString(QStringLiteral("dd/MM/yy")) + QLatin1Char(' ') +
                       RutinasDorsel::FormateoNumeroComprobante(texto("CASA") + texto("NUMERO"),
                                                                DatosGenerales.PAIS) +
                       QLatin1Char(' ') + texto("CTAASOC").left(7).leftJustified(7) +
                       QLatin1Char(' ') + nombre.left(36).leftJustified(36) + QLatin1Char(' ') +
                       *sucursal +
                       RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte,
                                                         static_cast<double>(centavos) / 100, 16))
            .leftJustified(100, QLatin1Char(' '), true);
    }

    // Runs after the last payment, because the header stands first yet carries the count, known
    // only then; hence Linea gathers the records in m_registros. A header that cannot be built
    // leaves the file unopened.
    bool Completo()
    {
        const std::optional<QByteArray> cabecera =
            m_c.Registro(Cabecera(), {static_cast<qint64>(m_c.Escritas()), m_c.pedido().fecha});
        if (!cabecera)
            return false;
        QIODevice *archivo =
            m_c.archivos().Abro(m_c.Ruta(m_p.archivo.trimmed() + QStringLiteral(".CD1")));
        if (archivo == nullptr)
            return false;
        const QByteArray todo = *cabecera + m_registros;
        return archivo->write(todo) == todo.size();
    }

    // The last number, stored with the marks.
    SoporteBancos::Contador Contador()
    {
        // The lambda reads m_numero when called, not now: Genero asks for the counter before the
        // run, when the number still has its starting value. It captures this, so the object must
        // outlive the counter.
        return SoporteBancos::ContadorEnTablas(m_c, kClave, 55, 12, m_fila,
                                               [this] { return QString::number(m_numero); });
    }

    double Total() const { return static_cast<double>(m_centavos) / 100; }

private:
    const QString m_fila; // the row as the run began
    // Initialised from m_fila and so declared after it: members are initialised in order of
    // declaration.
    qint64 m_numero;
    QString m_cliente, m_firmantes;
    QByteArray m_registros;
    qint64 m_centavos = 0;
};

} // namespace

qint64 UltimoNumero()
{
    // Reads the table anew, so the numbers of a run in progress do not show until they are stored.
    return numeroDe(RutinasPemrin::LeoFuncionTablas(kClave));
}

Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida)
{
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("CB"), QStringLiteral("SB")});
    EscrituraItau itau(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco ITAU"),
        {QStringLiteral("Cuenta : ") + parametros.nroCliente.trimmed()},
        QStringLiteral("Fecha E. Fecha V. Orden de Pago Provdor Razon Social                      "
                       "SUCURSAL        Importe   Observaciones"));
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        itau,
        QStringLiteral("MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,PROVEEDO.CODIGOCUIT,"
                       "PROVEEDO.RAZONSOC,PROVEEDO.CUIT,PROVEEDO.CUENTA AS CUENTAP"),
        74);
    // Set before Corro, which receives the counter as part of e.
    e.contador = itau.Contador();
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

} // namespace SoporteItau
