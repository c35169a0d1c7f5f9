/*
 * Lists the customers' vouchers, retentions, perceptions or imputations from a single query built
 * for the kind asked. Imprimo completes a copy of the request and runs Novedades, which opens the
 * query and walks it with recorro; each accepted row goes to the function of its kind. Vouchers,
 * retentions and perceptions print as they are read, so their totals depend on the query's order,
 * while imputations are first gathered under a composite key, then sorted and printed. The
 * printing functions share one page object and a cache of voucher codes, and a false from any of
 * them stops the run.
 */
#include "ListadosNovedadesClientes.h"

#include "ArregloLineas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "ModelosAsiento.h"
#include "NumerosYParametros.h"
#include "PaginaNovedades.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselArmoImputaciones.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QHash>
#include <QVariantList>

#include <algorithm>
#include <memory>
#include <vector>

namespace ListadosNovedadesClientes {

namespace {

// The frame both sides' novelties listings stand on.
using namespace MarcoNovedades;

// What a voucher code says of its vouchers: its name and the sign it moves the account by (a
// blank: it does not move it, and its vouchers are never listed).
struct CodigoNovedad
{
    QString nombre;
    // The blank default matters: aceptada lets through only '+' and '-', so a code without a sign
    // leaves its vouchers out.
    QChar signo = QLatin1Char(' ');
    bool modelo = false; // an accounting model of the sales side names its entry
};

// One row of any of the three readings.
struct FilaCliente : MarcoNovedades::ComprobanteNovedad
{
    // Two identifiers of the customer travel together: `numeroCliente` is the one printed and
    // compared with the range asked, `cliente` goes with the internal number and the code to find
    // the voucher's entry.
    QString cliente, numeroCliente, moneda, nombre, aplicado;
    QDate vencimiento;
    double totalML = 0, totalME = 0;
    // A retention (R) or a perception (P).
    QString tipo, jurisdiccion, certificado, ordenPago, regimen, cuit, situacion;
    QDate retencion;
    double importe = 0, alicuota = 0;
};

// A code outside the table is returned as it came, so the column shows the raw code instead of a
// blank: "1" gives "Local", while "7" gives "7".
QString situacion(const QString &codigo)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("0"), QStringLiteral("No Inscripto")},
        {QStringLiteral("1"), QStringLiteral("Local")},
        {QStringLiteral("2"), QStringLiteral("Multilateral")},
        {QStringLiteral("3"), QStringLiteral("Exento")},
        {QStringLiteral("4"), QStringLiteral("Excluido")}};
    return textos.value(codigo, codigo);
}

// The amount added to a summary row's text.
void recibo(QString &acumulado, double importe)
{
    acumulado =
        QString::number(RutinasGenerales::RedondeoImportes(acumulado.toDouble() + importe), 'f', 6);
}

// One run of the listing. It keeps references to the output and to the request, so both must
// outlive it, and the request must already be completed because the ranges are compared as they
// stand.
class Novedades final
{
public:
    // The heading callback captures `this`, so the object has to stay where it was built for as
    // long as m_pagina may start pages.
    Novedades(RegistroListado &r, const Pedido &p)
        : m_r(r), m_p(p), m_pagina(r, titulo(p), [this](bool primera) { encabezado(primera); })
    {
    }
    bool imprimo(const std::function<bool()> &cancelo);
    bool impreso() const { return m_pagina.Impreso(); }
    bool ultimaHoja() const { return m_pagina.UltimaHoja(); }

private:
    // Static because the constructor calls it to build m_pagina, before the rest of the object
    // exists.
    static QString titulo(const Pedido &p)
    {
        if (p.tipo == QLatin1String("R"))
            return QStringLiteral("Retenciones");
        if (p.tipo == QLatin1String("P"))
            return QStringLiteral("Percepciones de Ingresos Brutos");
        return QStringLiteral("Novedades por ") + Caption(p.tipo);
    }
    bool tipo(const char *t) const { return m_p.tipo == QLatin1String(t); }
    bool comprobantes() const { return tipo("F") || tipo("C"); }
    bool porArea() const { return MarcoNovedades::PorArea(m_p.orden); }
    bool cuentaPrimero() const { return MarcoNovedades::CuentaPrimero(m_p.orden); }
    // True when the rows come from CTACLI instead of CTACLICOMP. The detail option counts for
    // kinds "F" and "C" only, so a ticked box cannot change the table of the other kinds.
    bool libro() const { return comprobantes() && m_p.detallado; }
    bool exportoTotales() const { return m_r.ExportarTotales != 0; }

    QString sentencia(QVariantList &valores) const;
    FilaCliente leo(const Recordset &rst) const;
    const CodigoNovedad &codigo(const QString &codigo);
    bool aceptada(const FilaCliente &f, const CodigoNovedad &c) const;
    bool recorro(Recordset &rst, const std::function<bool()> &cancelo,
                 const std::function<bool(const FilaCliente &, const CodigoNovedad &)> &porFila);
    Cuatro montos(const FilaCliente &f, const CodigoNovedad &c) const;
    std::vector<LineaImputacion> imputaciones(const FilaCliente &f) const;
    void encabezado(bool primera);
    QStringList titulosCeldas() const;

    bool fechaCodigo(Recordset &rst, const std::function<bool()> &cancelo);
    bool detalleComprobante(const FilaCliente &f, const CodigoNovedad &c, const Cuatro &m,
                            const std::vector<LineaImputacion> &lineas);
    bool retencionesPercepciones(Recordset &rst, const std::function<bool()> &cancelo);
    bool detalleRetencion(const FilaCliente &f, const CodigoNovedad &c, const QString &nombre);
    bool detallePercepcion(const FilaCliente &f, const CodigoNovedad &c, const QString &nombre);
    bool totalUnico(const QString &rotulo, double importe);
    bool porImputacion(Recordset &rst, const std::function<bool()> &cancelo);
    bool imprimoAsientos(std::vector<ModelosAsiento::Renglon> renglones);
    QString nombreCliente(const QString &numero);

    RegistroListado &m_r;
    const Pedido &m_p;
    Pagina m_pagina;
    // Each code is looked up once per run. The references given out point into this hash and an
    // insertion may move its contents, so use one before asking for another code.
    QHash<QString, CodigoNovedad> m_codigos;
    // The last customer read by a query of its own, kept because consecutive imputation lines
    // often belong to the same one.
    QString m_cliente, m_nombreCliente;
    // The customers' names as the listing's rows read them, by number.
    QHash<QString, QString> m_nombresClientes;
};

// Returns the SELECT and appends to `valores` the value of each question mark. The binding is by
// position, so a condition and its value have to be added at the same moment: period, codes,
// customer range, user and, for retentions, the types.
QString Novedades::sentencia(QVariantList &valores) const
{
    QString columnas, desde, fecha = QStringLiteral("CTACLICOMP.FECEMISION");
    QString tabla = QStringLiteral("CTACLICOMP");
    QString columnaCodigo = QStringLiteral("CTACLICOMP.CODIGO");
    if (tipo("R")) {
        columnas = QStringLiteral(
            "CTACLICOMP.CLIENTE,CTACLICOMP.NROREALCLI,CTACLICOMP.NROINTERNO,CTACLICOMP.CODIGO,"
            "CTACLICOMP.FECEMISION,CTACLICOMP.CUIT,CTACLICOMP.NROREAL,CTACLICOMP.LETRA,"
            "CTACLICOMP.RAZSOCIAL,CTACLICOMP.FECANULACION,CTACLIRETEN.TIPO,"
            "CTACLIRETEN.JURISDICCION,CTACLIRETEN.CARTA,CTACLIRETEN.NROOP,CTACLIRETEN.REGIMEN,"
            "CTACLIRETEN.IMPRETEN,CTACLIRETEN.FECRETEN,CLIENTES.RAZONSOC,CLIENTES.CUIT AS CUITCLI");
        desde = QStringLiteral(" FROM CTACLICOMP,CTACLIRETEN,CLIENTES");
        // With order "E" the certificate's date replaces the voucher's in the period condition
        // too, not only in the sort, so the dates asked then select by certificate.
        if (m_p.orden == QLatin1String("E"))
            fecha = QStringLiteral("CTACLIRETEN.FECRETEN");
    } else if (tipo("P")) {
        columnas = QStringLiteral(
            "CTACLICOMP.CLIENTE,CTACLICOMP.NROREALCLI,CTACLICOMP.NROINTERNO,CTACLICOMP.CODIGO,"
            "CTACLICOMP.FECEMISION,CTACLICOMP.SIGNO,CTACLICOMP.NROREAL,CTACLICOMP.LETRA,"
            "CTACLICOMP.RAZSOCIAL,CTACLICOMP.FECANULACION,CTACLIPERCEP.SITUACION,"
            "CTACLIPERCEP.JURISDICCION,CTACLIPERCEP.IMPORTEML,CTACLIPERCEP.ALICUOTA,"
            "CLIENTES.RAZONSOC");
        desde = QStringLiteral(" FROM CTACLICOMP,CTACLIPERCEP,CLIENTES");
    } else {
        // From here table, code column and date change together. The code is selected under the
        // alias CODIGO in both cases, which lets leo read either table by the same column names.
        if (libro()) {
            tabla = QStringLiteral("CTACLI");
            columnaCodigo = QStringLiteral("CTACLI.CODAPLICAD");
            fecha = QStringLiteral("CTACLI.FECEMISION");
        }
        columnas =
            MarcoNovedades::ColumnasDe(tabla, {"CLIENTE", "NROREALCLI", "NROINTERNO"}) +
            QLatin1Char(',') + columnaCodigo + QStringLiteral(" AS CODIGO,") +
            MarcoNovedades::ColumnasDe(tabla,
                                       {"FECEMISION", "NROREAL", "FECVENC", "MONEDAORIG", "LETRA",
                                        "TOTALML", "TOTALME", "RAZSOCIAL", "FECANULACION"}) +
            (libro() ? QStringLiteral(",CTACLI.CABEZA,CTACLI.APLICADO,") : QStringLiteral(",")) +
            QStringLiteral("CLIENTES.RAZONSOC");
        desde = QStringLiteral(" FROM ") + tabla + QStringLiteral(",CLIENTES");
    }
    // This piece has to open the WHERE clause, as the conditions after it are joined with AND.
    QString where = MarcoNovedades::PeriodoWhere(fecha, m_p.desde, m_p.hasta, valores);
    // No code chosen lists nothing.
    where += QStringLiteral(" AND ") +
             RutinasBaseDatos::CondicionEnCodigos(columnaCodigo, m_p.codigos, valores);
    // Annulled vouchers are left out of the imputations here; in the other kinds they are still
    // read, and leo sets their amounts to zero.
    if (tipo("I"))
        where += QStringLiteral(" AND CTACLICOMP.FECANULACION IS NULL");
    const QString numero = tabla + QStringLiteral(".NROREALCLI");
    where += RutinasBaseDatos::ArmoRangoWhere(numero, m_p.desdeCliente, m_p.hastaCliente, where,
                                              valores);
    if (m_p.usuario != QLatin1String("Todos")) {
        where += QStringLiteral(" AND ") + tabla + QStringLiteral(".USUARIO=?");
        valores << m_p.usuario;
    }
    // A voucher may have several retentions, and customer, internal number and code together tie
    // each one to it. Dropping one of the three would pair retentions with vouchers they do not
    // belong to.
    if (tipo("R")) {
        // No type chosen lists nothing.
        where += QStringLiteral(" AND ") +
                 RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("CTACLIRETEN.TIPO"),
                                                      m_p.retenciones, valores);
        where += QStringLiteral(" AND CTACLIRETEN.CLIENTE=CTACLICOMP.CLIENTE AND "
                                "CTACLIRETEN.NROINTERNO=CTACLICOMP.NROINTERNO AND "
                                "CTACLIRETEN.CODIGO=CTACLICOMP.CODIGO");
    }
    if (tipo("P"))
        where += QStringLiteral(" AND CTACLIPERCEP.CLIENTE=CTACLICOMP.CLIENTE AND "
                                "CTACLIPERCEP.NROINTERNO=CTACLICOMP.NROINTERNO AND "
                                "CTACLIPERCEP.CODIGO=CTACLICOMP.CODIGO");
    where += QStringLiteral(" AND ") + numero + QStringLiteral("=CLIENTES.NUMERO");
    // Each order ends with the rest of its table's key, so equal rows always come alike.
    QString orden;
    if (tipo("R"))
        orden = QStringLiteral(" ORDER BY ") +
                (m_p.orden == QLatin1String("E") ? QStringLiteral("CTACLIRETEN.FECRETEN,")
                                                 : QString()) +
                QStringLiteral("CTACLICOMP.FECEMISION,CTACLICOMP.CODIGO,CTACLICOMP.LETRA,"
                               "CTACLICOMP.NROREAL,CTACLIRETEN.TIPO,CTACLIRETEN.JURISDICCION,"
                               "CTACLIRETEN.CARTA,CTACLICOMP.CLIENTE,CTACLICOMP.NROINTERNO");
    else if (tipo("P"))
        orden = QStringLiteral(" ORDER BY CTACLICOMP.FECEMISION,CTACLICOMP.CODIGO,"
                               "CTACLICOMP.LETRA,CTACLICOMP.NROREAL,CTACLIPERCEP.JURISDICCION,"
                               "CTACLICOMP.CLIENTE,CTACLICOMP.NROINTERNO");
    else {
        // The first argument asks for date before code, true except for kind "C". For imputations
        // this settles only the reading order, since their lines are sorted again by key before
        // printing.
        orden = MarcoNovedades::OrdenFechaCodigo(
            !tipo("C"), fecha, columnaCodigo, tabla,
            libro()
                ? QStringLiteral("CTACLI.CABEZA,CTACLI.CLIENTE,CTACLI.CODCABEZA,CTACLI.APLICADO")
                : QStringLiteral("CTACLICOMP.CLIENTE,CTACLICOMP.NROINTERNO"));
    }
    return QStringLiteral("SELECT ") + columnas + desde + where + orden;
}

// Copies the current row into a plain structure, so that what is kept for later does not depend on
// the cursor. It may read only the columns sentencia selects for the same kind, so a change in one
// needs the other.
FilaCliente Novedades::leo(const Recordset &rst) const
{
    const auto texto = [&rst](const char *columna) { return FilaCliente::Texto(rst, columna); };
    const auto fecha = [&rst](const char *columna) { return FilaCliente::Fecha(rst, columna); };
    const auto numero = [&rst](const char *columna) { return FilaCliente::Numero(rst, columna); };
    FilaCliente f;
    f.LeoComprobante(rst);
    f.cliente = texto("CLIENTE");
    f.numeroCliente = texto("NROREALCLI");
    // Numbers that begin with "99" are the occasional customers: "9900012" takes the name, and in
    // retentions the tax number, from the voucher, while "1200012" takes them from CLIENTES.
    const bool ocasional = f.numeroCliente.startsWith(QLatin1String("99"));
    // An occasional customer's name is the one written on the voucher.
    f.nombre = (ocasional ? texto("RAZSOCIAL") : texto("RAZONSOC")).left(30);
    // An annulled voucher is listed without amounts.
    const bool anulado = rst.Fields(QStringLiteral("FECANULACION")).toDate().isValid();
    if (tipo("R")) {
        f.cuit = ocasional ? texto("CUIT") : texto("CUITCLI");
        f.tipo = texto("TIPO");
        f.jurisdiccion = texto("JURISDICCION");
        // Jurisdiction "00" becomes two blanks: its column prints empty, yet the text is not
        // empty, so AcumularRetencion can still mark a summary row as taken by it.
        if (f.jurisdiccion == QLatin1String("00"))
            f.jurisdiccion = QStringLiteral("  ");
        f.certificado = texto("CARTA");
        f.ordenPago = texto("NROOP");
        f.regimen = texto("REGIMEN");
        f.retencion = fecha("FECRETEN");
        f.importe = anulado ? 0 : numero("IMPRETEN");
    } else if (tipo("P")) {
        f.situacion = situacion(texto("SITUACION"));
        f.jurisdiccion = texto("JURISDICCION");
        // The amount is multiplied by the voucher's sign, so a voucher of sign -1 lowers the date
        // and general totals.
        f.importe = anulado ? 0 : numero("IMPORTEML") * numero("SIGNO");
        f.alicuota = numero("ALICUOTA");
    } else {
        f.moneda = texto("MONEDAORIG").left(1);
        f.vencimiento = fecha("FECVENC");
        f.totalML = anulado ? 0 : numero("TOTALML");
        f.totalME = anulado ? 0 : numero("TOTALME");
        if (libro()) {
            // The head row shows its own zeros, an application row the head it applies to.
            const QString aplicado = texto("APLICADO");
            f.aplicado = aplicado == QLatin1String("000000000000") ? aplicado : texto("CABEZA");
        }
    }
    return f;
}

// Finds a code's name and sign, reading the table function only the first time. An unknown code is
// remembered as well, with an empty name and a blank sign, so it is not looked up again for each
// of its rows.
const CodigoNovedad &Novedades::codigo(const QString &codigo)
{
    const auto hallado = m_codigos.constFind(codigo);
    if (hallado != m_codigos.cend())
        return *hallado;
    // Padding to 100 characters keeps the fixed positions below inside the string even when the
    // function is short or empty; without it at(49) and at(59) could fall beyond the end.
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo).leftJustified(100);
    // An entry model counts only when position 49 holds 'V' or 'Q' and the two characters after it
    // are not both blank. porImputacion passes over the vouchers of codes without one.
    const bool ventas = funcion.at(49) == QLatin1Char('V') || funcion.at(49) == QLatin1Char('Q');
    return *m_codigos.insert(codigo, {funcion.left(15).trimmed(), funcion.at(59),
                                      ventas && !funcion.mid(50, 2).trimmed().isEmpty()});
}

bool Novedades::aceptada(const FilaCliente &f, const CodigoNovedad &c) const
{
    // The branch is the first four characters of the internal number, compared as text, so the
    // request must carry its leading zeros.
    if (!m_p.sucursal.isEmpty() && f.interno.left(4) != m_p.sucursal)
        return false;
    // For retentions and perceptions the range is tested again by character order, apart from how
    // the database compares text. With "100" to "500zzzz", "5001234" is kept and "600" is not.
    if ((tipo("R") || tipo("P")) &&
        (f.numeroCliente < m_p.desdeCliente || f.numeroCliente > m_p.hastaCliente))
        return false;
    // A voucher whose code gives no sign is neither a debit nor a credit.
    return c.signo == QLatin1Char('+') || c.signo == QLatin1Char('-');
}

// Runs `porFila` on each accepted row. False means that the run was cancelled or that the callback
// stopped it; true means that the rows ran out, which is also the answer for a query that gave
// none or did not open, so callers check for themselves whether anything came.
bool Novedades::recorro(
    Recordset &rst, const std::function<bool()> &cancelo,
    const std::function<bool(const FilaCliente &, const CodigoNovedad &)> &porFila)
{
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        // Asked before the filters, so a cancellation is noticed even along a stretch of rows that
        // are not listed.
        if (cancelo && cancelo())
            return false;
        const FilaCliente f = leo(rst);
        const CodigoNovedad &c = codigo(f.codigo);
        if (aceptada(f, c) && !porFila(f, c))
            return false;
    }
    return true;
}

// A '+' code puts the voucher in the debit columns and a '-' code in the credit ones; aceptada has
// already discarded the rest.
Cuatro Novedades::montos(const FilaCliente &f, const CodigoNovedad &c) const
{
    return MarcoNovedades::Montos(c.signo == QLatin1Char('+'), f.totalML, f.totalME,
                                  m_p.moneda == QLatin1String("1"), f.moneda == QLatin1String("L"));
}

// Builds the entry of one voucher, to print under it or to test whether it balances. The account
// and cost ranges are not applied here, as a partial entry could look unbalanced.
std::vector<LineaImputacion> Novedades::imputaciones(const FilaCliente &f) const
{
    using namespace RutinasDorsel::Imputacion;
    auto tabla = std::make_unique<RutinasDorsel::TablaImputaciones>();
    RutinasDorsel::ArmoImputacionesCliente(f.cliente, f.interno, f.codigo, *tabla);
    std::vector<LineaImputacion> lineas;
    for (const auto &fila : *tabla) {
        // A row without an account is an unused place of the table, not a line of the entry.
        if (fila[Cuenta].trimmed().isEmpty())
            continue;
        LineaImputacion l;
        l.cuenta = fila[Cuenta].trimmed();
        l.centro = fila[CCosto].trimmed();
        // The cells hold the amounts as the entry grid shows them.
        l.montos = MarcoNovedades::Montos(fila[DH].trimmed() == QLatin1String("D"),
                                          RutinasGenerales::ConviertoNumero(fila[ImporteML]),
                                          RutinasGenerales::ConviertoNumero(fila[ImporteME]));
        lineas.push_back(l);
    }
    return lineas;
}

// The captions follow the order in which the detail functions push their cells. A column added or
// moved here must change there too, and in the position where the totals put their amounts.
QStringList Novedades::titulosCeldas() const
{
    if (tipo("R"))
        return {QStringLiteral("Cliente"),
                QStringLiteral("Razon Social"),
                EtiquetaIdTributaria.isEmpty() ? QStringLiteral("C.U.I.T.") : EtiquetaIdTributaria,
                QStringLiteral("Fecha Emision"),
                QStringLiteral("Codigo Movimiento"),
                QStringLiteral("Descripcion"),
                QStringLiteral("Letra"),
                QStringLiteral("Comprobante"),
                QStringLiteral("Numero Interno"),
                QStringLiteral("Numero Orden Pago"),
                QStringLiteral("Fecha Orden Pago"),
                QStringLiteral("Numero Certificado"),
                QStringLiteral("Retencion"),
                QStringLiteral("Jurisdiccion"),
                QStringLiteral("Regimen"),
                QStringLiteral("Importe Retenido")};
    if (tipo("I"))
        return {"Imputacion",    "Descripcion",       porArea() ? "Area Negocio" : "Centro Costos",
                "Descripcion",   "Fecha Emision",     "Cliente",
                "Razon Social",  "Codigo Movimiento", "Descripcion",
                "Letra",         "Comprobante",       "Debitos M.L.",
                "Creditos M.L.", "Debitos M.E.",      "Creditos M.E."};
    if (tipo("P"))
        return {"Cliente",      "Razon Social", "Fecha Emision",     "Codigo Movimiento",
                "Descripcion",  "Letra",        "Comprobante",       "Numero Interno",
                "Jurisdiccion", "Situacion",    "Importe Percibido", "Alicuota"};
    return {"Cliente",
            "Razon Social",
            "Fecha Emision",
            "Fecha Vencimiento",
            "Codigo Movimiento",
            "Descripcion",
            "Letra",
            "Comprobante",
            m_p.detallado ? "Aplicado" : "Numero Interno",
            "Debitos M.L.",
            "Creditos M.L.",
            "Debitos M.E.",
            "Creditos M.E."};
}

// Called by the page object at the start of a page. The ranges and the workbook's captions go out
// on the first page alone, the rules and column titles on each one.
void Novedades::encabezado(bool primera)
{
    PaginasListado &pag = m_pagina.Paginas();
    if (primera)
        for (const QString &f :
             QStringList{QStringLiteral("Desde-Hasta Cliente   : ") + m_p.desdeCliente +
                             QStringLiteral(" - ") + m_p.hastaCliente,
                         QStringLiteral("Desde-Hasta Fecha     : ") + Larga(m_p.desde) +
                             QStringLiteral(" - ") + Larga(m_p.hasta),
                         QStringLiteral("Codigos de Movimiento : ") + m_p.leyendaCodigos,
                         QStringLiteral("Usuario               : ") + m_p.usuario})
            pag.linea(f);
    if (primera && tipo("I")) {
        pag.linea(QStringLiteral("Desde-Hasta Imputacion: ") + m_p.desdeCuenta +
                  QStringLiteral(" - ") + m_p.hastaCuenta);
        pag.linea((porArea() ? QStringLiteral("Desde-Hasta A.Negocio : ")
                             : QStringLiteral("Desde-Hasta C.Costos  : ")) +
                  m_p.desdeCentro + QStringLiteral(" - ") + m_p.hastaCentro);
    }
    pag.linea(m_pagina.Raya());
    if (tipo("R"))
        pag.linea(QStringLiteral("Cliente Razon Social               CM Fec.Emi.  Comprobante    "
                                 "Certificado      Reg Fec.Ret. Retencion              Juris. "
                                 "Retenido"));
    else if (tipo("P"))
        pag.linea(QStringLiteral("Cliente Razon Social                   CM Fec.Emi.  Comprobante  "
                                 "   Jurisdiccion         Situacion  Importe Percibido Alicuota"));
    else if (tipo("I")) {
        const QString claves = MarcoNovedades::ClavesImputacion(m_p.orden);
        pag.linea(QString(87, QLatin1Char(' ')) +
                  QStringLiteral("--- MONEDA LOCAL ---    --- MONEDA EXTR. ---"));
        pag.linea(claves + QStringLiteral("  Cliente Razon Social                     Comprobante "
                                          "        Debitos    Creditos     Debitos    Creditos"));
    } else {
        pag.linea(QString(87, QLatin1Char(' ')) +
                  QStringLiteral("--- MONEDA LOCAL ---    --- MONEDA EXTR. ---"));
        // "Aplicado" with its blanks takes 13 characters, the same as the blank filler, so the
        // amount titles stay in place whether or not that column is listed.
        pag.linea(
            QStringLiteral("Cliente Razon Social                  CM Fec.Emi. Fec.Vto. "
                           "Comprobante     ") +
            (m_p.detallado ? QStringLiteral("Aplicado     ") : QString(13, QLatin1Char(' '))) +
            QStringLiteral("Debitos    Creditos     Debitos    Creditos"));
    }
    // The captions of the workbook's columns go with the heading's last rule, once.
    if (primera) {
        const QStringList titulos = titulosCeldas();
        // Captions start at index 1, leaving cell 0 untouched, and the second condition keeps the
        // loop within the array. The "$" prefix is the one the rows' text cells carry.
        for (qsizetype i = 0; i < titulos.size() && i + 1 < qsizetype(CeldasListado.size()); ++i)
            CeldasListado[std::size_t(i + 1)] = QStringLiteral("$") + titulos[i];
    }
    pag.linea(m_pagina.Raya());
}

bool Novedades::detalleComprobante(const FilaCliente &f, const CodigoNovedad &c, const Cuatro &m,
                                   const std::vector<LineaImputacion> &lineas)
{
    // With dates of eight characters these fields take 74 columns; the blank and eight characters
    // of the applied number added below make 83, the width the text is adjusted to before the
    // amounts.
    QString izquierda = Ajustado(f.numeroCliente, 8) + Ajustado(f.nombre, 29) + QLatin1Char(' ') +
                        Ajustado(f.codigo, 2) + QLatin1Char(' ') + Corta(f.emision) +
                        QLatin1Char(' ') + Corta(f.vencimiento) + QLatin1Char(' ') +
                        Ajustado(f.letra, 1) + QLatin1Char(' ') + Ajustado(f.numero, 13);
    if (m_p.detallado)
        izquierda += QLatin1Char(' ') + f.aplicado.right(8);
    std::vector<CeldaListado> celdas;
    // Nine text cells come first, so the amounts begin at the tenth, the number given to the
    // groups as `celda`.
    for (const QString &t :
         {f.numeroCliente, f.nombre, Larga(f.emision), Larga(f.vencimiento), f.codigo, c.nombre,
          f.letra, f.numero, m_p.detallado ? f.aplicado : f.interno})
        celdas.emplace_back(QStringLiteral("$") + t);
    for (double v : m)
        celdas.push_back(CeldaListado::Numero(v));
    if (!m_pagina.Linea(Ajustado(izquierda, 83) + Pagina::Columnas(m), celdas))
        return false;
    // `lineas` is filled whenever entries are asked for and rows are printed, as fechaCodigo reads
    // them from level 3 up and calls this function from that level too.
    return !m_p.listaImputaciones || m_pagina.Imputaciones(lineas, false, false);
}

// Prints vouchers grouped by date and code. Level 3 adds the vouchers themselves, level 4 the
// inner group's total and level 5 the outer one's.
bool Novedades::fechaCodigo(Recordset &rst, const std::function<bool()> &cancelo)
{
    const bool buscoBalanceo = m_p.listaImputaciones && m_p.sinBalanceo;
    // Building an entry costs work per voucher, so it is done only to be printed, from level 3, or
    // to test its balance, which decides at any level whether the voucher is listed.
    const bool leoLineas = m_p.listaImputaciones && (buscoBalanceo || m_p.nivel >= 3);
    MarcoNovedades::GruposComprobantes grupos(m_pagina, {.porFecha = tipo("F"),
                                                         .totalInterno = m_p.nivel >= 4,
                                                         .totalExterno = m_p.nivel >= 5,
                                                         .rayaInterno = true,
                                                         .rayaTrasTotal = false,
                                                         .celdas = exportoTotales(),
                                                         .totalSinLugar = true,
                                                         .celda = 10});
    const bool recorrido = recorro(rst, cancelo, [&](const FilaCliente &f, const CodigoNovedad &c) {
        std::vector<LineaImputacion> lineas;
        if (leoLineas)
            lineas = imputaciones(f);
        // A balanced voucher is skipped before it enters its group, so it neither opens one nor
        // adds to its totals. Returning true goes on to the next row.
        if (buscoBalanceo && MarcoNovedades::Balanceadas(lineas))
            return true;
        // Room before the row, so that the first one starts the listing's page.
        if (!m_pagina.Paginas().lugar())
            return false;
        const Cuatro m = montos(f, c);
        // The amounts enter the groups before the level is checked, so the totals also cover
        // vouchers that are not printed one by one.
        if (!grupos.Entro(Larga(f.emision), f.codigo, c.nombre, m))
            return false;
        return m_p.nivel < 3 || detalleComprobante(f, c, m, lineas);
    });
    // The last groups are closed only after a complete reading; a run that was stopped leaves them
    // without totals.
    return recorrido && grupos.Termino();
}

// Prints a total with a single amount, under the column of the detail rows. In retentions the
// amount starts at 119 and is 12 wide, ending at 131, where the detail's 122 plus 9 also ends; in
// perceptions both are 103 plus 12.
bool Novedades::totalUnico(const QString &rotulo, double importe)
{
    const bool retencion = tipo("R");
    std::vector<CeldaListado> c;
    if (exportoTotales()) {
        // The blank cells place the amount in the workbook: 15 before it make it the 16th column
        // of retentions, 10 make it the 11th of perceptions, each under its own caption.
        c.resize(retencion ? 15 : 10);
        c[0] = QStringLiteral("$") + rotulo.trimmed();
        c.push_back(CeldaListado::Numero(importe));
    }
    return m_pagina.Linea(Ajustado(rotulo, retencion ? 119 : 103) +
                              Pagina::Importe(importe, true, 12, true),
                          c, true);
}

bool Novedades::detalleRetencion(const FilaCliente &f, const CodigoNovedad &c,
                                 const QString &nombre)
{
    // An amount wider than its 9 columns prints as "*" over them rather than losing digits.
    const QString texto =
        Ajustado(f.numeroCliente, 8) + Ajustado(f.nombre, 26) + QLatin1Char(' ') +
        Ajustado(f.codigo, 2) + QLatin1Char(' ') + Corta(f.emision) + QLatin1Char(' ') +
        Ajustado(f.letra, 1) + QLatin1Char(' ') + Ajustado(f.numero, 13) + QLatin1Char(' ') +
        Ajustado(f.certificado, 16) + QLatin1Char(' ') + Ajustado(f.regimen, 3) + QLatin1Char(' ') +
        Corta(f.retencion) + QLatin1Char(' ') + Ajustado(nombre, 25) + QLatin1Char(' ') +
        Ajustado(f.jurisdiccion, 2) + QLatin1Char(' ') + Pagina::Importe(f.importe, true, 9, true);
    std::vector<CeldaListado> celdas;
    // Fifteen texts and then the amount, in the order of titulosCeldas. The tax number, internal
    // number and payment order go to the workbook only, as the printed line has no column for
    // them.
    for (const QString &t : {f.numeroCliente, f.nombre, f.cuit, Larga(f.emision), f.codigo,
                             c.nombre, f.letra, f.numero, f.interno, f.ordenPago,
                             Larga(f.retencion), f.certificado, nombre, f.jurisdiccion, f.regimen})
        celdas.emplace_back(QStringLiteral("$") + t);
    celdas.push_back(CeldaListado::Numero(f.importe));
    return m_pagina.Linea(texto, celdas);
}

bool Novedades::detallePercepcion(const FilaCliente &f, const CodigoNovedad &c,
                                  const QString &nombre)
{
    const QString texto = Ajustado(f.numeroCliente, 8) + Ajustado(f.nombre, 30) + QLatin1Char(' ') +
                          Ajustado(f.codigo, 2) + QLatin1Char(' ') + Corta(f.emision) +
                          QStringLiteral("  ") + Ajustado(f.letra, 1) + QLatin1Char(' ') +
                          Ajustado(f.numero, 13) + QLatin1Char(' ') + Ajustado(nombre, 20) +
                          QLatin1Char(' ') + Ajustado(f.situacion, 12) + QStringLiteral("  ") +
                          Pagina::Importe(f.importe, true, 12, true) + QStringLiteral("    ") +
                          Pagina::Importe(f.alicuota, false, 6);
    std::vector<CeldaListado> celdas;
    // Ten texts, then the amount and the rate as numbers; totalUnico counts on these ten to put
    // its total under the amount.
    for (const QString &t : {f.numeroCliente, f.nombre, Larga(f.emision), f.codigo, c.nombre,
                             f.letra, f.numero, f.interno, nombre, f.situacion})
        celdas.emplace_back(QStringLiteral("$") + t);
    celdas.push_back(CeldaListado::Numero(f.importe));
    celdas.push_back(CeldaListado::Numero(f.alicuota));
    return m_pagina.Linea(texto, celdas);
}

// Retentions and perceptions share this loop because both have one amount per row, a total per
// date and a general one. The summary matrix gives each row the name to print.
bool Novedades::retencionesPercepciones(Recordset &rst, const std::function<bool()> &cancelo)
{
    const bool retencion = tipo("R");
    ArregloLineas resumen;
    if (retencion)
        RutinasDorsel::ArmoMatrizRetenciones(resumen);
    else
        RutinasDorsel::CargoMatrizProvincias(resumen);
    bool alguno = false;
    QString fecha;
    double deFecha = 0, general = 0;
    // Closes the date held in `fecha`, so it must run before the new row's date replaces it. The
    // sum goes back to zero even below level 4, where the total is not printed.
    const auto totalFecha = [&] {
        bool bien = true;
        if (m_p.nivel >= 4)
            bien = m_pagina.Linea(m_pagina.Raya(), {}, true) &&
                   totalUnico(QStringLiteral(" TOTAL FECHA ") + fecha, deFecha);
        deFecha = 0;
        return bien;
    };
    const bool recorrido = recorro(rst, cancelo, [&](const FilaCliente &f, const CodigoNovedad &c) {
        if (!m_pagina.Paginas().lugar())
            return false;
        // The grouping date has to be the one the query sorts by. If it were the voucher's date
        // under order "E", the same date could open and close several times.
        const QString suFecha =
            Larga(retencion && m_p.orden == QLatin1String("E") ? f.retencion : f.emision);
        // `alguno` keeps the first row from closing a date that was never opened.
        if (alguno && suFecha != fecha && !totalFecha())
            return false;
        fecha = suFecha;
        alguno = true;
        const QString nombre = retencion
                                   ? AcumularRetencion(resumen, f.tipo, f.jurisdiccion, f.importe)
                                   : AcumularPercepcion(resumen, f.jurisdiccion, f.importe);
        deFecha += f.importe;
        general += f.importe;
        if (m_p.nivel < 3)
            return true;
        return retencion ? detalleRetencion(f, c, nombre) : detallePercepcion(f, c, nombre);
    });
    // A stopped run, or one without rows, ends here without the general total; otherwise the last
    // date, which no later row closes, is closed first.
    if (!recorrido || !alguno || !totalFecha())
        return false;
    return totalUnico(QStringLiteral(" TOTAL GENERAL"), general);
}

// Each voucher's suggested entry, its lines within the account and cost ranges kept by their
// whole key (the accounts and cost key in the order's order, the voucher, the side and the
// customer), equal keys summed; then printed in the order of their keys.
bool Novedades::porImputacion(Recordset &rst, const std::function<bool()> &cancelo)
{
    using namespace RutinasDorsel::Imputacion;
    // The lines gathered are limited by kMaximoImputaciones. When Agrego refuses one, the false
    // travels back through armo and recorro and nothing of the listing is printed.
    ModelosAsiento::RenglonesAsiento renglones(kMaximoImputaciones, kSinLugar, kTitulo);
    // Both ends are included and compared as text. A line without a cost key has the empty string,
    // which passes when the lower bound is empty and fails when it is, say, "10".
    const auto dentro = [](const QString &codigo, const QString &desde, const QString &hasta) {
        return codigo >= desde && codigo <= hasta;
    };
    const auto agrego = [&](const FilaCliente &f, const RutinasDorsel::TablaImputaciones &tabla) {
        for (const auto &fila : tabla) {
            const QString cuenta = fila[Cuenta].trimmed();
            const QString centro = fila[porArea() ? ANegocio : CCosto].trimmed();
            if (cuenta.isEmpty() || !dentro(cuenta, m_p.desdeCuenta, m_p.hastaCuenta) ||
                !dentro(centro, m_p.desdeCentro, m_p.hastaCentro))
                continue;
            // imprimoAsientos cuts this key by position: 0 first code, 12 second, 24 date, 32
            // voucher code, 34 letter, 35 number, 48 side, 49 customer. Changing a width here
            // means changing its cuts there. The date goes year first so that text order is date
            // order.
            const QString clave =
                Ajustado(cuentaPrimero() ? cuenta : centro, 12) +
                Ajustado(cuentaPrimero() ? centro : cuenta, 12) +
                f.emision.toString(QStringLiteral("yyyyMMdd")) + Ajustado(f.codigo, 2) +
                Ajustado(f.letra, 1) + Ajustado(f.numero, 13) +
                (fila[DH].trimmed() == QLatin1String("D") ? QLatin1Char('D') : QLatin1Char('H')) +
                Ajustado(f.numeroCliente, 7) + QString(12, QLatin1Char(' '));
            if (!renglones.Agrego(clave, QString(),
                                  RutinasGenerales::ConviertoNumero(fila[ImporteML]),
                                  RutinasGenerales::ConviertoNumero(fila[ImporteME]),
                                  f.numeroCliente, QString(), f.emision))
                return false;
        }
        return true;
    };
    // The vouchers' entries are built a batch at a time, their rows read together.
    constexpr std::size_t kPorLectura = 400;
    // Two parallel lists: the entry built for `claves[i]` belongs to the row in `pendientes[i]`,
    // so they are filled and cleared together.
    std::vector<FilaCliente> pendientes;
    std::vector<RutinasDorsel::ComprobanteCliente> claves;
    RutinasDorsel::ImputacionesClientes asientos;
    const auto armo = [&] {
        const bool bien =
            asientos.Armo(claves, [&](std::size_t i, RutinasDorsel::TablaImputaciones &tabla) {
                return agrego(pendientes[i], tabla);
            });
        pendientes.clear();
        claves.clear();
        return bien;
    };
    const bool recorrido = recorro(rst, cancelo, [&](const FilaCliente &f, const CodigoNovedad &c) {
        if (!c.modelo)
            return true;
        // The row's customer is the one of its number, read with it: its name needs no reading
        // of its own when its line is printed.
        const QString numero = rst.Texto(QStringLiteral("NROREALCLI"));
        if (!m_nombresClientes.contains(numero))
            m_nombresClientes.insert(numero, rst.Texto(QStringLiteral("RAZONSOC")).trimmed());
        // The row is copied because recorro's own one lasts only until it moves on, while the
        // entry is built when the batch is full.
        pendientes.push_back(f);
        claves.push_back({f.cliente, f.interno, f.codigo});
        return pendientes.size() < kPorLectura || armo();
    });
    // The batch still pending has to be built before the lines are looked at: with 950 vouchers,
    // two batches of 400 go during the reading and the last 150 here. A cancelled reading skips
    // this step.
    if (!recorrido || !armo() || renglones.Lineas().empty())
        return false;
    std::vector<ModelosAsiento::Renglon> lista;
    lista.reserve(renglones.Lineas().size());
    for (const auto &[clave, r] : renglones.Lineas())
        lista.push_back(r);
    return imprimoAsientos(std::move(lista));
}

// Looks first at the last name queried, then at the names gathered while reading, and only then in
// CLIENTES. A number that is not there gets a fixed text, which is remembered like a name.
QString Novedades::nombreCliente(const QString &numero)
{
    if (numero == m_cliente && !m_nombreCliente.isEmpty())
        return m_nombreCliente;
    const auto leido = m_nombresClientes.constFind(numero);
    if (leido != m_nombresClientes.cend())
        return *leido;
    m_cliente = numero;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT NUMERO,RAZONSOC FROM CLIENTES WHERE "
                                                   "NUMERO=?"),
                                    {numero}, 0, 0, *ConexionGestion);
    m_nombreCliente = rst.Abierto() && !rst.Eof() ? rst.Texto(QStringLiteral("RAZONSOC")).trimmed()
                                                  : QStringLiteral("** Cliente Inexistente **");
    return m_nombreCliente;
}

// Prints the gathered lines with their totals. It takes the list by value because it changes sides
// and amounts and sorts it again.
bool Novedades::imprimoAsientos(std::vector<ModelosAsiento::Renglon> renglones)
{
    // A line that came out negative stands on the other side with its amounts positive.
    for (ModelosAsiento::Renglon &r : renglones) {
        // The local amount decides the side and the foreign one only when the local is zero. A
        // debit of -50 local and -10 foreign becomes a credit of 50 and 10.
        const double decide = r.ml != 0 ? r.ml : r.me;
        if (decide < 0)
            r.clave[48] = r.clave[48] == QLatin1Char('D') ? QLatin1Char('H') : QLatin1Char('D');
        r.ml = std::abs(r.ml);
        r.me = std::abs(r.me);
    }
    // Changing the side alters the key, so the order of the gathered lines no longer holds. Two
    // lines may now have the same key, and the stable sort keeps them in the order they had.
    std::stable_sort(renglones.begin(), renglones.end(),
                     [](const ModelosAsiento::Renglon &a, const ModelosAsiento::Renglon &b) {
                         return a.clave < b.clave;
                     });
    const bool celdas = exportoTotales();
    Cuatro deFecha{}, segunda{}, primera{}, general{};
    QString grupo, fecha, prefijo;
    const auto rotulo = [this](const QString &codigo, bool cuenta) -> QString {
        const QString c = codigo.trimmed();
        if (cuenta)
            return QStringLiteral(" TOTAL IMPUTACION ") + Ajustado(c, 12) + QLatin1Char(' ') +
                   Ajustado(m_pagina.NombreCuenta(c), 30);
        // A line without a cost key has no total of its own.
        if (c.isEmpty())
            return {};
        return (porArea() ? QStringLiteral(" TOTAL AREA DE NEGOCIO ")
                          : QStringLiteral(" TOTAL CENTRO DE COSTOS ")) +
               c + QLatin1Char(' ') + m_pagina.NombreCentro(c, porArea()).trimmed();
    };
    const auto total = [&](const QString &texto, Cuatro &suma, bool imprimo) {
        // An empty label prints nothing, which is how lines without a cost key go without a total.
        // The sum is cleared in any case, or it would run into the next group.
        const bool bien =
            !imprimo || texto.isEmpty() || m_pagina.Total(texto, suma, 12, celdas, true);
        suma = {};
        return bien;
    };
    // What closes when the first 32, 24 or 12 characters of the key change.
    const auto cierro = [&](const QString &nueva) {
        bool bien = true;
        if (m_p.nivel >= 4)
            bien = m_pagina.Linea(m_pagina.Raya(), {}, true) &&
                   total(QStringLiteral(" TOTAL FECHA ") + fecha, deFecha, true);
        deFecha = {};
        // The groups close from the inside out: date, second code, first code. An empty `nueva`
        // marks the end and closes all three. If only the second code changes, the date and second
        // totals close and the first goes on adding.
        if (bien && (nueva.isEmpty() || nueva.left(24) != grupo.left(24)))
            bien = total(rotulo(grupo.mid(12, 12), !cuentaPrimero()), segunda, m_p.nivel >= 5);
        if (bien && (nueva.isEmpty() || nueva.left(12) != grupo.left(12)))
            bien = total(rotulo(grupo.left(12), cuentaPrimero()), primera, m_p.nivel >= 6);
        return bien;
    };
    for (const ModelosAsiento::Renglon &r : renglones) {
        const QString codigo = r.clave.mid(32, 2).trimmed();
        const CodigoNovedad &c = this->codigo(codigo);
        // Closing comes before `grupo` and `fecha` change, because the labels of the totals are
        // taken from the old ones.
        if (!grupo.isEmpty() && r.clave.left(32) != grupo && !cierro(r.clave.left(32)))
            return false;
        if (r.clave.left(32) != grupo) {
            grupo = r.clave.left(32);
            fecha = Larga(QDate::fromString(grupo.mid(24, 8), QStringLiteral("yyyyMMdd")));
            prefijo = grupo.left(12) + QLatin1Char(' ') + grupo.mid(12, 12) + QStringLiteral("  ");
        }
        const QString cliente = r.clave.mid(49, 7).trimmed();
        const QString nombre = nombreCliente(cliente);
        if (!m_pagina.Paginas().lugar())
            return false;
        const Cuatro m = MarcoNovedades::Montos(r.clave.at(48) == QLatin1Char('D'), r.ml, r.me);
        // The line is added to the four sums before the level check, so a listing of totals alone
        // still counts it.
        for (Cuatro *t : {&deFecha, &segunda, &primera, &general})
            MarcoNovedades::Sumo(*t, m);
        if (m_p.nivel < 3)
            continue;
        // The key holds the codes in the order asked; here they return to account and cost, as the
        // workbook's columns are the same for the four orders.
        const QString cuenta = (cuentaPrimero() ? grupo.left(12) : grupo.mid(12, 12)).trimmed();
        const QString centro = (cuentaPrimero() ? grupo.mid(12, 12) : grupo.left(12)).trimmed();
        const QString letra = r.clave.mid(34, 1);
        const QString numero = r.clave.mid(35, 13).trimmed();
        std::vector<CeldaListado> cel;
        for (const QString &t : {cuenta, Ajustado(m_pagina.NombreCuenta(cuenta), 30), centro,
                                 Ajustado(m_pagina.NombreCentro(centro, porArea()), 30), fecha,
                                 cliente, nombre, codigo, c.nombre, letra, numero})
            cel.emplace_back(QStringLiteral("$") + t);
        for (double v : m)
            cel.push_back(CeldaListado::Numero(v));
        // The prefix takes 12 + 1 + 12 + 2 = 27 columns; customer, name, letter and number with
        // their blanks add 56, which makes the 83 that stand before the amounts.
        const QString texto = prefijo + Ajustado(cliente, 8) + Ajustado(nombre, 32) +
                              QLatin1Char(' ') + letra + QLatin1Char(' ') + r.clave.mid(35, 13);
        if (!m_pagina.Linea(Ajustado(texto, 83) + Pagina::Columnas(m), cel))
            return false;
    }
    // No later line closes the last groups, so they are closed here, ahead of the general total,
    // which is printed at every level.
    if (!cierro(QString()))
        return false;
    return m_pagina.Total(QStringLiteral(" TOTAL GENERAL"), general, 12, celdas, true);
}

// Opens the query and gives it to the function of the kind asked; "F" and "C" share the last one.
bool Novedades::imprimo(const std::function<bool()> &cancelo)
{
    QVariantList valores;
    const QString texto = sentencia(valores);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, texto, valores, 0, 0, *ConexionGestion);
    if (tipo("R") || tipo("P"))
        return retencionesPercepciones(rst, cancelo);
    if (tipo("I"))
        return porImputacion(rst, cancelo);
    return fechaCodigo(rst, cancelo);
}

} // namespace

// Makes the ranges ready for text comparison. The upper ends are filled with 'z' up to their
// width, so "500" becomes "500zzzz" and takes in "5001234", and an empty one becomes all 'z', open
// at the end. Longer text is cut to the width. Running it twice changes nothing, as happens when
// the window has already completed the request.
void Pedido::Completo()
{
    const auto hasta = [](const QString &texto, int largo) {
        return texto.trimmed().leftJustified(largo, QLatin1Char('z'), true);
    };
    desdeCliente = desdeCliente.trimmed();
    hastaCliente = hasta(hastaCliente, 7);
    desdeCuenta = desdeCuenta.trimmed();
    hastaCuenta = hasta(hastaCuenta, 12);
    desdeCentro = desdeCentro.trimmed();
    hastaCentro = hasta(hastaCentro, 12);
}

QString Caption(const QString &tipo)
{
    return tipo == QLatin1String("R") ? QStringLiteral("Retenciones")
                                      : MarcoNovedades::Caption(tipo);
}

// Adds the amount to the summary row of its type and returns that row's name. When no row fits,
// the amount is added nowhere and the name comes back empty.
QString AcumularRetencion(ArregloLineas &tabla, const QString &tipo, const QString &jurisdiccion,
                          double importe)
{
    const bool porJurisdiccion = tipo == QLatin1String("B");
    for (int i = 0; i < tabla.Filas(); ++i) {
        if (tabla(i, 5).trimmed() != tipo)
            continue;
        // Type "B" has a row per jurisdiction, and a free row is taken by the first one that needs
        // it. With two free rows, "01", "02" and "01" again use the first, the second and the
        // first. Other types go to their first row whatever the jurisdiction.
        if (porJurisdiccion) {
            if (!tabla(i, 1).isEmpty() && tabla(i, 1) != jurisdiccion)
                continue;
            tabla(i, 1) = jurisdiccion;
        }
        recibo(tabla(i, 3), importe);
        return tabla(i, 0);
    }
    return {};
}

// Adds the amount to the row of its province and returns the province's name. An empty
// jurisdiction matches no row, not even one whose own code is blank.
QString AcumularPercepcion(ArregloLineas &provincias, const QString &jurisdiccion, double importe)
{
    for (int i = 0; i < provincias.Filas(); ++i)
        if (!jurisdiccion.isEmpty() &&
            provincias(i, RutinasDorsel::kProvCodigo).trimmed() == jurisdiccion) {
            recibo(provincias(i, 2), importe);
            return provincias(i, RutinasDorsel::kProvNombre);
        }
    return {};
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    // The caller's request is constant, so a copy is completed. It is declared before `n`, which
    // keeps a reference to it, and so outlives it.
    Pedido completo = p;
    completo.Completo();
    Novedades n(r, completo);
    const bool corrio = n.imprimo(cancelo);
    // Stopping at the last page asked for also makes the run return false, so ultimaHoja tells
    // that case from a cancellation. In either case the listing counts as finished only if
    // something was printed.
    return PaginasListado::Termino(r, n.impreso() && (corrio || n.ultimaHoja()));
}

} // namespace ListadosNovedadesClientes
