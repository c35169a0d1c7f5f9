/*
 * Writes gross-income perceptions suffered on purchases (type "C") or withholdings suffered on
 * sales (any other type) as fixed-width files, with a control listing totalled by jurisdiction.
 * Genero runs one query ordered by jurisdiction and passes each row to fila, which filters it,
 * derives its values, writes the record through grabo and then lists it through listo. The files
 * are opened at the first row that qualifies and confirmed after the last total. A false from any
 * of these steps ends the run before that confirmation.
 */
#include "SoporteSIFERE.h"

#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "ControlJurisdicciones.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "SoporteProveedores.h"
#include "TablasFilas.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>

namespace SoporteSIFERE {

namespace {

namespace RF = RegistroFijo;

// Each name serves as the file's name in the folder, in the message of a record that does not fit,
// and in the summary.
const QString kPercepciones = QStringLiteral("SIFEREPE.TXT");
const QString kAduana = QStringLiteral("SIFEREPA.TXT");
const QString kRetenciones = QStringLiteral("SIFERERE.TXT");

// One row per voucher and jurisdiction, so a voucher with perceptions in two jurisdictions comes
// twice. The marks are the two booking dates and then the jurisdiction, if asked for. The order
// must begin with the jurisdiction, because listo prints a total whenever it changes.
QString consultaPercepciones(bool jurisdiccion)
{
    return QStringLiteral(
               "SELECT C.CODIGO, C.FECEMISION, C.NROREAL, C.LETRA, C.RAZSOCIAL, C.CUIT, C.SIGNO, "
               "C.FECCONTAB, C.DESPACHO, P.JURISDICCION, P.IMPORTEML, PROVEEDO.NUMERO, "
               "PROVEEDO.RAZONSOC, PROVEEDO.CUIT AS CUITCLI FROM CTAPROCOMP C, PROVEEDO, "
               "CTAPROPERCEP P WHERE C.FECCONTAB >= ? AND C.FECCONTAB <= ? AND C.FECANULACION IS "
               "NULL AND P.IMPORTEML <> 0 AND PROVEEDO.NUMERO = C.PROVEEDOR AND P.PROVEEDOR = "
               "C.PROVEEDOR AND P.NROINTERNO = C.NROINTERNO AND P.CODIGO = C.CODIGO") +
           (jurisdiccion ? QStringLiteral(" AND P.JURISDICCION = ?") : QString()) +
           QStringLiteral(" ORDER BY P.JURISDICCION, C.PROVEEDOR, C.FECEMISION, C.CODIGO, "
                          "C.NROREAL, C.LETRA, C.NROINTERNO");
}

// The period is that of the withholding's date, not the voucher's. After the dates come the marks
// of the jurisdiction and the branch, in that order, each only when its flag is set; Genero adds
// the values under the same conditions.
QString consultaRetenciones(bool jurisdiccion, bool sucursal)
{
    return QStringLiteral(
               "SELECT C.CODIGO, C.FECEMISION, C.NROREAL, C.LETRA, C.RAZSOCIAL, C.CUIT, C.SIGNO, "
               "R.JURISDICCION, R.CARTA, R.NROOP, R.IMPRETEN, R.FECRETEN, CLIENTES.NUMERO, "
               "CLIENTES.RAZONSOC, CLIENTES.CUIT AS CUITCLI FROM CTACLICOMP C, CTACLIRETEN R, "
               "CLIENTES WHERE R.FECRETEN >= ? AND R.FECRETEN <= ? AND C.FECANULACION IS NULL AND "
               "R.IMPRETEN <> 0 AND CLIENTES.NUMERO = C.NROREALCLI AND R.CLIENTE = C.CLIENTE AND "
               "R.NROINTERNO = C.NROINTERNO AND R.CODIGO = C.CODIGO AND R.TIPO = 'B'") +
           (jurisdiccion ? QStringLiteral(" AND R.JURISDICCION = ?") : QString()) +
           (sucursal ? QStringLiteral(" AND C.NROREAL LIKE ?") : QString()) +
           QStringLiteral(" ORDER BY R.JURISDICCION, C.NROREALCLI, R.FECRETEN, C.CODIGO, "
                          "R.CARTA, C.LETRA, C.CLIENTE, C.NROINTERNO");
}

// The voucher type letter of a sales kind; the receipts and the rest go without a letter.
QString letraTipo(const QString &clase)
{
    if (clase == u"FC" || clase == u"FO")
        return QStringLiteral("F");
    if (clase == u"ND")
        return QStringLiteral("D");
    if (clase == u"NC")
        return QStringLiteral("C");
    return clase == u"RC" ? QStringLiteral("R") : QStringLiteral("O");
}

// The headings stand over the columns that listo puts together, so a width changed there has to be
// changed here too.
QString columnasDe(const QString &tipo)
{
    return tipo == u"C"
               ? QStringLiteral("J. Provdor Razon Social                              Fecha "
                                "  TC Comprobante     C.U.I.T.          Percepcion "
                                "Despacho")
               : QStringLiteral("J. Cliente Razon Social                              Fecha "
                                "  TC Certificado     C.U.I.T.           Retencion");
}

// A voucher or certificate number of 12 digits as "0001-00000123".
QString conGuion(const QString &numero)
{
    return numero.left(4) + u'-' + numero.mid(4);
}

// One run: the request, the open files, the counts and the running totals. It keeps a reference to
// the request, which must outlive it.
class Corrida
{
public:
    explicit Corrida(const Pedido &p)
        : m_p(p), m_archivos(p.titulo),
          m_listado(p, QStringLiteral("Listado Si.Fe.Re. Soporte Magnetico "), columnasDe(p.tipo))
    {
    }
    Resultado Genero();

private:
    bool grabo(QIODevice &archivo, const RF::Tabla &tabla, const std::vector<RF::Valor> &valores,
               const QString &nombre);
    bool fila(const Recordset &rst);
    // The row's line after the previous jurisdiction's totals when it ends there; `resto` is
    // what follows the date, up to the CUIT.
    bool listo(const Recordset &rst, const QDate &fecha, const QString &resto, const QString &cuit,
               double importe, const QString &despacho);
    bool listoJurisdiccion();
    // The ends of Genero go through here, so that the listing is closed each time and told whether
    // the run finished.
    Resultado termino(Resultado resultado)
    {
        m_listado.Termino(resultado.fin == Fin::Terminado);
        return resultado;
    }

    const Pedido &m_p;
    ArchivosDeSalida m_archivos;
    // Null until a row qualifies, which is also how Genero knows at the end whether there is
    // anything to summarize. The devices come from m_archivos and are not released here.
    QIODevice *m_principal = nullptr; // the perceptions or the withholdings
    QIODevice *m_aduana = nullptr;
    qint32 m_lineas = 0;
    qint32 m_lineasAduana = 0;
    qint32 m_fuera = 0; // perceptions of vouchers whose code is not in the VAT book
    ControlJurisdicciones m_listado;
    // Null means that no row has been listed yet, so no total is due. It holds the row's own code,
    // not the translated one that goes into the file.
    QString m_jurisdiccion; // of the last row listed
    double m_sumaJurisdiccion = 0;
    double m_sumaGeneral = 0;
};

bool Corrida::listoJurisdiccion()
{
    // Must run while m_jurisdiccion still names the jurisdiction that ends; the sum then restarts
    // at zero for the next one.
    const bool bien = m_listado.Total(QStringLiteral(" TOTAL JURISDICCION ") + m_jurisdiccion,
                                      ControlJurisdicciones::Importe(m_sumaJurisdiccion, 14));
    m_sumaJurisdiccion = 0;
    return bien;
}

bool Corrida::listo(const Recordset &rst, const QDate &fecha, const QString &resto,
                    const QString &cuit, double importe, const QString &despacho)
{
    const QString jurisdiccion = rst.Texto(QStringLiteral("JURISDICCION")).trimmed();
    // The total of the previous jurisdiction goes out before the new row is added to the sums; in
    // another order the row's amount would fall into the wrong total.
    if (!m_jurisdiccion.isNull() && jurisdiccion != m_jurisdiccion && !listoJurisdiccion())
        return false;
    m_jurisdiccion = jurisdiccion;
    // Rounded at every addition so that binary fractions do not build up over many rows: 0.10 plus
    // 0.20 stays 0.30.
    m_sumaJurisdiccion = RutinasGenerales::RedondeoDecimales(m_sumaJurisdiccion + importe, 2);
    m_sumaGeneral = RutinasGenerales::RedondeoDecimales(m_sumaGeneral + importe, 2);
    const QString numero = rst.Texto(QStringLiteral("NUMERO")).trimmed();
    // For an account number that starts with "99" the name is the one on the voucher, not the one
    // on the account; fila follows the same rule for the identifier.
    const QString nombre =
        rst.Texto(numero.startsWith(QStringLiteral("99")) ? QStringLiteral("RAZSOCIAL")
                                                          : QStringLiteral("RAZONSOC"))
            .trimmed();
    return m_listado.Linea(jurisdiccion + u' ' + numero.leftJustified(7, u' ', true) + u' ' +
                           nombre.leftJustified(38, u' ', true) + u' ' +
                           fecha.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + resto + cuit +
                           u' ' + ControlJurisdicciones::Importe(importe, 14) +
                           (despacho.isEmpty() ? QString() : u' ' + despacho));
}

bool Corrida::grabo(QIODevice &archivo, const RF::Tabla &tabla,
                    const std::vector<RF::Valor> &valores, const QString &nombre)
{
    QString motivo;
    // A value that does not fit its field gives no record: the reason is shown and the false
    // travels up through fila to end the run.
    const auto registro =
        RF::ArmoRegistro(tabla, valores, RF::Forma::Fijo, RF::FinLinea::CRLF, &motivo);
    if (!registro) {
        Dialogos::MsgBox(QStringLiteral("No se pudo grabar una línea de ") + nombre +
                             QStringLiteral(": ") + motivo,
                         Dialogos::Icono::Critico, m_p.titulo);
        return false;
    }
    return archivo.write(*registro) == registro->size();
}

bool Corrida::fila(const Recordset &rst)
{
    const bool percepcion = m_p.tipo == u"C";
    const QString codigo = rst.Texto(QStringLiteral("CODIGO")).trimmed();
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    // mid counts from 0, so this is position 60 of the FUNCION, the sign.
    const QString signo = funcion.mid(59, 1);
    // The perceptions of the VAT book's vouchers with a sign; the withholdings of the vouchers
    // that lower the customer's balance.
    if (funcion.isEmpty() || (percepcion && signo.trimmed().isEmpty()) ||
        (!percepcion && signo != u"-"))
        return true;
    // Position 26 must be "S". The other perceptions are counted for the summary and passed over;
    // true here means that the run goes on.
    if (percepcion && funcion.mid(25, 1) != u"S") {
        ++m_fuera;
        return true;
    }
    const QString numero = rst.Texto(QStringLiteral("NUMERO")).trimmed();
    const bool ocasional = numero.startsWith(QStringLiteral("99"));
    // Cuit11 always gives 11 digits, which is what CuitConGuiones needs to cut its three groups.
    const QString cuit = CuitConGuiones(SoporteProveedores::Cuit11(
        rst.Texto(ocasional ? QStringLiteral("CUIT") : QStringLiteral("CUITCLI"))));
    QString anexo;
    QString nombre;
    const QString jurisdiccion = RutinasDorsel::TraduzcoCodigoProvincia(
        rst.Texto(QStringLiteral("JURISDICCION")).trimmed(), anexo, nombre, QStringLiteral("S"));
    const qint64 factor = qRound64(rst.Fields(QStringLiteral("SIGNO")).toDouble());
    // Opened at the first row that qualifies, so a run without such rows opens no file. The
    // customs file is opened together with the perceptions, even if no customs row follows.
    if (m_principal == nullptr) {
        m_principal =
            m_archivos.Abro(QDir(m_p.carpeta).filePath(percepcion ? kPercepciones : kRetenciones));
        if (m_principal == nullptr)
            return false;
        if (percepcion) {
            m_aduana = m_archivos.Abro(QDir(m_p.carpeta).filePath(kAduana));
            if (m_aduana == nullptr)
                return false;
        }
    }
    if (!percepcion) {
        // Digits only, in exactly 12 places: "1-234" gives "000000001234". The record splits it
        // into "0000" and "00001234", the second padded to the 16 characters of its field.
        const QString certificado =
            RutinasGenerales::DejoSoloDigitos(rst.Texto(QStringLiteral("CARTA")), QString())
                .rightJustified(12, u'0')
                .right(12);
        // These vouchers lower the customer's balance, so the sign is turned round: 150.00 with a
        // SIGNO of -1 is written as 150.00.
        const double importe = RutinasGenerales::RedondeoDecimales(
            rst.Fields(QStringLiteral("IMPRETEN")).toDouble() * double(factor) * -1, 2);
        ++m_lineas;
        const QDate fechaRetencion = rst.Fields(QStringLiteral("FECRETEN")).toDate();
        // The empty value holds the place of the constant "O " in the layout. The listing line is
        // attempted only after the record has been written, since && stops at the first false.
        return grabo(
                   *m_principal, RegistroRetenciones(),
                   {jurisdiccion, cuit, fechaRetencion, certificado.left(4),
                    certificado.mid(4).rightJustified(16, u'0'), RF::Valor{},
                    rst.Texto(QStringLiteral("NROOP")).trimmed().rightJustified(20, u'0').right(20),
                    importe},
                   kRetenciones) &&
               listo(rst, fechaRetencion,
                     SoporteSIRCAR::ClaseDeVenta(funcion.mid(15, 2).trimmed()).leftJustified(2) +
                         u' ' + conGuion(certificado) + QString(3, u' '),
                     cuit, importe, {});
    }
    const QDate fecha = FechaPercepcion(rst.Fields(QStringLiteral("FECEMISION")).toDate(),
                                        rst.Fields(QStringLiteral("FECCONTAB")).toDate());
    // The sign is kept as it is here: 150.00 on a voucher with a SIGNO of -1 is written as
    // -150.00.
    const double importe = RutinasGenerales::RedondeoDecimales(
        rst.Fields(QStringLiteral("IMPORTEML")).toDouble() * double(factor), 2);
    const QString despacho = rst.Texto(QStringLiteral("DESPACHO")).trimmed();
    const QString clase = SoporteSIRCAR::ClaseDeVenta(funcion.mid(15, 2).trimmed());
    // Numero12 pads but does not cut, so a longer number is reduced here to its last 12 digits.
    const QString comprobante =
        SoporteProveedores::Numero12(rst.Texto(QStringLiteral("NROREAL"))).right(12);
    const QString letra = rst.Texto(QStringLiteral("LETRA")).left(1);
    // 19 characters, the same as the withholdings' text, whose three closing blanks make up for
    // the letter they lack. The identifier thus starts in the same column in both listings.
    const QString resto = clase.leftJustified(2) + u' ' + letra.leftJustified(1) + u' ' +
                          conGuion(comprobante) + u' ';
    // A perception with a customs clearance number goes to the customs file only, where that
    // number takes the place of the voucher's number, type and letter, and it has its own count.
    if (!despacho.isEmpty()) {
        ++m_lineasAduana;
        return grabo(*m_aduana, RegistroAduana(), {jurisdiccion, cuit, fecha, despacho, importe},
                     kAduana) &&
               listo(rst, fecha, resto, cuit, importe, despacho);
    }
    const QString tipo = letraTipo(clase);
    // Receipts and other vouchers leave the letter's position blank in the record, though the
    // listing still shows the letter.
    const bool sinLetra = tipo == u"R" || tipo == u"O";
    ++m_lineas;
    return grabo(*m_principal, RegistroPercepciones(),
                 {jurisdiccion, cuit, fecha, comprobante, tipo, sinLetra ? QString() : letra,
                  importe},
                 kPercepciones) &&
           listo(rst, fecha, resto, cuit, importe, {});
}

Resultado Corrida::Genero()
{
    const bool percepcion = m_p.tipo == u"C";
    // Values follow the order of the marks in the statement: dates, jurisdiction, branch.
    QVariantList valores{m_p.desde, m_p.hasta};
    if (!m_p.jurisdiccion.isEmpty())
        valores << m_p.jurisdiccion;
    const bool sucursal = !percepcion && !m_p.sucursal.isEmpty();
    // A prefix search on the voucher number: branch "0003" finds "000300000123".
    if (sucursal)
        valores << QString(m_p.sucursal + u'%');
    // Needs a name so that it lives until the end of the method: fila looks up a row of SI121 for
    // every row of the query.
    const RutinasPemrin::FilasTablasRetenidas filas({QStringLiteral("SI121")});
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        percepcion ? consultaPercepciones(!m_p.jurisdiccion.isEmpty())
                   : consultaRetenciones(!m_p.jurisdiccion.isEmpty(), sucursal),
        valores, 3, 3, *ConexionGestion);
    for (; !rst.Eof(); rst.MoveNext()) {
        // Lets the window handle its events, among them a click that makes pidioCancelar answer
        // true at the next test.
        QCoreApplication::processEvents();
        if ((m_p.pidioCancelar && m_p.pidioCancelar()) || !fila(rst))
            return termino({});
    }
    // listo prints a total only when another jurisdiction follows, so the last one is due here,
    // before the general total. Without listed rows there is neither.
    if (!m_jurisdiccion.isNull() &&
        (!listoJurisdiccion() ||
         !m_listado.Total(QStringLiteral(" TOTAL GENERAL"),
                          ControlJurisdicciones::Importe(m_sumaGeneral, 14))))
        return termino({});
    // After the totals, so that a listing stopped at its last lines also leaves the files
    // unconfirmed.
    if (!m_archivos.Confirmo())
        return termino({});
    Resultado r{Fin::Terminado, {}};
    if (m_principal != nullptr && percepcion) {
        r.resumen.Agrego(kPercepciones,
                         QStringLiteral("Percepciones de Ingresos Brutos (Si.Fe.Re. V2.0.0)"),
                         m_lineas, m_fuera);
        r.resumen.Agrego(
            kAduana, QStringLiteral("Percepciones de Ingresos Brutos de Aduana (Si.Fe.Re. V2.0.0)"),
            m_lineasAduana);
    } else if (m_principal != nullptr) {
        r.resumen.Agrego(kRetenciones,
                         QStringLiteral("Retenciones de Ingresos Brutos (Si.Fe.Re. V2.0.0)"),
                         m_lineas);
    }
    return termino(r);
}

} // namespace

// The issue date when the voucher was booked in the same month, otherwise the booking date: issued
// on 28 January and booked on 3 February, it is declared on 3 February.
QDate FechaPercepcion(const QDate &emision, const QDate &contable)
{
    // The year too: an invoice of one January booked the next January is declared then.
    return emision.year() == contable.year() && emision.month() == contable.month() ? emision
                                                                                    : contable;
}

// Expects 11 digits and gives the 13 characters of the layouts' second field: "30123456789"
// becomes "30-12345678-9".
QString CuitConGuiones(const QString &cuit)
{
    return cuit.left(2) + u'-' + cuit.mid(2, 8) + u'-' + cuit.mid(10, 1);
}

const RegistroFijo::Tabla &RegistroPercepciones()
{
    // The widths 3, 13, 10, 12, 1, 1 and 11 add up to 51. The values that fila gives to grabo
    // follow this order.
    static const RF::Tabla t{51,
                             {RF::Texto(1, 3), RF::Texto(4, 13),
                              RF::Fecha(17, 10, QStringLiteral("dd/MM/yyyy")), RF::Texto(27, 12),
                              RF::Texto(39, 1), RF::Texto(40, 1),
                              RF::NumeroFijo(41, 11, 2, QStringLiteral(","))}};
    return t;
}

const RegistroFijo::Tabla &RegistroAduana()
{
    // 3, 13, 10, 20 and 10 make 56. The amount has one place less than in the other two layouts.
    static const RF::Tabla t{56,
                             {RF::Texto(1, 3), RF::Texto(4, 13),
                              RF::Fecha(17, 10, QStringLiteral("dd/MM/yyyy")), RF::Texto(27, 20),
                              RF::NumeroFijo(47, 10, 2, QStringLiteral(","))}};
    return t;
}

const RegistroFijo::Tabla &RegistroRetenciones()
{
    // 3, 13, 10, 4, 16, 2, 20 and 11 make 79; the two characters at 47 are the constant.
    static const RF::Tabla t{79,
                             {RF::Texto(1, 3), RF::Texto(4, 13),
                              RF::Fecha(17, 10, QStringLiteral("dd/MM/yyyy")), RF::Texto(27, 4),
                              RF::Texto(31, 16), RF::Constante(47, QStringLiteral("O ")),
                              RF::Texto(49, 20), RF::NumeroFijo(69, 11, 2, QStringLiteral(","))}};
    return t;
}

Resultado Genero(const Pedido &pedido)
{
    // A new Corrida for each call, so counts, totals and open files start from nothing.
    return Corrida(pedido).Genero();
}

} // namespace SoporteSIFERE
