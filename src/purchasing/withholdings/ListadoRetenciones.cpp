/*
 * Prints the register of withholdings of one kind, grouped by supplier and month, and puts the
 * same data in the shared CeldasListado cells for the spreadsheet. Imprimo hands the request to a
 * Listado, whose row loop filters each RETENCIO row, closes the groups that ended, turns the page
 * if needed, adds the amounts and prints the detail. Groups are found by comparing each row with
 * the one before, so the query's order by supplier and date is essential. The level decides which
 * lines appear, but the amounts are added at every level. A false from the printing methods stops
 * the run, either for an abort or because the last page asked for was reached.
 */
#include "ListadoRetenciones.h"

#include "ClsProveedo.h"
#include "Conexiones.h"
#include "ConsultasRetenciones.h"
#include "DatosGenerales.h"
#include "PaginasListado.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QVariantList>

namespace ListadoRetenciones {

namespace {

using RutinasPemrin::CompletoEspacios;

// The rule is 131 wide, like a full detail line: 75 of text, three amounts of 15, a blank and a
// 10-character date.
const QString kRayaRetenciones(131, QLatin1Char('-'));

// The size test comes first so that an empty kind never reaches at(0), and a longer one matches
// nothing.
bool esUno(const QString &tipo, const char *tipos)
{
    return tipo.size() == 1 && QLatin1String(tipos).contains(tipo.at(0));
}

// Centres over 132 columns: a 32-character text gets 50 blanks in front. The lower bound of 0
// leaves a text wider than the line without blanks.
QString centrado(const QString &texto)
{
    return QString(std::max<qsizetype>(0, (132 - texto.size()) / 2), QLatin1Char(' ')) + texto;
}

QString titulo(const QString &tipo)
{
    const QString &pais = DatosGenerales.PAIS;
    if (tipo == u"G")
        return pais == u"R"   ? QStringLiteral("RENTA DE CUARTA CATEGORIA")
               : pais == u"P" ? QStringLiteral("LISTADO DE RETENCIONES DE GANANCIAS")
               : pais == u"B" ? QStringLiteral("LISTADO DE RETENCIONES IBE")
                              : QStringLiteral("LISTADO DE RETENCIONES POR PROVEEDOR (F.384)");
    if (tipo == u"I")
        return pais == u"P" ? QStringLiteral("LISTADO DE RETENCIONES DE I.V.A.")
                            : QStringLiteral("LISTADO DE RETENCIONES POR PROVEEDOR (F.383)");
    if (tipo == u"B")
        return pais == u"R" ? QStringLiteral("IMPUESTO EXTRAORDINARIO DE SOLIDARIDAD")
               : pais == u"B"
                   ? QStringLiteral("LISTADO DE RETENCIONES IT")
                   : QStringLiteral("LISTADO DE RETENCIONES DE INGRESOS BRUTOS POR PROVEEDOR");
    const QString suss = QStringLiteral("LISTADO DE RETENCIONES CON DESTINO AL SUSS POR PROVEEDOR");
    if (tipo == u"S")
        return suss + (DatosGenerales.RG2682 == u"S" ? QStringLiteral(" (R.G. 2682)")
                                                     : QStringLiteral(" (R.G. 4052)"));
    if (tipo == u"D")
        return suss + QStringLiteral(" (R.G. 1769/04)");
    if (tipo == u"Z")
        return QStringLiteral("LISTADO DE RETENCIONES POR PROVEEDOR R.G. D.G.I. 4217");
    if (tipo == u"N")
        return suss + QStringLiteral(" (R.G. 3983/95)");
    if (tipo == u"L")
        return suss + QStringLiteral(" (R.G. 1556/03)");
    return suss + QStringLiteral(" (R.G. 1784/04)");
}

// The opening piece is 38 columns wide, the same as the date and the three 8-character numbers
// that start each detail line in imprimo. A change of width in one has to be made in the other.
QString encabezadoColumnas(const QString &tipo)
{
    const QString inicio = QStringLiteral("   Fecha    Numero   O.Pago   Cert.   ");
    const bool sussA = tipo == u"S" && DatosGenerales.RG2682 == u"S";
    if (tipo == u"G" || tipo == u"B" || sussA)
        return inicio +
               QStringLiteral("TR Concepto                             Imp.Abonado Imp.Suj "
                              "A Ret.   Imp.Retenido  Fecha Dep.");
    if (tipo == u"S")
        return inicio + QStringLiteral("TR Concepto                             Imp.Abonado Ret. a "
                                       "Deducir   Imp.Retenido  Fecha Dep.");
    if (tipo == u"D")
        return inicio +
               QStringLiteral("   Concepto                             Imp.Abonado Imp.Suj "
                              "A Ret.   Imp.Retenido  Fecha Dep.");
    const QString c = QStringLiteral(" Comprobante    Fec.Emi.  Descripcion Importe Total ");
    if (tipo == u"I" || tipo == u"Z")
        return inicio + c + QStringLiteral("Precio Neto/Total Ret. I.V.A.  Fecha Dep.");
    return inicio + c + QStringLiteral("Base Imponible      Retencion  Fecha Dep.");
}

// Used at three levels, month, supplier and whole listing, and also for the signed amounts of a
// single row.
struct Importes
{
    double abonado = 0, sujeto = 0, retenido = 0;
    void sumo(const Importes &o)
    {
        abonado += o.abonado;
        sujeto += o.sujeto;
        retenido += o.retenido;
    }
};

struct Proveedor
{
    QString codigo, nombre, direccion, localidad, cp, cuit, ingBrutos, auxiliar1;
};

// The number of text columns a detail line of the kind exports from cell 8 on, before its
// three amounts.
int columnasTexto(const QString &tipo)
{
    // Every kind has the date and three numbers, then D adds one column, G, B and S two, and the
    // others three. The count must agree with what imprimo appends to its columns, or the totals
    // land under the wrong titles: for G the first amount is cell 8 + 6 = 14, after 7 supplier and
    // 6 text cells.
    return tipo == u"D" ? 5 : esUno(tipo, "GBS") ? 6 : 7;
}

// The spreadsheet titles of the kind's columns, from cell 8.
QStringList titulosColumnas(const QString &tipo)
{
    const QStringList inicio{QStringLiteral("Fecha"), QStringLiteral("Numero"),
                             QStringLiteral("O.Pago"), QStringLiteral("Certificado")};
    // For kind S without RG2682 the second amount is titled as a deduction, and the three member
    // columns at the end are left out, as imprimo leaves out their cells.
    const bool sussB = tipo == u"S" && DatosGenerales.RG2682 != u"S";
    if (esUno(tipo, "GBS")) {
        QStringList t = inicio + QStringList{QStringLiteral("TR"),
                                             QStringLiteral("Concepto"),
                                             QStringLiteral("Imp.Abonado"),
                                             sussB ? QStringLiteral("Ret. a Deducir")
                                                   : QStringLiteral("Imp.Suj A Ret."),
                                             QStringLiteral("Imp.Retenido"),
                                             QStringLiteral("Fecha Dep.")};
        // These extra titles sit after the deposit date, in the order in which imprimo fills the
        // cells.
        if (tipo == u"B")
            t << QStringLiteral("Jurisdiccion");
        else if (tipo == u"S" && !sussB)
            t << QStringLiteral("Integrante") << QStringLiteral("Razon Social")
              << QStringLiteral("Participacion");
        return t;
    }
    if (tipo == u"D")
        return inicio + QStringList{QStringLiteral("Concepto"), QStringLiteral("Imp.Abonado"),
                                    QStringLiteral("Imp.Suj A Ret."),
                                    QStringLiteral("Imp.Retenido"), QStringLiteral("Fecha Dep.")};
    const bool iva = esUno(tipo, "IZ");
    return inicio +
           QStringList{QStringLiteral("Comprobante"),
                       QStringLiteral("F.Emision"),
                       QStringLiteral("Descripcion"),
                       QStringLiteral("Importe Total"),
                       iva ? QStringLiteral("Total I.V.A.") : QStringLiteral("Base Imponible"),
                       iva ? QStringLiteral("Ret. I.V.A.") : QStringLiteral("Retencion"),
                       QStringLiteral("Fecha Dep.")};
}

// Columns count from 1 and the index is not checked, so a column has to fit the 27 cells assigned
// by the constructor. The highest one written here is 20, the participation of kind S under
// RG2682.
void celdaRetenciones(int columna, const CeldaListado &valor)
{
    CeldasListado[std::size_t(columna)] = valor;
}

// One run of the listing. It keeps references to the listing record and the request, so both must
// outlive it, and its totals and break flags start clean only in a new object.
class Listado
{
public:
    Listado(RegistroListado &r, const Pedido &p) : m_r(r), m_p(p)
    {
        // A line number beyond the page makes the first row open a page through the ordinary page
        // control. With Lineas at 72 the limit is 66, and 80 is already past it; this holds while
        // Lineas is at most 86.
        m_r.LineaActual = 80;
        CeldasListado.assign(27, CeldaListado());
    }
    bool imprimo(const std::function<bool()> &cancelo);
    // Set by any printed line or page heading; pagina uses it to know whether there is a page to
    // close.
    bool impreso() const { return m_impreso; }
    // The listing stopped at the last page asked for: what it printed stands.
    bool ultimaHoja() const { return m_fin; }

private:
    // 14 characters plus a blank give each amount a 15-column slot, which the total and detail
    // lines share.
    QString importe(double v) const
    {
        return RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, v, 14) +
               QLatin1Char(' ');
    }
    // "T" lets everything through, "C" only amounts other than zero and "S" only zero; any other
    // value lets nothing through. It is applied to accumulated totals, so under "C" a month with
    // 100 and -100 nets to 0 and gets neither a total line nor a page break.
    bool permite(double retenido) const
    {
        return m_p.condicion == u"T" || (m_p.condicion == u"C" && retenido != 0) ||
               (m_p.condicion == u"S" && retenido == 0);
    }
    // A page asked for by a break, or a full one, starts before the next row's line; within a
    // row a full page still turns so that no line runs off it.
    bool controloPagina(bool porFila)
    {
        // The last 6 lines of the page are kept free: with 72 lines the page turns once the
        // current line reaches 66. A pending break is honoured only for a new row, so a supplier
        // total that follows a month total stays on the page of that month.
        if ((porFila && m_saltoPendiente) || m_r.LineaActual >= m_r.Lineas - 6)
            return pagina();
        return true;
    }
    bool linea(const QString &texto)
    {
        if (!controloPagina(false))
            return false;
        m_r.Linea = texto.left(132);
        RutinasImpresion::ImprimoLinea(m_r);
        m_impreso = true;
        return !m_r.Cancelado;
    }
    bool pagina();
    Proveedor leoProveedor(const QString &codigo);
    bool totalMes();
    bool totalProveedor();
    // Prints a total and a rule under it. The amounts go to the cells right after the kind's text
    // columns, under the same titles as the detail amounts, and the text is filled to 75 so that
    // the printed amounts line up too.
    bool total(const QString &texto, const Importes &t)
    {
        if (m_r.ExportarTotales != 0) {
            const int primera = 8 + columnasTexto(m_p.tipo);
            celdaRetenciones(1, texto.trimmed());
            celdaRetenciones(primera, CeldaListado::Numero(t.abonado));
            celdaRetenciones(primera + 1, CeldaListado::Numero(t.sujeto));
            celdaRetenciones(primera + 2, CeldaListado::Numero(t.retenido));
        }
        return linea(CompletoEspacios(texto, 75) + importe(t.abonado) + importe(t.sujeto) +
                     importe(t.retenido)) &&
               linea(kRayaRetenciones);
    }
    // The supplier of a row, read once while its rows follow one another.
    const Proveedor &proveedorDe(const QString &codigo)
    {
        if (!m_leido || m_ultimo.codigo != codigo) {
            m_ultimo = leoProveedor(codigo);
            m_leido = true;
        }
        return m_ultimo;
    }

    RegistroListado &m_r;
    const Pedido &m_p;
    Importes m_mes, m_proveedor, m_general;
    // m_actual is the supplier of the open group, kept until its totals are printed; m_ultimo is
    // the last one read, which may belong to a row that was then filtered out.
    Proveedor m_actual, m_ultimo;
    bool m_leido = false;
    QString m_mesAnio;
    bool m_encabezadoProveedor = false;
    // Consumed by the next row that passes the filters. A break asked for by the last group is
    // therefore never carried out, and the closing totals do not start a page of their own.
    bool m_saltoPendiente = false;
    bool m_impreso = false;
    bool m_fin = false;
};

// Closes the page in progress, if any, and prints the heading of the next one. It returns false on
// an abort, or with m_fin set when the page just closed was the last one asked for; a HastaHoja of
// 0 means no limit.
bool Listado::pagina()
{
    m_saltoPendiente = false;
    if (m_impreso) {
        RutinasImpresion::CierroPagina(m_r);
        if (m_r.HastaHoja > 0 && m_r.HojaActual >= m_r.HastaHoja) {
            m_fin = true;
            return false;
        }
    }
    RutinasImpresion::ImprimoEncabezado(m_r);
    // The heading goes straight to ImprimoLinea, because linea would run the page control again
    // and could call back into this method.
    const auto imprimo = [this](const QString &texto) {
        m_r.Linea = texto;
        RutinasImpresion::ImprimoLinea(m_r);
    };
    imprimo(CompletoEspacios(DatosGenerales.NombreEmpresa, 40));
    imprimo(CompletoEspacios(QStringLiteral("Fecha : ") + CompletoEspacios(m_r.Fecha, 10), 116) +
            QStringLiteral("Hoja Nro:") + QString::number(m_r.HojaActual).rightJustified(5));
    imprimo(CompletoEspacios(DatosGenerales.Direccion, 35));
    imprimo(DatosGenerales.Cp.trimmed() + QStringLiteral(" - ") +
            DatosGenerales.Localidad.trimmed());
    imprimo(CompletoEspacios(DatosGenerales.Provincia, 30));
    imprimo(QStringLiteral("Telefono: ") + CompletoEspacios(DatosGenerales.Telefonos, 20));
    imprimo(EtiquetaIdTributaria + QStringLiteral(": ") +
            CompletoEspacios(DatosGenerales.Cuit, 15));
    imprimo(QString());
    imprimo(centrado(titulo(m_p.tipo)));
    imprimo(centrado(QStringLiteral("Periodo : ") + m_p.desde.toString(u"dd/MM/yyyy") +
                     QStringLiteral(" - ") + m_p.hasta.toString(u"dd/MM/yyyy")));
    if (m_p.tipo == u"B")
        imprimo(centrado(QStringLiteral("Jurisdiccion : ") +
                         RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021") + m_p.jurisdiccion)
                             .left(20)
                             .trimmed()));
    imprimo(kRayaRetenciones);
    // The label has to match the number chosen for the supplier line in imprimo: with no country
    // code, kind B shows the gross income number and the other kinds the tax number.
    QString identificador;
    if (DatosGenerales.PAIS.isEmpty())
        identificador = m_p.tipo == u"B" ? QStringLiteral("   Nro. Ing.Brutos")
                                         : QStringLiteral("   Nro. C.U.I.T");
    else
        identificador = QStringLiteral("   ") + CompletoEspacios(EtiquetaIdTributaria, 14);
    imprimo(QStringLiteral("Numero  R a z o n   S o c i a l         D o m i c i l i o          "
                           "       L o c a l i d a d         C.P.   ") +
            identificador);
    // The spreadsheet gets the column titles once, with the first page's heading.
    if (m_r.HojaActual <= 1) {
        const QStringList titulos =
            QStringList{QStringLiteral("Numero"),    QStringLiteral("Razon Social"),
                        QStringLiteral("Domicilio"), QStringLiteral("Localidad"),
                        QStringLiteral("C.P."),      EtiquetaIdTributaria,
                        EtiquetaIngresosBrutos} +
            titulosColumnas(m_p.tipo);
        for (int i = 0; i < titulos.size(); ++i)
            celdaRetenciones(i + 1, titulos.at(i));
    } else {
        std::fill(CeldasListado.begin(), CeldasListado.end(), CeldaListado());
    }
    imprimo(encabezadoColumnas(m_p.tipo));
    imprimo(kRayaRetenciones);
    m_impreso = true;
    return !m_r.Cancelado;
}

// A code with no row in PROVEEDO still returns a usable supplier, with its code, a marker as the
// name and the rest empty, so its withholdings are listed and totalled all the same.
Proveedor Listado::leoProveedor(const QString &codigo)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,IMPUESTO,"
                       "CUIT,IGRBRT,TELEFONOS,AUXILIAR1 FROM PROVEEDO WHERE NUMERO = ?"),
        {RutinasBaseDatos::ValorTexto(codigo)}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    Proveedor p;
    p.codigo = codigo;
    if (rst.Eof()) {
        p.nombre = QStringLiteral("** INEXISTENTE");
        return p;
    }
    p.nombre = rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
    p.direccion = rst.Texto(QStringLiteral("DIRECCION")).trimmed();
    p.localidad = rst.Texto(QStringLiteral("LOCALIDAD")).trimmed();
    p.cp = rst.Texto(QStringLiteral("CODPOSTAL")).trimmed();
    p.cuit = rst.Texto(QStringLiteral("CUIT")).trimmed();
    p.ingBrutos = rst.Texto(QStringLiteral("IGRBRT")).trimmed();
    p.auxiliar1 = rst.Texto(QStringLiteral("AUXILIAR1"));
    return p;
}

// Closes the month. Its total is printed at levels 1 and 2, with a rule first at level 1 to part
// it from the detail lines. The break by month does not depend on the level, and the amounts are
// reset even when nothing is printed, so they do not leak into the next month.
bool Listado::totalMes()
{
    bool bien = true;
    if (m_p.nivel < 3 && permite(m_mes.retenido)) {
        if (m_p.nivel == 1)
            bien = linea(kRayaRetenciones);
        bien = bien && total(QStringLiteral(" TOTAL MES ") + m_mesAnio, m_mes);
    }
    if (permite(m_mes.retenido) && m_p.salto == u"M")
        m_saltoPendiente = true;
    m_mes = {};
    return bien;
}

// Closes the supplier, with a printed total at levels 1 to 3. It must run while m_actual is still
// the supplier that ended, and it clears the heading flag so that the next one prints its own
// heading.
bool Listado::totalProveedor()
{
    bool bien = true;
    if (m_p.nivel < 4 && permite(m_proveedor.retenido))
        bien = total(QStringLiteral(" TOTAL PROVEEDOR ") + CompletoEspacios(m_actual.codigo, 7) +
                         QLatin1Char(' ') + CompletoEspacios(m_actual.nombre, 30),
                     m_proveedor);
    if (permite(m_proveedor.retenido) && m_p.salto == u"P")
        m_saltoPendiente = true;
    m_proveedor = {};
    m_encabezadoProveedor = false;
    return bien;
}

// Walks the rows once and returns true when it reaches the end, even if nothing was printed. False
// covers a cancellation, an output abort and the page limit; only the last one sets m_fin.
bool Listado::imprimo(const std::function<bool()> &cancelo)
{
    clsConexion &cn = *ConexionGestion;
    QVariantList valores;
    // CondicionRegistro also fills the bound values, so it has to run before the query is opened.
    const QString where =
        ConsultasRetenciones::CondicionRegistro(m_p.tipo, m_p.desdeProveedor, m_p.hastaProveedor,
                                                m_p.desde, m_p.hasta, m_p.jurisdiccion, valores);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT * FROM RETENCIO") + where +
            QStringLiteral(" ORDER BY TIPO, PROVEEDOR, FECRETEN, NRORETEN"),
        valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    QString anterior;
    // The withholding codes filter only kinds B, G and S; for the others, or with a blank list,
    // every code passes.
    const bool conCodigos = esUno(m_p.tipo, "BGS") && !m_p.codigos.trimmed().isEmpty();
    for (; !rst.Eof(); rst.MoveNext()) {
        // Asked before each row is examined, so a long run of filtered rows can also be
        // interrupted.
        if (cancelo())
            return false;
        const auto texto = [&rst](const char *c) { return rst.Texto(QString::fromLatin1(c)); };
        const QString proveedor = texto("PROVEEDOR").trimmed();
        // Where suppliers have confidentiality levels, the user's level bounds what is listed.
        if (DatosGenerales.NMOD.trimmed() == u"KEMA" &&
            !ClsProveedo::NivelVisible(proveedorDe(proveedor).auxiliar1, PerfilUsuario.mid(8, 1)))
            continue;
        const double retenido = rst.Fields(QStringLiteral("IMPRETEN")).toDouble();
        // Tests the amount of the single row, before any sign is applied. Every filter in this
        // block skips the row before the breaks and the sums, so a skipped row neither closes a
        // group nor enters a total.
        if ((m_p.condicion == u"C" && retenido == 0) || (m_p.condicion == u"S" && retenido != 0))
            continue;
        // Compares the first 4 characters of the withholding number; an empty branch takes them
        // all.
        if (!m_p.sucursal.isEmpty() && texto("NRORETEN").left(4) != m_p.sucursal)
            continue;
        if (conCodigos && !m_p.codigos.contains(texto("CODRET").trimmed()))
            continue;
        // For these kinds the row refers to a voucher and its code comes from CODCABEZA; the
        // others use the movement code.
        const bool deComprobante = esUno(m_p.tipo, "INZLT");
        const QString fila = RutinasPemrin::LeoFuncionTablas(
            QStringLiteral("SI121") + texto(deComprobante ? "CODCABEZA" : "CODMOV").trimmed());
        // The sign mark is the 60th character of the table row; a shorter row counts as having a
        // blank mark.
        const QChar marca = fila.size() >= 60 ? fila.at(59) : QLatin1Char(' ');
        int signo = marca == u'-' ? -1 : 1;
        if (esUno(m_p.tipo, "NT"))
            signo = 1;
        else if (esUno(m_p.tipo, "GBSD") && marca != u' ')
            signo = -signo;
        const Importes renglon{rst.Fields(QStringLiteral("IMPABONADO")).toDouble() * signo,
                               rst.Fields(QStringLiteral("IMPSUJRET")).toDouble() * signo,
                               retenido * signo};
        const QDate fecha = rst.Fields(QStringLiteral("FECRETEN")).toDate();
        // The first 7 characters are the supplier and the rest the year and month, which lets both
        // breaks be read from one key.
        const QString clave = CompletoEspacios(proveedor, 7) + fecha.toString(u"yyyyMM");
        if (!anterior.isEmpty()) {
            // The month closes on a change of month or of supplier, and always before the
            // supplier. Going from supplier 12 in March to supplier 15 in March therefore prints
            // the month total of 12, then its supplier total.
            if (clave.left(7) != anterior.left(7) || clave.mid(7) != anterior.mid(7))
                if (!totalMes())
                    return false;
            if (clave.left(7) != anterior.left(7) && !totalProveedor())
                return false;
        }
        // Replaced only after the totals above, which still print the previous supplier's code and
        // name; the same goes for m_mesAnio and the month total.
        if (anterior.isEmpty() || clave.left(7) != anterior.left(7))
            m_actual = proveedorDe(proveedor);
        anterior = clave;
        m_mesAnio = fecha.toString(u"MM/yyyy");
        // Every row runs the page control, whatever the level prints of it.
        if (!controloPagina(true))
            return false;
        m_mes.sumo(renglon);
        m_proveedor.sumo(renglon);
        m_general.sumo(renglon);
        // From level 2 on there is no detail, but the row has already been added, so the totals
        // are the same at every level.
        if (m_p.nivel >= 2)
            continue;
        // Printed with the supplier's first detail line and not repeated when its rows run on to
        // another page.
        if (!m_encabezadoProveedor) {
            m_encabezadoProveedor = true;
            const QString id = DatosGenerales.PAIS.isEmpty() && m_p.tipo == u"B"
                                   ? m_actual.ingBrutos
                                   : m_actual.cuit;
            if (!linea(CompletoEspacios(m_actual.codigo, 7) + QLatin1Char(' ') +
                       CompletoEspacios(m_actual.nombre, 30) + QStringLiteral("  ") +
                       CompletoEspacios(m_actual.direccion, 30) + QStringLiteral("    ") +
                       CompletoEspacios(m_actual.localidad, 20) + QStringLiteral("      ") +
                       CompletoEspacios(m_actual.cp, 8) + QStringLiteral("  ") +
                       CompletoEspacios(id, 15)) ||
                !linea(QString()))
                return false;
        }
        // Takes characters 5 to 12, leaving out the 4 that the branch filter compares:
        // "000100001234" gives "00001234". A value of 8 characters or fewer is kept whole and
        // padded.
        const auto ocho = [&texto](const char *c) {
            return CompletoEspacios(texto(c).left(12).right(8), 8);
        };
        QString parte = QLatin1Char(' ') + fecha.toString(u"dd/MM/yyyy") + QLatin1Char(' ') +
                        ocho("NRORETEN") + QLatin1Char(' ') + ocho("NROOP") + QLatin1Char(' ') +
                        ocho("CARTA");
        // The spreadsheet's columns of the line: the supplier, then its text part's columns.
        QStringList columnas{m_actual.codigo,
                             m_actual.nombre,
                             m_actual.direccion,
                             m_actual.localidad,
                             m_actual.cp,
                             m_actual.cuit,
                             m_actual.ingBrutos,
                             fecha.toString(u"dd/MM/yyyy"),
                             ocho("NRORETEN").trimmed(),
                             ocho("NROOP").trimmed(),
                             ocho("CARTA").trimmed()};
        if (esUno(m_p.tipo, "GBS")) {
            parte += QLatin1Char(' ') + texto("CODRET").trimmed() + QLatin1Char(' ') +
                     CompletoEspacios(texto("CONCEPTO").trimmed(), 30);
            columnas << texto("CODRET").trimmed() << texto("CONCEPTO").trimmed();
        } else if (m_p.tipo == u"D") {
            parte += QStringLiteral("   ") + CompletoEspacios(texto("CONCEPTO").trimmed(), 30);
            columnas << texto("CONCEPTO").trimmed();
        } else {
            // The voucher's real number and issue date are looked up for each row. If it is not
            // found both stay empty, but they keep their width and their cells, and the
            // description still comes from the code table.
            Recordset comprobante;
            RutinasBaseDatos::AbroRecordset(
                comprobante,
                QStringLiteral("SELECT FECEMISION,NROREAL FROM CTAPROCOMP WHERE PROVEEDOR = ? AND "
                               "NROINTERNO = ? AND CODIGO = ?"),
                {RutinasBaseDatos::ValorTexto(proveedor),
                 RutinasBaseDatos::ValorTexto(texto("CABEZA")),
                 RutinasBaseDatos::ValorTexto(texto("CODCABEZA"))},
                cn.TipoDeCursor, cn.UbicacionCursor, cn);
            QString real, emision;
            if (!comprobante.Eof()) {
                real = RutinasDorsel::FormateoNumeroCorto(
                    comprobante.Texto(QStringLiteral("NROREAL")), DatosGenerales.PAIS);
                emision = comprobante.Fields(QStringLiteral("FECEMISION"))
                              .toDate()
                              .toString(u"dd/MM/yyyy");
            }
            parte += QLatin1Char(' ') + CompletoEspacios(real, 13) + QLatin1Char(' ') +
                     CompletoEspacios(emision, 10) + QLatin1Char(' ') + fila.left(15).trimmed();
            columnas << real << emision << fila.left(15).trimmed();
        }
        for (int i = 0; i < columnas.size(); ++i)
            celdaRetenciones(i + 1, columnas.at(i));
        // The amounts follow the text columns: kind B has 13 cells filled, so they take 14 to 16,
        // the deposit date 17 and the jurisdiction 18.
        int celda = int(columnas.size()) + 1;
        for (const double v : {renglon.abonado, renglon.sujeto, renglon.retenido})
            celdaRetenciones(celda++, CeldaListado::Numero(v));
        const QDate deposito = rst.Fields(QStringLiteral("FECDEP")).toDate();
        // An absent deposit date still uses up its cell, so the ones after it stay under their
        // titles.
        celdaRetenciones(celda++,
                         deposito.isValid() ? deposito.toString(u"dd/MM/yyyy") : QString());
        // These last cells exist only for the spreadsheet; the printed line ends with the deposit
        // date.
        if (m_p.tipo == u"B") {
            celdaRetenciones(celda, texto("JURISDICCION").trimmed());
        } else if (m_p.tipo == u"S" && DatosGenerales.RG2682 == u"S") {
            const QString integrante = texto("INTEGRANTE").trimmed();
            celdaRetenciones(celda, integrante);
            // Read directly and not through proveedorDe, which would replace the remembered
            // supplier and force it to be read again on the next row.
            celdaRetenciones(celda + 1, leoProveedor(integrante).nombre);
            celdaRetenciones(
                celda + 2,
                CeldaListado::Numero(rst.Fields(QStringLiteral("PARTICIPACION")).toDouble()));
        }
        if (!linea(CompletoEspacios(parte, 75) + importe(renglon.abonado) +
                   importe(renglon.sujeto) + importe(renglon.retenido) + QLatin1Char(' ') +
                   (deposito.isValid() ? deposito.toString(u"dd/MM/yyyy") : QString())))
            return false;
    }
    // No row passed the filters, so there is no open group to close and no page has been started.
    if (anterior.isEmpty())
        return true;
    // A group is closed by the row that follows it, so the last month and supplier have to be
    // closed here.
    if (!totalMes() || !totalProveedor())
        return false;
    // The general total depends on the break option being "S", not on the level.
    if (m_p.salto == u"S")
        return total(QStringLiteral(" TOTAL GENERAL"), m_general);
    return true;
}

} // namespace

// Works on a copy of the request so that the branch can be trimmed before it is compared; the copy
// is declared before the Listado because that keeps a reference to it. The listing counts as
// finished if it reached the end or the page limit, printed something and was not aborted, so an
// empty result or a cancellation passes false to Termino.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Pedido pedido = p;
    pedido.sucursal = pedido.sucursal.trimmed();
    Listado listado(r, pedido);
    const bool terminado = listado.imprimo(cancelo);
    return PaginasListado::Termino(r, (terminado || listado.ultimaHoja()) && listado.impreso() &&
                                          !r.Cancelado);
}

} // namespace ListadoRetenciones
