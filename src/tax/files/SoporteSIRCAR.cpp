/*
 * Reads the perceptions or withholdings of a period, joins consecutive rows of one voucher into a
 * record and writes one comma file per jurisdiction, with a listing alongside. The free Genero
 * builds a Corrida, which holds the state of a single run. Its own Genero runs the query, leo
 * turns each row into a Fila, rows add up in m_grupo, and grabo writes a group once the next one
 * begins or the rows end. The query must return rows ordered by jurisdiction, since a change of
 * jurisdiction closes a total and opens another file. Old files are deleted only after the new
 * ones are confirmed.
 */
#include "SoporteSIRCAR.h"

#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "ControlJurisdicciones.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "SoporteProveedores.h"
#include "TablasFilas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>

#include <cmath>

namespace SoporteSIRCAR {

namespace {

namespace RF = RegistroFijo;

// Every amount passes through here after each sum or division, so binary residues do not pile up
// and a group whose rows cancel out gives a base that compares equal to 0 in grabo.
double redondeo(double valor)
{
    return RutinasGenerales::RedondeoDecimales(valor, 2);
}

// The trailing space matters: callers append the jurisdiction straight after it.
QString descripcionDe(const QString &tipo)
{
    return tipo == u"A"   ? QStringLiteral("Determinativo de Percepciones Provincia ")
           : tipo == u"B" ? QStringLiteral("Determinativo de Retenciones Provincia ")
                          : QStringLiteral("Informativo de Percepciones Provincia ");
}

// The text and the value list built in Corrida::Genero go together: the ? marks come in the order
// from, to, jurisdiction, branch, and the last two exist only when the request fills them. All
// three queries sort by jurisdiction first and then by voucher fields, because grouping and file
// changes compare only neighbouring rows.
QString consulta(const Pedido &p)
{
    QString s;
    const bool jurisdiccion = !p.jurisdiccion.isEmpty();
    const bool sucursal = !p.sucursal.isEmpty();
    if (p.tipo == u"B")
        return QStringLiteral(
                   "SELECT RETENCIO.FECRETEN, RETENCIO.CODMOV, RETENCIO.CARTA, RETENCIO.IMPSUJRET, "
                   "RETENCIO.IMPRETEN, RETENCIO.JURISDICCION, PROVEEDO.NUMERO, PROVEEDO.RAZONSOC, "
                   "PROVEEDO.CUIT FROM RETENCIO, PROVEEDO WHERE RETENCIO.TIPO = 'B' AND "
                   "RETENCIO.FECRETEN >= ? AND RETENCIO.FECRETEN <= ? AND RETENCIO.IMPRETEN <> 0 "
                   "AND RETENCIO.FECANULACION IS NULL AND PROVEEDO.NUMERO = RETENCIO.PROVEEDOR") +
               (jurisdiccion ? QStringLiteral(" AND RETENCIO.JURISDICCION = ?") : QString()) +
               (sucursal ? QStringLiteral(" AND RETENCIO.CARTA LIKE ?") : QString()) +
               QStringLiteral(" ORDER BY RETENCIO.JURISDICCION, PROVEEDO.NUMERO, RETENCIO.CODMOV, "
                              "RETENCIO.FECRETEN, RETENCIO.CARTA, RETENCIO.NRORETEN");
    // This query and the last one give their columns the same names, with CUITCLI for the CUIT of
    // the customer or supplier record, so leo reads both through one branch. This one filters on
    // the issue date, the last one on FECCONTAB.
    if (p.tipo == u"A")
        return QStringLiteral(
                   "SELECT C.CODIGO, C.FECEMISION, C.NROREAL, C.LETRA, C.RAZSOCIAL, C.CUIT, "
                   "C.GRAVT1ML, C.NOGRAVT1ML, P.JURISDICCION, P.ALICUOTA, P.IMPORTEML, "
                   "CLIENTES.NUMERO, CLIENTES.RAZONSOC, CLIENTES.CUIT AS CUITCLI FROM CTACLICOMP "
                   "C, CLIENTES, CTACLIPERCEP P WHERE C.FECEMISION >= ? AND C.FECEMISION <= ? AND "
                   "C.FECANULACION IS NULL AND P.IMPORTEML <> 0 AND CLIENTES.NUMERO = "
                   "C.NROREALCLI AND P.CLIENTE = C.CLIENTE AND P.NROINTERNO = C.NROINTERNO AND "
                   "P.CODIGO = C.CODIGO") +
               (jurisdiccion ? QStringLiteral(" AND P.JURISDICCION = ?") : QString()) +
               (sucursal ? QStringLiteral(" AND C.NROREAL LIKE ?") : QString()) +
               QStringLiteral(" ORDER BY P.JURISDICCION, C.NROREALCLI, C.CODIGO, C.FECEMISION, "
                              "C.NROREAL, C.LETRA, C.CLIENTE, C.NROINTERNO");
    // Reached for any type other than A and B. It has no branch condition, so no branch value may
    // be bound for it.
    return QStringLiteral(
               "SELECT C.CODIGO, C.FECEMISION, C.NROREAL, C.LETRA, C.RAZSOCIAL, C.CUIT, "
               "C.GRAVT1ML, C.NOGRAVT1ML, P.JURISDICCION, P.ALICUOTA, P.IMPORTEML, "
               "PROVEEDO.NUMERO, PROVEEDO.RAZONSOC, PROVEEDO.CUIT AS CUITCLI FROM CTAPROCOMP C, "
               "PROVEEDO, CTAPROPERCEP P WHERE C.FECCONTAB >= ? AND C.FECCONTAB <= ? AND "
               "C.FECANULACION IS NULL AND P.IMPORTEML <> 0 AND PROVEEDO.NUMERO = C.PROVEEDOR "
               "AND P.PROVEEDOR = C.PROVEEDOR AND P.NROINTERNO = C.NROINTERNO AND P.CODIGO = "
               "C.CODIGO") +
           (jurisdiccion ? QStringLiteral(" AND P.JURISDICCION = ?") : QString()) +
           QStringLiteral(" ORDER BY P.JURISDICCION, C.PROVEEDOR, C.CODIGO, C.FECEMISION, "
                          "C.NROREAL, C.LETRA, C.NROINTERNO");
}

// One row read, or the values of the group it opens.
struct Fila
{
    QString jurisdiccion, numero, codigo, comprobante, letra, nombre, cuit, clase, signo;
    QDate fecha;
    double base = 0;
    double importe = 0;

    // Rows with equal keys become one record: two perceptions of 10.00 and 5.00 on one voucher and
    // jurisdiction are declared as 15.00. The padding keeps neighbouring fields from running
    // together, so number "12" with code "3" differs from number "1" with code "23".
    QString clave() const
    {
        return jurisdiccion.leftJustified(2) + numero.leftJustified(7) + codigo.leftJustified(2) +
               fecha.toString(QStringLiteral("dd/MM/yyyy")) + comprobante + letra;
    }
};

// Headings for the lines of listoDetalle, and the two must change together: type B has no TC
// column, while A and C share the same layout.
QString columnasDe(const QString &tipo)
{
    if (tipo == u"A")
        return QStringLiteral("J. Cliente Razon Social                                Fecha   TC  "
                              "Comprobante    C.U.I.T.      Monto Sujeto  Alicuota       "
                              "Percibido");
    if (tipo == u"B")
        return QStringLiteral("J. Proveedor Razon Social                                Fecha     "
                              "Certificado  C.U.I.T.        Monto Sujeto  Alicuota        "
                              "Retenido");
    return QStringLiteral("J. Provdor Razon Social                                Fecha   TC  "
                          "Comprobante    C.U.I.T.      Monto Sujeto  Alicuota       Percibido");
}

// The sums of a jurisdiction or of the run.
struct Sumas
{
    double base = 0;
    double importe = 0;

    void sumo(const Fila &f)
    {
        base = redondeo(base + f.base);
        importe = redondeo(importe + f.importe);
    }
};

// One object serves one run: the sums, the left-out counts and the written paths are never cleared
// as a whole. It keeps a reference to the request, which must outlive it.
class Corrida
{
public:
    explicit Corrida(const Pedido &p)
        : m_p(p), m_archivos(p.titulo),
          m_listado(p, QStringLiteral("Listado Soporte Magnetico Regimen "), columnasDe(p.tipo))
    {
    }
    Resultado Genero();

private:
    // False when the row's voucher code leaves it out.
    bool leo(const Recordset &rst, Fila &f) const;
    bool grabo();
    void borroAnteriores(const QStringList &escritos) const;
    bool listoDetalle(double tasa);
    bool listoTotal(const QString &rotulo, const Sumas &sumas);
    Resultado termino(Resultado resultado);

    const Pedido &m_p;
    ArchivosDeSalida m_archivos;
    ResumenArchivos m_resumen;
    // Each output path is this plus a dot and the upper-case jurisdiction.
    QString m_base; // the folder and the base name
    // Comes from m_archivos.Abro and is not deleted here; null until the first group is written.
    QIODevice *m_archivo = nullptr;
    // Jurisdiction of the open file, which can lag behind the row just read because a group is
    // written only when the following one appears.
    QString m_jurisdiccionArchivo;
    qint32 m_registros = 0;
    // Per jurisdiction, the perceptions of vouchers whose code is not in the VAT book.
    mutable QHash<QString, qint32> m_fuera;
    // Identity fields come from the first row of the group; base and importe are the sums of all
    // its rows.
    Fila m_grupo;
    // Paths opened in this run, the current one last; borroAnteriores uses the list to spare them.
    QStringList m_escritos;
    ControlJurisdicciones m_listado;
    Sumas m_jurisdiccion, m_general;
};

// Amounts are printed without sign, while listoTotal receives the signed sums: a credit note of
// 100.00 shows as 100.00 here and lowers the total by 100.00. Name and number are cut as well as
// padded, so a long name cannot push the later columns.
bool Corrida::listoDetalle(double tasa)
{
    const Fila &g = m_grupo;
    const QString nombre = g.nombre.trimmed().leftJustified(40, u' ', true);
    const QString fecha = g.fecha.toString(QStringLiteral("dd/MM/yyyy"));
    const QString montos = ControlJurisdicciones::Importe(std::abs(g.base), 14) + QString(3, u' ') +
                           ControlJurisdicciones::Importe(std::abs(tasa), 6) + QString(3, u' ') +
                           ControlJurisdicciones::Importe(std::abs(g.importe), 14);
    if (m_p.tipo == u"B")
        return m_listado.Linea(g.jurisdiccion + QString(3, u' ') +
                               g.numero.leftJustified(7, u' ', true) + u' ' + nombre + u' ' +
                               fecha + QString(3, u' ') + g.comprobante + u' ' + g.cuit +
                               QString(3, u' ') + montos);
    return m_listado.Linea(g.jurisdiccion + u' ' + g.numero.leftJustified(7, u' ', true) + u' ' +
                           nombre + u' ' + fecha + u' ' + g.clase.leftJustified(2, u' ', true) +
                           QString(2, u' ') + g.letra + u' ' + g.comprobante + u' ' + g.cuit +
                           u' ' + montos);
}

bool Corrida::listoTotal(const QString &rotulo, const Sumas &sumas)
{
    return m_listado.Total(rotulo, ControlJurisdicciones::Importe(sumas.base, 14) +
                                       QString(12, u' ') +
                                       ControlJurisdicciones::Importe(sumas.importe, 14));
}

// Every exit of Corrida::Genero passes through here, so the listing is always told whether the run
// reached its end.
Resultado Corrida::termino(Resultado resultado)
{
    m_listado.Termino(resultado.fin == Fin::Terminado);
    return resultado;
}

// Fills f from the current row, with amounts rounded and, for vouchers, signed. A false return
// means the row is skipped, not that the run failed.
bool Corrida::leo(const Recordset &rst, Fila &f) const
{
    const bool retencion = m_p.tipo == u"B";
    f.numero = rst.Texto(QStringLiteral("NUMERO")).trimmed();
    f.jurisdiccion = rst.Texto(QStringLiteral("JURISDICCION")).trimmed();
    if (retencion) {
        f.codigo = rst.Texto(QStringLiteral("CODMOV")).trimmed();
        f.fecha = rst.Fields(QStringLiteral("FECRETEN")).toDate();
        f.comprobante = SoporteProveedores::Numero12(rst.Texto(QStringLiteral("CARTA"))).right(12);
        // Withholdings have no letter column in their query; a fixed one keeps the group key
        // uniform.
        f.letra = QStringLiteral("A");
        f.base = redondeo(rst.Fields(QStringLiteral("IMPSUJRET")).toDouble());
        f.importe = redondeo(rst.Fields(QStringLiteral("IMPRETEN")).toDouble());
        f.nombre = rst.Texto(QStringLiteral("RAZONSOC"));
        f.cuit = SoporteProveedores::Cuit11(rst.Texto(QStringLiteral("CUIT")));
    } else {
        f.codigo = rst.Texto(QStringLiteral("CODIGO")).trimmed();
        f.fecha = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        f.comprobante =
            SoporteProveedores::Numero12(rst.Texto(QStringLiteral("NROREAL"))).right(12);
        f.letra = rst.Texto(QStringLiteral("LETRA")).left(1);
        const double tasa = rst.Fields(QStringLiteral("ALICUOTA")).toDouble();
        f.importe = redondeo(rst.Fields(QStringLiteral("IMPORTEML")).toDouble());
        // Fallback base, kept only when the rate is 0. With a rate, the base is worked back from
        // the amount: 30.00 at 3 gives 30 * 100 / 3 = 1000.00.
        f.base = redondeo(rst.Fields(QStringLiteral("GRAVT1ML")).toDouble() +
                          rst.Fields(QStringLiteral("NOGRAVT1ML")).toDouble());
        // The base of the perception itself, where its rate says it.
        if (tasa != 0)
            f.base = redondeo(f.importe * 100 / tasa);
        // Numbers starting with 99 take name and CUIT from the voucher itself instead of the
        // customer or supplier record.
        const bool ocasional = f.numero.startsWith(QStringLiteral("99"));
        f.nombre = rst.Texto(ocasional ? QStringLiteral("RAZSOCIAL") : QStringLiteral("RAZONSOC"));
        f.cuit = SoporteProveedores::Cuit11(
            rst.Texto(ocasional ? QStringLiteral("CUIT") : QStringLiteral("CUITCLI")));
    }
    // The row of table SI121 for the movement code decides class, sign and inclusion. Its fields
    // sit at fixed offsets counted from 0, and mid gives an empty string past the end, so a short
    // row ends up without a sign and is left out.
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + f.codigo);
    if (funcion.isEmpty())
        return false;
    f.clase = ClaseDeVenta(funcion.mid(15, 2).trimmed());
    f.signo = funcion.mid(59, 1);
    if (f.signo.trimmed().isEmpty())
        return false;
    // Withholdings skip this test. The count is kept per jurisdiction because a left-out row of
    // the next jurisdiction may be read before the current file is summarised.
    if (!retencion && funcion.mid(25, 1) != u"S") {
        ++m_fuera[f.jurisdiccion];
        return false;
    }
    // Vouchers with a minus sign subtract in the group and in the totals. Withholding amounts are
    // not negated here; grabo writes their absolute values.
    if (!retencion && f.signo == u"-") {
        f.base = -f.base;
        f.importe = -f.importe;
    }
    return true;
}

// Writes m_grupo as one record, opening the file of its jurisdiction first when needed, then adds
// it to both sums and lists it. A false return makes Genero stop before Confirmo.
bool Corrida::grabo()
{
    if (m_archivo == nullptr || m_jurisdiccionArchivo != m_grupo.jurisdiccion) {
        // The file being left is summarised before the jurisdiction, path and counter below are
        // replaced. The last file has no successor, so Genero summarises it after the loop.
        if (m_archivo != nullptr)
            m_resumen.Agrego(m_escritos.last(), descripcionDe(m_p.tipo) + m_jurisdiccionArchivo,
                             m_registros, m_fuera.value(m_jurisdiccionArchivo));
        m_jurisdiccionArchivo = m_grupo.jurisdiccion;
        m_escritos << m_base + u'.' + m_grupo.jurisdiccion.toUpper();
        m_archivo = m_archivos.Abro(m_escritos.last());
        // Record numbers start again at 1 in each file.
        m_registros = 0;
        if (m_archivo == nullptr)
            return false;
    }
    // The rate is recomputed from the grouped sums: 30.00 over 1000.00 gives 3.00. A credit note
    // gives the same positive rate, since both signs cancel. A zero base gives rate 0 instead of a
    // division by zero.
    const double tasa = m_grupo.base == 0 ? 0 : redondeo(m_grupo.importe / m_grupo.base * 100);
    ++m_registros;
    std::vector<RF::Valor> valores;
    const RF::Tabla *tabla = nullptr;
    if (m_p.tipo == u"A") {
        tabla = &RegistroPercepciones();
        // Values follow the column order of RegistroPercepciones; a column added there needs its
        // value at the same place here. Base and amount keep their sign.
        valores = {qint64(m_registros), CodigoTipo(m_grupo.clase, m_grupo.letra, m_grupo.signo),
                   m_grupo.letra,       m_grupo.comprobante,
                   m_grupo.cuit,        m_grupo.fecha,
                   m_grupo.base,        tasa,
                   m_grupo.importe};
    } else if (m_p.tipo == u"B") {
        tabla = &RegistroRetenciones();
        // The two empty values stand at the places of the constant columns 6 and 7 of
        // RegistroRetenciones, so that the later values stay matched to their columns.
        valores = {qint64(m_registros),
                   {},
                   {},
                   m_grupo.comprobante,
                   m_grupo.cuit,
                   m_grupo.fecha,
                   std::abs(m_grupo.base),
                   std::abs(tasa),
                   std::abs(m_grupo.importe)};
    } else {
        tabla = &RegistroInformativo();
        // This layout has no record number; m_registros is still counted for the summary and the
        // error message.
        valores = {m_grupo.fecha,
                   m_grupo.cuit,
                   CodigoTipo(m_grupo.clase, m_grupo.letra, m_grupo.signo),
                   m_grupo.letra,
                   m_grupo.comprobante,
                   m_grupo.base,
                   tasa,
                   m_grupo.importe};
    }
    QString motivo;
    const auto registro =
        RF::ArmoRegistro(*tabla, valores, RF::Forma::Comas, RF::FinLinea::CRLF, &motivo);
    if (!registro) {
        Dialogos::MsgBox(QStringLiteral("No se pudo grabar el registro ") +
                             QString::number(m_registros) + QStringLiteral(" de ") +
                             QDir(m_escritos.last()).dirName() + QStringLiteral(": ") + motivo,
                         Dialogos::Icono::Critico, m_p.titulo);
        return false;
    }
    // A short write counts as a failure, and the group then enters neither the sums nor the
    // listing.
    if (m_archivo->write(*registro) != registro->size())
        return false;
    m_jurisdiccion.sumo(m_grupo);
    m_general.sumo(m_grupo);
    return listoDetalle(tasa);
}

// Only the files this system names for the base, so that nothing else of the folder goes.
void Corrida::borroAnteriores(const QStringList &escritos) const
{
    const QDir carpeta(m_p.carpeta);
    const QString base = QDir(m_base).dirName();
    static const QRegularExpression kJurisdiccion(QStringLiteral("^[A-Z]{2}$"));
    // With no jurisdiction requested, files of jurisdictions that had no rows this time go too.
    // With one requested, only that jurisdiction's file can be deleted.
    const QString nombre = m_p.jurisdiccion.isEmpty()
                               ? QString(base + QStringLiteral(".??"))
                               : QString(base + u'.' + m_p.jurisdiccion.toUpper());
    for (const QString &f : carpeta.entryList({nombre}, QDir::Files)) {
        const QString ruta = carpeta.filePath(f);
        // The wildcard accepts any two characters, so the ending is checked again for two capital
        // letters. The comparison with escritos works because both paths are built by filePath on
        // the same folder.
        if (!f.startsWith(base + u'.') || !kJurisdiccion.match(f.mid(base.size() + 1)).hasMatch() ||
            escritos.contains(ruta))
            continue;
        QFile::remove(ruta);
    }
}

Resultado Corrida::Genero()
{
    m_base = QDir(m_p.carpeta).filePath(Base(m_p.tipo));
    QVariantList valores{m_p.desde, m_p.hasta};
    if (!m_p.jurisdiccion.isEmpty())
        valores << m_p.jurisdiccion;
    // Must mirror the conditions in consulta, where type C has no branch mark. The % makes the
    // branch a prefix: "0001" matches every number that begins with 0001.
    if (!m_p.sucursal.isEmpty() && m_p.tipo != u"C")
        valores << QString(m_p.sucursal + u'%');
    // Stays alive until the method returns, so it spans all the lookups of table SI121 made by
    // leo.
    const RutinasPemrin::FilasTablasRetenidas filas({QStringLiteral("SI121")});
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, consulta(m_p), valores, 3, 3, *ConexionGestion);
    bool abierto = false;
    // A group written; then, when the jurisdiction ends, its totals.
    const auto cierroGrupo = [&](const Fila *siguiente) {
        if (!grabo())
            return false;
        if (siguiente != nullptr && siguiente->jurisdiccion == m_grupo.jurisdiccion)
            return true;
        const bool bien = listoTotal(QStringLiteral(" TOTAL JURISDICCION ") + m_grupo.jurisdiccion,
                                     m_jurisdiccion);
        // Only the jurisdiction sums restart; m_general goes on to the final total.
        m_jurisdiccion = {};
        return bien;
    };
    for (; !rst.Eof(); rst.MoveNext()) {
        // Lets pending interface events run, so a request to cancel can arrive during the loop.
        QCoreApplication::processEvents();
        if (m_p.pidioCancelar && m_p.pidioCancelar())
            return termino({});
        Fila f;
        if (!leo(rst, f))
            continue;
        // Skipped rows never reach this point, so they do not split a group. When the key changes,
        // the finished group is written before m_grupo is overwritten.
        if (!abierto || f.clave() != m_grupo.clave()) {
            if (abierto && !cierroGrupo(&f))
                return termino({});
            m_grupo = f;
            // Cleared because the addition below runs for every row, the first one included;
            // otherwise that row would count twice.
            m_grupo.base = 0;
            m_grupo.importe = 0;
            abierto = true;
        }
        m_grupo.base = redondeo(m_grupo.base + f.base);
        m_grupo.importe = redondeo(m_grupo.importe + f.importe);
    }
    // The last group has no following row to close it, so it is closed here. With no accepted
    // rows, no file is opened and no total printed, but the confirmation and the cleanup below
    // still run.
    if (abierto &&
        (!cierroGrupo(nullptr) || !listoTotal(QStringLiteral(" TOTAL GENERAL"), m_general)))
        return termino({});
    if (m_archivo != nullptr)
        m_resumen.Agrego(m_escritos.last(), descripcionDe(m_p.tipo) + m_jurisdiccionArchivo,
                         m_registros, m_fuera.value(m_jurisdiccionArchivo));
    if (!m_archivos.Confirmo())
        return termino({});
    // Comes after Confirmo so that a run that fails or is cancelled leaves the earlier files in
    // place.
    borroAnteriores(m_escritos);
    return termino({Fin::Terminado, m_resumen});
}

} // namespace

// Folds several voucher classes into the ones CodigoTipo knows, for example FP and FF into FC, or
// CP into NC. A class that is not listed passes through unchanged.
QString ClaseDeVenta(const QString &clase)
{
    static const QHash<QString, QString> kClases{
        {QStringLiteral("FP"), QStringLiteral("FC")}, {QStringLiteral("DP"), QStringLiteral("ND")},
        {QStringLiteral("CP"), QStringLiteral("NC")}, {QStringLiteral("RF"), QStringLiteral("RC")},
        {QStringLiteral("FF"), QStringLiteral("FC")}, {QStringLiteral("FN"), QStringLiteral("NC")}};
    return kClases.value(clase, clase);
}

// Also used to find old files for deletion, so changing a name here leaves files written under the
// earlier name untouched.
QString Base(const QString &tipo)
{
    return tipo == u"A"   ? QStringLiteral("SIRCARDP")
           : tipo == u"B" ? QStringLiteral("SIRCARDR")
                          : QStringLiteral("SIRCARIP");
}

// Expects a class already passed through ClaseDeVenta. Letter E changes the code of invoices,
// debit notes and credit notes: NC with letter A gives 102, with E gives 106. RC ignores the
// letter, and any other class is coded by its sign alone, 020 for + and 120 otherwise.
QString CodigoTipo(const QString &clase, const QString &letra, const QString &signo)
{
    const bool exportacion = letra == u"E";
    if (clase == u"FC" || clase == u"FO")
        return exportacion ? QStringLiteral("005") : QStringLiteral("001");
    if (clase == u"ND")
        return exportacion ? QStringLiteral("006") : QStringLiteral("002");
    if (clase == u"RC")
        return QStringLiteral("003");
    if (clase == u"NC")
        return exportacion ? QStringLiteral("106") : QStringLiteral("102");
    return signo == u"+" ? QStringLiteral("020") : QStringLiteral("120");
}

// Each column gives its start, counted from 1, and its width, and they follow without gaps: the
// last starts at 61 and takes 12, which ends at the declared length of 72. A changed width shifts
// every later start and the total.
const RegistroFijo::Tabla &RegistroPercepciones()
{
    static const RF::Tabla t{72,
                             {RF::Ceros(1, 5), RF::Texto(6, 3), RF::Texto(9, 1), RF::Texto(10, 12),
                              RF::Texto(22, 11), RF::Fecha(33, 10, QStringLiteral("dd/MM/yyyy")),
                              RF::NumeroFijo(43, 12, 2, QStringLiteral(".")),
                              RF::NumeroFijo(55, 6, 2, QStringLiteral(".")),
                              RF::NumeroFijo(61, 12, 2, QStringLiteral("."))}};
    return t;
}

// Columns 6 and 7 are constants and take no data from the group. The last column starts at 59 with
// width 12, which gives the length of 70.
const RegistroFijo::Tabla &RegistroRetenciones()
{
    static const RF::Tabla t{70,
                             {RF::Ceros(1, 5), RF::Constante(6, QStringLiteral("1")),
                              RF::Constante(7, QStringLiteral("1")), RF::Texto(8, 12),
                              RF::Texto(20, 11), RF::Fecha(31, 10, QStringLiteral("dd/MM/yyyy")),
                              RF::NumeroFijo(41, 12, 2, QStringLiteral(".")),
                              RF::NumeroFijo(53, 6, 2, QStringLiteral(".")),
                              RF::NumeroFijo(59, 12, 2, QStringLiteral("."))}};
    return t;
}

// Starts with the date and CUIT instead of a record number. The last column starts at 56 with
// width 12, which gives the length of 67.
const RegistroFijo::Tabla &RegistroInformativo()
{
    static const RF::Tabla t{67,
                             {RF::Fecha(1, 10, QStringLiteral("dd/MM/yyyy")), RF::Texto(11, 11),
                              RF::Texto(22, 3), RF::Texto(25, 1), RF::Texto(26, 12),
                              RF::NumeroFijo(38, 12, 2, QStringLiteral(".")),
                              RF::NumeroFijo(50, 6, 2, QStringLiteral(".")),
                              RF::NumeroFijo(56, 12, 2, QStringLiteral("."))}};
    return t;
}

// A fresh Corrida for each call keeps sums, counters and open files of one run out of the next.
Resultado Genero(const Pedido &pedido)
{
    return Corrida(pedido).Genero();
}

} // namespace SoporteSIRCAR
