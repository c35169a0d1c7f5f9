/*
 * Turns the payments to suppliers of a date range into fixed-width records held in memory, and
 * writes them to a file once the whole range has been read. Genero loads the codes with
 * leoCodigos, groups the credit lines of MOVFDOSI into payment orders and hands each one to a
 * single Corrida. That object pairs the order's means of payment with its vouchers, builds a
 * record per pair through ArmoRegistro, and adds it to a buffer and a count that belong to Genero.
 * An optional listing is printed along the way, and stopping its output cancels the run.
 */
#include "SoporteRG1547.h"

#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include <QHash>
#include <QIODevice>

#include <algorithm>

namespace SoporteRG1547 {

namespace {

using namespace RegistroFijo;
using ApoyoLibros::Mid;

// Positions count from 1 and each field starts where the one before ends; the last, at 150, takes
// 3 characters and closes the 152 of kLargo. ArmoRegistro gives its values in this same order, so
// a field added or moved here has to be matched there.
RegistroFijo::Tabla tabla()
{
    return {kLargo,
            {Fecha(1, 8, QStringLiteral("ddMMyyyy")), Texto(9, 2), Texto(11, 30), Ceros(41, 11),
             Centavos(52, 15), Ceros(67, 11), Texto(78, 2), Ceros(80, 11), Texto(91, 30),
             Texto(121, 2), Texto(123, 12), Centavos(135, 15),
             Constante(150, QStringLiteral("PES"))}};
}

// The codes of the run: the means of payment (the values of a kind "1" to "7" and the vouchers
// of kind "FD") and the vouchers a payment order settles, each with its FUNCION.
struct Codigos
{
    // FUNCION by code, one map per table: SI341 in `valores`, SI121 in `comprobantes`. The two
    // tables have separate codes, so medio picks the map by the line's COPASOC before it looks a
    // code up.
    QHash<QString, QString> valores, comprobantes;
    // The codes that become the IN conditions: `pagos` for the credit lines (DH='H'), `pagados`
    // for the debit lines (DH='D'). A code of kind "FD" goes into both, and only the DH condition
    // tells its two uses apart.
    QStringList pagos, pagados;
};

Codigos leoCodigos()
{
    Codigos c;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI341"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        const QString medio = Mid(funcion, 51, 1);
        // The comparison is between texts, so a FUNCION too short to reach position 51 gives an
        // empty text, which sorts before "1" and is left out.
        if (medio >= QLatin1String("1") && medio <= QLatin1String("7") && medio.size() == 1) {
            // The key begins with the five characters of the table's name, so the code is
            // characters 6 and 7: "SI34105" gives "05".
            const QString codigo = Mid(rst.Texto(QStringLiteral("CLAVE")), 6, 2);
            c.valores.insert(codigo, funcion);
            c.pagos << codigo;
        }
    }
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("SI121"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        const QString codigo = Mid(rst.Texto(QStringLiteral("CLAVE")), 6, 2);
        const QString clase = Mid(funcion, 16, 2).trimmed();
        // Kept for every kind, not only those listed below, since medio and comprobante read the
        // kind and other positions of this FUNCION later.
        c.comprobantes.insert(codigo, funcion);
        if (clase == QLatin1String("FD"))
            c.pagos << codigo;
        if (clase == QLatin1String("FD") || clase == QLatin1String("FP") ||
            clase == QLatin1String("DP") || clase == QLatin1String("OP"))
            c.pagados << codigo;
    }
    return c;
}

// "CODCOMP IN (?,...)" and its values.
QString en(const QStringList &codigos, QVariantList &valores)
{
    // Adds to `valores` in the order of the marks, so the list must already hold the values of the
    // marks that come earlier in the statement. Codes "01" and "02" give "CODCOMP IN (?,?)" and
    // two more values. No codes would give "IN ()", which is why Genero stops before any query
    // when a list is empty.
    QStringList marcas;
    for (const QString &c : codigos) {
        marcas << QStringLiteral("?");
        valores << c;
    }
    return QStringLiteral("CODCOMP IN (") + marcas.join(u',') + u')';
}

// The four columns that identify a payment order. Inside Corrida a method of the same name hides
// this type, hence the word `struct` in that method's parameter.
struct Movimiento
{
    QDate fecha;
    QString codigo, casa, numero;
    // A new list at each call, in the order of the four marks of kDelMovimiento.
    QVariantList clave() const { return {fecha, codigo, casa, numero}; }
    QString mostrado() const
    {
        return fecha.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + codigo + u' ' +
               RutinasDorsel::FormateoNumeroComprobante(casa + numero, DatosGenerales.PAIS);
    }
};

// Ends in AND because the text of en() follows it directly; its four marks come first, so the
// values of clave() must come before the codes.
const QString kDelMovimiento =
    QStringLiteral(" WHERE FECHA=? AND CODIGO=? AND CASA=? AND NUMERO=? AND ");

QString digitos(const QString &texto)
{
    return RutinasGenerales::DejoSoloDigitos(texto, QString());
}

// The work of one run, order by order. It keeps references to the request, the codes, the buffer
// and the count, so all of them must outlive it; the page-heading callback holds `this`, so the
// object must stay where it was built.
class Corrida
{
public:
    Corrida(const Pedido &p, const Codigos &codigos, QByteArray &registros, qint32 &cuenta)
        : m_p(p), m_codigos(codigos), m_registros(registros), m_cuenta(cuenta)
    {
        if (p.listado)
            m_pag.emplace(
                *p.listado, QStringLiteral("Listado Soporte Magnetico RG 1547/03 AFIP"),
                [this](bool primera) {
                    // As wide as the 134 columns given to the listing below; the two numbers go
                    // together.
                    const QString guiones(134, u'-');
                    if (primera)
                        m_pag->linea(QStringLiteral("Desde-Hasta Fecha: ") +
                                     m_p.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                     QStringLiteral(" - ") +
                                     m_p.hasta.toString(QStringLiteral("dd/MM/yyyy")));
                    m_pag->linea(guiones);
                    m_pag->linea(QStringLiteral(
                        "  Fecha    CM Orden Pago    MP Descripcion           Importe "
                        "Proveedor                      Factura       Observaciones"));
                    m_pag->linea(guiones);
                },
                134);
    }

    // False when the listing was stopped by the user or failed, or a record could not be built.
    bool Movimiento(const struct Movimiento &m, qint64 pagos)
    {
        // Counts and adds up the supplier vouchers that the order settles. The count decides
        // whether the order can be written at all, and the total goes into each of its records.
        QVariantList valores = m.clave();
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT COUNT(*) AS CANTIDAD,SUM(IMPLOCAL) AS TOTAL FROM MOVFDOSI") +
                kDelMovimiento + en(m_codigos.pagados, valores) +
                QStringLiteral(" AND DH='D' AND COPASOC='P'"),
            valores, 3, 3, *ConexionGestion);
        const qint64 vouchers = rst.Eof() ? 0 : rst.Fields(QStringLiteral("CANTIDAD")).toLongLong();
        // An order that settles no supplier voucher gives neither a record nor a line, and the run
        // goes on.
        if (vouchers < 1)
            return true;
        const double total = rst.Fields(QStringLiteral("TOTAL")).toDouble();
        // Two cheques for three invoices are only mentioned in the listing. Three cheques for one
        // invoice go on and give up to three records, and one cheque for four invoices up to four.
        if (pagos > 1 && vouchers > 1)
            return linea(m.mostrado() + QStringLiteral(" Varios cheques (") +
                         QString::number(pagos) + QStringLiteral(") a varias Facturas (") +
                         QString::number(vouchers) +
                         QStringLiteral(") No se procesara esta Orden de Pago"));
        // Started afresh because en() has added the codes of the previous query to the list;
        // without this the marks and values would no longer match.
        valores = m.clave();
        Recordset creditos;
        RutinasBaseDatos::AbroRecordset(
            creditos,
            QStringLiteral("SELECT COPASOC,IMPLOCAL,CODCOMP,SUCCOMP,NROCOMP,BANCO,FVTO,TALON FROM "
                           "MOVFDOSI") +
                kDelMovimiento + en(m_codigos.pagos, valores) +
                QStringLiteral(" AND DH='H' ORDER BY RNG"),
            valores, 3, 3, *ConexionGestion);
        valores = m.clave();
        Recordset debitos;
        RutinasBaseDatos::AbroRecordset(
            debitos,
            QStringLiteral("SELECT CTAASOC,CODCOMP,SUCCOMP,NROCOMP,FVTO FROM MOVFDOSI") +
                kDelMovimiento + en(m_codigos.pagados, valores) +
                QStringLiteral(" AND DH='D' AND COPASOC='P' ORDER BY RNG"),
            valores, 3, 3, *ConexionGestion);
        // One means of payment for each voucher, or each means of payment for the one voucher.
        for (; !creditos.Eof(); creditos.MoveNext()) {
            // Filled once per credit line and copied for each voucher, so the cheque and bank
            // lookups in medio are not repeated. With one cheque and several vouchers, each record
            // carries the cheque's whole amount and the same total.
            Registro pago;
            pago.fecha = m.fecha;
            pago.importeComprobantes = total;
            medio(creditos, m.fecha, pago);
            // The same debit rows are gone through again for each credit line, so the recordset
            // has to return to its first row.
            for (debitos.MoveFirst(); !debitos.Eof(); debitos.MoveNext()) {
                Registro r = pago;
                comprobante(debitos, r);
                // medio leaves the type empty when the code is not a means of payment in the table
                // its COPASOC points to, and the voucher's type may have no translation. Such a
                // pair gives no record, no line and no count.
                if (r.medio.isEmpty() || r.tipoComprobante.isEmpty())
                    continue;
                QString motivo;
                const std::optional<QByteArray> registro = ArmoRegistro(r, &motivo);
                if (!registro) {
                    ApoyoLibros::Paro(QStringLiteral("El pago ") + m.mostrado() +
                                          QStringLiteral(": ") + motivo,
                                      kTitulo);
                    // Lets Genero tell a failure, already shown to the user, from a listing that
                    // was stopped: both come back as false.
                    m_falla = true;
                    return false;
                }
                m_registros += *registro;
                ++m_cuenta;
                if (!linea(m.mostrado() + u' ' + r.medio + u' ' +
                           r.descripcion.left(15).leftJustified(15) +
                           RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte,
                                                             r.importe, 14) +
                           u' ' + r.nombre.leftJustified(30, u' ', true) + u' ' +
                           RutinasDorsel::FormateoNumeroComprobante(r.numero, DatosGenerales.PAIS)))
                    return false;
            }
        }
        return true;
    }

    bool Falla() const { return m_falla; }

    // The listing ended: kept when the run ended well and printed something.
    void Termino(bool bien)
    {
        if (m_pag)
            PaginasListado::Termino(*m_p.listado, bien && m_pag->impreso());
    }

private:
    bool linea(const QString &texto)
    {
        // Without a listing, or once it has ended, lines are dropped and the answer is still true,
        // so the records go on being built.
        if (!m_pag || m_terminado)
            return true;
        if (!m_pag->lugar()) {
            // The last page asked for ends the listing only; an output stopped cancels.
            m_terminado = true;
            return m_pag->ultimaHoja();
        }
        return m_pag->linea(texto);
    }

    // The means of payment of a credit line: its type, description, identifiers and date
    // condition.
    void medio(const Recordset &linea, const QDate &fecha, Registro &r) const
    {
        // `linea` is the row here and in comprobante; it hides the listing method of that name.
        const QString codigo = linea.Texto(QStringLiteral("CODCOMP"));
        QString funcion;
        if (linea.Texto(QStringLiteral("COPASOC")) == QLatin1String("P")) {
            funcion = m_codigos.valores.value(codigo);
            // A kind "3" at position 51 becomes type "03".
            if (!funcion.isEmpty())
                r.medio = u'0' + Mid(funcion, 51, 1);
        } else {
            funcion = m_codigos.comprobantes.value(codigo);
            if (Mid(funcion, 16, 2).trimmed() == QLatin1String("FD"))
                r.medio = QStringLiteral("05");
        }
        if (r.medio.isEmpty())
            return;
        r.descripcion =
            Mid(funcion, 1, 15).trimmed() + u' ' + linea.Texto(QStringLiteral("TALON")).trimmed();
        r.importe = linea.Fields(QStringLiteral("IMPLOCAL")).toDouble();
        const QDate vencimiento = linea.Fields(QStringLiteral("FVTO")).toDate();
        // "02" when the line falls due after the payment date; otherwise the default "01" of
        // Registro stays.
        if (vencimiento.isValid() && vencimiento > fecha)
            r.condicion = QStringLiteral("02");
        if (r.medio == QLatin1String("06")) {
            // Type "06" takes the drawer from the cheque's own row, found by code, branch and
            // number. Its dates can also turn the condition into "02", but never back to "01".
            Recordset valor;
            if (RutinasBaseDatos::AbroRecordset(
                    valor,
                    QStringLiteral("SELECT CUITFIRM,FVTO,FECHA FROM VALOR WHERE CODVALOR=? AND "
                                   "SUCVALOR=? AND NROVALOR=?"),
                    QVariantList{codigo, linea.Texto(QStringLiteral("SUCCOMP")),
                                 linea.Texto(QStringLiteral("NROCOMP"))},
                    3, 3, *ConexionGestion)) {
                r.librador = digitos(valor.Texto(QStringLiteral("CUITFIRM")));
                const QDate fvto = valor.Fields(QStringLiteral("FVTO")).toDate();
                if (fvto.isValid() && fvto > valor.Fields(QStringLiteral("FECHA")).toDate())
                    r.condicion = QStringLiteral("02");
            }
        }
        if (r.medio == QLatin1String("01") || r.medio == QLatin1String("02") ||
            r.medio == QLatin1String("03"))
            r.banco =
                digitos(Mid(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI351") +
                                                            linea.Texto(QStringLiteral("BANCO"))),
                            65, 15)
                            .trimmed());
    }

    // The supplier's voucher of a debit line; a voucher not found is written as an invoice
    // "A" numbered with zeros.
    void comprobante(const Recordset &linea, Registro &r) const
    {
        // Starts from fixed values and replaces them when CTAPROCOMP has the voucher, whose
        // internal number is SUCCOMP and NROCOMP joined. The type comes from the translation of
        // the code's kind, letter, fiscal mark and classification, and Corrida passes over the
        // pair when it is empty.
        const QString proveedor = linea.Texto(QStringLiteral("CTAASOC"));
        const QString codigo = linea.Texto(QStringLiteral("CODCOMP"));
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordset(
                rst, QStringLiteral("SELECT RAZONSOC,CUIT FROM PROVEEDO WHERE NUMERO=?"),
                QVariantList{proveedor}, 3, 3, *ConexionGestion)) {
            r.nombre = rst.Texto(QStringLiteral("RAZONSOC"));
            r.proveedor = digitos(rst.Texto(QStringLiteral("CUIT")));
        }
        QString numero = QStringLiteral("000000000000"), letra = QStringLiteral("A"),
                fiscal = QStringLiteral("N"), clasificacion = QStringLiteral("OT");
        if (RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT NROREAL,LETRA,FISCAL,CLASIFICACION FROM CTAPROCOMP WHERE "
                               "PROVEEDOR=? AND NROINTERNO=? AND CODIGO=?"),
                QVariantList{proveedor,
                             QString(linea.Texto(QStringLiteral("SUCCOMP")) +
                                     linea.Texto(QStringLiteral("NROCOMP"))),
                             codigo},
                3, 3, *ConexionGestion)) {
            numero = rst.Texto(QStringLiteral("NROREAL")).trimmed().rightJustified(12, u'0');
            letra = rst.Texto(QStringLiteral("LETRA"));
            fiscal = rst.Texto(QStringLiteral("FISCAL")).trimmed();
            if (fiscal.isEmpty())
                fiscal = QStringLiteral("N");
            clasificacion = rst.Texto(QStringLiteral("CLASIFICACION"));
        }
        r.numero = numero;
        const QString funcion = m_codigos.comprobantes.value(codigo);
        r.tipoComprobante = RutinasDorsel::TraduzcoComprobanteAfip(Mid(funcion, 29, 2).trimmed(),
                                                                   Mid(funcion, 16, 2).trimmed(),
                                                                   letra, fiscal, clasificacion);
    }

    const Pedido &m_p;
    const Codigos &m_codigos;
    QByteArray &m_registros;
    qint32 &m_cuenta;
    std::optional<PaginasListado> m_pag;
    bool m_terminado = false;
    bool m_falla = false;
};

} // namespace

const RegistroFijo::Tabla &Tabla()
{
    static const RegistroFijo::Tabla t = tabla();
    return t;
}

std::optional<QByteArray> ArmoRegistro(const Registro &r, QString *motivo)
{
    // Keeps the digits, takes the last 11 and makes a number, so "30-12345678-9" gives 30123456789
    // and an empty text gives 0. That is how a drawer or bank that does not apply reaches its
    // field.
    const auto numero = [](const QString &texto) { return digitos(texto).right(11).toLongLong(); };
    // One value per field of tabla(), in its order; the empty one at the end holds the place of
    // the constant "PES".
    const std::vector<Valor> valores = {r.fecha,
                                        r.medio,
                                        r.descripcion,
                                        numero(r.librador),
                                        r.importe,
                                        numero(r.banco),
                                        r.condicion,
                                        numero(r.proveedor),
                                        r.nombre,
                                        r.tipoComprobante,
                                        digitos(r.numero).rightJustified(12, u'0').right(12),
                                        r.importeComprobantes,
                                        {}};
    return RegistroFijo::ArmoRegistro(Tabla(), valores, Forma::Fijo, FinLinea::CRLF, motivo);
}

QString Nombre(const Pedido &p)
{
    // The folder is joined as it stands, so it must bring its own "/". An end date in August 2024
    // gives "DETALLE202408".
    return p.carpeta + QStringLiteral("DETALLE") + p.hasta.toString(QStringLiteral("yyyyMM"));
}

bool Genero(const Pedido &p, const std::function<bool()> &cancelo, Resultado &resultado,
            const ApoyoLibros::Avance &avance)
{
    // Clears what an earlier run left. A cancel returns true with `cancelado` set, so the caller
    // has to look at both the result and that flag; false means a failure.
    resultado = Resultado();
    const Codigos codigos = leoCodigos();
    const auto falta = [](const char *texto) {
        Dialogos::MsgBox(QString::fromUtf8(texto), Dialogos::Icono::Informacion, kTitulo);
        return false;
    };
    if (codigos.pagos.isEmpty())
        return falta("No existen códigos de valores o están mal definidos.");
    if (codigos.pagados.isEmpty())
        return falta("No existen códigos de comprobantes o están mal definidos.");

    // The dates go in first because their marks come before those of the codes.
    QVariantList valores{p.desde, p.hasta};
    // One row per payment order, with the number of its credit lines in CANTIDAD, which Corrida
    // compares with the number of vouchers.
    Recordset movimientos;
    RutinasBaseDatos::AbroRecordset(
        movimientos,
        QStringLiteral("SELECT COUNT(*) AS CANTIDAD,FECHA,CODIGO,CASA,NUMERO FROM MOVFDOSI WHERE "
                       "FECHA>=? AND FECHA<=? AND ") +
            en(codigos.pagos, valores) +
            QStringLiteral(" AND DH='H' GROUP BY FECHA,CODIGO,CASA,NUMERO ORDER BY FECHA,CODIGO,"
                           "CASA,NUMERO"),
        valores, 3, 3, *ConexionGestion);
    QByteArray registros;
    qint32 cuenta = 0;
    Corrida corrida(p, codigos, registros, cuenta);
    int hechos = 0;
    for (; !movimientos.Eof(); movimientos.MoveNext()) {
        if (avance)
            avance(++hechos, movimientos.RecordCount());
        if (cancelo && cancelo()) {
            resultado.cancelado = true;
            corrida.Termino(false);
            return true;
        }
        const Movimiento m{movimientos.Fields(QStringLiteral("FECHA")).toDate(),
                           movimientos.Texto(QStringLiteral("CODIGO")),
                           movimientos.Texto(QStringLiteral("CASA")),
                           movimientos.Texto(QStringLiteral("NUMERO"))};
        if (!corrida.Movimiento(m, movimientos.Fields(QStringLiteral("CANTIDAD")).toLongLong())) {
            resultado.cancelado = !corrida.Falla();
            corrida.Termino(false);
            return !corrida.Falla();
        }
    }
    // The listing may have been cancelled without a line reporting it, for instance after the last
    // order, so its flag is read once more before anything is written.
    resultado.cancelado = p.listado && p.listado->Cancelado;
    corrida.Termino(!resultado.cancelado);
    if (resultado.cancelado)
        return true;
    // Opened only now, with every record built, so a cancel or a record that does not fit ends the
    // run before the output is touched. A short write returns before Confirmo.
    ArchivosDeSalida archivos(kTitulo);
    QIODevice *archivo = archivos.Abro(Nombre(p));
    if (!archivo || archivo->write(registros) != registros.size() || !archivos.Confirmo())
        return false;
    resultado.resumen.Agrego(Nombre(p), QStringLiteral("R.G. 1547/03 A.F.I.P."), cuenta);
    return true;
}

} // namespace SoporteRG1547
