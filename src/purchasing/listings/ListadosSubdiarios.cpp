/*
 * Prints the supplier purchase books: the VAT books and, for type "P", the supplier subledger with
 * debits and credits. Imprimo builds a Subdiario, whose imprimo runs one ordered query over the
 * vouchers, turns each row into a Comprobante, filters it, completes it from a cached supplier
 * record and adds it to the date and general totals. Lines and cells go out through
 * LibroSubdiario, which also accumulates and prints the two optional summaries. Country and
 * installation decide the columns, so printed line, heading, cells and cell captions must change
 * together. Date totals depend on the query sorting first by the date that imprimo groups on.
 */
#include "ListadosSubdiarios.h"

#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "LibroSubdiario.h"
#include "PaginasListado.h"
#include "PerfilUsuario.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QHash>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <tuple>
#include <vector>

namespace ListadosSubdiarios {

namespace {

using RutinasPemrin::CompletoEspacios;

const QString &kRayaSubdiario = LibroSubdiario::kRaya;

// The amounts a voucher brings to the books; the last five only in country "P", from its rates.
enum Monto {
    // The values from Total to Otras follow kColumnasMonto entry by entry, because leo fills them
    // by position from the query. Moving or inserting one means doing the same in the other list,
    // or amounts land under the wrong name.
    Total,
    Gravado,
    NoGravado,
    Iva,
    IvaNoInscripto,
    Aduana,
    IngresosBrutos,
    PercepcionIva,
    Internos,
    Vales,
    Otras,
    Gravado1,
    Iva1,
    Gravado2,
    Iva2,
    Exento,
    // Must stay last, since it sizes Montos: 11 stored amounts plus the 5 derived ones make 16.
    kMontos
};
using Montos = std::array<double, kMontos>;

// The voucher columns of each amount, without their currency suffix.
constexpr const char *kColumnasMonto[] = {"TOTAL",    "GRAVT1",  "NOGRAVT1", "IVAT1",
                                          "IVANOIT1", "PERCADU", "PERCIB",   "PERCIVA",
                                          "IMPINT",   "PERCVA",  "PERCOTR"};

constexpr auto esPais = &LibroSubdiario::EsPais;
constexpr auto esInstalacion = &LibroSubdiario::EsInstalacion;

// The book's line carries the VAT rate of the voucher after its number.
bool conTasa()
{
    // Countries "U" and "M" are excluded here because izquierda reaches this test before its
    // general layout. The other countries with a layout of their own have already been handled by
    // then.
    return !esPais("U") && !esPais("M") && (esInstalacion("TOLN") || esInstalacion("VEXI"));
}

constexpr auto ajustado = &LibroSubdiario::Ajustado;

// Turns the stored class into the one the books show, so several stored classes can share one:
// "FP" and "FF" both print as "FC". A class missing from the map is returned unchanged.
QString claseDe(const QString &clase)
{
    static const QHash<QString, QString> mapa{
        {QStringLiteral("FP"), QStringLiteral("FC")}, {QStringLiteral("DP"), QStringLiteral("ND")},
        {QStringLiteral("CP"), QStringLiteral("NC")}, {QStringLiteral("RF"), QStringLiteral("RC")},
        {QStringLiteral("FF"), QStringLiteral("FC")}, {QStringLiteral("FN"), QStringLiteral("NC")}};
    return mapa.value(clase, clase);
}

// One rate row of a voucher, in the book's currency.
struct FilaTasa
{
    // The rate's key as text, which tasasParaguay compares with "1" and "2"; the ALICUOTA column
    // is kept apart in alicuota and goes to the operations summary.
    QString tasa;
    double alicuota = 0, gravado = 0, noGravado = 0, iva = 0, ivaNoInscripto = 0;
};

// The amounts the voucher-code summary keeps of each voucher, as stored.
constexpr Monto kMontosResumen[] = {Total,    Gravado,       NoGravado,      Iva,   IvaNoInscripto,
                                    Internos, PercepcionIva, IngresosBrutos, Aduana};

// One voucher as the books print it.
struct Comprobante
{
    // The name and tax number read from the voucher are provisional: imprimo replaces them with
    // the supplier's own except for supplier codes beginning with "99". The condition is not in
    // the query and stays empty until imprimo fills it in.
    QString proveedor, interno, codigo, descripcion, clase, tipoDocumento, letra, numero;
    QString nombre, cuit, condicion, operacion, cai, orden;
    QDate contable, emision, vencimiento;
    // Either 1 or -1. The amounts are kept as stored and the sign is applied where they are
    // printed or added up; in the subledger -1 puts the total under debits and 1 under credits.
    int signo = 1;
    Montos montos{};
};

// What the books need of a supplier, kept once per code. For a code that cannot be read, existe is
// false and visible keeps its initial true, so a confidentiality test has to look at both.
struct Proveedor
{
    bool existe = false;
    bool visible = true;
    QString nombre, condicion, cuit;
};

// The printed heading of the operations summary. It is one fixed-width string, so its blanks are
// part of the column layout, and its captions have to agree country by country with those of
// titulosOperaciones.
QString encabezadoOperaciones()
{
    const QString inicio = QStringLiteral("Operacion Tasa Condicion Impuestos  ");
    if (esPais("U"))
        return inicio + QStringLiteral("  Neto Gravado           Exento            I.V.A.       "
                                       "C.O.F.I.S.");
    if (esPais("B"))
        return inicio + QStringLiteral("  Neto Gravado           Exento           Credito");
    if (esPais("P") || esPais("M") || esPais("C"))
        return inicio + QStringLiteral("  Neto Gravado           Exento            I.V.A.");
    if (esPais("R"))
        return inicio + QStringLiteral("Base Imponible        Exonerado            I.G.V.");
    if (esPais("Z"))
        return inicio + QStringLiteral("  Base Calculo         Isentas           I.C.M.S.");
    return inicio + QStringLiteral("  Neto Gravado  Exento/No Grav.            I.V.A. IVA No "
                                   "Inscripto");
}

// The same headings as encabezadoOperaciones, one per cell: three descriptive captions, then four
// amounts for "U" and the general case and three for the other countries.
QStringList titulosOperaciones()
{
    QStringList t{QStringLiteral("Operacion"), QStringLiteral("Tasa"),
                  QStringLiteral("Condicion Impuestos")};
    if (esPais("U"))
        t << QStringLiteral("Neto Gravado") << QStringLiteral("Exento") << QStringLiteral("I.V.A.")
          << QStringLiteral("C.O.F.I.S.");
    else if (esPais("B"))
        t << QStringLiteral("Neto Gravado") << QStringLiteral("Exento")
          << QStringLiteral("Credito");
    else if (esPais("P") || esPais("M") || esPais("C"))
        t << QStringLiteral("Neto Gravado") << QStringLiteral("Exento") << QStringLiteral("I.V.A.");
    else if (esPais("R"))
        t << QStringLiteral("Base Imponible") << QStringLiteral("Exonerado")
          << QStringLiteral("I.G.V.");
    else if (esPais("Z"))
        t << QStringLiteral("Base Calculo") << QStringLiteral("Isentas")
          << QStringLiteral("I.C.M.S.");
    else
        t << QStringLiteral("Neto Gravado") << QStringLiteral("Exento/No Grav.")
          << QStringLiteral("I.V.A.") << QStringLiteral("I.V.A. No Inscripto/Liberado");
    return t;
}

// The voucher-code summary's column heading and the captions of its amount cells after the
// total.
QString encabezadoComprobantes()
{
    // Country tests come before installation tests, so the "MERK" and "SOVU" headings apply only
    // where no country heading has been chosen. The blanks inside the strings hold the captions
    // over their columns.
    const QString inicio = QStringLiteral("Tipo Cod  Importe Total   ");
    if (esPais("U"))
        return inicio + QStringLiteral("Neto Gravado  Exento/No Grav      I.V.A.   C.O.F.I.S.");
    if (esPais("B"))
        return inicio + QStringLiteral("Neto Gravado    Neto Exento      Credito");
    if (esPais("P") || esPais("M") || esPais("C"))
        return inicio + QStringLiteral("Neto Gravado    Neto Exento       I.V.A.");
    if (esPais("R"))
        return inicio +
               QStringLiteral("Base Imponible     Exonerado      I.G.V.                    "
                              "I.S.C.");
    if (esPais("Z"))
        return inicio + QStringLiteral("Base Calculo         Isentas    I.C.M.S.");
    if (esInstalacion("MERK"))
        return inicio + QStringLiteral("Neto Gravado Exento/No Grav       I.V.A. IVA Liberado "
                                       "Reten.I.V.A.     Perc.IVA    Ret-Per IB R.Ganancias");
    if (esInstalacion("SOVU"))
        return inicio + QStringLiteral("Neto Gravado Exento/No Grav       I.V.A.  Ret. I.V.A. "
                                       "Imp.Internos     Perc.IVA    Perc.I.B.  Perc.Aduana");
    return inicio + QStringLiteral("Neto Gravado Exento/No Grav       I.V.A. IVA Liberado "
                                   "Imp.Internos     Perc.IVA    Perc.I.B.  Perc.Aduana");
}

// The general captions follow kMontosResumen after its total: taxed, untaxed, VAT, VAT not
// registered, internal taxes, VAT perception, gross income and customs. "MERK" and "SOVU" rename
// some of those positions without moving them, so reordering kMontosResumen would mislabel the
// cells.
QStringList titulosComprobantes()
{
    if (esPais("U"))
        return {"Neto Gravado", "Exento/No Grav", "I.V.A.", "C.O.F.I.S."};
    if (esPais("B"))
        return {"Neto Gravado", "Neto Exento", "Credito"};
    if (esPais("P") || esPais("M") || esPais("C"))
        return {"Neto Gravado", "Neto Exento", "I.V.A."};
    if (esPais("R"))
        return {"Base Imponible", "Exonerado", "I.G.V.", "I.S.C."};
    if (esPais("Z"))
        return {"Base Calculo", "Isentas", "I.C.M.S."};
    if (esInstalacion("MERK"))
        return {"Neto Gravado", "Exento/No Grav", "I.V.A.",     "IVA Liberado",
                "Reten.I.V.A.", "Perc.IVA",       "Ret-Per IB", "R.Ganancias"};
    if (esInstalacion("SOVU"))
        return {"Neto Gravado", "Exento/No Grav", "I.V.A.",    "Ret. I.V.A.",
                "Imp.Internos", "Perc.IVA",       "Perc.I.B.", "Perc.Aduana"};
    return {"Neto Gravado", "Exento/No Grav", "I.V.A.",    "IVA Liberado",
            "Imp.Internos", "Perc.IVA",       "Perc.I.B.", "Perc.Aduana"};
}

// One run of one book. m_libro is given lambdas that capture this, so the object has to stay where
// it was built while the book may still call them; it also starts with empty totals and is meant
// for a single call of imprimo.
class Subdiario final
{
public:
    // Members are initialised in declaration order, so parametros, called while m_libro is being
    // built, may use m_p but none of the members declared after m_libro. The headings are passed
    // as lambdas because country "P" needs rate captions that imprimo obtains later. Foreign
    // currency is printed with two decimals, local currency with the configured number.
    Subdiario(RegistroListado &r, const Pedido &p)
        : m_p(p), m_decimales(p.moneda == QLatin1String("2") ? 2 : DatosGenerales.DecimalImporte),
          m_libro(r, LibroSubdiario::Lado::Proveedor,
                  {.titulo = Titulo(p.tipo),
                   .parametros = parametros(),
                   .encabezado = [this] { return encabezadoColumnas(); },
                   .celdas = [this] { return titulosCeldas(); }},
                  m_decimales)
    {
    }
    bool imprimo(const std::function<bool()> &cancelo);
    bool impreso() const { return m_libro.Impreso(); }
    bool ultimaHoja() const { return m_libro.UltimaHoja(); }

private:
    // Any type other than "P" counts as a VAT book. This one test switches the filters, order,
    // layout, signs and kind of totals.
    bool iva() const { return m_p.tipo != QLatin1String("P"); }
    // The caption of the currency chosen, as the window shows it.
    QString moneda() const
    {
        // Any value other than "2" means local currency, the same reading that sentencia and tasas
        // use when they pick the column suffix.
        return m_p.moneda == QLatin1String("2") ? QStringLiteral("Moneda Extanjera")
                                                : QStringLiteral("Moneda Local");
    }
    QString importe(double v, int ancho) const
    {
        // The VAT books print without thousands marks, the subledger with them.
        return RutinasImpresion::FormateoImporte(qint16(m_decimales), v, qint16(ancho),
                                                 iva() ? qint16(-1) : qint16(0));
    }
    // Formats at the full width, keeps the last characters and pads again on the left. With 14 and
    // 11 the result is 14 wide and its first three positions are blank, which separates it from
    // the column before; the amount has to fit in 11 characters to print whole.
    QString recorte(double v, int ancho, int ultimos) const
    {
        return importe(v, ancho).right(ultimos).rightJustified(ancho);
    }
    QString sentencia(QVariantList &valores) const;
    Comprobante leo(const Recordset &rst) const;
    std::vector<FilaTasa> tasas(const Comprobante &c) const;
    void tasasParaguay(Comprobante &c) const;
    void sumoOperacion(const Comprobante &c);
    void sumoComprobante(const Comprobante &c);
    bool resumenOperaciones();
    bool resumenComprobantes();
    const Proveedor &proveedor(const QString &codigo);

    // A false result from this or the next two calls means that the listing must stop. Callers
    // pass it up without printing more, until imprimo returns false.
    bool linea(const QString &texto) { return m_libro.Linea(texto); }
    bool lugar() { return m_libro.Lugar(); }
    bool pagina() { return m_libro.Pagina(); }
    QStringList parametros() const;
    QStringList encabezadoColumnas() const;
    QStringList titulosCeldas() const;

    QString izquierda(const Comprobante &c) const;
    int anchoIzquierda() const;
    QString columnas(const Montos &m) const;
    QString segundaLinea(const Montos &m) const;
    std::vector<CeldaListado> celdas(const Comprobante &c) const;
    std::vector<CeldaListado> celdasMontos(const Montos &m) const;
    bool detalle(const Comprobante &c);
    bool totales(const QString &rotulo, const Montos &m, double debe, double haber);
    bool totalFecha();
    void lleno(const std::vector<CeldaListado> &celdas) { m_libro.Lleno(celdas); }

    // Held by reference: the request must outlive this object, as it does in Imprimo.
    const Pedido &m_p;
    int m_decimales = 2;
    // Has to stay declared after m_p and m_decimales, because its initialiser reads both.
    LibroSubdiario m_libro;
    // Set once a voucher has passed the filters, even when the level prints no detail. While it is
    // false no totals are printed, so an empty period does not yield a page of zeros.
    bool m_alguno = false;
    // The percentages of rates 1 and 2 as text, filled in only for country "P".
    QString m_rotulo1, m_rotulo2;
    QHash<QString, Proveedor> m_proveedores;
    // The date being accumulated, already as text. It is empty before the first voucher, which
    // keeps totalFecha from printing a total at the first change of date.
    QString m_fecha;
    // Used by the VAT books, with the sign applied. The subledger leaves them at zero and uses the
    // debit and credit sums below instead.
    Montos m_fechaMontos{}, m_general{};
    double m_fechaDebe = 0, m_fechaHaber = 0, m_debe = 0, m_haber = 0;
};

// Builds the query and fills in the values for its markers. The join with TABLAS, whose key is
// "SI121" followed by the voucher code, also selects: a voucher whose code has no such row, is not
// flagged for this kind of book (ALFA05 or ALFA13) or has neither "+" nor "-" as its sign does not
// appear.
QString Subdiario::sentencia(QVariantList &valores) const
{
    // Type "C" selects its period by FECSUB but is still sorted and grouped by the accounting or
    // issue date, so its date totals can carry dates outside the period asked for.
    const QString columnaFecha = m_p.tipo == QLatin1String("C")
                                     ? QStringLiteral("CTAPROCOMP.FECSUB")
                                     : QStringLiteral("CTAPROCOMP.FECCONTAB");
    QString where = QStringLiteral(" WHERE ") + columnaFecha + QStringLiteral(">=? AND ") +
                    columnaFecha + QStringLiteral("<=?");
    // Values must be added in the order their markers appear in the text: the two dates first,
    // then those of the voucher codes, then those of the supplier range.
    valores << m_p.desde << m_p.hasta;
    where += QStringLiteral(" AND ") +
             RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("CTAPROCOMP.CODIGO"), m_p.codigos,
                                                  valores);
    // Annulled vouchers are left out of the VAT books and stay in the subledger.
    if (iva())
        where += QStringLiteral(" AND CTAPROCOMP.FECANULACION IS NULL");
    where += RangoCodigos::Condicion(QStringLiteral("P"), QStringLiteral("CTAPROCOMP.PROVEEDOR"),
                                     m_p.desdeProveedor, m_p.hastaProveedor, valores, where);
    where += QStringLiteral(" AND TABLAS.CLAVE=") +
             RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                            QStringLiteral("CTAPROCOMP.CODIGO")) +
             (iva() ? QStringLiteral(" AND TABLAS.ALFA05='S' AND (TABLAS.ALFA11='-' OR "
                                     "TABLAS.ALFA11='+')")
                    : QStringLiteral(" AND TABLAS.ALFA13='S' AND (TABLAS.ALFA11='-' OR "
                                     "TABLAS.ALFA11='+')"));
    QString orden;
    if (!iva())
        orden = QStringLiteral(" ORDER BY CTAPROCOMP.FECCONTAB,TABLAS.ALFA02,CTAPROCOMP.LETRA,"
                               "CTAPROCOMP.NROREAL,CTAPROCOMP.PROVEEDOR");
    else {
        // The first sort column must be the date that imprimo groups on. If the two differed, a
        // date could come up more than once, each time with a partial total.
        orden = m_p.fechaOrden == QLatin1String("E")
                    ? QStringLiteral(" ORDER BY CTAPROCOMP.FECEMISION,")
                    : QStringLiteral(" ORDER BY CTAPROCOMP.FECCONTAB,");
        // Country "R" sorts by document type before class, and country "P" by number before
        // letter; the others sort by class, letter and number.
        orden += esPais("R")   ? QStringLiteral("TABLAS.ALFA14,TABLAS.ALFA02,CTAPROCOMP.LETRA,"
                                                  "CTAPROCOMP.NROREAL,CTAPROCOMP.PROVEEDOR")
                 : esPais("P") ? QStringLiteral("TABLAS.ALFA02,CTAPROCOMP.NROREAL,"
                                                "CTAPROCOMP.LETRA,CTAPROCOMP.PROVEEDOR")
                               : QStringLiteral("TABLAS.ALFA02,CTAPROCOMP.LETRA,"
                                                "CTAPROCOMP.NROREAL,CTAPROCOMP.PROVEEDOR");
    }
    // The voucher's key ends the order, so equal vouchers always come in the same order.
    orden += QStringLiteral(",CTAPROCOMP.NROINTERNO,CTAPROCOMP.CODIGO");
    const QString sufijo =
        m_p.moneda == QLatin1String("2") ? QStringLiteral("ME") : QStringLiteral("ML");
    QStringList montos;
    for (const char *columna : kColumnasMonto)
        montos << QStringLiteral("CTAPROCOMP.") + QLatin1String(columna) + sufijo;
    // The spare amounts SOVU keeps its VAT withholding and further untaxed parts in.
    const QString reserva = sufijo.right(1);
    // These take only the last letter of the suffix or the whole of it: in local currency they are
    // FILLERX1L, DESCARTML and FILLERX2L, in foreign currency FILLERX1E, DESCARTME and FILLERX2E.
    // They are selected for every installation, so the column positions never vary, but leo reads
    // them only for "SOVU".
    montos << QStringLiteral("CTAPROCOMP.FILLERX1") + reserva
           << QStringLiteral("CTAPROCOMP.DESCART") + sufijo
           << QStringLiteral("CTAPROCOMP.FILLERX2") + reserva;
    // leo reads this list by position: 0 to 16 are the voucher's data, 17 to 27 the eleven amounts
    // of kColumnasMonto and 28 to 30 the spare ones. A new column in the middle shifts everything
    // after it, and the numbers in leo must follow.
    return QStringLiteral("SELECT CTAPROCOMP.PROVEEDOR,CTAPROCOMP.NROINTERNO,CTAPROCOMP.CODIGO,"
                          "TABLAS.ALFA01,TABLAS.ALFA02,TABLAS.ALFA14,TABLAS.ALFA11,"
                          "CTAPROCOMP.FECCONTAB,CTAPROCOMP.FECEMISION,CTAPROCOMP.FECVENC,"
                          "CTAPROCOMP.NROREAL,CTAPROCOMP.LETRA,CTAPROCOMP.RAZSOCIAL,"
                          "CTAPROCOMP.CUIT,CTAPROCOMP.OPERACION,CTAPROCOMP.CAI,"
                          "CTAPROCOMP.NROORDEN,") +
           montos.join(QLatin1Char(',')) + QStringLiteral(" FROM CTAPROCOMP,TABLAS") + where +
           orden;
}

// Converts the current row into a voucher with its amounts unsigned, then adapts them to the
// country or installation. For country "P" it runs a further query per voucher, through
// tasasParaguay.
Comprobante Subdiario::leo(const Recordset &rst) const
{
    Comprobante c;
    const auto texto = [&rst](int i) { return rst.Fields(i).toString().trimmed(); };
    c.proveedor = texto(0);
    c.interno = texto(1);
    c.codigo = texto(2);
    c.descripcion = texto(3).left(15);
    c.clase = claseDe(texto(4).left(2));
    c.tipoDocumento = esPais("R") ? ajustado(texto(5), 2) : QStringLiteral("  ");
    // The query lets through only "-" and "+", so whatever is not "-" is a plus here.
    c.signo = texto(6) == QLatin1String("-") ? -1 : 1;
    c.contable = rst.Fields(7).toDate();
    c.emision = rst.Fields(8).toDate();
    c.vencimiento = rst.Fields(9).toDate();
    // Later code cuts this formatted text by position: the first 4 characters, those from the
    // sixth on, or the last 8. A change of format would affect izquierda and celdas, as well as
    // the "8888" test in imprimo.
    c.numero = RutinasDorsel::FormateoNumeroComprobante(texto(10), DatosGenerales.PAIS);
    c.letra = texto(11).left(1);
    c.nombre = texto(12).left(40);
    c.cuit = texto(13).left(15);
    c.operacion = texto(14).left(2);
    c.cai = texto(15);
    c.orden = texto(16);
    // Runs up to and including Otras. The five amounts after it have no column of their own and
    // stay at zero unless tasasParaguay fills them in.
    for (int i = 0; i <= Otras; ++i)
        c.montos[std::size_t(i)] = rst.Fields(17 + i).toDouble();
    // Internal taxes join the untaxed amount and are then cleared, so that the second line does
    // not show them again: untaxed 100 and internal 20 become 120 and 0.
    if (esPais("B")) {
        c.montos[NoGravado] += c.montos[Internos];
        c.montos[Internos] = 0;
    }
    if (esPais("P"))
        tasasParaguay(c);
    if (esInstalacion("SOVU")) {
        // The first spare column comes right after the eleven amounts: 17 + 10 + 1 = 28. It
        // replaces the VAT not registered, which is why this installation heads that column as a
        // VAT withholding, while columns 29 and 30 are added to the untaxed amount.
        const int reserva = 17 + Otras + 1;
        c.montos[IvaNoInscripto] = rst.Fields(reserva).toDouble();
        c.montos[NoGravado] +=
            rst.Fields(reserva + 1).toDouble() + rst.Fields(reserva + 2).toDouble();
    }
    return c;
}

// Reads the voucher's rate rows, identified by supplier, internal number and code, in the chosen
// currency. Each call is a query. When the recordset is not open or has no rows the result is an
// empty list, which callers treat as nothing to add.
std::vector<FilaTasa> Subdiario::tasas(const Comprobante &c) const
{
    const QString sufijo =
        m_p.moneda == QLatin1String("2") ? QStringLiteral("ME") : QStringLiteral("ML");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT TASA,ALICUOTA,GRAVADO%1,NOGRAVADO%1,IVA%1,IVANOI%1 FROM "
                       "CTAPROTASAS WHERE PROVEEDOR=? AND NROINTERNO=? AND CODIGO=? ORDER BY "
                       "TASA")
            .arg(sufijo),
        {c.proveedor, c.interno, c.codigo}, 0, 0, *ConexionGestion);
    std::vector<FilaTasa> filas;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        filas.push_back({rst.Fields(0).toString().trimmed(), rst.Fields(1).toDouble(),
                         rst.Fields(2).toDouble(), rst.Fields(3).toDouble(),
                         rst.Fields(4).toDouble(), rst.Fields(5).toDouble()});
    return filas;
}

// The amounts of the voucher's rates 1 and 2, and what the other rates and the untaxed parts
// add up to.
void Subdiario::tasasParaguay(Comprobante &c) const
{
    // Rates other than 1 and 2 go whole into the exempt amount, their VAT included. With rate 1
    // bringing taxed 1000, VAT 100 and untaxed 50, and rate 3 taxed 200 and VAT 20, Gravado1 is
    // 1000, Iva1 is 100 and Exento is 50 + 220 = 270.
    for (const FilaTasa &f : tasas(c)) {
        if (f.tasa == QLatin1String("1") || f.tasa == QLatin1String("2")) {
            const bool uno = f.tasa == QLatin1String("1");
            c.montos[uno ? Gravado1 : Gravado2] += f.gravado;
            c.montos[uno ? Iva1 : Iva2] += f.iva;
            c.montos[Exento] += f.noGravado;
        } else
            c.montos[Exento] += f.gravado + f.noGravado + f.iva;
    }
}

// The voucher's rates, signed, into the cells of its operation and its supplier's condition.
void Subdiario::sumoOperacion(const Comprobante &c)
{
    // Needs the supplier's condition already in the voucher, so imprimo calls it after setting it.
    // The parts go unsigned, with the sign passed apart.
    std::vector<LibroSubdiario::PartesTasa> partes;
    for (const FilaTasa &f : tasas(c))
        partes.push_back({f.alicuota, f.gravado, f.noGravado, f.iva, f.ivaNoInscripto});
    m_libro.SumoOperacion(c.operacion, c.condicion, partes, c.signo);
}

// The voucher's amounts, unsigned, into its class and code.
void Subdiario::sumoComprobante(const Comprobante &c)
{
    // The loop runs over the summary's own size, so kMontosResumen needs at least that many
    // entries, in the order of the summary's columns. Adding up without sign does not mix
    // opposites within a code, because the sign is read from the code's row in TABLAS.
    LibroSubdiario::MontosResumen m{};
    for (std::size_t k = 0; k < m.size(); ++k)
        m[k] = c.montos[kMontosResumen[k]];
    m_libro.SumoComprobante(c.clase, c.codigo, m);
}

// Reads each supplier once per run and keeps the result, missing suppliers included, so repeated
// codes cost no further reads. The reference returned points into the hash and may stop being
// valid at the next insertion: use it before asking for another supplier.
const Proveedor &Subdiario::proveedor(const QString &codigo)
{
    const auto hallado = m_proveedores.constFind(codigo);
    if (hallado != m_proveedores.cend())
        return *hallado;
    Proveedor p;
    ClsProveedo leido;
    leido.setConexionActiva(*ConexionGestion);
    if (leido.Leer(codigo)) {
        p.existe = true;
        p.nombre = leido.RAZONSOC().trimmed().left(40);
        p.condicion = leido.Propiedad(QStringLiteral("IMPUESTO")).toString().trimmed().left(2);
        p.cuit = leido.Propiedad(QStringLiteral("CUIT")).toString().trimmed().left(15);
        // The user's level is the ninth character of the profile.
        p.visible = leido.VisibleParaNivel(PerfilUsuario.mid(8, 1));
    } else
        p.nombre = QStringLiteral("** Proveedor Inexistente **").left(30);
    return *m_proveedores.insert(codigo, p);
}

// Width of the text before the amounts, shared by voucher lines and totals so that their columns
// line up. In the general layout it is 10 + 19 + 15 + 2 + 2 + 1 + 13 characters plus 6 separating
// blanks, 68 in all; a wider field in izquierda needs this figure raised or another field
// narrowed.
int Subdiario::anchoIzquierda() const
{
    if (!iva())
        return 96;
    return esPais("C") ? 78 : esPais("P") ? 45 : esPais("B") ? 87 : esPais("Z") ? 53 : 68;
}

// Builds the text part of a line for the subledger or for the country's VAT book. The order of the
// tests matters: conTasa comes after the countries with a layout of their own, and the last branch
// serves all the rest.
QString Subdiario::izquierda(const Comprobante &c) const
{
    const QString emision = c.emision.toString(QStringLiteral("dd/MM/yyyy"));
    const QString b = QStringLiteral(" ");
    QString t;
    if (!iva())
        t = ajustado(c.proveedor, 8) + ajustado(c.nombre, 22) + b +
            c.contable.toString(QStringLiteral("dd/MM/yyyy")) + b + emision + b +
            ajustado(c.descripcion, 15) + b + ajustado(c.letra, 1) + b + c.numero;
    else if (esPais("P"))
        t = emision + b + ajustado(c.cuit, 15) + b + c.clase + b + c.numero;
    else if (esPais("B"))
        t = c.emision.toString(QStringLiteral("dd/MM/yy")) + b + ajustado(c.cuit, 15) + b +
            ajustado(c.nombre, 20) + b + c.numero.right(8) + b + ajustado(c.cai, 15) + b +
            ajustado(c.orden, 15);
    else if (esPais("R"))
        t = emision + b + c.tipoDocumento + b + c.numero + b + ajustado(c.cuit, 15) + b +
            ajustado(c.nombre, 19);
    else if (esPais("Z"))
        t = emision + QString(5, QLatin1Char(' ')) + c.clase + QString(4, QLatin1Char(' ')) +
            c.numero.left(4) + QString(3, QLatin1Char(' ')) + c.numero.mid(5) + b +
            ajustado(
                RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI251") + c.operacion).mid(20, 6),
                6);
    else if (esPais("C"))
        t = emision + b + ajustado(c.nombre, 29) + b + ajustado(c.cuit, 15) + b +
            ajustado(c.condicion, 2) + b + c.clase + b + c.numero;
    else if (conTasa()) {
        // VAT over taxed; TOLN shows it to one decimal.
        double tasa = c.montos[Gravado] == 0 ? 0 : c.montos[Iva] / c.montos[Gravado] * 100;
        // Rounds half up to one decimal: VAT of 209.60 over 1000 gives 20.96, then floor(209.6 +
        // 0.5) / 10 = 21. It is still printed with two decimals, as 21.00. A voucher without taxed
        // amount has rate 0, which avoids the division.
        if (esInstalacion("TOLN"))
            tasa = std::floor(tasa * 10 + 0.5) / 10;
        // The name gives up 6 of its 19 characters to make room for the rate, 5 wide, and its
        // blank, so the line still measures 68 and the amounts do not move.
        t = emision + b + ajustado(c.nombre, 13) + b + ajustado(c.cuit, 15) + b +
            ajustado(c.condicion, 2) + b + c.clase + b + ajustado(c.letra, 1) + b + c.numero + b +
            RutinasImpresion::FormateoImporte(2, tasa, 5, -1);
    } else
        t = emision + b + ajustado(c.nombre, 19) + b + ajustado(c.cuit, 15) + b +
            ajustado(c.condicion, 2) + b + c.clase + b + ajustado(c.letra, 1) + b +
            (esPais("M") ? c.numero.right(8) : c.numero);
    return ajustado(t, anchoIzquierda());
}

// The amounts of a line at fixed widths, in the order of the country's heading. In the general
// layout they add up to 14 + 14 + 14 + 11 + 10 = 63, which with the 68 on the left makes 131.
QString Subdiario::columnas(const Montos &m) const
{
    const auto i = [&](Monto monto, int ancho) { return importe(m[monto], ancho); };
    const QString b = QStringLiteral(" ");
    if (esPais("P"))
        return i(Total, 14) + i(Gravado1, 14) + b + i(Iva1, 14) + i(Gravado2, 14) + b +
               i(Iva2, 14) + i(Exento, 14);
    if (esPais("B"))
        return recorte(m[Total], 14, 11) + recorte(m[NoGravado], 14, 11) +
               recorte(m[Gravado], 14, 11) + i(Iva, 11);
    if (esPais("R"))
        return i(Gravado, 14) + i(NoGravado, 14) + i(Iva, 11) + recorte(m[Internos], 14, 10) +
               i(Total, 14);
    if (esPais("Z"))
        return i(Total, 14) + QString(5, QLatin1Char(' ')) + i(Gravado, 14) +
               QString(4, QLatin1Char(' ')) + i(Iva, 11) + QString(4, QLatin1Char(' ')) +
               i(NoGravado, 14);
    if (esPais("U"))
        return i(Total, 14) + i(Gravado, 14) + i(NoGravado, 14) + i(IvaNoInscripto, 10) +
               i(Iva, 11);
    return i(Total, 14) + i(Gravado, 14) + i(NoGravado, 14) + i(Iva, 11) + i(IvaNoInscripto, 10);
}

// The perceptions and internal taxes, on a line of their own when any is not zero.
QString Subdiario::segundaLinea(const Montos &m) const
{
    // An empty result tells the caller to print no second line. The test is on the amounts given,
    // so on a totals line perceptions of 10 and -10 cancel out and the line is left out even
    // though both vouchers showed it.
    bool alguno = false;
    for (Monto monto : {Otras, IngresosBrutos, PercepcionIva, Internos, Aduana, Vales})
        alguno = alguno || m[monto] != 0;
    if (!alguno)
        return {};
    // Ends at the same column as the general first line: 59 + 11 + 1 + 11 + 3 + 11 + 14 + 11 + 10
    // = 131. In country "R" the internal taxes are left blank, as columnas already prints them.
    return QString(59, QLatin1Char(' ')) + importe(m[Otras], 11) + QLatin1Char(' ') +
           importe(m[IngresosBrutos], 11) + QStringLiteral("   ") + importe(m[PercepcionIva], 11) +
           (esPais("R") ? QString(14, QLatin1Char(' ')) : importe(m[Internos], 14)) +
           importe(m[Aduana], 11) + importe(m[Vales], 10);
}

// Gives the amounts as cells, in the order titulosCeldas names them after the text cells. The
// general case puts all eleven in a single row, including those that the printed book moves to its
// second line.
std::vector<CeldaListado> Subdiario::celdasMontos(const Montos &m) const
{
    std::vector<CeldaListado> c;
    const auto n = [&](std::initializer_list<Monto> montos) {
        for (Monto monto : montos)
            c.push_back(CeldaListado::Numero(m[monto]));
    };
    if (esPais("P"))
        n({Total, Gravado1, Iva1, Gravado2, Iva2, Exento});
    else if (esPais("B"))
        n({Total, NoGravado, Gravado, Iva});
    else if (esPais("R"))
        n({Gravado, NoGravado, Iva, Internos, Total});
    else if (esPais("Z"))
        n({Total, Gravado, Iva, NoGravado});
    else if (esPais("U"))
        n({Total, Gravado, NoGravado, IvaNoInscripto, Iva});
    else if (esPais("M") || esPais("C"))
        n({Total, Gravado, NoGravado, Iva});
    else
        n({Total, Gravado, NoGravado, Iva, IvaNoInscripto, IngresosBrutos, PercepcionIva, Internos,
           Aduana, Vales, Otras});
    return c;
}

// How many text cells come before the amounts on a VAT book line.
int textosAntesDeMontos()
{
    // Must equal the number of texts celdas puts before the amounts for the same country. totales
    // leaves that many cells before its amounts, so a different count would move them under other
    // captions.
    return esPais("P") || esPais("M") || esPais("C") ? 6
           : esPais("B")                             ? 7
           : esPais("R")                             ? 5
           : esPais("Z")                             ? 5
                                                     : 7;
}

std::vector<CeldaListado> Subdiario::celdas(const Comprobante &c) const
{
    const QString fecha = c.emision.toString(QStringLiteral("dd/MM/yyyy"));
    const auto t = [](const QString &texto) { return CeldaListado(QStringLiteral("$") + texto); };
    std::vector<CeldaListado> v;
    // Ten texts and then the debit and the credit; totales counts on those ten when it places its
    // own two amounts.
    if (!iva()) {
        for (const QString &s :
             {c.proveedor, c.nombre, c.contable.toString(QStringLiteral("dd/MM/yyyy")), fecha,
              c.vencimiento.toString(QStringLiteral("dd/MM/yyyy")), c.codigo, c.descripcion,
              c.letra, c.numero, c.interno})
            v.push_back(t(s));
        const double total = c.montos[Total];
        v.push_back(CeldaListado::Numero(c.signo < 0 ? total : 0));
        v.push_back(CeldaListado::Numero(c.signo > 0 ? total : 0));
        return v;
    }
    QStringList textos;
    if (esPais("P"))
        textos = {fecha, c.condicion, c.cuit, c.nombre, c.clase, c.numero};
    else if (esPais("B"))
        textos = {fecha, c.cuit, c.nombre, c.clase, c.numero.right(8), c.cai, c.orden};
    else if (esPais("R"))
        textos = {fecha, c.tipoDocumento.trimmed(), c.numero, c.cuit, c.nombre};
    else if (esPais("Z"))
        textos = {fecha, c.clase, c.numero.left(4), c.numero.mid(5),
                  RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI251") + c.operacion)
                      .mid(20, 6)
                      .trimmed()};
    else if (esPais("M") || esPais("C"))
        textos = {fecha,       c.nombre, c.cuit,
                  c.condicion, c.clase,  esPais("M") ? c.numero.right(8) : c.numero};
    else
        textos = {fecha, c.nombre, c.cuit, c.condicion, c.clase, c.letra, c.numero};
    for (const QString &s : textos)
        v.push_back(t(s));
    // The sign goes on a copy, as in detalle, because the voucher's own amounts must stay
    // unsigned: imprimo applies the sign itself when it adds them up.
    Montos m = c.montos;
    for (double &x : m)
        x *= c.signo;
    for (const CeldaListado &n : celdasMontos(m))
        v.push_back(n);
    // Two empty cells stand under the last two captions of this country, those for the credit or
    // debit note's document, and keep the row at the twelve cells announced.
    if (esPais("R"))
        v.insert(v.end(), 2, t(QString()));
    return v;
}

// One caption for each cell that celdas produces, in the same order. For country "P" the rate
// captions must already be known, which holds because imprimo sets them before it prints.
QStringList Subdiario::titulosCeldas() const
{
    if (!iva())
        return {"Proveedor",
                "Razon Social",
                "Fecha Contabilizacion",
                "Fecha Emision",
                "Fecha Vencimiento",
                "Codigo Movimiento",
                "Descripcion",
                "Letra",
                "Comprobante",
                "Numero Interno",
                "Debitos",
                "Creditos"};
    const QString id = EtiquetaIdTributaria;
    if (esPais("P"))
        return {"Fecha",
                "CI",
                id,
                "Razon Social",
                "TC",
                "Numero",
                "Importe Total",
                QStringLiteral("Gravado al ") + m_rotulo1 + QLatin1Char('%'),
                QStringLiteral("Credito Fiscal al ") + m_rotulo1 + QLatin1Char('%'),
                QStringLiteral("Gravado al ") + m_rotulo2 + QLatin1Char('%'),
                QStringLiteral("Credito Fiscal al ") + m_rotulo2 + QLatin1Char('%'),
                "Importe Exento u Otros"};
    if (esPais("B"))
        return {"Fecha",
                id,
                "Razon Social",
                "TC",
                "Numero",
                QStringLiteral("Nro.Autorización"),
                QStringLiteral("Código Control"),
                "Importe",
                "Exento",
                "Neto",
                "Credito"};
    if (esPais("R"))
        return {"Fecha",
                "TD",
                "Numero",
                id,
                "Proveedor",
                "Base Imponible",
                "Exonerado/Inafecto",
                "I.G.V.",
                "I.S.C.",
                "Importe Total",
                "TD NC/ND",
                "Numero NC/ND"};
    if (esPais("Z"))
        return {"Data",        "Especie",      "Serie",    "Numero", "Fiscal",
                "Valor Total", "Base Calculo", "I.C.M.S.", "Isentas"};
    if (esPais("U"))
        return {"Fecha",
                "Razon Social",
                id,
                "CI",
                "TC",
                "Letra",
                "Numero",
                "Importe Total",
                "Neto Gravado",
                "Neto Exento/No Gravado",
                "C.O.F.I.S.",
                "I.V.A."};
    if (esPais("M") || esPais("C"))
        return {"Fecha",         "Razon Social", id,       "CI",    "TC", "Numero",
                "Importe Total", "Neto Gravado", "Exento", "I.V.A."};
    QStringList titulos{"Fecha",
                        "Razon Social",
                        id,
                        "CI",
                        "TC",
                        "Letra",
                        "Numero",
                        "Importe Total",
                        "Neto Gravado",
                        "Exento/No Gravado/No Inscripto",
                        "I.V.A.",
                        "IVA No Inscripto",
                        "Percepcion I.B.",
                        "Percepcion I.V.A.",
                        "Impuestos Internos",
                        "Percepcion Aduana",
                        "Percepcion Vales Alimentarios",
                        "Percepcion Otras"};
    // The columns these installations keep their withholdings in.
    if (esInstalacion("SOVU"))
        titulos[11] = QStringLiteral("Retencion I.V.A.");
    // Positions 12 to 15 are the four captions after the VAT not registered, from gross income to
    // customs; the last two captions stay as they are. Adding a caption earlier in the list would
    // shift these numbers and the 11 used for "SOVU".
    if (esInstalacion("MERK")) {
        const char *const merk[] = {"Retencion/Percepcion I.B.", "Percepcion I.V.A.",
                                    "Retencion I.V.A.", "Retencion Ganancias"};
        for (std::size_t i = 0; i < std::size(merk); ++i)
            titulos[qsizetype(12 + i)] = QLatin1String(merk[i]);
    }
    return titulos;
}

// The printed column headings, one or two lines. The second line heads the perceptions in the
// general case, while in country "P" it completes the rate headings of the first.
QStringList Subdiario::encabezadoColumnas() const
{
    if (!iva())
        return {QStringLiteral("Provdor Razon Social            Fec.Cont   Fec.Emi.  Referencia   "
                               "   Comprobante                   D E B I T O S    C R E D I T O "
                               "S")};
    if (esPais("U"))
        return {QStringLiteral("  Fecha    Razon Social        Nro. R.U.C.     CI TC Numero      "
                               "    Importe Total  Neto Gravado Ex/No Gravado C.O.F.I.S.    "
                               "I.V.A.")};
    if (esPais("P"))
        return {QStringLiteral("           R.U.C. del       Documento                         "
                               "Importes Gravados al ") +
                    m_rotulo1 + QStringLiteral("%    Importes Gravados al ") + m_rotulo2 +
                    QStringLiteral("%      Importes"),
                QStringLiteral("  Fecha    Proveedor       Tipo Numero        Importe Total "
                               "Importe S/IVA Credito Fiscal Importe S/IVA Credito Fiscal "
                               "Exentos/Otros")};
    if (esPais("B"))
        return {QStringLiteral(" Fecha   N.I.T.          Razon Social         Numero   "
                               "Autorizacion    Control             Importe     Exento       "
                               "Neto    Credito")};
    if (esPais("R"))
        return {QStringLiteral("  Fecha    TD Numero        Nro. R.U.C.     Proveedor           "
                               "    Base Imponible     Exonerado     I.G.V.    I.S.C. Importe "
                               "Total")};
    if (esPais("Z"))
        return {QStringLiteral("  Data      Especie  Serie  Numero    Fiscal            Valor "
                               "Total       Base Calculo       I.C.M.S.           Isentas")};
    if (esPais("M"))
        return {QStringLiteral("  Fecha    Razon Social        Nro. R.F.C.     CI TC Numero      "
                               "    Importe Total  Neto Gravado        Exento     I.V.A.")};
    if (esPais("C"))
        return {QStringLiteral("  Fecha    Razon Social                  Nro. R.U.T.     CI TC "
                               "Numero          Importe Total  Neto Gravado        Exento     "
                               "I.V.A.")};
    const QString primera =
        esInstalacion("TOLN")
            ? QStringLiteral("  Fecha    Razon Social  Nro. C.U.I.T.   CI TC Numero           Tasa "
                             "Importe Total  Neto Gravado Ex./N.Grav/N.Ins  I.V.A. IVA N/Ins")
        : esInstalacion("VEXI")
            ? QStringLiteral("  Fecha    Razon Social  Nro. C.U.I.T.   CI TC Numero          Tasa  "
                             "Importe Total  Neto Gravado Ex./N.Grav/N.Ins  I.V.A. IVA N/Ins")
        : esInstalacion("SOVU")
            ? QStringLiteral("  Fecha    Razon Social        Nro. C.U.I.T.   CI TC Numero          "
                             "Importe Total  Neto Gravado Ex./N.Grav/N.Ins  I.V.A.  Ret. IVA")
            : QStringLiteral("  Fecha    Razon Social        Nro. C.U.I.T.   CI TC Numero          "
                             "Importe Total  Neto Gravado Ex./N.Grav/N.Ins  I.V.A. IVA N/Ins");
    // The blanks place each caption over its amount in segundaLinea: 60 + 10 characters end at
    // column 70, where the first amount ends (59 + 11). "MERK" omits that caption and starts with
    // gross income: 71 + 11 = 82, the end of the second amount.
    const QString segunda =
        esInstalacion("MERK")
            ? QString(71, QLatin1Char(' ')) +
                  QStringLiteral("Ret-Per I.B    Percep.IVA  Reten.I.V.A. Rt.Ganancias")
            : QString(60, QLatin1Char(' ')) +
                  QStringLiteral("Perc.Otras Percep.I.B.    Percep.IVA  Imp.Interno Perc.Aduana "
                                 "Perc.Vale");
    return {primera, segunda};
}

// The filter lines of the page heading. It runs while m_libro is being built, so it must depend
// only on m_p and global data.
QStringList Subdiario::parametros() const
{
    // The word struct is needed because the global variable has the same name as its type and
    // hides it.
    const struct DatosGenerales &g = DatosGenerales;
    const QString hasta = RangoCodigos::Hasta(QStringLiteral("P"), m_p.hastaProveedor);
    const QString desdeFecha = m_p.desde.toString(QStringLiteral("dd/MM/yyyy"));
    const QString hastaFecha = m_p.hasta.toString(QStringLiteral("dd/MM/yyyy"));
    QStringList filtros;
    if (m_p.tipo == QLatin1String("I") && esPais("Z")) {
        filtros << QStringLiteral("Periodo: ") + desdeFecha + QStringLiteral(" - ") + hastaFecha
                << QStringLiteral("C.G.C. : ") + g.Cuit.trimmed() +
                       QStringLiteral(" / Ins.Est.: ") + g.IngBrutos.trimmed();
    } else {
        // This installation's "I" book does not show the supplier range, although the query still
        // applies it. Elsewhere the range is shown as soon as either end is not blank.
        const bool sinProveedores = m_p.tipo == QLatin1String("I") && esInstalacion("NOIZ");
        if (!sinProveedores &&
            (!m_p.desdeProveedor.trimmed().isEmpty() || !m_p.hastaProveedor.trimmed().isEmpty()))
            filtros << QStringLiteral("Desde-Hasta Proveedor: ") + m_p.desdeProveedor.trimmed() +
                           QStringLiteral(" - ") + hasta;
        filtros << QStringLiteral("Desde-Hasta Fecha    : ") + desdeFecha + QStringLiteral(" - ") +
                       hastaFecha
                << QStringLiteral("Moneda               : Convertido a ") + moneda();
    }
    if (m_p.leyendaCodigos != QLatin1String("Todos"))
        filtros << QStringLiteral("Codigos de Movimiento: ") + m_p.leyendaCodigos;
    return filtros;
}

// Prints one voucher. Room is asked for first, so when the book refuses it neither the cells nor
// the line are produced; a false result ends the listing.
bool Subdiario::detalle(const Comprobante &c)
{
    if (!lugar())
        return false;
    lleno(celdas(c));
    if (!iva()) {
        const double debe = c.signo < 0 ? c.montos[Total] : 0;
        const double haber = c.signo > 0 ? c.montos[Total] : 0;
        return linea(izquierda(c) + importe(debe, 16) + QStringLiteral("   ") + importe(haber, 16));
    }
    // A signed copy for printing, so a voucher with sign -1 shows its amounts as negative here and
    // in the second line.
    Montos m = c.montos;
    for (double &x : m)
        x *= c.signo;
    if (!linea(izquierda(c) + columnas(m)))
        return false;
    const QString segunda = segundaLinea(m);
    return segunda.isEmpty() || linea(segunda);
}

// A totals line of the book, closed by a rule.
bool Subdiario::totales(const QString &rotulo, const Montos &m, double debe, double haber)
{
    std::vector<CeldaListado> c{CeldaListado(QStringLiteral("$") + rotulo.trimmed())};
    if (!iva()) {
        // Fills up with empty cells to ten, the texts of a subledger row, so that the two sums
        // fall under debits and credits.
        c.resize(10);
        c.push_back(CeldaListado::Numero(debe));
        c.push_back(CeldaListado::Numero(haber));
        lleno(c);
        return linea(ajustado(rotulo, 96) + importe(debe, 16) + QStringLiteral("   ") +
                     importe(haber, 16)) &&
               linea(kRayaSubdiario);
    }
    // Leaves the label in the first cell and blanks up to the first amount column.
    c.resize(std::size_t(textosAntesDeMontos()));
    for (const CeldaListado &n : celdasMontos(m))
        c.push_back(n);
    lleno(c);
    if (!linea(ajustado(rotulo, anchoIzquierda()) + columnas(m)))
        return false;
    const QString segunda = segundaLinea(m);
    return (segunda.isEmpty() || linea(segunda)) && linea(kRayaSubdiario);
}

// Closes the current date: prints its total if asked for and then clears the sums. It has to run
// before m_fecha takes the new date, because the label uses the old one.
bool Subdiario::totalFecha()
{
    bool bien = true;
    if (!m_fecha.isEmpty() && m_p.totalesFecha && m_p.nivel <= 2) {
        // At level 1 a rule separates the total from the voucher lines above it; at level 2 there
        // are none to separate.
        bien = lugar() && (m_p.nivel != 1 || linea(kRayaSubdiario));
        const QString rotulo = !iva()        ? QStringLiteral(" TOTAL FECHA ") + m_fecha
                               : esPais("Z") ? QStringLiteral(" TOTAL DATA ") + m_fecha
                               : m_p.fechaOrden == QLatin1String("E")
                                   ? QStringLiteral(" TOTAL FECHA DE EMISION ") + m_fecha
                                   : QStringLiteral(" TOTAL FECHA DE CONTABILIZACION ") + m_fecha;
        bien = bien && totales(rotulo, m_fechaMontos, m_fechaDebe, m_fechaHaber);
    }
    // Cleared even when nothing was printed; otherwise the amounts of one date would be carried
    // into the next.
    m_fechaMontos = {};
    m_fechaDebe = m_fechaHaber = 0;
    return bien;
}

// Runs the whole listing: reads, filters, completes and accumulates each voucher, then prints the
// closing totals and summaries. It returns false when it was cancelled, when nothing passed the
// filters or when the book stopped accepting lines; Imprimo tells this last case apart through
// ultimaHoja.
bool Subdiario::imprimo(const std::function<bool()> &cancelo)
{
    // The rate captions must be ready before the first page, since the headings contain them. The
    // date column is the one sentencia selects the period by.
    if (esPais("P"))
        std::tie(m_rotulo1, m_rotulo2) = m_libro.RotulosTasas(
            m_p.tipo == QLatin1String("C") ? QStringLiteral("FECSUB") : QStringLiteral("FECCONTAB"),
            m_p.desde, m_p.hasta);
    const bool porOperacion = iva() && m_p.resumenOperacion;
    const bool porComprobante = iva() && m_p.resumenComprobante;
    // The operations have to be loaded before the loop starts adding vouchers to them.
    if (porOperacion)
        m_libro.LeoOperaciones();
    QVariantList valores;
    const QString texto = sentencia(valores);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, texto, valores, 0, 0, *ConexionGestion);
    const bool confidencial = esInstalacion("KEMA");
    bool bien = true;
    for (; bien && rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        // Asked for every row read, including those the filters then drop, so a long stretch of
        // skipped vouchers can still be interrupted. Nothing is closed here: the totals are simply
        // not printed.
        if (cancelo && cancelo())
            return false;
        Comprobante c = leo(rst);
        // The branch is the first four characters of the internal number, and an empty one lets
        // them all through. The VAT books also leave out vouchers whose formatted number starts
        // with "8888".
        if ((!m_p.sucursal.isEmpty() && c.interno.left(4) != m_p.sucursal) ||
            (iva() && c.numero.startsWith(QLatin1String("8888"))))
            continue;
        const Proveedor &p = proveedor(c.proveedor);
        // Under "KEMA" a supplier that cannot be read is left out like one above the user's level,
        // because its level is unknown.
        if (confidencial && (!p.existe || !p.visible))
            continue;
        // Must be the same date that sentencia sorts by first, since a total is printed each time
        // it changes.
        const QDate agrupa = iva() && m_p.fechaOrden == QLatin1String("E") ? c.emision : c.contable;
        const QString fecha = agrupa.toString(QStringLiteral("dd/MM/yyyy"));
        if (fecha != m_fecha) {
            // Done before the new voucher is added, so the total printed holds only vouchers of
            // the date that ends.
            bien = totalFecha();
            m_fecha = fecha;
            if (!bien)
                break;
        }
        // Codes beginning with "99" keep the name and tax number written on the voucher; the rest
        // take them from the supplier's record, which for a missing supplier means the notice as
        // name and an empty tax number. The condition comes from the record in both cases.
        if (!c.proveedor.startsWith(QLatin1String("99"))) {
            c.nombre = p.nombre;
            c.cuit = p.cuit;
        }
        c.condicion = p.condicion;
        if (iva()) {
            if (porComprobante)
                sumoComprobante(c);
            // A voucher left without tax number shows the text that table "SI021P" has for its
            // condition, so the condition has to be set first.
            if (c.cuit.trimmed().isEmpty())
                c.cuit = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021P") + c.condicion)
                             .left(15);
            if (porOperacion)
                sumoOperacion(c);
            // The sign makes the totals net: a voucher of 1000 with sign "+" and another of 200
            // with sign "-" leave 800.
            for (int i = 0; i < kMontos; ++i) {
                m_fechaMontos[std::size_t(i)] += c.montos[std::size_t(i)] * c.signo;
                m_general[std::size_t(i)] += c.montos[std::size_t(i)] * c.signo;
            }
        } else {
            const double debe = c.signo < 0 ? c.montos[Total] : 0;
            const double haber = c.signo > 0 ? c.montos[Total] : 0;
            m_fechaDebe += debe;
            m_fechaHaber += haber;
            m_debe += debe;
            m_haber += haber;
        }
        m_alguno = true;
        // Above level 1 the vouchers are only added up and no line is printed for them.
        if (m_p.nivel == 1)
            bien = detalle(c);
    }
    if (!bien || !m_alguno)
        return false;
    // The loop closes a date only when another one follows, so the last date is closed here.
    if (!totalFecha())
        return false;
    // With date totals the last of them has already drawn its rule; without them the detail needs
    // one before the general total.
    if (m_p.nivel == 1 && !m_p.totalesFecha && impreso() && !linea(kRayaSubdiario))
        return false;
    // When neither vouchers nor date totals were printed, as at level 3, no page has been started
    // yet, and this starts one for the general total.
    if (!impreso() && !pagina())
        return false;
    // Each part is printed only if the one before succeeded: the general total, then the
    // operations summary, then the one by voucher code.
    return totales(esPais("Z") && iva() ? QStringLiteral(" TOTAL GERAL")
                                        : QStringLiteral(" TOTAL GENERAL"),
                   m_general, m_debe, m_haber) &&
           (!porOperacion || resumenOperaciones()) && (!porComprobante || resumenComprobantes());
}

bool Subdiario::resumenOperaciones()
{
    return m_libro.ResumenOperaciones({encabezadoOperaciones(), titulosOperaciones(), false});
}

// The totals per voucher class and code on a page of their own, closed by no grand total.
bool Subdiario::resumenComprobantes()
{
    const QString fechas = m_p.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                           QStringLiteral(" - ") + m_p.hasta.toString(QStringLiteral("dd/MM/yyyy"));
    QStringList celdas{QStringLiteral("Tipo"), QStringLiteral("Codigo"),
                       QStringLiteral("Importe Total")};
    celdas << titulosComprobantes();
    // Passes its own heading lines and captions instead of the book's, because this page has other
    // columns. The captions are the class, the code and the total, followed by the amounts of
    // titulosComprobantes.
    return m_libro.ResumenComprobantes(
        {.parametros = {QStringLiteral("Desde-Hasta Proveedor    : ") +
                            m_p.desdeProveedor.trimmed() + QStringLiteral(" - ") +
                            RangoCodigos::Hasta(QStringLiteral("P"), m_p.hastaProveedor),
                        QStringLiteral("Desde-Hasta Fecha        : ") + fechas,
                        QStringLiteral("Moneda                   : Convertido a ") + moneda()},
         .encabezado = encabezadoComprobantes(),
         .celdas = celdas});
}

} // namespace

// Types "P" and "C" have the same title everywhere; for any other type it depends on the country.
// The constructor uses it as the book's title.
QString Titulo(const QString &tipo)
{
    if (tipo == QLatin1String("P"))
        return QStringLiteral("Subdiario de Proveedores");
    if (tipo == QLatin1String("C"))
        return QStringLiteral("I.V.A. Crédito Fiscal");
    if (esPais("P") || esPais("B"))
        return QStringLiteral("Libro de Compras I.V.A.");
    if (esPais("Z"))
        return QStringLiteral("Registro de Saidas");
    if (esPais("R"))
        return QStringLiteral("Registro de Compras");
    return QStringLiteral("Subdiario de Compras-I.V.A.");
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Subdiario s(r, p);
    const bool corrio = s.imprimo(cancelo);
    // The listing counts as finished if something was printed and it either ran to its end or
    // stopped at the last page asked for. In that second case imprimo has returned false, so
    // ultimaHoja is what tells it from a cancelled run.
    return PaginasListado::Termino(r, s.impreso() && (corrio || s.ultimaHoja()));
}

} // namespace ListadosSubdiarios
