/*
 * Writes the fixed-width tax files of supplier vouchers and withholdings that national and
 * provincial agencies take, with a control listing and a summary of the files made.
 * GeneroSoporteMagnetico runs one Corrida, whose Genero picks a generator by the kind asked for
 * and then confirms the run's files together or discards them. A generator opens its files, starts
 * the listing and hands recorro a query and a row handler; the handler derives the values, writes
 * them through grabo against a record table and adds a listing line. A handler returns true for a
 * row it skips and false to stop the whole run. The record tables at the end fix each position,
 * and their fields pair one by one, in order, with the values the generators pass.
 */
#include "SoporteProveedores.h"

#include "ApoyoRutinas.h"
#include "ArchivoSoporte.h"
#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "ControlSoporte.h"
#include "ControlSoporteProveedores.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cmath>
#include <functional>
#include <optional>

namespace SoporteProveedores {

namespace {

using namespace RegistroFijo;
using RutinasGenerales::RedondeoDecimales;
using RutinasPemrin::LeoFuncionTablas;

// Fills the constant at position 27 of the IVACPR detail. A constant is as wide as its text, so
// these 17 zeros must reach exactly up to the next field at 44.
const QString kZeros17(17, QLatin1Char('0'));
// Fills the constant at position 115 of the IVACPR detail, 18 wide, up to the field at 133.
const QString kZeros18(18, QLatin1Char('0'));

// The gross-income withholding files of each jurisdiction, and their descriptions.
const QHash<QString, std::vector<std::pair<QString, QString>>> kRetenciones{
    {QStringLiteral("BA"),
     {{QStringLiteral("ARIBR1R10.TXT"),
       QStringLiteral("Retenciones de Ingresos Brutos Pcia. Bs.As. (ARIB V1.0 R10)")},
      {QStringLiteral("ARBancosV1R8.TXT"),
       QStringLiteral("Retenciones de Ingresos Brutos Pcia. Bs.As. (ARBancos V1.0 R8)")}}},
    {QStringLiteral("CF"),
     {{QStringLiteral("ARCIBA10.TXT"),
       QStringLiteral("Retenciones de Ingresos Brutos Capital Federal (A.R.Ci.B.A. V1.0 R0)")}}},
    {QStringLiteral("ME"),
     {{QStringLiteral("SIREPE.TXT"),
       QStringLiteral("Retenciones de Ingresos Brutos Pcia. Mendoza (SIREPE)")}}},
    {QStringLiteral("SF"),
     {{QStringLiteral("SIPRIBR2.TXT"),
       QStringLiteral("Retenciones de Ingresos Brutos Pcia. Santa Fe (SIPRIB)")}}},
    {QStringLiteral("CB"),
     {{QStringLiteral("ARPPROV.TXT"),
       QStringLiteral("Retenciones de IIBB Cordoba Padrón Retenidos (ARP V2.0 R2)")},
      {QStringLiteral("ARPRETEN.TXT"),
       QStringLiteral("Retenciones de IIBB Cordoba (ARP V2.0 R2)")}}},
    {QStringLiteral("SL"),
     {{QStringLiteral("AGRPROV.TXT"),
       QStringLiteral("Retenciones de IIBB San Luis Padrón Retenidos (V1.2)")},
      {QStringLiteral("AGRRETEN.TXT"), QStringLiteral("Retenciones de IIBB San Luis (V1.2)")}}},
    {QStringLiteral("CO"),
     {{QStringLiteral("CORRRET.TXT"),
       QStringLiteral("Retenciones de Ingresos Brutos Pcia. Corrientes (Rentas V.1.0.0.4)")}}}};

// The gross-income perception file of each jurisdiction that takes one, and its description.
const QHash<QString, std::pair<QString, QString>> kPercepciones{
    {QStringLiteral("CF"),
     {QStringLiteral("SICOLPER.TXT"),
      QStringLiteral("Percepción Ingresos Brutos Capital Federal (SICOL V1.0 R32)")}},
    {QStringLiteral("SF"),
     {QStringLiteral("IBSTP3.TXT"),
      QStringLiteral("Percepción Ingresos Brutos Pcia. Santa Fe (IBST V3.0 R28)")}},
    {QStringLiteral("BA"),
     {QStringLiteral("IBMenP2.TXT"),
      QStringLiteral("Percepción de Ingresos Brutos Bs.As. (IBMensual V2.0 R14)")}}};

// Two decimals whatever the amounts' own setting, for rates, the adjusted VAT and the national
// files' total. Other totals go through ApoyoRutinas::RedondeoML, so exchanging one for the other
// can change a sum.
double redondeo2(double valor)
{
    return RedondeoDecimales(valor, 2);
}

using ColumnasControl::FechaListado;
using ColumnasControl::Importe;
using ColumnasControl::NumeroCorto;

// One supplier voucher of the purchase files, with the values its records derive from it.
struct Comprobante
{
    // Cut and padded to 7 by leo, so that the listing's first column keeps its width.
    QString proveedor; // 7
    QString nroInterno;
    QString codigo;
    QString letra;
    // Padded with zeros on the left by Numero12, which does not cut a longer number.
    QString numero; // 12
    QString nombre; // by the occasional-supplier rule
    QString identificador;
    QDate emision;
    QDate contable;
    QString moneda;
    double cotizacion = 0;
    double total = 0;
    double gravado = 0;
    double noGravado = 0;
    double iva = 0;
    double ivaNoInscripto = 0;
    double percepcionIva = 0;
    double percepcionAduana = 0;
    // The voucher's own total of these perceptions, used by IVACPR.DAT; the provincial perception
    // files use the amount of the joined row below instead.
    double percepcionIIBB = 0;
    // A gross-income perception row of the voucher (the perception files' query only).
    double percepcion = 0;
    // A percentage: 3 stands for 3 %, so it is divided by 100 before the base is worked back from
    // it.
    double alicuota = 0;
    // The stored sign, used as a multiplier when signed amounts are written or summed. The
    // perception queries and the Santa Fe file take 1 as the mark of an invoice or debit note.
    int signo = 0;
    QString ingresosBrutos; // the supplier's gross-income number
    // A fixed-position text that the methods below read by column. A code with no row leaves it
    // empty, and then the voucher is neither in the VAT book nor of account, so it is skipped
    // without being counted as left out.
    QString funcion;        // the voucher code's row
    QString codigoCuit;     // the supplier's identification type
    QString categoriaIva;   // the supplier's tax category

    // The branch is the first 4 characters of the internal number, not of the supplier's own
    // voucher number.
    QString sucursal() const { return nroInterno.left(4); }
    // The tax identifier as stored, dashes and all, as the provincial files take it.
    QString identificador13() const { return identificador.left(13); }
    // Characters 16 and 17 of the row, since mid counts from 0. The code tells apart OP, DP (debit
    // note) and CP (credit note); other values fall into the default branch of each choice.
    QString clase() const { return funcion.mid(15, 2); }
    // Character 26 of the row; anything but "S", a blank or a short row included, keeps the
    // voucher out of the book.
    bool enLibroIva() const { return funcion.mid(25, 1) == QLatin1String("S"); }
    // Character 60 of the row: any mark but a blank means that the voucher moves the supplier's
    // account. The same character is "-" for a code that subtracts, which nacionales uses to sign
    // its total.
    bool cuenta() const { return !funcion.mid(59, 1).trimmed().isEmpty(); }
    // Only what an account voucher of the VAT book reports, payment orders left out.
    bool deLibroIva() const { return enLibroIva() && clase() != QLatin1String("OP") && cuenta(); }
    // One the VAT book would report but for its code's mark.
    bool fueraDelLibro() const
    {
        // Feeds the count of left-out vouchers that the summary receives beside the written ones.
        // It is the exact complement of deLibroIva for the book's mark only; payment orders and
        // vouchers without an account mark fall in neither.
        return !enLibroIva() && clase() != QLatin1String("OP") && cuenta();
    }
    // A negative VAT of non-registered buyers reduces the VAT and then counts as none.
    double ivaAjustado() const
    {
        // With a VAT of 210.00 and a non-registered VAT of -10.50 this gives 199.50. A positive
        // non-registered VAT leaves the VAT as it is, because it is reported in its own column.
        return ivaNoInscripto < 0 ? redondeo2(iva - std::abs(ivaNoInscripto)) : iva;
    }
    // Goes with ivaAjustado: a negative amount has already been taken off the VAT there, so
    // reporting it here as well would count it twice.
    double ivaNoInscriptoAjustado() const { return ivaNoInscripto < 0 ? 0 : ivaNoInscripto; }
};

// A column that the query does not give reads as empty: each file's query gives what it uses.
Comprobante leo(const Recordset &rst)
{
    Comprobante c;
    const auto texto = [&](const char *columna) { return rst.Texto(QString::fromLatin1(columna)); };
    const auto importe = [&](const char *columna) {
        return rst.Fields(QString::fromLatin1(columna)).toDouble();
    };
    // Cut first and padded afterwards, since leftJustified alone would leave a longer code longer
    // than 7.
    c.proveedor = texto("PROVEEDOR").left(7).leftJustified(7, QLatin1Char(' '));
    c.nroInterno = texto("NROINTERNO");
    c.codigo = texto("CODIGO");
    c.letra = texto("LETRA");
    c.numero = Numero12(texto("NROREAL"));
    // An occasional supplier's voucher carries its own name and identifier.
    const bool ocasional = c.proveedor.startsWith(QLatin1String("99"));
    // RAZSOCIAL belongs to the voucher and RAZONSOC to the supplier's master record. The padding
    // to 40 does not cut a longer name, so each listing takes its own left part.
    c.nombre = (ocasional ? texto("RAZSOCIAL") : texto("RAZONSOC")).leftJustified(40);
    // CUIT is the voucher's own column, while the master's is selected under the alias CUITCLI.
    // Without the alias two columns would answer to one name and the choice made here would be
    // lost.
    c.identificador = (ocasional ? texto("CUIT") : texto("CUITCLI")).leftJustified(15);
    c.emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
    c.contable = rst.Fields(QStringLiteral("FECCONTAB")).toDate();
    c.moneda = texto("MONEDAORIG");
    c.cotizacion = importe("COTIZACION");
    c.total = importe("TOTALML");
    c.gravado = importe("GRAVT1ML");
    c.noGravado = importe("NOGRAVT1ML");
    c.iva = importe("IVAT1ML");
    c.ivaNoInscripto = importe("IVANOIT1ML");
    c.percepcionIva = importe("PERCIVAML");
    c.percepcionAduana = importe("PERCADUML");
    c.percepcionIIBB = importe("PERCIBML");
    c.percepcion = importe("IMPORTEML");
    c.alicuota = importe("ALICUOTA");
    c.signo = rst.Fields(QStringLiteral("SIGNO")).toInt();
    c.ingresosBrutos = texto("IGRBRT");
    c.funcion = texto("FUNCION");
    // Trimmed because it closes the key of a coded row, where stray blanks would make another key;
    // the tax category below is trimmed for the same reason.
    c.codigoCuit = texto("CODIGOCUIT").trimmed();
    c.categoriaIva = texto("IMPUESTO").trimmed();
    return c;
}

QString tipoDocumentoDe(const Comprobante &c)
{
    // The type is character 21 of the SI211 row. A missing row gives an empty character, which
    // TipoDocumento turns into "80".
    return TipoDocumento(LeoFuncionTablas(QStringLiteral("SI211") + c.codigoCuit).mid(20, 1));
}

QString condicionIvaDe(const Comprobante &c)
{
    // The condition is in characters 16 and 17 of the supplier category's row.
    const QString condicion =
        LeoFuncionTablas(QStringLiteral("SI021P") + c.categoriaIva).mid(15, 2).trimmed();
    // A category without a row, or with a blank condition, is treated as condition "01", so
    // callers never receive an empty one.
    return condicion.isEmpty() ? QStringLiteral("01") : condicion;
}

// The columns of a supplier voucher, the voucher code's row among them.
QString columnasComprobante()
{
    // The nested select brings the row of key 'SI121' plus the voucher's code along with each
    // voucher, so that no other statement is needed for it while the rows are walked. The text
    // ends at the column list: what is appended must go on with more columns or with FROM.
    return QStringLiteral(
               "SELECT PROVEEDO.RAZONSOC, PROVEEDO.CUIT AS CUITCLI, PROVEEDO.CODIGOCUIT, "
               "PROVEEDO.IMPUESTO, PROVEEDO.IGRBRT, CTAPROCOMP.PROVEEDOR, "
               "CTAPROCOMP.NROINTERNO, CTAPROCOMP.CODIGO, CTAPROCOMP.FECEMISION, "
               "CTAPROCOMP.FECCONTAB, CTAPROCOMP.NROREAL, CTAPROCOMP.MONEDAORIG, "
               "CTAPROCOMP.LETRA, CTAPROCOMP.COTIZACION, CTAPROCOMP.RAZSOCIAL, CTAPROCOMP.CUIT, "
               "CTAPROCOMP.SIGNO, CTAPROCOMP.TOTALML, CTAPROCOMP.GRAVT1ML, "
               "CTAPROCOMP.NOGRAVT1ML, CTAPROCOMP.IVAT1ML, CTAPROCOMP.IVANOIT1ML, "
               "CTAPROCOMP.PERCADUML, CTAPROCOMP.PERCIBML, CTAPROCOMP.PERCIVAML, "
               "CTAPROCOMP.IMPINTML, (SELECT TABLAS.FUNCION FROM TABLAS WHERE TABLAS.CLAVE = ") +
           RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                          QStringLiteral("CTAPROCOMP.CODIGO")) +
           QStringLiteral(") AS FUNCION");
}

// The vouchers of the accounting-date range, annulled ones left out.
const QString kDelRango = QStringLiteral(
    " FROM CTAPROCOMP INNER JOIN PROVEEDO ON CTAPROCOMP.PROVEEDOR = PROVEEDO.NUMERO WHERE "
    "CTAPROCOMP.FECCONTAB >= ? AND CTAPROCOMP.FECCONTAB <= ? AND CTAPROCOMP.FECANULACION IS "
    "NULL");
// The voucher's key closes every order, so that equal vouchers come in one order on any engine.
const QString kClave =
    QStringLiteral(", CTAPROCOMP.PROVEEDOR, CTAPROCOMP.NROINTERNO, CTAPROCOMP.CODIGO");

QString consultaComprobantes()
{
    // kDelRango opens with FROM and leaves its WHERE unfinished, so the pieces only join in this
    // order. The two marks in it take the start and end dates, which recorro binds first.
    return columnasComprobante() + kDelRango +
           QStringLiteral(" ORDER BY CTAPROCOMP.FECCONTAB, CTAPROCOMP.CODIGO, CTAPROCOMP.LETRA, "
                          "CTAPROCOMP.NROREAL") +
           kClave;
}

// The VAT perceptions suppliers charged on invoices and debit notes.
QString consultaPercepcionesIva()
{
    // The conditions are added to the open WHERE of kDelRango and hold no marks of their own, so
    // the two dates remain the only bound values.
    return columnasComprobante() + kDelRango +
           QStringLiteral(" AND CTAPROCOMP.PERCIVAML > 0 AND CTAPROCOMP.SIGNO = 1 ORDER BY "
                          "CTAPROCOMP.FECCONTAB, CTAPROCOMP.LETRA, CTAPROCOMP.NROREAL") +
           kClave;
}

// The gross-income perceptions of one jurisdiction, one row per voucher that carries one.
QString consultaPercepcionesIIBB()
{
    // It cannot use kDelRango, because two more columns go before FROM and a third table is
    // joined. The marks are, in order, the start date, the end date and the jurisdiction; recorro
    // binds the dates first and the jurisdiction after them.
    return columnasComprobante() +
           QStringLiteral(
               ", CTAPROPERCEP.IMPORTEML, CTAPROPERCEP.ALICUOTA FROM CTAPROCOMP INNER JOIN "
               "PROVEEDO ON CTAPROCOMP.PROVEEDOR = PROVEEDO.NUMERO INNER JOIN CTAPROPERCEP ON "
               "CTAPROPERCEP.PROVEEDOR = CTAPROCOMP.PROVEEDOR AND CTAPROPERCEP.NROINTERNO = "
               "CTAPROCOMP.NROINTERNO AND CTAPROPERCEP.CODIGO = CTAPROCOMP.CODIGO WHERE "
               "CTAPROCOMP.FECCONTAB >= ? AND CTAPROCOMP.FECCONTAB <= ? AND "
               "CTAPROCOMP.FECANULACION IS NULL AND CTAPROPERCEP.JURISDICCION = ? AND "
               "CTAPROPERCEP.IMPORTEML <> 0 ORDER BY CTAPROCOMP.FECEMISION, CTAPROCOMP.CODIGO, "
               "CTAPROCOMP.LETRA, CTAPROCOMP.NROREAL") +
           kClave;
}

// One run: its files, written aside until the end, its counter and its summary.
class Corrida
{
public:
    // The request is kept by reference, so it has to outlive the run. The title goes to the output
    // files as well.
    explicit Corrida(const PedidoSoporteProveedores &pedido)
        : m_pedido(pedido), m_archivos(pedido.titulo)
    {
    }

    Resultado Genero();

private:
    // These return true only when every row and the totals were written; on false, Genero discards
    // what was written aside. Each calls listado once and hands its results to the summary as its
    // last step.
    bool ivacpr();
    bool ivacpr340();
    bool ivapv51();
    bool percepcionesIIBB();

    QIODevice *abro(const QString &nombre, bool agrego);
    bool seguridadSocial();
    bool nacionales();
    QString codigoMovimiento(const Recordset &rst) const;
    bool retencionesIIBB();
    // The writers of a single province's record receive the amounts already rounded and the
    // certificate already padded by retencionesIIBB, and leave counting to it. Only conPadron
    // counts for itself, because its two files grow at different rates.
    bool mendoza(QIODevice &archivo, const QString &nombre, const Recordset &rst, double retenido,
                 double base, const QString &certificado, qint32 anteriores);
    bool santaFe(QIODevice &archivo, const QString &nombre, const Recordset &rst, double retenido,
                 double base);
    bool corrientes(QIODevice &archivo, const QString &nombre, const Recordset &rst,
                    double retenido, double base, const QString &certificado);
    bool conPadron(const std::vector<QIODevice *> &archivos,
                   const std::vector<std::pair<QString, QString>> &nombres, const Recordset &rst,
                   double retenido, double base, const QString &certificado,
                   std::vector<qint32> &cuentas, QString &anterior);
    QString regimenIIBB(const Recordset &rst, int desde) const;

    bool recorro(const QString &consulta, const std::function<bool(const Recordset &)> &fila,
                 const QVariantList &otros = {});
    bool sigo();
    bool grabo(QIODevice &archivo, const QString &nombre, const Tabla &tabla,
               const std::vector<Valor> &valores);
    bool cabe(const QString &nombre, qint64 registros, qint64 maximo) const;
    // The control listing of the kind, under its column heading.
    ControlSoporteProveedores &listado(const QString &columnas);

    const PedidoSoporteProveedores &m_pedido;
    // Holds the files opened by abro until Genero confirms or discards them all, so a run that
    // stops midway does not deliver a part of them.
    ArchivosDeSalida m_archivos;
    ResumenArchivos m_resumen;
    // Empty until a generator names its columns. The reference that listado returns points into
    // it, so a second call in the same run would leave the first reference dangling.
    std::optional<ControlSoporteProveedores> m_listado;
};

Resultado Corrida::Genero()
{
    // A file of many rows of few suppliers asks for the same coded rows again and again: each
    // is read once a run.
    const RutinasPemrin::FilasTablasRetenidas filas(
        {QStringLiteral("SI211"), QStringLiteral("SI021P"), QStringLiteral("SI031"),
         QStringLiteral("SI531")});
    // The kind is compared without blanks here, and the generators that need it trim it again from
    // the request.
    const QString tipo = m_pedido.tipo.trimmed();
    bool hecho = false;
    if (tipo == QLatin1String("A"))
        hecho = ivacpr();
    else if (tipo == QLatin1String("F"))
        hecho = ivacpr340();
    else if (tipo == QLatin1String("H"))
        hecho = ivapv51();
    else if (tipo == QLatin1String("G") && (m_pedido.dato.trimmed() == QLatin1String("C") ||
                                            m_pedido.dato.trimmed() == QLatin1String("O")))
        hecho = nacionales();
    else if ((tipo == QLatin1String("I") || tipo == QLatin1String("Z")) &&
             QStringLiteral("COF").contains(m_pedido.dato.trimmed()) &&
             m_pedido.dato.trimmed().size() == 1)
        hecho = nacionales();
    else if (QStringLiteral("SNLDT").contains(tipo) && tipo.size() == 1)
        hecho = seguridadSocial();
    else if (tipo == QLatin1String("B") && kRetenciones.contains(m_pedido.jurisdiccion.trimmed()))
        hecho = retencionesIIBB();
    else if (tipo == QLatin1String("P") && kPercepciones.contains(m_pedido.jurisdiccion.trimmed()))
        hecho = percepcionesIIBB();
    else
        return {};
    // Confirmo is not reached when the generator failed, so an incomplete run is never confirmed.
    // A confirmation that fails is treated like a cancelled run.
    if (!hecho || !m_archivos.Confirmo()) {
        m_archivos.Descarto();
        return {Fin::Cancelado, {}};
    }
    // Done only after the files are confirmed, so that a discarded run leaves no parameters of its
    // summary behind.
    m_resumen.LlenoParametros();
    // The last value tells whether a listing exists and was printed; with no listing the optional
    // is empty and the result is false without touching it.
    return {Fin::Terminado, m_resumen, m_listado && m_listado->Impreso()};
}

ControlSoporteProveedores &Corrida::listado(const QString &columnas)
{
    // The listing is built in place in the run's optional, replacing one made before, and takes
    // its title data from the request.
    return m_listado.emplace(m_pedido, columnas);
}

QIODevice *Corrida::abro(const QString &nombre, bool agrego)
{
    // Returns null when the file could not be opened; callers stop on it, and Genero then discards
    // any file opened earlier in the run.
    return AbroArchivoSoporte(m_archivos, m_pedido.carpeta, nombre, agrego);
}

// The rows of the range in the query's order, each a step of the progress and a chance to
// cancel before it is handled; false when the run stops at a row. The rows are walked forward
// once, one kept at a time, so a file of a million rows needs no more memory than one of a
// hundred: a statement run meanwhile would fetch the rest of them ahead whole, so what the rows
// look up is read before the walk. The progress, when shown, counts the rows first.
bool Corrida::recorro(const QString &consulta, const std::function<bool(const Recordset &)> &fila,
                      const QVariantList &otros)
{
    // The dates are bound first in every query, followed by what the generator adds, such as the
    // jurisdiction or the kind. A new mark placed before the dates in a query would shift all the
    // values.
    const QVariantList valores = QVariantList{m_pedido.desde, m_pedido.hasta} + otros;
    // The count costs a second run of the query, so it is made only when somebody shows the
    // progress.
    if (m_pedido.inicioProgreso) {
        Recordset cuenta;
        // The whole query is wrapped as a derived table with the same bound values, so the count
        // covers just the rows the walk visits. Rows that a handler skips are in it too, because
        // each of them is also a step in sigo.
        RutinasBaseDatos::AbroRecordset(
            cuenta, QStringLiteral("SELECT COUNT(*) FROM (") + consulta + QStringLiteral(") FILAS"),
            valores, 3, 3, *ConexionGestion);
        if (ConexionGestion->Fallo())
            return false;
        m_pedido.inicioProgreso(cuenta.Eof() ? 0 : cuenta.Fields(0).toInt());
    }
    Recordset rst;
    // Asked for before the recordset is opened. From here on the rows can only be moved through
    // forward, so a handler must take all it needs from a row while it is the current one.
    rst.UnSoloRecorrido();
    RutinasBaseDatos::AbroRecordset(rst, consulta, valores, 0, 3, *ConexionGestion);
    if (ConexionGestion->Fallo())
        return false;
    // The cancel question comes before the row is handled, so a stopped run leaves no row half
    // written by the handler. False from the handler ends the walk at once.
    for (; !rst.Eof(); rst.MoveNext())
        if (!sigo() || !fila(rst))
            return false;
    // A read that failed midway (the session lost, say) ends the walk as its last row would: the
    // rows after it were never seen, so the files must not be finished as if whole. The failure
    // has been told by the read itself.
    return !rst.Fallo();
}

// The step of a row, and the user's chance to stop the run there: the window has asked its
// question, so a cancel it answers is one the user confirmed.
bool Corrida::sigo()
{
    // The step is counted before the events are processed, so the window can repaint with the new
    // figure.
    if (m_pedido.avanceProgreso)
        m_pedido.avanceProgreso();
    // Pending clicks are delivered here, and the cancel flag is read only afterwards, so a click
    // made during the previous row is seen now. Since window code runs in the middle of a walk, it
    // must not change the request that the run holds by reference.
    QCoreApplication::processEvents();
    return !m_pedido.pidioCancelar || !m_pedido.pidioCancelar();
}

// Builds one record from a table and its values and appends it to the file. The values pair with
// the table's fields by order, one for each; an empty one stands at a constant field or at a
// column that is to stay blank. It tells the user about a failure itself, so callers only pass the
// false on.
bool Corrida::grabo(QIODevice &archivo, const QString &nombre, const Tabla &tabla,
                    const std::vector<Valor> &valores)
{
    QString motivo;
    // No record comes back when a value does not suit its field, and the reason is shown with the
    // file's name. Nothing of such a record reaches the file.
    const std::optional<QByteArray> registro =
        ArmoRegistro(tabla, valores, Forma::Fijo, FinLinea::CRLF, &motivo);
    if (!registro) {
        Dialogos::MsgBox(QStringLiteral("El archivo ") + nombre +
                             QStringLiteral(" no admite el registro: ") + motivo,
                         Dialogos::Icono::Critico, m_pedido.titulo);
        return false;
    }
    // A count smaller than the record is a failure too, for instance on a full disk: a cut record
    // would shift every position after it in a fixed-width file.
    if (archivo.write(*registro) != registro->size()) {
        Dialogos::MsgBox(QStringLiteral("No se pudo grabar el archivo ") + nombre +
                             QStringLiteral(": ") + archivo.errorString(),
                         Dialogos::Icono::Critico, m_pedido.titulo);
        return false;
    }
    return true;
}

// Guards the files that carry a record count or sequence in a field of fixed width. With a field
// of 8 digits the limit is 99999999: that many records pass and one more stops the run with a
// message.
bool Corrida::cabe(const QString &nombre, qint64 registros, qint64 maximo) const
{
    if (registros <= maximo)
        return true;
    Dialogos::MsgBox(QStringLiteral("El archivo ") + nombre +
                         QStringLiteral(" supera los registros que admite su formato."),
                     Dialogos::Icono::Critico, m_pedido.titulo);
    return false;
}

// Writes the purchases of one branch as a header, one detail per voucher and a closing record with
// their number. The header waits for the first voucher that qualifies, so a period without any
// produces neither header nor closing record.
bool Corrida::ivacpr()
{
    const QString nombre = QStringLiteral("IVACPR.DAT");
    QIODevice *archivo = abro(nombre, true);
    if (!archivo)
        return false;
    const QString sucursal = m_pedido.sucursal.trimmed();
    const QString empresa = Cuit11(DatosGenerales.Cuit);
    ControlSoporteProveedores &control =
        listado(QStringLiteral("Fecha  TC Comprobante   Vendedor        CUIT/Doc.           Total  "
                               "     Gravado     Liquidado        Exento  Percepciones CM Cambio "
                               "CO"));
    qint32 registros = 0;
    qint32 fuera = 0;
    const bool leido = recorro(consultaComprobantes(), [&](const Recordset &rst) {
        const Comprobante c = leo(rst);
        // An exact match, with no value that means all branches, unlike ivapv51, where an empty
        // branch takes every one. Vouchers of other branches are not counted as left out.
        if (c.sucursal().trimmed() != sucursal)
            return true;
        // Only vouchers kept out by the VAT book's mark add to the count; payment orders and those
        // without an account mark pass silently.
        if (!c.deLibroIva()) {
            fuera += c.fueraDelLibro() ? 1 : 0;
            return true;
        }
        // Written inside the walk, just before the first detail, because only here is it known
        // that there is something to report. The counter is still 0 at this point and grows only
        // after the detail is written.
        if (registros == 0 && !grabo(*archivo, nombre, EncabezadoIvacpr(),
                                     {{},
                                      m_pedido.desde,
                                      m_pedido.hasta,
                                      empresa,
                                      DatosGenerales.NombreEmpresa,
                                      m_pedido.sucursal,
                                      {}}))
            return false;
        const double iva = c.ivaAjustado();
        // A foreign-currency voucher is coded as one, with or without its exchange rate.
        const QString moneda =
            c.moneda.startsWith(QLatin1Char('E')) ? QStringLiteral("02") : QStringLiteral("01");
        const QString tipo =
            RutinasDorsel::TraduzcoComprobanteAfip({}, c.clase(), c.letra, {}, QStringLiteral("N"));
        // The three perceptions are added with their signs, then rounded, and the sign is dropped
        // last: 10.10, 0 and 5.05 give 15.15. Taking each absolute value first would give another
        // sum when the signs differ.
        const double percepciones =
            std::abs(redondeo2(c.percepcionIva + c.percepcionAduana + c.percepcionIIBB));
        // A voucher without a taxed amount is marked as exempt, whatever its non-taxed amount.
        const QString exento = c.gravado == 0 ? QStringLiteral("E") : QStringLiteral(" ");
        // Amounts go in without their sign. The rate is cut to its last 4 digits by the remainder
        // because its column is 4 wide: a VAT of 21 on 100 gives 2100, and a taxed amount of 0
        // gives 0.
        if (!grabo(*archivo, nombre, DetalleIvacpr(),
                   {{},
                    c.emision,
                    tipo,
                    c.numero,
                    {},
                    {},
                    c.nombre,
                    tipoDocumentoDe(c),
                    Cuit11(c.identificador),
                    std::abs(c.total),
                    {},
                    std::abs(c.gravado),
                    AlicuotaCentesimos(iva, c.gravado) % 10000,
                    std::abs(iva),
                    std::abs(c.noGravado),
                    percepciones,
                    moneda,
                    std::abs(c.cotizacion),
                    {},
                    exento,
                    {}}))
            return false;
        // The counter grows here, once the detail is in the file. The limit comes from the count
        // column of the closing record, at position 12, so the run stops before that column would
        // overflow; only then is the listing line added.
        return cabe(nombre, ++registros, RegistrosQueCaben(CierreIvacpr(), 12)) &&
               control.Linea(c.emision.toString(QStringLiteral("yyMMdd")) + QLatin1Char(' ') +
                             tipo + QLatin1Char(' ') + NumeroCorto(c.numero) + QLatin1Char(' ') +
                             c.nombre.left(15) + QLatin1Char(' ') + Cuit11(c.identificador) +
                             Importe(std::abs(c.total), 14, 2) +
                             Importe(std::abs(c.gravado), 14, 2) + Importe(std::abs(iva), 14, 2) +
                             Importe(std::abs(c.noGravado), 14, 2) + Importe(percepciones, 14, 2) +
                             QLatin1Char(' ') + moneda + Importe(std::abs(c.cotizacion), 7, 4) +
                             QLatin1Char(' ') + exento);
    });
    if (!leido)
        return false;
    // The closing record carries the number of details, so it can only be written after the walk.
    // The header and the closing record itself are not part of that number.
    if (registros != 0 && !grabo(*archivo, nombre, CierreIvacpr(),
                                 {{}, m_pedido.desde, m_pedido.hasta, qint64(registros), {}}))
        return false;
    m_resumen.Agrego(nombre, QStringLiteral("I.V.A. Compras"), registros, fuera);
    return true;
}

// Builds the text that describes the layout of IVACPR.340. It always has 45 lines: 7 at the top,
// 22 voucher types and 16 of notes. ivacpr340 hands that 45 to the summary as a plain number, so a
// line added or removed here must be changed there too.
QByteArray especificaciones(const QDateTime &momento, qint32 registros)
{
    QStringList lineas{QStringLiteral("Especificaciones del archivo IVACPR.340"),
                       QStringLiteral("---------------------------------------"),
                       QString(),
                       QStringLiteral("Fecha y Hora de creacion       : ") +
                           momento.toString(QStringLiteral("dd/MM/yyyy hh:mm")),
                       QStringLiteral("Cantidad de registros generados:  ") +
                           QString::number(registros) + QLatin1Char(' '),
                       QString(),
                       QStringLiteral("TIPO COMPROBANTE: Los valores posibles son:")};
    for (const char *tipo : {"FA Factura A",
                             "FB Factura B",
                             "FC Factura C",
                             "FM Factura M",
                             "FE Factura E (Importacion)",
                             "FZ Factura Z (Zona Franca)",
                             "RA Recibo A",
                             "RB Recibo B",
                             "RC Recibo C",
                             "RM Recibo M",
                             "CA Nota de Credito A",
                             "CB Nota de Credito B",
                             "CC Nota de Credito C",
                             "CM Nota de Credito M",
                             "CE Nota de Credito E (Importacion)",
                             "CZ Nota de Credito Z (Zona Franca)",
                             "CA Nota de Debito A",
                             "CB Nota de Debito B",
                             "CC Nota de Debito C",
                             "CM Nota de Debito M",
                             "CE Nota de Debito E (Importacion)",
                             "CZ Nota de Debito Z (Zona Franca)"})
        lineas << QString(18, QLatin1Char(' ')) + QString::fromLatin1(tipo);
    const QString sangria(13, QLatin1Char(' '));
    const QString enBlanco = sangria + QStringLiteral("Este campo siempre va informado en blanco.");
    lineas << QString() << QStringLiteral("ALICUOTA IVA:")
           << sangria + QStringLiteral("Este campo siempre va informado con valor cero debido")
           << sangria + QStringLiteral("a que en el campo IMPORTE GRAVADO se incluyen importes")
           << sangria + QStringLiteral("gravados de diferentes alicuotas de IVA.") << QString()
           << QStringLiteral("CANTIDAD DE REGISTROS:")
           << sangria + QStringLiteral("Este campo siempre va informado con valor cero.")
           << QString() << QStringLiteral("CODIGO SEGUN PLAN DE CUENTAS:") << enBlanco << QString()
           << QStringLiteral("CUENTA:") << enBlanco << QString() << QString(68, QLatin1Char('='));
    QByteArray texto;
    // Latin-1 with a carriage return and line feed on every line, the last one included.
    for (const QString &linea : lineas)
        texto += linea.toLatin1() + "\r\n";
    return texto;
}

// Writes the purchases of all branches together, with the requested period repeated in every
// record, and a second file that describes the first. Unlike IVACPR.DAT it has neither header nor
// closing record.
bool Corrida::ivacpr340()
{
    const QString nombre = QStringLiteral("IVACPR.340");
    const QString descripcion = QStringLiteral("IVACPR.TXT");
    QIODevice *archivo = abro(nombre, false);
    // The second file is tried only if the first one opened, so the single check below covers
    // both.
    QIODevice *especificacion = archivo ? abro(descripcion, false) : nullptr;
    if (!especificacion)
        return false;
    const QString empresa = Cuit11(DatosGenerales.Cuit);
    ControlSoporteProveedores &control =
        listado(QStringLiteral("Fecha  TC Comprobante   Proveedor       CUIT/Doc.           Total "
                               "      Gravado    No Gravado  Liquidado R.I. O.P.Exentas   "
                               "Percepcion"));
    qint32 registros = 0;
    qint32 fuera = 0;
    const bool leido = recorro(consultaComprobantes(), [&](const Recordset &rst) {
        const Comprobante c = leo(rst);
        // Vouchers of branch 8888 are passed over before the book's test, so they do not appear in
        // the count of left-out vouchers either.
        if (c.sucursal() == QLatin1String("8888"))
            return true;
        if (!c.deLibroIva()) {
            fuera += c.fueraDelLibro() ? 1 : 0;
            return true;
        }
        // An exempt supplier's non-taxed amount is reported as exempt.
        const bool exento = condicionIvaDe(c) == QLatin1String("04");
        // The non-taxed amount goes into one of two columns, never both: 500 of an exempt supplier
        // gives 0 here and 500 as exempt, and of any other supplier 500 here and 0 there.
        const double noGravado = exento ? 0.0 : std::abs(c.noGravado);
        const double exentas = exento ? std::abs(c.noGravado) : 0.0;
        // The class contributes only its first character, so CP becomes C, and the voucher's
        // letter follows in its own column. The rate has no value, since the table holds it as a
        // constant 0000.
        if (!grabo(*archivo, nombre, RegistroIvacpr340(),
                   {c.emision,
                    c.clase().left(1),
                    c.letra,
                    c.numero,
                    c.nombre,
                    Cuit11(c.identificador),
                    std::abs(c.total),
                    noGravado,
                    std::abs(c.gravado),
                    {},
                    std::abs(c.ivaAjustado()),
                    std::abs(c.ivaNoInscriptoAjustado()),
                    exentas,
                    std::abs(c.percepcionIva),
                    m_pedido.desde,
                    m_pedido.hasta,
                    {},
                    empresa,
                    {}}))
            return false;
        ++registros;
        return control.Linea(
            c.emision.toString(QStringLiteral("ddMMyy")) + QLatin1Char(' ') + c.clase().left(1) +
            c.letra + QLatin1Char(' ') + NumeroCorto(c.numero) + QLatin1Char(' ') +
            c.nombre.left(15) + QLatin1Char(' ') + Cuit11(c.identificador) +
            Importe(std::abs(c.total), 14, 2) + Importe(std::abs(c.gravado), 14, 2) +
            Importe(noGravado, 14, 2) + Importe(std::abs(c.ivaAjustado()), 14, 2) +
            Importe(exentas, 14, 2) + Importe(std::abs(c.percepcionIva), 13, 2));
    });
    if (!leido)
        return false;
    // Built after the walk because it states how many records were written.
    const QByteArray texto = especificaciones(m_pedido.momento, registros);
    if (especificacion->write(texto) != texto.size())
        return false;
    m_resumen.Agrego(nombre, QStringLiteral("AFIP Auditoria Fiscal de Sistemas"), registros, fuera);
    // 45 is the number of lines that especificaciones builds, not a count of vouchers.
    m_resumen.Agrego(descripcion, QStringLiteral("Especificaciones del archivo IVACPR.340"), 45);
    return true;
}

// Writes one record per voucher with a VAT perception, under the regime code of the request. The
// query has already left out credit notes and vouchers without a positive perception, so the
// amounts need no sign here.
bool Corrida::ivapv51()
{
    const QString nombre = QStringLiteral("IVAPV51.TXT");
    QIODevice *archivo = abro(nombre, false);
    if (!archivo)
        return false;
    const QString sucursal = m_pedido.sucursal.trimmed();
    ControlSoporteProveedores &control =
        listado(QStringLiteral("C.U.I.T.        Razon Social                     Fecha    "
                               "Comprobante            Importe"));
    qint32 registros = 0;
    double total = 0;
    const bool leido = recorro(consultaPercepcionesIva(), [&](const Recordset &rst) {
        const Comprobante c = leo(rst);
        // An empty branch in the request takes every branch but 8888; a given one must match
        // exactly.
        if (c.sucursal() == QLatin1String("8888") ||
            (!sucursal.isEmpty() && c.sucursal().trimmed() != sucursal))
            return true;
        // Perceived in the month it was issued, the voucher is dated by its issue; else by its
        // accounting date.
        const QDate fecha = c.contable.month() == c.emision.month() ? c.emision : c.contable;
        if (!grabo(*archivo, nombre, RegistroIvapv51(),
                   {m_pedido.codigo,
                    {},
                    Cuit11(c.identificador),
                    fecha,
                    {},
                    c.numero,
                    c.percepcionIva}))
            return false;
        ++registros;
        // Rounded at every step, so the total is the sum of rounded amounts and does not gather
        // binary fractions over many rows.
        total = ApoyoRutinas::RedondeoML(total + c.percepcionIva);
        return control.Linea(c.identificador.left(15) + QLatin1Char(' ') + c.nombre.left(30) +
                             QLatin1Char(' ') + FechaListado(fecha) + QLatin1Char(' ') +
                             NumeroCorto(c.numero) + QLatin1Char(' ') +
                             Importe(c.percepcionIva, 16));
    });
    // The totals close the listing, and if they fail the whole run is cancelled although the file
    // itself is complete.
    if (!leido || !control.Totales(registros, 72, {total}, DatosGenerales.DecimalImporte))
        return false;
    m_resumen.Agrego(nombre, QStringLiteral("Percepción de I.V.A. (I.V.A. V5.2 R1)"), registros);
    return true;
}

// Writes the gross-income perceptions of one jurisdiction. Genero has already checked that
// kPercepciones has it, and the three jurisdictions share the walk, the totals and the listing;
// only the record differs, with Buenos Aires as the last branch. A jurisdiction added to the table
// would fall into that branch unless it gets its own.
bool Corrida::percepcionesIIBB()
{
    const QString jurisdiccion = m_pedido.jurisdiccion.trimmed();
    const QString nombre = kPercepciones.value(jurisdiccion).first;
    QIODevice *archivo = abro(nombre, false);
    if (!archivo)
        return false;
    // Only Capital reports the base of each perception, so only its listing gets the extra column
    // and the second total.
    const bool capital = jurisdiccion == QLatin1String("CF");
    const QString columnas =
        QStringLiteral("Proveedor                                         Nro.C.U.I.T.       "
                       "Fecha     Comprobante         Percepcion");
    ControlSoporteProveedores &control =
        listado(capital ? columnas + QStringLiteral("  Base de Calculo") : columnas);
    qint32 registros = 0;
    qint32 fuera = 0;
    double percibido = 0;
    double bases = 0;
    const bool leido = recorro(
        consultaPercepcionesIIBB(),
        [&](const Recordset &rst) {
            // The order of the tests below decides the count: a voucher without an account mark,
            // or a Santa Fe credit note, is passed over silently before the VAT book's mark is
            // looked at.
            const Comprobante c = leo(rst);
            // The Santa Fe file takes invoices and debit notes only.
            if (!c.cuenta() || (jurisdiccion == QLatin1String("SF") && c.signo != 1))
                return true;
            // Of account but outside the VAT book: not written, though counted for the summary.
            if (!c.enLibroIva()) {
                ++fuera;
                return true;
            }
            // Debit and credit notes have their own letter, and every other class, receipts
            // included, is reported as an invoice.
            const QString tipo = c.clase() == QLatin1String("DP")   ? QStringLiteral("D")
                                 : c.clase() == QLatin1String("CP") ? QStringLiteral("C")
                                                                    : QStringLiteral("F");
            // A perception of rate 0 is taken on the voucher's taxed and non-taxed amounts.
            const double base = ApoyoRutinas::RedondeoML(
                c.alicuota == 0 ? c.gravado + c.noGravado : c.percepcion / (c.alicuota / 100));
            // The base above is worked back from the rate: a perception of 30 at 3 % gives 30 /
            // 0.03 = 1000. It is computed for all the jurisdictions but written only for Capital.
            bool escrito = false;
            if (capital) {
                // The Capital record takes a gross-income number of exactly 6 digits; one of any
                // other length, none included, is replaced by six zeros. The perception goes in as
                // stored, and the type letter beside it tells a credit note.
                const QString digitos =
                    RutinasGenerales::DejoSoloDigitos(c.ingresosBrutos, QString());
                escrito = grabo(*archivo, nombre, RegistroSicolper(),
                                {c.identificador13(),
                                 digitos.size() == 6 ? digitos : QStringLiteral("000000"),
                                 c.emision, tipo, c.letra, c.numero, c.percepcion, base});
            } else if (jurisdiccion == QLatin1String("SF")) {
                // The sign is always 1 here, because other vouchers were passed over above. The
                // empty values leave the blank columns and the constant of zeros to the table.
                escrito = grabo(*archivo, nombre, RegistroIbstp3(),
                                {c.identificador13(),
                                 {},
                                 c.emision,
                                 tipo,
                                 c.letra,
                                 c.numero,
                                 c.percepcion * c.signo,
                                 {},
                                 {},
                                 {}});
            } else {
                // The amount carries the voucher's sign, so a credit note with sign -1 is written
                // as a negative perception.
                escrito = grabo(*archivo, nombre, RegistroIbmenp2(),
                                {c.identificador13(), c.emision, tipo, c.letra, c.numero,
                                 c.percepcion * c.signo});
            }
            if (!escrito)
                return false;
            ++registros;
            // Signed for every jurisdiction, so the listing's total is net of credit notes:
            // perceptions of 30 and 10, the second of a credit note with sign -1, add up to 20.
            percibido = ApoyoRutinas::RedondeoML(percibido + c.percepcion * c.signo);
            bases = ApoyoRutinas::RedondeoML(bases + base * c.signo);
            return control.Linea(
                c.proveedor + QLatin1Char(' ') +
                rst.Texto(QStringLiteral("RAZONSOC")).leftJustified(40, QLatin1Char(' '), true) +
                QStringLiteral("  ") + c.identificador.left(15) + QStringLiteral("  ") +
                FechaListado(c.emision) + QStringLiteral("  ") + c.letra + QLatin1Char(' ') +
                NumeroCorto(c.numero) + Importe(c.percepcion * c.signo, 15) +
                (capital ? Importe(base * c.signo, 16) : QString()));
        },
        {jurisdiccion});
    // The number of totals must follow the heading: perception and base for Capital, perception
    // alone for the others.
    if (!leido || !control.Totales(registros, 93,
                                   capital ? std::vector<double>{percibido, bases}
                                           : std::vector<double>{percibido},
                                   DatosGenerales.DecimalImporte))
        return false;
    m_resumen.Agrego(nombre, kPercepciones.value(jurisdiccion).second, registros, fuera);
    return true;
}

// The withholdings of one social-security regime, one row per date, certificate and supplier; a
// construction withholding belongs to the member of the joint venture, not to the venture.
QString consultaSeguridadSocial(const QString &tipo)
{
    // The kind is used twice: here it chooses the column that joins the supplier, and as the third
    // bound value it filters the rows. Amounts of the same date, certificate and supplier are
    // added together, so a certificate made of several rows gives a single record.
    return QStringLiteral("SELECT PROVEEDO.NUMERO, PROVEEDO.RAZONSOC, PROVEEDO.CUIT, "
                          "RETENCIO.FECRETEN, RETENCIO.CARTA, SUM(RETENCIO.IMPRETEN) AS RETEN FROM "
                          "RETENCIO INNER JOIN PROVEEDO ON PROVEEDO.NUMERO = ") +
           (tipo == QLatin1String("S") ? QStringLiteral("RETENCIO.INTEGRANTE")
                                       : QStringLiteral("RETENCIO.PROVEEDOR")) +
           QStringLiteral(" WHERE RETENCIO.FECRETEN >= ? AND RETENCIO.FECRETEN <= ? AND "
                          "RETENCIO.TIPO = ? AND RETENCIO.FECANULACION IS NULL GROUP BY "
                          "RETENCIO.FECRETEN, RETENCIO.CARTA, PROVEEDO.NUMERO, PROVEEDO.CUIT, "
                          "PROVEEDO.RAZONSOC ORDER BY RETENCIO.FECRETEN, RETENCIO.CARTA, "
                          "PROVEEDO.NUMERO, PROVEEDO.CUIT, PROVEEDO.RAZONSOC");
}

// The listing of the withholdings made to suppliers, social-security and gross-income alike.
const QString kColumnasRetenciones =
    QStringLiteral("Provdor Razon Social                                Fecha     CUIT          "
                   "Certificado   Importe Retenido");

// A withholding's listing line: its supplier, date, identifier column (as the kind gives it),
// certificate and amount.
QString lineaRetencion(const Recordset &rst, const QString &identificador,
                       const QString &certificado, double retenido)
{
    // The identifier comes already padded because the kinds differ in how they show it, but each
    // passes 16 characters so that the certificate starts at the same column.
    return rst.Texto(QStringLiteral("NUMERO")).leftJustified(7, QLatin1Char(' '), true) +
           QLatin1Char(' ') +
           rst.Texto(QStringLiteral("RAZONSOC")).leftJustified(40, QLatin1Char(' '), true) +
           QLatin1Char(' ') + FechaListado(rst.Fields(QStringLiteral("FECRETEN")).toDate()) +
           QLatin1Char(' ') + identificador +
           RutinasDorsel::FormateoNumeroComprobante(certificado, DatosGenerales.PAIS) +
           Importe(retenido, 16);
}

// Writes the same withholdings into two files that differ only in the width of some columns. Each
// row goes to both or the run stops, so one counter serves the two.
bool Corrida::seguridadSocial()
{
    const QString v31 = QStringLiteral("RETENV31.DAT");
    const QString v43 = QStringLiteral("RETENV43.DAT");
    QIODevice *archivo31 = abro(v31, true);
    QIODevice *archivo43 = archivo31 ? abro(v43, true) : nullptr;
    if (!archivo43)
        return false;
    const QString tipo = m_pedido.tipo.trimmed();
    ControlSoporteProveedores &control = listado(kColumnasRetenciones);
    qint32 registros = 0;
    double total = 0;
    const bool leido = recorro(
        consultaSeguridadSocial(tipo),
        [&](const Recordset &rst) {
            const double retenido =
                ApoyoRutinas::RedondeoML(rst.Fields(QStringLiteral("RETEN")).toDouble());
            // A group whose rows add up to zero or less is not reported.
            if (retenido <= 0)
                return true;
            const QString cuit = Cuit11(rst.Texto(QStringLiteral("CUIT")));
            const QDate fecha = rst.Fields(QStringLiteral("FECRETEN")).toDate();
            // Cut and padded to 12 as text, with no zeros added; the record's column is 14 wide.
            const QString certificado =
                rst.Texto(QStringLiteral("CARTA")).leftJustified(12, QLatin1Char(' '), true);
            // The second record is written only if the first one was. Should it fail, the files
            // differ by one row, but the false result makes Genero discard both.
            if (!grabo(*archivo31, v31, RegistroRetenv31(),
                       {m_pedido.codigo, cuit, {}, fecha, retenido, certificado}) ||
                !grabo(*archivo43, v43, RegistroRetenv43(),
                       {m_pedido.codigo, cuit, {}, fecha, retenido, certificado}))
                return false;
            ++registros;
            total = ApoyoRutinas::RedondeoML(total + retenido);
            return control.Linea(lineaRetencion(
                rst,
                rst.Texto(QStringLiteral("CUIT")).trimmed().leftJustified(15) + QLatin1Char(' '),
                certificado, retenido));
        },
        {tipo});
    if (!leido || !control.Totales(registros, 89, {total}, DatosGenerales.DecimalImporte))
        return false;
    m_resumen.Agrego(v31, QStringLiteral("Retenciones con destino al SUSS (S.I.J.P. V4.0 R0)"),
                     registros);
    m_resumen.Agrego(v43, QStringLiteral("Retenciones con destino al SUSS (S.I.J.P. V4.0 R3)"),
                     registros);
    return true;
}

// The gross-income withholdings of one jurisdiction, restricted to the regime codes asked for
// (each code a bound value): Buenos Aires by certificate and supplier on one date, the others
// one row per withholding.
QString consultaRetencionesIIBB(const QString &jurisdiccion, const QString &codigos)
{
    // Only Buenos Aires adds its rows together. Its select therefore lacks the columns of a single
    // withholding, such as NROOP and CODRET, and the code that writes its records must not rely on
    // them.
    const bool agrupo = jurisdiccion == QLatin1String("BA");
    const bool santaFe = jurisdiccion == QLatin1String("SF");
    QString consulta =
        QStringLiteral("SELECT PROVEEDO.NUMERO, PROVEEDO.RAZONSOC, PROVEEDO.CUIT, "
                       "PROVEEDO.CODIGOCUIT, PROVEEDO.IMPUESTO, PROVEEDO.IGRBRT, "
                       "RETENCIO.FECRETEN, RETENCIO.CARTA") +
        (agrupo ? QStringLiteral(", SUM(RETENCIO.IMPRETEN) AS RETEN, SUM(RETENCIO.IMPSUJRET) AS "
                                 "SUJRET")
                : QStringLiteral(", PROVEEDO.DIRECCION, PROVEEDO.LOCALIDAD, PROVEEDO.PROVINCIA, "
                                 "PROVEEDO.CODPOSTAL, PROVEEDO.CALCPIBPR, RETENCIO.CODRET, "
                                 "RETENCIO.NROOP, RETENCIO.IMPRETEN AS RETEN, "
                                 "RETENCIO.IMPSUJRET AS SUJRET")) +
        (santaFe ? QStringLiteral(", CTAPROCOMP.TOTALML") : QString()) +
        QStringLiteral(" FROM RETENCIO INNER JOIN PROVEEDO ON PROVEEDO.NUMERO = "
                       "RETENCIO.PROVEEDOR") +
        // Santa Fe reports the payment order that made the withholding.
        (santaFe ? QStringLiteral(" INNER JOIN CTAPROCOMP ON CTAPROCOMP.PROVEEDOR = "
                                  "RETENCIO.PROVEEDOR AND CTAPROCOMP.NROINTERNO = RETENCIO.NROOP "
                                  "AND CTAPROCOMP.CODIGO = RETENCIO.CODMOV")
                 : QString()) +
        QStringLiteral(" WHERE RETENCIO.FECRETEN >= ? AND RETENCIO.FECRETEN <= ? AND "
                       "RETENCIO.TIPO = 'B' AND RETENCIO.JURISDICCION = ? AND "
                       "RETENCIO.FECANULACION IS NULL");
    // It goes right after the jurisdiction's condition because its marks are bound after the
    // jurisdiction; the text and the values must come from the same ArmoSQLIN call.
    consulta += codigos;
    // One list for grouping and ordering, so the two stay equal. Columns selected for the grouped
    // case must be in it or inside a SUM.
    const QString claves = QStringLiteral(
        "RETENCIO.FECRETEN, RETENCIO.CARTA, PROVEEDO.NUMERO, PROVEEDO.CUIT, PROVEEDO.RAZONSOC, "
        "PROVEEDO.CODIGOCUIT, PROVEEDO.IMPUESTO, PROVEEDO.IGRBRT");
    // Rows with a zero amount are not filtered here; a group that adds up to zero is dropped
    // later, in the walk.
    if (agrupo)
        return consulta + QStringLiteral(" GROUP BY ") + claves + QStringLiteral(" ORDER BY ") +
               claves;
    // The files with a register of suppliers take each supplier's withholdings together.
    if (jurisdiccion == QLatin1String("CB") || jurisdiccion == QLatin1String("SL"))
        return consulta + QStringLiteral(" AND RETENCIO.IMPRETEN <> 0 ORDER BY "
                                         "RETENCIO.PROVEEDOR, RETENCIO.FECRETEN, RETENCIO.CARTA, "
                                         "RETENCIO.NRORETEN");
    // The withholding's number closes the order, so that rows equal in all the rest keep a stable
    // order from run to run.
    return consulta + QStringLiteral(" AND RETENCIO.IMPRETEN <> 0 ORDER BY ") + claves +
           QStringLiteral(", RETENCIO.NRORETEN");
}

// The Capital file's codes: the document type, the gross-income and VAT situations.
QString documentoCiba(const QString &tipoDocumento)
{
    // Takes the codes that TipoDocumento returns: 80 gives 2, 86 gives 3, 96 gives 1, and any
    // other one 7.
    return tipoDocumento == QLatin1String("80")   ? QStringLiteral("2")
           : tipoDocumento == QLatin1String("86") ? QStringLiteral("3")
           : tipoDocumento == QLatin1String("96") ? QStringLiteral("1")
                                                  : QStringLiteral("7");
}

// The provincial files' VAT situation of the supplier's condition; `otra` for the others.
QString situacionIva(const QString &condicion, const QString &otra)
{
    // Conditions 01, 02, 04 and 06 become 1, 2, 3 and 4. The fallback differs by province: the
    // Capital record passes "5" and the Santa Fe one "0".
    static const QHash<QString, QString> kSituaciones{{QStringLiteral("01"), QStringLiteral("1")},
                                                      {QStringLiteral("02"), QStringLiteral("2")},
                                                      {QStringLiteral("04"), QStringLiteral("3")},
                                                      {QStringLiteral("06"), QStringLiteral("4")}};
    return kSituaciones.value(condicion, otra);
}

// The CUIT of 11 digits as "30-71234567-1".
QString cuitConGuiones(const QString &cuit)
{
    // It cuts by position, so it expects what Cuit11 returns; a text already dashed or of another
    // length would be split in the wrong places.
    return cuit.left(2) + QLatin1Char('-') + cuit.mid(2, 8) + QLatin1Char('-') + cuit.mid(10, 1);
}

// Whether a gross-income number holds a digit other than 0.
bool inscriptoIIBB(const QString &digitos)
{
    // An empty number gives false, as 0 zeros equal a length of 0, and so does "000"; "0102" gives
    // true.
    return digitos.count(QLatin1Char('0')) != digitos.size();
}

// The gross-income number's digits, zero-padded on the left and cut to the last 10.
QString ingresosBrutos10(const QString &digitos)
{
    // "1234567" becomes "0001234567", and "12345678901" loses its first digit and becomes
    // "2345678901".
    return digitos.rightJustified(10, QLatin1Char('0')).right(10);
}

// Writes the gross-income withholdings of one jurisdiction. The rows go through the same filters,
// totals and listing, and a branch per jurisdiction builds the records. Capital is the last
// branch, taken by any jurisdiction not named before it.
bool Corrida::retencionesIIBB()
{
    const QString jurisdiccion = m_pedido.jurisdiccion.trimmed();
    // The table is constant, so the index gives back a copy, which this reference keeps alive
    // until the method ends. The order of the names matters: the branches below address the files
    // by position.
    const auto &nombres = kRetenciones[jurisdiccion];
    std::vector<QIODevice *> archivos;
    for (const auto &[nombre, descripcion] : nombres) {
        archivos.push_back(abro(nombre, true));
        if (!archivos.back())
            return false;
    }
    // Gives the condition on the regime codes with one mark per code, and the codes themselves.
    // With no codes the text is empty and all the regimes are taken.
    const CondicionCodigos codigos = ArmoSQLIN(m_pedido.codigos, QStringLiteral("RETENCIO.CODRET"));
    const QVariantList valores = QVariantList{jurisdiccion} + codigos.valores;
    const QString sucursal = m_pedido.sucursal.trimmed();
    // One count per file. They grow together except in the register files, where conPadron counts
    // each one on its own.
    std::vector<qint32> cuentas(nombres.size(), 0);
    QString anterior; // the supplier of the last row written, for the register files
    ControlSoporteProveedores &control = listado(kColumnasRetenciones);
    // The jurisdictions whose first file is a register of suppliers and whose second holds the
    // withholdings.
    const bool conPadrones =
        jurisdiccion == QLatin1String("CB") || jurisdiccion == QLatin1String("SL");
    double total = 0;
    // The document's kind and the VAT condition of each kind of supplier the master holds, read
    // before the walk: the few suppliers cost less to read than a second pass over the rows
    // to learn which kinds they name.
    {
        Recordset tipos;
        RutinasBaseDatos::AbroRecordset(
            tipos, QStringLiteral("SELECT DISTINCT CODIGOCUIT, IMPUESTO FROM PROVEEDO"), 3, 3,
            *ConexionGestion);
        if (ConexionGestion->Fallo())
            return false;
        for (; !tipos.Eof(); tipos.MoveNext()) {
            Comprobante proveedor;
            proveedor.codigoCuit = tipos.Texto(QStringLiteral("CODIGOCUIT")).trimmed();
            proveedor.categoriaIva = tipos.Texto(QStringLiteral("IMPUESTO")).trimmed();
            // The results of this call and the next are thrown away: they are made for the coded
            // rows they read, which Genero keeps for the whole run. The walk then asks for the
            // same keys without a new statement.
            tipoDocumentoDe(proveedor);
            condicionIvaDe(proveedor);
        }
    }
    const bool leido = recorro(
        consultaRetencionesIIBB(jurisdiccion, codigos.texto),
        [&](const Recordset &rst) {
            const double retenido =
                ApoyoRutinas::RedondeoML(rst.Fields(QStringLiteral("RETEN")).toDouble());
            const double base =
                ApoyoRutinas::RedondeoML(rst.Fields(QStringLiteral("SUJRET")).toDouble());
            // Padded to 12 before the branch is taken from it, so a short certificate such as "12"
            // belongs to branch 0000.
            const QString certificado = Numero12(rst.Texto(QStringLiteral("CARTA")));
            // Withholdings of zero or less and, when a branch is asked for, certificates of other
            // branches are passed over. This happens before the register files see the row, so a
            // supplier with nothing to report does not enter the register.
            if (retenido <= 0 || (!sucursal.isEmpty() && certificado.left(4) != sucursal))
                return true;
            const QString identificador = rst.Texto(QStringLiteral("CUIT"));
            const QDate fecha = rst.Fields(QStringLiteral("FECRETEN")).toDate();
            // The last step of a row, shared by all the branches: it adds to the total and to the
            // listing only what has already been written. Both forms of the identifier are 16
            // characters long, 11 digits with 5 blanks or 15 characters with 1.
            const auto listo = [&] {
                total = ApoyoRutinas::RedondeoML(total + retenido);
                return control.Linea(lineaRetencion(
                    rst,
                    conPadrones ? QString(Cuit11(identificador) + QString(5, QLatin1Char(' ')))
                                : QString(identificador.leftJustified(15, QLatin1Char(' '), true) +
                                          QLatin1Char(' ')),
                    certificado, retenido));
            };
            bool escrito = false;
            if (jurisdiccion == QLatin1String("BA")) {
                // Digits only and without zero padding, unlike the records that use Cuit11. Both
                // files get the same grouped row, so their counts are equal.
                const QString digitos = RutinasGenerales::DejoSoloDigitos(identificador, QString());
                escrito = grabo(*archivos[0], nombres[0].first, RegistroAribr1r10(),
                                {digitos, fecha, certificado, retenido}) &&
                          grabo(*archivos[1], nombres[1].first, RegistroArbancos(),
                                {digitos, base, retenido, fecha});
            } else if (jurisdiccion == QLatin1String("ME")) {
                // Receives the records written so far; its own sequence number is that plus 1, and
                // the counter itself grows below.
                escrito = mendoza(*archivos[0], nombres[0].first, rst, retenido, base, certificado,
                                  cuentas[0]);
            } else if (conPadrones) {
                // The register files count their records themselves.
                return conPadron(archivos, nombres, rst, retenido, base, certificado, cuentas,
                                 anterior) &&
                       listo();
            } else if (jurisdiccion == QLatin1String("CO")) {
                escrito =
                    corrientes(*archivos[0], nombres[0].first, rst, retenido, base, certificado);
            } else if (jurisdiccion == QLatin1String("SF")) {
                escrito = santaFe(*archivos[0], nombres[0].first, rst, retenido, base);
            } else {
                // The percentage is worked out from the amounts, not read: 35 withheld on 1000
                // gives 3.50, and a base of 0 gives 0.
                const double tasa = Tasa(retenido, base);
                const QString codigo = m_pedido.codigo;
                // The code of the request is replaced by 016 when the rate is above 2.8, except
                // for 001 and 006, which stay whatever the rate. A request with 002 gives 002 at
                // 2.50 and 016 at 3.00, so a file can hold both.
                const QString norma =
                    codigo != QLatin1String("001") && codigo != QLatin1String("006") && tasa > 2.8
                        ? QStringLiteral("016")
                        : codigo;
                const QString ingresos = RutinasGenerales::DejoSoloDigitos(
                    rst.Texto(QStringLiteral("IGRBRT")), QString());
                // Decided by the number of digits alone: 10 or more give 2, exactly 9 give 1, and
                // fewer give 4. With 4 the number is replaced by ten zeros below, even if it had
                // some digits.
                const QString situacion = ingresos.size() >= 10  ? QStringLiteral("2")
                                          : ingresos.size() == 9 ? QStringLiteral("1")
                                                                 : QStringLiteral("4");
                // An otherwise empty voucher that only carries the two codes the lookups below
                // read. Both are trimmed as in the reading before the walk, so that the keys are
                // the same.
                Comprobante proveedor;
                proveedor.codigoCuit = rst.Texto(QStringLiteral("CODIGOCUIT")).trimmed();
                proveedor.categoriaIva = rst.Texto(QStringLiteral("IMPUESTO")).trimmed();
                escrito = grabo(*archivos[0], nombres[0].first, RegistroArciba(),
                                {{},
                                 norma,
                                 fecha,
                                 {},
                                 Numero12(rst.Texto(QStringLiteral("NROOP"))),
                                 fecha,
                                 base,
                                 RutinasDorsel::FormateoNumeroComprobante(certificado, QString()),
                                 documentoCiba(tipoDocumentoDe(proveedor)),
                                 Cuit11(identificador),
                                 situacion,
                                 situacion == QLatin1String("4") ? QString(10, QLatin1Char('0'))
                                                                 : ingresosBrutos10(ingresos),
                                 situacionIva(condicionIvaDe(proveedor), QStringLiteral("5")),
                                 rst.Texto(QStringLiteral("RAZONSOC")),
                                 {},
                                 {},
                                 base,
                                 tasa,
                                 retenido,
                                 retenido});
            }
            if (!escrito)
                return false;
            // Reached by the jurisdictions that write one record per row in each of their files;
            // the register files have returned above, so they are not counted twice.
            for (qint32 &cuenta : cuentas)
                ++cuenta;
            return listo();
        },
        valores);
    // The withholdings' file counts the run's records: the last of the jurisdiction's files.
    if (!leido || !control.Totales(cuentas.back(), 89, {total}, DatosGenerales.DecimalImporte))
        return false;
    // The Mendoza office reads its file up to an end-of-file mark.
    if (jurisdiccion == QLatin1String("ME") && archivos[0]->write("\x1a\r\n") != 3)
        return false;
    // The names, the descriptions and the counts share one index, since the counts were sized from
    // the names.
    for (std::size_t i = 0; i < nombres.size(); ++i)
        m_resumen.Agrego(nombres[i].first, nombres[i].second, cuentas[i]);
    return true;
}

bool Corrida::mendoza(QIODevice &archivo, const QString &nombre, const Recordset &rst,
                      double retenido, double base, const QString &certificado, qint32 anteriores)
{
    // The sequence of 6 digits numbers the records.
    if (!cabe(nombre, qint64(anteriores) + 1, RegistrosQueCaben(RegistroSirepe(), 214)))
        return false;
    // The digits are taken here and the dashes put back by cuitConGuiones, so the identifier comes
    // out in one form however it was stored.
    const QString cuit = Cuit11(rst.Texto(QStringLiteral("CUIT")));
    const QString ingresos =
        RutinasGenerales::DejoSoloDigitos(rst.Texto(QStringLiteral("IGRBRT")), QString());
    const bool inscripto = inscriptoIIBB(ingresos);
    // Each part of the address is trimmed and cut so that the joined text fits its column of 70:
    // 30, 20 and 8 characters with two blanks between them make 60 at most.
    const auto recorte = [&](const char *columna, int largo) {
        return rst.Texto(QString::fromLatin1(columna)).trimmed().left(largo);
    };
    QString anexo, provincia;
    // The call also fills the two texts passed to it, which this record does not use; only the
    // returned code is written.
    const QString codigoProvincia = RutinasDorsel::TraduzcoCodigoProvincia(
        rst.Texto(QStringLiteral("PROVINCIA")).trimmed(), anexo, provincia, QStringLiteral("S"));
    const double tasa = Tasa(retenido, base);
    // The period comes from the start date of the request and not from the withholding. A rate of
    // 0, which is also what a base of 0 gives, is marked S, and province code 913 is left blank.
    return grabo(archivo, nombre, RegistroSirepe(),
                 {DatosGenerales.Cuit.left(13),
                  m_pedido.desde,
                  cuitConGuiones(cuit),
                  rst.Texto(QStringLiteral("RAZONSOC")),
                  inscripto ? QStringLiteral("S") : QStringLiteral("N"),
                  recorte("DIRECCION", 30) + QLatin1Char(' ') + recorte("LOCALIDAD", 20) +
                      QLatin1Char(' ') + recorte("CODPOSTAL", 8),
                  rst.Fields(QStringLiteral("FECRETEN")).toDate(),
                  {},
                  certificado,
                  {},
                  base,
                  tasa,
                  retenido,
                  tasa == 0 ? QStringLiteral("S") : QStringLiteral("N"),
                  codigoProvincia == QLatin1String("913") ? QString() : codigoProvincia,
                  qint64(anteriores) + 1});
}

// Writes one Santa Fe record. It relies on TOTALML, NROOP, CODRET and CALCPIBPR, which
// consultaRetencionesIIBB selects for this jurisdiction, the first of them through the joined
// payment order.
bool Corrida::santaFe(QIODevice &archivo, const QString &nombre, const Recordset &rst,
                      double retenido, double base)
{
    // Carries just the two codes that tipoDocumentoDe and condicionIvaDe read; the rest of the
    // voucher stays empty.
    Comprobante proveedor;
    proveedor.codigoCuit = rst.Texto(QStringLiteral("CODIGOCUIT")).trimmed();
    proveedor.categoriaIva = rst.Texto(QStringLiteral("IMPUESTO")).trimmed();
    const QString documento = tipoDocumentoDe(proveedor);
    const QString calculo = rst.Texto(QStringLiteral("CALCPIBPR")).trimmed();
    const QDate fecha = rst.Fields(QStringLiteral("FECRETEN")).toDate();
    // The supplier's calculation code decides the situation: 0 gives 2, 1 or 2 give 1, and
    // anything else, a blank included, gives 3.
    const QString situacion = calculo == QLatin1String("0") ? QStringLiteral("2")
                              : calculo == QLatin1String("1") || calculo == QLatin1String("2")
                                  ? QStringLiteral("1")
                                  : QStringLiteral("3");
    // The regime's row is read twice, at characters 46 and 63, for the columns at positions 12 and
    // 159. The amount withheld is also written twice, before and after a constant of zeros.
    return grabo(archivo, nombre, RegistroSipribr2(),
                 {{},
                  fecha,
                  regimenIIBB(rst, 46),
                  {},
                  {},
                  Numero12(rst.Texto(QStringLiteral("NROOP"))),
                  fecha,
                  ApoyoRutinas::RedondeoML(rst.Fields(QStringLiteral("TOTALML")).toDouble()),
                  documento == QLatin1String("80")   ? QStringLiteral("3")
                  : documento == QLatin1String("86") ? QStringLiteral("2")
                                                     : QStringLiteral("1"),
                  Cuit11(rst.Texto(QStringLiteral("CUIT"))),
                  situacion,
                  ingresosBrutos10(RutinasGenerales::DejoSoloDigitos(
                      rst.Texto(QStringLiteral("IGRBRT")), QString())),
                  situacionIva(condicionIvaDe(proveedor), QStringLiteral("0")),
                  {},
                  {},
                  {},
                  base,
                  Tasa(retenido, base),
                  retenido,
                  {},
                  retenido,
                  regimenIIBB(rst, 63)});
}

// Reads 3 characters of the regime's row from a position counted from 1, hence the 1 taken off for
// mid. The key is SI531, the jurisdiction, the withholding's code and a 2: code A in Santa Fe is
// looked up as SI531SFA2. Without a row it gives 000; a row that ends before the position gives a
// shorter or empty text.
QString Corrida::regimenIIBB(const Recordset &rst, int desde) const
{
    const QString regimen =
        LeoFuncionTablas(QStringLiteral("SI531") + m_pedido.jurisdiccion.trimmed() +
                         rst.Texto(QStringLiteral("CODRET")).trimmed() + QStringLiteral("2"));
    return regimen.isEmpty() ? QStringLiteral("000") : regimen.mid(desde - 1, 3);
}

// Writes one Corrientes record. The same date fills two columns, once whole and once as the year
// alone, by the format of each field. The payment order keeps its last 10 digits and the
// certificate its last 8, so their leading digits, the branch among them, are partly dropped.
bool Corrida::corrientes(QIODevice &archivo, const QString &nombre, const Recordset &rst,
                         double retenido, double base, const QString &certificado)
{
    const QDate fecha = rst.Fields(QStringLiteral("FECRETEN")).toDate();
    return grabo(archivo, nombre, RegistroCorrret(),
                 {Cuit11(DatosGenerales.Cuit),
                  {},
                  m_pedido.desde,
                  Cuit11(rst.Texto(QStringLiteral("CUIT")).trimmed()),
                  {},
                  Numero12(rst.Texto(QStringLiteral("NROOP"))).right(10),
                  fecha,
                  fecha,
                  {},
                  certificado.right(8),
                  base,
                  Tasa(retenido, base),
                  retenido,
                  {},
                  inscriptoIIBB(RutinasGenerales::DejoSoloDigitos(
                      rst.Texto(QStringLiteral("IGRBRT")), QString()))
                      ? QStringLiteral("S")
                      : QStringLiteral("N")});
}

// Córdoba and San Luis: the withholding records, and after a supplier's first one its record in
// the register of withheld suppliers (the query brings each supplier's rows together).
bool Corrida::conPadron(const std::vector<QIODevice *> &archivos,
                        const std::vector<std::pair<QString, QString>> &nombres,
                        const Recordset &rst, double retenido, double base,
                        const QString &certificado, std::vector<qint32> &cuentas, QString &anterior)
{
    const bool cordoba = m_pedido.jurisdiccion.trimmed() == QLatin1String("CB");
    const QString cuit = Cuit11(rst.Texto(QStringLiteral("CUIT")).trimmed());
    const QDate fecha = rst.Fields(QStringLiteral("FECRETEN")).toDate();
    // 3 characters, of which Córdoba takes the last two and San Luis the last one; with no row in
    // the table they become 00 and 0.
    const QString regimen = regimenIIBB(rst, 46);
    const double tasa = Tasa(retenido, base);
    // Córdoba needs two records for each withholding, the withholding and its payment order, tied
    // by the same 8 digits of the certificate; San Luis needs one. Both go to the second file, and
    // the order's record is written only if the withholding's was.
    const bool retencion = cordoba
                               ? grabo(*archivos[1], nombres[1].first, RegistroArpretenRetencion(),
                                       {{},
                                        certificado.right(8),
                                        {},
                                        regimen.right(2),
                                        fecha,
                                        fecha,
                                        {},
                                        certificado,
                                        cuitConGuiones(cuit),
                                        base,
                                        tasa,
                                        retenido}) &&
                                     grabo(*archivos[1], nombres[1].first, RegistroArpretenOrden(),
                                           {{},
                                            certificado.right(8),
                                            {},
                                            {},
                                            Numero12(rst.Texto(QStringLiteral("NROOP"))),
                                            fecha,
                                            {},
                                            {}})
                               : grabo(*archivos[1], nombres[1].first, RegistroAgrreten(),
                                       {certificado.right(8),
                                        fecha,
                                        cuit,
                                        regimen.right(1),
                                        base,
                                        {},
                                        tasa,
                                        retenido,
                                        {}});
    if (!retencion)
        return false;
    // Counts records and not withholdings: three withholdings of two suppliers leave 6 here for
    // Córdoba and 3 for San Luis, and 2 in the register in either case.
    cuentas[1] += cordoba ? 2 : 1;
    const QString proveedor = rst.Texto(QStringLiteral("NUMERO")).trimmed();
    // The comparison with the previous row is enough only because the query orders by supplier; in
    // another order a supplier would enter the register once for each of its runs of rows.
    if (proveedor == anterior)
        return true;
    // Kept in the caller's variable, which starts empty and lives for the whole walk, so the first
    // row written puts its supplier in the register.
    anterior = proveedor;
    const QString ingresos =
        RutinasGenerales::DejoSoloDigitos(rst.Texto(QStringLiteral("IGRBRT")), QString());
    QString anexo, nombreProvincia;
    // The code goes to the Córdoba register, by its last two characters, and the name that the
    // call fills in goes to the San Luis one.
    const QString codigoProvincia =
        RutinasDorsel::TraduzcoCodigoProvincia(rst.Texto(QStringLiteral("PROVINCIA")).trimmed(),
                                               anexo, nombreProvincia, QStringLiteral("S"));
    const QString direccion = rst.Texto(QStringLiteral("DIRECCION"));
    const QString localidad = rst.Texto(QStringLiteral("LOCALIDAD"));
    const QString postal = rst.Texto(QStringLiteral("CODPOSTAL"));
    const QString razon = rst.Texto(QStringLiteral("RAZONSOC"));
    // In Córdoba a gross-income number without any digit other than 0 is marked 1 and the others
    // 0. San Luis pads the number to 13 and the postal code to 4, both cut from the left, so that
    // a postal code with letters keeps only its last 4 digits.
    const bool padron =
        cordoba
            ? grabo(*archivos[0], nombres[0].first, RegistroArpprov(),
                    {{},
                     razon,
                     cuitConGuiones(cuit),
                     ingresosBrutos10(ingresos),
                     inscriptoIIBB(ingresos) ? QStringLiteral("0") : QStringLiteral("1"),
                     direccion,
                     {},
                     {},
                     localidad,
                     postal,
                     codigoProvincia.right(2)})
            : grabo(*archivos[0], nombres[0].first, RegistroAgrprov(),
                    {cuit, razon, QStringLiteral("IIBB DIRECTO"),
                     ingresos.rightJustified(13, QLatin1Char('0')).right(13), direccion, localidad,
                     RutinasGenerales::DejoSoloDigitos(postal, QString())
                         .rightJustified(4, QLatin1Char('0'))
                         .right(4),
                     nombreProvincia});
    if (padron)
        ++cuentas[0];
    return padron;
}

// The income-tax withholdings, one row per withholding date, certificate, payment order, regime
// and supplier.
// Signed by the vouchers withheld (the VAT files), a group dominated by credit notes sums below
// zero and is left out.
QString consultaNacional(bool firmado)
{
    // One list for the select, the grouping and the order, so that the three cannot drift apart. A
    // column needed by a record has to be added here and not in one of them.
    const QString grupo = QStringLiteral(
        "RETENCIO.FECRETEN, RETENCIO.CARTA, RETENCIO.NROOP, RETENCIO.CODRET, PROVEEDO.NUMERO, "
        "PROVEEDO.CUIT, PROVEEDO.RAZONSOC, PROVEEDO.DIRECCION, PROVEEDO.LOCALIDAD, "
        "PROVEEDO.PROVINCIA, PROVEEDO.CODPOSTAL, PROVEEDO.CODIGOCUIT, PROVEEDO.IMPUESTO");
    // The two texts are put in by one call that replaces every %1 and the %2. When signed, each
    // amount is multiplied by the voucher's sign: 100 of an invoice and 30 of a credit note with
    // sign -1 give 70. Unsigned, for income tax, the voucher table is not joined at all.
    return QStringLiteral("SELECT ") + grupo +
           QStringLiteral(
               ", SUM(RETENCIO.IMPRETEN%1) AS RETEN, SUM(RETENCIO.IMPSUJRET%1) AS SUJRETEN, "
               "SUM(RETENCIO.IMPABONADO%1) AS ABONADO FROM RETENCIO INNER JOIN PROVEEDO ON "
               "PROVEEDO.NUMERO = RETENCIO.PROVEEDOR%2 WHERE RETENCIO.FECRETEN >= ? AND "
               "RETENCIO.FECRETEN <= ? AND RETENCIO.TIPO = ? AND RETENCIO.FECANULACION IS NULL "
               "AND RETENCIO.IMPRETEN <> 0 GROUP BY ")
               .arg(firmado ? QStringLiteral(" * CTAPROCOMP.SIGNO") : QString(),
                    firmado ? QStringLiteral(
                                  " INNER JOIN CTAPROCOMP ON CTAPROCOMP.PROVEEDOR = "
                                  "RETENCIO.PROVEEDOR AND CTAPROCOMP.NROINTERNO = RETENCIO.CABEZA "
                                  "AND CTAPROCOMP.CODIGO = RETENCIO.CODCABEZA")
                            : QString()) +
           grupo + QStringLiteral(" ORDER BY ") + grupo;
}

// The VAT withholdings by the invoices withheld, one row per voucher: its total taken once,
// however many withholding rows it has.
QString consultaFacturasIva()
{
    // The voucher's number, date and code are part of the group, which is what makes one row per
    // invoice. The code is also needed by the nested select, which looks up its row for each
    // group.
    const QString grupo = QStringLiteral(
        "RETENCIO.FECRETEN, RETENCIO.CARTA, RETENCIO.NROOP, PROVEEDO.NUMERO, PROVEEDO.CUIT, "
        "PROVEEDO.RAZONSOC, PROVEEDO.DIRECCION, PROVEEDO.LOCALIDAD, PROVEEDO.PROVINCIA, "
        "PROVEEDO.CODPOSTAL, PROVEEDO.CODIGOCUIT, PROVEEDO.IMPUESTO, CTAPROCOMP.NROREAL, "
        "CTAPROCOMP.FECEMISION, CTAPROCOMP.CODIGO");
    // The total is a maximum because it repeats on each withholding row of the voucher: with two
    // rows, a voucher of 1210 would add up to 2420.
    return QStringLiteral("SELECT ") + grupo +
           QStringLiteral(", SUM(RETENCIO.IMPRETEN) AS RETEN, SUM(RETENCIO.IMPSUJRET) AS "
                          "SUJRETEN, SUM(RETENCIO.IMPABONADO) AS ABONADO, "
                          "MAX(CTAPROCOMP.TOTALML) AS TOTAL, (SELECT TABLAS.FUNCION FROM TABLAS "
                          "WHERE TABLAS.CLAVE = ") +
           RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                          QStringLiteral("CTAPROCOMP.CODIGO")) +
           QStringLiteral(
               ") AS FUNCION FROM RETENCIO INNER JOIN PROVEEDO ON PROVEEDO.NUMERO = "
               "RETENCIO.PROVEEDOR INNER JOIN CTAPROCOMP ON CTAPROCOMP.PROVEEDOR = "
               "RETENCIO.PROVEEDOR AND CTAPROCOMP.NROINTERNO = RETENCIO.CABEZA AND "
               "CTAPROCOMP.CODIGO = RETENCIO.CODCABEZA WHERE RETENCIO.FECRETEN >= ? AND "
               "RETENCIO.FECRETEN <= ? AND RETENCIO.TIPO = ? AND RETENCIO.FECANULACION IS NULL "
               "AND RETENCIO.IMPRETEN <> 0 GROUP BY ") +
           grupo + QStringLiteral(" ORDER BY ") + grupo;
}

// The code of the voucher a VAT withholding group was made on, as the window finds it.
QString Corrida::codigoMovimiento(const Recordset &rst) const
{
    // Without a finder in the request the code is empty, and the regime's row is then looked up by
    // the table's prefix alone.
    if (!m_pedido.codigoMovimiento)
        return {};
    // The order of the arguments is that of the free function CodigoMovimiento, which can serve as
    // the finder.
    return m_pedido.codigoMovimiento(
        m_pedido.tipo.trimmed(), rst.Texto(QStringLiteral("NUMERO")).trimmed(),
        rst.Fields(QStringLiteral("FECRETEN")).toDate(),
        rst.Texto(QStringLiteral("NROOP")).trimmed(), rst.Texto(QStringLiteral("CARTA")).trimmed());
}

// Income tax and VAT by certificate or payment order, and VAT by the invoices withheld.
bool Corrida::nacionales()
{
    // Both files are named after the month of the start date: a period that begins in March gives
    // RG4103V71R2.DAT and RG4103DP.DAT.
    const QString mes = m_pedido.desde.toString(QStringLiteral("MM"));
    const QString retenciones = QStringLiteral("RG41") + mes + QStringLiteral("V71R2.DAT");
    const QString sujetos = QStringLiteral("RG41") + mes + QStringLiteral("DP.DAT");
    QIODevice *archivoRetenciones = abro(retenciones, true);
    QIODevice *archivoSujetos = archivoRetenciones ? abro(sujetos, true) : nullptr;
    if (!archivoSujetos)
        return false;
    const bool porCertificado = m_pedido.dato.trimmed() == QLatin1String("C");
    const QString tipo = m_pedido.tipo.trimmed();
    const bool ganancia = tipo == QLatin1String("G");
    // Genero admits this variant only for the VAT kinds, so in the row handler a row taken by
    // invoice is never one of income tax.
    const bool porFactura = m_pedido.dato.trimmed() == QLatin1String("F");
    ControlSoporteProveedores &control = listado(
        QStringLiteral("Orden   Fecha    T.I. CUIT         Regimen Provdor Razon Social       ") +
        (porFactura ? QStringLiteral("        Comprobante       Importe")
                    : QStringLiteral("                          Importe")) +
        QStringLiteral(" Certificado      Orden de Pago"));
    qint32 registros = 0;
    double total = 0;
    // Handles the rows of both queries. Those not taken by invoice bring no FUNCION, NROREAL or
    // TOTAL, and a column that is not there reads as empty, so the class is blank and the row is
    // not a credit note.
    const auto fila = [&](const Recordset &rst) {
        const auto importe = [&](const char *columna) {
            return ApoyoRutinas::RedondeoML(rst.Fields(QString::fromLatin1(columna)).toDouble());
        };
        const double retenido = importe("RETEN");
        if (retenido <= 0)
            return true;
        const QDate fecha = rst.Fields(QStringLiteral("FECRETEN")).toDate();
        // Padded to 12, which the cuts below rely on: 4 characters of branch and, after skipping
        // two, the last 6 of the number.
        const QString carta = Numero12(rst.Texto(QStringLiteral("CARTA")));
        // The certificate names the year it was made in.
        const QString textoCertificado = carta.left(4) + QLatin1Char('-') +
                                         fecha.toString(QStringLiteral("yyyy")) + QLatin1Char('-') +
                                         carta.mid(6);
        // Certificate 000100000123 made in 2024 is shown as 0001-2024-000123 and written as
        // 00012024000123: 4, 4 and 6 digits that fill the column of 14 exactly.
        const QString certificado = RutinasGenerales::DejoSoloDigitos(textoCertificado, QString());
        const QString nroOp = rst.Texto(QStringLiteral("NROOP"));
        // Only for the listing, with the branch padded to 4 so that the dash stays in its column;
        // the file takes the digits alone.
        const QString textoOrden = nroOp.left(4).leftJustified(4) + QLatin1Char('-') + nroOp.mid(4);
        const QString orden = RutinasGenerales::DejoSoloDigitos(nroOp, QString());
        const QString clase = rst.Texto(QStringLiteral("FUNCION")).mid(15, 2);
        const bool credito = clase == QLatin1String("CP");
        // Income tax by the withholding's regime, VAT by the code of the voucher withheld.
        const QString claveRegimen =
            ganancia ? QString(QStringLiteral("SI491") +
                               rst.Texto(QStringLiteral("CODRET")).trimmed() + QStringLiteral("1"))
                     : QString((tipo == QLatin1String("I") ? QStringLiteral("SI481")
                                                           : QStringLiteral("SI471")) +
                               (porFactura ? rst.Texto(QStringLiteral("CODIGO")).trimmed()
                                           : codigoMovimiento(rst)));
        // Empty when the key has no row, which leads to regime 000 below. Otherwise the regime is
        // in characters 61 to 63.
        const QString filaRegimen = LeoFuncionTablas(claveRegimen);
        QString anexo, nombreProvincia;
        // The province goes to the record of the withheld supplier. The call also fills anexo,
        // which serves below to recognise a foreign beneficiary and closes the withholding's
        // record.
        const QString provincia =
            RutinasDorsel::TraduzcoCodigoProvincia(rst.Texto(QStringLiteral("PROVINCIA")).trimmed(),
                                                   anexo, nombreProvincia, QStringLiteral("A"));
        const QString cuit = Cuit11(rst.Texto(QStringLiteral("CUIT")));
        // A foreign beneficiary is withheld under its own tax code, with no VAT condition.
        const bool exterior =
            cuit.startsWith(QLatin1String("50")) || cuit.startsWith(QLatin1String("55")) ||
            anexo.startsWith(QLatin1String("50")) || anexo.startsWith(QLatin1String("55"));
        Comprobante proveedor;
        proveedor.codigoCuit = rst.Texto(QStringLiteral("CODIGOCUIT")).trimmed();
        proveedor.categoriaIva = rst.Texto(QStringLiteral("IMPUESTO")).trimmed();
        const QString condicion = condicionIvaDe(proveedor);
        // A VAT withholding of a supplier of condition "06" goes under the company's regime.
        const QString regimen = !ganancia && condicion == QLatin1String("06")
                                    ? DatosGenerales.RegimenRetIVA
                                : filaRegimen.isEmpty() ? QStringLiteral("000")
                                                        : filaRegimen.mid(60, 3);
        // Without invoices the document is the certificate, 05, or the payment order, 06. By
        // invoice it is 03 for a credit note, 04 for a debit note and 01 for the rest.
        const QString codigoComprobante =
            !porFactura ? (porCertificado ? QStringLiteral("05") : QStringLiteral("06"))
            : credito   ? QStringLiteral("03")
            : clase == QLatin1String("DP") ? QStringLiteral("04")
                                           : QStringLiteral("01");
        const QString documento = tipoDocumentoDe(proveedor);
        const QString nombre = rst.Texto(QStringLiteral("RAZONSOC"));
        // The date, the number and the amount must describe the same document as the code before
        // them: the invoice's own data, or else the withholding's date with the certificate or
        // order and the amount paid. For a credit note the amount withheld also stands for the
        // total and for the base. Conditions other than 01 and 02 are reported as 03.
        if (!grabo(*archivoRetenciones, retenciones, RegistroRetencionesSicore(),
                   {codigoComprobante,
                    porFactura ? rst.Fields(QStringLiteral("FECEMISION")).toDate() : fecha,
                    porFactura ? Numero12(rst.Texto(QStringLiteral("NROREAL")))
                               : (porCertificado ? certificado : orden),
                    !porFactura ? importe("ABONADO")
                    : credito   ? retenido
                                : importe("TOTAL"),
                    !ganancia  ? QStringLiteral("767")
                    : exterior ? QStringLiteral("218")
                               : QStringLiteral("217"),
                    regimen,
                    {},
                    porFactura && credito ? retenido : importe("SUJRETEN"),
                    fecha,
                    ganancia && exterior ? QStringLiteral("00")
                    : condicion == QLatin1String("01") || condicion == QLatin1String("02")
                        ? condicion
                        : QStringLiteral("03"),
                    {},
                    retenido,
                    {},
                    {},
                    documento,
                    cuit,
                    certificado,
                    nombre,
                    {},
                    anexo}) ||
            !grabo(*archivoSujetos, sujetos, RegistroSujetosSicore(),
                   {cuit, nombre, rst.Texto(QStringLiteral("DIRECCION")),
                    rst.Texto(QStringLiteral("LOCALIDAD")), provincia,
                    rst.Texto(QStringLiteral("CODPOSTAL")), documento}))
            return false;
        // One count for both files: the supplier's record is written with every withholding, so a
        // supplier withheld three times appears three times there.
        ++registros;
        // By invoice, a voucher whose code subtracts from the account (a credit note) counts
        // against the others.
        const double firmado =
            porFactura && rst.Texto(QStringLiteral("FUNCION")).mid(59, 1) == QLatin1String("-")
                ? -retenido
                : retenido;
        // Only the total and the listing are signed, while the record above carries the amount as
        // positive. An invoice with 100 withheld and a credit note with 30 leave a total of 70.
        total = redondeo2(total + firmado);
        return control.Linea(
            QString::number(registros).rightJustified(5, QLatin1Char('0')) + QLatin1Char(' ') +
            FechaListado(fecha) + QLatin1Char(' ') + documento + QLatin1Char(' ') +
            rst.Texto(QStringLiteral("CUIT")).leftJustified(13, QLatin1Char(' '), true) +
            QLatin1Char(' ') + regimen + QStringLiteral("   ") +
            rst.Texto(QStringLiteral("NUMERO")).leftJustified(7, QLatin1Char(' '), true) +
            QLatin1Char(' ') +
            (porFactura
                 ? QString(nombre.leftJustified(26, QLatin1Char(' '), true) + QLatin1Char(' ') +
                           RutinasDorsel::FormateoNumeroComprobante(
                               rst.Texto(QStringLiteral("NROREAL")).trimmed(), DatosGenerales.PAIS))
                 : QString(nombre.leftJustified(35, QLatin1Char(' '), true) + QLatin1Char(' '))) +
            Importe(firmado, porFactura ? 12 : 16, 2) + QLatin1Char(' ') + textoCertificado +
            QLatin1Char(' ') + textoOrden);
    };
    // By certificate or order, only the VAT amounts are signed by their vouchers, hence the
    // negation. The kind is bound after the two dates and keeps the withholdings of the other
    // kinds out.
    const bool leido =
        recorro(porFactura ? consultaFacturasIva() : consultaNacional(!ganancia), fila, {tipo});
    if (!leido || !control.Totales(registros, 87, {total}, 2))
        return false;
    m_resumen.Agrego(retenciones,
                     ganancia ? QStringLiteral("Retenciones de Ganancias (SI.CO.RE. V7.1 R3)")
                              : QStringLiteral("Retenciones de I.V.A. (SI.CO.RE. V7.1 R3)"),
                     registros);
    m_resumen.Agrego(sujetos, QStringLiteral("Sujetos Retenidos (SI.CO.RE. V7.1 R3)"), registros);
    return true;
}

} // namespace

// The largest number that fits a numeric column, found by the position where the column starts:
// the closing record of IVACPR has 8 digits at 12, which gives 99999999, and the Mendoza one 6 at
// 214, which gives 999999. A position where no field starts gives 0, and then cabe refuses even
// the first record, so a column that moves in its table must move in the call as well.
qint64 RegistrosQueCaben(const RegistroFijo::Tabla &tabla, int posicion)
{
    for (const RegistroFijo::Campo &c : tabla.campos)
        if (c.posicion == posicion)
            return qint64(std::pow(10, c.ancho)) - 1;
    return 0;
}

// Each entry is the text shown, a semicolon and the letter that Genero compares with the request's
// kind. A letter added here without a branch there would give a run that does nothing.
const QStringList &TiposDeArchivo()
{
    static const QStringList kTipos{
        QStringLiteral("Archivo IVACPR.DAT;A"),
        QStringLiteral("Auditoria Fiscal IVACPR.340;F"),
        QStringLiteral("Percepción de I.V.A.;H"),
        QStringLiteral("Percepción de Ingresos Brutos;P"),
        QStringLiteral("Retención de Ganancias;G"),
        QStringLiteral("Retención de I.V.A.;I"),
        QStringLiteral("Retención de Ingresos Brutos;B"),
        QStringLiteral("Retención de Constructoras;S"),
        QStringLiteral("Retención de Servicios Eventuales;N"),
        QStringLiteral("Retención de Servicio de Limpieza;L"),
        QStringLiteral("Retención de Servicio de Seguridad;D"),
        QStringLiteral("Retención General de Contribuciones;T"),
        QStringLiteral("Retención de I.V.A. Cereales;Z"),
    };
    return kTipos;
}

// Every letter or digit of the text is a code by itself, and separators are dropped: "A, B" gives
// " AND RETENCIO.CODRET IN (?,?)" with the values A and B. The codes travel as bound values, but
// the column is put into the text as it comes, so it must be a fixed name of the program.
CondicionCodigos ArmoSQLIN(const QString &codigos, const QString &columna)
{
    CondicionCodigos condicion;
    QStringList marcas;
    // The limit of 128 is needed because isLetterOrNumber also accepts letters and digits of other
    // alphabets. The mark and its value are added together, so their numbers match; a repeated
    // code just repeats its mark.
    for (const QChar c : codigos)
        if (c.unicode() < 128 && c.isLetterOrNumber()) {
            marcas << QStringLiteral("?");
            condicion.valores << QString(c);
        }
    // With no codes the text stays empty, since an empty IN () is not valid SQL; the caller then
    // filters by nothing.
    if (!marcas.isEmpty())
        condicion.texto = QStringLiteral(" AND ") + columna + QStringLiteral(" IN (") +
                          marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    return condicion;
}

// Finds the code of the voucher that a withholding was made on. When several rows share the
// supplier, date, order and certificate, the one with the lowest NRORETEN decides; with none the
// code is empty.
QString CodigoMovimiento(const QString &tipo, const QString &proveedor, const QDate &fecha,
                         const QString &ordenPago, const QString &certificado)
{
    Recordset rst;
    // The date is compared from its start up to the start of the next day, so a stored time of day
    // does not hide the row.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral(
            "SELECT CODCABEZA FROM RETENCIO WHERE TIPO = ? AND PROVEEDOR = ? AND "
            "FECRETEN >= ? AND FECRETEN < ? AND NROOP = ? AND CARTA = ? ORDER BY NRORETEN"),
        {tipo, proveedor.trimmed(), fecha, fecha.addDays(1), ordenPago.trimmed(),
         certificado.trimmed()},
        3, 3, *ConexionGestion);
    return rst.Eof() ? QString() : rst.Texto(QStringLiteral("CODCABEZA")).trimmed();
}

// The run lives only for this call, so the files, the listing and the counters of one request
// never reach the next. The request is held by reference meanwhile.
Resultado GeneroSoporteMagnetico(const PedidoSoporteProveedores &pedido)
{
    return Corrida(pedido).Genero();
}

// "30-71234567-1" becomes "30712345671". A short identifier gets zeros on the left, an empty one
// becomes eleven zeros, and a longer one keeps its last 11 digits.
QString Cuit11(const QString &identificador)
{
    return RutinasGenerales::DejoSoloDigitos(identificador, QString())
        .rightJustified(11, QLatin1Char('0'))
        .right(11);
}

// Turns the one-character class of the SI211 row into the document code of the files. It is
// compared whole and with case, so "l" is not "L".
QString TipoDocumento(const QString &clase)
{
    static const std::pair<const char *, const char *> kTipos[] = {
        {"L", "86"}, {"0", "89"}, {"1", "90"}, {"2", "96"}, {"3", "94"}, {"4", "00"}};
    for (const auto &[letra, codigo] : kTipos)
        if (clase == QLatin1String(letra))
            return QString::fromLatin1(codigo);
    // Everything outside the table, an empty class included, is reported as 80.
    return QStringLiteral("80");
}

// "1234" becomes "000000001234" and an empty number twelve zeros. A longer one is not cut, so
// callers with a narrower column take the part they need from the right.
QString Numero12(const QString &numero)
{
    return numero.trimmed().rightJustified(12, QLatin1Char('0'));
}

// The percentage that an amount is of its base, with two decimals: 35 on 1000 gives 3.50. A base
// of 0 gives 0 instead of dividing by it, and the sign of the amounts is kept.
double Tasa(double importe, double base)
{
    return base == 0 ? 0 : redondeo2(importe / base * 100);
}

// The rate in hundredths of a percent, without sign: 10.50 on 100 gives 1050. Rounding to the
// nearest whole matters, because 10.5 * 100 and the like may fall a hair below the integer and a
// plain cast would lose a unit.
qint64 AlicuotaCentesimos(double iva, double gravado)
{
    return std::llround(std::abs(Tasa(iva, gravado)) * 100);
}

// Each table is built on the first call and kept for the whole program, so the reference can be
// held. In this and the following ones the first number is the record's length, and the fields,
// counted from 1, follow one another without gaps: here the last one starts at 57 and is 164 wide,
// which ends at 220.
const Tabla &EncabezadoIvacpr()
{
    static const Tabla t{220,
                         {Constante(1, QStringLiteral("101")), Fecha(4, 4, QStringLiteral("yyMM")),
                          Fecha(8, 4, QStringLiteral("yyMM")), Texto(12, 11), Texto(23, 30),
                          Texto(53, 4), Texto(57, 164)}};
    return t;
}

// The voucher's record, 10 characters longer than the header and the closing one. Its 21 fields
// pair with the values in ivacpr, where the constants and the two blank texts, at 221 and 223,
// take empty values.
const Tabla &DetalleIvacpr()
{
    static const Tabla t{230,
                         {Constante(1, QStringLiteral("102")),
                          Fecha(4, 6, QStringLiteral("yyMMdd")),
                          Texto(10, 2),
                          Texto(12, 12),
                          Constante(24, QStringLiteral("001")),
                          Constante(27, kZeros17),
                          Texto(44, 40),
                          Texto(84, 2),
                          Texto(86, 11),
                          Centavos(97, 18),
                          Constante(115, kZeros18),
                          Centavos(133, 18),
                          Ceros(151, 4),
                          Centavos(155, 18),
                          Centavos(173, 18),
                          Centavos(191, 18),
                          Texto(209, 2),
                          Centavos(211, 10, 4),
                          Texto(221, 1),
                          Texto(222, 1),
                          Texto(223, 8)}};
    return t;
}

// The count at position 12 is the column that ivacpr asks RegistrosQueCaben about, so its position
// and width decide how many vouchers the file may hold.
const Tabla &CierreIvacpr()
{
    static const Tabla t{220,
                         {Constante(1, QStringLiteral("103")), Fecha(4, 4, QStringLiteral("yyMM")),
                          Fecha(8, 4, QStringLiteral("yyMM")), Ceros(12, 8), Texto(20, 201)}};
    return t;
}

// The rate and the number of records are constants of zeros, as the text of especificaciones tells
// the reader of the file. The plan code and the account share the last 14 characters, which stay
// blank.
const Tabla &RegistroIvacpr340()
{
    static const Tabla t{
        192,
        {Fecha(1, 6, QStringLiteral("yyMMdd")), Texto(7, 1), Texto(8, 1), Texto(9, 12),
         Texto(21, 30), Texto(51, 11), Centavos(62, 12), Centavos(74, 12), Centavos(86, 12),
         Constante(98, QStringLiteral("0000")), Centavos(102, 12), Centavos(114, 12),
         Centavos(126, 12), Centavos(138, 12), Fecha(150, 6, QStringLiteral("yyMMdd")),
         Fecha(156, 6, QStringLiteral("yyMMdd")), Constante(162, QStringLiteral("000000")),
         Texto(168, 11), Texto(179, 14)}};
    return t;
}

// The amount has 16 characters with two decimals and a point, and ends the record at 58. The blank
// pair at 4 completes the regime code's column.
const Tabla &RegistroIvapv51()
{
    static const Tabla t{58,
                         {Texto(1, 3), Texto(4, 2), Texto(6, 11),
                          Fecha(17, 10, QStringLiteral("dd/MM/yyyy")),
                          Constante(27, QStringLiteral("0000")), Texto(31, 12),
                          NumeroFijo(43, 16, 2, QStringLiteral("."))}};
    return t;
}

} // namespace SoporteProveedores

namespace SoporteProveedores {

// The only one of the three perception records with two amounts, the perception and its base, 16
// characters each.
const Tabla &RegistroSicolper()
{
    static const Tabla t{75,
                         {Texto(1, 13), Texto(14, 6), Fecha(20, 10, QStringLiteral("dd/MM/yyyy")),
                          Texto(30, 1), Texto(31, 1), Texto(32, 12),
                          NumeroFijo(44, 16, 2, QStringLiteral(".")),
                          NumeroFijo(60, 16, 2, QStringLiteral("."))}};
    return t;
}

// The amount uses a decimal comma here, where the other two perception records use a point. The 12
// zeros after it run from 58 to the blank text at 70.
const Tabla &RegistroIbstp3()
{
    static const Tabla t{
        111,
        {Texto(1, 13), Texto(14, 10), Fecha(24, 10, QStringLiteral("dd/MM/yyyy")), Texto(34, 1),
         Texto(35, 1), Texto(36, 12), NumeroFijo(48, 10, 2, QStringLiteral(",")),
         Constante(58, QString(12, QLatin1Char('0'))), Texto(70, 20), Texto(90, 22)}};
    return t;
}

// The shortest perception record: its fields are the first ones of the others without the
// gross-income number, and the 11-wide amount also has to hold the minus sign of a credit note.
const Tabla &RegistroIbmenp2()
{
    static const Tabla t{48,
                         {Texto(1, 13), Fecha(14, 10, QStringLiteral("dd/MM/yyyy")), Texto(24, 1),
                          Texto(25, 1), Texto(26, 12), NumeroFijo(38, 11, 2, QStringLiteral("."))}};
    return t;
}

} // namespace SoporteProveedores

namespace SoporteProveedores {

// The constant at 15 is 11 characters long, one for each position up to the date at 26.
// seguridadSocial passes the same values to this table and to the next, so both must keep their
// fields in the same order.
const Tabla &RegistroRetenv31()
{
    static const Tabla t{60,
                         {Texto(1, 3), Texto(4, 11), Constante(15, QStringLiteral("00000000.00")),
                          Fecha(26, 10, QStringLiteral("dd/MM/yyyy")),
                          NumeroFijo(36, 11, 2, QStringLiteral(".")), Texto(47, 14)}};
    return t;
}

// The same fields as the one above in narrower columns: the constant is 9 long instead of 11 and
// the amount 9 wide instead of 11, which makes the record 4 characters shorter.
const Tabla &RegistroRetenv43()
{
    static const Tabla t{56,
                         {Texto(1, 3), Texto(4, 11), Constante(15, QStringLiteral("000000.00")),
                          Fecha(24, 10, QStringLiteral("dd/MM/yyyy")),
                          NumeroFijo(34, 9, 2, QStringLiteral(".")), Texto(43, 14)}};
    return t;
}

} // namespace SoporteProveedores

namespace SoporteProveedores {

// The withholding with its certificate; the base goes only in the other Buenos Aires file.
const Tabla &RegistroAribr1r10()
{
    static const Tabla t{45,
                         {Texto(1, 13), Fecha(14, 10, QStringLiteral("dd/MM/yyyy")), Texto(24, 12),
                          NumeroFijo(36, 10, 2, QStringLiteral("."))}};
    return t;
}

// As long as the record above, 45, but in another order: the base comes before the amount withheld
// and the date closes it.
const Tabla &RegistroArbancos()
{
    static const Tabla t{45,
                         {Texto(1, 13), NumeroFijo(14, 12, 2, QStringLiteral(".")),
                          NumeroFijo(26, 10, 2, QStringLiteral(".")),
                          Fecha(36, 10, QStringLiteral("dd/MM/yyyy"))}};
    return t;
}

// The base is written at 43 and again at 145, and the amount withheld at 162 and at 174, with two
// constants of zeros between; the values in retencionesIIBB repeat them to match. The rate has 5
// characters, enough for 99.99.
const Tabla &RegistroArciba()
{
    const QString punto = QStringLiteral(".");
    static const Tabla t{185,
                         {Constante(1, QStringLiteral("1")),
                          Texto(2, 3),
                          Fecha(5, 10, QStringLiteral("dd/MM/yyyy")),
                          Constante(15, QStringLiteral("03 ")),
                          Texto(18, 15),
                          Fecha(33, 10, QStringLiteral("dd/MM/yyyy")),
                          NumeroFijo(43, 12, 2, punto),
                          Texto(55, 16),
                          Texto(71, 1),
                          Texto(72, 11),
                          Texto(83, 1),
                          Texto(84, 10),
                          Texto(94, 1),
                          Texto(95, 30),
                          Constante(125, QStringLiteral("0000000.00")),
                          Constante(135, QStringLiteral("0000000.00")),
                          NumeroFijo(145, 12, 2, punto),
                          NumeroFijo(157, 5, 2, punto),
                          NumeroFijo(162, 12, 2, punto),
                          NumeroFijo(174, 12, 2, punto)}};
    return t;
}

} // namespace SoporteProveedores

namespace SoporteProveedores {

// The sequence of 6 digits at 214 sets the limit that mendoza checks before writing. The rate has
// room for 4 decimals, though Tasa rounds to 2, so the last two come out as zeros.
const Tabla &RegistroSirepe()
{
    const QString punto = QStringLiteral(".");
    static const Tabla t{219,
                         {Texto(1, 13), Fecha(14, 6, QStringLiteral("yyyyMM")), Texto(20, 13),
                          Texto(33, 40), Texto(73, 1), Texto(74, 70),
                          Fecha(144, 8, QStringLiteral("yyyyMMdd")),
                          Constante(152, QStringLiteral("OTA")), Texto(155, 12),
                          Constante(167, QStringLiteral("PSO")), NumeroFijo(170, 16, 2, punto),
                          NumeroFijo(186, 8, 4, punto), NumeroFijo(194, 16, 2, punto),
                          Texto(210, 1), Texto(211, 3), Ceros(214, 6)}};
    return t;
}

// The constant of zeros fills three amount columns of 12 each, at 82, 94 and 135. The blank text
// at 17 only separates the constant before it from the payment order.
const Tabla &RegistroSipribr2()
{
    const QString punto = QStringLiteral(".");
    const QString cero = QStringLiteral("000000000.00");
    static const Tabla t{161,
                         {Constante(1, QStringLiteral("1")),
                          Fecha(2, 10, QStringLiteral("dd/MM/yyyy")),
                          Texto(12, 3),
                          Constante(15, QStringLiteral("03")),
                          Texto(17, 1),
                          Texto(18, 16),
                          Fecha(34, 10, QStringLiteral("dd/MM/yyyy")),
                          NumeroFijo(44, 12, 2, punto),
                          Texto(56, 1),
                          Texto(57, 11),
                          Texto(68, 1),
                          Texto(69, 10),
                          Texto(79, 1),
                          Constante(80, QStringLiteral("00")),
                          Constante(82, cero),
                          Constante(94, cero),
                          NumeroFijo(106, 12, 2, punto),
                          NumeroFijo(118, 5, 2, punto),
                          NumeroFijo(123, 12, 2, punto),
                          Constante(135, cero),
                          NumeroFijo(147, 12, 2, punto),
                          Texto(159, 3)}};
    return t;
}

} // namespace SoporteProveedores

namespace SoporteProveedores {

// The two dates at 43 and 53 come from the same value, the second showing only its year. Numbers
// take a decimal comma, and the record ends with the one-character registration mark at 97.
const Tabla &RegistroCorrret()
{
    const QString coma = QStringLiteral(",");
    static const Tabla t{
        97,
        {Texto(1, 11), Constante(12, QStringLiteral("00")), Fecha(14, 6, QStringLiteral("yyyyMM")),
         Texto(20, 11), Constante(31, QStringLiteral("00")), Texto(33, 10),
         Fecha(43, 10, QStringLiteral("dd/MM/yyyy")), Fecha(53, 4, QStringLiteral("yyyy")),
         Constante(57, QStringLiteral("00")), Texto(59, 8), NumeroFijo(67, 12, 2, coma),
         NumeroFijo(79, 5, 2, coma), NumeroFijo(84, 12, 2, coma),
         Constante(96, QStringLiteral("0")), Texto(97, 1)}};
    return t;
}

// The record opens with 01 and the payment order's one with 02; both go to the same file and
// repeat the 8 digits at position 3 that tie them together. Here the rate has 4 decimals and
// numbers a comma.
const Tabla &RegistroArpretenRetencion()
{
    const QString coma = QStringLiteral(",");
    static const Tabla t{
        92,
        {Constante(1, QStringLiteral("01")), Texto(3, 8), Constante(11, QStringLiteral("1")),
         Texto(12, 2), Fecha(14, 10, QStringLiteral("dd/MM/yyyy")),
         Fecha(24, 10, QStringLiteral("dd/MM/yyyy")), Constante(34, QStringLiteral("00")),
         Texto(36, 12), Texto(48, 13), NumeroFijo(61, 13, 2, coma), NumeroFijo(74, 8, 4, coma),
         NumeroFijo(82, 11, 2, coma)}};
    return t;
}

// Much shorter than the withholding's record, 36 against 92, so the lines of this file do not have
// one length.
const Tabla &RegistroArpretenOrden()
{
    static const Tabla t{36,
                         {Constante(1, QStringLiteral("02")), Texto(3, 8),
                          Constante(11, QStringLiteral("2")), Constante(12, QStringLiteral("O")),
                          Texto(13, 12), Fecha(25, 10, QStringLiteral("dd/MM/yyyy")),
                          Constante(35, QStringLiteral("1")), Constante(36, QStringLiteral("0"))}};
    return t;
}

// The register's record, mostly wide text columns. Of the fields with an empty value in conPadron,
// the one at 176 is a constant of zeros and the one at 181 stays blank for 63 characters.
const Tabla &RegistroArpprov()
{
    static const Tabla t{303,
                         {Constante(1, QStringLiteral("1")), Texto(2, 100), Texto(102, 13),
                          Texto(115, 10), Texto(125, 1), Texto(126, 50),
                          Constante(176, QStringLiteral("00000")), Texto(181, 63), Texto(244, 50),
                          Texto(294, 8), Texto(302, 2)}};
    return t;
}

// The constant 100.00 stands before the rate, so the base at 31 is reported whole. The regime has
// a single character, the last one of the three that regimenIIBB gives.
const Tabla &RegistroAgrreten()
{
    const QString punto = QStringLiteral(".");
    static const Tabla t{67,
                         {Texto(1, 8), Fecha(9, 10, QStringLiteral("dd/MM/yyyy")), Texto(19, 11),
                          Texto(30, 1), NumeroFijo(31, 13, 2, punto),
                          Constante(44, QStringLiteral("100.00")), NumeroFijo(50, 6, 2, punto),
                          NumeroFijo(56, 11, 2, punto), Constante(67, QStringLiteral("N"))}};
    return t;
}

// All text: conPadron has to bring the gross-income number and the postal code already padded with
// zeros to their 13 and 4 characters.
const Tabla &RegistroAgrprov()
{
    static const Tabla t{203,
                         {Texto(1, 11), Texto(12, 50), Texto(62, 15), Texto(77, 13), Texto(90, 50),
                          Texto(140, 30), Texto(170, 4), Texto(174, 30)}};
    return t;
}

} // namespace SoporteProveedores

namespace SoporteProveedores {

// The certificate has exactly the 14 characters that nacionales builds from branch, year and
// number. The constant at 99 keeps the slashes of an empty date, 10 characters long like a real
// one.
const Tabla &RegistroRetencionesSicore()
{
    const QString punto = QStringLiteral(".");
    static const Tabla t{197,
                         {Texto(1, 2),
                          Fecha(3, 10, QStringLiteral("dd/MM/yyyy")),
                          Texto(13, 16),
                          NumeroFijo(29, 16, 2, punto),
                          Texto(45, 3),
                          Texto(48, 3),
                          Constante(51, QStringLiteral("1")),
                          NumeroFijo(52, 14, 2, punto),
                          Fecha(66, 10, QStringLiteral("dd/MM/yyyy")),
                          Texto(76, 2),
                          Constante(78, QStringLiteral("0")),
                          NumeroFijo(79, 14, 2, punto),
                          Constante(93, QStringLiteral("000000")),
                          Constante(99, QStringLiteral("  /  /    ")),
                          Texto(109, 2),
                          Texto(111, 20),
                          Texto(131, 14),
                          Texto(145, 30),
                          Constante(175, QStringLiteral("0")),
                          Texto(176, 22)}};
    return t;
}

// The supplier's record that goes with each withholding. Its identifier at 1 and document code at
// 82 are the same values as in the withholding's record, so the two files can be matched.
const Tabla &RegistroSujetosSicore()
{
    static const Tabla t{83,
                         {Texto(1, 11), Texto(12, 20), Texto(32, 20), Texto(52, 20), Texto(72, 2),
                          Texto(74, 8), Texto(82, 2)}};
    return t;
}

} // namespace SoporteProveedores
