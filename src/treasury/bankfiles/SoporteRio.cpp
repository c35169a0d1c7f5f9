/*
 * Builds a payment file of 128-character records, collected in memory and written at the end.
 * Genero hands an EscrituraRio to the shared run: Preparo must come first, because it pads the
 * client and account data that the records carry; Linea then adds two records for each payment,
 * and Completo puts two header records before them. The header needs the total and the payment
 * form, which are known only after the last payment, so nothing can be written earlier. The tables
 * fix the columns, and values are matched to them by position.
 */
#include "SoporteRio.h"

#include "ArchivosDeSalida.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"

#include <QIODevice>

#include <cmath>

namespace SoporteRio {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

namespace {

// Gives the four tables their common record length, so that it is set in one place.
RF::Tabla tabla(std::vector<RF::Campo> campos)
{
    return {128, std::move(campos)};
}

QString ceros(int n)
{
    return QString(n, QLatin1Char('0'));
}

} // namespace

// The 0 in column 4 marks the header; a payment's first record starts with the same A01 but has a
// 1 there. Completo's values follow this order, and the last field, from column 63, gets none.
const RF::Tabla &Cabecera1()
{
    static const RF::Tabla t = tabla(
        {RF::Constante(1, QStringLiteral("A")), RF::Constante(2, QStringLiteral("01")),
         RF::Constante(4, QStringLiteral("0")), RF::Constante(5, QStringLiteral("03")),
         RF::Texto(7, 5),  // client, zero-filled
         RF::Texto(12, 3), // branch, zero-filled
         RF::Texto(15, 1), // account type
         RF::Texto(16, 7), // account number, zero-filled
         RF::Centavos(23, 18), RF::Constante(41, QStringLiteral("000")),
         RF::Fecha(44, 6, QStringLiteral("ddMMyy")), RF::Texto(50, 2), // payment form
         RF::Constante(52, QStringLiteral("2")), RF::Constante(53, ceros(10)), RF::Texto(63, 66)});
    return t;
}

// Ends with the client number in columns 124 to 128, as the second record of a payment does.
const RF::Tabla &Cabecera2()
{
    static const RF::Tabla t =
        tabla({RF::Constante(1, QStringLiteral("B")), RF::Texto(2, 122), RF::Texto(124, 5)});
    return t;
}

// First half of a payment: who is paid and the address. The fields fill columns 1 to 128 without a
// gap, so a changed width moves those after it.
const RF::Tabla &RegistroA()
{
    static const RF::Tabla t =
        tabla({RF::Constante(1, QStringLiteral("A")), RF::Constante(2, QStringLiteral("01")),
               RF::Constante(4, QStringLiteral("1")), RF::Texto(5, 10), // supplier, zero-filled
               RF::Texto(15, 60), RF::Texto(75, 50), RF::Constante(125, ceros(4))});
    return t;
}

// Second half of the same payment, with the voucher, date and amount. Linea's values follow this
// order, with {} in the place of each constant.
const RF::Tabla &RegistroB()
{
    static const RF::Tabla t =
        tabla({RF::Constante(1, QStringLiteral("B")), RF::Texto(2, 30),
               RF::Texto(32, 4),                               // postal code, zero-filled
               RF::Constante(36, ceros(11)), RF::Texto(47, 8), // voucher number, zero-filled
               RF::Fecha(55, 6, QStringLiteral("ddMMyy")), RF::Texto(61, 1), RF::Centavos(62, 15),
               RF::Constante(77, QStringLiteral("000")), RF::Constante(80, ceros(39)),
               RF::Texto(119, 3), // the courier's branch
               RF::Constante(122, QStringLiteral("2 ")), RF::Texto(124, 5)}); // client, zero-filled
    return t;
}

namespace {

// The run's state: the records written so far and what the header carries.
class EscrituraRio final : public SoporteBancos::EscrituraBanco<Parametros>
{
public:
    using EscrituraBanco::EscrituraBanco;

    // The parameters zero-filled to their fields; false (told) when one does not fit.
    bool Preparo()
    {
        const QString tipo = m_p.tipoCuenta.trimmed();
        // An empty account type becomes 0, and of a longer one only the last character is used, as
        // the field has a single column.
        m_tipo = tipo.isEmpty() ? QStringLiteral("0") : tipo.right(1);
        // && stops at the first value that does not fit, so the ones after it are neither padded
        // nor checked.
        return m_c.CerosParametro(m_p.cliente, 5, "El número de cliente", m_cliente) &&
               m_c.CerosParametro(m_p.sucursal, 3, "La sucursal", m_sucursal) &&
               m_c.CerosParametro(m_p.nroCuenta, 7, "El número de cuenta", m_cuenta);
    }

    // Adds the two records of a payment and returns its line for the listing. The buffer, the
    // total and the form change only once both records have been built, so a refused payment
    // leaves them as they were.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        // Pads a value with zeros to its field, or reports it together with the payment and
        // returns nothing.
        const auto cero = [this, &rst](const QString &valor, int ancho,
                                       const char *dato) -> std::optional<QString> {
            std::optional<QString> t = RutinasSoporte::Ceros(valor, ancho);
            if (!t)
                m_c.NoCabe(&rst, false,
                           QLatin1String(dato) + QStringLiteral(" \"") + valor.trimmed() +
                               QStringLiteral("\" tiene más de ") + QString::number(ancho) +
                               QStringLiteral(" caracteres."));
            return t;
        };
        QString nombre, cuit;
        SoporteBancos::DatosCtaCte(rst, nombre, cuit);
        const QString forma = texto("FORMAPAGO").trimmed();
        const bool diferido = texto("CODCOMP").trimmed() != m_c.pedido().codigos.value(0).trimmed();
        // A deferred payment carries its own due date, a normal one the date of the request and
        // not its own.
        const QDate fecha =
            diferido ? rst.Fields(QStringLiteral("FVTO")).toDate() : m_c.pedido().fecha;
        // Rounded to whole cents once; the record, the listing and the header's total all use this
        // number, so they agree. 19.99 * 100 comes out just under 1999, and cutting it would lose
        // a cent.
        const qint64 centavos =
            std::llround(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble() * 100);
        // Only form CO has a courier branch, the first three characters of the supplier's account;
        // for other forms the field gets an empty text.
        const QString oca = forma == QLatin1String("CO") ? texto("CUENTAP").left(3) : QString();
        const std::optional<QString> proveedor = cero(texto("CTAASOC"), 10, "El proveedor");
        const std::optional<QString> postal = cero(texto("CODPOSTAL"), 4, "El código postal");
        const std::optional<QString> numero = cero(texto("NUMERO"), 8, "El número");
        // Tested after all three have been tried, so that one pass reports each value that does
        // not fit. A postal code of five characters such as C1425 is refused here.
        if (!proveedor || !postal || !numero)
            return std::nullopt;
        const std::optional<QByteArray> a =
            m_c.Registro(RegistroA(), {{}, {}, {}, *proveedor, nombre, texto("DIRECCION")}, rst);
        // The second record is not attempted when the first has failed, so the test of b below
        // covers both.
        const std::optional<QByteArray> b =
            a ? m_c.Registro(RegistroB(),
                             {{},
                              texto("LOCALIDAD"),
                              *postal,
                              {},
                              *numero,
                              fecha,
                              diferido ? QStringLiteral("3") : QStringLiteral("2"),
                              static_cast<double>(centavos) / 100,
                              {},
                              {},
                              oca,
                              {},
                              m_cliente},
                             rst)
              : std::nullopt;
        if (!b)
            return std::nullopt;
        // Added as a pair, so that the buffer never holds the first record of a payment without
        // the second.
        m_registros += *a + *b;
        m_centavos += centavos;
        m_forma = forma;
        // The true in the last call also cuts: the line has exactly 90 characters whatever the
        // lengths of its parts.
        return QString(fecha.toString(QStringLiteral("dd/MM/yy")) + QLatin1Char(' ') +
                       RutinasDorsel::FormateoNumeroComprobante(texto("CASA") + texto("NUMERO"),
                                                                DatosGenerales.PAIS) +
                       QStringLiteral("  ") + (diferido ? u'3' : u'2') + QLatin1Char(' ') +
                       texto("CTAASOC").left(7).leftJustified(7) + QLatin1Char(' ') +
                       nombre.left(35).leftJustified(35) + QLatin1Char(' ') + oca.leftJustified(3) +
                       RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte,
                                                         static_cast<double>(centavos) / 100, 16))
            .leftJustified(90, QLatin1Char(' '), true);
    }

    // The header with the total put before the lines, the whole file written.
    bool Completo()
    {
        // Built last but placed first in the file. With no payments it would carry a total of zero
        // and the form CO.
        const std::optional<QByteArray> c1 = m_c.Registro(Cabecera1(), {{},
                                                                        {},
                                                                        {},
                                                                        {},
                                                                        m_cliente,
                                                                        m_sucursal,
                                                                        m_tipo,
                                                                        m_cuenta,
                                                                        Total(),
                                                                        {},
                                                                        m_c.pedido().fecha,
                                                                        m_forma});
        const std::optional<QByteArray> c2 =
            c1 ? m_c.Registro(Cabecera2(), {{}, {}, m_cliente}) : std::nullopt;
        if (!c2)
            return false;
        // Opened only when both header records are ready, so a failure above opens no file.
        QIODevice *archivo = m_c.archivos().Abro(m_c.Ruta(kArchivo));
        if (archivo == nullptr)
            return false;
        const QByteArray todo = *c1 + *c2 + m_registros;
        // write returns the bytes taken, or -1 on an error; anything short of the whole file is a
        // failure.
        return archivo->write(todo) == todo.size();
    }

    // The sum is kept in whole cents and divided only here, so the additions gather no
    // floating-point error.
    double Total() const { return static_cast<double>(m_centavos) / 100; }

    // Uses the parameters as typed and not the padded members, because Genero calls it before
    // Preparo has run, when those are still empty.
    QStringList LineasCuenta() const
    {
        return {QStringLiteral("Cuenta : ") + m_p.sucursal.trimmed() + QLatin1Char(' ') +
                    m_p.tipoCuenta.trimmed() + QLatin1Char(' ') + m_p.nroCuenta.trimmed(),
                QStringLiteral("Cliente: ") + m_p.cliente.trimmed()};
    }

private:
    // Filled by Preparo with zeros to the widths of the header fields; m_cliente also goes into
    // each payment's second record.
    QString m_cliente, m_sucursal, m_cuenta, m_tipo;
    QByteArray m_registros;
    qint64 m_centavos = 0;
    // The form of the last line written; the header carries it, "CO" before any line.
    QString m_forma = QStringLiteral("CO");
};

} // namespace

// envio takes over the request and holds the run that rio and Corro work on, so it is declared
// first and lasts until the end.
Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida)
{
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("CB"), QStringLiteral("CO"),
                                                   QStringLiteral("SC"), QStringLiteral("SB")});
    EscrituraRio rio(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco Rio"), rio.LineasCuenta(),
        QStringLiteral("Fecha    Orden de Pago TP Provdor Razon Social                        OCA "
                       "        Importe Observaciones"));
    // Linea reads its columns by these names, CUENTAP being the alias of the supplier's account.
    // CTAASOC, CASA and NUMERO are not in this list and have to come from the run's own query.
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        rio,
        QStringLiteral("MOVFDOSI.CODCOMP,MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,"
                       "PROVEEDO.RAZONSOC,PROVEEDO.DIRECCION,PROVEEDO.LOCALIDAD,"
                       "PROVEEDO.CODPOSTAL,PROVEEDO.FORMAPAGO,PROVEEDO.CUIT,"
                       "PROVEEDO.CUENTA AS CUENTAP"),
        66);
    e.preguntaPorLinea = false;
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

} // namespace SoporteRio
