/*
 * Prints the master listing or the address labels of customers or suppliers, both from one query.
 * `Imprimo` creates a `Maestro`, whose `imprimo` opens the query, decodes each row into a `Parte`,
 * drops those the filters reject and sends the rest to the listing or to the labels. Ranges, state
 * and order are settled in the SQL, while certificate, dates and service contracts are tested row
 * by row. Each row goes out twice: as fixed-width text lines through `PaginasListado`, and as
 * cells in the shared `CeldasListado`. A false from any printing step stops the run.
 */
#include "ListadoProvCli.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DefinicionesOtros.h"
#include "PaginasListado.h"
#include "ParametrosConsulta.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QVariantList>

#include <array>
#include <vector>

namespace ListadoProvCli {

namespace {

// Where the general data keeps the labels' format.
const QString kFilaFormato = QStringLiteral("SI00106");
// Counted from 1: reading subtracts 1 for `mid`, and writing passes the same number to
// `GraboPosicionTablas`.
constexpr int kPosicionFormato = 28;

// Gives exactly `ancho` characters, padding or cutting, so the columns after it stay in place:
// "AB" at 4 becomes "AB" and two blanks, "ABCDE" becomes "ABCD".
QString a(const QString &texto, int ancho)
{
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}

// A null or invalid date gives an empty text, which `a` then turns into a blank column.
QString fecha(const QVariant &v)
{
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// The countries whose province word is the department's and whose companies carry no gross
// income number.
bool paisDepartamento()
{
    return QStringList{"P", "R", "B", "U"}.contains(DatosGenerales.PAIS);
}

// One party of the master as its listing and its labels print it.
struct Parte
{
    // Many of these texts are already padded to their print column and must be trimmed again
    // before use as a cell or a query value. The certificate, withholdings, seller, currency,
    // price list and copies are stored trimmed, without padding.
    QString numero, nombre, direccion, localidad, postal, provincia, impuesto, cuit, ingresos;
    QString telefonos, codFact, condicion, transporte, ultima, imputacionML, imputacionME;
    QString agrupa, constancia, retIva, retGan, fecCredito, fecInhab, vendedor, moneda, lista;
    QString copiasFact, copiasRem, nombreVendedor;
    // The name whole, as the labels' cells carry it.
    QString nombreCompleto;
    // `credito` and `saldo` stay 0 for suppliers; `saldo` is also 0 for labels and for one-line
    // listings, where it is not calculated.
    double descuento = 0, credito = 0, saldo = 0;
    // The date the period filter compares; `ultima` is the same date as printed.
    QDate fechaUltima;
    std::array<QString, 4> auxiliares;
};

// One run of the listing. It keeps references to the register and the request, so both must
// outlive it, and the page object holds a callback to `this`, so the instance must stay where it
// was built.
class Maestro final
{
public:
    // The order of the members matters: `titulo()` runs while `m_pag` is being built and reads
    // `m_p` and `m_cliente`, which therefore have to be declared before it.
    Maestro(RegistroListado &r, const Pedido &p)
        : m_r(r), m_p(p), m_cliente(p.lado == Lado::Cliente),
          m_campos(DefinicionesOtros::LeoCamposAuxiliares(m_cliente ? QStringLiteral("C")
                                                                    : QStringLiteral("P"))),
          m_pag(r, titulo(), [this](bool completo) { encabezado(completo); })
    {
        // Sized before any cell is written, since `lleno` drops whatever falls beyond the end. The
        // cells are filled from index 1; a customer's full row reaches 31.
        CeldasListado.assign(m_cliente ? 36 : 31, QString());
    }
    bool imprimo(const std::function<bool()> &cancelo);
    bool impreso() const { return m_pag.impreso(); }
    bool ultimaHoja() const { return m_pag.ultimaHoja(); }

private:
    QString titulo() const
    {
        return (m_cliente ? QStringLiteral("Listado de Clientes ordenado por ")
                          : QStringLiteral("Listado de Proveedores ordenado por ")) +
               RutinasImpresion::QuitoAcentos(m_p.ordenTitulo);
    }
    QString sentencia(QVariantList &valores) const;
    Parte leo(const Recordset &rst) const;
    bool paso(const Parte &parte) const;
    void encabezado(bool completo);
    bool maestro(const Parte &parte);
    bool etiqueta(const Parte &parte);
    bool par();
    // Writes consecutive cells from `desde` and touches no others; what does not fit is left out
    // without an error.
    void lleno(int desde, const std::vector<CeldaListado> &celdas)
    {
        for (std::size_t i = 0; i < celdas.size(); ++i)
            if (std::size_t(desde) + i < CeldasListado.size())
                CeldasListado[std::size_t(desde) + i] = celdas[i];
    }
    // The auxiliary fields' columns: the width of each defined one.
    int anchoAuxiliar(const DefinicionesOtros::CampoAuxiliar &c) const
    {
        // At least 16 characters and at most 20, plus one of separation: 10 digits give 17, 18
        // give 19 and 40 give 21. Heading and values both use it, which keeps them aligned.
        return (c.digitos <= 15 ? 16 : std::min(c.digitos, 20)) + 1;
    }

    RegistroListado &m_r;
    const Pedido &m_p;
    const bool m_cliente;
    const std::array<DefinicionesOtros::CampoAuxiliar, 4> m_campos;
    PaginasListado m_pag;
    // The seller whose heading was printed last. It starts empty, so the customers without a
    // seller, sorted first, get no heading.
    QString m_vendedor;
    // The labels collected and not yet printed, five lines each, and the names in full.
    std::vector<std::array<QString, 5>> m_etiquetas;
};

// Builds the SELECT and appends to `valores` one value for each "?" in it. The later conditions
// are fixed texts without placeholders, so they cannot upset that order.
QString Maestro::sentencia(QVariantList &valores) const
{
    // The customers' query joins `VENDEDOR`, which has a `NUMERO` too, so its columns need the
    // table's name.
    const QString t = m_cliente ? QStringLiteral("CLIENTES.") : QString();
    const int largo =
        RangoCodigos::LongitudCodigo(m_cliente ? QStringLiteral("C") : QStringLiteral("P"));
    // The upper number is filled with "z" up to the code's length, so it takes in the codes that
    // begin with it: with a length of 7, "12" becomes "12zzzzz" and an empty bound "zzzzzzz". An
    // empty seller column means no seller condition for suppliers.
    QString where = LadoListado::CondicionRangos(
        t, m_p.desdeNumero.trimmed(),
        QString(m_p.hastaNumero.trimmed() + QString(largo, QLatin1Char('z'))).left(largo), m_p,
        m_cliente ? QStringLiteral("VENDEDOR") : QString(), valores);
    if (!m_cliente) {
        // The number always closes the ORDER BY, so parties with the same name or grouping keep a
        // fixed order.
        const QString orden = m_p.orden == QLatin1String("R")   ? QStringLiteral("RAZONSOC,")
                              : m_p.orden == QLatin1String("A") ? QStringLiteral("AGRUPA,")
                                                                : QString();
        return QStringLiteral("SELECT * FROM PROVEEDO") + where + QStringLiteral(" ORDER BY ") +
               orden + QStringLiteral("NUMERO");
    }
    // A customer counts as enabled while `FECINHAB` is null. "A" adds nothing; otherwise the
    // condition opens the WHERE or joins the ranges already in it.
    if (m_p.estado != QLatin1String("A"))
        where +=
            (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
            (m_p.estado == QLatin1String("H") ? QStringLiteral("CLIENTES.FECINHAB IS NULL")
                                              : QStringLiteral("CLIENTES.FECINHAB IS NOT NULL"));
    const QString orden = m_p.orden == QLatin1String("R")   ? QStringLiteral("CLIENTES.RAZONSOC,")
                          : m_p.orden == QLatin1String("A") ? QStringLiteral("CLIENTES.AGRUPA,")
                          // Customers without a seller first on every engine, as an empty one.
                          : m_p.orden == QLatin1String("V")
                              ? QStringLiteral("COALESCE(CLIENTES.VENDEDOR,''),")
                              : QString();
    // Customers without a seller row are listed too, on every engine.
    return QStringLiteral("SELECT CLIENTES.*,VENDEDOR.APEYNOM FROM CLIENTES LEFT JOIN VENDEDOR ON "
                          "CLIENTES.VENDEDOR=VENDEDOR.NUMERO") +
           where + QStringLiteral(" ORDER BY ") + orden + QStringLiteral("CLIENTES.NUMERO");
}

// Decodes the current row without moving the recordset. For customers on a master listing of two
// or more lines it also calculates the balance, which costs an extra call per customer.
Parte Maestro::leo(const Recordset &rst) const
{
    const auto t = [&rst](const char *columna, int ancho) {
        return a(rst.Texto(QLatin1String(columna)).trimmed(), ancho);
    };
    Parte p;
    p.numero = t("NUMERO", 7);
    p.nombre = t("RAZONSOC", 30);
    // Kept apart because `nombre` is cut to 30 characters for its column.
    p.nombreCompleto = rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
    p.direccion = t("DIRECCION", 30);
    p.localidad = t("LOCALIDAD", 20);
    p.postal = t("CODPOSTAL", 8);
    p.provincia = t("PROVINCIA", 2);
    p.impuesto = t("IMPUESTO", 2);
    p.cuit = t("CUIT", 15);
    p.ingresos = t("IGRBRT", 15);
    p.telefonos = t("TELEFONOS", 20);
    p.descuento = rst.Fields(QStringLiteral("DESCUENTO")).toDouble();
    p.codFact = t("CODFACT", 2);
    // The sale condition of a customer and the purchase condition of a supplier share one member;
    // the last date comes from `FECULTVTA` on both sides.
    p.condicion = t(m_cliente ? "CONDVTA" : "CONDCPA", 2);
    p.transporte = t("TRANSPORTE", 3);
    p.fechaUltima = rst.Fields(QStringLiteral("FECULTVTA")).toDate();
    p.ultima = a(fecha(rst.Fields(QStringLiteral("FECULTVTA"))), 10);
    p.imputacionML = t("IMPUTACML", 12);
    p.imputacionME = t("IMPUTACME", 12);
    p.agrupa = t("AGRUPA", 7);
    p.constancia = rst.Texto(QStringLiteral("CONSTANCIA")).trimmed();
    // `AUXILIAR1` to `AUXILIAR4` land at indexes 0 to 3, the same ones `m_campos` uses for their
    // definitions.
    for (int k = 0; k < 4; ++k)
        p.auxiliares[std::size_t(k)] =
            rst.Texto(QStringLiteral("AUXILIAR") + QString::number(k + 1)).trimmed();
    // Suppliers stop here; the columns below are read for customers alone, and `APEYNOM` comes
    // from the join with the sellers.
    if (!m_cliente) {
        p.retIva = rst.Texto(QStringLiteral("RETIVA")).trimmed();
        p.retGan = rst.Texto(QStringLiteral("RETGAN")).trimmed();
        return p;
    }
    p.fecCredito = a(fecha(rst.Fields(QStringLiteral("FECCREDITO"))), 10);
    p.fecInhab = a(fecha(rst.Fields(QStringLiteral("FECINHAB"))), 10);
    p.credito = rst.Fields(QStringLiteral("IMPCREDITO")).toDouble();
    p.vendedor = rst.Texto(QStringLiteral("VENDEDOR")).trimmed();
    p.moneda = rst.Texto(QStringLiteral("MONEMISION")).trimmed();
    p.lista = rst.Texto(QStringLiteral("LISTAPREC")).trimmed();
    p.copiasFact = rst.Texto(QStringLiteral("COPIASFACT")).trimmed();
    p.copiasRem = rst.Texto(QStringLiteral("COPIASREM")).trimmed();
    p.nombreVendedor = rst.Texto(QStringLiteral("APEYNOM")).trimmed();
    // The balance appears among the second line's cells, so it is skipped when that line or the
    // master was not asked for. The second amount returned is not used.
    if (m_p.lineas > 1 && m_p.tipo == QLatin1String("M")) {
        double me = 0;
        RutinasDorsel::CalculoSaldoCliente(p.numero.trimmed(), p.saldo, me);
    }
    return p;
}

// Applies the filters that the SELECT leaves out, the cheap ones first: the service contracts need
// a query of their own per customer.
bool Maestro::paso(const Parte &parte) const
{
    if (!m_p.constancia.trimmed().isEmpty()) {
        // The text asked for works as a set of letters. For a customer just the last character of
        // the certificate is looked up in it, so "AB" lets through one ending in "B"; no
        // certificate counts as a blank. For a supplier the whole certificate is looked up.
        const QString c = m_cliente ? (parte.constancia.isEmpty() ? QStringLiteral(" ")
                                                                  : parte.constancia.right(1))
                                    : parte.constancia;
        if (!m_p.constancia.contains(c))
            return false;
    }
    // With a start date, a party without a last date is left out and both bounds are included.
    // Without one, such a party passes and only dates after the end are rejected.
    if (m_p.desde.isValid()) {
        if (!parte.fechaUltima.isValid() || parte.fechaUltima < m_p.desde ||
            parte.fechaUltima > m_p.hasta)
            return false;
    } else if (parte.fechaUltima.isValid() && parte.fechaUltima > m_p.hasta)
        return false;
    // Labels for service invoicing go to customers with a contract last invoiced exactly on the
    // date asked, not up to it. A query that does not open leaves the customer out.
    if (m_cliente && m_p.tipo == QLatin1String("E") && m_p.servicios) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT CLIENTE FROM SERVICIO WHERE CLIENTE=? AND FECULTFACT=?"),
            {parte.numero.trimmed(), m_p.ultimaFacturacion}, 0, 0, *ConexionGestion);
        if (!rst.Abierto() || rst.Eof())
            return false;
    }
    return true;
}

// Called back by the page object. The complete form adds the ranges as typed and fills the heading
// cells; otherwise only the column captions between rules are printed. The caption texts are laid
// out by hand to sit over the lines `maestro` builds, so a width changed there must be changed
// here too.
void Maestro::encabezado(bool completo)
{
    // 131 is the width of the first line of both sides.
    const QString raya(131, QLatin1Char('-'));
    if (completo) {
        const auto rango = &LadoListado::Subtitulo;
        m_pag.linea(rango("Desde-Hasta Numero       : ", m_p.desdeNumero, m_p.hastaNumero));
        m_pag.linea(rango("Desde-Hasta Razon Social : ", m_p.desdeNombre, m_p.hastaNombre));
        m_pag.linea(rango("Desde-Hasta Agrupamiento : ", m_p.desdeAgrupa, m_p.hastaAgrupa));
        if (m_cliente)
            m_pag.linea(rango("Desde-Hasta Vendedor     : ", m_p.desdeVendedor, m_p.hastaVendedor));
    }
    m_pag.linea(raya);
    const bool depto = paisDepartamento();
    const QString id = EtiquetaIdTributaria;
    QStringList celdas;
    QString primera, segunda;
    QStringList celdas2;
    if (!m_cliente) {
        primera = QStringLiteral("Numero  Razon Social                   Direccion                "
                                 "      ") +
                  (depto ? QStringLiteral("Departamento") : QStringLiteral("Localidad   ")) +
                  QStringLiteral("      C.P.     Pr  Agrup.    Telefonos           ");
        celdas = {"Numero", "Razon Social", "Direccion",    depto ? "Departamento" : "Localidad",
                  "C.P.",   "Pr",           "Agrupamiento", "Telefonos"};
        // The tax id's caption is brought to 10 characters so that the captions after it do not
        // shift with its length.
        segunda = depto ? QStringLiteral("        CI ") + a(id, 10) +
                              QStringLiteral("     Uso Particular  CF Vta Bonif CT  Ult.Compra "
                                             "Imputacion M.L. Imputacion M.E. Const. R.IVA R.Gan "
                                             "R.Ing.Br.")
                        : QStringLiteral("        CI Nro. C.U.I.T.   Ingresos Brutos CF Vta Bonif "
                                         "CT  Ult.Compra Imputacion M.L. Imputacion M.E. Const. "
                                         "R.IVA R.Gan");
        celdas2 = {"CI",
                   depto ? id : QStringLiteral("Nro. C.U.I.T."),
                   depto ? "Uso Particular" : "Ingresos Brutos",
                   "CF",
                   "Vta",
                   "Bonificacion",
                   "CT",
                   "Ultima Compra",
                   "Imputacion M.L.",
                   "Imputacion M.E.",
                   "Constancia",
                   "Ret.IVA",
                   "Ret.Gan"};
        if (depto)
            celdas2 << QStringLiteral("Ret.Ing.Brutos");
    } else {
        primera = depto ? QStringLiteral("Numero  Razon Social                   Direccion        "
                                         "              Departamento   C.P.     Pr CI ") +
                              a(id, 10) + QStringLiteral("      Uso Particular")
                        : QStringLiteral("Numero  Razon Social                   Direccion        "
                                         "              Localidad      C.P.     Pr CI Nro C.U.I.T."
                                         "    Ingresos Brutos");
        celdas = {"Numero",
                  "Razon Social",
                  "Direccion",
                  depto ? "Departamento" : "Localidad",
                  "C.P.",
                  "Pr",
                  "CI",
                  depto ? id : QStringLiteral("Nro. C.U.I.T."),
                  depto ? "Uso Particular" : "Ingresos Brutos"};
        segunda = QStringLiteral("        Fec.Cre.     Imp. Credito Telefonos          Ven CF M CV "
                                 "L   Bonif CT  F/R   Fec.U.C.   Fec.Inh. Imp. M.L.") +
                  (depto ? QStringLiteral("     Imp. M.E.") : QStringLiteral("       Imp. M.E."));
        // These 18 captions must keep the order in which `maestro` pushes the customer's
        // second-line cells.
        celdas2 = {"Fecha Credito",
                   "Importe Credito",
                   "Saldo Moneda Local",
                   "Telefonos",
                   "Vendedor",
                   "Apellido y Nombre",
                   "CF",
                   "Moneda",
                   "CV",
                   "Lista",
                   "Bonificacion",
                   "CT",
                   "Copias FC",
                   "Copias RE",
                   "Fecha Ultima Compra",
                   "Fecha Inhabilitacion",
                   "Imputacion M.L.",
                   "Imputacion M.E."};
    }
    QString tercera = QString(8, QLatin1Char(' '));
    QStringList celdas3;
    // Fields without a caption take no column, here and in `maestro`, so the rest close up in the
    // same way in both.
    for (const DefinicionesOtros::CampoAuxiliar &c : m_campos) {
        if (c.leyenda.isEmpty())
            continue;
        const int w = anchoAuxiliar(c);
        // Types "A" and "F" are aligned left and the rest right, over numbers that are printed
        // against the right edge.
        tercera += c.tipo == QLatin1String("A") || c.tipo == QLatin1String("F")
                       ? a(c.leyenda, w)
                       : c.leyenda.left(w).rightJustified(w);
        celdas3 << c.leyenda.trimmed();
    }
    // The heading cells go with the first page's heading alone.
    if (completo) {
        QStringList todas = celdas;
        // Captions of lines that were not asked for are left out, as their data cells are.
        if (m_p.lineas > 1)
            todas << celdas2;
        std::vector<CeldaListado> c;
        for (const QString &s : todas)
            c.push_back(QStringLiteral("$") + s);
        lleno(1, c);
        if (m_p.lineas > 2) {
            std::vector<CeldaListado> c3;
            for (const QString &s : celdas3)
                c3.push_back(QStringLiteral("$") + s);
            // A customer has 9 cells of the first line and 18 of the second from index 1, so the
            // auxiliary ones begin at 28.
            lleno(m_cliente ? 28 : 23, c3);
        }
    }
    m_pag.linea(primera);
    if (m_p.lineas > 1)
        m_pag.linea(segunda);
    if (m_p.lineas > 2)
        m_pag.linea(tercera);
    m_pag.linea(raya);
}

// Prints one party as up to three lines and one row of cells. False, from the room check or from
// any line, ends the whole listing.
bool Maestro::maestro(const Parte &x)
{
    if (!m_pag.lugar())
        return false;
    // Under the seller order, a change of seller prints its heading between blank lines. It relies
    // on the query's order: unsorted rows would repeat headings.
    if (m_cliente && m_p.orden == QLatin1String("V") && x.vendedor != m_vendedor) {
        m_vendedor = x.vendedor;
        if (!m_pag.linea(QString()) ||
            !m_pag.linea(QStringLiteral("Vendedor = ") + x.vendedor + QStringLiteral(" - ") +
                         x.nombreVendedor) ||
            !m_pag.linea(QString()))
            return false;
    }
    const QString b = QStringLiteral(" ");
    const auto texto = [](const QString &s) { return CeldaListado(QStringLiteral("$") + s); };
    const auto numero = [](double v) { return CeldaListado::Numero(v); };
    const auto importe = [](double v, int decimales, int ancho) {
        return RutinasImpresion::FormateoImporte(qint16(decimales), v, qint16(ancho));
    };
    QString l1, l2;
    std::vector<CeldaListado> c;
    if (!m_cliente) {
        // The locality is cut to 17 so that the line adds up to 131, the width of the rule; its
        // cell keeps up to 20 characters.
        l1 = x.numero + b + x.nombre + b + x.direccion + b + x.localidad.left(17) + b + x.postal +
             b + x.provincia + b + x.agrupa + QStringLiteral("    ") + x.telefonos;
        for (const QString &s : {x.numero, x.nombre, x.direccion, x.localidad, x.postal,
                                 x.provincia, x.agrupa, x.telefonos})
            c.push_back(texto(s.trimmed()));
        if (m_p.lineas > 1) {
            l2 = QString(8, QLatin1Char(' ')) + x.impuesto + b + x.cuit + b + x.ingresos + b +
                 x.codFact + b + x.condicion + b + importe(x.descuento, 2, 6) + b + x.transporte +
                 b + x.ultima + b + x.imputacionML + QStringLiteral("    ") + x.imputacionME +
                 QString(6, QLatin1Char(' ')) + x.constancia + QString(6, QLatin1Char(' ')) +
                 x.retIva + QString(5, QLatin1Char(' ')) + x.retGan;
            for (const QString &s : {x.impuesto, x.cuit, x.ingresos, x.codFact, x.condicion})
                c.push_back(texto(s.trimmed()));
            // Amounts go to their cells as numbers, while the printed line carries them formatted
            // to a fixed width.
            c.push_back(numero(x.descuento));
            for (const QString &s : {x.transporte, x.ultima, x.imputacionML, x.imputacionME,
                                     x.constancia, x.retIva, x.retGan})
                c.push_back(texto(s.trimmed()));
        }
    } else {
        // Here the locality has 14 characters, because the tax columns share this line and the
        // total must still be 131.
        l1 = x.numero + b + x.nombre + b + x.direccion + b + x.localidad.left(14) + b + x.postal +
             b + x.provincia + b + x.impuesto + b + x.cuit + b + x.ingresos;
        for (const QString &s : {x.numero, x.nombre, x.direccion, x.localidad, x.postal,
                                 x.provincia, x.impuesto, x.cuit, x.ingresos})
            c.push_back(texto(s.trimmed()));
        if (m_p.lineas > 1) {
            l2 = QString(8, QLatin1Char(' ')) + x.fecCredito + b +
                 importe(x.credito, DatosGenerales.DecimalImporte, 14) + b + x.telefonos.left(18) +
                 b + x.vendedor + b + x.codFact + b + x.moneda + b + x.condicion + b + x.lista + b +
                 importe(x.descuento, 2, 6) + b + x.transporte + b + x.copiasFact + b +
                 x.copiasRem + b + x.ultima + b + x.fecInhab + b + x.imputacionML +
                 QStringLiteral("  ") + x.imputacionME;
            c.push_back(texto(x.fecCredito.trimmed()));
            c.push_back(numero(x.credito));
            // The balance has a cell but no place in the printed line.
            c.push_back(numero(x.saldo));
            for (const QString &s : {x.telefonos, x.vendedor, x.nombreVendedor, x.codFact, x.moneda,
                                     x.condicion, x.lista})
                c.push_back(texto(s.trimmed()));
            c.push_back(numero(x.descuento));
            for (const QString &s : {x.transporte, x.copiasFact, x.copiasRem, x.ultima, x.fecInhab,
                                     x.imputacionML, x.imputacionME})
                c.push_back(texto(s.trimmed()));
        }
    }
    QString l3;
    if (m_p.lineas > 2) {
        l3 = QString(8, QLatin1Char(' '));
        // `k` walks definitions and values together, so a skipped field does not shift the values
        // of the next ones.
        for (std::size_t k = 0; k < m_campos.size(); ++k) {
            const DefinicionesOtros::CampoAuxiliar &campo = m_campos[k];
            if (campo.leyenda.isEmpty())
                continue;
            const int w = anchoAuxiliar(campo);
            const QString &v = x.auxiliares[k];
            if (campo.tipo == QLatin1String("N")) {
                // A value that does not read as a number is 0.
                l3 += importe(v.toDouble(), campo.decimales, 16).rightJustified(w);
                // The cell takes the value as stored, not the formatted amount of the printed
                // line.
                c.push_back(QStringLiteral("#") + v);
            } else {
                // A date is stored as eight digits and printed with slashes: "31122024" becomes
                // "31/12/2024". A shorter value is shown as it is.
                const QString mostrado = campo.tipo == QLatin1String("F") && v.size() >= 8
                                             ? v.left(2) + QLatin1Char('/') + v.mid(2, 2) +
                                                   QLatin1Char('/') + v.mid(4, 4)
                                             : v;
                l3 += a(mostrado, w);
                c.push_back(texto(mostrado));
            }
        }
    }
    lleno(1, c);
    // The lines not asked for are empty and skipped; those built start with eight blanks, so they
    // print even when their data is blank. The cells are filled before the first line goes out.
    return m_pag.linea(l1) && (l2.isEmpty() || m_pag.linea(l2)) &&
           (l3.isEmpty() || m_pag.linea(l3));
}

// Collects a label and prints nothing until a third one arrives, which sends out the two waiting.
// The caller must therefore call `par` once more at the end.
bool Maestro::etiqueta(const Parte &x)
{
    if (m_etiquetas.size() == 2 && !par())
        return false;
    QString provincia, funcion;
    // The label shows the province's name, looked up by the code the party carries.
    RutinasSarvel::LeoProvincia(x.provincia.trimmed(), provincia, funcion);
    m_etiquetas.push_back(
        {QStringLiteral("Sr(es): ") + x.numero.trimmed(), x.nombreCompleto, x.direccion.trimmed(),
         QStringLiteral("(") + x.postal.trimmed() + QStringLiteral(") - ") + x.localidad.trimmed(),
         provincia.trimmed()});
    return true;
}

// The labels collected, side by side, the left one from column 1, the right one from 38.
bool Maestro::par()
{
    // Reached with nothing collected when no party passed the filters; that is not a failure.
    if (m_etiquetas.empty())
        return true;
    // Checked once per pair, before its first line. Until something has been printed there is no
    // page to close, so only the heading is printed.
    if (m_r.LineaActual >= m_r.Lineas) {
        if (m_pag.impreso()) {
            RutinasImpresion::CierroPagina(m_r);
            // The user stopped the screen listing, or the output failed.
            if (m_r.Cancelado || CodigoConsulta == QLatin1String("FIN"))
                return false;
        }
        RutinasImpresion::ImprimoEncabezado(m_r);
    }
    const std::array<QString, 5> vacia{};
    const std::array<QString, 5> &izq = m_etiquetas[0];
    // An odd last label is printed with a blank right half.
    const std::array<QString, 5> &der = m_etiquetas.size() > 1 ? m_etiquetas[1] : vacia;
    for (std::size_t i = 0; i < 5; ++i) {
        const int corte = i == 1 ? 34 : 37;
        // The cells carry the texts uncut, the left label in cell 1 and the right one in cell 3,
        // with an empty one between.
        lleno(1, {QStringLiteral("$") + izq[i], {}, QStringLiteral("$") + der[i]});
        if (!m_pag.linea(a(izq[i].left(corte), 37) + der[i].left(corte)))
            return false;
    }
    // Blank lines complete the label's height: five lines of text plus 4 make 9 for format "2",
    // and plus 1 make 6 for the other.
    for (int i = 0; i < (m_p.formatoEtiquetas == QLatin1String("2") ? 4 : 1); ++i) {
        lleno(1, {QStringLiteral("$")});
        if (!m_pag.linea(QString()))
            return false;
    }
    // Emptied after a full print, or `etiqueta` would go on adding to labels already sent.
    m_etiquetas.clear();
    return true;
}

// Runs the query and prints each party that passes. True means that the rows were gone through to
// the end, even if none was printed; false, that the user cancelled or a print step stopped it.
bool Maestro::imprimo(const std::function<bool()> &cancelo)
{
    const bool etiquetas = m_p.tipo == QLatin1String("E");
    if (etiquetas) {
        // Labels print in the normal font throughout.
        m_r.FuenteComprimida = m_r.FuenteNormal;
        m_r.TamanoComprimida = m_r.TamanoNormal;
    }
    QVariantList valores;
    const QString texto = sentencia(valores);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, texto, valores, 0, 0, *ConexionGestion);
    // A query that did not open is treated as one without rows.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        // Asked before each row, the filtered ones included, so a long run that prints little can
        // still be stopped. Labels collected but not printed are then dropped.
        if (cancelo && cancelo())
            return false;
        const Parte parte = leo(rst);
        if (!paso(parte))
            continue;
        if (!(etiquetas ? etiqueta(parte) : maestro(parte)))
            return false;
    }
    // Sends out the last one or two labels: with five parties, the third and the fifth push out
    // the pairs before them and the fifth is printed here.
    return !etiquetas || par();
}

} // namespace

QString FormatoEtiquetas()
{
    // Anything but "2", an empty position included, reads as format "1", so the window has a
    // choice to show from the first run.
    const QString f = RutinasPemrin::LeoFuncionTablas(kFilaFormato).mid(kPosicionFormato - 1, 1);
    return f == QLatin1String("2") ? f : QStringLiteral("1");
}

bool GuardoFormatoEtiquetas(const QString &formato)
{
    // Just the first character is written, since the format holds a single position of the row.
    return RutinasPemrin::GraboPosicionTablas(kFilaFormato, kPosicionFormato, formato.left(1));
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Maestro m(r, p);
    const bool corrio = m.imprimo(cancelo);
    // The listing counts as done when something was printed and the run either reached its end or
    // was stopped on what the page object reports as the last sheet.
    return PaginasListado::Termino(r, m.impreso() && (corrio || m.ultimaHoja()));
}

} // namespace ListadoProvCli
