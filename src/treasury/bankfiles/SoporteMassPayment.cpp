/*
 * Builds the whole mass-payment file in memory and writes it in one go. Genero hands an
 * EscrituraMassPayment to the shared run; Preparo has to come first, since it reads the counter
 * row and fixes the file name, then Linea takes one payment at a time, and Completo puts the
 * header and the trailer around the records. Linea turns a row into a payment record, follows it
 * with its voucher and withholding records, and returns the listing line. The tables at the top
 * set the columns, and values are matched to them by position. Contador supplies the steps that
 * store the numbers used or put the old ones back.
 */
#include "SoporteMassPayment.h"

#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QIODevice>

#include <cmath>

namespace SoporteMassPayment {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

namespace {

// Eight characters, the width of the date fields. The due date at column 653 of the payment is a
// text field, so Linea formats it with this same pattern.
const QString kDia = QStringLiteral("yyyyMMdd");

// Used for the constant fields and for values a payment does not have, such as the cheque branch
// of a transfer.
QString ceros(int n)
{
    return QString(n, u'0');
}

} // namespace

// Each field starts where the one before it ends, from column 1 to 100. Completo gives values for
// the first four and none for the last, at column 27.
const RF::Tabla &Cabecera()
{
    // Built once, on the first call, and returned by reference from then on.
    static const RF::Tabla t{100,
                             {RF::Constante(1, QStringLiteral("00")), RF::Fecha(3, 8, kDia),
                              RF::Texto(11, 6), // the time, HHmmss
                              RF::Texto(17, 10), RF::Texto(27, 74)}};
    return t;
}

// Linea's list of values follows this order field by field, constants included, so a field added,
// removed or moved here needs the same change there. Each start is the previous start plus its
// width, up to 749 + 276 - 1 = 1024, so a changed width shifts the columns after it.
const RF::Tabla &Pago()
{
    static const RF::Tabla t{1024,
                             {RF::Constante(1, QStringLiteral("01")),
                              RF::Ceros(3, 8), // record number
                              RF::Constante(11, QStringLiteral("AR")),
                              RF::Texto(13, 35), // company name
                              RF::Texto(48, 14), // supplier tax id
                              RF::Texto(62, 16), // branch and number
                              RF::Constante(78, QStringLiteral("C")),
                              RF::Texto(79, 3), // payment type
                              RF::Texto(82, 2), // account type
                              RF::Constante(84, QStringLiteral("ARS")),
                              RF::Centavos(87, 17),
                              RF::Fecha(104, 8, kDia),
                              RF::Texto(112, 34),
                              RF::Constante(146, QStringLiteral("01")),
                              RF::Texto(148, 3),
                              RF::Texto(151, 20), // supplier number
                              RF::Texto(171, 34), // beneficiary account
                              RF::Constante(205, QStringLiteral("01")),
                              RF::Texto(207, 5), // cheque branch
                              RF::Texto(212, 80),
                              RF::Texto(292, 35),
                              RF::Texto(327, 35),
                              RF::Texto(362, 35),
                              RF::Texto(397, 2),  // province, the tax authority's code
                              RF::Texto(399, 16), // telephone digits, zero-filled
                              RF::Texto(415, 19),
                              RF::Texto(434, 30),
                              RF::Constante(464, QStringLiteral("00")),
                              RF::Constante(466, QStringLiteral("000")),
                              RF::Texto(469, 14),
                              RF::Constante(483, ceros(6)),
                              RF::Texto(489, 19),
                              RF::Constante(508, ceros(16)),
                              RF::Texto(524, 121),
                              RF::Constante(645, ceros(8)),
                              RF::Texto(653, 8), // a deferred cheque's due date, else zeros
                              RF::Constante(661, QStringLiteral("2")),
                              RF::Texto(662, 73),
                              RF::Constante(735, ceros(8)),
                              RF::Constante(743, ceros(6)),
                              RF::Texto(749, 276)}};
    return t;
}

// One layout serves both kinds of detail, told apart by the first two columns. The number at
// column 3 repeats the payment's own and ties the detail to it; the place at column 63 starts
// again at 1 for the vouchers and for the withholdings.
const RF::Tabla &Anexo()
{
    static const RF::Tabla t{150,
                             {RF::Texto(1, 2), // "02" vouchers, "03" withholdings
                              RF::Ceros(3, 8), RF::Constante(11, QStringLiteral("AR")),
                              RF::Texto(13, 34), RF::Texto(47, 16),
                              RF::Ceros(63, 4), // place within the payment
                              RF::Texto(67, 84)}};
    return t;
}

// Carries two different counts: at column 3 the records of the whole file, at column 9 the
// payments alone.
const RF::Tabla &Pie()
{
    static const RF::Tabla t{99,
                             {RF::Constante(1, QStringLiteral("04")), RF::Ceros(3, 6),
                              RF::Ceros(9, 6), RF::Centavos(15, 17), RF::Texto(32, 68)}};
    return t;
}

namespace {

// The numbers of the row as the run read it: the last record and file numbers sent, and those
// before the last send.
struct Contadores
{
    qint64 registro = 0, registroAnterior = 0, archivo = 0, archivoAnterior = 0;

    // Columns are counted from 1. A row that starts "00000120  00000100  0007      0006" gives 120
    // and 100 as record numbers, 7 and 6 as file numbers. Contador writes to these same places,
    // counted from 0.
    static Contadores De(const QString &fila)
    {
        const auto n = [&fila](int desde, int largo) {
            return qint64(RutinasGenerales::ConviertoNumero(fila.mid(desde - 1, largo)));
        };
        return {n(1, 8), n(11, 8), n(21, 4), n(31, 4)};
    }
};

// Serves a single file: the counts, the cents and the record buffer start empty and are not reset
// by any method.
class EscrituraMassPayment final : public SoporteBancos::EscrituraBanco<Parametros>
{
public:
    using EscrituraBanco::EscrituraBanco;

    // Chooses the numbers to go on from. With 120 and 7 as the last ones and 100 and 6 as the
    // previous ones, a new send starts at record 121 in file 8, and a repeated send starts again
    // at record 101 in file 7.
    bool Preparo()
    {
        // Kept as read, because Contador compares the row with it later and may have to put it
        // back.
        m_leida = RutinasPemrin::LeoFuncionTablas(kContadores);
        const Contadores n = Contadores::De(m_leida);
        m_registro = m_p.reproceso ? n.registroAnterior : n.registro;
        m_archivo = (m_p.reproceso ? n.archivoAnterior : n.archivo) + 1;
        QString sucursal;
        if (!m_c.CerosParametro(m_p.sucursal, 4, "La sucursal", sucursal))
            return false;
        // rightJustified pads but does not cut, so 10000 would lengthen the name and spill out of
        // its four places in the counter row.
        if (m_archivo > 9999) {
            m_c.Informo(QStringLiteral("El número de archivo pasó de 9999: no cabe en su nombre."));
            return false;
        }
        // Branch 12 and file 8 give "00120008.SHA".
        m_nombre =
            sucursal + QString::number(m_archivo).rightJustified(4, u'0') + QStringLiteral(".SHA");
        return true;
    }

    // Adds one payment and its details to the buffer and the totals, and returns its line for the
    // listing. An empty result means that a value did not fit or that a record could not be built.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) { return rst.Texto(QLatin1String(campo)); };
        const auto digitos = [](const QString &t) {
            return RutinasGenerales::DejoSoloDigitos(t, DatosGenerales.PAIS);
        };
        // Raised before anything is built: the first payment takes the number after the last one
        // used, and the details added further down carry the same number.
        ++m_registro;
        const QString cuenta = digitos(texto("CUENTAP"));
        const QString forma = texto("FORMAPAGO").trimmed();
        // A payment is deferred when its code differs from the first code of the request; the
        // second code is not looked at.
        const bool diferido = texto("CODCOMP").trimmed() != m_c.pedido().codigos.value(0).trimmed();
        // These starting values suit a payment without account data: zeros for the account type
        // and the cheque branch, no beneficiary, and a prefix of 4 zeros and 15 blanks, the 19
        // characters of the field at column 415. The cases below replace what differs.
        QString tipo, tipoCuenta = QStringLiteral("00"), beneficiario, sucursal = ceros(5);
        QString prefijo = QStringLiteral("0000") + QString(15, u' ');
        // The account is split over two fields. For 1234567890123456789012 the beneficiary is the
        // last 14 digits after a zero, 090123456789012, and the prefix is 0123, 7 blanks, 4567 and
        // 4 blanks, again 19 characters. The eighth digit, a check digit in a CBU, goes in
        // neither.
        if (forma == QLatin1String("AB")) {
            tipo = QStringLiteral("071");
            tipoCuenta = QStringLiteral("01");
            beneficiario = cuenta.right(14).rightJustified(15, u'0');
            prefijo = cuenta.left(3).rightJustified(4, u'0') + QString(7, u' ') +
                      cuenta.mid(3, 4).leftJustified(4) + QString(4, u' ');
        } else if (forma == QLatin1String("AC")) {
            // This account is padded to 10 digits but never cut, so this is the one form that can
            // fail the test for 34 digits below.
            tipo = QStringLiteral("072");
            tipoCuenta = QStringLiteral("02");
            beneficiario = cuenta.rightJustified(10, u'0');
        } else {
            // The cheque forms, CB and SB, end up here with an empty beneficiary; only they have a
            // separate type code for deferred payments.
            tipo = diferido ? QStringLiteral("079") : QStringLiteral("077");
            // The last three digits of the account followed by 00: 1234567 gives 56700, and 7
            // gives 00700.
            sucursal = cuenta.right(3).rightJustified(3, u'0') + QStringLiteral("00");
        }
        // A number of 12 digits gets four zeros in front; one of 17 has no place in the field and
        // the payment is refused.
        const std::optional<QString> telefono =
            RutinasSoporte::Ceros(digitos(texto("TELEFONOS")), 16);
        if (!telefono || beneficiario.size() > 34) {
            m_c.NoCabe(&rst, false,
                       !telefono ? QStringLiteral("el teléfono del proveedor tiene más de 16 "
                                                  "dígitos.")
                                 : QStringLiteral("la cuenta del proveedor tiene más de 34 "
                                                  "dígitos."));
            return std::nullopt;
        }
        // Rounded once, so that the record, the total and the listing work from the same amount.
        const double importe =
            RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("IMPLOCAL")).toDouble());
        const QDate fecha = rst.Fields(QStringLiteral("FECHA")).toDate();
        const QDate vence = rst.Fields(QStringLiteral("FVTO")).toDate();
        // Depends on the type code and not on diferido alone: a transfer under the deferred code
        // still gets zeros as its due date, and the listing shows its issue date in both columns.
        const bool conVencimiento = tipo == QLatin1String("079");
        QString anexo, provincia;
        const QString codigoProvincia = RutinasDorsel::TraduzcoCodigoProvincia(
            texto("PROVINCIA"), anexo, provincia, QStringLiteral("A"));
        // The same text goes into the payment and its details, and is the NROOP by which
        // retenciones looks up the withholdings.
        const QString comprobante = texto("CASA") + texto("NUMERO");
        // The values go by position, with {} for constants and for fields that get no value here.
        // The list ends at the due date, the 36th field of Pago(); the fields after it are given
        // nothing. One {} too many or too few would move the later values into the wrong columns.
        const std::optional<QByteArray> r =
            m_c.Registro(Pago(),
                         {{},
                          qint64(m_registro),
                          {},
                          DatosGenerales.NombreEmpresa.left(35),
                          digitos(texto("CUIT").trimmed()),
                          comprobante,
                          {},
                          tipo,
                          tipoCuenta,
                          {},
                          importe,
                          fecha,
                          m_p.cliente.trimmed(),
                          {},
                          {},
                          texto("CTAASOC").trimmed(),
                          beneficiario,
                          {},
                          sucursal,
                          texto("RAZONSOC"),
                          texto("DIRECCION"),
                          texto("LOCALIDAD"),
                          texto("CODPOSTAL"),
                          codigoProvincia,
                          *telefono,
                          prefijo,
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          conVencimiento ? vence.toString(kDia) : ceros(8)},
                         rst);
        if (!r)
            return std::nullopt;
        // The payment goes into the buffer before its details, which have to follow the record
        // they belong to.
        m_registros += *r;
        ++m_lineas;
        ++m_pagos;
        // Whole cents are added up so that a long run gathers no floating-point error. The
        // rounding matters too: 0.29 * 100 comes out just under 29, and cutting it would lose a
        // cent.
        m_centavos += std::llround(importe * 100);
        if (!comprobantes(rst, comprobante) || !retenciones(rst, comprobante, fecha))
            return std::nullopt;
        // Names are cut and then padded, so that a long one cannot push the columns after it to
        // the right.
        return QString(
            texto("CTAASOC").left(10).leftJustified(10) +
            texto("RAZONSOC").left(29).leftJustified(29) + QLatin1Char(' ') +
            texto("ORDENCHEQF").left(35).leftJustified(35) + QLatin1Char(' ') +
            RutinasDorsel::FormateoNumeroComprobante(comprobante, DatosGenerales.PAIS) +
            QLatin1Char(' ') + tipo + QStringLiteral("  ") +
            fecha.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
            (conVencimiento ? vence : fecha).toString(QStringLiteral("dd/MM/yyyy")) +
            RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, importe, 14));
    }

    // The header and the trailer around the records, the whole file written.
    bool Completo()
    {
        // Header and trailer are both built before the file is opened, so a failure in either
        // opens no file.
        const std::optional<QByteArray> cabecera =
            m_c.Registro(Cabecera(), {{},
                                      m_c.pedido().fecha,
                                      m_c.pedido().hora.toString(QStringLiteral("HHmmss")),
                                      m_p.clienteCabecera.trimmed()});
        // The 2 counts the header and the trailer themselves: 3 payments with 5 details between
        // them give 10 records and 3 payments.
        const std::optional<QByteArray> pie =
            m_c.Registro(Pie(), {{}, qint64(m_lineas + 2), qint64(m_pagos), Total()});
        if (!cabecera || !pie)
            return false;
        QIODevice *archivo = m_c.archivos().Abro(m_c.Ruta(m_nombre));
        if (archivo == nullptr)
            return false;
        const QByteArray todo = *cabecera + m_registros + *pie;
        // write returns the number of bytes taken, or -1 on an error, so a partial write also
        // counts as a failure.
        return archivo->write(todo) == todo.size();
    }

    double Total() const { return static_cast<double>(m_centavos) / 100; }

    // The numbers used, stored with the marks: a send that is not generated again keeps the
    // previous last numbers as those before the last send.
    SoporteBancos::Contador Contador() const
    {
        // Both functions hold this object and read its numbers when they are called, not when
        // Contador is. The object must outlive them, and the payments must have been numbered by
        // then.
        return {[this](clsConexion &) {
                    const QString fila = RutinasPemrin::LeoFuncionTablasBloqueando(kContadores);
                    // The row is read again under a lock, and its 34 columns of numbers must still
                    // be those Preparo saw. Otherwise two stations that had both read 120 could
                    // each send a record 121.
                    if (fila.left(34) != m_leida.left(34)) {
                        m_c.Informo(SoporteBancos::kOtroPuesto);
                        return false;
                    }
                    // A missing row starts as 100 blanks, with zeros for the previous numbers. An
                    // existing one is padded to 34 so that the replacements have columns to land
                    // in, and whatever it holds beyond them is kept.
                    QString nueva = fila.isEmpty() ? QString(100, u' ') : fila.leftJustified(34);
                    if (fila.isEmpty()) {
                        nueva.replace(10, 8, ceros(8));
                        nueva.replace(30, 4, ceros(4));
                    } else if (!m_p.reproceso) {
                        // With 120 and 7 stored, a new send of five payments leaves 125 and 8, and
                        // 120 and 7 become the previous numbers. A repeated send skips this step,
                        // so it can be repeated once more from the same start.
                        nueva.replace(10, 8, fila.mid(0, 8).leftJustified(8));
                        nueva.replace(30, 4, fila.mid(20, 4).leftJustified(4));
                    }
                    nueva.replace(0, 8, QString::number(m_registro).rightJustified(8, u'0'));
                    nueva.replace(20, 4, QString::number(m_archivo).rightJustified(4, u'0'));
                    // An empty result from the write is taken as a failure.
                    return !RutinasPemrin::GraboFuncionTablas(kContadores, nueva).isEmpty();
                },
                [this](clsConexion &) {
                    // Puts back the row as Preparo read it; where there was none, a blank row is
                    // stored.
                    return !RutinasPemrin::GraboFuncionTablas(
                                kContadores, m_leida.isEmpty() ? QString(100, u' ') : m_leida)
                                .isEmpty();
                }};
    }

    QString Nombre() const { return m_nombre; }

private:
    // Adds one detail record under the current payment. It raises m_lineas but not m_pagos, which
    // is why the two counts of the trailer differ.
    bool anexo(const char *clase, const QString &comprobante, qint64 orden, const QString &texto,
               const Recordset &rst)
    {
        const std::optional<QByteArray> r = m_c.Registro(Anexo(),
                                                         {QLatin1String(clase),
                                                          qint64(m_registro),
                                                          {},
                                                          m_p.cliente.trimmed(),
                                                          comprobante,
                                                          orden,
                                                          texto},
                                                         rst);
        if (!r)
            return false;
        m_registros += *r;
        ++m_lineas;
        return true;
    }

    // The vouchers the payment settles, under their header.
    bool comprobantes(const Recordset &rst, const QString &comprobante)
    {
        const std::vector<SoporteBancos::Aplicacion> &aplicaciones = m_c.Aplicaciones(rst);
        // A payment without vouchers gets no heading record either.
        if (aplicaciones.empty())
            return true;
        // The heading takes place 1, so the vouchers are numbered from 2.
        qint64 orden = 1;
        if (!anexo("02", comprobante, orden,
                   QStringLiteral("Descripcion     Comprobante   Fecha Emis.         Importe"),
                   rst))
            return false;
        for (const SoporteBancos::Aplicacion &a : aplicaciones) {
            const QString fila =
                RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + a.codigo);
            // Without a description, 15 blanks keep the voucher number in the 17th character,
            // under its heading.
            const QString descripcion =
                fila.isEmpty() ? QString(15, u' ') : fila.left(15).leftJustified(15);
            const QString texto =
                descripcion + QLatin1Char(' ') +
                RutinasDorsel::FormateoNumeroComprobante(a.nroReal, DatosGenerales.PAIS) +
                QLatin1Char(' ') + a.emision.toString(QStringLiteral("dd/MM/yyyy")) +
                QLatin1Char(' ') +
                RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, a.total).trimmed();
            if (!anexo("02", comprobante, ++orden, texto, rst))
                return false;
        }
        return true;
    }

    // Up to four of the payment's withholdings, lettered A to D, by kind and then by province.
    bool retenciones(const Recordset &rst, const QString &comprobante, const QDate &fecha)
    {
        clsConexion &cn = *ConexionGestion;
        const QString proveedor = rst.Texto(QStringLiteral("CTAASOC")).trimmed();
        // The four marks are filled in this order: kind, supplier, date, payment number. A
        // withholding is found only if its date equals the payment's FECHA, and cancelled ones are
        // left out.
        const QString filtro = QStringLiteral(
            " FROM RETENCIO WHERE TIPO = ? AND PROVEEDOR = ? AND FECRETEN = ? AND NROOP = ? "
            "AND FECANULACION IS NULL");
        // The lambda captures this by reference, so the limit of four holds for the payment as a
        // whole and not for each kind.
        qint64 orden = 0;
        const auto escribo = [&](const QString &tipo, Recordset &sumas) {
            for (; !sumas.Eof() && orden < 4; sumas.MoveNext()) {
                // A SUM without GROUP BY returns a row even when nothing matches, so sums that are
                // not above zero are passed over. They use up neither a letter nor a place.
                if (RutinasGenerales::RedondeoImportes(
                        sumas.Fields(QStringLiteral("IMPRET")).toDouble()) <= 0)
                    continue;
                const QString carta = sumas.Texto(QStringLiteral("MCARTA")).trimmed();
                const QString certificado =
                    tipo == QLatin1String("I") || tipo == QLatin1String("G")
                        ? carta.left(4) + QLatin1Char('-') + QString::number(fecha.year()) +
                              QLatin1Char('-') + carta.mid(6)
                        : RutinasDorsel::FormateoNumeroComprobante(carta, DatosGenerales.PAIS);
                // Taken before orden goes up, so the first withholding gets the letter A and place
                // 1.
                const QString letra(QChar(char16_t(u'A' + orden)));
                // The company takes 34 characters and the label 14, which leaves 17 of the 65 for
                // the certificate. With the letter the text has 66, within the 84 of the field.
                const QString texto =
                    letra + QString(DatosGenerales.NombreEmpresa.left(34).leftJustified(34) +
                                    QStringLiteral(" Certificado: ") + certificado)
                                .left(65)
                                .leftJustified(65);
                if (!anexo("03", comprobante, ++orden, texto, rst))
                    return false;
            }
            return true;
        };
        // This order decides which withholdings drop out when there are more than four. Kind B is
        // summed by JURISDICCION and CODRET and can give several records; the other kinds give at
        // most one each.
        for (const char *tipo : {"I", "G", "S", "N", "L", "D", "T", "B"}) {
            const bool provincial = *tipo == 'B';
            Recordset sumas;
            RutinasBaseDatos::AbroRecordset(
                sumas,
                QStringLiteral("SELECT ") +
                    (provincial ? QStringLiteral("JURISDICCION,CODRET,") : QString()) +
                    QStringLiteral("SUM(IMPRETEN) AS IMPRET,MAX(CARTA) AS MCARTA") + filtro +
                    (provincial ? QStringLiteral(" GROUP BY JURISDICCION,CODRET ORDER BY "
                                                 "JURISDICCION,CODRET")
                                : QString()),
                {QLatin1String(tipo), proveedor, fecha, comprobante}, cn.TipoDeCursor,
                cn.UbicacionCursor, cn);
            if (!escribo(QLatin1String(tipo), sumas))
                return false;
        }
        return true;
    }

    QString m_leida, m_nombre;
    // The last record number given out, and the number of the file being written.
    qint64 m_registro = 0, m_archivo = 0;
    qint32 m_lineas = 0, m_pagos = 0;
    qint64 m_centavos = 0;
    QByteArray m_registros;
};

} // namespace

// The order of the objects matters: mass works on the run held by envio, and the counter functions
// given to the writer point into mass, so both must last until Corro returns.
Resultado Genero(SoporteBancos::Pedido pedido, const Parametros &parametros, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida)
{
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("CB"), QStringLiteral("SB"),
                                                   QStringLiteral("AC"), QStringLiteral("AB")});
    EscrituraMassPayment mass(envio.corrida(), parametros);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco Citibank"),
        {QStringLiteral("Cuenta Cliente: ") + parametros.clienteCitibank.trimmed()},
        QStringLiteral("Proveedor Razon Social                  Orden Del Cheque                 "
                       "   Orden de Pago  FP Fec.Emision Fecha Vto.       Importe"));
    // Linea reads its columns by these names, aliases included, so a column dropped or renamed
    // here has to change there. CASA, NUMERO, CTAASOC and FECHA are not in this list and have to
    // come from the run's own query.
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        mass,
        QStringLiteral("MOVFDOSI.CODCOMP,MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,"
                       "MOVFDOSI.ORDENCHEQ AS ORDENCHEQF,PROVEEDO.IMPUESTO,PROVEEDO.PROVINCIA,"
                       "PROVEEDO.CODPOSTAL,PROVEEDO.DIRECCION,PROVEEDO.LOCALIDAD,"
                       "PROVEEDO.TELEFONOS,PROVEEDO.RAZONSOC,PROVEEDO.CUIT,PROVEEDO.IGRBRT,"
                       "PROVEEDO.FECINFBCO,PROVEEDO.FECMOD,PROVEEDO.FORMAPAGO,"
                       "PROVEEDO.CUENTA AS CUENTAP"),
        107);
    // Without this the numbers used would not be stored, and the next send would start from the
    // same ones.
    e.contador = mass.Contador();
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

} // namespace SoporteMassPayment
