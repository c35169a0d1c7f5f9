/*
 * Supplies the listings with the pieces of their lines: order headers read from a recordset,
 * figures and dates of fixed width, running sums, descriptions by code and the size columns of an
 * article. Text for the printed line is returned, while values for the columns go to the shared
 * CeldasListado, where a leading character tells the kind of the value. CeldasListado keeps what
 * was put in it until it is overwritten or VacioCeldas runs. Descriptions come either from a whole
 * family read at once or from a reader that remembers the last code.
 */
#include "LineasListado.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "Recordset.h"
#include "RutinasDorselDescuentos.h"
#include "RutinasDorselPrecios.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "TablasFilas.h"

namespace LineasListado {

using RutinasPemrin::CompletoEspacios;

// Reads the current row only, so the recordset must stand on one. A missing date becomes an
// invalid QDate, which the date functions below turn into blanks.
void CabeceraPedido::Leo(const Recordset &rst, double cotizacionHoy)
{
    const auto t = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
    const auto n = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDouble(); };
    codigo = t("CODIGO");
    transporte = t("TRANSPORTE");
    referencia = t("REFERENCIA");
    congela = t("CONGELA");
    lugar = t("ENTREGA");
    monedaIngreso = t("MONEDAINGR");
    monedaEmision = t("MONEDAEMIS");
    emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
    entrega = rst.Fields(QStringLiteral("FECRECEP")).toDate();
    actualiza = n("ACTUALIZA");
    bonificacion = RutinasDorsel::BonificacionCombinada(n("BONIFICA1"), n("BONIFICA2"));
    // An order whose rate is frozen ("S") keeps its own; the others take the day's. A rate of 0
    // from either source becomes 1, so amounts can be multiplied or divided by it.
    cotizacion = t("CONGELACOT") == QLatin1String("S") ? n("COTIZACION") : cotizacionHoy;
    if (cotizacion == 0)
        cotizacion = 1;
}

QString TextoDeCodigo(const QStringList &entradas, const QString &codigo)
{
    // The first entry with exactly that code wins. Everything after the first semicolon is the
    // text, later semicolons included: "05;Rojo;Azul" gives "Rojo;Azul" for "05".
    for (const QString &e : entradas)
        if (e.section(QLatin1Char(';'), 0, 0) == codigo)
            return e.section(QLatin1Char(';'), 1);
    return {};
}

void SumaListado::Sumo(const SumaListado &otra, int decimalesImporte)
{
    importe += otra.importe;
    // Only the amount is rounded, and at every addition, so the total follows the rounded amounts
    // as they are accumulated. Negative decimals leave it unrounded.
    if (decimalesImporte >= 0)
        importe = RutinasGenerales::RedondeoDecimales(importe, qint16(decimalesImporte));
    pedidas += otra.pedidas;
    entregadas += otra.entregadas;
    listadas += otra.listadas;
    bPedidos += otra.bPedidos;
    bEntregados += otra.bEntregados;
    bListados += otra.bListados;
    for (std::size_t s = 0; s < talles.size(); ++s)
        talles[s] += otra.talles[s];
    totalTalles += otra.totalTalles;
}

QString Cifra(int decimales, double valor, int ancho, int grupos)
{
    // Within the 16 columns of a figure, written in its own width at once: the same text as
    // the figure cut to it, starred when wider.
    if (ancho > 0 && ancho <= 16)
        return RutinasImpresion::FormateoImporte(qint16(decimales), valor, qint16(ancho),
                                                 qint16(grupos));
    // Reached with a width of 0, which gives an empty text, or with one above 16.
    const QString texto =
        RutinasImpresion::FormateoImporte(qint16(decimales), valor, 16, qint16(grupos));
    // A figure wider than its column is starred across it: its left digits cut would print
    // another figure.
    if (texto.trimmed().size() > ancho)
        return QString(ancho, QLatin1Char('*'));
    return texto.right(ancho);
}

int LargoNiveles(const QString &estructura)
{
    // The reader leaves its result in the global LongitudNiveles, so each call replaces the
    // structure read before it.
    RutinasSarvel::LeoEstructuraNiveles(estructura);
    return LongitudNiveles;
}

ColumnasLeidas::ColumnasLeidas(const Recordset &rst)
{
    // The names are copied once, so a listing can find its columns before the loop and read each
    // row by number.
    m_nombres.reserve(rst.FieldCount());
    for (int i = 0; i < rst.FieldCount(); ++i)
        m_nombres << rst.FieldName(i);
}

// Upper and lower case are alike, and the first of two equal names wins. The -1 of a missing
// column has to be tested before it is used as an index.
int ColumnasLeidas::operator()(const char *nombre) const
{
    const QLatin1String buscado(nombre);
    for (qsizetype i = 0; i < m_nombres.size(); ++i)
        if (m_nombres[i].compare(buscado, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Six columns, eight in FechaLinea and ten with bars in FechaLarga. An invalid date fills the same
// width with blanks, so the columns after it do not move.
QString FechaCorta(const QDate &fecha)
{
    return fecha.isValid() ? FormatoFecha::Digitos(fecha, QChar(), true)
                           : QString(6, QLatin1Char(' '));
}

QString FechaLinea(const QDate &fecha)
{
    return fecha.isValid() ? FormatoFecha::Digitos(fecha, QChar()) : QString(8, QLatin1Char(' '));
}

QString FechaLarga(const QDate &fecha)
{
    return fecha.isValid() ? FormatoFecha::Digitos(fecha, QLatin1Char('/'))
                           : QString(10, QLatin1Char(' '));
}

QString Ajustado(const QString &texto, int ancho)
{
    // The last argument also cuts a longer text, so the result is exactly `ancho` characters.
    return texto.leftJustified(ancho, QLatin1Char(' '), true);
}

CeldaListado Numerica(double valor, int decimales)
{
    // Rounding comes before the sign is looked at: -0.004 with 2 decimals becomes zero and gives
    // "# 0.00", not a negative zero. 12.5 gives "# 12.50" and -3 gives "#-3.00", the blank
    // standing where the minus would.
    const double v = RutinasGenerales::RedondeoDecimales(valor, qint16(decimales));
    return QStringLiteral("#") + (v < 0 ? QString() : QStringLiteral(" ")) +
           QString::number(v == 0 ? 0.0 : v, 'f', decimales);
}

CeldaListado Plana(double valor)
{
    // Up to 15 significant digits without trailing zeros or a blank for the sign: 1234567.5 gives
    // "#1234567.5".
    return QStringLiteral("#") + QString::number(valor, 'g', 15);
}

CeldaListado Fechada(const QDate &fecha)
{
    // An invalid date leaves the cell empty, without even its mark.
    return fecha.isValid() ? QLatin1Char('|') + FormatoFecha::Digitos(fecha, QLatin1Char('/'))
                           : QString();
}

CeldaListado Textual(const QString &texto)
{
    return QLatin1Char('$') + texto;
}

void Celda(int n, CeldaListado valor)
{
    // Cell 0 and numbers outside the array are ignored, so a caller may pass 0 for a column it
    // does not use.
    if (n > 0 && std::size_t(n) < CeldasListado.size())
        CeldasListado[std::size_t(n)] = std::move(valor);
}

void VacioCeldas()
{
    // Needed between rows that fill different cells, or one row would show values of another.
    std::fill(CeldasListado.begin(), CeldasListado.end(), CeldaListado());
}

FilasDeFamilia::FilasDeFamilia(const QString &prefijo) : m_prefijo(Clave(prefijo))
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst, QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE LIKE ?"),
        {QString(prefijo + QLatin1Char('%'))});
    // One query serves all later lookups. If it does not open, the map stays empty and every code
    // answers an empty text.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        m_funciones.insert(Clave(rst.Fields(0).toString()), rst.Fields(1).toString());
}

const QString &FilasDeFamilia::Funcion(const QString &codigo) const
{
    // Static because a reference is returned: it must outlive the call when the code is not found.
    static const QString kNinguna;
    const auto hallada = m_funciones.constFind(Clave(m_prefijo + codigo));
    return hallada == m_funciones.cend() ? kNinguna : *hallada;
}

QString FilasDeFamilia::Clave(QString clave)
{
    // Only a to z are raised; accented letters and ñ stay as they are. Rows and searches both pass
    // through here, so their keys match in either case.
    for (QChar &c : clave)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return clave;
}

const QString &NombreTablas::Funcion(const QString &codigo)
{
    // m_leido tells a first call with an empty code from a repeated one. A code that is not found
    // is remembered too. The reference returned changes its content when another code is asked
    // for.
    if (!m_leido || codigo != m_codigo) {
        m_codigo = codigo;
        m_funcion = RutinasPemrin::LeoFuncionTablas(m_prefijo + codigo);
        m_leido = true;
    }
    return m_funcion;
}

QString NombreTablas::Nombre(const QString &codigo, int largo, const QString &faltante)
{
    const QString &f = Funcion(codigo);
    // The replacement text is returned as it comes, without padding; Inexistente gives one already
    // filled to its width.
    return f.isEmpty() ? faltante : CompletoEspacios(f, largo);
}

QString Inexistente(int largo)
{
    return CompletoEspacios(QStringLiteral("** INEXISTENTE"), largo);
}

CurvasTalles::CurvasTalles(bool talles)
{
    // Without sizes nothing is read, and every curve then has blank labels.
    if (talles)
        RutinasDorsel::CargoCurvasTalles(true, m_cantidad, m_etiquetas);
}

int CurvasTalles::Posicion(const QString &codigoTalle) const
{
    return RutinasDorsel::BuscoCurvaTalles(true, m_etiquetas, CompletoEspacios(codigoTalle, 5));
}

QString CurvasTalles::Etiquetas(int curva) const
{
    // Four columns for each size, 60 in all; curve 0 or an unknown one gives blanks, so Talle can
    // cut from it without testing.
    return CompletoEspacios(curva > 0 ? m_etiquetas.value(curva) : QString(), 60);
}

QString CurvasTalles::Talle(int curva, int s) const
{
    // Size 2 is columns 8 to 11, counting from 0.
    return Etiquetas(curva).mid(4 * s, 4).trimmed();
}

QString CurvasTalles::LineaArticulo(bool talles, const QString &codigo, const QString &descripcion,
                                    int curva, int decimales,
                                    const std::array<double, 5> &cantidades) const
{
    // With sizes, the line carries the labels and cells from 20 on receive them too, while the
    // quantities are not used. Without sizes, no cell is touched and the five quantities follow
    // the description, with a blank after the first.
    if (talles) {
        for (int t = 0; t < kTalles; ++t)
            Celda(20 + t, Talle(curva, t));
        return CompletoEspacios(codigo + QLatin1Char(' ') + descripcion, 65) + Etiquetas(curva);
    }
    QString linea = CompletoEspacios(codigo, 21) + CompletoEspacios(descripcion, 41);
    for (std::size_t k = 0; k < cantidades.size(); ++k)
        linea += Cifra(decimales, cantidades[k], 12) + (k == 0 ? QStringLiteral(" ") : QString());
    return linea;
}

QString CurvasTalles::Numero(int curva)
{
    // Curve 7 gives " 7"; without a curve, two blanks keep the column.
    return curva > 0 ? QString::number(curva).rightJustified(2) : QStringLiteral("  ");
}

QString CurvasTalles::Linea(const Talles &talles, int decimales, int ancho, bool separado)
{
    QString linea;
    // Every size is written, zeros included, so that each figure stays under its label; `separado`
    // adds one column to each.
    for (double v : talles)
        linea += (separado ? QStringLiteral(" ") : QString()) + Cifra(decimales, v, ancho);
    return linea;
}

} // namespace LineasListado
