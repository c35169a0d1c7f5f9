/*
 * Builds one SQL query from a grouping, a value and a period, runs it over the account or goods
 * vouchers, and turns its rows into a chart and, if asked, an export. Consulta joins the pieces:
 * key columns, signed sum, tables and conditions, constant, grouping. ConsultaTotal later cuts
 * that same text apart to get the sum of the whole period, so the wording and order of the pieces
 * bind them both. Corro drives the run and gives each row to the exporter before charting it; the
 * chart's data are globals. The options chosen are kept in a text of fixed positions.
 */
#include "Instantaneas.h"

#include "AvanceServicios.h"
#include "Conexiones.h"
#include "DatosGrafico.h"
#include "GraficoEstadisticas.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionListado.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QDateTime>

#include <algorithm>
#include <array>

namespace Instantaneas {

namespace {

const QString kCodigos = QStringLiteral("123456789ABCDEFGHIJKLMNOP");

// Code, caption and amount expression of every value; 1, the count, is never offered.
struct FilaValor
{
    char codigo;
    const char *titulo;
    const char *expresion;
};
// An expression of several terms needs its parentheses: suma() appends " * TABLAS.NUME01", which
// without them would sign the last term alone. Valores() and Expresion() both find a row by its
// code, so a code must keep its meaning.
constexpr std::array<FilaValor, 24> kValores{{
    {'2', "Cantidad de Bultos", "BULTOS"},
    {'3', "Cantidad de Unidades", "UNIDADES"},
    {'4', "Sub-Total", "(GRAVT1ML + NOGRAVT1ML + BONIFICML + DESCARTML - RECFINML)"},
    {'5', "Descuento Artículo", "DESCARTML"},
    {'6', "Recargo Financiero", "RECFINML"},
    {'7', "Sub-Total", "(GRAVT1ML + NOGRAVT1ML + BONIFICML)"},
    {'8', "Bonificación", "BONIFICML"},
    {'9', "Neto Gravado + No Gravado", "(GRAVT1ML + NOGRAVT1ML)"},
    {'A', "I.V.A.", "IVAT1ML"},
    {'B', "I.V.A. No Inscripto", "IVANOIT1ML"},
    {'C', "Impuestos Internos", "IMPINTML"},
    {'D', "Total", "TOTALML"},
    {'E', "Comisión", "COMISIONML"},
    {'F', "Sub-Total en M.Extr.", "(GRAVT1ME + NOGRAVT1ME + BONIFICME + DESCARTME - RECFINME)"},
    {'G', "Descuento Artículo en M.Extr.", "DESCARTME"},
    {'H', "Recargo Financiero en M.Extr.", "RECFINME"},
    {'I', "Sub-Total en M.Extr.", "(GRAVT1ME + NOGRAVT1ME + BONIFICME)"},
    {'J', "Bonificación en M.Extr.", "BONIFICME"},
    {'K', "Neto Gravado + No Gravado en M.Extr.", "(GRAVT1ME + NOGRAVT1ME)"},
    {'L', "I.V.A. en M.Extr.", "IVAT1ME"},
    {'M', "I.V.A. No Inscripto en M.Extr.", "IVANOIT1ME"},
    {'N', "Impuestos Internos en M.Extr.", "IMPINTME"},
    {'O', "Total en M.Extr.", "TOTALME"},
    {'P', "Comisión en M.Extr.", "COMISIONME"},
}};

// Null for a code that is not in the table, '1' among them.
const FilaValor *filaValor(QChar codigo)
{
    const auto f = std::find_if(kValores.begin(), kValores.end(), [codigo](const FilaValor &v) {
        return QLatin1Char(v.codigo) == codigo;
    });
    return f == kValores.end() ? nullptr : &*f;
}

// A grouping's source and key columns on each side (no purchases columns: a sales-only one).
struct Agrupacion
{
    char letra;
    bool comprobantes; // account vouchers; otherwise goods-voucher items
    bool conParte;     // the goods vouchers join the party master
    const char *ventas;
    const char *compras;
};
// The columns are parted by a comma and a blank, which is what columnasClave() splits on; the
// comma inside LEFT$(...,4) has no blank after it, so that the function stays in one piece. The
// first column is the one a constant is compared with, and at level 1 the only one grouped by.
constexpr std::array<Agrupacion, 22> kAgrupaciones{{
    {'A', true, false, "CTACLICOMP.CLIENTE", "CTAPROCOMP.PROVEEDOR"},
    {'B', true, false, "CLIENTES.PROVINCIA, CLIENTES.CODPOSTAL",
     "PROVEEDO.PROVINCIA, PROVEEDO.CODPOSTAL"},
    {'C', true, false, "CTACLICOMP.VENDEDOR, CTACLICOMP.NROREALCLI", nullptr},
    {'D', true, false, "CTACLICOMP.CONDCOMPRA", "CTAPROCOMP.CONDCOMPRA"},
    {'E', true, false, "TABLAS.ALFA02, CTACLICOMP.CODIGO", "TABLAS.ALFA02, CTAPROCOMP.CODIGO"},
    {'F', false, false, "ITITEMS.ARTICULO", "ITITEMS.ARTICULO"},
    {'G', false, true, "ITITEMS.ARTICULO, ITCABEZA.CLIENTE", "ITITEMS.ARTICULO, ITCABEZA.CLIENTE"},
    {'H', false, false, "ITITEMS.ARTICULO, ITITEMS.REGISTRO", "ITITEMS.ARTICULO, ITITEMS.REGISTRO"},
    {'I', false, false, "ITITEMS.ARTICULO, ITCABEZA.VENDEDOR", nullptr},
    {'J', false, false, "ITITEMS.ARTICULO, ITITEMS.CODMOV", "ITITEMS.ARTICULO, ITITEMS.CODMOV"},
    {'K', false, false, "ITITEMS.REGISTRO, ITITEMS.ARTICULO", "ITITEMS.REGISTRO, ITITEMS.ARTICULO"},
    {'L', false, true, "ITCABEZA.CLIENTE, ITITEMS.ARTICULO", "ITCABEZA.CLIENTE, ITITEMS.ARTICULO"},
    {'M', false, false, "ITCABEZA.VENDEDOR, ITITEMS.ARTICULO", nullptr},
    {'N', false, true, "CLIENTES.PROVINCIA, ARTICULO.TIPO", "PROVEEDO.PROVINCIA, ARTICULO.TIPO"},
    {'O', false, false, "ARTICULO.MARCA, ITITEMS.ARTICULO", "ARTICULO.MARCA, ITITEMS.ARTICULO"},
    {'P', false, true, "ARTICULO.MARCA, ITCABEZA.CLIENTE", "ARTICULO.MARCA, ITCABEZA.CLIENTE"},
    {'Q', true, false, "CLIENTES.PROVINCIA, CTACLICOMP.NROREALCLI",
     "PROVEEDO.PROVINCIA, CTAPROCOMP.PROVEEDOR"},
    {'R', false, false, "ITITEMS.PRESENTA", "ITITEMS.PRESENTA"},
    {'S', false, true, "ITCABEZA.PROVINCIA, ITCABEZA.CODPOSTAL", nullptr},
    {'T', false, true, "ITCABEZA.PROVINCIA, ARTICULO.TIPO", nullptr},
    {'U', true, false, "LEFT$(CTACLICOMP.NROINTERNO,4), CTACLICOMP.CLIENTE",
     "LEFT$(CTAPROCOMP.NROINTERNO,4), CTAPROCOMP.PROVEEDOR"},
    {'V', false, false, "LEFT$(ITITEMS.NROCOMP,4), ITITEMS.ARTICULO",
     "LEFT$(ITITEMS.NROCOMP,4), ITITEMS.ARTICULO"},
}};

const Agrupacion *agrupacion(QChar letra)
{
    const auto a =
        std::find_if(kAgrupaciones.begin(), kAgrupaciones.end(),
                     [letra](const Agrupacion &g) { return QLatin1Char(g.letra) == letra; });
    return a == kAgrupaciones.end() ? nullptr : &*a;
}

bool ventas(const QString &lado)
{
    // A side other than "V" is taken as purchases.
    return lado == QLatin1String("V");
}

const QString kClaveConfiguracion = QStringLiteral("SI311");

// The sum every clause names alike: the value over the rows, each signed by its voucher code.
QString suma(const QString &expresion)
{
    // With NUME01 at 1 and -1, vouchers of 100 and 30 add up to 70. The text has to begin with
    // "ROUND", since ConsultaTotal() finds the sum by ",ROUND".
    return QStringLiteral("ROUND(SUM(") + expresion + QStringLiteral(" * TABLAS.NUME01),2)");
}

// The same column limits the period and, at level 0, is grouped by, so that the labels and the
// range speak of the same date.
QString columnaFecha(const Pedido &p, const Agrupacion &a)
{
    if (!a.comprobantes)
        return QStringLiteral("ITCABEZA.FECEMISION");
    return ventas(p.lado) ? QStringLiteral("CTACLICOMP.FECEMISION")
                          : QStringLiteral("CTAPROCOMP.FECCONTAB");
}

// Empty for purchases when the grouping is for sales only. TieneAgrupacion() tells that
// beforehand; a query by keys needs at least one column.
QStringList columnasClave(const Pedido &p, const Agrupacion &a)
{
    const char *columnas = ventas(p.lado) ? a.ventas : a.compras;
    return columnas == nullptr ? QStringList()
                               : QString::fromLatin1(columnas).split(QStringLiteral(", "));
}

// FROM and WHERE of the side's documents in the period, without the constant.
QString origen(const Pedido &p, const Agrupacion &a)
{
    using RutinasBaseDatos::ConcatenoSQL;
    using RutinasBaseDatos::FechaSQL;
    const bool v = ventas(p.lado);
    const QString fecha = columnaFecha(p, a);
    // Both ends of the period are included.
    const QString periodo = QStringLiteral("WHERE ") + fecha + QStringLiteral(">=") +
                            FechaSQL(p.desde) + QStringLiteral(" AND ") + fecha +
                            QStringLiteral("<=") + FechaSQL(p.hasta);
    // Goods vouchers carry this condition in every grouping, account vouchers only in grouping E,
    // where TABLAS.ALFA02 is itself a key.
    const QString conSigno = QStringLiteral(" AND (TABLAS.ALFA08='+' OR TABLAS.ALFA08='-')");
    if (a.comprobantes) {
        const QString tabla = v ? QStringLiteral("CTACLICOMP") : QStringLiteral("CTAPROCOMP");
        const QString parte = v ? QStringLiteral("CLIENTES") : QStringLiteral("PROVEEDO");
        // The party master is joined in every account grouping, even one that shows none of its
        // columns, because its GENERAEST decides whether the voucher counts. That condition must
        // stay the last one: ConsultaTotal() looks for the constant right after it.
        return QStringLiteral("FROM ") + tabla + u',' + parte + QStringLiteral(",TABLAS ") +
               periodo + QStringLiteral(" AND ") + tabla +
               QStringLiteral(".FECANULACION IS NULL AND TABLAS.CLAVE=") +
               ConcatenoSQL(QStringLiteral("'SI121'"), tabla + QStringLiteral(".CODIGO")) +
               (a.letra == 'E' ? conSigno : QString()) + QStringLiteral(" AND ") + parte +
               QStringLiteral(".NUMERO=") + tabla +
               (v ? QStringLiteral(".NROREALCLI") : QStringLiteral(".PROVEEDOR")) +
               QStringLiteral(" AND ") + parte + QStringLiteral(".GENERAEST='S'");
    }
    const QString parte = v ? QStringLiteral("CLIENTES") : QStringLiteral("PROVEEDO");
    // Sales and purchases share ITCABEZA, and both keep the party in CLIENTE. What parts them here
    // is VENDEDOR: filled for sales, blank or null for purchases. An item belongs to its header by
    // date, code, number and letter together, so dropping one of the four could multiply the sums.
    QString s = QStringLiteral("FROM ITCABEZA,ITITEMS,ARTICULO,TABLAS") +
                (a.conParte ? u',' + parte : QString()) + u' ' + periodo +
                QStringLiteral(" AND ITCABEZA.FECANULACION IS NULL"
                               " AND (ITCABEZA.CLIENTE <> '' AND ITCABEZA.CLIENTE IS NOT NULL)") +
                (v ? QStringLiteral(" AND (ITCABEZA.VENDEDOR <> '' AND ITCABEZA.VENDEDOR IS NOT "
                                    "NULL)")
                   : QStringLiteral(" AND (ITCABEZA.VENDEDOR = '' OR ITCABEZA.VENDEDOR IS NULL)")) +
                QStringLiteral(" AND TABLAS.CLAVE=") +
                ConcatenoSQL(QStringLiteral("'SI121'"), QStringLiteral("ITCABEZA.CODMOV")) +
                conSigno +
                QStringLiteral(" AND ITITEMS.FECEMISION=ITCABEZA.FECEMISION"
                               " AND ITITEMS.CODMOV=ITCABEZA.CODMOV"
                               " AND ITITEMS.NROCOMP=ITCABEZA.NROCOMP"
                               " AND ITITEMS.LETRA=ITCABEZA.LETRA"
                               " AND ARTICULO.NUMERO=ITITEMS.ARTICULO"
                               " AND ARTICULO.GENERAEST='S'");
    // With the party joined, its own GENERAEST comes after the article's and becomes the last
    // fixed condition, as ConsultaTotal() expects.
    if (a.conParte)
        s += QStringLiteral(" AND ") + parte + QStringLiteral(".NUMERO=ITCABEZA.CLIENTE AND ") +
             parte + QStringLiteral(".GENERAEST='S'");
    return s;
}

// A key value or label as the chart and the exports show it: a date day first, a number
// without decimals it does not have.
QString texto(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Precision -1 gives the shortest text that reads back as the same number: 12.0 becomes "12"
    // and 12.5 stays "12.5".
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'f', -1);
    const QString t = v.toString().trimmed();
    // SQLite hands dates back as the text it keeps them in.
    if (t.size() >= 10 && t[4] == u'-' && t[7] == u'-') {
        // A text such as "2024-03-05 00:00:00" becomes "05/03/2024". One that only looks like a
        // date, with a month 13 for instance, goes on unchanged.
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (d.isValid())
            return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return t;
}

// The row's amount; a text that does not convert counts as 0.
double numero(const QVariant &v)
{
    bool ok = false;
    const double n = v.toDouble(&ok);
    return ok ? n : 0.0;
}

QString numeroPunto(double valor)
{
    // A blank holds the place of the minus sign: 12.5 gives " 12.50" and -3 gives "-3.00".
    const QString n = QString::number(valor, 'f', 2);
    return valor < 0 ? n : u' ' + n;
}

// Positions count from 1, as in pongo(), so the numbers in Funcion() and DeFuncion() can be
// compared directly.
QString campo(const QString &funcion, int desde, int largo)
{
    return funcion.mid(desde - 1, largo).trimmed();
}

// Writes exactly `largo` characters, cutting or filling the value, so that the fields after it
// never move. The text must already reach the position, which Funcion() sees to by filling it
// first.
void pongo(QString &funcion, int desde, int largo, const QString &valor)
{
    funcion.replace(desde - 1, largo, valor.left(largo).leftJustified(largo));
}

} // namespace

QString Expresion(QChar valor)
{
    const FilaValor *f = filaValor(valor);
    // An empty expression would leave SUM() without an operand, so Consulta() needs a value whose
    // code is in the table.
    return f == nullptr ? QString() : QString::fromLatin1(f->expresion);
}

bool TieneAgrupacion(const QString &lado, QChar letra)
{
    const Agrupacion *a = agrupacion(letra);
    return a != nullptr && (ventas(lado) || a->compras != nullptr);
}

// Lists the values a window can offer, in display order. The country letter chooses which codes
// appear and may replace their captions, but the code stays the same, and so does the amount it
// sums. Purchases get no commission.
std::vector<Valor> Valores(QChar agrupacion, const QString &pais, const QString &lado)
{
    std::vector<Valor> valores;
    const auto agrego = [&valores](char codigo, const char *titulo = nullptr) {
        // A code without a caption of its own must be in kValores, since its row is read without a
        // test.
        const FilaValor *f = filaValor(QLatin1Char(codigo));
        valores.push_back({QLatin1Char(codigo), QString::fromUtf8(titulo ? titulo : f->titulo)});
    };
    // Packages and units come from goods vouchers, so the account groupings are left out. P, S and
    // T, though goods groupings, are not offered them either.
    if (QStringLiteral("FGHIJKLMNORV").contains(agrupacion)) {
        agrego('2');
        agrego('3');
    }
    const bool conComision = ventas(lado);
    const auto comision = [&](char codigo) {
        if (conComision)
            agrego(codigo);
    };
    const QString p = pais.trimmed();
    if (p == QLatin1String("P") || p == QLatin1String("B") || p == QLatin1String("M")) {
        for (char c : {'4', '5', '7', '8', '9', 'A', 'D'})
            agrego(c);
        comision('E');
        for (char c : {'F', 'G', 'I', 'J', 'K', 'L', 'O'})
            agrego(c);
        comision('P');
    } else if (p == QLatin1String("R")) {
        for (char c : {'4', '5', '7', '8', '9'})
            agrego(c);
        agrego('A', "I.G.V.");
        agrego('C', "I.S.C.");
        agrego('D');
        comision('E');
        for (char c : {'F', 'G', 'I', 'J', 'K'})
            agrego(c);
        agrego('L', "I.G.V. en M.Extr.");
        agrego('N', "I.S.C. en M.Extr.");
        agrego('O');
        comision('P');
    } else if (p == QLatin1String("U")) {
        for (char c : {'4', '5', '7', '8', '9', 'A'})
            agrego(c);
        agrego('B', "C.O.F.I.S.");
        agrego('D');
        comision('E');
        for (char c : {'F', 'G', 'I', 'J', 'K', 'L'})
            agrego(c);
        agrego('M', "C.O.F.I.S. en M.Extr.");
        agrego('O');
        comision('P');
    } else if (p == QLatin1String("Z")) {
        for (char c : {'4', '5', '7', '8'})
            agrego(c);
        agrego('9', "Base Calculo");
        agrego('A', "I.C.M.S.");
        agrego('D');
        comision('E');
        for (char c : {'F', 'G', 'I', 'J'})
            agrego(c);
        agrego('K', "Base Calculo en M.Extr.");
        agrego('L', "I.C.M.S. en M.Extr.");
        agrego('O');
        comision('P');
    } else {
        // Packages and units are skipped because the goods groupings have already added them
        // above; they would be listed twice.
        for (const FilaValor &f : kValores)
            if (f.codigo != '2' && f.codigo != '3' &&
                ((f.codigo != 'E' && f.codigo != 'P') || conComision))
                agrego(f.codigo);
    }
    return valores;
}

Constante ConfiguroConstante(const QString &titulo)
{
    struct Fila
    {
        const char *titulo;
        int largo;
        const char *consulta;
        const char *familia;
        int codigo, descripcion;
    };
    static constexpr std::array<Fila, 12> kConstantes{{
        {"CLIENTE", 7, "C", "", 0, 0},
        {"PROVEEDOR", 7, "P", "", 0, 0},
        {"ARTICULO", 20, "A", "", 0, 0},
        {"VENDEDOR", 3, "V", "", 0, 0},
        {"MARCA", 3, "G", "SI401", 3, 20},
        {"DEPOSITO", 2, "G", "SI151", 2, 15},
        {"PROVINCIA", 2, "G", "SI031", 2, 20},
        {"TIPO DE COMPROBANTE", 2, "", "", 0, 0},
        {"CONDICION DE VENTA", 2, "G", "SI081", 2, 20},
        {"PRESENTACION VENTA", 2, "G", "SI011", 2, 20},
        {"PRESENTACION COMPRA", 2, "G", "SI011", 2, 20},
        {"SUCURSAL", 4, "G", "SI261", 4, 20},
    }};
    // The whole title has to match, apart from case and outer blanks: " Marca " finds MARCA, of 3
    // characters and family SI401. An unknown title gives a default Constante.
    const QString t = titulo.trimmed().toUpper();
    for (const Fila &f : kConstantes)
        if (t == QLatin1String(f.titulo))
            return {f.largo, QLatin1String(f.consulta), QLatin1String(f.familia), f.codigo,
                    f.descripcion};
    return {};
}

// Writes the options over the first 46 characters of a text of 100 and keeps what the previous
// text had from 47 on. The fields touch one another, so a wider one would need all those after it
// moved, here and in DeFuncion(), and texts already stored would be read wrongly.
QString Configuracion::Funcion(const QString &anterior) const
{
    QString f = anterior.leftJustified(100, u' ', true);
    const auto casilla = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    pongo(f, 1, 2, QString::number(variable));
    pongo(f, 3, 2, valor);
    pongo(f, 5, 2, periodicidad);
    pongo(f, 7, 25, constante);
    pongo(f, 32, 2, casilla(exportar));
    pongo(f, 34, 2, destino);
    pongo(f, 36, 2, casilla(encabezado));
    pongo(f, 38, 2, totalParcial);
    pongo(f, 40, 2, casilla(acumuladas));
    pongo(f, 42, 2, ranking);
    // Three characters hold a count up to 999.
    pongo(f, 44, 3, QString::number(cantidad));
    return f;
}

// The inverse of Funcion(), with the same positions. A blank letter takes its default: 'E' for
// destino, 'T' for totalParcial, 'N' for ranking. The constant comes back without its outer
// blanks.
Configuracion Configuracion::DeFuncion(const QString &funcion)
{
    const auto letra = [&funcion](int desde, QChar omision) {
        const QString t = campo(funcion, desde, 2);
        return t.isEmpty() ? omision : t[0];
    };
    const auto entero = [&funcion](int desde, int largo) {
        return int(RutinasGenerales::ConviertoNumeroPunto(campo(funcion, desde, largo)));
    };
    Configuracion c;
    c.variable = entero(1, 2);
    c.valor = campo(funcion, 3, 2);
    c.periodicidad = campo(funcion, 5, 2);
    c.constante = campo(funcion, 7, 25);
    c.exportar = entero(32, 2) != 0;
    c.destino = letra(34, u'E');
    c.encabezado = entero(36, 2) != 0;
    c.totalParcial = letra(38, u'T');
    c.acumuladas = entero(40, 2) != 0;
    c.ranking = letra(42, u'N');
    c.cantidad = entero(44, 3);
    return c;
}

std::optional<Configuracion> LeoConfiguracion(const QString &lado, QChar agrupacion)
{
    // The key is the prefix, the side and the grouping: "SI311VA" for sales by grouping A. An
    // empty text means nothing stored, which the caller can tell apart from options at their
    // defaults.
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(kClaveConfiguracion + lado + agrupacion);
    if (funcion.isEmpty())
        return std::nullopt;
    return Configuracion::DeFuncion(funcion);
}

void GraboConfiguracion(const QString &lado, QChar agrupacion, const Configuracion &c)
{
    RutinasGenerales::LimpioParametros();
    const QString clave = kClaveConfiguracion + lado + agrupacion;
    // The stored text is read again just before writing, so that the characters Funcion() does not
    // own survive.
    RutinasPemrin::GraboFuncionTablas(clave, c.Funcion(RutinasPemrin::LeoFuncionTablas(clave)));
}

QString CamposSelect(const QStringList &claves, const QString &fecha, const Pedido &p)
{
    using RutinasBaseDatos::ParteFechaSQL;
    // The aliases CLAVE1 and CLAVE2 are the names Corro() reads back. Level 0 selects the date by
    // day, or one part of it, or two parts for 'M'; higher levels take the first key columns.
    // CamposGroup() has to group by these same columns.
    QString s = QStringLiteral("SELECT ");
    if (p.nivel >= 1) {
        QStringList campos;
        for (int k = 0; k < p.nivel && k < claves.size(); ++k)
            campos << claves[k] + QStringLiteral(" AS CLAVE") + QString::number(k + 1);
        s += campos.join(u',');
    } else if (p.periodicidad == u'D') {
        s += fecha + QStringLiteral(" AS CLAVE1");
    } else {
        s += u'(' + ParteFechaSQL(fecha, false) + QStringLiteral(") AS CLAVE1");
        if (p.periodicidad == u'M')
            s += QStringLiteral(", (") + ParteFechaSQL(fecha, true) + QStringLiteral(") AS CLAVE2");
    }
    return s;
}

QString CamposGroup(const QStringList &claves, const QString &fecha, const QString &expresion,
                    const Pedido &p)
{
    using RutinasBaseDatos::ParteFechaSQL;
    QString grupo;
    if (p.nivel >= 1)
        grupo = claves.mid(0, p.nivel).join(u',');
    else if (p.periodicidad == u'D')
        grupo = fecha;
    else if (p.periodicidad == u'M')
        grupo = ParteFechaSQL(fecha, false) + u',' + ParteFechaSQL(fecha, true);
    else
        grupo = ParteFechaSQL(fecha, false);
    // Without a ranking the rows come in key order, which is also the order an accumulated series
    // adds them in. With one they come by the sum, largest first for '>', so Corro() can stop as
    // soon as it has enough rows.
    QString s = QStringLiteral(" GROUP BY ") + grupo + QStringLiteral(" ORDER BY ");
    if (p.ranking == u'N')
        return s + grupo;
    return s + suma(expresion) + (p.ranking == u'>' ? QStringLiteral(" DESC") : QString());
}

QString CamposConstante(const QString &columna, const QString &constante)
{
    // "AB*" asks for the keys beginning with AB, using the connection's own wildcard; what follows
    // the first asterisk is ignored. Without an asterisk the key must be equal, and a blank
    // constant adds no condition.
    const QString c = constante.trimmed();
    if (c.isEmpty())
        return {};
    const qsizetype asterisco = c.indexOf(u'*');
    if (asterisco >= 0)
        return QStringLiteral(" AND ") + columna + QStringLiteral(" LIKE ") +
               RutinasBaseDatos::ComillasSQL(c.left(asterisco).trimmed() +
                                             ConexionGestion->WildCard);
    return QStringLiteral(" AND ") + columna + u'=' + RutinasBaseDatos::ComillasSQL(c);
}

QString Consulta(const Pedido &p)
{
    const Agrupacion *a = agrupacion(p.agrupacion);
    if (a == nullptr)
        return {};
    const QStringList claves = columnasClave(p, *a);
    const QString fecha = columnaFecha(p, *a);
    const QString expresion = Expresion(p.valor);
    // The constant goes after the fixed conditions and before the grouping, the place
    // ConsultaTotal() cuts it from. It applies to the first key column even when the rows are
    // grouped by period.
    return CamposSelect(claves, fecha, p) + u',' + suma(expresion) + QStringLiteral(" AS TOTAL ") +
           origen(p, *a) +
           (claves.isEmpty() ? QString() : CamposConstante(claves[0], p.constante)) +
           CamposGroup(claves, fecha, expresion, p);
}

QString ConsultaTotal(const QString &consulta, bool conConstante)
{
    // The sum over the whole period: everything after the key columns, up to the grouping.
    const qsizetype suma = consulta.indexOf(QLatin1String(",ROUND"));
    if (suma < 0)
        return {};
    // "SELECT CTACLICOMP.CLIENTE AS CLAVE1,ROUND(...) AS TOTAL FROM ..." becomes "SELECT
    // ROUND(...) AS TOTAL FROM ...". Without keys and grouping it yields a single row.
    QString total = QStringLiteral("SELECT ") + consulta.mid(suma + 1);
    // The grouping starts at the last " GROUP BY ": the constant's literal before it may hold
    // any text, that word too.
    total.truncate(total.lastIndexOf(QLatin1String(" GROUP BY ")));
    if (conConstante) {
        // The constant's condition is the last one; its literal may hold " AND " itself, so it
        // is found from the column compared, the first " AND " after the fixed conditions'
        // last "GENERAEST='S'".
        const qsizetype ultima = total.lastIndexOf(QLatin1String(".GENERAEST='S'"));
        const qsizetype y = total.indexOf(QLatin1String(" AND "), ultima);
        if (ultima >= 0 && y >= 0)
            total.truncate(y);
    }
    return total;
}

double CalculoTotal(const QString &consulta, bool conConstante)
{
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordset(rst, ConsultaTotal(consulta, conConstante), 3, 3,
                                         *ConexionGestion))
        return 0;
    // When no document matches, SQL still returns one row with a null sum, which numero() turns
    // into 0. A query that does not open also gives 0.
    return RutinasGenerales::RedondeoDecimales(numero(rst.Fields(QStringLiteral("TOTAL"))), 2);
}

QStringList Encabezado(const Pedido &p)
{
    // Title 0 is the period's and the levels' titles start at 1. The cells match those of a Fila:
    // one for each key, or a single one for the period, then the value.
    QStringList e = p.nivel == 0 ? QStringList{p.variables.value(0)} : p.variables.mid(1, p.nivel);
    e << p.tituloValor;
    return e;
}

// Runs the query, exports and gathers the rows, and loads the chart at the end. When it returns
// false, by a cancel or because the exporter stopped, `puntos` is 0 and the chart keeps its former
// data, while the rows already exported stay with the exporter.
bool Corro(const Pedido &p, const std::function<bool(const Fila &)> &exporto,
           const std::function<bool()> &cancelacionPedida, int &puntos)
{
    using RutinasGenerales::RedondeoDecimales;
    puntos = 0;
    const bool conConstante = !p.constante.trimmed().isEmpty();
    QString titulo = QStringLiteral("Estadísticas Por ") +
                     (p.nivel >= 1 ? p.variables.mid(1, p.nivel).join(u'/') : p.titulo);
    if (conConstante)
        titulo += QStringLiteral(" - ") + p.tituloConstante + QStringLiteral(" = ") +
                  p.constante.trimmed();
    const int limite = p.ranking == u'N' ? kMaximoPuntos : std::clamp(p.cantidad, 1, kMaximoPuntos);
    const QString consulta = Consulta(p);

    GraficoEstadisticas::Serie serie;
    serie.variable = p.variables.value(p.nivel);
    // With p.parcial the percentages refer to the whole period, constant aside, and need a query
    // of their own. Otherwise the total is the sum of the rows read below, which in a ranking are
    // just those shown.
    if (p.parcial)
        serie.total = CalculoTotal(consulta, conConstante);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, consulta, 3, 3, *ConexionGestion);
    double corriente = 0;
    for (; !rst.Eof(); rst.MoveNext()) {
        Sistema::DejoProcesarEventos();
        if (AvanceServicios{{}, cancelacionPedida}.CancelacionConfirmada(
                QStringLiteral("Está seguro que desea cancelar el proceso ?"), kTitulo))
            return false;
        // Tested before the row is used, so that a ranking of 10 exports and adds exactly 10 rows.
        if (p.ranking != u'N' && int(serie.puntos.size()) >= limite)
            break;
        Fila f;
        f.claves << texto(rst.Fields(QStringLiteral("CLAVE1")));
        f.etiqueta = f.claves[0];
        if (p.nivel == 0 && p.periodicidad == u'M')
            f.etiqueta += u'/' + texto(rst.Fields(QStringLiteral("CLAVE2")));
        else if (p.nivel == 2) {
            f.claves << texto(rst.Fields(QStringLiteral("CLAVE2")));
            // With a constant on the first key the label keeps the second alone; the export still
            // receives both.
            f.etiqueta = conConstante ? f.claves[1] : f.claves[0] + u'/' + f.claves[1];
        }
        // A month is read in two columns but exported as one cell, to agree with the single title
        // Encabezado() gives the period.
        if (p.nivel == 0)
            f.claves = {f.etiqueta};
        const double valor = numero(rst.Fields(QStringLiteral("TOTAL")));
        if (!p.acumuladas)
            corriente = 0;
        // Rounding at each step keeps binary remainders from building up. Accumulated rows of
        // 10.10 and 5.05 give 10.10 and 15.15.
        corriente = RedondeoDecimales(corriente + valor, 2);
        f.valor = corriente;
        if (!p.parcial)
            serie.total = RedondeoDecimales(serie.total + valor, 2);
        // Exported before the limit of points applies, so each row read is exported under its own
        // keys, even those the chart gathers in its last entry.
        if (exporto && !exporto(f))
            return false;
        // Past the last entry every further row takes it, under "OTROS".
        if (int(serie.puntos.size()) < kMaximoPuntos)
            serie.puntos.push_back({f.etiqueta, corriente});
        else
            serie.puntos.back().valor = corriente;
        if (int(serie.puntos.size()) == kMaximoPuntos)
            serie.puntos.back().etiqueta = QStringLiteral("OTROS");
    }
    GraficoEstadisticas::CargoGrafico(serie, titulo, p.tituloValor);
    // CargoGrafico() has just set this global. It leaves out points without a label, so it can be
    // lower than the number of rows.
    puntos = CantidadGrafico;
    return true;
}

Planilla::Planilla(RegistroListado &r, const Pedido &p, bool encabezado)
    : m_r(r), m_encabezado(encabezado ? Encabezado(p) : QStringList())
{
    m_r.LineaActual = 80;
}

// Prints one row, opening a page first when needed. A page is closed only when another row needs
// the next one, so the last page is still open when the rows end.
bool Planilla::Exporto(const Fila &f)
{
    // The first row opens a page whatever the line counter says; later ones do so when six lines
    // or fewer remain.
    if (!m_impreso || m_r.LineaActual >= m_r.Lineas - 6) {
        if (m_impreso) {
            RutinasImpresion::CierroPagina(m_r);
            if (CodigoConsulta == QLatin1String("FIN"))
                return false;
            // A HastaHoja of 0 sets no limit. With 3, the row that would open page 4 stops the run
            // instead, and "FIN" leaves word of it in CodigoConsulta.
            if (m_r.HastaHoja > 0 && m_r.HojaActual >= m_r.HastaHoja) {
                CodigoConsulta = QStringLiteral("FIN");
                return false;
            }
        }
        RutinasImpresion::ImprimoEncabezado(m_r);
        // The flag is set in the same test that reads it, so the column titles come out on the
        // first page alone.
        if (!std::exchange(m_impreso, true) && !m_encabezado.isEmpty()) {
            QStringList celdas;
            for (const QString &e : m_encabezado)
                celdas << u'$' + e;
            PongoCeldas(celdas);
            RutinasImpresion::ImprimoLinea(m_r);
        }
    }
    QStringList celdas;
    for (const QString &c : f.claves)
        celdas << u'$' + c;
    // The amount is marked '#', whereas keys and titles are marked '$'.
    celdas << u'#' + numeroPunto(f.valor);
    PongoCeldas(celdas);
    RutinasImpresion::ImprimoLinea(m_r);
    return !m_r.Cancelado;
}

Portapapeles::Portapapeles(const Pedido &p, bool encabezado)
    : m_encabezado(encabezado ? Encabezado(p) : QStringList())
{
}

bool Portapapeles::Exporto(const Fila &f)
{
    // Taking the titles empties the list, so they are written once, before the first row; a run
    // without rows leaves the text empty. Cells are parted by tabs and rows by CR LF.
    if (!m_encabezado.isEmpty())
        m_texto += std::exchange(m_encabezado, {}).join(u'\t') + QStringLiteral("\r\n");
    for (const QString &c : f.claves)
        m_texto += c + u'\t';
    m_texto += RutinasGenerales::TextoNumero(f.valor) + QStringLiteral("\r\n");
    return true;
}

} // namespace Instantaneas
