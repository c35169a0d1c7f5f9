/*
 * Writes the month's sales and purchases books as tabulated files, each a header record over its
 * detail records. Genero reads the rate rows and both sides' vouchers once; a Corrida for each
 * book then selects, classifies and sorts its vouchers, turns them into detail records and holds
 * these in memory until the header's count and total are known. The type code of a voucher travels
 * inside its sort key. Both runs share the output files, the summary and an optional control
 * listing, and the Paso that each step returns tells whether to go on.
 */
#include "LibrosParaguay.h"

#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselIdentificadores.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"

#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace LibrosParaguay {

namespace {

using namespace RegistroFijo;
using ApoyoLibros::Mid;

// The one place with the "P" argument, so that the identifiers of vouchers, masters and the
// company are reduced in the same way before their prefixes are compared.
QString digitos(const QString &texto)
{
    return RutinasGenerales::DejoSoloDigitos(texto, QStringLiteral("P"));
}

// Amounts in these books have no decimals. Sums pass through here after each addition, so totals
// stay sums of whole numbers.
double unidades(double valor)
{
    return RutinasGenerales::RedondeoDecimales(valor, 0);
}

// The order must match the values that ArmoCabecera() pushes: 11 of the company, the count and the
// total, and a fourteenth for purchases.
Tabla tablaCabecera(Libro libro)
{
    std::vector<Campo> campos = CamposEmpresa();
    campos.push_back(General(0, 12));
    campos.push_back(General(0, 20));
    if (libro == Libro::Compras)
        campos.push_back(Texto(0, 2));
    return Seguidos(std::move(campos));
}

// Must match ArmoDetalle() field by field: 13 for sales and 14 for purchases, which add the stamp
// after the name and end in an operation code where sales have the total.
Tabla tablaDetalle(Libro libro)
{
    std::vector<Campo> campos = {Texto(0, 1), Texto(0, 20), Texto(0, 1), Texto(0, 80)};
    if (libro == Libro::Compras)
        campos.push_back(Texto(0, 20));
    for (Campo c : {Texto(0, 1), Texto(0, 20), Fecha(0, 10, QStringLiteral("dd/MM/yyyy"))})
        campos.push_back(c);
    for (int i = 0; i < 5; ++i)
        campos.push_back(General(0, 20));
    campos.push_back(libro == Libro::Ventas ? General(0, 20) : Texto(0, 1));
    return Seguidos(std::move(campos));
}

// A voucher of either query, taken for the book.
struct Comprobante
{
    // yyyyMMdd fills positions 0 to 7, so position 8 is the type code; venta() and compra() read
    // it back from there.
    QString clave; // issue date, document type, number: the book's order
    bool deProveedor = false;
    // parte and parteListado differ for customers alone: the first is CLIENTE, which finds the
    // rate rows, the second NROREALCLI, which joins the master and goes to the listing.
    QString parte, parteListado, interno, codigo, numero, letra, cai, funcion;
    // cuit and razon are the voucher's own, the Maestro pair comes from the party's master record.
    // Corrida::parte() chooses between them.
    QString cuit, razon, cuitMaestro, razonMaestro, codigoDocumento;
    QString operacion, despacho, anioDespacho, aduana, clasificacion;
    QDate emision, contable;
    // Only the size of signo is used, as a factor on the rate rows. aduanero is filled for
    // suppliers' vouchers only.
    double signo = 1, aduanero = 0;
};

// Rate 10 stands apart, any other rate but 0 goes together, and exento takes the untaxed amounts
// and those at rate 0.
struct Importes
{
    double gravado10 = 0, iva10 = 0, gravadoOtra = 0, ivaOtra = 0, exento = 0;
};

// The rate rows of every voucher of the period, of both sides, read once per run in rate order:
// a query per voucher would cost a round trip each.
class Tasas
{
public:
    // Both sides go into the same table; the letter at the head of the key keeps them apart.
    Tasas(const QDate &desde, const QDate &hasta)
    {
        leo(false, desde, hasta);
        leo(true, desde, hasta);
    }

    // The voucher's amounts, each rounded to whole units after each of its rows.
    Importes De(const Comprobante &c) const
    {
        // The voucher's sign does not reach the amounts: selecciono() has already used the sign in
        // FUNCION to choose the book.
        const double s = std::abs(c.signo);
        Importes i;
        // A voucher without rate rows finds an empty list and gets zeros in the five amounts.
        for (const Fila &f : m_filas.value(clave(c.deProveedor, c.parte, c.interno, c.codigo))) {
            const double gravado = f.gravado * s, noGravado = f.noGravado * s, iva = f.iva * s;
            // A row of 1000 at 10 with VAT 100 and 50 untaxed, and another of 400 at 5 with VAT
            // 20, give gravado10 1000, iva10 100, gravadoOtra 400, ivaOtra 20 and exento 50.
            if (f.alicuota == 10) {
                i.gravado10 += gravado;
                i.exento += noGravado;
                i.iva10 += iva;
            } else if (f.alicuota == 0) {
                // At rate 0 the taxed amount counts as exempt too, and the row's VAT is not used.
                i.exento += noGravado + gravado;
            } else {
                i.gravadoOtra += gravado;
                i.exento += noGravado;
                i.ivaOtra += iva;
            }
            for (double *a : {&i.gravado10, &i.iva10, &i.gravadoOtra, &i.ivaOtra, &i.exento})
                *a = unidades(*a);
        }
        return i;
    }

private:
    struct Fila
    {
        double alicuota = 0, gravado = 0, noGravado = 0, iva = 0;
    };

    // The prefix keeps customer 100 apart from supplier 100, and the separator keeps 12 and 3 from
    // reading like 1 and 23. Trimming matters because vouchers carry interno and codigo untrimmed.
    static QString clave(bool deProveedor, const QString &parte, const QString &interno,
                         const QString &codigo)
    {
        return (deProveedor ? QStringLiteral("P") : QStringLiteral("C")) + parte.trimmed() +
               u'\x1f' + interno.trimmed() + u'\x1f' + codigo.trimmed();
    }

    // The rows of the side's vouchers of the period, as the book selects them: the customers'
    // by issue date, the suppliers' by booking date.
    void leo(bool deProveedor, const QDate &desde, const QDate &hasta)
    {
        Recordset rst;
        // The date and voiding conditions repeat those of consulta(). If one query changed alone,
        // selected vouchers could find no rows and be written with zeros. Ordering by TASA sets
        // the order in which De() adds the rows.
        RutinasBaseDatos::AbroRecordsetAsincronico(
            rst,
            deProveedor
                ? QStringLiteral(
                      "SELECT T.PROVEEDOR AS PARTE,T.NROINTERNO,T.CODIGO,T.ALICUOTA,T.GRAVADOML,"
                      "T.NOGRAVADOML,T.IVAML FROM CTAPROTASAS T,CTAPROCOMP C WHERE "
                      "C.PROVEEDOR=T.PROVEEDOR AND C.NROINTERNO=T.NROINTERNO AND "
                      "C.CODIGO=T.CODIGO AND C.FECCONTAB>=? AND C.FECCONTAB<=? AND "
                      "C.FECANULACION IS NULL ORDER BY T.PROVEEDOR,T.NROINTERNO,T.CODIGO,T.TASA")
                : QStringLiteral(
                      "SELECT T.CLIENTE AS PARTE,T.NROINTERNO,T.CODIGO,T.ALICUOTA,T.GRAVADOML,"
                      "T.NOGRAVADOML,T.IVAML FROM CTACLITASAS T,CTACLICOMP C WHERE "
                      "C.CLIENTE=T.CLIENTE AND C.NROINTERNO=T.NROINTERNO AND C.CODIGO=T.CODIGO "
                      "AND C.FECEMISION>=? AND C.FECEMISION<=? AND C.FECANULACION IS NULL ORDER "
                      "BY T.CLIENTE,T.NROINTERNO,T.CODIGO,T.TASA"),
            QVariantList{desde, hasta}, 3, 3, *ConexionGestionData);
        for (; !rst.Eof(); rst.MoveNext())
            m_filas[clave(deProveedor, rst.Texto(QStringLiteral("PARTE")),
                          rst.Texto(QStringLiteral("NROINTERNO")),
                          rst.Texto(QStringLiteral("CODIGO")))]
                .push_back({rst.Fields(QStringLiteral("ALICUOTA")).toDouble(),
                            rst.Fields(QStringLiteral("GRAVADOML")).toDouble(),
                            rst.Fields(QStringLiteral("NOGRAVADOML")).toDouble(),
                            rst.Fields(QStringLiteral("IVAML")).toDouble()});
    }

    QHash<QString, std::vector<Fila>> m_filas;
};

// The customers' and the suppliers' vouchers of the period, the columns named alike.
QString consulta(bool deProveedor)
{
    // FUNCION holds in fixed positions the description, the class, the VAT book flag and the sign
    // that later steps cut out with Mid.
    const QString funcion =
        QStringLiteral("(SELECT FUNCION FROM TABLAS WHERE TABLAS.CLAVE=") +
        RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                       deProveedor ? QStringLiteral("CTAPROCOMP.CODIGO")
                                                   : QStringLiteral("CTACLICOMP.CODIGO")) +
        QStringLiteral(") AS FUNCION");
    // This query gives FECEMISION a second time as FECCONTAB, so that fecha() finds no other month
    // for a customer's voucher. The two placeholders take the first and last day of the period.
    if (!deProveedor)
        return QStringLiteral(
                   "SELECT CTACLICOMP.CLIENTE AS PARTE,CTACLICOMP.NROREALCLI AS LISTADO,"
                   "CTACLICOMP.NROINTERNO,CTACLICOMP.CODIGO,CTACLICOMP.FECEMISION,"
                   "CTACLICOMP.NROREAL,CTACLICOMP.LETRA,CTACLICOMP.CAI,CTACLICOMP.FECEMISION AS "
                   "FECCONTAB,CTACLICOMP.CUIT,CTACLICOMP.RAZSOCIAL,CTACLICOMP.SIGNO,"
                   "CTACLICOMP.OPERACION,CLIENTES.RAZONSOC,CLIENTES.CUIT AS CUITCLI,"
                   "CLIENTES.CODIGOCUIT,") +
               funcion +
               QStringLiteral(
                   " FROM CTACLICOMP,CLIENTES WHERE CLIENTES.NUMERO=CTACLICOMP.NROREALCLI AND "
                   "CTACLICOMP.FECEMISION>=? AND CTACLICOMP.FECEMISION<=? AND "
                   "CTACLICOMP.FECANULACION IS NULL ORDER BY CTACLICOMP.FECEMISION,"
                   "CTACLICOMP.CODIGO,CTACLICOMP.NROREAL,CTACLICOMP.LETRA");
    // Suppliers' vouchers are chosen by booking date but ordered by issue date, so those of
    // earlier months come first.
    return QStringLiteral(
               "SELECT CTAPROCOMP.PROVEEDOR AS PARTE,CTAPROCOMP.PROVEEDOR AS LISTADO,"
               "CTAPROCOMP.NROINTERNO,CTAPROCOMP.CODIGO,CTAPROCOMP.FECEMISION,"
               "CTAPROCOMP.NROREAL,CTAPROCOMP.LETRA,CTAPROCOMP.CAI,CTAPROCOMP.FECCONTAB,"
               "CTAPROCOMP.CUIT,CTAPROCOMP.RAZSOCIAL,CTAPROCOMP.SIGNO,CTAPROCOMP.OPERACION,"
               "CTAPROCOMP.DESPACHO,CTAPROCOMP.CLASIFICACION,CTAPROCOMP.ADUANA,"
               "CTAPROCOMP.ANIODESP,CTAPROCOMP.IMPADUANERA,PROVEEDO.RAZONSOC,PROVEEDO.CUIT AS "
               "CUITCLI,PROVEEDO.CODIGOCUIT,") +
           funcion +
           QStringLiteral(
               " FROM CTAPROCOMP,PROVEEDO WHERE PROVEEDO.NUMERO=CTAPROCOMP.PROVEEDOR AND "
               "CTAPROCOMP.FECCONTAB>=? AND CTAPROCOMP.FECCONTAB<=? AND "
               "CTAPROCOMP.FECANULACION IS NULL ORDER BY CTAPROCOMP.FECEMISION,"
               "CTAPROCOMP.CODIGO,CTAPROCOMP.NROREAL,CTAPROCOMP.LETRA");
}

// The vouchers of one side of the period as its query gives them, in its order; false when the
// user confirmed a cancel. Both books take some of each side's vouchers, so each side is read
// once a run for both.
bool leoLado(bool deProveedor, const QDate &desde, const QDate &hasta,
             const std::function<bool()> &cancelo, std::vector<Comprobante> &leidos)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetAsincronico(
        rst, consulta(deProveedor), QVariantList{desde, hasta}, 3, 3, *ConexionGestionData);
    for (; !rst.Eof(); rst.MoveNext()) {
        // A cancel leaves the list partly filled, so after a false the caller must not use it.
        if (cancelo && cancelo())
            return false;
        Comprobante c;
        c.funcion = rst.Texto(QStringLiteral("FUNCION"));
        c.numero = rst.Texto(QStringLiteral("NROREAL")).trimmed();
        c.deProveedor = deProveedor;
        c.parte = rst.Texto(QStringLiteral("PARTE")).trimmed();
        c.parteListado = rst.Texto(QStringLiteral("LISTADO")).trimmed();
        c.interno = rst.Texto(QStringLiteral("NROINTERNO"));
        c.codigo = rst.Texto(QStringLiteral("CODIGO"));
        c.letra = rst.Texto(QStringLiteral("LETRA")).left(1);
        c.cai = rst.Texto(QStringLiteral("CAI"));
        c.cuit = digitos(rst.Texto(QStringLiteral("CUIT")));
        c.razon = rst.Texto(QStringLiteral("RAZSOCIAL")).trimmed();
        c.cuitMaestro = digitos(rst.Texto(QStringLiteral("CUITCLI")));
        c.razonMaestro = rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
        c.codigoDocumento = rst.Texto(QStringLiteral("CODIGOCUIT")).trimmed();
        c.operacion = rst.Texto(QStringLiteral("OPERACION")).trimmed();
        c.signo = rst.Fields(QStringLiteral("SIGNO")).toDouble();
        c.emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        c.contable = rst.Fields(QStringLiteral("FECCONTAB")).toDate();
        // The customers' query has no such columns, so they may be asked for on this side only.
        if (deProveedor) {
            c.despacho = rst.Texto(QStringLiteral("DESPACHO")).trimmed();
            c.anioDespacho = rst.Texto(QStringLiteral("ANIODESP")).trimmed();
            c.aduana = rst.Texto(QStringLiteral("ADUANA")).trimmed();
            c.aduanero = rst.Fields(QStringLiteral("IMPADUANERA")).toDouble();
            c.clasificacion = rst.Texto(QStringLiteral("CLASIFICACION")).trimmed();
        }
        leidos.push_back(std::move(c));
    }
    return true;
}

// The customers' and the suppliers' vouchers of the period, each side read once a run.
class Lados
{
public:
    // Read on the first book's call; false when the user confirmed a cancel.
    bool Leo(const QDate &desde, const QDate &hasta, const std::function<bool()> &cancelo)
    {
        // The flag goes up only when both sides were read to the end; a cancel on the customers
        // skips the suppliers. The second book finds it set and costs no query.
        if (!m_leidos)
            m_leidos = leoLado(false, desde, hasta, cancelo, m_clientes) &&
                       leoLado(true, desde, hasta, cancelo, m_proveedores);
        return m_leidos;
    }
    const std::vector<Comprobante> &De(bool deProveedor) const
    {
        // Complete only after Leo() returned true.
        return deProveedor ? m_proveedores : m_clientes;
    }

private:
    bool m_leidos = false;
    std::vector<Comprobante> m_clientes, m_proveedores;
};

// The vouchers of one side that the book takes, classified, into `tomados`, and in `fuera` those
// it would take but for their code not being in the VAT book; false when the user confirmed a
// cancel.
bool selecciono(Libro libro, const std::vector<Comprobante> &lado,
                const std::function<bool()> &cancelo, std::vector<Comprobante> &tomados,
                qint32 &fuera)
{
    const bool ventas = libro == Libro::Ventas;
    for (const Comprobante &leido : lado) {
        if (cancelo && cancelo())
            return false;
        // Sales take the customers' vouchers that add and the suppliers' that subtract;
        // purchases the other way round.
        const bool deProveedor = leido.deProveedor;
        // For a customer's voucher in the sales the two flags differ and the sign sought is +; in
        // the purchases they are equal, so a customer's voucher marked - is taken there.
        const QString signo = ventas != deProveedor ? QStringLiteral("+") : QStringLiteral("-");
        // Sales numbers are filled to 12 for the order and the 8888 test; the purchases keep the
        // number as it was read.
        const QString numero = ventas ? leido.numero.rightJustified(12, u'0') : leido.numero;
        if (Mid(leido.funcion, 60, 1).trimmed() != signo || numero.left(4) == QLatin1String("8888"))
            continue;
        // Tested after the sign, so that a voucher is counted in fuera by the one book whose sign
        // it has and not by both.
        if (Mid(leido.funcion, 26, 1).trimmed() != QLatin1String("S")) {
            ++fuera;
            continue;
        }
        // A copy, because both books share the sides and the other one needs the voucher
        // unchanged.
        Comprobante c = leido;
        c.numero = numero;
        // The identifier that classifies: an occasional supplier's own when it has one; an
        // occasional customer's own when the master has none.
        QString identificador = c.cuitMaestro;
        if (deProveedor && c.parte.startsWith(QLatin1String("99")) && !c.cuit.isEmpty())
            identificador = c.cuit;
        if (!deProveedor && c.parteListado.startsWith(QLatin1String("99")) &&
            c.cuitMaestro.isEmpty())
            identificador = c.cuit;
        // Only a supplier's voucher in the purchases brings its own classification. N for the rest
        // keeps them from reaching type 8, which needs SE or SP.
        const QString clasificacion =
            !ventas && deProveedor ? c.clasificacion : QStringLiteral("N");
        QString tipo =
            CodigoComprobanteSET(Mid(c.funcion, 16, 2).trimmed(), c.letra.isEmpty() ? " " : c.letra,
                                 identificador, clasificacion, c.codigoDocumento);
        // An empty type means that the class has no place in the book; the voucher is dropped
        // without being counted in fuera.
        if (tipo.isEmpty())
            continue;
        // CodigoComprobanteSET() does not return 7: it is a type 1 supplier's voucher in the
        // purchases whose operation is 99.
        if (!ventas && deProveedor && tipo == QLatin1String("1") &&
            c.operacion == QLatin1String("99"))
            tipo = QStringLiteral("7");
        // The type must stay one character long, as it is read back by position. For 15 March
        // 2024, type 1 and number 001002000345 the key is 202403151001002000345.
        c.clave = c.emision.toString(QStringLiteral("yyyyMMdd")) + tipo + c.numero;
        tomados.push_back(std::move(c));
    }
    return true;
}

// The consolidated sales of generic parties, diplomats and foreign customers.
struct Grupo
{
    const char *prefijo;
    const char *identificador;
    // UTF-8 text with an accent in one of the names, hence fromUtf8 where it is read.
    const char *nombre;
    const char *tipo;
};
// The order matters: venta() takes the names of entries 1 and 2 by index, and entry 0 also gathers
// identifier 0 and is written with number 0.
constexpr std::array<Grupo, 3> kGrupos{{
    {"44444401", "444444017", "Importes Consolidados", "0"},
    {"77777701", "777777010", "Ventas a Agentes Diplomáticos", "1"},
    {"88888801", "888888015", "Clientes del Exterior", "1"},
}};

struct Acumulado
{
    Importes importes;
    double total = 0;
    // Greatest as text, since std::max compares the formatted numbers as strings.
    QString numero; // the greatest of the group
};

// The one control listing of both books, its pages numbered on.
class Control
{
public:
    // The heading's lambda keeps this, so the object must stay where it was built; Genero emplaces
    // it inside the optional and does not move it. The period's line is made once and serves the
    // pages of both books.
    Control(RegistroListado &r, const Pedido &p)
        : m_r(r),
          m_pag(r, QStringLiteral("Listado Soporte Magnetico Libro Ventas/Compras (R.G. 10/07)"),
                [this, periodo = ApoyoLibros::LineaPeriodo(p.mes, p.anio)](bool) {
                    const QString guiones(131, u'-');
                    m_pag.linea(periodo);
                    m_pag.linea(guiones);
                    m_pag.linea(QStringLiteral(
                        "  Fecha    Documento Codigo Descripcion     Numero            "
                        "Cliente/Proveedor Razon Social                     Monto"));
                    m_pag.linea(guiones);
                })
    {
    }

    // False when the user stopped the output or it failed: the run is cancelled. The last page
    // asked for ends the listing only.
    bool Linea(const QString &texto, double total)
    {
        // After the last page asked for, further lines are accepted and dropped, so the files are
        // still written whole.
        if (m_terminado)
            return true;
        if (!m_pag.lugar()) {
            m_terminado = true;
            return m_pag.ultimaHoja();
        }
        // Added only when there is room for the line, so the total covers the lines sent to the
        // listing.
        m_total = unidades(m_total + total);
        return m_pag.linea(texto);
    }

    void Cierre()
    {
        // A listing that ended early gets no total, as the sum would be partial.
        if (m_terminado || !m_pag.impreso())
            return;
        const QString guiones(131, u'-');
        // The 102 blanks put the total under the amounts: with a code of 2 characters, a detail
        // line has 102 columns before its amount.
        if (m_pag.lugar() && m_pag.linea(guiones))
            if (m_pag.linea(QString(102, u' ') + importe(m_total)))
                m_pag.linea(guiones);
    }

    void Termino(bool bien) { PaginasListado::Termino(m_r, bien && m_pag.impreso()); }

    static QString importe(double valor) { return RutinasImpresion::FormateoImporte(0, valor, 16); }

private:
    RegistroListado &m_r;
    PaginasListado m_pag;
    double m_total = 0;
    bool m_terminado = false;
};

// What a voucher's step left: the run goes on, the user stopped it, or a message stopped it.
enum class Paso { Sigo, Cancelado, Falla };

// One book's run: its vouchers selected and sorted, then its files, each a header with its
// count and total over its details.
class Corrida
{
public:
    // What the two books share is held by reference and must outlive the run; Genero uses the
    // object as a temporary for that reason.
    Corrida(Libro libro, const Pedido &p, ArchivosDeSalida &archivos, ResumenArchivos &resumen,
            std::optional<Control> &control, const Tasas &tasas, const Lados &lados,
            const std::function<bool()> &cancelo, const ApoyoLibros::Avance &avance)
        : m_libro(libro), m_p(p), m_archivos(archivos), m_resumen(resumen), m_control(control),
          m_tasas(tasas), m_lados(lados), m_cancelo(cancelo), m_avance(avance)
    {
    }

    Paso Genero()
    {
        const QDate hasta = RutinasGenerales::UltimoDiaMes(m_p.mes, m_p.anio);
        // Each book takes its own side's vouchers first.
        const bool primeroProveedores = m_libro == Libro::Compras;
        std::vector<Comprobante> comprobantes;
        // A cancel on the first side skips the second. m_fuera adds up over both.
        if (!selecciono(m_libro, m_lados.De(primeroProveedores), m_cancelo, comprobantes,
                        m_fuera) ||
            !selecciono(m_libro, m_lados.De(!primeroProveedores), m_cancelo, comprobantes, m_fuera))
            return Paso::Cancelado;
        // Equal keys keep their order of arrival, so among vouchers of the same date, type and
        // number the book's own side comes first.
        std::stable_sort(
            comprobantes.begin(), comprobantes.end(),
            [](const Comprobante &a, const Comprobante &b) { return a.clave < b.clave; });
        int hechos = 0;
        for (const Comprobante &c : comprobantes) {
            if (m_cancelo && m_cancelo())
                return Paso::Cancelado;
            if (m_avance)
                m_avance(++hechos, int(comprobantes.size()));
            // Anything but Sigo leaves at once, and the records still held in memory are then not
            // written.
            if (const Paso paso = m_libro == Libro::Ventas ? venta(c) : compra(c);
                paso != Paso::Sigo)
                return paso;
        }
        // The groups come after the single vouchers because their sums are complete only now.
        if (m_libro == Libro::Ventas && m_p.consolidado)
            for (std::size_t g = 0; g < kGrupos.size(); ++g) {
                const Acumulado &a = m_grupos[g];
                // A group that no voucher fed, or whose total came to 0, gets no record.
                if (a.total == 0)
                    continue;
                Detalle d;
                d.identificador = QLatin1String(kGrupos[g].identificador);
                d.nombre = QString::fromUtf8(kGrupos[g].nombre);
                d.tipo = QLatin1String(kGrupos[g].tipo);
                // The first group is written with number 0 and the others with their greatest
                // number, all dated on the last day of the month.
                d.numero = g == 0 ? QStringLiteral("0") : a.numero;
                d.fecha = hasta;
                asigno(d, a.importes);
                d.total = a.total;
                if (const Paso paso = escribo(d, QStringLiteral("  "),
                                              QStringLiteral("FACTURA/TIQUE  "), QString());
                    paso != Paso::Sigo)
                    return paso;
            }
        // Reached with an empty month too, which yields a file with just its header, count 0 and
        // total 0.
        return termino() ? Paso::Sigo : Paso::Falla;
    }

private:
    // The total is left to the caller: sales include the VAT in it, purchases do not, and a group
    // brings its own.
    static void asigno(Detalle &d, const Importes &i)
    {
        d.gravado10 = i.gravado10;
        d.iva10 = i.iva10;
        d.gravadoOtra = i.gravadoOtra;
        d.ivaOtra = i.ivaOtra;
        d.exento = i.exento;
    }

    // The identifier and name written: the master's, save for an occasional party's own.
    static std::pair<QString, QString> parte(const Comprobante &c, bool ventas)
    {
        // Starts from the voucher's own data. A regular party takes both from the master; an
        // occasional one in sales keeps its own name but takes the master's identifier when that
        // is neither empty nor 0. An identifier still empty tries the master's and ends as 0.
        QString identificador = c.cuit, nombre = c.razon;
        if (!c.parte.startsWith(QLatin1String("99"))) {
            identificador = c.cuitMaestro;
            nombre = c.razonMaestro;
        } else if (ventas && !c.cuitMaestro.isEmpty() && c.cuitMaestro != QLatin1String("0")) {
            identificador = c.cuitMaestro;
        }
        if (identificador.isEmpty())
            identificador = c.cuitMaestro;
        if (identificador.isEmpty())
            identificador = QStringLiteral("0");
        return {identificador, nombre};
    }

    // A voucher's date: its booking date when that falls in another month.
    static QDate fecha(const Comprobante &c)
    {
        // The key begins with the issue date, which is the date itself when it has one.
        const QDate dia = c.emision.isValid()
                              ? c.emision
                              : QDate::fromString(c.clave.left(8), QStringLiteral("yyyyMMdd"));
        // Issued on 28 February and booked on 3 March gives 3 March; issued on 2 March and booked
        // on the 10th gives the 2nd.
        if (c.contable.isValid() &&
            (c.contable.year() != dia.year() || c.contable.month() != dia.month()))
            return c.contable;
        return dia;
    }

    QString descripcion(const Comprobante &c) const { return Mid(c.funcion, 1, 15); }

    // Turns a voucher into a sales record, or adds it to its group when the run consolidates. A
    // voucher added to a group leaves neither a record nor a listing line of its own.
    Paso venta(const Comprobante &c)
    {
        Detalle d;
        d.tipo = c.clave.mid(8, 1);
        auto [identificador, nombre] = parte(c, true);
        // These two names are fixed whether or not the run consolidates.
        if (identificador.startsWith(QLatin1String("77777701")))
            nombre = QString::fromUtf8(kGrupos[1].nombre);
        else if (identificador.startsWith(QLatin1String("88888801")))
            nombre = QString::fromUtf8(kGrupos[2].nombre);
        d.identificador = identificador;
        d.nombre = nombre;
        d.numero = RutinasDorsel::FormateoNumeroComprobante(c.numero, QStringLiteral("P"));
        d.fecha = fecha(c);
        const Importes i = m_tasas.De(c);
        asigno(d, i);
        // The sales' total includes the VAT: 1000 at 10 with VAT 100 and 50 exempt makes 1150.
        d.total = unidades(i.gravado10 + i.iva10 + i.gravadoOtra + i.ivaOtra + i.exento);
        // Only types 1 and 6 consolidate; other types of the same parties are written one by one.
        if (m_p.consolidado && (d.tipo == QLatin1String("1") || d.tipo == QLatin1String("6"))) {
            // Identifier 0, which parte() gives to a party without one, falls into the first
            // group.
            for (std::size_t g = 0; g < kGrupos.size(); ++g)
                if (identificador.startsWith(QLatin1String(kGrupos[g].prefijo)) ||
                    (g == 0 && identificador == QLatin1String("0"))) {
                    Acumulado &a = m_grupos[g];
                    for (auto [suma, valor] :
                         {std::pair{&a.importes.gravado10, i.gravado10},
                          std::pair{&a.importes.iva10, i.iva10},
                          std::pair{&a.importes.gravadoOtra, i.gravadoOtra},
                          std::pair{&a.importes.ivaOtra, i.ivaOtra},
                          std::pair{&a.importes.exento, i.exento}, std::pair{&a.total, d.total}})
                        *suma = unidades(*suma + valor);
                    a.numero = std::max(a.numero, d.numero);
                    return Paso::Sigo;
                }
        }
        // Tested before a voucher is written and not after, so a full file closes only when
        // another voucher needs room, and no empty file follows a month that fills one exactly.
        if (m_registros >= kDetallesPorArchivo && !termino())
            return Paso::Falla;
        return escribo(d, c.codigo, descripcion(c), c.parteListado);
    }

    // Works like venta(), without groups or splitting. The type decides where the stamp, the
    // number and the taxable amount come from.
    Paso compra(const Comprobante &c)
    {
        Detalle d;
        d.tipo = c.clave.mid(8, 1);
        const QString clase = Mid(c.funcion, 16, 2).trimmed();
        d.timbrado = digitos(c.cai);
        // Type 3 takes its stamp from BuscoCAIComprobante() and not from the voucher, and the run
        // stops with a message when that gives none.
        if (d.tipo == QLatin1String("3")) {
            QString cai, vencimiento;
            RutinasDorsel::BuscoCAIComprobante(clase, c.numero, c.letra, cai, vencimiento,
                                               c.emision, false, QStringLiteral("P"));
            if (cai.trimmed().isEmpty()) {
                ApoyoLibros::Paro(
                    QStringLiteral("Timbrado inexistente para el comprobante ") + clase + u' ' +
                        c.letra + u' ' +
                        RutinasDorsel::FormateoNumeroComprobante(c.numero, QStringLiteral("P")) +
                        u'.',
                    kTitulo);
                return Paso::Falla;
            }
            d.timbrado = cai.trimmed();
        }
        // For the other types a missing stamp is written as 0 and does not stop the run.
        if (d.timbrado.isEmpty())
            d.timbrado = QStringLiteral("0");
        auto [identificador, nombre] = parte(c, false);
        if (identificador.startsWith(QLatin1String("99999901")))
            nombre = QStringLiteral("Proveedores del Exterior");
        d.nombre = nombre;
        Importes i = m_tasas.De(c);
        // The customs value replaces one taxable amount and is not added to it: gravado10 when
        // there is VAT at 10, gravadoOtra otherwise. It has to happen before asigno() and the
        // total read i.
        if (d.tipo == QLatin1String("4")) {
            // Year 2024, customs 17 and dispatch 1234 give 24, 017 and 1234, joined as 240171234.
            d.numero = c.anioDespacho.right(2) + c.aduana.rightJustified(3, u'0') + c.despacho;
            (i.iva10 == 0 ? i.gravadoOtra : i.gravado10) = unidades(c.aduanero);
        } else if (d.tipo == QLatin1String("7") || d.tipo == QLatin1String("8")) {
            d.numero = c.numero;
        } else {
            // Partido() later cuts off the last character as the check digit, so these identifiers
            // get one appended here. Without it 1234567 would be written as 123456 and 7.
            if (d.tipo == QLatin1String("5") &&
                ((c.codigoDocumento != QLatin1String("80") &&
                  c.codigoDocumento != QLatin1String("86")) ||
                 identificador.startsWith(QLatin1String("55555501"))))
                identificador += RutinasDorsel::CalculoDigitoRuc(identificador, 11);
            d.numero = RutinasDorsel::FormateoNumeroComprobante(c.numero, QStringLiteral("P"));
        }
        d.identificador = identificador;
        asigno(d, i);
        // The VAT stays out of the purchases' total, unlike the sales': 1000 at 10 with VAT 100
        // and 50 exempt makes 1050.
        d.total = unidades(i.gravado10 + i.gravadoOtra + i.exento);
        d.fecha = fecha(c);
        // The first test that holds decides. A company not marked as exporter writes 0 whatever
        // the voucher; type 7 gives 4 before the class is looked at; then FP, DP and FF use the
        // last character of their own code, so 01 becomes 1.
        if (DatosGenerales.Exportador != QLatin1String("S"))
            d.operacion = QStringLiteral("0");
        else if (d.tipo == QLatin1String("7"))
            d.operacion = QStringLiteral("4");
        else if (clase == QLatin1String("FP") || clase == QLatin1String("DP") ||
                 clase == QLatin1String("FF"))
            d.operacion = c.operacion.right(1);
        else
            d.operacion = QStringLiteral("3");
        return escribo(d, c.codigo, descripcion(c), c.parte);
    }

    // Builds the record, adds it to the file's count and total and lists it. Records wait in
    // m_detalles because the header that precedes them carries both figures.
    Paso escribo(const Detalle &d, const QString &codigo, const QString &descripcion,
                 const QString &parteListado)
    {
        QString motivo;
        const std::optional<QByteArray> registro = ArmoDetalle(m_libro, d, &motivo);
        // The reason is shown with the voucher's number and the run fails, before anything was
        // counted for it.
        if (!registro) {
            ApoyoLibros::Paro(QStringLiteral("El comprobante ") + d.numero + QStringLiteral(": ") +
                                  motivo,
                              kTitulo);
            return Paso::Falla;
        }
        m_detalles += *registro;
        ++m_registros;
        m_total = unidades(m_total + d.total);
        if (!m_control)
            return Paso::Sigo;
        // Description, number, party and name are cut to their columns for the listing only; the
        // record was built from the full values.
        const QString linea = d.fecha.toString(QStringLiteral("dd/MM/yyyy")) + QString(6, u' ') +
                              d.tipo + QString(6, u' ') + codigo + QString(3, u' ') +
                              descripcion.leftJustified(15, u' ', true) + u' ' +
                              d.numero.leftJustified(15, u' ', true) + QString(3, u' ') +
                              parteListado.leftJustified(8, u' ', true) +
                              d.nombre.leftJustified(30, u' ', true) + QStringLiteral("  ") +
                              Control::importe(d.total);
        return m_control->Linea(linea, d.total) ? Paso::Sigo : Paso::Cancelado;
    }

    // The current file, header and details, handed to the run's files.
    bool termino()
    {
        // Counts from 1 for the names of the sales' files. Purchases come here once, at the end of
        // their run, and have a single name.
        ++m_archivo;
        const QString nombre =
            m_libro == Libro::Ventas ? NombreVentas(m_p, m_archivo) : NombreCompras(m_p);
        QIODevice *archivo = m_archivos.Abro(nombre);
        if (!archivo)
            return false;
        Cabecera c;
        c.anio = m_p.anio;
        c.mes = m_p.mes;
        c.condicion = m_p.condicion;
        c.registros = m_registros;
        c.total = m_total;
        QString motivo;
        const std::optional<QByteArray> cabecera = ArmoCabecera(m_libro, c, &motivo);
        // The header goes first and the details after it. A short write counts as a failure, as
        // does a header that could not be built.
        if (!ApoyoLibros::Escribo(*archivo, cabecera, motivo, kTitulo) ||
            archivo->write(m_detalles) != m_detalles.size())
            return false;
        // The vouchers the book left out are told once, on its first file.
        m_resumen.Agrego(nombre,
                         m_libro == Libro::Ventas ? QStringLiteral("Libro de Ventas")
                                                  : QStringLiteral("Libro de Compras"),
                         m_registros, std::exchange(m_fuera, 0));
        // Records, count and total belong to one file and start again for the next, while m_grupos
        // and m_archivo carry on through the whole book.
        m_detalles.clear();
        m_registros = 0;
        m_total = 0;
        return true;
    }

    Libro m_libro;
    const Pedido &m_p;
    ArchivosDeSalida &m_archivos;
    ResumenArchivos &m_resumen;
    std::optional<Control> &m_control;
    const Tasas &m_tasas;
    const Lados &m_lados;
    const std::function<bool()> &m_cancelo;
    const ApoyoLibros::Avance &m_avance;
    // Parallel to kGrupos, and fed only by sales of a consolidating run.
    std::array<Acumulado, kGrupos.size()> m_grupos;
    QByteArray m_detalles;
    qint32 m_registros = 0;
    qint32 m_fuera = 0; // the vouchers left out for their code not being in the VAT book
    double m_total = 0;
    int m_archivo = 0;
};

} // namespace

QString CodigoComprobanteSET(const QString &clase, const QString &letra,
                             const QString &identificador, const QString &clasificacion,
                             const QString &codigoDocumento)
{
    // Classes with a fixed type return at once; letter, identifier, classification and document
    // code matter for FP and FF alone.
    if (clase == QLatin1String("FC") || clase == QLatin1String("FO"))
        return QStringLiteral("1");
    if (clase == QLatin1String("TQ"))
        return QStringLiteral("6");
    if (clase == QLatin1String("ND") || clase == QLatin1String("DP"))
        return QStringLiteral("2");
    if (clase == QLatin1String("CP") || clase == QLatin1String("FN") ||
        clase == QLatin1String("NC"))
        return QStringLiteral("3");
    if (clase != QLatin1String("FP") && clase != QLatin1String("FF"))
        return {};
    // From here each test overwrites the one before. An FP with document code 80 is 1 and with
    // code 96 it is 5; letter E makes it 4, or 8 when classified SE or SP; the prefix tested last
    // makes it 4 over any of these.
    QString tipo = QStringLiteral("1");
    if ((codigoDocumento != QLatin1String("80") && codigoDocumento != QLatin1String("86")) ||
        identificador.startsWith(QLatin1String("55555501")))
        tipo = QStringLiteral("5");
    if (letra == QLatin1String("E") || letra == QLatin1String("Z") ||
        identificador.startsWith(QLatin1String("99999901")))
        tipo = clasificacion == QLatin1String("SE") || clasificacion == QLatin1String("SP")
                   ? QStringLiteral("8")
                   : QStringLiteral("4");
    if (identificador.startsWith(QLatin1String("80029222")))
        tipo = QStringLiteral("4");
    return tipo;
}

std::pair<QString, QString> Partido(const QString &identificador)
{
    // Splits off the last character as the check digit: 800123456 gives 80012345 and 6, and 0
    // gives an empty number with digit 0. The min() keeps chopped() within its range for an empty
    // text, which gives two empty parts.
    return {identificador.chopped(std::min<qsizetype>(1, identificador.size())),
            identificador.right(1)};
}

std::vector<Campo> CamposEmpresa()
{
    // Eleven fields in the order of ValoresEmpresa(); the two lists have to change together.
    return {Texto(0, 1), Texto(0, 6),  Texto(0, 1),  Texto(0, 3), Texto(0, 3), Texto(0, 20),
            Texto(0, 1), Texto(0, 80), Texto(0, 20), Texto(0, 1), Texto(0, 80)};
}

std::vector<Valor> ValoresEmpresa(const Cabecera &c, const QString &formulario, const QString &tipo)
{
    // The company's number must end in its check digit, since the last character is split off as
    // it comes.
    const auto [ruc, digito] = Partido(digitos(DatosGenerales.CuitNumero));
    QString rucRL = digitos(DatosGenerales.CUITRLNumero);
    // A missing number becomes 0 before the split, so it is written as an empty number with digit
    // 0.
    if (rucRL.isEmpty())
        rucRL = QStringLiteral("0");
    const auto [representante, digitoRL] = Partido(rucRL);
    // The second value is the period, year and month joined: 2024 and 3 give 202403.
    return {QStringLiteral("1"),
            QString::number(c.anio).rightJustified(4, u'0') +
                QString::number(c.mes).rightJustified(2, u'0'),
            c.condicion,
            formulario,
            tipo,
            ruc,
            digito,
            DatosGenerales.NombreEmpresa.trimmed(),
            representante,
            digitoRL,
            DatosGenerales.NombreRL.trimmed()};
}

const Tabla &TablaCabecera(Libro libro)
{
    // Both tables are built on the first call and last as long as the program, so the returned
    // references stay valid.
    static const Tabla ventas = tablaCabecera(Libro::Ventas);
    static const Tabla compras = tablaCabecera(Libro::Compras);
    return libro == Libro::Ventas ? ventas : compras;
}

const Tabla &TablaDetalle(Libro libro)
{
    static const Tabla ventas = tablaDetalle(Libro::Ventas);
    static const Tabla compras = tablaDetalle(Libro::Compras);
    return libro == Libro::Ventas ? ventas : compras;
}

std::optional<QByteArray> ArmoCabecera(Libro libro, const Cabecera &c, QString *motivo)
{
    std::vector<Valor> valores =
        libro == Libro::Ventas ? ValoresEmpresa(c, QStringLiteral("921"), QStringLiteral("221"))
                               : ValoresEmpresa(c, QStringLiteral("911"), QStringLiteral("211"));
    // Count and total follow the company's eleven values, in the order tablaCabecera() lays the
    // fields out.
    valores.emplace_back(c.registros);
    valores.emplace_back(c.total);
    // Purchases alone end with this SI or NO; it rests on the same mark by which compra() picks
    // the operation code.
    if (libro == Libro::Compras)
        valores.emplace_back(DatosGenerales.Exportador == QLatin1String("S")
                                 ? QStringLiteral("SI")
                                 : QStringLiteral("NO"));
    return ArmoRegistro(TablaCabecera(libro), valores, Forma::Tabulado, FinLinea::CRLF, motivo);
}

std::optional<QByteArray> ArmoDetalle(Libro libro, const Detalle &d, QString *motivo)
{
    // The identifier must arrive with its check digit as the last character, which is why compra()
    // appends one and kGrupos carries it.
    const auto [identificador, digito] = Partido(d.identificador);
    std::vector<Valor> valores = {QStringLiteral("2"), identificador, digito, d.nombre.trimmed()};
    if (libro == Libro::Compras)
        valores.emplace_back(d.timbrado);
    for (Valor v : {Valor(d.tipo), Valor(d.numero), Valor(d.fecha), Valor(d.gravado10),
                    Valor(d.iva10), Valor(d.gravadoOtra), Valor(d.ivaOtra), Valor(d.exento)})
        valores.push_back(std::move(v));
    // A purchase's total is not in its record: it goes into the header's sum and the listing only.
    valores.push_back(libro == Libro::Ventas ? Valor(d.total) : Valor(d.operacion));
    return ArmoRegistro(TablaDetalle(libro), valores, Forma::Tabulado, FinLinea::CRLF, motivo);
}

QString NombreVentas(const Pedido &p, int numero)
{
    // The folder is joined as it is, so it has to end in its separator. The second file of March
    // 2024 is LibroVentas_202403_2.TXT.
    return p.carpeta + QStringLiteral("LibroVentas_") +
           QString::number(p.anio).rightJustified(4, u'0') +
           QString::number(p.mes).rightJustified(2, u'0') + u'_' + QString::number(numero) +
           QStringLiteral(".TXT");
}

QString NombreCompras(const Pedido &p)
{
    // No file number here, because purchases are not split.
    return p.carpeta + QStringLiteral("LibroCompras_") +
           QString::number(p.anio).rightJustified(4, u'0') +
           QString::number(p.mes).rightJustified(2, u'0') + QStringLiteral(".TXT");
}

bool Genero(const Pedido &p, const std::function<bool()> &cancelo, Resultado &resultado,
            const std::function<void(const QString &)> &proceso, const ApoyoLibros::Avance &avance)
{
    // Cleared first, so that nothing of an earlier run remains in the caller's result.
    resultado = Resultado();
    ArchivosDeSalida archivos(kTitulo);
    ResumenArchivos resumen;
    std::optional<Control> control;
    // Without a listing the optional stays empty, and escribo() skips its listing step.
    if (p.listado)
        control.emplace(*p.listado, p);
    bool bien = true;
    const QDate desde(p.anio, p.mes, 1);
    const QDate hasta = RutinasGenerales::UltimoDiaMes(p.mes, p.anio);
    // Loaded before any book runs, as both look their rows up here voucher by voucher.
    const Tasas tasas(desde, hasta);
    Lados lados;
    // Sales go first and the listing continues into the purchases. A cancel or a failure in the
    // sales leaves the purchases undone.
    for (const Libro libro : {Libro::Ventas, Libro::Compras}) {
        if (!(libro == Libro::Ventas ? p.ventas : p.compras))
            continue;
        if (proceso)
            proceso(libro == Libro::Ventas ? QStringLiteral("Generando Soporte de Ventas")
                                           : QStringLiteral("Generando Soporte de Compras"));
        // Leo() reads on the first book that runs; a cancel while reading counts like one within
        // the run.
        const Paso paso =
            lados.Leo(desde, hasta, cancelo)
                ? Corrida(libro, p, archivos, resumen, control, tasas, lados, cancelo, avance)
                      .Genero()
                : Paso::Cancelado;
        // A cancel is no failure: bien stays true and cancelado tells it.
        bien = paso != Paso::Falla;
        resultado.cancelado = paso == Paso::Cancelado;
        if (paso != Paso::Sigo)
            break;
    }
    // Files, summary and listing are settled here on each outcome, which is why the loop breaks
    // and does not return.
    return ApoyoLibros::TerminoCorrida(bien, resultado, control, p.listado, archivos, resumen,
                                       [](Control &c) { c.Cierre(); });
}

} // namespace LibrosParaguay
